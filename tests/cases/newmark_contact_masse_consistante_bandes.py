"""Newmark with the consistent mass and contact on every band storage: a block falling on a
base (hexahedra in 3D, plane-strain quadrangles, a ring of axisymmetric quadrangles) and the
two bars of newmark_choc_penalisation, with penalty contact (CONTACT_TYPE 2) and contact by
linear conditions (1 and 3), in small and large steps.

Once a contact element had widened the band of the stiffness, the mass of the elements'
band was added to it slot by slot: on BANDE_SYMETRIQUE_LAPACK and on
BANDE_NON_SYMETRIQUE_LAPACK with GAUSS the run stopped at the first contact on "dimensions
des matrices non egales". The narrower band is now added on its diagonals.

For each row, each LAPACK band runs to TEMPSFIN (exit 0) with the increments of the run on
CARREE, and the displacements, velocities and accelerations of every node at the end equal
those of CARREE (as BANDE_SYMETRIQUE's do, on the first row) within what the convergence of
the increments allows: two runs whose factors round differently stop their iterations at
other states of residual at most PRECISION, which the mass turns into accelerations and the
scheme carries over the steps (kvcases.bornes_newmark)."""
import math
import os
import re

import contact_commun as cc
import kvcases as kv
import newmark_choc_penalisation as choc

# storage, solver: the two LAPACK bands, then the references
STOCKAGES = (("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"), ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"),
             ("BANDE_SYMETRIQUE", "CHOLESKY"), ("CARREE", "CHOLESKY"))
STOCKAGES_LIGNES = tuple(s for s in STOCKAGES if s[0] != "BANDE_SYMETRIQUE")

V_CHUTE = 1000.   # mm/s, the block's velocity towards the base
JEU = 1e-4        # mm between the block and the base at the start
# the convergence of the increments (NORME Residu: a force)
PRECISION = {"barres": 1e-4}
PRECISION_CHUTE = 1e-8
RHO = 7.8e-9


def melange(coords, elements, refs):
    """The same mesh with its nodes numbered in a scattered order (a renumbering finds a
    narrower one)."""
    n = len(coords)
    pas = next(p for p in (7, 11, 13, 17, 19) if n % p)
    num = [1 + (pas * k) % n for k in range(n)]
    nouvelles = [None] * n
    for k, x in enumerate(coords):
        nouvelles[num[k] - 1] = x
    refs = {nom: ([num[v - 1] for v in l] if nom.startswith("N_") else l) for nom, l in refs.items()}
    return nouvelles, [[num[v - 1] for v in e] for e in elements], refs


def chute(rep, modele, jeu=JEU, melanges=False):
    """Meshes, data and loads of a block falling on a base from jeu above it (melanges:
    their nodes numbered in a scattered order): the records of the command file before the
    control."""
    if modele == "3D":
        lx = cc.grille(0., 1., 2)
        ch, eh, rh = cc.bloc(lx, lx, cc.grille(0.5 + jeu, 1. + jeu, 1))
        cb, eb, rb = cc.bloc(lx, lx, cc.grille(0., 0.5, 1))
        genre, dim, loi, epaisseurs = "HEXAEDRE LINEAIRE", "", "ISOELAS", ""
        zone, vitesse = "nom_mail= BLOC N_BAS nom_mail= BASE F_HAUT", "V3"
        blocages = "  nom_mail= BASE N_BAS UX UY UZ\n"
    else:
        # a ring for the axisymmetric model
        lr = cc.grille(0., 1., 2) if modele == "plan" else cc.grille(1., 2., 2)
        ch, eh, rh = cc.rectangle_axi(lr, cc.grille(0.5 + jeu, 1. + jeu, 2))
        cb, eb, rb = cc.rectangle_axi(lr, cc.grille(0., 0.5, 1))
        zone, vitesse = "nom_mail= BLOC N_BAS nom_mail= BASE A_HAUT", "V2"
        blocages = "  nom_mail= BASE N_BAS UX UY\n"
        if modele == "plan":
            genre, dim, loi = "QUADRANGLE LINEAIRE", "dimension 2\n", "ISOELAS2D_D"
            epaisseurs = "epaisseurs\n  nom_mail= BLOC E_TOUT 1.\n  nom_mail= BASE E_TOUT 1.\n"
        else:
            genre, dim, loi, epaisseurs = "QUAD_AXI LINEAIRE", "", "ISOELAS", ""
    if melanges:
        ch, eh, rh = melange(ch, eh, rh)
        cb, eb, rb = melange(cb, eb, rb)
    maillages = (cc.ecrit_maillage(rep, "bloc", "BLOC", ch, eh, genre, rh)
                 + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, genre, rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("BLOC", "BASE"))
    return (dim + "TYPE_DE_CALCUL\ndynamique_implicite\n" + maillages + "domaine_esclave\n  1\n"
            + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER %s\n    210000. 0.3\n" % loi
            + "masse_volumique\n" + deux("E_TOUT 7.8e-9") + epaisseurs
            + "zone_contact\n  %s\n" % zone + "blocages\n" + blocages
            + "initialisation\n  nom_mail= BLOC N_TOUT '%s= %r'\n" % (vitesse, -V_CHUTE))


