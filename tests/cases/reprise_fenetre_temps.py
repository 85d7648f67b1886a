"""A restart inside, before or after the time window of a support ends as the uninterrupted
run: a run saving each increment, then runs with RESTART n on copies of its restart files,
whose increments after n and whose records of them (nodes) equal the uninterrupted run's.

The unit cube (one hexahedron) and the unit square (plane stress), held on their base and
symmetry sides, pressed on the top; the top held by 'UZ= -1.e-6' (UY in plane) for
0.25 < t <= 0.65, DELTAt 0.1, TEMPSFIN 1, in statics, Newmark and the kinetic relaxation;
by a curve 'UZ= COURBE_CHARGE: ce ECHELLE: -1.e-5' for 1.25e-7 < t <= 3.25e-7, DELTAt 5e-8,
TEMPSFIN 5e-7 in explicit dynamics. Rows: each calculation x model x RESTART 2 (before the
window), 6 (its last increment inside) and 7 (after it). The restart at 6 lost the close of
the window: the freed dof stayed among the imposed unknowns of the dynamics."""
import os
import shutil

import kvcases as kv

CARRE = ("nom_maillage CARRE\nnoeuds\n  4 NOEUDS\n  1 0. 0.\n  2 1. 0.\n  3 1. 1.\n  4 0. 1.\n"
         "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n"
         " N_BAS 1 2\n N_HAUT 3 4\n N_X0 1 4\n E_TOUT 1\n A_HAUT 1 2\n")
CUBE = (kv.CUBE_UNITE + " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n E_TOUT 1\n F_HAUT 1 4\n")
COURBE = ("les_courbes_1D\n  ce COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
          "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1.e-6 1.\n    Fin_des_coordonnees_des_points\n")

# name, calculation, density, precision, support, window, DELTAt, TEMPSFIN
IMPLICITE = ("'UZ= -1.e-6'", 0.25, 0.65, 0.1, 1.)
CALCULS = (("statique", "non_dynamique\n", "7.8e-9", "1e-8") + IMPLICITE,
           ("newmark", "dynamique_implicite\n", "7.8e-9", "1e-8") + IMPLICITE,
           ("relaxation", "dynamique_relaxation_dynam\n", "1.e3", "1e-5") + IMPLICITE,
           ("explicite", "dynamique_explicite\n", "7.8e-9", "1e-8",
            "'UZ= COURBE_CHARGE: ce ECHELLE: -1.e-5'", 1.25e-7, 3.25e-7, 5e-8, 5e-7))
MODELES = ("3D", "plan")
REPRISES = (2, 6, 7)


def info(calcul, modele, reprise):
    _, tete, masse, precision, support, tmin, tmax, dt, fin = calcul
    if modele == "3D":
        texte = "dimension 3\nTYPE_DE_CALCUL\n" + tete + CUBE + COURBE
        loi, charge, blocages = "ISOELAS", "  F_HAUT PRESSION 1.\n", "  N_BAS UZ\n  N_X0 UX\n  N_Y0 UY\n"
    else:
        texte = "dimension 2\nTYPE_DE_CALCUL\n" + tete + CARRE + COURBE
        loi, charge, blocages = "ISOELAS2D_C", "  A_HAUT LINEIQUE 0. -1.\n", "  N_BAS UY\n  N_X0 UX\n"
        support = support.replace("UZ", "UY")
    texte += ("choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER %s\n    210000. 0.3\n\n" % loi
              + "masse_volumique\n  E_TOUT %s\n" % masse + ("epaisseurs\n  E_TOUT 1.\n" if modele == "plan" else "")
              + "charges\n" + charge + "blocages\n" + blocages
              + "  N_HAUT %s TEMPS_MINI= %r TEMPS_MAXI= %r\n" % (support, tmin, tmax)
              + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 300\n  PRECISION %s\n"
                "  SAUVEGARDE 1\n" % (dt, dt, fin, precision)
              + ("  RESTART %d\n" % reprise if reprise else "")
              + "resultats\n  COPIE 0\n_fin_point_info_\n")
    return texte


def noeuds(rep):
    """{increment: the node block} of the records of rep's restart file."""
    return kv.enregistrements(os.path.join(rep, "p.BI"), "les_maillages", "element_nb")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul in CALCULS:
        for modele in MODELES:
            nom = "%s_%s" % (calcul[0], modele)
            rep = kv.dossier("reprise_fenetre_" + nom)
            kv.ecrit(os.path.join(rep, "p.info"), info(calcul, modele, 0))
            code, sortie = kv.lance(exe, rep, "p", attente=120)
            if not ech.verifie(code == 0, "%s complet: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))):
                continue
            incr = kv.increments(sortie)
            ech.verifie(len(incr) >= 10, "%s complet: increments %s" % (nom, incr))
            complet = noeuds(rep)
            for n in REPRISES:
                rep2 = kv.dossier("reprise_fenetre_%s_%d" % (nom, n))
                for f in ("p.BI", "p.PI"):
                    shutil.copy(os.path.join(rep, f), rep2)
                kv.ecrit(os.path.join(rep2, "p.info"), info(calcul, modele, n))
                code, sortie2 = kv.lance(exe, rep2, "p", attente=120)
                ech.verifie(not kv.rapport_sanitizer(sortie2), "%s reprise %d: rapport du sanitizer" % (nom, n))
                if not ech.verifie(code == 0, "%s reprise %d: code %d\n%s"
                                   % (nom, n, code, kv.fin_de_sortie(sortie2, 15))):
                    continue
                ech.verifie(kv.increments(sortie2) == [i for i in incr if i > n],
                            "%s reprise %d: increments %s au lieu de %s" % (nom, n, kv.increments(sortie2),
                                                                           [i for i in incr if i > n]))
                repris = noeuds(rep2)
                differents = [i for i in incr if i > n and repris.get(i) != complet.get(i)]
                ech.verifie(not differents, "%s reprise %d: noeuds des enregistrements %s differents du calcul complet"
                            % (nom, n, differents))
                a = kv.lit_octets(os.path.join(rep, "p1_dpl.points"))
                b = kv.lit_octets(os.path.join(rep2, "p1_dpl.points")) if os.path.exists(
                    os.path.join(rep2, "p1_dpl.points")) else b""
                ech.verifie(a == b, "%s reprise %d: deplacements finaux\n%s\nau lieu de\n%s"
                            % (nom, n, b.decode(), a.decode()))
    ech.fin()


if __name__ == "__main__":
    main()
