"""Contact along sliding paths ends as the punch pressed directly at its end position. A
steel punch POIN 0.4 long (2 elements, its slave nodes at 0.32, 0.52, 0.72 along the slide)
stands on a steel base BASE 1 long (4 elements, master faces 0.25 long), frictionless:
  - in plane strain, a punch 0.25 high on a base 0.5 thick, the slide along x;
  - in 3D, both one layer of hexahedra, the punch 0.4 deep (y in [0, 0.4], 2 elements) on a
    base 0.5 deep (2 elements), both held on y = 0: the punch's nodes on y = 0 slide along
    the base's outer edge there;
  - in axisymmetry, a sleeve r in [0.5, 0.75] on a shaft of radius 0.5, pressed in along the
    radius and slid along the axis (a ring moves rigidly only so);
  - in 3D on corners ("3D_sommets", of hexahedra, and of wedges "_P6", the cells of the
    hexahedra split), a punch of 2 x 2 cells 0.5 wide, x and y in
    [0.25, 0.75], on a base of 4 x 4 x 2 cells 1 wide and 0.5 thick, held in y on its top: each slave node stands on a corner of the master faces, and the press's Poisson
    slide (2.4e-4) takes it off the face it met there onto a neighbour or onto the face
    across the corner; only the paths that end on the corners ("appui", "bord_et_retour").
  - in 3D on corners with 27-node hexahedra ("3D_sommets_H27"), the cells twice as large (a
    punch of one cell on a base of 2 x 2 x 1), the same lattice of nodes, with the penalty on
    the path "bord_et_retour": the slave nodes released past the base's outer edge sag there
    by some 8e-4, most of the press, and come back into the base through its side. Taken on
    the top face at that depth (some 8e5 N a node for a press of 92 N), they tipped the punch
    off its other nodes, which fell into the base and were taken again as deep: the
    iterations cycled and the runs in non_dynamique and non_dyna_contact ended non abouti.
    Such a node starts the iterations again from its point on the face (in Newmark, its
    velocity and acceleration those of that position). With the soft penalty (factor 100)
    non_dyna_contact and Newmark failed so in steps of 0.05.
  - The 15-node wedges ("_P15") stand on a base of 2 x 2 x 1 cells clamped on its bottom, the
    punch's centre on the base's centre vertex, a corner of six quadratic triangles that the
    press draws in below the mid-side nodes: the normal projection on those faces stopped
    after its first step, some 1e-4 off on a curved face, and a node standing on the face at
    a shared edge was found 7e-5 inside the next element, taken, released as it pulled, and
    taken again without end (stopped at t = 0.3 in steps of 0.05). With the conditions
    (types 1 and 3). The 10-node tetrahedra ("_T10") on the same base, slid
    off its edge and back: past the end of a dead angle (an edge of a base element that
    touches the zone's faces only there), on the line extending it, a node 0.017 from that
    line was found inside and taken, released and taken again without end (at t = 1.5).
    Both with the penalty too, against the penalty pressed directly: the punch's centre
    node, which the press lifts 1e-4 off the base's centre vertex, stayed in the .cont of
    non_dyna_contact at zero force (its element, its gap open, was never released there),
    and in steps of 0.05 the penalty's residual stops at the rounding of its factor on those
    larger faces, above the precision of the other models at the first step's small force.
    Slid along the dimpled base, the tetrahedra's pressed nodes end the first correction of
    a step some 3e-6 off the curved faces: held by the penalty's stiffness without force,
    they crept back by 1e-8 an iteration (the steps cut down to 2e-3, 400 tries to t = 1.23);
    the wedges' node (0.75, 0.5, 0.5), sliding back below the base's top since t, met no
    face along its path over the step, nearly along the faces, and ended 1.5e-5 inside with
    no contact element (114.28551 N for 114.28845).
  - The tetrahedra's punch on the hexahedra's base of "3D_sommets" ("_T10_sur_H8"), pressed
    in one step with the conditions: four of its nodes on the base faces' edges (two
    1.4e-5, two 3.8e-6 past a face) pulled as the others were still held, were released and
    sank into the base with no contact element; they are taken again, as below.
    A slave node on an edge between two base faces may pull on either while others are
    still held, and sink into the base once those are released: pressed in one step, two
    of the tetrahedra's nodes ended 1.35e-5 inside with no contact element (119.70533 N for
    119.712287 N); slid to the edge and back, a wedges' node (0.75, 0.5, 0.5) released past
    x = 0.95, or lost off its face as it pulled there, came back 1.5e-5 inside (114.287433 N
    for 114.290373 N). Both below the accuracy of a point on a face, which a node resting
    on a face may lie within: a node released as it pulled lifts off, one found past a face
    beyond the rounding is taken again.
  - in plane strain with 3-node triangles ("triangles", on the paths "coin" and
    "bord_et_retour" and in the soft penalty's rows below), each quadrangle of the plane
    model cut along its diagonal: the base's outer corner is then a node of the triangle
    under the last master face, not of the face's own, and a slave node that comes back onto
    that corner from inside that triangle meets the corner's point, its normal the mean of
    the sides' there. That normal came turned into the base: the node, 6e-4 inside, had a
    positive gap and was released with force 0, and the penalty in non_dyna_contact ended
    at 153.39 N of 164.76.
It is pressed by 1e-3 at t = 1 (on its top, on the sleeve's outside), then moved along the
slide at t = 2 and 3:
  - "appui": held pressed where it is;
  - "faces": -0.22, then +0.27 (every node crosses edges between faces, one of them two);
  - "bord_et_retour": +0.45 (the last node 0.17 past the base's outer edge), then back to 0
    (it comes back into the base through its side);
  - "coin": +0.45, then back to +0.28 (the last node onto the base's outer corner);
  - "leve": lifted to +2e-3 while sliding to +0.17, then pressed again at t = 3.
For CONTACT_TYPE 1, 2 and 3, in non_dynamique, non_dyna_contact and Newmark (quasi-static:
the steps are some 1e5 periods of the parts), in steps of 0.05 and of 1. Frictionless and
elastic (total-form laws), the end state depends on the end position only: each row ends
with exit 0 and as the punch pressed directly, in one step, from its end position (its mesh
moved there): the force on the punch's driven side and the force of each slave node within
1e-6 of that force (each slave force, within the largest residuals of the two runs too: the
axisymmetric soft penalty's runs converge to some 1.2e-3 N), the same slave nodes in the .cont, all pushing, and no slave node out of
the .cont inside the base deeper than the accuracy of a point on a face (1e-4 of the face's
diagonal). The penalty rows (factor 1e4) are compared with the penalty pressed directly, and
that one with the conditions within its compliance.
A soft penalty (factor 100, PENALISATION_SOUPLE), on the path "leve_au_bord" (+0.48: the
middle node onto the base's outer edge, the last one past it; lifted by 2e-3 there and pressed
again; back to 0), in the plane models, in 3D and in axisymmetry (a ring on a disc, slid along
the radius), in non_dyna_contact and Newmark, ends as the same penalty pressed directly, to the
same 1e-6. In axisymmetry the penalty's factor grows with the radius of the slave node: taken
at its radius of the start of the increment, the end state kept the radius of the step before
(1.2e-4 above the direct press in steps of 0.05 with a factor of 100). Newmark started its steps from the scheme's
prediction with the penalty, where it starts them from the positions of t with the conditions
once the steps span many periods: those steps leave the velocities alternating from step to
step, the node on the edge went in and out of contact, the steps were cut down to their floor
and the plane quadrangles in steps of 1 ended non abouti (in the user's mesh, triangles with
every slave node on an edge between faces, at 19.5 N of 222.44).
In the sanitized build only the steps of 1 run, in plane strain, types 1 and 2, without
Newmark, the soft penalty in Newmark in plane strain and in axisymmetry, and the 27-node
hexahedra pressed directly (their paths are cut down to small steps at the edge: seconds a
row)."""
import concurrent.futures
import os
import re
import subprocess

