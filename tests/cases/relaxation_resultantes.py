"""Resultants of the reactions in the .reac file: a bar of one element, held at node 1 and
pulled by 2.1 at node 2, by the static calculation, the dynamic relaxation (to equilibrium,
stopped at 1e-6 of the reactions) and the explicit dynamics (10 steps). The relaxation and the explicit scheme solve for the
accelerations: their reactions are listed on GAMMA1..3.

For each run the torsor of N_1 (part 2) equals the sum of the reactions listed at node 1
(part 1 prints their opposite), part 4 lists the two held nodes with the same force at node
1, and the force is not nothing: the load itself for the two equilibria, whatever part of it
the bar passed on to its support after 10 explicit steps."""
import os
import re

import kvcases as kv

F = 2.1

KOR = """nom_maillage BARRE
noeuds
  2 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
elements
  1 ELEMENTS
  1 POUT BIE1 1 2
"""
LIS = " N_1 1\n N_fin 2\n E_tout 1\n"

RELAXATION = ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1   lambda= 0.8\n"
              "  avec_amortissement_cinetique_\n  coef_arret_pourRelaxDyn_ 0.\n"
              "  fi_parametre_amortissement_cinetique_\n  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")


def commande(type_calcul, controle):
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< b.kor\n< b.lis\n"
            "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n    210000.0 0.3\n"
            "masse_volumique\n  E_tout 7.8e-09\nsections\n  E_tout 0.01\n"
            "charges\n  N_fin PONCTUELLE %r 0. 0.\nblocages\n  N_1 UX UY UZ\n  N_fin UY UZ\n"
            "typecharge\n  TYPE3\ncontrole\n" % F + controle + "resultats\n  COPIE 0\n_fin_point_info_\n")


def lit_reac(chemin):
    """(listed reactions {(node, kind): value}, {torsor: F}, [(node, force)] of part 4)."""
    with open(chemin) as f:
        texte = f.read()
    listees = {(int(n), d): float(v) for n, d, v in
               re.findall(r"noeud (\d+), ddl = (\w+), valeur = (\S+)", texte)}
    torseurs = {nom: [float(x) for x in f.split()] for nom, f in
                re.findall(r"nom_ref (\S+)\s*\n\s*F= ([^\n]*)", texte)}
    partie4 = texte[texte.index("# --- les ("):]
    nb = int(re.match(r"# --- les \((\d+)\) forces", partie4).group(1))
    forces = [(int(m[0]), [float(x) for x in m[1:]]) for m in
              re.findall(r"^(\d+) +(\S+) (\S+) (\S+) *$", partie4, re.M)]
    return listees, torseurs, nb, forces


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas = [
        ("statique", "non_dynamique\n", "  DELTAt 1.0\n  TEMPSFIN 1.0\n  PRECISION 1e-06\n  ITERATIONS 30\n", 1e-8),
        ("relaxation", RELAXATION, "  DELTAt 1.0\n  TEMPSFIN 1.0\n  PRECISION 1e-06\n  ITERATIONS 1000\n", 1e-5),
        ("explicite", "dynamique_explicite\n", "  DELTAt 1.e-7\n  TEMPSFIN 1.e-6\n", None),
    ]
    for nom, type_calcul, controle, tolerance in cas:
        rep = kv.dossier("resultante_" + nom)
        kv.ecrit(os.path.join(rep, "b.kor"), KOR)
        kv.ecrit(os.path.join(rep, "b.lis"), LIS)
        kv.ecrit(os.path.join(rep, "b.info"), commande(type_calcul, controle + "  SAUVEGARDE 0\n"))
        code, sortie = kv.lance(exe, rep, "b", attente=300)
        ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        listees, torseurs, nb, forces = lit_reac(os.path.join(rep, "b.reac"))
        # the support's force at node 1 from part 1, by component, whatever the kind
        somme = [0., 0., 0.]
        for (n, d), v in listees.items():
            if n == 1:
                somme[int(d[-1]) - 1] -= v
        genres = sorted(set(re.sub(r"\d$", "", d) for (_, d) in listees))
        f1 = torseurs.get("N_1")
        print("%s: reactions listees en %s, somme au noeud 1 %s, torseur N_1 %s, partie 4 (%d) %s"
              % (nom, genres, somme, f1, nb, forces))
        if not ech.verifie(f1 is not None, "%s: pas de torseur N_1" % nom):
            continue
        # part 1 is printed with 6 digits
        ech.verifie(all(abs(a - b) <= 1e-5 * F for a, b in zip(f1, somme)),
                    "%s: torseur N_1 %s au lieu de la somme des reactions %s" % (nom, f1, somme))
        ech.verifie(abs(f1[0]) > 0.1 * F, "%s: torseur N_1 %s sans force" % (nom, f1))
        if tolerance is not None:
            ech.verifie(abs(f1[0] - F) <= tolerance * F, "%s: torseur N_1 %s au lieu de %r" % (nom, f1, F))
        ech.verifie(nb == 2 and [n for n, _ in forces] == [1, 2],
                    "%s: partie 4 avec %d forces %s au lieu des noeuds 1 et 2" % (nom, nb, forces))
        if forces:
            ech.verifie(forces[0][0] == 1 and all(abs(a - b) <= 1e-12 * F for a, b in zip(forces[0][1], f1)),
                        "%s: force du noeud 1 %s au lieu de %s" % (nom, forces[0], f1))
    ech.fin()


if __name__ == "__main__":
    main()
