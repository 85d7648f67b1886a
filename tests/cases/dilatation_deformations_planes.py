"""Thermal expansion of every element family and law dimension, clamped and free, against
the closed forms: a 10 x 10 square (a 10-cube, a ring in the meridian plane) of E = 200000,
nu = 0.3, alphaT = 1e-5, heated by 100 ('TEMP= 100.' on every node), a = alpha dT.

- clamped: plane strain and 3D and axisymmetric -E a/(1 - 2 nu) = -500 on every axis, the
  stress that keeps the plane included (plane strain: sigma33 = nu (s11 + s22) - E a = -500,
  so the von Mises stress is 0); plane stress -E a/(1 - nu) on the two in-plane axes;
- free: no stress in the plane (nor in space), and the side grows by the law's strain along it
  (Almansi e, side L / sqrt(1 - 2e)): e = (1 + nu) a in plane strain, where the plane is
  held by sigma33 = -E a, e = a elsewhere.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
from contraintes_equivalentes import principales_res  # noqa: E402

E, NU, ALPHA, DT, L = 200000., 0.3, 1e-5, 100., 10.
A = ALPHA * DT

CARRE = kv.quadrangle("M", 10, " E_TOUT %(elts)s\n N_TOUT 1 2 3 4\n N_X0 1 4\n N_Y0 1 2\n N_X1 2 3\n")

# a ring r in [10, 20] of two triangles: free growth makes u_r = e r, the side x = 20 grows by
# 20 (1/sqrt(1-2e) - 1)
ANNEAU = CARRE.replace("1 0. 0.", "1 10. 0.").replace("4 0. 10.", "4 10. 10.") \
    .replace("2 10. 0.", "2 20. 0.").replace("3 10. 10.", "3 20. 10.") \
    .replace("  1 ELEMENTS\n  1 %(elem)s 1 2 3 4", "  2 ELEMENTS\n  1 %(elem)s 1 2 3\n  2 %(elem)s 1 3 4")

CUBE = kv.hexaedre("M", 10, " E_TOUT 1\n N_TOUT 1 2 3 4 5 6 7 8\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_Z0 1 2 3 4\n N_X1 2 3 6 7\n")

ECROUISSAGE = """les_courbes_1D
  ecr COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 1.e5
      Coordonnee dim= 2 1. 2.e5
    Fin_des_coordonnees_des_points
