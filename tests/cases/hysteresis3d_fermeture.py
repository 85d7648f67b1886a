"""Loops of HYSTERESIS_3D (added to a spherical ISOELAS) that close inside a step, on a block,
a membrane in plane stress and a bar in LOI_CONTRAINTES_PLANES_DOUBLE.

Each is taken in uniaxial stress along x, its end at x = L moved by e0 L c(t) along the path
c 0 -> 1 -> 0.2 -> 1.5: the inner loop opened at c = 0.2 closes when its branch gets back to the
stress of the first reversal (c = 1), and the path goes on along the first loading. Rows: the
three families x both resolutions x both managements of the memory (hyperspheres, the aide
function from every radius on) x one increment per leg (the closure inside the last, at some 60 %),
one increment per leg with the third stopped at c = 1 (the closure at its end; not the membrane,
whose wrapper's local Newton does not converge on that step and cuts it) and increments of 0.01.
A second path, c 0 -> 1 -> -1 -> 0.6 -> -0.4, closes the first branch exactly at its mirror at
the end of the second increment, then reverses and reverses again, one increment per leg: in
uniaxial stress (the three families, against the same path in increments of 0.01; not the
membrane under Newton, whose wrapper cuts the last step as above) and in
simple shear of amplitude 3e-4, every node held (the block and the membrane, against the closed
form at the end of each leg). The closure within the tolerance, on either side of the
hypersphere, is the closure, and the next reversal is recorded from the first loading
(Runge-Kutta left the loop open when it ended a hair inside: sigma13 2.667 for 10.655 at 0.6 in
shear; with the aide function the steps were cut to nothing and the run stopped).

- Runge-Kutta: every row against the block in small steps, to the integration's bound
  (erreurAbsolue_ 1e-3 Q0/200 per pass, relative 1e-5, over the few passes of a path: 2e-4 Q0)
  and the finite strains (the stress of one step and of many differ by the order of the strain
  times the stress, 1.5e-4 Q0 here).
  The closure was placed by a share of the pass linear in the stress: one step per leg gave
  20.717 for 20.5935 (isochoric block), 20.167 for 20.068 (the bar); with the aide function the
  loop did not close in small steps (30.17).
- Newton in small steps: against the same reference to its first-order error, the strain of one
  step over the saturation strain Q0 / 2 mu, times Q0.
- Newton in one increment per leg is the backward step over each part of the last leg (the unit
  table of the law holds it against the path stopped at the closure): the three families and the
  two managements of the memory give the same stress, to 10 times the local Newton's tolerance
  (the wrappers solve their free stresses to 1e-9). A branch just begun at its reversal point
  starts on its own hypersphere: read there as a closure by rounding, it left some points of the
  block on another branch than the others (an uneven block, sigma22 0.03).

The units of the first report: e0 1e-4, mu 1e5, Q0 20 (the path spans 1.5 saturation strains)."""
import math
import os
import re

import kvcases as kv

MU, Q0, K = 1.e5, 20., 2.6e5
L = 10.0
E0 = 1.e-4
# one increment per leg; "fin de pas" stops the third at c = 1, where the loop closes
CHEMINS = {"dans le pas": [(0., 0.), (1., 1.), (2., 0.2), (3., 1.5)],
           "fin de pas": [(0., 0.), (1., 1.), (2., 0.2), (3., 1.), (4., 1.5)],
           "miroir en fin de pas": [(0., 0.), (1., 1.), (2., -1.), (3., 0.6), (4., -0.4)]}
AIDE = " niveau_bascule_fct_aide_ 0."
# the integration's bound, and the finite strains: the stress of one step and of many differ by
# the order of the strain times the stress
FINIES = 1.5 * E0 * Q0
TOL_RK = 2.e-4 * Q0 + FINIES
TOL_NEWTON = 10. * 1.e-3 * Q0 / 200.


def loi(resolution, aide, indent):
    texte = ("LOI_ADDITIVE_EN_SIGMA\n  HYSTERESIS_3D\n    np= 1. mu= %r Qzero= %r avec_parametres_de_reglage_\n"
             "      type_de_resolution_ %d%s\n    fin_parametres_reglage_Hysteresis_\n"
             "  ISOELAS\n    %r 0.3 seule_spherique\n  fin_liste_lois_elementaires\n"
             % (MU, Q0, resolution, AIDE if aide else "", K))
    return "".join(indent + l + "\n" for l in texte.splitlines())


def newton_local():
    return ("    NEWTON_LOCAL avec_parametres_de_reglage_\n"
            "      nb_iteration_maxi_ 50 tolerance_residu_ 1.e-9 tolerance_residu_rel_ 0.\n"
            "    fin_parametres_reglage_Algo_Newton_\n")


