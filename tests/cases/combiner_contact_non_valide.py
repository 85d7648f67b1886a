"""combiner with contact, the central differences computing each increment first and the
pass given up: a cube of one 8-node hexahedron (HAUT, slave: its bottom nodes) falls at V
onto a fixed cube (BAS, master: its top face), penalty contact (CONTACT_TYPE 2), lands,
is pressed and bounces off.

The other alone under combiner (called once per increment) ends there too. Then the list
is the central differences, then another dynamic calculation; no choice function:
each increment is computed by the two in turn. The central differences take over from the
other each time (their pass at zero step commits the state at t again, their step searches
and follows the contacts), and their step is not validated, by default (the last of the
list validates) or by a validation function of the calculation computing. The other then
computes the increment from the state it validated: the run ends where the other alone
ends (1e-10 of the largest displacement), through the impact, the press and the lift-off.

The bounce of a soft cube (below, LIGNES_REBOND): plain Newmark (beta 1/4, gamma 1/2, or
hht= 0.) as one part or two, and central differences twice in turn, end where the scheme
alone ends; central differences twice, or after HHT, restarted mid-contact end where their
combination unbroken ends (1e-10 of the largest displacement); central differences taking
over mid-contact from HHT, Newmark, Tchamwa, Zhai or Chung-Lee, and Tchamwa, Zhai or Chung-Lee
from Newmark, make no energy beyond the balance of the state handed over (below, RELAIS).

The faults these rows caught: Newmark and HHT asked to leave after the increment left it at
a contact re-analysis without validating it (the lift-off releases the contact elements
and the step is computed again): the next call computed it again from t, and the run went
round that increment up to MAX_ESSAI_INCRE. HHT called once per increment took R(t) again
from the state at t, without the forces of the contacts the step before had released (the
step alone weighs them in its R(t)): 2e-4 of the displacement off the run alone.

Bodies touching at the start (below, LIGNES_PRESSE and LIGNES_DEPART): a static press of
two cubes by two or three static parts (penalty, and the kinematic types 1 and 3), and the
fall from a gap of 0 by two or three dynamic parts in turn, end where the last part alone
ends, with one contact element per slave node. The fault these rows caught: each part's
initialisation made the contact elements of the starting geometry again, two per slave node
for two parts (the press went in half as deep), and the first release stopped the run.

Then Zhai, Tchamwa, Chung-Lee, Newmark, HHT and the central differences as a part taking the
increments over later, at a hand-over of a choice function (a gap of 5.5e-5): after the
central differences (Zhai for those) or after a part of their own kind, at the step of the
first penetration (after increment 5) and with the cube pressed (after 20), and back after
the central differences (the part's own increments 1-2, theirs up to 5 or 20). The run ends
where the chain ends: each part alone up to its hand-over, the next restarted from its
record (1e-10 of the largest displacement). The faults these rows caught: the first call of a
later explicit part searched its contacts again from nothing where the chain follows those
of the step before: Zhai and Tchamwa taking over at the first penetration ended 2.3e-6 off
it (0.6 % of the displacement); the central differences taking over from another part of
their scheme computed the accelerations at t again without the contact forces, at a pass at
zero step the chain does not make (2.3e-6 and 9.1e-6 off). HHT (alpha -0.1) takes over from HHT
of alpha -0.3 too: the chain restarted from a record whose R(t), weighted by -0.3, it took as
weighted by its own alpha.

On the bounce of a soft cube: Newmark searched its contacts again from nothing at each call rather than following
them, and missed the re-analysis of the release (1.2e-5 off); central differences restarted
under combiner made their pass at zero step, which computed the accelerations at t without
the contact forces (the cube bounced off faster than it fell, or stuck), and a pass not
validated gave back the contacts of the step before the commit's following and release
(2.6e-8 off); taking over mid-contact, their pass at zero step left out the contact forces of
t, and the bounce ended with 4 % more energy than the fall. Taking over from Chung-Lee, whose
balance is that of its step's start, they left out the work of its last change of positions:
the internal energy stayed 1.7e-4 above that of the state at t, 3.4 % of the fall's (and the
same restarted from the record of the hand-over). The central differences after
Newmark or HHT followed Newmark's release rule on the elements its steps left, and kept the
elements of the lift-off one step longer than the chain. Zhai going on from another scheme
weighed no accelerations of a step before (below, BANDE_ZHAI). Newmark, HHT, Zhai and Tchamwa
taking over mid-contact from Chung-Lee went on from its accelerations of t, those of its
step's start, not in balance with the state at t: the bounce ended 7 to 35 % above the
energy handed over; they now solve them first, from the forces of that state, under combiner
and restarted from its record alike. Tchamwa restarted so took its first contact penalty
from the elements' volumes of the record, those of Chung-Lee's step start (1.4e-5 of the
displacement off the combination). Zhai and Tchamwa in turn before Chung-Lee, not validated,
left it the accelerations they had solved (below, LIGNES_REBOND).
"""
import os
import re
import shutil

import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
V = 1000.0          # falling velocity (mm/s)
PENAL = 2.0e5       # penalty stiffness of a node (TYPE_PENALISATION_PENETRATION 1)
DT = 1.0e-8         # well below the critical step of the cube (about 1.9e-7)
TFIN = 1.0e-6       # contact from the first steps, lift-off near 5.3e-7

# the calculation that validates; the central differences run before it in each increment
AUTRES = (
    ("Newmark", "dynamique_implicite\n"),
    ("HHT", "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= -0.1\n"),
    ("Tchamwa", "dynamique_explicite_tchamwa\n"),
    ("Zhai", "dynamique_explicite_zhai\n"),
    ("Chung-Lee", "dynamique_explicite_chung_lee\n"),
)
# gap at the start: the first search finds the elements, or the cube falls onto the face
ECARTS = (("contact des le depart", 1.0e-5), ("contact apres 5 pas", 5.5e-5))
# validates every calculation but the central differences (algo_global_actuel 2)
F_VALIDE = ("les_fonctions_nD\n  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= algo_global_actuel\n"
            "    fct= (algo_global_actuel < 1.5) + (algo_global_actuel > 2.5)\n"
            "  fin_parametres_fonction_expression_litterale_\n")


