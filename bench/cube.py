#!/usr/bin/env python3
"""Static calculation of an n x n x n cube of 8-node hexahedra (side 1, bottom face fixed,
uniform downward traction on the top face), timed with each linear-solver setting and,
when ccx is on the PATH, beside CalculiX on the same mesh (C3D8, *STATIC with NLGEOM, the
traction as its equivalent nodal forces).

Every run is pinned to one core with one thread; the programs alternate (a KVpp setting,
ccx, the next setting, ccx, ...) so that a change of the machine's load touches both.
Measured per run: CPU time (user + system of the child), peak memory (maximum resident
set), Newton iterations, factorisations (as the program reports them) and the vertical
displacement of the centre of the top face. The table gives the ratios to ccx (median of
its runs at that n) and, between two n, the growth exponents of time and memory against
the number of unknowns. Under finite strain the two programs' elastic laws differ: KVpp's
ISOELAS is Hooke's law between the Almansi strain and the Cauchy stress, ccx' *ELASTIC under
NLGEOM between the Green-Lagrange strain and the second Piola-Kirchhoff stress; their
displacements part by some 3 times the strain (1.4e-3 at the default load, --charge 1).

Usage: bench/cube.py [--kvpp build-release/KVpp] [--n 10 20 30] [--solveurs bande creux_icp ...]
                     [--charge 1] [--ccx ccx] [--coeur 3] [--garde]
Build the optimised program first (make build). Runs in temporary folders.
"""
import argparse
import math
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.dirname(ICI)

TRACTION = 100.0        # downward, per unit area of the top face
E, NU = 210000.0, 0.3

CG = "  TYPE_RESOLUTION CONJUG_GRAD\n  NB_ITER_NONDIRECTE 5000\n  TOLERANCE 1.e-10\n"
CREUX = "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n"
# name: (para_syteme_lineaire, PARA_TYPE_DE_CALCUL)
SOLVEURS = {
    "bande": ("  TYPE_MATRICE BANDE_SYMETRIQUE\n  TYPE_RESOLUTION CHOLESKY\n", ""),
    "bande_lapack": ("  TYPE_MATRICE BANDE_SYMETRIQUE_LAPACK\n  TYPE_RESOLUTION CHOLESKY\n", ""),
    "creux_diag": (CREUX + CG + "  TYPE_PRECONDITIONNEMENT DIAGONAL\n", ""),
    "creux_icp": (CREUX + CG + "  TYPE_PRECONDITIONNEMENT ICP\n", ""),
    "creux_cholesky": (CREUX + "  TYPE_RESOLUTION CHOLESKY\n", ""),
    "creux_gauss": (CREUX + "  TYPE_RESOLUTION GAUSS\n  SYMETRIE_MATRICE 0\n", ""),
    "creux_newton_modifie": (CREUX + "  TYPE_RESOLUTION CHOLESKY\n",
                             "PARA_TYPE_DE_CALCUL\n  deb_newton_modifie_= 0 fin_newton_modifie_= 100 nb_iter_NM_= 3\n"),
}
PAR_DEFAUT = ["bande", "bande_lapack", "creux_icp", "creux_cholesky", "creux_gauss", "creux_newton_modifie"]
CREUX_DIRECT = "creux_cholesky"     # the setting whose growth is compared with ccx'


def numero(n, i, j, k):
    """Node (i, j, k) of the grid, from 1."""
    m = n + 1
    return 1 + i + m * j + m * m * k


def centre_haut(n):
    """Nodes nearest to the centre of the top face (one for an even n, four for an odd one)."""
    milieux = {n // 2, (n + 1) // 2}
    return sorted(numero(n, i, j, n) for i in milieux for j in milieux)


def forces_haut(n, t):
    """Nodal forces equivalent to the traction t (per unit area) on the top face: a quarter of
    each face's share to each of its corners."""
    f = {}
    q = t / (4.0 * n * n)
    for j in range(n):
        for i in range(n):
            for a, b in ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)):
                f[numero(n, a, b, n)] = f.get(numero(n, a, b, n), 0.0) + q
    return f


def hexaedres(n):
    for k in range(n):
        for j in range(n):
            for i in range(n):
                a = numero(n, i, j, k)
                m = n + 1
                b, c, d = a + 1, a + 1 + m, a + m
                yield a, b, c, d, a + m * m, b + m * m, c + m * m, d + m * m


def liste(f, nombres, par_ligne=16, sep=" "):
    nombres = list(nombres)
    for r in range(0, len(nombres), par_ligne):
        f.write(sep.join(str(v) for v in nombres[r:r + par_ligne]) + "\n")


