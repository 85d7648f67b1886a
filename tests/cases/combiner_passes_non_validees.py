"""Passes of combiner that are not validated leave nothing behind: the next starts from the
step and the increment number of the last validated state.

The fixture of reprise_statique_apres_dynamique (a block HAUT on a block BAS, pressed by a
pressure rising to 2e-3, with the penalty contact, or held at its base without it) under a
combination whose validation function is 0: every pass starts again from t = 0, until the
bound of 100 passes not validated stops the run, with exit 1. Every pass announces the same
increment, 1, with the same step (the step control grew it by sqrt(2) every four passes
that converged, from 5e-4 to 4e-3, and the number ran on to 100), and the .ddl and .reac say
they hold the state at 0 of increment 0.

Rows: the first part non_dynamique, Newmark x (with contact, without) x the choice function
handing the increments to the first part, each increment by both parts in turn (none
validated: the increment number ran on to 400 and the step of the first part grew, and
the run stopped on MAXINCRE as if increments had been made).

Then a contact released and taken again (below, LIGNES_LEVEE): a unit cube HAUT on a unit
cube BAS, HAUT's top moved by 1e-3 down at t = 1, 2e-3 up at t = 2, 1e-3 down at t = 3, in
steps of 0.5. At t = 1.5 the contact pulls and the increment is computed again with its
nodes released; at t = 2.5 they are taken again. Each combination ends where the part that
validates ends alone: exit 0, the 4 slave nodes in contact, the total force of the .cont
that of that part alone. Each increment by every part in turn, and with a choice function
(the first part up to t = 0.6, then the last), x contact types 1, 2, 3 x (static, static),
(Newmark, static), (static, relaxation), (relaxation, relaxation). In turn, the first part
also runs with ITERATIONS 2, so that it cuts its step in passes not validated: each of its
passes starts from its own step (0.5, or what is left to TEMPSFIN), the steps it cut before
not kept. The faults these rows caught: the static part and the relaxation asked to leave
after their increment left it at a contact re-analysis without validating it; in turn, the
chain started the increment again from the first part, whose pass not validated gave back
the contact elements of t, and the last part met the same pulling contact again, up to
MAX_ESSAI_INCRE (the relaxation after a static part: for ever). A part whose pass was not
validated kept its step cut there into the next increments (1e-7 after three of them).
The relaxation alone ends where the static calculation alone ends. With the penalty it
crushed HAUT's element at t = 2.6 as it pressed again: its pseudo-mass, computed at the start
of the re-analysis with the nodes off the face, held none of the springs (100 times the
blocks' stiffness) that the nodes met an iteration later; the same with its new contacts
searched in the iterations (type_activation_contact= 1) or at the end of the increments (2),
rows of their own. Under combiner with a static part handing over at t = 0.6, the relaxation
judged its first increments against its own forces only: at the lift-off (t = 1.5) its
reactions and residual were round-off alike, and the try ran its 200000 iterations at a norm
of 1 before a cut; the force scale of the converged iterations is the whole run's."""
import os
import re
import subprocess

import contact_commun as cc
import kvcases as kv
import reprise_statique_apres_dynamique as rs

PREMIERES = [("non_dynamique", "non_dynamique", 5e-4), ("Newmark", "dynamique_implicite", 1e-4)]
BANNIERE = re.compile(r"INCREMENT DE CHARGE : (\d+) .*? t= (\S+) dt= (\S+)")
ENTETE = re.compile(r"# calcul non abouti : etat au temps (\S+) \(increment (\d+)\)")


LEVEE_PAS, LEVEE_TFIN, LEVEE_PRECISION = 0.5, 3.0, 1e-8
RELAXATION = ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
              "  parametre_activation_du_contact_ type_activation_contact= 0\n"
              "  avec_amortissement_cinetique_\n  coef_arret_pourRelaxDyn_ 0.\n"
              "  fi_parametre_amortissement_cinetique_\n  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")
