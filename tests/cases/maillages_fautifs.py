"""A table of faulty element records of a .kor: each must stop the reading with exit code 1
and a message naming the element, the word at fault, the file and its line, with no
sanitizer report; the control (the same cube, sound) goes through with exit code 0."""
import os
import re

import kvcases as kv

NOEUDS = """nom_maillage CUBE
noeuds
8 NOEUDS
1 0 0 0
2 1 0 0
3 1 1 0
4 0 1 0
5 0 0 1
6 1 0 1
7 1 1 1
8 0 1 1
elements
"""
ELEMENT = "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
LIS = " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n E_CUBE 1\n"
INFO = """TYPE_DE_CALCUL
non_dynamique
< cube.kor
< cube.lis
choix_materiaux
  E_CUBE ACIER
materiaux
  ACIER ISOELAS
    210000. 0.3
masse_volumique
  E_CUBE 7.8e-9
charges
  N_HAUT PONCTUELLE 0. 0. -10.
blocages
  N_BAS UX UY UZ
controle
  DELTAt 1.
  TEMPSFIN 1.
  SAUVEGARDE 0
resultats
  COPIE 0
_fin_point_info_
"""

# name, element section of cube.kor (after "elements"), .lis, code, patterns the output must hold
# (the element records begin at line 14 of cube.kor)
CAS = [
    ("controle", ELEMENT, LIS, 0, [r"temps fin \(1\) atteint"]),
    ("un numero de noeud de trop", "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8 3\n", LIS, 1,
     [r"element 1 \(HEXAEDRE LINEAIRE\) : il lui faut 8 numeros de noeud et son enregistrement en donne davantage"
      r" \(\"3\" est de trop\)", r"fichier cube\.kor ligne 14 : 1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8 3"]),
    ("liste sur deux lignes, un de trop", "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4\n 5 6 7 8 1\n", LIS, 1,
     [r"en donne davantage \(\"1\" est de trop\)", r"fichier cube\.kor ligne 14 : 1 HEXAEDRE LINEAIRE 1 2 3 4$"]),
    ("un mot parmi les noeuds", "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 x 5 6 7 8\n", LIS, 1,
     [r"le mot \"x\" lu a la place du numero de noeud 4 n'est pas un numero de noeud",
      r"fichier cube\.kor ligne 14 : "]),
    ("noeud absent du maillage", "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 9\n", LIS, 1,
     [r"element 1 \(HEXAEDRE LINEAIRE\) : le noeud 9 n'existe pas dans le maillage \(ses noeuds vont de 1 a 8\)",
      r"fichier cube\.kor ligne 14 : 1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 9"]),
    ("numero de noeud nul", "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 0 2 3 4 5 6 7 8\n", LIS, 1,
     [r"le noeud 0 n'existe pas dans le maillage \(ses noeuds vont de 1 a 8\)"]),
    ("geometrie inconnue", "1 ELEMENTS\n1 HEXAGONE LINEAIRE 1 2 3 4 5 6 7 8\n", LIS, 1,
     [r"element 1 du maillage CUBE : la geometrie \"HEXAGONE\" est inconnue",
      r"fichier cube\.kor ligne 14 : 1 HEXAGONE LINEAIRE"]),
    ("interpolation inconnue", "1 ELEMENTS\n1 HEXAEDRE LINEAIR 1 2 3 4 5 6 7 8\n", LIS, 1,
     [r"element 1 du maillage CUBE : l'interpolation \"LINEAIR\" est inconnue", r"fichier cube\.kor ligne 14 : "]),
    ("type de probleme inconnu", "1 ELEMENTS\n1 HEXAEDRE LINEAIRE MECA_LIQUIDE 1 2 3 4 5 6 7 8\n", LIS, 1,
     [r"element 1 du maillage CUBE : le type de probleme \"MECA_LIQUIDE\" est inconnu",
      r"fichier cube\.kor ligne 14 : "]),
    # more elements declared than written, the references of the .kor after them
    ("references apres des elements manquants", "2 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n" + LIS, "", 1,
     [r"element 2 du maillage CUBE : l'enregistrement ne commence pas par un numero d'element"
      r" \(2 elements sont declares, 1 ont ete lus\)", r"fichier cube\.kor ligne 15 : N_BAS 1 2 3 4"]),
]

# what a reading error must not show any more
OBSCUR = [r"erreur inconnue", r"ID_NOM_GEOM", r"ID_NOM_INTERPOL", r"degre de liberte inconnu"]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, elements, lis, attendu, motifs in CAS:
        rep = kv.dossier("maillage_fautif")
        kv.ecrit(os.path.join(rep, "cube.kor"), NOEUDS + elements)
        kv.ecrit(os.path.join(rep, "cube.lis"), lis)
        kv.ecrit(os.path.join(rep, "cube.info"), INFO)
        try:
            code, sortie = kv.lance(exe, rep, "cube", attente=120)
        except Exception as e:               # timeout
            ech.verifie(False, "%s: %s" % (nom, e))
            continue
        fin = kv.fin_de_sortie(sortie, 25)
        san = kv.rapport_sanitizer(sortie)
        ech.verifie(not san, "%s: rapport du sanitizer\n%s" % (nom, "\n".join(san)))
        ech.verifie(code == attendu, "%s: code de sortie %d au lieu de %d\n%s" % (nom, code, attendu, fin))
        for m in motifs:
            ech.verifie(re.search(m, sortie, re.M) is not None, "%s: pas de message (%s)\n%s" % (nom, m, fin))
        for m in OBSCUR:
            ech.verifie(re.search(m, sortie) is None, "%s: message obscur (%s)\n%s" % (nom, m, fin))
        print("%-42s code %d" % (nom, code))
    ech.fin()


if __name__ == "__main__":
    main()
