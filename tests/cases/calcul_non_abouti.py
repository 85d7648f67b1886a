"""Calculations that stop before TEMPSFIN: each must say "calcul non abouti" with the time it
reached and the cause, and exit with code 1; its end-of-run listings say that time on their
first line, and no column table (_dpl.points, _cab.isoe) is left, not even one from an
earlier run, since it could not say which time it holds.

The runs, on a bar of two 8-node hexahedra (held at x = 0, pulled at x = 2) unless said:
  - 1000 increments of 0.001 asked with the default MAXINCRE 400: stops at t = 0.4, in
    statics (the step held by DELTAtMAXI) and in Newmark (no DELTAtMAXI: the step stays);
  - the budget of tries MAX_ESSAI_INCRE 3 spent on steps of 0.1, the last increment
    converged, at t = 0.3; and, on a plate under a huge nodal load whose increments only
    converge at steps of about 1e-12, the floor of the step (below) ends the run at
    a few 1e-12;
  - a PRECISION far below the round-off of the residual under small loads: in statics, with
    or without contact, the first try, whose norm stalls at the round-off level of its
    residual, ends the run, since a smaller step only raises that level; with too few
    iterations to see the stall within a try (ITERATIONS 4), and in Newmark, the step is cut
    until DELTAtMINI, or until the tries run out, or until the stall over the tries is
    established (about ten more cuts); either way the precision is named as the likely cause;
  - an iterative solver with a budget of one iteration: every solve fails and no correction
    reaches the nodes, which stay where they were; the tolerance being relative to the
    right-hand side, the second try that spends the budget ends the run, which names
    NB_ITER_NONDIRECTE and TOLERANCE; so does a cube of 4 x 4 x 4 hexahedra with the
    conjugate gradient and its default budget (30 iterations), within 10 tries (the seconds
    are printed),
    which converges in one increment with a budget of 100;
  - the same without step control (AUCUN_PILOTAGE), in statics and in Newmark: the first
    failure stops the run at the time of the state held, t = 0; with a direct solve (also in
    the static calculation with contact and in the static phase of a buckling calculation),
    the try of ITERATIONS 10 factorises and solves 10 times, the last check solving nothing
    that no later check would judge;
  - a Newmark calculation stopped by MAXINCRE and by MAX_ESSAI_INCRE (which bounds the
    tries made); the same bounds in a combination of two static calculations and of a static
    and a Newmark one, each message naming the bound given (MAXINCRE alone was reported as
    the MAX_ESSAI_INCRE it sets by default);
and, beside them, PRECISION -1 refused at reading, a sound run that ends normally, and a
plate whose increments start from wild extrapolations (INIT_INCRE_AVEC_PAS_PREC 1e6): each
failed start is dropped for the converged state and the run ends normally.
No step of any run falls below the floor.
"""
import os
import re
import shutil
import time

import kvcases as kv

ICI = os.path.join(kv.ICI, "calcul_non_abouti")
E, NU = 210000.0, 0.3
L = 2.0


def barre(rep, racine):
    """Writes the bar mesh; returns the text that reads it."""
    coords = [(float(i), float(j), float(k)) for k in range(2) for j in range(2) for i in range(3)]

    def num(i, j, k):
        return 1 + i + 3 * j + 6 * k

    elements = [[num(i, 0, 0), num(i + 1, 0, 0), num(i + 1, 1, 0), num(i, 1, 0),
                 num(i, 0, 1), num(i + 1, 0, 1), num(i + 1, 1, 1), num(i, 1, 1)] for i in range(2)]
    refs = {
        "N_X0": [n for n, X in enumerate(coords, 1) if X[0] == 0.0],
        "N_Y0": [n for n, X in enumerate(coords, 1) if X[1] == 0.0],
        "N_Z0": [n for n, X in enumerate(coords, 1) if X[2] == 0.0],
        "N_BOUT": [n for n, X in enumerate(coords, 1) if X[0] == L],
        "E_BARRE": [1, 2],
    }
    return kv.kor_lis(rep, racine, "BARRE", coords, elements, "HEXAEDRE LINEAIRE", refs)


