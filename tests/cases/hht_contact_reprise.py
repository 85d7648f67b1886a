"""HHT through a lift-off with penalty contact, restarted: the cube of one hexahedron of
combiner_contact_non_valide (penalty CONTACT_TYPE 2) falls onto the fixed cube, is pressed
and bounces off; every increment is saved. The step of the lift-off releases the contact
elements (the first iteration of the next step sees no contact force). Restarted from the
record of that step and of the one after:
  - HHT alone;
  - combiner with HHT listed twice, each increment computed by both in turn (the second
    validating), and with a choice function handing the increments to the second after the
    lift-off;
each ends where the uninterrupted HHT run ends, within 1e-10 of the largest displacement,
as do the two combinations unbroken.

The fault these rows caught: a combined calculation restarted took R(t) again from the state
at t instead of the record's, without the forces of the contacts the step had released: 2e-4
of the displacement off the run alone."""
import os
import re
import shutil

import combiner_contact_non_valide as ccnv
import kvcases as kv

HHT = ccnv.AUTRES[1][1]
ECART = ccnv.ECARTS[0][1]
LISTE = ("combiner\n  liste_algorithmes_a_combiner_\n  " + HHT.replace("\n", "\n  ") * 2
         + "fin_liste_algorithmes_a_combiner_\n")
PILOTAGE = "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"
FONCTIONS = ("les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
             "    fct= 1 + (temps_courant > %r)\n  fin_parametres_fonction_expression_litterale_\n"
             "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n  fin_parametres_fonction_expression_litterale_\n")
FICHIERS = ["haut.kor", "haut.lis", "bas.kor", "bas.lis", "c.BI", "c.PI"]


def ecrit(rep, type_calcul, fonctions, restart):
    for nom_m, z0 in (("HAUT", 1.0 + ECART), ("BAS", 0.0)):
        kor, lis = ccnv.cube(z0, nom_m)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".kor"), kor)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".lis"), lis)
    controle = "  SAUVEGARDE 1\n" + ("  RESTART %d\n" % restart if restart else "")
    kv.ecrit(os.path.join(rep, "c.info"),
             ccnv.texte(type_calcul, fonctions).replace("  SAUVEGARDE 0\n", controle))


def lance(exe, ech, nom, rep):
    code, sortie = kv.lance(exe, rep, "c")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    if not ech.verifie(code == 0 and ">>>> temps fin (%g) atteint" % ccnv.TFIN in sortie,
                       "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None, sortie
    return kv.lit_dpl(os.path.join(rep, "c1_dpl.points")), sortie


def liberation(sortie):
    """The increment after which the contact force vanishes: the last one whose first
    iteration sees an external power, the next one's first iteration seeing none."""
    premiers = {}
    for m in re.finditer(r"INCREMENT DE CHARGE : (\d+) .*?\n=+\n ITERATION : 1\n.*?max puissance exterieure\s*=\s*(\S+)",
                         sortie, re.S):
        premiers.setdefault(int(m.group(1)), float(m.group(2)))
    for k in sorted(premiers):
        if premiers[k] != 0. and premiers.get(k + 1) == 0.:
            return k
    return None


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("hht_contact_reprise_seul")
    ecrit(rep, HHT, "", 0)
    seul, sortie = lance(exe, ech, "HHT seul", rep)
    if seul is None:
        ech.fin()
        return
    k = liberation(sortie)
    if not ech.verifie(k is not None and k >= 2, "HHT seul: pas de liberation du contact"):
        ech.fin()
        return
    echelle = max(abs(x) for u in seul for x in u)
    ech.verifie(min(u[2] for u in seul) > 0., "HHT seul: pas de rebond %s" % seul)
    t_bascule = (k + 1.5) * ccnv.DT  # the second part computes from the step after the next
    for nom, type_calcul, fonctions in (("HHT seul", HHT, ""),
                                        ("HHT puis HHT tour a tour", LISTE, ""),
                                        ("HHT puis HHT, fonction de choix", LISTE + PILOTAGE, FONCTIONS % t_bascule)):
        depart = rep
        if type_calcul is not HHT:
            depart = kv.dossier("hht_contact_reprise_combine")
            ecrit(depart, type_calcul, fonctions, 0)
            u, _ = lance(exe, ech, nom, depart)
            if u is None:
                continue
            ecart_max = max(abs(a - b) for p, q in zip(seul, u) for a, b in zip(p, q))
            print("%-60s ecart %.3g (echelle %.3g)" % (nom, ecart_max, echelle))
            ech.verifie(ecart_max <= 1e-10 * echelle, "%s: deplacements a %g du calcul seul (echelle %g)"
                        % (nom, ecart_max, echelle))
        for restart in (k, k + 1):
            ligne = "%s, reprise a l'increment %d" % (nom, restart)
            rep2 = kv.dossier("hht_contact_reprise_%d" % restart)
            for f in FICHIERS:
                shutil.copy(os.path.join(depart, f), rep2)
            ecrit(rep2, type_calcul, fonctions, restart)
            u, _ = lance(exe, ech, ligne, rep2)
            if u is None:
                continue
            ecart_max = max(abs(a - b) for p, q in zip(seul, u) for a, b in zip(p, q))
            print("%-60s ecart %.3g (echelle %.3g)" % (ligne, ecart_max, echelle))
            ech.verifie(ecart_max <= 1e-10 * echelle, "%s: deplacements a %g du calcul seul (echelle %g)"
                        % (ligne, ecart_max, echelle))
    ech.fin()


if __name__ == "__main__":
    main()
