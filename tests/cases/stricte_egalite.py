"""Strict equality of linear conditions: 'refs_associe= ... stricte_egalite_' imposes, for
each node pair and each component of the family, the equality of the degrees of freedom of
the associated node to those of the main one. Every row is run twice, with the strict
equality and with the same equalities written as explicit conditions (one per component,
coefficients 1 and -1), and the two runs must agree to 1e-10 of the largest displacement
(buckling: the critical factors to 1e-10 and the modes to their written digits); the
equality must hold on every pair.

Rows: two columns of hexahedra (BAS below, HAUT above, their touching faces' nodes tied),
  - both held, a load on BAS's top (deux_corps, statics), and HAUT hanging on the condition
    (colonne): statics, Newmark, dynamic relaxation, and buckling of the column compressed,
    each on the band and on the sparse storage;
  - a third column COTE over HAUT's place, tied to BAS's top as a second associated reference;
  - plane strain and axisymmetric meshes of quadrangles (two components);
  - bars in one mesh: two bars with a node each at the same place, tied (the second
    bar's node, free across, follows the first's, held)."""
import os
import re

import contact_commun as cc
import creux_direct_commun as cd
import flambage_colonne as fc
import kvcases as kv

STOCKAGES = (("bande", cd.BANDE), ("creux", cd.CREUX_CHOLESKY))
STATIQUE = ("non_dynamique\n", "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n")
NEWMARK = ("dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n",
           "  DELTAt 2.e-6\n  TEMPSFIN 1.e-5\n  ITERATIONS 20\n  NORME Residu/PVExterne\n  PRECISION 1.e-8\n"
           "  SAUVEGARDE 0\n")
RELAXATION = ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n  ARRET_A_EQUILIBRE_STATIQUE_ 1\n",
              "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20000\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n")
FLAMBAGE = ("flamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2\n",
            "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n")


def TYPE3(calcul):
    """Newmark's load applied at once."""
    return "typecharge\n  TYPE3\n" if calcul is NEWMARK else ""


def egalites(principal, associe, n, stricte, enu="UX"):
    """Records of the equality of associe's nodes to principal's ("[nom_mail= M] REF" each),
    family of n components."""
    if stricte:
        return "  %s enu= %s\n    refs_associe= %s fin_list_refs_associe_\n    stricte_egalite_\n" % (
            principal, enu, associe)
    t = ""
    for m in range(n):
        c = ["0"] * (2 * n)
        c[m], c[n + m] = "1", "-1"
        t += ("  %s enu= %s\n    refs_associe= %s fin_list_refs_associe_\n"
              "    val_condi_lineaire= 0. coefficients= %s fin_list_coefficients_\n" % (principal, enu, associe,
                                                                                       " ".join(c)))
    return t


def colonnes(rep, noms, dz=2.):
    """Columns of 1 x 1 x 2 hexahedra [0, 1] x [0, 1.] x [z0, z0 + dz]: BAS from 0, the
    others from dz. Returns the records reading them."""
    t = ""
    for nom in noms:
        z0 = 0. if nom == "BAS" else dz
        c, e, r = cc.bloc([0., 1.], [0., 1.], cc.grille(z0, z0 + dz, 2))
        r["N_TETE"] = r["N_HAUT"]
        t += kv.kor_lis(rep, nom.lower(), nom, c, e, "HEXAEDRE LINEAIRE", r)
    return t


