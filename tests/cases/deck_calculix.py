"""CalculiX input decks (.inp.gz) and their reference results (.dat.ref.gz) read as data, and
the deck's mesh written as a Korvel++ mesh.

The decks come from the test suite of CalculiX (Debian package calculix-ccx-test, installed
by scripts/install-deps; a deck may also be stored uncompressed). Read here: *NODE,
*ELEMENT (20-node hexahedra C3D20 and C3D20R, 8-node plane-stress quadrangles CPS8R), *NSET
and *ELSET (lists or GENERATE), *BOUNDARY, *CLOAD, *DLOAD (face pressures, edge pressures of
the quadrangles), *MATERIAL with *ELASTIC (ISOTROPIC or ORTHOTROPIC) or *HYPERELASTIC,
*ORIENTATION and *SOLID SECTION (with the thickness of the plane elements). The node numbers
are kept: node n of the deck is node n of the .kor.

Node order of the 20-node hexahedron: both have the corners 1-8 and the mid-edge nodes of
the bottom face 9-12 alike; CalculiX then lists the top edges (13-16) and the vertical edges
(17-20), Korvel++ the vertical edges (13-16) and the top edges (17-20). The 8-node
quadrangle has the same order in both: the corners 1-4 counterclockwise, then the middles of
the edges 1-2, 2-3, 3-4 and 4-1.
"""
import gzip
import os

DOSSIERS = ["/usr/share/doc/calculix-ccx-test/examples/test", "/usr/share/calculix-ccx-test/test",
            "/usr/share/doc/calculix-ccx-test/test"]

# position in the CalculiX list of each node of the Korvel++ 20-node hexahedron (from 0)
ORDRE_HEXA20 = list(range(12)) + [16, 17, 18, 19, 12, 13, 14, 15]

# Korvel++ 20-node hexahedron: the two ends of the edge of each mid-edge node 9..20
ARETES_HEXA20 = [(1, 2), (2, 3), (3, 4), (4, 1), (1, 5), (2, 6), (3, 7), (4, 8),
                 (5, 6), (6, 7), (7, 8), (8, 5)]

# element kind of Korvel++ for each CalculiX type: C3D20R integrates with 2 x 2 x 2 points
# like the standard HEXAEDRE QUADRATIQUE, C3D20 with 3 x 3 x 3
GENRES = {"C3D20R": "HEXAEDRE QUADRATIQUE", "C3D20": "HEXAEDRE QUADRATIQUE _cm27pti"}
# CPS8R integrates with 2 x 2 points like QUADRANGLE QUADRATIQUE; in a space of dimension 3
# it is a membrane
GENRES_PLANS = {"CPS8R": "QUADRANGLE QUADRATIQUE"}

# number of nodes of each element type read
NOEUDS_PAR_TYPE = {"C3D20R": 20, "C3D20": 20, "CPS8R": 8}

# Korvel++ 8-node quadrangle: the two ends of the edge of each mid-edge node 5..8, which are
# also the edges P1..P4 of CalculiX
ARETES_QUAD8 = [(1, 2), (2, 3), (3, 4), (4, 1)]

DDL = {1: "UX", 2: "UY", 3: "UZ"}

# face of the Korvel++ hexahedron for each face label P1..P6 of a CalculiX hexahedron:
# P1 1-2-3-4, P2 5-8-7-6, P3 1-5-6-2, P4 2-6-7-3, P5 3-7-8-4, P6 4-8-5-1
FACES_HEXA = {1: 1, 2: 4, 3: 3, 4: 5, 5: 6, 6: 2}


def chemin(nom):
    """The file nom (e.g. beampo1.inp) of the package, gzipped or not, or an error naming it."""
    for d in DOSSIERS:
        for c in (os.path.join(d, nom + ".gz"), os.path.join(d, nom)):
            if os.path.exists(c):
                return c
    raise FileNotFoundError("%s(.gz) introuvable dans %s (paquet calculix-ccx-test, scripts/install-deps)"
                            % (nom, ", ".join(DOSSIERS)))


def ouvre(nom):
    c = chemin(nom)
    return gzip.open(c, "rt") if c.endswith(".gz") else open(c)


def _lignes(nom):
    with ouvre(nom) as f:
        for l in f:
            l = l.strip()
            if l and not l.startswith("**"):
                yield l


def _carte(ligne):
    """'*ELASTIC,TYPE=ORTHO' -> ('ELASTIC', {'TYPE': 'ORTHO'})."""
    champs = [c.strip() for c in ligne[1:].split(",")]
    params = {}
    for c in champs[1:]:
        if c:
            k, _, v = c.partition("=")
            params[k.strip().upper()] = v.strip()
    return champs[0].upper(), params


