"""Von Mises and Tresca stresses of every element family and law dimension, in every file
that writes them: the `VonMises` of `.res`, the `contrainte_mises` and `contrainte_tresca`
views of Gmsh and GiD, the `Mises` and `Tresca` columns of `_cab.ison`.

Each row is one element (a patch of shell triangles) under a homogeneous state set by imposed displacements. Its
principal stresses are read from `.res` and checked against the closed form of the state;
the derived stresses of every file must be those of the whole 3D state: a bar (s, 0, 0),
a plane-stress tensor (s1, s2, 0), a plane-strain one (s1, s2, s33) with the stress that
keeps the plane s33 = nu (s1 + s2) (Hooke, and Prandtl-Reuss or Maxwell in their elastic
range), an axisymmetric or 3D one its own three. The nodes of `_cab.ison` hold the same
state, the stress across the plane included, and the error of each element against that nodal
field is nil. Every derived stress of the Gmsh and GiD views, scalar and typed, at the points
and at the nodes, is that of the components the same file prints; so are those of the typed
stress tensor CONTRAINTE_COURANTE of the same file (its Mises by the reader's own formula, its
eigenvalues), whose 33 slot in dimension 2 is the stress across the plane (plane strain) or
the hoop stress (axisymmetry), 0 in plane stress.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
import plaque_sfe_traction as sfe  # noqa: E402
import vues_elements_reperes as vues  # noqa: E402

E, NU, D = 1000., 0.3, 0.001
LAMBDA = E * NU / ((1 + NU) * (1 - 2 * NU))
MU = E / (2 * (1 + NU))

COMPOSANTES = {2: ["SIG11", "SIG22", "SIG12"], 3: ["SIG11", "SIG22", "SIG33", "SIG12", "SIG23", "SIG13"]}
DERIVEES = ["contrainte_mises", "contrainte_tresca", "Sigma_principaleI", "Sigma_principaleII", "Sigma_principaleIII"]
EVOLUEES = ["SIGMA_PRINCIPALES", "CONTRAINTE_MISES", "CONTRAINTE_TRESCA", "CONTRAINTE_COURANTE"]


def cvisu(dim):
    """Both formats: the components of the dimension and every derived stress, scalar and
    typed, at the points; GiD also at the nodes."""
    listes = ("  1\n  debut_tableau_ddl_aux_elements %s fin_tableau_ddl_aux_elements\n"
              "  deb_list_GrandEvoluee_element %s fin_list_GrandEvoluee_element\n"
              % (" ".join(COMPOSANTES[dim] + DERIVEES), " ".join(EVOLUEES)))
    return ("debut_fichier_commande_visu\ndebut_visualisation_Gmsh\n debut_isovaleur_Gmsh\n  actif 1\n%s"
            " fin_isovaleur_Gmsh\nfin_visualisation_Gmsh\ndebut_visualisation_Gid\n debut_isovaleur_Gid\n"
            "  actif 1\n  transfert_aux_noeuds 1\n%s fin_isovaleur_Gid\nfin_visualisation_Gid\n"
            "fin_fichier_commande_visu\n" % (listes, listes))


CARRE_2D = """nom_maillage M
noeuds
  4 NOEUDS
  1 0. 0.
  2 1. 0.
  3 1. 1.
  4 0. 1.
elements
  1 ELEMENTS
  1 QUADRANGLE LINEAIRE 1 2 3 4
 N_X0 1 4
 N_X1 2 3
 N_Y0 1 2
 N_Y1 3 4
"""

CARRE_3D = re.sub(r"^(  \d) (\S+) (\S+)$", r"\1 \2 \3 0.", CARRE_2D, flags=re.M)

CUBE = kv.hexaedre("M", 1, " N_X0 1 4 5 8\n N_X1 2 3 6 7\n N_Y0 1 2 5 6\n N_Y1 3 4 7 8\n N_Z0 1 2 3 4\n")

# a ring r in [1, 2], z in [0, 1]: u_r = D r makes eps_rr = eps_tt = D everywhere
ANNEAU = """nom_maillage M
noeuds
  4 NOEUDS
  1 1. 0. 0.
  2 2. 0. 0.
  3 2. 1. 0.
  4 1. 1. 0.
elements
  1 ELEMENTS
  1 QUAD_AXI LINEAIRE _cm1pti 1 2 3 4
 N_X0 1 4
 N_X1 2 3
 N_Y0 1 2
"""

BARRE = """nom_maillage M
noeuds
  2 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
elements
  1 ELEMENTS
  1 POUT BIE1 1 2
 N_X0 1
 N_X1 2
"""

# the unit square turned 30 degrees about x; a strain with shear whose global components
# all lean on the normal
COS30, SIN30 = math.cos(math.pi / 6), 0.5
CARRE_INCLINE = """nom_maillage M
noeuds
  4 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
  3 1. %.15g %.15g
  4 0. %.15g %.15g
