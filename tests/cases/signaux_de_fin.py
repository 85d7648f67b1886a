"""Signals that end a long calculation, each in a fresh folder:
- SIGTERM: the orderly stop, with no console menu, within seconds, an exit code that is not
  0 (143); the index lists every increment of the restart file;
- two SIGINT in a row: the second may come while the first still waits for its polling
  point (the process then ends at once, code 130) or after it (the orderly stop, code 0);
- SIGINT and SIGTERM delivered together (the process stopped while they are sent): the
  one taken second ends the process at once (code 130 or 143, no closing box).
Whatever the way out, the index is consistent with the restart file: it lists increments
0 to k, each at an offset from which the next header is its own, and the restart file
holds at most one more header (an increment cut short); a run with RESTART k goes on
from there."""
import os
import re
import signal
import subprocess
import time

import kvcases as kv

DT = 0.001                    # 1000 increments: far longer than the waits below
MENU = "definition des parametres de controle"
BOITE = "fin KORVEL++"


def texte(tempsfin, reprise=0):
    return kv.poutre_en_flexion(
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  MAXINCRE 100000\n  ITERATIONS 30\n  PRECISION 1.e-5\n"
        "  SAUVEGARDE 1\n" % (DT, DT, tempsfin) + ("  RESTART %d\n" % reprise if reprise else ""))


def envoie_sigterm(p):
    p.send_signal(signal.SIGTERM)


def envoie_deux_sigint(p):
    p.send_signal(signal.SIGINT)
    p.send_signal(signal.SIGINT)


def envoie_ensemble(p):
    # both pending when the process goes on: the second is taken while the first waits
    p.send_signal(signal.SIGSTOP)
    time.sleep(0.2)
    p.send_signal(signal.SIGINT)
    p.send_signal(signal.SIGTERM)
    p.send_signal(signal.SIGCONT)


# name, what is sent, accepted exit codes, orderly stop expected (None: either)
CAS = [
    ("SIGTERM", envoie_sigterm, (143,), True),
    ("deux SIGINT", envoie_deux_sigint, (130, 0), None),
    ("SIGINT et SIGTERM ensemble", envoie_ensemble, (130, 143), False),
]


def lance_et_interromp(exe, rep, envoi):
    """Runs the long calculation, sends the signals after 4 increments; (still running when
    sent, exit code, seconds to the end, output)."""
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
        envoye = time.time()
        if encore:
            envoi(p)
        try:
            code = p.wait(timeout=60)
        except subprocess.TimeoutExpired:
            p.kill()
            code = p.wait()
        duree = time.time() - envoye
    with open(journal, "rb") as f:
        return encore, code, duree, f.read().decode("utf-8", "replace")


def index_coherent(rep, nom, ech):
    """Checks the index against the restart file; the last increment it lists, or None."""
    with open(os.path.join(rep, "poutre.BI"), "rb") as f:
        bi = f.read()
    entetes = [(m.start(), int(m.group(1))) for m in re.finditer(rb"INCREMENT_DE_CHARGE_:\s+(\d+)", bi)]
    numeros = [n for _, n in entetes]
    if not ech.verifie(numeros == list(range(len(numeros))), "%s: en-tetes du .BI %s" % (nom, numeros[:10])):
        return None
    with open(os.path.join(rep, "poutre.PI")) as f:
        mots = f.read().split()
    if not ech.verifie(len(mots) >= 2, "%s: .PI vide ou illisible: %s" % (nom, mots)):
        return None
    nb = int(mots[1])
    liste = [(int(mots[2 + 3 * i + 1]), int(mots[2 + 3 * i + 2])) for i in range(nb)]
    listes = [n for n, _ in liste]
    ech.verifie(listes == list(range(nb)) and len(numeros) - 1 <= nb <= len(numeros),
                "%s: le .PI liste %s, le .BI %s" % (nom, listes[-5:], numeros[-5:]))
    for n, posi in liste:
        suivant = [k for p, k in entetes if p >= posi][:1]
        if not ech.verifie(suivant == [n], "%s: increment %d indexe en %d, en-tete suivant %s" % (nom, n, posi, suivant)):
            return None
    return listes[-1] if listes else None


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, 20, 2, 4, False)
    for nom, envoi, codes, ordonne in CAS:
        rep = kv.dossier("signaux")
        kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
        kv.ecrit(os.path.join(rep, "poutre.info"), texte(1.0))
        encore, code, duree, sortie = lance_et_interromp(exe, rep, envoi)
        if not ech.verifie(encore, "%s: le calcul s'est termine avant le signal\n%s" % (nom, kv.fin_de_sortie(sortie))):
            continue
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code in codes, "%s: code de sortie %d au lieu de %s\n%s" % (nom, code, codes, kv.fin_de_sortie(sortie)))
        ech.verifie(duree < 30, "%s: fin %.1f s apres le signal" % (nom, duree))
        ech.verifie(MENU not in sortie, "%s: le menu de la console s'est ouvert\n%s" % (nom, kv.fin_de_sortie(sortie)))
        if ordonne is not None:
            ech.verifie((BOITE in sortie) == ordonne and ("fin du programme demande" in sortie) == ordonne,
                        "%s: arret %s attendu\n%s" % (nom, "ordonne" if ordonne else "immediat", kv.fin_de_sortie(sortie)))
        dernier = index_coherent(rep, nom, ech)
        print("%-28s code %d en %.1f s, dernier increment indexe %s" % (nom, code, duree, dernier))
        if dernier is None or dernier < 1:
            continue
        # restart from the last increment of the index, two more increments (and a half: the
        # time summed step by step may fall just short of or beyond (n + 2) dt) to the end
        kv.ecrit(os.path.join(rep, "poutre.info"), texte((dernier + 2.5) * DT, dernier))
        code, suite = kv.lance(exe, rep, "poutre")
        ech.verifie(not kv.rapport_sanitizer(suite), "%s, reprise: rapport du sanitizer\n%s" % (nom, suite))
        ech.verifie(code == 0, "%s, reprise a l'increment %d: code %d\n%s" % (nom, dernier, code, kv.fin_de_sortie(suite)))
        faits = kv.increments(suite)
        ech.verifie(len(faits) in (2, 3) and faits == list(range(dernier + 1, dernier + 1 + len(faits))),
                    "%s, reprise a l'increment %d: increments calcules %s" % (nom, dernier, faits))
    ech.fin()


if __name__ == "__main__":
    main()
