"""Newmark with penalty contact and `OPTIMISATION_POINTEURS_ASSEMBLAGE 1`: the impact of
the two bars of newmark_choc_penalisation (factor 100, 10 hexahedra per bar, step 9.6e-7 s,
to 8e-5 s), on the sparse and on the band storage, with and without the renumbering.

The renumbering only orders the unknowns of the system: the run with it must be the run
without it. When it waited for the first iteration of the first step (the contact zone
took the place of the start-up one), the positions, velocities and accelerations gathered
in the input order were scattered back in the new one: element 1 came out crushed, the
step was cut (121 increments instead of 130) and the bars ended elsewhere.

The consistent mass on the band stopped once a contact element had widened the band of the
stiffness ("les dimensions ne sont pas equivalentes"), with or without the renumbering: the
mass of the elements' band is now added on its diagonals.

For each storage and mass, the run with the renumbering: exit 0, no crushed element, the
same increments as the run without it, the same last energies line (to 1e-8 of the kinetic
energy of the throw with the lumped mass, 1e-6 with the consistent one), the same
displacements and velocities of every node in the .ddl (to as much of the largest)."""
import os
import re

import kvcases as kv
import newmark_choc_penalisation as choc

# storage, mass, tolerance: the lumped mass gives the same Newton iterations to round-off;
# with the consistent one the sparse factor of the renumbered matrix rounds otherwise, and
# the iterations stop elsewhere within PRECISION (6e-9 of the largest displacement)
VARIANTES = (
    ("CREUSE_COMPRESSEE_COLONNE", "MASSE_DIAG_COEF_EGAUX", 1e-8),
    ("BANDE_SYMETRIQUE", "MASSE_DIAG_COEF_EGAUX", 1e-8),
    ("CREUSE_COMPRESSEE_COLONNE", "MASSE_CONSISTANTE", 1e-6),
    ("BANDE_SYMETRIQUE", "MASSE_CONSISTANTE", 1e-6),
)


def champs(chemin):
    """{"u": the displacements at the end, "V1": the velocities} of every node of the .ddl."""
    lus = {"Coord t=0": [], "Coord a t+dt": [], "V1": []}
    with open(chemin) as f:
        for ligne in f:
            m = re.match(r"\s*(Coord t=0|Coord a t\+dt|V1)\s*[=:]", ligne)
            if m:
                lus[m.group(1)] += [float(x) for x in re.findall(r"-?\d+(?:\.\d*)?(?:[eE][-+]?\d+)?",
                                                                 ligne[m.end():])]
    return {"u": [b - a for a, b in zip(lus["Coord t=0"], lus["Coord a t+dt"])], "V1": lus["V1"]}


def lance(exe, stockage, masse, renumerote):
    rep = kv.dossier("newmark_contact_renumerotation")
    choc.barre(rep, "BARREA", 10, 0.)
    choc.barre(rep, "BARREB", 10, 100.01)
    systeme = ("para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION CHOLESKY\n"
               "  OPTIMISATION_POINTEURS_ASSEMBLAGE %d\nresultats\n" % (stockage, renumerote))
    texte = choc.commande(100., 9.6e-7).replace("resultats\n", systeme)
    kv.ecrit(os.path.join(rep, "choc.info"), texte.replace("MASSE_DIAG_COEF_EGAUX", masse))
    code, sortie = kv.lance(exe, rep, "choc")
    ddl = os.path.join(rep, "choc.ddl")
    return code, sortie, (champs(ddl) if os.path.exists(ddl) else {"u": [], "V1": []})


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for stockage, masse, tolerance in VARIANTES:
        code0, sortie0, ddl0 = lance(exe, stockage, masse, 0)
        code1, sortie1, ddl1 = lance(exe, stockage, masse, 1)
        stockage = "%s, %s" % (stockage, masse)
        if not ech.verifie(code0 == 0 and code1 == 0, "%s: codes %d sans, %d avec la renumerotation\n%s"
                           % (stockage, code0, code1, kv.fin_de_sortie(sortie1))):
            continue
        ech.verifie("ecrase" not in sortie1, "%s: un element ecrase avec la renumerotation\n%s"
                    % (stockage, kv.fin_de_sortie(sortie1)))
        n0, n1 = kv.increments(sortie0), kv.increments(sortie1)
        ech.verifie(n0 == n1, "%s: %d annonces d'increment sans, %d avec la renumerotation"
                    % (stockage, len(n0), len(n1)))
        e0, _ = choc.derniere_energie(sortie0)
        e1, _ = choc.derniere_energie(sortie1)
        if ech.verifie(e0 is not None and e1 is not None, "%s: pas de bilan d'energie" % stockage):
            ecart = max(abs(a - b) for a, b in zip(e0, e1))
            ech.verifie(ecart <= tolerance * choc.E_CIN_0, "%s: energies %s sans, %s avec la renumerotation"
                        % (stockage, e0, e1))
        for nom in ("u", "V1"):
            a, b = ddl0[nom], ddl1[nom]
            if not ech.verifie(a and len(a) == len(b), "%s: %s de %d et %d valeurs" % (stockage, nom, len(a), len(b))):
                continue
            plus_grand = max(abs(x) for x in a)
            ecart = max(abs(x - y) for x, y in zip(a, b))
            ech.verifie(ecart <= tolerance * plus_grand, "%s: %s differe de %g (plus grande valeur %g)"
                        % (stockage, nom, ecart, plus_grand))
    ech.fin()


if __name__ == "__main__":
    main()
