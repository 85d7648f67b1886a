"""TORSEUR_PONCT on nodes that lie on one line, the moment across the line: as the nodes move,
the moment about the centre gains a small part along their current line, which aligned nodes
cannot carry. That part is left out, so that the run goes on to its end.

A cube of 2 x 2 x 2 hexahedra clamped on its bottom (N_BAS); the torsor of N_BAS (moment about
the origin) is then the load's, F = Re and M = Mo + C x Re, but for the moment of the nodal
forces F_k over the displacements u_k of the loaded nodes (the elements balance the moments on
the initial shape) and the part left out, both bounded by max |u_k| times the forces' size.
Rows: lines along x, along a diagonal of the top and along z (two nodes); a fixed centre, the
moving centroid of the line, a node; weights; one step, two, ten; statics and Newmark. A
moment along the line, given by a function, is refused at the first increment.

One node carries no moment about itself: with the centre at the node (given, or the node at
TEMPS_0), as the node moves the resultant gains a moment about it, (P - C) x Re, which is
left out; the warning says so once it passes 1e-3 of |Mo| + |Re| |P - C|, that is when the
motion is not along Re. With the centre away from the node on the line of Re, the part left
out is small and nothing is said. A moment given by a function on one node is refused at the
first increment. The warning gives the moment and the scale of the load applied at the
increment it is printed at (the load factor times the torsor's), on a bar whose end moves along
x under a load rising as t, its first increment by a step of 0.25, 0.5, 0.1 or 1: it gave those
of the whole torsor.
"""
import math
import os
import re

import kvcases as kv


def maillage():
    noeuds = [(0.5 * i, 0.5 * j, 0.5 * k) for k in range(3) for j in range(3) for i in range(3)]
    num = lambda i, j, k: 9 * k + 3 * j + i + 1
    elements = [(num(i, j, k), num(i + 1, j, k), num(i + 1, j + 1, k), num(i, j + 1, k),
                 num(i, j, k + 1), num(i + 1, j, k + 1), num(i + 1, j + 1, k + 1), num(i, j + 1, k + 1))
                for k in range(2) for j in range(2) for i in range(2)]
    kor = "nom_maillage CUBE\nnoeuds\n  27 NOEUDS\n"
    kor += "".join("  %d %r %r %r\n" % ((n + 1,) + p) for n, p in enumerate(noeuds))
    kor += "elements\n  8 ELEMENTS\n"
    kor += "".join("  %d HEXAEDRE LINEAIRE %s\n" % (e + 1, " ".join(map(str, c))) for e, c in enumerate(elements))
    return noeuds, kor


LIGNES = {"N_X": (25, 26, 27), "N_DIAG": (19, 23, 27), "N_Z": (17, 26), "N_UN": (27,)}
LIS = " N_BAS 1 2 3 4 5 6 7 8 9\n E_TOUT 1 2 3 4 5 6 7 8\n" + "".join(
    " %s %s\n" % (nom, " ".join(map(str, n))) for nom, n in LIGNES.items())

FONCTIONS = ("les_fonctions_nD\n"
             "  poids FONCTION_EXPRESSION_LITTERALE_nD\n"
             "    un_argument= d un_argument= dx un_argument= dy un_argument= dz\n"
             "    fct= 1. + d*d\n  fin_parametres_fonction_expression_litterale_\n"
             "  mo_x FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
             "    fct= temps_courant, 0., 0.\n  fin_parametres_fonction_expression_litterale_\n")

NEWMARK = "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n"


def info(calcul, charge, dt):
    return ("TYPE_DE_CALCUL\n%s< c.kor\n< c.lis\n%schoix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT ISOELAS\n"
            "    210000. 0.3\nmasse_volumique\n  E_TOUT 1.e-9\ncharges\n  %s\nblocages\n  N_BAS UX UY UZ\n"
            "controle\n  DELTAt %r\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (calcul, FONCTIONS, charge, dt))


def torseur(rep):
    texte = open(os.path.join(rep, "c.reac")).read()
    m = re.search(r"nom_ref N_BAS\s*\n\s*F=\s*([^\n]*)\n\s*M=\s*([^\n]*)", texte)
    return ([float(v) for v in m.group(1).split()], [float(v) for v in m.group(2).split()]) if m else (None, None)


def vec(p, q):
    return (p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0])


