"""The last step lands on TEMPSFIN, shorter than DELTAtMINI if need be: DELTAt 0.3,
DELTAtMAXI 0.3, TEMPSFIN 1 step 0.3 0.6 0.9 1 and end on ">>>> temps fin (1) atteint <<<<< 1",
with DELTAtMINI 0.2 (the remainder 0.1 below it) as with DELTAtMINI 0.05 (above it); the end
state is that of a run whose steps of 0.25 land on 1 by themselves. The unit cube (one
hexahedron) and the unit square (plane stress), held on their base and symmetry sides,
pressed on the top. Rows: statics, Newmark and the kinetic relaxation x 3D and plane x the
two DELTAtMINI."""
import os
import re

import kvcases as kv

CARRE = ("nom_maillage CARRE\nnoeuds\n  4 NOEUDS\n  1 0. 0.\n  2 1. 0.\n  3 1. 1.\n  4 0. 1.\n"
         "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n N_BAS 1 2\n N_X0 1 4\n E_TOUT 1\n A_HAUT 1 3\n")
CUBE = kv.CUBE_UNITE + " N_BAS 1 2 3 4\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n E_TOUT 1\n F_HAUT 1 4\n"

# name, calculation, density, precision
CALCULS = (("statique", "non_dynamique\n", "7.8e-9", "1e-9"),
           ("newmark", "dynamique_implicite\n", "7.8e-9", "1e-9"),
           ("relaxation", "dynamique_relaxation_dynam\n", "1.e3", "1e-7"))
MODELES = ("3D", "plan")
MINIS = (0.2, 0.05)


def info(calcul, modele, controle):
    _, tete, masse, precision = calcul
    if modele == "3D":
        texte = "dimension 3\nTYPE_DE_CALCUL\n" + tete + CUBE
        loi, charge, blocages = "ISOELAS", "  F_HAUT PRESSION 1.\n", "  N_BAS UZ\n  N_X0 UX\n  N_Y0 UY\n"
    else:
        texte = "dimension 2\nTYPE_DE_CALCUL\n" + tete + CARRE
        loi, charge, blocages = "ISOELAS2D_C", "  A_HAUT LINEIQUE 0. -1.\n", "  N_BAS UY\n  N_X0 UX\n"
    return (texte + "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER %s\n    210000. 0.3\n\n" % loi
            + "masse_volumique\n  E_TOUT %s\n" % masse + ("epaisseurs\n  E_TOUT 1.\n" if modele == "plan" else "")
            + "charges\n" + charge + "blocages\n" + blocages + "controle\n" + controle
            + "  TEMPSFIN 1\n  ITERATIONS 300\n  PRECISION %s\n" % precision
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def lance(exe, ech, nom, texte):
    """(banners (t, dt), output, end displacements) of a run, None when it fails."""
    rep = kv.dossier("pas_final_" + nom)
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    code, sortie = kv.lance(exe, rep, "p", attente=120)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))):
        return None
    pas = [(float(t), float(dt)) for t, dt in re.findall(r"^INCREMENT DE CHARGE : \d+ .* t= (\S+) dt= (\S+)$",
                                                          sortie, re.M)]
    with open(os.path.join(rep, "p1_dpl.points")) as f:
        u = [float(v) for v in f.read().split()[1:]]
    return pas, sortie, u


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul in CALCULS:
        for modele in MODELES:
            nom = "%s_%s" % (calcul[0], modele)
            ref = lance(exe, ech, nom + "_pas_0.25", info(calcul, modele, "  DELTAt 0.25\n  DELTAtMAXI 0.25\n"))
            if ref is None:
                continue
            for mini in MINIS:
                ligne = "%s_mini_%g" % (nom, mini)
                r = lance(exe, ech, ligne, info(calcul, modele, "  DELTAt 0.3\n  DELTAtMINI %r\n  DELTAtMAXI 0.3\n"
                                                % mini))
                if r is None:
                    continue
                pas, sortie, u = r
                attendus = [(0.3, 0.3), (0.6, 0.3), (0.9, 0.3), (1., 0.1)]
                ech.verifie(len(pas) == len(attendus) and all(abs(a - c) < 1e-9 and abs(b - d) < 1e-9
                                                              for (a, b), (c, d) in zip(pas, attendus)),
                            "%s: increments (t, dt) %s au lieu de %s" % (ligne, pas, attendus))
                fin = re.findall(r">>>> temps fin \((\S+)\) atteint <<<<< (\S+)", sortie)
                # (the relaxation does not print the line)
                ech.verifie((fin or calcul[0] == "relaxation") and all(float(t) == 1. for _, t in fin),
                            "%s: fin %s" % (ligne, fin))
                umax = max(abs(v) for v in ref[2])
                ecart = max(abs(a - b) for a, b in zip(u, ref[2]))
                ech.verifie(len(u) == len(ref[2]) and ecart <= 1e-6 * umax,
                            "%s: deplacements finaux %s au lieu de %s (pas de 0.25)" % (ligne, u, ref[2]))
    ech.fin()


if __name__ == "__main__":
    main()
