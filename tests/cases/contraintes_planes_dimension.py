"""The plane-stress wrappers read in a space that is not of dimension 3: the reading of the
materials stops on the law with

    "\\n *** erreur 1 : la dimension de l'espace doit etre 3, pour pouvoir utiliser une loi de contrainte plane "

and the run ends with exit code 1, before any increment. Each case of CAS gives a wrapper
(over ISOELAS, in the entry of the other cases), the dimension of the space and the mesh:
a plate of plane quadrangles (dimension 2) or a line of bars (dimension 1 or 2).
"""
import os

import kvcases as kv

MESSAGE = ("\n *** erreur 1 : la dimension de l'espace doit etre 3, pour pouvoir utiliser une loi de "
           "contrainte plane ")

ENTREES = {
    "LOI_CONTRAINTES_PLANES": ("  EL LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL\n    ISOELAS\n      200000. 0.3\n"
                               "  fin_loi_contrainte_plane\n"),
    "LOI_CONTRAINTES_PLANES_DOUBLE": ("  EL LOI_CONTRAINTES_PLANES_DOUBLE\n    NEWTON_LOCAL\n    ISOELAS\n"
                                      "      200000. 0.3\n  fin_loi_contrainte_plane_double\n"),
}

# (law, dimension of the space, mesh)
CAS = [
    ("LOI_CONTRAINTES_PLANES", 2, "plaque"),
    ("LOI_CONTRAINTES_PLANES", 1, "barres"),
    ("LOI_CONTRAINTES_PLANES_DOUBLE", 2, "barres"),
    ("LOI_CONTRAINTES_PLANES_DOUBLE", 1, "barres"),
]


def maillage(rep, genre, dim):
    """The mesh and its element data: a plate of 2 x 1 quadrangles, 0.5 thick, held along x = 0;
    or two bars along x of section 1, held at x = 0 (and across in dimension 2)."""
    if genre == "plaque":
        coords, elements, refs = kv.plaque(2.0, 1.0, 2, 1)
        texte = kv.ecrit_plaque(rep, "calcul", "PLAQUE", coords, elements, "QUADRANGLE LINEAIRE", refs,
                                ("N_GAUCHE", "N_COIN", "N_DROITE", "E_TOUT"))
        return (texte, "epaisseurs\n  E_TOUT 0.5\n", "  N_DROITE PONCTUELLE 1. 0.\n",
                "  N_GAUCHE UX\n  N_COIN UY\n")
    with open(os.path.join(rep, "calcul.kor"), "w") as f:
        f.write("nom_maillage BARRES\n\nnoeuds ------------\n   3 NOEUDS\n")
        for n in range(3):
            f.write("%6d %r%s\n" % (n + 1, 1.0 * n, " 0." if dim == 2 else ""))
        f.write("\nelements ----------\n   2 ELEMENTS\n     1 POUT BIE1 1 2\n     2 POUT BIE1 2 3\n")
    kv.ecrit(os.path.join(rep, "calcul.lis"), "\n N_GAUCHE 1\n N_DROITE 3\n N_TOUT 1 2 3\n E_TOUT 1 2\n")
    return ("< calcul.kor\n< calcul.lis\n", "sections\n  E_TOUT 1.\n",
            "  N_DROITE PONCTUELLE 1.%s\n" % (" 0." if dim == 2 else ""),
            "  N_GAUCHE UX\n" + ("  N_TOUT UY\n" if dim == 2 else ""))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for loi, dim, genre in CAS:
        nom = "%s en dimension %d (%s)" % (loi, dim, genre)
        rep = kv.dossier("cp_dimension_%s_%d" % (loi, dim))
        texte_maillage, donnees, charges, blocages = maillage(rep, genre, dim)
        texte = kv.commande(texte_maillage, ("  E_TOUT EL\n", ENTREES[loi]), "  E_TOUT 7.8e-9\n" + donnees,
                            charges, blocages,
                            "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
                            tete="dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n" % dim)
        kv.ecrit(os.path.join(rep, "calcul.info"), texte)
        code, sortie = kv.lance(exe, rep, "calcul")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ok = ech.verifie(code == 1, "%s: code de sortie %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        ok = ech.verifie(MESSAGE in sortie, "%s: message de dimension absent\n%s"
                         % (nom, kv.fin_de_sortie(sortie))) and ok
        ok = ech.verifie(not kv.increments(sortie), "%s: increments %s calcules" % (nom, kv.increments(sortie))) and ok
        if ok:
            print("%s: arret a la lecture, code 1" % nom)
    ech.fin()


if __name__ == "__main__":
    main()
