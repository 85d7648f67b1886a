"""The Tchamwa scheme (dynamique_explicite_tchamwa) on a free body, its variable-phi variants,
and the calculations these variants refuse.

A free 2-node bar (POUT BIE1), both nodes under the same constant point force F (TYPE3):
a rigid translation, the internal forces vanish, the lumped mass of a node is
m = rho A L / 2 and its acceleration F / m from the first solve on (up to the round-off of
positions of the order of L: 1e-14 on displacements of 1e-5, hence the tolerance 1e-7). The step starts from the
acceleration at t of the initial conditions (0), so after n increments
    V_k = V_(k-1) + dt G_(k-1),  X_k = X_(k-1) + dt V_(k-1) + phi dt^2 G_(k-1),
with G_0 = 0 and G_k = F / m. The end displacement of both nodes must follow this recurrence
to 1e-7 for phi = 1 and phi = 0.5 (the velocity update does not depend on phi).

Initial velocity v0 without load: the bar moves at v0 (ux = v0 t) and the energy balance
stays 0, its reference being the kinetic energy of the start, E_cin = rho A L v0^2 / 2.

Variants 2 and 4 moderate phi per unknown by a curve of |GAMMA|: with a curve equal to 1
everywhere (and no mean, n_ absent) both give the positions of variant 1 with the same phi;
with a curve equal to 0 they give those of phi = 1. Variant 4 names its curve as variant 2.

Variants 2 and 4 treat neither contact nor linear conditions: a run of variant 2 with a
linear condition, and one with CONTACT_TYPE 1, stop before any increment with exit code 1.

Stop at static equilibrium (ARRET_A_EQUILIBRE_STATIQUE_ 1): a bar of ten elements clamped at
one end, pulled at the other, damped by a numerical viscosity C = nu M, stops when the static
residual meets PRECISION, at an increment n that is not validated: the time goes back to that
of increment n - 1, so the last output drawn (Gmsh, at the end of the calculation) carries the
time of increment n - 1, not the time of the increment left.
"""
import os
import re

import kvcases as kv

L, A = 100.0, 10.0
E, NU, RHO = 210000.0, 0.3, 7.8e-9
F = 1.0
DT = 1.0e-6
NB_PAS = 10
TOL = 1e-7

KOR = """
 nom_maillage BARRE

 noeuds ------------
   2 NOEUDS
 1   0. 0. 0.
 2   %r 0. 0.

 elements ----------
   1 ELEMENTS
 1 POUT BIE1 1 2
""" % L
LIS = " N_tout  1 2\n N_1 1\n N_2 2\n E_tout  1\n"
COURBES = """les_courbes_1D
  un COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 1.
      Coordonnee dim= 2 1. 1.
    Fin_des_coordonnees_des_points
  zero COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 0.
    Fin_des_coordonnees_des_points
"""


def texte_commande(para, apres_blocages="", apres_controle="", charges="  N_tout PONCTUELLE %r 0. 0.\n" % F):
    return ("TYPE_DE_CALCUL\ndynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n  %s\n" % para
            + "< barre.kor\n< barre.lis\n" + COURBES
            + "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r %r\n" % (E, NU)
            + "masse_volumique\n  E_tout %r\nsections\n  E_tout %r\n" % (RHO, A)
            + "charges\n" + charges
            + "blocages\n  N_tout UY UZ\n" + apres_blocages
            + "typecharge\n  TYPE3\n"
            + "controle\n  DELTAt %r\n  TEMPSFIN %r\n  SAUVEGARDE 0\n" % (DT, NB_PAS * DT)
            + apres_controle + "resultats\n  COPIE 0\n_fin_point_info_\n")


def recurrence(phi, n):
    gamma = F / (RHO * A * L / 2)
    x = v = g = 0.0
    for _ in range(n):
        x, v = x + DT * v + phi * DT * DT * g, v + DT * g
        g = gamma
    return x


