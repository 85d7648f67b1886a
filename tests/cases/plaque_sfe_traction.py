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
5e-6; twice the thickness halves the displacements.
"""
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
    coords = []
    for j in range(NY + 1):
        for i in range(NX + 1):
            x, y = L * i / NX, W * j / NY
            if 0 < i < NX and 0 < j < NY:
                x += 0.13 * (-1) ** i
                y += 0.07 * (-1) ** (i + j)
            coords.append((x, y))
    triangles = []
    for j in range(NY):
        for i in range(NX):
            a, b, c, d = noeud(i, j), noeud(i + 1, j), noeud(i + 1, j + 1), noeud(i, j + 1)
            triangles += [(a, b, c), (a, c, d)]
    elements = patchs(triangles)
    with open(os.path.join(rep, racine + ".kor"), "w") as f:
        f.write("nom_maillage PLAQUE\n\nnoeuds ------------\n   %d NOEUDS\n" % len(coords))
        for n, (x, y) in enumerate(coords, 1):
            f.write("%6d %.17g %.17g 0.\n" % (n, x, y))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
        for k, el in enumerate(elements, 1):
            f.write("%6d TRIANGLE %s %s\n" % (k, interpolation, " ".join(str(n) for n in el)))
    refs = {
        "N_TOUT": list(range(1, len(coords) + 1)),
        "N_GAUCHE": [noeud(0, j) for j in range(NY + 1)],
        "N_COIN": [noeud(0, 0)],
        "N_DROITE_BOUTS": [noeud(NX, 0), noeud(NX, NY)],
        "N_DROITE_MILIEU": [noeud(NX, j) for j in range(1, NY)],
        "E_TOUT": list(range(1, len(elements) + 1)),
    }
    with open(os.path.join(rep, racine + ".lis"), "w") as f:
        for nom, liste in refs.items():
            f.write("\n %s %s\n" % (nom, " ".join(str(v) for v in liste)))
    return coords, "< %s.kor\n< %s.lis\n" % (racine, racine)


def commande(maillage_texte, e, F):
    f = F / NY  # force of an inner node of the loaded edge
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + maillage_texte
            + "choix_materiaux\n  E_TOUT PLAQUE\nmateriaux\n  PLAQUE ISOELAS2D_C\n    %r %r\n" % (E, NU)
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
    for interpolation in ("SFE1", "SFE3"):
        for e in (e0, 2 * e0):
            nom = "plaque_%s_%g" % (interpolation, e)
            rep = kv.dossier(nom)
            coords, texte = maillage(rep, "plaque", interpolation)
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
                ech.verifie(abs(ua[0] - ux) <= 5e-6 * echelle and abs(ua[1] - uy) <= 5e-6 * echelle
                            and abs(ua[2]) <= 1e-12 * echelle,
                            "%s: noeud %d u = (%.12g, %.12g, %.12g), exact (%.12g, %.12g, 0)"
                            % (nom, n, ua[0], ua[1], ua[2], ux, uy))
            print("%s: allongement %.6g, exact %.6g" % (nom, u[noeud(NX, 0) - 1][0], sigma * L / E))
    ech.fin()


if __name__ == "__main__":
    main()
