"""combiner with the same calculation listed several times: the oscillator of the manual's
calc-combiner (a bar, an end mass) under a load that rises over 1e-3 then stays.

Each calculation is listed twice with a choice function that hands the increments to the
second after t = 1.5e-3, three times with the hand-overs at 1e-3 and 2e-3, and twice
without a choice function (each increment computed by both in turn, the second
validating). The same path is the calculation alone, run up to the hand-over and restarted
from the increment where it happened (the restarts of these calculations are exact). The
combined run ends where the restarted chain ends, to 1e-8 of the displacement.

The faults these rows caught: Runge-Kutta ignored the request to leave after an increment
(it ran to the end in one pass and, not validating, went on without end past TEMPSFIN);
a pass not validated left its trial state at t+dt to the next pass (Chung-Lee and Bonelli
computed their forces there); a part taking over from another of its kind started from its
own state of the step before, not the other's (Zhai weighs the accelerations of the step
before, HHT the residual of t); a pass not validated left the elements without the metric at
t they had stored, so that the next pass formed it from the nodes at t (Chung-Lee evaluates
its forces at the positions of the step before: its parts in turn ended 7e-7 off the path
alone, and after another calculation's passes 1e-8 to 3e-8 off).

HHT handing over to HHT of another alpha (-0.1 and -0.3, both ways) and to Newmark: the chain
ends where the combination ends. The fault these rows caught: the record keeps alpha R(t) of
the run that wrote it, and the restart with another alpha took it as its own (the
oscillator ended 4 times off after 10 steps).

The reactions the .ddl holds at the end are those of the kind of unknowns the last part
holds (positions, or accelerations for the explicit schemes), in the combination and in the
chain alike. The fault these rows caught: after a part holding another kind, its reactions
stayed in the file beside the new ones, as they were at the hand-over.

The combination in turn, restarted from its own record at increment 12, ends where it ends
unbroken (1e-8): after the restart a pass given up formed the metric at t from the nodes.

Then every ordered pair of two different calculations of that list, on the same oscillator,
the load still rising at the hand-over (5e-4):
  - the choice function hands over at 5e-4: the run ends at TEMPSFIN where the first alone,
    then the second restarted from the first's record at the hand-over, end (1e-8);
  - the same under MAXINCRE 8 (3 increments in the second part): exit 1, "calcul non
    abouti", no column tables, .ddl and .reac headed with the time the console gives as
    reached and the TEMPSFIN of the combination;
  - the pair in the other order without choice function, the first validating nothing and
    the second (the one validating) given its own TEMPSFIN 5e-4: it computes up to it and
    hands over, the run ending where the restarted chain ends;
  - the second misspelt: refused at reading, exit 1 before any increment, with the file and
    line of its record.
And the central differences, then each other calculation from 1e-3, then the central
differences again from 2e-3 (choice and validation functions): the run ends where the chain of
the three restarted at the hand-overs ends (1e-8).
The .ddl of the combination holds the XI_ITER_0 the chain writes: those of the calculation that
wrote it (zero after a scheme without iterations, where the static part's were left).
The calculations that compute no increment of their own (the static one with contact, the
buckling, informations, utilitaires, umat_abaqus) are refused in the list, first or second,
with the file and line of their record: they stopped the run at its first pass.

The faults these rows caught: a restart from the record of another calculation was refused
on the labels of that calculation's own block; the central-difference scheme restarted so
kept the accelerations of the other scheme where, taking over in a combination, it computes
them again (after HHT or Chung-Lee the two ended 2e-4 apart), and did so only when they
validated by default, never under a validation function (back from the static calculation,
HHT or Chung-Lee they ended 2e-2 to 2e-4 off the chain); the dynamic relaxation after a
dynamic calculation started its first increment with the velocities that one left, and
never converged.
"""
import os
import re
from concurrent.futures import ThreadPoolExecutor

import kvcases as kv

TEMPSFIN = 3.e-3

# the calculations combiner takes, as the type record and its parameters
CALCULS = [
    ("non_dynamique", ""),
    ("dynamique_implicite", ""),
    ("dynamique_implicite", "PARA_TYPE_DE_CALCUL\n  hht= -0.1\n"),
    ("dynamique_explicite", ""),
    ("dynamique_explicite_tchamwa", ""),
    ("dynamique_explicite_zhai", ""),
    ("dynamique_explicite_chung_lee", ""),
    ("dynamique_explicite_bonelli", ""),
    ("dynamique_Runge_Kutta", ""),
    ("dynamique_relaxation_dynam", ""),
]

