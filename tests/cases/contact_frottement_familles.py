"""Coulomb friction on each solid family: a punch HAUT (slave, its bottom nodes) of cells 0.5
over the footprint x in [0, 1] (y in [0, 1] in 3D), height 0.5, on a wider base BAS, x in
[-0.5, 1.5] (y in [0, 1] in 3D), of the same cells (master, its top faces, which carry
LOI_COULOMB, mu = 0.3), steel, both held by symmetry on y = 0 in 3D, the base on its bottom,
penalty contact (CONTACT_TYPE 2, factors 100 as doc/contact.md gives them), steps of 0.05.
The top of the punch is pressed by p = 10 (N = p A), grown by t = 0.5; then:
  - presse: its top held along x: the lateral expansion of the punch differs from that of
    the base under it, so that the edge of the contact slips while its middle sticks (the
    slip of the edge nodes turns back from one iteration to the next); run to t = 0.5;
  - colle: free along x and pulled by T = mu N / 2 shared by its top nodes (grown from
    t = 0.5 to 1): the contact forces of the .cont add up to (-T, N), and the middle of the
    interface sticks: its slip (the bottom node against the base node at the same place) is
    under a tenth of the motion of the top (the edges slip a little, as under any shear);
  - glisse: its top driven along x by 0.01 (from t = 0.5 to 1), hundreds of times the
    elastic shear of the punch under mu N: every pressing node is on the friction cone (its
    tangential force mu times its normal one) and the forces add up to (-mu N, N).
Every row ends at its TEMPSFIN with exit 0, its contact forces are those the base's supports
carry (to the iterations' PRECISION times the load, per node), add up to N, and no node
carries more than mu times its normal force. The loads follow the top, and the law takes the
normal of the face, both turned by the strains, of order p / E: the force sums hold to
2 (1 + nu) p / E of N, the cone to that share of each node's force. Rows: the 8-node
hexahedra, and a punch of cells of 0.25 on them, 20- and 27-node hexahedra, linear and quadratic
wedges, linear and 10-node tetrahedral punches on linear hexahedra, plane quadrangles and
triangles (linear and quadratic) as the pair; the axisymmetric quadrangles and triangles
pressed (presse: a radial load is no net force; the forces are those of the whole ring); a
row of each space in non_dyna_contact too."""
import math
import os

import contact_commun as cc
import contact_faces_triangulaires as ft
import kvcases as kv

E, NU, MU, RHO = 210000.0, 0.3, 0.3, 7.8e-9
P = 10.0
PAS, H = 0.5, 0.5
# above the floor that the sticking factor sets to the residual: the positions' rounding,
# 1e-16 of 1, times the factor, near 2e7 here, on each node, against reactions near 1 at the
# first step
PRECISION = 1e-7
GLISSEMENT = 0.01
GENRES = dict(ft.GENRES, H20="HEXAEDRE QUADRATIQUE _cm27pti", H27="HEXAEDRE QUADRACOMPL _cm27pti")
# the 20- and 27-node hexahedra: corners, then the mid-edges of the bottom, the sides, the top
ARETES_H20 = [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 5), (2, 6), (3, 7), (4, 5), (5, 6), (6, 7), (7, 4)]


def cellules(f, c, dim):
    if f in ("H20", "H27"):
        p = list(c) + [ft.milieu(c[a], c[b]) for a, b in ARETES_H20]
        if f == "H27":
            # the centres of the faces bottom, y = y0, x = x1, y = y1, x = x0, top, then the cell's
            moyenne = lambda ks: tuple(sum(c[k][i] for k in ks) / len(ks) for i in range(3))
            p += [moyenne(ks) for ks in ((0, 1, 2, 3), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (0, 3, 7, 4),
                                         (4, 5, 6, 7), range(8))]
        return [p]
    return ft.cellule_3d(f, c) if dim == 3 else ft.cellule_2d(f, c)


