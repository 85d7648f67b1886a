"""A shallow dome of three steel bars (apex A 0.2 above its supports, at unit distance)
loaded through a softer bar from a point P held sideways by a fourth bar, the load raised
to 1500 N in ten steps of non_dynamique: the dome passes its limit point and snaps
through, the Newton iterations crossing the range where the stiffness of A along z is
negative. A is numbered first: its negative pivot comes before the rows of P, which it
couples, so each off-diagonal term of the factor of P's rows holds a product weighted by
that sign.

The Cholesky of the full storage (CARREE, CHOLESKY), whose factor keeps the sign of each
pivot, must end where the LU of the full LAPACK storage (CARREE_LAPACK, GAUSS) ends: the
apex below its supports, the displacements of both nodes to 1e-9 of the largest (2e-16
here; with the signs of the earlier pivots left out of the off-diagonal sums the
iterations wander and end 8e-6 away). The band's L D L^T (BANDE_SYMETRIQUE) too. The
iterations are printed, not compared: where an increment fails its 40 iterations and is
cut, the path after it hangs on the rounding of each solve (the band takes other cuts and
ends at the same place).

From its extrapolated start the first try of an increment may wander onto a second
equilibrium of the bars, whose section shrinks with the stress so that the force of A-P
peaks and falls: A-P stretched some 500 times, P near z = -290. The step control refuses
the states beyond a Jacobian ratio of 100 (VAR_MAXI_JACOBIEN), the try fails and the same
step starts again from the converged state: P must end on the near equilibrium (z about
-1.2), within the dome's diameter of its start, for every storage."""
import os

import contact_commun as cc
import kvcases as kv

H = 0.2
COORDS = [(0., 0., H), (0.3, 0., H + 0.5), (1., 0., 0.), (-0.5, 0.8660254037844386, 0.),
          (-0.5, -0.8660254037844386, 0.), (3., 0., H + 0.5)]
ELEMENTS = [[1, 3], [1, 4], [1, 5], [1, 2], [2, 6]]
REFS = {"N_P": [2], "N_APPUIS": [3, 4, 5, 6], "E_TOUT": [1, 2, 3, 4, 5], "E_DOME": [1, 2, 3], "E_AP": [4],
        "E_PS": [5]}
CHARGE = 1500.
STOCKAGES = (("CARREE_LAPACK", "GAUSS"), ("CARREE", "CHOLESKY"), ("BANDE_SYMETRIQUE", "CHOLESKY"))
TOLERANCE = 1e-9
# no bar of the near equilibrium stretches anywhere near 100 times
VAR_MAXI_JACOBIEN = 100.
# the dome's diameter: the far equilibrium leaves P some 240 below it
BORNE_P = 2.
# section of the bar A-P: softer ones let the iterations cross the negative stiffness of A
SECTIONS_AP = (0.12, 0.1)


def lance(exe, ech, stockage, resolution, section):
    nom = "%s %s, section AP %g" % (stockage, resolution, section)
    rep = kv.dossier("claquage_dome_cholesky")
    maillage = kv.kor_lis(rep, "d", "DOME", COORDS, ELEMENTS, "POUT BIE1", REFS)
    texte = kv.commande(
        maillage, ("  E_TOUT ACIER\n", "  ACIER ISOELAS1D\n    210000. 0.3\n"),
        "  E_TOUT 7.8e-9\nsections\n  E_DOME 1.\n  E_AP %r\n  E_PS 1.\n" % section,
        "  N_P PONCTUELLE 0. 0. %r\n" % -CHARGE, "  N_APPUIS UX UY UZ\n  N_P UY\n",
        "  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n",
        apres_controle="para_pilotage_equi_global\n  VAR_MAXI_JACOBIEN %r\n" % VAR_MAXI_JACOBIEN +
        "para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n" % (stockage, resolution))
    kv.ecrit(os.path.join(rep, "d.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "d", nom)
    if not ok:
        return nom, None
    return nom, (cc.iterations(sortie), kv.lit_dpl(os.path.join(rep, "d1_dpl.points"))[:2])


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for section in SECTIONS_AP:
        nom_ref, ref = lance(exe, ech, STOCKAGES[0][0], STOCKAGES[0][1], section)
        if ref is None:
            continue
        iterations_ref, u_ref = ref
        print("%s: iterations %s, A %s, P %s" % (nom_ref, iterations_ref, u_ref[0], u_ref[1]))
        ech.verifie(u_ref[0][2] < -H, "%s: le dome n'a pas claque (u_z de A %g)" % (nom_ref, u_ref[0][2]))
        ech.verifie(max(abs(c) for c in u_ref[1]) < BORNE_P, "%s: P fini loin de l'equilibre proche (deplacement %s)"
                    % (nom_ref, u_ref[1]))
        plus_grand = max(abs(c) for u in u_ref for c in u)
        for stockage, resolution in STOCKAGES[1:]:
            nom, res = lance(exe, ech, stockage, resolution, section)
            if res is None:
                continue
            iterations, u = res
            ecart = max(abs(a - b) for v, w in zip(u, u_ref) for a, b in zip(v, w))
            print("%s: iterations %s, ecart %.3g" % (nom, iterations, ecart / plus_grand))
            ech.verifie(ecart <= TOLERANCE * plus_grand, "%s: deplacements a %g de ceux de %s (plus grand %g)"
                        % (nom, ecart, nom_ref, plus_grand))
    ech.fin()


if __name__ == "__main__":
    main()
