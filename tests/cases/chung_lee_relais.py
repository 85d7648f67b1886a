"""Chung-Lee handing over to another scheme, or taking over from Zhai, on a spring and mass:
a bar (E A / L = 20000) fixed at node 1, a mass at node 2 launched at V1 = 1000, omega dt
about 5e-3, the hand-over at t = 0.003 (the velocity near its largest).

Chung-Lee and Zhai each weigh the accelerations of the step before. Taking over from one
another, each started as from a state with none (the accelerations of t in their place),
a velocity change short by dt^2/2 da/dt: the balance jumped by (omega dt)^2 times the
kinetic energy at the switch (0.24, as much again as the whole run's offset), under
combiner and after a restart alike. Now the accelerations of t - dt go over with the state.

Rows, under combiner (unbroken, and restarted from its record of the switch) and as a restart
from the first scheme's record:
- Chung-Lee -> Zhai, Zhai -> Chung-Lee, Chung-Lee -> central differences, -> Newmark: the
  balance goes on across the switch (its change there far below (omega dt)^2 E_cin);
- those and Chung-Lee -> HHT, -> Tchamwa: the combination ends where the chain of the two
  runs ends.
The .ddl of the end state, for every scheme alone and for combinations ending in Chung-Lee:
the internal forces and the reaction at node 1, at t and t+dt, are those of the
displacement written (Chung-Lee wrote at t those of the positions one step before)."""
import math
import os
import re
import shutil

import kvcases as kv

K = 200000. * 100. / 1000.
M = 0.02 + 0.5 * 7.8e-9 * 100. * 1000.
OMEGA = math.sqrt(K / M)
DT = 5e-6
T_FIN = 6.283185307179586e-3
T_RELAIS = 0.003
INCR_RELAIS = 601  # the last increment of the first scheme (t = 0.003005)

SCHEMAS = {
    "chung_lee": "dynamique_explicite_chung_lee",
    "zhai": "dynamique_explicite_zhai",
    "differences_centrees": "dynamique_explicite",
    "tchamwa": "dynamique_explicite_tchamwa",
    "newmark": "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    beta_et_gamma= 0.25 0.5",
    "hht": "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= -0.1",
}
# (first, second, balance kept by both schemes)
RELAIS = [
    ("chung_lee", "zhai", True),
    ("zhai", "chung_lee", True),
    ("chung_lee", "differences_centrees", True),
    ("chung_lee", "newmark", True),
    ("chung_lee", "hht", False),
    ("chung_lee", "tchamwa", False),
]

MODELE = """nom_maillage BARRE
noeuds
  2 NOEUDS
  1 0.
  2 1000.
elements
  1 ELEMENTS
  1 POUT BIE1 1 2
 N_ENC 1
 N_BOUT 2
 E_BARRE 1

les_fonctions_nD
  f_choix FONCTION_EXPRESSION_LITTERALE_nD
    un_argument= temps_courant
    fct= 1 + (temps_courant > %r)
  fin_parametres_fonction_expression_litterale_
  f_valide FONCTION_EXPRESSION_LITTERALE_nD
    fct= 1
  fin_parametres_fonction_expression_litterale_

choix_materiaux
  E_BARRE ACIER
materiaux
  ACIER ISOELAS1D
    200000. 0.3
masse_volumique
  E_BARRE 7.8e-9
sections
  E_BARRE 100.
blocages
  N_ENC UX
initialisation
  N_BOUT 'V1= 1000.'
masse_addi
  N_BOUT 0.02
controle
  DELTAt %r
  TEMPSFIN %r
  ITERATIONS 10
  MAXINCRE 100000
  NORME Residu/PVExterne
  PRECISION 1.e-10
%s
para_energie
  AFFICHE_INCR_ENERGIE 1
resultats
  COPIE 0
_fin_point_info_
"""


def seul(schema, t_fin=T_FIN, controle="  SAUVEGARDE 0"):
    return "dimension 1\nTYPE_DE_CALCUL\n%s\n\n%s" % (SCHEMAS[schema], MODELE % (-1., DT, t_fin, controle))


