"""The reactions of Newmark's HHT form (dynamique_implicite, hht= alpha) are those of t+dt.
Its iterations solve the weighted balance (1 + alpha) R(t+dt) - alpha R(t) - M a = 0; at the
held dofs that weighted value is no reaction of any time, and the .reac, the reaction
torsors and the records wrote it: a quasi-static ramp gave 0.9 R(t+dt) + 0.1 R(t) for
alpha = -0.1 (0.995 of the reaction in steps of 0.1, 0.95 in steps of 1 over the ramp), a
punch pressed 0.95 of its force and, pressed again after a lift, 0.9. The reactions are
read now in the unweighted balance of t+dt, inertia included.
Every run is quasi-static (steel, density 7.8e-9, steps some 1e4 periods long): the HHT
reactions must be those of non_dynamique in the same steps (the plain Newmark one is that
too).
  - A plate 20 x 5 of two elements, clamped at x = 0 (N_GAUCHE), its edge x = 20 (N_DROITE)
    pulled by 0.01 along a ramp over t = 0...2: two quadrangles in plane stress, in plane
    strain, in axisymmetry (x = r), two hexahedra 20 x 5 x 1 in 3D, and in plane stress
    with the edge's top node tied to its bottom one by a linear condition (the reactions
    of the conditions); steps of 0.1 and 1, alpha -0.1 and -0.3; and in plane stress run
    to t = 1, then restarted from its record to t = 2 (the weighted forces of t read back).
    Every torsor within 1e-9 of non_dynamique's.
  - The punches of contact_grand_pas (3D, plane strain, axisymmetric), CONTACT_TYPE 1, 2
    and 3: the press in steps of 0.5, and the press, lift and press, whose press after the
    lift starts in a step from the lifted state (steps of 0.25 and 1 for the penalty, of
    0.2, 0.25, 0.5 and 1 for the conditions). The force on the punch's top within 1e-6 of
    non_dyna_contact's in the same steps, and the .cont forces adding up to it (which
    they already did: the contact forces come from the unweighted internal forces).
    In steps of 0.25 the axisymmetric punch's node on the axis, released at t = 1.5,
    comes back at t = 2.75 a rounding off the axis into a base element with an edge on
    it: the search of the node in that element met a metric whose g3 = 2 Pi r left the
    3 x 3 determinant below rounding, and stopped on a crushed element (exit 1).
In the sanitized build the plate runs in steps of 1 with alpha -0.1, and the punches the
press only, one punch per type."""
import os

import contact_commun as cc
import contact_grand_pas as grand_pas
import kvcases as kv

# model: (element, law)
MODELES = {
    "contraintes_planes": ("QUADRANGLE LINEAIRE", "ISOELAS2D_C"),
    "deformations_planes": ("QUADRANGLE LINEAIRE", "ISOELAS2D_D"),
    "axisymetrique": ("QUAD_AXI LINEAIRE", "ISOELAS"),
    "3D": ("HEXAEDRE LINEAIRE", "ISOELAS"),
    # plane stress, the edge's bottom node N_D1 pulled, its top node N_D2 tied to it by a
    # linear condition: the condition's reactions and torsor come from the same balance
    "contraintes_planes_liee": ("QUADRANGLE LINEAIRE", "ISOELAS2D_C"),
}
LIAISON = ("condition_limite_lineaire_\n  N_D2 enu= UX\n    refs_associe= N_D1 fin_list_refs_associe_\n"
           "    val_condi_lineaire= 0. coefficients= 1. 0. -1. 0. fin_list_coefficients_\n")
# model, step, alpha, restarted at t = 1
LIGNES_PLAQUE = ([(m, pas, alpha, False) for m in MODELES for pas in (0.1, 1.0) for alpha in (-0.1, -0.3)]
                 + [("contraintes_planes", pas, -0.1, True) for pas in (0.1, 1.0)])
ECART_PLAQUE = 1e-9

POINCONS = ("decale", "plan_decale", "axisymetrique")
APPUI = ("0. 0. 1. -1.e-3", 1.0)
APPUI_LEVEE_APPUI = (grand_pas.COURBE, grand_pas.TEMPSFIN)
# contact type, path, step: the press in two steps, the last weighted; the press after the
# lift in one step from the lifted state (steps of 1) or in more, up to five (0.2)
LIGNES_POINCON = ([(t, APPUI, 0.5) for t in (1, 2, 3)] + [(2, APPUI_LEVEE_APPUI, pas) for pas in (0.25, 1.0)]
                  + [(t, APPUI_LEVEE_APPUI, pas) for t in (1, 3) for pas in (0.2, 0.25, 0.5, 1.0)])
ECART_POINCON = 1e-6
HHT = "PARA_TYPE_DE_CALCUL\n  hht= %r\n"


def plaque(rep, modele):
    """The mesh records of the plate in that model, and the lines that read them."""
    genre = MODELES[modele][0]
    if modele == "3D":
        coords, elements, refs = cc.bloc(cc.grille(0.0, 20.0, 2), cc.grille(0.0, 5.0, 1), cc.grille(0.0, 1.0, 1))
        refs = {"N_GAUCHE": refs["N_X0"], "E_TOUT": refs["E_TOUT"],
                "N_DROITE": [k for k, x in enumerate(coords, 1) if x[0] == 20.0]}
        return cc.ecrit_maillage(rep, "plaque", "PLAQUE", coords, elements, genre, refs)
    coords, elements, refs = kv.plaque(20.0, 5.0, 2, 1)
    refs["N_D1"], refs["N_D2"] = refs["N_DROITE"][:1], refs["N_DROITE"][-1:]
    plan = modele != "axisymetrique"
    return kv.ecrit_plaque(rep, "plaque", "PLAQUE", coords, elements, genre, refs,
                           ("N_GAUCHE", "N_DROITE", "N_D1", "N_D2", "E_TOUT"), z=not plan)


