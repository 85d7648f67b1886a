"""The numerical viscosity under every calculation, with and without a penalty contact: a
cube of one 8-node hexahedron (HAUT) pressed onto another (BAS) whose top face it touches,
penalty contact (CONTACT_TYPE 2), or HAUT held on its bottom face without contact. Each of
AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1 to 4 and the critical viscosity of PARA_TYPE_DE_CALCUL
(parametre_calcul_de_la_viscosite_, which turns it to 4) under the two static calculations,
Newmark, HHT, the dynamic relaxation, each explicit scheme and combiner: a run either reaches
its final time (exit 0) or is refused at reading, before its first increment, with a message
on the damping and the file and line of its record (exit 1). None stops on an internal error.

Refused: Bonelli and non_dyna_contact, whose balances have no viscous force, with any value
other than 0; Runge-Kutta and Bonelli with contact (their refusal of the contact comes first
when no damping record is refused before it); the value 4 under a calculation whose damping is
built on the mass (the explicit schemes, the relaxation, a combination holding one of them)
when no parametre_calcul_de_la_viscosite_ gives the kind of the critical viscosity, stopped
once the file is read, before the first increment, naming the line of the record. Under
combiner, the critical viscosity of the combination's PARA_TYPE_DE_CALCUL is that of each
part without one of its own. Under non_dynamique the modes 2 to 4 are not
static ones: the run says so and goes on without them, to the answer without viscosity.
Under non_dynamique with mode 1 the viscosity acts on the iterations only: a converged
increment is the static balance, the same as without viscosity (1e-6 of the displacement,
the residual's bound PRECISION 1e-8 over the stiffness). non_dyna_contact with the value 0
runs and ends where non_dynamique ends.

Under the sanitizers every refusal runs, and of the computing rows those with contact and
the values 0, 1 and 4 (some 80 runs, most stopped at reading).

The faults these rows caught: non_dyna_contact with a viscosity stopped at its first iteration
on an internal error ("tailles non egales", a viscous-force vector it never sized); the value
4 without the kind of the critical viscosity stopped the mass-damped schemes at their first
step on an internal error ("type_calcul_visqu_critique= 0 n'est pas pris actuellement en
compte"), and so did the critical viscosity given to combiner, which its parts did not take.
"""
import os
import re

import kvcases as kv

PRESSION = 10.
V = 1000.   # velocity of the top face in dynamics (mm/s)
DT_DYN, TFIN_DYN = 1.0e-8, 3.0e-8   # well below the cube's critical step (about 1.9e-7)

