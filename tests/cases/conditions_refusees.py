"""Supports, loads, the end time and contact parameters that no calculation can use,
refused while the command file is read: each run stops with exit code 1, names the record
and the value, gives the file and the line of the record, and leaves no sanitizer report;
the same file with the value mended runs to its end with exit code 0.

  - an imposed value that is not a finite number ('UZ= nan', 'UZ= inf');
  - a support record that names no degree of freedom;
  - a time window TEMPS_MINI= >= TEMPS_MAXI= on a support or a load (it would act at no time);
  - a negative TEMPSFIN (reached before any increment, with nothing computed), a
    MAX_ESSAI_INCRE of 0 (no increment tried, yet the run ended as a success), a critical
    step coefficient of DELTAt not positive, a negative added mass;
  - a negative PENALISATION_TANGENTIELLE, a DISTANCE_MAXI_AU_PT_PROJETE not positive, a
    negative friction coefficient of LOI_COULOMB;
  - a mass factor lambda= of the dynamic relaxation not positive (the run went on until an
    element was crushed);
  - a PHYDRO load whose normal is zero (the run stopped in the first increment on a division
    by zero);
  - a linear condition whose associated reference does not exist (it stopped after the
    reading with a bare message);
  - a component of a stricte_egalite_ held on both of its nodes, a point force or a torsor
    on a node that no element uses (both refused without the place of their record); the
    equality held by supports without a time window, in each calculation, refused before
    the first increment (it was at the first increment), with a support of a window at the
    increment where both hold it.
"""
import os
import re
import shutil
import subprocess

import kvcases as kv

CUBE = kv.CUBE_UNITE + """ N_BAS 1 2 3 4
 N_HAUT 5 6 7 8
 N_5 5
 N_6 6
 F_FACE 1 6
 E_TOUT 1
"""

STATIQUE = """TYPE_DE_CALCUL
non_dynamique
< cube.kor
choix_materiaux
  E_TOUT ACIER
materiaux
  ACIER ISOELAS
    210000. 0.3
masse_volumique
  E_TOUT 7.8e-9
charges
  N_HAUT PONCTUELLE 0. 0. -1.
blocages
  N_BAS UX UY UZ
controle
  DELTAt 1.
  TEMPSFIN 1.
  PRECISION 1.e-7
  SAUVEGARDE 0
resultats
  COPIE 0
_fin_point_info_
"""

# two blocks pressed in penalty contact; the meshes are those of contact_donnees_refusees
CONTACT = os.path.join(kv.ICI, "contact_donnees_refusees", "reference_absente")

# the text from the mesh to the loads, and the mesh written in the file with a node 9 that
# no element uses
MAILLAGE_A_CHARGES = STATIQUE[STATIQUE.index("< cube.kor"):STATIQUE.index("blocages\n")]
CUBE_NOEUD_LIBRE = CUBE.replace("  8 NOEUDS", "  9 NOEUDS").replace("  8 0. 1. 1.\n", "  8 0. 1. 1.\n  9 2. 2. 2.\n") + " N_9 9\n"

