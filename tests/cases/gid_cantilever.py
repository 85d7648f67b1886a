"""GiD output of the example cantilever (examples/cantilever), with its Gmsh block: during
the calculation, the initial mesh, the deformed mesh and the iso-values of
CONTRAINTE_COURANTE at the integration points and of the displacements at the nodes. Both
GiD files are read by the reader of the tests (gidlecteur.py), which checks every block and
count. The displacements of the result file equal those of the Gmsh deformed-shape view to
the digits written, the stresses at the points equal those of the .res listing, point by
point through the GiD order of the 27 points. The same files replayed from the restart
file (the sub-type lectureCommandesVisu, no output during the run) are identical to those
written during the run, for every increment after the first drawing; the replay draws
increment 0, then the first listed increment again as a first one: its sets of points are
declared once (the reader refuses a set declared twice). A combined calculation of two
static algorithms draws into the same GiD files: the mesh and the sets of points stand
once, and each algorithm's increments follow. The same checks on the beam meshed with
8-node hexahedra of 8 points (GiD order 8, 4, 2, 6, 7, 3, 1, 5)."""
import os
import re
import shutil

import gidlecteur
import kvcases as kv

ELEMENTS = 20                     # 10 x 1 x 2 hexahedra
DERNIER = 2                       # DELTAt 0.5 up to TEMPSFIN 1
# name, nodes, nodes per element, points per element, the element's point of each GiD
# point, code of the set (geometry, interpolation, points); None: the example's mesh
MAILLAGES = [
    (None, 203, 20, 27, [1, 3, 9, 7, 19, 21, 27, 25, 2, 6, 8, 4, 10, 12, 18, 16, 20, 24, 26, 22, 5, 11, 15, 17, 13,
                         23, 14], "6427"),
    ("lineaire", 66, 8, 8, [8, 4, 2, 6, 7, 3, 1, 5], "638"),
]

BLOC_GID = """debut_visualisation_Gid
 debut_list_increment
  actif 1
  tous_les_increments_moins_zero fin_list_increment
 debut_maillage_initial
  actif 1
 fin_maillage_initial
 debut_isovaleur_Gid
  actif 1
  transfert_aux_noeuds 0
  1
  debut_tableau_ddl_aux_noeuds X1 1 X2 1 X3 1 fin_tableau_ddl_aux_noeuds
  deb_list_GrandEvoluee_element CONTRAINTE_COURANTE fin_list_GrandEvoluee_element
 fin_isovaleur_Gid
 debut_deformee
  actif 1
 fin_deformee
fin_visualisation_Gid
"""


def cvisu():
    with open(os.path.join(kv.EXEMPLE, "poutre.CVisu")) as f:
        texte = f.read()
    return texte.replace("fin_fichier_commande_visu", BLOC_GID + "fin_fichier_commande_visu")


def lance(exe, ech, nom, info, lineaire):
    rep = kv.dossier(nom)
    if lineaire:
        coords, elements, refs = kv.genere_maillage.poutre(2000.0, 100.0, 200.0, 10, 1, 2, False)
        kv.genere_maillage.ecrit_kor(os.path.join(rep, "poutre.kor"), "POUTRE", coords, elements, "HEXAEDRE LINEAIRE")
        kv.genere_maillage.ecrit_lis(os.path.join(rep, "poutre.lis"), refs)
    else:
        for f in ["poutre.kor", "poutre.lis"]:
            shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    kv.ecrit(os.path.join(rep, "poutre.info"), info)
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), cvisu())
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    ech.verifie("warning" not in sortie.lower() and "Erreur" not in sortie,
                "%s: messages\n%s" % (nom, kv.fin_de_sortie(sortie)))
    return rep


def deplace_gmsh(chemin):
    """{node: (ux, uy, uz)} of the last step of the deformed-shape view."""
    with open(chemin) as f:
        blocs = re.findall(r"\$NodeData\s*\n(.*?)\$EndNodeData", f.read(), re.S)
    lignes = [l.strip() for l in blocs[-1].strip().split("\n")]
    i = 1 + int(lignes[0])             # the string tags, then the real ones, then the integers
    i += 1 + int(lignes[i])
    ni = int(lignes[i])
    nb = int(lignes[i + 3])
    i += 1 + ni
    res = {}
    for l in lignes[i:i + nb]:
        v = l.split()
        res[int(v[0])] = tuple(float(x) for x in v[1:4])
    return res


def sans_premier_dessin(texte):
    """The text without the values at the points of step 0: the first drawing takes the
    state the elements hold then (the first computed increment during the calculation,
    the last read one in a replay)."""
    return re.sub(r'(ResultGroup  "calcul_mecanique" 0 OnGaussPoints.*?\n Values ).*?( End Values)', r"\1\2",
                  texte, flags=re.S)


def groupe(res, pas, lieu):
    g = [x for x in res["groupes"] if x["pas"] == pas and x["lieu"] == lieu]
    return g[0] if len(g) == 1 else None


