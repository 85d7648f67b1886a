"""Restarts of every calculation: a run saving every increment, then runs restarted from
several of its increments, before, during and after a change of regime (a contact taken and
released, a step the step control lowered or grew, the switch of a combined calculation from
its static to its dynamic part). Each restarted run must write the records of the run it
continues, every value within 1e-10 of its scale: positions, velocities, accelerations,
reactions, stresses, energies, the step in force, the counts of the step control and the
contact elements. Tiny models: an oscillator of one bar, a bar of two, a plate of two
quadrangles, an axisymmetric ring of one, a punch of four hexahedra on a base of four, a
block of one hexahedron sliding on another and the same in a plane."""
import os
import re
import shutil
import sys

import kvcases as kv
import reprise_commun as rc


# ------------------------------------------------------------------ models

RESSORT = ("nom_maillage RESSORT\nnoeuds\n  2 NOEUDS\n  1 -1000.\n  2 0.\nelements\n  1 ELEMENTS\n"
           "  1 POUT BIE1 1 2\n N_ENC 1\n N_BOUT 2\n E_BARRE 1\n")

BARRE = ("nom_maillage BARRE\nnoeuds\n  3 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\n  3 2. 0. 0.\nelements\n"
         "  2 ELEMENTS\n  1 POUT BIE1 1 2\n  2 POUT BIE1 2 3\n N_g 1\n N_tous 1 2 3\n E_tout 1 2\n")

# the bar's material, section, load and support
DONNEES_BARRE = """choix_materiaux
  E_BARRE ACIER
materiaux
  ACIER ISOELAS1D
    200000. 0.3
masse_volumique
  E_BARRE 7.8e-9
sections
  E_BARRE 100.
charges
  N_BOUT PONCTUELLE 20.
blocages
  N_ENC UX
"""

# the spring: the bar and a mass at its end
DONNEES_RESSORT = DONNEES_BARRE + "masse_addi\n  N_BOUT 0.01961\n"

# the oscillator: k = 20000 N/mm, 0.02 t at its free end, a period of 2 pi 1e-3 s
OSCILLATEUR = """dimension 1
TYPE_DE_CALCUL
%(calcul)s
%(para)s
%(maillage)s
""" + DONNEES_RESSORT + """typecharge
  TYPE3
controle
  DELTAt %(dt)s
  TEMPSFIN %(tfin)s
  ITERATIONS 10
  PRECISION 1.e-10
  SAUVEGARDE 1
para_dedies_dynamique
  LIMITATION_TEMPS_MAXI_STABLE 0
resultats
  COPIE 0
_fin_point_info_
"""

PERIODE = 6.283185307179586e-3


def oscillateur(calcul, para="", dt=PERIODE / 20, tfin=PERIODE / 2):
    return {"r.info": OSCILLATEUR % dict(calcul=calcul, para=para, maillage=RESSORT, dt=repr(dt), tfin=repr(tfin))}


def barre_explicite(calcul, para="", dt="1.e-6", courbes=""):
    """Two free bars of 1 mm pulled at one end from t = 0: a DELTAt above the critical step
    is lowered by the program."""
    return {"r.info": """TYPE_DE_CALCUL
%s
%s
%s
%schoix_materiaux
  E_tout ACIER
materiaux
  ACIER ISOELAS1D
    210000. 0.3
masse_volumique
  E_tout 7.8e-9
sections
  E_tout 0.01
charges
  N_g PONCTUELLE -1. 0. 0.
blocages
  N_tous UY UZ
typecharge
  TYPE3
controle
  DELTAt %s
  TEMPSFIN 2.e-6
  SAUVEGARDE 1
para_dedies_dynamique
  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX
resultats
  COPIE 0
_fin_point_info_
""" % (calcul, para, BARRE, courbes, dt)}


def relaxation():
    """The bar loaded in steps of 0.1 by kinetic damping: the step grows after four good
    convergences."""
    return {"r.info": """dimension 1
TYPE_DE_CALCUL
dynamique_relaxation_dynam
PARA_TYPE_DE_CALCUL
  typeCalRelaxation= 1   lambda= 0.8
  ARRET_A_EQUILIBRE_STATIQUE_ 1
nom_maillage BARRE
noeuds
  3 NOEUDS
  1 0.
  2 500.
  3 1000.
elements
  2 ELEMENTS
  1 POUT BIE1 1 2
  2 POUT BIE1 2 3
 N_ENC 1
 N_BOUT 3
 E_BARRE 1 2
""" + DONNEES_BARRE + """controle
  DELTAt 0.1
  TEMPSFIN 0.8
  ITERATIONS 3000
  PRECISION 1.e-6
  SAUVEGARDE 1
para_dedies_dynamique
  LIMITATION_TEMPS_MAXI_STABLE 0
resultats
  COPIE 0
_fin_point_info_
"""}


def combiner():
    """Two static increments, then Newmark from t = 7.5e-4 on, the load dropped at 1e-3."""
    return {"r.info": ("""dimension 1
TYPE_DE_CALCUL
combiner
  liste_algorithmes_a_combiner_
  non_dynamique
  dynamique_implicite
  PARA_TYPE_DE_CALCUL
    beta_et_gamma= 0.25 0.5
  fin_liste_algorithmes_a_combiner_
  PARA_TYPE_DE_CALCUL
    choix_algo_ f_choix
    gestion_sauvegarde_ f_valide
%s
les_fonctions_nD
  f_choix FONCTION_EXPRESSION_LITTERALE_nD
    un_argument= temps_courant
    fct= 1 + (temps_courant > 0.00075)
  fin_parametres_fonction_expression_litterale_
  f_valide FONCTION_EXPRESSION_LITTERALE_nD
    fct= 1
  fin_parametres_fonction_expression_litterale_
""" + DONNEES_RESSORT + """typecharge
  TYPE4 COURBEPOLYLINEAIRE_1_D
  Debut_des_coordonnees_des_points
  Coordonnee dim= 2 0. 1.
  Coordonnee dim= 2 0.001 1.
  Coordonnee dim= 2 0.001000001 0.
  Coordonnee dim= 2 1. 0.
  Fin_des_coordonnees_des_points
controle
  DELTAt 1.5707963267948966e-4
  TEMPSFIN 0.0025
  ITERATIONS 10
  NORME Residu/PVExterne
  PRECISION 1.e-8
  SAUVEGARDE 1
==PARA_SPECIFIQUE_SOUS_ALGO== 1
controle
  DELTAt 5.e-4
==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==
resultats
  COPIE 0
_fin_point_info_
""") % RESSORT}


