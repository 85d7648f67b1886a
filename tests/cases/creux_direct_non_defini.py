"""The sparse Cholesky (CREUSE_COMPRESSEE_COLONNE, CHOLESKY) of a stiffness that is not
positive definite goes on with the LU of the same matrix, as the band's L D L^T accepts
negative pivots: it gives the band's answer where the band gives one, and a singular
stiffness is named, the increment cut as for any failed solve, and the run ends 'calcul non
abouti' with exit code 1 and no result tables; it never goes on with a wrong answer:
  - a mechanism: a line of three bars along x held at one end in the three directions
    only: the transverse unknowns of the other nodes have no stiffness at all (a pivot of
    exactly 0), at every try;
  - the column of flambage_colonne under a dead end load of three times its critical one
    (Euler's, clamped-free): the tangent loses its positive definiteness at the critical
    load; the band, the sparse LU (GAUSS) and the sparse Cholesky go on to the end along the
    straight, compressed column, with the same displacements (niveau_commentaire 3 tells
    when the Cholesky hands a matrix to the LU), and so does the Cholesky of the full
    storage (CARREE), whose factor keeps the sign of each pivot (it gave NaN at every solve
    once a pivot was negative). The LAPACK Cholesky storages (BANDE_SYMETRIQUE_LAPACK,
    CARREE_SYMETRIQUE_LAPACK) stop there: the pivot is named and the run ends with exit 1."""
import os
import re

import creux_direct_commun as cd
import kvcases as kv

SINGULIERE = "pb resolution CHOLESKY (stockage creux), la matrice est singuliere"
REPLI = re.compile(r"factorisation de Cholesky creuse : le mineur principal d'ordre \(\d+\) de la matrice renumerotee "
                   r"est non defini positif \(pivot de l'inconnue \d+\), la matrice est factorisee par LU")
FIN = ("calcul non abouti", "dernier echec : resolution du systeme lineaire (phase -9)")
CHARGE = 3 * cd.COLONNE_PCR
CARREE_CHOLESKY = "  TYPE_MATRICE CARREE\n  TYPE_RESOLUTION CHOLESKY\n"
LAPACK_CHOLESKY = (
    ("bande_lapack", cd.BANDE_LAPACK,
     re.compile(r"pb resolution Dpbsv, le mineur prindipal d'ordre \(\d+\) de la matrice est non defini positif")),
    ("carree_sym_lapack", "  TYPE_MATRICE CARREE_SYMETRIQUE_LAPACK\n  TYPE_RESOLUTION CHOLESKY\n",
     re.compile(r"pb resolution Dg_sv, U\(\d+,\d+\) est exactement null")),
)


def barres(rep, racine, para):
    refs = {"N_1": [1], "N_4": [4], "E_TOUT": [1, 2, 3]}
    maillage = kv.kor_lis(rep, racine, "LIGNE", [(float(i), 0.0, 0.0) for i in range(4)],
                          [[1, 2], [2, 3], [3, 4]], "POUT BIE1", refs)
    texte = kv.commande(
        maillage, ("  E_TOUT ACIER\n", "  ACIER ISOELAS1D\n    210000. 0.3\n"), "  E_TOUT 7.8e-9\nsections\n  E_TOUT 0.01\n",
        "  N_4 PONCTUELLE 1. 0. 0.\n", "  N_1 UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-9\n  DELTAtMINI 1.e-3\n  SAUVEGARDE 0\n",
        apres_controle="para_syteme_lineaire\n" + para)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def colonne(rep, racine, para):
    cd.colonne(rep, racine, para, "  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n"
               "  DELTAtMINI 1.e-4\n  SAUVEGARDE 0\n", CHARGE, suiveuse=False, tete="niveau_commentaire 3\n"
               "TYPE_DE_CALCUL\nnon_dynamique\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()

    rep = kv.dossier("creux_non_defini_mecanisme")
    barres(rep, "c", cd.CREUX_CHOLESKY)
    code, sortie = cd.lance(exe, ech, rep, "c", "mecanisme", code_attendu=1)
    print("mecanisme: code %d, %d solves refuses" % (code, sortie.count(SINGULIERE)))
    ech.verifie(SINGULIERE in sortie, "mecanisme: la matrice singuliere n'est pas dite\n%s" % kv.fin_de_sortie(sortie))
    for texte in FIN:
        ech.verifie(texte in sortie, "mecanisme: pas de [%s]\n%s" % (texte, kv.fin_de_sortie(sortie)))
    ech.verifie(not os.path.exists(os.path.join(rep, "c1_dpl.points")), "mecanisme: des resultats sont ecrits")

    # the same systems by the band, the sparse LU and the sparse Cholesky: to the end, the same answer
    u = {}
    for nom, para in (("bande", cd.BANDE), ("gauss", cd.CREUX_GAUSS), ("cholesky", cd.CREUX_CHOLESKY),
                      ("carree", CARREE_CHOLESKY)):
        rep = kv.dossier("creux_non_defini_colonne_" + nom)
        colonne(rep, "c", para)
        code, sortie = cd.lance(exe, ech, rep, "c", "colonne_" + nom)
        replis = len(REPLI.findall(sortie))
        print("colonne %s: code %d, %d factorisation(s) passee(s) au LU" % (nom, code, replis))
        if nom == "cholesky":
            ech.verifie(replis > 0, "colonne: aucune matrice non definie positive\n%s" % kv.fin_de_sortie(sortie))
        ech.verifie("calcul non abouti" not in sortie, "colonne_%s: calcul non abouti" % nom)
        if code == 0:
            u[nom] = cd.deplacements(rep, "c", 1)
    if "bande" in u:
        for nom in ("gauss", "cholesky", "carree"):
            if nom in u:
                e = cd.ecart_relatif(u[nom], u["bande"])
                print("colonne %s: ecart a la bande %.3g" % (nom, e))
                ech.verifie(e <= 1e-9, "colonne_%s: ecart %.3g a la bande" % (nom, e))

    # the LAPACK Cholesky storages stop there: the minor of the first pivot that is not
    # positive is named, each try fails, and the run is not carried to its end
    for nom, para, refus in LAPACK_CHOLESKY:
        rep = kv.dossier("creux_non_defini_colonne_" + nom)
        colonne(rep, "c", para)
        code, sortie = cd.lance(exe, ech, rep, "c", "colonne_" + nom, code_attendu=1)
        ech.verifie(refus.search(sortie) is not None, "colonne_%s: le pivot n'est pas nomme\n%s"
                    % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie("calcul non abouti" in sortie, "colonne_%s: pas de [calcul non abouti]\n%s"
                    % (nom, kv.fin_de_sortie(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
