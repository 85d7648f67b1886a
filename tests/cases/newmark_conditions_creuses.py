"""Newmark on the sparse storage with linear conditions between nodes of no common element:
two hexahedra of side 1 one above the other, meshed apart (nodes 1-8 and 9-16), the lower
one clamped, the upper one held in x and y at its base and tied to the lower one by the 4
conditions UZ(9..12) = UZ(5..8), 10 N down on each top node, two steps of 1e-6 s. The
conditions couple the two elements, which the mass does not: the stiffness plus mass of a
step used to stop at its second iteration ("la matrice b a ajouter n'est pas soit diagonale
ou soit matrice creuse de meme topologie", exit 1). On CREUSE_COMPRESSEE_COLONNE, with the
consistent mass by CHOLESKY and GAUSS and with the lumped mass, the run ends (exit 0) with
the displacements of BANDE_SYMETRIQUE (1e-10 of the largest one), the upper block pushed
down by its load and pulled by the ties (u_z of node 13 about -4.6e-4). The same on
CARREE_SYMETRIQUE_LAPACK by CHOLESKY and on BANDE_NON_SYMETRIQUE_LAPACK by GAUSS, with
both masses (they stopped before the first step)."""
import os

import kvcases as kv

KOR = ("nom_maillage BLOCS\nnoeuds\n  16 NOEUDS\n"
       + "".join("  %d %r %r %r\n" % (8 * b + i + 1, x, y, float(b + z))
                 for b in range(2) for i, (x, y, z) in enumerate(
                     [(0., 0., 0.), (1., 0., 0.), (1., 1., 0.), (0., 1., 0.),
                      (0., 0., 1.), (1., 0., 1.), (1., 1., 1.), (0., 1., 1.)]))
       + "elements\n  2 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
         "  2 HEXAEDRE LINEAIRE 9 10 11 12 13 14 15 16\n")
LIS = (" N_BAS 1 2 3 4\n N_B2 9 10 11 12\n N_HAUT 13 14 15 16\n"
       + "".join(" N_%d %d\n" % (n, n) for n in range(5, 13)) + " E_TOUT 1 2\n")
CONDITIONS = "condition_limite_lineaire_\n" + "".join(
    "  N_%d enu= UZ\n    refs_associe= N_%d fin_list_refs_associe_\n"
    "    val_condi_lineaire= 0. coefficients= 0. 0. 1. 0. 0. -1. fin_list_coefficients_\n" % (a, a - 4)
    for a in range(9, 13))
VARIANTES = (
    # name, storage, solve, mass, SYMETRIE_MATRICE
    ("bande", "BANDE_SYMETRIQUE", "CHOLESKY", "MASSE_CONSISTANTE", 1),
    ("creuse", "CREUSE_COMPRESSEE_COLONNE", "CHOLESKY", "MASSE_CONSISTANTE", 1),
    ("creuse_gauss", "CREUSE_COMPRESSEE_COLONNE", "GAUSS", "MASSE_CONSISTANTE", 1),
    ("bande_diag", "BANDE_SYMETRIQUE", "CHOLESKY", "MASSE_DIAG_COEF_EGAUX", 1),
    ("creuse_diag", "CREUSE_COMPRESSEE_COLONNE", "CHOLESKY", "MASSE_DIAG_COEF_EGAUX", 1),
    # the LAPACK storages: the lumped mass takes the band of the linear conditions (its odd
    # total width was cut to the order, 48), the packed symmetric one its product by a vector
    ("carree_sym_lapack", "CARREE_SYMETRIQUE_LAPACK", "CHOLESKY", "MASSE_CONSISTANTE", 1),
    ("carree_sym_lapack_diag", "CARREE_SYMETRIQUE_LAPACK", "CHOLESKY", "MASSE_DIAG_COEF_EGAUX", 1),
    ("creuse_gauss_non_sym_diag", "CREUSE_COMPRESSEE_COLONNE", "GAUSS", "MASSE_DIAG_COEF_EGAUX", 0),
    ("bande_lapack_non_sym_diag", "BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS", "MASSE_DIAG_COEF_EGAUX", 0),
    ("bande_lapack_non_sym", "BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS", "MASSE_CONSISTANTE", 0),
    ("creuse_gauss_non_sym", "CREUSE_COMPRESSEE_COLONNE", "GAUSS", "MASSE_CONSISTANTE", 0),
)
# the whole tangent (SYMETRIE_MATRICE 0) converges to other round-off than its symmetric
# part: it is compared with the sparse storage assembled the same way
REFERENCE = {"creuse": "bande", "creuse_gauss": "bande", "creuse_diag": "bande_diag", "carree_sym_lapack": "bande",
             "carree_sym_lapack_diag": "bande_diag", "bande_lapack_non_sym_diag": "creuse_gauss_non_sym_diag",
             "bande_lapack_non_sym": "creuse_gauss_non_sym"}


def commande(stockage, resolution, masse, symetrie=1):
    return ("TYPE_DE_CALCUL\ndynamique_implicite\n< blocs.kor\n< blocs.lis\n"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            "masse_volumique\n  E_TOUT 7.8e-9\ncharges\n  N_HAUT PONCTUELLE 0. 0. -10.\n"
            "blocages\n  N_BAS UX UY UZ\n  N_B2 UX UY\n" + CONDITIONS +
            "typecharge\n  TYPE3\ncontrole\n  DELTAt 1.e-6\n  TEMPSFIN 2.e-6\n  NORME Residu/PVExterne\n"
            "  ITERATIONS 10\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE %s\n"
            "para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n%s"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (masse, stockage, resolution, "" if symetrie else "  SYMETRIE_MATRICE 0\n"))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    dpl = {}
    for nom, stockage, resolution, masse, symetrie in VARIANTES:
        rep = kv.dossier("newmark_conditions_creuses")
        kv.ecrit(os.path.join(rep, "blocs.kor"), KOR)
        kv.ecrit(os.path.join(rep, "blocs.lis"), LIS)
        kv.ecrit(os.path.join(rep, "c.info"), commande(stockage, resolution, masse, symetrie))
        code, sortie = kv.lance(exe, rep, "c")
        if ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            dpl[nom] = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
    for nom, ref in REFERENCE.items():
        if nom not in dpl or ref not in dpl:
            continue
        u, r = dpl[nom], dpl[ref]
        plus_grand = max(abs(c) for n in r for c in n)
        ecart = max(abs(a - b) for n, m in zip(u, r) for a, b in zip(n, m))
        ech.verifie(len(u) == 16 and ecart <= 1e-10 * plus_grand,
                    "%s: ecart %g a %s (plus grand deplacement %g)" % (nom, ecart, ref, plus_grand))
        uz13 = u[12][2]
        ech.verifie(-5e-4 < uz13 < -4e-4, "%s: u_z du noeud 13 = %g" % (nom, uz13))
        # the ties hold: the base of the upper block follows the top of the lower one
        ech.verifie(all(abs(u[a - 1][2] - u[a - 5][2]) <= 1e-10 * plus_grand for a in range(9, 13)),
                    "%s: conditions non tenues %s" % (nom, [(u[a - 1][2], u[a - 5][2]) for a in range(9, 13)]))
    ech.fin()


if __name__ == "__main__":
    main()
