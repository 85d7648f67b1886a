"""Time step of Newmark: without DELTAtMAXI the step control never grows the step beyond
the DELTAt asked for, however well the steps converge; with a DELTAtMAXI above it, the
step grows after good convergences, up to DELTAtMAXI, and each change is written on the
console. The bar of two 8-node hexahedra is pulled by a slowly ramped end load, so that
every step converges in few iterations.
"""
import os
import re

import kvcases as kv

DT, TFIN = 0.01, 0.3
E, NU = 210000.0, 0.3


def barre(rep):
    coords = [(float(i), float(j), float(k)) for k in range(2) for j in range(2) for i in range(3)]

    def num(i, j, k):
        return 1 + i + 3 * j + 6 * k

    elements = [[num(i, 0, 0), num(i + 1, 0, 0), num(i + 1, 1, 0), num(i, 1, 0),
                 num(i, 0, 1), num(i + 1, 0, 1), num(i + 1, 1, 1), num(i, 1, 1)] for i in range(2)]
    refs = {
        "N_X0": [n for n, X in enumerate(coords, 1) if X[0] == 0.0],
        "N_Y0": [n for n, X in enumerate(coords, 1) if X[1] == 0.0],
        "N_Z0": [n for n, X in enumerate(coords, 1) if X[2] == 0.0],
        "N_BOUT": [n for n, X in enumerate(coords, 1) if X[0] == 2.0],
        "E_BARRE": [1, 2],
    }
    return kv.kor_lis(rep, "barre", "BARRE", coords, elements, "HEXAEDRE LINEAIRE", refs)


def calcul(exe, nom, maxi, ech):
    """Runs Newmark with DELTAtMAXI maxi (None: not given); (steps of the converged
    increments, output) or None."""
    rep = kv.dossier("newmark_pas_" + nom)
    texte = kv.commande(
        barre(rep),
        ("  E_BARRE MAT\n", "  MAT ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_BARRE 7.8e-9\n",
        "  N_BOUT PONCTUELLE 1. 0. 0.\n",
        "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n",
        "  DELTAt %r\n%s  TEMPSFIN %r\n  ITERATIONS 20\n  SAUVEGARDE 0\n"
        % (DT, "" if maxi is None else "  DELTAtMAXI %r\n" % maxi, TFIN),
        tete="TYPE_DE_CALCUL\ndynamique_implicite\n")
    kv.ecrit(os.path.join(rep, "barre.info"), texte)
    code, sortie = kv.lance(exe, rep, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    pas = [float(m.group(1)) for m in re.finditer(r"INCREMENT DE CHARGE : \d+ .* dt= (\S+)", sortie)]
    return pas, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()

    r = calcul(exe, "sans_maxi", None, ech)
    if r is not None:
        pas, sortie = r
        ech.verifie(len(pas) >= round(TFIN / DT), "sans DELTAtMAXI: %d pas" % len(pas))
        ech.verifie(max(pas) <= DT * (1 + 1e-12), "sans DELTAtMAXI: le pas a grandi jusqu'a %g" % max(pas))
        ech.verifie("increment de temps modifie" not in sortie, "sans DELTAtMAXI: changement de pas annonce")
        print("sans DELTAtMAXI: %d pas, le plus grand %g" % (len(pas), max(pas)))

    maxi = 4 * DT
    r = calcul(exe, "avec_maxi", maxi, ech)
    if r is not None:
        pas, sortie = r
        ech.verifie(max(pas) > DT * 1.1 and max(pas) <= maxi * (1 + 1e-12),
                    "DELTAtMAXI %g: le plus grand pas %g" % (maxi, max(pas)))
        annonces = re.findall(r"pilotage : increment de temps modifie de (\S+) a (\S+)", sortie)
        ech.verifie(annonces and float(annonces[0][0]) == DT and float(annonces[0][1]) > DT,
                    "DELTAtMAXI %g: changements annonces %s" % (maxi, annonces[:3]))
        print("DELTAtMAXI %g: %d pas, le plus grand %g, %d changements annonces" % (maxi, len(pas), max(pas),
                                                                                   len(annonces)))
    ech.fin()


if __name__ == "__main__":
    main()
