"""Runs every example of the manual doc/ through KVpp, with no standard input, in a fresh
folder, and checks its exit codes and the figures its page states.

usage: python3 exemples.py <KVpp> <doc folder> [--page PAGE.md | example ...]
(with --page: the examples that page holds first)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import manuel

SANITIZER = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")
ATTENTE = 240  # seconds per run, sanitized build included
VERIF_NOMBRE = re.compile(r"^(fichier|console)\s+(\S+)\s+/(.*)/(m?)(?:\s+(dernier))?\s*=\s*(\S+)\s+tol\s+(\S+)$")
VERIF_TEXTE = re.compile(r'^(fichier|console)\s+(\S+)\s+(ne\s+)?contient(\s+pas)?\s+"(.*)"$')
VERIF_CODE = re.compile(r"^code\s+(\S+)\s*=\s*(-?\d+)$")


def etapes(e):
    if e.lance is not None:
        return e.lance
    racines = sorted(f[:-5] for f in e.fichiers if f.endswith(".info") and "/" not in f)
    return ["-f " + r for r in racines]


def racine_de(args):
    a = args.split()
    return a[a.index("-f") + 1] if "-f" in a and a.index("-f") + 1 < len(a) else None


def run(exe, doc, e):
    """Runs one example; returns the list of its failures."""
    echecs = []
    rep = tempfile.mkdtemp(prefix="kvdoc_" + e.nom + "_")
    try:
        for f, contenu in e.fichiers.items():
            cible = os.path.join(rep, f)
            os.makedirs(os.path.dirname(cible), exist_ok=True)
            if contenu is None:
                shutil.copy(os.path.join(doc, "examples", e.nom, f), cible)
            else:
                with open(cible, "w", encoding="utf-8") as s:
                    s.write(contenu)
        if os.path.exists(os.path.join(rep, "prepare.py")):
            p = subprocess.run([sys.executable, "prepare.py"], cwd=rep, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=ATTENTE)
            if p.returncode != 0:
                return ["prepare.py failed:\n" + p.stdout.decode("utf-8", "replace")[-2000:]]
        runs = []  # (root, code, output)
        pas = etapes(e)
        if not pas:
            return ["no .info file and no run directive"]
        for step in pas:
            if step.startswith("copie "):
                a = step.split()
                if len(a) != 3:
                    echecs.append("bad step: " + step)
                    continue
                shutil.copy(os.path.join(rep, a[1]), os.path.join(rep, a[2]))
                continue
            try:
                p = subprocess.run([exe] + step.split(), cwd=rep, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=ATTENTE)
                runs.append((racine_de(step), p.returncode, p.stdout.decode("utf-8", "replace")))
            except subprocess.TimeoutExpired:
                runs.append((racine_de(step), None, "(no end after %d s)" % ATTENTE))
        codes_attendus = {}

        def un_run(qui):
            if qui.startswith("#"):
                k = int(qui[1:])
                return k - 1 if 1 <= k <= len(runs) else None
            ks = [k for k, r in enumerate(runs) if r[0] == qui]
            return ks[-1] if ks else None

        for ou, v in e.verifs:
            m = VERIF_CODE.match(v)
            if m:
                k = un_run(m.group(1))
                if k is None:
                    echecs.append("%s: no run %s" % (ou, m.group(1)))
                    continue
                codes_attendus[k] = int(m.group(2))
        for k, (racine, code, sortie) in enumerate(runs):
            attendu = codes_attendus.get(k, 0)
            if code != attendu:
                echecs.append("run %d (-f %s): exit code %s, expected %d; end of its output:\n%s"
                              % (k + 1, racine, code, attendu, "\n".join(sortie.splitlines()[-25:])))
            san = [l for l in sortie.splitlines() if any(s in l for s in SANITIZER)]
            if san:
                echecs.append("run %d (-f %s): sanitizer report:\n%s" % (k + 1, racine, "\n".join(san[:10])))

        def texte(genre, qui, ou):
            if genre == "console":
                k = un_run(qui)
                if k is None:
                    echecs.append("%s: no run %s" % (ou, qui))
                    return None
                return runs[k][2]
            chemin = os.path.join(rep, qui)
            if not os.path.isfile(chemin):
                echecs.append("%s: no file %s after the runs" % (ou, qui))
                return None
            return open(chemin, encoding="utf-8", errors="replace").read()

        for ou, v in e.verifs:
            if VERIF_CODE.match(v):
                continue
            m = VERIF_NOMBRE.match(v)
            if m:
                genre, qui, motif, multi, dernier, valeur, tol = m.groups()
                t = texte(genre, qui, ou)
                if t is None:
                    continue
                try:
                    trouves = list(re.finditer(motif, t, re.M if multi else 0))
                except re.error as err:
                    echecs.append("%s: bad pattern /%s/: %s" % (ou, motif, err))
                    continue
                if not trouves:
                    echecs.append("%s: /%s/ not found in %s %s" % (ou, motif, genre, qui))
                    continue
                mt = trouves[-1] if dernier else trouves[0]
                try:
                    lu = float(mt.group(1).replace("D", "e"))
                    attendu = float(valeur)
                    ecart = float(tol[:-1]) / 100.0 * abs(attendu) if tol.endswith("%") else float(tol)
                except (ValueError, IndexError):
                    echecs.append("%s: cannot read a number (%r, %r, %r)" % (ou, mt.group(0), valeur, tol))
                    continue
                if not abs(lu - attendu) <= ecart:
                    echecs.append("%s: %s %s gives %.10g, the page states %s (tol %s)"
                                  % (ou, genre, qui, lu, valeur, tol))
                continue
            m = VERIF_TEXTE.match(v)
            if m:
                genre, qui, ne, pas_, cherche = m.groups()
                t = texte(genre, qui, ou)
                if t is None:
                    continue
                present = cherche in t
                if present == bool(ne or pas_):
                    echecs.append("%s: %s %s %s \"%s\"" % (ou, genre, qui,
                                                           "contains" if present else "lacks", cherche))
                continue
            echecs.append("%s: check not understood: %s" % (ou, v))
    finally:
        if os.environ.get("KV_GARDE"):
            print("folder of %s kept: %s" % (e.nom, rep))
        else:
            shutil.rmtree(rep, True)
    return echecs


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: %s <KVpp> <doc folder> [example ...]" % sys.argv[0])
    exe, doc = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    ex, erreurs = manuel.exemples(doc)
    if sys.argv[3:4] == ["--page"]:
        page = sys.argv[4] if len(sys.argv) > 4 else ""
        choisis = sorted(n for n, e in ex.items() if e.pages and min(e.pages) == page)
        if not choisis:
            erreurs.append("the page %s holds no example" % page)
    else:
        choisis = sys.argv[3:] or sorted(ex)
    for n in choisis:
        if n not in ex:
            erreurs.append("no example named %s" % n)
    if not ex and sys.argv[3:4] != ["--page"]:
        erreurs.append("the manual holds no example")
    noms = [n for n in choisis if n in ex]
    paralleles = int(os.environ.get("KV_DOC_JOBS", "2"))
    with ThreadPoolExecutor(max_workers=max(1, paralleles)) as pool:
        resultats = list(pool.map(lambda n: (n, run(exe, doc, ex[n])), noms))
    nb_verifs = 0
    for n, echecs in resultats:
        nb_verifs += len(ex[n].verifs)
        etat = "ok" if not echecs else "ECHEC"
        print("%-28s %-5s %d file(s), %d check(s)  [%s]" % (n, etat, len(ex[n].fichiers), len(ex[n].verifs),
                                                         ", ".join(sorted(ex[n].pages))))
        for t in echecs:
            erreurs.append("%s: %s" % (n, t))
    for t in erreurs:
        print("ECHEC: " + t)
    print("%d example(s), %d check(s)" % (len(noms), nb_verifs))
    sys.exit(1 if erreurs else 0)


if __name__ == "__main__":
    main()
