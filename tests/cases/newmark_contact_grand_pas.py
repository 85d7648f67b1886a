"""Newmark with contact by linear conditions, the punch of contact_grand_pas pressed, lifted
and pressed again in large steps: a slave node released at the lift and pressed back in one
step is in contact within that step. The step that finds it inside the master is computed
again with its new element; that re-analysis started from the converged state, whose first
check found it balanced without the node, its reaction a rounding: the node stayed inside
with no force, the punch's force a rounding too, exit 0. The re-analysis now brings the nodes
of its elements onto their faces before its first check.

The punch "decale" in 3D, plane strain and axisymmetry, CONTACT_TYPE 1 and 3, steps of 0.05,
0.5, 1 and 1.5, and steps of 1 with OPTIMISATION_NUMEROTATION 1 (the re-analysis renumbers the
unknowns with its new elements). The mass is that of steel and the steps are long: the press
is quasi-static, its force at t = 3 that of the press in 20 static steps within 1e-5 (the
inertia of the small steps weighs some 1e-6), every bottom node of the punch in the .cont,
each pushing, their forces adding up to the punch's force. CONTACT_TYPE 3 does not reach the
first press in Newmark (its first contact does not converge), so it has no row here."""
import contact_grand_pas as cgp
import kvcases as kv

POINCONS = ("decale", "plan_decale", "axisymetrique")
PAS = (0.05, 0.5, 1.0, 1.5)
RENUMEROTE = "  OPTIMISATION_NUMEROTATION 1\n"
TOLERANCE = 1e-5


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lignes = [(t, p, pas, "") for t in (1, 3) for p in POINCONS for pas in PAS]
    lignes += [(t, p, 1.0, RENUMEROTE) for t in (1, 3) for p in POINCONS]
    if kv.sanitise(exe):
        lignes = [l for l in lignes if l[2] != 0.05]
    references = {}
    for p in POINCONS:
        r = cgp.calcul(exe, ech, "non_dynamique", 1, p, cgp.PAS_REFERENCE, cgp.APPUI, 1.0)
        references[p] = r[1] if r is not None else None
    for type_contact, poincon, pas, contact in lignes:
        f_ref = references[poincon]
        r = cgp.calcul(exe, ech, "dynamique_implicite", type_contact, poincon, pas, contact=contact)
        if r is None or f_ref is None:
            continue
        nom, f = r
        ech.verifie(abs(f - f_ref) <= TOLERANCE * abs(f_ref),
                    "%s: F %r, appuye en statique en pas de %r %r" % (nom, f, cgp.PAS_REFERENCE, f_ref))
    ech.fin()


if __name__ == "__main__":
    main()