def commande_barre(controle, f=1.0, apres_controle="", tete="TYPE_DE_CALCUL\nnon_dynamique\n"):
    def ecrit(rep, racine):
        texte = kv.commande(
            barre(rep, racine),
            ("  E_BARRE MAT\n", "  MAT ISOELAS\n    %r %r\n" % (E, NU)),
            "  E_BARRE 7.8e-9\n",
            "  N_BOUT PONCTUELLE %r 0. 0.\n" % f,
            "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n",
            controle + "  SAUVEGARDE 0\n", apres_controle=apres_controle, tete=tete)
        kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    return ecrit


def commande_cube(n, apres_controle):
    """A cube of n x n x n hexahedra held at z = 0, a force along z on its top nodes."""
    def ecrit(rep, racine):
        def num(i, j, k):
            return 1 + i + (n + 1) * (j + (n + 1) * k)
        coords = [(float(i), float(j), float(k)) for k in range(n + 1) for j in range(n + 1) for i in range(n + 1)]
        elements = [[num(i, j, k), num(i + 1, j, k), num(i + 1, j + 1, k), num(i, j + 1, k),
                     num(i, j, k + 1), num(i + 1, j, k + 1), num(i + 1, j + 1, k + 1), num(i, j + 1, k + 1)]
                    for k in range(n) for j in range(n) for i in range(n)]
        refs = {"N_BAS": [m for m, X in enumerate(coords, 1) if X[2] == 0.0],
                "N_HAUT": [m for m, X in enumerate(coords, 1) if X[2] == n],
                "E_TOUT": list(range(1, len(elements) + 1))}
        texte = kv.commande(
            kv.kor_lis(rep, racine, "CUBE", coords, elements, "HEXAEDRE LINEAIRE", refs),
            ("  E_TOUT MAT\n", "  MAT ISOELAS\n    %r %r\n" % (E, NU)),
            "  E_TOUT 7.8e-9\n", "  N_HAUT PONCTUELLE 0. 0. 10.\n", "  N_BAS UX UY UZ\n",
            "  DELTAt 1.\n  TEMPSFIN 1.\n  PRECISION 1.e-6\n  SAUVEGARDE 0\n", apres_controle=apres_controle)
        kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    return ecrit


def reproducteur(nom):
    def ecrit(rep, racine):
        for f in os.listdir(os.path.join(ICI, nom)):
            shutil.copy(os.path.join(ICI, nom, f), rep)
            os.chmod(os.path.join(rep, f), 0o644)
    return ecrit


CREUX = ("para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
         "  TYPE_PRECONDITIONNEMENT DIAGONAL\n  NB_ITER_NONDIRECTE 1\n")
# the conjugate gradient with its default budget (30 iterations, TOLERANCE 1e-7)
GRADIENT = "para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
CAUSE_BUDGET = (r"cause : la resolution iterative du systeme lineaire n'a pas converge en NB_ITER_NONDIRECTE %d "
                r"iterations a la TOLERANCE 1e-0?7 \(relative au second membre\), une diminution du pas n'y "
                r"changerait rien : augmentez NB_ITER_NONDIRECTE ou prenez une resolution directe")
CAUSE_PLANCHER = (r"cause : le pas de temps ne peut plus etre diminue \(pas \S+, DELTAtMINI 0, "
                  r"pas plancher 1e-12 = 1e-12 \* TEMPSFIN\)")

NEWMARK = "TYPE_DE_CALCUL\ndynamique_implicite\n"
FLAMBEMENT = ("TYPE_DE_CALCUL\nflambement_lineaire_en_implicite_non_dynamique\nPARA_TYPE_DE_CALCUL\n"
              "  methode_et_nbDeValeurPropre= 1 2\n")
SANS_PILOTAGE = "para_pilotage_equi_global\n  TYPE_DE_PILOTAGE AUCUN_PILOTAGE\n"
CAUSE_SANS_PILOTAGE = r"cause : increment en echec sans pilotage du pas de temps \(TYPE_DE_PILOTAGE AUCUN_PILOTAGE\)"
DIRECT = "para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CHOLESKY\n"
UNE_RESOLUTION_PAR_CORRECTION_JUGEE = (r"solveur creux direct : 1 analyse\(s\) symbolique\(s\), 10 factorisation\(s\), "
                                       r"10 resolution\(s\)")
