"""Dynamic relaxation of the cantilever of three 20-node hexahedra under its end load: the mean
deflection of the loaded end must be the one of the static implicit calculation on the
same mesh, within what the precision of the relaxation's static stop allows, with
kinetic damping (typeCalRelaxation 1), with critical viscous damping (2), and with the mass
of type 1 (from the moduli of the elements, gathered one value a node).

Restart: a relaxation of two increments saving each one, then a run with RESTART 1 on a
copy of its files, must end with the same results digit for digit (each increment of the
relaxation starts at rest, so the restarted run follows the same path).

The run prints " ... convergence en k iterations " for each increment, and without the
static stop nor a kinetic end criterion a viscous relaxation that spends its iterations is
a calculation that did not reach its end: code 1."""
import filecmp
import os
import re
import shutil

import kvcases as kv

L, B, H = 500.0, 50.0, 50.0
E, NU = 210000.0, 0.3
P = 1000.0
NX = 3
PRECISION = 1.e-5
PRECISION_REPRISE = 1.e-3
# residual norm of the stop -> relative error of the deflection (the end load is balanced
# to PRECISION of the reactions; the slow bending mode carries the rest)
TOLERANCE = 2.e-3


def texte(rep, tete, controle, apres=""):
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, NX, 1, 1, True)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE QUADRATIQUE", refs)
    t = kv.commande(maillage, ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
                    "  E_POUTRE 7.8e-9\n", "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)), "  N_ENC UX UY UZ\n",
                    controle, apres_controle=apres + "para_affichage\n  FREQUENCE_AFFICHAGE_ITERATION 100000\n",
                    tete=tete)
    return t, refs["N_BOUT"]


def relaxation(type_relax, arret=True, masse_type1=False):
    # the viscous force uses the velocity of the previous iteration: the scheme stays stable
    # for the highest pseudo frequencies only with a heavier mass (lambda above 1)
    para = "PARA_TYPE_DE_CALCUL\n  typeCalRelaxation= %d%s\n" % (type_relax, " lambda= 1.5" if type_relax == 2 else "")
    if masse_type1:
        # the mass from the moduli of the elements, one value a node in 3D (lambda scales the
        # element formula lambda/8 l (K + mu), far below the stiffness bound at 0.605)
        para = ("PARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1 lambda= 20. type_calcul_mass= 1\n"
                "  parametre_calcul_de_la_masse_ alpha= 1. beta= 1. gamma= 0. theta= 0. casMass_relax= 3\n")
    if type_relax == 1:
        # the kinetic damping never frozen: a static search wants every peak reset
        para += ("  avec_amortissement_cinetique_\n  coef_arret_pourRelaxDyn_ 0.\n"
                 "  fi_parametre_amortissement_cinetique_\n")
    else:
        # critical damping from the Rayleigh quotient of the change of position
        para += "  parametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 1 opt_cal_C_critique= 1 f_= 0.25\n"
    if arret:
        para += "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n"
    return "TYPE_DE_CALCUL\ndynamique_relaxation_dynam\n" + para


def fleche(rep, bout):
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    return -sum(u[n - 1][2] for n in bout) / len(bout)


def lance(exe, ech, rep, nom, info):
    kv.ecrit(os.path.join(rep, "poutre.info"), info)
    code, sortie = kv.lance(exe, rep, "poutre", attente=1200)
    ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    return code, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    controle = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS %d\n  PRECISION %r\n  SAUVEGARDE 0\n"

    rep = kv.dossier("relax_statique")
    info, bout = texte(rep, "TYPE_DE_CALCUL\nnon_dynamique\n", controle % (20, 1.e-5))
    code, sortie = lance(exe, ech, rep, "statique", info)
    if not ech.verifie(code == 0, "statique: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.fin()
    reference = fleche(rep, bout)

    for type_relax, nom, type1 in ((1, "cinetique", False), (2, "visqueux", False), (1, "masse_type1", True)):
        rep = kv.dossier("relax_" + nom)
        info, bout = texte(rep, relaxation(type_relax, masse_type1=type1), controle % (200000, PRECISION))
        code, sortie = lance(exe, ech, rep, nom, info)
        if ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
            ech.verifie(len(m) == 1, "%s: %d increments converges" % (nom, len(m)))
            f = fleche(rep, bout)
            ecart = (f - reference) / reference
            print("%s: fleche %.8g, statique %.8g, ecart %.2e (%s iterations)" % (nom, f, reference, ecart, m))
            ech.verifie(abs(ecart) <= TOLERANCE, "%s: fleche %.8g au lieu de %.8g" % (nom, f, reference))

    # viscous relaxation without the static stop: the iterations are spent, the increment
    # fails and the run says so
    rep = kv.dossier("relax_sans_arret")
    info, bout = texte(rep, relaxation(2, arret=False), controle % (50, PRECISION))
    code, sortie = lance(exe, ech, rep, "sans arret", info)
    ech.verifie(code == 1, "sans arret: code %d au lieu de 1\n%s" % (code, kv.fin_de_sortie(sortie)))

    # restart at increment 1 of 2; the static stop looser than above, the files compared
    # digit for digit whatever it is
    ctrl2 = "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 200000\n  PRECISION %r\n  SAUVEGARDE 1\n" % PRECISION_REPRISE
    rep1 = kv.dossier("relax_reprise_1")
    info, bout = texte(rep1, relaxation(1), ctrl2)
    code, sortie1 = lance(exe, ech, rep1, "calcul complet", info)
    if ech.verifie(code == 0, "calcul complet: code %d\n%s" % (code, kv.fin_de_sortie(sortie1))):
        ech.verifie(kv.increments(sortie1) == [1, 2], "calcul complet: increments %s" % kv.increments(sortie1))
        rep2 = kv.dossier("relax_reprise_2")
        for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI"]:
            shutil.copy(os.path.join(rep1, f), rep2)
        info, bout = texte(rep2, relaxation(1), ctrl2 + "  RESTART 1\n")
        code, sortie2 = lance(exe, ech, rep2, "reprise", info)
        if ech.verifie(code == 0, "reprise: code %d\n%s" % (code, kv.fin_de_sortie(sortie2))):
            ech.verifie(kv.increments(sortie2) == [2], "reprise: increments %s" % kv.increments(sortie2))
            for f in ["poutre1_dpl.points", "poutre.reac"]:
                ech.verifie(filecmp.cmp(os.path.join(rep1, f), os.path.join(rep2, f), shallow=False),
                            "reprise: %s differe du calcul complet" % f)
    ech.fin()


if __name__ == "__main__":
    main()
