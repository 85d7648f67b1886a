"""Laws whose parameters follow a strain quantity of the point (a mixture's proportion, the
multipliers of eps:eps of HYPO_ELAS2D_C, the factors of MAXWELL2D_C, in the Almansi and the
logarithmic measure), at a plane-stress point, against the 3D laws on a hexahedron in the same
state.

The state is homogeneous and imposed at every node: u = G X, G = [[0.01, 0.003], [0.002,
-0.004]] on a unit square (a plane element, dimension 2, and a membrane, dimension 3), and on a
unit cube whose bottom face is held in z and its top face free (sigma33 = 0). With every node
imposed the plane point is computed once per increment: its parameters must take the strain
across the plane of that computation, not that of the previous increment (0 at the first).
Rows: law x quantity x element (plane element, membrane, LOI_CONTRAINTES_PLANES over the 3D
law on a membrane, a mixture of two LOI_CONTRAINTES_PLANES) x one increment and four, the
reference the hexahedron's von Mises stress of the last step (.res).

Tolerance: the hexahedron's sigma33 is zero to the equilibrium's precision (1e-11 of the
forces), the mixture's proportion is solved to 1e-12, MAXWELL2D_C's thickness to the rounding
(its Newton of the logarithmic one to 1e-13),
HYPO_ELAS2D_C's moduli and strain across the plane together to 1e-15 (that strain the one the
block's metric rate gives over the step, in the law's measure), and the wrapper's local Newton
to 1e-10 of the stress: 1e-8 of von Mises. HYPO_ELAS2D_C runs with both multipliers (D33 then
free of eps:eps) and with that of Kc alone (D33 and the moduli coupled), in the Almansi and the
logarithmic measure. A point that took the plane's strain alone is 1e-2 away; one whose eps:eps
took the strain across the plane of a step that adds dt D33 to ln(h/h0) 7e-5.

Then the same laws under a force: a unit square pulled along x by a load that rises to t = 1
and falls to a fifth of it at t = 2, against the unit cube pulled the same way (its top face
free). The point's thickness now carries the force: a plane element or a membrane must take
the law's own h/h0, as the cube's height is. Rows: each strain-dependent factor of the Maxwell
laws (fac_E_Mises_Eps, fac_mu_Mises_Eps, fac_E_cissionD, fac_mu_cissionD, and none) x
(MAXWELL2D_C on a plane element and on a membrane, LOI_CONTRAINTES_PLANES over MAXWELL3D on
a membrane, the wrapper's only element) x steps of 0.125 and 0.5 x the end at t = 1, 1.5 (steps of 0.125) and 2. The stress and
the strain along x must be the cube's to 1e-8 of the largest (the equilibrium is solved to
1e-11 of the force, the factors and the thickness to the rounding, the wrapper's Newton to
1e-10). A thickness updated from the bulk modulus, which the factor of E changes along the
path, was 1e-5 away.
"""
import kvcases as kv

TOL = 1e-8

G = ((0.01, 0.003), (0.002, -0.004))
TRACTION = ((0.1, 0.), (0., 0.))  # a 10 % stretch along x
COINS = ((0., 0.), (1., 0.), (1., 1.), (0., 1.))


def impose(x, y, g=G):
    return "'UX= %r' 'UY= %r'" % (g[0][0] * x + g[0][1] * y, g[1][0] * x + g[1][1] * y)


def entete(dim, noeuds, element, refs):
    return ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\nnom_maillage CAS\nnoeuds\n  %d NOEUDS\n%s\n"
            "elements\n  1 ELEMENTS\n  1 %s\n%s E_TOUT 1\n" % (dim, len(noeuds), "\n".join(noeuds), element, refs))


