"""The laws inside the wrappers and the 2D laws against the 3D law on a block, as one table.

Every row takes a law along a path of strain along x: loading to e, unloading and reverse
loading to -e, loading again to e/2 (t = 0, 1, 2, 3), in twelve increments, the other
directions free of stress (or held). The reference is a hexahedron of the 3D law under the
same kinematics:
- uniaxial stress (y and z free): for LOI_CONTRAINTES_PLANES (a membrane, y free, sigma33
  solved to zero at the point), LOI_CONTRAINTES_PLANES_DOUBLE (a bar, sigma22 = sigma33 = 0
  solved at the point) and the plane-stress laws (_C) on a membrane and on a plane element;
- plane strain (y free, z held on both faces): for LOI_DEFORMATIONS_PLANES (a membrane) and
  the plane-strain laws (_D) on a plane element.
The anisotropic laws take their frame from the element data, a frame aligned with no axis;
their rows hold the shear strains at zero on the element and on the block alike, by linear
conditions on the faces, since the orthotropy couples them to the normal strains there.
Some rows take the logarithmic measure at 20 %, in one step per leg of the path too, and some
turn the element and the block a quarter turn about z while every node is moved in its plane.
Each one is a homogeneous state, so that the element's stresses are the block's at every
increment. They are compared at every increment with the block's, to 1e-8 of the largest
stress component of the block's path; so are the strains across the load (EPS22, and EPS33 of
the membranes, in the law's measure) to 1e-8 of the row's amplitude e, and the membrane's
thickness EPAISSEUR_FINALE with the block's h/h0: the wrappers solve their free stresses to
1e-9 of the row's stress scale S (E e, or the law's own; a strain to 1e-9 e then), the global
equilibrium is solved to 1e-10, and the
law's steps are the same; what the checks would see beyond that is a wrong 3D picture of the
point (the volume at t, the working quantities of the inner law, the thickness rate of a 2D
law...). Each wrapper row is run a second time with its tolerance 100 times tighter, which
must come as close (a tighter tolerance never moves away from the block).
"""
import concurrent.futures
import math
import os
import re

import kvcases as kv

COTE = 10.
PAS, FIN = 0.25, 3.
TOL_CHEMIN = 1e-8
FRACTION_TOL_ENVELOPPE = 1e-9  # of the row's stress scale S
SERRAGE = 100.

CP = "LOI_CONTRAINTES_PLANES"
CP2 = "LOI_CONTRAINTES_PLANES_DOUBLE"
DP = "LOI_DEFORMATIONS_PLANES"

CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
  visualisation_references_sur_les_maillages_ 0
 fin_maillage_initial
 debut_isovaleur_Gmsh
  actif 1
  1
  debut_tableau_ddl_aux_elements SIG11 SIG22 SIG12 EPS22 EPS33 fin_tableau_ddl_aux_elements
%s fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""

COURBES = """  f_un COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 1.
      Coordonnee dim= 2 1. 1.
    Fin_des_coordonnees_des_points
  ecr COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 150.
      Coordonnee dim= 2 1. 2250.
    Fin_des_coordonnees_des_points
  OMEGA COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D
    f(x)= 80000*(x-1)^2
    f'(x)= 160000*(x-1)
    f"(x)= 160000
    fin_parametres_courbe_expression_litterale_
"""

ELA = "  ELA ISOELAS\n    210000. 0.3\n"

