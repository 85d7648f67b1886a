"""combiner: its stops before TEMPSFIN, its sub-calculations past their own TEMPSFIN, and the
refusals of its reading, on the oscillator of the manual's calc-combiner (a bar, an end
mass, a static part then Newmark).

Stops: a combined run that does not reach its TEMPSFIN says "calcul non abouti" and exits 1,
writing no column tables, as each calculation alone (it exited 0 with the tables of the
state reached), and its listing files (.ddl, .reac) begin with the state they hold and the
TEMPSFIN of the calculation run, a combination's own and not that of its last part. Rows: the static bar under MAXINCRE 3 of 4 increments, alone and as the only
sub-calculation; the oscillator under MAXINCRE 5, all in turn and with the choice function;
a choice function that names a sub-calculation past its own TEMPSFIN; two static parts
whose own TEMPSFIN, 0.5 and 0.75, stop the combination short of its 1 (the headers named
the 0.75 of the last part).

A part's own TEMPSFIN: the static part with its own TEMPSFIN 1e-3 in the block of its
parameters. Once the time is past it, the part computes nothing more and the other goes
on: no increment with a negative step (there were 100, and with every pass validated the
time went back and forth until 400 tries, exit 0 at t = 0.00103), the run ends at TEMPSFIN
with exit 0, and without the validation function it ends where the same run without the
part's TEMPSFIN ends (the Newmark part validates every increment in both).

Reading: a misspelt sub-calculation (first, between two, after the parameters of the one
before) is refused as the misspelt type of a plain calculation is, and so are a missing
fin_liste_algorithmes_a_combiner_, a misspelt liste_algorithmes_a_combiner_ (the message
quotes the record whole, apart from the place: it ran into the name of the reading
function), a ==PARA_SPECIFIQUE_SOUS_ALGO== block of a part that does
not exist or without its end, and a choice function that does not exist: exit 1 before any
increment, the message naming the file and the line of the record at fault.
"""
import os
import re

import kvcases as kv

LISTE = ("  liste_algorithmes_a_combiner_\n  non_dynamique\n  dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n"
         "    beta_et_gamma= 0.25 0.5\n  fin_liste_algorithmes_a_combiner_\n")
CHOIX = "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"
BASE = ("dimension 1\nTYPE_DE_CALCUL\ncombiner\n" + LISTE + CHOIX +
        "nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 1000.\nelements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n"
        " N_ENC 1\n N_BOUT 2\n E_BARRE 1\n"
        "les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
        "    fct= 1 + (temps_courant > 0.00075)\n  fin_parametres_fonction_expression_litterale_\n"
        "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n  fin_parametres_fonction_expression_litterale_\n"
        "choix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    200000. 0.3\n"
        "masse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE 100.\ncharges\n  N_BOUT PONCTUELLE 20.\n"
        "blocages\n  N_ENC UX\nmasse_addi\n  N_BOUT 0.01961\n"
        "controle\n  DELTAt 3.141592653589793e-5\n  TEMPSFIN 4.141592653589793e-3\n  SAUVEGARDE 0\n"
        "==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n  DELTAt 5.e-4\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n"
        "resultats\n  COPIE 0\n_fin_point_info_\n")
TEMPSFIN = 4.141592653589793e-3

STATIQUE = ("dimension 1\nTYPE_DE_CALCUL\n%s"
            "nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 1000.\nelements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n"
            " N_ENC 1\n N_BOUT 2\n E_BARRE 1\nchoix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n"
            "    200000. 0.3\nmasse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE 100.\ncharges\n"
            "  N_BOUT PONCTUELLE 20.\nblocages\n  N_ENC UX\ncontrole\n  DELTAt 0.25\n  TEMPSFIN 1.\n  MAXINCRE 3\n"
            "  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")


def remplace(texte, ancien, nouveau):
    assert ancien in texte, ancien
    return texte.replace(ancien, nouveau, 1)


def part_tempsfin(texte):
    return remplace(texte, "controle\n  DELTAt 5.e-4\n==FIN", "controle\n  DELTAt 5.e-4\n  TEMPSFIN 1.e-3\n==FIN")


SANS_CHOIX = remplace(BASE, CHOIX, "")
AVEC_VALIDATION = remplace(BASE, CHOIX, "  PARA_TYPE_DE_CALCUL\n    gestion_sauvegarde_ f_valide\n")

DEUX_STATIQUES = remplace(
    STATIQUE % ("combiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n  non_dynamique\n"
                "  fin_liste_algorithmes_a_combiner_\n"),
    "  MAXINCRE 3\n  SAUVEGARDE 0\n",
    "  SAUVEGARDE 0\n==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n  TEMPSFIN 0.5\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n"
    "==PARA_SPECIFIQUE_SOUS_ALGO== 2\ncontrole\n  TEMPSFIN 0.75\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n")

