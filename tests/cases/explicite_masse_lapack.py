"""Central differences (dynamique_explicite) with the consistent mass and a linear condition
on the LAPACK storages: a block of 2 x 2 x 3 hexahedra of side 0.5, clamped at its base,
under a pressure on its top and a point load, with the condition UZ(36) - UZ(32) = 2e-4,
twenty steps of 2e-8 s. No condition applies at the pass of zero step that starts the
calculation, where the mass used to be solved without its factors ("la methode
MatLapack::Preparation_resol() n'a pas ete appelee", exit 1, no step) on each of the four
LAPACK storages. Each now runs (exit 0) to the displacements of BANDE_SYMETRIQUE, to 1e-9 of
the largest one, and the condition holds."""
import os

import kvcases as kv


def noeud(ix, iy, iz):
    return 1 + ix + 3 * iy + 9 * iz


KOR = ("nom_maillage BLOC\nnoeuds\n  36 NOEUDS\n"
       + "".join("  %d %r %r %r\n" % (noeud(ix, iy, iz), 0.5 * ix, 0.5 * iy, 0.5 * iz)
                 for iz in range(4) for iy in range(3) for ix in range(3))
       + "elements\n  12 ELEMENTS\n"
       + "".join("  %d HEXAEDRE LINEAIRE %s\n" % (
           1 + ix + 2 * iy + 4 * iz,
           " ".join(str(noeud(a, b, iz + c)) for c in (0, 1)
                    for a, b in ((ix, iy), (ix + 1, iy), (ix + 1, iy + 1), (ix, iy + 1))))
                 for iz in range(3) for iy in range(2) for ix in range(2)))
LIS = (" N_BAS 1 2 3 4 5 6 7 8 9\n F_HAUT 9 4 10 4 11 4 12 4\n N_COIN 36\n N_COIN2 30\n N_MILIEU 32\n"
       " E_TOUT 1 2 3 4 5 6 7 8 9 10 11 12\n")
STOCKAGES = (
    ("BANDE_SYMETRIQUE", "CHOLESKY"),
    ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
    ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"),
    ("CARREE_LAPACK", "GAUSS"),
    ("CARREE_SYMETRIQUE_LAPACK", "CHOLESKY"),
)


def commande(stockage, resolution):
    return ("TYPE_DE_CALCUL\ndynamique_explicite\n< c.kor\n< c.lis\n"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    210000.0 0.3\n"
            "masse_volumique\n  E_TOUT 7.8e-09\n"
            "charges\n  F_HAUT UNIFORME 0. 0. 10.\n  N_COIN2 PONCTUELLE 1. 0. 0.\n"
            "blocages\n  N_BAS UX UY UZ\n"
            "condition_limite_lineaire_\n  N_COIN enu= UX\n    refs_associe= N_MILIEU fin_list_refs_associe_\n"
            "    val_condi_lineaire= 2.e-4 coefficients= 0 0 1 0 0 -1 fin_list_coefficients_\n"
            "typecharge\n  TYPE3\ncontrole\n  DELTAt 2.e-8\n  TEMPSFIN 4.e-7\n  SAUVEGARDE 0\n"
            "para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (stockage, resolution))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    dpl = {}
    for stockage, resolution in STOCKAGES:
        rep = kv.dossier("explicite_masse_lapack")
        kv.ecrit(os.path.join(rep, "c.kor"), KOR)
        kv.ecrit(os.path.join(rep, "c.lis"), LIS)
        kv.ecrit(os.path.join(rep, "c.info"), commande(stockage, resolution))
        code, sortie = kv.lance(exe, rep, "c")
        if ech.verifie(code == 0, "%s: code %d\n%s" % (stockage, code, kv.fin_de_sortie(sortie))):
            ech.verifie(max(kv.increments(sortie), default=0) >= 20, "%s: %s increments" % (stockage, kv.increments(sortie)[-1:]))
            dpl[stockage] = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
    ref = dpl.get("BANDE_SYMETRIQUE")
    if ref is not None:
        plus_grand = max(abs(c) for n in ref for c in n)
        ech.verifie(plus_grand > 0., "pas de deplacement")
        for stockage, u in dpl.items():
            ecart = max(abs(a - b) for n, m in zip(u, ref) for a, b in zip(n, m))
            ech.verifie(len(u) == 36 and ecart <= 1e-9 * plus_grand,
                        "%s: ecart %g a la bande (plus grand deplacement %g)" % (stockage, ecart, plus_grand))
            ech.verifie(abs(u[35][2] - u[31][2] - 2e-4) <= 1e-9 * plus_grand,
                        "%s: condition UZ(36) - UZ(32) = %g" % (stockage, u[35][2] - u[31][2]))
    ech.fin()


if __name__ == "__main__":
    main()
