"""Boundary files of the information calculation with the frontieres sub-type.

1. A cube of n x n x n 8-node hexahedra: <root>1_front.faces lists the 6 n^2 boundary
   quadrangles under its heading, each with four distinct nodes of the cube's surface,
   every surface cell once; no ordered file (surface boundaries). The final-output flag
   does not stop these files, and no other result file is written.
2. A plane plate of quadrangles (dimension 2): <root>1_frOrdre.faces lists every boundary
   edge once, each sharing a node with the next and the last with the first, the walk going
   from the first edge to its neighbour listed first in <root>1_front.faces, and the run
   prints no message about loops.
3. A plate with a hole (two loops): the ordered file holds one loop only and the console
   says that not every boundary was copied.
"""
import os

import kvcases as kv

MATERIAU = "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
MATERIAU_2D = "materiaux\n  ACIER ISOELAS2D_C\n    210000. 0.3\n"
MESSAGE = "toutes les frontières n'ont pas été copiées"


def commande(maillage, materiau, tete="", resultats="resultats\n  COPIE 0\n"):
    return (tete + "TYPE_DE_CALCUL\ninformations avec plus frontieres\n" + maillage
            + "choix_materiaux\n  E_TOUT ACIER\n" + materiau + "masse_volumique\n  E_TOUT 7.8e-9\n"
            + ("epaisseurs\n  E_TOUT 1.\n" if "2D" in materiau else "")
            + "charges\nblocages\ncontrole\n  DELTAt 1.\n" + resultats + "_fin_point_info_\n")


def lit_faces(chemin):
    """(announced count, [(k, geometry, interpolation, [nodes])]) of a .faces file."""
    with open(chemin, encoding="utf-8") as f:
        lignes = f.read().split("\n")
    n = None
    faces = []
    for l in lignes:
        mots = l.split()
        if len(mots) == 2 and mots[1] == "ELEMENTS":
            n = int(mots[0])
        elif len(mots) >= 4 and mots[0].isdigit() and not l.startswith("#"):
            faces.append((int(mots[0]), mots[1], mots[2], [int(x) for x in mots[3:]]))
    return n, faces, lignes


def entete_conforme(lignes, n):
    tirets = "#" + "-" * 71
    attendu = ["     elements  ", " ", "%d ELEMENTS " % n, " ", tirets,
               "# NO    Type                   Noeuds                                  |", tirets, " "]
    return lignes[:len(attendu)] == attendu


