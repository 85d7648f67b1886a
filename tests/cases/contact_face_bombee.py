"""A slave node pressed onto the bulge of a curved quadratic master face. The master BAS is
one 20-node hexahedron [-1, 1]^3 whose top z = 1 is raised by B (2 - x^2 - y^2), B = 0.5:
its mid-side nodes at 1 + B, its centre (no node there) at 1 + 2B, past the box of the
face's nodes by B. The punch HAUT of 2 x 2 x 1 hexahedra [-0.25, 0.25]^2 x [2, 2.5] (slave,
its bottom nodes) stands with its middle node on that centre and is pressed by D = 0.02 at
its top (in 4 steps): the middle node alone reaches the face. Rows: CONTACT_TYPE 1 and 2 x
non_dynamique and non_dyna_contact. Each checks: exit 0; the middle node in the .cont; a
force on the punch's top (the press is met); the middle node not inside the master: its
height over the face's centre (the serendipity face at the end, -1/4 of its corners and
1/2 of its mid-side nodes) above minus the accuracy of a point on a face (1e-4 of the
face's diagonal) with linear conditions, minus twice the penetration F / (f K S^2 / V) of
the penalty otherwise (S, V those of the flat cube: the bulge only stiffens it); the
penalty's force that of the linear conditions within twice that penetration over D."""
import os

import contact_commun as cc
import contact_faces_triangulaires as cft
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
B = 0.5          # the bulge of the top face at its mid-side nodes
D = 0.02         # the press
F_PEN = 100.     # PENALISATION_PENETRATION of type 2
ARETES = [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 5), (2, 6), (3, 7), (4, 5), (5, 6), (6, 7), (7, 4)]


def commande(rep, type_contact, calcul):
    c = [(-1, -1, -1), (1, -1, -1), (1, 1, -1), (-1, 1, -1), (-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)]
    p = list(c) + [cft.milieu(c[a], c[b]) for a, b in ARETES]
    cb = [(q[0], q[1], q[2] + B * (2 - q[0] ** 2 - q[1] ** 2) * 0.5 * (q[2] + 1)) for q in p]
    rb = {"N_BAS": [i for i, q in enumerate(cb, 1) if q[2] == -1], "E_TOUT": [1], "F_HAUT": [1, 4]}
    ch, eh, rh = cc.bloc([-0.25, 0., 0.25], [-0.25, 0., 0.25], [1 + 2 * B, 1.5 + 2 * B])
    m = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
         + cc.ecrit_maillage(rep, "bas", "BAS", cb, [list(range(1, 21))], "HEXAEDRE QUADRATIQUE", rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (x, l) for x in ("HAUT", "BAS"))
    para = "  CONTACT_TYPE %d\n" % type_contact
    if type_contact == 2:
        para += "  PENALISATION_PENETRATION %r\n" % F_PEN
    texte = cc.commande(calcul, m, 1, deux("E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (E, NU),
                        deux("E_TOUT %r" % RHO),
                        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n", "",
                        "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_HAUT UX UY 'UZ= %r'\n" % -D,
                        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n", para)
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    # the punch's middle bottom node, and the top face's corners and mid-side nodes
    milieu = [n for n in rh["N_BAS"] if ch[n - 1][:2] == (0., 0.)][0]
    return ch, cb, milieu, [5, 6, 7, 8], [17, 18, 19, 20]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    K = E / (3 * (1 - 2 * NU))
    for calcul in ("non_dynamique", "non_dyna_contact"):
        forces = {}
        for t in (1, 2):
            nom = "%s, type %d" % (calcul, t)
            rep = kv.dossier("contact_face_bombee")
            ch, cb, milieu, coins, milieux = commande(rep, t, calcul)
            ok, _ = cc.lance(exe, ech, rep, "p", nom)
            if not ok:
                continue
            F = kv.resultante_reac(rep, "N_HAUT", "p.reac")
            es, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
            uh = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
            ub = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
            z = lambda n: cb[n - 1][2] + ub[n - 1][2]
            face = -0.25 * sum(z(n) for n in coins) + 0.5 * sum(z(n) for n in milieux)
            X = [a + b for a, b in zip(ch[milieu - 1], uh[milieu - 1])]
            hauteur = X[2] - face
            # the reaction of the held top, up against the press
            Fz = F[2] if F else 0.
            print("%s: force %r, noeud %d a %.4g au-dessus de la face (x %.2g, y %.2g)"
                  % (nom, Fz, milieu, hauteur, X[0], X[1]))
            ech.verifie(any(n == milieu for m, n, _ in es if m == 1), "%s: noeud %d absent du .cont" % (nom, milieu))
            # the press meets the face: a force of the order of E D times the punch's side
            ech.verifie(Fz > 1e-3 * E * D * 0.5 ** 2, "%s: pas de force sur le poincon (%r)" % (nom, F))
            # the node stays at the face's centre by symmetry, to the rounding of the solve
            ech.verifie(abs(X[0]) < 1e-9 and abs(X[1]) < 1e-9, "%s: noeud %d hors du centre %r" % (nom, milieu, X))
            penetration = 2 * Fz / (F_PEN * K * 4. ** 2 / 8.)
            borne = 1e-4 * 8 ** 0.5 if t == 1 else penetration
            ech.verifie(hauteur >= -borne, "%s: noeud %d a %.3g dans le maitre" % (nom, milieu, -hauteur))
            forces[t] = (Fz, penetration)
        if len(forces) == 2:
            (F1, _), (F2, pen) = forces[1], forces[2]
            ech.verifie(abs(F2 - F1) <= pen / D * F1, "%s: force %r en penalisation, %r en conditions" % (calcul, F2, F1))
    ech.fin()


if __name__ == "__main__":
    main()
