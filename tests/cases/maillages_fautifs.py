"""A table of faulty records of a mesh (.kor, .lis): each must stop the reading with exit code
1 and a message naming the element or reference, the word at fault, the file and its line,
not called an unknown error, with no sanitizer report; the control (the same cube, sound)
goes through with exit code 0."""
import os
import re

import kvcases as kv

NOEUDS = """nom_maillage CUBE
noeuds
%s NOEUDS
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

# name, count of nodes, element section of cube.kor (after "elements"), .lis, code, patterns the output must hold
# (the element records begin at line 14 of cube.kor); the count of nodes declared comes
# second (8 nodes are written), or (count, record of a node, the record written in its place)
CAS = [
    # a node record ends with its last coordinate (line 4 of cube.kor)
    *[("noeud 1 suivi de %s" % mot, (8, "1 0 0 0\n", "1 0 0 0 %s\n" % mot), ELEMENT, LIS, 1,
       [r"erreur en lecture du noeud 1 : il lui faut 3 coordonnees et son enregistrement en donne davantage"
        r" \(\"%s\" est de trop\)" % re.escape(mot), r"fichier cube\.kor ligne 4 : 1 0 0 0 %s" % re.escape(mot)])
      for mot in ("toto", "0.5")],
    ("noeuds en plus du nombre declare", 7, ELEMENT, LIS, 1,
     [r"maillage CUBE : 7 noeuds sont declares et l'enregistrement qui suit le dernier commence encore par un"
      r" numero : le fichier en donne davantage", r"fichier cube\.kor ligne 11 : 8 0 1 1"]),
    ("noeuds en moins du nombre declare", 9, ELEMENT, LIS, 1,
     [r"maillage CUBE : 9 noeuds sont declares et 8 seulement ont ete lus : l'enregistrement suivant ne commence"
      r" pas par un numero", r"fichier cube\.kor ligne 12 : elements"]),
    ("nombre de noeuds non entier", "8.5", ELEMENT, LIS, 1,
     [r"erreur dans la lecture du nombre de noeuds : un entier positif ou nul est attendu, l'enregistrement lu est"
      r" : 8\.5 NOEUDS"]),
    ("nombre d'elements non entier", 8, "1e3 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n", LIS, 1,
     [r"erreur dans la lecture du nombre d'elements : un entier positif ou nul est attendu, l'enregistrement lu"
      r" est : 1e3 ELEMENTS"]),
    ("elements en plus du nombre declare", 8, ELEMENT + "2 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n", LIS, 1,
     [r"maillage CUBE : 1 elements sont declares et l'enregistrement qui suit le dernier commence encore par un"
      r" numero", r"fichier cube\.kor ligne 15 : 2 HEXAEDRE LINEAIRE"]),
    ("controle", 8, ELEMENT, LIS, 0, [r"temps fin \(1\) atteint"]),
    ("un numero de noeud de trop", 8, "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8 3\n", LIS, 1,
     [r"element 1 \(HEXAEDRE LINEAIRE\) : il lui faut 8 numeros de noeud et son enregistrement en donne davantage"
      r" \(\"3\" est de trop\)", r"fichier cube\.kor ligne 14 : 1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8 3"]),
    ("liste sur deux lignes, un de trop", 8, "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4\n 5 6 7 8 1\n", LIS, 1,
     [r"en donne davantage \(\"1\" est de trop\)", r"fichier cube\.kor ligne 14 : 1 HEXAEDRE LINEAIRE 1 2 3 4$"]),
    ("un mot parmi les noeuds", 8, "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 x 5 6 7 8\n", LIS, 1,
     [r"le mot \"x\" lu a la place du numero de noeud 4 n'est pas un numero de noeud",
      r"fichier cube\.kor ligne 14 : "]),
    ("noeud absent du maillage", 8, "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 9\n", LIS, 1,
     [r"element 1 \(HEXAEDRE LINEAIRE\) : le noeud 9 n'existe pas dans le maillage \(ses noeuds vont de 1 a 8\)",
      r"fichier cube\.kor ligne 14 : 1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 9"]),
    ("numero de noeud nul", 8, "1 ELEMENTS\n1 HEXAEDRE LINEAIRE 0 2 3 4 5 6 7 8\n", LIS, 1,
     [r"le noeud 0 n'existe pas dans le maillage \(ses noeuds vont de 1 a 8\)"]),
    ("geometrie inconnue", 8, "1 ELEMENTS\n1 HEXAGONE LINEAIRE 1 2 3 4 5 6 7 8\n", LIS, 1,
     [r"element 1 du maillage CUBE : la geometrie \"HEXAGONE\" est inconnue",
      r"fichier cube\.kor ligne 14 : 1 HEXAGONE LINEAIRE"]),
    ("interpolation inconnue", 8, "1 ELEMENTS\n1 HEXAEDRE LINEAIR 1 2 3 4 5 6 7 8\n", LIS, 1,
     [r"element 1 du maillage CUBE : l'interpolation \"LINEAIR\" est inconnue", r"fichier cube\.kor ligne 14 : "]),
    ("type de probleme inconnu", 8, "1 ELEMENTS\n1 HEXAEDRE LINEAIRE MECA_LIQUIDE 1 2 3 4 5 6 7 8\n", LIS, 1,
     [r"element 1 du maillage CUBE : le type de probleme \"MECA_LIQUIDE\" est inconnu",
      r"fichier cube\.kor ligne 14 : "]),
    # references naming what the mesh does not have: the message of the check, and no more
    ("reference a un noeud absent", 8, ELEMENT, LIS + " N_LOIN 99\n", 1,
     [r"the node number 99 don't belong to the range of nodes of the mesh CUBE \[1,8\]", r"reference of nodes : N_LOIN"]),
    ("reference a une face au-dela de l'element", 8, ELEMENT, LIS + " F_HAUT 1 7\n", 1,
     [r"the surface number 7 of the element 1 don't belong to the range of possible surfaces numbers of the element"
      r"  \[1,6\]", r"surfaces : F_HAUT"]),
    # more elements declared than written, the references of the .kor after them
    ("references apres des elements manquants", 8, "2 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n" + LIS, "", 1,
     [r"element 2 du maillage CUBE : l'enregistrement ne commence pas par un numero d'element"
      r" \(2 elements sont declares, 1 ont ete lus\)", r"fichier cube\.kor ligne 15 : N_BAS 1 2 3 4"]),
]

# An axisymmetric ring in the meridian plane (x = r, y = z): an element numbered the wrong
# way round is refused by the check of the initial geometry, before any increment.
ANNEAU = """nom_maillage ANNEAU
noeuds
6 NOEUDS
1 1 0 0
2 2 0 0
3 2 1 0
4 1 1 0
5 3 0 0
6 3 1 0
elements
%s"""
INFO_ANNEAU = (INFO.replace("< cube.kor\n< cube.lis", "< anneau.kor\n< anneau.lis").replace("E_CUBE", "E_tout")
               .replace("N_HAUT PONCTUELLE 0. 0. -10.", "N_EXT PONCTUELLE 10. 0. 0.").replace("N_BAS UX UY UZ", "N_BAS UY"))
LIS_ANNEAU = " N_BAS 1 2 5\n N_EXT 5 6\n"
QUADRANGLES = "2 ELEMENTS\n1 QUAD_AXI LINEAIRE %s\n2 QUAD_AXI LINEAIRE 2 5 6 3\n"
TRIANGLES = ("4 ELEMENTS\n1 TRIA_AXI LINEAIRE %s\n2 TRIA_AXI LINEAIRE 2 3 4\n3 TRIA_AXI LINEAIRE 2 5 6\n"
             "4 TRIA_AXI LINEAIRE 2 6 3\n")
RETOURNE = r"element 1 \(%s LINEAIRE\) du maillage ANNEAU ne peut pas etre calcule : il est retourne"
# name, element section of anneau.kor, code, pattern
CAS_ANNEAU = [
    ("quadrangles axisymetriques", QUADRANGLES % "1 2 3 4", 0, r"temps fin \(1\) atteint"),
    ("quadrangle axisymetrique retourne", QUADRANGLES % "4 3 2 1", 1, RETOURNE % "QUAD_AXI"),
    ("triangles axisymetriques", TRIANGLES % "1 2 4", 0, r"temps fin \(1\) atteint"),
    ("triangle axisymetrique retourne", TRIANGLES % "4 2 1", 1, RETOURNE % "TRIA_AXI"),
]

# what a reading error must not show any more
OBSCUR = [r"erreur inconnue", r"ID_NOM_GEOM", r"ID_NOM_INTERPOL", r"degre de liberte inconnu"]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, nb, elements, lis, attendu, motifs in CAS:
        rep = kv.dossier("maillage_fautif")
        if isinstance(nb, tuple):
            noeuds = (NOEUDS % nb[0]).replace(nb[1], nb[2], 1)
        else:
            noeuds = NOEUDS % nb
        kv.ecrit(os.path.join(rep, "cube.kor"), noeuds + elements)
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
    for nom, elements, attendu, motif in CAS_ANNEAU:
        rep = kv.dossier("anneau_retourne")
        kv.ecrit(os.path.join(rep, "anneau.kor"), ANNEAU % elements)
        kv.ecrit(os.path.join(rep, "anneau.lis"), LIS_ANNEAU)
        kv.ecrit(os.path.join(rep, "anneau.info"), INFO_ANNEAU)
        code, sortie = kv.lance(exe, rep, "anneau", attente=120)
        fin = kv.fin_de_sortie(sortie, 25)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        ech.verifie(code == attendu, "%s: code de sortie %d au lieu de %d\n%s" % (nom, code, attendu, fin))
        ech.verifie(re.search(motif, sortie) is not None, "%s: pas de message (%s)\n%s" % (nom, motif, fin))
        if attendu:
            ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: le calcul a commence\n%s" % (nom, fin))
        print("%-42s code %d" % (nom, code))
    ech.fin()


if __name__ == "__main__":
    main()
