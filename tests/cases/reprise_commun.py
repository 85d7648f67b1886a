"""Shared helpers of the restart cases: the records of a restart file read into comparable
lines, and the comparison of the records a restarted run writes with those of the run it
continues."""
import os
import re

# the CPU counters are the only values a record holds that no calculation fixes
_CPU = "U="
_NOMBRE = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$|^[-+]?(inf|nan)$")


def est_nombre(mot):
    return _NOMBRE.match(mot) is not None


def _ddl_du_noeud(mots):
    """A node's line: its number, then its dofs as sorted (name, status, value) triples (the
    order in which a run added its dofs to the node's table is not part of the state)."""
    tete, ddl, reste = mots[:2], [], []
    i = 2
    while i < len(mots):
        if mots[i] == "Ddl" and i + 3 < len(mots):
            ddl.append((mots[i + 1], mots[i + 2], mots[i + 3]))
            i += 4
        else:
            reste.append(mots[i])
            i += 1
    return tete + [m for t in sorted(ddl) for m in t] + reste


def lignes(texte):
    """The lines of a record as lists of words, the CPU counters left out."""
    resultat = []
    for ligne in texte.splitlines():
        mots, saute = [], False
        for m in ligne.split():
            if saute:
                saute = False
            elif m == _CPU:
                saute = True
            else:
                mots.append(m)
        if not mots:
            continue
        if mots[0] == "Noeud" and "Tableau" in mots:
            mots = _ddl_du_noeud(mots)
        resultat.append(mots)
    return resultat


def enregistrements(chemin):
    """{increment: lines} of every record of a restart file, in the file's order (a later
    record of the same number replaces an earlier one, as a restart writes over them)."""
    with open(chemin, errors="replace") as f:
        texte = f.read()
    r = {}
    morceaux = re.split(r"\n\s*INCREMENT_DE_CHARGE_: ", texte)
    for m in morceaux[1:]:
        num, _, corps = m.partition(" ")
        r[int(num)] = lignes(corps)
    return r


def _echelles(rec):
    """The scale of each value of a record: for a node's dof, the largest value of that dof
    family in the record; for any other line, its largest value."""
    familles = {}
    for mots in rec:
        if mots[0] == "Noeud":
            for i in range(2, len(mots) - 2, 3):
                if est_nombre(mots[i + 2]):
                    f = mots[i].rstrip("0123456789")
                    familles[f] = max(familles.get(f, 0.), abs(float(mots[i + 2])))
    return familles


def _echelles_des_lignes(complet):
    """{(first word, place): largest value} over every record: the scale of a value that is
    near 0 in one record (a power before the motion starts) is that of its quantity."""
    e = {}
    for rec in complet.values():
        for mots in rec:
            if mots[0] == "Noeud":
                continue
            for k, m in enumerate(mots):
                if est_nombre(m):
                    cle = (mots[0], k)
                    e[cle] = max(e.get(cle, 0.), abs(float(m)))
    return e


def ecarts(complet, repris, depuis, tol=1e-10, nb_max=5):
    """The differences between the records of the restarted run and those of the run it
    continues, for every increment after depuis: a list of texts (empty: the same records,
    words equal and values equal within tol of their scale: the largest value of their
    line, of their quantity over the records, or, for a node's dof, of its family in the
    record)."""
    diff = []
    colonnes = _echelles_des_lignes(complet)
    suite = sorted(n for n in complet if n > depuis)
    nouveaux = sorted(n for n in repris if n > depuis)
    if suite != nouveaux:
        diff.append("enregistrements %s au lieu de %s" % (nouveaux, suite))
    for n in suite:
        if n not in repris:
            continue
        a, b = complet[n], repris[n]
        if len(a) != len(b):
            diff.append("enregistrement %d: %d lignes au lieu de %d" % (n, len(b), len(a)))
            continue
        familles = _echelles(a)
        for la, lb in zip(a, b):
            if len(la) != len(lb):
                diff.append("enregistrement %d: '%s' au lieu de '%s'" % (n, " ".join(lb)[:200], " ".join(la)[:200]))
                continue
            nombres = [abs(float(m)) for m in la if est_nombre(m)]
            echelle_ligne = max(nombres) if nombres else 0.
            for k, (x, y) in enumerate(zip(la, lb)):
                if x == y:
                    continue
                if est_nombre(x) and est_nombre(y):
                    echelle = max(echelle_ligne, colonnes.get((la[0], k), 0.))
                    if la[0] == "Noeud" and k >= 4 and (k - 2) % 3 == 2:
                        echelle = familles.get(la[k - 2].rstrip("0123456789"), echelle_ligne)
                    if abs(float(x) - float(y)) <= tol * max(echelle, abs(float(x)), abs(float(y))):
                        continue
                diff.append("enregistrement %d: %s au lieu de %s dans '%s'" % (n, y, x, " ".join(la)[:160]))
                break
        if len(diff) >= nb_max:
            break
    return diff[:nb_max]


