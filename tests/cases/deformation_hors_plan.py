"""The strain across the plane of the typed strain tensor DEFORMATION_COURANTE of dimension 2,
in GiD (its PlainDeformationMatrix, A33) and in Gmsh (the ninth of its 9 components), at the
points and, in GiD, at the nodes: the law's own strain across the plane in plane stress, 0 in
plane strain and in axisymmetry.

One unit square (or ring) in a homogeneous state set by imposed displacements, in one
increment:
  - plane stress ISOELAS2D_C, biaxial (plane element and membrane): eps33 = -nu / (1 - nu) (eps11 + eps22) of the in-plane
    components the same file writes (the law's relation, exact in its own measure);
  - plane stress, uniaxial stress (the sides y free), ISOELAS2D_C and LOI_CONTRAINTES_PLANES
    over ISOELAS and over HYSTERESIS_3D past its threshold: an isotropic law free across the
    width and the thickness strains both alike, eps33 = eps22; the hysteresis row also checks
    that it leaves the elastic -nu eps11;
  - the wrapper's rows: eps33 is the one it solves, its DEF_EPAISSEUR in the same file;
  - plane strain ISOELAS2D_D, on a plane element and on a membrane: eps33 = 0;
  - axisymmetric ISOELAS (QUAD_AXI, in dimension 3): its 33, the hoop strain, as it was.
The plane rows of dimension 2 and the membrane rows in space, along the membrane's normal; in
space the scalar views EPS11, EPS22, EPS33 of GiD hold the same state.
"""
import os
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


def pour_tous(a, b):
    return a == b


# (row, dimension, mesh, law, element data, supports, the expected eps33 from the written
# (eps11, eps22), whether the wrapper's DEF_EPAISSEUR is written too, whether past a threshold)
LIGNES = [
    ("contraintes planes ISOELAS2D_C biaxial", 2, ce.CARRE_2D, "ISOELAS2D_C\n    %r %r" % (E, NU), EP, BIAX,
     lambda e11, e22: -NU / (1 - NU) * (e11 + e22), False, False),
    ("contraintes planes ISOELAS2D_C uniaxial", 2, ce.CARRE_2D, "ISOELAS2D_C\n    %r %r" % (E, NU), EP, UNI,
     lambda e11, e22: e22, False, False),
    ("membrane ISOELAS2D_C biaxial", 3, ce.CARRE_3D, "ISOELAS2D_C\n    %r %r" % (E, NU), EP, BIAX + PLAN_Z,
     lambda e11, e22: -NU / (1 - NU) * (e11 + e22), False, False),
    ("membrane LOI_CONTRAINTES_PLANES sur ISOELAS biaxial", 3, ce.CARRE_3D,
     CP % ("ISOELAS\n      %r %r" % (E, NU)), EP, BIAX + PLAN_Z, lambda e11, e22: -NU / (1 - NU) * (e11 + e22),
     True, False),
    ("membrane LOI_CONTRAINTES_PLANES sur HYSTERESIS_3D", 3, ce.CARRE_3D, CP % HYSTERESIS, EP, UNI + PLAN_Z,
     lambda e11, e22: e22, True, True),
    ("deformations planes ISOELAS2D_D", 2, ce.CARRE_2D, "ISOELAS2D_D\n    %r %r" % (E, NU), EP, BIAX,
     lambda e11, e22: 0., False, False),
    ("membrane ISOELAS2D_D", 3, ce.CARRE_3D, "ISOELAS2D_D\n    %r %r" % (E, NU), EP, BIAX + PLAN_Z,
     lambda e11, e22: 0., False, False),
    # u_r = D r: the hoop stretch 1 + D, its Almansi strain
    ("axisymetrique ISOELAS", 3, ce.ANNEAU, "ISOELAS\n    %r %r" % (E, NU), "",
     "  N_X0 'UX= %r'\n  N_X1 'UX= %r'\n  N_Y0 UY\n  N_TOUT UY\n" % (D, 2 * D),
     lambda e11, e22: 0.5 * (1 - 1 / (1 + D) ** 2), False, False),
]


