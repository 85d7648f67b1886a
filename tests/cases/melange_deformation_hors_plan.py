"""A mixture whose proportion follows a strain quantity of the point, at a plane-stress point,
against the same mixture of the 3D laws on a block in the same state.

A bar 10 x 2 x 0.5 is stretched along x by an imposed end displacement, its sides free: a
uniaxial stress, where eps33 = eps22 across the plane. The proportion p = c x of the mixture
LOI_DES_MELANGES_EN_SIGMA of two laws of E 20000 and 10000 follows the quantity x of each row
(def_equivalente, def_duale_mises, def_duale_mises_maxi, Spherique_eps), so that sigma11
depends on the strain across the plane through x. Rows: the plane-stress law ISOELAS2D_C on a
membrane in space and on a plane element, LOI_CONTRAINTES_PLANES over the mixture of ISOELAS
on a membrane, MAXWELL2D_C of a vanishing flow on a membrane, LOI_CONTRAINTES_PLANES_DOUBLE over the
mixture of ISOELAS on a bar (dimension 1 in the table); each in one step and in four
(the cumulated def_equivalente adds the increments across the plane). The reference is the
block of the 3D laws (ISOELAS, MAXWELL3D). The plane point takes the strain across the plane
of its law's last computation: at the converged state it is that of the state to the
equilibrium's precision (1e-11 of the forces), so sigma11 agrees to 1e-8 of the block's (a
point that took eps33 = 0 is 3e-2 away).
"""
import kvcases as kv

TOL = 1e-8

CONTROLE = """controle
  DELTAt %g
  TEMPSFIN 1.
  ITERATIONS 30
  PRECISION 1.e-11
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_P
  Sigma_principale
_fin_point_info_
"""

BLOC = """dimension 3
TYPE_DE_CALCUL
non_dynamique
nom_maillage P
noeuds
  8 NOEUDS
  1  0. 0. 0.
  2 10. 0. 0.
  3 10. 2. 0.
  4  0. 2. 0.
  5  0. 0. 0.5
  6 10. 0. 0.5
  7 10. 2. 0.5
  8  0. 2. 0.5
elements
  1 ELEMENTS
  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8
 N_GAUCHE 1 4 5 8
 N_Y0 1 2 5 6
 N_Z0 1 2 3 4
 N_DROITE 2 3 6 7
 E_P 1
choix_materiaux
  E_P ACIER
materiaux
  ACIER %(loi)s
masse_volumique
  E_P 7.8e-9
charges
blocages
  N_GAUCHE UX
  N_DROITE 'UX= 0.05'
  N_Y0 UY
  N_Z0 UZ
"""

PLAQUE = """dimension %(dim)d
TYPE_DE_CALCUL
non_dynamique
nom_maillage P
noeuds
  4 NOEUDS
  1  0. 0.%(z)s
  2 10. 0.%(z)s
  3 10. 2.%(z)s
  4  0. 2.%(z)s
elements
  1 ELEMENTS
  1 QUADRANGLE LINEAIRE 1 2 3 4
 N_GAUCHE 1 4
 N_COIN 1
 N_TOUS 1 2 3 4
 N_DROITE 2 3
 E_P 1
choix_materiaux
  E_P ACIER
materiaux
  ACIER %(loi)s
masse_volumique
  E_P 7.8e-9
epaisseurs
  E_P 0.5
charges
blocages
  N_GAUCHE UX
  N_DROITE 'UX= 0.05'
  N_COIN UY
%(uz)s"""

BARRE = """dimension 3
TYPE_DE_CALCUL
non_dynamique
nom_maillage B
noeuds
  2 NOEUDS
  1  0. 0. 0.
  2 10. 0. 0.
elements
  1 ELEMENTS
  1 POUT BIE1 1 2
 N_GAUCHE 1
 N_DROITE 2
 N_TOUS 1 2
 E_P 1
choix_materiaux
  E_P ACIER
materiaux
  ACIER %(loi)s
masse_volumique
  E_P 7.8e-9
sections
  E_P 1.
charges
blocages
  N_GAUCHE UX
  N_DROITE 'UX= 0.05'
  N_TOUS UY UZ
"""

# the quantity and the slope c of p = c x (p about 0.4 to 0.6 along the path)
GRANDEURS = (("def_equivalente", 100.), ("def_duale_mises", 100.), ("def_duale_mises_maxi", 100.),
             ("Spherique_eps", 300.))


def melange(grandeur, c, loi1, loi2, retrait=""):
    return ("LOI_DES_MELANGES_EN_SIGMA\n"
            "{r}    grandeur_proportion= {g} valeur_aux_noeuds= 0 avec_fonction_proportion_\n"
            "{r}    fonction_prop= COURBEPOLYNOMIALE\n"
            "{r}      debut_coef= 0. {c} fin_coef\n"
            "{r}    {l1}\n"
            "{r}    {l2}\n"
            "{r}    fin_liste_lois_elementaires\n").format(r=retrait, g=grandeur, c=c, l1=loi1, l2=loi2)


