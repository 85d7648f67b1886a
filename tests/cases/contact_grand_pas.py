"""Contact made in one large step: every slave node that penetrates the master at the end of
an increment is in contact within that increment, whatever the step. A steel punch POIN of
height 0.5 (2 layers of hexahedra, slave: its bottom nodes) stands on a steel base BASE
1 x 1 x 0.5 (2 layers, master: its top face), frictionless, both free laterally (held on
x = 0 and y = 0 only, BASE in z at its bottom). The punch is
  - "coincident": 1 x 1, 3 x 3 hexahedra, its 16 bottom nodes on those of a 3 x 3 base;
  - "decale": the same on a 4 x 4 base, whose nodes its nodes do not match;
  - "jeu": the punch "decale" starting 2e-4 above the base;
  - "quart": 0.5 x 0.5, 2 x 2 hexahedra, on the 3 x 3 base;
  - "axisymetrique": the punch "decale" as meridian rectangles (QUAD_AXI, x = r, y = z): a
    cylinder of radius 1 on one of the same radius, 3 and 4 elements along the radius;
  - "plan_coincident", "plan_decale", "plan_jeu": the same rectangles in plane strain
    (QUADRANGLE, dimension 2, thickness 1), 3 elements on 3 or on 4, the last 2e-4 above;
  - "cp_decale": "plan_decale" in plane stress;
  - "plan_quart", "axi_quart": a punch 0.5 wide (2 elements) on a base of 3, in plane strain
    and in axisymmetry;
  - "axi_coincident", "axi_jeu": the meridian punch on 3 elements, and 2e-4 above the base.
Its top is pressed, lifted and pressed again: u_z = 0 at t = 0, -1e-3 at 1, +2e-3 at 2,
-1e-3 at 3. Steps of 1 press in one step from a free state, at t = 1 and again at t = 3;
steps of 1.5 go from lifted at t = 1.5 to pressed at 3 (with the penalty, the first try
of 1.5 fails: the retry of the cut step starts from the contact state of t).
For CONTACT_TYPE 1, 2 and 3, in non_dynamique and non_dyna_contact, with steps of 0.05, 1
and 1.5, at t = 3 every bottom node of the punch is in the .cont, each pushing, their forces
adding up to the force on the top of POIN, and that force is within 1e-6 of the pressed
state in steps of 0.05 (non_dynamique, 0 to -1e-3 in 20 steps; the state does not depend on
the path: frictionless contact, elastic parts; types 1 and 3 share it). The axisymmetric
penalty weighs each slave node by its radius at the start of the step: its force is within
NU x 1e-3 (the radial strain of the press) of the pressed state. Its node on the axis
projects onto the base's edge at a rounding of r = 0, where the circumferential vector of
the edge's metric vanishes: the projection uses the meridian tangent alone.
The penalty does not run the punches "coincident" and "plan_coincident": a node on an edge
(a vertex in the plane) shared by two faces is carried by either, whose gaps part by some
1e-5 of the force once the base bends; nor the punches "jeu", "plan_jeu" and "axi_jeu",
which translate freely before they touch, where the penalty's small steps meet the rounding
of forces that are all nearly zero.
In the sanitized build only the punch "decale" runs, in 3D and axisymmetric, in the large
steps (the small steps and the plane punches take the paths of the other contact cases)."""
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
COURBE = "0. 0. 1. -1.e-3 2. 2.e-3 3. -1.e-3"
TEMPSFIN = 3.0
JEU = 2e-4
POINCONS = {
    # name: (grid lines of the punch in x and y, of the base, height of the punch's bottom)
    "coincident": (cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 3), 0.5),
    "decale": (cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 4), 0.5),
    "jeu": (cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 4), 0.5 + JEU),
    "quart": (cc.grille(0.0, 0.5, 2), cc.grille(0.0, 1.0, 3), 0.5),
}
# the contact types each punch runs, in 3D and as meridian or plane rectangles
TYPES_POINCON = {"coincident": (1, 3), "decale": (1, 2, 3), "jeu": (1, 3), "quart": (1, 2, 3),
                 "axisymetrique": (1, 2, 3), "plan_coincident": (1, 3), "plan_decale": (1, 2, 3),
                 "plan_jeu": (1, 3), "cp_decale": (1, 2, 3),
                 "plan_quart": (1, 2, 3), "axi_quart": (1, 2, 3), "axi_coincident": (1, 2, 3),
                 "axi_jeu": (1, 3)}