CALCULS = (
    ("non_dynamique", "non_dynamique\n", "statique"),
    ("non_dyna_contact", "non_dyna_contact\n", "statique"),
    ("Newmark", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n", "dynamique"),
    ("HHT", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= -0.1\n", "dynamique"),
    ("relaxation", "dynamique_relaxation_dynam\n", "statique"),
    ("differences centrees", "dynamique_explicite\n", "dynamique"),
    ("Zhai", "dynamique_explicite_zhai\nPARA_TYPE_DE_CALCUL\n  phi_minus= 0.5 grand_phi= 0.5 gamma= 0.5 beta= "
     "0.0833333333333333\n", "dynamique"),
    ("Chung-Lee", "dynamique_explicite_chung_lee\n", "dynamique"),
    ("Tchamwa", "dynamique_explicite_tchamwa\n", "dynamique"),
    ("Runge-Kutta", "dynamique_Runge_Kutta\n", "dynamique"),
    ("Bonelli", "dynamique_explicite_bonelli\n", "dynamique"),
    ("combiner statique", "combiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n"
     "  fin_liste_algorithmes_a_combiner_\n", "statique"),
    ("combiner differences centrees", "combiner\n  liste_algorithmes_a_combiner_\n  dynamique_explicite\n"
     "  fin_liste_algorithmes_a_combiner_\n", "dynamique"),
    ("combiner Newmark et differences centrees", "combiner\n  liste_algorithmes_a_combiner_\n"
     "  dynamique_implicite\n  dynamique_explicite\n  fin_liste_algorithmes_a_combiner_\n", "dynamique"),
)
# the damping's record, in para_dedies_dynamique or PARA_TYPE_DE_CALCUL
AMORTISSEMENTS = [("amortissement %d" % k, "AMORTISSEMENT_VISCOSITE_ARTIFICIELLE %d" % k) for k in range(5)] + [
    ("viscosite critique", "parametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 1 opt_cal_C_critique= 1")]


def cube(z0, nom):
    coords = [(x, y, z0 + z) for z in (0.0, 1.0) for y in (0.0, 1.0) for x in (0.0, 1.0)]
    kor = "nom_maillage %s\nnoeuds\n  8 NOEUDS\n" % nom
    kor += "".join("  %d %r %r %r\n" % ((n,) + c) for n, c in enumerate(coords, 1))
    kor += "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 4 3 5 6 8 7\n"
    lis = " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n N_X0 1 3 5 7\n N_Y0 1 2 5 6\n E_TOUT 1\n F_HAUT 1 4\n"
    return kor, lis


def texte(calcul, genre, record, contact):
    type_calcul = calcul
    para_dyn = ""
    if record.startswith("parametre_"):
        if "PARA_TYPE_DE_CALCUL" in type_calcul:
            type_calcul += "  " + record + "\n"
        elif type_calcul.startswith("combiner"):
            type_calcul += "  PARA_TYPE_DE_CALCUL\n    " + record + "\n"
        else:
            type_calcul += "PARA_TYPE_DE_CALCUL\n  " + record + "\n"
    else:
        para_dyn = "para_dedies_dynamique\n  %s\n" % record
    deux = lambda ligne: "".join("  nom_mail= %s %s\n" % (m, ligne) for m in ("HAUT", "BAS"))
    # the relaxation's residual with contact stalls at its rounding, some 6e-5 here
    precision = 1e-3 if calcul.startswith("dynamique_relaxation") else 1e-8
    if genre == "statique":
        controle = "  DELTAt 1.\n  DELTAtMAXI 1.\n  TEMPSFIN 2.\n  ITERATIONS 50\n"
        courbe = "les_courbes_1D\n  pll CPL1D DdlP 0. 0. 1. 1. 2. 0.5 FdlP\n"
        charge = "  nom_mail= HAUT F_HAUT PRESSION %r COURBE_CHARGE: pll\n" % PRESSION
        initiale = ""
    else:
        controle = "  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS 50\n" % (DT_DYN, TFIN_DYN)
        courbe = ""
        charge = "  nom_mail= HAUT F_HAUT PRESSION %r\n" % PRESSION
        # the top face pressed down at V: a motion the damping acts on from the first step
        initiale = "initialisation\n  nom_mail= HAUT N_HAUT 'V3= %r'\n" % -V
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
            + ("domaine_esclave\n  1\n" if contact else "") + courbe
            + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
            + ("zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n" if contact else "")
            + "charges\n" + charge
            + "blocages\n  nom_mail= BAS N_BAS UZ\n" + deux("N_X0 UX") + deux("N_Y0 UY")
            + ("" if contact else "  nom_mail= HAUT N_BAS UZ\n") + initiale
            + "controle\n" + controle + "  PRECISION %r\n  SAUVEGARDE 0\n" % precision + para_dyn
            + ("para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 1.0\n" if contact else "")
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def ligne_de(info, record):
    return next(i for i, l in enumerate(info.split("\n"), 1) if record in l)


# the calculations whose damping is built on the mass, the critical one included
PAR_LA_MASSE = ("relaxation", "differences centrees", "Zhai", "Chung-Lee", "Tchamwa", "Runge-Kutta",
                "combiner differences centrees", "combiner Newmark et differences centrees")


def refus_attendu(nom_c, k, critique, contact):
    """The message of a run refused before its first increment, None for a run that
    computes: k the damping asked for, critique when by parametre_calcul_de_la_viscosite_."""
    # the damping's record comes before para_contact: its refusal is the first
    if k != 0 and nom_c in ("Bonelli", "non_dyna_contact"):
        return "amortissement numerique"
    if contact and nom_c in ("Runge-Kutta", "Bonelli"):
        return "contact"
    if k == 4 and not critique and nom_c in PAR_LA_MASSE:
        return "parametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 1, 2 ou 3"
    return None


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    statiques = {}
    resultats = {}
    # under the sanitizers the computing rows are those with contact, the fault's path, and
    # the values 0, 1 and the critical ones (2 and 3 take the paths of 1); every refusal runs
    partiel = kv.sanitise(exe)
    for nom_c, calcul, genre in CALCULS:
        for contact in (False, True):
            for nom_a, record in AMORTISSEMENTS:
                k = 4 if record.startswith("parametre_") else int(record.split()[-1])
                nom = "%s, %s, %s" % (nom_c, nom_a, "contact" if contact else "sans contact")
                refus = refus_attendu(nom_c, k, record.startswith("parametre_"), contact)
                if partiel and refus is None and (not contact or k in (2, 3)):
                    continue
                rep = kv.dossier("viscosite")
                for nom_m, z0 in (("HAUT", 1.0), ("BAS", 0.0)):
                    kor, lis = cube(z0, nom_m)
                    kv.ecrit(os.path.join(rep, nom_m.lower() + ".kor"), kor)
                    kv.ecrit(os.path.join(rep, nom_m.lower() + ".lis"), lis)
                info = texte(calcul, genre, record, contact)
                kv.ecrit(os.path.join(rep, "c.info"), info)
                code, sortie = kv.lance(exe, rep, "c", attente=120)
                fin = kv.fin_de_sortie(sortie, 15)
                ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
                print("%-75s code %d%s" % (nom, code, ", refuse" if refus else ""))
                if refus is not None:
                    ech.verifie(code == 1 and "INCREMENT DE CHARGE" not in sortie and refus in sortie
                                and "fichier c.info ligne" in sortie,
                                "%s: pas refuse a la lecture (%s, avec le fichier et la ligne), code %d\n%s"
                                % (nom, refus, code, fin))
                    if refus != "contact":
                        lieu = "fichier c.info ligne %d" % ligne_de(info, record)
                        ech.verifie(lieu in sortie, "%s: le lieu %s n'est pas donne\n%s" % (nom, lieu, fin))
                    continue
                if not ech.verifie(code == 0 and "tailles non egales" not in sortie,
                                   "%s: code %d\n%s" % (nom, code, fin)):
                    continue
                resultats[(nom_c, nom_a, contact)] = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
                if nom_c in ("non_dynamique", "non_dyna_contact"):
                    ech.verifie(("n'est pas disponible en statique" in sortie) == (nom_c == "non_dynamique" and k > 1),
                                "%s: l'amortissement %d ignore en statique n'est pas dit (ou l'est a tort)\n%s"
                                % (nom, k, fin))
                    statiques[(nom_c, k, contact)] = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
    # the static balance does not depend on the viscosity of its iterations
    for (nom_c, k, contact), u in sorted(statiques.items()):
        ref = statiques.get(("non_dynamique", 0, contact))
        if ref is None:
            continue
        echelle = max(abs(x) for p in ref for x in p)
        ecart = max(abs(a - b) for p, q in zip(ref, u) for a, b in zip(p, q))
        nom = "%s, amortissement %d, %s" % (nom_c, k, "contact" if contact else "sans contact")
        print("%-60s ecart a non_dynamique sans amortissement %.3g (echelle %.3g)" % (nom, ecart, echelle))
        ech.verifie(echelle > 0. and ecart <= 1e-6 * echelle, "%s: %g de l'equilibre sans amortissement (echelle %g)"
                    % (nom, ecart, echelle))
    # the critical viscosity given to combiner is that of its part: the combination of the
    # central differences alone ends where they end, away from their undamped end
    for contact in (False, True):
        seul, combine, sans = (resultats.get((c, a, contact)) for c, a in (
            ("differences centrees", "viscosite critique"), ("combiner differences centrees", "viscosite critique"),
            ("differences centrees", "amortissement 0")))
        nom = "combiner, viscosite critique, %s" % ("contact" if contact else "sans contact")
        if partiel and not contact:
            continue
        if not ech.verifie(None not in (seul, combine, sans), "%s: resultats absents" % nom):
            continue
        echelle = max(abs(x) for p in seul for x in p)
        ecart = max(abs(a - b) for p, q in zip(seul, combine) for a, b in zip(p, q))
        effet = max(abs(a - b) for p, q in zip(seul, sans) for a, b in zip(p, q))
        print("%-60s ecart au calcul seul %.3g, effet de l'amortissement %.3g (echelle %.3g)"
              % (nom, ecart, effet, echelle))
        ech.verifie(ecart <= 1e-10 * echelle < effet,
                    "%s: %g du calcul seul, amortissement %g (echelle %g)" % (nom, ecart, effet, echelle))
    ech.fin()


if __name__ == "__main__":
    main()
