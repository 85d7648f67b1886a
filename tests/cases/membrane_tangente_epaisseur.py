"""Membranes in plane stress: the thickness follows the stress (the element's update from the
volume change and the bulk modulus), so the internal forces are h(q) R(q) and their tangent
carries - R (x) dh/dq besides h K. With that term Newton converges quadratically, as in
plane strain, where the thickness is fixed.

Two membrane quadrangles [0, 1] x [0, 1], 0.1 thick, held along x = 0, moved along x = 1 by
(ux, uy), every node held in z, one step, whole tangent (BANDE_NON_SYMETRIQUE_LAPACK, GAUSS,
SYMETRIE_MATRICE 0), PRECISION 1e-12. The laws:
  - LOI_CONTRAINTES_PLANES over ISOELAS (E 1000, nu 0), whose control is
    LOI_DEFORMATIONS_PLANES over the same law: with nu = 0 both give the same displacements;
  - LOI_CONTRAINTES_PLANES over ISOELAS (nu 0.3), and ISOELAS2D_C (nu 0.3);
  - LOI_CONTRAINTES_PLANES over MOONEY_RIVLIN_3D (a smaller motion, which its local Newton
    takes in one step);
  - LOI_CONTRAINTES_PLANES over MAXWELL3D (E 1000, nu 0.3, mu 1000): the thickness is the
    one its local Newton solves, and its variations per ddl come from the law;
  - MAXWELL2D_C with the same data, with mu_p, and with the logarithmic measure, and
    ORTHOELA2D_C in a frame turned in the plane, with both measures: the thickness is that
    of the law's thickness strain, and its variations per ddl come from the law (those of
    its closed form of eps33; an estimate from the moduli took 11 and 9 iterations);
  - in plane strain under the logarithmic measure, MAXWELL2D_D and LOI_DEFORMATIONS_PLANES
    over MAXWELL3D: the Maxwell laws' rate is the element's (g(t+dt) - g(t)) / (2 dt) in
    every measure, and so is its variation (taken as that of the strain over dt, they took
    16 iterations, and MAXWELL2D_C 25);
  - LOI_CONTRAINTES_PLANES under the logarithmic measure, over ISOELAS (nu 0 against plane
    strain, nu 0.3 against ISOELAS2D_C) and over MAXWELL3D (against MAXWELL2D_C), at 10 %
    and at 30 % in one step: the stress and thickness variations are the inner law's own at
    held thickness, the thickness eliminated by sigma33 = 0 (its d sigma / d eps varies the
    metric as twice the strain, true of Almansi alone: condensed, at 10 % they took 12 and
    10 iterations, at 30 % over ISOELAS the step was cut until the run stopped with exit 1
    at t = 0.68, even with nu = 0, and over MAXWELL3D it took 50 iterations over cut steps);
  - a mixture and a sum of LOI_CONTRAINTES_PLANES over ISOELAS and ISOELAS2D_C (nu 0.3): the
    thickness is the mean of the laws' ratios, its variation the mean of the wrapper's and of
    ISOELAS2D_C's slope times the variation of its own stress trace.
Each converges in at most 5 iterations, and each residual ratio above round-off is quadratic:
r(k+1) <= 10 r(k)^2 once r(k) < 0.05 (a linear rate of 0.093 fails it by the third iteration).
With nu = 0 plane stress takes as many iterations as plane strain (4; it took 13 at that rate).
LOI_CONTRAINTES_PLANES over ISOELAS (nu 0.3), ISOELAS2D_C, their mixture and their sum (E 400 +
600) are the same plane-stress state at every point, and the membranes take the thickness of
each law's h/h0: their reactions are the same (within 1e-9 of the largest; an update by the
bulk modulus gave 6 % less at this stretch); so are those of LOI_CONTRAINTES_PLANES over
MAXWELL3D and MAXWELL2D_C, in both measures.
"""
import os
import re

import kvcases as kv

