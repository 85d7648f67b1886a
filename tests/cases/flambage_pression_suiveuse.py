"""Linear buckling after a static phase under a follower pressure: with an elastic law given in
total form (ISOELAS), the state reached and the first buckling factor do not depend on the
number of increments of the static phase, since the pressure is taken on the current shape at
every iteration, not on the shape of the start of each increment.

A column of two HEXAEDRE LINEAIRE (1 x 1 x 10, E 200000, nu 0.3), clamped at its foot, under
PRESSION 3000 on its top face, static phase to t = 1 in 1, 3 or 9 increments, PRECISION 1e-10:
  - the first factor of .flamb (6 digits) is the same for the three runs to 1e-5 relative, about one unit
    of its last digit (with the pressure taken on the shape of the start of each increment it
    was 1.64418 in one increment, 1.63553 in three, 1.6326 in nine);
  - the top's positions agree to 1e-9;
  - the control: the same column under the same force as dead nodal loads (750 at each top
    node) gives the same factor for every number of increments too.
"""
import os
import re

import kvcases as kv

COORDS = [(x, y, z) for z in (0.0, 5.0, 10.0) for (x, y) in ((0.0, 0.0), (1.0, 0.0), (1.0, 1.0), (0.0, 1.0))]
ELEMENTS = [[1, 2, 3, 4, 5, 6, 7, 8], [5, 6, 7, 8, 9, 10, 11, 12]]
INCREMENTS = (1, 3, 9)
CHARGES = {"pression": "  F_TETE PRESSION 3000.\n", "forces": "  N_TETE PONCTUELLE 0. 0. -750.\n"}


def ecrit(rep, racine, charge, n):
    kv.ecrit(os.path.join(rep, racine + ".kor"),
             "nom_maillage COLONNE\nnoeuds\n  12 NOEUDS\n"
             + "".join("  %d %r %r %r\n" % ((i + 1,) + c) for i, c in enumerate(COORDS))
             + "elements\n  2 ELEMENTS\n"
             + "".join("  %d HEXAEDRE LINEAIRE %s\n" % (i + 1, " ".join(map(str, e))) for i, e in enumerate(ELEMENTS)))
    kv.ecrit(os.path.join(rep, racine + ".lis"), " N_PIED 1 2 3 4\n N_TETE 9 10 11 12\n F_TETE 2 4\n E_COL 1 2\n")
    dt = 1.0 / n
    texte = kv.commande(
        "< %s.kor\n< %s.lis\n" % (racine, racine), ("  E_COL ACIER\n", "  ACIER ISOELAS\n    200000. 0.3\n"),
        "  E_COL 7.8e-9\n", CHARGES[charge], "  N_PIED UX UY UZ\n",
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n" % (dt, dt),
        tete="TYPE_DE_CALCUL\nflambement_lineaire_en_implicite_non_dynamique\nPARA_TYPE_DE_CALCUL\n"
             "  methode_et_nbDeValeurPropre= 1 1\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def tete(chemin):
    """Positions at t+dt of the top nodes 9 to 12 of a .ddl listing."""
    with open(chemin) as f:
        texte = f.read()
    pos = {int(m.group(1)): [float(v) for v in m.group(2).split()]
           for m in re.finditer(r"Numero  : \[ (\d+) \].*?Coord a t\+dt:\s*([^,]*),", texte, re.S)}
    return [pos.get(n) for n in (9, 10, 11, 12)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for charge in CHARGES:
        facteurs, positions = {}, {}
        for n in INCREMENTS:
            nom = "%s, %d increments" % (charge, n)
            rep = kv.dossier("flambage_suiveuse")
            ecrit(rep, "col", charge, n)
            code, sortie = kv.lance(exe, rep, "col")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
            if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                continue
            with open(os.path.join(rep, "col.flamb")) as f:
                m = re.search(r"valeur propre nb 1 = (\S+)", f.read())
            if ech.verifie(m is not None, "%s: pas de valeur propre dans col.flamb" % nom):
                facteurs[n] = float(m.group(1))
            positions[n] = tete(os.path.join(rep, "col.ddl"))
            print("%-26s lambda1 %s" % (nom, facteurs.get(n)))
        if len(facteurs) == len(INCREMENTS):
            ref = facteurs[INCREMENTS[0]]
            ecart = max(abs(v - ref) for v in facteurs.values()) / ref
            ech.verifie(ecart <= 1e-5, "%s: lambda1 depend du nombre d'increments %s" % (charge, facteurs))
        if len(positions) == len(INCREMENTS) and all(None not in p for p in positions.values()):
            ref = positions[INCREMENTS[0]]
            ecart = max(abs(x - y) for p in positions.values() for a, b in zip(p, ref) for x, y in zip(a, b))
            ech.verifie(ecart <= 1e-9, "%s: etat atteint different selon les increments, ecart %.3g" % (charge, ecart))
            print("%-26s ecart des positions de la tete %.3g" % (charge, ecart))
    ech.fin()


if __name__ == "__main__":
    main()
