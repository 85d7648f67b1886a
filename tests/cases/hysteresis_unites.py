"""HYSTERESIS_1D on a bar and HYSTERESIS_BULK (with a deviatoric ISOELAS) on a cube, their
settings left to their defaults, each with its twins in other stress units: the problem in
MPa (N, mm), in Pa (every modulus times 1e6) and in kN/mm2 (times 1e-3, forces in kN). Two
paths: a monotonic loading to 20 saturation strains, and a cycle of +-10 of them ending in
a loading. Both resolutions: the local Newton (1) and the Runge-Kutta integration (2).

The law's absolute tolerances left to their defaults (the Newton's, the integration's, the
coincidence's) follow Qzero, so the twins are the same problem: every end stress, divided by
its unit, agrees with the one in MPa to the rounding of the arithmetic, amplified by the steps
and the global iterations (1e-11 of Q0 here). Q0 is not that of the defaults' reference (200),
and with fixed tolerances a twin in Pa was solved a million times tighter than in MPa. No step
is cut."""
import os
import re

import kvcases as kv

UNITES = [("MPa", 1.), ("Pa", 1.e6), ("kN/mm2", 1.e-3)]
TOL_JUMEAU = 1.e-11
DT = 0.05
# (strain or volume change in saturation units along the path, at t = 0, 1, ...)
CHEMINS = {"monotone": [0., 20.], "cycle": [0., 10.3, -9.7, 8.1, -4.9, 15.2]}

# (name, saturation strain of the law's rule, Q0, text of one run: (path curve, s, resolution))
BARRE_MU, BARRE_Q0, BARRE_L, BARRE_A = 50000., 30., 1000., 10.
CUBE_MU, CUBE_Q0, CUBE_E = 1000., 2., 2100.


def courbe(points, echelle):
    return ("les_courbes_1D\n  c1 COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
            + "".join("      Coordonnee dim= 2 %r %r\n" % (float(t), v * echelle) for t, v in enumerate(points))
            + "    Fin_des_coordonnees_des_points\n")


def controle(points):
    return ("controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-12\n"
            "  SAUVEGARDE 0\npara_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"
            "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_B\n  Cauchy_global\n_fin_point_info_\n"
            % (DT, DT, float(len(points) - 1)))


def texte_barre(points, s, resolution):
    """One POUT BIE1 bar, x = L driven; the law's saturation strain Q0 / 2 mu."""
    sat = BARRE_Q0 / (2. * BARRE_MU)
    return ("TYPE_DE_CALCUL\nnon_dynamique\nnom_maillage B\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 %r 0. 0.\n"
            "elements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_X0 1\n N_XL 2\n E_B 1\n" % BARRE_L
            + courbe(points, sat * BARRE_L)
            + "choix_materiaux\n  E_B MAT\nmateriaux\n  MAT HYSTERESIS_1D\n"
              "    np= 1 mu= %r Qzero= %r avec_parametres_de_reglage_\n      type_de_resolution_ %d\n"
              "    fin_parametres_reglage_Hysteresis_\n" % (BARRE_MU * s, BARRE_Q0 * s, resolution)
            + "masse_volumique\n  E_B 7.8e-9\nsections\n  E_B %r\nblocages\n  N_X0 UX UY UZ\n"
              "  N_XL 'UX= COURBE_CHARGE: c1 ECHELLE: 1.' UY UZ\n" % BARRE_A
            + controle(points))