def texte(famille, resolution, aide, dt, chemin="dans le pas"):
    courbe = "".join("    Coordonnee dim= 2 %r %r\n" % p for p in CHEMINS[chemin])
    u = E0 * L
    if famille == "bloc":
        maillage = kv.BLOC_HEXAEDRE + " E_T 1\n"
        materiau = "  MAT " + loi(resolution, aide, "  ").lstrip()
        reste = ("blocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_XL 'UX= COURBE_CHARGE: cu ECHELLE: %r'\n" % u)
    elif famille == "membrane":
        maillage = ("nom_maillage P\nnoeuds\n  4 NOEUDS\n  1 0. 0. 0.\n  2 %r 0. 0.\n  3 %r %r 0.\n  4 0. %r 0.\n"
                    "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n"
                    " N_X0 1 4\n N_Y0 1 2\n N_XL 2 3\n N_TOUS 1 2 3 4\n E_T 1\n" % (L, L, L, L))
        materiau = ("  MAT LOI_CONTRAINTES_PLANES\n" + newton_local() + loi(resolution, aide, "    ")
                    + "  fin_loi_contrainte_plane\n")
        reste = ("epaisseurs\n  E_T 1.\nblocages\n  N_X0 UX\n  N_Y0 UY\n  N_TOUS UZ\n"
                 "  N_XL 'UX= COURBE_CHARGE: cu ECHELLE: %r'\n" % u)
    else:
        maillage = ("nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 %r 0. 0.\nelements\n  1 ELEMENTS\n"
                    "  1 POUT BIE1 1 2\n N_GAUCHE 1\n N_DROITE 2\n E_T 1\n" % L)
        materiau = ("  MAT LOI_CONTRAINTES_PLANES_DOUBLE\n" + newton_local() + loi(resolution, aide, "    ")
                    + "  fin_loi_contrainte_plane_double\n")
        reste = ("sections\n  E_T 100.\nblocages\n  N_GAUCHE UX UY UZ\n"
                 "  N_DROITE 'UX= COURBE_CHARGE: cu ECHELLE: %r' UY UZ\n" % u)
    return ("TYPE_DE_CALCUL\nnon_dynamique\n" + maillage
            + "les_courbes_1D\n  cu COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n" + courbe
            + "    Fin_des_coordonnees_des_points\nchoix_materiaux\n  E_T MAT\nmateriaux\n" + materiau
            + "masse_volumique\n  E_T 1.\n" + reste
            + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-7\n"
              "  SAUVEGARDE 0\nresultats\n  COPIE 0\n  POINTS_INTEGRATION E_T\n  Cauchy_global\n"
              "_fin_point_info_\n" % (dt, dt, CHEMINS[chemin][-1][0]))


def sig11(exe, ech, famille, resolution, aide, dt, chemin="dans le pas"):
    """sigma11 at the end of the path at every point (and sigma22 on the block)."""
    quoi = "%s, resolution %d%s, %s, pas %g" % (famille, resolution, ", fct aide" if aide else "", chemin, dt)
    rep = kv.dossier("hysteresis3d_fermeture")
    kv.ecrit(os.path.join(rep, "h.info"), texte(famille, resolution, aide, dt, chemin))
    code, sortie = kv.lance(exe, rep, "h")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return None
    nb_pas = int(round(CHEMINS[chemin][-1][0] / dt))
    if not ech.verifie(kv.increments(sortie) == list(range(1, nb_pas + 1)),
                       "%s: increments %s au lieu de 1 a %d" % (quoi, kv.increments(sortie), nb_pas)):
        return None
    with open(os.path.join(rep, "h.res")) as f:
        res = f.read()
    if famille == "bloc":
        # the last record: one tensor per point
        dernier = res[res.rfind("INCREMENT"):] if "INCREMENT" in res else res
        t = [(float(a), float(b)) for a, b in
             re.findall(r"Sig11\s+Sig12\s+Sig13\s*\n\s*(\S+)\s+\S+\s+\S+\s*\n\s*Sig21\s+Sig22\s+Sig23\s*\n\s*\S+\s+(\S+)",
                        dernier)]
        t = t[-8:]
        ech.verifie(len(t) == 8, "%s: %d points lus" % (quoi, len(t)))
        # uniaxial: every point alike, sigma22 free
        ech.verifie(all(abs(b) <= TOL_NEWTON and abs(a - t[0][0]) <= TOL_NEWTON for a, b in t),
                    "%s: bloc non homogene ou sigma22 non nul %s" % (quoi, t))
        return [a for a, _ in t]
    if famille == "membrane":
        lignes = [l for l in res.splitlines() if l.strip()]
        v = [float(lignes[i + 2].split()[0]) for i, l in enumerate(lignes)
             if "Contraintes Cauchy dans repere orthonorme local" in l]
        return v[-4:]
    v = [float(x) for x in re.findall(r"Sig11\s+(\S+)", res)]
    return v[-1:]


