"""Bars of MOONEY_RIVLIN_1D stretched to twice their length, against the closed form.

Three POUT BIE1 bars in a line (0 - 300 - 700 - 1000 mm, section 100 mm^2), held at x = 0 and
across the line. For the law, a bar of stretch l carries the Cauchy stress
    sigma = 2 (l^2 - 1/l) (C10 + C01/l),  so  sigma(2) = 7 C10 + 3.5 C01,
and keeps its section (the law reports no bulk modulus). Two ways to reach l = 2, for a
Mooney-Rivlin bar and a neo-Hookean one (C01 = 0):
1. the end moved by 1000 mm (imposed displacement): every point gives Sig11 = sigma(2) and the
   Almansi strain 3/8; the support carries sigma(2) times the section;
2. the end pulled by the force sigma(2) times the section (sigma increases with l, so the
   stretch is unique): the end moves by 1000 mm and the middle nodes stay in proportion.
All to 1e-6 relative."""
import os
import re

import kvcases as kv

COORDS = [(0.0, 0.0, 0.0), (300.0, 0.0, 0.0), (700.0, 0.0, 0.0), (1000.0, 0.0, 0.0)]
ELEMENTS = [(1, 2), (2, 3), (3, 4)]
SECTION = 100.0
LOIS = [("mooney_rivlin", 0.145, 0.0167), ("neo_hooke", 1.92505, 0.0)]
TOL = 1e-6


def sigma(l, c10, c01):
    return 2 * (l * l - 1 / l) * (c10 + c01 / l)


def texte(c10, c01, maillage, impose):
    s2 = sigma(2.0, c10, c01)
    charges = "" if impose else "  N_DROITE PONCTUELLE %r 0. 0.\n" % (s2 * SECTION)
    bout = "  N_DROITE 'UX= 1000.' UY UZ\n" if impose else "  N_DROITE UY UZ\n"
    return kv.commande(
        maillage, ("  E_TOUT GOMME\n", "  GOMME MOONEY_RIVLIN_1D\n    C01= %r C10= %r\n" % (c01, c10)),
        "  E_TOUT 1.e-9\nsections\n  E_TOUT %r\n" % SECTION, charges,
        "  N_GAUCHE UX UY UZ\n  N_MILIEU UY UZ\n" + bout,
        "  DELTAt 0.125\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global\n  Almansi\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    refs = {"N_GAUCHE": [1], "N_MILIEU": [2, 3], "N_DROITE": [4], "E_TOUT": [1, 2, 3]}
    for nom, c10, c01 in LOIS:
        s2 = sigma(2.0, c10, c01)
        for impose in (True, False):
            quoi = "%s, %s" % (nom, "deplacement impose" if impose else "force imposee")
            rep = kv.dossier("barre_" + nom)
            maillage = kv.kor_lis(rep, "barre", "BARRE", COORDS, [list(e) for e in ELEMENTS], "POUT BIE1", refs)
            kv.ecrit(os.path.join(rep, "barre.info"), texte(c10, c01, maillage, impose))
            code, sortie = kv.lance(exe, rep, "barre")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
            if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
                continue
            res = open(os.path.join(rep, "barre.res")).read()
            sig = [float(x) for x in re.findall(r"Sig11\s+(\S+)", res)]
            eps = [float(x) for x in re.findall(r"eps11\s+(\S+)", res)]
            ech.verifie(len(sig) == len(ELEMENTS) and all(abs(s - s2) <= TOL * s2 for s in sig),
                        "%s: Sig11 %s au lieu de 7 C10 + 3.5 C01 = %r" % (quoi, sig, s2))
            ech.verifie(len(eps) == len(ELEMENTS) and all(abs(e - 0.375) <= TOL for e in eps),
                        "%s: eps11 %s au lieu de 0.375" % (quoi, eps))
            u = kv.lit_dpl(os.path.join(rep, "barre1_dpl.points"))
            ech.verifie(all(abs(u[n][0] - COORDS[n][0]) <= TOL * 1000.0 for n in range(len(COORDS))),
                        "%s: deplacements %s au lieu de x (l = 2)" % (quoi, [v[0] for v in u]))
            if impose:
                reac = re.search(r"nom_ref N_GAUCHE\s+F=\s*(\S+)", open(os.path.join(rep, "barre.reac")).read())
                f = float(reac.group(1)) if reac else 0.0
                ech.verifie(abs(f / SECTION - s2) <= TOL * s2,
                            "%s: reaction / section %r au lieu de %r" % (quoi, f / SECTION, s2))
            print("%s: C10 %r C01 %r, Sig11 %s (7 C10 + 3.5 C01 = %.6g), bout %.9g"
                  % (quoi, c10, c01, sig, s2, u[-1][0]))
    ech.fin()


if __name__ == "__main__":
    main()
