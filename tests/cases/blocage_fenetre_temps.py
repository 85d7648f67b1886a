"""Supports with a time window (TEMPS_MINI=) hold, at every increment inside the window, the
whole value the manual gives for their form, whatever happened while they were off.

A unit cube (one hexahedron) held at its base, its top nodes pushed down by 100 each (the
load factor t: they move while the support is off); DELTAt 0.25, TEMPSFIN 1. The support on
the top holds UZ with one of the forms below; rows: every form x TEMPS_MINI= 0, 0.1 (inside
the first step) and 0.25 (after it) x statics and Newmark, plus the value form with TYPE3 (the
whole value from the first increment). At every increment t > TEMPS_MINI the top's UZ (Gmsh
views of each increment) must be:
  - bare UZ: 0;
  - 'UZ= -0.01': -0.01 x the load factor (t; 1 with TYPE3);
  - 'UZ= COURBE_CHARGE: c ECHELLE: -0.02', c = t^2 by points: -0.02 c(t);
  - 'UZ= Fonction_nD_CHARGE: f', f = -0.03 t: -0.03 t;
  - mouvement_solide_ translation_= 0 0 -0.01: -0.01 t, with COURBE_CHARGE: c: -0.01 c(t)
    (and UX, UY 0).
A linear condition UZ = -0.01 on the top nodes with the same windows holds -0.01 (its value
does not follow the load factor), and one of value -0.005 following the curve c, its
coefficients the constant curve un, -0.005 c(t) (ECHELLE: 2 scales the whole relation, value and
coefficients), at every increment inside its window, in statics, in the static
phase of buckling and in every dynamics that takes linear conditions (Newmark, the kinetic
relaxation, the explicit schemes with their own stable steps, the cube then heavy), in 3D and
plane strain."""
import os

import contact_commun as cc
import kvcases as kv

DT, FIN = 0.25, 1.0
COURBES = ("les_courbes_1D\n  c COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
           "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 0.25 0.0625\n      Coordonnee dim= 2 0.5 0.25\n"
           "      Coordonnee dim= 2 0.75 0.5625\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n"
           "  un COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
           "      Coordonnee dim= 2 0. 1.\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n"
           "les_fonctions_nD\n  f FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
           "    fct= -0.03*temps_courant\n  fin_parametres_fonction_expression_litterale_\n")


def c(t):
    """The curve c: t^2 at 0, 0.25 ... 1, linear between."""
    k = min(int(t / 0.25), 3)
    a, b = 0.25 * k, 0.25 * (k + 1)
    return a * a + (t - a) * (b * b - a * a) / (b - a)


MOUVEMENT = "mouvement_solide_\n    translation_= 0. 0. -0.01\n  fin_mouvement_solide_"

# name, support items (before the window), expected UZ at t (load factor lam), linear
FORMES = [
    ("nu", "UZ", lambda t, lam: 0.),
    ("valeur", "'UZ= -0.01'", lambda t, lam: -0.01 * lam),
    ("courbe", "'UZ= COURBE_CHARGE: c ECHELLE: -0.02'", lambda t, lam: -0.02 * t * t),
    ("fonction", "'UZ= Fonction_nD_CHARGE: f'", lambda t, lam: -0.03 * t),
    ("mouvement_solide", MOUVEMENT, lambda t, lam: -0.01 * lam),
    ("mouvement_solide_courbe", MOUVEMENT + " COURBE_CHARGE: c", lambda t, lam: -0.01 * t * t),
]
FENETRES = (0.0, 0.1, 0.25)
CALCULS = (("statique", "non_dynamique\n", ""),
           ("newmark", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n",
            "  NORME Residu/PVExterne\n"))
# the other calculations, for the linear conditions: (name, type, control lines, precision,
# density, free steps); the explicit ones choose their stable steps (steps not checked, every view
# inside the window is)
AUTRES_CALCULS = (CALCULS[1] + ("1.e-9", "7.8e-9", False),
              ("flambage", "flamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2\n", "", "1.e-9",
               "7.8e-9", False),
              ("relaxation", "dynamique_relaxation_dynam\n", "", "1.e-5", "1.e3", False),
              ("dfc", "dynamique_explicite\n", "", "1.e-9", "1.e5", True),
              ("tchamwa", "dynamique_explicite_tchamwa\n", "", "1.e-9", "1.e5", True),
              ("chung_lee", "dynamique_explicite_chung_lee\n", "", "1.e-9", "1.e5", True),
              ("zhai", "dynamique_explicite_zhai\n", "", "1.e-9", "1.e5", True))