def cube(z0, nom):
    coords = [(x, y, z0 + z) for z in (0.0, 1.0) for y in (0.0, 1.0) for x in (0.0, 1.0)]
    kor = "nom_maillage %s\nnoeuds\n  8 NOEUDS\n" % nom
    kor += "".join("  %d %r %r %r\n" % ((n,) + c) for n, c in enumerate(coords, 1))
    kor += "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 4 3 5 6 8 7\n"
    lis = " N_TOUT 1 2 3 4 5 6 7 8\n N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n E_TOUT 1\n F_HAUT 1 4\n"
    return kor, lis


def texte(type_calcul, fonctions="", tfin=TFIN, sauvegarde=0, reprise=0):
    deux = lambda ligne: "".join("  nom_mail= %s %s\n" % (m, ligne) for m in ("HAUT", "BAS"))
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
            "domaine_esclave\n  1\n" + fonctions
            + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
            + "masse_volumique\n" + deux("E_TOUT %r" % RHO)
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            + "blocages\n  nom_mail= BAS N_TOUT UX UY UZ\n  nom_mail= HAUT N_TOUT UX UY\n"
            + "initialisation\n  nom_mail= HAUT N_TOUT 'V3= %r'\n" % -V
            + "controle\n  DELTAt %r\n  TEMPSFIN %r\n  MAX_ESSAI_INCRE 400\n  SAUVEGARDE %d\n"
              "  PRECISION 1e-8\n  ITERATIONS 50\n" % (DT, tfin, sauvegarde)
            + ("  RESTART %d\n" % reprise if reprise else "")
            + "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
            + "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n  TYPE_PENALISATION_PENETRATION 1\n"
            % PENAL + "resultats\n  COPIE 0\n_fin_point_info_\n")


