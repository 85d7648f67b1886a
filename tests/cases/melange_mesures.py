"""The strain measure of the laws held by a mixture, a sum or a wrapper: that of the outer law.

A block of one hexahedron is stretched along x to 40 % in four increments, its other faces held
(uniaxial strain): every law at a point sees the same strain, so the stress of a mixture
LOI_DES_MELANGES_EN_SIGMA of constant proportion p is p sigma1 + (1 - p) sigma2 of its two laws
run alone under the same measure, and that of LOI_ADDITIVE_EN_SIGMA sigma1 + sigma2. Rows: ISOELAS
with a hyperelastic law (TRELOAR), a plastic one (PRANDTL_REUSS) and another ISOELAS, each under
Almansi and the logarithmic measure, the measure given after the mixture's last record; the
mixture and the sum with TRELOAR also served by LOI_VIA_UMAT in its internal mode. The
components are computed from the one strain, so every diagonal component agrees to round-off
(1e-12 of the row's largest stress; the equilibrium is the held faces').

A law held that names a measure of its own other than the outer law's would be computed on the
outer law's strain: it is refused at reading with both laws, both measures and its line; the same
measure on both is taken. So is the law of a material that LOI_VIA_UMAT in its internal mode
names, which receives the strain of the umat law's measure.
"""
import os
import re

import kvcases as kv

TOL = 1e-12
P = 0.3
LOG = "DEFORMATION_LOGARITHMIQUE"
ALM = "DEFORMATION_STANDART"

COURBES = ("les_courbes_1D\n  ecr COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
           "      Coordonnee dim= 2 0. 20.\n      Coordonnee dim= 2 10. 120.\n"
           "    Fin_des_coordonnees_des_points\n"
           "  rampe COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
           "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n")
ISOELAS = "ISOELAS\n      1000. 0.3\n"
AUTRES = [("TRELOAR", "TRELOAR\n      2000. 500.\n"),
          ("PRANDTL_REUSS", "PRANDTL_REUSS\n      E= 1000. nu= 0.3\n      loi_ecrouissage ecr\n"),
          ("ISOELAS", "ISOELAS\n      400. 0.2\n")]
PROPORTION = ("    grandeur_proportion= def_equivalente valeur_aux_noeuds= 0 avec_fonction_proportion_\n"
              "    fonction_prop= COURBEPOLYNOMIALE\n      debut_coef= %r fin_coef\n" % P)


# LOI_VIA_UMAT in its internal mode serving the law of the material SERV (the measure, then SERV)
UMAT_SERVI = ("LOI_VIA_UMAT\n    nom_de_la_loi= SERV  categorie= CAT_MECANIQUE  dim_loi= 3\n"
              "    utilisation_umat_interne\n    fin_loi_Umat\n%s  SERV %s")


def queue(mesure):
    return "    type_de_deformation %s\n" % mesure if mesure else ""


def melange(l1, l2, mesure, m1="", m2=""):
    return ("LOI_DES_MELANGES_EN_SIGMA\n" + PROPORTION + "    " + l1 + queue(m1) + "    " + l2 + queue(m2)
            + "    fin_liste_lois_elementaires\n" + queue(mesure))


def somme(l1, l2, mesure, m1="", m2=""):
    return ("LOI_ADDITIVE_EN_SIGMA\n    " + l1 + queue(m1) + "    " + l2 + queue(m2)
            + "    fin_liste_lois_elementaires\n" + queue(mesure))