def plan(dim, g=G):
    z = " 0." if dim == 3 else ""
    noeuds = ["  %d %g %g%s" % (i + 1, x, y, z) for i, (x, y) in enumerate(COINS)]
    refs = "".join(" N_%d %d\n" % (i, i) for i in range(1, 5))
    bl = "".join(" N_%d %s%s\n" % (i + 1, impose(x, y, g), " 'UZ= 0.'" if dim == 3 else "")
                 for i, (x, y) in enumerate(COINS))
    return entete(dim, noeuds, "QUADRANGLE LINEAIRE 1 2 3 4", refs), "epaisseurs\n  E_TOUT 1.\n", bl


def hexa(g=G, libre=True):
    """The cube, its top face free in z (plane stress) or held (libre False)."""
    noeuds = ["  %d %g %g %g" % (i + 1 + 4 * k, x, y, k) for k in (0, 1) for i, (x, y) in enumerate(COINS)]
    refs = "".join(" N_%d %d\n" % (i, i) for i in range(1, 9))
    bl = "".join(" N_%d %s%s\n" % (i + 1 + 4 * k, impose(x, y, g), " UZ" if k == 0 or not libre else "")
                 for k in (0, 1) for i, (x, y) in enumerate(COINS))
    return entete(3, noeuds, "HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8", refs), "", bl