def norme(v):
    return math.sqrt(sum(c * c for c in v))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    noeuds, kor = maillage()
    centroide = lambda ref: tuple(sum(noeuds[n - 1][c] for n in LIGNES[ref]) / len(LIGNES[ref]) for c in range(3))
    # (name, reference, Re, Mo, centre text, centre, options, calculation, step)
    lignes = [
        ("ligne x, centre donne, 2 pas", "N_X", (0., 1., 2.), (0., 1., -1.), "0.5 1. 1.", (0.5, 1., 1.), "", "non_dynamique\n", 0.5),
        ("ligne x, un pas", "N_X", (0., 1., 2.), (0., 1., -1.), "0.5 1. 1.", (0.5, 1., 1.), "", "non_dynamique\n", 1.),
        ("ligne x, 10 pas", "N_X", (0., 1., 2.), (0., 1., -1.), "0.5 1. 1.", (0.5, 1., 1.), "", "non_dynamique\n", 0.1),
        ("ligne x, poids", "N_X", (0., 1., 2.), (0., 1., -1.), "0.5 1. 1.", (0.5, 1., 1.),
         " Fonction_nD_Poids: poids", "non_dynamique\n", 0.5),
        ("ligne x, Newmark", "N_X", (0., 1., 2.), (0., 1., -1.), "0.5 1. 1.", (0.5, 1., 1.), "", NEWMARK, 0.25),
        ("diagonale, centroide mobile", "N_DIAG", (1., -1., 2.), (1., -1., 0.5),
         "centre_gravite_ref_= N_DIAG TEMPS_tdt", centroide("N_DIAG"), "", "non_dynamique\n", 0.5),
        ("ligne z de deux noeuds, centre noeud", "N_Z", (1., 0.5, 0.), (0.5, 1., 0.),
         "centre_noeud_= 26 TEMPS_0", noeuds[25], "", "non_dynamique\n", 0.5),
        ("un noeud, centre donne au noeud, 2 pas", "N_UN", (1., 0.5, 0.), (0., 0., 0.), "1. 1. 1.", (1., 1., 1.),
         "", "non_dynamique\n", 0.5),
        ("un noeud, centre donne au noeud, un pas", "N_UN", (1., 0.5, 0.), (0., 0., 0.), "1. 1. 1.", (1., 1., 1.),
         "", "non_dynamique\n", 1.),
        ("un noeud, centre noeud TEMPS_0", "N_UN", (1., 0.5, 0.), (0., 0., 0.), "centre_noeud_= 27 TEMPS_0",
         (1., 1., 1.), "", "non_dynamique\n", 0.5),
        ("un noeud, centre donne au noeud, Newmark", "N_UN", (1., 0.5, 0.), (0., 0., 0.), "1. 1. 1.", (1., 1., 1.),
         "", NEWMARK, 0.25),
        ("un noeud, centre sur la ligne de Re", "N_UN", (0., 0., -1.), (0., 0., 0.), "1. 1. 2.", (1., 1., 2.),
         "", "non_dynamique\n", 0.5),
    ]
    for nom, ref, Re, Mo, texte_centre, C, options, calcul, dt in lignes:
        rep = kv.dossier("torseur_ligne_increments")
        kv.ecrit(os.path.join(rep, "c.kor"), kor)
        kv.ecrit(os.path.join(rep, "c.lis"), LIS)
        charge = "%s TORSEUR_PONCT Re= %s Mo= %s centre_= %s%s" % (
            ref, " ".join(map(repr, Re)), " ".join(map(repr, Mo)), texte_centre, options)
        kv.ecrit(os.path.join(rep, "c.info"), info(calcul, charge, dt))
        code, sortie = kv.lance(exe, rep, "c", attente=120)
        if not ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        F, M = torseur(rep)
        if not ech.verifie(F is not None, "%s: pas de torseur de N_BAS" % nom):
            continue
        attendu = [m + c for m, c in zip(Mo, vec(C, Re))]
        u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
        u_max = max(norme(u[n - 1]) for n in LIGNES[ref])
        # sum |F_k| <= |Re| + |MG| sqrt(n / s): s the nodes' inertia about their centroid
        P = [noeuds[n - 1] for n in LIGNES[ref]]
        G = centroide(ref)
        s = sum(norme([p[c] - G[c] for c in range(3)]) ** 2 for p in P)
        MG = [m - v for m, v in zip(Mo, vec([G[c] - C[c] for c in range(3)], Re))]
        forces = norme(Re) + (norme(MG) * math.sqrt(len(P) / s) if s > 0. else 0.)
        # a centre that moves with the nodes moves the moment of Re by u x Re
        borne = u_max * (forces + norme(Re)) + 1e-9 * forces
        print("%-38s F= %s M= %s (attendu %s, borne %.2e)" % (nom, F, M, attendu, borne))
        ech.verifie(all(abs(a - b) <= 1e-9 * norme(Re) for a, b in zip(F, Re)),
                    "%s: resultante %s au lieu de %s" % (nom, F, Re))
        ech.verifie(all(abs(a - b) <= borne for a, b in zip(M, attendu)),
                    "%s: moment %s au lieu de %s (borne %.2e)" % (nom, M, attendu, borne))
        if len(P) > 1:
            ech.verifie("attention: torseur ponctuel" not in sortie,
                        "%s: la part laissee est petite, sans avertissement\n%s" % (nom, kv.fin_de_sortie(sortie)))
            continue
        # one node: the part left out at the end, against 1e-3 of the torsor's scale (the
        # direction of a static motion is that of its last step; Newmark's changes)
        Pf = [P[0][c] + u[LIGNES[ref][0] - 1][c] for c in range(3)]
        bras = [Pf[c] - C[c] for c in range(3)]
        rapport = norme(vec(bras, Re)) / (norme(Mo) + norme(Re) * norme(bras))
        averti = "attention: torseur ponctuel sur un seul noeud" in sortie
        print("%-38s part laissee %.2e de l'echelle, avertissement %s" % (nom, rapport, averti))
        if rapport > 2e-3 or (calcul == NEWMARK and averti):
            ech.verifie(averti, "%s: la part laissee %.2e sans avertissement" % (nom, rapport))
        elif rapport < 0.5e-3 and calcul != NEWMARK:
            ech.verifie(not averti, "%s: la part laissee %.2e est petite, avec avertissement\n%s"
                        % (nom, rapport, kv.fin_de_sortie(sortie)))

    # the one-node warning gives the moment left out and the scale of the load applied at that
    # increment: a bar along x, its end N_BOUT free along x only, under Re = (20, 5, 0) about
    # its initial position, the load rising as t. At the first increment (factor l = dt) the
    # end has moved by u = 20 l L / (E A), the moment left out of the whole torsor is
    # (u, 0, 0) x Re = (0, 0, 5 u) and its scale |Re| u: times l, the moment -5 u l along z
    # (the sign of MG = Mo - (P - C) x Re) and the scale |Re| u l. The iteration that prints
    # it is the second, from the first linear solve: u to the strain's order (2e-7) of its
    # nonlinearity.
    longueur, section, young = 1000., 100., 200000.
    barre = ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\nnom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n"
             "  2 %r 0. 0.\nelements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_ENC 1\n N_BOUT 2\n E_BARRE 1\n"
             "%%schoix_materiaux\n  E_BARRE ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
             "masse_volumique\n  E_BARRE 7.8e-9\nsections\n  E_BARRE %r\n"
             "charges\n  N_BOUT TORSEUR_PONCT %%s Mo= 0. 0. 0. centre_= centre_noeud_= 2 TEMPS_0%%s\n"
             "blocages\n  N_ENC UX UY UZ\n  N_BOUT UY UZ\ncontrole\n  DELTAt %%r\n  TEMPSFIN 1.\n"
             "  PRECISION 1.e-9\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n" % (longueur, young, section))
    # the same load as twice the torsor times a function of time worth t / 2
    demi = ("les_fonctions_nD\n  f1 FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
            "    fct= 0.5*temps_courant\n  fin_parametres_fonction_expression_litterale_\n")
    chargements = [("", ("", "Re= 20. 5. 0.", "")),
                   (", Re double et fonction t/2", (demi, "Re= 40. 10. 0.", " Fonction_nD_CHARGE: f1"))]
    avertissement = re.compile(r"torseur ponctuel sur un seul noeud, le moment Coordonnee\s+dim= 3 (\S+) (\S+) (\S+)"
                               r"\s+autour du noeud \(\S+ fois l'echelle du torseur (\S+) au moins\)")
    for dt, (suffixe, (fonctions, Re, apres)) in [(dt, c) for dt in (0.25, 0.5, 0.1, 1.) for c in chargements]:
        nom = "un noeud d'une barre, %g par pas%s" % (dt, suffixe)
        rep = kv.dossier("torseur_un_noeud_barre")
        kv.ecrit(os.path.join(rep, "c.info"), barre % (fonctions, Re, apres, dt))
        code, sortie = kv.lance(exe, rep, "c", attente=120)
        m = avertissement.search(sortie)
        if not ech.verifie(code == 0 and m is not None, "%s: code %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        u = 20. * dt * longueur / (young * section)
        moment, echelle = (0., 0., -5. * u * dt), math.sqrt(20. ** 2 + 5. ** 2) * u * dt
        lu = [float(m.group(i)) for i in (1, 2, 3)]
        print("%-38s moment %s, echelle %s (attendus %s, %.6g)" % (nom, lu, m.group(4), moment, echelle))
        ech.verifie(all(abs(a - b) <= 1e-5 * abs(moment[2]) for a, b in zip(lu, moment))
                    and abs(float(m.group(4)) - echelle) <= 1e-5 * echelle,
                    "%s: moment %s et echelle %s imprimes, attendus %s et %r" % (nom, lu, m.group(4), moment, echelle))

    # a moment given by a function that the nodes cannot carry: the run stops there
    refus = [
        ("moment le long de la ligne", "N_X TORSEUR_PONCT Re= 0. 0. 0. Mo= Fonction_nD_Mo: mo_x centre_= 0.5 1. 1.",
         "le moment quadratique est nul"),
        ("moment sur un seul noeud", "N_UN TORSEUR_PONCT Re= 0. 0. 0. Mo= Fonction_nD_Mo: mo_x centre_= 1. 1. 1.",
         "il n'y a qu'un point"),
    ]
    for nom, charge, message in refus:
        rep = kv.dossier("torseur_ligne_increments_refus")
        kv.ecrit(os.path.join(rep, "c.kor"), kor)
        kv.ecrit(os.path.join(rep, "c.lis"), LIS)
        kv.ecrit(os.path.join(rep, "c.info"), info("non_dynamique\n", charge, 0.5))
        code, sortie = kv.lance(exe, rep, "c", attente=120)
        print("%-38s code %s" % (nom, code))
        ech.verifie(code == 1 and message in sortie, "%s: code %s\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