def _valeurs(ligne):
    return [v.strip() for v in ligne.split(",") if v.strip()]


class Deck:
    """The data of a deck: noeuds {n: (x, y, z)}, elements {e: (type, [nodes in the deck's
    order])}, nsets, elsets {name: [numbers]}, blocages [(set or node, first dof,
    last dof, value)], charges [(set or node, dof, value)], pressions [(element, face label
    number, value)], materiaux {name: (type, [values])} (type NEO HOOKE... for *HYPERELASTIC),
    orientations {name: [6 values]}, sections [{ELSET, MATERIAL, ORIENTATION, EPAISSEUR (the
    thickness of the plane elements)}]."""

    def __init__(self, nom):
        self.nom = nom
        self.noeuds, self.elements = {}, {}
        self.nsets, self.elsets = {}, {}
        self.blocages, self.charges, self.pressions = [], [], []
        self.materiaux, self.orientations, self.sections = {}, {}, []
        carte, params, materiau = None, {}, None
        a_suivre = []                  # element records continued on the next line
        for l in _lignes(nom):
            if l.startswith("*"):
                carte, params = _carte(l)
                if carte == "MATERIAL":
                    materiau = params["NAME"].upper()
                elif carte == "SOLID SECTION":
                    self.sections.append(params)
                continue
            v = _valeurs(l)
            if carte == "NODE":
                self.noeuds[int(v[0])] = tuple(float(x) for x in v[1:4])
            elif carte == "ELEMENT":
                a_suivre += v
                nbn = NOEUDS_PAR_TYPE.get(params["TYPE"].upper(), 20)
                if len(a_suivre) >= nbn + 1:
                    if len(a_suivre) != nbn + 1 or params["TYPE"].upper() not in NOEUDS_PAR_TYPE:
                        raise ValueError("%s: element %s de type %s non lu" % (nom, a_suivre[0], params["TYPE"]))
                    self.elements[int(a_suivre[0])] = (params["TYPE"].upper(), [int(n) for n in a_suivre[1:]])
                    self._ajoute(self.elsets, params.get("ELSET"), [int(a_suivre[0])])
                    a_suivre = []
            elif carte in ("NSET", "ELSET"):
                table = self.nsets if carte == "NSET" else self.elsets
                nums = [int(x) for x in v]
                if "GENERATE" in params:
                    debut, fin = nums[0], nums[1]
                    pas = nums[2] if len(nums) > 2 else 1
                    nums = list(range(debut, fin + 1, pas))
                self._ajoute(table, params[carte], nums)
            elif carte == "BOUNDARY":
                fin = int(v[2]) if len(v) > 2 else int(v[1])
                self.blocages.append((v[0].upper(), int(v[1]), fin, float(v[3]) if len(v) > 3 else 0.0))
            elif carte == "CLOAD":
                self.charges.append((v[0].upper(), int(v[1]), float(v[2])))
            elif carte == "DLOAD":
                if not v[1].upper().startswith("P"):
                    raise ValueError("%s: charge repartie %s non lue" % (nom, v[1]))
                self.pressions.append((int(v[0]), int(v[1][1:]), float(v[2])))
            elif carte == "HYPERELASTIC":
                genre = [k for k in params if k != "N"]
                old = self.materiaux.get(materiau, (genre[0] if genre else "POLYNOMIAL", []))[1]
                self.materiaux[materiau] = (genre[0] if genre else "POLYNOMIAL", old + [float(x) for x in v])
            elif carte == "ELASTIC":
                genre = params.get("TYPE", "ISO").upper()
                old = self.materiaux.get(materiau, (genre, []))[1]
                self.materiaux[materiau] = (genre, old + [float(x) for x in v])
            elif carte == "SOLID SECTION" and v:
                self.sections[-1]["EPAISSEUR"] = float(v[0])
            elif carte == "ORIENTATION":
                self.orientations[params["NAME"].upper()] = [float(x) for x in v[:6]]
        if a_suivre:
            raise ValueError("%s: element %s incomplet" % (nom, a_suivre[0]))

    @staticmethod
    def _ajoute(table, nom, nums):
        if nom:
            table.setdefault(nom.upper(), []).extend(nums)

    def noeuds_de(self, cible):
        """The nodes of a set name or of a node number."""
        return self.nsets[cible] if cible in self.nsets else [int(cible)]

    def materiau(self):
        """(type, values) of the material of the single solid section."""
        if len(self.sections) != 1:
            raise ValueError("%s: %d sections au lieu d'une" % (self.nom, len(self.sections)))
        return self.materiaux[self.sections[0]["MATERIAL"].upper()]

    def epaisseur(self):
        """The thickness given under the single section (plane elements)."""
        return self.sections[0]["EPAISSEUR"]

    def orientation(self):
        """The 6 values of the orientation of the single section, or None."""
        nom = self.sections[0].get("ORIENTATION")
        return self.orientations[nom.upper()] if nom else None


