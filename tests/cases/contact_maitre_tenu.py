"""A punch pressed by a prescribed displacement of its top onto a base, node to face, the
base's supports in several ways: only its bottom held along the press (the forces reach
the supports through the base's elements), every node held along the press (with the
planes of symmetry), every node held in every direction (a rigid base, left out of the
contact assembly). The supports of both bodies carry the load: the torsor of the base's
supports is the opposite of that of the punch's top, and the punch's along the press is
the sum of the .cont forces of its slave nodes; with linear conditions the supports of held
directions of the slave nodes carry their share of the contact force too. Rows: 3D hexahedra, plane strain and
axisymmetric quadrangles, a base of 15-node wedges (6-node triangles as master faces) under
the hexahedral punch, and a membrane sheet of quadrangles as a rigid base in 3D, each
with contact types 1, 2 and 3, in non_dynamique; the rigid 3D base also in
non_dyna_contact and Newmark (quasi-static: one step is some 1e4 periods of the parts)."""
import os
import re

import contact_commun as cc
import kvcases as kv
from contact_faces_triangulaires import partie, refs_partie
from contact_grand_pas import ecrit_plan

E, NU, RHO = 210000.0, 0.3, 7.8e-9
APPUI = -1.e-3  # the top of the punch pressed down by 1e-3 at t = 1
TYPES = (1, 2, 3)
# the base's supports: (name, its blocks in 3D, in 2D)
SUPPORTS = {
    "dessous": (("N_BAS UZ", "N_X0 UX", "N_Y0 UY"), ("N_BAS UY", "N_AXE UX")),
    "axe": (("N_TOUT UZ", "N_X0 UX", "N_Y0 UY"), ("N_TOUT UY", "N_AXE UX")),
    "tout": (("N_TOUT UX UY UZ",), ("N_TOUT UX UY",)),
}
GENRES = {"3D": ("HEXAEDRE LINEAIRE", "ISOELAS"),
          "plan": ("QUADRANGLE LINEAIRE", "ISOELAS2D_D"),
          "axi": ("QUAD_AXI LINEAIRE", "ISOELAS")}


def membrane(x, y, z):
    """A sheet of QUADRANGLE LINEAIRE over the grid lines x, y at height z, its face 1 (the
    element itself, normal +z) as F_HAUT."""
    c, e, r = cc.bloc(x, y, [z, z + 1.0])
    n = len(r["N_BAS"])
    coords = c[:n]
    elements = [el[:4] for el in e]
    refs = {"N_TOUT": list(range(1, n + 1)), "E_TOUT": r["E_TOUT"], "N_X0": [k for k in r["N_X0"] if k <= n],
            "N_Y0": [k for k in r["N_Y0"] if k <= n], "N_BAS": list(range(1, n + 1)),
            "F_HAUT": [v for k in r["E_TOUT"] for v in (k, 1)]}
    return coords, elements, refs


def maillages(rep, modele):
    """The records of the punch (mesh POIN, its bottom nodes N_BAS the slave nodes) and of
    the base (BASE, its top faces or edges the master); the base's nodes do not match the
    punch's."""
    gp, gb = cc.grille(0.0, 1.0, 2), cc.grille(0.0, 1.0, 3)
    if modele in ("3D", "membrane", "P15"):
        cp, ep, rp = cc.bloc(gp, gp, cc.grille(0.5, 1.0, 1))
        texte = cc.ecrit_maillage(rep, "poin", "POIN", cp, ep, "HEXAEDRE LINEAIRE", rp)
        if modele == "P15":
            # 15-node wedges, their top faces 6-node triangles
            mb, fb = partie("P15", 0.0, 3, len(gb) - 1)
            rb = refs_partie(mb, fb, 3)
            rb["N_TOUT"] = list(range(1, len(mb.coords) + 1))
            return (texte + cc.ecrit_maillage(rep, "base", "BASE", mb.coords, mb.elements, "PENTAEDRE QUADRATIQUE", rb),
                    rp, "F_HAUT")
        if modele == "membrane":
            cb, eb, rb = membrane(gb, gb, 0.5)
            return texte + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, "QUADRANGLE LINEAIRE", rb), rp, "F_HAUT"
        cb, eb, rb = cc.bloc(gb, gb, cc.grille(0.0, 0.5, 1))
        return texte + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, "HEXAEDRE LINEAIRE", rb), rp, "F_HAUT"
    genre = GENRES[modele][0]
    ecrit = cc.ecrit_maillage if modele == "axi" else ecrit_plan
    cp, ep, rp = cc.rectangle_axi(gp, cc.grille(0.5, 1.0, 1))
    cb, eb, rb = cc.rectangle_axi(gb, cc.grille(0.0, 0.5, 1))
    return (ecrit(rep, "poin", "POIN", cp, ep, genre, rp) + ecrit(rep, "base", "BASE", cb, eb, genre, rb)), rp, "A_HAUT"


