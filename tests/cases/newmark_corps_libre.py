"""Newmark on a body in free motion with the default norm: nothing holds it and no load acts,
so reactions, loads and internal forces are all round-off, and each step is solved by its
predictor. The residual is judged against the momentum the step carries (M v / dt): every
step converges at its first try, and the body moves by v t.

Rows: a bar of 4 hexahedra (lumped and consistent mass), a plane strip of 4 quadrangles in
dimension 2, an axisymmetric ring moving along its axis, each started at V = 2 over 10 steps
of 1e-6 s. A held bar pulled at its end, its reactions real, is the control.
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
# the axis of the motion (0: x, 1: y), free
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
]


def info(dim, maill, loi, donnees, vitesse, blocages, charges, dyna):
    return ("dimension %d\nTYPE_DE_CALCUL\ndynamique_implicite\n%schoix_materiaux\n  E_TOUT ACIER\nmateriaux\n"
            "  ACIER %s\nmasse_volumique\n  E_TOUT 7.8e-9\n%s%s%s%s"
            "controle\n  DELTAt %g\n  TEMPSFIN %g\n  SAUVEGARDE 0\n%sresultats\n  COPIE 0\n_fin_point_info_\n"
            % (dim, maill, loi, donnees, "charges\n" + charges if charges else "",
               "blocages\n" + blocages if blocages else "",
               "initialisation\n  N_TOUS '%s= %g'\n" % (vitesse, V) if vitesse else "",
               DT, N * DT, dyna))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, dim, (noeuds, elems, bout), loi, donnees, vitesse, blocages, charges, dyna, axe, libre in LIGNES:
        rep = kv.dossier("newmark_libre")
        kv.ecrit(os.path.join(rep, "c.info"),
                 info(dim, maillage(noeuds, elems, bout), loi, donnees, vitesse, blocages, charges, dyna))
        code, sortie = kv.lance(exe, rep, "c")
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        echecs = sortie.count("NON convergence")
        increments = sortie.count("INCREMENT DE CHARGE")
        ech.verifie(echecs == 0 and increments == N,
                    "%s: %d essais en echec, %d increments pour %d pas" % (nom, echecs, increments, N))
        if libre:
            u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
            attendu = V * N * DT
            ech.verifie(all(abs(x[axe] - attendu) < 1e-6 * attendu for x in u),
                        "%s: deplacements %s, v t = %g" % (nom, sorted(set(round(x[axe], 15) for x in u)), attendu))
    ech.fin()


if __name__ == "__main__":
    main()
