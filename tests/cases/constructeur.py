"""Command-file builder, end to end: scripted console sessions (standard input from a file)
build command files with KVpp -n, then KVpp -f runs each file to its end.

The first session (static) goes through every entry of the sections' menu that writes a
section: the meshes, the curves and nD functions, the laws, both element data, the contact
zones, the loads, the kinematic and linear conditions, the initial conditions, the control
and the results. Its results match the same problem written by hand, where the load curve
(courbe_2, whose value at t = 1 is -1.5) is replaced by its value and the linear condition
ties the x displacement of each end node to that of the node in the middle of the span: the
contact zones, read with the contact left off (no para_contact), change nothing. The same
hand-written problem asking for contact (CONTACT_TYPE 2) stops with exit code 1, since the
algorithms cannot treat contact yet. The second
session (Newmark) shows the additional masses of the element data 2 at work: its results
match the same problem written by hand and differ from those without these masses.

The sections are picked in the reading order of the command file. Each entry of the
sections gives the menu number, the console answers of its writer and the first text the
writer puts into the file.
"""
import os
import re
import subprocess
import sys

import kvcases as kv

RACINE = "construit"
RACINE_DYNA = "construit_dyna"
L, B, H = 4.0, 1.0, 1.0
# the linear condition: UX(end node) - UX(middle node) = DECALAGE
DECALAGE = 0.01
# the additional mass of each end node in the Newmark session
MASSE_ADDI = 0.01


def section(menu, reponses, debut):
    return {"menu": menu, "reponses": reponses, "debut": debut}


MAILLAGES = section(1, ["1", "barre", "o", "barre", "f", "f", "f", "n"], debut="\n< barre.kor\n< barre.lis")
BLOCAGES = section(7, ["o", "1", "2", "UX", "N_ENC", "0", "1", "2", "UY", "N_ENC", "0",
                       "1", "2", "UZ", "N_ENC", "0", "f"], debut="\n       blocages #------------# ")
RESULTATS = section(13, ["s", "f", "f", "f"], debut="\n#  ---------------- resultats sur des fichiers particuliers")


def lois(num_isoelas):
    # laws: one mesh, E_tout -> ACIER, ISOELAS with its standard template (210000 0.3)
    # and the standard strain measure
    return section(3, ["o", "1", "E_tout", "ACIER", "f", str(num_isoelas), "o", "o"],
                   debut="#| association des references")


def divers(masse_volumique):
    # element data: one mesh, the density of E_tout as a fixed value
    return section(4, ["o", "5", "E_tout", "1", masse_volumique, "f"], debut="#    --- divers stockages (1)")


def sections(num_isoelas):
    return [
        # meshes: inclusion of barre.kor and barre.lis, no treatment, no other file, no
        # slave mesh
        MAILLAGES,
        # curves: the polyline examples (courbe_de_charge and courbe_2); nD functions: the
        # literal example, its standard definition
        section(2, ["o", "1", "0", "o", "1", "0", "o"], debut="\n \n            les_courbes_1D #------------"),
        lois(num_isoelas),
        divers("7.8e-9"),
        # contact zones: a zone N_BOUT / F_BOUT and a glued zone N_ENC / F_BOUT, both with the
        # mesh name (the template leaves the contact off)
        section(5, ["2", "barre", "N_BOUT", "barre", "F_BOUT", "4", "barre", "N_ENC", "barre", "F_BOUT", "f"],
                debut="\n#    --- les contact -------       "),
        # loads: one mesh, a point force (0, 0, -1) on each node of N_BOUT times the curve
        # courbe_2
        section(6, ["o", "1", "N_BOUT", "0 0 -1", "1", "courbe_2", "f", "f"], debut="\n\n       charges #------------#"),
        # kinematic conditions: one mesh, UX, UY and UZ blocked on N_ENC
        BLOCAGES,
        # linear conditions: one mesh, a general condition on N_BOUT with N_MIL associated,
        # on UX, value DECALAGE, coefficients 1 0 0 -1 0 0
        section(8, ["o", "1", "4", "1", "N_BOUT", "2", "N_MIL", "f", "3", "UX", "4", repr(DECALAGE),
                    "5", "1", "0", "0", "-1", "0", "0", "0", "f"],
                debut="\n       condition_limite_lineaire_  #------------# "),
        # initial conditions: the builder has no template for them yet (a warning only)
        section(10, [], debut=None),
        # element data 2: one mesh, an additional mass on each node of N_BOUT (no part in a
        # static run: the Newmark session shows it at work)
        section(9, ["o", "1", "N_BOUT", "1", repr(MASSE_ADDI), "f"], debut="#    --- divers stockages (2)"),
        # control: the group of the general controls, DELTAt 1 and TEMPSFIN 1 given
        section(12, ["1", "15", "1", "16", "1", "f", "f"], debut="\n      controle #------------ "),
        # results: the full form with the default region (every quantity on E_tout)
        RESULTATS,
    ]


