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
   calculation is in large strains, the difference is of the order of the strain)."""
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


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    utilitaire(exe, ech)
    for racine, n in MAILLAGES:
        traction(exe, ech, racine, n)
    ech.fin()


if __name__ == "__main__":
    main()
