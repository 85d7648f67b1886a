"""Thin elements in dynamics: every shell kind (SFE1, SFE2, SFE3, SFE3C, QSFE1, QSFE3, SFE3_3D)
and the membranes (TRIANGLE LINEAIRE, QUADRANGLE LINEAIRE in dimension 3), under Newmark, the
central differences and dynamic relaxation.

Shells: the square plate a = 100, t = 1, steel (E 210000, nu 0.3, rho 7.8e-9), simply
supported (border held UX UY UZ), 16 x 16 cells each cut along one diagonal (8 x 8 for the
six-node kinds, on the same 17 x 17 nodes), started in its
first mode by the velocity v0 sin(pi x / a) sin(pi y / a). Leissa's period of the mode is
    T = 2 pi / (2 pi^2 / a^2 sqrt(D / (rho t))),  D = E t^3 / 12 (1 - nu^2)  (2.027e-3 s).
The mesh is coarse: the stiffness of a kind on it is measured by its static deflection
under a uniform load on the same mesh against Timoshenko's w = 0.00406235 q a^4 / D, and the
period expected of the mesh is Leissa's times sqrt(w_mesh / w) (the mode's stiffness goes as
the inverse of the deflection; the load's shape and the mode's differ by 0.2 % in this
ratio). The centre's first return through zero is the half period: within 1 % of the
expected one (the step T/40 of Newmark lengthens the period by (2 pi / 40)^2 / 12 = 0.2 %,
the central differences at half the critical step by less). Relaxation ends at the static
deflection of the same mesh within 1e-3 (its stop at a residual of 1e-5 of the load, over
a plate whose slowest mode is some 250 times softer than its stiffest bending mode).

Membranes: the strip [0, 100] x [0, 10], t = 1, 16 x 2 cells, held at x = 0, its lateral
motion held (UY, UZ): its first axial mode has the period 4 L / c, c = sqrt(E / (rho (1 -
nu^2))); started by the velocity v0 sin(pi x / 2 L) along x, its free end comes back through
zero at half that period, within 1 % (16 elements on the quarter wave: 0.2 %).

Restart: each dynamic run saves its increments and is run again with RESTART at its middle:
the final displacements are the straight run's within 1e-10 of the largest (Newmark stops
its iterations at a residual of 1e-5: a state at t that the record does not give back
exactly, a thickness or a metric, shows far above that bound).

The central differences and the relaxation of SFE1, SFE2, SFE3C, QSFE1 and QSFE3 run alone when the
script is given --autres (CTest's cases_sfe_dynamique_minces_autres, labelled long: make test
leaves it out; scripts/noyaux-blas and ctest -L long run it).

SFE3_3D (nodal thickness EPAIS, a 3D law, no inertia of its own: it follows the positions at
each step) runs the plate with nu = 0, where its bending is the thin shell's (with nu = 0.3
it deflects by (1 - 2 nu) / (1 - nu)^2 of it), and the strip with nu = 0.3, where its
thickness follows the axial strain and the period is 4 L / c with the plane-stress modulus
(a thickness that did not follow would give a period 10 % shorter). The plate's static
deflection and warning and the strip under Newmark, the central differences and relaxation
run with the others; with --autres, the plate under Newmark, HHT (hht= -0.1), the central
differences and relaxation, the strip under HHT and Runge-Kutta, and Runge-Kutta on the 4 x 4 plate (too slow on the
16 x 16 one) against the central differences on that plate within 1e-5. Their restarts
agree with the straight runs within the precision of the thicknesses' equilibrium, 1e-14
of the thickness, carried to the coordinates. The completion of an SFE3_3D mesh warns once
that its bending is not that of a thin shell when nu != 0.
"""
import math
import os
import re
import shutil
import sys

import kvcases as kv

