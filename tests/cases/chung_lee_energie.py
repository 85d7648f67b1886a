"""Energy balance of the Chung-Lee scheme (dynamique_explicite_chung_lee) on a linear spring:
one bar of length 1 fixed at one end, a lumped mass at the other, launched at v0 = 1 with
omega dt = 0.3. Each increment prints the energies of the state at the start of its step;
the same recurrence run here on the one free unknown gives them: the kinetic energy
1/2 m v_n^2 and the internal energy 1/2 k u_n^2 (never negative), so the balance is the
scheme's own departure from the initial energy, bounded by about (omega dt)^2 E0 and not
growing with the number of steps (it grew to -8.8 E0 after 100 steps, the internal energy
going negative from the 8th increment). Two values of beta, and a run four times longer."""
import math
import os
import re

import kvcases as kv

E, A, RHO, L = 210000.0, 0.01, 7.8e-09, 1.0
M = 0.5 * RHO * A * L          # the lumped mass of the free node
K = E * A / L
OMEGA = math.sqrt(K / M)
DT = 0.3 / OMEGA
E0 = 0.5 * M * 1.0 ** 2

KOR = """nom_maillage BARRE
noeuds
  2 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
elements
  1 ELEMENTS
  1 POUT BIE1 1 2
"""
LIS = " N_1 1\n N_2 2\n E_tout 1\n"


def commande(parametres, pas):
    return ("TYPE_DE_CALCUL\ndynamique_explicite_chung_lee\n" + parametres +
            "< b.kor\n< b.lis\nchoix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n"
            "    %r 0.3\nmasse_volumique\n  E_tout %r\nsections\n  E_tout %r\n"
            "blocages\n  N_1 UX UY UZ\n  N_2 UY UZ\ninitialisation\n  N_2 'V1= 1.0'\n"
            "controle\n  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE %d\n  SAUVEGARDE 0\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
            "para_energie\n  AFFICHE_INCR_ENERGIE 1\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (E, RHO, A, DT, pas * DT, pas + 10))


def energies(sortie):
    """(increment, cin, int, bilan) of each increment, in order."""
    res = []
    courant = None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) ", ligne)
        if m:
            courant = int(m.group(1))
            continue
        m = re.search(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)", ligne)
        if m and courant is not None:
            res.append((courant, float(m.group(1)), float(m.group(2)), float(m.group(4))))
            courant = None
    return res


def recurrence(beta, pas):
    """Displacement and velocity of the free node at the start of each step (index n is the
    state at the start of increment n + 1): accelerations from the forces of the present
    state, those of the previous step weighted as the scheme weighs them, zero before the
    first."""
    u, v, g_prec = 0.0, 1.0, 0.0
    etats = []
    for _ in range(pas):
        etats.append((u, v))
        g = -K * u / M
        u, v = u + DT * v + DT * DT * ((0.5 - beta) * g_prec + beta * g), v + DT * (1.5 * g - 0.5 * g_prec)
        g_prec = g
    return etats


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas = (("beta defaut", "", 1.037, 100),
           ("beta 1", "PARA_TYPE_DE_CALCUL\n  beta= 1.\n", 1.0, 100),
           ("beta defaut long", "", 1.037, 400))
    for nom, parametres, beta, pas in cas:
        rep = kv.dossier("chung_lee_energie")
        kv.ecrit(os.path.join(rep, "b.kor"), KOR)
        kv.ecrit(os.path.join(rep, "b.lis"), LIS)
        kv.ecrit(os.path.join(rep, "b.info"), commande(parametres, pas))
        code, sortie = kv.lance(exe, rep, "b")
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        lus = energies(sortie)
        if not ech.verifie([e[0] for e in lus] == list(range(1, pas + 1)),
                           "%s: %d increments avec leurs energies, %d attendus" % (nom, len(lus), pas)):
            continue
        attendus = recurrence(beta, pas)
        for (n, cin, eint, bilan), (u, v) in zip(lus, attendus):
            ref_cin, ref_int = 0.5 * M * v * v, 0.5 * K * u * u
            ech.verifie(eint >= 0., "%s: increment %d, int= %.8g negative" % (nom, n, eint))
            ech.verifie(abs(cin - ref_cin) <= 1e-6 * E0 and abs(eint - ref_int) <= 1e-6 * E0,
                        "%s: increment %d, cin= %.8g int= %.8g, attendu %.8g et %.8g"
                        % (nom, n, cin, eint, ref_cin, ref_int))
            ech.verifie(abs(bilan - (cin + eint - E0)) <= 1e-6 * E0,
                        "%s: increment %d, bilan= %.8g, cin + int - E0 = %.8g" % (nom, n, bilan, cin + eint - E0))
        maxi = max(abs(e[3]) for e in lus)
        fin = max(abs(e[3]) for e in lus[-pas // 4:])
        print("%s: max|bilan| %.4f E0, sur le dernier quart %.4f E0" % (nom, maxi / E0, fin / E0))
        ech.verifie(maxi <= 1.1 * (OMEGA * DT) ** 2 * E0, "%s: max|bilan| = %.4g E0" % (nom, maxi / E0))
    ech.fin()


if __name__ == "__main__":
    main()
