"""A restart from the last saved increment of a run that drew its states during the
calculation (para_affichage FREQUENCE_SORTIE_FIL_DU_CALCUL 1, a .CVisu of Gmsh or GiD views)
computes nothing: it ends with exit 0 and writes the .res, and leaves the drawings of the run
it continues as they are (it draws no state of its own).

Rows: plane stress, plane strain, axisymmetry and 3D, each with a node view (X1) and an
element view (SIG11) in Gmsh; the plane stress plate with a GiD element view as well.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402

GMSH = """ debut_isovaleur_Gmsh
  actif 1
  1
  debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds
  debut_tableau_ddl_aux_elements SIG11 fin_tableau_ddl_aux_elements
 fin_isovaleur_Gmsh
"""
GID = """debut_visualisation_Gid
 debut_maillage_initial
  actif 1
 fin_maillage_initial
 debut_isovaleur_Gid
  actif 1
  1
  debut_tableau_ddl_aux_elements SIG11 fin_tableau_ddl_aux_elements
 fin_isovaleur_Gid
fin_visualisation_Gid
"""


def cvisu(gid):
    return ("debut_fichier_commande_visu\ndebut_visualisation_Gmsh\n" + GMSH + "fin_visualisation_Gmsh\n"
            + (GID if gid else "") + "fin_fichier_commande_visu\n")


def plan(rep, loi, genre="QUADRANGLE LINEAIRE", axi=False):
    coords, elements, refs = kv.plaque(4.0, 2.0, 4, 2)
    if axi:
        coords = [(x + 1., y) for x, y in coords]
    maillage = kv.ecrit_plaque(rep, "m", "M", coords, elements, genre, refs,
                               ("N_GAUCHE", "N_COIN", "N_DROITE", "E_TOUT"), z=axi)
    epaisseur = "" if axi else "epaisseurs\n  E_TOUT 1.\n"
    bloc = "  N_GAUCHE UX\n  N_COIN UY\n"
    charge = "  N_DROITE PONCTUELLE 0.1 0. 0.\n" if axi else "  N_DROITE PONCTUELLE 0.1 0.\n"
    tete = ("dimension 3\n" if axi else "dimension 2\n") + "TYPE_DE_CALCUL\nnon_dynamique\n"
    return tete, maillage, loi, epaisseur, charge, bloc


def solide(rep):
    noeuds = [(0., 0., 0.), (1., 0., 0.), (1., 1., 0.), (0., 1., 0.),
              (0., 0., 1.), (1., 0., 1.), (1., 1., 1.), (0., 1., 1.)]
    t = "nom_maillage M\nnoeuds\n  8 NOEUDS\n"
    t += "".join("  %d %g %g %g\n" % ((k + 1,) + x) for k, x in enumerate(noeuds))
    t += "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
    t += " N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_Z0 1 2 3 4\n N_X1 2 3 6 7\n E_TOUT 1\n"
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n", t, "ISOELAS\n    1000. 0.3", "",
            "  N_X1 PONCTUELLE 0.1 0. 0.\n", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n")


# row, the model, GiD views as well
LIGNES = [
    ("contraintes planes", lambda rep: plan(rep, "ISOELAS2D_C\n    1000. 0.3"), True),
    ("deformations planes", lambda rep: plan(rep, "ISOELAS2D_D\n    1000. 0.3"), False),
    ("axisymetrie", lambda rep: plan(rep, "ISOELAS\n    1000. 0.3", "QUAD_AXI LINEAIRE", True), False),
    ("3D", solide, False),
]


def info(modele, restart):
    tete, maillage, loi, epaisseur, charge, bloc = modele
    return (tete + maillage + "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT " + loi + "\n" + epaisseur
            + "masse_volumique\n  E_TOUT 1.\ncharges\n" + charge + "blocages\n" + bloc
            + "controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  SAUVEGARDE 1\n" + restart
            + "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\nresultats\n  COPIE 0\n_fin_point_info_\n")


def dessins(rep):
    """The drawing files of the run (relative path -> bytes)."""
    fichiers = {}
    for racine, _, noms in os.walk(rep):
        for nom in noms:
            if "Gmsh" in nom or nom.endswith(".res") and "Gid" in nom or nom.endswith(".msh") or "_Gid" in nom:
                chemin = os.path.join(racine, nom)
                fichiers[os.path.relpath(chemin, rep)] = kv.lit_octets(chemin)
    return fichiers


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, modele, gid in LIGNES:
        rep = kv.dossier("reprise_sorties_fil")
        m = modele(rep)
        kv.ecrit(os.path.join(rep, "c.CVisu"), cvisu(gid))
        kv.ecrit(os.path.join(rep, "c.info"), info(m, ""))
        code, sortie = kv.lance(exe, rep, "c")
        if not ech.verifie(code == 0, "%s, premier calcul: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        avant = dessins(rep)
        ech.verifie(any("X1" in f for f in avant) and (not gid or any("Gid" in f for f in avant)),
                    "%s: dessins du premier calcul %s" % (nom, sorted(avant)))
        os.remove(os.path.join(rep, "c.res"))
        kv.ecrit(os.path.join(rep, "c.info"), info(m, "  RESTART 2\n"))
        code, sortie = kv.lance(exe, rep, "c")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if not ech.verifie(code == 0, "%s, reprise: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        ech.verifie("composante inexistante" not in sortie, "%s: composante inexistante\n%s"
                    % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie(kv.increments(sortie) == [], "%s: la reprise calcule %s" % (nom, kv.increments(sortie)))
        ech.verifie(os.path.isfile(os.path.join(rep, "c.res")), "%s: pas de .res apres la reprise" % nom)
        apres = dessins(rep)
        change = sorted(f for f in avant if apres.get(f) != avant[f])
        ech.verifie(not change, "%s: la reprise change les dessins %s" % (nom, change))
    ech.fin()


if __name__ == "__main__":
    main()
