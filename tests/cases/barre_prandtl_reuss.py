"""A bar of PRANDTL_REUSS1D pulled beyond yield, unloaded and pushed into compression, against
the closed form of the law; then restarted in the middle of its plastic path.

One 2-node bar (POUT BIE1) of length L = 1000 mm and constant section A = 100 mm²
(variation_section 0), E = 210000 MPa, nu = 0.3, the linear hardening curve
sigma_y = 800 + 8000 epsilon_bar (800 at 0, 1600 at 0.1). The end force follows
F(t) = 90000 c(t) N, c rising from 0 to 1 at t = 1, then falling to -1.1 at t = 2, in steps of
0.1 (no step control, every increment starting from the positions at t).

1. Closed form: the Cauchy stress is F/A. The law works on mixed components in the convected
   frame of the bar, its plastic strain carried with the bar: with y = 1/lambda² (lambda the
   stretch), the Almansi strain (1 - y)/2 is the elastic strain sigma/E plus the plastic
   strain p y, p the plastic strain's covariant component over the initial metric. Each
   increment is elastic while |sigma| <= 800 + 8000 epsilon_bar; otherwise epsilon_bar
   becomes (|sigma| - 800)/8000 and the plastic strain grows by its increment d, with the
   sign of sigma, at the current stretch: y (1/2 + p) = 1/2 - sigma/E - sign d and
   p += sign d / y. The runs ended at t = 0.8 (elastic), 1.0 (peak, 900 MPa), 1.3 and 1.6
   (elastic unloading and reversal), 1.9 (-801 MPa: beyond the initial yield stress but
   within the peak, still elastic) and 2.0 (-990 MPa, yielding again in compression) give
   the stress, the cumulated plastic strain and the end displacement of the closed form.
2. Restart: the run to t = 2 saving every increment, restarted at increment 9 (t = 0.9, in
   the middle of the plastic loading), gives the same end-of-run files digit for digit."""
import filecmp
import math
import os
import re
import shutil

import kvcases as kv

E, NU, SY0, H = 210000.0, 0.3, 800.0, 8000.0
L, A, F = 1000.0, 100.0, 90000.0
DT = 0.1
RESULTATS = ["barre.res", "barre1_dpl.points", "barre.reac", "barre.ddl"]


def charge(t):
    return t if t <= 1.0 else 1.0 - 2.1 * (t - 1.0)


def texte(tempsfin, sauvegarde=0, restart=None):
    return ("TYPE_DE_CALCUL\nnon_dynamique\nnom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n"
            "  2 1000. 0. 0.\nelements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_GAUCHE 1\n N_DROITE 2\n"
            " E_BARRE 1\nles_courbes_1D\n  ecr COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
            "      Coordonnee dim= 2 0. 800.\n      Coordonnee dim= 2 0.1 1600.\n"
            "      Coordonnee dim= 2 1. 8800.\n    Fin_des_coordonnees_des_points\n"
            "  aller_retour COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
            "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. 1.\n      Coordonnee dim= 2 2. -1.1\n"
            "    Fin_des_coordonnees_des_points\n"
            "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER PRANDTL_REUSS1D\n    E= 210000. nu= 0.3\n"
            "    loi_ecrouissage ecr\nmasse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE 100.\n"
            "variation_section\n  E_BARRE 0\ncharges\n  N_DROITE PONCTUELLE 90000. 0. 0. COURBE_CHARGE: aller_retour\n"
            "blocages\n  N_GAUCHE UX UY UZ\n  N_DROITE UY UZ\ncontrole\n  DELTAt 0.1\n  TEMPSFIN %r\n"
            "  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE %d\n%s"
            "para_pilotage_equi_global\n  TYPE_DE_PILOTAGE AUCUN_PILOTAGE\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"
            "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_BARRE\n  Cauchy_global\n  Almansi\n  Resultat_loi\n"
            "_fin_point_info_\n" % (tempsfin, sauvegarde, "  RESTART %d\n" % restart if restart else ""))