def calcule(exe, nom, materiau):
    """(the diagonal of the Cauchy stress at each integration point at the end, or None; the
    output)."""
    rep = kv.dossier("melange_mesures_" + re.sub(r"\W+", "_", nom))
    texte = ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n" + kv.BLOC_HEXAEDRE
             + " N_YL 3 4 7 8\n N_ZL 5 6 7 8\n E_B 1\n" + COURBES
             + "choix_materiaux\n  E_B MAT\nmateriaux\n  MAT " + materiau
             + "masse_volumique\n  E_B 1.e-9\nblocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_YL UY\n  N_ZL UZ\n"
               "  N_XL 'UX= COURBE_CHARGE: rampe ECHELLE: 4.'\n"
               "controle\n  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1e-11\n  SAUVEGARDE 0\n"
               "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_B\n  Cauchy_global\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "m.info"), texte)
    code, sortie = kv.lance(exe, rep, "m")
    if code != 0 or kv.rapport_sanitizer(sortie):
        return None, sortie
    tenseurs = kv.lit_res_cauchy(os.path.join(rep, "m.res"))
    return [[t[i][i] for i in range(3)] for t in tenseurs], sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    seules = {}

    def seule(loi, mesure):
        if (loi, mesure) not in seules:
            seules[(loi, mesure)] = calcule(exe, "seule", loi + queue(mesure))[0]
        return seules[(loi, mesure)]

    for mesure in (ALM, LOG):
        for nom, autre in AUTRES:
            a, b = seule(ISOELAS, mesure), seule(autre, mesure)
            if not ech.verifie(a is not None and b is not None,
                               "ISOELAS ou %s seule (%s) ne tourne pas" % (nom, mesure)):
                continue
            for genre, poids, loi in (("melange", (P, 1. - P), melange), ("somme", (1., 1.), somme)):
              variantes = [("%s de ISOELAS et %s, %s" % (genre, nom, mesure), loi(ISOELAS, autre, mesure))]
              if nom == "TRELOAR":
                  # served by LOI_VIA_UMAT in its internal mode, in the umat law's measure
                  variantes.append(("%s de ISOELAS et %s servi par umat interne, %s" % (genre, nom, mesure),
                                    UMAT_SERVI % (queue(mesure), loi(ISOELAS, autre, ""))))
              for cas, materiau in variantes:
                res, sortie = calcule(exe, cas, materiau)
                if not ech.verifie(res is not None and len(res) == len(a) > 0,
                                   "%s: %s" % (cas, kv.fin_de_sortie(sortie, 15))):
                    continue
                grand = max(abs(x) for pas in a + b for x in pas)
                ecart = max(abs(r - poids[0] * x - poids[1] * y) for pr, pa, pb in zip(res, a, b)
                            for r, x, y in zip(pr, pa, pb)) / grand
                print("%-72s ecart %.2e de %.6g" % (cas, ecart, grand))
                ech.verifie(ecart <= TOL, "%s: a %.2e des lois seules ponderees" % (cas, ecart))

    # the measure named by a law held: refused when it is not the outer law's, taken when it is
    tr = AUTRES[0][1]
    umat = ("LOI_VIA_UMAT\n    nom_de_la_loi= ELA  categorie= CAT_MECANIQUE  dim_loi= 3\n"
            "    utilisation_umat_interne\n    fin_loi_Umat\n%s  ELA " + ISOELAS + "%s")
    cp = ("LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL\n    " + ISOELAS + "%s    fin_loi_contrainte_plane\n%s")
    for cas, materiau, refus in (
            ("melange, mesure sur les lois seules", melange(ISOELAS, tr, "", LOG, LOG), "LOI_DES_MELANGES_EN_SIGMA"),
            ("melange, mesure sur la seconde loi", melange(ISOELAS, tr, LOG, "", ALM), "LOI_DES_MELANGES_EN_SIGMA"),
            ("somme, mesure sur la premiere loi", somme(ISOELAS, tr, "", LOG), "LOI_ADDITIVE_EN_SIGMA"),
            ("contraintes planes sur ISOELAS log", cp % (queue(LOG), ""), "LOI_CONTRAINTES_PLANES"),
            ("umat interne sur ISOELAS log", umat % ("", queue(LOG)), "LOI_VIA_UMAT"),
            ("melange, la meme mesure partout", melange(ISOELAS, tr, LOG, LOG, LOG), None)):
        res, sortie = calcule(exe, cas, materiau)
        if refus is None:
            attendu = seule(melange(ISOELAS, tr, LOG), "")
            ech.verifie(res is not None and res == attendu, "%s: %s" % (cas, kv.fin_de_sortie(sortie, 15)))
            continue
        message = re.search(r"erreur en lecture de la loi (\S+) : "
                            r"(?:sa loi interne (\S+)|la loi (\S+) du materiau ELA) donne la mesure de deformation "
                            r"(\S+) \(fichier m\.info ligne (\d+)\)", sortie)
        print("%-60s %s" % (cas, message.group(0) if message else "pas de refus"))
        if ech.verifie(res is None and message is not None, "%s: pas refuse a la lecture\n%s"
                       % (cas, kv.fin_de_sortie(sortie, 15))):
            # the umat law's own refusal comes once the materials are read
            ech.verifie(message.group(1) == refus and (refus == "LOI_VIA_UMAT" or "materiaux" in sortie),
                        "%s: %s" % (cas, message.group(0)))
    ech.fin()


if __name__ == "__main__":
    main()
