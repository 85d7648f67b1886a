"""Command lines that cannot be used: an option without its file, an unknown option, an
option whose file is followed by other words (a second -f among them), or no argument with no answer
at the console end the run at once with the usage and exit code 2, without writing
"ancienNom"; "-h" asks for the usage and ends with code 0. An answer of the console that
holds a control character (bytes piped in) is no file name: it is not kept, and the
question comes again."""
import os
import subprocess

import kvcases as kv

USAGE = ("\n usage: KVpp -[fnxh] <fichier>\n    -h rappel de l'usage"
         "\n    -f execution avec le fichier de commande qui suit")

CONTROLE = "\n *** la reponse lue contient un caractere de controle : ce n'est pas un nom de fichier"

# name, arguments, console input (None: none), expected exit code, text expected in the output
CAS = [
    ("-f sans fichier", ["-f"], None, 2, "\n usage: -f <nom_fichier_entree>\n"),
    ("-n sans fichier", ["-n"], None, 2, "\n usage: -n <nom_fichier_sortie(sans le .info)>\n"),
    ("option inconnue", ["-q"], None, 2, USAGE),
    ("sans argument ni reponse", [], None, 2, "\n entrer la racine du nom du fichier .info :\n"),
    ("aide", ["-h"], None, 0, USAGE),
    ("deux -f", ["-f", "barre", "-f", "autre"], None, 2,
     "\n *** ligne de commande: rien ne doit suivre -f barre, on a lu ensuite : -f autre\n"),
    ("un mot apres -n", ["-n", "barre", "autre"], None, 2,
     "\n *** ligne de commande: rien ne doit suivre -n barre, on a lu ensuite : autre\n"),
    ("option collee -ff", ["-ff", "barre"], None, 2, USAGE),
    ("lettre sans tiret", ["xf", "barre"], None, 2, USAGE),
    ("reponse d'octets", [], b"a\x01b\x7f\n", 2, CONTROLE),
    ("nom a construire d'octets", [], b"n\nnouveau\x1b[0m\n", 2, CONTROLE),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, args, console, code_attendu, motif in CAS:
        rep = kv.dossier("ligne_de_commande")
        if console is None:
            code, sortie = kv.lance(exe, rep, None, attente=60, args=args)
        else:
            p = subprocess.run([exe] + args, cwd=rep, input=console, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, timeout=60)
            code, sortie = p.returncode, p.stdout.decode("utf-8", "replace")
        print("%-26s code %d" % (nom, code))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code == code_attendu, "%s: code de sortie %d au lieu de %d\n%s"
                    % (nom, code, code_attendu, kv.fin_de_sortie(sortie)))
        ech.verifie(motif in sortie and USAGE in sortie, "%s: pas d'usage\n%s" % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie(sortie.rstrip().endswith("fin KORVEL++                          |\n ============================"
                                             "================================="),
                    "%s: pas de boite de fin\n%s" % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie(not os.path.exists(os.path.join(rep, "ancienNom")), "%s: ancienNom ecrit" % nom)

    # an answer refused for its control character, then a good one: the question comes again
    rep = kv.dossier("ligne_de_commande")
    p = subprocess.run([exe], cwd=rep, input=b"\x00\x02abc\nx\n", stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, timeout=60)
    sortie = p.stdout.decode("utf-8", "replace")
    ech.verifie(not kv.rapport_sanitizer(sortie), "octets puis x: rapport du sanitizer\n" + sortie)
    ech.verifie(p.returncode == 0, "octets puis x: code de sortie %d\n%s" % (p.returncode, kv.fin_de_sortie(sortie)))
    ech.verifie(CONTROLE in sortie and sortie.count("entrer la racine du nom du fichier .info") == 2,
                "octets puis x: reponse non refusee ou question non reposee\n" + kv.fin_de_sortie(sortie))
    ech.verifie(os.path.exists(os.path.join(rep, "Korvelpp.xsd")), "octets puis x: pas de schema ecrit")
    ech.fin()


if __name__ == "__main__":
    main()