# (label, input "statique", "explicite", "implicite", "relaxation", "contact" or "frottement", (text, faulty replacement),
# message fragments, sound replacement of the faulty record or None[, records between the
# faulty one and the one named])
CAS = [
    ("valeur non finie", "statique", ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\n  N_HAUT 'UZ= nan'\n"),
     ["erreur de lecture d'un nombre (valeur du ddl), on a lu: 'nan'"], "  N_HAUT 'UZ= -0.0001'\n"),
    ("valeur infinie", "statique", ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\n  N_HAUT 'UZ= -inf'\n"),
     ["erreur de lecture d'un nombre (valeur du ddl), on a lu: '-inf'"], None),
    ("aucun ddl", "statique", ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\n  N_HAUT\n"),
     ["erreur en lecture de la condition sur la reference N_HAUT : aucun degre de liberte n'est donne"],
     "  N_HAUT UX\n"),
    ("fenetre vide d'un blocage", "statique",
     ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\n  N_HAUT UX TEMPS_MINI= 2. TEMPS_MAXI= 1.\n"),
     ["erreur en lecture de la condition sur la reference N_HAUT : TEMPS_MINI= 2 n'est pas inferieur a "
      "TEMPS_MAXI= 1, la condition n'agirait a aucun temps"], "  N_HAUT UX TEMPS_MINI= 0. TEMPS_MAXI= 1.\n"),
    ("fenetre vide d'une charge", "statique",
     ("  N_HAUT PONCTUELLE 0. 0. -1.\n", "  N_HAUT PONCTUELLE 0. 0. -1. TEMPS_MINI= 2. TEMPS_MAXI= 1.\n"),
     ["erreur en lecture du chargement sur la reference N_HAUT : TEMPS_MINI= 2 n'est pas inferieur a "
      "TEMPS_MAXI= 1, le chargement n'agirait a aucun temps"],
     "  N_HAUT PONCTUELLE 0. 0. -1. TEMPS_MINI= 0.5 TEMPS_MAXI= 1.\n"),
    ("fenetre reduite a un instant", "statique",
     ("  N_HAUT PONCTUELLE 0. 0. -1.\n", "  N_HAUT PONCTUELLE 0. 0. -1. TEMPS_MINI= 1. TEMPS_MAXI= 1.\n"),
     ["TEMPS_MINI= 1 n'est pas inferieur a TEMPS_MAXI= 1, le chargement n'agirait a aucun temps"], None),
    ("aucun essai d'increment", "statique", ("  TEMPSFIN 1.\n", "  TEMPSFIN 1.\n  MAX_ESSAI_INCRE 0\n"),
     ["erreur en lecture de MAX_ESSAI_INCRE : la valeur 0 est hors des bornes admises (1 a 2147483647)"],
     "  MAX_ESSAI_INCRE 5\n"),
    ("coefficient du pas critique negatif", "explicite",
     ("  DELTAt 1.e-7\n", "  DELTAt COEF_PASCRITIQUE -0.5\n"),
     ["erreur en lecture de DELTAt COEF_PASCRITIQUE : le coefficient du pas critique doit etre strictement positif, "
      "valeur lue : -0.5"], "  DELTAt COEF_PASCRITIQUE 0.5\n"),
    ("masse additionnelle negative", "implicite",
     ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\nmasse_addi\n  N_HAUT -1.\n"),
     ["erreur en lecture des masses additionnelles : la valeur -1 de la reference N_HAUT ne doit pas etre negative"],
     "  N_HAUT 1.e-6\n"),
    # the condition is checked once read: the record named is the one of its main reference
    ("reference associee absente", "statique",
     ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\ncondition_limite_lineaire_\n  N_5 enu= UX\n"
      "    refs_associe= N_XX fin_list_refs_associe_\n"
      "    val_condi_lineaire= 0. coefficients= 0 0 1 0 0 -1 fin_list_coefficients_\n"),
     ["erreur en lecture de la section condition_limite_lineaire_ : la reference associee N_XX de la condition "
      "sur la reference N_5 n'existe pas"], None, -2),
    # a component of a strict equality held on both nodes (by supports): neither can be
    # eliminated; the record named is the one of the main reference
    *[("stricte_egalite_ %s tenu des deux cotes, %s" % (ddl, genre), genre,
       ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\n  N_5 %s\n  N_6 %s\ncondition_limite_lineaire_\n  N_5 enu= UX\n"
        "    refs_associe= N_6 fin_list_refs_associe_\n    stricte_egalite_\n" % (ddl, ddl)),
       ["erreur dans la condition lineaire stricte_egalite_ de la reference N_5 : la composante %s est tenue" % ddl,
        "par le noeud 5 du maillage CUBE et par le noeud associe 6 du maillage CUBE"], None, -2)
      for ddl, genre in (("UX", "statique"), ("UZ", "statique"), ("UY", "implicite"), ("UX", "explicite"),
                         ("UY", "relaxation"))],
    # the same with a support of a time window: known only at the increment where both hold
    ("stricte_egalite_ UX tenu des deux cotes dans une fenetre, statique", "statique",
     ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\n  N_5 UX TEMPS_MINI= 0.5\n  N_6 UX\ncondition_limite_lineaire_\n"
      "  N_5 enu= UX\n    refs_associe= N_6 fin_list_refs_associe_\n    stricte_egalite_\n"),
     ["erreur dans la condition lineaire stricte_egalite_ de la reference N_5 : la composante UX est tenue",
      "par le noeud 5 du maillage CUBE et par le noeud associe 6 du maillage CUBE"], None, -2),
    # a linear condition whose main nodes have every position held: nothing left to eliminate;
    # the record named is the one of its main reference
    *[("condition lineaire sur des noeuds tout bloques, %s" % genre, genre,
       ("  N_BAS UX UY UZ\n", "  N_BAS UX UY UZ\ncondition_limite_lineaire_\n  N_BAS enu= UX\n"
        "    refs_associe= N_HAUT fin_list_refs_associe_\n"
        "    val_condi_lineaire= 0. coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n"),
       ["sont deja tous bloque", "reference N_BAS, noeud principal 1 (maillage 1)"], None, -2)
      for genre in ("statique", "implicite", "explicite")],
    # a nodal load on a node that no element uses (node 9 of the mesh written in the file)
    *[("%s sur un noeud qu'aucun element n'utilise, %s" % (charge.split()[1], genre), genre,
       (MAILLAGE_A_CHARGES, MAILLAGE_A_CHARGES.replace("< cube.kor\n", CUBE_NOEUD_LIBRE) + charge + "\n"),
       ["le chargement %s de la reference N_9 (maillage CUBE) porte sur le noeud 9 qu'aucun element n'utilise"
        % charge.split()[1]], "  N_HAUT PONCTUELLE 0. 0. -1.\n" if genre == "statique" else None)
      for charge in ("  N_9 PONCTUELLE 0. 0. -1.", "  N_9 TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= 2. 2. 2.")
      for genre in ("statique", "implicite")],
    ("normale hydrostatique nulle", "statique",
     ("  N_HAUT PONCTUELLE 0. 0. -1.\n", "  N_HAUT PONCTUELLE 0. 0. -1.\n  F_FACE PHYDRO 0. 0. 0. 0. 0. 3. 1.\n"),
     ["erreur en lecture du chargement PHYDRO sur la reference F_FACE : la normale N de la surface libre est nulle"],
     "  F_FACE PHYDRO 0. 0. 1. 0. 0. 3. 1.\n"),
    ("facteur de masse de la relaxation negatif", "relaxation",
     ("  typeCalRelaxation= 1 lambda= 0.6\n", "  typeCalRelaxation= 1 lambda= -1.\n"),
     ["erreur en lecture du parametre lambda= , fichier cube.info ligne 4 : le facteur de masse doit etre "
      "strictement positif, valeur lue : -1"], "  typeCalRelaxation= 1 lambda= 0.6\n"),
    ("facteur de masse de la relaxation nul", "relaxation",
     ("  typeCalRelaxation= 1 lambda= 0.6\n", "  typeCalRelaxation= 1 lambda= 0.\n"),
     ["le facteur de masse doit etre strictement positif, valeur lue : 0"], None),
    ("temps final negatif", "statique", ("  TEMPSFIN 1.\n", "  TEMPSFIN -1.\n"),
     ["erreur en lecture de TEMPSFIN : le temps final ne doit pas etre negatif, valeur lue : -1"],
     "  TEMPSFIN 1.\n"),
    ("penalisation tangentielle negative", "contact",
     ("  CONTACT_TYPE 2\n", "  CONTACT_TYPE 2\n  PENALISATION_TANGENTIELLE -100.\n"),
     ["erreur en lecture de PENALISATION_TANGENTIELLE : le facteur de penalisation ne doit pas etre negatif, "
      "valeur lue : -100"], "  CONTACT_TYPE 2\n  PENALISATION_TANGENTIELLE 100.\n"),
    ("distance de projection negative", "contact",
     ("  CONTACT_TYPE 2\n", "  CONTACT_TYPE 2\n  DISTANCE_MAXI_AU_PT_PROJETE -1.\n"),
     ["erreur en lecture de DISTANCE_MAXI_AU_PT_PROJETE : la distance doit etre strictement positive, "
      "valeur lue : -1"], "  CONTACT_TYPE 2\n  DISTANCE_MAXI_AU_PT_PROJETE 1.\n"),
    ("coefficient de frottement negatif", "frottement", ("    mu_statique= 0.3\n", "    mu_statique= -0.3\n"),
     ["erreur en lecture de la loi LOI_COULOMB : le coefficient mu_statique= -0.3 ne doit pas etre negatif"],
     "    mu_statique= 0.3\n"),
    ("distance de projection nulle", "contact",
     ("  CONTACT_TYPE 2\n", "  CONTACT_TYPE 2\n  DISTANCE_MAXI_AU_PT_PROJETE 0.\n"),
     ["DISTANCE_MAXI_AU_PT_PROJETE : la distance doit etre strictement positive, valeur lue : 0"], None),
]


