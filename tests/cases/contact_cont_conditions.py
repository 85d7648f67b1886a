"""The .cont forces of a frictionless contact held by linear conditions (CONTACT_TYPE 1 and 3):
a small block HAUT [0.25, 0.75]^2 x [1, 1.2] (slave, its 4 bottom nodes) stands on a cube BAS
[0, 1]^3 (master, its top face), one hexahedron each, steel; HAUT is held in UX and UY at
every node, BAS at its bottom; a downward load of 4 in all, on the top nodes of HAUT, or half
of it on the slave nodes themselves. The supports of the slave nodes take the block's lateral
expansion (their UX, UY reactions), the contact only the load:
  - each slave node's force is along the normal of the face (no tangential part), 1 by
    symmetry; the four add up to the load to 1e-8, whatever the share of the load applied on
    the slave nodes themselves;
  - the forces on the master nodes are those of the slaves shared by the shape functions at
    the contact points: each record adds up to minus its slave's force;
  - the support reactions of the slave nodes stay in the .reac listing.
The same with the top face of BAS and the block HAUT sloped (z = 1 + 0.1 x): the forces are
along the normal of the deformed face (computed here from the displacements of its nodes),
the supports of HAUT take their x part, and their z parts add up to the load to 1e-8."""
import os
import re

import contact_commun as cc
import kvcases as kv

CHARGE = 4.0



def maillages(pente):
    """The .kor and .lis files of HAUT and BAS, the top of BAS and the whole of HAUT moved
    up by pente x."""
    z = lambda x, z0: z0 + (pente * x if z0 >= 1. else 0.)
    xy = ((0, 0), (1, 0), (1, 1), (0, 1))

    def kor(nom, coins):
        lignes = "".join("  %d %r %r %r\n" % (i, x, y, zz) for i, (x, y, zz) in enumerate(coins, 1))
        return ("nom_maillage %s\nnoeuds\n  8 NOEUDS\n%selements\n  1 ELEMENTS\n"
                "  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n" % (nom, lignes))
    haut = [(0.25 + 0.5 * i, 0.25 + 0.5 * j, z(0.25 + 0.5 * i, h)) for h in (1., 1.2) for i, j in xy]
    bas = [(float(i), float(j), z(float(i), h)) for h in (0., 1.) for i, j in xy]
    return {"haut.kor": kor("HAUT", haut), "haut.lis": " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n N_TOUT 1 2 3 4 5 6 7 8\n E_TOUT 1\n",
            "bas.kor": kor("BAS", bas), "bas.lis": " N_BAS 1 2 3 4\n F_HAUT 1 4\n E_TOUT 1\n"}, bas


def normale_face(coins, s):
    """Unit normal of the bilinear face of corners coins (counterclockwise from (0, 0)) at
    the point of it nearest to s."""
    sub = lambda a, b: [a[c] - b[c] for c in range(3)]
    dot = lambda a, b: sum(a[c] * b[c] for c in range(3))
    xi = eta = 0.5
    for _ in range(50):
        w = ((1 - xi) * (1 - eta), xi * (1 - eta), xi * eta, (1 - xi) * eta)
        X = [sum(w[r] * coins[r][c] for r in range(4)) for c in range(3)]
        a = [(1 - eta) * (coins[1][c] - coins[0][c]) + eta * (coins[2][c] - coins[3][c]) for c in range(3)]
        b = [(1 - xi) * (coins[3][c] - coins[0][c]) + xi * (coins[2][c] - coins[1][c]) for c in range(3)]
        r = sub(s, X)
        aa, ab, bb = dot(a, a), dot(a, b), dot(b, b)
        det = aa * bb - ab * ab
        dxi, deta = (bb * dot(a, r) - ab * dot(b, r)) / det, (aa * dot(b, r) - ab * dot(a, r)) / det
        xi, eta = xi + dxi, eta + deta
        if abs(dxi) + abs(deta) < 1e-15:
            break
    n = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
    l = dot(n, n) ** 0.5
    return [v / l for v in n]


