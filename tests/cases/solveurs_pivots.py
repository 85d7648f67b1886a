"""Pivots of the direct solves: negative ones accepted by every symmetric solve, zero ones
named, and the storages of the linear buckling.

- CalculiX's beampt (test suite of CalculiX, package calculix-ccx-test): 32 C3D20R of a beam
  held along its axis at both ends and heated by 1500 (alpha 1.2e-5, PRANDTL_REUSS, NLGEOM,
  one increment). The tangent of the straight compressed beam is not positive definite; the
  band (an L D L^T that accepts negative pivots), the sparse LU (GAUSS) and the sparse
  Cholesky (which hands such a matrix to the LU) all reach the straight beam in that one
  increment, with the same displacements (|u_x| = |u_y| = 0.0265, the expansion of the
  section; |u_z| at rounding), not a beam buckled sideways after steps cut (|u_x| 0.9).
- Two cubes with no support under a pressure on their top (the load is not balanced): the
  band says at its first solve that the matrix is singular and names the supports to check,
  as the sparse Cholesky does; the run ends 'calcul non abouti', exit 1 (a smaller step may
  still crush them: the pressure's own stiffness holds the rigid motions a little).
- The column of two hexahedra of the linear buckling, with each storage and method the
  buckling takes, CARREE_SYMETRIQUE_LAPACK among them: the same factor 1.644179.
- The same column under a load that crushes an element in the first try of its static
  phase: the step is cut as in non_dynamique, and the run ends 'calcul non abouti' with its
  cause, exit 1."""
import os
import re

import deck_calculix as dc
import kvcases as kv
from flambage_colonne import lit_flamb

# ---------------------------------------------------------------- beampt

BEAMPT_SOLVEURS = [
    ("bande", ""),
    ("gauss", "para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION GAUSS\n"),
    ("cholesky", "para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CHOLESKY\n"),
]
REPLI = "la matrice est factorisee par LU"


def beampt(rep, para):
    deck = dc.Deck("beampt.inp")
    # held along z at both ends (the deck's sets), node 1 across, node 2 along y: no rigid motion
    bouts = sorted((set(deck.nsets["CN7"]) | set(deck.nsets["GIBO"])) - {1, 2})
    maillage = dc.ecrit_maillage(deck, rep, "beampt", "BEAMPT", {"N_BC1": bouts, "N_BC2": [2], "N_BC3": [1]})
    texte = ("niveau_commentaire 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + maillage
             + "les_courbes_1D\n  ECR_HY COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
             "      Coordonnee dim= 2 0.0 800.0\n      Coordonnee dim= 2 0.1 1600.0\n"
             "      Coordonnee dim= 2 1000.1 1600.0\n    Fin_des_coordonnees_des_points\n"
             "choix_materiaux\n  E_EALL HY\n  E_EALL HY_TH\nmateriaux\n  HY PRANDTL_REUSS\n"
             "    E= 210000.0 nu= 0.3\n    loi_ecrouissage ECR_HY\n    type_de_deformation DEFORMATION_LOGARITHMIQUE\n"
             "  HY_TH LOI_ISO_THERMO\n    alphaT= 1.2e-05 lambda= 1. cp= 1.\n    fin_thermique_isotrope\n"
             "masse_volumique\n  E_EALL 1.0\ndilatation_thermique\n  E_EALL 1\ncharges\nblocages\n"
             "  N_BC1 UZ\n  N_BC2 UY UZ\n  N_BC3 UX UY UZ\n  N_NALL 'TEMP= 1500.0'\n"
             "controle\n  DELTAt 1.0\n  TEMPSFIN 1.0\n  ITERATIONS 30\n  PRECISION 1e-06\n  SAUVEGARDE 0\n"
             + para + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "beampt.info"), texte)


