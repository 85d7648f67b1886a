"""The reactions of every dynamic calculation balance the load of the time they are written
at, on one element of each family.

Every node of the element is held and a point load of curve c acts on every node, c = 0, 1,
2, -1 at t = 0, 1, 2, 3, by steps of 0.5 (density 1e6: the critical step of the explicit
schemes is far above the step). Nothing moves, so at each increment the torsor of the
supports (N_T in the .reac) is the load of that time, c(t) F; at t = 3 the curve is falling
at its steepest, where a load taken at another time inside the last step (Bonelli wrote the
forces of its last Gauss point in time, t + 0.887 dt: 0.83 of the load) is far from it.

Rows: Newmark, HHT, central differences, Tchamwa, Zhai, Chung-Lee, Bonelli, Runge-Kutta x
the bars in dimensions 1, 2 and 3, the plane beam, the plane and axisymmetric quadrangles,
the axisymmetric bar, the membrane, the SFE3 shell and the hexahedron.

A free end: a bar (E A / L = k) held at one end carries a point mass and a load F applied at
once at the other; the bar's own mass is negligible (1e-8 of the point mass), so the end
swings as a spring-mass. After 31 steps of T / 200 the torsor of the support is k u of the
end and the stress of the bar is E u / L, u the written displacement of the end: an output
that paired the positions of t + dt with the forces of t would be 5 % off. The strain stays
under 1e-7, so the law's measure of strain differs from u / L by less than 1e-7 of it: the
tolerance is 1e-6 of the load (of F / A for the stress). Rows: every dynamic calculation.

Restarts: the oscillator of the manual's calc-combiner (k = 20000, m = 0.02, a load of 20
held up to 1e-3, then released) computed by a static part up to 1e-3 and a dynamic one up
to 2e-3, the static part ending by a choice function or by its own TEMPSFIN, and the dynamic
calculation alone from 0. Each is run straight, then restarted from the record of the
hand-over and from a later one. The torsor of the support in the .reac equals the reaction
of its one node written beside it and the torsor of the straight run (these restarts are
exact: the same sums of the same values, to round-off of the load). The fault this caught: a
combination restarted whose dynamic part was not one validating by the static scheme's path
(central differences, Runge-Kutta, Bonelli, relaxation) wrote the torsor of the record it
started from (20, the static reaction) beside a node reaction of 11.07. Rows: every dynamic
calculation and the dynamic relaxation x (choice function, restarts from 2 and 10; own
TEMPSFIN, from 2 and 5; alone, from 10).
"""
import concurrent.futures
import math
import os
import re

import charges_references_familles as fam
import kvcases as kv

CALCULS = kv.CALCULS_DYNAMIQUES
COURBE = ((0., 0.), (1., 1.), (2., 2.), (3., -1.))
TFIN = 3.


