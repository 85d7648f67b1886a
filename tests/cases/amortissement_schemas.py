"""The numerical damping C = nu M (AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1, VISCOSITE_ARTIFICIELLE
nu) under every dynamic scheme: the damped oscillator of the manual's calc-newmark (a bar of
stiffness k = 20000 N/mm, an end mass, omega = 1000 rad/s, nu = 200 /s: zeta = 0.1) under a
constant force from t = 0, run to half a period T/2 = pi/1000 s in 100 steps.

Closed form: u(t) = (F/k)[1 - exp(-zeta omega t)(cos omega_d t + zeta/sqrt(1 - zeta^2) sin
omega_d t)], omega_d = omega sqrt(1 - zeta^2). The schemes are of order two: their global error
after the time t is of the order of (omega dt)^2 omega t of the amplitude, 3e-3 relative here,
where the undamped answer (2F/k) is 16 % away.

Rows: Newmark, HHT, central differences (default variant and variant 1), Zhai, Chung-Lee,
Tchamwa, Runge-Kutta, each damped to the closed form. Bonelli's balance has no damping force:
the damping under it is refused at reading, exit 1 before any increment, with the file and line
of its record, whether it is given by AMORTISSEMENT_VISCOSITE_ARTIFICIELLE (1 or 4), by the
critical viscosity of PARA_TYPE_DE_CALCUL, or to a Bonelli part of a combination (the common
control or the part's own block). Bonelli with the value 0, and a combination whose damping is
given to its Newmark part only, run to their end (undamped Bonelli: F/k (1 - cos omega t)).

The fault these rows caught: Bonelli ran without the damping and without a word.

Stability under a heavy damping: the same oscillator, 200 steps at omega dt = 1.5 (central
differences, each variant) or 1.3 (Chung-Lee, Zhai, Tchamwa) and nu dt = 0.3, within the
damped limit of each scheme (1.84 for the central differences, 1.56 for Chung-Lee): each ends
at rest at the static answer. The variants 1 and 2 took the viscous force at V(t) (a damped
limit of 0.95) and Chung-Lee at the velocity of the step before its state (1.01): both grew
without bound (u = -5e4 and -5e6 at the end).

A step past the damped limit of the scheme (below its printed critical step) is said, once, with
that limit: rows of every explicit scheme at half its critical step and nu dt 1.6, 0.9 (past the
limit of Zhai and Chung-Lee only) and 0.3 (no message).
"""
import math
import os

import kvcases as kv

F, K, OMEGA, NU = 20., 20000., 1000., 200.
DT = math.pi * 1e-5
TFIN = math.pi * 1e-3

AMORTI = "  AMORTISSEMENT_VISCOSITE_ARTIFICIELLE %d\n  VISCOSITE_ARTIFICIELLE 200.\n"