# ------------------------------------------------------------------ material

def constantes_orthotropes(valeurs):
    """Engineering constants (E1, E2, E3, nu12, nu13, nu23, G12, G13, G23) of the values of
    *ELASTIC,TYPE=ORTHO: D1111 D1122 D2222 D1133 D2233 D3333 D1212 D1313 D2323, then the
    temperature (not a modulus). The normal compliance is the inverse of the normal
    stiffness block: S11 = 1/E1, S12 = -nu12/E1, S13 = -nu13/E1, S23 = -nu23/E2."""
    d1111, d1122, d2222, d1133, d2233, d3333, d1212, d1313, d2323 = valeurs[:9]
    c = [[d1111, d1122, d1133], [d1122, d2222, d2233], [d1133, d2233, d3333]]
    s = inverse3(c)
    e1, e2, e3 = 1.0 / s[0][0], 1.0 / s[1][1], 1.0 / s[2][2]
    return (e1, e2, e3, -s[0][1] * e1, -s[0][2] * e1, -s[1][2] * e2, d1212, d1313, d2323)


def inverse3(a):
    (a11, a12, a13), (a21, a22, a23), (a31, a32, a33) = a
    c = [[a22 * a33 - a23 * a32, a13 * a32 - a12 * a33, a12 * a23 - a13 * a22],
         [a23 * a31 - a21 * a33, a11 * a33 - a13 * a31, a13 * a21 - a11 * a23],
         [a21 * a32 - a22 * a31, a12 * a31 - a11 * a32, a11 * a22 - a12 * a21]]
    det = a11 * c[0][0] + a12 * c[1][0] + a13 * c[2][0]
    return [[c[i][j] / det for j in range(3)] for i in range(3)]


def axes_orientation(valeurs):
    """The two first material axes of a rectangular *ORIENTATION a, b: a along the first axis,
    the second in the plane of a and b, orthogonal to a (both unit)."""
    a, b = valeurs[:3], valeurs[3:6]
    na = sum(x * x for x in a) ** 0.5
    a = [x / na for x in a]
    p = sum(x * y for x, y in zip(a, b))
    b = [y - p * x for x, y in zip(a, b)]
    nb = sum(x * x for x in b) ** 0.5
    return a, [x / nb for x in b]


# ------------------------------------------------------------------ reference results

def deplacements_reference(nom):
    """The displacements {node: (ux, uy, uz)} of the last 'displacements' block of nom
    (e.g. beampo1.dat.ref)."""
    blocs, courant = [], None
    with ouvre(nom) as f:
        for l in f:
            v = l.split()
            if not v:
                continue
            if v[0] == "displacements":
                courant = {}
                blocs.append(courant)
            elif not v[0].isdigit():       # the header of another block
                courant = None
            elif courant is not None:
                courant[int(v[0])] = tuple(float(x) for x in v[1:4])
    if not blocs:
        raise ValueError("%s: pas de deplacements" % nom)
    return blocs[-1]


# ------------------------------------------------------------------ Korvel++ mesh

def noeuds_hexa20(deck, e):
    """The 20 nodes of element e in the order of the Korvel++ 20-node hexahedron."""
    n = deck.elements[e][1]
    return [n[i] for i in ORDRE_HEXA20]


