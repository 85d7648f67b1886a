"""Equilibria at the limits of the convergence test:
- a steel bar of POUT BIE1 held at x = 0 only and heated by 100 (LOI_ISO_THERMO, alphaT
  +-1.2e-5): its reaction is the residual seen from the held end and vanishes with it; the
  default norm Residu/Reaction converges in a few iterations, as NORME Residu does, to the
  free expansion u = L (1/sqrt(1 - 2 alpha dT) - 1) (the Almansi measure);
- a cube of ISOELAS 1e300 stretched with PRECISION 1: its stresses overflow (their squares
  are not reals), every try fails on the law, the run ends "non abouti" with exit 1 and no
  infinite value in its results;
- a cube under a follower pressure (PRESSDIR) with PRECISION 1e-14, under the round-off of
  its residual: with the symmetric part of the tangent as with the whole tangent the norm
  stalls at the same floor, and both runs name the precision out of reach, with no word of
  the load;
- a plate whose extrapolated starts fail (every point of an element dropped) and are tried
  again: every increment converges with all its points, the end of the run says that points
  were dropped only in iterations that were not kept, not that the result leaves them out."""
import math
import os
import re

import kvcases as kv

# ------------------------------------------------------------------ the heated bar

L_BARRE, DT, E_ACIER = 1000., 100., 210000.


def barre(n):
    noeuds = "".join("  %d %r 0. 0.\n" % (i + 1, L_BARRE * i / n) for i in range(n + 1))
    elements = "".join("  %d POUT BIE1 %d %d\n" % (i + 1, i + 1, i + 2) for i in range(n))
    return ("nom_maillage BARRE\nnoeuds\n  %d NOEUDS\n%selements\n  %d ELEMENTS\n%s" % (n + 1, noeuds, n, elements) +
            " N_G 1\n N_LIBRES %s\n N_TOUT %s\n E_BARRE %s\n" %
            (" ".join(str(i) for i in range(2, n + 2)), " ".join(str(i) for i in range(1, n + 2)),
             " ".join(str(i) for i in range(1, n + 1))))


def barre_chauffee(alpha, norme):
    return ("TYPE_DE_CALCUL\nnon_dynamique\n< barre.kor\nchoix_materiaux\n  E_BARRE ACIER\n  E_BARRE ACIER_TH\n"
            "materiaux\n  ACIER ISOELAS1D\n    %r 0.3\n  ACIER_TH LOI_ISO_THERMO\n" % E_ACIER +
            "    alphaT= %r lambda= 50. cp= 460.\n    fin_thermique_isotrope\n" % alpha +
            "masse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE 100.\ndilatation_thermique\n  E_BARRE 1\n"
            "charges\nblocages\n  N_G UX UY UZ\n  N_LIBRES UY UZ\n  N_TOUT 'TEMP= %r'\ncontrole\n" % DT +
            "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-6\n" + norme +
            "  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")


def abscisses(chemin):
    with open(chemin) as f:
        return [float(m.group(1).split()[0])
                for m in re.finditer(r"^Coord a t\+dt:\s*(.*?)\s*,", f.read(), re.M)]


def verifie_barres(exe, ech):
    for n in (2, 10):
        rep = kv.dossier("barre_chauffee")
        kv.ecrit(os.path.join(rep, "barre.kor"), barre(n))
        for alpha in (1.2e-5, -1.2e-5):
            exact = L_BARRE * (1. / math.sqrt(1. - 2. * alpha * DT) - 1.)
            iterations = {}
            for nom, norme in (("defaut", ""), ("residu", "  NORME Residu\n")):
                racine = "%s_%d" % (nom, 0 if alpha > 0 else 1)
                kv.ecrit(os.path.join(rep, racine + ".info"), barre_chauffee(alpha, norme))
                code, sortie = kv.lance(exe, rep, racine)
                cas = "barre %d elements alphaT %g %s" % (n, alpha, nom)
                ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (cas, sortie))
                ok = ech.verifie(code == 0 and "non abouti" not in sortie and "NON convergence" not in sortie and
                                 sortie.count("INCREMENT DE CHARGE") == 1,
                                 "%s: code %d\n%s" % (cas, code, kv.fin_de_sortie(sortie)))
                iterations[nom] = sortie.count(" ITERATION :")
                x = abscisses(os.path.join(rep, racine + ".ddl")) if ok else []
                if ech.verifie(len(x) == n + 1, "%s: %d noeuds lus" % (cas, len(x))):
                    u = x[-1] - L_BARRE
                    ech.verifie(abs(u - exact) <= 1e-7 * abs(exact), "%s: u = %.10g au lieu de %.10g" % (cas, u, exact))
                    print("%-40s code %d, %d iterations, u = %.10g (exact %.10g)" % (cas, code, iterations[nom], u, exact))
            ech.verifie(0 < iterations["defaut"] <= iterations["residu"] <= 6,
                        "barre %d alphaT %g: iterations %s" % (n, alpha, iterations))


