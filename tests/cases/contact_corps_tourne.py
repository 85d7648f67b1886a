"""A punch and its base turned rigidly, then pressed. A base BAS of 2 x 2 x 1 hexahedra
[0, 1]^2 x [0, 0.5] (master, its top faces) and a punch HAUT of 2 x 2 x 1 hexahedra
[0.25, 0.75]^2 x [0.5, 1] (slave, its bottom nodes) standing on it. Up to t = 1 the base's
bottom and the punch's top are prescribed on a rigid turn of angle A about the axis y
through (0.5, 0, 0.5), in 12 steps; from t = 1 on, the turn kept, the punch's top is pressed
by D along the turned axis -z, in 12 steps. The prescribed values are those of the turn at
each step's time (per-node curves sampled there), so that the bodies turn rigidly.

Rows: A = 0 (the straight run), 60, 120, 200 degrees, CONTACT_TYPE 1 and 3, non_dynamique.
Each checks: exit 0; the force on the punch's top along the press, turned back, is the
straight run's to 1e-9 of it (only the rounding of the turned positions, 1e-16 of their
size, differs; the states are the same to PRECISION 1e-10 of the reaction); every slave node
in the .cont; no slave node inside the master: its height over the master's top faces at
its place (bilinear, from the .dpl positions turned back) above minus the accuracy of a
point on a face (1e-4 of its size). Then the turn of 200 degrees with the normal smoothed at
the master's nodes (avec_lissage_de_la_normale), its force the straight run's within twice
the largest angle between two faces of the master's top at the end (the smoothed normal
departs from a face's own by no more), every increment saved, restarted at
increment 8 (133 degrees: the signs of the faces in the nodes' normals are then found again
on a body turned past 90 degrees): the same checks of the .cont and of the heights, and the
same .reac, .cont and .dpl as the uninterrupted run, digit for digit.

The same rows (turns of 120 and 200 degrees, the restart) on a base of linear or 10-node
tetrahedra under a hexahedral punch as wide as it, and in the plane on a base of 3-node
triangles under a punch of quadrangles (the turn about z through (0.5, 0.5)): elements of
such a base touch its top by an edge or a vertex only (dead angles, whose normals are those of
the boundary at the nodes, signs found after the restart included), and the punch's nodes at
the outer edges stand on them. A node on an edge between two triangles of the top may be held
by either, as the turn finds it first: the force is the straight run's within twice the
largest angle between two faces of the top (the normals of the two differ by at most that)."""
import filecmp
import math
import os
import shutil

import contact_commun as cc
import contact_faces_triangulaires as cft
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
JEU = 0.              # the initial gap
PRESSE = 2e-3         # the press of the punch's top, along the turned -z
CENTRE = (0.5, 0.5)   # (x, z) of the axis of the turn
PAS = 1. / 12.        # the step: 12 for the turn's window, 12 for the press
N_TOUR = 12           # the steps of the turn


def tourne(p, angle, k=2):
    """p turned by angle (radians) about the axis through CENTRE normal to the plane of x
    and of coordinate k (z in 3D, y in the plane)."""
    c, s = math.cos(angle), math.sin(angle)
    dx, dz = p[0] - CENTRE[0], p[k] - CENTRE[1]
    q = list(p)
    q[0], q[k] = CENTRE[0] + c * dx + s * dz, CENTRE[1] - s * dx + c * dz
    return tuple(q)


def detourne(v, angle, k=2):
    """A vector v turned back by angle."""
    c, s = math.cos(angle), math.sin(angle)
    q = list(v)
    q[0], q[k] = c * v[0] - s * v[k], s * v[0] + c * v[k]
    return tuple(q)


# the bodies of a row: the base's family, the punch's extent along x (and y), the dimension
DROIT = ("H8", (0.25, 0.75), 3)


