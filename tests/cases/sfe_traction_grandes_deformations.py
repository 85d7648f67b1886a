"""SFE shell plate in plane tension at large strain (dimension 3), every SFE kind, against the
closed form and the membrane of the same mesh.

The flat plate [0, L] x [0, W] (z = 0) of thickness t0 = 0.1, E = 210000, is held along
x = 0 in x, at the corner (0, 0) in y and everywhere in z, and pulled along x = L by the
dead load F = 3000 (the nodal forces of a uniform traction): some 15 % of stretch. The
plane-stress Hooke law in the strain measure e (Almansi or logarithmic) gives the uniaxial
state e11 = e, e22 = e33 = -nu e, Cauchy sigma11 = E e; the equilibrium on the current
section W t0 l2 l3 reads
    E e l2 l3 = F / (W t0),
with l2 = l3 = (1 + 2 nu e)^-1/2, that is e = s / (E - 2 nu s), s = F / (W t0) (Almansi),
or l2 = l3 = exp(-nu e), solved by Newton (logarithmic). The displacements are
u_x = (l1 - 1) x and u_y = (l2 - 1) y.

Rows: SFE1, SFE2, SFE3, SFE3C (3-node patches of 2 x 1 cells) and QSFE1, QSFE3 (6-node
triangles on the same cells) x nu 0, 0.3 x Almansi, logarithmic x one step, four steps x
ISOELAS2D_C, LOI_CONTRAINTES_PLANES over ISOELAS. The shell's thickness is its law's (with
nu = 0 it stays t0): an update of the thickness through the bulk modulus and the stress-trace
increment gave u_x 0.4347 for 0.4121 in one step (Almansi, nu 0.3) and a result moving with
the step. Newton stops at a residual of 1e-9 of the load; the tangent stiffness at this
stretch is within a factor 2 of the secant, so the displacements are within some 1e-8 of
their scale: TOLERANCE = 1e-7 of it, and of the stress for the Cauchy stress at the points.
"""
import itertools
import math
import os

import kvcases as kv
from sfe_dynamique_minces import lignes_sfe

L, W, T0 = 2.0, 1.0, 0.1
E = 210000.0
F = 3000.0
NX, NY = 2, 1
TOLERANCE = 1e-7

MESURES = {"almansi": "DEFORMATION_STANDART", "log": "DEFORMATION_LOGARITHMIQUE"}
COQUES = ("SFE1", "SFE2", "SFE3", "SFE3C", "QSFE1", "QSFE3")


def exact(nu, mesure):
    """(l1, l2): the axial and transverse stretches of the uniaxial plane-stress state."""
    s = F / (W * T0)
    if mesure == "almansi":
        e = s / (E - 2 * nu * s)
        return 1 / math.sqrt(1 - 2 * e), 1 / math.sqrt(1 + 2 * nu * e)
    e = s / E
    for _ in range(50):
        g = E * e * math.exp(-2 * nu * e) - s
        e -= g / (E * math.exp(-2 * nu * e) * (1 - 2 * nu * e))
    return math.exp(e), math.exp(-nu * e)


def exact_contrainte(nu, mesure):
    l1, l2 = exact(nu, mesure)
    return E * ((1 - 1 / l1 ** 2) / 2 if mesure == "almansi" else math.log(l1))


def maillage(genre):
    """Nodes (x, y), element lines and references of the plate; a 6-node kind (Q...) has its
    mid-side nodes on the grid of half the cell, TRIANGLE LINEAIRE has no patch."""
    quad = genre.startswith("Q")
    s = 2 if quad else 1
    mx, my = s * NX, s * NY

    def num(i, j):
        return j * (mx + 1) + i + 1
    coords = [(L * i / mx, W * j / my) for j in range(my + 1) for i in range(mx + 1)]
    lignes = lignes_sfe(NX, NY, num, quad, patch=genre != "LINEAIRE")
    droite = [num(mx, j) for j in range(my + 1)]
    # the nodal forces of a uniform traction: 1/2 1/2 on a linear edge, 1/6 4/6 1/6 on a quadratic one
    parts = [1 / 6, 4 / 6, 1 / 6] if quad else [0.5, 0.5]
    refs = {"N_TOUT": list(range(1, len(coords) + 1)), "N_GAUCHE": [num(0, j) for j in range(my + 1)],
            "N_COIN": [num(0, 0)], "E_TOUT": list(range(1, len(lignes) + 1))}
    charges = []
    for k, (n, p) in enumerate(zip(droite, parts)):
        refs["N_D%d" % k] = [n]
        charges.append("  N_D%d PONCTUELLE %r 0. 0.\n" % (k, p * F))
    return coords, lignes, refs, "".join(charges)


