"""A punch on an L-shaped master: a floor [0, 1]^(d-1) x [0, 0.5] with a wall x in [0.75, 1]
rising to 1, in one mesh. Two zones: the punch's bottom on the floor's top (x <= 0.75), its
right side on the wall's face x = 0.75; the punch's bottom right edge is in both, as at a
concave corner.
- pres: the punch (x in [0.2, 0.7]) pressed down by 1e-3 near the wall: the edge nodes stand
  on the floor, off the wall; the force is that of the same run with the edge out of the wall
  zone, with exit 0.
- coin: the punch (x in [0.25, 0.75]) touching the wall, pressed into the corner by a
  pressure on its top and one on its side away from the wall: exit 0, no slave node inside
  the master past either face, the master's support carrying each pressure's force; with
  CONTACT_TYPE 3 (conditions imposed one at a time, which do not hold a node on two faces)
  the run ends non abouti.
Rows: plane strain (quadrangles, triangles) and 3D (8-node hexahedra, wedges, tetrahedra)
x CONTACT_TYPE 1, 2, 3 x non_dynamique, non_dyna_contact; under the sanitizers, the 8-node
hexahedra and the triangles only."""
import os

import contact_commun as cc
import contact_faces_triangulaires as cft
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
PRESSE = 1e-3
MUR = 0.75
P_HAUT, P_COTE = 10., 5.      # the pressures on the punch's top and on its side away from the wall


class Maillage:
    def __init__(self):
        self.coords, self.cles, self.elements = [], {}, []

    def noeud(self, p):
        cle = tuple(round(c, 9) for c in p)
        if cle not in self.cles:
            self.coords.append(tuple(float(c) for c in p))
            self.cles[cle] = len(self.coords)
        return self.cles[cle]

    def boites(self, f, dim, xs, ys, zs):
        """Cells of family f over the grid lines (ys unused in 2D)."""
        for k in range(len(zs) - 1):
            for j in range(len(ys) - 1 if dim == 3 else 1):
                for i in range(len(xs) - 1):
                    x0, x1, z0, z1 = xs[i], xs[i + 1], zs[k], zs[k + 1]
                    if dim == 3:
                        y0, y1 = ys[j], ys[j + 1]
                        c = [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)]
                        c += [(a, b, z1) for a, b, _ in c]
                        cel = cft.cellule_3d(f, c)
                    else:
                        cel = cft.cellule_2d(f, [(x0, z0, 0.), (x1, z0, 0.), (x1, z1, 0.), (x0, z1, 0.)])
                    for p in cel:
                        self.elements.append([self.noeud(q) for q in p])

    def faces(self, f, dim, garde):
        """[element, local face] of the faces whose nodes all satisfy garde(point)."""
        locales = cft.FACES[f] if dim == 3 else [(a, b) for a, b, _ in
                                                 (cft.ARETES_QUAD if f[0] == "Q" else cft.ARETES_TRIA)]
        res = []
        for e, noeuds in enumerate(self.elements, 1):
            for k, loc in enumerate(locales, 1):
                if all(garde(self.coords[noeuds[i - 1] - 1]) for i in loc):
                    res += [e, k]
        return res

    def sur(self, garde):
        return [n for n, p in enumerate(self.coords, 1) if garde(p)]


def proche(a, b):
    return abs(a - b) < 1e-9


