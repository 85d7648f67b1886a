"""Newmark restarts along a sliding path of contact_chemins: the punch pressed on the base in
plane strain, then slid across the edges between master faces ("faces"), with the kinematic
conditions (CONTACT_TYPE 1 and 3), in steps of 0.05 and of 1, each some 1e5 periods of the
parts (quasi-static steps, which start from the positions of t); the steps of 1 fail on the
slide and are cut, the restart's first increment among them. The run saves every
increment; restarted from each of its increments, it writes the records of the
uninterrupted run after it (the contact elements' boxes, which the contact search of each
try widens, included) and ends with its result files, every value within 1e-10 of its
scale. Not in the sanitized build."""
import concurrent.futures
import os
import shutil

import contact_chemins as ch
import kvcases as kv
import reprise_commun as rc

# (contact type, step)
LIGNES = [(t, p) for t in (1, 3) for p in ch.PAS]
CHEMIN = "faces"


def lance(exe, ech, rep, nom):
    code, sortie = kv.lance(exe, rep, "p", attente=ch.ATTENTE)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    return ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    if kv.sanitise(exe):
        print("contact_chemins_reprise: pas dans la construction instrumentee")
        ech.fin()
        return
    for type_contact, pas in LIGNES:
        nom = "deformations_planes, dynamique_implicite, CONTACT_TYPE %d, %s, pas %r" % (type_contact, CHEMIN, pas)
        rep, _, texte = ch.commande("deformations_planes", "dynamique_implicite", type_contact, CHEMIN, pas,
                                    sauvegarde=1)
        kv.ecrit(os.path.join(rep, "p.info"), texte)
        entrees = set(os.listdir(rep))
        if not lance(exe, ech, rep, nom + ", calcul complet"):
            continue
        complet = rc.enregistrements(os.path.join(rep, "p.BI"))

        def reprise(k):
            rep_k = kv.dossier("contact_chemins_reprise")
            for f in entrees | {"p.BI", "p.PI"}:
                shutil.copy(os.path.join(rep, f), rep_k)
            kv.ecrit(os.path.join(rep_k, "p.info"),
                     texte.replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n  RESTART %d\n" % k))
            if not lance(exe, ech, rep_k, "%s, reprise a %d" % (nom, k)):
                return None
            return (rc.ecarts(complet, rc.enregistrements(os.path.join(rep_k, "p.BI")), k)
                    + rc.ecarts_fichiers(rep, rep_k, entrees))
        reprises = sorted(complet)[:-1]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            resultats = list(pool.map(reprise, reprises))
        differents = [k for k, e in zip(reprises, resultats) if e]
        for k, e in zip(reprises, resultats):
            ech.verifie(not e, "%s, reprise a %d: %s" % (nom, k, "\n   ".join(e or ())))
        print("%s: %d reprises, differentes a %s" % (nom, len(reprises), differents))
    ech.fin()


if __name__ == "__main__":
    main()