def forme_fermee(tempsfin):
    """(sigma, epsilon_bar, end displacement, small-strain end displacement) at tempsfin."""
    p, epsb, ep_petit = 0.0, 0.0, 0.0
    n = int(round(tempsfin / DT))
    sig, y = 0.0, 1.0
    for k in range(1, n + 1):
        sig = F * charge(k * DT) / A
        d, signe = 0.0, 1.0 if sig >= 0 else -1.0
        if abs(sig) > SY0 + H * epsb:
            d = (abs(sig) - SY0) / H - epsb
            epsb += d
        y = (0.5 - sig / E - signe * d) / (0.5 + p)
        p += signe * d / y
        ep_petit += signe * d
    return sig, epsb, L * (1.0 / math.sqrt(y) - 1.0), L * (sig / E + ep_petit)


def lit(rep):
    res = open(os.path.join(rep, "barre.res")).read()
    sig = float(re.search(r"Sig11\s+(\S+)", res).group(1))
    epsb = float(re.search(r"def_plastique_cumulee=\s+(\S+)", res).group(1))
    u = kv.lit_dpl(os.path.join(rep, "barre1_dpl.points"))[1][0]
    return sig, epsb, u


def lance(exe, ech, rep, quoi):
    code, sortie = kv.lance(exe, rep, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie)))
    ech.verifie("non convergence" not in sortie, "%s: retour radial non converge" % quoi)
    return ok, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    eps_max = 0.0
    for tf in [0.8, 1.0, 1.3, 1.6, 1.9, 2.0]:
        rep = kv.dossier("barre_pr")
        kv.ecrit(os.path.join(rep, "barre.info"), texte(tf))
        ok, _ = lance(exe, ech, rep, "t= %g" % tf)
        if not ok:
            continue
        sig, epsb, u = lit(rep)
        s_f, e_f, u_f, u_petit = forme_fermee(tf)
        print("t= %g: sigma %.9g (%.9g), epsilon_barre %.9g (%.9g), u %.9g (%.9g; petites deformations %.6g)"
              % (tf, sig, s_f, epsb, e_f, u, u_f, u_petit))
        ech.verifie(abs(sig - s_f) <= 1e-8 * SY0, "t= %g: sigma %.12g au lieu de %.12g" % (tf, sig, s_f))
        ech.verifie(abs(epsb - e_f) <= 1e-10, "t= %g: epsilon_barre %.12g au lieu de %.12g" % (tf, epsb, e_f))
        ech.verifie(abs(u - u_f) <= 1e-7 * abs(u_f), "t= %g: deplacement %.12g au lieu de %.12g" % (tf, u, u_f))
        if tf >= 1.0:
            # isotropic hardening: elastic after the peak until -sigma_max
            if tf == 1.0:
                eps_max = epsb
            elif abs(sig) <= F / A:
                ech.verifie(epsb == eps_max, "t= %g: epsilon_barre %.12g a change dans le domaine elastique %.12g"
                            % (tf, epsb, eps_max))
            else:
                ech.verifie(epsb > eps_max and abs(abs(sig) - (SY0 + H * epsb)) <= 1e-6,
                            "t= %g: pas de plastification en compression (%.12g, %.12g)" % (tf, sig, epsb))

    # restart in the middle of the plastic path
    rep1 = kv.dossier("barre_pr_complet")
    kv.ecrit(os.path.join(rep1, "barre.info"), texte(2.0, sauvegarde=1))
    ok, sortie1 = lance(exe, ech, rep1, "calcul complet")
    if ok:
        ech.verifie(kv.increments(sortie1) == list(range(1, 21)), "calcul complet: increments %s" % kv.increments(sortie1))
        rep2 = kv.dossier("barre_pr_reprise")
        for f in ["barre.BI", "barre.PI"]:
            shutil.copy(os.path.join(rep1, f), rep2)
        kv.ecrit(os.path.join(rep2, "barre.info"), texte(2.0, sauvegarde=1, restart=9))
        ok, sortie2 = lance(exe, ech, rep2, "reprise")
        if ok:
            ech.verifie(kv.increments(sortie2) == list(range(10, 21)), "reprise: increments %s" % kv.increments(sortie2))
            for f in RESULTATS:
                a, b = os.path.join(rep1, f), os.path.join(rep2, f)
                ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                            "reprise: %s differe du calcul complet" % f)
    ech.fin()


if __name__ == "__main__":
    main()