# the increment the combination in turn is restarted from; under the sanitizers, for the
# schemes whose forces are evaluated away from the positions at t only
REPRISE_COMBINEE = 12
REPRISES_SANITISEES = ("dynamique_explicite_chung_lee", "dynamique_explicite_bonelli")

# name, number of parts, times of the hand-overs (none: all in turn)
COMBINAISONS = [
    ("deux fois, fonction de choix", 2, (1.5e-3,)),
    ("trois fois, fonction de choix", 3, (1.e-3, 2.e-3)),
    ("deux fois, tour a tour", 2, ()),
]


def commande(type_calcul, controle):
    return ("dimension 1\nTYPE_DE_CALCUL\n" + type_calcul +
            "nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 1000.\nelements\n  1 ELEMENTS\n"
            "  1 POUT BIE1 1 2\n N_ENC 1\n N_BOUT 2\n E_BARRE 1\n"
            "les_courbes_1D\n  c COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
            "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1.e-3 1.\n      Coordonnee dim= 2 1. 1.\n"
            "    Fin_des_coordonnees_des_points\n"
            "les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
            "    fct= %s\n  fin_parametres_fonction_expression_litterale_\n"
            "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n  fin_parametres_fonction_expression_litterale_\n"
            "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    200000. 0.3\n"
            "masse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE 100.\n"
            "charges\n  N_BOUT PONCTUELLE 20. COURBE_CHARGE: c\nblocages\n  N_ENC UX\nmasse_addi\n  N_BOUT 0.01961\n"
            "controle\n  DELTAt 1.e-4\n  PRECISION 1.e-8\n  ITERATIONS 5000\n  SAUVEGARDE 1\n" + controle +
            "resultats\n  COPIE 0\n_fin_point_info_\n")


def choix(bascules):
    return " + ".join(["1"] + ["(temps_courant > %r)" % t for t in bascules])


def combine(nom, parametres, n, bascules):
    liste = "".join("  %s\n%s" % (nom, "".join("  " + l + "\n" for l in parametres.splitlines())) for _ in range(n))
    pilotage = ("  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n" if bascules else "")
    texte = commande("combiner\n  liste_algorithmes_a_combiner_\n" + liste + "  fin_liste_algorithmes_a_combiner_\n"
                     + pilotage, "  TEMPSFIN %r\n" % TEMPSFIN)
    return texte.replace("fct= %s", "fct= " + choix(bascules))


def seul(nom, parametres, reprise, tempsfin=TEMPSFIN):
    texte = commande(nom + "\n" + parametres, "  TEMPSFIN %r\n%s" % (tempsfin, "  RESTART %d\n" % reprise if reprise else ""))
    if reprise:
        texte = texte.replace("  DELTAt 1.e-4\n", "  DELTAt 1.e-4 FORCE_DELTAT_DU_.INFO\n")
    return texte.replace("fct= %s", "fct= 1")


def lance(exe, rep, texte):
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    return kv.lance(exe, rep, "c")


def bascules_faites(sortie, n):
    """The increment after which each part after the first took over."""
    dernier, courant, r = {}, None, []
    for m in re.finditer(r">>>> algorithme \((\d+)\)|INCREMENT DE CHARGE : (\d+) ", sortie):
        if m.group(1):
            courant = int(m.group(1))
        elif courant is not None:
            if courant > 1 and courant not in dernier:
                r.append(int(m.group(2)) - 1)
            dernier.setdefault(courant, int(m.group(2)))
    return r[:n - 1]


# the pairs: hand-over time, MAXINCRE of the stop (the hand-over is after increment 5 or 6)
BASCULE = 5.e-4
MAXINCRE = 8
# no increment of their own: refused in the list
REFUSES = ("non_dyna_contact", "flambement_lineaire_en_implicite_non_dynamique", "informations", "utilitaires",
           "umat_abaqus")
ENTETE = re.compile(r"# calcul non abouti : etat au temps (\S+) \(increment (\d+)\), TEMPSFIN (\S+)\n")


def liste(calculs, pilotage=""):
    corps = "".join("  %s\n%s" % (nom, "".join("  " + l + "\n" for l in parametres.splitlines()))
                    for nom, parametres in calculs)
    return "combiner\n  liste_algorithmes_a_combiner_\n" + corps + "  fin_liste_algorithmes_a_combiner_\n" + pilotage


