"""Slave nodes near the edge of a master face: an aluminium cube HAUT (E = 70000, nu = 0.33,
slave, its 4 bottom nodes) pressed on a steel cube BAS (E = 210000, nu = 0.3, master, its top
face) of the same width 10, one hexahedron each, rollers on x = 0 and y = 0, BAS held at its
bottom, the top of HAUT moved down by 0.01 in two increments, frictionless penalty contact
(factor 100) or linear conditions. HAUT expands sideways three times more than BAS: three
of its bottom corners end past the edges of the master face, by about 1.7e-3 (1.7e-4 of
the face).
  - The nodes keep their contact (the default accuracy of the point on the face, and 0.01
    given; and with linear conditions): the 4 slave nodes carry the load, their forces add
    up to the reaction of the moved top to 1e-8, and none sinks into the master by more than
    the penalty's compliance F / (f K S^2 / V) (1e-9 of the side with linear conditions).
  - HAUT moved sideways by 1 as well (while it is pressed): two nodes leave the face by a
    tenth of it; each loss of a node that still presses is reported."""
import os
import re

import contact_commun as cc
import kvcases as kv

FACT = 100.0
K_ACIER = 210000.0 / (3 * (1 - 2 * 0.3))
COTE = 10.0


def cube(rep, racine, nom, z0):
    c, e, r = cc.bloc([0.0, COTE], [0.0, COTE], [z0, z0 + COTE])
    return cc.ecrit_maillage(rep, racine, nom, c, e, "HEXAEDRE LINEAIRE", r)


def commande(rep, para_contact="", glisse=False, type_contact=2):
    maillages = cube(rep, "haut", "HAUT", COTE) + cube(rep, "bas", "BAS", 0.0)
    blocages = "  nom_mail= BAS N_BAS UZ\n  nom_mail= BAS N_X0 UX\n  nom_mail= BAS N_Y0 UY\n"
    if glisse:
        blocages += "  nom_mail= HAUT N_TOUT 'UX= 1.'\n  nom_mail= HAUT N_TOUT UY\n"
    else:
        blocages += "  nom_mail= HAUT N_X0 UX\n  nom_mail= HAUT N_Y0 UY\n"
    blocages += "  nom_mail= HAUT N_HAUT 'UZ= -0.01'\n"
    return cc.commande(
        "non_dynamique", maillages, 1,
        "  nom_mail= HAUT E_TOUT ALU\n  nom_mail= BAS E_TOUT ACIER\n",
        "  ALU ISOELAS\n    70000. 0.33\n  ACIER ISOELAS\n    210000. 0.3\n",
        "  nom_mail= HAUT E_TOUT 2.7e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n", "", blocages,
        "  DELTAt 0.5\n  DELTAtMAXI 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
        "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION %r\n" % (type_contact, FACT) + para_contact)


def torseur_z(chemin, maillage, ref):
    with open(chemin) as f:
        texte = f.read()
    m = re.search(r"nom_maillage %s nom_ref %s\s*\n\s*F=\s*(\S+)\s+(\S+)\s+(\S+)" % (maillage, ref), texte)
    return float(m.group(3)) if m else None


def lance(exe, ech, nom, para_contact="", glisse=False, type_contact=2):
    rep = kv.dossier("contact_bord_de_face")
    kv.ecrit(os.path.join(rep, "p.info"), commande(rep, para_contact, glisse, type_contact))
    ok, sortie = cc.lance(exe, ech, rep, "p", nom)
    return (rep, sortie) if ok else (None, sortie)


def penetration(rep, esclaves):
    """Largest sinking of a slave node under the master face, the face taken bilinear in its
    nodes' positions and extended past its edges."""
    xh = {n: x for n, x in enumerate(cc.bloc([0.0, COTE], [0.0, COTE], [COTE, 2 * COTE])[0], 1)}
    xb = {n: x for n, x in enumerate(cc.bloc([0.0, COTE], [0.0, COTE], [0.0, COTE])[0], 1)}
    uh = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    ub = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
    pos = lambda x, u, n: [x[n][c] + u[n - 1][c] for c in range(3)]
    face = [pos(xb, ub, n) for n in (5, 6, 8, 7)]   # counterclockwise from (0, 0)
    pire = 0.0
    for n in esclaves:
        s = pos(xh, uh, n)
        xi = (s[0] - face[0][0]) / (face[1][0] - face[0][0])
        eta = (s[1] - face[0][1]) / (face[3][1] - face[0][1])
        z = ((1 - xi) * (1 - eta) * face[0][2] + xi * (1 - eta) * face[1][2] + xi * eta * face[2][2]
             + (1 - xi) * eta * face[3][2])
        pire = max(pire, z - s[2])
    return pire


if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, para, type_contact in (("precision par defaut", "", 2),
                                    ("precision 0.01", "  PRECISION_PT_SUR_FRONTIERE 0.01\n", 2),
                                    ("conditions lineaires", "", 1)):
        rep, sortie = lance(exe, ech, nom, para, type_contact=type_contact)
        if rep is None:
            continue
        esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
        charge = torseur_z(os.path.join(rep, "p.reac"), "HAUT", "N_HAUT")
        somme = sum(f[2] for _, _, f in esclaves)
        pene = penetration(rep, [1, 2, 3, 4])
        # an inner corner node carries a quarter of the load on a master face of S^2 / V = COTE;
        # a linear condition puts the node on the face
        compliance = charge / 4 / (FACT * K_ACIER * COTE) if type_contact == 2 else 1e-9 * COTE
        print("%s: %d noeuds en contact, somme %.10g, charge %s, penetration maxi %.3g (compliance %.3g)"
              % (nom, len(esclaves), somme, charge, pene, compliance))
        ech.verifie(len(esclaves) == 4, "%s: %d noeuds en contact au lieu de 4" % (nom, len(esclaves)))
        ech.verifie(charge is not None and abs(somme - charge) <= 1e-8 * abs(charge),
                    "%s: forces de contact %.10g pour la charge %s" % (nom, somme, charge))
        ech.verifie(pene <= 1.01 * compliance, "%s: penetration %.3g, compliance %.3g" % (nom, pene, compliance))
        ech.verifie("perd son contact" not in sortie, "%s: un noeud perd son contact" % nom)
    rep, sortie = lance(exe, ech, "bloc glisse", glisse=True)
    if rep is not None:
        pertes = sorted(set(int(n) for n in re.findall(r"le noeud esclave (\d+) du maillage 1 perd son contact alors "
                                                        r"qu'il appuie encore", sortie)))
        esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
        restants = sorted(n for _, n, _ in esclaves)
        print("bloc glisse: pertes signalees %s, noeuds en contact %s" % (pertes, restants))
        # the nodes of x = 0 (1 and 3) stay on the face, those of x = COTE (2 and 4) leave it
        ech.verifie(pertes == [2, 4] and restants == [1, 3],
                    "bloc glisse: pertes signalees %s, noeuds en contact %s" % (pertes, restants))
    ech.fin()
