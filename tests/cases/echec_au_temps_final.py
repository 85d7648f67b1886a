"""A try that fails at the final time did not reach it: its step is cut, in the static
calculation and in the static calculation with contact alike. A column of two 8-node
hexahedra (1 x 1 x 10, fixtures in echec_au_temps_final/) under a pressure of 3000 on its
head that a TYPE4 curve holds at 0 up to t = 0.5, then applies at once at t = 1; steps of
0.5, ITERATIONS 5, PRECISION 1e-8. The first increment converges at once (no load); the
second, the whole load at t = 1, fails in 5 iterations: the step is cut (to 0.5 / sqrt(3))
and the run reaches t = 1, exit 0. With MAX_ESSAI_INCRE 2 the failed try at t = 1 is the last one allowed: the
run is "non abouti" at t = 0.5, the time of its last converged increment, exit 1."""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.join(kv.ICI, "echec_au_temps_final")


def commande(calcul, essais):
    return ("TYPE_DE_CALCUL\n" + calcul + "\n< col.kor\n< col.lis\nchoix_materiaux\n  E_COL ACIER\nmateriaux\n"
            "  ACIER ISOELAS\n    200000. 0.3\nmasse_volumique\n  E_COL 7.8e-9\ncharges\n  F_TETE PRESSION 3000.\n"
            "blocages\n  N_PIED UX UY UZ\ntypecharge\n  TYPE4 COURBEPOLYLINEAIRE_1_D\n"
            "  Debut_des_coordonnees_des_points\n  Coordonnee dim= 2 0.0 0.0\n  Coordonnee dim= 2 0.5 0.0\n"
            "  Coordonnee dim= 2 1.0 1.0\n  Fin_des_coordonnees_des_points\ncontrole\n  DELTAt 0.5\n"
            "  TEMPSFIN 1.\n  ITERATIONS 5\n  PRECISION 1.e-8\n" + essais + "  SAUVEGARDE 0\nresultats\n"
            "  COPIE 0\n_fin_point_info_\n")


def essais(sortie):
    """(increment, t) of each try."""
    return [(int(n), float(t)) for n, t in re.findall(r"^INCREMENT DE CHARGE : (\d+) .* t= (\S+) dt= \S+$", sortie, re.M)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("echec_au_temps_final")
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    for calcul in ("non_dynamique", "non_dyna_contact"):
        racine = calcul
        kv.ecrit(os.path.join(rep, racine + ".info"), commande(calcul, ""))
        code, sortie = kv.lance(exe, rep, racine)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        e = essais(sortie)
        ech.verifie(code == 0 and "non abouti" not in sortie, "%s: code %d\n%s" % (racine, code, kv.fin_de_sortie(sortie)))
        # the failed try at t = 1, then a smaller step (not the same try again: the start of
        # increment 2 extrapolates a change of nothing), then t = 1 reached
        ech.verifie(len(e) >= 4 and e[:3] == [(1, 0.5), (2, 1.), (2, 0.788675)] and e[-1][1] == 1.,
                    "%s: essais %s" % (racine, e))
        print("%-18s code %d, essais %s" % (racine, code, e))

        racine = calcul + "_2_essais"
        kv.ecrit(os.path.join(rep, racine + ".info"), commande(calcul, "  MAX_ESSAI_INCRE 2\n"))
        code, sortie = kv.lance(exe, rep, racine)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        ech.verifie(code == 1 and len(essais(sortie)) == 2 and
                    re.search(r"temps atteint : 0\.5 \(TEMPSFIN 1\) , cause : nombre maximal d'essais d'increment "
                              r"atteint \(MAX_ESSAI_INCRE 2, dont 1 en echec\)", sortie),
                    "%s: code %d, essais %s\n%s" % (racine, code, essais(sortie), kv.fin_de_sortie(sortie)))
        print("%-18s code %d, essais %s" % (racine, code, essais(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