# (row, the 3D law's entry, strain amplitude e, stress scale S)
LOIS_3D = [
    ("ISOELAS", "ISOELAS\n  210000. 0.3\n", 1e-3, 210.),
    ("HYPO_ELAS3D", "HYPO_ELAS3D\n  Kc= 525000. mu= 161538.46\n  fin_loi_HYPO_ELAS3D\n", 1e-3, 210.),
    ("ISO_ELAS_ESPO3D", "ISO_ELAS_ESPO3D\n  E= 210000. nu= 0.3\n  f_coefficient f_un\n", 1e-3, 210.),
    ("MAXWELL3D", "MAXWELL3D\n  E= 210000. nu= 0.3 mu= 100000.\n  fin_coeff_MAXWELL3D\n", 1e-3, 210.),
    ("MAXWELL3D mu_p", "MAXWELL3D\n  E= 210000. nu= 0.3 mu= 100000. mu_p= 50000.\n  fin_coeff_MAXWELL3D\n",
     1e-3, 210.),
    ("TRELOAR", "TRELOAR\n  160000. 150.\n", 2e-2, 9.),
    ("MOONEY_RIVLIN_3D", "MOONEY_RIVLIN_3D\n  C01= 0.0167  C10= 0.145  K= 100\n", 5e-2, 0.1),
    ("HART_SMITH3D", "HART_SMITH3D\n  C1= 1.    C2= 0.145  C3= 1.e-4  K= 100\n", 2e-2, 0.1),
    ("POLY_HYPER3D", "POLY_HYPER3D\n  degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167"
     "  K= 100\n", 5e-2, 0.1),
    ("ISOHYPER3DORGEAS1", "ISOHYPER3DORGEAS1\n  160000 150 17000 220 17000 0.002 0.004 0.01\n", 1e-3, 150.),
    ("ISOHYPER3DORGEAS2", "ISOHYPER3DORGEAS2\n  160000 150 17000 220 17000 0.002 0.004 0.01\n", 1e-3, 150.),
    ("ISOHYPER3DFAVIER3", "ISOHYPER3DFAVIER3\n  160000 150 17000 220\n", 1e-3, 150.),
    ("ISOHYPERBULK3 + ISOELAS deviatorique", "LOI_ADDITIVE_EN_SIGMA\nISOHYPERBULK3\n  160000\n"
     "ISOELAS\n  210000. 0.3 seule_deviatorique\nfin_liste_lois_elementaires\n", 1e-3, 210.),
    ("HYSTERESIS_3D + ISOELAS spherique", "LOI_ADDITIVE_EN_SIGMA\nHYSTERESIS_3D\n"
     "  np= 1. mu= 100000. Qzero= 20.\n"
     "ISOELAS\n  260000. 0.3 seule_spherique\nfin_liste_lois_elementaires\n", 1e-3, 20.),
    ("HYSTERESIS_3D + ISOELAS spherique, tolerance_residu_ 1.e-3", "LOI_ADDITIVE_EN_SIGMA\nHYSTERESIS_3D\n"
     "  np= 1. mu= 100000. Qzero= 20. avec_parametres_de_reglage_\n  tolerance_residu_ 1.e-3\n"
     "  fin_parametres_reglage_Hysteresis_\n"
     "ISOELAS\n  260000. 0.3 seule_spherique\nfin_liste_lois_elementaires\n", 1e-3, 20.),
    ("HYSTERESIS_BULK + ISOELAS deviatorique", "LOI_ADDITIVE_EN_SIGMA\nHYSTERESIS_BULK\n"
     "  np= 1. mu= 50000. Qzero= 300.\nISOELAS\n  210000. 0.3 seule_deviatorique\nfin_liste_lois_elementaires\n",
     1e-3, 210.),
    ("LOI_DES_MELANGES_EN_SIGMA par def_equivalente", "LOI_DES_MELANGES_EN_SIGMA\n"
     "  grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0 avec_fonction_proportion_\n"
     "  fonction_prop= COURBEPOLYNOMIALE\n  debut_coef= 0.25 100. fin_coef\n"
     "ISOELAS\n  210000. 0.3\nISOELAS\n  70000. 0.3\nfin_liste_lois_elementaires\n", 1e-3, 210.),
    ("LOI_ADDITIVE_EN_SIGMA", "LOI_ADDITIVE_EN_SIGMA\nISOELAS\n  140000. 0.3\nISOELAS\n  70000. 0.25\n"
     "fin_liste_lois_elementaires\n", 1e-3, 210.),
    ("LOI_VIA_UMAT interne", "LOI_VIA_UMAT\n  nom_de_la_loi= ELA  categorie= CAT_MECANIQUE  dim_loi= 3\n"
     "  utilisation_umat_interne\n  fin_loi_Umat\n", 1e-3, 210.),
]

ORTHO = "E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000"
ORTHO_3D = ORTHO + " G13= 10000 G23= 2000\n  nom_repere_associe_ repere1\n"
# The frames of the anisotropic laws, O_1 then O_2, neither aligned with the axes: a general
# one, O_1 = (2, 1, 2)/3, O_2 = (-1, 2, 0)/sqrt(5), and one turned about z, O_1 = (0.8, 0.6, 0),
# O_2 = (-0.6, 0.8, 0), whose O_3 is the membranes' normal (that of the plane-stress law, whose
# frame lies in the surface). Along x the orthotropy then couples the shears, which the rows
# hold at zero (see maillage) so that the element and the block stay homogeneous under the
# same kinematics.


def fonction_repere(o1, o2):
    return ("  f_repere FONCTION_EXPRESSION_LITTERALE_nD\n    fct= %s\n"
            "  fin_parametres_fonction_expression_litterale_\n" % ", ".join(repr(x) for x in o1 + o2))


REPERE = {"fonctions": fonction_repere((2. / 3., 1. / 3., 2. / 3.), (-1. / 5. ** 0.5, 2. / 5. ** 0.5, 0.)),
          "repere": True}
REPERE_PLAN = {"fonctions": fonction_repere((0.8, 0.6, 0.), (-0.6, 0.8, 0.)), "repere": True}

# Mooney-Rivlin (C10 0.145, C01 0.0167) with the volume term K (1 - (1 + ln V)/V), K 100, V = sqrt(J3)
FONCTION_MR = ("  f_MR FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= J1 un_argument= J2 un_argument= J3\n"
               "    fct= 0.145*(J1-3)+0.0167*(J2-3), 100*(1-(1+ln(sqrt(J3)))/sqrt(J3)), 0.145, 0.0167, 0, 0, 0,"
               " 100*ln(sqrt(J3))/(2*J3*sqrt(J3)), 100*(1-3*ln(sqrt(J3)))/(4*J3*J3*sqrt(J3))\n"
               "  fin_parametres_fonction_expression_litterale_\n")

