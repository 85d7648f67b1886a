"""Passes of combiner validated by a function of the time, a pass that fails on an increment
not to be validated, and the increment numbers of a combination.

A unit cube pressed on its top (pressure rising as the time, steps of 1e-4 to 1e-3), under a
combination of two sub-calculations of one kind, for every kind that combiner chains:

- never validated (`gestion_sauvegarde_` of temps_courant that stays 0), in turn and with a
  choice function: the bound of 100 passes without validation stops the run, exit 1; every
  pass announces increment 1 at t = 1e-4 with the step 1e-4, and the .ddl, .reac, .res and
  .cont hold the state at 0 of increment 0. The function, evaluated again by combiner after the pass at the
  time the sub-calculation went back to, gave another answer than the one the
  sub-calculation had acted on: a pass whose increment had been dropped was taken for
  validated, and the increment number and the step ran on (800 passes to MAXINCRE with
  `temps_courant < 0.05`, the count reset each time);
- validated up to t = 3e-4 (`temps_courant < 3.5e-4`), then never: three increments, then
  the same bound, with the state of t = 3e-4, increment 3, in the headings;
- every pass validated by the function, with MAXINCRE 2: the files are headed with the time
  and the increment of the kind alone (t = 2e-4, increment 2), as are the banners and the
  restart records; the second part numbered from its own last pass, not from the other's
  (increment 1 at t = 2e-4, two records of increment 1 in the .BI);
- the first part (static, Newmark, HHT or relaxation, with a PRECISION it cannot reach and
  no step control) fails at every increment, which it was not to validate: each increment goes
  on from the state restored, the run ends as the second kind alone (exit 0, the same .ddl
  positions, velocities, accelerations and reactions), where the first failure stopped the
  whole combination; a choice function that names the failing part at every pass meets the
  bound of passes without validation (exit 1, the state of 0 in the headings);
- an explicit first part (central differences, Tchamwa, Zhai, Runge-Kutta, Bonelli) whose step
  from a cube launched at 1e5, almost without mass, cannot be computed, at every increment it
  was not to validate: the run ends as the static part alone, where the first failure stopped
  it with exit 1 (the flag was read at the end of an increment only, and such a step has none);
- the force scale of the convergence: a pass not validated (static, Newmark, relaxation)
  converges on forces some 400 times those the validating part, of one iteration per
  increment, starts from; that part ends as alone, exit 1 at t = 0, its norms those of the
  run alone, where it accepted its increments at a residual judged against the other's
  forces and ran on to t = 1.39 (a hexahedron of HYSTERESIS_3D driven along a path).

Each row costs a few hundredths of a second."""
import os
import re

import kvcases as kv

PAS, TEMPSFIN = 1e-4, 1e-3
SEUIL = 3.5e-4          # validated below: three increments
MAXI_PASSES = 100       # the bound of passes without validation in a row

# (name, the record(s) of the sub-calculation in the list, the same alone)
HHT = "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= -0.1\n"
CALCULS = (("statique", "non_dynamique\n"), ("Newmark", "dynamique_implicite\n"), ("HHT", HHT),
           ("differences centrees", "dynamique_explicite\n"), ("Tchamwa", "dynamique_explicite_tchamwa\n"),
           ("Chung-Lee", "dynamique_explicite_chung_lee\n"), ("Zhai", "dynamique_explicite_zhai\n"),
           ("Runge-Kutta", "dynamique_Runge_Kutta\n"), ("Bonelli", "dynamique_explicite_bonelli\n"),
           ("relaxation", "dynamique_relaxation_dynam\n"))
# the kinds that iterate to a balance, which may fail on it
ITERATIFS = ("statique", "Newmark", "HHT", "relaxation")
ECHEC = ("==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n  PRECISION 1.e-30\n  ITERATIONS 2\n"
         "para_pilotage_equi_global\n  TYPE_DE_PILOTAGE AUCUN_PILOTAGE\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n")

CUBE_KOR = kv.CUBE_UNITE
CUBE_LIS = " N_BAS 1 2 3 4\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n E_CUBE 1\n F_HAUT 1 4\n"

