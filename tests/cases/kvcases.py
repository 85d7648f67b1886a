"""Shared helpers of the end-to-end cases: running KVpp on command files written into a
fresh temporary folder, reading its result files, small 3x3 algebra, a table of checks.

Each case script is run by CTest as: /usr/bin/python3 <script> <path of KVpp>.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE_SOURCES = os.path.dirname(os.path.dirname(ICI))
EXEMPLE = os.path.join(RACINE_SOURCES, "examples", "cantilever")
sys.path.insert(0, EXEMPLE)
import genere_maillage  # noqa: E402  (the example's mesh generator, one version only)

SANITIZER = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")


def kvpp():
    if len(sys.argv) < 2:
        sys.exit("usage: %s <KVpp>" % sys.argv[0])
    return os.path.abspath(sys.argv[1])


class Echecs:
    """Collects failed checks so that a run reports all of them, then exits 1."""

    def __init__(self):
        self.liste = []

    def verifie(self, cond, texte):
        if not cond:
            self.liste.append(texte)
        return cond

    def fin(self):
        for t in self.liste:
            print("ECHEC: " + t)
        if self.liste:
            sys.exit(1)
        print("tout est correct")


def dossier(nom):
    """A fresh temporary folder, removed at exit unless KV_GARDE is set."""
    d = tempfile.mkdtemp(prefix="kv_" + nom + "_")
    if not os.environ.get("KV_GARDE"):
        import atexit
        atexit.register(shutil.rmtree, d, True)
    return d


def ecrit(chemin, texte, mode="w"):
    with open(chemin, mode) as f:
        f.write(texte)


def lance(exe, rep, racine, attente=600, args=None):
    """Runs KVpp -f racine in rep with no standard input; returns (code, output)."""
    cmd = [exe, "-f", racine] if args is None else [exe] + args
    p = subprocess.run(cmd, cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, timeout=attente)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def rapport_sanitizer(sortie):
    return [l for l in sortie.splitlines() if any(m in l for m in SANITIZER)]


def fin_de_sortie(sortie, n=40):
    return "\n".join(sortie.splitlines()[-n:])


# ------------------------------------------------------------------ command files

def commande(maillage, materiau, masse, charges, blocages, controle, apres_controle="",
             resultats="resultats\n  COPIE 0\n", tete="TYPE_DE_CALCUL\nnon_dynamique\n"):
    """Text of a command file from its sections (each given as the lines under its keyword)."""
    return (tete + maillage + "choix_materiaux\n" + materiau[0] + "materiaux\n" + materiau[1]
            + "masse_volumique\n" + masse + "charges\n" + charges + "blocages\n" + blocages
            + "controle\n" + controle + apres_controle + resultats + "_fin_point_info_\n")


def kor_lis(rep, racine, nom, coords, elements, genre, refs):
    genre_maillage = genre
    genere_maillage.ecrit_kor(os.path.join(rep, racine + ".kor"), nom, coords, elements, genre_maillage)
    genere_maillage.ecrit_lis(os.path.join(rep, racine + ".lis"), refs)
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


# ------------------------------------------------------------------ result files

def lit_dpl(chemin):
    """root<i>_dpl.points: the node count, then ux uy uz 0 per node."""
    with open(chemin) as f:
        mots = f.read().split()
    n = int(mots[0])
    v = [float(m) for m in mots[1:]]
    if len(v) != 4 * n:
        raise ValueError("%s: %d valeurs pour %d noeuds" % (chemin, len(v), n))
    return [tuple(v[4 * i:4 * i + 3]) for i in range(n)]


def lit_res_cauchy(chemin):
    """Every 'Contraintes Cauchy dans repere global' block of a .res (3D): 3x3 lists."""
    with open(chemin) as f:
        lignes = [l for l in f.read().splitlines() if l.strip()]
    tenseurs = []
    for i, l in enumerate(lignes):
        if "Contraintes Cauchy dans repere global" in l:
            rangs = []
            for r in range(3):
                rangs.append([float(x) for x in lignes[i + 2 + 2 * r].split()])
            tenseurs.append(rangs)
    return tenseurs


# ------------------------------------------------------------------ 3x3 algebra

def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def transpose(a):
    return [[a[j][i] for j in range(3)] for i in range(3)]


def inverse(a):
    (a11, a12, a13), (a21, a22, a23), (a31, a32, a33) = a
    c = [[a22 * a33 - a23 * a32, a13 * a32 - a12 * a33, a12 * a23 - a13 * a22],
         [a23 * a31 - a21 * a33, a11 * a33 - a13 * a31, a13 * a21 - a11 * a23],
         [a21 * a32 - a22 * a31, a12 * a31 - a11 * a32, a11 * a22 - a12 * a21]]
    det = a11 * c[0][0] + a12 * c[1][0] + a13 * c[2][0]
    return [[c[i][j] / det for j in range(3)] for i in range(3)]


def identite():
    return [[1.0 if i == j else 0.0 for j in range(3)] for i in range(3)]
