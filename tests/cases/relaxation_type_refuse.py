"""typeCalRelaxation= takes 1, 2 or 4: any other value (3, although between them) stops the
reading of the command file with code 1 and a message that gives the file and the line of the
record and the accepted values; 1 on the same bar runs to its end."""
import os

import kvcases as kv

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


def commande(valeur, commentaires):
    # the record of the parameter is on line 4 + commentaires
    return ("TYPE_DE_CALCUL\ndynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n" + "# commentaire\n" * commentaires
            + "  typeCalRelaxation= %d\n  avec_amortissement_cinetique_\n  coef_arret_pourRelaxDyn_ 0.\n"
            "  fi_parametre_amortissement_cinetique_\n  ARRET_A_EQUILIBRE_STATIQUE_ 1\n" % valeur
            + "< b.kor\n< b.lis\nchoix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n    210000.0 0.3\n"
            "masse_volumique\n  E_tout 7.8e-09\nsections\n  E_tout 0.01\n"
            "charges\n  N_fin PONCTUELLE 2.1 0. 0.\nblocages\n  N_1 UX UY UZ\n  N_fin UY UZ\n"
            "typecharge\n  TYPE3\ncontrole\n  DELTAt 1.0\n  TEMPSFIN 1.0\n  SAUVEGARDE 0\n  PRECISION 1e-06\n"
            "  ITERATIONS 20000\nresultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for valeur, commentaires, refuse in ((3, 0, True), (3, 2, True), (0, 0, True), (5, 1, True), (1, 0, False)):
        nom = "type%d_ligne%d" % (valeur, 4 + commentaires)
        rep = kv.dossier("relaxation_" + nom)
        kv.ecrit(os.path.join(rep, "b.kor"), KOR)
        kv.ecrit(os.path.join(rep, "b.lis"), LIS)
        kv.ecrit(os.path.join(rep, "b.info"), commande(valeur, commentaires))
        code, sortie = kv.lance(exe, rep, "b", attente=300)
        ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
        if refuse:
            attendu = ("erreur en lecture du parametre typeCalRelaxation= , fichier b.info ligne %d : la valeur %d"
                       " n'est pas prise en compte, valeurs acceptees : 1, 2 ou 4" % (4 + commentaires, valeur))
            ech.verifie(code == 1 and attendu in sortie,
                        "%s: code %d, message attendu: %s\n%s" % (nom, code, attendu, kv.fin_de_sortie(sortie)))
            ech.verifie("Lecture_Base_info_Parametre" not in sortie, "%s: le message nomme le lecteur de reprise" % nom)
        else:
            ech.verifie(code == 0 and "typeCalRelaxation" not in sortie,
                        "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
