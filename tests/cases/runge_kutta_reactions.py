"""Reactions of the held degrees of freedom in Runge-Kutta dynamics: a free steel bar of
1000 mm (10 POUT BIE1, section 1) moving at 1000 mm/s towards its end x = 0, held from
t = 0, as against a rigid wall. Until the wave comes back (2 L / c = 3.85e-4 s) the wall
carries rho c v A = 40.47 N. At t = 2e-4 s the .reac listing of dynamique_Runge_Kutta
gives the reaction of node 1 and the torsor of the held reference, within 2 % of that
value and of the central differences (dynamique_explicite) on the same bar; both used to
be absent (a reaction of 0). A point force P on the held node changes nothing of the bar's
motion: the reaction balances it too, the wall's force less P, with both schemes."""
import math
import os
import re

import kvcases as kv

E, RHO, V, A = 210000., 7.8e-9, 1000., 1.
KOR = ("nom_maillage BARRE\nnoeuds\n  11 NOEUDS\n"
       + "".join("  %d %r\n" % (i + 1, 100. * i) for i in range(11))
       + "elements\n  10 ELEMENTS\n" + "".join("  %d POUT BIE1 %d %d\n" % (i, i, i + 1) for i in range(1, 11)))
LIS = " N_G 1\n N_LIBRE 2 3 4 5 6 7 8 9 10 11\n E_TOUT 1 2 3 4 5 6 7 8 9 10\n"


P = 10.  # point force on the held node, along x


def commande(calcul, force):
    # the force at its whole value from the start
    charge = "  N_G PONCTUELLE %r\n" % force if force else ""
    return ("dimension 1\nTYPE_DE_CALCUL\n%s\n< barre.kor\n< barre.lis\n"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_TOUT %r\nsections\n  E_TOUT %r\ncharges\n%sblocages\n  N_G UX\n"
            "initialisation\n  N_LIBRE 'V1= %r'\ntypecharge\n  TYPE3\n"
            "controle\n  DELTAt 1.e-5\n  TEMPSFIN 2.e-4\n  MAXINCRE 10000\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (calcul, E, RHO, A, charge, -V))


def reactions(rep, racine):
    """(reaction of node 1 in GAMMA1, force of the torsor of N_G) of the .reac listing."""
    with open(os.path.join(rep, racine + ".reac")) as f:
        texte = f.read()
    m = re.search(r"noeud 1, ddl = GAMMA1, valeur = (\S+)", texte)
    t = re.search(r"nom_ref N_G\s+F= (\S+)", texte)
    return (float(m.group(1)) if m else None), (float(t.group(1)) if t else None)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    theorique = RHO * math.sqrt(E / RHO) * V * A
    valeurs, torseurs = {}, {}
    for racine, calcul in (("rk", "dynamique_Runge_Kutta"), ("cd", "dynamique_explicite")):
        for force in (0., P):
            nom = "%s, force %g sur le noeud tenu" % (calcul, force)
            rep = kv.dossier("runge_kutta_reactions")
            kv.ecrit(os.path.join(rep, "barre.kor"), KOR)
            kv.ecrit(os.path.join(rep, "barre.lis"), LIS)
            kv.ecrit(os.path.join(rep, racine + ".info"), commande(calcul, force))
            code, sortie = kv.lance(exe, rep, racine)
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                continue
            r, f = reactions(rep, racine)
            if not ech.verifie(r is not None and f is not None, "%s: pas de reaction au noeud 1 ou de torseur" % nom):
                continue
            valeurs[(racine, force)] = r
            torseurs[(racine, force)] = f
            print("%s: reaction %g, torseur %.10g" % (nom, r, f))
            # the wall's force, less the force the node carries
            attendue = theorique - force
            ech.verifie(abs(r - attendue) < 0.02 * theorique,
                        "%s: reaction %g au lieu de rho c v A - P = %g" % (nom, r, attendue))
            # the node's reaction is listed with 6 digits: within half a unit of the last
            ech.verifie(abs(f + r) <= 0.5 * 10. ** (math.floor(math.log10(abs(r))) - 5),
                        "%s: torseur %.10g, reaction %g" % (nom, f, r))
        if (racine, 0.) in torseurs and (racine, P) in torseurs:
            # the same motion of the bar: the reactions differ by P alone
            ecart = torseurs[(racine, P)] - torseurs[(racine, 0.)]
            ech.verifie(abs(ecart - P) < 1e-8 * P, "%s: la force %g change la reaction de %.10g" % (calcul, P, ecart))
    for force in (0., P):
        if ("rk", force) in valeurs and ("cd", force) in valeurs:
            rk, cd = valeurs[("rk", force)], valeurs[("cd", force)]
            ech.verifie(abs(rk - cd) < 0.02 * abs(cd), "force %g: Runge-Kutta %g, differences centrees %g" % (force, rk, cd))
    ech.fin()


if __name__ == "__main__":
    main()
