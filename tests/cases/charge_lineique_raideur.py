"""Line loads per unit current length in a plane problem, whose total follows the length of
the line: the load has a stiffness. Two lines:
  - plaque: a plate 10 x 2 of two linear quadrangles in plane stress (E 100, nu 0.45,
    thickness 0.5), held along x = 0 in x and at its corner in y, pulled along x at x = 10
    by q = 5 on its edge there; the edge shortens by the Poisson effect (4.5 %);
  - barre: a bar POUT BIE1 10 long (E 100, section 1 kept constant), held at x = 0, pulled
    along itself by q = 1 on its whole length; the bar lengthens (5.7 %).

Each run takes the whole tangent (non-symmetric solve):
  - LINEIQUE and LINEIC_SUIVEUSE (the line does not turn, so both are the same load) with
    the load's stiffness: Newton converges quadratically, in at most 5 iterations;
  - LINEIQUE without the load's stiffness (VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0): the same
    answer, in more iterations, with a linear tail;
  - the load of the first run given as nodal forces q l / 2 at the two ends of the line, l
    its final length: the same displacements, with l at least 3 % off the initial length.
"""
import math
import os
import re

import kvcases as kv

PRECISION = 1e-10
SOLVEUR = ("para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  SYMETRIE_MATRICE 0\n"
           "  TYPE_RESOLUTION GAUSS\n")


def plaque(rep):
    coords, elements, refs = kv.plaque(10.0, 2.0, 2, 1)
    refs["A_LIGNE"] = [2, 2]  # edge 2 of element 2: x = 10
    refs["N_LIGNE"] = refs["N_DROITE"]
    maillage = kv.ecrit_plaque(rep, "plaque", "PLAQUE", coords, elements, "QUADRANGLE LINEAIRE", refs,
                               ["N_GAUCHE", "N_COIN", "N_LIGNE", "E_TOUT", "A_LIGNE"])
    return (coords, refs["N_LIGNE"], maillage, "  MAT ISOELAS2D_C\n    100. 0.45\n",
            "  E_TOUT 1.e-9\nepaisseurs\n  E_TOUT 0.5\n", "  N_GAUCHE UX\n  N_COIN UY\n")


def barre(rep):
    coords = [(0.0, 0.0), (10.0, 0.0)]
    maillage = ("nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0. 0.\n  2 10. 0.\nelements\n  1 ELEMENTS\n"
                "  1 POUT BIE1 1 2\n N_GAUCHE 1\n N_LIGNE 1 2\n E_TOUT 1\n A_LIGNE 1 1\n")
    return (coords, [1, 2], maillage, "  MAT ISOELAS1D\n    100. 0.\n",
            "  E_TOUT 1.\nsections\n  E_TOUT 1.\nvariation_section\n  E_TOUT 0\n", "  N_GAUCHE UX\n  N_LIGNE UY\n")


MODELES = (("plaque", plaque, 5.0), ("barre", barre, 1.0))


def normes(sortie):
    """The convergence norms of the iterations, in order."""
    return [float(v) for v in re.findall(r"Norme Residu/Reaction --> (\S+)", sortie)]


def queue_quadratique(n):
    """True when each norm of the tail (from 0.05 down, above round-off) is under 10 times
    the square of the one before."""
    return all(b <= 10. * a * a for a, b in zip(n, n[1:]) if a <= 0.05 and b > 1e-13)


