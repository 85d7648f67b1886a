"""Newmark on a body in free motion with the default norm: nothing holds it and no load acts,
so reactions, loads and internal forces are all round-off, and each step is solved by its
predictor. The residual is judged against the momentum the step carries (M v / dt): every
step converges at its first try, and the body moves by v t.

Rows: a bar of 4 hexahedra (lumped and consistent mass), a plane strip of 4 quadrangles in
dimension 2, an axisymmetric ring moving along its axis, each started at V = 2 over 10 steps
of 1e-6 s. A held bar pulled at its end, its reactions real, is the control.

A support across the motion carries nothing but round-off: its reaction is negligible at the
scale of M v / dt (a square in plane strain and in plane stress, with HHT, with the norm
Residu/PVExterne, a cube held across its motion, at V = 1000 or 10 over 20 steps of 1e-3 s).
A slow free motion (V = 1e-6), where even M v / dt is round-off, converges at the round-off
the positions make through the tangent.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402

V, DT, N = 2., 1.e-6, 10


def barre_3d():
    noeuds = []
    for i in range(5):
        for y, z in ((0, 0), (10, 0), (10, 10), (0, 10)):
            noeuds.append((25. * i, y, z))
    elems = []
    for i in range(4):
        a = 4 * i + 1
        b = a + 4
        elems.append("HEXAEDRE LINEAIRE %d %d %d %d %d %d %d %d" % (a, b, b + 1, a + 1, a + 3, b + 3, b + 2, a + 2))
    return noeuds, elems, [1, 2, 3, 4]


def bande_2d():
    noeuds = []
    for i in range(5):
        noeuds.append((25. * i, 0.))
        noeuds.append((25. * i, 10.))
    elems = ["QUADRANGLE LINEAIRE %d %d %d %d" % (2 * i + 1, 2 * i + 3, 2 * i + 4, 2 * i + 2) for i in range(4)]
    return noeuds, elems, [1, 2]


def anneau_axi():
    # r in [10, 20], z in [0, 40]: 4 squares of 2 triangles
    noeuds = []
    for j in range(5):
        noeuds.append((10., 10. * j, 0.))
        noeuds.append((20., 10. * j, 0.))
    elems = []
    for j in range(4):
        a, b, c, d = 2 * j + 1, 2 * j + 2, 2 * j + 4, 2 * j + 3
        elems += ["TRIA_AXI LINEAIRE %d %d %d" % (a, b, c), "TRIA_AXI LINEAIRE %d %d %d" % (a, c, d)]
    return noeuds, elems, [1, 2]


def carre_2d():
    return [(0., 0.), (1., 0.), (1., 1.), (0., 1.)], ["QUADRANGLE LINEAIRE 1 2 3 4"], [1, 2]


def cube_3d():
    noeuds = [(0., 0., 0.), (1., 0., 0.), (1., 1., 0.), (0., 1., 0.),
              (0., 0., 1.), (1., 0., 1.), (1., 1., 1.), (0., 1., 1.)]
    return noeuds, ["HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8"], [1, 2, 3, 4]


def maillage(noeuds, elems, bout):
    t = "nom_maillage M\nnoeuds\n  %d NOEUDS\n" % len(noeuds)
    t += "".join("  %d %s\n" % (k + 1, " ".join("%g" % c for c in x)) for k, x in enumerate(noeuds))
    t += "elements\n  %d ELEMENTS\n" % len(elems)
    t += "".join("  %d %s\n" % (k + 1, e) for k, e in enumerate(elems))
    t += " N_TOUS %s\n" % " ".join(str(k + 1) for k in range(len(noeuds)))
    t += " N_X0 %s\n" % " ".join(str(k) for k in bout)
    t += " N_BOUT %s\n" % " ".join(str(len(noeuds) - len(bout) + k) for k in bout)
    t += " E_TOUT %s\n" % " ".join(str(k + 1) for k in range(len(elems)))
    return t


# row, dimension, mesh, law, element data, initial velocity, blocages, charges, para_dedies_dynamique,
# the axis of the motion (0: x, 1: y), free, and what differs from V, DT, N (the calculation's
# parameters and the lines added to controle)
HHT = "PARA_TYPE_DE_CALCUL\n  hht= -0.3\n"
LIGNES = [
    ("barre 3D, masse diagonale", 3, barre_3d(), "ISOELAS\n    200000. 0.3", "", "V1", "", "", "", 0, True),
    ("barre 3D, masse consistante", 3, barre_3d(), "ISOELAS\n    200000. 0.3", "", "V1", "", "",
     "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n", 0, True),
    ("bande plane, dimension 2", 2, bande_2d(), "ISOELAS2D_C\n    200000. 0.3", "epaisseurs\n  E_TOUT 1.\n",
     "V1", "", "", "", 0, True),
    ("anneau axisymetrique le long de son axe", 3, anneau_axi(), "ISOELAS\n    200000. 0.3", "", "V2",
     "  N_TOUS UZ\n", "", "", 1, True),
    ("barre 3D tenue et tiree (temoin)", 3, barre_3d(), "ISOELAS\n    200000. 0.3", "", None,
     "  N_X0 UX UY UZ\n", "  N_BOUT PONCTUELLE 10. 0. 0.\n", "", 0, False),
    # N_X0 is the side y = 0: held across the motion
    ("carre ISOELAS2D_D, un appui qui ne porte rien", 2, carre_2d(), "ISOELAS2D_D\n    200000. 0.3",
     "epaisseurs\n  E_TOUT 1.\n", "V1", "  N_X0 UY\n", "", "", 0, True, dict(v=1000., dt=1e-3, n=20)),
    ("carre ISOELAS2D_C, hht, un appui qui ne porte rien", 2, carre_2d(), "ISOELAS2D_C\n    200000. 0.3",
     "epaisseurs\n  E_TOUT 1.\n", "V1", "  N_X0 UY\n", "", "", 0, True,
     dict(v=1000., dt=1e-3, n=20, calcul=HHT)),
    ("carre ISOELAS2D_D, norme Residu/PVExterne, V = 10", 2, carre_2d(), "ISOELAS2D_D\n    200000. 0.3",
     "epaisseurs\n  E_TOUT 1.\n", "V1", "  N_X0 UY\n", "", "", 0, True,
     dict(v=10., dt=1e-3, n=20, controle="  NORME Residu/PVExterne\n")),
    ("cube tenu en z sur sa base", 3, cube_3d(), "ISOELAS\n    200000. 0.3", "", "V1", "  N_X0 UZ\n", "", "",
     0, True, dict(v=1000., dt=1e-3, n=20)),
    ("carre ISOELAS2D_D libre et lent, V = 1e-6", 2, carre_2d(), "ISOELAS2D_D\n    200000. 0.3",
     "epaisseurs\n  E_TOUT 1.\n", "V1", "", "", "", 0, True, dict(v=1e-6, dt=1e-3, n=20)),
    ("cube libre et lent, V = 1e-6", 3, cube_3d(), "ISOELAS\n    200000. 0.3", "", "V1", "", "", "",
     0, True, dict(v=1e-6, dt=1e-3, n=20)),
]


def info(dim, maill, loi, donnees, vitesse, blocages, charges, dyna, v, dt, n, calcul, controle):
    return ("dimension %d\nTYPE_DE_CALCUL\ndynamique_implicite\n%s%schoix_materiaux\n  E_TOUT ACIER\nmateriaux\n"
            "  ACIER %s\nmasse_volumique\n  E_TOUT 7.8e-9\n%s%s%s%s"
            "controle\n  DELTAt %g\n  TEMPSFIN %g\n  ITERATIONS 20\n  SAUVEGARDE 0\n%s%s"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (dim, calcul, maill, loi, donnees, "charges\n" + charges if charges else "",
               "blocages\n" + blocages if blocages else "",
               "initialisation\n  N_TOUS '%s= %g'\n" % (vitesse, v) if vitesse else "",
               dt, n * dt, controle, dyna))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for ligne in LIGNES:
        nom, dim, (noeuds, elems, bout), loi, donnees, vitesse, blocages, charges, dyna, axe, libre = ligne[:11]
        p = dict(v=V, dt=DT, n=N, calcul="", controle="")
        if len(ligne) > 11:
            p.update(ligne[11])
        rep = kv.dossier("newmark_libre")
        kv.ecrit(os.path.join(rep, "c.info"),
                 info(dim, maillage(noeuds, elems, bout), loi, donnees, vitesse, blocages, charges, dyna,
                      p["v"], p["dt"], p["n"], p["calcul"], p["controle"]))
        code, sortie = kv.lance(exe, rep, "c")
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        echecs = sortie.count("NON convergence")
        increments = sortie.count("INCREMENT DE CHARGE")
        ech.verifie(echecs == 0 and increments == p["n"],
                    "%s: %d essais en echec, %d increments pour %d pas" % (nom, echecs, increments, p["n"]))
        if libre:
            u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
            attendu = p["v"] * p["n"] * p["dt"]
            ech.verifie(all(abs(x[axe] - attendu) < 1e-6 * attendu for x in u),
                        "%s: deplacements %s, v t = %g" % (nom, sorted(set(round(x[axe], 15) for x in u)), attendu))
    ech.fin()


if __name__ == "__main__":
    main()
