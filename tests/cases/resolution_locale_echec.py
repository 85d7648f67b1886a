"""A plane-stress wrapper whose local iterations do not converge fails its point like any
law that fails, so that the step is cut; it never hands out a stress computed at the
transverse ratios of t.

MOONEY_RIVLIN_3D (C10 0.145, C01 0.0167, K 100) stretched to l = 1.6 in one step, both ends
prescribed, ITERATIONS 5, its transverse stresses driven to zero by NEWTON_LOCAL:
  - a POUT BIE1 bar with LOI_CONTRAINTES_PLANES_DOUBLE (the local Newton on b/b0, h/h0);
  - two membrane quadrangles with LOI_CONTRAINTES_PLANES (the Newton on h/h0), free to
    narrow in their plane, so in uniaxial stress too.
In one step the local Newton diverges: the point fails, the step is cut, and the later
increments reach l = 1.6. The answer is the uniaxial stress of the potential at l = 1.6,
computed below from the potential itself (principal stretches l, m, m; sigma_i =
(1/V) dW/d ln(l_i); m from sigma_2 = 0): sigma11 = 0.59917, m = 0.79136. With the wrapper's
default local tolerances (absolute 0.005 on the transverse stress) the bar gets it to 5e-4;
with tight ones both elements get it to 1e-6, and the membrane's width shrinks by m.
"""
import math
import os
import re

import kvcases as kv

C10, C01, K = 0.145, 0.0167, 100.0
LAMBDA = 1.6


def W(l):
    """Mooney-Rivlin potential on the reduced invariants, volumetric part K(1 - (1 + ln V)/V)."""
    V = l[0] * l[1] * l[2]
    I1 = l[0] ** 2 + l[1] ** 2 + l[2] ** 2
    I2 = (l[0] * l[1]) ** 2 + (l[1] * l[2]) ** 2 + (l[0] * l[2]) ** 2
    return C10 * (I1 * V ** (-2.0 / 3.0) - 3.0) + C01 * (I2 * V ** (-4.0 / 3.0) - 3.0) + K * (1.0 - (1.0 + math.log(V)) / V)


def cauchy(l, i, h=1e-5):
    a, b = list(l), list(l)
    a[i] *= math.exp(h)
    b[i] *= math.exp(-h)
    return (W(a) - W(b)) / (2.0 * h) / (l[0] * l[1] * l[2])


def uniaxial(lam):
    """(sigma11, lateral stretch) of the potential in uniaxial stress."""
    bas, haut = 0.3, 1.0
    for _ in range(200):
        m = 0.5 * (bas + haut)
        if cauchy([lam, m, m], 1) > 0.0:
            haut = m
        else:
            bas = m
    return cauchy([lam, m, m], 0), m


LOI = "    MOONEY_RIVLIN_3D\n      C01= %r  C10= %r  K= %r\n" % (C01, C10, K)
SERRE = ("avec_parametres_de_reglage_\n      tolerance_residu_ 1.e-12 tolerance_residu_rel_ 0. "
         "nb_iteration_maxi_ 20\n    fin_parametres_reglage_Algo_Newton_")
CONTROLE = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 5\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
RESULTATS = "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_ALL\n  Cauchy_global\n"


