"""The cantilever of poutre_timoshenko meshed in 15-node pentahedra (PENTAEDRE QUADRATIQUE,
6 integration points): every hexahedral cell of a 20 x 2 x 2 grid is split into two wedges
along a diagonal of its cross-section, the wedges running along the span. Same small end
load; the deflection of the loaded end must be within 1% of Timoshenko's beam theory,
    delta = P L^3 / (3 E I) + P L / (k G A),  k = 10 (1 + nu) / (12 + 11 nu) (rectangle).
The load is given on face 4 (the triangle of nodes 4, 5, 6) of the wedges of the loaded
end. The deflection is the mean vertical displacement of the nodes of the loaded end. The
Gmsh mesh file written along (the example's .CVisu) opens in Gmsh with every element a
15-node prism whose middle nodes sit at the middles of Gmsh's edges and whose Jacobian is
positive, and the last deformed shape holds the displacements of the end-of-run file."""
import kvcases as kv

L, B, H = kv.POUTRE_L, kv.POUTRE_B, kv.POUTRE_H

# Gmsh's 15-node prism (type 18): the edges of its middle nodes 7 to 15.
GMSH_PRISME15 = 18
GMSH_MILIEUX = [(1, 2), (1, 3), (1, 4), (2, 3), (2, 5), (3, 6), (4, 5), (4, 6), (5, 6)]


def poutre_pentaedres(L, b, h, nx, ny, nz):
    """Returns (coords, elements, refs) as genere_maillage.poutre does, for 15-node wedges
    whose triangles lie in the cross-section (y, z) and whose axis is the span x."""
    utiles = set()
    elements = []
    bout = []
    for ei in range(nx):
        for ek in range(nz):
            for ej in range(ny):
                j0, k0 = 2 * ej, 2 * ek
                carre = [(j0, k0), (j0 + 2, k0), (j0 + 2, k0 + 2), (j0, k0 + 2)]
                # the two triangles counter-clockwise in (y, z), so that the wedge's own
                # axis (from nodes 1-3 to nodes 4-6) runs along +x
                for tri in ((0, 1, 2), (0, 2, 3)) if (ej + ek) % 2 == 0 else ((0, 1, 3), (1, 2, 3)):
                    s = [carre[t] for t in tri]
                    i0, i1 = 2 * ei, 2 * ei + 2
                    coins = [(i0,) + s[0], (i0,) + s[1], (i0,) + s[2], (i1,) + s[0], (i1,) + s[1], (i1,) + s[2]]

                    def mil(a, c):
                        return tuple((coins[a][t] + coins[c][t]) // 2 for t in range(3))

                    aretes = [(0, 1), (1, 2), (2, 0), (0, 3), (1, 4), (2, 5), (3, 4), (4, 5), (5, 3)]
                    noeuds = coins + [mil(a, c) for a, c in aretes]
                    utiles.update(noeuds)
                    elements.append(noeuds)
                    if ei == nx - 1:
                        bout.append(len(elements))
    ordre = sorted(utiles)
    numero = {c: n + 1 for n, c in enumerate(ordre)}
    imax, jmax, kmax = 2 * nx, 2 * ny, 2 * nz
    coords = [(L * i / imax, b * j / jmax, h * k / kmax) for (i, j, k) in ordre]
    refs = {
        "N_ENC": [numero[c] for c in ordre if c[0] == 0],
        "N_BOUT": [numero[c] for c in ordre if c[0] == imax],
        "E_POUTRE": list(range(1, len(elements) + 1)),
        "F_BOUT": [v for e in bout for v in (e, 4)],
    }
    return coords, [[numero[c] for c in e] for e in elements], refs


def main():
    ech = kv.Echecs()
    coords, elements, refs = poutre_pentaedres(L, B, H, 20, 2, 2)
    kv.poutre_volumique(ech, "pentaedres", coords, elements, refs, "PENTAEDRE QUADRATIQUE", GMSH_PRISME15,
                        GMSH_MILIEUX, "prismes a 15 noeuds")
    ech.fin()


if __name__ == "__main__":
    main()
