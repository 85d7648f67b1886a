"""The 3D laws as inner laws of the plane-stress wrappers, one row per law: a block in uniaxial
tension computed three ways, hexahedra with the law itself (the reference), membrane
quadrangles with LOI_CONTRAINTES_PLANES over the law, and bars with
LOI_CONTRAINTES_PLANES_DOUBLE over it. In uniaxial stress the three are the same state, so that
each wrapper either runs and ends where the 3D block ends, or refuses the pair at reading: exit 1, a message naming the wrapper, the inner law and what the
wrapper needs of it, the file and its line, and no increment.

The local Newton of both wrappers (NEWTON_LOCAL) solves the transverse stresses on the inner
law's stress and tangent with respect to the strain (Calcul_dsigma_deps): a law that does not
compute them (PRANDTL_REUSS, or a law made of such a law) is refused, and so it is with
PERTURBATION, which past the yield stress does not converge on it (240, hardening 2100 per unit
plastic strain; the 3D block at 300 yields, and runs).

LOI_VIA_UMAT in its internal mode hands the point to the law of another material, ELA here
(ISOELAS), resolved inside either wrapper, and inside a composed law, as it is in 3D.

The block is 2 x 1 x 1 on two elements, held by symmetry, pulled along x in four increments.
The membrane takes the wrapper's own h/h0 as its thickness: its end displacement is the block's
to 1e-8 (the equilibrium is solved to 1e-9 of the force, the local Newton to 1e-9 of the stress).
The bar keeps its rule of the section from the bulk modulus, which departs from the block's
as the square of the strain: within 2e-5 here, and TRELOAR, nearly incompressible, is not
followed by it (2.2e-2 short; its bar is shown, not checked).
"""
import os

import kvcases as kv

L, W, H = 2.0, 1.0, 1.0
NX = 2
TOL = {"LOI_CONTRAINTES_PLANES": 1e-8, "LOI_CONTRAINTES_PLANES_DOUBLE": 2e-5}

NEWTON = ("    NEWTON_LOCAL avec_parametres_de_reglage_\n"
          "      nb_iteration_maxi_ 20  nb_dichotomie_maxi_ 20\n"
          "      tolerance_residu_ 1.e-9  tolerance_residu_rel_ 1.e-10\n"
          "    fin_parametres_reglage_Algo_Newton_\n")
PERTURBATION = {"LOI_CONTRAINTES_PLANES": "    PERTURBATION deformation_epaisseur\n",
                "LOI_CONTRAINTES_PLANES_DOUBLE": "    PERTURBATION deformation_transversale\n"}
FIN = {"LOI_CONTRAINTES_PLANES": "  fin_loi_contrainte_plane\n",
       "LOI_CONTRAINTES_PLANES_DOUBLE": "  fin_loi_contrainte_plane_double\n"}
COURBES = ("les_courbes_1D\n"
           "  ecr COURBEPOLYLINEAIRE_1_D\n"
           "    Debut_des_coordonnees_des_points\n"
           "      Coordonnee dim= 2 0. 240.\n"
           "      Coordonnee dim= 2 1. 2340.\n"
           "    Fin_des_coordonnees_des_points\n"
           "  f_un COURBEPOLYLINEAIRE_1_D\n"
           "    Debut_des_coordonnees_des_points\n"
           "      Coordonnee dim= 2 0. 1.\n"
           "      Coordonnee dim= 2 1. 1.\n"
           "    Fin_des_coordonnees_des_points\n")
PRANDTL = "    PRANDTL_REUSS\n      E= 210000. nu= 0.3\n      loi_ecrouissage ecr\n"

