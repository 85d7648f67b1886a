"""Newmark (dynamique_implicite, beta 0.25, gamma 0.5) with each contact type on the punches
of contact_grand_pas: a steel punch of height 0.5 on a steel base 0.5 thick, frictionless,
its top pressed (u = -1e-3 at t = 1), lifted (+2e-3 at 2) and pressed again (-1e-3 at 3),
in 3D (hexahedra, "decale": 3 x 3 on 4 x 4), in plane strain ("plan_decale": 3 on 4
quadrangles) and in axisymmetry ("axisymetrique", the same meridian rectangles). The steps
(0.05 to 1) are some 1e5 periods of the parts: each Newmark run is quasi-static, and its
force on the top of the punch is that of non_dyna_contact in the same steps, within 1e-6
(1e-5 for the conditions pressed back after the lift).
Every run ends with exit 0, all the punch's bottom nodes pushing in the .cont, their forces
adding up to that force (the checks of contact_grand_pas).

  - CONTACT_TYPE 3: its conditions are imposed in one operation each, the system left in the
    initial unknowns. The Newmark iteration applied only those of type 1: the slave nodes,
    marked as held by their conditions, held nothing, and the first contact increment did
    not converge (the norm stayed at 1). Rows: the press alone in steps of 0.05, 0.5 and 1
    (the contact made within the first step), and the press, lift and press in steps of 0.05.
  - CONTACT_TYPE 2: a penalty element leaving its face in the step gave back no more than
    its spring held through a release force, taken away from the accelerations once the
    step was kept. In a step of some 1e5 periods of the node that force stands in the
    balance of t+dt as a load; taken away, it left an acceleration of F / m (some 1e9) that
    the next step's prediction turned into a crushed punch ("jacobien negatif", non abouti).
    The release is bounded now only where the step follows the node's own motion (at most
    ten periods of the node on its elements), as in the impacts of newmark_choc_penalisation.
    Rows: the press, lift and press in steps of 0.05, 0.5 and 1, and in steps of 0.5 with the
    consistent mass (plane punch).
  - CONTACT_TYPE 4 takes the internal force of the slave nodes, which only the static
    calculations pass to the nodes: the dynamic ones stopped at the first contact on
    "composante inexistante". They refuse it at reading now, naming the type, the
    calculation, the file and the line; non_dyna_contact keeps it.
  - A stiff penalty (PENALISATION_PENETRATION 1e3) in small steps: steps of many periods
    leave the velocities and accelerations of the scheme alternating from step to step
    and growing, and the scheme's prediction put the nodes some 1e-4 from the faces; from
    there the nodes on the base's edge went in and out of contact at each iteration, the
    norm alternating between two values to the limit of iterations, and the run stopped on
    MAX_ESSAI_INCRE. A step that fails so is tried once more from the positions of t, and
    once that converged the next steps start from there. Rows: types 2, and 1 and 3 as
    controls, with that factor, the press alone in steps of 0.05, 0.25 and 1, and type 2 on
    the press, lift and press in steps of 0.05 and 1, each punch, the force that of
    non_dyna_contact in the same steps within 1e-6.
In the sanitized build only the large steps run."""
import os
import re

import contact_grand_pas as grand_pas
import kvcases as kv

POINCONS = ("decale", "plan_decale", "axisymetrique")
APPUI = ("0. 0. 1. -1.e-3", 1.0)
APPUI_LEVEE_APPUI = (grand_pas.COURBE, grand_pas.TEMPSFIN)
# contact type, path, steps, relative tolerance on the force: the conditions pressed back
# after the lift end some 1e-6 from the static force (3.8e-6 in 3D, 1.2e-6 in the plane),
# as those of CONTACT_TYPE 1 do in Newmark, the same in both types
LIGNES = (
    (3, APPUI, (0.05, 0.5, 1.0), 1e-6),
    (3, APPUI_LEVEE_APPUI, (0.05,), 1e-5),
    (2, APPUI_LEVEE_APPUI, (0.05, 0.5, 1.0), 1e-6),
)
# the stiff penalty: contact type, steps
PENALISATION_FORTE = "  PENALISATION_PENETRATION 1.e3\n"
# contact type, path, steps
LIGNES_PENALISATION_FORTE = ((2, APPUI, (0.05, 0.25, 1.0)), (1, APPUI, (0.05, 0.25, 1.0)), (3, APPUI, (0.05, 0.25, 1.0)),
                             (2, APPUI_LEVEE_APPUI, (0.05, 1.0)))
