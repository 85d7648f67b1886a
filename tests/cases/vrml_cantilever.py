"""The example cantilever (examples/cantilever) drawn in VRML, in a fresh folder each time:
- during the calculation: the deformed meshes of increments 1 and 2, coloured by the
  vertical displacement;
- replayed from its .CVisu after the calculation: the initial mesh and the deformed
  meshes of every saved increment, then the same coloured by the displacement and
  animated.
Every .wrl written is read with no error and no warning by tovrmlx3d (view3dscene); the
last deformed coordinates are the initial ones plus the displacements of the end-of-run
file; a second replay in the same folder starts the file afresh. The calculation made a
combined one of two static sub-algorithms draws both parts into one file with one header."""
import os
import re
import shutil
import subprocess

import kvcases as kv

FICHIERS = ["poutre.info", "poutre.kor", "poutre.lis"]
NOEUDS = 203
INCREMENTS = 2                 # DELTAt 0.5 up to TEMPSFIN 1, each saved
TRIANGLES = 20 * 6 * 6         # 20 hexahedra, 6 faces of 8 nodes, each split into 6 triangles

CVISU_FIL = """debut_fichier_commande_visu
debut_visualisation_vrml
 debut_isovaleur_vrml
  actif 1
  debut_tableau_ddl X3 0 fin_tableau_ddl
 fin_isovaleur_vrml
 debut_deformee
  actif 1
 fin_deformee
fin_visualisation_vrml
fin_fichier_commande_visu
"""

CVISU_ISO = """debut_fichier_commande_visu
debut_visualisation_vrml
 debut_isovaleur_vrml
  actif 1
  debut_tableau_ddl X3 0 fin_tableau_ddl
 fin_isovaleur_vrml
 debut_deformee
  actif 1
 fin_deformee
 debut_list_increment
  actif 1
  tous_les_increments fin_list_increment
fin_visualisation_vrml
fin_fichier_commande_visu
"""

CVISU_REJEU = """debut_fichier_commande_visu
debut_visualisation_vrml
 debut_maillage_initial
  actif 1
  en_filaire 1
  surface 1
  les_numeros 0
 fin_maillage_initial
 debut_deformee
  actif 1
  amplification 1
 fin_deformee
 debut_list_increment
  actif 1
  tous_les_increments fin_list_increment
fin_visualisation_vrml
fin_fichier_commande_visu
"""


def lit_vrml(chemin, ech):
    """tovrmlx3d reads the file: no error code, nothing on its error stream."""
    p = subprocess.run(["tovrmlx3d", chemin], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=600)
    err = p.stderr.decode("utf-8", "replace").strip()
    return ech.verifie(p.returncode == 0 and not err,
                       "%s: tovrmlx3d code %d, %s" % (os.path.basename(chemin), p.returncode, err[:2000]))


def jeux(texte):
    """The coordinate sets of a .wrl: name -> list of points."""
    res = {}
    for nom, corps in re.findall(r"coord DEF (\S+) Coordinate \{\s*point \[(.*?)\]", texte, re.S):
        pts = []
        for p in corps.split(","):
            v = p.split()
            if v:
                pts.append(tuple(float(x) for x in v))
        res[nom] = pts
    return res


def prepare(rep, info, cvisu):
    for f in FICHIERS:
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    kv.ecrit(os.path.join(rep, "poutre.info"), info)
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), cvisu)


def lance(exe, rep, ech):
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    ech.verifie("non reconnu" not in sortie and "Erreur en lecture" not in sortie, "lecture du .CVisu\n" + sortie)
    if not ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.fin()
    return sortie