def combine(premier, second, controle="  SAUVEGARDE 0"):
    return ("dimension 1\nTYPE_DE_CALCUL\ncombiner\n  liste_algorithmes_a_combiner_\n  %s\n  %s\n"
            "  fin_liste_algorithmes_a_combiner_\n  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n"
            "    gestion_sauvegarde_ f_valide\n\n%s"
            % (SCHEMAS[premier], SCHEMAS[second], MODELE % (T_RELAIS, DT, T_FIN, controle)))


def bilans(sortie):
    """The balance of each increment: the last one printed (the implicit schemes print one per
    iteration)."""
    res, courant = {}, None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) ", ligne)
        if m:
            courant = int(m.group(1))
            continue
        m = re.search(r"energies: cin= (\S+) int= \S+ ext= \S+ bilan= (\S+)", ligne)
        if m and courant is not None:
            res[courant] = (float(m.group(1)), float(m.group(2)))
    return res


NOMBRE = r"(-?[\d.]+(?:e[-+]?\d+)?)"


def ddl(chemin):
    """Per node: X1, V1, R_GAMMA1 or R_X1 as (t, tdt), FORCE_GENE_INT_t."""
    res, noeud = {}, None
    with open(chemin) as f:
        for l in f:
            m = re.match(r"\s*Numero\s*:\s*\[\s*(\d+)\s*\]", l)
            if m:
                noeud = int(m.group(1))
                res[noeud] = {}
                continue
            m = re.match(r"\s*(X1|V1|R_GAMMA1|R_X1) =\s*%s,\s*%s \(\s*%s\),\s*%s" % ((NOMBRE,) * 4), l)
            if m and noeud is not None:
                res[noeud][m.group(1)] = (float(m.group(3)), float(m.group(5)))
            m = re.match(r"\s*FORCE_GENE_INT_t\s+Coordonnee\s+dim=\s*1\s+%s" % NOMBRE, l)
            if m and noeud is not None:
                res[noeud]["FORCE_GENE_INT_t"] = float(m.group(1))
    return res


def lance(exe, ech, rep, racine, texte, ligne):
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    code, sortie = kv.lance(exe, rep, racine)
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
        return None
    return sortie


