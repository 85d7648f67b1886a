"""Data that the reading must refuse, naming where they are:
  - kor_tronque: b.kor declares 2 elements and holds 1: exit 1, the message names the mesh,
    the file, its last line read and both counts, and no element is taken from the
    records of the command file that follow the mesh file;
  - charge_noeud_libre: a bar whose third node is used by no element carries a point load:
    exit 1 before the first increment, naming the load record, its reference and the node
    (the load could not be applied, and used to be dropped); the same bar without that
    load runs.
"""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.join(kv.ICI, "lecture_fichiers")


def copie(nom):
    rep = kv.dossier("lecture_" + nom)
    for f in os.listdir(os.path.join(ICI, nom)):
        shutil.copy(os.path.join(ICI, nom, f), rep)
    return rep


def refuse(exe, ech, nom, attendus, absents=()):
    rep = copie(nom)
    code, sortie = kv.lance(exe, rep, "b")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == 1, "%s: code de sortie %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    for motif in attendus:
        ech.verifie(re.search(motif, sortie) is not None, "%s: pas de message %r\n%s"
                    % (nom, motif, kv.fin_de_sortie(sortie)))
    for motif in absents:
        ech.verifie(re.search(motif, sortie) is None, "%s: message %r\n%s" % (nom, motif, kv.fin_de_sortie(sortie)))
    return rep


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    refuse(exe, ech, "kor_tronque",
           [r"erreur en lecture du maillage BARRE : le fichier b\.kor se termine \(derniere ligne lue : 9\) alors "
            r"que 2 elements sont declares et que 1 seulement ont ete lus avant la fin du fichier"],
           [r"nom de geometrie", r"erreur inconnue en lecture"])
    rep = refuse(exe, ech, "charge_noeud_libre",
                 [r"ERREUR le chargement PONCTUELLE de la reference N_3 \(maillage BARRE\) porte sur le noeud 3 "
                  r"qu'aucun element n'utilise"],
                 [r"INCREMENT DE CHARGE"])
    # the same bar without the load on the free node: node 2 alone is loaded, u2 = F L / (E A)
    # within the 0.1 % of the large-strain measure
    with open(os.path.join(rep, "b.info")) as f:
        texte = f.read()
    kv.ecrit(os.path.join(rep, "c.info"), texte.replace("  N_3 PONCTUELLE 1000. 0. 0.\n", ""))
    code, sortie = kv.lance(exe, rep, "c")
    if ech.verifie(code == 0, "sans la charge du noeud libre: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
        ech.verifie(abs(u[1][0] - 1. / (210000. * 0.01)) <= 2e-3 / (210000. * 0.01), "u2 = %r" % (u[1][0],))
    ech.fin()


if __name__ == "__main__":
    main()
