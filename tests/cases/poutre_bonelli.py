"""The Bonelli explicit scheme on the cantilever of 20-node hexahedra, the end load applied
at once (TYPE3) to the beam at rest: the beam vibrates about its static deflection, and the
work of the constant end load E_ext = P u(t) (u the mean end deflection) gives the motion.
The beam, of slenderness 7 in four elements, is run for 0.8 of a period: E_ext rises from
its minimum at rest through its mid value at T/4 and falls through it at 3T/4, and these two
interpolated crossings give the period.
The reference runs are the central-difference run and the Newmark average-acceleration run
of the same mesh (40 steps a period), and beam theory.
  - The period of E_ext is within 1% of those of the central-difference and Newmark runs,
    for rho_b 1 and 0.6 (k_max 2), and within 3% of the first bending period of
    Euler-Bernoulli theory (the beam is softened by shear and rotary inertia).
  - The energy of the first mode is kept: E_cin + E_int - E_ext stays within 1e-3 of the
    largest E_ext with rho_b 1 and 0.6 alike, at this step far below the frequencies that
    rho_b < 1 damps. Where it damps is shown on the spring-mass of the Runge-Kutta case: at
    omega dt = 0.2 neither rho_b dissipates; at omega dt = 1.5 rho_b 0.6 damps the motion
    away and rho_b 1 does not.
    The spring-mass runs as well with its step held at DELTAtMINI = DELTAtMAXI: the time
    points inside a step are no steps of the increments, which alone these bounds hold.
    Each step's banner shows the time it reaches, the final time for the last.
  - The step asked for above the critical step is lowered to 0.5 omega_b l_c, l_c the
    elements' bound of a quadratic kind, 1/2 l / (sqrt(3) c_p) with l the smallest distance
    between two nodes of an element (here 50 mm) and c_p = sqrt((K + 4G/3) / rho) the
    dilatational wave speed, with its message, for both values of omega_b. The runs of the
    period take 0.3 times the critical step (DELTAt COEF_PASCRITIQUE 0.3).
  - A run restarted at a saved step ends with the same result files as the run without stop.
"""
import filecmp
import math
import os
import re
import shutil

import kvcases as kv
import ressort_masse_runge_kutta as rm

L, B, H = 700.0, 100.0, 100.0
NX = 4
E, NU, RHO = 210000.0, 0.3, 7.8e-9
P = 10000.0
PERIODES = 0.8
RESULTATS = ["poutre.res", "poutre.ddl", "poutre.reac"]


def periode_theorie():
    inertie = B * H ** 3 / 12
    omega = 1.87510407 ** 2 * math.sqrt(E * inertie / (RHO * B * H * L ** 4))
    return 2 * math.pi / omega


def texte_commande(rep, type_para, controle, apres=""):
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, NX, 1, 1, True)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE QUADRATIQUE", refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE %r\n" % RHO,
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        controle,
        apres_controle="para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n"
                       "para_energie\n  AFFICHE_INCR_ENERGIE 1\n" + apres,
        tete="TYPE_DE_CALCUL\n" + type_para)
    return texte.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n", 1)


def energies(sortie):
    """(increment, cin, int, ext) of each step, the last energies printed before the next banner."""
    pas = {}
    courant = None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) ", ligne)
        if m:
            courant = int(m.group(1))
            continue
        m = re.search(r"energies: cin= (\S+) int= (\S+) ext= (\S+)", ligne)
        if m and courant is not None:
            pas[courant] = tuple(float(x) for x in m.groups())
    return [(k,) + pas[k] for k in sorted(pas)]


