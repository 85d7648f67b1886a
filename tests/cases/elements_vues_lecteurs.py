"""Every element kind of the manual drawn in Gmsh and GiD: a small mesh of the kind (its nodes
at the places of its reference element, in the order of the manual), a short calculation that
draws the mesh, the displacements and quantities of the points in both formats, then

- Gmsh: the module opens the mesh with no error; the elements are of one Gmsh type whose
  dimension and count of nodes are those of the kind, as many as written; each element, read
  by Gmsh in its own node order, has a constant positive Jacobian (the nodes of an affine
  element at their places: a node out of Gmsh's order makes it vary or change sign); every
  view file opens with no error, and its last step has a value at every node;
- GiD: each sub-mesh names a GiD element type of the kind's family with the kind's count of
  nodes, and each element line lists that many nodes and the mesh number; read in GiD's
  order, each middle node sits at the middle of its edge and each centre node (the complete
  quadrangles and hexahedra) at the centre of its face or of the volume; the sets of points
  give the kind's count of integration points.

The plane beam PS1, whose points are not drawn, is in vues_elements_reperes.
"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
import sfe_dynamique_minces as minces  # noqa: E402

import gmsh  # noqa: E402


def milieu(a, b, t=0.5):
    return tuple(x + t * (y - x) for x, y in zip(a, b))


def centre(*p):
    return tuple(sum(c) / len(p) for c in zip(*p))


# reference nodes, in the order of the manual
H8 = [(-1, -1, -1), (1, -1, -1), (1, 1, -1), (-1, 1, -1), (-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)]
H_ARETES = [(1, 2), (2, 3), (3, 4), (4, 1), (1, 5), (2, 6), (3, 7), (4, 8), (5, 6), (6, 7), (7, 8), (8, 5)]
H20 = H8 + [milieu(H8[a - 1], H8[b - 1]) for a, b in H_ARETES]
H_FACES = [(1, 2, 3, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 4, 8, 7), (1, 4, 8, 5), (5, 6, 7, 8)]
H27 = H20 + [centre(*[H8[k - 1] for k in f]) for f in H_FACES] + [(0, 0, 0)]
P6 = [(0, 0, -1), (1, 0, -1), (0, 1, -1), (0, 0, 1), (1, 0, 1), (0, 1, 1)]
P_ARETES = [(1, 2), (2, 3), (3, 1), (1, 4), (2, 5), (3, 6), (4, 5), (5, 6), (6, 4)]
P15 = P6 + [milieu(P6[a - 1], P6[b - 1]) for a, b in P_ARETES]
P18 = P15 + [centre(*[P6[k - 1] for k in f]) for f in ((1, 2, 5, 4), (2, 3, 6, 5), (1, 4, 6, 3))]
T4 = [(0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 1)]
T10 = T4 + [milieu(T4[a - 1], T4[b - 1]) for a, b in ((1, 2), (2, 3), (3, 1), (1, 4), (2, 4), (3, 4))]
TR3 = [(0, 0), (1, 0), (0, 1)]
TR6 = TR3 + [milieu(TR3[a - 1], TR3[b - 1]) for a, b in ((1, 2), (2, 3), (3, 1))]
TR10 = TR3 + [milieu(TR3[a - 1], TR3[b - 1], t) for a, b in ((1, 2), (2, 3), (3, 1)) for t in (1 / 3, 2 / 3)] \
    + [(1 / 3, 1 / 3)]
Q4 = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
Q8 = Q4 + [milieu(Q4[a - 1], Q4[b - 1]) for a, b in ((1, 2), (2, 3), (3, 4), (4, 1))]
Q9 = Q8 + [(0, 0)]
Q16 = Q4 + [milieu(Q4[a - 1], Q4[b - 1], t) for a, b in ((1, 2), (2, 3), (3, 4), (4, 1)) for t in (1 / 3, 2 / 3)] \
    + [(-1 / 3, -1 / 3), (1 / 3, -1 / 3), (1 / 3, 1 / 3), (-1 / 3, 1 / 3)]
S2 = [(0,), (1,)]
N1 = [(0., 0., 0.)]
S3 = [(0,), (0.5,), (1,)]

GEOMETRIES = {"H8": H8, "H20": H20, "H27": H27, "P6": P6, "P15": P15, "P18": P18, "T4": T4, "T10": T10,
              "TR3": TR3, "TR6": TR6, "TR10": TR10, "Q4": Q4, "Q8": Q8, "Q9": Q9, "Q16": Q16, "S2": S2, "S3": S3,
              "N1": N1}

# Gmsh's family names and GiD's element types, by dimension of the element and its corners
FAMILLES = {"H": ("Hexahedron", "Hexahedra"), "P": ("Prism", "Prism"), "T": ("Tetrahedron", "Tetrahedra"),
            "TR": ("Triangle", "Triangle"), "Q": ("Quadrilateral", "Quadrilateral"), "S": ("Line", "Linear"),
            "N": ("Point", "Point")}

LOI_3D = "ISOELAS\n    1000. 0.3"
LOI_2D = "ISOELAS2D_C\n    1000. 0.3"
LOI_1D = "ISOELAS1D\n    1000. 0.3"

# (kind, geometry, integration points drawn (a shell: those of its surface), space dimension,
#  placing: "solide", "plan", "membrane", "axi", "barre", "barre_axi", "sfe", "qsfe", "point")
LIGNES = [
    ("POINT CONSTANT", "N1", 1, 3, "point"),
    ("POINT_CP CONSTANT", "N1", 1, 3, "point"),
    ("HEXAEDRE LINEAIRE", "H8", 8, 3, "solide"),
    ("HEXAEDRE LINEAIRE _cm1pti", "H8", 1, 3, "solide"),
    ("HEXAEDRE LINEAIRE _cm27pti", "H8", 27, 3, "solide"),
    ("HEXAEDRE LINEAIRE _cm64pti", "H8", 64, 3, "solide"),
    ("HEXAEDRE QUADRATIQUE", "H20", 8, 3, "solide"),
    ("HEXAEDRE QUADRATIQUE _cm1pti", "H20", 1, 3, "solide"),
    ("HEXAEDRE QUADRATIQUE _cm27pti", "H20", 27, 3, "solide"),
    ("HEXAEDRE QUADRACOMPL", "H27", 8, 3, "solide"),
    ("HEXAEDRE QUADRACOMPL _cm1pti", "H27", 1, 3, "solide"),
    ("HEXAEDRE QUADRACOMPL _cm27pti", "H27", 27, 3, "solide"),
    ("HEXAEDRE QUADRACOMPL _cm64pti", "H27", 64, 3, "solide"),
    ("PENTAEDRE LINEAIRE", "P6", 2, 3, "solide"),
    ("PENTAEDRE LINEAIRE _cm1pti", "P6", 1, 3, "solide"),
    ("PENTAEDRE LINEAIRE _cm6pti", "P6", 6, 3, "solide"),
    ("PENTAEDRE QUADRATIQUE", "P15", 6, 3, "solide"),
    ("PENTAEDRE QUADRATIQUE _cm3pti", "P15", 3, 3, "solide"),
    ("PENTAEDRE QUADRATIQUE _cm9pti", "P15", 9, 3, "solide"),
    ("PENTAEDRE QUADRATIQUE _cm12pti", "P15", 12, 3, "solide"),
    ("PENTAEDRE QUADRATIQUE _cm18pti", "P15", 18, 3, "solide"),
    ("PENTAEDRE QUADRACOMPL", "P18", 6, 3, "solide"),
    ("PENTAEDRE QUADRACOMPL _cm9pti", "P18", 9, 3, "solide"),
    ("PENTAEDRE QUADRACOMPL _cm12pti", "P18", 12, 3, "solide"),
    ("PENTAEDRE QUADRACOMPL _cm18pti", "P18", 18, 3, "solide"),
    ("TETRAEDRE LINEAIRE", "T4", 1, 3, "solide"),
    ("TETRAEDRE QUADRACOMPL", "T10", 4, 3, "solide"),
    ("TETRAEDRE QUADRACOMPL _cm1pti", "T10", 1, 3, "solide"),
    ("TETRAEDRE QUADRACOMPL _cm15pti", "T10", 15, 3, "solide"),
    ("POUT BIE1", "S2", 1, 3, "barre"),
    ("POUT BIE2", "S3", 2, 3, "barre"),
    ("SEG_AXI BIE1", "S2", 2, 3, "barre_axi"),
    ("SEG_AXI BIE2", "S3", 4, 3, "barre_axi"),
    ("TRIA_AXI LINEAIRE", "TR3", 1, 3, "axi"),
    ("TRIA_AXI QUADRACOMPL", "TR6", 3, 3, "axi"),
    ("TRIA_AXI QUADRACOMPL _cm1pti", "TR6", 1, 3, "axi"),
    ("TRIA_AXI QUADRACOMPL _cm3pti", "TR6", 3, 3, "axi"),
    ("QUAD_AXI LINEAIRE", "Q4", 4, 3, "axi"),
    ("QUAD_AXI LINEAIRE _cm1pti", "Q4", 1, 3, "axi"),
    ("QUAD_AXI QUADRATIQUE", "Q8", 4, 3, "axi"),
    ("QUAD_AXI QUADRACOMPL", "Q9", 9, 3, "axi"),
    ("QUAD_AXI QUADRACOMPL _cm4pti", "Q9", 4, 3, "axi"),
    ("QUAD_AXI CUBIQUE", "Q16", 16, 3, "axi"),
    ("QUAD_AXI CUBIQUE _cm9pti", "Q16", 9, 3, "axi"),
    ("TRIANGLE LINEAIRE", "TR3", 1, 2, "plan"),
    ("TRIANGLE QUADRACOMPL", "TR6", 3, 2, "plan"),
    ("TRIANGLE QUADRACOMPL _cm1pti", "TR6", 1, 2, "plan"),
    ("TRIANGLE QUADRACOMPL _cm3pti", "TR6", 3, 2, "plan"),
    ("TRIANGLE CUBIQUE", "TR10", 6, 2, "plan"),
    ("TRIANGLE CUBIQUE _cm4pti", "TR10", 4, 2, "plan"),
    ("QUADRANGLE LINEAIRE", "Q4", 4, 2, "plan"),
    ("QUADRANGLE LINEAIRE _cm1pti", "Q4", 1, 2, "plan"),
    ("QUADRANGLE QUADRATIQUE", "Q8", 4, 2, "plan"),
    ("QUADRANGLE QUADRACOMPL", "Q9", 9, 2, "plan"),
    ("QUADRANGLE QUADRACOMPL _cm4pti", "Q9", 4, 2, "plan"),
    ("QUADRANGLE CUBIQUE", "Q16", 16, 2, "plan"),
    ("QUADRANGLE CUBIQUE _cm9pti", "Q16", 9, 2, "plan"),
    ("TRIANGLE LINEAIRE", "TR3", 1, 3, "membrane"),
    ("TRIANGLE QUADRACOMPL", "TR6", 3, 3, "membrane"),
    ("TRIANGLE CUBIQUE", "TR10", 6, 3, "membrane"),
    ("QUADRANGLE LINEAIRE", "Q4", 4, 3, "membrane"),
    ("QUADRANGLE QUADRATIQUE", "Q8", 4, 3, "membrane"),
    ("QUADRANGLE QUADRACOMPL", "Q9", 9, 3, "membrane"),
    ("QUADRANGLE CUBIQUE", "Q16", 16, 3, "membrane"),
    ("TRIANGLE SFE1", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE1 _cm5pti", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE2", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3 _cm3pti", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3 _cm4pti", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3 _cm5pti", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3 _cm6pti", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3 _cm7pti", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3 _cm12pti", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3 _cm13pti", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3C", "TR3", 1, 3, "sfe"),
    ("TRIANGLE SFE3_3D", "TR3", 3, 3, "sfe"),
    ("TRIANGLE QSFE1", "TR6", 3, 3, "qsfe"),
    ("TRIANGLE QSFE3", "TR6", 3, 3, "qsfe"),
]

D = 1e-3


def place(ref, genre):
    """The point of space of a reference point: the unit element, moved off the axis for
    the axisymmetric kinds (r in [1, 2] or [1, 3]); bars along x (along the axis for SEG_AXI)."""
    if genre == "barre":
        return (ref[0], 0., 0.)
    if genre == "barre_axi":
        return (1., ref[0], 0.)
    if len(ref) == 2:
        x, y = ref
        return (x + 2., y + 2., 0.) if genre == "axi" else (x, y, 0.)
    return tuple(float(c) for c in ref)


def maillage(genre_el, geom, genre):
    """(nodes, element lines, the kind written on the lines)."""
    if genre in ("sfe", "qsfe"):
        X, lignes, _, _ = minces.plaque_sfe(1, genre == "qsfe")
        return X, lignes
    return [place(p, genre) for p in GEOMETRIES[geom]], [list(range(1, len(GEOMETRIES[geom]) + 1))]


def commande(kind, dim, genre, X, lignes):
    xs = [x for x, _, _ in X]
    ys = [y for _, y, _ in X]
    noms = lambda test: " ".join(str(k + 1) for k, p in enumerate(X) if test(p)) or "1"
    refs = {"N_X0": noms(lambda p: p[0] == min(xs)), "N_X1": noms(lambda p: p[0] == max(xs)),
            "N_Y0": noms(lambda p: p[1] == min(ys)), "N_Y1": noms(lambda p: p[1] == max(ys)),
            "N_Z0": noms(lambda p: p[2] == min(x[2] for x in X)), "N_TOUT": noms(lambda p: True)}
    fmt = (lambda p: "%r %r" % (p[0], p[1])) if dim == 2 else (lambda p: "%r %r %r" % p)
    t = "dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\nnom_maillage M\nnoeuds\n  %d NOEUDS\n" % (dim, len(X))
    t += "".join("  %d %s\n" % (k + 1, fmt(p)) for k, p in enumerate(X))
    t += "elements\n  %d ELEMENTS\n" % len(lignes)
    t += "".join("  %d %s %s\n" % (k + 1, kind, " ".join(map(str, l))) for k, l in enumerate(lignes))
    t += "".join(" %s %s\n" % r for r in refs.items())
    t += " E_TOUT %s\n" % " ".join(str(k + 1) for k in range(len(lignes)))
    loi = {"solide": LOI_3D, "axi": LOI_3D, "barre": LOI_1D, "barre_axi": LOI_1D}.get(genre, LOI_2D)
    if kind == "POINT CONSTANT":
        loi = LOI_3D
    if genre == "barre_axi":
        loi = LOI_2D
    if "SFE3_3D" in kind:
        loi = LOI_3D
    t += "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT %s\nmasse_volumique\n  E_TOUT 1.e-9\n" % loi
    if genre in ("plan", "membrane", "sfe", "qsfe") and "SFE3_3D" not in kind:
        t += "epaisseurs\n  E_TOUT %s\n" % ("0.01" if genre in ("sfe", "qsfe") else "1.")
    if genre == "barre":
        t += "sections\n  E_TOUT 1.\n"
    if genre == "barre_axi":
        t += "epaisseurs\n  E_TOUT 0.01\n"
    # every dof prescribed, x-displacement affine along the stretched direction (no free
    # mode, so that the kinds of reduced rules run alone); a point element's node held
    if genre == "point":
        return t + ("blocages\n  N_TOUT UX UY UZ\ncontrole\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n"
                    "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\nresultats\n  COPIE 0\n_fin_point_info_\n")
    axe = 1 if genre == "barre_axi" else 0
    valeurs = sorted(set(p[axe] for p in X))
    a, b = valeurs[0], valeurs[-1]
    comp = "UY" if genre == "barre_axi" else "UX"
    autres = {"barre_axi": "UX", "axi": "UY", "plan": "UY"}.get(genre, "UY UZ")
    t += "blocages\n  N_TOUT %s\n" % autres
    for k, v in enumerate(valeurs):
        t = t.replace(" E_TOUT ", " N_B%d %s\n E_TOUT " % (k, " ".join(str(i + 1) for i, p in enumerate(X)
                                                              if p[axe] == v)), 1)
        t += "  N_B%d '%s= %r'\n" % (k, comp, D * (v - a) / (b - a))
    if "SFE3_3D" in kind:
        t += "initialisation\n  N_TOUT 'EPAIS= 0.01'\n"
    t += ("controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
          "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\nresultats\n  COPIE 0\n_fin_point_info_\n")
    return t


def cvisu():
    bloc = lambda f, liste: (
        "debut_visualisation_%s\n debut_maillage_initial\n  actif 1\n fin_maillage_initial\n"
        " debut_isovaleur_%s\n  actif 1\n%s  1\n  debut_tableau_ddl_aux_noeuds %s fin_tableau_ddl_aux_noeuds\n"
        "  debut_tableau_ddl_aux_elements SIG11 contrainte_mises fin_tableau_ddl_aux_elements\n"
        "  deb_list_GrandEvoluee_element SIGMA_PRINCIPALES fin_list_GrandEvoluee_element\n"
        " fin_isovaleur_%s\n debut_deformee\n  actif 1\n fin_deformee\nfin_visualisation_%s\n"
        % (f, f, "  transfert_aux_noeuds 1\n" if f == "Gid" else "", liste, f, f))
    return ("debut_fichier_commande_visu\n" + bloc("Gmsh", "X1") + bloc("Gid", "X1 1") +
            "fin_fichier_commande_visu\n")


def ouvre(chemin, ech, nom):
    gmsh.clear()
    erreurs = kv.erreurs_gmsh(chemin)
    return ech.verifie(not erreurs, "%s: %s: erreurs de Gmsh %s" % (nom, os.path.basename(chemin), erreurs))


def verifie_elements_gmsh(ech, nom, famille, nb_elements, nbne_dessin):
    """The elements Gmsh has read: one type of the family and count of nodes, as many as
    written, each of constant positive Jacobian; False when they are not of one type."""
    # the elements (the node references are drawn as points)
    types, etags, _ = gmsh.model.mesh.getElements()
    props = [gmsh.model.mesh.getElementProperties(t) for t in types]
    garde = [k for k, p in enumerate(props) if p[1] > 0]
    types, etags, props = [types[k] for k in garde], [etags[k] for k in garde], [props[k] for k in garde]
    if not ech.verifie(len(types) == 1 and props[0][0].startswith(famille) and props[0][3] == nbne_dessin
                       and len(etags[0]) == nb_elements,
                       "%s: Gmsh lit %s (%s), attendu %d %s de %d noeuds"
                       % (nom, [p[0] for p in props], [len(e) for e in etags], nb_elements, famille, nbne_dessin)):
        return False
    dim_el = props[0][1]
    locaux, _ = gmsh.model.mesh.getIntegrationPoints(types[0], "Gauss3")
    _, dets, _ = gmsh.model.mesh.getJacobians(types[0], locaux)
    npt = len(dets) // nb_elements
    for e in range(nb_elements):
        d = dets[npt * e:npt * e + npt]
        # an affine element: one Jacobian; a line or a face in space has a positive measure
        ech.verifie(min(d) > 0 and max(d) - min(d) <= 1e-9 * max(d),
                    "%s: element %d lu par Gmsh, jacobiens %s (dimension %d)" % (nom, e + 1, list(d), dim_el))
    return True


def verifie_gmsh(ech, nom, rep, geom, nb_elements, nb_noeuds, nbne_dessin):
    famille = FAMILLES[re.match(r"[A-Z]+?(?=\d)", geom).group(0)][0]
    if not ouvre(os.path.join(rep, "m_Gmsh.msh"), ech, nom):
        return
    if famille == "Point":
        # a point element: element 1, a Gmsh point on its node (the node references are
        # points too, and nothing else is drawn)
        t, noeuds = gmsh.model.mesh.getElement(1)[:2]
        p = gmsh.model.mesh.getElementProperties(t)
        autres = [gmsh.model.mesh.getElementProperties(t)[0] for t in gmsh.model.mesh.getElements()[0]
                  if gmsh.model.mesh.getElementProperties(t)[1] > 0]
        ech.verifie(p[0].startswith("Point") and list(noeuds) == [1] and not autres,
                    "%s: Gmsh lit l'element 1 comme %s de noeuds %s (et %s), attendu un point du noeud 1"
                    % (nom, p[0], list(noeuds), autres))
    elif not verifie_elements_gmsh(ech, nom, famille, nb_elements, nbne_dessin):
        return
    for pos in sorted(glob.glob(os.path.join(rep, "m_Gmsh", "*.pos"))):
        if not ouvre(pos, ech, nom):
            continue
        for v in gmsh.view.getTags():
            nb = int(gmsh.option.getNumber("View[%d].NbTimeStep" % gmsh.view.getIndex(v)))
            _, tags, data, _, _ = gmsh.view.getModelData(v, nb - 1)
            ech.verifie(len(tags) == nb_noeuds and all(len(x) > 0 for x in data),
                        "%s: %s, dernier pas: %d noeuds portent une valeur sur %d"
                        % (nom, os.path.basename(pos), len(tags), nb_noeuds))


# GiD's node order of its quadratic kinds: the middle node of each edge (ends, middle), from 1
GID_MILIEUX = {
    ("Linear", 3): [(1, 2, 3)],
    ("Triangle", 6): [(1, 2, 4), (2, 3, 5), (3, 1, 6)],
    ("Quadrilateral", 8): [(1, 2, 5), (2, 3, 6), (3, 4, 7), (4, 1, 8)],
    ("Tetrahedra", 10): [(1, 2, 5), (2, 3, 6), (3, 1, 7), (1, 4, 8), (2, 4, 9), (3, 4, 10)],
    ("Hexahedra", 20): [(a, b, 9 + k) for k, (a, b) in enumerate(H_ARETES)],
}
GID_MILIEUX[("Quadrilateral", 9)] = GID_MILIEUX[("Quadrilateral", 8)]
GID_MILIEUX[("Hexahedra", 27)] = GID_MILIEUX[("Hexahedra", 20)]

# and the nodes at the centres of faces and volume of its complete kinds (the corners that
# they are the mean of, the node), from 1: the quadrangle's centre; the hexahedron's faces
# 1-2-3-4, 1-2-6-5, 2-3-7-6, 3-4-8-7, 1-4-8-5, 5-6-7-8, then its centre
GID_CENTRES = {
    ("Quadrilateral", 9): [((1, 2, 3, 4), 9)],
    ("Hexahedra", 27): [(f, 21 + k) for k, f in enumerate(H_FACES)] + [(tuple(range(1, 9)), 27)],
}


def dessin_gid(geom, nbne):
    """(GiD type, nodes per element) the manual gives for a kind: its own, but for the wedges,
    hexahedra whose nodes repeat, and the cubic triangles and quadrangles, drawn by their
    corners."""
    famille = FAMILLES[re.match(r"[A-Z]+?(?=\d)", geom).group(0)][1]
    if geom.startswith("P"):
        return "Hexahedra", {6: 8, 15: 20, 18: 27}[nbne]
    if geom in ("TR10", "Q16"):
        return famille, 3 if geom == "TR10" else 4
    return famille, nbne


def verifie_gid(ech, nom, rep, geom, nbne_dessin, nb_pti, nb_elements):
    famille, nbne_dessin = dessin_gid(geom, nbne_dessin)
    with open(os.path.join(rep, "m_Gid.msh")) as f:
        msh = f.read()
    entetes = re.findall(r'MESH\s+"[^"]*"\s+dimension\s+(\d)\s+Elemtype\s+(\S*)\s+Nnode\s+(\d+)', msh)
    ech.verifie([(t, int(n)) for _, t, n in entetes] == [(famille, nbne_dessin)],
                "%s: GiD en-tetes %s, attendu %s de %d noeuds" % (nom, entetes, famille, nbne_dessin))
    bloc = re.search(r"^\s*Elements\s*\n(.*?)^\s*end elements", msh, re.M | re.S | re.I)
    lignes = [l.split() for l in bloc.group(1).splitlines() if l.split() and not l.strip().startswith("#")] \
        if bloc else []
    ech.verifie(len(lignes) == nb_elements and all(len(l) == nbne_dessin + 2 for l in lignes),
                "%s: GiD elements %s, attendu %d lignes de %d noeuds" % (nom, lignes, nb_elements, nbne_dessin))
    # read in GiD's order, each middle node sits at the middle of its edge
    coords = re.search(r"^\s*Coordinates\s*\n(.*?)^\s*end coordinates", msh, re.M | re.S | re.I)
    x = {int(l.split()[0]): [float(c) for c in l.split()[1:4]]
         for l in (coords.group(1).splitlines() if coords else []) if l.split() and not l.strip().startswith("#")}
    for l in lignes:
        n = [int(v) for v in l[1:1 + nbne_dessin]]
        if len(n) < nbne_dessin:
            continue
        faux = [(a, b, m) for a, b, m in GID_MILIEUX.get((famille, nbne_dessin), [])
                if max(abs((x[n[a - 1]][c] + x[n[b - 1]][c]) / 2 - x[n[m - 1]][c]) for c in range(3)) > 1e-12]
        ech.verifie(not faux, "%s: GiD element %s, noeuds milieux hors du milieu de leur arete (extremites, milieu): %s"
                    % (nom, l[0], faux))
        # the centres of a wedge drawn as a hexahedron are the nodes it has on those faces
        if geom.startswith("P"):
            continue
        faux = [(c, m) for c, m in GID_CENTRES.get((famille, nbne_dessin), [])
                if max(abs(sum(x[n[a - 1]][k] for a in c) / len(c) - x[n[m - 1]][k]) for k in range(3)) > 1e-12]
        ech.verifie(not faux, "%s: GiD element %s, noeuds centres hors du centre de leur face ou du volume "
                    "(sommets, centre): %s" % (nom, l[0], faux))
    with open(os.path.join(rep, "m_Gid.res")) as f:
        res = f.read()
    points = re.findall(r'GaussPoints\s+"[^"]*"\s+Elemtype\s+(\S+)[^\n]*\n(?:[^\n]*\n)*?\s*Number Of Gauss Points:\s*(\d+)',
                        res)
    ech.verifie(points == [(famille, str(nb_pti))],
                "%s: GiD points %s, attendu %s de %d points" % (nom, points, famille, nb_pti))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    gmsh.initialize()
    gmsh.option.setNumber("General.Terminal", 0)
    try:
        for kind, geom, nb_pti, dim, genre in LIGNES:
            nom = "%s (dimension %d)" % (kind, dim)
            X, lignes = maillage(kind, geom, genre)
            rep = kv.dossier("elements_vues")
            kv.ecrit(os.path.join(rep, "m.info"), commande(kind, dim, genre, X, lignes))
            kv.ecrit(os.path.join(rep, "m.CVisu"), cvisu())
            code, sortie = kv.lance(exe, rep, "m")
            if not ech.verifie(code == 0 and "non traite" not in sortie,
                               "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                continue
            # an SFE element is drawn by its own triangle (of 3 or 6 nodes), not its patch
            nbne_dessin = len(GEOMETRIES[geom])
            verifie_gmsh(ech, nom, rep, geom, len(lignes), len(X), nbne_dessin)
            verifie_gid(ech, nom, rep, geom, nbne_dessin, nb_pti, len(lignes))
    finally:
        gmsh.finalize()
    ech.fin()


if __name__ == "__main__":
    main()
