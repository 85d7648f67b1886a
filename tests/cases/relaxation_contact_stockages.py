"""Dynamic relaxation with contact on every storage of the global matrices: a block pressed
by a pressure of 10 onto a base (one hexahedron each in 3D, plane-strain quadrangles, a ring
of axisymmetric quadrangles), contact types 1, 2 and 3.

With the kinematic contact (types 1 and 3) the relaxation turns its diagonal mass into the
storage of TYPE_MATRICE, as wide as the contact couplings ask. On the general LAPACK band
(BANDE_NON_SYMETRIQUE_LAPACK, and BANDE_NON_SYMETRIQUE read as it) that width was cut to the
number of unknowns, an even number here: the making of the band refused it, and the mass
matrix it was to replace, already deleted, was deleted again when the run stopped (a
segmentation fault instead of exit 1). The width is now bounded by 2n-1, odd, as for the
stiffness, and a stop while making the new storage leaves the old matrix to its owner.

Each row runs to its static stop (exit 0) on every storage, with the displacements of every
node of CARREE to 1e-8 of the largest one (the runs differ by the rounding of their solves)."""
import os

import contact_commun as cc
import kvcases as kv

STOCKAGES = ("CARREE", "BANDE_SYMETRIQUE", "BANDE_SYMETRIQUE_LAPACK", "BANDE_NON_SYMETRIQUE",
             "BANDE_NON_SYMETRIQUE_LAPACK")
P = 10.0
TOLERANCE = 1e-8

RELAXATION = ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1   lambda= 1.\n"
              "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")


CONTROLE = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20000\n  PRECISION 1.e-3\n  SAUVEGARDE 0\n"


def commande(rep, modele, type_contact, stockage, type_calcul=RELAXATION, controle=CONTROLE):
    """The command file of the block on the base in model 3D, plan or axi; stockage: the
    TYPE_MATRICE, or None for the default."""
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("BLOC", "BASE"))
    if modele == "3D":
        un = [0., 1.]
        ch, eh, rh = cc.bloc(un, un, [1., 2.])
        cb, eb, rb = cc.bloc(un, un, [0., 1.])
        genre, tete, loi, epaisseurs = "HEXAEDRE LINEAIRE", "", "ISOELAS", ""
        zone, face = "nom_mail= BLOC N_BAS nom_mail= BASE F_HAUT", "F_HAUT"
        blocages = "  nom_mail= BASE N_BAS UZ\n" + deux("N_X0 UX") + deux("N_Y0 UY")
    else:
        # a ring in axisymmetry, held radially by its hoop stiffness
        lr = [0., 0.5, 1.] if modele == "plan" else [1., 1.5, 2.]
        ch, eh, rh = cc.rectangle_axi(lr, [1., 2.])
        cb, eb, rb = cc.rectangle_axi(lr, [0., 1.])
        zone, face = "nom_mail= BLOC N_BAS nom_mail= BASE A_HAUT", "A_HAUT"
        blocages = "  nom_mail= BASE N_BAS UY\n"
        if modele == "plan":
            genre, tete, loi = "QUADRANGLE LINEAIRE", "dimension 2\n", "ISOELAS2D_D"
            epaisseurs = "epaisseurs\n" + deux("E_TOUT 1.")
            blocages += deux("N_AXE UX")
        else:
            genre, tete, loi, epaisseurs = "QUAD_AXI LINEAIRE", "", "ISOELAS", ""
    # the plane edge takes a force per unit length, the same 10 downwards
    charge = ("  nom_mail= BLOC A_HAUT LINEIQUE 0. %r\n" % -P if modele == "plan"
              else "  nom_mail= BLOC %s PRESSION %r\n" % (face, P))
    maillages = (cc.ecrit_maillage(rep, "bloc", "BLOC", ch, eh, genre, rh)
                 + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, genre, rb))
    return cc.commande(
        type_calcul, maillages, 1, deux("E_TOUT ACIER"), "  ACIER %s\n    210000. 0.3\n" % loi,
        deux("E_TOUT 7.8e-9"), epaisseurs + "zone_contact\n  %s\n" % zone,
        charge, blocages,
        controle,
        "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n" % type_contact,
        autres="para_syteme_lineaire\n  TYPE_MATRICE %s\n" % stockage if stockage else "", tete=tete)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for modele in ("3D", "plan", "axi"):
        for type_contact in (1, 2, 3):
            ligne = "%s, CONTACT_TYPE %d" % (modele, type_contact)
            deplacements = {}
            for stockage in STOCKAGES:
                nom = "%s, %s" % (ligne, stockage)
                rep = kv.dossier("relaxation_contact_stockages")
                kv.ecrit(os.path.join(rep, "r.info"), commande(rep, modele, type_contact, stockage))
                ok, _ = cc.lance(exe, ech, rep, "r", nom)
                if ok:
                    deplacements[stockage] = [c for m in (1, 2) for v in kv.lit_dpl(
                        os.path.join(rep, "r%d_dpl.points" % m)) for c in v]
            if not ech.verifie("CARREE" in deplacements, "%s: pas de reference CARREE" % ligne):
                continue
            ref = deplacements["CARREE"]
            plus_grand = max(abs(v) for v in ref)
            print("%s: deplacement maxi %.6g" % (ligne, plus_grand))
            ech.verifie(plus_grand > 0., "%s: aucun deplacement" % ligne)
            for stockage, u in deplacements.items():
                if not ech.verifie(len(u) == len(ref), "%s, %s: %d composantes au lieu de %d"
                                   % (ligne, stockage, len(u), len(ref))):
                    continue
                ecart = max(abs(a - b) for a, b in zip(u, ref))
                print("  %s: ecart %.3g" % (stockage, ecart))
                ech.verifie(ecart <= TOLERANCE * plus_grand, "%s, %s: ecart %.3g a CARREE (plus grand %.6g)"
                            % (ligne, stockage, ecart, plus_grand))
    ech.fin()


if __name__ == "__main__":
    main()
