"""Shared pieces of the cases of the sparse direct solve: the storages and methods of the
linear solve as para_syteme_lineaire records, small 3D problems (a block held by a linear
condition, two blocks in contact), runs and comparisons of their displacements."""
import math
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9

# para_syteme_lineaire records of each pair storage + method
BANDE = "  TYPE_MATRICE BANDE_SYMETRIQUE\n  TYPE_RESOLUTION CHOLESKY\n"
BANDE_LAPACK = "  TYPE_MATRICE BANDE_SYMETRIQUE_LAPACK\n  TYPE_RESOLUTION CHOLESKY\n"
BANDE_NS_LAPACK = "  TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\n  TYPE_RESOLUTION GAUSS\n"
CREUX_GC = ("  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
            "  TYPE_PRECONDITIONNEMENT ICP\n  NB_ITER_NONDIRECTE 5000\n  TOLERANCE 1.e-15\n")
CREUX_CHOLESKY = "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CHOLESKY\n"
CREUX_GAUSS = "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION GAUSS\n"
NON_SYMETRIQUE = "  SYMETRIE_MATRICE 0\n"

BILAN = re.compile(r"solveur creux direct : (\d+) analyse\(s\) symbolique\(s\), (\d+) factorisation\(s\), "
                   r"(\d+) resolution\(s\)")
AJOUTS = re.compile(r"stockage creux: (\d+) termes ajoutes au motif \((\d+) termes en tout\)")


def bilan(sortie):
    """(analyses, factorisations, resolutions) the run printed at its end, or None."""
    m = BILAN.findall(sortie)
    return tuple(int(v) for v in m[-1]) if m else None