def barre(rep, racine, reglages):
    maillage = ("nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\nelements\n  1 ELEMENTS\n"
                "  1 POUT BIE1 1 2\n N_1 1\n N_2 2\n E_ALL 1\n")
    texte = kv.commande(
        maillage,
        ("  E_ALL MAT\n", "  MAT LOI_CONTRAINTES_PLANES_DOUBLE\n    NEWTON_LOCAL " + reglages + "\n" + LOI
         + "  fin_loi_contrainte_plane_double\n"),
        "  E_ALL 1.\nsections\n  E_ALL 1.\nvariation_section\n  E_ALL 0\n", "",
        "  N_1 UX UY UZ\n  N_2 'UX= %r' UY UZ\n" % (LAMBDA - 1.0), CONTROLE, resultats=RESULTATS)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def membrane(rep, racine, reglages):
    coords = [(0.0, 0.0, 0.0), (0.5, 0.0, 0.0), (1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.5, 1.0, 0.0), (1.0, 1.0, 0.0)]
    refs = {"N_G": [1, 4], "N_D": [3, 6], "N_1": [1], "N_TOUS": [1, 2, 3, 4, 5, 6], "E_ALL": [1, 2]}
    maillage = kv.kor_lis(rep, racine, "PLAQUE", coords, [[1, 2, 5, 4], [2, 3, 6, 5]], "QUADRANGLE LINEAIRE", refs)
    texte = kv.commande(
        maillage,
        ("  E_ALL MAT\n", "  MAT LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL " + reglages + "\n" + LOI
         + "  fin_loi_contrainte_plane\n"),
        "  E_ALL 1.\nepaisseurs\n  E_ALL 0.1\n", "",
        "  N_G UX\n  N_1 UY\n  N_D 'UX= %r'\n  N_TOUS UZ\n" % (LAMBDA - 1.0), CONTROLE, resultats=RESULTATS)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def sig11(chemin):
    """sigma11 of every integration point of a .res."""
    with open(chemin) as f:
        lignes = [l for l in f.read().splitlines() if l.strip()]
    valeurs = []
    for i, l in enumerate(lignes):
        mots = l.split()
        if mots and mots[0] == "Sig11":
            # a bar gives the value on the line, a membrane the line of values below its names
            valeurs.append(float(mots[1]) if len(mots) == 2 else float(lignes[i + 1].split()[0]))
    return valeurs


def largeur(chemin):
    """y at t+dt of node 4 (at y = 1 initially) from a .ddl listing."""
    with open(chemin) as f:
        texte = f.read()
    m = re.search(r"Numero  : \[ 4 \].*?Coord a t\+dt:\s*(\S+)\s+(\S+)", texte, re.S)
    return float(m.group(2)) if m else None


# name, writer, local settings, tolerance on sigma11, message of the failed local Newton
CAS = [
    ("barre CP2, reglages par defaut", barre, "", 5e-4, "sig22_33(bsurb0,hsurh0)=(0,0)"),
    ("barre CP2, reglages serres", barre, SERRE, 1e-6, "sig22_33(bsurb0,hsurh0)=(0,0)"),
    ("membrane CP, reglages serres", membrane, SERRE, 1e-6, "sig33(hsurh0)=0"),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    s_ref, m_ref = uniaxial(LAMBDA)
    print("reference: sigma11 %.8g, rapport lateral %.8g" % (s_ref, m_ref))
    for nom, ecrit, reglages, tol, equation in CAS:
        rep = kv.dossier("resolution_locale")
        ecrit(rep, "cas", reglages)
        code, sortie = kv.lance(exe, rep, "cas")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        # the first try fails at the point, and the step is cut
        ech.verifie("non convergence sur l'algo de la resolution de " + equation in sortie,
                    "%s: pas d'echec de la resolution locale\n%s" % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie("la loi est en echec" in sortie and "NON convergence due a la loi de comportement" in sortie,
                    "%s: l'echec local n'est pas celui de la loi\n%s" % (nom, kv.fin_de_sortie(sortie)))
        n = len(kv.increments(sortie))
        ech.verifie(n > 2, "%s: %d essais d'increment, le pas n'a pas ete coupe" % (nom, n))
        s = sig11(os.path.join(rep, "cas.res"))
        if ech.verifie(len(s) > 0, "%s: pas de contrainte dans cas.res" % nom):
            ecart = max(abs(v - s_ref) for v in s) / s_ref
            ech.verifie(ecart <= tol, "%s: sigma11 %s au lieu de %.8g (ecart %.2g)" % (nom, s, s_ref, ecart))
            print("%-34s code %d, %d essais, sigma11 %.8g (ecart %.2g)" % (nom, code, n, s[0], ecart))
        if ecrit is membrane:
            y = largeur(os.path.join(rep, "cas.ddl"))
            ech.verifie(y is not None and abs(y - m_ref) <= 1e-6,
                        "%s: largeur %s au lieu de %.8g" % (nom, y, m_ref))
            print("%-34s largeur %.8g" % (nom, y if y is not None else float("nan")))
    ech.fin()


if __name__ == "__main__":
    main()
