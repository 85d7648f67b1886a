"""The interrupt menu at a terminal: SIGINT, choice 4 (save the current state in the .BI),
then c. The run saves that one increment, then goes back to the SAUVEGARDE of its command
file (DERNIER_CALCUL: the last increment only) and ends normally: the restart file holds
the records 0, the one asked from the menu and the last, and its index lists those three."""
import os
import pty
import re
import signal
import subprocess
import time

import kvcases as kv

NB_INCREMENTS = 400
MENU = "(4)  sauvegarde de l'etat actuel dans le .BI"


def texte():
    dt = 1.0 / NB_INCREMENTS
    return kv.poutre_en_flexion(
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN 1.\n  MAXINCRE 100000\n  ITERATIONS 30\n"
        "  PRECISION 1.e-5\n  SAUVEGARDE DERNIER_CALCUL\n" % (dt, dt))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("interruption_sauvegarde")
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, 4, 1, 1, False)
    kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    kv.ecrit(os.path.join(rep, "poutre.info"), texte())
    journal = os.path.join(rep, "journal.txt")

    def sortie():
        with open(journal, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def attend(condition, delai=300):
        debut = time.time()
        while p.poll() is None and not condition() and time.time() - debut < delai:
            time.sleep(0.02)
        return condition()

    # the standard input is a terminal: SIGINT opens the menu
    maitre, esclave = pty.openpty()
    with open(journal, "wb") as f:
        p = subprocess.Popen([exe, "-f", "poutre"], cwd=rep, stdin=esclave, stdout=f, stderr=subprocess.STDOUT)
    os.close(esclave)
    interrompu = None
    try:
        if ech.verifie(attend(lambda: len(kv.increments(sortie())) >= 10), "le calcul n'a pas atteint l'increment 10"):
            interrompu = len(kv.increments(sortie()))
            p.send_signal(signal.SIGINT)
            if ech.verifie(attend(lambda: sortie().count(MENU) >= 1), "pas de menu apres SIGINT"):
                os.write(maitre, b"4\n")
                # the menu again after the choice, then go on
                if ech.verifie(attend(lambda: sortie().count(MENU) >= 2), "pas de menu apres le choix 4"):
                    os.write(maitre, b"c\n")
        code = p.wait(timeout=600)
    except subprocess.TimeoutExpired:
        p.kill()
        code = p.wait()
        ech.verifie(False, "le calcul ne finit pas apres le menu")
    finally:
        os.close(maitre)
    texte_sortie = sortie()
    ech.verifie(not kv.rapport_sanitizer(texte_sortie), "rapport du sanitizer\n" + texte_sortie)
    ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(texte_sortie)))
    faits = kv.increments(texte_sortie)
    ech.verifie(faits and faits[-1] == NB_INCREMENTS, "dernier increment calcule %s" % faits[-1:])
    if interrompu is None:
        ech.fin()

    with open(os.path.join(rep, "poutre.BI"), "rb") as f:
        bi = f.read().decode("utf-8", "replace")
    entetes = [int(n) for n in re.findall(r"INCREMENT_DE_CHARGE_:\s+(\d+)", bi)]
    with open(os.path.join(rep, "poutre.PI")) as f:
        mots = f.read().split()
    liste = [int(mots[2 + 3 * i + 1]) for i in range(int(mots[1]))]
    ech.verifie(len(entetes) == 3 and entetes[0] == 0 and entetes[2] == NB_INCREMENTS
                and interrompu <= entetes[1] < NB_INCREMENTS,
                "en-tetes du .BI %s (%d en tout) au lieu de 0, l'increment du menu (apres %d), %d"
                % (entetes[:6], len(entetes), interrompu, NB_INCREMENTS))
    ech.verifie(liste == entetes, "le .PI liste %s, le .BI %s" % (liste[:6], entetes[:6]))
    print("sauvegarde demandee apres l'increment %d: increments sauves %s" % (interrompu, entetes[:6]))
    ech.fin()


if __name__ == "__main__":
    main()
