"""The explicit schemes with a penalty contact (CONTACT_TYPE 2, factor 1) and the mass
damping C = nu M (AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1, nu = 1e7 /s, twice the lowest
frequency of the parts: the transient is gone well within the run) at 0.5 and 0.7 of the
critical step:
two steel blocks pressed together, the upper one (slave) by 1e-3 on its top, ramped over 2e-5 s
then held to 5e-5 s. Each row ends with exit 0, every slave node of the interface pressing in
the .cont, and the top's force at the static press with the same penalty (non_dynamique).

Tolerance: at rest the explicit state is the static one up to the penalty's factor, which is
taken on the master's geometry of the step (the static run takes it converged): it moves by
the order of the strain (the press, 1e-3 of the height) over the share of the penalty in the
column's compliance, 1 - F / F_one_piece (0.24 here); the fault these rows caught left the
force swinging by 20 % to 30 %.

Rows: central differences (default variant, variants 1 and 2), Zhai, Chung-Lee, Tchamwa (phi 1.01 and 1.05; its variants 2 and 4
refuse the contact), on 2 x 2 x 1 hexahedra in 3D and on the meridian rectangles of QUAD_AXI (2 x 1
cells) in axisymmetry. Tchamwa took the viscous forces at the velocity of t where its step
has that of t + dt: lagging the stiffness by a step, the scheme lost its stability at some
0.7 of its critical step (well within it without damping), the penalty's spring was past that
and the contact forces never settled (3 of 9 nodes released at any time, exit 0). Zhai took
them at the velocity of t too where its step has that of t + dt before the solve: the same
lag (at nu dt = 0.5 its stable step fell to some 0.4 of the undamped one) left the axisymmetric
row at 725 N for 460, one of the three slave nodes released, exit 0. The central differences
took them at V(t) where the step's mid-step velocity V(t) + dt/2 a(t) is at hand: their stable
step fell to some 0.57 of the undamped one at nu dt = 0.7, and at 0.7 of the critical step the
press ended at 127 N for 159 (3D) and 648 for 460 (axisymmetry), a node released, exit 0.
The historical variants 1 and 2 took them at V(t) where their positions come with the
velocity of mid-step: at 0.7 (3D) 184 N for 159 with 3 of 9 nodes pressing, at 0.5 in
axisymmetry 700 N for 460 with a node released. Chung-Lee took them at the velocity of the step
before the state whose forces it computes (the vector of V(t) not yet brought up to the step):
two steps behind the stiffness, its stable step fell to 0.54 of the undamped one at nu dt = 0.3,
and at 0.7 of its step the 3D press ended at 114 N for 159, a node released, exit 0.
In the sanitized build: the Tchamwa rows only."""
import os

import contact_commun as cc
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
PRESSE = 1e-3
SCHEMAS = [
    ("differences centrees", "dynamique_explicite\n"),
    ("differences centrees variante 1", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 1\n"),
    ("differences centrees variante 2", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 2\n"),
    ("Zhai", "dynamique_explicite_zhai\n"),
    ("Chung-Lee", "dynamique_explicite_chung_lee\n"),
    ("Tchamwa", "dynamique_explicite_tchamwa\n"),
    ("Tchamwa phi 1.05", "dynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n  phi= 1.05\n"),
]
MODELES = ("3D", "axisymetrique")
PAS = (0.5, 0.7)  # of the critical step


def maillages(rep, modele, un_corps):
    """The records of the meshes; the slave mesh first, its bottom nodes N_BAS, the master's
    top faces or edges (its reference) and the driven nodes N_HAUT."""
    if modele == "3D":
        lignes = cc.grille(0.0, 1.0, 2)
        if un_corps:
            c, e, r = cc.bloc(lignes, lignes, cc.grille(0.0, 1.0, 2))
            return cc.ecrit_maillage(rep, "un", "HAUT", c, e, "HEXAEDRE LINEAIRE", r), None
        ch, eh, rh = cc.bloc(lignes, lignes, cc.grille(0.5, 1.0, 1))
        cb, eb, rb = cc.bloc(lignes, lignes, cc.grille(0.0, 0.5, 1))
        return (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
                + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb)), "F_HAUT"
    r = cc.grille(0.0, 1.0, 2)
    if un_corps:
        c, e, rf = cc.rectangle_axi(r, cc.grille(0.0, 1.0, 2))
        return cc.ecrit_maillage(rep, "un", "HAUT", c, e, "QUAD_AXI LINEAIRE", rf), None
    ch, eh, rh = cc.rectangle_axi(r, cc.grille(0.5, 1.0, 1))
    cb, eb, rb = cc.rectangle_axi(r, cc.grille(0.0, 0.5, 1))
    return (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "QUAD_AXI LINEAIRE", rh)
            + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "QUAD_AXI LINEAIRE", rb)), "A_HAUT"