# ------------------------------------------------------------------ the overflowing stress

CUBE_MATERIAU = kv.BLOC_HEXAEDRE + " E_BLOC 1\nchoix_materiaux\n  E_BLOC M\nmateriaux\n  M ISOELAS\n    %r 0.3\n"


def verifie_contrainte_infinie(exe, ech):
    rep = kv.dossier("contrainte_infinie")
    for module, abouti in ((1e300, False), (1e140, True)):
        racine = "cube_%d" % (0 if abouti else 1)
        kv.ecrit(os.path.join(rep, racine + ".info"),
                 "TYPE_DE_CALCUL\nnon_dynamique\n" + CUBE_MATERIAU % module +
                 "masse_volumique\n  E_BLOC 7.8e-9\nblocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_XL 'UX= 0.01'\n"
                 "controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  PRECISION 1\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n"
                 "_fin_point_info_\n")
        code, sortie = kv.lance(exe, rep, racine)
        cas = "cube ISOELAS %g" % module
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (cas, sortie))
        infinis = 0
        for ext in (".res", ".reac", ".ddl"):
            chemin = os.path.join(rep, racine + ext)
            if os.path.exists(chemin):
                with open(chemin) as f:
                    infinis += len(re.findall(r"\b(inf|nan)\b", f.read(), re.I))
        if abouti:
            ech.verifie(code == 0 and "non abouti" not in sortie, "%s: code %d\n%s" % (cas, code, kv.fin_de_sortie(sortie)))
        else:
            ech.verifie(code == 1 and "calcul non abouti" in sortie and "loi de comportement (phase -7)" in sortie and
                        "contrainte infinie ou nan" in sortie,
                        "%s: code %d\n%s" % (cas, code, kv.fin_de_sortie(sortie)))
        ech.verifie(infinis == 0, "%s: %d valeurs infinies dans les resultats" % (cas, infinis))
        print("%-40s code %d, %d essais" % (cas, code, sortie.count("INCREMENT DE CHARGE")))


# ------------------------------------------------------------------ the precision out of reach

CUBE_UNITE = kv.CUBE_UNITE + """ N_X0 1 4 5 8
 N_Y0 1 2 5 6
 N_Z0 1 2 3 4
 F_Z1 1 4
 E_CUBE 1
"""
TANGENTE_ENTIERE = ("para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  SYMETRIE_MATRICE 0\n"
                    "  TYPE_RESOLUTION GAUSS\n")