BANNIERE = re.compile(r"INCREMENT DE CHARGE : (\d+) .*? t= (\S+) dt= (\S+)")
ENTETE = re.compile(r"# calcul non abouti : etat au temps (\S+) \(increment (\d+)\)")
BORNE = "%d passes consecutives sans validation" % MAXI_PASSES
REPRISE = "n'etait pas a valider : le calcul continue depuis l'etat du dernier increment valide"


def fonction(nom, expression):
    return ("  %s FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n    fct= %s\n"
            "  fin_parametres_fonction_expression_litterale_\n" % (nom, expression))


def texte(type_calcul, fonctions="", controle="", apres="", sauvegarde=0):
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< cube.kor\n< cube.lis\n"
            + ("les_fonctions_nD\n" + fonctions if fonctions else "")
            + "choix_materiaux\n  E_CUBE MAT\nmateriaux\n  MAT ISOELAS\n    1000. 0.3\n"
            "masse_volumique\n  E_CUBE 1.e-3\ncharges\n  F_HAUT PRESSION 1000.\n"
            "blocages\n  N_BAS UZ\n  N_X0 UX\n  N_Y0 UY\n"
            "controle\n  DELTAt %r\n  TEMPSFIN %r\n  PRECISION 1.e-8\n  SAUVEGARDE %d\n%s"
            % (PAS, TEMPSFIN, sauvegarde, controle)
            + apres + "resultats\n  COPIE 0\n_fin_point_info_\n")


def combinaison(parties, choix=None, valide=None):
    t = ("combiner\n  liste_algorithmes_a_combiner_\n"
         + "".join("  " + p.rstrip("\n").replace("\n", "\n  ") + "\n" for p in parties)
         + "  fin_liste_algorithmes_a_combiner_\n")
    if choix or valide:
        t += "  PARA_TYPE_DE_CALCUL\n"
        t += "    choix_algo_ f_choix\n" if choix else ""
        t += "    gestion_sauvegarde_ f_valide\n" if valide else ""
    fonctions = (fonction("f_choix", choix) if choix else "") + (fonction("f_valide", valide) if valide else "")
    return t, fonctions


def lance(exe, ech, nom, info):
    """(exit code, console, {suffix: heading (time, increment) or None}, {(node, unknown): its
    line in the .ddl}, [(increment, time) of each record of the .BI]), or None."""
    rep = kv.dossier("combiner_validation")
    kv.ecrit(os.path.join(rep, "cube.kor"), CUBE_KOR)
    kv.ecrit(os.path.join(rep, "cube.lis"), CUBE_LIS)
    kv.ecrit(os.path.join(rep, "c.info"), info)
    code, sortie = kv.lance(exe, rep, "c", attente=120)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    entetes, ddl = {}, {}
    for f in ("ddl", "reac", "res", "cont"):
        chemin = os.path.join(rep, "c." + f)
        if not ech.verifie(os.path.exists(chemin), "%s: pas de c.%s (code %d)\n%s"
                           % (nom, f, code, kv.fin_de_sortie(sortie, 15))):
            return None
        with open(chemin) as fich:
            contenu = fich.read()
        mo = ENTETE.match(contenu)
        entetes[f] = (float(mo.group(1)), int(mo.group(2))) if mo else None
    # positions, velocities, accelerations and their reactions at every node, as written
    ddl = {}
    for n, l in kv.lignes_ddl(os.path.join(rep, "c.ddl")):
        mo = re.match(r"((?:R_)?(?:X|V|GAMMA)\d) =(.*)", l)
        if mo:
            ddl[(n, mo.group(1))] = mo.group(2)
    enregistrements = []
    chemin = os.path.join(rep, "c.BI")
    if os.path.exists(chemin):
        with open(chemin, errors="replace") as f:
            enregistrements = [(int(n), float(t)) for n, t in
                               re.findall(r"INCREMENT_DE_CHARGE_: (\d+)\s+intensite \S+ t= (\S+)", f.read())]
    return code, sortie, entetes, ddl, enregistrements


