"""Records that end with a word too many, or whose values mean nothing, refused while the
command file is read: each run stops with exit code 1 before any increment, names the
record's word or value, the file and the line of the record, and leaves no .reac; the same
record without the fault runs to its end with exit code 0.

  - a word after the value of a parameter of each section of the algorithm's parameters
    (system, step control, dynamics, display, contact, energies, geometric calculations),
    a value alone or after a list closed by its end word;
  - a word after the kind (enu=) of the first record of a linear condition, after
    fin_list_refs_associe_ (or after the time window of that record), after
    stricte_egalite_, after fin_list_coefficients_ of a linear condition;
  - a linear condition whose window TEMPS_MINI= < t <= TEMPS_MAXI= holds at no time
    (TEMPS_MINI= absent stands for 0), in statics and in Newmark;
  - fusion_noeuds_proches_ with a word, a negative or an infinite distance, or a word after it;
  - CONTACT_TYPE that is not a whole number;
  - a word after the record of each element datum that holds no value of its own (the
    variation of section of a bar, the hourglass control and the frame of anisotropy of a
    cube, the transverse stabilisation of a membrane, the integrals and the statistics),
    on the first record of its list or on a later one;
  - a word after the kind of a function nD defined in place, through the readers of the laws
    (ISOELAS, HYPO_ELAS3D, HYPER_EXTERNE_W, MOONEY_RIVLIN_3D, ORTHOELA3D, the display
    function) and of a combined function, of the kinds FONCTION_EXPRESSION_LITTERALE_nD and
    FONCTION_COURBE1D; un_argument= without its name, deb_list_var_ not closed;
  - a word or a number after the method and the number of the buckling's eigenvalues, and
    that record's other refusals, with their place.
"""
import concurrent.futures
import os

import coefficients_refuses as cf
import combiner_arrets_lecture as ca
import conditions_refusees as cr
import kvcases as kv

# the cube of conditions_refusees, a linear condition tying UX of node 5 to that of node 6
CONDITION = ("condition_limite_lineaire_\n  N_5 enu= UX\n    refs_associe= N_6 fin_list_refs_associe_\n"
             "    val_condi_lineaire= 0. coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n")
STRICTE = "condition_limite_lineaire_\n  N_5 enu= UX\n    refs_associe= N_6 fin_list_refs_associe_\n    stricte_egalite_\n"
REFS = "    refs_associe= N_6 fin_list_refs_associe_"
# a record 2 holding only the scale: UZ of the top nodes held at 0
ECHELLE = ("condition_limite_lineaire_\n  N_HAUT enu= UX\n    ECHELLE: 1.\n"
           "    val_condi_lineaire= 0. coefficients= 0 0 1 fin_list_coefficients_\n")
COEFS = "    val_condi_lineaire= 0. coefficients= 1 0 0 -1 0 0 fin_list_coefficients_"


# Newmark's trapezoidal rule over two steps
NEWMARK = cr.STATIQUE.replace("non_dynamique\n", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n").replace(
    "  DELTAt 1.\n  TEMPSFIN 1.\n", "  DELTAt 1.e-5\n  TEMPSFIN 2.e-5\n").replace("  PRECISION 1.e-7\n", "  ITERATIONS 20\n  PRECISION 1.e-3\n")


def cube(calcul="statique", apres_blocages="", sections="", apres_maillage=""):
    texte = NEWMARK if calcul == "newmark" else cr.STATIQUE
    texte = texte.replace("< cube.kor\n", "< cube.kor\n" + apres_maillage, 1)
    texte = texte.replace("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\n" + apres_blocages, 1)
    return texte.replace("resultats\n", sections + "resultats\n", 1)


def section(nom, record):
    return "%s\n  %s\n" % (nom, record)


# one mesh, a contact zone on it and CONTACT_TYPE as given: no slave mesh is declared
ZONE = "zone_contact\n  N_HAUT F_FACE\n"


def zone_seule(record):
    return cube(sections=section("para_contact", record)).replace("charges\n", ZONE + "charges\n", 1)


LIGNE_ZONE = zone_seule("CONTACT_TYPE 2").splitlines().index("  N_HAUT F_FACE") + 1


# (name, base "cube" or "contact", calculation, command file text builder from the record,
# the sound record, the faulty record, words of the message)
def para(nom, sain, mot="zzz"):
    return (nom + " " + sain.split()[0], "cube", "statique", lambda r: cube(sections=section(nom, r)),
            sain, sain + " " + mot, ['le mot "%s" est en trop' % mot, sain.split()[0]])


