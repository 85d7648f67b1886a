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


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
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