import contact_commun as cc
import contact_faces_triangulaires as ft
import contact_grand_pas as cg
import kvcases as kv

E, NU = 210000.0, 0.3
APPUI = -1e-3
# the punch's first slave node along the slide: no slave node ends on an edge between two
# master faces, which either face may carry (their normals part once the base bends)
X0 = 0.32
# name: (times, u_x, u_vertical) after t = 0, where both are 0
CHEMINS = {
    "appui": ((1., 3.), (0., 0.), (APPUI, APPUI)),
    "faces": ((1., 2., 3.), (0., -0.22, 0.27), (APPUI, APPUI, APPUI)),
    "bord_et_retour": ((1., 2., 3.), (0., 0.45, 0.), (APPUI, APPUI, APPUI)),
    "coin": ((1., 2., 3.), (0., 0.45, 0.28), (APPUI, APPUI, APPUI)),
    "leve": ((1., 2., 3.), (0., 0.17, 0.17), (APPUI, 2e-3, APPUI)),
}
MODELES = ("deformations_planes", "axisymetrique", "3D", "3D_sommets", "3D_sommets_P6", "3D_sommets_P15",
           "3D_sommets_T10", "3D_sommets_T10_sur_H8")
# the quadratic families of "3D_sommets", on a base of 2 x 2 x 1 cells clamped on its bottom
QUADRATIQUES = ("P15", "T10")
# the models run with the conditions only (types 1 and 3): the tetrahedra's punch on the
# hexahedra's base with the penalty in Newmark steps of 0.05 stops on an element crushed flat
MODELES_CONDITIONS = ("3D_sommets_T10_sur_H8",)
# the paths that end with the slave nodes of "3D_sommets" on the corners of the faces
CHEMINS_SOMMETS = ("appui", "bord_et_retour")
# the triangles' paths: the last slave node comes back onto the base's outer corner, or into
# the base through its side past that corner, a node of the triangle under the last master
# face, where it meets the point of that corner
CHEMINS_TRIANGLES = ("coin", "bord_et_retour")
# the soft penalty's paths (PENALISATION_SOUPLE): "leve_au_bord", +0.48 (the middle node
# onto the base's outer edge, the last one past it), lifted to +2e-3 there at t = 2.5,
# pressed again at 3, and back to 0 at 4
CHEMINS_SOUPLES = {
    "leve_au_bord": ((1., 2., 2.5, 3., 4.), (0., 0.48, 0.48, 0.48, 0.), (APPUI, APPUI, 2e-3, APPUI, APPUI)),
}
MODELES_SOUPLES = ("deformations_planes", "triangles", "3D", "axisymetrique_radial")
# the plane models (the triangles: each quadrangle of the plane model cut along its diagonal
# from its lower left corner)
PLANS = ("deformations_planes", "triangles")
CALCULS = ("non_dynamique", "non_dyna_contact", "dynamique_implicite")
PAS = (0.05, 1.0)
PENALISATION = "  PENALISATION_PENETRATION 1.e4\n"
PENALISATION_SOUPLE = "  PENALISATION_PENETRATION 100.\n"
# the penalty's residual stops some 1e-8 above the rounding of its large factor
PRECISION = {1: "1.e-8", 2: "1.e-7", 3: "1.e-8"}
# on the quadratic families' base, of faces 0.5 wide, the factor (1e4 K S^2 / V, some 1.3e9 N
# per unit length of penetration) times the rounding of the positions (0.5 eps) leaves a
# residual of some 3.5e-7 N, 6.5e-7 of the press's force at its first step of 0.05 (0.54 N):
# five times that
PRECISION_PENALISATION_QUADRATIQUES = "3.e-6"
# the penalty's compliance: at this factor (1e4 K S^2 / V, some 2e9 N per unit length of
# penetration on these faces) the penetrations are some 3e-8 under 60 N a node, 3e-5 of
# the press, and lower its force by that order; an order above it
COMPLIANCE = 1e-3
# the accuracy of a point on a face: 1e-4 of the face's diagonal
PRECISION_FACE = 1e-4
# on the corners, a node on an edge between two faces (on the punch's symmetry planes) may
# end carried by either, its force along that face's normal: the normals of the faces part
# by twice the slope of the press across a face (some 1e-3), which tilts and so moves the
# nodes' forces by up to that share of the largest; the force on the punch stays within 1e-6
ANGLE_FACES = 2e-3
# a row runs in seconds: one still running after this is a pass repeated without end
ATTENTE = 120


