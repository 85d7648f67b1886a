"""A punch HAUT (slave, its bottom nodes) pressed by a displacement of its top onto a base BAS
(master, its top faces) whose faces are triangles: linear and 10-node tetrahedra, 6- and
15-node wedges, plane and axisymmetric 3- and 6-node triangles. The punch stands on the
base's footprint, each node of its bottom on a node of the base's top; both are held by
symmetry (x = 0, y = 0) and the base on its bottom. Rows: master x slave x CONTACT_TYPE 1,
2, 3 x non_dynamique, non_dyna_contact (and Newmark, types 1 and 3, for the axisymmetric
6-node triangles). Each checks:
  - exit 0;
  - the punch's force (the .reac resultant of its top) is the force of the two meshes as one
    body (the nodes of the interface shared): to 1e-6 with linear conditions (types 1 and
    3); with the penalty (type 2) to twice the largest penetration over the press plus
    1e-6, that penetration under 1 % of the press;
  - every slave node of the interface that presses is in the .cont;
  - no slave node is inside the master: its height over the master's top faces at its
    place, interpolated with the faces' own shape functions from the .ddl positions, is
    above -1e-6 of the press (types 1 and 3) or -1 % of it (type 2).
A punch of the base's family, or a plane punch (its edges are the base's), makes a
conforming one body. A hexahedron's bottom on two triangles does not: the shared nodes tie
what contact leaves free, so that its rows are held to its first row (type 1,
non_dynamique) and a node past the edge of its face by at most the accuracy of a point on a
face (1e-4 of the face's size). So are the punches of 3 x 3 cells on the base's 2 x 2 (10-node
tetrahedra, hexahedra and 15-node wedges), whose nodes on the base's outer edges stand on the
edges of its faces (the vertices of a 10-node tetrahedron's or a 15-node wedge's punch, which carry no share of
the pressure, need not be in the .cont there, and the rows may differ by the force they carry
when they are)."""
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
PRESSE = 1e-3        # the punch's top moves down by PRESSE (x the load factor)
N = 2                # cells per side of the footprint [0, 1]
H = 0.5              # height of each part


class Maillage:
    """Nodes deduplicated on the lattice of 1/24 (quarter cells of 2 per side, halves of 3),
    elements, references."""

    def __init__(self):
        self.coords, self.cles, self.elements = [], {}, []

    def noeud(self, p):
        cle = tuple(int(round(24 * c)) for c in p)
        if cle not in self.cles:
            self.coords.append(tuple(float(c) for c in p))
            self.cles[cle] = len(self.coords)
        return self.cles[cle]


def milieu(a, b):
    return tuple(0.5 * (x + y) for x, y in zip(a, b))


def det3(a, b, c):
    return (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
            + a[2] * (b[0] * c[1] - b[1] * c[0]))


# local faces of the 3D families (corner nodes first, then the mid-side nodes)
FACES = {
    "T4": [(1, 3, 2), (1, 4, 3), (1, 2, 4), (2, 3, 4)],
    "T10": [(1, 3, 2, 7, 6, 5), (1, 2, 4, 5, 9, 8), (1, 4, 3, 8, 10, 7), (2, 3, 4, 6, 10, 9)],
    "P6": [(1, 3, 2), (1, 4, 6, 3), (1, 2, 5, 4), (4, 5, 6), (2, 3, 6, 5)],
    "P15": [(1, 3, 2, 9, 8, 7), (1, 4, 6, 3, 10, 15, 12, 9), (1, 2, 5, 4, 7, 11, 13, 10),
            (4, 5, 6, 13, 14, 15), (2, 3, 6, 5, 8, 12, 14, 11)],
    "H8": [(1, 4, 3, 2), (1, 5, 8, 4), (1, 2, 6, 5), (5, 6, 7, 8), (2, 3, 7, 6), (3, 4, 8, 7)],
}
GENRES = {"T4": "TETRAEDRE LINEAIRE", "T10": "TETRAEDRE QUADRACOMPL", "P6": "PENTAEDRE LINEAIRE",
          "P15": "PENTAEDRE QUADRATIQUE", "H8": "HEXAEDRE LINEAIRE",
          "TR3": "TRIANGLE LINEAIRE", "TR6": "TRIANGLE QUADRACOMPL", "Q4": "QUADRANGLE LINEAIRE",
          "Q8": "QUADRANGLE QUADRATIQUE", "TA3": "TRIA_AXI LINEAIRE", "TA6": "TRIA_AXI QUADRACOMPL _cm3pti",
          "QA4": "QUAD_AXI LINEAIRE", "QA8": "QUAD_AXI QUADRATIQUE"}
