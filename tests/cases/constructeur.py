"""Command-file builder, end to end: a scripted console session (standard input from a file)
builds a command file with KVpp -n, then KVpp -f runs that file to its end.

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
L, B, H = 4.0, 1.0, 1.0


def section(menu, reponses, debut):
    return {"menu": menu, "reponses": reponses, "debut": debut}


def sections(num_isoelas):
    return [
        # meshes: inclusion of barre.kor and barre.lis, no treatment, no other file, no
        # slave mesh
        section(1, ["1", "barre", "o", "barre", "f", "f", "f", "n"], debut="\n< barre.kor\n< barre.lis"),
        # laws: one mesh, E_tout -> ACIER, ISOELAS with its standard template (210000 0.3)
        # and the standard strain measure
        section(3, ["o", "1", "E_tout", "ACIER", "f", str(num_isoelas), "o", "o"],
                debut="#| association des references"),
        # element data: one mesh, the density of E_tout as a fixed value
        section(4, ["o", "5", "E_tout", "1", "7.8e-9", "f"], debut="#    --- divers stockages (1)"),
        # loads: one mesh, a point force (0, 0, -1) on each node of N_BOUT, no option
        section(6, ["o", "1", "N_BOUT", "0 0 -1", "f", "f"], debut="\n\n       charges #------------#"),
        # kinematic conditions: one mesh, UX, UY and UZ blocked on N_ENC
        section(7, ["o", "1", "2", "UX", "N_ENC", "0", "1", "2", "UY", "N_ENC", "0",
                    "1", "2", "UZ", "N_ENC", "0", "f"], debut="\n       blocages #------------# "),
        # control: the group of the general controls, DELTAt 1 and TEMPSFIN 1 given
        section(12, ["1", "15", "1", "16", "1", "f", "f"], debut="\n      controle #------------ "),
        # results: the full form with the default region (every quantity on E_tout)
        section(13, ["s", "f", "f", "f"], debut="\n#  ---------------- resultats sur des fichiers particuliers"),
    ]


# Head of the session: one user constant, no variable, dimension 3, comment level 2, then
# the static calculation (menu 7) with no sub-type and no optional parameter (neither of the
# static algorithm nor of the algorithms in general).
TETE = ["1", "E_acier", "210000", "f", "0", "3", "2", "7", "f", "n", "n"]


def session(sections_):
    reponses = list(TETE)
    for s in sections_:
        reponses.append(str(s["menu"]))
        reponses += s["reponses"] or []
    reponses.append("f")
    return "\n".join(reponses) + "\n"


def construit(exe, rep, entree):
    """KVpp -n RACINE in rep, the answers read from a file."""
    chemin = os.path.join(rep, "reponses.txt")
    kv.ecrit(chemin, entree)
    with open(chemin) as f:
        p = subprocess.run([exe, "-n", RACINE], cwd=rep, stdin=f, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=300)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("constructeur")
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 4, 1, 1, False)
    kv.genere_maillage.ecrit_kor(os.path.join(rep, "barre.kor"), "barre", coords, elements,
                                 "HEXAEDRE LINEAIRE")
    kv.genere_maillage.ecrit_lis(os.path.join(rep, "barre.lis"), refs)

    # the number of ISOELAS in the law menu, read from a first session
    code, sortie = construit(exe, rep, session([section(3, ["o", "1", "E_tout", "ACIER", "f", "0"], None)]))
    m = re.search(r"\((\d+)\) ISOELAS\b", sortie)
    if not ech.verifie(code == 0 and m is not None, "pas de loi ISOELAS offerte:\n" + kv.fin_de_sortie(sortie)):
        ech.fin()
    secs = sections(int(m.group(1)))

    # the build: the file exists already, so the first answer allows it to be overwritten
    code, sortie = construit(exe, rep, "o\n" + session(secs))
    ech.verifie(code == 0, "construction: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie(not kv.rapport_sanitizer(sortie), "construction: rapport du sanitizer")
    chemin = os.path.join(rep, RACINE + ".info")
    with open(chemin) as f:
        construit_texte = f.read()
    for texte in ["\n Constantes_utilisateurs_ \n  double_ C__E_acier  210000\n fin_Constantes_utilisateurs_",
                  "\n dimension   3\n", "\n niveau_commentaire   2\n", "TYPE_DE_CALCUL",
                  "\nE_tout ACIER ", "\n  ACIER         ISOELAS", "\n 210000  0.3\n",
                  "\n masse_volumique   #--------# \n", "\nN_BOUT PONCTUELLE 0 0 -1 ",
                  "\nN_ENC UX \nN_ENC UY \nN_ENC UZ ", "\nPOINTS_INTEGRATION  E_tout\n",
                  "\n\n\n  _fin_point_info_  \n"]:
        ech.verifie(texte in construit_texte, "fichier construit: pas de %r" % texte)
    for s in secs:
        ech.verifie(s["debut"] in construit_texte, "menu %d: pas de %r" % (s["menu"], s["debut"]))

    # the built file runs to its end
    code, sortie = kv.lance(exe, rep, RACINE)
    ech.verifie(code == 0, "calcul: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie(not kv.rapport_sanitizer(sortie), "calcul: rapport du sanitizer")
    ech.verifie("fin de la lecture, Projet::Lecture" in sortie, "calcul: la lecture n'est pas allee au bout")
    ech.verifie("INCREMENT DE CHARGE : 1 " in sortie and "fin KORVEL++" in sortie and "detectee" not in sortie,
                "calcul: pas de fin normale\n" + kv.fin_de_sortie(sortie))

    # the same problem written by hand gives the same displacements
    kv.ecrit(os.path.join(rep, "main.info"),
             kv.commande("< barre.kor\n< barre.lis\n", ("  E_tout ACIER\n", "  ACIER ISOELAS\n    210000. 0.3\n"),
                         "  E_tout 7.8e-9\n", "  N_BOUT PONCTUELLE 0 0 -1\n",
                         "  N_ENC UX\n  N_ENC UY\n  N_ENC UZ\n", ""))
    code_m, sortie_m = kv.lance(exe, rep, "main")
    ech.verifie(code_m == 0, "fichier ecrit a la main: code %d\n%s" % (code_m, kv.fin_de_sortie(sortie_m)))
    try:
        u = kv.lit_dpl(os.path.join(rep, RACINE + "1_dpl.points"))
        u_main = kv.lit_dpl(os.path.join(rep, "main1_dpl.points"))
    except (OSError, ValueError) as e:
        ech.verifie(False, "deplacements: %s" % e)
    else:
        bout = [n - 1 for n in refs["N_BOUT"]]
        ech.verifie(all(u[i][2] < 0 for i in bout), "le bout ne descend pas: %r" % [u[i] for i in bout])
        ech.verifie(all(u[n - 1] == (0.0, 0.0, 0.0) for n in refs["N_ENC"]), "l'encastrement bouge")
        ecart = max(abs(a - b) for p, q in zip(u, u_main) for a, b in zip(p, q))
        ech.verifie(len(u) == len(u_main) and ecart <= 1e-12 * max(abs(x) for p in u_main for x in p),
                    "deplacements differents du fichier ecrit a la main: ecart %g" % ecart)
    ech.fin()


if __name__ == "__main__":
    main()
