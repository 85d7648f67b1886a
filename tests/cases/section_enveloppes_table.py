"""The section of a bar and the thickness of a membrane of a composed law, against a block, as one table.

A bar (POUT BIE1, length 10, section 100) of LOI_CONTRAINTES_PLANES_DOUBLE over a 3D law solves
b/b0 and h/h0 at its point so that both transverse stresses vanish: its section is
S0 (b/b0)(h/h0), the section of a block (one hexahedron of side 10, y and z free) of the 3D
law under the same stretch along x. A mixture or a sum of such laws takes the mean of their
section ratios, weighted as their stresses. A membrane (one quadrangle 10 x 10, 10 thick, y
free) of a mixture or a sum of plane-stress laws takes its thickness from the laws that solve
one, weighted likewise (or from the only one that does): with components of one Poisson ratio
it is the block's. An axisymmetric bar (SEG_AXI BIE1 at radius 30 along the axis y, a tube
free across) of a plane-stress law takes its thickness h0 h/h0 the same way: its hoop and
thickness stretches are the block's lateral ones.

Each row is driven along x to the strain e in four steps and back to e/2 in two, a small and a
large e, and compares at every step the axial stress, the section (bar) or the thickness (and
the membrane's width), and the end reaction, with the block's: sigma11 and the reaction to TOL of the
block's largest, the section and thickness ratios to TOL of e. The wrappers solve their free
stresses to 1e-9 of the row's stress scale S (a transverse strain to 1e-9 e then), the global
equilibrium to 1e-10. The update by the bulk modulus that the elements took before missed the
block's section by 1e-3 e at e = 1e-3 for ISOELAS, and a TRELOAR bar pulled to 50 % carried 25 %
more force than the block.

Force-driven bars (ISOELAS to 0.1 % and 20 %, TRELOAR to 4 % and 50 %, a mixture of two
stiffnesses, in one step, and ISOELAS to 15 % in ten, under both measures) check that the
tangent carries the section's variation: Newton converges quadratically in each increment,
r(k+1) <= 10 r(k)^2 once r(k) < 0.05, down to the error the local solve leaves. (Under the
logarithmic measure the section's variation was not given: ISOELAS and the mixture took 11
and 10 iterations at large strain, 78 over the ten increments where Almansi takes 30.)
"""
import concurrent.futures
import math
import os
import re

import kvcases as kv

COTE = 10.
RAYON = 30.
TOL = 1e-8
FRACTION_TOL_ENVELOPPE = 1e-9  # of the row's stress scale S
NEWTON = ("NEWTON_LOCAL avec_parametres_de_reglage_\n      nb_iteration_maxi_ 40  nb_dichotomie_maxi_ 8\n"
          "      tolerance_residu_ %r  tolerance_residu_rel_ 0.\n    fin_parametres_reglage_Algo_Newton_\n")

CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
  visualisation_references_sur_les_maillages_ 0
 fin_maillage_initial
 debut_isovaleur_Gmsh
  actif 1
  1
  debut_tableau_ddl_aux_elements %s fin_tableau_ddl_aux_elements
%s fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""

LOG = "    type_de_deformation DEFORMATION_LOGARITHMIQUE\n"


def indente(texte, n):
    return "".join(" " * n + l + "\n" for l in texte.splitlines())


def cp2(loi, S):
    return ("LOI_CONTRAINTES_PLANES_DOUBLE\n" + NEWTON % (FRACTION_TOL_ENVELOPPE * S) + indente(loi, 2)
            + "fin_loi_contrainte_plane_double\n")


def cp(loi, S):
    return ("LOI_CONTRAINTES_PLANES\n" + NEWTON % (FRACTION_TOL_ENVELOPPE * S) + indente(loi, 2)
            + "fin_loi_contrainte_plane\n")


HYSTERESIS = ("LOI_ADDITIVE_EN_SIGMA\nHYSTERESIS_3D\n  np= 1. mu= %s Qzero= 20.\n"
              "ISOELAS\n  %s 0.3 seule_spherique\nfin_liste_lois_elementaires\n")


