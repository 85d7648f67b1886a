"""The boundary normals at the nodes (N_FRONT_t, updated at every increment, printed in the
.ddl and read by contact) keep their direction where the boundary does not turn:

  - a plane plate 4 x 2 of 4 x 2 quadrangles (its inner nodes moved off the grid), or of
    triangles, stretched along x to 4.8 or to 4.004 in 4 increments, at PRECISION 1e-8
    and 1e-7: it stays a rectangle, so each corner keeps its bisector and each edge node
    its edge's normal;
  - an equilateral triangle of 4 triangles stretched by 1e-3 along one side: its corners of
    60 degrees keep their bisectors within the change of shape;
  - a block 4 x 2 x 1 of 4 x 2 x 1 hexahedra stretched along x by 20 % or 0.1 %: each corner
    keeps the mean of its three faces' normals, each edge node the mean of its two.
Each normal is unit; at t0 and at t the corners and edges are compared.

The mean normals of the shells and membranes (NN_SURF_t) keep theirs at a crease: two plates
2 x 1 of membrane quadrangles, membrane triangles or SFE1 shell triangles, folded at 90 or
60 degrees along x, their elements oriented alike or the second plate reversed, every node
moved to the place of a stretch by 1e-3 along the bisector of the fold, which closes it by a
hair, then of a turn of 1.2 rad, or of a shortening by 1e-3, which opens it. Each node's
NN_SURF_t is its NN_SURF_t0 turned, within the change of shape.
"""
import itertools
import math
import os

import contact_commun as cc
import kvcases as kv
import plaque_sfe_traction as sfe

E, NU = 1000.0, 0.3


def controle(precision):
    return ("  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %r\n  SAUVEGARDE 0\n"
            "para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 1e6\n" % precision)


def lit_normales(chemin, dim, grandeur="N_FRONT"):
    """{node: (<grandeur>_t0, <grandeur>_t)} of a .ddl listing."""
    normales, noeud, n0 = {}, None, None
    with open(chemin) as f:
        for ligne in f:
            mots = ligne.split()
            if mots[:2] == ["Numero", ":"]:
                noeud = int(mots[3])
            elif mots and mots[0] == grandeur + "_t0":
                n0 = tuple(float(v) for v in mots[4:4 + dim])
            elif mots and mots[0] == grandeur + "_t":
                normales[noeud] = (n0, tuple(float(v) for v in mots[4:4 + dim]))
    return normales


def plaque(rep, triangles):
    coords, elements, refs = kv.plaque(4.0, 2.0, 4, 2, triangles=triangles, decalee=not triangles)
    genre = "TRIANGLE LINEAIRE" if triangles else "QUADRANGLE LINEAIRE"
    m = kv.ecrit_plaque(rep, "plaque", "PLAQUE", coords, elements, genre, refs,
                        ["N_GAUCHE", "N_COIN", "N_DROITE", "E_TOUT"])
    bord = [n for n, (x, y) in enumerate(coords, 1) if x in (0.0, 4.0) or y in (0.0, 2.0)]
    return m, coords, bord


def calcul(exe, ech, nom, rep, dimension, maillage, appuis, precision, surfaces=False, courbes=""):
    plane = dimension == 2 or surfaces
    texte = ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n" % dimension + maillage + courbes
             + "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT %s\n    %r %r\n"
             % ("ISOELAS2D_C" if plane else "ISOELAS", E, NU)
             + "masse_volumique\n  E_TOUT 7.8e-9\n"
             + ("epaisseurs\n  E_TOUT 0.5\n" if plane else "")
             + "charges\nblocages\n" + appuis + "controle\n" + controle(precision)
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    code, sortie = kv.lance(exe, rep, "p")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    return lit_normales(os.path.join(rep, "p.ddl"), dimension, "NN_SURF" if surfaces else "N_FRONT")


