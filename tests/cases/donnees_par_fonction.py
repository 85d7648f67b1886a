"""Sections, thicknesses and widths given by an nD function of the position
(`<ref> une_fonction_nD_ <f>`), evaluated on the initial shape: at each integration point of
the membranes and plane elements, once at the centre of the element for the bars, the SFE
shells and the plane beam.

1. Closed forms: a bar of length L = 100 whose section is A(x) = 1 + x/100, pulled by
   F = 100, and a strip of width b = 10 whose thickness is e(x) = 1 + x/100, pulled the
   same way: the end moves by F L ln2 / E and F L ln2 / (E b) (the bar's 20 elements take
   their section at their centre; the calculation is geometrically nonlinear). Rows: the
   bar in dimension 1 (function of X1) and in dimension 3 (of X1_t0 X2_t0 X3_t0), the
   membrane (of X1 X2 X3, and of X1_t0 X2_t0 X3_t0), the plane strip in dimension 2 (of X1
   X2).
2. A function of the position that is constant gives the same displacements as the number:
   the SFE3 plate in tension of plaque_sfe_traction, the plane beam PS1 (height, width).
3. A function that does not depend on the position alone (of the time) is refused before
   any increment, naming the element and the function, exit code 1.
4. The element's thickness is the mean of the point values weighted by the points' areas
   (weight x Jacobian): under a volume load the supports carry the integral of the
   thickness, on the square [0, 2]^2, on the triangle, and on a distorted quadrangle
   (corners (0,0) (4,0) (3,3) (0,1), its nodes placed by the bilinear map, so that the
   Jacobian varies over it), where the rule of each element integrates 0.5 + x^2 + y^2
   times the Jacobian exactly. There the mean of the point values unweighted would carry
   45.42 instead of 55.25.
"""
import math
import os

import kvcases as kv
import plaque_sfe_traction as pt

E, F, L, B = 210000., 100., 100., 10.
N = 20


def fonction(nom, arguments, expression):
    args = " ".join("un_argument= %s" % a for a in arguments)
    return ("  %s FONCTION_EXPRESSION_LITTERALE_nD\n    %s\n    fct= %s\n"
            "  fin_parametres_fonction_expression_litterale_\n" % (nom, args, expression))


def barre(dim, arguments):
    """A bar of 20 POUT BIE1 along x, its section f_A(x) = 1 + x/100."""
    coords = [(L * i / N,) + (0.,) * (dim - 1) for i in range(N + 1)]
    kor = "nom_maillage BARRE\nnoeuds\n  %d NOEUDS\n" % len(coords)
    kor += "".join("  %d %s\n" % (i + 1, " ".join(repr(c) for c in p)) for i, p in enumerate(coords))
    kor += "elements\n  %d ELEMENTS\n" % N + "".join("  %d POUT BIE1 %d %d\n" % (i + 1, i + 1, i + 2)
                                                     for i in range(N))
    lis = " N_A 1\n N_B %d\n N_TOUT %s\n E_TOUT %s\n" % (N + 1, " ".join(str(i + 1) for i in range(N + 1)),
                                                      " ".join(str(i + 1) for i in range(N)))
    x = arguments[0]
    expr = "1.+%s/100." % x + "".join("+0.*%s" % a for a in arguments[1:])
    travers = {1: "", 2: "  N_TOUT UY\n", 3: "  N_TOUT UY UZ\n"}[dim]
    info = ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n< m.kor\n< m.lis\nles_fonctions_nD\n%s"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_TOUT 7.8e-9\nsections\n  E_TOUT une_fonction_nD_ f\nvariation_section\n  E_TOUT 0\n"
            "charges\n  N_B PONCTUELLE %r%s\nblocages\n  N_A UX\n%s"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (dim, fonction("f", arguments, expr), E, F, " 0." * (dim - 1), travers))
    return kor, lis, info, N + 1, F * L * math.log(2.) / E