G0 = 3.e-4


def texte_cisaillement(famille, resolution, aide, dt, fin):
    """Simple shear gamma = G0 c(t) along the first fin legs of the mirror path, every node held."""
    chemin = CHEMINS["miroir en fin de pas"][:fin + 1]
    courbe = "".join("    Coordonnee dim= 2 %r %r\n" % p for p in chemin)
    u = G0 * L
    if famille == "bloc":
        maillage = kv.BLOC_HEXAEDRE + " N_ZL 5 6 7 8\n E_T 1\n"
        materiau = "  MAT " + loi(resolution, aide, "  ").lstrip()
        reste = "blocages\n  N_Z0 UX UY UZ\n  N_ZL 'UX= COURBE_CHARGE: cu ECHELLE: %r'\n  N_ZL UY UZ\n" % u
    else:
        maillage = ("nom_maillage P\nnoeuds\n  4 NOEUDS\n  1 0. 0. 0.\n  2 %r 0. 0.\n  3 %r %r 0.\n  4 0. %r 0.\n"
                    "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n"
                    " N_B 1 2\n N_H 3 4\n N_TOUS 1 2 3 4\n E_T 1\n" % (L, L, L, L))
        materiau = ("  MAT LOI_CONTRAINTES_PLANES\n" + newton_local() + loi(resolution, aide, "    ")
                    + "  fin_loi_contrainte_plane\n")
        reste = ("epaisseurs\n  E_T 1.\nblocages\n  N_B UX\n  N_H 'UX= COURBE_CHARGE: cu ECHELLE: %r'\n"
                 "  N_TOUS UY UZ\n" % u)
    return ("TYPE_DE_CALCUL\nnon_dynamique\n" + maillage
            + "les_courbes_1D\n  cu COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n" + courbe
            + "    Fin_des_coordonnees_des_points\nchoix_materiaux\n  E_T MAT\nmateriaux\n" + materiau
            + "masse_volumique\n  E_T 1.\n" + reste
            + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-9\n"
              "  SAUVEGARDE 0\nresultats\n  COPIE 0\n  POINTS_INTEGRATION E_T\n  Cauchy_global\n"
              "_fin_point_info_\n" % (dt, dt, chemin[-1][0]))


def tau(exe, ech, famille, resolution, aide, fin):
    """The shear stress at every point at the end of leg fin, one increment per leg."""
    quoi = "cisaillement, %s, resolution %d%s, fin de la branche %d" % (famille, resolution,
                                                                     ", fct aide" if aide else "", fin)
    rep = kv.dossier("hysteresis3d_fermeture")
    kv.ecrit(os.path.join(rep, "c.info"), texte_cisaillement(famille, resolution, aide, 1., fin))
    code, sortie = kv.lance(exe, rep, "c")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return None
    if not ech.verifie(kv.increments(sortie) == list(range(1, fin + 1)),
                       "%s: increments %s au lieu de 1 a %d" % (quoi, kv.increments(sortie), fin)):
        return None
    with open(os.path.join(rep, "c.res")) as f:
        res = f.read()
    if famille == "bloc":
        v = [float(x) for x in re.findall(r"Sig11\s+Sig12\s+Sig13\s*\n\s*\S+\s+\S+\s+(\S+)", res)][-8:]
    else:
        lignes = [l for l in res.splitlines() if l.strip()]
        v = [float(lignes[i + 2].split()[2]) for i, l in enumerate(lignes)
             if "Contraintes Cauchy dans repere orthonorme local" in l][-4:]
    return v


