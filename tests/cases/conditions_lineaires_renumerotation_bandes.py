"""Linear conditions with `OPTIMISATION_POINTEURS_ASSEMBLAGE 1` on the band storages. Two
blocks of one layer stacked in one mesh, their facing nodes apart (the lower block's top,
the upper block's bottom) and tied along the vertical by one condition per node pair; the
lower block held at its bottom, the upper one's bottom nodes held sideways, a load down on
the top. In 3D (hexahedra), plane strain (quadrangles) and axisymmetric (a ring of
quadrangles), in statics, in Newmark (lumped and consistent mass), and in 3D with a slave
block standing on the top, held by contact by linear conditions (CONTACT_TYPE 1), in
statics and in Newmark with the consistent mass (whose sizing once dropped the conditions'
widening from the record that the resizings after a change of contact start from).

The change of frame of a condition adds the row of its eliminated unknown to its other
unknown's: the couplings reach the element neighbours of both blocks. The band width after
the renumbering held only the span of the conditions: the tangent lost terms, statics
converged linearly (62 iterations an increment instead of 3), Newmark stopped before its
first step ("les dimensions ne sont pas equivalentes", the mass being sized with the
conditions' widening; "devrait etre un nombre impair" on the non-symmetric LAPACK band).

For each row and each band storage (BANDE_SYMETRIQUE, BANDE_SYMETRIQUE_LAPACK,
BANDE_NON_SYMETRIQUE_LAPACK), with the line: exit 0, the iterations of every increment of
the sparse run without it (the reference, which the bands without the line and the sparse
storage with it gave already), and the displacements of every node at the end those of
that run to 1e-9 of the largest."""
import os

import contact_commun as cc
import kvcases as kv

STOCKAGES = (("BANDE_SYMETRIQUE", "CHOLESKY"), ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
             ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"))
TOLERANCE = 1e-9


def deux_blocs(modele):
    """One mesh of two blocks of one layer, [0, 1] and [1, 2] high, their nodes numbered
    across both: coordinates, elements, references (N_BAS, N_HAUT, N_H1: top of
    the lower block, N_B2: bottom of the upper one in the same order, F_HAUT or A_HAUT:
    top of the upper block, E_TOUT)."""
    if modele == "3D":
        lx = cc.grille(0., 1., 2)
        c1, e1, r1 = cc.bloc(lx, lx, [0., 1.])
        c2, e2, r2 = cc.bloc(lx, lx, [1., 2.])
        haut, bas, face = "N_HAUT", "N_BAS", "F_HAUT"
    else:
        lr = cc.grille(0., 1., 3) if modele == "plan" else cc.grille(1., 2., 3)
        c1, e1, r1 = cc.rectangle_axi(lr, [0., 1.])
        c2, e2, r2 = cc.rectangle_axi(lr, [1., 2.])
        haut, bas, face = "N_HAUT", "N_BAS", "A_HAUT"
    n1, m1 = len(c1), len(e1)
    n = n1 + len(c2)
    # numbers taken in a scattered order, so that the renumbering finds a narrower one
    pas = next(p for p in (7, 11, 13, 17) if n % p)
    num = [1 + (pas * k) % n for k in range(n)]
    coords = [None] * n
    for k, x in enumerate(c1 + c2):
        coords[num[k] - 1] = x
    nv = lambda liste, decalage=0: [num[v - 1 + decalage] for v in liste]
    elements = [nv(e) for e in e1] + [nv(e, n1) for e in e2]
    refs = {
        "N_BAS": nv(r1[bas]), "N_HAUT": nv(r2[haut], n1), "N_H1": nv(r1[haut]), "N_B2": nv(r2[bas], n1),
        "E_TOUT": list(range(1, len(elements) + 1)),
        face: [v + m1 if k % 2 == 0 else v for k, v in enumerate(r2[face])],
    }
    return coords, elements, refs


def commande(rep, modele, calcul, masse, stockage, resolution, renumerote):
    c, e, r = deux_blocs(modele)
    genre = {"3D": "HEXAEDRE LINEAIRE", "plan": "QUADRANGLE LINEAIRE", "axi": "QUAD_AXI LINEAIRE"}[modele]
    texte_m = cc.ecrit_maillage(rep, "blocs", "BLOCS", c, e, genre, r)
    vertical, bloque_cote = ("UZ", "UX UY") if modele == "3D" else ("UY", "UX")
    # the vertical component of each node of the pair: +1 for the upper node, -1 for the lower
    nb = 3 if modele == "3D" else 2
    un = ["0."] * nb
    un[2 if modele == "3D" else 1] = "1."
    moins = [v.replace("1.", "-1.") for v in un]
    condition = ("condition_limite_lineaire_\n  nom_mail= BLOCS N_B2 enu= %s\n"
                 "    refs_associe= nom_mail= BLOCS N_H1 fin_list_refs_associe_\n"
                 "    val_condi_lineaire= 0. coefficients= %s %s fin_list_coefficients_\n"
                 % (vertical, " ".join(un), " ".join(moins)))
    force = {"3D": "0. 0. -10.", "plan": "0. -10.", "axi": "0. -10. 0."}[modele]
    esclave, zone, para_contact, blocages_sur = "", "", "", ""
    contact = calcul.endswith(" contact")
    calcul = calcul.split()[0]
    if contact:
        lx = cc.grille(0.25, 0.75, 1)
        cs, es, rs = cc.bloc(lx, lx, [2., 2.5])
        esclave = cc.ecrit_maillage(rep, "sur", "SUR", cs, es, genre, rs)
        zone = "zone_contact\n  nom_mail= SUR N_BAS nom_mail= BLOCS F_HAUT\n"
        para_contact = "para_contact\n  CONTACT_TYPE 1\n"
        blocages_sur = "  nom_mail= SUR N_TOUT UX UY\n"
        charge = "  nom_mail= SUR N_HAUT PONCTUELLE %s\n" % force
    else:
        charge = "  nom_mail= BLOCS N_HAUT PONCTUELLE %s\n" % force
    maillages = ["BLOCS"] + (["SUR"] if esclave else [])
    tous = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in maillages)
    texte = ("" if modele != "plan" else "dimension 2\n") + "TYPE_DE_CALCUL\n%s\n" % calcul
    texte += esclave + texte_m + ("domaine_esclave\n  1\n" if esclave else "")
    texte += "choix_materiaux\n" + tous("E_TOUT ACIER")
    texte += "materiaux\n  ACIER %s\n    210000. 0.3\n" % ("ISOELAS2D_D" if modele == "plan" else "ISOELAS")
    texte += "masse_volumique\n" + tous("E_TOUT 7.8e-9")
    if modele == "plan":
        texte += "epaisseurs\n" + tous("E_TOUT 1.")
    texte += zone + "charges\n" + charge
    texte += ("blocages\n  nom_mail= BLOCS N_BAS UX UY%s\n  nom_mail= BLOCS N_B2 %s\n"
              % (" UZ" if modele == "3D" else "", bloque_cote)) + blocages_sur
    texte += condition + "typecharge\n  TYPE3\n"
    if calcul == "dynamique_implicite":
        texte += ("controle\n  DELTAt 1.e-6\n  TEMPSFIN 3.e-6\n  NORME Residu/PVExterne\n  ITERATIONS 10\n"
                  "  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
                  "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE %s\n" % masse)
    else:
        texte += ("controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  NORME Residu/PVExterne\n  ITERATIONS 10\n"
                  "  PRECISION 1.e-8\n  SAUVEGARDE 0\n")
    texte += para_contact
    texte += ("para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n  OPTIMISATION_POINTEURS_ASSEMBLAGE %d\n"
              % (stockage, resolution, renumerote))
    return texte + "resultats\n  COPIE 0\n_fin_point_info_\n"


