#!/usr/bin/env python3
"""PERTURBATION in both wrappers, in both strain measures: the ratio from the volume change makes
the 3D strain's trace in the measure tr sigma / 3K, so over ISOELAS the fixed point has no stress
across (the bar's two directions, the membrane's thickness) and the run ends where NEWTON_LOCAL's
does. A bar (one POUT BIE1) and a membrane (one quadrangle) pulled by a force along x in ten
increments, to 0.9 %, 11 % and 14 % of stretch.

Both runs solve the equilibrium to PRECISION 1e-9 of the force with a tangent near the secant one
(Hooke at these strains): their displacements agree to a few 1e-9, bounded here by 1e-8; NEWTON_LOCAL
holds the free stresses to 1e-9 of the stress. Under Almansi the ratio once followed the
logarithmic rule: at 0.9 % both ran 0.86 % long, and at 11 % and 14 % they stopped, not converged.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv

L, W, H = 1000., 10., 1.
NEWTON = ("    NEWTON_LOCAL avec_parametres_de_reglage_\n      nb_iteration_maxi_ 20  nb_dichotomie_maxi_ 20\n"
          "      tolerance_residu_ 1.e-9  tolerance_residu_rel_ 1.e-10\n    fin_parametres_reglage_Algo_Newton_\n")
PERTURBATION = {"CP": "    PERTURBATION deformation_epaisseur\n", "CP2": "    PERTURBATION deformation_transversale\n"}
LOI = {"CP": "LOI_CONTRAINTES_PLANES", "CP2": "LOI_CONTRAINTES_PLANES_DOUBLE"}
FIN = {"CP": "  fin_loi_contrainte_plane\n", "CP2": "  fin_loi_contrainte_plane_double\n"}
TOLERANCE = 1e-8


def calcule(exe, ech, genre, methode, mesure, force):
    """(exit code, end displacement along x or None)."""
    rep = kv.dossier("perturbation_%s_%s_%s" % (genre, methode, mesure))
    if genre == "CP":
        coords, elements, refs = kv.plaque(L, W, 1, 1)
        refs["N_Y0"] = [1, 2]
        maillage = kv.ecrit_plaque(rep, "b", "B", coords, elements, "QUADRANGLE LINEAIRE", refs,
                                   ["N_TOUT", "N_GAUCHE", "N_Y0", "N_DROITE", "E_TOUT"], z=True)
        donnees, nb, blocages, bout = ("epaisseurs\n  E_TOUT %r\n" % H, 2, "  N_GAUCHE UX\n  N_Y0 UY\n  N_TOUT UZ\n",
                                       "N_DROITE")
    else:
        refs = {"E_TOUT": [1], "N_GAUCHE": [1], "N_TOUT": [1, 2], "N_FIN": [2]}
        maillage = kv.kor_lis(rep, "b", "B", [(0., 0., 0.), (L, 0., 0.)], [[1, 2]], "POUT BIE1", refs)
        donnees, nb, blocages, bout = "sections\n  E_TOUT %r\n" % (W * H), 1, "  N_GAUCHE UX\n  N_TOUT UY UZ\n", "N_FIN"
    materiau = ("  MAT %s\n" % LOI[genre] + (NEWTON if methode == "NEWTON_LOCAL" else PERTURBATION[genre])
                + "    ISOELAS\n      210000. 0.3\n" + FIN[genre]
                + ("  type_de_deformation DEFORMATION_LOGARITHMIQUE\n" if mesure == "logarithmique" else ""))
    texte = kv.commande(maillage, ("  E_TOUT MAT\n", materiau), "  E_TOUT 7.8e-9\n" + donnees,
                        "  %s PONCTUELLE %r 0. 0.\n" % (bout, force / nb), blocages,
                        "  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 300\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n",
                        tete="dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n")
    kv.ecrit(os.path.join(rep, "b.info"), texte)
    code, sortie = kv.lance(exe, rep, "b")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (rep, sortie))
    if code != 0:
        return code, None, sortie
    return code, max(v[0] for v in kv.lit_dpl(os.path.join(rep, "b1_dpl.points"))), sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for genre in ("CP2", "CP"):
        for mesure in ("almansi", "logarithmique"):
            for force in (18902., 189026., 231000.):
                cas = "%s, %s, F %g" % (LOI[genre], mesure, force)
                res = {}
                for methode in ("NEWTON_LOCAL", "PERTURBATION"):
                    code, u, sortie = calcule(exe, ech, genre, methode, mesure, force)
                    if ech.verifie(code == 0, "%s, %s: code %d\n%s" % (cas, methode, code, kv.fin_de_sortie(sortie))):
                        res[methode] = u
                if len(res) < 2:
                    continue
                ecart = abs(res["PERTURBATION"] / res["NEWTON_LOCAL"] - 1.)
                print("%s: u %.10g (NEWTON_LOCAL %.10g), ecart relatif %.2e"
                      % (cas, res["PERTURBATION"], res["NEWTON_LOCAL"], ecart))
                ech.verifie(ecart <= TOLERANCE, "%s: u %.10g au lieu de %.10g (NEWTON_LOCAL), ecart %.2e"
                            % (cas, res["PERTURBATION"], res["NEWTON_LOCAL"], ecart))
    ech.fin()


if __name__ == "__main__":
    main()
