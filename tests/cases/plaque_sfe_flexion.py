"""Cantilever strip of SFE3 and SFE3C shell triangles in bending (dimension 3), against beam theory.

The flat strip [0, L] x [0, B] (z = 0) of thickness H, nu = 0 (so the plate stiffness
E H^3 / 12 times the width is the beam's E I, I = B H^3 / 12, with no transverse
curvature), is clamped along x = 0 by the tangent condition of vector (0, 0, 1) (the
shell's tangent plane along the edge stays the plate's plane) plus the edge nodes held in
x, y, z, and loaded along x = L by a total force P in z shared by the edge nodes (half at
the two corners). The tip deflection is 1e-3 L, so the geometrically nonlinear
calculation departs from the linear one by about 1e-6. The tip deflection, mean of the
loaded edge, is
    w = P L^3 / (3 E I).
The curvature of SFE3 and SFE3C is the quadratic surface fitted through the patch: it is
exact for a constant curvature and the deflection converges at second order in the
element size. Each kind runs on a coarse and a fine mesh (element size halved): the error
must at least halve (second order divides it by 4) and the fine mesh, 20 cells along L,
must be within TOLERANCE = 0.5 % = 2 (1 / 20)^2 of the beam value, a second-order
error with a constant of at most 2.

The cells are all cut along the same diagonal: with alternating diagonals, the exact
constant-curvature state is not in equilibrium at the inner nodes (each element has the
exact curvature and energy, but the assembled forces do not vanish), and the strip comes
out 10 % too flexible on both meshes. SFE1 takes no tangent condition on its edges, so the
strip is not clamped with it.
"""
import os

import kvcases as kv
import plaque_sfe_tangente as tangente
import plaque_sfe_traction as base

L, B, H = 100.0, 10.0, 1.0
E, NU = 210000.0, 0.0
P = 1e-3 * 3 * E * (B * H ** 3 / 12) / L ** 2  # tip deflection 1e-3 L
MAILLAGES = ((10, 2), (20, 4))  # (NX, NY): the element size halved
TOLERANCE = 0.005  # relative error of the fine mesh (see above)


def maillage(rep, racine, interpolation, nx, ny):
    """Regular mesh, each cell cut along the same diagonal; returns the coordinates, the
    mesh text and the nodes of the loaded edge."""
    coords, triangles, refs = kv.plaque(L, B, nx, ny, triangles=True)
    texte = kv.ecrit_plaque(rep, racine, "BANDE", coords, base.patchs(triangles), "TRIANGLE " + interpolation, refs,
                            ("N_GAUCHE", "N_DROITE_BOUTS", "N_DROITE_MILIEU", "E_TOUT"), z=True)
    return coords, texte, refs["N_DROITE"]


def commande(maillage_texte, ny):
    f = P / ny  # force of an inner node of the loaded edge
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + maillage_texte
            + "choix_materiaux\n  E_TOUT BANDE\nmateriaux\n  BANDE ISOELAS2D_C\n    %r %r\n" % (E, NU)
            + "masse_volumique\n  E_TOUT 7.8e-9\n"
            + "epaisseurs\n  E_TOUT %r\n" % H
            + "charges\n  N_DROITE_BOUTS PONCTUELLE 0. 0. %r\n  N_DROITE_MILIEU PONCTUELLE 0. 0. %r\n"
            % (0.5 * f, f)
            + "blocages\n  A_GAUCHE typeCL_= TANGENTE_CL 'X1= 0.' 'X2= 0.' 'X3= 1.'\n"
            + "  N_GAUCHE UX UY UZ\n"
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-6\n  SAUVEGARDE 0\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def fleche(ech, exe, interpolation, nx, ny):
    """Mean deflection of the loaded edge, or None when the run fails."""
    nom = "bande_%s_%dx%d" % (interpolation, nx, ny)
    rep = kv.dossier(nom)
    coords, texte, droite = maillage(rep, "bande", interpolation, nx, ny)
    nb = tangente.ajoute_arete_gauche(rep, "bande")
    ech.verifie(nb == ny, "%s: %d aretes sur x = 0" % (nom, nb))
    kv.ecrit(os.path.join(rep, "bande.info"), commande(texte, ny))
    code, sortie = kv.lance(exe, rep, "bande")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "bande1_dpl.points"))
    ech.verifie(len(u) == len(coords), "%s: %d noeuds dans le _dpl.points" % (nom, len(u)))
    return sum(u[n - 1][2] for n in droite) / len(droite)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    exacte = P * L ** 3 / (3 * E * B * H ** 3 / 12)
    for interpolation in ("SFE3", "SFE3C"):
        erreurs = []
        for nx, ny in MAILLAGES:
            w = fleche(ech, exe, interpolation, nx, ny)
            if w is None:
                break
            erreurs.append(abs(w - exacte) / exacte)
            print("%s %dx%d: fleche %.8g, poutre %.8g, erreur relative %.4g"
                  % (interpolation, nx, ny, w, exacte, erreurs[-1]))
        if len(erreurs) == len(MAILLAGES):
            ech.verifie(erreurs[1] <= 0.5 * erreurs[0], "%s: l'erreur ne decroit pas assez %s"
                        % (interpolation, erreurs))
            ech.verifie(erreurs[1] <= TOLERANCE, "%s: erreur %.4g du maillage fin" % (interpolation, erreurs[1]))
    ech.fin()


if __name__ == "__main__":
    main()