def lance(exe, ech, nom, ecart, type_calcul, fonctions="", rep=None, tfin=TFIN, sauvegarde=0, reprise=0):
    """The displacements of the slave cube's nodes at tfin, or None; in rep (a fresh folder
    if none), its record kept every sauvegarde increments, from the record reprise on."""
    if rep is None:
        rep = kv.dossier("combiner_contact")
    for nom_m, z0 in (("HAUT", 1.0 + ecart), ("BAS", 0.0)):
        kor, lis = cube(z0, nom_m)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".kor"), kor)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".lis"), lis)
    kv.ecrit(os.path.join(rep, "c.info"), texte(type_calcul, fonctions, tfin, sauvegarde, reprise))
    code, sortie = kv.lance(exe, rep, "c")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    if not ech.verifie(code == 0 and ">>>> temps fin (%g) atteint" % tfin in sortie,
                       "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    return kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))


def ecart_max(a, b):
    return max(abs(x - y) for p, q in zip(a, b) for x, y in zip(p, q))


DC = ("differences centrees", "dynamique_explicite\n")
# the calculations that take the increments over later, after another part
REPRENANTS = (("Zhai", "dynamique_explicite_zhai\n"), ("Tchamwa", "dynamique_explicite_tchamwa\n"),
              ("Chung-Lee", "dynamique_explicite_chung_lee\n"), ("Newmark", "dynamique_implicite\n"),
              ("HHT", "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= -0.1\n"), DC)
# the increments after which the parts take over: the step of the first penetration (the
# gap of 5.5e-5 closed at 5.5 steps), the cube pressed, and back to the part after its
# own first steps and the central differences' (its own change of positions of the step
# before then that of increment 2, twice the present one)
SEQUENCES = (("au premier contact", "PS", (5,)), ("en contact", "PS", (20,)),
             ("aller-retour, au premier contact", "SDS", (2, 5)), ("aller-retour, en contact", "SDS", (2, 20)))
# HHT of another alpha before HHT: the chain restarts from a record weighted by it
HHT_AUTRE_ALPHA = ("HHT -0.3", "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= -0.3\n")
F_CHOIX = ("les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
           "    fct= %s\n  fin_parametres_fonction_expression_litterale_\n"
           "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n  fin_parametres_fonction_expression_litterale_\n")
ECART_REPRISES = 5.5e-5


def lignes_reprises(exe, ech):
    """A part taking the increments over from another, of its kind or not, at the hand-overs
    of a choice function: the run ends where the chain of the parts alone ends, each up to
    its hand-over, the next restarted from its record (1e-10 of the largest displacement)."""
    for nom_s, calcul in REPRENANTS:
        precedents = [(DC if nom_s != DC[0] else REPRENANTS[0]), (nom_s, calcul)]
        if nom_s == "HHT":
            precedents.append(HHT_AUTRE_ALPHA)
        for nom_p, precedent in precedents:
            for nom_seq, sequence, bascules in SEQUENCES:
                parties = [{"P": precedent, "S": calcul, "D": DC[1]}[c] for c in sequence]
                if sequence == "SDS" and (nom_p != nom_s or nom_s == DC[0]):
                    continue
                ligne = "%s apres %s, %s" % (nom_s, nom_p if sequence == "PS" else "differences centrees", nom_seq)
                rep = kv.dossier("combiner_contact_chaine")
                debuts = (0,) + bascules
                fins = bascules + (None,)
                chaine = None
                for i, (partie, debut, fin) in enumerate(zip(parties, debuts, fins)):
                    chaine = lance(exe, ech, "%s, partie %d seule" % (ligne, i + 1), ECART_REPRISES, partie, rep=rep,
                                   tfin=TFIN if fin is None else fin * DT, sauvegarde=1, reprise=debut)
                    if chaine is None:
                        break
                if chaine is None:
                    continue
                liste = ("combiner\n  liste_algorithmes_a_combiner_\n"
                         + "".join("  " + partie.replace("\n", "\n  ") for partie in parties)
                         + "fin_liste_algorithmes_a_combiner_\n"
                         "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n")
                choix = " + ".join(["1"] + ["(temps_courant > %r)" % ((n - 0.5) * DT) for n in bascules])
                u = lance(exe, ech, ligne, ECART_REPRISES, liste, F_CHOIX % choix)
                if u is None:
                    continue
                echelle = max(abs(x) for p in chaine for x in p)
                e = ecart_max(chaine, u)
                print("%-100s ecart %.3g (echelle %.3g)" % (ligne, e, echelle))
                ech.verifie(e <= 1e-10 * echelle, "%s: deplacements a %g de la chaine (echelle %g)" % (ligne, e, echelle))


# The bounce of a soft cube (HAUT, 1 mm, E 1000, rho 1, held in UX on x = 0 and in UY on
# y = 0) falling at 0.1 from 0.005 above the clamped cube BAS, penalty contact, steps of
# 0.005: the contact runs from about t = 0.05 to 0.18 (increments 10 to 36), then HAUT flies
# off upwards.
REBOND_DT, REBOND_TFIN = 0.005, 0.3
NEWMARK = "dynamique_implicite\n"
DC_SEUL = "dynamique_explicite\n"
HHT_02 = "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= -0.2\n"
# the first part up to t = 0.1, mid-contact, the second after it
CHOIX_01 = ("les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
            "    fct= 1 + (temps_courant > 0.1)\n  fin_parametres_fonction_expression_litterale_\n"
            "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n  fin_parametres_fonction_expression_litterale_\n")
PILOTAGE_01 = "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"


def combine(*parties):
    return ("combiner\n  liste_algorithmes_a_combiner_\n"
            + "".join("  " + p.replace("\n", "\n  ") for p in parties) + "fin_liste_algorithmes_a_combiner_\n")


def cube_rebond(z0, nom):
    coords = [(x, y, z0 + z) for z in (0.0, 1.0) for x, y in ((0., 0.), (1., 0.), (1., 1.), (0., 1.))]
    kor = "nom_maillage %s\nnoeuds\n  8 NOEUDS\n" % nom
    kor += "".join("  %d %r %r %r\n" % ((n,) + c) for n, c in enumerate(coords, 1))
    kor += "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
    lis = " N_BAS 1 2 3 4\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_TOUS 1 2 3 4 5 6 7 8\n F_HAUT 1 4\n E_TOUT 1\n"
    return kor, lis


def texte_rebond(type_calcul, fonctions="", controle="", tempsfin=REBOND_TFIN):
    deux = lambda ligne: "".join("  nom_mail= %s %s\n" % (m, ligne) for m in ("HAUT", "BAS"))
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
            "domaine_esclave\n  1\n" + fonctions
            + "choix_materiaux\n" + deux("E_TOUT MAT") + "materiaux\n  MAT ISOELAS\n    1000. 0.3\n"
            + "masse_volumique\n" + deux("E_TOUT 1.")
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            + "blocages\n  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_X0 UX\n  nom_mail= HAUT N_Y0 UY\n"
            + "initialisation\n  nom_mail= HAUT N_TOUS 'V3= -0.1'\n"
            + "controle\n  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 1\n"
            % (REBOND_DT, tempsfin) + controle
            + "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 1.\n"
            + "para_energie\n  AFFICHE_INCR_ENERGIE 1\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def ecrit_rebond(rep, texte_info, racine="c", z_haut=1.005):
    """HAUT's bottom at z_haut (1.0: touching BAS)."""
    for nom_m, z0 in (("HAUT", z_haut), ("BAS", 0.0)):
        kor, lis = cube_rebond(z0, nom_m)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".kor"), kor)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".lis"), lis)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte_info)