def commande(rep, modele, type_contact, pas, stockage, resolution, masse="MASSE_CONSISTANTE", jeu=JEU,
             para_contact="", melanges=False, duree=3 * JEU / V_CHUTE):
    """The command file of a row; para_contact: more records of that block; melanges: see
    chute; duree: TEMPSFIN of the falling block."""
    if modele == "barres":
        choc.barre(rep, "BARREA", 10, 0.)
        choc.barre(rep, "BARREB", 10, 100.01)
        # the contact and a few steps after it
        texte = choc.commande(100., pas).replace("TEMPSFIN 8.e-5", "TEMPSFIN %r" % (12 * pas))
        texte = texte.replace("CONTACT_TYPE 2", "CONTACT_TYPE %d" % type_contact)
    else:
        texte = (chute(rep, modele, jeu, melanges)
                 + "controle\n  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE 400\n  ITERATIONS 30\n  NORME Residu\n"
                   "  PRECISION 1.e-8\n  SAUVEGARDE 0\n" % (pas, duree)
                 + "para_contact\n  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n" % type_contact
                 + "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
                 + "resultats\n  COPIE 0\n_fin_point_info_\n")
    systeme = "para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\nresultats\n" % (stockage, resolution)
    texte = texte.replace("  CONTACT_TYPE %d\n" % type_contact, "  CONTACT_TYPE %d\n%s" % (type_contact, para_contact))
    return texte.replace("MASSE_DIAG_COEF_EGAUX", masse).replace("resultats\n", systeme)


def etat_final(chemin):
    """{kind: the values at the end of every node}, kinds U (displacements), V and GAMMA,
    from the .ddl."""
    lus = {"U": [], "V": [], "GAMMA": []}
    with open(chemin) as f:
        for ligne in f:
            # the change at the end, in its brackets: for X, the displacement with all its digits
            m = re.match(r"(X|V|GAMMA)\d\s*=\s*\S+,[^,]*,\s*(\S+)\s*\(\s*(\S+)\s*\)", ligne)
            if m:
                lus["U" if m.group(1) == "X" else m.group(1)].append(float(m.group(3 if m.group(1) == "X" else 2)))
    return lus


# model, contact type, step (s): the contact in the fifth step (small), or within the
# second (large)
LIGNES = (
    ("3D", 2, 2e-8), ("3D", 3, 8e-8),
    ("plan", 1, 8e-8),
    ("axi", 2, 8e-8), ("axi", 3, 2e-8),
    ("barres", 2, 9.6e-7),
)
DUREE = 2 * JEU / V_CHUTE  # the first contact halfway


def masse_propre_min(modele, masse="MASSE_CONSISTANTE"):
    """A lower bound of the smallest eigenvalue of the mass matrix of a row's meshes: the
    elements of chute are 0.5 x 0.5 x 0.5 (3D), 0.5 x 0.25 of unit thickness (plane strain),
    rings of 0.5 x 0.25 from r = 1 (axisymmetric); the bars' hexahedra 10 x 5 x 5."""
    if modele == "barres":
        return kv.masse_propre_min(RHO * 10. * 5. * 5., "HEXAEDRE LINEAIRE", masse)
    if modele == "3D":
        return kv.masse_propre_min(RHO * 0.5 ** 3, "HEXAEDRE LINEAIRE", masse)
    aire = 0.5 * 0.25
    return kv.masse_propre_min(RHO * aire * (1. if modele == "plan" else 2. * math.pi * 1.), "QUADRANGLE LINEAIRE",
                               masse)


def bornes(modele, pas, n_pas, n_ddl, masse="MASSE_CONSISTANTE"):
    """The bounds of the gaps between two runs of a row (kvcases.bornes_newmark)."""
    return kv.bornes_newmark(PRECISION.get(modele, PRECISION_CHUTE), masse_propre_min(modele, masse), n_ddl, pas,
                             n_pas)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for modele, type_contact, pas in LIGNES:
        ligne = "%s, CONTACT_TYPE %d, DELTAt %g" % (modele, type_contact, pas)
        etats, increments = {}, {}
        # the program's band on the first row only: its agreement with the full storage is
        # that of the other cases
        for stockage, resolution in STOCKAGES if (modele, type_contact, pas) == LIGNES[0] else STOCKAGES_LIGNES:
            nom = "%s, %s" % (ligne, stockage)
            rep = kv.dossier("newmark_contact_masse_consistante_bandes")
            kv.ecrit(os.path.join(rep, "r.info"), commande(rep, modele, type_contact, pas, stockage, resolution,
                                                           duree=DUREE))
            ok, sortie = cc.lance(exe, ech, rep, "r", nom)
            if ok:
                etats[stockage] = etat_final(os.path.join(rep, "r.ddl"))
                increments[stockage] = kv.increments(sortie)
        if not ech.verifie("CARREE" in etats, "%s: pas de reference CARREE" % ligne):
            continue
        ref = etats["CARREE"]
        print("%s: %s increments, %d composantes" % (ligne, len(increments["CARREE"]), len(ref["U"])))
        limites = bornes(modele, pas, len(increments["CARREE"]), sum(len(v) for v in ref.values()) // 3)
        for stockage, etat in etats.items():
            nom = "%s, %s" % (ligne, stockage)
            ech.verifie(increments[stockage] == increments["CARREE"], "%s: %d annonces d'increment, %d sur CARREE"
                        % (nom, len(increments[stockage]), len(increments["CARREE"])))
            print("  %s: %s" % (stockage, kv.ecarts_bornes(ech, nom, ref, etat, limites, "calcul sur CARREE")))
    ech.fin()


if __name__ == "__main__":
    main()
