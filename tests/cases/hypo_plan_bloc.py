"""HYPO_ELAS2D_C against HYPO_ELAS3D on a block under the same in-plane path: the strain across
the plane and every stress.

The path is a homogeneous in-plane state with shear, u = lambda(t) (EX x + GXY y, EY y), lambda
going to 1, back through 0 to -1, then to 0.5 (loading, unloading, reverse loading), in steps of
0.25 and of 1, the elements in the Almansi and in the logarithmic measure. The plane-stress law runs on a plane quadrangle and on a membrane (UZ held); the reference
is a hexahedron of HYPO_ELAS3D, the same in-plane displacements on every node, UZ held on its
face z = 0 only, so that it solves sigma33 = 0 itself. Both laws integrate the same rate
equation over the same steps, so that the plane law's incremental character is the block's.
At each stop along the path (each run ends at one time of it), in GiD at the points:
  - the strain across the plane (the 33 of DEFORMATION_COURANTE) is the block's to 1e-8 of the
    largest strain; the block's is solved by its equilibrium to 1e-10 of its forces. The law
    keeps the logarithm of the thickness ratio; the kinematics' rate of the Almansi strain
    gives dt D33 = (1 - (h_t/h)^2) / 2 over a step, which the law now inverts where it added
    dt D33 to the logarithm (before, 1.6e-6 off after 4 steps to 1 %, 7e-3 of eps33 at t = 4);
  - sigma11, sigma22, sigma12 are the block's to 1e-8 of the largest stress, its sigma33 is 0;
  - the force on the face x = 1 is the block's to 1e-8 of the largest stress (the face is of
    unit area): the element takes the law's thickness (before, its update by the bulk modulus
    and the trace of the stress, 3e-5 below the block's after the first branch).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
import vues_elements_reperes as vues  # noqa: E402
from invariants_plans import maillage  # noqa: E402  (one element, a reference N_k per node k)

KC, MU = 525000., 161538.46
D = 1.e-2
EX, EY, GXY = D, -0.4 * D, 0.3 * D
COURBE = [(0., 0.), (1., 1.), (3., -1.), (4., 0.5)]
# steps of a quarter of a branch, and of a whole one
PAS = [0.25, 1.]
ARRETS = [1., 2., 3., 4.]
TOL = 1.e-8
# the element's strain measure: Almansi (the default) or logarithmic
MESURES = ["almansi", "log"]

CARRE = [(0., 0.), (1., 0.), (1., 1.), (0., 1.)]
CUBE = [(x, y, z) for z in (0., 1.) for x, y in CARRE]

CVISU = ("debut_fichier_commande_visu\ndebut_visualisation_Gid\n debut_isovaleur_Gid\n  actif 1\n  1\n"
         "  deb_list_GrandEvoluee_element DEFORMATION_COURANTE CONTRAINTE_COURANTE fin_list_GrandEvoluee_element\n"
         " fin_isovaleur_Gid\nfin_visualisation_Gid\nfin_fichier_commande_visu\n")


def blocages(pts, uz):
    """Each node moved along the path; uz(point) True: UZ held."""
    t = ""
    for k, p in enumerate(pts):
        u = (EX * p[0] + GXY * p[1], EY * p[1])
        t += "  N_%d %s\n" % (k + 1, " ".join("'U%s= COURBE_CHARGE: chemin ECHELLE: %.15g'" % (a, v)
                                             for a, v in zip("XY", u)))
        if len(p) == 3 and uz(p):
            t += "  N_%d UZ\n" % (k + 1)
    return t


def info(dim, texte_maillage, loi, epaisseur, texte_blocages, tempsfin, mesure, pas):
    courbe = ("les_courbes_1D\n  chemin COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              + "".join("      Coordonnee dim= 2 %r %r\n" % p for p in COURBE)
              + "    Fin_des_coordonnees_des_points\n")
    return ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n%s%schoix_materiaux\n  E_TOUT MAT\nmateriaux\n"
            "  MAT %s\n    Kc= %r mu= %r\n  fin_loi_%s\n%smasse_volumique\n  E_TOUT 1.e-9\n%sblocages\n%s"
            "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-10\n"
            "  SAUVEGARDE 0\npara_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (dim, texte_maillage, courbe, loi, KC, MU, loi,
               "  type_de_deformation DEFORMATION_LOGARITHMIQUE\n" if mesure == "log" else "", epaisseur, texte_blocages, pas, pas, tempsfin))


def tenseur(v):
    """The 3 x 3 matrix of a typed tensor of GiD: plane (A11 A22 A12 A33) or full."""
    if len(v) == 4:
        a11, a22, a12, a33 = v
        a23 = a13 = 0.
    else:
        a11, a22, a33, a12, a23, a13 = v
    return [[a11, a12, a13], [a12, a22, a23], [a13, a23, a33]]


def lance(exe, ech, nom, texte, pts):
    """The force on the face x = 1 of the element on the points pts and, per point, (strain,
    stress) as 3 x 3 matrices; or None."""
    rep = kv.dossier("hypo_plan_bloc")
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    kv.ecrit(os.path.join(rep, "c.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "c")
    if not ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                       "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    # the force on the face x = 1: the sum of the torsors of its nodes
    droite = [kv.resultante_reac(rep, "N_%d" % (k + 1), "c.reac") for k, p in enumerate(pts) if p[0] == 1.]
    if not ech.verifie(droite and all(r is not None for r in droite), "%s: reactions %s" % (nom, droite)):
        return None
    try:
        gid = os.path.join(rep, "c_Gid.res")
        eps = vues.vue_gid(gid, "DEFORMATION_COURANTE")
        sig = vues.vue_gid(gid, "CONTRAINTE_COURANTE")
    except (ValueError, OSError, IndexError) as e:
        ech.verifie(False, "%s: %s" % (nom, e))
        return None
    return [sum(r[d] for r in droite) for d in range(2)], [(tenseur(e), tenseur(s)) for e, s in zip(eps, sig)]


LIGNES = [
    ("plan", 2, "QUADRANGLE LINEAIRE", CARRE, "epaisseurs\n  E_TOUT 1.\n", None),
    ("membrane", 3, "QUADRANGLE LINEAIRE", [p + (0.,) for p in CARRE], "epaisseurs\n  E_TOUT 1.\n",
     lambda p: True),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for t, mesure, pas in [(t, m, p) for p in PAS for m in MESURES for t in ARRETS]:
        ref = lance(exe, ech, "bloc %s pas %g t = %g" % (mesure, pas, t), info(3, maillage("HEXAEDRE LINEAIRE", CUBE), "HYPO_ELAS3D", "",
                                                    blocages(CUBE, lambda p: p[2] == 0.), t, mesure, pas), CUBE)
        if ref is None:
            continue
        r_ref, pts_ref = ref
        e_ref, s_ref = pts_ref[0]
        plus_grand_s = max(abs(x) for l in s_ref for x in l)
        plus_grand_e = max(abs(x) for l in e_ref for x in l)
        for nom, dim, genre, pts, ep, uz in LIGNES:
            res = lance(exe, ech, "%s %s pas %g t = %g" % (nom, mesure, pas, t),
                        info(dim, maillage(genre, pts), "HYPO_ELAS2D_C", ep, blocages(pts, uz), t, mesure, pas), pts)
            if res is None:
                continue
            r, pts_loi = res
            # the stresses over the current section, of the law's thickness for the plane law
            print("%s %s pas %g t = %g: force %r, bloc %r" % (nom, mesure, pas, t, r, r_ref))
            for d in range(2):
                ech.verifie(abs(r[d] - r_ref[d]) <= TOL * plus_grand_s,
                            "%s %s pas %g t = %g: force %d %.12g, bloc %.12g" % (nom, mesure, pas, t, d + 1, r[d], r_ref[d]))
            for k, (e, s) in enumerate(pts_loi):
                ligne = "%s %s pas %g t = %g point %d" % (nom, mesure, pas, t, k + 1)
                print("%s: eps33 %.12g bloc %.12g; sig11 %.10g bloc %.10g sig22 %.10g bloc %.10g sig12 %.10g bloc %.10g"
                      % (ligne, e[2][2], e_ref[2][2], s[0][0], s_ref[0][0], s[1][1], s_ref[1][1], s[0][1], s_ref[0][1]))
                ech.verifie(abs(e[2][2] - e_ref[2][2]) <= TOL * plus_grand_e,
                            "%s: eps33 %.12g, bloc %.12g" % (ligne, e[2][2], e_ref[2][2]))
                for i, j in ((0, 0), (1, 1), (0, 1), (2, 2)):
                    ech.verifie(abs(s[i][j] - s_ref[i][j]) <= TOL * plus_grand_s,
                                "%s: sig%d%d %.12g, bloc %.12g" % (ligne, i + 1, j + 1, s[i][j], s_ref[i][j]))
    ech.fin()


if __name__ == "__main__":
    main()