def lance_rebond(exe, ech, nom, rep, racine="c", tempsfin=REBOND_TFIN, avec_sortie=False):
    """The displacements of HAUT's nodes at the end of the run of rep/racine.info, or None
    (avec_sortie: with the console output)."""
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    u = None
    if ech.verifie(code == 0 and ">>>> temps fin (%g) atteint" % tempsfin in sortie,
                   "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
    return (u, sortie) if avec_sortie else u


def energie_finale(sortie):
    """Kinetic plus internal energy of the last increment printed."""
    cin, int_ = re.findall(r"energies: cin= (\S+) int= (\S+)", sortie)[-1]
    return float(cin) + float(int_)


def reprise_rebond(exe, ech, nom, rep, texte_info, increment):
    """The end of texte_info restarted at increment from the records rep/c.BI of its run."""
    rep2 = kv.dossier("combiner_contact_rebond_reprise")
    ecrit_rebond(rep2, texte_info.replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n  RESTART %d\n" % increment))
    for f in ("c.BI", "c.PI"):
        shutil.copy(os.path.join(rep, f), rep2)
    return lance_rebond(exe, ech, nom, rep2)


# (row, command file, the reference's command file (none: the row's own, unbroken), the
# increment the row restarts from (0: none)): plain Newmark as one part or two, and central
# differences twice, against the scheme alone; central differences under combiner, twice or
# after HHT, restarted mid-contact against the same combination unbroken
LIGNES_REBOND = (
    ("Newmark beta 1/4 gamma 1/2 seul sous combiner", texte_rebond(combine(NEWMARK)), texte_rebond(NEWMARK), 0),
    ("Newmark hht= 0. seul sous combiner",
     texte_rebond(combine("dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= 0.\n")), texte_rebond(NEWMARK), 0),
    ("Newmark deux fois tour a tour", texte_rebond(combine(NEWMARK, NEWMARK)), texte_rebond(NEWMARK), 0),
    ("differences centrees deux fois tour a tour", texte_rebond(combine(DC_SEUL, DC_SEUL)), texte_rebond(DC_SEUL), 0),
    ("differences centrees deux fois, reprise a 21", texte_rebond(combine(DC_SEUL, DC_SEUL)), None, 21),
    ("differences centrees deux fois, reprise a 30", texte_rebond(combine(DC_SEUL, DC_SEUL)), None, 30),
    ("HHT jusqu'a 0.1 puis differences centrees, reprise a 29",
     texte_rebond(combine(HHT_02, DC_SEUL) + PILOTAGE_01, CHOIX_01), None, 29),
    ("Zhai puis Chung-Lee tour a tour",
     texte_rebond(combine("dynamique_explicite_zhai\n", "dynamique_explicite_chung_lee\n")),
     texte_rebond("dynamique_explicite_chung_lee\n"), 0),
    ("Tchamwa puis Chung-Lee tour a tour",
     texte_rebond(combine("dynamique_explicite_tchamwa\n", "dynamique_explicite_chung_lee\n")),
     texte_rebond("dynamique_explicite_chung_lee\n"), 0),
)


def main_rebond(exe, ech):
    lignes = LIGNES_REBOND
    if kv.sanitise(exe):
        lignes = [l for l in lignes if l[0].endswith(("combiner", "reprise a 21", "reprise a 29"))]
    for nom, texte_info, reference, reprise in lignes:
        rep = kv.dossier("combiner_contact_rebond")
        ecrit_rebond(rep, reference or texte_info)
        ref = lance_rebond(exe, ech, nom + ", reference", rep)
        if ref is None:
            continue
        # HAUT has bounced off: its top nodes end above their start
        ech.verifie(min(u[2] for u in ref[4:]) > 0., "%s, reference: pas de rebond %s" % (nom, ref))
        if reprise:
            u = reprise_rebond(exe, ech, nom, rep, texte_info, reprise)
        else:
            ecrit_rebond(rep, texte_info)
            u = lance_rebond(exe, ech, nom, rep)
        if u is None:
            continue
        echelle = max(abs(x) for v in ref for x in v)
        ecart_max = max(abs(a - b) for p, q in zip(ref, u) for a, b in zip(p, q))
        print("%-100s ecart %.3g (echelle %.3g)" % (nom, ecart_max, echelle))
        ech.verifie(ecart_max <= 1e-10 * echelle, "%s: deplacements a %g de la reference (echelle %g)"
                    % (nom, ecart_max, echelle))


# (row, the calculation up to t = 0.1, mid-contact, the explicit one after it): the
# combination ends where the chain ends, the first alone up to 0.1, the second restarted from
# its record of increment 20 (1e-10 of the largest displacement). The contact elements a
# Newmark step leaves carry its rule for a node leaving its face (the force of the release
# and the element kept up to the step's end), which the explicit schemes do not follow: the
# central differences after it kept the elements of the lift-off one step longer, pulling
# the cube back (4e-3 and 8e-3 of the displacement off the chain).
LIGNES_CHAINE_REBOND = (
    ("Newmark jusqu'a 0.1 puis differences centrees, contre la chaine", NEWMARK, DC_SEUL),
    ("HHT jusqu'a 0.1 puis differences centrees, contre la chaine", HHT_02, DC_SEUL),
    ("Newmark jusqu'a 0.1 puis Zhai, contre la chaine", NEWMARK, "dynamique_explicite_zhai\n"),
    ("HHT jusqu'a 0.1 puis Tchamwa, contre la chaine", HHT_02, "dynamique_explicite_tchamwa\n"),
    ("Chung-Lee jusqu'a 0.1 puis Tchamwa, contre la chaine", "dynamique_explicite_chung_lee\n",
     "dynamique_explicite_tchamwa\n"),
    ("Chung-Lee jusqu'a 0.1 puis Newmark, contre la chaine", "dynamique_explicite_chung_lee\n", NEWMARK),
)


def main_chaine_rebond(exe, ech):
    lignes = LIGNES_CHAINE_REBOND
    if kv.sanitise(exe):
        lignes = lignes[:1]
    for nom, avant, apres in lignes:
        rep = kv.dossier("combiner_contact_rebond_chaine")
        ecrit_rebond(rep, texte_rebond(avant, tempsfin=0.1))
        if lance_rebond(exe, ech, nom + ", premiere partie seule", rep, tempsfin=0.1) is None:
            continue
        ecrit_rebond(rep, texte_rebond(apres).replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n  RESTART 20\n"))
        chaine = lance_rebond(exe, ech, nom + ", seconde partie reprise", rep)
        if chaine is None:
            continue
        rep2 = kv.dossier("combiner_contact_rebond_chaine")
        ecrit_rebond(rep2, texte_rebond(combine(avant, apres) + PILOTAGE_01, CHOIX_01))
        u = lance_rebond(exe, ech, nom, rep2)
        if u is None:
            continue
        echelle = max(abs(x) for v in chaine for x in v)
        ecart = max(abs(a - b) for p, q in zip(chaine, u) for a, b in zip(p, q))
        print("%-100s ecart %.3g (echelle %.3g)" % (nom, ecart, echelle))
        ech.verifie(ecart <= 1e-10 * echelle, "%s: deplacements a %g de la chaine (echelle %g)" % (nom, ecart, echelle))


# A scheme taking over from another mid-contact (t = 0.1): the state at t is in balance with
# the contact forces, which the central differences' accelerations at t hold, and the
# balance of t is that of this state. The balance of a Chung-Lee step is that of its start,
# where its forces were evaluated: the energies it hands over stand one step behind the state
# at t (its run alone gives those of the state at t = 0.1 at the next increment).
TCHAMWA, ZHAI, CHUNG_LEE = "dynamique_explicite_tchamwa\n", "dynamique_explicite_zhai\n", "dynamique_explicite_chung_lee\n"
# (row, the calculation up to 0.1, the one after it, the increment whose balance is that of
# the state at 0.1 in the first one's run alone, the increment of the hand-over the
# combination is restarted from, 0: none)
RELAIS = (
    ("HHT jusqu'a 0.1 puis differences centrees", HHT_02, DC_SEUL, 20, 0),
    ("Newmark jusqu'a 0.1 puis differences centrees", NEWMARK, DC_SEUL, 20, 0),
    ("Tchamwa jusqu'a 0.1 puis differences centrees", TCHAMWA, DC_SEUL, 20, 0),
    ("Zhai jusqu'a 0.1 puis differences centrees", ZHAI, DC_SEUL, 20, 0),
    ("Chung-Lee jusqu'a 0.1 puis differences centrees", CHUNG_LEE, DC_SEUL, 21, 20),
    ("Newmark jusqu'a 0.1 puis Tchamwa", NEWMARK, TCHAMWA, 20, 0),
    ("Newmark jusqu'a 0.1 puis Zhai", NEWMARK, ZHAI, 20, 0),
    ("Newmark jusqu'a 0.1 puis Chung-Lee", NEWMARK, CHUNG_LEE, 20, 0),
    ("Chung-Lee jusqu'a 0.1 puis Newmark", CHUNG_LEE, NEWMARK, 21, 20),
    ("Chung-Lee jusqu'a 0.1 puis HHT", CHUNG_LEE, HHT_02, 21, 20),
    ("Chung-Lee jusqu'a 0.1 puis Zhai", CHUNG_LEE, ZHAI, 21, 20),
    ("Chung-Lee jusqu'a 0.1 puis Tchamwa", CHUNG_LEE, TCHAMWA, 21, 20),
)


def bilans(sortie):
    """By increment, its last balance printed (the converged one): (kinetic plus internal
    energy, that minus the external work plus the penalty energy when printed apart)."""
    b = {}
    for bloc in re.split(r"INCREMENT DE CHARGE : ", sortie)[1:]:
        energies = re.findall(r"energies: cin= (\S+) int= (\S+) ext= (\S+)", bloc)
        if not energies:
            continue
        cin, int_, ext = (float(x) for x in energies[-1])
        penalisation = re.findall(r"energies de contact: penalisation= (\S+)", bloc)
        pen = float(penalisation[-1]) if penalisation else 0.
        b[int(bloc.split()[0])] = (cin + int_, cin + int_ - ext + pen)
    return b


def main_relais(exe, ech):
    """No energy made at the hand-over: the kinetic plus internal energy at the end stays
    within the balance of the state handed over (the first calculation's alone at t = 0.1)
    by the error of the one taking over on this motion: the largest departure of its
    balance from the initial energy over the bounce alone (its final one is a cancellation
    of the contact phases' errors, which change sign with the step). For HHT, which loses
    energy, also within the initial energy plus twice what central differences alone leave
    over it. Restarted from the record of the hand-over, the combination ends with the
    displacements and the energy of its run unbroken (1e-10 of their scale: the same
    operations)."""
    lignes = RELAIS
    if kv.sanitise(exe):
        lignes = [l for l in lignes if l[0].startswith("HHT") or l[0] in (
            "Chung-Lee jusqu'a 0.1 puis differences centrees", "Chung-Lee jusqu'a 0.1 puis Newmark",
            "Chung-Lee jusqu'a 0.1 puis Tchamwa")]
    e0 = 0.5 * 0.1 ** 2  # HAUT's unit mass at 0.1
    rep = kv.dossier("combiner_contact_relais")
    seuls = {}

    def seul(calcul):
        if calcul not in seuls:
            ecrit_rebond(rep, texte_rebond(calcul))
            u, sortie = lance_rebond(exe, ech, "%s seul" % calcul.split()[0], rep, avec_sortie=True)
            seuls[calcul] = None if u is None else (sortie, bilans(sortie))
        return seuls[calcul]

    for nom, avant, apres, increment, reprise in lignes:
        s_avant, s_apres = seul(avant), seul(apres)
        if s_avant is None or s_apres is None:
            continue
        e_relais = s_avant[1][increment][1]
        marge = max(abs(b[1] - e0) for b in s_apres[1].values())
        # mid-contact, the balance of Tchamwa or Zhai is that of their own velocities, which
        # lead the second-order ones by a term in the accelerations (the contact's): the taker
        # goes on from the latter, within the departure of the first one's balance at the
        # switch from the initial energy
        if avant in (TCHAMWA, ZHAI):
            marge += abs(e_relais - e0)
            e_relais = e0
        texte_info = texte_rebond(combine(avant, apres) + PILOTAGE_01, CHOIX_01)
        ecrit_rebond(rep, texte_info)
        u, sortie = lance_rebond(exe, ech, nom, rep, avec_sortie=True)
        if u is None:
            continue
        e = energie_finale(sortie)
        print("%-100s energie %.8g (au relais %.8g, marge %.3g)" % (nom, e, e_relais, marge))
        ech.verifie(abs(e - e_relais) <= marge, "%s: energie finale %.8g a %.3g de celle du relais %.8g (marge %.3g)"
                    % (nom, e, e - e_relais, e_relais, marge))
        if reprise:
            ligne = "%s, reprise a %d" % (nom, reprise)
            rep2 = kv.dossier("combiner_contact_relais_reprise")
            ecrit_rebond(rep2, texte_info.replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n  RESTART %d\n" % reprise))
            for f in ("c.BI", "c.PI"):
                shutil.copy(os.path.join(rep, f), rep2)
            u2, sortie2 = lance_rebond(exe, ech, ligne, rep2, avec_sortie=True)
            if u2 is not None:
                echelle = max(abs(x) for v in u for x in v)
                ecart_u = max(abs(a - b) for p, q in zip(u, u2) for a, b in zip(p, q))
                e2 = energie_finale(sortie2)
                print("%-100s ecart %.3g (echelle %.3g), energie %.8g" % (ligne, ecart_u, echelle, e2))
                ech.verifie(ecart_u <= 1e-10 * echelle and abs(e2 - e) <= 1e-10 * e,
                            "%s: deplacements a %g de ceux du calcul sans reprise (echelle %g), energie finale %.10g"
                            " (sans reprise %.10g)" % (ligne, ecart_u, echelle, e2, e))
        if avant is HHT_02:
            ech.verifie(min(v[2] for v in u[4:]) > 0., "%s: pas de rebond %s" % (nom, u))
            marge_e0 = 2. * abs(energie_finale(seul(DC_SEUL)[0]) - e0)
            ech.verifie(e <= e0 + marge_e0, "%s: energie finale %.8g au-dela de l'initiale %g (marge %.3g)"
                        % (nom, e, e0, marge_e0))


# Each increment computed by an implicit and an explicit scheme in turn, no choice function,
# the last validating: the other's pass leaves nothing behind, so the run ends where the last
# alone ends (1e-10 of the largest displacement), the soft cube bouncing from a gap or from
# touching BAS. What the implicit passes left caught these rows: the master face's projection
# (the shares of the contact forces on its nodes at the next explicit step), the moduli and
# the volume of the master element's last evaluation (the penalty of an element Tchamwa makes
# before its internal forces), the contact point a pass moved on an element of the starting
# geometry, which no commit had given a point at t, and Tchamwa's commit of the contacts it
# follows and releases after its step (from 1.3e-5 of the displacement for the central
# differences to 15 % for Tchamwa from touching). (row's parts, the last validating)
IMPLICITES = (("Newmark", NEWMARK), ("HHT", HHT_02))
EXPLICITES = (("differences centrees", DC_SEUL), ("Zhai", ZHAI), ("Tchamwa", TCHAMWA), ("Chung-Lee", CHUNG_LEE))
LIGNES_TOUR_A_TOUR = tuple(paire for i in IMPLICITES for e in EXPLICITES for paire in ((i, e), (e, i)))
# HAUT's bottom: the gap of the bounce, and touching BAS (the elements of the starting geometry)
DEPARTS_TOUR_A_TOUR = (("ecart 0.005", 1.005), ("au contact", 1.0))


def main_tour_a_tour(exe, ech):
    lignes = LIGNES_TOUR_A_TOUR
    if kv.sanitise(exe):
        lignes = [l for l in lignes if (l[0][0], l[1][0]) in (("Newmark", "Tchamwa"), ("HHT", "differences centrees"))]
    rep = kv.dossier("combiner_contact_tour_a_tour")
    seuls = {}
    for nom_depart, z_haut in DEPARTS_TOUR_A_TOUR:
        for (nom_1, calcul_1), (nom_2, calcul_2) in lignes:
            nom = "%s non valide puis %s, %s" % (nom_1, nom_2, nom_depart)
            if (calcul_2, z_haut) not in seuls:
                ecrit_rebond(rep, texte_rebond(calcul_2), z_haut=z_haut)
                seuls[(calcul_2, z_haut)] = lance_rebond(exe, ech, "%s seul, %s" % (nom_2, nom_depart), rep)
            seul = seuls[(calcul_2, z_haut)]
            if seul is None:
                continue
            ecrit_rebond(rep, texte_rebond(combine(calcul_1, calcul_2)), z_haut=z_haut)
            u = lance_rebond(exe, ech, nom, rep)
            if u is None:
                continue
            echelle = max(abs(x) for v in seul for x in v)
            e = ecart_max(seul, u)
            print("%-100s ecart %.3g (echelle %.3g)" % (nom, e, echelle))
            ech.verifie(e <= 1e-10 * echelle, "%s: deplacements a %g du calcul seul (echelle %g)" % (nom, e, echelle))


# Bodies touching at the start: each part's initialisation meets the contacts of the
# starting geometry. (row, parts of the combination, each increment by all of them, the
# last validating; the reference, that last part alone)
MEMES_CALCULS = {"non_dynamique": "non_dynamique\n", "Newmark": "dynamique_implicite\n",
                 "HHT": AUTRES[1][1], "differences centrees": DC[1], "Zhai": "dynamique_explicite_zhai\n",
                 "Tchamwa": "dynamique_explicite_tchamwa\n", "Chung-Lee": "dynamique_explicite_chung_lee\n"}
LIGNES_DEPART = (
    ("Newmark", "Newmark"), ("Zhai", "Newmark"), ("differences centrees", "Chung-Lee"), ("Chung-Lee", "HHT"),
    ("Tchamwa", "differences centrees"), ("HHT", "Zhai", "Newmark"),
)
# the static press of the two cubes touching (10 MPa on the top, ramp to 1 at t = 1): the
# parts of the combination, then the calculation alone
# parts of the combination, then the calculation alone; contact type
LIGNES_PRESSE = ((("non_dynamique", "non_dynamique"), 2), (("non_dynamique", "non_dynamique", "non_dynamique"), 2),
                 (("non_dynamique", "non_dynamique"), 1), (("non_dynamique", "non_dynamique"), 3))


def texte_presse(type_calcul, contact_type):
    deux = lambda ligne: "".join("  nom_mail= %s %s\n" % (m, ligne) for m in ("HAUT", "BAS"))
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
            "domaine_esclave\n  1\n"
            + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
            + "masse_volumique\n" + deux("E_TOUT %r" % RHO)
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            + "charges\n  nom_mail= HAUT F_HAUT PRESSION 10.\n"
            + "blocages\n  nom_mail= BAS N_BAS UZ\n  nom_mail= HAUT N_X0 UX\n  nom_mail= BAS N_X0 UX\n"
              "  nom_mail= HAUT N_Y0 UY\n  nom_mail= BAS N_Y0 UY\n"
            + "typecharge\n  TYPE4 COURBEPOLYLINEAIRE_1_D\n  Debut_des_coordonnees_des_points\n"
              "  Coordonnee dim= 2 0. 0.\n  Coordonnee dim= 2 1. 1.\n  Fin_des_coordonnees_des_points\n"
            + "controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n"
            + "para_contact\n  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 1.\n" % contact_type
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def lance_presse(exe, ech, nom, type_calcul, contact_type):
    """The displacements of the upper cube's nodes and the number of contact elements in
    the .cont file at the end, or None."""
    rep = kv.dossier("combiner_contact_presse")
    for nom_m, z0 in (("HAUT", 1.0), ("BAS", 0.0)):
        kor, lis = cube_rebond(z0, nom_m)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".kor"), kor)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".lis"), lis)
    kv.ecrit(os.path.join(rep, "c.info"), texte_presse(type_calcul, contact_type))
    code, sortie = kv.lance(exe, rep, "c")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    with open(os.path.join(rep, "c.cont")) as f:
        nb = f.read().count("noeud esclave")
    return kv.lit_dpl(os.path.join(rep, "c1_dpl.points")), nb


