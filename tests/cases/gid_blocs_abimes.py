"""Damaged GiD blocks of a .CVisu, with the output during the calculation of the example
cantilever (examples/cantilever): each fault gives its warning, the rest of the block is
read, and the run goes to its end (exit code 0) with GiD files that the tests' reader
accepts. Faults: a record that no order knows, a mesh number 0 in the iso-value block
(the block is refused whole: its lists keep what they held), an iso-value block and a
GiD block without their end keywords (the end of the file ends them), an alert name
holding a quote (refused); lines holding only tabs and spaces are no fault (skipped).
Cases from a table: the text of the GiD block, the messages expected, what the result file
must and must not hold."""
import os
import shutil

import gidlecteur
import kvcases as kv

ISO_OK = """ debut_isovaleur_Gid
  actif 1
  1
  debut_tableau_ddl_aux_noeuds X1 1 fin_tableau_ddl_aux_noeuds
 fin_isovaleur_Gid
"""

CAS = [
    ("enregistrement inconnu",
     "debut_visualisation_Gid\n truc_inconnu 3\n" + ISO_OK + "fin_visualisation_Gid\n",
     ["enregistrement non reconnu dans le bloc debut_visualisation_Gid : truc_inconnu 3"],
     ['ResultDescription "X1" Scalar'], []),
    ("maillage 0",
     "debut_visualisation_Gid\n" + ISO_OK.replace("  1\n", "  0\n") + "fin_visualisation_Gid\n",
     ["le numero de maillage est trop petit !! nombre lu 0",
      "Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu"],
     ['MESH "POUTRE_1"'], ["ResultGroup"]),
    ("maillage 2 sur 1",
     "debut_visualisation_Gid\n" + ISO_OK.replace("  1\n", "  2\n") + "fin_visualisation_Gid\n",
     ["le numero de maillage est trop grand !! nombre lu 2 alors que nb_maillage enregistre: 1"],
     ['MESH "POUTRE_1"'], ["ResultGroup"]),
    ("sans fin de bloc",
     "debut_visualisation_Gid\n" + ISO_OK.replace(" fin_isovaleur_Gid\n", ""),
     ["bloc debut_isovaleur_Gid sans le mot cle fin_isovaleur_Gid",
      "bloc debut_visualisation_Gid sans le mot cle fin_visualisation_Gid"],
     ['ResultDescription "X1" Scalar'], []),
    # a line of blanks (a tab, or tabs and spaces) is skipped as an empty one
    ("lignes de tabulations",
     "debut_visualisation_Gid\n\t\n" + ISO_OK.replace("  1\n", "  1\n\t\n \t \n") + "fin_visualisation_Gid\n",
     [], ['ResultDescription "X1" Scalar'], []),
    ("nom d'alerte avec guillemet",
     "debut_visualisation_Gid\n debut_deformee\n  actif 1\n  deb_list_alerte\n  0 1 bon\n  0 2 mau\"vais\n"
     "  fin_list_alerte\n fin_deformee\nfin_visualisation_Gid\n",
     ["lecture d'une alerte ( 0 ) errone ! on n'en tiens pas compte"],
     ['"bon"', 'ResultRangesTable "table_alertes_deformees"', 'Result "deplacement_maillage"'], ["mau"]),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, bloc, messages, presents, absents in CAS:
        rep = kv.dossier("gid_abime")
        for f in ["poutre.info", "poutre.kor", "poutre.lis"]:
            shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
        kv.ecrit(os.path.join(rep, "poutre.CVisu"), "debut_fichier_commande_visu\n" + bloc +
                 "fin_fichier_commande_visu\n")
        code, sortie = kv.lance(exe, rep, "poutre")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        ech.verifie(len(kv.increments(sortie)) == 2, "%s: increments %s" % (nom, kv.increments(sortie)))
        for m in messages:
            ech.verifie(m in sortie, "%s: pas de message %r\n%s" % (nom, m, kv.fin_de_sortie(sortie)))
        racine = os.path.join(rep, "poutre")
        try:
            gidlecteur.verifie(racine + "_Gid.msh", racine + "_Gid.res")
        except (gidlecteur.ErreurGid, OSError) as e:
            ech.verifie(False, "%s: fichiers GiD: %s" % (nom, e))
            continue
        with open(racine + "_Gid.res") as f:
            res = f.read()
        with open(racine + "_Gid.msh") as f:
            texte = f.read() + res
        for p in presents:
            ech.verifie(p in texte, "%s: %r absent des fichiers GiD" % (nom, p))
        for a in absents:
            ech.verifie(a not in res, "%s: %r dans le fichier de resultats" % (nom, a))
    ech.fin()


if __name__ == "__main__":
    main()
