"""Meshes made by the 2D -> 3D extrusion, computed by a static calculation.

The folder extrusion_2D3D holds two extruded meshes as the extrusion writes them (the mesh
tests check that the extrusion of the same 2D meshes writes exactly these files): a 4 x 1
plate of 8-node quadrangles numbered clockwise, swept over 0.5 in two layers into 20-node
hexahedra, and the same plate in 3-node triangles swept into 6-node pentahedra. Their
references come from the 2D meshes (N_gauche and N_origine at every level, the edge
reference A_droite become the face reference F_droite) or from the extrusion (N_bas).

1. utilitaires avec plus extrusion2D3D on the hexahedra, the console answers read from a
   file: the program reads the extruded mesh, finds no 2D mesh to extrude, asks nothing,
   writes no mesh and ends normally.
2. non_dynamique on each mesh: uniaxial tension sigma on F_droite, N_gauche held in x,
   N_origine in y, N_bas in z; every node must move by the homogeneous solution
   u = (s x, -nu s y, -nu s z), s = sigma / E, to 1e-4 of the largest displacement (the
   calculation is in large strains, the difference is of the order of the strain).
3. The real 2D meshes through the whole chain: a 4 x 1 plate of membranes (4-, 8- and
   9-node quadrangles, 3- and 6-node triangles, one triangle numbered clockwise) with its
   edge reference A_droite, given to utilitaires avec plus extrusion2D3D with the answers
   thickness 0.5, two layers, the normal of the plane. The written mesh <name>_nevez has
   the expected node and element counts, N_bas and N_haut hold the nodes at z = 0 and
   z = 0.5, F_bas and F_haut one face per 2D element on the first and last layers,
   F_droite (from A_droite) one face per edge and layer, N_gauche and N_origine every
   level; then a static calculation on it in tension F on F_droite gives the bar's end
   displacement u = F L / (E A) and the homogeneous field of 2 (the 27-node hexahedra with
   their 27-point variant: the default 8 points leave hourglass modes)."""
import os
import shutil
import subprocess

import kvcases as kv

E, NU, SIGMA = 210000.0, 0.3, 1.0
DONNEES = os.path.join(kv.ICI, "extrusion_2D3D")
MAILLAGES = [("quadrangles_nevez", 89), ("triangles_nevez", 30)]


def copie(rep, racine):
    for ext in (".kor", ".lis"):
        shutil.copy(os.path.join(DONNEES, racine + ext), rep)
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