def maillages(rep, corps):
    """The meshes of the row's bodies: the punch's (coordinates, references), the base's
    (coordinates, references, elements) and the base's top faces [nodes]."""
    base, (a, b), dim = corps
    if dim == 2:
        # plane: a punch of quadrangles on a base of triangles, the turn in the plane
        ch, eh = [], []
        xs, ys = cc.grille(a, b, 2), [0.5 + JEU, 1. + JEU]
        ch = [(x, y, 0.) for y in ys for x in xs]
        eh = [[i + 1, i + 2, i + 5, i + 4] for i in range(2)]
        rh = {"N_BAS": [1, 2, 3], "N_HAUT": [4, 5, 6], "E_TOUT": [1, 2]}
        bas, fb = cft.partie(base, 0., 2)
        cb, eb = bas.coords, bas.elements
        rb = cft.refs_partie(bas, fb, 2)
        rb["N_HAUT"] = rb["N_TOP"]
        hauts = [nums for _, _, nums in fb["haut"]]
    else:
        gh = cc.grille(a, b, 2)
        ch, eh, rh = cc.bloc(gh, gh, [0.5 + JEU, 1. + JEU])
        if base == "H8":
            gb = cc.grille(0., 1., 2)
            cb, eb, rb = cc.bloc(gb, gb, [0., 0.5])
            haut_b = set(rb["N_HAUT"])
            hauts = [el[4:8] for el in eb if set(el[4:8]) <= haut_b]
        else:
            bas, fb = cft.partie(base, 0., 3)
            cb, eb = bas.coords, bas.elements
            rb = cft.refs_partie(bas, fb, 3)
            rb["N_HAUT"] = rb["N_TOP"]
            hauts = [nums for _, _, nums in fb["haut"]]
    for c, r in ((cb, rb), (ch, rh)):
        r["N_TOUT"] = list(range(1, len(c) + 1))
    texte = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE" if dim == 3 else "QUADRANGLE LINEAIRE", rh)
             + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, cft.GENRES[base], rb))
    return texte, (ch, rh), (cb, rb, hauts)


