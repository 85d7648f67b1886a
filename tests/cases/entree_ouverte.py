"""Standard input held open by a batch runner (a pipe on which nothing comes, not a
terminal): no question waits for ever.
- After a reading error the question "voulez-vous sortir les informations..." takes its
  default at once: the run ends on its error exit (code 1).
- A question that does read the pipe ends on SIGTERM within seconds and never opens the
  interrupt menu: the interactive visualisation menu after a calculation with the orderly
  stop and code 143; the start-up dialogue without arguments, before the handler of the
  run is installed, by the default action of the signal."""
import os
import signal
import subprocess
import time

import kvcases as kv

KOR = """nom_maillage CUBE
noeuds
8 NOEUDS
1 0 0 0
2 1 0 0
3 1 1 0
4 0 1 0
5 0 0 1
6 1 0 1
7 1 1 1
8 0 1 1
elements
1 ELEMENTS
1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8
"""
LIS = " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n E_CUBE 1\n"
MENU = "definition des parametres de controle"


def info(loi="ISOELAS", tete="TYPE_DE_CALCUL\nnon_dynamique\n"):
    return kv.commande("< cube.kor\n< cube.lis\n",
                       ("  E_CUBE ACIER\n", "  ACIER %s\n    210000. 0.3\n" % loi),
                       "  E_CUBE 7.8e-9\n", "  N_HAUT PONCTUELLE 0. 0. -10.\n", "  N_BAS UX UY UZ\n",
                       "  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n", tete=tete)


def lance_entree_ouverte(exe, rep, args, attendu=None, attente=60):
    """Runs KVpp with a pipe as standard input, never written nor closed. With attendu, waits
    for that text in the output, then sends SIGTERM. Returns (exit code or None when it had
    to be killed, seconds from the signal or the start to the end, output)."""
    journal = os.path.join(rep, "journal.txt")
    with open(journal, "wb") as sortie_fichier:
        p = subprocess.Popen([exe] + args, cwd=rep, stdin=subprocess.PIPE, stdout=sortie_fichier,
                             stderr=subprocess.STDOUT)
        debut = time.time()
        if attendu is not None:
            while p.poll() is None and time.time() - debut < attente:
                with open(journal, "rb") as f:
                    if attendu in f.read().decode("utf-8", "replace"):
                        break
                time.sleep(0.05)
            time.sleep(0.3)            # the question is now waiting on the pipe
            debut = time.time()
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
        try:
            code = p.wait(timeout=attente)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            code = None
        duree = time.time() - debut
        p.stdin.close()
    with open(journal, "rb") as f:
        return code, duree, f.read().decode("utf-8", "replace")


# name, command file, arguments, text after which SIGTERM is sent (None: none sent),
# expected exit code, text expected in the output, closing box expected
CAS = [
    ("question apres une erreur de lecture", info(loi="LOI_INCONNUE"), ["-f", "cube"], None, 1,
     "voulez-vous sortir les informations actuellement lues ?", True),
    ("menu de visualisation", info(tete="TYPE_DE_CALCUL\nnon_dynamique avec plus visualisation\n"), ["-f", "cube"],
     "choix du module de visualisation interactive", 143, "fin du programme demande", True),
    ("dialogue de demarrage", None, [], "entrer la racine du nom du fichier .info", -signal.SIGTERM,
     "entrer la racine du nom du fichier .info", False),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, texte, args, attendu, code_attendu, motif, boite in CAS:
        rep = kv.dossier("entree_ouverte")
        kv.ecrit(os.path.join(rep, "cube.kor"), KOR)
        kv.ecrit(os.path.join(rep, "cube.lis"), LIS)
        if texte is not None:
            kv.ecrit(os.path.join(rep, "cube.info"), texte)
        code, duree, sortie = lance_entree_ouverte(exe, rep, args, attendu)
        print("%-38s code %s en %.1f s" % (nom, code, duree))
        if not ech.verifie(code is not None, "%s: attend toujours apres %.0f s\n%s" % (nom, duree, kv.fin_de_sortie(sortie))):
            continue
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code == code_attendu, "%s: code de sortie %d au lieu de %d\n%s"
                    % (nom, code, code_attendu, kv.fin_de_sortie(sortie)))
        ech.verifie(duree < 30, "%s: fin %.1f s apres le signal" % (nom, duree))
        ech.verifie(motif in sortie, "%s: pas de \"%s\"\n%s" % (nom, motif, kv.fin_de_sortie(sortie)))
        ech.verifie(MENU not in sortie, "%s: le menu d'interruption s'est ouvert\n%s" % (nom, kv.fin_de_sortie(sortie)))
        if boite:
            ech.verifie("fin KORVEL++" in sortie, "%s: pas de boite de fin\n%s" % (nom, kv.fin_de_sortie(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
