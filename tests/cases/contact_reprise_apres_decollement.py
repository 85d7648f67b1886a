"""Slave nodes held by linear conditions (CONTACT_TYPE 1 and 3), released when the punch
lifts off, are taken back when it presses again. A steel punch POIN of height 0.5 (2
layers of hexahedra, slave: its bottom nodes) stands on a steel base BASE 1 x 1 x 0.5 (3 x 3
x 2 hexahedra, master: its top face), frictionless, both free laterally (held on x = 0 and
y = 0 only, BASE in z at its bottom). The punch is
  - "coincident": 1 x 1, 3 x 3 hexahedra, its 16 bottom nodes on those of the base;
  - "decale": 1 x 1, 2 x 2 hexahedra, 9 bottom nodes, 5 of them inside faces or on edges;
  - "quart": 0.5 x 0.5, 2 x 2 hexahedra, 9 bottom nodes.
Its top follows u_z = cycle(t):
  - pressed: 0 at t = 0, -1e-3 at 1, the reference of each punch;
  - press, lift, press: 0 at t = 0, -1e-3 at 1, +2e-3 at 2, -1e-3 at 3;
  - lift, press: 0 at t = 0, +1e-3 at 1, -1e-3 at 2;
  - lifted: the press, lift, press stopped at t = 2 (the coincident punch).
In non_dynamique and non_dyna_contact, for both types:
  - pressed again (the end of the two paths that end pressed): the state of the pressed
    run: the force on the top of POIN within 1e-6 of it, all the bottom nodes in the .cont,
    each pushing, their forces adding up to it; none of the coincident punch below the node
    of the face under it;
  - pressed, the coincident punch is the two parts in one piece (a block 1 x 1 x 1 of 3 x 3
    x 4 hexahedra pressed by 1e-3): its force within 1e-6 of the block's, which is the
    uniaxial E u / H (210) within 1 %;
  - lifted: no slave node in the .cont, the force on the top of POIN below 1e-6 of the
    pressed one, every slave node above the face.
The punch "decale" of type 3 pressed, lifted and pressed again in non_dyna_contact at
PRECISION 1e-10, where a re-analysis fails on the way back, is pressed again too."""
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
ENFONCEMENT = 1e-3
CHEMINS = {
    # name: (points of the curve, end time, pressed at the end)
    "appui": ("0. 0. 1. -1.e-3", 1.0, True),
    "appui, levee, appui": ("0. 0. 1. -1.e-3 2. 2.e-3 3. -1.e-3", 3.0, True),
    "levee, appui": ("0. 0. 1. 1.e-3 2. -1.e-3", 2.0, True),
    "levee": ("0. 0. 1. -1.e-3 2. 2.e-3 3. -1.e-3", 2.0, False),
}
GRILLE = cc.grille(0.0, 1.0, 3)
POINCONS = {
    # name: grid lines of the punch in x and y
    "coincident": GRILLE,
    "decale": cc.grille(0.0, 1.0, 2),
    "quart": cc.grille(0.0, 0.5, 2),
}


def controle(tempsfin, precision=1e-8):
    return "  DELTAt 0.25\n  TEMPSFIN %r\n  ITERATIONS 40\n  PRECISION %r\n  SAUVEGARDE 0\n" % (tempsfin, precision)


def torseur_z(chemin, maillage, ref):
    """F_z of the resultant of ref (of the mesh maillage; None for a lone mesh)."""
    tete = "nom_maillage %s " % maillage if maillage else ""
    with open(chemin) as f:
        m = re.search(r"%snom_ref %s\s*\n\s*F=\s*\S+\s+\S+\s+(\S+)" % (tete, ref), f.read())
    return float(m.group(1)) if m else None


def bloc_seul(exe, ech):
    """The force on the top of the two parts in one piece, pressed by ENFONCEMENT."""
    rep = kv.dossier("contact_reprise_apres_decollement")
    c, e, r = cc.bloc(GRILLE, GRILLE, cc.grille(0.0, 1.0, 4))
    texte = ("TYPE_DE_CALCUL\nnon_dynamique\n" + cc.ecrit_maillage(rep, "un", "UN", c, e, "HEXAEDRE LINEAIRE", r)
             + "les_courbes_1D\n  cyc CPL1D DdlP 0. 0. 1. %r FdlP\n" % -ENFONCEMENT
             + "choix_materiaux\n  E_TOUT ACIER\nmateriaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
             + "masse_volumique\n  E_TOUT 7.8e-9\nblocages\n  N_BAS UZ\n  N_X0 UX\n  N_Y0 UY\n"
             + "  N_HAUT 'UZ= COURBE_CHARGE: cyc'\ncontrole\n" + controle(1.0)
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "p", "bloc d'un seul tenant")
    return torseur_z(os.path.join(rep, "p.reac"), None, "N_HAUT") if ok else None


