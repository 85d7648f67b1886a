"""Plane cantilever of 3-node beams (PS1 CUBIQUE, dimension 2) under a small end load: the
deflection of the loaded end must be within 1% of Euler-Bernoulli's beam theory,
    delta = P L^3 / (3 E I),  I = b h^3 / 12.
The beam carries no rotation: its bending comes from the curvature of its axis, which is
continuous inside an element only. Linear conditions on the vertical displacements make
the slope continuous at each junction of two elements and zero at the clamped end. With
equal elements (nodes a, m, e at -1, 0, 1) the slope s_k = dy/dxi at the start of element k
follows s_1 = 0, s_(k+1) = y_e - y_a - s_k, and the middle node is y_m = s_k / 2 + 3 y_a / 4
+ y_e / 4: one condition per middle node, written on the end nodes, so that no condition
holds the unknown another one eliminates.
With n elements the curvature of each element is that of the beam at its middle and the
deflection falls short of the theory by 1 / (4 n^2): 0.25% for n = 10.
The load is small (delta / L = 1e-3), so the geometrically nonlinear calculation is linear
far below the tolerance. The node numbers of one element run over two records. A second
run with an element whose thickness is missing must stop with the element's message."""
import os

import kvcases as kv

L, B, H = 1000.0, 20.0, 50.0
E = 210000.0
N = 10  # elements
INERTIE = B * H ** 3 / 12
P = 1e-3 * L * 3 * E * INERTIE / L ** 3


def maillage(rep):
    nn = 2 * N + 1
    h = L / (2 * N)
    with open(os.path.join(rep, "poutre.kor"), "w") as f:
        f.write("nom_maillage POUTRE\n\nnoeuds ------------\n   %d NOEUDS\n" % nn)
        for i in range(nn):
            f.write("%6d %.17g 0.\n" % (i + 1, i * h))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % N)
        for e in range(N):
            # the node numbers of the second element run over two records
            fin = "\n        " if e == 1 else " "
            f.write("%6d PS1 CUBIQUE %d %d%s%d\n" % (e + 1, 2 * e + 1, 2 * e + 2, fin, 2 * e + 3))
    refs = {"N_ENC": [1], "N_BOUT": [nn], "E_POUTRE": list(range(1, N + 1))}
    refs.update(("N_%d" % i, [i]) for i in range(2, nn + 1))
    with open(os.path.join(rep, "poutre.lis"), "w") as f:
        for nom, liste in refs.items():
            f.write("\n %s %s\n" % (nom, " ".join(str(v) for v in liste)))
    return "< poutre.kor\n< poutre.lis\n"


def conditions():
    """For each element k, the coefficients on the end nodes (node 1, fixed, left out) of
    y_(2k) - 3/4 y_(2k-1) - 1/4 y_(2k+1) - s_k / 2 = 0."""
    pente = {}  # s_k as coefficients on the odd nodes
    for k in range(1, N + 1):
        coef = {i: -0.5 * c for i, c in pente.items()}
        coef[2 * k - 1] = coef.get(2 * k - 1, 0.) - 0.75
        coef[2 * k + 1] = coef.get(2 * k + 1, 0.) - 0.25
        coef.pop(1, None)
        yield k, {i: c for i, c in coef.items() if c != 0.}
        # s_(k+1) = y_(2k+1) - y_(2k-1) - s_k
        suivante = {i: -c for i, c in pente.items()}
        suivante[2 * k + 1] = suivante.get(2 * k + 1, 0.) + 1.
        suivante[2 * k - 1] = suivante.get(2 * k - 1, 0.) - 1.
        pente = suivante


def commande(rep, avec_epaisseur=True):
    donnees = ("epaisseurs\n  E_POUTRE %r\n" % H if avec_epaisseur else "") + "largeurs\n  E_POUTRE %r\n" % B
    lineaires = "condition_limite_lineaire_\n"
    for k, coef in conditions():
        noeuds = sorted(coef)
        lineaires += ("  N_%d enu= UX\n  refs_associe= %s fin_list_refs_associe_\n"
                      "  val_condi_lineaire= 0 coefficients= 0 1 %s fin_list_coefficients_\n"
                      % (2 * k, " ".join("N_%d" % i for i in noeuds), " ".join("0 %r" % coef[i] for i in noeuds)))
    return ("dimension 2\nTYPE_DE_CALCUL\nnon_dynamique\n" + maillage(rep)
            + "choix_materiaux\n  E_POUTRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n" % E
            + "masse_volumique\n  E_POUTRE 7.8e-9\n" + donnees
            + "charges\n  N_BOUT PONCTUELLE 0. %r\n" % (-P)
            + "blocages\n  N_ENC UX UY\n" + lineaires
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()

    rep = kv.dossier("poutre_plane")
    kv.ecrit(os.path.join(rep, "poutre.info"), commande(rep))
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    if ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
        fleche = -u[2 * N][1]
        theorie = P * L ** 3 / (3 * E * INERTIE)
        ecart = (fleche - theorie) / theorie
        print("fleche calculee %.6g, theorie des poutres %.6g, ecart %.3f %%" % (fleche, theorie, 100 * ecart))
        ech.verifie(abs(ecart) <= 0.01, "fleche %.6g au lieu de %.6g (ecart %.3f %%)" % (fleche, theorie, 100 * ecart))
        # the discretisation's own figure: the curvature at the middle of each element
        attendu = theorie * (1 - 1 / (4 * N ** 2))
        ech.verifie(abs(fleche - attendu) <= 1e-3 * theorie,
                    "fleche %.6g, la discretisation donne %.6g" % (fleche, attendu))
        # the slope at the clamped end is zero: -1.5 y1 + 2 y2 - 0.5 y3 (y1 = 0)
        pente = 2 * u[1][1] - 0.5 * u[2][1]
        ech.verifie(abs(pente) <= 1e-6 * fleche, "pente a l'encastrement %.3g" % pente)

    rep2 = kv.dossier("poutre_plane_sans_epaisseur")
    kv.ecrit(os.path.join(rep2, "poutre.info"), commande(rep2, avec_epaisseur=False))
    code, sortie = kv.lance(exe, rep2, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    ech.verifie(code == 1, "code de sortie %d sans epaisseur" % code)
    ech.verifie("l'epaisseur ou la largeur de la PoutSimple1 ne sont pas defini" in sortie,
                "message de l'epaisseur manquante absent\n" + kv.fin_de_sortie(sortie))
    ech.fin()


if __name__ == "__main__":
    main()
