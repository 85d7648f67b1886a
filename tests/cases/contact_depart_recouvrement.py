"""Two bodies meshed one 0.01 into the other, held on their far sides and loaded by nothing
else: the overlap alone has to be removed, in the first and only increment (DELTAt 1).

  - axisymmetric shrink fit: a tube r 10..15.01 (slave, its outer nodes) inside a tube
    r 15..20 (master, its bore), 6 x 2 eight-node QUAD_AXI each, open ends held axially at
    z = 0: the bore of the inner tube moves by Lame's -3.8889e-3 (free ends);
  - the same meshes as plane-strain slabs (dimension 2, ISOELAS2D_D), each held along x at
    its far end, and two blocks of hexahedra in 3D, each held along z at its far end: the
    bodies in series share the overlap, the slave's face moving by -0.01 x 5.01 / 10.01.

Rows: the three models x CONTACT_TYPE 1, 2 (a stiff penalty) and 3 x non_dynamique and
non_dyna_contact. Each row ends with exit 0, its last pass made of Newton iterations (never
a pass taken as converged before its first solve), every slave node pressing, the
displacement within 0.5 % of the closed form (1 % with the penalty), and each
non_dyna_contact row equal to its non_dynamique row. Type 3 holds the nodes by the same
conditions as type 1, imposed one by one: its rows equal those of type 1 and converge as
fast (two iterations more at most), the band storage holding every coupling the changes of
frame make.
"""
import os

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
A, B, C, DELTA = 10.0, 15.0, 20.0, 0.01
CONTROLE = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS %d\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"


def tube(r0, r1):
    """6 x 2 eight-node quadrangles over r0..r1 (x), 0..2 (y): full rows of 13 nodes at
    y = 0, 1, 2, rows of 7 corner-column nodes at y = 0.5, 1.5. References: N_TOUT,
    E_TOUT, N_RMIN, N_RMAX (nodes at r0, r1), N_Y0, A_RMIN (edges 4 at r0)."""
    coords, numero = [], {}
    for k in range(5):
        pas = 1 if k % 2 == 0 else 2
        for i in range(0, 13, pas):
            numero[(i, k)] = len(coords) + 1
            coords.append((r0 + (r1 - r0) * i / 12.0, 0.5 * k, 0.0))
    n = lambda i, k: numero[(i, k)]
    elements = []
    for e in range(2):
        for c in range(6):
            i, k = 2 * c, 2 * e
            elements.append([n(i, k), n(i + 2, k), n(i + 2, k + 2), n(i, k + 2),
                             n(i + 1, k), n(i + 2, k + 1), n(i + 1, k + 2), n(i, k + 1)])
    refs = {"N_TOUT": list(range(1, len(coords) + 1)), "E_TOUT": list(range(1, 13)),
            "N_RMIN": sorted(v for (i, k), v in numero.items() if i == 0),
            "N_RMAX": sorted(v for (i, k), v in numero.items() if i == 12),
            "N_Y0": sorted(v for (i, k), v in numero.items() if k == 0),
            "A_RMIN": [1, 4, 7, 4]}
    return coords, elements, refs


def ecrit_plan(rep, racine, nom, coords, elements, genre, refs):
    texte = "nom_maillage %s\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(coords))
    texte += "".join("%6d %.17g %.17g\n" % (m, x, y) for m, (x, y, _) in enumerate(coords, 1))
    texte += "elements ----------\n   %d ELEMENTS\n" % len(elements)
    texte += "".join("%6d %s %s\n" % (m, genre, " ".join(map(str, e))) for m, e in enumerate(elements, 1))
    kv.ecrit(os.path.join(rep, racine + ".kor"), texte)
    kv.genere_maillage.ecrit_lis(os.path.join(rep, racine + ".lis"), refs)
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


