"""SFE shell plate in tension (dimension 3), meshed with SFE1 then SFE3 triangles, against the
exact solution.

The flat plate [0, L] x [0, W] (z = 0) of thickness e is held along x = 0 in x, at the
corner (0, 0) in y and everywhere in z, and pulled along x = L by a total force F shared
out as the nodal forces of a uniform traction (half at the two corners). Each element
carries its patch: its three vertices, then, for each vertex a, the vertex opposite the
edge facing a in the neighbouring triangle, or vertex a itself on the border. The state
is homogeneous and flat:
    sigma_xx = F / (W e),  u_x = sigma_xx x / E,  u_y = -nu sigma_xx y / E,
which the calculation, geometrically nonlinear with a strain of 1e-6, reproduces within
5e-6; twice the thickness halves the displacements. The plate is run with ISOELAS2D_C, then
with LOI_CONTRAINTES_PLANES over ISOELAS (the thickness ratio solved at each point).
"""
import itertools
import os

import kvcases as kv

L, W = 4.0, 2.0
NX, NY = 4, 2
E, NU = 1000.0, 0.3
EPS = 1e-6  # axial strain


def noeud(i, j):
    return j * (NX + 1) + i + 1


def patchs(triangles):
    """Node table of each SFE element: the 3 vertices, then the outer vertex facing each."""
    aretes = {}
    for k, t in enumerate(triangles):
        for a in range(3):
            cle = frozenset((t[(a + 1) % 3], t[(a + 2) % 3]))
            aretes.setdefault(cle, []).append((k, a))
    tables = []
    for k, t in enumerate(triangles):
        ext = []
        for a in range(3):
            cle = frozenset((t[(a + 1) % 3], t[(a + 2) % 3]))
            autres = [(k2, a2) for (k2, a2) in aretes[cle] if k2 != k]
            ext.append(triangles[autres[0][0]][autres[0][1]] if autres else t[a])
        tables.append(tuple(t) + tuple(ext))
    return tables


def maillage(rep, racine, interpolation):
    coords, triangles, refs = kv.plaque(L, W, NX, NY, triangles=True, decalee=True)
    texte = kv.ecrit_plaque(rep, racine, "PLAQUE", coords, patchs(triangles), "TRIANGLE " + interpolation, refs,
                            ("N_TOUT", "N_GAUCHE", "N_COIN", "N_DROITE_BOUTS", "N_DROITE_MILIEU", "E_TOUT"), z=True)
    return coords, texte


# the law of the plate: plane-stress Hooke, or the plane-stress wrapper over the 3D Hooke law
LOIS = {
    "ISOELAS2D_C": "  PLAQUE ISOELAS2D_C\n    %r %r\n" % (E, NU),
    "LOI_CONTRAINTES_PLANES": ("  PLAQUE LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
                               "      tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0.\n"
                               "    fin_parametres_reglage_Algo_Newton_\n"
                               "    ISOELAS\n      %r %r\n  fin_loi_contrainte_plane\n" % (E, NU)),
}


def commande(maillage_texte, e, F, loi="ISOELAS2D_C"):
    f = F / NY  # force of an inner node of the loaded edge
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + maillage_texte
            + "choix_materiaux\n  E_TOUT PLAQUE\nmateriaux\n" + LOIS[loi]
            + "masse_volumique\n  E_TOUT 7.8e-9\n"
            + "epaisseurs\n  E_TOUT %r\n" % e
            + "charges\n  N_DROITE_BOUTS PONCTUELLE %r 0. 0.\n  N_DROITE_MILIEU PONCTUELLE %r 0. 0.\n"
            % (0.5 * f, f)
            + "blocages\n  N_GAUCHE UX\n  N_COIN UY\n  N_TOUT UZ\n"
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    e0 = 0.5
    F = EPS * E * W * e0  # sigma_xx = E EPS with the thickness e0
    for loi, interpolation, e in itertools.product(LOIS, ("SFE1", "SFE3"), (e0, 2 * e0)):
        nom = "plaque_%s_%g_%s" % (interpolation, e, loi)
        rep = kv.dossier(nom)
        coords, texte = maillage(rep, "plaque", interpolation)
        kv.ecrit(os.path.join(rep, "plaque.info"), commande(texte, e, F, loi))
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
            ech.verifie(abs(ua[0] - ux) <= 5e-6 * echelle and abs(ua[1] - uy) <= 5e-6 * echelle
                        and abs(ua[2]) <= 1e-12 * echelle,
                        "%s: noeud %d u = (%.12g, %.12g, %.12g), exact (%.12g, %.12g, 0)"
                        % (nom, n, ua[0], ua[1], ua[2], ux, uy))
        print("%s: allongement %.6g, exact %.6g" % (nom, u[noeud(NX, 0) - 1][0], sigma * L / E))
    ech.fin()


if __name__ == "__main__":
    main()