# the rows of laws that need more than their entry, whose last item gives options: "fonctions"
# (the functions nD it names), "repere" (the frame of the anisotropic laws, the shear held),
# "enveloppes" (the wrappers it goes in, by default all of them)
LOIS_3D += [
    ("ORTHOELA3D", "ORTHOELA3D\n  " + ORTHO_3D, 1e-3, 50., REPERE),
    ("ORTHOELA3D repere plan", "ORTHOELA3D\n  " + ORTHO_3D, 1e-3, 50., REPERE_PLAN),
    # at a large strain the frame the deformation carries turns away from its initial place
    ("ORTHOELA3D a 5 %", "ORTHOELA3D\n  " + ORTHO_3D, 5e-2, 2500., REPERE),
    ("ORTHOELA3D repere plan a 5 %", "ORTHOELA3D\n  " + ORTHO_3D, 5e-2, 2500., REPERE_PLAN),
    ("HYPO_ORTHO3D", "HYPO_ORTHO3D\n  " + ORTHO_3D, 1e-3, 50., REPERE),
    ("PROJECTION_ANISOTROPE_3D", "PROJECTION_ANISOTROPE_3D\n  TYPE_PROJ_ANISO_ PROJ_ORTHO\n"
     "  A1= 1 A2= 2 A3= 1.5 B12= 0.8 B13= 1 B23= 1.2\n  nom_repere_associe_ repere1\n"
     "  ISOELAS\n    210000. 0.3\n  fin_loi_interne\nfin_loi_projection_anisotrope\n", 1e-3, 210., REPERE),
    ("PROJECTION_ANISOTROPE_3D sur MAXWELL3D", "PROJECTION_ANISOTROPE_3D\n  TYPE_PROJ_ANISO_ PROJ_ORTHO\n"
     "  A1= 1 A2= 2 A3= 1.5 B12= 0.8 B13= 1 B23= 1.2\n  nom_repere_associe_ repere1\n"
     "  MAXWELL3D\n    E= 210000. nu= 0.3 mu= 100000. mu_p= 50000.\n    fin_coeff_MAXWELL3D\n"
     "  fin_loi_interne\nfin_loi_projection_anisotrope\n", 1e-3, 210., REPERE),
    ("HYPER_EXTERNE_W", "HYPER_EXTERNE_W\n  W_potentiel_fonction_nD: f_MR\n", 5e-2, 0.1,
     {"fonctions": FONCTION_MR}),
    ("ISOHYPERBULK_GENE + ISOELAS deviatorique", "LOI_ADDITIVE_EN_SIGMA\nISOHYPERBULK_GENE\n  omega_V= OMEGA\n"
     "ISOELAS\n  210000. 0.3 seule_deviatorique\nfin_liste_lois_elementaires\n", 1e-3, 210., {}),
    ("NEWTON3D + ISOELAS spherique", "LOI_ADDITIVE_EN_SIGMA\nNEWTON3D\n  mu= 100000.\n  fin_coeff_NEWTON3D\n"
     "ISOELAS\n  210000. 0.3 seule_spherique\nfin_liste_lois_elementaires\n", 1e-3, 100., {}),
    ("NEWTON3D puissance + ISOELAS spherique", "LOI_ADDITIVE_EN_SIGMA\nNEWTON3D\n"
     "  mu= 100000. xn= 0.5 Deps0= 1.e-6\n  fin_coeff_NEWTON3D\n"
     "ISOELAS\n  210000. 0.3 seule_spherique\nfin_liste_lois_elementaires\n", 1e-3, 100., {}),
    ("MAHEO_HYPER + ISOHYPERBULK3", "LOI_ADDITIVE_EN_SIGMA\nMAHEO_HYPER\n"
     "  Qsig_rev= 0.2 mu1_rev= 0.5 mu2_rev= 0.1\nISOHYPERBULK3\n  100\nfin_liste_lois_elementaires\n",
     5e-2, 0.1, {}),
    ("LOI_RIEN3D + ISOELAS", "LOI_ADDITIVE_EN_SIGMA\nLOI_RIEN3D\nISOELAS\n  210000. 0.3\n"
     "fin_liste_lois_elementaires\n", 1e-3, 210., {}),
    # the twins of the plane-strain laws that the plane-stress wrappers refuse, or that have no
    # stiffness of their own in uniaxial stress
    ("NEWTON3D", "NEWTON3D\n  mu= 100000.\n  fin_coeff_NEWTON3D\n", 1e-3, 100., {"enveloppes": (DP,)}),
    ("PRANDTL_REUSS", "PRANDTL_REUSS\n  E= 210000. nu= 0.3\n  loi_ecrouissage ecr\n", 1e-3, 210.,
     {"enveloppes": (DP,)}),
]