def bande(dim, arguments, epaisseur=None):
    """A strip of 20 quadrangles over [0, 100] x [0, 10], its thickness f(x) = 1 + x/100.
    Its residual stalls at its round-off near 1.5e-10 of the reaction: the precision asked stays
    above it."""
    z = (0.,) * (dim - 2)
    coords = [(L * i / N, 0.) + z for i in range(N + 1)] + [(L * i / N, B) + z for i in range(N + 1)]
    kor = "nom_maillage BANDE\nnoeuds\n  %d NOEUDS\n" % len(coords)
    kor += "".join("  %d %s\n" % (i + 1, " ".join(repr(c) for c in p)) for i, p in enumerate(coords))
    kor += "elements\n  %d ELEMENTS\n" % N + "".join(
        "  %d QUADRANGLE LINEAIRE %d %d %d %d\n" % (i + 1, i + 1, i + 2, N + i + 3, N + i + 2) for i in range(N))
    lis = " N_X0 1 %d\n N_COIN 1\n N_X1 %d %d\n N_TOUT %s\n E_TOUT %s\n" % (
        N + 2, N + 1, 2 * N + 2, " ".join(str(i + 1) for i in range(2 * N + 2)), " ".join(str(i + 1) for i in range(N)))
    x = arguments[0]
    expr = epaisseur or ("1.+%s/100." % x + "".join("+0.*%s" % a for a in arguments[1:]))
    info = ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n< m.kor\n< m.lis\nles_fonctions_nD\n%s"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS2D_C\n    %r 0.\n"
            "masse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT une_fonction_nD_ f\n"
            "charges\n  N_X1 PONCTUELLE %r 0.%s\nblocages\n  N_X0 UX\n  N_COIN UY\n%s"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (dim, fonction("f", arguments, expr), E, F / 2., " 0." * (dim - 2),
               "  N_TOUT UZ\n" if dim == 3 else ""))
    return kor, lis, info, N + 1, F * L * math.log(2.) / (E * B)


def poutre_plane(epaisseur, largeur):
    """One PS1 beam along x, pulled at its end; its height and width as given."""
    kor = ("nom_maillage POUTRE\nnoeuds\n  3 NOEUDS\n  1 0. 0.\n  2 50. 0.\n  3 100. 0.\n"
           "elements\n  1 ELEMENTS\n  1 PS1 CUBIQUE 1 2 3\n")
    lis = " N_1 1\n N_3 3\n N_TOUT 1 2 3\n E_TOUT 1\n"
    info = ("dimension 2\nTYPE_DE_CALCUL\nnon_dynamique\n< m.kor\n< m.lis\nles_fonctions_nD\n%s%s"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT %s\nlargeurs\n  E_TOUT %s\n"
            "charges\n  N_3 PONCTUELLE %r 0.\nblocages\n  N_1 UX\n  N_TOUT UY\n"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (fonction("fh", ("X1", "X2"), "20.+0.*X1+0.*X2"), fonction("fb", ("X1", "X2"), "10.+0.*X1+0.*X2"),
               E, epaisseur, largeur, F))
    return kor, lis, info


# reference coordinates of the nodes of the plane kinds, in their local order
T = 1. / 3.
KINDS = {
    "QUADRANGLE LINEAIRE": [(-1, -1), (1, -1), (1, 1), (-1, 1)],
    "QUADRANGLE QUADRACOMPL": [(-1, -1), (1, -1), (1, 1), (-1, 1), (0, -1), (1, 0), (0, 1), (-1, 0), (0, 0)],
    "QUADRANGLE CUBIQUE": [(-1, -1), (1, -1), (1, 1), (-1, 1), (-T, -1), (T, -1), (1, -T), (1, T), (T, 1), (-T, 1),
                           (-1, T), (-1, -T), (-T, -T), (T, -T), (T, T), (-T, T)],
    "TRIANGLE CUBIQUE": [(0, 0), (1, 0), (0, 1), (T, 0), (2 * T, 0), (2 * T, T), (T, 2 * T), (0, 2 * T), (0, T),
                         (T, T)],
}


