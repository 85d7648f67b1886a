"""CalculiX's plate planestress (test suite of CalculiX, package calculix-ccx-test) run by KVpp
as a membrane in a space of dimension 3, against the displacements of its reference results.

The plate [0, 1] x [0, 1], 0.01 thick, is meshed in 2 x 2 CPS8R (8-node quadrangles in plane
stress with 2 x 2 points: QUADRANGLE QUADRATIQUE, here a membrane), held along x = 0 in x and
at node 4 (0, 0.5) in y, and pulled along x = 1 by a uniform traction 100 (the edge pressure
-100 of the deck: LINEIQUE 100 x 0.01 along the outward normal). Every node is held along z,
where a flat membrane has no stiffness. The state is uniaxial: sigma_xx = 100,
ux = sigma x / E, uy = -nu sigma (y - 0.5) / E.

The plate is run with each law of LOIS: the plane-stress Hooke law ISOELAS2D_C, and
LOI_CONTRAINTES_PLANES over ISOELAS, which solves the thickness of each point so that the
stress through it vanishes, with the settings of its local Newton given in its entry and with
its default settings. For each:
1. every displacement within 0.1% of the largest reference displacement of its direction
   (the run is geometrically nonlinear: at a strain of 4.8e-4 it departs from the linear
   reference by about that relative amount);
2. the thickness strain DEF_EPAISSEUR of the law (Gmsh view of the particular quantities
   at the nodes, the Almansi component 1/2 (1 - (h0/h)^2)) and the thickness ratio h/h0 it
   gives, against the Hooke plane-stress closed form for the uniform stress:
   eps33 = -nu sigma / E, h/h0 = 1 / sqrt(1 - 2 eps33) (within 0.1% of eps33), and the
   element's thickness EPAISSEUR_FINALE against h0 (1 - nu sigma / E) (within 1% of the
   change of thickness);
3. the wrapper against ISOELAS2D_C: the same displacements within the tolerance of its local
   Newton on sigma33 (an error r on sigma33 moves the in-plane strain by at most nu r / E,
   the displacements relatively by nu r / sigma), and the same thickness strain.
"""
import os

import deck_calculix as dc
import kvcases as kv

NOM = "planestress"
TOLERANCE = 1e-3
REFERENCE = "ISOELAS2D_C"

# name of the run: (entry, tolerances of the local Newton on sigma33, absolute and relative,
# or None for a law without one)
LOIS = {
    REFERENCE: ("  EL ISOELAS2D_C\n    {E!r} {NU!r}\n", None),
    "LOI_CONTRAINTES_PLANES": (
        "  EL LOI_CONTRAINTES_PLANES\n"
        "    NEWTON_LOCAL avec_parametres_de_reglage_\n"
        "      nb_iteration_maxi_ 20  nb_dichotomie_maxi_ 20\n"
        "      tolerance_residu_ 1.e-3  tolerance_residu_rel_ 1.e-4\n"
        "    fin_parametres_reglage_Algo_Newton_\n"
        "    ISOELAS\n"
        "      {E!r} {NU!r}\n"
        "  fin_loi_contrainte_plane\n", (1.e-3, 1.e-4)),
    # the settings given at construction: 0.005, 1e-4, 6 iterations, 4 increments
    "LOI_CONTRAINTES_PLANES_defaut": (
        "  EL LOI_CONTRAINTES_PLANES\n"
        "    NEWTON_LOCAL\n"
        "    ISOELAS\n"
        "      {E!r} {NU!r}\n"
        "  fin_loi_contrainte_plane\n", (0.005, 1.e-4)),
}

CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
  visualisation_references_sur_les_maillages_ 0
 fin_maillage_initial
 debut_isovaleur_Gmsh
  actif 1
  1
  deb_list_GrandParticuliere_element DEF_EPAISSEUR EPAISSEUR_FINALE fin_list_GrandParticuliere_element
 fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""