# The logarithmic measure at a large strain (20 %), for the wrapper, the 2D law and the block
# alike: the strain across the plane, its increment and its rate are those of the measure
# (ln(h/h0), 1/2 (g33(t+dt) - g33(t)) and that over dt), and the rate-dependent laws read
# the rate of the increment. The viscosities give a relaxation time of the order of the step.
LOG = {"log": True}
LOIS_3D += [
    ("ISOELAS log a 20 %", "ISOELAS\n  1000. 0.3\n", 0.2, 200., LOG),
    ("MAXWELL3D log a 20 %", "MAXWELL3D\n  E= 1000. nu= 0.3 mu= 500.\n  fin_coeff_MAXWELL3D\n", 0.2, 200., LOG),
    ("MAXWELL3D mu_p log a 20 %", "MAXWELL3D\n  E= 1000. nu= 0.3 mu= 500. mu_p= 250.\n  fin_coeff_MAXWELL3D\n",
     0.2, 200., LOG),
    ("NEWTON3D + ISOELAS spherique log a 20 %", "LOI_ADDITIVE_EN_SIGMA\nNEWTON3D\n  mu= 500.\n"
     "  fin_coeff_NEWTON3D\nISOELAS\n  1000. 0.3 seule_spherique\nfin_liste_lois_elementaires\n", 0.2, 200., LOG),
    ("NEWTON3D puissance + ISOELAS spherique log a 20 %", "LOI_ADDITIVE_EN_SIGMA\nNEWTON3D\n"
     "  mu= 500. xn= 0.5 Deps0= 1.e-3\n  fin_coeff_NEWTON3D\n"
     "ISOELAS\n  1000. 0.3 seule_spherique\nfin_liste_lois_elementaires\n", 0.2, 20., LOG),
    ("HYSTERESIS_3D + ISOELAS spherique log a 20 %", "LOI_ADDITIVE_EN_SIGMA\nHYSTERESIS_3D\n"
     "  np= 1. mu= 1000. Qzero= 20.\n"
     "ISOELAS\n  2600. 0.3 seule_spherique\nfin_liste_lois_elementaires\n", 0.2, 20., LOG),
]
# Mixtures under the logarithmic measure: their laws receive the mixture's (a plane-stress law
# held gives its thickness ratio in that measure). Two laws of one Poisson's ratio, and of one
# relaxation time for MAXWELL3D, have the thickness of the block, and their 2D twins' mixture is a row.
MELANGE = ("LOI_DES_MELANGES_EN_SIGMA\n  grandeur_proportion= def_equivalente valeur_aux_noeuds= 0"
           " avec_fonction_proportion_\n  fonction_prop= COURBEPOLYNOMIALE\n  debut_coef= 0.3 fin_coef\n"
           "%s%sfin_liste_lois_elementaires\n")
MAXWELL_LOG = "MAXWELL%s\n  E= %s nu= 0.3 mu= %s\n  fin_coeff_MAXWELL%s\n"
LOIS_3D += [
    ("LOI_DES_MELANGES_EN_SIGMA ISOELAS log a 20 %", MELANGE % ("ISOELAS\n  1000. 0.3\n", "ISOELAS\n  400. 0.3\n"),
     0.2, 200., LOG),
    ("LOI_DES_MELANGES_EN_SIGMA MAXWELL3D log a 20 %",
     MELANGE % (MAXWELL_LOG % ("3D", "1000.", "500.", "3D"), MAXWELL_LOG % ("3D", "400.", "200.", "3D")), 0.2, 200., LOG),
    # the phase of the logarithmic strain's deviator (at 20 % the membrane's lateral strains
    # part from each other in the reverse loading, a state of sigma22 = sigma33 = 0 other than the block's)
    ("ISOHYPER3DFAVIER3 avec_phase log a 10 %", "ISOHYPER3DFAVIER3\n  3000. 100. 1000. 200. avec_phase\n"
     "  0.25 0.4 0.25 0.4\n", 0.1, 100., LOG),
    ("ISOHYPER3DORGEAS1 avec_phase log a 5 %", "ISOHYPER3DORGEAS1\n  160000 150 17000 220 17000 0.002 0.004 0.01"
     " avec_phase\n  nQs= 0.25 gammaQs= 0.4 nMu1= 0.25 gammaMu1= 0.4\n", 0.05, 150., LOG),
    ("LOI_DES_MELANGES_EN_SIGMA ISOELAS TRELOAR log a 20 %", MELANGE % ("ISOELAS\n  1000. 0.3\n",
                                                                          "TRELOAR\n  2000. 500.\n"), 0.2, 200., LOG),
]
# (The first HYSTERESIS_3D row takes the Newton's default tolerance, 1e-4 at Q0 = 20, its twin
# 1e-3 MPa: the steps to t = 1.25 and 2.25 turn back, and the large one in plane strain, solved on
# the old branch, would run back through the old reversal point, where the local residual jumps.)
# HYSTERESIS_3D with its coincidence tolerance given at 0.01 (its default at Q0 = 20): the path
# meets the first loading again at the end of the step to t = 2, within the tolerance or just
# beyond it, and the step's tangent then follows the coincidence.
LOIS_3D += [(nom + ", tolerance_coincidence_ 0.01", loi.replace(
    "Qzero= 20.\n", "Qzero= 20. avec_parametres_de_reglage_\n  fin_parametres_reglage_Hysteresis_\n").replace(
    "avec_parametres_de_reglage_\n", "avec_parametres_de_reglage_\n  tolerance_coincidence_ 0.01\n"),
    e, S, dict(opt[0] if opt else {}, enveloppes=(CP,)))
    for nom, loi, e, S, *opt in LOIS_3D
    if nom in ("HYSTERESIS_3D + ISOELAS spherique", "HYSTERESIS_3D + ISOELAS spherique log a 20 %")]
# The same turned: every node moved in its plane, stretched along x by the path and across it by
# minus half of it, and turned a quarter turn about z over the path (the bars take no such motion).
TOURNE = {"log": True, "rotation": True, "enveloppes": (CP, DP)}
# The same in one step per leg of the path (the rates of the steps that reverse it are their own).
LOIS_3D += [(nom + " en grands pas", loi, e, S, dict(opt[0], pas=1.)) for nom, loi, e, S, *opt in LOIS_3D
            if nom in ("MAXWELL3D log a 20 %", "MAXWELL3D mu_p log a 20 %", "NEWTON3D + ISOELAS spherique log a 20 %")]
# the hypoelastic law integrates the rate across the plane: its thickness at 20 %, small and large steps
LOIS_3D += [("HYPO_ELAS3D a 20 %" + suffixe, "HYPO_ELAS3D\n  Kc= 2500. mu= 769.23077\n  fin_loi_HYPO_ELAS3D\n", 0.2, 200.,
             opt) for suffixe, opt in (("", {}), (" en grands pas", {"pas": 1.}))]
