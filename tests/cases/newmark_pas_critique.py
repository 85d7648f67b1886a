"""Newmark and HHT, and a conditionally stable pair, advance the clock and integrate with one
and the same step in every increment, whatever sets it: a number, a part of the critical step (`DELTAt
COEF_PASCRITIQUE c`, `COEF_PASCRITIQUE_DFC c`), the growth back towards it after a cut, the
cut after a failed increment, the last step shortened onto TEMPSFIN.

A body whose left end is driven by a constant acceleration A from rest: Newmark's and HHT's
relations integrate it exactly over any sequence of steps, so that at TEMPSFIN the driven
node is at A T^2 / 2 with the velocity A T to rounding, however the step went (with c = 0.5
the clock used to move by sqrt(2) times the step every fourth increment while the scheme
integrated with the step: X 7 % short). The bodies: a bar of two POUT BIE1, and an SFE3
plate of four triangles moved in its plane. Rows with a cut: few iterations at most, so
that the steps of the largest strain rate fail and are cut, then grow back; on these, a
restart from the middle of the run ends as the straight run, the calculation as the part
of a combined calculation as alone, and a run whose first part lands on 0.45 TFIN goes on in
a further part (with its own DELTAt COEF_PASCRITIQUE 0.3, or none) to the motion's end.

A free mass on a spring under Newmark with the same steps: its phase after 1.3 periods is
that of the scheme's closed form over the steps taken (its period).

Each row also reads the increments' banners: each time moves on by the step it prints, the
steps add up to TEMPSFIN, none exceeds the step asked for (DELTAtMAXI is not given), and
each change of step is printed.
"""
import math
import os
import re
import sys

import kvcases as kv

A = 1.0e12        # the driven acceleration
TFIN = 2.0e-6
E, RHO = 210000.0, 7.8e-9
EPS = sys.float_info.epsilon

# the last pair conditionally stable (2 beta < gamma): its critical step pi / sqrt(gamma/2 - beta)
# l/c, about ten times the bar's, also bounds the step the control may take
SCHEMAS = (("Newmark", ""), ("HHT", "PARA_TYPE_DE_CALCUL\n  hht= -0.1\n"),
           ("Newmark 0.2 0.6", "PARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.2 0.6\n"))
# the bar's critical step is l/c = 1 / sqrt(E / rho)
PAS_BARRE = 0.5 * (RHO / E) ** 0.5
PAS = (("DELTAt %r" % PAS_BARRE, "nombre"), ("DELTAt COEF_PASCRITIQUE 0.3", "c 0.3"),
       ("DELTAt COEF_PASCRITIQUE 0.5", "c 0.5"), ("DELTAt COEF_PASCRITIQUE 1.", "c 1"),
       ("DELTAt COEF_PASCRITIQUE_DFC 0.5", "DFC 0.5"))


def coupe_en(n):
    """The cut rows' control: an increment converged within n iterations is good, one needing
    more fails (n = 2 on the bar, 4 on the plate, whose shells converge slower)."""
    return ("  ITERATIONS %d\n" % n, "para_pilotage_equi_global\n  NB_ITER_POUR_MAUVAISE_CONVERGENCE %d\n"
            "  NB_ITER_POUR_BONNE_CONVERGENCE %d\n" % (n, n + 1))


def barre():
    return ("nom_maillage BARRE\nnoeuds\n  3 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\n  3 2. 0. 0.\n"
            "elements\n  2 ELEMENTS\n  1 POUT BIE1 1 2\n  2 POUT BIE1 2 3\n"
            " N_TOUT 1 2 3\n N_GAUCHE 1\n E_TOUT 1 2\n",
            "  E_TOUT ACIER\n", "  ACIER ISOELAS1D\n    %r 0.3\n" % E, "sections\n  E_TOUT 0.01\n", 1, 2)


def plaque():
    # each triangle with the three vertices across its sides (0 where a side is free)
    return ("nom_maillage PLAQUE\nnoeuds\n  6 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\n  3 2. 0. 0.\n"
            "  4 0. 1. 0.\n  5 1. 1. 0.\n  6 2. 1. 0.\nelements\n  4 ELEMENTS\n"
            "  1 TRIANGLE SFE3 1 2 5 6 4 5\n  2 TRIANGLE SFE3 1 5 4 1 5 2\n  3 TRIANGLE SFE3 2 3 6 2 5 6\n"
            "  4 TRIANGLE SFE3 2 6 5 2 1 3\n N_TOUT 1 2 3 4 5 6\n N_GAUCHE 1 4\n E_TOUT 1 2 3 4\n",
            "  E_TOUT ACIER\n", "  ACIER ISOELAS2D_C\n    %r 0.3\n" % E, "epaisseurs\n  E_TOUT 0.1\n", 1, 4)