# the same cube in dynamics, over a few steps
DYNAMIQUE = {
    "explicite": STATIQUE.replace("non_dynamique", "dynamique_explicite").replace(
        "  DELTAt 1.\n  TEMPSFIN 1.\n", "  DELTAt 1.e-7\n  TEMPSFIN 5.e-7\n"),
    "implicite": STATIQUE.replace("non_dynamique", "dynamique_implicite").replace(
        "  DELTAt 1.\n  TEMPSFIN 1.\n", "  DELTAt 1.e-5\n  TEMPSFIN 2.e-5\n"),
    "relaxation": STATIQUE.replace(
        "non_dynamique", "dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1 lambda= 0.6").replace(
        "  PRECISION 1.e-7\n", "  ITERATIONS 200\n  PRECISION 1.e-3\n"),
}


def prepare(genre):
    """A fresh folder with the meshes of the input; (folder, root, command file)."""
    rep = kv.dossier("conditions_refusees")
    if genre not in ("contact", "frottement"):
        kv.ecrit(os.path.join(rep, "cube.kor"), CUBE)
        return rep, "cube", DYNAMIQUE.get(genre, STATIQUE)
    for f in os.listdir(CONTACT):
        if f != "p.info":
            shutil.copy(os.path.join(CONTACT, f), rep)
    texte = open(os.path.join(CONTACT, "p.info")).read().replace("F_DESSUS", "F_HAUT")
    if genre == "frottement":
        texte = texte.replace("  nom_mail= BAS E_TOUT ACIER\n",
                              "  nom_mail= BAS E_TOUT ACIER\n  nom_mail= BAS E_TOUT FROT\n").replace(
            "    210000. 0.3\n", "    210000. 0.3\n  FROT LOI_COULOMB\n    mu_statique= 0.3\n"
            "    fin_loi_frottement_coulomb_\n")
    return rep, "p", texte