# the 27-node hexahedron: corners, mid-edges of the bottom, the sides and the top, centres
# of the faces bottom, y = y0, x = x1, y = y1, x = x0, top, then of the cell
ARETES_H27 = [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 5), (2, 6), (3, 7), (4, 5), (5, 6), (6, 7), (7, 4)]
CENTRES_H27 = ((0, 1, 2, 3), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (0, 3, 7, 4), (4, 5, 6, 7), range(8))
# its faces, corners first (the top is face 4)
FACES_H27 = [(1, 4, 3, 2, 12, 11, 10, 9, 21), (1, 5, 8, 4, 13, 20, 16, 12, 25), (1, 2, 6, 5, 9, 14, 17, 13, 22),
             (5, 6, 7, 8, 17, 18, 19, 20, 26), (2, 3, 7, 6, 10, 15, 18, 14, 23), (3, 4, 8, 7, 11, 16, 19, 15, 24)]
GENRES = dict(ft.GENRES, H27="HEXAEDRE QUADRACOMPL _cm27pti")


def famille_poincon(modele):
    """The punch's family of a model "3D_sommets[_<punch>[_sur_<base>]]" (H8 by default)."""
    return modele[len("3D_sommets_"):].partition("_sur_")[0] or "H8"


def famille_base(modele):
    """The base's family of such a model, the punch's unless named after "_sur_" (None off the
    corners' models)."""
    if not modele.startswith("3D_sommets"):
        return None
    return modele[len("3D_sommets_"):].partition("_sur_")[2] or famille_poincon(modele)