def verifie(ech, nom, normales, noeuds, ecart_admis, rotation=None):
    """The normals of the nodes listed are unit at t0 and t and part by at most
    ecart_admis (1 - cosine), those of t0 turned by rotation (a matrix) when given."""
    pire = 0.0
    for n in noeuds:
        n0, nt = normales[n]
        if rotation is not None:
            n0 = tuple(sum(rotation[i][j] * n0[j] for j in range(3)) for i in range(3))
        for v in (n0, nt):
            ech.verifie(abs(math.sqrt(sum(c * c for c in v)) - 1.0) < 1e-9, "%s: noeud %d, normale %s" % (nom, n, v))
        ecart = 1.0 - sum(a * b for a, b in zip(n0, nt))
        pire = max(pire, ecart)
        ech.verifie(ecart <= ecart_admis, "%s: noeud %d, a t0 %s, a t %s" % (nom, n, n0, nt))
    print("%-44s %d noeuds, 1 - cos maxi %.3g" % (nom, len(noeuds), pire))


def rectangles(exe, ech):
    for triangles in (False, True):
        for longueur in (4.8, 4.004):
            for precision in (1e-8, 1e-7):
                nom = "plaque %s -> %g, PRECISION %g" % ("triangles" if triangles else "quadrangles", longueur,
                                                         precision)
                rep = kv.dossier("normales")
                m, coords, bord = plaque(rep, triangles)
                appuis = "  N_GAUCHE UX\n  N_COIN UY\n  N_DROITE 'UX= %r'\n" % (longueur - 4.0)
                normales = calcul(exe, ech, nom, rep, 2, m, appuis, precision)
                if normales is not None:
                    verifie(ech, nom, normales, bord, 1e-12)


def triangle_equilateral(exe, ech):
    nom = "triangle equilateral, allonge de 1e-3"
    rep = kv.dossier("normales")
    h = math.sqrt(3.0)
    coords = [(0.0, 0.0), (2.0, 0.0), (1.0, h), (1.0, 0.0), (1.5, h / 2), (0.5, h / 2)]
    elements = [(1, 4, 6), (4, 2, 5), (6, 5, 3), (4, 5, 6)]
    refs = {"N_A": [1], "N_B": [2], "N_AB": [1, 4, 2], "E_TOUT": [1, 2, 3, 4]}
    m = kv.ecrit_plaque(rep, "tri", "TRI", coords, elements, "TRIANGLE LINEAIRE", refs, ["N_A", "N_B", "N_AB", "E_TOUT"])
    normales = calcul(exe, ech, nom, rep, 2, m, "  N_A UX\n  N_AB UY\n  N_B 'UX= 0.002'\n", 1e-8)
    if normales is not None:
        # the angles change by about the strain: the bisectors by 1e-3 rad
        verifie(ech, nom, normales, range(1, 7), 1e-5)


def bloc(exe, ech):
    for allongement in (0.8, 0.004):
        nom = "bloc 4 x 2 x 1, allonge de %g" % allongement
        rep = kv.dossier("normales")
        c, e, r = cc.bloc(cc.grille(0.0, 4.0, 4), cc.grille(0.0, 2.0, 2), [0.0, 1.0])
        r["N_XL"] = [n for n, p in enumerate(c, 1) if p[0] == 4.0]
        m = cc.ecrit_maillage(rep, "bloc", "BLOC", c, e, "HEXAEDRE LINEAIRE", r)
        appuis = "  N_X0 UX\n  N_Y0 UY\n  N_BAS UZ\n  N_XL 'UX= %r'\n" % allongement
        normales = calcul(exe, ech, nom, rep, 3, m, appuis, 1e-8)
        if normales is None:
            continue
        # the nodes on two faces at least: the edges and corners of the block
        aretes = [n for n, p in enumerate(c, 1)
                  if sum(1 for v, bornes in zip(p, ((0.0, 4.0), (0.0, 2.0), (0.0, 1.0))) if v in bornes) >= 2]
        verifie(ech, nom, normales, aretes, 1e-12)


def rotation(angle, axe):
    """Matrix of the turn by angle about the unit axis axe."""
    c, s = math.cos(angle), math.sin(angle)
    x, y, z = axe
    return [[c + x * x * (1 - c), x * y * (1 - c) - z * s, x * z * (1 - c) + y * s],
            [y * x * (1 - c) + z * s, c + y * y * (1 - c), y * z * (1 - c) - x * s],
            [z * x * (1 - c) - y * s, z * y * (1 - c) + x * s, c + z * z * (1 - c)]]


