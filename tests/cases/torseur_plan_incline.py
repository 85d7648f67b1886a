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


# functions the rows name: of the time (a load function), of the position (which a torsor
# refuses), weights of the distance to the centre and of P - C, weights of other arguments
FONCTIONS = ("les_fonctions_nD\n"
             "  f_temps FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n    fct= 2.*temps_courant\n"
             "  fin_parametres_fonction_expression_litterale_\n"
             "  f_x FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= X1 un_argument= X2 un_argument= X3\n"
             "    fct= 1.+X1+0.*X2+0.*X3\n  fin_parametres_fonction_expression_litterale_\n"
             "  f_poids FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= d un_argument= dx un_argument= dy"
             " un_argument= dz\n    fct= 1.+d+0.5*dx+0.*dy+0.*dz\n  fin_parametres_fonction_expression_litterale_\n"
             "  f_poids_d FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= d\n    fct= 1.+d\n"
             "  fin_parametres_fonction_expression_litterale_\n"
             "  f_poids_t FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= d un_argument= dx un_argument= dy"
             " un_argument= dz un_argument= temps_courant\n    fct= 1.+d+temps_courant+0.*dx+0.*dy+0.*dz\n"
             "  fin_parametres_fonction_expression_litterale_\n")


def record(Re, Mo, centre, ref="N_TOUT", options=""):
    return "  %s TORSEUR_PONCT Re= %s Mo= %s centre_= %s%s" % (
        ref, " ".join(repr(c) for c in Re), " ".join(repr(c) for c in Mo), centre, options)


def info(ligne_charge):
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n< p.kor\n< p.lis\n%schoix_materiaux\n  E_TOUT MAT\n"
            "materiaux\n  MAT ISOELAS2D_C\n    210000. 0.3\nmasse_volumique\n  E_TOUT 1.\nepaisseurs\n  E_TOUT 0.1\n"
            "charges\n%s\nblocages\n  N_TOUT UX UY UZ\n"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (FONCTIONS, ligne_charge))


