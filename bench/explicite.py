#!/usr/bin/env python3
"""Explicit central differences on 8-node hexahedra (lumped mass, Hooke's law ISOELAS), timed
beside CalculiX's *DYNAMIC, EXPLICIT on the same mesh (C3D8, NLGEOM, the same fixed face and
the same load as nodal forces) when ccx is on the PATH.

Two meshes, written by the script:
  - the cube: n x n x n elements of side 1/n (default n 40, 64,000 elements), bottom face fixed,
    a downward traction on the top face;
  - the column: a x a x h elements (default 10 x 10 x 200, 20,000 elements) of side 1/a,
    bottom fixed, a traction on the top.
Each mesh runs twice with each program: with a few steps and with more (default cube 2 and 22,
column 20 and 200); the set-up (reading, mass, first pass, end) is what the short run costs
beyond its steps, and the cost of a step is the difference of the two runs over the difference
of their steps. Reported per run: CPU time (user + system of the child) and peak memory
(maximum resident set); per mesh: us per element and step, the set-up, and the ratios to ccx.
The step is a fixed 0.3 of the shortest edge over the dilatational wave speed for both.
KVpp's own timers (its _temps.cpu file) are printed for the long runs.

The heap allocations of a whole step of KVpp (the pass, the loads, the blocked unknowns and
their reactions, the normals, the commit) are counted on a small column (4 x 4 x 20, its top
under a traction, then under a pressure, then the whole column under a volume force) run
with 20 and with 40 steps: a malloc counter, compiled by the script with cc and preloaded,
gives each run's total, and their difference over 20 is the count per step (skipped
without cc).

Every run is pinned to one core with one thread; the programs alternate (KVpp, ccx, KVpp, ...).

Usage: bench/explicite.py [--kvpp build-release/KVpp] [--kvpp-avant other/KVpp] [--cube 40] [--colonne 10 200]
                          [--pas-cube 2 22] [--pas-colonne 20 200] [--ccx ccx] [--coeur 3]
                          [--repetitions 1] [--seulement cube|colonne] [--garde]
Build the optimised program first (make build). Runs in temporary folders.
"""
import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.dirname(ICI)

# the density of steel in t/mm^3 times 1e12: steps near 1e-3 (ccx refuses steps of 1e-8)
E, NU, RHO = 210000.0, 0.3, 7800.0
TRACTION = 100.0            # per unit area of the top face, downward

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cube import TEMPS_GNU, lance  # noqa: E402


class Grille:
    """nx x ny x nz hexahedra of side h, nodes numbered from 1, x fastest."""

    def __init__(self, nx, ny, nz, h):
        self.nx, self.ny, self.nz, self.h = nx, ny, nz, h

    def numero(self, i, j, k):
        return 1 + i + (self.nx + 1) * (j + (self.ny + 1) * k)

    def noeuds(self):
        for k in range(self.nz + 1):
            for j in range(self.ny + 1):
                for i in range(self.nx + 1):
                    yield self.numero(i, j, k), i * self.h, j * self.h, k * self.h

    def hexaedres(self):
        for k in range(self.nz):
            for j in range(self.ny):
                for i in range(self.nx):
                    a, b = self.numero(i, j, k), self.numero(i + 1, j, k)
                    c, d = self.numero(i + 1, j + 1, k), self.numero(i, j + 1, k)
                    yield [a, b, c, d] + [self.numero(i, j, k + 1), self.numero(i + 1, j, k + 1),
                                          self.numero(i + 1, j + 1, k + 1), self.numero(i, j + 1, k + 1)]

    def nb_elements(self):
        return self.nx * self.ny * self.nz

    def bas(self):
        return [self.numero(i, j, 0) for j in range(self.ny + 1) for i in range(self.nx + 1)]

    def elements_haut(self):
        premier = self.nx * self.ny * (self.nz - 1) + 1
        return range(premier, self.nb_elements() + 1)

    def forces_haut(self, t):
        """Nodal forces equivalent to the traction t on the top face: a quarter of each face's
        share to each of its corners."""
        f = {}
        q = t * self.h * self.h / 4.0
        for j in range(self.ny):
            for i in range(self.nx):
                for a, b in ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)):
                    n = self.numero(a, b, self.nz)
                    f[n] = f.get(n, 0.0) + q
        return f

    def pas(self):
        c = math.sqrt(E * (1 - NU) / ((1 + NU) * (1 - 2 * NU) * RHO))
        return 0.3 * self.h / c


def liste(f, nombres, par_ligne=16, sep=" "):
    nombres = list(nombres)
    for r in range(0, len(nombres), par_ligne):
        f.write(sep.join(str(v) for v in nombres[r:r + par_ligne]) + "\n")


