"""References the command file names, refused while it is read, and the general band.

Two bodies, BAS below and HAUT above, in plane stress, in axisymmetry and in 3D (two
quadrangles, or two hexahedra, each). Each refused row ends with exit code 1, before any
increment and with no .reac written, its message naming the reference(s), the file and the
line of the record that names them.

1. Tied references of different sizes: every relation that ties the nodes of a main
   reference one by one to those of the references of refs_associe= (strict equality,
   explicit coefficients, several associated references) is refused when one of them has
   another number of nodes than the main one, the message giving both sizes. The same
   relations between references of equal sizes run (exit 0).
2. A reference that does not exist, that holds nothing, or whose mesh does not exist, in
   each list of the command file that takes one: loads (of each kind of reference, in the
   first part and after _suite_point_info_), supports, initial values, linear conditions,
   additional masses, contact zones, the .res regions (which also refuse a node reference),
   materials and thicknesses, the centre node or reference of a torsor; and a field of
   loads, of supports or of initial values whose number of values is not the number of
   entries of its reference.
3. BANDE_NON_SYMETRIQUE: two bodies meshed in overlap and held by contact of types 1, 2
   and 3, in both static calculations, and the tied bodies above without contact, in statics
   and in Newmark (two steps): each runs, in the iterations of BANDE_SYMETRIQUE and with its
   results to round-off.
"""
import concurrent.futures
import os
import re

import contact_commun as cc
import contact_depart_recouvrement as cr
import kvcases as kv

TETE_CALCUL = {
    "statique": "non_dynamique\n",
    "newmark": "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n",
}
CONTROLE = {
    "statique": "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
    "newmark": "  DELTAt 1.e-4\n  TEMPSFIN 2.e-4\n  ITERATIONS 10\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
}


def maillage(modele, nom, z0):
    """A body of two elements over [x0, x0 + 2] x [z0, z0 + 1] (x0 = 1 in axisymmetry);
    returns the text of its .kor and of its .lis. References: N_TOUT, N_BAS, N_HAUT (the
    nodes of its lower and upper sides), N_COIN (one node), N_VIDE (empty), E_TOUT, E_VIDE,
    and the upper side's edges (A_HAUT) or faces (F_HAUT), A_VIDE or F_VIDE."""
    if modele == "3D":
        coords, elements, refs = cc.bloc([0., 1., 2.], [0., 1.], [z0, z0 + 1.])
        genre = "HEXAEDRE LINEAIRE"
        refs = {k: refs[k] for k in ("N_TOUT", "E_TOUT", "N_BAS", "N_HAUT", "F_HAUT")}
        refs["F_VIDE"] = []
    else:
        x0 = 1. if modele == "axi" else 0.
        coords = [(x0 + i, z0 + k) for k in range(2) for i in range(3)]
        elements = [[1, 2, 5, 4], [2, 3, 6, 5]]
        genre = "QUAD_AXI LINEAIRE" if modele == "axi" else "QUADRANGLE LINEAIRE"
        refs = {"N_TOUT": list(range(1, 7)), "E_TOUT": [1, 2], "N_BAS": [1, 2, 3], "N_HAUT": [4, 5, 6],
                "A_HAUT": [1, 3, 2, 3], "A_VIDE": []}
        if modele == "axi":
            coords = [(x, y, 0.) for x, y in coords]
    # each empty reference between two others
    refs = dict([("N_VIDE", [])] + list(refs.items()) + [("E_VIDE", []), ("N_COIN", [refs["N_HAUT"][0]])])
    kor = "nom_maillage %s\nnoeuds\n  %d NOEUDS\n" % (nom, len(coords))
    kor += "".join("  %d %s\n" % (i, " ".join(repr(float(c)) for c in x)) for i, x in enumerate(coords, 1))
    kor += "elements\n  %d ELEMENTS\n" % len(elements)
    kor += "".join("  %d %s %s\n" % (i, genre, " ".join(map(str, e))) for i, e in enumerate(elements, 1))
    lis = "".join(" %s %s\n" % (k, " ".join(map(str, v))) for k, v in refs.items())
    return kor, lis


def info(rep, modele, calcul="statique", charges=None, blocages=None, apres_blocages="", zones="",
         choix=None, epaisseurs=None, resultats="", suite=""):
    """Writes the meshes and returns the command file: both bodies held at their base, BAS's
    top tied to HAUT's base, HAUT pressed from its top."""
    for nom, z0 in (("BAS", 0.), ("HAUT", 1.)):
        kor, lis = maillage(modele, nom, z0)
        kv.ecrit(os.path.join(rep, nom.lower() + ".kor"), kor)
        kv.ecrit(os.path.join(rep, nom.lower() + ".lis"), lis)
    plan = modele == "plan"
    haut = "F_HAUT" if modele == "3D" else "A_HAUT"
    if charges is None:
        charges = "  nom_mail= HAUT %s %s\n" % (haut, "LINEIQUE 0. -1." if plan else "PRESSION 1.")
    ux = "UX UY UZ" if modele == "3D" else "UX UY"
    if blocages is None:
        blocages = "  nom_mail= BAS N_BAS %s\n" % ux
    loi = "ISOELAS2D_C\n    1000. 0.3\n" if plan else "ISOELAS\n    1000. 0.3\n"
    if choix is None:
        choix = "  nom_mail= BAS E_TOUT MAT\n  nom_mail= HAUT E_TOUT MAT\n"
    if epaisseurs is None:
        epaisseurs = "epaisseurs\n  nom_mail= BAS E_TOUT 1.\n  nom_mail= HAUT E_TOUT 1.\n" if plan else ""
    esclave = "domaine_esclave\n  1\n" if zones else ""
    return ("dimension %d\nTYPE_DE_CALCUL\n%s< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n%s"
            "choix_materiaux\n%smateriaux\n  MAT %smasse_volumique\n  nom_mail= BAS E_TOUT 1.\n"
            "  nom_mail= HAUT E_TOUT 1.\n%s%scharges\n%sblocages\n%s%scontrole\n%s"
            "resultats\n  COPIE 0\n%s%s_fin_point_info_\n"
            % (2 if plan else 3, TETE_CALCUL[calcul], esclave, choix, loi, epaisseurs, zones, charges, blocages,
               apres_blocages, CONTROLE[calcul], resultats, suite))


