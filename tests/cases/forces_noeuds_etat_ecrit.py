"""The forces kept at the nodes in the .ddl (FORCE_GENE_EXT_t, FORCE_GENE_INT_t) are those of
the state the file writes, in every calculation, whether it ends after one increment or
several.

The fixture: a block HAUT (2x2x1 hexahedra over [0.2,0.8]^2 x [0.5,1]) standing on a block
BAS (3x3x1 over [0,1]^2 x [0,0.5]), in contact (penalty) from the start; a pressure of 10 on
the top of HAUT, rising linearly to its full value at the end time T; HAUT held in x and y
(its top face keeps its area), BAS clamped at its base. At T the external forces of the
state written are the full pressure: -0.9 in z at the top centre node of HAUT (a quarter of
the 0.36 face area times 10, the consistent load of the centre node of 2x2 bilinear faces)
and -3.6 summed over all nodes (the contact forces, equal and opposite on the two blocks,
sum to zero). Written one increment late, the file gave 0 after one increment and the load
of T - dt (-0.675 after four) after several. The static calculations write the balance too:
the internal force of that node is the opposite of the external one.

Rows: non_dynamique, non_dyna_contact, Newmark, HHT, central differences, Tchamwa, Zhai,
Chung-Lee, dynamic relaxation x (one increment, four)."""
import os
import re

import contact_commun as cc
import kvcases as kv

CALCULS = [
    # name, calculation, end time, iterations, static
    ("non_dynamique", "non_dynamique", 0.002, 30, True),
    ("non_dyna_contact", "non_dyna_contact", 0.002, 30, True),
    ("Newmark", "dynamique_implicite", 0.002, 30, False),
    ("HHT", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= -0.1", 0.002, 30, False),
    # steps below the critical one of the explicit schemes (about 1e-4 here)
    ("differences centrees", "dynamique_explicite", 4e-5, 30, False),
    ("Tchamwa", "dynamique_explicite_tchamwa", 4e-5, 30, False),
    ("Zhai", "dynamique_explicite_zhai", 4e-5, 30, False),
    ("Chung-Lee", "dynamique_explicite_chung_lee", 4e-5, 30, False),
    ("relaxation", "dynamique_relaxation_dynam", 0.002, 2000, False),
]
INCREMENTS = (1, 4)
PRESSION, COTE_HAUT = 10.0, 0.6
# consistent load of the centre node of the top face of HAUT (2x2 bilinear faces)
F_CENTRE = PRESSION * COTE_HAUT ** 2 / 4.0
F_TOTALE = PRESSION * COTE_HAUT ** 2
NOEUD_CENTRE = 14  # top centre node of HAUT (3x3x2 nodes, x fastest)

VECTEUR = re.compile(r"^(FORCE_GENE_(?:INT|EXT)_t)\s+Coordonnee\s+dim=\s*\d+\s+(.*)$")


def forces(chemin):
    """FORCE_GENE_EXT_t and FORCE_GENE_INT_t of a .ddl, by name then (mesh, node)."""
    res = {}
    for noeud, l in kv.lignes_ddl(chemin):
        mo = VECTEUR.match(l)
        if mo:
            res.setdefault(mo.group(1), {})[noeud] = [float(x) for x in mo.group(2).split()]
    return res


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("forces_noeuds_etat_ecrit")
    c, e, r = cc.bloc(cc.grille(0.2, 0.8, 2), cc.grille(0.2, 0.8, 2), [0.5, 1.0])
    assert c[NOEUD_CENTRE - 1] == (0.5, 0.5, 1.0)
    maillages = cc.ecrit_maillage(rep, "haut", "HAUT", c, e, "HEXAEDRE LINEAIRE", r)
    c, e, r = cc.bloc(cc.grille(0., 1., 3), cc.grille(0., 1., 3), [0.0, 0.5])
    maillages += cc.ecrit_maillage(rep, "bas", "BAS", c, e, "HEXAEDRE LINEAIRE", r)
    # the sanitized run takes one scheme of each family
    calculs = CALCULS
    if kv.sanitise(exe):
        calculs = [l for l in CALCULS if l[0] in ("non_dynamique", "Newmark", "differences centrees")]
    for nom, calcul, T, iterations, statique in calculs:
        for n in INCREMENTS:
            ligne = "%s, %d increment(s)" % (nom, n)
            racine = "f%d_%s" % (n, re.sub(r"\W", "_", nom))
            kv.ecrit(os.path.join(rep, racine + ".info"), cc.commande(
                calcul, maillages, 1,
                "  nom_mail= HAUT E_TOUT MOU\n  nom_mail= BAS E_TOUT MOU\n", "  MOU ISOELAS\n    1000. 0.3\n",
                "  nom_mail= HAUT E_TOUT 1.e-3\n  nom_mail= BAS E_TOUT 1.e-3\n",
                "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
                "  nom_mail= HAUT F_HAUT PRESSION %g\n" % PRESSION,
                "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_TOUT UX UY\ntypecharge\n  TYPE1 %.17g\n" % T,
                "  DELTAt %.17g\n  TEMPSFIN %.17g\n  ITERATIONS %d\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
                % (T / n, T, iterations),
                "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n"))
            ok, sortie = cc.lance(exe, ech, rep, racine, ligne)
            if not ok:
                continue
            f = forces(os.path.join(rep, racine + ".ddl"))
            ext, inte = f.get("FORCE_GENE_EXT_t", {}), f.get("FORCE_GENE_INT_t", {})
            if not ech.verifie((1, NOEUD_CENTRE) in ext and (1, NOEUD_CENTRE) in inte,
                               "%s: forces du noeud %d absentes du .ddl" % (ligne, NOEUD_CENTRE)):
                continue
            # the pressure on a face whose area stays: exact up to the rounding of its sums
            tol = 1e-12 * F_TOTALE
            fz = ext[(1, NOEUD_CENTRE)][2]
            ech.verifie(abs(fz + F_CENTRE) <= tol, "%s: FORCE_GENE_EXT_t z du noeud central %.17g au lieu de %g"
                        % (ligne, fz, -F_CENTRE))
            somme = sum(v[2] for v in ext.values())
            ech.verifie(abs(somme + F_TOTALE) <= tol, "%s: somme des FORCE_GENE_EXT_t z %.17g au lieu de %g"
                        % (ligne, somme, -F_TOTALE))
            if statique:
                # balance to PRECISION (relative to the forces) at a free unknown
                fi = inte[(1, NOEUD_CENTRE)][2]
                ech.verifie(abs(fi - F_CENTRE) <= 1e-8 * F_TOTALE,
                            "%s: FORCE_GENE_INT_t z du noeud central %.17g au lieu de %g" % (ligne, fi, F_CENTRE))
    ech.fin()


if __name__ == "__main__":
    main()