def partie(f, x0, x1, z0, dim, pas=PAS):
    """A part of family f over [x0, x1] (x [0, 1] along y in 3D) x [z0, z0 + H] in cells of
    pas along the interface: its mesh and the (element, face) pairs of its top."""
    m = ft.Maillage()
    nx = int(round((x1 - x0) / pas))
    for j in range(int(round(1.0 / pas)) if dim == 3 else 1):
        for i in range(nx):
            x, y = x0 + i * pas, j * pas
            if dim == 3:
                c = [(x, y, z0), (x + pas, y, z0), (x + pas, y + pas, z0), (x, y + pas, z0)]
                c += [(a, b, z0 + H) for a, b, _ in c]
            else:
                c = [(x, z0, 0.), (x + pas, z0, 0.), (x + pas, z0 + H, 0.), (x, z0 + H, 0.)]
            for p in cellules(f, c, dim):
                m.elements.append([m.noeud(q) for q in p])
    axe = dim - 1
    haut = []
    if f in ("H20", "H27"):
        haut = [(e, 4) for e in range(1, len(m.elements) + 1)]
    else:
        quadratique = f in ("TR6", "Q8")
        locales = ft.FACES[f] if dim == 3 else [(a, b, k) if quadratique else (a, b)
                                                for a, b, k in (ft.ARETES_QUAD if f[0] == "Q" else ft.ARETES_TRIA)]
        for e, noeuds in enumerate(m.elements, 1):
            for k, loc in enumerate(locales, 1):
                if max(loc) <= len(noeuds) and all(
                        abs(m.coords[noeuds[i - 1] - 1][axe] - (z0 + H)) < 1e-9 for i in loc):
                    haut.append((e, k))
    return m, haut


def refs(m, haut, dim, bas):
    axe = dim - 1
    sur = lambda a, v: [n for n, p in enumerate(m.coords, 1) if abs(p[a] - v) < 1e-9]
    zs = [p[axe] for p in m.coords]
    r = {"E_TOUT": list(range(1, len(m.elements) + 1)), bas: sur(axe, min(zs)), "N_TOP": sur(axe, max(zs)),
         ("F_HAUT" if dim == 3 else "A_HAUT"): [v for e, k in haut for v in (e, k)]}
    if dim == 3:
        r["N_Y0"] = sur(1, 0.0)
    return r