def lance(rep, exe, texte):
    kv.ecrit(os.path.join(rep, "m.info"), texte)
    return kv.lance(exe, rep, "m", attente=300)


def verifie_refus(ech, nom, texte, record, code, sortie, rep, mots, avant_calcul=True):
    """Exit 1 (before any increment and with no .reac when avant_calcul), the words and the
    place of record named."""
    fin = kv.fin_de_sortie(sortie, 14)
    ligne = texte.splitlines().index(record) + 1
    lieu = "fichier m.info ligne %d" % ligne
    print("%-60s code %s%s" % (nom, code, "" if lieu in sortie else " sans lieu"))
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
    ech.verifie(code == 1, "%s: code de sortie %s\n%s" % (nom, code, fin))
    if avant_calcul:
        ech.verifie("INCREMENT DE CHARGE" not in sortie and not os.path.exists(os.path.join(rep, "m.reac")),
                    "%s: refuse apres le debut du calcul\n%s" % (nom, fin))
    ech.verifie(lieu in sortie, "%s: le refus ne nomme pas %s\n%s" % (nom, lieu, fin))
    for m in mots:
        ech.verifie(m in sortie, "%s: le refus ne nomme pas %r\n%s" % (nom, m, fin))


# ---------------------------------------------------------------- 1. tied references

def condition(modele, forme, associees):
    """A linear condition tying BAS's top (3 nodes in 2D, 6 in 3D) to the associated
    references of HAUT, whose first record is returned with it."""
    premier = "  nom_mail= BAS N_HAUT enu= UX"
    refs = " ".join("nom_mail= HAUT %s" % a for a in associees)
    t = premier + "\n    refs_associe= %s fin_list_refs_associe_\n" % refs
    if forme == "stricte":
        t += "    stricte_egalite_\n"
    else:
        n = 3 if modele == "3D" else 2
        c = ["0"] * (n * (1 + len(associees)))
        c[0], c[n] = "1", "-1"
        t += "    val_condi_lineaire= 0. coefficients= %s fin_list_coefficients_\n" % " ".join(c)
    return "condition_limite_lineaire_\n" + t, premier


# (model, calculation, form, associated references of HAUT); N_BAS has the size of BAS's N_HAUT
LIEES = [
    ("plan", "statique", "stricte", ("N_COIN",)),
    ("plan", "statique", "coefficients", ("N_COIN",)),
    ("plan", "newmark", "stricte", ("N_BAS", "N_COIN")),
    ("axi", "statique", "stricte", ("N_COIN",)),
    ("axi", "newmark", "coefficients", ("N_BAS", "N_COIN")),
    ("3D", "statique", "stricte", ("N_COIN",)),
    ("3D", "statique", "coefficients", ("N_HAUT", "N_COIN")),
    ("3D", "newmark", "stricte", ("N_COIN",)),
    # the sizes agree: it runs
    ("plan", "statique", "stricte", ("N_BAS",)),
    ("axi", "newmark", "coefficients", ("N_BAS",)),
    ("3D", "newmark", "stricte", ("N_BAS",)),
]


def une_liee(exe, modele, calcul, forme, associees):
    rep = kv.dossier("refs_liees")
    cll, premier = condition(modele, forme, associees)
    texte = info(rep, modele, calcul, apres_blocages=cll)
    return (rep, texte, premier) + lance(rep, exe, texte)


def liees(exe, ech, pool):
    taches = [pool.submit(une_liee, exe, *r) for r in LIEES]
    for (modele, calcul, forme, associees), tache in zip(LIEES, taches):
        nom = "liees %s %s %s %s" % (modele, calcul, forme, " ".join(associees))
        rep, texte, premier, code, sortie = tache.result()
        if "N_COIN" not in associees:
            print("%-60s code %s" % (nom, code))
            ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            continue
        nb = 6 if modele == "3D" else 3
        verifie_refus(ech, nom, texte, premier, code, sortie, rep,
                      ("N_COIN du maillage HAUT (1 noeud)", "reference principale N_HAUT (%d noeuds)" % nb))


# ---------------------------------------------------------------- 2. undefined and empty references

def remplace(avant, apres):
    return lambda t: t.replace(avant, apres, 1)