def defauts_hexa20(deck, noeuds, tol=1e-9):
    """What is wrong with a 20-node hexahedron in Korvel++ order: a mid-edge node away from
    the middle of its edge, a corner where the three edges leaving it make a non-positive
    volume (x1, x2, x3 of the reference cube along the edges 1-2, 1-4, 1-5)."""
    x = [deck.noeuds[n] for n in noeuds]
    defauts = []
    for k, (a, b) in enumerate(ARETES_HEXA20):
        m = [(x[a - 1][c] + x[b - 1][c]) / 2 for c in range(3)]
        if max(abs(m[c] - x[8 + k][c]) for c in range(3)) > tol:
            defauts.append("noeud %d hors du milieu de %d-%d" % (noeuds[8 + k], noeuds[a - 1], noeuds[b - 1]))
    # at each corner, its three neighbours along x1, x2, x3 of the reference cube
    voisins = {1: (2, 4, 5), 2: (1, 3, 6), 3: (4, 2, 7), 4: (3, 1, 8),
               5: (6, 8, 1), 6: (5, 7, 2), 7: (8, 6, 3), 8: (7, 5, 4)}
    for s, (i, j, k) in voisins.items():
        # the edges from s along +x1, +x2, +x3: a neighbour on the minus side is negated
        signes = [1 if s in (1, 4, 5, 8) else -1, 1 if s in (1, 2, 5, 6) else -1, 1 if s <= 4 else -1]
        u = [[signes[t] * (x[v - 1][c] - x[s - 1][c]) for c in range(3)] for t, v in enumerate((i, j, k))]
        vol = (u[0][0] * (u[1][1] * u[2][2] - u[1][2] * u[2][1]) - u[0][1] * (u[1][0] * u[2][2] - u[1][2] * u[2][0])
               + u[0][2] * (u[1][0] * u[2][1] - u[1][1] * u[2][0]))
        if vol <= 0:
            defauts.append("jacobien %g <= 0 au sommet %d" % (vol, noeuds[s - 1]))
    return defauts


def defauts_quad8(deck, noeuds, tol=1e-6):
    """What is wrong with an 8-node quadrangle of the plane z = 0: a node off the plane, a
    mid-edge node away from the middle of its edge, a corner where the two edges leaving it
    turn clockwise. The tolerance is relative to the element's size (the decks give 6
    digits)."""
    x = [deck.noeuds[n] for n in noeuds]
    tol *= max(max(xn[c] for xn in x) - min(xn[c] for xn in x) for c in range(2))
    defauts = ["noeud %d hors du plan z = 0" % n for n, xn in zip(noeuds, x) if abs(xn[2]) > tol]
    for k, (a, b) in enumerate(ARETES_QUAD8):
        m = [(x[a - 1][c] + x[b - 1][c]) / 2 for c in range(2)]
        if max(abs(m[c] - x[4 + k][c]) for c in range(2)) > tol:
            defauts.append("noeud %d hors du milieu de %d-%d" % (noeuds[4 + k], noeuds[a - 1], noeuds[b - 1]))
    for s in range(4):
        p, q = x[(s + 1) % 4], x[(s + 3) % 4]
        u = [p[c] - x[s][c] for c in range(2)]
        v = [q[c] - x[s][c] for c in range(2)]
        if u[0] * v[1] - u[1] * v[0] <= 0:
            defauts.append("jacobien <= 0 au sommet %d" % noeuds[s])
    return defauts


def genre_et_noeuds(deck, e):
    """The Korvel++ kind of element e and its nodes in the Korvel++ order, checked."""
    genre = deck.elements[e][0]
    if genre in GENRES_PLANS:
        noeuds = list(deck.elements[e][1])
        return GENRES_PLANS[genre], noeuds, defauts_quad8(deck, noeuds)
    noeuds = noeuds_hexa20(deck, e)
    return GENRES[genre], noeuds, defauts_hexa20(deck, noeuds)


def nom_ref(prefixe, nom):
    return prefixe + nom.upper()


def ecrit_maillage(deck, rep, racine, nom_maillage, autres_refs=None):
    """Writes racine.kor (the deck's nodes under their numbers, the elements in the Korvel++
    node order, kind by GENRES or GENRES_PLANS) and racine.lis (N_<nset> and E_<elset> for every set of the
    deck, then the references of autres_refs {name: numbers}); returns the text that reads
    both. Stops on a mesh it cannot write faithfully."""
    nums = sorted(deck.noeuds)
    if nums != list(range(1, len(nums) + 1)):
        raise ValueError("%s: noeuds non numerotes de 1 a %d" % (deck.nom, len(nums)))
    elems = sorted(deck.elements)
    if elems != list(range(1, len(elems) + 1)):
        raise ValueError("%s: elements non numerotes de 1 a %d" % (deck.nom, len(elems)))
    with open(os.path.join(rep, racine + ".kor"), "w") as f:
        f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (nom_maillage, len(nums)))
        for n in nums:
            f.write("%6d %.17g %.17g %.17g\n" % ((n,) + deck.noeuds[n]))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elems))
        for e in elems:
            genre, noeuds, defauts = genre_et_noeuds(deck, e)
            if defauts:
                raise ValueError("%s: element %d: %s" % (deck.nom, e, "; ".join(defauts)))
            f.write("%6d %s %s\n" % (e, genre, " ".join(str(n) for n in noeuds)))
    with open(os.path.join(rep, racine + ".lis"), "w") as f:
        refs = [(nom_ref(p, nom), liste) for p, table in (("N_", deck.nsets), ("E_", deck.elsets))
                for nom, liste in table.items()]
        for nom, liste in refs + list((autres_refs or {}).items()):
            f.write("\n %s" % nom)
            for k, v in enumerate(liste):
                f.write(("\n   %d" if k and k % 20 == 0 else " %d") % v)
            f.write("\n")
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


