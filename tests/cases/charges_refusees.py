"""Load records and element data that the program cannot take as written, refused while the
command file is read, and the forms next to them that it takes.

1. A table of runs on a unit cube of one hexahedron that must stop with exit code 1 before
   any increment, with a message holding the word at fault, and the file and the line of
   the record:
   - a load kind misspelt (PRESION), a section keyword misspelt (blocage for blocages);
   - a node reference under PRESSION;
   - a load on a curve that les_courbes_1D does not define;
   - a thickness on hexahedra (the element, its reference, the record);
   - a load function on PHYDRO (with and without its scale) and on P_HYDRODYNA, which use
     none;
   - dilatation_thermique given the expansion coefficient instead of the switch 1.
2. The forms that stay: PHYDRO with a curve and its scale gives the resultant of the
   PRESSION it equals with the same curve and scale (to the change of depth of the
   deformed face); dilatation_thermique 1 expands the heated cube by alphaT x dT, 0 leaves
   it as it is.
"""
import os
import re

import kvcases as kv

KOR = kv.CUBE_UNITE
LIS = (" N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_TOUT 1 2 3 4 5 6 7 8\n"
       " F_HAUT 1 4\n E_TOUT 1\n")
COURBES = ("les_courbes_1D\n  c COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
           "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n"
           "les_fonctions_nD\n  f3 FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
           "    fct= 3*temps_courant\n  fin_parametres_fonction_expression_litterale_\n")
ALPHA, DT = 1.2e-5, 100.
THERMIQUE = ("  ACIER_TH LOI_ISO_THERMO\n    alphaT= %r lambda= 50. cp= 460.\n    fin_thermique_isotrope\n" % ALPHA)


def info(charges="  F_HAUT PRESSION 1.\n", donnees="", blocages="blocages\n  N_BAS UX UY UZ\n", thermique=False):
    materiaux = ("choix_materiaux\n  E_TOUT ACIER\n" + ("  E_TOUT ACIER_TH\n" if thermique else "")
                 + "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n" + (THERMIQUE if thermique else ""))
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n< cube.kor\n< cube.lis\n" + COURBES + materiaux
            + "masse_volumique\n  E_TOUT 7.8e-9\n" + donnees + "charges\n" + charges + blocages
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n")


HEXA_LIBRE = "blocages\n  N_X0 UX\n  N_Y0 UY\n  N_BAS UZ\n  N_TOUT 'TEMP= %r'\n" % DT

# name, command file, the record at fault (its line is looked up), texts the message holds
CAS = [
    ("type de charge mal ecrit", info("  F_HAUT PRESION 1.\n"), "  F_HAUT PRESION 1.",
     ['erreur dans la lecture des chargements, on ne trouve pas de sous mot cle : le mot "PRESION" de la reference'
      " F_HAUT n'est pas un type de chargement"]),
    ("section mal ecrite", info(blocages="blocage\n  N_BAS UX UY UZ\n"), "blocage",
     ['on ne trouve pas de sous mot cle : le mot "blocage" n\'est ni un type de chargement ni un mot cle de'
      " section"]),
    ("reference de noeuds sous PRESSION", info("  N_HAUT PRESSION 1.\n"), "  N_HAUT PRESSION 1.",
     ["ERREUR la reference: N_HAUT ne correspond pas a des frontieres surfaciques d'element, ce qui est  "
      "necessaire pour les chargements de pression !!"]),
    ("courbe inconnue", info("  F_HAUT PRESSION 1. COURBE_CHARGE: c9\n"), "  F_HAUT PRESSION 1. COURBE_CHARGE: c9",
     ["erreur en lecture du chargement sur la reference F_HAUT : la courbe1D de nom c9 n'existe pas"
      " (COURBE_CHARGE:)"]),
    ("composante sur une courbe inconnue", info("  N_HAUT PONCTUELLE 0. 0. nom_Xi_ c9\n"),
     "  N_HAUT PONCTUELLE 0. 0. nom_Xi_ c9", ["la courbe1D de nom c9 n'existe pas (nom_Xi_)"]),
    ("epaisseur sur des hexaedres", info(donnees="epaisseurs\n  E_TOUT 1.5\n"), "  E_TOUT 1.5",
     ["erreur l'epaisseur n'est pas adapte a l'element", "reference E_TOUT, element 1 du maillage CUBE"]),
    ("PHYDRO et une fonction", info("  F_HAUT PHYDRO 0. 0. 1. 0. 0. 3. 1. Fonction_nD_CHARGE: f3\n"),
     "  F_HAUT PHYDRO 0. 0. 1. 0. 0. 3. 1. Fonction_nD_CHARGE: f3",
     ['erreur en lecture du chargement sur la reference F_HAUT : le mot "Fonction_nD_CHARGE:" n\'est pas lu par ce'
      " chargement (ce type de chargement n'utilise pas de fonction nD)"]),
    ("PHYDRO, une fonction et son echelle",
     info("  F_HAUT PHYDRO 0. 0. 1. 0. 0. 3. 1. Fonction_nD_CHARGE: f3 ECHELLE: 2.\n"),
     "  F_HAUT PHYDRO 0. 0. 1. 0. 0. 3. 1. Fonction_nD_CHARGE: f3 ECHELLE: 2.",
     ['le mot "Fonction_nD_CHARGE:" n\'est pas lu par ce chargement']),
    ("P_HYDRODYNA et une fonction", info("  F_HAUT P_HYDRODYNA NULL NULL NULL 1000. Fonction_nD_CHARGE: f3\n"),
     "  F_HAUT P_HYDRODYNA NULL NULL NULL 1000. Fonction_nD_CHARGE: f3",
     ['le mot "Fonction_nD_CHARGE:" n\'est pas lu par ce chargement (ce type de chargement n\'utilise pas']),
    ("dilatation par son coefficient",
     info("", donnees="dilatation_thermique\n  E_TOUT %r\n" % ALPHA, blocages=HEXA_LIBRE, thermique=True),
     "  E_TOUT %r" % ALPHA,
     ["erreur en lecture de la dilatation thermique : la valeur 1.2e-05 de la reference E_TOUT n'est ni 0 ni 1",
      "le alphaT= de la loi thermique"]),
]


