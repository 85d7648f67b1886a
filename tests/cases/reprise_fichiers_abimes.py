"""Restart from damaged restart files: a run of 4 increments saving each one, then runs with
RESTART 2 on copies of its files, each damaged in one way. A restart either gives the
results of the straight run (an index .PI that no longer matches its .BI is rebuilt from the
.BI) or stops with exit code 1 and a message that names what it read (a non-finite or missing
component, the keyword expected and the word found, the node count of another mesh); never a
silent stop, a crash or a result from a damaged state."""
import filecmp
import os
import re
import shutil

import kvcases as kv

RESULTATS = ["poutre.res", "poutre1_dpl.points", "poutre.reac"]


def texte(reprise):
    return kv.commande(
        "< poutre.kor\n< poutre.lis\n",
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    210000. 0.3\n"),
        "  E_POUTRE 7.8e-9\n",
        "  F_BOUT UNIFORME 0. 0. -50.\n",
        "  N_ENC UX UY UZ\n",
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 1\n"
        + ("  RESTART %s\n" % reprise if reprise else ""))


def calcul(exe, nom, nx):
    rep = kv.dossier(nom)
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, nx, 1, 1, False)
    kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    kv.ecrit(os.path.join(rep, "poutre.info"), texte(0))
    code, sortie = kv.lance(exe, rep, "poutre")
    assert code == 0, "calcul %s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))
    return rep


def index(rep):
    with open(os.path.join(rep, "poutre.PI")) as f:
        mots = f.read().split()
    return {int(mots[2 + 3 * i + 1]): int(mots[2 + 3 * i + 2]) for i in range(int(mots[1]))}


def dans_enregistrement_2(bi, pi, motif):
    """Start and end of the first match of motif inside the record of increment 2."""
    m = re.compile(motif).search(bi, pi[2], pi[3])
    assert m is not None, motif
    return m.start(1), m.end(1)


def remplace(bi, pi, motif, par):
    a, b = dans_enregistrement_2(bi, pi, motif)
    return bi[:a] + par + bi[b:]


def supprime_ligne(bi, debut, fin, motif):
    """bi without the first line matching motif between the offsets debut and fin."""
    m = re.compile(r"\n[^\n]*%s[^\n]*" % motif).search(bi, debut, fin)
    assert m is not None, motif
    return bi[:m.start()] + bi[m.end():]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep1 = calcul(exe, "abimes_complet", 4)
    autre = calcul(exe, "abimes_autre_maillage", 5)
    with open(os.path.join(rep1, "poutre.BI")) as f:
        bi = f.read()
    pi = index(rep1)
    with open(os.path.join(rep1, "poutre.PI")) as f:
        pi_texte = f.read()

    a, b = dans_enregistrement_2(bi, pi, r"\n( epsBB= [^\n]*)")
    # name, .BI text, .PI text (None: no index), RESTART value, expected message (None: the
    # straight run's results, exit code 0)
    cas = [
        ("composante de contrainte infinie", remplace(bi, pi, r"sigHH= Tenseur3HH (\S+)", "inf"), pi_texte, 2,
         r"la composante 1 sur 6 n'est pas un reel fini: inf du tenseur Tenseur3HH"),
        ("composante de deformation hors des reels", remplace(bi, pi, r"epsBB= Tenseur3BB \S+ (\S+)", "1e999"),
         None, 2, r"la composante 2 sur 6 n'est pas un reel fini: 1e999 du tenseur Tenseur3BB"),
        # a strain line written twice: the stress read next finds the strain tensor's keyword
        ("ligne de tenseur repetee", bi[:b] + "\n" + bi[a:b] + bi[b:], pi_texte, 2,
         r"erreur en lecture d'un tenseur: on attendait le mot cle Tenseur3HH et on a lu: Tenseur3BB"),
        ("drapeau d'invariants suivi d'un mot", remplace(bi, pi, r"epsInvar= (0)", "1e999"), pi_texte, 2,
         r"on attendait le mot cle Vecteur et on a lu: e999"),
        ("ligne supprimee dans l'enregistrement 0", supprime_ligne(bi, 0, pi[1], r"sigHH="), pi_texte, 2, None),
        ("index d'un autre etat", bi, pi_texte.replace(" %d\n" % pi[2], " %d\n" % (pi[2] + 5000)), 2, None),
        ("increment absent", bi, pi_texte, 7, r"poutre.BI : l'increment 7 n'est pas sauvegarde \(increments sauvegardes : "),
        ("increment negatif", bi, pi_texte, -1, r"erreur en lecture de RESTART : la valeur -1 est hors des bornes"),
        # an increment's number is whole: 2.5 names no record (it was read as 2); 2. is 2
        *[("increment %s" % n, bi, pi_texte, n,
           r"erreur en lecture de RESTART : on attendait un nombre entier, valeur lue : %s[\s\S]*"
           r"fichier poutre\.info ligne \d+" % re.escape(n)) for n in ("2.5", "2.000001", "1e-300")],
        ("increment 2. ecrit en reel", bi, pi_texte, "2.", None),
        ("fichier d'un autre maillage", open(os.path.join(autre, "poutre.BI")).read(),
         open(os.path.join(autre, "poutre.PI")).read(), 2,
         r"l'enregistrement porte sur 24 noeuds alors que les maillages du calcul en ont 20"),
    ]
    for nom, texte_bi, texte_pi, reprise, motif in cas:
        rep = kv.dossier("abime")
        for f in ["poutre.kor", "poutre.lis"]:
            shutil.copy(os.path.join(rep1, f), rep)
        kv.ecrit(os.path.join(rep, "poutre.BI"), texte_bi)
        if texte_pi is not None:
            kv.ecrit(os.path.join(rep, "poutre.PI"), texte_pi)
        kv.ecrit(os.path.join(rep, "poutre.info"), texte(reprise))
        code, sortie = kv.lance(exe, rep, "poutre", attente=120)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if motif is None:
            if ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                ech.verifie(kv.increments(sortie) == [3, 4], "%s: increments %s" % (nom, kv.increments(sortie)))
                for f in RESULTATS:
                    ech.verifie(filecmp.cmp(os.path.join(rep1, f), os.path.join(rep, f), shallow=False),
                                "%s: %s differe du calcul complet" % (nom, f))
        else:
            ech.verifie(code == 1, "%s: code %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            ech.verifie(re.search(motif, sortie) is not None,
                        "%s: pas de message %r\n%s" % (nom, motif, kv.fin_de_sortie(sortie)))
            ech.verifie(kv.increments(sortie) == [], "%s: increments calcules %s" % (nom, kv.increments(sortie)))
        print("%-44s code %d" % (nom, code))
    ech.fin()


if __name__ == "__main__":
    main()
