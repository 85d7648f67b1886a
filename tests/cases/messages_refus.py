"""Mistakes of a command file refused with what a user needs to find them, and the torsors
of supports written with the names of the positions.

Each row of CAS writes a small input holding one mistake and runs it: exit code 1, the
message the program always printed, with what it now adds (the file and the line of the
record, the word, the reference), no increment started, no sanitizer report; where a mended
record is given, the same input with it runs to its end with exit code 0:
  - an include of a file that does not exist, from the main file and from an included one;
  - an unknown material in choix_materiaux, with and without nom_mail=;
  - a plane projection (def_auto_coef_planOuDroite_) of zero normal, and in dimension 2 a
    line of zero direction;
  - the plane projection written with enu= UX: the message gives the family it takes;
  - a tangent condition on the edge of an SFE shell whose normal is zero (bare names, a
    curve, zeros): refused at reading with the form it takes;
  - an element of a master mesh crushed by a corner moved through it, met while the slave
    nodes are checked before the first increment: the element and its mesh are named and the
    run ends through the error exit, not the catch-all.
Then a cube held at its base by N_Z0 UZ, by X3 or by 'X3= 0.' (and at x = 0 by UX or X1):
section 2 of the .reac gives the torsor of every reference of blocages, the same whatever
the name of the degree of freedom, and the resultant on N_Z0 balances the pressure.
"""
import os
import re

import kvcases as kv
import plaque_sfe_tangente as tangente
import plaque_sfe_traction as plaque

CUBE = kv.CUBE_UNITE
REFS_CUBE = """ N_X0 1 4 5 8
 N_Y0 1 2 5 6
 N_Z0 1 2 3 4
 N_Z1 5 6 7 8
 F_Z1 1 4
 E_TOUT 1
"""

PRESSION = 10.


def statique(blocages="  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n", apres_blocages="",
             charges="  F_Z1 PRESSION %r\n" % PRESSION):
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n< cube.kor\n< cube.lis\n"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    200000. 0.3\n"
            "masse_volumique\n  E_TOUT 7.8e-9\ncharges\n" + charges + "blocages\n"
            + blocages + apres_blocages
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n")


def fichiers_cube(info):
    return {"cube.kor": CUBE, "cube.lis": REFS_CUBE, "cube.info": info}


# the top of the cube kept on z = 1 by a plane projection, sheared along x
CISAILLEMENT = "  N_Z1 PONCTUELLE 1. 0. 0.\n"
PLAN = ("condition_limite_lineaire_\n  N_Z1 enu= X1\n"
        "    def_auto_coef_planOuDroite_ centre_fixe_ 0. 0. 1. coefficients= 0. 0. 1. fin_list_coefficients_\n")

# a square in dimension 2, its top kept on y = 1 by a line projection
CARRE = """nom_maillage CARRE
noeuds
  4 NOEUDS
  1 0. 0.
  2 1. 0.
  3 1. 1.
  4 0. 1.
elements
  1 ELEMENTS
  1 QUADRANGLE LINEAIRE 1 2 3 4
 N_Y0 1 2
 N_Y1 3 4
 E_TOUT 1
"""
PLAN_2D = ("dimension 2\nTYPE_DE_CALCUL\nnon_dynamique\n< carre.kor\n"
           "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS2D_C\n    200000. 0.3\n"
           "masse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT 1.\ncharges\n  N_Y1 PONCTUELLE 0. -1.\n"
           "blocages\n  N_Y0 UX UY\ncondition_limite_lineaire_\n  N_Y1 enu= X1\n"
           "    def_auto_coef_planOuDroite_ centre_fixe_ 0. 1. coefficients= 0. 0. fin_list_coefficients_\n"
           "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")


