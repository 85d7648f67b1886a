"""Modified Newton with the sparse Cholesky (deb_newton_modifie_= 0 fin_newton_modifie_= 100
nb_iter_NM_= 100: one stiffness per increment) on the block of creux_direct_solveurs made
soft (E = 1000, strains of about 1 %, geometrically nonlinear) under a traction of fixed
direction and a corner load, in four increments: the factors of the stiffness of the
first iteration serve every iteration of the increment, so that the run makes as many
factorisations as increments, and as many symbolic analyses as patterns (one), where full
Newton factorises at each iteration; it reaches the answer of full Newton to the
convergence tolerance (both converged to 1e-10 of the reaction: 1e-8 of the largest
displacement). The same with every stiffness rebuilt after 3 iterations (nb_iter_NM_= 3):
one factorisation per group of 3 iterations begun.
main(condition=True) runs the same with the linear condition of the block."""
import re

import creux_direct_commun as cd
import kvcases as kv

NB_INCREMENTS = 4
CONTROLE = "  DELTAt %r\n  TEMPSFIN 1.\n  ITERATIONS 100\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n" % (1. / NB_INCREMENTS)
NEWTON_MODIFIE = "non_dynamique\nPARA_TYPE_DE_CALCUL\n  deb_newton_modifie_= 0 fin_newton_modifie_= 100 nb_iter_NM_= %d"


def iterations(sortie):
    """Solves per increment: the iterations printed (ITERATION : 1 is the first solve)."""
    par_increment = []
    for ligne in sortie.splitlines():
        if "INCREMENT DE CHARGE" in ligne:
            par_increment.append(0)
        elif re.match(r"\s*ITERATION : \d+", ligne) and par_increment:
            par_increment[-1] += 1
    return par_increment


def calcul(exe, ech, nom, type_calcul, condition):
    rep = kv.dossier("creux_newton_modifie_" + nom)
    nb = cd.bloc_condition(rep, "c", cd.CREUX_CHOLESKY, CONTROLE, type_calcul=type_calcul, module=1000.,
                           condition=condition, suiveuse=False)
    code, sortie = cd.lance(exe, ech, rep, "c", nom)
    if code != 0:
        return None
    b, it = cd.bilan(sortie), iterations(sortie)
    print("%-14s iterations par increment %s, bilan %s" % (nom, it, b))
    ech.verifie(kv.increments(sortie) == list(range(1, NB_INCREMENTS + 1)),
                "%s: increments %s" % (nom, kv.increments(sortie)))
    ech.verifie(b is not None and b[0] == 1 and b[2] == sum(it), "%s: bilan %s pour %d resolutions" % (nom, b, sum(it)))
    return cd.deplacements(rep, "c", nb), b, it


def main(condition=False):
    exe = kv.kvpp()
    ech = kv.Echecs()
    newton = calcul(exe, ech, "newton", "non_dynamique", condition)
    if newton is not None:
        ech.verifie(newton[1][1] == sum(newton[2]), "newton: %d factorisations pour %d resolutions"
                    % (newton[1][1], sum(newton[2])))
    for periode in (100, 3):
        nom = "modifie_%d" % periode
        r = calcul(exe, ech, nom, NEWTON_MODIFIE % periode, condition)
        if r is None or newton is None:
            continue
        u, b, it = r
        # a new stiffness at iterations 0, p, 2 p ... of each increment: the solves of
        # the increment are iterations 1 to n, plus the one that converges
        attendu = sum((n + periode - 1) // periode for n in it)
        ech.verifie(b[1] == attendu, "%s: %d factorisations au lieu de %d" % (nom, b[1], attendu))
        ech.verifie(periode != 100 or b[1] == NB_INCREMENTS, "%s: %d factorisations pour %d increments"
                    % (nom, b[1], NB_INCREMENTS))
        e = cd.ecart_relatif(u, newton[0])
        print("%-14s ecart a Newton %.3g" % (nom, e))
        ech.verifie(e <= 1e-8, "%s: ecart %.3g a Newton" % (nom, e))
    ech.fin()


if __name__ == "__main__":
    main()