def bloc_condition(rep, racine, para, controle, tete="", type_calcul="non_dynamique", module=E, condition=True,
                   suiveuse=True, typecharge=""):
    """A block of 2 x 2 x 3 hexahedra [0, 1] x [0, 1] x [0, 1.5] of Young's modulus module,
    clamped at z = 0, pulled on its top by a pressure of -10 and sheared by a load in x at
    one top corner; a linear condition ties the z displacement of the other top corner to
    that of the top's middle node (u_z(corner) - u_z(middle) = 2e-4). Without condition, no
    linear condition; with suiveuse False, a traction of 10 along z that keeps its direction
    instead of the pressure; typecharge, the lines of a typecharge section. Writes racine.info;
    returns the number of meshes."""
    x = cc.grille(0.0, 1.0, 2)
    c, e, r = cc.bloc(x, x, cc.grille(0.0, 1.5, 3))
    haut = r["N_HAUT"]
    r["N_COIN"] = [haut[-1]]
    r["N_COIN2"] = [haut[2]]
    r["N_MILIEU"] = [haut[4]]
    maillage = cc.ecrit_maillage(rep, racine, "BLOC", c, e, "HEXAEDRE LINEAIRE", r)
    texte = kv.commande(
        maillage, ("  E_TOUT ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (module, NU)), "  E_TOUT %r\n" % RHO,
        ("  F_HAUT PRESSION -10.\n" if suiveuse else "  F_HAUT UNIFORME 0. 0. 10.\n") + "  N_COIN2 PONCTUELLE 1. 0. 0.\n",
        "  N_BAS UX UY UZ\n" + ("condition_limite_lineaire_\n  N_COIN enu= UX\n"
                               "    refs_associe= N_MILIEU fin_list_refs_associe_\n"
                               "    val_condi_lineaire= 2.e-4 coefficients= 0 0 1 0 0 -1 fin_list_coefficients_\n"
                               if condition else "")
        + ("typecharge\n" + typecharge if typecharge else ""),
        controle, apres_controle="para_syteme_lineaire\n" + para,
        tete=tete + "TYPE_DE_CALCUL\n" + type_calcul + "\n")
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    return 1


def blocs_contact(rep, racine, para, controle, type_contact, tete="", type_calcul="non_dynamique",
                  nx_haut=2, nx_bas=3, autres=""):
    """Two blocks in contact, the upper one (slave, nx_haut x nx_haut x 2 hexahedra over
    [0, 1] x [0, 1] x [1, 2]) pressed by 10 on its top onto the lower one (master, nx_bas x
    nx_bas x 2 over [0, 1] x [0, 1] x [0, 1]): the meshes do not match, the slave nodes land
    inside the master faces. Held on x = 0 (UX), y = 0 (UY), the lower block on z = 0 (UZ).
    Writes racine.info; returns the number of meshes."""
    ch, eh, rh = cc.bloc(cc.grille(0.0, 1.0, nx_haut), cc.grille(0.0, 1.0, nx_haut), cc.grille(1.0, 2.0, 2))
    cb, eb, rb = cc.bloc(cc.grille(0.0, 1.0, nx_bas), cc.grille(0.0, 1.0, nx_bas), cc.grille(0.0, 1.0, 2))
    texte_m = (cc.ecrit_maillage(rep, racine + "_haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
               + cc.ecrit_maillage(rep, racine + "_bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (nom, l) for nom in ("HAUT", "BAS"))
    texte = cc.commande(
        type_calcul, texte_m, 1, deux("E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (E, NU),
        deux("E_TOUT %r" % RHO), "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
        "  nom_mail= HAUT F_HAUT PRESSION 10.\n",
        "  nom_mail= BAS N_BAS UZ\n" + deux("N_X0 UX") + deux("N_Y0 UY"), controle,
        "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n" % type_contact,
        autres="para_syteme_lineaire\n" + para + autres, tete=tete)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    return 2


# the column of flambage_colonne: 20-node hexahedra, clamped at x = 0, compressed on x = L;
# Euler's critical load of the clamped-free column, as a pressure on its end (about 103)
COLONNE_L, COLONNE_B, COLONNE_H, COLONNE_E = 20.0, 1.0, 2.0, 200000.0
COLONNE_PCR = (math.pi ** 2 * COLONNE_E * COLONNE_H * COLONNE_B ** 3 / 12 / (4 * COLONNE_L ** 2)
               / (COLONNE_B * COLONNE_H))


def colonne(rep, racine, para, controle, pression, tete="TYPE_DE_CALCUL\nnon_dynamique\n", nx=10, suiveuse=True):
    """The column compressed by the pressure given on its end (with suiveuse False, a
    traction of that value along -x that keeps its direction). Writes racine.info; returns
    the number of meshes."""
    coords, elements, refs = kv.genere_maillage.poutre(COLONNE_L, COLONNE_B, COLONNE_H, nx, 1, 1, True)
    base = refs["N_ENC"]
    refs["N_ENC_Y"] = [n for n in base if abs(coords[n - 1][1] - COLONNE_B / 2) < 1e-9]
    refs["N_ENC_Z"] = [n for n in base if abs(coords[n - 1][2] - COLONNE_H / 2) < 1e-9]
    refs["N_ENC_X"] = [n for n in base if n not in refs["N_ENC_Y"] + refs["N_ENC_Z"]]
    maillage = kv.kor_lis(rep, racine, "COLONNE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage, ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (COLONNE_E, NU)), "  E_POUTRE %r\n" % RHO,
        "  F_BOUT PRESSION %r\n" % pression if suiveuse else "  F_BOUT UNIFORME %r 0. 0.\n" % -pression, "  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n", controle,
        apres_controle="para_syteme_lineaire\n" + para, tete=tete)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    return 1


def deplacements(rep, racine, nb):
    """[(ux, uy, uz)] of every node, mesh after mesh."""
    u = []
    for m in range(1, nb + 1):
        u += kv.lit_dpl(os.path.join(rep, "%s%d_dpl.points" % (racine, m)))
    return u


def ecart_relatif(u, ref):
    """Largest difference of u to ref over the largest displacement of ref."""
    echelle = max(abs(c) for v in ref for c in v)
    return max(abs(a - b) for v, w in zip(u, ref) for a, b in zip(v, w)) / echelle


def lance(exe, ech, rep, racine, nom, code_attendu=0):
    """Runs KVpp: (code, output); a sanitizer report and an exit code other than the one
    expected are failures."""
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == code_attendu, "%s: code de sortie %d au lieu de %d\n%s"
                % (nom, code, code_attendu, kv.fin_de_sortie(sortie)))
    return code, sortie
