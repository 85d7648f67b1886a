"""The pattern of the sparse storage grows with the contact elements that couple unknowns
the elements do not, and the direct solve goes on with the new pattern (a new symbolic
analysis) to the answer of the band: displacements within 1e-10 of the largest, the same
slave nodes in contact. At niveau_commentaire 3 each growth is told ("stockage creux: <k>
termes ajoutes au motif (<nnz> termes en tout)"), the total growing each time.
  - the punch of contact_stockage_bande on the inner vertex of its foundation (penalty):
    the contact elements first made, then those of the nodes that move to neighbouring
    master faces during the iterations of the same increment: two growths;
  - a block 0.01 above a cube, its top moved down by 0.02 in five increments, a load of 1
    on its bottom pressing it against its top until the contact: the contact appears at the
    third increment, after the pattern of the elements alone was analysed and factorised,
    with penalty (CONTACT_TYPE 2) and linear conditions (1). (With penalty, the nodes found
    deep inside the master make the first tangent in contact not positive definite: the
    Cholesky hands it to the LU, and reaches the same answer.)
Both with the sparse Cholesky and the sparse LU (GAUSS)."""
import os
import re
import shutil

import contact_commun as cc
import creux_direct_commun as cd
import kvcases as kv

SOMMET = os.path.join(kv.ICI, "contact_stockage_bande", "sommet")
GAP = 0.01


def sommet(rep, para):
    for f in ("haut.kor", "haut.lis", "bas.kor", "bas.lis"):
        shutil.copy(os.path.join(SOMMET, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    with open(os.path.join(SOMMET, "p.info")) as f:
        texte = f.read()
    texte = texte.replace("PRECISION 1.e-7", "PRECISION 1.e-9").replace(
        "para_contact\n", "para_syteme_lineaire\n" + para + "para_contact\n")
    kv.ecrit(os.path.join(rep, "c.info"), "niveau_commentaire 3\n" + texte)
    return 2


def ecart(rep, para, contact_type):
    bas = cc.bloc([0., 1.], [0., 1.], [0., 1.])
    haut = cc.bloc([0.25, 0.75], [0.25, 0.75], [1. + GAP, 1.5 + GAP])
    maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", *haut[:2], "HEXAEDRE LINEAIRE", haut[2])
                 + cc.ecrit_maillage(rep, "bas", "BAS", *bas[:2], "HEXAEDRE LINEAIRE", bas[2]))
    texte = cc.commande(
        "non_dynamique", maillages, 1,
        "  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (cd.E, cd.NU),
        "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n", "  nom_mail= HAUT F_BAS UNIFORME 0. 0. 1.\n",
        "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_HAUT UX UY 'UZ= %r'\n" % (-2 * GAP),
        "  DELTAt 0.2\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n",
        "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n" % contact_type,
        autres="para_syteme_lineaire\n" + para, tete="niveau_commentaire 3\n")
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    return 2


# name, writer, increment of the first growth
PROBLEMES = [
    ("sommet", sommet, 1),
    ("ecart_penalite", lambda rep, para: ecart(rep, para, 2), 3),
    ("ecart_conditions", lambda rep, para: ecart(rep, para, 1), 3),
]
SOLVEURS = [("bande", cd.BANDE), ("cholesky", cd.CREUX_CHOLESKY), ("gauss", cd.CREUX_GAUSS)]


def croissances(sortie):
    """[(increment, added, total)] of the growths told."""
    r, inc = [], 0
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+)", ligne)
        if m:
            inc = int(m.group(1))
        m = cd.AJOUTS.search(ligne)
        if m:
            r.append((inc, int(m.group(1)), int(m.group(2))))
    return r


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for probleme, ecrit, premier in PROBLEMES:
        ref = None
        for solveur, para in SOLVEURS:
            nom = "%s_%s" % (probleme, solveur)
            rep = kv.dossier("creux_motif_" + nom)
            nb = ecrit(rep, para)
            code, sortie = cd.lance(exe, ech, rep, "c", nom)
            if code != 0:
                continue
            u = cd.deplacements(rep, "c", nb)
            esclaves = sorted(n for _, n, _ in cc.lit_cont(os.path.join(rep, "c.cont"))[0])
            c = croissances(sortie)
            b = cd.bilan(sortie)
            print("%-24s croissances (increment, ajouts, total) %s, bilan %s, esclaves %s" % (nom, c, b, esclaves))
            if solveur == "bande":
                ech.verifie(not c and b is None, "%s: stockage creux dans la bande" % nom)
                ech.verifie(len(esclaves) == 4, "%s: %d noeuds en contact" % (nom, len(esclaves)))
                ref = (u, esclaves)
                continue
            ech.verifie(len(c) >= 2 or (probleme != "sommet" and len(c) >= 1), "%s: croissances %s" % (nom, c))
            ech.verifie(c and c[0][0] == premier, "%s: premiere croissance %s au lieu de l'increment %d"
                        % (nom, c[:1], premier))
            ech.verifie(all(b2[2] > a[2] for a, b2 in zip(c, c[1:])), "%s: le motif ne croit pas %s" % (nom, c))
            # a new pattern, a new analysis: one of the elements alone, one per growth at most
            ech.verifie(b is not None and 2 <= b[0] <= len(c) + 1, "%s: bilan %s pour %d croissances" % (nom, b, len(c)))
            if ref is None:
                continue
            e = cd.ecart_relatif(u, ref[0])
            print("%-24s ecart a la bande %.3g" % (nom, e))
            ech.verifie(e <= 1e-10, "%s: ecart %.3g a la bande" % (nom, e))
            ech.verifie(esclaves == ref[1], "%s: noeuds en contact %s au lieu de %s" % (nom, esclaves, ref[1]))
    ech.fin()


if __name__ == "__main__":
    main()
