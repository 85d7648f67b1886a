"""The end files of a calculation that stops after converged increments hold the state of
its last converged increment, in every calculation, with and without contact.

The fixture: a cube BAS of one 8-node hexahedron held at z = 0; its top (without contact),
or the top of a cube HAUT set on it and pressed through a contact zone (with contact), is
moved down by 0.01 at t = 0.2, then by 1.5 at t = 0.3: the increments up to t = 0.2
converge, and the next ones invert the pressed cube, whatever the step (DELTAtMINI holds
the cuts). Each run must exit 1 saying "non abouti"; its .res, .ddl, .reac (and .cont with
contact) begin with the heading of the state held, and write no _dpl.points; and each of
these files holds what the same file gives when the calculation is asked to end at the
time reached (TEMPSFIN), which ends normally: the reactions and torsors, the contact
forces, the positions, the vectors kept at the nodes (N_FRONT_t, XI_ITER_0, FORCE_GENE_INT_t,
FORCE_GENE_EXT_t, ...) and the stresses of the points; the heading names the increment that
run ends with. The fault this caught: in a combination, the first part's pass that failed,
not validated, left the number of the increment it tried in the heading (4 for 3).

Rows: non_dynamique, non_dyna_contact, Newmark, an explicit scheme (central differences),
dynamic relaxation (without contact only) and a combined calculation of two static ones,
each without and with contact.

The explicit schemes stopped on a bound: a bar held at one end, an end mass and a load
rising over 2e-3, steps of 1e-4, TEMPSFIN 1e-3, stopped after 5 increments by MAXINCRE or
by MAX_ESSAI_INCRE, alone and as the second part of a combination after the static
calculation (the hand-over at 2.5e-4). The stopped run's .reac, .ddl (positions, velocities,
accelerations, reactions and the vectors kept at the nodes) and .res equal those of the same
run asked to end at the time reached. The fault this caught: Chung-Lee evaluates the forces
of the increment it writes at the positions reached; stopped, it wrote those of the start of
the last step (the reaction 0.199 where the run ending there writes k u = 0.346). Rows: central
differences, Tchamwa, Zhai, Chung-Lee, Bonelli, Runge-Kutta x (alone, combined) x (MAXINCRE,
MAX_ESSAI_INCRE).

A linear condition whose main node a support comes to hold mid-run (UX of node 5 held from
half the end time, four steps), and a stricte_egalite_ whose component a support holds on its
associated node and comes to hold on its main one: the condition has no unknown left to
eliminate at the third increment, and the run stops there naming the reference, the node(s)
and the record's file and line. Its .reac and .ddl equal those of the same run asked to end at half the time, and its
.res the stresses (the rates of the points are those of no step); they were not written.
Rows: non_dynamique, non_dyna_contact, Newmark, central differences, Tchamwa, Zhai, dynamic
relaxation, a combination of two static calculations x (coefficients, stricte_egalite_)."""
import os
import re

import conditions_refusees as cr
import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
# a density that puts the critical step of the explicit scheme near 0.01
RHO = 21.0
COURBE = ("les_courbes_1D\n  cd COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
          "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 0.2 1.\n      Coordonnee dim= 2 0.3 150.\n"
          "      Coordonnee dim= 2 1. 150.\n    Fin_des_coordonnees_des_points\n")
DESCENTE = "'UZ= COURBE_CHARGE: cd ECHELLE: -0.01'"