# (row, inner law's entry (keyword record and its own records), force, method)
LOIS = [
    ("ISOELAS", "    ISOELAS\n      210000. 0.3\n", 200., "NEWTON"),
    ("HYPO_ELAS3D", "    HYPO_ELAS3D\n      Kc= 525000. mu= 161538.46\n      fin_loi_HYPO_ELAS3D\n", 200., "NEWTON"),
    ("ISO_ELAS_ESPO3D", "    ISO_ELAS_ESPO3D\n      E= 210000. nu= 0.3\n      f_coefficient f_un\n", 200., "NEWTON"),
    ("MOONEY_RIVLIN_3D", "    MOONEY_RIVLIN_3D\n      C01= 0.0167  C10= 0.145  K= 100\n", 0.05, "NEWTON"),
    ("HART_SMITH3D", "    HART_SMITH3D\n      C1= 1.    C2= 0.145  C3= 1.e-4  K= 100\n", 0.2, "NEWTON"),
    ("POLY_HYPER3D", "    POLY_HYPER3D\n      degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167"
     "  K= 100\n", 0.05, "NEWTON"),
    ("ISOHYPER3DORGEAS1", "    ISOHYPER3DORGEAS1\n      160000 150 17000 220 17000 0.002 0.004 0.01\n", 200., "NEWTON"),
    ("ISOHYPER3DFAVIER3", "    ISOHYPER3DFAVIER3\n      160000 150 17000 220\n", 20., "NEWTON"),
    ("LOI_VIA_UMAT interne", "    LOI_VIA_UMAT\n      nom_de_la_loi= ELA  categorie= CAT_MECANIQUE  dim_loi= 3\n"
     "      utilisation_umat_interne\n      fin_loi_Umat\n", 200., "NEWTON"),
    ("LOI_ADDITIVE_EN_SIGMA de LOI_VIA_UMAT interne", "    LOI_ADDITIVE_EN_SIGMA\n    LOI_VIA_UMAT\n"
     "      nom_de_la_loi= ELA  categorie= CAT_MECANIQUE  dim_loi= 3\n      utilisation_umat_interne\n"
     "      fin_loi_Umat\n    ISOELAS\n      1000. 0.3\n    fin_liste_lois_elementaires\n", 200., "NEWTON"),
    ("TRELOAR", "    TRELOAR\n      160000. 150.\n", 20., "NEWTON"),
    ("MAXWELL3D", "    MAXWELL3D\n      E= 210000. nu= 0.3 mu= 100000.\n      fin_coeff_MAXWELL3D\n", 200., "NEWTON"),
    ("PRANDTL_REUSS", PRANDTL, 200., "NEWTON"),
    ("LOI_ADDITIVE_EN_SIGMA de PRANDTL_REUSS",
     "    LOI_ADDITIVE_EN_SIGMA\n" + PRANDTL + "    ISOELAS\n      1000. 0.3\n    fin_liste_lois_elementaires\n",
     200., "NEWTON"),
    ("PRANDTL_REUSS", PRANDTL, 300., "PERTURBATION"),
]
REFUSEES = ("PRANDTL_REUSS",)
BARRE_NON_SUIVIE = ("TRELOAR",)
# the material an internal umat law names
ELA = "  ELA ISOELAS\n    210000. 0.3\n"


def maillage(rep, genre):
    """The mesh, its element data, its loads and its supports for F = 1."""
    if genre == "3D":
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
        return (kv.kor_lis(rep, "bloc", "BLOC", coords, elements, "HEXAEDRE LINEAIRE", refs), "", 4,
                "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n")
    if genre == "LOI_CONTRAINTES_PLANES":
        coords, elements, refs = kv.plaque(L, W, NX, 1)
        refs["N_Y0"] = [i + 1 for i in range(NX + 1)]
        refs["N_FIN"] = refs["N_DROITE"]
        return (kv.ecrit_plaque(rep, "bloc", "BLOC", coords, elements, "QUADRANGLE LINEAIRE", refs,
                                ["N_TOUT", "N_GAUCHE", "N_Y0", "N_FIN", "E_TOUT"], z=True),
                "epaisseurs\n  E_TOUT %r\n" % H, 2, "  N_GAUCHE UX\n  N_Y0 UY\n  N_TOUT UZ\n")
    coords = [(L * i / NX, 0.0, 0.0) for i in range(NX + 1)]
    refs = {"E_TOUT": list(range(1, NX + 1)), "N_GAUCHE": [1], "N_TOUT": list(range(1, NX + 2)),
            "N_FIN": [NX + 1]}
    return (kv.kor_lis(rep, "bloc", "BLOC", coords, [[i + 1, i + 2] for i in range(NX)], "POUT BIE1", refs),
            "sections\n  E_TOUT %r\n" % (W * H), 1, "  N_GAUCHE UX\n  N_TOUT UY UZ\n")