"""

PLAN = {"z": "", "elem": "QUADRANGLE LINEAIRE", "elts": "1"}
MEMB = {"z": " 0.", "elem": "QUADRANGLE LINEAIRE", "elts": "1"}
AXI = {"z": " 0.", "elem": "TRIA_AXI LINEAIRE", "elts": "1 2"}

# row, dimension, mesh, law, number of principal values expected equal under clamping,
# clamped stress, strain of a free side, free side length, blocages of the free case
LIGNES = [
    ("deformations planes ISOELAS2D_D", 2, CARRE % PLAN, "ISOELAS2D_D\n    %g %g" % (E, NU), 2,
     -E * A / (1 - 2 * NU), (1 + NU) * A, L, True),
    ("deformations planes PRANDTL_REUSS2D_D", 2, CARRE % PLAN,
     "PRANDTL_REUSS2D_D\n    E= %g nu= %g\n    loi_ecrouissage ecr" % (E, NU), 2,
     -E * A / (1 - 2 * NU), (1 + NU) * A, L, True),
    ("deformations planes MAXWELL2D_D tres visqueuse", 2, CARRE % PLAN,
     "MAXWELL2D_D\n    E= %g nu= %g mu= 1.e15 mu_p= 1.e15\n    fin_coeff_MAXWELL2D_D" % (E, NU), 2,
     -E * A / (1 - 2 * NU), (1 + NU) * A, L, True),
    ("membrane LOI_DEFORMATIONS_PLANES sur ISOELAS", 3, CARRE % MEMB,
     "LOI_DEFORMATIONS_PLANES\n    ISOELAS\n      %g %g\n    fin_loi_deformation_plane" % (E, NU), 2,
     -E * A / (1 - 2 * NU), (1 + NU) * A, L, True),
    ("contraintes planes ISOELAS2D_C", 2, CARRE % PLAN, "ISOELAS2D_C\n    %g %g" % (E, NU), 2,
     -E * A / (1 - NU), A, L, False),
    ("membrane ISOELAS2D_C", 3, CARRE % MEMB, "ISOELAS2D_C\n    %g %g" % (E, NU), 2,
     -E * A / (1 - NU), A, L, False),
    ("axisymetrique ISOELAS", 3, ANNEAU % AXI, "ISOELAS\n    %g %g" % (E, NU), 3,
     -E * A / (1 - 2 * NU), A, 2 * L, False),
    ("3D hexaedre ISOELAS", 3, CUBE, "ISOELAS\n    %g %g" % (E, NU), 3,
     -E * A / (1 - 2 * NU), A, L, False),
]


def info(dim, maillage, loi, blocages):
    epaisseur = "epaisseurs\n  E_TOUT 1.\n" if "QUADRANGLE" in maillage else ""
    return ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n%s%schoix_materiaux\n  E_TOUT ACIER\n  E_TOUT ACIER_TH\n"
            "materiaux\n  ACIER %s\n  ACIER_TH LOI_ISO_THERMO\n    alphaT= %g lambda= 50. cp= 460.\n"
            "    fin_thermique_isotrope\nmasse_volumique\n  E_TOUT 7.8e-9\n%sdilatation_thermique\n  E_TOUT 1\n"
            "charges\nblocages\n%s  N_TOUT 'TEMP= %g'\ncontrole\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n"
            "  PRECISION 1.e-10\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n"
            "    Sigma_principale\n_fin_point_info_\n"
            % (dim, maillage, ECROUISSAGE if "PRANDTL" in loi else "", loi, ALPHA, epaisseur, blocages, DT))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, dim, maillage, loi, nb, sig, e, cote, plan_tenu in LIGNES:
        axes = ["UX", "UY"] + (["UZ"] if dim == 3 else [])
        cube = "HEXAEDRE" in maillage
        for cas in ("encastre", "libre"):
            if cas == "encastre":
                blocages = "  N_TOUT %s\n" % " ".join(axes)
            elif cube:
                blocages = "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"
            elif "_AXI" in maillage:
                blocages = "  N_Y0 UY\n  N_TOUT UZ\n"
            else:
                blocages = "  N_X0 UX\n  N_Y0 UY\n" + ("  N_TOUT UZ\n" if dim == 3 else "")
            rep = kv.dossier("dilatation")
            kv.ecrit(os.path.join(rep, "c.info"), info(dim, maillage, loi, blocages))
            code, sortie = kv.lance(exe, rep, "c")
            ligne = "%s, %s" % (nom, cas)
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
                continue
            pts = principales_res(os.path.join(rep, "c.res"))
            ech.verifie(len(pts) > 0, "%s: pas de contraintes principales" % ligne)
            if cas == "encastre":
                for l, vm in pts:
                    ech.verifie(len(l) >= nb and all(abs(v - sig) < 1e-6 * abs(sig) for v in l[:nb]),
                                "%s: principales %s, forme fermee %.6g" % (ligne, l, sig))
                    if plan_tenu:
                        # sigma33 = -500 too: the state is spherical
                        ech.verifie(abs(vm) < 1e-6 * abs(sig), "%s: VonMises %.6g, forme fermee 0" % (ligne, vm))
                continue
            # a plane block prints the stress across the plane third
            s33 = -E * A if plan_tenu else 0.
            for l, vm in pts:
                attendu = [0.] * nb + ([s33] if len(l) > nb else [])
                ech.verifie(len(l) == len(attendu) and all(abs(v - a) < 1e-6 * abs(sig) for v, a in zip(l, attendu)),
                            "%s: principales %s, forme fermee %s" % (ligne, l, attendu))
            u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
            attendu = cote * (1 / math.sqrt(1 - 2 * e) - 1)
            ux = max(v[0] for v in u)
            ech.verifie(abs(ux - attendu) < 1e-6 * attendu, "%s: ux du cote %.9g, forme fermee %.9g" % (ligne, ux, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