# one quadrangle [1, 2] x [0, 1]: its bottom 1 2, its top 3 4
QUAD = ("nom_maillage CARRE\nnoeuds\n  4 NOEUDS\n  1 1. 0.%s\n  2 2. 0.%s\n  3 2. 1.%s\n  4 1. 1.%s\n"
        "elements\n  1 ELEMENTS\n  1 %s 1 2 3 4\n N_Z0 1 2\n N_Z1 3 4\n E_TOUT 1\n")
HAUT = {"3D": (5, 6, 7, 8), "plan": (3, 4), "axi": (3, 4)}


def adapte(forme, modele):
    """The 3D support items written for a model whose vertical is y."""
    if modele == "3D":
        return forme
    return forme.replace("UZ", "UY").replace("translation_= 0. 0. -0.01", "translation_= 0. -0.01" +
                                             (" 0." if modele == "axi" else ""))


def info(calcul, forme, tmin, type3=False, lineaire=False, modele="3D"):
    if modele == "3D":
        tete, maillage, loi, charge = "", kv.CUBE_UNITE + " N_Z0 1 2 3 4\n N_Z1 5 6 7 8\n E_TOUT 1\n", "ISOELAS", "0. 0. -100."
        base = "UX UY UZ"
    else:
        z = " 0." if modele == "axi" else ""
        tete = "dimension 2\n" if modele == "plan" else ""
        maillage = QUAD % (z, z, z, z, "QUADRANGLE LINEAIRE" if modele == "plan" else "QUAD_AXI LINEAIRE")
        loi = "ISOELAS2D_D" if modele == "plan" else "ISOELAS"
        charge = "0. -100." + z
        base = "UX UY"
    texte = (tete + "TYPE_DE_CALCUL\n" + calcul[1] + maillage
             + COURBES + "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER %s\n    210000. 0.3\n\n" % loi
             + "masse_volumique\n  E_TOUT 7.8e-9\n" + ("epaisseurs\n  E_TOUT 1.\n" if modele == "plan" else "")
             + "charges\n  N_Z1 PONCTUELLE %s\nblocages\n  N_Z0 %s\n" % (charge, base))
    forme = adapte(forme, modele) if forme is not None else None
    if lineaire:
        # the value alone, or half of it following c, the coefficients following un
        coefs = "0 0 1" if modele == "3D" else "0 1"
        if lineaire == "courbe":
            texte += ("condition_limite_lineaire_\n  N_Z1 enu= UX\n    ECHELLE: 2. TEMPS_MINI= %r\n"
                      "    val_condi_lineaire= -0.005 coefficients= %s fin_list_coefficients_ AvecFonctionsDeCharges_\n"
                      "    deb_fonction_de_charge= c%s fin_list_fonctions_de_charges_\n"
                      % (tmin, coefs, " un" * len(coefs.split())))
        else:
            texte += ("condition_limite_lineaire_\n  N_Z1 enu= UX\n    TEMPS_MINI= %r\n"
                      "    val_condi_lineaire= -0.01 coefficients= %s fin_list_coefficients_\n" % (tmin, coefs))
    else:
        texte += "  N_Z1 %s TEMPS_MINI= %r\n" % (forme, tmin)
    if type3:
        texte += "typecharge\n  TYPE3\n"
    texte += ("controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n%s  PRECISION 1.e-9\n"
              "  SAUVEGARDE 0\npara_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
              "resultats\n  COPIE 0\n_fin_point_info_\n" % (DT, DT, FIN, calcul[2]))
    if len(calcul) > 3:
        texte = texte.replace("PRECISION 1.e-9", "PRECISION " + calcul[3]).replace("7.8e-9", calcul[4])
        if calcul[3] != "1.e-9":
            texte = texte.replace("ITERATIONS 30", "ITERATIONS 300")
    return texte


