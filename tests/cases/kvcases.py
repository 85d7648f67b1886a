"""Shared helpers of the end-to-end cases: running KVpp on command files written into a
fresh temporary folder, reading its result files, small 3x3 algebra, a table of checks,
a rectangular plate mesh, the example's cantilever meshed in quadratic volume elements.

Each case script is run by CTest as: /usr/bin/python3 <script> <path of KVpp>.
"""
import glob
import os
import re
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


# A block of one 8-node hexahedron, side 10, its node references on the faces x = 0, y = 0,
# z = 0 and x = 10 (the mesh section of a command file; E_BLOC and the rest follow it).
BLOC_HEXAEDRE = """nom_maillage BLOC
noeuds
  8 NOEUDS
  1  0.  0.  0.
  2 10.  0.  0.
  3 10. 10.  0.
  4  0. 10.  0.
  5  0.  0. 10.
  6 10.  0. 10.
  7 10. 10. 10.
  8  0. 10. 10.
elements
  1 ELEMENTS
  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8
 N_X0 1 4 5 8
 N_Y0 1 2 5 6
 N_Z0 1 2 3 4
 N_XL 2 3 6 7
"""


def hexaedre(nom, cote, refs=""):
    """A mesh nom of one 8-node hexahedron of side cote at the origin, then the lines refs."""
    c = "%g." % cote
    coins = [("0.", "0."), (c, "0."), (c, c), ("0.", c)]
    lignes = ["  %d %s %s %s" % (4 * h + i + 1, x, y, z) for h, z in enumerate(("0.", c))
              for i, (x, y) in enumerate(coins)]
    return ("nom_maillage %s\nnoeuds\n  8 NOEUDS\n%s\nelements\n  1 ELEMENTS\n"
            "  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n" % (nom, "\n".join(lignes)) + refs)


def quadrangle(nom, cote, refs=""):
    """A mesh nom of one 4-node element of side cote at the origin, then the lines refs; a
    pattern where %(z)s follows each node's coordinates and %(elem)s is the element type."""
    c = "%g." % cote
    lignes = ["  %d %s %s%%(z)s" % (i + 1, x, y) for i, (x, y) in
              enumerate((("0.", "0."), (c, "0."), (c, c), ("0.", c)))]
    return ("nom_maillage %s\nnoeuds\n  4 NOEUDS\n%s\nelements\n  1 ELEMENTS\n"
            "  1 %%(elem)s 1 2 3 4\n" % (nom, "\n".join(lignes)) + refs)


# A unit cube of one 8-node hexahedron, mesh CUBE (its references follow in a .lis; face 4
# is its top z = 1).
CUBE_UNITE = hexaedre("CUBE", 1)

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
    """Runs KVpp -f racine in rep with no standard input; returns (code, output). A step
    printed below the floor of the step cuts stops the case (AssertionError)."""
    cmd = [exe, "-f", racine] if args is None else [exe] + args
    p = subprocess.run(cmd, cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, timeout=attente)
    sortie = p.stdout.decode("utf-8", "replace")
    if args is None:
        verifie_plancher_des_pas(os.path.join(rep, racine + ".info"), sortie)
    return p.returncode, sortie


# fraction of TEMPSFIN below which no cut takes the step when DELTAtMINI is not given
FRACTION_PAS_PLANCHER = 1e-12


# calculations whose step control cuts the step of a failed increment
CALCULS_A_PAS_COUPE = ("non_dynamique", "non_dyna_contact", "NON_DYNA", "NON_DYNA_CONT", "dynamique_implicite",
                       "DYNA_IMP", "dynamique_relaxation_dynam", "RELAX_DYNA",
                       "flambement_lineaire_en_implicite_non_dynamique", "flamb_lineaire", "FLAMB_LINEAIRE")


