"""A punch of n x n x 1 hexahedra [0, 1]^2 x [0.5, 1] (slave, its bottom nodes) pressed by
1e-3 onto a base of the same mesh [0, 1]^2 x [0, 0.5] (master, its top faces), with the
normal smoothed at the master's nodes (avec_lissage_de_la_normale) and without. On a flat
zone the smoothed normal is the faces' own, so both runs hold the same state: the force
on the punch's top is the unsmoothed run's to 1e-9 of it (the runs' PRECISION is 1e-10 of
the reaction). With the penalty to 1e-8: its zone is not flat (the penetrations are
uneven, the faces tilt), and a slave node on a corner of the faces takes, unsmoothed, the
normal of whichever face meeting there it ends on, smoothed, the mean of theirs: the two
runs hold states that part by a share of the force of the order of 1e-9, far above the
penalty's residual floor (its force is the stiffness times a gap of 6e-6 taken between
coordinates of 0.5, a floor of some 1e-11 of the reaction, which one more iteration shows
moving the force by some 1e-12). The smoothed normal of a point weighs the zone's normals
at the face's nodes with the point's interpolation values; the nodes' normals are
computed by the face, and meshes of 3 x 3 and more (an element with a neighbour on every
side but the body's) are those where taking the weights after that computation gave a
zero normal and stopped the run. Rows: n = 3, 4 x CONTACT_TYPE 1, 2, 3 x non_dynamique,
non_dyna_contact; under the sanitizers, n = 3 only."""
import os

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
PRESSE = 1e-3


def commande(rep, n, type_contact, calcul, lissage):
    g = cc.grille(0., 1., n)
    ch, eh, rh = cc.bloc(g, g, [0.5, 1.])
    cb, eb, rb = cc.bloc(g, g, [0., 0.5])
    maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
                 + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
    texte = cc.commande(
        calcul, maillages, 1, deux("E_TOUT ACIER"), "  ACIER ISOELAS\n    %g %g\n" % (E, NU),
        deux("E_TOUT 7.8e-9"),
        "zone_contact%s\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n" % (" avec_lissage_de_la_normale" if lissage else ""),
        "",
        "  nom_mail= BAS N_BAS UZ\n" + deux("N_X0 UX") + deux("N_Y0 UY")
        + "  nom_mail= HAUT N_HAUT 'UZ= %g'\n" % -PRESSE,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n",
        "  CONTACT_TYPE %d\n%s" % (type_contact, "  PENALISATION_PENETRATION 100.\n" if type_contact == 2 else ""))
    kv.ecrit(os.path.join(rep, "p.info"), texte)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    tailles = (3,) if kv.sanitise(exe) else (3, 4)
    for n in tailles:
        for type_contact in (1, 2, 3):
            for calcul in ("non_dynamique", "non_dyna_contact"):
                nom = "%dx%d type %d %s" % (n, n, type_contact, calcul)
                forces = {}
                for lissage in (False, True):
                    rep = kv.dossier("contact_lissage_grilles")
                    commande(rep, n, type_contact, calcul, lissage)
                    quoi = "%s%s" % (nom, " lisse" if lissage else "")
                    ok, sortie = cc.lance(exe, ech, rep, "p", quoi)
                    ech.verifie("la norme de la normale calcule est nulle" not in sortie,
                                "%s: normale nulle\n%s" % (quoi, kv.fin_de_sortie(sortie)))
                    F = kv.resultante_reac(rep, "N_HAUT", "p.reac") if ok else None
                    if ok:
                        ech.verifie(F is not None, "%s: pas de torseur de N_HAUT" % quoi)
                    forces[lissage] = F[2] if F else None
                if None in forces.values():
                    continue
                ecart = abs(forces[True] - forces[False]) / abs(forces[False])
                print("%s: %.12g (lisse) %.12g, ecart %.2e" % (nom, forces[True], forces[False], ecart))
                ech.verifie(ecart < (1e-8 if type_contact == 2 else 1e-9), "%s: force lissee %.12g, %.12g sans" % (nom, forces[True], forces[False]))
    ech.fin()


if __name__ == "__main__":
    main()