def bannieres(sortie):
    return [(int(n), float(t), float(dt)) for n, t, dt in BANNIERE.findall(sortie)]


def proche(a, b):
    # times are sums of steps of 1e-4: a few roundings of that
    return abs(a - b) <= 1e-9 * PAS


def verifie_entetes(ech, nom, entetes, temps, increment):
    for f, e in sorted(entetes.items()):
        ech.verifie(e is not None and proche(e[0], temps) and e[1] == increment,
                    "%s: c.%s commence par %s au lieu de l'etat au temps %g (increment %d)"
                    % (nom, f, e, temps, increment))


def jamais_et_jusqu_a(exe, ech, calculs):
    """Never validated, then validated up to SEUIL, in turn and under a choice function."""
    for nom_calcul, partie in calculs:
        for validees, valide in ((0, "(temps_courant > 10.)"), (3, "(temps_courant < %r)" % SEUIL)):
            for choix in (None, "1 + (temps_courant > 1.5e-4)"):
                nom = "%s x 2, %s, %s" % (nom_calcul, "jamais valide" if validees == 0 else "valide avant %g" % SEUIL,
                                          "choix_algo_" if choix else "tour a tour")
                type_calcul, fonctions = combinaison((partie, partie), choix, valide)
                res = lance(exe, ech, nom, texte(type_calcul, fonctions))
                if res is None:
                    continue
                code, sortie, entetes = res[:3]
                fin = kv.fin_de_sortie(sortie, 12)
                ech.verifie(code == 1 and BORNE in sortie,
                            "%s: code %d, l'arret sur les passes non validees attendu\n%s" % (nom, code, fin))
                b = bannieres(sortie)
                # the increments validated, one banner each, then the passes of the next one
                attendues = [(i, (i) * PAS, PAS) for i in range(1, validees + 1)]
                suivantes = b[validees:]
                ech.verifie(len(b) == validees + MAXI_PASSES and
                            all(x[0] == y[0] and proche(x[1], y[1]) and proche(x[2], y[2])
                                for x, y in zip(b, attendues)),
                            "%s: %d bannieres, les premieres %s" % (nom, len(b), b[:validees + 2]))
                ech.verifie(all(n == validees + 1 and proche(t, (validees + 1) * PAS) and proche(dt, PAS)
                                for n, t, dt in suivantes),
                            "%s: passes non validees annoncees %s" % (nom, sorted(set(suivantes))[:6]))
                verifie_entetes(ech, nom, entetes, validees * PAS, validees)


def entetes_des_increments(exe, ech, calculs):
    """MAXINCRE 2: every pass validated by the function, or by default by the last part."""
    for nom_calcul, partie in calculs:
        seul = lance(exe, ech, nom_calcul + " seul, MAXINCRE 2", texte(partie, controle="  MAXINCRE 2\n", sauvegarde=1))
        if seul is None:
            continue
        ech.verifie(seul[0] == 1 and seul[2]["ddl"] is not None and seul[2]["ddl"][1] == 2,
                    "%s seul, MAXINCRE 2: code %d, entete %s" % (nom_calcul, seul[0], seul[2]))
        for mode, valide in (("chaque passe validee", "1"), ("la derniere valide", None)):
            nom = "%s x 2, %s, MAXINCRE 2" % (nom_calcul, mode)
            type_calcul, fonctions = combinaison((partie, partie), None, valide)
            res = lance(exe, ech, nom, texte(type_calcul, fonctions, "  MAXINCRE 2\n", sauvegarde=1))
            if res is None:
                continue
            code, sortie, entetes, _, enregistrements = res
            ech.verifie(code == 1, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 12)))
            verifie_entetes(ech, nom, entetes, *seul[2]["ddl"])
            # the restart records, one per increment, numbered as alone
            ech.verifie(len(seul[4]) == 3 and len(enregistrements) == len(seul[4]) and
                        all(a[0] == b[0] and proche(a[1], b[1]) for a, b in zip(enregistrements, seul[4])),
                        "%s: enregistrements %s, seul %s" % (nom, enregistrements, seul[4]))
            numeros = [n for n, _, _ in bannieres(sortie)]
            attendus = [1, 2] if valide else [1, 1, 2, 2]
            ech.verifie(numeros == attendus, "%s: increments annonces %s au lieu de %s" % (nom, numeros, attendus))