def verifie_plancher_des_pas(info, sortie):
    """No increment banner of the output of a calculation that cuts its step shows a step
    below the floor: DELTAtMINI where the command file info gives it, else a fraction of its
    TEMPSFIN (its first values). (The explicit schemes take the step of their own bounds.)"""
    pas = [(float(t), float(dt)) for t, dt in
           re.findall(r"^INCREMENT DE CHARGE : \d+ .* t= (\S+) dt= (\S+)$", sortie, re.M)]
    if not pas or not os.path.exists(info):
        return
    with open(info, errors="replace") as f:
        texte = f.read()
    m = re.search(r"^\s*TYPE_DE_CALCUL\s+(\S+)", texte, re.M)
    if m is None or m.group(1) not in CALCULS_A_PAS_COUPE:
        return

    def valeur(mot, defaut):
        m = re.search(r"^\s*%s\s+([-+0-9.eE]+)\s*$" % mot, texte, re.M)
        return float(m.group(1)) if m else defaut
    mini = valeur("DELTAtMINI", 0.)
    plancher = mini if mini > 0. else FRACTION_PAS_PLANCHER * abs(valeur("TEMPSFIN", 1.))
    # (a rounding of the printed digits is not a step below the floor; the last step, landing
    # on TEMPSFIN, may be shorter than DELTAtMINI)
    fin = valeur("TEMPSFIN", 1.)
    sous = [dt for t, dt in pas if dt < plancher * (1. - 1e-5) and abs(t - fin) > 1e-5 * abs(fin)]
    if sous:
        raise AssertionError("%s: pas %g sous le plancher %g" % (info, min(sous), plancher))


def erreurs_gmsh(chemin):
    """Opens chemin with the gmsh module (initialised by the caller); the errors of its
    reading: the exception it raised and the error lines of its log."""
    import gmsh
    gmsh.logger.start()
    try:
        gmsh.open(chemin)
        erreurs = []
    except Exception as e:  # the module raises on a reading error
        erreurs = [str(e)]
    erreurs += [l for l in gmsh.logger.get() if l.startswith("Error")]
    gmsh.logger.stop()
    return erreurs


def sanitise(exe):
    """Whether exe is the sanitized build (linked with the address sanitizer)."""
    with open(exe, "rb") as f:
        return b"__asan_init" in f.read()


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


def poutre_en_flexion(controle):
    """Command file of the steel beam poutre.kor/.lis clamped at N_ENC under a uniform downward
    load on F_BOUT, with the given controle lines."""
    return commande("< poutre.kor\n< poutre.lis\n", ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    210000. 0.3\n"),
                    "  E_POUTRE 7.8e-9\n", "  F_BOUT UNIFORME 0. 0. -5.\n", "  N_ENC UX UY UZ\n", controle)


def increments(sortie):
    """The numbers of the load increments the console announces, in order."""
    return [int(n) for n in re.findall(r"INCREMENT DE CHARGE : (\d+)", sortie)]


def ecarts_relatifs(ech, ligne, ref, val, tolerance, quoi):
    """Checks each list of values of val ({kind: list}) against that of ref, within tolerance
    times ref's largest; the gaps relative to that largest, as text."""
    return _ecarts(ech, ligne, ref, val, lambda genre, plus_grand: tolerance * plus_grand, quoi, False)


def _ecarts(ech, ligne, ref, val, borne, quoi, avec_borne):
    """The checks of ecarts_relatifs and ecarts_bornes: borne(kind, ref's largest) is the
    absolute bound of a kind; avec_borne: the bound in the messages and the gaps' part of it
    in the text."""
    ecarts = []
    for genre, r in ref.items():
        v = val[genre]
        if not ech.verifie(r and len(v) == len(r), "%s: %s de %d et %d valeurs" % (ligne, genre, len(v), len(r))):
            continue
        plus_grand = max(abs(x) for x in r)
        ecart = max(abs(a - b) for a, b in zip(v, r))
        limite = borne(genre, plus_grand)
        texte = "%s %.2g" % (genre, ecart / plus_grand if plus_grand else ecart)
        ecarts.append(texte + (" (%.2g de la borne)" % (ecart / limite) if avec_borne else ""))
        ech.verifie(ecart <= limite, "%s: %s a %g du %s (%splus grand %g)"
                    % (ligne, genre, ecart, quoi, "borne %g, " % limite if avec_borne else "", plus_grand))
    return ", ".join(ecarts)


