"""Newmark's HHT form (hht=) with OPTIMISATION_NUMEROTATION 1: the renumbering that follows a
change of the contact set puts the positions, velocities and accelerations in the new order of
the unknowns, but the vectors HHT carries from one step to the next (alpha R(t), the contact
forces and the forces at t) stayed in the old one: the weighted balance of the next step read
another node's R(t). A punch pressed by 1e-3 in two steps of 0.5 gave 214.50 on its top and
-206.39 under the base where HHT alone (and the static run) give 210.44 on both, its
displacements 16 % off, exit 0.
The punches of contact_grand_pas ("coincident" and "decale", in 3D, plane strain and
axisymmetry), CONTACT_TYPE
1, 2 and 3, hht= -0.1, pressed in steps of 0.5, and pressed, lifted and pressed again in
steps of 0.5: with the renumbering, the forces on the punch's top and under the base are
those of HHT without it within 1e-9. The penalty does not press the punches "coincident"
again after the lift here. In the sanitized build, the press alone, one punch per model."""
import os

import contact_grand_pas as cgp
import kvcases as kv

# the punches on the same mesh as their base, and on a finer one
POINCONS = ("coincident", "plan_coincident", "axi_coincident", "decale", "plan_decale", "axisymetrique")
# one punch per model in the sanitized build
POINCONS_SANITISE = ("decale", "plan_coincident", "axi_coincident")
APPUI = (cgp.APPUI, 1.0)
APPUI_LEVEE_APPUI = (cgp.COURBE, cgp.TEMPSFIN)
PAS = 0.5
RENUMEROTE = "  OPTIMISATION_NUMEROTATION 1\n"
HHT = "PARA_TYPE_DE_CALCUL\n  hht= -0.1\n"
ECART = 1e-9


def calcul(exe, ech, type_contact, poincon, chemin, contact):
    """The forces on the punch's top and under the base of the HHT run, or None."""
    ecrit = kv.ecrit
    dossiers = []

    def ecrit_hht(fichier, texte, mode="w"):
        dossiers.append(os.path.dirname(fichier))
        ecrit(fichier, texte.replace("dynamique_implicite\n", "dynamique_implicite\n" + HHT), mode)

    kv.ecrit = ecrit_hht
    try:
        r = cgp.calcul(exe, ech, "dynamique_implicite", type_contact, poincon, PAS, chemin[0], chemin[1],
                       contact=contact)
    finally:
        kv.ecrit = ecrit
    if r is None:
        return None
    c = 2 if poincon in cgp.POINCONS else 1
    dessous = cgp.resultante(os.path.join(dossiers[-1], "p.reac"), "BASE", "N_BAS", c)
    if not ech.verifie(dessous is not None, "%s: pas de torseur de N_BAS" % r[0]):
        return None
    return r[0], (r[1], dessous)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sanitise = kv.sanitise(exe)
    chemins = (APPUI,) if sanitise else (APPUI, APPUI_LEVEE_APPUI)
    # (the penalty's node on an edge shared by two faces is carried by either: after the lift
    # the order of the unknowns may choose the other, plain Newmark as well)
    lignes = [(t, p, c) for t in (1, 2, 3) for p in POINCONS for c in chemins
              if not (t == 2 and "coincident" in p and c == APPUI_LEVEE_APPUI)
              and not (sanitise and p not in POINCONS_SANITISE)]
    for type_contact, poincon, chemin in lignes:
        seul = calcul(exe, ech, type_contact, poincon, chemin, "")
        renumerote = calcul(exe, ech, type_contact, poincon, chemin, RENUMEROTE)
        if seul is None or renumerote is None:
            continue
        nom, f = renumerote
        ref = seul[1]
        ecart = max(abs(a - b) for a, b in zip(f, ref)) / max(abs(b) for b in ref)
        print("%s, hht -0.1: dessus, dessous %r, sans renumerotation %r, ecart relatif %.2g"
              % (nom, f, ref, ecart))
        ech.verifie(ecart <= ECART, "%s, hht -0.1: dessus, dessous %r, sans renumerotation %r"
                    % (nom, f, ref))
    ech.fin()


if __name__ == "__main__":
    main()