def plaque(calcul, para=""):
    """A plate of two quadrangles in plane stress, clamped at x = 0, its right edge pulled
    from t = 0 (dynamics) or pulled up to 2 at t = 1 (statics)."""
    coords, elements, refs = kv.plaque(20.0, 5.0, 2, 1)
    fichiers = {}
    d = kv.dossier("reprise_calculs_plaque")
    kv.ecrit_plaque(d, "plaque", "PLAQUE", coords, elements, "QUADRANGLE LINEAIRE", refs,
                    ["N_GAUCHE", "N_COIN", "N_DROITE", "E_TOUT"])
    for f in ("plaque.kor", "plaque.lis"):
        with open(os.path.join(d, f)) as g:
            fichiers[f] = g.read()
    dynamique = calcul != "non_dynamique"
    fichiers["r.info"] = """dimension 2
TYPE_DE_CALCUL
%s
%s
< plaque.kor
< plaque.lis
choix_materiaux
  E_TOUT MAT
materiaux
  MAT ISOELAS2D_C
    200000. 0.3
masse_volumique
  E_TOUT 7.8e-9
epaisseurs
  E_TOUT 1.
charges
  N_DROITE PONCTUELLE 2000. 500.
blocages
  N_GAUCHE UX UY
%s
controle
  DELTAt %s
  TEMPSFIN %s
  ITERATIONS 20
  PRECISION 1.e-10
  SAUVEGARDE 1
resultats
  COPIE 0
_fin_point_info_
""" % (calcul, para, "typecharge\n  TYPE3" if dynamique else "", "2.e-6" if dynamique else "0.25",
       "2.e-5" if dynamique else "1.")
    return fichiers


def anneau_axi():
    """An axisymmetric ring of one quadrangle under internal pressure, elastoplastic."""
    return {"r.info": """TYPE_DE_CALCUL
non_dynamique
nom_maillage ANNEAU
noeuds
  4 NOEUDS
  1 10. 0. 0.
  2 12. 0. 0.
  3 12. 1. 0.
  4 10. 1. 0.
elements
  1 ELEMENTS
  1 QUAD_AXI LINEAIRE 1 2 3 4
 N_BAS 1 2
 N_HAUT 3 4
 A_INT 1 4
 E_TOUT 1
les_courbes_1D
  ecr COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 200.
      Coordonnee dim= 2 1. 1200.
    Fin_des_coordonnees_des_points
choix_materiaux
  E_TOUT ACIER
materiaux
  ACIER PRANDTL_REUSS
    E= 200000. nu= 0.3
    loi_ecrouissage ecr
masse_volumique
  E_TOUT 7.8e-9
charges
  A_INT PRESSION 60.
blocages
  N_BAS UY
  N_HAUT UY
controle
  DELTAt 0.2
  TEMPSFIN 1.
  ITERATIONS 30
  PRECISION 1.e-10
  SAUVEGARDE 1
resultats
  COPIE 0
_fin_point_info_
"""}


def pave(nom, nx, ny, n_cote, cote, epaisseur, z0):
    """A box of nx x ny x 1 hexahedra over [0, cote]^2 x [z0, z0 + epaisseur], with the node
    references of its faces x = 0, y = 0, z = z0, z = z0 + epaisseur and its top face."""
    noeuds = []
    for k in range(2):
        for j in range(ny + 1):
            for i in range(nx + 1):
                noeuds.append((cote * i / nx, cote * j / ny, z0 + epaisseur * k))

    def num(i, j, k):
        return k * (nx + 1) * (ny + 1) + j * (nx + 1) + i + 1
    elements = []
    for j in range(ny):
        for i in range(nx):
            elements.append((num(i, j, 0), num(i + 1, j, 0), num(i + 1, j + 1, 0), num(i, j + 1, 0),
                             num(i, j, 1), num(i + 1, j, 1), num(i + 1, j + 1, 1), num(i, j + 1, 1)))
    t = "nom_maillage %s\nnoeuds\n  %d NOEUDS\n" % (nom, len(noeuds))
    t += "".join("  %d %.17g %.17g %.17g\n" % ((n,) + c) for n, c in enumerate(noeuds, 1))
    t += "elements\n  %d ELEMENTS\n" % len(elements)
    t += "".join("  %d HEXAEDRE LINEAIRE %s\n" % (e, " ".join(map(str, el))) for e, el in enumerate(elements, 1))
    refs = {
        "N_X0": [num(0, j, k) for k in range(2) for j in range(ny + 1)],
        "N_Y0": [num(i, 0, k) for k in range(2) for i in range(nx + 1)],
        "N_Z0": [num(i, j, 0) for j in range(ny + 1) for i in range(nx + 1)],
        "N_Z1": [num(i, j, 1) for j in range(ny + 1) for i in range(nx + 1)],
        "N_TOUT": list(range(1, len(noeuds) + 1)),
    }
    for r, v in refs.items():
        t += " %s %s\n" % (r, " ".join(map(str, v)))
    t += " F_Z1 %s\n" % " ".join("%d 4" % e for e in range(1, len(elements) + 1))
    t += " E_TOUT %s\n" % " ".join(str(e) for e in range(1, len(elements) + 1))
    del n_cote
    return t


# the punch and the base: their material, contact zone and supports
DONNEES_POINCON = """choix_materiaux
  nom_mail= HAUT E_TOUT ACIER
  nom_mail= BAS E_TOUT ACIER
materiaux
  ACIER ISOELAS
    210000. 0.3
masse_volumique
  nom_mail= HAUT E_TOUT 7.8e-9
  nom_mail= BAS E_TOUT 7.8e-9
zone_contact
  nom_mail= HAUT N_Z0 nom_mail= BAS F_Z1
blocages
  nom_mail= BAS N_Z0 UX UY UZ
  nom_mail= HAUT N_X0 UX
  nom_mail= HAUT N_Y0 UY
"""


