"""Distributed loads on TRIANGLE SFE3_3D, the SFE3 shell whose thickness is the nodal degree
of freedom EPAIS (ISOELAS, thickness given by 'EPAIS= e' at the nodes):
  - one triangle (0,0,0), (1,0,0), (0,1,0), every vertex held, under PRESSION 1. on its face:
    as TRIANGLE SFE3 (ISOELAS2D_C, same thickness) it runs to its end and each vertex
    carries p A / 3 = 1/6 along X3, and the resultant of the supports is p A = 0.5 (to 1e-12;
    the torseur takes the sign of the load);
  - the tension plate of plaque_sfe_traction in SFE3_3D, pulled along x = L by LINEIQUE on
    the edges of that side (force per unit length F / W): the exact u_x = sigma x / E,
    u_y = -nu sigma y / E within 5e-6, the supports of x = 0 carry F / W times the current
    length of the loaded side (to 1e-9), and the displacements are those of the same plate
    in SFE3.
"""
import os
import re
import shutil

import kvcases as kv
import plaque_sfe_traction as pt

ICI = os.path.join(kv.ICI, "sfe3_3d_charges")


def reactions_x3(chemin):
    """{node: reaction along X3} of a .reac listing."""
    r = {}
    with open(chemin) as f:
        for m in re.finditer(r"noeud (\d+), ddl = X3, valeur = (\S+)", f.read()):
            r[int(m.group(1))] = float(m.group(2))
    return r


def resultante(chemin, ref):
    """The resultant F of the supports ref in a .reac listing."""
    with open(chemin) as f:
        m = re.search(r"nom_ref %s\s+F= (\S+) (\S+) (\S+)" % ref, f.read())
    return tuple(float(m.group(i)) for i in (1, 2, 3)) if m else None


def triangle_sous_pression(exe, ech):
    rep = kv.dossier("sfe3_3d_pression")
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    res = {}
    for racine in ("sfe3_3d", "sfe3"):
        code, sortie = kv.lance(exe, rep, racine)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        if ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (racine, code, kv.fin_de_sortie(sortie))):
            res[racine] = reactions_x3(os.path.join(rep, racine + ".reac"))
            F = resultante(os.path.join(rep, racine + ".reac"), "N_TOUT")
            print("%s: resultante %s" % (racine, F))
            ech.verifie(F is not None and all(abs(a - b) <= 1e-12 for a, b in zip(F, (0., 0., -0.5))),
                        "%s: resultante %s au lieu de (0, 0, -p A) = (0, 0, -0.5)" % (racine, F))
    for racine, r in res.items():
        print("%s: reactions en X3 %s" % (racine, r))
        ech.verifie(sorted(r) == [1, 2, 3] and all(abs(v - 1. / 6.) <= 1e-5 for v in r.values()),
                    "%s: reactions en X3 %s au lieu de 1/6 a chaque sommet" % (racine, r))
        ech.verifie(abs(sum(r.values()) - 0.5) <= 1e-5, "%s: somme %r au lieu de p A = 0.5" % (racine, sum(r.values())))


def commande_plaque(texte, interpolation, e, F):
    charges = "  A_DROITE LINEIQUE %r 0. 0.\n" % (F / pt.W)
    if interpolation == "SFE3_3D":
        loi = "  PLAQUE ISOELAS\n    %r %r\n" % (pt.E, pt.NU)
        epaisseur, initialisation = "", "initialisation\n  N_TOUT 'EPAIS= %r'\n" % e
    else:
        loi = "  PLAQUE ISOELAS2D_C\n    %r %r\n" % (pt.E, pt.NU)
        epaisseur, initialisation = "epaisseurs\n  E_TOUT %r\n" % e, ""
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + texte
            + "choix_materiaux\n  E_TOUT PLAQUE\nmateriaux\n" + loi
            + "masse_volumique\n  E_TOUT 7.8e-9\n" + epaisseur
            + "charges\n" + charges
            + "blocages\n  N_GAUCHE UX\n  N_COIN UY\n  N_TOUT UZ\n" + initialisation
            + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def plaque(exe, ech, interpolation, e, F):
    nom = "plaque_" + interpolation
    rep = kv.dossier(nom)
    coords, triangles, refs = kv.plaque(pt.L, pt.W, pt.NX, pt.NY, triangles=True, decalee=True)
    # the edge 2 (vertices 2 and 3) of the triangle (i, j), (i + 1, j), (i + 1, j + 1) of the
    # last column of cells lies on x = L
    refs["A_DROITE"] = []
    for j in range(pt.NY):
        refs["A_DROITE"] += [2 * (j * pt.NX + pt.NX - 1) + 1, 2]
    texte = kv.ecrit_plaque(rep, "plaque", "PLAQUE", coords, pt.patchs(triangles), "TRIANGLE " + interpolation, refs,
                            ("N_TOUT", "N_GAUCHE", "N_COIN", "N_DROITE_BOUTS", "N_DROITE_MILIEU", "E_TOUT",
                             "A_DROITE"), z=True)
    kv.ecrit(os.path.join(rep, "plaque.info"), commande_plaque(texte, interpolation, e, F))
    code, sortie = kv.lance(exe, rep, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "plaque1_dpl.points"))
    # the force is per unit current length: the side x = L has narrowed by nu sigma W / E
    cote = pt.W + u[pt.noeud(pt.NX, pt.NY) - 1][1] - u[pt.noeud(pt.NX, 0) - 1][1]
    R = resultante(os.path.join(rep, "plaque.reac"), "N_GAUCHE")
    ech.verifie(R is not None and abs(R[0] - F / pt.W * cote) <= 1e-9 * F,
                "%s: resultante des appuis de x = 0 %s au lieu de (%r, 0, 0)" % (nom, R, F / pt.W * cote))
    sigma = F / (pt.W * e)
    echelle = sigma / pt.E * pt.L
    for n, ((x, y), ua) in enumerate(zip(coords, u), 1):
        ux, uy = sigma * x / pt.E, -pt.NU * sigma * y / pt.E
        ech.verifie(abs(ua[0] - ux) <= 5e-6 * echelle and abs(ua[1] - uy) <= 5e-6 * echelle
                    and abs(ua[2]) <= 1e-12 * echelle,
                    "%s: noeud %d u = (%.12g, %.12g, %.12g), exact (%.12g, %.12g, 0)"
                    % (nom, n, ua[0], ua[1], ua[2], ux, uy))
    print("%s: allongement %.9g, exact %.9g" % (nom, u[pt.noeud(pt.NX, 0) - 1][0], sigma * pt.L / pt.E))
    return u


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    triangle_sous_pression(exe, ech)
    e = 0.5
    F = pt.EPS * pt.E * pt.W * e
    u = {interpolation: plaque(exe, ech, interpolation, e, F) for interpolation in ("SFE3_3D", "SFE3")}
    if u["SFE3_3D"] is not None and u["SFE3"] is not None:
        ech.verifie(all(abs(a - b) <= 1e-9 * pt.EPS * pt.L for ua, ub in zip(u["SFE3_3D"], u["SFE3"])
                        for a, b in zip(ua, ub)),
                    "SFE3_3D: deplacements %s, SFE3 %s" % (u["SFE3_3D"], u["SFE3"]))
    ech.fin()


if __name__ == "__main__":
    main()