def maillage_kvpp(rep, n):
    """cube.kor and cube.lis."""
    m = n + 1
    with open(os.path.join(rep, "cube.kor"), "w") as f:
        f.write("nom_maillage CUBE\nnoeuds\n%d NOEUDS\n" % m ** 3)
        for k in range(m):
            for j in range(m):
                for i in range(m):
                    f.write("%d %.17g %.17g %.17g\n" % (numero(n, i, j, k), i / n, j / n, k / n))
        f.write("elements\n%d ELEMENTS\n" % n ** 3)
        for e, noeuds in enumerate(hexaedres(n), 1):
            f.write("%d HEXAEDRE LINEAIRE %s\n" % (e, " ".join(map(str, noeuds))))
    with open(os.path.join(rep, "cube.lis"), "w") as f:
        f.write(" N_BAS\n")
        liste(f, range(1, m * m + 1))
        f.write(" F_HAUT\n")
        haut = []
        for e in range(n * n * (n - 1) + 1, n ** 3 + 1):
            haut += [e, 4]                                      # face 4: x3 = +1
        liste(f, haut)
        f.write(" E_CUBE\n")
        liste(f, range(1, n ** 3 + 1))
        f.write(" E_UN\n 1\n")


def commande_kvpp(solveur, charge):
    systeme, para = SOLVEURS[solveur]
    return ("TYPE_DE_CALCUL\nnon_dynamique\n" + para + "< cube.kor\n< cube.lis\n"
            "choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU) +
            "masse_volumique\n  E_CUBE 7.8e-9\n"
            "charges\n  F_HAUT UNIFORME 0. 0. %r\n" % (-TRACTION * charge) +
            "blocages\n  N_BAS UX UY UZ\n"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-6\n  SAUVEGARDE 0\n"
            "para_syteme_lineaire\n" + systeme +
            # the .res of one element only: the displacements are read from the column file
            "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_UN\n  Green-Lagrange\n_fin_point_info_\n")


def deck_ccx(rep, n, charge):
    """cube.inp: the same nodes and elements, bottom fixed, the traction as nodal forces."""
    m = n + 1
    with open(os.path.join(rep, "cube.inp"), "w") as f:
        f.write("*HEADING\ncube %d\n*NODE, NSET=NALL\n" % n)
        for k in range(m):
            for j in range(m):
                for i in range(m):
                    f.write("%d, %.17g, %.17g, %.17g\n" % (numero(n, i, j, k), i / n, j / n, k / n))
        f.write("*ELEMENT, TYPE=C3D8, ELSET=EALL\n")
        for e, noeuds in enumerate(hexaedres(n), 1):
            f.write("%d, %s\n" % (e, ", ".join(map(str, noeuds))))
        f.write("*NSET, NSET=NBAS\n")
        liste(f, range(1, m * m + 1), sep=", ")
        f.write("*NSET, NSET=NCENTRE\n")
        liste(f, centre_haut(n), sep=", ")
        f.write("*BOUNDARY\nNBAS, 1, 3\n"
                "*MATERIAL, NAME=ACIER\n*ELASTIC\n%r, %r\n" % (E, NU) +
                "*SOLID SECTION, ELSET=EALL, MATERIAL=ACIER\n"
                "*STEP, NLGEOM, INC=100\n*STATIC\n1., 1.\n*CLOAD\n")
        for noeud, v in sorted(forces_haut(n, -TRACTION * charge).items()):
            f.write("%d, 3, %.17g\n" % (noeud, v))
        f.write("*NODE PRINT, NSET=NCENTRE\nU\n*END STEP\n")


# The peak resident set of a child counts the image of the process it was forked from (this
# script, some 10 to 14 MB); GNU time forks it from its own small image and reports its peak.
TEMPS_GNU = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None


def lance(argv, rep, coeur):
    """Runs argv in rep on one core, one thread; returns (exit code, cpu s, peak memory MiB, output)."""
    env = dict(os.environ, OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1", CCX_NPROC_EQUATION_SOLVER="1",
               CCX_NPROC_STIFFNESS="1", CCX_NPROC_RESULTS="1")
    pic = os.path.join(rep, "pic_memoire.txt")
    if TEMPS_GNU:
        argv = [TEMPS_GNU, "-f", "%M", "-o", pic] + argv
    with open(os.path.join(rep, "sortie.txt"), "wb") as sortie:
        p = subprocess.Popen(argv, cwd=rep, stdin=subprocess.DEVNULL, stdout=sortie, stderr=subprocess.STDOUT,
                             env=env, preexec_fn=lambda: os.sched_setaffinity(0, {coeur}))
        _, statut, usage = os.wait4(p.pid, 0)
    with open(os.path.join(rep, "sortie.txt"), "rb") as f:
        texte = f.read().decode("utf-8", "replace")
    memoire = usage.ru_maxrss / 1024.0
    if TEMPS_GNU:
        with open(pic) as f:
            memoire = int(f.read().split()[-1]) / 1024.0       # after "Command exited with ..." if any
    return os.waitstatus_to_exitcode(statut), usage.ru_utime + usage.ru_stime, memoire, texte