def texte_cube(points, s, resolution):
    """A cube of side 10 dilated alike in its three directions (the relative volume change
    follows the path, Q0 / 2 mu its saturation unit), the deviatoric ISOELAS unloaded."""
    sat = CUBE_Q0 / (2. * CUBE_MU)
    # the displacement of the faces for a volume change v: 10 ((1 + v)^(1/3) - 1), along the curve
    # of v at each step (one point per step: the same kinematics in every twin)
    pas = [i * DT for i in range(int(round((len(points) - 1) / DT)) + 1)]

    def v(t):
        k = min(int(t), len(points) - 2)
        return (points[k] + (points[k + 1] - points[k]) * (t - k)) * sat

    c = ("les_courbes_1D\n  c1 COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
         + "".join("      Coordonnee dim= 2 %r %r\n" % (t, 10. * ((1. + v(t)) ** (1. / 3.) - 1.)) for t in pas)
         + "    Fin_des_coordonnees_des_points\n")
    return ("TYPE_DE_CALCUL\nnon_dynamique\n" + kv.BLOC_HEXAEDRE + " N_YL 3 4 7 8\n N_ZL 5 6 7 8\n E_B 1\n" + c
            + "choix_materiaux\n  E_B MAT\nmateriaux\n  MAT LOI_ADDITIVE_EN_SIGMA\n    HYSTERESIS_BULK\n"
              "      np= 1. mu= %r Qzero= %r avec_parametres_de_reglage_\n        type_de_resolution_ %d\n"
              "      fin_parametres_reglage_Hysteresis_\n    ISOELAS\n      %r 0.3 seule_deviatorique\n"
              "    fin_liste_lois_elementaires\n" % (CUBE_MU * s, CUBE_Q0 * s, resolution, CUBE_E * s)
            + "masse_volumique\n  E_B 7.8e-9\nblocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"
            + "".join("  N_%sL 'U%s= COURBE_CHARGE: c1 ECHELLE: 1.'\n" % (x, x) for x in "XYZ")
            + controle(points))


LOIS = [("HYSTERESIS_1D barre", texte_barre, BARRE_Q0), ("HYSTERESIS_BULK cube", texte_cube, CUBE_Q0)]


def sig11_res(chemin):
    """The sigma11 of every integration point at the end: after its title on the same line (a
    bar), or first on the next line (a 3D tensor)."""
    with open(chemin) as f:
        lignes = [l for l in f.read().splitlines() if l.strip()]
    valeurs = []
    for i, l in enumerate(lignes):
        m = re.match(r"\s*Sig11\b(.*)", l)
        if m:
            reste = m.group(1).split()
            valeurs.append(float(reste[0]) if reste and re.match(r"[-+\d.]", reste[0])
                           else float(lignes[i + 1].split()[0]))
    return valeurs


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom_loi, texte, q0 in LOIS:
        for chemin, points in CHEMINS.items():
            for resolution in (1, 2):
                ligne = "%s, %s, resolution %d" % (nom_loi, chemin, resolution)
                nb_pas = int(round((len(points) - 1) / DT))
                fins = {}
                for unite, s in UNITES:
                    rep = kv.dossier("hysteresis_unites")
                    kv.ecrit(os.path.join(rep, "b.info"), texte(points, s, resolution))
                    code, sortie = kv.lance(exe, rep, "b")
                    ech.verifie(not kv.rapport_sanitizer(sortie), "%s, %s: rapport du sanitizer\n%s"
                                % (ligne, unite, sortie))
                    if not ech.verifie(code == 0, "%s, %s: code %d\n%s" % (ligne, unite, code,
                                                                           kv.fin_de_sortie(sortie))):
                        continue
                    ech.verifie(kv.increments(sortie) == list(range(1, nb_pas + 1)), "%s, %s: increments %s au lieu "
                                "de 1 a %d" % (ligne, unite, kv.increments(sortie), nb_pas))
                    valeurs = sig11_res(os.path.join(rep, "b.res"))
                    if ech.verifie(valeurs, "%s, %s: pas de Sig11 dans le .res" % (ligne, unite)):
                        fins[unite] = [x / s for x in valeurs]
                if "MPa" not in fins:
                    continue
                ref = fins["MPa"]
                # the end of both paths is a loading from a reversal or the virgin curve
                ech.verifie(ref[0] > 0., "%s: sig11 %.10g en fin de chargement" % (ligne, ref[0]))
                for unite, _ in UNITES[1:]:
                    if unite not in fins:
                        continue
                    d = max(abs(a - b) for a, b in zip(fins[unite], ref)) / q0
                    print("%-44s %-7s contre MPa ecart %.3g Q0 (tolerance %.3g), sig11 %.12g"
                          % (ligne, unite, d, TOL_JUMEAU, ref[0]))
                    ech.verifie(len(fins[unite]) == len(ref) and d <= TOL_JUMEAU, "%s: %s contre MPa, ecart %.3g Q0 "
                                "(sig11 %.12g contre %.12g)" % (ligne, unite, d, fins[unite][0], ref[0]))
    ech.fin()


if __name__ == "__main__":
    main()