def commande(rep, modele, schema, un_corps=False, coef=0.5, penalisation=1.):
    texte_m, face = maillages(rep, modele, un_corps)
    corps = ["HAUT"] if un_corps else ["HAUT", "BAS"]
    if modele == "3D":
        v = "UZ"
        blocages = "".join("  nom_mail= %s N_X0 UX\n  nom_mail= %s N_Y0 UY\n" % (m, m) for m in corps)
    else:
        v = "UY"
        blocages = "".join("  nom_mail= %s N_AXE UX\n" % m for m in corps)
    blocages += "  nom_mail= %s N_BAS %s\n" % (corps[-1], v)
    statique = schema is None
    if statique:
        blocages += "  nom_mail= HAUT N_HAUT '%s= %r'\n" % (v, -PRESSE)
        controle = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
        autres, type_calcul, courbes = "", "non_dynamique\n", ""
    else:
        blocages += "  nom_mail= HAUT N_HAUT '%s= COURBE_CHARGE: cz ECHELLE: %r'\n" % (v, -PRESSE)
        controle = "  DELTAt COEF_PASCRITIQUE %r\n  TEMPSFIN 5.e-5\n  SAUVEGARDE 0\n  MAXINCRE 200000\n" % coef
        autres = ("para_dedies_dynamique\n  AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1\n"
                  "  VISCOSITE_ARTIFICIELLE 1.e7\n")
        type_calcul = schema
        courbes = "les_courbes_1D\n  cz CPL1D DdlP 0. 0. 2.e-5 1. 1. 1. FdlP\n"
    texte = ("TYPE_DE_CALCUL\n" + type_calcul + texte_m
             + ("" if un_corps else "domaine_esclave\n  1\n") + courbes
             + "choix_materiaux\n" + "".join("  nom_mail= %s E_TOUT ACIER\n" % m for m in corps)
             + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
             + "masse_volumique\n" + "".join("  nom_mail= %s E_TOUT %r\n" % (m, RHO) for m in corps)
             + ("" if un_corps else "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS %s\n" % face)
             + "charges\nblocages\n" + blocages + "controle\n" + controle + autres
             + ("" if un_corps else "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n" % penalisation)
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)


def force(ech, rep, nom, modele):
    F = kv.resultante_reac(rep, "N_HAUT", "p.reac")
    if not ech.verifie(F is not None, "%s: pas de force dans le .reac" % nom):
        return None
    return abs(F[2 if modele == "3D" else 1])


def calcule(exe, ech, modele, schema, nom, un_corps=False, coef=0.5, penalisation=1., dossier="contact_explicite_amorti"):
    rep = kv.dossier(dossier)
    commande(rep, modele, schema, un_corps, coef, penalisation)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    return (force(ech, rep, nom, modele), rep) if ok else (None, rep)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    schemas = [s for s in SCHEMAS if s[0].startswith("Tchamwa")] if kv.sanitise(exe) else SCHEMAS
    for modele in MODELES:
        F_un, _ = calcule(exe, ech, modele, None, "%s en un corps" % modele, un_corps=True)
        F_ref, rep = calcule(exe, ech, modele, None, "%s non_dynamique" % modele)
        if F_un is None or F_ref is None:
            continue
        nb_esclaves = len(cc.lit_cont(os.path.join(rep, "p.cont"))[0])
        tol = PRESSE * (1. - F_ref / F_un)
        for (nom_schema, schema), coef in [(s, c) for c in PAS for s in schemas]:
            nom = "%s %s pas %g" % (modele, nom_schema, coef)
            F, rep = calcule(exe, ech, modele, schema, nom, coef=coef)
            if F is None:
                continue
            ecart = abs(F - F_ref) / F_ref
            ech.verifie(ecart <= tol, "%s: force %.9g pour la presse statique %.9g (ecart %.3g, tolerance %.3g)"
                        % (nom, F, F_ref, ecart, tol))
            n = len(cc.lit_cont(os.path.join(rep, "p.cont"))[0])
            ech.verifie(n == nb_esclaves, "%s: %d noeuds esclaves au .cont pour %d" % (nom, n, nb_esclaves))
            print("%-42s F= %.9g (statique %.9g, ecart %.2g, tolerance %.2g), %d noeuds" % (nom, F, F_ref, ecart, tol, n))
    ech.fin()


if __name__ == "__main__":
    main()
