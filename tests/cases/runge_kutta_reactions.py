"""Reactions of the held degrees of freedom in Runge-Kutta dynamics: a free steel bar of
1000 mm (10 POUT BIE1, section 1) moving at 1000 mm/s towards its end x = 0, held from
t = 0, as against a rigid wall. Until the wave comes back (2 L / c = 3.85e-4 s) the wall
carries rho c v A = 40.47 N. At t = 2e-4 s the .reac listing of dynamique_Runge_Kutta
gives the reaction of node 1 and the torsor of the held reference, within 2 % of that
value and of the central differences (dynamique_explicite) on the same bar; both used to
be absent (a reaction of 0)."""
import math
import os
import re

import kvcases as kv

E, RHO, V, A = 210000., 7.8e-9, 1000., 1.
KOR = ("nom_maillage BARRE\nnoeuds\n  11 NOEUDS\n"
       + "".join("  %d %r\n" % (i + 1, 100. * i) for i in range(11))
       + "elements\n  10 ELEMENTS\n" + "".join("  %d POUT BIE1 %d %d\n" % (i, i, i + 1) for i in range(1, 11)))
LIS = " N_G 1\n N_LIBRE 2 3 4 5 6 7 8 9 10 11\n E_TOUT 1 2 3 4 5 6 7 8 9 10\n"


def commande(calcul):
    return ("dimension 1\nTYPE_DE_CALCUL\n%s\n< barre.kor\n< barre.lis\n"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_TOUT %r\nsections\n  E_TOUT %r\nblocages\n  N_G UX\n"
            "initialisation\n  N_LIBRE 'V1= %r'\n"
            "controle\n  DELTAt 1.e-5\n  TEMPSFIN 2.e-4\n  MAXINCRE 10000\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (calcul, E, RHO, A, -V))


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
    valeurs = {}
    for racine, calcul in (("rk", "dynamique_Runge_Kutta"), ("cd", "dynamique_explicite")):
        rep = kv.dossier("runge_kutta_reactions")
        kv.ecrit(os.path.join(rep, "barre.kor"), KOR)
        kv.ecrit(os.path.join(rep, "barre.lis"), LIS)
        kv.ecrit(os.path.join(rep, racine + ".info"), commande(calcul))
        code, sortie = kv.lance(exe, rep, racine)
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (calcul, code, kv.fin_de_sortie(sortie))):
            continue
        r, f = reactions(rep, racine)
        valeurs[racine] = r
        if not ech.verifie(r is not None and f is not None, "%s: pas de reaction au noeud 1 ou de torseur" % calcul):
            continue
        ech.verifie(abs(r - theorique) < 0.02 * theorique,
                    "%s: reaction %g au lieu de rho c v A = %g" % (calcul, r, theorique))
        ech.verifie(abs(f + r) < 1e-6 * abs(r), "%s: torseur %g, reaction %g" % (calcul, f, r))
    if "rk" in valeurs and "cd" in valeurs and None not in valeurs.values():
        ech.verifie(abs(valeurs["rk"] - valeurs["cd"]) < 0.02 * abs(valeurs["cd"]),
                    "Runge-Kutta %g, differences centrees %g" % (valeurs["rk"], valeurs["cd"]))
    ech.fin()


if __name__ == "__main__":
    main()
