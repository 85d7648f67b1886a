#!/usr/bin/env python3
"""Instructions per iteration of Google Benchmark programs, counted by valgrind's
cachegrind (for machines where perf has no hardware counter), for one program or for two
builds of it side by side.

Each benchmark runs twice under cachegrind, once with --benchmark_min_time=0 (one
iteration) and once with the given minimum time; the library's log (--v=2) names the
iterations of every run, the estimation runs included. The instructions per iteration
are the difference of the two totals over the difference of the iterations: the start
of the process, the set-up of the benchmark and its reports cancel out.

Use: instructions.py [--temps S] [--filtre REGEX] PROGRAMME [PROGRAMME_APRES]
Prints a line per benchmark: its name, the instructions per iteration of each program
and, for two programs, the change in percent. Exits non-zero when a run fails.
"""

import argparse
import re
import subprocess
import sys


def lance(programme, nom, temps):
    """(instructions, iterations) of one run of benchmark nom under cachegrind."""
    r = subprocess.run(
        ["valgrind", "--tool=cachegrind", "--cache-sim=no", "--cachegrind-out-file=/dev/null", programme,
         "--benchmark_filter=^" + re.escape(nom) + "$", "--benchmark_min_time=" + str(temps), "--v=2"],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        sys.exit(f"{programme} {nom}: exit code {r.returncode}\n{r.stderr[-2000:]}")
    refs = re.search(r"I\s+refs:\s+([\d,]+)", r.stderr)
    iterations = [int(n) for n in re.findall(r"Running .* for (\d+)", r.stderr)]
    if refs is None or not iterations:
        sys.exit(f"{programme} {nom}: no instruction count or no iteration in the log")
    return int(refs.group(1).replace(",", "")), sum(iterations)


def par_iteration(programme, nom, temps):
    i0, n0 = lance(programme, nom, 0)
    i1, n1 = lance(programme, nom, temps)
    if n1 <= n0:
        sys.exit(f"{programme} {nom}: {n1} iterations at --benchmark_min_time={temps}, give a longer time")
    return (i1 - i0) / (n1 - n0)


def noms(programme, filtre):
    r = subprocess.run([programme, "--benchmark_list_tests", "--benchmark_filter=" + filtre],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True)
    # the list ends where the program's own report starts (a line with spaces)
    return [l for l in r.stdout.splitlines() if l.strip() and " " not in l]


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--temps", type=float, default=0.05, help="--benchmark_min_time of the long run (s)")
    p.add_argument("--filtre", default=".", help="benchmarks to count (regular expression)")
    p.add_argument("programmes", nargs="+", metavar="PROGRAMME")
    a = p.parse_args()
    if len(a.programmes) > 2:
        sys.exit("one or two programs")
    for nom in noms(a.programmes[0], a.filtre):
        valeurs = [par_iteration(prog, nom, a.temps) for prog in a.programmes]
        ligne = f"{nom:40s}" + "".join(f" {v:14.1f}" for v in valeurs)
        if len(valeurs) == 2:
            ligne += f" {100. * (valeurs[1] - valeurs[0]) / valeurs[0]:+8.2f} %"
        print(ligne, flush=True)


if __name__ == "__main__":
    main()