ISO = ("ISOELAS\n      20000. 0.3", "ISOELAS\n      10000. 0.3")
ISO_C = ("ISOELAS2D_C\n      20000. 0.3", "ISOELAS2D_C\n      10000. 0.3")
MX3 = ("MAXWELL3D\n      E= 20000. nu= 0.3 mu= 1.e15\n      fin_coeff_MAXWELL3D",
       "MAXWELL3D\n      E= 10000. nu= 0.3 mu= 1.e15\n      fin_coeff_MAXWELL3D")
MX_C = ("MAXWELL2D_C\n      E= 20000. nu= 0.3 mu= 1.e15\n      fin_coeff_MAXWELL2D_C",
        "MAXWELL2D_C\n      E= 10000. nu= 0.3 mu= 1.e15\n      fin_coeff_MAXWELL2D_C")


def loi_cp(grandeur, c):
    return ("LOI_CONTRAINTES_PLANES\n"
            "    NEWTON_LOCAL avec_parametres_de_reglage_\n"
            "      tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0.\n"
            "    fin_parametres_reglage_Algo_Newton_\n"
            "    " + melange(grandeur, c, *ISO, retrait="  ") + "  fin_loi_contrainte_plane\n")


def loi_cp2(grandeur, c):
    return ("LOI_CONTRAINTES_PLANES_DOUBLE\n"
            "    NEWTON_LOCAL avec_parametres_de_reglage_\n"
            "      tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0.\n"
            "    fin_parametres_reglage_Algo_Newton_\n"
            "    " + melange(grandeur, c, *ISO, retrait="  ") + "  fin_loi_contrainte_plane_double\n")


# (row, dimension, law text of the plane point, the block's 3D laws)
PLANS = (
    ("membrane ISOELAS2D_C", 3, lambda g, c: melange(g, c, *ISO_C), ISO),
    ("plaque ISOELAS2D_C", 2, lambda g, c: melange(g, c, *ISO_C), ISO),
    ("membrane LOI_CONTRAINTES_PLANES", 3, loi_cp, ISO),
    ("membrane MAXWELL2D_C", 3, lambda g, c: melange(g, c, *MX_C), MX3),
    ("barre LOI_CONTRAINTES_PLANES_DOUBLE", 1, loi_cp2, ISO),
)


def sigma_1(ech, exe, rep, nom, texte, quoi):
    """SigI of the last record of the run's .res; None when the run failed."""
    kv.ecrit("%s/%s.info" % (rep, nom), texte)
    code, sortie = kv.lance(exe, rep, nom)
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return None
    with open("%s/%s.res" % (rep, nom)) as f:
        lignes = f.read().splitlines()
    # "SigI ..." then the values on the next record, or on the same record after the names (a bar)
    valeurs = []
    for i, l in enumerate(lignes):
        mots = l.split()
        if mots[:1] == ["SigI"]:
            nombres = [m for m in mots if m[:1].isdigit() or m[:1] in "-."]
            if nombres or i + 1 < len(lignes):
                valeurs.append(nombres[0] if nombres else lignes[i + 1].split()[0])
    if not ech.verifie(valeurs, "%s: pas de contraintes principales" % quoi):
        return None
    return float(valeurs[-1])


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("melange_hors_plan")
    # the sanitized run: four steps, the cumulated and the trace quantities only
    sanitise = kv.sanitise(exe)
    pas = (0.25,) if sanitise else (1., 0.25)
    grandeurs = [g for g in GRANDEURS if g[0] in ("def_equivalente", "Spherique_eps")] if sanitise else GRANDEURS
    blocs = {}
    for dt in pas:
        for grandeur, c in grandeurs:
            for nom_plan, dim, loi_plan, lois_3D in PLANS:
                cle = (dt, grandeur, lois_3D)
                quoi = "%s, %s, pas %g" % (nom_plan, grandeur, dt)
                if cle not in blocs:
                    texte = BLOC % {"loi": melange(grandeur, c, *lois_3D)} + CONTROLE % dt
                    blocs[cle] = sigma_1(ech, exe, rep, "b%d" % len(blocs), texte, "bloc de " + quoi)
                ref = blocs[cle]
                if dim == 1:
                    texte = BARRE % {"loi": loi_plan(grandeur, c)} + CONTROLE % dt
                else:
                    texte = PLAQUE % {"dim": dim, "z": " 0." if dim == 3 else "", "loi": loi_plan(grandeur, c),
                                      "uz": "  N_TOUS UZ\n" if dim == 3 else ""} + CONTROLE % dt
                s = sigma_1(ech, exe, rep, "p", texte, quoi)
                if ref is None or s is None:
                    continue
                ech.verifie(abs(s - ref) <= TOL * abs(ref),
                            "%s: sigma11 %.12g, le bloc %.12g (ecart relatif %.2g)" % (quoi, s, ref, (s - ref) / ref))
                print("%-34s %-22s pas %-4g sigma11 %.10g bloc %.10g" % (nom_plan, grandeur, dt, s, ref))
    ech.fin()


if __name__ == "__main__":
    main()
