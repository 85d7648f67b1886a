"""A force per unit area that follows the face (PRESSDIR) given oblique, t = (0.6, -0.3, -1.2),
on the top z = L of a cube clamped at z = 0, meshed three ways: one hexahedron, two wedges
(the square cut along a diagonal), six tetrahedra around the main diagonal (the local node
orders differ from one tetrahedron to the next).
  - taille: the cube of side 1 and of side 2 with all its nodes held, so that the load acts
    on the initial shape: the supports carry t L^2, the given force times the area of the
    top, on every mesh, to 1e-10;
  - newton: a soft cube of side 1 (E 100, nu 0.3) under 10 t in four increments, the top
    sliding by 0.17 to 0.27 and turning: with the whole tangent (non-symmetric solve) every
    increment converges quadratically, in at most 6 iterations; on the hexahedron without
    the load's stiffness (VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0), the same displacements in
    many more iterations.
"""
import itertools
import os
import re

import kvcases as kv

T = (0.6, -0.3, -1.2)
PRECISION = 1e-10
SOLVEUR = ("para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  SYMETRIE_MATRICE 0\n"
           "  TYPE_RESOLUTION GAUSS\n")
# vertices of the faces of a 4-node tetrahedron, local numbers from 1
FACES_TETRA = [(1, 3, 2), (1, 2, 4), (1, 4, 3), (2, 3, 4)]


def sommets(L):
    """The cube's nodes 1 to 8 (bottom 1 2 3 4, top 5 6 7 8, counter-clockwise)."""
    bas = [(0., 0.), (L, 0.), (L, L), (0., L)]
    return [(x, y, 0.) for x, y in bas] + [(x, y, L) for x, y in bas]


def volume(c, e):
    a, b, d = ([c[e[k] - 1][i] - c[e[0] - 1][i] for i in range(3)] for k in (1, 2, 3))
    return (a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0])
            + a[2] * (b[0] * d[1] - b[1] * d[0]))


def tetraedres(c):
    """Six tetrahedra of the cube around its diagonal 1-7, each turned to a positive volume,
    with the (element, face) pairs of the top."""
    numero = {(round(x / c[1][0]), round(y / c[1][0]), round(z / c[1][0])): n + 1
              for n, (x, y, z) in enumerate(c)}
    elements, haut = [], []
    for k, perm in enumerate(itertools.permutations(range(3))):
        p = [0, 0, 0]
        tet = [numero[tuple(p)]]
        for axe in perm:
            p[axe] = 1
            tet.append(numero[tuple(p)])
        tet = tet[k % 2:] + tet[:k % 2]  # not always the same vertex first
        if volume(c, tet) < 0.:
            tet[1], tet[2] = tet[2], tet[1]
        elements.append(tet)
        for f, fa in enumerate(FACES_TETRA):
            if all(c[tet[v - 1] - 1][2] > 0. for v in fa):
                haut.append((len(elements), f + 1))
    return elements, haut


def maillage(genre, L):
    c = sommets(L)
    if genre == "hexaedre":
        elements, haut = [("HEXAEDRE LINEAIRE", list(range(1, 9)))], [(1, 4)]
    elif genre == "pentaedres":
        elements = [("PENTAEDRE LINEAIRE", [1, 2, 3, 5, 6, 7]), ("PENTAEDRE LINEAIRE", [3, 4, 1, 7, 8, 5])]
        haut = [(1, 4), (2, 4)]
    else:
        tets, haut = tetraedres(c)
        elements = [("TETRAEDRE LINEAIRE", t) for t in tets]
    texte = "nom_maillage CUBE\nnoeuds\n  %d NOEUDS\n" % len(c)
    texte += "".join("  %d %r %r %r\n" % ((n + 1,) + x) for n, x in enumerate(c))
    texte += "elements\n  %d ELEMENTS\n" % len(elements)
    texte += "".join("  %d %s %s\n" % (n + 1, g, " ".join(map(str, e))) for n, (g, e) in enumerate(elements))
    texte += " N_BAS 1 2 3 4\n N_TOUT %s\n E_CUBE %s\n F_HAUT %s\n" % (
        " ".join(str(n + 1) for n in range(len(c))), " ".join(str(n + 1) for n in range(len(elements))),
        " ".join("%d %d" % h for h in haut))
    return texte


def normes(sortie):
    return [float(v) for v in re.findall(r"Norme Residu/Reaction --> (\S+)", sortie)]