def calcul_plaque(exe, ech, modele, pas, alpha=None, dynamique=True, reprise=False):
    """The x resultants at t = 2 of the torsors of N_GAUCHE and of the pulled edge (N_DROITE,
    or N_D1 and the linear condition's N_D2_CLL), or None. With reprise, a run to t = 1 then
    one restarted from its last record to t = 2."""
    nom = "plaque %s, pas %r, %s" % (modele, pas, "non_dynamique" if not dynamique else
                                     "hht %r" % alpha if alpha is not None else "newmark") + (
                                         ", reprise a t = 1" if reprise else "")
    rep = kv.dossier("newmark_hht_reactions")
    plan = modele != "axisymetrique" and modele != "3D"
    liee = modele == "contraintes_planes_liee"
    tenus = "UX UY UZ" if modele == "3D" else "UX UY"
    texte = (("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\n"
             + ("dynamique_implicite\n" if dynamique else "non_dynamique\n")
             + (HHT % alpha if alpha is not None else "") + plaque(rep, modele)
             + "les_courbes_1D\n  c CPL1D DdlP 0. 0. 2. 1. FdlP\n"
             + "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT %s\n    200000. 0.3\n" % MODELES[modele][1]
             + "masse_volumique\n  E_TOUT 7.8e-9\n" + ("epaisseurs\n  E_TOUT 1.\n" if plan else "")
             + "blocages\n  N_GAUCHE %s\n  %s 'UX= COURBE_CHARGE: c ECHELLE: 0.01'\n"
             % (tenus, "N_D1" if liee else "N_DROITE") + (LIAISON if liee else "")
             + "controle\n  DELTAt %r\n  TEMPSFIN 2.\n  ITERATIONS 20\n  PRECISION 1.e-10\n" % pas
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    if reprise:
        kv.ecrit(os.path.join(rep, "p.info"), texte.replace("TEMPSFIN 2.", "TEMPSFIN 1."))
        code, sortie = kv.lance(exe, rep, "p")
        if not ech.verifie(code == 0, "%s, jusqu'a t = 1: code de sortie %d\n%s"
                           % (nom, code, kv.fin_de_sortie(sortie))):
            return None
        texte = texte.replace("controle\n", "controle\n  RESTART %d\n" % round(1.0 / pas))
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    code, sortie = kv.lance(exe, rep, "p")
    if reprise:
        premier = (kv.increments(sortie) or [None])[0]
        ech.verifie(premier == round(1.0 / pas) + 1, "%s: premier increment %s" % (nom, premier))
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    refs = ("N_GAUCHE", "N_D1", "N_D2_CLL") if liee else ("N_GAUCHE", "N_DROITE")
    forces = [kv.resultante_reac(rep, ref, "p.reac") for ref in refs]
    if not ech.verifie(None not in forces, "%s: torseurs %s" % (nom, forces)):
        return None
    return nom, [f[0] for f in forces]


def hht(alpha):
    """kv.ecrit giving the Newmark command files that contact_grand_pas writes the HHT form."""
    ecrit = kv.ecrit
    return lambda chemin, texte, mode="w": ecrit(chemin, texte.replace(
        "dynamique_implicite\n", "dynamique_implicite\n" + HHT % alpha), mode)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sanitise = kv.sanitise(exe)
    statiques = {}
    for modele, pas, alpha, reprise in LIGNES_PLAQUE:
        if sanitise and (pas < 1.0 or alpha != -0.1):
            continue
        if (modele, pas) not in statiques:
            statiques[modele, pas] = calcul_plaque(exe, ech, modele, pas, dynamique=False)
        r = calcul_plaque(exe, ech, modele, pas, alpha, reprise=reprise)
        if r is None or statiques[modele, pas] is None:
            continue
        nom, forces = r
        ref = statiques[modele, pas][1]
        ecart = max(abs(f - s) for f, s in zip(forces, ref)) / max(abs(s) for s in ref)
        print("%s: F %r, non_dynamique %r, ecart relatif %.2g" % (nom, forces, ref, ecart))
        ech.verifie(ecart <= ECART_PLAQUE, "%s: F %r, non_dynamique %r" % (nom, forces, ref))

    ecrit = kv.ecrit
    for type_contact, (courbe, tempsfin), pas in LIGNES_POINCON:
        if sanitise and tempsfin != APPUI[1]:
            continue
        # (the sanitized build: one punch per type, each model in turn)
        for poincon in (POINCONS[type_contact - 1],) if sanitise else POINCONS:
            statique = grand_pas.calcul(exe, ech, "non_dyna_contact", type_contact, poincon, pas, courbe, tempsfin)
            kv.ecrit = hht(-0.1)
            try:
                newmark = grand_pas.calcul(exe, ech, "dynamique_implicite", type_contact, poincon, pas, courbe,
                                           tempsfin)
            finally:
                kv.ecrit = ecrit
            if statique is None or newmark is None:
                continue
            nom, f = newmark
            ecart = abs(f - statique[1]) / abs(statique[1])
            print("%s, hht -0.1: F %r, non_dyna_contact %r, ecart relatif %.2g" % (nom, f, statique[1], ecart))
            ech.verifie(ecart <= ECART_POINCON, "%s, hht -0.1: F %r, non_dyna_contact %r" % (nom, f, statique[1]))
    ech.fin()


if __name__ == "__main__":
    main()