def compare(deforme, initial, u, ech, nom):
    ech.verifie(len(deforme) == NOEUDS and len(initial) == NOEUDS,
                "%s: %d et %d points au lieu de %d" % (nom, len(deforme), len(initial), NOEUDS))
    echelle = max(abs(c) for v in u for c in v)
    for i, (x, x0) in enumerate(zip(deforme, initial)):
        for c in range(3):
            ech.verifie(abs(x[c] - x0[c] - u[i][c]) <= 1e-9 * echelle + 1e-12 * abs(x0[c]),
                        "%s: noeud %d composante %d: %r - %r au lieu de %r" % (nom, i + 1, c + 1, x[c], x0[c], u[i][c]))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    with open(os.path.join(kv.EXEMPLE, "poutre.info")) as f:
        info = f.read()

    # during the calculation: increments 1 and 2
    rep = kv.dossier("vrml_fil")
    prepare(rep, info, CVISU_FIL)
    lance(exe, rep, ech)
    wrl = os.path.join(rep, "poutre_princ.wrl")
    if ech.verifie(os.path.exists(wrl), "pas de fichier poutre_princ.wrl"):
        lit_vrml(wrl, ech)
        with open(wrl) as f:
            texte = f.read()
        ech.verifie(texte.startswith("#VRML V2.0 utf8\n") and texte.count("#VRML") == 1, "entete du fichier")
        j = jeux(texte)
        ech.verifie(sorted(j) == ["Coordinates%d1" % i for i in range(1, INCREMENTS + 1)],
                    "jeux de coordonnees %s" % sorted(j))
        ech.verifie(texte.count("Viewpoint {") == 7, "%d points de vue" % texte.count("Viewpoint {"))
        # coloured by the vertical displacement: at each increment one face and one edge
        # shape, whose records do not pile up from one increment to the next
        ech.verifie(texte.count("colorPerVertex TRUE") == 2 * INCREMENTS, "formes colorees au fil du calcul")
        faces = re.findall(r"coordIndex \[([^\]]*)\] # fin de coordIndex pour les faces", texte, re.S)
        ech.verifie(len(faces) == INCREMENTS and all(f.count("-1") == TRIANGLES for f in faces),
                    "triangles par increment %s" % [f.count("-1") for f in faces])
        lit_vrml(os.path.join(rep, "poutre_legende.wrl"), ech)
    u_fil = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))

    # the same made a combined calculation of two static sub-algorithms drawing into the same
    # file: one header, the deformed meshes of both kept
    rep = kv.dossier("vrml_combine")
    prepare(rep, kv.combine_deux_statiques(info), CVISU_FIL)
    lance(exe, rep, ech)
    wrl = os.path.join(rep, "poutre_princ.wrl")
    if ech.verifie(os.path.exists(wrl), "pas de fichier poutre_princ.wrl (combine)"):
        lit_vrml(wrl, ech)
        with open(wrl) as f:
            texte = f.read()
        ech.verifie(texte.startswith("#VRML V2.0 utf8\n") and texte.count("#VRML") == 1, "combine: entete")
        j = jeux(texte)
        ech.verifie(sorted(j) == ["Coordinates%d1" % i for i in range(1, INCREMENTS + 1)],
                    "combine: jeux de coordonnees %s" % sorted(j))

    # replay of the saved increments after the calculation, without the running output
    rep = kv.dossier("vrml_rejeu")
    rejeu = info.replace("non_dynamique                   #", "non_dynamique avec plus lectureCommandesVisu #")
    rejeu = rejeu.replace("FREQUENCE_SORTIE_FIL_DU_CALCUL 1", "FREQUENCE_SORTIE_FIL_DU_CALCUL 0")
    ech.verifie(rejeu.count("lectureCommandesVisu") == 1, "type de calcul du rejeu non trouve")
    prepare(rep, rejeu, CVISU_REJEU)
    lance(exe, rep, ech)
    wrl = os.path.join(rep, "poutre_princ.wrl")
    if ech.verifie(os.path.exists(wrl), "pas de fichier poutre_princ.wrl (rejeu)"):
        lit_vrml(wrl, ech)
        with open(wrl) as f:
            texte = f.read()
        ech.verifie(texte.count("#VRML") == 1, "un seul entete")
        j = jeux(texte)
        attendus = ["Coordinates-01"] + ["Coordinates%d1" % i for i in range(INCREMENTS + 1)]
        ech.verifie(sorted(j) == sorted(attendus), "jeux de coordonnees %s au lieu de %s" % (sorted(j), attendus))
        u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
        ech.verifie(u == u_fil, "deplacements differents entre les deux calculs")
        if "Coordinates-01" in j and "Coordinates%d1" % INCREMENTS in j:
            compare(j["Coordinates%d1" % INCREMENTS], j["Coordinates-01"], u, ech, "rejeu")
            ech.verifie(j["Coordinates01"] == j["Coordinates-01"], "increment 0 different du maillage initial")
        ech.verifie(texte.count("IndexedFaceSet") >= 2 and texte.count("IndexedLineSet") >= 2,
                    "faces et aretes du maillage initial et des deformees")
    # replay with the deformed meshes coloured by the vertical displacement
    rep = kv.dossier("vrml_iso")
    prepare(rep, rejeu, CVISU_ISO)
    lance(exe, rep, ech)
    wrl = os.path.join(rep, "poutre_princ.wrl")
    legende = os.path.join(rep, "poutre_legende.wrl")
    if ech.verifie(os.path.exists(wrl) and os.path.exists(legende), "pas de fichiers .wrl (isovaleurs)"):
        lit_vrml(wrl, ech)
        lit_vrml(legende, ech)
        with open(wrl) as f:
            texte = f.read()
        n = INCREMENTS + 1
        # one coloured face shape and one edge shape per drawn increment, no plain shape
        ech.verifie(texte.count("colorPerVertex TRUE") == 2 * n and "colorPerVertex FALSE" not in texte,
                    "%d formes colorees" % texte.count("colorPerVertex TRUE"))
        for i in range(1, n + 1):
            ech.verifie(texte.count("material DEF matiere%d1 Material" % i) == 1, "matiere%d1" % i)
        couleurs = re.findall(r"color DEF couleur\d+ Color \{\s*color \[(.*?)\]", texte, re.S)
        ech.verifie(len(couleurs) == n and all(c.count(",") == NOEUDS for c in couleurs),
                    "%d noeuds de couleurs, %s couleurs" % (len(couleurs), [c.count(",") for c in couleurs]))
        # three increments drawn from the increment 0: the animation morphs the mesh through
        # them and makes only the current increment's shape opaque
        ech.verifie(texte.count("DEF Clock TimeSensor") == 1, "horloge de l'animation")
        ech.verifie(texte.count("CoordinateInterpolator") == 1, "interpolateur de coordonnees")
        ech.verifie(texte.count("ScalarInterpolator") == n, "%d interpolateurs de transparence"
                    % texte.count("ScalarInterpolator"))
        ech.verifie(texte.count("set_transparency") == n, "routes vers les matieres")
    print("fichiers VRML lus par tovrmlx3d")
    ech.fin()


if __name__ == "__main__":
    main()
