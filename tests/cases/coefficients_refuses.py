"""Coefficients of the laws that no material can have, refused while the law is read: each run
stops with exit code 1 before the first increment, names the law, the coefficient and the
value read, and gives the file and the line of the record; the same file with the value
mended runs to its end with exit code 0 and writes no value that is not a number.

The faults, on a cube of one hexahedron stretched along x or on a bar pulled at one end:
  - NEWTON3D and NEWTON1D: a viscosity mu= written abc, -inf or negative, a Deps0= negative
    (before, abc and -inf were read as 0 and the run ended "normally");
  - HYPO_ELAS3D and HYPO_ELAS1D: Kc= negative, mu= or f= zero or negative (before, found only
    when the first increment failed);
  - ISOHYPERBULK3, ISOHYPER3DORGEAS1, ISOHYPER3DORGEAS2: the bulk coefficient K negative or
    zero (before, accepted; ISOHYPER3DORGEAS2 read abc as 0);
  - ORTHOELA3D and HYPO_ORTHO3D: a shear modulus G negative or zero, a word that is not a
    number (-inf, nan, abc) in place of a modulus or of a Poisson's ratio (before, read as 0
    and the rest of the record skipped);
  - LOI_CONTRAINTES_PLANES, LOI_CONTRAINTES_PLANES_DOUBLE, LOI_DEFORMATIONS_PLANES: an inner
    law of dimension 1 or 2 where a 3D law is needed, a negative tolerance for their local
    Newton (before, found at the first point or taken as it stood), a negative count of
    iterations or one not whole, bounds of the thickness (or width) ratio on the wrong side of 1,
    a word after the opening or the closing keyword of the settings;
  - PROJECTION_ANISOTROPE_3D: a coefficient -inf (before, read as 0);
  - LOI_ISO_THERMO: a conductivity lambda= or a heat capacity cp= negative (before, accepted);
  - ISOELAS and ISOELAS1D: a number after E and nu (before, ignored; in 1D, E written twice
    took E as the Poisson's ratio);
  - MAXWELL3D, MAXWELL2D_C, MAXWELL1D, TRELOAR, HYSTERESIS_3D, HYSTERESIS_BULK, HYSTERESIS_1D,
    MAHEO_HYPER, MOONEY_RIVLIN_1D, MOONEY_RIVLIN_3D, HART_SMITH3D, POLY_HYPER3D,
    ISOHYPER3DORGEAS1, ISOHYPER3DORGEAS2, ISOHYPER3DFAVIER3, ISOHYPERBULK3: a word or a number
    left on the record where the data end, after the optional keywords kept there or the
    closing keyword (before, passed over); ORTHOELA3D, HYPO_ORTHO3D, ORTHOELA2D_C: the same
    after the coefficients or after the frame's name; PRANDTL_REUSS, PRANDTL_REUSS1D,
    ISO_ELAS_ESPO3D, ISO_ELAS_ESPO1D: the same after nu and its value;
  - LOI_ADDITIVE_EN_SIGMA (weighted or not), LOI_DES_MELANGES_EN_SIGMA, inside the wrappers or
    not, LOI_CONTRAINTES_PLANES, LOI_CONTRAINTES_PLANES_DOUBLE, LOI_DEFORMATIONS_PLANES,
    LOI_VIA_UMAT, LOI_CRITERE, PROJECTION_ANISOTROPE_3D: a word or a number after the options,
    the method, an inner law's name or an end keyword (before, passed over); HYPER_EXTERNE_W,
    ISOHYPERBULK_GENE, ISO_ELAS_SE1D: after the function, the curve or nu; LOI_ISO_THERMO,
    LOI_DE_TAIT: after the last value of each record, the crystallinity's records and the end
    keyword; LOI_COULOMB: after its end keyword; MAXWELL3D, MAXWELL2D_C: after a curve, named or
    in place (before, passed over); each refusal names the law, the word and what it follows;
  - HYPO_ELAS3D, HYPO_ELAS2D_C, HYPO_ELAS1D, NEWTON3D, NEWTON2D_D, NEWTON1D: a word after the
    closing keyword or the bar's restriction; HYPO_ELAS3D, PRANDTL_REUSS, PRANDTL_REUSS2D_D,
    PRANDTL_REUSS1D, ISOHYPERBULK_GENE: after a curve, named or in place; MAXWELL3D: after
    type_derivee on its own record, its factors read on the records after the data record;
    every mechanical law: after type_de_deformation or permet_affichage_ and their values
    (before, passed over);
  - MAXWELL3D, MAXWELL2D_C with the crystallinity: a word after what the record of C1= may
    hold, its options, type_derivee and the closing keyword (before, type_derivee and the
    closing keyword were refused there); NEWTON3D, NEWTON2D_D, NEWTON1D: mu_thermo_dependant_
    without mu= (before, refused without the place); LOI_ISO_THERMO, LOI_DE_TAIT: a Hoffman
    crystallinity without all its coefficients (before, taken as pi); the wrappers' local
    Newton: an unknown settings word, a bad value, a word after the settings' keywords, with
    the law and the place (before, neither); a composed law holding PRANDTL_REUSS inside a
    wrapper: PRANDTL_REUSS named (before, the composed law);
  - MAXWELL3D: a word before permet_affichage_ on the closing record other than the closing
    keyword, seule_deviatorique or type_derivee and its value (before, skipped); MAXWELL1D: a
    word before type_derivee (before, the word taken for the keyword: a false warning).
"""
import os
import re

import kvcases as kv

PAS_UN_NOMBRE = re.compile(r"(?i)\b(nan|inf)\b")

CUBE = """TYPE_DE_CALCUL
non_dynamique
""" + kv.BLOC_HEXAEDRE.replace("nom_maillage BLOC", "nom_maillage CUBE") + """ E_CUBE 1
les_fonctions_nD
  f_repere FONCTION_EXPRESSION_LITTERALE_nD
    fct= 0, 1, 0, -1, 0, 0
  fin_parametres_fonction_expression_litterale_
choix_materiaux
  E_CUBE MATIERE
materiaux
  MATIERE %s
masse_volumique
  E_CUBE 1.e-9
%sblocages
  N_X0 UX
  N_Y0 UY
  N_Z0 UZ
  N_XL 'UX= 0.01'
controle
  DELTAt 0.5
  TEMPSFIN 1.
  ITERATIONS 20
  PRECISION 1.e-8
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_CUBE
  Cauchy_global
_fin_point_info_
"""
REPERE = "repere_anisotropie_\n  E_CUBE repere1 orthonorme_ par_fonction_nD_ fonction_nD_ f_repere\n"

BARRE = """TYPE_DE_CALCUL
non_dynamique
nom_maillage BARRE
noeuds
  2 NOEUDS
  1 0. 0. 0.
  2 1000. 0. 0.
elements
  1 ELEMENTS
  1 POUT BIE1 1 2
 N_GAUCHE 1
 N_DROITE 2
 E_BARRE 1
choix_materiaux
  E_BARRE MATIERE
materiaux
  MATIERE %s
masse_volumique
  E_BARRE 1.e-9
sections
  E_BARRE 100.
%sblocages
  N_GAUCHE UX UY UZ
  N_DROITE 'UX= 1.' UY UZ
controle
  DELTAt 0.5
  TEMPSFIN 1.
  ITERATIONS 20
  PRECISION 1.e-8
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_BARRE
  Cauchy_global
_fin_point_info_
"""

MEMBRANE = """dimension 3
TYPE_DE_CALCUL
non_dynamique
nom_maillage PLAQUE
noeuds
  6 NOEUDS
  1  0. 0. 0.
  2  5. 0. 0.
  3 10. 0. 0.
  4  0. 2. 0.
  5  5. 2. 0.
  6 10. 2. 0.
elements
  2 ELEMENTS
  1 QUADRANGLE LINEAIRE 1 2 5 4
  2 QUADRANGLE LINEAIRE 2 3 6 5
 N_GAUCHE 1 4
 N_COIN 1
 N_TOUS 1 2 3 4 5 6
 N_DROITE 3 6
 E_PLAQUE 1 2
choix_materiaux
  E_PLAQUE MATIERE
materiaux
  MATIERE %s
masse_volumique
  E_PLAQUE 7.8e-9
%sepaisseurs
  E_PLAQUE 0.5
charges
  N_DROITE PONCTUELLE 100. 0. 0.
blocages
  N_GAUCHE UX
  N_COIN UY
  N_TOUS UZ
controle
  DELTAt 1.
  TEMPSFIN 1.
  ITERATIONS 20
  PRECISION 1.e-10
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_PLAQUE
  Cauchy_global
_fin_point_info_
"""

NEWTON3D = "NEWTON3D\n    mu= %s xn= 0.5 Deps0= %s\n    fin_coeff_NEWTON3D"
HYPO3D = "HYPO_ELAS3D\n    Kc= %s mu= %s\n    fin_loi_HYPO_ELAS3D"
ORTHO = ("%s\n    E1= 100000 E2= 50000 E3= %s nu12= %s nu13= 0.3 nu23= 0.1 G12= 20000 G13= %s G23= 2000\n"
         "    nom_repere_associe_  repere1")

def ligne_de(texte, morceau):
    """The whole record of texte that holds the first line of morceau."""
    debut = morceau.strip("\n").split("\n")[0]
    return next(l for l in texte.split("\n") if debut in l)


CP = ("LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
      "      tolerance_residu_ 1.e-8 tolerance_residu_rel_ 0.\n    fin_parametres_reglage_Algo_Newton_\n"
      "    %s\n      200000. 0.3\n  fin_loi_contrainte_plane")
