"""A Newmark run with contact and a renumbering of the unknowns, restarted from a stored
increment: the block falling on a base of newmark_contact_masse_consistante_bandes, its
nodes and the base's numbered in a scattered order so that the renumbering takes another
order, with `OPTIMISATION_NUMEROTATION 1` (the renumbering with the contact elements) or
`OPTIMISATION_POINTEURS_ASSEMBLAGE 1` (before the first increment), saved at every
increment (SAUVEGARDE 1) and restarted (RESTART k) from an increment where the block
already presses the base.

With OPTIMISATION_NUMEROTATION the run stopped before its first increment ("composante
inexistante !"); restarted in axisymmetry, the third velocity and acceleration components
the restart frees were counted among the positions renumbered, and it stopped the same
way. The rows are those whose restart without the line is digit for digit. For each row:
both runs exit 0, the restarted run computes the
increments of the uninterrupted one after k, and ends with the displacements, velocities
and accelerations of every node of the uninterrupted run to 1e-12 of the largest of each
kind."""
import os
import shutil

import contact_commun as cc
import kvcases as kv
import newmark_contact_masse_consistante_bandes as chute

TOLERANCE = 1e-12
NUMEROTATION = "OPTIMISATION_NUMEROTATION"
POINTEURS = "OPTIMISATION_POINTEURS_ASSEMBLAGE"

# model, contact type, start gap, storage, mass, renumbering, restart increment
LIGNES = (
    ("3D", 2, 0., "BANDE_SYMETRIQUE", "MASSE_DIAG_COEF_EGAUX", NUMEROTATION, 10),
    ("3D", 1, 1e-4, "BANDE_SYMETRIQUE", "MASSE_CONSISTANTE", NUMEROTATION, 10),
    ("3D", 2, 0., "CREUSE_COMPRESSEE_COLONNE", "MASSE_CONSISTANTE", NUMEROTATION, 3),
    ("axi", 3, 0., "BANDE_SYMETRIQUE", "MASSE_DIAG_COEF_EGAUX", NUMEROTATION, 10),
    ("axi", 3, 0., "BANDE_SYMETRIQUE", "MASSE_CONSISTANTE", POINTEURS, 10),
)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for modele, type_contact, jeu, stockage, masse, renumerotation, k in LIGNES:
        ligne = "%s, CONTACT_TYPE %d, jeu %g, %s, %s, %s, RESTART %d" % (
            modele, type_contact, jeu, stockage, masse, renumerotation, k)
        rep1 = kv.dossier("newmark_contact_reprise_numerotation")
        para_contact = "  OPTIMISATION_NUMEROTATION 1\n" if renumerotation == NUMEROTATION else ""
        texte = chute.commande(rep1, modele, type_contact, 2e-8, stockage, "CHOLESKY", masse, jeu, para_contact,
                               melanges=True).replace("SAUVEGARDE 0", "SAUVEGARDE 1")
        if renumerotation == POINTEURS:
            texte = texte.replace("  TYPE_RESOLUTION CHOLESKY\n",
                                  "  TYPE_RESOLUTION CHOLESKY\n  OPTIMISATION_POINTEURS_ASSEMBLAGE 1\n")
        kv.ecrit(os.path.join(rep1, "r.info"), texte)
        ok, sortie1 = cc.lance(exe, ech, rep1, "r", ligne + ", calcul complet")
        if not ok:
            continue
        rep2 = kv.dossier("newmark_contact_reprise_numerotation")
        for f in os.listdir(rep1):
            if f.endswith((".kor", ".lis", ".BI", ".PI")):
                shutil.copy(os.path.join(rep1, f), rep2)
        kv.ecrit(os.path.join(rep2, "r.info"), texte.replace("SAUVEGARDE 1", "SAUVEGARDE 1\n  RESTART %d" % k))
        ok, sortie2 = cc.lance(exe, ech, rep2, "r", ligne + ", reprise")
        if not ok:
            continue
        # the increments done (a re-analysis of the contact announces its increment again)
        suite = sorted(set(i for i in kv.increments(sortie1) if i > k))
        ech.verifie(suite and sorted(set(kv.increments(sortie2))) == suite, "%s: increments %s apres la reprise, %s sans"
                    % (ligne, sorted(set(kv.increments(sortie2))), suite))
        complet = chute.etat_final(os.path.join(rep1, "r.ddl"))
        repris = chute.etat_final(os.path.join(rep2, "r.ddl"))
        ecarts = kv.ecarts_relatifs(ech, ligne, complet, repris, TOLERANCE, "calcul sans reprise")
        print("%s: %d increments apres la reprise, ecarts relatifs %s" % (ligne, len(suite), ecarts))
    ech.fin()


if __name__ == "__main__":
    main()