def melange(loi1, loi2):
    return ("LOI_DES_MELANGES_EN_SIGMA\n  grandeur_proportion= def_equivalente type_melange= 1 valeur_aux_noeuds= 0"
            " avec_fonction_proportion_\n  fonction_prop= COURBEPOLYNOMIALE\n  debut_coef= 0.25 fin_coef\n"
            + loi1 + loi2 + "fin_liste_lois_elementaires\n")


def somme(*lois):
    return "LOI_ADDITIVE_EN_SIGMA\n" + "".join(lois) + "fin_liste_lois_elementaires\n"


def critere(genre, loi):
    return ("LOI_CRITERE\n  TYPE_DE_CRITERE_ %s\n" % genre + indente(loi, 2)
            + "  fin_loi_interne\nfin_loi_critere\n")


# (row, element, the element's law, the block's law, e, stress scale S, logarithmic measure)
CAS = []
for nom, loi, petit, grand, S, log_grand in (
        ("ISOELAS", "ISOELAS\n  210000. 0.3\n", 1e-3, 0.2, 210., False),
        ("ISOELAS log", "ISOELAS\n  1000. 0.3\n", 1e-3, 0.2, 200., True),
        ("TRELOAR", "TRELOAR\n  160000. 150.\n", 2e-2, 0.5, 9., False),
        ("HYSTERESIS_3D + ISOELAS spherique", HYSTERESIS % ("100000.", "260000."), 1e-3, None, 20., False),
        ("HYSTERESIS_3D + ISOELAS spherique log", HYSTERESIS % ("1000.", "2600."), None, 0.2, 20., True)):
    for e in (petit, grand):
        if e is not None:
            log = log_grand and e == grand
            CAS.append(("barre %s a %g" % (nom, e), "barre", cp2(loi, S), loi, e, S, log))
# the bar's law made of wrappers: their section ratios weighted as their stresses
E1, E2 = "ISOELAS\n  210000. 0.3\n", "ISOELAS\n  70000. 0.3\n"
for e in (1e-3, 0.2):
    CAS.append(("barre melange de deux CP2 a %g" % e, "barre", melange(cp2(E1, 210.), cp2(E2, 70.)),
                melange(E1, E2), e, 210., False))
    CAS.append(("barre somme de deux CP2 a %g" % e, "barre", somme(cp2(E1, 210.), cp2(E2, 70.)),
                somme(E1, E2), e, 280., False))
# membranes of composed plane-stress laws
E2_C = "ISOELAS2D_C\n  70000. 0.3\n"
TRELOAR = "TRELOAR\n  160000. 150.\n"
for e in (1e-3, 0.2):
    CAS.append(("membrane melange CP et ISOELAS2D_C a %g" % e, "membrane", melange(cp(E1, 210.), E2_C),
                melange(E1, E2), e, 210., False))
    CAS.append(("membrane somme CP et ISOELAS2D_C a %g" % e, "membrane", somme(cp(E1, 210.), E2_C),
                somme(E1, E2), e, 280., False))
for e in (2e-2, 0.5):
    # the sum's only plane-stress term carries the condition: its thickness
    CAS.append(("membrane somme LOI_RIEN2D_C et CP de TRELOAR a %g" % e, "membrane",
                somme("LOI_RIEN2D_C\n", cp(TRELOAR, 9.)), TRELOAR, e, 9., False))
# laws of two Poisson's ratios, their weights told apart: a membrane held across (y) at both
# edges, each ISOELAS2D_C's thickness strain -nu/(1 - nu) eps11 (Almansi), the element's
# thickness p r1 + (1 - p) r2 (a mixture, p = 0.25 on law 1) or (r1 + r2) / 2 (a sum)
NU_1, NU_2, P_MELANGE = 0.3, 0.1, 0.25
DEUX_NU = ("ISOELAS2D_C\n  210000. %r\n" % NU_1, "ISOELAS2D_C\n  70000. %r\n" % NU_2)
PONDERES = [("melange de deux ISOELAS2D_C", melange(*DEUX_NU), P_MELANGE),
            ("somme de deux ISOELAS2D_C", somme(*DEUX_NU), 0.5)]