def lance(exe, rep, racine):
    try:
        p = subprocess.run([exe, "-f", racine], cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=300)
    except subprocess.TimeoutExpired as e:
        return "timeout", (e.stdout or b"").decode("utf-8", "replace")
    return p.returncode, p.stdout.decode("utf-8", "replace")


def main():
    exe = kv.kvpp()
    ec = kv.Echecs()
    for nom, genre, (avant, fautif), textes, sain, *decalage in CAS:
        rep, racine, texte = prepare(genre)
        if not ec.verifie(avant in texte, "%s: %r not in the command file" % (nom, avant)):
            continue
        faux = texte.replace(avant, fautif, 1)
        # the line of the record that holds the faulty value
        ligne_fautive = fautif.splitlines()[-1]
        ligne = faux.splitlines().index(ligne_fautive) + 1 + sum(decalage)
        chemin = os.path.join(rep, racine + ".info")
        kv.ecrit(chemin, faux)
        code, sortie = lance(exe, rep, racine)
        fin = kv.fin_de_sortie(sortie)
        ec.verifie(code == 1, "%s: exit code %s, expected 1\n%s" % (nom, code, fin))
        for t in textes:
            ec.verifie(t in sortie, "%s: message missing: %s\n%s" % (nom, t, fin))
        ec.verifie(("fichier %s.info ligne %d " % (racine, ligne)) in sortie
                   or (racine + ".info" in sortie and ("numero de la ligne  courante =    %d" % ligne) in sortie),
                   "%s: the file and its line %d are not named\n%s" % (nom, ligne, fin))
        ec.verifie(not kv.rapport_sanitizer(sortie), "%s: sanitizer report\n%s" % (nom, fin))
        # supports that hold at every time: the equality is refused before the first increment
        if nom.startswith("stricte_egalite_") and "fenetre" not in nom:
            ec.verifie("INCREMENT DE CHARGE" not in sortie, "%s: refused after the first increment began\n%s" % (nom, fin))
        if sain is None:
            continue
        kv.ecrit(chemin, faux.replace(ligne_fautive + "\n", sain, 1))
        code, sortie = lance(exe, rep, racine)
        # the time schemes reach their end time, the relaxation its equilibrium
        fini = re.search(r"temps fin \(.*\) atteint|convergence en \d+ iterations", sortie) is not None
        ec.verifie(code == 0 and fini and "non abouti" not in sortie,
                   "%s mended: exit code %s, expected 0 at the end\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ec.fin()


if __name__ == "__main__":
    main()