PARTIES = {"statique": "non_dynamique\n", "Newmark": "dynamique_implicite\n", "relaxation": RELAXATION}
# the parts, in the order of the list; the last one validates
LIGNES_LEVEE = (("statique", "statique"), ("Newmark", "statique"), ("statique", "relaxation"),
                ("relaxation", "relaxation"))
# (name, choice and validation functions, the first part's ITERATIONS)
MODES_LEVEE = (("tour a tour", False, None), ("tour a tour, ITERATIONS 2 a la premiere", False, 2),
               ("choix_algo_", True, None))
PASSE = re.compile(r">>>> algorithme \((\d+)\)")


def cube_levee(rep, nom, z0, refs):
    coords = [(x, y, z0 + z) for z in (0., 1.) for x, y in ((0., 0.), (1., 0.), (1., 1.), (0., 1.))]
    kv.ecrit(os.path.join(rep, nom.lower() + ".kor"), "nom_maillage %s\nnoeuds\n  8 NOEUDS\n" % nom
             + "".join("  %d %r %r %r\n" % ((n,) + c) for n, c in enumerate(coords, 1))
             + "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n")
    kv.ecrit(os.path.join(rep, nom.lower() + ".lis"),
             " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n F_HAUT 1 4\n E_TOUT 1\n" + refs)


def texte_levee(type_calcul, contact_type, relaxation, fonctions="", apres=""):
    deux = lambda ligne: "".join("  nom_mail= %s %s\n" % (m, ligne) for m in ("HAUT", "BAS"))
    iterations, precision = (200000, 1e-6) if relaxation else (20, LEVEE_PRECISION)
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
            "domaine_esclave\n  1\n"
            "les_courbes_1D\n  c_press COURBEPOLYLINEAIRE_1_D\n  Debut_des_coordonnees_des_points\n"
            "  Coordonnee dim= 2 0. 0.\n  Coordonnee dim= 2 1. -1.\n  Coordonnee dim= 2 2. 2.\n"
            "  Coordonnee dim= 2 3. -1.\n  Fin_des_coordonnees_des_points\n" + fonctions
            + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            + "blocages\n  nom_mail= BAS N_BAS UZ\n" + deux("N_X0 UX") + deux("N_Y0 UY")
            + "  nom_mail= HAUT N_HAUT 'UZ= COURBE_CHARGE: c_press ECHELLE: 0.001'\n"
            + "controle\n  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS %d\n  PRECISION %r\n  SAUVEGARDE 0\n"
            % (LEVEE_PAS, LEVEE_TFIN, iterations, precision)
            + "para_contact\n  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n" % contact_type
            + apres + "resultats\n  COPIE 0\n_fin_point_info_\n")


def lance_levee(exe, ech, nom, texte):
    """(the output, the number of slave nodes of the .cont and the sum of their forces along
    z) at the end of the run, or None."""
    rep = kv.dossier("combiner_levee")
    cube_levee(rep, "HAUT", 1., "")
    cube_levee(rep, "BAS", 0., "")
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    try:
        # a few seconds under the sanitizers; an increment computed again for ever does not end
        code, sortie = kv.lance(exe, rep, "c", attente=120)
    except subprocess.TimeoutExpired:
        ech.verifie(False, "%s: pas fini en 120 s" % nom)
        return None
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    # (the relaxation does not print the end of its loading: its last increment lands on it)
    bannieres = BANNIERE.findall(sortie)
    fin = bannieres and abs(float(bannieres[-1][1]) - LEVEE_TFIN) <= 1e-9 * LEVEE_TFIN
    if not ech.verifie(code == 0 and fin, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))):
        return None
    with open(os.path.join(rep, "c.cont")) as f:
        forces = re.findall(r"noeud esclave =+\nmaillage \d+, noeud \d+, force = Coordonnee\s+dim= 3 \S+ \S+ (\S+)",
                            f.read())
    return sortie, len(forces), sum(float(f) for f in forces)


def premiers_pas(sortie, k):
    """(t, dt) of the first increment banner of each pass of part k."""
    res = []
    morceaux = PASSE.split(sortie)
    for num, texte in zip(morceaux[1::2], morceaux[2::2]):
        mo = BANNIERE.search(texte)
        if int(num) == k and mo:
            res.append((float(mo.group(2)), float(mo.group(3))))
    return res