def lance(exe, ech, nom, texte):
    rep = kv.dossier("tchamwa_" + nom)
    kv.ecrit(os.path.join(rep, "barre.kor"), KOR)
    kv.ecrit(os.path.join(rep, "barre.lis"), LIS)
    kv.ecrit(os.path.join(rep, "barre.info"), texte)
    code, sortie = kv.lance(exe, rep, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    return rep, code, sortie


def deplacements(exe, ech, nom, para):
    """The end displacements ux of the two nodes, or None when the run failed."""
    rep, code, sortie = lance(exe, ech, nom, texte_commande(para))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    incr = kv.increments(sortie)
    ech.verifie(incr and incr[-1] == NB_PAS, "%s: increments %s" % (nom, incr[-3:]))
    return [u[0] for u in kv.lit_dpl(os.path.join(rep, "barre1_dpl.points"))]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()

    # the scheme on a free body
    resultats = {}
    for phi in (1.0, 0.5):
        u = deplacements(exe, ech, "phi_%g" % phi, "phi= %r" % phi)
        if u is None:
            continue
        resultats[phi] = u
        attendu = recurrence(phi, NB_PAS)
        print("phi = %g: ux = %.15g %.15g, recurrence %.15g" % (phi, u[0], u[1], attendu))
        for n, ux in enumerate(u, 1):
            ech.verifie(abs(ux - attendu) <= TOL * attendu,
                        "phi = %g, noeud %d: ux = %.15g au lieu de %.15g" % (phi, n, ux, attendu))
    if len(resultats) == 2:
        ech.verifie(abs(resultats[1.0][0] - resultats[0.5][0]) > 0.1 * resultats[0.5][0],
                    "phi = 1 et phi = 0.5 donnent les memes positions")

    # an initial velocity: the balance starts from its kinetic energy
    v0 = 10.0
    rep, code, sortie = lance(exe, ech, "vitesse_initiale", texte_commande(
        "phi= 1.01", apres_blocages="initialisation\n  N_tout 'V1= %r'\n" % v0,
        apres_controle="para_energie\n  AFFICHE_INCR_ENERGIE 1\npara_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n",
        charges=""))
    if ech.verifie(code == 0, "vitesse initiale: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        energies = [(float(c), float(b)) for c, b in re.findall(r"energies: cin= (\S+) .* bilan= (\S+)", sortie)]
        e_cin = 0.5 * RHO * A * L * v0 * v0
        ech.verifie(len(energies) == NB_PAS, "vitesse initiale: %d bilans" % len(energies))
        ech.verifie(all(abs(c - e_cin) <= 1e-9 * e_cin and abs(b) <= 1e-9 * e_cin for c, b in energies),
                    "vitesse initiale: energies %s, E_cin %r" % (energies[:3], e_cin))
        u = [x[0] for x in kv.lit_dpl(os.path.join(rep, "barre1_dpl.points"))]
        ech.verifie(all(abs(x - v0 * NB_PAS * DT) <= TOL * v0 * NB_PAS * DT for x in u),
                    "vitesse initiale: ux = %r au lieu de %r" % (u, v0 * NB_PAS * DT))

    # the variable-phi variants: a curve of 1 gives the plain scheme, a curve of 0 phi = 1
    base = deplacements(exe, ech, "variante1", "phi= 1.05")
    un = recurrence(1.0, NB_PAS)
    cas = [("variante2_un", "phi= 1.05  typeCalEqui= 2  CGamma_pourVarPhi= un", None),
           ("variante2_zero", "phi= 1.05  typeCalEqui= 2  CGamma_pourVarPhi= zero", un),
           ("variante4_un", "phi= 1.05  typeCalEqui= 4  CGamma_pourVarPhi= un type4_inc_deb_ 0 "
                            "type4_inc_deplace_ 0", None),
           ("variante4_zero", "phi= 1.05  typeCalEqui= 4  CGamma_pourVarPhi= zero type4_inc_deb_ 3 "
                              "type4_inc_deplace_ 2", un)]
    for nom, para, attendu in cas:
        u = deplacements(exe, ech, nom, para)
        if u is None or base is None:
            continue
        ref = base[0] if attendu is None else attendu
        print("%s: ux = %.15g, attendu %.15g" % (nom, u[0], ref))
        ech.verifie(all(abs(x - ref) <= TOL * abs(ref) for x in u), "%s: ux = %r au lieu de %r" % (nom, u, ref))

    equilibre_statique(exe, ech)

    # refused by the variable-phi variants, before any increment
    refus = [("lineaire", texte_commande(
                "phi= 1.01  typeCalEqui= 2  CGamma_pourVarPhi= un",
                apres_blocages="condition_limite_lineaire_\n  N_1 enu= UX\n    refs_associe= N_2 fin_list_refs_associe_\n"
                               "    val_condi_lineaire= 0. coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n"),
              "ne traite ni le contact ni les conditions lineaires"),
             ("contact", texte_commande("phi= 1.01  typeCalEqui= 2  CGamma_pourVarPhi= un",
                                        apres_controle="para_contact\n  CONTACT_TYPE 1\n"), "CONTACT_TYPE"),
             ("sans_courbe", texte_commande("phi= 1.01  typeCalEqui= 4  type4_inc_deb_ 0 type4_inc_deplace_ 0"),
              "erreur la courbe de moderation pour phi :")]
    for nom, texte, message in refus:
        _, code, sortie = lance(exe, ech, "refus_" + nom, texte)
        ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        ech.verifie(message in sortie, "%s: message absent\n%s" % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: le calcul a commence" % nom)
    ech.fin()


CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
  visualisation_references_sur_les_maillages_ 0
 fin_maillage_initial
 debut_isovaleur_Gmsh
  actif 1
  1
  debut_tableau_ddl_aux_noeuds V1 fin_tableau_ddl_aux_noeuds
 fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""


def equilibre_statique(exe, ech):
    rep = kv.dossier("tchamwa_equilibre")
    n = 10
    coords = [(1000.0 * i / n, 0.0, 0.0) for i in range(n + 1)]
    refs = {"N_G": [1], "N_D": [n + 1], "N_tout": list(range(1, n + 2)), "E_tout": list(range(1, n + 1))}
    maillage = kv.kor_lis(rep, "barre", "BARRE", coords, [[i + 1, i + 2] for i in range(n)], "POUT BIE1", refs)
    texte = kv.commande(
        maillage, ("  E_tout ACIER\n", "  ACIER ISOELAS1D\n    %r %r\n" % (E, NU)),
        "  E_tout %r\nsections\n  E_tout 1.\n" % RHO, "  N_D PONCTUELLE 10. 0. 0.\n", "  N_G UX\n  N_tout UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  MAXINCRE 20000\n  PRECISION 1.e-2\n  SAUVEGARDE 0\n",
        apres_controle="para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE 1\n"
                       "  AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1\n  VISCOSITE_ARTIFICIELLE 1.e4\n"
                       "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1000\n",
        tete="TYPE_DE_CALCUL\ndynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n  phi= 1.01\n"
             "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")
    kv.ecrit(os.path.join(rep, "barre.info"), texte.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n", 1))
    kv.ecrit(os.path.join(rep, "barre.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "equilibre: rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    if not ech.verifie(code == 0, "equilibre: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        return
    m = re.search(r"critere equilibre statique satisfait pour l'increment : (\d+)", sortie)
    if not ech.verifie(m is not None, "equilibre: critere non atteint\n" + kv.fin_de_sortie(sortie)):
        return
    arret = int(m.group(1))
    temps = {int(i): float(t) for i, t in re.findall(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+)", sortie)}
    with open(os.path.join(rep, "barre_Gmsh", "barre_V1_ddl_noe_Gmsh.pos")) as f:
        tags = [float(t) for t in re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"V1"\s*\n\s*1\s*\n\s*(\S+)', f.read())]
    if ech.verifie(tags and arret - 1 in temps and arret in temps, "equilibre: temps absents"):
        print("equilibre statique a l'increment %d: derniere sortie a t = %.12g, increment %d a t = %.6g, %d a t = %.6g"
              % (arret, tags[-1], arret - 1, temps[arret - 1], arret, temps[arret]))
        ech.verifie(abs(tags[-1] - temps[arret - 1]) <= 1e-5 * temps[arret - 1]
                    and abs(tags[-1] - temps[arret]) > 1e-5 * temps[arret],
                    "equilibre: derniere sortie a t = %r, increment %d valide a t = %r" % (
                        tags[-1], arret - 1, temps[arret - 1]))


if __name__ == "__main__":
    main()
