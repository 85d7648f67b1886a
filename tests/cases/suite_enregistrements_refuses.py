"""A further part of the command file (_suite_point_info_) reads charges, blocages, the
control sections, resultats and the updates of user constants; a section of the first part
it does not take is passed over with its records; a record of no section at all is refused
with its file and line, exit 1, as in the first part.

The fixture: the bar of calcul_non_abouti (two hexahedra held at x = 0, pulled at x = 2),
static, to TEMPSFIN 1, then a further part. Rows:
  - accepted: controle with TEMPSFIN 2 (the run ends at 2, exit 0); the same after a section of
    the first part (choix_materiaux and its record), passed over;
  - refused: a misspelt section (controlle, then its TEMPSFIN; charge, then its load), a
    control parameter out of any section (TEMPSFIN 2). These were passed over in silence: the
    run ended at 1 with exit 0, the load not added."""
import os
import re

import calcul_non_abouti as cna
import kvcases as kv

CONTROLE = "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n"
SUITES = [
    # name, further part, refused record (None: accepted)
    ("controle", "controle\n  TEMPSFIN 2.\n", None),
    ("section du premier passee", "choix_materiaux\n  E_BARRE MAT\ncontrole\n  TEMPSFIN 2.\n", None),
    ("section mal ecrite controlle", "controlle\n  TEMPSFIN 2.\n", "controlle"),
    ("section mal ecrite charge", "charge\n  N_BOUT PONCTUELLE 1. 0. 0.\ncontrole\n  TEMPSFIN 2.\n", "charge"),
    ("parametre hors section", "TEMPSFIN 2.\n", "TEMPSFIN 2."),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, suite, refuse in SUITES:
        rep = kv.dossier("suite_enregistrements_refuses")
        cna.commande_barre(CONTROLE)(rep, "barre")
        chemin = os.path.join(rep, "barre.info")
        texte = open(chemin).read()
        assert texte.count("_fin_point_info_") == 1
        texte = texte.replace("_fin_point_info_", "_suite_point_info_\n" + suite + "_fin_point_info_")
        kv.ecrit(chemin, texte)
        code, sortie = kv.lance(exe, rep, "barre")
        fin = kv.fin_de_sortie(sortie, 20)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        if refuse is None:
            ech.verifie(code == 0 and ">>>> temps fin (2) atteint" in sortie, "%s: code %d\n%s" % (nom, code, fin))
            continue
        ligne = texte.splitlines().index(refuse) + 1
        ech.verifie(code == 1, "%s: code %d au lieu de 1\n%s" % (nom, code, fin))
        ech.verifie("l'enregistrement \"%s\" n'est lu par aucune section" % refuse in sortie
                    and re.search(r"fichier courant ouvert en lecture =\s*barre\.info", sortie)
                    and re.search(r"numero de la ligne\s+courante =\s*%d\b" % ligne, sortie),
                    "%s: refus de \"%s\", fichier barre.info ligne %d, attendu\n%s" % (nom, refuse, ligne, fin))
    ech.fin()


if __name__ == "__main__":
    main()
