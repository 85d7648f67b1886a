"""Iso-values at the integration points of a plate in dimension 2 (the output during the
calculation, Gmsh and GiD): a stress or strain component that the plane has not (SIG33,
EPS13, DEPS23) is dropped at the reading of the .CVisu with a warning naming it and the
dimension, as an unknown name is; the other quantities of the list are drawn and the run
ends with exit code 0 (before, the first drawing stopped on a component that does not
exist, without naming the quantity)."""
import os
import re

import kvcases as kv

CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_isovaleur_Gmsh
  actif 1
  1
  debut_tableau_ddl_aux_elements SIG33 SIG11 EPS13 SIG12 DEPS23 fin_tableau_ddl_aux_elements
 fin_isovaleur_Gmsh
fin_visualisation_Gmsh
debut_visualisation_Gid
 debut_maillage_initial
  actif 1
 fin_maillage_initial
 debut_isovaleur_Gid
  actif 1
  1
  debut_tableau_ddl_aux_elements SIG22 SIG33 fin_tableau_ddl_aux_elements
 fin_isovaleur_Gid
fin_visualisation_Gid
fin_fichier_commande_visu
"""


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("isovaleurs_dimension")
    coords, elements, refs = kv.plaque(4.0, 2.0, 4, 2)
    maillage = kv.ecrit_plaque(rep, "plaque", "PLAQUE", coords, elements, "QUADRANGLE LINEAIRE", refs,
                               ("N_GAUCHE", "N_COIN", "N_DROITE", "E_TOUT"))
    kv.ecrit(os.path.join(rep, "plaque.info"),
             "dimension 2\n" + kv.commande(
                 maillage, ("  E_TOUT PLAQUE\n", "  PLAQUE ISOELAS2D_C\n    1000. 0.3\n"),
                 "  E_TOUT 1.\nepaisseurs\n  E_TOUT 1.\n", "  N_DROITE PONCTUELLE 0.1 0.\n",
                 "  N_GAUCHE UX\n  N_COIN UY\n",
                 "  DELTAt 0.5\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n",
                 apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"))
    kv.ecrit(os.path.join(rep, "plaque.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    for ddl in ["SIG33", "EPS13", "DEPS23"]:
        ech.verifie("le ddl ( %s ) n'existe pas en dimension 2, on n'en tient pas compte, on garde les autres" % ddl
                    in sortie, "pas d'avertissement pour %s\n%s" % (ddl, kv.fin_de_sortie(sortie)))
    ech.verifie(re.search(r"bloc debut_isovaleur_Gid : le ddl \( SIG33 \) n'existe pas en dimension 2", sortie)
                is not None, "pas d'avertissement GiD pour SIG33\n" + kv.fin_de_sortie(sortie))
    ech.verifie("composante inexistante" not in sortie, "une composante inexistante a ete calculee")
    dossier_gmsh = os.path.join(rep, "plaque_Gmsh")
    pos = sorted(os.listdir(dossier_gmsh)) if os.path.isdir(dossier_gmsh) else []
    attendus = ["plaque_SIG11_pti_Gmsh.pos", "plaque_SIG12_pti_Gmsh.pos", "plaque_deplace_Gmsh.pos"]
    ech.verifie(pos == attendus, "fichiers Gmsh %s au lieu de %s" % (pos, attendus))
    gid = os.path.join(rep, "plaque_Gid.res")
    if ech.verifie(os.path.exists(gid), "pas de fichier plaque_Gid.res"):
        with open(gid) as f:
            res = f.read()
        ech.verifie("SIG22" in res and "SIG33" not in res, "plaque_Gid.res: SIG22 absent ou SIG33 present")
    ech.fin()


if __name__ == "__main__":
    main()