# row, command file, the TEMPSFIN asked: stopped before it
ARRETS = [
    ("statique seul, MAXINCRE 3", STATIQUE % "non_dynamique\n", 1.),
    ("statique sous combiner, MAXINCRE 3",
     STATIQUE % "combiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n  fin_liste_algorithmes_a_combiner_\n",
     1.),
    ("oscillateur, tous a tour de role, MAXINCRE 5",
     remplace(SANS_CHOIX, "  SAUVEGARDE 0\n==PARA", "  SAUVEGARDE 0\n  MAXINCRE 5\n==PARA"), TEMPSFIN),
    ("oscillateur, fonction de choix, MAXINCRE 5",
     remplace(BASE, "  SAUVEGARDE 0\n==PARA", "  SAUVEGARDE 0\n  MAXINCRE 5\n==PARA"), TEMPSFIN),
    # the choice hands part 1 the increments after its own TEMPSFIN
    ("fonction de choix vers une partie finie",
     part_tempsfin(remplace(BASE, "fct= 1 + (temps_courant > 0.00075)", "fct= 1 + (temps_courant > 0.002)")), TEMPSFIN),
    ("deux statiques finies avant la combinaison", DEUX_STATIQUES, 1.),
]
ENTETE = re.compile(r"# calcul non abouti : etat au temps (\S+) \(increment (\d+)\), TEMPSFIN (\S+)\n")

# row, command file, the record changed, its replacement, its line in the file: refused
def ligne_de(texte, record):
    return texte.splitlines().index(record) + 1


REFUS = []
for nom, ancien, nouveau, record in (
        ("sous-algorithme mal ecrit entre deux", "  non_dynamique\n  dynamique_implicite\n",
         "  non_dynamique\n  dynamique_implicte\n  dynamique_implicite\n", "  dynamique_implicte"),
        ("sous-algorithme mal ecrit en premier", "  liste_algorithmes_a_combiner_\n  non_dynamique\n",
         "  liste_algorithmes_a_combiner_\n  non_dynamiqe\n  non_dynamique\n", "  non_dynamiqe"),
        ("sous-algorithme mal ecrit apres des parametres", "    beta_et_gamma= 0.25 0.5\n",
         "    beta_et_gamma= 0.25 0.5\n  dynamique_implicte\n", "  dynamique_implicte"),
        ("fin_liste_algorithmes_a_combiner_ absent", "  fin_liste_algorithmes_a_combiner_\n", "", None),
        ("liste_algorithmes_a_combiner_ mal ecrit", "  liste_algorithmes_a_combiner_\n",
         "  liste_algorithme_a_combiner_\n", "  liste_algorithme_a_combiner_"),
        ("bloc specifique d'un sous-algorithme absent", "==PARA_SPECIFIQUE_SOUS_ALGO== 1",
         "==PARA_SPECIFIQUE_SOUS_ALGO== 3", "==PARA_SPECIFIQUE_SOUS_ALGO== 3"),
        ("bloc specifique sans sa fin", "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n", "", "resultats"),
        ("fonction de choix absente", "    choix_algo_ f_choix\n", "    choix_algo_ f_absente\n",
         "    choix_algo_ f_absente"),
        # the name is the type's own, whole: no key word is searched in it
        *[("sous-algorithme mal ecrit %s" % faux, "  non_dynamique\n", "  %s\n" % faux, "  " + faux)
          for faux in ("non_dynamiquezz", "dynamique_implicite_xx", "xnon_dynamique",
                       "non_dynamique x")],
        # the central differences' variants 1 and 2 run alone only: as the part after the
        # static one, as the only part, and before a part of variant 3
        *[("differences centrees variante %d %s" % (v, ou), ancien, nouveau % v, "    type_cal_equilibre= %d" % v)
          for v in (1, 2)
          for ou, ancien, nouveau in (
              ("apres la statique", "  dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    beta_et_gamma= 0.25 0.5\n",
               "  dynamique_explicite\n  PARA_TYPE_DE_CALCUL\n    type_cal_equilibre= %d\n"),
              ("seule", "  non_dynamique\n  dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    beta_et_gamma= 0.25 0.5\n",
               "  dynamique_explicite\n  PARA_TYPE_DE_CALCUL\n    type_cal_equilibre= %d\n"),
              ("avant la variante 3", "  non_dynamique\n  dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n"
               "    beta_et_gamma= 0.25 0.5\n",
               "  dynamique_explicite\n  PARA_TYPE_DE_CALCUL\n    type_cal_equilibre= %d\n  dynamique_explicite\n"))],
        # a type that computes no increment, by each of its names
        *[("sous-algorithme refuse %s" % nom, "  non_dynamique\n", "  %s\n" % nom, "  " + nom)
          for nom in ("non_dynamique_avec_contact", "NON_DYNA_CONT", "non_dyna_contact")]):
    texte = remplace(BASE, ancien, nouveau)
    # without the end of the list, the record taken for a sub-calculation: the master's parameters
    ligne = (ligne_de(texte, record) if record else
             [i for i, l in enumerate(texte.splitlines()) if l == "  PARA_TYPE_DE_CALCUL"][1] + 1)
    REFUS.append((nom, texte, ligne))