CPD = ("LOI_CONTRAINTES_PLANES_DOUBLE\n    NEWTON_LOCAL  avec_parametres_de_reglage_\n"
       "      tolerance_residu_ 1.e-6  tolerance_residu_rel_ 0.\n    fin_parametres_reglage_Algo_Newton_\n"
       "    %s\n      210000. 0.3\n  fin_loi_contrainte_plane_double")
PROJ = ("PROJECTION_ANISOTROPE_3D\n    TYPE_PROJ_ANISO_ PROJ_ORTHO\n    A1= 1 A2= %s A3= 1 B12= 1 B13= 1 B23= 1\n"
        "    nom_repere_associe_ repere1\n    ISOELAS\n      200000 0.3\n    fin_loi_interne\n"
        "    fin_loi_projection_anisotrope")
# the cube and the bar with a hardening curve and a unit factor
COURBES = """les_courbes_1D
  ecr COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 150.
      Coordonnee dim= 2 1. 2250.
    Fin_des_coordonnees_des_points
  f_un COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 1.
      Coordonnee dim= 2 1. 1.
    Fin_des_coordonnees_des_points
"""
CUBE_COURBES = CUBE.replace("les_fonctions_nD", COURBES + "les_fonctions_nD", 1)
BARRE_COURBES = BARRE.replace("choix_materiaux", COURBES + "choix_materiaux", 1)
# the plate with the function of the material frame
MEMBRANE_REPERE = MEMBRANE.replace("choix_materiaux", """les_fonctions_nD
  f_repere FONCTION_EXPRESSION_LITTERALE_nD
    fct= 0, 1, 0, -1, 0, 0
  fin_parametres_fonction_expression_litterale_
choix_materiaux""", 1)
ORTHO2D = ("%s\n    E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000\n"
           "    nom_repere_associe_  repere1")
ORGEAS = "%s\n    %s   150   17000   220   17000   0.002   0.004   0.01"
DP = "LOI_DEFORMATIONS_PLANES\n    %s\n      210000. 0.3\n    fin_loi_deformation_plane"
# the cube with the function of a Mooney-Rivlin potential, with a friction material on its
# elements, held on all its faces (a law of the volume only), and the bar with a stress-strain curve
F_MR = """  f_MR FONCTION_EXPRESSION_LITTERALE_nD
    un_argument= J1 un_argument= J2 un_argument= J3
    fct= 0.145*(J1-3)+0.0167*(J2-3), 100*(1-(1+ln(sqrt(J3)))/sqrt(J3)), 0.145, 0.0167, 0, 0, 0, \
100*ln(sqrt(J3))/(2*J3*sqrt(J3)), 100*(1-3*ln(sqrt(J3)))/(4*J3*J3*sqrt(J3))
  fin_parametres_fonction_expression_litterale_
"""
CUBE_MR = CUBE.replace("les_fonctions_nD\n", "les_fonctions_nD\n" + F_MR, 1)
CUBE_FROT = CUBE.replace("  E_CUBE MATIERE\n", "  E_CUBE MATIERE\n  E_CUBE FROT\n", 1)
CUBE_VOLUME = CUBE.replace(" N_XL 2 3 6 7\n", " N_XL 2 3 6 7\n N_YL 3 4 7 8\n N_ZL 5 6 7 8\n", 1).replace(
    "  N_XL 'UX= 0.01'\n", "  N_XL 'UX= 0.01'\n  N_YL 'UY= 0.01'\n  N_ZL 'UZ= 0.01'\n", 1).replace(
    "les_fonctions_nD", "les_courbes_1D\n  omega COURBEPOLYNOMIALE\n    debut_coef= 0. 0. 1000. fin_coef\nles_fonctions_nD", 1)
BARRE_SE = BARRE.replace("choix_materiaux", """les_courbes_1D
  se COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 0.01 2000.
    Fin_des_coordonnees_des_points
choix_materiaux""", 1)
POINTS_EN_PLACE = ("COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n      Coordonnee dim= 2 0. 1.\n"
                   "      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points")
HOFFMAN = ("\n    type_de_calcul_= 1 Cristalinite_= HOFFMAN\n    coefficientsLoiHoffman_\n"
           "    n= 3 G0= 283 N01= 0.156 N02= 15.1 Ustar= 6250 Tinf= 243 Kg= 550000\n"
           "    Tm= 483 alphaP= 2.83e-7 betaP= -2.08e-16 X_inf= 0.684\n    fin_coefficientsLoiHoffman_")
THERMO = "ISOELAS1D\n    210000. 0.3\n  THERMIQUE LOI_ISO_THERMO\n    alphaT= 1.2e-5 lambda= 50. cp= 460.%s\n    fin_thermique_isotrope"
TAIT = ("ISOELAS1D\n    210000. 0.3\n  THERMIQUE LOI_DE_TAIT\n    coefficients_bi\n    b1s= 1. b2s= 3.e-5 b3s= 1.e30 b4s= 0.\n"
        "    b1m= 1. b2m= 3.e-5 b3m= 1.e30 b4m= 0.\n    b5= 0. b6= 0. b7= 0. b8= 0. b9= 0.\n    lambda= 0.2 cp= 1500.%s\n"
        "    fin_loi_tait")
ADDITIVE = ("LOI_ADDITIVE_EN_SIGMA\n    type_calcul= 1 tangent_ddl_via_eps= 0\n    ISOELAS\n      210000. 0.3\n"
            "    ISOELAS sigma_seulement_\n      70000. 0.3\n    fin_liste_lois_elementaires")
# weighted: the first law by a function of the time, the second by a curve of the strain
ADDITIVE_PONDEREE = ("LOI_ADDITIVE_EN_SIGMA\n    avec_fonction_de_ponderation_\n    avec_ponder_grandeur_locale_\n"
                     "    deb_fonct_= ft fin_fonct_\n    ISOELAS\n      70000. 0.3\n"
                     "    les_grandeur_ponderation= def_equivalente AuPti_ fin_grandeur_ponderation_\n"
                     "    deb_fonct_ponder= f_un fin_fonct_ponder_\n    ISOELAS\n      140000. 0.3\n"
                     "    fin_liste_lois_elementaires")
CUBE_PONDERE = CUBE_COURBES.replace("les_fonctions_nD\n", "les_fonctions_nD\n  ft FONCTION_EXPRESSION_LITTERALE_nD\n"
                                    "    un_argument= temps_courant\n    fct= 3*temps_courant+1\n"
                                    "  fin_parametres_fonction_expression_litterale_\n", 1)
MELANGE = ("LOI_DES_MELANGES_EN_SIGMA\n    grandeur_proportion= def_equivalente valeur_aux_noeuds= 0%s\n"
           "    ISOELAS calcule_si_prop_non_nulle_\n      210000. 0.3\n    ISOELAS\n      70000. 0.3\n"
           "    fin_liste_lois_elementaires")
MELANGE_A = MELANGE % " somme_pondere_etendue_\n    A= 2. avec_fonction_proportion_\n    fonction_prop= f_un"
CP_ADDITIVE = ("LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL\n    LOI_ADDITIVE_EN_SIGMA\n      ISOELAS\n        100000. 0.3\n"
               "      ISOELAS\n        110000. 0.3\n      fin_liste_lois_elementaires\n  fin_loi_contrainte_plane")
DP_MELANGE = ("LOI_DEFORMATIONS_PLANES\n    %s\n    fin_loi_deformation_plane"
              % "\n".join("  " + l if k else l for k, l in enumerate((MELANGE % "").split("\n"))))
CPD_SEUL = "LOI_CONTRAINTES_PLANES_DOUBLE\n    NEWTON_LOCAL\n    ISOELAS\n      210000. 0.3\n  fin_loi_contrainte_plane_double"
UMAT = ("LOI_VIA_UMAT\n    nom_de_la_loi= ACIER  categorie= CAT_MECANIQUE  dim_loi= 3\n    utilisation_umat_interne\n"
        "    fin_loi_Umat\n  ACIER ISOELAS\n    210000. 0.3")
CRITERE = ("LOI_CRITERE\n    TYPE_DE_CRITERE_ PLISSEMENT_BIEL\n    ISOELAS1D\n      210000. 0.3\n    fin_loi_interne\n"
           "  fin_loi_critere")
CRITERE_MEMBRANE = ("LOI_CRITERE\n    TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE\n    LOI_CONTRAINTES_PLANES\n      NEWTON_LOCAL\n"
                    "      ISOELAS\n        200000. 0.3\n    fin_loi_contrainte_plane\n    fin_loi_interne\n"
                    "    parametres_controle_pour_contraintes_planes_double_\n     NEWTON_LOCAL\n"
                    "    fin_parametres_controle_pour_contraintes_planes_double_\n"
                    "    avec_parametres_controle_pour_loi_critere_\n      choix_calcul_epaisseur_si_relachement_complet_ 1\n"
                    "    fin_parametres_controle_pour_loi_critere_\n  fin_loi_critere")
MAXWELL_PLACE = "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000. fac_mu_cissionD= %s\n    fin_coeff_MAXWELL3D" % POINTS_EN_PLACE
MAXWELL_NOMS = "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000. fac_mu_cissionD= f_un\n    fac_E_cissionD= f_un\n    fin_coeff_MAXWELL3D"
MAXWELL2D_PLACE = ("MAXWELL2D_C\n    E= 210000. nu= 0.3 mu= 100000. fac_E_Mises_Eps= %s\n    fin_coeff_MAXWELL2D_C"
                   % POINTS_EN_PLACE)