def commande(type_contact, part_esclaves):
    """part_esclaves: the share of the load applied on the slave nodes."""
    charges = "  nom_mail= HAUT N_HAUT PONCTUELLE 0. 0. %r\n" % (-(1 - part_esclaves) * CHARGE / 4)
    if part_esclaves:
        charges += "  nom_mail= HAUT N_BAS PONCTUELLE 0. 0. %r\n" % (-part_esclaves * CHARGE / 4)
    return cc.commande(
        "non_dynamique", "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n", 1,
        "  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n", "  ACIER ISOELAS\n    210000. 0.3\n",
        "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n", charges,
        "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_TOUT UX UY\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n",
        "  CONTACT_TYPE %d\n" % type_contact)


def cas(exe, ech, type_contact, part_esclaves, pente=0.0):
    nom = "type %d, part de la charge sur les esclaves %g, pente %g" % (type_contact, part_esclaves, pente)
    rep = kv.dossier("contact_cont_conditions")
    fichiers, bas = maillages(pente)
    for f, t in fichiers.items():
        kv.ecrit(os.path.join(rep, f), t)
    kv.ecrit(os.path.join(rep, "p.info"), commande(type_contact, part_esclaves))
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return
    esclaves, maitres = cc.lit_cont(os.path.join(rep, "p.cont"))
    if not ech.verifie(len(esclaves) == 4 and len(maitres) == 16,
                       "%s: %d forces esclaves, %d maitres" % (nom, len(esclaves), len(maitres))):
        return
    # the normal of the deformed face at each slave node
    uh = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    ub = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
    coins = [[bas[n - 1][c] + ub[n - 1][c] for c in range(3)] for n in (5, 6, 7, 8)]
    x_haut = [(0.25 + 0.5 * i, 0.25 + 0.5 * j, 1. + pente * (0.25 + 0.5 * i)) for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))]
    tangentielle, normales = 0.0, []
    for _, n, f in esclaves:
        s = [x_haut[n - 1][c] + uh[n - 1][c] for c in range(3)]
        nf = normale_face(coins, s)
        fn = sum(f[c] * nf[c] for c in range(3))
        tangentielle = max(tangentielle, max(abs(f[c] - fn * nf[c]) for c in range(3)))
        normales.append(fn)
    verticales = [f[2] for _, _, f in esclaves]
    print("%s: forces normales %s, tangentielle maxi %.3g" % (nom, normales, tangentielle))
    ech.verifie(tangentielle <= 1e-12 * CHARGE, "%s: force tangentielle %.3g" % (nom, tangentielle))
    ech.verifie(abs(sum(verticales) - CHARGE) <= 1e-8 * CHARGE,
                "%s: somme des forces verticales %.12g au lieu de %g" % (nom, sum(verticales), CHARGE))
    if pente == 0.0:
        ech.verifie(all(abs(fn - CHARGE / 4) <= 1e-8 * CHARGE for fn in normales),
                    "%s: forces normales %s au lieu de %g" % (nom, normales, CHARGE / 4))
    else:
        # the supports of HAUT hold the x part of the normal forces
        horizontale = sum(f[0] for _, _, f in esclaves)
        ech.verifie(abs(horizontale + pente * CHARGE) <= 1e-4 * pente * CHARGE,
                    "%s: somme des forces en x %.6g au lieu de %g" % (nom, horizontale, -pente * CHARGE))
    for k, (_, n, f) in enumerate(esclaves):
        somme = [sum(m[2][c] for m in maitres[4 * k:4 * k + 4]) for c in range(3)]
        ech.verifie(max(abs(somme[c] + f[c]) for c in range(3)) <= 1e-12 * CHARGE,
                    "%s: noeud %d, forces maitres %s pour la force %s" % (nom, n, somme, f))
    if pente != 0.0:
        return
    with open(os.path.join(rep, "p.reac")) as fr:
        reac = fr.read()
    # by symmetry the same magnitude at each, not a small one: the expansion held back
    appuis = [abs(float(v)) for v in re.findall(r"maillage 1, noeud [1-4], ddl = X[12], valeur = (\S+)", reac)]
    ech.verifie(len(appuis) == 8 and min(appuis) > 0.01 * CHARGE and max(appuis) - min(appuis) <= 1e-5 * max(appuis),
                "%s: reactions d'appui des esclaves %s" % (nom, appuis))


if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    for type_contact, part, pente in ((1, 0.0, 0.0), (3, 0.0, 0.0), (1, 0.5, 0.0), (1, 0.0, 0.1), (3, 0.0, 0.1)):
        cas(exe, ech, type_contact, part, pente)
    ech.fin()