def info(m, calcul, record):
    points = "".join("      Coordonnee dim= 2 %r %r\n" % p for p in COURBE)
    return ("dimension %d\nTYPE_DE_CALCUL\n%s< m.kor\n< m.lis\n"
            "les_courbes_1D\n  c COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n%s"
            "    Fin_des_coordonnees_des_points\n"
            "choix_materiaux\n  E_1 MAT\nmateriaux\n  MAT %smasse_volumique\n  E_1 1.e6\n%s"
            "charges\n  N_T %s COURBE_CHARGE: c\nblocages\n  N_T %s\n"
            "controle\n  DELTAt 0.5\n  DELTAtMAXI 0.5\n  TEMPSFIN %r\n  ITERATIONS 10\n  PRECISION 1.e-8\n"
            "  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (m.dim, calcul, points, m.loi, m.donnees, record, " ".join(("UX", "UY", "UZ")[:m.dima]), TFIN))


def une_ligne(exe, m, calcul):
    rep = kv.dossier("reactions_dynamiques")
    record, force = fam.charge(m, "PONCTUELLE")
    kv.ecrit(os.path.join(rep, "m.kor"), m.kor())
    kv.ecrit(os.path.join(rep, "m.lis"), m.lis())
    kv.ecrit(os.path.join(rep, "m.info"), info(m, calcul, record))
    code, sortie = kv.lance(exe, rep, "m", attente=120)
    try:
        texte = open(os.path.join(rep, "m.reac")).read()
    except OSError:
        texte = ""
    # the torsor of N_T in the last record of the .reac
    F = re.findall(r"nom_ref N_T\s*\n\s*F=\s*([^\n]*)", texte)
    return code, sortie, [float(x) for x in F[-1].split()] if F else None, force


E_BARRE, SECTION, LONGUEUR, MASSE, EFFORT = 2.e7, 100., 1000., 0.02, 20.
PAS = 2. * math.pi * math.sqrt(MASSE * LONGUEUR / (E_BARRE * SECTION)) / 200.


def info_bout_libre(calcul):
    return ("dimension 1\nTYPE_DE_CALCUL\n%snom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 %r\n"
            "elements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_ENC 1\n N_BOUT 2\n E_BARRE 1\n"
            "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_BARRE 2.e-15\nsections\n  E_BARRE %r\ncharges\n  N_BOUT PONCTUELLE %r\n"
            "blocages\n  N_ENC UX\nmasse_addi\n  N_BOUT %r\ntypecharge\n  TYPE3\n"
            "controle\n  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-10\n"
            "  NORME Residu/PVExterne\n  MAXINCRE 100000\n  SAUVEGARDE 0\n"
            "para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE 0\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (calcul, LONGUEUR, E_BARRE, SECTION, EFFORT, MASSE, PAS, 31 * PAS))


def une_ligne_bout_libre(exe, calcul):
    rep = kv.dossier("reactions_dynamiques_bout_libre")
    kv.ecrit(os.path.join(rep, "b.info"), info_bout_libre(calcul))
    code, sortie = kv.lance(exe, rep, "b", attente=120)
    lu = {}
    try:
        # the second node's line of the displacements
        lu["u"] = float(open(os.path.join(rep, "b1_dpl.points")).read().split("\n")[2].split()[0])
        R = re.findall(r"nom_ref N_ENC\s+F=\s*(\S+)", open(os.path.join(rep, "b.reac")).read())
        lu["R"] = float(R[-1])
        lu["sig"] = float(re.findall(r"Sig11\s+(\S+)", open(os.path.join(rep, "b.res")).read())[-1])
    except (OSError, IndexError, ValueError):
        pass
    return code, sortie, lu


def bout_libre(exe, ech):
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        taches = [(nom, pool.submit(une_ligne_bout_libre, exe, calcul)) for nom, calcul in CALCULS]
        resultats = [(nom, t.result()) for nom, t in taches]
    k = E_BARRE * SECTION / LONGUEUR
    for nom, (code, sortie, lu) in resultats:
        ligne = "bout libre, %s" % nom
        fin = kv.fin_de_sortie(sortie, 12)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, fin))
        if not ech.verifie(code == 0 and ">>>> temps fin" in sortie and len(lu) == 3,
                           "%s: code %d, lu %s\n%s" % (ligne, code, lu, fin)):
            continue
        u = lu["u"]
        print("%-40s k u= %.9g R= %.9g, E u / L= %.9g Sig11= %.9g"
              % (ligne, k * u, lu["R"], E_BARRE * u / LONGUEUR, lu["sig"]))
        # the end has moved: a state at rest would pass the comparisons below
        ech.verifie(k * u > 0.25 * EFFORT, "%s: k u = %r, l'extremite n'a pas bouge" % (ligne, k * u))
        ech.verifie(abs(lu["R"] - k * u) <= 1e-6 * EFFORT,
                    "%s: reaction %r au lieu de k u = %r" % (ligne, lu["R"], k * u))
        ech.verifie(abs(lu["sig"] - E_BARRE * u / LONGUEUR) <= 1e-6 * EFFORT / SECTION,
                    "%s: contrainte %r au lieu de E u / L = %r" % (ligne, lu["sig"], E_BARRE * u / LONGUEUR))


CALCULS_REPRISES = CALCULS + (("relaxation", "dynamique_relaxation_dynam\n"),)
# (name, command, restarts)
MONTAGES_REPRISES = (
    ("combiner, fonction de choix", "choix", (2, 10)),
    ("combiner, TEMPSFIN propre", "tempsfin", (2, 5)),
    ("seul", "seul", (10,)),
)


def info_reprise(calcul, montage, reprise):
    if montage == "seul":
        type_calcul, specifique = calcul, ""
    else:
        pilotage = ("  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"
                    if montage == "choix" else "")
        type_calcul = ("combiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n"
                       + "".join("  " + l + "\n" for l in calcul.splitlines())
                       + "  fin_liste_algorithmes_a_combiner_\n" + pilotage)
        specifique = ("==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n  DELTAt 5.e-4\n%s"
                      "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n" % ("  TEMPSFIN 1.e-3\n" if montage == "tempsfin" else ""))
    return ("dimension 1\nTYPE_DE_CALCUL\n%snom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 1000.\n"
            "elements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_ENC 1\n N_BOUT 2\n E_BARRE 1\n"
            "les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
            "    fct= 1 + (temps_courant > 0.00075)\n  fin_parametres_fonction_expression_litterale_\n"
            "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n  fin_parametres_fonction_expression_litterale_\n"
            "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    200000. 0.3\n"
            "masse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE 100.\ncharges\n  N_BOUT PONCTUELLE 20.\n"
            "blocages\n  N_ENC UX\nmasse_addi\n  N_BOUT 0.01961\n"
            "typecharge\n  TYPE4 COURBEPOLYLINEAIRE_1_D\n  Debut_des_coordonnees_des_points\n"
            "  Coordonnee dim= 2 0. 1.\n  Coordonnee dim= 2 0.001 1.\n  Coordonnee dim= 2 0.001000001 0.\n"
            "  Coordonnee dim= 2 1. 0.\n  Fin_des_coordonnees_des_points\n"
            "controle\n  DELTAt 3.141592653589793e-5\n  TEMPSFIN 2.e-3\n  ITERATIONS 5000\n"
            "  NORME Residu/PVExterne\n  PRECISION 1.e-10\n  SAUVEGARDE 1\n  MAXINCRE 10000\n%s"
            "para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE 0\n%sresultats\n  COPIE 0\n_fin_point_info_\n"
            % (type_calcul, "  RESTART %d\n" % reprise if reprise else "", specifique))


