"""CalculiX's plasticity case beampiso (test suite of CalculiX, package calculix-ccx-test) run
by KVpp with PRANDTL_REUSS from its input deck: a tension step, then the load reversed, in
a geometrically nonlinear calculation; and restarted between the two steps.

The beam [0, 1] x [0, 1] x [0, 8] is meshed in 2 x 2 x 8 C3D20R (HEXAEDRE QUADRATIQUE), the
face z = 0 held along z, node 1 along x and y, node 2 along y; the end face carries nodal
forces along z (964 N in all) in the first step, their opposites in the second. The
material: E = 210000, nu = 0.3, isotropic hardening from 800 at zero plastic strain to 1600
at 0.1 (the curve of *PLASTIC). KVpp's loads follow c(t): 0 to 1 over [0, 1], then 1 to -1
over [1, 2], in 9 steps per unit of time (no step at the zero load).

The state is a homogeneous uniaxial one. The axial Cauchy stress must equal CalculiX's
(989.86 after the first step, -984.15 after the second: the reversal stays elastic) within
0.5%, and the end displacement of the first step (0.22798) within 2.5%. The displacement
depends on the strain measure in which the elastic and plastic strains add up: with that
curve the uniaxial closed form sigma / E + epsilon_bar, taken as the logarithmic strain,
gives the end displacements L (exp(eps) - 1) = 0.2309 and 0.1538 (KVpp runs here with its
logarithmic measure, type_de_deformation DEFORMATION_LOGARITHMIQUE: 0.2290 after the first
step); taken as the engineering strain (stretch - 1), L eps, it gives 0.2276 and 0.1524,
within 0.9% of CalculiX's; with the Almansi measure it gives 0.2378 (KVpp's default measure
gives 0.2346, and 0.120 after the reversal). After the reversal KVpp gives 0.1554, 2.9%
above CalculiX's 0.15105: the law carries the covariant components of its plastic strain
with the material, so that their mixed components grow by (stretch_1 / stretch_2)^2 in the
elastic shortening (about 1.8% of the plastic strain 0.0237), which the logarithmic closed
form does not have; that displacement is checked within 3.5%.

Restart: the run of both steps saving its increments, restarted at the last increment of the
first (plastic) step, gives the end-of-run files of the uninterrupted run digit for digit."""
import filecmp
import math
import os
import re
import shutil

import deck_calculix as dc
import kvcases as kv

DECK = "beampiso.inp"
NOEUD = 5
PAS = 9


def plastique(nom):
    """The (yield stress, plastic strain) pairs of *PLASTIC."""
    pts, dedans = [], False
    for l in dc._lignes(nom):
        if l.startswith("*"):
            dedans = l.upper().startswith("*PLASTIC")
            continue
        if dedans:
            v = [float(x) for x in l.split(",") if x.strip()]
            pts.append((v[0], v[1]))
    return pts


def references(nom):
    """[(displacements {node: (ux, uy, uz)}, axial stresses [szz])] of each step of nom."""
    blocs, courant, quoi = [], None, None
    with dc.ouvre(nom) as f:
        for l in f:
            v = l.split()
            if not v:
                continue
            if v[0] in ("displacements", "stresses"):
                quoi = v[0]
                if quoi == "displacements":
                    blocs.append(({}, []))
            elif not v[0].isdigit():
                quoi = None
            elif quoi == "displacements":
                blocs[-1][0][int(v[0])] = tuple(float(x) for x in v[1:4])
            elif quoi == "stresses":
                blocs[-1][1].append(float(v[4]))
    return blocs


def commande(deck, maillage, noeuds_seuls, tempsfin, restart=None):
    genre, valeurs = deck.materiau()
    E, nu = valeurs[0], valeurs[1]
    courbe = "".join("      Coordonnee dim= 2 %r %r\n" % (ep, sy) for sy, ep in plastique(DECK))
    # the first step's forces, scaled by c(t)
    n = len(deck.charges) // 2
    premiers = dc.Deck.__new__(dc.Deck)
    premiers.nom, premiers.nsets, premiers.charges = deck.nom, deck.nsets, deck.charges[:n]
    charges = "".join(l + " COURBE_CHARGE: aller_retour\n" for l in dc.charges(premiers).splitlines())
    tete = ("TYPE_DE_CALCUL\nnon_dynamique\n" + maillage + "les_courbes_1D\n  ecr COURBEPOLYLINEAIRE_1_D\n"
            "    Debut_des_coordonnees_des_points\n" + courbe + "    Fin_des_coordonnees_des_points\n"
            "  aller_retour COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
            "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. 1.\n      Coordonnee dim= 2 2. -1.\n"
            "    Fin_des_coordonnees_des_points\n")
    return kv.commande("", ("  E_EALL ACIER\n", "  ACIER PRANDTL_REUSS\n    E= %r nu= %r\n    loi_ecrouissage ecr\n"
                            "    type_de_deformation DEFORMATION_LOGARITHMIQUE\n" % (E, nu)),
                       "  E_EALL 7.8e-9\n", charges, dc.blocages(deck, noeuds_seuls),
                       "  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS 15\n  PRECISION 1.e-8\n  SAUVEGARDE 1\n%s"
                       % (1.0 / PAS, tempsfin, "  RESTART %d\n" % restart if restart else ""),
                       apres_controle="para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n",
                       resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_EALL\n  Cauchy_global\n",
                       tete=tete)