def grille(nom, z0, deplace=None):
    """2 x 2 x 2 hexahedra on [0, 1] x [0, 1] x [z0, z0 + 1], nodes numbered x first, then y,
    then z; deplace: {node: new z}. Returns the .kor and the .lis."""
    lignes = ["nom_maillage " + nom, "noeuds", "  27 NOEUDS"]
    n = 0
    for k in range(3):
        for j in range(3):
            for i in range(3):
                n += 1
                z = deplace.get(n, z0 + 0.5 * k) if deplace else z0 + 0.5 * k
                lignes.append("  %d %r %r %r" % (n, 0.5 * i, 0.5 * j, z))
    lignes += ["elements", "  8 ELEMENTS"]

    def num(i, j, k):
        return 9 * k + 3 * j + i + 1

    e = 0
    for k in range(2):
        for j in range(2):
            for i in range(2):
                e += 1
                bas = [num(i, j, k), num(i + 1, j, k), num(i + 1, j + 1, k), num(i, j + 1, k)]
                haut = [m + 9 for m in bas]
                lignes.append("  %d HEXAEDRE LINEAIRE %s" % (e, " ".join(str(m) for m in bas + haut)))
    lis = (" N_BAS 1 2 3 4 5 6 7 8 9\n N_HAUT 19 20 21 22 23 24 25 26 27\n"
           " F_BAS 1 1 2 1 3 1 4 1\n F_HAUT 5 4 6 4 7 4 8 4\n E_TOUT 1 2 3 4 5 6 7 8\n")
    return "\n".join(lignes) + "\n", lis


def deux_blocs(deplace):
    """The upper block slave of the lower one, which is clamped; the upper one is pulled along x.
    deplace: moved nodes of the lower block."""
    fichiers = {}
    for nom, z0, d in (("haut", 1., None), ("bas", 0., deplace)):
        fichiers[nom + ".kor"], fichiers[nom + ".lis"] = grille(nom.upper(), z0, d)
    fichiers["p.info"] = ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
                          "domaine_esclave\n  1\nchoix_materiaux\n  nom_mail= HAUT E_TOUT MAT\n"
                          "  nom_mail= BAS E_TOUT MAT\nmateriaux\n  MAT ISOELAS\n    1000.0 0.3\n"
                          "masse_volumique\n  nom_mail= HAUT E_TOUT 1.e-9\n  nom_mail= BAS E_TOUT 1.e-9\n"
                          "charges\n  nom_mail= HAUT F_HAUT UNIFORME 0.3 0. 0.\n"
                          "blocages\n  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_BAS UX UY UZ\n"
                          "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n"
                          "  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")
    return fichiers


def plaque_tangente(items):
    """The SFE3 plate of plaque_sfe_tangente, its edge x = 0 under a tangent condition of these items."""
    rep = kv.dossier("messages_refus_plaque")
    plaque.maillage(rep, "plaque", "SFE3")
    tangente.ajoute_arete_gauche(rep, "plaque")
    fichiers = {f: open(os.path.join(rep, f)).read() for f in ("plaque.kor", "plaque.lis")}
    e = 0.5
    F = plaque.EPS * plaque.E * plaque.W * e
    fichiers["plaque.info"] = plaque.commande("< plaque.kor\n< plaque.lis\n", e, F).replace(
        "blocages\n", "blocages\n  A_GAUCHE typeCL_= TANGENTE_CL " + items + "\n")
    return fichiers


FORME_TANGENTE = "'X1= 0.' 'X2= 0.' 'X3= 1.'"

