"""The two pressed blocks of contact_blocs (penalty contact, CONTACT_TYPE 2) relaxed to their
equilibrium by dynamic relaxation with kinetic damping and the static stop: the displacements
are those of the static calculation of the same pair within what the stop allows, and the
.cont reactions of the slave nodes add up to the load.

New contacts are searched at each iteration (type_activation_contact= 1), and again only at
the start and the end of the increment (0), the elements being followed at every iteration;
each run keeps one contact element per slave node, as the static run does, the nodes on the
edges of the master faces included.

Tolerance: the relaxation stops when max residual <= PRECISION x max reaction; a residual of
that size at each of the (2 N + 1)^2 nodes of a column moves its top by at most
(2 N + 1)^2 PRECISION times the displacement of the top.
"""
import os
import re

import contact_blocs as cb
import contact_commun as cc
import kvcases as kv

PRECISION = 1.e-5


def relaxation(activation):
    # the kinetic damping never frozen: a static search wants every peak reset; new
    # contacts searched at each iteration (1) or at the start of the increments (0)
    return ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
            "  parametre_activation_du_contact_ type_activation_contact= %d\n"
            "  avec_amortissement_cinetique_\n  coef_arret_pourRelaxDyn_ 0.\n"
            "  fi_parametre_amortissement_cinetique_\n"
            "  ARRET_A_EQUILIBRE_STATIQUE_ 1" % activation)


def calcul(exe, ech, nom, type_calcul, controle):
    rep = kv.dossier("relaxation_contact_" + nom)
    texte, pos = cb.commande(rep, 2, type_calcul=type_calcul, controle=controle)
    kv.ecrit(os.path.join(rep, "blocs.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "blocs", nom)
    if not ok:
        ech.fin()
    return rep, sortie, cb.deplacements(rep, "blocs", 2), pos


def verifie_relaxation(exe, ech, u_stat, activation):
    nom = "relaxation_%d" % activation
    rep, sortie, u, _ = calcul(exe, ech, nom, relaxation(activation),
                               "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 200000\n  PRECISION %r\n  SAUVEGARDE 0\n"
                               % PRECISION)
    m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
    ech.verifie(len(m) == 1, "%s: %d increments converges" % (nom, len(m)))
    utop = max(abs(v[2]) for v in u_stat.values())
    ecart = max(max(abs(a - b) for a, b in zip(u[k], u_stat[k])) for k in u)
    tolerance = (2 * cb.N + 1) ** 2 * PRECISION * utop
    print("%s: ecart maxi %.3g au statique (deplacement du haut %.6g, tolerance %.3g, %s iterations)"
          % (nom, ecart, utop, tolerance, m))
    ech.verifie(ecart <= tolerance, "%s: ecart %.3g au statique, tolerance %.3g" % (nom, ecart, tolerance))
    # the .cont reactions balance the load on the top face, grown with the lateral expansion
    dx = max(v[0] for k, v in u.items() if k[0] == 1)
    dy = max(v[1] for k, v in u.items() if k[0] == 1)
    charge = cb.P * (1 + dx) * (1 + dy)
    esclaves, maitres = cc.lit_cont(os.path.join(rep, "blocs.cont"))
    somme = [sum(f[2][c] for f in esclaves) for c in range(3)]
    print("%s: %d reactions de contact, somme %s, charge %.9g" % (nom, len(esclaves), somme, charge))
    # one contact element per slave node
    noeuds = set((f[0], f[1]) for f in esclaves)
    ech.verifie(len(noeuds) == (cb.N + 1) ** 2 and len(esclaves) == len(noeuds),
                "%s: %d reactions sur %d noeuds esclaves au lieu de %d" % (nom, len(esclaves), len(noeuds), (cb.N + 1) ** 2))
    ech.verifie(abs(somme[2] - charge) <= (2 * cb.N + 1) ** 2 * PRECISION * cb.P
                and abs(somme[0]) + abs(somme[1]) <= (2 * cb.N + 1) ** 2 * PRECISION * cb.P,
                "%s: reactions de contact %s au lieu de (0, 0, %.9g)" % (nom, somme, charge))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    _, _, u_stat, _ = calcul(exe, ech, "statique", "non_dynamique", None)
    for activation in (1, 0):
        verifie_relaxation(exe, ech, u_stat, activation)
    ech.fin()


if __name__ == "__main__":
    main()
