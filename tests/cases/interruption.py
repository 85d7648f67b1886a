"""SIGINT during a longer calculation stops it in order (exit code 0, no sanitizer report);
the restart file then reads back: its index lists the increments saved before the stop, and
a run with RESTART set to the last of them goes on from there to the end."""
import os
import re
import signal
import subprocess
import time

import kvcases as kv


def texte(deltat, tempsfin, reprise=0):
    return kv.poutre_en_flexion(
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  MAXINCRE 100000\n  ITERATIONS 30\n  PRECISION 1.e-5\n  SAUVEGARDE 1\n"
        % (deltat, deltat, tempsfin) + ("  RESTART %d\n" % reprise if reprise else ""))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("interruption")
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, 20, 2, 4, False)
    kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    dt = 0.001                                   # 1000 increments: far longer than the wait below
    kv.ecrit(os.path.join(rep, "poutre.info"), texte(dt, 1.0))
    journal = os.path.join(rep, "journal.txt")
    with open(journal, "wb") as sortie_fichier:
        p = subprocess.Popen([exe, "-f", "poutre"], cwd=rep, stdin=subprocess.DEVNULL,
                             stdout=sortie_fichier, stderr=subprocess.STDOUT)
        debut = time.time()
        while p.poll() is None and time.time() - debut < 600:
            with open(journal, "rb") as f:
                if len(kv.increments(f.read().decode("utf-8", "replace"))) >= 4:
                    break
            time.sleep(0.05)
        encore = p.poll() is None
        if encore:
            p.send_signal(signal.SIGINT)
        try:
            code = p.wait(timeout=300)
        except subprocess.TimeoutExpired:
            p.kill()
            code = p.wait()
            ech.verifie(False, "le calcul ne s'arrete pas apres SIGINT")
    with open(journal, "rb") as f:
        sortie = f.read().decode("utf-8", "replace")
    ech.verifie(encore, "le calcul s'est termine avant l'interruption\n" + kv.fin_de_sortie(sortie))
    ech.verifie(not kv.rapport_sanitizer(sortie), "interruption: rapport du sanitizer\n" + sortie)
    ech.verifie(code == 0, "interruption: code de sortie %d au lieu de 0\n%s" % (code, kv.fin_de_sortie(sortie)))
    faits = kv.increments(sortie)
    ech.verifie(faits and max(faits) < 1000, "interruption: increments %s" % faits[-5:])

    # the restart file: its headers, and the index written when the file was closed
    with open(os.path.join(rep, "poutre.BI"), "rb") as f:
        bi = f.read().decode("utf-8", "replace")
    entetes = [int(n) for n in re.findall(r"INCREMENT_DE_CHARGE_:\s+(\d+)", bi)]
    ech.verifie(entetes and entetes == list(range(len(entetes))),
                "en-tetes du .BI: %s" % entetes[:10])
    chemin_pi = os.path.join(rep, "poutre.PI")
    if ech.verifie(os.path.exists(chemin_pi), "pas de .PI apres l'interruption"):
        with open(chemin_pi) as f:
            mots = f.read().split()
        liste = [int(mots[2 + 3 * i + 1]) for i in range(int(mots[1]))]
        ech.verifie(liste == entetes, "le .PI liste %s, le .BI %s" % (liste[-5:], entetes[-5:]))
    if not entetes or len(entetes) < 2:
        ech.fin()
    dernier = entetes[-1]

    # restart from the last saved increment, two more increments (and a half: the time
    # summed step by step may fall just short of or beyond (n + 2) dt) to the end
    kv.ecrit(os.path.join(rep, "poutre.info"), texte(dt, (dernier + 2.5) * dt, dernier))
    code, sortie2 = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie2), "reprise: rapport du sanitizer\n" + sortie2)
    ech.verifie(code == 0, "reprise a l'increment %d: code %d\n%s" % (dernier, code, kv.fin_de_sortie(sortie2)))
    suite = kv.increments(sortie2)
    ech.verifie(len(suite) in (2, 3) and suite == list(range(dernier + 1, dernier + 1 + len(suite))),
                "reprise a l'increment %d: increments calcules %s" % (dernier, suite))
    print("interrompu apres l'increment %d, reprise: increments %s" % (dernier, suite))
    ech.fin()


if __name__ == "__main__":
    main()
