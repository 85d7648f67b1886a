"""3D truss of 2-node bars (POUT BIE1) under point loads, against the hand solution.

Three supports A, B, C in the plane z = 0 and two free nodes P and Q: P is held by the bars
AP, BP, CP; Q by PQ, AQ, BQ, CQ (one bar more than the statics need, so the forces depend
on the stiffnesses). Two sections (0.01 for the three lower bars, 0.02 for the others),
point loads at P and Q small enough for the calculation, which is geometrically nonlinear,
to stay within 2e-6 of the linear solution (its departure grows with the strain, here below
1e-6):
    K u = F,  K = sum over the bars of (E A / L) n n^T,  N = (E A / L) n . (u_j - u_i),
solved here for the six displacements of P and Q. The calculation must give the node
displacements (root1_dpl.points) and the bar forces (Cauchy stress of the .res times the
section) to 2e-6 relative to the largest of each.

The truss is run with each law of LOIS: the 1D Hooke law ISOELAS1D, and
LOI_CONTRAINTES_PLANES_DOUBLE over the 3D Hooke law ISOELAS, which solves the width and the
thickness of each point so that both transverse stresses vanish (uniaxial stress: the same
axial stress as the 1D law). Both must give the hand solution, and the wrapper the
displacements and forces of ISOELAS1D within the tolerance of its local Newton on the
transverse stresses (an error r on them moves the axial strain by at most 2 nu r / E).
The wrapper also writes the strains of the width and of the thickness of each point
(DEF_LARGEUR, DEF_EPAISSEUR, Gmsh views at the nodes: the mean over the bars of each node),
which for Hooke's law under the uniaxial stress sigma of a bar are both -nu sigma / E (within
0.1% of the largest).

Restart, for each law: the truss under 10^4 times the loads (strains of about 1e-3, where
the path matters) in four increments, each saved, and a run restarted from the .BI at
increment 2 give the same end-of-run files digit for digit (every increment starts from the
positions at t, INIT_INCRE_AVEC_PAS_PREC 0, so that both runs take the same path); the
wrapper's points carry their width and thickness ratios and the state of the inner law in
the restart file.
"""
import filecmp
import math
import os
import shutil

import kvcases as kv

E, NU = 210000.0, 0.3
# the local Newton of the wrapper: tolerances on the transverse stresses, absolute and relative
TOL_ABS, TOL_REL = 1.e-6, 1.e-8