def entree(genre, loi, methode):
    """The material entry: the law alone in 3D, else the wrapper over it."""
    if genre == "3D":
        return "  MAT" + loi.split("\n", 1)[0][3:] + "\n" + "".join(
            l[2:] + "\n" for l in loi.split("\n", 1)[1].splitlines())
    return ("  MAT %s\n" % genre + (NEWTON if methode == "NEWTON" else PERTURBATION[genre]) + loi + FIN[genre])


def calcule(exe, ech, nom, genre, loi, force, methode):
    """Runs one calculation: (exit code, console, end displacement along x or None)."""
    rep = kv.dossier("cp_lois_%s_%s_%s" % (nom.replace(" ", "_"), genre, methode))
    texte_maillage, donnees, nb, blocages = maillage(rep, genre)
    texte = kv.commande(texte_maillage + COURBES, ("  E_TOUT MAT\n", entree(genre, loi, methode)
                                                          + (ELA if "nom_de_la_loi= ELA" in loi else "")),
                        "  E_TOUT 7.8e-9\n" + donnees, "  N_FIN PONCTUELLE %r 0. 0.\n" % (force / nb), blocages,
                        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS %d\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
                        % (300 if methode == "PERTURBATION" else 30),
                        tete="dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n")
    kv.ecrit(os.path.join(rep, "bloc.info"), texte)
    code, sortie = kv.lance(exe, rep, "bloc")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s, %s: rapport du sanitizer\n%s" % (nom, genre, sortie))
    u = None
    if code == 0:
        u = max(v[0] for v in kv.lit_dpl(os.path.join(rep, "bloc1_dpl.points")))
    return code, sortie, u


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, loi, force, methode in LOIS:
        code, sortie, u3d = calcule(exe, ech, nom, "3D", loi, force, methode)
        if not ech.verifie(code == 0, "%s: le bloc 3D sort avec le code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        refus = nom.split()[-1] in REFUSEES
        for genre in ("LOI_CONTRAINTES_PLANES", "LOI_CONTRAINTES_PLANES_DOUBLE"):
            code, sortie, u = calcule(exe, ech, nom, genre, loi, force, methode)
            cas = "%s sur %s (%s)" % (genre, nom, methode)
            if refus:
                # the law at fault, with the one that holds it
                interne = "PRANDTL_REUSS" + (" (dans LOI_ADDITIVE_EN_SIGMA)" if nom.startswith("LOI_ADDITIVE") else "")
                message = ("erreur en lecture de la loi %s : la loi interne %s ne calcule pas sa tangente "
                           "d sigma / d eps (Calcul_dsigma_deps), dont la loi %s a besoin"
                           % (genre, interne, genre))
                ok = ech.verifie(code == 1, "%s: code %d au lieu de 1\n%s" % (cas, code, kv.fin_de_sortie(sortie)))
                ok = ech.verifie(message in sortie, "%s: message de refus absent\n%s"
                                 % (cas, kv.fin_de_sortie(sortie))) and ok
                ok = ech.verifie("fichier courant ouvert en lecture =     bloc.info" in sortie
                                 and "numero de la ligne  courante" in sortie,
                                 "%s: le refus ne nomme pas le fichier et la ligne" % cas) and ok
                ok = ech.verifie(not kv.increments(sortie), "%s: increments calcules" % cas) and ok
                if ok:
                    print("%s: refusee a la lecture, code 1" % cas)
                continue
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (cas, code, kv.fin_de_sortie(sortie))):
                continue
            ecart = abs(u - u3d) / abs(u3d)
            print("%s: u %.10g, bloc 3D %.10g, ecart relatif %.2e" % (cas, u, u3d, ecart))
            if genre == "LOI_CONTRAINTES_PLANES_DOUBLE" and nom in BARRE_NON_SUIVIE:
                continue
            ech.verifie(ecart <= TOL[genre], "%s: u %.10g au lieu de %.10g (bloc 3D), ecart %.2e" % (cas, u, u3d, ecart))
        if force > 240.:
            # the reference has yielded: its end strain is past the elastic one
            ech.verifie(u3d / L > 1.5 * force / 210000., "%s: le bloc 3D n'a pas plastifie (u %.6g)" % (nom, u3d))
    ech.fin()


if __name__ == "__main__":
    main()