# the criterion's internal law gives the ratio: a bar in traction, and a membrane pulled along x
# and held across at both edges (taut: sigma22 > 0), against a block held likewise (free
# across, the membrane's point would be wrinkled at sigma22 = 0, of any width below the block's)
for nom, loi, petit, grand, S in (("ISOELAS", E1, 1e-3, 0.2, 210.), ("TRELOAR", TRELOAR, 2e-2, 0.5, 9.)):
    for e in (petit, grand):
        CAS.append(("barre LOI_CRITERE PLISSEMENT_BIEL CP2 de %s a %g" % (nom, e), "barre",
                    critere("PLISSEMENT_BIEL", cp2(loi, S)), loi, e, S, False))
        CAS.append(("membrane tenue LOI_CRITERE PLISSEMENT_MEMBRANE CP de %s a %g" % (nom, e), "membrane_tenue",
                    critere("PLISSEMENT_MEMBRANE", cp(loi, S)), loi, e, S, False))
# axisymmetric bars: a tube pulled along its axis, free across, in uniaxial stress
for e in (2e-2, 0.5):
    CAS.append(("tube axisymetrique CP de TRELOAR a %g" % e, "axi", cp(TRELOAR, 9.), TRELOAR, e, 9., False))
for e in (1e-3, 0.2):
    CAS.append(("tube axisymetrique ISOELAS2D_C a %g" % e, "axi", "ISOELAS2D_C\n  210000. 0.3\n", E1, e, 210.,
                False))
    CAS.append(("tube axisymetrique melange CP et ISOELAS2D_C a %g" % e, "axi", melange(cp(E1, 210.), E2_C),
                melange(E1, E2), e, 210., False))


