"""A reader of the GiD post-processing files written by KVpp (GiD itself is not freely
available): the mesh file <root>_Gid.msh (MESH headers, Coordinates and Elements blocks)
and the result file <root>_Gid.res (GaussPoints, Result and ResultGroup blocks, range
tables), after GiD's post-processing grammar: comments start with '#', every MESH has
its Coordinates block (empty after the first of a mesh), every result group has its
descriptions, ComponentNames lists as many names, separated by commas, as its result has
components. Every count is checked against what the block announces: the nodes of each
element, the values of each node and of each integration point (by the kinds of the
descriptions), the points of each element of a set; a value that is no finite number is
an error. lit_msh and lit_res return what they read and raise ErreurGid on the first
fault.

Run alone, it checks the files named on its command line."""
import math
import re
import shlex
import sys

# Values per entity of each kind of result.
NB_COMPOSANTES = {"Scalar": 1, "Vector": 3, "Matrix": 6, "PlainDeformationMatrix": 4,
                  "MainMatrix": 12, "LocalAxes": 3}
NOEUDS_PAR_TYPE = {"Linear": (2, 3), "Triangle": (3, 6), "Quadrilateral": (4, 8, 9),
                   "Tetrahedra": (4, 10), "Hexahedra": (8, 20, 27), "Point": (1,)}


class ErreurGid(Exception):
    pass


def nombre(mot, ou):
    try:
        x = float(mot)
    except ValueError:
        raise ErreurGid("%s: %r n'est pas un nombre" % (ou, mot))
    if not math.isfinite(x):
        raise ErreurGid("%s: valeur non finie %r" % (ou, mot))
    return x


def entier(mot, ou):
    try:
        return int(mot)
    except ValueError:
        raise ErreurGid("%s: %r n'est pas un entier" % (ou, mot))


def sans_commentaire(ligne):
    """The line without its comment ('#' outside quotes)."""
    dans = False
    for i, c in enumerate(ligne):
        if c == '"':
            dans = not dans
        elif not dans and c == "#":
            return ligne[:i]
    return ligne


def noms_de_composantes(ligne, nb, ou):
    """Checks a ComponentNames line: nb quoted names separated by commas."""
    reste = ligne[len("ComponentNames"):].strip()
    noms = re.findall(r'"[^"]*"', reste)
    separateurs = re.sub(r'"[^"]*"', "", reste).split()
    if len(noms) != nb or separateurs != [","] * (nb - 1):
        raise ErreurGid("%s: ComponentNames %r: %d noms separes par des virgules attendus" % (ou, reste, nb))


def mots(ligne):
    return shlex.split(ligne.replace(",", " "), posix=True)