# edges (2D): corners then the mid-side node
ARETES_TRIA = [(1, 2, 4), (2, 3, 5), (3, 1, 6)]
ARETES_QUAD = [(1, 2, 5), (2, 3, 6), (3, 4, 7), (4, 1, 8)]


def cellule_3d(f, c):
    """Elements (node coordinates) of family f in the cube of corners c (hexahedron order)."""
    if f == "H8":
        return [list(c)]
    if f in ("T4", "T10"):
        tets = [(0, 1, 2, 6), (0, 5, 1, 6), (0, 2, 3, 6), (0, 3, 7, 6), (0, 4, 5, 6), (0, 7, 4, 6)]
        res = []
        for t in tets:
            p = [c[i] for i in t]
            if det3(*[[p[k][j] - p[0][j] for j in range(3)] for k in (1, 2, 3)]) < 0:
                p[1], p[2] = p[2], p[1]
            if f == "T10":
                p += [milieu(p[a], p[b]) for a, b in ((0, 1), (1, 2), (2, 0), (0, 3), (1, 3), (2, 3))]
            res.append(p)
        return res
    res = []
    for t in ((0, 1, 2), (0, 2, 3)):
        p = [c[i] for i in t] + [c[i + 4] for i in t]
        if f == "P15":
            p += [milieu(p[a], p[b]) for a, b in ((0, 1), (1, 2), (2, 0), (0, 3), (1, 4), (2, 5),
                                                   (3, 4), (4, 5), (5, 3))]
        res.append(p)
    return res


def cellule_2d(f, c):
    """Elements of family f in the rectangle of corners c (counterclockwise)."""
    if f[0] == "Q":
        p = list(c)
        if f == "Q8":
            p += [milieu(p[i], p[(i + 1) % 4]) for i in range(4)]
        return [p]
    res = []
    for t in ((0, 1, 2), (0, 2, 3)):
        p = [c[i] for i in t]
        if f == "TR6":
            p += [milieu(p[i], p[(i + 1) % 3]) for i in range(3)]
        res.append(p)
    return res


def partie(f, z0, dim, n=N):
    """A part of family f (its 2D name for the axisymmetric ones) over [0, 1]^(dim-1) x
    [z0, z0 + H] in n cells per side: the mesh, its top and bottom faces [(element, face,
    nodes)]."""
    m = Maillage()
    faces = {"haut": [], "bas": []}
    pas = 1.0 / n
    if dim == 3:
        for j in range(n):
            for i in range(n):
                x, y = i * pas, j * pas
                c = [(x, y, z0), (x + pas, y, z0), (x + pas, y + pas, z0), (x, y + pas, z0)]
                c += [(a, b, z0 + H) for a, b, _ in c]
                for p in cellule_3d(f, c):
                    m.elements.append([m.noeud(q) for q in p])
    else:
        for i in range(n):
            x = i * pas
            c = [(x, z0, 0.), (x + pas, z0, 0.), (x + pas, z0 + H, 0.), (x, z0 + H, 0.)]
            for p in cellule_2d(f, c):
                m.elements.append([m.noeud(q) for q in p])
    axe = dim - 1
    quadratique = f in ("TR6", "Q8")
    locales = FACES[f] if dim == 3 else [(a, b, k) if quadratique else (a, b)
                                         for a, b, k in (ARETES_QUAD if f[0] == "Q" else ARETES_TRIA)]
    for e, noeuds in enumerate(m.elements, 1):
        for k, loc in enumerate(locales, 1):
            if max(loc) > len(noeuds):
                continue
            nums = [noeuds[i - 1] for i in loc]
            hauteurs = {round(m.coords[n - 1][axe], 9) for n in nums}
            if hauteurs == {round(z0 + H, 9)}:
                faces["haut"].append((e, k, nums))
            elif hauteurs == {round(z0, 9)}:
                faces["bas"].append((e, k, nums))
    return m, faces


