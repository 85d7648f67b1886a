"""Modified Newton (deb_newton_modifie_= 0 fin_newton_modifie_= 100 nb_iter_NM_= 100: the
stiffness of the first iteration kept for the increment) with every direct storage and
method, on the column of four hexahedra of the manual's solver examples under a traction of
10 MPa: the iterations after the first substitute with the factors of its stiffness, and
each storage reaches the top displacement u_z = 1.9048980e-4 of the full Newton (the full
storage with CHOLESKY once gave no factors to substitute with, and diverged); the sparse
storage makes one factorisation for the three iterations."""
import os
import re
import shutil

import kvcases as kv

COLONNE = os.path.join(kv.ICI, "..", "..", "doc", "examples", "solv-direct")
UZ = 1.9048980e-4
STOCKAGES = [
    ("BANDE_SYMETRIQUE", "CHOLESKY"),
    ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
    ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"),
    ("CARREE", "CHOLESKY"),
    ("CARREE", "SYMETRISATION_PUIS_CHOLESKY"),
    ("CARREE_LAPACK", "GAUSS"),
    ("CARREE_SYMETRIQUE_LAPACK", "CHOLESKY"),
    ("CREUSE_COMPRESSEE_COLONNE", "CHOLESKY"),
    ("CREUSE_COMPRESSEE_COLONNE", "GAUSS"),
]


def commande(matrice, methode):
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\nPARA_TYPE_DE_CALCUL\n"
            "  deb_newton_modifie_= 0 fin_newton_modifie_= 100 nb_iter_NM_= 100\n"
            "< col.kor\n< col.lis\nchoix_materiaux\n  E_COL ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            "masse_volumique\n  E_COL 7.8e-9\ncharges\n  F_HAUT UNIFORME 0. 0. 10.\nblocages\n  N_BAS UZ\n"
            "  N_X0 UX\n  N_Y0 UY\ncontrole\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-10\n"
            "  SAUVEGARDE 0\npara_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\nresultats\n  COPIE 0\n"
            "_fin_point_info_\n" % (matrice, methode))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("newton_modifie_stockages")
    for f in ("col.kor", "col.lis"):
        shutil.copy(os.path.join(COLONNE, f), rep)
    for k, (matrice, methode) in enumerate(STOCKAGES):
        racine = "c%d" % k
        kv.ecrit(os.path.join(rep, racine + ".info"), commande(matrice, methode))
        code, sortie = kv.lance(exe, rep, racine)
        nom = "%s %s" % (matrice, methode)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        iterations = re.findall(r"ITERATION : (\d+)", sortie)
        uz = None
        if code == 0:
            with open(os.path.join(rep, racine + "1_dpl.points")) as f:
                uz = float(f.read().splitlines()[20].split()[2])
        print("%-45s code %d, %s iterations, u_z %s" % (nom, code, iterations[-1] if iterations else "-", uz))
        ech.verifie(code == 0 and uz is not None and abs(uz - UZ) <= 1e-7 * UZ,
                    "%s: code %d, u_z %s\n%s" % (nom, code, uz, kv.fin_de_sortie(sortie)))
        ech.verifie(iterations and int(iterations[-1]) <= 4, "%s: iterations %s" % (nom, iterations[-1:]))
        if matrice.startswith("CREUSE"):
            ech.verifie("1 factorisation(s), 3 resolution(s)" in sortie, "%s: factorisations" % nom)
    ech.fin()


if __name__ == "__main__":
    main()