def cellule_h27(c):
    moyenne = lambda ks: tuple(sum(c[k][i] for k in ks) / len(ks) for i in range(3))
    return [list(c) + [ft.milieu(c[a], c[b]) for a, b in ARETES_H27] + [moyenne(ks) for ks in CENTRES_H27]]


def cellules(famille, x, y, z):
    """The cells of the grid lines x, y, z as elements of famille (a family of
    contact_faces_triangulaires, its hexahedra split): coordinates, elements and the
    references of cc.bloc (N_X0, N_Y0, N_BAS, N_HAUT, E_TOUT, F_HAUT the faces on z[-1])."""
    if famille == "H8":
        return cc.bloc(x, y, z)
    m = ft.Maillage()
    for k in range(len(z) - 1):
        for j in range(len(y) - 1):
            for i in range(len(x) - 1):
                c = [(x[i], y[j], z[k]), (x[i + 1], y[j], z[k]), (x[i + 1], y[j + 1], z[k]), (x[i], y[j + 1], z[k])]
                c += [(a, b, z[k + 1]) for a, b, _ in c]
                for p in (cellule_h27(c) if famille == "H27" else ft.cellule_3d(famille, c)):
                    m.elements.append([m.noeud(q) for q in p])
    sur = lambda a, v: [n for n, p in enumerate(m.coords, 1) if abs(p[a] - v) < 1e-9]
    haut = []
    for e, noeuds in enumerate(m.elements, 1):
        for k, locale in enumerate(FACES_H27 if famille == "H27" else ft.FACES[famille], 1):
            if all(abs(m.coords[noeuds[i - 1] - 1][2] - z[-1]) < 1e-9 for i in locale):
                haut += [e, k]
    refs = {"E_TOUT": list(range(1, len(m.elements) + 1)), "N_X0": sur(0, x[0]), "N_Y0": sur(1, y[0]),
            "N_BAS": sur(2, z[0]), "N_HAUT": sur(2, z[-1]), "F_HAUT": haut}
    return m.coords, m.elements, refs


