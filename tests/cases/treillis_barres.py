"""3D truss of 2-node bars (POUT BIE1) under point loads, against the hand solution.

Three supports A, B, C in the plane z = 0 and two free nodes P and Q: P is held by the bars
AP, BP, CP; Q by PQ, AQ, BQ, CQ (one bar more than the statics need, so the forces depend
on the stiffnesses). Two sections (0.01 for the three lower bars, 0.02 for the others), a
1D Hooke law, point loads at P and Q small enough for the calculation, which is
geometrically nonlinear, to stay within 2e-6 of the linear solution (its departure
grows with the strain, here below 1e-6):
    K u = F,  K = sum over the bars of (E A / L) n n^T,  N = (E A / L) n . (u_j - u_i),
solved here for the six displacements of P and Q. The calculation must give the node
displacements (root1_dpl.points) and the bar forces (Cauchy stress of the .res times the
section) to 2e-6 relative to the largest of each.
"""
import math
import os

import kvcases as kv

E = 210000.0
COORDS = [(0.0, 0.0, 0.0), (2.0, 0.0, 0.0), (1.0, 1.7, 0.0), (1.0, 0.6, 1.5), (1.2, 0.5, 2.6)]
BARRES = [(1, 4), (2, 4), (3, 4), (4, 5), (1, 5), (2, 5), (3, 5)]
SECTIONS = [0.01, 0.01, 0.01, 0.02, 0.02, 0.02, 0.02]
LIBRES = [4, 5]
CHARGES = {4: (5.e-5, 0.0, 1.e-4), 5: (1.e-4, -2.e-4, -3.e-4)}


def resout(a, b):
    """Gauss elimination with partial pivoting."""
    n = len(b)
    m = [list(a[i]) + [b[i]] for i in range(n)]
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(m[i][k]))
        m[k], m[p] = m[p], m[k]
        for i in range(k + 1, n):
            f = m[i][k] / m[k][k]
            for j in range(k, n + 1):
                m[i][j] -= f * m[k][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (m[i][n] - sum(m[i][j] * x[j] for j in range(i + 1, n))) / m[i][i]
    return x


def solution_main():
    """Linear displacements of every node and the force of every bar."""
    index = {n: 3 * k for k, n in enumerate(LIBRES)}
    K = [[0.0] * 6 for _ in range(6)]
    geo = []
    for (i, j), A in zip(BARRES, SECTIONS):
        d = [COORDS[j - 1][c] - COORDS[i - 1][c] for c in range(3)]
        L = math.sqrt(sum(x * x for x in d))
        n = [x / L for x in d]
        k = E * A / L
        geo.append((n, k))
        for a, sa in ((i, -1.0), (j, 1.0)):
            for b, sb in ((i, -1.0), (j, 1.0)):
                if a in index and b in index:
                    for r in range(3):
                        for c in range(3):
                            K[index[a] + r][index[b] + c] += sa * sb * k * n[r] * n[c]
    F = [0.0] * 6
    for n, f in CHARGES.items():
        for c in range(3):
            F[index[n] + c] = f[c]
    x = resout(K, F)
    u = {n: (0.0, 0.0, 0.0) for n in range(1, len(COORDS) + 1)}
    for n in LIBRES:
        u[n] = tuple(x[index[n]:index[n] + 3])
    forces = [k * sum(n[c] * (u[j][c] - u[i][c]) for c in range(3)) for (i, j), (n, k) in zip(BARRES, geo)]
    return u, forces


def contraintes_barres(chemin):
    """The Sig11 of each bar's point, in the order of the .res."""
    with open(chemin) as f:
        return [float(l.split()[1]) for l in f if l.split()[:1] == ["Sig11"]]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("treillis_barres")
    racine = "treillis"
    refs = {"N_APPUIS": [1, 2, 3], "N_P": [4], "N_Q": [5], "E_S1": [1, 2, 3], "E_S2": [4, 5, 6, 7],
            "E_TOUT": list(range(1, 8))}
    maillage = kv.kor_lis(rep, racine, "TREILLIS", COORDS, [list(b) for b in BARRES], "POUT BIE1", refs)
    charges = "".join("  %s PONCTUELLE %r %r %r\n" % ((("N_P" if n == 4 else "N_Q"),) + f)
                      for n, f in sorted(CHARGES.items()))
    texte = kv.commande(
        maillage,
        ("  E_TOUT ACIER\n", "  ACIER ISOELAS1D\n    %r 0.3\n" % E),
        "  E_TOUT 7.8e-9\nsections\n  E_S1 0.01\n  E_S2 0.02\n", charges, "  N_APPUIS UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    code, sortie = kv.lance(exe, rep, racine)
    ok = ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n%s" % sortie)
    if ok:
        u_ex, n_ex = solution_main()
        u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
        ech.verifie(len(u) == 5, "%d noeuds dans le _dpl.points" % len(u))
        echelle_u = max(abs(c) for v in u_ex.values() for c in v)
        for n, ua in enumerate(u, 1):
            for d in range(3):
                ech.verifie(abs(ua[d] - u_ex[n][d]) <= 2e-6 * echelle_u,
                            "noeud %d u%d = %.12g, main %.12g" % (n, d + 1, ua[d], u_ex[n][d]))
        sig = contraintes_barres(os.path.join(rep, racine + ".res"))
        ech.verifie(len(sig) == len(BARRES), "%d contraintes de barre dans le .res" % len(sig))
        echelle_n = max(abs(f) for f in n_ex)
        for b, (s, A, ne) in enumerate(zip(sig, SECTIONS, n_ex), 1):
            ech.verifie(abs(s * A - ne) <= 2e-6 * echelle_n,
                        "barre %d effort %.12g, main %.12g" % (b, s * A, ne))
        print("deplacement maxi %.6g, effort maxi %.6g" % (echelle_u, echelle_n))
    ech.fin()


if __name__ == "__main__":
    main()
