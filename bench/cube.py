#!/usr/bin/env python3
"""Static calculation of an n x n x n cube of 8-node hexahedra (side 1, bottom face fixed,
uniform downward traction on the top face), for n = 10, 20, 30 by default, with each
linear-solver setting of the controle sections: the default band storage with Cholesky,
and the sparse storage with a preconditioned conjugate gradient. Prints, per run, the wall
time, the peak memory (maximum resident set) and the number of Newton iterations.

Usage: bench/cube.py [--kvpp build-release/KVpp] [--n 10 20 30] [--solveurs bande creux_diag ...]
Build the optimised program first (make build). Runs in a temporary folder.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ICI = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.dirname(ICI)

SOLVEURS = {
    "bande": "  TYPE_MATRICE BANDE_SYMETRIQUE\n  TYPE_RESOLUTION CHOLESKY\n",
    "bande_lapack": "  TYPE_MATRICE BANDE_SYMETRIQUE_LAPACK\n  TYPE_RESOLUTION CHOLESKY\n",
    "creux_diag": "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
                  "  TYPE_PRECONDITIONNEMENT DIAGONAL\n  NB_ITER_NONDIRECTE 5000\n  TOLERANCE 1.e-10\n",
    "creux_icp": "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
                 "  TYPE_PRECONDITIONNEMENT ICP\n  NB_ITER_NONDIRECTE 5000\n  TOLERANCE 1.e-10\n",
}


def maillage(rep, n):
    """cube.kor and cube.lis: node (i, j, k) is 1 + i + (n+1) j + (n+1)^2 k."""
    m = n + 1
    with open(os.path.join(rep, "cube.kor"), "w") as f:
        f.write("nom_maillage CUBE\nnoeuds\n%d NOEUDS\n" % m ** 3)
        num = 1
        for k in range(m):
            for j in range(m):
                for i in range(m):
                    f.write("%d %.17g %.17g %.17g\n" % (num, i / n, j / n, k / n))
                    num += 1
        f.write("elements\n%d ELEMENTS\n" % n ** 3)
        num = 1
        for k in range(n):
            for j in range(n):
                for i in range(n):
                    a = 1 + i + m * j + m * m * k
                    b, c, d = a + 1, a + 1 + m, a + m
                    f.write("%d HEXAEDRE LINEAIRE %d %d %d %d %d %d %d %d\n"
                            % (num, a, b, c, d, a + m * m, b + m * m, c + m * m, d + m * m))
                    num += 1

    def ref(f, nom, liste):
        f.write(" " + nom)
        for r, v in enumerate(liste):
            if r and r % 20 == 0:
                f.write("\n  ")
            f.write(" %d" % v)
        f.write("\n")

    with open(os.path.join(rep, "cube.lis"), "w") as f:
        ref(f, "N_BAS", range(1, m * m + 1))
        haut = []
        for j in range(n):
            for i in range(n):
                haut += [1 + i + n * j + n * n * (n - 1), 4]        # face 4: x3 = +1
        ref(f, "F_HAUT", haut)
        ref(f, "E_CUBE", range(1, n ** 3 + 1))


def commande(solveur):
    return ("TYPE_DE_CALCUL\nnon_dynamique\n< cube.kor\n< cube.lis\n"
            "choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            "masse_volumique\n  E_CUBE 7.8e-9\n"
            "charges\n  F_HAUT UNIFORME 0. 0. -100.\n"
            "blocages\n  N_BAS UX UY UZ\n"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-6\n  SAUVEGARDE 0\n"
            "para_syteme_lineaire\n" + SOLVEURS[solveur] +
            "resultats pas_de_sortie_finale_\n  COPIE 0\n_fin_point_info_\n")


def lance(kvpp, rep):
    """Runs KVpp; returns (exit code, wall time s, cpu time s, peak resident memory MiB, output)."""
    debut = time.perf_counter()
    with open(os.path.join(rep, "sortie.txt"), "wb") as sortie:
        p = subprocess.Popen([kvpp, "-f", "cube"], cwd=rep, stdin=subprocess.DEVNULL,
                             stdout=sortie, stderr=subprocess.STDOUT)
        _, statut, usage = os.wait4(p.pid, 0)
    duree = time.perf_counter() - debut
    code = os.waitstatus_to_exitcode(statut)
    with open(os.path.join(rep, "sortie.txt"), "rb") as f:
        texte = f.read().decode("utf-8", "replace")
    return code, duree, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0, texte


def iterations(texte):
    """Newton iterations: one convergence norm is printed per iteration."""
    return len(re.findall(r"Norme [^\n]*-->", texte))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kvpp", default=os.path.join(SOURCES, "build-release", "KVpp"))
    ap.add_argument("--n", type=int, nargs="+", default=[10, 20, 30])
    ap.add_argument("--solveurs", nargs="+", default=["bande", "creux_diag", "creux_icp"],
                    choices=sorted(SOLVEURS))
    ap.add_argument("--garde", action="store_true", help="keep the run folders")
    args = ap.parse_args()
    if not os.access(args.kvpp, os.X_OK):
        sys.exit("KVpp not found at %s: run `make build` first, or give --kvpp" % args.kvpp)

    kvpp = os.path.abspath(args.kvpp)  # the runs happen in their own folders
    # cpu: user + system time of the run, a steadier figure than the wall time on a busy machine
    print("%4s %8s %-12s %10s %10s %10s %10s %6s" % ("n", "ddl", "solveur", "temps (s)", "cpu (s)", "memoire Mo",
                                                      "iterations", "code"))
    for n in args.n:
        for s in args.solveurs:
            rep = tempfile.mkdtemp(prefix="kv_cube%d_%s_" % (n, s))
            maillage(rep, n)
            with open(os.path.join(rep, "cube.info"), "w") as f:
                f.write(commande(s))
            code, duree, cpu, memoire, texte = lance(kvpp, rep)
            print("%4d %8d %-12s %10.2f %10.2f %10.1f %10d %6d" % (n, 3 * (n + 1) ** 3, s, duree, cpu, memoire,
                                                                 iterations(texte), code), flush=True)
            if code != 0:
                print("   " + "\n   ".join(texte.splitlines()[-8:]))
            if args.garde:
                print("   dossier: " + rep)
            else:
                shutil.rmtree(rep, True)


if __name__ == "__main__":
    main()
