"""Penalty contact on line boundaries of the plane, whose normal turns with the master nodes:
  - the shrink fit of two steel tubes, axisymmetric (QUAD_AXI QUADRACOMPL, x = r, y = z),
    the inner one 50..100.1 (slave, its outer nodes N_EXT) inside the outer one 100..150
    (master, its bore A_INT), 12 elements across and one along each, the axial displacement
    held everywhere (plane strain), no load: the radial overlap 0.1 does not scale with the
    step. With PENALISATION_PENETRATION 10, 30 and 100 the increment converges in a few
    iterations, the three slave forces in the ratio 1 : 4 : 1 of the quadratic edge, to
    Lame's interface pressure E delta (b^2 - a^2)(c^2 - b^2) / (2 b^3 (c^2 - a^2) (1 - nu^2))
    = 54.09 within 0.5 %;
  - the same meshes as plane quadrangles (dimension 2, ISOELAS2D_D, thickness 1), each slab
    held along x at its far end: the two slabs in series take the overlap, a uniform stress
    M 0.1 / 100.1 (M = E (1 - nu) / ((1 + nu)(1 - 2 nu))) over the height 10;
  - the plane fit turned by 30 degrees about the origin, its holds turned with it (linear
    conditions hold each node across the slabs' axis, the far ends are held): the same
    iterations, force and slave forces along the turned axis. Its master edge is no longer
    parallel to an axis, so that both components of its normal vary with its nodes.
The tangent of the contact holds the variation of the master's normal with its nodes (not
that of its tangent): the penalised first iteration, far inside the master, no longer sends
the next ones astray. With ITERATIONS 2, too few, the axisymmetric fit fails, and fails again
identically at the cut step, since the overlap does not scale with it: the run stops there
(exit 1, calcul non abouti) naming the penalty factor and ITERATIONS, instead of cutting the
step fifty times."""
import math
import os

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
A, B, C, DELTA, H = 50.0, 100.0, 150.0, 0.1, 10.0
CONTROLE = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS %d\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n"


def tube(r0, r1):
    """12 x 1 nine-node quadrangles over r0..r1, 0..H: nodes row by row (25 a row, three
    rows), references N_TOUT, E_TUBE, N_RMIN, N_RMAX, A_RMIN (edge 4 of the first element)."""
    n = lambda i, k: 1 + i + 25 * k
    coords = [(r0 + (r1 - r0) * i / 24.0, H * k / 2.0, 0.0) for k in range(3) for i in range(25)]
    elements = []
    for e in range(12):
        i = 2 * e
        elements.append([n(i, 0), n(i + 2, 0), n(i + 2, 2), n(i, 2), n(i + 1, 0), n(i + 2, 1), n(i + 1, 2),
                         n(i, 1), n(i + 1, 1)])
    refs = {"N_TOUT": list(range(1, 76)), "E_TUBE": list(range(1, 13)), "N_RMIN": [n(0, k) for k in range(3)],
            "N_RMAX": [n(24, k) for k in range(3)], "A_RMIN": [1, 4]}
    return coords, elements, refs


def ecrit_tube(rep, racine, nom, coords, elements, genre, refs, plan):
    """The mesh files; in dimension 2 the nodes get two coordinates."""
    if not plan:
        return cc.ecrit_maillage(rep, racine, nom, coords, elements, genre, refs)
    texte = "nom_maillage %s\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(coords))
    texte += "".join("%6d %.17g %.17g\n" % (n, x, y) for n, (x, y, _) in enumerate(coords, 1))
    texte += "elements ----------\n   %d ELEMENTS\n" % len(elements)
    texte += "".join("%6d %s %s\n" % (n, genre, " ".join(map(str, e))) for n, e in enumerate(elements, 1))
    kv.ecrit(os.path.join(rep, racine + ".kor"), texte)
    kv.genere_maillage.ecrit_lis(os.path.join(rep, racine + ".lis"), refs)
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