def verifie_execution(ech, code, sortie, quoi):
    ech.verifie(not kv.rapport_sanitizer(sortie), quoi + ": rapport du sanitizer\n" + sortie)
    return ech.verifie(code == 0, quoi + ": code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))


def cube(exe, ech, n=3):
    rep = kv.dossier("frontieres_cube")
    coords, elements, _ = kv.genere_maillage.poutre(1.0, 1.0, 1.0, n, n, n, False)
    refs = {"E_TOUT": list(range(1, len(elements) + 1))}
    maillage = kv.kor_lis(rep, "cube", "CUBE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    # the final-output flag is set: the boundary files are written all the same
    kv.ecrit(os.path.join(rep, "info.info"),
             commande(maillage, MATERIAU, resultats="resultats pas_de_sortie_finale_\n  COPIE 0\n"))
    code, sortie = kv.lance(exe, rep, "info")
    if not verifie_execution(ech, code, sortie, "cube"):
        return
    chemin = os.path.join(rep, "info1_front.faces")
    if not ech.verifie(os.path.exists(chemin), "cube: pas de info1_front.faces\n" + sortie):
        return
    nb, faces, lignes = lit_faces(chemin)
    ech.verifie(nb == 6 * n * n, "cube: %s faces annoncees, %d attendues" % (nb, 6 * n * n))
    ech.verifie(entete_conforme(lignes, 6 * n * n), "cube: en-tete\n" + "\n".join(lignes[:9]))
    ech.verifie([f[0] for f in faces] == list(range(1, 6 * n * n + 1)), "cube: numerotation des faces")
    surface = [all(min(c) == 0.0 or max(c) == 1.0 for c in [coords[v - 1]]) for f in faces for v in f[3]]
    ech.verifie(all(len(set(f[3])) == 4 for f in faces), "cube: une face n'a pas quatre noeuds distincts")
    ech.verifie(all(surface), "cube: un noeud de face n'est pas sur la surface")
    cellules = set(frozenset(f[3]) for f in faces)
    ech.verifie(len(cellules) == 6 * n * n, "cube: une face est ecrite deux fois")
    ech.verifie(all(f[1] == "QUADRANGLE" and f[2] == "LINEAIRE" for f in faces), "cube: type des faces %s" % (faces[0],))
    ech.verifie(not os.path.exists(os.path.join(rep, "info1_frOrdre.faces")), "cube: fichier ordonne ecrit")
    for suffixe in (".res", ".ddl", ".reac", "1_dpl.points"):
        ech.verifie(not os.path.exists(os.path.join(rep, "info" + suffixe)), "cube: info%s ecrit" % suffixe)


def plaque_trouee(nx, ny, trou):
    """The plate of kv.plaque with the cells of trou (set of (i, j)) removed."""
    coords, elements, _ = kv.plaque(float(nx), float(ny), nx, ny)
    garde = [el for k, el in enumerate(elements) if (k % nx, k // nx) not in trou]
    utilises = sorted(set(v for el in garde for v in el))
    nouveau = {v: k for k, v in enumerate(utilises, 1)}
    coords = [coords[v - 1] for v in utilises]
    elements = [tuple(nouveau[v] for v in el) for el in garde]
    return coords, elements, {"E_TOUT": list(range(1, len(elements) + 1))}


def aretes_de_bord(elements):
    compte = {}
    for el in elements:
        for a, b in zip(el, el[1:] + el[:1]):
            compte[frozenset((a, b))] = compte.get(frozenset((a, b)), 0) + 1
    return set(k for k, v in compte.items() if v == 1)


def plaque(exe, ech, nom, trou):
    rep = kv.dossier("frontieres_" + nom)
    coords, elements, refs = plaque_trouee(4, 3, trou)
    maillage = kv.ecrit_plaque(rep, "plaque", "PLAQUE", coords, elements, "QUADRANGLE LINEAIRE", refs, ["E_TOUT"])
    kv.ecrit(os.path.join(rep, "info.info"), commande(maillage, MATERIAU_2D, tete="dimension 2\n"))
    code, sortie = kv.lance(exe, rep, "info")
    if not verifie_execution(ech, code, sortie, nom):
        return
    bords = aretes_de_bord(elements)
    nb, faces, _ = lit_faces(os.path.join(rep, "info1_front.faces"))
    ech.verifie(nb == len(bords) and set(frozenset(f[3]) for f in faces) == bords,
                "%s: les aretes de bord de _front.faces ne sont pas celles du maillage" % nom)
    chemin = os.path.join(rep, "info1_frOrdre.faces")
    if not ech.verifie(os.path.exists(chemin), "%s: pas de fichier ordonne\n%s" % (nom, sortie)):
        return
    nb_o, ordre, lignes = lit_faces(chemin)
    ech.verifie(nb_o == len(bords) and entete_conforme(lignes, nb_o), "%s: en-tete du fichier ordonne" % nom)
    aretes = [f[3] for f in ordre]
    ech.verifie(all(f[1] == "SEGMENT" for f in ordre), "%s: type des aretes %s" % (nom, ordre[:1]))
    ech.verifie(len(set(frozenset(a) for a in aretes)) == len(aretes) and
                all(frozenset(a) in bords for a in aretes), "%s: arete repetee ou hors du bord" % nom)
    boucle = all(set(aretes[k]) & set(aretes[(k + 1) % len(aretes)]) for k in range(len(aretes)))
    ech.verifie(boucle, "%s: deux aretes successives sans noeud commun: %s" % (nom, aretes))
    # the walk leaves the first edge toward its neighbour listed first in _front.faces
    liste = [f[3] for f in faces]
    voisins = [a for a in liste if a != aretes[0] and set(a) & set(aretes[0])]
    ech.verifie(len(aretes) > 1 and voisins and aretes[1] == voisins[0],
                "%s: la suite ordonnee part vers %s au lieu de %s" % (nom, aretes[1:2], voisins[:1]))
    if trou:
        ech.verifie(len(aretes) < len(bords), "%s: %d aretes ordonnees sur %d" % (nom, len(aretes), len(bords)))
        ech.verifie(MESSAGE in sortie, "%s: pas de message sur les boucles\n%s" % (nom, sortie))
    else:
        ech.verifie(len(aretes) == len(bords), "%s: %d aretes ordonnees sur %d" % (nom, len(aretes), len(bords)))
        ech.verifie(MESSAGE not in sortie, "%s: message sur les boucles inattendu" % nom)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cube(exe, ech)
    plaque(exe, ech, "plaque", set())
    plaque(exe, ech, "plaque_trouee", {(1, 1), (2, 1)})
    ech.fin()


if __name__ == "__main__":
    main()
