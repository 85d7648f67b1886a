"""A slender cantilever of 8 hexahedra (1 x 1 x 8, E 10, nu 0.3; fixtures in
suiveuse_symetrique/) pulled at its free end by a follower pressure -1. With the default
assembly by the symmetric part of the tangent (SYMETRIE_MATRICE 1) Newton diverges: the
first failed try says that a load which follows the deformation needs the whole tangent,
once, and names the settings that give it; with the default budget of tries the norm
stalls over the cuts of the step, and the run ends naming that load and those settings as
the likely cause (not a precision out of reach); with them (CREUSE_COMPRESSEE_COLONNE, GAUSS,
SYMETRIE_MATRICE 0) the whole load is reached, with no such warning, as with the non-symmetric
LAPACK band."""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.join(kv.ICI, "suiveuse_symetrique")
TANGENTE_ENTIERE = ("para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  SYMETRIE_MATRICE 0\n"
                    "  TYPE_RESOLUTION GAUSS\n")
BANDE_ENTIERE = TANGENTE_ENTIERE.replace("CREUSE_COMPRESSEE_COLONNE", "BANDE_NON_SYMETRIQUE_LAPACK")
AVIS = "attention : un chargement suit la deformation"
REGLAGES = ("TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE", "TYPE_RESOLUTION GAUSS", "SYMETRIE_MATRICE 0")


def commande(apres_controle, essais):
    return ("TYPE_DE_CALCUL\nnon_dynamique\n< column.kor\n< column.lis\nchoix_materiaux\n  E_EALL EL\n"
            "materiaux\n  EL ISOELAS\n    10.0 0.3\nmasse_volumique\n  E_EALL 1.0\ncharges\n"
            "  F_P1 PRESSION -1.0\nblocages\n  N_BC1 UX UY UZ\n  N_BC2 UY UZ\n  N_BC3 UZ\ncontrole\n"
            "  DELTAt 0.1\n  TEMPSFIN 1.0\n  ITERATIONS 30\n  PRECISION 1e-06\n  MAX_ESSAI_INCRE %d\n"
            "  SAUVEGARDE 0\n" % essais + apres_controle + "resultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("suiveuse_symetrique")
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    # symmetric part: a few tries are enough to see the first failure and its warning
    kv.ecrit(os.path.join(rep, "sym.info"), commande("", 6))
    kv.ecrit(os.path.join(rep, "entiere.info"), commande(TANGENTE_ENTIERE, 400))
    code, sortie = kv.lance(exe, rep, "sym")
    ech.verifie(not kv.rapport_sanitizer(sortie), "sym: rapport du sanitizer\n%s" % sortie)
    ech.verifie(code == 1, "sym: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    p_echec = sortie.find("NON convergence")
    p_avis = sortie.find(AVIS)
    ech.verifie(0 <= p_echec < p_avis and sortie.count(AVIS) == 1,
                "sym: avis %d fois, en %d apres l'echec en %d" % (sortie.count(AVIS), p_avis, p_echec))
    ligne = sortie[p_avis:sortie.find("\n", sortie.find("\n", p_avis) + 1)] if p_avis >= 0 else ""
    ech.verifie(all(r in ligne for r in REGLAGES), "sym: reglages non nommes: %r" % ligne)
    print("sym      code %d, %d essais" % (code, sortie.count("INCREMENT DE CHARGE")))
    kv.ecrit(os.path.join(rep, "sym_defaut.info"), commande("", 400))
    code, sortie = kv.lance(exe, rep, "sym_defaut")
    ech.verifie(not kv.rapport_sanitizer(sortie), "sym_defaut: rapport du sanitizer\n%s" % sortie)
    m = re.search(r"cause probable : un chargement suit la deformation et la raideur est assemblee par sa partie "
                  r"symetrique : malgre \d+ reductions du pas, la norme de convergence ne descend pas sous \S+, "
                  r"prenez la tangente entiere \(TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE, TYPE_RESOLUTION GAUSS, "
                  r"SYMETRIE_MATRICE 0\)", sortie)
    ech.verifie(code == 1 and m is not None and "hors d'atteinte" not in sortie,
                "sym_defaut: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    print("sym_defaut code %d, %d essais" % (code, sortie.count("INCREMENT DE CHARGE")))
    code, sortie = kv.lance(exe, rep, "entiere")
    ech.verifie(not kv.rapport_sanitizer(sortie), "entiere: rapport du sanitizer\n%s" % sortie)
    ech.verifie(code == 0 and "non abouti" not in sortie and AVIS not in sortie,
                "entiere: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie(">>>> temps fin (1) atteint" in sortie, "entiere: charge entiere non atteinte")
    print("entiere  code %d, %d increments" % (code, sortie.count("INCREMENT DE CHARGE")))
    # the non-symmetric LAPACK band takes the same path
    kv.ecrit(os.path.join(rep, "bande.info"), commande(BANDE_ENTIERE, 400))
    code_b, sortie_b = kv.lance(exe, rep, "bande")
    normes = lambda t: re.findall(r"Norme [^\n]*--> (\S+)", t)
    ech.verifie(code_b == 0 and len(normes(sortie_b)) == len(normes(sortie)),
                "bande: code %d, %d iterations contre %d" % (code_b, len(normes(sortie_b)), len(normes(sortie))))
    ech.fin()


if __name__ == "__main__":
    main()