def fichier(geometrie, courbes, loi, dt, tfin):
    tete, epaisseur, blocages = geometrie
    return (tete + (("les_courbes_1D\n" + courbes) if courbes else "") +
            "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT " + loi +
            "masse_volumique\n  E_TOUT 1.e-9\n" + epaisseur + "blocages\n" + blocages +
            "controle\n  DELTAt %g\n  TEMPSFIN %g\n  ITERATIONS 30\n  PRECISION 1.e-11\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (dt, tfin))


# ------------------------------------------------------------------ laws

def melange(quantite, c, loi1, loi2):
    if quantite == "seconde forme":
        tete = ("    les_grandeurs_de_controle_= def_equivalente fin_grandeurs_\n"
                "    deb_fonct_= PON AuPti_ fin_fonct_\n")
    else:
        tete = ("    grandeur_proportion= %s valeur_aux_noeuds= 0 avec_fonction_proportion_\n"
                "    fonction_prop= COURBEPOLYNOMIALE\n      debut_coef= 0. %g fin_coef\n" % (quantite, c))
    return "LOI_DES_MELANGES_EN_SIGMA\n" + tete + loi1 + loi2 + "    fin_liste_lois_elementaires\n"


def cp(loi, retrait="  "):
    return (retrait + "LOI_CONTRAINTES_PLANES\n" + retrait + "  NEWTON_LOCAL avec_parametres_de_reglage_\n" +
            retrait + "    tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0.\n" + retrait +
            "  fin_parametres_reglage_Algo_Newton_\n" + loi + retrait + "fin_loi_contrainte_plane\n")


def iso(nom, E):
    return "    %s\n      %g 0.3\n" % (nom, E)


def maxwell(nom, E, donnees="", fin=None):
    return "    %s\n      E= %g nu= 0.3 mu= %g%s\n      fin_coeff_%s\n" % (nom, E, E, donnees, fin or nom)


def hypo(nom, kc_seul=False, log=False):
    return ("    %s\n      Kc= 2500. Kc_IIeps_ CIIE\n      mu= 769.2307692307693%s\n"
            "      fin_loi_%s\n%s" % (nom, "" if kc_seul else " mu_IIeps_ CIIE", nom, mesure(log)))


def mesure(log):
    return "    type_de_deformation DEFORMATION_LOGARITHMIQUE\n" if log else ""


COURBES = ("  PON COURBEPOLYNOMIALE\n    debut_coef= 0. 50. fin_coef\n"
           "  CIIE COURBEPOLYNOMIALE\n    debut_coef= 1. 3000. fin_coef\n"
           "  CII COURBEPOLYNOMIALE\n    debut_coef= 1. 30. fin_coef\n"
           "  CUN COURBEPOLYNOMIALE\n    debut_coef= 1. fin_coef\n"
           "  P20 COURBEPOLYNOMIALE\n    debut_coef= 0. 20. fin_coef\n")

# the quantities of the mixture and the slope c of p = c q (p about 0.3 to 0.5)
QUANTITES = (("def_equivalente", 50.), ("def_duale_mises", 50.), ("def_duale_mises_maxi", 50.),
             ("Spherique_eps", 300.), ("seconde forme", 0.))

FAC_EPS = "\n      fac_mu_Mises_Eps= CII\n      fac_E_Mises_Eps= CII"
FAC_D = " fac_mu_cissionD= CII\n      fac_E_cissionD= CII"


def familles(rapide):
    """(name, {element: law text}, the block's law, ramp then hold)."""
    f = []
    quantites = [q for q in QUANTITES if q[0] in ("def_equivalente", "Spherique_eps")] if rapide else QUANTITES
    for q, c in quantites:
        f.append(("melange ISOELAS2D_C " + q, {
            "plaque": melange(q, c, iso("ISOELAS2D_C", 1000.), iso("ISOELAS2D_C", 300.)),
            "membrane": melange(q, c, iso("ISOELAS2D_C", 1000.), iso("ISOELAS2D_C", 300.)),
            "LOI_CONTRAINTES_PLANES": cp(melange(q, c, iso("ISOELAS", 1000.), iso("ISOELAS", 300.)), ""),
            "melange de LOI_CONTRAINTES_PLANES": melange(q, c, cp(iso("ISOELAS", 1000.)), cp(iso("ISOELAS", 300.))),
        }, melange(q, c, iso("ISOELAS", 1000.), iso("ISOELAS", 300.)), False))
    # two Maxwell laws of one relaxation time: the same strain across the plane
    for q, c in quantites[:1] if rapide else (quantites[0], quantites[3]):
        f.append(("melange MAXWELL2D_C " + q, {
            "plaque": melange(q, c, maxwell("MAXWELL2D_C", 1000.), maxwell("MAXWELL2D_C", 300.)),
            "membrane": melange(q, c, maxwell("MAXWELL2D_C", 1000.), maxwell("MAXWELL2D_C", 300.)),
        }, melange(q, c, maxwell("MAXWELL3D", 1000.), maxwell("MAXWELL3D", 300.)), False))
    for kc_seul in (False, True):
        for log in (False, True):
            f.append(("HYPO_ELAS2D_C Kc_IIeps_%s%s" % ("" if kc_seul else " mu_IIeps_", " log" if log else ""), {
                "plaque": hypo("HYPO_ELAS2D_C", kc_seul, log), "membrane": hypo("HYPO_ELAS2D_C", kc_seul, log),
                "LOI_CONTRAINTES_PLANES": cp(hypo("HYPO_ELAS3D", kc_seul), "") + mesure(log),
            }, hypo("HYPO_ELAS3D", kc_seul, log), False))
    for nom, fac in (("MAXWELL2D_C fac_*_Mises_Eps=", FAC_EPS), ("MAXWELL2D_C fac_*_cissionD=", FAC_D)):
        for log in (False, True):
            f.append((nom + (" log" if log else ""), {
                "plaque": maxwell("MAXWELL2D_C", 1000., fac) + mesure(log),
                "membrane": maxwell("MAXWELL2D_C", 1000., fac) + mesure(log),
            }, maxwell("MAXWELL3D", 1000., fac) + mesure(log), True))
    return f


def additive(c, loi1, loi2):
    pond = ("  les_grandeur_ponderation= Spherique_eps AuPti_ fin_grandeur_ponderation_\n"
            "  deb_fonct_ponder= P%g fin_fonct_ponder_\n" % c)
    return ("LOI_ADDITIVE_EN_SIGMA\n  avec_fonction_de_ponderation_\n" + pond + loi1 + pond + loi2 +
            "    fin_liste_lois_elementaires\n")


# Spherique_eps as a proportion p = c S of a mixture of laws of E1 and E2, or the weight
# w = c S of both laws of a sum, at a 10 % stretch: sigma = (p E1 + (1 - p) E2) / E1 sigma(E1),
# or w (E1 + E2) / E1 sigma(E1), gives p or w from the stress of the law of E1 alone, to be
# c tr(A)/3 of the point's Almansi strain (its strain across the plane included).
# (name, element, law builder of (E1, E2), the law of E1 alone, c, additive)
E1, E2 = 1000., 300.
SPHERIQUE = (
    ("melange", "cube", lambda c: melange("Spherique_eps", c, iso("ISOELAS", E1), iso("ISOELAS", E2)),
     iso("ISOELAS", E1), 5., False),
    ("melange", "plaque", lambda c: melange("Spherique_eps", c, iso("ISOELAS2D_C", E1), iso("ISOELAS2D_C", E2)),
     iso("ISOELAS2D_C", E1), 5., False),
    ("melange", "membrane", lambda c: melange("Spherique_eps", c, iso("ISOELAS2D_C", E1),
                                              iso("ISOELAS2D_C", E2)), iso("ISOELAS2D_C", E1), 5., False),
    ("LOI_ADDITIVE_EN_SIGMA", "cube", lambda c: additive(c, iso("ISOELAS", E1), iso("ISOELAS", E2)),
     iso("ISOELAS", E1), 20., True),
    ("LOI_ADDITIVE_EN_SIGMA", "membrane", lambda c: additive(c, iso("ISOELAS2D_C", E1), iso("ISOELAS2D_C", E2)),
     iso("ISOELAS2D_C", E1), 20., True),
)


def geometrie_traction(element):
    if element == "cube":
        return hexa(TRACTION, libre=False)
    return plan(2 if element == "plaque" else 3, TRACTION)


# ------------------------------------------------------------------ results

def dernier_point(chemin):
    """The values of the last integration point of a .res, by column name."""
    with open(chemin) as f:
        lignes = f.read().splitlines()
    valeurs = {}
    for i in range(len(lignes) - 1):
        noms, nombres = lignes[i].split(), lignes[i + 1].split()
        if not noms or not nombres or len(noms) != len(nombres):
            continue
        try:
            v = [float(x) for x in nombres]
        except ValueError:
            continue
        if any(n[:1].isdigit() or n[:1] in "-." for n in noms):
            continue
        valeurs.update(zip(noms, v))
    return valeurs


def calcule(ech, exe, rep, nom, texte, quoi):
    kv.ecrit("%s/%s.info" % (rep, nom), texte)
    code, sortie = kv.lance(exe, rep, nom)
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return None
    v = dernier_point("%s/%s.res" % (rep, nom))
    if not ech.verifie("SigI" in v and "SigII" in v and "eps11" in v,
                       "%s: pas de contraintes principales ou de deformations dans le .res" % quoi):
        return None
    # a plane point without a strain across the plane (a sum of plane-stress laws) has none
    v.setdefault("eps33", 0.)
    s = (v["SigI"], v["SigII"], v.get("SigIII", 0.))
    v["mises"] = (0.5 * ((s[0] - s[1]) ** 2 + (s[1] - s[2]) ** 2 + (s[2] - s[0]) ** 2)) ** 0.5
    return v


# ------------------------------------------------------------------ under a force

# The trace of the stress is 3K fE tr(eps), a total form: a factor of E that falls faster than
# the strain grows gives two states of one force (or, for the rate, of small steps), and the
# two sides may each take one. The curves keep fE x (its argument) increasing along the path.
F = 12.  # on the unit section: 1.5 to 2.5 % strain
COURBES_FORCE = ("  CHG CPL1D DdlP 0. 0. 1. 1. 2. 0.2 FdlP\n"
                 "  FEPS CPL1D DdlP 0. 1. 0.05 0.7 1. 0.7 FdlP\n"
                 "  MEPS CPL1D DdlP 0. 1. 0.02 3. 1. 3. FdlP\n"
                 "  FD CPL1D DdlP 0. 1. 0.1 0.9 10. 0.9 FdlP\n"
                 "  MD CPL1D DdlP 0. 1. 0.05 3. 10. 3. FdlP\n")
FACTEURS_FORCE = (("aucun", ""), ("fac_E_Mises_Eps", "\n      fac_E_Mises_Eps= FEPS"),
                  ("fac_mu_Mises_Eps", "\n      fac_mu_Mises_Eps= MEPS"),
                  ("fac_E_cissionD", "\n      fac_E_cissionD= FD"), ("fac_mu_cissionD", "\n      fac_mu_cissionD= MD"))


def carre_tire(dim):
    z = " 0." if dim == 3 else ""
    noeuds = ["  %d %g %g%s" % (i + 1, x, y, z) for i, (x, y) in enumerate(COINS)]
    tete = entete(dim, noeuds, "QUADRANGLE LINEAIRE 1 2 3 4", " N_X0 1 4\n N_1 1\n N_XL 2 3\n N_TOUS 1 2 3 4\n")
    bl = "  N_X0 UX\n  N_1 UY\n" + ("  N_TOUS UZ\n" if dim == 3 else "")
    charge = "  N_XL PONCTUELLE %r 0.%s COURBE_CHARGE: CHG\n" % (F / 2., z)
    return tete, "epaisseurs\n  E_TOUT 1.\n", bl, charge


def cube_tire():
    noeuds = ["  %d %g %g %g" % (i + 1 + 4 * k, x, y, k) for k in (0, 1) for i, (x, y) in enumerate(COINS)]
    tete = entete(3, noeuds, "HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8",
                  " N_X0 1 4 5 8\n N_Y 1 5\n N_Z0 1 2 3 4\n N_XL 2 3 6 7\n")
    return tete, "", "  N_X0 UX\n  N_Y UY\n  N_Z0 UZ\n", "  N_XL PONCTUELLE %r 0. 0. COURBE_CHARGE: CHG\n" % (F / 4.)


def fichier_force(geometrie, loi, dt, tfin):
    tete, epaisseur, blocages, charge = geometrie
    return (tete + "les_courbes_1D\n" + COURBES_FORCE + "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT " + loi +
            "masse_volumique\n  E_TOUT 1.e-9\n" + epaisseur + "charges\n" + charge + "blocages\n" + blocages +
            "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-11\n"
            "  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n" % (dt, dt, tfin))


def sous_force(ech, exe, rep, rapide):
    n = 0
    pas = ((0.125, (1., 2.)),) if rapide else ((0.125, (1., 1.5, 2.)), (0.5, (1., 2.)))
    for facteur, donnees in FACTEURS_FORCE:
        lois = (("MAXWELL2D_C plaque", 2, maxwell("MAXWELL2D_C", 1000., donnees)),
                ("MAXWELL2D_C membrane", 3, maxwell("MAXWELL2D_C", 1000., donnees)),
                ("LOI_CONTRAINTES_PLANES membrane", 3, cp(maxwell("MAXWELL3D", 1000., donnees), "")))
        for dt, fins in pas:
            refs, valeurs = [], {}
            for tfin in fins:
                refs.append(calcule(ech, exe, rep, "f%d" % n, fichier_force(cube_tire(), maxwell("MAXWELL3D", 1000., donnees),
                                                                           dt, tfin),
                                    "force, bloc %s, pas %g, t = %g" % (facteur, dt, tfin)))
                n += 1
                for nom, dim, loi in lois:
                    valeurs[(nom, tfin)] = calcule(ech, exe, rep, "f%d" % n, fichier_force(carre_tire(dim), loi, dt, tfin),
                                                   "force, %s %s, pas %g, t = %g" % (nom, facteur, dt, tfin))
                    n += 1
            if any(r is None for r in refs):
                continue
            s_max = max(abs(r["SigI"]) for r in refs)
            e_max = max(abs(r["eps11"]) for r in refs)
            for (nom, tfin), v in sorted(valeurs.items()):
                if v is None:
                    continue
                ref = refs[fins.index(tfin)]
                quoi = "force, %s %s, pas %g, t = %g" % (nom, facteur, dt, tfin)
                ds, de = (v["SigI"] - ref["SigI"]) / s_max, (v["eps11"] - ref["eps11"]) / e_max
                ech.verifie(abs(ds) <= TOL and abs(de) <= TOL,
                            "%s: sigma11 %.12g, le bloc %.12g (%.2g du plus grand); eps11 %.12g, le bloc %.12g (%.2g)"
                            % (quoi, v["SigI"], ref["SigI"], ds, v["eps11"], ref["eps11"], de))
                print("%-66s sigma11 %.10g bloc %.10g (%.2g)  eps11 %.2g" % (quoi, v["SigI"], ref["SigI"], ds, de))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("parametres_hors_plan")
    rapide = kv.sanitise(exe)
    sous_force(ech, exe, rep, rapide)
    n = 0
    for nom, lois, loi_bloc, maintien in familles(rapide):
        for nb in ((1,) if rapide else (1, 4)):
            tfin = 2. if maintien else 1.
            dt = tfin / nb if not maintien else (tfin / 4. if nb == 4 else 1.)
            ref = calcule(ech, exe, rep, "c%d" % n, fichier(hexa(), COURBES, loi_bloc, dt, tfin),
                          "bloc %s, %d pas" % (nom, nb))
            n += 1
            for element, loi in sorted(lois.items()):
                dim = 2 if element == "plaque" else 3
                quoi = "%s, %s, %d pas" % (nom, element, nb)
                v = calcule(ech, exe, rep, "c%d" % n, fichier(plan(dim), COURBES, loi, dt, tfin), quoi)
                n += 1
                if v is None or ref is None:
                    continue
                s, s_ref = v["mises"], ref["mises"]
                tol = TOL
                ecart = (s - s_ref) / s_ref
                ech.verifie(abs(ecart) <= tol, "%s: von Mises %.12g, le bloc %.12g (ecart relatif %.2g, tolerance %.2g)"
                            % (quoi, s, s_ref, ecart, tol))
                print("%-40s %-34s %d pas  mises %.10g bloc %.10g  ecart %.2g" % (nom, element, nb, s, s_ref, ecart))
    # Spherique_eps: the proportion and the weight against tr(A)/3 of the point
    for nom, element, loi, loi_seule, c, est_additive in SPHERIQUE:
        for nb in ((1,) if rapide else (1, 4)):
            quoi = "Spherique_eps %s, %s, %d pas" % (nom, element, nb)
            seule = calcule(ech, exe, rep, "c%d" % n, fichier(geometrie_traction(element), COURBES, loi_seule, 1. / nb, 1.),
                            quoi + " (loi seule)")
            v = calcule(ech, exe, rep, "c%d" % (n + 1), fichier(geometrie_traction(element), COURBES, loi(c), 1. / nb, 1.),
                        quoi)
            n += 2
            if v is None or seule is None:
                continue
            rapport = v["SigI"] / seule["SigI"]
            lu = rapport * E1 / (E1 + E2) if est_additive else (rapport * E1 - E2) / (E1 - E2)
            attendu = c * (v["eps11"] + v["eps22"] + v["eps33"]) / 3.
            # both stresses are those of an imposed state (no equilibrium to reach): their
            # ratio holds to the rounding of the law, amplified by E1 / (E1 - E2)
            ech.verifie(abs(lu - attendu) <= 1e-12 * abs(attendu),
                        "%s: %s %.12g, c tr(A)/3 du point %.12g" % (quoi, "poids" if est_additive else "proportion",
                                                                 lu, attendu))
            print("%-44s %s %.10g attendu %.10g" % (quoi, "poids" if est_additive else "proportion", lu, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
