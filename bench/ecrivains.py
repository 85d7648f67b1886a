#!/usr/bin/env python3
"""The end-of-run result files of whole KVpp runs, timed beside those of another executable
(an older build, say): each calculation runs with its end-of-run files and with
`pas_de_sortie_finale_` (none of them), the files' time is the difference of the best CPU
times (user + system) of the two; the files of both executables are compared byte for byte.

Cases:
  col30  the linear buckling of bench/flambement.py's column of 30 20-node hexahedra (27
         points), with the .res of every integration point (the files' largest share);
  cubeN  the static cube of bench/cube.py, n = N (default 30), with the .res of one element
         as that bench asks, solved by --solveur (creux_cholesky or creux_icp). Its files
         take about a second of a 20-second run, less than the spread of such runs on a
         shared machine: bench_ecrivains times them inside one run instead.

Usage: bench/ecrivains.py [--kvpp build-release/KVpp] [--ref OLD/KVpp] [--cas col30 cube10]
                          [--solveur creux_cholesky] [--fois 25] [--coeur 3]
Runs alternate between the two executables so that a change of the machine's load touches
both.
"""
import argparse
import filecmp
import os
import shutil
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.dirname(ICI)
sys.path.insert(0, ICI)
import cube  # noqa: E402
import flambement  # noqa: E402

FICHIERS = (".res", ".ddl", ".reac", "1_dpl.points", "1_cab.isoe", ".flamb")


def prepare(rep, cas, solveur):
    """Writes the case's files in rep; returns the root name."""
    if cas == "col30":
        flambement.commande_kvpp(rep, "col30", "creux")
        racine = "poutre"
        with open(os.path.join(rep, "poutre.info")) as f:
            texte = f.read()
        # every element in the .res
        texte = texte.replace("  POINTS_INTEGRATION E_UN\n  Green-Lagrange\n", "")
    else:
        n = int(cas[4:] or 30)
        cube.maillage_kvpp(rep, n)
        racine = "cube"
        texte = cube.commande_kvpp(solveur, 1.0)
    with open(os.path.join(rep, racine + ".info"), "w") as f:
        f.write(texte)
    with open(os.path.join(rep, "sans.info"), "w") as f:
        # that form of the section takes no region
        f.write(texte.replace("\nresultats\n", "\nresultats pas_de_sortie_finale_\n")
                .replace("  POINTS_INTEGRATION E_UN\n  Green-Lagrange\n", ""))
    return racine


def temps(exe, rep, racine, coeur):
    code, cpu, _, texte = cube.lance([exe, "-f", racine], rep, coeur)
    if code != 0:
        sys.exit("%s -f %s in %s stopped (code %d):\n%s" % (exe, racine, rep, code, cube.cause(texte)))
    return cpu


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kvpp", default=os.path.join(SOURCES, "build-release", "KVpp"))
    ap.add_argument("--ref", help="the executable timed beside it")
    ap.add_argument("--cas", nargs="+", default=["col30"])
    ap.add_argument("--solveur", default="creux_cholesky", choices=["creux_cholesky", "creux_icp"])
    ap.add_argument("--fois", type=int, default=25, help="runs of each kind, the best kept")
    ap.add_argument("--coeur", type=int, default=max(os.sched_getaffinity(0)), help="the core of every run")
    args = ap.parse_args()
    exes = [("kvpp", os.path.abspath(args.kvpp))] + ([("ref", os.path.abspath(args.ref))] if args.ref else [])
    for cas in args.cas:
        if cas != "col30" and not cas.startswith("cube"):
            sys.exit("unknown case " + cas)
        reps = {}
        for nom, _ in exes:
            reps[nom] = tempfile.mkdtemp(prefix="kv_ecrivains_%s_%s_" % (cas, nom))
            racine = prepare(reps[nom], cas, args.solveur)
        meilleurs = {(nom, quoi): 1e30 for nom, _ in exes for quoi in (racine, "sans")}
        for _ in range(args.fois):
            for nom, exe in exes:
                for quoi in (racine, "sans"):
                    meilleurs[(nom, quoi)] = min(meilleurs[(nom, quoi)], temps(exe, reps[nom], quoi, args.coeur))
        print("%s%s, best of %d, core %d:" % (cas, "" if cas == "col30" else " " + args.solveur, args.fois,
                                             args.coeur))
        fichiers = {}
        for nom, exe in exes:
            avec, sans = meilleurs[(nom, racine)], meilleurs[(nom, "sans")]
            fichiers[nom] = avec - sans
            print("  %-4s run %.3f s, without the end-of-run files %.3f s: the files %.3f s, %.1f %% of the run"
                  % (nom, avec, sans, avec - sans, 100. * (avec - sans) / avec))
        if args.ref:
            print("  the files %.1f x faster than with ref" % (fichiers["ref"] / max(fichiers["kvpp"], 1e-9)))
            pareils = [s for s in FICHIERS if os.path.exists(os.path.join(reps["ref"], racine + s))]
            differents = [s for s in pareils if not filecmp.cmp(os.path.join(reps["ref"], racine + s),
                                                                os.path.join(reps["kvpp"], racine + s), False)]
            print("  files compared: %s, %s" % (" ".join(racine + s for s in pareils),
                                                "all identical" if not differents else
                                                "DIFFERENT: " + " ".join(differents)))
        for r in reps.values():
            shutil.rmtree(r, True)


if __name__ == "__main__":
    main()
