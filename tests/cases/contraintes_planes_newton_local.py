"""The local Newton of the plane-stress wrappers on their transverse ratios, against the block.

One membrane quadrangle (LOI_CONTRAINTES_PLANES) and one bar (LOI_CONTRAINTES_PLANES_DOUBLE),
unit sizes, are pulled, pushed back and pulled again along x (an imposed end displacement on
the curve 0, 1, -1, 0.6 at t = 0, 1, 2, 3), as is a unit hexahedron of the inner law itself:
the three are the same uniaxial state. Rows: inner law (a rate law, MAXWELL3D; a hysteresis
law with a bulk part; ISOELAS; a sum of MAXWELL3D and ISOELAS) x strain measure (Almansi,
logarithmic) x local tolerance (the default, 1e-8 and 1e-10 on the transverse stresses, the
manual's settings block) x steps (one per leg, four per leg).

Each row runs with exit 0, no local failure and no step cut (the increments asked, all of
them), and its axial Cauchy stress at the end is the block's. The local Newton's slope comes
from the inner law's tangent with respect to the strain, which for MAXWELL3D under the
logarithmic measure is not the derivative of its stress along h/h0 (the rate and the metric
vary otherwise): the tangent was then linear, stalled within the default budget of
6 iterations, and the steps were cut (one step of MAXWELL3D to a stretch of 1.2: 19 cuts with
1e-8, 110 and exit 1 with 1e-10, and the bar 9 cuts). A column with nb_dichotomie_maxi_ 0 gives
the Newton one attempt of at most nb_iteration_maxi_ 6 iterations at 1e-10.

Bound on the end stress: each transverse stress is left at most tol (the absolute tolerance,
the relative one being a fraction of the residual itself), which moves sigma11 by at most
|D^1133 / D^3333| tol <= tol per transverse direction and per increment (a history law
carries it on); so 2 n tol, plus 1e-9 of the largest stress for the global equilibrium
(PRECISION 1e-10 of the reactions) and the round-off.
"""
import os
import re

import kvcases as kv

TOL_DEFAUT = 0.005  # the local Newton's default absolute tolerance on sigma33

# the paths of the end displacement: times 0, 1, 2, 3
ALLER_RETOUR = "0. 0. 1. 1. 2. -1. 3. 0.6"  # turned back twice, through 0
DECHARGE = "0. 0. 1. 1. 2. 0.5 3. 0.8"       # unloaded by half, reloaded
# (row, inner law's records (indented by 4), scale of the end displacement, path)
LOIS = [
    ("MAXWELL3D", "    MAXWELL3D\n      E= 1000. nu= 0.3 mu= 1000.\n      fin_coeff_MAXWELL3D\n", 0.2, DECHARGE),
    ("HYSTERESIS_3D+ISOELAS", "    LOI_ADDITIVE_EN_SIGMA\n      HYSTERESIS_3D\n"
     "        np= 1. mu= 100000. Qzero= 20.\n      ISOELAS\n        260000. 0.3 seule_spherique\n"
     "      fin_liste_lois_elementaires\n", 0.003, ALLER_RETOUR),
    ("ISOELAS", "    ISOELAS\n      1000. 0.3\n", 0.2, DECHARGE),
    ("MAXWELL3D+ISOELAS", "    LOI_ADDITIVE_EN_SIGMA\n      MAXWELL3D\n        E= 1000. nu= 0.3 mu= 1000.\n"
     "        fin_coeff_MAXWELL3D\n      ISOELAS\n        500. 0.3\n      fin_liste_lois_elementaires\n", 0.2,
     DECHARGE),
]
MESURES = [("Almansi", ""), ("log", "    type_de_deformation DEFORMATION_LOGARITHMIQUE\n")]
# (column, settings block or None, absolute tolerance)
TOLERANCES = [("defaut", None, TOL_DEFAUT),
              ("1e-8", "      tolerance_residu_ 1.e-8 tolerance_residu_rel_ 0.\n", 1e-8),
              ("1e-10", "      tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0.\n", 1e-10),
              ("1e-10 un essai", "      tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0.\n"
               "      nb_dichotomie_maxi_ 0\n", 1e-10)]
PAS = [1, 4]  # increments per leg
NB_BRANCHES = 3