def torseur_et_noeuds(rep):
    """The torsor of N_ENC in the last record of the .reac and the sum of the forces of its
    nodes (section 4, written in full), or None."""
    try:
        texte = open(os.path.join(rep, "r.reac")).read()
        F = float(re.findall(r"nom_ref N_ENC\s*\n\s*F=\s*(\S+)", texte)[-1])
        bloc = re.findall(r"# --- les \((\d+)\) forces \n((?:.*\n?)*)", texte)[-1]
        lignes = bloc[1].strip().splitlines()[:int(bloc[0])]
        return F, sum(float(l.split()[1]) for l in lignes)
    except (OSError, IndexError, ValueError):
        return None


def lignes_reprises(exe, nom, calcul, montage, reprises):
    """(printed lines, failures) of one calculation in one set-up."""
    vues, echecs = [], []
    rep = kv.dossier("reactions_dynamiques_reprises")
    kv.ecrit(os.path.join(rep, "r.info"), info_reprise(calcul, montage[1], 0))
    code, sortie = kv.lance(exe, rep, "r", attente=120)
    ligne = "reprises, %s, %s" % (nom, montage[0])
    if not kv.rapport_sanitizer(sortie) and code == 0:
        direct = torseur_et_noeuds(rep)
    else:
        echecs.append("%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie, 12)))
        return vues, echecs
    if direct is None:
        echecs.append("%s: pas de torseur dans le .reac du calcul direct" % ligne)
        return vues, echecs
    base = {f: open(os.path.join(rep, f), "rb").read() for f in ("r.BI", "r.PI")}
    for reprise in reprises:
        l = "%s, reprise %d" % (ligne, reprise)
        # each restart from the records of the straight run
        for f, octets in base.items():
            with open(os.path.join(rep, f), "wb") as sortie_bi:
                sortie_bi.write(octets)
        kv.ecrit(os.path.join(rep, "r.info"), info_reprise(calcul, montage[1], reprise))
        code, sortie = kv.lance(exe, rep, "r", attente=120)
        if kv.rapport_sanitizer(sortie) or code != 0:
            echecs.append("%s: code %d\n%s" % (l, code, kv.fin_de_sortie(sortie, 12)))
            continue
        lu = torseur_et_noeuds(rep)
        if lu is None:
            echecs.append("%s: pas de torseur dans le .reac" % l)
            continue
        F, noeuds = lu
        vues.append("%-70s F= %.17g noeuds %.17g, direct %.17g" % (l, F, noeuds, direct[0]))
        # the same sums of the same values: round-off of the load's scale
        tol = 1e-10 * EFFORT
        if abs(F - noeuds) > tol:
            echecs.append("%s: torseur %.17g, somme de ses noeuds %.17g" % (l, F, noeuds))
        if abs(F - direct[0]) > tol:
            echecs.append("%s: torseur %.17g, calcul direct %.17g" % (l, F, direct[0]))
    return vues, echecs


def reprises(exe, ech):
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        taches = [pool.submit(lignes_reprises, exe, nom, calcul, (m, c), r)
                  for nom, calcul in CALCULS_REPRISES for m, c, r in MONTAGES_REPRISES]
        for t in taches:
            vues, echecs = t.result()
            for v in vues:
                print(v)
            for e in echecs:
                ech.verifie(False, e)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    reprises(exe, ech)
    bout_libre(exe, ech)
    lignes = [(m, nom, calcul) for nom, calcul in CALCULS for m in fam.MODELES]
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        taches = [pool.submit(une_ligne, exe, m, calcul) for m, _, calcul in lignes]
        resultats = [t.result() for t in taches]
    c_fin = COURBE[-1][1]
    for (m, nom, _), (code, sortie, F, force) in zip(lignes, resultats):
        ligne = "%s, %s" % (nom, m.nom)
        fin = kv.fin_de_sortie(sortie, 12)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, fin))
        if not ech.verifie(code == 0 and ">>>> temps fin" in sortie, "%s: code %d\n%s" % (ligne, code, fin)):
            continue
        attendu = [c_fin * f for f in force]
        echelle = max(abs(a) for a in attendu)
        # the loads are summed at the nodes: round-off of their scale
        ok = F is not None and len(F) >= m.dima and all(abs(F[c] - attendu[c]) <= 1e-10 * echelle
                                                        for c in range(m.dima))
        print("%-40s F= %s (attendu %s)" % (ligne, F, attendu))
        ech.verifie(ok, "%s: reactions %s a t = %g au lieu de %s" % (ligne, F, TFIN, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
