"""Dynamic relaxation with its defaults ends at the static equilibrium.

  - A cantilever of 10 x 2 x 2 hexahedra, 200 x 20 x 20, 100 N down on its end, by the
    relaxation with no PARA_TYPE_DE_CALCUL at all: the run converges, the deflection of the
    end is that of the static calculation and the clamp's torsor balances the load. The
    default bound of the displacement criterion (max_deltaX_pourRelaxDyn_ 0.1, a length) is
    larger than this beam's whole deflection: it does not end the increment by itself.
  - The same with the displacement criterion given by the user (max_deltaX_pourRelaxDyn_
    0.1 in the kinetic-damping block): the increment ends on that criterion, as asked.
  - A quarter of a thick ring (radii 1 and 2, plane strain, 100 inside) in 12 x 3, 12 x 4,
    10 x 4 and 24 x 8 hexahedra, and a plate of 6 x 6 x 1 hexahedra (1 x 1 x 0.2, plane
    strain, pulled on x = 1), with only ARRET_A_EQUILIBRE_STATIQUE_ 1: each converges
    within a budget of 1000 iterations to the static displacements. On such meshes the
    fastest modes oscillate in about 3 iterations; the kinetic damping starts again from
    the peak of kinetic energy, not from the iterate after it, so these modes die out
    instead of setting the pace of the resets. The ring of 12 x 4 and the plate again with
    the reset after three decreases of the energy: the positions go back three iterations,
    to the peak.

Tolerances: the relaxation stops when the residual is at most PRECISION times the largest
reaction; the slow modes carry the rest, a few hundred times PRECISION at most here."""
import math
import os
import re

import kvcases as kv

PRECISION = 1.e-6
BUDGET = 1000
TOLERANCE = 1.e-3

ACIER = "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\nmasse_volumique\n  E_TOUT 7.8e-9\n"
CRITERE_DEPLACEMENT = ("PARA_TYPE_DE_CALCUL\n  avec_amortissement_cinetique_\n  max_deltaX_pourRelaxDyn_ 0.1\n"
                       "  fi_parametre_amortissement_cinetique_\n")


def poutre(rep):
    coords, elements, refs = kv.genere_maillage.poutre(200., 20., 20., 10, 2, 2, False)
    refs["E_TOUT"] = refs.pop("E_POUTRE")
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    return (maillage + ACIER + "charges\n  F_BOUT UNIFORME 0. 0. -0.25\nblocages\n  N_ENC UX UY UZ\n",
            refs["N_BOUT"], 100000, 1.e-7)


def ecrit_hexaedres(rep, racine, nom, coords, elements, refs):
    with open(os.path.join(rep, racine + ".kor"), "w") as f:
        f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(coords)))
        for n, c in enumerate(coords, 1):
            f.write("%6d %.17g %.17g %.17g\n" % ((n,) + tuple(c)))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
        for n, e in enumerate(elements, 1):
            f.write("%6d HEXAEDRE LINEAIRE %s\n" % (n, " ".join(str(i) for i in e)))
    with open(os.path.join(rep, racine + ".lis"), "w") as f:
        for r, liste in refs.items():
            f.write("\n %s %s\n" % (r, " ".join(str(v) for v in liste)))
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


def couche(grille, epaisseur):
    """Nodes of a layer of quadrangles extruded into one row of hexahedra: grille maps
    (i, j) to (x, y) for 0 <= i <= ni, 0 <= j <= nj. Returns coords, numero(i, j, k) and the
    elements, numbered along i first."""
    ni, nj = max(i for i, _ in grille), max(j for _, j in grille)
    coords, numero = [], {}
    for k in (0, 1):
        for j in range(nj + 1):
            for i in range(ni + 1):
                numero[(i, j, k)] = len(coords) + 1
                coords.append(grille[(i, j)] + (epaisseur * k,))
    elements = []
    for j in range(nj):
        for i in range(ni):
            bas = [numero[(i, j, 0)], numero[(i, j + 1, 0)], numero[(i + 1, j + 1, 0)], numero[(i + 1, j, 0)]]
            elements.append(bas + [numero[(a, b, 1)] for (a, b, _) in
                                   ((i, j, 1), (i, j + 1, 1), (i + 1, j + 1, 1), (i + 1, j, 1))])
    return coords, numero, elements


