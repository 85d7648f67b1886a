"""Short cylinder (a ring) of radius R, length Lz and wall thickness t under internal pressure
p, meshed in the meridian plane (x = r, y = z) by one axisymmetric bar, of each kind
(SEG_AXI BIE1: Biel_axi, 2 nodes; SEG_AXI BIE2: Biel_axiQ, 3 nodes). The ends are free, so
the wall carries the hoop stress p R / t alone (plane stress law) and the radius grows by
    u = p R^2 / (E t),
the axial length shrinks by nu (u / R) Lz. Only the axial motion of the first node is
fixed. The pressure acts on edge 1 of the bar, the surface the bar sweeps: the meridian
runs along +z, so the edge's outward normal points away from the axis and the internal
pressure is given as a negative value (a positive pressure presses on the surface).
The load is small (u / R = 5e-5): the geometrically nonlinear calculation is linear far
below the 1% tolerance. The only reaction (the axial one) is nil, so the convergence is
measured against the external power."""
import os

import kvcases as kv

R, LZ, T = 100.0, 10.0, 1.0
E, NU = 210000.0, 0.3
P = 0.1

GENRES = (("BIE1", [(R, 0.0), (R, LZ)], [1, 2]),
          ("BIE2", [(R, 0.0), (R, LZ / 2), (R, LZ)], [1, 2, 3]))


def commande(rep, interpol, coords, noeuds):
    with open(os.path.join(rep, "anneau.kor"), "w") as f:
        f.write("nom_maillage ANNEAU\n\nnoeuds ------------\n   %d NOEUDS\n" % len(coords))
        for i, (x, y) in enumerate(coords, 1):
            f.write("%6d %.17g %.17g 0.\n" % (i, x, y))
        f.write("\nelements ----------\n   1 ELEMENTS\n")
        f.write("     1 SEG_AXI %s %s\n" % (interpol, " ".join(str(n) for n in noeuds)))
    with open(os.path.join(rep, "anneau.lis"), "w") as f:
        f.write("\n N_BAS 1\n\n E_ANNEAU 1\n\n A_INT 1 1\n")
    return ("TYPE_DE_CALCUL\nnon_dynamique\n< anneau.kor\n< anneau.lis\n"
            + "choix_materiaux\n  E_ANNEAU ACIER\nmateriaux\n  ACIER ISOELAS2D_C\n    %r %r\n" % (E, NU)
            + "masse_volumique\n  E_ANNEAU 7.8e-9\nepaisseurs\n  E_ANNEAU %r\n" % T
            + "charges\n  A_INT PRESSION %r\n" % (-P)
            + "blocages\n  N_BAS UY\n"
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n"
            + "  NORME Residu/PVExterne\n  SAUVEGARDE 0\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    u_theorie = P * R ** 2 / (E * T)
    for interpol, coords, noeuds in GENRES:
        rep = kv.dossier("anneau_" + interpol)
        kv.ecrit(os.path.join(rep, "anneau.info"), commande(rep, interpol, coords, noeuds))
        code, sortie = kv.lance(exe, rep, "anneau")
        ech.verifie(not kv.rapport_sanitizer(sortie), interpol + ": rapport du sanitizer\n" + sortie)
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (interpol, code, kv.fin_de_sortie(sortie))):
            continue
        u = kv.lit_dpl(os.path.join(rep, "anneau1_dpl.points"))
        for n, (x, y) in enumerate(coords):
            ecart = (u[n][0] - u_theorie) / u_theorie
            print("%s noeud %d: u = %.6g, theorie %.6g, ecart %.3f %%" % (interpol, n + 1, u[n][0], u_theorie,
                                                                         100 * ecart))
            ech.verifie(abs(ecart) <= 0.01, "%s noeud %d: u = %.6g au lieu de %.6g" % (interpol, n + 1, u[n][0],
                                                                                    u_theorie))
            # the free ends: the wall shortens by the hoop strain's Poisson effect
            v_theorie = -NU * u_theorie / R * y
            ech.verifie(abs(u[n][1] - v_theorie) <= 0.01 * NU * u_theorie / R * LZ,
                        "%s noeud %d: v = %.6g au lieu de %.6g" % (interpol, n + 1, u[n][1], v_theorie))
    ech.fin()


if __name__ == "__main__":
    main()