def verifie_precision_hors_d_atteinte(exe, ech):
    rep = kv.dossier("precision_hors_d_atteinte")
    planchers = {}
    for nom, systeme in (("symetrique", ""), ("entiere", TANGENTE_ENTIERE)):
        kv.ecrit(os.path.join(rep, nom + ".info"),
                 "TYPE_DE_CALCUL\nnon_dynamique\n" + CUBE_UNITE +
                 "choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    200000. 0.3\n"
                 "masse_volumique\n  E_CUBE 7.8e-9\ncharges\n  F_Z1 PRESSDIR 0. 0. -10.\n"
                 "blocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\ncontrole\n  DELTAt 1.\n  TEMPSFIN 1.\n"
                 "  PRECISION 1.e-14\n  SAUVEGARDE 0\n" + systeme + "resultats\n  COPIE 0\n_fin_point_info_\n")
        code, sortie = kv.lance(exe, rep, nom)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        m = re.search(r"cause probable : la precision demandee est hors d'atteinte \(PRECISION 1e-14\) : la norme de "
                      r"convergence ne descend pas sous (\S+) \(limite des arrondis du residu\)", sortie)
        ech.verifie(code == 1 and m is not None and "prenez la tangente entiere" not in sortie and
                    "un chargement suit la deformation" not in sortie,
                    "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        if m:
            planchers[nom] = float(m.group(1))
        print("%-40s code %d, plancher %s" % ("pression suiveuse " + nom, code, planchers.get(nom)))
    if len(planchers) == 2:
        ech.verifie(0.1 < planchers["symetrique"] / planchers["entiere"] < 10., "planchers %s" % planchers)


# ------------------------------------------------------------------ the plate retried

PLAQUE = """nom_maillage PLAQUE
noeuds
   15 NOEUDS
     1 0 0
     2 1 0
     3 2 0
     4 3 0
     5 4 0
     6 0 1
     7 0.87 1.07
     8 2.13 0.93
     9 2.87 1.07
    10 4 1
    11 0 2
    12 1 2
    13 2 2
    14 3 2
    15 4 2
elements
   8 ELEMENTS
     1 QUADRANGLE LINEAIRE 1 2 7 6
     2 QUADRANGLE LINEAIRE 2 3 8 7
     3 QUADRANGLE LINEAIRE 3 4 9 8
     4 QUADRANGLE LINEAIRE 4 5 10 9
     5 QUADRANGLE LINEAIRE 6 7 12 11
     6 QUADRANGLE LINEAIRE 7 8 13 12
     7 QUADRANGLE LINEAIRE 8 9 14 13
     8 QUADRANGLE LINEAIRE 9 10 15 14
 N_GAUCHE 1 6 11
 N_COIN 1
 N_DROITE 5 10 15
 E_TOUT 1 2 3 4 5 6 7 8
"""


def verifie_plaque_essais_abandonnes(exe, ech):
    rep = kv.dossier("plaque_essais_abandonnes")
    kv.ecrit(os.path.join(rep, "plaque.info"),
             "dimension 2\nTYPE_DE_CALCUL\nnon_dynamique\n" + PLAQUE +
             "choix_materiaux\n  E_TOUT PLAQUE\nmateriaux\n  PLAQUE ISOELAS2D_C\n    1000. 0.3\n"
             "masse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT 0.5\ncharges\n"
             "blocages\n  N_GAUCHE UX\n  N_COIN UY\n  N_DROITE 'UX= 0.8'\ncontrole\n  DELTAt 0.25\n  TEMPSFIN 1.\n"
             "  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 0\npara_pilotage_equi_global\n"
             "  INIT_INCRE_AVEC_PAS_PREC 1e6\nresultats\n  COPIE 0\n_fin_point_info_\n")
    code, sortie = kv.lance(exe, rep, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie), "plaque: rapport du sanitizer\n%s" % sortie)
    m = re.search(r"des points d'integration de jacobien negatif ou nul ont ete ecartes lors de (\d+) evaluation\(s\) "
                  r"de (\d+) element\(s\) dans des iterations non retenues \(avant convergence ou essais abandonnes\) : "
                  r"les etats converges n'en dependent pas", sortie)
    ech.verifie(code == 0 and ">>>> temps fin (1) atteint" in sortie and "ne tient pas compte" not in sortie and
                m is not None and int(m.group(1)) >= 3 and sortie.count("INCREMENT DE CHARGE") > 4,
                "plaque: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    print("%-40s code %d, %d essais, %s" % ("plaque", code, sortie.count("INCREMENT DE CHARGE"),
                                              m.group(0) if m else "pas de bilan"))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    verifie_barres(exe, ech)
    verifie_contrainte_infinie(exe, ech)
    verifie_precision_hors_d_atteinte(exe, ech)
    verifie_plaque_essais_abandonnes(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