def plaque(dim, ligne, epaisseur):
    """One element of kind ligne on [0, 2]^2 (the triangle (0,0) (2,0) (0,2)), every node held,
    under VOLUMIQUE 0 .. -1: the supports carry the integral of the thickness over it."""
    tri = ligne.startswith("TRIANGLE")
    coords = [((2. * a, 2. * b) if tri else (1. + a, 1. + b)) + (0.,) * (dim - 2) for a, b in KINDS[ligne]]
    kor = "nom_maillage P\nnoeuds\n  %d NOEUDS\n" % len(coords)
    kor += "".join("  %d %s\n" % (i + 1, " ".join(repr(float(c)) for c in p)) for i, p in enumerate(coords))
    kor += "elements\n  1 ELEMENTS\n  1 %s %s\n" % (ligne, " ".join(str(i + 1) for i in range(len(coords))))
    lis = " N_T %s\n E_TOUT 1\n" % " ".join(str(i + 1) for i in range(len(coords)))
    info = ("dimension %d\nTYPE_DE_CALCUL\nnon_dynamique\n< m.kor\n< m.lis\nles_fonctions_nD\n%s"
            "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS2D_C\n    %r 0.3\n"
            "masse_volumique\n  E_TOUT 1.\nepaisseurs\n  E_TOUT %s\n"
            "charges\n  E_TOUT VOLUMIQUE %s -1.\nblocages\n  N_T %s\n"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (dim, fonction("ft", ("X1", "X2"), "0.5+X1*X1+X2*X2"), E, epaisseur, " 0." * (dim - 1),
               " ".join(("UX", "UY", "UZ")[:dim]) if dim == 3 else "UX UY"))
    # the integral of 0.5 + x^2 + y^2 over the square [0, 2]^2, or over the triangle
    integrale = (0.5 * 2. + 8. / 3.) if tri else (0.5 * 4. + 32. / 3.)
    return kor, lis, info, integrale


# a quadrangle whose Jacobian varies: corners (0,0) (4,0) (3,3) (0,1)
COINS_DISTORDUS = [(0., 0.), (4., 0.), (3., 3.), (0., 1.)]


def distordu(a, b):
    """The point of the distorted quadrangle at (a, b) of [-1, 1]^2 (bilinear map)."""
    N = [(1 - a) * (1 - b) / 4, (1 + a) * (1 - b) / 4, (1 + a) * (1 + b) / 4, (1 - a) * (1 + b) / 4]
    return (sum(n * c[0] for n, c in zip(N, COINS_DISTORDUS)), sum(n * c[1] for n, c in zip(N, COINS_DISTORDUS)))


def integrale_distordue():
    """The integral of 0.5 + x^2 + y^2 over the distorted quadrangle (its polygon)."""
    aire = ix = iy = 0.
    for i in range(4):
        (x0, y0), (x1, y1) = COINS_DISTORDUS[i], COINS_DISTORDUS[(i + 1) % 4]
        c = x0 * y1 - x1 * y0
        aire += c / 2.
        ix += c * (x0 * x0 + x0 * x1 + x1 * x1) / 12.
        iy += c * (y0 * y0 + y0 * y1 + y1 * y1) / 12.
    return 0.5 * aire + ix + iy


def plaque_distordue(dim, ligne, epaisseur):
    """The element of plaque(), its nodes on the distorted quadrangle."""
    kor, lis, info, _ = plaque(dim, ligne, epaisseur)
    coords = [distordu(a, b) + (0.,) * (dim - 2) for a, b in KINDS[ligne]]
    kor = "nom_maillage P\nnoeuds\n  %d NOEUDS\n" % len(coords)
    kor += "".join("  %d %s\n" % (i + 1, " ".join(repr(float(c)) for c in p)) for i, p in enumerate(coords))
    kor += "elements\n  1 ELEMENTS\n  1 %s %s\n" % (ligne, " ".join(str(i + 1) for i in range(len(coords))))
    return kor, lis, info, integrale_distordue()


