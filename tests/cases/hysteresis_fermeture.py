"""Loops of HYSTERESIS_1D that close inside an increment, at its end, and in small steps.

A bar (POUT BIE1, 1000 mm, section 10 mm^2) held at its left end, its right end moved by
eps0 L c(t). The inner loop reversed at c = 0.2 closes when the stress gets back to the one
of the first reversal (c = 1), and the path goes on along the first-loading curve:
- "dans le pas": c 0 -> 1 -> 0.2 -> 1.5, one increment per leg (the closure at 62 % of the last);
- "fin de pas": c 0 -> 1 -> 0.2 -> c3 -> 1.5, one increment per leg, c3 (near 1) where the strain
  the law receives gets back to the one of the first reversal: the closure ends the third;
- "petits pas": the first path in increments of 0.01.
Runge-Kutta against the closed form at every increment (in the strain the law receives,
see hysteresis_barre), Newton in small steps against it too. Newton in one increment per leg
is the implicit step of the rule over each pass: after the closure that ends the third
increment, the last one is that step from the first reversal's stress on the first-loading
curve (w' = 1), to the Newton's tolerance.

A cube of HYSTERESIS_BULK (one HEXAEDRE LINEAIRE, its three faces moved alike) whose volume
change goes 0 -> 0.01 -> 0.002 -> 0.01 -> 0.015, one increment per leg: the loop closes at the
end of the third, and the fourth goes on on the first loading, as the cube taken 0 -> 0.01
-> 0.015 does (the law follows the volume ratio, a state: both reach 0.01 by the same step)."""
import os
import re

import kvcases as kv
import hysteresis_barre as hb

L, A = 1000.0, 10.0
CHEMINS = {
    "dans le pas": ([(0.0, 0.0), (1.0, 1.0), (2.0, 0.2), (3.0, 1.5)], 1.0),
    "fin de pas": None,
    "petits pas": ([(0.0, 0.0), (1.0, 1.0), (2.0, 0.2), (3.0, 1.5)], 0.01),
}


def recu(c0, c1):
    """The mixed Almansi increment the law receives over one increment from c0 to c1."""
    l0, l1 = 1.0 + hb.EPS0 * c0, 1.0 + hb.EPS0 * c1
    return 0.5 * (l1 * l1 - l0 * l0) / (l1 * l1)


def c_fermeture():
    """c3 at which the third increment brings the received strain back to the first reversal's."""
    cible = recu(0.0, 1.0)
    a, b = 0.5, 1.5
    for _ in range(200):
        m = 0.5 * (a + b)
        if recu(0.0, 1.0) + recu(1.0, 0.2) + recu(0.2, m) < cible:
            a = m
        else:
            b = m
    return 0.5 * (a + b)


C3 = c_fermeture()
CHEMINS["fin de pas"] = ([(0.0, 0.0), (1.0, 1.0), (2.0, 0.2), (3.0, C3), (4.0, 1.5)], 1.0)
# Runge-Kutta: its error bound per pass (absolute 1e-3 at Qzero 200, relative 1e-5) over the
# few passes of a path, with margin; Newton in small steps: its first-order error in the step
TOL_RK = 2e-4
TOL_NEWTON_PETITS_PAS = 0.01


def courbe_c(courbe, t):
    for (t0, c0), (t1, c1) in zip(courbe, courbe[1:]):
        if t <= t1 + 1e-12:
            return c0 + (c1 - c0) * (t - t0) / (t1 - t0)
    return courbe[-1][1]


