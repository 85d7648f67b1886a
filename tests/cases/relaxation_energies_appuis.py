"""Dynamic relaxation: the internal energy it prints, and increments with nothing to relax.

Energies: a bar clamped at one end and pulled by F = 20 N at the other (POUT BIE1, E A / L =
20000 N/mm over the bar), relaxed with kinetic damping to its static equilibrium, with
AFFICHE_INCR_ENERGIE 1. The internal energy of an elastic bar at equilibrium is F u / 2, u
the end displacement, whatever the path to it: the kinetic damping's returns to the peak of
kinetic energy move the positions back, and the work done since goes with them. On every
energy line the internal energy is >= 0, and on the last one it is F u / 2 to the precision
asked (the line is that of the last iteration before the converged one, within PRECISION of
the equilibrium). The internal energy kept the work of the motions undone, 2 F u / 2 at the
end. Rows: the manual's bar of 2 elements at PRECISION 1e-3, one element and 10 elements
at 1e-6.

Nothing to relax: a hexahedron whose every node is held (the load on its top nodes), or
whose loaded nodes are held in every direction; every iteration then finds a residual of
exactly 0, which ends the increment. Each increment used to end "NON convergence" until the
step could be cut no more (exit 1 at t = 0). Each row runs to t = 3 with exit 0, no failed
increment, and the torsors of the supports sum to the load of t = 3. Control: the same cube
held at its base only, the load on its free top.

Loads on held unknowns, the other unknowns free: the unit cube of the manual held against
its rigid motions, its top face held along z and loaded along z, and a plane square so held
along y under a load on its top edge. A pressure's normal, rounded, leaves on the free
unknowns a residual of the round-off of the load (1e-17), which the first check, that of
the relaxation and of the undeformed state, took for a load still to be balanced: the
relaxation repeated it until the step could be cut no more and the static calculation
stopped on a first correction lost in the rounding of the positions (exit 1 at t = 0,
reactions 0). Rows: the relaxation, the static calculation and Newmark, each under a
pressure and under the same load as nodal forces, in one step and in ten; each runs to
TEMPSFIN with exit 0, no failed increment, the loaded nodes' support carrying the whole
load and the others nothing.
"""
import os
import re

import kvcases as kv

F, E, A, L = 20., 200000., 100., 1000.