class Mesure:
    def __init__(self, code, cpu, memoire, iterations, factorisations, uz, texte):
        self.code, self.cpu, self.memoire = code, cpu, memoire
        self.iterations, self.factorisations, self.uz, self.texte = iterations, factorisations, uz, texte


def mesure_kvpp(kvpp, n, solveur, charge, coeur, garde):
    rep = tempfile.mkdtemp(prefix="kv_cube%d_%s_" % (n, solveur))
    maillage_kvpp(rep, n)
    with open(os.path.join(rep, "cube.info"), "w") as f:
        f.write(commande_kvpp(solveur, charge))
    code, cpu, memoire, texte = lance([kvpp, "-f", "cube"], rep, coeur)
    iterations = len(re.findall(r"Norme [^\n]*-->", texte))         # one norm per Newton iteration
    m = re.search(r"solveur creux direct : \d+ analyse\(s\) symbolique\(s\), (\d+) factorisation", texte)
    factorisations = int(m.group(1)) if m else None
    uz = None
    chemin = os.path.join(rep, "cube1_dpl.points")
    if code == 0 and os.path.exists(chemin):
        with open(chemin) as f:
            lignes = f.read().splitlines()
        noeuds = centre_haut(n)
        uz = sum(float(lignes[v].split()[2]) for v in noeuds) / len(noeuds)   # line v + 1 holds node v
    fin(rep, garde)
    return Mesure(code, cpu, memoire, iterations, factorisations, uz, texte)


def mesure_ccx(ccx, n, charge, coeur, garde):
    rep = tempfile.mkdtemp(prefix="kv_cube%d_ccx_" % n)
    deck_ccx(rep, n, charge)
    code, cpu, memoire, texte = lance([ccx, "-i", "cube"], rep, coeur)
    iterations = len(re.findall(r"^\s*iteration \d+", texte, re.M))
    factorisations = len(re.findall(r"^\s*Factoring the system of equations", texte, re.M))
    uz = None
    chemin = os.path.join(rep, "cube.dat")
    if code == 0 and os.path.exists(chemin):
        with open(chemin) as f:
            blocs = f.read().split("displacements (vx,vy,vz)")
        valeurs = [float(l.split()[3]) for l in blocs[-1].splitlines()[1:] if len(l.split()) == 4]
        if len(blocs) > 1 and valeurs:
            uz = sum(valeurs) / len(valeurs)
    fin(rep, garde)
    return Mesure(code, cpu, memoire, iterations, factorisations, uz, texte)


def cause(texte):
    """The lines that say why a run stopped: its error lines, else its last lines."""
    lignes = [l.strip() for l in texte.splitlines() if l.strip()]
    erreurs = [l for l in lignes if re.search(r"erreur|error|non abouti", l, re.I)]
    return "     " + "\n     ".join((erreurs or lignes)[-4:])


def fin(rep, garde):
    if garde:
        print("   dossier: " + rep)
    else:
        shutil.rmtree(rep, True)


def memoire_script():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0


def rapport(a, b, format_):
    return format_ % (a / b) if a is not None and b else "-"


