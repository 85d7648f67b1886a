"""Two linear conditions, each holding the unknown the other eliminates, on a line of three
2-node bars (POUT BIE1) along x: nodes 1 to 4 at x = 0, 1, 2, 3, node 1 held, every node
held across the line, a small end load P on node 4.
    condition A (main node 3, associated node 2): u3 - u2 = 0.02    (eliminates u3)
    condition B (main node 2, associated node 3): 2 u2 + u3 = 0.05  (eliminates u2)
The two fix u2 = 0.01 and u3 = 0.03 whatever the material; node 4 then moves by
P L / (E A) more than node 3 (the calculation, geometrically nonlinear, stays within
1e-4 of it at this load). The run must converge and give these values, with the
conditions in either order."""
import os

import kvcases as kv

E, A, P = 210000.0, 0.01, 0.021
COORDS = [(0.0, 0.0, 0.0), (1.0, 0.0, 0.0), (2.0, 0.0, 0.0), (3.0, 0.0, 0.0)]
BARRES = [[1, 2], [2, 3], [3, 4]]
CONDITION_A = "  N_3 enu= UX\n  refs_associe= N_2 fin_list_refs_associe_\n" \
              "  val_condi_lineaire= 0.02 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n"
CONDITION_B = "  N_2 enu= UX\n  refs_associe= N_3 fin_list_refs_associe_\n" \
              "  val_condi_lineaire= 0.05 coefficients= 2 0 0 1 0 0 fin_list_coefficients_\n"


def calcul(exe, ech, nom, conditions):
    rep = kv.dossier(nom)
    refs = {"N_1": [1], "N_2": [2], "N_3": [3], "N_4": [4], "N_TOUS": [1, 2, 3, 4], "E_TOUT": [1, 2, 3]}
    maillage = kv.kor_lis(rep, "ligne", "LIGNE", COORDS, BARRES, "POUT BIE1", refs)
    texte = kv.commande(
        maillage,
        ("  E_TOUT ACIER\n", "  ACIER ISOELAS1D\n    %r 0.3\n" % E),
        "  E_TOUT 7.8e-9\nsections\n  E_TOUT %r\n" % A,
        "  N_4 PONCTUELLE %r 0. 0.\n" % P,
        "  N_1 UX\n  N_TOUS UY UZ\ncondition_limite_lineaire_\n" + "".join(conditions),
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n")
    kv.ecrit(os.path.join(rep, "ligne.info"), texte)
    code, sortie = kv.lance(exe, rep, "ligne")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    return kv.lit_dpl(os.path.join(rep, "ligne1_dpl.points"))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    du = P * 1.0 / (E * A)
    for nom, conditions in (("AB", [CONDITION_A, CONDITION_B]), ("BA", [CONDITION_B, CONDITION_A])):
        u = calcul(exe, ech, "croisees_" + nom, conditions)
        if u is None:
            continue
        print("%s: u2 %.12g u3 %.12g u4 %.12g" % (nom, u[1][0], u[2][0], u[3][0]))
        ech.verifie(abs(u[1][0] - 0.01) <= 1e-10, "%s: u2 = %.12g au lieu de 0.01" % (nom, u[1][0]))
        ech.verifie(abs(u[2][0] - 0.03) <= 1e-10, "%s: u3 = %.12g au lieu de 0.03" % (nom, u[2][0]))
        ech.verifie(abs(u[2][0] - u[1][0] - 0.02) <= 1e-10 and abs(2 * u[1][0] + u[2][0] - 0.05) <= 1e-10,
                    "%s: conditions non satisfaites" % nom)
        ech.verifie(abs(u[3][0] - u[2][0] - du) <= 1e-4 * du,
                    "%s: u4 - u3 = %.12g au lieu de %.12g" % (nom, u[3][0] - u[2][0], du))
        ech.verifie(all(abs(v[1]) + abs(v[2]) == 0. for v in u), "%s: deplacement hors de la ligne" % nom)
    ech.fin()


if __name__ == "__main__":
    main()
