"""A plate 10 x 2 of two linear quadrangles in plane stress (E 100, nu 0.45, thickness 0.5),
held along x = 0 in x and at its corner in y, pulled along x at x = 10 by a line load of
q = 5 per unit current length of the edge. The edge shortens by the Poisson effect (by
4.5 % at the end), so the total force q l falls as the plate stretches: the load has a
stiffness.

Each run takes the whole tangent (non-symmetric solve):
  - LINEIQUE and LINEIC_SUIVEUSE (the edge stays parallel to y, so both are the same load)
    with the load's stiffness: Newton converges quadratically, in at most 5 iterations;
  - the same without the load's stiffness (VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0): the
    same answer, in more iterations, with a linear tail;
  - the load of the first run given as nodal forces q l / 2 at the two nodes of the edge, l
    its final length: the same displacements, with l at least 3 % below the initial 2.
"""
import math
import os
import re

import kvcases as kv

L, H, EP = 10.0, 2.0, 0.5
E, NU = 100.0, 0.45
Q = 5.0
PRECISION = 1e-10
SOLVEUR = ("para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  SYMETRIE_MATRICE 0\n"
           "  TYPE_RESOLUTION GAUSS\n")


def normes(sortie):
    """The convergence norms of the iterations, in order."""
    return [float(v) for v in re.findall(r"Norme Residu/Reaction --> (\S+)", sortie)]


def queue_quadratique(n):
    """True when each norm of the tail (from 0.05 down, above round-off) is under 10 times
    the square of the one before."""
    return all(b <= 10. * a * a for a, b in zip(n, n[1:]) if a <= 0.05 and b > 1e-13)


def calcul(exe, ech, nom, charges, raideur=True):
    """Runs the plate under the given load lines; (displacements, norms) or None."""
    rep = kv.dossier("charge_lineique_raideur_" + nom)
    coords, elements, refs = kv.plaque(L, H, 2, 1)
    refs["A_DROITE"] = [2, 2]  # edge 2 of element 2: x = L
    maillage = kv.ecrit_plaque(rep, "plaque", "PLAQUE", coords, elements, "QUADRANGLE LINEAIRE", refs,
                               ["N_GAUCHE", "N_COIN", "N_DROITE", "E_TOUT", "A_DROITE"])
    texte = kv.commande(
        maillage,
        ("  E_TOUT MAT\n", "  MAT ISOELAS2D_C\n    %r %r\n" % (E, NU)),
        "  E_TOUT 1.e-9\nepaisseurs\n  E_TOUT %r\n" % EP,
        charges,
        "  N_GAUCHE UX\n  N_COIN UY\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %r\n" % PRECISION
        + "  VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR %d\n  SAUVEGARDE 0\n" % (1 if raideur else 0),
        apres_controle=SOLVEUR, tete="dimension 2\nTYPE_DE_CALCUL\nnon_dynamique\n")
    kv.ecrit(os.path.join(rep, "plaque.info"), texte)
    code, sortie = kv.lance(exe, rep, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0 and "temps fin (1) atteint" in sortie,
                       "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "plaque1_dpl.points"))
    if not ech.verifie(len(u) == len(coords), "%s: %d noeuds dans le _dpl.points" % (nom, len(u))):
        return None
    n = normes(sortie)
    print("%-10s %d iterations: %s" % (nom, len(n), " ".join("%.3g" % v for v in n)))
    return u, n, coords, refs


def memes_deplacements(ech, nom, u, ref, tol):
    echelle = max(abs(c) for v in ref for c in v)
    ecart = max(abs(a - b) for v, w in zip(u, ref) for a, b in zip(v[:2], w[:2]))
    ech.verifie(ecart <= tol * echelle, "%s: ecart %.3g aux deplacements de LINEIQUE (echelle %.3g)"
                % (nom, ecart, echelle))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    avec = {}
    for genre in ("LINEIQUE", "LINEIC_SUIVEUSE"):
        r = calcul(exe, ech, genre, "  A_DROITE %s %r 0.\n" % (genre, Q))
        if r is None:
            continue
        avec[genre] = r
        n = r[1]
        ech.verifie(len(n) <= 5 and n[-1] <= PRECISION, "%s: %d iterations avec la raideur de la charge" % (genre, len(n)))
        ech.verifie(queue_quadratique(n), "%s: convergence non quadratique %s" % (genre, n))
    if "LINEIQUE" not in avec:
        ech.fin()
    u, n, coords, refs = avec["LINEIQUE"]
    if "LINEIC_SUIVEUSE" in avec:
        memes_deplacements(ech, "LINEIC_SUIVEUSE", avec["LINEIC_SUIVEUSE"][0], u, 1e-8)

    sans = calcul(exe, ech, "sans_raideur", "  A_DROITE LINEIQUE %r 0.\n" % Q, raideur=False)
    if sans is not None:
        ech.verifie(len(sans[1]) > len(n) + 1, "sans raideur de la charge: %d iterations, %d avec"
                    % (len(sans[1]), len(n)))
        ech.verifie(not queue_quadratique(sans[1]), "sans raideur de la charge: queue quadratique %s" % sans[1])
        memes_deplacements(ech, "sans_raideur", sans[0], u, 1e-8)

    # the edge's final length, from its two nodes
    bas, haut = refs["N_DROITE"]
    pos = [[coords[k - 1][d] + u[k - 1][d] for d in range(2)] for k in (bas, haut)]
    l = math.hypot(pos[1][0] - pos[0][0], pos[1][1] - pos[0][1])
    ech.verifie(l < 0.97 * H, "longueur finale de l'arete %.6g" % l)
    nodal = calcul(exe, ech, "nodales", "  N_DROITE PONCTUELLE %r 0.\n" % (Q * l / 2.))
    if nodal is not None:
        memes_deplacements(ech, "nodales", nodal[0], u, 1e-8)
    print("arete: longueur finale %.10g (initiale %g), force totale %.10g (initiale %g)" % (l, H, Q * l, Q * H))
    ech.fin()


if __name__ == "__main__":
    main()