def verifie_forces(ech, ligne, chemin):
    """The forces of the .ddl against those of the displacement written."""
    d = ddl(chemin)
    try:
        u = d[2]["X1"][0] - 1000.
        f_int, f_int_1 = d[2]["FORCE_GENE_INT_t"], d[1]["FORCE_GENE_INT_t"]
        r = d[1].get("R_GAMMA1", d[1].get("R_X1"))
    except KeyError:
        r = None
    if not ech.verifie(r is not None, "%s: X1, FORCE_GENE_INT_t ou la reaction absent du .ddl" % ligne):
        return
    # k u up to the bar's finite-strain term, of order |u| / L (6e-5 here); a step behind,
    # the force was that of a displacement 5 % larger
    ech.verifie(abs(f_int + K * u) <= 3. * abs(u) / 1000. * K * abs(u),
                "%s: FORCE_GENE_INT_t %.17g pour -k u = %.17g" % (ligne, f_int, -K * u))
    # the two ends of one bar, and the reaction of the held one: the same number
    tol = 1e-12 * abs(f_int)
    ech.verifie(abs(f_int + f_int_1) <= tol, "%s: FORCE_GENE_INT_t %.17g au noeud 1, %.17g au noeud 2"
                % (ligne, f_int_1, f_int))
    for nom, val in zip(("t", "t+dt"), r):
        ech.verifie(abs(val - f_int_1) <= tol, "%s: reaction a %s %.17g, force interne %.17g"
                    % (ligne, nom, val, f_int_1))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("chung_lee_relais")

    # the forces written, each scheme alone
    for schema in SCHEMAS:
        racine = "seul_" + schema
        if lance(exe, ech, rep, racine, seul(schema), schema) is not None:
            verifie_forces(ech, schema, os.path.join(rep, racine + ".ddl"))

    for premier, second, conservatif in RELAIS:
        ligne = "%s -> %s" % (premier, second)
        racine = "c_%s_%s" % (premier, second)
        s_comb = lance(exe, ech, rep, racine, combine(premier, second, "  SAUVEGARDE %d" % INCR_RELAIS),
                       ligne + " (combiner)")
        if s_comb is None:
            continue
        comb = ddl(os.path.join(rep, racine + ".ddl"))
        # the combination restarted from its record of the switch: the second part starts
        # from the first one's record
        r = "r_%s_%s" % (premier, second)
        for ext in (".BI", ".PI"):
            shutil.copy(os.path.join(rep, racine + ext), os.path.join(rep, r + ext))
        if lance(exe, ech, rep, r, combine(premier, second, "  RESTART %d\n  SAUVEGARDE 0" % INCR_RELAIS),
                 ligne + " (combiner repris au relais)") is not None:
            v, vr = comb[2]["V1"][0], ddl(os.path.join(rep, r + ".ddl"))[2]["V1"][0]
            ech.verifie(abs(v - vr) <= 1e-12 * abs(v), "%s: V1 final %.17g, %.17g repris au relais"
                        % (ligne, v, vr))
        if second == "chung_lee":
            verifie_forces(ech, ligne + " (combiner)", os.path.join(rep, racine + ".ddl"))
        # the chain: the first scheme's run to the switch, the second restarting from its record
        a, b = "a_%s_%s" % (premier, second), "b_%s_%s" % (premier, second)
        s_a = lance(exe, ech, rep, a, seul(premier, INCR_RELAIS * DT, "  SAUVEGARDE %d" % INCR_RELAIS),
                    ligne + " (premiere partie)")
        if s_a is None:
            continue
        for ext in (".BI", ".PI"):
            shutil.copy(os.path.join(rep, a + ext), os.path.join(rep, b + ext))
        s_rep = lance(exe, ech, rep, b, seul(second, T_FIN, "  RESTART %d\n  SAUVEGARDE 0" % INCR_RELAIS),
                      ligne + " (reprise)")
        if s_rep is None:
            continue
        rep_ddl = ddl(os.path.join(rep, b + ".ddl"))
        if second == "chung_lee":
            verifie_forces(ech, ligne + " (reprise)", os.path.join(rep, b + ".ddl"))
        # the same operations on the same values (the record holds 17 digits)
        for q in ("X1", "V1"):
            vc, vr = comb[2][q][0], rep_ddl[2][q][0]
            ech.verifie(abs(vc - vr) <= 1e-12 * abs(vr), "%s: %s final %.17g sous combiner, %.17g par la reprise"
                        % (ligne, q, vc, vr))
        if not conservatif:
            continue
        for mode, sortie in (("combiner", s_comb), ("reprise", s_rep)):
            bil = bilans(sortie)
            if mode == "reprise":
                # the first part's balances, then those of the restart
                bil = {**bilans(s_a), **bil}
            # Chung-Lee prints the energies of the start of its step: its first increment
            # those of the state it takes over, the next one those of its first step
            suivants = range(INCR_RELAIS, INCR_RELAIS + 4)
            if not ech.verifie(all(k in bil for k in suivants), "%s (%s): bilans des increments %d a %d absents"
                               % (ligne, mode, suivants[0], suivants[-1])):
                continue
            # a start without the accelerations of t - dt moves it by (omega dt)^2 E_cin; each
            # step of either scheme by about (omega dt)^3 E_cin
            borne = 0.05 * (OMEGA * DT) ** 2 * bil[INCR_RELAIS][0]
            for k in suivants[1:]:
                ech.verifie(abs(bil[k][1] - bil[k - 1][1]) <= borne, "%s (%s): bilan %.8g a l'increment %d, %.8g "
                            "au suivant (borne %.3g)" % (ligne, mode, bil[k - 1][1], k - 1, bil[k][1], borne))
    ech.fin()


if __name__ == "__main__":
    main()