def torseur(texte, maillage, ref):
    """The resultant F= of the torsor of ref of mesh maillage in a .reac, or None."""
    m = re.search(r"nom_maillage %s nom_ref %s\s*\n\s*F=([^\n]*)" % (maillage, ref), texte)
    return [float(v) for v in m.group(1).split()] if m else None


def calcul(exe, ech, type_calcul, modele, type_contact, support):
    nom = "%s, %s, CONTACT_TYPE %d, base tenue %s" % (type_calcul, modele, type_contact, support)
    rep = kv.dossier("contact_maitre_tenu")
    texte_maillages, rp, faces = maillages(rep, modele)
    trois = modele in ("3D", "membrane", "P15")
    axe = "UZ" if trois else "UY"
    c = 2 if trois else 1  # the component along the press
    blocs_base = SUPPORTS[support][0 if trois else 1]
    symetries = ("N_X0 UX", "N_Y0 UY") if trois else ("N_AXE UX",)
    loi_base = "ISOELAS2D_C" if modele == "membrane" else GENRES["3D" if trois else modele][1]
    loi_poin = GENRES["3D" if trois else modele][1]
    epaisseurs = ""
    if modele == "plan":
        epaisseurs = "epaisseurs\n  nom_mail= POIN E_TOUT 1.\n  nom_mail= BASE E_TOUT 1.\n"
    elif modele == "membrane":
        epaisseurs = "epaisseurs\n  nom_mail= BASE E_TOUT 0.1\n"
    texte = (("dimension 2\n" if modele == "plan" else "") + "TYPE_DE_CALCUL\n" + type_calcul + "\n"
             + texte_maillages + "domaine_esclave\n  1\n"
             + "les_courbes_1D\n  cp CPL1D DdlP 0. 0. 1. %r FdlP\n" % APPUI
             + "choix_materiaux\n  nom_mail= POIN E_TOUT MPOIN\n  nom_mail= BASE E_TOUT MBASE\n"
             + "materiaux\n  MPOIN %s\n    %r %r\n  MBASE %s\n    %r %r\n" % (loi_poin, E, NU, loi_base, E, NU)
             + "masse_volumique\n  nom_mail= POIN E_TOUT %r\n  nom_mail= BASE E_TOUT %r\n" % (RHO, RHO)
             + epaisseurs
             + "zone_contact\n  nom_mail= POIN N_BAS nom_mail= BASE %s\n" % faces
             + "blocages\n" + "".join("  nom_mail= BASE %s\n" % b for b in blocs_base)
             + "".join("  nom_mail= POIN %s\n" % b for b in symetries)
             + "  nom_mail= POIN N_HAUT '%s= COURBE_CHARGE: cp'\n" % axe
             + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
             + "para_contact\n  CONTACT_TYPE %d\n" % type_contact
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return
    with open(os.path.join(rep, "p.reac")) as f:
        reac = f.read()
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    somme = sum(f[c] for _, _, f in esclaves)
    haut = torseur(reac, "POIN", "N_HAUT")
    poincon = [torseur(reac, "POIN", b.split()[0]) for b in ("N_HAUT",) + symetries]
    bases = [torseur(reac, "BASE", b.split()[0]) for b in blocs_base]
    if not ech.verifie(None not in poincon + bases, "%s: torseurs absents du .reac" % nom):
        return
    # the planes of symmetry carry the lateral parts: each body's supports are summed
    base = [sum(b[k] for b in bases) for k in range(len(haut))]
    tout_poincon = [sum(b[k] for b in poincon) for k in range(len(haut))]
    charge = abs(haut[c])
    print("%s: poincon %r, base %r, .cont %r" % (nom, tout_poincon, base, somme))
    # the punch pressed by 1e-3 over 1 of height carries some E 1e-3 times its area
    ech.verifie(charge > 1., "%s: le poincon ne porte rien (%r)" % (nom, haut))
    ech.verifie(abs(somme - haut[c]) <= 1e-6 * charge, "%s: somme du .cont %r, torseur du poincon %r" % (nom, somme, haut))
    # converged to PRECISION 1e-8 of the forces: the supports balance to well within 1e-6;
    # in axisymmetry the radial resultants are no balance (the hoop stresses carry them)
    composantes = [c] if modele == "axi" else range(len(haut))
    ech.verifie(all(abs(base[k] + tout_poincon[k]) <= 1e-6 * charge for k in composantes),
                "%s: supports de la base %r, du poincon %r" % (nom, base, tout_poincon))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for modele in ("3D", "plan", "axi"):
        for support in SUPPORTS:
            for t in TYPES:
                calcul(exe, ech, "non_dynamique", modele, t, support)
    for t in TYPES:
        calcul(exe, ech, "non_dynamique", "membrane", t, "tout")
    for support in SUPPORTS:
        for t in TYPES:
            calcul(exe, ech, "non_dynamique", "P15", t, support)
    for type_calcul in ("non_dyna_contact", "dynamique_implicite"):
        for t in TYPES:
            calcul(exe, ech, type_calcul, "3D", t, "tout")
    ech.fin()


if __name__ == "__main__":
    main()