def main_depart(exe, ech):
    """Bodies touching at the start: one contact element per slave node whatever the number
    of parts, and the run ends where the last part alone ends (1e-10 of the largest
    displacement)."""
    for parties, contact_type in LIGNES_PRESSE:
        nom = "presse statique, contact %d, %s" % (contact_type, " puis ".join(parties))
        ref = lance_presse(exe, ech, nom + ", seul", MEMES_CALCULS[parties[-1]], contact_type)
        val = lance_presse(exe, ech, nom, combine(*[MEMES_CALCULS[p] for p in parties]), contact_type)
        if ref is None or val is None:
            continue
        ech.verifie(ref[1] == 4 and val[1] == 4, "%s: %d et %d elements de contact, 4 attendus" % (nom, ref[1], val[1]))
        echelle = max(abs(x) for u in ref[0] for x in u)
        e = ecart_max(ref[0], val[0])
        print("%-100s ecart %.3g (echelle %.3g)" % (nom, e, echelle))
        ech.verifie(e <= 1e-10 * echelle, "%s: deplacements a %g du calcul seul (echelle %g)" % (nom, e, echelle))
    lignes = LIGNES_DEPART[:2] if kv.sanitise(exe) else LIGNES_DEPART
    for parties in lignes:
        nom = "contact au depart, " + " puis ".join(parties)
        seul = lance(exe, ech, nom + ", seul", 0.0, MEMES_CALCULS[parties[-1]])
        u = lance(exe, ech, nom, 0.0, combine(*[MEMES_CALCULS[p] for p in parties]))
        if seul is None or u is None:
            continue
        echelle = max(abs(x) for p in seul for x in p)
        e = ecart_max(seul, u)
        print("%-100s ecart %.3g (echelle %.3g)" % (nom, e, echelle))
        ech.verifie(e <= 1e-10 * echelle, "%s: deplacements a %g du calcul seul (echelle %g)" % (nom, e, echelle))


