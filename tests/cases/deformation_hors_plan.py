"""The strain across the plane of a plane point in every file that prints a strain of it: the
typed strains DEFORMATION_COURANTE (the law's measure), ALMANSI, GREEN_LAGRANGE and
LOGARITHMIQUE in GiD (PlainDeformationMatrix A33 or the full Matrix) and in Gmsh (the ninth of
the 9 components), at the points and, in GiD, at the nodes; the third of the typed principal
strains DEF_PRINCIPALES; in space the scalar views EPS33, Almansi33, Green-Lagrange33,
logarithmique33 and Def_principaleIII; the blocks of .res (Green-Lagrange E33, Almansi eps33,
mixed epsHB33, logarithmic epslog33, the principal EpsIII). In plane stress it is the law's own
strain across the plane, carried to each measure through the one stretch l across the plane:
Almansi 1/2 (1 - 1/l^2), Green-Lagrange 1/2 (l^2 - 1), logarithmic ln l; 0 in plane strain;
in axisymmetry the hoop strain, as it was.

One unit square (or ring) in a homogeneous state set by imposed displacements, in one
increment:
  - plane stress ISOELAS2D_C, biaxial (plane element and membrane), Almansi and logarithmic:
    eps33 = -nu / (1 - nu) (eps11 + eps22) of the in-plane components of the law's measure
    (the law's relation, exact in its own measure);
  - plane stress, uniaxial stress (the sides y free), ISOELAS2D_C and LOI_CONTRAINTES_PLANES
    over ISOELAS and over HYSTERESIS_3D past its threshold: an isotropic law free across the
    width and the thickness stretches both alike, so that in every measure eps33 = eps22 of
    the same tensor; the hysteresis row also checks that it leaves the elastic -nu eps11;
  - the wrapper's and HYPO_ELAS2D_C's rows: eps33 is the one the law solves, its DEF_EPAISSEUR
    in the same file (logarithmic for HYPO_ELAS2D_C, which integrates the rate, under Almansi
    elements);
  - plane strain ISOELAS2D_D, on a plane element and on a membrane: eps33 = 0;
  - axisymmetric ISOELAS (QUAD_AXI, in dimension 3): its 33, the hoop strain, as it was.
The plane rows of dimension 2 and the membrane rows in space, along the membrane's normal (z).
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import contraintes_equivalentes as ce  # noqa: E402
import kvcases as kv  # noqa: E402
import vues_elements_reperes as vues  # noqa: E402

E, NU, D = 1000., 0.3, 0.001
# the inner Newton of the wrapper stops at a stress residual of 1e-10 (E D = 1 here): a strain
# within 1e-13, far below the 12 digits the files write of strains of order D
TOL = 1e-9 * D
NEWTON = ("    NEWTON_LOCAL avec_parametres_de_reglage_\n      nb_iteration_maxi_ 40 nb_dichotomie_maxi_ 20\n"
          "      tolerance_residu_ 1.e-10 tolerance_residu_rel_ 1.e-12\n    fin_parametres_reglage_Algo_Newton_\n")
EP = "epaisseurs\n  E_TOUT 1.\n"
BIAX = "  N_X0 UX\n  N_Y0 UY\n  N_X1 'UX= %r'\n  N_Y1 'UY= %r'\n" % (D, D / 2)
UNI = "  N_X0 UX\n  N_Y0 UY\n  N_X1 'UX= %r'\n" % D
# hysteresis past its threshold (2 mu D = 200 > Qzero) over a spherical Hooke
HYSTERESIS = ("LOI_ADDITIVE_EN_SIGMA\n    HYSTERESIS_3D\n      np= 1. mu= 100000. Qzero= 20.\n"
              "    ISOELAS\n      260000. 0.3 seule_spherique\n    fin_liste_lois_elementaires")
PLAN_Z = "  N_TOUT UZ\n"
CP = "LOI_CONTRAINTES_PLANES\n" + NEWTON + "    %s\n  fin_loi_contrainte_plane"
ISO_C = "ISOELAS2D_C\n    %r %r" % (E, NU)
LOG = "\n    type_de_deformation DEFORMATION_LOGARITHMIQUE"
# the same moduli: K = E / (3 (1 - 2 nu)), G = E / (2 (1 + nu)), Kc = 3 K, mu = 2 G
HYPO = "HYPO_ELAS2D_C\n    Kc= %r mu= %r\n    fin_loi_HYPO_ELAS2D_C" % (E / (1 - 2 * NU), E / (1 + NU))


def biaxial(e11, e22):
    return -NU / (1 - NU) * (e11 + e22)


def uniaxial(e11, e22):
    return e22


def nul(e11, e22):
    return 0.


# the stretch across the plane of a strain of each measure, and back
ETIREMENT = {"A": lambda e: 1 / math.sqrt(1 - 2 * e), "GL": lambda e: math.sqrt(1 + 2 * e), "L": math.exp}
MESURE = {"A": lambda l: 0.5 * (1 - 1 / l ** 2), "GL": lambda l: 0.5 * (l ** 2 - 1), "L": math.log}


def convertit(e, de, vers):
    return MESURE[vers](ETIREMENT[de](e))


# (row, dimension, mesh, law, element data, supports, the eps33 in the law's measure from the
# (eps11, eps22) of that measure (None: the law's DEF_EPAISSEUR), the law's measure, the measure
# of its DEF_EPAISSEUR when it is written (None), whether past a threshold)
LIGNES = [
    ("contraintes planes ISOELAS2D_C biaxial", 2, ce.CARRE_2D, ISO_C, EP, BIAX, biaxial, "A", None, False),
    ("contraintes planes ISOELAS2D_C logarithmique biaxial", 2, ce.CARRE_2D, ISO_C + LOG, EP, BIAX, biaxial, "L",
     None, False),
    ("contraintes planes ISOELAS2D_C uniaxial", 2, ce.CARRE_2D, ISO_C, EP, UNI, uniaxial, "A", None, False),
    ("membrane ISOELAS2D_C biaxial", 3, ce.CARRE_3D, ISO_C, EP, BIAX + PLAN_Z, biaxial, "A", None, False),
    ("membrane ISOELAS2D_C logarithmique uniaxial", 3, ce.CARRE_3D, ISO_C + LOG, EP, UNI + PLAN_Z, uniaxial, "L",
     None, False),
    ("membrane LOI_CONTRAINTES_PLANES sur ISOELAS biaxial", 3, ce.CARRE_3D,
     CP % ("ISOELAS\n      %r %r" % (E, NU)), EP, BIAX + PLAN_Z, biaxial, "A", "A", False),
    ("membrane LOI_CONTRAINTES_PLANES sur HYSTERESIS_3D", 3, ce.CARRE_3D, CP % HYSTERESIS, EP, UNI + PLAN_Z,
     uniaxial, "A", "A", True),
    ("contraintes planes HYPO_ELAS2D_C biaxial", 2, ce.CARRE_2D, HYPO, EP, BIAX, None, "A", "L", False),
    ("membrane HYPO_ELAS2D_C biaxial", 3, ce.CARRE_3D, HYPO, EP, BIAX + PLAN_Z, None, "A", "L", False),
    ("deformations planes ISOELAS2D_D", 2, ce.CARRE_2D, "ISOELAS2D_D\n    %r %r" % (E, NU), EP, BIAX, nul, "A",
     None, False),
    ("membrane ISOELAS2D_D", 3, ce.CARRE_3D, "ISOELAS2D_D\n    %r %r" % (E, NU), EP, BIAX + PLAN_Z, nul, "A",
     None, False),
    # u_r = D r: the hoop stretch 1 + D, its Almansi strain
    ("axisymetrique ISOELAS", 3, ce.ANNEAU, "ISOELAS\n    %r %r" % (E, NU), "",
     "  N_X0 'UX= %r'\n  N_X1 'UX= %r'\n  N_Y0 UY\n  N_TOUT UY\n" % (D, 2 * D),
     lambda e11, e22: 0.5 * (1 - 1 / (1 + D) ** 2), "A", None, False),
]

# the typed strains of the views and their measures ("loi": the law's own)
TYPEES = [("DEFORMATION_COURANTE", "loi"), ("ALMANSI", "A"), ("GREEN_LAGRANGE", "GL"), ("LOGARITHMIQUE", "L")]
# in space, the scalar 33 of each measure
SCALAIRES = [("EPS33", "loi"), ("Almansi33", "A"), ("Green-Lagrange33", "GL"), ("logarithmique33", "L")]
# the strain blocks of .res: title, measure
BLOCS_RES = [("Deformations Green-Lagrange dans", "GL"), ("Deformations Almansi dans", "A"),
             ("Deformations mixtes dans repere local", "loi"), ("Deformations logarithmique dans", "L")]
RES = "    Green-Lagrange Almansi Def_mixte_local Def_principale logarithmique\n"


def cvisu(particulieres, dim):
    plus = ("  deb_list_GrandParticuliere_element DEF_EPAISSEUR fin_list_GrandParticuliere_element\n"
            if particulieres else "")
    # in space, the scalar components as well
    ddl = ("  debut_tableau_ddl_aux_elements EPS11 EPS22 EPS33 Almansi11 Almansi22 Almansi33 Green-Lagrange11"
           " Green-Lagrange22 Green-Lagrange33 logarithmique11 logarithmique22 logarithmique33 Def_principaleIII"
           " fin_tableau_ddl_aux_elements\n" if dim == 3 else "")
    liste = ("  1\n" + ddl + "  deb_list_GrandEvoluee_element " + " ".join(t for t, _ in TYPEES)
             + " DEF_PRINCIPALES fin_list_GrandEvoluee_element\n" + plus)
    return ("debut_fichier_commande_visu\ndebut_visualisation_Gmsh\n debut_isovaleur_Gmsh\n  actif 1\n%s"
            " fin_isovaleur_Gmsh\nfin_visualisation_Gmsh\ndebut_visualisation_Gid\n debut_isovaleur_Gid\n"
            "  actif 1\n  transfert_aux_noeuds 1\n%s fin_isovaleur_Gid\nfin_visualisation_Gid\n"
            "fin_fichier_commande_visu\n" % (liste, liste))


def tenseurs(rep, typee):
    """[(file, [(eps11, eps22, eps12, eps33)])] of each view of the typed strain typee."""
    gid = os.path.join(rep, "c_Gid.res")
    gmsh = vues.vue_gmsh_vecteur(os.path.join(rep, "c_Gmsh", "c_%s_evolue_pti_Gmsh.pos" % typee), typee)
    # Gmsh's 9 components row by row: 11 12 13 21 22 23 31 32 33
    # GiD's plane matrix: A11 A22 A12 A33; its full one: A11 A22 A33 A12 A23 A13
    def gid_de(v):
        return tuple(v) if len(v) == 4 else (v[0], v[1], v[3], v[2])
    return [("GiD %s aux points" % typee, [gid_de(v) for v in vues.vue_gid(gid, typee)]),
            ("GiD %s aux noeuds" % typee, [gid_de(v) for v in vues.vue_gid(gid, typee + "_N")]),
            ("Gmsh %s" % typee, [(v[0], v[4], v[1], v[8]) for _, v in sorted(gmsh.items())])]


def principales(rep):
    """[(file, [principal strains])] of the typed DEF_PRINCIPALES, in GiD and Gmsh."""
    gmsh = vues.vue_gmsh_vecteur(os.path.join(rep, "c_Gmsh", "c_DEF_PRINCIPALES_evolue_pti_Gmsh.pos"),
                                 "DEF_PRINCIPALES")
    return [("GiD DEF_PRINCIPALES aux points", vues.vue_gid(os.path.join(rep, "c_Gid.res"), "DEF_PRINCIPALES")),
            ("Gmsh DEF_PRINCIPALES", [v for _, v in sorted(gmsh.items())])]


def blocs_res(chemin, titre):
    """Per point, (eps11, eps22, eps12, eps33) of the .res block of that title: 2 x 2 (with its
    33 last where it is written, else 0) or 3 x 3."""
    with open(chemin) as f:
        lignes = f.read().splitlines()
    vals = []
    for i, l in enumerate(lignes):
        if not l.startswith(titre):
            continue
        noms = lignes[i + 1].split()
        if len(noms) >= 4:
            v = [float(x) for x in lignes[i + 2].split()]
            vals.append((v[0], v[1], v[2], v[4] if len(v) == 5 else 0.))
        else:
            r = [[float(x) for x in lignes[i + k].split()] for k in (2, 4, 6)]
            vals.append((r[0][0], r[1][1], r[0][1], r[2][2]))
    return vals


def principales_res(chemin):
    """Per point, the principal strains of .res."""
    with open(chemin) as f:
        texte = f.read()
    return [[float(x) for x in m.group(1).split()]
            for m in re.finditer(r"Deformations principales\s*\n\s*Eps[^\n]*\n([^\n]+)", texte)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, dim, maillage, loi, donnees, blocages, e33_de, mesure, epaisseur, hysteresis in LIGNES:
        particulieres = epaisseur is not None
        axi = maillage is ce.ANNEAU
        rep = kv.dossier("hors_plan")
        texte = ce.info(dim, maillage, loi, donnees, blocages).replace("    Sigma_principale\n", RES)
        kv.ecrit(os.path.join(rep, "c.info"), texte)
        kv.ecrit(os.path.join(rep, "c.CVisu"), cvisu(particulieres, dim))
        code, sortie = kv.lance(exe, rep, "c")
        if not ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                           "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        gid = os.path.join(rep, "c_Gid.res")
        res = os.path.join(rep, "c.res")
        try:
            # (file, its measure, [(eps11, eps22, eps12, eps33)])
            vus = [(f, m, v) for t, m in TYPEES for f, v in tenseurs(rep, t)]
            epaisseur_vue = [v[0] for v in vues.vue_gid(gid, "DEF_EPAISSEUR1")] if particulieres else []
            if dim == 3:
                for q, m in SCALAIRES:
                    racine = q[:-2]
                    vus.append(("GiD %s aux points" % q, m, [
                        (a[0], b[0], 0., c[0]) for a, b, c in zip(*[vues.vue_gid(gid, racine + ij + "_1")
                                                                   for ij in ("11", "22", "33")])]))
            vus += [(".res " + titre, m, blocs_res(res, titre)) for titre, m in BLOCS_RES]
            troisiemes = [] if axi else [(f, [v[2] if len(v) > 2 else 0. for v in vals])
                                         for f, vals in principales(rep)]
            if dim == 3 and not axi:
                troisiemes.append(("GiD Def_principaleIII aux points",
                                   [v[0] for v in vues.vue_gid(gid, "Def_principaleIII_1")]))
            if not axi:
                troisiemes.append((".res Deformations principales",
                                   [v[2] if len(v) > 2 else 0. for v in principales_res(res)]))
        except (ValueError, OSError, IndexError) as e:
            with open(gid) as f:
                decrits = [l for l in f.read().splitlines() if "ResultDescription" in l]
            ech.verifie(False, "%s: %s\n%s" % (nom, e, "\n".join(decrits)))
            continue
        # the strain across the plane in the law's measure: the law's relation on the in-plane
        # strain of its measure at the first point (a homogeneous state), else its DEF_EPAISSEUR
        propre = vus[0][2]
        if not ech.verifie(len(propre) > 0 and (e33_de is not None or len(epaisseur_vue) > 0),
                           "%s: aucune valeur de reference" % nom):
            continue
        ref = e33_de(propre[0][0], propre[0][1]) if e33_de is not None else convertit(epaisseur_vue[0], epaisseur,
                                                                                       mesure)
        for fichier, m, valeurs in vus:
            m = mesure if m == "loi" else m
            attendu = convertit(ref, mesure, m)
            ech.verifie(len(valeurs) > 0, "%s: %s: aucune valeur" % (nom, fichier))
            for k, (e11, e22, e12, e33) in enumerate(valeurs):
                print("%-55s %-45s %d eps11 %.9g eps22 %.9g eps33 %.9g attendu %.9g"
                      % (nom, fichier, k, e11, e22, e33, attendu))
                ech.verifie(abs(e33 - attendu) <= TOL, "%s: %s %d: eps33 %.12g, attendu %.12g"
                            % (nom, fichier, k, e33, attendu))
                # the law's relation on the components of the same file
                if e33_de is not None and m == mesure:
                    ech.verifie(abs(e33 - e33_de(e11, e22)) <= TOL, "%s: %s %d: eps33 %.12g, relation %.12g"
                                % (nom, fichier, k, e33, e33_de(e11, e22)))
                # free across the width and the thickness alike: one stretch, in every measure
                if e33_de is uniaxial:
                    ech.verifie(abs(e33 - e22) <= TOL, "%s: %s %d: eps33 %.12g, eps22 %.12g"
                                % (nom, fichier, k, e33, e22))
                if hysteresis:
                    # past the threshold the thickness strain leaves the elastic one of the moduli
                    ech.verifie(e33 < -0.3 * e11 - 0.1 * D, "%s: %s %d: eps33 %.12g reste elastique (eps11 %.12g)"
                                % (nom, fichier, k, e33, e11))
        for fichier, valeurs in troisiemes:
            ech.verifie(len(valeurs) > 0, "%s: %s: aucune valeur" % (nom, fichier))
            for k, e33 in enumerate(valeurs):
                print("%-55s %-45s %d eps III %.9g attendu %.9g" % (nom, fichier, k, e33, ref))
                ech.verifie(abs(e33 - ref) <= TOL, "%s: %s %d: eps III %.12g, attendu %.12g"
                            % (nom, fichier, k, e33, ref))
        if particulieres:
            points = vus[0][2]
            ech.verifie(len(epaisseur_vue) == len(points), "%s: %d DEF_EPAISSEUR pour %d points"
                        % (nom, len(epaisseur_vue), len(points)))
            for k, (p, e) in enumerate(zip(points, epaisseur_vue)):
                attendu = convertit(e, epaisseur, mesure)
                ech.verifie(abs(p[3] - attendu) <= TOL, "%s: point %d: eps33 %.12g, DEF_EPAISSEUR %.12g"
                            % (nom, k, p[3], attendu))
    ech.fin()


if __name__ == "__main__":
    main()