def lit_msh(chemin):
    """{sub-mesh name: {"dimension", "type", "nnode", "noeuds": {num: (x, y, z)},
    "elements": {num: ([nodes], mesh)}}}, the coordinates shared by the sub-meshes of a
    mesh (given by the first one)."""
    with open(chemin) as f:
        lignes = f.read().split("\n")
    maillages, courant, noeuds_communs = {}, None, {}
    i = 0
    while i < len(lignes):
        brut = lignes[i]
        l = sans_commentaire(brut).strip()
        i += 1
        if not l:
            continue
        m = re.match(r'MESH\s+"([^"]*)"\s+dimension\s+(\d+)\s+Elemtype\s+(\w+)\s*(?:Nnode\s+(\d+))?\s*$', l)
        if m:
            nom, dim, genre, nn = m.group(1), int(m.group(2)), m.group(3), m.group(4)
            if nom in maillages:
                raise ErreurGid("%s: MESH %s deux fois" % (chemin, nom))
            if genre not in NOEUDS_PAR_TYPE:
                raise ErreurGid("%s: MESH %s: type %s inconnu" % (chemin, nom, genre))
            nn = int(nn) if nn else 1
            if nn not in NOEUDS_PAR_TYPE[genre]:
                raise ErreurGid("%s: MESH %s: %s a %d noeuds" % (chemin, nom, genre, nn))
            if dim not in (2, 3):
                raise ErreurGid("%s: MESH %s: dimension %d" % (chemin, nom, dim))
            if courant is not None and not courant["coordonnees"]:
                raise ErreurGid("%s: MESH sans bloc Coordinates avant %s" % (chemin, nom))
            courant = {"dimension": dim, "type": genre, "nnode": nn, "noeuds": {}, "elements": {},
                       "coordonnees": False}
            maillages[nom] = courant
            continue
        if courant is None:
            raise ErreurGid("%s: ligne %d hors d'un MESH: %r" % (chemin, i, brut))
        cle = l.lower()
        if cle == "coordinates":
            courant["coordonnees"] = True
            while True:
                if i >= len(lignes):
                    raise ErreurGid("%s: Coordinates sans end coordinates" % chemin)
                l = sans_commentaire(lignes[i]).strip()
                i += 1
                if l.lower() == "end coordinates":
                    break
                if not l:
                    continue
                v = l.split()
                if len(v) != 1 + courant["dimension"] and len(v) != 4:
                    raise ErreurGid("%s: ligne %d: %d mots pour un noeud" % (chemin, i, len(v)))
                n = entier(v[0], chemin)
                if n in courant["noeuds"] or n in noeuds_communs:
                    raise ErreurGid("%s: noeud %d deux fois" % (chemin, n))
                courant["noeuds"][n] = tuple(nombre(x, chemin) for x in v[1:])
            noeuds_communs.update(courant["noeuds"])
        elif cle == "elements":
            while True:
                if i >= len(lignes):
                    raise ErreurGid("%s: Elements sans end elements" % chemin)
                l = sans_commentaire(lignes[i]).strip()
                i += 1
                if l.lower() == "end elements":
                    break
                if not l:
                    continue
                v = [entier(x, chemin) for x in l.split()]
                if len(v) != courant["nnode"] + 2:
                    raise ErreurGid("%s: ligne %d: element de %d noeuds au lieu de %d"
                                    % (chemin, i, len(v) - 2, courant["nnode"]))
                if v[0] in courant["elements"]:
                    raise ErreurGid("%s: element %d deux fois" % (chemin, v[0]))
                courant["elements"][v[0]] = (v[1:-1], v[-1])
        else:
            raise ErreurGid("%s: ligne %d inattendue: %r" % (chemin, i, brut))
    if courant is not None and not courant["coordonnees"]:
        raise ErreurGid("%s: MESH sans bloc Coordinates" % chemin)
    for nom, mm in maillages.items():
        for e, (ns, _) in mm["elements"].items():
            for n in ns:
                if n not in noeuds_communs:
                    raise ErreurGid("%s: %s element %d: noeud %d sans coordonnees" % (chemin, nom, e, n))
    return maillages


def _valeurs(lignes, i, chemin):
    """The lines between Values and End Values: [(text of the line, its words)]; the index
    after End Values."""
    res = []
    while True:
        if i >= len(lignes):
            raise ErreurGid("%s: Values sans End Values" % chemin)
        brut = sans_commentaire(lignes[i])
        i += 1
        if brut.strip().lower() == "end values":
            return res, i
        if brut.strip():
            res.append((brut, brut.split()))


