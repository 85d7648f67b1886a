"""The cantilever of the first calculation (ten 8-node hexahedra, one through the section)
released from rest under its end load, by the Tchamwa scheme, against the implicit Newmark
run on the same mesh with the same lumped mass (MASSE_DIAG_COEF_EGAUX). The single row of
fully integrated hexahedra locks in shear, so its period is much shorter than the beam
theory's: the reference is the Newmark run, not the theory.

The end load is applied at once (TYPE3) to the beam at rest: the beam then vibrates about its
static deflection with the amplitude of that deflection, the same motion as a release from
the static deflection. The work of the constant end load is E_ext = P u(t), u the mean end
deflection, so the printed energies give the motion. The period of u(t) is the one of the
sine that fits it best in the least-squares sense, u ~ a + b cos(w t) + c sin(w t) over the
whole run (the step load also excites the higher modes, which make the crossings of the mean
wander by about 1% of the period; the fit leaves them out), and the fit must explain the
motion (rms residual under 5% of the amplitude).
  - Newmark (average acceleration, 160 steps a period of the beam theory, about 100 steps a
    period of this mesh) runs 1.3 periods of the theory; the explicit runs last 1.3 of its
    periods;
  - with phi = 1 (no numerical damping) the period is within 1% of Newmark's, and the
    balance E_cin + E_int - E_ext stays within 1e-3 of the largest strain energy;
  - with phi = 1.01 the period stays within 1% and the scheme loses energy: the mean balance
    over the second half of the run is negative, more than three times the mean of phi = 1
    in absolute value (the higher modes excited by the step load are damped by phi; the
    ratio is printed, about ten).
The step of the explicit runs is the stable step l / phi (DELTAt COEF_PASCRITIQUE 1.), l the
elements' bound: the shortest edge over sqrt(3) times the dilatational wave speed, half the
edge over the bar wave speed at nu = 0.3.
"""
import math
import os
import re

import kvcases as kv

L, B, H = 1000.0, 50.0, 50.0
E, NU, RHO = 210000.0, 0.3, 7.8e-9
P = 1000.0


def periode_theorie():
    inertie = B * H ** 3 / 12
    omega = 1.87510407 ** 2 * math.sqrt(E * inertie / (RHO * B * H * L ** 4))
    return 2 * math.pi / omega


def texte_commande(rep, tete, deltat, tfin, frequence):
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 10, 1, 1, False)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE %r\n" % RHO,
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        "  DELTAt %s\n  TEMPSFIN %r\n  ITERATIONS 20\n  NORME Residu/PVExterne\n  PRECISION 1.e-7\n"
        "  MAXINCRE 10000000\n  SAUVEGARDE 0\n" % (deltat, tfin),
        apres_controle="para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
                       "  LIMITATION_TEMPS_MAXI_STABLE 1\n"
                       "para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n  FREQUENCE_AFFICHAGE_INCREMENT %d\n"
                       "para_energie\n  AFFICHE_INCR_ENERGIE 1\n" % frequence,
        tete="TYPE_DE_CALCUL\n" + tete)
    return texte.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n", 1)


def energies(sortie):
    """(t, ext, int, balance) of each printed increment: the last energies printed before the
    next banner."""
    pas = {}
    courant = None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+)", ligne)
        if m:
            courant = (int(m.group(1)), float(m.group(2)))
            continue
        m = re.search(r"energies: cin= \S+ int= (\S+) ext= (\S+) bilan= (\S+)", ligne)
        if m and courant is not None:
            pas[courant[0]] = (courant[1], float(m.group(2)), float(m.group(1)), float(m.group(3)))
    return [pas[k] for k in sorted(pas)]


def ajuste_sinus(t, u, omega):
    """Least-squares fit of u by a + b cos(omega t) + c sin(omega t): ((a, b, c), sum of the
    squared residuals)."""
    f = [(1.0, math.cos(omega * x), math.sin(omega * x)) for x in t]
    normale = [[sum(g[i] * g[j] for g in f) for j in range(3)] for i in range(3)]
    second = [sum(g[i] * y for g, y in zip(f, u)) for i in range(3)]
    inv = kv.inverse(normale)
    coef = [sum(inv[i][j] * second[j] for j in range(3)) for i in range(3)]
    return coef, sum((coef[0] + coef[1] * g[1] + coef[2] * g[2] - y) ** 2 for g, y in zip(f, u))


