"""An explicit scheme taking over from another of another type while a penalty contact is in
force: one cube thrown at 1000 mm/s onto another (CONTACT_TYPE 2, factor 100), the contact met
at t = 1e-6, the taker starting at t = 1.2e-6, under combiner and through a restart of the
first scheme's record, for every ordered pair of the central differences, Tchamwa, Zhai and
Chung-Lee (and each restarted onto itself).

The contact's springs lower the critical step 9 times (0.109409 of the mesh's) and the step
stays lowered to the end. Each row: exit 0, every step of the taker after the switch within its
own lowered step (that of the taker run alone through the same contact), the balance of the
energies up to the switch that of the first scheme alone (under combiner), and its change
after the switch bounded by the taker's own over the same time.

Tolerances: the lowered step is the mesh's shortest edge over the wave speed times the factor
of the springs; both move with the strain of the impact, below 1e-3 (the cubes compressed a
few 1e-4): 1e-2 of the step. The change of the balance after the switch: 4 times that of the
taker alone over the same time, scaled by the kinetic and internal energy of the state it
takes against its own (a dissipative taker, Tchamwa, damps the high frequencies of a state
that holds more), plus twice the penalty's work over one lowered step (the switch's step mixes
the energies of two schemes, and it may meet an impact the taker alone does not meet then:
the slave face bounces off and back onto the master, its contacts lasting a step or two).
A slave node entering its master by the travel v dt of one step gives its spring k (v dt)^2 / 2,
and the lowered step keeps k (1/m_s + 1/m_f) dt^2 below 4: with the lumped masses of equal
cubes, k (v dt)^2 / 2 <= m v^2 for a node of mass m, and for the 4 nodes of the slave face
at v = 1000 mm/s EC_0, the kinetic energy of the throw. Chung-Lee -> Zhai under combiner
meets such an impact at its first step (the face 7.5e-6 into the master at 868 mm/s, 138 N
on a node where the supports carry 5.4 N): 1.9e-3, where the bound from the taker's largest
support reaction (4 R v dt, 3.3e-4) missed the force across the interface. The state taken
over is that of the part before (positions and velocities continuous across the switch).

The fault these rows caught: the largest spring of the critical step was kept per scheme; the
taker started from the mesh-alone step (8.5 times the lowered one), exit 0 and the energy blown
up (CD -> Chung-Lee: kinetic energy 0.002 -> 0.58, balance 0.207), and Chung-Lee -> CD never
lowered it again."""
import os
import re
import shutil

import kvcases as kv

SCHEMAS = {"cd": "dynamique_explicite", "tch": "dynamique_explicite_tchamwa", "zh": "dynamique_explicite_zhai",
           "cl": "dynamique_explicite_chung_lee"}
T_RELAIS = 1.2e-6
TEMPSFIN = 4e-6
EC_0 = 0.0039  # initial kinetic energy: 7.8e-9 * 1000^2 / 2
TOL_PAS = 1e-2


def cube(nom, z0):
    coins = ((0, 0), (1, 0), (1, 1), (0, 1))
    noeuds = "\n".join("  %d %d. %d. %r" % (i + 1, x, y, z0 + dz)
                       for i, (dz, (x, y)) in enumerate([(0, c) for c in coins] + [(1, c) for c in coins]))
    return ("nom_maillage %s\nnoeuds\n  8 NOEUDS\n%s\nelements\n  1 ELEMENTS\n"
            "  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
            " N_BAS 1 2 3 4\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_TOUT 1 2 3 4 5 6 7 8\n F_HAUT 1 4\n E_TOUT 1\n\n"
            % (nom, noeuds))


