"""A replay of the saved increments (sub-type lectureCommandesVisu) whose .CVisu cannot be
read ends with exit 1 naming the file, and where it applies the line and the order, as
the output during the calculation does; nothing is drawn from a file that is not whole:
  - fichier_absent: no poutre.CVisu;
  - sans_fin: poutre.CVisu without fin_fichier_commande_visu;
  - the same file completed, with an order that cannot be read (amplification truc, line
    11): its line and its block are named;
  - the same file completed with a list of increments none of which is saved: nothing
    can be drawn, exit 1;
  - the same file with its list of increments moved to the end, without its activity:
    its order and its line are named (not an unknown error);
  - the same file completed and sound: the replay draws the VRML files, exit 0.
"""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.join(kv.ICI, "cvisu_rejeu")
REJEU = r"le rejeu des increments sauvegardes \(lectureCommandesVisu\) ne peut pas se faire"


def copie(nom):
    rep = kv.dossier("cvisu_rejeu_" + nom)
    for f in os.listdir(os.path.join(ICI, nom)):
        shutil.copy(os.path.join(ICI, nom, f), rep)
    return rep


def lance(exe, ech, nom, rep, code_attendu, motifs):
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == code_attendu, "%s: code de sortie %d au lieu de %d\n%s"
                % (nom, code, code_attendu, kv.fin_de_sortie(sortie)))
    for m in motifs:
        ech.verifie(re.search(m, sortie) is not None, "%s: pas de message %r\n%s" % (nom, m, kv.fin_de_sortie(sortie)))
    return sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = copie("fichier_absent")
    lance(exe, ech, "fichier_absent", rep, 1,
          [r"pas de fichier de commande de visualisation poutre\.CVisu lisible", REJEU])
    rep = copie("sans_fin")
    lance(exe, ech, "sans_fin", rep, 1,
          [r"fichier de commande de visualisation poutre\.CVisu, ordre fin_fichier_commande_visu : le mot cle "
           r"est absent", REJEU])
    ech.verifie(not os.path.exists(os.path.join(rep, "poutre.wrl")), "sans_fin: un fichier VRML est dessine")
    with open(os.path.join(rep, "poutre.CVisu")) as f:
        cvisu = f.read() + "fin_fichier_commande_visu\n"
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), cvisu.replace("  amplification 1\n", "  amplification truc\n"))
    lance(exe, ech, "ordre illisible", rep, 1,
          [r"poutre\.CVisu, ligne 11, ordre debut_deformee : l'ordre ne peut pas etre lu", REJEU])
    # a list of increments none of which is saved: nothing can be drawn
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), cvisu.replace("tous_les_increments fin_list_increment",
                                                              "7 9 fin_list_increment"))
    lance(exe, ech, "aucun increment sauve dans la liste", rep, 1,
          [r"l'increments 9 il n'appartient pas a la liste", r"aucun increment enregistre a visualiser", REJEU])
    # a list of increments without its activity, the last order of the file: its reading
    # meets the end of the file, the order and the line are named all the same
    kv.ecrit(os.path.join(rep, "poutre.CVisu"),
             cvisu.replace(" debut_list_increment\n  actif 1\n  tous_les_increments fin_list_increment\n", "")
             .replace("fin_visualisation_vrml\n", "fin_visualisation_vrml\n debut_list_increment\n"))
    sortie = lance(exe, ech, "liste d'increments sans activite en fin de fichier", rep, 1,
                   [r"poutre\.CVisu, ligne 15, ordre debut_list_increment : l'ordre ne peut pas etre lu", REJEU])
    ech.verifie("erreur inconnue" not in sortie, "liste d'increments sans activite: erreur dite inconnue")
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), cvisu)
    lance(exe, ech, "fichier complet", rep, 0, [])
    ech.verifie(any(f.endswith(".wrl") for f in os.listdir(rep)), "fichier complet: pas de fichier VRML")
    ech.fin()


if __name__ == "__main__":
    main()