def anneau(nt, nr):
    def maillage(rep):
        # i along the angle from y = 0, j along the radius from the inside
        grille = {(i, j): ((1. + j / nr) * math.cos(0.5 * math.pi * i / nt), (1. + j / nr) * math.sin(0.5 * math.pi * i / nt))
                  for i in range(nt + 1) for j in range(nr + 1)}
        coords, numero, elements = couche(grille, 0.2)
        refs = {"N_X0": sorted(numero[(nt, j, k)] for j in range(nr + 1) for k in (0, 1)),
                "N_Y0": sorted(numero[(0, j, k)] for j in range(nr + 1) for k in (0, 1)),
                "N_TOUT": list(range(1, len(coords) + 1)),
                "F_INT": [v for e in range(1, nt + 1) for v in (e, 2)],
                "E_TOUT": list(range(1, len(elements) + 1))}
        texte = ecrit_hexaedres(rep, "m", "ANNEAU", coords, elements, refs)
        return (texte + ACIER + "charges\n  F_INT PRESSION 100.\nblocages\n  N_X0 UX\n  N_Y0 UY\n  N_TOUT UZ\n",
                refs["N_TOUT"], BUDGET, PRECISION)
    return maillage


def plaque(rep):
    n = 6
    # i along y, j along x: the faces of couche then turn counterclockwise about z
    grille = {(i, j): (j / n, i / n) for i in range(n + 1) for j in range(n + 1)}
    coords, numero, elements = couche(grille, 0.2)
    refs = {"N_X0": sorted(numero[(i, 0, k)] for i in range(n + 1) for k in (0, 1)),
            "N_Y0": sorted(numero[(0, j, k)] for j in range(n + 1) for k in (0, 1)),
            "N_X1": sorted(numero[(i, n, k)] for i in range(n + 1) for k in (0, 1)),
            "N_TOUT": list(range(1, len(coords) + 1)),
            "E_TOUT": list(range(1, len(elements) + 1))}
    texte = ecrit_hexaedres(rep, "m", "PLAQUE", coords, elements, refs)
    return (texte + ACIER + "charges\n  N_X1 PONCTUELLE 1. 0. 0.\nblocages\n  N_X0 UX\n  N_Y0 UY\n  N_TOUT UZ\n",
            refs["N_TOUT"], BUDGET, PRECISION)


def commande(type_calcul, donnees, iterations, precision):
    return ("TYPE_DE_CALCUL\n" + type_calcul + donnees
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS %d\n  PRECISION %r\n  SAUVEGARDE 0\n"
            % (iterations, precision) + "resultats\n  COPIE 0\n_fin_point_info_\n")


def torseur(chemin, ref):
    m = re.search(r"nom_ref %s\s*\n\s*F=\s*(\S+)\s+(\S+)\s+(\S+)" % ref, open(chemin).read())
    return [float(v) for v in m.groups()] if m else None


def calcul(exe, ech, nom, maillage, type_calcul, racine="c"):
    """Runs the calculation; returns (code, output, displacements or None, folder)."""
    rep = kv.dossier("relaxation_equilibre_" + nom)
    donnees, noeuds, iterations, precision = maillage(rep)
    kv.ecrit(os.path.join(rep, racine + ".info"), commande(type_calcul, donnees, iterations, precision))
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    u = None
    if code == 0:
        tout = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
        u = [tout[n - 1] for n in noeuds]
    return code, sortie, u, rep