def prepare(nom, texte):
    rep = kv.dossier("charges_refusees")
    kv.ecrit(os.path.join(rep, "cube.kor"), KOR)
    kv.ecrit(os.path.join(rep, "cube.lis"), LIS)
    kv.ecrit(os.path.join(rep, "cube.info"), texte)
    return rep


def resultante(rep, racine, ref):
    """F of the torsor of ref in section 2 of root.reac."""
    texte = open(os.path.join(rep, racine + ".reac")).read()
    m = re.search(r"nom_ref %s\s*\n\s*F=\s*(\S+)\s+(\S+)\s+(\S+)" % ref, texte)
    return [float(v) for v in m.groups()] if m else None


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, texte, fautif, messages in CAS:
        rep = prepare(nom, texte)
        lignes = texte.splitlines()
        ech.verifie(lignes.count(fautif) == 1, "%s: le record %r n'est pas seul dans le fichier" % (nom, fautif))
        ligne = lignes.index(fautif) + 1 if fautif in lignes else -1
        code, sortie = kv.lance(exe, rep, "cube", attente=120)
        fin = kv.fin_de_sortie(sortie, 30)
        ech.verifie(code == 1, "%s: code de sortie %s au lieu de 1\n%s" % (nom, code, fin))
        for m in messages:
            ech.verifie(m in sortie, "%s: message absent : %s\n%s" % (nom, m, fin))
        ech.verifie("fichier cube.info ligne %d" % ligne in sortie,
                    "%s: le fichier et sa ligne %d ne sont pas nommes\n%s" % (nom, ligne, fin))
        ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: le calcul a commence\n%s" % (nom, fin))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        print("%-40s code %s" % (nom, code))

    # PHYDRO keeps its curve and its scale: the pressure 2 at depth 2 is PRESSION 2
    forces = {}
    for genre, charge in (("PHYDRO", "PHYDRO 0. 0. 1. 0. 0. 3. 1."), ("PRESSION", "PRESSION 2.")):
        rep = prepare(genre, info("  F_HAUT %s COURBE_CHARGE: c ECHELLE: 3.\n" % charge))
        code, sortie = kv.lance(exe, rep, "cube")
        ech.verifie(code == 0, "%s, courbe et echelle: code de sortie %s\n%s" % (genre, code,
                                                                               kv.fin_de_sortie(sortie)))
        forces[genre] = resultante(rep, "cube", "N_BAS") if code == 0 else None
    if ech.verifie(None not in forces.values(), "pas de resultante de N_BAS: %s" % forces):
        p, q = forces["PHYDRO"], forces["PRESSION"]
        print("resultante de N_BAS : PHYDRO %s, PRESSION %s" % (p, q))
        # the hydrostatic pressure follows the depth of the deformed face, 3e-5 deeper here
        ech.verifie(abs(q[2]) > 1. and all(abs(a - b) <= 1e-3 * abs(q[2]) for a, b in zip(p, q)),
                    "PHYDRO avec courbe et echelle: %s au lieu de %s" % (p, q))

    # the switch: 1 expands the free cube by alphaT dT in each direction, 0 not at all
    for valeur, attendu in (("1", ALPHA * DT), ("0", 0.)):
        rep = prepare("dilatation", info("", donnees="dilatation_thermique\n  E_TOUT %s\n" % valeur,
                                         blocages=HEXA_LIBRE, thermique=True))
        code, sortie = kv.lance(exe, rep, "cube")
        if not ech.verifie(code == 0, "dilatation %s: code de sortie %s\n%s" % (valeur, code,
                                                                             kv.fin_de_sortie(sortie))):
            continue
        u = kv.lit_dpl(os.path.join(rep, "cube1_dpl.points"))[6]  # node 7 at (1, 1, 1)
        print("dilatation %s : noeud 7 %s" % (valeur, u))
        ech.verifie(all(abs(c - attendu) <= 0.01 * ALPHA * DT for c in u),
                    "dilatation %s: le noeud 7 se deplace de %s au lieu de %g" % (valeur, u, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
