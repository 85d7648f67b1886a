"""Shared pieces of the contact cases: meshes of blocks of hexahedra and of meridian
rectangles of axisymmetric quadrangles (with their node, edge and face references), the
command file of several meshes with contact zones, the readers of the .cont listing and of
the vector views of the Gmsh files, and the closed forms (Lame, Hertz)."""
import math
import os
import re

import kvcases as kv


# ------------------------------------------------------------------ meshes

def bloc(x, y, z):
    """Block of HEXAEDRE LINEAIRE over the grid lines x, y, z (increasing lists of
    coordinates), nodes numbered x fastest, then y, then z. References: N_TOUT, E_TOUT,
    N_X0 / N_Y0 / N_BAS / N_HAUT (nodes on x = x[0], y = y[0], z = z[0], z = z[-1]),
    F_BAS / F_HAUT (faces 1 and 4 of the bottom and top layers: x3 = -1 and +1)."""
    nx, ny, nz = len(x) - 1, len(y) - 1, len(z) - 1

    def n(i, j, k):
        return 1 + i + (nx + 1) * (j + (ny + 1) * k)
    coords = [(x[i], y[j], z[k]) for k in range(nz + 1) for j in range(ny + 1) for i in range(nx + 1)]
    elements = []
    for k in range(nz):
        for j in range(ny):
            for i in range(nx):
                elements.append([n(i, j, k), n(i + 1, j, k), n(i + 1, j + 1, k), n(i, j + 1, k),
                                 n(i, j, k + 1), n(i + 1, j, k + 1), n(i + 1, j + 1, k + 1), n(i, j + 1, k + 1)])

    def e(i, j, k):
        return 1 + i + nx * (j + ny * k)
    refs = {
        "N_TOUT": list(range(1, len(coords) + 1)),
        "E_TOUT": list(range(1, len(elements) + 1)),
        "N_X0": [n(0, j, k) for k in range(nz + 1) for j in range(ny + 1)],
        "N_Y0": [n(i, 0, k) for k in range(nz + 1) for i in range(nx + 1)],
        "N_BAS": [n(i, j, 0) for j in range(ny + 1) for i in range(nx + 1)],
        "N_HAUT": [n(i, j, nz) for j in range(ny + 1) for i in range(nx + 1)],
        "F_BAS": [v for j in range(ny) for i in range(nx) for v in (e(i, j, 0), 1)],
        "F_HAUT": [v for j in range(ny) for i in range(nx) for v in (e(i, j, nz - 1), 4)],
    }
    return coords, elements, refs


def rectangle_axi(r, z, forme=None, du_haut=False):
    """Meridian rectangle of QUAD_AXI LINEAIRE over the grid lines r (radius, x) and z
    (axial, y), nodes numbered r fastest (rows from the top with du_haut), counterclockwise elements (edge 1 at the bottom,
    2 at r max, 3 at the top, 4 at r min). forme(r, z) may move the nodes (returns (x, y)).
    References: N_TOUT, E_TOUT, N_AXE (r = r[0]), N_BAS, N_HAUT, N_RMAX, A_BAS, A_HAUT,
    A_RMIN, A_RMAX (edges of the border elements)."""
    nr, nz = len(r) - 1, len(z) - 1

    def n(i, k):
        return 1 + i + (nr + 1) * (nz - k if du_haut else k)

    def e(i, k):
        return 1 + i + nr * k
    coords = [None] * ((nr + 1) * (nz + 1))
    for k in range(nz + 1):
        for i in range(nr + 1):
            p = forme(r[i], z[k]) if forme else (r[i], z[k])
            coords[n(i, k) - 1] = (p[0], p[1], 0.0)
    elements = [[n(i, k), n(i + 1, k), n(i + 1, k + 1), n(i, k + 1)] for k in range(nz) for i in range(nr)]
    refs = {
        "N_TOUT": list(range(1, len(coords) + 1)),
        "E_TOUT": list(range(1, len(elements) + 1)),
        "N_AXE": [n(0, k) for k in range(nz + 1)],
        "N_RMAX": [n(nr, k) for k in range(nz + 1)],
        "N_BAS": [n(i, 0) for i in range(nr + 1)],
        "N_HAUT": [n(i, nz) for i in range(nr + 1)],
        "A_BAS": [v for i in range(nr) for v in (e(i, 0), 1)],
        "A_HAUT": [v for i in range(nr) for v in (e(i, nz - 1), 3)],
        "A_RMIN": [v for k in range(nz) for v in (e(0, k), 4)],
        "A_RMAX": [v for k in range(nz) for v in (e(nr - 1, k), 2)],
    }
    return coords, elements, refs


