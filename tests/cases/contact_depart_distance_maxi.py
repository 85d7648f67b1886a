"""Slave nodes that start inside the master further than DISTANCE_MAXI_AU_PT_PROJETE: no
face may take them, and the run stops before its first increment, naming each node with its
master element and the settings that decide it (their values too), exit 1.

Models:
  - "cubes": a unit cube of one hexahedron meshed 0.02 into another, loaded by 1 down on its
    top; its 4 slave nodes lie on the side faces of the master element, below its top;
  - the overlaps of 0.01 of contact_depart_recouvrement: the axisymmetric shrink fit (5
    slave nodes, 3 inside the master elements, 2 on their edges), the plane-strain slabs and
    the 3D blocks (4 slave nodes on the side faces of the master element).
Rows of the stop, DISTANCE_MAXI_AU_PT_PROJETE 0.001: the four models x CONTACT_TYPE 1, 2
and 3 x non_dynamique, non_dyna_contact and dynamique_implicite (the same first search).
Rows of the control, DISTANCE_MAXI_AU_PT_PROJETE 0.05, above the overlap: the three
overlaps x types 1, 2 and 3 x both static calculations run, each equal to its run without the
distance (the table of contact_depart_recouvrement).
In the sanitized build each model and type runs one calculation of the stop, in turn, and the
control rows one static calculation each.
"""
import os

import contact_commun as cc
import contact_depart_recouvrement as rec
import kvcases as kv

CALCULS = ("non_dynamique", "non_dyna_contact", "dynamique_implicite")
MESSAGE = "noeud(s) esclave(s) sont initialement a l'interieur d'un element maitre"


def cubes(rep):
    """The cubes model, in the form of rec.modele (no closed form: the run stops)."""
    ch, eh, rh = cc.bloc([0.0, 1.0], [0.0, 1.0], [0.98, 1.98])
    cb, eb, rb = cc.bloc([0.0, 1.0], [0.0, 1.0], [0.0, 1.0])
    m = cc.ecrit_maillage(rep, "int", "INT", ch, eh, "HEXAEDRE LINEAIRE", rh)
    m += cc.ecrit_maillage(rep, "ext", "EXT", cb, eb, "HEXAEDRE LINEAIRE", rb)
    appuis = "".join("  nom_mail= %s N_X0 UX\n  nom_mail= %s N_Y0 UY\n" % (n, n) for n in ("INT", "EXT"))
    return ("", m, "ISOELAS\n    %g %g\n" % (rec.E, rec.NU), "zone_contact\n  nom_mail= INT N_BAS nom_mail= EXT F_HAUT\n",
            appuis + "  nom_mail= EXT N_BAS UZ\n", None, None, None)


def lance(exe, ech, genre, calcul, type_contact, distance):
    """Runs a row; returns (code, output, folder, the slave nodes)."""
    rep = kv.dossier("distance_maxi")
    modele = cubes(rep) if genre == "cubes" else rec.modele(rep, genre)
    tete, maillages, loi, zone, appuis = modele[:5]
    charges = "  nom_mail= INT N_HAUT PONCTUELLE 0. 0. -1.\n" if genre == "cubes" else ""
    para = "  CONTACT_TYPE %d\n  DISTANCE_MAXI_AU_PT_PROJETE %r\n" % (type_contact, distance)
    if type_contact == 2:
        para += "  PENALISATION_PENETRATION 100.\n"
    texte = cc.commande(calcul, maillages, 1, "  nom_mail= INT E_TOUT ACIER\n  nom_mail= EXT E_TOUT ACIER\n",
                        "  ACIER " + loi, "  nom_mail= INT E_TOUT 7.8e-9\n  nom_mail= EXT E_TOUT 7.8e-9\n", zone,
                        charges, appuis, rec.CONTROLE % 30, para, tete=tete)
    kv.ecrit(os.path.join(rep, "r.info"), texte)
    code, sortie = kv.lance(exe, rep, "r")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (genre, sortie))
    # the slave nodes: the reference of the zone, as int.lis lists it
    ref = zone.split("zone_contact")[1].split()[2]
    with open(os.path.join(rep, "int.lis")) as f:
        lignes = [l.split() for l in f.read().splitlines()]
    esclaves = [int(v) for l in lignes if l and l[0] == ref for v in l[1:]]
    return code, sortie, rep, esclaves


def arret(exe, ech, genre, calcul, type_contact):
    nom = "%s %s type %d" % (genre, calcul, type_contact)
    code, sortie, _, esclaves = lance(exe, ech, genre, calcul, type_contact, 0.001)
    print("%-36s code %d, %d noeuds esclaves" % (nom, code, len(esclaves)))
    ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: le calcul a commence" % nom)
    ech.verifie("%d %s" % (len(esclaves), MESSAGE) in sortie, "%s: pas de message\n%s" % (nom, kv.fin_de_sortie(sortie)))
    for n in esclaves:
        ech.verifie("noeud %d du maillage 1 dans l'element " % n in sortie, "%s: noeud %d non nomme" % (nom, n))
    for reglage in ("DISTANCE_MAXI_AU_PT_PROJETE = 0.001", "AJOUT_EXTRA_BOITE_PRELOCALISATION = 0"):
        ech.verifie(reglage in sortie, "%s: %s non donne" % (nom, reglage))


def controle(exe, ech, genre, calcul, type_contact, sans_distance):
    nom = "%s %s type %d, distance 0.05" % (genre, calcul, type_contact)
    code, sortie, rep, _ = lance(exe, ech, genre, calcul, type_contact, 0.05)
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return
    noeud, composante = rec.modele(kv.dossier("distance_maxi"), genre)[5:7]
    u = kv.lit_dpl(os.path.join(rep, "r1_dpl.points"))[noeud - 1][composante]
    print("%-36s u = %.6e (sans la distance %s)" % (nom, u, sans_distance))
    ech.verifie(sans_distance is not None and abs(u - sans_distance) <= 1e-9 * abs(sans_distance),
                "%s: u = %r, sans la distance %r" % (nom, u, sans_distance))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    partiel = kv.sanitise(exe)
    for g, genre in enumerate(("cubes", "axi", "plan", "3D")):
        for type_contact in (1, 2, 3):
            calculs = (CALCULS[(g + type_contact) % 3],) if partiel else CALCULS
            for calcul in calculs:
                arret(exe, ech, genre, calcul, type_contact)
    for genre in ("axi", "plan", "3D"):
        for type_contact in (1, 2, 3):
            for calcul in (CALCULS[type_contact % 2],) if partiel else CALCULS[:2]:
                r = rec.ligne(exe, ech, genre, calcul, type_contact)
                controle(exe, ech, genre, calcul, type_contact, None if r is None else r[0])
    ech.fin()


if __name__ == "__main__":
    main()
