"""The phase of the stress and of the strain (cos 3phi: Cos3phi_sig, Cos3phi_eps, COS3PHI_SIG,
COS3PHI_EPS) is the same in every unit of the stress and at every size of the state.

A cube of one 8-node hexahedron of ISOELAS, held on its faces x = 0, y = 0, z = 0, its face
x = 1 pulled, released, then pushed (imposed UX, several increments each way): a uniaxial stress,
whose stress and strain deviators have cos 3phi = 1 in tension and -1 in compression. The same
problem runs in Pa and in MPa (E = 2e6 Pa = 2 MPa, the strain 2e-6: stresses of a few Pa, a few
1e-6 MPa). At each stop along the path (each run ends at one time of it), in GiD at the points:
  - every point's phases are 1 in tension, -1 in compression, in both units (before, a deviator
    below 5e-5 in any unit had no phase: 0 for the stress in MPa and for the strain in both);
  - the reaction of the face x = 0 in MPa is 1e-6 of that in Pa, and E eps.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
import vues_elements_reperes as vues  # noqa: E402

E_PA, NU = 2.e6, 0.3
EPS0 = 2.e-6
# the path of UX / EPS0: tension in 4 increments, back to 0.25, compression, back to -0.5
COURBE = [(0., 0.), (1., 1.), (1.75, 0.25), (3., -1.), (4., -0.5)]
DELTAT = 0.25
ARRETS = [1., 1.75, 3., 4.]
UNITES = {"Pa": 1., "MPa": 1.e-6}
PHASES = ["Cos3phi_sig_1", "Cos3phi_eps_1", "COS3PHI_SIG", "COS3PHI_EPS"]
CVISU = ("debut_fichier_commande_visu\ndebut_visualisation_Gid\n debut_isovaleur_Gid\n  actif 1\n  1\n"
         "  debut_tableau_ddl_aux_elements Cos3phi_sig Cos3phi_eps fin_tableau_ddl_aux_elements\n"
         "  deb_list_GrandEvoluee_element COS3PHI_SIG COS3PHI_EPS fin_list_GrandEvoluee_element\n"
         " fin_isovaleur_Gid\nfin_visualisation_Gid\nfin_fichier_commande_visu\n")


def cube():
    coords = [(float(i), float(j), float(k)) for k in range(2) for j in range(2) for i in range(2)]
    return coords, [[1, 2, 4, 3, 5, 6, 8, 7]]


def lance(exe, ech, unite, tempsfin):
    """The reaction along x of the face x = 0 and {phase: values at the points}, or None."""
    nom = "%s_t%g" % (unite, tempsfin)
    rep = kv.dossier("lode_unites_" + nom)
    coords, elements = cube()
    refs = {
        "N_X0": [n for n, X in enumerate(coords, 1) if X[0] == 0.],
        "N_Y0": [n for n, X in enumerate(coords, 1) if X[1] == 0.],
        "N_Z0": [n for n, X in enumerate(coords, 1) if X[2] == 0.],
        "N_X1": [n for n, X in enumerate(coords, 1) if X[0] == 1.],
        "E_CUBE": [1],
    }
    maillage = kv.kor_lis(rep, "cube", "CUBE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    courbe = ("les_courbes_1D\n  chemin COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              + "".join("      Coordonnee dim= 2 %r %r\n" % p for p in COURBE)
              + "    Fin_des_coordonnees_des_points\n")
    texte = kv.commande(
        maillage + courbe, ("  E_CUBE MAT\n", "  MAT ISOELAS\n    %r %r\n" % (E_PA * UNITES[unite], NU)),
        "  E_CUBE 7.8e-9\n", "",
        "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_X1 'UX= COURBE_CHARGE: chemin ECHELLE: %r'\n" % EPS0,
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-6\n  SAUVEGARDE 0\n"
        % (DELTAT, DELTAT, tempsfin),
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n")
    kv.ecrit(os.path.join(rep, "cube.info"), texte)
    kv.ecrit(os.path.join(rep, "cube.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "cube")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    reac = kv.resultante_reac(rep, "N_X0", "cube.reac")
    phases = {}
    for p in PHASES:
        try:
            phases[p] = [v[0] for v in vues.vue_gid(os.path.join(rep, "cube_Gid.res"), p)]
        except (ValueError, OSError, IndexError) as e:
            ech.verifie(False, "%s: %s" % (nom, e))
    if not ech.verifie(reac is not None and len(phases) == len(PHASES), "%s: reaction %s" % (nom, reac)):
        return None
    return reac[0], phases


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for t in ARRETS:
        res = {u: lance(exe, ech, u, t) for u in UNITES}
        if any(r is None for r in res.values()):
            continue
        (r_pa, ph_pa), (r_mpa, ph_mpa) = res["Pa"], res["MPa"]
        eps = EPS0 * next(y0 + (y1 - y0) * (t - x0) / (x1 - x0)
                          for (x0, y0), (x1, y1) in zip(COURBE, COURBE[1:]) if x0 <= t <= x1)
        # E eps over the unit face, to the finite strain's terms (a few eps: the measure, the section)
        attendu = E_PA * eps
        ech.verifie(abs(r_pa - attendu) <= 5. * EPS0 * abs(attendu),
                    "t = %g: reaction %.12g Pa, E eps %.12g" % (t, r_pa, attendu))
        # the twins: the same problem, 12 digits in the files
        ech.verifie(abs(r_mpa - 1.e-6 * r_pa) <= 1.e-8 * abs(1.e-6 * r_pa),
                    "t = %g: reaction %.12g MPa, %.12g Pa" % (t, r_mpa, r_pa))
        # uniaxial: the deviators of stress and strain have the phase of the sign of eps, to the
        # solution's 1e-8 amplified by |A| / q (at most 3 / sqrt(2) for the stress, a few for the strain)
        signe = 1. if eps > 0. else -1.
        for u, ph in (("Pa", ph_pa), ("MPa", ph_mpa)):
            for p, vals in ph.items():
                ech.verifie(len(vals) == 8 and all(abs(v - signe) <= 1.e-6 for v in vals),
                            "t = %g, %s: %s = %s, attendu %g" % (t, u, p, vals, signe))
        print("t = %g: reaction %.10g Pa, %.10g MPa; Cos3phi_sig %.10g Pa, %.10g MPa; Cos3phi_eps %.10g"
              % (t, r_pa, r_mpa, ph_pa["Cos3phi_sig_1"][0], ph_mpa["Cos3phi_sig_1"][0], ph_pa["Cos3phi_eps_1"][0]))
    ech.fin()


if __name__ == "__main__":
    main()