def verifie_beampt(exe, ech):
    u = {}
    for nom, para in BEAMPT_SOLVEURS:
        rep = kv.dossier("pivots_beampt_" + nom)
        beampt(rep, para)
        code, sortie = kv.lance(exe, rep, "beampt", attente=1200)
        ech.verifie(not kv.rapport_sanitizer(sortie), "beampt %s: rapport du sanitizer\n%s" % (nom, sortie))
        incr = kv.increments(sortie)
        print("beampt %s: code %d, increments %s, %d matrice(s) passee(s) au LU" % (nom, code, incr, sortie.count(REPLI)))
        ech.verifie(code == 0 and incr == [1], "beampt %s: code %d, increments %s\n%s"
                    % (nom, code, incr[:10], kv.fin_de_sortie(sortie)))
        if nom == "cholesky":
            ech.verifie(REPLI in sortie, "beampt cholesky: la matrice non definie positive n'est pas dite")
        if code != 0:
            continue
        u[nom] = kv.lit_dpl(os.path.join(rep, "beampt1_dpl.points"))
        ux = max(abs(v[0]) for v in u[nom])
        uz = max(abs(v[2]) for v in u[nom])
        print("beampt %s: max |u_x| %.6g, max |u_z| %.3g" % (nom, ux, uz))
        ech.verifie(abs(ux - 0.026478) <= 1e-5 and uz <= 1e-9, "beampt %s: max |u_x| %g, max |u_z| %g au lieu de "
                    "la poutre droite (0.026478, 0)" % (nom, ux, uz))
    if "bande" in u:
        echelle = max(abs(c) for v in u["bande"] for c in v)
        for nom in u:
            e = max(abs(a - b) for v, w in zip(u[nom], u["bande"]) for a, b in zip(v, w)) / echelle
            print("beampt %s: ecart a la bande %.3g" % (nom, e))
            ech.verifie(e <= 1e-9, "beampt %s: ecart %.3g a la bande" % (nom, e))


# ---------------------------------------------------------------- two cubes with no support

BANDE_SINGULIERE = "pb resolution CHOLESKY (stockage bande), la matrice est singuliere"
CREUSE_SINGULIERE = "pb resolution CHOLESKY (stockage creux), la matrice est singuliere"
CONSEIL = "verifiez les conditions limites"


def cubes(rep, charges, para):
    """Two unit cubes side by side along x, no support."""
    coords = [(float(x), float(y), float(z)) for z in (0, 1) for y in (0, 1) for x in (0, 1, 2)]
    num = lambda x, y, z: 1 + x + 3 * y + 6 * z
    elements = [[num(i, 0, 0), num(i + 1, 0, 0), num(i + 1, 1, 0), num(i, 1, 0),
                 num(i, 0, 1), num(i + 1, 0, 1), num(i + 1, 1, 1), num(i, 1, 1)] for i in (0, 1)]
    refs = {"E_TOUT": [1, 2], "F_HAUT": [1, 4, 2, 4]}
    maillage = kv.kor_lis(rep, "c", "CUBES", coords, elements, "HEXAEDRE LINEAIRE", refs)
    texte = kv.commande(maillage, ("  E_TOUT ACIER\n", "  ACIER ISOELAS\n    1000. 0.3\n"), "  E_TOUT 7.8e-9\n",
                        charges, "", "  DELTAt 1.\n  TEMPSFIN 1.\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
                        apres_controle=para)
    kv.ecrit(os.path.join(rep, "c.info"), texte)


