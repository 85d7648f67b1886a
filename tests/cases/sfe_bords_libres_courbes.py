"""SFE shells with sides without neighbour. The curvature schemes of the SFE elements take a
zero curvature across such a side: right at an edge across which the shell is flat, too stiff
at one across which it is curved (the straight free edges of the Scordelis-Lo roof, whose
deflection converges to about 0.254 instead of 0.3024). When a mesh is completed, the program
warns once, naming the mesh and the number of such sides where the shell is curved across
them, and says nothing where it is flat across its edges. The run goes to its end in every
case.

Rows (8 x 8 cells, each cut along one diagonal; a mesh utility run completes the mesh):
- the roof, R 25, 80 degrees, L 50: its two straight edges are curved across (2 x 8 sides),
  its curved ends are not, with each SFE kind and the other diagonal, and scaled by 1e-3 and
  1e3 (the same count);
- gently curved cylindrical panels of small elements: reported where a side turns the normal
  by 5e-3 across it, not where it turns it by 2e-4, on sides of the same length or shorter;
- a flat plate: no warning;
- a closed tube, whose only free sides are its two circular ends, flat across them: no
  warning, with either diagonal.

Merges (a static step follows, the nodes held as written): a mesh of SFE elements whose nodes
were merged by fusion_noeuds_proches_, or joined to the mesh before it by
fusion_avec_le_maillage_precedent_, runs to its end like one read whole: two triangles with a
common side (SFE3, SFE1), two one-triangle meshes apart, the roof cut in two halves at
x = L/2 (its warning unchanged: the cut is flat across).
"""
import math
import os
import re

import kvcases as kv

N = 8
R, ANGLE, L = 25.0, 80.0, 50.0


def grille(point, ferme=False, autre_diagonale=False):
    """Nodes and counterclockwise triangles (from 0) of N x N cells over (u, v) in [0, 1]^2, the
    position of (u, v) given by point; with ferme the last row in v is the first one."""
    nv = N if ferme else N + 1

    def noeud(i, j):
        return (j % nv) * (N + 1) + i
    X = [point(i / N, j / N) for j in range(nv) for i in range(N + 1)]
    T = []
    for j in range(N):
        for i in range(N):
            a, b, c, d = noeud(i, j), noeud(i + 1, j), noeud(i + 1, j + 1), noeud(i, j + 1)
            T += [(a, b, d), (b, c, d)] if autre_diagonale else [(a, b, c), (a, c, d)]
    return X, T


def toit(u, v, echelle=1.0):
    t = math.radians(ANGLE) * (v - 0.5)
    return (echelle * L * u, echelle * R * math.sin(t), echelle * R * math.cos(t))


def toit_a_l_echelle(echelle):
    return lambda u, v: toit(u, v, echelle)


def cylindre_doux(rayon, longueur):
    """A cylindrical panel of radius rayon, longueur along its axis and across it: its straight
    free sides (length longueur / N) turn the normal across them by longueur / (N rayon)."""
    def point(u, v):
        t = longueur / rayon * (v - 0.5)
        return (longueur * u, rayon * math.sin(t), rayon * math.cos(t))
    return point


def tube(u, v):
    t = 2 * math.pi * v
    return (L * u, R * math.sin(t), R * math.cos(t))


def plaque(u, v):
    return (L * u, L * v, 0.0)


def patchs(T):
    """Each triangle's six nodes: its own, then across the edge facing vertex k the vertex of
    the neighbour (its own vertex k where there is none)."""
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


def ecrit(rep, nom, X, T, genre):
    with open(os.path.join(rep, "coque.kor"), "w") as f:
        f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(X)))
        for n, (x, y, z) in enumerate(X, 1):
            f.write("%6d %.17g %.17g %.17g\n" % (n, x, y, z))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(T))
        for k, p in enumerate(patchs(T), 1):
            f.write("%6d TRIANGLE %s %s\n" % (k, genre, " ".join(str(n + 1) for n in p)))
    kv.ecrit(os.path.join(rep, "coque.lis"), "\n N_bout %s\n" % " ".join(
        str(n) for n, (x, y, z) in enumerate(X, 1) if abs(x) < 1e-12))
    kv.ecrit(os.path.join(rep, "coque.info"),
             "dimension 3\nTYPE_DE_CALCUL\nutilitaires avec plus sauveMaillagesEnCours\n< coque.kor\n< coque.lis\n"
             "choix_materiaux\n  E_tout BETON\nmateriaux\n  BETON ISOELAS2D_C\n    4.32e8 0.\n"
             "masse_volumique\n  E_tout 1.e-9\nepaisseurs\n  E_tout 0.25\ncharges\nblocages\n  N_bout UX UY UZ\n"
             "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")


