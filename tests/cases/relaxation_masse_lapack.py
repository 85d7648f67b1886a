"""Dynamic relaxation with MASSE_CONSISTANTE, whose mass then takes the storage of
TYPE_MATRICE, on every storage that solves directly: the band storages of the program and
of LAPACK, and LAPACK's full ones. A column of 2 x 2 x 3 hexahedra, held at its base,
pressed on its top and pushed sideways at a corner, relaxed to the static stop: each run
converges, in the same number of iterations, to the displacements of the band storage.

The fictitious mass is computed at the first iteration; the empty matrix of the
initialisation is never factorised (LAPACK refuses it: its first pivot is 0)."""
import os
import re

import creux_direct_commun as cd
import kvcases as kv

STOCKAGES = (("BANDE_SYMETRIQUE", "CHOLESKY"), ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
             ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"), ("CARREE_LAPACK", "GAUSS"),
             ("CARREE_SYMETRIQUE_LAPACK", "CHOLESKY"))


CONTROLE = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 5000\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"


def commande(rep, stockage, resolution):
    para = ("  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n" % (stockage, resolution))
    cd.bloc_condition(rep, "c", para, CONTROLE, condition=False, suiveuse=False,
                      type_calcul="dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
                                  "  ARRET_A_EQUILIBRE_STATIQUE_ 1")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    resultats = {}
    for stockage, resolution in STOCKAGES:
        rep = kv.dossier("relaxation_masse_" + stockage)
        commande(rep, stockage, resolution)
        code, sortie = kv.lance(exe, rep, "c")
        ech.verifie(not kv.rapport_sanitizer(sortie), stockage + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
        m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
        print("%s: code %d, convergence en %s iterations" % (stockage, code, m))
        if ech.verifie(code == 0 and len(m) == 1, "%s: code %d, %s\n%s" % (stockage, code, m, kv.fin_de_sortie(sortie))):
            resultats[stockage] = (m[0], kv.lit_dpl(os.path.join(rep, "c1_dpl.points")))
    reference = resultats.get("BANDE_SYMETRIQUE")
    if reference is not None:
        echelle = max(abs(c) for v in reference[1] for c in v)
        for stockage, (iterations, u) in resultats.items():
            ecart = max(abs(a - b) for v, w in zip(u, reference[1]) for a, b in zip(v, w))
            ech.verifie(iterations == reference[0] and ecart <= 1.e-9 * echelle,
                        "%s: %s iterations, ecart %.3g a la bande (%s iterations)"
                        % (stockage, iterations, ecart, reference[0]))
    ech.fin()


if __name__ == "__main__":
    main()
