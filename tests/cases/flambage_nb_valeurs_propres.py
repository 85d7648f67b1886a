"""The number of buckling modes asked of the column of the folder flambage_nb_valeurs_propres
(ten 20-node hexahedra, 384 degrees of freedom, clamped at x = 0, compressed at x = 20),
whose command file asks for 2147483648 modes after methode_et_nbDeValeurPropre=.

Each row of the table rewrites that number (or removes the block PARA_TYPE_DE_CALCUL) and
runs the calculation:
- a number that is not a whole number from 1 to 2147483647 is refused at reading, with
  the word written, before any increment: exit 1;
- without the block the reading stops naming it: exit 1;
- more modes than degrees of freedom: the run says it seeks at most 384, finds fewer
  (KG vanishes on the displacements constant along the column), writes those it found,
  sorted, none of them 0, the first ones equal to those of a run that asks for 2 (to 1e-10), says how
  many it found, and exits 1 in bounded time;
- 2 modes: exit 0, two modes."""
import os
import re
import shutil

import kvcases as kv
from flambage_colonne import lit_flamb

DONNEES = os.path.join(kv.ICI, "flambage_nb_valeurs_propres")
LIGNE = "  methode_et_nbDeValeurPropre= 1 2147483648\n"
ENTIER = "doit etre un entier de 1 a 2147483647 et non "
BLOC = "demande le bloc PARA_TYPE_DE_CALCUL"
NDDL = 384

# name, the number written (None: no block), kind of end: "lecture" (refused at reading,
# pattern of the message), "borne" (more than the degrees of freedom), "normal"
CAS = [
    ("2^31", "2147483648", "lecture", ENTIER + "2147483648"),
    ("zero", "0", "lecture", ENTIER + "0\n"),
    ("fraction", "0.5", "lecture", ENTIER + "0.5"),
    ("negatif", "-3", "lecture", ENTIER + "-3"),
    ("sans bloc", None, "lecture", BLOC),
    ("1000", "1000", "borne", None),
    ("1e8", "100000000", "borne", None),
    ("deux", "2", "normal", None),
]


def prepare(nom, nombre):
    rep = kv.dossier("flambage_nb_" + re.sub(r"\W", "_", nom))
    for f in os.listdir(DONNEES):
        shutil.copy(os.path.join(DONNEES, f), rep)
    chemin = os.path.join(rep, "colonne.info")
    with open(chemin) as f:
        texte = f.read()
    assert LIGNE in texte, "ligne du nombre de modes non trouvee"
    if nombre is None:
        texte = texte.replace("PARA_TYPE_DE_CALCUL\n" + LIGNE, "")
    else:
        texte = texte.replace(LIGNE, LIGNE.replace("2147483648", nombre))
    kv.ecrit(chemin, texte)
    return rep


def valeurs(rep):
    chemin = os.path.join(rep, "colonne.flamb")
    return [v for v, _ in lit_flamb(chemin)] if os.path.exists(chemin) else []


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    reference = None
    resultats = {}
    for nom, nombre, fin, motif in CAS:
        rep = prepare(nom, nombre)
        code, sortie = kv.lance(exe, rep, "colonne", attente=600)
        resultats[nom] = (code, sortie, valeurs(rep))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if fin == "lecture":
            ech.verifie(code == 1, "%s: code de sortie %d" % (nom, code))
            ech.verifie(motif in sortie, "%s: message %r absent\n%s" % (nom, motif, kv.fin_de_sortie(sortie)))
            ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: le calcul a commence" % nom)
        elif fin == "normal":
            ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            v = resultats[nom][2]
            if ech.verifie(len(v) == int(nombre), "%s: %d modes ecrits" % (nom, len(v))):
                reference = v
    for nom, nombre, fin, _ in CAS:
        if fin != "borne":
            continue
        code, sortie, v = resultats[nom]
        ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        borne = "%s valeurs propres demandees, mais le probleme n'a que %d degres de liberte" % (nombre, NDDL)
        ech.verifie(borne in sortie, "%s: message de la borne absent\n%s" % (nom, kv.fin_de_sortie(sortie)))
        m = re.search(r"(\d+) valeur\(s\) propre\(s\) de flambement trouvee\(s\) sur %s demandee\(s\)" % nombre, sortie)
        if not ech.verifie(m is not None, "%s: nombre de modes trouves non dit\n%s" % (nom, kv.fin_de_sortie(sortie))):
            continue
        trouves = int(m.group(1))
        print("%s: %d modes trouves, de %.6g a %.6g" % (nom, trouves, v[0] if v else 0., v[-1] if v else 0.))
        ech.verifie(9 < trouves < NDDL, "%s: %d modes trouves" % (nom, trouves))
        ech.verifie(len(v) == trouves, "%s: %d modes ecrits pour %d trouves" % (nom, len(v), trouves))
        ech.verifie("valeur propre non convergee" not in sortie, "%s: valeur non convergee" % nom)
        ech.verifie(all(x > 0. for x in v), "%s: valeur nulle ou negative ecrite" % nom)
        ech.verifie(all(a <= b for a, b in zip(v, v[1:])), "%s: modes non tries" % nom)
        if reference is not None and v:
            # the .flamb holds every digit: the subspaces of 2 and of 384 vectors settle each value
            # to the iteration's tolerance (1e-12), not to the last bit
            egaux = len(v) >= 2 and all(abs(a - b) <= 1e-10 * abs(b) for a, b in zip(v[:2], reference))
            ech.verifie(egaux, "%s: premiers modes %s au lieu de %s" % (nom, v[:2], reference))
    ech.fin()


if __name__ == "__main__":
    main()