# (row, surface, closed in v, other diagonal, SFE kind, sides reported)
CAS = [
    ("toit SFE3", toit, False, False, "SFE3", 2 * N),
    ("toit SFE3 autre diagonale", toit, False, True, "SFE3", 2 * N),
    ("toit SFE3C", toit, False, False, "SFE3C", 2 * N),
    ("toit SFE1", toit, False, False, "SFE1", 2 * N),
    ("toit SFE2", toit, False, False, "SFE2", 2 * N),
    # the same roof a thousand times smaller and larger: the turn of the normal over a side
    # does not change with the scale
    ("toit SFE3 echelle 1e-3", toit_a_l_echelle(1.e-3), False, False, "SFE3", 2 * N),
    ("toit SFE3 echelle 1e3", toit_a_l_echelle(1.e3), False, False, "SFE3", 2 * N),
    ("toit SFE1 echelle 1e3", toit_a_l_echelle(1.e3), False, False, "SFE1", 2 * N),
    # gently curved panels of small elements (sides of 5e-3): a turn of 5e-3 over a side is
    # reported, one of 2e-4 on sides of the same length is not, nor on sides 25 times shorter
    ("cylindre doux SFE3 tour 5e-3", cylindre_doux(1., 0.04), False, False, "SFE3", 2 * N),
    ("cylindre doux SFE1 tour 5e-3", cylindre_doux(1., 0.04), False, False, "SFE1", 2 * N),
    ("cylindre doux SFE3 tour 2e-4", cylindre_doux(25., 0.04), False, False, "SFE3", 0),
    ("cylindre doux SFE3 tour 2e-4 cotes courts", cylindre_doux(1., 0.0016), False, False, "SFE3", 0),
    ("plaque SFE3", plaque, False, False, "SFE3", 0),
    ("tube SFE3", tube, True, False, "SFE3", 0),
    ("tube SFE1 autre diagonale", tube, True, True, "SFE1", 0),
]


def deux_triangles(ecart):
    """Two parts of one triangle each, the second moved by ecart along x; every node held."""
    A = ([(0., 0., 0.), (1., 0., 0.), (0., 1., 0.)], [(0, 1, 2)])
    B = ([(1. + ecart, 0., 0.), (1. + ecart, 1., 0.), (ecart, 1., 0.)], [(0, 1, 2)])
    return [A, B], lambda x: True


def toit_en_deux():
    """The roof cut at x = L/2 into two parts meshed apart; the nodes at x = 0 held."""
    X, T = grille(toit)
    parts = []
    for gauche in (True, False):
        garde = [t for t in T if (sum(X[n][0] for n in t) / 3. < L / 2.) == gauche]
        anciens = sorted({n for t in garde for n in t})
        nouveau = {n: k for k, n in enumerate(anciens)}
        parts.append(([X[n] for n in anciens], [tuple(nouveau[n] for n in t) for t in garde]))
    return parts, lambda x: abs(x[0]) < 1e-12


def ecrit_fusion(rep, nom, parts, tenu, genre, mode):
    """Each part's mesh, with its own patches: one mesh whose nodes are merged (mode
    "noeuds"), or two meshes, the second joined to the first and then its nodes merged
    ("maillages") or not ("maillages_ecartes")."""
    blocs, lis, debut = [], [], 0
    for k, (X, T) in enumerate(parts):
        noeuds = "".join("%6d %.17g %.17g %.17g\n" % (debut * (mode == "noeuds") + n, x, y, z)
                         for n, (x, y, z) in enumerate(X, 1))
        elements = "".join("%6d TRIANGLE %s %s\n" % (len(parts[0][1]) * k * (mode == "noeuds") + e, genre,
                                                      " ".join(str(debut * (mode == "noeuds") + n + 1) for n in p))
                           for e, p in enumerate(patchs(T), 1))
        tenus = [str(debut * (mode == "noeuds") + n) for n, x in enumerate(X, 1) if tenu(x)]
        premier = len(parts[0][1]) * k * (mode == "noeuds")
        blocs.append((noeuds, elements, len(X), len(T)))
        lis.append("\n N_%s %s\n E_%s %s\n" % ("AB"[k], " ".join(tenus) if tenus else "", "AB"[k],
                                                 " ".join(str(premier + e) for e in range(1, len(T) + 1))))
        debut += len(X)
    if mode == "noeuds":
        kv.ecrit(os.path.join(rep, "a.kor"), "nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n%s%s\n"
                 "elements ----------\n   %d ELEMENTS\n%s%s" % (nom, debut, blocs[0][0], blocs[1][0],
                                                               blocs[0][3] + blocs[1][3], blocs[0][1], blocs[1][1]))
        kv.ecrit(os.path.join(rep, "a.lis"), lis[0] + lis[1])
        lecture = "< a.kor\n< a.lis\nfusion_noeuds_proches_ 1.e-6\n"
    else:
        for k, (noeuds, elements, nn, ne) in enumerate(blocs):
            kv.ecrit(os.path.join(rep, "ab"[k] + ".kor"), "nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n"
                     "%s\nelements ----------\n   %d ELEMENTS\n%s" % (nom + "AB"[k] * k, nn, noeuds, ne, elements))
            kv.ecrit(os.path.join(rep, "ab"[k] + ".lis"), lis[k])
        lecture = "< a.kor\n< a.lis\n< b.kor\n< b.lis\nfusion_avec_le_maillage_precedent_\n"
        if mode == "maillages":
            lecture += "fusion_noeuds_proches_ 1.e-6\n"
    tenus = "".join("  N_%s UX UY UZ\n" % c for c, l in zip("AB", lis) if l.split("\n")[1].split()[1:])
    kv.ecrit(os.path.join(rep, "a.info"),
             "dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + lecture +
             "choix_materiaux\n  E_A MAT\n  E_B MAT\nmateriaux\n  MAT ISOELAS2D_C\n    210000 0.3\n"
             "masse_volumique\n  E_A 1.e-9\n  E_B 1.e-9\nepaisseurs\n  E_A 0.1\n  E_B 0.1\ncharges\n"
             "blocages\n" + tenus + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n"
             "resultats\n  COPIE 0\n_fin_point_info_\n")