# (model, calculation, name, the change of the command file, the record refused, words of the message)
INCONNUES = [
    ("3D", "statique", "charge indefinie", remplace("  nom_mail= HAUT F_HAUT PRESSION 1.",
                                                      "  nom_mail= HAUT F_XX PRESSION 1."),
     "  nom_mail= HAUT F_XX PRESSION 1.", ("F_XX", "PRESSION")),
    ("3D", "statique", "charge vide", remplace("  nom_mail= HAUT F_HAUT PRESSION 1.",
                                                "  nom_mail= HAUT F_VIDE PRESSION 1."),
     "  nom_mail= HAUT F_VIDE PRESSION 1.", ("F_VIDE", "PRESSION", "est vide")),
    ("3D", "newmark", "charge ponctuelle vide", remplace("charges\n", "charges\n  nom_mail= HAUT N_VIDE PONCTUELLE 0. 0. -1.\n"),
     "  nom_mail= HAUT N_VIDE PONCTUELLE 0. 0. -1.", ("N_VIDE", "PONCTUELLE", "est vide")),
    ("3D", "statique", "charge d'un maillage inconnu", remplace("  nom_mail= HAUT F_HAUT PRESSION 1.",
                                                              "  nom_mail= XX F_HAUT PRESSION 1."),
     "  nom_mail= XX F_HAUT PRESSION 1.", ("le maillage XX", "F_HAUT", "n'existe pas")),
    ("plan", "statique", "charge lineique vide", remplace("A_HAUT LINEIQUE", "A_VIDE LINEIQUE"),
     "  nom_mail= HAUT A_VIDE LINEIQUE 0. -1.", ("A_VIDE", "LINEIQUE", "est vide")),
    ("plan", "statique", "charge volumique indefinie", remplace("charges\n", "charges\n  nom_mail= BAS E_XX VOLUMIQUE 0. -1.\n"),
     "  nom_mail= BAS E_XX VOLUMIQUE 0. -1.", ("E_XX", "VOLUMIQUE")),
    ("axi", "statique", "charge indefinie", remplace("A_HAUT PRESSION", "A_XX PRESSION"),
     "  nom_mail= HAUT A_XX PRESSION 1.", ("A_XX", "PRESSION")),
    ("3D", "statique", "charge indefinie, seconde partie",
     remplace("_fin_point_info_", "_suite_point_info_\ncharges\n  nom_mail= HAUT N_XX PONCTUELLE 0. 0. -1.\n"
                                  "_fin_point_info_"),
     "  nom_mail= HAUT N_XX PONCTUELLE 0. 0. -1.", ("N_XX", "PONCTUELLE")),
    ("3D", "statique", "blocage indefini", remplace("  nom_mail= BAS N_BAS", "  nom_mail= BAS N_XX"),
     "  nom_mail= BAS N_XX UX UY UZ", ("N_XX", "blocages")),
    ("3D", "newmark", "blocage vide", remplace("  nom_mail= BAS N_BAS", "  nom_mail= BAS N_VIDE"),
     "  nom_mail= BAS N_VIDE UX UY UZ", ("N_VIDE", "blocages", "est vide")),
    ("plan", "statique", "blocage d'un maillage inconnu", remplace("  nom_mail= BAS N_BAS", "  nom_mail= XX N_BAS"),
     "  nom_mail= XX N_BAS UX UY", ("le maillage XX", "N_BAS", "n'existe pas")),
    ("axi", "statique", "blocage vide, seconde partie",
     remplace("_fin_point_info_", "_suite_point_info_\nblocages\n  nom_mail= HAUT N_VIDE UX\n_fin_point_info_"),
     "  nom_mail= HAUT N_VIDE UX", ("N_VIDE", "blocages", "est vide")),
    # a field pairs its values with the nodes of its reference
    ("plan", "statique", "champ de blocage d'une autre taille",
     remplace("blocages\n", "blocages\n  nom_mail= HAUT N_HAUT champ_de:\n  'UY= 0.1'\n  'UY= 0.1'\n  fin_champ_de_\n"),
     "  nom_mail= HAUT N_HAUT champ_de:", ("N_HAUT", "2 valeur(s)", "3 noeud(s)")),
    ("3D", "newmark", "champ d'initialisation d'une autre taille",
     remplace("controle\n", "initialisation\n  nom_mail= HAUT N_BAS champ_de:\n  'V1= 1.'\n  fin_champ_de_\ncontrole\n"),
     "  nom_mail= HAUT N_BAS champ_de:", ("N_BAS", "1 valeur(s)", "6 noeud(s)")),
    ("3D", "statique", "champ de charge d'une autre taille",
     remplace("charges\n", "charges\n  nom_mail= HAUT N_HAUT PONCTUELLE champ_de_valeurs:\n  0. 0. -1.\n"
                            "  fin_champ_de_valeurs:\n"),
     "  nom_mail= HAUT N_HAUT PONCTUELLE champ_de_valeurs:", ("N_HAUT", "PONCTUELLE", "6 entite(s)", "en donne 1")),
    ("axi", "statique", "champ de pression d'une autre taille",
     remplace("  nom_mail= HAUT A_HAUT PRESSION 1.", "  nom_mail= HAUT A_HAUT PRESSION champ_de_valeurs:\n  1.\n  1.\n"
                                                  "  1.\n  fin_champ_de_valeurs:"),
     "  nom_mail= HAUT A_HAUT PRESSION champ_de_valeurs:", ("A_HAUT", "PRESSION", "2 entite(s)", "en donne 3")),
    # the values written on the opening record of a field count as the others, and a field
    # may stand whole on one record: a wrong count is refused at the field's own record
    ("plan", "statique", "champ de blocage, valeurs sur l'enregistrement d'ouverture",
     remplace("blocages\n", "blocages\n  nom_mail= HAUT N_HAUT champ_de: 'UY= 0.1' 'UY= 0.1'\n"
                             "  'UY= 0.1' 'UY= 0.1'\n  fin_champ_de_\n"),
     "  nom_mail= HAUT N_HAUT champ_de: 'UY= 0.1' 'UY= 0.1'", ("N_HAUT", "4 valeur(s)", "3 noeud(s)")),
    ("3D", "statique", "champ de blocage sur un enregistrement",
     remplace("blocages\n", "blocages\n  nom_mail= HAUT N_HAUT champ_de: 'UZ= 0.1' 'UZ= 0.1' fin_champ_de_\n"),
     "  nom_mail= HAUT N_HAUT champ_de: 'UZ= 0.1' 'UZ= 0.1' fin_champ_de_", ("N_HAUT", "2 valeur(s)", "6 noeud(s)")),
    ("axi", "newmark", "champ d'initialisation, valeurs sur l'enregistrement d'ouverture",
     remplace("controle\n", "initialisation\n  nom_mail= HAUT N_BAS champ_de: 'V1= 1.'\n  'V1= 1.' 'V1= 1.' 'V1= 1.'\n"
                             "  fin_champ_de_\ncontrole\n"),
     "  nom_mail= HAUT N_BAS champ_de: 'V1= 1.'", ("N_BAS", "4 valeur(s)", "3 noeud(s)")),
    ("3D", "statique", "champ de charge, valeurs sur l'enregistrement d'ouverture",
     remplace("charges\n", "charges\n  nom_mail= HAUT N_HAUT PONCTUELLE champ_de_valeurs: 0. 0. -5.\n"
                            + "  0. 0. -1.\n" * 6 + "  fin_champ_de_valeurs:\n"),
     "  nom_mail= HAUT N_HAUT PONCTUELLE champ_de_valeurs: 0. 0. -5.", ("N_HAUT", "6 entite(s)", "en donne 7")),
    ("plan", "statique", "champ de charge sur un enregistrement",
     remplace("charges\n", "charges\n  nom_mail= HAUT N_HAUT PONCTUELLE champ_de_valeurs: 0. -1. 0. -1. "
                            "fin_champ_de_valeurs:\n"),
     "  nom_mail= HAUT N_HAUT PONCTUELLE champ_de_valeurs: 0. -1. 0. -1. fin_champ_de_valeurs:",
     ("N_HAUT", "3 entite(s)", "en donne 2")),
    ("axi", "statique", "champ de pression sur un enregistrement, mot en trop",
     remplace("  nom_mail= HAUT A_HAUT PRESSION 1.", "  nom_mail= HAUT A_HAUT PRESSION champ_de_valeurs: 1. 1. x "
                                                  "fin_champ_de_valeurs:"),
     "  nom_mail= HAUT A_HAUT PRESSION champ_de_valeurs: 1. 1. x fin_champ_de_valeurs:", ("A_HAUT", '"x"')),
    ("plan", "statique", "champ de blocage, mot en trop apres la fin",
     remplace("blocages\n", "blocages\n  nom_mail= HAUT N_HAUT champ_de: 'UY= 0.1' 'UY= 0.1' 'UY= 0.1'\n"
                             "  fin_champ_de_ TEMPS_MAXI= 1. XX\n"),
     "  fin_champ_de_ TEMPS_MAXI= 1. XX", ("N_HAUT", '"XX"')),
    # a reference of another kind than the list takes, refused on its record
    ("3D", "newmark", "masse additionnelle sur des elements",
     remplace("controle\n", "masse_addi\n  nom_mail= HAUT E_TOUT 0.1\ncontrole\n"),
     "  nom_mail= HAUT E_TOUT 0.1", ("E_TOUT", "masse_addi", "d'elements (type 2)", "de noeuds")),
    ("plan", "newmark", "masse additionnelle sur des aretes",
     remplace("controle\n", "masse_addi\n  nom_mail= HAUT A_HAUT 0.1\ncontrole\n"),
     "  nom_mail= HAUT A_HAUT 0.1", ("A_HAUT", "masse_addi", "d'aretes (type 4)")),
    ("axi", "statique", "materiau sur des noeuds", remplace("  nom_mail= BAS E_TOUT MAT", "  nom_mail= BAS N_TOUT MAT"),
     "  nom_mail= BAS N_TOUT MAT", ("N_TOUT", "reference d'elements")),
    ("3D", "newmark", "masse volumique sur des noeuds",
     remplace("masse_volumique\n  nom_mail= BAS E_TOUT 1.", "masse_volumique\n  nom_mail= BAS N_TOUT 1."),
     "  nom_mail= BAS N_TOUT 1.", ("N_TOUT", "masse_volumique", "de noeuds (type 1)", "d'elements")),
    ("3D", "statique", "section sur des faces",
     remplace("charges\n", "sections\n  nom_mail= HAUT F_HAUT 1.\ncharges\n"),
     "  nom_mail= HAUT F_HAUT 1.", ("F_HAUT", "sections", "de faces (type 3)")),
    ("plan", "statique", "gestion d'hourglass sur des noeuds",
     remplace("charges\n", "hourglass_gestion_\n  nom_mail= HAUT N_HAUT STABHOURGLASS_PAR_COMPORTEMENT MAT 0.01\n"
                            "charges\n"),
     "  nom_mail= HAUT N_HAUT STABHOURGLASS_PAR_COMPORTEMENT MAT 0.01", ("N_HAUT", "hourglass_gestion_", "(type 1)")),
    ("3D", "statique", "stabilisation transversale sur des noeuds",
     remplace("charges\n", "stabilisation_transvers_membrane_biel_\n"
                            "  nom_mail= HAUT N_HAUT STABMEMBRANE_BIEL_PREMIER_ITER une_valeur_numerique_ 0.1\ncharges\n"),
     "  nom_mail= HAUT N_HAUT STABMEMBRANE_BIEL_PREMIER_ITER une_valeur_numerique_ 0.1",
     ("N_HAUT", "stabilisation_transvers_membrane_biel_", "(type 1)")),
    ("3D", "statique", "integrale de volume sur des faces",
     remplace("charges\n", "integrale_sur_volume_\n  nom_mail= HAUT F_HAUT un_ddl_etendu_ SIG33\ncharges\n"),
     "  nom_mail= HAUT F_HAUT un_ddl_etendu_ SIG33", ("F_HAUT", "integrale_sur_volume_", "(type 3)")),
    ("axi", "statique", "statistique sur des elements",
     remplace("charges\n", "statistique_sur_RefNoeuds_\n  nom_mail= HAUT E_TOUT un_ddl_etendu_ X2\ncharges\n"),
     "  nom_mail= HAUT E_TOUT un_ddl_etendu_ X2", ("E_TOUT", "statistique_sur_RefNoeuds_", "(type 2)", "de noeuds")),
    ("plan", "statique", "statistique en temps sur des aretes",
     remplace("charges\n", "statistique_sur_RefNoeuds_et_temps_\n  nom_mail= HAUT A_HAUT un_ddl_etendu_ X2\ncharges\n"),
     "  nom_mail= HAUT A_HAUT un_ddl_etendu_ X2", ("A_HAUT", "statistique_sur_RefNoeuds_et_temps_", "(type 4)")),
    # a word after the reference and its value
    ("3D", "statique", "masse volumique, maillage en trop",
     remplace("masse_volumique\n  nom_mail= BAS E_TOUT 1.", "masse_volumique\n  nom_mail= BAS E_TOUT 1. nom_mail= XX"),
     "  nom_mail= BAS E_TOUT 1. nom_mail= XX", ("E_TOUT", "masse_volumique", '"nom_mail="')),
    ("axi", "newmark", "masse additionnelle, maillage en trop",
     remplace("controle\n", "masse_addi\n  nom_mail= HAUT N_HAUT 0.1 nom_mail= XX\ncontrole\n"),
     "  nom_mail= HAUT N_HAUT 0.1 nom_mail= XX", ("N_HAUT", "masse_addi", '"nom_mail="')),
    ("plan", "statique", "epaisseur, valeur en trop",
     remplace("epaisseurs\n  nom_mail= BAS E_TOUT 1.", "epaisseurs\n  nom_mail= BAS E_TOUT 1. 2."),
     "  nom_mail= BAS E_TOUT 1. 2.", ("E_TOUT", "epaisseurs", '"2."')),
    # the centre node of a rigid motion, refused on its own record
    ("3D", "statique", "noeud centre de mouvement solide inexistant",
     remplace("blocages\n", "blocages\n  nom_mail= HAUT N_HAUT mouvement_solide_\n    centre_noeud_= 99\n"
                             "    rotation_= 0. 0. 1. en_degre_\n  fin_mouvement_solide_\n"),
     "    centre_noeud_= 99", ("N_HAUT", "le noeud 99", "centre_noeud_=", "HAUT")),
    ("axi", "statique", "centre de mouvement solide d'un maillage inconnu",
     remplace("blocages\n", "blocages\n  nom_mail= HAUT N_HAUT mouvement_solide_\n    centre_noeud_= nom_mail= XX 1\n"
                             "    rotation_= 0. 0. 1. en_degre_\n  fin_mouvement_solide_\n"),
     "    centre_noeud_= nom_mail= XX 1", ("N_HAUT", "le maillage XX", "centre_noeud_=")),
    ("plan", "statique", "noeud centre de mouvement solide nul, second centre",
     remplace("blocages\n", "blocages\n  nom_mail= HAUT N_HAUT mouvement_solide_\n    centre_noeud_= nom_mail= BAS 1\n"
                             "    rotation_= 0. 0. 1. en_degre_\n    centre_noeud_= nom_mail= HAUT 0\n"
                             "    rotation_= 0. 0. -1. en_degre_\n  fin_mouvement_solide_\n"),
     "    centre_noeud_= nom_mail= HAUT 0", ("N_HAUT", "le noeud 0", "centre_noeud_=", "HAUT")),
    # the centre of a torsor given by a reference or a node of a mesh
    ("3D", "statique", "centre de torseur indefini",
     remplace("charges\n", "charges\n  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= "
                            "centre_gravite_ref_= nom_mail= HAUT N_XX TEMPS_0\n"),
     "  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= centre_gravite_ref_= nom_mail= HAUT N_XX"
     " TEMPS_0", ("N_HAUT", "N_XX", "centre_gravite_ref_=", "n'existe pas")),
    ("axi", "statique", "centre de torseur vide",
     remplace("charges\n", "charges\n  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. -1. 0. Mo= 0. 0. 0. centre_= "
                            "centre_gravite_ref_= nom_mail= HAUT N_VIDE TEMPS_0\n"),
     "  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. -1. 0. Mo= 0. 0. 0. centre_= centre_gravite_ref_= nom_mail= HAUT N_VIDE"
     " TEMPS_0", ("N_VIDE", "centre_gravite_ref_=", "est vide")),
    ("3D", "statique", "centre de torseur d'un maillage inconnu",
     remplace("charges\n", "charges\n  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= "
                            "centre_noeud_= nom_mail= XX 1 TEMPS_0\n"),
     "  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= centre_noeud_= nom_mail= XX 1 TEMPS_0",
     ("le maillage XX", "centre_noeud_=")),
    ("3D", "statique", "noeud centre de torseur inexistant",
     remplace("charges\n", "charges\n  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= "
                            "centre_noeud_= nom_mail= HAUT 99 TEMPS_0\n"),
     "  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= centre_noeud_= nom_mail= HAUT 99 TEMPS_0",
     ("le noeud 99", "centre_noeud_=", "HAUT")),
    ("axi", "newmark", "initialisation indefinie", remplace("controle\n", "initialisation\n  nom_mail= HAUT N_XX 'V1= 1.'\ncontrole\n"),
     "  nom_mail= HAUT N_XX 'V1= 1.'", ("N_XX", "initialisation")),
    ("3D", "newmark", "initialisation vide", remplace("controle\n", "initialisation\n  nom_mail= HAUT N_VIDE 'V1= 1.'\ncontrole\n"),
     "  nom_mail= HAUT N_VIDE 'V1= 1.'", ("N_VIDE", "initialisation", "est vide")),
    ("plan", "statique", "condition lineaire indefinie",
     remplace("controle\n", "condition_limite_lineaire_\n  nom_mail= BAS N_XX enu= UX\n"
                            "    refs_associe= nom_mail= HAUT N_BAS fin_list_refs_associe_\n    stricte_egalite_\ncontrole\n"),
     "  nom_mail= BAS N_XX enu= UX", ("N_XX", "condition_limite_lineaire_")),
    ("3D", "statique", "condition lineaire vide",
     remplace("controle\n", "condition_limite_lineaire_\n  nom_mail= BAS N_VIDE enu= UX\n"
                            "    refs_associe= nom_mail= HAUT N_VIDE fin_list_refs_associe_\n    stricte_egalite_\ncontrole\n"),
     "  nom_mail= BAS N_VIDE enu= UX", ("N_VIDE", "condition_limite_lineaire_", "est vide")),
    ("plan", "statique", "condition lineaire, coefficients en trop",
     remplace("controle\n", "condition_limite_lineaire_\n  nom_mail= BAS N_HAUT enu= UX\n"
                            "    refs_associe= nom_mail= HAUT N_BAS fin_list_refs_associe_\n"
                            "    val_condi_lineaire= 0. coefficients= 1 0 -1 0 0 fin_list_coefficients_\ncontrole\n"),
     "    val_condi_lineaire= 0. coefficients= 1 0 -1 0 0 fin_list_coefficients_", ("leur nombre  5", "= 4")),
    ("3D", "statique", "torseur, centre_gravite_ref_= sans centre_=",
     remplace("charges\n", "charges\n  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. "
                            "centre_gravite_ref_= nom_mail= HAUT N_BAS TEMPS_0\n"),
     "  nom_mail= HAUT N_HAUT TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_gravite_ref_= nom_mail= HAUT N_BAS TEMPS_0",
     ("centre_=", "centre_gravite_ref_=")),
    ("axi", "statique", "condition lineaire, associee indefinie",
     remplace("controle\n", "condition_limite_lineaire_\n  nom_mail= BAS N_HAUT enu= UX\n"
                            "    refs_associe= nom_mail= HAUT N_XX fin_list_refs_associe_\n    stricte_egalite_\ncontrole\n"),
     "  nom_mail= BAS N_HAUT enu= UX", ("N_XX", "n'existe pas")),
    ("3D", "newmark", "masse additionnelle indefinie", remplace("controle\n", "masse_addi\n  nom_mail= HAUT N_XX 0.1\ncontrole\n"),
     "  nom_mail= HAUT N_XX 0.1", ("N_XX", "masse_addi")),
    ("plan", "newmark", "masse additionnelle vide", remplace("controle\n", "masse_addi\n  nom_mail= HAUT N_VIDE 0.1\ncontrole\n"),
     "  nom_mail= HAUT N_VIDE 0.1", ("N_VIDE", "masse_addi", "est vide")),
    ("3D", "statique", "zone de contact, esclave indefinie",
     remplace("charges\n", "zone_contact\n  nom_mail= HAUT N_XX nom_mail= BAS F_HAUT\ncharges\n"),
     "  nom_mail= HAUT N_XX nom_mail= BAS F_HAUT", ("N_XX", "zone de contact")),
    ("3D", "statique", "zone de contact, maitre vide",
     remplace("charges\n", "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_VIDE\ncharges\n"),
     "  nom_mail= HAUT N_BAS nom_mail= BAS F_VIDE", ("F_VIDE", "zone de contact", "est vide")),
    ("axi", "statique", "zone de contact, maillage inconnu",
     remplace("charges\n", "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= XX A_HAUT\ncharges\n"),
     "  nom_mail= HAUT N_BAS nom_mail= XX A_HAUT", ("le maillage XX", "A_HAUT", "zone de contact")),
    ("3D", "statique", "region de .res indefinie",
     remplace("  COPIE 0\n", "  COPIE 0\n  POINTS_INTEGRATION nom_mail= BAS E_XX\n    Cauchy_global\n"),
     "  POINTS_INTEGRATION nom_mail= BAS E_XX", ("E_XX",)),
    ("plan", "statique", "region de .res vide",
     remplace("  COPIE 0\n", "  COPIE 0\n  POINTS_INTEGRATION nom_mail= BAS E_VIDE\n    Cauchy_global\n"),
     "  POINTS_INTEGRATION nom_mail= BAS E_VIDE", ("E_VIDE", "est vide")),
    ("axi", "statique", "region de .res, seconde reference",
     remplace("  COPIE 0\n", "  COPIE 0\n  POINTS_INTEGRATION nom_mail= BAS E_TOUT E_XX\n    Cauchy_global\n"),
     "  POINTS_INTEGRATION nom_mail= BAS E_TOUT E_XX", ("E_TOUT", '"E_XX"')),
    ("plan", "statique", "region de .res, maillage apres la reference",
     remplace("  COPIE 0\n", "  COPIE 0\n  POINTS_INTEGRATION E_TOUT nom_mail= XX\n    Cauchy_global\n"),
     "  POINTS_INTEGRATION E_TOUT nom_mail= XX", ("E_TOUT", '"nom_mail="')),
    ("3D", "statique", "region de .res sans reference",
     remplace("  COPIE 0\n", "  COPIE 0\n  POINTS_INTEGRATION\n    Cauchy_global\n"),
     "  POINTS_INTEGRATION", ("POINTS_INTEGRATION sans nom de reference",)),
    ("3D", "statique", "region de .res sur des noeuds",
     remplace("  COPIE 0\n", "  COPIE 0\n  POINTS_INTEGRATION nom_mail= BAS N_BAS\n    Cauchy_global\n"),
     "  POINTS_INTEGRATION nom_mail= BAS N_BAS", ("N_BAS", "POINTS_INTEGRATION", "reference d'elements")),
    ("3D", "statique", "materiau indefini", remplace("  nom_mail= BAS E_TOUT MAT", "  nom_mail= BAS E_XX MAT"),
     "  nom_mail= BAS E_XX MAT", ("E_XX", "materiau")),
    ("axi", "statique", "materiau vide", remplace("  nom_mail= HAUT E_TOUT MAT", "  nom_mail= HAUT E_TOUT MAT\n  nom_mail= HAUT E_VIDE MAT"),
     "  nom_mail= HAUT E_VIDE MAT", ("E_VIDE", "materiau", "est vide")),
    ("plan", "statique", "epaisseur indefinie", remplace("epaisseurs\n  nom_mail= BAS E_TOUT 1.",
                                                         "epaisseurs\n  nom_mail= BAS E_XX 1."),
     "  nom_mail= BAS E_XX 1.", ("E_XX", "epaisseurs")),
]