def lance(exe, kor, lis, info):
    rep = kv.dossier("donnees_par_fonction")
    kv.ecrit(os.path.join(rep, "m.kor"), kor)
    kv.ecrit(os.path.join(rep, "m.lis"), lis)
    kv.ecrit(os.path.join(rep, "m.info"), info)
    code, sortie = kv.lance(exe, rep, "m", attente=120)
    return rep, code, sortie


def deplacements(rep, racine="m"):
    with open(os.path.join(rep, racine + "1_dpl.points")) as f:
        return f.read()


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()

    # 1. closed forms
    lignes = [
        ("barre 1D, X1", barre(1, ("X1",))),
        ("barre 3D, X1_t0 X2_t0 X3_t0", barre(3, ("X1_t0", "X2_t0", "X3_t0"))),
        ("membrane, X1 X2 X3", bande(3, ("X1", "X2", "X3"))),
        ("membrane, X1_t0 X2_t0 X3_t0", bande(3, ("X1_t0", "X2_t0", "X3_t0"))),
        ("plan 2D, X1 X2", bande(2, ("X1", "X2"))),
    ]
    for nom, (kor, lis, info, bout, attendu) in lignes:
        rep, code, sortie = lance(exe, kor, lis, info)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        if not ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        u = kv.lit_dpl(os.path.join(rep, "m1_dpl.points"))[bout - 1][0]
        print("%-32s u bout = %.7g (forme close %.7g)" % (nom, u, attendu))
        # the bar's nonlinear strain measure and its piecewise section: a few 1e-4
        ech.verifie(abs(u - attendu) <= 1e-3 * attendu, "%s: u bout %r au lieu de %r" % (nom, u, attendu))

    # 2. a constant function is the number
    rep_nb = kv.dossier("donnees_par_fonction_sfe")
    coords, texte = pt.maillage(rep_nb, "p", "SFE3")
    base = pt.commande(texte, 0.5, 1.)
    fct = "les_fonctions_nD\n" + fonction("fe", ("X1", "X2", "X3"), "0.5+0.*X1+0.*X2+0.*X3")
    paires = [("coque SFE3", (rep_nb, base),
               base.replace("epaisseurs\n  E_TOUT 0.5\n", "epaisseurs\n  E_TOUT une_fonction_nD_ fe\n")
               .replace("choix_materiaux", fct + "choix_materiaux")),
              ("poutre PS1", poutre_plane("20.", "10."), poutre_plane("une_fonction_nD_ fh", "une_fonction_nD_ fb"))]
    for nom, nombre, par_fonction in paires:
        if nom == "coque SFE3":
            rep_f = kv.dossier("donnees_par_fonction_sfe")
            pt.maillage(rep_f, "p", "SFE3")
            sorties = []
            for rep, texte_info in ((nombre[0], nombre[1]), (rep_f, par_fonction)):
                kv.ecrit(os.path.join(rep, "p.info"), texte_info)
                code, sortie = kv.lance(exe, rep, "p", attente=120)
                sorties.append((rep, code, sortie))
            racine = "p"
        else:
            sorties = [lance(exe, *nombre), lance(exe, *par_fonction)]
            racine = "m"
        codes = [c for _, c, _ in sorties]
        if not ech.verifie(codes == [0, 0], "%s: codes de sortie %s\n%s" % (nom, codes,
                                                                             kv.fin_de_sortie(sorties[1][2]))):
            continue
        d = [deplacements(r, racine) for r, _, _ in sorties]
        print("%-32s meme deplacements que le nombre : %s" % (nom, d[0] == d[1]))
        ech.verifie(d[0] == d[1], "%s: la fonction constante ne donne pas les deplacements du nombre" % nom)

    # 3. a function that does not depend on the position alone, or that does not exist, is
    # refused before any increment, naming the datum, the function, the reference and the
    # place of its record
    constante = "Constantes_utilisateurs_\n  double_ C__K 2.\nfin_Constantes_utilisateurs_\n"
    refus = [
        ("epaisseur fonction du temps", "l'epaisseur", "f", bande(3, ("temps_courant",), epaisseur="1.+temps_courant")),
        ("epaisseur membrane, X1 et temps", "l'epaisseur", "f", bande(3, ("X1", "temps_courant"))),
        ("epaisseur plan, X1 et C__K", "l'epaisseur", "f", bande(2, ("X1", "X2", "C__K"))),
        ("section barre, X1 et temps", "la section", "f", barre(1, ("X1", "temps_courant"))),
        ("section barre 3D, X1_t0 et C__K", "la section", "f", barre(3, ("X1_t0", "X2_t0", "X3_t0", "C__K"))),
        ("epaisseur, fonction inconnue", "l'epaisseur", "fzz", bande(3, ("X1", "X2", "X3"))),
        ("section, fonction inconnue", "la section", "fzz", barre(1, ("X1",))),
        ("epaisseur PS1, fonction inconnue", "l'epaisseur", "fzz",
         poutre_plane("une_fonction_nD_ fzz", "10.") + (0, 0.)),
    ]
    for nom, quoi, fct, (kor, lis, info, _, _) in refus:
        if "C__K" in info:
            info = constante + info
        if fct != "f":
            info = info.replace("une_fonction_nD_ f\n", "une_fonction_nD_ %s\n" % fct)
        lignes_info = info.splitlines()
        ligne = next(i + 1 for i, l in enumerate(lignes_info) if "une_fonction_nD_ %s" % fct in l)
        rep, code, sortie = lance(exe, kor, lis, info)
        fin = kv.fin_de_sortie(sortie, 15)
        lieu = "fichier m.info ligne %d" % ligne in sortie
        print("%-32s code %s%s" % (nom, code, "" if lieu else " sans lieu"))
        ech.verifie(code == 1, "%s: code de sortie %s\n%s" % (nom, code, fin))
        ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: refusee apres le debut du calcul\n%s" % (nom, fin))
        ech.verifie("fonction nD %s" % fct in sortie and quoi in sortie and "E_TOUT" in sortie and lieu,
                    "%s: le refus ne nomme pas la donnee, la fonction, la reference et la ligne %d\n%s"
                    % (nom, ligne, fin))

    # 4. the element's thickness is the mean of the point values weighted by the points'
    # areas: a volume load gives the integral of the thickness exactly, whatever the rule's
    # weights
    lignes = [(2, "QUADRANGLE LINEAIRE", False), (2, "QUADRANGLE QUADRACOMPL", False),
              (2, "QUADRANGLE CUBIQUE", False), (2, "TRIANGLE CUBIQUE", False),
              (3, "QUADRANGLE QUADRACOMPL", False), (3, "TRIANGLE CUBIQUE", False)]
    # the same on the distorted quadrangle: plane elements and membranes
    lignes += [(dim, ligne, True) for dim in (2, 3)
               for ligne in ("QUADRANGLE LINEAIRE", "QUADRANGLE QUADRACOMPL", "QUADRANGLE CUBIQUE")]
    for dim, ligne, distorsion in lignes:
        nom = "%s %dD%s" % (ligne, dim, " distordu" if distorsion else "")
        kor, lis, info, integrale = (plaque_distordue if distorsion else plaque)(dim, ligne, "une_fonction_nD_ ft")
        rep, code, sortie = lance(exe, kor, lis, info)
        if not ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        F = kv.resultante_reac(rep)
        print("%-32s F= %s (integrale de l'epaisseur %.7g)" % (nom, F, integrale))
        ech.verifie(F is not None and abs(F[dim - 1] + integrale) <= 1e-9 * integrale,
                    "%s: resultante %s au lieu de %r" % (nom, F, -integrale))
    ech.fin()


if __name__ == "__main__":
    main()
