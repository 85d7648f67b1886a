"""Linear buckling whose static phase starts with DELTAt = TEMPSFIN: a column of two
8-node hexahedra (1 x 1 x 10, fixtures in flambage_premier_pas/) under a pressure of 3000
on its head, ITERATIONS 5, PRECISION 1e-8.

The static phase runs as the static calculation given the same controle block: its first
increment goes from 0 to DELTAt (never a step of 0), fails in 5 iterations and is cut, a try
that fails at TEMPSFIN is cut too, and the increments and their times are those of
non_dynamique started from the converged state of each increment (INIT_INCRE_AVEC_PAS_PREC 0:
the buckling phase does not extrapolate), and the final displacements the same to 1e-6; the
first eigenvalue is then computed, within 1 % of the one the same column gives from steps of
0.5. With MAX_ESSAI_INCRE 1 the first try,
failed, is the only one: the run is "non abouti" at the time of the last converged state,
0, which its listings hold."""
import os
import re
import shutil

import kvcases as kv
from flambage_colonne import lit_flamb

ICI = os.path.join(kv.ICI, "flambage_premier_pas")
FLAMBAGE = ("TYPE_DE_CALCUL\nflambement_lineaire_en_implicite_non_dynamique\nPARA_TYPE_DE_CALCUL\n"
            "  methode_et_nbDeValeurPropre= 1 1\n")
STATIQUE = "TYPE_DE_CALCUL\nnon_dynamique\n"
SANS_EXTRAPOLATION = "para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"


def commande(tete, controle, pilotage=""):
    return (tete + "< col.kor\n< col.lis\nchoix_materiaux\n  E_COL ACIER\nmateriaux\n  ACIER ISOELAS\n"
            "    200000. 0.3\nmasse_volumique\n  E_COL 7.8e-9\ncharges\n  F_TETE PRESSION 3000.\n"
            "blocages\n  N_PIED UX UY UZ\ncontrole\n" + controle + "  ITERATIONS 5\n  PRECISION 1.e-8\n"
            "  SAUVEGARDE 0\n" + pilotage + "resultats\n  COPIE 0\n_fin_point_info_\n")


def lance(rep, racine, tete, controle, pilotage=""):
    kv.ecrit(os.path.join(rep, racine + ".info"), commande(tete, controle, pilotage))
    return kv.lance(kv.kvpp(), rep, racine)


def increments(sortie):
    """(t, dt) of each increment banner."""
    return [(float(t), float(dt)) for t, dt in
            re.findall(r"^INCREMENT DE CHARGE : \d+ .* t= (\S+) dt= (\S+)$", sortie, re.M)]


def deplacements(chemin):
    """Displacements at t+dt of the nodes of a .ddl listing."""
    u = []
    debut = None
    with open(chemin) as f:
        for ligne in f:
            m = re.match(r"Coord (t=0|a t\+dt)\s*:\s*(.*?)\s*,", ligne)
            if m and m.group(1) == "t=0":
                debut = [float(v) for v in m.group(2).split()]
            elif m:
                u.append([float(v) - d for v, d in zip(m.group(2).split(), debut)])
    return u


def main():
    ech = kv.Echecs()
    rep = kv.dossier("flambage_premier_pas")
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    sorties = {}
    for racine, tete, controle, pilotage in (
            ("f", FLAMBAGE, "  DELTAt 1.\n  TEMPSFIN 1.\n", ""),
            ("statique", STATIQUE, "  DELTAt 1.\n  TEMPSFIN 1.\n", SANS_EXTRAPOLATION),
            ("demi_pas", FLAMBAGE, "  DELTAt 0.5\n  TEMPSFIN 1.\n", ""),
            ("un_essai", FLAMBAGE, "  DELTAt 1.\n  TEMPSFIN 1.\n  MAX_ESSAI_INCRE 1\n", "")):
        code, sortie = lance(rep, racine, tete, controle, pilotage)
        sorties[racine] = sortie
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        attendu = 1 if racine == "un_essai" else 0
        ech.verifie(code == attendu, "%s: code %d\n%s" % (racine, code, kv.fin_de_sortie(sortie)))
        print("%-10s code %d, increments %s" % (racine, code, increments(sortie)))

    # the static phase: the first step is DELTAt, cut on failure, as in non_dynamique
    inc_f, inc_s = increments(sorties["f"]), increments(sorties["statique"])
    ech.verifie(len(inc_f) >= 2 and inc_f[0] == (1., 1.) and all(dt > 0. for _, dt in inc_f),
                "f: increments %s" % inc_f)
    ech.verifie(len(inc_f) == len(inc_s) and all(abs(a[0] - b[0]) <= 1e-12 and abs(a[1] - b[1]) <= 1e-12
                                                for a, b in zip(inc_f, inc_s)),
                "increments %s au lieu de ceux de non_dynamique %s" % (inc_f, inc_s))
    ech.verifie("non abouti" not in sorties["f"], "f: non abouti\n%s" % kv.fin_de_sortie(sorties["f"]))
    u_f, u_s = deplacements(os.path.join(rep, "f.ddl")), deplacements(os.path.join(rep, "statique.ddl"))
    ecart = max((abs(a - b) for x, y in zip(u_f, u_s) for a, b in zip(x, y)), default=1.)
    uz = max((abs(x[2]) for x in u_s), default=0.)
    ech.verifie(len(u_f) == 12 and len(u_s) == 12 and uz > 0. and ecart <= 1e-6 * uz,
                "deplacements: ecart %g pour u_z %g" % (ecart, uz))
    # the eigenvalue at the state reached
    l_f = lit_flamb(os.path.join(rep, "f.flamb")) if os.path.exists(os.path.join(rep, "f.flamb")) else []
    l_d = lit_flamb(os.path.join(rep, "demi_pas.flamb")) if os.path.exists(os.path.join(rep, "demi_pas.flamb")) else []
    if ech.verifie(len(l_f) == 1 and len(l_d) == 1, "valeurs propres %s %s" % (l_f[:1], l_d[:1])):
        ech.verifie(l_f[0][0] > 0. and abs(l_f[0][0] - l_d[0][0]) <= 0.01 * l_d[0][0],
                    "lambda1 %g, par pas de 0.5 %g" % (l_f[0][0], l_d[0][0]))
        print("lambda1 %g (pas de 0.5 : %g)" % (l_f[0][0], l_d[0][0]))

    # one try allowed: the failed one; the time is that of the state held
    s = sorties["un_essai"]
    ech.verifie(len(increments(s)) == 1, "un_essai: %d essais" % len(increments(s)))
    m = re.search(r"temps atteint : (\S+) \(TEMPSFIN 1\) , cause : nombre maximal d'essais d'increment atteint "
                  r"\(MAX_ESSAI_INCRE 1, dont 1 en echec\)", s)
    ech.verifie(m is not None and float(m.group(1)) == 0., "un_essai: pas de cause\n%s" % kv.fin_de_sortie(s))
    ech.verifie("donnent l'etat au temps 0" in s, "un_essai: etat annonce\n%s" % kv.fin_de_sortie(s))
    with open(os.path.join(rep, "un_essai.res")) as f:
        tete = f.readline()
    ech.verifie(tete.startswith("# calcul non abouti : etat au temps 0 "), "un_essai: .res commence par %r" % tete)
    ech.verifie(not os.path.exists(os.path.join(rep, "un_essai.flamb")) or
                not lit_flamb(os.path.join(rep, "un_essai.flamb")), "un_essai: valeurs propres ecrites")
    ech.fin()


if __name__ == "__main__":
    main()