class Modele:
    """The two meshes of a model: the punch's coordinates and references, the base's, the
    master faces' reference, the base's nodes on them, the punch's slave and driven nodes,
    the directions of the press and of the slide (from 0), the supports."""

    def __init__(self, rep, modele, decalage):
        self.normale, self.glisse = 2 if modele.startswith("3D") else 1, 0
        if modele.startswith("3D_sommets"):
            famille, base = famille_poincon(modele), famille_base(modele)
            # the 27-node cells twice as large: the same lattice of nodes
            n = 1 if famille == "H27" else 2
            cp, ep, rp = cellules(famille, cc.grille(0.25 + decalage, 0.75 + decalage, n), cc.grille(0.25, 0.75, n),
                                  cc.grille(0.5, 0.75, 1))
            # the quadratic wedges and tetrahedra on a base of 2 x 2 x 1 cells: the punch's
            # corner nodes on the base's mid-side nodes, its centre on the base's centre vertex
            nb = 2 if base in QUADRATIQUES else 2 * n
            cb, eb, rb = cellules(base, cc.grille(0.0, 1.0, nb), cc.grille(0.0, 1.0, nb),
                                  cc.grille(0.0, 0.5, nb // 2))
            self.texte = (cc.ecrit_maillage(rep, "poin", "POIN", cp, ep, GENRES[famille], rp)
                          + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, GENRES[base], rb))
            self.faces, self.dessus, self.esclaves, self.tete = "F_HAUT", "N_HAUT", "N_BAS", "N_HAUT"
            self.supports = ("  nom_mail= BASE N_BAS UZ\n  nom_mail= BASE N_X0 UX\n"
                             "  nom_mail= BASE N_Y0 UY\n  nom_mail= POIN N_HAUT UY\n")
            if base in QUADRATIQUES:
                # the base clamped on its bottom: the press draws its centre vertex in
                self.supports = "  nom_mail= BASE N_BAS UX UY UZ\n  nom_mail= POIN N_HAUT UY\n"
        elif modele == "3D":
            cp, ep, rp = cc.bloc(cc.grille(X0 + decalage, X0 + 0.4 + decalage, 2), cc.grille(0.0, 0.4, 2),
                                 cc.grille(0.5, 0.75, 1))
            cb, eb, rb = cc.bloc(cc.grille(0.0, 1.0, 4), cc.grille(0.0, 0.5, 2), cc.grille(0.0, 0.5, 1))
            self.texte = (cc.ecrit_maillage(rep, "poin", "POIN", cp, ep, "HEXAEDRE LINEAIRE", rp)
                          + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, "HEXAEDRE LINEAIRE", rb))
            self.faces, self.dessus, self.esclaves, self.tete = "F_HAUT", "N_HAUT", "N_BAS", "N_HAUT"
            self.supports = ("  nom_mail= BASE N_BAS UZ\n  nom_mail= BASE N_X0 UX\n"
                             "  nom_mail= POIN N_Y0 UY\n  nom_mail= BASE N_Y0 UY\n")
        elif modele == "axisymetrique":
            # a sleeve (r in [0.5, 0.75]) on a shaft of radius 0.5 and length 1 (its faces
            # 0.25 long along z), pressed in along the radius, slid along the axis: a
            # translation along the axis moves a ring rigidly
            self.normale, self.glisse = 0, 1
            cp, ep, rp = cc.rectangle_axi(cc.grille(0.5, 0.75, 1), cc.grille(X0 + decalage, X0 + 0.4 + decalage, 2))
            cb, eb, rb = cc.rectangle_axi(cc.grille(0.0, 0.5, 2), cc.grille(0.0, 1.0, 4))
            genre = cg.GENRES[modele][0]
            self.texte = (cc.ecrit_maillage(rep, "poin", "POIN", cp, ep, genre, rp)
                          + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, genre, rb))
            self.faces, self.dessus, self.esclaves, self.tete = "A_RMAX", "N_RMAX", "N_AXE", "N_RMAX"
            self.supports = "  nom_mail= BASE N_BAS UY\n  nom_mail= BASE N_AXE UX\n"
        else:
            # in the plane, or ("axisymetrique_radial") a ring on a disc pressed along the
            # axis and slid along the radius: its area, and so its penalty, grows with it
            cp, ep, rp = cc.rectangle_axi(cc.grille(X0 + decalage, X0 + 0.4 + decalage, 2), cc.grille(0.5, 0.75, 1))
            cb, eb, rb = cc.rectangle_axi(cc.grille(0.0, 1.0, 4), cc.grille(0.0, 0.5, 2))
            genre = cg.GENRES["deformations_planes"][0]
            if modele == "triangles":
                (ep, rp), (eb, rb), genre = triangles(ep, rp), triangles(eb, rb), "TRIANGLE LINEAIRE"
            if modele == "axisymetrique_radial":
                genre = cg.GENRES["axisymetrique"][0]
                self.texte = (cc.ecrit_maillage(rep, "poin", "POIN", cp, ep, genre, rp)
                              + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, genre, rb))
            else:
                self.texte = (cg.ecrit_plan(rep, "poin", "POIN", cp, ep, genre, rp)
                              + cg.ecrit_plan(rep, "base", "BASE", cb, eb, genre, rb))
            self.faces, self.dessus, self.esclaves, self.tete = "A_HAUT", "N_HAUT", "N_BAS", "N_HAUT"
            self.supports = "  nom_mail= BASE N_BAS UY\n  nom_mail= BASE N_AXE UX\n"
        self.cp, self.rp, self.cb, self.rb = cp, rp, cb, rb
        self.dim3 = modele.startswith("3D")


def triangles(elements, refs):
    """The quadrangles (a, b, c, d) of a rectangle cut into (a, b, c) and (a, c, d), with
    their references: a quadrangle's bottom edge is edge 1 of its first triangle, its top
    edge edge 2 of its second."""
    tri = [t for a, b, c, d in elements for t in ([a, b, c], [a, c, d])]
    refs = dict(refs)
    refs["E_TOUT"] = list(range(1, len(tri) + 1))
    refs["A_BAS"] = [v for e in refs["A_BAS"][::2] for v in (2 * e - 1, 1)]
    refs["A_HAUT"] = [v for e in refs["A_HAUT"][::2] for v in (2 * e, 2)]
    for r in ("A_RMIN", "A_RMAX"):
        refs.pop(r, None)
    return tri, refs


def courbe(nom, temps, valeurs):
    points = " ".join("%r %r" % p for p in zip((0.,) + temps, (0.,) + valeurs))
    return "  %s CPL1D DdlP %s FdlP\n" % (nom, points)