def impact(calcul, para="", dt="2.e-8", tfin="4.4e-7", dedies="", contact_type=2):
    """A punch of 2 x 2 hexahedra thrown at 1000 mm/s onto a base of 2 x 2 held at its
    bottom, 2e-4 above it, symmetry planes x = 0 and y = 0, penalty contact (or the contact
    type given): it touches at about 2e-7 s, is pressed, then its nodes leave and touch
    again."""
    return {"haut.kor": pave("HAUT", 2, 2, 0, 1., 0.5, 0.5002), "bas.kor": pave("BAS", 2, 2, 0, 1., 0.5, 0.),
            "r.info": ("""TYPE_DE_CALCUL
%s
%s
< haut.kor
< bas.kor
domaine_esclave
  1
""" + DONNEES_POINCON + """initialisation
  nom_mail= HAUT N_TOUT 'V3= -1000.'
controle
  DELTAt %s
  TEMPSFIN %s
  ITERATIONS 30
  PRECISION 1.e-8
  SAUVEGARDE 1
%s
para_contact
  CONTACT_TYPE %d
  PENALISATION_PENETRATION 10.
resultats
  COPIE 0
_fin_point_info_
""") % (calcul, para, dt, tfin, dedies, contact_type)}


def bloc_glissant(calcul, contact_type, para="", dt="1.e-7", tfin="1.e-6", dedies=""):
    """A block of one hexahedron 1e-4 above another held at its bottom, pressed onto it by
    its top and pushed sideways, Coulomb friction: it touches after a few steps, then slides,
    bounces and touches again."""
    return {"haut.kor": pave("HAUT", 1, 1, 0, 1., 1., 1.0001), "bas.kor": pave("BAS", 1, 1, 0, 1., 1., 0.),
            "r.info": """TYPE_DE_CALCUL
%s
%s
< haut.kor
< bas.kor
domaine_esclave
  1
choix_materiaux
  nom_mail= HAUT E_TOUT ACIER
  nom_mail= BAS E_TOUT ACIER
  nom_mail= BAS E_TOUT FROT
materiaux
  ACIER ISOELAS
    210000. 0.3
  FROT LOI_COULOMB
    mu_statique= 0.2
    fin_loi_frottement_coulomb_
masse_volumique
  nom_mail= HAUT E_TOUT 7.8e-9
  nom_mail= BAS E_TOUT 7.8e-9
zone_contact
  nom_mail= HAUT N_Z0 nom_mail= BAS F_Z1
charges
  nom_mail= HAUT F_Z1 PRESSION 10.
  nom_mail= HAUT N_Z1 PONCTUELLE 0.75 0. 0.
blocages
  nom_mail= BAS N_Z0 UZ
  nom_mail= BAS N_X0 UX
  nom_mail= HAUT N_Y0 UY
  nom_mail= BAS N_Y0 UY
typecharge
  TYPE3
controle
  DELTAt %s
  TEMPSFIN %s
  ITERATIONS 30
  PRECISION 1.e-8
  SAUVEGARDE 1
%s
para_contact
  CONTACT_TYPE %d
  PENALISATION_PENETRATION 100.
resultats
  COPIE 0
_fin_point_info_
""" % (calcul, para, dt, tfin, dedies, contact_type)}


def carre(nom, y0, axi=False, r0=1.):
    """A plane square of one quadrangle over [0, 1] x [y0, y0 + 1], with its bottom and top
    nodes, its top edge and its nodes at x = 0; axi: the meridian of a ring of axisymmetric
    quadrangles over the radii [r0, r0 + 1]."""
    x0, x1, z, genre = (r0, r0 + 1., " 0.", "QUAD_AXI") if axi else (0., 1., "", "QUADRANGLE")
    p = (x0, y0, x1, y0, x1, y0 + 1., x0, y0 + 1.)
    return ("nom_maillage %s\nnoeuds\n  4 NOEUDS\n  1 %r %r{z}\n  2 %r %r{z}\n  3 %r %r{z}\n  4 %r %r{z}\n"
            "elements\n  1 ELEMENTS\n  1 {g} LINEAIRE 1 2 3 4\n"
            " N_BAS 1 2\n N_HAUT 3 4\n N_X0 1 4\n A_HAUT 1 3\n E_TOUT 1\n").replace("{z}", z).replace(
                "{g}", genre) % ((nom,) + p)


def bloc_glissant_plan(calcul, contact_type, para="", dt="1.e-7", tfin="1.e-6", dedies=""):
    """The block and its base in plane strain, one quadrangle each, the block's top nodes
    pushed down and sideways."""
    return {"haut.kor": carre("HAUT", 1.0001), "bas.kor": carre("BAS", 0.),
            "r.info": """dimension 2
TYPE_DE_CALCUL
%s
%s
< haut.kor
< bas.kor
domaine_esclave
  1
choix_materiaux
  nom_mail= HAUT E_TOUT ACIER
  nom_mail= BAS E_TOUT ACIER
  nom_mail= BAS E_TOUT FROT
materiaux
  ACIER ISOELAS2D_D
    210000. 0.3
  FROT LOI_COULOMB
    mu_statique= 0.2
    fin_loi_frottement_coulomb_
masse_volumique
  nom_mail= HAUT E_TOUT 7.8e-9
  nom_mail= BAS E_TOUT 7.8e-9
epaisseurs
  nom_mail= HAUT E_TOUT 1.
  nom_mail= BAS E_TOUT 1.
zone_contact
  nom_mail= HAUT N_BAS nom_mail= BAS A_HAUT
charges
  nom_mail= HAUT N_HAUT PONCTUELLE 0.75 -5.
blocages
  nom_mail= BAS N_BAS UY
  nom_mail= BAS N_X0 UX
typecharge
  TYPE3
controle
  DELTAt %s
  TEMPSFIN %s
  ITERATIONS 30
  PRECISION 1.e-8
  SAUVEGARDE 1
%s
para_contact
  CONTACT_TYPE %d
  PENALISATION_PENETRATION 100.
resultats
  COPIE 0
_fin_point_info_
""" % (calcul, para, dt, tfin, dedies, contact_type)}


