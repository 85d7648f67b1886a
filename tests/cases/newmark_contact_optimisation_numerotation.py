"""Newmark with contact and `OPTIMISATION_NUMEROTATION 1` (the renumbering with the contact
elements): the block falling on a base of newmark_contact_masse_consistante_bandes (3D,
plane strain, axisymmetric ring) starting 1e-4 above the base or on it, and the two bars of
newmark_choc_penalisation, with penalty contact and contact by linear conditions, on the
band and the sparse storages, with the lumped and the consistent mass.

The renumbering counted the velocities and accelerations among the unknowns of the
positions' case, and left their cases in the input order: "composante inexistante !" at
the mass before the first increment when the bodies start in contact, at the first contact
otherwise, or when a later change of contact renumbered again. The positions alone are now
renumbered, the velocities and accelerations follow their order, the mass is assembled
again in it and the imposed values found again.

The same with `OPTIMISATION_POINTEURS_ASSEMBLAGE 1` and bodies that start in contact (their
nodes numbered in a scattered order): the band sized by that renumbering left out the
contact elements already made, whose stiffness fell outside it ("indice hors borne").

For each row, the run with the line: exit 0, the increments of the run without it, the
displacements, velocities and accelerations of every node at the end those of the run
without it within what the convergence of the increments allows (the order of the unknowns
changes the rounding of the factors only: kvcases.bornes_newmark)."""
import os

import contact_commun as cc
import kvcases as kv
import newmark_contact_masse_consistante_bandes as chute

RENUMEROTE = "  OPTIMISATION_NUMEROTATION 1\n"

# model, contact type, step, start gap, storage, mass
LIGNES = (
    ("3D", 2, 2e-8, 1e-4, "BANDE_SYMETRIQUE", "MASSE_DIAG_COEF_EGAUX"),
    ("3D", 2, 2e-8, 0., "BANDE_SYMETRIQUE", "MASSE_DIAG_COEF_EGAUX"),
    ("3D", 2, 8e-8, 1e-4, "CREUSE_COMPRESSEE_COLONNE", "MASSE_CONSISTANTE"),
    ("3D", 1, 2e-8, 1e-4, "BANDE_SYMETRIQUE", "MASSE_CONSISTANTE"),
    ("plan", 2, 2e-8, 1e-4, "BANDE_SYMETRIQUE", "MASSE_CONSISTANTE"),
    ("axi", 3, 2e-8, 1e-4, "BANDE_SYMETRIQUE", "MASSE_CONSISTANTE"),
    ("barres", 2, 9.6e-7, None, "BANDE_SYMETRIQUE_LAPACK", "MASSE_CONSISTANTE"),
)
# OPTIMISATION_POINTEURS_ASSEMBLAGE 1 with bodies that start in contact, their nodes
# numbered in a scattered order: the renumbering before the first increment sized the band
# without the contact elements already there, whose stiffness then fell outside it
# ("indice hors borne")
LIGNES_POINTEURS = (
    ("3D", 2, 2e-8, 0., "BANDE_SYMETRIQUE", "MASSE_CONSISTANTE"),
    ("plan", 2, 8e-8, 0., "BANDE_SYMETRIQUE", "MASSE_CONSISTANTE"),
    ("axi", 3, 2e-8, 0., "BANDE_SYMETRIQUE", "MASSE_CONSISTANTE"),
)
POINTEURS = "OPTIMISATION_POINTEURS_ASSEMBLAGE"


def lance(exe, ech, nom, modele, type_contact, pas, jeu, stockage, masse, renumerotation, avec):
    """The run of a row, with its renumbering (RENUMEROTE or POINTEURS) when avec; with
    POINTEURS the nodes are numbered in a scattered order, with or without the line."""
    rep = kv.dossier("newmark_contact_optimisation_numerotation")
    pointeurs = renumerotation == POINTEURS
    texte = chute.commande(rep, modele, type_contact, pas, stockage, "CHOLESKY", masse,
                           chute.JEU if jeu is None else jeu, RENUMEROTE if avec and not pointeurs else "",
                           melanges=pointeurs, duree=chute.DUREE)
    if avec and pointeurs:
        texte = texte.replace("  TYPE_RESOLUTION CHOLESKY\n", "  TYPE_RESOLUTION CHOLESKY\n  %s 1\n" % POINTEURS)
    kv.ecrit(os.path.join(rep, "r.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "r", nom)
    if not ok:
        return None
    return kv.increments(sortie), chute.etat_final(os.path.join(rep, "r.ddl"))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lignes = [l + (RENUMEROTE,) for l in LIGNES] + [l + (POINTEURS,) for l in LIGNES_POINTEURS]
    for modele, type_contact, pas, jeu, stockage, masse, renumerotation in lignes:
        option = "OPTIMISATION_NUMEROTATION" if renumerotation == RENUMEROTE else POINTEURS
        ligne = "%s, CONTACT_TYPE %d, DELTAt %g, jeu %s, %s, %s, %s" % (modele, type_contact, pas, jeu, stockage,
                                                                        masse, option)
        sans = lance(exe, ech, ligne + ", sans", modele, type_contact, pas, jeu, stockage, masse, renumerotation, False)
        avec = lance(exe, ech, ligne + ", avec", modele, type_contact, pas, jeu, stockage, masse, renumerotation, True)
        if sans is None or avec is None:
            continue
        ech.verifie(avec[0] == sans[0], "%s: %d annonces d'increment avec la ligne, %d sans"
                    % (ligne, len(avec[0]), len(sans[0])))
        limites = chute.bornes(modele, pas, len(sans[0]), len(sans[1]["U"]), masse)
        ecarts = kv.ecarts_bornes(ech, ligne, sans[1], avec[1], limites, "calcul sans la ligne")
        print("%s: %d increments, ecarts relatifs %s" % (ligne, len(sans[0]), ecarts))
    ech.fin()


if __name__ == "__main__":
    main()
