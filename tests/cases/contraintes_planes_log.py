"""A block in uniaxial tension at a finite stretch (about 15 %) with the logarithmic strain
measure, three ways: 3D hexahedra with ISOELAS (the reference), the same plate as membrane
quadrangles in a space of dimension 3 with LOI_CONTRAINTES_PLANES over ISOELAS, and bars with
LOI_CONTRAINTES_PLANES_DOUBLE over ISOELAS. The measure is the wrapper's own
(type_de_deformation after the wrapper's closing record): it is the one the elements compute,
and the wrapper hands the inner law its 3D strain.

The block is L x W x H = 4 x 1 x 1, E 1000, nu 0.3, pulled by F = 130 along x (dead nodal
loads on the end face, held by symmetry on x = 0, y = 0, z = 0), in ten increments. Hooke's
law on the logarithmic strain in uniaxial stress gives
    sigma = E ln(lambda),  ln(b/b0) = ln(h/h0) = -nu ln(lambda),
so that F = E ln(lambda) lambda^(-2 nu) W H fixes lambda (1.152). Checked:
1. the 3D run against that closed form: the stretch, the width and height ratios from the
   node displacements, and F = sigma b h W H;
2. the membranes and the bars: the axial stretch against the 3D one (within 5e-4 of
   ln(lambda): their thickness and section follow the bulk modulus increment by increment,
   which departs from exp(tr sigma / 3K) by second-order terms), the membrane's width
   against -nu ln(lambda) of its own stretch;
3. the strains the wrappers offer to output, DEF_EPAISSEUR (membranes, bars) and DEF_LARGEUR
   (bars), ln of the ratios they solve: -nu ln(lambda) of the run's own stretch within the
   tolerance of the local Newton, and the 3D ln(h/h0) within 1e-3. The ratio solved must
   make the inner law's mixed transverse strain ln(h/h0): its covariant component is then
   (h/h0)^2 ln(h/h0), the framework's L_3^3 g_33 (a component of ln(h/h0) would be read as
   the mixed strain ln(h/h0) / (h/h0)^2, and give -0.0392 instead of -0.0425 here).
"""
import math
import os
import re

import kvcases as kv

E, NU = 1000.0, 0.3
L, W, H = 4.0, 1.0, 1.0
NX = 4
F = 130.0
LOG = "  type_de_deformation DEFORMATION_LOGARITHMIQUE\n"
# the local Newton of the wrappers: tolerances on the transverse stresses
TOL_ABS, TOL_REL = 1.e-9, 1.e-10
NEWTON = ("    NEWTON_LOCAL avec_parametres_de_reglage_\n"
          "      nb_iteration_maxi_ 20  nb_dichotomie_maxi_ 20\n"
          "      tolerance_residu_ %r  tolerance_residu_rel_ %r\n"
          "    fin_parametres_reglage_Algo_Newton_\n"
          "    ISOELAS\n      %r %r\n" % (TOL_ABS, TOL_REL, E, NU))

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


def vue_aux_noeuds(chemin, nom):
    """{node: value} of the last step of the $NodeData view nom of a Gmsh file (nom_1 for a
    quantity given as a table of one entry per law)."""
    with open(chemin) as f:
        texte = f.read()
    blocs = re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s(?:_1)?"\s*\n(.*?)\$EndNodeData' % re.escape(nom),
                       texte, re.S)
    if not blocs:
        raise ValueError("%s: pas de vue %s" % (chemin, nom))
    lignes = blocs[-1].split("\n")
    nr = int(lignes[0])
    ni = int(lignes[1 + nr])
    nb = [int(v) for v in lignes[2 + nr:2 + nr + ni]][2]
    return {int(l.split()[0]): float(l.split()[1]) for l in lignes[2 + nr + ni:2 + nr + ni + nb]}


def lambda_ferme():
    """The stretch of F = E ln(lambda) lambda^(-2 nu) W H, by Newton."""
    x = 0.1  # ln(lambda)
    for _ in range(50):
        f = E * x * math.exp(-2 * NU * x) * W * H - F
        df = E * (1 - 2 * NU * x) * math.exp(-2 * NU * x) * W * H
        x -= f / df
    return math.exp(x)