def bloc_glissant_axi(calcul, contact_type, para="", tfin="2.e-6"):
    """The block and its base as rings of one axisymmetric quadrangle each, the block's top
    nodes pushed down and outwards."""
    f = bloc_glissant_plan(calcul, contact_type, para, tfin=tfin)
    f["haut.kor"], f["bas.kor"] = carre("HAUT", 1.0001, axi=True), carre("BAS", 0., axi=True)
    f["r.info"] = (f["r.info"].replace("dimension 2\n", "").replace("ISOELAS2D_D", "ISOELAS")
                   .replace("PONCTUELLE 0.75 -5.", "PONCTUELLE 0.75 -5. 0.")
                   .replace("epaisseurs\n  nom_mail= HAUT E_TOUT 1.\n  nom_mail= BAS E_TOUT 1.\n", ""))
    return f


def bloc_glissant_anneau(calcul, contact_type, para="", tfin="1.2e-6"):
    """The rings of bloc_glissant_axi away from the axis (r in [10, 11]), the block's top
    nodes pushed down and outwards, the base held at its bottom only."""
    f = bloc_glissant_axi(calcul, contact_type, para, tfin=tfin)
    f["haut.kor"], f["bas.kor"] = carre("HAUT", 1.0001, axi=True, r0=10.), carre("BAS", 0., axi=True, r0=10.)
    f["r.info"] = (f["r.info"].replace("PONCTUELLE 0.75 -5. 0.", "PONCTUELLE 40. -250. 0.")
                   .replace("  nom_mail= BAS N_X0 UX\n", ""))
    return f


def impact_etroit(calcul, contact_type=2, tfin="3.e-7"):
    """The impact with a lumped mass and a punch narrower than the base (0.9 on 1), so that no
    slave node stands over a master edge, where the face it is pressed on is a tie."""
    f = impact(calcul, dt="1.e-8", tfin=tfin,
               dedies="para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX")
    f["haut.kor"] = pave("HAUT", 2, 2, 0, 0.9, 0.5, 0.5002)
    f["r.info"] = f["r.info"].replace("CONTACT_TYPE 2", "CONTACT_TYPE %d" % contact_type)
    return f


def presse_statique(calcul, contact_type, para="", tfin="1."):
    """The same punch 1e-3 above the base pressed down statically by its top, 3e-3 at
    t = 0.5, then lifted back: free, pressed, then released."""
    return {"haut.kor": pave("HAUT", 2, 2, 0, 1., 0.5, 0.501), "bas.kor": pave("BAS", 2, 2, 0, 1., 0.5, 0.),
            "r.info": ("""TYPE_DE_CALCUL
%s
%s
< haut.kor
< bas.kor
domaine_esclave
  1
les_courbes_1D
  rampe COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 0.5 1.
      Coordonnee dim= 2 1. 0.
    Fin_des_coordonnees_des_points
""" + DONNEES_POINCON + """  nom_mail= HAUT N_Z1 'UZ= COURBE_CHARGE: rampe ECHELLE: -0.003'
controle
  DELTAt 0.1
  TEMPSFIN %s
  ITERATIONS 30
  PRECISION 1.e-8
  SAUVEGARDE 1
para_contact
  CONTACT_TYPE %d
  PENALISATION_PENETRATION 10.
resultats
  COPIE 0
_fin_point_info_
""") % (calcul, para, tfin, contact_type)}


def avec_points_integration(fichiers):
    """The same run with the stresses of the punch's integration points in its .res."""
    f = dict(fichiers)
    f["r.info"] = f["r.info"].replace("resultats\n  COPIE 0\n", "resultats\n  COPIE 0\n"
                                      "  POINTS_INTEGRATION nom_mail= HAUT E_TOUT\n    Cauchy_global\n", 1)
    assert f["r.info"] != fichiers["r.info"]
    return f


def presse_statique_plane(calcul, contact_type, axi=False, tfin="0.5"):
    """The block 1e-4 above its base pressed down statically by its top, 3e-4 at t = 0.5, in
    plane strain or as rings in axisymmetry."""
    f = bloc_glissant_axi(calcul, contact_type) if axi else bloc_glissant_plan(calcul, contact_type)
    f["r.info"] = (f["r.info"]
                   .replace("  nom_mail= BAS E_TOUT FROT\n", "")
                   .replace("  FROT LOI_COULOMB\n    mu_statique= 0.2\n    fin_loi_frottement_coulomb_\n", "")
                   .replace("charges\n  nom_mail= HAUT N_HAUT PONCTUELLE 0.75 -5.%s\n" % (" 0." if axi else ""), "")
                   .replace("  nom_mail= BAS N_X0 UX\n", "  nom_mail= BAS N_X0 UX\n  nom_mail= HAUT N_X0 UX\n"
                            "  nom_mail= HAUT N_HAUT 'UY= COURBE_CHARGE: rampe ECHELLE: -0.0003'\n")
                   .replace("typecharge\n  TYPE3\n", "")
                   .replace("domaine_esclave\n  1\n", "domaine_esclave\n  1\nles_courbes_1D\n"
                            "  rampe COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
                            "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 0.5 1.\n"
                            "      Coordonnee dim= 2 1. 0.\n    Fin_des_coordonnees_des_points\n")
                   .replace("  DELTAt 1.e-7\n  TEMPSFIN 2.e-6\n" if axi else "  DELTAt 1.e-7\n  TEMPSFIN 1.e-6\n",
                            "  DELTAt 0.1\n  TEMPSFIN %s\n" % tfin))
    assert "PONCTUELLE" not in f["r.info"] and "DELTAt 0.1" in f["r.info"] and "rampe" in f["r.info"]
    return f


RELAXATION_CINETIQUE = "PARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1   lambda= 1.\n  ARRET_A_EQUILIBRE_STATIQUE_ 1"


def relaxation_presse(contact_type, modele="3D"):
    """The punch (3D) or the block (plane, axi) pressed and lifted by the kinetic dynamic
    relaxation, in steps of 0.25."""
    if modele == "3D":
        f = presse_statique("dynamique_relaxation_dynam", contact_type, RELAXATION_CINETIQUE)
    else:
        f = presse_statique_plane("dynamique_relaxation_dynam", contact_type, modele == "axi", tfin="1.")
        f["r.info"] = f["r.info"].replace("dynamique_relaxation_dynam\n\n",
                                          "dynamique_relaxation_dynam\n" + RELAXATION_CINETIQUE + "\n", 1)
        assert "typeCalRelaxation" in f["r.info"]
    f["r.info"] = f["r.info"].replace("  DELTAt 0.1\n", "  DELTAt 0.25\n").replace(
        "  ITERATIONS 30\n  PRECISION 1.e-8\n", "  ITERATIONS 5000\n  PRECISION 1.e-4\n")
    assert "DELTAt 0.25" in f["r.info"] and "ITERATIONS 5000" in f["r.info"]
    return avec_points_integration(f)


