"""HYSTERESIS_3D (np 1, mu 1e5, Q0 20, its settings left to their defaults) added to a spherical
ISOELAS, on one block: on its supports with x = L driven along x, and every node driven by
u = e(t) diag(1, -1/2, -1/2) x. The path 0, +1, -1, +0.6, -0.4 (x 0.005 / L) turns back three
times; the last leg starts at a reversal, below the sphere of the memorised point -1.

Rows: the whole path in steps of 0.5, 0.25 and 0.05 of a leg unit, and the first legs in small
steps with the last in 1, 2 and 5 steps. Each end stress is compared with the path in small
steps (0.005): the implicit scheme is of order one, so the error of a row is at most the error
of the 0.05 row times the ratio of the last leg's step sizes, with a factor 2 for the distance
to the asymptote. A large step solved on the memorised branch ran past its sphere and was taken
for a coincidence: the last leg in one step ended on the virgin curve (5.2 for about 13 MPa,
the break's 515 N for 1306, where small steps give 22).

Every row is run twice: with the memory managed by hyperspheres (the default) and by the aide
function from every radius on (niveau_bascule_fct_aide_ 0), which decides a reversal the same
way. A membrane in plane stress takes the same path: its wrapper tries the law at each of its
iterations from the state at t, and a trial of a step that turns back was solved on the old
branch, which some trials ended as a loading: the steps that turn back were cut (rows of 0.5,
0.25, and the last leg in 2 steps).

With every node driven, the last leg in one step is also the implicit step by hand from the
state at its start: the path is proportional, the step starts at a reversal (w' = 2), and along
n = diag(2, -1, -1) / sqrt 6 the deviator moves by x = 2 mu d (1 - |x| / (2 Q0)), d the strain
deviator's increment. The finite strains move it by the order of the strain times the stresses."""
import math
import os

import kvcases as kv

L = 10.0
AMPLITUDE = 0.005
MU, Q0 = 1.e5, 20.
NOEUDS = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)]
VALEURS = [0., 1., -1., 0.6, -0.4]
# (name, times of the path's points, step, step of the last leg in leg units)
CHEMIN_REGULIER = [0., 1., 2., 2.5, 3.]
CHEMIN_LENT = [0., 10., 20., 25., 25.5]
LIGNES = [("pas 0.5", CHEMIN_REGULIER, 0.5, 0.5), ("pas 0.25", CHEMIN_REGULIER, 0.25, 0.25),
          ("dernier bras en 1 pas", CHEMIN_LENT, 0.5, 0.5), ("dernier bras en 2 pas", CHEMIN_LENT, 0.25, 0.25),
          ("dernier bras en 5 pas", CHEMIN_LENT, 0.1, 0.1)]
MOYEN = ("pas 0.05", CHEMIN_REGULIER, 0.05, 0.05)
REFERENCE = ("pas 0.005", CHEMIN_REGULIER, 0.005, 0.005)


# the memory by hyperspheres (the default), or by the aide function from every radius on
AIDE = "avec_parametres_de_reglage_\n        niveau_bascule_fct_aide_ 0.\n      fin_parametres_reglage_Hysteresis_\n"


def loi(aide):
    return ("LOI_ADDITIVE_EN_SIGMA\n    HYSTERESIS_3D\n      np= 1. mu= 1.e5 Qzero= 20.%s\n"
            "    ISOELAS\n      2.6e5 0.3 seule_spherique\n    fin_liste_lois_elementaires\n"
            % (" " + AIDE.rstrip("\n") if aide else ""))


def membrane(aide):
    """The membrane's wrapper solves sigma33 = 0 by iterations, each a trial of the law from the state at t."""
    return ("LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
            "      nb_iteration_maxi_ 40 tolerance_residu_ 1.e-8 tolerance_residu_rel_ 0.\n"
            "    fin_parametres_reglage_Algo_Newton_\n    " + loi(aide).replace("\n    ", "\n      ")
            + "  fin_loi_contrainte_plane\n")


