"""LOI_ADDITIVE_EN_SIGMA over plane-stress laws: each internal law solves its own strain across
the plane (its sigma33 = 0), so that the point has none, and a weight that reads a point
quantity taking that strain (def_equivalente, def_duale_mises, def_duale_mises_maxi,
vitesse_def_equivalente, Spherique_eps) sees the plane's strain alone. Such a weight draws a
warning at reading naming the law, the internal laws, the quantities, the file and the line
of fin_liste_lois_elementaires; the run goes on (exit code 0). No warning for an in-plane
quantity (EPS11) nor for 3D internal laws.
"""
import os

import kvcases as kv

COURBES = """les_courbes_1D
  f_un COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 1.
      Coordonnee dim= 2 1. 1.
    Fin_des_coordonnees_des_points
"""

MEMBRANE = """dimension 3
TYPE_DE_CALCUL
non_dynamique
nom_maillage PLAQUE
noeuds
  4 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
  3 1. 1. 0.
  4 0. 1. 0.
elements
  1 ELEMENTS
  1 QUADRANGLE LINEAIRE 1 2 3 4
 N_GAUCHE 1 4
 N_DROITE 2 3
 N_COIN 1
 N_TOUS 1 2 3 4
 E_TOUT 1
%schoix_materiaux
  E_TOUT MAT
materiaux
  MAT %s
masse_volumique
  E_TOUT 7.8e-9
epaisseurs
  E_TOUT 0.5
blocages
  N_GAUCHE UX
  N_COIN UY
  N_TOUS UZ
  N_DROITE 'UX= 0.001'
controle
  DELTAt 1.
  TEMPSFIN 1.
  ITERATIONS 20
  PRECISION 1.e-10
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_TOUT
  Cauchy_global
_fin_point_info_
"""

CUBE = """dimension 3
TYPE_DE_CALCUL
non_dynamique
nom_maillage CUBE
noeuds
  8 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
  3 1. 1. 0.
  4 0. 1. 0.
  5 0. 0. 1.
  6 1. 0. 1.
  7 1. 1. 1.
  8 0. 1. 1.
elements
  1 ELEMENTS
  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8
 N_GAUCHE 1 4 5 8
 N_DROITE 2 3 6 7
 N_BAS 1 2 5 6
 N_ARRIERE 1 2 3 4
 E_TOUT 1
%schoix_materiaux
  E_TOUT MAT
materiaux
  MAT %s
masse_volumique
  E_TOUT 7.8e-9
blocages
  N_GAUCHE UX
  N_BAS UY
  N_ARRIERE UZ
  N_DROITE 'UX= 0.001'
controle
  DELTAt 1.
  TEMPSFIN 1.
  ITERATIONS 20
  PRECISION 1.e-10
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_TOUT
  Cauchy_global
_fin_point_info_
"""


def additive(loi, grandeur1, grandeur2):
    return ("LOI_ADDITIVE_EN_SIGMA\n    avec_fonction_de_ponderation_\n"
            "    les_grandeur_ponderation= %s AuPti_ fin_grandeur_ponderation_\n"
            "    deb_fonct_ponder= f_un fin_fonct_ponder_\n    %s\n      100000. 0.3\n"
            "    les_grandeur_ponderation= %s AuPti_ fin_grandeur_ponderation_\n"
            "    deb_fonct_ponder= f_un fin_fonct_ponder_\n    %s\n      50000. 0.1\n"
            "    fin_liste_lois_elementaires" % (grandeur1, loi, grandeur2, loi))


# (row, file template, internal law, the two weights' quantities, those the warning names)
LIGNES = [
    ("def_equivalente", MEMBRANE, "ISOELAS2D_C", "def_equivalente", "def_equivalente", " def_equivalente"),
    ("Spherique_eps et EPS11", MEMBRANE, "ISOELAS2D_C", "EPS11", "Spherique_eps", " Spherique_eps"),
    ("def_duale_mises_maxi", MEMBRANE, "ISOELAS2D_C", "def_duale_mises_maxi", "EPS11", " def_duale_mises_maxi"),
    ("vitesse_def_equivalente", MEMBRANE, "ISOELAS2D_C", "vitesse_def_equivalente", "EPS11",
     " vitesse_def_equivalente"),
    ("EPS11 seule", MEMBRANE, "ISOELAS2D_C", "EPS11", "EPS11", None),
    ("lois 3D", CUBE, "ISOELAS", "def_equivalente", "Spherique_eps", None),
]


def main():
    exe = kv.kvpp()
    ec = kv.Echecs()
    for nom, gabarit, loi, g1, g2, nommees in LIGNES:
        texte = gabarit % (COURBES, additive(loi, g1, g2))
        ligne = texte.split("\n").index("    fin_liste_lois_elementaires") + 1
        rep = kv.dossier("additive")
        kv.ecrit(os.path.join(rep, "essai.info"), texte)
        code, sortie = kv.lance(exe, rep, "essai", attente=120)
        fin = kv.fin_de_sortie(sortie)
        ec.verifie(code == 0, "%s: exit code %s, expected 0\n%s" % (nom, code, fin))
        ec.verifie(not kv.rapport_sanitizer(sortie), "%s: sanitizer report\n%s" % (nom, fin))
        avertissement = ("attention, loi LOI_ADDITIVE_EN_SIGMA, fichier essai.info ligne %d : les lois internes"
                         " %s %s resolvent chacune leur propre deformation hors plan" % (ligne, loi, loi))
        if nommees is None:
            ec.verifie("resolvent chacune leur propre deformation hors plan" not in sortie,
                       "%s: a warning without cause\n%s" % (nom, fin))
        else:
            ec.verifie(avertissement in sortie, "%s: warning missing: %s\n%s" % (nom, avertissement, fin))
            ec.verifie("les ponderations par%s ne prennent" % nommees in sortie,
                       "%s: the quantities%s not named\n%s" % (nom, nommees, fin))
        print("%-30s code %s" % (nom, code))
    ec.fin()


if __name__ == "__main__":
    main()