# ------------------------------------------------------------------ what the records show

def actifs(rec):
    """The number of active contact elements of a record."""
    return sum(1 for mots in rec if mots[:2] == ["Elcontact:", "actif="] and mots[2] != "0")


def pas(rec):
    """The step in force that a record holds."""
    for mots in rec:
        if mots[0] == "pas_de_temps_en_cours=":
            return float(mots[1])
    return None


def algorithme(rec):
    for mots in rec:
        if mots[0] == "-----parametre_et_variables_particulieres_algo:":
            return mots[1]
    return None


def regime_contact(complet, reprises):
    """Before the first contact, then with contacts, then fewer than at the one before."""
    a = [actifs(complet[k]) for k in reprises]
    return a[0] == 0 and all(x > 0 for x in a[1:-1]) and a[-1] < a[-2], a


def autour_du_contact(complet):
    """The increments to restart from: one before the first contact (two when there is
    room), the last of the first run of increments where the most nodes are pressed, and the
    first one after it where fewer are."""
    n = sorted(k for k in complet if k > 0)
    premier = next(k for k in n if actifs(complet[k]) > 0)
    plus = max(actifs(complet[k]) for k in n)
    presse = next(k for k in n if actifs(complet[k]) == plus)
    while presse + 1 in complet and actifs(complet[presse + 1]) == plus and presse + 1 < n[-1]:
        presse += 1
    apres = next((k for k in n[:-1] if k > presse and actifs(complet[k]) < plus), n[-2])
    return tuple(sorted({max(premier - 2, 1), presse, apres}))


def premier_contact(complet):
    """The increments to restart from: the one before the first contact, the first one with
    contacts, the one after it, and the first one after these where fewer nodes are in
    contact than at the one before (a release), when there is one before the last."""
    n = sorted(k for k in complet if k > 0)
    premier = next(k for k in n if actifs(complet[k]) > 0)
    liberation = [k for k in n[:-1] if k > premier + 1 and actifs(complet[k]) < actifs(complet[k - 1])]
    return tuple(sorted({max(premier - 1, 1), premier, premier + 1} | set(liberation[:1])))


def regime_premier_contact(complet, reprises):
    """Before the first contact, at it, and at a release."""
    a = [actifs(complet[k]) for k in reprises]
    libere = any(k - 1 in complet and actifs(complet[k]) < actifs(complet[k - 1]) for k in reprises)
    return a[0] == 0 and a[1] > 0 and libere, a


def regime_pas(complet, reprises):
    """Some restart increments hold another step than those before."""
    p = [pas(complet[k]) for k in reprises]
    suite = [pas(complet[n]) for n in sorted(complet) if n > 0]
    return len(set(suite)) > 1 and len(set(p)) > 1, p


def pas_abaisse(complet, reprises):
    """The step in force is below the DELTAt of the command file (1e-6)."""
    p = [pas(complet[k]) for k in reprises]
    return all(x is not None and x < 1e-6 for x in p), p


def temps_et_pas(rec):
    """The time and the step of a record, read on its heading."""
    mots = rec[0]
    return float(mots[mots.index("t=") + 1]), float(mots[mots.index("dt=") + 1])


def fin_raccourcie(tfin):
    """The last record is that of the step shortened onto the final time."""
    def regime(complet, reprises):
        n = sorted(complet)
        (t, dt), (_, dt_avant) = temps_et_pas(complet[n[-1]]), temps_et_pas(complet[n[-2]])
        return abs(t - tfin) <= 1e-12 * tfin and dt < 0.9 * dt_avant, (n[-1], t, dt)
    return regime


def avant_derniere(complet):
    return (max(complet) - 1,)


def regime_combiner(complet, reprises):
    """Restarts in the static part, at its last increment and in the dynamic part."""
    a = [algorithme(complet[k]) for k in reprises]
    return "non_dynamique" in a and "dynamique_implicite" in a, a


HHT = "PARA_TYPE_DE_CALCUL\n  hht= -0.1"

# Rows restarted before, at and after the first contact and at a release, with the contact
# types each calculation takes, in 3D and in a plane (Newmark with penalty contact in 3D: the
# impact rows of the table).
def premiers_contacts(nom, fichiers):
    return nom, fichiers, premier_contact, regime_premier_contact


PREMIERS_CONTACTS = [
    premiers_contacts("newmark_bloc_ct1", bloc_glissant("dynamique_implicite", 1, tfin="2.e-6")),
    premiers_contacts("newmark_bloc_ct3", bloc_glissant("dynamique_implicite", 3, tfin="2.2e-6")),
    premiers_contacts("newmark_hht_bloc_ct1", bloc_glissant("dynamique_implicite", 1, HHT, tfin="2.e-6")),
    premiers_contacts("newmark_hht_bloc_ct3", bloc_glissant("dynamique_implicite", 3, HHT, tfin="2.2e-6")),
    premiers_contacts("zhai_bloc_ct2", bloc_glissant("dynamique_explicite_zhai", 2)),
    premiers_contacts("tchamwa_bloc_ct2", bloc_glissant("dynamique_explicite_tchamwa", 2)),
    premiers_contacts("differences_centrees_bloc_ct2", bloc_glissant("dynamique_explicite", 2)),
    premiers_contacts("newmark_plan_ct1", bloc_glissant_plan("dynamique_implicite", 1, tfin="2.e-6")),
    premiers_contacts("newmark_plan_ct3", bloc_glissant_plan("dynamique_implicite", 3, tfin="2.e-6")),
    premiers_contacts("newmark_hht_plan_ct3", bloc_glissant_plan("dynamique_implicite", 3, HHT, tfin="2.e-6")),
    premiers_contacts("newmark_axi_ct1", bloc_glissant_axi("dynamique_implicite", 1)),
    premiers_contacts("newmark_axi_ct3", bloc_glissant_axi("dynamique_implicite", 3)),
    premiers_contacts("zhai_plan_ct2", bloc_glissant_plan("dynamique_explicite_zhai", 2)),
    premiers_contacts("tchamwa_plan_ct2", bloc_glissant_plan("dynamique_explicite_tchamwa", 2)),
    premiers_contacts("differences_centrees_plan_ct2", bloc_glissant_plan("dynamique_explicite", 2, tfin="1.2e-6")),
    premiers_contacts("zhai_axi_ct2", bloc_glissant_anneau("dynamique_explicite_zhai", 2)),
    premiers_contacts("differences_centrees_axi_ct2", bloc_glissant_anneau("dynamique_explicite", 2)),
]
# the sanitized build runs one row of each calculation
PREMIERS_CONTACTS_SANITISE = ("newmark_bloc_ct1", "newmark_hht_plan_ct3", "zhai_bloc_ct2", "tchamwa_bloc_ct2",
                              "differences_centrees_plan_ct2")
