"""A block of HYSTERESIS_3D (np 1, mu 1e5, Q0 20) added to a spherical ISOELAS, its settings left
to their defaults, and its twin in Pa (every modulus times 1e6). Two fixtures: the block on its
supports, x = L driven along x; every node driven by u = e(t) diag(1, -1/2, -1/2) x. Two paths:
a monotonic loading to 20 saturation strains Q0 / 2 mu, and the cycle 0, +1, -1, +1, -1, +1.5
of 20 saturation strains, reloading to the saturation of the branch (2 Q0) at its end.

The law's absolute tolerances left to their defaults follow Qzero, so the twin in Pa is the same
problem: the end stresses of both agree to the global equilibrium's precision (1e-7 of the
reactions, 1e-6 Q0 here). Both agree with the block solved with its local Newton tightened a
million times (tolerance_residu_ 1e-9 MPa) to the default tolerance itself (5e-6 Q0): near the
saturation the step's start already meets the tolerance, and the stress must still follow the
strain (accepted as it was, the block stopped 4e-4 Q0 short of the saturation in MPa, 2e-5 Q0
with the tolerance scaled, and the cycle ended in compression). No step is cut."""
import os

import kvcases as kv

L = 10.0
MU, Q0, K_ISO = 1.e5, 20., 2.6e5
DT = 0.05
CHEMINS = {
    "monotone": ([(0, 0.), (1, 1.), (2, 1.5), (3, 2.)], 0.005),
    "cycle": ([(0, 0.), (1, 1.), (2, -1.), (3, 1.), (4, -1.), (5, 1.5)], 0.02),
}
# (name, unit factor, settings of the law)
VARIANTES = [("MPa", 1., ""), ("Pa", 1.e6, ""),
             ("MPa serre", 1., " avec_parametres_de_reglage_\n        tolerance_residu_ 1.e-9\n"
                               "      fin_parametres_reglage_Hysteresis_")]
TOL_JUMEAU = 1.e-6 * Q0
TOL_SERRE = 1.e-3 * Q0 / 200.
NOEUDS = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)]


def texte(appui, chemin, s, reglage):
    points, amplitude = CHEMINS[chemin]
    noeuds = "\n".join("  %d %r %r %r" % (i + 1, x * L, y * L, z * L) for i, (x, y, z) in enumerate(NOEUDS))
    if appui:
        refs = " N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_Z0 1 2 3 4\n N_XL 2 3 6 7\n"
        blocages = ("  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_XL 'UX= COURBE_CHARGE: c1 ECHELLE: %r'\n" % amplitude)
    else:
        refs = "".join(" N_%d %d\n" % (i + 1, i + 1) for i in range(8))
        e = amplitude / L
        blocages = ""
        for i, (x, y, z) in enumerate(NOEUDS):
            for ddl, u in (("UX", e * x * L), ("UY", -0.5 * e * y * L), ("UZ", -0.5 * e * z * L)):
                blocages += "  N_%d '%s= COURBE_CHARGE: c1 ECHELLE: %r'\n" % (i + 1, ddl, u)
    courbe = "\n".join("      Coordonnee dim= 2 %r %r" % (t, v) for t, v in points)
    return ("TYPE_DE_CALCUL\nnon_dynamique\nnom_maillage BLOC\nnoeuds\n  8 NOEUDS\n%s\n"
            "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n%s E_BLOC 1\n"
            "les_courbes_1D\n  c1 COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n%s\n"
            "    Fin_des_coordonnees_des_points\nchoix_materiaux\n  E_BLOC MAT\nmateriaux\n"
            "  MAT LOI_ADDITIVE_EN_SIGMA\n    HYSTERESIS_3D\n      np= 1. mu= %r Qzero= %r%s\n"
            "    ISOELAS\n      %r 0.3 seule_spherique\n    fin_liste_lois_elementaires\n"
            "masse_volumique\n  E_BLOC 7.8e-9\nblocages\n%s"
            "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-7\n"
            "  SAUVEGARDE 0\nresultats\n  COPIE 0\n  POINTS_INTEGRATION E_BLOC\n  Cauchy_global\n"
            "_fin_point_info_\n" % (noeuds, refs, courbe, MU * s, Q0 * s, reglage, K_ISO * s, blocages,
                                   DT, DT, float(points[-1][0])))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for appui in (True, False):
        for chemin, (points, _) in CHEMINS.items():
            ligne = "%s, %s" % ("sur appuis" if appui else "tous ddl imposes", chemin)
            nb_pas = int(round(points[-1][0] / DT))
            fins = {}
            for nom, s, reglage in VARIANTES:
                rep = kv.dossier("hysteresis3d_unites")
                kv.ecrit(os.path.join(rep, "b.info"), texte(appui, chemin, s, reglage))
                code, sortie = kv.lance(exe, rep, "b")
                ech.verifie(not kv.rapport_sanitizer(sortie), "%s, %s: rapport du sanitizer\n%s" % (ligne, nom, sortie))
                if not ech.verifie(code == 0, "%s, %s: code %d\n%s" % (ligne, nom, code, kv.fin_de_sortie(sortie))):
                    continue
                ech.verifie(kv.increments(sortie) == list(range(1, nb_pas + 1)),
                            "%s, %s: increments %s au lieu de 1 a %d" % (ligne, nom, kv.increments(sortie), nb_pas))
                tenseurs = kv.lit_res_cauchy(os.path.join(rep, "b.res"))[-8:]
                fins[nom] = [[[v / s for v in rang] for rang in t] for t in tenseurs]
            if len(fins) != len(VARIANTES):
                continue

            def ecart(a, b):
                return max(abs(x - y) for ta, tb in zip(fins[a], fins[b])
                           for ra, rb in zip(ta, tb) for x, y in zip(ra, rb))

            sig11 = fins["MPa serre"][0][0][0]
            for a, b, tol in (("Pa", "MPa", TOL_JUMEAU), ("MPa", "MPa serre", TOL_SERRE),
                              ("Pa", "MPa serre", TOL_SERRE)):
                d = ecart(a, b)
                print("%-32s %-3s contre %-9s ecart %.3g (tolerance %.3g), sig11 %.10g" % (ligne, a, b, d, tol, sig11))
                ech.verifie(d <= tol, "%s: %s contre %s, ecart %.6g > %.6g (sig11 %.10g contre %.10g)"
                            % (ligne, a, b, d, tol, fins[a][0][0][0], fins[b][0][0][0]))
            # the end of both paths is a loading: the axial stress is a tension
            ech.verifie(sig11 > 0., "%s: sig11 %.10g en fin de chargement" % (ligne, sig11))
    ech.fin()


if __name__ == "__main__":
    main()