def ligne(exe, ech, famille, espace, cas, pas_haut=PAS, calcul="non_dynamique"):
    dim = 3 if espace == "3D" else 2
    fe, fm = famille if isinstance(famille, tuple) else (famille, famille)
    genre = lambda f: GENRES[("QA" + f[1:] if f[0] == "Q" else "TA" + f[2:]) if espace == "axi" else f]
    nom = "%s%s_sur_%s_%s_%s%s" % (fe, "" if pas_haut == PAS else "_fin", fm, espace, cas,
                                   "" if calcul == "non_dynamique" else "_" + calcul)
    rep = kv.dossier("contact_frottement_familles_" + nom)
    haut, fh = partie(fe, 0.0, 1.0, H, dim, pas_haut)
    bas, fb = partie(fm, -0.5 if espace != "axi" else 0.0, 1.5, 0.0, dim)
    rh, rb = refs(haut, fh, dim, "N_BAS"), refs(bas, fb, dim, "N_SOCLE")
    # the punch's top, pressed
    rh["F_TOP" if dim == 3 else "A_TOP"] = rh.pop("F_HAUT" if dim == 3 else "A_HAUT")
    if espace == "axi":
        for m, r in ((haut, rh), (bas, rb)):
            r["N_AXE"] = [n for n, p in enumerate(m.coords, 1) if abs(p[0]) < 1e-9]
    texte_m = (cc.ecrit_maillage(rep, "haut", "HAUT", haut.coords, haut.elements, genre(fe), rh)
               + cc.ecrit_maillage(rep, "bas", "BAS", bas.coords, bas.elements, genre(fm), rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (n, l) for n in ("HAUT", "BAS"))
    v = "UZ" if dim == 3 else "UY"
    loi = "ISOELAS2D_D" if espace == "2D" else "ISOELAS"
    N = P * 1.0  # the footprint's area (plane: its width, thickness 1)
    if espace == "2D":
        charges = "  nom_mail= HAUT A_TOP LINEIQUE 0. %r COURBE_CHARGE: cp\n" % -P
    else:
        charges = "  nom_mail= HAUT %s PRESSION %r COURBE_CHARGE: cp\n" % ("F_TOP" if dim == 3 else "A_TOP", P)
    blocages = "  nom_mail= BAS N_SOCLE UX %s\n" % v + (deux("N_Y0 UY") if dim == 3 else "")
    if espace == "axi":
        blocages += deux("N_AXE UX")
    T = 0.5 * MU * N
    fin = 0.5 if cas == "presse" else 1.0
    if cas == "presse":
        if espace != "axi":
            blocages += "  nom_mail= HAUT N_TOP UX\n"
    elif cas == "colle":
        charges += "  nom_mail= HAUT N_TOP PONCTUELLE %r 0. %s COURBE_CHARGE: cx\n" % (
            T / len(rh["N_TOP"]), "0." if dim == 3 else "")
    else:
        blocages += "  nom_mail= HAUT N_TOP 'UX= COURBE_CHARGE: cx ECHELLE: %r'\n" % GLISSEMENT
    courbes = ("les_courbes_1D\n"
               "  cp COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
               "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 0.5 1.\n      Coordonnee dim= 2 1. 1.\n"
               "    Fin_des_coordonnees_des_points\n"
               "  cx COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
               "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 0.5 0.\n      Coordonnee dim= 2 1. 1.\n"
               "    Fin_des_coordonnees_des_points\n")
    texte = cc.commande(
        calcul, texte_m, 1, deux("E_TOUT ACIER") + "  nom_mail= BAS E_TOUT FROT\n",
        "  ACIER %s\n    %r %r\n  FROT LOI_COULOMB\n    mu_statique= %r\n    fin_loi_frottement_coulomb_\n"
        % (loi, E, NU, MU),
        deux("E_TOUT %r" % RHO),
        ("epaisseurs\n" + deux("E_TOUT 1.") if espace == "2D" else "")
        + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS %s\n" % ("F_HAUT" if dim == 3 else "A_HAUT"),
        charges, blocages,
        "  DELTAt 0.05\n  DELTAtMAXI 0.05\n  DELTAtMINI 1.e-4\n  TEMPSFIN %r\n  ITERATIONS 40\n"
        "  PRECISION %r\n  SAUVEGARDE 0\n" % (fin, PRECISION),
        "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n  PENALISATION_TANGENTIELLE 100.\n",
        tete="dimension %d\n" % (2 if espace == "2D" else 3))
    texte = texte.replace("domaine_esclave\n  1\n", "domaine_esclave\n  1\n" + courbes, 1)
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return
    es, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    es = [f for m, n, f in es if m == 1]
    Fn = [f[dim - 1] for f in es]
    Ft = [math.sqrt(sum(f[i] ** 2 for i in range(dim - 1))) for f in es]
    somme = [sum(f[i] for f in es) for i in range(dim)]
    # what the residual leaves unbalanced: PRECISION of the load per node, on each node
    tol = PRECISION * N * len(rh["N_BAS"])
    # the loads follow the top, whose area and tilt change by the strains, of order p / E
    tol_geo = 2 * (1 + NU) * P / E * N
    R = kv.resultante_reac(rep, "N_SOCLE", "p.reac")
    if not ech.verifie(R is not None, "%s: pas de reaction du socle" % nom):
        return
    if espace == "axi":
        # the forces of the .cont are those of the whole ring, the disc of radius 1; its radial
        # forces are held by the hoop stresses, not by the supports
        N *= math.pi
        tol *= math.pi
        tol_geo *= math.pi
    for i in ((dim - 1,) if espace == "axi" else (0, dim - 1)):
        ech.verifie(abs(somme[i] + R[i]) <= tol,
                    "%s: forces de contact %.12g, reaction du socle %.12g (composante %d)" % (nom, somme[i], R[i], i + 1))
    ech.verifie(abs(somme[dim - 1] - N) <= tol_geo,
                "%s: forces normales %.12g pour N = %.12g" % (nom, somme[dim - 1], N))
    # the normal of the face the law takes turns with the strains, of order p / E, from the
    # axes the .cont forces are split on
    depasse = max([(t - MU * n) / (t + n) for t, n in zip(Ft, Fn) if t + n > 0.] + [0.])
    ech.verifie(depasse <= 2 * (1 + NU) * P / E,
                "%s: un noeud porte %.3g de sa force de plus que mu fois sa force normale" % (nom, depasse))
    texte = "%-32s %2d noeuds, F_N %.9g, F_x %.9g" % (nom, len(es), somme[dim - 1], somme[0])
    if cas == "colle":
        ech.verifie(abs(somme[0] + T) <= tol_geo, "%s: force tangentielle %.12g pour -T = %.12g" % (nom, somme[0], -T))
        pos = ft.positions(os.path.join(rep, "p.ddl"))
        u = lambda m, c, n: pos[(m, n)][0] - c[n - 1][0]
        u_haut = max(abs(u(1, haut.coords, n)) for n in rh["N_TOP"])
        maitres = {tuple(round(c, 9) for c in p[:dim - 1] + p[dim:]): n for n, p in enumerate(bas.coords, 1)
                   if abs(p[dim - 1] - H) < 1e-9}
        # the middle of the interface sticks (its edges slip a little, as under any shear)
        milieu = [n for n in rh["N_BAS"] if all(abs(c - 0.5) < 1e-9 for c in haut.coords[n - 1][:dim - 1])]
        k = maitres[tuple(round(c, 9) for c in haut.coords[milieu[0] - 1][:dim - 1] + haut.coords[milieu[0] - 1][dim:])]
        glisse = abs(u(1, haut.coords, milieu[0]) - u(2, bas.coords, k))
        ech.verifie(glisse <= 0.1 * u_haut, "%s: glissement %.3g au milieu pour %.3g au sommet" % (nom, glisse, u_haut))
        texte += ", glissement/sommet %.2g" % (glisse / u_haut)
    elif cas == "glisse":
        sur_cone = max(abs(t - MU * n) / (t + n) for t, n in zip(Ft, Fn) if n > 1e-6 * N)
        ech.verifie(sur_cone <= 2 * (1 + NU) * P / E, "%s: un noeud glisse a %.3g de sa force du cone" % (nom, sur_cone))
        # the directions of the nodes' slips spread a little (the lateral expansion)
        ech.verifie(abs(-somme[0] - MU * N) <= 1e-3 * MU * N,
                    "%s: force tangentielle %.9g pour mu N = %.9g" % (nom, -somme[0], MU * N))
    print(texte)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    tous = ("presse", "colle", "glisse")
    lignes = [("H8", "3D", tous), ("H20", "3D", tous), ("H27", "3D", tous), ("H8", "3D", tous, 0.25), ("P6", "3D", tous), ("P15", "3D", tous),
              (("T4", "H8"), "3D", tous), (("T10", "H8"), "3D", tous),
              ("Q4", "2D", tous), ("Q8", "2D", tous), ("TR3", "2D", tous), ("TR6", "2D", tous),
              ("Q4", "axi", ("presse",)), ("Q8", "axi", ("presse",)), ("TR3", "axi", ("presse",)),
              ("TR6", "axi", ("presse",))]
    # under the sanitizers (ten times slower), the rows that stopped once and a row of each
    # kind of calculation of the others; the optimised build runs them all
    partiel = {("H20", "3D", "presse"), ("H20", "3D", "colle"), ("H27", "3D", "presse"), ("P15", "3D", "presse"),
               ("H8", "3D", "presse", 0.25), (("T10", "H8"), "3D", "colle"), ("Q8", "2D", "glisse"),
               ("TR6", "axi", "presse")} if kv.sanitise(exe) else None
    for famille, espace, cas, *pas in lignes:
        for c in cas:
            if partiel is None or (famille, espace, c, *pas) in partiel:
                ligne(exe, ech, famille, espace, c, *pas)
    # the static calculation with contact takes the same friction
    for famille, espace, c in (("H20", "3D", "presse"), ("P15", "3D", "colle"), ("Q8", "2D", "glisse"),
                               ("TR6", "axi", "presse")):
        if partiel is None or (famille, espace, c) in partiel:
            ligne(exe, ech, famille, espace, c, PAS, "non_dyna_contact")
    ech.fin()


if __name__ == "__main__":
    main()