# dynamic calculations that refuse type 4
REFUS_TYPE_4 = ("dynamique_implicite", "dynamique_explicite", "dynamique_explicite_chung_lee",
                "dynamique_relaxation_dynam")


def refus_type_4(exe, ech):
    """The press of the plane punch with CONTACT_TYPE 4: refused at reading in the dynamic
    calculations, run to its end in non_dyna_contact."""
    modele = kv.dossier("newmark_types_contact")
    # the command file that contact_grand_pas writes for this punch, in this folder
    dossier = kv.dossier
    kv.dossier = lambda nom: modele
    try:
        grand_pas.calcul(exe, ech, "non_dyna_contact", 4, "plan_decale", 0.5, *APPUI)
    finally:
        kv.dossier = dossier
    with open(os.path.join(modele, "p.info")) as f:
        texte = f.read()
    ligne = 1 + texte[:texte.index("CONTACT_TYPE 4")].count("\n")
    for calcul in REFUS_TYPE_4:
        nom = "%s, CONTACT_TYPE 4" % calcul
        kv.ecrit(os.path.join(modele, "p.info"), re.sub(r"TYPE_DE_CALCUL\n\S+", "TYPE_DE_CALCUL\n" + calcul, texte))
        code, sortie = kv.lance(exe, modele, "p")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        attendus = ["erreur en lecture de CONTACT_TYPE : le type de contact 4 n'est pas disponible pour le calcul "
                    + calcul, "numero de la ligne  courante =    %d" % ligne, "CONTACT_TYPE 4"]
        ech.verifie(code == 1 and all(a in sortie for a in attendus) and "INCREMENT DE CHARGE" not in sortie,
                    "%s: code de sortie %d, attendus %s\n%s" % (nom, code, attendus, kv.fin_de_sortie(sortie)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    grands_pas_seuls = kv.sanitise(exe)
    for type_contact, (courbe, tempsfin), pas, ecart in LIGNES:
        for poincon in POINCONS:
            for p in pas:
                if grands_pas_seuls and p < 0.5:
                    continue
                statique = grand_pas.calcul(exe, ech, "non_dyna_contact", type_contact, poincon, p, courbe, tempsfin)
                newmark = grand_pas.calcul(exe, ech, "dynamique_implicite", type_contact, poincon, p, courbe, tempsfin)
                if statique is None or newmark is None:
                    continue
                nom, f = newmark
                f_statique = statique[1]
                print("%s: F %r, non_dyna_contact %r, ecart relatif %.2g" % (nom, f, f_statique,
                                                                             abs(f - f_statique) / abs(f_statique)))
                ech.verifie(abs(f - f_statique) <= ecart * abs(f_statique),
                            "%s: F %r, non_dyna_contact %r" % (nom, f, f_statique))
    for type_contact, (courbe, tempsfin), pas in LIGNES_PENALISATION_FORTE:
        for poincon in POINCONS:
            for p in pas:
                if grands_pas_seuls and p < 0.5:
                    continue
                r = [grand_pas.calcul(exe, ech, calcul, type_contact, poincon, p, courbe, tempsfin,
                                      contact=PENALISATION_FORTE)
                     for calcul in ("non_dyna_contact", "dynamique_implicite")]
                if None in r:
                    continue
                (nom, f), f_statique = r[1], r[0][1]
                print("%s: F %r, non_dyna_contact %r, ecart relatif %.2g" % (nom, f, f_statique,
                                                                             abs(f - f_statique) / abs(f_statique)))
                ech.verifie(abs(f - f_statique) <= 1e-6 * abs(f_statique),
                            "%s: F %r, non_dyna_contact %r" % (nom, f, f_statique))
    # the penalty's lift with the consistent mass, whose diagonal the release's test reads
    ecrit = kv.ecrit
    kv.ecrit = lambda chemin, texte, mode="w": ecrit(chemin, texte.replace(
        "resultats\n", "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\nresultats\n"), mode)
    try:
        newmark = grand_pas.calcul(exe, ech, "dynamique_implicite", 2, "plan_decale", 0.5, *APPUI_LEVEE_APPUI)
    finally:
        kv.ecrit = ecrit
    statique = grand_pas.calcul(exe, ech, "non_dyna_contact", 2, "plan_decale", 0.5, *APPUI_LEVEE_APPUI)
    if newmark is not None and statique is not None:
        ech.verifie(abs(newmark[1] - statique[1]) <= 1e-6 * abs(statique[1]),
                    "%s, masse consistante: F %r, non_dyna_contact %r" % (newmark[0], newmark[1], statique[1]))
    refus_type_4(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
