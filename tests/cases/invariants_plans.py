"""Invariants of the strain and of the stress of a plane point: those of its 3D state, the
component across its plane included (the strain that a plane-stress law solves, the stress
that keeps the plane in plane strain, the hoop strain and stress of axisymmetry).

Each row is one element under a homogeneous state set by imposed displacements, and the
8-node hexahedron (ISOELAS, the same moduli) in the same state: the same in-plane
displacements, UZ held everywhere for plane strain, free above z = 0 for plane stress (the
hexahedron then solves the strain across the plane, sigma33 = 0). Checked in GiD at the
points, the scalar views (Spherique_eps, Q_eps, Cos3phi_eps, Spherique_sig, Q_sig,
Cos3phi_sig) and the typed ones (SPHERIQUE_EPS, ..., COS3PHI_SIG), with the von Mises stress:
  - against the hexahedron's, to the accuracy of its solution;
  - against the closed forms of the 3 x 3 typed tensors DEFORMATION_COURANTE and
    CONTRAINTE_COURANTE of the same file (whose 33 slot holds the component across the
    plane): tr/3, |dev|, sqrt(6) tr(dev^3) / |dev|^3.
The strain rate's invariants and equivalent value (Spherique_Deps, Q_Deps, Cos3phi_Deps,
vitesse_def_equivalente, SPHERIQUE_DEPS, Q_DEPS, COS3PHI_DEPS) take the rate across the plane:
the increment over the step of the strain that a plane-stress law solves, divided by the step
(the hexahedron's from its nodes); the state is reached in one step, the rate is the strain's
increment. The wrapper LOI_CONTRAINTES_PLANES over ISOELAS (in space only) gives membrane rows
of its own.
The 33 of the local frame of a plane point, Almansi_local33 and Cauchy_local33, is its
component across the plane: n.A.n of the typed global tensor, n its unit normal.
In space the principal directions of a membrane (DIRECTIONS_PRINC_DEF, DIRECTIONS_PRINC_SIGMA)
are three: the two of its plane, then its normal, the direction of the third principal
values (DEF_PRINCIPALES, SIGMA_PRINCIPALES); the tilted membrane checks that normal off the z
axis. The hexahedron rows check the closed forms of the 3D element too. A bar's state is (s, 0, 0):
its stress invariants are those of the hexahedron in uniaxial stress.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
import vues_elements_reperes as vues  # noqa: E402

E, NU, D = 1000., 0.3, 0.001
# a state with shear whose three principal values differ: u = (EX x + GXY y, EY y)
EX, EY, GXY = D, -0.4 * D, 0.3 * D
# the hexahedron's Newton stops at a residual of 1e-10 (forces of order E D = 1): its strain
# across the plane, hence every strain, within ~1e-10 D; its stresses within 1e-10 E D. The
# files write 12 digits. cos 3phi amplifies a relative error of the deviator by ~3, |dev| being
# above D / 2 (E D / 2 for the stress) in every row.
TOL_EPS = 1e-8 * D
TOL_SIG = 1e-8 * E * D
TOL_COS = 3 * TOL_EPS / (0.5 * D)

SCALAIRES = ["Spherique_eps", "Q_eps", "Cos3phi_eps", "Spherique_sig", "Q_sig", "Cos3phi_sig"]
# the components across the plane of the local frame of a plane point
LOCAUX = ["Almansi_local33", "Cauchy_local33"]
TYPEES = ["SPHERIQUE_EPS", "Q_EPS", "COS3PHI_EPS", "SPHERIQUE_SIG", "Q_SIG", "COS3PHI_SIG"]
# the scale of each quantity's tolerance
TOLS = [TOL_EPS, TOL_EPS, TOL_COS, TOL_SIG, TOL_SIG, TOL_COS]
# the strain rate's, over one step of 1: the scale of the strain's
SCALAIRES_D = ["Spherique_Deps", "Q_Deps", "Cos3phi_Deps", "vitesse_def_equivalente"]
TYPEES_D = ["SPHERIQUE_DEPS", "Q_DEPS", "COS3PHI_DEPS"]
TOLS_D = [TOL_EPS, TOL_EPS, TOL_COS, TOL_EPS]
# the wrapper over the 3D law, its local Newton well below the hexahedron's residual
ENVELOPPE = "LOI_CONTRAINTES_PLANES"

COS30, SIN30 = math.cos(math.pi / 6), 0.5


def maillage(genre, pts):
    """One element of kind genre on the points pts, a reference N_k per node k."""
    t = "nom_maillage M\nnoeuds\n  %d NOEUDS\n" % len(pts)
    t += "".join("  %d %s\n" % (k + 1, " ".join("%.15g" % x for x in p)) for k, p in enumerate(pts))
    t += "elements\n  1 ELEMENTS\n  1 %s %s\n" % (genre, " ".join(str(k + 1) for k in range(len(pts))))
    t += " E_TOUT 1\n N_TOUT %s\n" % " ".join(str(k + 1) for k in range(len(pts)))
    t += "".join(" N_%d %d\n" % (k + 1, k + 1) for k in range(len(pts)))
    return t


def plan(x, y):
    return EX * x + GXY * y, EY * y


def blocages(pts, deplacement, uz):
    """Each node moved by deplacement(point) (2 or 3 components); uz(point) True: UZ held."""
    t = ""
    for k, p in enumerate(pts):
        u = deplacement(p)
        t += "  N_%d %s\n" % (k + 1, " ".join("'U%s= %.15g'" % (a, v) for a, v in zip("XYZ", u)))
        if uz is not None and len(u) == 2 and uz(p):
            t += "  N_%d UZ\n" % (k + 1)
    return t


EP = "epaisseurs\n  E_TOUT 1.\n"
SECTION = "sections\n  E_TOUT 1.\nvariation_section\n  E_TOUT 0\n"


def materiau(loi):
    if loi == ENVELOPPE:
        return ("  MAT %s\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
                "      nb_iteration_maxi_ 40  nb_dichotomie_maxi_ 8\n"
                "      tolerance_residu_ 1.e-12  tolerance_residu_rel_ 0.\n"
                "    fin_parametres_reglage_Algo_Newton_\n    ISOELAS\n      %r %r\n  fin_loi_contrainte_plane\n"
                % (ENVELOPPE, E, NU))
    return "  MAT %s\n    %r %r\n" % (loi, E, NU)


def info(dim, texte_maillage, loi, donnees, texte_blocages):
    return ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n%schoix_materiaux\n  E_TOUT MAT\nmateriaux\n"
            "%smasse_volumique\n  E_TOUT 1.e-9\n%sblocages\n%scontrole\n  DELTAt 1.\n"
            "  TEMPSFIN 1.\n  PRECISION 1.e-10\n  SAUVEGARDE 0\npara_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
            "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n    Sigma_principale\n_fin_point_info_\n"
            % (dim, texte_maillage, materiau(loi), donnees, texte_blocages))


def cvisu(directions, locaux):
    evoluees = TYPEES + TYPEES_D + ["DEFORMATION_COURANTE", "CONTRAINTE_COURANTE", "CONTRAINTE_MISES"]
    if directions:
        evoluees += ["DEF_PRINCIPALES", "SIGMA_PRINCIPALES", "DIRECTIONS_PRINC_DEF", "DIRECTIONS_PRINC_SIGMA"]
    return ("debut_fichier_commande_visu\ndebut_visualisation_Gid\n debut_isovaleur_Gid\n  actif 1\n  1\n"
            "  debut_tableau_ddl_aux_elements %s fin_tableau_ddl_aux_elements\n"
            "  deb_list_GrandEvoluee_element %s fin_list_GrandEvoluee_element\n"
            " fin_isovaleur_Gid\nfin_visualisation_Gid\nfin_fichier_commande_visu\n"
            % (" ".join(SCALAIRES + SCALAIRES_D + (LOCAUX if locaux else [])), " ".join(evoluees)))


CARRE = [(0., 0.), (1., 0.), (1., 1.), (0., 1.)]
TRIANGLE = [(0., 0.), (1., 0.), (0., 1.)]
CARRE_Z = [p + (0.,) for p in CARRE]
# the unit square turned 30 degrees about x: its second axis t2 = (0, cos 30, sin 30)
CARRE_INCLINE = [(0., 0., 0.), (1., 0., 0.), (1., COS30, SIN30), (0., COS30, SIN30)]
ANNEAU = [(1., 0., 0.), (2., 0., 0.), (2., 1., 0.), (1., 1., 0.)]
CUBE = [(x, y, z) for z in (0., 1.) for x, y in CARRE]


def incline(p):
    """u = (ex x + gxy y') e1 + ey y' t2, y' the coordinate along t2."""
    u1, u2 = plan(p[0], p[1] / COS30)
    return u1, u2 * COS30, u2 * SIN30


def axi(p):
    """u_r = D r and u_z = EY z: the hoop strain is the radial one."""
    return D * p[0], EY * p[1]


# the hexahedron in each reference state (kind, law, supports)
HEXAEDRES = {
    "deformations planes": blocages(CUBE, lambda p: plan(p[0], p[1]) + (0.,), None),
    "contraintes planes": blocages(CUBE, lambda p: plan(p[0], p[1]), lambda p: p[2] == 0.),
    # x radial, y axial, z along the hoop direction
    "axisymetrique": blocages(CUBE, lambda p: (D * p[0], EY * p[1], D * p[2]), None),
    # uniaxial stress along x: the symmetry planes held, the sides free
    "traction": "".join("  N_%d %s\n" % (k + 1, " ".join(
        ["'UX= %.15g'" % (D * p[0])] + ["U%s" % a for a, x in zip("YZ", p[1:]) if x == 0.]))
        for k, p in enumerate(CUBE)),
}

# (row, dimension, element kind, its points, law, its section data, supports, the
# hexahedron's state, the unit normal of a plane element (None: axisymmetric or bar))
LIGNES = [
    ("deformations planes quadrangle", 2, "QUADRANGLE LINEAIRE", CARRE, "ISOELAS2D_D", EP,
     blocages(CARRE, lambda p: plan(*p), None), "deformations planes", (0., 0., 1.)),
    ("deformations planes triangle", 2, "TRIANGLE LINEAIRE", TRIANGLE, "ISOELAS2D_D", EP,
     blocages(TRIANGLE, lambda p: plan(*p), None), "deformations planes", (0., 0., 1.)),
    ("contraintes planes quadrangle", 2, "QUADRANGLE LINEAIRE", CARRE, "ISOELAS2D_C", EP,
     blocages(CARRE, lambda p: plan(*p), None), "contraintes planes", (0., 0., 1.)),
    ("contraintes planes triangle", 2, "TRIANGLE LINEAIRE", TRIANGLE, "ISOELAS2D_C", EP,
     blocages(TRIANGLE, lambda p: plan(*p), None), "contraintes planes", (0., 0., 1.)),
    ("axisymetrique quadrangle", 3, "QUAD_AXI LINEAIRE _cm1pti", ANNEAU, "ISOELAS", "",
     blocages(ANNEAU, axi, None), "axisymetrique", None),
    ("membrane deformations planes", 3, "QUADRANGLE LINEAIRE", CARRE_Z, "ISOELAS2D_D", EP,
     blocages(CARRE_Z, lambda p: plan(p[0], p[1]), lambda p: True), "deformations planes", (0., 0., 1.)),
    ("membrane contraintes planes", 3, "QUADRANGLE LINEAIRE", CARRE_Z, "ISOELAS2D_C", EP,
     blocages(CARRE_Z, lambda p: plan(p[0], p[1]), lambda p: True), "contraintes planes", (0., 0., 1.)),
    ("enveloppe membrane", 3, "QUADRANGLE LINEAIRE", CARRE_Z, ENVELOPPE, EP,
     blocages(CARRE_Z, lambda p: plan(p[0], p[1]), lambda p: True), "contraintes planes", (0., 0., 1.)),
    ("membrane inclinee contraintes planes", 3, "TRIANGLE LINEAIRE", CARRE_INCLINE[:2] + CARRE_INCLINE[3:],
     "ISOELAS2D_C", EP, blocages(CARRE_INCLINE[:2] + CARRE_INCLINE[3:], incline, None), "contraintes planes",
     (0., -SIN30, COS30)),
    ("enveloppe membrane inclinee", 3, "TRIANGLE LINEAIRE", CARRE_INCLINE[:2] + CARRE_INCLINE[3:],
     ENVELOPPE, EP, blocages(CARRE_INCLINE[:2] + CARRE_INCLINE[3:], incline, None), "contraintes planes",
     (0., -SIN30, COS30)),
    # a bar's stress is (s, 0, 0), that of the hexahedron in uniaxial stress; its strain
    # (eps, 0, 0) has no lateral strain, unlike the hexahedron's: only the closed forms
    ("barre", 3, "POUT BIE1", [(0., 0., 0.), (1., 0., 0.)], "ISOELAS1D", SECTION,
     "  N_1 UX UY UZ\n  N_2 'UX= %r' UY UZ\n" % D, "traction", None),
]


def tenseur(v):
    """The 3 x 3 matrix of a typed tensor of GiD: plane (A11 A22 A12 A33) or full (A11 A22
    A33 A12 A23 A13)."""
    if len(v) == 4:
        a11, a22, a12, a33 = v
        a23 = a13 = 0.
    else:
        a11, a22, a33, a12, a23, a13 = v
    return [[a11, a12, a13], [a12, a22, a23], [a13, a23, a33]]


def invariants(a):
    """tr/3, |dev| and sqrt(6) tr(dev^3) / |dev|^3 of the 3 x 3 matrix a."""
    m = sum(a[i][i] for i in range(3)) / 3
    dev = [[a[i][j] - (m if i == j else 0.) for j in range(3)] for i in range(3)]
    q = math.sqrt(sum(dev[i][j] * dev[j][i] for i in range(3) for j in range(3)))
    iii = sum(dev[i][j] * dev[j][k] * dev[k][i] for i in range(3) for j in range(3) for k in range(3))
    return [m, q, math.sqrt(6) * iii / q ** 3 if q > 5e-5 else 0.]


def mises(a):
    s = [[a[i][j] - (sum(a[k][k] for k in range(3)) / 3 if i == j else 0.) for j in range(3)] for i in range(3)]
    return math.sqrt(1.5 * sum(s[i][j] * s[i][j] for i in range(3) for j in range(3)))


def lance(exe, ech, nom, texte_info, directions, locaux):
    """Runs the case; per point {quantity: value or components}, or None."""
    rep = kv.dossier("invariants")
    kv.ecrit(os.path.join(rep, "c.info"), texte_info)
    kv.ecrit(os.path.join(rep, "c.CVisu"), cvisu(directions, locaux))
    code, sortie = kv.lance(exe, rep, "c")
    if not ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                       "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    gid = os.path.join(rep, "c_Gid.res")
    noms = ([s + "_1" for s in SCALAIRES + SCALAIRES_D + (LOCAUX if locaux else [])] + TYPEES + TYPEES_D
            + ["DEFORMATION_COURANTE", "CONTRAINTE_COURANTE", "CONTRAINTE_MISES"])
    if directions:
        noms += ["DEF_PRINCIPALES", "SIGMA_PRINCIPALES"]
        noms += ["%s%d" % (r, k) for r in ("DIRECTIONS_PRINC_DEF", "DIRECTIONS_PRINC_SIGMA") for k in (1, 2, 3)]
    vals = {}
    for n in noms:
        # a quantity the file lacks fails alone
        try:
            vals[n] = vues.vue_gid(gid, n)
        except (ValueError, OSError, IndexError) as e:
            ech.verifie(False, "%s: %s" % (nom, e))
    if not ech.verifie("CONTRAINTE_COURANTE" in vals and "DEFORMATION_COURANTE" in vals, "%s: pas de tenseurs" % nom):
        return None
    nb = len(vals["CONTRAINTE_COURANTE"])
    if not ech.verifie(nb > 0 and all(len(v) == nb for v in vals.values()), "%s: points manquants" % nom):
        return None
    return [{n: (v[k][0] if len(v[k]) == 1 else v[k]) for n, v in vals.items()} for k in range(nb)]


def verifie_propres(ech, nom, k, pt):
    """Scalar and typed invariants, and von Mises, against the closed forms of the typed
    tensors of the same file."""
    eps, sig = tenseur(pt["DEFORMATION_COURANTE"]), tenseur(pt["CONTRAINTE_COURANTE"])
    attendus = invariants(eps) + invariants(sig)
    for noms in (SCALAIRES, TYPEES):
        for q, a, tol in zip(noms, attendus, TOLS):
            cle = q + "_1" if noms is SCALAIRES else q
            if cle not in pt:
                continue
            v = pt[cle]
            print("%-40s %d %-14s %.12g forme close %.12g" % (nom, k, q, v, a))
            ech.verifie(abs(v - a) <= tol, "%s %d: %s %.12g, forme close %.12g" % (nom, k, q, v, a))
    ech.verifie("CONTRAINTE_MISES" in pt and abs(pt["CONTRAINTE_MISES"] - mises(sig)) <= TOL_SIG,
                "%s %d: CONTRAINTE_MISES %.12g, forme close %.12g"
                % (nom, k, pt.get("CONTRAINTE_MISES", math.nan), mises(sig)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sanitises = ("deformations planes quadrangle", "contraintes planes triangle", "membrane inclinee contraintes planes")
    lignes = LIGNES if not kv.sanitise(exe) else [l for l in LIGNES if l[0] in sanitises]
    references = {}
    for etat in sorted({l[7] for l in lignes}):
        pts = lance(exe, ech, "hexaedre " + etat, info(3, maillage("HEXAEDRE LINEAIRE", CUBE), "ISOELAS", "",
                                                        HEXAEDRES[etat]), False, False)
        if pts is None:
            continue
        for k, pt in enumerate(pts):
            verifie_propres(ech, "hexaedre " + etat, k, pt)
        references[etat] = pts[0]
    for nom, dim, genre, points, loi, epaisseur, texte_blocages, etat, normale in lignes:
        pts = lance(exe, ech, nom, info(dim, maillage(genre, points), loi, epaisseur, texte_blocages),
                    dim == 3 and normale is not None, normale is not None)
        if pts is None or etat not in references:
            continue
        ref = references[etat]
        for k, pt in enumerate(pts):
            verifie_propres(ech, nom, k, pt)
            # the 3D element in the same state
            for q, tol in zip(SCALAIRES + TYPEES + ["CONTRAINTE_MISES"] + SCALAIRES_D + TYPEES_D,
                              TOLS + TOLS + [TOL_SIG] + TOLS_D + TOLS_D[:3]):
                cle = q + "_1" if q in SCALAIRES + SCALAIRES_D else q
                if etat == "traction" and ("eps" in q.lower() or "def" in q.lower()):
                    continue
                if cle not in pt or cle not in ref:
                    continue
                print("%-40s %d %-14s %.12g hexaedre %.12g" % (nom, k, q, pt[cle], ref[cle]))
                ech.verifie(abs(pt[cle] - ref[cle]) <= tol, "%s %d: %s %.12g, hexaedre %.12g"
                            % (nom, k, q, pt[cle], ref[cle]))
            if normale is None:
                continue
            # the local frame's 33: the component across the plane, n.A.n of the global tensor
            for q, tens, tol in (("Almansi_local33", "DEFORMATION_COURANTE", TOL_EPS),
                                 ("Cauchy_local33", "CONTRAINTE_COURANTE", TOL_SIG)):
                if q + "_1" not in pt:
                    continue
                a = tenseur(pt[tens])
                nan = sum(normale[r] * a[r][c] * normale[c] for r in range(3) for c in range(3))
                print("%-40s %d %-14s %.12g n.A.n %.12g" % (nom, k, q, pt[q + "_1"], nan))
                ech.verifie(abs(pt[q + "_1"] - nan) <= tol, "%s %d: %s %.12g, n.A.n %.12g"
                            % (nom, k, q, pt[q + "_1"], nan))
            if dim == 2:
                continue
            # a membrane's directions: two in its plane, then its normal, the direction of the
            # third principal value; each the eigenvector of the tensor of the same file
            for racine, tens, valeurs in (("DIRECTIONS_PRINC_DEF", "DEFORMATION_COURANTE", "DEF_PRINCIPALES"),
                                          ("DIRECTIONS_PRINC_SIGMA", "CONTRAINTE_COURANTE", "SIGMA_PRINCIPALES")):
                a = tenseur(pt[tens])
                echelle = TOL_EPS if racine.endswith("DEF") else TOL_SIG
                for j in (1, 2, 3):
                    if "%s%d" % (racine, j) not in pt or valeurs not in pt:
                        continue
                    v = pt["%s%d" % (racine, j)]
                    l = pt[valeurs][j - 1]
                    av = [sum(a[r][c] * v[c] for c in range(3)) for r in range(3)]
                    ech.verifie(abs(math.sqrt(sum(x * x for x in v)) - 1.) <= 1e-9,
                                "%s %d: %s%d %r n'est pas unitaire" % (nom, k, racine, j, v))
                    ech.verifie(all(abs(av[r] - l * v[r]) <= echelle for r in range(3)),
                                "%s %d: %s%d %r n'est pas propre pour %.12g" % (nom, k, racine, j, v, l))
                    if j == 3:
                        ech.verifie(abs(abs(sum(x * n for x, n in zip(v, normale))) - 1.) <= 1e-9,
                                    "%s %d: %s3 %r, normale %r" % (nom, k, racine, v, normale))
    ech.fin()


if __name__ == "__main__":
    main()
