"""The transverse stabilisation of a membrane acts on the motion since t, under every explicit
scheme and under Newmark from its first step: a membrane at rest carries no stabilisation force.

One square membrane QUADRANGLE LINEAIRE [0, 1] x [0, 1] lying in the plane z = 3 (away from the
origin: the stabilisation must not see the absolute positions), E 1000, nu 0.3, thickness 0.1,
density 1, its nodes held in x and y, free along its normal z, no load and no initial velocity:
it stays where it is. Stabilisation 'une_valeur_numerique_ 0.1' of the element normal and of
the nodal normals; rows: each kind x central differences, Tchamwa, Chung-Lee, Zhai and Newmark
(whose initial accelerations come from the residual of the state at 0), DELTAt 1e-3 up to 0.02.
At every increment UZ of every node must be 0: the only force is the stabilisation's, alpha
times the normal motion since t (0 here). A force alpha z measured on the absolute positions
moves the nodes by 2e-4 (explicit, nodal normals) to 6e-3 (Newmark) by the end."""
import os

import contact_commun as cc
import kvcases as kv

CALCULS = (("dfc", "dynamique_explicite\n", ""),
           ("tchamwa", "dynamique_explicite_tchamwa\n", ""),
           ("chung_lee", "dynamique_explicite_chung_lee\n", ""),
           ("zhai", "dynamique_explicite_zhai\n", ""),
           ("newmark", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n",
            "  NORME Residu/PVExterne\n"))
GENRES = ("STABMEMBRANE_BIEL_PREMIER_ITER", "STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD")
PLANS = (3.,)
DT, FIN = 1e-3, 0.02


def info(calcul, genre, z0):
    z = " %r" % z0
    return ("TYPE_DE_CALCUL\n" + calcul[1]
            + "nom_maillage MEMB\nnoeuds\n  4 NOEUDS\n  1 0. 0.%s\n  2 1. 0.%s\n  3 1. 1.%s\n  4 0. 1.%s\n"
              "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n N_TOUS 1 2 3 4\n E_TOUT 1\n" % (z, z, z, z)
            + "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT ISOELAS2D_C\n    1000. 0.3\n\n"
              "masse_volumique\n  E_TOUT 1.\nepaisseurs\n  E_TOUT 0.1\n"
              "stabilisation_transvers_membrane_biel_\n  E_TOUT %s une_valeur_numerique_ 0.1\n" % genre
            + "charges\nblocages\n  N_TOUS UX UY\n"
              "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n%s  PRECISION 1.e-9\n"
              "  SAUVEGARDE 0\npara_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
              "resultats\n  COPIE 0\n_fin_point_info_\n" % (DT, DT, FIN, calcul[2]))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul in CALCULS:
        for genre in GENRES:
            for z0 in PLANS:
                nom = "%s_%s_%g" % (calcul[0], "noeud" if genre.endswith("NOEUD") else "element", z0)
                rep = kv.dossier("stab_memb_" + nom)
                kv.ecrit(os.path.join(rep, "p.info"), info(calcul, genre, z0))
                kv.ecrit(os.path.join(rep, "p.CVisu"), cc.cvisu_gmsh(""))
                code, sortie = kv.lance(exe, rep, "p", attente=120)
                ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
                if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))):
                    continue
                vues = cc.vues_gmsh(os.path.join(rep, "p_Gmsh", "p_X3_ddl_noe_Gmsh.pos"), "X3")
                temps = [t for t, _ in vues]
                ech.verifie(temps and temps[-1] >= FIN - 1e-9 and len(temps) >= 10, "%s: increments %s" % (nom, temps))
                uz = max((abs(v[0]) for _, n in vues for v in n.values()), default=None)
                # at rest the forces are round-offs of the plane's height z0 times alpha
                ech.verifie(uz is not None and uz <= 1e-12 * z0,
                            "%s: |UZ| maxi %r au lieu de 0" % (nom, uz))
    ech.fin()


if __name__ == "__main__":
    main()
