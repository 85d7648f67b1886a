"""The passes that the check of the nodes inside adds to an increment count as tries against
MAX_ESSAI_INCRE at the final time as before it. The punch of contact_chemins starts with its
last slave node past the base's outer edge, is pressed by 1e-3 at t = 1, then slid back in
steps of 0.05: one step brings that node into the base through its side, and the check takes
it (one pass more). From a free run, the step t_r of that pass and the n tries made up to it
(every increment banner but the re-analyses); then, with MAX_ESSAI_INCRE n:
  - TEMPSFIN t_r (the pass in the last step) and TEMPSFIN t_r + 0.05 both stop at t_r,
    exit 1, naming the node taken;
  - with MAX_ESSAI_INCRE n + 1, TEMPSFIN t_r ends at t_r, exit 0, and the node taken is in
    the .cont.
For CONTACT_TYPE 1 and 3, in non_dynamique and non_dyna_contact."""
import re

import contact_chemins as ch
import kvcases as kv

DEPART = 0.45
TRAJET = ((1., 2.), (0., -DEPART), (ch.APPUI, ch.APPUI))
PAS = 0.05
REPRIS = re.compile(r"le noeud esclave (\d+) du maillage 1 est a l'interieur de l'element maitre")
BANNIERE = re.compile(r"(\.\.\.\.\.\.\. re-analyse du contact \.\.\.\.\.\.\.\. \s*)?INCREMENT DE CHARGE : \d+ .*? t= (\S+)")
SANS_FIN = "l'increment est refait sans fin"


def lance(exe, calcul, type_contact, tempsfin, essais):
    sortie = []
    controle = "  MAX_ESSAI_INCRE %d\n" % essais
    nom, rapport, message = ch.calcul(exe, "deformations_planes", calcul, type_contact, "retour", PAS, depart=DEPART,
                                      trajet=TRAJET, tempsfin=tempsfin, controle=controle, sortie=sortie)
    code, texte = sortie if sortie else (None, message)
    return nom + ", TEMPSFIN %r, MAX_ESSAI_INCRE %d" % (tempsfin, essais), code, texte, rapport


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul in ("non_dynamique", "non_dyna_contact"):
        for type_contact in (1, 3):
            nom, code, texte, _ = lance(exe, calcul, type_contact, TRAJET[0][-1], 100000)
            prise = REPRIS.search(texte)
            if not ech.verifie(code == 0 and prise is not None,
                               "%s: code %r, aucun noeud repris\n%s" % (nom, code, kv.fin_de_sortie(texte))):
                continue
            noeud = int(prise.group(1))
            avant = [b for b in BANNIERE.finditer(texte) if b.start() < prise.start()]
            t_r = float(avant[-1].group(2))
            n = sum(1 for b in avant if b.group(1) is None)
            print("%s: noeud %d repris au pas de t = %r apres %d essais" % (nom, noeud, t_r, n))
            for tempsfin in (t_r, t_r + PAS):
                nom, code, texte, _ = lance(exe, calcul, type_contact, tempsfin, n)
                atteint = re.search(r"temps atteint : (\S+)", texte)
                ech.verifie(code == 1 and "non abouti" in texte and SANS_FIN in texte
                            and re.search(r"\n\s+noeud %d du maillage 1 " % noeud, texte) is not None,
                            "%s: code %r, l'arret ne nomme pas le noeud %d\n%s" % (nom, code, noeud,
                                                                                  kv.fin_de_sortie(texte)))
                ech.verifie(atteint is not None and abs(float(atteint.group(1)) - (t_r - PAS)) <= 1e-9,
                            "%s: arret a %s, le dernier increment garde est t = %r" %
                            (nom, atteint.group(1) if atteint else None, t_r - PAS))
            nom, code, texte, rapport = lance(exe, calcul, type_contact, t_r, n + 1)
            ech.verifie(code == 0 and rapport is not None and noeud in rapport[1],
                        "%s: code %r, noeud %d hors du .cont\n%s" % (nom, code, noeud, kv.fin_de_sortie(texte)))
    ech.fin()


if __name__ == "__main__":
    main()
