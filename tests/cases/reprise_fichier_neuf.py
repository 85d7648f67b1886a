"""A new calculation (no RESTART) starts its restart file afresh: run again in the same
folder it leaves a .BI holding its own records only, whose headers the .PI lists one for
one (with SAUVEGARDE 1 as with a last-increment-only save). A .BI that holds the records of
two runs one after the other (as older builds left them) with its .PI removed: the index
is rebuilt from the records of the later run, and a run with RESTART 2 goes on from there
to its end instead of scanning the file without end."""
import os
import re
import subprocess

import kvcases as kv


def texte(sauvegarde, reprise=0):
    return kv.poutre_en_flexion(
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE %s\n" % sauvegarde
        + ("  RESTART %d\n" % reprise if reprise else ""))


def entetes(bi):
    """(number, offset) of each record header of the restart file."""
    return [(int(m.group(1)), m.start()) for m in re.finditer(rb"INCREMENT_DE_CHARGE_:\s+(\d+)", bi)]


def index(pi):
    mots = pi.split()
    return [(int(mots[2 + 3 * i + 1]), int(mots[2 + 3 * i + 2])) for i in range(int(mots[1]))]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("reprise_fichier_neuf")
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, 10, 1, 2, False)
    kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    bi, pi = os.path.join(rep, "poutre.BI"), os.path.join(rep, "poutre.PI")

    def calcul(nom, info, attendus, attente=600):
        kv.ecrit(os.path.join(rep, "poutre.info"), info)
        try:
            code, sortie = kv.lance(exe, rep, "poutre", attente=attente)
        except subprocess.TimeoutExpired:
            ech.verifie(False, "%s: le calcul ne finit pas en %d s" % (nom, attente))
            ech.fin()
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            ech.fin()
        ech.verifie(kv.increments(sortie) == attendus, "%s: increments %s au lieu de %s"
                    % (nom, kv.increments(sortie), attendus))
        return sortie

    # each new calculation: the records of this run only, each listed by the index
    etapes = [("premier calcul", "1", [0, 1, 2, 3, 4]),
              ("meme calcul relance", "1", [0, 1, 2, 3, 4]),
              ("dernier increment seul", "INTER_INCREMENT 0 DERNIER_CALCUL", [4]),
              ("calcul relance apres", "1", [0, 1, 2, 3, 4])]
    taille = None
    for nom, sauvegarde, sauves in etapes:
        calcul(nom, texte(sauvegarde), [1, 2, 3, 4])
        contenu = kv.lit_octets(bi)
        trouves = entetes(contenu)
        ech.verifie([n for n, _ in trouves] == sauves, "%s: en-tetes du .BI %s au lieu de %s"
                    % (nom, [n for n, _ in trouves], sauves))
        liste = index(kv.lit_octets(pi))
        ech.verifie([n for n, _ in liste] == sauves, "%s: le .PI liste %s" % (nom, liste))
        # each entry of the index is followed by its own header, before any other
        for (n, p), (m, q) in zip(liste, trouves):
            ech.verifie(n == m and p <= q and not entetes(contenu[p:q]),
                        "%s: l'increment %d est en %d dans le .PI, son en-tete en %d" % (nom, n, p, q))
        if taille is None:
            taille = len(contenu)
        elif sauves == etapes[0][2]:
            ech.verifie(abs(len(contenu) - taille) < len(contenu) // 100,
                        "%s: .BI de %d octets apres un premier de %d" % (nom, len(contenu), taille))

    # a restart file holding two runs, its index removed
    simple = kv.lit_octets(bi)
    with open(bi, "wb") as f:
        f.write(simple + simple)
    os.remove(pi)
    sortie = calcul("reprise sans index d'un .BI de deux calculs", texte("1", 2), [3, 4], attente=300)
    ech.verifie("le fichier de pointeur .PI n'est pas exploitable" in sortie,
                "reprise sans index: pas de reconstruction annoncee\n" + kv.fin_de_sortie(sortie))
    liste = index(kv.lit_octets(pi))
    ech.verifie([n for n, _ in liste] == [0, 1, 2, 3, 4], "reprise sans index: le .PI liste %s" % liste)
    # the restart went on from the later run's increment 2: what lies before it stays
    ech.verifie(kv.lit_octets(bi)[:liste[2][1]] == (simple + simple)[:liste[2][1]],
                "reprise sans index: le debut du .BI a change")
    ech.verifie(liste[2][1] > len(simple), "reprise sans index: increment 2 pris dans le premier calcul (%d < %d)"
                % (liste[2][1], len(simple)))
    ech.fin()


if __name__ == "__main__":
    main()
