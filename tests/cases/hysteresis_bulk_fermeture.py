"""Loops of HYSTERESIS_BULK closing inside an increment, at its end, and in small steps.

A cube (one HEXAEDRE LINEAIRE, np 1, mu 1000, Qzero 200) whose three faces are moved alike so
that its relative volume change v follows a path of turning values. Each path closes loops:
- "dans le pas": 0 -> 0.01 -> 0.002 -> 0.015, the loop closes at 0.01 inside the third leg;
- "fin de pas": 0 -> 0.01 -> 0.002 -> 0.01 -> 0.015, it closes at the end of the third;
- "miroir": 0 -> 0.01 -> -0.015, the first branch closes at the mirror of its reversal value
  (v = -0.01) and goes on on the first loading in compression;
- "deux fermetures": 0 -> 0.01 -> 0.002 -> 0.008 -> -0.015, two closures in the last leg (at
  0.002, then the mirror at -0.01);
- "signe change": 0 -> 0.01 -> -0.004 -> 0.015, the branch from a reversal value of the other
  sign closes on the first reversal at 0.01;
- "imbriquees": 0 -> 0.01 -> 0.002 -> 0.008 -> 0.004 -> 0.02, two closures in the last leg (at
  0.008 and at 0.01).
Each path runs in one increment per leg and in small steps (DELTAt 0.05), with the three
resolutions. Runge-Kutta is checked at every increment against the closed form with the
memory of turning points; the Newton types (1, and 3 whose bounding is not reached) against
the backward step of the rule over each pass, the closure placed where that step lands on the
closure value (np 1: the backward step is linear in MPr; the Newton stops within its residual
tolerance).
Every point of the homogeneous cube gives the same stress to rounding. A twin of one row in Pa
gives the MPa row times 1e6; with nb_maxInvCoinSurUnPas_ -1 (one pass, then closures imposed),
the closure imposed on the nested loops still solves the rest of its pass on the outer branch
(the free run's values)."""
import math
import os
import re

import kvcases as kv
from hysteresis_barre import CVISU, pas_gmsh

MU, Q0 = 1000.0, 200.0
CHEMINS = {
    "dans le pas": (0.0, 0.01, 0.002, 0.015),
    "fin de pas": (0.0, 0.01, 0.002, 0.01, 0.015),
    "miroir": (0.0, 0.01, -0.015),
    "deux fermetures": (0.0, 0.01, 0.002, 0.008, -0.015),
    "signe change": (0.0, 0.01, -0.004, 0.015),
    "imbriquees": (0.0, 0.01, 0.002, 0.008, 0.004, 0.02),
}
PAS = {"un pas par jambe": 1.0, "petits pas": 0.05}
# default tolerances at Qzero 200 (they follow Qzero): Newton residual, Runge-Kutta absolute and
# relative errors, closure value
TOL_RESIDU, ERR_ABS, ERR_REL, TOL_COIN = 1e-3, 1e-3, 1e-5, 1e-3


def signe(x):
    return (x > 0) - (x < 0)


class FormeFermee:
    """The closed form for np 1, with the memory of the turning points of v."""

    def __init__(self):
        self.pile = []  # reversal points (v, MPr), oldest first
        self.v, self.M, self.sens = 0.0, 0.0, 0
        self.fermetures = 0

    def valeur(self, v):
        if not self.pile:
            return math.copysign(Q0 * (1 - math.exp(-2 * MU * abs(v) / Q0)), v)
        vr, mr = self.pile[-1]
        return mr + math.copysign(2 * Q0 * (1 - math.exp(-MU * abs(v - vr) / Q0)), v - vr)

    def va(self, v1):
        d = signe(v1 - self.v)
        if d == 0:
            return self.M
        if self.sens and d != self.sens:
            self.pile.append((self.v, self.M))
        self.sens = d
        while self.pile:
            # the branch from the last reversal point closes on the one before, or at the mirror
            vc, mc = self.pile[-2] if len(self.pile) >= 2 else (-self.pile[-1][0], -self.pile[-1][1])
            if (v1 - vc) * d < 0:
                break
            del self.pile[-2 if len(self.pile) >= 2 else -1:]
            self.v, self.M = vc, mc
            self.fermetures += 1
        self.v, self.M = v1, self.valeur(v1)
        return self.M