# the axisymmetric penalty weighs each node by its radius at the start of the step, which
# differs from the radius at its end by less than NU times the strain of the press
ECART_RAYON = NU * 1e-3
PAS = (0.05, 1.0, 1.5)
PAS_REFERENCE = 0.05
APPUI = "0. 0. 1. -1.e-3"


def maillages_3d(rep, poincon):
    """The records of the two meshes of a 3D punch, the punch's references, the master
    faces' reference."""
    gp, gb, z0 = POINCONS[poincon]
    cp, ep, rp = cc.bloc(gp, gp, cc.grille(z0, z0 + 0.5, 2))
    cb, eb, rb = cc.bloc(gb, gb, cc.grille(0.0, 0.5, 2))
    return (cc.ecrit_maillage(rep, "poin", "POIN", cp, ep, "HEXAEDRE LINEAIRE", rp)
            + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, "HEXAEDRE LINEAIRE", rb)), rp, "F_HAUT"


# the meridian or plane rectangles: (model, grid lines of the punch along x, of the base,
# height of the punch's bottom); the punch is 0.5 high, the base 0.5 thick, 2 layers each
RECTANGLES = {
    "axisymetrique": ("axisymetrique", cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 4), 0.5),
    "plan_coincident": ("deformations_planes", cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 3), 0.5),
    "plan_decale": ("deformations_planes", cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 4), 0.5),
    "plan_jeu": ("deformations_planes", cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 4), 0.5 + JEU),
    "cp_decale": ("contraintes_planes", cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 4), 0.5),
    "plan_quart": ("deformations_planes", cc.grille(0.0, 0.5, 2), cc.grille(0.0, 1.0, 3), 0.5),
    "axi_quart": ("axisymetrique", cc.grille(0.0, 0.5, 2), cc.grille(0.0, 1.0, 3), 0.5),
    "axi_coincident": ("axisymetrique", cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 3), 0.5),
    "axi_jeu": ("axisymetrique", cc.grille(0.0, 1.0, 3), cc.grille(0.0, 1.0, 4), 0.5 + JEU),
}
GENRES = {"axisymetrique": ("QUAD_AXI LINEAIRE", "ISOELAS"),
          "deformations_planes": ("QUADRANGLE LINEAIRE", "ISOELAS2D_D"),
          "contraintes_planes": ("QUADRANGLE LINEAIRE", "ISOELAS2D_C")}


def ecrit_plan(rep, racine, nom, coords, elements, genre, refs):
    """The records of a mesh of dimension 2 (its nodes have two coordinates)."""
    with open(os.path.join(rep, racine + ".kor"), "w") as f:
        f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(coords)))
        for k, x in enumerate(coords, 1):
            f.write("%6d %.17g %.17g\n" % (k, x[0], x[1]))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
        for k, e in enumerate(elements, 1):
            f.write("%6d %s %s\n" % (k, genre, " ".join(str(v) for v in e)))
    with open(os.path.join(rep, racine + ".lis"), "w") as f:
        for n, v in refs.items():
            f.write("\n %s %s\n" % (n, " ".join(str(k) for k in v)))
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


def maillages_2d(rep, poincon):
    """The same for the rectangles of a meridian or plane punch (x = r, y = z), and its model."""
    modele, gp, gb, z0 = RECTANGLES[poincon]
    genre = GENRES[modele][0]
    ecrit = cc.ecrit_maillage if modele == "axisymetrique" else ecrit_plan
    cp, ep, rp = cc.rectangle_axi(gp, cc.grille(z0, z0 + 0.5, 2))
    cb, eb, rb = cc.rectangle_axi(gb, cc.grille(0.0, 0.5, 2))
    return (ecrit(rep, "poin", "POIN", cp, ep, genre, rp)
            + ecrit(rep, "base", "BASE", cb, eb, genre, rb)), rp, "A_HAUT", modele


def resultante(chemin, maillage, ref, composante):
    """The component (from 0) of the resultant of ref of the mesh maillage in a .reac."""
    with open(chemin) as f:
        m = re.search(r"nom_maillage %s nom_ref %s\s*\n\s*F=([^\n]*)" % (maillage, ref), f.read())
    return float(m.group(1).split()[composante]) if m else None