def texte(appui, temps, dt, aide):
    if appui == "membrane":
        return texte_membrane(temps, dt, aide)
    noeuds = "\n".join("  %d %r %r %r" % (i + 1, x * L, y * L, z * L) for i, (x, y, z) in enumerate(NOEUDS))
    if appui:
        refs = " N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_Z0 1 2 3 4\n N_XL 2 3 6 7\n"
        blocages = "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_XL 'UX= COURBE_CHARGE: c1 ECHELLE: %r'\n" % AMPLITUDE
    else:
        refs = "".join(" N_%d %d\n" % (i + 1, i + 1) for i in range(8))
        e = AMPLITUDE / L
        blocages = ""
        for i, (x, y, z) in enumerate(NOEUDS):
            for ddl, u in (("UX", e * x * L), ("UY", -0.5 * e * y * L), ("UZ", -0.5 * e * z * L)):
                blocages += "  N_%d '%s= COURBE_CHARGE: c1 ECHELLE: %r'\n" % (i + 1, ddl, u)
    courbe = "\n".join("      Coordonnee dim= 2 %r %r" % (t, v) for t, v in zip(temps, VALEURS))
    return ("TYPE_DE_CALCUL\nnon_dynamique\nnom_maillage BLOC\nnoeuds\n  8 NOEUDS\n%s\n"
            "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n%s E_BLOC 1\n"
            "les_courbes_1D\n  c1 COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n%s\n"
            "    Fin_des_coordonnees_des_points\nchoix_materiaux\n  E_BLOC MAT\nmateriaux\n"
            "  MAT %smasse_volumique\n  E_BLOC 1.\nblocages\n%s"
            "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  MAXINCRE 1000\n"
            "  PRECISION 1.e-7\n"
            "  SAUVEGARDE 0\nresultats\n  COPIE 0\n  POINTS_INTEGRATION E_BLOC\n  Cauchy_global\n"
            "_fin_point_info_\n" % (noeuds, refs, courbe, loi(aide), blocages, dt, dt, temps[-1]))


def texte_membrane(temps, dt, aide):
    """A square membrane in plane stress, x = L driven along x, y and the thickness free. Each
    step starts from the state at t (a start extrapolated from the step before runs the
    trial past the memorised points in the wrong direction)."""
    courbe = "\n".join("      Coordonnee dim= 2 %r %r" % (t, v) for t, v in zip(temps, VALEURS))
    return ("TYPE_DE_CALCUL\nnon_dynamique\nnom_maillage P\nnoeuds\n  4 NOEUDS\n  1 0. 0. 0.\n  2 %r 0. 0.\n"
            "  3 %r %r 0.\n  4 0. %r 0.\nelements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n"
            " N_X0 1 4\n N_Y0 1 2\n N_XL 2 3\n N_TOUS 1 2 3 4\n E_BLOC 1\n"
            "les_courbes_1D\n  c1 COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n%s\n"
            "    Fin_des_coordonnees_des_points\nchoix_materiaux\n  E_BLOC MAT\nmateriaux\n  MAT " + membrane(aide)
            + "masse_volumique\n  E_BLOC 1.\nepaisseurs\n  E_BLOC 1.\nblocages\n  N_X0 UX\n  N_Y0 UY\n  N_TOUS UZ\n"
            "  N_XL 'UX= COURBE_CHARGE: c1 ECHELLE: %r'\n"
            "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  MAXINCRE 1000\n"
            "  PRECISION 1.e-7\n"
            "  SAUVEGARDE 0\npara_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"
            "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_BLOC\n  Cauchy_global\n"
            "_fin_point_info_\n") % (L, L, L, L, courbe, AMPLITUDE, dt, dt, temps[-1])


