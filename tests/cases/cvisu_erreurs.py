"""Output during the calculation with a .CVisu that cannot be read: the example cantilever
(examples/cantilever, FREQUENCE_SORTIE_FIL_DU_CALCUL 1) whose poutre.CVisu holds one fault.
The file is read and checked before the first increment: the run stops there with exit
code 1, naming the file, the line, the order and the words of the record, and writes no
output file of the visualisation. The first case is the file of cvisu_erreurs/ (an iso-value block whose
tenseur_en_absolue_ is "."); the others change one line of the example's file. An unknown
quantity name in an iso-value list is only a warning: that run goes to its end, with the
files of the other quantities; so does a file whose last line has no line end, one whose
blank lines hold tabs, and one with records outside any format block (each named with its
line). A flag of a GiD dof list other than 0 or 1 makes the order unreadable, as in Gmsh. An amplification of the
deformed shape that makes a position overflow stops the drawing, exit code 1."""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(kv.EXEMPLE, "poutre.CVisu")) as f:
    LIGNES = f.read().split("\n")


def change(n, texte):
    """The example's file with its line n (from 1) replaced (None: removed); texte may hold
    several lines."""
    lignes = list(LIGNES)
    if texte is None:
        del lignes[n - 1]
    else:
        lignes[n - 1] = texte
    return "\n".join(lignes)


def ajoute(n, texte):
    """The example's file with texte put before its line n."""
    lignes = list(LIGNES)
    lignes[n - 1:n - 1] = texte.split("\n")
    return "\n".join(lignes)


with open(os.path.join(ICI, "cvisu_erreurs", "poutre.CVisu")) as f:
    REPRODUCTEUR = f.read()

# a GiD iso-value block whose flag of X1 is %s (line 6)
GID_DRAPEAU = ("debut_fichier_commande_visu\ndebut_visualisation_Gid\n debut_isovaleur_Gid\n  actif 1\n  1\n"
               "  debut_tableau_ddl_aux_noeuds X1 %s X2 1 X3 1 fin_tableau_ddl_aux_noeuds\n fin_isovaleur_Gid\n"
               "fin_visualisation_Gid\nfin_fichier_commande_visu\n")

# name, text of poutre.CVisu (None: no file), line named (None: no line), order named (None:
# none, a line that cannot be read)
CAS = [
    ("tenseur_en_absolue_ .", REPRODUCTEUR, 20, "debut_isovaleur_Gmsh"),
    ("actif 2 des isovaleurs", change(18, "  actif 2"), 18, "debut_isovaleur_Gmsh"),
    ("activite mal ecrite", change(18, "  activ 1"), 18, "debut_isovaleur_Gmsh"),
    ("ancien_format_ 3", change(19, "  ancien_format_ 3"), 19, "debut_isovaleur_Gmsh"),
    ("maillage 2 sur 1", change(21, "  2"), 21, "debut_isovaleur_Gmsh"),
    ("maillage 0", change(21, "  0"), 21, "debut_isovaleur_Gmsh"),
    ("choix de variation 2",
     change(23, "  debut_tableau_choix_var_ddl_aux_noeuds 1 2 1 fin_tableau_choix_var_ddl_aux_noeuds"), 23,
     "debut_isovaleur_Gmsh"),
    # the counts are compared at the end of the mesh entry, the block's end keyword
    ("deux choix pour trois ddl",
     change(23, "  debut_tableau_choix_var_ddl_aux_noeuds 1 1 fin_tableau_choix_var_ddl_aux_noeuds"), 25,
     "debut_isovaleur_Gmsh"),
    ("isovaleurs sans mot cle de fin", change(25, None), 30, "debut_isovaleur_Gmsh"),
    ("isovaleurs sans mot cle de debut", change(17, None), 24, "fin_isovaleur_Gmsh"),
    ("actif 5 du maillage initial", change(12, "  actif 5"), 12, "debut_maillage_initial"),
    ("pseudo-homothetie 2", change(13, "  pseudo-homothetie_sur_les_maillages_ 2"), 13, "debut_maillage_initial"),
    ("references 3", change(14, "  visualisation_references_sur_les_maillages_ 3"), 14, "debut_maillage_initial"),
    ("maillage initial sans mot cle de fin", change(15, None), 30, "debut_maillage_initial"),
    ("actif x de la deformee", change(28, "  actif x"), 28, "debut_deformee"),
    ("vitesse 2 de la deformee", ajoute(29, "  avec_vitesse= 2 avec_acceleration= 0"), 29, "debut_deformee"),
    ("deformee sans mot cle de fin", change(29, None), 30, "debut_deformee"),
    ("liste d'increments fausse", ajoute(10, " debut_list_increment\n  actif 1\n  1 x fin_list_increment"), 12,
     "debut_list_increment"),
    ("mot de trop apres tous_les_increments",
     ajoute(10, " debut_list_increment\n  actif 1\n  tous_les_increments X1 fin_list_increment"), 12,
     "debut_list_increment"),
    ("maillage choisi 3 sur 1", ajoute(10, " debut_choix_maillage\n  actif 1\n  3 fin_choix_maillage"), 12,
     "debut_choix_maillage"),
    ("bloc Gmsh mal ouvert", change(9, "visualisation debut_visualisation_Gmsh"), 9, "debut_visualisation_Gmsh"),
    ("bloc maple sans mot cle de fin", ajoute(8, "debut_visualisation_maple"), 34, "debut_visualisation_maple"),
    ("valeur 3 dans le bloc vrml",
     ajoute(8, "debut_visualisation_vrml\n debut_maillage_initial\n  actif 1\n  en_filaire 3\n fin_maillage_initial\n"
               "fin_visualisation_vrml"), 11, "debut_maillage_initial"),
    ("ligne trop longue", change(13, "  pseudo-homothetie_sur_les_maillages_ 0 #" + "x" * 3000), 13, None),
    ("sans debut_fichier_commande_visu", change(7, None), None, "debut_fichier_commande_visu"),
    ("sans fin_fichier_commande_visu", "\n".join(LIGNES[:32]) + "\n", 32, "fin_fichier_commande_visu"),
    ("pas de fichier .CVisu", None, None, None),
] + [("drapeau GiD %s" % d, GID_DRAPEAU % d, 6, "debut_isovaleur_Gid")
     for d in ["abc", "nan", "inf", "-1", "2", "1e300", "0.5", "-0"]]

