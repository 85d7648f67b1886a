"""Plane-stress plate in tension (dimension 2), meshed with 4-node quadrangles (Quad), then
with 3-node triangles (TriaMembL1), against the exact solution.

The plate [0, L] x [0, W] of thickness e is held along x = 0 in x and at the corner (0, 0)
in y, and pulled along x = L by a total force F shared out as the nodal forces of a
uniform traction (half at the two corners). The state is homogeneous:
    sigma_xx = F / (W e),  u_x = sigma_xx x / E,  u_y = -nu sigma_xx y / E,
which both kinds reproduce exactly; the calculation, geometrically nonlinear, stays within
5e-6 of it with a strain of 1e-6 (its departure is about twice the strain). The inner
nodes of the mesh are moved a little (the state stays homogeneous). The thickness enters
through the "epaisseurs" data: the same force on twice the thickness gives half the
displacements. The node numbers of one element run over two records.
"""
import os

import kvcases as kv

L, W = 4.0, 2.0
NX, NY = 4, 2
E, NU = 1000.0, 0.3
EPS = 1e-6  # axial strain


def noeud(i, j):
    return j * (NX + 1) + i + 1


def maillage(rep, racine, triangles):
    coords, elements, refs = kv.plaque(L, W, NX, NY, triangles=triangles, decalee=True)
    genre = "TRIANGLE LINEAIRE" if triangles else "QUADRANGLE LINEAIRE"
    # the node numbers of element 2 run over two records
    texte = kv.ecrit_plaque(rep, racine, "PLAQUE", coords, elements, genre, refs,
                            ("N_GAUCHE", "N_COIN", "N_DROITE_BOUTS", "N_DROITE_MILIEU", "E_TOUT"), deux_lignes=2)
    return coords, texte


def commande(maillage_texte, e, F):
    f = F / NY  # force of an inner node of the loaded edge
    return ("dimension 2\nTYPE_DE_CALCUL\nnon_dynamique\n" + maillage_texte
            + "choix_materiaux\n  E_TOUT PLAQUE\nmateriaux\n  PLAQUE ISOELAS2D_C\n    %r %r\n" % (E, NU)
            + "masse_volumique\n  E_TOUT 7.8e-9\n"
            + "epaisseurs\n  E_TOUT %r\n" % e
            + "charges\n  N_DROITE_BOUTS PONCTUELLE %r 0.\n  N_DROITE_MILIEU PONCTUELLE %r 0.\n" % (0.5 * f, f)
            + "blocages\n  N_GAUCHE UX\n  N_COIN UY\n"
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    e0 = 0.5
    F = EPS * E * W * e0  # sigma_xx = E EPS with the thickness e0
    for triangles in (False, True):
        for e in (e0, 2 * e0):
            nom = "plaque_%s_%g" % ("triangles" if triangles else "quadrangles", e)
            rep = kv.dossier(nom)
            coords, texte = maillage(rep, "plaque", triangles)
            kv.ecrit(os.path.join(rep, "plaque.info"), commande(texte, e, F))
            code, sortie = kv.lance(exe, rep, "plaque")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
            if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                continue
            u = kv.lit_dpl(os.path.join(rep, "plaque1_dpl.points"))
            ech.verifie(len(u) == len(coords), "%s: %d noeuds dans le _dpl.points" % (nom, len(u)))
            sigma = F / (W * e)
            echelle = sigma / E * L
            for n, ((x, y), ua) in enumerate(zip(coords, u), 1):
                ux, uy = sigma * x / E, -NU * sigma * y / E
                ech.verifie(abs(ua[0] - ux) <= 5e-6 * echelle and abs(ua[1] - uy) <= 5e-6 * echelle,
                            "%s: noeud %d u = (%.12g, %.12g), exact (%.12g, %.12g)" % (nom, n, ua[0], ua[1], ux, uy))
            print("%s: allongement %.6g, exact %.6g" % (nom, u[noeud(NX, 0) - 1][0], sigma * L / E))
    ech.fin()


if __name__ == "__main__":
    main()
