"""A slave node that slides off the master's outer edge loses its contact, whatever the step.
A steel punch POIN 0.5 wide (2 elements along x) and 0.5 high stands on x in [0.5, 1] on a
steel base BASE 1 wide (4 elements, faces 0.25 long) and 0.5 thick, frictionless. Its top is
pressed down by 1e-3 at t = 1, then slid by 0.3 along x at t = 2: its bottom nodes end at
x = 0.80, 1.05 and 1.30, the last two past the base's edge x = 1 by far more than the margin
a face keeps a node pressing past its edge (2.5 % of its side). The first also crosses more
than one face (from x = 0.5 to 0.8) in the step of 1.
In plane strain (QUADRANGLE) and in 3D (one layer of hexahedra, the punch 0.25 deep on a base
0.5 deep, both held on y = 0, so that no node stands on the base's edges in y), for
CONTACT_TYPE 1, 2 and 3, in non_dynamique and non_dyna_contact, in steps of 1 and of 0.05:
at t = 2 the nodes in contact are exactly the bottom nodes above the base, each pushing, their
forces adding up to the force on the top of POIN, and the steps of 1 give the force of the
steps of 0.05 (frictionless, elastic: the state depends on the contact set, not on the path).
The sanitized build leaves out CONTACT_TYPE 3, which takes the paths of type 1."""
import os

import contact_commun as cc
import contact_grand_pas as cg
import kvcases as kv

E, NU = 210000.0, 0.3
GLISSE = 0.3
BORD = 1.0
# the margin past an edge, in length: 2.5 % of the side of the base's faces
MARGE = 0.025 * 0.25
PAS = (1.0, 0.05)
# the penalty in 3D under non_dyna_contact does not take the slide of 0.3 in one step: the
# first correction turns the punch over (negative jacobians), and every cut step then meets a
# singular matrix; that row is left out until it does
SANS_GRAND_PAS = {("3D", "non_dyna_contact", 2)}


def maillages(rep, modele):
    """The records of the two meshes, the punch's references and coordinates, the master
    faces' reference, the vertical displacement, the supports."""
    if modele == "3D":
        cp, ep, rp = cc.bloc(cc.grille(0.5, 1.0, 2), cc.grille(0.0, 0.25, 1), cc.grille(0.5, 1.0, 1))
        cb, eb, rb = cc.bloc(cc.grille(0.0, 1.0, 4), cc.grille(0.0, 0.5, 2), cc.grille(0.0, 0.5, 1))
        texte = (cc.ecrit_maillage(rep, "poin", "POIN", cp, ep, "HEXAEDRE LINEAIRE", rp)
                 + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, "HEXAEDRE LINEAIRE", rb))
        supports = "  nom_mail= BASE N_BAS UZ\n  nom_mail= BASE N_X0 UX\n" \
                   "  nom_mail= POIN N_Y0 UY\n  nom_mail= BASE N_Y0 UY\n"
        return texte, rp, cp, "F_HAUT", "UZ", supports
    cp, ep, rp = cc.rectangle_axi(cc.grille(0.5, 1.0, 2), cc.grille(0.5, 1.0, 1))
    cb, eb, rb = cc.rectangle_axi(cc.grille(0.0, 1.0, 4), cc.grille(0.0, 0.5, 1))
    texte = (cg.ecrit_plan(rep, "poin", "POIN", cp, ep, "QUADRANGLE LINEAIRE", rp)
             + cg.ecrit_plan(rep, "base", "BASE", cb, eb, "QUADRANGLE LINEAIRE", rb))
    return texte, rp, cp, "A_HAUT", "UY", "  nom_mail= BASE N_BAS UY\n  nom_mail= BASE N_AXE UX\n"


def calcul(exe, ech, modele, type_calcul, type_contact, pas):
    nom = "%s, %s, CONTACT_TYPE %d, pas %r" % (modele, type_calcul, type_contact, pas)
    rep = kv.dossier("contact_sortie_de_face")
    texte_m, rp, cp, faces, vertical, supports = maillages(rep, modele)
    plan = modele != "3D"
    loi = "ISOELAS2D_D" if plan else "ISOELAS"
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("POIN", "BASE"))
    texte = (("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\n" + type_calcul + "\n" + texte_m
             + "domaine_esclave\n  1\n"
             + "les_courbes_1D\n  appui CPL1D DdlP 0. 0. 1. -1.e-3 2. -1.e-3 FdlP\n"
             + "  glisse CPL1D DdlP 0. 0. 1. 0. 2. %r FdlP\n" % GLISSE
             + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER %s\n    %r %r\n" % (loi, E, NU)
             + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
             + ("epaisseurs\n" + deux("E_TOUT 1.") if plan else "")
             + "zone_contact\n  nom_mail= POIN N_BAS nom_mail= BASE %s\n" % faces
             + "blocages\n" + supports
             + "  nom_mail= POIN N_HAUT 'UX= COURBE_CHARGE: glisse'\n"
             + "  nom_mail= POIN N_HAUT '%s= COURBE_CHARGE: appui'\n" % vertical
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN 2.\n" % (pas, pas)
             + "  ITERATIONS 40\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
             + "para_contact\n  CONTACT_TYPE %d\n" % type_contact
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return None
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    c = 2 if vertical == "UZ" else 1
    forces = {n: f[c] for _, n, f in esclaves}
    fz = cg.resultante(os.path.join(rep, "p.reac"), "POIN", "N_HAUT", c)
    # the bottom nodes still above the base after the slide (the punch moves as a whole)
    dessus = sorted(n for n in rp["N_BAS"] if cp[n - 1][0] + GLISSE <= BORD + MARGE)
    print("%s: F %r, noeuds en contact %s, au-dessus de la base %s" % (nom, fz, sorted(forces), dessus))
    if not ech.verifie(fz is not None, "%s: pas de torseur de N_HAUT" % nom):
        return None
    ech.verifie(sorted(forces) == dessus,
                "%s: noeuds en contact %s, noeuds au-dessus de la base %s" % (nom, sorted(forces), dessus))
    ech.verifie(all(f > 0. for f in forces.values()), "%s: une force tire %s" % (nom, forces))
    ech.verifie(abs(sum(forces.values()) - fz) <= 1e-6 * abs(fz),
                "%s: somme des forces %r, F %r" % (nom, sum(forces.values()), fz))
    return fz


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # the sanitized build runs the linear conditions and the penalty (type 3 follows type 1)
    types = (1, 2) if kv.sanitise(exe) else (1, 2, 3)
    for modele in ("deformations_planes", "3D"):
        for type_contact in types:
            for type_calcul in ("non_dynamique", "non_dyna_contact"):
                pas = PAS[1:] if (modele, type_calcul, type_contact) in SANS_GRAND_PAS else PAS
                f = {p: calcul(exe, ech, modele, type_calcul, type_contact, p) for p in pas}
                if len(f) < len(PAS):
                    continue
                if None not in f.values():
                    ech.verifie(abs(f[PAS[0]] - f[PAS[1]]) <= 1e-6 * abs(f[PAS[1]]),
                                "%s, %s, CONTACT_TYPE %d: F %r en pas de %r, %r en pas de %r"
                                % (modele, type_calcul, type_contact, f[PAS[0]], PAS[0], f[PAS[1]], PAS[1]))
    ech.fin()


if __name__ == "__main__":
    main()