# (row, parts and held nodes, SFE kind, merge, nodes merged, sides reported)
FUSIONS = [
    ("deux triangles SFE3 fusion_noeuds_proches_", lambda: deux_triangles(0.), "SFE3", "noeuds", 2, 0),
    ("deux triangles SFE1 fusion_noeuds_proches_", lambda: deux_triangles(0.), "SFE1", "noeuds", 2, 0),
    ("deux maillages SFE3 joints puis fusionnes", lambda: deux_triangles(0.), "SFE3", "maillages", 2, 0),
    ("deux maillages SFE3 joints ecartes", lambda: deux_triangles(2.), "SFE3", "maillages_ecartes", None, 0),
    ("toit en deux SFE3 fusion_noeuds_proches_", toit_en_deux, "SFE3", "noeuds", N + 1, 2 * N),
    ("toit en deux maillages SFE1 joints", toit_en_deux, "SFE1", "maillages", N + 1, 2 * N),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, fabrique, genre, mode, fusionnes, attendu in FUSIONS:
        rep = kv.dossier("sfe_bords_libres")
        parts, tenu = fabrique()
        ecrit_fusion(rep, "MA", parts, tenu, genre, mode)
        code, sortie = kv.lance(exe, rep, "a")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        ech.verifie(code == 0 and "temps fin (1) atteint" in sortie,
                    "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        if fusionnes is not None:
            ech.verifie("collapse of %d node(s)" % fusionnes in sortie, "%s: %d noeuds non fusionnes" % (nom, fusionnes))
        avis = re.findall(r"\*\*\* attention: maillage (\S+) : (\d+) cote\(s\) d'elements SFE sans voisin", sortie)
        ech.verifie(avis == ([("MA", str(attendu))] if attendu else []), "%s: avertissements %s" % (nom, avis))
        print("%-48s code %d, avertissements %s" % (nom, code, avis))
    for nom, surface, ferme, autre, genre, attendu in CAS:
        rep = kv.dossier("sfe_bords_libres")
        X, T = grille(surface, ferme, autre)
        maillage = "coque_" + nom.replace(" ", "_")
        ecrit(rep, maillage, X, T, genre)
        code, sortie = kv.lance(exe, rep, "coque")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        avis = re.findall(r"\*\*\* attention: maillage (\S+) : (\d+) cote\(s\) d'elements SFE sans voisin en travers "
                          r"desquels la coque est courbe \n les elements SFE y prennent une courbure nulle en "
                          r"travers du cote : un tel bord libre est trop raide \(toit de Scordelis-Lo a bords "
                          r"droits libres : fleche 0.2194 en 16 x 16, 0.252 en 96 x 96, au lieu de 0.3024\)", sortie)
        if attendu:
            if ech.verifie(len(avis) == 1, "%s: %d avertissements au lieu d'un\n%s"
                           % (nom, len(avis), kv.fin_de_sortie(sortie))):
                ech.verifie(avis[0] == (maillage, str(attendu)), "%s: avertissement %s au lieu de %s"
                            % (nom, avis[0], (maillage, attendu)))
                print("%-28s %s cotes signales" % (nom, avis[0][1]))
        else:
            ech.verifie(not avis and "sans voisin en travers" not in sortie, "%s: avertissement %s" % (nom, avis))
            print("%-28s pas d'avertissement" % nom)
    ech.fin()


if __name__ == "__main__":
    main()