SANITISE = len(sys.argv) > 1 and os.path.isfile(sys.argv[1]) and kv.sanitise(sys.argv[1])

# (name, files, restart increments, check of the regimes the restarts cover, or None)
CAS = [
    ("non_dynamique_plaque", plaque("non_dynamique"), (1, 3), None),
    ("non_dynamique_axi_plastique", anneau_axi(), (1, 4), None),
    ("non_dyna_contact_penalisation", presse_statique("non_dynamique_avec_contact", 2), autour_du_contact,
     regime_contact),
    ("non_dyna_contact", presse_statique("non_dynamique_avec_contact", 1), autour_du_contact,
     regime_contact),
    # the conditions of types 1 and 3 fix the unknown they eliminate while they are in force
    # only: the slave nodes' statuses of the records are those a restart frees
    ("non_dyna_contact_type_1", presse_statique("non_dyna_contact", 1), premier_contact, regime_premier_contact),
    ("non_dyna_contact_type_3", presse_statique("non_dyna_contact", 3), premier_contact, regime_premier_contact),
    ("newmark", oscillateur("dynamique_implicite"), (2, 8), None),
    ("newmark_hht", oscillateur("dynamique_implicite", "PARA_TYPE_DE_CALCUL\n  hht= -0.1"), (1, 4), None),
    ("newmark_beta_gamma", oscillateur("dynamique_implicite", "PARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.3025 0.6"),
     (4,), None),
    ("newmark_hht_plaque", plaque("dynamique_implicite", "PARA_TYPE_DE_CALCUL\n  hht= -0.2"), (3, 6), None),
    ("newmark_impact", impact("dynamique_implicite"), autour_du_contact, regime_contact),
    ("newmark_hht_impact", impact("dynamique_implicite", "PARA_TYPE_DE_CALCUL\n  hht= -0.1"), autour_du_contact,
     regime_contact),
    # the last step, shortened onto TEMPSFIN, is taken with a contact re-analysis
    ("non_dyna_contact_fin_raccourcie", presse_statique("non_dynamique_avec_contact", 2, tfin="0.45"), avant_derniere,
     fin_raccourcie(0.45)),
    ("newmark_impact_fin_raccourcie", impact("dynamique_implicite", tfin="4.3e-7"), avant_derniere,
     fin_raccourcie(4.3e-7)),
    ("newmark_hht_impact_fin_raccourcie", impact("dynamique_implicite", "PARA_TYPE_DE_CALCUL\n  hht= -0.1",
                                                 tfin="4.3e-7"), avant_derniere, fin_raccourcie(4.3e-7)),
] + [l for l in PREMIERS_CONTACTS if not SANITISE or l[0] in PREMIERS_CONTACTS_SANITISE] + [
    ("differences_centrees_pas_abaisse", barre_explicite("dynamique_explicite"), (2, 9), pas_abaisse),
    ("differences_centrees_impact",
     impact("dynamique_explicite", dt="1.e-8", tfin="3.e-7",
            dedies="para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX"),
     autour_du_contact, regime_contact),
    ("tchamwa_impact",
     impact("dynamique_explicite_tchamwa", "PARA_TYPE_DE_CALCUL\n  phi= 1.01", dt="1.e-8", tfin="3.e-7",
            dedies="para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX"),
     autour_du_contact, regime_contact),
    # phi moderated by the accelerations and by their mean over the last 2 increments
    ("tchamwa_moyenne", barre_explicite(
        "dynamique_explicite_tchamwa",
        "PARA_TYPE_DE_CALCUL\n  phi= 1.05  typeCalEqui= 2  CGamma_pourVarPhi= fonc n_= 2  valmin_= 1.e9 valmax_= 1.e11",
        courbes="les_courbes_1D\n  fonc COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
                "      Coordonnee dim= 2 0. 1.\n      Coordonnee dim= 2 1.e12 0.\n"
                "    Fin_des_coordonnees_des_points\n"), (3, 6), None),
    ("tchamwa", barre_explicite("dynamique_explicite_tchamwa", "PARA_TYPE_DE_CALCUL\n  phi= 1.01"), (2, 6), None),
    ("zhai", barre_explicite("dynamique_explicite_zhai"), (3, 7), None),
    ("runge_kutta", oscillateur("dynamique_Runge_Kutta",
                                "PARA_TYPE_DE_CALCUL\n  algo_kutta_ 5 algoErrAbs_ 1.e-9 algoErrRel_ 1.e-9"),
     (2, 6), None),
    # the piloted step: the inner steps and the error of the increment before set the next step
    ("runge_kutta_pilote", oscillateur("dynamique_Runge_Kutta",
                                       "PARA_TYPE_DE_CALCUL\n  algo_kutta_ 5 algoErrAbs_ 1.e-7 algoErrRel_ 1.e-7"
                                       " pilotage_un_step_", dt=PERIODE / 40, tfin=0.7777 * PERIODE),
     (1, 2), regime_pas),
    ("relaxation", relaxation(), (2, 6), regime_pas),
    # contact by linear conditions with kinetic damping: the records after a reset of the
    # velocities, type 1 in 3D, plane strain and axisymmetry, type 3 in 3D
] + [("relaxation_contact_type_1_%s" % m, relaxation_presse(1, m), (1, 2, 3), None) for m in ("3D", "plan", "axi")] + [
    ("relaxation_contact_type_3_3D", relaxation_presse(3), (1, 2, 3), None),
    ("combiner", combiner(), (1, 2, 6), regime_combiner),
    # the forces of a step evaluated at its start (Chung-Lee) or at time points inside it
    # (Bonelli): the elements' state at t is not that of the positions at t; the bar's step
    # is lowered by the step control
    ("chung_lee_barre", barre_explicite("dynamique_explicite_chung_lee"), (2, 5, 9), pas_abaisse),
    ("chung_lee_oscillateur", oscillateur("dynamique_explicite_chung_lee", "PARA_TYPE_DE_CALCUL\n  beta= 1.0"),
     (1, 6), None),
    ("bonelli_barre", barre_explicite("dynamique_explicite_bonelli"), (2, 5, 9), pas_abaisse),
    ("bonelli_oscillateur", oscillateur("dynamique_explicite_bonelli"), (2, 6), None),
    # the contact elements read back are followed from one step to the next, not searched for
    # again
    ("chung_lee_impact", impact_etroit("dynamique_explicite_chung_lee"), autour_du_contact, regime_contact),
    ("zhai_impact", impact_etroit("dynamique_explicite_zhai"), autour_du_contact, regime_contact),
]