def maillage(genre):
    """(mesh text, element data, supports) of one element of side COTE; x = COTE driven."""
    if genre == "bloc":
        return (kv.BLOC_HEXAEDRE + " E_B 1\n", "", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n")
    if genre == "bloc_tenu":
        return (kv.BLOC_HEXAEDRE + " E_B 1\n N_YL 3 4 7 8\n", "", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_YL UY\n")
    if genre == "barre":
        texte = ("nom_maillage B\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 %r 0. 0.\nelements\n  1 ELEMENTS\n"
                 "  1 POUT BIE1 1 2\n N_X0 1\n N_XL 2\n N_TOUS 1 2\n E_B 1\n" % COTE)
        return texte, "sections\n  E_B %r\n" % (COTE * COTE), "  N_X0 UX\n  N_TOUS UY UZ\n"
    if genre == "axi":
        # radius R, along the axis y; the hoop stretch is the radial one
        texte = ("nom_maillage A\nnoeuds\n  2 NOEUDS\n  1 %r 0. 0.\n  2 %r %r 0.\nelements\n  1 ELEMENTS\n"
                 "  1 SEG_AXI BIE1 1 2\n N_X0 1\n N_XL 2\n E_B 1\n" % (RAYON, RAYON, COTE))
        return texte, "epaisseurs\n  E_B %r\n" % COTE, "  N_X0 UY\n"
    if genre == "membrane_tenue":
        texte, donnees, blocages = maillage("membrane")
        return texte + " N_YL 3 4\n", donnees, blocages + "  N_YL UY\n"
    texte = ("nom_maillage P\nnoeuds\n  4 NOEUDS\n  1 0. 0. 0.\n  2 %r 0. 0.\n  3 %r %r 0.\n  4 0. %r 0.\n"
             "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n"
             " N_X0 1 4\n N_XL 2 3\n N_Y0 1 2\n N_TOUS 1 2 3 4\n E_B 1\n" % (COTE, COTE, COTE, COTE))
    return texte, "epaisseurs\n  E_B %r\n" % COTE, "  N_X0 UX\n  N_Y0 UY\n  N_TOUS UZ\n"


def calcule(exe, nom, genre, loi, e, log, force=None, pas_force=1):
    """One run: ({view: [(t, value)]}, end reaction along x, the residual norms of the output)
    or None and why. With force, the node x = COTE is pulled by it in pas_force steps instead."""
    rep = kv.dossier("section_" + re.sub(r"\W+", "_", nom) + "_" + genre)
    texte_maillage, donnees, blocages = maillage(genre)
    materiau = "  MAT " + loi.split("\n", 1)[0] + "\n" + indente(loi.split("\n", 1)[1], 4) + (LOG if log else "")
    if force is None:
        courbe = ("les_courbes_1D\n  C_x COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
                  "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. %r\n      Coordonnee dim= 2 1.5 %r\n"
                  "    Fin_des_coordonnees_des_points\n" % (e, e / 2.))
        pilote = "  N_XL 'U%s= COURBE_CHARGE: C_x ECHELLE: %r'\n" % ("Y" if genre == "axi" else "X", COTE)
        charges = ""
        pas, fin = 0.25, 1.5
    else:
        courbe, pilote, pas, fin = "", "", 1. / pas_force, 1.
        charges = "charges\n  N_XL PONCTUELLE %r 0. 0.\n" % force
    texte = ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + texte_maillage + courbe
             + "choix_materiaux\n  E_B MAT\nmateriaux\n" + materiau + "masse_volumique\n  E_B 1.e-9\n" + donnees
             + charges + "blocages\n" + blocages + pilote
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 40\n  PRECISION 1e-10\n"
               "  SAUVEGARDE 0\npara_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"
               "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
               "resultats\n  COPIE 0\n_fin_point_info_\n" % (pas, pas, fin))
    kv.ecrit(os.path.join(rep, "m.info"), texte)
    vues = {"bloc": ("SIG11", "EPS22", "EPS33"), "bloc_tenu": ("SIG11", "EPS22", "EPS33"), "barre": ("SIG11",),
            "membrane": ("SIG11", "EPS22"),
            "membrane_tenue": ("SIG11",),
            "axi": ("SIG22",)}[genre]
    particulier = {"barre": "SECTION_MOY_FINALE", "membrane": "EPAISSEUR_FINALE", "membrane_tenue": "EPAISSEUR_FINALE",
                   "axi": "EPAISSEUR_MOY_FINALE"}.get(genre)
    kv.ecrit(os.path.join(rep, "m.CVisu"), CVISU % (" ".join(vues), (
        "  deb_list_GrandParticuliere_element %s fin_list_GrandParticuliere_element\n" % particulier
        if particulier else "")))
    code, sortie = kv.lance(exe, rep, "m")
    if kv.rapport_sanitizer(sortie):
        return None, "rapport du sanitizer\n" + sortie
    nb_pas = int(round(fin / pas))
    if code != 0:
        return None, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))
    if kv.increments(sortie) != list(range(1, nb_pas + 1)):
        return None, "increments %s au lieu de 1 a %d" % (kv.increments(sortie), nb_pas)
    resultat = {}
    fichiers = [(v, "%s_pti" % v) for v in vues]
    if particulier:
        fichiers.append((particulier, "%s_particulier_pti" % particulier))
    for vue, fichier in fichiers:
        etapes, erreur = kv.vues_homogenes(os.path.join(rep, "m_Gmsh", "m_%s_Gmsh.pos" % fichier), vue, nb_pas)
        if etapes is None:
            return None, erreur
        resultat[vue] = etapes
    reaction = kv.resultante_reac(rep, "N_XL" if force is None else "N_X0")
    if reaction is None:
        return None, "pas de resultante sur N_XL dans m.reac"
    # the residual norms of each increment
    residus = [[float(v) for v in re.findall(r"Norme Residu/Reaction --> (\S+)", morceau)]
               for morceau in re.split(r"INCREMENT DE CHARGE : \d+", sortie)[1:]]
    return (resultat, reaction[1 if genre == "axi" else 0], residus), ""