def cas(exe, ech, info, nom, NOEUDS, NNODE, POINTS, ORDRE, CODE):
    rep = lance(exe, ech, "gid", info, nom is not None)
    if rep is None:
        return
    racine = os.path.join(rep, "poutre")
    try:
        maillages, res = gidlecteur.verifie(racine + "_Gid.msh", racine + "_Gid.res")
    except gidlecteur.ErreurGid as e:
        ech.verifie(False, "fichiers GiD illisibles: %s" % e)
        return
    ech.verifie(list(maillages) == ["POUTRE_1"], "MESH %s" % list(maillages))
    m = maillages["POUTRE_1"]
    ech.verifie((m["type"], m["nnode"], len(m["noeuds"]), len(m["elements"])) == ("Hexahedra", NNODE, NOEUDS, ELEMENTS),
                "maillage %s %d: %d noeuds, %d elements" % (m["type"], m["nnode"], len(m["noeuds"]), len(m["elements"])))
    ech.verifie(all(mail == 1 for _, mail in m["elements"].values()), "numero de maillage des elements")
    ech.verifie(len(res["gauss"]) == 1, "ensembles de points %s" % list(res["gauss"]))
    nom_gauss = "gr_ptInteg_:POUTRE_1_nbddl_1_m_1_" + CODE
    g = res["gauss"].get(nom_gauss)
    ech.verifie(g is not None and g["nb"] == POINTS and g["interne"], "ensemble %s: %s" % (nom_gauss, g))
    with open(racine + ".lis") as f:
        refs = [m for m in f.read().split() if m.startswith("N_")] + ["N_tout"]
    ech.verifie(sorted(r["nom"] for r in res["resultats"] if r["analyse"] == "ref_de_noeud")
                == sorted(r + "_1_" for r in refs), "references de noeuds")
    # a group at points and one on the nodes per computed increment; none at step 0,
    # whose state is gone when it is drawn
    pas = sorted(set(x["pas"] for x in res["groupes"]))
    ech.verifie(pas == list(range(1, DERNIER + 1)), "pas des groupes %s" % pas)

    # displacements: the deformed mesh and the nodal vector against the Gmsh view
    u = deplace_gmsh(os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos"))
    echelle = max(abs(c) for v in u.values() for c in v)
    dep = [r for r in res["resultats"] if r["nom"] == "deplacement_maillage"]
    ech.verifie([r["pas"] for r in dep] == list(range(1, DERNIER + 1)), "pas des deplacements")
    noeuds = groupe(res, DERNIER, "OnNodes")
    ech.verifie(noeuds is not None and noeuds["descriptions"] == [("Xi", "Vector")],
                "groupe aux noeuds %s" % (noeuds and noeuds["descriptions"]))
    for n, v in u.items():
        for c in range(3):
            ech.verifie(abs(dep[-1]["valeurs"][n][c] - v[c]) <= 1e-11 * echelle,
                        "deplacement noeud %d composante %d: %r au lieu de %r" % (n, c + 1, dep[-1]["valeurs"][n][c], v[c]))
            if noeuds is not None:
                ech.verifie(abs(noeuds["valeurs"][n][0][c] - v[c]) <= 1e-11 * echelle,
                            "X%d noeud %d: %r au lieu de %r" % (c + 1, n, noeuds["valeurs"][n][0][c], v[c]))

    # stresses at the points against the listing of the .res
    cauchy = kv.lit_res_cauchy(racine + ".res")
    ech.verifie(len(cauchy) == ELEMENTS * POINTS, "%d tenseurs dans le .res" % len(cauchy))
    points = groupe(res, DERNIER, "OnGaussPoints")
    ech.verifie(points is not None and points["descriptions"] == [("CONTRAINTE_COURANTE", "Matrix")],
                "groupe aux points %s" % (points and points["descriptions"]))
    if points is not None and len(cauchy) == ELEMENTS * POINTS:
        smax = max(abs(x) for t in cauchy for r in t for x in r)
        compos = [(0, 0), (1, 1), (2, 2), (0, 1), (1, 2), (0, 2)]
        for e in range(1, ELEMENTS + 1):
            for l, gid in enumerate(points["valeurs"][e]):
                sig = cauchy[(e - 1) * POINTS + ORDRE[l] - 1]
                for c, (i, j) in enumerate(compos):
                    ech.verifie(abs(gid[c] - sig[i][j]) <= 1e-10 * smax,
                                "element %d point GiD %d A%d%d: %r au lieu de %r" % (e, l + 1, i + 1, j + 1, gid[c], sig[i][j]))

    # the same files replayed from the restart file after the calculation
    info_rejeu = re.sub(r"\nnon_dynamique[^\n]*", "\nnon_dynamique avec plus lectureCommandesVisu", info, count=1)
    info_rejeu = re.sub(r"\npara_affichage\n[^\n]*\n", "\n", info_rejeu)
    rep2 = lance(exe, ech, "gid_rejeu", info_rejeu, nom is not None)
    if rep2 is not None:
        for ext in ("_Gid.msh", "_Gid.res"):
            a = sans_premier_dessin(kv.lit_octets(racine + ext).decode())
            b = sans_premier_dessin(kv.lit_octets(os.path.join(rep2, "poutre" + ext)).decode())
            ech.verifie(a == b, "poutre%s rejoue different de celui du calcul" % ext)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    with open(os.path.join(kv.EXEMPLE, "poutre.info")) as f:
        info = f.read()
    for m in MAILLAGES:
        cas(exe, ech, info, *m)
    rep = lance(exe, ech, "gid_combine", kv.combine_deux_statiques(info), False)
    if rep is not None:
        racine = os.path.join(rep, "poutre")
        try:
            maillages, res = gidlecteur.verifie(racine + "_Gid.msh", racine + "_Gid.res")
            ech.verifie(list(maillages) == ["POUTRE_1"] and len(res["gauss"]) == 1,
                        "calcul combine: MESH %s, ensembles %s" % (list(maillages), list(res["gauss"])))
            ech.verifie(len([g for g in res["groupes"] if g["lieu"] == "OnNodes" and g["pas"] == DERNIER]) >= 1,
                        "calcul combine: pas de groupe au dernier increment")
        except gidlecteur.ErreurGid as e:
            ech.verifie(False, "calcul combine: fichiers GiD illisibles: %s" % e)
    ech.fin()


if __name__ == "__main__":
    main()
