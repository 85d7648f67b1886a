"""Runge-Kutta dynamics on a spring-mass of one degree of freedom: a bar (POUT BIE1) of
stiffness k = E S / L, clamped at one end, carries a mass m at the other (masse_addi); the
bar's own density is negligible. A constant end load F applied at once (TYPE3) makes the
mass oscillate about its static position x_s = F / k:
    x(t) = x_s (1 - cos(omega t)),  omega = sqrt(k / m),
the release from -x_s measured from x_s. The free end stands at the origin, so that the
state of the integrator holds the displacement itself. The strain stays about 1e-7, so the
bar's geometric nonlinearity is far below the tolerances. The wave speed of the bar, of
negligible density, says nothing of the stable step of the mass: the limit of the step to
the critical one is off. The work of the constant load
printed with the energies gives x at each increment: the work of a step is F dx (trapezoidal
rule), except for the first, where the load at t = 0, before it is applied, counts 0: E_1 =
F x_1 / 2, so that x_n = (E_n + E_1) / F.

For each embedded pair (algo_kutta_ 3, 4, 5) and two tolerances, the largest error on x
over four periods must stay within 2 times the tolerance times the number of increments
(the local tolerance summed over the steps), and the error must fall with the tolerance.
A run of 200 increments with the default MAX_ESSAI_INCRE must reach its final time: every
evaluation of the right-hand side used to count a try of the load, which stopped the run
silently after about 57 increments of the 4-5 pair. A run restarted from its restart file
at increment 4 ends with the same result files as the run of eight increments. A linear
condition, which the scheme does not take into account, stops the run at its start. Run as
the only sub-algorithm of a combined calculation, the scheme leaves the loop-exit function
unused: one pass computes every increment, as the scheme alone. An increment of 50 periods
that the pair cannot integrate within nbMaxiCall_ evaluations, and whose single step over the
whole increment is far beyond the tolerance, stops the run (exit 1, the increment named),
with and without pilotage_un_step_; with pilotage_un_step_ on a step of 1/25 of the period,
the first increment keeps its step (no inner step has measured an error yet) and the run
meets the same bound as without it. The inner times of an increment lie within its step,
which alone DELTAtMINI and DELTAtMAXI bound: the piloted step grows up to a DELTAtMAXI and
is held there, a step held at DELTAtMINI = DELTAtMAXI = DELTAt runs, both to TEMPSFIN within
the same bound; a piloted step cut below DELTAtMINI stops the run as non abouti (exit 1), alone
and in a combined calculation (it used to stop with the message of a reading error). A relative tolerance of 0 runs on the absolute one alone within the same
bound; a negative tolerance is refused at reading with the file and line of its record. The
banner of each increment shows the time it reaches, TEMPSFIN for the last."""
import filecmp
import math
import os
import re
import shutil

import kvcases as kv

E, S, L = 210000.0, 100.0, 1.e5
M = 0.21
F = 2.1
K = E * S / L
OMEGA = math.sqrt(K / M)
T = 2 * math.pi / OMEGA
XS = F / K
PAS_PAR_PERIODE = 25
RESULTATS = ["ressort.res", "ressort.ddl", "ressort.reac"]
NB_PERIODES = 4


def texte_commande(rep, para, dt, tfin, maxincre=True, sauvegarde="  SAUVEGARDE 0\n", tete=None, fonctions=""):
    maillage = kv.kor_lis(rep, "ressort", "RESSORT", [(-L, 0.0, 0.0), (0.0, 0.0, 0.0)], [[1, 2]], "POUT BIE1",
                          {"N_ENC": [1], "N_BOUT": [2], "E_TOUT": [1]}) + fonctions
    texte = kv.commande(
        maillage,
        ("  E_TOUT ACIER\n", "  ACIER ISOELAS1D\n    %r 0.3\n" % E),
        "  E_TOUT 1.e-15\nsections\n  E_TOUT %r\n" % S,
        "  N_BOUT PONCTUELLE %r 0. 0.\n" % F,
        "  N_ENC UX UY UZ\n  N_BOUT UY UZ\nmasse_addi\n  N_BOUT %r\n" % M,
        "  DELTAt %r\n  TEMPSFIN %r\n%s%s" % (dt, tfin, "  MAXINCRE 100000\n" if maxincre else "", sauvegarde),
        apres_controle="para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE 0\n"
                       "para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n"
                       "para_energie\n  AFFICHE_INCR_ENERGIE 1\n",
        tete=tete or "TYPE_DE_CALCUL\ndynamique_Runge_Kutta\n" + para)
    return texte.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n", 1)


