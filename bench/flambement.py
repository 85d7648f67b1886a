#!/usr/bin/env python3
"""Linear buckling of beams of 20-node hexahedra (27 points), timed with KVpp's band
storage and its sparse direct storage, and beside CalculiX (*BUCKLE, C3D20) on the same
mesh when ccx is on the PATH.

Cases (E 210000, nu 0.3, each compressed by a unit force on its free end x = L, given as
the nodal forces of a uniform traction, dead in both programs):
  beamb  cantilever 10 x 1 x 1.5, 21 hexahedra (780 unknowns), every node of x = 0 held;
  col20  column 20 x 1 x 2 of 20 hexahedra, x = 0 held along x and on its axis lines across
         (the section keeps its Poisson contraction);
  col30  the same column with 30 hexahedra.
The first factor is the critical force. Printed per run: CPU time (user + system), peak
memory, the first two factors; then the ratios to ccx, the largest relative difference of
the factors between KVpp's storages (they solve the same problem: unchanged to about 1e-8)
and between KVpp and ccx, and Euler's force of the clamped-free column, pi^2 E I / (4 L^2).

Node order of the 20-node hexahedron: corners 1-8 and the middles of the bottom edges 9-12
alike; KVpp then lists the middles of the vertical edges (13-16) and of the top edges
(17-20), CalculiX the top edges (13-16) and the vertical ones (17-20).

Usage: bench/flambement.py [--kvpp build-release/KVpp] [--cas beamb col20 col30]
                           [--solveurs bande creux] [--ccx ccx] [--coeur 3] [--garde]
"""
import argparse
import math
import os
import re
import shutil
import statistics
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.dirname(ICI)
sys.path.insert(0, os.path.join(SOURCES, "examples", "cantilever"))
import genere_maillage  # noqa: E402
from cube import TEMPS_GNU, cause, lance, memoire_script  # noqa: E402

E, NU = 210000.0, 0.3
FORCE = 1.0
# name: (L, b, h, elements along x, clamping: "tout" every dof, "axes" the column's supports)
CAS = {
    "beamb": (10.0, 1.0, 1.5, 21, "tout"),
    "col20": (20.0, 1.0, 2.0, 20, "axes"),
    "col30": (20.0, 1.0, 2.0, 30, "axes"),
}
SOLVEURS = {
    "bande": "  TYPE_MATRICE BANDE_SYMETRIQUE\n  TYPE_RESOLUTION CHOLESKY\n",
    "creux": "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CHOLESKY\n",
}
NB_FACTEURS = 2
# position in KVpp's list of each node of CalculiX' C3D20 (from 0)
ORDRE_C3D20 = list(range(12)) + [16, 17, 18, 19] + [12, 13, 14, 15]
# face 5 of KVpp's 20-node hexahedron (x local = +1): corners, then middles of its edges
FACE5_COINS, FACE5_MILIEUX = (1, 2, 6, 5), (9, 14, 17, 13)