# A strip [0,100] x [0,10] of 40 membrane quadrangles, held at x = 0, pulled by a constant
# end force of 100 from the first step (no contact): Zhai taking the increments over at step
# 301 of 320, under way, from another scheme or from its record.
BANDE_DT, BANDE_TFIN, BANDE_RELAIS = 5.0e-8, 1.6e-5, 1.5e-5
HHT_01 = "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= -0.1\n"
CHOIX_BANDE = CHOIX_01.replace("(temps_courant > 0.1)", "(temps_courant > %r)" % BANDE_RELAIS)


def texte_bande(type_calcul, fonctions="", tempsfin=BANDE_TFIN, reprise=0):
    noeuds = "".join("  %d %r %r 0.\n" % (21 * j + i + 1, 5.0 * i, 5.0 * j) for j in range(3) for i in range(21))
    elements = "".join("  %d QUADRANGLE LINEAIRE %d %d %d %d\n" % (20 * j + i, 21 * j + i, 21 * j + i + 1,
                                                                    21 * j + i + 22, 21 * j + i + 21)
                       for j in range(2) for i in range(1, 21))
    return ("TYPE_DE_CALCUL\n" + type_calcul + "nom_maillage BANDE\nnoeuds\n  63 NOEUDS\n" + noeuds
            + "elements\n  40 ELEMENTS\n" + elements
            + " N_L0 21\n N_L1 42\n N_L2 63\n N_X0 1 22 43\n N_TOUT " + " ".join(str(n) for n in range(1, 64))
            + "\n E_TOUT " + " ".join(str(e) for e in range(1, 41)) + "\n" + fonctions
            + "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT ISOELAS2D_C\n    210000. 0.3\n"
            "masse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT 1.\n"
            "charges\n  N_L0 PONCTUELLE 25 0. 0.\n  N_L1 PONCTUELLE 50 0. 0.\n  N_L2 PONCTUELLE 25 0. 0.\n"
            "blocages\n  N_X0 UX\n  N_TOUT UY UZ\ntypecharge\n  TYPE3\n"
            "controle\n  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE %d\n"
            % (BANDE_DT, tempsfin, 1 if reprise or tempsfin != BANDE_TFIN else 0)
            + ("  RESTART %d\n" % reprise if reprise else "")
            + "para_energie\n  AFFICHE_INCR_ENERGIE 1\nresultats\n  COPIE 0\n_fin_point_info_\n")


