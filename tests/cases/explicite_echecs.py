"""Explicit runs that must not end as a success, on a free bar of two elements (3 nodes):
  - MAXINCRE 0 or negative is refused at reading, in every explicit scheme, before any
    step or result file;
  - a step whose state is not finite (a point load of 1e308 on a mass of 1e-11 gives an
    infinite acceleration) fails the run with a message naming the node, "calcul non
    abouti" and exit code 1, in the central difference (variants 3 and 1), Zhai, Chung-Lee
    and Tchamwa schemes; no result file holds a number that is not finite and no column
    table is written;
  - in the Tchamwa variant whose phi is moderated by a curve of the acceleration, a curve
    that cannot be evaluated (a cycle too short for the accelerations met) fails the step
    likewise, instead of an exception reaching the end of the program;
and the same bar under a load of 1 runs to its end with each scheme (exit code 0)."""
import glob
import os
import re

import kvcases as kv

KOR = """nom_maillage BARRE
noeuds
  3 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
  3 2. 0. 0.
elements
  2 ELEMENTS
  1 POUT BIE1 1 2
  2 POUT BIE1 2 3
"""
LIS = " N_tous 1 2 3\n N_fin 3\n E_tout 1 2\n"

SCHEMAS = (
    ("differences centrees", "dynamique_explicite\n"),
    ("differences centrees variante 1", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 1\n"),
    ("zhai", "dynamique_explicite_zhai\n"),
    ("chung_lee", "dynamique_explicite_chung_lee\n"),
    ("tchamwa", "dynamique_explicite_tchamwa\n"),
)
# a curve of period 1e-6: its cycle number cannot be formed for accelerations beyond 2e3
COURBES = """les_courbes_1D
  un COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 1.
      Coordonnee dim= 2 1. 1.
    Fin_des_coordonnees_des_points
  court F_CYCLIQUE
    courbe1= un
    longueur_cycle_= 1e-6
"""
TCHAMWA_COURBE = ("dynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n"
                  "  phi= 1.05  typeCalEqui= 2  CGamma_pourVarPhi= court\n")
NON_FINI = re.compile(r"(?<![A-Za-z_])[-+]?(nan|inf)(?![A-Za-z_])", re.IGNORECASE)


def commande(schema, force, maxincre=100, courbes=""):
    return ("TYPE_DE_CALCUL\n" + schema + "< b.kor\n< b.lis\n" + courbes +
            "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n    210000.0 0.3\n"
            "masse_volumique\n  E_tout 7.8e-09\nsections\n  E_tout 0.01\n"
            "charges\n  N_fin PONCTUELLE %r 0. 0.\nblocages\n  N_tous UY UZ\ntypecharge\n  TYPE3\n"
            "controle\n  DELTAt 1.e-8\n  TEMPSFIN 1.e-7\n  MAXINCRE %d\n  SAUVEGARDE 0\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (force, maxincre))


def lance(exe, texte):
    rep = kv.dossier("explicite_echecs")
    kv.ecrit(os.path.join(rep, "b.kor"), KOR)
    kv.ecrit(os.path.join(rep, "b.lis"), LIS)
    kv.ecrit(os.path.join(rep, "b.info"), texte)
    code, sortie = kv.lance(exe, rep, "b")
    return rep, code, sortie


def tables(rep):
    return glob.glob(os.path.join(rep, "*.points")) + glob.glob(os.path.join(rep, "*.isoe"))


def verifie_echec(ech, nom, rep, code, sortie, message):
    ech.verifie(code == 1, "%s: code %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.verifie(message in sortie, "%s: [%s] absent\n%s" % (nom, message, kv.fin_de_sortie(sortie)))
    ech.verifie("calcul non abouti" in sortie, "%s: pas de calcul non abouti" % nom)
    ech.verifie("erreur  detectee" not in sortie, "%s: exception jusqu'a la fin du programme" % nom)
    ech.verifie(not tables(rep), "%s: tableaux en colonnes ecrits: %s" % (nom, tables(rep)))
    for f in ("b.res", "b.ddl", "b.reac"):
        chemin = os.path.join(rep, f)
        if ech.verifie(os.path.exists(chemin), "%s: %s absent" % (nom, f)):
            with open(chemin, errors="replace") as h:
                m = NON_FINI.search(h.read())
            ech.verifie(m is None, "%s: %s contient %s" % (nom, f, m.group(0) if m else ""))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, schema in SCHEMAS:
        for n in (0, -5):
            rep, code, sortie = lance(exe, commande(schema, 1.0, maxincre=n))
            cas = "%s, MAXINCRE %d" % (nom, n)
            ech.verifie(code == 1, "%s: code %d au lieu de 1\n%s" % (cas, code, kv.fin_de_sortie(sortie)))
            ech.verifie("erreur en lecture de MAXINCRE : la valeur %d est hors des bornes admises (1 a "
                        % n in sortie, "%s: pas de refus a la lecture\n%s"
                        % (cas, kv.fin_de_sortie(sortie)))
            ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: un increment a ete calcule" % cas)
            ech.verifie(not glob.glob(os.path.join(rep, "b.res")) and not tables(rep),
                        "%s: fichiers de resultats ecrits" % cas)
        rep, code, sortie = lance(exe, commande(schema, 1e308))
        verifie_echec(ech, nom + ", force 1e308", rep, code, sortie, "n'est pas fini, acceleration")
        rep, code, sortie = lance(exe, commande(schema, 1.0))
        ech.verifie(code == 0 and "calcul non abouti" not in sortie, "%s, force 1: code %d\n%s"
                    % (nom, code, kv.fin_de_sortie(sortie)))
    rep, code, sortie = lance(exe, commande(TCHAMWA_COURBE, 1.0, courbes=COURBES))
    verifie_echec(ech, "tchamwa, courbe de moderation", rep, code, sortie,
                  "*** erreur : la courbe de moderation de phi court n'a pu etre evaluee a t= ")
    ech.fin()


if __name__ == "__main__":
    main()