# the words of the record named, for some of the cases above
MOTS = {
    "tenseur_en_absolue_ .": "tenseur_en_absolue_ .",
    "actif 2 des isovaleurs": "actif 2",
    "ancien_format_ 3": "ancien_format_ 3",
    "maillage 0": "0",
    "vitesse 2 de la deformee": "avec_vitesse= 2 avec_acceleration= 0",
    "liste d'increments fausse": "1 x fin_list_increment",
    "mot de trop apres tous_les_increments": "tous_les_increments X1 fin_list_increment",
    "bloc Gmsh mal ouvert": "visualisation debut_visualisation_Gmsh",
    "valeur 3 dans le bloc vrml": "en_filaire 3",
    "drapeau GiD abc": "debut_tableau_ddl_aux_noeuds X1 abc X2 1 X3 1 fin_tableau_ddl_aux_noeuds",
}


def prepare(nom, cvisu):
    rep = kv.dossier("cvisu")
    for f in ["poutre.info", "poutre.kor", "poutre.lis"]:
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    if cvisu is not None:
        kv.ecrit(os.path.join(rep, "poutre.CVisu"), cvisu)
    return rep


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, cvisu, ligne, ordre in CAS:
        rep = prepare(nom, cvisu)
        code, sortie = kv.lance(exe, rep, "poutre", attente=300)
        fin = kv.fin_de_sortie(sortie, 15)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, fin))
        m = re.search(r"\*\*\* erreur dans le fichier de commande de visualisation (\S+?)(, ligne (\d+))?"
                      r"(, ordre (\S+) : (l'ordre ne peut pas etre lu|le mot cle est absent)"
                      r"| : la ligne ne peut pas etre lue)?\n", sortie)
        if ech.verifie(m is not None, "%s: pas de message nommant le fichier\n%s" % (nom, fin)):
            lu = (m.group(1), int(m.group(3)) if m.group(3) else None, m.group(5))
            ech.verifie(lu == ("poutre.CVisu", ligne, ordre), "%s: fichier, ligne, ordre %s au lieu de %s"
                        % (nom, lu, ("poutre.CVisu", ligne, ordre)))
        if nom in MOTS and m is not None:
            ech.verifie(sortie[m.end():].startswith(" enregistrement lu : %s\n" % MOTS[nom]),
                        "%s: l'enregistrement lu (%s) n'est pas nomme\n%s" % (nom, MOTS[nom], fin))
        ech.verifie("le calcul s'arrete avant son premier increment" in sortie, "%s: pas d'arret annonce" % nom)
        ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: un increment a ete calcule" % nom)
        ech.verifie(not os.path.exists(os.path.join(rep, "poutre_Gmsh.msh")), "%s: fichier Gmsh ecrit" % nom)
        ech.verifie(not os.path.exists(os.path.join(rep, "poutre_Gid.res")), "%s: fichier GiD ecrit" % nom)
        print("%-40s arret: %s" % (nom, m.group(0).strip() if m else "?"))

    # an unknown quantity in an iso-value list: a warning, the others are written
    rep = prepare("grandeur inconnue", change(24, "  debut_tableau_ddl_aux_elements SIG11 PAS_UNE_GRANDEUR"
                                                  " contrainte_mises fin_tableau_ddl_aux_elements"))
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "grandeur inconnue: rapport du sanitizer")
    ech.verifie(code == 0, "grandeur inconnue: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("le ddl ( PAS_UNE_GRANDEUR ) n'existe pas  on n'en tient pas compte, on garde les autres" in sortie,
                "grandeur inconnue: pas d'avertissement")
    pos = sorted(os.path.basename(p) for p in os.listdir(os.path.join(rep, "poutre_Gmsh")))
    attendus = sorted("poutre_%s_Gmsh.pos" % g for g in ["deplace", "X1_ddl_noe", "X2_ddl_noe", "X3_ddl_noe",
                                                          "SIG11_pti", "contrainte_mises_pti"])
    ech.verifie(pos == attendus, "grandeur inconnue: fichiers %s au lieu de %s" % (pos, attendus))

    # a record outside any format block is passed over with a warning naming its line and
    # its words: a stray line, or the records of a block whose opening keyword is missing
    for nom, cvisu, nommes, gmsh in [
        ("ligne hors des blocs", ajoute(8, "PAS_UN_MOT 3"), [(8, "PAS_UN_MOT 3")], True),
        ("bloc Gmsh sans mot cle de debut", change(9, None),
         [(10, "debut_maillage_initial"), (11, "actif 1"), (24, "fin_isovaleur_Gmsh"), (30, "fin_visualisation_Gmsh")],
         False),
    ]:
        rep = prepare(nom, cvisu)
        code, sortie = kv.lance(exe, rep, "poutre")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        for ligne, texte in nommes:
            ech.verifie("\n **** warning: enregistrement hors de tout bloc de format, ligne %d du fichier poutre.CVisu"
                        " : %s , on passe a la suite" % (ligne, texte) in sortie,
                        "%s: pas d'avertissement pour la ligne %d (%s)\n%s" % (nom, ligne, texte, kv.fin_de_sortie(sortie)))
        ech.verifie(os.path.exists(os.path.join(rep, "poutre_Gmsh.msh")) == gmsh,
                    "%s: fichier Gmsh %s" % (nom, "absent" if gmsh else "ecrit"))

    # lines of blanks that hold tabs are skipped as empty ones, in every block
    rep = prepare("lignes de tabulations", ajoute(22, "\t \t").replace(" debut_maillage_initial ",
                                                                         " debut_maillage_initial\n\t\n "))
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "lignes de tabulations: rapport du sanitizer")
    ech.verifie(code == 0, "lignes de tabulations: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("enregistrement non reconnu" not in sortie, "lignes de tabulations: avertissement")
    ech.verifie(os.path.exists(os.path.join(rep, "poutre_Gmsh.msh")), "lignes de tabulations: pas de maillage Gmsh")
    dossier_gmsh = os.path.join(rep, "poutre_Gmsh")
    pos = sorted(os.listdir(dossier_gmsh)) if os.path.isdir(dossier_gmsh) else []
    attendus = sorted("poutre_%s_Gmsh.pos" % g for g in ["deplace", "X1_ddl_noe", "X2_ddl_noe", "X3_ddl_noe",
                                                          "SIG11_pti", "SIG13_pti", "contrainte_mises_pti"])
    ech.verifie(pos == attendus, "lignes de tabulations: fichiers %s au lieu de %s" % (pos, attendus))

    # an amplification of the deformed shape so large that a position overflows: the drawing
    # stops the run naming the amplification and the node, no "inf" is written
    for format in ["vrml", "geomview"]:
        nom = "amplification -1e308 en %s" % format
        rep = prepare(nom, "debut_fichier_commande_visu\ndebut_visualisation_%s\n debut_deformee\n  actif 1\n"
                           "  amplification -1e308\n fin_deformee\nfin_visualisation_%s\nfin_fichier_commande_visu\n"
                      % (format, format))
        code, sortie = kv.lance(exe, rep, "poutre")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        ech.verifie(re.search(r"\n \*\*\* erreur: la deformee amplifiee \(amplification -1e\+308\) n'est pas"
                              r" representable, la position du noeud \d+ du maillage 1 n'est pas finie", sortie),
                    "%s: pas de message\n%s" % (nom, kv.fin_de_sortie(sortie)))
        for f in os.listdir(rep):
            if f.endswith((".wrl", ".oogl")):
                with open(os.path.join(rep, f), errors="replace") as flot:
                    ech.verifie(re.search(r"\binf\b", flot.read()) is None, "%s: inf ecrit dans %s" % (nom, f))

    # a last line (fin_fichier_commande_visu) without its line end is read as any other
    rep = prepare("derniere ligne sans fin de ligne", "\n".join(LIGNES).rstrip("\n"))
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "derniere ligne sans fin de ligne: rapport du sanitizer")
    ech.verifie(code == 0, "derniere ligne sans fin de ligne: code de sortie %d\n%s"
                % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("erreur dans le fichier de commande de visualisation" not in sortie,
                "derniere ligne sans fin de ligne: fichier refuse")
    ech.verifie(os.path.exists(os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos")),
                "derniere ligne sans fin de ligne: pas de fichier Gmsh")
    ech.fin()


if __name__ == "__main__":
    main()
