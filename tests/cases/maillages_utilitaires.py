"""Information and mesh-utility calculations on a bar of 8-node hexahedra.

1. informations (no standard input): the boundary task and the geometric menu run, the menu
   ends at the end of input, the run ends normally.
2. utilitaires (no standard input) on the bar whose nodes are numbered in a scrambled
   order: the mesh-merging menu ends at the end of input without merging, the renumbering
   narrows the band and writes the mesh; the written mesh holds the same nodes, elements
   and references (as geometric objects) and a new information run reads it back.
3. utilitaires with the console answers given in a file: the two halves of the bar, each
   with its own nodes, are merged into one new mesh under a typed name that must be
   cleaned ("../tout" would write outside the folder), its coincident nodes are merged,
   the whole is renumbered; the last mesh is the bar again (20 nodes, 4 hexahedra, every
   element node where the bar has it), and it reads back.
4. utilitaires avec plus modif_orientation_element on a membrane mesh of 3-node triangles
   (a 3 x 2 grid of squares cut in two, folded up by 45 degrees along x = 1) whose
   elements 2, 5, 6 and 9 are numbered the other way round: the answers choose the
   propagation from element 1 with a 60 degree limit; the written copy <name>_nevez holds
   the same nodes and triangles, element 1 as it was, and coherent normals: across every
   shared edge the two triangles run the edge in opposite directions and their normals
   (computed here) make an angle of at most 45 degrees."""
import os
import random
import subprocess

import kvcases as kv

L, B, H = 4.0, 1.0, 1.0
MATERIAU = "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"


def barre():
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 4, 1, 1, False)
    return coords, elements, refs


def ecrit_maillage(rep, racine, nom, coords, elements, refs):
    kv.genere_maillage.ecrit_kor(os.path.join(rep, racine + ".kor"), nom, coords, elements, "HEXAEDRE LINEAIRE")
    kv.genere_maillage.ecrit_lis(os.path.join(rep, racine + ".lis"), refs)