# (row, the scheme up to step 300, whether Zhai restarts from its record rather than taking
# over under combiner)
BANDE_ZHAI = (
    ("Newmark puis Zhai", NEWMARK, False),
    ("HHT puis Zhai", HHT_01, False),
    ("differences centrees puis Zhai", DC_SEUL, False),
    ("Tchamwa puis Zhai", TCHAMWA, False),
    ("Zhai repris de l'enregistrement de HHT", HHT_01, True),
)


def main_bande_zhai(exe, ech):
    """Zhai going on from another scheme's state makes no energy: the balance printed at the
    end (kinetic plus internal energy minus the work of the force, exact for a constant force)
    stays within that of the first scheme alone at the hand-over by the largest departure of
    Zhai's own balance over the run alone (its two-step formulas have no step before of
    their own there: weighing none took (1 + phi) dt a(t) for the change of velocity of the
    first step, and the energy grew by 1e-3 of the whole in that one step)."""
    lignes = BANDE_ZHAI
    if kv.sanitise(exe):
        lignes = [l for l in lignes if l[0].startswith(("Newmark", "Zhai"))]
    rep = kv.dossier("combiner_bande_zhai")
    seuls = {}

    def seul(calcul):
        if calcul not in seuls:
            kv.ecrit(os.path.join(rep, "c.info"), texte_bande(calcul))
            code, sortie = kv.lance(exe, rep, "c")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s seul: rapport du sanitizer" % calcul.split()[0])
            ok = ech.verifie(code == 0 and ">>>> temps fin (%g) atteint" % BANDE_TFIN in sortie,
                             "%s seul: code %d\n%s" % (calcul.split()[0], code, kv.fin_de_sortie(sortie)))
            seuls[calcul] = bilans(sortie) if ok else None
        return seuls[calcul]

    zhai = seul(ZHAI)
    if zhai is None:
        return
    marge = max(abs(b[1]) for b in zhai.values())
    n_relais = int(round(BANDE_RELAIS / BANDE_DT))
    for nom, avant, reprise in lignes:
        b_avant = seul(avant)
        if b_avant is None:
            continue
        e_relais = b_avant[n_relais][1]
        if reprise:
            kv.ecrit(os.path.join(rep, "c.info"), texte_bande(avant, tempsfin=BANDE_RELAIS))
            code, sortie = kv.lance(exe, rep, "c")
            if not ech.verifie(code == 0, "%s, premiere partie: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                continue
            texte_info = texte_bande(ZHAI, reprise=n_relais)
        else:
            texte_info = texte_bande(combine(avant, ZHAI) + PILOTAGE_01, CHOIX_BANDE)
        kv.ecrit(os.path.join(rep, "c.info"), texte_info)
        code, sortie = kv.lance(exe, rep, "c")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
        if not ech.verifie(code == 0 and ">>>> temps fin (%g) atteint" % BANDE_TFIN in sortie,
                           "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        b = bilans(sortie)
        e = b[max(b)][1]
        marge_ligne = marge
        # Tchamwa's balance is that of its velocities, which lag the second-order ones by
        # (phi - 1/2) dt a under the constant force: Zhai goes on from the latter, within
        # that departure
        if avant == TCHAMWA:
            marge_ligne += abs(e_relais)
            e_relais = 0.
        print("%-100s bilan %.4g (au relais %.4g, marge %.3g)" % (nom, e, e_relais, marge_ligne))
        ech.verifie(abs(e - e_relais) <= marge_ligne, "%s: bilan final %.4g a %.3g de celui du relais %.4g (marge %.3g)"
                    % (nom, e, e - e_relais, e_relais, marge_ligne))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    main_depart(exe, ech)
    lignes_reprises(exe, ech)
    main_rebond(exe, ech)
    main_chaine_rebond(exe, ech)
    main_relais(exe, ech)
    main_tour_a_tour(exe, ech)
    main_bande_zhai(exe, ech)
    for nom_autre, autre in AUTRES:
        for nom_ecart, ecart in ECARTS:
            ligne = "%s, %s" % (nom_autre, nom_ecart)
            seul = lance(exe, ech, ligne + ", seul", ecart, autre)
            if seul is None:
                continue
            echelle = max(abs(x) for u in seul for x in u)
            # the cube has bounced off: its nodes have moved up past their start
            ech.verifie(min(u[2] for u in seul) > 0., "%s, seul: pas de rebond %s" % (ligne, seul))
            liste = ("combiner\n  liste_algorithmes_a_combiner_\n  dynamique_explicite\n  "
                     + autre.replace("\n", "\n  ") + "fin_liste_algorithmes_a_combiner_\n")
            seule = "combiner\n  liste_algorithmes_a_combiner_\n  " + autre.replace("\n", "\n  ") \
                + "fin_liste_algorithmes_a_combiner_\n"
            for nom_validation, type_calcul, fonctions in (
                    ("seul sous combiner", seule, ""),
                    ("le dernier valide", liste, ""),
                    ("fonction de validation", liste + "  PARA_TYPE_DE_CALCUL\n    gestion_sauvegarde_ f_valide\n",
                     F_VALIDE)):
                nom = "%s, %s" % (ligne, nom_validation if type_calcul is seule else
                                  "differences centrees non validees puis " + nom_validation)
                u = lance(exe, ech, nom, ecart, type_calcul, fonctions)
                if u is None:
                    continue
                ecart_max = max(abs(a - b) for p, q in zip(seul, u) for a, b in zip(p, q))
                print("%-100s ecart %.3g (echelle %.3g)" % (nom, ecart_max, echelle))
                ech.verifie(ecart_max <= 1e-10 * echelle,
                            "%s: deplacements a %g du calcul seul (echelle %g)" % (nom, ecart_max, echelle))
    ech.fin()


if __name__ == "__main__":
    main()