LOIS_3D += [(nom + " tourne", loi, e, S, TOURNE) for nom, loi, e, S, *_ in LOIS_3D
            if nom in ("ISOELAS log a 20 %", "MAXWELL3D log a 20 %", "MAXWELL3D mu_p log a 20 %",
                       "NEWTON3D + ISOELAS spherique log a 20 %", "HYSTERESIS_3D + ISOELAS spherique log a 20 %")]

# (row, the 2D law's entry, its 3D twin (a row of LOIS_3D), the kinematics, the elements)
LOIS_2D = [
    ("ISOELAS2D_C", "ISOELAS2D_C\n  210000. 0.3\n", "ISOELAS", "cp", ("membrane", "plan")),
    ("ISOELAS2D_D", "ISOELAS2D_D\n  210000. 0.3\n", "ISOELAS", "dp", ("plan",)),
    ("HYPO_ELAS2D_C", "HYPO_ELAS2D_C\n  Kc= 525000. mu= 161538.46\n  fin_loi_HYPO_ELAS2D_C\n", "HYPO_ELAS3D", "cp",
     ("membrane", "plan")),
    ("MAXWELL2D_C", "MAXWELL2D_C\n  E= 210000. nu= 0.3 mu= 100000.\n  fin_coeff_MAXWELL2D_C\n", "MAXWELL3D", "cp",
     ("membrane", "plan")),
    ("MAXWELL2D_C mu_p", "MAXWELL2D_C\n  E= 210000. nu= 0.3 mu= 100000. mu_p= 50000.\n  fin_coeff_MAXWELL2D_C\n",
     "MAXWELL3D mu_p", "cp", ("membrane", "plan")),
    ("MAXWELL2D_D", "MAXWELL2D_D\n  E= 210000. nu= 0.3 mu= 100000. mu_p= 50000.\n  fin_coeff_MAXWELL2D_D\n",
     "MAXWELL3D mu_p", "dp", ("plan",)),
    ("PRANDTL_REUSS2D_D", "PRANDTL_REUSS2D_D\n  E= 210000. nu= 0.3\n  loi_ecrouissage ecr\n", "PRANDTL_REUSS",
     "dp", ("plan",)),
    ("NEWTON2D_D", "NEWTON2D_D\n  mu= 100000.\n  fin_coeff_NEWTON2D_D\n", "NEWTON3D", "dp", ("plan",)),
    ("ORTHOELA2D_C", "ORTHOELA2D_C\n  " + ORTHO + "\n  nom_repere_associe_ repere1\n", "ORTHOELA3D repere plan",
     "cp", ("membrane",)),
    ("ORTHOELA2D_C a 5 %", "ORTHOELA2D_C\n  " + ORTHO + "\n  nom_repere_associe_ repere1\n",
     "ORTHOELA3D repere plan a 5 %", "cp", ("membrane",)),
    ("ISOELAS2D_C log a 20 %", "ISOELAS2D_C\n  1000. 0.3\n", "ISOELAS log a 20 %", "cp", ("membrane", "plan")),
    ("MAXWELL2D_C log a 20 %", "MAXWELL2D_C\n  E= 1000. nu= 0.3 mu= 500.\n  fin_coeff_MAXWELL2D_C\n",
     "MAXWELL3D log a 20 %", "cp", ("membrane", "plan")),
    ("MAXWELL2D_C mu_p log a 20 %", "MAXWELL2D_C\n  E= 1000. nu= 0.3 mu= 500. mu_p= 250.\n"
     "  fin_coeff_MAXWELL2D_C\n", "MAXWELL3D mu_p log a 20 %", "cp", ("membrane", "plan")),
]
LOIS_2D += [(nom + " tourne", loi, jumelle + " tourne", c, genres) for nom, loi, jumelle, c, genres in LOIS_2D
            if nom.endswith("log a 20 %")]
LOIS_2D += [(nom + " en grands pas", loi, jumelle + " en grands pas", c, genres)
            for nom, loi, jumelle, c, genres in LOIS_2D if nom in ("MAXWELL2D_C log a 20 %", "MAXWELL2D_C mu_p log a 20 %")]
LOIS_2D += [("HYPO_ELAS2D_C a 20 %" + suffixe, "HYPO_ELAS2D_C\n  Kc= 2500. mu= 769.23077\n  fin_loi_HYPO_ELAS2D_C\n",
             "HYPO_ELAS3D a 20 %" + suffixe, "cp", ("membrane", "plan")) for suffixe in ("", " en grands pas")]
LOIS_2D += [
    ("LOI_DES_MELANGES_EN_SIGMA ISOELAS2D_C log a 20 %", MELANGE % ("ISOELAS2D_C\n  1000. 0.3\n",
                                                                     "ISOELAS2D_C\n  400. 0.3\n"),
     "LOI_DES_MELANGES_EN_SIGMA ISOELAS log a 20 %", "cp", ("membrane", "plan")),
    ("LOI_DES_MELANGES_EN_SIGMA MAXWELL2D_C log a 20 %",
     MELANGE % (MAXWELL_LOG % ("2D_C", "1000.", "500.", "2D_C"), MAXWELL_LOG % ("2D_C", "400.", "200.", "2D_C")),
     "LOI_DES_MELANGES_EN_SIGMA MAXWELL3D log a 20 %", "cp", ("membrane", "plan")),
]