# The loads of the count of allocations: the record of each in the charges section.
CHARGES = {
    "face": "  F_HAUT UNIFORME 0. 0. %r TEMPS_MINI= -1.\n" % -TRACTION,
    "pression": "  F_HAUT PRESSION %r TEMPS_MINI= -1.\n" % TRACTION,
    "volume": "  E_TOUT VOLUMIQUE 0. 0. %r TEMPS_MINI= -1.\n" % -TRACTION,
}


def ecrit_kvpp(rep, g, pas, charge="face"):
    with open(os.path.join(rep, "bloc.kor"), "w") as f:
        f.write("nom_maillage BLOC\nnoeuds\n%d NOEUDS\n" % ((g.nx + 1) * (g.ny + 1) * (g.nz + 1)))
        for n, x, y, z in g.noeuds():
            f.write("%d %.17g %.17g %.17g\n" % (n, x, y, z))
        f.write("elements\n%d ELEMENTS\n" % g.nb_elements())
        for e, noeuds in enumerate(g.hexaedres(), 1):
            f.write("%d HEXAEDRE LINEAIRE %s\n" % (e, " ".join(map(str, noeuds))))
    with open(os.path.join(rep, "bloc.lis"), "w") as f:
        f.write(" N_BAS\n")
        liste(f, g.bas())
        f.write(" F_HAUT\n")
        haut = []
        for e in g.elements_haut():
            haut += [e, 4]                                      # face 4: top
        liste(f, haut)
        f.write(" E_TOUT\n")
        liste(f, range(1, g.nb_elements() + 1))
        f.write(" E_UN\n 1\n")
    dt = g.pas()
    with open(os.path.join(rep, "bloc.info"), "w") as f:
        f.write("TYPE_DE_CALCUL\ndynamique_explicite\n< bloc.kor\n< bloc.lis\n"
                "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU) +
                "masse_volumique\n  E_TOUT %r\n" % RHO +
                "charges\n" + CHARGES[charge] +
                "blocages\n  N_BAS UX UY UZ\n"
                "typecharge\n  TYPE3\n"
                "controle\n  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE %d\n  SAUVEGARDE 0\n"
                % (dt, (pas - 0.5) * dt, pas + 10) +
                "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
                # the .res of one element only, as ccx prints the reactions alone
                "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_UN\n  Green-Lagrange\n_fin_point_info_\n")


def ecrit_ccx(rep, g, pas):
    dt = g.pas()
    with open(os.path.join(rep, "bloc.inp"), "w") as f:
        f.write("*HEADING\nbloc\n*NODE, NSET=NALL\n")
        for n, x, y, z in g.noeuds():
            f.write("%d, %.17g, %.17g, %.17g\n" % (n, x, y, z))
        f.write("*ELEMENT, TYPE=C3D8, ELSET=EALL\n")
        for e, noeuds in enumerate(g.hexaedres(), 1):
            f.write("%d, %s\n" % (e, ", ".join(map(str, noeuds))))
        f.write("*NSET, NSET=NBAS\n")
        liste(f, g.bas(), sep=", ")
        f.write("*BOUNDARY\nNBAS, 1, 3\n"
                "*MATERIAL, NAME=ACIER\n*ELASTIC\n%r, %r\n*DENSITY\n%r\n" % (E, NU, RHO) +
                "*SOLID SECTION, ELSET=EALL, MATERIAL=ACIER\n"
                "*STEP, NLGEOM, INC=%d\n*DYNAMIC, EXPLICIT, DIRECT\n%r, %r, %r, %r\n" % (pas + 10, dt, pas * dt, dt, dt) +
                "*CLOAD\n")
        for noeud, v in sorted(g.forces_haut(-TRACTION).items()):
            f.write("%d, 3, %.17g\n" % (noeud, v))
        # one output, at the end of the step
        f.write("*NODE PRINT, NSET=NBAS, FREQUENCY=%d\nRF\n*END STEP\n" % pas)


class Mesure:
    def __init__(self, code, cpu, memoire, texte, temps=None):
        self.code, self.cpu, self.memoire, self.texte, self.temps = code, cpu, memoire, texte, temps


def mesure_kvpp(kvpp, g, pas, coeur, garde):
    rep = tempfile.mkdtemp(prefix="kv_explicite_")
    ecrit_kvpp(rep, g, pas)
    code, cpu, memoire, texte = lance([kvpp, "-f", "bloc"], rep, coeur)
    temps = None
    chemin = os.path.join(rep, "bloc_temps.cpu")
    if os.path.exists(chemin):
        with open(chemin) as f:
            temps = f.read()
    fin(rep, garde)
    return Mesure(code, cpu, memoire, texte, temps)


