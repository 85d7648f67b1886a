"""Buckling modes at the nodes under linear conditions. The clamped column of
flambage_colonne (pressure on its free end), with two nodes of the free end tied across
(u_y(A) - u_y(B) = 0, A at (L, b, 0), B at (L, b, h)) and a node G at mid-length guided
along the direction (0.05, 1, 0.2) (u_z - 0.2 u_y = 0, u_x - 0.05 u_y = 0).

The eigenproblem is solved in the frames of the conditions, where the unknown of a
condition's first node is the value of the relation; the modes are brought back to the
unknowns of the nodes before they are written. For both modes, on the band storages and on
the sparse one: the tied nodes move alike (u_y(A) = u_y(B), to 1e-9 of the largest
component, A moving by at least a tenth of it) and G moves along its guide (to 1e-9 of the
largest component, by at least a hundredth of it)."""
import os

import flambage_colonne as fc
import kvcases as kv

L, B, H = 20.0, 1.0, 2.0
NX = 6
E, NU = 200000.0, 0.3
PRESSION = 10.0
GUIDE = (0.05, 1., 0.2)
STOCKAGES = (("BANDE_SYMETRIQUE", "CHOLESKY"), ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
             ("CREUSE_COMPRESSEE_COLONNE", "CHOLESKY"))
TOLERANCE = 1e-9


def colonne(rep, stockage, resolution):
    """Writes the mesh and c.info; returns the numbers of A, B and G."""
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, NX, 1, 1, True)
    base = refs["N_ENC"]
    refs["N_ENC_Y"] = [n for n in base if abs(coords[n - 1][1] - B / 2) < 1e-9]
    refs["N_ENC_Z"] = [n for n in base if abs(coords[n - 1][2] - H / 2) < 1e-9]
    refs["N_ENC_X"] = [n for n in base if n not in refs["N_ENC_Y"] + refs["N_ENC_Z"]]
    noeud = lambda p: next(n for n, c in enumerate(coords, 1) if max(abs(a - b) for a, b in zip(c, p)) < 1e-9)
    a, b, g = noeud((L, B, 0.)), noeud((L, B, H)), noeud((L / 2, 0., 0.))
    refs["N_A"], refs["N_B"], refs["N_G"] = [a], [b], [g]
    conditions = ("condition_limite_lineaire_\n"
                  "  N_A enu= UY\n    refs_associe= N_B fin_list_refs_associe_\n"
                  "    val_condi_lineaire= 0. coefficients= 0 1 0 0 -1 0 fin_list_coefficients_\n"
                  "  N_G enu= UZ\n    val_condi_lineaire= 0. coefficients= 0 %r 1 fin_list_coefficients_\n"
                  "  N_G enu= UX\n    val_condi_lineaire= 0. coefficients= 1 %r 0 fin_list_coefficients_\n"
                  % (-GUIDE[2], -GUIDE[0]))
    maillage = kv.kor_lis(rep, "c", "COLONNE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage, ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)), "  E_POUTRE 7.8e-9\n",
        "  F_BOUT PRESSION %r\n" % PRESSION, "  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n" + conditions,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
        apres_controle="para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n" % (stockage, resolution),
        tete="TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2\n")
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    return a, b, g


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for stockage, resolution in STOCKAGES:
        rep = kv.dossier("flambage_modes_conditions_lineaires")
        a, b, g = colonne(rep, stockage, resolution)
        code, sortie = kv.lance(exe, rep, "c")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (stockage, sortie))
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (stockage, code, kv.fin_de_sortie(sortie))):
            continue
        paires = fc.lit_flamb(os.path.join(rep, "c.flamb"))
        if not ech.verifie(len(paires) == 2, "%s: %d paires au lieu de 2" % (stockage, len(paires))):
            continue
        for k, (valeur, phi) in enumerate(paires, 1):
            nom = "%s, mode %d" % (stockage, k)
            u = lambda n: phi[3 * (n - 1):3 * n]
            maxi = max(abs(c) for c in phi)
            ua, ub, ug = u(a), u(b), u(g)
            hors_guide = max(abs(ug[0] - GUIDE[0] * ug[1]), abs(ug[2] - GUIDE[2] * ug[1]))
            print("%s: facteur %.6g, u_y A %.6g B %.6g, G %s (hors du guide %.2g), plus grande composante %.4g"
                  % (nom, valeur, ua[1], ub[1], ["%.6g" % c for c in ug], hors_guide, maxi))
            ech.verifie(abs(ua[1]) >= 0.1 * maxi, "%s: A ne bouge pas (u_y %g)" % (nom, ua[1]))
            ech.verifie(abs(ua[1] - ub[1]) <= TOLERANCE * maxi, "%s: A et B lies bougent de %r et %r"
                        % (nom, ua[1], ub[1]))
            ech.verifie(abs(ug[1]) >= 0.01 * maxi, "%s: G ne bouge pas (u_y %g)" % (nom, ug[1]))
            ech.verifie(hors_guide <= TOLERANCE * maxi, "%s: G bouge de %s, hors de son guide %s"
                        % (nom, ug, GUIDE))
    ech.fin()


if __name__ == "__main__":
    main()
