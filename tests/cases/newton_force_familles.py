"""A block pulled by nodal forces (PONCTUELLE, dead loads) in one step, on every element family,
with a law of each kind and both strain measures: the global Newton converges quadratically
with the whole tangent, and the default symmetric assembly reaches the same state.

The block: the unit cube (3D), the unit square (plane, dimension 2), the section [1, 2] x [0, 1]
(axisymmetric), the unit square 0.1 thick (membranes in dimension 3), a bar of length 1, a
meridian line of axisymmetric bars from r = 1 to r = 2 pulled outward at r = 2; held
on its symmetry faces (x = 0 in x, y = 0 in y, z = 0 in z; the membranes in z everywhere),
pulled along x (along the axis y for the axisymmetric sections) by equal forces on the nodes of
the far face, about 10 % strain (a few % plastic for PRANDTL_REUSS).
Families: 8- and 20-node hexahedra, linear and quadratic wedges and tetrahedra, plane
quadrangles and triangles (linear and quadratic), axisymmetric quadrangles and triangles
(linear and quadratic), membrane quadrangles and triangles, bars with their section following
the stress, linear and quadratic axisymmetric bars (SEG_AXI) with the thickness of ISOELAS2D_C. Laws: ISOELAS (the Cauchy stress of the Almansi strain), MOONEY_RIVLIN_3D
(hyperelastic), PRANDTL_REUSS (elastoplastic), in 3D and axisymmetric, and HART_SMITH3D,
TRELOAR and ISOHYPER3DFAVIER3 with the phase on the 8-node hexahedron; ISOELAS2D_C and ISOELAS2D_D in the plane;
LOI_CONTRAINTES_PLANES over ISOELAS and MOONEY_RIVLIN_3D on membranes (it refuses
PRANDTL_REUSS); ISOELAS1D and LOI_CONTRAINTES_PLANES_DOUBLE over ISOELAS on bars. Measures:
DEFORMATION_STANDART and DEFORMATION_LOGARITHMIQUE.

Each row runs twice:
  - entiere: the whole tangent (CARREE_LAPACK, GAUSS, SYMETRIE_MATRICE 0): one increment,
    PRECISION reached in at most 6 iterations, each norm above round-off quadratic,
    r(k+1) <= 10 r(k)^2 once r(k) < 0.05. The potentials of B under the logarithmic measure
    took 12 to 15 iterations at a rate of 0.14 (their variation was taken as that of the
    strain), TRELOAR 11 (its invariants' as half the metric's), the bars 6 and 7 at 0.015
    and the axisymmetric bars 6 at 0.013 (their section's or thickness's variation was left
    out); now 3 or 4. ISOHYPER3DFAVIER3 with the phase under the logarithmic measure stalled
    at a residual of 1 (its phase was the Almansi form's, bounded to -1 or 1); now 4;
  - defaut: no para_syteme_lineaire block, the element tangents assembled by their symmetric
    part: the same displacements, to the iterations' tolerance (PRECISION on the forces, times
    the block's compliance: 1e3 PRECISION of the largest displacement), except for plasticity
    when the step was cut (another path). A symmetric tangent (a stress that derives from a
    potential of the metric) converges as fast; the others converge linearly (ISOELAS on the
    8-node hexahedron: 13 iterations against 4).
"""
import os
import re

import contact_faces_triangulaires as ft
import kvcases as kv

PRECISION = 1e-10
SOLVEUR = ("para_syteme_lineaire\n  TYPE_MATRICE CARREE_LAPACK\n  TYPE_RESOLUTION GAUSS\n"
           "  SYMETRIE_MATRICE 0\n")
ARETES_H20 = [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 5), (2, 6), (3, 7), (4, 5), (5, 6), (6, 7), (7, 4)]
COURBE = ("les_courbes_1D\n  ecr COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
          "      Coordonnee dim= 2 0. 20.\n      Coordonnee dim= 2 1. 520.\n"
          "    Fin_des_coordonnees_des_points\n")
MESURES = ("DEFORMATION_STANDART", "DEFORMATION_LOGARITHMIQUE")


