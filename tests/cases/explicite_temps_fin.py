"""The explicit schemes and Runge-Kutta end on TEMPSFIN: when the next step would pass it,
the last step is shortened to land on it, as in the implicit calculations (a shorter step
keeps an explicit scheme stable).

A free oscillator: one bar held at one end, a mass at the other (the bar's own mass lumped
there too: the explicit mass is diagonal, so one unknown of mass m = M + rho A L / 2 and
stiffness k = E A / L), started by a velocity V: u(t) = V / omega sin(omega t). Each scheme
x a TEMPSFIN that is not a multiple of the step (a third of a step left, and 1e-3 of one)
x two steps (omega dt = 0.1 and 0.025): exit 0, the last record at TEMPSFIN (the time a sum
of steps, 1e-12 of it), and u there the analytic one within the error of a second-order
scheme, (omega dt)^2 / 2 of the amplitude (the last step, when it went past TEMPSFIN, gave an
error of up to omega dt of it).
"""
import math
import os
import re

import kvcases as kv

E, A, L, RHO, M, V = 200000., 100., 1000., 7.8e-9, 0.02, 1.
OMEGA = math.sqrt(E * A / L / (M + RHO * A * L / 2.))
AMPLITUDE = V / OMEGA

SCHEMAS = ("dynamique_explicite", "dynamique_explicite_tchamwa", "dynamique_explicite_zhai",
           "dynamique_explicite_chung_lee", "dynamique_explicite_bonelli", "dynamique_Runge_Kutta")
# step, TEMPSFIN: 12 steps and a third, 48 steps and 1e-3 of one
LIGNES = [(s, dt, n * dt) for s in SCHEMAS for dt in (1.e-4, 2.5e-5) for n in (12.34, 48.001)]


def commande(schema, dt, tempsfin):
    return ("dimension 1\nTYPE_DE_CALCUL\n%s\n"
            "nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 %r\nelements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n"
            " N_ENC 1\n N_BOUT 2\n E_BARRE 1\n"
            "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_BARRE %r\nsections\n  E_BARRE %r\n"
            "blocages\n  N_ENC UX\ninitialisation\n  N_BOUT 'V1= %r'\nmasse_addi\n  N_BOUT %r\n"
            "controle\n  DELTAt %r\n  TEMPSFIN %r\n  SAUVEGARDE 1\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (schema, L, E, RHO, A, V, M, dt, tempsfin))


def dernier_temps(chemin):
    """The time of the last record of the restart file."""
    with open(chemin, errors="replace") as f:
        blocs = re.split(r"\n\s*INCREMENT_DE_CHARGE_: ", f.read())[1:]
    return float(re.search(r" t= (\S+)", blocs[-1]).group(1)) if blocs else None


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for schema, dt, tempsfin in LIGNES:
        nom = "%s, dt %g, TEMPSFIN %r" % (schema, dt, tempsfin)
        rep = kv.dossier("explicite_temps_fin")
        kv.ecrit(os.path.join(rep, "c.info"), commande(schema, dt, tempsfin))
        code, sortie = kv.lance(exe, rep, "c")
        fin = kv.fin_de_sortie(sortie, 15)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, fin)):
            continue
        t = dernier_temps(os.path.join(rep, "c.BI"))
        u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
        exact = AMPLITUDE * math.sin(OMEGA * tempsfin)
        borne = 0.5 * (OMEGA * dt) ** 2 * AMPLITUDE
        print("%-62s t %.17g, u %.10g (exact %.10g, ecart %.2g de la borne)" % (nom, t, u, exact, abs(u - exact) / borne))
        ech.verifie(t is not None and abs(t - tempsfin) <= 1e-12 * tempsfin,
                    "%s: dernier temps %r au lieu de TEMPSFIN" % (nom, t))
        ech.verifie(abs(u - exact) <= borne, "%s: u = %.17g, analytique %.17g (borne %.3g)" % (nom, u, exact, borne))
    ech.fin()


if __name__ == "__main__":
    main()
