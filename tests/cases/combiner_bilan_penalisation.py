"""The energy balance a combined calculation prints with penalty contact is that of the chain
of restarts of its parts, whichever kinds hand over.

The fixture of reprise_statique_apres_dynamique (a block HAUT pressed on a block BAS through
a penalty contact, pressure rising to 2e-3). The first part runs to 4e-4, the second to
8e-4; under combiner a choice function hands over at 4e-4, and the chain restarts the second
from the first's last record; the first part of the combination lands on 4e-4 as the first
run of the chain does. Both print the balance bilan= of each increment (para_energie
AFFICHE_INCR_ENERGIE 1): the last printed are equal, to the rounding of the sums of work over
the steps. The fault these rows caught: the combination took over the reference of the
balance of the part before as it was, where a restart sets it from the balance read and the
terms of its own balance; a static balance holds the penalty energy in its external work and
a dynamic one adds it apart, so static then Newmark counted it twice (1.2e-5 against
1e-15), and Newmark then central differences ended 7e-6 off.

Rows: static then Newmark, HHT, central differences, Zhai, Tchamwa; Newmark then central
differences, Zhai."""
import os
import re

import contact_commun as cc
import kvcases as kv
import reprise_statique_apres_dynamique as rs

STATIQUE = ("non_dynamique", "non_dynamique", 2e-4)
PAIRES = [(STATIQUE, ("Newmark", "dynamique_implicite", 2e-5)),
          (("Newmark", "dynamique_implicite", 1e-4), ("differences centrees", "dynamique_explicite", 1e-5)),
          (("Newmark", "dynamique_implicite", 1e-4), ("Zhai", "dynamique_explicite_zhai", 1e-5)),
          (STATIQUE, ("HHT", "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= -0.1", 2e-5)),
          (STATIQUE, ("differences centrees", "dynamique_explicite", 1e-5)),
          (STATIQUE, ("Zhai", "dynamique_explicite_zhai", 1e-5)),
          (STATIQUE, ("Tchamwa", "dynamique_explicite_tchamwa", 1e-5))]
T_PASSAGE, T_FIN = 4e-4, 8e-4
ENERGIES = re.compile(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)")
# sums of work over some hundred steps, each rounded to the scale of the work
TOLERANCE = 1e-10
ENERGIE = "para_energie\n  AFFICHE_INCR_ENERGIE 1\n"


def derniere_balance(sortie):
    """(scale, bilan) of the last balance printed: the scale is the largest of its works."""
    l = ENERGIES.findall(sortie)
    if not l:
        return None
    cin, e_int, ext, bilan = (float(x) for x in l[-1])
    return max(abs(cin), abs(e_int), abs(ext)), bilan


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    paires = PAIRES
    if kv.sanitise(exe):
        paires = PAIRES[:1]
    for (nom1, calcul1, pas1), (nom2, calcul2, pas2) in paires:
        ligne = "%s puis %s" % (nom1, nom2)
        rep = kv.dossier("combiner_bilan_penalisation")
        c, e, r = cc.bloc(cc.grille(0.2, 0.8, 2), cc.grille(0.2, 0.8, 2), [0.5, 1.0])
        maillages = cc.ecrit_maillage(rep, "haut", "HAUT", c, e, "HEXAEDRE LINEAIRE", r)
        c, e, r = cc.bloc(cc.grille(0., 1., 3), cc.grille(0., 1., 3), [0.0, 0.5])
        maillages += cc.ecrit_maillage(rep, "bas", "BAS", c, e, "HEXAEDRE LINEAIRE", r)
        # the chain of restarts
        kv.ecrit(os.path.join(rep, "p.info"), rs.commande(maillages, True, calcul1, rs.controle(pas1, T_PASSAGE),
                                                          apres=ENERGIE))
        ok, sortie = cc.lance(exe, ech, rep, "p", ligne + ", premiere partie")
        if not ok:
            continue
        kv.ecrit(os.path.join(rep, "p.info"), rs.commande(
            maillages, True, calcul2, rs.controle(pas2, T_FIN, restart=rs.dernier_increment(sortie)), apres=ENERGIE))
        ok, sortie = cc.lance(exe, ech, rep, "p", ligne + ", reprise")
        if not ok:
            continue
        chaine = derniere_balance(sortie)
        # the combination
        kv.ecrit(os.path.join(rep, "c.info"), rs.combinaison(maillages, True, calcul1, pas1, calcul2, pas2,
                                                             T_PASSAGE, T_FIN, ENERGIE))
        ok, sortie = cc.lance(exe, ech, rep, "c", ligne + ", combinaison")
        if not ok:
            continue
        comb = derniere_balance(sortie)
        if not ech.verifie(chaine is not None and comb is not None, "%s: pas de bilan= affiche" % ligne):
            continue
        echelle = max(chaine[0], comb[0])
        ech.verifie(abs(chaine[1] - comb[1]) <= TOLERANCE * echelle,
                    "%s: bilan= %.8g combine, %.8g dans la chaine (energies de l'ordre de %.3g)"
                    % (ligne, comb[1], chaine[1], echelle))
    ech.fin()


if __name__ == "__main__":
    main()