def ecart_relatif(u, u_stat):
    echelle = max(math.sqrt(sum(c * c for c in v)) for v in u_stat)
    return max(math.sqrt(sum((a - b) ** 2 for a, b in zip(v, w))) for v, w in zip(u, u_stat)) / echelle


def cas_poutre(exe, ech):
    code, sortie, u_stat, rep_stat = calcul(exe, ech, "poutre_statique", poutre, "non_dynamique\n")
    if not ech.verifie(code == 0, "poutre statique: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        return
    f_stat = torseur(os.path.join(rep_stat, "c.reac"), "N_ENC")

    code, sortie, u, rep = calcul(exe, ech, "poutre_sans_bloc", poutre, "dynamique_relaxation_dynam\n")
    m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
    print("poutre sans bloc: code %d, convergence en %s iterations" % (code, m))
    if ech.verifie(code == 0 and len(m) == 1, "poutre sans bloc: code %d, %s\n%s" % (code, m, kv.fin_de_sortie(sortie))):
        ecart = ecart_relatif(u, u_stat)
        print("poutre sans bloc: ecart %.2e au statique" % ecart)
        ech.verifie(ecart <= TOLERANCE, "poutre sans bloc: ecart %.3g au statique" % ecart)
        f = torseur(os.path.join(rep, "c.reac"), "N_ENC")
        ech.verifie(f is not None and abs(f[2] - f_stat[2]) <= TOLERANCE * abs(f_stat[2]),
                    "poutre sans bloc: torseur de l'encastrement %s au lieu de %s" % (f, f_stat))
        ech.verifie("critere en deplacement satisfait" not in sortie,
                    "poutre sans bloc: l'increment finit sur le critere en deplacement par defaut")

    code, sortie, u, _ = calcul(exe, ech, "poutre_critere_deplacement", poutre,
                                "dynamique_relaxation_dynam\n" + CRITERE_DEPLACEMENT)
    m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
    print("poutre, critere en deplacement donne: code %d, convergence en %s iterations" % (code, m))
    ech.verifie(code == 0 and len(m) == 1 and "critere en deplacement satisfait pour l'iteration" in sortie,
                "poutre, critere en deplacement donne: l'increment ne finit pas sur ce critere\n"
                + kv.fin_de_sortie(sortie))


# a reset after three decreases of the energy: the peak is three iterations back
TROIS_DECROISSANCES = ("  avec_amortissement_cinetique_\n  max_nb_decroit_pourRelaxDyn_ 3\n"
                       "  fi_parametre_amortissement_cinetique_\n")


def cas_maillages(exe, ech):
    for nom, maillage, para in (("anneau_12x3", anneau(12, 3), ""), ("anneau_12x4", anneau(12, 4), ""),
                                ("anneau_10x4", anneau(10, 4), ""), ("anneau_24x8", anneau(24, 8), ""),
                                ("plaque_6x6x1", plaque, ""),
                                ("anneau_12x4_trois_decroissances", anneau(12, 4), TROIS_DECROISSANCES),
                                ("plaque_6x6x1_trois_decroissances", plaque, TROIS_DECROISSANCES)):
        code, sortie, u_stat, _ = calcul(exe, ech, nom + "_statique", maillage, "non_dynamique\n")
        if not ech.verifie(code == 0, "%s statique: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        code, sortie, u, _ = calcul(exe, ech, nom, maillage, "dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n"
                                    + para + "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")
        m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
        print("%s: code %d, convergence en %s iterations, %d remises a zero des vitesses"
              % (nom, code, m, sortie.count("relaxation cinetique effectuee")))
        if not ech.verifie(code == 0 and len(m) == 1, "%s: code %d, %s\n%s" % (nom, code, m, kv.fin_de_sortie(sortie))):
            continue
        ecart = ecart_relatif(u, u_stat)
        print("%s: ecart %.2e au statique" % (nom, ecart))
        ech.verifie(ecart <= TOLERANCE, "%s: ecart %.3g au statique" % (nom, ecart))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas_poutre(exe, ech)
    cas_maillages(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
