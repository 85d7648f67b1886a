"""PRANDTL_REUSS2D_D is the 3D PRANDTL_REUSS with eps33 = 0: its return takes the plastic
strain across the plane as the 3D one carries it, so that a plane-strain square and a cube
held across the plane give the same stresses, at finite strain and under a thermal cycle.

A unit square (a unit cube with UZ held) of E = 210000, nu = 0.3, hardening (0, 800),
(0.1, 1600), (1, 8800):
- stretched by UX = 0.05 with UY held, in 10 steps: the 2D law, LOI_DEFORMATIONS_PLANES over
  PRANDTL_REUSS on a membrane and the cube give the same sigma11, sigma22, sigma33;
- held along x (and across the plane), free along y, heated 0 -> 500 -> 0 (alphaT = 1e-5):
  the residual stress is the cube's;
- a restart of the stretched square from increment 5 ends in the state of the run through.
The cube is the reference of every row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
from contraintes_equivalentes import principales_res  # noqa: E402

E, NU = 210000., 0.3

COURBES = """les_courbes_1D
  ecr COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 800.
      Coordonnee dim= 2 0.1 1600.
      Coordonnee dim= 2 1. 8800.
    Fin_des_coordonnees_des_points
  cycle COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 500.
      Coordonnee dim= 2 2. 0.
    Fin_des_coordonnees_des_points
"""

CARRE = kv.quadrangle("M", 1, " E_TOUT 1\n N_TOUT 1 2 3 4\n N_X0 1 4\n N_X1 2 3\n N_Y0 1 2\n")

CUBE = kv.hexaedre("M", 1, " E_TOUT 1\n N_TOUT 1 2 3 4 5 6 7 8\n N_X0 1 4 5 8\n N_X1 2 3 6 7\n N_Y0 1 2 5 6\n")

PLAN = CARRE % dict(z="", elem="QUADRANGLE LINEAIRE")
MEMB = CARRE % dict(z=" 0.", elem="QUADRANGLE LINEAIRE")
ECR = "\n    loi_ecrouissage ecr"
MODELES = [
    ("PRANDTL_REUSS2D_D", 2, PLAN, "PRANDTL_REUSS2D_D\n    E= %g nu= %g" % (E, NU) + ECR, True),
    ("LOI_DEFORMATIONS_PLANES sur PRANDTL_REUSS", 3, MEMB,
     "LOI_DEFORMATIONS_PLANES\n    PRANDTL_REUSS\n      E= %g nu= %g\n      loi_ecrouissage ecr\n"
     "    fin_loi_deformation_plane" % (E, NU), True),
    ("cube PRANDTL_REUSS", 3, CUBE, "PRANDTL_REUSS\n    E= %g nu= %g" % (E, NU) + ECR, False),
]

# loading, the blocages (the axes held on every node but the plane's), the dilatation, the
# command's controle
CHARGEMENTS = [
    ("traction UX = 0.05", "  N_X0 UX\n  N_X1 'UX= 0.05'\n  N_TOUT UY\n", False,
     "  DELTAt 0.1\n  TEMPSFIN 1.\n"),
    ("cycle thermique 0 -> 500 -> 0", "  N_TOUT UX\n  N_Y0 UY\n  N_TOUT 'TEMP= COURBE_CHARGE: cycle'\n", True,
     "  DELTAt 0.1\n  DELTAtMAXI 0.1\n  TEMPSFIN 2.\n"),
]


def info(dim, maillage, loi, plan, blocages, dilatation, controle):
    epaisseur = "epaisseurs\n  E_TOUT 1.\n" if plan else ""
    if dim == 3:
        blocages += "  N_TOUT UZ\n"
    thermo = "  E_TOUT MAT_TH\n" if dilatation else ""
    loi_thermo = ("  MAT_TH LOI_ISO_THERMO\n    alphaT= 1.e-5 lambda= 50. cp= 460.\n    fin_thermique_isotrope\n"
                  if dilatation else "")
    return ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n%s%schoix_materiaux\n  E_TOUT MAT\n%smateriaux\n"
            "  MAT %s\n%smasse_volumique\n  E_TOUT 1.\n%s%scharges\nblocages\n%scontrole\n%s  ITERATIONS 30\n"
            "  PRECISION 1.e-10\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n"
            "    Sigma_principale\n_fin_point_info_\n"
            % (dim, maillage, COURBES, thermo, loi, loi_thermo, epaisseur,
               "dilatation_thermique\n  E_TOUT 1\n" if dilatation else "", blocages, controle))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for chargement, blocages, dilatation, controle in CHARGEMENTS:
        resultats = {}
        for modele, dim, maillage, loi, plan in MODELES:
            rep = kv.dossier("pr_plan")
            kv.ecrit(os.path.join(rep, "c.info"), info(dim, maillage, loi, plan, blocages, dilatation, controle))
            code, sortie = kv.lance(exe, rep, "c")
            if not ech.verifie(code == 0, "%s, %s: code %d\n%s" % (chargement, modele, code,
                                                                    kv.fin_de_sortie(sortie))):
                continue
            resultats[modele] = principales_res(os.path.join(rep, "c.res"))
        ref = resultats.get("cube PRANDTL_REUSS")
        if ref is None:
            continue
        # the in-plane principal values are two of the cube's three, the largest first, and the
        # von Mises stress is that of the whole state
        for modele, pts in resultats.items():
            vr, mr = ref[0]

            def proche(a, b):
                return abs(a - b) <= 1e-5 * max(1., abs(b))
            ok = len(pts) > 0 and all(
                proche(m, mr) and proche(v[0], vr[0]) and any(proche(v[1], b) for b in vr[1:])
                for v, m in pts)
            ech.verifie(mr > 100. and ok, "%s, %s: %s, cube %s" % (chargement, modele, pts[:1], ref[:1]))
    # the plastic strain across the plane is in the restart records: a restart from an
    # increment past the first yield ends in the state of the run that goes through
    modele, dim, maillage, loi, plan = MODELES[0]
    chargement, blocages, dilatation, controle = CHARGEMENTS[0]
    rep = kv.dossier("pr_plan_reprise")
    texte = info(dim, maillage, loi, plan, blocages, dilatation, controle).replace("SAUVEGARDE 0", "SAUVEGARDE 1")
    etats = []
    for reprise in ("", "\n  RESTART 5"):
        kv.ecrit(os.path.join(rep, "c.info"), texte.replace("SAUVEGARDE 1", "SAUVEGARDE 1" + reprise))
        code, sortie = kv.lance(exe, rep, "c")
        if ech.verifie(code == 0, "reprise de %s%s: code %d\n%s" % (modele, reprise, code, kv.fin_de_sortie(sortie))):
            etats.append(principales_res(os.path.join(rep, "c.res")))
    if len(etats) == 2:
        ech.verifie(etats[0] == etats[1] and len(etats[0]) > 0,
                    "reprise de %s: %s, sans reprise %s" % (modele, etats[1][:1], etats[0][:1]))
    ech.fin()


if __name__ == "__main__":
    main()