CALCULS = [
    # name, calculation, step, floor of the cuts, iterations (relaxation needs many)
    ("non_dynamique", "non_dynamique", 0.1, 0.05, 20),
    ("non_dyna_contact", "non_dyna_contact", 0.1, 0.05, 20),
    ("Newmark", "dynamique_implicite", 0.1, 0.05, 20),
    # below the critical step of the contact's penalty too
    ("differences centrees", "dynamique_explicite", 0.001, None, 20),
    ("relaxation", "dynamique_relaxation_dynam", 0.1, 0.05, 1000),
    ("combiner", "combiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n  non_dynamique\n"
     "  fin_liste_algorithmes_a_combiner_", 0.1, 0.05, 20),
]
HEADING = re.compile(r"# calcul non abouti : etat au temps (\S+) \(increment (\d+)\), TEMPSFIN 1\b")
NOMBRE = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def ecrit(rep, racine, calcul, pas, mini, iterations, contact, tempsfin):
    bas = cc.bloc([0.0, 1.0], [0.0, 1.0], [0.0, 1.0])
    maillages = cc.ecrit_maillage(rep, racine + "_bas", "BAS", bas[0], bas[1], "HEXAEDRE LINEAIRE", bas[2])
    noms = ["BAS"]
    if contact:
        haut = cc.bloc([0.0, 1.0], [0.0, 1.0], [1.0, 2.0])
        maillages = cc.ecrit_maillage(rep, racine + "_haut", "HAUT", haut[0], haut[1], "HEXAEDRE LINEAIRE", haut[2]) + maillages
        noms = ["HAUT", "BAS"]
    controle = "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS %d\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n" % (
        pas, pas, tempsfin, iterations)
    if mini is not None:
        controle += "  DELTAtMINI %r\n" % mini
    tous = lambda l: "".join("  nom_mail= %s %s\n" % (n, l) for n in noms)
    blocages = "  nom_mail= BAS N_BAS UX UY UZ\n"
    if contact:
        blocages += "  nom_mail= HAUT N_X0 UX\n  nom_mail= HAUT N_Y0 UY\n  nom_mail= HAUT N_HAUT %s\n" % DESCENTE
    else:
        blocages += "  nom_mail= BAS N_HAUT %s\n" % DESCENTE
    texte = cc.commande(
        calcul, maillages, 1 if contact else 0,
        tous("E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (E, NU), tous("E_TOUT %r" % RHO),
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n" if contact else "",
        "", blocages, controle, "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n" if contact else "",
    )
    if not contact:
        texte = texte.replace("domaine_esclave\n  0\n", "")
    texte = texte.replace("choix_materiaux\n", COURBE + "choix_materiaux\n", 1)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def nombres(chemin, filtre=None):
    """The numbers of a file after its heading, line by line (lines kept by filtre)."""
    with open(chemin) as f:
        lignes = f.read().splitlines()
    if lignes and lignes[0].startswith("# calcul non abouti"):
        lignes = lignes[1:]
    return [[float(x) for x in NOMBRE.findall(l)] for l in lignes if filtre is None or filtre(l)]


def ddl(l):
    # the positions and the unknowns with their reactions
    return l.startswith("Coord") or re.match(r"^(R_)?[XV]\d =", l) is not None


VECTEUR = re.compile(r"^(\S+)\s+Coordonnee\s+dim=\s*\d+\s+(.*)$")


def vecteurs(chemin):
    """The vectors kept at the nodes of a .ddl (N_FRONT_t, XI_ITER_0, FORCE_GENE_INT_t ...):
    by name, the values of each node in the file's order."""
    res = {}
    with open(chemin) as f:
        for l in f:
            mo = VECTEUR.match(l.strip())
            if mo:
                res.setdefault(mo.group(1), []).append([float(x) for x in NOMBRE.findall(mo.group(2))])
    return res


def compare(ech, nom, quoi, arrete, ref, echelle_rel):
    if not ech.verifie(len(arrete) == len(ref), "%s: %s: %d lignes, %d dans la reference" % (
            nom, quoi, len(arrete), len(ref))):
        return
    echelle = max([abs(x) for l in ref for x in l] + [1e-300])
    for i, (a, r) in enumerate(zip(arrete, ref)):
        if len(a) != len(r) or any(abs(x - y) > echelle_rel * echelle for x, y in zip(a, r)):
            ech.verifie(False, "%s: %s, ligne %d: %s, %s dans la reference (echelle %g)" % (
                nom, quoi, i + 1, a, r, echelle))
            return


EXPLICITES = [
    ("differences centrees", "dynamique_explicite"),
    ("Tchamwa", "dynamique_explicite_tchamwa"),
    ("Zhai", "dynamique_explicite_zhai"),
    ("Chung-Lee", "dynamique_explicite_chung_lee"),
    ("Bonelli", "dynamique_explicite_bonelli"),
    ("Runge-Kutta", "dynamique_Runge_Kutta"),
]
BORNES = ("MAXINCRE", "MAX_ESSAI_INCRE")
N_ARRET = 5
HEADING_BARRE = re.compile(r"# calcul non abouti : etat au temps (\S+) \(increment (\d+)\), TEMPSFIN 0.001\b")


def barre(calcul, combine, tempsfin, borne):
    if combine:
        calcul = ("combiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n  %s\n"
                  "  fin_liste_algorithmes_a_combiner_\n  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n"
                  "    gestion_sauvegarde_ f_valide\n" % calcul)
    return ("dimension 1\nTYPE_DE_CALCUL\n%s\nnom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 1000.\n"
            "elements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_ENC 1\n N_BOUT 2\n E_BARRE 1\n"
            "les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
            "    fct= 1 + (temps_courant > 0.00025)\n  fin_parametres_fonction_expression_litterale_\n"
            "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n  fin_parametres_fonction_expression_litterale_\n"
            "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    200000. 0.3\n"
            "masse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE 100.\ncharges\n  N_BOUT PONCTUELLE 20.\n"
            "blocages\n  N_ENC UX\nmasse_addi\n  N_BOUT 0.01961\ntypecharge\n  TYPE1 2.e-3\n"
            "controle\n  DELTAt 1.e-4\n  TEMPSFIN %r\n  ITERATIONS 500\n  NORME Residu/PVExterne\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n%s"
            "para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE 0\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (calcul, tempsfin, "  %s %d\n" % (borne, N_ARRET) if borne else ""))


def ddl_barre(l):
    # the positions, the unknowns and their reactions
    return l.startswith("Coord") or re.match(r"^(R_)?(X|V|GAMMA)\d =", l) is not None


def contraintes(chemin):
    """The values of the stress lines of a .res (Sig11 ...), their names left out."""
    with open(chemin) as f:
        return [[float(x) for x in NOMBRE.findall(" ".join(l.split()[1:]))] for l in f if l.strip().startswith("Sig")]


def arrets_explicites(exe, ech):
    for nom_calcul, calcul in EXPLICITES:
        for combine in (False, True):
            for borne in BORNES:
                nom = "barre, %s%s, %s" % (nom_calcul, " apres non_dynamique" if combine else "", borne)
                rep = kv.dossier("arret_barre")
                kv.ecrit(os.path.join(rep, "p.info"), barre(calcul, combine, 1.e-3, borne))
                code, sortie = kv.lance(exe, rep, "p")
                ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
                if not ech.verifie(code == 1 and "non abouti" in sortie,
                                   "%s: code %d, attendu 1 et 'non abouti'\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                    continue
                temps = None
                for f in ("p.res", "p.ddl", "p.reac"):
                    chemin = os.path.join(rep, f)
                    premiere = open(chemin).readline() if os.path.exists(chemin) else ""
                    mo = HEADING_BARRE.match(premiere)
                    if ech.verifie(mo is not None, "%s: %s commence par %r" % (nom, f, premiere)):
                        temps = temps or mo.group(1)
                if temps is None:
                    continue
                # the bound stops the fifth step (the static part's too, combined)
                ech.verifie(abs(float(temps) - N_ARRET * 1.e-4) <= 1e-12,
                            "%s: etat au temps %s, attendu %g" % (nom, temps, N_ARRET * 1.e-4))
                ref = kv.dossier("arret_barre_ref")
                kv.ecrit(os.path.join(ref, "p.info"), barre(calcul, combine, float(temps), None))
                code_ref, sortie_ref = kv.lance(exe, ref, "p")
                if not ech.verifie(code_ref == 0, "%s: reference au temps %s: code %d\n%s" % (
                        nom, temps, code_ref, kv.fin_de_sortie(sortie_ref))):
                    continue
                reac = nombres(os.path.join(rep, "p.reac"))
                print("%-60s %s" % (nom, [l for l in reac if l][:3]))
                # the same operations on the same state, evaluated again: rounding only
                compare(ech, nom, ".reac", reac, nombres(os.path.join(ref, "p.reac")), 1e-12)
                compare(ech, nom, ".ddl", nombres(os.path.join(rep, "p.ddl"), ddl_barre),
                        nombres(os.path.join(ref, "p.ddl"), ddl_barre), 1e-12)
                v_arrete, v_ref = vecteurs(os.path.join(rep, "p.ddl")), vecteurs(os.path.join(ref, "p.ddl"))
                ech.verifie(sorted(v_arrete) == sorted(v_ref) and len(v_ref) > 0, "%s: vecteurs de .ddl %s, %s "
                            "dans la reference" % (nom, sorted(v_arrete), sorted(v_ref)))
                for q in sorted(set(v_arrete) & set(v_ref)):
                    compare(ech, nom, ".ddl %s" % q, v_arrete[q], v_ref[q], 1e-12)
                compare(ech, nom, "contraintes de .res", contraintes(os.path.join(rep, "p.res")),
                        contraintes(os.path.join(ref, "p.res")), 1e-12)


# (name, input of the cube's fixture, calculation put in its place or None, end time T)
CONDITION_TENUE = [
    ("non_dynamique", "statique", None, 1.),
    ("non_dyna_contact", "statique", "non_dyna_contact", 1.),
    ("Newmark", "implicite", None, 4.),
    # steps below the critical one of the cube
    ("differences centrees", "explicite", None, 2e-7),
    ("Tchamwa", "explicite", "dynamique_explicite_tchamwa", 2e-7),
    ("Zhai", "explicite", "dynamique_explicite_zhai", 2e-7),
    ("relaxation", "relaxation", None, 1.),
    ("combiner", "statique", "combiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n  non_dynamique\n"
     "  fin_liste_algorithmes_a_combiner_", 1.),
]
HEADING_CUBE = re.compile(r"# calcul non abouti : etat au temps (\S+) \(increment (\d+)\), TEMPSFIN (\S+)\n")


# the relation UX(5) = UX(6), by its coefficients or as a strict equality with UX(6) held;
# UX(5) held from half the end time (%r); the message of the stop
RELATIONS = [
    ("coefficients", "  N_5 UX TEMPS_MINI= %r\ncondition_limite_lineaire_\n  N_5 enu= UX\n"
     "    refs_associe= N_6 fin_list_refs_associe_\n"
     "    val_condi_lineaire= 0. coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n",
     ["on ne peut pas imposer de condition lineaire", "reference N_5, noeud principal 5 (maillage 1), fichier cube.info "
      "ligne %d "]),
    ("stricte_egalite_", "  N_5 UX TEMPS_MINI= %r\n  N_6 UX\ncondition_limite_lineaire_\n  N_5 enu= UX\n"
     "    refs_associe= N_6 fin_list_refs_associe_\n    stricte_egalite_\n",
     ["erreur dans la condition lineaire stricte_egalite_ de la reference N_5 : la composante UX est tenue",
      "par le noeud 5 du maillage CUBE et par le noeud associe 6 du maillage CUBE", "fichier cube.info ligne %d"]),
]


def condition_tenue(rep, racine, texte, relation, calcul, T, tempsfin):
    texte = re.sub(r"  DELTAt \S+\n  TEMPSFIN \S+\n", "  DELTAt %r\n  TEMPSFIN %r\n" % (T / 4, tempsfin), texte)
    if calcul is not None:
        texte = re.sub(r"TYPE_DE_CALCUL\n\S+\n", "TYPE_DE_CALCUL\n%s\n" % calcul, texte)
    avant = "  N_BAS UX UY UZ\n"
    assert avant in texte
    texte = texte.replace(avant, avant + relation % (T / 2))
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    # the line of the condition's record
    return texte.splitlines().index("  N_5 enu= UX") + 1


def arrets_condition_tenue(exe, ech):
    for (nom, genre, calcul, T), (genre_relation, relation, motifs) in (
            (c, r) for r in RELATIONS for c in CONDITION_TENUE):
        nom = "%s tenue a mi-parcours, %s" % (genre_relation, nom)
        lus = {}
        for fin in (T, T / 2):
            rep, racine, texte = cr.prepare(genre)
            ligne = condition_tenue(rep, racine, texte, relation, calcul, T, fin)
            code, sortie = cr.lance(exe, rep, racine)
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
            if fin == T:
                ech.verifie(code == 1 and "non abouti" in sortie, "%s: code %s, attendu 1 et 'non abouti'\n%s" % (
                    nom, code, kv.fin_de_sortie(sortie)))
                for motif in [m.replace("%d", str(ligne)) for m in motifs]:
                    ech.verifie(motif in sortie, "%s: pas de '%s'\n%s" % (nom, motif, kv.fin_de_sortie(sortie, 60)))
            else:
                ech.verifie(code == 0, "%s, a mi-parcours: code %s\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            lus[fin] = {}
            for s in (".reac", ".ddl", ".res"):
                chemin = os.path.join(rep, racine + s)
                if ech.verifie(os.path.exists(chemin), "%s, TEMPSFIN %r: pas de %s%s" % (nom, fin, racine, s)):
                    lus[fin][s] = chemin
        arrete, ref = lus[T], lus[T / 2]
        if len(arrete) < 3 or len(ref) < 3:
            continue
        with open(arrete[".reac"]) as f:
            entete = HEADING_CUBE.match(f.read())
        # (a combination numbers the increments of its parts its own way)
        ech.verifie(entete is not None and float(entete.group(1)) == T / 2 and float(entete.group(3)) == T
                    and ((calcul or "").startswith("combiner") or entete.group(2) == "2"),
                    "%s: entete de .reac %s" % (nom, entete and entete.group(0)))
        # the state of the last converged increment as it stands: the same digits
        for s in (".reac", ".ddl"):
            with open(arrete[s]) as f, open(ref[s]) as g:
                a = [l for l in f.read().splitlines() if not l.startswith("# calcul non abouti")]
                ech.verifie(a == g.read().splitlines(), "%s: %s n'est pas celui du calcul arrete a %r" % (nom, s, T / 2))
        # the stresses evaluated again at the same positions: the rounding of that evaluation
        compare(ech, nom, "contraintes de .res", [l for t in kv.lit_res_cauchy(arrete[".res"]) for l in t],
                [l for t in kv.lit_res_cauchy(ref[".res"]) for l in t], 1e-9)
        print("%-60s code 1, fichiers de l'increment 2" % nom)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    arrets_condition_tenue(exe, ech)
    arrets_explicites(exe, ech)
    for contact in (False, True):
        for nom_calcul, calcul, pas, mini, iterations in CALCULS:
            if contact and calcul == "dynamique_relaxation_dynam":
                continue  # its first increment with contact does not converge on this fixture
            nom = "%s, %s" % (nom_calcul, "contact" if contact else "sans contact")
            rep = kv.dossier("arret")
            ecrit(rep, "p", calcul, pas, mini, iterations, contact, 1.0)
            code, sortie = kv.lance(exe, rep, "p")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
            if not ech.verifie(code == 1 and "non abouti" in sortie,
                               "%s: code %d, attendu 1 et 'non abouti'\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                continue
            fichiers = ["p.res", "p.ddl", "p.reac"] + (["p.cont"] if contact else [])
            temps = None
            for f in fichiers:
                chemin = os.path.join(rep, f)
                premiere = open(chemin).readline() if os.path.exists(chemin) else ""
                mo = HEADING.match(premiere)
                if ech.verifie(mo is not None, "%s: %s commence par %r" % (nom, f, premiere)):
                    temps = temps or mo.group(1)
                    ech.verifie(mo.group(1) == temps, "%s: %s au temps %s, %s ailleurs" % (nom, f, mo.group(1), temps))
            ech.verifie(not any(f.endswith("_dpl.points") for f in os.listdir(rep)), "%s: _dpl.points ecrit" % nom)
            if temps is None:
                continue
            # at least one converged increment, at most those before the jump
            ech.verifie(0 < float(temps) < 0.3, "%s: etat au temps %s, attendu dans ]0, 0.3[" % (nom, temps))
            # the same calculation asked to end at the time reached
            ref = kv.dossier("arret_ref")
            ecrit(ref, "p", calcul, pas, mini, iterations, contact, float(temps))
            code_ref, sortie_ref = kv.lance(exe, ref, "p")
            if not ech.verifie(code_ref == 0, "%s: reference au temps %s: code %d\n%s" % (
                    nom, temps, code_ref, kv.fin_de_sortie(sortie_ref))):
                continue
            # the same operations on the same state: only the rounding of a new evaluation
            # of the points differs, relative to each file's largest value
            # the state written is that of the last increment validated, named by its number
            # (a combination's part whose pass failed left its own number there)
            dernier = kv.increments(sortie_ref)[-1] if kv.increments(sortie_ref) else None
            ech.verifie(int(mo.group(2)) == dernier, "%s: entete de l'increment %s, le calcul arrete au temps %s en "
                        "fait %s" % (nom, mo.group(2), temps, dernier))
            compare(ech, nom, ".reac", nombres(os.path.join(rep, "p.reac")),
                    nombres(os.path.join(ref, "p.reac")), 1e-9)
            compare(ech, nom, ".ddl", nombres(os.path.join(rep, "p.ddl"), ddl),
                    nombres(os.path.join(ref, "p.ddl"), ddl), 1e-12)
            # the vectors kept at the nodes are those the run ending there writes: each to
            # the rounding of its own largest value
            v_arrete, v_ref = vecteurs(os.path.join(rep, "p.ddl")), vecteurs(os.path.join(ref, "p.ddl"))
            ech.verifie(sorted(v_arrete) == sorted(v_ref) and len(v_ref) > 0, "%s: vecteurs de .ddl %s, %s dans la "
                        "reference" % (nom, sorted(v_arrete), sorted(v_ref)))
            for q in sorted(set(v_arrete) & set(v_ref)):
                compare(ech, nom, ".ddl %s" % q, v_arrete[q], v_ref[q], 1e-12)
            compare(ech, nom, "contraintes de .res",
                    [l for t in kv.lit_res_cauchy(os.path.join(rep, "p.res")) for l in t],
                    [l for t in kv.lit_res_cauchy(os.path.join(ref, "p.res")) for l in t], 1e-9)
            if contact:
                compare(ech, nom, ".cont", nombres(os.path.join(rep, "p.cont")),
                        nombres(os.path.join(ref, "p.cont")), 1e-9)
    ech.fin()


if __name__ == "__main__":
    main()