# the message that names the record's text
EXTRAITS = {"liste_algorithmes_a_combiner_ mal ecrit": "il n'existe pas sur la ligne \"liste_algorithme_a_combiner_\", %s\n"}
# the variant refused names its sub-calculation, the record of its type and its value
for v in (1, 2):
    for ou, numero, ligne in (("apres la statique", 2, 6), ("seule", 1, 5), ("avant la variante 3", 1, 5)):
        EXTRAITS["differences centrees variante %d %s" % (v, ou)] = (
            "le sous-algorithme %d de combiner (dynamique_explicite, fichier c.info ligne %d) a type_cal_equilibre= %d"
            " : sous combiner seule la variante 3" % (numero, ligne, v))


def lance(exe, texte):
    rep = kv.dossier("combiner_arrets")
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    code, sortie = kv.lance(exe, rep, "c")
    return rep, code, sortie


def pas(sortie):
    return [float(x) for x in re.findall(r"INCREMENT DE CHARGE : \d+ .*? dt= (\S+)", sortie)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, texte, tempsfin in ARRETS:
        rep, code, sortie = lance(exe, texte)
        fin = kv.fin_de_sortie(sortie, 15)
        print("%-55s code %d" % (nom, code))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        ech.verifie(code == 1 and "calcul non abouti" in sortie, "%s: code %d\n%s" % (nom, code, fin))
        ech.verifie(not os.path.exists(os.path.join(rep, "c1_dpl.points")),
                    "%s: tableau en colonnes d'un calcul non abouti" % nom)
        console = re.search(r"temps atteint : (\S+) \(TEMPSFIN (\S+)\)", sortie)
        for f in ("c.ddl", "c.reac"):
            chemin = os.path.join(rep, f)
            mo = ENTETE.match(open(chemin).read()) if os.path.exists(chemin) else None
            if not ech.verifie(mo is not None, "%s: %s sans l'en-tete d'un calcul non abouti" % (nom, f)):
                continue
            # the header's digits are those of the listings
            ech.verifie(abs(float(mo.group(3)) - tempsfin) <= 1e-12 * tempsfin,
                        "%s: %s nomme TEMPSFIN %s au lieu de %r" % (nom, f, mo.group(3), tempsfin))
            # the console prints 6 digits
            ech.verifie(console is not None and abs(float(console.group(1)) - float(mo.group(1)))
                        <= 1e-5 * float(mo.group(1)),
                        "%s: %s donne le temps %s, la console %s" % (nom, f, mo.group(1), console and console.group(1)))

    resultats = {}
    for nom, texte in (("sans TEMPSFIN propre", SANS_CHOIX), ("TEMPSFIN propre", part_tempsfin(SANS_CHOIX)),
                       ("TEMPSFIN propre, chaque passe validee", part_tempsfin(AVEC_VALIDATION))):
        rep, code, sortie = lance(exe, texte)
        fin = kv.fin_de_sortie(sortie, 15)
        negatifs = [d for d in pas(sortie) if d <= 0.]
        print("%-55s code %d, %d increments, %d pas negatifs" % (nom, code, len(pas(sortie)), len(negatifs)))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        if not ech.verifie(code == 0 and ">>>> temps fin (%g) atteint" % TEMPSFIN in sortie,
                           "%s: code %d\n%s" % (nom, code, fin)):
            continue
        ech.verifie(not negatifs, "%s: %d increments de pas negatif" % (nom, len(negatifs)))
        resultats[nom] = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]
    if "sans TEMPSFIN propre" in resultats and "TEMPSFIN propre" in resultats:
        a, b = resultats["sans TEMPSFIN propre"], resultats["TEMPSFIN propre"]
        # the same increments validated by the same part: the same operations
        ech.verifie(abs(a - b) <= 1e-12 * abs(a), "TEMPSFIN propre: u = %r, sans: %r" % (b, a))

    for nom, texte, ligne in REFUS:
        rep, code, sortie = lance(exe, texte)
        fin = kv.fin_de_sortie(sortie, 15)
        lieu = "fichier c.info ligne %d" % ligne
        print("%-55s code %d%s" % (nom, code, "" if lieu in sortie else " sans " + lieu))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        ech.verifie(code == 1 and "INCREMENT DE CHARGE" not in sortie, "%s: code %d\n%s" % (nom, code, fin))
        ech.verifie(lieu in sortie, "%s: le message ne nomme pas %s\n%s" % (nom, lieu, fin))
        if nom in EXTRAITS:
            # the record's text whole, apart from what follows it
            extrait = EXTRAITS[nom] % lieu if "%s" in EXTRAITS[nom] else EXTRAITS[nom]
            ech.verifie(extrait in sortie, "%s: pas de [%s]\n%s" % (nom, extrait, fin))
    ech.fin()


if __name__ == "__main__":
    main()