MAILLAGES = {
    "bloc": ("noeuds\n  8 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\n  3 1. 1. 0.\n  4 0. 1. 0.\n"
             "  5 0. 0. 1.\n  6 1. 0. 1.\n  7 1. 1. 1.\n  8 0. 1. 1.\n"
             "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
             " N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_Z0 1 2 3 4\n N_XL 2 3 6 7\n E_M 1\n",
             "", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"),
    "LOI_CONTRAINTES_PLANES": (
        "noeuds\n  4 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\n  3 1. 1. 0.\n  4 0. 1. 0.\n"
        "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n"
        " N_X0 1 4\n N_Y0 1 2\n N_T 1 2 3 4\n N_XL 2 3\n E_M 1\n",
        "epaisseurs\n  E_M 1.\n", "  N_X0 UX\n  N_Y0 UY\n  N_T UZ\n"),
    "LOI_CONTRAINTES_PLANES_DOUBLE": (
        "noeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\n"
        "elements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_X0 1\n N_XL 2\n E_M 1\n",
        "sections\n  E_M 1.\n", "  N_X0 UX UY UZ\n  N_XL UY UZ\n"),
}
FIN = {"LOI_CONTRAINTES_PLANES": "  fin_loi_contrainte_plane\n",
       "LOI_CONTRAINTES_PLANES_DOUBLE": "  fin_loi_contrainte_plane_double\n"}


def materiau(genre, loi, mesure, reglage):
    if genre == "bloc":
        # the law's records one level up, the measure in its own block
        lignes = loi.splitlines()
        return "  MAT" + lignes[0][3:] + "\n" + "".join(l[2:] + "\n" for l in lignes[1:]) + mesure
    texte = "  MAT %s\n" % genre
    if reglage is None:
        texte += "    NEWTON_LOCAL\n"
    else:
        texte += "    NEWTON_LOCAL avec_parametres_de_reglage_\n" + reglage + "    fin_parametres_reglage_Algo_Newton_\n"
    return texte + loi + FIN[genre] + mesure


def sigma11(chemin, genre):
    """The axial Cauchy stress of the first point in the .res."""
    if genre == "bloc":
        return kv.lit_res_cauchy(chemin)[0][0][0]
    with open(chemin) as f:
        texte = f.read()
    if genre == "LOI_CONTRAINTES_PLANES_DOUBLE":
        return float(re.search(r"Sig11\s+(\S+)", texte).group(1))
    return float(re.search(r"Sig11\s+Sig22\s+Sig12\s+Sig21\s+(\S+)", texte).group(1))


def calcule(exe, ech, genre, loi, echelle, chemin, mesure, reglage, pas, nom):
    rep = kv.dossier("cp_newton_local_" + re.sub(r"[^A-Za-z0-9_.+-]", "_", nom))
    maillage, donnees, blocages = MAILLAGES[genre]
    dt = 1. / pas
    texte = ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\nnom_maillage M\n" + maillage
             + "les_courbes_1D\n  chemin CPL1D DdlP %s FdlP\n" % chemin
             + "choix_materiaux\n  E_M MAT\nmateriaux\n" + materiau(genre, loi, mesure[1], reglage)
             + "masse_volumique\n  E_M 1.e-9\n" + donnees
             + "charges\nblocages\n" + blocages + "  N_XL 'UX= COURBE_CHARGE: chemin ECHELLE: %r'\n" % echelle
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 40\n  PRECISION 1.e-10\n"
               "  SAUVEGARDE 0\n" % (dt, dt, float(NB_BRANCHES))
             + "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_M\n  Cauchy_global\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    code, sortie = kv.lance(exe, rep, "c")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    s = None
    if code == 0 and os.path.exists(os.path.join(rep, "c.res")):
        s = sigma11(os.path.join(rep, "c.res"), genre)
    return code, sortie, s


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # under the sanitizers, one increment per leg (the same paths of the local solve)
    pas_lus = PAS[:1] if kv.sanitise(exe) else PAS
    for nom_loi, loi, echelle, chemin in LOIS:
        for mesure in MESURES:
            for pas in pas_lus:
                ligne = "%s, %s, %d pas par branche" % (nom_loi, mesure[0], pas)
                code, sortie, s_bloc = calcule(exe, ech, "bloc", loi, echelle, chemin, mesure, None, pas,
                                               "%s_%s_%d_bloc" % (nom_loi, mesure[0], pas))
                if not ech.verifie(code == 0 and s_bloc is not None,
                                   "%s: le bloc sort avec le code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
                    continue
                n = NB_BRANCHES * pas
                dt = 1. / pas
                for genre in ("LOI_CONTRAINTES_PLANES", "LOI_CONTRAINTES_PLANES_DOUBLE"):
                    for nom_tol, reglage, tol in TOLERANCES:
                        cas = "%s, %s, tolerance %s" % (genre, ligne, nom_tol)
                        code, sortie, s = calcule(exe, ech, genre, loi, echelle, chemin, mesure, reglage, pas,
                                                  "%s_%s_%d_%s_%s" % (nom_loi, mesure[0], pas, genre, nom_tol))
                        if not ech.verifie(code == 0 and s is not None,
                                           "%s: code %d\n%s" % (cas, code, kv.fin_de_sortie(sortie))):
                            continue
                        # the increments end at the times asked (a step tried again from the state
                        # at t after its extrapolated start failed keeps its time)
                        temps = sorted(set(round(float(t), 9) for t in re.findall(r"INCREMENT DE CHARGE : \d+  intensite \S+  t= (\S+)", sortie)))
                        attendus = [round((i + 1) * dt, 9) for i in range(n)]
                        nb = len(temps)
                        ech.verifie(temps == attendus, "%s: increments aux temps %s au lieu de %s (pas coupes)"
                                    % (cas, temps, attendus))
                        borne = 2 * n * tol + 1e-9 * abs(s_bloc)
                        ecart = abs(s - s_bloc)
                        print("%s: sigma11 %.13g, bloc %.13g, ecart %.2e (borne %.2e), %d increments"
                              % (cas, s, s_bloc, ecart, borne, nb))
                        ech.verifie(ecart <= borne, "%s: sigma11 %.13g au lieu de %.13g (bloc), ecart %.2e > %.2e"
                                    % (cas, s, s_bloc, ecart, borne))
    ech.fin()


if __name__ == "__main__":
    main()