def passe_en_echec(exe, ech, calculs):
    """The first part fails at every increment, which it was not to validate."""
    for nom_calcul, partie in calculs:
        seul = lance(exe, ech, nom_calcul + " seul", texte(partie))
        if seul is None or not ech.verifie(seul[0] == 0, "%s seul: code %d" % (nom_calcul, seul[0])):
            continue
        n_increments = len(bannieres(seul[1]))
        for nom_echec, partie_echec in calculs:
            if nom_echec not in ITERATIFS:
                continue
            nom = "%s en echec, puis %s" % (nom_echec, nom_calcul)
            type_calcul, _ = combinaison((partie_echec, partie))
            res = lance(exe, ech, nom, texte(type_calcul, apres=ECHEC))
            if res is None:
                continue
            code, sortie, entetes, ddl, _ = res
            fin = kv.fin_de_sortie(sortie, 15)
            ech.verifie(code == 0 and "calcul non abouti" not in sortie,
                        "%s: code %d, la suite depuis l'etat repris attendue\n%s" % (nom, code, fin))
            ech.verifie(sortie.count(REPRISE) == n_increments,
                        "%s: %d passes en echec reprises pour %d increments" % (nom, sortie.count(REPRISE),
                                                                               n_increments))
            ech.verifie(all(e is None for e in entetes.values()), "%s: entetes %s" % (nom, entetes))
            # the failed passes leave nothing: the same operations as the kind alone (a static
            # first part adds the reactions R_X, zero, to the explicit schemes' R_GAMMA)
            ecarts = [(k, ddl.get(k), v) for k, v in sorted(seul[3].items()) if ddl.get(k) != v]
            ech.verifie(sum(1 for k in seul[3] if k[1].startswith("X")) == 24 and not ecarts,
                        "%s: %d valeurs aux noeuds autres que celles du calcul seul (sur %d), %s"
                        % (nom, len(ecarts), len(seul[3]), ecarts[:3]))
    # a choice function that names the failing part again and again: asked again from the
    # same state, it gets the same answer, up to the bound
    for nom_echec, partie_echec in calculs:
        if nom_echec not in ITERATIFS:
            continue
        nom = "%s en echec, choisi a chaque passe" % nom_echec
        type_calcul, fonctions = combinaison((partie_echec, "non_dynamique\n"), "1")
        res = lance(exe, ech, nom, texte(type_calcul, fonctions, apres=ECHEC))
        if res is None:
            continue
        code, sortie, entetes = res[:3]
        ech.verifie(code == 1 and BORNE in sortie and sortie.count(REPRISE) == MAXI_PASSES,
                    "%s: code %d, %d passes reprises, l'arret sur les passes non validees attendu\n%s"
                    % (nom, code, sortie.count(REPRISE), kv.fin_de_sortie(sortie, 12)))
        verifie_entetes(ech, nom, entetes, 0., 0)


# explicit kinds whose one step from the launched cube below cannot be computed (Chung-Lee's
# step takes the forces of its start: its first step's end is computed by the next one)
EXPLICITES_EN_ECHEC = ("differences centrees", "Tchamwa", "Zhai", "Runge-Kutta", "Bonelli")


def lance_explicite(exe, ech, nom, type_calcul, fonctions=""):
    """The cube almost without mass, its top launched at 1e5 and no stable step imposed: an
    explicit step from it crushes the cube, its forces or state cannot be computed."""
    info = (texte(type_calcul, fonctions).replace("E_CUBE 1.e-3", "E_CUBE 1.e-12")
            .replace("controle\n", "initialisation\n  N_HAUT 'V3= -1.e5'\ncontrole\n", 1)
            .replace("resultats\n", "para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE 0\nresultats\n", 1))
    global CUBE_LIS
    lis = CUBE_LIS
    CUBE_LIS = lis + " N_HAUT 5 6 7 8\n"
    try:
        return lance(exe, ech, nom, info)
    finally:
        CUBE_LIS = lis


