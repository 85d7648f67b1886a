"""Patch of 8 distorted 8-node hexahedra under a homogeneous finite stretch.

The elastic law relates the Cauchy stress to the Almansi strain, isotropically:
    e = (I - (F F^T)^-1) / 2,   sigma = lambda tr(e) I + 2 mu e,
computed here from the deformation gradient F. Under a homogeneous F every node moves by
u = (F - I) X and every point carries the same sigma; the calculation must find both to
1e-9 relative (relative to the largest displacement, resp. stress component).

Two cases:
  uniaxial  faces X=0, Y=0, Z=0 held in their normal direction, face X=1 moved by a-1 in x,
            the other faces free: F = diag(a, c, c) with c from sigma_yy = sigma_zz = 0
            (for this law e_yy = -nu e_xx exactly);
  general   every boundary node moved by (F - I) X for a full F (stretch and shear), the
            centre node free.
"""
import math
import os

import kvcases as kv

E, NU = 210000.0, 0.3
LAMBDA = E * NU / ((1 + NU) * (1 - 2 * NU))
MU = E / (2 * (1 + NU))

# Offsets of the middle rows of the 3 x 3 x 3 grid of nodes (spacing 0.5): only index 1 of a
# direction moves in that direction, so the outer faces stay the planes 0 and 1.
DECALAGES = [0.11, -0.07, 0.09, -0.12, 0.05, 0.08, -0.1, 0.06, -0.04, 0.12, -0.09, 0.03,
             0.07, -0.11, 0.1, -0.05, 0.04, -0.08, 0.02, 0.09, -0.06, 0.11, -0.03, 0.08,
             -0.07, 0.05, -0.1]


def patch():
    coords = []
    for k in range(3):
        for j in range(3):
            for i in range(3):
                n = i + 3 * j + 9 * k
                x = [0.5 * i, 0.5 * j, 0.5 * k]
                for d, ind in enumerate((i, j, k)):
                    if ind == 1:
                        x[d] += DECALAGES[(n + 7 * d) % 27]
                coords.append(tuple(x))

    def num(i, j, k):
        return 1 + i + 3 * j + 9 * k

    elements = []
    for ek in range(2):
        for ej in range(2):
            for ei in range(2):
                i0, j0, k0, i1, j1, k1 = ei, ej, ek, ei + 1, ej + 1, ek + 1
                elements.append([num(i0, j0, k0), num(i1, j0, k0), num(i1, j1, k0), num(i0, j1, k0),
                                 num(i0, j0, k1), num(i1, j0, k1), num(i1, j1, k1), num(i0, j1, k1)])
    return coords, elements


def contrainte(F):
    """Cauchy stress of the law for the deformation gradient F."""
    binv = kv.inverse(kv.mat_mul(F, kv.transpose(F)))
    e = [[0.5 * ((1.0 if i == j else 0.0) - binv[i][j]) for j in range(3)] for i in range(3)]
    tr = e[0][0] + e[1][1] + e[2][2]
    return [[LAMBDA * tr * (1.0 if i == j else 0.0) + 2 * MU * e[i][j] for j in range(3)] for i in range(3)]


def valeur(v):
    return "%.17g" % v


def cas(exe, nom, F, coords, elements, blocages_par_noeud, ech):
    rep = kv.dossier("patch_" + nom)
    racine = "patch"
    refs = {"E_PATCH": list(range(1, 9))}
    lignes = []
    # group the nodes by identical condition (one condition per node and dof set)
    groupes = {}
    for n, cond in blocages_par_noeud.items():
        groupes.setdefault(cond, []).append(n)
    for g, (cond, noeuds) in enumerate(sorted(groupes.items())):
        ref = "N_B%d" % (g + 1)
        refs[ref] = noeuds
        lignes.append("  %s %s\n" % (ref, cond))
    maillage = kv.kor_lis(rep, racine, "PATCH", coords, elements, "HEXAEDRE LINEAIRE", refs)
    texte = kv.commande(
        maillage,
        ("  E_PATCH MAT\n", "  MAT ISOELAS\n    %s %s\n" % (valeur(E), valeur(NU))),
        "  E_PATCH 1.\n", "", "".join(lignes),
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-11\n  SAUVEGARDE 0\n",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_PATCH\n  Cauchy_global\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    code, sortie = kv.lance(exe, rep, racine)
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ok:
        return
    u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
    ech.verifie(len(u) == 27, "%s: %d noeuds dans le _dpl.points" % (nom, len(u)))
    attendu = []
    for X in coords:
        attendu.append([sum(F[i][j] * X[j] for j in range(3)) - X[i] for i in range(3)])
    echelle_u = max(abs(c) for a in attendu for c in a)
    for n, (ua, ue) in enumerate(zip(u, attendu), 1):
        for d in range(3):
            ech.verifie(abs(ua[d] - ue[d]) <= 1e-9 * echelle_u,
                        "%s: noeud %d u%d = %.17g, exact %.17g" % (nom, n, d + 1, ua[d], ue[d]))
    sig_ex = contrainte(F)
    echelle_s = max(abs(c) for r in sig_ex for c in r)
    sig = kv.lit_res_cauchy(os.path.join(rep, racine + ".res"))
    ech.verifie(len(sig) == 64, "%s: %d points de contrainte dans le .res (64 attendus)" % (nom, len(sig)))
    for p, s in enumerate(sig, 1):
        for i in range(3):
            for j in range(3):
                ech.verifie(abs(s[i][j] - sig_ex[i][j]) <= 1e-9 * echelle_s,
                            "%s: point %d sigma%d%d = %.17g, exact %.17g" % (nom, p, i + 1, j + 1, s[i][j], sig_ex[i][j]))
    print("%s: %d deplacements, %d points; sigma_11 exact %.10g" % (nom, len(u), len(sig), sig_ex[0][0]))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    coords, elements = patch()

    # uniaxial stretch, lateral faces free
    a = 1.2
    exx = 0.5 * (1 - 1 / a ** 2)
    eyy = -NU * exx
    c = 1 / math.sqrt(1 - 2 * eyy)
    F = [[a, 0, 0], [0, c, 0], [0, 0, c]]
    s = contrainte(F)
    assert abs(s[1][1]) < 1e-9 * abs(s[0][0]) and abs(s[2][2]) < 1e-9 * abs(s[0][0])
    bloc = {}
    for n, X in enumerate(coords, 1):
        mots = []
        if X[0] == 0.0:
            mots.append("UX")
        if X[0] == 1.0:
            mots.append("'UX= %s'" % valeur(a - 1))
        if X[1] == 0.0:
            mots.append("UY")
        if X[2] == 0.0:
            mots.append("UZ")
        if mots:
            bloc[n] = " ".join(mots)
    cas(exe, "uniaxial", F, coords, elements, bloc, ech)

    # general homogeneous deformation imposed on the boundary
    F = [[1.15, 0.06, -0.03], [0.04, 0.92, 0.05], [-0.02, 0.07, 1.08]]
    bloc = {}
    for n, X in enumerate(coords, 1):
        if n == 14:      # centre node
            continue
        u = [sum(F[i][j] * X[j] for j in range(3)) - X[i] for i in range(3)]
        bloc[n] = "'UX= %s' 'UY= %s' 'UZ= %s'" % tuple(valeur(v) for v in u)
    cas(exe, "general", F, coords, elements, bloc, ech)
    ech.fin()


if __name__ == "__main__":
    main()