def queue_quadratique(n):
    return all(b <= 10. * a * a for a, b in zip(n, n[1:]) if a <= 0.05 and b > 1e-13)


def symetrique(nom):
    """A row whose tangent is symmetric: a stress that derives from a potential of the metric
    (MOONEY_RIVLIN_3D and HART_SMITH3D in either measure, TRELOAR on the Almansi strain)."""
    return "MOONEY" in nom or "HART" in nom or ("TRELOAR" in nom and nom.endswith("STA"))


def normes(sortie):
    return [float(v) for v in re.findall(r"Norme Residu/Reaction --> (\S+)", sortie)]


def loi_3d(loi):
    """Block of a 3D law (its name and records, no tail) and the total force to apply."""
    if loi == "ISOELAS":
        return "ISOELAS\n    1000. 0.3\n", 100.
    if loi == "MOONEY_RIVLIN_3D":
        return "MOONEY_RIVLIN_3D\n    C01= 50. C10= 150. K= 1000.\n", 100.
    if loi == "HART_SMITH3D":
        return "HART_SMITH3D\n    C1= 200.    C2= 0.5  C3= 1.e-4  K= 1000.\n", 100.
    if loi == "TRELOAR":
        return "TRELOAR\n    1000. 200.\n", 100.
    if loi == "ISOHYPER3DFAVIER3":
        # with the phase: nQ, gammaQ, n_mu, gamma_mu
        return "ISOHYPER3DFAVIER3\n    3000. 100. 1000. 200. avec_phase\n    0.25 0.4 0.25 0.4\n", 60.
    return "PRANDTL_REUSS\n    E= 1000. nu= 0.3\n    loi_ecrouissage ecr\n", 40.


def queue(mesure):
    return "    type_de_deformation %s\n" % mesure


def cellules_3d(f):
    c = [(x, y, z) for z in (0., 1.) for (x, y) in ((0., 0.), (1., 0.), (1., 1.), (0., 1.))]
    if f == "H20":
        return [list(c) + [ft.milieu(c[a], c[b]) for a, b in ARETES_H20]]
    return ft.cellule_3d(f, c)


def cellules_2d(f, x0=0.):
    c = [(x0, 0.), (x0 + 1., 0.), (x0 + 1., 1.), (x0, 1.)]
    return ft.cellule_2d(f, c)


def maillage(cellules, genre, dim, axe):
    """Mesh text of the cells (nodes merged by position), its references, the pulled nodes."""
    noeuds, elements = {}, []
    for cel in cellules:
        nums = []
        for p in cel:
            cle = tuple(round(v, 9) for v in p)
            if cle not in noeuds:
                noeuds[cle] = len(noeuds) + 1
            nums.append(noeuds[cle])
        elements.append(nums)
    pos = sorted(noeuds.items(), key=lambda kv_: kv_[1])
    t = "nom_maillage BLOC\nnoeuds\n  %d NOEUDS\n" % len(pos)
    for p, n in pos:
        t += "  %d %s\n" % (n, " ".join("%r" % v for v in (list(p) + [0.] * (dim - len(p)))))
    t += "elements\n  %d ELEMENTS\n" % len(elements)
    for i, e in enumerate(elements):
        t += "  %d %s %s\n" % (i + 1, genre, " ".join(map(str, e)))
    refs = {}
    x_min = min(p[0] for p in noeuds)
    refs["N_X0"] = [n for p, n in pos if p[0] == x_min]
    refs["N_Y0"] = [n for p, n in pos if p[1] == 0.]
    if len(pos[0][0]) == 3:
        refs["N_Z0"] = [n for p, n in pos if p[2] == 0.]
    bout = max(p[axe] for p in noeuds)
    refs["N_TIRE"] = [n for p, n in pos if p[axe] == bout]
    refs["N_TOUS"] = [n for p, n in pos]
    for nom, l in refs.items():
        t += " %s %s\n" % (nom, " ".join(map(str, l)))
    t += " E_TOUT %s\n" % " ".join(str(i + 1) for i in range(len(elements)))
    return t, refs


