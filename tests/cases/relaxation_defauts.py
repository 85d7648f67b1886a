"""Dynamic relaxation with every kinetic-damping setting at its default reaches the static
answer:
  - a bar of one element pulled by 2.1 at its end (static stop at 1e-6 of the reaction):
    the elongation of the static calculation of the same bar;
  - the cantilever of examples/cantilever (20-node hexahedra), its command file made a
    relaxation with the static stop only: the deflection of its node N_MIL is that of the
    example's own static run, within 1e-4.
The freeze of the damping is off by default: asked for (coef_arret_pourRelaxDyn_ 0.5), it
stops the velocity resets on the bar after a few peaks, the increment spends its iterations,
and the run says that the damping is frozen and names the parameter, with code 1.

Tolerances: the relaxation stops when the residual is at most PRECISION times the largest
reaction; on the bar that leaves the elongation within about PRECISION of the static one, on
the cantilever the slow bending mode carries a few times more."""
import os
import re
import shutil

import kvcases as kv

PRECISION_BARRE = 1.e-6
PRECISION_POUTRE = 1.e-6

KOR = """nom_maillage BARRE
noeuds
  2 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
elements
  1 ELEMENTS
  1 POUT BIE1 1 2
"""
LIS = " N_1 1\n N_fin 2\n E_tout 1\n"


def barre(type_calcul):
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< b.kor\n< b.lis\n"
            "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n    210000.0 0.3\n"
            "masse_volumique\n  E_tout 7.8e-09\nsections\n  E_tout 0.01\n"
            "charges\n  N_fin PONCTUELLE 2.1 0. 0.\nblocages\n  N_1 UX UY UZ\n  N_fin UY UZ\n"
            "typecharge\n  TYPE3\ncontrole\n  DELTAt 1.0\n  TEMPSFIN 1.0\n  SAUVEGARDE 0\n"
            "  PRECISION %r\n  ITERATIONS 1000\nresultats\n  COPIE 0\n_fin_point_info_\n" % PRECISION_BARRE)


def lance(exe, ech, rep, racine, nom, attente=300):
    code, sortie = kv.lance(exe, rep, racine, attente=attente)
    ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    return code, sortie


def cas_barre(exe, ech):
    u = {}
    sorties = {}
    calculs = [
        ("statique", "non_dynamique\n", 0),
        ("defauts", "dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  ARRET_A_EQUILIBRE_STATIQUE_ 1\n", 0),
        ("gel", "dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  avec_amortissement_cinetique_\n"
         "  coef_arret_pourRelaxDyn_ 0.5\n  fi_parametre_amortissement_cinetique_\n"
         "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n", 1),
    ]
    for nom, type_calcul, code_attendu in calculs:
        rep = kv.dossier("relaxation_barre_" + nom)
        kv.ecrit(os.path.join(rep, "b.kor"), KOR)
        kv.ecrit(os.path.join(rep, "b.lis"), LIS)
        kv.ecrit(os.path.join(rep, "b.info"), barre(type_calcul))
        code, sortie = lance(exe, ech, rep, "b", "barre " + nom)
        sorties[nom] = sortie
        if ech.verifie(code == code_attendu, "barre %s: code %d au lieu de %d\n%s"
                       % (nom, code, code_attendu, kv.fin_de_sortie(sortie))) and code == 0:
            u[nom] = kv.lit_dpl(os.path.join(rep, "b1_dpl.points"))[1][0]
    if "statique" in u and "defauts" in u:
        ecart = (u["defauts"] - u["statique"]) / u["statique"]
        print("barre: allongement %.10g, statique %.10g, ecart %.2e (%s)"
              % (u["defauts"], u["statique"], ecart, re.findall(r"convergence en \d+ iterations", sorties["defauts"])))
        ech.verifie(abs(ecart) <= 2 * PRECISION_BARRE,
                    "barre: allongement %.10g au lieu de %.10g" % (u["defauts"], u["statique"]))
    ech.verifie(len(re.findall(r" \.\.\. convergence en \d+ iterations ", sorties.get("defauts", ""))) == 1,
                "barre defauts: pas de convergence annoncee")
    ech.verifie("l'amortissement cinetique est gele depuis l'iteration" in sorties.get("gel", "")
                and "coef_arret_pourRelaxDyn_ 0.5" in sorties.get("gel", ""),
                "barre gel: le gel de l'amortissement n'est pas annonce\n" + kv.fin_de_sortie(sorties.get("gel", "")))


def cas_poutre(exe, ech):
    with open(os.path.join(kv.EXEMPLE, "poutre.info")) as f:
        info = f.read()
    with open(os.path.join(kv.EXEMPLE, "poutre.lis")) as f:
        mil = int(re.search(r"N_MIL\s+(\d+)", f.read()).group(1))
    uz = {}
    # the example as it is, then made a relaxation: one increment, the static stop
    relax, n = re.subn(r"\nnon_dynamique\b", "\ndynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n"
                       "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n#", info, count=1)
    ech.verifie(n == 1, "poutre: type de calcul non trouve")
    for cle, valeur in (("DELTAt", "1."), ("ITERATIONS", "100000"), ("PRECISION", repr(PRECISION_POUTRE)),
                        ("SAUVEGARDE", "0"), ("FREQUENCE_SORTIE_FIL_DU_CALCUL", "0")):
        motif = r"^(\s*)%s\s+\S+" % cle
        relax, n = re.subn(motif, r"\g<1>%s %s" % (cle, valeur), relax, count=1, flags=re.M)
        ech.verifie(n == 1, "poutre: %s non trouve" % motif)
    for nom, texte in (("statique", info), ("relaxation", relax)):
        rep = kv.dossier("relaxation_poutre_" + nom)
        for f in ("poutre.kor", "poutre.lis", "poutre.CVisu"):
            shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
        kv.ecrit(os.path.join(rep, "poutre.info"), texte)
        code, sortie = lance(exe, ech, rep, "poutre", "poutre " + nom, attente=1500)
        if ech.verifie(code == 0, "poutre %s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            uz[nom] = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))[mil - 1][2]
            if nom == "relaxation":
                m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
                ech.verifie(len(m) == 1, "poutre relaxation: %d increments converges" % len(m))
                print("poutre: convergence en %s iterations" % m)
    if len(uz) == 2:
        ecart = (uz["relaxation"] - uz["statique"]) / uz["statique"]
        print("poutre: fleche de N_MIL %.10g, statique %.10g, ecart %.2e" % (uz["relaxation"], uz["statique"], ecart))
        ech.verifie(abs(ecart) <= 1e-4, "poutre: fleche %.10g au lieu de %.10g" % (uz["relaxation"], uz["statique"]))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas_barre(exe, ech)
    cas_poutre(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