A, T_EP, E, NU, RHO = 100.0, 1.0, 210000.0, 0.3, 7.8e-9
N = 16  # cells a side (8 for the six-node kinds: the same nodes)
Q = 1.e-4
D_PLAQUE = E * T_EP ** 3 / (12 * (1 - NU ** 2))
W_TIMOSHENKO = 0.00406235 * Q * A ** 4 / D_PLAQUE
T_LEISSA = 2 * math.pi / (2 * math.pi ** 2 / A ** 2 * math.sqrt(D_PLAQUE / (RHO * T_EP)))
V0 = 31.0  # the first mode at amplitude 1e-2
L_BANDE, B_BANDE = 100.0, 10.0
C_MEMBRANE = math.sqrt(E / (RHO * (1 - NU ** 2)))
T_MEMBRANE = 4 * L_BANDE / C_MEMBRANE
TOL_PERIODE = 0.01
TOL_RELAX = 1.e-3
TOL_REPRISE = 1.e-10
# the precision of the equilibrium of the nodal thicknesses (SFE3_3D): 1e-14 of the thickness
PRECISION_EPAISSEURS = 1.e-14
# Runge-Kutta against the central differences on one mesh: both integrate the same system.
# At half the critical step of the 4 x 4 plate (omega dt = 5e-3 for its first mode) the
# central differences lengthen the period by (omega dt)^2 / 24 = 1e-6, Runge-Kutta's fifth
# order by orders less; the zero crossing is interpolated between the same record times
TOL_RUNGE_KUTTA = 1.e-5


def exterieurs(tris):
    """For each triangle, the outer node across each of its sides (the triangle's own opposite
    vertex on a free side): the patch of an SFE element."""
    aretes = {}
    for t, tri in enumerate(tris):
        for k in range(3):
            aretes.setdefault(frozenset((tri[(k + 1) % 3], tri[(k + 2) % 3])), []).append((t, tri[k]))
    ext = []
    for t, tri in enumerate(tris):
        e = []
        for k in range(3):
            autres = [w for (u, w) in aretes[frozenset((tri[(k + 1) % 3], tri[(k + 2) % 3]))] if u != t]
            e.append(autres[0] if autres else tri[k])
        ext.append(e)
    return ext


def lignes_sfe(nx, ny, num, quad, patch=True):
    """Element lines of nx x ny cells cut in two triangles, num(i, j) the node on the grid of
    the vertices (of half the cell for 6-node kinds): own nodes, then the outer vertex across
    each edge (the vertex itself on the border) unless patch is false."""
    s = 2 if quad else 1
    tris = []
    for j in range(ny):
        for i in range(nx):
            a, b, c, d = (i * s, j * s), ((i + 1) * s, j * s), ((i + 1) * s, (j + 1) * s), (i * s, (j + 1) * s)
            tris += [(a, b, c), (a, c, d)]
    lignes = []
    for tri, ext in zip(tris, exterieurs(tris)):
        noeuds = [num(*p) for p in tri]
        if quad:
            noeuds += [num((tri[k][0] + tri[(k + 1) % 3][0]) // 2, (tri[k][1] + tri[(k + 1) % 3][1]) // 2)
                       for k in range(3)]
        lignes.append(noeuds + ([num(*p) for p in ext] if patch else []))
    return lignes


def plaque_sfe(n, quad):
    """Nodes, element lines (own nodes, then the outer vertex across each edge, the vertex
    itself on the border), border nodes and centre of the n x n plate."""
    m = 2 * n if quad else n

    def num(i, j):
        return j * (m + 1) + i + 1
    X = [(A * i / m, A * j / m, 0.0) for j in range(m + 1) for i in range(m + 1)]
    lignes = lignes_sfe(n, n, num, quad)
    bord = [k + 1 for k, (x, y, z) in enumerate(X) if min(x, y) < 1e-9 or max(x, y) > A - 1e-9]
    centre = num(m // 2, m // 2)
    return X, lignes, bord, centre


def bande(genre):
    """The membrane strip: nodes, elements, held end, free end's node on y = 0."""
    nx, ny = 16, 2
    X = [(L_BANDE * i / nx, B_BANDE * j / ny, 0.0) for j in range(ny + 1) for i in range(nx + 1)]

    def num(i, j):
        return j * (nx + 1) + i + 1
    els = []
    for j in range(ny):
        for i in range(nx):
            a, b, c, d = num(i, j), num(i + 1, j), num(i + 1, j + 1), num(i, j + 1)
            els += [[a, b, c], [a, c, d]] if genre.startswith("TRIANGLE") else [[a, b, c, d]]
    return X, els, [num(0, j) for j in range(ny + 1)], num(nx, 0)


def ecrit_maillage(rep, X, lignes, genre, tenus):
    with open(os.path.join(rep, "p.kor"), "w") as f:
        f.write("nom_maillage PLAQUE\n\nnoeuds ------------\n   %d NOEUDS\n" % len(X))
        for k, (x, y, z) in enumerate(X, 1):
            f.write("%6d %.17g %.17g %.17g\n" % (k, x, y, z))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(lignes))
        for k, l in enumerate(lignes, 1):
            f.write("%6d %s %s\n" % (k, genre, " ".join(map(str, l))))
    kv.ecrit(os.path.join(rep, "p.lis"), "\n N_TENUS %s\n E_TOUT %s\n"
             % (" ".join(map(str, tenus)), " ".join(str(k) for k in range(1, len(lignes) + 1))))


SCHEMAS = {
    "newmark": "dynamique_implicite\n",
    "hht": "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= -0.1\n",
    "runge_kutta": "dynamique_Runge_Kutta\n",
    "explicite": "dynamique_explicite\n",
    "relaxation": ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
                   "  avec_amortissement_cinetique_\n  coef_arret_pourRelaxDyn_ 0.\n"
                   "  fi_parametre_amortissement_cinetique_\n  ARRET_A_EQUILIBRE_STATIQUE_ 1\n"),
    "statique": "non_dynamique\n",
}


