"""Slave nodes pressed onto the bulge of a curved quadratic master face. The master BAS is
one 20-node hexahedron [-1, 1]^3 whose top z = 1 is raised by B (2 - x^2 - y^2), B = 0.5:
its mid-side nodes at 1 + B, its centre (no node there) at 1 + 2B, past the box of the
face's nodes (and of the element's) by B. The punch HAUT of 2 x 2 x 1 hexahedra of side
0.5 and height 0.5 (slave, its bottom nodes) stands with its highest bottom node on the
face and its top is pressed by D = 0.02 (in 4 steps), held sideways. Rows: the punch
centred on the face's centre (its middle node alone reaches the face, at the centre) and
centred on (0.5, 0.3) (its corner node nearest the centre alone reaches it, on the bulge's
slope), x CONTACT_TYPE 1 and 2 x non_dynamique and non_dyna_contact. Each checks: exit 0;
the node that reaches the face in the .cont; a force on the punch's top of the order of
E D times the punch's side (the press is met); no bottom node of the punch inside the
master: its height over the face at its place at the end (the serendipity face of its
8 nodes, by Newton on the face's parameters) above minus the accuracy of a point on a face
(1e-4 of the face's diagonal) with linear conditions, minus twice the penetration
F / (f K S^2 / V) of the penalty otherwise (S, V those of the flat cube: the bulge only
stiffens the penalty); the penalty's force that of the linear conditions within twice that
penetration over D."""
import os

import contact_commun as cc
import contact_faces_triangulaires as cft
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
B = 0.5          # the bulge of the top face at its mid-side nodes
D = 0.02         # the press
F_PEN = 100.     # PENALISATION_PENETRATION of type 2
ARETES = [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 5), (2, 6), (3, 7), (4, 5), (5, 6), (6, 7), (7, 4)]
# the top face's nodes and their parameters on it
FACE = {5: (-1, -1), 6: (1, -1), 7: (1, 1), 8: (-1, 1), 17: (0, -1), 18: (1, 0), 19: (0, 1), 20: (-1, 0)}


def cote(x, y):
    return 1 + B * (2 - x * x - y * y)


def commande(rep, type_contact, calcul, centre):
    c = [(-1, -1, -1), (1, -1, -1), (1, 1, -1), (-1, 1, -1), (-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)]
    p = list(c) + [cft.milieu(c[a], c[b]) for a, b in ARETES]
    cb = [(q[0], q[1], q[2] + B * (2 - q[0] ** 2 - q[1] ** 2) * 0.5 * (q[2] + 1)) for q in p]
    rb = {"N_BAS": [i for i, q in enumerate(cb, 1) if q[2] == -1], "E_TOUT": [1], "F_HAUT": [1, 4]}
    xs, ys = [centre[0] + d for d in (-0.25, 0., 0.25)], [centre[1] + d for d in (-0.25, 0., 0.25)]
    z0 = max(cote(x, y) for x in xs for y in ys)
    ch, eh, rh = cc.bloc(xs, ys, [z0, z0 + 0.5])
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
    # the bottom node that stands on the face
    touche = [n for n in rh["N_BAS"] if abs(ch[n - 1][2] - cote(*ch[n - 1][:2])) < 1e-12]
    return ch, cb, rh["N_BAS"], touche


def phi(a, b):
    """The serendipity shape functions of FACE at (a, b)."""
    r = {}
    for n, (xi, eta) in FACE.items():
        if xi != 0 and eta != 0:
            r[n] = 0.25 * (1 + xi * a) * (1 + eta * b) * (xi * a + eta * b - 1)
        elif xi == 0:
            r[n] = 0.5 * (1 - a * a) * (1 + eta * b)
        else:
            r[n] = 0.5 * (1 + xi * a) * (1 - b * b)
    return r


def hauteur(pos, X):
    """The height of X over the face of nodes' positions pos at X's place."""
    a = b = 0.
    f = lambda a, b, k: sum(w * pos[n][k] for n, w in phi(a, b).items())
    for _ in range(50):
        r = [f(a, b, k) - X[k] for k in (0, 1)]
        h = 1e-7
        J = [[(f(a + h, b, k) - f(a, b, k)) / h, (f(a, b + h, k) - f(a, b, k)) / h] for k in (0, 1)]
        d = J[0][0] * J[1][1] - J[0][1] * J[1][0]
        da, db = (J[1][1] * r[0] - J[0][1] * r[1]) / d, (-J[1][0] * r[0] + J[0][0] * r[1]) / d
        a, b = a - da, b - db
        if abs(da) + abs(db) < 1e-14:
            break
    return X[2] - f(a, b, 2)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    K = E / (3 * (1 - 2 * NU))
    for centre in ((0., 0.), (0.5, 0.3)):
        for calcul in ("non_dynamique", "non_dyna_contact"):
            forces = {}
            for t in (1, 2):
                nom = "poincon en %r, %s, type %d" % (centre, calcul, t)
                rep = kv.dossier("contact_face_bombee")
                ch, cb, bas, touche = commande(rep, t, calcul, centre)
                ok, _ = cc.lance(exe, ech, rep, "p", nom)
                if not ok:
                    continue
                F = kv.resultante_reac(rep, "N_HAUT", "p.reac")
                es, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
                uh = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
                ub = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
                pos = {n: [cb[n - 1][k] + ub[n - 1][k] for k in range(3)] for n in FACE}
                hauteurs = {n: hauteur(pos, [ch[n - 1][k] + uh[n - 1][k] for k in range(3)]) for n in bas}
                # the reaction of the held top, up against the press
                Fz = F[2] if F else 0.
                print("%s: force %r, noeuds %s du .cont, hauteur mini %.3g"
                      % (nom, Fz, sorted(n for m, n, _ in es if m == 1), min(hauteurs.values())))
                dans_cont = {n for m, n, _ in es if m == 1}
                ech.verifie(set(touche) <= dans_cont, "%s: noeuds %s absents du .cont" % (nom, sorted(set(touche) - dans_cont)))
                ech.verifie(Fz > 1e-3 * E * D * 0.5 ** 2, "%s: pas de force sur le poincon (%r)" % (nom, F))
                penetration = 2 * Fz / (F_PEN * K * 4. ** 2 / 8.)
                borne = 1e-4 * 8 ** 0.5 if t == 1 else penetration
                for n, h in sorted(hauteurs.items()):
                    ech.verifie(h >= -borne, "%s: noeud %d a %.3g dans le maitre" % (nom, n, -h))
                forces[t] = (Fz, penetration)
            if len(forces) == 2:
                (F1, _), (F2, pen) = forces[1], forces[2]
                ech.verifie(abs(F2 - F1) <= pen / D * F1,
                            "poincon en %r, %s: force %r en penalisation, %r en conditions" % (centre, calcul, F2, F1))
    ech.fin()


if __name__ == "__main__":
    main()
