"""Elements whose integration-point quantities cannot be computed for the end-of-run
listing: the element is named, its block of the .res says so, every other element and the
other files (.ddl, .reac) are written, and the run ends with exit 1.
  - base_non_inversible: a static bar whose second node is sent to y = 1e18 (its base has
    no inverse at the output);
  - sfe_condition_tangente: an SFE3C strip whose edge has an absurd tangent condition: the
    calculation stops before its end (calcul non abouti, at t = 0) and the curvature of two
    elements cannot be computed for the listing.
"""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.join(kv.ICI, "resultats_elements_en_echec")
BLOC = r"&{48}\n   element (\d+) du maillage 1\n&{48}"


def cas(exe, ech, nom, racine, nb_elements, en_echec, attendus=()):
    rep = kv.dossier("echec_" + nom)
    for f in os.listdir(os.path.join(ICI, nom)):
        shutil.copy(os.path.join(ICI, nom, f), rep)
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == 1, "%s: code de sortie %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.verifie("erreur  detectee" not in sortie, "%s: l'exception atteint main\n%s" % (nom, kv.fin_de_sortie(sortie)))
    for e in en_echec:
        ech.verifie("les grandeurs aux points d'integration de l'element %d du maillage 1 n'ont pas pu etre "
                    "calculees" % e in sortie, "%s: element %d non nomme\n%s" % (nom, e, kv.fin_de_sortie(sortie)))
    ech.verifie("resultats incomplets : les grandeurs aux points d'integration de %d element(s)" % len(en_echec)
                in sortie, "%s: pas de bilan des elements en echec" % nom)
    for motif in attendus:
        ech.verifie(re.search(motif, sortie) is not None, "%s: pas de message %r" % (nom, motif))
    for ext in (".ddl", ".reac"):
        ech.verifie(os.path.exists(os.path.join(rep, racine + ext)), "%s: pas de fichier %s" % (nom, ext))
    with open(os.path.join(rep, racine + ".res")) as f:
        res = f.read()
    blocs = re.split(BLOC, res)
    # blocs: text before, then (number, content) pairs
    numeros = [int(n) for n in blocs[1::2]]
    ech.verifie(numeros == list(range(1, nb_elements + 1)), "%s: blocs du .res %s" % (nom, numeros))
    for n, contenu in zip(numeros, blocs[2::2]):
        echec = "n'ont pas pu etre calculees" in contenu
        ech.verifie(echec == (n in en_echec), "%s: bloc de l'element %d (echec %s)" % (nom, n, echec))
        if not echec:
            ech.verifie("Sig" in contenu or "SIG" in contenu or "Contrainte" in contenu or "Eps" in contenu,
                        "%s: bloc de l'element %d sans grandeurs:\n%s" % (nom, n, contenu[:400]))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas(exe, ech, "base_non_inversible", "barre", 1, [1])
    cas(exe, ech, "sfe_condition_tangente", "bande", 40, [2, 22], [r"calcul non abouti"])
    ech.fin()


if __name__ == "__main__":
    main()