def lit_res(chemin, gauss_par_maillage=None):
    """{"gauss": {name: {"type", "maillage", "nb", "interne"}},
    "groupes": [{"pas", "lieu", "gauss", "descriptions": [(name, kind)],
                 "valeurs": {entity: [[point values]]}}],
    "resultats": [{"nom", "analyse", "pas", "type", "lieu", "valeurs": {entity: [values]}}],
    "tables": {name: [lines]}}."""
    with open(chemin) as f:
        lignes = f.read().split("\n")
    if lignes[0] != "GiD Post Results File 1.0 ":
        raise ErreurGid("%s: premiere ligne %r" % (chemin, lignes[0]))
    res = {"gauss": {}, "groupes": [], "resultats": [], "tables": {}}
    i = 1
    while i < len(lignes):
        brut = lignes[i]
        l = sans_commentaire(brut).strip()
        i += 1
        if not l:
            continue
        m = mots(l)
        tete = m[0]
        if tete == "GaussPoints":
            nom = m[1]
            if m[2] != "Elemtype" or m[3] not in NOEUDS_PAR_TYPE:
                raise ErreurGid("%s: GaussPoints %s: %r" % (chemin, nom, l))
            g = {"type": m[3], "maillage": m[4], "nb": None, "interne": None, "coordonnees": []}
            while True:
                if i >= len(lignes):
                    raise ErreurGid("%s: GaussPoints sans End gausspoints" % chemin)
                l2 = sans_commentaire(lignes[i]).strip()
                i += 1
                if not l2:
                    continue
                if l2.lower() == "end gausspoints":
                    break
                n = re.match(r"Number Of Gauss Points:\s*(\d+)$", l2)
                if n:
                    g["nb"] = int(n.group(1))
                elif l2 == "Natural Coordinates: Internal":
                    g["interne"] = True
                elif l2 == "Natural Coordinates: Given":
                    g["interne"] = False
                elif l2 == "Nodes not included":
                    pass
                elif g["interne"] is False:
                    g["coordonnees"].append([nombre(x, chemin) for x in l2.split()])
                else:
                    raise ErreurGid("%s: GaussPoints %s: ligne %r" % (chemin, nom, l2))
            if g["nb"] is None or g["interne"] is None:
                raise ErreurGid("%s: GaussPoints %s incomplet" % (chemin, nom))
            if not g["interne"] and len(g["coordonnees"]) != g["nb"]:
                raise ErreurGid("%s: GaussPoints %s: %d points donnes pour %d"
                                % (chemin, nom, len(g["coordonnees"]), g["nb"]))
            if nom in res["gauss"]:
                raise ErreurGid("%s: GaussPoints %s declare deux fois" % (chemin, nom))
            res["gauss"][nom] = g
        elif tete == "ResultRangesTable":
            nom = m[1]
            table = []
            while True:
                if i >= len(lignes):
                    raise ErreurGid("%s: ResultRangesTable sans fin" % chemin)
                l2 = sans_commentaire(lignes[i]).strip()
                i += 1
                if l2 == "End ResultRangesTable":
                    break
                if l2:
                    if not re.match(r'^(\S+\s+)?-\s*(\S+\s*:\s*)?"[^"]*"$', l2):
                        raise ErreurGid("%s: ligne de table %r" % (chemin, l2))
                    table.append(l2)
            res["tables"][nom] = table
        elif tete == "Result":
            r = {"nom": m[1], "analyse": m[2], "pas": nombre(m[3], chemin), "type": m[4], "lieu": m[5],
                 "valeurs": {}}
            if r["type"] not in NB_COMPOSANTES or r["lieu"] != "OnNodes":
                raise ErreurGid("%s: Result %r" % (chemin, l))
            while True:
                l2 = sans_commentaire(lignes[i]).strip()
                i += 1
                if l2 == "Values":
                    break
                if l2.startswith("ComponentNames"):
                    noms_de_composantes(l2, NB_COMPOSANTES[r["type"]], "%s: Result %s" % (chemin, r["nom"]))
                    continue
                if l2.startswith("ResultRangesTable"):
                    t = mots(l2)[1]
                    if t not in res["tables"]:
                        raise ErreurGid("%s: table %s non definie" % (chemin, t))
                    continue
                if l2:
                    raise ErreurGid("%s: Result %s: ligne %r" % (chemin, r["nom"], l2))
            vals, i = _valeurs(lignes, i, chemin)
            nc = NB_COMPOSANTES[r["type"]]
            for _, v in vals:
                if len(v) != 1 + nc:
                    raise ErreurGid("%s: Result %s: %d valeurs au lieu de %d" % (chemin, r["nom"], len(v) - 1, nc))
                n = entier(v[0], chemin)
                if n in r["valeurs"]:
                    raise ErreurGid("%s: Result %s: noeud %d deux fois" % (chemin, r["nom"], n))
                r["valeurs"][n] = [nombre(x, chemin) for x in v[1:]]
            res["resultats"].append(r)
        elif tete == "ResultGroup":
            g = {"analyse": m[1], "pas": nombre(m[2], chemin), "lieu": m[3],
                 "gauss": m[4] if len(m) > 4 else None, "descriptions": [], "valeurs": {}}
            if g["lieu"] == "OnGaussPoints":
                if g["gauss"] not in res["gauss"]:
                    raise ErreurGid("%s: ResultGroup sur un ensemble non declare %s" % (chemin, g["gauss"]))
            elif g["lieu"] != "OnNodes":
                raise ErreurGid("%s: ResultGroup %r" % (chemin, l))
            while True:
                l2 = sans_commentaire(lignes[i]).strip()
                i += 1
                if l2 == "Values":
                    break
                if not l2:
                    continue
                d = mots(l2)
                if d[0] == "ResultDescription":
                    if d[2] not in NB_COMPOSANTES:
                        raise ErreurGid("%s: ResultDescription %r" % (chemin, l2))
                    g["descriptions"].append((d[1], d[2]))
                elif d[0] == "ComponentNames":
                    if not g["descriptions"]:
                        raise ErreurGid("%s: ComponentNames sans description" % chemin)
                    noms_de_composantes(l2, NB_COMPOSANTES[g["descriptions"][-1][1]],
                                        "%s: ResultDescription %s" % (chemin, g["descriptions"][-1][0]))
                else:
                    raise ErreurGid("%s: ResultGroup: ligne %r" % (chemin, l2))
            if not g["descriptions"]:
                raise ErreurGid("%s: ResultGroup %s %s sans ResultDescription" % (chemin, g["pas"], g["lieu"]))
            nc = sum(NB_COMPOSANTES[k] for _, k in g["descriptions"])
            vals, i = _valeurs(lignes, i, chemin)
            if g["lieu"] == "OnNodes":
                for _, v in vals:
                    if len(v) != 1 + nc:
                        raise ErreurGid("%s: pas %s: noeud %s: %d valeurs au lieu de %d"
                                        % (chemin, g["pas"], v[0], len(v) - 1, nc))
                    n = entier(v[0], chemin)
                    if n in g["valeurs"]:
                        raise ErreurGid("%s: pas %s: noeud %d deux fois" % (chemin, g["pas"], n))
                    g["valeurs"][n] = [[nombre(x, chemin) for x in v[1:]]]
            else:
                nbp = res["gauss"][g["gauss"]]["nb"]
                courant = None
                for brut, v in vals:
                    if not brut.startswith(" "):
                        courant = entier(v[0], chemin)
                        if courant in g["valeurs"]:
                            raise ErreurGid("%s: pas %s: element %d deux fois" % (chemin, g["pas"], courant))
                        g["valeurs"][courant] = []
                        v = v[1:]
                    elif courant is None:
                        raise ErreurGid("%s: valeurs de point sans element" % chemin)
                    if len(v) != nc:
                        raise ErreurGid("%s: pas %s: element %d: %d valeurs a un point au lieu de %d"
                                        % (chemin, g["pas"], courant, len(v), nc))
                    g["valeurs"][courant].append([nombre(x, chemin) for x in v])
                for e, pts in g["valeurs"].items():
                    if len(pts) != nbp:
                        raise ErreurGid("%s: pas %s: element %d: %d points au lieu de %d"
                                        % (chemin, g["pas"], e, len(pts), nbp))
            res["groupes"].append(g)
        else:
            raise ErreurGid("%s: ligne %d inattendue: %r" % (chemin, i, brut))
    return res