def mesure_ccx(ccx, g, pas, coeur, garde):
    rep = tempfile.mkdtemp(prefix="kv_explicite_ccx_")
    ecrit_ccx(rep, g, pas)
    code, cpu, memoire, texte = lance([ccx, "-i", "bloc"], rep, coeur)
    if code == 0 and "Job finished" not in texte:
        code = -1
    fin(rep, garde)
    return Mesure(code, cpu, memoire, texte)


def fin(rep, garde):
    if garde:
        print("   dossier: " + rep)
    else:
        shutil.rmtree(rep, True)


def cause(texte):
    lignes = [l.strip() for l in texte.splitlines() if l.strip()]
    erreurs = [l for l in lignes if re.search(r"erreur|error|non abouti", l, re.I)]
    return "     " + "\n     ".join((erreurs or lignes)[-4:])


def compteurs(temps):
    """{name: (percent, ms)} of KVpp's timers."""
    r = {}
    for m in re.finditer(r"\n (tps\w+|temps\w+)\s+\.*\(\s*(\S+) % \)\s+(\S+)", temps or ""):
        r[m.group(1)] = (float(m.group(2)), float(m.group(3)))
    return r


# Counts the calls of malloc of the process (operator new goes through it); the total is
# written to standard error at exit.
COMPTEUR_C = r"""
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>
extern void *__libc_malloc(size_t);
static unsigned long nb = 0;
void *malloc(size_t s) { nb++; return __libc_malloc(s); }
__attribute__((destructor)) static void fin(void)
{
  char b[64];
  int l = snprintf(b, sizeof b, "\nKV_NB_MALLOC %lu\n", nb);
  if (write(2, b, (size_t)l) != l) _exit(3);
}
"""


def allocations_par_pas(kvpp, coeur, garde, charge="face"):
    """Heap allocations of one step of KVpp once warm under a load of CHARGES, None without a
    C compiler."""
    cc = shutil.which("cc") or shutil.which("gcc")
    if cc is None:
        return None
    rep = tempfile.mkdtemp(prefix="kv_explicite_alloc_")
    source, lib = os.path.join(rep, "compteur.c"), os.path.join(rep, "compteur.so")
    with open(source, "w") as f:
        f.write(COMPTEUR_C)
    if subprocess.run([cc, "-O2", "-shared", "-fPIC", "-o", lib, source]).returncode != 0:
        fin(rep, garde)
        return None
    totaux = []
    g = Grille(4, 4, 20, 0.25)
    for pas in (20, 40):
        d = os.path.join(rep, "pas%d" % pas)
        os.mkdir(d)
        ecrit_kvpp(d, g, pas, charge)
        env = dict(os.environ, LD_PRELOAD=lib)
        p = subprocess.run([kvpp, "-f", "bloc"], cwd=d, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, env=env, preexec_fn=lambda: os.sched_setaffinity(0, {coeur}))
        m = re.findall(rb"KV_NB_MALLOC (\d+)", p.stdout)
        if p.returncode != 0 or not m:
            fin(rep, garde)
            return None
        totaux.append(int(m[-1]))
    fin(rep, garde)
    return (totaux[1] - totaux[0]) / 20.0


