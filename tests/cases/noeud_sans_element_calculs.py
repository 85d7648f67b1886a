"""A mesh with a node that no element uses: one hexahedron held at its base, pressed on its
top, plus a ninth node far away. The node carries no unknown (the reading warns "il n'y a
pas de ddl rattache au noeud 9"); every calculation runs as without it.

Rows: each calculation (statics, Newmark, HHT, the explicit schemes, Runge-Kutta, the
dynamic relaxation) with and without the extra node: both exit 0 on the same increments,
and the cube's nodes end where they do without the node (the same unknowns and the same
operations: 1e-12 of the largest displacement)."""
import os

import kvcases as kv

CALCULS = [
    "non_dynamique",
    "dynamique_implicite",
    "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= -0.1",
    "dynamique_explicite",
    "dynamique_explicite_tchamwa",
    "dynamique_explicite_zhai",
    "dynamique_explicite_chung_lee",
    "dynamique_explicite_bonelli",
    "dynamique_Runge_Kutta",
    "dynamique_relaxation_dynam",
]


def commande(calcul, avec_noeud):
    noeuds = ["  %d %g %g %g" % (4 * k + i + 1, x, y, z) for k, z in enumerate((0., 1.))
              for i, (x, y) in enumerate(((0, 0), (1, 0), (1, 1), (0, 1)))]
    if avec_noeud:
        noeuds.append("  9 5. 5. 5.")
    return ("TYPE_DE_CALCUL\n%s\nnom_maillage CUBE\nnoeuds\n  %d NOEUDS\n%s\nelements\n  1 ELEMENTS\n"
            "  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n E_TOUT 1\n"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    200000. 0.3\n"
            "masse_volumique\n  E_TOUT 7.8e-9\ncharges\n  N_HAUT PONCTUELLE 0. 0. 100.\n"
            "blocages\n  N_BAS UX UY UZ\n"
            "controle\n  DELTAt 1.e-8\n  TEMPSFIN 1.e-7\n  ITERATIONS 5000\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (calcul, len(noeuds), "\n".join(noeuds)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul in CALCULS:
        nom = calcul.replace("\nPARA_TYPE_DE_CALCUL\n  hht= -0.1", " hht")
        res = {}
        for avec in (False, True):
            ligne = "%s, %s noeud sans element" % (nom, "avec" if avec else "sans")
            rep = kv.dossier("noeud_sans_element")
            kv.ecrit(os.path.join(rep, "c.info"), commande(calcul, avec))
            code, sortie = kv.lance(exe, rep, "c")
            fin = kv.fin_de_sortie(sortie, 15)
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, fin))
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, fin)):
                continue
            res[avec] = (kv.increments(sortie), kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[:8])
        if len(res) < 2:
            continue
        (inc0, u0), (inc1, u1) = res[False], res[True]
        echelle = max(abs(c) for p in u0 for c in p)
        ecart = max(abs(a - b) for p, q in zip(u0, u1) for a, b in zip(p, q))
        print("%-32s %d increments, ecart %.3g de %.3g" % (nom, len(inc1), ecart, echelle))
        ech.verifie(inc0 == inc1, "%s: increments %s avec le noeud, %s sans" % (nom, inc1, inc0))
        ech.verifie(echelle > 0. and ecart <= 1e-12 * echelle,
                    "%s: les noeuds du cube s'ecartent de %.3g (deplacements %.3g)" % (nom, ecart, echelle))
    ech.fin()


if __name__ == "__main__":
    main()