def paire(calculs, bascules, controle="", specifique=""):
    pilotage = "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n" if bascules else ""
    texte = commande(liste(calculs, pilotage), "  TEMPSFIN %r\n%s%s" % (TEMPSFIN, controle, specifique))
    return texte.replace("fct= %s", "fct= " + choix(bascules))


def dernier_de(sortie, k):
    """The last increment computed by part k."""
    courant, r = None, None
    for m in re.finditer(r">>>> algorithme \((\d+)\)|INCREMENT DE CHARGE : (\d+) ", sortie):
        if m.group(1):
            courant = int(m.group(1))
        elif courant == k:
            r = int(m.group(2))
    return r


def chaine(exe, ligne, premier, second, depuis, verifie, tempsfin_premier=TEMPSFIN, xi=None, familles=None):
    """The displacement at the end of the first alone (up to tempsfin_premier) restarted by
    the second at increment depuis, or None; its XI_ITER_0 put in the list xi, the kinds of
    unknowns of its reactions in the set familles."""
    rep = kv.dossier("combiner_paires_seul")
    for (nom, parametres), reprise, tempsfin in ((premier, 0, tempsfin_premier), (second, depuis, TEMPSFIN)):
        code, sortie = lance(exe, rep, seul(nom, parametres, reprise, tempsfin))
        if not verifie(code == 0, "%s: %s seul (reprise %d) code %d\n%s"
                       % (ligne, nom, reprise, code, kv.fin_de_sortie(sortie, 15))):
            return None
    if xi is not None:
        xi.extend(xi_iter_0(rep))
    if familles is not None:
        familles.update(familles_de_reactions(rep))
    return kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]


def xi_iter_0(rep):
    """The XI_ITER_0 of each node in the .ddl of rep."""
    try:
        return [float(l.split()[-1]) for l in open(os.path.join(rep, "c.ddl")) if l.startswith("XI_ITER_0")]
    except (OSError, ValueError):
        return []


def familles_de_reactions(rep):
    """The kinds of unknowns (X, V, GAMMA) whose reactions in the .ddl of rep are not all 0 at t."""
    familles = set()
    try:
        for l in open(os.path.join(rep, "c.ddl")):
            mo = re.match(r"R_(X|V|GAMMA)\d = +\S+, +(\S+) ", l)
            if mo and float(mo.group(2)) != 0.:
                familles.add(mo.group(1))
    except (OSError, ValueError):
        pass
    return familles


def nom_de(calcul):
    return calcul[0] + ((" hht" + calcul[1].split("hht=")[1].split()[0]) if "hht=" in calcul[1] else
                        (" " + " ".join(calcul[1].split()[1:])) if calcul[1] else "")


# HHT handing over to HHT of another alpha, and to Newmark of its own beta and gamma: the
# chain restarts the second from a record whose R(t) the first weighted with its alpha
HHT_03 = ("dynamique_implicite", "PARA_TYPE_DE_CALCUL\n  hht= -0.3\n")
PAIRES_AUTRE_ALPHA = [(CALCULS[2], HHT_03), (HHT_03, CALCULS[2]),
                      (HHT_03, ("dynamique_implicite", "PARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.3025 0.6\n"))]