def verifie(msh, res):
    """Both files read and checked together: every entity of a result exists in the mesh.
    Returns (mesh, results)."""
    maillages = lit_msh(msh)
    r = lit_res(res)
    noeuds, elements = set(), {}
    for nom, m in maillages.items():
        noeuds.update(m["noeuds"])
        for e in m["elements"]:
            elements[e] = nom
    for x in r["resultats"]:
        for n in x["valeurs"]:
            if n not in noeuds:
                raise ErreurGid("%s: Result %s sur un noeud %d inconnu" % (res, x["nom"], n))
    for g in r["groupes"]:
        for ent in g["valeurs"]:
            if g["lieu"] == "OnNodes" and ent not in noeuds:
                raise ErreurGid("%s: noeud %d inconnu" % (res, ent))
            if g["lieu"] == "OnGaussPoints":
                if ent not in elements:
                    raise ErreurGid("%s: element %d inconnu" % (res, ent))
                if elements[ent] != r["gauss"][g["gauss"]]["maillage"]:
                    raise ErreurGid("%s: element %d de %s dans l'ensemble de %s"
                                    % (res, ent, elements[ent], r["gauss"][g["gauss"]]["maillage"]))
    return maillages, r


if __name__ == "__main__":
    for racine in sys.argv[1:]:
        verifie(racine + "_Gid.msh", racine + "_Gid.res")
        print(racine, "correct")