def commande(corps, schema, pas, coupe):
    maillage, choix, loi, section, noeud, iterations = corps
    controle = coupe_en(iterations) if coupe else ("  ITERATIONS 20\n", "")
    return ("dimension 3\nTYPE_DE_CALCUL\ndynamique_implicite\n" + schema + maillage +
            "les_courbes_1D\n  cst COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
            "      Coordonnee dim= 2 0. 1.\n      Coordonnee dim= 2 1. 1.\n"
            "    Fin_des_coordonnees_des_points\n"
            "choix_materiaux\n" + choix + "materiaux\n" + loi + "masse_volumique\n  E_TOUT %r\n" % RHO + section +
            "charges\nblocages\n  N_TOUT UY UZ\n  N_GAUCHE 'GAMMA1= COURBE_CHARGE: cst ECHELLE: %r'\n" % A +
            "controle\n  %s\n  TEMPSFIN %r\n%s  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
            % (pas, TFIN, controle[0]) +
            controle[1] + "resultats\n  COPIE 0\n_fin_point_info_\n"), noeud


def ddl(chemin, noeud, nom):
    """Value at t+dt of the dof nom of node noeud in the .ddl, or None."""
    with open(chemin, errors="replace") as f:
        texte = f.read()
    bloc = texte.split("Numero  : [ %d ]" % noeud, 1)[1].split("Numero  :", 1)[0]
    m = re.search(r"^%s =\s*(\S+),\s*(\S+) \(.*?\),\s*(\S+) \(" % nom, bloc, re.M)
    return float(m.group(3)) if m else None


# the banner prints 6 digits: each figure within 5e-6 of its value
IMPRIME = 5e-6


def bannieres(ech, titre, sortie, tfin):
    """[(t, dt)] of the converged increments (the last banner of each number), each time
    checked to move on by the step its banner prints, the last on tfin."""
    dernieres = {}
    for m in re.finditer(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+) dt= (\S+)", sortie):
        dernieres[int(m.group(1))] = (float(m.group(2)), float(m.group(3)))
    incs = [dernieres[i] for i in sorted(dernieres)]
    t_avant = 0.
    for i, (t, dt) in enumerate(incs, 1):
        ech.verifie(abs((t - t_avant) - dt) <= IMPRIME * (t + t_avant + dt),
                    "%s: increment %d, le temps avance de %g pour dt= %g" % (titre, i, t - t_avant, dt))
        t_avant = t
    ech.verifie(abs(incs[-1][0] - tfin) <= IMPRIME * tfin, "%s: temps final %g" % (titre, incs[-1][0]))
    return incs


def combine(texte, schema):
    """The same calculation as the one part of a combined calculation."""
    propres = "".join("  " + l + "\n" for l in schema.splitlines())
    return texte.replace(
        "TYPE_DE_CALCUL\ndynamique_implicite\n" + schema,
        "TYPE_DE_CALCUL\ncombiner\n  liste_algorithmes_a_combiner_\n  dynamique_implicite\n" + propres +
        "  fin_liste_algorithmes_a_combiner_\n  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_un\n"
        "    gestion_sauvegarde_ f_un\n", 1).replace(
        "choix_materiaux\n", "les_fonctions_nD\n  f_un FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
        "  fin_parametres_fonction_expression_litterale_\nchoix_materiaux\n", 1)


def etat(chemin):
    """[(X1, V1)] of every node of the .ddl at t+dt."""
    with open(chemin, errors="replace") as f:
        n = len(re.findall(r"Numero  : \[", f.read()))
    return [(ddl(chemin, i, "X1"), ddl(chemin, i, "V1")) for i in range(1, n + 1)]