def lignes_paire(exe, premier, second):
    """The rows of the pair: (printed lines, failures)."""
    echecs, vues = [], []

    def verifie(cond, texte):
        if not cond:
            echecs.append(texte)
        return cond

    def sans_rapport(ligne, sortie):
        verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, kv.fin_de_sortie(sortie, 15)))

    paire_nom = "%s puis %s" % (nom_de(premier), nom_de(second))

    ligne = paire_nom + ", fonction de choix"
    rep = kv.dossier("combiner_paires")
    code, sortie = lance(exe, rep, paire([premier, second], (BASCULE,)))
    sans_rapport(ligne, sortie)
    faites = bascules_faites(sortie, 2)
    if verifie(code == 0 and len(faites) == 1, "%s: code %d, passages %s\n%s"
               % (ligne, code, faites, kv.fin_de_sortie(sortie, 15))):
        u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
        xi, xi_seul = xi_iter_0(rep), []
        familles, familles_seul = familles_de_reactions(rep), set()
        u_seul = chaine(exe, ligne, premier, second, faites[0], verifie, xi=xi_seul, familles=familles_seul)
        if u_seul is not None:
            vues.append("%-75s u %.17g, seul avec reprise %.17g" % (ligne, u, u_seul))
            # the reactions written are those of the kind of unknowns the last part holds,
            # none left over from the first part's kind, after the hand-over as after the restart
            verifie(len(familles) == 1 and familles == familles_seul, "%s: reactions aux inconnues %s dans le .ddl, "
                    "%s dans celui du meme chemin seul" % (ligne, sorted(familles), sorted(familles_seul)))
            verifie(abs(u - u_seul) <= 1e-8 * abs(u_seul), "%s: u = %.17g, le meme chemin seul: %.17g"
                    % (ligne, u, u_seul))
            # the positions at the start of the last iterations of the calculation that wrote
            # the file (zero for a scheme without iterations), not those of the part before:
            # a position, the displacement's bound
            verifie(len(xi) == 2 and len(xi_seul) == 2 and
                    all(abs(a - b) <= 1e-8 * abs(u_seul) for a, b in zip(xi, xi_seul)),
                    "%s: XI_ITER_0 %s, le meme chemin seul: %s" % (ligne, xi, xi_seul))

    ligne = paire_nom + ", MAXINCRE %d" % MAXINCRE
    rep = kv.dossier("combiner_paires_arret")
    code, sortie = lance(exe, rep, paire([premier, second], (BASCULE,), "  MAXINCRE %d\n" % MAXINCRE))
    sans_rapport(ligne, sortie)
    vues.append("%-75s code %d" % (ligne, code))
    fin = kv.fin_de_sortie(sortie, 15)
    verifie(code == 1 and "calcul non abouti" in sortie, "%s: code %d\n%s" % (ligne, code, fin))
    verifie(dernier_de(sortie, 2) == MAXINCRE, "%s: le dernier increment de la seconde partie: %s\n%s"
            % (ligne, dernier_de(sortie, 2), fin))
    verifie(not os.path.exists(os.path.join(rep, "c1_dpl.points")), "%s: tableau en colonnes" % ligne)
    console = re.search(r"temps atteint : (\S+) \(TEMPSFIN (\S+)\)", sortie)
    for f in ("c.ddl", "c.reac"):
        chemin = os.path.join(rep, f)
        mo = ENTETE.match(open(chemin).read()) if os.path.exists(chemin) else None
        if not verifie(mo is not None, "%s: %s sans l'en-tete d'un calcul non abouti" % (ligne, f)):
            continue
        verifie(int(mo.group(2)) == MAXINCRE and abs(float(mo.group(3)) - TEMPSFIN) <= 1e-12 * TEMPSFIN,
                "%s: %s nomme l'increment %s et TEMPSFIN %s" % (ligne, f, mo.group(2), mo.group(3)))
        # the console prints 6 digits
        verifie(console is not None and abs(float(console.group(1)) - float(mo.group(1))) <= 1e-5 * float(mo.group(1)),
                "%s: %s donne le temps %s, la console %s" % (ligne, f, mo.group(1), console and console.group(1)))

    # the second, validating, ends at its own TEMPSFIN and hands over to the first
    ligne = "%s puis %s, TEMPSFIN propre du second" % (nom_de(second), nom_de(premier))
    rep = kv.dossier("combiner_paires_tempsfin")
    code, sortie = lance(exe, rep, paire([second, premier], (), "",
                                         "==PARA_SPECIFIQUE_SOUS_ALGO== 2\ncontrole\n  TEMPSFIN %r\n"
                                         "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n" % BASCULE))
    sans_rapport(ligne, sortie)
    depuis = dernier_de(sortie, 2)
    if verifie(code == 0 and depuis is not None and ">>>> temps fin (%g) atteint" % TEMPSFIN in sortie,
               "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie, 15))):
        u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
        xi, xi_seul = xi_iter_0(rep), []
        familles = familles_de_reactions(rep)
        verifie(len(familles) == 1, "%s: reactions aux inconnues %s dans le .ddl" % (ligne, sorted(familles)))
        # the first alone has the same TEMPSFIN, which bounds its last step
        u_seul = chaine(exe, ligne, premier, second, depuis, verifie, BASCULE, xi_seul)
        # (a static or relaxation part that computed passes of its own before starts its
        # iterations from another guess: it ends within PRECISION 1e-8 of the same balance,
        # a displacement within 1e-8 on this one unknown)
        if u_seul is not None:
            vues.append("%-75s u %.17g, seul avec reprise %.17g" % (ligne, u, u_seul))
            verifie(abs(u - u_seul) <= 1e-8 * abs(u_seul), "%s: u = %.17g, le meme chemin seul: %.17g"
                    % (ligne, u, u_seul))
            # every increment computed by both in turn: the file's are those of the one
            # validating
            verifie(len(xi) == 2 and len(xi_seul) == 2 and
                    all(abs(a - b) <= 1e-8 * abs(u_seul) for a, b in zip(xi, xi_seul)),
                    "%s: XI_ITER_0 %s, le meme chemin seul: %s" % (ligne, xi, xi_seul))

    ligne = paire_nom + ", le second mal ecrit"
    mal = second[0].replace("dynamique", "dynamqiue")
    texte = paire([premier, (mal, second[1])], (BASCULE,))
    vues.append(refus(exe, ligne, texte, texte.splitlines().index("  " + mal) + 1, verifie))
    return vues, echecs


# back and forth: the central differences, another calculation from ALLER, the central
# differences again from RETOUR
DIFFERENCES_CENTREES = ("dynamique_explicite", "")
ALLER, RETOUR = 1.e-3, 2.e-3


def changements(sortie):
    """The increments after which the part computing changed."""
    courant, r = None, []
    for m in re.finditer(r">>>> algorithme \((\d+)\)|INCREMENT DE CHARGE : (\d+) ", sortie):
        if m.group(1):
            k = int(m.group(1))
            if courant is not None and k != courant[0]:
                r.append(courant[1])
            courant = (k, courant[1] if courant else 0)
        elif courant is not None:
            courant = (courant[0], int(m.group(2)))
    return r


def lignes_aller_retour(exe, autre):
    """The central differences, then autre, then the central differences again, each pass
    validated by the validation function: the run ends where the chain of the three, each
    restarted from the record of the one before at its hand-over, ends (the central
    differences restarted from another calculation's record compute their accelerations
    again, as they do taking over in the combination)."""
    echecs, vues = [], []

    def verifie(cond, texte):
        if not cond:
            echecs.append(texte)
        return cond

    ligne = "%s, %s, %s, validation par fonction" % (nom_de(DIFFERENCES_CENTREES), nom_de(autre),
                                                       nom_de(DIFFERENCES_CENTREES))
    rep = kv.dossier("combiner_aller_retour")
    texte = paire([DIFFERENCES_CENTREES, autre], (ALLER,)).replace(
        "fct= " + choix((ALLER,)), "fct= %s - (temps_courant > %r)" % (choix((ALLER,)), RETOUR))
    code, sortie = lance(exe, rep, texte)
    verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, kv.fin_de_sortie(sortie, 15)))
    faites = changements(sortie)
    if not verifie(code == 0 and len(faites) == 2, "%s: code %d, passages %s\n%s"
                   % (ligne, code, faites, kv.fin_de_sortie(sortie, 15))):
        return vues, echecs
    u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
    rep = kv.dossier("combiner_aller_retour_seul")
    for (nom, parametres), depuis in zip((DIFFERENCES_CENTREES, autre, DIFFERENCES_CENTREES), [0] + faites):
        code, sortie = lance(exe, rep, seul(nom, parametres, depuis))
        if not verifie(code == 0, "%s: %s seul (reprise %d) code %d\n%s"
                       % (ligne, nom, depuis, code, kv.fin_de_sortie(sortie, 15))):
            return vues, echecs
    u_seul = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
    vues.append("%-75s u %.17g, seul avec reprises %.17g" % (ligne, u, u_seul))
    verifie(abs(u - u_seul) <= 1e-8 * abs(u_seul), "%s: u = %.17g, le meme chemin seul: %.17g" % (ligne, u, u_seul))
    return vues, echecs