def commande(calcul, loi, epaisseur, charges, blocages, initialisation, controle, nu=NU):
    return ("dimension 3\nTYPE_DE_CALCUL\n" + SCHEMAS[calcul] + "< p.kor\n< p.lis\n"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER %s\n    %r %r\n" % (loi, E, nu)
            + "masse_volumique\n  E_TOUT %r\n" % RHO + epaisseur + "charges\n" + charges
            + "blocages\n" + blocages + initialisation + "controle\n" + controle
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def historique(chemin, noeud, composante, x0):
    """(t, coordinate - x0) of node noeud from the records of a .BI file that hold it."""
    res, t = [], None
    motif = re.compile(r"^Noeud %d Tableau .*?Ddl\s+X%d\s+\S+\s+(\S+)" % (noeud, composante))
    with open(chemin) as f:
        for ligne in f:
            m = re.match(r"\s*INCREMENT_DE_CHARGE_: \d+ .* t= (\S+)", ligne)
            if m:
                t = float(m.group(1))
                continue
            m = motif.match(ligne)
            if m and t is not None:
                res.append((t, float(m.group(1)) - x0))
                t = None
    return res


def demi_periode(h):
    """Time of the first crossing through zero from above, linear between records."""
    for (t1, w1), (t2, w2) in zip(h, h[1:]):
        if t1 > 0 and w1 > 0 >= w2:
            return t1 + (t2 - t1) * w1 / (w1 - w2)
    return None


def lance(ech, exe, rep, nom, attendu=0):
    code, sortie = kv.lance(exe, rep, "p", attente=1200)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    ech.verifie(code == attendu, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    return code, sortie


def reprise(ech, exe, rep, nom, info, record, coordonnees=None):
    """Runs info again with RESTART record in a copy of rep; the largest gap of the final
    displacements to the straight run's, relative to the largest. coordonnees: the largest
    coordinate of a mesh whose nodal thicknesses are put in equilibrium at each step: they
    agree with the straight run's within that equilibrium's precision only (the restarted
    run starts with a tangent of its own), and the positions to that precision of the
    coordinates."""
    u = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    rep2 = os.path.join(kv.dossier("minces_reprise"), "r")
    shutil.copytree(rep, rep2)
    kv.ecrit(os.path.join(rep2, "p.info"), info.replace("controle\n", "controle\n  RESTART %d\n" % record, 1))
    code, sortie = lance(ech, exe, rep2, nom + " reprise")
    ur = kv.lit_dpl(os.path.join(rep2, "p1_dpl.points")) if code == 0 else None
    if not os.environ.get("KV_GARDE"):
        # the explicit runs' restart files reach some hundreds of MB: gone before the next row
        shutil.rmtree(rep2, True)
        for f in ("p.BI", "p.PI"):
            if os.path.exists(os.path.join(rep, f)):
                os.remove(os.path.join(rep, f))
    if ur is None:
        return None
    grand = max(abs(c) for n in u for c in n)
    ecart = max(abs(a - b) for n, m in zip(u, ur) for a, b in zip(n, m)) / grand
    borne = TOL_REPRISE if coordonnees is None else max(TOL_REPRISE, PRECISION_EPAISSEURS * coordonnees / grand)
    ech.verifie(ecart <= borne, "%s: la reprise au record %d s'ecarte de %.3g (borne %.3g)" % (nom, record, ecart, borne))
    return ecart


def relaxation_contre_statique(ech, exe, rep, nom, info, centre, w_maillage):
    """The plate relaxed under its load: its centre's deflection against the static one."""
    kv.ecrit(os.path.join(rep, "p.info"), info)
    if lance(ech, exe, rep, nom)[0] != 0:
        return
    w = -kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))[centre - 1][2]
    ecart = abs(w - w_maillage) / w_maillage
    ech.verifie(ecart <= TOL_RELAX, "%s: fleche %.6g, statique %.6g" % (nom, w, w_maillage))
    print("%-22s fleche %.6g, ecart a la statique %.2e" % (nom, w, ecart))