def lignes():
    r = []
    for calcul in CALCULS:
        for nom, forme, attendu in FORMES:
            for tmin in FENETRES:
                r.append(("%s_%s_%g" % (nom, calcul[0], tmin), calcul, forme, attendu, tmin, False, False))
        for tmin in FENETRES[::2]:
            r.append(("valeur_type3_%s_%g" % (calcul[0], tmin), calcul, FORMES[1][1], FORMES[1][2], tmin, True, False))
            if calcul[0] == "statique":
                r.append(("lineaire_%s_%g" % (calcul[0], tmin), calcul, None, lambda t, lam: -0.01, tmin, False,
                          True))
                r.append(("lineaire_courbe_%s_%g" % (calcul[0], tmin), calcul, None, lambda t, lam: -0.005 * c(t),
                          tmin, False, "courbe"))
    # a linear condition in the dynamics and the static phase of buckling, in 3D and plane strain
    for calcul in AUTRES_CALCULS:
        # (the plane elements have no geometric matrix for buckling)
        for modele in ("3D",) if calcul[0] == "flambage" else ("3D", "plan"):
            # the schemes that held it already: the window that starts after the first step
            for tmin in FENETRES[::2] if calcul[0] in ("newmark", "chung_lee") else FENETRES[2:]:
                r.append(("lineaire_%s_%s_%g" % (calcul[0], modele, tmin), calcul, None, lambda t, lam: -0.01, tmin,
                          False, True, modele))
            if calcul[0] in ("newmark", "chung_lee"):
                r.append(("lineaire_courbe_%s_%s_0.25" % (calcul[0], modele), calcul, None,
                          lambda t, lam: -0.005 * c(t), 0.25, False, "courbe", modele))
    # the plane and axisymmetric models: the forms whose rule changed, in statics
    for modele in ("plan", "axi"):
        for nom, forme, attendu in (FORMES[0], FORMES[1], FORMES[4]):
            r.append(("%s_%s_0.25" % (nom, modele), CALCULS[0], forme, attendu, 0.25, False, False, modele))
    return [l if len(l) == 8 else l + ("3D",) for l in r]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, calcul, forme, attendu, tmin, type3, lineaire, modele in lignes():
        rep = kv.dossier("blocage_fenetre_" + nom)
        kv.ecrit(os.path.join(rep, "p.info"), info(calcul, forme, tmin, type3, lineaire, modele))
        kv.ecrit(os.path.join(rep, "p.CVisu"), cc.cvisu_gmsh(""))
        code, sortie = kv.lance(exe, rep, "p", attente=120)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))):
            continue
        axes = ("X1", "X2", "X3") if modele == "3D" else ("X1", "X2")
        vues = {x: cc.vues_gmsh(os.path.join(rep, "p_Gmsh", "p_%s_ddl_noe_Gmsh.pos" % x), x) for x in axes}
        vertical, travers = axes[-1], axes[:-1]
        temps = [t for t, _ in vues[vertical]]
        attendus = [DT * (k + 1) for k in range(int(round(FIN / DT)))]
        if len(calcul) > 3 and calcul[5]:
            attendus = [t for t in temps if t > 1e-12]
            ech.verifie(attendus and attendus[-1] >= FIN - 1e-9, "%s: increments %s" % (nom, temps))
        if not ech.verifie(len(temps) >= len(attendus) and all(abs(a - b) < 1e-9 for a, b in
                                                              zip(temps[-len(attendus):], attendus)),
                           "%s: increments %s" % (nom, temps)):
            continue
        dedans = 0
        for k in range(len(vues[vertical]) - len(attendus), len(vues[vertical])):
            t = vues[vertical][k][0]
            if t <= tmin + 1e-12:
                continue
            dedans += 1
            lam = 1.0 if type3 else t
            u = [vues[vertical][k][1][n][0] for n in HAUT[modele]]
            ech.verifie(all(abs(v - attendu(t, lam)) <= 1e-9 for v in u),
                        "%s: t = %g, deplacement vertical du haut %s au lieu de %r" % (nom, t, u, attendu(t, lam)))
            if forme is not None and forme.startswith("mouvement_solide_"):
                w = [vues[x][k][1][n][0] for x in travers for n in HAUT[modele]]
                ech.verifie(all(abs(v) <= 1e-9 for v in w), "%s: t = %g, deplacement du haut en travers %s" % (nom, t, w))
        ech.verifie(dedans >= 3, "%s: %d increments dans la fenetre" % (nom, dedans))
    ech.fin()


if __name__ == "__main__":
    main()
