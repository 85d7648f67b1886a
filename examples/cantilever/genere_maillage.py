#!/usr/bin/env python3
"""Mesh of a rectangular beam of hexahedra for Korvel++ (.kor nodes and elements, .lis references).

The beam fills [0, L] x [0, b] x [0, h]: x along the span, z upwards. Elements are 8-node
(HEXAEDRE LINEAIRE) or 20-node (HEXAEDRE QUADRATIQUE) hexahedra, optionally with a variant
word such as _cm27pti. References written in the .lis:
  N_ENC   nodes of the clamped end x = 0
  N_BOUT  nodes of the loaded end x = L
  N_MIL   the node (or nodes) on the axis line y = b/2, z = h/2 of the loaded end, if any
  E_POUTRE every element
  F_BOUT  (element, face) pairs of the loaded end (face 5 of the hexahedron: x local = +1)

Usage: genere_maillage.py racine L b h nx ny nz [lineaire|quadratique] [variante]
Also imported by the end-to-end tests (function poutre, ecrit_kor, ecrit_lis).
"""
import os
import sys


def _grille(nx, ny, nz, quad):
    """Nodes of the grid: keys (i, j, k) on the refined index grid (step 2 per element
    when quadratic), numbered with x slowest then y then z, only the nodes an element uses."""
    s = 2 if quad else 1
    utiles = set()
    elements = []
    for ek in range(nz):
        for ej in range(ny):
            for ei in range(nx):
                i0, j0, k0 = s * ei, s * ej, s * ek
                i1, j1, k1 = i0 + s, j0 + s, k0 + s
                coins = [(i0, j0, k0), (i1, j0, k0), (i1, j1, k0), (i0, j1, k0),
                         (i0, j0, k1), (i1, j0, k1), (i1, j1, k1), (i0, j1, k1)]
                noeuds = list(coins)
                if quad:
                    def mil(a, b):
                        return tuple((a[t] + b[t]) // 2 for t in range(3))
                    c = coins
                    aretes = [(0, 1), (1, 2), (2, 3), (3, 0),      # 9-12 bottom edges
                              (0, 4), (1, 5), (2, 6), (3, 7),      # 13-16 vertical edges
                              (4, 5), (5, 6), (6, 7), (7, 4)]      # 17-20 top edges
                    noeuds += [mil(c[a], c[b]) for a, b in aretes]
                utiles.update(noeuds)
                elements.append(noeuds)
    ordre = sorted(utiles)          # x slowest: a narrow band along the span
    numero = {cle: n + 1 for n, cle in enumerate(ordre)}
    return ordre, numero, [[numero[c] for c in e] for e in elements], s


def poutre(L, b, h, nx, ny, nz, quad):
    """Returns (coords, elements, refs): coords a list of (x, y, z), elements lists of node
    numbers, refs a dict name -> list of numbers (F_ references: flat (element, face) list)."""
    ordre, numero, elements, s = _grille(nx, ny, nz, quad)
    imax, jmax, kmax = s * nx, s * ny, s * nz
    coords = [(L * i / imax, b * j / jmax, h * k / kmax) for (i, j, k) in ordre]
    refs = {
        "N_ENC": [numero[c] for c in ordre if c[0] == 0],
        "N_BOUT": [numero[c] for c in ordre if c[0] == imax],
        "E_POUTRE": list(range(1, len(elements) + 1)),
    }
    milieu = [numero[c] for c in ordre if c[0] == imax and 2 * c[1] == jmax and 2 * c[2] == kmax]
    if milieu:
        refs["N_MIL"] = milieu
    faces = []
    for ek in range(nz):
        for ej in range(ny):
            faces += [1 + (nx - 1) + nx * ej + nx * ny * ek, 5]
    refs["F_BOUT"] = faces
    return coords, elements, refs


def ecrit_kor(chemin, nom, coords, elements, genre):
    with open(chemin, "w") as f:
        f.write("# maillage genere par genere_maillage.py\n")
        f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(coords)))
        for n, x in enumerate(coords, 1):
            f.write("%6d %.17g %.17g %.17g\n" % ((n,) + tuple(x)))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
        for n, e in enumerate(elements, 1):
            f.write("%6d %s %s\n" % (n, genre, " ".join(str(i) for i in e)))


def ecrit_lis(chemin, refs):
    """References in the form the program writes them: the name and up to 20 numbers on
    the first line, 20 numbers a line after it."""
    with open(chemin, "w") as f:
        for nom, liste in refs.items():
            f.write("\n %s" % nom)
            for n, v in enumerate(liste):
                if n and n % 20 == 0:
                    f.write("\n  ")
                f.write(" %d" % v)
            f.write("\n")


def main(argv):
    if len(argv) < 8:
        sys.exit(__doc__)
    racine = argv[1]
    L, b, h = (float(v) for v in argv[2:5])
    nx, ny, nz = (int(v) for v in argv[5:8])
    quad = len(argv) > 8 and argv[8] == "quadratique"
    genre = "HEXAEDRE QUADRATIQUE" if quad else "HEXAEDRE LINEAIRE"
    if len(argv) > 9:
        genre += " " + argv[9]
    coords, elements, refs = poutre(L, b, h, nx, ny, nz, quad)
    ecrit_kor(racine + ".kor", os.path.basename(racine).upper(), coords, elements, genre)
    ecrit_lis(racine + ".lis", refs)


if __name__ == "__main__":
    main(sys.argv)