def maillage_bloc(rep):
    def num(i, j, k):
        return 1 + i + (NX + 1) * (j + 2 * k)
    coords = [(L * i / NX, W * j, H * k) for k in range(2) for j in range(2) for i in range(NX + 1)]
    elements = [[num(i, 0, 0), num(i + 1, 0, 0), num(i + 1, 1, 0), num(i, 1, 0),
                 num(i, 0, 1), num(i + 1, 0, 1), num(i + 1, 1, 1), num(i, 1, 1)] for i in range(NX)]
    refs = {"E_TOUT": list(range(1, NX + 1)),
            "N_X0": [num(0, j, k) for j in range(2) for k in range(2)],
            "N_Y0": [num(i, 0, k) for i in range(NX + 1) for k in range(2)],
            "N_Z0": [num(i, j, 0) for i in range(NX + 1) for j in range(2)],
            "N_FIN": [num(NX, j, k) for j in range(2) for k in range(2)]}
    return kv.kor_lis(rep, "bloc", "BLOC", coords, elements, "HEXAEDRE LINEAIRE", refs)


def maillage_membrane(rep):
    coords, elements, refs = kv.plaque(L, W, NX, 1)
    refs["N_Y0"] = [i + 1 for i in range(NX + 1)]
    return kv.ecrit_plaque(rep, "bloc", "BLOC", coords, elements, "QUADRANGLE LINEAIRE", refs,
                           ["N_TOUT", "N_GAUCHE", "N_Y0", "N_DROITE", "E_TOUT"], z=True)


def maillage_barres(rep):
    coords = [(L * i / NX, 0.0, 0.0) for i in range(NX + 1)]
    refs = {"E_TOUT": list(range(1, NX + 1)), "N_GAUCHE": [1], "N_TOUT": list(range(1, NX + 2)),
            "N_DROITE": [NX + 1]}
    return kv.kor_lis(rep, "bloc", "BLOC", coords, [[i + 1, i + 2] for i in range(NX)], "POUT BIE1", refs)


# name: (mesh, law entry, element data, loads, supports, particular quantities written)
CALCULS = {
    "3D": (maillage_bloc, "  ACIER ISOELAS\n    %r %r\n" % (E, NU) + LOG, "",
           "  N_FIN PONCTUELLE %r 0. 0.\n" % (F / 4), "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n", ()),
    "LOI_CONTRAINTES_PLANES": (
        maillage_membrane, "  ACIER LOI_CONTRAINTES_PLANES\n" + NEWTON + "  fin_loi_contrainte_plane\n" + LOG,
        "epaisseurs\n  E_TOUT %r\n" % H, "  N_DROITE PONCTUELLE %r 0. 0.\n" % (F / 2),
        "  N_GAUCHE UX\n  N_Y0 UY\n  N_TOUT UZ\n", ("DEF_EPAISSEUR",)),
    "LOI_CONTRAINTES_PLANES_DOUBLE": (
        maillage_barres, "  ACIER LOI_CONTRAINTES_PLANES_DOUBLE\n" + NEWTON + "  fin_loi_contrainte_plane_double\n"
        + LOG, "sections\n  E_TOUT %r\n" % (W * H), "  N_DROITE PONCTUELLE %r 0. 0.\n" % F,
        "  N_GAUCHE UX\n  N_TOUT UY UZ\n", ("DEF_LARGEUR", "DEF_EPAISSEUR")),
}