# Every dynamic calculation: (name, its TYPE_DE_CALCUL records).
CALCULS_DYNAMIQUES = (
    ("Newmark", "dynamique_implicite\n"),
    ("HHT", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= -0.1\n"),
    ("differences centrees", "dynamique_explicite\n"),
    ("Tchamwa", "dynamique_explicite_tchamwa\n"),
    ("Zhai", "dynamique_explicite_zhai\n"),
    ("Chung-Lee", "dynamique_explicite_chung_lee\n"),
    ("Bonelli", "dynamique_explicite_bonelli\n"),
    ("Runge-Kutta", "dynamique_Runge_Kutta\n"),
)


# ---- bounds of the gap between two runs of one problem that differ only by their rounding
# (another storage, numbering, solver or order of sums)

# The smallest eigenvalue of an element's mass matrix over its mass: the consistent mass of
# a linear element is a tensor product of the bar's (1/6)[[2, 1], [1, 2]] (eigenvalues 1/2
# and 1/6), the lumped one gives each node its share.
PART_MASSE_PROPRE_MIN = {
    ("HEXAEDRE LINEAIRE", "MASSE_CONSISTANTE"): 1. / 216, ("HEXAEDRE LINEAIRE", "MASSE_DIAG_COEF_EGAUX"): 1. / 8,
    ("QUADRANGLE LINEAIRE", "MASSE_CONSISTANTE"): 1. / 36, ("QUADRANGLE LINEAIRE", "MASSE_DIAG_COEF_EGAUX"): 1. / 4,
}


def masse_propre_min(masse_element, genre, masse):
    """A lower bound of the smallest eigenvalue of the assembled mass matrix, from the
    smallest element mass of the mesh: x^T M x is the sum of the elements' x_e^T M_e x_e, and
    each unknown belongs to an element, so the smallest element eigenvalue bounds it
    (an axisymmetric element counts its mass at its smallest radius)."""
    return masse_element * PART_MASSE_PROPRE_MIN[(genre, masse)]


def bornes_newmark(precision, masse_min, n_ddl, pas, n_pas, beta=0.25, gamma=0.5):
    """{U, V, GAMMA: absolute bound} of the gap between two Newmark runs of the same problem,
    each increment converged to a largest residual of at most precision (NORME Residu: a
    force), with the trapezoidal rule (beta 1/4, gamma 1/2).

    At one step the two converged states may differ by a residual dR of 2 precision on each
    unknown (|dR| <= 2 precision sqrt(n_ddl)). The effective stiffness K + M / (beta dt^2) is
    at least M / (beta dt^2), so in every mode of frequency w the step then moves the
    acceleration by at most dR, the velocity by dR dt / 2 and the position by dR beta dt^2,
    and the scheme keeps that mode's energy over the later steps (it neither damps nor
    amplifies a linear system): the acceleration and the velocity of the mode stay within
    those bounds, a mode of no stiffness drifts by its velocity. Over the modes, through the
    mass (masse_min: a lower bound of the smallest eigenvalue of the mass matrix), each step
    adds at most g = |dR| / masse_min to the accelerations, g dt / 2 to the velocities, and
    g beta dt^2 plus the velocity gaps carried to the positions."""
    if abs(beta - 0.25) > 1e-12 or abs(gamma - 0.5) > 1e-12:
        raise ValueError("bornes_newmark: the trapezoidal rule only (beta 1/4, gamma 1/2)")
    g = 2. * precision * n_ddl ** 0.5 / masse_min
    return {"GAMMA": n_pas * g, "V": n_pas * gamma * pas * g,
            "U": n_pas * beta * pas ** 2 * g + gamma * pas ** 2 * g * n_pas * (n_pas + 1) / 2.}


def ecarts_bornes(ech, ligne, ref, val, bornes, quoi):
    """Checks each list of values of val ({kind: list}) against that of ref within the
    absolute bound of its kind (bornes, {kind: bound}); the gaps relative to ref's largest
    and their part of the bound, as text."""
    return _ecarts(ech, ligne, ref, val, lambda genre, plus_grand: bornes[genre], quoi, True)


def resultante_reac(rep, ref="N_T", fichier="m.reac"):
    """The resultant that the .reac file of folder rep gives on reference ref, or None."""
    try:
        texte = open(os.path.join(rep, fichier)).read()
    except OSError:
        return None
    mo = re.search(r"nom_ref %s\s*\n\s*F=\s*([^\n]*)" % re.escape(ref), texte)
    return [float(x) for x in mo.group(1).split()] if mo else None


_NOEUD_DDL = re.compile(r"^\s*Numero\s*:\s*\[\s*(\d+)\s*\].*maillage:\s*<\s*(\d+)\s*>")


def lignes_ddl(chemin):
    """((mesh, node), line stripped) for each line of a .ddl under a node's heading."""
    noeud = None
    with open(chemin) as f:
        for l in f:
            mo = _NOEUD_DDL.match(l)
            if mo:
                noeud = (int(mo.group(2)), int(mo.group(1)))
            elif noeud is not None:
                yield noeud, l.strip()


def enregistrements(chemin, debut, fin):
    """{increment: text from debut to fin} of each record of a restart file that holds both."""
    with open(chemin) as f:
        texte = f.read()
    r = {}
    for m in re.finditer(r"INCREMENT_DE_CHARGE_: (\d+) (.*?)(?=INCREMENT_DE_CHARGE_: |\Z)", texte, re.S):
        i, j = m.group(2).find(debut), m.group(2).find(fin)
        if i >= 0 and j > i:
            r[int(m.group(1))] = m.group(2)[i:j]
    return r


def lit_octets(chemin):
    with open(chemin, "rb") as f:
        return f.read()


def combine_deux_statiques(info):
    """The example's command file with its static calculation made a combined one of two static
    sub-algorithms in their default sequence: both draw into the same output files."""
    texte, n = re.subn(r"\nnon_dynamique[^\n]*", "\ncombiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n"
                       "  non_dynamique\n  fin_liste_algorithmes_a_combiner_", info, count=1)
    assert n == 1, "type de calcul non trouve"
    return texte


def kor_lis(rep, racine, nom, coords, elements, genre, refs):
    genre_maillage = genre
    genere_maillage.ecrit_kor(os.path.join(rep, racine + ".kor"), nom, coords, elements, genre_maillage)
    genere_maillage.ecrit_lis(os.path.join(rep, racine + ".lis"), refs)
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


# ------------------------------------------------------------------ the rectangular plate

def plaque(L, W, nx, ny, triangles=False, decalee=False):
    """Plate [0, L] x [0, W] on a grid of (nx + 1) x (ny + 1) nodes numbered row by row from
    (0, 0): nx x ny quadrangles or, with triangles, each cell cut into two along its diagonal
    from (i, j) to (i + 1, j + 1), all counterclockwise. With decalee the inner nodes are
    moved a little (a skew mesh). Returns the (x, y) of the nodes, the node tuples of the
    elements and the references: N_TOUT, N_GAUCHE (x = 0), N_COIN (the node (0, 0)),
    N_DROITE (x = L, from y = 0 up), N_DROITE_BOUTS (its two ends), N_DROITE_MILIEU (the
    others) and E_TOUT."""
    def noeud(i, j):
        return j * (nx + 1) + i + 1
    coords = []
    for j in range(ny + 1):
        for i in range(nx + 1):
            x, y = L * i / nx, W * j / ny
            if decalee and 0 < i < nx and 0 < j < ny:
                x += 0.13 * (-1) ** i
                y += 0.07 * (-1) ** (i + j)
            coords.append((x, y))
    elements = []
    for j in range(ny):
        for i in range(nx):
            a, b, c, d = noeud(i, j), noeud(i + 1, j), noeud(i + 1, j + 1), noeud(i, j + 1)
            elements += [(a, b, c), (a, c, d)] if triangles else [(a, b, c, d)]
    droite = [noeud(nx, j) for j in range(ny + 1)]
    refs = {
        "N_TOUT": list(range(1, len(coords) + 1)),
        "N_GAUCHE": [noeud(0, j) for j in range(ny + 1)],
        "N_COIN": [noeud(0, 0)],
        "N_DROITE": droite,
        "N_DROITE_BOUTS": [droite[0], droite[-1]],
        "N_DROITE_MILIEU": droite[1:-1],
        "E_TOUT": list(range(1, len(elements) + 1)),
    }
    return coords, elements, refs


def ecrit_plaque(rep, racine, nom, coords, elements, genre, refs, noms, z=False, deux_lignes=None):
    """Writes the mesh nom into racine.kor (x y of each node, with z a third coordinate 0;
    'genre nodes' for each element, the nodes of element deux_lignes over two records) and
    the references named in noms, in that order, into racine.lis; returns the text that
    reads both."""
    with open(os.path.join(rep, racine + ".kor"), "w") as f:
        f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(coords)))
        for n, (x, y) in enumerate(coords, 1):
            f.write("%6d %.17g %.17g%s\n" % (n, x, y, " 0." if z else ""))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
        for k, el in enumerate(elements, 1):
            noeuds = " ".join(str(n) for n in el)
            if k == deux_lignes:
                noeuds = " ".join(str(n) for n in el[:2]) + "\n        " + " ".join(str(n) for n in el[2:])
            f.write("%6d %s %s\n" % (k, genre, noeuds))
    with open(os.path.join(rep, racine + ".lis"), "w") as f:
        for n in noms:
            f.write("\n %s %s\n" % (n, " ".join(str(v) for v in refs[n])))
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


