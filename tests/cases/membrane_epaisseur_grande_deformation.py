"""A strip of ISOELAS2D_C elements stretched to 1.2 in ten increments, with free sides: the
element's thickness is the law's, so that the end force is the closed form of Hooke's law in
uniaxial stress, for each kind of element and strain measure of the table.

The strip is 10 x 1, thickness 1, E 210000, nu 0.3, held at x = 0 and pulled to x = 12.
- Almansi (the default measure): e11 = 1/2 (1 - 1/lambda^2), e22 = e33 = -nu e11, so
  b/b0 = h/h0 = 1 / sqrt(1 + 2 nu e11) and F = E e11 b h (29389.31 here);
- logarithmic: sigma = E ln(lambda), ln(b/b0) = ln(h/h0) = -nu ln(lambda), F = sigma b h.
The width from the nodes' displacements must be b/b0 and the force within 1e-8 of F: the
stress being E e11 at the imposed stretch, the force is that of the thickness h/h0. An update of the
thickness by the bulk modulus increment by increment gave h/h0 0.926 instead of 0.957 and a
force 3.3 % short with the Almansi measure.

Rows: membranes (dimension 3) of quadrangles and of triangles, plane quadrangles (dimension 2).

Compression: a square 1 x 1 shrunk in both directions to LAMBDA_C = 0.65 in steps of 0.05. With
the Almansi measure the law's thickness strain eps33 = -2 nu/(1 - nu) e11 passes 1/2 near
lambda 0.679, where no thickness has it: the point fails, the step is cut, and the run stops
"non abouti" naming the law's thickness (it went on by the bulk modulus to DEF_EPAISSEUR
0.5858, exit 0). With the logarithmic measure the thickness exists all along and the edge
force is that of sigma = E/(1 - nu) ln(lambda) on the width lambda and the thickness
exp(-2 nu/(1 - nu) ln(lambda)).
"""
import math
import os
import re

import kvcases as kv

E, NU = 210000.0, 0.3
L, W, H = 10.0, 1.0, 1.0
LAMBDA = 1.2
TOL = 1e-8

# (row, space dimension, element, measure)
CAS = [
    ("membranes quadrangles", 3, "QUADRANGLE LINEAIRE", "DEFORMATION_STANDART"),
    ("membranes triangles", 3, "TRIANGLE LINEAIRE", "DEFORMATION_STANDART"),
    ("plan quadrangles", 2, "QUADRANGLE LINEAIRE", "DEFORMATION_STANDART"),
    ("membranes quadrangles log", 3, "QUADRANGLE LINEAIRE", "DEFORMATION_LOGARITHMIQUE"),
    ("plan triangles log", 2, "TRIANGLE LINEAIRE", "DEFORMATION_LOGARITHMIQUE"),
]


def forme_close(mesure):
    """(b/b0 = h/h0, force) of the uniaxial stretch LAMBDA."""
    if mesure == "DEFORMATION_STANDART":
        e11 = 0.5 * (1.0 - 1.0 / LAMBDA ** 2)
        r = 1.0 / math.sqrt(1.0 + 2.0 * NU * e11)
        return r, E * e11 * r * W * r * H
    r = math.exp(-NU * math.log(LAMBDA))
    return r, E * math.log(LAMBDA) * r * W * r * H


LAMBDA_C = 0.65

# (row, space dimension, element, measure)
COMPRESSIONS = [
    ("compression membranes quadrangles", 3, "QUADRANGLE LINEAIRE", "DEFORMATION_STANDART"),
    ("compression membranes triangles", 3, "TRIANGLE LINEAIRE", "DEFORMATION_STANDART"),
    ("compression plan quadrangles", 2, "QUADRANGLE LINEAIRE", "DEFORMATION_STANDART"),
    ("compression membranes quadrangles log", 3, "QUADRANGLE LINEAIRE", "DEFORMATION_LOGARITHMIQUE"),
]