def cas_colonnes(rep, scenario, stricte, calcul, para):
    """scenario: deux_corps, colonne, flambage or trois_corps."""
    noms = ("BAS", "HAUT", "COTE") if scenario == "trois_corps" else ("BAS", "HAUT")
    tous = lambda l: "".join("  nom_mail= %s %s\n" % (n, l) for n in noms)
    bloque = "  nom_mail= BAS N_BAS UX UY UZ\n"
    if scenario == "deux_corps":
        bloque += "  nom_mail= HAUT N_TETE UX UY UZ\n"
        charge = "  nom_mail= BAS N_HAUT PONCTUELLE 2. 1. -10.\n"
    elif scenario == "flambage":
        charge = "  nom_mail= HAUT F_HAUT PRESSION 1000.\n"
    else:
        charge = "".join("  nom_mail= %s F_HAUT UNIFORME 1. 0.5 -2.\n" % n for n in noms[1:])
    cond = egalites("nom_mail= HAUT N_BAS", "nom_mail= BAS N_HAUT", 3, stricte)
    if scenario == "trois_corps":
        if stricte:
            cond = ("  nom_mail= BAS N_HAUT enu= UX\n    refs_associe= nom_mail= HAUT N_BAS nom_mail= COTE N_BAS "
                    "fin_list_refs_associe_\n    stricte_egalite_\n")
        else:
            cond = (egalites("nom_mail= BAS N_HAUT", "nom_mail= HAUT N_BAS", 3, False)
                    + egalites("nom_mail= COTE N_BAS", "nom_mail= BAS N_HAUT", 3, False))
    tete = "TYPE_DE_CALCUL\n" + calcul[0]
    texte = (tete + colonnes(rep, noms) + "choix_materiaux\n" + tous("E_TOUT ACIER")
             + "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n\nmasse_volumique\n" + tous("E_TOUT 7.8e-9")
             + "charges\n" + charge + "blocages\n" + bloque + "condition_limite_lineaire_\n" + cond
             + TYPE3(calcul) + "controle\n" + calcul[1]
             + "para_syteme_lineaire\n" + para + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return len(noms), [("HAUT", "N_BAS", "BAS", "N_HAUT")] + (
        [("COTE", "N_BAS", "BAS", "N_HAUT")] if scenario == "trois_corps" else [])


def rectangle(x0, y0, nx, ny):
    """Quadrangles over [x0, x0 + 1] x [y0, y0 + ny], unit cells; E_TOUT, N_BAS, N_HAUT, N_X0,
    A_HAUT."""
    def n(i, j):
        return 1 + i + (nx + 1) * j
    coords = [(x0 + i / nx, y0 + j, 0.) for j in range(ny + 1) for i in range(nx + 1)]
    elements = [(n(i, j), n(i + 1, j), n(i + 1, j + 1), n(i, j + 1)) for j in range(ny) for i in range(nx)]
    refs = {"E_TOUT": list(range(1, len(elements) + 1)), "N_BAS": [n(i, 0) for i in range(nx + 1)],
            "N_HAUT": [n(i, ny) for i in range(nx + 1)], "N_X0": [n(0, j) for j in range(ny + 1)],
            "A_HAUT": [v for i in range(nx) for v in (1 + i + nx * (ny - 1), 3)]}
    return coords, elements, refs


def cas_plan(rep, modele, stricte, calcul, para):
    """Two rectangles BAS and HAUT in plane strain or axisymmetry, HAUT hanging on BAS."""
    plan = modele == "plan"
    genre = "QUADRANGLE LINEAIRE" if plan else "QUAD_AXI LINEAIRE"
    x0 = 0. if plan else 1.
    t = ""
    for nom, y0 in (("BAS", 0.), ("HAUT", 2.)):
        c, e, r = rectangle(x0, y0, 2, 2)
        if plan:
            with open(os.path.join(rep, nom.lower() + ".kor"), "w") as f:
                f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(c)))
                for k, p in enumerate(c, 1):
                    f.write("%6d %.17g %.17g\n" % (k, p[0], p[1]))
                f.write("\nelements ----------\n   %d ELEMENTS\n" % len(e))
                for k, el in enumerate(e, 1):
                    f.write("%6d %s %s\n" % (k, genre, " ".join(str(v) for v in el)))
            kv.genere_maillage.ecrit_lis(os.path.join(rep, nom.lower() + ".lis"), r)
            t += "< %s.kor\n< %s.lis\n" % (nom.lower(), nom.lower())
        else:
            t += kv.kor_lis(rep, nom.lower(), nom, c, e, genre, r)
    tous = lambda l: "".join("  nom_mail= %s %s\n" % (n, l) for n in ("BAS", "HAUT"))
    texte = (("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\n" + calcul[0] + t + "choix_materiaux\n"
             + tous("E_TOUT ACIER") + "materiaux\n  ACIER %s\n    210000. 0.3\n\n" % ("ISOELAS2D_D" if plan else "ISOELAS")
             + "masse_volumique\n" + tous("E_TOUT 7.8e-9") + ("epaisseurs\n" + tous("E_TOUT 1.") if plan else "")
             + "charges\n  nom_mail= HAUT N_HAUT PONCTUELLE 1. -2.%s\n" % ("" if plan else " 0.")
             + "blocages\n  nom_mail= BAS N_BAS UX UY\n"
             + "condition_limite_lineaire_\n" + egalites("nom_mail= HAUT N_BAS", "nom_mail= BAS N_HAUT", 2, stricte)
             + TYPE3(calcul) + "controle\n" + calcul[1] + "para_syteme_lineaire\n" + para + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return 2, [("HAUT", "N_BAS", "BAS", "N_HAUT")]


def cas_barres(rep, stricte, calcul, para):
    """One mesh of two bars along x, 1-2 and 3-4, nodes 2 and 3 at the same place; node 1
    held, node 4 pulled along x and y; across, nodes 2 and 4 held, node 3 follows node 2."""
    texte = ("TYPE_DE_CALCUL\n" + calcul[0]
             + "nom_maillage BARRES\nnoeuds\n  4 NOEUDS\n  1 0. 0. 0.\n  2 100. 0. 0.\n  3 100. 0. 0.\n"
             "  4 250. 0. 0.\nelements\n  2 ELEMENTS\n  1 POUT BIE1 1 2\n  2 POUT BIE1 3 4\n"
             " N_1 1\n N_2 2\n N_3 3\n N_4 4\n E_TOUT 1 2\n"
             "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS1D\n    210000. 0.3\n\n"
             "masse_volumique\n  E_TOUT 7.8e-9\nsections\n  E_TOUT 10.\n"
             "charges\n  N_4 PONCTUELLE 1000. 0. 0.\n"
             "blocages\n  N_1 UX UY UZ\n  N_2 UY UZ\n  N_4 UY UZ\n"
             "condition_limite_lineaire_\n" + egalites("N_3", "N_2", 3, stricte)
             + TYPE3(calcul) + "controle\n" + calcul[1] + "para_syteme_lineaire\n" + para + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return 1, [None]


def lit_refs(rep, nom):
    refs = {}
    chemin = os.path.join(rep, nom.lower() + ".lis")
    if not os.path.exists(chemin):
        return refs
    cle = None
    for mot in open(chemin).read().split():
        if re.match(r"^[A-Z]_", mot):
            cle = mot
            refs[cle] = []
        elif cle:
            refs[cle].append(int(mot))
    return refs


def torseurs_cll(rep):
    """{mesh and reference: (F, M)} of the torsors of the linear conditions in p.reac."""
    with open(os.path.join(rep, "p.reac")) as f:
        texte = f.read()
    partie = texte[texte.find("2)    les torseurs globaux"):texte.find("3)    les reactions dues")]
    t = {}
    for m in re.finditer(r"((?:nom_maillage \S+ )?nom_ref \S+_CLL)\s*\n\s*F=([^\n]*)\n\s*M=([^\n]*)", partie):
        t[m.group(1)] = [float(v) for v in (m.group(2) + " " + m.group(3)).split()]
    return t


def lignes():
    r = []
    for stockage, para in STOCKAGES:
        r.append(("deux_corps_statique_%s" % stockage, "colonnes", "deux_corps", STATIQUE, para))
        for calcul_nom, calcul in (("statique", STATIQUE), ("newmark", NEWMARK), ("relaxation", RELAXATION)):
            r.append(("colonne_%s_%s" % (calcul_nom, stockage), "colonnes", "colonne", calcul, para))
        r.append(("flambage_%s" % stockage, "colonnes", "flambage", FLAMBAGE, para))
    r.append(("trois_corps_statique", "colonnes", "trois_corps", STATIQUE, cd.BANDE))
    r.append(("plan_statique", "plan", None, STATIQUE, cd.BANDE))
    r.append(("axi_newmark_creux", "axi", None, NEWMARK, cd.CREUX_CHOLESKY))
    r.append(("barres_statique", "barres", None, STATIQUE, cd.BANDE))
    r.append(("barres_relaxation_creux", "barres", None, RELAXATION, cd.CREUX_CHOLESKY))
    return r


def calcule(exe, ech, nom, modele, scenario, calcul, para, stricte):
    rep = kv.dossier("stricte_egalite_" + nom + ("_stricte" if stricte else "_explicite"))
    if modele == "colonnes":
        nb, paires = cas_colonnes(rep, scenario, stricte, calcul, para)
    elif modele == "barres":
        nb, paires = cas_barres(rep, stricte, calcul, para)
    else:
        nb, paires = cas_plan(rep, modele, stricte, calcul, para)
    code, sortie = cd.lance(exe, ech, rep, "p", nom + (" stricte" if stricte else " explicite"))
    if code != 0:
        return None
    flamb = fc.lit_flamb(os.path.join(rep, "p.flamb")) if scenario == "flambage" else None
    return rep, nb, paires, cd.deplacements(rep, "p", nb), flamb


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, modele, scenario, calcul, para in lignes():
        s = calcule(exe, ech, nom, modele, scenario, calcul, para, True)
        e = calcule(exe, ech, nom, modele, scenario, calcul, para, False)
        if s is None or e is None:
            continue
        rep, nb, paires, u, flamb = s
        u_e, flamb_e = e[3], e[4]
        echelle = max(abs(c) for v in u_e for c in v)
        ech.verifie(echelle > 0., "%s: aucun deplacement" % nom)
        ecart = cd.ecart_relatif(u, u_e)
        ech.verifie(ecart <= 1e-10, "%s: ecart %.3g aux conditions explicites" % (nom, ecart))
        # the equality on every pair, in the strict run's own result files
        meshes = ["BAS", "HAUT", "COTE"][:nb] if modele != "barres" else ["BARRES"]
        debut = {}
        k = 0
        for m in range(1, nb + 1):
            debut[meshes[m - 1]] = k
            k += len(kv.lit_dpl(os.path.join(rep, "p%d_dpl.points" % m)))
        for paire in paires:
            if paire is None:          # the bars: nodes 2 and 3
                couples = [(1, 2)]
            else:
                ma, ra, mp, rp = paire
                la, lp = lit_refs(rep, ma)[ra], lit_refs(rep, mp)[rp]
                couples = [(debut[ma] + a - 1, debut[mp] + b - 1) for a, b in zip(la, lp)]
            pire = max(abs(x - y) for a, b in couples for x, y in zip(u[a], u[b]))
            ech.verifie(pire <= 1e-10 * echelle, "%s: egalite %s tenue a %.3g" % (nom, paire, pire))
        if flamb is not None:
            ech.verifie(len(flamb) == 2 and len(flamb_e) == 2, "%s: %d et %d modes" % (nom, len(flamb), len(flamb_e)))
            for (l, phi), (l_e, phi_e) in zip(flamb, flamb_e):
                ech.verifie(abs(l - l_e) <= 1e-10 * abs(l_e), "%s: facteur %r au lieu de %r" % (nom, l, l_e))
                signe = 1. if sum(a * b for a, b in zip(phi, phi_e)) >= 0 else -1.
                ech.verifie(len(phi) == len(phi_e) and max(abs(signe * a - b) for a, b in zip(phi, phi_e))
                            <= 1e-5 * max(abs(c) for c in phi_e), "%s: modes differents" % nom)
        # the reactions of the equalities, reference by reference
        t, t_e = torseurs_cll(rep), torseurs_cll(e[0])
        ech.verifie(t.keys() == t_e.keys() and len(t) >= 2, "%s: torseurs %s, explicites %s"
                    % (nom, sorted(t), sorted(t_e)))
        for cle in t_e:
            if cle in t:
                echelle_t = max(abs(v) for v in t_e[cle]) + 1e-300
                ech.verifie(max(abs(a - b) for a, b in zip(t[cle], t_e[cle])) <= 1e-8 * echelle_t,
                            "%s: torseur %s %s au lieu de %s" % (nom, cle, t[cle], t_e[cle]))
        print("%-28s ecart %.2g, %d torseurs" % (nom, ecart, len(t)))
    ech.fin()


if __name__ == "__main__":
    main()