# the wrappers, the kinematics of their reference, their elements
ENVELOPPES = [(CP, "cp", "membrane"), (CP2, "cp", "barre"), (DP, "dp", "membrane")]


def indente(texte, n):
    return "".join(" " * n + l + "\n" for l in texte.splitlines())


def entree_enveloppe(enveloppe, loi, tolerance):
    """The material MAT: the wrapper over the law's entry."""
    if enveloppe == DP:
        return "  MAT %s\n" % DP + indente(loi, 4) + "    fin_loi_deformation_plane\n"
    fin = "fin_loi_contrainte_plane" if enveloppe == CP else "fin_loi_contrainte_plane_double"
    return ("  MAT %s\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
            "      nb_iteration_maxi_ 40  nb_dichotomie_maxi_ 8\n"
            "      tolerance_residu_ %r  tolerance_residu_rel_ 0.\n"
            "    fin_parametres_reglage_Algo_Newton_\n" % (enveloppe, tolerance)
            + indente(loi, 4) + "  %s\n" % fin)


def mesure(options):
    """The common tail of the row's strain measure, after the law's (or the wrapper's) last record."""
    return "    type_de_deformation DEFORMATION_LOGARITHMIQUE\n" if options.get("log") else ""


def egalites(paires, composante, nb_composantes):
    """The linear conditions: for each (a, b) of paires, the component of node a equals node b's."""
    c = ["0"] * (2 * nb_composantes)
    c[composante], c[nb_composantes + composante] = "1", "-1"
    return "".join("  N_%d enu= UX\n    refs_associe= N_%d fin_list_refs_associe_\n"
                   "    val_condi_lineaire= 0. coefficients= %s fin_list_coefficients_\n" % (a, b, " ".join(c))
                   for a, b in paires)


def maillage(genre, cisaillement_tenu=False):
    """(mesh text, element data, supports, linear conditions) of one element of side COTE; x = COTE
    driven. With cisaillement_tenu, the faces y = COTE (and z = COTE when free) move as a whole,
    which holds the shear strains at zero: the state stays homogeneous when the law couples
    them to the normal ones."""
    if genre in ("bloc_cp", "bloc_dp"):
        texte = kv.BLOC_HEXAEDRE + " N_ZL 5 6 7 8\n E_B 1\n"
        blocages = "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n" + ("  N_ZL UZ\n" if genre == "bloc_dp" else "")
        conditions = ""
        if cisaillement_tenu:
            texte += "".join(" N_%d %d\n" % (n, n) for n in range(3, 9))
            # a chain: each condition takes its first node's component
            conditions = egalites([(4, 3), (7, 4), (8, 7)], 1, 3)
            if genre == "bloc_cp":
                conditions += egalites([(6, 5), (7, 6), (8, 7)], 2, 3)
        return texte, "", blocages, conditions
    if genre == "barre":
        texte = ("nom_maillage B\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 %r 0. 0.\nelements\n  1 ELEMENTS\n"
                 "  1 POUT BIE1 1 2\n N_X0 1\n N_XL 2\n N_TOUS 1 2\n E_B 1\n" % COTE)
        return texte, "sections\n  E_B 1.\n", "  N_X0 UX\n  N_TOUS UY UZ\n", ""
    plan = genre == "plan"
    z = "" if plan else " 0."
    texte = ("nom_maillage P\nnoeuds\n  4 NOEUDS\n  1 0. 0.%s\n  2 %r 0.%s\n  3 %r %r%s\n  4 0. %r%s\n"
             "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n"
             " N_X0 1 4\n N_XL 2 3\n N_Y0 1 2\n N_TOUS 1 2 3 4\n E_B 1\n" % (z, COTE, z, COTE, COTE, z, COTE, z))
    conditions = ""
    if cisaillement_tenu:
        texte += " N_3 3\n N_4 4\n"
        conditions = egalites([(4, 3)], 1, 2 if plan else 3)
    return (texte, "epaisseurs\n  E_B 1.\n", "  N_X0 UX\n  N_Y0 UY\n" + ("" if plan else "  N_TOUS UZ\n"),
            conditions)


def chemin(t, e):
    """The stretch path along x: 0, e, -e, e/2 at t = 0, 1, 2, 3, linear between."""
    points = [(0., 0.), (1., e), (2., -e), (3., e / 2.)]
    for (t0, a0), (t1, a1) in zip(points, points[1:]):
        if t <= t1 + 1e-12:
            return a0 + (a1 - a0) * (t - t0) / (t1 - t0)
    return points[-1][1]


# the in-plane positions of the nodes 1 to 4 (those of the block's faces z = 0 and z = COTE)
XY = [(0., 0.), (COTE, 0.), (COTE, COTE), (0., COTE)]