def periode(pas, dt):
    """Mean period of E_ext from its crossings of its mid value, upward and downward, half
    a period apart."""
    ext = [p[3] for p in pas]
    milieu = 0.5 * (max(ext) + min(ext))
    passages = []
    for (k0, _, _, e0), (k1, _, _, e1) in zip(pas, pas[1:]):
        if min(e0, e1) < milieu <= max(e0, e1) and e0 != e1:
            passages.append((k0 + (milieu - e0) / (e1 - e0) * (k1 - k0)) * dt)
    if len(passages) < 2:
        return None
    return 2 * (passages[-1] - passages[0]) / (len(passages) - 1)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    T = periode_theorie()
    tfin = PERIODES * T

    # Newmark, average acceleration, 40 steps a period
    dt_n = T / 40
    rep = kv.dossier("bonelli_newmark")
    kv.ecrit(os.path.join(rep, "poutre.info"), texte_commande(
        rep, "dynamique_implicite\n",
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  NORME Residu/PVExterne\n  PRECISION 1.e-7\n"
        "  MAXINCRE 100000\n  SAUVEGARDE 0\n" % (dt_n, dt_n, tfin)))
    code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
    ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie), "newmark: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    T_newmark = periode(energies(sortie), dt_n)
    print("periode theorie %.6g, newmark %s" % (T, T_newmark))
    ech.verifie(T_newmark is not None, "newmark: pas de periode")

    # central differences at the same fraction of their own critical step
    rep = kv.dossier("bonelli_differences_centrees")
    kv.ecrit(os.path.join(rep, "poutre.info"), texte_commande(
        rep, "dynamique_explicite\n",
        "  DELTAt COEF_PASCRITIQUE 0.3\n  TEMPSFIN %r\n  MAXINCRE 1000000\n  SAUVEGARDE 0\n" % tfin))
    code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
    ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                "differences centrees: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    m = re.search(r"INCREMENT DE CHARGE : 2 .* dt= (\S+)", sortie)
    T_dc = periode(energies(sortie), float(m.group(1))) if m else None
    print("differences centrees %s" % T_dc)
    ech.verifie(T_dc is not None, "differences centrees: pas de periode")

    K, G = E / (3 * (1 - 2 * NU)), E / (2 * (1 + NU))
    l_c = 0.5 * 50.0 / (math.sqrt(3) * math.sqrt((K + 4 * G / 3) / RHO))
    for rho in (1.0, 0.6):
        para = "dynamique_explicite_bonelli\nPARA_TYPE_DE_CALCUL\n  k_max_ %d rho_b_ %r\n" % (2, rho)
        # the critical step: the step asked for is lowered to it
        rep = kv.dossier("bonelli_critique_%g" % rho)
        kv.ecrit(os.path.join(rep, "poutre.info"), texte_commande(
            rep, para, "  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE 1\n  SAUVEGARDE 0\n" % (T / 10, tfin)))
        code, sortie = kv.lance(exe, rep, "poutre")
        m = re.search(r"l'increment de temps propose : (\S+), ne satisfait pas la condition de Courant \(C-F-L\), "
                      r"\n on le regle donc pour que cette condition soit satisfaite: nouvel increment: (\S+)", sortie)
        if ech.verifie(m is not None, "rho %g: pas critique non annonce\n%s" % (rho, kv.fin_de_sortie(sortie))):
            omega = ((0.2778 * rho - 1.057) * rho + 1.1186) * rho + 1.8199
            critique = float(m.group(2))
            print("rho %g: pas critique %.6g, 0.5 omega_b l_c = %.6g" % (rho, critique, 0.5 * omega * l_c))
            ech.verifie(abs(critique - 0.5 * omega * l_c) <= 1e-5 * critique,
                        "rho %g: pas critique %.6g au lieu de %.6g" % (rho, critique, 0.5 * omega * l_c))

        rep = kv.dossier("bonelli_%g" % rho)
        kv.ecrit(os.path.join(rep, "poutre.info"), texte_commande(
            rep, para, "  DELTAt COEF_PASCRITIQUE 0.3\n  TEMPSFIN %r\n  MAXINCRE 1000000\n  SAUVEGARDE 0\n" % tfin))
        code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
        ech.verifie(not kv.rapport_sanitizer(sortie), "rho %g: rapport du sanitizer\n%s" % (rho, kv.fin_de_sortie(sortie)))
        if not ech.verifie(code == 0, "rho %g: code %d\n%s" % (rho, code, kv.fin_de_sortie(sortie))):
            continue
        m = re.search(r"INCREMENT DE CHARGE : 2 .* dt= (\S+)", sortie)
        if not ech.verifie(m is not None, "rho %g: pas de pas" % rho):
            continue
        dt = float(m.group(1))
        pas = energies(sortie)
        Tb = periode(pas, dt)
        if not ech.verifie(Tb is not None and T_newmark is not None, "rho %g: pas de periode" % rho):
            continue
        ecart_n, ecart_t = (Tb - T_newmark) / T_newmark, (Tb - T) / T
        print("rho %g: pas %.4g, %d pas, periode %.6g (newmark %+.3f %%, theorie %+.3f %%)"
              % (rho, dt, len(pas), Tb, 100 * ecart_n, 100 * ecart_t))
        ech.verifie(abs(ecart_n) <= 0.01, "rho %g: periode %.6g, newmark %.6g" % (rho, Tb, T_newmark))
        if T_dc is not None:
            print("rho %g: differences centrees %+.3f %%" % (rho, 100 * (Tb - T_dc) / T_dc))
            ech.verifie(abs(Tb - T_dc) <= 0.01 * T_dc, "rho %g: periode %.6g, differences centrees %.6g"
                        % (rho, Tb, T_dc))
        ech.verifie(abs(ecart_t) <= 0.03, "rho %g: periode %.6g, theorie %.6g" % (rho, Tb, T))
        ext_max = max(p[3] for p in pas)
        bilans = [p[1] + p[2] - p[3] for p in pas]
        print("rho %g: bilan maxi %.3g, mini %.3g, final %.3g (relatif a E_ext maxi)"
              % (rho, max(bilans) / ext_max, min(bilans) / ext_max, bilans[-1] / ext_max))
        ech.verifie(max(bilans) <= 1e-3 * ext_max, "rho %g: energie creee %.3g" % (rho, max(bilans) / ext_max))
        # at this step the first mode is far below the frequencies that rho_b damps
        ech.verifie(min(bilans) >= -1e-3 * ext_max, "rho %g: energie dissipee %.3g" % (rho, min(bilans) / ext_max))

    # the spring-mass of one degree of freedom: the peak kinetic energy after 25 periods
    # against that of the first ones. At omega dt = 0.2 neither value of rho_b dissipates (the
    # spectral radius of the scheme is 1 to 1e-4 there); at omega dt = 1.5, rho_b 0.6 damps
    # the motion away (radius 0.94 a step), rho_b 1 does not (radius 1.003: a slow growth).
    # bornes: the step held at DELTAtMINI = DELTAtMAXI = DELTAt, its time points inside it
    for rho, wdt, mini, maxi, bornes in ((1.0, 0.2, 0.95, 1.0, False), (0.6, 0.2, 0.95, 1.0, False),
                                         (0.6, 1.5, 0.0, 0.01, False), (1.0, 1.5, 0.5, 5.0, False),
                                         (1.0, 0.2, 0.95, 1.0, True)):
        dt = wdt / rm.OMEGA
        rep = kv.dossier("bonelli_ressort")
        sauvegarde = "  SAUVEGARDE 0\n" + ("  DELTAtMINI %r\n  DELTAtMAXI %r\n" % (dt, dt) if bornes else "")
        texte = rm.texte_commande(rep, "PARA_TYPE_DE_CALCUL\n  k_max_ 2 rho_b_ %r\n" % rho, dt, 30 * rm.T,
                                  sauvegarde=sauvegarde)
        kv.ecrit(os.path.join(rep, "ressort.info"), texte.replace("dynamique_Runge_Kutta", "dynamique_explicite_bonelli"))
        code, sortie = kv.lance(exe, rep, "ressort")
        cin = [float(x) for x in re.findall(r"energies: cin= (\S+)", sortie)]
        if not ech.verifie(code == 0 and len(cin) > 60, "ressort rho %g: code %d\n%s" % (rho, code, kv.fin_de_sortie(sortie))):
            continue
        rm.temps_des_bannieres(ech, "ressort rho %g omega dt %g" % (rho, wdt), sortie, 30 * rm.T)
        k = len(cin) // 6
        rapport = max(cin[-k:]) / max(cin[:k])
        print("ressort, rho %g, omega dt %g%s: energie cinetique maxi finale / initiale %.4g"
              % (rho, wdt, ", pas borne" if bornes else "", rapport))
        ech.verifie(mini <= rapport <= maxi, "ressort rho %g omega dt %g: rapport %.4g hors de [%g, %g]"
                    % (rho, wdt, rapport, mini, maxi))

    # restart at step 3 of 6 saved steps: the same end files
    rep1, rep2 = kv.dossier("bonelli_reprise_1"), kv.dossier("bonelli_reprise_2")
    for rep, restart, attendus in ((rep1, "", list(range(1, 8))), (rep2, "  RESTART 3\n", list(range(4, 8)))):
        if restart:
            for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI"]:
                shutil.copy(os.path.join(rep1, f), rep2)
        kv.ecrit(os.path.join(rep, "poutre.info"), texte_commande(
            rep, "dynamique_explicite_bonelli\n", "  DELTAt COEF_PASCRITIQUE 0.3\n  TEMPSFIN %r\n  SAUVEGARDE 1\n%s"
            % (6 * 0.3 * 1.0855 * l_c * (1 + 1e-6), restart)))
        code, sortie = kv.lance(exe, rep, "poutre")
        ech.verifie(not kv.rapport_sanitizer(sortie), "reprise: rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
        if not ech.verifie(code == 0, "reprise: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
            break
        ech.verifie(kv.increments(sortie) == attendus, "reprise: increments %s" % kv.increments(sortie))
    else:
        differents = [f for f in RESULTATS
                      if not filecmp.cmp(os.path.join(rep1, f), os.path.join(rep2, f), shallow=False)]
        ech.verifie(not differents, "reprise: %s different(s) du calcul complet" % differents)
        if not differents:
            print("reprise au pas 3 identique au calcul complet")
    ech.fin()


if __name__ == "__main__":
    main()
