"""Writes motif.kor and motif.lis: the square plate [0, 1] x [0, 1] (z = 0) cut into 4 x 4
cells, each cell cut into two SFE3 triangles along a diagonal that alternates from one cell
to the next. Each element lists its 3 vertices, then for each vertex k the vertex of the
neighbour across the edge facing k (vertex k itself on the border)."""
N = 4


def noeud(i, j):
    return j * (N + 1) + i


X = [(i / N, j / N) for j in range(N + 1) for i in range(N + 1)]
T = []
for j in range(N):
    for i in range(N):
        a, b, c, d = noeud(i, j), noeud(i + 1, j), noeud(i + 1, j + 1), noeud(i, j + 1)
        T += [(a, b, c), (a, c, d)] if (i + j) % 2 == 0 else [(a, b, d), (b, c, d)]
aretes = {}
for t, tri in enumerate(T):
    for k in range(3):
        aretes.setdefault(frozenset((tri[(k + 1) % 3], tri[(k + 2) % 3])), []).append((t, tri[k]))
with open("motif.kor", "w") as f:
    f.write("nom_maillage MOTIF\nnoeuds ------------\n  %d NOEUDS\n" % len(X))
    for n, (x, y) in enumerate(X, 1):
        f.write("  %d %r %r 0.\n" % (n, x, y))
    f.write("elements ----------\n  %d ELEMENTS\n" % len(T))
    for t, tri in enumerate(T, 1):
        ext = []
        for k in range(3):
            autres = [w for (u, w) in aretes[frozenset((tri[(k + 1) % 3], tri[(k + 2) % 3]))] if u != t - 1]
            ext.append(autres[0] if autres else tri[k])
        f.write("  %d TRIANGLE SFE3 %s\n" % (t, " ".join(str(n + 1) for n in list(tri) + ext)))
bord = [n for n, (x, y) in enumerate(X, 1) if min(x, y, 1 - x, 1 - y) < 1e-12]
with open("motif.lis", "w") as f:
    f.write(" N_BORD %s\n N_CENTRE %d\n E_PLAQUE %s\n"
            % (" ".join(map(str, bord)), noeud(N // 2, N // 2) + 1, " ".join(str(t) for t in range(1, len(T) + 1))))
