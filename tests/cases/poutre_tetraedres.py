"""The cantilever of poutre_timoshenko meshed in 10-node tetrahedra (TETRAEDRE QUADRACOMPL,
4 points): the deflection of the loaded end must be within 1% of Timoshenko's beam theory,
    delta = P L^3 / (3 E I) + P L / (k G A),  k = 10 (1 + nu) / (12 + 11 nu) (rectangle).
Each cell of a regular grid is cut into six tetrahedra around its main diagonal (the same
diagonal in every cell, so the faces of neighbouring cells match); the middle nodes sit at
the middles of the edges. The load is the same traction on the faces of the end x = L,
found by their three vertices; the deflection is the mean vertical displacement of the
nodes of the loaded end. The Gmsh mesh file written along (the example's .CVisu) opens in
Gmsh with every element a 10-node tetrahedron whose middle nodes sit at the middles of
Gmsh's edges, and the last deformed shape holds the displacements of the end-of-run file."""
import glob
import itertools
import os
import shutil

import kvcases as kv

import gmsh

L, B, H = 1000.0, 50.0, 50.0
E, NU = 210000.0, 0.3
P = 1000.0

# Vertex pairs of the middle nodes 5 to 10, and the vertices of faces 1 to 4, of the
# 10-node tetrahedron (local numbers from 1).
MILIEUX = [(1, 2), (2, 3), (3, 1), (1, 4), (2, 4), (3, 4)]
# Gmsh's 10-node tetrahedron (type 11): the edges of its middle nodes 5 to 10.
GMSH_TET10, GMSH_MILIEUX = 11, [(1, 2), (2, 3), (3, 1), (4, 1), (4, 3), (4, 2)]
FACES = [(1, 3, 2), (1, 2, 4), (1, 4, 3), (2, 3, 4)]


def maillage_tetraedres(nx, ny, nz):
    """(coords, elements, refs) of the beam: 6 nx ny nz tetrahedra of 10 nodes."""
    numero = {}
    coords = []
    imax, jmax, kmax = 2 * nx, 2 * ny, 2 * nz

    def noeud(c):
        if c not in numero:
            numero[c] = len(coords) + 1
            coords.append((L * c[0] / imax, B * c[1] / jmax, H * c[2] / kmax))
        return numero[c]

    def volume(s):
        a, b, d = ([s[k][t] - s[0][t] for t in range(3)] for k in (1, 2, 3))
        return (a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0])
                + a[2] * (b[0] * d[1] - b[1] * d[0]))

    elements, faces_bout = [], []
    for i, j, k in itertools.product(range(nx), range(ny), range(nz)):
        base = (2 * i, 2 * j, 2 * k)
        for perm in itertools.permutations(range(3)):
            s = [base]
            for axe in perm:
                p = list(s[-1])
                p[axe] += 2
                s.append(tuple(p))
            if volume(s) < 0:
                s[1], s[2] = s[2], s[1]
            milieux = [tuple((s[a - 1][t] + s[b - 1][t]) // 2 for t in range(3)) for a, b in MILIEUX]
            elements.append([noeud(c) for c in s + milieux])
            for f, sommets in enumerate(FACES, 1):
                if all(s[n - 1][0] == imax for n in sommets):
                    faces_bout += [len(elements), f]
    refs = {
        "N_ENC": [n for c, n in numero.items() if c[0] == 0],
        "N_BOUT": [n for c, n in numero.items() if c[0] == imax],
        "E_POUTRE": list(range(1, len(elements) + 1)),
        "F_BOUT": faces_bout,
    }
    return coords, elements, refs


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("tetraedres")
    coords, elements, refs = maillage_tetraedres(20, 2, 2)
    # the end x = L is cut into 2 x 2 squares of two triangles each
    ech.verifie(len(refs["F_BOUT"]) == 2 * 8, "faces du bout: %d" % (len(refs["F_BOUT"]) // 2))
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "TETRAEDRE QUADRACOMPL", refs)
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
        if ech.verifie(list(types) == [GMSH_TET10] and len(etags[0]) == nb_elements,
                       "Gmsh: elements %s (%d) au lieu de %d tetraedres a 10 noeuds"
                       % (list(types), sum(len(t) for t in etags), nb_elements)):
            mal_places = 0
            for e in range(nb_elements):
                n = [int(v) for v in enoeuds[0][10 * e:10 * e + 10]]
                for k, (a, b) in enumerate(GMSH_MILIEUX):
                    m = [(x[n[a - 1]][c] + x[n[b - 1]][c]) / 2 for c in range(3)]
                    if max(abs(m[c] - x[n[4 + k]][c]) for c in range(3)) > 1e-9 * L:
                        mal_places += 1
            ech.verifie(mal_places == 0, "Gmsh: %d noeuds milieux hors du milieu de leur arete" % mal_places)
            # as Gmsh itself reads them: straight-edged, so the same positive Jacobian at
            # every point of an element
            locaux, _ = gmsh.model.mesh.getIntegrationPoints(GMSH_TET10, "Gauss2")
            _, dets, _ = gmsh.model.mesh.getJacobians(GMSH_TET10, locaux)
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
