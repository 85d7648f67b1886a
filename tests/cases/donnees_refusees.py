"""Data that cannot be computed, refused with a message that names the fault, and what the
program must still compute around them.

1. A table of runs that must stop (exit code 1, no crash, no sanitizer report, in bounded
   time), each with the text its message must hold and texts it must not print:
   - the three folders of donnees_refusees/, copied as they stand: a negative Young's
     modulus (refused at reading, naming the law and the value), a load curve given by an
     expression with a syntax error (refused at reading, naming the curve and the
     expression, not evaluated 400 times), and a reference F_X placed among the nodes of a
     .kor (refused at reading: its first letter does not give a node reference; no mesh is
     written back);
   - on a cube of hexahedra: E = 0 and E < 0, an element whose top nodes were brought onto
     its bottom ones, an element with all its nodes in one plane, a node given twice, an
     element turned inside out (none of them may reach the boundary normals or the first
     increment), an element record short of one node number followed by the next
     element's record, blocages on an element reference;
   - a plate in dimension 2 with a pressure on an edge (a line density there: LINEIQUE);
   - axisymmetric quadrangles in dimension 2 (they need dimension 3);
   - a plane beam in dimension 3 (it needs dimension 2);
   - the meridian section of a solid cylinder in 6-node axisymmetric triangles of the
     default rule, which puts points on the edges, one of them on the axis.
2. The same cylinder in the variant with inner points (_cm3pti) under an external pressure
   p on its lateral surface, free ends: the homogeneous solution u_r = -p (1 - nu) r / E,
   u_z = 2 nu p z / E at every node, within 1e-6 of the largest displacement.
3. A plate of two quadrangles in dimension 2, the second one a dart whose Jacobian is
   negative at one of its four points: the run ends normally (exit code 0), and at its end
   says that 1 point of element 2 of the mesh was dropped.
"""
import os
import re
import shutil

import kvcases as kv

DONNEES = os.path.join(kv.ICI, "donnees_refusees")

# ---------------------------------------------------------------- a cube of two hexahedra

KOR_CUBE = """nom_maillage CUBE
noeuds
12 NOEUDS
1 0 0 0
2 1 0 0
3 1 1 0
4 0 1 0
5 0 0 1
6 1 0 1
7 1 1 1
8 0 1 1
9 0 0 2
10 1 0 2
11 1 1 2
12 0 1 2
elements
2 ELEMENTS
%s
"""
ELEMENTS_CUBE = "1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n2 HEXAEDRE LINEAIRE 5 6 7 8 9 10 11 12"
LIS_CUBE = " N_BAS 1 2 3 4\n N_HAUT 9 10 11 12\n E_CUBE 1 2\n"
SECTIONS_CUBE = {
    "materiaux": "choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\n",
    "blocages": "blocages\n  N_BAS UX UY UZ\n",
}