def main_levee(exe, ech):
    lignes = LIGNES_LEVEE
    if kv.sanitise(exe):
        lignes = lignes[:2]
    seuls = {}
    for contact_type in (1, 2, 3):
        for parties in lignes:
            relaxation = "relaxation" in parties
            derniere = parties[-1]
            if (derniere, contact_type) not in seuls:
                seuls[(derniere, contact_type)] = lance_levee(
                    exe, ech, "%s seul, contact %d" % (derniere, contact_type),
                    texte_levee(PARTIES[derniere], contact_type, relaxation))
            seul = seuls[(derniere, contact_type)]
            if seul is None:
                continue
            ech.verifie(seul[1] == 4, "%s seul, contact %d: %d noeuds en contact" % (derniere, contact_type, seul[1]))
            # the relaxation alone ends where the static calculation alone ends
            statique = seuls.get(("statique", contact_type))
            if derniere == "relaxation" and statique is not None:
                tolerance = 4 * 100 * 1e-6 * abs(statique[2])
                ech.verifie(abs(seul[2] - statique[2]) <= tolerance,
                            "relaxation seule, contact %d: Fz %.9g, statique seul %.9g (tolerance %.3g)"
                            % (contact_type, seul[2], statique[2], tolerance))
            for nom_mode, choix, iterations in MODES_LEVEE:
                # the relaxation takes tens of iterations whatever its step
                if iterations is not None and parties[0] == "relaxation":
                    continue
                nom = "%s, contact %d, %s" % (" puis ".join(parties), contact_type, nom_mode)
                liste = ("combiner\n  liste_algorithmes_a_combiner_\n"
                         + "".join("  " + PARTIES[p].replace("\n", "\n  ") for p in parties)
                         + "fin_liste_algorithmes_a_combiner_\n")
                fonctions = apres = ""
                if choix:
                    liste += "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"
                    fonctions = ("les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n"
                                 "    un_argument= temps_courant\n    fct= 1 + (temps_courant > 0.6)\n"
                                 "  fin_parametres_fonction_expression_litterale_\n"
                                 "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
                                 "  fin_parametres_fonction_expression_litterale_\n")
                if iterations is not None:
                    apres = ("==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n  ITERATIONS %d\n"
                             "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n" % iterations)
                val = lance_levee(exe, ech, nom, texte_levee(liste, contact_type, relaxation, fonctions, apres))
                if val is None:
                    continue
                # each slave node's force within PRECISION of the largest reaction, carried over
                # by the penalty, 100 times the blocks' stiffness
                precision = 1e-6 if relaxation else LEVEE_PRECISION
                tolerance = 4 * 100 * precision * abs(seul[2])
                print("%-90s %d noeuds, Fz %.9g (seul %.9g, tolerance %.3g)" % (nom, val[1], val[2], seul[2],
                                                                                tolerance))
                ech.verifie(val[1] == 4, "%s: %d noeuds en contact au lieu de 4" % (nom, val[1]))
                ech.verifie(abs(val[2] - seul[2]) <= tolerance,
                            "%s: Fz %.9g, seul %.9g (tolerance %.3g)" % (nom, val[2], seul[2], tolerance))
                if iterations is None:
                    continue
                # every pass of the first part, none validated, starts from its step
                pas = premiers_pas(val[0], 1)
                coupes = [(t, dt) for t, dt in pas
                          if abs(dt - LEVEE_PAS) > 1e-5 * LEVEE_PAS and abs(t - LEVEE_TFIN) > 1e-5 * LEVEE_TFIN]
                ech.verifie(len(pas) >= 6 and not coupes,
                            "%s: %d passes de la premiere partie, debuts a un pas coupe avant (t, dt) %s"
                            % (nom, len(pas), coupes[:4]))


