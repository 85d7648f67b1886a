"""Central difference (dynamique_explicite, default variant 3) on free bars of 2-node bars
(POUT BIE1, ISOELAS1D) with a lumped mass (MASSE_DIAG_COEF_EGAUX), no support:
  - a free body under constant forces in proportion to its nodal masses moves without
    strain: at every step X = X0 + 1/2 g t^2 and V = g t exactly (the scheme integrates a
    constant acceleration exactly), seen on the printed balances: momentum F t, work of the
    forces 2 g t^2 (F g t^2 / 2 with F = 4), kinetic energy 1/2 m (g t)^2;
  - the first banner is increment 1 at t = dt: the pass at zero step commits the
    accelerations of the initial state without counting an increment;
  - a requested step above the critical one prints the Courant message and the first step
    is the critical step, which is the shortest edge over the wave speed, h / sqrt(E / rho),
    to round-off;
  - with LIMITATION_TEMPS_MAXI_STABLE 0, a bar of ten elements pulled at one end stays
    bounded at 0.99 of the critical step and diverges at 1.01 of it (strain energy grown by
    more than 10^3 within 1000 steps);
  - a step refused by DELTAtMINI stops the run at its start with its message and exit code 1;
  - the historical variants on the free body: with half-step velocities V(t + dt/2) =
    V(t - dt/2) + dt a(t) and V(t + dt) = V(t + dt/2) + dt/2 a(t + dt), variant 1 (no
    acceleration at time 0) gives V(i dt) = (i - 1/2) dt g from the first step, variant 2 (the
    acceleration of time 0 from a pass at zero step, V(-dt/2) = V(0)) gives V(i dt) =
    (i + 1/2) dt g (the velocity at t + dt taken with a(t) gave V(dt) = 0 under the force);
  - a wave in a bar of 100 elements whose end is driven at the velocity V from time 0: the
    front travels at c, behind it the stress is rho c V, so that the strain energy grows
    at the rate (rho c V)^2 / (2 E) A c, seen within 2% between 0.2 and 0.8 L/c; it is
    largest when the front reaches the free end, at L/c within one element's transit;
  - a step three times the critical one on the cantilever of explicite_poutre, with a
    negative Jacobian made a failure (CAS_JACOBIEN_NEGATIF 2): the internal forces of a step
    cannot be computed, the run says that it stops before its final time, at the time of
    the last step committed (the failed step's advance taken back), and exits with code 1."""
import math
import os
import re

import kvcases as kv
import explicite_poutre as ep

E, NU, RHO, A = 210000.0, 0.3, 7.8e-9, 0.01
C = math.sqrt(E / RHO)


def commande(rep, n, charges, controle, dynamique=""):
    coords = [(float(i), 0.0, 0.0) for i in range(n + 1)]
    elements = [[i + 1, i + 2] for i in range(n)]
    refs = {"N_tous": list(range(1, n + 2)), "N_bouts": [1, n + 1], "N_1": [1], "N_fin": [n + 1],
            "N_milieu": list(range(2, n + 1)), "E_tout": list(range(1, n + 1))}
    maillage = kv.kor_lis(rep, "barre", "BARRE", coords, elements, "POUT BIE1", refs)
    texte = kv.commande(
        maillage,
        ("  E_tout ACIER\n", "  ACIER ISOELAS1D\n    %r %r\n" % (E, NU)),
        "  E_tout %r\nsections\n  E_tout %r\n" % (RHO, A), charges, "  N_tous UY UZ\n", controle,
        apres_controle="para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n" + dynamique +
                       "para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n"
                       "para_energie\n  AFFICHE_INCR_ENERGIE 1\n",
        tete="TYPE_DE_CALCUL\ndynamique_explicite\n")
    return texte.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n", 1)