LOIS = {
    "ISOELAS2D_C": "  PLAQUE ISOELAS2D_C\n    %r %r\n  type_de_deformation %s\n",
    "LOI_CONTRAINTES_PLANES": ("  PLAQUE LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
                               "      tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0.\n"
                               "    fin_parametres_reglage_Algo_Newton_\n"
                               "    ISOELAS\n      %r %r\n  fin_loi_contrainte_plane\n  type_de_deformation %s\n"),
}


def lance(ech, exe, genre, nu, mesure, pas, loi):
    """Runs one row; returns the displacements and the .res text, or None."""
    nom = "sfe_traction_%s_%g_%s_%d_%s" % (genre, nu, mesure, pas, loi)
    rep = kv.dossier(nom)
    coords, lignes, refs, charges = maillage(genre)
    texte = kv.ecrit_plaque(rep, "p", "PLAQUE", coords, lignes, "TRIANGLE " + genre, refs, list(refs), z=True)
    dt = 1.0 / pas
    kv.ecrit(os.path.join(rep, "p.info"),
             "dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + texte
             + "choix_materiaux\n  E_TOUT PLAQUE\nmateriaux\n" + LOIS[loi] % (E, nu, MESURES[mesure])
             + "masse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT %r\n" % T0
             + "charges\n" + charges
             + "blocages\n  N_GAUCHE UX\n  N_COIN UY\n  N_TOUT UZ\n"
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN 1.\n  ITERATIONS 50\n  PRECISION 1.e-9\n"
               "  SAUVEGARDE 0\n" % (dt, dt)
             + "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global\n_fin_point_info_\n")
    code, sortie = kv.lance(exe, rep, "p")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    if not ech.verifie(len(u) == len(coords), "%s: %d noeuds dans le _dpl.points" % (nom, len(u))):
        return None
    l1, l2 = exact(nu, mesure)
    echelle = (l1 - 1) * L
    for n, ((x, y), ua) in enumerate(zip(coords, u), 1):
        ux, uy = (l1 - 1) * x, (l2 - 1) * y
        ech.verifie(abs(ua[0] - ux) <= TOLERANCE * echelle and abs(ua[1] - uy) <= TOLERANCE * echelle
                    and abs(ua[2]) <= TOLERANCE * echelle,
                    "%s: noeud %d u = (%.12g, %.12g, %.12g), exact (%.12g, %.12g, 0)"
                    % (nom, n, ua[0], ua[1], ua[2], ux, uy))
    if genre != "LINEAIRE":
        contraintes(ech, nom, os.path.join(rep, "p.res"), exact_contrainte(nu, mesure))
    return u


def contraintes(ech, nom, chemin, sigma):
    """The Cauchy stress of every point is uniaxial sigma: its trace, its maximal shear."""
    with open(chemin) as f:
        lignes = [l for l in f.read().splitlines() if l.strip()]
    vus = 0
    for i, l in enumerate(lignes):
        if "Contraintes Cauchy dans repere orthonorme local" in l:
            s11, s22, s12 = (float(v) for v in lignes[i + 2].split()[:3])
            tau = math.sqrt(0.25 * (s11 - s22) ** 2 + s12 ** 2)
            ech.verifie(abs(s11 + s22 - sigma) <= TOLERANCE * sigma and abs(tau - 0.5 * sigma) <= TOLERANCE * sigma,
                        "%s: sigma (%.12g, %.12g, %.12g), exact uniaxial %.12g" % (nom, s11, s22, s12, sigma))
            vus += 1
    ech.verifie(vus > 0, "%s: pas de contrainte de Cauchy dans le .res" % nom)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nu, mesure, pas, loi in itertools.product((0.0, 0.3), MESURES, (1, 4), LOIS):
        membrane = lance(ech, exe, "LINEAIRE", nu, mesure, pas, loi)
        l1, _ = exact(nu, mesure)
        for genre in COQUES:
            u = lance(ech, exe, genre, nu, mesure, pas, loi)
            # the 3-node kinds share the membrane's mesh: node by node
            if u is not None and membrane is not None and not genre.startswith("Q"):
                ecart = max(abs(a - b) for ua, ub in zip(u, membrane) for a, b in zip(ua, ub))
                ech.verifie(ecart <= TOLERANCE * (l1 - 1) * L,
                            "%s nu %g %s %d pas %s: ecart %.3g a la membrane" % (genre, nu, mesure, pas, loi, ecart))
                if pas == 1 and loi == "ISOELAS2D_C":
                    print("%s nu %g %s: u_x %.10g, exact %.10g" % (genre, nu, mesure, u[NX][0], (l1 - 1) * L))
    ech.fin()


if __name__ == "__main__":
    main()