def relaxation_activations(exe, ech):
    """The relaxation alone, its new contacts searched in the iterations (1) or at the end of
    the increments (2), each contact type: it ends where the static calculation alone ends."""
    for contact_type in (1, 2, 3):
        statique = lance_levee(exe, ech, "statique seul, contact %d" % contact_type,
                               texte_levee(PARTIES["statique"], contact_type, False))
        for activation in (1, 2):
            nom = "relaxation seule, type_activation_contact %d, contact %d" % (activation, contact_type)
            texte = RELAXATION.replace("type_activation_contact= 0", "type_activation_contact= %d" % activation)
            val = lance_levee(exe, ech, nom, texte_levee(texte, contact_type, True))
            if val is None or statique is None:
                continue
            tolerance = 4 * 100 * 1e-6 * abs(statique[2])
            print("%-90s %d noeuds, Fz %.9g (statique %.9g, tolerance %.3g)" % (nom, val[1], val[2], statique[2],
                                                                                tolerance))
            ech.verifie(val[1] == 4, "%s: %d noeuds en contact au lieu de 4" % (nom, val[1]))
            ech.verifie(abs(val[2] - statique[2]) <= tolerance,
                        "%s: Fz %.9g, statique %.9g (tolerance %.3g)" % (nom, val[2], statique[2], tolerance))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    main_levee(exe, ech)
    relaxation_activations(exe, ech)
    lignes = [(p, contact, choix) for p in PREMIERES for contact in (True, False) for choix in (True, False)]
    if kv.sanitise(exe):
        lignes = lignes[:2]
    for (nom, calcul, pas), contact, choix in lignes:
        ligne = "%s, %s, %s" % (nom, "avec contact" if contact else "sans contact",
                                "choix_algo_" if choix else "tour a tour")
        rep = kv.dossier("combiner_passes_non_validees")
        c, e, r = cc.bloc(cc.grille(0.2, 0.8, 2), cc.grille(0.2, 0.8, 2), [0.5, 1.0])
        maillages = cc.ecrit_maillage(rep, "haut", "HAUT", c, e, "HEXAEDRE LINEAIRE", r)
        c, e, r = cc.bloc(cc.grille(0., 1., 3), cc.grille(0., 1., 3), [0.0, 0.5])
        maillages += cc.ecrit_maillage(rep, "bas", "BAS", c, e, "HEXAEDRE LINEAIRE", r)
        texte = rs.combinaison(maillages, contact, calcul, pas, "dynamique_implicite", 1e-4, 1e-3, 4e-3)
        texte, n = re.subn(r"(f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= )1\n", r"\g<1>0\n", texte)
        assert n == 1
        if not choix:
            texte = texte.replace("    choix_algo_ f_choix\n", "", 1)
        kv.ecrit(os.path.join(rep, "c.info"), texte)
        code, sortie = kv.lance(exe, rep, "c")
        fin = kv.fin_de_sortie(sortie, 15)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, fin))
        ech.verifie(code == 1 and "passes consecutives sans validation" in sortie,
                    "%s: code %d, l'arret sur les passes non validees attendu\n%s" % (ligne, code, fin))
        bannieres = BANNIERE.findall(sortie)
        if not ech.verifie(len(bannieres) >= 100, "%s: %d passes annoncees" % (ligne, len(bannieres))):
            continue
        numeros = sorted(set(int(b[0]) for b in bannieres))
        pas_vus = sorted(set(float(b[2]) for b in bannieres))
        ech.verifie(numeros == [1], "%s: increments annonces %s au lieu de 1" % (ligne, numeros[:5] + numeros[-2:]))
        # in turn, the second part (Newmark, 1e-4) computes every increment too
        attendus = [pas] if choix else sorted({pas, 1e-4})
        ech.verifie(pas_vus == attendus, "%s: pas annonces %s au lieu de %s" % (ligne, pas_vus, attendus))
        for f in ("c.ddl", "c.reac"):
            chemin = os.path.join(rep, f)
            mo = ENTETE.match(open(chemin).read()) if os.path.exists(chemin) else None
            ech.verifie(mo is not None and float(mo.group(1)) == 0. and mo.group(2) == "0",
                        "%s: %s commence par %s" % (ligne, f, mo and mo.group(0)))
    ech.fin()


if __name__ == "__main__":
    main()