def barre(n, precision):
    noeuds = "".join("  %d %r\n" % (i + 1, L * i / n) for i in range(n + 1))
    elements = "".join("  %d POUT BIE1 %d %d\n" % (i, i, i + 1) for i in range(1, n + 1))
    return ("dimension 1\nTYPE_DE_CALCUL\ndynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n"
            "  typeCalRelaxation= 1   lambda= 0.8\n  ARRET_A_EQUILIBRE_STATIQUE_ 1\n"
            "nom_maillage BARRE\nnoeuds\n  %d NOEUDS\n%selements\n  %d ELEMENTS\n%s"
            " N_ENC 1\n N_BOUT %d\n E_BARRE %s\n"
            "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE %r\ncharges\n  N_BOUT PONCTUELLE %r\n"
            "blocages\n  N_ENC UX\ncontrole\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20000\n  PRECISION %r\n"
            "  SAUVEGARDE 0\npara_energie\n  AFFICHE_INCR_ENERGIE 1\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (n + 1, noeuds, n, elements, n + 1, " ".join(str(i) for i in range(1, n + 1)), E, A, F, precision))


ENERGIES = (("2 elements, PRECISION 1e-3", 2, 1e-3), ("1 element, PRECISION 1e-6", 1, 1e-6),
            ("10 elements, PRECISION 1e-6", 10, 1e-6))

COURBE = ((0., 0.), (1., 1.), (2., 2.), (3., -1.))
CHARGE = (0.3, -0.5, 0.8)  # on each of 4 nodes
# row: the load's reference, the supports
APPUIS = (("tous les noeuds tenus", "N_HAUT", "  N_TOUS UX UY UZ\n"),
          ("charge sur les noeuds tenus", "N_BAS", "  N_TOUS UX UY\n  N_BAS UZ\n"),
          ("temoin: charge sur les noeuds libres", "N_HAUT", "  N_BAS UX UY UZ\n"))


def cube(ref, blocages):
    points = "".join("      Coordonnee dim= 2 %r %r\n" % p for p in COURBE)
    return ("dimension 3\nTYPE_DE_CALCUL\ndynamique_relaxation_dynam\n"
            + kv.hexaedre("CUBE", 1, " N_HAUT 5 6 7 8\n N_BAS 1 2 3 4\n N_TOUS 1 2 3 4 5 6 7 8\n E_TOUT 1\n")
            + "les_courbes_1D\n  c COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n" + points
            + "    Fin_des_coordonnees_des_points\nchoix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT ISOELAS\n"
              "    1000. 0.3\nmasse_volumique\n  E_TOUT 1.e6\ncharges\n  %s PONCTUELLE %s COURBE_CHARGE: c\n"
              "blocages\n%scontrole\n  DELTAt 0.5\n  DELTAtMAXI 0.5\n  TEMPSFIN 3.\n  ITERATIONS 2000\n"
              "  PRECISION 1e-9\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (ref, " ".join(repr(c) for c in CHARGE), blocages))


# row: its mesh and its references, the dimension, the supports, the loaded nodes and face,
# the follower load on the face (a pressure; on a plane edge, a lineic force that follows it),
# the same as nodal forces, the resultant
CUBE_TENU = (kv.hexaedre("CUBE", 1, " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n"
                                     " E_TOUT 1\n F_HAUT 1 4\n"),
             3, "  N_BAS UZ\n  N_X0 UX\n  N_Y0 UY\n  N_HAUT UZ\n", "N_HAUT", "F_HAUT PRESSION 1.",
             "N_HAUT PONCTUELLE 0. 0. -0.25",
             (0., 0., -1.), "")
CARRE_TENU = (kv.quadrangle("CARRE", 1, " N_BAS 1 2\n N_HAUT 3 4\n N_X0 1 4\n E_TOUT 1\n A_HAUT 1 3\n")
              % {"z": "", "elem": "QUADRANGLE LINEAIRE"},
              2, "  N_BAS UY\n  N_X0 UX\n  N_HAUT UY\n", "N_HAUT", "A_HAUT LINEIC_SUIVEUSE 0. -1.",
              "N_HAUT PONCTUELLE 0. -0.5", (0., -1.),
              "epaisseurs\n  E_TOUT 1.\n")
CALCULS = ("dynamique_relaxation_dynam", "non_dynamique", "dynamique_implicite")
TENUES = [("%s, %s, %s, %d pas" % (calcul, nom, sorte, n), calcul, modele, sorte, n)
          for calcul in CALCULS for nom, modele in (("cube", CUBE_TENU), ("carre", CARRE_TENU))
          for sorte in ("suiveuse", "PONCTUELLE") for n in (1, 10)]


def charge_tenue(calcul, modele, sorte, n):
    maillage, dim, blocages, _, suiveuse, ponctuelle, _, donnees = modele
    loi = "ISOELAS" if dim == 3 else "ISOELAS2D_C"
    charge = suiveuse if sorte == "suiveuse" else ponctuelle
    return ("dimension %d\nTYPE_DE_CALCUL\n%s\n%schoix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT %s\n"
            "    1000. 0.\nmasse_volumique\n  E_TOUT 1.e-9\n%scharges\n  %s\nblocages\n%s"
            "controle\n  DELTAt %r\n  TEMPSFIN 1.\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (dim, calcul, maillage, loi, donnees, charge, blocages, 1. / n))


def torseurs(chemin):
    """The force of each reference's torsor in the .reac."""
    return {mo.group(1): [float(x) for x in mo.group(2).split()]
            for mo in re.finditer(r"nom_ref (\S+)\s*\n\s*F=\s*([^\n]*)", open(chemin).read())}


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, n, precision in ENERGIES:
        rep = kv.dossier("relaxation_energies")
        kv.ecrit(os.path.join(rep, "b.info"), barre(n, precision))
        code, sortie = kv.lance(exe, rep, "b")
        if not ech.verifie(code == 0 and " ... convergence en " in sortie,
                           "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        u = kv.lit_dpl(os.path.join(rep, "b1_dpl.points"))[n][0]
        internes = [float(x) for x in re.findall(r"energies: cin= \S+ int= (\S+)", sortie)]
        retours = sortie.count("relaxation cinetique effectuee")
        attendu = F * u / 2.
        print("%s: u = %.9g (F L / E A = %.9g), %d retours au pic, E_int = %s (F u / 2 = %.9g)"
              % (nom, u, F * L / (E * A), retours, internes[-1:], attendu))
        ech.verifie(retours > 0, "%s: aucune relaxation cinetique" % nom)
        ech.verifie(internes and min(internes) >= 0., "%s: energie interne negative %s" % (nom, min(internes or [0])))
        ech.verifie(internes and abs(internes[-1] - attendu) <= 10. * precision * attendu,
                    "%s: energie interne %s au lieu de F u / 2 = %g" % (nom, internes[-1:], attendu))

    c_fin = COURBE[-1][1]
    attendu = [4 * c_fin * c for c in CHARGE]
    for nom, ref, blocages in APPUIS:
        rep = kv.dossier("relaxation_appuis")
        kv.ecrit(os.path.join(rep, "c.info"), cube(ref, blocages))
        code, sortie = kv.lance(exe, rep, "c")
        if not ech.verifie(code == 0 and "NON convergence" not in sortie,
                           "%s: code %d, %d essais en echec\n%s"
                           % (nom, code, sortie.count("NON convergence"), kv.fin_de_sortie(sortie))):
            continue
        # the .reac holds the last state: the torsor of each held reference
        texte = open(os.path.join(rep, "c.reac")).read()
        F_appuis = [0., 0., 0.]
        for mo in re.finditer(r"nom_ref (\S+)\s*\n\s*F=\s*([^\n]*)", texte):
            for c, x in enumerate(mo.group(2).split()):
                F_appuis[c] += float(x)
        print("%s: F = %s (charge %s)" % (nom, F_appuis, attendu))
        ech.verifie(all(abs(a - b) <= 1e-8 * max(abs(x) for x in attendu) for a, b in zip(F_appuis, attendu)),
                    "%s: torseur des appuis %s au lieu de %s" % (nom, F_appuis, attendu))

    for nom, calcul, modele, sorte, n in TENUES:
        rep = kv.dossier("relaxation_tenues")
        kv.ecrit(os.path.join(rep, "t.info"), charge_tenue(calcul, modele, sorte, n))
        code, sortie = kv.lance(exe, rep, "t")
        fin = kv.fin_de_sortie(sortie, 15)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        if not ech.verifie(code == 0 and "NON convergence" not in sortie and "non abouti" not in sortie,
                           "%s: code %d, %d essais en echec\n%s" % (nom, code, sortie.count("NON convergence"), fin)):
            continue
        # nothing but the round-off of the loads' sums separates the reactions from the load
        par_ref = torseurs(os.path.join(rep, "t.reac"))
        noeuds, resultante = modele[3], modele[6]
        print("%s: %s" % (nom, par_ref))
        for ref, f in par_ref.items():
            attendu = resultante if ref == noeuds else [0.] * len(resultante)
            ech.verifie(all(abs(a - b) <= 1e-12 for a, b in zip(f, attendu)),
                        "%s: torseur de %s %s au lieu de %s" % (nom, ref, f, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