def lance(exe, ech, chemin, type_resolution):
    courbe, dt = CHEMINS[chemin]
    quoi = "%s, resolution %d" % (chemin, type_resolution)
    rep = kv.dossier("hysteresis_fermeture_%s_%d" % (chemin.replace(" ", "_"), type_resolution))
    refs = {"E_TOUT": [1], "N_GAUCHE": [1], "N_DROITE": [2]}
    maillage = kv.kor_lis(rep, "barre", "BARRE", [(0.0, 0.0, 0.0), (L, 0.0, 0.0)], [[1, 2]], "POUT BIE1", refs)
    texte_courbe = ("les_courbes_1D\n  cycle COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
                    + "".join("      Coordonnee dim= 2 %r %r\n" % p for p in courbe)
                    + "    Fin_des_coordonnees_des_points\n")
    loi = ("  ACIER HYSTERESIS_1D\n    np= 1 mu= %r Qzero= %r avec_parametres_de_reglage_\n"
           "      type_de_resolution_ %d\n    fin_parametres_reglage_Hysteresis_\n" % (hb.MU, hb.QZERO, type_resolution))
    tempsfin = courbe[-1][0]
    texte = kv.commande(
        maillage + texte_courbe, ("  E_TOUT ACIER\n", loi), "  E_TOUT 7.8e-9\nsections\n  E_TOUT %r\n" % A, "",
        "  N_GAUCHE UX UY UZ\n  N_DROITE 'UX= COURBE_CHARGE: cycle ECHELLE: %r' UY UZ\n" % (hb.EPS0 * L),
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
        % (dt, dt, tempsfin),
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global\n")
    kv.ecrit(os.path.join(rep, "barre.info"), texte)
    kv.ecrit(os.path.join(rep, "barre.CVisu"), hb.CVISU)
    code, sortie = kv.lance(exe, rep, "barre", attente=600)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return None
    try:
        pas = hb.pas_gmsh(os.path.join(rep, "barre_Gmsh", "barre_SIG11_pti_Gmsh.pos"), "SIG11")
    except (OSError, ValueError) as e:
        ech.verifie(False, "%s: resultats non ecrits: %s" % (quoi, e))
        return None
    nb_pas = int(round(tempsfin / dt))
    if not ech.verifie(len(pas) == nb_pas, "%s: %d pas au lieu de %d" % (quoi, len(pas), nb_pas)):
        return None
    # the closed form with this path's curve
    ancienne = hb.COURBE
    hb.COURBE = courbe
    try:
        ref = hb.attendus(1, [t for t, _ in pas])
    finally:
        hb.COURBE = ancienne
    vus = [max(v.values()) for _, v in pas]
    tol = TOL_RK if type_resolution == 2 else (TOL_NEWTON_PETITS_PAS if dt < 1.0 else None)
    if tol is not None:
        for (t, _), s, r in zip(pas, vus, ref):
            ech.verifie(abs(s - r) <= tol * hb.QZERO, "%s: t = %g, c = %.3f, SIG11 %.6f au lieu de %.6f (forme fermee)"
                        % (quoi, t, courbe_c(courbe, t), s, r))
    print("%s: SIG11 a la fin %.6f, forme fermee %.6f" % (quoi, vus[-1], ref[-1]))
    return vus


CUBE = """TYPE_DE_CALCUL
non_dynamique
nom_maillage CUBE
noeuds
  8 NOEUDS
  1  0.  0.  0.
  2 10.  0.  0.
  3 10. 10.  0.
  4  0. 10.  0.
  5  0.  0. 10.
  6 10.  0. 10.
  7 10. 10. 10.
  8  0. 10. 10.
elements
  1 ELEMENTS
  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8
 N_X0 1 4 5 8
 N_Y0 1 2 5 6
 N_Z0 1 2 3 4
 N_XL 2 3 6 7
 N_YL 3 4 7 8
 N_ZL 5 6 7 8
 E_CUBE 1
les_courbes_1D
  cu COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
%s    Fin_des_coordonnees_des_points
choix_materiaux
  E_CUBE MOUSSE
materiaux
  MOUSSE HYSTERESIS_BULK
    np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_
      type_de_resolution_ %d
    fin_parametres_reglage_Hysteresis_
masse_volumique
  E_CUBE 1.e-9
blocages
  N_X0 UX
  N_Y0 UY
  N_Z0 UZ
  N_XL 'UX= COURBE_CHARGE: cu ECHELLE: 1.'
  N_YL 'UY= COURBE_CHARGE: cu ECHELLE: 1.'
  N_ZL 'UZ= COURBE_CHARGE: cu ECHELLE: 1.'
controle
  DELTAt 1
  DELTAtMAXI 1
  TEMPSFIN %r
  ITERATIONS 20
  PRECISION 1.e-10
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_CUBE
  Cauchy_global
_fin_point_info_
"""


def cube(exe, ech, volumes, type_resolution):
    """SIG11 of the cube at the end of the path of volume changes, one increment per leg."""
    quoi = "cube %s, resolution %d" % (volumes, type_resolution)
    rep = kv.dossier("hysteresis_fermeture_cube_%d" % type_resolution)
    points = "".join("    Coordonnee dim= 2 %r %r\n" % (float(k), 10.0 * ((1.0 + v) ** (1.0 / 3.0) - 1.0))
                     for k, v in enumerate(volumes))
    kv.ecrit(os.path.join(rep, "cube.info"), CUBE % (points, type_resolution, float(len(volumes) - 1)))
    code, sortie = kv.lance(exe, rep, "cube", attente=600)
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return None
    try:
        res = [float(x) for x in re.findall(r"Sig11\s+Sig12\s+Sig13\s+(\S+)", open(os.path.join(rep, "cube.res")).read())]
    except (OSError, ValueError) as e:
        ech.verifie(False, "%s: resultats non ecrits: %s" % (quoi, e))
        return None
    if not ech.verifie(len(res) >= 1, "%s: pas de Sig11 dans le .res" % quoi):
        return None
    print("%s: SIG11 a la fin %.6f" % (quoi, res[-1]))
    return res[-1]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for type_resolution in (1, 2):
        vus = {chemin: lance(exe, ech, chemin, type_resolution) for chemin in CHEMINS}
        fin = vus["fin de pas"]
        if fin and type_resolution == 1:
            # the implicit step sig = sig_A + 2 mu d (1 - sig / Qzero) from the first reversal
            d = recu(C3, 1.5)
            k = 2.0 * hb.MU * d
            attendu = (fin[0] + k) / (1.0 + k / hb.QZERO)
            ech.verifie(abs(fin[-1] - attendu) <= 1e-3 * hb.QZERO / 200.0 * 10,
                        "Newton: apres la fermeture en fin de pas SIG11 %.6f au lieu de %.6f (premiere charge) %s"
                        % (fin[-1], attendu, fin))
            print("Newton, fin de pas: SIG11 a la fin %.6f, pas implicite de premiere charge %.6f" % (fin[-1], attendu))
        if fin:
            ech.verifie(abs(fin[2] - fin[0]) <= 1e-3 * hb.QZERO,
                        "resolution %d: la boucle ne revient pas au premier point d'inversion %s" % (type_resolution, fin))
        boucle = cube(exe, ech, (0.0, 0.01, 0.002, 0.01, 0.015), type_resolution)
        jumeau = cube(exe, ech, (0.0, 0.01, 0.015), type_resolution)
        if boucle is not None and jumeau is not None:
            # the resolution's tolerance at Qzero 200 (1e-3), a few passes
            ech.verifie(abs(boucle - jumeau) <= 1e-2, "cube, resolution %d: apres la fermeture en fin de pas SIG11 %.6f,"
                        " premiere charge %.6f" % (type_resolution, boucle, jumeau))
    ech.fin()


if __name__ == "__main__":
    main()