def calcul(exe, ech, modele, nom, charge, raideur=True):
    """Runs the model under the load line (on its reference A_LIGNE, or N_LIGNE for the two
    ends of the line); (displacements, norms, initial coordinates, ends of the line) or None."""
    nom = modele[0] + "_" + nom
    rep = kv.dossier("charge_lineique_raideur_" + nom)
    coords, bouts, maillage, loi, donnees, blocages = modele[1](rep)
    texte = kv.commande(
        maillage, ("  E_TOUT MAT\n", loi), donnees, charge, blocages,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %r\n" % PRECISION
        + "  VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR %d\n  SAUVEGARDE 0\n" % (1 if raideur else 0),
        apres_controle=SOLVEUR, tete="dimension 2\nTYPE_DE_CALCUL\nnon_dynamique\n")
    kv.ecrit(os.path.join(rep, "ligne.info"), texte)
    code, sortie = kv.lance(exe, rep, "ligne")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0 and "temps fin (1) atteint" in sortie,
                       "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "ligne1_dpl.points"))
    if not ech.verifie(len(u) == len(coords), "%s: %d noeuds dans le _dpl.points" % (nom, len(u))):
        return None
    n = normes(sortie)
    print("%-22s %d iterations: %s" % (nom, len(n), " ".join("%.3g" % v for v in n)))
    return u, n, coords, bouts


def memes_deplacements(ech, nom, u, ref, tol):
    echelle = max(abs(c) for v in ref for c in v)
    ecart = max(abs(a - b) for v, w in zip(u, ref) for a, b in zip(v[:2], w[:2]))
    ech.verifie(ecart <= tol * echelle, "%s: ecart %.3g aux deplacements de LINEIQUE (echelle %.3g)"
                % (nom, ecart, echelle))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for modele in MODELES:
        q = modele[2]
        avec = {}
        for genre in ("LINEIQUE", "LINEIC_SUIVEUSE"):
            r = calcul(exe, ech, modele, genre, "  A_LIGNE %s %r 0.\n" % (genre, q))
            if r is None:
                continue
            avec[genre] = r
            n = r[1]
            ech.verifie(len(n) <= 5 and n[-1] <= PRECISION,
                        "%s %s: %d iterations avec la raideur de la charge" % (modele[0], genre, len(n)))
            ech.verifie(queue_quadratique(n), "%s %s: convergence non quadratique %s" % (modele[0], genre, n))
        if "LINEIQUE" not in avec:
            continue
        u, n, coords, bouts = avec["LINEIQUE"]
        if "LINEIC_SUIVEUSE" in avec:
            memes_deplacements(ech, modele[0] + " LINEIC_SUIVEUSE", avec["LINEIC_SUIVEUSE"][0], u, 1e-8)

        sans = calcul(exe, ech, modele, "sans_raideur", "  A_LIGNE LINEIQUE %r 0.\n" % q, raideur=False)
        if sans is not None:
            ech.verifie(len(sans[1]) > len(n) + 1, "%s sans raideur de la charge: %d iterations, %d avec"
                        % (modele[0], len(sans[1]), len(n)))
            ech.verifie(not queue_quadratique(sans[1]),
                        "%s sans raideur de la charge: queue quadratique %s" % (modele[0], sans[1]))
            memes_deplacements(ech, modele[0] + " sans_raideur", sans[0], u, 1e-8)

        # the line's lengths, initial and final, from its two ends
        a, b = bouts
        l0 = math.hypot(coords[b - 1][0] - coords[a - 1][0], coords[b - 1][1] - coords[a - 1][1])
        pos = [[coords[k - 1][d] + u[k - 1][d] for d in range(2)] for k in bouts]
        l = math.hypot(pos[1][0] - pos[0][0], pos[1][1] - pos[0][1])
        ech.verifie(abs(l / l0 - 1.) > 0.03, "%s: longueur finale de la ligne %.6g, initiale %g" % (modele[0], l, l0))
        nodal = calcul(exe, ech, modele, "nodales", "  N_LIGNE PONCTUELLE %r 0.\n" % (q * l / 2.))
        if nodal is not None:
            memes_deplacements(ech, modele[0] + " nodales", nodal[0], u, 1e-8)
        print("%s: longueur finale %.10g (initiale %g), force totale %.10g (initiale %g)"
              % (modele[0], l, l0, q * l, q * l0))
    ech.fin()


if __name__ == "__main__":
    main()
