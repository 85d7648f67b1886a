"""A cube of one hexahedron in cyclic simple shear: the bottom face held, the top face moved
along x by u(t) = U f(t), f the polyline 0, 1 (t = 1), 0.4 (t = 2), 1.2 (t = 3), so that the
shear strain gamma = u / L loads, reverses at A, reverses again at B inside the loop, then
goes back through A (where the inner loop closes and the memory forgets A) and beyond. The
material is HYSTERESIS_3D (np 1) for the deviator added by LOI_ADDITIVE_EN_SIGMA to
HYSTERESIS_BULK for the pressure. Simple shear keeps the volume, so the pressure stays zero
and the bulk law only gives the volumetric stiffness; the restart carries both memories.

Along this proportional path the norm of the deviator measured from the reference follows
the closed form of the rate rule: w Q0 (1 - exp(-2 mu d / (w Q0))), d the deviatoric strain
distance from the reference (the norm of the strain deviator, gamma / sqrt 2), w = 1 on first
loading and 2 from a reversal point. The shear stress sigma_13 = s / sqrt 2 is checked at the
ends of the three branches, t = 1, 2 and 3, against the closed form within the error of the
backward step of the law (first order, 200 steps per branch).

A second run restarts from the increment saved in the middle of the unloading branch (the
memory holds A): it computes the increments after it only and must end with the same
results, digit for digit. It needs the law's restart record read back behind the keyword the
registry wrote and the point's memory read back exactly. INIT_INCRE_AVEC_PAS_PREC 0 makes
every increment start from the positions at t, so that the two runs take the same path."""
import filecmp
import math
import os
import shutil

import kvcases as kv

L = 10.0
U = 0.01                      # top displacement at f = 1: gamma 1e-3
MU, Q0 = 1000.0, 1.0          # 2 mu d / Q0 = 1.41 at f = 1
MU_B, Q0_B = 2000.0, 50.0     # HYSTERESIS_BULK
PAS = 0.005                   # 200 increments per unit of time
TOL = 0.01                    # relative to Q0 / sqrt 2
RESULTATS = ["cube.res", "cube1_dpl.points", "cube.reac", "cube.ddl"]
REPRISE = 300                 # t = 1.5, inside the unloading branch