def vue_gmsh(chemin, nom):
    """{node: value} of the last step of the $NodeData view nom of a Gmsh file (nom_1, its
    first entry, for a quantity given as a table of one entry per law)."""
    with open(chemin) as f:
        texte = f.read()
    blocs = re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s(?:_1)?"\s*\n(.*?)\$EndNodeData' % re.escape(nom),
                       texte, re.S)
    if not blocs:
        raise ValueError("%s: pas de vue %s" % (chemin, nom))
    lignes = blocs[-1].split("\n")
    nr = int(lignes[0])                        # real tags (the time), then the integer tags
    ni = int(lignes[1 + nr])
    entiers = [int(v) for v in lignes[2 + nr:2 + nr + ni]]
    nb = entiers[2]
    valeurs = {}
    for l in lignes[2 + nr + ni:2 + nr + ni + nb]:
        v = l.split()
        valeurs[int(v[0])] = float(v[1])
    return valeurs


def vues_homogenes(chemin, nom, nb_pas, echelle=1.):
    """[(t, value)] of the view nom at each step of a Gmsh file, the field homogeneous to 1e-9 of
    echelle (or of its largest value); or None and why."""
    try:
        with open(chemin) as f:
            blocs = re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s(?:_1)?"\s*\n\s*1\s*\n\s*(\S+)\s*\n(.*?)\$EndNodeData'
                               % nom, f.read(), re.S)
    except OSError as err:
        return None, "vue %s non ecrite: %s" % (nom, err)
    pas = []
    for temps, bloc in blocs:
        lignes = bloc.strip().splitlines()
        valeurs = [float(l.split()[1]) for l in lignes[1 + int(lignes[0]):]]
        if not valeurs or max(valeurs) - min(valeurs) > 1e-9 * max(echelle, max(abs(v) for v in valeurs)):
            return None, "t = %s: champ %s non homogene %s" % (temps, nom, valeurs)
        pas.append((float(temps), valeurs[0]))
    if len(pas) != nb_pas:
        return None, "%d pas dans la vue %s au lieu de %d" % (len(pas), nom, nb_pas)
    return pas, ""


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