def explicite_en_echec(exe, ech, calculs):
    """An explicit first part whose step cannot be computed, at increments it was not to
    validate: the combination goes on from the state restored, as the static part alone, where
    it stopped with exit 1 whether the pass was to be validated or not."""
    seul = lance_explicite(exe, ech, "statique seul (cube lance)", "non_dynamique\n")
    if seul is None or not ech.verifie(seul[0] == 0, "statique seul (cube lance): code %d" % seul[0]):
        return
    for nom_echec, partie_echec in calculs:
        if nom_echec not in EXPLICITES_EN_ECHEC:
            continue
        nom = "%s en echec, puis statique" % nom_echec
        res = lance_explicite(exe, ech, nom, combinaison((partie_echec, "non_dynamique\n"))[0])
        if res is None:
            continue
        code, sortie, entetes, ddl, _ = res
        fin = kv.fin_de_sortie(sortie, 15)
        ech.verifie(code == 0 and "calcul non abouti" not in sortie and "passe non validee de combiner" in sortie,
                    "%s: code %d, la suite depuis l'etat repris attendue\n%s" % (nom, code, fin))
        ech.verifie(sortie.count(REPRISE) >= 1, "%s: aucune passe en echec reprise\n%s" % (nom, fin))
        ech.verifie(all(e is None for e in entetes.values()), "%s: entetes %s" % (nom, entetes))
        positions = {k: v for k, v in seul[3].items() if k[1].startswith("X")}
        ecarts = [(k, ddl.get(k), v) for k, v in sorted(positions.items()) if ddl.get(k) != v]
        ech.verifie(len(positions) == 24 and not ecarts, "%s: %d positions autres que celles du statique seul, %s"
                    % (nom, len(ecarts), ecarts[:3]))
        # every pass to be validated: the failure ends the combination as the kind alone
        nom = "%s en echec, chaque passe a valider" % nom_echec
        res = lance_explicite(exe, ech, nom, *combinaison((partie_echec, "non_dynamique\n"), None, "1"))
        if res is not None:
            ech.verifie(res[0] == 1 and "calcul non abouti" in res[1] and REPRISE not in res[1],
                        "%s: code %d, l'arret non abouti attendu\n%s" % (nom, res[0], kv.fin_de_sortie(res[1], 12)))
# a hexahedron of HYSTERESIS_3D with an elastic spherical part, its side x = L driven along a
# path; the part that validates makes one iteration per increment, which leaves a residual of
# some 5e-6 of the reactions
BLOC_KOR = ("nom_maillage BLOC\nnoeuds\n  8 NOEUDS\n  1 0. 0. 0.\n  2 10. 0. 0.\n  3 10. 10. 0.\n  4 0. 10. 0.\n"
            "  5 0. 0. 10.\n  6 10. 0. 10.\n  7 10. 10. 10.\n  8 0. 10. 10.\n"
            "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
            " N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_Z0 1 2 3 4\n N_XL 2 3 6 7\n E_BLOC 1\n")


def texte_bloc(type_calcul, apres=""):
    return ("TYPE_DE_CALCUL\n" + type_calcul + BLOC_KOR
            + "les_courbes_1D\n  chemin CPL1D DdlP 0. 0 1. 1 2. -1 3. 0.6 4. 2.0 FdlP\n"
            "choix_materiaux\n  E_BLOC MAT\nmateriaux\n  MAT LOI_ADDITIVE_EN_SIGMA\n    HYSTERESIS_3D\n"
            "      np= 1. mu= 100000.0 Qzero= 20.0\n    ISOELAS\n      260000.0 0.3 seule_spherique\n"
            "    fin_liste_lois_elementaires\nmasse_volumique\n  E_BLOC 7.8e-9\n"
            "blocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_XL 'UX= COURBE_CHARGE: chemin ECHELLE: 0.003'\n"
            "controle\n  DELTAt 0.5\n  DELTAtMAXI 0.5\n  TEMPSFIN 4.\n  ITERATIONS %d\n  PRECISION 1.e-9\n"
            "  SAUVEGARDE 0\n" % (30 if apres else 1)
            + apres + "resultats\n  COPIE 0\n_fin_point_info_\n")