COORDS = [(0.0, 0.0, 0.0), (0.5, 0.0, 0.0), (1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.5, 1.0, 0.0), (1.0, 1.0, 0.0)]
ELEMENTS = [[1, 2, 5, 4], [2, 3, 6, 5]]
REFS = {"N_G": [1, 4], "N_D": [3, 6], "N_TOUS": [1, 2, 3, 4, 5, 6], "E_ALL": [1, 2]}
NEWTON_CP = ("NEWTON_LOCAL avec_parametres_de_reglage_\n      nb_iteration_maxi_ 50 tolerance_residu_ 1.e-10 "
             "tolerance_residu_rel_ 0.\n    fin_parametres_reglage_Algo_Newton_")
MAXI_ITERATIONS = 5


def cp(interne):
    return "  MAT LOI_CONTRAINTES_PLANES\n    %s\n%s  fin_loi_contrainte_plane\n" % (NEWTON_CP, interne)


ISOELAS_0 = "    ISOELAS\n      1000. 0.0\n"
ISOELAS_03 = "    ISOELAS\n      1000. 0.3\n"
MOONEY = "    MOONEY_RIVLIN_3D\n      C01= 0.0167  C10= 0.145  K= 100\n"
MAXWELL = "%s\n      E= 1000. nu= 0.3 mu= 1000.\n      fin_coeff_%s\n"

ORTHO = ("  MAT ORTHOELA2D_C\n    E1= 1000 E2= 500 E3= 200 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 200\n"
         "    nom_repere_associe_ repere1\n")
# the frame of ORTHOELA2D_C, O_1 = (0.8, 0.6, 0) turned in the plane of the membranes
REPERE = ("les_fonctions_nD\n  f_repere FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 0.8, 0.6, 0., -0.6, 0.8, 0.\n"
          "  fin_parametres_fonction_expression_litterale_\n",
          "repere_anisotropie_\n  E_ALL repere1 orthonorme_ par_fonction_nD_ fonction_nD_ f_repere\n")
LOG = "    type_de_deformation DEFORMATION_LOGARITHMIQUE\n"