def modele(rep, genre):
    """The meshes and records of a model; returns (head, meshes, law, the contact
    zone (after the thicknesses of the plane), supports, the slave node whose displacement is checked, its
    component, the closed form)."""
    if genre == "axi":
        ci, ei, ri = tube(A, B + DELTA)
        ce, ee, re_ = tube(B, C)
        m = cc.ecrit_maillage(rep, "int", "INT", ci, ei, "QUAD_AXI QUADRATIQUE", ri)
        m += cc.ecrit_maillage(rep, "ext", "EXT", ce, ee, "QUAD_AXI QUADRATIQUE", re_)
        p = cc.frettage(A, B, C, E, DELTA)
        u = cc.lame_deplacement_cp(A, A, B, 0.0, p, E, NU)
        return ("dimension 3\n", m, "ISOELAS\n    %g %g\n" % (E, NU),
                "zone_contact\n  nom_mail= INT N_RMAX nom_mail= EXT A_RMIN\n",
                "  nom_mail= INT N_Y0 UY\n  nom_mail= EXT N_Y0 UY\n", ri["N_RMIN"][0], 0, u)
    u = -DELTA * (B + DELTA - A) / (C - A + DELTA)
    if genre == "plan":
        ci, ei, ri = tube(A, B + DELTA)
        ce, ee, re_ = tube(B, C)
        m = ecrit_plan(rep, "int", "INT", ci, ei, "QUADRANGLE QUADRATIQUE", ri)
        m += ecrit_plan(rep, "ext", "EXT", ce, ee, "QUADRANGLE QUADRATIQUE", re_)
        return ("dimension 2\n", m, "ISOELAS2D_D\n    %g %g\n" % (E, NU),
                "epaisseurs\n  nom_mail= INT E_TOUT 1.\n  nom_mail= EXT E_TOUT 1.\n"
                "zone_contact\n  nom_mail= INT N_RMAX nom_mail= EXT A_RMIN\n",
                "  nom_mail= INT N_RMIN UX\n  nom_mail= INT N_Y0 UY\n"
                "  nom_mail= EXT N_RMAX UX\n  nom_mail= EXT N_Y0 UY\n", ri["N_RMAX"][0], 0, u)
    ci, ei, ri = cc.bloc([0.0, 1.0], [0.0, 1.0], cc.grille(A, B + DELTA, 3))
    ce, ee, re_ = cc.bloc([0.0, 1.0], [0.0, 1.0], cc.grille(B, C, 3))
    m = cc.ecrit_maillage(rep, "int", "INT", ci, ei, "HEXAEDRE LINEAIRE", ri)
    m += cc.ecrit_maillage(rep, "ext", "EXT", ce, ee, "HEXAEDRE LINEAIRE", re_)
    appuis = "".join("  nom_mail= %s N_X0 UX\n  nom_mail= %s N_Y0 UY\n" % (n, n) for n in ("INT", "EXT"))
    return ("dimension 3\n", m, "ISOELAS\n    %g %g\n" % (E, NU),
            "zone_contact\n  nom_mail= INT N_HAUT nom_mail= EXT F_BAS\n",
            appuis + "  nom_mail= INT N_BAS UZ\n  nom_mail= EXT N_HAUT UZ\n", ri["N_HAUT"][0], 2, u)


def ligne(exe, ech, genre, calcul, type_contact):
    nom = "%s %s type %d" % (genre, calcul, type_contact)
    rep = kv.dossier("recouvrement")
    tete, maillages, loi, zone, appuis, noeud, composante, attendu = modele(rep, genre)
    # a stiff penalty, so that its own compliance stays below the tolerance
    penalite = "  PENALISATION_PENETRATION 100.\n" if type_contact == 2 else ""
    mat = "  nom_mail= INT E_TOUT ACIER\n  nom_mail= EXT E_TOUT ACIER\n"
    texte = cc.commande(calcul, maillages, 1, mat, "  ACIER " + loi,
                        "  nom_mail= INT E_TOUT 7.8e-9\n  nom_mail= EXT E_TOUT 7.8e-9\n",
                        zone, "", appuis, CONTROLE % 30, "  CONTACT_TYPE %d\n" % type_contact + penalite,
                        tete=tete)
    kv.ecrit(os.path.join(rep, "r.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "r", nom)
    if not ok:
        return None
    passes = cc.iterations(sortie)
    ech.verifie(bool(passes) and passes[-1] > 0, "%s: passe acceptee sans iteration %s" % (nom, passes))
    esclaves, _ = cc.lit_cont(os.path.join(rep, "r.cont"))
    appuyes = [n for _, n, f in esclaves if max(abs(v) for v in f) > 0.]
    ech.verifie(len(appuyes) == len(esclaves) > 0, "%s: noeuds esclaves en contact %s" % (nom, esclaves))
    u = kv.lit_dpl(os.path.join(rep, "r1_dpl.points"))[noeud - 1][composante]
    tol = 0.01 if type_contact == 2 else 0.005
    print("%-32s passes %s, u = %.6e (attendu %.6e)" % (nom, passes, u, attendu))
    ech.verifie(abs(u - attendu) <= tol * abs(attendu), "%s: u = %.6e, attendu %.6e" % (nom, u, attendu))
    return u, sum(passes)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for genre in ("axi", "plan", "3D"):
        resultats = {}
        for type_contact in (1, 2, 3):
            for calcul in ("non_dynamique", "non_dyna_contact"):
                resultats[(type_contact, calcul)] = ligne(exe, ech, genre, calcul, type_contact)
            u = {c: resultats[(type_contact, c)] for c in ("non_dynamique", "non_dyna_contact")}
            if None not in u.values():
                ecart = abs(u["non_dyna_contact"][0] - u["non_dynamique"][0])
                ech.verifie(ecart <= 1e-4 * DELTA, "%s type %d: non_dyna_contact %.6e, non_dynamique %.6e"
                            % (genre, type_contact, u["non_dyna_contact"][0], u["non_dynamique"][0]))
        # type 3: the conditions of type 1, one operation each
        for calcul in ("non_dynamique", "non_dyna_contact"):
            r1, r3 = resultats[(1, calcul)], resultats[(3, calcul)]
            if r1 is None or r3 is None:
                continue
            ech.verifie(abs(r3[0] - r1[0]) <= 1e-4 * DELTA and r3[1] <= r1[1] + 2,
                        "%s %s: type 3 u = %.6e en %d iterations, type 1 u = %.6e en %d"
                        % (genre, calcul, r3[0], r3[1], r1[0], r1[1]))
    ech.fin()


if __name__ == "__main__":
    main()
