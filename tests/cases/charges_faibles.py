"""A bar of two 8-node hexahedra in uniaxial tension under nodal loads all smaller than the
convergence tolerance.

The bar [0, 2] x [0, 1] x [0, 1] is held along x = 0 in x, along y = 0 in y and along
z = 0 in z, and its four end nodes at x = 2 each carry a force f along x. The state is
homogeneous:
    sigma_xx = 4 f / A,  u_x = sigma_xx x / E,  u_y = -nu sigma_xx y / E,  u_z = -nu sigma_xx z / E.
With f = 1e-5 and PRECISION 1e-3 the residual of the undeformed bar (the loads themselves,
no reaction yet) is already under the tolerance: the calculation must still solve and find
the elastic displacements, not stop at once with none. With f scaled by 1e5 the
displacements must be 1e5 times larger (strain 2e-5: the geometric nonlinearity stays
under 1e-4).

The same holds for one cube element of a soft material (E = 1) under 2.5e-11 per node:
forces below any absolute threshold, judged against the loads and reactions themselves,
and a displacement of 1e-10 well above the round-off of the positions.
"""
import os

import kvcases as kv

E, NU = 210000.0, 0.3
L = 2.0
F_PETITE = 1e-5
ECHELLE = 1e5
F_CUBE, E_CUBE = 2.5e-11, 1.0


def barre():
    coords = [(float(i), float(j), float(k)) for k in range(2) for j in range(2) for i in range(3)]

    def num(i, j, k):
        return 1 + i + 3 * j + 6 * k

    elements = [[num(i, 0, 0), num(i + 1, 0, 0), num(i + 1, 1, 0), num(i, 1, 0),
                 num(i, 0, 1), num(i + 1, 0, 1), num(i + 1, 1, 1), num(i, 1, 1)] for i in range(2)]
    return coords, elements


def cube():
    coords = [(float(i), float(j), float(k)) for k in range(2) for j in range(2) for i in range(2)]
    return coords, [[1, 2, 4, 3, 5, 6, 8, 7]]


def calcul(exe, nom, f, coords, elements, ech, young=E, longueur=L):
    """Runs the bar under the nodal force f; the displacements, or None."""
    rep = kv.dossier("charges_faibles_" + nom)
    racine = "barre"
    refs = {
        "N_X0": [n for n, X in enumerate(coords, 1) if X[0] == 0.0],
        "N_Y0": [n for n, X in enumerate(coords, 1) if X[1] == 0.0],
        "N_Z0": [n for n, X in enumerate(coords, 1) if X[2] == 0.0],
        "N_BOUT": [n for n, X in enumerate(coords, 1) if X[0] == longueur],
        "E_BARRE": list(range(1, len(elements) + 1)),
    }
    maillage = kv.kor_lis(rep, racine, "BARRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    texte = kv.commande(
        maillage,
        ("  E_BARRE MAT\n", "  MAT ISOELAS\n    %r %r\n" % (young, NU)),
        "  E_BARRE 7.8e-9\n",
        "  N_BOUT PONCTUELLE %r 0. 0.\n" % f,
        "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-3\n  SAUVEGARDE 0\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
    if not ech.verifie(len(u) == len(coords), "%s: %d noeuds dans le _dpl.points" % (nom, len(u))):
        return None
    return u


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    coords, elements = barre()

    petit = calcul(exe, "petite", F_PETITE, coords, elements, ech)
    if petit is not None:
        sigma = 4 * F_PETITE / 1.0
        echelle = sigma * L / E
        for n, (X, u) in enumerate(zip(coords, petit), 1):
            exact = (sigma * X[0] / E, -NU * sigma * X[1] / E, -NU * sigma * X[2] / E)
            for d in range(3):
                ech.verifie(abs(u[d] - exact[d]) <= 1e-5 * echelle,
                            "petite: noeud %d u%d = %.17g, elastique %.17g" % (n, d + 1, u[d], exact[d]))
        print("petite charge: u_x du bout %.10g, elastique %.10g" % (petit[len(coords) - 1][0], echelle))

    grand = calcul(exe, "grande", F_PETITE * ECHELLE, coords, elements, ech)
    if petit is not None and grand is not None:
        echelle = max(abs(c) for v in grand for c in v)
        for n, (up, ug) in enumerate(zip(petit, grand), 1):
            for d in range(3):
                ech.verifie(abs(ug[d] - ECHELLE * up[d]) <= 1e-4 * echelle,
                            "noeud %d u%d: %.17g sous la charge x%g, %.17g sous la petite"
                            % (n, d + 1, ug[d], ECHELLE, up[d]))
        print("charge x%g: u_x du bout %.10g" % (ECHELLE, grand[len(coords) - 1][0]))

    coords, elements = cube()
    u = calcul(exe, "cube", F_CUBE, coords, elements, ech, young=E_CUBE, longueur=1.0)
    if u is not None:
        sigma = 4 * F_CUBE
        echelle = sigma / E_CUBE
        for n, (X, v) in enumerate(zip(coords, u), 1):
            exact = (sigma * X[0] / E_CUBE, -NU * sigma * X[1] / E_CUBE, -NU * sigma * X[2] / E_CUBE)
            for d in range(3):
                ech.verifie(abs(v[d] - exact[d]) <= 1e-4 * echelle,
                            "cube: noeud %d u%d = %.17g, elastique %.17g" % (n, d + 1, v[d], exact[d]))
        print("cube: u_x du bout %.10g, elastique %.10g" % (u[-1][0], echelle))
    ech.fin()


if __name__ == "__main__":
    main()