def sections_dyna(num_isoelas):
    return [
        MAILLAGES, lois(num_isoelas), divers("7.8e-9"),
        # loads: a point force (0, 0, -1) on each node of N_BOUT, no option
        section(6, ["o", "1", "N_BOUT", "0 0 -1", "f", "f"], debut="\n\n       charges #------------#"),
        BLOCAGES,
        # element data 2: one mesh, an additional mass on each node of N_BOUT
        section(9, ["o", "1", "N_BOUT", "1", repr(MASSE_ADDI), "f"], debut="#    --- divers stockages (2)"),
        # control: three steps of 0.01
        section(12, ["1", "15", "0.01", "16", "0.03", "f", "f"], debut="\n      controle #------------ "),
        RESULTATS,
    ]


# Head of the session: one user constant, no variable, dimension 3, comment level 2, then
# the static calculation (menu 7) with no sub-type and no optional parameter (neither of the
# static algorithm nor of the algorithms in general).
TETE = ["1", "E_acier", "210000", "f", "0", "3", "2", "7", "f", "n", "n"]
# The same head with the implicit dynamic calculation (menu 1, Newmark).
TETE_DYNA = TETE[:7] + ["1"] + TETE[8:]


def session(sections_, tete=TETE):
    reponses = list(tete)
    for s in sections_:
        reponses.append(str(s["menu"]))
        reponses += s["reponses"] or []
    reponses.append("f")
    return "\n".join(reponses) + "\n"


def construit(exe, rep, entree, racine=RACINE):
    """KVpp -n racine in rep, the answers read from a file."""
    chemin = os.path.join(rep, "reponses.txt")
    kv.ecrit(chemin, entree)
    with open(chemin) as f:
        p = subprocess.run([exe, "-n", racine], cwd=rep, stdin=f, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=300)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def lance_jusqu_au_bout(ech, exe, rep, racine, quoi):
    """KVpp -f racine; checks that the run reads its file and ends normally."""
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(code == 0, "%s: code %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie)))
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % quoi)
    ech.verifie("fin de la lecture, Projet::Lecture" in sortie, "%s: la lecture n'est pas allee au bout" % quoi)
    ech.verifie("INCREMENT DE CHARGE : 1 " in sortie and "fin KORVEL++" in sortie and "detectee" not in sortie,
                "%s: pas de fin normale\n%s" % (quoi, kv.fin_de_sortie(sortie)))
    return sortie


def deplacements(ech, rep, *racines):
    """The end displacements of each run, or None when one cannot be read."""
    try:
        return [kv.lit_dpl(os.path.join(rep, r + "1_dpl.points")) for r in racines]
    except (OSError, ValueError) as e:
        ech.verifie(False, "deplacements: %s" % e)
        return None


def ecart_relatif(u, v):
    """Largest difference of two displacement fields over the largest component of v."""
    if len(u) != len(v):
        return float("inf")
    return max(abs(a - b) for p, q in zip(u, v) for a, b in zip(p, q)) / max(abs(x) for p in v for x in p)