def commande(rep, f, dim, cas, type_contact, calcul, coin_hors_mur=False):
    v = dim - 1        # the vertical axis
    quarts = [0., 0.25, 0.5, 0.75, 1.]
    bas = Maillage()
    bas.boites(f, dim, quarts, quarts, [0., 0.5])
    bas.boites(f, dim, [MUR, 1.], quarts, [0.5, 0.75, 1.])
    xh = [0.2, 0.45, 0.7] if cas == "pres" else [0.25, 0.5, MUR]
    haut = Maillage()
    haut.boites(f, dim, xh, [0.25, 0.5, 0.75] if cas == "pres" else [0., 0.25, 0.5], [0.5, 0.75])
    rb = {"E_TOUT": list(range(1, len(bas.elements) + 1)),
          "N_BAS": bas.sur(lambda p: proche(p[v], 0.)),
          "F_SOL": bas.faces(f, dim, lambda p: proche(p[v], 0.5) and p[0] <= MUR + 1e-9),
          "F_MUR": bas.faces(f, dim, lambda p: proche(p[0], MUR) and p[v] >= 0.5 - 1e-9)}
    rh = {"E_TOUT": list(range(1, len(haut.elements) + 1)),
          "N_BAS": haut.sur(lambda p: proche(p[v], 0.5)),
          "N_XMAX": haut.sur(lambda p: proche(p[0], xh[-1]) and (cas == "coin" or p[v] < 0.75 - 1e-9)
                            and not (coin_hors_mur and proche(p[v], 0.5))),
          "N_HAUT": haut.sur(lambda p: proche(p[v], 0.75)),
          "N_Y0": haut.sur(lambda p: proche(p[1], 0.)),
          "F_HAUT": haut.faces(f, dim, lambda p: proche(p[v], 0.75)),
          "F_XMIN": haut.faces(f, dim, lambda p: proche(p[0], xh[0]))}
    if dim == 2:
        rb["A_SOL"], rb["A_MUR"] = rb.pop("F_SOL"), rb.pop("F_MUR")
        rh["A_HAUT"], rh["A_XMIN"] = rh.pop("F_HAUT"), rh.pop("F_XMIN")
        del rh["N_Y0"]
    genre = cft.GENRES[f]
    texte_m = (cc.ecrit_maillage(rep, "haut", "HAUT", haut.coords, haut.elements, genre, rh)
               + cc.ecrit_maillage(rep, "bas", "BAS", bas.coords, bas.elements, genre, rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
    sol, mur = ("F_SOL", "F_MUR") if dim == 3 else ("A_SOL", "A_MUR")
    tous = "UX UY UZ" if dim == 3 else "UX UY"
    vz = "UZ" if dim == 3 else "UY"
    if cas == "pres":
        charges = ""
        blocages = "  nom_mail= HAUT N_HAUT '%s= %r' UX%s\n" % (vz, -PRESSE, " UY" if dim == 3 else "")
    else:
        if dim == 3:
            charges = "  nom_mail= HAUT F_HAUT PRESSION %r\n  nom_mail= HAUT F_XMIN PRESSION %r\n" % (P_HAUT, P_COTE)
        else:
            charges = ("  nom_mail= HAUT A_HAUT LINEIQUE 0. %r\n  nom_mail= HAUT A_XMIN LINEIQUE %r 0.\n"
                       % (-P_HAUT, P_COTE))
        blocages = "  nom_mail= HAUT N_Y0 UY\n" if dim == 3 else ""
    para = "  CONTACT_TYPE %d\n" % type_contact + ("  PENALISATION_PENETRATION 100.\n" if type_contact == 2 else "")
    texte = (("dimension 2\n" if dim == 2 else "") + "TYPE_DE_CALCUL\n" + calcul + "\n" + texte_m
             + "domaine_esclave\n  1\n"
             + "choix_materiaux\n" + deux("E_TOUT ACIER")
             + "materiaux\n  ACIER %s\n    %r %r\n" % ("ISOELAS2D_D" if dim == 2 else "ISOELAS", E, NU)
             + "masse_volumique\n" + deux("E_TOUT %r" % RHO) + ("epaisseurs\n" + deux("E_TOUT 1.") if dim == 2 else "")
             + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS %s\n" % sol
             + ("  nom_mail= HAUT N_XMAX nom_mail= BAS %s\n" % mur if rh["N_XMAX"] else "")
             + "charges\n" + charges
             + "blocages\n  nom_mail= BAS N_BAS %s\n" % tous + blocages
             + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
             + "para_contact\n" + para + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return haut, bas


def reaction(rep, maillage, ref):
    """The resultant of a reference's reactions in p.reac."""
    lignes = open(os.path.join(rep, "p.reac")).read().splitlines()
    for i, l in enumerate(lignes):
        if ("nom_maillage %s nom_ref %s" % (maillage, ref)) in l:
            return [float(x) for x in lignes[i + 1].split()[1:]]
    return None


def profondeurs(rep, haut, bas, dim):
    """The depth past the floor and past the wall of each slave node that starts on a master
    node of the corner's faces (the master node deformed with the master): the largest."""
    pos = cft.positions(os.path.join(rep, "p.ddl"))
    v = dim - 1
    pire = 0.0
    for n, p in enumerate(haut.coords, 1):
        q = bas.cles.get(tuple(round(c, 9) for c in p))
        if q is None:
            continue
        X, Q = pos[(1, n)], pos[(2, q)]
        if proche(p[v], 0.5):
            pire = max(pire, Q[v] - X[v])
        if proche(p[0], MUR):
            pire = max(pire, X[0] - Q[0])
    return pire


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    familles = (("H8", 3), ("P6", 3), ("T4", 3), ("Q4", 2), ("TR3", 2))
    if kv.sanitise(exe):
        familles = (("H8", 3), ("TR3", 2))
    for f, dim in familles:
        for tc in (1, 2, 3):
            for calcul in ("non_dynamique", "non_dyna_contact"):
                nom = "%s c%d %s" % (f, tc, calcul)
                v = dim - 1
                # near the wall, against the same run with the edge out of the wall zone
                forces = []
                for hors in (False, True):
                    rep = kv.dossier("contact_coin_concave")
                    commande(rep, f, dim, "pres", tc, calcul, hors)
                    ok, sortie = cc.lance(exe, ech, rep, "p", nom + " pres" + (" ref" if hors else ""))
                    forces.append(reaction(rep, "HAUT", "N_HAUT") if ok else None)
                if forces[0] is not None and forces[1] is not None:
                    print("%s pres: %.9g (bord hors du mur %.9g)" % (nom, forces[0][v], forces[1][v]))
                    kv.ecarts_relatifs(ech, nom + " pres", {"F": [forces[1][v]]}, {"F": [forces[0][v]]}, 1e-6, "force")
                # into the corner
                # into the corner: the edge nodes held on both faces; with CONTACT_TYPE 3, whose
                # conditions are imposed one at a time, the run ends non abouti
                rep = kv.dossier("contact_coin_concave")
                haut, bas = commande(rep, f, dim, "coin", tc, calcul)
                if tc == 3:
                    code, sortie = kv.lance(exe, rep, "p")
                    ech.verifie(not kv.rapport_sanitizer(sortie), "%s coin: rapport du sanitizer" % nom)
                    print("%s coin: code %d" % (nom, code))
                    ech.verifie(code != 0 and "calcul non abouti" in sortie,
                                "%s coin: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
                    continue
                ok, sortie = cc.lance(exe, ech, rep, "p", nom + " coin")
                if not ok:
                    continue
                fb = reaction(rep, "BAS", "N_BAS")
                prof = profondeurs(rep, haut, bas, dim)
                print("%s coin: F bas %s, profondeur %.3g" % (nom, fb, prof))
                # the wall carries the side's pressure, the floor the top's, over the faces of
                # the punch (0.5 x 0.25 and 0.5 x 0.5 in 3D, 0.25 and 0.5 in the plane), as they
                # grow with the strain, of order the pressure over the modulus
                attendu = (P_COTE * (0.125 if dim == 3 else 0.25), -P_HAUT * (0.25 if dim == 3 else 0.5))
                for c, a in ((0, attendu[0]), (v, attendu[1])):
                    ech.verifie(abs(fb[c] - a) <= 1e-3 * abs(a), "%s coin: reaction %d %.9g, %.9g attendu" % (nom, c, fb[c], a))
                # the check's accuracy of a point on a face, 1e-4 of the faces' size (0.25 to
                # 0.6); the penalty's depth is its force over a spring 100 times the elements'
                # stiffness, far below it
                borne = 1e-4 * 0.25
                ech.verifie(prof <= borne, "%s coin: noeud a %.3g dans le maitre" % (nom, prof))
    ech.fin()


if __name__ == "__main__":
    main()
