"""An explicit scheme taking over from a static calculation while a penalty contact presses:
the two steel blocks of contact_explicite_amorti (at the touch at the start, the top driven
down by 1e-3 over 2e-5 s), CONTACT_TYPE 2 with a factor of 100, statics up to t = 5e-6 in steps
of 1e-6, then the central differences, Tchamwa, Zhai or Chung-Lee to 6e-6: non_dynamique under
combiner and through a restart of its record, non_dyna_contact through a restart (it is no
sub-calculation of combiner); through a restart the static part with CONTACT_TYPE 1 too (the
linear conditions, whose elements never computed a penalty), the explicit part with type 2.

Each row: exit 0, the step lowered for the springs said, and every step of the taker after the
switch (but the last, shortened onto TEMPSFIN) within the lowered step of the same scheme run
alone through the same press. The springs are those of the elements the static part hands over
(they press): the taker's first step is already the lowered one (0.11 of the mesh's).

Tolerance: the lowered step moves with the strain of the press (below 3e-4 at t = 5e-6) and
with the springs' share of the columns' masses: 1e-2 of the step, as in
contact_explicite_relais. In the sanitized build: 3D, the central differences and Chung-Lee."""
import os
import re

import contact_explicite_amorti as cea
import kvcases as kv

SCHEMAS = {"cd": "dynamique_explicite", "tch": "dynamique_explicite_tchamwa", "zh": "dynamique_explicite_zhai",
           "cl": "dynamique_explicite_chung_lee"}
T_RELAIS = 5e-6
TEMPSFIN = 6e-6
TOL_PAS = 1e-2
RE_INCR = re.compile(r"INCREMENT DE CHARGE : (\d+)\s+intensite \S+\s+t= (\S+) dt= (\S+)")
FONCTIONS = ("les_fonctions_nD\n"
             "  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
             "    fct= 1 + (temps_courant > %r)\n  fin_parametres_fonction_expression_litterale_\n"
             "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
             "  fin_parametres_fonction_expression_litterale_\n" % T_RELAIS)


def commande(rep, modele, type_calcul, tempsfin, controle="  SAUVEGARDE 0\n", fonctions="", type_contact=2):
    """The blocks' command file with type_calcul, the steps of 1e-6 (the explicit schemes lower
    them to their critical step), no damping."""
    cea.commande(rep, modele, "dynamique_explicite\n", penalisation=100.)
    chemin = os.path.join(rep, "p.info")
    with open(chemin) as f:
        texte = f.read()
    debut, fin = texte.index("para_dedies_dynamique"), texte.index("para_contact")
    texte = (texte[:debut] + texte[fin:]).replace("TYPE_DE_CALCUL\ndynamique_explicite\n",
                                                  "TYPE_DE_CALCUL\n" + type_calcul)
    texte = texte.replace("choix_materiaux", fonctions + "choix_materiaux", 1)
    texte = texte.replace("DELTAt COEF_PASCRITIQUE 0.5", "DELTAt 1e-6").replace("TEMPSFIN 5.e-5", "TEMPSFIN %r" % tempsfin)
    texte = texte.replace("  SAUVEGARDE 0\n", controle).replace("CONTACT_TYPE 2", "CONTACT_TYPE %d" % type_contact)
    kv.ecrit(chemin, texte)


def lance(exe, ech, rep, nom):
    code, sortie = kv.lance(exe, rep, "p")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    return sortie


def pas_apres(sortie):
    """The steps of the explicit increments past the switch but the last (onto TEMPSFIN)."""
    return [float(dt) for _, t, dt in RE_INCR.findall(sortie)
            if float(t) - float(dt) >= T_RELAIS * (1. - 1e-9) and float(t) < TEMPSFIN * (1. - 1e-9)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # in the sanitized build: 3D, the central differences and Chung-Lee
    sanitise = kv.sanitise(exe)
    for modele in ("3D",) if sanitise else cea.MODELES:
        seul = {}
        for s, algo in SCHEMAS.items():
            if sanitise and s not in ("cd", "cl"):
                continue
            rep = kv.dossier("apres_statique")
            commande(rep, modele, algo + "\n", TEMPSFIN)
            sortie = lance(exe, ech, rep, "%s %s seul" % (modele, s))
            p = pas_apres(sortie) if sortie else []
            if ech.verifie(bool(p), "%s %s seul: pas de pas lu" % (modele, s)):
                seul[s] = max(p)
        lignes = [(st, "combiner", 2) for st in ("non_dynamique",)] + \
                 [(st, "reprise", t) for st in ("non_dynamique", "non_dyna_contact") for t in (2, 1)]
        for (statique, chemin, type_contact), s in [(l, s) for l in lignes for s in SCHEMAS if s in seul]:
            nom = "%s %s (type %d) -> %s (%s)" % (modele, statique, type_contact, s, chemin)
            rep = kv.dossier("apres_statique")
            if chemin == "combiner":
                commande(rep, modele, "combiner\n  liste_algorithmes_a_combiner_\n  %s\n  %s\n"
                         "  fin_liste_algorithmes_a_combiner_\n  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n"
                         "    gestion_sauvegarde_ f_valide\n" % (statique, SCHEMAS[s]), TEMPSFIN, fonctions=FONCTIONS)
            else:
                commande(rep, modele, statique + "\n", T_RELAIS, "  SAUVEGARDE 1\n", type_contact=type_contact)
                premiere = lance(exe, ech, rep, nom + ", calcul statique")
                if premiere is None or not RE_INCR.findall(premiere):
                    continue
                dernier = RE_INCR.findall(premiere)[-1][0]
                commande(rep, modele, SCHEMAS[s] + "\n", TEMPSFIN, "  SAUVEGARDE 0\n  RESTART %s\n" % dernier)
            sortie = lance(exe, ech, rep, nom)
            if sortie is None:
                continue
            p = pas_apres(sortie)
            if not ech.verifie(bool(p), "%s: pas de pas apres le relais" % nom):
                continue
            ech.verifie("le pas critique tient compte de la raideur de penalisation du contact" in sortie,
                        "%s: le pas abaisse n'est pas dit" % nom)
            ech.verifie(max(p) <= seul[s] * (1. + TOL_PAS),
                        "%s: pas %.6g apres le relais (le premier %.6g), %.6g pour %s seul abaisse par le contact"
                        % (nom, max(p), p[0], seul[s], s))
            print("%-52s premier pas %.6g, plus grand %.6g (seul %.6g)" % (nom, p[0], max(p), seul[s]))
    ech.fin()


if __name__ == "__main__":
    main()