def positions(sortie, dt):
    """(t, x) at the end of each increment, from the work of the end load; the step is
    constant, t = n dt (the console prints the times with six digits only)."""
    res = {}
    courant = None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) ", ligne)
        if m:
            courant = int(m.group(1))
            continue
        m = re.search(r"energies: cin= \S+ int= \S+ ext= (\S+)", ligne)
        if m and courant is not None:
            res[courant] = float(m.group(1)) / F
    if not res:
        return []
    e1 = res[min(res)]
    return [(k * dt, res[k] + e1) for k in sorted(res)]


def temps_des_bannieres(ech, nom, sortie, tfin):
    """Each increment's banner shows the time it reaches: the sum of the steps up to it, the
    last one TEMPSFIN (the banner prints six digits)."""
    bannieres = [(float(t), float(dt)) for t, dt in re.findall(r"INCREMENT DE CHARGE : \d+ .*? t= (\S+) dt= (\S+)", sortie)]
    somme, ecart = 0., 0.
    for t, dt in bannieres:
        somme += dt
        ecart = max(ecart, abs(t - somme))
    ech.verifie(bannieres and ecart <= 1e-5 * tfin and abs(bannieres[-1][0] - tfin) <= 1e-5 * tfin,
                "%s: les bannieres ne montrent pas le temps atteint (ecart %r, dernier t %r au lieu de %r)"
                % (nom, ecart, bannieres[-1][0] if bannieres else None, tfin))


def lance_cas(exe, ech, nom, para, nb_pas, tfin, maxincre=True):
    rep = kv.dossier(nom)
    kv.ecrit(os.path.join(rep, "ressort.info"), texte_commande(rep, para, T / PAS_PAR_PERIODE, tfin, maxincre))
    code, sortie = kv.lance(exe, rep, "ressort")
    ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    pas = positions(sortie, T / PAS_PAR_PERIODE)
    ech.verifie(len(pas) >= nb_pas, "%s: %d increments au lieu de %d" % (nom, len(pas), nb_pas))
    return pas


