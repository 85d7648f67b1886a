"""LOI_DEFORMATIONS_PLANES over laws that integrate the strain over the increments, heated
over one increment and over several: a clamped membrane square (10 x 10, plane strain) of
E = 200000, nu = 0.3, alphaT = 1e-5, heated from 0 to 100 along a ramp.

The plane is held: the mechanical strain is -a = -alphaT dT on the three axes at every
instant, so the stress is spherical, -E a/(1 - 2 nu) = -500 at the end, whatever the number
of increments: both principal in-plane values are -500 and the von Mises stress (sigma33
included) is 0. A law that integrates (a rate, an increment of strain) must be handed, across
the plane, the thermal increment of each step, not the total one: with the total one, the
thickness direction takes the heating several times over and the state is no longer spherical.

Rows: the inner law (hypoelastic, Maxwell of a very large viscosity, a deviatoric hysteresis
with a spherical elastic part, and Hooke as the total-strain witness) x the number of
increments (1, 4, 10).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
from contraintes_equivalentes import principales_res  # noqa: E402

E, NU, ALPHA, DT = 200000., 0.3, 1e-5, 100.
SIG = -E * ALPHA * DT / (1 - 2 * NU)
# the law's own tolerance (hysteresis) and the equilibrium's are far below this share of |SIG|
TOL = 1e-8

CARRE = kv.quadrangle("M", 10, " E_TOUT 1\n N_TOUT 1 2 3 4\n") % {"z": " 0.", "elem": "QUADRANGLE LINEAIRE"}

LOIS = [
    ("ISOELAS", "ISOELAS\n      %r %r\n" % (E, NU)),
    ("HYPO_ELAS3D", "HYPO_ELAS3D\n      Kc= %r mu= %r\n      fin_loi_HYPO_ELAS3D\n"
     % (E / (1 - 2 * NU), E / (1 + NU))),
    ("MAXWELL3D tres visqueuse", "MAXWELL3D\n      E= %r nu= %r mu= 1.e15\n      fin_coeff_MAXWELL3D\n" % (E, NU)),
    ("HYSTERESIS_3D + ISOELAS spherique", "LOI_ADDITIVE_EN_SIGMA\n      HYSTERESIS_3D\n"
     "        np= 1. mu= 70000. Qzero= 50.\n      ISOELAS\n        %r %r seule_spherique\n"
     "      fin_liste_lois_elementaires\n" % (E, NU)),
]
NB_INCREMENTS = (1, 4, 10)


def info(loi, nb):
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + CARRE
            + "les_courbes_1D\n  chauffe COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n"
              "choix_materiaux\n  E_TOUT MAT\n  E_TOUT MAT_TH\nmateriaux\n  MAT LOI_DEFORMATIONS_PLANES\n    " + loi
            + "    fin_loi_deformation_plane\n  MAT_TH LOI_ISO_THERMO\n    alphaT= %r lambda= 50. cp= 460.\n"
              "    fin_thermique_isotrope\nmasse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT 1.\n"
              "dilatation_thermique\n  E_TOUT 1\ncharges\nblocages\n  N_TOUT UX UY UZ\n"
              "  N_TOUT 'TEMP= COURBE_CHARGE: chauffe ECHELLE: %r'\n"
              "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-10\n"
              "  SAUVEGARDE 0\nresultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n    Sigma_principale\n"
              "_fin_point_info_\n" % (ALPHA, DT, 1. / nb, 1. / nb))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, loi in LOIS:
        for nb in NB_INCREMENTS:
            ligne = "%s, %d increment(s)" % (nom, nb)
            rep = kv.dossier("dp_chauffe")
            kv.ecrit(os.path.join(rep, "c.info"), info(loi, nb))
            code, sortie = kv.lance(exe, rep, "c")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, sortie))
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
                continue
            ech.verifie(kv.increments(sortie) == list(range(1, nb + 1)), "%s: increments %s"
                        % (ligne, kv.increments(sortie)))
            pts = principales_res(os.path.join(rep, "c.res"))
            if not ech.verifie(len(pts) == 4, "%s: %d points dans le .res" % (ligne, len(pts))):
                continue
            pire = max(max(abs(v - SIG) for v in l[:2]) for l, _ in pts)
            vm = max(abs(v) for _, v in pts)
            print("%-48s principales %.10g, ecart %.2e ; VonMises %.3g" % (ligne, pts[0][0][0], pire, vm))
            ech.verifie(pire <= TOL * abs(SIG), "%s: principales %s au lieu de %.6g" % (ligne, pts[0][0], SIG))
            ech.verifie(vm <= TOL * abs(SIG), "%s: VonMises %.6g au lieu de 0 (sigma33 n'est pas %.6g)"
                        % (ligne, vm, SIG))
    ech.fin()


if __name__ == "__main__":
    main()