# the rows whose restart reproduces every digit of the run it continues: their record holds
# every state the next increment starts from, written to the last digit, and the restart
# starts from it with no pass of its own moving it (the other rows within 1e-10 of each scale)
EXACTES = {"relaxation", "combiner"} | {"relaxation_contact_type_%s" % r for r in ("1_3D", "1_plan", "1_axi", "3_3D")}

# the rows whose record, stripped of the newer blocks, is read again: the restart increment
# (its place in the row's restarts) of a row whose records hold every such block
ANCIEN_FORMAT = {"newmark_hht_impact": 1, "zhai": 0, "chung_lee_barre": 1, "bonelli_oscillateur": 0,
                 "runge_kutta_pilote": 0}


def lance(exe, ech, rep, nom):
    code, sortie = kv.lance(exe, rep, "r")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    return ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))


def sans_blocs_recents(texte):
    """A restart file as older builds wrote it: without the state of the step before (HHT
    forces, contact forces, Zhai's accelerations, the positions of the last forces of Chung-Lee
    and Bonelli), the contact elements' state at t, the slave nodes released at t, the distance
    of the contact search and the start of Newmark's steps from t, the force scale of the
    converged increments, the metric at t of the integration points, the nodes' quantities, the contact reactions and what the pilot of
    Runge-Kutta read of the last increment."""
    sortie, dans_bloc = [], False
    for ligne in texte.splitlines(True):
        mots = ligne.split()
        if mots[:1] in (["etat_pas_precedent:"], ["grandeurs_aux_noeuds:"], ["reactions_contact:"]):
            dans_bloc = True
            continue
        if dans_bloc and len(mots) > 2 and mots[0].isdigit() and mots[1].isdigit():
            continue
        dans_bloc = False
        if mots[:1] in (["etat_t:"], ["echelle_forces_convergees:"], ["noeuds_relaches:"],
                        ["pilotage_dernier_increment:"]):
            continue
        ligne = re.sub(r"^(\.\.\.pt_int= \d+ ) meti_t: .*$", r"\1", ligne)
        sortie.append(re.sub(r" (delta_X_max|depart_depuis_t)= \S+", "", ligne))
    return "".join(sortie)


def ancien_enregistrement(exe, ech, nom, complet, fichiers, k):
    """A record without the blocks that newer builds add is still read: the run of the folder
    complet restarted from such a record runs to its end (from a state that lacks them, so
    its results may differ)."""
    rep = kv.dossier("reprise_calculs_ancien_" + nom)
    for f in os.listdir(complet):
        if f in fichiers or f == "r.BI":
            shutil.copy(os.path.join(complet, f), rep)
    with open(os.path.join(rep, "r.BI")) as f:
        texte = f.read()
    ancien = sans_blocs_recents(texte)
    if not ech.verifie(len(ancien) < len(texte), "%s: aucun bloc recent dans le .BI" % nom):
        return
    kv.ecrit(os.path.join(rep, "r.BI"), ancien)  # without its .PI, whose positions are those of the file before
    kv.ecrit(os.path.join(rep, "r.info"),
             re.sub(r"(\n  SAUVEGARDE 1\n)", r"\1  RESTART %d\n" % k, fichiers["r.info"], count=1))
    if lance(exe, ech, rep, "%s, reprise a %d d'un enregistrement sans les blocs recents" % (nom, k)):
        suite = rc.enregistrements(os.path.join(rep, "r.BI"))
        ech.verifie(max(suite) > k, "%s, ancien format: pas d'increment apres %d" % (nom, k))
        print("%s, reprise a %d d'un enregistrement sans les blocs recents: %d increments ensuite" % (nom, k, max(suite) - k))


def reprend(exe, ech, nom, rep, fichiers, complet, k):
    """The run of the folder rep restarted from its increment k in a folder of its own: every
    later record and every end-of-run file the same as the uninterrupted run's."""
    rep_k = kv.dossier("reprise_calculs_%s_%d" % (nom, k))
    for f in os.listdir(rep):
        if f in fichiers or f in ("r.BI", "r.PI"):
            shutil.copy(os.path.join(rep, f), rep_k)
    info = re.sub(r"(\n  SAUVEGARDE 1\n)", r"\1  RESTART %d\n" % k, fichiers["r.info"], count=1)
    kv.ecrit(os.path.join(rep_k, "r.info"), info)
    if not lance(exe, ech, rep_k, "%s, reprise a %d" % (nom, k)):
        return
    repris = rc.enregistrements(os.path.join(rep_k, "r.BI"))
    tol = 0. if nom in EXACTES else 1e-10
    ecarts = rc.ecarts(complet, repris, k, tol)
    ech.verifie(not ecarts, "%s, reprise a %d: %s" % (nom, k, "\n   ".join(ecarts)))
    ecarts = rc.ecarts_fichiers(rep, rep_k, fichiers, tol)
    ech.verifie(not ecarts, "%s, reprise a %d, fichiers de fin de calcul: %s" % (nom, k, "\n   ".join(ecarts)))
    print("%s, reprise a %d: %d enregistrements suivants compares, %d fichiers de fin de calcul"
          % (nom, k, len([n for n in complet if n > k]), len(rc.fichiers_resultats(rep, fichiers))))