def lignes():
    """(name, mesh cells, element type, dimension, pulled axis, law block, total force, extra
    data after masse_volumique, supports)."""
    res = []
    for f in ("H8", "H20", "P6", "P15", "T4", "T10"):
        for loi in ("ISOELAS", "MOONEY_RIVLIN_3D", "PRANDTL_REUSS"):
            for m in MESURES:
                bloc, force = loi_3d(loi)
                res.append(("%s_%s_%s" % (f, loi, m[12:15]), cellules_3d(f), ft.GENRES.get(f, "HEXAEDRE QUADRATIQUE"),
                            3, 0, bloc + queue(m), force, "", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"))
    # the other hyperelastic families, on the 8-node hexahedron
    for loi in ("HART_SMITH3D", "TRELOAR", "ISOHYPER3DFAVIER3"):
        for m in MESURES:
            bloc, force = loi_3d(loi)
            res.append(("H8_%s_%s" % (loi, m[12:15]), cellules_3d("H8"), ft.GENRES["H8"], 3, 0, bloc + queue(m),
                        force, "", "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"))
    for f in ("Q4", "Q8", "TR3", "TR6"):
        for loi in ("ISOELAS2D_C", "ISOELAS2D_D"):
            for m in MESURES:
                bloc = "%s\n    1000. 0.3\n    type_de_deformation %s\n" % (loi, m)
                res.append(("%s_%s_%s" % (f, loi, m[12:15]), cellules_2d(f), ft.GENRES[f], 2, 0, bloc, 100.,
                            "epaisseurs\n  E_TOUT 1.\n", "  N_X0 UX\n  N_Y0 UY\n"))
    for f in ("QA4", "QA8", "TA3", "TA6"):
        for loi in ("ISOELAS", "MOONEY_RIVLIN_3D", "PRANDTL_REUSS"):
            for m in MESURES:
                bloc, force = loi_3d(loi)
                plan = {"QA4": "Q4", "QA8": "Q8", "TA3": "TR3", "TA6": "TR6"}[f]
                res.append(("%s_%s_%s" % (f, loi, m[12:15]), cellules_2d(plan, 1.),
                            ft.GENRES[f], 3, 1, bloc + queue(m), 6. * force, "", "  N_Y0 UY\n"))
    # (LOI_CONTRAINTES_PLANES refuses PRANDTL_REUSS, which gives no d sigma / d eps)
    for f in ("Q4", "TR3"):
        for loi in ("ISOELAS", "MOONEY_RIVLIN_3D"):
            for m in MESURES:
                bloc, force = loi_3d(loi)
                bloc = ("LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
                        "      nb_iteration_maxi_ 20 tolerance_residu_ 1.e-12\n"
                        "    fin_parametres_reglage_Algo_Newton_\n    " + bloc
                        + "  fin_loi_contrainte_plane\n" + queue(m))
                cel = [[(x, y, 0.) for x, y in c] for c in cellules_2d(f)]
                res.append(("memb_%s_%s_%s" % (f, loi, m[12:15]), cel, ft.GENRES[f], 3, 0, bloc, 0.1 * force,
                            "epaisseurs\n  E_TOUT 0.1\n", "  N_X0 UX\n  N_Y0 UY\n  N_TOUS UZ\n"))
    for m in MESURES:
        barre = [[(0., 0., 0.), (1., 0., 0.)]]
        sections = "sections\n  E_TOUT 1.\n"
        res.append(("bar_ISOELAS1D_%s" % m[12:15], barre, "POUT BIE1", 3, 0,
                    "ISOELAS1D\n    1000. 0.\n    type_de_deformation %s\n" % m, 100., sections,
                    "  N_X0 UX\n  N_TOUS UY UZ\n"))
        res.append(("bar_CPD_ISOELAS_%s" % m[12:15], barre, "POUT BIE1", 3, 0,
                    "LOI_CONTRAINTES_PLANES_DOUBLE\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
                    "      nb_iteration_maxi_ 20 tolerance_residu_ 1.e-12\n"
                    "    fin_parametres_reglage_Algo_Newton_\n    ISOELAS\n      1000. 0.3\n"
                    "  fin_loi_contrainte_plane_double\n    type_de_deformation %s\n" % m, 100., sections,
                    "  N_X0 UX\n  N_TOUS UY UZ\n"))
    # axisymmetric bars: a meridian line from r = 1 to r = 2 pulled outward at r = 2, its
    # thickness that of the plane-stress law
    for genre, cel in (("SEG_AXI BIE1", [[(1., 0., 0.), (2., 0., 0.)]]),
                       ("SEG_AXI BIE2", [[(1., 0., 0.), (1.5, 0., 0.), (2., 0., 0.)]])):
        for m in MESURES:
            res.append(("%s_ISOELAS2D_C_%s" % (genre[-4:], m[12:15]), cel, genre, 3, 0,
                        "ISOELAS2D_C\n    1000. 0.3\n    type_de_deformation %s\n" % m, 20.,
                        "epaisseurs\n  E_TOUT 0.1\n", "  N_TOUS UY\n"))
    return res


def calcul(exe, ech, ligne, solveur, nom):
    nom_l, cellules, genre, dim, axe, bloc, force, donnees, blocages = ligne
    rep = kv.dossier("newton_force_" + nom_l + "_" + nom)
    t, refs = maillage(cellules, genre, dim, axe)
    n = len(refs["N_TIRE"])
    composantes = ["0."] * dim
    composantes[axe] = "%r" % (force / n)
    texte = kv.commande(
        t + COURBE, ("  E_TOUT MAT\n", "  MAT " + bloc), "  E_TOUT 7.8e-9\n" + donnees,
        "  N_TIRE PONCTUELLE %s\n" % " ".join(composantes), blocages,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION %r\n  SAUVEGARDE 0\n" % PRECISION,
        apres_controle=solveur, tete="dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n" % dim)
    kv.ecrit(os.path.join(rep, "b.info"), texte)
    code, sortie = kv.lance(exe, rep, "b")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s %s: rapport du sanitizer\n%s" % (nom_l, nom, sortie))
    if not ech.verifie(code == 0 and "temps fin (1) atteint" in sortie,
                       "%s %s: code %d\n%s" % (nom_l, nom, code, kv.fin_de_sortie(sortie))):
        return None
    return kv.lit_dpl(os.path.join(rep, "b1_dpl.points")), normes(sortie), len(kv.increments(sortie))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # under the sanitizers, the logarithmic rows (the Almansi ones take the same element paths)
    sanitise = kv.sanitise(exe)
    for ligne in lignes():
        nom = ligne[0]
        if sanitise and not nom.endswith("_LOG"):
            continue
        entiere = calcul(exe, ech, ligne, SOLVEUR, "entiere")
        defaut = calcul(exe, ech, ligne, "", "defaut")
        if entiere is None or defaut is None:
            continue
        u, n, pas = entiere
        print("%-30s entiere %2d, defaut %2d%s: %s" % (nom, len(n), len(defaut[1]),
                                                      "" if defaut[2] == 1 else " (%d increments)" % defaut[2],
                                                      " ".join("%.2g" % v for v in n)))
        ech.verifie(pas == 1 and len(n) <= 6 and queue_quadratique(n),
                    "%s: tangente entiere, %d increments, %d iterations %s" % (nom, pas, len(n), n))
        if symetrique(nom):
            ech.verifie(len(defaut[1]) <= len(n) + 1 and queue_quadratique(defaut[1]),
                        "%s: assemblage symetrique d'une tangente symetrique, %s" % (nom, defaut[1]))
        if defaut[2] != 1 and "PRANDTL" in nom:
            continue  # the step cut: another path, another plastic state
        echelle = max(abs(c) for v in u for c in v)
        ecart = max(abs(a - b) for v, w in zip(u, defaut[0]) for a, b in zip(v, w))
        ech.verifie(echelle > 0.02 and ecart <= 1e3 * PRECISION * echelle,
                    "%s: ecart %.3g entre les deux assemblages (echelle %.3g)" % (nom, ecart, echelle))
    ech.fin()


if __name__ == "__main__":
    main()
