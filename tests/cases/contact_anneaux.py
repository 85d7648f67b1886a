"""Two concentric rings, axisymmetric (QUAD_AXI LINEAIRE, x = r, y = z), of one steel, their
bottom held axially (UY) and their top free, the outer ring (slave, its inner nodes N_AXE)
against the outer edges of the inner ring (master, A_RMAX), static calculation
(non_dynamique) with penalty contact (CONTACT_TYPE 2 in para_contact). With free ends the
rings are in plane stress, which Lame's solution holds exactly:
  - compound cylinder: rings 1..1.5 and 1.5..2 under an internal pressure p on the inner
    ring; the pair acts as one cylinder 1..2, whose radial stress at r = 1.5 is the
    interface pressure p a^2 (c^2 - b^2) / (b^2 (c^2 - a^2)); the pressure read from the
    outer ring's displacement at r = b is within 2 % of it;
  - CalculiX's shrink fit ring2: rings 0.9501..1.0501 and 1.05..1.15 (radial overlap 1e-4),
    E 210000, nu 0.3, no load: the interface displacements -4.617e-5 (inner ring) and
    +5.373e-5 (outer ring) within 2 %, and the interface pressure 0.950 (Lame) within 2 %.
The positions are the unknowns, so the residual cannot fall below the stiffnesses times the
rounding of coordinates of order 1: the rings alone stop near 2e-9 (compound cylinder) and
1e-8 (shrink fit, whose forces are ten times smaller) of the largest force, and a penalty
spring f times stiffer than the elements multiplies that. Each part takes the largest
factor whose floor stays that of the rings, its penetration then a small part of the 2 %,
and converges at a precision just above its floor."""
import os

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
HAUTEUR = 0.1


def calcul(exe, ech, nom, interieur, exterieur, pression, facteur, precision):
    """Rings interieur = (a, b1) and exterieur = (b2, c), 10 x 10 elements each; returns the
    mean radial displacements of the interface nodes of the inner ring and of the outer
    ring, or None."""
    rep = kv.dossier("contact_anneaux_" + nom)
    z = cc.grille(0.0, HAUTEUR, 10)
    ce, ee, re_ = cc.rectangle_axi(cc.grille(exterieur[0], exterieur[1], 10), z)
    ci, ei, ri = cc.rectangle_axi(cc.grille(interieur[0], interieur[1], 10), z)
    texte_m = (cc.ecrit_maillage(rep, "exterieur", "EXTERIEUR", ce, ee, "QUAD_AXI LINEAIRE", re_)
               + cc.ecrit_maillage(rep, "interieur", "INTERIEUR", ci, ei, "QUAD_AXI LINEAIRE", ri))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("EXTERIEUR", "INTERIEUR"))
    texte = cc.commande(
        "non_dynamique", texte_m, 1, deux("E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (E, NU),
        deux("E_TOUT 7.8e-9"),
        "zone_contact\n  nom_mail= EXTERIEUR N_AXE nom_mail= INTERIEUR A_RMAX\n",
        "  nom_mail= INTERIEUR A_RMIN PRESSION %r\n" % pression if pression else "",
        deux("N_BAS UY"),
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION %r\n  NORME Residu/maxPVI\n  SAUVEGARDE 0\n"
        % precision,
        "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n" % facteur)
    kv.ecrit(os.path.join(rep, "anneaux.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "anneaux", nom)
    if not ok:
        return None
    ue = kv.lit_dpl(os.path.join(rep, "anneaux1_dpl.points"))
    ui = kv.lit_dpl(os.path.join(rep, "anneaux2_dpl.points"))
    moyenne = lambda u, ns: sum(u[n - 1][0] for n in ns) / len(ns)
    return moyenne(ui, ri["N_RMAX"]), moyenne(ue, re_["N_AXE"])


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # compound cylinder under internal pressure
    a, b, c, p = 1.0, 1.5, 2.0, 10.0
    res = calcul(exe, ech, "lame", (a, b), (b, c), p, 10.0, 1e-8)
    if res is not None:
        ui, ue = res
        pc = ue / cc.lame_deplacement_cp(b, b, c, 1.0, 0.0, E, NU)
        attendu = cc.lame_frette(a, b, c, E, NU, p)
        print("cylindre compose: pression d'interface %.6g, Lame %.6g; u(b) %.6g / %.6g" % (pc, attendu, ui, ue))
        ech.verifie(abs(pc - attendu) <= 0.02 * attendu, "cylindre compose: pression %.6g au lieu de %.6g" % (pc, attendu))
        ech.verifie(abs(ui - ue) <= 0.02 * abs(ue), "cylindre compose: les deux anneaux se separent (%.6g, %.6g)" % (ui, ue))
    # the shrink fit ring2
    res = calcul(exe, ech, "ring2", (0.9501, 1.0501), (1.05, 1.15), 0.0, 1.0, 3e-8)
    if res is not None:
        ui, ue = res
        pc = ue / cc.lame_deplacement_cp(1.05, 1.05, 1.15, 1.0, 0.0, E, NU)
        print("frettage ring2: u interieur %.6g (-4.617e-5), u exterieur %.6g (5.373e-5), pression %.6g (0.950, "
              "Lame %.6g)" % (ui, ue, pc, cc.frettage(0.9501, 1.05, 1.15, E, 1e-4)))
        ech.verifie(abs(ui + 4.617e-5) <= 0.02 * 4.617e-5, "ring2: deplacement de l'anneau interieur %.6g" % ui)
        ech.verifie(abs(ue - 5.373e-5) <= 0.02 * 5.373e-5, "ring2: deplacement de l'anneau exterieur %.6g" % ue)
        ech.verifie(abs(pc - 0.950) <= 0.02 * 0.950, "ring2: pression d'interface %.6g au lieu de 0.950" % pc)
    ech.fin()


if __name__ == "__main__":
    main()
