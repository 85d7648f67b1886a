"""Reading of the manual doc/: its examples (files, runs, checks) and its keyword entries.

An example's files are the fenced blocks whose info string holds file=<example>/<path>,
plus the files of doc/examples/<example>/. Its runs and checks are HTML comments:
    <!-- lance EX: -f root ; copie a b ; -f root -->
    <!-- verifie EX: fichier NAME /REGEX/[dernier] = VALUE tol TOL -->
    <!-- verifie EX: console ROOT|#N /REGEX/[dernier] = VALUE tol TOL -->
    <!-- verifie EX: code ROOT|#N = N -->
    <!-- verifie EX: fichier|console WHERE [ne] contient [pas] "TEXT" -->
Keyword entries lie between <!-- mots: FAMILY --> and <!-- fin mots -->: a heading whose
text starts with a backticked keyword, or a table row whose first cell holds backticked
keywords.
"""
import glob
import os
import re

CLOTURE = re.compile(r"^(\s*)(`{3,}|~{3,})(.*)$")
DIRECTIVE = re.compile(r"<!--\s*(lance|verifie)\s+([A-Za-z0-9_.-]+)\s*:\s*(.*?)\s*-->", re.S)
MARQUE = re.compile(r"<!--\s*(?:mots:\s*([A-Za-z_]+)|(fin mots))\s*-->")
TITRE = re.compile(r"^#{1,6}\s+`([^`]+)`")
CODE = re.compile(r"`([^`]+)`")


class Exemple:
    def __init__(self, nom):
        self.nom = nom
        self.fichiers = {}     # path in the folder -> text
        self.origine = {}      # path -> "page:line"
        self.lance = None      # list of steps, or None for the default
        self.verifs = []       # (page:line, text of the check)
        self.pages = set()


def pages(doc):
    return sorted(glob.glob(os.path.join(doc, "**", "*.md"), recursive=True))


def blocs(texte):
    """(line number, info string, content) of every fenced block."""
    lignes = texte.split("\n")
    i = 0
    while i < len(lignes):
        m = CLOTURE.match(lignes[i])
        if not m:
            i += 1
            continue
        marque, info, debut = m.group(2), m.group(3).strip(), i
        contenu = []
        i += 1
        while i < len(lignes):
            f = CLOTURE.match(lignes[i])
            if f and f.group(2)[0] == marque[0] and len(f.group(2)) >= len(marque) and not f.group(3).strip():
                break
            contenu.append(lignes[i])
            i += 1
        yield debut + 1, info, "\n".join(contenu) + "\n"
        i += 1


def hors_blocs(texte):
    """The text with the content of the fenced blocks blanked (line numbers kept)."""
    lignes = texte.split("\n")
    dedans = None
    for k, l in enumerate(lignes):
        m = CLOTURE.match(l)
        if dedans is None and m:
            dedans = m.group(2)
            continue
        if dedans is not None:
            if m and m.group(2)[0] == dedans[0] and len(m.group(2)) >= len(dedans) and not m.group(3).strip():
                dedans = None
            lignes[k] = ""
    return "\n".join(lignes)


def exemples(doc):
    """Every example of the manual, by name; the errors of its description."""
    ex, erreurs = {}, []
    for page in pages(doc):
        rel = os.path.relpath(page, doc)
        texte = open(page, encoding="utf-8").read()
        for ligne, info, contenu in blocs(texte):
            m = re.search(r"(?:^|\s)file=(\S+)", info)
            if not m:
                continue
            chemin = m.group(1)
            if "/" not in chemin:
                erreurs.append("%s:%d: file=%s names no example folder" % (rel, ligne, chemin))
                continue
            nom, fichier = chemin.split("/", 1)
            if os.path.isabs(fichier) or ".." in fichier.split("/"):
                erreurs.append("%s:%d: file=%s leaves its folder" % (rel, ligne, chemin))
                continue
            e = ex.setdefault(nom, Exemple(nom))
            e.pages.add(rel)
            if fichier in e.fichiers:
                erreurs.append("%s:%d: %s given twice (also %s)" % (rel, ligne, chemin, e.origine[fichier]))
            e.fichiers[fichier] = contenu
            e.origine[fichier] = "%s:%d" % (rel, ligne)
        propre = hors_blocs(texte)
        for m in DIRECTIVE.finditer(propre):
            ligne = propre.count("\n", 0, m.start()) + 1
            genre, nom, corps = m.group(1), m.group(2), " ".join(m.group(3).split())
            e = ex.setdefault(nom, Exemple(nom))
            e.pages.add(rel)
            if genre == "lance":
                if e.lance is not None:
                    erreurs.append("%s:%d: second run directive of %s" % (rel, ligne, nom))
                e.lance = [s.strip() for s in corps.split(";") if s.strip()]
            else:
                e.verifs.append(("%s:%d" % (rel, ligne), corps))
    for nom in sorted(ex):
        d = os.path.join(doc, "examples", nom)
        if os.path.isdir(d):
            for f in sorted(glob.glob(os.path.join(d, "**", "*"), recursive=True)):
                if os.path.isfile(f):
                    r = os.path.relpath(f, d)
                    if r in ex[nom].fichiers:
                        erreurs.append("%s given both in a page and in doc/examples/%s" % (r, nom))
                    ex[nom].fichiers[r] = None  # copied from the folder
                    ex[nom].origine[r] = os.path.relpath(f, doc)
    for d in sorted(glob.glob(os.path.join(doc, "examples", "*"))):
        if os.path.isdir(d) and os.path.basename(d) not in ex:
            erreurs.append("doc/examples/%s belongs to no example of a page" % os.path.basename(d))
    for nom, e in ex.items():
        if not e.fichiers:
            erreurs.append("example %s has checks but no file" % nom)
    return ex, erreurs


def mots(doc):
    """The keyword entries of the manual: {family: {keyword: [page:line, ...]}}; errors."""
    familles, erreurs = {}, []
    for page in pages(doc):
        rel = os.path.relpath(page, doc)
        texte = hors_blocs(open(page, encoding="utf-8").read())
        famille = None
        for k, l in enumerate(texte.split("\n"), 1):
            m = MARQUE.search(l)
            if m:
                if m.group(1):
                    if famille is not None:
                        erreurs.append("%s:%d: family %s opened inside %s" % (rel, k, m.group(1), famille))
                    famille = m.group(1)
                    familles.setdefault(famille, {})
                else:
                    if famille is None:
                        erreurs.append("%s:%d: 'fin mots' with no family open" % (rel, k))
                    famille = None
                continue
            if famille is None:
                continue
            trouves = []
            t = TITRE.match(l)
            if t:
                trouves = [t.group(1)]
            elif l.lstrip().startswith("|"):
                cellules = l.strip().strip("|").split("|")
                premiere = cellules[0].strip() if cellules else ""
                if premiere and not re.fullmatch(r":?-+:?", premiere):
                    trouves = CODE.findall(premiere)
            for mot in trouves:
                familles[famille].setdefault(" ".join(mot.split()), []).append("%s:%d" % (rel, k))
        if famille is not None:
            erreurs.append("%s: family %s not closed by <!-- fin mots -->" % (rel, famille))
    return familles, erreurs