CAS = [
    para("para_syteme_lineaire", "TYPE_MATRICE BANDE_SYMETRIQUE"),
    para("para_syteme_lineaire", "TOLERANCE 1.e-12"),
    para("para_syteme_lineaire", "TOLERANCE_S_SECONDAIRE_S_ 1.e-10 FIN_TOLERANCE_SECONDAIRES_"),
    para("para_pilotage_equi_global", "FACTEUR_DIMINUTION 2."),
    para("para_pilotage_equi_global", "TYPE_DE_PILOTAGE PILOTAGE_BASIQUE"),
    para("para_dedies_dynamique", "TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX"),
    para("para_dedies_dynamique", "VISCOSITE_ARTIFICIELLE 0.01", "0.02"),
    para("para_affichage", "FREQUENCE_AFFICHAGE_INCREMENT 1"),
    para("para_affichage", "NB_CHIFFRE_POUR_DOUBLE_CALCUL 17"),
    para("para_energie", "NB_INCR_CAL_ENERG 1"),
    para("para_calculs_geometriques", "POINT_INTERNE_NB_EXTERNE 3"),
    # a value or a keyword that the section does not know, a value out of its range
    *[(nom, "cube", "statique", lambda r, s=sec: cube(sections=section(s, r)), sain, faux, mots)
      for nom, sec, sain, faux, mots in [
          ("masse inconnue", "para_dedies_dynamique", "TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX",
           "TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_EF",
           ['TYPE_CALCUL_MATRICE_MASSE : type de matrice de masse inconnu, mot lu : "MASSE_DIAG_EF"']),
          ("masse inconnue et mot en trop", "para_dedies_dynamique", "TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE",
           "TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_EF zzz", ['mot lu : "MASSE_DIAG_EF"']),
          ("mot cle inconnu de para_dedies_dynamique", "para_dedies_dynamique", "VISCOSITE_ARTIFICIELLE 0.01",
           "VISCOSITE_ARTIFICIEL 0.01", ["pour les donnees lie à la dynamique, nom lu : VISCOSITE_ARTIFICIEL"]),
          ("mot cle inconnu de para_affichage", "para_affichage", "FREQUENCE_AFFICHAGE_INCREMENT 1",
           "FREQUENCE_AFICHAGE 1", ["FREQUENCE_AFICHAGE"]),
          ("FACTEUR_DIMINUTION 0.5", "para_pilotage_equi_global", "FACTEUR_DIMINUTION 2.", "FACTEUR_DIMINUTION 0.5",
           ["doit etre strictement superieur a 1, valeur lue : 0.5"]),
          ("TYPE_MATRICE inconnu", "para_syteme_lineaire", "TYPE_MATRICE BANDE_SYMETRIQUE",
           "TYPE_MATRICE BANDE_SYMETRIQ", ['nom de matrice inconnu, mot lu : "BANDE_SYMETRIQ"']),
          ("liste sans fin", "para_syteme_lineaire", "TOLERANCE_S_SECONDAIRE_S_ 1.e-10 FIN_TOLERANCE_SECONDAIRES_",
           "TOLERANCE_S_SECONDAIRE_S_ 1.e-10", ["le mot de fin FIN_TOLERANCE_SECONDAIRES_ manque"]),
      ]],
    # a contact zone in a file of one mesh: CONTACT_TYPE and the zone are named
    ("zone de contact sans maillage esclave", "cube", "statique", zone_seule, "CONTACT_TYPE 0", "CONTACT_TYPE 2",
     ["il n'y a pas de maillage disponible pour le contact", "CONTACT_TYPE 2 lu au",
      "zone de contact lue dans le fichier cube.info ligne %d" % LIGNE_ZONE]),
    ("para_contact CONTACT_TYPE", "contact", "statique", None, "CONTACT_TYPE 2", "CONTACT_TYPE 2 zzz",
     ['le mot "zzz" est en trop', "CONTACT_TYPE"]),
    ("para_contact PENALISATION_PENETRATION", "contact", "statique", None,
     "CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.", "CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100. zzz",
     ['le mot "zzz" est en trop', "PENALISATION_PENETRATION"]),
    *[("CONTACT_TYPE %s" % v, "contact", "statique", None, "CONTACT_TYPE 2", "CONTACT_TYPE %s" % v,
       ["type de contact inconnu, valeur lue : %s" % v]) for v in ("1.5", "-0.5")],
    # linear conditions, in statics and in Newmark
    *[("condition %s %s" % (quoi, calcul), "cube", calcul, lambda r, c=calcul, b=base, a=avant: cube(c, b.replace(a, r)),
       avant.strip(), apres.strip(), mots)
      for calcul in ("statique", "newmark")
      for quoi, base, avant, apres, mots in [
          ("mot apres enu=", CONDITION, "  N_5 enu= UX", "  N_5 enu= UX zzz",
           ['le mot "zzz" est en trop apres enu= UX']),
          ("mot apres fin_list_refs_associe_", CONDITION, REFS, REFS + " zzz",
           ['le mot "zzz" est en trop apres fin_list_refs_associe_']),
          ("mot apres la fenetre", CONDITION, REFS, REFS + " TEMPS_MINI= 0. TEMPS_MAXI= 1. zzz",
           ['le mot "zzz" est en trop apres fin_list_refs_associe_']),
          ("mot apres stricte_egalite_", STRICTE, "    stricte_egalite_", "    stricte_egalite_ zzz",
           ['le mot "zzz" est en trop apres stricte_egalite_']),
          ("valeur avant stricte_egalite_", STRICTE, "    stricte_egalite_",
           "    val_condi_lineaire= 0. stricte_egalite_", ["on attendait stricte_egalite_", "val_condi_lineaire="]),
          ("mot apres fin_list_coefficients_", CONDITION, COEFS, COEFS + " zzz",
           ['le mot "zzz" est en trop apres fin_list_coefficients_']),
          ("fenetre 0.5 0.5", CONDITION, REFS, REFS + " TEMPS_MINI= 0.5 TEMPS_MAXI= 0.5",
           ["TEMPS_MINI= 0.5 n'est pas inferieur a TEMPS_MAXI= 0.5", "n'agirait a aucun temps", "N_5"]),
          ("fenetre 1 0.5", CONDITION, REFS, REFS + " TEMPS_MINI= 1. TEMPS_MAXI= 0.5",
           ["TEMPS_MINI= 1 n'est pas inferieur a TEMPS_MAXI= 0.5", "n'agirait a aucun temps"]),
          ("fenetre sans debut", STRICTE, REFS, REFS + " TEMPS_MAXI= 0.",
           ["TEMPS_MINI= 0 n'est pas inferieur a TEMPS_MAXI= 0", "n'agirait a aucun temps"]),
          # record 2 of the scale alone, or with the window in any order
          ("mot apres ECHELLE:", ECHELLE, "    ECHELLE: 1.", "    ECHELLE: 1. zzz",
           ["on attendait val_condi_lineaire= , et on a lue: zzz"]),
          ("fenetre 0.5 0.5 puis ECHELLE:", ECHELLE, "    ECHELLE: 1.", "    TEMPS_MINI= 0.5 TEMPS_MAXI= 0.5 ECHELLE: 1.",
           ["TEMPS_MINI= 0.5 n'est pas inferieur a TEMPS_MAXI= 0.5", "n'agirait a aucun temps", "N_HAUT"]),
          ("ECHELLE: deux fois", ECHELLE, "    ECHELLE: 1.", "    ECHELLE: 1. TEMPS_MAXI= 1. ECHELLE: 2.",
           ["le mot cle ECHELLE: est donne deux fois"]),
          ("ECHELLE: sans reel", ECHELLE, "    ECHELLE: 1.", "    ECHELLE: un",
           ["on attendait un reel pour ECHELLE: et on a lue: un"]),
      ]],
    # the merging distance
    *[("fusion_noeuds_proches_ %s" % d, "cube", "statique", lambda r: cube(apres_maillage=r + "\n"),
       "fusion_noeuds_proches_ 1.e-6", "fusion_noeuds_proches_ %s" % d, mots)
      for d, mots in [
          ("abc", ['erreur en lecture de fusion_noeuds_proches_', 'valeur lue : "abc"']),
          ("-1.", ['erreur en lecture de fusion_noeuds_proches_', 'valeur lue : "-1."']),
          ("inf", ['erreur en lecture de fusion_noeuds_proches_', 'valeur lue : "inf"']),
          ("1.e-6x", ['valeur lue : "1.e-6x"']),
          ("1.e-6 zzz", ['fusion_noeuds_proches_ : le mot "zzz" est en trop']),
      ]],
]
# the element data, each on the fixture that uses it: (keyword, fixture, law, sound
# record, another record of the list put before it, or None)
ORTHO = cf.ORTHO % ("ORTHOELA3D", "20000", "0.2", "10000")
ISOELAS = "ISOELAS\n    210000. 0.3"
DONNEES = [
    ("variation_section", cf.BARRE, "ISOELAS1D\n    210000. 0.3", "E_BARRE 0", None),
    ("hourglass_gestion_", cf.CUBE, ISOELAS, "E_CUBE STABHOURGLASS_PAR_COMPORTEMENT MATIERE 0.01", None),
    ("stabilisation_transvers_membrane_biel_", cf.MEMBRANE, cf.CP % "ISOELAS",
     "E_PLAQUE STABMEMBRANE_BIEL_PREMIER_ITER une_valeur_numerique_ 0.1", None),
    ("repere_anisotropie_", cf.CUBE, ORTHO, "E_CUBE repere1 orthonorme_ par_fonction_nD_ fonction_nD_ f_repere", None),
    ("integrale_sur_volume_", cf.CUBE, ISOELAS, "E_CUBE un_ddl_etendu_ SIG11", "E_CUBE un_ddl_etendu_ SIG22"),
    ("integrale_sur_vol_et_temps_", cf.CUBE, ISOELAS, "nom_mail= CUBE E_CUBE un_ddl_etendu_ SIG11",
     "E_CUBE un_ddl_etendu_ SIG22"),
    ("statistique_sur_RefNoeuds_", cf.CUBE, ISOELAS, "N_XL un_ddl_etendu_ X1", "N_X0 un_ddl_etendu_ X1"),
    ("statistique_sur_RefNoeuds_et_temps_", cf.CUBE, ISOELAS, "N_XL un_ddl_etendu_ UX", "N_X0 un_ddl_etendu_ X1"),
]
CAS += [
    ("%s, %s" % (mot, ou), "cube", "statique", lambda r, b=base, l=loi, m=mot: b % (l, "%s\n  %s\n" % (m, r)),
     avant + sain, avant + sain + " zzz", ['le mot "zzz" n\'est pas lu', "section " + mot])
    for mot, base, loi, sain, autre in DONNEES
    for ou, avant in [("mot en trop", "")] + ([("mot en trop au second enregistrement", autre + "\n  ")] if autre else [])
]
# the records of a combined calculation (the oscillator of combiner_arrets_lecture, its mesh in
# the command file) and of the dynamic schemes' parameters: a word or a value after the last
# one the record takes
def remplace_ligne(base, sain, record):
    assert base.count(sain + "\n") == 1, sain
    return base.replace(sain + "\n", record + "\n", 1)


def avec_courbe(genre, points):
    # a load factor of 1 throughout, given by a curve of points of that kind
    return ca.BASE.replace("controle\n", "typecharge\n  TYPE4 %s\n  Debut_des_coordonnees_des_points\n%s\n"
                           "  Fin_des_coordonnees_des_points\ncontrole\n" % (genre, "\n".join(points)), 1)


HHT = NEWMARK.replace("  beta_et_gamma= 0.25 0.5\n", "  hht= -0.05\n")
NEWMARK_GROUPES = NEWMARK.replace("  beta_et_gamma= 0.25 0.5\n", "  beta_et_gamma= 0.25 0.5\n  avec_pilote_masse_scaling_\n"
                                  "  ou_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_ 0.1\n"
                                  "  fin_pilote_masse_scaling_\n  cL_a_chaque_iteration_ 0\n")