def plaque(ech, exe, genre, schemas):
    quad = genre.startswith("Q")
    X, lignes, bord, centre = plaque_sfe(N // 2 if quad else N, quad)
    epaisseur = "epaisseurs\n  E_TOUT %r\n" % T_EP
    # the static deflection of the mesh under the uniform load
    rep = kv.dossier("minces_" + genre)
    ecrit_maillage(rep, X, lignes, "TRIANGLE " + genre, bord)
    charge = "  E_TOUT VOLUMIQUE 0. 0. %r\n" % -Q
    controle_statique = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 200000\n  PRECISION 1.e-5\n  SAUVEGARDE 0\n"
    kv.ecrit(os.path.join(rep, "p.info"), commande("statique", "ISOELAS2D_C", epaisseur, charge,
                                                   "  N_TENUS UX UY UZ\n", "", controle_statique))
    code, _ = lance(ech, exe, rep, genre + " statique")
    if code != 0:
        return
    w_maillage = -kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))[centre - 1][2]
    t_attendu = T_LEISSA * math.sqrt(w_maillage / W_TIMOSHENKO)
    print("%-6s statique: fleche %.6g (Timoshenko %.6g), periode attendue %.6g (Leissa %.6g)"
          % (genre, w_maillage, W_TIMOSHENKO, t_attendu, T_LEISSA))
    vitesses = "initialisation\n  N_TENUS 'V3= 0.'\n" + "".join(
        "  N_V%d 'V3= %.17g'\n" % (k, V0 * math.sin(math.pi * x / A) * math.sin(math.pi * y / A))
        for k, (x, y, z) in enumerate(X, 1) if k not in bord)
    refs_v = "".join("\n N_V%d %d\n" % (k, k) for k in range(1, len(X) + 1) if k not in bord)
    for schema in schemas:
        nom = "%s %s" % (genre, schema)
        rep = kv.dossier("minces_%s_%s" % (genre, schema))
        ecrit_maillage(rep, X, lignes, "TRIANGLE " + genre, bord)
        if schema == "relaxation":
            info = commande(schema, "ISOELAS2D_C", epaisseur, charge, "  N_TENUS UX UY UZ\n", "",
                            controle_statique.replace("SAUVEGARDE 0", "SAUVEGARDE 1"))
            relaxation_contre_statique(ech, exe, rep, nom, info, centre, w_maillage)
            continue
        kv.ecrit(os.path.join(rep, "p.lis"), refs_v, "a")
        if schema == "newmark":
            pas, sauve, n_pas = "  DELTAt %r\n" % (T_LEISSA / 40), 1, None
        else:
            pas, sauve = "  DELTAt COEF_PASCRITIQUE 0.5\n", 20
        controle = pas + "  TEMPSFIN %r\n  MAXINCRE 1000000\n  ITERATIONS 20\n  PRECISION 1.e-5\n  SAUVEGARDE %d\n" % (
            0.6 * T_LEISSA, sauve)
        info = commande(schema, "ISOELAS2D_C", epaisseur, "", "  N_TENUS UX UY UZ\n", vitesses, controle)
        kv.ecrit(os.path.join(rep, "p.info"), info)
        if lance(ech, exe, rep, nom)[0] != 0:
            continue
        h = historique(os.path.join(rep, "p.BI"), centre, 3, 0.)
        t2 = demi_periode(h)
        if not ech.verifie(t2 is not None, "%s: le centre ne revient pas par zero (%s)" % (nom, h[-3:])):
            continue
        ecart = abs(2 * t2 - t_attendu) / t_attendu
        ech.verifie(ecart <= TOL_PERIODE, "%s: periode %.6g, attendue %.6g" % (nom, 2 * t2, t_attendu))
        r = reprise(ech, exe, rep, nom, info, (len(h) - 1) // 2 * sauve)
        print("%-22s periode %.6g (ecart %.2e), reprise %s" % (nom, 2 * t2, ecart, r))


def membrane(ech, exe, genre, schemas):
    X, els, tenus, bout = bande(genre)
    epaisseur = "epaisseurs\n  E_TOUT %r\n" % T_EP
    refs_v = "\n N_TOUT %s\n" % " ".join(str(k) for k in range(1, len(X) + 1))
    vitesses = "initialisation\n" + "".join(
        "  N_V%d 'V1= %.17g'\n" % (k, V0 * math.sin(math.pi * x / (2 * L_BANDE))) for k, (x, y, z) in enumerate(X, 1))
    refs_v += "".join("\n N_V%d %d\n" % (k, k) for k in range(1, len(X) + 1))
    for schema in schemas:
        nom = "%s %s" % (genre, schema)
        rep = kv.dossier("minces_membrane_%s" % schema)
        ecrit_maillage(rep, X, els, genre, tenus)
        kv.ecrit(os.path.join(rep, "p.lis"), refs_v, "a")
        blocages = "  N_TENUS UX UY UZ\n  N_TOUT UY UZ\n"
        if schema == "relaxation":
            # the strip pulled at its free end: the static stretch F L / (E' A)
            f = 100.0
            kv.ecrit(os.path.join(rep, "p.lis"), "\n N_BOUT %d\n" % bout, "a")
            info = commande(schema, "ISOELAS2D_C", epaisseur, "", blocages, "",
                            "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 200000\n  PRECISION 1.e-5\n  SAUVEGARDE 0\n")
            # a line load on the free end: its total f
            info = info.replace("charges\n", "charges\n  N_BOUT PONCTUELLE %r 0. 0.\n" % f, 1)
            kv.ecrit(os.path.join(rep, "p.info"), info)
            if lance(ech, exe, rep, nom)[0] != 0:
                continue
            kv.ecrit(os.path.join(rep, "p.info"), info.replace(SCHEMAS["relaxation"], SCHEMAS["statique"]))
            u_relax = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))[bout - 1][0]
            if lance(ech, exe, rep, nom + " statique")[0] != 0:
                continue
            u_stat = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))[bout - 1][0]
            ecart = abs(u_relax - u_stat) / abs(u_stat)
            ech.verifie(ecart <= TOL_RELAX, "%s: allongement %.6g, statique %.6g" % (nom, u_relax, u_stat))
            print("%-28s allongement %.6g, ecart a la statique %.2e" % (nom, u_relax, ecart))
            continue
        if schema == "newmark":
            pas, sauve = "  DELTAt %r\n" % (T_MEMBRANE / 80), 1
        else:
            pas, sauve = "  DELTAt COEF_PASCRITIQUE 0.5\n", 5
        controle = pas + "  TEMPSFIN %r\n  MAXINCRE 1000000\n  ITERATIONS 20\n  PRECISION 1.e-6\n  SAUVEGARDE %d\n" % (
            0.6 * T_MEMBRANE, sauve)
        info = commande(schema, "ISOELAS2D_C", epaisseur, "", blocages, vitesses, controle)
        kv.ecrit(os.path.join(rep, "p.info"), info)
        if lance(ech, exe, rep, nom)[0] != 0:
            continue
        h = historique(os.path.join(rep, "p.BI"), bout, 1, X[bout - 1][0])
        t2 = demi_periode(h)
        if not ech.verifie(t2 is not None, "%s: le bout ne revient pas par zero" % nom):
            continue
        ecart = abs(2 * t2 - T_MEMBRANE) / T_MEMBRANE
        ech.verifie(ecart <= TOL_PERIODE, "%s: periode %.6g, 4 L / c = %.6g" % (nom, 2 * t2, T_MEMBRANE))
        r = reprise(ech, exe, rep, nom, info, (len(h) - 1) // 2 * sauve)
        print("%-28s periode %.6g (ecart %.2e), reprise %s" % (nom, 2 * t2, ecart, r))


def sfe3_3d(ech, exe, schemas, n=N, tol_reference=None):
    """The plate of SFE3_3D, n x n cells, nu = 0 (its bending is the thin shell's there):
    its nodal thickness, without inertia, follows the positions at each step. The period is
    checked as the other shells' (against Leissa's through the static deflection of the
    mesh), relaxation against that deflection, each dynamic run against its restart. With
    tol_reference, the first scheme's period is the reference of the others on the same
    mesh, within tol_reference (a mesh too coarse for Leissa's)."""
    nu = 0.0
    reference = None
    d_plaque = E * T_EP ** 3 / 12
    w_timoshenko = 0.00406235 * Q * A ** 4 / d_plaque
    t_leissa = 2 * math.pi / (2 * math.pi ** 2 / A ** 2 * math.sqrt(d_plaque / (RHO * T_EP)))
    X, lignes, bord, centre = plaque_sfe(n, False)
    tous = "\n N_TOUT %s\n" % " ".join(str(k) for k in range(1, len(X) + 1))
    epais = "  N_TOUT 'EPAIS= %r'\n" % T_EP
    rep = kv.dossier("minces_sfe3_3d")
    ecrit_maillage(rep, X, lignes, "TRIANGLE SFE3_3D", bord)
    kv.ecrit(os.path.join(rep, "p.lis"), tous, "a")
    charge = "  E_TOUT VOLUMIQUE 0. 0. %r\n" % -Q
    controle_statique = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 200000\n  PRECISION 1.e-5\n  SAUVEGARDE 0\n"
    kv.ecrit(os.path.join(rep, "p.info"), commande("statique", "ISOELAS", "", charge, "  N_TENUS UX UY UZ\n",
                                                   "initialisation\n" + epais, controle_statique, nu))
    code, sortie = lance(ech, exe, rep, "SFE3_3D statique")
    # the completion of the mesh warns of the bending of the uniformly stretched thickness
    avis = re.findall(r"\*\*\* attention: maillage PLAQUE : (\d+) element\(s\) SFE3_3D : leur epaisseur nodale "
                      r"s'etire de la meme facon dans toute l'epaisseur", sortie)
    ech.verifie(avis == [str(len(lignes))], "SFE3_3D statique: avertissement de flexion %s" % avis)
    if code != 0:
        return
    w_maillage = -kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))[centre - 1][2]
    t_attendu = t_leissa * math.sqrt(w_maillage / w_timoshenko)
    print("SFE3_3D statique: fleche %.6g (Timoshenko %.6g), periode attendue %.6g (Leissa %.6g)"
          % (w_maillage, w_timoshenko, t_attendu, t_leissa))
    vitesses = "initialisation\n" + epais + "  N_TENUS 'V3= 0.'\n" + "".join(
        "  N_V%d 'V3= %.17g'\n" % (k, V0 * math.sin(math.pi * x / A) * math.sin(math.pi * y / A))
        for k, (x, y, z) in enumerate(X, 1) if k not in bord)
    refs_v = "".join("\n N_V%d %d\n" % (k, k) for k in range(1, len(X) + 1) if k not in bord)
    for schema in schemas:
        nom = "SFE3_3D %s" % schema
        rep = kv.dossier("minces_sfe3_3d_%s" % schema)
        ecrit_maillage(rep, X, lignes, "TRIANGLE SFE3_3D", bord)
        kv.ecrit(os.path.join(rep, "p.lis"), tous, "a")
        if schema == "relaxation":
            info = commande(schema, "ISOELAS", "", charge, "  N_TENUS UX UY UZ\n", "initialisation\n" + epais,
                            controle_statique.replace("SAUVEGARDE 0", "SAUVEGARDE 1"), nu)
            relaxation_contre_statique(ech, exe, rep, nom, info, centre, w_maillage)
            continue
        kv.ecrit(os.path.join(rep, "p.lis"), refs_v, "a")
        if schema in ("newmark", "hht"):
            pas, sauve = "  DELTAt %r\n" % (t_leissa / 40), 1
        else:
            pas, sauve = "  DELTAt COEF_PASCRITIQUE 0.5\n", 20
        controle = pas + "  TEMPSFIN %r\n  MAXINCRE 1000000\n  ITERATIONS 20\n  PRECISION 1.e-5\n  SAUVEGARDE %d\n" % (
            0.6 * t_leissa, sauve)
        info = commande(schema, "ISOELAS", "", "", "  N_TENUS UX UY UZ\n", vitesses, controle, nu)
        kv.ecrit(os.path.join(rep, "p.info"), info)
        if lance(ech, exe, rep, nom)[0] != 0:
            continue
        h = historique(os.path.join(rep, "p.BI"), centre, 3, 0.)
        t2 = demi_periode(h)
        if not ech.verifie(t2 is not None, "%s: le centre ne revient pas par zero (%s)" % (nom, h[-3:])):
            continue
        if tol_reference is None:
            ecart = abs(2 * t2 - t_attendu) / t_attendu
            ech.verifie(ecart <= TOL_PERIODE, "%s: periode %.6g, attendue %.6g" % (nom, 2 * t2, t_attendu))
        elif reference is None:
            reference, ecart = 2 * t2, 0.
        else:
            ecart = abs(2 * t2 - reference) / reference
            ech.verifie(ecart <= tol_reference, "%s: periode %.6g, %s %.6g" % (nom, 2 * t2, schemas[0], reference))
        r = reprise(ech, exe, rep, nom, info, (len(h) - 1) // 2 * sauve, A)
        print("%-22s periode %.6g (ecart %.2e), reprise %s" % (nom, 2 * t2, ecart, r))


def bande_sfe():
    """The membrane strip as SFE triangles: nodes, element lines (own nodes, then the outer
    vertex across each edge, the vertex itself on the border), held end, free end's node on
    y = 0."""
    nx, ny = 16, 2
    X = [(L_BANDE * i / nx, B_BANDE * j / ny, 0.0) for j in range(ny + 1) for i in range(nx + 1)]

    def num(p):
        return p[1] * (nx + 1) + p[0] + 1
    tris = []
    for j in range(ny):
        for i in range(nx):
            a, b, c, d = (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)
            tris += [(a, b, c), (a, c, d)]
    lignes = [[num(p) for p in tri] + [num(p) for p in ext] for tri, ext in zip(tris, exterieurs(tris))]
    return X, lignes, [num((0, j)) for j in range(ny + 1)], num((nx, 0))


def sfe3_3d_bande(ech, exe, schemas):
    """The strip of SFE3_3D with nu = 0.3, its lateral motion held: its thickness follows the
    axial strain, by -nu / (1 - nu) of it, and the strip's modulus is the plane-stress one,
    E / (1 - nu^2), of the membranes' rows: the period 4 L / c within 1 %. A thickness that
    did not follow would leave the 3D modulus of a strain held across, E (1 - nu) / ((1 + nu)
    (1 - 2 nu)): a period 10 % shorter. Relaxation pulls the strip at its free end and ends
    at the static stretch within 1e-3, as the membranes' row; each dynamic run is checked
    against its restart."""
    X, lignes, tenus, bout = bande_sfe()
    tous = "\n N_TOUT %s\n" % " ".join(str(k) for k in range(1, len(X) + 1))
    epais = "  N_TOUT 'EPAIS= %r'\n" % T_EP
    blocages = "  N_TENUS UX UY UZ\n  N_TOUT UY UZ\n"
    vitesses = "initialisation\n" + epais + "".join(
        "  N_V%d 'V1= %.17g'\n" % (k, V0 * math.sin(math.pi * x / (2 * L_BANDE))) for k, (x, y, z) in enumerate(X, 1))
    refs_v = "".join("\n N_V%d %d\n" % (k, k) for k in range(1, len(X) + 1))
    for schema in schemas:
        nom = "SFE3_3D bande %s" % schema
        rep = kv.dossier("minces_sfe3_3d_bande_%s" % schema)
        ecrit_maillage(rep, X, lignes, "TRIANGLE SFE3_3D", tenus)
        kv.ecrit(os.path.join(rep, "p.lis"), tous + refs_v + "\n N_BOUT %d\n" % bout, "a")
        if schema == "relaxation":
            f = 100.0
            info = commande(schema, "ISOELAS", "", "  N_BOUT PONCTUELLE %r 0. 0.\n" % f, blocages,
                            "initialisation\n" + epais,
                            "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 200000\n  PRECISION 1.e-5\n  SAUVEGARDE 0\n")
            kv.ecrit(os.path.join(rep, "p.info"), info)
            if lance(ech, exe, rep, nom)[0] != 0:
                continue
            u_relax = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))[bout - 1][0]
            kv.ecrit(os.path.join(rep, "p.info"), info.replace(SCHEMAS["relaxation"], SCHEMAS["statique"]))
            if lance(ech, exe, rep, nom + " statique")[0] != 0:
                continue
            u_stat = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))[bout - 1][0]
            ecart = abs(u_relax - u_stat) / abs(u_stat)
            ech.verifie(ecart <= TOL_RELAX, "%s: allongement %.6g, statique %.6g" % (nom, u_relax, u_stat))
            print("%-28s allongement %.6g, ecart a la statique %.2e" % (nom, u_relax, ecart))
            continue
        if schema in ("newmark", "hht"):
            pas, sauve = "  DELTAt %r\n" % (T_MEMBRANE / 80), 1
        else:
            pas, sauve = "  DELTAt COEF_PASCRITIQUE 0.5\n", 5
        controle = pas + "  TEMPSFIN %r\n  MAXINCRE 1000000\n  ITERATIONS 20\n  PRECISION 1.e-6\n  SAUVEGARDE %d\n" % (
            0.6 * T_MEMBRANE, sauve)
        info = commande(schema, "ISOELAS", "", "", blocages, vitesses, controle)
        kv.ecrit(os.path.join(rep, "p.info"), info)
        if lance(ech, exe, rep, nom)[0] != 0:
            continue
        h = historique(os.path.join(rep, "p.BI"), bout, 1, X[bout - 1][0])
        t2 = demi_periode(h)
        if not ech.verifie(t2 is not None, "%s: le bout ne revient pas par zero" % nom):
            continue
        ecart = abs(2 * t2 - T_MEMBRANE) / T_MEMBRANE
        ech.verifie(ecart <= TOL_PERIODE, "%s: periode %.6g, 4 L / c = %.6g" % (nom, 2 * t2, T_MEMBRANE))
        r = reprise(ech, exe, rep, nom, info, (len(h) - 1) // 2 * sauve, L_BANDE)
        print("%-28s periode %.6g (ecart %.2e), reprise %s" % (nom, 2 * t2, ecart, r))


# the shells whose central differences and relaxation run with the other rows; the others'
# (the longest rows, some 40 s and 15 s each) run alone with --autres
AVEC_LES_AUTRES = ("SFE3",)
COQUES = ("SFE1", "SFE2", "SFE3", "SFE3C", "QSFE1", "QSFE3")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    if "--autres" in sys.argv[2:]:
        for genre in COQUES:
            if genre not in AVEC_LES_AUTRES:
                plaque(ech, exe, genre, ("explicite", "relaxation"))
        sfe3_3d(ech, exe, ("newmark", "hht", "explicite", "relaxation"))
        sfe3_3d_bande(ech, exe, ("hht", "runge_kutta"))
        # Runge-Kutta on the 4 x 4 plate against the central differences on it
        sfe3_3d(ech, exe, ("explicite", "runge_kutta"), 4, TOL_RUNGE_KUTTA)
        ech.fin()
        return
    for genre in COQUES:
        plaque(ech, exe, genre, ("newmark", "explicite", "relaxation") if genre in AVEC_LES_AUTRES else ("newmark",))
    for genre in ("TRIANGLE LINEAIRE", "QUADRANGLE LINEAIRE"):
        membrane(ech, exe, genre, ("newmark", "explicite", "relaxation"))
    # the plate of SFE3_3D (nu = 0: its thickness does not move in bending) is computed here
    # in statics only, its warning checked; the strip, whose thickness follows the axial
    # strain, runs its dynamics
    sfe3_3d(ech, exe, ())
    sfe3_3d_bande(ech, exe, ("newmark", "explicite", "relaxation"))
    ech.fin()


if __name__ == "__main__":
    main()