# name, law block, motion of the edge x = 1[, (functions, element data)]
CAS = [
    ("cp_nu0", cp(ISOELAS_0), (0.3, 0.1)),
    ("dp_nu0", "  MAT LOI_DEFORMATIONS_PLANES\n" + ISOELAS_0 + "  fin_loi_deformation_plane\n", (0.3, 0.1)),
    ("cp_nu03", cp(ISOELAS_03), (0.3, 0.1)),
    ("isoelas2d_c", "  MAT ISOELAS2D_C\n      1000. 0.3\n", (0.3, 0.1)),
    ("cp_mooney", cp(MOONEY), (0.05, 0.02)),
    ("cp_maxwell3d", cp("    " + MAXWELL % ("MAXWELL3D", "MAXWELL3D")), (0.3, 0.1)),
    ("maxwell2d_c", "  MAT " + MAXWELL % ("MAXWELL2D_C", "MAXWELL2D_C"), (0.3, 0.1)),
    ("maxwell2d_c_mu_p", "  MAT " + MAXWELL.replace("mu= 1000.", "mu= 1000. mu_p= 500.") % ("MAXWELL2D_C", "MAXWELL2D_C"),
     (0.3, 0.1)),
    ("maxwell2d_c_log", "  MAT " + MAXWELL % ("MAXWELL2D_C", "MAXWELL2D_C") + LOG, (0.3, 0.1)),
    ("maxwell2d_d_log", "  MAT " + MAXWELL % ("MAXWELL2D_D", "MAXWELL2D_D") + LOG, (0.3, 0.1)),
    ("dp_maxwell3d_log", "  MAT LOI_DEFORMATIONS_PLANES\n    " + MAXWELL % ("MAXWELL3D", "MAXWELL3D")
     + "  fin_loi_deformation_plane\n" + LOG, (0.3, 0.1)),
    ("orthoela2d_c", ORTHO, (0.3, 0.1), REPERE),
    ("orthoela2d_c_log", ORTHO + LOG, (0.3, 0.1), REPERE),
    # a mixture and a sum of the two laws above: the same state, their thickness the mean of their
    # laws' ratios (the variation of LOI_CONTRAINTES_PLANES's, ISOELAS2D_C's slope)
    ("melange_cp_2d_c", "  MAT LOI_DES_MELANGES_EN_SIGMA\n    grandeur_proportion= def_equivalente type_melange= 1"
     " valeur_aux_noeuds= 0 avec_fonction_proportion_\n    fonction_prop= COURBEPOLYNOMIALE\n"
     "    debut_coef= 0.25 fin_coef\n" + cp("    ISOELAS\n      1000. 0.3\n").replace("  MAT ", "  ")
     + "    ISOELAS2D_C\n      1000. 0.3\n    fin_liste_lois_elementaires\n", (0.3, 0.1)),
    ("somme_cp_2d_c", "  MAT LOI_ADDITIVE_EN_SIGMA\n" + cp("    ISOELAS\n      400. 0.3\n").replace("  MAT ", "  ")
     + "    ISOELAS2D_C\n      600. 0.3\n    fin_liste_lois_elementaires\n", (0.3, 0.1)),
    # LOI_CONTRAINTES_PLANES under the logarithmic measure, at 10 % and 30 % in one step,
    # against the 2D twins under the same measure
    ("cp_nu0_log", cp(ISOELAS_0) + LOG, (0.3, 0.1)),
    ("dp_nu0_log", "  MAT LOI_DEFORMATIONS_PLANES\n" + ISOELAS_0 + "  fin_loi_deformation_plane\n" + LOG, (0.3, 0.1)),
    ("cp_nu03_log_10", cp(ISOELAS_03) + LOG, (0.1, 0.03)),
    ("isoelas2d_c_log_10", "  MAT ISOELAS2D_C\n      1000. 0.3\n" + LOG, (0.1, 0.03)),
    ("cp_nu03_log", cp(ISOELAS_03) + LOG, (0.3, 0.1)),
    ("isoelas2d_c_log", "  MAT ISOELAS2D_C\n      1000. 0.3\n" + LOG, (0.3, 0.1)),
    ("cp_maxwell3d_log_10", cp("    " + MAXWELL % ("MAXWELL3D", "MAXWELL3D")) + LOG, (0.1, 0.03)),
    ("maxwell2d_c_log_10", "  MAT " + MAXWELL % ("MAXWELL2D_C", "MAXWELL2D_C") + LOG, (0.1, 0.03)),
    ("cp_maxwell3d_log", cp("    " + MAXWELL % ("MAXWELL3D", "MAXWELL3D")) + LOG, (0.3, 0.1)),
]