def calcul(exe, ech, type_calcul, type_contact, poincon, pas, courbe=COURBE, tempsfin=TEMPSFIN, contact=""):
    """The run of a punch; contact: more lines of para_contact. Returns (name, force on
    the punch's top) once the contact checks are made, None when the run failed."""
    nom = "%s, CONTACT_TYPE %d, poincon %s, pas %r, jusqu'a %r" % (type_calcul, type_contact, poincon, pas, tempsfin)
    if contact:
        nom += ", " + " ".join(contact.split())
    rep = kv.dossier("contact_grand_pas")
    if poincon in POINCONS:
        maillages, rp, faces = maillages_3d(rep, poincon)
        axial, symetries, modele = "UZ", ("N_X0 UX", "N_Y0 UY"), "3D"
    else:
        maillages, rp, faces, modele = maillages_2d(rep, poincon)
        axial, symetries = "UY", ("N_AXE UX",)
    c = 2 if axial == "UZ" else 1
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("POIN", "BASE"))
    plan = modele in ("deformations_planes", "contraintes_planes")
    loi = GENRES.get(modele, (None, "ISOELAS"))[1]
    texte = (("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\n" + type_calcul + "\n" + maillages + "domaine_esclave\n  1\n"
             + "les_courbes_1D\n  cyc CPL1D DdlP " + courbe + " FdlP\n"
             + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER %s\n    %r %r\n" % (loi, E, NU)
             + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
             + ("epaisseurs\n" + deux("E_TOUT 1.") if plan else "")
             + "zone_contact\n  nom_mail= POIN N_BAS nom_mail= BASE %s\n" % faces
             + "blocages\n  nom_mail= BASE N_BAS %s\n" % axial + "".join(deux(b) for b in symetries)
             + "  nom_mail= POIN N_HAUT '%s= COURBE_CHARGE: cyc'\n" % axial
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n" % (pas, pas, tempsfin)
             + "  ITERATIONS 40\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
             + "para_contact\n  CONTACT_TYPE %d\n" % type_contact + contact
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return None
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    forces = {n: f[c] for _, n, f in esclaves}
    fz = resultante(os.path.join(rep, "p.reac"), "POIN", "N_HAUT", c)
    print("%s: F %r, %d noeuds en contact sur %d" % (nom, fz, len(forces), len(rp["N_BAS"])))
    if not ech.verifie(fz is not None, "%s: pas de torseur de N_HAUT" % nom):
        return None
    ech.verifie(sorted(forces) == sorted(rp["N_BAS"]),
                "%s: noeuds en contact %s, noeuds du dessous %s" % (nom, sorted(forces), sorted(rp["N_BAS"])))
    ech.verifie(all(f > 0. for f in forces.values()), "%s: une force tire %s" % (nom, forces))
    ech.verifie(abs(sum(forces.values()) - fz) <= 1e-6 * abs(fz),
                "%s: somme des forces %r, F %r" % (nom, sum(forces.values()), fz))
    return nom, fz


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    pas, poincons = (PAS[1:], ("decale", "axisymetrique")) if kv.sanitise(exe) else (PAS, tuple(TYPES_POINCON))
    # the pressed state: one per kind of contact and punch (the linear conditions both)
    references = {}
    for physique, type_contact in (("conditions", 1), ("penalisation", 2)):
        for poincon in poincons:
            if type_contact in TYPES_POINCON[poincon]:
                r = calcul(exe, ech, "non_dynamique", type_contact, poincon, PAS_REFERENCE, APPUI, 1.0)
                references[physique, poincon] = r[1] if r is not None else None
    for type_contact in (1, 2, 3):
        physique = "penalisation" if type_contact == 2 else "conditions"
        for poincon in poincons:
            f_ref = references.get((physique, poincon))
            if type_contact not in TYPES_POINCON[poincon] or f_ref is None:
                continue
            for type_calcul in ("non_dynamique", "non_dyna_contact"):
                for p in pas:
                    r = calcul(exe, ech, type_calcul, type_contact, poincon, p)
                    if r is not None:
                        nom, fz = r
                        axi = poincon in RECTANGLES and RECTANGLES[poincon][0] == "axisymetrique"
                        ecart = ECART_RAYON if (type_contact == 2 and axi) else 1e-6
                        ech.verifie(abs(fz - f_ref) <= ecart * abs(f_ref),
                                    "%s: F_z %r, appuye en pas de %r %r" % (nom, fz, PAS_REFERENCE, f_ref))
    ech.fin()


if __name__ == "__main__":
    main()
