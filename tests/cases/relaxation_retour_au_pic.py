"""A velocity reset of the kinetic damping takes the positions back to the peak of kinetic
energy, however many decreases of the energy it waits for (max_nb_decroit_pourRelaxDyn_):
one hexahedron of 1 x 1 x 0.2 in plane strain, pulled on x = 1 (the plate of the default
relaxation case in one element), relaxed to its static equilibrium with a reset after 1, 2,
3 and 5 decreases. Each reset starts again from the same state, the peak: the same number
of resets whatever the wait, each one costing only the iterations waited past its peak
(n - 1 more with n decreases), and the static displacements at the end. Started from the
iterate before the reset instead, the waits change the resets and their count, and with 5
decreases the relaxation no longer converges within 1000 iterations."""
import re

import kvcases as kv
import relaxation_equilibre_defauts as relax

DECROISSANCES = (1, 2, 3, 5)


def plaque_un_element(rep):
    grille = {(i, j): (float(j), float(i)) for i in (0, 1) for j in (0, 1)}
    coords, numero, elements = relax.couche(grille, 0.2)
    refs = {"N_X0": sorted(numero[(i, 0, k)] for i in (0, 1) for k in (0, 1)),
            "N_Y0": sorted(numero[(0, j, k)] for j in (0, 1) for k in (0, 1)),
            "N_X1": sorted(numero[(i, 1, k)] for i in (0, 1) for k in (0, 1)),
            "N_TOUT": list(range(1, len(coords) + 1)),
            "E_TOUT": list(range(1, len(elements) + 1))}
    texte = relax.ecrit_hexaedres(rep, "m", "PLAQUE", coords, elements, refs)
    return (texte + relax.ACIER + "charges\n  N_X1 PONCTUELLE 1. 0. 0.\nblocages\n  N_X0 UX\n  N_Y0 UY\n  N_TOUT UZ\n",
            refs["N_TOUT"], relax.BUDGET, relax.PRECISION)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    code, sortie, u_stat, _ = relax.calcul(exe, ech, "un_element_statique", plaque_un_element, "non_dynamique\n")
    if not ech.verifie(code == 0, "statique: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.fin()
    runs = {}
    for n in DECROISSANCES:
        nom = "%d decroissance(s)" % n
        para = ("PARA_TYPE_DE_CALCUL\n  avec_amortissement_cinetique_\n  max_nb_decroit_pourRelaxDyn_ %d\n"
                "  fi_parametre_amortissement_cinetique_\n  ARRET_A_EQUILIBRE_STATIQUE_ 1\n" % n)
        code, sortie, u, _ = relax.calcul(exe, ech, "un_element_%d" % n, plaque_un_element,
                                          "dynamique_relaxation_dynam\n" + para)
        m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
        remises = sortie.count("relaxation cinetique effectuee")
        print("%s: code %d, convergence en %s iterations, %d remises a zero des vitesses" % (nom, code, m, remises))
        if not ech.verifie(code == 0 and len(m) == 1, "%s: code %d, %s\n%s" % (nom, code, m, kv.fin_de_sortie(sortie))):
            continue
        ecart = relax.ecart_relatif(u, u_stat)
        ech.verifie(ecart <= relax.TOLERANCE, "%s: ecart %.3g au statique" % (nom, ecart))
        runs[n] = (int(m[0]), remises)
    if 1 in runs:
        iterations_1, remises_1 = runs[1]
        for n, (iterations, remises) in sorted(runs.items()):
            ech.verifie(remises == remises_1 and iterations == iterations_1 + (n - 1) * remises_1,
                        "%d decroissances: %d iterations et %d remises, au lieu de %d + %d x %d et %d"
                        % (n, iterations, remises, iterations_1, n - 1, remises_1, remises_1))
    ech.fin()


if __name__ == "__main__":
    main()