def refus(exe, ligne, texte, numero, verifie):
    rep = kv.dossier("combiner_paires_refus")
    code, sortie = lance(exe, rep, texte)
    lieu = "fichier c.info ligne %d" % numero
    fin = kv.fin_de_sortie(sortie, 15)
    verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, fin))
    verifie(code == 1 and "INCREMENT DE CHARGE" not in sortie, "%s: code %d\n%s" % (ligne, code, fin))
    verifie(lieu in sortie, "%s: le message ne nomme pas %s\n%s" % (ligne, lieu, fin))
    return "%-75s code %d%s" % (ligne, code, "" if lieu in sortie else " sans " + lieu)


def lignes_refus(exe, refuse, autre):
    echecs, vues = [], []

    def verifie(cond, texte):
        if not cond:
            echecs.append(texte)
        return cond

    for calculs in ([(refuse, ""), autre], [autre, (refuse, "")]):
        texte = paire(calculs, (BASCULE,))
        ligne = "%s puis %s" % tuple(nom_de(c) for c in calculs)
        vues.append(refus(exe, ligne, texte, texte.splitlines().index("  " + refuse) + 1, verifie))
    return vues, echecs


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # every ordered pair, under the sanitizers the hand-over of every other calculation to the next
    n = len(CALCULS)
    paires = [(a, b) for a in CALCULS for b in CALCULS if a != b]
    refus_lignes = [(r, a) for r in REFUSES for a in (CALCULS if r == "non_dyna_contact" else CALCULS[:1])]
    allers = [c for c in CALCULS if c != DIFFERENCES_CENTREES]
    sanitise = kv.sanitise(exe)
    if sanitise:
        paires = [(CALCULS[i], CALCULS[(i + 1) % n]) for i in range(0, n, 2)]
        refus_lignes = [(r, CALCULS[0]) for r in REFUSES]
        allers = allers[2::3]
    with ThreadPoolExecutor(4) as travail:
        taches = [travail.submit(lignes_paire, exe, a, b) for a, b in paires + PAIRES_AUTRE_ALPHA[:2 if sanitise else 3]]
        taches += [travail.submit(lignes_refus, exe, r, a) for r, a in refus_lignes]
        taches += [travail.submit(lignes_aller_retour, exe, a) for a in allers]
        for t in taches:
            vues, echecs = t.result()
            for v in vues:
                print(v)
            for e in echecs:
                ech.verifie(False, e)
    for nom, parametres in CALCULS:
        calcul = nom + (" hht" if parametres else "")
        for combinaison, n, bascules in COMBINAISONS:
            ligne = "%s, %s" % (calcul, combinaison)
            rep = kv.dossier("combiner_parties_repetees")
            code, sortie = lance(exe, rep, combine(nom, parametres, n, bascules))
            fin = kv.fin_de_sortie(sortie, 15)
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, fin))
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, fin)):
                continue
            u_combine = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
            faites = bascules_faites(sortie, n) if bascules else []
            if not ech.verifie(len(faites) == len(bascules), "%s: passages %s" % (ligne, faites)):
                continue
            # the same path: alone, restarted from each increment where a part took over (a
            # part starts with its own DELTAt)
            rep = kv.dossier("combiner_parties_repetees_seul")
            for depuis in [0] + faites:
                code, sortie = lance(exe, rep, seul(nom, parametres, depuis))
                if not ech.verifie(code == 0, "%s: le calcul seul (reprise %d) code %d\n%s"
                                   % (ligne, depuis, code, kv.fin_de_sortie(sortie, 15))):
                    break
            else:
                u_seul = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
                print("%-60s u %.17g, seul avec reprises %.17g" % (ligne, u_combine, u_seul))
                ech.verifie(abs(u_combine - u_seul) <= 1e-8 * abs(u_seul),
                            "%s: u = %.17g, le meme chemin seul: %.17g" % (ligne, u_combine, u_seul))
            if not bascules and (not sanitise or nom in REPRISES_SANITISEES):
                # the combination restarted from its own record ends where it ends unbroken
                # (the pass given up after the restart leaves the state read as it was)
                ligne += ", reprise a l'increment %d" % REPRISE_COMBINEE
                rep = kv.dossier("combiner_parties_repetees_reprise")
                texte = combine(nom, parametres, n, bascules)
                code, sortie = lance(exe, rep, texte)
                if ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie, 15))):
                    code, sortie = lance(exe, rep, texte.replace(
                        "  DELTAt 1.e-4\n", "  DELTAt 1.e-4 FORCE_DELTAT_DU_.INFO\n  RESTART %d\n" % REPRISE_COMBINEE))
                    if ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie, 15))):
                        u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
                        print("%-60s u %.17g, sans reprise %.17g" % (ligne, u, u_combine))
                        ech.verifie(abs(u - u_combine) <= 1e-8 * abs(u_combine),
                                    "%s: u = %.17g, sans reprise: %.17g" % (ligne, u, u_combine))
    ech.fin()


if __name__ == "__main__":
    main()