# ------------------------------------------------------------------ end-of-run files

# files of a run's folder that are no result: its restart file and index, its timings, the
# name it leaves for the next start
_PAS_RESULTAT = re.compile(r"\.(BI|PI|PI\.tmp|cpu|info)$|^ancienNom$")
_PONCTUATION = re.compile(r"[(),;=]")


def fichiers_resultats(rep, entrees=()):
    """The result files a run wrote in its folder: every file but its inputs, its restart file
    and index and its timings."""
    return sorted(f for f in os.listdir(rep)
                  if f not in entrees and not _PAS_RESULTAT.search(f) and os.path.isfile(os.path.join(rep, f)))


def mots_du_fichier(chemin):
    """The lines of a result file as lists of words, parentheses and separators left out (the
    .ddl writes its values as '1.5, 2 ( 0.5);', the .cont a norm as '=0.5')."""
    with open(chemin, errors="replace") as f:
        return [m for m in (_PONCTUATION.sub(" ", l).split() for l in f) if m]


def _echelles_du_fichier(lignes_f):
    """{(first word, place): largest value} over a file: the scale of a value near 0 on one
    line is that of the same quantity on the others (a reaction of a node that bears none)."""
    e = {}
    for mots in lignes_f:
        for k, m in enumerate(mots):
            if est_nombre(m):
                cle = (mots[0], k)
                e[cle] = max(e.get(cle, 0.), abs(float(m)))
    return e


def ecarts_fichier(chemin_complet, chemin_repris, tol=1e-10):
    """The first difference between a result file of the uninterrupted run and the same file
    of the restarted run, or None: the same words, the values equal within tol of their scale
    (the largest value of their line or of their quantity over the file)."""
    a, b = mots_du_fichier(chemin_complet), mots_du_fichier(chemin_repris)
    if len(a) != len(b):
        return "%d lignes au lieu de %d" % (len(b), len(a))
    colonnes = _echelles_du_fichier(a)
    for n, (la, lb) in enumerate(zip(a, b), 1):
        if len(la) != len(lb):
            return "ligne %d: '%s' au lieu de '%s'" % (n, " ".join(lb)[:160], " ".join(la)[:160])
        nombres = [abs(float(m)) for m in la if est_nombre(m)]
        echelle_ligne = max(nombres) if nombres else 0.
        for k, (x, y) in enumerate(zip(la, lb)):
            if x == y:
                continue
            if est_nombre(x) and est_nombre(y):
                echelle = max(echelle_ligne, colonnes.get((la[0], k), 0.), abs(float(x)), abs(float(y)))
                if abs(float(x) - float(y)) <= tol * echelle:
                    continue
            return "ligne %d: %s au lieu de %s dans '%s'" % (n, y, x, " ".join(la)[:160])
    return None


def ecarts_fichiers(rep_complet, rep_repris, entrees=(), tol=1e-10):
    """The result files of the restarted run (folder rep_repris) that differ from those of the
    uninterrupted run (rep_complet): a list of texts, empty when every file is the same."""
    diff = []
    complets = fichiers_resultats(rep_complet, entrees)
    repris = fichiers_resultats(rep_repris, entrees)
    for f in sorted(set(complets) ^ set(repris)):
        diff.append("%s: %s" % (f, "absent" if f in complets else "en trop"))
    for f in complets:
        if f in repris:
            e = ecarts_fichier(os.path.join(rep_complet, f), os.path.join(rep_repris, f), tol)
            if e is not None:
                diff.append("%s: %s" % (f, e))
    return diff