def etirement(x, log):
    """The stretch of a normal strain in the measure: ln or Almansi."""
    return math.exp(x) if log else 1. / math.sqrt(1. - 2. * x)


def compare(ech, cas, genre, res, ref, e, log):
    vues, reaction, _ = res
    vues_b, reaction_b, _ = ref
    lam = lambda quoi: [etirement(x, log) for _, x in vues_b[quoi]]
    axial = "SIG22" if genre == "axi" else "SIG11"  # the tube's axis is y
    paires = [("contrainte", [s for _, s in vues[axial]], [s for _, s in vues_b["SIG11"]], None)]
    if genre == "barre":
        # section ratio: the block's lateral stretches
        paires.append(("section", [s / (COTE * COTE) for _, s in vues["SECTION_MOY_FINALE"]],
                       [a * b for a, b in zip(lam("EPS22"), lam("EPS33"))], e))
    elif genre == "axi":
        paires.append(("epaisseur", [h / COTE for _, h in vues["EPAISSEUR_MOY_FINALE"]], lam("EPS33"), e))
    elif genre == "membrane_tenue":
        paires.append(("epaisseur", [h / COTE for _, h in vues["EPAISSEUR_FINALE"]], lam("EPS33"), e))
    else:
        paires.append(("epaisseur", [h / COTE for _, h in vues["EPAISSEUR_FINALE"]], lam("EPS33"), e))
        paires.append(("largeur", [etirement(x, log) for _, x in vues["EPS22"]], lam("EPS22"), e))
    grand = max(abs(s) for _, s in vues_b["SIG11"])
    for quoi, val, r, echelle in paires:
        echelle = grand if echelle is None else echelle
        ecart = max(abs(a - b) for a, b in zip(val, r)) / echelle
        print("%-64s %-10s ecart %.2e de %.4g" % (cas, quoi, ecart, echelle))
        ech.verifie(ecart <= TOL, "%s: %s a %.2e de %.4g du bloc (%s au lieu de %s)"
                    % (cas, quoi, ecart, echelle, val, r))
    # the end reaction on the scale of the block's largest force (stress times section); the
    # tube's section is its wall 2 pi R h0, times the hoop and thickness stretches as the block's
    # face is times its two lateral ones
    section_0 = COTE * COTE
    if genre == "axi":
        section_0 = 2. * math.pi * RAYON * COTE
        reaction_b *= section_0 / (COTE * COTE)
    ecart = abs(reaction - reaction_b) / (grand * section_0)
    print("%-64s %-10s ecart %.2e (%.10g, bloc %.10g)" % (cas, "reaction", ecart, reaction, reaction_b))
    ech.verifie(ecart <= TOL, "%s: reaction %.10g au lieu de %.10g du bloc (%.2e)" % (cas, reaction, reaction_b, ecart))


