"""Contact type 4 in a combined calculation: two unit cubes pressed together (the cubes of
relaxation_contact_types), TYPE_DE_CALCUL combiner.

Type 4 reads the internal force of its slave nodes, which only the static calculations pass
to the nodes. A plain dynamic calculation refuses it at reading; reached through combiner,
with the type given to the whole calculation or in the block of one sub-calculation, a
dynamic sub-calculation started with it and stopped at its first increment on an internal
"composante inexistante". Now the reading refuses it: exit 1, no increment, the message
naming the calculation, its number in the list, and the file and line of the CONTACT_TYPE
record that gave it to that sub-calculation. A dynamic sub-calculation whose own block
takes type 2 over the type 4 of the whole calculation is not refused: it runs to TEMPSFIN."""
import os
import re

import kvcases as kv
import relaxation_contact_types as cubes

MESSAGE = ("le type de contact 4 n'est pas disponible pour le calcul %s (sous-calcul %d de combiner) , "
           "seulement pour non_dynamique et non_dyna_contact ; prendre le type 2 (penalisation) , "
           "fichier c.info ligne %d")


def specifique(n, type_contact):
    return ("==PARA_SPECIFIQUE_SOUS_ALGO== %d\npara_contact\n  CONTACT_TYPE %d\n"
            "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n" % (n, type_contact))


def commande(liste, type_global, blocs):
    texte = cubes.commande("combiner\n  liste_algorithmes_a_combiner_\n"
                           + "".join("  %s\n" % a for a in liste)
                           + "  fin_liste_algorithmes_a_combiner_\n", type_global)
    texte = texte.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n")
    texte = re.sub(r"  DELTAt 1\.\n  TEMPSFIN 1\.\n  ITERATIONS 20000\n  PRECISION [^\n]*\n",
                   "  DELTAt 1.e-7\n  TEMPSFIN 5.e-7\n  ITERATIONS 20\n  PRECISION 1.e-8\n", texte)
    return texte.replace("resultats\n", blocs + "resultats\n")


def ligne_type_4(texte):
    """Line number of the only CONTACT_TYPE 4 record."""
    lignes = [i for i, l in enumerate(texte.split("\n"), 1) if l.strip() == "CONTACT_TYPE 4"]
    assert len(lignes) == 1, lignes
    return lignes[0]


# sub-calculations, CONTACT_TYPE of the whole calculation, specific blocks,
# the refused sub-calculation (number) or None when the run goes to its end
LIGNES = (
    ("global, Newmark", ["dynamique_implicite"], 4, "", 1),
    ("bloc du sous-calcul, Newmark", ["dynamique_implicite"], 2, specifique(1, 4), 1),
    ("global, statique puis Newmark", ["non_dynamique", "dynamique_implicite"], 4, "", 2),
    ("bloc du second sous-calcul", ["non_dynamique", "dynamique_implicite"], 2, specifique(2, 4), 2),
    ("global, relaxation", ["dynamique_relaxation_dynam"], 4, "", 1),
    ("global, Tchamwa", ["dynamique_explicite_tchamwa"], 4, "", 1),
    ("global 4, le bloc du Newmark prend le type 2", ["dynamique_implicite"], 4, specifique(1, 2), None),
)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, liste, type_global, blocs, refuse in LIGNES:
        rep = kv.dossier("combiner_contact_type_4")
        for m, z0 in (("haut", 1.), ("bas", 0.)):
            kv.ecrit(os.path.join(rep, m + ".kor"), cubes.kor(m.upper(), z0))
            kv.ecrit(os.path.join(rep, m + ".lis"), cubes.LIS)
        texte = commande(liste, type_global, blocs)
        kv.ecrit(os.path.join(rep, "c.info"), texte)
        code, sortie = kv.lance(exe, rep, "c", attente=120)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        increments = kv.increments(sortie)
        print("%s: code %d, %d increments" % (nom, code, len(increments)))
        if refuse is None:
            ech.verifie(code == 0 and "n'est pas disponible" not in sortie,
                        "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            ech.verifie(len(increments) >= 5, "%s: %d increments" % (nom, len(increments)))
            continue
        # the record that gave type 4: the global one, or the one of the block
        attendu = MESSAGE % (liste[refuse - 1], refuse, ligne_type_4(texte))
        ech.verifie(code == 1, "%s: code %d au lieu de 1" % (nom, code))
        ech.verifie(attendu in sortie, "%s: message attendu\n  %s\nsortie:\n%s"
                    % (nom, attendu, kv.fin_de_sortie(sortie)))
        ech.verifie(not increments and "composante inexistante" not in sortie,
                    "%s: le calcul a commence (%d increments)" % (nom, len(increments)))
    ech.fin()


if __name__ == "__main__":
    main()
