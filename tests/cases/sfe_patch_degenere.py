"""An SFE mesh with degenerate curvature patches (the files of sfe_patch_degenere/, a mesh
utility run on them): node 6 moved across the plate folds the neighbours of elements 3
and 4 back onto them. The elements are named when the meshes are completed, before any
calculation or output: exit code 1, no exception reaching the program's catch-all, no
result file written (none is left cut short) and the mesh file not rewritten."""
import os
import shutil

import kvcases as kv

ICI = os.path.dirname(os.path.abspath(__file__))
FICHIERS = ["relu.info", "plaque_nevez.kor", "plaque_nevez.lis"]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("sfe_patch")
    for f in FICHIERS:
        shutil.copy(os.path.join(ICI, "sfe_patch_degenere", f), rep)
    with open(os.path.join(rep, "plaque_nevez.kor")) as f:
        kor = f.read()
    code, sortie = kv.lance(exe, rep, "relu")
    fin = kv.fin_de_sortie(sortie, 20)
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + fin)
    ech.verifie(code == 1, "code de sortie %d\n%s" % (code, fin))
    for num, noeuds in ((3, "(noeuds 6 2) par le noeud 5"), (4, "(noeuds 2 6) par le noeud 3")):
        ech.verifie("*** erreur: l'element SFE %d du maillage 1 a un patch de courbure degenere : le triangle voisin "
                    "de l'arete %s est replie sur la facette" % (num, noeuds) in sortie,
                    "element %d non nomme\n%s" % (num, fin))
    ech.verifie("le maillage n'est pas complet avant le calcul" in sortie, "arret a la completude absent\n" + fin)
    ech.verifie("erreur  detectee" not in sortie, "exception arrivee au programme principal\n" + fin)
    ech.verifie("ecriture des maillages en cours" not in sortie, "le calcul a commence\n" + fin)
    resultats = [f for f in os.listdir(rep) if f.startswith("relu") and f.endswith((".res", ".isoe", ".ddl", ".reac"))]
    ech.verifie(not resultats, "fichiers de resultats ecrits: %s" % resultats)
    with open(os.path.join(rep, "plaque_nevez.kor")) as f:
        ech.verifie(f.read() == kor, "maillage reecrit")
    ech.fin()


if __name__ == "__main__":
    main()