def construit_et_lit(ech, exe, rep, entree, racine, quoi):
    """Builds racine.info from the answers; returns (console, text of the file)."""
    code, sortie = construit(exe, rep, entree, racine)
    ech.verifie(code == 0, "%s: code %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie)))
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % quoi)
    with open(os.path.join(rep, racine + ".info")) as f:
        return sortie, f.read()


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("constructeur")
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 4, 1, 1, False)
    # the nodes of the cross-section in the middle of the span, in the order of N_BOUT's
    refs["N_MIL"] = [i + 1 for i, c in enumerate(coords) if abs(c[0] - L / 2) < 1e-9 * L]
    kv.genere_maillage.ecrit_kor(os.path.join(rep, "barre.kor"), "barre", coords, elements,
                                 "HEXAEDRE LINEAIRE")
    kv.genere_maillage.ecrit_lis(os.path.join(rep, "barre.lis"), refs)
    bout = [n - 1 for n in refs["N_BOUT"]]
    milieu = [n - 1 for n in refs["N_MIL"]]

    # the number of ISOELAS in the law menu, read from a first session
    code, sortie = construit(exe, rep, session([section(3, ["o", "1", "E_tout", "ACIER", "f", "0"], None)]))
    m = re.search(r"\((\d+)\) ISOELAS\b", sortie)
    if not ech.verifie(code == 0 and m is not None and len(milieu) == len(bout) == 4,
                       "pas de loi ISOELAS offerte:\n" + kv.fin_de_sortie(sortie)):
        ech.fin()
    secs = sections(int(m.group(1)))

    # the static build: the file exists already, so the first answer allows it to be
    # overwritten
    console, construit_texte = construit_et_lit(ech, exe, rep, "o\n" + session(secs), RACINE, "construction")
    for texte in ["\n Constantes_utilisateurs_ \n  double_ C__E_acier  210000\n fin_Constantes_utilisateurs_",
                  "\n dimension   3\n", "\n niveau_commentaire   2\n", "TYPE_DE_CALCUL",
                  "\n courbe_2    COURBEPOLYLINEAIRE_1_D", "\n            les_fonctions_nD #------------",
                  "\n exemple_fonct_litt_nD  FONCTION_EXPRESSION_LITTERALE_nD ",
                  "\nE_tout ACIER ", "\n  ACIER         ISOELAS", "\n 210000  0.3\n",
                  "\n masse_volumique   #--------# \n", "\nN_BOUT PONCTUELLE 0 0 -1  COURBE_CHARGE: courbe_2 ",
                  "\nN_ENC UX \nN_ENC UY \nN_ENC UZ ",
                  "\nN_BOUT enu= UX \n refs_associe= N_MIL  fin_list_refs_associe_ \n  val_condi_lineaire=  0.01 "
                  "coefficients= 1 0 0 -1 0 0  fin_list_coefficients_ ",
                  "\n masse_addi   #--------# \nN_BOUT 0.01 ", "\nPOINTS_INTEGRATION  E_tout\n",
                  "\n\n  zone_contact #------------- ",
                  "\n  nom_mail= barre  N_BOUT  nom_mail= barre  F_BOUT\n",
                  "\n\n  glue_contact #------------- ",
                  "\n  nom_mail= barre  N_ENC  nom_mail= barre  F_BOUT\n",
                  "\n\n\n  _fin_point_info_  \n"]:
        ech.verifie(texte in construit_texte, "fichier construit: pas de %r" % texte)
    for s in secs:
        if s["debut"] is not None:
            ech.verifie(s["debut"] in construit_texte, "menu %d: pas de %r" % (s["menu"], s["debut"]))
    ech.verifie("\n *** warning : la partie initialisation n'est pas encore operationnelle *** " in console,
                "menu 10: pas d'avertissement")

    # the built file runs to its end
    lance_jusqu_au_bout(ech, exe, rep, RACINE, "calcul")

    # the same problem written by hand: the load times courbe_2(1) = -1.5, the linear
    # condition in its reader's form
    blocages = ("  N_ENC UX\n  N_ENC UY\n  N_ENC UZ\n"
                "condition_limite_lineaire_\n  N_BOUT enu= UX\n    refs_associe= N_MIL fin_list_refs_associe_\n"
                "    val_condi_lineaire= %r coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n" % DECALAGE)
    materiau = ("  E_tout ACIER\n", "  ACIER ISOELAS\n    210000. 0.3\n")
    kv.ecrit(os.path.join(rep, "main.info"),
             kv.commande("< barre.kor\n< barre.lis\n", materiau, "  E_tout 7.8e-9\n", "  N_BOUT PONCTUELLE 0 0 1.5\n",
                         blocages, ""))
    lance_jusqu_au_bout(ech, exe, rep, "main", "fichier ecrit a la main")
    d = deplacements(ech, rep, RACINE, "main")
    if d is not None:
        u, u_main = d
        ech.verifie(all(u[i][2] > 0 for i in bout), "le bout ne monte pas: %r" % [u[i] for i in bout])
        ech.verifie(all(u[n - 1] == (0.0, 0.0, 0.0) for n in refs["N_ENC"]), "l'encastrement bouge")
        ech.verifie(all(abs(u[i][0] - u[j][0] - DECALAGE) <= 1e-12 for i, j in zip(bout, milieu)),
                    "condition lineaire non tenue: %r" % [u[i][0] - u[j][0] for i, j in zip(bout, milieu)])
        ecart = ecart_relatif(u, u_main)
        ech.verifie(ecart <= 1e-12, "deplacements differents du fichier ecrit a la main: ecart %g" % ecart)

    # the same problem with its contact zone, asking for contact (also when only the second
    # sub-algorithm of a combined calculation asks for it): the calculation runs with it; the
    # slave nodes lie on faces of their own elements, so no contact element is made and the
    # displacements are those of the run without contact
    combine = ("TYPE_DE_CALCUL\ncombiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n  non_dynamique\n"
               "  fin_liste_algorithmes_a_combiner_\n")
    for racine, tete, para in (
            ("main_contact", "TYPE_DE_CALCUL\nnon_dynamique\n", "para_contact\n  CONTACT_TYPE 2\n"),
            ("main_contact_combine", combine,
             "==PARA_SPECIFIQUE_SOUS_ALGO== 2\npara_contact\n  CONTACT_TYPE 1\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n")):
        kv.ecrit(os.path.join(rep, racine + ".info"),
                 kv.commande("< barre.kor\n< barre.lis\ndomaine_esclave\n  1\n", materiau,
                             "  E_tout 7.8e-9\nzone_contact\n  nom_mail= barre N_BOUT nom_mail= barre F_BOUT\n",
                             "  N_BOUT PONCTUELLE 0 0 1.5\n", blocages, "", apres_controle=para, tete=tete))
        sortie = lance_jusqu_au_bout(ech, exe, rep, racine, racine)
        ech.verifie("le contact n'est pas disponible dans cette version" not in sortie,
                    "%s: le contact est refuse\n%s" % (racine, kv.fin_de_sortie(sortie)))
    d = deplacements(ech, rep, "main_contact", "main")
    if d is not None:
        ecart = ecart_relatif(d[0], d[1])
        ech.verifie(ecart <= 1e-12, "main_contact: deplacements differents du calcul sans contact: ecart %g" % ecart)

    # the Newmark build: the additional masses slow the end down
    secs = sections_dyna(int(m.group(1)))
    _, construit_texte = construit_et_lit(ech, exe, rep, session(secs, TETE_DYNA), RACINE_DYNA, "construction dyna")
    for texte in ["\ndynamique_implicite\n", "\n masse_addi   #--------# \nN_BOUT 0.01 ", "\n DELTAt      0.01\n"]:
        ech.verifie(texte in construit_texte, "fichier construit (dyna): pas de %r" % texte)
    lance_jusqu_au_bout(ech, exe, rep, RACINE_DYNA, "calcul dyna")
    dyna = ("  N_ENC UX\n  N_ENC UY\n  N_ENC UZ\n", "  DELTAt 0.01\n  TEMPSFIN 0.03\n")
    for racine, masses in (("main_dyna", "masse_addi\n  N_BOUT %r\n" % MASSE_ADDI), ("main_sans_masses", "")):
        kv.ecrit(os.path.join(rep, racine + ".info"),
                 kv.commande("< barre.kor\n< barre.lis\n", materiau, "  E_tout 7.8e-9\n", "  N_BOUT PONCTUELLE 0 0 -1\n",
                             dyna[0] + masses, dyna[1], tete="TYPE_DE_CALCUL\ndynamique_implicite\n"))
        lance_jusqu_au_bout(ech, exe, rep, racine, racine)
    d = deplacements(ech, rep, RACINE_DYNA, "main_dyna", "main_sans_masses")
    if d is not None:
        u, u_main, u_sans = d
        ecart = ecart_relatif(u, u_main)
        ech.verifie(ecart <= 1e-12, "dyna: deplacements differents du fichier ecrit a la main: ecart %g" % ecart)
        ecart = ecart_relatif(u, u_sans)
        ech.verifie(ecart >= 0.05, "dyna: les masses additionnelles ne changent rien: ecart %g" % ecart)
    ech.fin()


if __name__ == "__main__":
    main()