def refs_partie(m, faces, dim):
    axe = dim - 1
    sur = lambda a, v: [n for n, p in enumerate(m.coords, 1) if abs(p[a] - v) < 1e-9]
    zs = [p[axe] for p in m.coords]
    r = {"E_TOUT": list(range(1, len(m.elements) + 1)), "N_X0": sur(0, 0.0),
         "N_BAS": sur(axe, min(zs)), "N_TOP": sur(axe, max(zs)),
         ("F_HAUT" if dim == 3 else "A_HAUT"): [v for e, k, _ in faces["haut"] for v in (e, k)]}
    if dim == 3:
        r["N_Y0"] = sur(1, 0.0)
    return r


def en_un(maitre, esclave):
    """The two parts as one mesh: the slave's nodes on the master's shared."""
    m = Maillage()
    for part in (maitre, esclave):
        for el in part.elements:
            m.elements.append([m.noeud(part.coords[n - 1]) for n in el])
    return m


def commande(cas, rep, type_contact, calcul):
    """Writes the meshes and the command file of a row (type_contact None: the one body)."""
    maitre_f, esclave_f, espace = cas[:3]
    n_esclave = cas[3] if len(cas) > 3 else N
    dim = 3 if espace == "3D" else 2
    gm = ("TA" + maitre_f[2:]) if espace == "axi" else maitre_f
    ge = ("QA" + esclave_f[1:] if esclave_f[0] == "Q" else "TA" + esclave_f[2:]) if espace == "axi" else esclave_f
    bas, fb = partie(maitre_f, 0.0, dim)
    haut, fh = partie(esclave_f, H, dim, n_esclave)
    loi = "ISOELAS" if espace != "2D" else "ISOELAS2D_D"
    tete = "dimension %d\n" % (2 if espace == "2D" else 3)
    epais = lambda noms: ("epaisseurs\n" + "".join("  nom_mail= %s E_TOUT 1.\n" % n for n in noms)
                          if espace == "2D" else "")
    v = "UZ" if dim == 3 else "UY"
    if calcul == "dynamique_implicite":
        controle = "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
    else:
        controle = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
    sym = "N_X0 UX\n" + ("N_Y0 UY\n" if dim == 3 else "")
    if type_contact is None:
        un = en_un(bas, haut)
        zs = [p[dim - 1] for p in un.coords]
        sur = lambda a, val: [n for n, p in enumerate(un.coords, 1) if abs(p[a] - val) < 1e-9]
        refs = {"E_TOUT": list(range(1, len(un.elements) + 1)), "N_X0": sur(0, 0.0),
                "N_BAS": sur(dim - 1, min(zs)), "N_TOP": sur(dim - 1, max(zs))}
        if dim == 3:
            refs["N_Y0"] = sur(1, 0.0)
        genres = {GENRES[gm], GENRES[ge]}
        if len(genres) == 1:
            texte_m = kv.kor_lis(rep, "un", "UN", un.coords, un.elements, GENRES[gm], refs)
        else:
            # two families in one mesh: the elements written by hand
            texte_m = ecrit_mixte(rep, un, len(bas.elements), GENRES[gm], GENRES[ge], refs)
        texte = (tete + "TYPE_DE_CALCUL\n" + calcul + "\n" + texte_m
                 + "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER %s\n    %r %r\n" % (loi, E, NU)
                 + "masse_volumique\n  E_TOUT %r\n" % RHO
                 + ("epaisseurs\n  E_TOUT 1.\n" if espace == "2D" else "")
                 + "blocages\n  N_BAS %s\n" % v + "".join("  " + l + "\n" for l in sym.split("\n") if l)
                 + "  N_TOP '%s= %r'\n" % (v, -PRESSE)
                 + "controle\n" + controle + "resultats\n  COPIE 0\n_fin_point_info_\n")
        kv.ecrit(os.path.join(rep, "p.info"), texte)
        return None
    texte_m = (cc.ecrit_maillage(rep, "haut", "HAUT", haut.coords, haut.elements, GENRES[ge], refs_partie(haut, fh, dim))
               + cc.ecrit_maillage(rep, "bas", "BAS", bas.coords, bas.elements, GENRES[gm], refs_partie(bas, fb, dim)))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (nom, l) for nom in ("HAUT", "BAS"))
    para = "  CONTACT_TYPE %d\n" % type_contact
    if type_contact == 2:
        para += "  PENALISATION_PENETRATION 1000.\n"
    texte = (tete + "TYPE_DE_CALCUL\n" + calcul + "\n" + texte_m + "domaine_esclave\n  1\n"
             + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER %s\n    %r %r\n" % (loi, E, NU)
             + "masse_volumique\n" + deux("E_TOUT %r" % RHO) + epais(("HAUT", "BAS"))
             + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS %s\n" % ("F_HAUT" if dim == 3 else "A_HAUT")
             + "blocages\n  nom_mail= BAS N_BAS %s\n" % v
             + "".join(deux(l) for l in sym.split("\n") if l)
             + "  nom_mail= HAUT N_TOP '%s= %r'\n" % (v, -PRESSE)
             + "controle\n" + controle + "para_contact\n" + para + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return haut, bas, fb, refs_partie(haut, fh, dim)["N_BAS"]


def ecrit_mixte(rep, m, nb_premiers, g1, g2, refs):
    lignes = ["nom_maillage UN", "noeuds", "  %d NOEUDS" % len(m.coords)]
    lignes += ["  %d %r %r %r" % ((n,) + p) for n, p in enumerate(m.coords, 1)]
    lignes += ["elements", "  %d ELEMENTS" % len(m.elements)]
    for e, el in enumerate(m.elements, 1):
        lignes.append("  %d %s %s" % (e, g1 if e <= nb_premiers else g2, " ".join(map(str, el))))
    kv.ecrit(os.path.join(rep, "un.kor"), "\n".join(lignes) + "\n")
    kv.ecrit(os.path.join(rep, "un.lis"), "".join("\n %s %s\n" % (k, " ".join(map(str, v))) for k, v in refs.items()))
    return "< un.kor\n< un.lis\n"


def positions(chemin):
    """{(mesh, node): position at t+dt} of a .ddl listing."""
    res, cle = {}, None
    for ligne in open(chemin):
        m = re.match(r"\s*Numero\s*:\s*\[\s*(\d+)\s*\].*maillage:\s*<\s*(\d+)\s*>", ligne)
        if m:
            cle = (int(m.group(2)), int(m.group(1)))
        m = re.match(r"\s*Coord a t\+dt:\s*(.*?),?\s*$", ligne)
        if m and cle:
            res[cle] = tuple(float(x) for x in re.findall(cc.NOMBRE, m.group(1)))
    return res


def phi_tria(nb, a, b):
    L = 1. - a - b
    if nb == 3:
        return [L, a, b]
    return [L * (2 * L - 1), a * (2 * a - 1), b * (2 * b - 1), 4 * a * L, 4 * a * b, 4 * b * L]


def phi_seg(nb, s):
    return [1. - s, s] if nb == 2 else [(1. - s) * (1. - 2. * s), s * (2. * s - 1.), 4. * s * (1. - s)]


def hauteur_sur_face(pts, X, dim):
    """(height of X over the face of nodes pts at X's place, on it) by Newton on the
    parameters of the face's shape functions."""
    if dim == 3:
        nb = len(pts)
        u = [1. / 3., 1. / 3.]
        for _ in range(30):
            f = lambda a, b: [sum(p * q[k] for p, q in zip(phi_tria(nb, a, b), pts)) for k in (0, 1)]
            r = [f(*u)[k] - X[k] for k in (0, 1)]
            h = 1e-7
            fa, fb, f0 = f(u[0] + h, u[1]), f(u[0], u[1] + h), f(*u)
            J = [[(fa[k] - f0[k]) / h, (fb[k] - f0[k]) / h] for k in (0, 1)]
            d = J[0][0] * J[1][1] - J[0][1] * J[1][0]
            du = [(J[1][1] * r[0] - J[0][1] * r[1]) / d, (-J[1][0] * r[0] + J[0][0] * r[1]) / d]
            u = [u[0] - du[0], u[1] - du[1]]
            if abs(du[0]) + abs(du[1]) < 1e-14:
                break
        dedans = u[0] >= -1e-9 and u[1] >= -1e-9 and u[0] + u[1] <= 1 + 1e-9
        z = sum(p * q[2] for p, q in zip(phi_tria(nb, *u), pts))
        return X[2] - z, dedans
    nb = len(pts)
    s = 0.5
    for _ in range(30):
        g = lambda s: sum(p * q[0] for p, q in zip(phi_seg(nb, s), pts))
        h = 1e-7
        ds = (g(s) - X[0]) / ((g(s + h) - g(s)) / h)
        s -= ds
        if abs(ds) < 1e-14:
            break
    y = sum(p * q[1] for p, q in zip(phi_seg(nb, s), pts))
    return X[1] - y, -1e-9 <= s <= 1 + 1e-9


def penetration_maxi(pos, esclaves, faces_maitre, dim):
    """The largest depth of a slave node under the master's top faces (0 when none)."""
    pire = 0.0
    for n in esclaves:
        X = pos[(1, n)]
        for _, _, nums in faces_maitre:
            # the face's nodes, corners first then mid-side nodes in the face's order; the
            # 2D edges are given as (corner, corner, middle)
            pts = [pos[(2, k)] for k in nums]
            g, sur = hauteur_sur_face(pts, X, dim)
            if sur:
                pire = max(pire, -g)
    return pire


def precision_penalite():
    """PRECISION of a penalty row at the floor of its residual: ten times the rounding of the
    coordinates (2.2e-16 of the parts' size 2 H) times a spring f = 1000 times as stiff as
    the elements, over the reaction (the elements' stiffness times the press)."""
    return max(1e-9, 10 * 1000. * 2.2e-16 * 2 * H / PRESSE)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    statiques = ("non_dynamique", "non_dyna_contact")
    # (master, slave, space), its calculations; a punch of the same family, or a plane one,
    # makes a conforming one body; a hexahedral punch on triangles does not (below)
    cas = [(("T4", "T4", "3D"), statiques), (("T10", "T10", "3D"), statiques),
           (("P6", "P6", "3D"), statiques), (("P15", "P15", "3D"), statiques),
           (("T4", "H8", "3D"), statiques), (("T10", "H8", "3D"), statiques),
           (("P6", "H8", "3D"), statiques), (("P15", "H8", "3D"), statiques),
           # a punch of 3 x 3 cells on the base's 2 x 2: its nodes at the base's outer edges
           # stand on the edges of the faces there
           (("T10", "T10", "3D", 3), statiques), (("T10", "H8", "3D", 3), statiques),
           (("P15", "P15", "3D", 3), statiques),
           (("TR3", "Q4", "2D"), statiques), (("TR6", "Q8", "2D"), statiques), (("TR6", "TR6", "2D"), statiques),
           (("TR3", "Q4", "axi"), statiques), (("TR6", "Q8", "axi"), statiques),
           (("TR6", "TR6", "axi"), statiques + ("dynamique_implicite",))]
    for paire, calculs, *types in cas:
        types = types[0] if types else (1, 2, 3)
        nom_paire = "%s_sur_%s_%s" % (paire[1], paire[0], paire[2])
        n_esclave = paire[3] if len(paire) > 3 else N
        if n_esclave != N:
            nom_paire += "_%dx%d" % (n_esclave, n_esclave)
        dim = 3 if paire[2] == "3D" else 2
        conforme = not (dim == 3 and paire[1] == "H8") and n_esclave == N
        F_ref = None
        # the force the reference row's optional vertices (below) carry
        libre_ref = 0.0
        if conforme:
            rep = kv.dossier("un_" + nom_paire)
            commande(paire, rep, None, "non_dynamique")
            ok, sortie = cc.lance(exe, ech, rep, "p", nom_paire + " en un corps")
            ref = kv.resultante_reac(rep, "N_TOP", "p.reac")
            if not ech.verifie(ok and ref is not None, "%s: pas de force du corps unique" % nom_paire):
                continue
            F_ref = abs(ref[dim - 1])
        for calcul in calculs:
            for t in types:
                if calcul == "dynamique_implicite" and t == 2:
                    continue
                ligne = "%s type %d %s" % (nom_paire, t, calcul)
                rep = kv.dossier(nom_paire)
                haut, bas, fb, esclaves = commande(paire, rep, t, calcul)
                if t == 2 and n_esclave != N:
                    # the penalty's residual on the punch of 3 x 3 cells stops at the
                    # rounding of its spring (1.3e-9 of the reactions), above 1e-9
                    chemin = os.path.join(rep, "p.info")
                    with open(chemin) as f:
                        texte = f.read()
                    kv.ecrit(chemin, texte.replace("  PRECISION 1.e-9\n", "  PRECISION %r\n" % precision_penalite()))
                ok, sortie = cc.lance(exe, ech, rep, "p", ligne)
                if not ok:
                    continue
                F = kv.resultante_reac(rep, "N_TOP", "p.reac")
                if not ech.verifie(F is not None, "%s: pas de force dans le .reac" % ligne):
                    continue
                F = abs(F[dim - 1])
                es, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
                dans_cont = {n for m, n, f in es if m == 1}
                # the vertices of a 6-node triangle carry no share of a uniform pressure:
                # off the base's nodes they need not press, and the force they carry when
                # they do is the most the rows may differ by on their account (the corners of
                # a 10-node tetrahedron, of a 15-node wedge); the check of the depths below
                # holds them all the same
                nb_sommets = {"T10": 4, "P15": 6}.get(paire[1], 0)
                sommets = {el[k] for el in haut.elements for k in range(nb_sommets)}
                libre = sum(abs(f[dim - 1]) for m, n, f in es if m == 1 and n in sommets) if not conforme else 0.0
                if F_ref is None:
                    # a hexahedron's bottom on two triangles: the one body is no reference
                    # (the shared nodes tie what contact leaves free); the first row is
                    F_ref, libre_ref = F, libre
                pos = positions(os.path.join(rep, "p.ddl"))
                enfonce = penetration_maxi(pos, esclaves, fb["haut"], dim) / PRESSE
                if t == 2:
                    borne = 1e-2
                elif conforme:
                    borne = 1e-6
                else:
                    # the node slides on its face and past its edge by the accuracy of a
                    # point on a face, 1e-4 of the face's size
                    borne = 1e-4 * (2 ** 0.5 / N) / PRESSE
                ech.verifie(enfonce <= borne, "%s: un noeud esclave a %.3g de la presse dans le maitre (borne %.3g)"
                            % (ligne, enfonce, borne))
                tol = (2 * enfonce if t == 2 else 0.0) + 1e-6 + (libre + libre_ref) / F_ref
                ecart = abs(F - F_ref) / F_ref
                ech.verifie(ecart <= tol, "%s: force %.9g pour %.9g (ecart %.3g, tolerance %.3g)"
                            % (ligne, F, F_ref, ecart, tol))
                # on the axis a quadratic node's share of the pressure, the integral of its
                # shape function times r, is nought: it does not press
                pressent = [n for n in esclaves
                            if not (paire[2] == "axi" and paire[1] in ("Q8", "TR6") and haut.coords[n - 1][0] == 0.)
                            and not (not conforme and n in sommets)]
                manquants = sorted(set(pressent) - dans_cont)
                ech.verifie(not manquants, "%s: noeuds esclaves absents du .cont: %s" % (ligne, manquants))
                print("%-42s F= %.9g (reference %.9g, ecart %.2g), enfoncement/presse %.2g, %d/%d noeuds"
                      % (ligne, F, F_ref, ecart, enfonce, len(dans_cont & set(pressent)), len(pressent)))
    ech.fin()


if __name__ == "__main__":
    main()
