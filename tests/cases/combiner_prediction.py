"""combiner follows the path of its calculations alone, their prediction of each increment's
start included: the oscillator of combiner_parties_repetees (a bar, an end mass, a load
rising over 1e-3), with PRECISION 1e-6, where the iterations of a static increment stop as
soon as its start is close enough, so that the start shows in the result.

Rows:
  - a combination of one part, for every calculation combiner takes, against the
    calculation alone, 10 steps to TEMPSFIN 1e-3;
  - the pairs started by the static calculation, the choice function handing over at 5e-4,
    against the static calculation alone, restarted from its record at the hand-over by the
    second;
  - the static calculation listed twice, the second part taking over at 5e-4, against the
    static calculation alone (the part taking over predicts from the other's step).
The operations of the two paths are the same, and a restart takes its values exactly: the
results agree to the rounding of a few steps on this one unknown, 1e-12 relative.

The fault these rows caught: the static part of a combination started each increment from
the state at t, where the calculation alone starts it from the change of the step before
(its first Newton check then passed at once), and ended 9e-7 relative off its path.
"""
import os
from concurrent.futures import ThreadPoolExecutor

import kvcases as kv
from combiner_parties_repetees import CALCULS, bascules_faites, choix, commande, lance, liste, nom_de

TEMPSFIN = 1.e-3
BASCULE = 5.e-4
TOLERANCE = 1e-12


def texte(type_calcul, tempsfin, bascules=(), reprise=0):
    controle = "  TEMPSFIN %r\n%s" % (tempsfin, "  RESTART %d\n" % reprise if reprise else "")
    t = commande(type_calcul, controle).replace("PRECISION 1.e-8", "PRECISION 1.e-6")
    if reprise:
        t = t.replace("  DELTAt 1.e-4\n", "  DELTAt 1.e-4 FORCE_DELTAT_DU_.INFO\n")
    return t.replace("fct= %s", "fct= " + choix(bascules))


def pilotage(bascules):
    return "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n" if bascules else ""


def u_final(rep):
    return kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]


def ligne_seule(exe, calcul):
    """One part against the calculation alone: (printed line, failures)."""
    nom, parametres = calcul
    ligne = "%s seul dans combiner" % nom_de(calcul)
    rep = kv.dossier("combiner_prediction_un")
    code, sortie = lance(exe, rep, texte(liste([calcul]), TEMPSFIN))
    if code != 0:
        return ligne, ["%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie, 15))]
    u = u_final(rep)
    code, sortie = lance(exe, rep, texte(nom + "\n" + parametres, TEMPSFIN))
    if code != 0:
        return ligne, ["%s: le calcul seul code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie, 15))]
    u_seul = u_final(rep)
    vue = "%-60s u %.17g, seul %.17g" % (ligne, u, u_seul)
    ok = abs(u - u_seul) <= TOLERANCE * abs(u_seul)
    return vue, [] if ok else ["%s: u = %.17g, le calcul seul: %.17g" % (ligne, u, u_seul)]


def ligne_paire(exe, second):
    """non_dynamique then second against the restarted chain: (printed line, failures)."""
    premier = CALCULS[0]
    ligne = "%s puis %s" % (nom_de(premier), nom_de(second))
    rep = kv.dossier("combiner_prediction_paire")
    code, sortie = lance(exe, rep, texte(liste([premier, second], pilotage((BASCULE,))), TEMPSFIN, (BASCULE,)))
    faites = bascules_faites(sortie, 2)
    if code != 0 or len(faites) != 1:
        return ligne, ["%s: code %d, passages %s\n%s" % (ligne, code, faites, kv.fin_de_sortie(sortie, 15))]
    u = u_final(rep)
    for (nom, parametres), reprise, tempsfin in ((premier, 0, TEMPSFIN), (second, faites[0], TEMPSFIN)):
        code, sortie = lance(exe, rep, texte(nom + "\n" + parametres, tempsfin, reprise=reprise))
        if code != 0:
            return ligne, ["%s: %s seul (reprise %d) code %d\n%s"
                           % (ligne, nom, reprise, code, kv.fin_de_sortie(sortie, 15))]
    u_seul = u_final(rep)
    vue = "%-60s u %.17g, seuls avec reprise %.17g" % (ligne, u, u_seul)
    ok = abs(u - u_seul) <= TOLERANCE * abs(u_seul)
    return vue, [] if ok else ["%s: u = %.17g, le meme chemin seul: %.17g" % (ligne, u, u_seul)]


def ligne_deux_statiques(exe):
    """The static calculation twice against itself alone: (printed line, failures)."""
    statique = CALCULS[0]
    ligne = "non_dynamique deux fois, passage a %g" % BASCULE
    rep = kv.dossier("combiner_prediction_deux")
    code, sortie = lance(exe, rep, texte(liste([statique, statique], pilotage((BASCULE,))), TEMPSFIN, (BASCULE,)))
    faites = bascules_faites(sortie, 2)
    if code != 0 or len(faites) != 1:
        return ligne, ["%s: code %d, passages %s\n%s" % (ligne, code, faites, kv.fin_de_sortie(sortie, 15))]
    u = u_final(rep)
    code, sortie = lance(exe, rep, texte(statique[0] + "\n", TEMPSFIN))
    if code != 0:
        return ligne, ["%s: le calcul seul code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie, 15))]
    u_seul = u_final(rep)
    vue = "%-60s u %.17g, seul %.17g" % (ligne, u, u_seul)
    ok = abs(u - u_seul) <= TOLERANCE * abs(u_seul)
    return vue, [] if ok else ["%s: u = %.17g, le calcul seul: %.17g" % (ligne, u, u_seul)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    with ThreadPoolExecutor(4) as travail:
        taches = [travail.submit(ligne_seule, exe, c) for c in CALCULS]
        taches += [travail.submit(ligne_paire, exe, c) for c in CALCULS[1:]]
        taches.append(travail.submit(ligne_deux_statiques, exe))
        for t in taches:
            vue, echecs = t.result()
            print(vue)
            for e in echecs:
                ech.verifie(False, e)
    ech.fin()


if __name__ == "__main__":
    main()