def blocages(deck, noeuds_seuls=None):
    """The records of 'blocages' for the *BOUNDARY of the deck (set names as N_<set>; zero
    values only). A single node n is held through the reference noeuds_seuls[n] (written by
    ecrit_maillage from refs_noeuds_seuls)."""
    par_cible = {}
    for cible, d1, d2, val in deck.blocages:
        if cible not in deck.nsets and noeuds_seuls and cible.isdigit() and int(cible) in noeuds_seuls:
            cible = noeuds_seuls[int(cible)]
        elif val != 0.0 or cible not in deck.nsets:
            raise ValueError("%s: blocage %s %d %d %g non traduit" % (deck.nom, cible, d1, d2, val))
        par_cible.setdefault(cible, [])
        par_cible[cible] += [DDL[d] for d in range(d1, d2 + 1) if DDL[d] not in par_cible[cible]]
    return "".join("  %s %s\n" % (c if c.startswith("N_") else nom_ref("N_", c), " ".join(d))
                   for c, d in par_cible.items())


def refs_noeuds_seuls(deck):
    """{node: reference name} of the nodes held one by one in *BOUNDARY, and the references
    {name: [node]} to give to ecrit_maillage."""
    noms = {int(c): "N_NOEUD_%s" % c for c, _, _, _ in deck.blocages if c.isdigit()}
    return noms, {nom: [n] for n, nom in noms.items()}


def pressions(deck):
    """The references {F_<label>_<value>: [element, face, ...]} and the records of 'charges' of
    the face pressures of *DLOAD (PRESSION keeps CalculiX's sign: a negative value pulls)."""
    refs, valeurs = {}, {}
    for e, p, val in deck.pressions:
        if deck.elements[e][0] not in GENRES:
            raise ValueError("%s: pression sur l'element %d non traduite" % (deck.nom, e))
        valeurs.setdefault((p, val), len(valeurs) + 1)
        nom = "F_P%d_%d" % (p, valeurs[(p, val)])
        refs.setdefault(nom, []).extend([e, FACES_HEXA[p]])
    texte = "".join("  %s PRESSION %r\n" % ("F_P%d_%d" % (p, k), val) for (p, val), k in valeurs.items())
    return refs, texte


def charges(deck):
    """The records of 'charges' for the *CLOAD of the deck: a force PONCTUELLE at every node
    of each set."""
    texte = ""
    for cible, d, val in deck.charges:
        if cible not in deck.nsets:
            raise ValueError("%s: charge sur %s non traduite" % (deck.nom, cible))
        f = [0.0, 0.0, 0.0]
        f[d - 1] = val
        texte += "  %s PONCTUELLE %r %r %r\n" % ((nom_ref("N_", cible),) + tuple(f))
    return texte


def lineiques(deck):
    """The references {A_P<label>_<k>: [element, edge, ...]} and the records of 'charges' of the
    edge pressures of *DLOAD on the plane quadrangles: a pressure p on an edge of a plane
    element of thickness t is the force -p t n per unit length, n the outward normal of the
    edge in the plane z = 0 (LINEIQUE, not multiplied by the thickness). The edges P1..P4 of
    CalculiX are the edges 1..4 of Korvel++."""
    t = deck.epaisseur()
    refs, forces = {}, {}
    for e, p, val in deck.pressions:
        if deck.elements[e][0] not in GENRES_PLANS:
            raise ValueError("%s: pression sur l'element %d non traduite" % (deck.nom, e))
        a, b = ARETES_QUAD8[p - 1]
        noeuds = deck.elements[e][1]
        xa, xb = deck.noeuds[noeuds[a - 1]], deck.noeuds[noeuds[b - 1]]
        d = [xb[0] - xa[0], xb[1] - xa[1]]
        lg = (d[0] ** 2 + d[1] ** 2) ** 0.5
        f = (-val * t * d[1] / lg, val * t * d[0] / lg, 0.0)   # -p t n, n = (dy, -dx) / |d|
        cle = (p, tuple(round(c, 12) for c in f))
        if cle not in forces:
            forces[cle] = ("A_P%d_%d" % (p, len(forces) + 1), f)
        refs.setdefault(forces[cle][0], []).extend([e, p])
    texte = "".join("  %s LINEIQUE %r %r %r\n" % ((nom,) + f) for nom, f in forces.values())
    return refs, texte