# the crystallinity of MAXWELL3D and MAXWELL2D_C: the record of C1= ends the data (a run needs
# the temperature: the rows are refusals)
MAXWELL_CRISTA = ("%s\n    E= 200000. nu= 0.25 depend_cristalinite_\n    nc= 1. tauStar= 1. D1= 1. D2= 1.\n"
                  "    D3= 1. A1= 1. At2= 1. C1= 1.%s")
# a law in a composed law that gives no tangent
PRANDTL_EN_PLACE = ("      PRANDTL_REUSS\n        E= 210000. nu= 0.3\n      loi_ecrouissage COURBEPOLYLINEAIRE_1_D\n"
                    "        Debut_des_coordonnees_des_points\n        Coordonnee dim= 2 0. 200.\n"
                    "        Coordonnee dim= 2 1. 2200.\n        Fin_des_coordonnees_des_points\n")
HYPER_EXTERNE_PLACE = ("HYPER_EXTERNE_W\n    W_potentiel_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                       + "".join("  " + l + "\n" for l in F_MR.split("\n")[1:-2])
                       + "    fin_parametres_fonction_expression_litterale_ sortie_post_ 1")

# a square of one quadrangle in plane strain, stretched along x, and the same with the curves
PLAN = """dimension 2
TYPE_DE_CALCUL
non_dynamique
nom_maillage PLAN
noeuds
  4 NOEUDS
  1  0.  0.
  2 10.  0.
  3 10. 10.
  4  0. 10.
elements
  1 ELEMENTS
  1 QUADRANGLE LINEAIRE 1 2 3 4
 N_GAUCHE 1 4
 N_COIN 1
 N_DROITE 2 3
 E_PLAN 1
choix_materiaux
  E_PLAN MATIERE
materiaux
  MATIERE %s
masse_volumique
  E_PLAN 7.8e-9
%sepaisseurs
  E_PLAN 1.
blocages
  N_GAUCHE UX
  N_COIN UY
  N_DROITE 'UX= 0.01'
controle
  DELTAt 0.5
  TEMPSFIN 1.
  ITERATIONS 20
  PRECISION 1.e-8
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_PLAN
  Cauchy_global
_fin_point_info_
"""
PLAN_COURBES = PLAN.replace("choix_materiaux", COURBES + "choix_materiaux", 1)
HYPO1D_RESTR = ("HYPO_ELAS1D\n    Kc= 400000. f= 200000.\n    restriction_traction_compression_ 0\n"
                "    fin_loi_HYPO_ELAS1D")
HYPO_IIEPS = "HYPO_ELAS3D\n    Kc= 400000. Kc_IIeps_ %s\n    mu= 160000. mu_IIeps_ f_un\n    fin_loi_HYPO_ELAS3D"
ECR_EN_PLACE = "%s\n    E= 210000. nu= 0.3\n    loi_ecrouissage " + POINTS_EN_PLACE.replace(" 0. 1.\n", " 0. 150.\n").replace(
    " 1. 1.\n", " 1. 2250.\n")
BULK_EN_PLACE = "ISOHYPERBULK_GENE\n    omega_V= COURBEPOLYNOMIALE\n      debut_coef= 0. 0. 1000. fin_coef"


def avec_mot(bloc, ligne, mot):
    """bloc with mot after its first line equal to ligne."""
    lignes = bloc.split("\n")
    k = lignes.index(ligne)
    return "\n".join(lignes[:k] + [ligne + " " + mot] + lignes[k + 1:])

# law blocks whose refusal takes the path of another row: the optimised run's only
OPTIMISE_SEUL = set()


def optimise_seul(cas):
    OPTIMISE_SEUL.add(cas[1])
    return cas


