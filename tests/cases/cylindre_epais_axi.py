"""Thick cylinder of radii a = 1 and b = 2 under internal pressure p, meshed in the meridian
plane (x = r, y = z) by one radial row of axisymmetric quadrangles, of two kinds (QUAD_AXI
QUADRACOMPL: QuadAxiQComp, 9 nodes, 6 elements; QUAD_AXI LINEAIRE: QuadAxiL1, 4 nodes,
24 elements), with the 3D Hooke law. The axial motion is held everywhere (plane strain),
so the radial displacement is Lame's
    u(r) = (1 + nu) p a^2 / (E (b^2 - a^2)) ((1 - 2 nu) r + b^2 / r).
The pressure acts on edge 4 of the first element (nodes 4 to 1, on r = a, running along
-z): the surface it generates about the axis. A third run gives the same load as a force
per unit area (p, 0) on a face reference of the first element: in an axisymmetric problem
face 1 stands for the surface its edge 1 generates, which lies on r = a when the
elements' local axes are turned (xi along -z, eta along r). The load is small
(u / a = 1e-6), so the geometrically nonlinear calculation stays linear far below the
tolerances on the node displacements, 1e-4 u(a) (quadratic kind) and 1e-3 u(a) (linear
kind, discretisation)."""
import os

import kvcases as kv

A, B, HZ = 1.0, 2.0, 0.2
E, NU, P = 210000.0, 0.3, 0.1


def lame(r):
    return (1 + NU) * P * A * A / (E * (B * B - A * A)) * ((1 - 2 * NU) * r + B * B / r)


def maillage(quad, n, tourne):
    """Nodes and elements of one radial row of n quadrangles (local order of the kind); local
    axes turned: edge 1 on the inner radius of each element."""
    pas = (B - A) / n
    coords, index = [], {}

    def noeud(r, z):
        cle = (round(r, 9), round(z, 9))
        if cle not in index:
            coords.append((r, z, 0.0))
            index[cle] = len(coords)
        return index[cle]

    ref = ([(-1, -1), (1, -1), (1, 1), (-1, 1), (0, -1), (1, 0), (0, 1), (-1, 0), (0, 0)] if quad
           else [(-1, -1), (1, -1), (1, 1), (-1, 1)])
    elements = []
    for e in range(n):
        r0 = A + e * pas
        if tourne:
            elements.append([noeud(r0 + 0.5 * (y + 1) * pas, 0.5 * (1 - x) * HZ) for x, y in ref])
        else:
            elements.append([noeud(r0 + 0.5 * (x + 1) * pas, 0.5 * (y + 1) * HZ) for x, y in ref])
    return coords, elements


def cas(exe, ech, interpol, n, tolerance, surfacique=False):
    quad = interpol == "QUADRACOMPL"
    nom = interpol + ("_surfacique" if surfacique else "")
    rep = kv.dossier("cylindre_epais_" + nom)
    racine = "cylindre"
    coords, elements = maillage(quad, n, surfacique)
    refs = {"N_TOUT": list(range(1, len(coords) + 1)), "E_TOUT": list(range(1, n + 1))}
    texte_maillage = kv.kor_lis(rep, racine, "CYLINDRE", coords, elements, "QUAD_AXI " + interpol, refs)
    kv.ecrit(os.path.join(rep, racine + ".lis"), "\n F_INT 1 1\n" if surfacique else "\n A_INT 1 4\n", "a")
    charge = "  F_INT UNIFORME %r 0. 0.\n" % P if surfacique else "  A_INT PRESSION %r\n" % P
    texte = kv.commande(
        texte_maillage,
        ("  E_TOUT ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_TOUT 7.8e-9\n", charge, "  N_TOUT UY\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-6\n"
        "  NORME Residu/PVExterne\n  SAUVEGARDE 0\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return
    u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
    ech.verifie(len(u) == len(coords), "%s: %d noeuds dans le _dpl.points" % (nom, len(u)))
    ecart = 0.0
    for (r, _, _), ua in zip(coords, u):
        ecart = max(ecart, abs(ua[0] - lame(r)))
        ech.verifie(abs(ua[0] - lame(r)) <= tolerance * lame(A),
                    "%s: r = %g, u = %.10g, Lame %.10g" % (nom, r, ua[0], lame(r)))
        ech.verifie(ua[1] == 0.0, "%s: r = %g, deplacement axial %g" % (nom, r, ua[1]))
    print("%s: ecart maxi %.3g u(a)" % (nom, ecart / lame(A)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas(exe, ech, "QUADRACOMPL", 6, 1e-4)
    cas(exe, ech, "LINEAIRE", 24, 1e-3)
    cas(exe, ech, "QUADRACOMPL", 6, 1e-4, surfacique=True)
    ech.fin()


if __name__ == "__main__":
    main()