def ecrit_maillage(rep, racine, nom, coords, elements, genre, refs):
    """Writes racine.kor / racine.lis; returns the records that read them."""
    return kv.kor_lis(rep, racine, nom, coords, elements, genre, refs)


def grille(a, b, n, raison=1.0):
    """n + 1 grid lines from a to b, each step raison times the one before."""
    if abs(raison - 1.0) < 1e-12:
        return [a + (b - a) * i / n for i in range(n + 1)]
    pas = (b - a) * (raison - 1) / (raison ** n - 1)
    x, v = [a], a
    for i in range(n):
        v += pas * raison ** i
        x.append(v)
    x[-1] = b
    return x


# ------------------------------------------------------------------ command file

def commande(type_calcul, maillages, nb_esclaves, materiaux, lois, masses, zones, charges, blocages,
             controle, para_contact, resultats="resultats\n  COPIE 0\n", autres="", tete=""):
    """Command file of several meshes (maillages: the records that read them, slave meshes
    first) with nb_esclaves slave meshes and the contact zones given (records under their
    header, which zones holds)."""
    return (tete + "TYPE_DE_CALCUL\n" + type_calcul + "\n" + maillages
            + "domaine_esclave\n  %d\n" % nb_esclaves
            + "choix_materiaux\n" + materiaux + "materiaux\n" + lois + "masse_volumique\n" + masses
            + zones + "charges\n" + charges + "blocages\n" + blocages + "controle\n" + controle
            + "para_contact\n" + para_contact + autres + resultats + "_fin_point_info_\n")


def lance(exe, ech, rep, racine, nom, attente=1200):
    """Runs KVpp; True when it ended with 0 and no sanitizer report (both checked)."""
    code, sortie = kv.lance(exe, rep, racine, attente=attente)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    return ok, sortie


def iterations(sortie):
    """The equilibrium iterations printed, in order (one list per increment banner)."""
    par_increment = []
    for ligne in sortie.splitlines():
        if "INCREMENT DE CHARGE" in ligne:
            par_increment.append(0)
        m = re.match(r"\s*ITERATION : (\d+)", ligne)
        if m and par_increment:
            par_increment[-1] = int(m.group(1))
    return par_increment


# ------------------------------------------------------------------ result files

NOMBRE = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"


def lit_cont(chemin):
    """Slave-node records of a .cont listing: [(mesh, node, (fx, fy, fz))], and the master
    records [(mesh, node, force)]."""
    with open(chemin) as f:
        texte = f.read()
    esclaves, maitres = [], []
    dans_maitres = False
    for ligne in texte.splitlines():
        if "noeud esclave" in ligne:
            dans_maitres = False
        elif "noeuds de la frontiere maitre" in ligne:
            dans_maitres = True
        m = re.match(r"\s*maillage\s+(\d+), noeud\s+(\d+), force =(.*?)(?:, de norme =.*)?$", ligne)
        if m:
            # a Coordonnee is written "Coordonnee  dim= d x1 .. xd"
            c = re.match(r"\s*Coordonnee\s+dim=\s*(\d+)\s+(.*)", m.group(3))
            nombres = re.findall(NOMBRE, c.group(2)) if c else []
            v = tuple(float(x) for x in nombres[:int(c.group(1))]) if c else ()
            v = v + (0.0,) * (3 - len(v))
            (maitres if dans_maitres else esclaves).append((int(m.group(1)), int(m.group(2)), v))
    return esclaves, maitres