def lance_avec_reponses(exe, rep, racine, reponses):
    """KVpp -f racine in rep, its standard input read from a file of answers."""
    chemin = os.path.join(rep, "reponses.txt")
    kv.ecrit(chemin, reponses)
    with open(chemin) as entree:
        p = subprocess.run([exe, "-f", racine], cwd=rep, stdin=entree, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=300)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def commande(type_calcul, maillage, charges, blocages):
    return kv.commande(
        maillage, ("  E_tout ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)), "  E_tout 7.8e-9\n",
        charges, blocages,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
        tete="TYPE_DE_CALCUL\n" + type_calcul + "\n")


def utilitaire(exe, ech):
    rep = kv.dossier("extrusion_utilitaire")
    maillage = copie(rep, "quadrangles_nevez")
    kv.ecrit(os.path.join(rep, "util.info"), commande("utilitaires avec plus extrusion2D3D", maillage, "", ""))
    code, sortie = lance_avec_reponses(exe, rep, "util", "2\n3\n0 0 1\n")
    ech.verifie(not kv.rapport_sanitizer(sortie), "utilitaire: rapport du sanitizer\n" + sortie)
    if not ech.verifie(code == 0, "utilitaire: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        return
    for texte in ("extrusion d'un maillage 2D en 3D", "aucun maillage de triangles et de quadrangles"):
        ech.verifie(texte in sortie, "utilitaire: pas de '%s'\n%s" % (texte, kv.fin_de_sortie(sortie)))
    ech.verifie("epaisseur totale" not in sortie, "utilitaire: les parametres sont demandes sans maillage 2D")
    nouveaux = [f for f in os.listdir(rep) if f.endswith(".kor") and f != "quadrangles_nevez.kor"]
    ech.verifie(not nouveaux, "utilitaire: maillages ecrits %s" % nouveaux)


def traction(exe, ech, racine, nb_noeuds):
    rep = kv.dossier("extrusion_" + racine)
    maillage = copie(rep, racine)
    kv.ecrit(os.path.join(rep, "calcul.info"),
             commande("non_dynamique", maillage, "  F_droite UNIFORME %r 0. 0.\n" % SIGMA,
                      "  N_gauche UX\n  N_origine UY\n  N_bas UZ\n"))
    code, sortie = kv.lance(exe, rep, "calcul")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (racine, code, kv.fin_de_sortie(sortie))):
        return
    coords = lit_noeuds(os.path.join(rep, racine + ".kor"))
    u = kv.lit_dpl(os.path.join(rep, "calcul1_dpl.points"))
    if not ech.verifie(len(u) == nb_noeuds == len(coords), "%s: %d deplacements, %d noeuds, %d attendus"
                       % (racine, len(u), len(coords), nb_noeuds)):
        return
    s = SIGMA / E
    attendu = [(s * x, -NU * s * y, -NU * s * z) for (x, y, z) in coords]
    echelle = max(abs(c) for a in attendu for c in a)
    ecart = max(abs(ua[d] - ue[d]) for ua, ue in zip(u, attendu) for d in range(3))
    print("%s: %d noeuds, u_x maxi %.6g (exact %.6g), ecart maxi %.3g" %
          (racine, len(u), max(a[0] for a in u), 4 * s, ecart))
    ech.verifie(ecart <= 1e-4 * echelle, "%s: ecart %.3g au deplacement homogene (echelle %.3g)"
                % (racine, ecart, echelle))


def lit_noeuds(chemin):
    """Nodes of a .kor: coords[n-1] = (x, y, z)."""
    with open(chemin) as f:
        lignes = [l.split("#")[0].split() for l in f]
    lignes = [l for l in lignes if l]
    i = next(k for k, l in enumerate(lignes) if len(l) == 2 and l[1] == "NOEUDS")
    n = int(lignes[i][0])
    coords = [tuple(float(x) for x in lignes[i + 1 + k][1:4]) for k in range(n)]
    return coords


def lit_kor(chemin):
    """(coords, elements) of a .kor: elements as (geometry, interpolation, node numbers)."""
    with open(chemin) as f:
        lignes = [l.split("#")[0].split() for l in f]
    lignes = [l for l in lignes if l]
    j = next(k for k, l in enumerate(lignes) if len(l) == 2 and l[1] == "ELEMENTS")
    m = int(lignes[j][0])
    # after the kind may come its variant ("_cm27pti"), before the node numbers
    elements = [(l[1], l[2], [int(x) for x in l[3:] if not x.startswith("_")]) for l in lignes[j + 1:j + 1 + m]]
    return lit_noeuds(chemin), elements


def lit_lis(chemin):
    """References of a .lis: {name: list of numbers} (element, face pairs flattened)."""
    refs, nom = {}, None
    with open(chemin) as f:
        for l in f:
            mots = l.split("#")[0].split()
            if not mots:
                continue
            if not mots[0][0].isdigit():
                nom = mots[0]
                refs[nom] = []
                mots = mots[1:]
            if nom is not None:
                refs[nom] += [int(x) for x in mots]
    return refs


# ------------------------------------------------------------------ real 2D meshes

LX, LY, EP, COUCHES = 4.0, 1.0, 0.5, 2
NX, NY = 4, 1
# (name, .kor kind, triangles, cell side in grid steps (2: middle nodes), centre node, 3D kind)
GENRES_2D = [("q4", "QUADRANGLE LINEAIRE", False, 1, False, "HEXAEDRE"),
             ("q8", "QUADRANGLE QUADRATIQUE", False, 2, False, "HEXAEDRE"),
             ("q9", "QUADRANGLE QUADRACOMPL", False, 2, True, "HEXAEDRE"),
             ("t3", "TRIANGLE LINEAIRE", True, 1, False, "PENTAEDRE"),
             ("t6", "TRIANGLE QUADRACOMPL", True, 2, False, "PENTAEDRE")]


def plaque_2D(genre):
    """Nodes (x, y, 0), elements and references of the plate; the grid has p - 1 middle
    nodes along each cell side (p = 1 or 2). The second element is numbered clockwise."""
    nom, texte, triangles, p, centre, _ = genre
    gx, gy = p * NX + 1, p * NY + 1
    num, coords = {}, []

    def n(i, j):
        if (i, j) not in num:
            num[(i, j)] = len(coords) + 1
            coords.append((LX * i / (p * NX), LY * j / (p * NY), 0.0))
        return num[(i, j)]

    elements = []
    for cj in range(NY):
        for ci in range(NX):
            i, j = p * ci, p * cj
            if not triangles:
                e = [n(i, j), n(i + p, j), n(i + p, j + p), n(i, j + p)]
                if p == 2:
                    e += [n(i + 1, j), n(i + 2, j + 1), n(i + 1, j + 2), n(i, j + 1)]
                    if centre:
                        e.append(n(i + 1, j + 1))
                elements.append(e)
            else:
                for (a, b, c) in (((i, j), (i + p, j), (i + p, j + p)), ((i, j), (i + p, j + p), (i, j + p))):
                    e = [n(*a), n(*b), n(*c)]
                    if p == 2:
                        m = lambda u, v: n((u[0] + v[0]) // 2, (u[1] + v[1]) // 2)
                        e += [m(a, b), m(b, c), m(c, a)]
                    elements.append(e)
    # one element numbered the other way round
    sommets = 3 if triangles else 4
    e = elements[1]
    tourne = [e[0]] + e[1:sommets][::-1]
    if p == 2:
        milieux = e[sommets:sommets + sommets]
        tourne += [milieux[-1]] + milieux[:-1][::-1] + e[2 * sommets:]
    elements[1] = tourne
    # edge k of an element runs from vertex k to the next one
    droite = []
    for k, e in enumerate(elements, 1):
        for a in range(sommets):
            if coords[e[a] - 1][0] == LX and coords[e[(a + 1) % sommets] - 1][0] == LX:
                droite += [k, a + 1]
    refs = {"N_gauche": [k for k, x in enumerate(coords, 1) if x[0] == 0.0],
            "N_origine": [k for k, x in enumerate(coords, 1) if x[0] == 0.0 and x[1] == 0.0],
            "A_droite": droite}
    return coords, elements, refs


def extrusion_reelle(exe, ech, genre):
    nom, texte, triangles, p, centre, genre3 = genre
    quoi = "extrusion %s" % nom
    rep = kv.dossier("extrusion_reelle_" + nom)
    coords, elements, refs = plaque_2D(genre)
    racine = "plaque_" + nom
    with open(os.path.join(rep, racine + ".kor"), "w") as f:
        f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (racine, len(coords)))
        for k, (x, y, z) in enumerate(coords, 1):
            f.write("%6d %.17g %.17g %.17g\n" % (k, x, y, z))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
        for k, e in enumerate(elements, 1):
            f.write("%6d %s %s\n" % (k, texte, " ".join(str(v) for v in e)))
    kv.ecrit(os.path.join(rep, racine + ".lis"),
             "".join("\n %s %s\n" % (r, " ".join(str(v) for v in l)) for r, l in refs.items()))
    kv.ecrit(os.path.join(rep, "util.info"),
             "dimension 3\nTYPE_DE_CALCUL\nutilitaires avec plus extrusion2D3D\n< %s.kor\n< %s.lis\n" % (racine, racine)
             + "choix_materiaux\n  E_tout MEMB\nmateriaux\n  MEMB ISOELAS2D_C\n    %r %r\n" % (E, NU)
             + "masse_volumique\n  E_tout 7.8e-9\nepaisseurs\n  E_tout 0.1\ncharges\nblocages\n"
             + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")
    code, sortie = lance_avec_reponses(exe, rep, "util", "%r\n%d\nn\n" % (EP, COUCHES))
    ech.verifie(not kv.rapport_sanitizer(sortie), quoi + ": rapport du sanitizer\n" + sortie)
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return
    chemin = os.path.join(rep, racine + "_nevez.kor")
    if not ech.verifie(os.path.exists(chemin), "%s: pas de %s\n%s" % (quoi, chemin, kv.fin_de_sortie(sortie))):
        return
    c3, e3 = lit_kor(chemin)
    r3 = lit_lis(os.path.join(rep, racine + "_nevez.lis"))
    n2, m2 = len(coords), len(elements)
    sommets2 = len({v for e in elements for v in e[:3 if triangles else 4]})
    # full levels hold every 2D node, middle levels the vertices only (all nodes with a centre)
    niveaux_milieu = COUCHES if p == 2 else 0
    attendu = n2 * (COUCHES + 1) + niveaux_milieu * (n2 if centre else sommets2)
    nbne3 = {("HEXAEDRE", 1): 8, ("HEXAEDRE", 2): 27 if centre else 20,
             ("PENTAEDRE", 1): 6, ("PENTAEDRE", 2): 15}[(genre3, p)]
    ech.verifie(len(c3) == attendu, "%s: %d noeuds au lieu de %d" % (quoi, len(c3), attendu))
    ech.verifie(len(e3) == COUCHES * m2 and all(g == genre3 and len(l) == nbne3 for g, _, l in e3),
                "%s: elements %s au lieu de %d %s a %d noeuds"
                % (quoi, sorted({(g, len(l)) for g, _, l in e3}), COUCHES * m2, genre3, nbne3))
    tol = 1e-12

    def noeuds_ou(cond):
        return sorted(k for k, x in enumerate(c3, 1) if cond(x))

    for ref, cond in (("N_bas", lambda x: abs(x[2]) < tol), ("N_haut", lambda x: abs(x[2] - EP) < tol),
                      ("N_gauche", lambda x: abs(x[0]) < tol),
                      ("N_origine", lambda x: abs(x[0]) < tol and abs(x[1]) < tol)):
        ech.verifie(sorted(r3.get(ref, [])) == noeuds_ou(cond), "%s: reference %s %s" % (quoi, ref, r3.get(ref)))
    ech.verifie(len(r3.get("N_bas", [])) == n2, "%s: N_bas n'a pas les %d noeuds 2D" % (quoi, n2))
    # face references: (element, face) pairs; every node of a face sits on its plane,
    # which the element has exactly as many nodes on as a face has
    nb_droite = COUCHES * len(refs["A_droite"]) // 2
    for ref, couche, cond, nb in (("F_bas", 1, lambda x: abs(x[2]) < tol, m2),
                                  ("F_haut", COUCHES, lambda x: abs(x[2] - EP) < tol, m2),
                                  ("F_droite", None, lambda x: abs(x[0] - LX) < tol, nb_droite)):
        paires = r3.get(ref, [])
        elems = paires[0::2]
        ech.verifie(len(elems) == nb and len(set(elems)) == nb, "%s: %s a %d faces au lieu de %d"
                    % (quoi, ref, len(elems), nb))
        for el in elems:
            if couche is not None and not (couche - 1) * m2 < el <= couche * m2:
                ech.verifie(False, "%s: %s tient l'element %d hors de la couche %d" % (quoi, ref, el, couche))
            elif not 1 <= el <= len(e3) or not sum(1 for v in e3[el - 1][2] if cond(c3[v - 1])) in (3, 6, 4, 8, 9):
                ech.verifie(False, "%s: %s tient l'element %d qui n'a pas de face sur son plan" % (quoi, ref, el))
    # the 3D mesh in tension
    rep2 = kv.dossier("extrusion_reelle_calcul_" + nom)
    shutil.copy(os.path.join(rep, racine + "_nevez.lis"), rep2)
    with open(chemin) as f:
        texte3 = f.read()
    if nbne3 == 27:
        # the default 27-node hexahedron (8 points) has a singular stiffness: the extrusion
        # writes the 27-point variant
        ech.verifie("HEXAEDRE QUADRACOMPL _cm27pti" in texte3,
                    "%s: les hexaedres a 27 noeuds ne sont pas ecrits avec 27 points" % quoi)
    kv.ecrit(os.path.join(rep2, racine + "_nevez.kor"), texte3)
    maillage = "< %s_nevez.kor\n< %s_nevez.lis\n" % (racine, racine)
    kv.ecrit(os.path.join(rep2, "calcul.info"),
             commande("non_dynamique", maillage, "  F_droite UNIFORME %r 0. 0.\n" % SIGMA,
                      "  N_gauche UX\n  N_origine UY\n  N_bas UZ\n"))
    code, sortie = kv.lance(exe, rep2, "calcul")
    ech.verifie(not kv.rapport_sanitizer(sortie), quoi + ": calcul: rapport du sanitizer\n" + sortie)
    if not ech.verifie(code == 0, "%s: calcul: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return
    u = kv.lit_dpl(os.path.join(rep2, "calcul1_dpl.points"))
    if not ech.verifie(len(u) == len(c3), "%s: %d deplacements pour %d noeuds" % (quoi, len(u), len(c3))):
        return
    F, A = SIGMA * LY * EP, LY * EP
    bout = [k for k, x in enumerate(c3) if abs(x[0] - LX) < tol]
    u_bout = sum(u[k][0] for k in bout) / len(bout)
    exact = F * LX / (E * A)
    s = SIGMA / E
    ecart = max(abs(ua[d] - ue[d]) for ua, ue in
                zip(u, [(s * x, -NU * s * y, -NU * s * z) for (x, y, z) in c3]) for d in range(3))
    print("%s: %d noeuds, %d elements, u bout %.6g (F L / E A = %.6g), ecart au champ homogene %.3g"
          % (quoi, len(c3), len(e3), u_bout, exact, ecart))
    ech.verifie(abs(u_bout - exact) <= 1e-4 * exact, "%s: u bout %.6g au lieu de %.6g" % (quoi, u_bout, exact))
    ech.verifie(ecart <= 1e-4 * exact, "%s: ecart %.3g au champ homogene" % (quoi, ecart))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    utilitaire(exe, ech)
    for racine, n in MAILLAGES:
        traction(exe, ech, racine, n)
    for genre in GENRES_2D:
        extrusion_reelle(exe, ech, genre)
    ech.fin()


if __name__ == "__main__":
    main()
