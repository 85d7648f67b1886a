"""A block of ISOHYPER3DFAVIER3 in simple shear, and its restart.

Eight 8-node hexahedra on the unit cube (a 3 x 3 x 3 grid of nodes, the centre node moved
off the middle and left free); every other node is moved by (F - I) X with
F = [[1, g, 0], [0, 1, 0], [0, 0, 1]], g = 0.3, over four increments. The homogeneous field
is the solution, and every integration point carries the law's closed-form Cauchy stress:
with the Almansi strain e = (I - (F F^T)^-1)/2, Ieps = tr e, Q = |dev e|, V = det F and the
potential per unit volume w(V, Q) = mu_inf Q^2 + (K/6) ln^2 V + (Qor^2 / (2 mur)) ln cosh(2 mur Q / Qor),
    sigma = a0 I + a1 e + a2 e^2,  a0 = w + V w_V - (w_Q / Q) Ieps / 3,
    a1 = (w_Q / Q)(1 + 2 Ieps / 3),  a2 = -2 w_Q / Q.
For K 160000, Qor 150, mur 17000, mu_inf 220 this is sigma12 180.74, sigma11 7.9299,
sigma22 -46.292, sigma33 59.083.

Restart: the run saves each increment; a run restarted from increment 2 of its .BI
computes increments 3 and 4 and writes the same end-of-run files digit for digit (every
increment starts from the positions at t, INIT_INCRE_AVEC_PAS_PREC 0, as in reprise.py)."""
import filecmp
import math
import os
import shutil

import kvcases as kv

K, QOR, MUR, MU_INF = 160000.0, 150.0, 17000.0, 220.0
GAMMA = 0.3
RESULTATS = ["bloc.res", "bloc1_dpl.points", "bloc.reac", "bloc.ddl"]
CENTRE = 14
DECALAGE_CENTRE = (0.07, -0.05, 0.04)
ATTENDU = {(0, 1): 180.74, (0, 0): 7.9299, (1, 1): -46.292, (2, 2): 59.083}


def maillage():
    coords = []
    for k in range(3):
        for j in range(3):
            for i in range(3):
                x = [0.5 * i, 0.5 * j, 0.5 * k]
                if (i, j, k) == (1, 1, 1):
                    x = [x[d] + DECALAGE_CENTRE[d] for d in range(3)]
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
    """The law's Cauchy stress for the deformation gradient F (closed form above)."""
    binv = kv.inverse(kv.mat_mul(F, kv.transpose(F)))
    e = [[0.5 * ((1.0 if i == j else 0.0) - binv[i][j]) for j in range(3)] for i in range(3)]
    ieps = e[0][0] + e[1][1] + e[2][2]
    dev = [[e[i][j] - (ieps / 3 if i == j else 0.0) for j in range(3)] for i in range(3)]
    q = math.sqrt(sum(dev[i][j] ** 2 for i in range(3) for j in range(3)))
    ff = kv.mat_mul(F, kv.identite())
    v = (ff[0][0] * (ff[1][1] * ff[2][2] - ff[1][2] * ff[2][1]) - ff[0][1] * (ff[1][0] * ff[2][2] - ff[1][2] * ff[2][0])
         + ff[0][2] * (ff[1][0] * ff[2][1] - ff[1][1] * ff[2][0]))
    d = 2 * MUR * q / QOR
    w = MU_INF * q * q + K / 6 * math.log(v) ** 2 + QOR * QOR / (2 * MUR) * math.log(math.cosh(d))
    w_v = K / 3 * math.log(v) / v
    r = (2 * MU_INF * q + QOR * math.tanh(d)) / q
    a0, a1, a2 = w + v * w_v - r * ieps / 3, r * (1 + 2 * ieps / 3), -2 * r
    ee = kv.mat_mul(e, e)
    return [[a0 * (1.0 if i == j else 0.0) + a1 * e[i][j] + a2 * ee[i][j] for j in range(3)] for i in range(3)]


def valeur(x):
    return "%.17g" % x


def texte(maillage_lu, blocages, reprise):
    return kv.commande(
        maillage_lu,
        ("  E_BLOC CAOUTCHOUC\n", "  CAOUTCHOUC ISOHYPER3DFAVIER3\n    %s %s %s %s\n"
         % (valeur(K), valeur(QOR), valeur(MUR), valeur(MU_INF))),
        "  E_BLOC 1.e-9\n", "", blocages,
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 1\n"
        + ("  RESTART 2\n" if reprise else ""),
        apres_controle="para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_BLOC\n  Cauchy_global\n")


