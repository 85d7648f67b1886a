"""Slave faces whose corners carry a negative share of a uniform pressure. A steel punch HAUT
of 2 x 2 x 1 cells of 0.5 (x, y in [0, 1], z in [0.5, 1]) stands on a base BAS of the same
cells below it (slave: the punch's bottom nodes; master: the base's top faces), both held
by symmetry on x = 0 and y = 0, the base on its bottom; the punch's top is pressed down by
1e-3 in one step, frictionless. In the block of the same cells in one piece the interface
carries a uniform pressure, whose nodal forces on an 8-node face (20-node hexahedra) are
-1/12 of the face's load at each corner and 1/3 at each mid-side node: a contact of nodes
on faces, which cannot pull, releases those corners, the punch comes off the base there and
carries less.
Rows:
  - the 20-node punch on each master family (20-, 8- and 27-node hexahedra, 6-node wedges,
    4-node tetrahedra) x CONTACT_TYPE 1, 2, 3: the warning of the start names the zone and
    its 9 corner nodes, once; the run ends with exit 0 and a force below that of the
    20-node block in one piece, by no more than the manual states (a quarter);
  - 27-node hexahedra and 15-node wedges (their contact faces are the 9-node quadrangles and
    the 6-node triangles, whose corners' shares are 1/36 and 0) and 8-node hexahedra on
    themselves, types 1, 2, 3: no warning, and the force of their block in one piece, to the
    iterations' precision with linear conditions, within the penalty's compliance with it;
  - the 20-node punch glued (glue_contact): a glued node holds a tension, no warning, and the
    force of the block in one piece.
The forces are the resultants of the .reac on the punch's driven top."""
import os

import contact_commun as cc
import contact_frottement_familles as ff
import kvcases as kv

E, NU = 210000.0, 0.3
APPUI = -1e-3
PAS, H = 0.5, 0.5
# the 27-node hexahedra with 27 points: with the 8 of the standard kind a block of them has a
# mode of zero energy
GENRES = dict(ff.GENRES, H20="HEXAEDRE QUADRATIQUE")
# with linear conditions the force is that of the converged balance, PRECISION 1e-8 of the
# largest force, on some 20 nodes
TOL_LINEAIRE = 1e-6
# the penalty (factor 100 K S^2 / V, 8.75e6 per unit length of penetration on these faces)
# leaves penetrations near 35 N / 8.75e6 = 4e-6, 4e-3 of the press, under the most loaded node;
# an order of its share above
TOL_PENALISATION = 2e-2
# the manual: a 20-node punch carries up to a quarter less than the block in one piece
BORNE_COINS = 0.25
MOT = "sont des coins de faces"


def bloc(f, z0, nz):
    """Cells of family f over [0, 1] x [0, 1] x [z0, z0 + nz H]; its mesh and its top faces."""
    m, haut = ff.partie(f, 0.0, 1.0, z0, 3)
    for k in range(1, nz):
        m2, haut = ff.partie(f, 0.0, 1.0, z0 + k * H, 3)
        decale = len(m.elements)
        for e in m2.elements:
            m.elements.append([m.noeud(m2.coords[n - 1]) for n in e])
        haut = [(e + decale, j) for e, j in haut]
    return m, haut


def references(m, haut, bas):
    sur = lambda a, v: [n for n, p in enumerate(m.coords, 1) if abs(p[a] - v) < 1e-9]
    zs = [p[2] for p in m.coords]
    return {"E_TOUT": list(range(1, len(m.elements) + 1)), bas: sur(2, min(zs)), "N_TOP": sur(2, max(zs)),
            "N_X0": sur(0, 0.0), "N_Y0": sur(1, 0.0), "F_HAUT": [v for e, k in haut for v in (e, k)]}


def controle(type_contact):
    return ("  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
            "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n" % type_contact)


def force(exe, ech, rep, nom, info):
    kv.ecrit(os.path.join(rep, "p.info"), info)
    ok, sortie = cc.lance(exe, ech, rep, "p", nom, attente=600)
    f = kv.resultante_reac(rep, "N_TOP", "p.reac") if ok else None
    ech.verifie(f is not None, "%s: pas de resultante sur N_TOP" % nom)
    return (abs(f[2]) if f is not None else None), sortie