def formes_cisaillement():
    """The closed form of sigma13 at the end of each leg of the mirror path (norms: gamma / sqrt 2)."""
    def F(w, e):
        return w * Q0 * (1. - math.exp(-2. * MU * e / (w * Q0)))
    a = G0 / math.sqrt(2.)
    s1 = F(1., a)
    s3 = -s1 + F(2., 1.6 * a)
    return [x / math.sqrt(2.) for x in (s1, -s1, s3, s3 - F(2., a))]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    ref = sig11(exe, ech, "bloc", 2, False, 0.01)
    if ref is None:
        ech.fin()
        return
    ref = ref[0]
    print("reference: bloc, Runge-Kutta, pas 0.01: sigma11 %.8f" % ref)
    # the first loading's saturation, not the inner branch's
    ech.verifie(abs(ref - 20.06) < 0.05 * Q0, "reference %.6f" % ref)
    newton_un_pas = {}
    for resolution in (2, 1):
        for aide in (False, True):
            for famille in ("bloc", "membrane", "barre"):
                for chemin, dt in (("dans le pas", 1.), ("fin de pas", 1.), ("dans le pas", 0.01)):
                    if famille == "membrane" and chemin == "fin de pas":
                        continue
                    v = sig11(exe, ech, famille, resolution, aide, dt, chemin)
                    if not v:
                        continue
                    ligne = "%s, resolution %d%s, %s, pas %g" % (famille, resolution, ", fct aide" if aide else "",
                                                                 chemin, dt)
                    if resolution == 2:
                        tol = TOL_RK
                        attendu = ref
                    elif dt < 1.:
                        # the backward step's first-order error: the step's strain (its largest
                        # slope 1.3 e0) over the saturation strain, times Q0
                        tol = 1.3 * E0 * dt / (Q0 / (2. * MU)) * Q0 + FINIES
                        attendu = ref
                    else:
                        newton_un_pas.setdefault(chemin, v[0])
                        tol = TOL_NEWTON
                        attendu = newton_un_pas[chemin]
                    ecart = max(abs(x - attendu) for x in v)
                    print("%-58s sigma11 %.8f ecart %.3g (tolerance %.3g)" % (ligne, v[0], ecart, tol))
                    ech.verifie(ecart <= tol, "%s: sigma11 %s pour %.8f, ecart %.3g > %.3g"
                                % (ligne, v, attendu, ecart, tol))
    # the first branch closed at its mirror at the end of a step, then two reversals
    chemin = "miroir en fin de pas"
    ref_m = sig11(exe, ech, "bloc", 2, False, 0.01, chemin)
    if ref_m is None:
        ech.fin()
        return
    ref_m = ref_m[0]
    print("reference: bloc, Runge-Kutta, %s, pas 0.01: sigma11 %.8f" % (chemin, ref_m))
    for resolution in (2, 1):
        for aide in (False, True):
            for famille in ("bloc", "membrane", "barre"):
                if famille == "membrane" and resolution == 1:
                    # the wrapper's local Newton cuts the last step, as on the closure at the
                    # end of the third leg above
                    continue
                v = sig11(exe, ech, famille, resolution, aide, 1., chemin)
                if not v:
                    continue
                ligne = "%s, resolution %d%s, %s, pas 1" % (famille, resolution, ", fct aide" if aide else "", chemin)
                if resolution == 2:
                    tol, attendu = TOL_RK, ref_m
                else:
                    newton_un_pas.setdefault(chemin, v[0])
                    tol, attendu = TOL_NEWTON, newton_un_pas[chemin]
                ecart = max(abs(x - attendu) for x in v)
                print("%-58s sigma11 %.8f ecart %.3g (tolerance %.3g)" % (ligne, v[0], ecart, tol))
                ech.verifie(ecart <= tol, "%s: sigma11 %s pour %.8f, ecart %.3g > %.3g"
                            % (ligne, v, attendu, ecart, tol))
    # the same path in simple shear: Runge-Kutta against the closed form at the end of each leg,
    # to its bound and the finite strains (the strain times the stress); Newton, the backward
    # step over each leg, the same for the block and the membrane and both memories
    formes = formes_cisaillement()
    tol_cis = 2.e-4 * Q0 + G0 * Q0
    newton = {}
    for resolution in (2, 1):
        for aide in (False, True):
            for famille in ("bloc", "membrane"):
                for fin in (3, 4):
                    v = tau(exe, ech, famille, resolution, aide, fin)
                    if not v:
                        continue
                    ligne = "cisaillement, %s, resolution %d%s, fin de la branche %d" % (
                        famille, resolution, ", fct aide" if aide else "", fin)
                    if resolution == 2:
                        tol, attendu = tol_cis, formes[fin - 1]
                    else:
                        newton.setdefault(fin, v[0])
                        tol, attendu = TOL_NEWTON, newton[fin]
                    ecart = max(abs(x - attendu) for x in v)
                    print("%-62s sigma13 %.8f ecart %.3g (tolerance %.3g)" % (ligne, v[0], ecart, tol))
                    ech.verifie(ecart <= tol, "%s: sigma13 %s pour %.8f, ecart %.3g > %.3g"
                                % (ligne, v, attendu, ecart, tol))
    ech.fin()


if __name__ == "__main__":
    main()