def mouvement_tourne(genre, e, pas):
    """(curves, node references, supports) of a prescribed in-plane motion of every node:
    x = R(theta) (I + diag(a, b)) X, a the path along x, b = -a/2 across it, theta from 0 to
    a quarter turn over the path, as polylines through the step times (the same positions at
    every step for the element and the block); the rest of the supports as the kinematics."""
    courbes, refs, blocages = "", "", ""
    nb_pas = int(round(FIN / pas))
    temps = [i * pas for i in range(nb_pas + 1)]
    nb_noeuds = 8 if genre.startswith("bloc") else 4
    for n in range(1, nb_noeuds + 1):
        X, Y = XY[(n - 1) % 4]
        refs += " N_%d %d\n" % (n, n)
        if X == 0. and Y == 0.:
            blocages += "  N_%d UX UY\n" % n
            continue
        for c in (0, 1):
            nom = "C_%d_%s" % (n, "xy"[c])
            courbes += "  %s COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n" % nom
            for t in temps:
                a, th = chemin(t, e), 0.5 * math.pi * t / FIN
                b = -0.5 * a
                u = ((1. + a) * math.cos(th) * X - (1. + b) * math.sin(th) * Y - X if c == 0
                     else (1. + a) * math.sin(th) * X + (1. + b) * math.cos(th) * Y - Y)
                courbes += "      Coordonnee dim= 2 %r %r\n" % (t, u)
            courbes += "    Fin_des_coordonnees_des_points\n"
            blocages += "  N_%d 'U%s= COURBE_CHARGE: %s ECHELLE: 1.'\n" % (n, "XY"[c], nom)
    if genre.startswith("bloc"):
        blocages += "  N_Z0 UZ\n" + ("  N_ZL UZ\n" if genre == "bloc_dp" else "")
    elif genre == "membrane":
        blocages += "  N_TOUS UZ\n"
    return courbes, refs, blocages


def calcule(exe, nom, genre, materiau, e, options):
    """One run: (steps [(t, sigma11)], or None, and the failure's text)."""
    rep = kv.dossier("enveloppes_" + re.sub(r"\W+", "_", nom) + "_" + genre)
    texte_maillage, donnees, blocages, conditions = maillage(genre, options.get("repere", False))
    pas = options.get("pas", PAS)
    nb_pas = int(round(FIN / pas))
    fonctions = "les_fonctions_nD\n" + options["fonctions"] if "fonctions" in options else ""
    if options.get("repere"):
        donnees += "repere_anisotropie_\n  E_B repere1 orthonorme_ par_fonction_nD_ fonction_nD_ f_repere\n"
    if conditions:
        conditions = "condition_limite_lineaire_\n" + conditions
    courbe = ("les_courbes_1D\n  C_x COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. %r\n      Coordonnee dim= 2 2. %r\n"
              "      Coordonnee dim= 2 3. %r\n    Fin_des_coordonnees_des_points\n" % (e, -e, e / 2.) + COURBES)
    pilote = "  N_XL 'UX= COURBE_CHARGE: C_x ECHELLE: %r'\n" % COTE
    if options.get("rotation"):
        courbes_tournees, refs, blocages = mouvement_tourne(genre, e, pas)
        courbe += courbes_tournees
        texte_maillage += refs
        pilote = ""
    texte = ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n" % (2 if genre == "plan" else 3) + texte_maillage
             + courbe + fonctions + "choix_materiaux\n  E_B MAT\nmateriaux\n" + materiau
             + "masse_volumique\n  E_B 1.e-9\n" + donnees + "blocages\n" + blocages
             + pilote + conditions
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 40\n  PRECISION 1e-10\n"
               "  SAUVEGARDE 0\npara_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"
               "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
               "resultats\n  COPIE 0\n_fin_point_info_\n" % (pas, pas, FIN))
    kv.ecrit(os.path.join(rep, "m.info"), texte)
    membrane = genre in ("membrane", "plan")  # the plane elements are membranes of a 2D space
    kv.ecrit(os.path.join(rep, "m.CVisu"), CVISU % (
        "  deb_list_GrandParticuliere_element EPAISSEUR_FINALE fin_list_GrandParticuliere_element\n"
        if membrane else ""))
    code, sortie = kv.lance(exe, rep, "m")
    if kv.rapport_sanitizer(sortie):
        return None, "rapport du sanitizer\n" + sortie
    if code != 0:
        return None, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))
    if kv.increments(sortie) != list(range(1, nb_pas + 1)):
        return None, "increments %s au lieu de 1 a %d" % (kv.increments(sortie), nb_pas)
    vues = {}
    for nom_vue, fichier, echelle in (("SIG11", "SIG11_pti", 1.), ("SIG22", "SIG22_pti", 1.), ("SIG12", "SIG12_pti", 1.),
                                      ("EPS22", "EPS22_pti", e), ("EPS33", "EPS33_pti", e),
                                      ("EPAISSEUR_FINALE", "EPAISSEUR_FINALE_particulier_pti", 1.)):
        # the plane elements' tensors are 2 x 2, the bars' views of the section are their own
        if (nom_vue == "EPAISSEUR_FINALE" and not membrane or genre == "barre" and nom_vue not in ("SIG11",)
                or genre == "plan" and nom_vue == "EPS33"):
            continue
        etapes, erreur = kv.vues_homogenes(os.path.join(rep, "m_Gmsh", "m_%s_Gmsh.pos" % fichier), nom_vue, nb_pas, echelle)
        if etapes is None:
            return None, erreur
        vues[nom_vue] = etapes
    return vues, ""