def calcul(exe, ech, plan, facteur, iterations_maxi=30, angle=0.):
    """The fit; a plane one may be turned by angle (degrees) about the origin."""
    nom = "%s, PENALISATION_PENETRATION %g, ITERATIONS %d" % ("plan" if plan else "axisymetrique", facteur,
                                                             iterations_maxi)
    if angle:
        nom += ", tourne de %g degres" % angle
    rep = kv.dossier("contact_frettage_penalisation")
    genre = "QUADRANGLE QUADRACOMPL" if plan else "QUAD_AXI QUADRACOMPL"
    ci, ei, ri = tube(A, B + DELTA)
    ce, ee, re_ = tube(B, C)
    co, si = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    if angle:
        tourne = lambda coords: [(co * x - si * y, si * x + co * y, z) for x, y, z in coords]
        ci, ce = tourne(ci), tourne(ce)
        # every node but those of the held far end
        ri["N_LIBRES"] = [n for n in ri["N_TOUT"] if n not in ri["N_RMIN"]]
        re_["N_LIBRES"] = [n for n in re_["N_TOUT"] if n not in re_["N_RMAX"]]
    maillages = (ecrit_tube(rep, "interne", "INTERNE", ci, ei, genre, ri, plan)
                 + ecrit_tube(rep, "externe", "EXTERNE", ce, ee, genre, re_, plan))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("INTERNE", "EXTERNE"))
    blocages = deux("N_TOUT UY")
    if angle:
        # no displacement across the turned axis: -sin u1 + cos u2 = 0
        blocages = ("  nom_mail= INTERNE N_RMIN UX UY\n  nom_mail= EXTERNE N_RMAX UX UY\n"
                    "condition_limite_lineaire_\n" + "".join(
                        "  nom_mail= %s N_LIBRES enu= UX\n"
                        "    val_condi_lineaire= 0. coefficients= %r %r fin_list_coefficients_\n" % (m, -si, co)
                        for m in ("INTERNE", "EXTERNE")))
    elif plan:
        blocages += "  nom_mail= INTERNE N_RMIN UX\n  nom_mail= EXTERNE N_RMAX UX\n"
    texte = cc.commande(
        "non_dynamique", maillages, 1, deux("E_TUBE ACIER"),
        "  ACIER %s\n    %r %r\n" % ("ISOELAS2D_D" if plan else "ISOELAS", E, NU), deux("E_TUBE 7.8e-9"),
        ("epaisseurs\n" + deux("E_TUBE 1.") if plan else "")
        + "zone_contact\n  nom_mail= INTERNE N_RMAX nom_mail= EXTERNE A_RMIN\n", "", blocages,
        CONTROLE % iterations_maxi,
        "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n" % facteur,
        tete="dimension %d\n" % (2 if plan else 3))
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    if iterations_maxi < 3:
        # the failure repeats identically at the cut step: the run stops at that try
        code, sortie = kv.lance(exe, rep, "p")
        echecs = sortie.count("NON convergence des iterations d'equilibre")
        print("%s: code %d, %d essais en echec" % (nom, code, echecs))
        ech.verifie(code == 1 and echecs == 2 and "calcul non abouti" in sortie and "erreur (Sortie)" not in sortie
                    and "se repete a l'identique" in sortie
                    and "PENALISATION_PENETRATION %g" % facteur in sortie and "ITERATIONS %d" % iterations_maxi in sortie,
                    "%s: code %d, %d essais en echec\n%s" % (nom, code, echecs, kv.fin_de_sortie(sortie)))
        return
    ok, sortie = cc.lance(exe, ech, rep, "p", nom)
    iterations = cc.iterations(sortie)
    ech.verifie(iterations and max(iterations) <= 4, "%s: iterations par passe %s" % (nom, iterations))
    if not ok:
        return
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    # (height along the slabs' edge, force along their axis) of each slave node
    fx = sorted((-si * ci[n - 1][0] + co * ci[n - 1][1], co * f[0] + si * f[1]) for _, n, f in esclaves)
    total = -sum(f for _, f in fx)
    if plan:
        M = E * (1 - NU) / ((1 + NU) * (1 - 2 * NU))
        attendu = M * DELTA / (C - A + DELTA) * H
        print("%s: iterations %s, force de contact %.6g (attendue %.6g)" % (nom, iterations, total, attendu))
        ech.verifie(abs(total / attendu - 1) <= 5e-3, "%s: force %.6g, attendue %.6g" % (nom, total, attendu))
    else:
        p = total / (2 * math.pi * B * H)
        lame = E * DELTA * (B * B - A * A) * (C * C - B * B) / (2 * B ** 3 * (C * C - A * A) * (1 - NU * NU))
        print("%s: iterations %s, forces %s, pression %.6g (Lame %.6g)"
              % (nom, iterations, [round(f, 1) for _, f in fx], p, lame))
        ech.verifie(abs(p / lame - 1) <= 5e-3, "%s: pression %.6g, Lame %.6g" % (nom, p, lame))
    ech.verifie(len(fx) == 3 and abs(fx[0][1] / fx[2][1] - 1) <= 1e-6 and abs(fx[1][1] / fx[0][1] - 4) <= 0.2,
                "%s: forces des noeuds esclaves %s" % (nom, fx))


if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    for facteur in (10.0, 30.0, 100.0):
        calcul(exe, ech, False, facteur)
    for facteur in (10.0, 100.0):
        calcul(exe, ech, True, facteur)
        calcul(exe, ech, True, facteur, angle=30.)
    calcul(exe, ech, False, 100.0, 2)
    ech.fin()