def une_inconnue(exe, modele, calcul, change):
    rep = kv.dossier("refs_inconnues")
    texte = change(info(rep, modele, calcul))
    return (rep, texte) + lance(rep, exe, texte)


def inconnues(exe, ech, pool):
    taches = [pool.submit(une_inconnue, exe, r[0], r[1], r[3]) for r in INCONNUES]
    for (modele, calcul, nom, change, record, mots), tache in zip(INCONNUES, taches):
        nom = "%s %s %s" % (modele, calcul, nom)
        rep, texte, code, sortie = tache.result()
        if not ech.verifie(record in texte.splitlines(), "%s: %r absent du fichier" % (nom, record)):
            continue
        # a later part is read once the first one is computed
        verifie_refus(ech, nom, texte, record, code, sortie, rep, mots, "seconde partie" not in nom)


# ------------------------------------------- 2a. an empty reference that ends its list

# (model, file of HAUT that ends with the empty reference, its name, the record naming it,
# where that record goes): the last name of the .lis, or the one just before elements in
# the .kor (nodes only there), is an empty reference like any other, warned of and refused
# as empty
VIDES_EN_FIN = [
    ("plan", "lis", "N_VFIN", "  nom_mail= HAUT N_VFIN UX", ("blocages\n", "blocages\n%s\n")),
    ("axi", "kor", "N_KVIDE", "  nom_mail= HAUT N_KVIDE UX", ("blocages\n", "blocages\n%s\n")),
    ("3D", "lis", "F_VFIN", "  nom_mail= HAUT F_VFIN PRESSION 1.", ("charges\n", "charges\n%s\n")),
    ("3D", "kor", "N_KVIDE", "  nom_mail= HAUT N_KVIDE 0.1", ("controle\n", "masse_addi\n%s\ncontrole\n")),
]