def calcul(exe, ech, type_calcul, type_contact, poincon, chemin, precision=1e-8):
    nom = "%s, CONTACT_TYPE %d, poincon %s, %s, PRECISION %r" % (type_calcul, type_contact, poincon, chemin,
                                                                   precision)
    points, tempsfin, _ = CHEMINS[chemin]
    rep = kv.dossier("contact_reprise_apres_decollement")
    gp = POINCONS[poincon]
    cp, ep, rp = cc.bloc(gp, gp, cc.grille(0.5, 1.0, 2))
    cb, eb, rb = cc.bloc(GRILLE, GRILLE, cc.grille(0.0, 0.5, 2))
    maillages = (cc.ecrit_maillage(rep, "poin", "POIN", cp, ep, "HEXAEDRE LINEAIRE", rp)
                 + cc.ecrit_maillage(rep, "base", "BASE", cb, eb, "HEXAEDRE LINEAIRE", rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("POIN", "BASE"))
    texte = ("TYPE_DE_CALCUL\n" + type_calcul + "\n" + maillages + "domaine_esclave\n  1\n"
             + "les_courbes_1D\n  cyc CPL1D DdlP " + points + " FdlP\n"
             + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
             + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
             + "zone_contact\n  nom_mail= POIN N_BAS nom_mail= BASE F_HAUT\n"
             + "blocages\n  nom_mail= BASE N_BAS UZ\n" + deux("N_X0 UX") + deux("N_Y0 UY")
             + "  nom_mail= POIN N_HAUT 'UZ= COURBE_CHARGE: cyc'\n"
             + "controle\n" + controle(tempsfin, precision) + "para_contact\n  CONTACT_TYPE %d\n" % type_contact
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return None
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    forces = {n: f[2] for _, n, f in esclaves}
    fz = torseur_z(os.path.join(rep, "p.reac"), "POIN", "N_HAUT")
    up = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    ub = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
    # the node of the top face of BASE under each slave node (same x, y), for the punch whose
    # nodes stand on those of the base
    hauteurs = {}
    if poincon == "coincident":
        sous = {n: rb["N_HAUT"][rp["N_BAS"].index(n)] for n in rp["N_BAS"]}
        hauteurs = {n: up[n - 1][2] - ub[sous[n] - 1][2] for n in rp["N_BAS"]}
    print("%s: F_z %r, %d noeuds en contact, hauteurs au-dessus de la face %s"
          % (nom, fz, len(forces), (min(hauteurs.values()), max(hauteurs.values())) if hauteurs else "-"))
    return nom, fz, forces, hauteurs, rp["N_BAS"]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    reference = bloc_seul(exe, ech)
    if not ech.verifie(reference is not None and abs(reference - E * ENFONCEMENT) <= 1e-2 * E * ENFONCEMENT,
                       "bloc d'un seul tenant: F_z %r" % reference):
        ech.fin()
        return
    arrondi = 1e-9 * ENFONCEMENT
    for type_calcul in ("non_dynamique", "non_dyna_contact"):
        for type_contact in (1, 3):
            for poincon in POINCONS:
                appui = None
                for chemin, (_, _, presse) in CHEMINS.items():
                    if chemin == "levee" and poincon != "coincident":
                        continue
                    r = calcul(exe, ech, type_calcul, type_contact, poincon, chemin)
                    if r is None:
                        continue
                    nom, fz, forces, hauteurs, esclaves = r
                    if not ech.verifie(fz is not None, "%s: pas de torseur de N_HAUT" % nom):
                        continue
                    if chemin == "appui":
                        appui = fz
                        if poincon == "coincident":
                            ech.verifie(abs(fz - reference) <= 1e-6 * reference,
                                        "%s: F_z %r, bloc d'un seul tenant %r" % (nom, fz, reference))
                    elif appui is None:
                        continue
                    if presse:
                        ech.verifie(abs(fz - appui) <= 1e-6 * appui, "%s: F_z %r, appuye %r" % (nom, fz, appui))
                        ech.verifie(sorted(forces) == sorted(esclaves),
                                    "%s: noeuds en contact %s" % (nom, sorted(forces)))
                        ech.verifie(all(f > 0. for f in forces.values()), "%s: une force tire %s" % (nom, forces))
                        ech.verifie(abs(sum(forces.values()) - fz) <= 1e-6 * appui,
                                    "%s: somme des forces %r, F_z %r" % (nom, sum(forces.values()), fz))
                        ech.verifie(not hauteurs or min(hauteurs.values()) >= -arrondi,
                                    "%s: noeuds sous la face %s" % (nom, {n: h for n, h in hauteurs.items() if h < 0.}))
                    else:
                        ech.verifie(not forces, "%s: noeuds en contact %s" % (nom, sorted(forces)))
                        ech.verifie(abs(fz) <= 1e-6 * appui, "%s: F_z %r" % (nom, fz))
                        ech.verifie(min(hauteurs.values()) > 0., "%s: hauteurs %s" % (nom, hauteurs))
                if type_calcul == "non_dyna_contact" and type_contact == 3 and poincon == "decale":
                    # here a re-analysis fails on the way back: it is tried again from t as an
                    # increment, with its imposed values, not taken from the state at t
                    r = calcul(exe, ech, type_calcul, type_contact, poincon, "appui, levee, appui", 1e-10)
                    if r is not None and appui is not None:
                        nom, fz, forces, _, esclaves = r
                        ech.verifie(fz is not None and abs(fz - appui) <= 1e-6 * appui,
                                    "%s: F_z %r, appuye %r" % (nom, fz, appui))
                        ech.verifie(sorted(forces) == sorted(esclaves),
                                    "%s: noeuds en contact %s" % (nom, sorted(forces)))
    ech.fin()


if __name__ == "__main__":
    main()