# (label, files, root, (file, text of the record) giving the location, or None, the message
# fragments, the mended record (text, replacement), the mended files, or None)
CAS = [
    ("inclusion absente", fichiers_cube(statique().replace("< cube.kor", "< cubes.kor")), "cube",
     ("cube.info", "< cubes.kor"),
     [" erreur en ouverture du fichier = cubes.kor", " : < cubes.kor"], ("< cubes.kor", "< cube.kor")),
    ("inclusion absente dans un fichier inclus",
     {"cube.kor": CUBE + "< refs.lis\n", "cube.info": statique().replace("< cube.lis\n", "")}, "cube",
     ("cube.kor", "< refs.lis"), [" erreur en ouverture du fichier = refs.lis"], None),
    ("materiau inconnu", fichiers_cube(statique().replace("  E_TOUT ACIER\n", "  E_TOUT ACIE\n")), "cube",
     ("cube.info", "  E_TOUT ACIE"),
     ["la loi de nom : ACIE n'existe pas !! revoyez vos donnees", "\n choix_materiaux, ", " : E_TOUT ACIE"],
     ("  E_TOUT ACIE\n", "  E_TOUT ACIER\n")),
    ("materiau inconnu d'un maillage nomme",
     fichiers_cube(statique().replace("  E_TOUT ACIER\n", "  nom_mail= CUBE E_TOUT ACIE\n")), "cube",
     ("cube.info", "  nom_mail= CUBE E_TOUT ACIE"),
     ["la loi de nom : ACIE n'existe pas !! revoyez vos donnees", " : nom_mail= CUBE E_TOUT ACIE"], None),
    ("normale nulle du plan",
     fichiers_cube(statique(apres_blocages=PLAN.replace("coefficients= 0. 0. 1.", "coefficients= 0. 0. 0."),
                           charges=CISAILLEMENT)),
     "cube", ("cube.info", "    def_auto_coef_planOuDroite_ centre_fixe_ 0. 0. 1. coefficients= 0. 0. 0."),
     ["Erreur : la norme du vecteur est trop petite !",
      "la condition lineaire sur la reference N_Z1 : def_auto_coef_planOuDroite_ coefficients= 0 0 0 : "
      "la normale du plan est nulle"], ("coefficients= 0. 0. 0.", "coefficients= 0. 0. 1.")),
    ("direction nulle de la droite", {"carre.kor": CARRE, "carre.info": PLAN_2D}, "carre",
     ("carre.info", "    def_auto_coef_planOuDroite_ centre_fixe_ 0. 1. coefficients= 0. 0."),
     ["Erreur : la norme du vecteur est trop petite !",
      "la condition lineaire sur la reference N_Y1 : def_auto_coef_planOuDroite_ coefficients= 0 0 : "
      "la direction de la droite est nulle"], None),
    ("projection ecrite avec enu= UX", fichiers_cube(statique(apres_blocages=PLAN.replace("enu= X1", "enu= UX"), charges=CISAILLEMENT)),
     "cube", None,
     ["on ne peut pas utiliser comme enumere: UX", "la condition porte sur leurs positions, enu= X1"],
     ("enu= UX", "enu= X1")),
    ("tangente sans valeurs", plaque_tangente("X1 X2 X3"), "plaque",
     ("plaque.info", "  A_GAUCHE typeCL_= TANGENTE_CL X1 X2 X3"),
     ["condition de tangente imposée,   sur la reference A_GAUCHE : la normale donnee (X1 X2 X3) est nulle "
      "(un nom seul vaut 0", "par exemple " + FORME_TANGENTE], ("X1 X2 X3", FORME_TANGENTE)),
    # a bare name is a zero component: with a value on the others it is taken
    ("tangente suivant une courbe", plaque_tangente("'X1= 0.' 'X2= 0.' 'X3= COURBE_CHARGE: c'"), "plaque",
     ("plaque.info", "  A_GAUCHE typeCL_= TANGENTE_CL 'X1= 0.' 'X2= 0.' 'X3= COURBE_CHARGE: c'"),
     ["la normale donnee ('X1= 0.' 'X2= 0.' 'X3= COURBE_CHARGE: c') est nulle (un nom seul vaut 0, une courbe",
      FORME_TANGENTE], ("'X1= 0.' 'X2= 0.' 'X3= COURBE_CHARGE: c'", "X1 X2 'X3= 1.'")),
    ("tangente de normale nulle", plaque_tangente("'X1= 0.' 'X2= 0.' 'X3= 0.'"), "plaque",
     ("plaque.info", "  A_GAUCHE typeCL_= TANGENTE_CL 'X1= 0.' 'X2= 0.' 'X3= 0.'"),
     ["sur la reference A_GAUCHE : la normale donnee ('X1= 0.' 'X2= 0.' 'X3= 0.') est nulle ; la condition prend",
      FORME_TANGENTE], None),
    # the corner (0, 0, 1) of the lower block moved to z = -1: its element 5 turns partly
    # inside out
    ("element maitre ecrase", deux_blocs({19: -1.}), "p", None,
     ["l'element 5 (HEXAEDRE LINEAIRE) du maillage BAS ne peut pas etre calcule : sa metrique est singuliere",
      "on ne peut pas savoir si le noeud esclave "], deux_blocs(None)),
]


def lieu(fichiers, lieu_texte):
    """The file and the 1-based line of the first record that starts with the text."""
    f, texte = lieu_texte
    return f, [l.startswith(texte) for l in fichiers[f].split("\n")].index(True) + 1