# law: (entry, particular quantities of the transverse strains it writes)
LOIS = {
    "ISOELAS1D": ("  ACIER ISOELAS1D\n    %r %r\n" % (E, NU), ()),
    "LOI_CONTRAINTES_PLANES_DOUBLE": ((
        "  ACIER LOI_CONTRAINTES_PLANES_DOUBLE\n"
        "    NEWTON_LOCAL avec_parametres_de_reglage_\n"
        "      nb_iteration_maxi_ 20  nb_dichotomie_maxi_ 20\n"
        "      tolerance_residu_ %r  tolerance_residu_rel_ %r\n"
        "    fin_parametres_reglage_Algo_Newton_\n"
        "    ISOELAS\n"
        "      %r %r\n"
        "  fin_loi_contrainte_plane_double\n" % (TOL_ABS, TOL_REL, E, NU)), ("DEF_LARGEUR", "DEF_EPAISSEUR")),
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
  deb_list_GrandParticuliere_element %s fin_list_GrandParticuliere_element
 fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""
COORDS = [(0.0, 0.0, 0.0), (2.0, 0.0, 0.0), (1.0, 1.7, 0.0), (1.0, 0.6, 1.5), (1.2, 0.5, 2.6)]
BARRES = [(1, 4), (2, 4), (3, 4), (4, 5), (1, 5), (2, 5), (3, 5)]
SECTIONS = [0.01, 0.01, 0.01, 0.02, 0.02, 0.02, 0.02]
LIBRES = [4, 5]
CHARGES = {4: (5.e-5, 0.0, 1.e-4), 5: (1.e-4, -2.e-4, -3.e-4)}


def resout(a, b):
    """Gauss elimination with partial pivoting."""
    n = len(b)
    m = [list(a[i]) + [b[i]] for i in range(n)]
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(m[i][k]))
        m[k], m[p] = m[p], m[k]
        for i in range(k + 1, n):
            f = m[i][k] / m[k][k]
            for j in range(k, n + 1):
                m[i][j] -= f * m[k][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (m[i][n] - sum(m[i][j] * x[j] for j in range(i + 1, n))) / m[i][i]
    return x


def solution_main():
    """Linear displacements of every node and the force of every bar."""
    index = {n: 3 * k for k, n in enumerate(LIBRES)}
    K = [[0.0] * 6 for _ in range(6)]
    geo = []
    for (i, j), A in zip(BARRES, SECTIONS):
        d = [COORDS[j - 1][c] - COORDS[i - 1][c] for c in range(3)]
        L = math.sqrt(sum(x * x for x in d))
        n = [x / L for x in d]
        k = E * A / L
        geo.append((n, k))
        for a, sa in ((i, -1.0), (j, 1.0)):
            for b, sb in ((i, -1.0), (j, 1.0)):
                if a in index and b in index:
                    for r in range(3):
                        for c in range(3):
                            K[index[a] + r][index[b] + c] += sa * sb * k * n[r] * n[c]
    F = [0.0] * 6
    for n, f in CHARGES.items():
        for c in range(3):
            F[index[n] + c] = f[c]
    x = resout(K, F)
    u = {n: (0.0, 0.0, 0.0) for n in range(1, len(COORDS) + 1)}
    for n in LIBRES:
        u[n] = tuple(x[index[n]:index[n] + 3])
    forces = [k * sum(n[c] * (u[j][c] - u[i][c]) for c in range(3)) for (i, j), (n, k) in zip(BARRES, geo)]
    return u, forces


def contraintes_barres(chemin):
    """The Sig11 of each bar's point, in the order of the .res."""
    with open(chemin) as f:
        return [float(l.split()[1]) for l in f if l.split()[:1] == ["Sig11"]]


RESULTATS = ["treillis.res", "treillis1_dpl.points", "treillis.reac", "treillis.ddl"]


def commande(rep, loi, controle, apres_controle="", resultats="resultats\n  COPIE 0\n", facteur=1.0):
    """The command file of the truss with the law loi under facteur times the loads, its mesh
    written into rep."""
    refs = {"N_APPUIS": [1, 2, 3], "N_P": [4], "N_Q": [5], "E_S1": [1, 2, 3], "E_S2": [4, 5, 6, 7],
            "E_TOUT": list(range(1, 8))}
    maillage = kv.kor_lis(rep, "treillis", "TREILLIS", COORDS, [list(b) for b in BARRES], "POUT BIE1", refs)
    charges = "".join("  %s PONCTUELLE %r %r %r\n" % ((("N_P" if n == 4 else "N_Q"),) + tuple(facteur * c for c in f))
                      for n, f in sorted(CHARGES.items()))
    return kv.commande(maillage, ("  E_TOUT ACIER\n", LOIS[loi][0]),
                       "  E_TOUT 7.8e-9\nsections\n  E_S1 0.01\n  E_S2 0.02\n", charges, "  N_APPUIS UX UY UZ\n",
                       controle, apres_controle=apres_controle, resultats=resultats)


def lance_treillis(exe, ech, loi):
    """Runs the truss with the law loi and checks it against the hand solution; returns the
    displacements and bar forces, or None when it failed."""
    rep = kv.dossier("treillis_barres_" + loi)
    racine = "treillis"
    transverses = LOIS[loi][1]
    texte = commande(rep, loi, "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
                     apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n" if transverses else "",
                     resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    if transverses:
        kv.ecrit(os.path.join(rep, racine + ".CVisu"), CVISU % " ".join(transverses))
    code, sortie = kv.lance(exe, rep, racine)
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (loi, code, kv.fin_de_sortie(sortie)))
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (loi, sortie))
    if not ok:
        return None
    u_ex, n_ex = solution_main()
    u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
    ech.verifie(len(u) == 5, "%s: %d noeuds dans le _dpl.points" % (loi, len(u)))
    echelle_u = max(abs(c) for v in u_ex.values() for c in v)
    for n, ua in enumerate(u, 1):
        for d in range(3):
            ech.verifie(abs(ua[d] - u_ex[n][d]) <= 2e-6 * echelle_u,
                        "%s: noeud %d u%d = %.12g, main %.12g" % (loi, n, d + 1, ua[d], u_ex[n][d]))
    sig = contraintes_barres(os.path.join(rep, racine + ".res"))
    ech.verifie(len(sig) == len(BARRES), "%s: %d contraintes de barre dans le .res" % (loi, len(sig)))
    echelle_n = max(abs(f) for f in n_ex)
    efforts = [s * A for s, A in zip(sig, SECTIONS)]
    for b, (f, ne) in enumerate(zip(efforts, n_ex), 1):
        ech.verifie(abs(f - ne) <= 2e-6 * echelle_n, "%s: barre %d effort %.12g, main %.12g" % (loi, b, f, ne))
    ecart_u = max(abs(ua[d] - u_ex[n][d]) for n, ua in enumerate(u, 1) for d in range(3)) / echelle_u
    ecart_n = max(abs(f - ne) for f, ne in zip(efforts, n_ex)) / echelle_n
    print("%s: deplacement maxi %.6g, effort maxi %.6g; ecarts relatifs a la main %.3g, %.3g"
          % (loi, echelle_u, echelle_n, ecart_u, ecart_n))
    # the transverse strain of each bar, then its mean over the bars of each node
    eps_t = [-NU * ne / (A * E) for ne, A in zip(n_ex, SECTIONS)]
    attendu = {n: sum(e for (i, j), e in zip(BARRES, eps_t) if n in (i, j))
               / sum(1 for b in BARRES if n in b) for n in range(1, len(COORDS) + 1)}
    echelle_t = max(abs(e) for e in eps_t)
    for q in transverses:
        try:
            v = kv.vue_gmsh(os.path.join(rep, racine + "_Gmsh", "%s_%s_particulier_pti_Gmsh.pos" % (racine, q)), q)
        except (OSError, ValueError) as e:
            ech.verifie(False, "%s: %s non ecrit: %s" % (loi, q, e))
            continue
        ech.verifie(sorted(v) == sorted(attendu), "%s: %s aux noeuds %s" % (loi, q, sorted(v)))
        ecart = max(abs(v[n] - attendu[n]) for n in attendu if n in v) / echelle_t
        print("%s: %s au noeud %d %.9g, Hooke %.9g; plus grand ecart %.3g de %.3g"
              % (loi, q, 4, v.get(4, 0.0), attendu[4], ecart, echelle_t))
        ech.verifie(ecart <= 1e-3, "%s: %s ecart %.3g de %.3g a -nu sigma / E" % (loi, q, ecart, echelle_t))
    return u, efforts