def vues_gmsh(chemin, nom):
    """Every step of the $NodeData view nom of a Gmsh file: [(time, {node: [values]})]."""
    with open(chemin) as f:
        texte = f.read()
    pas = []
    for bloc_ in re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s"\s*\n(.*?)\$EndNodeData' % re.escape(nom), texte, re.S):
        lignes = [l for l in bloc_.split("\n")]
        nr = int(lignes[0])
        temps = float(lignes[1])
        ni = int(lignes[1 + nr])
        entiers = [int(v) for v in lignes[2 + nr:2 + nr + ni]]
        valeurs = {}
        for l in lignes[2 + nr + ni:2 + nr + ni + entiers[2]]:
            v = l.split()
            valeurs[int(v[0])] = [float(x) for x in v[1:]]
        pas.append((temps, valeurs))
    if not pas:
        raise ValueError("%s: pas de vue %s" % (chemin, nom))
    return pas


def cvisu_gmsh(noeud_evolue, ddl="X1 X2 X3", choix_var="1 1 1", maillages=(1,)):
    """A .CVisu asking Gmsh views at every increment: the positions (as displacements) and
    the node quantities given, on each mesh listed."""
    listes = ""
    for m in maillages:
        listes += ("  %d\n  debut_tableau_ddl_aux_noeuds %s fin_tableau_ddl_aux_noeuds\n"
                   "  debut_tableau_choix_var_ddl_aux_noeuds %s fin_tableau_choix_var_ddl_aux_noeuds\n"
                   "  deb_list_GrandEvoluee_noeud %s fin_list_GrandEvoluee_noeud\n" % (m, ddl, choix_var, noeud_evolue))
    return ("debut_fichier_commande_visu\n"
            "debut_visualisation_Gmsh\n"
            " debut_maillage_initial\n  actif 1\n fin_maillage_initial\n"
            " debut_isovaleur_Gmsh\n  actif 1\n" + listes + " fin_isovaleur_Gmsh\n"
            "fin_visualisation_Gmsh\n"
            "fin_fichier_commande_visu\n")


# ------------------------------------------------------------------ closed forms

def lame_frette(a, b, c, E, nu, p):
    """Two cylinders of the same material, a <= r <= b and b <= r <= c, joined at r = b,
    internal pressure p on r = a, plane strain: the interface pressure is that of one
    cylinder a..c at r = b, p a^2 (c^2 - b^2) / (b^2 (c^2 - a^2))."""
    return p * a * a * (c * c - b * b) / (b * b * (c * c - a * a))


def lame_deplacement(r, a, b, pi, pe, E, nu):
    """Radial displacement at r of a cylinder a..b under internal pi and external pe,
    plane strain."""
    A = (pi * a * a - pe * b * b) / (b * b - a * a)
    B = (pi - pe) * a * a * b * b / (b * b - a * a)
    return (1 + nu) / E * ((1 - 2 * nu) * A * r + B / r)


def lame_deplacement_cp(r, a, b, pi, pe, E, nu):
    """The same with free ends (plane stress, exact for a ring of any height whose ends are
    free: sigma_r + sigma_theta is uniform, so the axial strain is too)."""
    A = (pi * a * a - pe * b * b) / (b * b - a * a)
    B = (pi - pe) * a * a * b * b / (b * b - a * a)
    return ((1 - nu) * A * r + (1 + nu) * B / r) / E


def frettage(a, b, c, E, delta):
    """Shrink fit of two rings of one material, a..b inside b..c, radial overlap delta,
    free ends: the interface pressure."""
    return E * delta / b * (b * b - a * a) * (c * c - b * b) / (2 * b * b * (c * c - a * a))


def hertz(P, R, E_etoile):
    """Sphere of radius R on a flat: contact radius a, largest pressure p0."""
    a = (3 * P * R / (4 * E_etoile)) ** (1.0 / 3.0)
    return a, 3 * P / (2 * math.pi * a * a)