SCHEMAS = [
    ("Newmark", "dynamique_implicite\n"),
    ("HHT", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= -0.1\n"),
    ("differences centrees", "dynamique_explicite\n"),
    ("differences centrees, variante 1", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 1\n"),
    ("Zhai", "dynamique_explicite_zhai\n"),
    ("Chung-Lee", "dynamique_explicite_chung_lee\n"),
    ("Tchamwa", "dynamique_explicite_tchamwa\n"),
    ("Runge-Kutta", "dynamique_Runge_Kutta\n"),
]
# omega dt past the limit of the viscosity at a velocity a step behind (1.30 for the
# central differences' default variant at nu dt = 0.3, 0.95 for variants 1 and 2, 1.01 for
# Chung-Lee) and within that of the velocity each takes (1.84 and 1.56)
STABILITE = [
    ("differences centrees", "dynamique_explicite\n", 1.5, 0.3),
    ("differences centrees, variante 1", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 1\n", 1.5, 0.3),
    ("differences centrees, variante 2", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 2\n", 1.5, 0.3),
    ("Chung-Lee", "dynamique_explicite_chung_lee\n", 1.3, 0.3),
    ("Zhai", "dynamique_explicite_zhai\n", 1.3, 0.3),
    ("Tchamwa", "dynamique_explicite_tchamwa\n", 1.3, 0.3),
]
BONELLI = "dynamique_explicite_bonelli\n"
COMBINAISON = ("combiner\n  liste_algorithmes_a_combiner_\n  dynamique_implicite\n  dynamique_explicite_bonelli\n"
               "  fin_liste_algorithmes_a_combiner_\n")


def commande(type_calcul, amortissement, specifique="", dt=DT, tfin=TFIN):
    return ("dimension 1\nTYPE_DE_CALCUL\n" + type_calcul +
            "nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 1000.\nelements\n  1 ELEMENTS\n"
            "  1 POUT BIE1 1 2\n N_ENC 1\n N_BOUT 2\n E_BARRE 1\n"
            "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    200000. 0.3\n"
            "masse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE 100.\n"
            "charges\n  N_BOUT PONCTUELLE 20.\nblocages\n  N_ENC UX\nmasse_addi\n  N_BOUT 0.01961\n"
            "typecharge\n  TYPE3\ncontrole\n  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS 10\n"
            "  NORME Residu/PVExterne\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
            "para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE 0\n%s%s"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (dt, tfin, amortissement, specifique))


def amorti(t):
    zeta = NU / (2. * OMEGA)
    wd = OMEGA * math.sqrt(1. - zeta * zeta)
    return F / K * (1. - math.exp(-zeta * OMEGA * t) * (math.cos(wd * t) + zeta / math.sqrt(1. - zeta * zeta)
                                                         * math.sin(wd * t)))


def lance(exe, texte):
    rep = kv.dossier("amortissement_schemas")
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    code, sortie = kv.lance(exe, rep, "c")
    chemin = os.path.join(rep, "c1_dpl.points")
    u = kv.lit_dpl(chemin)[1][0] if code == 0 and os.path.exists(chemin) else None
    return code, sortie, u


def ligne_de(texte, debut):
    return [l.strip() for l in texte.splitlines()].index(debut) + 1


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # global error of a second-order scheme after TFIN, relative to the amplitude
    tol = (OMEGA * DT) ** 2 * OMEGA * TFIN * F / K

    for nom, calcul in SCHEMAS:
        code, sortie, u = lance(exe, commande(calcul, AMORTI % 1))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
        if not ech.verifie(u is not None, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        print("%-36s u(T/2) %.8g, forme close %.8g" % (nom, u, amorti(TFIN)))
        ech.verifie(abs(u - amorti(TFIN)) <= tol, "%s: u(T/2) = %.8g au lieu de %.8g (tolerance %.1e)"
                    % (nom, u, amorti(TFIN), tol))

    # stability under a heavy damping: 200 steps at omega dt and nu dt, within the damped limit
    # of the scheme (a spectral radius below 0.8 there: the start is gone to 1e-19 of F/k and
    # u ends at the static answer, F/k up to the bar's geometric stiffening, of the order of
    # its strain, 1e-6)
    for nom, calcul, omega_dt, nu_dt in STABILITE:
        dt = omega_dt / OMEGA
        texte = commande(calcul, "  AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1\n  VISCOSITE_ARTIFICIELLE %r\n"
                         % (nu_dt / dt), dt=dt, tfin=200 * dt)
        code, sortie, u = lance(exe, texte)
        nom = "%s, omega dt %g, nu dt %g" % (nom, omega_dt, nu_dt)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
        if not ech.verifie(u is not None, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        print("%-52s u %.12g, statique %.12g" % (nom, u, F / K))
        ech.verifie(abs(u - F / K) <= 1e-5 * F / K, "%s: u = %.12g au lieu de %.12g" % (nom, u, F / K))

    # the warning of a step past the damped limit: half the bar's own critical step
    # (1.97e-4 s), nu dt 1.6 past the limit of every scheme (the stable step sqrt(1 - k nu dt)
    # times the undamped one, k = 1 for Zhai and Chung-Lee, 1/2 for the others), 0.9 past
    # that of Zhai and Chung-Lee only, 0.3 within every one
    dt_barre = 1000. / math.sqrt(200000. / 7.8e-9)
    for (nom, calcul, _, _), nu_dt in [(s, v) for v in (1.6, 0.9, 0.3) for s in STABILITE]:
        k = 1. if nom in ("Zhai", "Chung-Lee") else 0.5
        attendu = k * nu_dt >= 1. or math.sqrt(1. - k * nu_dt) < 0.5
        dt = 0.5 * dt_barre
        texte = commande(calcul, "  AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1\n  VISCOSITE_ARTIFICIELLE %r\n"
                         % (nu_dt / dt), dt=dt, tfin=20 * dt)
        code, sortie, _ = lance(exe, texte)
        nom = "%s, nu dt %g" % (nom, nu_dt)
        dit = "le pas stable de ce schema" in sortie
        print("%-52s code %d, %s" % (nom, code, "averti" if dit else "sans avertissement"))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie(dit == attendu, "%s: %s\n%s" % (nom, "avertissement de trop" if dit else "pas d'avertissement",
                                                        kv.fin_de_sortie(sortie)))

    # Bonelli: refused at reading with the place of the record that asks for the damping
    critique = BONELLI + "PARA_TYPE_DE_CALCUL\n  k_max_ 2\n  parametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 1\n"
    propre = "==PARA_SPECIFIQUE_SOUS_ALGO== 2\npara_dedies_dynamique\n%s==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n"
    refus = [
        ("Bonelli, amortissement 1", commande(BONELLI, AMORTI % 1), "AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1"),
        ("Bonelli, amortissement 4", commande(BONELLI, AMORTI % 4), "AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 4"),
        ("Bonelli, viscosite critique", commande(critique, ""),
         "parametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 1"),
        ("combiner Newmark et Bonelli, amortissement commun", commande(COMBINAISON, AMORTI % 1),
         "AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1"),
        ("combiner Newmark et Bonelli, amortissement du Bonelli", commande(COMBINAISON, "", propre % (AMORTI % 1)),
         "AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1"),
    ]
    for nom, texte, record in refus:
        code, sortie, _ = lance(exe, texte)
        lieu = "fichier c.info ligne %d" % ligne_de(texte, record)
        fin = kv.fin_de_sortie(sortie, 15)
        print("%-52s code %d, %s" % (nom, code, "lieu donne" if lieu in sortie else "sans lieu"))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        ech.verifie(code == 1 and "INCREMENT DE CHARGE" not in sortie, "%s: code %d\n%s" % (nom, code, fin))
        ech.verifie("amortissement numerique" in sortie and lieu in sortie,
                    "%s: le message ne dit pas l'amortissement refuse a %s\n%s" % (nom, lieu, fin))

    # accepted: Bonelli with 0 (undamped), the damping given to the Newmark part alone (the
    # last part, Bonelli, validates each increment: the undamped answer too)
    sans = F / K * (1. - math.cos(OMEGA * TFIN))
    acceptes = [
        ("Bonelli, amortissement 0", commande(BONELLI, AMORTI % 0), sans),
        ("combiner, amortissement du Newmark seul",
         commande(COMBINAISON, "", propre.replace("== 2", "== 1") % (AMORTI % 1)), sans),
    ]
    for nom, texte, attendu in acceptes:
        code, sortie, u = lance(exe, texte)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
        if not ech.verifie(u is not None, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        print("%-52s code %d, u(T/2) %.8g" % (nom, code, u))
        ech.verifie(abs(u - attendu) <= tol, "%s: u(T/2) = %.8g au lieu de %.8g" % (nom, u, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
