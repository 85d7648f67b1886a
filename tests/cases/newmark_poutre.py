"""Newmark (average acceleration) on the cantilever of 20-node hexahedra with 27 points.

The end load is applied at once to the beam at rest (TYPE3: factor 1 from the start): the
beam then vibrates about its static deflection with the amplitude of that deflection, the
same motion as a release from the static deflection, mirrored about it. The work of the
constant end load is E_ext = P u(t), u the mean end deflection, so the printed energies
give both the motion and the balance:
  - the period of u(t) over ten periods is within 1% of the first bending period of beam
    theory, T = 2 pi / (1.8751^2 sqrt(E I / (rho A L^4)));
  - E_cin + E_int - E_ext stays 0 to 1e-6 of the largest E_ext (the scheme conserves energy).
With beta = 0.1, gamma = 0.5 and LIMITATION_TEMPS_MAXI_STABLE, a step above the critical step
of the scheme is lowered to it. A run with beta = 0 must be refused when read, with its message."""
import math
import os
import re

import kvcases as kv

L, B, H = 1000.0, 50.0, 50.0
E, NU, RHO = 210000.0, 0.3, 7.8e-9
P = 1000.0
PAS_PAR_PERIODE = 40
NB_PERIODES = 10


def periode_theorie():
    inertie = B * H ** 3 / 12
    omega = 1.87510407 ** 2 * math.sqrt(E * inertie / (RHO * B * H * L ** 4))
    return 2 * math.pi / omega


def texte_commande(rep, para, dt, tfin):
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 10, 1, 1, True)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE %r\n" % RHO,
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  NORME Residu/PVExterne\n  PRECISION 1.e-7\n"
        "  MAXINCRE 100000\n  SAUVEGARDE 0\n" % (dt, dt, tfin),
        apres_controle="para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n"
                       "para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n"
                       "para_energie\n  AFFICHE_INCR_ENERGIE 1\n",
        tete="TYPE_DE_CALCUL\ndynamique_implicite\n" + para)
    return texte.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n", 1)


def energies_par_increment(sortie):
    """(t, cin, int, ext, bilan) of each converged step: the last energies printed before the
    next step's banner; a step tried again keeps only its last try."""
    pas = {}
    courant = None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+)", ligne)
        if m:
            courant = (int(m.group(1)), float(m.group(2)))
            continue
        m = re.search(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)", ligne)
        if m and courant is not None:
            pas[courant[0]] = (courant[1],) + tuple(float(x) for x in m.groups())
    return [pas[k] for k in sorted(pas)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    T = periode_theorie()
    dt = T / PAS_PAR_PERIODE
    rep = kv.dossier("newmark")
    kv.ecrit(os.path.join(rep, "poutre.info"),
             texte_commande(rep, "PARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n", dt, (NB_PERIODES + 0.6) * T))
    code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    if ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        pas = energies_par_increment(sortie)
        ech.verifie(len(pas) >= NB_PERIODES * PAS_PAR_PERIODE, "%d pas seulement" % len(pas))
        ext = [p[3] for p in pas]
        milieu = 0.5 * (max(ext) + min(ext))
        # upward crossings of the mean, interpolated linearly
        passages = []
        for (t0, _, _, e0, _), (t1, _, _, e1, _) in zip(pas, pas[1:]):
            if e0 < milieu <= e1:
                passages.append(t0 + (milieu - e0) / (e1 - e0) * (t1 - t0))
        if ech.verifie(len(passages) >= NB_PERIODES + 1, "%d passages seulement" % len(passages)):
            periode = (passages[NB_PERIODES] - passages[0]) / NB_PERIODES
            ecart = (periode - T) / T
            print("periode calculee %.6g, theorie %.6g, ecart %.3f %%" % (periode, T, 100 * ecart))
            ech.verifie(abs(ecart) <= 0.01, "periode %.6g au lieu de %.6g (ecart %.3f %%)" % (periode, T, 100 * ecart))
        bilan = max(abs(c + i - e) for (_, c, i, e, _) in pas)
        relatif = bilan / max(ext)
        print("ecart d'energie maxi %.3g (relatif %.3g) sur %d pas" % (bilan, relatif, len(pas)))
        ech.verifie(relatif <= 1e-6, "energie non conservee: ecart relatif %.3g" % relatif)

    # beta = 0.1, gamma = 0.5: conditionally stable; a proposed step above the critical step
    # pi / sqrt(gamma / 2 - beta) l (l: smallest edge over wave speed) is lowered to it
    repc = kv.dossier("newmark_critique")
    texte = texte_commande(repc, "PARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.1 0.5\n", T / 4, T / 4)
    texte = texte.replace("MASSE_CONSISTANTE\n", "MASSE_CONSISTANTE\n  LIMITATION_TEMPS_MAXI_STABLE 1\n").replace(
        "MAXINCRE 100000", "MAXINCRE 1")
    kv.ecrit(os.path.join(repc, "poutre.info"), texte)
    code, sortie = kv.lance(exe, repc, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer (pas critique)\n" + kv.fin_de_sortie(sortie))
    m = re.search(r"ATTENTION \*\* , l'increment de temps propose : (\S+), ne satisfait pas la condition de stabilite"
                  r" conditionnelle de Newmark, \n on le regle donc pour que cette condition soit satisfaite: nouvel"
                  r" increment: (\S+)", sortie)
    if ech.verifie(m is not None, "pas critique: pas de message\n" + kv.fin_de_sortie(sortie)):
        propose, critique = float(m.group(1)), float(m.group(2))
        ech.verifie(abs(propose - T / 4) <= 1e-5 * T and critique < propose,
                    "pas critique: %r propose, %r critique" % (propose, critique))
        premier = re.search(r"INCREMENT DE CHARGE : 1 .* dt= (\S+)", sortie)
        ech.verifie(premier is not None and abs(float(premier.group(1)) - critique) <= 1e-5 * critique,
                    "pas critique: le premier pas n'est pas le pas critique\n" + kv.fin_de_sortie(sortie))

    # beta = 0 is refused when read
    rep0 = kv.dossier("newmark_beta0")
    kv.ecrit(os.path.join(rep0, "poutre.info"),
             texte_commande(rep0, "PARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0. 0.5\n", dt, T))
    code, sortie = kv.lance(exe, rep0, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer (beta nul)\n" + kv.fin_de_sortie(sortie))
    ech.verifie(code == 1, "beta nul: code de sortie %d" % code)
    ech.verifie("beta doit etre strictement positif" in sortie, "beta nul: message absent\n" + kv.fin_de_sortie(sortie))
    ech.verifie("INCREMENT DE CHARGE" not in sortie, "beta nul: le calcul a commence")
    ech.fin()


if __name__ == "__main__":
    main()