UNE_ITERATION = "==PARA_SPECIFIQUE_SOUS_ALGO== 2\ncontrole\n  ITERATIONS 1\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n"
NORME = re.compile(r"Norme Residu/Reaction --> (\S+)")
ATTEINT = re.compile(r"temps atteint : (\S+) ")


def echelle_des_passes_non_validees(exe, ech):
    """The force scale of the convergence is that of the states kept: a pass not validated,
    whose iterations converged on forces some 400 times those the validating part starts
    from, leaves it as it was. The part that validates, one iteration per increment, ends as
    alone (exit 1 at t = 0, the precision out of its reach), its norms those of the run alone;
    its residual was judged against the 389 N of the pass not validated at t = 0.5, and
    increment 1 was accepted at 2.4e-7 N for reactions of 0.05 N. Rows: the pass not validated
    static, Newmark, relaxation."""
    seul = lance_bloc(exe, ech, "statique seul, ITERATIONS 1", texte_bloc("non_dynamique\n"))
    if seul is None:
        return
    normes_seul = NORME.findall(seul[1])
    ech.verifie(seul[0] == 1 and ATTEINT.findall(seul[1]) == ["0"] and len(normes_seul) > 10,
                "statique seul, ITERATIONS 1: code %d, %s" % (seul[0], ATTEINT.findall(seul[1])))
    # (the relaxation converging at its own pace, on the relaxation's stop)
    relaxation = ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
                  "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")
    a_son_pas = "==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n  ITERATIONS 100000\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n"
    for nom, partie, apres in (("statique", "non_dynamique\n", ""), ("Newmark", "dynamique_implicite\n", ""),
                               ("relaxation", relaxation, a_son_pas)):
        nom = "%s non validee, puis statique ITERATIONS 1" % nom
        type_calcul, _ = combinaison((partie, "non_dynamique\n"))
        res = lance_bloc(exe, ech, nom, texte_bloc(type_calcul, apres + UNE_ITERATION))
        if res is None:
            continue
        code, sortie = res
        # the norms of the validating part's passes
        normes = [n for morceau in re.split(r">>>> algorithme \(1\)", sortie)[1:]
                  for n in NORME.findall(morceau.split(">>>> algorithme (2)", 1)[1] if ">>>> algorithme (2)" in morceau else "")]
        print("%s: code %d, temps atteint %s, %d normes (seul %d)" % (nom, code, ATTEINT.findall(sortie), len(normes),
                                                                     len(normes_seul)))
        ech.verifie(code == 1 and ATTEINT.findall(sortie) == ["0"] and "INCREMENT DE CHARGE : 2" not in sortie,
                    "%s: code %d, temps atteint %s, comme seul attendu\n%s"
                    % (nom, code, ATTEINT.findall(sortie), kv.fin_de_sortie(sortie, 12)))
        ech.verifie(normes == normes_seul, "%s: normes %s, seul %s" % (nom, normes[:4], normes_seul[:4]))


def lance_bloc(exe, ech, nom, info):
    rep = kv.dossier("combiner_echelle")
    kv.ecrit(os.path.join(rep, "c.info"), info)
    code, sortie = kv.lance(exe, rep, "c", attente=120)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    return code, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    calculs = CALCULS
    if kv.sanitise(exe):
        calculs = tuple(c for c in CALCULS if c[0] in ("statique", "Newmark", "relaxation"))
    echelle_des_passes_non_validees(exe, ech)
    jamais_et_jusqu_a(exe, ech, calculs)
    entetes_des_increments(exe, ech, calculs)
    passe_en_echec(exe, ech, calculs)
    explicite_en_echec(exe, ech, calculs)
    ech.fin()


if __name__ == "__main__":
    main()