elements
  1 ELEMENTS
  1 QUADRANGLE LINEAIRE 1 2 3 4
 N_X0 1 4
 N_1 1
 N_2 2
 N_3 3
 N_4 4
""" % (COS30, SIN30, COS30, SIN30)


def blocages_inclines(ex, ey, gxy):
    """Each node of the turned square moved by u = (ex x + gxy y') e1 + ey y' t2 (y' along
    the plane's second axis t2 = (0, cos 30, sin 30))."""
    t = ""
    for k, (x, y) in enumerate(((0., 0.), (1., 0.), (1., 1.), (0., 1.)), start=1):
        u1, u2 = ex * x + gxy * y, ey * y
        t += "  N_%d 'UX= %.15g' 'UY= %.15g' 'UZ= %.15g'\n" % (k, u1, u2 * COS30, u2 * SIN30)
    return t


# an axisymmetric shell segment leaning in its meridian plane: u = (D x, 2 D y) gives it a
# uniform state, eps_hoop = D and eps_meridian = D (tx^2 + 2 ty^2), whose normal lies in
# the meridian plane
SEGMENT_AXI = """nom_maillage M
noeuds
  2 NOEUDS
  1 1. 0. 0.
  2 1.5 1. 0.
elements
  1 ELEMENTS
  1 SEG_AXI BIE1 1 2
 N_X0 1
 N_1 1
 N_2 2
"""


def maillage_points(elements):
    """A mesh of the elements [(kind, [node coordinates])], the nodes numbered as they first
    come; a reference N_k per node k (and N_X0, the nodes at x = 0). Returns the mesh and
    the coordinates of its nodes."""
    pts = []
    for _, l in elements:
        pts += [p for p in l if p not in pts]
    t = "nom_maillage M\nnoeuds\n  %d NOEUDS\n" % len(pts)
    t += "".join("  %d %s\n" % (k + 1, " ".join("%.15g" % x for x in p)) for k, p in enumerate(pts))
    t += "elements\n  %d ELEMENTS\n" % len(elements)
    t += "".join("  %d %s %s\n" % (k + 1, genre, " ".join(str(pts.index(p) + 1) for p in l))
                 for k, (genre, l) in enumerate(elements))
    t += " N_X0 %s\n" % " ".join(str(k + 1) for k, p in enumerate(pts) if p[0] == 0.)
    t += "".join(" N_%d %d\n" % (k + 1, k + 1) for k in range(len(pts)))
    return t, pts


def blocages_affines(pts, ex, ey, gxy):
    """Each node moved by u = (ex x + gxy y, ey y): a uniform strain with shear."""
    return "".join("  N_%d 'UX= %.15g' 'UY= %.15g'\n" % (k + 1, ex * p[0] + gxy * p[1], ey * p[1])
                   for k, p in enumerate(pts))


# the unit square in one 8-node quadrangle and in two 6-node triangles; the ring r in [1, 2],
# z in [0, 1] in one 8-node axisymmetric quadrangle
CARRE_Q8, PTS_Q8 = maillage_points([("QUADRANGLE QUADRATIQUE", [
    (0., 0.), (1., 0.), (1., 1.), (0., 1.), (.5, 0.), (1., .5), (.5, 1.), (0., .5)])])
CARRE_T6, PTS_T6 = maillage_points([
    ("TRIANGLE QUADRACOMPL", [(0., 0.), (1., 0.), (1., 1.), (.5, 0.), (1., .5), (.5, .5)]),
    ("TRIANGLE QUADRACOMPL", [(0., 0.), (1., 1.), (0., 1.), (.5, .5), (.5, 1.), (0., .5)])])
ANNEAU_Q8, PTS_ANNEAU_Q8 = maillage_points([("QUAD_AXI QUADRATIQUE", [
    (1., 0., 0.), (2., 0., 0.), (2., 1., 0.), (1., 1., 0.), (1.5, 0., 0.), (2., .5, 0.), (1.5, 1., 0.),
    (1., .5, 0.)])])


def plaque_sfe():
    """A unit plate of 2 x 2 cells cut into SFE3 triangles (with their patches), z = 0."""
    coords, triangles, _ = kv.plaque(1., 1., 2, 2, triangles=True)
    t = "nom_maillage M\nnoeuds\n  %d NOEUDS\n" % len(coords)
    t += "".join("  %d %g %g 0.\n" % (k + 1, x, y) for k, (x, y) in enumerate(coords))
    t += "elements\n  %d ELEMENTS\n" % len(triangles)
    t += "".join("  %d TRIANGLE SFE3 %s\n" % (k + 1, " ".join(map(str, e)))
                 for k, e in enumerate(sfe.patchs(triangles)))
    for nom, test in (("N_X0", lambda x, y: x == 0.), ("N_X1", lambda x, y: x == 1.),
                      ("N_Y0", lambda x, y: y == 0.), ("N_Y1", lambda x, y: y == 1.)):
        t += " %s %s\n" % (nom, " ".join(str(k + 1) for k, (x, y) in enumerate(coords) if test(x, y)))
    return t


ECROUISSAGE = """les_courbes_1D
  ecr COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 1000.
      Coordonnee dim= 2 1. 2000.
    Fin_des_coordonnees_des_points
"""

PLAN_BIAX = "  N_X0 UX\n  N_Y0 UY\n  N_X1 'UX= %g'\n  N_Y1 'UY= %g'\n" % (D, D)
PLAN_CIS = "  N_X0 UX\n  N_Y0 UY\n  N_X1 'UX= %g'\n  N_Y1 'UY= %g'\n" % (D, -D)
PLAN_UNI = "  N_X0 UX\n  N_Y0 UY\n  N_X1 'UX= %g'\n  N_Y1 UY\n" % D
MEMB_BIAX = PLAN_BIAX + "  N_TOUT UZ\n"


# closed forms of the small-strain states (principal values, s33)
def contraintes_planes(ex, ey, nu):
    e = E / (1 - nu * nu)
    return [e * (ex + nu * ey), e * (ey + nu * ex)], 0.


def deformations_planes(ex, ey):
    s1 = LAMBDA * (ex + ey) + 2 * MU * ex
    s2 = LAMBDA * (ex + ey) + 2 * MU * ey
    return [s1, s2], NU * (s1 + s2)


def principales_plan(s11, s22, s12):
    c, r = (s11 + s22) / 2, math.hypot((s11 - s22) / 2, s12)
    return [c + r, c - r]


def deformations_planes_cis(ex, ey, gxy):
    s11, s22 = LAMBDA * (ex + ey) + 2 * MU * ex, LAMBDA * (ex + ey) + 2 * MU * ey
    return principales_plan(s11, s22, MU * gxy), NU * (s11 + s22)


def contraintes_planes_cis(ex, ey, gxy, nu):
    e = E / (1 - nu * nu)
    return principales_plan(e * (ex + nu * ey), e * (ey + nu * ex), E / (2 * (1 + nu)) * gxy), 0.


# (row, dimension, mesh, law block, element data, blocages, closed form, its s33 source)
#   s33: "plan" = nu (s1 + s2) of the principal values read, "zero" = 0, None: 3 values
LIGNES = [
    ("3D hexaedre ISOELAS", 3, CUBE, "ISOELAS\n    %g %g" % (E, NU), "",
     "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_X1 'UX= %g'\n  N_Y1 'UY= %g'\n" % (D, D / 2),
     None, None),
    ("contraintes planes ISOELAS2D_C, cisaillement pur", 2, CARRE_2D, "ISOELAS2D_C\n    %g 0." % E,
     "epaisseurs\n  E_TOUT 1.\n", PLAN_CIS, contraintes_planes(D, -D, 0.), "zero"),
    ("contraintes planes ISOELAS2D_C, equibiaxial", 2, CARRE_2D, "ISOELAS2D_C\n    %g %g" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", PLAN_BIAX, contraintes_planes(D, D, NU), "zero"),
    ("deformations planes ISOELAS2D_D, equibiaxial", 2, CARRE_2D, "ISOELAS2D_D\n    %g %g" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", PLAN_BIAX, deformations_planes(D, D), "plan"),
    ("deformations planes ISOELAS2D_D, uniaxial", 2, CARRE_2D, "ISOELAS2D_D\n    %g %g" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", PLAN_UNI, deformations_planes(D, 0.), "plan"),
    ("deformations planes PRANDTL_REUSS2D_D elastique", 2, CARRE_2D,
     "PRANDTL_REUSS2D_D\n    E= %g nu= %g\n    loi_ecrouissage ecr" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", PLAN_UNI, deformations_planes(D, 0.), "plan"),
    ("deformations planes MAXWELL2D_D tres visqueuse", 2, CARRE_2D,
     "MAXWELL2D_D\n    E= %g nu= %g mu= 1.e12 mu_p= 1.e12\n    fin_coeff_MAXWELL2D_D" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", PLAN_UNI, deformations_planes(D, 0.), "plan"),
    ("membrane ISOELAS2D_C", 3, CARRE_3D, "ISOELAS2D_C\n    %g %g" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", MEMB_BIAX, contraintes_planes(D, D, NU), "zero"),
    ("membrane LOI_DEFORMATIONS_PLANES sur ISOELAS", 3, CARRE_3D,
     "LOI_DEFORMATIONS_PLANES\n    ISOELAS\n      %g %g\n    fin_loi_deformation_plane" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", MEMB_BIAX, deformations_planes(D, D), "plan"),
    ("membrane ISOELAS2D_D", 3, CARRE_3D, "ISOELAS2D_D\n    %g %g" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", MEMB_BIAX, deformations_planes(D, D), "plan"),
    ("membrane inclinee LOI_DEFORMATIONS_PLANES sur ISOELAS, cisaillement", 3, CARRE_INCLINE,
     "LOI_DEFORMATIONS_PLANES\n    ISOELAS\n      %g %g\n    fin_loi_deformation_plane" % (E, NU),
     "epaisseurs\n  E_TOUT 1.\n", blocages_inclines(2 * D, -D, D), None, "plan"),
    ("coque SFE3 ISOELAS2D_D", 3, plaque_sfe(), "ISOELAS2D_D\n    %g %g" % (E, NU),
     "epaisseurs\n  E_TOUT 0.1\n", MEMB_BIAX, deformations_planes(D, D), "plan"),
    ("coque axisymetrique SEG_AXI ISOELAS2D_D", 3, SEGMENT_AXI, "ISOELAS2D_D\n    %g %g" % (E, NU),
     "epaisseurs\n  E_TOUT 0.1\n", "  N_1 'UX= %g' UY\n  N_2 'UX= %g' 'UY= %g'\n" % (D, 1.5 * D, 2 * D), None, "plan"),
    ("coque SFE3 ISOELAS2D_C", 3, plaque_sfe(), "ISOELAS2D_C\n    %g %g" % (E, NU),
     "epaisseurs\n  E_TOUT 0.1\n", MEMB_BIAX, contraintes_planes(D, D, NU), "zero"),
    ("axisymetrique ISOELAS", 3, ANNEAU, "ISOELAS\n    %g %g" % (E, NU), "",
     "  N_X0 'UX= %g'\n  N_X1 'UX= %g'\n  N_Y0 UY\n  N_TOUT UY\n" % (D, 2 * D), None, None),
    ("deformations planes ISOELAS2D_D, quadrangle quadratique, cisaillement", 2, CARRE_Q8,
     "ISOELAS2D_D\n    %g %g" % (E, NU), "epaisseurs\n  E_TOUT 1.\n", blocages_affines(PTS_Q8, 2 * D, -D, D),
     deformations_planes_cis(2 * D, -D, D), "plan"),
    ("deformations planes ISOELAS2D_D, triangles quadratiques, cisaillement", 2, CARRE_T6,
     "ISOELAS2D_D\n    %g %g" % (E, NU), "epaisseurs\n  E_TOUT 1.\n", blocages_affines(PTS_T6, D, D / 2, -D),
     deformations_planes_cis(D, D / 2, -D), "plan"),
    ("contraintes planes ISOELAS2D_C, quadrangle quadratique, cisaillement", 2, CARRE_Q8,
     "ISOELAS2D_C\n    %g %g" % (E, NU), "epaisseurs\n  E_TOUT 1.\n", blocages_affines(PTS_Q8, 2 * D, -D, D),
     contraintes_planes_cis(2 * D, -D, D, NU), "zero"),
    ("axisymetrique ISOELAS, QUAD_AXI QUADRATIQUE", 3, ANNEAU_Q8, "ISOELAS\n    %g %g" % (E, NU), "",
     blocages_affines(PTS_ANNEAU_Q8, D, 0., 0.), None, None),
    ("barre ISOELAS1D en compression", 3, BARRE, "ISOELAS1D\n    %g %g" % (E, NU),
     "sections\n  E_TOUT 1.\nvariation_section\n  E_TOUT 0\n",
     "  N_X0 UX UY UZ\n  N_X1 'UX= %g' UY UZ\n" % (-D), ([-E * D], 0.), "barre"),
]


def info(dim, maillage, loi, donnees, blocages):
    return ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique avec plus avec_remontee_et_calcul_d'erreur\n%s"
            "%schoix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT %s\nmasse_volumique\n  E_TOUT 1.e-9\n%s"
            "blocages\n%scontrole\n  DELTAt 1.\n  TEMPSFIN 1.\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
            "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\nresultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n    Sigma_principale\n_fin_point_info_\n"
            % (dim, maillage.replace(" N_X0", " E_TOUT %s\n N_TOUT %s\n N_X0" % (
                " ".join(str(i) for i in range(1, 1 + int(re.search(r"(\d+) ELEMENTS", maillage).group(1)))),
                " ".join(str(i) for i in range(1, 1 + int(re.search(r"(\d+) NOEUDS", maillage).group(1)))))),
               ECROUISSAGE if "PRANDTL" in loi else "", loi, donnees, blocages))


def principales_res(chemin):
    """Per point: the principal values and the VonMises of the Sigma_principale block."""
    with open(chemin) as f:
        texte = f.read()
    pts = []
    # 1 and 2 components: a title line of names, then one line of values with VonMises last
    for m in re.finditer(r"Contraintes principales\s*\n\s*Sig[^\n]*VonMises\s*\n([^\n]+)", texte):
        v = [float(x) for x in m.group(1).split()]
        pts.append((v[:-1], v[-1]))
    # 1 component: names and values on one line
    for m in re.finditer(r"Contraintes principales\s*\n\s*SigI\s+VonMises\s+(\S+)\s+(\S+)", texte):
        pts.append(([float(m.group(1))], float(m.group(2))))
    # 3 components: SigI SigII SigIII, then "VonMises = "
    for m in re.finditer(r"Contraintes principales\s*\n\s*SigI\s+SigII\s+SigIII\s*\n([^\n]+)\n\s*VonMises\s*=\s*(\S+)",
                         texte):
        pts.append(([float(x) for x in m.group(1).split()], float(m.group(2))))
    return pts


def vue_gid(chemin, nom):
    """The values of the GiD result nom (one per point, every element, last step): a number
    for a scalar, the list of its components for a vector."""
    return [v[0] if len(v) == 1 else v for v in vues.vue_gid(chemin, nom)]


def ison(chemin):
    """Per node of _cab.ison: (its components by name, principal values, Mises, Tresca)."""
    with open(chemin) as f:
        lignes = f.read().splitlines()
    noms = lignes[1].split()
    nb = sum(1 for n in noms if n.startswith("SigI"))
    res = []
    for l in lignes[2:]:
        v = l.split()
        if v and v[0] == "-1":
            x = [float(a) for a in v[1:]]
            res.append((dict(zip(noms[:len(noms) - nb - 2], x)), x[-2 - nb:-2], x[-2], x[-1]))
    return res


def isoe(chemin):
    """Per integration point of _cab.isoe: its components by name."""
    with open(chemin) as f:
        lignes = f.read().splitlines()
    noms = lignes[1].split()
    res = []
    for l in lignes[2:]:
        v = l.split()
        if v and v[0] == "-1":
            x = [float(a) for a in v[1:]]
            res += [dict(zip(noms, x[k:k + len(noms)])) for k in range(0, len(x), len(noms))]
    return res


def tenseur(c):
    """The 3 x 3 symmetric tensor of the components by name (those absent are 0)."""
    g = lambda i, j: c.get("Sig%d%d" % (min(i, j), max(i, j)), 0.)
    return [[g(i, j) for j in (1, 2, 3)] for i in (1, 2, 3)]


def valeurs_propres(a):
    """The eigenvalues of a symmetric 3 x 3 tensor, larger first, by Jacobi rotations: to the
    rounding of the largest one even when two are close (the closed form of the cubic loses
    the square root of the rounding there)."""
    a = [list(r) for r in a]
    for _ in range(50):
        hors = max(abs(a[0][1]), abs(a[0][2]), abs(a[1][2]))
        if hors <= 1e-300 or hors <= 1e-17 * max(abs(a[i][i]) for i in range(3)):
            break
        for p, q in ((0, 1), (0, 2), (1, 2)):
            if a[p][q] == 0.:
                continue
            theta = (a[q][q] - a[p][p]) / (2 * a[p][q])
            t = (1. if theta >= 0. else -1.) / (abs(theta) + math.sqrt(theta * theta + 1.))
            c = 1. / math.sqrt(t * t + 1.)
            sn = t * c
            for k in range(3):
                akp, akq = a[k][p], a[k][q]
                a[k][p], a[k][q] = c * akp - sn * akq, sn * akp + c * akq
            for k in range(3):
                apk, aqk = a[p][k], a[q][k]
                a[p][k], a[q][k] = c * apk - sn * aqk, sn * apk + c * aqk
    return sorted([a[0][0], a[1][1], a[2][2]], reverse=True)


def equivalentes(l):
    l = list(l) + [0.] * (3 - len(l))
    a, b, c = l
    return math.sqrt(((a - b) ** 2 + (b - c) ** 2 + (c - a) ** 2) / 2), (max(l) - min(l)) / 2


def proche(a, b, tol=1e-6):
    return abs(a - b) <= tol * max(1., abs(b))


def a_la_main(comp, s33_plan):
    """Principal values (larger first), von Mises and Tresca of the 3D state whose components
    (by name, SIG11 ...) a file prints; s33_plan: the stress across the plane that the law
    holds, added along z (the planes of the rows lie at z = 0), or None."""
    a = tenseur({k.replace("SIG", "Sig"): v for k, v in comp.items()})
    if s33_plan is not None:
        a[2][2] += s33_plan(comp)
    p = valeurs_propres(a)
    mises, tresca = equivalentes(p)
    return p, mises, tresca


def tenseur_ecrit(v):
    """The 3 x 3 tensor of a typed tensor as a file writes it: Gmsh's 9 components row by
    row, GiD's Matrix A11 A22 A33 A12 A23 A13 or PlainDeformationMatrix A11 A22 A12 A33."""
    if len(v) == 9:
        return [v[0:3], v[3:6], v[6:9]]
    if len(v) == 6:
        a11, a22, a33, a12, a23, a13 = v
    elif len(v) == 4:
        (a11, a22, a12, a33), a23, a13 = v, 0., 0.
    else:
        raise ValueError("tenseur de %d composantes" % len(v))
    return [[a11, a12, a13], [a12, a22, a23], [a13, a23, a33]]


def mises_tenseur(a):
    """Von Mises of a symmetric 3 x 3 tensor from its components."""
    d = (a[0][0] - a[1][1]) ** 2 + (a[1][1] - a[2][2]) ** 2 + (a[2][2] - a[0][0]) ** 2
    return math.sqrt(d / 2 + 3 * (a[0][1] ** 2 + a[1][2] ** 2 + a[0][2] ** 2))


def verifie_fichiers(ech, nom, rep, dim, s33_plan, tol):
    """Each derived stress of each file (Gmsh and GiD at the points, GiD at the nodes) against
    the hand value from the components that the same file prints, to tol of the largest
    stress (the files print 11 significant digits: their rounding, amplified at most three
    times, stays below 2e-10)."""
    gid = os.path.join(rep, "c_Gid.res")
    lecteurs = [
        ("Gmsh", lambda q: [v for _, v in sorted(vues.vue_gmsh_vecteur(
            os.path.join(rep, "c_Gmsh", "c_%s_pti_Gmsh.pos" % q), q).items())],
         lambda q: [v for _, v in sorted(vues.vue_gmsh_vecteur(
             os.path.join(rep, "c_Gmsh", "c_%s_evolue_pti_Gmsh.pos" % q), q).items())]),
        ("GiD aux points", lambda q: vues.vue_gid(gid, q + "_1"), lambda q: vues.vue_gid(gid, q)),
        ("GiD aux noeuds", lambda q: vues.vue_gid(gid, q), lambda q: vues.vue_gid(gid, q + "_N")),
    ]
    for fichier, lire, lire_evo in lecteurs:
        try:
            comp = {q: lire(q) for q in COMPOSANTES[dim]}
            val = {q: lire(q) for q in DERIVEES}
            val.update({q: lire_evo(q) for q in EVOLUEES})
        except (OSError, ValueError) as e:
            ech.verifie(False, "%s: %s: %s" % (nom, fichier, e))
            continue
        n = len(comp["SIG11"])
        ech.verifie(n > 0 and all(len(v) == n for v in list(comp.values()) + list(val.values())),
                    "%s: %s: %d valeurs de SIG11, %s" % (nom, fichier, n, {q: len(v) for q, v in val.items()}))
        for k in range(n):
            c = {q: comp[q][k][0] for q in COMPOSANTES[dim]}
            p, mises, tresca = a_la_main(c, s33_plan)
            echelle = max(abs(x) for x in p)
            attendus = {"contrainte_mises": [mises], "contrainte_tresca": [tresca], "CONTRAINTE_MISES": [mises],
                        "CONTRAINTE_TRESCA": [tresca]}
            for q, a in attendus.items():
                v = val[q][k]
                ech.verifie(len(v) == 1 and abs(v[0] - a[0]) <= tol * echelle,
                            "%s: %s: %s = %s, a la main %.12g (composantes %s)" % (nom, fichier, q, v, a[0], c))
            # the principal values, in the views' order: compared as a set, the third of a
            # plane element being its stress across the plane
            for q, v in (("Sigma_principaleI..III", [val["Sigma_principale" + s][k][0] for s in ("I", "II", "III")]),
                         ("SIGMA_PRINCIPALES", val["SIGMA_PRINCIPALES"][k])):
                ech.verifie(len(v) == 3 and all(abs(x - y) <= tol * echelle
                                                for x, y in zip(sorted(v, reverse=True), p)),
                            "%s: %s: %s = %s, a la main %s (composantes %s)" % (nom, fichier, q, v, p, c))
                if s33_plan is not None and len(v) == 3:
                    ech.verifie(abs(v[2] - s33_plan(c)) <= tol * echelle,
                                "%s: %s: %s, la troisieme n'est pas s33 = %.12g" % (nom, fichier, v, s33_plan(c)))
            # the typed stress tensor is the whole state: the reader's von Mises of its
            # components and its eigenvalues are the file's; in dimension 2 its 33 is the
            # third principal stress, the one across the plane. The components are printed to
            # 12 digits: their rounding, amplified at most three times, stays below 1e-10 of
            # the largest stress.
            try:
                a = tenseur_ecrit(val["CONTRAINTE_COURANTE"][k])
            except ValueError as e:
                ech.verifie(False, "%s: %s: CONTRAINTE_COURANTE %s" % (nom, fichier, e))
                continue
            p_t = valeurs_propres(a)
            echelle = max(abs(x) for x in p_t)
            m_t = mises_tenseur(a)
            for q in ("contrainte_mises", "CONTRAINTE_MISES"):
                ech.verifie(abs(m_t - val[q][k][0]) <= 1e-9 * echelle,
                            "%s: %s: %s = %.12g, celle de CONTRAINTE_COURANTE %s: %.12g"
                            % (nom, fichier, q, val[q][k][0], a, m_t))
            princ = val["SIGMA_PRINCIPALES"][k]
            ech.verifie(len(princ) == 3 and all(abs(x - y) <= 1e-9 * echelle
                                                for x, y in zip(sorted(princ, reverse=True), p_t)),
                        "%s: %s: SIGMA_PRINCIPALES %s, valeurs propres de CONTRAINTE_COURANTE %s"
                        % (nom, fichier, princ, p_t))
            if dim == 2 and len(princ) == 3:
                ech.verifie(abs(a[2][2] - princ[2]) <= 1e-9 * echelle,
                            "%s: %s: CONTRAINTE_COURANTE 33 = %.12g, contrainte hors plan %.12g"
                            % (nom, fichier, a[2][2], princ[2]))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, dim, maillage, loi, donnees, blocages, forme, source in LIGNES:
        rep = kv.dossier("equivalentes")
        kv.ecrit(os.path.join(rep, "c.info"), info(dim, maillage, loi, donnees, blocages))
        kv.ecrit(os.path.join(rep, "c.CVisu"), cvisu(dim))
        code, sortie = kv.lance(exe, rep, "c")
        if code != 0:
            ech.verifie(False, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            continue
        pts = principales_res(os.path.join(rep, "c.res"))
        ech.verifie(len(pts) > 0, "%s: pas de contraintes principales dans .res" % nom)
        if not pts:
            continue
        etat = None
        for l, vm in pts:
            # a plane block prints the stress across the plane third: nu (s1 + s2) where
            # the law holds it, else 0
            if source in ("plan", "zero"):
                s33 = NU * (l[0] + l[1]) if source == "plan" else 0.
                ech.verifie(len(l) == 3 and abs(l[2] - s33) <= 1e-9 * max(abs(x) for x in l),
                            "%s: .res principales %s, la troisieme n'est pas s33 = %.12g" % (nom, l, s33))
            etat3 = l
            mises, tresca = equivalentes(etat3)
            etat = (etat3, mises, tresca)
            ech.verifie(proche(vm, mises), "%s: .res VonMises %.9g, etat %s: %.9g" % (nom, vm, etat3, mises))
        # the state is the closed form's (small strain: 1 %)
        etat3, mises, tresca = etat
        if forme is not None:
            attendu = sorted(forme[0], reverse=True)
            dans_plan = pts[-1][0][:len(attendu)]
            ech.verifie(all(proche(a, b, 1e-2) for a, b in zip(sorted(dans_plan, reverse=True), attendu)),
                        "%s: principales %s, forme fermee %s" % (nom, pts[-1][0], attendu))
            if source == "plan":
                s33 = pts[-1][0][2] if len(pts[-1][0]) == 3 else float("nan")
                ech.verifie(proche(s33, forme[1], 1e-2), "%s: s33 %.6g, forme fermee %.6g" % (nom, s33, forme[1]))
        elif "QUAD_AXI" in maillage:
            # axisymmetric: eps_rr = eps_tt = D, eps_zz = 0
            s = 2 * LAMBDA * D + 2 * MU * D
            attendu = sorted([s, s, 2 * LAMBDA * D], reverse=True)
            ech.verifie(all(proche(a, b, 1e-2) for a, b in zip(sorted(etat3, reverse=True), attendu)),
                        "%s: principales %s, forme fermee %s" % (nom, etat3, attendu))
        for fichier, lire in (("Gmsh", lambda n: list(kv.vue_gmsh(
                os.path.join(rep, "c_Gmsh", "c_%s_pti_Gmsh.pos" % n), n).values())),
                              ("GiD", lambda n: vue_gid(os.path.join(rep, "c_Gid.res"), n + "_1"))):
            for grandeur, attendu in (("contrainte_mises", mises), ("contrainte_tresca", tresca)):
                try:
                    valeurs = lire(grandeur)
                except (OSError, ValueError) as e:
                    ech.verifie(False, "%s: %s %s: %s" % (nom, fichier, grandeur, e))
                    continue
                ech.verifie(len(valeurs) > 0 and all(proche(v, attendu, 1e-5) for v in valeurs),
                            "%s: %s %s %s, attendu %.9g" % (nom, fichier, grandeur, valeurs, attendu))
        # the principal stresses of GiD are those of the whole state: the third one is the
        # stress across the plane where the law holds it, 0 in plane stress
        try:
            princ = vue_gid(os.path.join(rep, "c_Gid.res"), "SIGMA_PRINCIPALES")
        except (OSError, ValueError) as e:
            princ = []
            ech.verifie(False, "%s: GiD SIGMA_PRINCIPALES: %s" % (nom, e))
        attendu3 = sorted(etat3 + [0.] * (3 - len(etat3)), reverse=True) if source != "plan" else None
        for v in princ:
            if source == "plan":
                ok = all(proche(a, b, 1e-5) for a, b in zip(v, etat3))
            else:
                ok = all(proche(a, b, 1e-5) for a, b in zip(sorted(v, reverse=True), attendu3))
            ech.verifie(ok, "%s: GiD SIGMA_PRINCIPALES %s, etat %s" % (nom, v, etat3))
        ech.verifie(len(princ) > 0, "%s: GiD SIGMA_PRINCIPALES vide" % nom)
        # every derived stress of the views against the components they print; the stress
        # across the plane of the laws that hold it is nu (s11 + s22) in dimension 2, where
        # the views have no place for it (but for the viscous law, whose relaxation over the
        # step moves it by E T / mu of the stress); in space the components carry it along
        # the normal
        s33_plan = (lambda c: NU * (c["SIG11"] + c["SIG22"])) if source == "plan" and dim == 2 else None
        tol = 1e-9 + (E * 1. / 1e12 if "MAXWELL" in loi else 0.)
        verifie_fichiers(ech, nom, rep, dim, s33_plan, tol)
        # the nodes hold the whole state: in plane strain the stress across the plane too
        # (column Sig33 in dimension 2); their principal values, Mises and Tresca are those
        # of the components they print, and those of the point. The file prints 6
        # digits: the tolerance is 1e-5 of the largest stress.
        noeuds = ison(os.path.join(rep, "c1_cab.ison"))
        ech.verifie(len(noeuds) > 0, "%s: _cab.ison vide" % nom)
        # a uniform state: the points of _cab.isoe and of the Gmsh views and the nodes hold
        # one tensor (6 digits printed: 1e-5 of the largest stress)
        points = isoe(os.path.join(rep, "c1_cab.isoe"))
        gmsh = [{q.replace("SIG", "Sig"): v[0] for q, v in zip(COMPOSANTES[dim], vals)}
                for vals in zip(*[[v for _, v in sorted(vues.vue_gmsh_vecteur(
                    os.path.join(rep, "c_Gmsh", "c_%s_pti_Gmsh.pos" % q), q).items())]
                    for q in COMPOSANTES[dim]])]
        ech.verifie(len(points) > 0 and len(gmsh) > 0, "%s: %d points dans _cab.isoe, %d dans Gmsh"
                    % (nom, len(points), len(gmsh)))
        echelle = max(abs(x) for x in etat3)
        for lieu, comp in [("_cab.isoe", c) for c in points] + [("Gmsh", c) for c in gmsh]:
            for cn, _, _, _ in noeuds:
                ecarts = {k: (v, cn[k]) for k, v in comp.items() if k in cn and abs(v - cn[k]) > 1e-5 * echelle}
                ech.verifie(not ecarts, "%s: %s et _cab.ison different: %s" % (nom, lieu, ecarts))
        for comp, l, m, t in noeuds:
            propres = valeurs_propres(tenseur(comp))
            echelle = max(abs(x) for x in propres)
            m_n, t_n = equivalentes(propres)
            ech.verifie(len(l) == len(propres) and all(abs(a - b) <= 1e-5 * echelle for a, b in zip(l, propres)),
                        "%s: _cab.ison principales %s, celles des composantes %s: %s" % (nom, l, comp, propres))
            ech.verifie(abs(m - m_n) <= 1e-5 * echelle and abs(t - t_n) <= 1e-5 * echelle,
                        "%s: _cab.ison (Mises, Tresca) (%.6g, %.6g), ceux des composantes %s: (%.6g, %.6g)"
                        % (nom, m, t, comp, m_n, t_n))
            ech.verifie(abs(m - mises) <= 1e-5 * echelle and abs(t - tresca) <= 1e-5 * echelle,
                        "%s: _cab.ison (Mises, Tresca) (%.6g, %.6g), ceux du point (%.6g, %.6g)"
                        % (nom, m, t, mises, tresca))
        # the error of a uniform state against the nodal field it gives is the round-off's:
        # relative, the root of the rounding of the squares of the stresses (some 1e-8)
        with open(os.path.join(rep, "c1_err.isoe")) as f:
            erreurs = [float(l.split()[1]) for l in f if l.split() and l.split()[0] == "-1"]
        ech.verifie(erreurs and all(abs(e) <= 1e-6 for e in erreurs),
                    "%s: erreurs relatives des elements %s" % (nom, erreurs))
    ech.fin()


if __name__ == "__main__":
    main()