def commande(rep, angle_deg, n_tour, type_contact, controle_plus="", lissage=False, corps=DROIT):
    texte_m, (ch, rh), (cb, rb, hauts) = maillages(rep, corps)
    dim = corps[2]
    k_v = dim - 1     # the index of the vertical
    angle = math.radians(angle_deg)
    # the times of the steps; the turn is over after n_tour of them
    temps = [k * PAS for k in range(int(round(2. / PAS)) + 1)]
    courbes, blocages = [], []
    bas = [0., 0., 0.]
    bas[k_v] = -1.
    normale = [a - b for a, b in zip(tourne(bas, angle, k_v), tourne((0., 0., 0.), angle, k_v))]

    def champ(nom_m, c, ref, phase):
        for k, composante in ((0, "UX"), (k_v, "UZ" if dim == 3 else "UY")):
            items = []
            for n in ref:
                p = c[n - 1]
                valeurs = []
                for t in temps:
                    a = angle * min(t / (n_tour * PAS), 1.)
                    q = tourne(p, a, k_v)
                    u = q[k] - p[k]
                    if phase == "presse" and t > 1.:
                        u += PRESSE * (t - 1.) * normale[k]
                    valeurs.append(u)
                nom_c = "c%s%s%d%s" % (nom_m[0], phase[0], n, composante[1])
                courbes.append("  %s CPL1D DdlP %s FdlP\n"
                               % (nom_c, " ".join("%r %r" % (t, v) for t, v in zip(temps, valeurs))))
                items.append("'%s= COURBE_CHARGE: %s'" % (composante, nom_c))
            blocages.append("  nom_mail= %s %s champ_de:\n    %s\n  fin_champ_de_\n"
                            % (nom_m, "N_BAS" if nom_m == "BAS" else "N_HAUT", "\n    ".join(items)))
    champ("BAS", cb, rb["N_BAS"], "fixe")
    champ("HAUT", ch, rh["N_HAUT"], "presse")
    if dim == 3:
        blocages.append("  nom_mail= BAS N_BAS UY\n  nom_mail= HAUT N_HAUT UY\n")
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
    para = "  CONTACT_TYPE %d\n" % type_contact
    if type_contact == 2:
        para += "  PENALISATION_PENETRATION 1000.\n"
    plan = dim == 2
    texte = (("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\nnon_dynamique\n" + texte_m + "domaine_esclave\n  1\n"
             + "les_courbes_1D\n" + "".join(courbes)
             + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER %s\n    %r %r\n" % ("ISOELAS2D_D" if plan else "ISOELAS", E, NU)
             + "masse_volumique\n" + deux("E_TOUT %r" % RHO)
             + ("epaisseurs\n" + deux("E_TOUT 1.") if plan else "")
             + "zone_contact%s\n  nom_mail= HAUT N_BAS nom_mail= BAS %s\n" % (" avec_lissage_de_la_normale" if lissage else "", "A_HAUT" if plan else "F_HAUT")
             + "blocages\n" + "".join(blocages)
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN 2.\n  ITERATIONS 30\n  PRECISION 1.e-10\n"
             % (PAS, PAS)
             + controle_plus
             + "para_contact\n" + para + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return ch, rh, cb, rb, hauts


def hauteur(faces, X):
    """The height of X over the bilinear face (of 4 corners, counterclockwise from below)
    under it, by Newton on the face's parameters; +inf when none is under it."""
    meilleur = float("inf")
    for pts in faces:
        a = b = 0.
        phi = lambda a, b: [(1 - a) * (1 - b) / 4, (1 + a) * (1 - b) / 4, (1 + a) * (1 + b) / 4, (1 - a) * (1 + b) / 4]
        f = lambda a, b, k: sum(w * p[k] for w, p in zip(phi(a, b), pts))
        for _ in range(30):
            r = [f(a, b, k) - X[k] for k in (0, 1)]
            h = 1e-7
            J = [[(f(a + h, b, k) - f(a, b, k)) / h, (f(a, b + h, k) - f(a, b, k)) / h] for k in (0, 1)]
            d = J[0][0] * J[1][1] - J[0][1] * J[1][0]
            da, db = (J[1][1] * r[0] - J[0][1] * r[1]) / d, (-J[1][0] * r[0] + J[0][0] * r[1]) / d
            a, b = a - da, b - db
            if abs(da) + abs(db) < 1e-14:
                break
        if abs(a) <= 1 + 1e-9 and abs(b) <= 1 + 1e-9:
            meilleur = min(meilleur, X[2] - f(a, b, 2))
    return meilleur


# the largest angle between two master top faces at the end of each row's folder
RESULTATS_PLI = {}


def lance(exe, ech, nom, angle_deg, n_tour, type_contact, controle_plus="", rep=None, lissage=False, corps=DROIT):
    """Runs a row; (force on the punch's top turned back, gap of the deepest slave node over
    the master's top turned back, slave nodes of the .cont, its folder, the slave nodes) or
    None."""
    rep = rep or kv.dossier("contact_corps_tourne")
    ch, rh, cb, rb, hauts = commande(rep, angle_deg, n_tour, type_contact, controle_plus, lissage, corps)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return None
    F = kv.resultante_reac(rep, "N_HAUT", "p.reac")
    if not ech.verifie(F is not None, "%s: pas de force dans le .reac" % nom):
        return None
    dim = corps[2]
    k_v = dim - 1
    F = tuple(F) + (0.,) * (3 - len(F))
    angle = math.radians(angle_deg)
    u_h = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    u_b = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
    # positions at the end turned back about the axis
    axe = [0., 0., 0.]
    axe[0], axe[k_v] = CENTRE
    place = lambda c, u, n: tuple(v + o for v, o in zip(
        detourne(tuple(c[n - 1][k] + u[n - 1][k] - axe[k] for k in range(3)), angle, k_v), axe))
    faces = [[place(cb, u_b, n) for n in f] for f in hauts]
    if len(hauts[0]) == 4:
        ecart = min(hauteur(faces, place(ch, u_h, n)) for n in rh["N_BAS"])
    else:
        # triangles (or segments in the plane), interpolated with their own shape functions
        def h(X):
            sur = [g for g, dedans in (cft.hauteur_sur_face(f, X, dim) for f in faces) if dedans]
            return min(sur) if sur else float("inf")
        ecart = min(h(place(ch, u_h, n)) for n in rh["N_BAS"])
    es, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    # the largest angle between the normals of two of the master's top faces at the end
    def normale(f):
        if dim == 2:
            n = [f[0][1] - f[1][1], f[1][0] - f[0][0], 0.]
        else:
            # the diagonals of a quadrangle, two sides of a triangle
            a, b = ((f[2], f[0]), (f[3], f[1])) if len(f) == 4 else ((f[1], f[0]), (f[2], f[0]))
            a = [a[0][k] - a[1][k] for k in range(3)]
            b = [b[0][k] - b[1][k] for k in range(3)]
            n = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
        l = math.sqrt(sum(c * c for c in n))
        return [c / l for c in n]
    normales = [normale(f) for f in faces]
    pli = max(math.acos(max(-1., min(1., (sum(x * y for x, y in zip(m, n)))))) for m in normales for n in normales)
    RESULTATS_PLI[rep] = pli
    return detourne(F, angle, k_v), ecart, {n for m, n, f in es if m == 1}, rep, rh["N_BAS"]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # (bodies, turns): the hexahedra's base, then bases of triangular faces under a punch as
    # wide as them, whose nodes at the outer edges meet the edges and vertices of the
    # elements that touch the top by an edge or a vertex only (the dead angles, whose
    # normals are the nodes' boundary normals)
    lignes = [(DROIT, (0., 60., 120., 200.)), (("T4", (0., 1.), 3), (120., 200.)),
              (("T10", (0., 1.), 3), (120., 200.)), (("TR3", (0., 1.), 2), (120., 200.))]
    for corps, tours in lignes:
        k_v = corps[2] - 1
        nom_c = "" if corps == DROIT else "%s %s, " % (corps[0], "plan" if corps[2] == 2 else "3D")
        for t in (1, 3):
            ref = lance(exe, ech, "%stype %d, droit" % (nom_c, t), 0., N_TOUR, t, corps=corps)
            if ref is None:
                continue
            F_ref = ref[0][k_v]
            # a node of the punch on an edge between two triangles of the base may be held by
            # either, the one or the other found first along the turn: their normals differ
            # by at most the largest angle between two faces of the top, which bounds the
            # force's departure from the straight run's; quadrangles meet the punch's nodes at
            # their corners or edges alike, and the turn rounds only the positions
            pli_ref = RESULTATS_PLI[ref[3]] if corps[0] != "H8" else 0.
            # a node on a face lies on it to the accuracy of a point on a face, 1e-4 of its size
            borne = 1e-4 * (2 ** 0.5 / 2) / PRESSE
            for angle in tours:
                n_tour = N_TOUR
                nom = "%stype %d, tour de %g degres en %d pas" % (nom_c, t, angle, n_tour)
                r = lance(exe, ech, nom, angle, n_tour, t, corps=corps)
                if r is None:
                    continue
                F, ecart, dans_cont, _, esclaves = r
                print("%s: force %r (droit %r), ecart mini %.3g, %d/%d noeuds"
                      % (nom, F, ref[0], ecart, len(dans_cont), len(esclaves)))
                tol = max(1e-9, 2 * max(pli_ref, RESULTATS_PLI[r[3]]) if corps[0] != "H8" else 0.)
                ech.verifie(abs(F[k_v] - F_ref) <= tol * abs(F_ref), "%s: force %r, %r droit" % (nom, F, ref[0]))
                ech.verifie(ecart >= -borne * PRESSE, "%s: un noeud esclave a %.3g dans le maitre" % (nom, -ecart))
                manquants = sorted(set(esclaves) - dans_cont)
                ech.verifie(not manquants, "%s: noeuds esclaves absents du .cont: %s" % (nom, manquants))
            # a restart past 90 degrees of the turn of 200 (increment 8: 133 degrees)
            rep1 = kv.dossier("contact_corps_tourne_complet")
            complet = lance(exe, ech, "%stype %d, complet" % (nom_c, t), 200., N_TOUR, t, "  SAUVEGARDE 1\n", rep1,
                            True, corps)
            rep2 = kv.dossier("contact_corps_tourne_reprise")
            for f in ("haut.kor", "haut.lis", "bas.kor", "bas.lis", "p.BI", "p.PI"):
                if os.path.exists(os.path.join(rep1, f)):
                    shutil.copy(os.path.join(rep1, f), rep2)
            repris = lance(exe, ech, "%stype %d, reprise" % (nom_c, t), 200., N_TOUR, t,
                           "  SAUVEGARDE 1\n  RESTART 8\n", rep2, True, corps)
            if complet is None or repris is None:
                continue
            # the smoothed normal departs from the faces' own by at most the largest angle
            # between two faces of the master's top, pressed out of flat: the force the
            # straight run's within twice that angle (the nodal normals of the zone, not those
            # of the body, which lean towards its sides at the zone's edge)
            pli = RESULTATS_PLI[rep1]
            print("%stype %d, normale lissee: force %r (droit %r), pli du dessus %.3g rad"
                  % (nom_c, t, complet[0], ref[0], pli))
            ech.verifie(abs(complet[0][k_v] - F_ref) <= 2 * pli * abs(F_ref),
                        "%stype %d, normale lissee: force %r, %r droit (pli %.3g)" % (nom_c, t, complet[0], ref[0], pli))
            for nom, r in (("complet", complet), ("reprise", repris)):
                manquants = sorted(set(r[4]) - r[2])
                ech.verifie(not manquants, "%stype %d, %s: noeuds esclaves absents du .cont: %s"
                            % (nom_c, t, nom, manquants))
                ech.verifie(r[1] >= -borne * PRESSE, "%stype %d, %s: un noeud esclave a %.3g dans le maitre"
                            % (nom_c, t, nom, -r[1]))
            for f in ("p.reac", "p.cont", "p1_dpl.points", "p2_dpl.points"):
                a, b = os.path.join(rep1, f), os.path.join(rep2, f)
                ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                            "%stype %d, reprise: %s differe du calcul complet" % (nom_c, t, f))
    ech.fin()


if __name__ == "__main__":
    main()
