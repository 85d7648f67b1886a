"""Sub-types given alone after the calculation type ("non_dynamique plus <sous_type>"): only
the sub-type is made, no increment is computed, and the run ends with code 0. On a bar of two
8-node hexahedra (held at x = 0, pulled at x = 2):
  - sauveMaillagesEnCours, in statics and in Newmark: the mesh is written at its initial
    position; the end-of-run result files are not written, and those of an earlier run in the
    folder are left as they were;
  - lectureCommandesVisu: a run "avec plus lectureCommandesVisu" saves its increments and
    draws them (Gmsh, VRML); the replay alone on its .BI, in a fresh folder, draws the same
    files, byte for byte, without computing anything.
"""
import filecmp
import os
import re
import shutil

import kvcases as kv

L = 2.0
CVISU = """debut_fichier_commande_visu
debut_visualisation_vrml
 debut_deformee
  actif 1
  amplification 1000
 fin_deformee
 debut_list_increment
  actif 1
  0 2 4 fin_list_increment
fin_visualisation_vrml
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
 fin_maillage_initial
 debut_isovaleur_Gmsh
  actif 1
  1
  debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds
  debut_tableau_choix_var_ddl_aux_noeuds 1 fin_tableau_choix_var_ddl_aux_noeuds
 fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""
DESSINS = ["barre_princ.wrl", "barre_Gmsh.msh", os.path.join("barre_Gmsh", "barre_X1_ddl_noe_Gmsh.pos")]
FIN_DE_CALCUL = ["barre.res", "barre.ddl", "barre.reac", "barre1_dpl.points", "barre1_cab.isoe"]


def coords():
    return [(float(i), float(j), float(k)) for k in range(2) for j in range(2) for i in range(3)]


def ecrit_barre(rep, type_calcul):
    X = coords()

    def num(i, j, k):
        return 1 + i + 3 * j + 6 * k

    elements = [[num(i, 0, 0), num(i + 1, 0, 0), num(i + 1, 1, 0), num(i, 1, 0),
                 num(i, 0, 1), num(i + 1, 0, 1), num(i + 1, 1, 1), num(i, 1, 1)] for i in range(2)]
    refs = {
        "N_X0": [n for n, x in enumerate(X, 1) if x[0] == 0.0],
        "N_Y0": [n for n, x in enumerate(X, 1) if x[1] == 0.0],
        "N_Z0": [n for n, x in enumerate(X, 1) if x[2] == 0.0],
        "N_BOUT": [n for n, x in enumerate(X, 1) if x[0] == L],
        "E_BARRE": [1, 2],
    }
    texte = kv.commande(
        kv.kor_lis(rep, "barre", "BARRE", X, elements, "HEXAEDRE LINEAIRE", refs),
        ("  E_BARRE MAT\n", "  MAT ISOELAS\n    200000. 0.3\n"),
        "  E_BARRE 7.8e-9\n",
        "  N_BOUT PONCTUELLE 250. 0. 0.\n",
        "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n",
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  PRECISION 1.e-8\n  SAUVEGARDE 1\n",
        tete="TYPE_DE_CALCUL\n%s\n" % type_calcul)
    kv.ecrit(os.path.join(rep, "barre.info"), texte)


def verifie_fin(nom, code, sortie, ech):
    fin = kv.fin_de_sortie(sortie)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
    ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, fin))
    ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: un increment a ete calcule" % nom)


def noeuds_kor(chemin):
    """Coordinates of the nodes of a written .kor file, in number order (None: no node table)."""
    with open(chemin) as f:
        lignes = f.read().splitlines()
    debut = next((i for i, l in enumerate(lignes) if re.match(r"\s*\d+\s+NOEUDS\b", l)), None)
    if debut is None:
        return None
    X = []
    for l in lignes[debut + 1:]:
        if "elements" in l.lower():
            break
        mots = l.split()
        if len(mots) == 4 and mots[0].isdigit():
            X.append(tuple(float(v) for v in mots[1:]))
    return X


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()

    for type_calcul in ("non_dynamique", "dynamique_implicite"):
        nom = "%s plus sauveMaillagesEnCours" % type_calcul
        rep = kv.dossier("sous_types")
        ecrit_barre(rep, nom)
        # files of an earlier calculation, which must stay as they are
        for f in FIN_DE_CALCUL:
            kv.ecrit(os.path.join(rep, f), "resultat precedent\n")
        code, sortie = kv.lance(exe, rep, "barre")
        verifie_fin(nom, code, sortie, ech)
        ech.verifie("ecriture des maillages en cours" in sortie, "%s: pas de banniere du sous-type" % nom)
        X = noeuds_kor(os.path.join(rep, "BARRE.kor")) if os.path.exists(os.path.join(rep, "BARRE.kor")) else None
        if ech.verifie(X is not None, "%s: maillage BARRE.kor non ecrit ou illisible" % nom):
            ech.verifie(len(X) == len(coords()) and all(abs(a - b) < 1e-12 for p, q in zip(X, coords())
                                                        for a, b in zip(p, q)),
                        "%s: noeuds ecrits %s au lieu des positions initiales" % (nom, X[:3]))
        for f in FIN_DE_CALCUL:
            with open(os.path.join(rep, f)) as g:
                ech.verifie(g.read() == "resultat precedent\n", "%s: %s reecrit" % (nom, f))
        print("%-45s code %d" % (nom, code))

    # the calculation with its replay, then the replay alone on its saved increments
    rep = kv.dossier("sous_types_calcul")
    ecrit_barre(rep, "non_dynamique avec plus lectureCommandesVisu")
    kv.ecrit(os.path.join(rep, "barre.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "barre")
    ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                "calcul et rejeu: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    rep2 = kv.dossier("sous_types_rejeu")
    for f in ["barre.kor", "barre.lis", "barre.BI", "barre.PI", "barre.CVisu", "barre.res"]:
        if ech.verifie(os.path.exists(os.path.join(rep, f)), "calcul et rejeu: pas de fichier %s" % f):
            shutil.copy(os.path.join(rep, f), rep2)
    ecrit_barre(rep2, "non_dynamique plus lectureCommandesVisu")
    nom = "non_dynamique plus lectureCommandesVisu"
    code, sortie = kv.lance(exe, rep2, "barre")
    verifie_fin(nom, code, sortie, ech)
    for f in DESSINS:
        a, b = os.path.join(rep, f), os.path.join(rep2, f)
        if ech.verifie(os.path.exists(a) and os.path.exists(b), "%s: %s manque" % (nom, f)):
            ech.verifie(os.path.getsize(b) > 0 and filecmp.cmp(a, b, shallow=False),
                        "%s: %s differe de celui du calcul" % (nom, f))
    # the results of the calculation replayed are kept
    ech.verifie(filecmp.cmp(os.path.join(rep, "barre.res"), os.path.join(rep2, "barre.res"), shallow=False),
                "%s: barre.res du calcul reecrit" % nom)
    print("%-45s code %d" % (nom, code))
    ech.fin()


if __name__ == "__main__":
    main()