def reprise(exe, ech):
    """Eight saved increments, then the run restarted at increment 4: the same end files."""
    dt = T / PAS_PAR_PERIODE
    para = "PARA_TYPE_DE_CALCUL\n  algo_kutta_ 4 algoErrAbs_ %r algoErrRel_ 1e-14\n" % (1e-7 * XS)
    rep1, rep2 = kv.dossier("rk_reprise_1"), kv.dossier("rk_reprise_2")
    for rep, restart, attendus in ((rep1, "", list(range(1, 10))), (rep2, "  RESTART 4\n", list(range(5, 10)))):
        if restart:
            for f in ["ressort.kor", "ressort.lis", "ressort.BI", "ressort.PI"]:
                shutil.copy(os.path.join(rep1, f), rep2)
        kv.ecrit(os.path.join(rep, "ressort.info"),
                 texte_commande(rep, para, dt, 8 * dt * (1 + 1e-9), sauvegarde="  SAUVEGARDE 1\n" + restart))
        code, sortie = kv.lance(exe, rep, "ressort")
        ech.verifie(not kv.rapport_sanitizer(sortie), "reprise: rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
        if not ech.verifie(code == 0, "reprise: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
            return
        ech.verifie(kv.increments(sortie) == attendus, "reprise: increments %s" % kv.increments(sortie))
    differents = [f for f in RESULTATS if not filecmp.cmp(os.path.join(rep1, f), os.path.join(rep2, f), shallow=False)]
    ech.verifie(not differents, "reprise: %s different(s) du calcul complet" % differents)
    if not differents:
        print("reprise a l'increment 4 identique au calcul complet")


def combine(exe, ech):
    """The scheme as the only sub-algorithm of a combined calculation whose loop-exit function
    is always 1: the scheme leaves after each increment and is called again for the next,
    one pass per increment, and computes the loading as the scheme alone does (the same
    energies at every increment)."""
    dt = T / PAS_PAR_PERIODE
    nb = 8
    para = "PARA_TYPE_DE_CALCUL\n  algo_kutta_ 4 algoErrAbs_ %r algoErrRel_ 1e-14\n" % (1e-7 * XS)
    fin = "  fin_parametres_fonction_expression_litterale_\n"
    fonctions = ("les_fonctions_nD\n  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n" + fin
                 + "  f_sortie FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n" + fin)
    tete = ("TYPE_DE_CALCUL\ncombiner\n  liste_algorithmes_a_combiner_\n  dynamique_Runge_Kutta\n  " + para
            + "  fin_liste_algorithmes_a_combiner_\n  PARA_TYPE_DE_CALCUL\n    gestion_sauvegarde_ f_valide\n"
            "    gestion_sortie_a_convergence_ f_sortie\n")
    sorties = {}
    for nom, t, f in (("rk_seul", None, ""), ("rk_combine", tete, fonctions)):
        rep = kv.dossier(nom)
        kv.ecrit(os.path.join(rep, "ressort.info"),
                 texte_commande(rep, para, dt, nb * dt * (1 + 1e-9), tete=t, fonctions=f))
        code, sortie = kv.lance(exe, rep, "ressort")
        ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            return
        sorties[nom] = sortie
    combinee = sorties["rk_combine"]
    passes = len(re.findall(r">>>> algorithme \(1\): ", combinee))
    ech.verifie(passes == len(set(kv.increments(combinee))),
                "combine: %d passes du sous-algorithme pour les increments %s" % (passes, kv.increments(combinee)))
    attendus = kv.increments(sorties["rk_seul"])
    ech.verifie(len(attendus) > nb and kv.increments(combinee) == attendus,
                "combine: increments %s au lieu de %s" % (kv.increments(combinee), attendus))
    seul, combine_ = positions(sorties["rk_seul"], dt), positions(combinee, dt)
    ech.verifie(combine_ == seul, "combine: positions %s au lieu de %s" % (combine_, seul))


def fin_ddl(chemin):
    """x and v of the free end (node 2) at the end, from the .ddl."""
    with open(chemin) as f:
        bloc = f.read().split("Numero  : [ 2 ]", 1)[1]
    valeur = lambda nom: float(re.search(r"\n%s =\s*\S+,\s*\S+ \(\s*\S+\),\s*(\S+)" % nom, bloc).group(1))
    return valeur("X1"), valeur("V1")


def hors_tolerance(exe, ech):
    """Increments of 50 periods with 30 evaluations: not integrated, the run stops."""
    for pilote in ("", " pilotage_un_step_"):
        nom = "rk_hors_tolerance" + pilote.replace(" ", "_")
        para = ("PARA_TYPE_DE_CALCUL\n  algo_kutta_ 5 algoErrAbs_ %r algoErrRel_ 1e-14 nbMaxiCall_ 30%s\n"
                % (1e-7 * XS, pilote))
        rep = kv.dossier(nom)
        kv.ecrit(os.path.join(rep, "ressort.info"), texte_commande(rep, para, 50 * T, 100 * T))
        code, sortie = kv.lance(exe, rep, "ressort")
        ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
        ech.verifie(code == 1 and "non abouti" in sortie and "l'increment 1 (de t= 0 " in sortie
                    and "n'est pas integre dans sa tolerance" in sortie,
                    "%s: code %d, l'increment non integre n'arrete pas le calcul\n%s" % (nom, code, kv.fin_de_sortie(sortie)))


def pas_sous_mini(exe, ech):
    """A piloted step that the error of the increment before cuts below DELTAtMINI: the run
    stops there as non abouti (exit 1, the DELTAtMINI named, the increments before it kept),
    alone and as the sub-algorithm of a combined calculation. Rows: the three pairs under a
    tolerance that the first increment meets only in several inner steps, the piloted step
    then the increment's step over their number, below DELTAtMINI = 0.9 DELTAt."""
    dt = T / PAS_PAR_PERIODE
    fin = "  fin_parametres_fonction_expression_litterale_\n"
    fonctions = "les_fonctions_nD\n  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n" + fin
    for cas in (3, 4, 5):
        para = ("PARA_TYPE_DE_CALCUL\n  algo_kutta_ %d algoErrAbs_ %r algoErrRel_ 1e-14 pilotage_un_step_\n"
                % (cas, 1e-11 * XS))
        tete_combine = ("TYPE_DE_CALCUL\ncombiner\n  liste_algorithmes_a_combiner_\n  dynamique_Runge_Kutta\n  " + para
                        + "  fin_liste_algorithmes_a_combiner_\n  PARA_TYPE_DE_CALCUL\n    gestion_sauvegarde_ f_valide\n")
        for mode, tete, f in (("seul", None, ""), ("combine", tete_combine, fonctions)):
            nom = "paire %d pilotee sous DELTAtMINI, %s" % (cas, mode)
            rep = kv.dossier("rk_sous_mini")
            kv.ecrit(os.path.join(rep, "ressort.info"),
                     texte_commande(rep, para, dt, NB_PERIODES * T, tete=tete, fonctions=f,
                                    sauvegarde="  SAUVEGARDE 0\n  DELTAtMINI %r\n" % (0.9 * dt)))
            code, sortie = kv.lance(exe, rep, "ressort")
            fin_sortie = kv.fin_de_sortie(sortie)
            ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + fin_sortie)
            print("%s: code %d, increments %s" % (nom, code, sorted(set(kv.increments(sortie)))))
            ech.verifie(code == 1 and "calcul non abouti" in sortie and "DELTAtMINI" in sortie,
                        "%s: code %d, sans calcul non abouti\n%s" % (nom, code, fin_sortie))
            # the first increment keeps DELTAt: the cut comes at the second, which is not computed
            ech.verifie(sorted(set(kv.increments(sortie))) == [1],
                        "%s: increments %s au lieu de [1]\n%s" % (nom, sorted(set(kv.increments(sortie))), fin_sortie))


def tolerances(exe, ech):
    """The tolerances read: a relative tolerance of 0 is raised to the smallest one the pairs
    meet and the run holds the absolute tolerance alone as the rows of main do; a negative
    tolerance is refused at reading, naming the file and the line of its record."""
    tol = 1e-7 * XS
    dt = T / PAS_PAR_PERIODE
    for nom, abs_, rel, refuse in (("rel_nulle", tol, 0., None), ("abs_negative", -tol, 1e-14, "algoErrAbs_"),
                                   ("rel_negative", tol, -1e-14, "algoErrRel_")):
        rep = kv.dossier("rk_tolerance_" + nom)
        para = "PARA_TYPE_DE_CALCUL\n  algo_kutta_ 5 algoErrAbs_ %r algoErrRel_ %r\n" % (abs_, rel)
        texte = texte_commande(rep, para, dt, NB_PERIODES * T)
        kv.ecrit(os.path.join(rep, "ressort.info"), texte)
        code, sortie = kv.lance(exe, rep, "ressort")
        ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
        if refuse:
            ligne = texte.splitlines().index(para.splitlines()[1]) + 1
            ech.verifie(code == 1 and "%s est une tolerance, positive ou nulle" % refuse in sortie
                        and "fichier ressort.info ligne %d" % ligne in sortie and "INCREMENT DE CHARGE" not in sortie,
                        "%s: code %d, la tolerance negative n'est pas refusee a sa place\n%s"
                        % (nom, code, kv.fin_de_sortie(sortie)))
            continue
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        pas = positions(sortie, dt)
        err = max(abs(x - XS * (1 - math.cos(OMEGA * t))) for t, x in pas)
        print("%s: erreur maxi %.3g sur %d increments" % (nom, err, len(pas)))
        ech.verifie(len(pas) >= NB_PERIODES * PAS_PAR_PERIODE and err <= 2 * tol * len(pas),
                    "%s: %d increments, erreur %.3g" % (nom, len(pas), err))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    nb = NB_PERIODES * PAS_PAR_PERIODE
    for cas in (3, 4, 5):
        erreurs = []
        for tol in (1e-5 * XS, 1e-7 * XS):
            para = "PARA_TYPE_DE_CALCUL\n  algo_kutta_ %d algoErrAbs_ %r algoErrRel_ %r\n" % (cas, tol, 1e-14)
            pas = lance_cas(exe, ech, "rk%d" % cas, para, nb, NB_PERIODES * T)
            if not pas:
                continue
            err = max(abs(x - XS * (1 - math.cos(OMEGA * t))) for t, x in pas)
            print("paire %d, tolerance %.3g: erreur maxi %.3g (%.3g de x_s) sur %d increments"
                  % (cas, tol, err, err / XS, len(pas)))
            ech.verifie(err <= 2 * tol * len(pas), "paire %d, tolerance %.3g: erreur %.3g" % (cas, tol, err))
            erreurs.append(err)
        # piloted: the first increment keeps DELTAt, the steps then follow the error; the
        # same bound over the increments made. Rows: (name, piloting, bounds of the steps);
        # the inner times of an increment lie within its step, which alone the bounds hold:
        # the piloted step grows up to DELTAtMAXI and stays there, a step held at
        # DELTAtMINI = DELTAtMAXI = DELTAt runs its inner times below DELTAtMINI
        tol = 1e-7 * XS
        dt = T / PAS_PAR_PERIODE
        pas_libre = 0.
        for nom, pilote, bornes in (("pilote", " pilotage_un_step_", ""),
                                    ("pilote_maxi", " pilotage_un_step_", "  DELTAtMAXI %r\n" % (1.5 * dt)),
                                    ("pas_borne", "", "  DELTAtMINI %r\n  DELTAtMAXI %r\n" % (dt, dt))):
            para = ("PARA_TYPE_DE_CALCUL\n  algo_kutta_ %d algoErrAbs_ %r algoErrRel_ %r%s\n"
                    % (cas, tol, 1e-14, pilote))
            nom = "paire %d %s" % (cas, nom)
            rep = kv.dossier("rk%d_%s" % (cas, nom.split()[-1]))
            kv.ecrit(os.path.join(rep, "ressort.info"),
                     texte_commande(rep, para, dt, NB_PERIODES * T * (1 + 1e-9),
                                    sauvegarde="  SAUVEGARDE 0\n" + bornes))
            code, sortie = kv.lance(exe, rep, "ressort")
            ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
            premier = re.search(r"INCREMENT DE CHARGE : 1 .*? dt= (\S+)", sortie)
            ech.verifie(code == 0 and premier is not None and abs(float(premier.group(1)) - dt) <= 1e-5 * dt,
                        "%s: code %d, premier pas %s au lieu de %r\n%s"
                        % (nom, code, premier.group(1) if premier else None, dt, kv.fin_de_sortie(sortie)))
            if code != 0:
                continue
            # the end state lies on the orbit (x - x_s)^2 + (v / omega)^2 = x_s^2 at whatever
            # time the last step reached; each inner step errs by at most the tolerance on x
            # and on v dt (v by tol / dt), summed over the steps as in the rows above
            x, v = fin_ddl(os.path.join(rep, "ressort.ddl"))
            pas_pilotes = [float(p) for p in re.findall(r"INCREMENT DE CHARGE : \d+ .*? dt= (\S+)", sortie)]
            n = len(pas_pilotes)
            rayon = math.hypot(x - XS, v / OMEGA)
            # (the last step, shortened onto TEMPSFIN, left out of the smallest: its inner steps
            # over that sliver of time err far less)
            borne = 2 * tol * n * (1 + 1 / (OMEGA * min(pas_pilotes[:-1] or pas_pilotes)))
            print("%s: %d increments, pas maxi %.6g, rayon %.9g de x_s (borne %.3g)"
                  % (nom, n, max(pas_pilotes), rayon / XS, borne / XS))
            ech.verifie(abs(rayon - XS) <= borne, "%s: rayon %r au lieu de %r" % (nom, rayon, XS))
            temps_des_bannieres(ech, nom, sortie, NB_PERIODES * T)
            # the steps, printed to six digits, add up to TEMPSFIN
            ech.verifie(abs(sum(pas_pilotes) - NB_PERIODES * T) <= 1e-5 * NB_PERIODES * T,
                        "%s: temps atteint %r au lieu de %r" % (nom, sum(pas_pilotes), NB_PERIODES * T))
            if not bornes:
                pas_libre = max(pas_pilotes)
            else:
                # held within DELTAtMAXI, which they reach where the free piloted step went past it
                maxi = float(re.search(r"DELTAtMAXI (\S+)", bornes).group(1))
                atteint = maxi if pas_libre >= maxi or not pilote else pas_libre
                ech.verifie(maxi * (1 + 1e-5) >= max(pas_pilotes) >= atteint * (1 - 1e-5),
                            "%s: pas maxi %r au lieu de %r (DELTAtMAXI %r)" % (nom, max(pas_pilotes), atteint, maxi))
        if len(erreurs) == 2:
            ech.verifie(erreurs[1] < erreurs[0], "paire %d: l'erreur ne diminue pas avec la tolerance %r" % (cas, erreurs))

    # 200 increments with the default MAXINCRE and MAX_ESSAI_INCRE (400) run to their end
    pas = lance_cas(exe, ech, "rk_long", "PARA_TYPE_DE_CALCUL\n  algo_kutta_ 5\n", 200,
                    200 * T / PAS_PAR_PERIODE, maxincre=False)
    reprise(exe, ech)
    combine(exe, ech)
    hors_tolerance(exe, ech)
    pas_sous_mini(exe, ech)
    tolerances(exe, ech)
    if pas:
        ech.verifie(pas[-1][0] >= 200 * T / PAS_PAR_PERIODE * (1 - 1e-9),
                    "run long: temps final %r au lieu de %r" % (pas[-1][0], 200 * T / PAS_PAR_PERIODE))
    ech.fin()


if __name__ == "__main__":
    main()