def compressions(exe, ech):
    for nom, dim, genre, mesure in COMPRESSIONS:
        rep = kv.dossier("memb_epaisseur_" + nom.replace(" ", "_"))
        coords, elements, refs = kv.plaque(1.0, 1.0, 2, 2, triangles=genre.startswith("TRIANGLE"))
        refs["N_BAS"] = [n for n, (x, y) in enumerate(coords, 1) if y == 0.0]
        refs["N_HAUT"] = [n for n, (x, y) in enumerate(coords, 1) if y == 1.0]
        texte_maillage = kv.ecrit_plaque(rep, "carre", "CARRE", coords, elements, genre, refs,
                                         ["N_TOUT", "N_GAUCHE", "N_BAS", "N_DROITE", "N_HAUT", "E_TOUT"],
                                         z=(dim == 3))
        loi = "  ACIER ISOELAS2D_C\n    %r %r\n  type_de_deformation %s\n" % (E, NU, mesure)
        u = LAMBDA_C - 1.0
        texte = kv.commande(texte_maillage, ("  E_TOUT ACIER\n", loi), "  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT %r\n" % H,
                            "", "  N_GAUCHE UX\n  N_BAS UY\n" + ("  N_TOUT UZ\n" if dim == 3 else "")
                            + "  N_DROITE 'UX= %r'\n  N_HAUT 'UY= %r'\n" % (u, u),
                            "  DELTAt 0.05\n  DELTAtMAXI 0.05\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n"
                            "  SAUVEGARDE 0\n",
                            tete="dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n" % dim)
        kv.ecrit(os.path.join(rep, "carre.info"), texte)
        code, sortie = kv.lance(exe, rep, "carre")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if mesure == "DEFORMATION_STANDART":
            ech.verifie(code != 0 and "calcul non abouti" in sortie
                        and "l'epaisseur de la loi ISOELAS2D_C n'existe pas dans l'etat atteint" in sortie,
                        "%s: code %d, l'epaisseur inexistante n'arrete pas le calcul\n%s"
                        % (nom, code, kv.fin_de_sortie(sortie)))
            temps = re.findall(r"temps atteint : (\S+)", sortie)
            print("%s: code %d, temps atteint %s" % (nom, code, temps))
            continue
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        ln = math.log(LAMBDA_C)
        force = E / (1.0 - NU) * ln * LAMBDA_C * 1.0 * H * math.exp(-2.0 * NU / (1.0 - NU) * ln)
        reac = re.search(r"nom_ref N_DROITE\s+F=\s*(\S+)", open(os.path.join(rep, "carre.reac")).read())
        f = -float(reac.group(1)) if reac else 0.0
        print("%s: force %.10g (forme close %.10g)" % (nom, f, force))
        ech.verifie(abs(f - force) <= TOL * abs(force), "%s: force %.10g au lieu de %.10g" % (nom, f, force))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    compressions(exe, ech)
    for nom, dim, genre, mesure in CAS:
        rep = kv.dossier("memb_epaisseur_" + nom.replace(" ", "_"))
        coords, elements, refs = kv.plaque(L, W, 10, 1, triangles=genre.startswith("TRIANGLE"))
        texte_maillage = kv.ecrit_plaque(rep, "bande", "BANDE", coords, elements, genre, refs,
                                         ["N_TOUT", "N_GAUCHE", "N_COIN", "N_DROITE", "E_TOUT"], z=(dim == 3))
        loi = "  ACIER ISOELAS2D_C\n    %r %r\n  type_de_deformation %s\n" % (E, NU, mesure)
        texte = kv.commande(texte_maillage, ("  E_TOUT ACIER\n", loi), "  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT %r\n" % H,
                            "", "  N_GAUCHE UX\n  N_COIN UY\n" + ("  N_TOUT UZ\n" if dim == 3 else "")
                            + "  N_DROITE 'UX= %r'\n" % ((LAMBDA - 1.0) * L),
                            "  DELTAt 0.1\n  DELTAtMAXI 0.1\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n"
                            "  SAUVEGARDE 0\n",
                            tete="dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n" % dim)
        kv.ecrit(os.path.join(rep, "bande.info"), texte)
        code, sortie = kv.lance(exe, rep, "bande")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        r, force = forme_close(mesure)
        reac = re.search(r"nom_ref N_DROITE\s+F=\s*(\S+)", open(os.path.join(rep, "bande.reac")).read())
        f = -float(reac.group(1)) if reac else 0.0
        u = kv.lit_dpl(os.path.join(rep, "bande1_dpl.points"))
        largeur = 1.0 + min(v[1] for v in u) / W
        print("%s: force %.10g (forme close %.10g), b/b0 %.8f (forme close %.8f), h/h0 de la force %.8f"
              % (nom, f, force, largeur, r, f / force * r))
        ech.verifie(abs(f - force) <= TOL * force, "%s: force %.10g au lieu de %.10g" % (nom, f, force))
        ech.verifie(abs(largeur - r) <= 1e-9, "%s: b/b0 %.10f au lieu de %.10f" % (nom, largeur, r))
    ech.fin()


if __name__ == "__main__":
    main()
