"""A block of MAXWELL3D relaxing under a held displacement, against the closed form.

Eight 8-node hexahedra on the unit cube (a 3 x 3 x 3 grid of nodes, the centre node moved
off the middle and left free); every other node is moved by (F - I) X with
F = diag(1 + u, 1, 1), u = 0.001, reached at the first increment (TYPE3) and held. The
homogeneous field is the solution: with the Almansi strain e = (1 - 1/(1 + u)^2)/2 along x,
the deviatoric stress jumps to 2G dev(e) in the first step and then relaxes by the factor
R = 1/(1 + 2G dt/mu) per step (backward Euler of dS/dt / 2G + S/mu = 0), the trace staying
elastic (3K tr e). After n steps, at every integration point,
    sigma_xx = 2G (2e/3) R^n + 3K e/3,   sigma_yy = sigma_zz = -2G (e/3) R^n + 3K e/3.
E = 1000, nu = 0.25 (2G = 800, 3K = 2000), mu = 400 (time constant mu/2G = 0.5), up to t = 1,
the step held by DELTAtMAXI (the step control would otherwise lengthen it).
Two runs, dt = 0.1 and dt = 0.05: each matches its closed form, and the deviatoric stress at
t = 1 approaches 2G dev(e) exp(-2G t/mu) at first order (the error halves with the step)."""
import math
import os

import kvcases as kv

E, NU, MU = 1000.0, 0.25, 400.0
DEUX_G, TROIS_K = E / (1 + NU), E / (1 - 2 * NU)
U = 0.001
CENTRE = 14
DECALAGE_CENTRE = (0.07, -0.05, 0.04)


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


def valeur(x):
    return "%.17g" % x


def calcul(exe, ech, dt):
    rep = kv.dossier("maxwell_%g" % dt)
    coords, elements = maillage()
    refs = {"E_BLOC": list(range(1, 9))}
    lignes = []
    for n, X in enumerate(coords, 1):
        if n == CENTRE:
            continue
        ref = "N_%d" % n
        refs[ref] = [n]
        lignes.append("  %s 'UX= %s' 'UY= 0.' 'UZ= 0.'\n" % (ref, valeur(U * X[0])))
    maillage_lu = kv.kor_lis(rep, "bloc", "BLOC", coords, elements, "HEXAEDRE LINEAIRE", refs)
    texte = kv.commande(
        maillage_lu,
        ("  E_BLOC GOMME\n", "  GOMME MAXWELL3D\n    E= %s nu= %s mu= %s type_derivee -1\n    fin_coeff_MAXWELL3D\n"
         % (valeur(E), valeur(NU), valeur(MU))),
        "  E_BLOC 1.e-9\n", "", "".join(lignes) + "typecharge\n  TYPE3\n",
        "  DELTAt %s\n  DELTAtMAXI %s\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n" % (valeur(dt), valeur(dt)),
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_BLOC\n  Cauchy_global\n")
    kv.ecrit(os.path.join(rep, "bloc.info"), texte)
    code, sortie = kv.lance(exe, rep, "bloc")
    ech.verifie(not kv.rapport_sanitizer(sortie), "dt %g: rapport du sanitizer\n%s" % (dt, sortie))
    if not ech.verifie(code == 0, "dt %g: code de sortie %d\n%s" % (dt, code, kv.fin_de_sortie(sortie))):
        return None
    n = int(round(1.0 / dt))
    ech.verifie(kv.increments(sortie) == list(range(1, n + 1)), "dt %g: increments %s" % (dt, kv.increments(sortie)))
    sig = kv.lit_res_cauchy(os.path.join(rep, "bloc.res"))
    ech.verifie(len(sig) == 64, "dt %g: %d points de contrainte dans le .res (64 attendus)" % (dt, len(sig)))
    e = 0.5 * (1 - 1 / (1 + U) ** 2)
    r = (1 / (1 + DEUX_G * dt / MU)) ** n
    attendu = [DEUX_G * 2 * e / 3 * r + TROIS_K * e / 3, -DEUX_G * e / 3 * r + TROIS_K * e / 3,
               -DEUX_G * e / 3 * r + TROIS_K * e / 3]
    for p, s in enumerate(sig, 1):
        for i in range(3):
            ech.verifie(abs(s[i][i] - attendu[i]) <= 1e-7 * abs(attendu[0]),
                        "dt %g point %d sigma%d%d = %.10g, forme fermee %.10g" % (dt, p, i + 1, i + 1, s[i][i], attendu[i]))
            for j in range(3):
                if j != i:
                    ech.verifie(abs(s[i][j]) <= 1e-9 * abs(attendu[0]), "dt %g point %d sigma%d%d = %.3g"
                                % (dt, p, i + 1, j + 1, s[i][j]))
    if not sig:
        return None
    deviateur = sig[0][0][0] - sig[0][1][1]   # 2G e R^n
    print("dt %g: %d increments, sigma_xx %.10g sigma_yy %.10g (forme fermee %.10g %.10g)"
          % (dt, n, sig[0][0][0], sig[0][1][1], attendu[0], attendu[1]))
    return deviateur, e


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    resultats = [calcul(exe, ech, dt) for dt in (0.1, 0.05)]
    if all(resultats):
        e = resultats[0][1]
        exact = DEUX_G * e * math.exp(-DEUX_G * 1.0 / MU)
        erreurs = [abs(d - exact) for d, _ in resultats]
        rapport = erreurs[1] / erreurs[0]
        print("ecarts a l'exponentielle %.4g puis %.4g, rapport %.3f" % (erreurs[0], erreurs[1], rapport))
        ech.verifie(0.4 < rapport < 0.6, "convergence d'ordre 1: rapport des ecarts %.3f" % rapport)
    ech.fin()


if __name__ == "__main__":
    main()