def modele(cas):
    """(coords, elements, blocages {name: (nodes, dofs 1..3)}, forces {node: fx})."""
    L, b, h, nx, appui = CAS[cas]
    coords, elements, refs = genere_maillage.poutre(L, b, h, nx, 1, 1, True)
    base = refs["N_ENC"]
    if appui == "tout":
        blocages = {"N_ENC": (base, (1, 2, 3))}
    else:
        axe_y = [n for n in base if abs(coords[n - 1][1] - b / 2) < 1e-9]
        axe_z = [n for n in base if abs(coords[n - 1][2] - h / 2) < 1e-9]
        blocages = {"N_ENC_X": (base, (1,)), "N_ENC_Y": (axe_y, (2,)), "N_ENC_Z": (axe_z, (3,))}
    # a uniform traction on the 8-node faces: -1/12 of the face's share at the corners, 1/3 at the middles
    forces = {}
    faces = refs["F_BOUT"]
    part = -FORCE / (len(faces) // 2)            # along -x: compression
    for e in faces[0::2]:
        noeuds = elements[e - 1]
        for places, poids in ((FACE5_COINS, -1.0 / 12.0), (FACE5_MILIEUX, 1.0 / 3.0)):
            for p in places:
                forces[noeuds[p]] = forces.get(noeuds[p], 0.0) + poids * part
    return coords, elements, blocages, forces


def euler(cas):
    L, b, h, _, _ = CAS[cas]
    return math.pi ** 2 * E * (h * b ** 3 / 12.0) / (4.0 * L ** 2)


def commande_kvpp(rep, cas, solveur):
    coords, elements, blocages, forces = modele(cas)
    refs = {"E_POUTRE": list(range(1, len(elements) + 1)), "E_UN": [1]}
    # one reference per set of held dofs, each node in one of them
    dofs = {}
    for noeuds, ddl in blocages.values():
        for n in noeuds:
            dofs[n] = tuple(sorted(set(dofs.get(n, ())) | set(ddl)))
    texte_blocages = ""
    for ddl in sorted(set(dofs.values())):
        nom = "N_B" + "".join(map(str, ddl))
        refs[nom] = sorted(n for n, d in dofs.items() if d == ddl)
        texte_blocages += "  %s %s\n" % (nom, " ".join("U" + "XYZ"[d - 1] for d in ddl))
    texte_charges = ""
    for r, valeur in enumerate(sorted(set(forces.values())), 1):
        nom = "N_F%d" % r
        refs[nom] = sorted(n for n, v in forces.items() if v == valeur)
        texte_charges += "  %s PONCTUELLE %r 0. 0.\n" % (nom, valeur)
    genere_maillage.ecrit_kor(os.path.join(rep, "poutre.kor"), "POUTRE", coords, elements,
                              "HEXAEDRE QUADRATIQUE _cm27pti")
    genere_maillage.ecrit_lis(os.path.join(rep, "poutre.lis"), refs)
    with open(os.path.join(rep, "poutre.info"), "w") as f:
        f.write("TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 %d\n"
                % NB_FACTEURS +
                "< poutre.kor\n< poutre.lis\nchoix_materiaux\n  E_POUTRE ACIER\n"
                "materiaux\n  ACIER ISOELAS\n    %r %r\nmasse_volumique\n  E_POUTRE 7.8e-9\n" % (E, NU) +
                "charges\n" + texte_charges + "blocages\n" + texte_blocages +
                "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
                "para_syteme_lineaire\n" + SOLVEURS[solveur] +
                # the .res of one element only: the factors are read from the .flamb
                "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_UN\n  Green-Lagrange\n_fin_point_info_\n")


def deck_ccx(rep, cas):
    coords, elements, blocages, forces = modele(cas)
    with open(os.path.join(rep, "poutre.inp"), "w") as f:
        f.write("*HEADING\n%s\n*NODE, NSET=NALL\n" % cas)
        for n, (x, y, z) in enumerate(coords, 1):
            f.write("%d, %.17g, %.17g, %.17g\n" % (n, x, y, z))
        f.write("*ELEMENT, TYPE=C3D20, ELSET=EALL\n")
        for e, noeuds in enumerate(elements, 1):
            c = [noeuds[p] for p in ORDRE_C3D20]
            # at most 16 entries on a line: the element's line goes on
            f.write("%d, %s,\n%s\n" % (e, ", ".join(map(str, c[:15])), ", ".join(map(str, c[15:]))))
        for nom, (noeuds, _) in blocages.items():
            f.write("*NSET, NSET=%s\n" % nom)
            for r in range(0, len(noeuds), 16):
                f.write(", ".join(map(str, noeuds[r:r + 16])) + "\n")
        f.write("*BOUNDARY\n")
        for nom, (_, ddl) in blocages.items():
            for d in ddl:
                f.write("%s, %d, %d\n" % (nom, d, d))
        f.write("*MATERIAL, NAME=ACIER\n*ELASTIC\n%r, %r\n" % (E, NU) +
                "*SOLID SECTION, ELSET=EALL, MATERIAL=ACIER\n"
                "*STEP\n*BUCKLE\n%d, 1.e-8\n*CLOAD\n" % NB_FACTEURS)
        for n, v in sorted(forces.items()):
            f.write("%d, 1, %.17g\n" % (n, v))
        f.write("*END STEP\n")


class Mesure:
    def __init__(self, code, cpu, memoire, facteurs, texte):
        self.code, self.cpu, self.memoire, self.facteurs, self.texte = code, cpu, memoire, facteurs, texte


def mesure_kvpp(kvpp, cas, solveur, coeur, garde):
    rep = tempfile.mkdtemp(prefix="kv_flamb_%s_%s_" % (cas, solveur))
    commande_kvpp(rep, cas, solveur)
    code, cpu, memoire, texte = lance([kvpp, "-f", "poutre"], rep, coeur)
    facteurs = []
    chemin = os.path.join(rep, "poutre.flamb")
    if code == 0 and os.path.exists(chemin):
        with open(chemin) as f:
            facteurs = [float(v) for v in re.findall(r"valeur propre nb \d+ = (\S+)", f.read())]
    fin(rep, garde)
    return Mesure(code, cpu, memoire, facteurs, texte)


def mesure_ccx(ccx, cas, coeur, garde):
    rep = tempfile.mkdtemp(prefix="kv_flamb_%s_ccx_" % cas)
    deck_ccx(rep, cas)
    code, cpu, memoire, texte = lance([ccx, "-i", "poutre"], rep, coeur)
    facteurs = []
    chemin = os.path.join(rep, "poutre.dat")
    if code == 0 and os.path.exists(chemin):
        with open(chemin) as f:
            texte_dat = f.read()
        if "B U C K L I N G" in texte_dat:
            facteurs = [float(v) for v in re.findall(r"^\s+\d+\s+(\S+)\s*$", texte_dat.split("B U C K L I N G")[-1],
                                                        re.M)]
    fin(rep, garde)
    return Mesure(code, cpu, memoire, facteurs, texte)


def ecart(a, b):
    """Largest relative difference of the factors found by both."""
    return "%.2e" % max(abs(x / y - 1) for x, y in zip(a, b))


def fin(rep, garde):
    if garde:
        print("   dossier: " + rep)
    else:
        shutil.rmtree(rep, True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kvpp", default=os.path.join(SOURCES, "build-release", "KVpp"))
    ap.add_argument("--cas", nargs="+", default=list(CAS), choices=list(CAS))
    ap.add_argument("--solveurs", nargs="+", default=list(SOLVEURS), choices=list(SOLVEURS))
    ap.add_argument("--ccx", default="ccx", help="CalculiX executable (skipped when not found)")
    ap.add_argument("--coeur", type=int, default=max(os.sched_getaffinity(0)), help="the core of every run")
    ap.add_argument("--garde", action="store_true", help="keep the run folders")
    args = ap.parse_args()
    if not os.access(args.kvpp, os.X_OK):
        sys.exit("KVpp not found at %s: run `make build` first, or give --kvpp" % args.kvpp)
    kvpp = os.path.abspath(args.kvpp)
    ccx = shutil.which(args.ccx)
    if ccx is None:
        print("note: %s not found (scripts/install-deps --bench installs it), the beams are run by KVpp alone" % args.ccx)
    if TEMPS_GNU is None:
        print("note: without /usr/bin/time a peak memory counts the %.0f MB of this script" % memoire_script())

    print("linear buckling, core %d" % args.coeur)
    resultats = {}
    for cas in args.cas:
        for s in args.solveurs:
            for nom, faire in [(s, lambda: mesure_kvpp(kvpp, cas, s, args.coeur, args.garde))] + \
                    ([("ccx", lambda: mesure_ccx(ccx, cas, args.coeur, args.garde))] if ccx else []):
                r = faire()
                resultats.setdefault((cas, nom), []).append(r)
                print("  %-6s %-6s cpu %7.2f s  %7.1f Mo  facteurs %s%s" % (
                    cas, nom, r.cpu, r.memoire, " ".join("%.8g" % v for v in r.facteurs),
                    "" if r.code == 0 else "  code %d" % r.code), flush=True)
                if r.code != 0 or not r.facteurs:
                    print(cause(r.texte))

    print()
    print("%-6s %5s %-6s %8s %6s %7s %6s %14s %14s %10s %10s" % ("cas", "ddl", "calcul", "cpu (s)", "/ccx", "Mo",
                                                             "/ccx", "facteur 1", "facteur 2", "ecart ccx",
                                                             "ecart " + args.solveurs[0]))
    for cas in args.cas:
        ok = [r for r in resultats.get((cas, "ccx"), []) if r.code == 0 and r.facteurs]
        ref = Mesure(0, statistics.median(r.cpu for r in ok), max(r.memoire for r in ok), ok[0].facteurs, "") \
            if ok else None
        premier = resultats[(cas, args.solveurs[0])][0]
        ddl = 3 * len(modele(cas)[0])
        for nom, r in [(s, resultats[(cas, s)][0]) for s in args.solveurs] + ([("ccx", ref)] if ref else []):
            if r.code != 0 or not r.facteurs:
                print("%-6s %5d %-6s   non abouti (code %d)" % (cas, ddl, nom, r.code))
                continue
            f = r.facteurs + [float("nan")] * (2 - len(r.facteurs))
            print("%-6s %5d %-6s %8.2f %6s %7.1f %6s %14.8g %14.8g %10s %10s" % (
                cas, ddl, nom, r.cpu, "%.2f" % (r.cpu / ref.cpu) if ref else "-", r.memoire,
                "%.2f" % (r.memoire / ref.memoire) if ref else "-", f[0], f[1],
                ecart(r.facteurs, ref.facteurs) if ref and nom != "ccx" else "-",
                ecart(r.facteurs, premier.facteurs) if nom != "ccx" and premier.facteurs else "-"))
        print("%-6s %5s Euler %.8g" % ("", "", euler(cas) / FORCE))

    echecs = sorted("%s %s" % (k[0], k[1]) for k, runs in resultats.items() if any(r.code != 0 for r in runs))
    if echecs:
        sys.exit("runs that did not end normally: " + ", ".join(echecs))


if __name__ == "__main__":
    main()
