"""The sparse Cholesky in the dynamic calculations with a consistent mass (MASSE_CONSISTANTE),
against the program's band with Cholesky: the displacements agree to 1e-10 of the largest.
  - Newmark (dynamique_implicite, beta 0.25, gamma 0.5) on the steel block of
    creux_direct_solveurs under its traction of fixed direction and its corner load applied
    at once (TYPE3), 20 steps of 2e-7 (the block's first period is about 1e-6), without and
    with the linear condition: the tangent is assembled again at each iteration, and, the
    kinematics being always the nonlinear one, its values change at each: one factorisation
    per solve, one symbolic analysis;
  - dynamic relaxation (kinetic damping, stop at the static equilibrium) of the block held
    by its linear condition, the fictitious mass in the sparse storage: the mass is made at
    the start pass and at the first iteration of the increment, and each one is factorised
    once for the hundreds of solves of the relaxation;
  - explicit dynamics (central differences, 20 steps of 2e-8) of the block held by its linear
    condition with the consistent mass: the mass with the condition is factorised before
    the first step's substitution, and its factors serve the steps after."""
import os

import creux_direct_commun as cd
import kvcases as kv

MASSE = "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n"
NEWMARK = ("dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5",
           "  DELTAt 2.e-7\n  TEMPSFIN 4.e-6\n  ITERATIONS 20\n  NORME Residu/PVExterne\n  PRECISION 1.e-9\n"
           "  SAUVEGARDE 0\n")
EXPLICITE = ("dynamique_explicite", "  DELTAt 2.e-8\n  TEMPSFIN 4.e-7\n  SAUVEGARDE 0\n")
RELAXATION = ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n  ARRET_A_EQUILIBRE_STATIQUE_ 1",
              "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20000\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n")

# name, calculation, linear condition
PROBLEMES = [
    ("newmark", NEWMARK, False),
    ("newmark_condition", NEWMARK, True),
    ("relaxation_condition", RELAXATION, True),
    ("explicite_condition", EXPLICITE, True),
]


def calcul(exe, ech, nom, para, calcul_, condition):
    rep = kv.dossier("creux_dynamique_" + nom)
    type_calcul, controle = calcul_
    nb = cd.bloc_condition(rep, "c", para + MASSE, controle, type_calcul=type_calcul, condition=condition,
                           suiveuse=False)
    chemin = os.path.join(rep, "c.info")
    with open(chemin) as f:
        texte = f.read()
    kv.ecrit(chemin, texte.replace("\ncontrole\n", "\ntypecharge\n  TYPE3\ncontrole\n", 1))
    code, sortie = cd.lance(exe, ech, rep, "c", nom)
    if code != 0:
        return None, None, None
    return cd.deplacements(rep, "c", nb), cd.bilan(sortie), kv.increments(sortie)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for probleme, calcul_, condition in PROBLEMES:
        u_bande, _, inc_bande = calcul(exe, ech, probleme + "_bande", cd.BANDE, calcul_, condition)
        u, b, inc = calcul(exe, ech, probleme + "_creux", cd.CREUX_CHOLESKY, calcul_, condition)
        if u is None or u_bande is None:
            continue
        e = cd.ecart_relatif(u, u_bande)
        print("%-22s increments %d, bilan %s, ecart a la bande %.3g" % (probleme, len(inc), b, e))
        ech.verifie(e <= 1e-10, "%s: ecart %.3g a la bande" % (probleme, e))
        ech.verifie(inc == inc_bande, "%s: increments %s au lieu de %s" % (probleme, inc, inc_bande))
        ech.verifie(b is not None and b[0] == 1, "%s: bilan %s (une analyse)" % (probleme, b))
        if b is None:
            continue
        if calcul_ is NEWMARK:
            ech.verifie(len(inc) == 20 and b[1] == b[2] >= 20, "%s: %d pas, bilan %s" % (probleme, len(inc), b))
        elif calcul_ is EXPLICITE:
            ech.verifie(len(inc) == 20 and b[1] <= 2 and b[2] >= 20, "%s: %d pas, bilan %s" % (probleme, len(inc), b))
        else:
            # the mass of the start pass, then that of the increment
            ech.verifie(b[1] == 2 and b[2] > 100, "%s: bilan %s" % (probleme, b))
    ech.fin()


if __name__ == "__main__":
    main()
