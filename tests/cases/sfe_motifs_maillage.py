"""SFE shells on a plate meshed in four patterns: 8 x 8 squares cut along one diagonal, along
the two diagonals in turn, into four about their centre (crossed diagonals), and an
unstructured mesh of Gmsh of the same size. With each SFE kind (SFE1, SFE2, SFE3, SFE3C) the
mesh is completed by a mesh utility run: the completion warns once, naming the mesh, that
the pattern makes the shells converge to a wrong solution on the alternating and crossed
diagonals, and says nothing on the other two. The run goes to its end in every case."""
import os
import re

import kvcases as kv

import gmsh

N = 8
GENRES = ["SFE1", "SFE2", "SFE3", "SFE3C"]


def structure(motif):
    """Nodes (x, y) and counterclockwise triangles (from 0) of the n x n squares."""
    def noeud(i, j):
        return j * (N + 1) + i
    X = [(i / N, j / N) for j in range(N + 1) for i in range(N + 1)]
    T = []
    for j in range(N):
        for i in range(N):
            a, b, c, d = noeud(i, j), noeud(i + 1, j), noeud(i + 1, j + 1), noeud(i, j + 1)
            if motif == "une_direction" or (motif == "alternees" and (i + j) % 2 == 0):
                T += [(a, b, c), (a, c, d)]
            elif motif == "alternees":
                T += [(a, b, d), (b, c, d)]
            else:
                m = len(X)
                X.append(((i + 0.5) / N, (j + 0.5) / N))
                T += [(a, b, m), (b, c, m), (c, d, m), (d, a, m)]
    return X, T


def non_structure():
    gmsh.initialize()
    gmsh.option.setNumber("General.Terminal", 0)
    gmsh.model.add("plaque")
    p = [gmsh.model.geo.addPoint(x, y, 0, 1.0 / N) for x, y in [(0, 0), (1, 0), (1, 1), (0, 1)]]
    lignes = [gmsh.model.geo.addLine(p[k], p[(k + 1) % 4]) for k in range(4)]
    gmsh.model.geo.addPlaneSurface([gmsh.model.geo.addCurveLoop(lignes)])
    gmsh.model.geo.synchronize()
    gmsh.model.mesh.generate(2)
    tags, coords, _ = gmsh.model.mesh.getNodes()
    rang = {t: k for k, t in enumerate(tags)}
    X = [(coords[3 * k], coords[3 * k + 1]) for k in range(len(tags))]
    _, noeuds = gmsh.model.mesh.getElementsByType(2)
    T = []
    for k in range(len(noeuds) // 3):
        a, b, c = (rang[t] for t in noeuds[3 * k:3 * k + 3])
        aire = (X[b][0] - X[a][0]) * (X[c][1] - X[a][1]) - (X[b][1] - X[a][1]) * (X[c][0] - X[a][0])
        T.append((a, c, b) if aire < 0 else (a, b, c))
    gmsh.finalize()
    return X, T


def patchs(T):
    """Each triangle's six nodes: its own, then across the edge facing vertex k the vertex of
    the neighbour (its own vertex k on the border)."""
    aretes = {}
    for t, tri in enumerate(T):
        for k in range(3):
            aretes.setdefault(frozenset((tri[(k + 1) % 3], tri[(k + 2) % 3])), []).append((t, tri[k]))
    res = []
    for t, tri in enumerate(T):
        ext = []
        for k in range(3):
            autres = [w for (u, w) in aretes[frozenset((tri[(k + 1) % 3], tri[(k + 2) % 3]))] if u != t]
            ext.append(autres[0] if autres else tri[k])
        res.append(list(tri) + ext)
    return res


def ecrit(rep, X, T, genre):
    with open(os.path.join(rep, "plaque.kor"), "w") as f:
        f.write("nom_maillage plaque_%s\n\nnoeuds ------------\n   %d NOEUDS\n" % (genre, len(X)))
        for n, (x, y) in enumerate(X, 1):
            f.write("%6d %.17g %.17g 0.\n" % (n, x, y))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(T))
        for k, p in enumerate(patchs(T), 1):
            f.write("%6d TRIANGLE %s %s\n" % (k, genre, " ".join(str(n + 1) for n in p)))
    bord = [n for n, (x, y) in enumerate(X, 1) if min(x, y, 1 - x, 1 - y) < 1e-12]
    with open(os.path.join(rep, "plaque.lis"), "w") as f:
        f.write("\n N_bord %s\n" % " ".join(str(n) for n in bord))
    kv.ecrit(os.path.join(rep, "plaque.info"),
             "dimension 3\nTYPE_DE_CALCUL\nutilitaires avec plus sauveMaillagesEnCours\n< plaque.kor\n< plaque.lis\n"
             "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS2D_C\n    210000. 0.3\n"
             "masse_volumique\n  E_tout 7.8e-9\nepaisseurs\n  E_tout 0.01\ncharges\nblocages\n  N_bord UX UY UZ\n"
             "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    motifs = [(m, structure(m), m in ("alternees", "croisees")) for m in ("une_direction", "alternees", "croisees")]
    motifs.append(("non_structure", non_structure(), False))
    for nom, (X, T), attendu in motifs:
        for genre in GENRES:
            rep = kv.dossier("sfe_motif")
            ecrit(rep, X, T, genre)
            code, sortie = kv.lance(exe, rep, "plaque")
            cas = "%s %s" % (nom, genre)
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % cas)
            ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (cas, code, kv.fin_de_sortie(sortie)))
            avis = re.findall(r"\*\*\* attention: maillage (\S+) : pour un champ transverse quadratique exact impose "
                              r"sur les patchs, l'energie de courbure des elements SFE s'ecarte de (\S+) % de "
                              r"l'energie exacte, autour de (\d+) element\(s\) sur (\d+)\n ce motif de maillage "
                              r"\(diagonales alternees ou croisees\) fait converger les elements SFE vers une "
                              r"solution fausse : utilisez un maillage non structure", sortie)
            if attendu:
                if ech.verifie(len(avis) == 1, "%s: %d avertissements au lieu d'un" % (cas, len(avis))):
                    maillage, ecart, nb, total = avis[0]
                    ech.verifie(maillage == "plaque_" + genre and float(ecart) > 10 and 0 < int(nb) <= int(total)
                                and int(total) == len(T), "%s: avertissement %s" % (cas, avis[0]))
                    print("%-24s ecart %s %%, %s elements sur %s" % (cas, ecart, nb, total))
            else:
                ech.verifie(not avis and "ce motif de maillage" not in sortie, "%s: avertissement %s" % (cas, avis))
                print("%-24s pas d'avertissement" % cas)
    ech.fin()


if __name__ == "__main__":
    main()