# A restart from the last record of a run that reached its end computes nothing: with each
# contact type, the punch pressed at the end (its .cont lists the slave nodes; the explicit
# impacts of CAS end pressed too), statically and in Newmark's dynamics. The static rows write
# the stresses of their integration points, and the quantities of their nodes in the .ddl;
# without contact (type 0) the punch goes into the base, none pressed. The static end is
# reached by a last step shortened onto it or by whole steps. The word
# non_dynamique_avec_contact reads as the plain static calculation, non_dyna_contact as the
# static calculation with contact. (name, files, pressed)
FIN_PRESSEE = [("%s_fin_pressee%s_type_%d" % (nom, suffixe, t),
                avec_points_integration(presse_statique(calcul, t, tfin=tfin)), t != 0)
               for nom, calcul in (("statique", "non_dynamique_avec_contact"), ("non_dyna_contact", "non_dyna_contact"))
               for tfin, suffixe in (("0.45", ""), ("0.5", "_pas_entiers")) for t in (0, 1, 2, 3, 4)]
# (the axisymmetric block with type 4 stalls at the rounding of its residual at the release)
FIN_PRESSEE += [("non_dyna_contact_%s_fin_pressee_type_%d" % ("axi" if axi else "plan", t),
                 avec_points_integration(presse_statique_plane("non_dyna_contact", t, axi)), t != 0)
                for axi in (False, True) for t in (0, 1, 2, 3, 4) if not (axi and t == 4)]
FIN_PRESSEE.append(("newmark_impact_fin_pressee", impact("dynamique_implicite", tfin="2.2e-7"), True))


# blocks of the last record made unreadable: (what, the block's head, its damaged count,
# the message)
BLOCS_ABIMES = [
    ("grandeurs aux noeuds", r"grandeurs_aux_noeuds: \d+", "grandeurs_aux_noeuds: 99999",
     r"erreur en lecture des grandeurs aux noeuds de l'enregistrement \(99999 noeuds\)"),
    ("reactions de contact", r"reactions_contact: \d+", "reactions_contact: 99999",
     r"la valeur lue pour le nombre de reactions de contact \(99999\) n'est pas acceptable"),
]


def blocs_abimes(exe, ech, nom, rep, fichiers, k):
    """The restart from the last record k with one of its blocks damaged stops with exit code
    1, the message naming what it read and the record, nothing computed."""
    with open(os.path.join(rep, "r.BI")) as f:
        texte = f.read()
    debut = texte.rindex("INCREMENT_DE_CHARGE_: %d " % k)
    for quoi, motif, par, message in BLOCS_ABIMES:
        rep_k = kv.dossier("reprise_calculs_abime_%s" % nom)
        for f in fichiers:
            if f != "r.info":
                shutil.copy(os.path.join(rep, f), rep_k)
        shutil.copy(os.path.join(rep, "r.PI"), rep_k)
        kv.ecrit(os.path.join(rep_k, "r.BI"), texte[:debut] + re.sub(motif, par, texte[debut:], count=1))
        kv.ecrit(os.path.join(rep_k, "r.info"),
                 re.sub(r"(\n  SAUVEGARDE 1\n)", r"\1  RESTART %d\n" % k, fichiers["r.info"], count=1))
        code, sortie = kv.lance(exe, rep_k, "r")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s, %s: rapport du sanitizer" % (nom, quoi))
        ech.verifie(code == 1 and re.search(message, sortie) is not None
                    and "r.BI, enregistrement de l'increment %d" % k in sortie,
                    "%s, %s abimees: code %d\n%s" % (nom, quoi, code, kv.fin_de_sortie(sortie)))
        ech.verifie(not os.path.exists(os.path.join(rep_k, "r.cont")), "%s, %s abimees: r.cont ecrit" % (nom, quoi))
        print("%s, %s abimees: code %d" % (nom, quoi, code))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, fichiers, reprises, regime in CAS:
        rep = kv.dossier("reprise_calculs_" + nom)
        for f, texte in fichiers.items():
            kv.ecrit(os.path.join(rep, f), texte)
        if not lance(exe, ech, rep, nom + ", calcul complet"):
            continue
        complet = rc.enregistrements(os.path.join(rep, "r.BI"))
        if callable(reprises):
            reprises = reprises(complet)
        if not ech.verifie(all(k in complet for k in reprises) and max(complet) > max(reprises),
                           "%s: enregistrements %s, reprises %s" % (nom, sorted(complet), reprises)):
            continue
        if regime is not None:
            bon, vu = regime(complet, reprises)
            ech.verifie(bon, "%s: les reprises %s ne couvrent pas le changement de regime (%s)" % (nom, reprises, vu))
        # the last increment too: a restart from it computes nothing and writes the files of
        # the run it continues
        for k in tuple(reprises) + (max(complet),):
            reprend(exe, ech, nom, rep, fichiers, complet, k)
        if nom in ANCIEN_FORMAT:
            ancien_enregistrement(exe, ech, nom, rep, fichiers, reprises[ANCIEN_FORMAT[nom]])
    for nom, fichiers, presse in FIN_PRESSEE:
        rep = kv.dossier("reprise_calculs_fin_" + nom)
        for f, texte in fichiers.items():
            kv.ecrit(os.path.join(rep, f), texte)
        if not lance(exe, ech, rep, nom + ", calcul complet"):
            continue
        presses = 0
        if os.path.exists(os.path.join(rep, "r.cont")):
            with open(os.path.join(rep, "r.cont")) as f:
                presses = f.read().count("noeud esclave")
        if not ech.verifie((presses > 0) == presse, "%s: %d noeuds presses a la fin dans le .cont" % (nom, presses)):
            continue
        complet = rc.enregistrements(os.path.join(rep, "r.BI"))
        reprend(exe, ech, nom, rep, fichiers, complet, max(complet))
        if nom == "statique_fin_pressee_type_2":
            blocs_abimes(exe, ech, nom, rep, fichiers, max(complet))
    ech.fin()


if __name__ == "__main__":
    main()
