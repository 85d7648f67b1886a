"""Passes of combiner that are not validated leave nothing behind: the next starts from the
step and the increment number of the last validated state.

The fixture of reprise_statique_apres_dynamique (a block HAUT on a block BAS, pressed by a
pressure rising to 2e-3, with the penalty contact, or held at its base without it) under a
combination whose validation function is 0: every pass starts again from t = 0, until the
bound of 100 passes not validated stops the run, with exit 1. Every pass announces the same
increment, 1, with the same step (the step control grew it by sqrt(2) every four passes
that converged, from 5e-4 to 4e-3, and the number ran on to 100), and the .ddl and .reac say
they hold the state at 0 of increment 0.

Rows: the first part non_dynamique, Newmark x (with contact, without)."""
import os
import re

import contact_commun as cc
import kvcases as kv
import reprise_statique_apres_dynamique as rs

PREMIERES = [("non_dynamique", "non_dynamique", 5e-4), ("Newmark", "dynamique_implicite", 1e-4)]
BANNIERE = re.compile(r"INCREMENT DE CHARGE : (\d+) .*? t= (\S+) dt= (\S+)")
ENTETE = re.compile(r"# calcul non abouti : etat au temps (\S+) \(increment (\d+)\)")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lignes = [(p, contact) for p in PREMIERES for contact in (True, False)]
    if kv.sanitise(exe):
        lignes = lignes[:1]
    for (nom, calcul, pas), contact in lignes:
        ligne = "%s, %s" % (nom, "avec contact" if contact else "sans contact")
        rep = kv.dossier("combiner_passes_non_validees")
        c, e, r = cc.bloc(cc.grille(0.2, 0.8, 2), cc.grille(0.2, 0.8, 2), [0.5, 1.0])
        maillages = cc.ecrit_maillage(rep, "haut", "HAUT", c, e, "HEXAEDRE LINEAIRE", r)
        c, e, r = cc.bloc(cc.grille(0., 1., 3), cc.grille(0., 1., 3), [0.0, 0.5])
        maillages += cc.ecrit_maillage(rep, "bas", "BAS", c, e, "HEXAEDRE LINEAIRE", r)
        texte = rs.combinaison(maillages, contact, calcul, pas, "dynamique_implicite", 1e-4, 1e-3, 4e-3)
        texte, n = re.subn(r"(f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= )1\n", r"\g<1>0\n", texte)
        assert n == 1
        kv.ecrit(os.path.join(rep, "c.info"), texte)
        code, sortie = kv.lance(exe, rep, "c")
        fin = kv.fin_de_sortie(sortie, 15)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, fin))
        ech.verifie(code == 1 and "passes consecutives sans validation" in sortie,
                    "%s: code %d, l'arret sur les passes non validees attendu\n%s" % (ligne, code, fin))
        bannieres = BANNIERE.findall(sortie)
        if not ech.verifie(len(bannieres) >= 100, "%s: %d passes annoncees" % (ligne, len(bannieres))):
            continue
        numeros = sorted(set(int(b[0]) for b in bannieres))
        pas_vus = sorted(set(float(b[2]) for b in bannieres))
        ech.verifie(numeros == [1], "%s: increments annonces %s au lieu de 1" % (ligne, numeros[:5] + numeros[-2:]))
        ech.verifie(pas_vus == [pas], "%s: pas annonces %s au lieu de %g" % (ligne, pas_vus, pas))
        for f in ("c.ddl", "c.reac"):
            chemin = os.path.join(rep, f)
            mo = ENTETE.match(open(chemin).read()) if os.path.exists(chemin) else None
            ech.verifie(mo is not None and float(mo.group(1)) == 0. and mo.group(2) == "0",
                        "%s: %s commence par %s" % (ligne, f, mo and mo.group(0)))
    ech.fin()


if __name__ == "__main__":
    main()