# model, calculation, mass
LIGNES = (
    ("3D", "non_dynamique", ""), ("3D", "dynamique_implicite", "MASSE_CONSISTANTE"),
    ("3D", "non_dynamique contact", ""), ("3D", "dynamique_implicite contact", "MASSE_CONSISTANTE"),
    ("plan", "dynamique_implicite", "MASSE_CONSISTANTE"),
    ("axi", "non_dynamique", ""), ("axi", "dynamique_implicite", "MASSE_DIAG_COEF_EGAUX"),
)


def lance(exe, ech, modele, calcul, masse, stockage, resolution, renumerote):
    nom = "%s, %s %s, %s, OPTIMISATION_POINTEURS_ASSEMBLAGE %d" % (modele, calcul, masse, stockage, renumerote)
    rep = kv.dossier("conditions_lineaires_renumerotation_bandes")
    kv.ecrit(os.path.join(rep, "r.info"), commande(rep, modele, calcul, masse, stockage, resolution, renumerote))
    ok, sortie = cc.lance(exe, ech, rep, "r", nom)
    if not ok:
        return None
    return cc.iterations(sortie), kv.lit_dpl(os.path.join(rep, "r%d_dpl.points" % (2 if calcul.endswith(" contact") else 1)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for modele, calcul, masse in LIGNES:
        ligne = "%s, %s %s" % (modele, calcul, masse)
        reference = lance(exe, ech, modele, calcul, masse, "CREUSE_COMPRESSEE_COLONNE", "CHOLESKY", 0)
        if reference is None:
            continue
        u_ref = [v for n in reference[1] for v in n]
        plus_grand = max(abs(v) for v in u_ref)
        print("%s: iterations %s, plus grand deplacement %g" % (ligne, reference[0], plus_grand))
        for stockage, resolution in STOCKAGES:
            avec = lance(exe, ech, modele, calcul, masse, stockage, resolution, 1)
            if avec is None:
                continue
            nom = "%s, %s" % (ligne, stockage)
            ech.verifie(avec[0] == reference[0], "%s: iterations %s avec la ligne, %s sans sur le stockage creux"
                        % (nom, avec[0], reference[0]))
            u = [v for n in avec[1] for v in n]
            if ech.verifie(len(u) == len(u_ref), "%s: %d et %d deplacements" % (nom, len(u), len(u_ref))):
                ecart = max(abs(a - b) for a, b in zip(u, u_ref))
                ech.verifie(ecart <= TOLERANCE * plus_grand, "%s: deplacements a %g de la reference creuse (plus grand %g)"
                            % (nom, ecart, plus_grand))
    ech.fin()


if __name__ == "__main__":
    main()