def pli(angle, genre, inverse):
    """Two plates 2 x 1 folded at angle (degrees) along the x axis: coordinates, elements,
    the bisector of the fold. The second plate's elements are reversed when inverse."""
    a = (0.0, 1.0, 0.0)
    b = (0.0, math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    coords = []
    for i in range(3):
        coords += [(float(i), 0.0, 0.0), (float(i), a[1], a[2]), (float(i), b[1], b[2])]

    def c(i):
        return 3 * i + 1

    quads_a = [(c(i), c(i + 1), c(i + 1) + 1, c(i) + 1) for i in range(2)]
    quads_b = [(c(i), c(i) + 2, c(i + 1) + 2, c(i + 1)) for i in range(2)]
    if genre == "QUADRANGLE LINEAIRE":
        elements_a, elements_b = quads_a, quads_b
    else:
        elements_a = [t for q in quads_a for t in ((q[0], q[1], q[2]), (q[0], q[2], q[3]))]
        elements_b = [t for q in quads_b for t in ((q[0], q[1], q[2]), (q[0], q[2], q[3]))]
    if inverse:
        elements_b = [tuple(reversed(e)) for e in elements_b]
    elements = elements_a + elements_b
    if genre == "TRIANGLE SFE1":
        elements = sfe.patchs(elements)
    bissectrice = tuple((u + v) / math.sqrt(2.0 + 2.0 * math.cos(math.radians(angle))) for u, v in zip(a, b))
    return coords, elements, bissectrice


# the last increment holds the place reached: the normals listed, those of the end of the
# increment before, are those of the final place
PALIER = ("les_courbes_1D\n  palier COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
          "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 0.75 1.\n      Coordonnee dim= 2 1. 1.\n"
          "    Fin_des_coordonnees_des_points\n")


def plis(exe, ech):
    turn = rotation(1.2, (1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0))
    identite = [[1.0 if i == j else 0.0 for j in range(3)] for i in range(3)]
    # (stretch along the bisector, turned): a stretch closes the fold, a shortening opens it;
    # at 90 degrees the first flips the mean of faces oriented alike under the aligned rule,
    # the second that of faces of opposite orientations
    mouvements = ((1.001, True), (0.999, False))
    for genre, angle, inverse, (lam, tourne) in itertools.product(
            ("QUADRANGLE LINEAIRE", "TRIANGLE LINEAIRE", "TRIANGLE SFE1"), (90, 60), (False, True), mouvements):
        nom = "pli %s a %d, %s, %s %g%s" % (genre, angle, "inverse" if inverse else "concordant",
                                            "allonge" if lam > 1 else "raccourci", abs(lam - 1),
                                            ", tourne" if tourne else "")
        rep = kv.dossier("normales")
        coords, elements, d = pli(angle, genre, inverse)
        refs = {"N_%d" % n: [n] for n in range(1, len(coords) + 1)}
        refs["E_TOUT"] = list(range(1, len(elements) + 1))
        m = cc.ecrit_maillage(rep, "pli", "PLI", coords, elements, genre, refs)
        R = turn if tourne else identite
        appuis = ""
        for n, p in enumerate(coords, 1):
            pd = sum(x * y for x, y in zip(p, d))
            s = [p[k] + (lam - 1.0) * pd * d[k] for k in range(3)]
            u = [sum(R[i][j] * s[j] for j in range(3)) - p[i] for i in range(3)]
            appuis += "  N_%d" % n + "".join(" '%s= COURBE_CHARGE: palier ECHELLE: %r'" % (ddl, v)
                                             for ddl, v in zip(("UX", "UY", "UZ"), u)) + "\n"
        normales = calcul(exe, ech, nom, rep, 3, m, appuis, 1e-8, surfaces=True, courbes=PALIER)
        if normales is not None:
            # the faces turn by about the strain, 1e-3 rad
            verifie(ech, nom, normales, range(1, len(coords) + 1), 1e-5, R)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rectangles(exe, ech)
    triangle_equilateral(exe, ech)
    bloc(exe, ech)
    plis(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