class PasImplicite:
    """The backward step of the rule over each pass (np 1), a closure placed where that step
    lands on the closure value."""

    def __init__(self):
        self.pile = []  # reversal values, oldest first
        self.M = 0.0
        self.fermetures = 0

    def pas(self, dv):
        M = self.M
        while True:
            ref = self.pile[-1] if self.pile else 0.0
            if dv * (M - ref) < 0:
                self.pile.append(M)
                ref = M
            w = 2.0 if self.pile else 1.0
            s = signe(dv)
            # x = 2 mu dv (1 - s (M - ref + x) / (w Q0)), MPr - ref of the sign of dv
            x = 2 * MU * dv * (1 - s * (M - ref) / (w * Q0)) / (1 + 2 * MU * abs(dv) / (w * Q0))
            if not self.pile:
                M += x
                break
            cible = self.pile[-2] if len(self.pile) >= 2 else -self.pile[-1]
            if (M + x - cible) * signe(cible - ref) < 0:
                M += x
                break
            dv -= (cible - M) / (2 * MU * (1 - abs(cible - ref) / (w * Q0)))
            M = cible
            del self.pile[-2 if len(self.pile) >= 2 else -1:]
            self.fermetures += 1
        self.M = M
        return M


def deplacement(v):
    return 10.0 * ((1.0 + v) ** (1.0 / 3.0) - 1.0)


def volume(u):
    return (1.0 + u / 10.0) ** 3 - 1.0