# ------------------------------------------------------------------ the cantilever in volume elements

# The cantilever of poutre_timoshenko: length, width, height, Young's modulus, Poisson's
# ratio and the end load.
POUTRE_L, POUTRE_B, POUTRE_H = 1000.0, 50.0, 50.0
POUTRE_E, POUTRE_NU, POUTRE_P = 210000.0, 0.3, 1000.0


def poutre_volumique(ech, nom, coords, elements, refs, genre, gmsh_genre, gmsh_milieux, texte_elements):
    """Runs the cantilever on a mesh of quadratic volume elements (refs N_ENC, N_BOUT,
    E_POUTRE, F_BOUT) and checks: the deflection of the loaded end (mean vertical
    displacement of its nodes) within 1% of Timoshenko's beam theory,
        delta = P L^3 / (3 E I) + P L / (k G A),  k = 10 (1 + nu) / (12 + 11 nu) (rectangle),
    then the Gmsh files written along (the example's .CVisu): every element of Gmsh type
    gmsh_genre, its middle nodes at the middles of the edges gmsh_milieux (vertex pairs, the
    middle nodes following the vertices), a constant positive Jacobian, and the last deformed
    shape holding the displacements of the end-of-run file."""
    exe = kvpp()
    rep = dossier(nom)
    L, B, H, E, NU, P = POUTRE_L, POUTRE_B, POUTRE_H, POUTRE_E, POUTRE_NU, POUTRE_P
    maillage = kor_lis(rep, "poutre", "POUTRE", coords, elements, genre, refs)
    texte = commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE 7.8e-9\n",
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n",
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n")
    ecrit(os.path.join(rep, "poutre.info"), texte)
    shutil.copy(os.path.join(EXEMPLE, "poutre.CVisu"), rep)
    code, sortie = lance(exe, rep, "poutre")
    ech.verifie(not rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    if not ech.verifie(code == 0, "code de sortie %d\n%s" % (code, fin_de_sortie(sortie))):
        return
    u = lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    bout = refs["N_BOUT"]
    fleche = -sum(u[n - 1][2] for n in bout) / len(bout)
    inertie = B * H ** 3 / 12
    G = E / (2 * (1 + NU))
    k = 10 * (1 + NU) / (12 + 11 * NU)
    theorie = P * L ** 3 / (3 * E * inertie) + P * L / (k * G * B * H)
    ecart = (fleche - theorie) / theorie
    print("fleche calculee %.6g, Timoshenko %.6g, ecart %.3f %%" % (fleche, theorie, 100 * ecart))
    ech.verifie(abs(ecart) <= 0.01, "fleche %.6g au lieu de %.6g (ecart %.3f %%)" % (fleche, theorie, 100 * ecart))
    _verifie_gmsh(rep, len(coords), len(elements), len(elements[0]), u, ech, gmsh_genre, gmsh_milieux,
                  texte_elements)


def _ouvre_gmsh(gmsh, chemin, ech):
    """Opens one file in a fresh Gmsh session; True when Gmsh logs no error."""
    gmsh.clear()
    gmsh.logger.start()
    try:
        gmsh.open(chemin)
        erreur = None
    except Exception as e:             # the Python module raises on a reading error
        erreur = str(e)
    journal = gmsh.logger.get()
    gmsh.logger.stop()
    erreurs = [l for l in journal if l.startswith("Error")] + ([erreur] if erreur else [])
    return ech.verifie(not erreurs, "%s: erreurs de Gmsh %s" % (os.path.basename(chemin), erreurs))


def _verifie_gmsh(rep, nb_noeuds, nb_elements, nbne, u, ech, genre, milieux, texte_elements):
    import gmsh
    sommets = nbne - len(milieux)
    gmsh.initialize()
    gmsh.option.setNumber("General.Terminal", 0)
    msh = os.path.join(rep, "poutre_Gmsh.msh")
    if ech.verifie(os.path.exists(msh), "pas de fichier poutre_Gmsh.msh") and _ouvre_gmsh(gmsh, msh, ech):
        tags, xyz, _ = gmsh.model.mesh.getNodes()
        ech.verifie(len(tags) == nb_noeuds, "Gmsh: %d noeuds au lieu de %d" % (len(tags), nb_noeuds))
        x = {int(t): xyz[3 * i:3 * i + 3] for i, t in enumerate(tags)}
        types, etags, enoeuds = gmsh.model.mesh.getElements()
        if ech.verifie(list(types) == [genre] and len(etags[0]) == nb_elements,
                       "Gmsh: elements %s (%d) au lieu de %d %s"
                       % (list(types), sum(len(t) for t in etags), nb_elements, texte_elements)):
            mal_places = 0
            for e in range(nb_elements):
                n = [int(v) for v in enoeuds[0][nbne * e:nbne * e + nbne]]
                for k, (a, b) in enumerate(milieux):
                    m = [(x[n[a - 1]][c] + x[n[b - 1]][c]) / 2 for c in range(3)]
                    if max(abs(m[c] - x[n[sommets + k]][c]) for c in range(3)) > 1e-9 * POUTRE_L:
                        mal_places += 1
            ech.verifie(mal_places == 0, "Gmsh: %d noeuds milieux hors du milieu de leur arete" % mal_places)
            # as Gmsh itself reads them: straight-edged, so the same positive Jacobian at
            # every point of an element
            locaux, _ = gmsh.model.mesh.getIntegrationPoints(genre, "Gauss2")
            _, dets, _ = gmsh.model.mesh.getJacobians(genre, locaux)
            npt = len(dets) // nb_elements
            tordus = sum(1 for e in range(nb_elements)
                         if min(dets[npt * e:npt * e + npt]) <= 0
                         or max(dets[npt * e:npt * e + npt]) - min(dets[npt * e:npt * e + npt])
                         > 1e-9 * max(dets[npt * e:npt * e + npt]))
            ech.verifie(tordus == 0, "Gmsh: %d elements au jacobien negatif ou variable" % tordus)
    deplace = glob.glob(os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos"))
    if ech.verifie(len(deplace) == 1, "pas de deformee Gmsh") and _ouvre_gmsh(gmsh, deplace[0], ech):
        vue = gmsh.view.getTags()[0]
        pas = int(gmsh.option.getNumber("View[%d].NbTimeStep" % gmsh.view.getIndex(vue)))
        _, tags, data, _, _ = gmsh.view.getModelData(vue, pas - 1)
        echelle = max(abs(c) for v in u for c in v)
        ecart = max(abs(d[c] - u[int(t) - 1][c]) for t, d in zip(tags, data) for c in range(3))
        ech.verifie(len(tags) == nb_noeuds and ecart <= 1e-9 * echelle,
                    "deformee Gmsh: %d noeuds, ecart %g" % (len(tags), ecart))
    gmsh.finalize()
