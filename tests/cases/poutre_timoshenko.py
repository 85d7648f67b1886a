"""Cantilever of 20-node hexahedra with 27 points under a small end load: the deflection of
the loaded end must be within 1% of Timoshenko's beam theory,
    delta = P L^3 / (3 E I) + P L / (k G A),  k = 10 (1 + nu) / (12 + 11 nu) (rectangle).
The load is small (delta / L = 3e-3), so the geometrically nonlinear calculation is linear
to far below the tolerance. The deflection is the mean vertical displacement of the nodes
of the loaded end."""
import os

import kvcases as kv

L, B, H = 1000.0, 50.0, 50.0
E, NU = 210000.0, 0.3
P = 1000.0


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("timoshenko")
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 20, 2, 2, True)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE 7.8e-9\n",
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n")
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    if ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
        bout = refs["N_BOUT"]
        fleche = -sum(u[n - 1][2] for n in bout) / len(bout)
        inertie = B * H ** 3 / 12
        G = E / (2 * (1 + NU))
        k = 10 * (1 + NU) / (12 + 11 * NU)
        theorie = P * L ** 3 / (3 * E * inertie) + P * L / (k * G * B * H)
        ecart = (fleche - theorie) / theorie
        print("fleche calculee %.6g, Timoshenko %.6g, ecart %.3f %%" % (fleche, theorie, 100 * ecart))
        ech.verifie(abs(ecart) <= 0.01, "fleche %.6g au lieu de %.6g (ecart %.3f %%)" % (fleche, theorie, 100 * ecart))
    ech.fin()


if __name__ == "__main__":
    main()