def texte(tempsfin, reprise):
    return ("TYPE_DE_CALCUL\nnon_dynamique\nnom_maillage CUBE\n"
            "noeuds\n  8 NOEUDS\n"
            "  1  0.  0.  0.\n  2 10.  0.  0.\n  3 10. 10.  0.\n  4  0. 10.  0.\n"
            "  5  0.  0. 10.\n  6 10.  0. 10.\n  7 10. 10. 10.\n  8  0. 10. 10.\n"
            "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
            " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n E_CUBE 1\n"
            "les_courbes_1D\n"
            "  cycle COURBEPOLYLINEAIRE_1_D\n"
            "    Debut_des_coordonnees_des_points\n"
            "    Coordonnee dim= 2 0. 0.\n    Coordonnee dim= 2 1. 1.\n"
            "    Coordonnee dim= 2 2. 0.4\n    Coordonnee dim= 2 3. 1.2\n"
            "    Fin_des_coordonnees_des_points\n"
            "choix_materiaux\n  E_CUBE MAT\n"
            "materiaux\n  MAT LOI_ADDITIVE_EN_SIGMA\n"
            "    HYSTERESIS_3D\n"
            "      np= 1. mu= %r Qzero= %r avec_parametres_de_reglage_\n"
            "        tolerance_residu_ 1.e-10 tolerance_residu_rel_ 1.e-12\n"
            "      fin_parametres_reglage_Hysteresis_\n"
            "    HYSTERESIS_BULK\n"
            "      np= 1. mu= %r Qzero= %r avec_parametres_de_reglage_\n"
            "        tolerance_residu_ 1.e-10 tolerance_residu_rel_ 1.e-12\n"
            "      fin_parametres_reglage_Hysteresis_\n"
            "    fin_liste_lois_elementaires\n" % (MU, Q0, MU_B, Q0_B)
            + "masse_volumique\n  E_CUBE 7.8e-9\n"
            "charges\n"
            "blocages\n  N_BAS UX UY UZ\n  N_HAUT UZ 'UX= %r'\n" % U
            + "typecharge\n  TYPE4 cycle\n"
            "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n"
            "  PRECISION 1.e-9\n  MAXINCRE 1000\n  SAUVEGARDE 1\n" % (PAS, PAS, tempsfin)
            + ("  RESTART %d\n" % reprise if reprise else "")
            + "para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def forme(w, d):
    return w * Q0 * (1.0 - math.exp(-2.0 * MU * d / (w * Q0)))


def attendu(f_fin):
    """sigma_13 at the end of each branch: A (f = 1), B (f = 0.4), then f_fin beyond A."""
    d = lambda f: U * f / L / math.sqrt(2.0)  # deviatoric strain norm of gamma = U f / L
    s_A = forme(1.0, d(1.0))
    s_B = s_A - forme(2.0, d(1.0) - d(0.4))
    s_fin = forme(1.0, d(f_fin))  # the inner loop closed at A: back on the first loading
    return [s / math.sqrt(2.0) for s in (s_A, s_B, s_fin)]


def sigma13(rep):
    cauchy = kv.lit_res_cauchy(os.path.join(rep, "cube.res"))
    return cauchy[0][0][2] if cauchy else float("nan")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    valeurs = []
    for t in (1.0, 2.0, 3.0):
        rep = kv.dossier("hysteresis3d_cube_%d" % int(t))
        kv.ecrit(os.path.join(rep, "cube.info"), texte(t, 0))
        code, sortie = kv.lance(exe, rep, "cube")
        ech.verifie(not kv.rapport_sanitizer(sortie), "t=%g: rapport du sanitizer\n%s" % (t, sortie))
        if not ech.verifie(code == 0, "t=%g: code %d\n%s" % (t, code, kv.fin_de_sortie(sortie))):
            ech.fin()
        valeurs.append(sigma13(rep))
    for t, v, a in zip((1.0, 2.0, 3.0), valeurs, attendu(1.2)):
        ech.verifie(abs(v - a) <= TOL * Q0 / math.sqrt(2.0),
                    "t=%g: sigma_13 = %.8g, forme fermee %.8g" % (t, v, a))
        print("t=%g: sigma_13 = %.8g, forme fermee %.8g" % (t, v, a))

    # the whole path, then a restart in the middle of the unloading branch
    rep1 = kv.dossier("hysteresis3d_cube_complet")
    kv.ecrit(os.path.join(rep1, "cube.info"), texte(3.0, 0))
    code, sortie1 = kv.lance(exe, rep1, "cube")
    if not ech.verifie(code == 0, "calcul complet: code %d\n%s" % (code, kv.fin_de_sortie(sortie1))):
        ech.fin()
    rep2 = kv.dossier("hysteresis3d_cube_reprise")
    for f in ["cube.BI", "cube.PI"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    kv.ecrit(os.path.join(rep2, "cube.info"), texte(3.0, REPRISE))
    code, sortie2 = kv.lance(exe, rep2, "cube")
    ech.verifie(not kv.rapport_sanitizer(sortie2), "reprise: rapport du sanitizer\n%s" % sortie2)
    if ech.verifie(code == 0, "reprise: code %d\n%s" % (code, kv.fin_de_sortie(sortie2))):
        inc = kv.increments(sortie2)
        ech.verifie(len(inc) > 0 and inc[0] == REPRISE + 1,
                    "reprise: premier increment calcule %s (%d attendu)" % (inc[:1], REPRISE + 1))
        for f in RESULTATS:
            a, b = os.path.join(rep1, f), os.path.join(rep2, f)
            ech.verifie(os.path.exists(a) and os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                        "reprise: %s differe du calcul complet" % f)
    ech.fin()


if __name__ == "__main__":
    main()