def enfoncement(m, u_base, X):
    """How deep the point X lies below the base's deformed master side (negative outside
    it, None off it): the side interpolated over the cell of the undeformed grid that holds
    X's position along it, an error of the side's slope times the displacements along it
    (some 1e-3 x 1e-4)."""
    n_, g_ = m.normale, m.glisse
    autre = 1 if m.dim3 else None
    noeuds = m.rb[m.dessus]
    cle = lambda c: (round(c[g_], 12), round(c[autre], 12) if autre is not None else 0.0)
    lignes_g = sorted(set(cle(m.cb[k - 1])[0] for k in noeuds))
    lignes_a = sorted(set(cle(m.cb[k - 1])[1] for k in noeuds))
    par_position = {cle(m.cb[k - 1]): k for k in noeuds}

    def cote(k):
        return m.cb[k - 1][n_] + u_base[k - 1][n_]

    def cellule(lignes, v):
        if len(lignes) == 1:
            return 0, 0.0
        if v < lignes[0] or v > lignes[-1]:
            return None
        for i in range(len(lignes) - 1):
            if v <= lignes[i + 1]:
                return i, (v - lignes[i]) / (lignes[i + 1] - lignes[i])
        return None
    cg_ = cellule(lignes_g, X[g_])
    ca = cellule(lignes_a, X[autre]) if autre is not None else (0, 0.0)
    if cg_ is None or ca is None:
        return None
    (i, a), (j, b) = cg_, ca
    coins = [(lignes_g[min(i + di, len(lignes_g) - 1)], lignes_a[min(j + dj, len(lignes_a) - 1)])
             for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1))]
    poids = ((1 - a) * (1 - b), a * (1 - b), a * b, (1 - a) * b)
    z = sum(w * cote(par_position[c]) for w, c in zip(poids, coins))
    return z - X[n_]


def commande(modele, type_calcul, type_contact, chemin, pas, depart=0., trajet=None, tempsfin=None, controle="",
             sauvegarde=0, penalisation=PENALISATION):
    """The folder, model and command text of a run (pas None: pressed directly): the punch
    may start moved by depart along the slide, follow trajet (times, u_x, u_vertical) in
    place of the named path, end at tempsfin; controle adds records to the control section;
    sauvegarde is the SAUVEGARDE of the run; penalisation, the penalty's records."""
    temps, ug, un = (CHEMINS[chemin] if chemin in CHEMINS else CHEMINS_SOUPLES[chemin]) if trajet is None else trajet
    # pressed directly: the punch's mesh moved to its end position, pressed in one step
    direct = pas is None
    decalage = depart + (ug[-1] if direct else 0.)
    if direct:
        temps, ug, un, pas = (1.,), (0.,), (APPUI,), 1.0
    rep = kv.dossier("contact_chemins")
    m = Modele(rep, modele, decalage)
    precision = PRECISION[type_contact]
    if type_contact == 2 and famille_base(modele) in QUADRATIQUES:
        precision = PRECISION_PENALISATION_QUADRATIQUES
    plan = modele in PLANS
    loi = cg.GENRES.get("deformations_planes" if plan else modele, (None, "ISOELAS"))[1]
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (x, l) for x in ("POIN", "BASE"))
    axes = ("UX", "UY", "UZ")
    texte = (("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\n" + type_calcul + "\n" + m.texte
             + "domaine_esclave\n  1\n"
             + "les_courbes_1D\n" + courbe("cg", temps, ug) + courbe("cn", temps, un)
             + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER %s\n    %r %r\n" % (loi, E, NU)
             + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
             + ("epaisseurs\n" + deux("E_TOUT 1.") if plan else "")
             + "zone_contact\n  nom_mail= POIN %s nom_mail= BASE %s\n" % (m.esclaves, m.faces)
             + "blocages\n" + m.supports
             + "  nom_mail= POIN %s '%s= COURBE_CHARGE: cg'\n" % (m.tete, axes[m.glisse])
             + "  nom_mail= POIN %s '%s= COURBE_CHARGE: cn'\n" % (m.tete, axes[m.normale])
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n" % (pas, pas, tempsfin or temps[-1])
             + "  ITERATIONS 40\n  PRECISION %s\n  SAUVEGARDE %d\n" % (precision, sauvegarde) + controle
             + "para_contact\n  CONTACT_TYPE %d\n" % type_contact + (penalisation if type_contact == 2 else "")
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    return rep, m, texte


def calcul(exe, modele, type_calcul, type_contact, chemin, pas, depart=0., trajet=None, tempsfin=None, controle="",
           sortie=None, penalisation=PENALISATION):
    """One run (pas None: pressed directly, the other arguments as for commande); returns
    (name, report, message): report None when the run failed (message says why), else the
    force on the punch's driven side, the slave forces and the depth of each slave node out
    of the .cont below the master side; sortie, a list, receives (exit code, output)."""
    nom = "%s, %s, CONTACT_TYPE %d, %s, pas %r" % (modele, type_calcul, type_contact, chemin, pas)
    if type_contact == 2 and penalisation != PENALISATION:
        nom += ", " + penalisation.strip()
    rep, m, texte = commande(modele, type_calcul, type_contact, chemin, pas, depart, trajet, tempsfin, controle,
                             penalisation=penalisation)
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    try:
        code, sortie_run = kv.lance(exe, rep, "p", attente=ATTENTE)
    except subprocess.TimeoutExpired:
        return nom, None, "toujours en cours apres %d s" % ATTENTE
    if sortie is not None:
        sortie.extend((code, sortie_run))
    if kv.rapport_sanitizer(sortie_run) or code != 0:
        return nom, None, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie_run))
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    forces = {n: f[m.normale] for x, n, f in esclaves if x == 1}
    F = cg.resultante(os.path.join(rep, "p.reac"), "POIN", m.tete, m.normale)
    u_p = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    u_b = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
    profondeurs = {}
    for n in m.rp[m.esclaves]:
        if n not in forces:
            profondeurs[n] = enfoncement(m, u_b, [m.cp[n - 1][k] + u_p[n - 1][k] for k in range(3)])
    residus = re.findall(r"max du residu total\s*=\s*(\S+)", sortie_run)
    return nom, (F, forces, profondeurs, float(residus[-1]) if residus else 0.), ""