def lance(exe, ech, rep, quoi):
    code, sortie = kv.lance(exe, rep, "bloc")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    return ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))), sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    F = [[1.0, GAMMA, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]]
    sig_ex = contrainte(F)
    for (i, j), s in ATTENDU.items():
        ech.verifie(abs(sig_ex[i][j] - s) <= 5e-5 * abs(s), "forme fermee: sigma%d%d %.6g au lieu de %.6g"
                    % (i + 1, j + 1, sig_ex[i][j], s))

    rep1 = kv.dossier("favier_1")
    coords, elements = maillage()
    refs = {"E_BLOC": list(range(1, 9)), "N_BORD": [n for n in range(1, 28) if n != CENTRE]}
    lignes = []
    for n, X in enumerate(coords, 1):
        if n == CENTRE:
            continue
        ref = "N_%d" % n
        refs[ref] = [n]
        u = [sum(F[i][j] * X[j] for j in range(3)) - X[i] for i in range(3)]
        lignes.append("  %s 'UX= %s' 'UY= %s' 'UZ= %s'\n" % ((ref,) + tuple(valeur(c) for c in u)))
    maillage_lu = kv.kor_lis(rep1, "bloc", "BLOC", coords, elements, "HEXAEDRE LINEAIRE", refs)
    blocages = "".join(lignes)
    kv.ecrit(os.path.join(rep1, "bloc.info"), texte(maillage_lu, blocages, False))
    ok, sortie = lance(exe, ech, rep1, "calcul complet")
    if not ok:
        ech.fin()
    ech.verifie(kv.increments(sortie) == [1, 2, 3, 4], "calcul complet: increments %s" % kv.increments(sortie))
    sig = kv.lit_res_cauchy(os.path.join(rep1, "bloc.res"))
    ech.verifie(len(sig) == 64, "%d points de contrainte dans le .res (64 attendus)" % len(sig))
    echelle = max(abs(c) for r in sig_ex for c in r)
    pire = 0.0
    for p, s in enumerate(sig, 1):
        for i in range(3):
            for j in range(3):
                pire = max(pire, abs(s[i][j] - sig_ex[i][j]))
                ech.verifie(abs(s[i][j] - sig_ex[i][j]) <= 1e-7 * echelle,
                            "point %d sigma%d%d = %.10g, forme fermee %.10g" % (p, i + 1, j + 1, s[i][j], sig_ex[i][j]))
    with open(os.path.join(rep1, "bloc.BI")) as f:
        bi = f.read()
    ech.verifie(" ISOHYPER3DFAVIER3,thermodependance= 0  module_K  2 160000 seuil  2 150  pente_origine  2 17000"
                " pente_infini  2 220 avec_phase 0 " in bi, "bloc.BI: enregistrement de la loi non trouve")
    points, sans_para = bi.count("dat_sp_hyperelas:"), bi.count(" sans_para ")
    ech.verifie(points == sans_para > 0, "bloc.BI: enregistrements des points %d, sans_para %d" % (points, sans_para))
    print("cisaillement %.2g: sigma12 %.6g sigma11 %.6g sigma22 %.6g sigma33 %.6g, ecart maximal %.3g aux %d points"
          % (GAMMA, sig_ex[0][1], sig_ex[0][0], sig_ex[1][1], sig_ex[2][2], pire, len(sig)))

    rep2 = kv.dossier("favier_2")
    for f in ["bloc.kor", "bloc.lis", "bloc.BI", "bloc.PI"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    kv.ecrit(os.path.join(rep2, "bloc.info"), texte(maillage_lu, blocages, True))
    ok, sortie = lance(exe, ech, rep2, "reprise")
    if ok:
        ech.verifie(kv.increments(sortie) == [3, 4], "reprise: increments calcules %s (3 et 4 attendus)"
                    % kv.increments(sortie))
        for f in RESULTATS:
            a, b = os.path.join(rep1, f), os.path.join(rep2, f)
            ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                        "reprise: %s differe du calcul complet" % f)
    ech.fin()


if __name__ == "__main__":
    main()