def pas_energies(sortie):
    """[(increment, t, dt, cin, int, ext, qmv)] of the printed steps, in order."""
    res, courant = [], None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+) dt= (\S+)", ligne)
        if m:
            courant = (int(m.group(1)), float(m.group(2)), float(m.group(3)))
            continue
        m = re.search(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= \S+ qmv= (\S+)", ligne)
        if m and courant is not None:
            res.append(courant + tuple(float(x) for x in m.groups()))
            courant = None
    return res


def lance(exe, rep, texte, ech, nom):
    kv.ecrit(os.path.join(rep, "barre.info"), texte)
    code, sortie = kv.lance(exe, rep, "barre", attente=1200)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    return code, sortie


def proche(a, b, tol):
    return abs(a - b) <= tol * max(abs(a), abs(b), 1e-300)


# forces 1, 2, 1 on masses 1/2, 1, 1/2 of an element's (two elements); loaded from time 0
# on, so that the pass at zero step finds the acceleration of the initial state
LIBRE = "  N_bouts PONCTUELLE 1. 0. 0. TEMPS_MINI= -1.\n  N_milieu PONCTUELLE 2. 0. 0. TEMPS_MINI= -1.\n"


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    h = 1.0
    critique = h / C

    # free body
    rep = kv.dossier("explicite_libre")
    dt = 0.5 * critique
    code, sortie = lance(exe, rep, commande(rep, 2, LIBRE,
                                            "  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE 100000\n  SAUVEGARDE 0\n"
                                            % (dt, 50 * dt)), ech, "corps libre")
    if ech.verifie(code == 0, "corps libre: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        pas = pas_energies(sortie)
        ech.verifie(len(pas) >= 50, "corps libre: %d pas" % len(pas))
        ech.verifie(pas and pas[0][0] == 1 and proche(pas[0][1], dt, 1e-5),
                    "corps libre: premier pas %r" % (pas[:1],))
        F, m = 4.0, RHO * A * 2 * h
        g = F / m
        for (i, _, _, cin, eint, ext, qmv) in pas:
            t = i * dt
            ok = (proche(qmv, F * t, 1e-11) and proche(ext, 0.5 * F * g * t * t, 1e-11)
                  and proche(cin, 0.5 * m * (g * t) ** 2, 1e-11) and abs(eint) <= 1e-12 * ext)
            if not ech.verifie(ok, "corps libre, pas %d t=%r: cin %r int %r ext %r qmv %r, attendus %r %r %r"
                               % (i, t, cin, eint, ext, qmv, 0.5 * m * (g * t) ** 2, 0.5 * F * g * t * t, F * t)):
                break

    # a step above the critical one, on the free body: its momentum F t gives the step
    rep = kv.dossier("explicite_cfl")
    code, sortie = lance(exe, rep, commande(rep, 2, LIBRE,
                                            "  DELTAt 1.e-6\n  TEMPSFIN 2.e-6\n  MAXINCRE 100000\n  SAUVEGARDE 0\n"),
                         ech, "cfl")
    ech.verifie(code == 0, "cfl: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    m = re.search(r"\n \*\* ATTENTION \*\* , l'increment de temps propose : (\S+), ne satisfait pas la condition de "
                  r"Courant \(C-F-L\), \n on le regle donc pour que cette condition soit satisfaite: nouvel increment: "
                  r"(\S+)", sortie)
    if ech.verifie(m is not None, "cfl: pas de message\n" + kv.fin_de_sortie(sortie)):
        ech.verifie(float(m.group(1)) == 1.e-6, "cfl: pas propose %s" % m.group(1))
        ech.verifie(proche(float(m.group(2)), critique, 1e-5), "cfl: pas critique %s au lieu de %r"
                    % (m.group(2), critique))
        # the first step is the critical step itself; at the check of the next step the
        # critical step of the moved mesh differs from it by a rounding: the step becomes the
        # coefficient 0.853247689523 of the critical step, and stays so
        pas = pas_energies(sortie)
        if ech.verifie(len(pas) >= 5, "cfl: %d pas" % len(pas)):
            temps = [p[6] / 4.0 for p in pas]
            pas_faits = [temps[0]] + [b - a for a, b in zip(temps, temps[1:])]
            attendus = [critique] + [0.853247689523 * critique] * (len(pas_faits) - 2)
            # the last step lands on TEMPSFIN
            ech.verifie(proche(temps[-1], 2.e-6, 1e-9), "cfl: dernier temps %r au lieu de TEMPSFIN 2e-6" % temps[-1])
            for i, (p, a) in enumerate(zip(pas_faits, attendus)):
                if not ech.verifie(proche(p, a, 1e-9), "cfl: pas %d de %r au lieu de %r" % (i + 1, p, a)):
                    break

    # stability at 0.99 and 1.01 of the critical step, limitation off
    for facteur, diverge in ((0.99, False), (1.01, True)):
        rep = kv.dossier("explicite_stabilite")
        dt = facteur * critique
        code, sortie = lance(exe, rep, commande(rep, 10, "  N_fin PONCTUELLE 1. 0. 0.\n",
                                                "  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE 100000\n  SAUVEGARDE 0\n"
                                                % (dt, 1001 * dt), "  LIMITATION_TEMPS_MAXI_STABLE 0\n"),
                             ech, "stabilite %g" % facteur)
        if not ech.verifie(code == 0, "stabilite %g: code %d\n%s" % (facteur, code, kv.fin_de_sortie(sortie))):
            continue
        pas = pas_energies(sortie)
        ech.verifie(len(pas) >= 1000, "stabilite %g: %d pas" % (facteur, len(pas)))
        ech.verifie(all(proche(p[2], dt, 1e-5) for p in pas), "stabilite %g: pas modifie" % facteur)
        debut = max(abs(p[4]) for p in pas[:20])
        fin = max(abs(p[4]) if math.isfinite(p[4]) else float("inf") for p in pas[-100:])
        print("stabilite %g: energie de deformation maxi %.3g au debut, %.3g a la fin" % (facteur, debut, fin))
        if diverge:
            ech.verifie(fin > 1e3 * debut, "stabilite %g: pas de divergence (%.3g, %.3g)" % (facteur, debut, fin))
        else:
            ech.verifie(fin < 10 * debut, "stabilite %g: divergence (%.3g, %.3g)" % (facteur, debut, fin))

    # the historical variants on the free body
    dt = 0.5 * critique
    for variante, attendu in ((1, lambda i: i - 0.5), (2, lambda i: i + 0.5)):
        rep = kv.dossier("explicite_variante")
        texte = commande(rep, 2, LIBRE, "  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE 100000\n  SAUVEGARDE 0\n"
                         % (dt, 20 * dt)).replace("dynamique_explicite\n", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n"
                                                  "  type_cal_equilibre= %d\n" % variante, 1)
        code, sortie = lance(exe, rep, texte, ech, "variante %d" % variante)
        if not ech.verifie(code == 0, "variante %d: code %d\n%s" % (variante, code, kv.fin_de_sortie(sortie))):
            continue
        pas = pas_energies(sortie)
        ech.verifie(len(pas) >= 20 and pas[0][0] == 1, "variante %d: %d pas" % (variante, len(pas)))
        for (i, _, _, _, _, _, qmv) in pas:
            q = 4.0 * attendu(i) * dt
            if not ech.verifie(abs(qmv - q) <= 1e-11 * 4.0 * i * dt,
                               "variante %d, pas %d: quantite de mouvement %r au lieu de %r" % (variante, i, qmv, q)):
                break

    # a wave driven at one end
    n, V = 100, 1000.0
    dt = 0.5 * critique
    rep = kv.dossier("explicite_onde")
    texte = commande(rep, n, "", "  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE 100000\n  SAUVEGARDE 0\n"
                     % (dt, 1.5 * n * critique)).replace("  N_tous UY UZ\n", "  N_tous UY UZ\n  N_1 'V1= %r'\n" % V)
    code, sortie = lance(exe, rep, texte, ech, "onde")
    if ech.verifie(code == 0, "onde: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        pas = pas_energies(sortie)
        L = n * h
        eint = {i: e for (i, _, _, _, e, _, _) in pas}
        i1, i2 = int(0.2 * L / C / dt), int(0.8 * L / C / dt)
        if ech.verifie(i1 in eint and i2 in eint, "onde: %d pas" % len(pas)):
            pente = (eint[i2] - eint[i1]) / ((i2 - i1) * dt)
            sigma = math.sqrt(2 * E * pente / (A * C))
            print("onde: contrainte %.5g, rho c V = %.5g" % (sigma, RHO * C * V))
            ech.verifie(abs(sigma - RHO * C * V) <= 0.02 * RHO * C * V,
                        "onde: contrainte %.5g au lieu de %.5g" % (sigma, RHO * C * V))
            i_max = max(eint, key=lambda i: eint[i])
            print("onde: arrivee a %.5g L/c" % (i_max * dt * C / L))
            ech.verifie(abs(i_max * dt - L / C) <= h / C, "onde: arrivee a %.5g au lieu de %.5g"
                        % (i_max * dt, L / C))

    # a failed internal-force assembly
    rep = kv.dossier("explicite_echec")
    texte = ep.texte_commande(rep, "TYPE_DE_CALCUL\ndynamique_explicite\n",
                              "  DELTAt COEF_PASCRITIQUE 3.\n  TEMPSFIN 0.01\n  MAXINCRE 1000000\n  SAUVEGARDE 0\n",
                              "  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n  LIMITATION_TEMPS_MAXI_STABLE 0\n")
    texte = texte.replace("para_affichage", "para_pilotage_equi_global\n  CAS_JACOBIEN_NEGATIF 2\npara_affichage", 1)
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "echec: rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    ech.verifie(code == 1, "echec: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    m = re.search(r"\n \*\*\* calcul non abouti : les efforts d'un pas de temps n'ont pu etre calcules, la fin du "
                  r"chargement n'est pas atteinte \*\*\* \n \*\*\* temps atteint : (\S+) \(TEMPSFIN 0.01\)", sortie)
    bannieres = re.findall(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+) dt=", sortie)
    if ech.verifie(m is not None and len(bannieres) >= 2, "echec: message absent\n" + kv.fin_de_sortie(sortie)):
        ech.verifie(m.group(1) == bannieres[-2][1], "echec: temps atteint %s, dernier pas valide a %s"
                    % (m.group(1), bannieres[-2][1]))

    # a critical step below DELTAtMINI
    rep = kv.dossier("explicite_mini")
    code, sortie = lance(exe, rep, commande(rep, 2, "  N_fin PONCTUELLE 1. 0. 0.\n",
                                            "  DELTAt 1.e-6\n  DELTAtMINI 5.e-7\n  TEMPSFIN 2.e-6\n  SAUVEGARDE 0\n"),
                         ech, "mini")
    ech.verifie(code == 1, "mini: code %d" % code)
    ech.verifie("\n initialisation du pas de temps avec la condition de Courant impossible, le nouveau pas" in sortie,
                "mini: message absent\n" + kv.fin_de_sortie(sortie))
    ech.verifie("INCREMENT DE CHARGE" not in sortie, "mini: le calcul a commence")
    ech.fin()


if __name__ == "__main__":
    main()
