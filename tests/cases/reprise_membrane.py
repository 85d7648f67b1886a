"""Restart of plane elements whose thickness follows the plane-stress law: a plate of
4-node quadrangles (dimension 2, Quad) stretched by 20 % in 4 increments, saving each one,
then a run with RESTART 2 on a copy of its files. The thickness of every point changes at
every increment (the plate thins), and it is part of each element's restart record: the
restarted run computes increments 3 and 4 only and must give the same end-of-run results,
digit for digit, which it does only when the thicknesses come back exactly from the
restart file. The thicknesses saved for the last increment are below the initial one.

The default INIT_INCRE_AVEC_PAS_PREC starts each increment from the previous one's change,
which the record carries, so that the two runs take the same path.

Each variant of VARIANTES runs both: the plane elements with ISOELAS2D_C (dimension 2), and
the same plate as membranes (dimension 3, every node held along z) with
LOI_CONTRAINTES_PLANES over ISOELAS, whose points also carry their thickness ratio and the
state of the inner law in the restart file."""
import filecmp
import os
import shutil

import kvcases as kv

L, W, E0 = 4.0, 2.0, 0.5
NX, NY = 4, 2
RESULTATS = ["plaque.res", "plaque1_dpl.points", "plaque.reac", "plaque.ddl"]

# (law keyword, dimension of the space, entry of the material PLAQUE)
VARIANTES = [
    ("ISOELAS2D_C", 2, "  PLAQUE ISOELAS2D_C\n    1000. 0.3\n"),
    ("LOI_CONTRAINTES_PLANES", 3, "  PLAQUE LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL\n    ISOELAS\n      1000. 0.3\n"
                                  "  fin_loi_contrainte_plane\n"),
]


def noeud(i, j):
    return j * (NX + 1) + i + 1


def maillage(rep, dim):
    coords = []
    for j in range(NY + 1):
        for i in range(NX + 1):
            x, y = L * i / NX, W * j / NY
            if 0 < i < NX and 0 < j < NY:  # a skew mesh
                x += 0.13 * (-1) ** i
                y += 0.07 * (-1) ** (i + j)
            coords.append((x, y))
    elements = [(noeud(i, j), noeud(i + 1, j), noeud(i + 1, j + 1), noeud(i, j + 1))
                for j in range(NY) for i in range(NX)]
    with open(os.path.join(rep, "plaque.kor"), "w") as f:
        f.write("nom_maillage PLAQUE\n\nnoeuds ------------\n   %d NOEUDS\n" % len(coords))
        for n, (x, y) in enumerate(coords, 1):
            f.write("%6d %.17g %.17g%s\n" % (n, x, y, " 0." if dim == 3 else ""))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
        for k, el in enumerate(elements, 1):
            f.write("%6d QUADRANGLE LINEAIRE %s\n" % (k, " ".join(str(n) for n in el)))
    refs = {
        "N_GAUCHE": [noeud(0, j) for j in range(NY + 1)],
        "N_COIN": [noeud(0, 0)],
        "N_DROITE": [noeud(NX, j) for j in range(NY + 1)],
        "E_TOUT": list(range(1, len(elements) + 1)),
        "N_TOUT": list(range(1, len(coords) + 1)),
    }
    with open(os.path.join(rep, "plaque.lis"), "w") as f:
        for nom, liste in refs.items():
            f.write("\n %s %s\n" % (nom, " ".join(str(v) for v in liste)))


def texte(reprise, dim, loi):
    return ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n< plaque.kor\n< plaque.lis\n" % dim
            + "choix_materiaux\n  E_TOUT PLAQUE\nmateriaux\n" + loi
            + "masse_volumique\n  E_TOUT 7.8e-9\n"
            + "epaisseurs\n  E_TOUT %r\n" % E0
            + "charges\n"
            + "blocages\n  N_GAUCHE UX\n  N_COIN UY\n  N_DROITE 'UX= %r'\n" % (0.2 * L)
            + ("  N_TOUT UZ\n" if dim == 3 else "")
            + "controle\n  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 1\n"
            + ("  RESTART 2\n" if reprise else "")
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def epaisseurs_finales(chemin):
    """The thicknesses of the last increment record of a restart file."""
    with open(chemin) as f:
        contenu = f.read()
    dernier = contenu.rfind("epaisseur_tdt=")
    bloc = contenu[dernier:].split("pti:")[1:]
    return [float(b.split()[1]) for b in bloc if len(b.split()) > 1]


def variante(exe, ech, mot, dim, loi):
    nom = "%s (dimension %d)" % (mot, dim)
    rep1 = kv.dossier("reprise_membrane_1")
    maillage(rep1, dim)
    kv.ecrit(os.path.join(rep1, "plaque.info"), texte(False, dim, loi))
    code, sortie1 = kv.lance(exe, rep1, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie1), "%s, calcul complet: rapport du sanitizer\n%s" % (nom, sortie1))
    if not ech.verifie(code == 0, "%s, calcul complet: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie1))):
        return
    ech.verifie(kv.increments(sortie1) == [1, 2, 3, 4],
                "%s, calcul complet: increments %s" % (nom, kv.increments(sortie1)))
    h = epaisseurs_finales(os.path.join(rep1, "plaque.BI"))
    ech.verifie(len(h) > 0 and all(0.4 < v < E0 for v in h), "%s: epaisseurs finales %s" % (nom, h[:8]))

    rep2 = kv.dossier("reprise_membrane_2")
    for f in ["plaque.kor", "plaque.lis", "plaque.BI", "plaque.PI"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    kv.ecrit(os.path.join(rep2, "plaque.info"), texte(True, dim, loi))
    code, sortie2 = kv.lance(exe, rep2, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie2), "%s, reprise: rapport du sanitizer\n%s" % (nom, sortie2))
    if not ech.verifie(code == 0, "%s, reprise: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie2))):
        return
    ech.verifie(kv.increments(sortie2) == [3, 4],
                "%s, reprise: increments calcules %s (3 et 4 attendus)" % (nom, kv.increments(sortie2)))
    for f in RESULTATS:
        a, b = os.path.join(rep1, f), os.path.join(rep2, f)
        ech.verifie(os.path.exists(a) and os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                    "%s, reprise: %s differe du calcul complet" % (nom, f))
    print("%s: epaisseurs a la fin: %s" % (nom, " ".join("%.10g" % v for v in h[:4])))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for mot, dim, loi in VARIANTES:
        variante(exe, ech, mot, dim, loi)
    ech.fin()


if __name__ == "__main__":
    main()