def reprise(exe, ech, titre, rep, texte, n):
    """The run restarted from the middle of its increments ends as the straight run (to the
    restart's 1e-10) and on the motion's end."""
    droit = etat(os.path.join(rep, "m.ddl"))
    k = n // 2
    kv.ecrit(os.path.join(rep, "m.info"), texte.replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n  RESTART %d\n" % k))
    code, sortie = kv.lance(exe, rep, "m", attente=120)
    if not ech.verifie(code == 0, "%s, reprise a %d: code de sortie %d\n%s" % (titre, k, code, kv.fin_de_sortie(sortie))):
        return
    repris = etat(os.path.join(rep, "m.ddl"))
    ech.verifie(len(repris) == len(droit) and all(
        abs(a - b) <= 1e-10 * abs(b) for r, d in zip(repris, droit) for a, b in zip(r, d)),
        "%s, reprise a %d: X, V %s pour %s" % (titre, k, repris, droit))
    print("%-40s reprise a l'increment %d: X, V du calcul droit" % (titre, k))


def ligne(exe, ech, nom_corps, fabrique, nom_schema, schema, pas, nom_pas, coupe, variante=""):
    titre = "%s, %s, %s%s%s" % (nom_corps, nom_schema, nom_pas, ", coupe" if coupe else "",
                                ", " + variante if variante else "")
    rep = kv.dossier("newmark_pas_critique")
    texte, noeud = commande(fabrique(), schema, pas, coupe)
    if variante == "combiner":
        texte = combine(texte, schema)
    elif variante == "reprise":
        texte = texte.replace("  SAUVEGARDE 0\n", "  SAUVEGARDE 1\n")
    elif variante.startswith("partie suivante"):
        # the first part lands on 0.45 TFIN, the further one goes on to TFIN with its own step
        # or with the one before the landing
        suite = "  DELTAt COEF_PASCRITIQUE 0.3\n" if variante.endswith("c 0.3") else ""
        texte = texte.replace("  TEMPSFIN %r\n" % TFIN, "  TEMPSFIN %r\n" % (0.45 * TFIN)).replace(
            "_fin_point_info_", "_suite_point_info_\ncontrole\n%s  TEMPSFIN %r\n_fin_point_info_" % (suite, TFIN))
    kv.ecrit(os.path.join(rep, "m.info"), texte)
    code, sortie = kv.lance(exe, rep, "m", attente=120)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (titre, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (titre, code, kv.fin_de_sortie(sortie))):
        return
    incs = bannieres(ech, titre, sortie, TFIN)
    n = len(incs)
    imprime = IMPRIME
    # the step asked for: the first try's
    demande = float(re.search(r"INCREMENT DE CHARGE : 1 .* dt= (\S+)", sortie).group(1))
    ech.verifie(max(dt for _, dt in incs) <= demande * (1 + 2 * imprime),
                "%s: un pas depasse le pas demande %g: %g" % (titre, demande, max(dt for _, dt in incs)))
    if variante == "partie suivante, c 0.3":
        # the further part's step asked for: 0.3 of the first part's whole critical step
        suite = [dt for t, dt in incs if t > 0.45 * TFIN * (1 + imprime)]
        ech.verifie(suite and max(suite) <= 0.3 * demande * (1 + 2 * imprime),
                    "%s: pas de la partie suivante %s pour 0.3 x %g" % (titre, suite[:4], demande))
    changements = sum(1 for a, b in zip(incs, incs[1:]) if abs(b[1] - a[1]) > 2 * imprime * a[1])
    annonces = len(re.findall(r"pilotage : increment de temps modifie de", sortie))
    ech.verifie(annonces >= changements, "%s: %d changements de pas, %d annonces" % (titre, changements, annonces))
    if coupe:
        ech.verifie("NON convergence" in sortie and changements >= 2, "%s: aucun pas coupe" % titre)
    # X and V are sums over the n steps of terms of their own size: a few roundings each
    tol = 8 * n * EPS
    x, v = ddl(os.path.join(rep, "m.ddl"), noeud, "X1"), ddl(os.path.join(rep, "m.ddl"), noeud, "V1")
    x_att, v_att = A * TFIN ** 2 / 2, A * TFIN
    if ech.verifie(x is not None and v is not None, "%s: X1 ou V1 absent du .ddl" % titre):
        ech.verifie(abs(x - x_att) <= tol * x_att, "%s: X %.16g pour A T^2/2 = %.16g" % (titre, x, x_att))
        ech.verifie(abs(v - v_att) <= tol * v_att, "%s: V %.16g pour A T = %.16g" % (titre, v, v_att))
        print("%-40s %3d pas, %d changes, X %.16g, V %.16g" % (titre, n, changements, x, v))
    if variante == "reprise":
        reprise(exe, ech, titre, rep, texte, n)


# the mass and spring: a bar held at one end, its other node carrying the added mass (lumped)
K_BARRE = E * 100. / 1000.            # EA / L
M_RESSORT = 0.01 + RHO * 100. * 1000. / 2
OMEGA = (K_BARRE / M_RESSORT) ** 0.5
V0 = 0.01                             # the initial velocity: strains of 1e-8, a linear spring


def ressort(exe, ech, pas, nom_pas):
    """Average acceleration on a linear oscillator turns (v, omega x) by 2 atan(omega dt / 2) a
    step, exactly: from x = 0, v = V0, after steps dt_i, omega x = V0 sin(theta) and v = V0
    cos(theta), theta the sum of the angles, whatever the steps (its period is that of the
    angle). The steps are read from the banners, to their 6 digits, each checked against the
    clock."""
    titre = "ressort, Newmark, %s" % nom_pas
    tfin = 1.3 * 2 * math.pi / OMEGA
    rep = kv.dossier("newmark_pas_critique_ressort")
    texte = ("dimension 3\nTYPE_DE_CALCUL\ndynamique_implicite\n"
             "nom_maillage RESSORT\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 1000. 0. 0.\n"
             "elements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_TOUT 1 2\n N_1 1\n N_2 2\n E_TOUT 1\n"
             "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
             "masse_volumique\n  E_TOUT %r\nsections\n  E_TOUT 100.\ncharges\n"
             "blocages\n  N_TOUT UY UZ\n  N_1 UX\ninitialisation\n  N_2 'V1= %r'\nmasse_addi\n  N_2 0.01\n"
             "controle\n  %s\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-12\n  SAUVEGARDE 0\n"
             "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
             "resultats\n  COPIE 0\n_fin_point_info_\n" % (E, RHO, V0, pas, tfin))
    kv.ecrit(os.path.join(rep, "m.info"), texte)
    code, sortie = kv.lance(exe, rep, "m", attente=120)
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (titre, code, kv.fin_de_sortie(sortie))):
        return
    incs = bannieres(ech, titre, sortie, tfin)
    theta = sum(2 * math.atan(OMEGA * dt / 2) for _, dt in incs)
    x, v = ddl(os.path.join(rep, "m.ddl"), 2, "X1") - 1000., ddl(os.path.join(rep, "m.ddl"), 2, "V1")
    # the steps' 6 digits (5e-6 of each angle), the spring's nonlinearity (its strain)
    tol = 5e-6 * theta + 1e-7
    ech.verifie(abs(OMEGA * x - V0 * math.sin(theta)) <= tol * V0 and abs(v - V0 * math.cos(theta)) <= tol * V0,
                "%s: omega x %.10g, v %.10g pour V0 sin %.10g, V0 cos %.10g (%d pas)"
                % (titre, OMEGA * x, v, V0 * math.sin(theta), V0 * math.cos(theta), len(incs)))
    print("%-40s %3d pas, angle %.6f, omega x %.10g v %.10g" % (titre, len(incs), theta, OMEGA * x, v))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # the spring's bar is 1000 times longer than the bar
    for pas, nom_pas in (("DELTAt %r" % (1000 * PAS_BARRE), "nombre"),) + PAS[1:]:
        ressort(exe, ech, pas, nom_pas)
    for nom_corps, fabrique in (("barre", barre), ("plaque", plaque)):
        for nom_schema, schema in SCHEMAS:
            for pas, nom_pas in PAS:
                ligne(exe, ech, nom_corps, fabrique, nom_schema, schema, pas, nom_pas, False)
            for pas, nom_pas in (("DELTAt %r" % (4 * PAS_BARRE), "nombre"), PAS[3]):
                ligne(exe, ech, nom_corps, fabrique, nom_schema, schema, pas, nom_pas, True)
        # a restart from an increment after a cut, and the calculation as a part of combiner
        for nom_schema, schema in SCHEMAS:
            for variante in ("reprise", "combiner", "partie suivante", "partie suivante, c 0.3"):
                ligne(exe, ech, nom_corps, fabrique, nom_schema, schema, PAS[3][0], PAS[3][1], True, variante)
    ech.fin()


if __name__ == "__main__":
    main()