def commande(type_calcul, fichiers, refs_elements):
    """Command file of a calculation on the meshes of the files (racine, mesh name)."""
    maillages = "".join("< %s.kor\n< %s.lis\n" % (r, r) for r, _ in fichiers)
    choix = "".join("  nom_mail= %s %s ACIER\n" % (n, e) for (_, n), e in zip(fichiers, refs_elements))
    masse = "".join("  nom_mail= %s %s 7.8e-9\n" % (n, e) for (_, n), e in zip(fichiers, refs_elements))
    return ("TYPE_DE_CALCUL\n" + type_calcul + "\n" + maillages + "choix_materiaux\n" + choix + MATERIAU
            + "masse_volumique\n" + masse + "charges\nblocages\ncontrole\n  DELTAt 1.\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def lance(exe, rep, racine, entree=None):
    """KVpp -f racine in rep; with no standard input, or with the given answers."""
    p = subprocess.run([exe, "-f", racine], cwd=rep, input=(entree or "").encode() if entree else None,
                       stdin=None if entree else subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, timeout=300)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def lit_kor(chemin):
    """(coords, elements) of a .kor written by KVpp: coords[n-1] = (x, y, z), elements
    lists of node numbers."""
    with open(chemin) as f:
        lignes = [l.split("#")[0].split() for l in f]
    lignes = [l for l in lignes if l]
    i = next(k for k, l in enumerate(lignes) if len(l) == 2 and l[1] == "NOEUDS")
    n = int(lignes[i][0])
    coords = [tuple(float(x) for x in lignes[i + 1 + k][1:4]) for k in range(n)]
    j = next(k for k, l in enumerate(lignes) if len(l) == 2 and l[1] == "ELEMENTS")
    m = int(lignes[j][0])
    elements = [[int(x) for x in lignes[j + 1 + k][3:]] for k in range(m)]
    return coords, elements


def lit_lis(chemin):
    refs = {}
    with open(chemin) as f:
        for l in f:
            mots = l.split("#")[0].split()
            if mots:
                refs[mots[0]] = [int(x) for x in mots[1:]]
    return refs


def demi_bande(elements):
    return max(max(e) - min(e) for e in elements)


def cellules(coords, elements):
    """Each element as the ordered tuple of its nodes' positions."""
    return sorted(tuple(coords[n - 1] for n in e) for e in elements)


def verifie_execution(ech, code, sortie, quoi):
    ech.verifie(not kv.rapport_sanitizer(sortie), quoi + ": rapport du sanitizer\n" + sortie)
    return ech.verifie(code == 0, quoi + ": code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))


def informations(exe, ech):
    rep = kv.dossier("informations")
    coords, elements, refs = barre()
    ecrit_maillage(rep, "barre", "BARRE", coords, elements, refs)
    kv.ecrit(os.path.join(rep, "info.info"),
             commande("informations avec plus frontieres plus calcul_geometrique", [("barre", "BARRE")],
                      ["E_POUTRE"]))
    code, sortie = lance(exe, rep, "info")
    if verifie_execution(ech, code, sortie, "informations"):
        for texte in ("calcul des frontieres", "|               calculs geometriques", "(rep  dN )"):
            ech.verifie(texte in sortie, "informations: pas de '%s'" % texte)
        ech.verifie(sortie.find("calcul des frontieres") < sortie.find("calculs geometriques"),
                    "informations: les taches ne suivent pas la ligne du type")


def renumerotation(exe, ech):
    rep = kv.dossier("renumerotation")
    coords, elements, refs = barre()
    # a scrambled numbering: node k becomes perm[k]
    ordre = list(range(1, len(coords) + 1))
    random.Random(7).shuffle(ordre)
    perm = {k + 1: ordre[k] for k in range(len(coords))}
    c2 = [None] * len(coords)
    for k, x in enumerate(coords, 1):
        c2[perm[k] - 1] = x
    e2 = [[perm[n] for n in e] for e in elements]
    r2 = {nom: ([perm[n] for n in v] if nom.startswith("N_") else v) for nom, v in refs.items()}
    ecrit_maillage(rep, "melange", "BARRE", c2, e2, r2)
    kv.ecrit(os.path.join(rep, "util.info"),
             commande("utilitaires avec plus fusion_maillages plus renumerotation_des_noeuds",
                      [("melange", "BARRE")], ["E_POUTRE"]))
    code, sortie = lance(exe, rep, "util")
    if not verifie_execution(ech, code, sortie, "renumerotation"):
        return
    ech.verifie("pas de fusion de maillages" in sortie, "renumerotation: le menu de fusion n'a pas fini")
    chemin = os.path.join(rep, "BARRE.kor")
    if not ech.verifie(os.path.exists(chemin), "renumerotation: BARRE.kor n'est pas ecrit\n" + sortie):
        return
    c3, e3 = lit_kor(chemin)
    r3 = lit_lis(os.path.join(rep, "BARRE.lis"))
    ech.verifie(sorted(c3) == sorted(c2), "renumerotation: les noeuds ont change")
    ech.verifie(cellules(c3, e3) == cellules(c2, e2), "renumerotation: les elements ont change")
    print("demi largeur de bande en noeuds: %d -> %d" % (demi_bande(e2), demi_bande(e3)))
    ech.verifie(demi_bande(e3) < demi_bande(e2), "renumerotation: la bande n'a pas diminue (%d -> %d)"
                % (demi_bande(e2), demi_bande(e3)))
    for nom in ("N_ENC", "N_BOUT"):
        ech.verifie(nom in r3 and sorted(c3[n - 1] for n in r3[nom]) == sorted(c2[n - 1] for n in r2[nom]),
                    "renumerotation: la reference %s ne suit pas ses noeuds" % nom)
    # read back
    kv.ecrit(os.path.join(rep, "relu.info"),
             commande("informations avec plus frontieres", [("BARRE", "BARRE")], ["E_POUTRE"]))
    code, sortie = lance(exe, rep, "relu")
    verifie_execution(ech, code, sortie, "relecture du maillage renumerote")


def fusion(exe, ech):
    rep = kv.dossier("fusion")
    coords, elements, refs = barre()

    def moitie(ids, racine, nom, refs_noeuds):
        noeuds = sorted({n for i in ids for n in elements[i - 1]})
        num = {n: k + 1 for k, n in enumerate(noeuds)}
        r = {"E_" + nom: list(range(1, len(ids) + 1))}
        for ref in refs_noeuds:
            r[ref] = [num[n] for n in refs[ref]]
        ecrit_maillage(rep, racine, nom, [coords[n - 1] for n in noeuds],
                       [[num[n] for n in elements[i - 1]] for i in ids], r)

    moitie([1, 2], "ma", "MA", ["N_ENC"])
    moitie([3, 4], "mb", "MB", ["N_BOUT"])
    kv.ecrit(os.path.join(rep, "fus.info"),
             commande("utilitaires avec plus fusion_maillages plus fusion_de_noeuds plus renumerotation_des_noeuds",
                      [("ma", "MA"), ("mb", "MB")], ["E_MA", "E_MB"]))
    # f before a name is refused, then every mesh into one named with a path; then the
    # distance of the node merging
    code, sortie = lance(exe, rep, "fus", entree="f\nto\nnfus\n../tout\nf\n1e-6\n")
    if not verifie_execution(ech, code, sortie, "fusion"):
        return
    ech.verifie("le nom du nouveau maillage reste a definir" in sortie, "fusion: 'f' sans nom accepte")
    ech.verifie(not os.path.exists(os.path.join(os.path.dirname(rep), "tout.kor")),
                "fusion: un fichier ecrit hors du dossier")
    chemin = os.path.join(rep, "_._tout_nevez.kor")
    if not ech.verifie(os.path.exists(chemin), "fusion: pas de maillage _._tout_nevez.kor\n"
                       + "\n".join(sorted(os.listdir(rep)))):
        return
    c3, e3 = lit_kor(chemin)
    r3 = lit_lis(os.path.join(rep, "_._tout_nevez.lis"))
    ech.verifie(len(c3) == len(coords) and sorted(c3) == sorted(coords),
                "fusion: %d noeuds au lieu des %d de la barre" % (len(c3), len(coords)))
    ech.verifie(cellules(c3, e3) == cellules(coords, elements), "fusion: les elements ne sont pas ceux de la barre")
    for nom in ("N_ENC", "N_BOUT"):
        ech.verifie(nom in r3 and sorted(c3[n - 1] for n in r3[nom]) == sorted(coords[n - 1] for n in refs[nom]),
                    "fusion: la reference %s ne suit pas ses noeuds" % nom)
    kv.ecrit(os.path.join(rep, "relu.info"),
             commande("informations avec plus frontieres", [("_._tout_nevez", "_._tout_nevez")], ["E_tout"]))
    code, sortie = lance(exe, rep, "relu")
    verifie_execution(ech, code, sortie, "relecture du maillage fusionne")


def orientation(exe, ech):
    import math
    rep = kv.dossier("orientation")
    nx, ny = 3, 2
    a = math.radians(45.)

    def n(i, j):
        return j * (nx + 1) + i + 1

    coords = []
    for j in range(ny + 1):
        for i in range(nx + 1):
            r = max(i - 1, 0)  # distance along the folded part
            coords.append((min(i, 1) + r * math.cos(a), float(j), r * math.sin(a)))
    triangles = []
    for j in range(ny):
        for i in range(nx):
            triangles += [[n(i, j), n(i + 1, j), n(i + 1, j + 1)], [n(i, j), n(i + 1, j + 1), n(i, j + 1)]]
    for k in (2, 5, 6, 9):
        t = triangles[k - 1]
        triangles[k - 1] = [t[0], t[2], t[1]]
    with open(os.path.join(rep, "toile.kor"), "w") as f:
        f.write("nom_maillage toile\n\nnoeuds ------------\n   %d NOEUDS\n" % len(coords))
        for k, (x, y, z) in enumerate(coords, 1):
            f.write("%6d %.17g %.17g %.17g\n" % (k, x, y, z))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(triangles))
        for k, t in enumerate(triangles, 1):
            f.write("%6d TRIANGLE LINEAIRE %d %d %d\n" % (k, t[0], t[1], t[2]))
    kv.ecrit(os.path.join(rep, "toile.lis"), "\n N_bord %d %d\n" % (n(0, 0), n(0, ny)))
    kv.ecrit(os.path.join(rep, "orient.info"),
             "dimension 3\nTYPE_DE_CALCUL\nutilitaires avec plus modif_orientation_element\n< toile.kor\n< toile.lis\n"
             + "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS2D_C\n    210000. 0.3\n"
             + "masse_volumique\n  E_tout 7.8e-9\nepaisseurs\n  E_tout 0.1\ncharges\nblocages\n"
             + "controle\n  DELTAt 1.\nresultats\n  COPIE 0\n_fin_point_info_\n")
    # menu: propagation from a reference element; element 1, 60 degrees, generated names;
    # then the end of both menus
    code, sortie = lance(exe, rep, "orient", entree="faor\n1\n1\n60\no\nf\nf\n")
    if not verifie_execution(ech, code, sortie, "orientation"):
        return
    chemin = os.path.join(rep, "toile_nevez.kor")
    if not ech.verifie(os.path.exists(chemin), "orientation: pas de toile_nevez.kor\n" + kv.fin_de_sortie(sortie)):
        return
    c2, e2 = lit_kor(chemin)
    ech.verifie(c2 == coords, "orientation: les noeuds ont change")
    ech.verifie(sorted(sorted(t) for t in e2) == sorted(sorted(t) for t in triangles),
                "orientation: les triangles ont change")
    ech.verifie(len(e2) == len(triangles) and e2[0] == triangles[0], "orientation: l'element 1 a change: %s" % e2[:1])

    def normale(t):
        p = [coords[v - 1] for v in t]
        u = [p[1][d] - p[0][d] for d in range(3)]
        w = [p[2][d] - p[0][d] for d in range(3)]
        v = [u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]]
        nv = math.sqrt(sum(c * c for c in v))
        return [c / nv for c in v]

    def incoherences(tris):
        aretes = {}
        for k, t in enumerate(tris):
            for i in range(3):
                aretes.setdefault(frozenset((t[i], t[(i + 1) % 3])), []).append((k, t[i]))
        mauvaises = []
        for arete, cotes in aretes.items():
            if len(cotes) == 2:
                (k1, d1), (k2, d2) = cotes
                cos = sum(x * y for x, y in zip(normale(tris[k1]), normale(tris[k2])))
                if d1 == d2 or cos < math.cos(a) - 1e-12:
                    mauvaises.append((k1 + 1, k2 + 1))
        return mauvaises

    ech.verifie(incoherences(triangles), "orientation: le maillage de depart est deja coherent")
    mauvaises = incoherences(e2)
    print("orientation: %d aretes incoherentes avant, %d apres" % (len(incoherences(triangles)), len(mauvaises)))
    ech.verifie(not mauvaises, "orientation: normales incoherentes entre les elements %s" % mauvaises)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    informations(exe, ech)
    renumerotation(exe, ech)
    fusion(exe, ech)
    orientation(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
