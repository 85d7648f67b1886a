"""The cantilever of poutre_timoshenko meshed in 15-node pentahedra (PENTAEDRE QUADRATIQUE,
6 integration points): every hexahedral cell of a 20 x 2 x 2 grid is split into two wedges
along a diagonal of its cross-section, the wedges running along the span. Same small end
load; the deflection of the loaded end must be within 1% of Timoshenko's beam theory,
    delta = P L^3 / (3 E I) + P L / (k G A),  k = 10 (1 + nu) / (12 + 11 nu) (rectangle).
The load is given on face 4 (the triangle of nodes 4, 5, 6) of the wedges of the loaded
end. The deflection is the mean vertical displacement of the nodes of the loaded end. The
Gmsh mesh file written along (the example's .CVisu) opens in Gmsh with every element a
15-node prism whose middle nodes sit at the middles of Gmsh's edges and whose Jacobian is
positive, and the last deformed shape holds the displacements of the end-of-run file."""
import glob
import os
import shutil

import kvcases as kv

import gmsh

L, B, H = 1000.0, 50.0, 50.0
E, NU = 210000.0, 0.3
P = 1000.0

# Gmsh's 15-node prism (type 18): the edges of its middle nodes 7 to 15.
GMSH_PRISME15 = 18
GMSH_MILIEUX = [(1, 2), (1, 3), (1, 4), (2, 3), (2, 5), (3, 6), (4, 5), (4, 6), (5, 6)]


def poutre_pentaedres(L, b, h, nx, ny, nz):
    """Returns (coords, elements, refs) as genere_maillage.poutre does, for 15-node wedges
    whose triangles lie in the cross-section (y, z) and whose axis is the span x."""
    utiles = set()
    elements = []
    bout = []
    for ei in range(nx):
        for ek in range(nz):
            for ej in range(ny):
                j0, k0 = 2 * ej, 2 * ek
                carre = [(j0, k0), (j0 + 2, k0), (j0 + 2, k0 + 2), (j0, k0 + 2)]
                # the two triangles counter-clockwise in (y, z), so that the wedge's own
                # axis (from nodes 1-3 to nodes 4-6) runs along +x
                for tri in ((0, 1, 2), (0, 2, 3)) if (ej + ek) % 2 == 0 else ((0, 1, 3), (1, 2, 3)):
                    s = [carre[t] for t in tri]
                    i0, i1 = 2 * ei, 2 * ei + 2
                    coins = [(i0,) + s[0], (i0,) + s[1], (i0,) + s[2], (i1,) + s[0], (i1,) + s[1], (i1,) + s[2]]

                    def mil(a, c):
                        return tuple((coins[a][t] + coins[c][t]) // 2 for t in range(3))

                    aretes = [(0, 1), (1, 2), (2, 0), (0, 3), (1, 4), (2, 5), (3, 4), (4, 5), (5, 3)]
                    noeuds = coins + [mil(a, c) for a, c in aretes]
                    utiles.update(noeuds)
                    elements.append(noeuds)
                    if ei == nx - 1:
                        bout.append(len(elements))
    ordre = sorted(utiles)
    numero = {c: n + 1 for n, c in enumerate(ordre)}
    imax, jmax, kmax = 2 * nx, 2 * ny, 2 * nz
    coords = [(L * i / imax, b * j / jmax, h * k / kmax) for (i, j, k) in ordre]
    refs = {
        "N_ENC": [numero[c] for c in ordre if c[0] == 0],
        "N_BOUT": [numero[c] for c in ordre if c[0] == imax],
        "E_POUTRE": list(range(1, len(elements) + 1)),
        "F_BOUT": [v for e in bout for v in (e, 4)],
    }
    return coords, [[numero[c] for c in e] for e in elements], refs


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("pentaedres")
    coords, elements, refs = poutre_pentaedres(L, B, H, 20, 2, 2)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "PENTAEDRE QUADRATIQUE", refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE 7.8e-9\n",
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n",
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n")
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)
    shutil.copy(os.path.join(kv.EXEMPLE, "poutre.CVisu"), rep)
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
        verifie_gmsh(rep, len(coords), len(elements), u, ech)
    ech.fin()