def un_seul_tenant(exe, ech, f):
    nom = "%s_un_seul_tenant" % f
    rep = kv.dossier("contact_coins_tendus_" + nom)
    m, _ = bloc(f, 0.0, 2)
    r = references(m, [], "N_SOCLE")
    del r["F_HAUT"]
    texte = cc.ecrit_maillage(rep, "un", "UN", m.coords, m.elements, GENRES[f], r)
    c, _ = controle(0)
    info = kv.commande(texte, ("  nom_mail= UN E_TOUT ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
                       "  nom_mail= UN E_TOUT 7.8e-9\n", "",
                       "  nom_mail= UN N_SOCLE UZ\n  nom_mail= UN N_X0 UX\n  nom_mail= UN N_Y0 UY\n"
                       "  nom_mail= UN N_TOP 'UZ= %r'\n" % APPUI, c)
    return force(exe, ech, rep, nom, info)[0]


def paire(exe, ech, fe, fm, type_contact, entete="zone_contact"):
    nom = "%s_sur_%s_type%d%s" % (fe, fm, type_contact, "" if entete == "zone_contact" else "_" + entete)
    rep = kv.dossier("contact_coins_tendus_" + nom)
    haut, _ = bloc(fe, H, 1)
    bas, fb = bloc(fm, 0.0, 1)
    rh, rb = references(haut, [], "N_BAS"), references(bas, fb, "N_SOCLE")
    del rh["F_HAUT"]
    texte = (cc.ecrit_maillage(rep, "haut", "HAUT", haut.coords, haut.elements, GENRES[fe], rh)
             + cc.ecrit_maillage(rep, "bas", "BAS", bas.coords, bas.elements, GENRES[fm], rb))
    c, pc = controle(type_contact)
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (n, l) for n in ("HAUT", "BAS"))
    info = cc.commande("non_dynamique", texte, 1, deux("E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (E, NU),
                       deux("E_TOUT 7.8e-9"), "%s\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n" % entete, "",
                       "  nom_mail= BAS N_SOCLE UZ\n" + deux("N_X0 UX") + deux("N_Y0 UY")
                       + "  nom_mail= HAUT N_TOP 'UZ= %r'\n" % APPUI, c, pc)
    f, sortie = force(exe, ech, rep, nom, info)
    return nom, f, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sanitise = kv.sanitise(exe)
    ref = {f: un_seul_tenant(exe, ech, f) for f in ("H20", "H27", "P15", "H8")}
    print("un seul tenant: %s" % ref)
    if None in ref.values():
        ech.fin()
    types = (1, 2) if sanitise else (1, 2, 3)
    # the 20-node punch on each master family: warned, low by at most the bound
    for fm in ("H20", "H8", "H27", "P6", "T4"):
        for t in types:
            if sanitise and fm not in ("H20", "T4"):
                continue
            nom, f, sortie = paire(exe, ech, "H20", fm, t)
            ech.verifie(sortie.count(MOT) == 1 and "zone de contact 1 : 9 noeud(s) esclave(s)" in sortie,
                        "%s: l'avertissement des 9 coins n'est pas donne une fois" % nom)
            if f is not None:
                ecart = (ref["H20"] - f) / ref["H20"]
                print("%s: %.6f N, %.4f sous le bloc d'un seul tenant" % (nom, f, ecart))
                ech.verifie(0.0 < ecart <= BORNE_COINS, "%s: %.6f N contre %.6f d'un seul tenant" % (nom, f, ref["H20"]))
    # faces with no negative share: no warning, the block in one piece
    for fe in ("H27", "P15", "H8"):
        for t in types:
            if sanitise and fe == "H8":
                continue
            nom, f, sortie = paire(exe, ech, fe, fe, t)
            ech.verifie(MOT not in sortie, "%s: avertissement donne a tort" % nom)
            if f is not None:
                tol = TOL_PENALISATION if t == 2 else TOL_LINEAIRE
                print("%s: %.9f N contre %.9f" % (nom, f, ref[fe]))
                ech.verifie(abs(f - ref[fe]) <= tol * ref[fe], "%s: %.9f N contre %.9f d'un seul tenant" % (nom, f, ref[fe]))
    # glued: the corners hold their tension
    nom, f, sortie = paire(exe, ech, "H20", "H20", 1, "glue_contact")
    ech.verifie(MOT not in sortie, "%s: avertissement donne a tort" % nom)
    if f is not None:
        ech.verifie(abs(f - ref["H20"]) <= TOL_LINEAIRE * ref["H20"], "%s: %.9f N contre %.9f" % (nom, f, ref["H20"]))
    ech.fin()


if __name__ == "__main__":
    main()