def un_vide_en_fin(exe, modele, fichier, nom, record, place):
    rep = kv.dossier("vides_en_fin")
    texte = info(rep, modele)
    chemin = os.path.join(rep, "haut." + fichier)
    contenu = open(chemin).read()
    if fichier == "lis":
        contenu += " %s\n" % nom
    else:
        contenu = contenu.replace("elements\n", " N_KOR 1 2\n %s\nelements\n" % nom, 1)
    kv.ecrit(chemin, contenu)
    avant, apres = place
    texte = texte.replace(avant, apres % record, 1)
    return (rep, texte) + lance(rep, exe, texte)


def vides_en_fin(exe, ech, pool):
    taches = [pool.submit(un_vide_en_fin, exe, *r) for r in VIDES_EN_FIN]
    for (modele, fichier, nom, record, _), tache in zip(VIDES_EN_FIN, taches):
        rep, texte, code, sortie = tache.result()
        titre = "%s reference vide en fin de .%s" % (modele, fichier)
        ech.verifie("WARNING : aucun numero attache a la reference = %s" % nom in sortie,
                    "%s: pas d'avertissement pour %s\n%s" % (titre, nom, kv.fin_de_sortie(sortie, 14)))
        verifie_refus(ech, titre, texte, record, code, sortie, rep, (nom, "est vide"))


