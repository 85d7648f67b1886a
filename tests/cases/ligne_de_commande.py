"""Command lines that cannot be used: an option without its file, an unknown option, or no
argument with no answer at the console end the run at once with the usage and exit code 2,
without writing "ancienNom"; "-h" asks for the usage and ends with code 0."""
import os

import kvcases as kv

USAGE = ("\n usage: KVpp -[fnxh] <fichier>\n    -h rappel de l'usage"
         "\n    -f execution avec le fichier de commande qui suit")

# name, arguments, expected exit code, text expected in the output
CAS = [
    ("-f sans fichier", ["-f"], 2, "\n usage: -f <nom_fichier_entree>\n"),
    ("-n sans fichier", ["-n"], 2, "\n usage: -n <nom_fichier_sortie(sans le .info)>\n"),
    ("option inconnue", ["-q"], 2, USAGE),
    ("sans argument ni reponse", [], 2, "\n entrer la racine du nom du fichier .info :\n"),
    ("aide", ["-h"], 0, USAGE),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, args, code_attendu, motif in CAS:
        rep = kv.dossier("ligne_de_commande")
        code, sortie = kv.lance(exe, rep, None, attente=60, args=args)
        print("%-26s code %d" % (nom, code))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code == code_attendu, "%s: code de sortie %d au lieu de %d\n%s"
                    % (nom, code, code_attendu, kv.fin_de_sortie(sortie)))
        ech.verifie(motif in sortie and USAGE in sortie, "%s: pas d'usage\n%s" % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie(sortie.rstrip().endswith("fin KORVEL++                          |\n ============================"
                                             "================================="),
                    "%s: pas de boite de fin\n%s" % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie(not os.path.exists(os.path.join(rep, "ancienNom")), "%s: ancienNom ecrit" % nom)
    ech.fin()


if __name__ == "__main__":
    main()
