"""Dynamic relaxation with MASSE_CONSISTANTE, whose mass then takes the storage of
TYPE_MATRICE, on every storage that solves directly: the band storages of the program and
of LAPACK, and LAPACK's full ones. A column of 2 x 2 x 3 hexahedra, held at its base,
pressed on its top and pushed sideways at a corner, relaxed to the static stop: each run
converges, in the same number of iterations, to the displacements of the band storage.

The fictitious mass is computed at the first iteration; the empty matrix of the
initialisation is never factorised (LAPACK refuses it: its first pivot is 0)."""
import os
import re

import kvcases as kv

STOCKAGES = (("BANDE_SYMETRIQUE", "CHOLESKY"), ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
             ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"), ("CARREE_LAPACK", "GAUSS"),
             ("CARREE_SYMETRIQUE_LAPACK", "CHOLESKY"))


def colonne():
    """Nodes of a 1 x 1 x 1.5 column of 2 x 2 x 3 hexahedra, numbered x first, then y, then z."""
    coords = [(0.5 * i, 0.5 * j, 0.5 * k) for k in range(4) for j in range(3) for i in range(3)]

    def n(i, j, k):
        return 9 * k + 3 * j + i + 1
    elements = [(n(i, j, k), n(i + 1, j, k), n(i + 1, j + 1, k), n(i, j + 1, k),
                 n(i, j, k + 1), n(i + 1, j, k + 1), n(i + 1, j + 1, k + 1), n(i, j + 1, k + 1))
                for k in range(3) for j in range(2) for i in range(2)]
    refs = {"N_TOUT": list(range(1, len(coords) + 1)), "E_TOUT": list(range(1, len(elements) + 1)),
            "N_BAS": [n(i, j, 0) for j in range(3) for i in range(3)],
            "F_HAUT": [v for e in range(9, 13) for v in (e, 4)], "N_COIN2": [n(2, 0, 3)]}
    return coords, elements, refs


def commande(stockage, resolution):
    return ("TYPE_DE_CALCUL\ndynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
            "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n< c.kor\n< c.lis\n"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    210000.0 0.3\n"
            "masse_volumique\n  E_TOUT 7.8e-09\n"
            "charges\n  F_HAUT UNIFORME 0. 0. 10.\n  N_COIN2 PONCTUELLE 1. 0. 0.\nblocages\n  N_BAS UX UY UZ\n"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 5000\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
            "para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (stockage, resolution))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    coords, elements, refs = colonne()
    resultats = {}
    for stockage, resolution in STOCKAGES:
        rep = kv.dossier("relaxation_masse_" + stockage)
        kv.kor_lis(rep, "c", "BLOC", coords, elements, "HEXAEDRE LINEAIRE", refs)
        kv.ecrit(os.path.join(rep, "c.info"), commande(stockage, resolution))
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