def ecrit_patch(rep, noeuds, elements):
    kor = "nom_maillage P\nnoeuds\n  %d NOEUDS\n" % len(noeuds)
    kor += "".join("  %d %r %r %r\n" % ((i + 1,) + p) for i, p in enumerate(noeuds))
    kor += "elements\n  %d ELEMENTS\n" % len(elements)
    kor += "".join("  %d QUADRANGLE LINEAIRE %d %d %d %d\n" % ((i + 1,) + e) for i, e in enumerate(elements))
    kv.ecrit(os.path.join(rep, "p.kor"), kor)
    # one node, two nodes, three nodes on a line (the first row of the patch)
    kv.ecrit(os.path.join(rep, "p.lis"), " N_TOUT %s\n E_TOUT %s\n N_UN 1\n N_DEUX 1 2\n N_LIGNE 1 2 3\n" % (
        " ".join(str(i + 1) for i in range(len(noeuds))), " ".join(str(i + 1) for i in range(len(elements)))))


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
    # (name, patch, Re, Mo, centre or None for the centroid, options, factor of the load)
    lignes += [
        ("9 noeuds, fonction du temps", patch(2, 1., -0.7, 1.2), (1., -2., 0.5), (0.4, 0.7, -0.2), C,
         " Fonction_nD_CHARGE: f_temps", 2.),
        ("9 noeuds inclines, poids", patch(2, 1., -0.7, 1.2), (1., -2., 0.5), (0.4, 0.7, -0.2), C,
         " Fonction_nD_Poids: f_poids", 1.),
    ]
    for ligne in lignes:
        nom, (noeuds, elements), Re, Mo, centre = ligne[:5]
        options, facteur = ligne[5:] if len(ligne) > 5 else ("", 1.)
        rep = kv.dossier("torseur_plan_incline")
        ecrit_patch(rep, noeuds, elements)
        if centre is None:
            texte_centre = "centre_gravite_ref_= N_TOUT TEMPS_0"
            centre = tuple(sum(p[c] for p in noeuds) / len(noeuds) for c in range(3))
        else:
            texte_centre = " ".join(repr(c) for c in centre)
        kv.ecrit(os.path.join(rep, "p.info"), info(record(Re, Mo, texte_centre, options=options)))
        code, sortie = kv.lance(exe, rep, "p", attente=120)
        if not ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        F, M = torseur(rep)
        # the moment about the origin of a torsor (Re, Mo about C)
        attendu = [Mo[0] + centre[1] * Re[2] - centre[2] * Re[1], Mo[1] + centre[2] * Re[0] - centre[0] * Re[2],
                   Mo[2] + centre[0] * Re[1] - centre[1] * Re[0]]
        attendu = [facteur * c for c in attendu]
        Re = [facteur * c for c in Re]
        print("%-34s F= %s M= %s (attendu %s %s)" % (nom, F, M, list(Re), attendu))
        ech.verifie(F is not None and all(abs(a - b) <= 1e-10 for a, b in zip(F, Re)),
                    "%s: resultante %s au lieu de %s" % (nom, F, Re))
        ech.verifie(M is not None and all(abs(a - b) <= 1e-10 for a, b in zip(M, attendu)),
                    "%s: moment %s au lieu de %s" % (nom, M, attendu))

    # Refused while the file is read, naming the reference, the file and the line: a moment
    # the nodes cannot carry on their initial positions, a load function of the position
    # (it scales each node's force), weights of other arguments than (|P - C|, P - C).
    noeuds, elements = patch(2, 1., -0.7, 1.2)
    ligne_x = tourne((1., 0., 0.), -0.7, 1.2)
    refus = [
        ("un noeud, un moment", record((0., 0., 0.), (0., 0., 1.), "centre_noeud_= 1 TEMPS_0", "N_UN"), "N_UN"),
        ("un noeud, centre ailleurs", record((1., 0., 0.), (0., 0., 0.), "0. 0. 5.", "N_UN"), "N_UN"),
        ("deux noeuds, moment sur leur ligne", record((0., 0., 0.), ligne_x, "centre_gravite_ref_= N_DEUX TEMPS_0",
                                                      "N_DEUX"), "N_DEUX"),
        ("trois noeuds alignes, moment sur leur ligne",
         record((1., 0., 0.), ligne_x, "centre_gravite_ref_= N_LIGNE TEMPS_0", "N_LIGNE"), "N_LIGNE"),
        ("fonction de charge de la position",
         record((1., -2., 0.5), (0., 0., 0.), "0. 0. 0.", options=" Fonction_nD_CHARGE: f_x"), "f_x"),
        ("poids d'un seul argument",
         record((1., -2., 0.5), (0.4, 0.7, -0.2), "0. 0. 0.", options=" Fonction_nD_Poids: f_poids_d"), "f_poids_d"),
        ("poids fonction du temps",
         record((1., -2., 0.5), (0.4, 0.7, -0.2), "0. 0. 0.", options=" Fonction_nD_Poids: f_poids_t"), "f_poids_t"),
    ]
    for nom, ligne_charge, mot in refus:
        rep = kv.dossier("torseur_plan_incline_refus")
        ecrit_patch(rep, noeuds, elements)
        texte = info(ligne_charge)
        kv.ecrit(os.path.join(rep, "p.info"), texte)
        ligne = texte.splitlines().index(ligne_charge) + 1
        code, sortie = kv.lance(exe, rep, "p", attente=120)
        fin = kv.fin_de_sortie(sortie, 12)
        lieu = "fichier p.info ligne %d" % ligne in sortie
        print("%-44s code %s%s" % (nom, code, "" if lieu else " sans lieu"))
        if not ech.verifie(code == 1, "%s: code de sortie %s\n%s" % (nom, code, fin)):
            continue
        ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: refuse apres le debut du calcul\n%s" % (nom, fin))
        ech.verifie(lieu and mot in sortie and "TORSEUR_PONCT" in sortie,
                    "%s: le refus ne nomme pas %s, le fichier et la ligne %d\n%s" % (nom, mot, ligne, fin))
    ech.fin()


if __name__ == "__main__":
    main()