def periode_ajustee(t, u, estimation):
    """(period of the best-fitting sine, rms residual over its amplitude): a scan of +-20%
    around the estimate, then a golden-section search about the best point of the scan."""
    def residu(omega):
        return ajuste_sinus(t, u, omega)[1]
    w0 = 2 * math.pi / estimation
    grille = [w0 * (0.8 + 0.4 * k / 80) for k in range(81)]
    k = min(range(len(grille)), key=lambda i: residu(grille[i]))
    a, b = grille[max(k - 1, 0)], grille[min(k + 1, len(grille) - 1)]
    g = (math.sqrt(5) - 1) / 2
    c, d = b - g * (b - a), a + g * (b - a)
    rc, rd = residu(c), residu(d)
    while b - a > 1e-10 * w0:
        if rc < rd:
            b, d, rd = d, c, rc
            c = b - g * (b - a)
            rc = residu(c)
        else:
            a, c, rc = c, d, rd
            d = a + g * (b - a)
            rd = residu(d)
    omega = 0.5 * (a + b)
    coef, somme = ajuste_sinus(t, u, omega)
    return 2 * math.pi / omega, math.sqrt(somme / len(t)) / math.hypot(coef[1], coef[2])


def analyse(ech, nom, pas):
    """(period, largest |balance|, mean balance over the second half of the run), both
    relative to the largest internal energy, or None."""
    if not ech.verifie(len(pas) > 20, "%s: %d pas imprimes" % (nom, len(pas))):
        return None
    ext = [p[1] for p in pas]
    milieu = 0.5 * (max(ext) + min(ext))
    # crossings of the mean, both ways, interpolated linearly: half a period apart, the
    # estimate the fit starts from
    passages = []
    for (t0, e0, _, _), (t1, e1, _, _) in zip(pas, pas[1:]):
        if (e0 - milieu) * (e1 - milieu) < 0.0 or (e1 == milieu and e0 != milieu):
            passages.append(t0 + (milieu - e0) / (e1 - e0) * (t1 - t0))
    if not ech.verifie(len(passages) >= 3, "%s: %d passages seulement" % (nom, len(passages))):
        return None
    estimation = 2.0 * (passages[-1] - passages[0]) / (len(passages) - 1)
    periode, ecart_type = periode_ajustee([p[0] for p in pas], ext, estimation)
    print("%s: periode ajustee %.6g (passages de la moyenne %.6g), residu rms %.3g de l'amplitude"
          % (nom, periode, estimation, ecart_type))
    if not ech.verifie(ecart_type < 0.05, "%s: le sinus n'explique pas le mouvement (residu rms %.3g)"
                       % (nom, ecart_type)):
        return None
    echelle = max(p[2] for p in pas)
    t_fin = pas[-1][0]
    seconde_moitie = [p[3] for p in pas if p[0] >= 0.5 * t_fin]
    return periode, max(abs(p[3]) for p in pas) / echelle, sum(seconde_moitie) / len(seconde_moitie) / echelle


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    T = periode_theorie()
    runs = {}
    for nom, tete, deltat, frequence in (
            ("newmark", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n", repr(T / 160), 1),
            ("tchamwa_1", "dynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n  phi= 1.\n", "COEF_PASCRITIQUE 1.", 20),
            ("tchamwa_1.01", "dynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n  phi= 1.01\n",
             "COEF_PASCRITIQUE 1.", 20)):
        if nom == "newmark":
            tfin = 1.3 * T
        elif "newmark" in runs:
            tfin = 1.3 * runs["newmark"][0]
        else:
            break
        rep = kv.dossier(nom)
        texte = texte_commande(rep, tete, deltat, tfin, frequence)
        if nom == "newmark":
            texte = texte.replace("  LIMITATION_TEMPS_MAXI_STABLE 1\n", "")
        kv.ecrit(os.path.join(rep, "poutre.info"), texte)
        code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        r = analyse(ech, nom, energies(sortie))
        if r is not None:
            runs[nom] = r
            print("%s: periode %.6g (theorie des poutres %.6g), |bilan| maxi %.3g, bilan moyen sur la seconde "
                  "moitie %.3g (relatifs a l'energie interne maxi)" % ((nom, r[0], T) + r[1:]))
    if "newmark" in runs:
        ref = runs["newmark"][0]
        for nom in ("tchamwa_1", "tchamwa_1.01"):
            if nom in runs:
                ecart = (runs[nom][0] - ref) / ref
                print("%s: ecart de periode a Newmark %.3f %%" % (nom, 100 * ecart))
                ech.verifie(abs(ecart) <= 0.01, "%s: periode %.6g, Newmark %.6g" % (nom, runs[nom][0], ref))
    if "tchamwa_1" in runs:
        ech.verifie(runs["tchamwa_1"][1] <= 1e-3, "phi = 1: bilan jusqu'a %.3g de l'energie interne" % runs["tchamwa_1"][1])
    if "tchamwa_1" in runs and "tchamwa_1.01" in runs:
        perte, garde = runs["tchamwa_1.01"][2], runs["tchamwa_1"][2]
        if garde != 0.0:
            print("phi = 1.01: bilan moyen %.3g fois celui de phi = 1" % (perte / garde))
        ech.verifie(perte < 0 and perte < -3 * abs(garde),
                    "phi = 1.01: bilan moyen %.3g, phi = 1: %.3g" % (perte, garde))
    ech.verifie(len(runs) == 3, "calculs analyses: %s" % ", ".join(sorted(runs)))
    ech.fin()


if __name__ == "__main__":
    main()