# (fixture, law block with the fault, section after the densities, texts of the message,
# the same block mended[, the record whose line is named when it is not the law's first])
CAS = [
    (CUBE, NEWTON3D % ("abc", "0.01"), "",
     ['erreur en lecture de la loi NEWTON3D : on attendait un nombre pour le coefficient mu=, mot lu : "abc"'],
     None),
    (CUBE, NEWTON3D % ("-1.5", "0.01"), "",
     ["erreur en lecture de la loi NEWTON3D : le coefficient mu= -1.5 ne doit pas etre negatif"], None),
    (CUBE, NEWTON3D % ("1000.", "-0.01"), "",
     ["erreur en lecture de la loi NEWTON3D : le coefficient Deps0= -0.01 ne doit pas etre negatif"], None),
    (BARRE, "NEWTON1D\n    mu= -inf\n    fin_coeff_NEWTON1D", "variation_section\n  E_BARRE 0\n",
     ['erreur en lecture de la loi NEWTON1D : on attendait un nombre pour le coefficient mu=, mot lu : "-inf"'],
     "NEWTON1D\n    mu= 1000.\n    fin_coeff_NEWTON1D"),
    (CUBE, HYPO3D % ("-400000.", "160000."), "",
     ["erreur en lecture de la loi HYPO_ELAS3D : le coefficient Kc= -400000 doit etre strictement positif"],
     HYPO3D % ("400000.", "160000.")),
    (CUBE, HYPO3D % ("400000.", "0."), "",
     ["erreur en lecture de la loi HYPO_ELAS3D : le coefficient mu= 0 doit etre strictement positif"], None),
    (BARRE, "HYPO_ELAS1D\n    Kc= 400000. f= -200000.\n    fin_loi_HYPO_ELAS1D", "",
     ["erreur en lecture de la loi HYPO_ELAS1D : le coefficient f= -200000 doit etre strictement positif"],
     "HYPO_ELAS1D\n    Kc= 400000. f= 200000.\n    fin_loi_HYPO_ELAS1D"),
    (CUBE, "ISOHYPERBULK3\n    -160000", "",
     ["erreur en lecture de la loi ISOHYPERBULK3 : le coefficient K -160000 doit etre strictement positif"],
     None),
    (CUBE, ORTHO % ("ORTHOELA3D", "20000", "0.2", "-inf"), REPERE,
     ['erreur en lecture de la loi ORTHOELA3D : on attendait un nombre pour le coefficient G13=, mot lu : "-inf"'],
     ORTHO % ("ORTHOELA3D", "20000", "0.2", "10000")),
    (CUBE, ORTHO % ("ORTHOELA3D", "20000", "0.2", "0"), REPERE,
     ["erreur en lecture de la loi ORTHOELA3D : le coefficient G13= 0 doit etre strictement positif"], None),
    (CUBE, ORTHO % ("ORTHOELA3D", "20000", "nan", "10000"), REPERE,
     ['erreur en lecture de la loi ORTHOELA3D : on attendait un nombre pour le coefficient nu12=, mot lu : "nan"'],
     None),
    (CUBE, ORTHO % ("ORTHOELA3D", "20000", "0.2", "abc"), REPERE,
     ['erreur en lecture de la loi ORTHOELA3D : on attendait un nombre pour le coefficient G13=, mot lu : "abc"'],
     None),
    (CUBE, ORTHO % ("HYPO_ORTHO3D", "20000", "0.2", "-10000"), REPERE,
     ["erreur en lecture de la loi HYPO_ORTHO3D : le coefficient G13= -10000 doit etre strictement positif"],
     ORTHO % ("HYPO_ORTHO3D", "20000", "0.2", "10000")),
    (CUBE, ORGEAS % ("ISOHYPER3DORGEAS2", "-160000"), "",
     ["erreur en lecture de la loi ISOHYPER3DORGEAS2 : le coefficient K -160000 doit etre strictement positif"],
     ORGEAS % ("ISOHYPER3DORGEAS2", "160000")),
    (CUBE, ORGEAS % ("ISOHYPER3DORGEAS2", "abc"), "",
     ['erreur en lecture de la loi ISOHYPER3DORGEAS2 : on attendait un nombre pour le coefficient K, mot lu : "abc"'],
     None),
    (CUBE, ORGEAS % ("ISOHYPER3DORGEAS1", "0"), "",
     ["erreur en lecture de la loi ISOHYPER3DORGEAS1 : le coefficient K 0 doit etre strictement positif"],
     ORGEAS % ("ISOHYPER3DORGEAS1", "160000")),
    (CUBE, PROJ % "-inf", REPERE,
     ['erreur en lecture de la loi PROJECTION_ANISOTROPE_3D : on attendait un nombre pour le coefficient A2=,'
      ' mot lu : "-inf"'], PROJ % "2", "    A1= 1 A2= -inf A3= 1 B12= 1 B13= 1 B23= 1"),
    # a number too many after E and nu (a keyword may follow them: the loi-oedometre example of
    # the manual)
    (CUBE, "ISOELAS\n    210000. 0.3 0.3", "",
     ["erreur en lecture de la loi ISOELAS : apres E et nu, le nombre 0.3 est de trop, %(lieu)s"],
     "ISOELAS\n    210000. 0.3"),
    (BARRE, "ISOELAS1D\n    210000. 210000. 0.3", "",
     ["erreur en lecture de la loi ISOELAS1D : apres E et nu, le nombre 0.3 est de trop, %(lieu)s"],
     "ISOELAS1D\n    210000. 0.3"),
    *[(BARRE, "ISOELAS1D\n    210000. 0.3 " + mot, "",
       ["erreur en lecture de la loi ISOELAS1D : apres E et nu, le mot %s est de trop, %%(lieu)s" % mot],
       "ISOELAS1D\n    210000. 0.3") for mot in ("seule_spherique", "seule_deviatorique")],
    # a word or a number left on the data record of each law that reads it to its end (before,
    # a word was passed over and the run went on)
    *[(gabarit, loi.replace(donnees, donnees + " " + mot, 1), apres,
       [message % mot if mot == "zzz" or "ISOELAS" not in loi else
        "le nombre %s est de trop, %%(lieu)s" % mot], loi)
      for gabarit, loi, donnees, apres, message in [
          (CUBE, "ISOELAS\n    210000. 0.3", "0.3", "",
           "erreur en lecture de la loi ISOELAS : apres E et nu, le mot %s est de trop (seuls seule_spherique et"
           " seule_deviatorique peuvent suivre nu), %%(lieu)s"),
          (CUBE, "ISOELAS\n    210000. 0.3 seule_spherique", "seule_spherique", "",
           "erreur en lecture de la loi ISOELAS : apres E et nu, le mot %s est de trop (seuls seule_spherique et"
           " seule_deviatorique peuvent suivre nu), %%(lieu)s"),
          # a bar's law has no partition words
          (BARRE, "ISOELAS1D\n    210000. 0.3", "0.3", "",
           "erreur en lecture de la loi ISOELAS1D : apres E et nu, le mot %s est de trop, %%(lieu)s"),
          (MEMBRANE, "ISOELAS2D_C\n    210000. 0.3", "0.3", "",
           "erreur en lecture de la loi ISOELAS2D_C : apres E et nu, le mot %s est de trop (seuls seule_spherique et"
           " seule_deviatorique peuvent suivre nu), %%(lieu)s"),
          (CUBE, HYPO3D % ("400000.", "160000."), "mu= 160000.", "",
           "erreur en lecture de la loi HYPO_ELAS3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (MEMBRANE, "HYPO_ELAS2D_C\n    Kc= 400000. mu= 160000.\n    fin_loi_HYPO_ELAS2D_C", "mu= 160000.", "",
           "erreur en lecture de la loi HYPO_ELAS2D_C : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (BARRE, "HYPO_ELAS1D\n    Kc= 400000. f= 200000.\n    fin_loi_HYPO_ELAS1D", "f= 200000.", "",
           "erreur en lecture de la loi HYPO_ELAS1D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, NEWTON3D % ("1000.", "0.01"), "Deps0= 0.01", "",
           "erreur en lecture de la loi NEWTON3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (BARRE, "NEWTON1D\n    mu= 1000.\n    fin_coeff_NEWTON1D", "mu= 1000.", "variation_section\n  E_BARRE 0\n",
           "erreur en lecture de la loi NEWTON1D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000.\n    fin_coeff_MAXWELL3D", "mu= 100000.", "",
           "erreur en lecture de la loi MAXWELL3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000. mu_p= 50000. type_derivee 0\n"
           "    fin_coeff_MAXWELL3D", "type_derivee 0", "",
           "erreur en lecture de la loi MAXWELL3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000. fin_coeff_MAXWELL3D", "fin_coeff_MAXWELL3D", "",
           "erreur en lecture de la loi MAXWELL3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (MEMBRANE, "MAXWELL2D_C\n    E= 210000. nu= 0.3 mu= 100000.\n    fin_coeff_MAXWELL2D_C", "mu= 100000.",
           "",
           "erreur en lecture de la loi MAXWELL2D_C : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (BARRE, "MAXWELL1D\n    E= 210000. mu= 210000.\n    fin_coeff_MAXWELL1D", "mu= 210000.",
           "variation_section\n  E_BARRE 0\n",
           "erreur en lecture de la loi MAXWELL1D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (BARRE, "MAXWELL1D\n    E= 210000. mu= 210000. type_derivee 0 xn= 0.5\n    fin_coeff_MAXWELL1D", "xn= 0.5",
           "variation_section\n  E_BARRE 0\n",
           "erreur en lecture de la loi MAXWELL1D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "TRELOAR\n    160000. 150.", "150.", "",
           "erreur en lecture de la loi TRELOAR : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "HYSTERESIS_3D\n    np= 1. mu= 1000. Qzero= 200.", "Qzero= 200.", "",
           "erreur en lecture de la loi HYSTERESIS_3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "HYSTERESIS_3D\n    np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n"
           "    type_de_resolution_ 2\n    fin_parametres_reglage_Hysteresis_", "avec_parametres_de_reglage_", "",
           "erreur en lecture de la loi HYSTERESIS_3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "HYSTERESIS_BULK\n    np= 1. mu= 1000. Qzero= 200.", "Qzero= 200.", "",
           "erreur en lecture de la loi HYSTERESIS_BULK : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (BARRE, "HYSTERESIS_1D\n    np= 1  mu= 50000  Qzero= 100", "Qzero= 100", "variation_section\n  E_BARRE 0\n",
           "erreur en lecture de la loi HYSTERESIS_1D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "MAHEO_HYPER\n    Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45", "mu2_rev= 0.45", "",
           "erreur en lecture de la loi MAHEO_HYPER : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "MAHEO_HYPER\n    Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45"
           " avec_regularisation_ 1.e-12 sortie_post_ 1",
           "sortie_post_ 1", "",
           "erreur en lecture de la loi MAHEO_HYPER : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (BARRE, "MOONEY_RIVLIN_1D\n    C01= 0.0167    C10= 0.145", "C10= 0.145", "variation_section\n  E_BARRE 0\n",
           "erreur en lecture de la loi MOONEY_RIVLIN_1D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE_COURBES, "PRANDTL_REUSS\n    E= 210000. nu= 0.3\n    loi_ecrouissage ecr", "nu= 0.3", "",
           "erreur en lecture de la loi PRANDTL_REUSS : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (BARRE_COURBES, "PRANDTL_REUSS1D\n    E= 210000. nu= 0.3\n    loi_ecrouissage ecr", "nu= 0.3",
           "variation_section\n  E_BARRE 0\n",
           "erreur en lecture de la loi PRANDTL_REUSS1D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE_COURBES, "ISO_ELAS_ESPO3D\n    E= 210000. nu= 0.3\n    f_coefficient f_un", "nu= 0.3", "",
           "erreur en lecture de la loi ISO_ELAS_ESPO3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (BARRE_COURBES, "ISO_ELAS_ESPO1D\n    E= 210000. nu= 0.3\n    f_coefficient f_un", "nu= 0.3",
           "variation_section\n  E_BARRE 0\n",
           "erreur en lecture de la loi ISO_ELAS_ESPO1D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          # the invariant and potential hyperelastic laws, after their coefficients and after the
          # options kept on the same record
          (CUBE, "MOONEY_RIVLIN_3D\n    C01= 0.0167  C10= 0.145  K= 100", "K= 100", "",
           "erreur en lecture de la loi MOONEY_RIVLIN_3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "MOONEY_RIVLIN_3D\n    C01= 0.0167  C10= 0.145  K= 100 type_potvol_ 1"
           " avec_courbure_ a_courbure= 94 r_courbure= 1.24\n    sortie_post_ 1", "r_courbure= 1.24", "",
           "erreur en lecture de la loi MOONEY_RIVLIN_3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "HART_SMITH3D\n    C1= 1.    C2= 0.145  C3= 1.e-4  K= 100", "K= 100", "",
           "erreur en lecture de la loi HART_SMITH3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "HART_SMITH3D\n    C1= 1.    C2= 0.145  C3= 1.e-4  K= 100 type_potvol_ 2", "type_potvol_ 2", "",
           "erreur en lecture de la loi HART_SMITH3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "POLY_HYPER3D\n    degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167  K= 100",
           "K= 100", "",
           "erreur en lecture de la loi POLY_HYPER3D : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "ISOHYPER3DORGEAS1\n    160000   150   17000   220   17000   0.002   0.004   0.01", "0.01", "",
           "erreur en lecture de la loi ISOHYPER3DORGEAS1 : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "ISOHYPER3DORGEAS2\n    160000   150   17000   220   17000   0.002   0.004   0.01", "0.01", "",
           "erreur en lecture de la loi ISOHYPER3DORGEAS2 : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "ISOHYPER3DFAVIER3\n    160000   150   17000   220", "220", "",
           "erreur en lecture de la loi ISOHYPER3DFAVIER3 : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "ISOHYPER3DFAVIER3\n    160000   150   17000   220 avec_regularisation_ 1.e-12 sortie_post_ 1",
           "sortie_post_ 1", "",
           "erreur en lecture de la loi ISOHYPER3DFAVIER3 : le mot %s est de trop apres les coefficients, %%(lieu)s"),
          (CUBE, "ISOHYPERBULK3\n    160000", "160000", "",
           "erreur en lecture de la loi ISOHYPERBULK3 : le mot %s est de trop apres les coefficients, %%(lieu)s"),
      ]
      for mot in ("zzz", "7.")],
    # the orthotropic laws: a word or a number left after the coefficients, or after the frame's
    # name on the record that follows (before, passed over)
    *[(gabarit, saine.replace(fin, fin + " " + mot), rep,
       ["erreur en lecture de la loi %s : le mot %s est de trop apres les coefficients, %%(lieu)s" % (nom, mot)],
       saine, ligne_de(saine.replace(fin, fin + " " + mot), fin + " " + mot))
      for gabarit, nom, saine, dernier, rep in [
          (CUBE, "ORTHOELA3D", ORTHO % ("ORTHOELA3D", "20000", "0.2", "10000"), "G23= 2000", REPERE),
          (CUBE, "HYPO_ORTHO3D", ORTHO % ("HYPO_ORTHO3D", "20000", "0.2", "10000"), "G23= 2000", REPERE),
          (MEMBRANE_REPERE, "ORTHOELA2D_C", ORTHO2D % "ORTHOELA2D_C", "G12= 20000",
           REPERE.replace("E_CUBE", "E_PLAQUE"))]
      for fin in (dernier, "nom_repere_associe_  repere1")
      for mot in ("zzz", "7.")],
    # a thermo-physical law beside the mechanical one
    (BARRE, "ISOELAS1D\n    210000. 0.3\n  THERMIQUE LOI_ISO_THERMO\n    alphaT= 1.2e-5 lambda= 50. cp= -460.\n"
            "    fin_thermique_isotrope", "",
     ["erreur en lecture de la loi LOI_ISO_THERMO : le coefficient cp= -460 ne doit pas etre negatif"], None,
     "    alphaT= 1.2e-5 lambda= 50. cp= -460."),
    (BARRE, "ISOELAS1D\n    210000. 0.3\n  THERMIQUE LOI_ISO_THERMO\n    alphaT= 1.2e-5 lambda= -50. cp= 460.\n"
            "    fin_thermique_isotrope", "",
     ["erreur en lecture de la loi LOI_ISO_THERMO : le coefficient lambda= -50 ne doit pas etre negatif"], None,
     "    alphaT= 1.2e-5 lambda= -50. cp= 460."),
    # the settings of the wrappers' local Newton
    (MEMBRANE, CP.replace("tolerance_residu_ 1.e-8", "tolerance_residu_ -1.e-8") % "ISOELAS", "",
     ["erreur en lecture de la loi LOI_CONTRAINTES_PLANES : le coefficient tolerance_residu_ -1e-08 ne doit pas"
      " etre negatif"], None, "      tolerance_residu_ -1.e-8 tolerance_residu_rel_ 0."),
    (BARRE, CPD.replace("tolerance_residu_rel_ 0.", "tolerance_residu_rel_ -1.5") % "ISOELAS", "",
     ["erreur en lecture de la loi LOI_CONTRAINTES_PLANES_DOUBLE : le coefficient tolerance_residu_rel_ -1.5 ne doit"
      " pas etre negatif"], None, "      tolerance_residu_ 1.e-6  tolerance_residu_rel_ -1.5"),
    # a setting of the local Newton that no run can meet, a count not whole, a word after
    # the opening or the closing keyword of the settings, on both wrappers
    # (each with the law and the place, but the unreadable value: before, none had them)
    *[(gabarit, base.replace(avant, apres) % "ISOELAS", "",
       [message if "illisible" in message else message + " (loi %s), %%(lieu)s" % base.split()[0]], None,
       ligne_de(base.replace(avant, apres), apres))
      for gabarit, base, tol in [(MEMBRANE, CP, "      tolerance_residu_ 1.e-8"), (BARRE, CPD, "      tolerance_residu_ 1.e-6")]
      for avant, apres, message in [
          (tol, tol.replace("tolerance_residu_ ", "nb_iteration_maxi_ -3 tolerance_residu_ "),
           "nb_iteration_maxi_ -3 n'est pas acceptable, il faut un entier positif ou nul"),
          (tol, tol.replace("tolerance_residu_ ", "nb_iteration_maxi_ 50.5 tolerance_residu_ "),
           "valeur illisible : 50.5"),
          (tol, tol.replace("tolerance_residu_ ", "maxi_hsurh0_ 0.5 tolerance_residu_ "),
           "maxi_hsurh0_ 0.5 n'est pas acceptable, il faut valeur > 1"),
          (tol, tol.replace("tolerance_residu_ ", "mini_hsurh0_ 2. tolerance_residu_ "),
           "mini_hsurh0_ 2 n'est pas acceptable, il faut 0 < valeur < 1"),
          (tol, tol.replace("tolerance_residu_ ", "mini_hsurh0_ 0. tolerance_residu_ "),
           "mini_hsurh0_ 0 n'est pas acceptable, il faut 0 < valeur < 1"),
          ("avec_parametres_de_reglage_\n", "avec_parametres_de_reglage_ toto\n",
           "le mot \"toto\" est de trop apres avec_parametres_de_reglage_"),
          ("fin_parametres_reglage_Algo_Newton_\n", "fin_parametres_reglage_Algo_Newton_ toto\n",
           "le mot \"toto\" est de trop apres fin_parametres_reglage_Algo_Newton_"),
          (tol, tol + " zzz", "erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : zzz"),
      ]],
    *[(BARRE, CPD.replace(tol, tol.replace("tolerance_residu_ ", "%s tolerance_residu_ " % r)) % "ISOELAS", "",
       [m], None, ligne_de(CPD.replace(tol, tol.replace("tolerance_residu_ ", "%s tolerance_residu_ " % r)), r))
      for tol in ["      tolerance_residu_ 1.e-6"]
      for r, m in [("mini_bsurb0_ 1.5", "mini_bsurb0_ 1.5 n'est pas acceptable"),
                   ("maxi_bsurb0_ 1.", "maxi_bsurb0_ 1 n'est pas acceptable")]],
    # the record of C1= holds, after its options, what the record of mu= may hold; a word after
    # them is named (before, type_derivee and the closing keyword were refused there)
    *[(optimise_seul if loi != "MAXWELL3D" else lambda c: c)(
        (gabarit, MAXWELL_CRISTA % (loi, suite % loi), "",
         ["erreur en lecture de la loi %s : le mot zzz est de trop apres C1= et sa valeur, %%(lieu)s" % loi], None,
         "    D3= 1. A1= 1. At2= 1. C1= 1." + (suite % loi).split("\n")[0]))
      for gabarit, loi in [(CUBE, "MAXWELL3D"), (MEMBRANE, "MAXWELL2D_C")]
      for suite in (" type_derivee 0 zzz\n    fin_coeff_%s",
                    " volumique_visqueux_ type_derivee 1 crista_aux_noeuds_ zzz\n    fin_coeff_%s",
                    " volumique_visqueux_ fin_coeff_%s zzz")],
    # the viscosity of NEWTON* as a curve is written mu= mu_thermo_dependant_: the curve alone
    # is refused naming what was read, the law and the place (before, no place)
    *[(optimise_seul if loi != "NEWTON3D" else lambda c: c)(
        (gabarit, "%s\n    mu_thermo_dependant_ CPL1D DdlP 0. 1000. 1000. 1000. FdlP\n    fin_coeff_%s" % (loi, loi), apres,
         ["erreur en lecture de la viscosite, on aurait du lire le mot mu= (suivi d'un nombre, ou de mu_thermo_dependant_"
          " et d'une courbe) et on a lu mu_thermo_dependant_ (loi %s), %%(lieu)s" % loi], saine))
      for gabarit, loi, apres, saine in [
          (CUBE, "NEWTON3D", "", NEWTON3D % ("1000.", "0.01")),
          (PLAN, "NEWTON2D_D", "", "NEWTON2D_D\n    mu= 1000.\n    fin_coeff_NEWTON2D_D"),
          (BARRE, "NEWTON1D", "variation_section\n  E_BARRE 0\n", "NEWTON1D\n    mu= 1000.\n    fin_coeff_NEWTON1D")]],
    # a Hoffman crystallinity without all its coefficients: the missing ones are named with the
    # closing record (before, they were taken as pi)
    *[(BARRE, loi % bloc.replace(manque, ""), "",
       ["erreur en lecture de la loi %s : il manque le(s) coefficient(s) %s de la cristallinite %s avant"
        " fin_coefficientsLoiHoffman_, %%(lieu)s" % (nom, noms, forme)], loi % bloc, "    fin_coefficientsLoiHoffman_")
      for loi, nom, bloc, manque, noms, forme in [
          (THERMO, "LOI_ISO_THERMO", HOFFMAN, "G0= 283 N01= 0.156 N02= 15.1 ", "G0= N01= N02=", "Hoffman1"),
          (THERMO, "LOI_ISO_THERMO", HOFFMAN, " X_inf= 0.684", "X_inf=", "Hoffman1"),
          (TAIT, "LOI_DE_TAIT", HOFFMAN.replace("HOFFMAN\n", "HOFFMAN2\n").replace(
              "n= 3 G0= 283 N01= 0.156 N02= 15.1 ", "n= 3 invt012= 1.528e8 "), "invt012= 1.528e8 ", "invt012=",
           "Hoffman2")]],
    # a law made of a law that gives no tangent, inside a wrapper that needs it: the law at fault
    # is named with the one that holds it (before, only the latter)
    (MEMBRANE, CP_ADDITIVE.replace("      ISOELAS\n        110000. 0.3\n", PRANDTL_EN_PLACE), "",
     ["erreur en lecture de la loi LOI_CONTRAINTES_PLANES : la loi interne PRANDTL_REUSS (dans LOI_ADDITIVE_EN_SIGMA)"
      " ne calcule pas sa tangente d sigma / d eps"], CP_ADDITIVE, "  fin_loi_contrainte_plane"),
    (BARRE, CPD_SEUL.replace("    ISOELAS\n      210000. 0.3\n", "    LOI_ADDITIVE_EN_SIGMA\n      ISOELAS\n        100000. 0.3\n"
                             + PRANDTL_EN_PLACE + "      fin_liste_lois_elementaires\n"), "",
     ["erreur en lecture de la loi LOI_CONTRAINTES_PLANES_DOUBLE : la loi interne PRANDTL_REUSS (dans"
      " LOI_ADDITIVE_EN_SIGMA) ne calcule pas sa tangente d sigma / d eps"], None, "  fin_loi_contrainte_plane_double"),
    # a wrapper of a 3D law given a 1D or 2D law: refused once the inner law is read, at the
    # wrapper's closing record (before, the local Newton failed at the first point)
    (MEMBRANE, CP % "ISOELAS1D", "",
     ["erreur en lecture de la loi LOI_CONTRAINTES_PLANES : la loi interne ISOELAS1D est une loi de dimension 1,"
      " il faut une loi 3D"], CP % "ISOELAS", "  fin_loi_contrainte_plane"),
    (MEMBRANE, CP % "ISOELAS2D_C", "",
     ["erreur en lecture de la loi LOI_CONTRAINTES_PLANES : la loi interne ISOELAS2D_C est une loi de dimension 2,"
      " il faut une loi 3D"], None, "  fin_loi_contrainte_plane"),
    (BARRE, CPD % "ISOELAS1D", "",
     ["erreur en lecture de la loi LOI_CONTRAINTES_PLANES_DOUBLE : la loi interne ISOELAS1D est une loi de"
      " dimension 1, il faut une loi 3D"], CPD % "ISOELAS", "  fin_loi_contrainte_plane_double"),
    (MEMBRANE, DP % "ISOELAS2D_D", "",
     ["erreur en lecture de la loi LOI_DEFORMATIONS_PLANES : la loi interne ISOELAS2D_D est une loi de dimension 2,"
      " il faut une loi 3D"], None, "    fin_loi_deformation_plane"),
    # a word or a number left after the last datum of a record of the composed laws, the
    # wrappers, the UMAT entry, the criterion, the projection, the thermal and friction laws,
    # after a curve of a Maxwell law: refused naming the law, the word, what it follows, the file
    # and the line of that record (before, passed over, or the record after it misread)
    *[(gabarit, avec_mot(saine, ligne, mot), apres,
       ["erreur en lecture de la loi %s : le mot %s est de trop apres %s, %%(lieu)s" % (loi, mot, suite)], saine,
       avec_mot(saine, ligne, mot).split("\n")[saine.split("\n").index(ligne)])
      for gabarit, saine, apres, lignes in [
          (CUBE, ADDITIVE, "", [
              ("    type_calcul= 1 tangent_ddl_via_eps= 0", "LOI_ADDITIVE_EN_SIGMA", "les options"),
              ("    ISOELAS", "LOI_ADDITIVE_EN_SIGMA", "la loi interne ISOELAS"),
              ("    ISOELAS sigma_seulement_", "LOI_ADDITIVE_EN_SIGMA", "la loi interne ISOELAS"),
              ("    fin_liste_lois_elementaires", "LOI_ADDITIVE_EN_SIGMA", "fin_liste_lois_elementaires")]),
          (CUBE_PONDERE, ADDITIVE_PONDEREE, "", [
              ("    avec_fonction_de_ponderation_", "LOI_ADDITIVE_EN_SIGMA", "les options"),
              ("    deb_fonct_= ft fin_fonct_", "LOI_ADDITIVE_EN_SIGMA", "fin_fonct_"),
              ("    les_grandeur_ponderation= def_equivalente AuPti_ fin_grandeur_ponderation_", "LOI_ADDITIVE_EN_SIGMA",
               "fin_grandeur_ponderation_"),
              ("    deb_fonct_ponder= f_un fin_fonct_ponder_", "LOI_ADDITIVE_EN_SIGMA", "fin_fonct_ponder_")]),
          (CUBE, MELANGE % "", "", [
              ("    grandeur_proportion= def_equivalente valeur_aux_noeuds= 0", "LOI_DES_MELANGES_EN_SIGMA",
               "grandeur_proportion= et ses options"),
              ("    ISOELAS calcule_si_prop_non_nulle_", "LOI_DES_MELANGES_EN_SIGMA", "la loi interne ISOELAS"),
              ("    fin_liste_lois_elementaires", "LOI_DES_MELANGES_EN_SIGMA", "fin_liste_lois_elementaires")]),
          (CUBE_COURBES, MELANGE_A, "", [
              ("    grandeur_proportion= def_equivalente valeur_aux_noeuds= 0 somme_pondere_etendue_",
               "LOI_DES_MELANGES_EN_SIGMA", "somme_pondere_etendue_"),
              ("    A= 2. avec_fonction_proportion_", "LOI_DES_MELANGES_EN_SIGMA", "avec_fonction_proportion_"),
              ("    fonction_prop= f_un", "LOI_DES_MELANGES_EN_SIGMA", "fonction_prop= f_un"),
              ("    ISOELAS", "LOI_DES_MELANGES_EN_SIGMA", "la loi interne ISOELAS")]),
          # the composed laws inside the wrappers
          (MEMBRANE, CP_ADDITIVE, "", [
              ("    NEWTON_LOCAL", "LOI_CONTRAINTES_PLANES", "la methode NEWTON_LOCAL"),
              ("    LOI_ADDITIVE_EN_SIGMA", "LOI_CONTRAINTES_PLANES", "la loi interne LOI_ADDITIVE_EN_SIGMA"),
              ("      ISOELAS", "LOI_ADDITIVE_EN_SIGMA", "la loi interne ISOELAS"),
              ("      fin_liste_lois_elementaires", "LOI_ADDITIVE_EN_SIGMA", "fin_liste_lois_elementaires"),
              ("  fin_loi_contrainte_plane", "LOI_CONTRAINTES_PLANES", "fin_loi_contrainte_plane")]),
          (MEMBRANE, DP_MELANGE, "", [
              ("    LOI_DES_MELANGES_EN_SIGMA", "LOI_DEFORMATIONS_PLANES", "la loi interne LOI_DES_MELANGES_EN_SIGMA"),
              ("      ISOELAS", "LOI_DES_MELANGES_EN_SIGMA", "la loi interne ISOELAS"),
              ("    fin_loi_deformation_plane", "LOI_DEFORMATIONS_PLANES", "fin_loi_deformation_plane")]),
          (BARRE, CPD_SEUL, "", [
              ("    NEWTON_LOCAL", "LOI_CONTRAINTES_PLANES_DOUBLE", "la methode NEWTON_LOCAL"),
              ("    ISOELAS", "LOI_CONTRAINTES_PLANES_DOUBLE", "la loi interne ISOELAS"),
              ("  fin_loi_contrainte_plane_double", "LOI_CONTRAINTES_PLANES_DOUBLE", "fin_loi_contrainte_plane_double")]),
          (CUBE, UMAT, "", [
              ("    nom_de_la_loi= ACIER  categorie= CAT_MECANIQUE  dim_loi= 3", "LOI_VIA_UMAT", "dim_loi= 3"),
              ("    utilisation_umat_interne", "LOI_VIA_UMAT", "utilisation_umat_interne"),
              ("    fin_loi_Umat", "LOI_VIA_UMAT", "fin_loi_Umat")]),
          (BARRE, CRITERE, "", [
              ("    TYPE_DE_CRITERE_ PLISSEMENT_BIEL", "LOI_CRITERE", "TYPE_DE_CRITERE_ PLISSEMENT_BIEL"),
              ("    ISOELAS1D", "LOI_CRITERE", "la loi interne ISOELAS1D"),
              ("    fin_loi_interne", "LOI_CRITERE", "fin_loi_interne"),
              ("  fin_loi_critere", "LOI_CRITERE", "fin_loi_critere")]),
          (MEMBRANE, CRITERE_MEMBRANE, "", [
              ("    LOI_CONTRAINTES_PLANES", "LOI_CRITERE", "la loi interne LOI_CONTRAINTES_PLANES"),
              ("    parametres_controle_pour_contraintes_planes_double_", "LOI_CRITERE",
               "parametres_controle_pour_contraintes_planes_double_"),
              ("      NEWTON_LOCAL", "LOI_CONTRAINTES_PLANES", "la methode NEWTON_LOCAL"),
              ("     NEWTON_LOCAL", "LOI_CONTRAINTES_PLANES_DOUBLE", "la methode NEWTON_LOCAL"),
              ("    fin_parametres_controle_pour_contraintes_planes_double_", "LOI_CRITERE",
               "fin_parametres_controle_pour_contraintes_planes_double_"),
              ("    avec_parametres_controle_pour_loi_critere_", "LOI_CRITERE", "avec_parametres_controle_pour_loi_critere_"),
              ("    fin_parametres_controle_pour_loi_critere_", "LOI_CRITERE", "fin_parametres_controle_pour_loi_critere_")]),
          (CUBE, PROJ % "2", REPERE, [
              ("    TYPE_PROJ_ANISO_ PROJ_ORTHO", "PROJECTION_ANISOTROPE_3D", "TYPE_PROJ_ANISO_ PROJ_ORTHO"),
              ("    A1= 1 A2= 2 A3= 1 B12= 1 B13= 1 B23= 1", "PROJECTION_ANISOTROPE_3D", "les coefficients"),
              ("    nom_repere_associe_ repere1", "PROJECTION_ANISOTROPE_3D", "nom_repere_associe_ repere1"),
              ("    ISOELAS", "PROJECTION_ANISOTROPE_3D", "la loi interne ISOELAS"),
              ("    fin_loi_interne", "PROJECTION_ANISOTROPE_3D", "fin_loi_interne"),
              ("    fin_loi_projection_anisotrope", "PROJECTION_ANISOTROPE_3D", "fin_loi_projection_anisotrope")]),
          (CUBE_MR, "HYPER_EXTERNE_W\n    W_potentiel_fonction_nD: f_MR sortie_post_ 1", "", [
              ("    W_potentiel_fonction_nD: f_MR sortie_post_ 1", "HYPER_EXTERNE_W", "les coefficients")]),
          (CUBE_MR, "HYPER_EXTERNE_W\n    W_potentiel_fonction_nD: f_MR", "", [
              ("    W_potentiel_fonction_nD: f_MR", "HYPER_EXTERNE_W", "les coefficients")]),
          (CUBE, HYPER_EXTERNE_PLACE, "", [
              ("    fin_parametres_fonction_expression_litterale_ sortie_post_ 1", "HYPER_EXTERNE_W", "les coefficients")]),
          (CUBE_VOLUME, "ISOHYPERBULK_GENE\n    omega_V= omega", "", [
              ("    omega_V= omega", "ISOHYPERBULK_GENE", "les coefficients")]),
          (BARRE_SE, "ISO_ELAS_SE1D\n    non_symetrique f_coefficient se nu= 0.3", "variation_section\n  E_BARRE 0\n", [
              ("    non_symetrique f_coefficient se nu= 0.3", "ISO_ELAS_SE1D", "nu= et sa valeur")]),
          (BARRE_SE, "ISO_ELAS_SE1D\n    f_coefficient se", "", [
              ("    f_coefficient se", "ISO_ELAS_SE1D", "la courbe de f_coefficient")]),
          (BARRE, THERMO % " compressibilite= 1.e-16\n    prepa_sortie_post= 1", "", [
              ("    alphaT= 1.2e-5 lambda= 50. cp= 460. compressibilite= 1.e-16", "LOI_ISO_THERMO",
               "compressibilite= et sa valeur"),
              ("    prepa_sortie_post= 1", "LOI_ISO_THERMO", "prepa_sortie_post= et sa valeur"),
              ("    fin_thermique_isotrope", "LOI_ISO_THERMO", "fin_thermique_isotrope")]),
          (BARRE, "ISOELAS1D\n    210000. 0.3\n  THERMIQUE LOI_ISO_THERMO\n    alphaT= 1.2e-5 lambda= 50. cp= 460."
                  " fin_thermique_isotrope", "", [
              ("    alphaT= 1.2e-5 lambda= 50. cp= 460. fin_thermique_isotrope", "LOI_ISO_THERMO", "cp= et sa valeur")]),
          (BARRE, THERMO % "\n    type_de_calcul_= 0", "", [
              ("    type_de_calcul_= 0", "LOI_ISO_THERMO", "type_de_calcul_= 0")]),
          (BARRE, THERMO % HOFFMAN, "", [
              ("    type_de_calcul_= 1 Cristalinite_= HOFFMAN", "LOI_ISO_THERMO", "Cristalinite_= HOFFMAN"),
              ("    coefficientsLoiHoffman_", "LOI_ISO_THERMO", "coefficientsLoiHoffman_"),
              ("    fin_coefficientsLoiHoffman_", "LOI_ISO_THERMO", "fin_coefficientsLoiHoffman_")]),
          (BARRE, TAIT % " prepa_sortie_post= 1", "", [
              ("    coefficients_bi", "LOI_DE_TAIT", "coefficients_bi"),
              ("    b1s= 1. b2s= 3.e-5 b3s= 1.e30 b4s= 0.", "LOI_DE_TAIT", "b4s= et sa valeur"),
              ("    b1m= 1. b2m= 3.e-5 b3m= 1.e30 b4m= 0.", "LOI_DE_TAIT", "b4m= et sa valeur"),
              ("    b5= 0. b6= 0. b7= 0. b8= 0. b9= 0.", "LOI_DE_TAIT", "b9= et sa valeur"),
              ("    lambda= 0.2 cp= 1500. prepa_sortie_post= 1", "LOI_DE_TAIT", "prepa_sortie_post= et sa valeur"),
              ("    fin_loi_tait", "LOI_DE_TAIT", "fin_loi_tait")]),
          (BARRE, TAIT % HOFFMAN.replace("HOFFMAN\n", "HOFFMAN2\n").replace(
              "n= 3 G0= 283 N01= 0.156 N02= 15.1 ", "n= 3 invt012= 1.528e8 "), "", [
              ("    lambda= 0.2 cp= 1500.", "LOI_DE_TAIT", "cp= et sa valeur"),
              ("    type_de_calcul_= 1 Cristalinite_= HOFFMAN2", "LOI_DE_TAIT", "Cristalinite_= HOFFMAN2"),
              ("    fin_coefficientsLoiHoffman_", "LOI_DE_TAIT", "fin_coefficientsLoiHoffman_")]),
          (CUBE_FROT, "ISOELAS\n    210000. 0.3\n  FROT LOI_COULOMB\n    mu_statique= 0.3 regularisation= 1 epsil= 0.01\n"
                      "    fin_loi_frottement_coulomb_", "", [
              ("    fin_loi_frottement_coulomb_", "LOI_COULOMB", "fin_loi_frottement_coulomb_")]),
          (CUBE, MAXWELL_PLACE, "", [
              ("    Fin_des_coordonnees_des_points", "MAXWELL3D", "la courbe de fac_mu_cissionD=")]),
          (CUBE_COURBES, MAXWELL_NOMS, "", [
              ("    E= 200000. nu= 0.25 mu= 100000. fac_mu_cissionD= f_un", "MAXWELL3D", "la courbe de fac_mu_cissionD="),
              ("    fac_E_cissionD= f_un", "MAXWELL3D", "la courbe de fac_E_cissionD=")]),
          (MEMBRANE, MAXWELL2D_PLACE, "", [
              ("    Fin_des_coordonnees_des_points", "MAXWELL2D_C", "la courbe de fac_E_Mises_Eps=")]),
      ]
      for ligne, loi, suite in lignes
      for mot in ("zzz", "7.")],
    # a word after the value of a setting of the criterion, the last of its record, is read
    # (before, passed over) and refused naming the law
    (MEMBRANE, CRITERE_MEMBRANE.replace("complet_ 1\n", "complet_ 1 zzz\n"), "",
     ["le mot cle est inconnu  on a lu : zzz\n de la loi LOI_CRITERE, %(lieu)s"], None,
     "      choix_calcul_epaisseur_si_relachement_complet_ 1 zzz"),
    # a keyword of the friction law unknown or out of its place names the law too
    (CUBE_FROT, "ISOELAS\n    210000. 0.3\n  FROT LOI_COULOMB\n    mu_statique= 0.3 zzz\n    fin_loi_frottement_coulomb_", "",
     ["erreur en lecture de la loi LOI_COULOMB : le mot cle lu  zzz est errone ou mal place, %(lieu)s"], None,
     "    mu_statique= 0.3 zzz"),
    # a word or a number after the closing keyword of HYPO_ELAS* and NEWTON*, after the bar's
    # restriction, on the record where a curve of HYPO_ELAS*, PRANDTL_REUSS*, ISOHYPERBULK_GENE or
    # MAXWELL3D ends (named, or the last record of a curve in place), after type_derivee on its own
    # record, and after the optional keywords of the common tail of a mechanical law: refused naming the law, the word, what it follows, the file
    # and the line (before, passed over)
    *[(gabarit, avec_mot(saine, ligne, mot), apres,
       ["erreur en lecture de la loi %s : le mot %s est de trop apres %s, %%(lieu)s" % (loi, mot, suite)], saine,
       avec_mot(saine, ligne, mot).split("\n")[saine.split("\n").index(ligne)])
      for gabarit, saine, apres, lignes in [
          (CUBE, HYPO3D % ("400000.", "160000."), "", [
              ("    fin_loi_HYPO_ELAS3D", "HYPO_ELAS3D", "fin_loi_HYPO_ELAS3D")]),
          (MEMBRANE, "HYPO_ELAS2D_C\n    Kc= 400000. mu= 160000.\n    fin_loi_HYPO_ELAS2D_C", "", [
              ("    fin_loi_HYPO_ELAS2D_C", "HYPO_ELAS2D_C", "fin_loi_HYPO_ELAS2D_C")]),
          (BARRE, HYPO1D_RESTR, "", [
              ("    restriction_traction_compression_ 0", "HYPO_ELAS1D", "restriction_traction_compression_ et sa valeur"),
              ("    fin_loi_HYPO_ELAS1D", "HYPO_ELAS1D", "fin_loi_HYPO_ELAS1D")]),
          (CUBE, NEWTON3D % ("1000.", "0.01"), "", [
              ("    fin_coeff_NEWTON3D", "NEWTON3D", "fin_coeff_NEWTON3D")]),
          (PLAN, "NEWTON2D_D\n    mu= 1000.\n    fin_coeff_NEWTON2D_D", "", [
              ("    fin_coeff_NEWTON2D_D", "NEWTON2D_D", "fin_coeff_NEWTON2D_D")]),
          (BARRE, "NEWTON1D\n    mu= 1000.\n    fin_coeff_NEWTON1D", "variation_section\n  E_BARRE 0\n", [
              ("    fin_coeff_NEWTON1D", "NEWTON1D", "fin_coeff_NEWTON1D")]),
          (CUBE_COURBES, HYPO_IIEPS % "f_un", "", [
              ("    Kc= 400000. Kc_IIeps_ f_un", "HYPO_ELAS3D", "la courbe de Kc_IIeps_"),
              ("    mu= 160000. mu_IIeps_ f_un", "HYPO_ELAS3D", "la courbe de mu_IIeps_")]),
          (CUBE_COURBES, HYPO_IIEPS % POINTS_EN_PLACE, "", [
              ("    Fin_des_coordonnees_des_points", "HYPO_ELAS3D", "la courbe de Kc_IIeps_")]),
          (CUBE_COURBES, "PRANDTL_REUSS\n    E= 210000. nu= 0.3\n    loi_ecrouissage ecr", "", [
              ("    loi_ecrouissage ecr", "PRANDTL_REUSS", "la courbe de loi_ecrouissage")]),
          (CUBE, ECR_EN_PLACE % "PRANDTL_REUSS", "", [
              ("    Fin_des_coordonnees_des_points", "PRANDTL_REUSS", "la courbe de loi_ecrouissage")]),
          (PLAN_COURBES, "PRANDTL_REUSS2D_D\n    E= 210000. nu= 0.3\n    loi_ecrouissage ecr", "", [
              ("    loi_ecrouissage ecr", "PRANDTL_REUSS2D_D", "la courbe de loi_ecrouissage")]),
          (BARRE, ECR_EN_PLACE % "PRANDTL_REUSS1D", "variation_section\n  E_BARRE 0\n", [
              ("    Fin_des_coordonnees_des_points", "PRANDTL_REUSS1D", "la courbe de loi_ecrouissage")]),
          (CUBE_VOLUME, BULK_EN_PLACE, "", [
              ("      debut_coef= 0. 0. 1000. fin_coef", "ISOHYPERBULK_GENE", "la courbe de omega_V=")]),
          # the factors of MAXWELL3D on the records after the data record, type_derivee first
          (CUBE_COURBES, "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000.\n    type_derivee 0\n    fac_mu_cissionD= f_un\n"
                         "    fac_E_cissionD= f_un\n    fin_coeff_MAXWELL3D", "", [
              ("    type_derivee 0", "MAXWELL3D", "type_derivee et sa valeur"),
              ("    fac_mu_cissionD= f_un", "MAXWELL3D", "la courbe de fac_mu_cissionD=")]),
          # the common tail, after a law read to its closing keyword or not, on one record or two
          (CUBE, "ISOELAS\n    200000. 0.3\n    type_de_deformation DEFORMATION_STANDART\n    permet_affichage_ 0", "", [
              ("    type_de_deformation DEFORMATION_STANDART", "ISOELAS", "type_de_deformation DEFORMATION_STANDART"),
              ("    permet_affichage_ 0", "ISOELAS", "permet_affichage_ et sa valeur")]),
          (BARRE, HYPO1D_RESTR + "\n    permet_affichage_ 0 type_de_deformation DEFORMATION_LOGARITHMIQUE", "", [
              ("    permet_affichage_ 0 type_de_deformation DEFORMATION_LOGARITHMIQUE", "HYPO_ELAS1D",
               "type_de_deformation DEFORMATION_LOGARITHMIQUE")]),
          (PLAN, "NEWTON2D_D\n    mu= 1000.\n    fin_coeff_NEWTON2D_D\n    type_de_deformation DEFORMATION_STANDART"
                 " permet_affichage_ 0", "", [
              ("    type_de_deformation DEFORMATION_STANDART permet_affichage_ 0", "NEWTON2D_D",
               "permet_affichage_ et sa valeur")]),
      ]
      for ligne, loi, suite in lignes
      for mot in ("zzz", "7.")],
    # before permet_affichage_ on the closing record of MAXWELL3D, only what that record may hold
    # (before, any word skipped); before type_derivee on MAXWELL1D's record, nothing (before, the
    # word taken for the keyword and the keyword for its value: a false warning, the rest passed)
    *[(gabarit, saine.replace(ligne, ligne.replace(avant, avant + mot + " ", 1)), apres,
       ["erreur en lecture de la loi %s : le mot %s est de trop apres les coefficients, %%(lieu)s"
        % (saine.split()[0], mot.split()[0])], saine,
       ligne.replace(avant, avant + mot + " ", 1))
      for gabarit, saine, apres, ligne, avant in [
          (CUBE, "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000.\n    fin_coeff_MAXWELL3D permet_affichage_ 1", "",
           "    fin_coeff_MAXWELL3D permet_affichage_ 1", "    "),
          (CUBE, "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000.\n    seule_deviatorique fin_coeff_MAXWELL3D"
                 " permet_affichage_ 1", "",
           "    seule_deviatorique fin_coeff_MAXWELL3D permet_affichage_ 1", "fin_coeff_MAXWELL3D "),
          (BARRE, "MAXWELL1D\n    E= 210000. mu= 210000. type_derivee 0\n    fin_coeff_MAXWELL1D",
           "variation_section\n  E_BARRE 0\n", "    E= 210000. mu= 210000. type_derivee 0", "210000. mu= 210000. "),
      ]
      for mot in ("zzz", "7.", "seule_deviatorique")
      if not (mot == "seule_deviatorique" and "MAXWELL3D" in saine)],
    # a word before the closing keyword on a closing record of its own (before, dropped: a
    # second type_derivee, a partition word, anything)
    *[(gabarit, "%s\n    Kc= 400000. mu= 160000. type_derivee 0\n    %s fin_loi_%s" % (loi, mot, loi), "",
       ["erreur en lecture de la loi %s : le mot %s est de trop apres les coefficients, %%(lieu)s" % (loi, mot.split()[0])],
       "%s\n    Kc= 400000. mu= 160000. type_derivee 0\n    fin_loi_%s" % (loi, loi), "    %s fin_loi_%s" % (mot, loi))
      for gabarit, loi in ((CUBE, "HYPO_ELAS3D"), (MEMBRANE, "HYPO_ELAS2D_C"))
      for mot in ("zzz", "type_derivee 1", "seule_spherique")],
    # a display level given in the law's own records, then again in the common tail
    *[(CUBE, "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000.\n    fin_coeff_MAXWELL3D permet_affichage_ 1\n" + queue, "",
       ["erreur en lecture de la loi MAXWELL3D : le mot permet_affichage_ est de trop apres permet_affichage_ et sa "
        "valeur (une seule fois), %(lieu)s"],
       "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000.\n    fin_coeff_MAXWELL3D permet_affichage_ 1", queue)
      for queue in ("    permet_affichage_ 2", "    type_de_deformation DEFORMATION_STANDART permet_affichage_ 2")],
    # type_derivee before permet_affichage_ without its value
    (CUBE, "MAXWELL3D\n    E= 200000. nu= 0.25 mu= 100000.\n    fin_coeff_MAXWELL3D type_derivee permet_affichage_ 1",
     "", ["erreur en lecture de la loi MAXWELL3D : le mot type_derivee est de trop apres les coefficients, %(lieu)s"],
     None, "    fin_coeff_MAXWELL3D type_derivee permet_affichage_ 1"),
]


def main():
    exe = kv.kvpp()
    ec = kv.Echecs()
    sanitise = kv.sanitise(exe)
    sains = set()
    for gabarit, loi, apres, textes, saine, *enregistrement in CAS:
        # under the sanitizers a number left on a record is the optimised run's: the word
        # left on the same record takes the same path
        if sanitise and (any("7. est de trop" in t or "nombre 7." in t for t in textes) or loi in OPTIMISE_SEUL):
            continue
        nom = loi.split()[0]
        texte = gabarit % (loi, apres)
        # the record of the faulty value: the law's first data record, unless told
        lignes = texte.split("\n")
        ligne = lignes.index(enregistrement[0]) + 1 if enregistrement else lignes.index("  MATIERE " + nom) + 2
        rep = kv.dossier("coef")
        kv.ecrit(os.path.join(rep, "essai.info"), texte)
        code, sortie = kv.lance(exe, rep, "essai", attente=120)
        fin = kv.fin_de_sortie(sortie)
        ec.verifie(code == 1, "%s: exit code %s, expected 1\n%s" % (loi, code, fin))
        for t in textes:
            # the place, where the message names it: the record of the faulty value
            t = t % {"lieu": "fichier essai.info ligne %d" % ligne} if "%(lieu)s" in t else t
            ec.verifie(t in sortie, "%s: message missing: %s\n%s" % (loi, t, fin))
        ec.verifie("essai.info" in sortie and ("numero de la ligne  courante =    %d" % ligne) in sortie,
                   "%s: the file and its line %d are not named\n%s" % (loi, ligne, fin))
        ec.verifie("INCREMENT DE CHARGE" not in sortie, "%s: the calculation started\n%s" % (loi, fin))
        ec.verifie(not kv.rapport_sanitizer(sortie), "%s: sanitizer report\n%s" % (loi, fin))
        print("%-70s code %s" % (loi.replace("\n", " ")[:70], code))
        # a sound block shared by several rows runs once
        if saine is None or gabarit % (saine, apres) in sains:
            continue
        sains.add(gabarit % (saine, apres))
        rep = kv.dossier("coef_sain")
        kv.ecrit(os.path.join(rep, "essai.info"), gabarit % (saine, apres))
        code, sortie = kv.lance(exe, rep, "essai", attente=120)
        ec.verifie(code == 0, "%s: exit code %s, expected 0\n%s" % (saine, code, kv.fin_de_sortie(sortie)))
        ec.verifie(not kv.rapport_sanitizer(sortie), "%s: sanitizer report" % saine)
        for f in sorted(os.listdir(rep)):
            if f != "essai.info" and os.path.isfile(os.path.join(rep, f)):
                ec.verifie(not PAS_UN_NOMBRE.search(open(os.path.join(rep, f), errors="replace").read()),
                           "%s: %s holds a value that is not a number" % (saine, f))
    ec.fin()


if __name__ == "__main__":
    main()
