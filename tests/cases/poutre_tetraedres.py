"""The cantilever of poutre_timoshenko meshed in 10-node tetrahedra (TETRAEDRE QUADRACOMPL,
4 points): the deflection of the loaded end must be within 1% of Timoshenko's beam theory,
    delta = P L^3 / (3 E I) + P L / (k G A),  k = 10 (1 + nu) / (12 + 11 nu) (rectangle).
Each cell of a regular grid is cut into six tetrahedra around its main diagonal (the same
diagonal in every cell, so the faces of neighbouring cells match); the middle nodes sit at
the middles of the edges. The load is the same traction on the faces of the end x = L,
found by their three vertices; the deflection is the mean vertical displacement of the
nodes of the loaded end. The Gmsh mesh file written along (the example's .CVisu) opens in
Gmsh with every element a 10-node tetrahedron whose middle nodes sit at the middles of
Gmsh's edges, and the last deformed shape holds the displacements of the end-of-run file."""
import itertools

import kvcases as kv

L, B, H = kv.POUTRE_L, kv.POUTRE_B, kv.POUTRE_H

# Vertex pairs of the middle nodes 5 to 10, and the vertices of faces 1 to 4, of the
# 10-node tetrahedron (local numbers from 1).
MILIEUX = [(1, 2), (2, 3), (3, 1), (1, 4), (2, 4), (3, 4)]
# Gmsh's 10-node tetrahedron (type 11): the edges of its middle nodes 5 to 10.
GMSH_TET10, GMSH_MILIEUX = 11, [(1, 2), (2, 3), (3, 1), (4, 1), (4, 3), (4, 2)]
FACES = [(1, 3, 2), (1, 2, 4), (1, 4, 3), (2, 3, 4)]


def maillage_tetraedres(nx, ny, nz):
    """(coords, elements, refs) of the beam: 6 nx ny nz tetrahedra of 10 nodes."""
    numero = {}
    coords = []
    imax, jmax, kmax = 2 * nx, 2 * ny, 2 * nz

    def noeud(c):
        if c not in numero:
            numero[c] = len(coords) + 1
            coords.append((L * c[0] / imax, B * c[1] / jmax, H * c[2] / kmax))
        return numero[c]

    def volume(s):
        a, b, d = ([s[k][t] - s[0][t] for t in range(3)] for k in (1, 2, 3))
        return (a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0])
                + a[2] * (b[0] * d[1] - b[1] * d[0]))

    elements, faces_bout = [], []
    for i, j, k in itertools.product(range(nx), range(ny), range(nz)):
        base = (2 * i, 2 * j, 2 * k)
        for perm in itertools.permutations(range(3)):
            s = [base]
            for axe in perm:
                p = list(s[-1])
                p[axe] += 2
                s.append(tuple(p))
            if volume(s) < 0:
                s[1], s[2] = s[2], s[1]
            milieux = [tuple((s[a - 1][t] + s[b - 1][t]) // 2 for t in range(3)) for a, b in MILIEUX]
            elements.append([noeud(c) for c in s + milieux])
            for f, sommets in enumerate(FACES, 1):
                if all(s[n - 1][0] == imax for n in sommets):
                    faces_bout += [len(elements), f]
    refs = {
        "N_ENC": [n for c, n in numero.items() if c[0] == 0],
        "N_BOUT": [n for c, n in numero.items() if c[0] == imax],
        "E_POUTRE": list(range(1, len(elements) + 1)),
        "F_BOUT": faces_bout,
    }
    return coords, elements, refs


def main():
    ech = kv.Echecs()
    coords, elements, refs = maillage_tetraedres(20, 2, 2)
    # the end x = L is cut into 2 x 2 squares of two triangles each
    ech.verifie(len(refs["F_BOUT"]) == 2 * 8, "faces du bout: %d" % (len(refs["F_BOUT"]) // 2))
    kv.poutre_volumique(ech, "tetraedres", coords, elements, refs, "TETRAEDRE QUADRACOMPL", GMSH_TET10,
                        GMSH_MILIEUX, "tetraedres a 10 noeuds")
    ech.fin()


if __name__ == "__main__":
    main()