def verifie(ech, nom, rapport, reference, tol, diagonale, tol_noeud=None):
    """tol on the force on the punch, relative; on each slave node's force tol_noeud (N), by
    default tol of the force on the punch, and never below the largest residuals of the two
    runs' last iterations added: a residual R on a slave node's unknown moves its spring's force
    by k_p / (k_p + K) of R (the penalty in series with the structure), so each converged run
    knows its slave forces to its residual (PRECISION times the norm's scale, up to 2.6e-3 N in
    the soft penalty's axisymmetric row for 1e-6 of its punch's force, 5.3e-4)."""
    F, forces, profondeurs = rapport[:3]
    F_ref, forces_ref = reference[:2]
    if tol_noeud is None:
        tol_noeud = tol * abs(F_ref)
    tol_noeud = max(tol_noeud, sum(r[3] for r in (rapport, reference) if len(r) > 3))
    print("%s: F %r (direct %r), noeuds en contact %s" % (nom, F, F_ref, sorted(forces)))
    if not ech.verifie(F is not None, "%s: pas de torseur de N_HAUT" % nom):
        return
    ech.verifie(abs(F - F_ref) <= tol * abs(F_ref), "%s: F %r, appui direct %r" % (nom, F, F_ref))
    ech.verifie(sorted(forces) == sorted(forces_ref),
                "%s: noeuds en contact %s, en appui direct %s" % (nom, sorted(forces), sorted(forces_ref)))
    ech.verifie(all(f > 0. for f in forces.values()), "%s: une force tire %s" % (nom, forces))
    for n in set(forces) & set(forces_ref):
        ech.verifie(abs(forces[n] - forces_ref[n]) <= tol_noeud,
                    "%s: noeud %d, force %r, appui direct %r" % (nom, n, forces[n], forces_ref[n]))
    for n, p in profondeurs.items():
        ech.verifie(p is None or p <= PRECISION_FACE * diagonale,
                    "%s: le noeud %d est a %r sous le dessus de la base, hors du .cont" % (nom, n, p))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sanitise = kv.sanitise(exe)
    types = (1, 2) if sanitise else (1, 2, 3)
    calculs = CALCULS[:2] if sanitise else CALCULS
    pas = PAS[1:] if sanitise else PAS
    # the runs pressed directly (pas None), then the paths, four at a time
    modeles = MODELES[:1] if sanitise else MODELES + ("triangles",)
    chemins = lambda m: (CHEMINS_SOMMETS if m.startswith("3D_sommets") else CHEMINS_TRIANGLES if m == "triangles"
                         else CHEMINS)
    types_de = lambda m: tuple(t for t in types if t != 2) if m in MODELES_CONDITIONS else types
    lignes = [(m, "non_dynamique", t, c, None) for m in modeles for c in chemins(m) for t in types_de(m)]
    lignes += [(m, k, t, c, p) for m in modeles for c in chemins(m) for t in types_de(m) for k in calculs
               for p in pas]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        resultats = list(pool.map(lambda l: calcul(exe, *l), lignes))
    directs = {}
    for (m, k, t, c, p), (nom, rapport, message) in zip(lignes, resultats):
        if not ech.verifie(rapport is not None, "%s: %s" % (nom, message)):
            continue
        if p is None:
            directs[(m, t, c)] = rapport
    for (m, k, t, c, p), (nom, rapport, message) in zip(lignes, resultats):
        if rapport is None:
            continue
        # the base's faces: 0.5 wide under the quadratic families, 0.25 elsewhere
        diagonale = (0.5 if famille_base(m) in QUADRATIQUES else 0.25) * (2 ** 0.5 if m.startswith("3D") else 1.)
        ref = directs.get((m, 1 if p is None else t, c))
        tol_noeud = (ANGLE_FACES * max(abs(f) for f in ref[1].values())
                     if m.startswith("3D_sommets") and ref is not None and ref[1] else None)
        if p is None:
            # the penalty pressed directly, against the conditions within its compliance
            if t == 2 and (m, 1, c) in directs:
                verifie(ech, nom + " / CONTACT_TYPE 1", rapport, directs[(m, 1, c)], COMPLIANCE, diagonale, tol_noeud)
            else:
                verifie(ech, nom + " (appui direct)", rapport, rapport, 0., diagonale)
        elif (m, t, c) in directs:
            verifie(ech, nom, rapport, directs[(m, t, c)], 1e-6, diagonale, tol_noeud)
    # the soft penalty, against its own press
    modeles = (MODELES_SOUPLES[0], MODELES_SOUPLES[-1]) if sanitise else MODELES_SOUPLES
    calculs = CALCULS[2:] if sanitise else CALCULS[1:]
    lignes = [(m, "non_dynamique", c, None) for m in modeles for c in CHEMINS_SOUPLES]
    lignes += [(m, k, c, p) for m in modeles for k in calculs for c in CHEMINS_SOUPLES for p in pas]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        resultats = list(pool.map(lambda l: calcul(exe, l[0], l[1], 2, l[2], l[3], penalisation=PENALISATION_SOUPLE),
                                  lignes))
    directs = {(m, c): r for (m, k, c, p), (nom, r, message) in zip(lignes, resultats) if p is None}
    for (m, k, c, p), (nom, rapport, message) in zip(lignes, resultats):
        if not ech.verifie(rapport is not None, "%s: %s" % (nom, message)) or directs.get((m, c)) is None:
            continue
        diagonale = 0.25 * (2 ** 0.5 if m == "3D" else 1.)
        verifie(ech, nom + (" (appui direct)" if p is None else ""), rapport, directs[(m, c)], 0. if p is None else 1e-6,
                diagonale)
    # the 27-node hexahedra with the penalty, the soft one too, against their own press
    # (the penalty's against the conditions within its compliance, as above); their paths run in
    # seconds each (their steps are cut down at the edge): not under the sanitizers
    m, c = "3D_sommets_H27", "bord_et_retour"
    lignes = [(m, "non_dynamique", t, c, None, PENALISATION) for t in (1, 2)]
    lignes += [(m, "non_dynamique", 2, c, None, PENALISATION_SOUPLE)]
    if not sanitise:
        lignes += [(m, k, 2, c, p, PENALISATION) for k in CALCULS[:2] for p in PAS]
        lignes += [(m, k, 2, c, p, PENALISATION_SOUPLE) for k in CALCULS[1:] for p in PAS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        resultats = list(pool.map(lambda l: calcul(exe, *l[:5], penalisation=l[5]), lignes))
    directs = {(t, f): r for (_, _, t, _, p, f), (nom, r, message) in zip(lignes, resultats) if p is None}
    diagonale = 0.25 * 2 ** 0.5
    for (_, k, t, c, p, f), (nom, rapport, message) in zip(lignes, resultats):
        ref = directs.get((1 if p is None else 2, PENALISATION if p is None else f))
        if not ech.verifie(rapport is not None, "%s: %s" % (nom, message)) or ref is None:
            continue
        tol_noeud = ANGLE_FACES * max(abs(x) for x in ref[1].values()) if ref[1] else None
        if p is not None:
            verifie(ech, nom, rapport, ref, 1e-6, diagonale, tol_noeud)
        elif t == 2 and f == PENALISATION:
            verifie(ech, nom + " / CONTACT_TYPE 1", rapport, ref, COMPLIANCE, diagonale, tol_noeud)
        elif t == 2:
            verifie(ech, nom + " (appui direct)", rapport, rapport, 0., diagonale)
    ech.fin()


if __name__ == "__main__":
    main()
