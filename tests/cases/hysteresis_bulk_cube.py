"""A cube of HYSTERESIS_BULK (np 1, mu 1000, Qzero 200, Runge-Kutta) under a cyclic imposed
dilatation: the relative volume change v goes 0 -> 0.01 -> 0.004 -> 0.008 -> 0.006 -> 0.015 in
equal steps of v (the displacement curve has one point per increment). The stress is the
pressure MPr I with, for np 1, MPr = Q0 (1 - e^(-2 mu v/Q0)) on the first loading and
MPr_R +- 2 Q0 (1 - e^(-mu |v - v_R|/Q0)) on a branch from a reversal at (v_R, MPr_R); the
inner loop closes at 0.008 (back on the branch from 0.004), the outer one at 0.01 (back on
the first loading). Runs stopped at several times give the closed form there; a restart in
the middle of the inner loop gives the end of the full run digit for digit."""
import filecmp
import math
import os
import shutil

import kvcases as kv

MU, Q0, DV = 1000.0, 200.0, 5e-4
TOURNANTS = [0.0, 0.01, 0.004, 0.008, 0.006, 0.015]


def chemin():
    """v at each increment end, and the closed form there."""
    vs, formes = [], []
    v1, v2, v3, v4 = TOURNANTS[1:5]
    m1 = Q0 * (1 - math.exp(-2 * MU * v1 / Q0))

    def branche(v, vr, mr):
        return mr + math.copysign(2 * Q0 * (1 - math.exp(-MU * abs(v - vr) / Q0)), v - vr)

    m2 = branche(v2, v1, m1)
    m3 = branche(v3, v2, m2)
    m4 = branche(v4, v3, m3)
    for jambe, (a, b) in enumerate(zip(TOURNANTS[:-1], TOURNANTS[1:])):
        n = int(round(abs(b - a) / DV))
        for k in range(1, n + 1):
            v = a + (b - a) * k / n
            if jambe == 0 or (jambe == 4 and v > v1 + 1e-12):
                m = Q0 * (1 - math.exp(-2 * MU * v / Q0))
            elif jambe == 1:
                m = branche(v, v1, m1)
            elif jambe == 2 or (jambe == 4 and v > v3 + 1e-12):
                m = branche(v, v2, m2)
            elif jambe == 3:
                m = branche(v, v3, m3)
            else:
                m = branche(v, v4, m4)
            vs.append(v)
            formes.append(m)
    return vs, formes


def texte(vs, tempsfin, reprise=None):
    u = lambda v: 10.0 * ((1 + v) ** (1.0 / 3.0) - 1)
    points = [(0.0, 0.0)] + [(float(k + 1), u(v)) for k, v in enumerate(vs)]
    courbe = ("les_courbes_1D\n  cycle COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              + "".join("      Coordonnee dim= 2 %r %r\n" % p for p in points)
              + "    Fin_des_coordonnees_des_points\n")
    maillage = ("nom_maillage CUBE\nnoeuds\n  8 NOEUDS\n  1  0.  0.  0.\n  2 10.  0.  0.\n  3 10. 10.  0.\n"
                "  4  0. 10.  0.\n  5  0.  0. 10.\n  6 10.  0. 10.\n  7 10. 10. 10.\n  8  0. 10. 10.\n"
                "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n"
                " N_Z0 1 2 3 4\n N_XL 2 3 6 7\n N_YL 3 4 7 8\n N_ZL 5 6 7 8\n E_CUBE 1\n") + courbe
    materiau = ("  E_CUBE MOUSSE\n",
                "  MOUSSE HYSTERESIS_BULK\n    np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n"
                "      type_de_resolution_ 2 erreurAbsolue_ 1.e-9 erreurRelative_ 1.e-11"
                " tolerance_coincidence_ 1.e-12\n    fin_parametres_reglage_Hysteresis_\n")
    blocages = ("  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"
                + "".join("  N_%sL 'U%s= COURBE_CHARGE: cycle ECHELLE: 1.'\n" % (x, x) for x in "XYZ"))
    controle = ("  DELTAt 1.\n  DELTAtMAXI 1.\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE 1\n"
                % float(tempsfin) + ("  RESTART %d\n" % reprise if reprise else ""))
    return kv.commande(maillage, materiau, "  E_CUBE 1.e-9\n", "", blocages, controle,
                       resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_CUBE\n  Cauchy_global\n")


def lance(ech, rep, info, nom):
    kv.ecrit(os.path.join(rep, "cube.info"), info)
    code, sortie = kv.lance(kv.kvpp(), rep, "cube")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    return code == 0


def main():
    ech = kv.Echecs()
    vs, formes = chemin()
    n = len(vs)
    # stops: the middle of each leg, then on the last leg after the inner closure and after
    # the outer one (its end)
    debuts = [0]
    for a, b in zip(TOURNANTS[:-1], TOURNANTS[1:]):
        debuts.append(debuts[-1] + int(round(abs(b - a) / DV)))
    arrets = [(debuts[j] + debuts[j + 1]) // 2 for j in range(4)]
    arrets += [vs.index(min(vs[debuts[4]:], key=lambda v: abs(v - c)), debuts[4]) for c in (0.007, 0.009)]
    arrets.append(n - 1)
    complet = None
    for k in arrets:
        rep = kv.dossier("hysteresis_bulk_%d" % (k + 1))
        if not lance(ech, rep, texte(vs, k + 1), "arret a l'increment %d" % (k + 1)):
            continue
        sig = kv.lit_res_cauchy(os.path.join(rep, "cube.res"))
        if not ech.verifie(len(sig) > 0, "increment %d: pas de contrainte dans cube.res" % (k + 1)):
            continue
        s = sig[-1]
        for i in range(3):
            ech.verifie(abs(s[i][i] - formes[k]) < 1e-6 * Q0,
                        "increment %d (v= %g): sig%d%d= %r, forme fermee %r" % (k + 1, vs[k], i + 1, i + 1, s[i][i],
                                                                              formes[k]))
            for j in range(3):
                if j != i:
                    ech.verifie(abs(s[i][j]) < 1e-9 * Q0, "increment %d: sig%d%d= %r" % (k + 1, i + 1, j + 1, s[i][j]))
        if k == n - 1:
            complet = rep
    # restart in the middle of the inner loop, during its unloading
    k_reprise = arrets[3]
    if complet:
        rep2 = kv.dossier("hysteresis_bulk_reprise")
        for f in ("cube.BI", "cube.PI"):
            shutil.copy(os.path.join(complet, f), rep2)
        if lance(ech, rep2, texte(vs, n, reprise=k_reprise + 1), "reprise"):
            ech.verifie(filecmp.cmp(os.path.join(complet, "cube.res"), os.path.join(rep2, "cube.res"), shallow=False),
                        "reprise a l'increment %d: cube.res differe du calcul complet" % (k_reprise + 1))
    ech.fin()


if __name__ == "__main__":
    main()
