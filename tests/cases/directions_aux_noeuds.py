"""Principal directions at the nodes (DIRECTIONS_PRINC_DEF, DIRECTIONS_PRINC_SIGMA), in the
Gmsh views and in the nodal group of GiD, for every family in homogeneous states.

Every node is moved by u = H x, H symmetric: the strain and the stress of an isotropic law
are coaxial with H, so each nodal direction must be a unit vector v with H v = (v.H v) v,
the directions of a node orthogonal to one another. The states: uniaxial stress (the two
lateral values equal), equibiaxial (the two first equal), three distinct values with shear,
and uniaxial stress turned off the axes. At the points the directions of a repeated value
are any unit vectors of its space, each of either sign: the nodes must not mix them.
In a state that varies (a hexahedron bent, two sheared differently) the directions of a node
are those of its nodal tensor, the view DEFORMATION_COURANTE or CONTRAINTE_COURANTE of the
same node in Gmsh.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import invariants_plans as ip  # noqa: E402
import kvcases as kv  # noqa: E402
import vues_elements_reperes as vues  # noqa: E402

D, NU = ip.D, ip.NU
# the displacements are imposed: the state is homogeneous to rounding, the files write 12
# digits; an eigenvector residual |H v - (v.H v) v| is then of order 1e-12 |H|, |H| ~ D
TOL_UNITE = 1e-9
TOL_PROPRE = 1e-9 * D


def rotation(ax, az):
    """Rotation by az about z, then by ax about x."""
    cx, sx, cz, sz = math.cos(ax), math.sin(ax), math.cos(az), math.sin(az)
    rz = [[cz, -sz, 0.], [sz, cz, 0.], [0., 0., 1.]]
    rx = [[1., 0., 0.], [0., cx, -sx], [0., sx, cx]]
    return kv.mat_mul(rx, rz)


def tourne(h, r):
    return kv.mat_mul(kv.mat_mul(r, h), kv.transpose(r))


def diag(a, b, c):
    return [[a, 0., 0.], [0., b, 0.], [0., 0., c]]


# uniaxial stress of the 3D law; equibiaxial stress: the strain across 2 nu / (1 - nu)
ETATS_3D = {
    "uniaxial": diag(D, -NU * D, -NU * D),
    "equibiaxial": diag(D, D, -2 * NU / (1 - NU) * D),
    "distinctes": [[D, 0.3 * D, 0.], [0.3 * D, -0.4 * D, 0.], [0., 0., 0.2 * D]],
    "tourne": tourne(diag(D, -NU * D, -NU * D), rotation(math.radians(40.), math.radians(30.))),
}
# in the plane (z free for the plane-stress membrane): uniaxial stress gives eps33 = eps22
ETATS_PLAN = {
    "uniaxial": diag(D, -NU * D, 0.),
    "equibiaxial": diag(D, D, 0.),
    "distinctes": [[D, 0.3 * D, 0.], [0.3 * D, -0.4 * D, 0.], [0., 0., 0.]],
    "tourne": tourne(diag(D, -NU * D, 0.), rotation(0., math.radians(30.))),
}

CUBE = ip.CUBE
DEUX_CUBES = CUBE + [(2., 0., 0.), (2., 1., 0.), (2., 0., 1.), (2., 1., 1.)]
TETRA = [(0., 0., 0.), (1., 0., 0.), (0., 1., 0.), (0., 0., 1.)]
PENTA = [(0., 0., 0.), (1., 0., 0.), (0., 1., 0.), (0., 0., 1.), (1., 0., 1.), (0., 1., 1.)]


def maillage(genre, pts, connexions):
    t = "nom_maillage M\nnoeuds\n  %d NOEUDS\n" % len(pts)
    t += "".join("  %d %s\n" % (k + 1, " ".join("%.15g" % x for x in p)) for k, p in enumerate(pts))
    t += "elements\n  %d ELEMENTS\n" % len(connexions)
    t += "".join("  %d %s %s\n" % (e + 1, genre, " ".join(str(n) for n in c)) for e, c in enumerate(connexions))
    t += " E_TOUT %s\n" % " ".join(str(e + 1) for e in range(len(connexions)))
    t += "".join(" N_%d %d\n" % (k + 1, k + 1) for k in range(len(pts)))
    return t


# (family, dimension, kind, points, connexions, law, thickness data, states, z held)
FAMILLES = [
    ("hexaedre", 3, "HEXAEDRE LINEAIRE", CUBE, [range(1, 9)], "ISOELAS", "", ETATS_3D, False),
    # node 2, 3, 6, 7 shared: each element brings its own choice of the directions
    ("deux hexaedres", 3, "HEXAEDRE LINEAIRE", DEUX_CUBES, [range(1, 9), [2, 9, 10, 3, 6, 11, 12, 7]],
     "ISOELAS", "", ETATS_3D, False),
    ("tetraedre", 3, "TETRAEDRE LINEAIRE", TETRA, [range(1, 5)], "ISOELAS", "", ETATS_3D, False),
    ("pentaedre", 3, "PENTAEDRE LINEAIRE", PENTA, [range(1, 7)], "ISOELAS", "", ETATS_3D, False),
    ("quadrangle 2D", 2, "QUADRANGLE LINEAIRE", ip.CARRE, [range(1, 5)], "ISOELAS2D_D", ip.EP, ETATS_PLAN, False),
    ("triangle 2D", 2, "TRIANGLE LINEAIRE", ip.TRIANGLE, [range(1, 4)], "ISOELAS2D_D", ip.EP, ETATS_PLAN, False),
    ("membrane quadrangle", 3, "QUADRANGLE LINEAIRE", ip.CARRE_Z, [range(1, 5)], "ISOELAS2D_C", ip.EP,
     ETATS_PLAN, True),
    ("membrane triangle", 3, "TRIANGLE LINEAIRE", [p + (0.,) for p in ip.TRIANGLE], [range(1, 4)], "ISOELAS2D_C",
     ip.EP, ETATS_PLAN, True),
]

EVOLUEES = "DIRECTIONS_PRINC_DEF DIRECTIONS_PRINC_SIGMA DEFORMATION_COURANTE CONTRAINTE_COURANTE"
TENSEURS = {"DIRECTIONS_PRINC_DEF": "DEFORMATION_COURANTE", "DIRECTIONS_PRINC_SIGMA": "CONTRAINTE_COURANTE"}

# states that vary: (row, family, displacement of a point)
VARIABLES = [
    ("hexaedre flechi", FAMILLES[0], lambda p: (D * p[0] * (1. + p[1]), -0.2 * D * p[1] * p[0], 0.1 * D * p[2])),
    ("deux hexaedres cisailles", FAMILLES[1],
     lambda p: (D * p[0], D * (0.5 * p[0] * p[0] - 0.3 * p[1]), -0.3 * D * p[2] * (1. + p[0]))),
]


def cvisu():
    gmsh = vues.bloc("Gmsh", vues.listes("EPS11", EVOLUEES))
    gid = vues.bloc("Gid", "  transfert_aux_noeuds 1\n" + vues.listes("EPS11", EVOLUEES))
    return vues.cvisu(gmsh, gid)


def homogene(h, dim):
    return lambda p: tuple(sum(h[i][j] * (list(p) + [0.])[j] for j in range(3)) for i in range(dim))


def lance(exe, ech, nom, famille, dep):
    _, dim, genre, pts, connexions, loi, epaisseur, _, z_tenu = famille
    texte_blocages = ip.blocages(pts, dep, None)
    if z_tenu:
        texte_blocages += "".join("  N_%d UZ\n" % (k + 1) for k in range(len(pts)))
    texte = ip.info(dim, maillage(genre, pts, connexions), loi, epaisseur, texte_blocages)
    rep = kv.dossier("directions")
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    kv.ecrit(os.path.join(rep, "c.CVisu"), cvisu())
    code, sortie = kv.lance(exe, rep, "c")
    if not ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie), "%s: code %d\n%s"
                       % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    return rep, len(pts)


def directions(ech, nom, rep, nb_noeuds, racine, nb_dir):
    """{format: per node, the list of its directions}."""
    res = {}
    try:
        g = os.path.join(rep, "c_Gmsh", "c_%s_evolue_pti_Gmsh.pos" % racine)
        vs = [vues.vue_gmsh_vecteur(g, "%s_%d" % (racine, k)) for k in range(1, nb_dir + 1)]
        res["Gmsh"] = [[v[n] for v in vs] for n in range(1, nb_noeuds + 1)]
        vs = [vues.vue_gid(os.path.join(rep, "c_Gid.res"), "%s%d_N" % (racine, k)) for k in range(1, nb_dir + 1)]
        res["GiD"] = [[v[n] for v in vs] for n in range(nb_noeuds)]
    except (ValueError, OSError, IndexError, KeyError) as e:
        ech.verifie(False, "%s: %s: %s" % (nom, racine, e))
    return res


def nodal(ech, nom, rep, racine):
    """Per node the 3 x 3 nodal tensor of the directions racine, from Gmsh."""
    try:
        t = vues.vue_gmsh_vecteur(os.path.join(rep, "c_Gmsh", "c_%s_evolue_pti_Gmsh.pos" % TENSEURS[racine]),
                                  TENSEURS[racine])
        return [[v[3 * i:3 * i + 3] for i in range(3)] for _, v in sorted(t.items())]
    except (ValueError, OSError, IndexError) as e:
        ech.verifie(False, "%s: %s: %s" % (nom, TENSEURS[racine], e))
        return None


def verifie(ech, nom, h, vecteurs, tol=TOL_PROPRE):
    for k, v in enumerate(vecteurs):
        v = list(v) + [0.] * (3 - len(v))
        ech.verifie(abs(math.sqrt(sum(x * x for x in v)) - 1.) <= TOL_UNITE, "%s: direction %d %r n'est pas unitaire"
                    % (nom, k + 1, v))
        hv = [sum(h[i][j] * v[j] for j in range(3)) for i in range(3)]
        l = sum(hv[i] * v[i] for i in range(3))
        r = math.sqrt(sum((hv[i] - l * v[i]) ** 2 for i in range(3)))
        ech.verifie(r <= tol, "%s: direction %d %r n'est pas propre (residu %.3g)" % (nom, k + 1, v, r))
        for m in range(k):
            w = list(vecteurs[m]) + [0.] * (3 - len(vecteurs[m]))
            ech.verifie(abs(sum(a * b for a, b in zip(v, w))) <= TOL_UNITE, "%s: directions %d et %d non orthogonales"
                        % (nom, m + 1, k + 1))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    familles = FAMILLES if not kv.sanitise(exe) else [FAMILLES[1], FAMILLES[6]]
    for famille in familles:
        etats = famille[7] if not kv.sanitise(exe) else {e: famille[7][e] for e in ("uniaxial", "tourne")}
        for etat, h in sorted(etats.items()):
            nom = "%s %s" % (famille[0], etat)
            r = lance(exe, ech, nom, famille, homogene(h, famille[1]))
            if r is None:
                continue
            rep, nb = r
            # a membrane in space has three directions, its normal among them
            nb_dir = 3 if famille[1] == 3 else 2
            for racine in ("DIRECTIONS_PRINC_DEF", "DIRECTIONS_PRINC_SIGMA"):
                for fmt, noeuds in sorted(directions(ech, nom, rep, nb, racine, nb_dir).items()):
                    for n, vecteurs in enumerate(noeuds):
                        verifie(ech, "%s %s %s noeud %d" % (nom, fmt, racine, n + 1), h, vecteurs)
    for nom, famille, dep in (VARIABLES if not kv.sanitise(exe) else VARIABLES[1:]):
        r = lance(exe, ech, nom, famille, dep)
        if r is None:
            continue
        rep, nb = r
        for racine in ("DIRECTIONS_PRINC_DEF", "DIRECTIONS_PRINC_SIGMA"):
            tenseurs = nodal(ech, nom, rep, racine)
            if tenseurs is None or not ech.verifie(len(tenseurs) == nb, "%s: %d noeuds" % (nom, len(tenseurs))):
                continue
            for fmt, noeuds in sorted(directions(ech, nom, rep, nb, racine, 3).items()):
                for n, vecteurs in enumerate(noeuds):
                    # the 12 digits written of a tensor of scale |A|
                    a = tenseurs[n]
                    echelle = max(abs(x) for l in a for x in l)
                    verifie(ech, "%s %s %s noeud %d" % (nom, fmt, racine, n + 1), a, vecteurs, 1e-9 * echelle)
    ech.fin()


if __name__ == "__main__":
    main()