def lance_plaque(exe, ech, deck, loi):
    """Runs the plate with the law of the run loi of LOIS; returns (displacements, DEF_EPAISSEUR, EPAISSEUR_FINALE
    at the nodes), or None when it failed."""
    E, NU = deck.materiau()[1][:2]
    rep = kv.dossier("planestress_" + loi)
    noms_seuls, refs_seules = dc.refs_noeuds_seuls(deck)
    refs, charges = dc.lineiques(deck)
    refs.update(refs_seules)
    refs["N_TOUT"] = sorted(deck.noeuds)
    maillage = dc.ecrit_maillage(deck, rep, "plaque", "PLAQUE", refs)
    entree = LOIS[loi][0]
    texte = kv.commande(
        maillage, ("  E_EALL EL\n", entree.format(E=E, NU=NU)),
        "  E_EALL 7.8e-9\nepaisseurs\n  E_EALL %r\n" % deck.epaisseur(),
        charges, dc.blocages(deck, noms_seuls) + "  N_TOUT UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n",
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n",
        tete="dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n")
    kv.ecrit(os.path.join(rep, "plaque.info"), texte)
    kv.ecrit(os.path.join(rep, "plaque.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (loi, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (loi, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "plaque1_dpl.points"))
    gmsh = os.path.join(rep, "plaque_Gmsh")
    try:
        def_ep = kv.vue_gmsh(os.path.join(gmsh, "plaque_DEF_EPAISSEUR_particulier_pti_Gmsh.pos"), "DEF_EPAISSEUR")
        ep = kv.vue_gmsh(os.path.join(gmsh, "plaque_EPAISSEUR_FINALE_particulier_pti_Gmsh.pos"), "EPAISSEUR_FINALE")
    except (OSError, ValueError) as e:
        ech.verifie(False, "%s: epaisseurs non ecrites: %s" % (loi, e))
        return None
    return u, def_ep, ep


def verifie_reference(ech, loi, deck, u, def_ep, ep):
    ref = dc.deplacements_reference(NOM + ".dat.ref")
    if not ech.verifie(len(u) == len(ref), "%s: %d noeuds au lieu de %d" % (loi, len(u), len(ref))):
        return
    for c in range(2):
        echelle = max(abs(v[c]) for v in ref.values())
        pire = max(ref, key=lambda n: abs(u[n - 1][c] - ref[n][c]))
        ecart = abs(u[pire - 1][c] - ref[pire][c]) / echelle
        print("%s: u%d, plus grand ecart a CalculiX %.4f %% de %.6g (noeud %d: %.9g, CalculiX %.7g)"
              % (loi, c + 1, 100 * ecart, echelle, pire, u[pire - 1][c], ref[pire][c]))
        ech.verifie(ecart <= TOLERANCE, "%s: u%d du noeud %d %.9g au lieu de %.7g (ecart %.4f %%)"
                    % (loi, c + 1, pire, u[pire - 1][c], ref[pire][c], 100 * ecart))
    E, NU = deck.materiau()[1][:2]
    sigma = 100.0
    eps33 = -NU * sigma / E
    h_ferme = 1.0 - NU * sigma / E
    h0 = deck.epaisseur()
    for n in sorted(def_ep):
        e = def_ep[n]
        h = 1.0 / (1.0 - 2.0 * e) ** 0.5
        ech.verifie(abs(e - eps33) <= TOLERANCE * abs(eps33) and abs(h - h_ferme) <= TOLERANCE * abs(eps33),
                    "%s: noeud %d DEF_EPAISSEUR %.9g (h/h0 %.12g), forme close %.9g (h/h0 %.12g)"
                    % (loi, n, e, h, eps33, h_ferme))
        ech.verifie(abs(ep[n] / h0 - h_ferme) <= 1e-2 * abs(eps33),
                    "%s: noeud %d EPAISSEUR_FINALE %.12g, forme close %.12g" % (loi, n, ep[n], h0 * h_ferme))
    n1 = min(def_ep)
    print("%s: DEF_EPAISSEUR %.9g (h/h0 %.12g), EPAISSEUR_FINALE/h0 %.12g; Hooke: eps33 %.9g, h/h0 %.12g"
          % (loi, def_ep[n1], 1.0 / (1.0 - 2.0 * def_ep[n1]) ** 0.5, ep[n1] / h0, eps33, h_ferme))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    deck = dc.Deck(NOM + ".inp")
    resultats = {}
    for loi in LOIS:
        r = lance_plaque(exe, ech, deck, loi)
        if r:
            verifie_reference(ech, loi, deck, *r)
            resultats[loi] = r
    E, NU = deck.materiau()[1][:2]
    sigma = 100.0
    for loi, (_, tolerances) in LOIS.items():
        if loi == REFERENCE or REFERENCE not in resultats or loi not in resultats:
            continue
        (u2, d2, _), (u3, d3, _) = resultats[REFERENCE], resultats[loi]
        tol_abs, tol_rel = tolerances
        echelle = max(abs(c) for v in u2 for c in v)
        borne = NU * (tol_abs + tol_rel * sigma) / sigma * echelle + 1e-9 * echelle
        ecart = max(abs(a[c] - b[c]) for a, b in zip(u2, u3) for c in range(3))
        print("%s contre %s: ecart des deplacements %.3g (borne %.3g)" % (loi, REFERENCE, ecart, borne))
        ech.verifie(ecart <= borne, "%s contre %s: ecart des deplacements %.3g > %.3g" % (loi, REFERENCE, ecart, borne))
        ecart_e = max(abs(d2[n] - d3[n]) for n in d2)
        ech.verifie(ecart_e <= 1e-3 * abs(NU * sigma / E),
                    "%s contre %s: ecart de DEF_EPAISSEUR %.3g" % (loi, REFERENCE, ecart_e))
    ech.fin()


if __name__ == "__main__":
    main()