# the mass-scaling group's target ratios: strictly positive, each record once
RATIO_DIAG = "  ou_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_ 0.1"
CAS += [
    ("newmark, masse scaling " + nom, "cube", "newmark", lambda r, b=NEWMARK_GROUPES: remplace_ligne(b, RATIO_DIAG, r),
     RATIO_DIAG, faux, mots)
    for nom, faux, mots in [
        ("ratio -1", RATIO_DIAG.replace("0.1", "-1."), ["le ratio cible apres ou_pilotage_masse_scaling_par_maxRatioDiag_"
                                                       "masseSurRaideur_ doit etre strictement positif, on a lu: -1"]),
        ("ratio 0", RATIO_DIAG.replace("0.1", "0."), ["doit etre strictement positif, on a lu: 0"]),
        ("deux fois", RATIO_DIAG + "\n" + RATIO_DIAG.replace("0.1", "0.2"),
         ["ou_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_ est donne deux fois"]),
        *[("ratio " + (mot or "absent"), RATIO_DIAG.replace(" 0.1", (" " + mot) if mot else ""),
           ["la valeur du parametre ou_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_ : %s n'est pas un reel fini"
            % (mot or "rien")]) for mot in ("nan", "inf", "abc", "")],
        ("et_ deux fois", "  et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_ 2.\n"
         "  et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_ 3.",
         ["et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_ est donne deux fois"]),
    ]
]
CAS += [
    ("%s, %s" % (calcul, sain.strip()), "cube", calcul, lambda r, b=base, s=sain: remplace_ligne(b, s, r),
     sain, sain + " " + mot, ['le mot "%s" est en trop apres %s' % (mot, apres)])
    for calcul, base, sain, mot, apres in [
        ("combiner", ca.BASE, "  liste_algorithmes_a_combiner_", "zzz", "liste_algorithmes_a_combiner_"),
        ("combiner", ca.BASE, "  non_dynamique", "zzz", "le type de calcul non_dynamique"),
        ("combiner", ca.BASE, "  dynamique_implicite", "zzz", "le type de calcul dynamique_implicite"),
        ("combiner", ca.BASE, "    beta_et_gamma= 0.25 0.5", "0.3", "beta_et_gamma= et ses deux valeurs"),
        ("combiner", ca.BASE, "  fin_liste_algorithmes_a_combiner_", "zzz", "fin_liste_algorithmes_a_combiner_"),
        ("combiner", ca.BASE, "    choix_algo_ f_choix", "zzz", "choix_algo_ f_choix"),
        ("combiner", ca.BASE, "    gestion_sauvegarde_ f_valide", "zzz", "gestion_sauvegarde_ f_valide"),
        ("combiner", ca.BASE, "==PARA_SPECIFIQUE_SOUS_ALGO== 1", "zzz", "==PARA_SPECIFIQUE_SOUS_ALGO== 1"),
        ("combiner", ca.BASE, "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==", "zzz", "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_=="),
        ("newmark", NEWMARK, "  beta_et_gamma= 0.25 0.5", "0.3", "beta_et_gamma= et ses deux valeurs"),
        # the mass-scaling group's opening and closing keywords, each alone on its record;
        # the boundary conditions' record ends with its value
        *[("newmark", NEWMARK_GROUPES, sain, mot, apres) for sain, mot, apres in [
            ("  avec_pilote_masse_scaling_", "zzz", "avec_pilote_masse_scaling_"),
            ("  avec_pilote_masse_scaling_", "ou_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_",
             "avec_pilote_masse_scaling_"),
            ("  fin_pilote_masse_scaling_", "zzz", "fin_pilote_masse_scaling_"),
            ("  cL_a_chaque_iteration_ 0", "zzz", "cL_a_chaque_iteration_ et sa valeur"),
        ]],
        ("hht", HHT, "  hht= -0.05", "0.1", "hht= et sa valeur"),
        ("differences centrees", cr.DYNAMIQUE["explicite"].replace(
            "dynamique_explicite\n", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 2\n", 1),
         "  type_cal_equilibre= 2", "zzz", "type_cal_equilibre= 2"),
        *[(nom, cr.DYNAMIQUE["explicite"].replace(
            "dynamique_explicite\n", "%s\nPARA_TYPE_DE_CALCUL\n%s\n" % (calcul, record), 1), record, mot, apres)
          for nom, calcul, record, mot, apres in [
              ("tchamwa", "dynamique_explicite_tchamwa", "  phi= 1.01", "zzz",
               "les parametres de l'algorithme de tchamwa"),
              ("tchamwa", "dynamique_explicite_tchamwa", "  phi= 1.01 typeCalEqui= 1", "2",
               "les parametres de l'algorithme de tchamwa"),
              ("zhai", "dynamique_explicite_zhai", "  phi_minus= 0.5 grand_phi= 0.5 gamma= 0.5 beta= 0.08",
               "zzz", "beta= et sa valeur"),
              ("chung-lee", "dynamique_explicite_chung_lee", "  beta= 1.", "1.", "beta= et sa valeur"),
              ("bonelli", "dynamique_explicite_bonelli", "  k_max_ 2 rho_b_ 0.6 nb_pt_int_t_ 3", "zzz",
               "les parametres de l'algorithme de bonelli"),
              ("runge-kutta", "dynamique_Runge_Kutta", "  algo_kutta_ 5 algoErrAbs_ 1.e-9 algoErrRel_ 1.e-9",
               "zzz", "les parametres de l'algorithme de runge-kutta"),
          ]],
        *[("relaxation", cr.DYNAMIQUE["relaxation"].replace(
            "  typeCalRelaxation= 1 lambda= 0.6", "  typeCalRelaxation= 1 lambda= 0.6\n" + record, 1)
           if record else cr.DYNAMIQUE["relaxation"], sain, mot, apres)
          for record, sain, mot, apres in [
              ("", "  typeCalRelaxation= 1 lambda= 0.6", "zzz", "les parametres de la relaxation dynamique"),
              ("  parametre_calcul_de_la_masse_ casMass_relax= 3", "  parametre_calcul_de_la_masse_ casMass_relax= 3",
               "4", "parametre_calcul_de_la_masse_ et ses valeurs"),
              ("  pilotageAutolambda_ lambda_min= 0.6 lambda_max= 10. delta_lambda= 0.1",
               "  pilotageAutolambda_ lambda_min= 0.6 lambda_max= 10. delta_lambda= 0.1", "zzz",
               "pilotageAutolambda_ et ses valeurs"),
              ("  choix_mini_masse_nul= 0 proportion_cinetique= 0.1", "  choix_mini_masse_nul= 0 proportion_cinetique= 0.1",
               "zzz", "les parametres de la relaxation dynamique"),
          ]],
        # the head, the mesh, the materials, a curve, a function
        ("combiner", ca.BASE, "dimension 1", "2", "dimension 1"),
        ("combiner", ca.BASE, "  2 NOEUDS", "5", "2 NOEUDS"),
        ("combiner", ca.BASE, "  1 ELEMENTS", "zzz", "1 ELEMENTS"),
        ("combiner", ca.BASE, "  E_BARRE ACIER", "ACIER", "la reference E_BARRE et son materiau ACIER"),
        ("combiner", ca.BASE, "  ACIER ISOELAS1D", "zzz", "le materiau ACIER et sa loi ISOELAS1D"),
        *[(genre, avec_courbe(genre, points), points[0], mot, "le point de la courbe")
          for genre, points, mot in [
              ("COURBEPOLYLINEAIRE_1_D", ["  Coordonnee dim= 2 0. 1.", "  Coordonnee dim= 2 1. 1."], "7."),
              ("COURBE_POLY_LAGRANGE", ["  Coordonnee dim= 2 0. 1.", "  Coordonnee dim= 2 1. 1."], "zzz"),
              ("COURBEPOLYHERMITE_1_D", ["  Coordonnee dim= 3 0. 1. 0.", "  Coordonnee dim= 3 1. 1. 0."], "0.")]],
        ("combiner", ca.BASE, "  f_choix FONCTION_EXPRESSION_LITTERALE_nD", "zzz",
         "le nom f_choix et le type FONCTION_EXPRESSION_LITTERALE_nD"),
        ("combiner", ca.BASE, "    fct= 1\n  fin_parametres_fonction_expression_litterale_", "zzz",
         "fin_parametres_fonction_expression_litterale_"),
    ]]
# the curves of les_courbes_1D, one section of one curve per kind: a word after the kind on its
# record, after the last value of any other record, after an end keyword (each must be a word
# of its own: one glued to a value is no end)
COURBES = [
    ("COURBEPOLYLINEAIRE_1_D", ["decalageX_= 0. decalageY_= 0.", "Debut_des_coordonnees_des_points",
                                "  Coordonnee dim= 2 0. 1.", "  Coordonnee dim= 2 1. 1.", "Fin_des_coordonnees_des_points"]),
    ("COURBE_POLY_LAGRANGE", ["Debut_des_coordonnees_des_points", "  Coordonnee dim= 2 0. 1.",
                              "  Coordonnee dim= 2 1. 1.", "Fin_des_coordonnees_des_points"]),
    ("COURBEPOLYHERMITE_1_D", ["Debut_des_coordonnees_des_points", "  Coordonnee dim= 3 0. 1. 0.",
                               "  Coordonnee dim= 3 1. 1. 0.", "Fin_des_coordonnees_des_points"]),
    ("CPL1D", None),
    ("COURBEPOLYNOMIALE", ["debut_coef= 1. 2. fin_coef"]),
    ("COURBE_EXPOAFF", ["gamma= 10. alpha= -2. n= 1.3"]),
    ("COURBE_EXPO_N", ["gamma= 10. alpha= -2. n= 1.3"]),
    ("COURBE_EXPO2_N", ["gamma= 10. alpha= -2. n= 1.3"]),
    ("COURBE_RELAX_EXPO", ["xa= 2. xb= -1. xc= 1.3 avec_bornesMinMax_", "xmin= 0. xmax= 3.", "fin_bornesMinMax_"]),
    ("COURBE_UN_MOINS_COS", ["a= 0. b= 1. c= 1."]),
    ("COURBE_COS", ["a= 0. b= 1. ampli= 2. alph= 3. bet= 0.5 en_degre_"]),
    ("COURBE_SIN", ["ampli= 2. alph= 3."]),
    ("COURBE_TANH", ["a= 100. b= -32. c= 295. d= 22."]),
    ("COURBE_LN_COSH", ["a= 0. b= 1. al= 2. be= 3.", "ga= 0.5 ke= 2.", "fin_coefficients_courbe_ln_cosh_"]),
    ("COURBE_TRIPODECOS3PHI", ["gamma= 0.9 n= 0.1 val_absolu_cos(3x)_"]),
    ("COURBE_SIXPODECOS3PHI", ["gamma= 0.9 n= 0.1"]),
    # an expression takes the rest of its record: the parameters before it, the end keyword
    ("COURBE_EXPRESSION_LITTERALE_1D", ["a= 0. b= 10.", "f(x)= 2.*x^2 + 1.",
                                        "fin_parametres_courbe_expression_litterale_"]),
    ("COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D", ["a= 0. b= 10.", "f(x)= x^2", "f'(x)= 2*x", 'f"(x)= 2',
                                                     "fin_parametres_courbe_expression_litterale_"]),
    ("F1_PLUS_F2", ["courbe1= c_p ponder_ 2.", "courbe2= c_p"]),
    ("F1_ROND_F2", ["courbe1= c_p", "courbe2= COURBEPOLYNOMIALE", "debut_coef= 1. 0. 2. fin_coef"]),
    ("F_CYCLIQUE", ["courbe1= c_p", "longueur_cycle_= 1. amplification_= 2."]),
    ("F_CYCLE_ADD", ["courbe1= COURBE_SIN", "ampli= 1.", "longueur_cycle_= 1."]),
    ("F_UNION_1D", ["Xmin= -10. courbe= c_p Xmax= 0.", "courbe= COURBE_COS", "ampli= 1.", "Xmax= 10.",
                    "courbe= c_p",
                    "fin_courbe_union"]),
]
# the curve that the composed ones name
C_P = "  c_p COURBEPOLYNOMIALE\n    debut_coef= 1. 3. fin_coef\n"


def section_courbe(genre, lignes):
    if lignes is None:
        return "les_courbes_1D\n  c_cpl CPL1D DdlP 0. 0. 1. 1. FdlP\n"
    return ("les_courbes_1D\n" + (C_P if "c_p" in " ".join(lignes) else "") + "  c_%s %s\n" % (genre.lower(), genre)
            + "".join("    %s\n" % l for l in lignes))


def avec_section(texte, section):
    return cube().replace("choix_materiaux\n", section + "choix_materiaux\n", 1) if texte is None else texte


CAS += [
    ("les_courbes_1D %s, %s" % (genre, sain.strip()), "cube", "statique",
     lambda r, t=section_courbe(genre, lignes), s=sain: remplace_ligne(avec_section(None, t), s, r),
     sain, sain + " zzz", ['le mot "zzz" est en trop apres'] + ([apres] if apres else []))
    for genre, lignes in COURBES
    for sain, apres in (
        [("  c_cpl CPL1D DdlP 0. 0. 1. 1. FdlP", "la courbe c_cpl (CPL1D)")] if lignes is None else
        [("  c_%s %s" % (genre.lower(), genre), "le type %s de la courbe c_%s" % (genre, genre.lower()))]
        + [("    " + l, "la courbe c_%s (%s)" % (genre.lower(), genre) if k == len(lignes) - 1 else None)
           for k, l in enumerate(lignes) if "(x)=" not in l])
]
# an end keyword glued to a value, or not the first word of its record, ends nothing
CAS += [
    ("les_courbes_1D %s, %s" % (genre, faux.strip()), "cube", "statique",
     lambda r, t=section_courbe(genre, lignes), s=sain: remplace_ligne(avec_section(None, t), s, r),
     sain, faux, mots)
    for genre, lignes, sain, faux, mots in [
        ("COURBEPOLYLINEAIRE_1_D", COURBES[0][1], "    Fin_des_coordonnees_des_points",
         "    xFin_des_coordonnees_des_points",
         ["on attendait Coordonnee ou Fin_des_coordonnees_des_points et on a lu : xFin_des_coordonnees_des_points"]),
        ("COURBEPOLYLINEAIRE_1_D", COURBES[0][1], "      Coordonnee dim= 2 1. 1.",
         "      Coordonnee dim= 2 1. 1. Fin_des_coordonnees_des_points",
         ['le mot "Fin_des_coordonnees_des_points" est en trop apres le point']),
        ("COURBE_LN_COSH", COURBES[13][1], "    fin_coefficients_courbe_ln_cosh_",
         "    fin_coefficients_courbe_ln_cosh_ al= 3.", ['le mot "al=" est en trop apres la courbe']),
        # a point's component that is not a finite real
        *[("COURBEPOLYLINEAIRE_1_D", COURBES[0][1], "      Coordonnee dim= 2 1. 1.", "      Coordonnee dim= 2 " + faux,
           ["la composante %d sur 2 n'est pas un reel fini: %s" % (k, mot)])
          for faux, k, mot in [("1. nan", 2, "nan"), ("-inf 1.", 1, "-inf"), ("1. abc", 2, "abc")]],
    ]]
# a curve given in place in a law: a word after the kind, after
# Fin_des_coordonnees_des_points (the law's own words may follow it, not a word it does not read)
POINTS_EN_PLACE = ("    Debut_des_coordonnees_des_points\n      Coordonnee dim= 2 0. 1.\n"
                   "      Coordonnee dim= 2 1. 2.\n    Fin_des_coordonnees_des_points")
ESPO1D = "ISO_ELAS_ESPO1D\n    E= 200000. nu= 0.3\n    f_coefficient COURBEPOLYLINEAIRE_1_D\n" + POINTS_EN_PLACE
ESPO3D = "ISO_ELAS_ESPO3D\n    E= 200000. nu= 0.3\n    f_coefficient COURBEPOLYLINEAIRE_1_D\n" + POINTS_EN_PLACE
SE1D = ("ISO_ELAS_SE1D\n    f_coefficient COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
        "      Coordonnee dim= 2 -0.01 -2000.\n      Coordonnee dim= 2 0.01 2000.\n"
        "    Fin_des_coordonnees_des_points nu= 0.3")
CAS += [
    ("%s, %s" % (nom, sain.strip()), "cube", "statique",
     lambda r, b=base, s=sain: remplace_ligne(b, s, r), sain, sain + " zzz", mots)
    for nom, base, sain, mots in [
        ("ISO_ELAS_ESPO1D", cf.BARRE % (ESPO1D, ""), "    f_coefficient COURBEPOLYLINEAIRE_1_D",
         ['le mot "zzz" est en trop apres le type COURBEPOLYLINEAIRE_1_D de la courbe donnee en place']),
        ("ISO_ELAS_ESPO1D", cf.BARRE % (ESPO1D, ""), "    Debut_des_coordonnees_des_points",
         ['le mot "zzz" est en trop apres Debut_des_coordonnees_des_points']),
        ("ISO_ELAS_ESPO1D", cf.BARRE % (ESPO1D, ""), "    Fin_des_coordonnees_des_points",
         ['erreur en lecture de la loi ISO_ELAS_ESPO1D : le mot zzz est de trop apres la courbe de f_coefficient']),
        ("ISO_ELAS_ESPO3D", cf.CUBE % (ESPO3D, ""), "    Fin_des_coordonnees_des_points",
         ['erreur en lecture de la loi ISO_ELAS_ESPO3D : le mot zzz est de trop apres la courbe de f_coefficient']),
        ("ISO_ELAS_SE1D", cf.BARRE % (SE1D, ""), "    Fin_des_coordonnees_des_points nu= 0.3",
         ['erreur en lecture de la loi ISO_ELAS_SE1D : le mot zzz est de trop apres nu= et sa valeur']),
    ]]
# the echo flag of resultats: one value, 0 or 1
CAS += [("resultats COPIE %s" % faux, "cube", "statique", lambda r: cube().replace("  COPIE 0\n", r + "\n", 1),
         "  COPIE 0", "  COPIE " + faux, ["apres le mot cle COPIE on attendait 0 ou 1, on a lu : " + faux])
        for faux in ("0 zzz", "1 0", "2")]
# a word or a number after the last value of the head records, the common parameters of
# PARA_TYPE_DE_CALCUL, the load types, the supports and initial values, a function's
# declarations, Zhai's values and the number of a sub-calculation's block: refused naming
# the word (a number whole) with the file and the line
EXPLICITE = cr.DYNAMIQUE["explicite"]
RELAXATION = cr.DYNAMIQUE["relaxation"]
ZHAI = "  phi_minus= 0.5 grand_phi= 0.5 gamma= 0.5 beta= 0.08"
TCHAMWA = EXPLICITE.replace("dynamique_explicite\n", "dynamique_explicite_tchamwa\n", 1)


def avec_para(base, calcul, record):
    # a calculation with the common parameter record after its name, or after its own
    # parameters (the relaxation's)
    entete = "" if "PARA_TYPE_DE_CALCUL" in base else "\nPARA_TYPE_DE_CALCUL"
    return base.replace(calcul + "\n", "%s%s\n%s\n" % (calcul, entete, record), 1)


def avec_typecharge(record):
    return ca.BASE.replace("controle\n", "typecharge\n%s\ncontrole\n" % record, 1)


def avec_initialisation(record):
    return ca.BASE.replace("masse_addi\n", "initialisation\n%s\nmasse_addi\n" % record, 1)


CAS += [
    (nom, "cube", "statique", lambda r, f=faire: f(r), sain, faux, mots)
    for nom, faire, sain, faux, mots in [
        ("TYPE_DE_CALCUL zzz", lambda r: ca.BASE.replace("\nTYPE_DE_CALCUL\n", "\n%s\n" % r, 1), "TYPE_DE_CALCUL",
         "TYPE_DE_CALCUL zzz", ['le mot "zzz" est en trop apres TYPE_DE_CALCUL']),
        ("nom_maillage zzz", lambda r: remplace_ligne(ca.BASE, "nom_maillage BARRE", r), "nom_maillage BARRE",
         "nom_maillage BARRE zzz", ['le mot "zzz" est en trop apres nom_maillage BARRE']),
        # the common parameters, under the calculations that take them
        *[("%s, %s" % (calcul, sain.split()[0]), lambda r, b=base, a=apres: avec_para(b, a, r), sain, sain + " " + mot,
           ['le mot "%s" est en trop apres les parametres communs du calcul' % mot, sain.strip()])
          for calcul, base, apres, sain, mot in [
              ("differences centrees", EXPLICITE, "dynamique_explicite", "  permet_affichage_ 0", "zzz"),
              ("differences centrees", EXPLICITE, "dynamique_explicite", "  mode_debug_= 0", "1"),
              ("differences centrees", EXPLICITE, "dynamique_explicite",
               "  parametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 1 opt_cal_C_critique= 0 f_= 1.3", "zzz"),
              ("relaxation", RELAXATION, "lambda= 0.6", "  ARRET_A_EQUILIBRE_STATIQUE_ 1", "zzz"),
              ("relaxation", RELAXATION, "lambda= 0.6", "  permet_affichage_ 0", "2"),
          ]],
        # two common parameters on one record, out of their reading order: the one expected
        # is named with the record and its place
        ("differences centrees, permet_affichage_ puis mode_debug_=",
         lambda r: avec_para(EXPLICITE, "dynamique_explicite", r), "  mode_debug_= 0",
         "  permet_affichage_ 0 mode_debug_= 0",
         ["on attendait la chaine mode_debug_= au lieu de: permet_affichage_ (enregistrement : "
          "permet_affichage_ 0 mode_debug_= 0)"]),
        # the load types whose record ends with their values
        *[("typecharge " + sain.split()[0], avec_typecharge, sain, sain + " zzz",
           ['type de chargement %s, "zzz" est de trop' % sain.split()[0]])
          for sain in ["  TYPE1 1.", "  TYPE2 0.5 1.", "  TYPE3"]],
        # a time or a value that is not a finite number
        *[("typecharge " + faux.strip(), avec_typecharge, sain, faux, ["type de chargement %s, %s illisible" % (faux.split()[0], quoi)])
          for sain, faux, quoi in [("  TYPE1 1.", "  TYPE1 nan", "le temps"), ("  TYPE1 1.", "  TYPE1 inf", "le temps"),
                                   ("  TYPE1 1.", "  TYPE1 1e400", "le temps"),
                                   ("  TYPE2 0.5 1.", "  TYPE2 0.5 -inf", "le temps")]],
        # one type only: a second type or any record before the next section
        *[("typecharge %s puis %s" % (sain.split()[0], autre.split()[0]), avec_typecharge, sain, sain + "\n" + autre,
           ['apres le type de chargement %s, "%s" est de trop' % (sain.split()[0], autre.split()[0])])
          for sain, autre in [("  TYPE1 1.", "  TYPE3"), ("  TYPE3", "  zzz 12 34")]],
        # the items of a support and of an initial value
        ("blocages N_ENC UX zzz", lambda r: remplace_ligne(ca.BASE, "  N_ENC UX", r), "  N_ENC UX", "  N_ENC UX zzz",
         ["on s'attendait a lire un ddl et on a lue: zzz"]),
        ("initialisation zzz", avec_initialisation, "  N_BOUT 'UX= 0.'", "  N_BOUT 'UX= 0.' zzz",
         ["on s'attendait a lire un ddl et on a lue: zzz"]),
        # a word after a declared argument, on its record (it was passed over and the
        # record after it misread)
        ("un_argument= zzz", lambda r: remplace_ligne(ca.BASE, "    un_argument= temps_courant", r),
         "    un_argument= temps_courant", "    un_argument= temps_courant zzz",
         ['la fonction f_choix : le mot "zzz" n\'est ni un_argument= ni deb_list_var_']),
        ("un_argument= deux fois et zzz", lambda r: remplace_ligne(ca.BASE, "    un_argument= temps_courant", r),
         "    un_argument= temps_courant un_argument= temps_courant",
         "    un_argument= temps_courant un_argument= temps_courant 1.",
         ['la fonction f_choix : le mot "1." n\'est ni un_argument= ni deb_list_var_']),
        # Zhai's values come four together
        ("zhai deux valeurs", lambda r: avec_para(EXPLICITE.replace("dynamique_explicite\n", "dynamique_explicite_zhai\n", 1),
                                                  "dynamique_explicite_zhai", r),
         ZHAI, "  phi_minus= 0.5 grand_phi= 0.5 zzz", ["on attendait le mot : gamma= , au lieu de zzz"]),
        # Tchamwa's refusals name their record as well
        *[("tchamwa " + faux.strip(), lambda r: avec_para(TCHAMWA, "dynamique_explicite_tchamwa", r), sain, faux, mots)
          for sain, faux, mots in [
              ("  phi= 1.01 typeCalEqui= 1", "  phi= 1.01 typeCalEqui= 5", ["valeur comprise entre 1 et 4 au lieu de: 5"]),
              ("  phi= 1.01", "  phi=1.01", ["on attendait le mot : phi= , au lieu de phi=1.01"]),
              ("  phi= 1.01", "  phi= abc", ["erreur en lecture de la valeur qui suit phi="]),
          ]],
        # the number of a sub-calculation, not whole
        ("==PARA_SPECIFIQUE_SOUS_ALGO== 1.5", lambda r: remplace_ligne(ca.BASE, "==PARA_SPECIFIQUE_SOUS_ALGO== 1", r),
         "==PARA_SPECIFIQUE_SOUS_ALGO== 1", "==PARA_SPECIFIQUE_SOUS_ALGO== 1.5",
         ['apres ==PARA_SPECIFIQUE_SOUS_ALGO== on attendait le numero (entier) d\'un sous algorithme, on a lu "1.5"']),
    ]]
# a function nD defined in place in a law, of each kind, through each reader of one: a word
# after its kind on the kind's record (before, passed over with the rest of the record);
# un_argument= without its name and a list of arguments not closed name their place; the
# record of the buckling's method and number holds those two values alone
EN_PLACE = "le type %s de la fonction donnee en place"


def expression(valeur, fin=""):
    return ("      un_argument= temps_courant\n      fct= %s\n    fin_parametres_fonction_expression_litterale_%s"
            % (valeur, fin))


E_EN_PLACE = "ISOELAS\n    E= E_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n" + expression("210000.", " 0.3")
# the law's own words follow the end keyword of the function (before, with FONCTION_COURBE1D,
# the law read the end keyword in place of nu)
E_COURBE = ("ISOELAS\n    E= E_fonction_nD: FONCTION_COURBE1D\n      courbe= CPL1D DdlP 0. 210000. 1. 210000. FdlP\n"
            "      un_argument= temps_courant\n    fin_fonction_courbe1D_ 0.3")
KC_COURBE = ("HYPO_ELAS3D\n    Kc= Kc_fonction_nD: FONCTION_COURBE1D\n      courbe= CPL1D DdlP 0. 400000. 1. 400000. FdlP\n"
             "      un_argument= temps_courant\n    fin_fonction_courbe1D_\n    mu= 160000.\n    fin_loi_HYPO_ELAS3D")
KC_EN_PLACE = ("HYPO_ELAS3D\n    Kc= Kc_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n" + expression("400000.")
               + "\n    mu= 160000.\n    fin_loi_HYPO_ELAS3D")
AFFICHAGE_EN_PLACE = ("ISOELAS\n    210000. 0.3\n    permet_affichage_ affichage_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                      + expression("0"))
G12_EN_PLACE = ("ORTHOELA3D\n    E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1"
                " G12= G12_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n" + expression("20000.")
                + "\n    G13= 10000 G23= 2000\n    nom_repere_associe_  repere1")
K_EN_PLACE = ("MOONEY_RIVLIN_3D\n    C01= 0.0167  C10= 0.145  K= 100 avec_nD_\n"
              "    K_nD= FONCTION_EXPRESSION_LITTERALE_nD\n" + expression("1.") + "\n    fin_parametres_avec_nD_")
# a combined function of les_fonctions_nD with a member defined in place
MEMBRE = ("  f_int FONC_SCAL_COMBINEES_ND\n    fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ F1\n"
          "      fct= 1\n    fin_parametres_fonction_expression_litterale_\n  fin_fcts_interne_fonction_combinee_\n"
          "    fct= 2*F1\n  fin_parametres_fonction_combinee_\n")
AVEC_MEMBRE = ca.BASE.replace("les_fonctions_nD\n", "les_fonctions_nD\n" + MEMBRE, 1)
FLAMBEMENT = cr.STATIQUE.replace("non_dynamique\n", "flambement_lineaire_en_implicite_non_dynamique\nPARA_TYPE_DE_CALCUL\n"
                                 "  methode_et_nbDeValeurPropre= 1 1\n", 1)
CAS += [
    (nom, "cube", "statique", lambda r, b=base, s=sain: remplace_ligne(b, s, r), sain, faux, mots)
    for nom, base, sain, faux, mots in [
        *[("%s en place, %s" % (genre, loi), texte, kind, kind + " zzz", ['le mot "zzz" est en trop apres ' + EN_PLACE % genre])
          for loi, texte, kind, genre in [
              ("ISOELAS E=", cf.CUBE % (E_EN_PLACE, ""), "    E= E_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD",
               "FONCTION_EXPRESSION_LITTERALE_nD"),
              ("HYPO_ELAS3D Kc=", cf.CUBE % (KC_COURBE, ""), "    Kc= Kc_fonction_nD: FONCTION_COURBE1D", "FONCTION_COURBE1D"),
              ("ISOELAS E=", cf.CUBE % (E_COURBE, ""), "    E= E_fonction_nD: FONCTION_COURBE1D", "FONCTION_COURBE1D"),
              ("HYPO_ELAS3D Kc=", cf.CUBE % (KC_EN_PLACE, ""),
               "    Kc= Kc_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD", "FONCTION_EXPRESSION_LITTERALE_nD"),
              ("HYPER_EXTERNE_W", cf.CUBE % (cf.HYPER_EXTERNE_PLACE, ""),
               "    W_potentiel_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD", "FONCTION_EXPRESSION_LITTERALE_nD"),
              ("affichage_fonction_nD:", cf.CUBE % (AFFICHAGE_EN_PLACE, ""),
               "    permet_affichage_ affichage_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD",
               "FONCTION_EXPRESSION_LITTERALE_nD"),
              ("MOONEY_RIVLIN_3D K_nD=", cf.CUBE % (K_EN_PLACE, ""), "    K_nD= FONCTION_EXPRESSION_LITTERALE_nD",
               "FONCTION_EXPRESSION_LITTERALE_nD"),
              ("fct_base=", AVEC_MEMBRE, "    fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ F1",
               "FONCTION_EXPRESSION_LITTERALE_nD"),
              ("ORTHOELA3D G12=", cf.CUBE % (G12_EN_PLACE, cf.REPERE),
               "    E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1"
               " G12= G12_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD", "FONCTION_EXPRESSION_LITTERALE_nD"),
          ]],
        ("un_argument= sans nom", ca.BASE, "    un_argument= temps_courant", "    un_argument=",
         ["erreur en lecture des arguments de la fonction f_choix : un_argument= n'est pas suivi du nom d'un argument"]),
        ("deb_list_var_ sans fin", ca.BASE, "    un_argument= temps_courant", "    deb_list_var_ temps_courant",
         ["erreur de lecture au niveau d'une liste de variable   deb_list_var_ nom1 nom2 ... fin_list_var_ (fonction f_choix)"]),
        *[("flambement " + faux, FLAMBEMENT, "  methode_et_nbDeValeurPropre= 1 1", "  " + faux, mots)
          for faux, mots in [
              ("methode_et_nbDeValeurPropre= 1 1 zzz",
               ['le mot "zzz" est en trop apres methode_et_nbDeValeurPropre= et ses deux valeurs']),
              ("methode_et_nbDeValeurPropre= 1 1 2",
               ['le mot "2" est en trop apres methode_et_nbDeValeurPropre= et ses deux valeurs']),
              ("methode_et_nbDeValeurPropre= 1 0",
               ["le nombre de valeurs propres apres methode_et_nbDeValeurPropre= doit etre un entier"]),
              ("methode_et_nbDeValeurPropre= 1 un", ["erreur en lecture de la methode et du nombre de valeurs propres"]),
              ("methode_et_nbDeValeurPropre= 2 1", ["seule la methode 1 existe pour le flambement lineaire, et non 2"]),
              ("methode_et_nbDeValeurPropres= 1 1", ["au lieu de methode_et_nbDeValeurPropres="]),
          ]],
    ]]
# under the sanitizers, one function in place a reader path and one word a record: the other
# rows take the same paths in the optimised run
OPTIMISE_SEUL = {"FONCTION_EXPRESSION_LITTERALE_nD en place, " + loi
                 for loi in ("HYPO_ELAS3D Kc=", "HYPER_EXTERNE_W", "MOONEY_RIVLIN_3D K_nD=", "ORTHOELA3D G12=")} | {
    "flambement methode_et_nbDeValeurPropre= 1 1 2"}
assert OPTIMISE_SEUL <= {c[0] for c in CAS}
# records that run as they are: no distance, or 0, merges nothing
SAINS = [("fusion_noeuds_proches_ sans distance", cube(apres_maillage="fusion_noeuds_proches_\n")),
         ("fusion_noeuds_proches_ 0.", cube(apres_maillage="fusion_noeuds_proches_ 0.\n")),
         ("condition dans une fenetre", cube(apres_blocages=CONDITION.replace(REFS, REFS + " TEMPS_MINI= 0. TEMPS_MAXI= 0.5"))),
         *[("condition %s" % nom, cube(apres_blocages=CONDITION.replace(REFS, r)))
           for nom, r in [("fenetre puis ECHELLE: et references", "    TEMPS_MAXI= 1. ECHELLE: 1. " + REFS.strip())]]]

RELAX_BORNES = "xa= 2. xb= -1. xc= 1.3 avec_bornesMinMax_ xmin= 0. xmax= 3. fin_bornesMinMax_"

# the parameters of PARA_TYPE_DE_CALCUL, under each calculation: a record no reader takes (a
# misspelt or unknown parameter, a word alone), the groups of kinetic damping, a value missing
# or that is not one, a function or a curve that does not exist, the calculation type's record
# and the functions nD read to their end: each refused naming the word and its place
ZHAI_CALCUL = EXPLICITE.replace("dynamique_explicite\n", "dynamique_explicite_zhai\n", 1)
AMORTI = "  avec_amortissement_cinetique_\n  max_nb_decroit_pourRelaxDyn_ 1\n  fi_parametre_amortissement_cinetique_"
AMORTI_NOEUD = ("  avec_au_noeud_amortissement_cinetique_\n  max_nb_decroit_pourRelaxDyn_noe_ 1\n"
                "  fi_parametre_au_noeud_amortissement_cinetique_")
INCONNU = "n'est pas un de ses parametres"
CAS += [
    ("%s, %s" % (calcul, faux.split("\n")[-1].strip()), "cube", calcul, lambda r, b=base, a=apres: avec_para(b, a, r),
     sain, faux, mots)
    for calcul, base, apres, sain, faux, mots in [
        ("statique", cr.STATIQUE, "non_dynamique", "  permet_affichage_ 2", "  permet_affichag_ 2",
         ['le mot "permet_affichag_" ' + INCONNU, "du calcul non_dynamique"]),
        ("statique", cr.STATIQUE, "non_dynamique", "  permet_affichage_ 0", "  permet_affichage_ 0\n  zzz",
         ['le mot "zzz" ' + INCONNU]),
        ("statique", cr.STATIQUE, "non_dynamique", "  acceleration_convergence_= 0",
         "  acceleration_convergence_= 0 zzz", ['le mot "zzz" ' + INCONNU, "du calcul non_dynamique"]),
        ("differences centrees", EXPLICITE, "dynamique_explicite", "  ARRET_A_EQUILIBRE_STATIQUE_ 1",
         "  ARRET_A_EQUILIBRE_STATIQUE 1", ['le mot "ARRET_A_EQUILIBRE_STATIQUE" ' + INCONNU,
                                            "du calcul dynamique_explicite"]),
        ("differences centrees", EXPLICITE, "dynamique_explicite", "  type_cal_equilibre= 1", "  type_cal_equilibr= 1",
         ['le mot "type_cal_equilibr=" ' + INCONNU]),
        ("tchamwa", TCHAMWA, "dynamique_explicite_tchamwa", "  phi= 1.01", "  phy= 1.01",
         ['le mot "phy=" ' + INCONNU, "du calcul dynamique_explicite_tchamwa"]),
        ("tchamwa", TCHAMWA, "dynamique_explicite_tchamwa", "  phi= 1.01", "  phi= 1.01\n  zzz 3.",
         ['le mot "zzz" ' + INCONNU]),
        ("zhai", ZHAI_CALCUL, "dynamique_explicite_zhai", ZHAI, ZHAI + "\n  zzz", ['le mot "zzz" ' + INCONNU]),
        ("newmark", NEWMARK, "  beta_et_gamma= 0.25 0.5", "  permet_affichage_ 0", "  zzz",
         ['le mot "zzz" ' + INCONNU, "du calcul dynamique_implicite"]),
        ("relaxation", RELAXATION, "lambda= 0.6", "  permet_affichage_ 0", "  lamda= 0.8",
         ['le mot "lamda=" ' + INCONNU, "du calcul dynamique_relaxation_dynam"]),
        # the groups of kinetic damping: the opening keyword alone on its record, one
        # parameter a record, each a known one with its value
        ("relaxation", RELAXATION, "lambda= 0.6", AMORTI, "  avec_amortissement_cinetique_ zzz",
         ['le mot "zzz" est en trop apres avec_amortissement_cinetique_']),
        ("relaxation", RELAXATION, "lambda= 0.6", AMORTI,
         "  avec_amortissement_cinetique_ max_nb_decroit_pourRelaxDyn_ 1",
         ['le mot "max_nb_decroit_pourRelaxDyn_" est en trop apres avec_amortissement_cinetique_']),
        ("relaxation", RELAXATION, "lambda= 0.6", AMORTI, "  avec_amortissement_cinetique_\n  zzz_pourRelaxDyn_ 3",
         ['erreur en lecture de avec_amortissement_cinetique_ : le mot "zzz_pourRelaxDyn_" ' + INCONNU,
          "max_nb_decroit_pourRelaxDyn_, inter_nb_entre_relax_"]),
        ("relaxation", RELAXATION, "lambda= 0.6", AMORTI,
         "  avec_amortissement_cinetique_\n  max_nb_decroit_pourRelaxDyn_ abc",
         ["erreur en lecture de la valeur du parametre max_nb_decroit_pourRelaxDyn_"]),
        ("relaxation", RELAXATION, "lambda= 0.6", AMORTI_NOEUD, "  avec_au_noeud_amortissement_cinetique_ zzz",
         ['le mot "zzz" est en trop apres avec_au_noeud_amortissement_cinetique_']),
        ("relaxation", RELAXATION, "lambda= 0.6", AMORTI_NOEUD,
         "  avec_au_noeud_amortissement_cinetique_\n  max_nb_decroit_pourRelaxDyn_ 1",
         ['erreur en lecture de avec_au_noeud_amortissement_cinetique_ : le mot "max_nb_decroit_pourRelaxDyn_" '
          + INCONNU]),
        # a value missing, or that is not one of the parameter's
        *[("differences centrees", EXPLICITE, "dynamique_explicite", sain, faux,
           ["erreur en lecture de la valeur du parametre " + faux.split()[0]])
          for sain, faux in [("  permet_affichage_ 0", "  permet_affichage_"),
                             ("  permet_affichage_ 0", "  permet_affichage_ abc"),
                             ("  permet_affichage_ 0", "  permet_affichage_ 1e400"),
                             ("  ARRET_A_EQUILIBRE_STATIQUE_ 1", "  ARRET_A_EQUILIBRE_STATIQUE_"),
                             ("  ARRET_A_EQUILIBRE_STATIQUE_ 1", "  ARRET_A_EQUILIBRE_STATIQUE_ abc"),
                             ("  ARRET_A_EQUILIBRE_STATIQUE_ 1", "  ARRET_A_EQUILIBRE_STATIQUE_ 1.5"),
                             ("  mode_debug_= 0", "  mode_debug_=")]],
        # a function named by a parameter is sought once every section is read
        ("differences centrees", EXPLICITE, "dynamique_explicite", "  mode_debug_= 0",
         "  modulation_precision_equilibre_= fzz", ["la fonction nD fzz", "n'existe pas"]),
    ]]
# a function nD of each other kind, defined and not used: every record read to its end
FONCTIONS = ("les_fonctions_nD\n  f_c FONCTION_COURBE1D\n    courbe= CPL1D DdlP 0. 0. 1. 1. FdlP\n"
             "    un_argument= x_c\n  fin_fonction_courbe1D_\n"
             "  f_n FONCTION_COURBE1D\n    courbe= c_n\n    un_argument= x_n\n  fin_fonction_courbe1D_\n"
             "  f_comb FONC_SCAL_COMBINEES_ND\n    fct_base= f_valide\n  fin_fcts_interne_fonction_combinee_\n"
             "    fct= 2*f_valide\n  fin_parametres_fonction_combinee_\n")
AVEC_FONCTIONS = ca.BASE.replace("les_fonctions_nD\n", "les_courbes_1D\n  c_n CPL1D DdlP 0. 0. 1. 1. FdlP\n" + FONCTIONS, 1)
CAS += [
    ("%s, %s" % (fonction, (sain + mot).strip().replace("\n", " / ")), "cube", "combiner",
     lambda r, s=sain: remplace_ligne(AVEC_FONCTIONS, s, r),
     sain, sain + mot, mots)
    for fonction, sain, mot, mots in [
        ("FONCTION_COURBE1D", "    courbe= c_n", " zzz", ["le mot cle est inconnu  on a lu : zzz (fonction f_n"]),
        ("FONCTION_COURBE1D", "    courbe= CPL1D DdlP 0. 0. 1. 1. FdlP", " zzz",
         ["le mot cle est inconnu  on a lu : zzz (fonction f_c FONCTION_COURBE1D)"]),
        ("FONCTION_COURBE1D", "    un_argument= x_c", " 3.", ['le mot "3." n\'est ni un_argument= ni deb_list_var_']),
        ("FONCTION_COURBE1D", "    un_argument= x_n", " permet_affichage_ 0",
         ['le mot "permet_affichage_" n\'est ni un_argument= ni deb_list_var_']),
        ("FONCTION_COURBE1D", "    un_argument= x_n\n  fin_fonction_courbe1D_", " zzz",
         ['le mot "zzz" est en trop apres fin_fonction_courbe1D_']),
        ("FONC_SCAL_COMBINEES_ND", "    fct_base= f_valide", " zzz",
         ["le mot cle est inconnu  on a lu : zzz (fonction f_comb FONC_SCAL_COMBINEES_ND)"]),
        ("FONC_SCAL_COMBINEES_ND", "  fin_fcts_interne_fonction_combinee_", " zzz",
         ['le mot "zzz" est en trop apres fin_fcts_interne_fonction_combinee_']),
        ("FONC_SCAL_COMBINEES_ND", "    fct= 2*f_valide\n  fin_parametres_fonction_combinee_", " zzz",
         ['le mot "zzz" est en trop apres fin_parametres_fonction_combinee_']),
    ]]
CAS += [
    (nom, "cube", "statique", lambda r, f=faire: f(r), sain, faux, mots)
    for nom, faire, sain, faux, mots in [
        # a word after a type named exactly is a sub-type or its marker
        *[("TYPE_DE_CALCUL " + faux, lambda r: cr.STATIQUE.replace("non_dynamique\n", r + "\n", 1), "non_dynamique",
           faux, ['nom de sous type de calcul inconnu : le mot "%s" apres le type de calcul non_dynamique' % mot])
          for faux, mot in [("non_dynamique zzz", "zzz"), ("non_dynamique avec plus zzz", "zzz"),
                            ("non_dynamique avec plus visualisation plus", "plus")]],
        # Newmark's compulsory first record
        ("newmark beta_et_gama=", lambda r: remplace_ligne(NEWMARK, "  beta_et_gamma= 0.25 0.5", r),
         "  beta_et_gamma= 0.25 0.5", "  beta_et_gama= 0.25 0.5",
         ["on attendait le mot : beta_et_gamma= , au lieu de beta_et_gama="]),
        # a curve of a hydrodynamic pressure that does not exist: the place of its block
        ("P_HYDRODYNA cxx", lambda r: cube().replace("  N_HAUT PONCTUELLE 0. 0. -1.\n", r + "\n", 1),
         "  F_FACE P_HYDRODYNA NULL NULL NULL 1.", "  F_FACE P_HYDRODYNA cxx NULL NULL 1.",
         ["de nom: cxx", "de la reference F_FACE"]),
        # the block of a sub-calculation without its number
        ("==PARA_SPECIFIQUE_SOUS_ALGO== sans numero",
         lambda r: remplace_ligne(ca.BASE, "==PARA_SPECIFIQUE_SOUS_ALGO== 1", r), "==PARA_SPECIFIQUE_SOUS_ALGO== 1",
         "==PARA_SPECIFIQUE_SOUS_ALGO==",
         ["erreur en lecture de la valeur du parametre ==PARA_SPECIFIQUE_SOUS_ALGO==", "sa valeur manque"]),
        # the bounds of COURBE_RELAX_EXPO on the record of its coefficients, then a word after them
        ("COURBE_RELAX_EXPO bornes sur un enregistrement",
         lambda r: remplace_ligne(avec_section(None, section_courbe("COURBE_RELAX_EXPO", [RELAX_BORNES])),
                                  "    " + RELAX_BORNES, r),
         "    " + RELAX_BORNES, "    " + RELAX_BORNES + " zzz", ['le mot "zzz" est en trop apres']),
    ]]
SAINS += [("COURBE_RELAX_EXPO bornes sur un enregistrement",
           avec_section(None, section_courbe("COURBE_RELAX_EXPO", [RELAX_BORNES])))]


def texte_de(base, calcul, faire, record):
    rep, racine, texte = cr.prepare("cube" if base == "cube" else "contact")
    if base == "cube":
        texte = faire(record)
    else:
        texte = texte.replace("  CONTACT_TYPE 2\n", "  " + record + "\n", 1)
    return rep, racine, texte


def un(exe, base, calcul, faire, record):
    rep, racine, texte = texte_de(base, calcul, faire, record)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    code, sortie = cr.lance(exe, rep, racine)
    return rep, racine, texte, code, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sanitise = kv.sanitise(exe)
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        taches = [(r, pool.submit(un, exe, r[1], r[2], r[3], r[5]), pool.submit(un, exe, r[1], r[2], r[3], r[4]))
                  for r in CAS if not (sanitise and r[0] in OPTIMISE_SEUL)]
        for (nom, base, calcul, faire, sain, faux, mots), refus, bon in taches:
            rep, racine, texte, code, sortie = refus.result()
            fin = kv.fin_de_sortie(sortie, 20)
            derniere = faux.splitlines()[-1]
            ligne = [l.strip() for l in texte.splitlines()].index(derniere.strip()) + 1
            lieu = "fichier %s.info ligne %d" % (racine, ligne)
            print("%-60s code %s%s" % (nom, code, "" if lieu in sortie else " sans lieu"))
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
            ech.verifie(code == 1, "%s: code de sortie %s\n%s" % (nom, code, fin))
            ech.verifie("INCREMENT DE CHARGE" not in sortie and not os.path.exists(os.path.join(rep, racine + ".reac")),
                        "%s: refuse apres le debut du calcul\n%s" % (nom, fin))
            ech.verifie(lieu in sortie, "%s: le refus ne nomme pas %s\n%s" % (nom, lieu, fin))
            for m in mots:
                ech.verifie(m in sortie, "%s: le refus ne nomme pas %r\n%s" % (nom, m, fin))
            code, sortie = bon.result()[3:]
            ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                        "%s, enregistrement sain: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        for nom, texte in SAINS:
            rep, racine, _ = cr.prepare("cube")
            kv.ecrit(os.path.join(rep, racine + ".info"), texte)
            code, sortie = cr.lance(exe, rep, racine)
            print("%-60s code %s" % (nom, code))
            ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                        "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