def verifie_cubes(exe, ech):
    for nom, para, texte in (("bande", "", BANDE_SINGULIERE),
                             ("cholesky", BEAMPT_SOLVEURS[2][1], CREUSE_SINGULIERE)):
        rep = kv.dossier("pivots_cubes_" + nom)
        cubes(rep, "  F_HAUT PRESSION 1.\n", para)
        code, sortie = kv.lance(exe, rep, "c")
        ech.verifie(not kv.rapport_sanitizer(sortie), "cubes %s: rapport du sanitizer\n%s" % (nom, sortie))
        print("cubes %s: code %d, %d solves refuses, %d jacobiens negatifs" % (nom, code, sortie.count(texte),
                                                                              sortie.count("jacobien negatif")))
        ech.verifie(code == 1, "cubes %s: code %d au lieu de 1" % (nom, code))
        # the first solve of the first try names the singular matrix
        premier = sortie.find("ITERATION : 1")
        ech.verifie(premier >= 0 and sortie.find(texte, premier) >= 0
                    and sortie.find(texte, premier) < sortie.find("INCREMENT DE CHARGE", premier + 1),
                    "cubes %s: la matrice singuliere n'est pas dite au premier essai\n%s"
                    % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie(CONSEIL in sortie, "cubes %s: pas de conseil sur les conditions limites" % nom)
        ech.verifie("calcul non abouti" in sortie and "dernier echec : resolution du systeme lineaire (phase -9)"
                    in sortie, "cubes %s: fin\n%s" % (nom, kv.fin_de_sortie(sortie)))


# ---------------------------------------------------------------- buckling of the column

STOCKAGES_FLAMBAGE = [
    ("BANDE_SYMETRIQUE", "CHOLESKY"), ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
    ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"), ("CARREE_LAPACK", "GAUSS"), ("CARREE", "CHOLESKY"),
    ("CARREE_SYMETRIQUE_LAPACK", "CHOLESKY"), ("CARREE_SYMETRIQUE_LAPACK", "GAUSS"),
    ("CREUSE_COMPRESSEE_COLONNE", "CHOLESKY"), ("CREUSE_COMPRESSEE_COLONNE", "GAUSS"),
]
FACTEUR = 1.644179


def colonne(rep, charge, stockage=None, type_calcul="flambement_lineaire_en_implicite_non_dynamique"):
    coords = [(float(x), float(y), float(z)) for z in (0., 5., 10.) for (x, y) in ((0, 0), (1, 0), (1, 1), (0, 1))]
    elements = [[1, 2, 3, 4, 5, 6, 7, 8], [5, 6, 7, 8, 9, 10, 11, 12]]
    refs = {"N_PIED": [1, 2, 3, 4], "N_TETE": [9, 10, 11, 12], "E_COL": [1, 2]}
    maillage = kv.kor_lis(rep, "col", "COLONNE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    tete = "TYPE_DE_CALCUL\n" + type_calcul + "\n"
    if type_calcul.startswith("flamb"):
        tete += "PARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 1\n"
    para = ("para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n" % stockage) if stockage else ""
    texte = kv.commande(maillage, ("  E_COL ACIER\n", "  ACIER ISOELAS\n    200000. 0.3\n"), "  E_COL 7.8e-9\n",
                        "  N_TETE PONCTUELLE 0. 0. %r\n" % charge, "  N_PIED UX UY UZ\n",
                        "  DELTAt 1.0\n  DELTAtMAXI 1.0\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n"
                        "  SAUVEGARDE 0\n", apres_controle=para, tete=tete)
    kv.ecrit(os.path.join(rep, "col.info"), texte)


def verifie_flambage(exe, ech):
    for stockage in STOCKAGES_FLAMBAGE:
        nom = "%s %s" % stockage
        rep = kv.dossier("pivots_flambage")
        colonne(rep, -750., stockage)
        code, sortie = kv.lance(exe, rep, "col")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        chemin = os.path.join(rep, "col.flamb")
        paires = lit_flamb(chemin) if os.path.exists(chemin) else []
        print("%-36s code %d, facteurs %s" % (nom, code, [p[0] for p in paires]))
        ech.verifie(code == 0 and len(paires) == 1 and abs(paires[0][0] - FACTEUR) <= 1e-6 * FACTEUR,
                    "%s: code %d, facteurs %s au lieu de %g\n%s"
                    % (nom, code, [p[0] for p in paires], FACTEUR, kv.fin_de_sortie(sortie)))


def verifie_element_ecrase(exe, ech):
    for type_calcul in ("flambement_lineaire_en_implicite_non_dynamique", "non_dynamique"):
        rep = kv.dossier("pivots_ecrase")
        colonne(rep, -7.5e7, type_calcul=type_calcul)
        code, sortie = kv.lance(exe, rep, "col")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % type_calcul)
        incr = kv.increments(sortie)
        print("element ecrase, %s: code %d, %d essais" % (type_calcul, code, len(incr)))
        ech.verifie(code == 1 and "erreur  detectee" not in sortie, "%s: code %d\n%s"
                    % (type_calcul, code, kv.fin_de_sortie(sortie)))
        ech.verifie(len(incr) > 1, "%s: le pas n'est pas diminue (%d essai)" % (type_calcul, len(incr)))
        ech.verifie(re.search(r"calcul non abouti.*\n.*cause : ", sortie) is not None,
                    "%s: pas de 'calcul non abouti' avec sa cause\n%s" % (type_calcul, kv.fin_de_sortie(sortie)))
        ech.verifie("calcul des valeurs et vecteurs propres" not in sortie, "%s: valeurs propres cherchees" % type_calcul)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    verifie_beampt(exe, ech)
    verifie_cubes(exe, ech)
    verifie_flambage(exe, ech)
    verifie_element_ecrase(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