def rapport(a, b):
    return "%.2f" % (a / b) if a is not None and b else "-"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kvpp", default=os.path.join(SOURCES, "build-release", "KVpp"))
    ap.add_argument("--cube", type=int, default=40)
    ap.add_argument("--colonne", type=int, nargs=2, default=[10, 200], metavar=("COTE", "HAUTEUR"))
    ap.add_argument("--pas-cube", type=int, nargs=2, default=[2, 22])
    ap.add_argument("--pas-colonne", type=int, nargs=2, default=[20, 200])
    ap.add_argument("--ccx", default="ccx", help="CalculiX executable (skipped when not found)")
    ap.add_argument("--kvpp-avant", help="another KVpp (an earlier build) run alternately beside, as 'avant'")
    ap.add_argument("--coeur", type=int, default=max(os.sched_getaffinity(0)), help="the core of every run")
    ap.add_argument("--repetitions", type=int, default=1, help="runs of each (the median is kept)")
    ap.add_argument("--seulement", choices=["cube", "colonne"])
    ap.add_argument("--garde", action="store_true", help="keep the run folders")
    args = ap.parse_args()
    if not os.access(args.kvpp, os.X_OK):
        sys.exit("KVpp not found at %s: run `make build` first, or give --kvpp" % args.kvpp)
    kvpp = os.path.abspath(args.kvpp)
    avant = os.path.abspath(args.kvpp_avant) if args.kvpp_avant else None
    ccx = shutil.which(args.ccx)
    if ccx is None:
        print("note: %s not found, KVpp runs alone" % args.ccx)

    cas = []
    if args.seulement in (None, "cube"):
        cas.append(("cube", Grille(args.cube, args.cube, args.cube, 1.0 / args.cube), args.pas_cube))
    if args.seulement in (None, "colonne"):
        a, h = args.colonne
        cas.append(("colonne", Grille(a, a, h, 1.0 / a), args.pas_colonne))

    echecs = []
    print("explicit central differences, core %d" % args.coeur)
    for nom, exe in [("avant", avant)] * (avant is not None) + [("KVpp", kvpp)]:
        for charge, texte in (("face", "16 faces under a traction"), ("pression", "16 faces under a pressure"),
                              ("volume", "320 elements under a volume force")):
            a = allocations_par_pas(exe, args.coeur, args.garde, charge)
            if a is None:
                print("%s: heap allocations per step not counted (no C compiler, or the small run failed)" % nom)
                break
            print("%s: heap allocations per step once warm (4 x 4 x 20 column, %s): %g" % (nom, texte, a))
    for nom, g, (p1, p2) in cas:
        ne = g.nb_elements()
        print("\n%s: %d x %d x %d hexahedra (%d), dt %.4g, %d and %d steps" % (nom, g.nx, g.ny, g.nz, ne, g.pas(),
                                                                              p1, p2))
        res = {}
        programmes = [("KVpp", lambda p: mesure_kvpp(kvpp, g, p, args.coeur, args.garde))]
        if avant:
            programmes.insert(0, ("avant", lambda p: mesure_kvpp(avant, g, p, args.coeur, args.garde)))
        if ccx:
            programmes.append(("ccx", lambda p: mesure_ccx(ccx, g, p, args.coeur, args.garde)))
        for _ in range(args.repetitions):
            for p in (p1, p2):
                for prog, faire in programmes:
                    r = faire(p)
                    res.setdefault((prog, p), []).append(r)
                    etat = "" if r.code == 0 else "  code %d" % r.code
                    print("  %-5s %4d steps  cpu %8.2f s  %8.1f Mo%s" % (prog, p, r.cpu, r.memoire, etat), flush=True)
                    if r.code != 0:
                        print(cause(r.texte))
                        echecs.append("%s %s %d" % (nom, prog, p))

        def median(prog, p):
            l = [r for r in res.get((prog, p), []) if r.code == 0]
            if not l:
                return None
            return statistics.median(r.cpu for r in l), max(r.memoire for r in l), l[-1]

        chiffres = {}
        for prog, _ in programmes:
            a, b = median(prog, p1), median(prog, p2)
            if a is None or b is None:
                continue
            par_pas = (b[0] - a[0]) / (p2 - p1)
            chiffres[prog] = (par_pas * 1e6 / ne, a[0] - p1 * par_pas, b[0], b[1], b[2])
        print("  %-5s %14s %10s %12s %8s %10s %8s" % ("", "us/elem/step", "/ccx", "set-up (s)", "cpu (s)", "Mo", "/ccx"))
        ref = chiffres.get("ccx")
        if ref and nom == "cube":
            print("  (bench_explicite on this cube: KV_CCX_US_PAR_ELEMENT=%.2f KV_COTE=%d)" % (ref[0], g.nx))
        for prog, (us, prep, cpu, mo, _) in chiffres.items():
            print("  %-5s %14.2f %10s %12.2f %8.2f %10.1f %8s" % (
                prog, us, rapport(us, ref and ref[0]) if prog != "ccx" else "-", prep, cpu, mo,
                rapport(mo, ref and ref[3]) if prog != "ccx" else "-"))
        for prog in ("avant", "KVpp"):
            t = compteurs(chiffres[prog][4].temps) if prog in chiffres else None
            if t:
                print("  %s timers over %d steps: %s" % (prog, p2, ", ".join(
                    "%s %.1f%% (%.0f ms)" % (k, v[0], v[1]) for k, v in t.items()
                    if k in ("tps_CalEquilibre", "tps_SmLoc", "tps_lois_comp", "tps_metrique_KSM", "tps_chargement",
                             "tps_CL", "tps_CLL", "tempsCalMasse", "tps_ResSystLineaire", "tps_InitAlgo"))))
    if echecs:
        sys.exit("runs that did not end normally: " + ", ".join(echecs))


if __name__ == "__main__":
    main()