def compare(ech, cas, vues, refs, e, log):
    """Every step of the element's views against the block's: sigma11 within TOL_CHEMIN of the
    block's largest |sigma11|, the strains across the load (EPS22, EPS33, in the law's measure)
    within TOL_CHEMIN of the amplitude e, and the membrane's thickness EPAISSEUR_FINALE (h0 = 1)
    within TOL_CHEMIN e of the block's h/h0, that of its EPS33. Returns sigma11's gap."""
    def ecart_de(quoi, pas, ref, echelle):
        ecart = max(abs(s - r) for (_, s), (_, r) in zip(pas, ref)) / echelle
        pire = max(range(len(ref)), key=lambda i: abs(pas[i][1] - ref[i][1]))
        print("%-72s %-16s ecart %.2e de %.6g (pire a t = %g: %.10g, bloc %.10g)"
              % (cas, quoi, ecart, echelle, ref[pire][0], pas[pire][1], ref[pire][1]))
        ech.verifie(ecart <= TOL_CHEMIN, "%s: %s a %.2e de %.6g du bloc (t = %g: %.10g au lieu de %.10g)"
                    % (cas, quoi, ecart, echelle, ref[pire][0], pas[pire][1], ref[pire][1]))
        return ecart

    # the stresses on the scale of the block's largest component
    grand = max(abs(s) for q in ("SIG11", "SIG22", "SIG12") if q in vues for _, s in refs[q])
    ecart = max(ecart_de(q, vues[q], refs[q], grand) for q in ("SIG11", "SIG22", "SIG12") if q in vues)
    for quoi in ("EPS22", "EPS33"):
        if quoi in vues:
            ecart_de(quoi, vues[quoi], refs[quoi], e)
    if "EPAISSEUR_FINALE" in vues:
        h = [(t, math.exp(x) if log else 1. / math.sqrt(1. - 2. * x)) for t, x in refs["EPS33"]]
        ecart_de("EPAISSEUR_FINALE", vues["EPAISSEUR_FINALE"], h, e)
    return ecart


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lois = {nom: (loi, e, S, opt[0] if opt else {}) for nom, loi, e, S, *opt in LOIS_3D}
    travaux = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        def soumet(cle, nom, genre, materiau, e, options):
            travaux[cle] = pool.submit(calcule, exe, nom, genre, materiau, e, options)

        for nom, (loi, e, S, options) in lois.items():
            ela = ELA if "nom_de_la_loi= ELA" in loi else ""
            cinematiques = {c for env, c, _ in ENVELOPPES if env in options.get("enveloppes", (CP, CP2, DP))}
            cinematiques |= {c for _, _, jumelle, c, _ in LOIS_2D if jumelle == nom}
            for genre in sorted("bloc_" + c for c in cinematiques):
                soumet((nom, genre), nom, genre, "  MAT " + loi.split("\n", 1)[0] + "\n"
                       + indente(loi.split("\n", 1)[1], 4) + mesure(options) + ela, e, options)
            for enveloppe, _, genre in ENVELOPPES:
                if enveloppe not in options.get("enveloppes", (CP, CP2, DP)):
                    continue
                for serre in (False, True):
                    if serre and enveloppe == DP:
                        continue  # nothing is solved for
                    tol = FRACTION_TOL_ENVELOPPE * S / (SERRAGE if serre else 1.)
                    soumet((nom, enveloppe, serre), nom + (" serre" if serre else ""), genre,
                           entree_enveloppe(enveloppe, loi, tol) + mesure(options) + ela, e, options)
        for nom, loi, jumelle, cinematique, genres in LOIS_2D:
            for genre in genres:
                soumet((nom, genre), nom, genre, "  MAT " + loi.split("\n", 1)[0] + "\n"
                       + indente(loi.split("\n", 1)[1], 4) + mesure(lois[jumelle][3]), lois[jumelle][1],
                       lois[jumelle][3])
    resultats = {cle: t.result() for cle, t in travaux.items()}

    def ref(nom, cinematique):
        pas, erreur = resultats[(nom, "bloc_" + cinematique)]
        ech.verifie(pas is not None, "%s, bloc (%s): %s" % (nom, cinematique, erreur))
        return pas

    for nom, (_, _, _, options) in lois.items():
        for enveloppe, cinematique, genre in ENVELOPPES:
            if enveloppe not in options.get("enveloppes", (CP, CP2, DP)):
                continue
            reference = ref(nom, cinematique)
            if reference is None:
                continue
            ecarts = []
            for serre in (False, True):
                if serre and enveloppe == DP:
                    continue
                cas = "%s sur %s%s" % (enveloppe, nom, ", tolerance / %g" % SERRAGE if serre else "")
                pas, erreur = resultats[(nom, enveloppe, serre)]
                if ech.verifie(pas is not None, "%s: %s" % (cas, erreur)):
                    ecarts.append(compare(ech, cas, pas, reference, lois[nom][1], options.get("log", False)))
            if len(ecarts) == 2:
                # a tighter tolerance comes as close, up to the rounding of the comparison
                ech.verifie(ecarts[1] <= ecarts[0] + 1e-11, "%s sur %s: la tolerance serree s'eloigne du bloc "
                            "(%.2e au lieu de %.2e)" % (enveloppe, nom, ecarts[1], ecarts[0]))
    for nom, _, jumelle, cinematique, genres in LOIS_2D:
        reference = ref(jumelle, cinematique)
        if reference is None:
            continue
        for genre in genres:
            cas = "%s (%s) contre %s" % (nom, genre, jumelle)
            pas, erreur = resultats[(nom, genre)]
            if ech.verifie(pas is not None, "%s: %s" % (cas, erreur)):
                compare(ech, cas, pas, reference, lois[jumelle][1], lois[jumelle][3].get("log", False))
    ech.fin()


if __name__ == "__main__":
    main()