def reprise(exe, ech, loi):
    """The run of four saved increments, then the run restarted at increment 2."""
    def controle(restart):
        return ("  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-10\n  SAUVEGARDE 1\n"
                + ("  RESTART 2\n" if restart else ""))
    pilotage = "para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"
    rep1 = kv.dossier("treillis_reprise_1_" + loi)
    kv.ecrit(os.path.join(rep1, "treillis.info"), commande(rep1, loi, controle(False), pilotage, facteur=1e4))
    rep2 = kv.dossier("treillis_reprise_2_" + loi)
    for rep, quoi, attendus in ((rep1, "calcul complet", [1, 2, 3, 4]), (rep2, "reprise", [3, 4])):
        if rep == rep2:
            for f in ["treillis.kor", "treillis.lis", "treillis.BI", "treillis.PI"]:
                shutil.copy(os.path.join(rep1, f), rep2)
            kv.ecrit(os.path.join(rep2, "treillis.info"), commande(rep2, loi, controle(True), pilotage, facteur=1e4))
        code, sortie = kv.lance(exe, rep, "treillis")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s, %s: rapport du sanitizer\n%s" % (loi, quoi, sortie))
        if not ech.verifie(code == 0, "%s, %s: code %d\n%s" % (loi, quoi, code, kv.fin_de_sortie(sortie))):
            return
        ech.verifie(kv.increments(sortie) == attendus, "%s, %s: increments %s" % (loi, quoi, kv.increments(sortie)))
    differents = [f for f in RESULTATS if not filecmp.cmp(os.path.join(rep1, f), os.path.join(rep2, f), shallow=False)]
    ech.verifie(not differents, "%s, reprise: %s different(s) du calcul complet" % (loi, differents))
    if not differents:
        print("%s: reprise a l'increment 2 identique au calcul complet" % loi)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    resultats = {}
    for loi in LOIS:
        r = lance_treillis(exe, ech, loi)
        if r:
            resultats[loi] = r
        reprise(exe, ech, loi)
    if len(resultats) == 2:
        (u1, f1), (u3, f3) = resultats["ISOELAS1D"], resultats["LOI_CONTRAINTES_PLANES_DOUBLE"]
        sigma = max(abs(f / A) for f, A in zip(f1, SECTIONS))
        rel = 2 * NU * (TOL_ABS + TOL_REL * sigma) / sigma + 1e-9
        echelle_u = max(abs(c) for v in u1 for c in v)
        echelle_n = max(abs(f) for f in f1)
        ecart_u = max(abs(a[d] - b[d]) for a, b in zip(u1, u3) for d in range(3))
        ecart_n = max(abs(a - b) for a, b in zip(f1, f3))
        print("LOI_CONTRAINTES_PLANES_DOUBLE contre ISOELAS1D: ecarts %.3g (deplacements), %.3g (efforts), "
              "borne relative %.3g" % (ecart_u / echelle_u, ecart_n / echelle_n, rel))
        ech.verifie(ecart_u <= rel * echelle_u and ecart_n <= rel * echelle_n,
                    "LOI_CONTRAINTES_PLANES_DOUBLE contre ISOELAS1D: ecarts %.3g, %.3g > %.3g"
                    % (ecart_u / echelle_u, ecart_n / echelle_n, rel))
    ech.fin()


if __name__ == "__main__":
    main()