# smallest step that a cut may give without DELTAtMINI: 1e-12 of TEMPSFIN (1 in every run)
PAS_PLANCHER = 1e-12
# console of a run whose step is cut down to the floor
CONSOLE_MAXI = 1000000
# tries that a run whose iterative solves spend their budget may take (its time is printed,
# not checked: it hangs on the machine)
ESSAIS_BUDGET = 10

# a static run whose first try stalls at the round-off of its residual ends at that try
ARRONDIS_AU_PREMIER_ESSAI = [
    r"cause : l'essai stagne a la limite des arrondis de son residu, une diminution du pas n'y changerait rien : "
    r"elle diminue les forces et ne ferait qu'elever cette limite",
    r"dernier echec : iterations d'equilibre non convergees \(ITERATIONS atteint\) \(phase -1\), apres 1 essai\(s\) "
    r"en echec consecutifs",
    r"cause probable : la precision demandee est hors d'atteinte \(PRECISION 1e-13\) : la norme de convergence ne "
    r"descend pas sous \S+ \(limite des arrondis du residu\), augmentez PRECISION"]

# name, writer, root, reached time (None: a normal end), its tolerance, patterns of the output
CAS = [
    ("MAXINCRE par defaut",
     commande_barre("  DELTAt 0.001\n  DELTAtMAXI 0.001\n  TEMPSFIN 1.\n  ITERATIONS 20\n"), "barre",
     0.4, 1e-9, [r"cause : nombre maximal d'increments atteint \(MAXINCRE 400\)"]),
    ("essais epuises, dernier increment converge",
     commande_barre("  DELTAt 0.1\n  DELTAtMAXI 0.1\n  TEMPSFIN 1.\n  ITERATIONS 20\n  MAX_ESSAI_INCRE 3\n"), "barre",
     0.3, 1e-9, [r"cause : nombre maximal d'essais d'increment atteint \(MAX_ESSAI_INCRE 3, dont 0 en echec\)"]),
    # only steps of about 1e-12 converge: the floor ends the run long before the tries run out
    ("charge enorme, pas plancher", reproducteur("essais_epuises_code_0_charge"), "plaque",
     5e-12, 4e-12, [CAUSE_PLANCHER]),
    ("precision hors d'atteinte, pas minimal",
     commande_barre("  DELTAt 1.\n  DELTAtMINI 1.e-2\n  TEMPSFIN 1.\n  ITERATIONS 4\n  PRECISION 1.e-13\n", f=1e-5),
     "barre", 0., 0., [r"cause : le pas de temps ne peut plus etre diminue",
                       r"cause probable : la precision demandee est hors d'atteinte \(PRECISION 1e-13\)"]),
    ("precision hors d'atteinte, essais epuises",
     commande_barre("  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 4\n  PRECISION 1.e-13\n  MAX_ESSAI_INCRE 8\n",
                    f=1e-5),
     "barre", 0., 0., [r"MAX_ESSAI_INCRE 8, dont 8 en echec",
                       r"cause probable : la precision demandee est hors d'atteinte \(PRECISION 1e-13\)"]),
    # the default budget of tries: the stall, once established, stops the cuts of the step
    ("precision hors d'atteinte, blocage etabli",
     commande_barre("  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 4\n  PRECISION 1.e-13\n", f=1e-5),
     "barre", 0., 0., [r"cause : increment non converge",
                       r"dernier echec : iterations d'equilibre non convergees \(ITERATIONS atteint\)",
                       r"cause probable : la precision demandee est hors d'atteinte \(PRECISION 1e-13\)"]),
    # a try stalled at the round-off of its residual: the run ends there, in statics with or
    # without contact
    ("arrondis atteints au premier essai",
     commande_barre("  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5),
     "barre", 0., 0., ARRONDIS_AU_PREMIER_ESSAI),
    ("arrondis atteints au premier essai avec contact",
     commande_barre("  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5,
                    tete="TYPE_DE_CALCUL\nnon_dyna_contact\n"),
     "barre", 0., 0., ARRONDIS_AU_PREMIER_ESSAI),
    ("precision hors d'atteinte en Newmark",
     commande_barre("  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5, tete=NEWMARK),
     "barre", 0., 0., [r"cause : increment non converge",
                       r"cause probable : la precision demandee est hors d'atteinte \(PRECISION 1e-13\)"]),
    # without step control the first failure stops: the time is that of the state held, t = 0
    ("sans pilotage, precision hors d'atteinte",
     commande_barre("  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5,
                    apres_controle=SANS_PILOTAGE),
     "barre", 0., 0., [CAUSE_SANS_PILOTAGE]),
    ("sans pilotage, precision en Newmark",
     commande_barre("  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5,
                    apres_controle=SANS_PILOTAGE, tete=NEWMARK),
     "barre", 0., 0., [CAUSE_SANS_PILOTAGE]),
    # the last allowed iteration solves nothing: ITERATIONS 10 checks 11 states and solves 10
    # corrections, each judged by the next check
    ("sans pilotage, precision, resolution directe",
     commande_barre("  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5,
                    apres_controle=SANS_PILOTAGE + DIRECT),
     "barre", 0., 0., [CAUSE_SANS_PILOTAGE, UNE_RESOLUTION_PAR_CORRECTION_JUGEE]),
    ("sans pilotage, precision avec contact, resolution directe",
     commande_barre("  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5,
                    apres_controle=SANS_PILOTAGE + DIRECT, tete="TYPE_DE_CALCUL\nnon_dyna_contact\n"),
     "barre", 0., 0., [CAUSE_SANS_PILOTAGE, UNE_RESOLUTION_PAR_CORRECTION_JUGEE]),
    ("sans pilotage, precision avant flambement, resolution directe",
     commande_barre("  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5,
                    apres_controle=SANS_PILOTAGE + DIRECT, tete=FLAMBEMENT),
     "barre", 0., 0., [CAUSE_SANS_PILOTAGE, UNE_RESOLUTION_PAR_CORRECTION_JUGEE]),
    ("sans pilotage, precision en Newmark, resolution directe",
     commande_barre("  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-13\n", f=1e-5,
                    apres_controle=SANS_PILOTAGE + DIRECT, tete=NEWMARK),
     "barre", 0., 0., [CAUSE_SANS_PILOTAGE, UNE_RESOLUTION_PAR_CORRECTION_JUGEE]),
    # the tolerance of an iterative solve is relative to its right-hand side: a smaller step
    # does not help, the second try that spends the budget ends the run
    ("solveur iteratif sans budget",
     commande_barre("  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  MAX_ESSAI_INCRE 10\n", apres_controle=CREUX),
     "barre", 0., 0., [r"resolution iterative du systeme lineaire non convergee \(code 1\) avec la matrice 1",
                       r"dernier echec : resolution du systeme lineaire \(phase -9\), apres 2 essai",
                       CAUSE_BUDGET % 1]),
    ("gradient conjugue, budget par defaut", commande_cube(4, GRADIENT), "cube", 0., 0.,
     [r"CG flag = 1", CAUSE_BUDGET % 30]),
    # without DELTAtMAXI the step of Newmark stays the one asked for
    ("Newmark, MAXINCRE par defaut",
     commande_barre("  DELTAt 0.001\n  TEMPSFIN 1.\n  ITERATIONS 20\n", tete=NEWMARK),
     "barre", 0.4, 1e-9, [r"cause : nombre maximal d'increments atteint \(MAXINCRE 400\)"]),
    ("Newmark, MAXINCRE",
     commande_barre("  DELTAt 0.01\n  DELTAtMAXI 0.01\n  TEMPSFIN 1.\n  ITERATIONS 20\n  MAXINCRE 20\n", tete=NEWMARK),
     "barre", 0.2, 1e-9, [r"cause : nombre maximal d'increments atteint \(MAXINCRE 20\)"]),
    ("Newmark, essais epuises",
     commande_barre("  DELTAt 0.01\n  DELTAtMAXI 0.01\n  TEMPSFIN 1.\n  ITERATIONS 20\n  MAXINCRE 1000\n"
                    "  MAX_ESSAI_INCRE 15\n", tete=NEWMARK),
     # MAX_ESSAI_INCRE bounds the tries made: 15 steps
     "barre", 0.15, 1e-9, [r"cause : nombre maximal d'essais d'increment atteint \(MAX_ESSAI_INCRE 15, dont 0 "]),
    ("calcul qui aboutit", commande_barre("  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 20\n"), "barre",
     None, 0., []),
]
# a combination stopped by its bounds names the one reached: MAXINCRE alone read as
# MAX_ESSAI_INCRE, the bound of tries that it gives by default
for _nom, _parties in (("deux statiques", "  non_dynamique\n  non_dynamique\n"),
                       ("statique puis Newmark", "  non_dynamique\n  dynamique_implicite\n")):
    _tete = ("TYPE_DE_CALCUL\ncombiner\n  liste_algorithmes_a_combiner_\n" + _parties
             + "  fin_liste_algorithmes_a_combiner_\n")
    CAS += [
        ("combiner %s, MAXINCRE" % _nom,
         commande_barre("  DELTAt 0.01\n  DELTAtMAXI 0.01\n  TEMPSFIN 1.\n  ITERATIONS 20\n  MAXINCRE 20\n", tete=_tete),
         "barre", 0.2, 1e-9, [r"cause : nombre maximal d'increments atteint \(MAXINCRE 20\)"]),
        ("combiner %s, essais epuises" % _nom,
         commande_barre("  DELTAt 0.01\n  DELTAtMAXI 0.01\n  TEMPSFIN 1.\n  ITERATIONS 20\n  MAXINCRE 1000\n"
                        "  MAX_ESSAI_INCRE 15\n", tete=_tete),
         "barre", 0.15, 1e-9, [r"cause : nombre maximal d'essais d'increment atteint \(MAX_ESSAI_INCRE 15, dont 0 "])]


def lit_ddl(chemin):
    """[(coordinates at 0, coordinates at t+dt)] of every node of a .ddl listing."""
    noeuds = []
    debut = None
    with open(chemin) as f:
        for ligne in f:
            m = re.match(r"Coord (t=0|a t\+dt)\s*:\s*(.*?)\s*,", ligne)
            if not m:
                continue
            x = [float(v) for v in m.group(2).split()]
            if m.group(1) == "t=0":
                debut = x
            else:
                noeuds.append((debut, x))
    return noeuds


def verifie_non_abouti(nom, rep, racine, code, sortie, temps, tol, motifs, ech):
    ech.verifie(code == 1, "%s: code de sortie %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.verifie("calcul non abouti" in sortie, "%s: pas de 'calcul non abouti'\n%s" % (nom, kv.fin_de_sortie(sortie)))
    m = re.search(r"temps atteint : (\S+) \(TEMPSFIN 1\)", sortie)
    if ech.verifie(m is not None, "%s: pas de temps atteint\n%s" % (nom, kv.fin_de_sortie(sortie))):
        t = float(m.group(1))
        ech.verifie(abs(t - temps) <= tol, "%s: temps atteint %g au lieu de %g" % (nom, t, temps))
        print("%-44s code %d, temps atteint %g" % (nom, code, t))
    for motif in motifs:
        ech.verifie(re.search(motif, sortie) is not None,
                    "%s: pas de message '%s'\n%s" % (nom, motif, kv.fin_de_sortie(sortie)))
    # the listings say the time of the state they hold
    for ext in (".res", ".ddl", ".reac"):
        chemin = os.path.join(rep, racine + ext)
        if not ech.verifie(os.path.exists(chemin), "%s: pas de fichier %s" % (nom, racine + ext)):
            continue
        with open(chemin) as f:
            tete = f.readline()
        m = re.match(r"# calcul non abouti : etat au temps (\S+) \(increment \d+\), TEMPSFIN 1\n", tete)
        if ech.verifie(m is not None, "%s: %s commence par %r" % (nom, ext, tete)):
            ech.verifie(abs(float(m.group(1)) - temps) <= tol, "%s: %s au temps %s" % (nom, ext, m.group(1)))
    # the stale column table of an earlier run is gone, none was written
    for ext in ("1_dpl.points", "1_cab.isoe"):
        ech.verifie(not os.path.exists(os.path.join(rep, racine + ext)), "%s: fichier %s laisse" % (nom, racine + ext))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, ecrit, racine, temps, tol, motifs in CAS:
        rep = kv.dossier("non_abouti")
        ecrit(rep, racine)
        # files of an earlier run, which the calculation must not leave as its answer
        for ext in ("1_dpl.points", "1_cab.isoe"):
            kv.ecrit(os.path.join(rep, racine + ext), "1\n 0 0 0 0\n")
        debut = time.monotonic()
        code, sortie = kv.lance(exe, rep, racine)
        duree = time.monotonic() - debut
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        # no cut takes the step below the floor
        pas = [float(v) for v in re.findall(r"INCREMENT DE CHARGE : \d+ .* dt= (\S+)", sortie)]
        if ech.verifie(len(pas) > 0, "%s: pas de pas de temps lu\n%s" % (nom, kv.fin_de_sortie(sortie))):
            ech.verifie(min(pas) >= PAS_PLANCHER, "%s: pas minimal %g" % (nom, min(pas)))
        if temps is None:
            ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            ech.verifie("non abouti" not in sortie, "%s: signale non abouti\n%s" % (nom, kv.fin_de_sortie(sortie)))
            u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
            ech.verifie(len(u) == 12 and u[-1][0] > 0., "%s: deplacements %s" % (nom, u[-1:]))
            with open(os.path.join(rep, racine + ".res")) as f:
                ech.verifie(not f.readline().startswith("#"), "%s: .res marque" % nom)
            print("%-44s code %d" % (nom, code))
            continue
        verifie_non_abouti(nom, rep, racine, code, sortie, temps, tol, motifs, ech)
        if nom.startswith("precision hors d'atteinte") or "pas plancher" in nom:
            # the step is cut, but not on and on to nothing, and the console stays small
            ech.verifie(len(pas) > 1 and len(sortie) < CONSOLE_MAXI,
                        "%s: %d essai(s), %d octets de console" % (nom, len(pas), len(sortie)))
            print("%-44s pas minimal %g en %d essais" % (nom, min(pas), len(pas)))
        if "budget" in nom:
            ech.verifie(len(pas) <= ESSAIS_BUDGET, "%s: %d essais en %.1f s" % (nom, len(pas), duree))
            print("%-44s %d essais en %.1f s" % (nom, len(pas), duree))
        if nom == "solveur iteratif sans budget":
            # no correction of a failed solve reached the nodes
            chemin = os.path.join(rep, racine + ".ddl")
            noeuds = lit_ddl(chemin) if os.path.exists(chemin) else []
            ech.verifie(len(noeuds) == 12 and all(a == b for a, b in noeuds),
                        "%s: noeuds deplaces %s" % (nom, [n for n in noeuds if n[0] != n[1]][:3]))

    # the cube with a budget its solves can meet: one increment
    rep = kv.dossier("non_abouti")
    commande_cube(4, GRADIENT + "  NB_ITER_NONDIRECTE 100\n")(rep, "cube")
    code, sortie = kv.lance(exe, rep, "cube")
    nom = "gradient conjugue, budget suffisant"
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == 0 and "non abouti" not in sortie and "CG flag" not in sortie,
                "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    print("%-44s code %d, %d increment(s)" % (nom, code, sortie.count("INCREMENT DE CHARGE")))

    # a plate whose increments start from wild extrapolations (INIT_INCRE_AVEC_PAS_PREC 1e6):
    # each failed start is dropped for the converged state, and the run ends normally
    rep = kv.dossier("non_abouti")
    reproducteur("departs_extrapoles_extravagants")(rep, "plaque")
    code, sortie = kv.lance(exe, rep, "plaque")
    nom = "departs extrapoles extravagants"
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    essais = sortie.count("INCREMENT DE CHARGE")
    ech.verifie(code == 0 and "non abouti" not in sortie and "depart extrapole de l'increment abandonne" in sortie
                and essais < 20, "%s: code %d, %d essais\n%s" % (nom, code, essais, kv.fin_de_sortie(sortie)))
    print("%-44s code %d, %d essais" % (nom, code, essais))

    # PRECISION -1: refused at reading, before any increment
    rep = kv.dossier("non_abouti")
    reproducteur("precision_negative")(rep, "barre")
    code, sortie = kv.lance(exe, rep, "barre")
    nom = "PRECISION -1"
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.verifie(re.search(r"erreur en lecture de PRECISION : .* strictement positive, valeur lue : -1", sortie)
                is not None, "%s: pas de refus\n%s" % (nom, kv.fin_de_sortie(sortie)))
    ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: le calcul a commence" % nom)
    print("%-44s code %d" % (nom, code))
    ech.fin()


if __name__ == "__main__":
    main()
