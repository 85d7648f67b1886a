"""A one-step scheme handing over to Chung-Lee or Zhai, and HHT to every one-step scheme, on
the spring and mass of chung_lee_relais (omega dt about 5e-3, the switch at t = 0.003, the
velocity near its largest).

The two-step schemes weigh the accelerations of the step before. Taking over from the
central differences, Tchamwa, Newmark or HHT, they started with a(t - dt) = a(t): a velocity
change short by dt^2/2 da/dt, and the balance jumped by (omega dt)^2 times the kinetic energy
of the switch (0.24 here). HHT's own accelerations balance its weighted residual, not the
state: as those of t - dt (or of t, for Zhai) they left a tenth of that jump. Newmark, Tchamwa
and the historical variants of the central differences go on from the accelerations of t
they find: from HHT's, the balance jumped by 0.024 (Newmark), 0.049 (Tchamwa), 0.048 and then
-0.024 (the variants). The central differences solve them at their pass at zero step.

Rows: every one-step scheme x {Chung-Lee, Zhai}, and HHT x every one-step scheme, under
combiner and as a restart of the second from the first one's record, against the second
scheme alone from the start: after the switch the balance changes by what it changes in that
run, step for step, and the restart ends where the combination ends. The historical variants
of the central differences, which run alone only, through the restart. Their velocity of t + dt
is the mid-step one plus dt/2 a(t): their balance stands (omega dt)^2 E_cin above the others'
from their first step on, alone as after a switch. That first step is compared with the same
restart from Newmark's record, whose accelerations balance the state.

HHT's first step from a state whose accelerations balance it moves the balance by about
alpha (1 + 2 alpha) (omega dt)^2 E_cin (-0.019 here), alone from the initial state as after a
switch: every scheme -> HHT, whose first step is weighted with R(t) of the state taken over (an
unweighted one moves it by (1 - 2 gamma) (omega dt)^2 E_cin, -0.049), has that first step
compared with the same restart from Newmark's record, its next ones with HHT alone.

The taker goes on from the velocities whose step reaches the positions the other's next step
reaches: the velocities of Zhai lead the second-order ones (those of the central differences,
Newmark and HHT) by Phi dt (a(t) - a(t - dt)), Tchamwa's by (phi - 1/2) dt a(t), those of the
historical variants by dt/2 (a(t) - a(t + dt)). Its first step then prints the kinetic energy
of its own velocities: the balance moves there by the difference of the two kinetic energies of
the state, M v e for a lead e, the motion going on (Zhai from the central differences reaches
the positions those reach). Taking over from the central differences with a(t - dt) as its own
(its velocities those of the other), Zhai's first step had moved the positions by Phi dt^2
(a(t) - a(t - dt)) beside them: on an impact, whose forces change that much within a step, the
energy of the bodies after the rebound changed by a few percent, and a node lost by the
contact search the while was found again deep inside the master (8 times the energy).

Rows too: every scheme -> Runge-Kutta and -> Bonelli. Runge-Kutta started from the nodes'
accelerations as the derivative of the state at t: HHT's (weighted) moved the balance by 0.0048
at the switch, Chung-Lee's (of its step's start) by 0.048. Bonelli left the change of positions
behind Chung-Lee's balance uncounted: 16.9, the work of a step."""
import math
import os
import re
import shutil

import chung_lee_relais as cl
import kvcases as kv

