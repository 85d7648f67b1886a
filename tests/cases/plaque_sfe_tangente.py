"""SFE3 shell plate in tension with a tangent condition on its held edge (dimension 3).

The plate of plaque_sfe_traction, meshed with SFE3 triangles, gets on its edge x = 0 an
imposed tangent condition of vector (0, 0, 1): along the edge, the tangent plane of the
shell holds the edge and the vector (0, 0, 1) x (edge), here the plate's own plane (a
clamped edge). The condition applies from the first step (its window opens after 0): the
run ends normally and the homogeneous solution of the flat plate is unchanged, within
5e-6.

The same plate in SFE1 and in SFE2 triangles, whose curvature is fitted without the edge
conditions, refuses the condition: exit code 1, a message naming the element kind and the
edge, before the first increment.
"""
import os
import re

import kvcases as kv
import plaque_sfe_traction as base


def ajoute_arete_gauche(rep, racine):
    """Appends the reference A_GAUCHE: (element, edge) of every edge on x = 0; edge k of
    an element joins its vertices k and k % 3 + 1. Returns the number of edges."""
    with open(os.path.join(rep, racine + ".kor")) as f:
        lignes = f.read().split("\n")
    abscisses, elements, zone = {}, [], None
    for l in lignes:
        mots = l.split()
        if not mots:
            continue
        if mots[0] in ("noeuds", "elements"):
            zone = mots[0]
            continue
        if zone == "noeuds" and len(mots) == 4:
            abscisses[int(mots[0])] = float(mots[1])
        elif zone == "elements" and len(mots) >= 6 and mots[1] == "TRIANGLE":
            elements.append((int(mots[0]), [int(m) for m in mots[3:6]]))
    couples = []
    for num, t in elements:
        for k in range(3):
            if abscisses[t[k]] == 0.0 and abscisses[t[(k + 1) % 3]] == 0.0:
                couples += [num, k + 1]
    with open(os.path.join(rep, racine + ".lis"), "a") as f:
        f.write("\n A_GAUCHE %s\n" % " ".join(str(v) for v in couples))
    return len(couples) // 2


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    e = 0.5
    F = base.EPS * base.E * base.W * e
    rep = kv.dossier("plaque_tangente")
    coords, texte = base.maillage(rep, "plaque", "SFE3")
    nb = ajoute_arete_gauche(rep, "plaque")
    ech.verifie(nb == base.NY, "%d aretes sur x = 0" % nb)
    commande = base.commande(texte, e, F).replace(
        "blocages\n", "blocages\n  A_GAUCHE typeCL_= TANGENTE_CL 'X1= 0.' 'X2= 0.' 'X3= 1.'\n")
    kv.ecrit(os.path.join(rep, "plaque.info"), commande)
    code, sortie = kv.lance(exe, rep, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n%s" % sortie)
    if ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        u = kv.lit_dpl(os.path.join(rep, "plaque1_dpl.points"))
        ech.verifie(len(u) == len(coords), "%d noeuds dans le _dpl.points" % len(u))
        sigma = F / (base.W * e)
        echelle = sigma / base.E * base.L
        for n, ((x, y), ua) in enumerate(zip(coords, u), 1):
            ux, uy = sigma * x / base.E, -base.NU * sigma * y / base.E
            ech.verifie(abs(ua[0] - ux) <= 5e-6 * echelle and abs(ua[1] - uy) <= 5e-6 * echelle
                        and abs(ua[2]) <= 1e-12 * echelle,
                        "noeud %d u = (%.12g, %.12g, %.12g), exact (%.12g, %.12g, 0)"
                        % (n, ua[0], ua[1], ua[2], ux, uy))
    for interpolation in ("SFE1", "SFE2"):
        rep = kv.dossier("plaque_tangente_" + interpolation)
        _, texte = base.maillage(rep, "plaque", interpolation)
        ajoute_arete_gauche(rep, "plaque")
        kv.ecrit(os.path.join(rep, "plaque.info"), base.commande(texte, e, F).replace(
            "blocages\n", "blocages\n  A_GAUCHE typeCL_= TANGENTE_CL 'X1= 0.' 'X2= 0.' 'X3= 1.'\n"))
        code, sortie = kv.lance(exe, rep, "plaque")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (interpolation, sortie))
        ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (interpolation, code, kv.fin_de_sortie(sortie)))
        ech.verifie(re.search(r"une condition TANGENTE_CL sur l'arete \d+ de l'element \d+ du maillage 1 ne peut"
                              r" pas etre prise en compte par un element TRIANGLE %s" % interpolation, sortie)
                    and "INCREMENT DE CHARGE" not in sortie,
                    "%s: la condition n'est pas refusee avant le calcul\n%s" % (interpolation, kv.fin_de_sortie(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