def cvisu(particulieres, dim):
    plus = ("  deb_list_GrandParticuliere_element DEF_EPAISSEUR fin_list_GrandParticuliere_element\n"
            if particulieres else "")
    # in space, the scalar components as well
    ddl = "  debut_tableau_ddl_aux_elements EPS11 EPS22 EPS33 fin_tableau_ddl_aux_elements\n" if dim == 3 else ""
    liste = ("  1\n" + ddl + "  deb_list_GrandEvoluee_element DEFORMATION_COURANTE fin_list_GrandEvoluee_element\n"
             + plus)
    return ("debut_fichier_commande_visu\ndebut_visualisation_Gmsh\n debut_isovaleur_Gmsh\n  actif 1\n%s"
            " fin_isovaleur_Gmsh\nfin_visualisation_Gmsh\ndebut_visualisation_Gid\n debut_isovaleur_Gid\n"
            "  actif 1\n  transfert_aux_noeuds 1\n%s fin_isovaleur_Gid\nfin_visualisation_Gid\n"
            "fin_fichier_commande_visu\n" % (liste, liste))


def tenseurs(rep):
    """(file, [(eps11, eps22, eps12, eps33)]) of each view of DEFORMATION_COURANTE."""
    gid = os.path.join(rep, "c_Gid.res")
    gmsh = vues.vue_gmsh_vecteur(os.path.join(rep, "c_Gmsh", "c_DEFORMATION_COURANTE_evolue_pti_Gmsh.pos"),
                                 "DEFORMATION_COURANTE")
    # Gmsh's 9 components row by row: 11 12 13 21 22 23 31 32 33
    # GiD's plane matrix: A11 A22 A12 A33; its full one: A11 A22 A33 A12 A23 A13
    def gid_de(v):
        return tuple(v) if len(v) == 4 else (v[0], v[1], v[3], v[2])
    return [("GiD aux points", [gid_de(v) for v in vues.vue_gid(gid, "DEFORMATION_COURANTE")]),
            ("GiD aux noeuds", [gid_de(v) for v in vues.vue_gid(gid, "DEFORMATION_COURANTE_N")]),
            ("Gmsh", [(v[0], v[4], v[1], v[8]) for _, v in sorted(gmsh.items())])]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, dim, maillage, loi, donnees, blocages, e33_de, particulieres, hysteresis in LIGNES:
        rep = kv.dossier("hors_plan")
        texte = ce.info(dim, maillage, loi, donnees, blocages)
        kv.ecrit(os.path.join(rep, "c.info"), texte)
        kv.ecrit(os.path.join(rep, "c.CVisu"), cvisu(particulieres, dim))
        code, sortie = kv.lance(exe, rep, "c")
        if not ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                           "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        try:
            vus = tenseurs(rep)
            epaisseur = ([v[0] for v in vues.vue_gid(os.path.join(rep, "c_Gid.res"), "DEF_EPAISSEUR1")]
                         if particulieres else [])
            if dim == 3:
                gid = os.path.join(rep, "c_Gid.res")
                vus.append(("GiD EPSij aux points", [
                    (a[0], b[0], 0., c[0]) for a, b, c in zip(*[vues.vue_gid(gid, q + "_1")
                                                               for q in ("EPS11", "EPS22", "EPS33")])]))
        except (ValueError, OSError, IndexError) as e:
            with open(os.path.join(rep, "c_Gid.res")) as f:
                decrits = [l for l in f.read().splitlines() if "ResultDescription" in l]
            ech.verifie(False, "%s: %s\n%s" % (nom, e, "\n".join(decrits)))
            continue
        for fichier, valeurs in vus:
            ech.verifie(len(valeurs) > 0, "%s: %s: aucune valeur" % (nom, fichier))
            for k, (e11, e22, e12, e33) in enumerate(valeurs):
                attendu = e33_de(e11, e22)
                print("%-55s %-15s %d eps11 %.9g eps22 %.9g eps33 %.9g attendu %.9g"
                      % (nom, fichier, k, e11, e22, e33, attendu))
                ech.verifie(abs(e33 - attendu) <= TOL, "%s: %s %d: eps33 %.12g, attendu %.12g"
                            % (nom, fichier, k, e33, attendu))
                if hysteresis:
                    # past the threshold the thickness strain leaves the elastic one of the moduli
                    ech.verifie(e33 < -0.3 * e11 - 0.1 * D, "%s: %s %d: eps33 %.12g reste elastique (eps11 %.12g)"
                                % (nom, fichier, k, e33, e11))
        if particulieres:
            points = vus[0][1]
            ech.verifie(len(epaisseur) == len(points), "%s: %d DEF_EPAISSEUR pour %d points"
                        % (nom, len(epaisseur), len(points)))
            for k, (p, e) in enumerate(zip(points, epaisseur)):
                ech.verifie(abs(p[3] - e) <= TOL, "%s: point %d: eps33 %.12g, DEF_EPAISSEUR %.12g" % (nom, k, p[3], e))
    ech.fin()


if __name__ == "__main__":
    main()