def pas_a_la_main(ech, fixture, t_debut, t_fin):
    """The one-step row with every node driven against the implicit step by hand from t_debut."""
    def deviateur(t):
        p = (t[0][0] + t[1][1] + t[2][2]) / 3.
        return [t[i][i] - p for i in range(3)]
    s0, s1 = deviateur(t_debut), deviateur(t_fin)
    q0 = (2. * s0[0] - s0[1] - s0[2]) / math.sqrt(6.)
    d = AMPLITUDE / L * (VALEURS[-1] - VALEURS[-2]) * math.sqrt(1.5)
    x = 2. * MU * d / (1. + MU * abs(d) / Q0)
    main = (q0 + x) * 2. / math.sqrt(6.)
    tol = 2. * abs(d) * (abs(q0) + abs(x))
    print("%-28s %-24s s11 %.8g a la main %.8g (tolerance %.3g)" % (fixture, "un pas a la main", s1[0], main, tol))
    ech.verifie(abs(s1[0] - main) <= tol, "%s, dernier bras en 1 pas: s11 %.8g pour %.8g a la main"
                % (fixture, s1[0], main))


def tenseur_final(exe, ech, ligne, appui, temps, dt, aide):
    rep = kv.dossier("hysteresis3d_grand_pas")
    kv.ecrit(os.path.join(rep, "b.info"), texte(appui, temps, dt, aide))
    code, sortie = kv.lance(exe, rep, "b")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, sortie))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
        return None
    nb_pas = int(round(temps[-1] / dt))
    if not ech.verifie(kv.increments(sortie) == list(range(1, nb_pas + 1)),
                       "%s: increments %s au lieu de 1 a %d" % (ligne, kv.increments(sortie), nb_pas)):
        return None
    if appui == "membrane":
        # the membrane's 2 x 2 tensor in its frame, that of the square's sides: sigma11 only
        with open(os.path.join(rep, "b.res")) as f:
            lignes = [l for l in f.read().splitlines() if l.strip()]
        s11 = [float(lignes[i + 2].split()[0]) for i, l in enumerate(lignes)
               if "Contraintes Cauchy dans repere orthonorme local" in l]
        return [[s11[-1]]] if s11 else None
    return kv.lit_res_cauchy(os.path.join(rep, "b.res"))[-1]


def sig11_final(exe, ech, ligne, appui, temps, dt, aide):
    t = tenseur_final(exe, ech, ligne, appui, temps, dt, aide)
    return None if t is None else t[0][0]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for aide in (False, True):
        for appui in (True, False, "membrane"):
            fixture = {True: "sur appuis", False: "tous ddl imposes", "membrane": "membrane"}[appui]
            fixture += ", fct aide" if aide else ""
            ref = sig11_final(exe, ech, "%s, %s" % (fixture, REFERENCE[0]), appui, REFERENCE[1], REFERENCE[2], aide)
            moyen = sig11_final(exe, ech, "%s, %s" % (fixture, MOYEN[0]), appui, MOYEN[1], MOYEN[2], aide)
            if ref is None or moyen is None:
                continue
            e_moyen = abs(moyen - ref)
            print("%-28s %-24s sig11 %.8g" % (fixture, REFERENCE[0], ref))
            print("%-28s %-24s sig11 %.8g ecart %.3g" % (fixture, MOYEN[0], moyen, e_moyen))
            # the end of the path is a compression after the reversal at +0.6
            ech.verifie(ref < 0., "%s: sig11 %.8g en fin de decharge" % (fixture, ref))
            for nom, temps, dt, h in LIGNES:
                ligne = "%s, %s" % (fixture, nom)
                s = sig11_final(exe, ech, ligne, appui, temps, dt, aide)
                if s is None:
                    continue
                borne = 2. * (h / MOYEN[3]) * e_moyen
                print("%-28s %-24s sig11 %.8g ecart %.3g (borne %.3g)" % (fixture, nom, s, abs(s - ref), borne))
                ech.verifie(abs(s - ref) <= borne, "%s: sig11 %.8g pour %.8g (pas 0.005), ecart %.3g > %.3g"
                            % (ligne, s, ref, abs(s - ref), borne))
            if appui is False:
                debut = tenseur_final(exe, ech, "%s, debut du dernier bras" % fixture, appui, CHEMIN_LENT[:-1], 0.5,
                                      aide)
                fin = tenseur_final(exe, ech, "%s, dernier bras en 1 pas" % fixture, appui, CHEMIN_LENT, 0.5, aide)
                if debut is not None and fin is not None:
                    pas_a_la_main(ech, fixture, debut, fin)
    ech.fin()


if __name__ == "__main__":
    main()