def lance(exe, ech, rep, quoi):
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie)))
    ech.verifie("non convergence" not in sortie, "%s: retour radial non converge" % quoi)
    return ok


def resultats(rep):
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    sig = [float(x) for x in re.findall(r"Sig31\s+Sig32\s+Sig33\s*\n\s*\S+\s+\S+\s+(\S+)",
                                        open(os.path.join(rep, "poutre.res")).read())]
    return u, sig


def compare(ech, quoi, u, sig, ref_u, ref_sig, nb_points, tol_u=0.025):
    bout, bout_ref = u[NOEUD - 1][2], ref_u[NOEUD][2]
    s_ref = sum(ref_sig) / len(ref_sig)
    print("%s: deplacement du noeud %d %.6g (CalculiX %.6g, ecart %.3f %%), contrainte axiale %.6g a %.6g "
          "(CalculiX %.6g)" % (quoi, NOEUD, bout, bout_ref, 100 * (bout / bout_ref - 1), min(sig, default=0),
                               max(sig, default=0), s_ref))
    if tol_u is not None:
        ech.verifie(abs(bout / bout_ref - 1) <= tol_u, "%s: deplacement %.6g au lieu de %.6g" % (quoi, bout, bout_ref))
    ech.verifie(len(sig) == nb_points and all(abs(s / s_ref - 1) <= 0.005 for s in sig),
                "%s: contraintes de %d points entre %s et %s au lieu de %.6g"
                % (quoi, len(sig), min(sig, default=0), max(sig, default=0), s_ref))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    deck = dc.Deck(DECK)
    refs_ccx = references("beampiso.dat.ref")
    noeuds_seuls, refs = dc.refs_noeuds_seuls(deck)
    # the uniaxial closed form with that curve, for the record
    (sy0, _), (sy1, ep1) = plastique(DECK)[:2]
    genre, (E, nu) = deck.materiau()
    L = max(x[2] for x in deck.noeuds.values())
    for k, (_, s) in enumerate(refs_ccx):
        s = sum(s) / len(s)
        # the reversal stays elastic: |sigma_2| is below sigma_1
        s1 = sum(refs_ccx[0][1]) / len(refs_ccx[0][1])
        eps = s / E + (s1 - sy0) * ep1 / (sy1 - sy0)
        print("forme fermee uniaxiale de l'etape %d: deformation logarithmique %.6g -> %.5g, "
              "nominale %.5g, Almansi %.5g" % (k + 1, eps, L * (math.exp(eps) - 1), L * eps,
                                               L * (1 / math.sqrt(1 - 2 * eps) - 1)))

    rep1 = kv.dossier("ccx_beampiso_1")
    maillage = dc.ecrit_maillage(deck, rep1, "poutre", "POUTRE", refs)
    kv.ecrit(os.path.join(rep1, "poutre.info"), commande(deck, maillage, noeuds_seuls, 1.0))
    if not lance(exe, ech, rep1, "etape 1"):
        ech.fin()
    u, sig = resultats(rep1)
    nb_points = 8 * len(deck.elements)
    compare(ech, "etape 1", u, sig, refs_ccx[0][0], refs_ccx[0][1], nb_points)

    # both steps, then the same run restarted at the end of the first (plastic) step
    rep2 = kv.dossier("ccx_beampiso_2")
    for f in ["poutre.kor", "poutre.lis"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    kv.ecrit(os.path.join(rep2, "poutre.info"), commande(deck, maillage, noeuds_seuls, 2.0))
    if lance(exe, ech, rep2, "etapes 1 et 2"):
        u2, sig2 = resultats(rep2)
        # the end displacement of the reversal is reported only (see above)
        compare(ech, "etape 2", u2, sig2, refs_ccx[1][0], refs_ccx[1][1], nb_points, tol_u=0.035)
        rep3 = kv.dossier("ccx_beampiso_3")
        for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI"]:
            shutil.copy(os.path.join(rep2, f), rep3)
        kv.ecrit(os.path.join(rep3, "poutre.info"), commande(deck, maillage, noeuds_seuls, 2.0, restart=PAS))
        if lance(exe, ech, rep3, "reprise"):
            for f in ["poutre.res", "poutre1_dpl.points"]:
                ech.verifie(filecmp.cmp(os.path.join(rep2, f), os.path.join(rep3, f), shallow=False),
                            "reprise: %s differe du calcul continu" % f)
    ech.fin()


if __name__ == "__main__":
    main()
