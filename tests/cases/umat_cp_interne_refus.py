"""LOI_VIA_UMAT_CP in its internal mode is refused at reading, whatever law it names: the
plane-stress exchange hands the served law a plane-stress request, which no law computes
(the plane-stress laws no more than the 3D ones or LOI_CONTRAINTES_PLANES). The refusal
names the wrapper and the law, gives the file and the line of the record, computes no
increment and exits 1. Rows: the served law. The mode of an outside process is the subject of
poutre_via_umat and umat_serveur.
"""
import os

import kvcases as kv

SERVIES = [
    ("ISOELAS2D_C", "  HOOKE ISOELAS2D_C\n    210000. 0.3\n"),
    ("HYPO_ELAS2D_C", "  HOOKE HYPO_ELAS2D_C\n    Kc= 525000. mu= 161538.46\n    fin_loi_HYPO_ELAS2D_C\n"),
    ("MAXWELL2D_C", "  HOOKE MAXWELL2D_C\n    E= 210000. nu= 0.3 mu= 100000.\n    fin_coeff_MAXWELL2D_C\n"),
    ("LOI_CONTRAINTES_PLANES sur ISOELAS",
     "  HOOKE LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL\n    ISOELAS\n      210000. 0.3\n  fin_loi_contrainte_plane\n"),
    ("ISOELAS", "  HOOKE ISOELAS\n    210000. 0.3\n"),
]

MAILLAGE = ("nom_maillage P\nnoeuds\n  4 NOEUDS\n  1 0. 0. 0.\n  2 10. 0. 0.\n  3 10. 10. 0.\n  4 0. 10. 0.\n"
            "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n N_X0 1 4\n N_XL 2 3\n N_Y0 1 2\n"
            " N_TOUS 1 2 3 4\n E_B 1\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, servie in SERVIES:
        rep = kv.dossier("umat_cp_interne")
        texte = ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + MAILLAGE + "choix_materiaux\n  E_B MAT\nmateriaux\n"
                 "  MAT LOI_VIA_UMAT_CP\n    nom_de_la_loi= HOOKE  categorie= CAT_MECANIQUE  dim_loi= 2\n"
                 "    utilisation_umat_interne\n    fin_loi_Umat\n" + servie
                 + "masse_volumique\n  E_B 1.e-9\nepaisseurs\n  E_B 1.\nblocages\n  N_X0 UX\n  N_Y0 UY\n"
                   "  N_TOUS UZ\n  N_XL 'UX= 0.01'\ncontrole\n  DELTAt 0.25\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n"
                   "resultats\n  COPIE 0\n_fin_point_info_\n")
        kv.ecrit(os.path.join(rep, "m.info"), texte)
        ligne = texte.splitlines().index("    utilisation_umat_interne") + 1
        code, sortie = kv.lance(exe, rep, "m")
        cas = "LOI_VIA_UMAT_CP interne sur %s" % nom
        fin = kv.fin_de_sortie(sortie)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (cas, sortie))
        ok = ech.verifie(code == 1, "%s: code %d au lieu de 1\n%s" % (cas, code, fin))
        ok = ech.verifie("erreur en lecture de la loi LOI_VIA_UMAT_CP : le mode interne (utilisation_umat_interne)"
                         " ne peut servir aucune loi en contraintes planes, la loi HOOKE n'est pas servie" in sortie,
                         "%s: message de refus absent\n%s" % (cas, fin)) and ok
        ok = ech.verifie("fichier courant ouvert en lecture =     m.info" in sortie
                         and "numero de la ligne  courante =    %d" % ligne in sortie,
                         "%s: le refus ne nomme pas le fichier et la ligne %d\n%s" % (cas, ligne, fin)) and ok
        ok = ech.verifie(not kv.increments(sortie), "%s: increments calcules" % cas) and ok
        if ok:
            print("%s: refusee a la lecture, ligne %d, code 1" % (cas, ligne))
    ech.fin()


if __name__ == "__main__":
    main()