def info_cube(**changes):
    s = dict(SECTIONS_CUBE, **changes)
    return ("TYPE_DE_CALCUL\nnon_dynamique\n< cube.kor\n< cube.lis\n" + s["materiaux"]
            + "masse_volumique\n  E_CUBE 7.8e-9\ncharges\n  N_HAUT PONCTUELLE 0. 0. -10.\n" + s["blocages"]
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")


def cube(rep, info=None, elements=ELEMENTS_CUBE, noeuds=None):
    kor = KOR_CUBE % elements
    for num, xyz in (noeuds or {}).items():
        kor = re.sub(r"(?m)^%d .*$" % num, "%d %s" % (num, xyz), kor, count=1)
    kv.ecrit(os.path.join(rep, "cube.kor"), kor)
    kv.ecrit(os.path.join(rep, "cube.lis"), LIS_CUBE)
    kv.ecrit(os.path.join(rep, "cube.info"), info or info_cube())
    return "cube"


# ---------------------------------------------------------------- a plate in dimension 2

def plaque(rep, coords, elements, refs, charges, genre="QUADRANGLE LINEAIRE", tete="dimension 2\n"):
    with open(os.path.join(rep, "plaque.kor"), "w") as f:
        f.write("nom_maillage PLAQUE\nnoeuds\n%d NOEUDS\n" % len(coords))
        for n, c in enumerate(coords, 1):
            f.write("%d %s\n" % (n, " ".join(repr(v) for v in c)))
        f.write("elements\n%d ELEMENTS\n" % len(elements))
        for k, el in enumerate(elements, 1):
            f.write("%d %s %s\n" % (k, genre, " ".join(str(n) for n in el)))
    kv.ecrit(os.path.join(rep, "plaque.lis"), "".join(" %s %s\n" % (n, v) for n, v in refs))
    kv.ecrit(os.path.join(rep, "plaque.info"),
             tete + "TYPE_DE_CALCUL\nnon_dynamique\n< plaque.kor\n< plaque.lis\n"
             "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS2D_C\n    210000. 0.3\n"
             "masse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT 1.\ncharges\n" + charges
             + "blocages\n  N_GAUCHE UX\n  N_COIN UY\ncontrole\n  DELTAt 0.5\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n"
             "resultats\n  COPIE 0\n_fin_point_info_\n")
    return "plaque"


CARRE = [(0., 0.), (1., 0.), (1., 1.), (0., 1.)]
REFS_CARRE = [("N_GAUCHE", "1 4"), ("N_COIN", "1"), ("A_DROITE", "1 2"), ("E_TOUT", "1")]

# ---------------------------------------------------------------- the solid cylinder

E, NU, P = 210000.0, 0.3, 0.1
# meridian section [0, 1] x [0, 1] (x = r, y = z) in two 6-node triangles: vertices, then
# the middles of the edges 1-2, 2-3, 3-1; the lateral surface r = 1 is edge 2 of element 1,
# element 2 has its edge 3 on the axis
CYLINDRE = [(0., 0.), (1., 0.), (1., 1.), (0., 1.), (0.5, 0.), (1., 0.5), (0.5, 0.5), (0.5, 1.), (0., 0.5)]
TRIANGLES = [(1, 2, 3, 5, 6, 7), (1, 3, 4, 7, 8, 9)]


def cylindre(rep, variante):
    with open(os.path.join(rep, "cylindre.kor"), "w") as f:
        f.write("nom_maillage CYLINDRE\nnoeuds\n%d NOEUDS\n" % len(CYLINDRE))
        for n, (r, z) in enumerate(CYLINDRE, 1):
            f.write("%d %r %r 0.\n" % (n, r, z))
        f.write("elements\n%d ELEMENTS\n" % len(TRIANGLES))
        for k, el in enumerate(TRIANGLES, 1):
            f.write("%d TRIA_AXI QUADRACOMPL %s %s\n" % (k, variante, " ".join(str(n) for n in el)))
    kv.ecrit(os.path.join(rep, "cylindre.lis"),
             " N_BAS 1 5 2\n N_AXE 1 9 4\n A_EXT 1 2\n E_TOUT 1 2\n")
    kv.ecrit(os.path.join(rep, "cylindre.info"),
             "TYPE_DE_CALCUL\nnon_dynamique\n< cylindre.kor\n< cylindre.lis\n"
             "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
             + "masse_volumique\n  E_TOUT 7.8e-9\ncharges\n  A_EXT PRESSION %r\n" % P
             + "blocages\n  N_BAS UY\n  N_AXE UX\ncontrole\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n"
             "  PRECISION 1.e-9\n  NORME Residu/PVExterne\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")
    return "cylindre"


# ---------------------------------------------------------------- the runs that must stop

def copie(nom):
    def prepare(rep):
        for f in os.listdir(os.path.join(DONNEES, nom)):
            shutil.copy(os.path.join(DONNEES, nom, f), rep)
            os.chmod(os.path.join(rep, f), 0o644)
        return {"module_young_negatif": "patch", "courbe_expression_invalide": "courbe",
                "sauvegarde_reference_change_de_genre": "sauve"}[nom]
    return prepare


# name, preparation of the folder (returns the root), pattern the message must hold,
# patterns the output must not hold
CAS = [
    ("module de Young negatif (dossier)", copie("module_young_negatif"),
     r"erreur en lecture de la loi ISOELAS : le module d'young E= -210000 doit etre strictement positif",
     [r"INCREMENT DE CHARGE"]),
    ("expression de courbe invalide (dossier)", copie("courbe_expression_invalide"),
     r"erreur dans la definition de l'expression de la courbe courbe_2 : 2\.\*x\+",
     [r"INCREMENT DE CHARGE", r"(?s)Message:.*Message:"]),
    ("reference de faces parmi les noeuds (dossier)", copie("sauvegarde_reference_change_de_genre"),
     r"erreur en lecture de la reference F_X : elle est lue comme une reference de type noeud mais la premiere"
     r" lettre de son nom ne donne pas ce type", [r"ecriture des maillages en cours"]),
    ("module de Young negatif", lambda rep: cube(rep, info_cube(
        materiaux="choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    -1000. 0.3\n")),
     r"erreur en lecture de la loi ISOELAS : le module d'young E= -1000 doit etre strictement positif", []),
    ("module de Young nul", lambda rep: cube(rep, info_cube(
        materiaux="choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    0. 0.3\n")),
     r"le module d'young E= 0 doit etre strictement positif", []),
    ("element aplati, noeuds confondus", lambda rep: cube(rep, noeuds={5: "0 0 0.", 6: "1 0 0.", 7: "1 1 0.",
                                                                      8: "0 1 0."}),
     r"l'element 1 \(HEXAEDRE LINEAIRE\) du maillage CUBE ne peut pas etre calcule : ses noeuds 1 et 5 sont a la"
     r" meme position", [r"Normer", r"division par zero", r"INCREMENT DE CHARGE"]),
    ("element plat", lambda rep: cube(rep, noeuds={5: "0.2 0.3 0.", 6: "0.8 0.1 0.",
                                                                  7: "0.9 0.7 0.", 8: "0.1 0.8 0."},
                                                     elements="1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
                                                              "2 HEXAEDRE LINEAIRE 4 3 11 12 1 2 10 9"),
     r"l'element 1 \(HEXAEDRE LINEAIRE\) du maillage CUBE ne peut pas etre calcule : il est plat ou ecrase",
     [r"Normer", r"division par zero", r"INCREMENT DE CHARGE"]),
    ("noeud repete", lambda rep: cube(rep, elements="1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 4\n"
                                                    "2 HEXAEDRE LINEAIRE 5 6 7 8 9 10 11 12"),
     r"l'element 1 \(HEXAEDRE LINEAIRE\) du maillage CUBE ne peut pas etre calcule : le noeud 4 y figure deux fois",
     [r"Normer", r"INCREMENT DE CHARGE"]),
    ("element retourne", lambda rep: cube(rep, elements="1 HEXAEDRE LINEAIRE 5 6 7 8 1 2 3 4\n"
                                                        "2 HEXAEDRE LINEAIRE 5 6 7 8 9 10 11 12"),
     r"l'element 1 \(HEXAEDRE LINEAIRE\) du maillage CUBE ne peut pas etre calcule : il est retourne",
     [r"le determinant du tenseur est nul", r"INCREMENT DE CHARGE"]),
    ("numero de noeud manquant", lambda rep: cube(rep, elements="1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7\n"
                                                                "2 HEXAEDRE LINEAIRE 5 6 7 8 9 10 11 12"),
     r"erreur en lecture de l'element 1 \(HEXAEDRE LINEAIRE\) : il lui faut 8 numeros de noeud et son enregistrement"
     r" n'en donne que 7\n enregistrement de l'element, fichier cube\.kor ligne 18 : 1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7",
     [r"nom de geometrie"]),
    ("blocage sur une reference d'elements", lambda rep: cube(rep, info_cube(blocages="blocages\n  E_CUBE UX UY UZ\n")),
     r"erreur en lecture de la section blocages : la reference E_CUBE est une reference d'elements \(type 2\) alors"
     r" que les conditions de la section blocages portent sur des references de noeuds", [r"INCREMENT DE CHARGE"]),
    ("pression sur une arete en dimension 2",
     lambda rep: plaque(rep, CARRE, [(1, 2, 3, 4)], REFS_CARRE, "  A_DROITE PRESSION -10.\n"),
     r"une charge PRESSION sur la reference A_DROITE n'est pas calculable en dimension 2 .* LINEIQUE",
     [r"INCREMENT DE CHARGE"]),
    ("elements axisymetriques en dimension 2",
     lambda rep: plaque(rep, [(1. + x, y) for x, y in CARRE], [(1, 2, 3, 4)], REFS_CARRE, "",
                        genre="QUAD_AXI LINEAIRE"),
     r"erreur en lecture de l'element 1 du maillage PLAQUE : un element axisymetrique \(QUAD_AXI LINEAIRE\) demande"
     r" la dimension 3", []),
    ("poutre plane en dimension 3",
     lambda rep: plaque(rep, [(0., 0., 0.), (50., 0., 0.), (100., 0., 0.)], [(1, 2, 3)],
                        [("N_GAUCHE", "1"), ("N_COIN", "1"), ("E_TOUT", "1")], "", genre="PS1 CUBIQUE",
                        tete="dimension 3\n"),
     r"l'element : PS1 CUBIQUE n'est pas utilisable en dimension 3", [r"INCREMENT DE CHARGE"]),
    ("triangle axisymetrique a points sur l'axe", lambda rep: cylindre(rep, ""),
     r"l'element 2 \(TRIA_AXI QUADRACOMPL\) du maillage CYLINDRE ne peut pas etre calcule : son point d'integration"
     r" \d est sur l'axe .*la variante TRIA_AXI QUADRACOMPL _cm3pti",
     [r"le rayon initiale du point est nul", r"INCREMENT DE CHARGE"]),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, prepare, motif, interdits in CAS:
        rep = kv.dossier("refus")
        racine = prepare(rep)
        try:
            code, sortie = kv.lance(exe, rep, racine, attente=300)
        except Exception as e:  # timeout
            ech.verifie(False, "%s: %s" % (nom, e))
            continue
        san = kv.rapport_sanitizer(sortie)
        ech.verifie(not san, "%s: rapport du sanitizer\n%s" % (nom, "\n".join(san)))
        ech.verifie(code == 1, "%s: code de sortie %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie, 25)))
        ech.verifie(re.search(motif, sortie) is not None,
                    "%s: pas de message qui nomme le probleme (%s)\n%s" % (nom, motif, kv.fin_de_sortie(sortie, 25)))
        for i in interdits:
            ech.verifie(re.search(i, sortie) is None, "%s: la sortie contient %s\n%s"
                        % (nom, i, kv.fin_de_sortie(sortie, 25)))
        if racine == "sauve":
            ech.verifie(not os.path.exists(os.path.join(rep, "POUTRE.kor")), "%s: maillage reecrit" % nom)
        print("%-50s code %d" % (nom, code))

    # the cylinder in the variant with inner points: the homogeneous solution
    rep = kv.dossier("cylindre_cm3pti")
    code, sortie = kv.lance(exe, rep, cylindre(rep, "_cm3pti"))
    ech.verifie(not kv.rapport_sanitizer(sortie), "cylindre _cm3pti: rapport du sanitizer\n" + sortie)
    if ech.verifie(code == 0, "cylindre _cm3pti: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        u = kv.lit_dpl(os.path.join(rep, "cylindre1_dpl.points"))
        exact = [(-P * (1 - NU) * r / E, 2 * NU * P * z / E) for r, z in CYLINDRE]
        echelle = max(abs(c) for v in exact for c in v)
        ecart = max(abs(u[n][k] - exact[n][k]) for n in range(len(CYLINDRE)) for k in range(2))
        print("cylindre _cm3pti: ecart %.3g sur %.3g" % (ecart, echelle))
        ech.verifie(len(u) == len(CYLINDRE) and ecart <= 1e-6 * echelle,
                    "cylindre _cm3pti: deplacements %s au lieu de %s" % (u, exact))

    # a dart-shaped quadrangle: one point dropped, said at the end
    rep = kv.dossier("point_ecarte")
    coords = [(0., 0.), (1., 0.), (2., 0.), (0., 1.), (1., 1.), (1.3, 0.3)]
    racine = plaque(rep, coords, [(1, 2, 5, 4), (2, 3, 6, 5)],
                    [("N_GAUCHE", "1 4"), ("N_COIN", "1"), ("N_BOUT", "3"), ("E_TOUT", "1 2")],
                    "  N_BOUT PONCTUELLE 1. 0.\n")
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), "point ecarte: rapport du sanitizer\n" + sortie)
    ech.verifie(code == 0, "point ecarte: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    fin = sortie[sortie.rfind("temps fin"):] if "temps fin" in sortie else ""
    ech.verifie(re.search(r"des points d'integration de jacobien negatif ou nul ont ete ecartes du calcul"
                          r" \(CAS_JACOBIEN_NEGATIF 1\).*\n   maillage PLAQUE element 2 : 1 point\(s\) sur 4 ", fin)
                is not None, "point ecarte: pas de bilan en fin de calcul\n%s" % kv.fin_de_sortie(sortie))
    ech.fin()


if __name__ == "__main__":
    main()