def par_increment(sortie):
    """The convergence norms of each increment."""
    morceaux = re.split(r"^INCREMENT DE CHARGE : ", sortie, flags=re.M)[1:]
    return [normes(m) for m in morceaux]


def queue_quadratique(n):
    """True when each norm of the tail (from 0.05 down, above round-off) is under 10 times
    the square of the one before."""
    return all(b <= 10. * a * a for a, b in zip(n, n[1:]) if a <= 0.05 and b > 1e-13)


def resultante(chemin, ref):
    with open(chemin) as f:
        m = re.search(r"nom_ref %s\s+F= (\S+) (\S+) (\S+)" % ref, f.read())
    return tuple(float(m.group(i)) for i in (1, 2, 3)) if m else None


def calcul(exe, ech, nom, genre, L, E, k, controle, solveur="", tenus="N_BAS"):
    rep = kv.dossier("pressdir_oblique_" + nom)
    texte = kv.commande(maillage(genre, L), ("  E_CUBE MAT\n", "  MAT ISOELAS\n    %r 0.3\n" % E), "  E_CUBE 1.e-9\n",
                        "  F_HAUT PRESSDIR %r %r %r\n" % tuple(k * t for t in T), "  %s UX UY UZ\n" % tenus,
                        controle + "  PRECISION %r\n  SAUVEGARDE 0\n" % PRECISION, apres_controle=solveur,
                        tete="dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n")
    kv.ecrit(os.path.join(rep, "cube.info"), texte)
    code, sortie = kv.lance(exe, rep, "cube")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0 and "temps fin (1) atteint" in sortie,
                       "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    return (kv.lit_dpl(os.path.join(rep, "cube1_dpl.points")), resultante(os.path.join(rep, "cube.reac"), tenus),
            par_increment(sortie))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for genre in ("hexaedre", "pentaedres", "tetraedres"):
        for L in (1., 2.):
            nom = "%s_cote_%g" % (genre, L)
            r = calcul(exe, ech, nom, genre, L, 100., 1., "  DELTAt 1.\n  TEMPSFIN 1.\n", tenus="N_TOUT")
            if r is None:
                continue
            F = r[1]
            attendu = tuple(t * L * L for t in T)
            print("%s: resultante %s, t A %s" % (nom, F, attendu))
            ech.verifie(F is not None and all(abs(a - b) <= 1e-10 * L * L for a, b in zip(F, attendu)),
                        "%s: resultante %s au lieu de t A = %s" % (nom, F, attendu))

        controle = "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n"
        avec = calcul(exe, ech, genre + "_newton", genre, 1., 100., 10., controle, SOLVEUR)
        if avec is None:
            continue
        u, _, incs = avec
        print("%s newton: %s" % (genre, " | ".join(" ".join("%.3g" % v for v in n) for n in incs)))
        ech.verifie(len(incs) == 4, "%s newton: %d increments" % (genre, len(incs)))
        for i, n in enumerate(incs):
            ech.verifie(0 < len(n) <= 6 and n[-1] <= PRECISION and queue_quadratique(n),
                        "%s newton, increment %d: convergence %s" % (genre, i + 1, n))
        haut = [v for v in u[4:8]]
        glissement = max(abs(v[0]) for v in haut)
        print("%s newton: glissement du haut %.4g" % (genre, glissement))
        ech.verifie(glissement > 0.1, "%s newton: glissement du haut %g seulement" % (genre, glissement))
        if genre != "hexaedre":
            continue
        sans = calcul(exe, ech, genre + "_sans_raideur", genre, 1., 100., 10.,
                      controle + "  VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0\n", SOLVEUR)
        if sans is None:
            continue
        n_avec, n_sans = sum(len(n) for n in incs), sum(len(n) for n in sans[2])
        print("%s: %d iterations avec la raideur de la charge, %d sans" % (genre, n_avec, n_sans))
        ech.verifie(n_sans > n_avec + 2, "%s: %d iterations sans la raideur de la charge, %d avec"
                    % (genre, n_sans, n_avec))
        ecart = max(abs(a - b) for v, w in zip(sans[0], u) for a, b in zip(v, w))
        ech.verifie(ecart <= 1e-8, "%s: ecart %g des deplacements sans la raideur de la charge" % (genre, ecart))
    ech.fin()


if __name__ == "__main__":
    main()