def lance(exe, ech, nom):
    """Runs one calculation; returns the displacements and the quantities written (None on failure)."""
    maillage, loi, donnees, charges, blocages, quantites = CALCULS[nom]
    rep = kv.dossier("cp_log_" + nom)
    texte = kv.commande(
        maillage(rep), ("  E_TOUT ACIER\n", loi), "  E_TOUT 7.8e-9\n" + donnees, charges, blocages,
        "  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n",
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n" if quantites else "",
        tete="dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n")
    kv.ecrit(os.path.join(rep, "bloc.info"), texte)
    if quantites:
        kv.ecrit(os.path.join(rep, "bloc.CVisu"), CVISU % " ".join(quantites))
    code, sortie = kv.lance(exe, rep, "bloc")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    ech.verifie("non convergence" not in sortie, "%s: un Newton n'a pas converge\n%s" % (nom, kv.fin_de_sortie(sortie)))
    u = kv.lit_dpl(os.path.join(rep, "bloc1_dpl.points"))
    valeurs = {}
    for q in quantites:
        try:
            valeurs[q] = vue_aux_noeuds(os.path.join(rep, "bloc_Gmsh", "bloc_%s_particulier_pti_Gmsh.pos" % q), q)
        except (OSError, ValueError) as e:
            ech.verifie(False, "%s: %s non ecrit: %s" % (nom, q, e))
            return None
    return u, valeurs


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lam_f = lambda_ferme()
    ln_f = math.log(lam_f)
    res = {nom: lance(exe, ech, nom) for nom in CALCULS}

    # 1. the 3D reference against the closed form
    ln_h_3d = None
    if res["3D"]:
        u = res["3D"][0]
        lam = 1 + u[NX][0] / L
        ln_b = math.log(1 + min(v[1] for v in u) / W)
        ln_h_3d = math.log(1 + min(v[2] for v in u) / H)
        print("3D: lambda %.10f (forme close %.10f), ln(b/b0) %.10f, ln(h/h0) %.10f, -nu ln(lambda) %.10f"
              % (lam, lam_f, ln_b, ln_h_3d, -NU * math.log(lam)))
        ech.verifie(abs(math.log(lam) - ln_f) <= 1e-7 * ln_f, "3D: lambda %.10f au lieu de %.10f" % (lam, lam_f))
        for quoi, v in (("b/b0", ln_b), ("h/h0", ln_h_3d)):
            ech.verifie(abs(v + NU * math.log(lam)) <= 1e-7 * NU * ln_f,
                        "3D: ln(%s) %.10f au lieu de -nu ln(lambda) %.10f" % (quoi, v, -NU * math.log(lam)))
        effort = E * math.log(lam) * math.exp(ln_b + ln_h_3d) * W * H
        ech.verifie(abs(effort - F) <= 1e-6 * F, "3D: E ln(lambda) b h = %.8g au lieu de F = %.8g" % (effort, F))

    # 2. and 3. the wrappers
    for nom in ("LOI_CONTRAINTES_PLANES", "LOI_CONTRAINTES_PLANES_DOUBLE"):
        if not res[nom]:
            continue
        u, valeurs = res[nom]
        lam = 1 + u[NX][0] / L
        ln_l = math.log(lam)
        ech.verifie(abs(ln_l - ln_f) <= 5e-4 * ln_f, "%s: lambda %.10f, 3D %.10f" % (nom, lam, lam_f))
        if nom == "LOI_CONTRAINTES_PLANES":
            ln_b = math.log(1 + min(v[1] for v in u) / W)
            ech.verifie(abs(ln_b + NU * ln_l) <= 1e-6 * NU * ln_l,
                        "%s: ln(b/b0) de la largeur %.10f au lieu de %.10f" % (nom, ln_b, -NU * ln_l))
        tol_newton = 1e-6 * NU * ln_l
        for q, v in valeurs.items():
            ecart = max(abs(x + NU * ln_l) for x in v.values())
            print("%s: lambda %.10f, %s %.10f, -nu ln(lambda) %.10f, ln(h/h0) 3D %s"
                  % (nom, lam, q, v[1], -NU * ln_l, "%.10f" % ln_h_3d if ln_h_3d is not None else "-"))
            ech.verifie(ecart <= tol_newton, "%s: %s %.10f au lieu de -nu ln(lambda) %.10f (ecart %.3g)"
                        % (nom, q, v[1], -NU * ln_l, ecart))
            if ln_h_3d is not None:
                ech.verifie(abs(v[1] - ln_h_3d) <= 1e-3 * abs(ln_h_3d),
                            "%s: %s %.10f, ln(h/h0) du calcul 3D %.10f" % (nom, q, v[1], ln_h_3d))
    ech.fin()


if __name__ == "__main__":
    main()