def exposant(n1, x1, n2, x2):
    """Growth exponent of x against the unknowns 3 (n+1)^3."""
    if not (x1 and x2):
        return "-"
    return "%.2f" % (math.log(x2 / x1) / math.log((n2 + 1) ** 3 / (n1 + 1) ** 3))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kvpp", default=os.path.join(SOURCES, "build-release", "KVpp"))
    ap.add_argument("--n", type=int, nargs="+", default=[10, 20, 30])
    ap.add_argument("--solveurs", nargs="+", default=PAR_DEFAUT, choices=sorted(SOLVEURS))
    ap.add_argument("--charge", type=float, default=1.0, help="factor on the traction of %g" % TRACTION)
    ap.add_argument("--ccx", default="ccx", help="CalculiX executable (skipped when not found)")
    ap.add_argument("--coeur", type=int, default=max(os.sched_getaffinity(0)), help="the core of every run")
    ap.add_argument("--garde", action="store_true", help="keep the run folders")
    args = ap.parse_args()
    if not os.access(args.kvpp, os.X_OK):
        sys.exit("KVpp not found at %s: run `make build` first, or give --kvpp" % args.kvpp)
    kvpp = os.path.abspath(args.kvpp)  # the runs happen in their own folders
    ccx = shutil.which(args.ccx)
    if ccx is None:
        print("note: %s not found (scripts/install-deps --bench installs it), the cube is run by KVpp alone" % args.ccx)
    if TEMPS_GNU is None:
        print("note: without /usr/bin/time a peak memory counts the %.0f MB of this script" % memoire_script())

    print("cube, traction %g on the top, core %d" % (TRACTION * args.charge, args.coeur))
    resultats = {}          # (n, name) -> [Mesure]
    for n in args.n:
        for s in args.solveurs:
            for nom, faire in [(s, lambda: mesure_kvpp(kvpp, n, s, args.charge, args.coeur, args.garde))] + \
                    ([("ccx", lambda: mesure_ccx(ccx, n, args.charge, args.coeur, args.garde))] if ccx else []):
                r = faire()
                resultats.setdefault((n, nom), []).append(r)
                etat = "" if r.code == 0 else "  code %d" % r.code
                print("  n %d %-22s cpu %8.2f s  %8.1f Mo%s" % (n, nom, r.cpu, r.memoire, etat), flush=True)
                if r.code != 0 or r.uz is None:
                    print(cause(r.texte))

    def ccx_median(n):
        liste_ = [r for r in resultats.get((n, "ccx"), []) if r.code == 0]
        if not liste_:
            return None
        return Mesure(0, statistics.median(r.cpu for r in liste_), max(r.memoire for r in liste_),
                      liste_[0].iterations, liste_[0].factorisations, liste_[0].uz, "")

    print()
    print("%4s %7s %-22s %8s %7s %8s %7s %6s %6s %13s %9s" % ("n", "ddl", "solveur", "cpu (s)", "/ccx", "Mo", "/ccx",
                                                         "iter", "fact", "uz centre", "ecart ccx"))
    for n in args.n:
        ref = ccx_median(n)
        lignes = [(s, resultats[(n, s)][0]) for s in args.solveurs] + ([("ccx", ref)] if ref else [])
        for nom, r in lignes:
            if r.code != 0:
                print("%4d %7d %-22s   non abouti (code %d)" % (n, 3 * (n + 1) ** 3, nom, r.code))
                continue
            ecart = "%.2e" % abs(r.uz / ref.uz - 1) if ref and ref.uz and r.uz is not None and nom != "ccx" else "-"
            print("%4d %7d %-22s %8.2f %7s %8.1f %7s %6d %6s %13.6e %9s" % (
                n, 3 * (n + 1) ** 3, nom, r.cpu, rapport(r.cpu, ref and ref.cpu, "%.2f"), r.memoire,
                rapport(r.memoire, ref and ref.memoire, "%.2f"), r.iterations,
                "-" if r.factorisations is None else r.factorisations, r.uz if r.uz is not None else float("nan"),
                ecart))
        if ref:
            cpus = sorted(r.cpu for r in resultats[(n, "ccx")] if r.code == 0)
            print("%4s %7s ccx: median of %d runs, from %.2f to %.2f s" % ("", "", len(cpus), cpus[0], cpus[-1]))
        # the side is 1: the top-centre displacement is the mean strain along the height
        for programme, uz in (("KVpp", [r.uz for nom, r in lignes if nom != "ccx" and r.code == 0 and r.uz]),
                              ("ccx", [ref.uz] if ref and ref.uz else [])):
            if uz:
                u = max(uz, key=abs)
                print("%4s %7s %s strain reached: nominal %.3g, logarithmic %.3g" % (
                    "", "", programme, abs(u), abs(math.log(1 + u))))

    ns = list(args.n)
    if len(ns) > 1:
        print("\ngrowth exponents (log ratio of cpu and memory over log ratio of unknowns)")
        for nom in [CREUX_DIRECT, "ccx"]:
            for n1, n2 in zip(ns, ns[1:]):
                r1 = resultats.get((n1, nom)) and (ccx_median(n1) if nom == "ccx" else resultats[(n1, nom)][0])
                r2 = resultats.get((n2, nom)) and (ccx_median(n2) if nom == "ccx" else resultats[(n2, nom)][0])
                if not (r1 and r2) or r1.code or r2.code:
                    continue
                print("  %-22s n %d -> %d: cpu %s, memory %s" % (nom, n1, n2, exposant(n1, r1.cpu, n2, r2.cpu),
                                                              exposant(n1, r1.memoire, n2, r2.memoire)))

    echecs = sorted("%s %s" % (k[0], k[1]) for k, runs in resultats.items() if any(r.code != 0 for r in runs))
    if echecs:
        sys.exit("runs that did not end normally: " + ", ".join(echecs))


if __name__ == "__main__":
    main()