def verifie_refus(exe, ec, nom, fichiers, racine, ou, textes, sain):
    rep = kv.dossier("messages_refus")
    for f, t in fichiers.items():
        kv.ecrit(os.path.join(rep, f), t)
    code, sortie = kv.lance(exe, rep, racine)
    fin = kv.fin_de_sortie(sortie)
    ec.verifie(code == 1, "%s: exit code %s, expected 1\n%s" % (nom, code, fin))
    for t in textes:
        ec.verifie(t in sortie, "%s: message missing: %r\n%s" % (nom, t, fin))
    if ou is not None:
        f, ligne = lieu(fichiers, ou)
        ec.verifie(("fichier %s ligne %d " % (f, ligne)) in sortie or ("fichier %s ligne %d\n" % (f, ligne)) in sortie
                   or ("fichier %s ligne %d :" % (f, ligne)) in sortie,
                   "%s: the file %s and its line %d are not named\n%s" % (nom, f, ligne, fin))
    ec.verifie("INCREMENT DE CHARGE" not in sortie, "%s: an increment was started\n%s" % (nom, fin))
    ec.verifie("erreur  detectee" not in sortie, "%s: stopped by the catch-all\n%s" % (nom, fin))
    ec.verifie(not kv.rapport_sanitizer(sortie), "%s: sanitizer report\n%s" % (nom, fin))
    if sain is None:
        return
    if isinstance(sain, dict):
        rep = kv.dossier("messages_refus")
        for f, t in sain.items():
            kv.ecrit(os.path.join(rep, f), t)
    else:
        for f in fichiers:
            kv.ecrit(os.path.join(rep, f), fichiers[f].replace(*sain))
    code, sortie = kv.lance(exe, rep, racine)
    ec.verifie(code == 0 and re.search(r"temps fin \(.*\) atteint", sortie) is not None,
               "%s mended: exit code %s, expected 0 at the end\n%s" % (nom, code, kv.fin_de_sortie(sortie)))


def torseurs(chemin):
    """{reference: (F, M)} of section 2 of a .reac."""
    texte = open(chemin).read()
    debut = texte.index("les torseurs globaux")
    fin = texte.index("3)", debut)
    r = {}
    for m in re.finditer(r"nom_ref (\S+)\s+F=([^\n]*)\n\s+M=([^\n]*)", texte[debut:fin]):
        r[m.group(1)] = ([float(x) for x in m.group(2).split()], [float(x) for x in m.group(3).split()])
    return r


def verifie_torseurs(exe, ec):
    resultats = {}
    for nom, blocages in [("UZ", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"), ("X3", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 X3\n"),
                          ("'X3= 0.'", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 'X3= 0.'\n"),
                          ("X1", "  N_X0 X1\n  N_Y0 UY\n  N_Z0 UZ\n")]:
        rep = kv.dossier("messages_refus_torseurs")
        for f, t in fichiers_cube(statique(blocages=blocages)).items():
            kv.ecrit(os.path.join(rep, f), t)
        code, sortie = kv.lance(exe, rep, "cube")
        if not ec.verifie(code == 0, "%s: exit code %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        resultats[nom] = torseurs(os.path.join(rep, "cube.reac"))
    if "UZ" not in resultats:
        return
    ref = resultats["UZ"]
    F = ref.get("N_Z0", ([0., 0., 0.], None))[0]
    # the pressure follows the top, which the Poisson's ratio widens by some 1e-5
    ec.verifie(abs(F[2] + PRESSION) <= 1e-4 * PRESSION, "UZ: resultant on N_Z0 %r, expected -%g" % (F, PRESSION))
    for nom, t in resultats.items():
        ec.verifie(sorted(t) == ["N_X0", "N_Y0", "N_Z0"], "%s: references of section 2: %s" % (nom, sorted(t)))
        for r in ref:
            if r not in t:
                continue
            for a, b in zip(ref[r][0] + ref[r][1], t[r][0] + t[r][1]):
                ec.verifie(abs(a - b) <= 1e-9 * PRESSION,
                           "%s: torsor of %s %r, with UZ %r" % (nom, r, t[r], ref[r]))


def main():
    exe = kv.kvpp()
    ec = kv.Echecs()
    for nom, fichiers, racine, ou, textes, sain in CAS:
        verifie_refus(exe, ec, nom, fichiers, racine, ou, textes, sain)
    verifie_torseurs(exe, ec)
    ec.fin()


if __name__ == "__main__":
    main()