def texte(chemin, dt, resolution, echelle=1.0, reglages=""):
    points = "".join("      Coordonnee dim= 2 %r %r\n" % (float(k), deplacement(v)) for k, v in enumerate(chemin))
    refs = (" N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_Z0 1 2 3 4\n N_XL 2 3 6 7\n N_YL 3 4 7 8\n N_ZL 5 6 7 8\n"
            " E_TOUT 1\n")
    maillage = kv.hexaedre("CUBE", 10.0, refs) + (
        "les_courbes_1D\n  cu COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n" + points
        + "    Fin_des_coordonnees_des_points\n")
    materiau = ("  E_TOUT MOUSSE\n",
                "  MOUSSE HYSTERESIS_BULK\n    np= 1. mu= %r Qzero= %r avec_parametres_de_reglage_\n"
                "      type_de_resolution_ %d%s\n    fin_parametres_reglage_Hysteresis_\n"
                % (MU * echelle, Q0 * echelle, resolution, reglages))
    blocages = ("  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"
                + "".join("  N_%sL 'U%s= COURBE_CHARGE: cu ECHELLE: 1.'\n" % (x, x) for x in "XYZ"))
    controle = ("  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
                % (dt, dt, float(len(chemin) - 1)))
    return kv.commande(maillage, materiau, "  E_TOUT 1.e-9\n", "", blocages, controle,
                       apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n",
                       resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global\n")


def lance(exe, ech, nom, mode, resolution, echelle=1.0, reglages=""):
    """[(t, [SIG11 at the nodes])] of every increment and the 8 points' SIG11 at the end."""
    chemin, dt = CHEMINS[nom], PAS[mode]
    quoi = "%s, %s, resolution %d%s%s" % (nom, mode, resolution, " (Pa)" if echelle != 1.0 else "", reglages)
    rep = kv.dossier("hysteresis_bulk_fermeture_%s_%s_%d_%g" % (nom.replace(" ", "_"), mode.replace(" ", "_"),
                                                                 resolution, echelle))
    kv.ecrit(os.path.join(rep, "cube.info"), texte(chemin, dt, resolution, echelle, reglages))
    kv.ecrit(os.path.join(rep, "cube.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "cube", attente=600)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return None
    try:
        pas = pas_gmsh(os.path.join(rep, "cube_Gmsh", "cube_SIG11_pti_Gmsh.pos"), "SIG11")
        points = [float(x) for x in re.findall(r"Sig11\s+Sig12\s+Sig13\s+(\S+)",
                                               open(os.path.join(rep, "cube.res")).read())]
    except (OSError, ValueError) as e:
        ech.verifie(False, "%s: resultats non ecrits: %s" % (quoi, e))
        return None
    nb = int(round((len(chemin) - 1) / dt))
    if not ech.verifie(len(pas) == nb and len(points) == 8, "%s: %d pas (au lieu de %d), %d points"
                       % (quoi, len(pas), nb, len(points))):
        return None
    return quoi, [(t, sorted(v.values())) for t, v in pas], points


def volumes(chemin, temps):
    """v at each time: the displacement is linear in time between the turning points."""
    u = [deplacement(v) for v in chemin]
    out = []
    for t in temps:
        k = min(int(math.floor(t + 1e-9)), len(u) - 2)
        out.append(volume(u[k] + (u[k + 1] - u[k]) * (t - k)))
    return out


def verifie(ech, run, nom, resolution):
    quoi, pas, points = run
    temps = [t for t, _ in pas]
    vs = volumes(CHEMINS[nom], temps)
    modele = FormeFermee() if resolution == 2 else PasImplicite()
    attendus, vt = [], 0.0
    for v in vs:
        attendus.append(modele.va(v) if resolution == 2 else modele.pas(v - vt))
        vt = v
    # the bound: Runge-Kutta's error per pass (absolute and relative targets), or the Newton's
    # residual tolerance, over the passes that a reversal or a closure starts (np 1: the
    # increments in between are smooth arcs, far within it); each closure placed to its
    # tolerance on the value
    evenements = len(CHEMINS[nom]) - 1 + modele.fermetures
    par_passe = ERR_ABS + ERR_REL * Q0 if resolution == 2 else TOL_RESIDU
    borne = evenements * par_passe + modele.fermetures * TOL_COIN
    pire = 0.0
    for (t, noeuds), v, a in zip(pas, vs, attendus):
        for s in noeuds:
            pire = max(pire, abs(s - a))
        ech.verifie(all(abs(s - a) <= borne for s in noeuds),
                    "%s: t = %g, v = %.5f, SIG11 %r au lieu de %.9f (borne %.2g)" % (quoi, t, v, noeuds, a, borne))
        # the nodes carry the points' constant field: equal to rounding (of the Jacobian, 1e-15,
        # through the slope 2 mu, and the extrapolation's weights)
        ech.verifie(noeuds[-1] - noeuds[0] <= 2 * MU * 1e-13, "%s: t = %g, noeuds inegaux %r" % (quoi, t, noeuds))
    ech.verifie(max(points) - min(points) <= 2 * MU * 1e-13, "%s: points inegaux a la fin %r" % (quoi, points))
    print("%s: SIG11 a la fin %.9f, attendu %.9f, ecart maxi %.2e (borne %.2e), %d fermetures"
          % (quoi, pas[-1][1][0], attendus[-1], pire, borne, modele.fermetures))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    jumeau = imbriquees = None
    for nom in CHEMINS:
        for mode in PAS:
            for resolution in (1, 2, 3):
                run = lance(exe, ech, nom, mode, resolution)
                if run is None:
                    continue
                verifie(ech, run, nom, resolution)
                if nom == "deux fermetures" and mode == "un pas par jambe" and resolution == 2:
                    jumeau = run
                if nom == "imbriquees" and mode == "un pas par jambe" and resolution == 2:
                    imbriquees = run
    # the twin in Pa: the tolerances left to their defaults follow Qzero, the same passes
    pa = lance(exe, ech, "deux fermetures", "un pas par jambe", 2, echelle=1e6)
    if pa is not None and jumeau is not None:
        for (t, mpa), (_, npa) in zip(jumeau[1], pa[1]):
            ech.verifie(all(abs(b - 1e6 * a) <= 1e-11 * 1e6 * Q0 for a, b in zip(mpa, npa)),
                        "Pa: t = %g, SIG11 %r au lieu de 1e6 x %r" % (t, npa, mpa))
    # one pass, then closures imposed (-1): the second closure of the last leg is imposed, and
    # the rest of its pass still goes on on the first loading: the same arithmetic as the free run
    force = lance(exe, ech, "imbriquees", "un pas par jambe", 2, reglages=" nb_maxInvCoinSurUnPas_ -1")
    if force is not None and imbriquees is not None:
        for (t, libre), (_, impose) in zip(imbriquees[1], force[1]):
            ech.verifie(all(abs(b - a) <= 2 * MU * 1e-13 for a, b in zip(libre, impose)),
                        "fermeture imposee: t = %g, SIG11 %r au lieu de %r" % (t, impose, libre))
    ech.fin()


if __name__ == "__main__":
    main()
