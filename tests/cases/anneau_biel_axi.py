"""Annular plate of axisymmetric bars (SEG_AXI) against the Lame solution.

A radial line of bars from r = 1 to r = 2 at height 0 sweeps an annular plate of thickness
0.01; the plane-stress Hooke law works in the meridian and hoop directions. The inner edge
is moved outward by u0, the outer edge is free, the axial motion is held. In plane stress
    u(r) = A r + B / r,   sigma_r = E / (1 - nu^2) ((1 + nu) A - (1 - nu) B / r^2),
with u(1) = u0 and sigma_r(2) = 0. u0 is small enough for the calculation, which is
geometrically nonlinear, to stay within a few 1e-6 of this linear solution. Two meshes: 10
quadratic bars (Biel_axiQ) and 40 linear ones (Biel_axi); the node displacements must
match u(r) to 1e-5 (quadratic) and 5e-5 (linear) of u0 (discretisation and nonlinearity).
"""
import os

import kvcases as kv

E, NU, U0 = 210000.0, 0.3, 1e-5
RI, RE = 1.0, 2.0


def lame(r):
    # u(RI) = U0 and (1 + nu) A = (1 - nu) B / RE^2
    k = (1 - NU) / ((1 + NU) * RE * RE)
    B = U0 / (k * RI + 1 / RI)
    A = k * B
    return A * r + B / r


def cas(exe, ech, genre, nb_elements, tolerance):
    rep = kv.dossier("anneau_biel_axi")
    racine = "anneau"
    quad = genre.endswith("BIE2")
    pas = (RE - RI) / nb_elements
    n_noeuds = (2 if quad else 1) * nb_elements + 1
    coords = [(RI + i * pas / (2 if quad else 1), 0.0, 0.0) for i in range(n_noeuds)]
    if quad:
        elements = [[2 * e + 1, 2 * e + 2, 2 * e + 3] for e in range(nb_elements)]
    else:
        elements = [[e + 1, e + 2] for e in range(nb_elements)]
    refs = {"N_INT": [1], "N_TOUT": list(range(1, n_noeuds + 1)), "E_TOUT": list(range(1, nb_elements + 1))}
    maillage = kv.kor_lis(rep, racine, "ANNEAU", coords, elements, genre, refs)
    texte = kv.commande(
        maillage,
        ("  E_TOUT ACIER\n", "  ACIER ISOELAS2D_C\n    %r %r\n" % (E, NU)),
        "  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT 0.01\n", "",
        "  N_TOUT UY\n  N_INT 'UX= %r'\n" % U0,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    code, sortie = kv.lance(exe, rep, racine)
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (genre, code, kv.fin_de_sortie(sortie)))
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (genre, sortie))
    if not ok:
        return
    u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
    ech.verifie(len(u) == n_noeuds, "%s: %d noeuds dans le _dpl.points" % (genre, len(u)))
    ecart = 0.0
    for (r, _, _), ua in zip(coords, u):
        ecart = max(ecart, abs(ua[0] - lame(r)))
        ech.verifie(abs(ua[0] - lame(r)) <= tolerance * U0,
                    "%s: r = %g, u = %.12g, Lame %.12g" % (genre, r, ua[0], lame(r)))
        ech.verifie(ua[1] == 0.0, "%s: r = %g, deplacement axial %g" % (genre, r, ua[1]))
    print("%s: ecart maxi %.3g u0 (u(2) = %.10g, Lame %.10g)" % (genre, ecart / U0, u[-1][0], lame(RE)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas(exe, ech, "SEG_AXI BIE2", 10, 1e-5)
    cas(exe, ech, "SEG_AXI BIE1", 40, 5e-5)
    ech.fin()


if __name__ == "__main__":
    main()
