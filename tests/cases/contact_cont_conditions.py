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
  - the support reactions of the slave nodes stay in the .reac listing."""
import os
import re

import contact_commun as cc
import kvcases as kv

CHARGE = 4.0

HAUT = """nom_maillage HAUT
noeuds
  8 NOEUDS
  1 0.25 0.25 1.
  2 0.75 0.25 1.
  3 0.75 0.75 1.
  4 0.25 0.75 1.
  5 0.25 0.25 1.2
  6 0.75 0.25 1.2
  7 0.75 0.75 1.2
  8 0.25 0.75 1.2
elements
  1 ELEMENTS
  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8
"""
HAUT_LIS = " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n N_TOUT 1 2 3 4 5 6 7 8\n E_TOUT 1\n"
BAS = """nom_maillage BAS
noeuds
  8 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
  3 1. 1. 0.
  4 0. 1. 0.
  5 0. 0. 1.
  6 1. 0. 1.
  7 1. 1. 1.
  8 0. 1. 1.
elements
  1 ELEMENTS
  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8
"""
BAS_LIS = " N_BAS 1 2 3 4\n F_HAUT 1 4\n E_TOUT 1\n"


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
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n",
        "  CONTACT_TYPE %d\n" % type_contact)


def cas(exe, ech, type_contact, part_esclaves):
    nom = "type %d, part de la charge sur les esclaves %g" % (type_contact, part_esclaves)
    rep = kv.dossier("contact_cont_conditions")
    for f, t in (("haut.kor", HAUT), ("haut.lis", HAUT_LIS), ("bas.kor", BAS), ("bas.lis", BAS_LIS)):
        kv.ecrit(os.path.join(rep, f), t)
    kv.ecrit(os.path.join(rep, "p.info"), commande(type_contact, part_esclaves))
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return
    esclaves, maitres = cc.lit_cont(os.path.join(rep, "p.cont"))
    if not ech.verifie(len(esclaves) == 4 and len(maitres) == 16,
                       "%s: %d forces esclaves, %d maitres" % (nom, len(esclaves), len(maitres))):
        return
    tangentielle = max(max(abs(f[0]), abs(f[1])) for _, _, f in esclaves)
    normales = [f[2] for _, _, f in esclaves]
    print("%s: forces normales %s, tangentielle maxi %.3g" % (nom, normales, tangentielle))
    ech.verifie(tangentielle <= 1e-12 * CHARGE, "%s: force tangentielle %.3g" % (nom, tangentielle))
    ech.verifie(abs(sum(normales) - CHARGE) <= 1e-8 * CHARGE,
                "%s: somme des forces normales %.12g au lieu de %g" % (nom, sum(normales), CHARGE))
    ech.verifie(all(abs(fn - CHARGE / 4) <= 1e-8 * CHARGE for fn in normales),
                "%s: forces normales %s au lieu de %g" % (nom, normales, CHARGE / 4))
    for k, (_, n, f) in enumerate(esclaves):
        somme = [sum(m[2][c] for m in maitres[4 * k:4 * k + 4]) for c in range(3)]
        ech.verifie(max(abs(somme[c] + f[c]) for c in range(3)) <= 1e-12 * CHARGE,
                    "%s: noeud %d, forces maitres %s pour la force %s" % (nom, n, somme, f))
    with open(os.path.join(rep, "p.reac")) as fr:
        reac = fr.read()
    # by symmetry the same magnitude at each, not a small one: the expansion held back
    appuis = [abs(float(v)) for v in re.findall(r"maillage 1, noeud [1-4], ddl = X[12], valeur = (\S+)", reac)]
    ech.verifie(len(appuis) == 8 and min(appuis) > 0.01 * CHARGE and max(appuis) - min(appuis) <= 1e-5 * max(appuis),
                "%s: reactions d'appui des esclaves %s" % (nom, appuis))


if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    for type_contact, part in ((1, 0.0), (3, 0.0), (1, 0.5)):
        cas(exe, ech, type_contact, part)
    ech.fin()