# ------------------------------------------------- 2b. fields read from their opening record

# (model, form): "ouverture" puts the first items on the record of champ_de: (or
# champ_de_valeurs:) and the others on the next one, "un enregistrement" the whole field
# with its end on that record
CHAMPS = [(m, f) for m in ("plan", "axi", "3D") for f in ("ouverture", "un enregistrement")]


def champ_texte(ouvre, items, fin, une_ligne):
    if une_ligne:
        return "%s %s %s\n" % (ouvre, " ".join(items), fin)
    return "%s %s\n  %s\n  %s\n" % (ouvre, " ".join(items[:2]), " ".join(items[2:]), fin)


def un_champ(exe, modele, forme):
    """HAUT held at its base, its top moved by a field of UY = 0.01 k at its k-th node; BAS
    held at its base, its top loaded by a field of forces (0, -k). Returns (code, output,
    UY moved per node of HAUT's top, BAS's base resultant)."""
    rep = kv.dossier("champs_lus")
    dim = 2 if modele == "plan" else 3
    n = 6 if modele == "3D" else 3
    une = forme == "un enregistrement"
    ux = "UX UY UZ" if modele == "3D" else "UX UY"
    blocages = ("  nom_mail= BAS N_BAS %s\n  nom_mail= HAUT N_BAS %s\n" % (ux, ux)
                + champ_texte("  nom_mail= HAUT N_HAUT champ_de:", ["'UY= %g'" % (0.01 * k) for k in range(1, n + 1)],
                              "fin_champ_de_", une))
    vecteurs = [" ".join(["0.", "-%d." % k] + ["0."] * (dim - 2)) for k in range(1, n + 1)]
    charges = champ_texte("  nom_mail= BAS N_HAUT PONCTUELLE champ_de_valeurs:", vecteurs, "fin_champ_de_valeurs:", une)
    texte = info(rep, modele, charges=charges, blocages=blocages)
    code, sortie = lance(rep, exe, texte)
    deplaces = {}
    try:
        ddl = open(os.path.join(rep, "m.ddl")).read()
    except OSError:
        ddl = ""
    # HAUT is the first mesh read; its top holds the last nodes
    for mo in re.finditer(r"Numero  : \[ (\d+) \][^<]*< 1 >.*?\nX2 =[^,]*,[^(]*\(\s*([^)]*)\)", ddl, re.S):
        deplaces[int(mo.group(1))] = float(mo.group(2))
    return code, sortie, deplaces, kv.resultante_reac(rep, "N_BAS")