def ecrit(rep, racine, loi, mouvement, repere=("", "")):
    maillage = kv.kor_lis(rep, racine, "PLAQUE", COORDS, ELEMENTS, "QUADRANGLE LINEAIRE", REFS) + repere[0]
    texte = kv.commande(
        maillage, ("  E_ALL MAT\n", loi), "  E_ALL 1.\nepaisseurs\n  E_ALL 0.1\n" + repere[1], "",
        "  N_G UX UY\n  N_D 'UX= %r' 'UY= %r'\n  N_TOUS UZ\n" % mouvement,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 25\n  PRECISION 1.e-12\n  SAUVEGARDE 0\n",
        apres_controle="para_syteme_lineaire\n  TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\n  TYPE_RESOLUTION GAUSS\n"
                       "  SYMETRIE_MATRICE 0\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def noeuds(chemin):
    """{node: coordinates at t+dt} of a .ddl listing."""
    with open(chemin) as f:
        texte = f.read()
    return {int(m.group(1)): [float(v) for v in m.group(2).split()]
            for m in re.finditer(r"Numero  : \[ (\d+) \].*?Coord a t\+dt:\s*([^,]*),", texte, re.S)}


def reactions(chemin):
    """{node: force} of the last forces block of a .reac."""
    with open(chemin) as f:
        bloc = f.read().split("# --- les")[-1]
    return {int(m.group(1)): [float(v) for v in m.group(2).split()]
            for m in re.finditer(r"^(\d+)\s+(\S+\s+\S+\s+\S+)\s*$", bloc, re.M)}


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    positions, iterations, forces = {}, {}, {}
    for nom, loi, mouvement, *repere in CAS:
        rep = kv.dossier("membrane_tangente")
        ecrit(rep, nom, loi, mouvement, *repere)
        code, sortie = kv.lance(exe, rep, nom)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        ech.verifie(kv.increments(sortie) == [1], "%s: increments %s" % (nom, kv.increments(sortie)))
        r = [float(v) for v in re.findall(r"Norme Residu/Reaction --> (\S+)", sortie)]
        print("%-12s %d iterations: %s" % (nom, len(r), " ".join("%.3g" % v for v in r)))
        ech.verifie(0 < len(r) <= MAXI_ITERATIONS, "%s: %d iterations au lieu d'au plus %d" % (nom, len(r), MAXI_ITERATIONS))
        iterations[nom] = len(r)
        for a, b in zip(r, r[1:]):
            if a < 0.05 and b > 1e-12:
                ech.verifie(b <= 10. * a * a, "%s: convergence non quadratique, %.3g apres %.3g" % (nom, b, a))
        positions[nom] = noeuds(os.path.join(rep, nom + ".ddl"))
        forces[nom] = reactions(os.path.join(rep, nom + ".reac"))
    # with nu = 0 plane stress and plane strain are the same problem, solved in as many iterations
    for cp0, dp0 in (("cp_nu0", "dp_nu0"), ("cp_nu0_log", "dp_nu0_log")):
        ech.verifie(iterations.get(cp0) == iterations.get(dp0),
                    "nu = 0: %s iterations en contraintes planes (%s), %s en deformations planes"
                    % (iterations.get(cp0), cp0, iterations.get(dp0)))
        a, b = positions.get(cp0, {}), positions.get(dp0, {})
        if ech.verifie(len(a) == 6 and a.keys() == b.keys(), "noeuds lus: %s, %s" % (sorted(a), sorted(b))):
            ecart = max(abs(x - y) for n in a for x, y in zip(a[n], b[n]))
            ech.verifie(ecart <= 1e-12, "nu = 0: contraintes et deformations planes (%s) different de %.3g" % (cp0, ecart))
            print("nu = 0, ecart des positions %s / %s: %.3g" % (cp0, dp0, ecart))
    for autre in ("isoelas2d_c", "melange_cp_2d_c", "somme_cp_2d_c"):
        a, b = forces.get(autre, {}), forces.get("cp_nu03", {})
        if ech.verifie(len(a) == 6 and a.keys() == b.keys(), "reactions lues: %s, %s" % (sorted(a), sorted(b))):
            grand = max(abs(x) for n in b for x in b[n])
            ecart = max(abs(x - y) for n in a for x, y in zip(a[n], b[n])) / grand
            print("nu = 0.3, ecart des reactions %s / CP: %.3g du plus grand %.6g" % (autre, ecart, grand))
            ech.verifie(grand > 1. and ecart <= 1e-9, "nu = 0.3: reactions de %s a %.3g de celles de "
                        "LOI_CONTRAINTES_PLANES" % (autre, ecart))
    # the wrapper over the 3D law and its 2D twin: the same plane-stress state at every point
    for cp3d, loi2d in (("cp_nu03", "isoelas2d_c"), ("cp_maxwell3d", "maxwell2d_c"),
                        ("cp_nu03_log_10", "isoelas2d_c_log_10"), ("cp_nu03_log", "isoelas2d_c_log"),
                        ("cp_maxwell3d_log_10", "maxwell2d_c_log_10"), ("cp_maxwell3d_log", "maxwell2d_c_log")):
        a, b = forces.get(cp3d, {}), forces.get(loi2d, {})
        if ech.verifie(len(a) == 6 and a.keys() == b.keys(), "reactions lues: %s, %s" % (sorted(a), sorted(b))):
            grand = max(abs(x) for n in b for x in b[n])
            ecart = max(abs(x - y) for n in a for x, y in zip(a[n], b[n])) / grand
            print("ecart des reactions %s / %s: %.3g du plus grand %.6g" % (cp3d, loi2d, ecart, grand))
            ech.verifie(grand > 1. and ecart <= 1e-9, "reactions de %s a %.3g de celles de %s" % (cp3d, ecart, loi2d))
    ech.fin()


if __name__ == "__main__":
    main()