def commande(type_calcul, tempsfin, controle="  SAUVEGARDE 0\n", fonctions=""):
    return ("TYPE_DE_CALCUL\n" + type_calcul + cube("HAUT", 1.001) + cube("BAS", 0.)
            + "domaine_esclave\n  1\n" + fonctions
            + "choix_materiaux\n  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n"
            + "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            + "masse_volumique\n  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n"
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            + "blocages\n  nom_mail= BAS N_BAS UZ\n"
            + "".join("  nom_mail= %s N_X0 UX\n  nom_mail= %s N_Y0 UY\n" % (m, m) for m in ("HAUT", "BAS"))
            + "initialisation\n  nom_mail= HAUT N_TOUT 'V3= -1000.0'\n"
            + "controle\n  DELTAt 1e-07\n  TEMPSFIN %r\n" % tempsfin + controle
            + "para_energie\n  AFFICHE_INCR_ENERGIE 1\n"
            + "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def combiner(a, b):
    type_calcul = ("combiner\n  liste_algorithmes_a_combiner_\n  %s\n  %s\n  fin_liste_algorithmes_a_combiner_\n"
                   "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"
                   % (SCHEMAS[a], SCHEMAS[b]))
    fonctions = ("les_fonctions_nD\n"
                 "  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
                 "    fct= 1 + (temps_courant > %r)\n  fin_parametres_fonction_expression_litterale_\n"
                 "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
                 "  fin_parametres_fonction_expression_litterale_\n" % T_RELAIS)
    return commande(type_calcul, TEMPSFIN, fonctions=fonctions)


RE_INCR = re.compile(r"INCREMENT DE CHARGE : (\d+)\s+intensite \S+\s+t= (\S+) dt= (\S+)")
RE_ENERGIE = re.compile(r"energies: cin= (\S+) int= (\S+) ext= \S+ bilan= (\S+)")
RE_REACTION = re.compile(r"reaction maxi : ([^,]+),")


def pas(sortie):
    """(increment, t, dt) of each increment banner."""
    return [(int(n), float(t), float(dt)) for n, t, dt in RE_INCR.findall(sortie)]


def bilans(sortie):
    """(t, balance of the energies, kinetic plus internal energy) of each increment kept: those
    printed after its banner (a banner that a retry follows before any is that of a step given
    up)."""
    res = []
    t = None
    for ligne in sortie.splitlines():
        m = RE_INCR.search(ligne)
        if m:
            t = float(m.group(2))
            continue
        m = RE_ENERGIE.search(ligne)
        if m and t is not None:
            res.append((t, float(m.group(3)), float(m.group(1)) + float(m.group(2))))
            t = None
    return res


def bilan_a(b, t0):
    """The balance of the last increment at or before t0, that of the end, and the largest
    kinetic plus internal energy after t0."""
    avant = [e for t, e, _ in b if t <= t0 * (1. + 1e-9)]
    apres = [w for t, _, w in b if t > t0 * (1. + 1e-9)]
    return (avant[-1] if avant else None), (b[-1][1] if b else None), (max(apres) if apres else None)


def reaction_maxi(sortie):
    r = [float(x) for x in RE_REACTION.findall(sortie)]
    return max(r) if r else 0.


def lance(exe, ech, rep, nom, texte):
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    code, sortie = kv.lance(exe, rep, "p")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    return sortie


def pas_maxi_apres(sortie, t0):
    """The largest step of the increments past t0 but the last (shortened onto TEMPSFIN)."""
    p = [dt for _, t, dt in pas(sortie) if t - dt >= t0 * (1. - 1e-9) and t < TEMPSFIN * (1. - 1e-9)]
    return max(p) if p else None


# The table of the hand-overs through an impact: two steel bodies 5e-5 apart, the upper one
# thrown at 1000 mm/s, CONTACT_TYPE 2 (factor 100), DELTAt COEF_PASCRITIQUE 0.5 (the step
# lowered 5.6 times by the springs at the first touch), TEMPSFIN 1.2e-6 (the bodies touch
# about 40 steps in a row in five impacts, the upper one lifted off at the end): in plane
# strain two squares of 4 quadrangles, in 3D two cubes of one hexahedron. The switch before
# the touch (the taker's first step meets it), pressing, at the step where every contact is
# released and after.
TABLE_SCHEMAS = ("cd", "zh", "tch")
TABLE_RELAIS = {"avant le contact": 3e-8, "en appui": 6e-8, "au relachement": 2e-7, "apres": 5e-7}
TABLE_TEMPSFIN = 1.2e-6
# Rows that a fault of the contact search fails, the hand-over aside (Tchamwa from the
# other's first step on, no contact yet): the node of the slave square at x = 0 stands on
# the end of its master face; released while the master rebounds, it is not taken again
# (the master element's interior test rejects a node on its side) and is found 5e-5 inside
# 30 steps later (energy 6 times the initial one). Strict: a row that passes must leave.
TABLE_CONNUS = {(2, "cd", "tch", "avant le contact"), (2, "zh", "tch", "avant le contact")}


def carre(nom, y0):
    noeuds = "\n".join("  %d %r %r" % (3 * j + i + 1, 0.5 * i, y0 + 0.5 * j) for j in range(3) for i in range(3))
    return ("nom_maillage %s\nnoeuds\n  9 NOEUDS\n%s\nelements\n  4 ELEMENTS\n"
            "  1 QUADRANGLE LINEAIRE 1 2 5 4\n  2 QUADRANGLE LINEAIRE 2 3 6 5\n"
            "  3 QUADRANGLE LINEAIRE 4 5 8 7\n  4 QUADRANGLE LINEAIRE 5 6 9 8\n"
            " N_BAS 1 2 3\n N_X0 1 4 7\n N_TOUT 1 2 3 4 5 6 7 8 9\n A_HAUT 3 3 4 3\n E_TOUT 1 2 3 4\n\n" % (nom, noeuds))


def commande_table(dim, type_calcul, controle="  SAUVEGARDE 0\n", fonctions="", para_contact=""):
    if dim == 2:
        maillages, loi, bas, face, v = carre("HAUT", 1.00005) + carre("BAS", 0.), "ISOELAS2D_D", "UY", "A_HAUT", "V2"
        blocages = "".join("  nom_mail= %s N_X0 UX\n" % m for m in ("HAUT", "BAS"))
        epaisseurs = "epaisseurs\n  nom_mail= HAUT E_TOUT 1.\n  nom_mail= BAS E_TOUT 1.\n"
    else:
        maillages, loi, bas, face, v = cube("HAUT", 1.00005) + cube("BAS", 0.), "ISOELAS", "UZ", "F_HAUT", "V3"
        blocages = "".join("  nom_mail= %s N_X0 UX\n  nom_mail= %s N_Y0 UY\n" % (m, m) for m in ("HAUT", "BAS"))
        epaisseurs = ""
    return ("dimension %d\nTYPE_DE_CALCUL\n" % dim + type_calcul + maillages + "domaine_esclave\n  1\n" + fonctions
            + "choix_materiaux\n  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n"
            + "materiaux\n  ACIER %s\n    210000. 0.3\n" % loi
            + "masse_volumique\n  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n" + epaisseurs
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS %s\n" % face
            + "blocages\n  nom_mail= BAS N_BAS %s\n" % bas + blocages
            + "initialisation\n  nom_mail= HAUT N_TOUT '%s= -1000.'\n" % v
            + "controle\n  DELTAt COEF_PASCRITIQUE 0.5\n  TEMPSFIN %r\n" % TABLE_TEMPSFIN + controle
            + "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n" + para_contact
            + "para_energie\n  AFFICHE_INCR_ENERGIE 1\nresultats\n  COPIE 0\n_fin_point_info_\n")


def relachements_sans_force(sortie):
    """The increments printing the release of a contact element ("decollement") while no
    contact force acted over it and the step before: the external work (the contact's only,
    there is no load) unchanged over both."""
    ext, relache, n = {}, [], None
    for ligne in sortie.splitlines():
        m = RE_INCR.search(ligne)
        if m:
            n = int(m.group(1))
            continue
        m = re.search(r"energies: cin= \S+ int= \S+ ext= (\S+)", ligne)
        if m and n is not None:
            ext[n] = float(m.group(1))
        elif "inactivation (relachement)" in ligne and n is not None:
            relache.append(n)
    return [k for k in relache if k - 2 in ext and ext.get(k) == ext[k - 1] == ext[k - 2]]


def combiner_table(dim, a, b, t_relais):
    type_calcul = ("combiner\n  liste_algorithmes_a_combiner_\n  %s\n  %s\n  fin_liste_algorithmes_a_combiner_\n"
                   "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"
                   % (SCHEMAS[a], SCHEMAS[b]))
    fonctions = ("les_fonctions_nD\n"
                 "  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
                 "    fct= 1 + (temps_courant > %r)\n  fin_parametres_fonction_expression_litterale_\n"
                 "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
                 "  fin_parametres_fonction_expression_litterale_\n" % t_relais)
    # the manager's releases printed
    return commande_table(dim, type_calcul, fonctions=fonctions, para_contact="  NIVEAU_COMMENTAIRE_LESCONTACTS 3\n")


def table(exe, ech):
    """Each ordered pair of another kind x the switch times x plane strain and 3D, under
    combiner and as a restart of the second scheme from the first one's record of the
    switch. The bodies apart at the end, the balance there is the sum of what each scheme
    leaves alone (the taker goes on from the state reached, its velocities brought to those
    of its own step): |bilan| within twice the sum of the two schemes' final |bilan| alone,
    and the kinetic plus internal energy after the switch below the larger of the two
    schemes' largest alone plus that bound (their balances swing through each impact by
    the penalty's energy, not counted, and by the lead of their velocities over the
    second-order ones). The faults they caught: a taker that took the velocities as its
    own (Tchamwa's lead them by (phi - 1/2) dt a, a(t) the contact's at an impact) or the
    other's accelerations of t - dt as those of its step before (Zhai's first position
    moved by Phi dt^2 (a(t) - a(t - dt)), a contact force released within the step taken for
    a trend): the energy after the rebound 1.03 to 22 times the initial one, or the
    balance of 3D cubes at -4.7e-4. Under combiner, the manager's comments on: a release
    printed is that of an element that pressed within the two steps before."""
    for dim in (2, 3):
        seul = {}  # scheme: (its final |bilan|, its largest cin + int, the increments' times)
        for s in TABLE_SCHEMAS:
            rep = kv.dossier("relais_table")
            sortie = lance(exe, ech, rep, "%dD %s seul" % (dim, s),
                           commande_table(dim, SCHEMAS[s] + "\n", "  SAUVEGARDE 1\n"))
            if sortie is None:
                continue
            b = bilans(sortie)
            seul[s] = (abs(b[-1][1]), max(w for _, _, w in b), pas(sortie), rep)
        for a in TABLE_SCHEMAS:
            for b in TABLE_SCHEMAS:
                if a == b or a not in seul or b not in seul:
                    continue
                borne = 2. * (seul[a][0] + seul[b][0])
                for quand, t_relais in TABLE_RELAIS.items():
                    # the last increment of the first scheme: the choice is made at the start of
                    # each, the first one ending past the switch is still its own
                    avant = [n for n, t, _ in seul[a][2] if t > t_relais * (1. + 1e-9)][:1]
                    for chemin in ("combiner", "reprise"):
                        nom = "%dD %s -> %s %s (%s)" % (dim, a, b, quand, chemin)
                        if chemin == "combiner":
                            sortie = lance(exe, ech, kv.dossier("relais_table"), nom, combiner_table(dim, a, b, t_relais))
                        else:
                            rep = kv.dossier("relais_table")
                            for ext in (".BI", ".PI"):
                                shutil.copy(os.path.join(seul[a][3], "p" + ext), os.path.join(rep, "p" + ext))
                            sortie = lance(exe, ech, rep, nom, commande_table(
                                dim, SCHEMAS[b] + "\n", "  SAUVEGARDE 0\n  RESTART %d\n" % avant[-1]))
                        if sortie is None:
                            continue
                        bil = bilans(sortie)
                        apres = [w for t, _, w in bil if t > t_relais * (1. + 1e-9)]
                        if chemin == "reprise" and not avant:
                            continue
                        if not ech.verifie(bil and apres, "%s: aucun bilan lu" % nom):
                            continue
                        fin = bil[-1][1]
                        energie = max(apres)
                        connu = (dim, a, b, quand) in TABLE_CONNUS
                        # each scheme's printed energy swings above the initial one through an
                        # impact (by the penalty's energy and the lead of its velocities): after
                        # a switch within one, by both swings at most
                        plafond = max(seul[a][1], seul[b][1]) + (seul[a][1] - EC_0) + (seul[b][1] - EC_0) + borne
                        # a node about the search band gets an element at each step that it
                        # never reaches: its release is no coming off (printed at every step
                        # of the 2D run after the switch, 250 times)
                        if chemin == "combiner":
                            sans_force = relachements_sans_force(sortie)
                            ech.verifie(not sans_force, "%s: relachement imprime sans force de contact aux "
                                        "increments %s" % (nom, sans_force[:10]))
                        sain = abs(fin) <= borne and energie <= plafond
                        if connu:
                            ech.verifie(not sain, "%s: ligne connue en echec (noeud perdu par la recherche du "
                                        "contact) devenue saine : l'oter de TABLE_CONNUS" % nom)
                            print("%-40s connue en echec : bilan final %.3g, energie maxi %.5g" % (nom, fin, energie))
                            continue
                        ech.verifie(abs(fin) <= borne, "%s: bilan final %.4g, borne %.3g (%s seul %.3g, %s seul %.3g)"
                                    % (nom, fin, borne, a, seul[a][0], b, seul[b][0]))
                        ech.verifie(energie <= plafond, "%s: energie cinetique et interne jusqu'a %.5g apres le "
                                    "relais, plafond %.5g" % (nom, energie, plafond))
                        print("%-40s bilan final %.3g (borne %.3g), energie maxi %.5g (plafond %.5g)"
                              % (nom, fin, borne, energie, plafond))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    table(exe, ech)
    seul = {}  # scheme: (its lowered step, its balance at the switch's time, at the end)
    for s, algo in SCHEMAS.items():
        sortie = lance(exe, ech, kv.dossier("relais"), "%s seul" % s, commande(algo + "\n", TEMPSFIN))
        if sortie is None:
            continue
        seul[s] = (pas_maxi_apres(sortie, T_RELAIS),) + bilan_a(bilans(sortie), T_RELAIS) + (reaction_maxi(sortie),)
        print("%-22s pas abaisse %.6g bilan %.6g au relais, %.6g a la fin, energie %.3g, reaction %.3g"
              % ((s + " seul",) + seul[s]))
    for a in SCHEMAS:
        for b in SCHEMAS:
            if a not in seul or b not in seul:
                continue
            # a scheme restarted onto itself too
            for chemin in ("combiner", "reprise") if a != b else ("reprise",):
                nom = "%s -> %s (%s)" % (a, b, chemin)
                rep = kv.dossier("relais")
                if chemin == "combiner":
                    sortie = lance(exe, ech, rep, nom, combiner(a, b))
                    debut = 0.
                else:
                    premiere = lance(exe, ech, rep, nom + ", premier calcul",
                                     commande(SCHEMAS[a] + "\n", T_RELAIS, "  SAUVEGARDE 1\n"))
                    if premiere is None:
                        continue
                    dernier, debut, _ = pas(premiere)[-1]
                    sortie = lance(exe, ech, rep, nom,
                                   commande(SCHEMAS[b] + "\n", TEMPSFIN, "  SAUVEGARDE 0\n  RESTART %d\n" % dernier))
                if sortie is None:
                    continue
                p = pas_maxi_apres(sortie, T_RELAIS)
                b_relais, b_fin, energie = bilan_a(bilans(sortie), T_RELAIS)
                if chemin == "reprise":
                    b_relais = bilan_a(bilans(premiere), T_RELAIS)[0]
                if not ech.verifie(None not in (p, b_relais, b_fin, energie), "%s: ni pas ni bilan lus" % nom):
                    continue
                ech.verifie(p <= seul[b][0] * (1. + TOL_PAS),
                            "%s: pas %.6g apres le relais, %.6g pour %s seul abaisse par le contact"
                            % (nom, p, seul[b][0], b))
                # the balance up to the switch is the first scheme's (the first run of a
                # restart ends on the switch's time, its last step shortened)
                ech.verifie(chemin == "reprise" or abs(b_relais - seul[a][1]) <= 1e-6 * EC_0,
                            "%s: bilan %.9g au relais, %.9g pour %s seul" % (nom, b_relais, seul[a][1], a))
                # its change after: the taker's own over the same time, scaled by the energy of
                # the state it takes (a dissipative taker damps the high frequencies of a state
                # that holds more), and the switch's step, whose energies are of two schemes and
                # which may meet an impact: the penalty's work over one lowered step, EC_0
                derive_b = abs(seul[b][2] - seul[b][1]) * max(1., energie / seul[b][3])
                relais = EC_0
                borne = 4. * derive_b + 2. * relais
                derive = abs(b_fin - b_relais)
                ech.verifie(derive <= borne,
                            "%s: bilan %.6g au relais, %.6g a la fin, borne de l'ecart %.3g (%s seul: %.3g)"
                            % (nom, b_relais, b_fin, borne, b, derive_b))
                print("%-22s pas %.6g (seul %.6g) bilan %.6g -> %.6g (ecart %.3g, borne %.3g)"
                      % (nom, p, seul[b][0], b_relais, b_fin, derive, borne))
    ech.fin()


if __name__ == "__main__":
    main()