def champs(exe, ech, pool):
    taches = [pool.submit(un_champ, exe, m, f) for m, f in CHAMPS]
    for (modele, forme), tache in zip(CHAMPS, taches):
        nom = "champs lus %s %s" % (modele, forme)
        code, sortie, deplaces, resultante = tache.result()
        n = 6 if modele == "3D" else 3
        noeuds = sorted(deplaces)[-n:]
        uy = [deplaces[i] for i in noeuds]
        print("%-60s code %s, UY du haut %s, resultante %s" % (nom, code, uy, resultante))
        if not ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie, 14))):
            continue
        ech.verifie(len(uy) == n and all(abs(u - 0.01 * k) < 1e-12 for k, u in enumerate(uy, 1)),
                    "%s: UY du haut %s" % (nom, uy))
        ech.verifie(resultante is not None and abs(resultante[1] + n * (n + 1) / 2) < 1e-5 * n * n,
                    "%s: resultante %s" % (nom, resultante))


# ---------------------------------------------------------------- 3. the general band

STOCKAGES = ("BANDE_SYMETRIQUE", "BANDE_NON_SYMETRIQUE")


def recouvrement(exe, ech, genre, calcul, type_contact, stockage):
    """The overlapping bodies of the shrink-fit case on storage stockage: the nodal
    displacements, or None after a failure (recorded)."""
    nom = "%s %s type %d %s" % (genre, calcul, type_contact, stockage)
    rep = kv.dossier("bande_generale")
    tete, maillages, loi, zone, appuis, _, _, _ = cr.modele(rep, genre)
    penalite = "  PENALISATION_PENETRATION 100.\n" if type_contact == 2 else ""
    texte = cc.commande(calcul, maillages, 1, "  nom_mail= INT E_TOUT ACIER\n  nom_mail= EXT E_TOUT ACIER\n",
                        "  ACIER " + loi, "  nom_mail= INT E_TOUT 7.8e-9\n  nom_mail= EXT E_TOUT 7.8e-9\n",
                        zone, "", appuis, cr.CONTROLE % 30, "  CONTACT_TYPE %d\n" % type_contact + penalite,
                        tete=tete, autres="para_syteme_lineaire\n  TYPE_MATRICE %s\n" % stockage)
    kv.ecrit(os.path.join(rep, "r.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "r", nom)
    if not ok:
        return None
    return [c for x in kv.lit_dpl(os.path.join(rep, "r1_dpl.points")) for c in x], cc.iterations(sortie)


def plaque(exe, ech, stockage, calcul):
    """The two bodies of the tables above in 3D, tied and pressed, without contact."""
    rep = kv.dossier("bande_generale_plaque")
    cll, _ = condition("3D", "stricte", ("N_BAS",))
    texte = info(rep, "3D", calcul, apres_blocages=cll).replace(
        "resultats", "para_syteme_lineaire\n  TYPE_MATRICE %s\nresultats" % stockage)
    code, sortie = lance(rep, exe, texte)
    if not ech.verifie(code == 0, "plaque %s %s: code %s\n%s" % (calcul, stockage, code, kv.fin_de_sortie(sortie))):
        return None
    # the displacements of each mesh, and the reactions
    u = [c for n in (1, 2) for x in kv.lit_dpl(os.path.join(rep, "m%d_dpl.points" % n)) for c in x]
    with open(os.path.join(rep, "m.reac")) as f:
        r = [float(v) for v in re.findall(r"[-+]?\d\.\d+(?:[eE][-+]?\d+)?", f.read())]
    return u + r, cc.iterations(sortie)


def compare(ech, nom, ref, val):
    if ref is None or val is None:
        return
    (a, ia), (b, ib) = ref, val
    if not ech.verifie(len(a) == len(b) and a, "%s: %d et %d valeurs" % (nom, len(a), len(b))):
        return
    echelle = max(abs(x) for x in a)
    ecart = max(abs(x - y) for x, y in zip(a, b))
    print("%-60s ecart %.2g (plus grand %.3g), iterations %s et %s" % (nom, ecart / echelle, echelle, ia, ib))
    ech.verifie(ecart <= 1e-10 * echelle, "%s: ecart %g sur %g" % (nom, ecart, echelle))
    ech.verifie(ia == ib, "%s: iterations %s au lieu de %s" % (nom, ib, ia))


def bande_generale(exe, ech, partiel, pool):
    lignes = [(g, c, t) for g in ("axi", "plan", "3D") for t in (1, 2, 3) for c in ("non_dynamique", "non_dyna_contact")
              if not partiel or (t != 2 and c == "non_dyna_contact")]
    taches = [[pool.submit(recouvrement, exe, ech, g, c, t, s) for s in STOCKAGES] for g, c, t in lignes]
    plaques = {c: [pool.submit(plaque, exe, ech, s, c) for s in STOCKAGES] for c in ("statique", "newmark")}
    for (genre, calcul, type_contact), r in zip(lignes, taches):
        compare(ech, "bande generale %s %s type %d" % (genre, calcul, type_contact), *(x.result() for x in r))
    for calcul, r in plaques.items():
        compare(ech, "bande generale, corps lies sans contact, %s" % calcul, *(x.result() for x in r))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        liees(exe, ech, pool)
        inconnues(exe, ech, pool)
        vides_en_fin(exe, ech, pool)
        champs(exe, ech, pool)
        bande_generale(exe, ech, kv.sanitise(exe), pool)
    ech.fin()


if __name__ == "__main__":
    main()