# the historical variants of the central differences run alone only (a sub-calculation of
# combiner runs the default loop): their rows are the restart's
UN_PAS = {
    "differences_centrees": "dynamique_explicite",
    "differences_centrees_1": "dynamique_explicite\n  PARA_TYPE_DE_CALCUL\n    type_cal_equilibre= 1",
    "differences_centrees_2": "dynamique_explicite\n  PARA_TYPE_DE_CALCUL\n    type_cal_equilibre= 2",
    "tchamwa": "dynamique_explicite_tchamwa",
    "newmark": cl.SCHEMAS["newmark"],
    "hht": cl.SCHEMAS["hht"],
}
DEUX_PAS = ("chung_lee", "zhai")
# the schemes that integrate from the state itself: Runge-Kutta from its derivative f(t, y),
# Bonelli from the forces at t
DEPUIS_L_ETAT = {"runge_kutta": "dynamique_Runge_Kutta", "bonelli": "dynamique_explicite_bonelli"}
# (first, second)
RELAIS = ([(a, b) for a in UN_PAS for b in DEUX_PAS] + [("hht", b) for b in UN_PAS if b != "hht"]
          + [(a, b) for a in ("differences_centrees", "tchamwa", "newmark", "hht") + DEUX_PAS + tuple(DEPUIS_L_ETAT)
             for b in DEPUIS_L_ETAT if a != b]
          + [(a, "hht") for a in ("differences_centrees", "tchamwa", "newmark") + DEUX_PAS + tuple(DEPUIS_L_ETAT)])
# takers whose first step from a state differs from their later ones: compared there with the
# same restart from Newmark's record, whose accelerations balance the state
PREMIER_PAS_PROPRE = ("differences_centrees_1", "differences_centrees_2", "hht")
T_FIN = 0.00304  # a few steps past the switch
PHI_TCHAMWA, PHI_ZHAI = 1.01, 0.5  # their parameters by default


def avance_cinetique(schema, e_cin, e_int):
    """Bound of M v e, the change of the kinetic energy of the spring's state at the switch
    that the lead e of the scheme's velocities over the second-order ones makes (e_cin and
    e_int those of the state): Zhai's Phi dt^2 da/dt = -Phi omega^2 dt^2 v, Tchamwa's
    (phi - 1/2) dt a = -(phi - 1/2) omega^2 dt x, the variants' dt^2/2 da/dt (each to
    1 + omega dt, plus M e^2 / 2)."""
    w = cl.OMEGA * cl.DT
    if schema == "zhai":
        return 2. * PHI_ZHAI * w * w * e_cin * (1. + w) + w ** 4 * e_cin
    if schema == "tchamwa":
        c = PHI_TCHAMWA - 0.5
        return 2. * c * w * math.sqrt(e_cin * e_int) * (1. + w) + c * c * w * w * e_int
    if schema.startswith("differences_centrees_"):
        return w * w * e_cin * (1. + w) + w ** 4 * e_cin
    return 0.


def energies_a(sortie, increment):
    """(kinetic, internal) energy printed last at that increment."""
    res = None
    courant = None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) ", ligne)
        if m:
            courant = int(m.group(1))
            continue
        m = re.search(r"energies: cin= (\S+) int= (\S+)", ligne)
        if m and courant == increment:
            res = (float(m.group(1)), float(m.group(2)))
    return res