def ouvre(chemin, ech):
    """Opens one file in a fresh Gmsh session; True when Gmsh logs no error."""
    gmsh.clear()
    gmsh.logger.start()
    try:
        gmsh.open(chemin)
        erreur = None
    except Exception as e:             # the Python module raises on a reading error
        erreur = str(e)
    journal = gmsh.logger.get()
    gmsh.logger.stop()
    erreurs = [l for l in journal if l.startswith("Error")] + ([erreur] if erreur else [])
    return ech.verifie(not erreurs, "%s: erreurs de Gmsh %s" % (os.path.basename(chemin), erreurs))


def verifie_gmsh(rep, nb_noeuds, nb_elements, u, ech):
    gmsh.initialize()
    gmsh.option.setNumber("General.Terminal", 0)
    msh = os.path.join(rep, "poutre_Gmsh.msh")
    if ech.verifie(os.path.exists(msh), "pas de fichier poutre_Gmsh.msh") and ouvre(msh, ech):
        tags, xyz, _ = gmsh.model.mesh.getNodes()
        ech.verifie(len(tags) == nb_noeuds, "Gmsh: %d noeuds au lieu de %d" % (len(tags), nb_noeuds))
        x = {int(t): xyz[3 * i:3 * i + 3] for i, t in enumerate(tags)}
        types, etags, enoeuds = gmsh.model.mesh.getElements()
        if ech.verifie(list(types) == [GMSH_PRISME15] and len(etags[0]) == nb_elements,
                       "Gmsh: elements %s (%d) au lieu de %d prismes a 15 noeuds"
                       % (list(types), sum(len(t) for t in etags), nb_elements)):
            mal_places = 0
            for e in range(nb_elements):
                n = [int(v) for v in enoeuds[0][15 * e:15 * e + 15]]
                for k, (a, b) in enumerate(GMSH_MILIEUX):
                    m = [(x[n[a - 1]][c] + x[n[b - 1]][c]) / 2 for c in range(3)]
                    if max(abs(m[c] - x[n[6 + k]][c]) for c in range(3)) > 1e-9 * L:
                        mal_places += 1
            ech.verifie(mal_places == 0, "Gmsh: %d noeuds milieux hors du milieu de leur arete" % mal_places)
            # as Gmsh itself reads them: straight prisms, the same positive Jacobian at every
            # point of an element
            locaux, _ = gmsh.model.mesh.getIntegrationPoints(GMSH_PRISME15, "Gauss2")
            _, dets, _ = gmsh.model.mesh.getJacobians(GMSH_PRISME15, locaux)
            npt = len(dets) // nb_elements
            tordus = sum(1 for e in range(nb_elements)
                         if min(dets[npt * e:npt * e + npt]) <= 0
                         or max(dets[npt * e:npt * e + npt]) - min(dets[npt * e:npt * e + npt])
                         > 1e-9 * max(dets[npt * e:npt * e + npt]))
            ech.verifie(tordus == 0, "Gmsh: %d elements au jacobien negatif ou variable" % tordus)
    deplace = glob.glob(os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos"))
    if ech.verifie(len(deplace) == 1, "pas de deformee Gmsh") and ouvre(deplace[0], ech):
        vue = gmsh.view.getTags()[0]
        pas = int(gmsh.option.getNumber("View[%d].NbTimeStep" % gmsh.view.getIndex(vue)))
        _, tags, data, _, _ = gmsh.view.getModelData(vue, pas - 1)
        echelle = max(abs(c) for v in u for c in v)
        ecart = max(abs(d[c] - u[int(t) - 1][c]) for t, d in zip(tags, data) for c in range(3))
        ech.verifie(len(tags) == nb_noeuds and ecart <= 1e-9 * echelle,
                    "deformee Gmsh: %d noeuds, ecart %g" % (len(tags), ecart))
    gmsh.finalize()


if __name__ == "__main__":
    main()
