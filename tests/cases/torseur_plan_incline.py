"""TORSEUR_PONCT on nodes that lie in an inclined plane: the nodal forces carry the resultant
Re and the moment Mo about the centre exactly, as in the plane z = 0.

Membranes with every node held, so that the torsor of the supports (N_TOUT in the .reac,
its moment taken about the origin) is the load's: F = Re and M = Mo + C x Re.
  - one square of 4 nodes, turned about x then z, Re = 0 and Mo = (0, 0, 1) about the
    centroid of its nodes (centre_gravite_ref_=);
  - a patch of 2 x 2 squares (9 nodes) in another inclined plane, Re = (1, -2, 0.5) and
    Mo = (0.4, 0.7, -0.2) about a centre given off the plane;
  - the same patch in the plane z = 0: a moment that is not normal to the plane of the
    nodes was spread wrongly there too.
"""
import math
import os
import re

import kvcases as kv


def tourne(p, ax, az):
    """p turned by ax about x, then by az about z."""
    x, y, z = p
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    return (x, y, z)


def patch(n, h, ax, az):
    """Nodes and quadrangles of n x n squares of side h, turned."""
    noeuds = [tourne((i * h, j * h, 0.), ax, az) for j in range(n + 1) for i in range(n + 1)]
    elements = [(j * (n + 1) + i + 1, j * (n + 1) + i + 2, (j + 1) * (n + 1) + i + 2, (j + 1) * (n + 1) + i + 1)
                for j in range(n) for i in range(n)]
    return noeuds, elements


def info(Re, Mo, centre):
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n< p.kor\n< p.lis\nchoix_materiaux\n  E_TOUT MAT\n"
            "materiaux\n  MAT ISOELAS2D_C\n    210000. 0.3\nmasse_volumique\n  E_TOUT 1.\nepaisseurs\n  E_TOUT 0.1\n"
            "charges\n  N_TOUT TORSEUR_PONCT Re= %s Mo= %s centre_= %s\nblocages\n  N_TOUT UX UY UZ\n"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (" ".join(repr(c) for c in Re), " ".join(repr(c) for c in Mo), centre))


def torseur(rep):
    texte = open(os.path.join(rep, "p.reac")).read()
    m = re.search(r"nom_ref N_TOUT\s*\n\s*F=\s*([^\n]*)\n\s*M=\s*([^\n]*)", texte)
    return ([float(v) for v in m.group(1).split()], [float(v) for v in m.group(2).split()]) if m else (None, None)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    C = (0.3, -0.2, 0.7)
    lignes = [
        ("carre incline, centroide", patch(1, 2., 0.9, 0.5), (0., 0., 0.), (0., 0., 1.), None),
        ("9 noeuds inclines, centre donne", patch(2, 1., -0.7, 1.2), (1., -2., 0.5), (0.4, 0.7, -0.2), C),
        ("9 noeuds en z = 0, centre donne", patch(2, 1., 0., 0.), (1., -2., 0.5), (0.4, 0.7, -0.2), C),
    ]
    for nom, (noeuds, elements), Re, Mo, centre in lignes:
        rep = kv.dossier("torseur_plan_incline")
        kor = "nom_maillage P\nnoeuds\n  %d NOEUDS\n" % len(noeuds)
        kor += "".join("  %d %r %r %r\n" % ((i + 1,) + p) for i, p in enumerate(noeuds))
        kor += "elements\n  %d ELEMENTS\n" % len(elements)
        kor += "".join("  %d QUADRANGLE LINEAIRE %d %d %d %d\n" % ((i + 1,) + e) for i, e in enumerate(elements))
        kv.ecrit(os.path.join(rep, "p.kor"), kor)
        kv.ecrit(os.path.join(rep, "p.lis"), " N_TOUT %s\n E_TOUT %s\n" % (
            " ".join(str(i + 1) for i in range(len(noeuds))), " ".join(str(i + 1) for i in range(len(elements)))))
        if centre is None:
            texte_centre = "centre_gravite_ref_= N_TOUT TEMPS_0"
            centre = tuple(sum(p[c] for p in noeuds) / len(noeuds) for c in range(3))
        else:
            texte_centre = " ".join(repr(c) for c in centre)
        kv.ecrit(os.path.join(rep, "p.info"), info(Re, Mo, texte_centre))
        code, sortie = kv.lance(exe, rep, "p", attente=120)
        if not ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        F, M = torseur(rep)
        # the moment about the origin of a torsor (Re, Mo about C)
        attendu = [Mo[0] + centre[1] * Re[2] - centre[2] * Re[1], Mo[1] + centre[2] * Re[0] - centre[0] * Re[2],
                   Mo[2] + centre[0] * Re[1] - centre[1] * Re[0]]
        print("%-34s F= %s M= %s (attendu %s %s)" % (nom, F, M, list(Re), attendu))
        ech.verifie(F is not None and all(abs(a - b) <= 1e-10 for a, b in zip(F, Re)),
                    "%s: resultante %s au lieu de %s" % (nom, F, Re))
        ech.verifie(M is not None and all(abs(a - b) <= 1e-10 for a, b in zip(M, attendu)),
                    "%s: moment %s au lieu de %s" % (nom, M, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