SUIVANTS = range(cl.INCR_RELAIS + 1, cl.INCR_RELAIS + 5)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("relais_vers_deux_pas")
    cl.SCHEMAS.update(UN_PAS)
    cl.SCHEMAS.update(DEPUIS_L_ETAT)

    def chaine(a, b):
        """The first scheme to the switch, the second restarting from its record."""
        pa, pb = "a_%s_%s" % (a, b), "b_%s_%s" % (a, b)
        s_a = cl.lance(exe, ech, rep, pa, cl.seul(a, cl.INCR_RELAIS * cl.DT, "  SAUVEGARDE %d" % cl.INCR_RELAIS),
                       "%s -> %s (premiere partie)" % (a, b))
        if s_a is None:
            return pb, None, None
        for ext in (".BI", ".PI"):
            shutil.copy(os.path.join(rep, pa + ext), os.path.join(rep, pb + ext))
        s_b = cl.lance(exe, ech, rep, pb, cl.seul(b, T_FIN, "  RESTART %d\n  SAUVEGARDE 0" % cl.INCR_RELAIS),
                       "%s -> %s (reprise)" % (a, b))
        return pb, s_a, s_b

    seuls = {}
    for b in sorted({b for _, b in RELAIS}):
        s = cl.lance(exe, ech, rep, "seul_" + b, cl.seul(b, T_FIN), b + " seul")
        if s is not None:
            seuls[b] = cl.bilans(s)
    # the historical variants' first step after a switch: from Newmark's record
    premier_pas_de = {}
    for b in seuls:
        if b in PREMIER_PAS_PROPRE:
            _, s_a, s_b = chaine("newmark", b)
            bil = {**cl.bilans(s_a), **cl.bilans(s_b)} if s_b else {}
            k = SUIVANTS[0]
            if ech.verifie(k in bil and k - 1 in bil, "newmark -> %s: bilans autour du relais absents" % b):
                premier_pas_de[b] = bil[k][1] - bil[k - 1][1]
    for a, b in RELAIS:
        if b not in seuls:
            continue
        ligne = "%s -> %s" % (a, b)
        racine = "c_%s_%s" % (a, b)
        texte = cl.combine(a, b).replace("TEMPSFIN %r" % cl.T_FIN, "TEMPSFIN %r" % T_FIN)
        s_comb = None
        if not any(x.startswith("differences_centrees_") for x in (a, b)):
            s_comb = cl.lance(exe, ech, rep, racine, texte, ligne + " (combiner)")
        pb, s_a, s_b = chaine(a, b)
        if s_comb is not None and s_b is not None:
            comb, repris = cl.ddl(os.path.join(rep, racine + ".ddl")), cl.ddl(os.path.join(rep, pb + ".ddl"))
            # the same operations on the same values (the record holds 17 digits)
            for q in ("X1", "V1"):
                vc, vr = comb[2][q][0], repris[2][q][0]
                ech.verifie(abs(vc - vr) <= 1e-12 * abs(vr), "%s: %s final %.17g sous combiner, %.17g par la "
                            "reprise" % (ligne, q, vc, vr))
        for mode, bil, s_relais in (("combiner", cl.bilans(s_comb) if s_comb else None, s_comb),
                                    ("reprise", {**cl.bilans(s_a), **cl.bilans(s_b)} if s_b else None, s_a)):
            if bil is None:
                continue
            etat = energies_a(s_relais, cl.INCR_RELAIS)
            if not ech.verifie(etat is not None, "%s (%s): energies du relais absentes" % (ligne, mode)):
                continue
            seul = seuls[b]
            if not ech.verifie(all(k in bil and k in seul and k - 1 in bil for k in SUIVANTS),
                               "%s (%s): bilans des increments %d a %d absents"
                               % (ligne, mode, SUIVANTS[0] - 1, SUIVANTS[-1])):
                continue
            # a step's own change of the balance is of order (omega dt)^3 E_cin in either
            # run; a start without the true a(t - dt) adds (omega dt)^2 E_cin at once, and
            # HHT's accelerations of t in place of those balancing the state alpha times that
            borne = (cl.OMEGA * cl.DT) ** 3 * bil[cl.INCR_RELAIS][0]
            for k in SUIVANTS:
                d, d_seul = bil[k][1] - bil[k - 1][1], seul[k][1] - seul[k - 1][1]
                reference = "%s seul" % b
                if k == SUIVANTS[0] and b in premier_pas_de:
                    d_seul, reference = premier_pas_de[b], "newmark -> %s" % b
                # the switch's step prints the kinetic energy of the taker's velocities
                b_k = borne + (avance_cinetique(a, *etat) + avance_cinetique(b, *etat) if k == SUIVANTS[0] else 0.)
                ech.verifie(abs(d - d_seul) <= b_k, "%s (%s): le bilan change de %.6g a l'increment %d, "
                            "de %.6g dans %s (borne %.3g)" % (ligne, mode, d, k, d_seul, reference, b_k))
    ech.fin()


if __name__ == "__main__":
    main()
