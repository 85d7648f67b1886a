"""SFE shell mesh made by the mesh utility from a mesh of triangles, then read back.

A 2 x 2 grid of unit squares, each cut into two 3-node triangles (membranes of thickness
0.1), its column x = 2 folded up by 45 degrees about the line x = 1.

1. utilitaires avec plus creationMaillageSFE, the console answers read from a file (kind
   SFE3 "3", integration "2", a default limit): the program writes the new mesh
   plaque_nevez, whose elements across the fold (1, 4, 5, 8) are SFE1 and the others SFE3,
   each with its six nodes: its own three, then the outer vertex across each edge (its own
   vertex on the border).
2. The same with no standard input: the questions end with the input, no SFE mesh is
   written and the run ends normally.
3. utilitaires avec plus sauveMaillagesEnCours on the written mesh: it is read and written
   again with the same elements.
"""
import math
import os
import subprocess

import kvcases as kv

TRIANGLES = [(1, 2, 5), (1, 5, 4), (2, 3, 6), (2, 6, 5), (4, 5, 8), (4, 8, 7), (5, 6, 9), (5, 9, 8)]
ATTENDU = {1: ("SFE1", [1, 2, 5, 6, 4, 5]), 2: ("SFE3", [1, 5, 4, 8, 5, 2]), 3: ("SFE3", [2, 3, 6, 2, 5, 6]),
           4: ("SFE1", [2, 6, 5, 9, 1, 3]), 5: ("SFE1", [4, 5, 8, 9, 7, 1]), 6: ("SFE3", [4, 8, 7, 4, 8, 5]),
           7: ("SFE3", [5, 6, 9, 5, 8, 2]), 8: ("SFE1", [5, 9, 8, 5, 4, 6])}


def coordonnees():
    a = math.radians(45.)
    c = []
    for j in range(3):
        for i in range(3):
            c.append((i, j, 0.) if i < 2 else (1. + math.cos(a), j, math.sin(a)))
    return c


def ecrit_triangles(rep):
    with open(os.path.join(rep, "plaque.kor"), "w") as f:
        f.write("nom_maillage plaque\n\nnoeuds ------------\n   9 NOEUDS\n")
        for n, (x, y, z) in enumerate(coordonnees(), 1):
            f.write("%6d %.17g %.17g %.17g\n" % (n, x, y, z))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(TRIANGLES))
        for k, t in enumerate(TRIANGLES, 1):
            f.write("%6d TRIANGLE LINEAIRE %d %d %d\n" % ((k,) + t))
    with open(os.path.join(rep, "plaque.lis"), "w") as f:
        f.write("\n N_bord 1 2 3\n")


def commande(type_calcul, racine, avec_epaisseur):
    return ("dimension 3\nTYPE_DE_CALCUL\n" + type_calcul + "\n< %s.kor\n< %s.lis\n" % (racine, racine)
            + "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS2D_C\n    210000. 0.3\n"
            + "masse_volumique\n  E_tout 7.8e-9\n"
            + ("epaisseurs\n  E_tout 0.1\n" if avec_epaisseur else "")
            + "charges\nblocages\n  N_bord UX UY UZ\n"
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")


def lance_avec_reponses(exe, rep, racine, reponses):
    chemin = os.path.join(rep, "reponses.txt")
    kv.ecrit(chemin, reponses)
    with open(chemin) as entree:
        p = subprocess.run([exe, "-f", racine], cwd=rep, stdin=entree, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=600)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def elements_kor(chemin):
    """Elements of a .kor: {number: (interpolation, variant-free, node numbers)}."""
    with open(chemin) as f:
        lignes = [l.split("#")[0].split() for l in f]
    lignes = [l for l in lignes if l]
    i = next(k for k, l in enumerate(lignes) if len(l) == 2 and l[1] == "ELEMENTS")
    n = int(lignes[i][0])
    res = {}
    for l in lignes[i + 1:i + 1 + n]:
        res[int(l[0])] = (l[1], l[2], [int(x) for x in l[3:]])
    return res


def verifie_sfe(ech, chemin, quoi):
    if not ech.verifie(os.path.exists(chemin), "%s: pas de %s" % (quoi, chemin)):
        return
    els = elements_kor(chemin)
    ech.verifie(sorted(els) == list(range(1, 9)), "%s: elements %s" % (quoi, sorted(els)))
    for k, (genre, noeuds) in ATTENDU.items():
        if k not in els:
            continue
        geom, interp, lus = els[k]
        ech.verifie(geom == "TRIANGLE" and interp == genre and lus == noeuds,
                    "%s: element %d lu %s %s %s, attendu TRIANGLE %s %s" % (quoi, k, geom, interp, lus, genre, noeuds))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("maillage_sfe")
    ecrit_triangles(rep)
    kv.ecrit(os.path.join(rep, "util.info"), commande("utilitaires avec plus creationMaillageSFE", "plaque", True))

    # 2. no standard input: nothing is converted
    code, sortie = kv.lance(exe, rep, "util")
    ech.verifie(not kv.rapport_sanitizer(sortie), "sans entree: rapport du sanitizer\n" + sortie)
    ech.verifie(code == 0, "sans entree: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("la creation du maillage SFE est abandonnee" in sortie,
                "sans entree: pas d'abandon\n" + kv.fin_de_sortie(sortie))
    ech.verifie(not os.path.exists(os.path.join(rep, "plaque_nevez.kor")), "sans entree: maillage SFE ecrit")

    # 1. SFE3 with 2 points through the thickness, default limit
    code, sortie = lance_avec_reponses(exe, rep, "util", "3\n2\n\n")
    ech.verifie(not kv.rapport_sanitizer(sortie), "creation: rapport du sanitizer\n" + sortie)
    if ech.verifie(code == 0, "creation: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.verifie("creation de maillage SFE" in sortie, "creation: pas de banniere")
        verifie_sfe(ech, os.path.join(rep, "plaque_nevez.kor"), "creation")

        # 3. the SFE mesh read back and written again
        rep2 = kv.dossier("maillage_sfe_relu")
        for ext in (".kor", ".lis"):
            with open(os.path.join(rep, "plaque_nevez" + ext)) as f:
                kv.ecrit(os.path.join(rep2, "plaque_nevez" + ext), f.read())
        kv.ecrit(os.path.join(rep2, "relu.info"),
                 commande("utilitaires avec plus sauveMaillagesEnCours", "plaque_nevez", True))
        code, sortie = kv.lance(exe, rep2, "relu")
        ech.verifie(not kv.rapport_sanitizer(sortie), "relecture: rapport du sanitizer\n" + sortie)
        if ech.verifie(code == 0, "relecture: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
            verifie_sfe(ech, os.path.join(rep2, "plaque_nevez.kor"), "relecture")
    ech.fin()


if __name__ == "__main__":
    main()