E_PONDERE = 0.2
# force-driven bars under both measures, small and large strain: (row, the bar's law, force, log,
# the wrapper's stress scale S, increments); a mixture's laws are given the bar's measure
QUADRATIQUE = []
for log in (False, True):
    mesure = LOG.strip() + "\n" if log else ""
    for nom, loi, S, petite, grande in (
            ("ISOELAS", cp2("ISOELAS\n  1000. 0.3\n", 200.), 200., 100., 15000.),
            ("TRELOAR", cp2("TRELOAR\n  160000. 150.\n", 9.), 9., 600., 30000.),
            # two stiffnesses, their ratios weighted as their stresses (law 1 at 0.25)
            ("melange de deux CP2", melange(cp2(E1, 210.) + mesure, cp2(E2, 70.) + mesure), 210., 1.e4, 1.5e6),
            ("LOI_CRITERE CP2 de TRELOAR", critere("PLISSEMENT_BIEL", cp2("TRELOAR\n  160000. 150.\n", 9.) + mesure),
             9., 600., 30000.)):
        for force in (petite, grande):
            QUADRATIQUE.append(("%s %g %s" % (nom, force, "log" if log else "Almansi"), loi, force, log, S, 1))
    # the whole path in ten increments, to lambda = 1.152 under the logarithmic measure
    QUADRATIQUE.append(("ISOELAS 15000 en 10 increments %s" % ("log" if log else "Almansi"),
                        cp2("ISOELAS\n  1000. 0.3\n", 200.), 15000., log, 200., 10))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        travaux = {}
        for cas, genre, loi, loi_bloc, e, S, log in CAS:
            travaux[(cas, genre)] = pool.submit(calcule, exe, cas, genre, loi, e, log)
            bloc = "bloc_tenu" if genre == "membrane_tenue" else "bloc"
            travaux[(cas, "bloc")] = pool.submit(calcule, exe, cas, bloc, loi_bloc, e, log)
        for nom, loi, p in PONDERES:
            travaux[(nom, "pondere")] = pool.submit(calcule, exe, nom, "membrane_tenue", loi, E_PONDERE, False)
        for nom, loi, force, log, _, n in QUADRATIQUE:
            travaux[(nom, "force")] = pool.submit(calcule, exe, nom, "barre", loi, 0., log, force, n)
        resultats = {cle: t.result() for cle, t in travaux.items()}
    for cas, genre, _, _, e, _, log in CAS:
        res, erreur = resultats[(cas, genre)]
        ref, erreur_b = resultats[(cas, "bloc")]
        if ech.verifie(res is not None, "%s: %s" % (cas, erreur)) and \
                ech.verifie(ref is not None, "%s, bloc: %s" % (cas, erreur_b)):
            compare(ech, cas, genre, res, ref, e, log)
    for nom, _, p in PONDERES:
        res, erreur = resultats[(nom, "pondere")]
        if not ech.verifie(res is not None, "membrane tenue %s: %s" % (nom, erreur)):
            continue
        ecart = 0.
        for t, h in res[0]["EPAISSEUR_FINALE"]:
            lam = 1. + E_PONDERE * (t if t <= 1. else 2. - t)
            e11 = 0.5 * (1. - 1. / (lam * lam))
            r1, r2 = (1. / math.sqrt(1. + 2. * nu / (1. - nu) * e11) for nu in (NU_1, NU_2))
            ecart = max(ecart, abs(h / COTE - (p * r1 + (1. - p) * r2)) / E_PONDERE)
        print("%-64s %-10s ecart %.2e de %.4g" % ("membrane tenue " + nom, "epaisseur", ecart, E_PONDERE))
        ech.verifie(ecart <= TOL, "membrane tenue %s: epaisseur a %.2e de %g de p r1 + (1 - p) r2 (%s)"
                    % (nom, ecart, E_PONDERE, res[0]["EPAISSEUR_FINALE"]))
    for nom, _, force, _, S, n in QUADRATIQUE:
        res, erreur = resultats[(nom, "force")]
        if not ech.verifie(res is not None, "barre sous force %s: %s" % (nom, erreur)):
            continue
        print("barre sous force %-32s %d iterations: %s" % (nom, sum(len(r) for r in res[2]), " | ".join(
            " ".join("%.3g" % v for v in r) for r in res[2])))
        ech.verifie(len(res[2]) == n, "barre sous force %s: %d increments au lieu de %d" % (nom, len(res[2]), n))
        for k, r in enumerate(res[2]):
            ech.verifie(len(r) > 1, "barre sous force %s, increment %d: residus %s" % (nom, k + 1, r))
            # below the axial stress's error that the local solve leaves, a fraction of S of
            # the bar's stress, the residual is that error's
            plancher = FRACTION_TOL_ENVELOPPE * S / (force * (k + 1) / n / (COTE * COTE))
            for a, b in zip(r, r[1:]):
                if a < 0.05 and b > plancher:
                    ech.verifie(b <= 10. * a * a, "barre sous force %s, increment %d: convergence non quadratique, "
                                "%.3g apres %.3g" % (nom, k + 1, b, a))
    ech.fin()


if __name__ == "__main__":
    main()
