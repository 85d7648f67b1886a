"""CalculiX's neo-Hooke cantilever beamnh (test suite of CalculiX, package calculix-ccx-test)
run by KVpp from its input deck with a hyperelastic law given by the case, against the
displacements of its reference results, and restarted. Shared by the cases of the laws that
hold CalculiX's potential (or one that differs from it far below the tolerances).

The beam [0, 1] x [0, 1] x [0, 8] is meshed in 2 x 2 x 8 C3D20R (20-node hexahedra with
2 x 2 x 2 points: HEXAEDRE QUADRATIQUE), the face z = 0 held along z, node 1 along x and y,
node 2 along y; a pressure -2 on the end faces (face P2 of the last four elements) pulls the
beam. The material is *HYPERELASTIC,NEO HOOKE with C10 = 1.92505 and D1 = 0.026: the energy
C10 (I1bar - 3) + (J - 1)^2 / D1.

CalculiX's pressure of a geometrically nonlinear step acts on the deformed face: KVpp's
PRESSION follows the face as well (as a dead load, on the initial area, the end displacement
would be about 1.69 instead of 1.415). The variation of that following load makes the
tangent non-symmetric: assembled by its symmetric part (the default band storage) the Newton
iterations stall at a residual of a few 1e-3 on the end face; the whole tangent
(SYMETRIE_MATRICE 0, BANDE_NON_SYMETRIQUE_LAPACK, GAUSS) converges quadratically, in four
iterations per increment.

1. The axial displacement of the end node 5 within 0.5% of the reference 1.415438; every
   node's displacement off its reference by at most 0.5% of that end displacement; the stress
   uniform: Sig33 = 2 at every point (the pressure on the current area). The state is the
   homogeneous uniaxial one of the law, whose stretches (solved below from the law's
   volumetric pressure) give the end displacement and the lateral one: KVpp's displacements
   match them to 1e-6.
2. Restart: the run is made of four increments, each saved; a run restarted from the .BI at
   increment 2 gives the same end-of-run files digit for digit. Every increment starts from
   the positions at t (INIT_INCRE_AVEC_PAS_PREC 0, as in reprise.py), so that both runs take
   the same path."""
import filecmp
import math
import os
import re
import shutil

import deck_calculix as dc
import kvcases as kv

RESULTATS = ["poutre.res", "poutre1_dpl.points", "poutre.reac", "poutre.ddl"]
TOLERANCE = 0.005
NOEUD = 5
DECK = "beamnh.inp"


class Loi:
    """What a case gives: its name in the folders and messages, the material's records from
    (C10, D1) of the deck, and the volumetric pressure dW_v/dJ of its potential at (K, J)."""

    def __init__(self, nom, materiau, pression):
        self.nom = nom
        self.materiau = materiau
        self.pression = pression


def coefficients(deck):
    genre, valeurs = deck.materiau()
    assert genre == "NEO HOOKE", genre
    return valeurs[0], valeurs[1]


def controle(reprise=False):
    return ("  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-9\n  SAUVEGARDE 1\n"
            + ("  RESTART 2\n" if reprise else ""))


def commande(loi, deck, maillage, noeuds_seuls, texte_pressions, reprise=False):
    c10, d1 = coefficients(deck)
    return kv.commande(maillage, ("  E_EALL GOMME\n", loi.materiau(c10, d1)), "  E_EALL 1.e-9\n", texte_pressions,
                       dc.blocages(deck, noeuds_seuls), controle(reprise),
                       apres_controle="para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n"
                       "para_syteme_lineaire\n  TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\n  SYMETRIE_MATRICE 0\n"
                       "  TYPE_RESOLUTION GAUSS\n",
                       resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_EALL\n  Cauchy_global\n")


def etirements_homogenes(K, C, sigma, pression):
    """Axial and lateral stretches (l, m) of the uniaxial Cauchy stress sigma for
    C (I1bar - 3) + W_v(J), J = l m^2, whose pressure dW_v/dJ is pression(K, J), by
    Newton's method."""
    def residu(l, m):
        J = l * m * m
        p = pression(K, J)
        a = 2 * C / J * J ** (-2.0 / 3.0)
        tr = (l * l + 2 * m * m) / 3
        return [a * (l * l - tr) + p - sigma, a * (m * m - tr) + p]

    x = [1.0, 1.0]
    for _ in range(50):
        r = residu(*x)
        h = 1e-7
        j = [[(residu(x[0] + h, x[1])[i] - residu(x[0] - h, x[1])[i]) / (2 * h),
              (residu(x[0], x[1] + h)[i] - residu(x[0], x[1] - h)[i]) / (2 * h)] for i in range(2)]
        det = j[0][0] * j[1][1] - j[0][1] * j[1][0]
        x = [x[0] - (j[1][1] * r[0] - j[0][1] * r[1]) / det, x[1] - (j[0][0] * r[1] - j[1][0] * r[0]) / det]
        if max(abs(v) for v in residu(*x)) < 1e-13:
            break
    return x


def lance(exe, ech, rep, quoi):
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    return ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))), sortie


def poutre(loi, exe, ech):
    """Runs the deck; returns the folder of the run, or None when it failed."""
    deck = dc.Deck(DECK)
    rep = kv.dossier(loi.nom)
    noeuds_seuls, refs = dc.refs_noeuds_seuls(deck)
    refs_p, texte_p = dc.pressions(deck)
    refs.update(refs_p)
    maillage = dc.ecrit_maillage(deck, rep, "poutre", "POUTRE", refs)
    kv.ecrit(os.path.join(rep, "poutre.info"), commande(loi, deck, maillage, noeuds_seuls, texte_p))
    ok, sortie = lance(exe, ech, rep, "beamnh")
    if not ok:
        return None
    ech.verifie(kv.increments(sortie) == [1, 2, 3, 4], "beamnh: increments %s" % kv.increments(sortie))
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    ref = dc.deplacements_reference("beamnh.dat.ref")
    if not ech.verifie(len(u) == len(ref), "beamnh: %d noeuds au lieu de %d" % (len(u), len(ref))):
        return None
    bout, bout_ref = u[NOEUD - 1][2], ref[NOEUD][2]
    ecart = bout / bout_ref - 1
    pire = max(ref, key=lambda n: max(abs(u[n - 1][c] - ref[n][c]) for c in range(3)))
    ecart_champ = max(abs(u[pire - 1][c] - ref[pire][c]) for c in range(3)) / abs(bout_ref)
    print("beamnh: deplacement axial du noeud %d %.6g, CalculiX %.6g, ecart %.4f %%; plus grand ecart %.4f %% "
          "(noeud %d)" % (NOEUD, bout, bout_ref, 100 * ecart, 100 * ecart_champ, pire))
    ech.verifie(abs(ecart) <= TOLERANCE, "beamnh: deplacement axial %.6g au lieu de %.6g (ecart %.3f %%)"
                % (bout, bout_ref, 100 * ecart))
    ech.verifie(ecart_champ <= TOLERANCE, "beamnh: deplacement du noeud %d %s au lieu de %s"
                % (pire, u[pire - 1], ref[pire]))
    c10, d1 = coefficients(deck)
    pression = -deck.pressions[0][2]
    l, m = etirements_homogenes(2.0 / d1, c10, pression, loi.pression)
    longueur = max(x[2] for x in deck.noeuds.values())
    exact = {NOEUD: (0.0, 0.0, (l - 1) * longueur), 2: ((m - 1), 0.0, 0.0)}
    print("beamnh: solution homogene: deplacement axial %.6g, lateral %.6g" % (exact[NOEUD][2], exact[2][0]))
    for n, v in exact.items():
        ech.verifie(all(abs(u[n - 1][c] - v[c]) <= 1e-6 * abs(exact[NOEUD][2]) for c in range(3)),
                    "beamnh: deplacement du noeud %d %s au lieu de la solution homogene %s" % (n, u[n - 1], v))
    sig = [float(x) for x in re.findall(r"Sig31\s+Sig32\s+Sig33\s*\n\s*\S+\s+\S+\s+(\S+)",
                                        open(os.path.join(rep, "poutre.res")).read())]
    ech.verifie(len(sig) == 8 * len(deck.elements) and all(abs(s - 2.0) <= 1e-3 for s in sig),
                "beamnh: Sig33 de %d points entre %s et %s au lieu de 2"
                % (len(sig), min(sig, default=0), max(sig, default=0)))
    return rep


def reprise(loi, exe, ech, rep1):
    deck = dc.Deck(DECK)
    rep2 = kv.dossier(loi.nom + "_reprise")
    for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    noeuds_seuls, _ = dc.refs_noeuds_seuls(deck)
    _, texte_p = dc.pressions(deck)
    kv.ecrit(os.path.join(rep2, "poutre.info"),
             commande(loi, deck, "< poutre.kor\n< poutre.lis\n", noeuds_seuls, texte_p, True))
    ok, sortie = lance(exe, ech, rep2, "reprise de beamnh")
    if not ok:
        return
    ech.verifie(kv.increments(sortie) == [3, 4], "reprise: increments calcules %s (3 et 4 attendus)"
                % kv.increments(sortie))
    for f in RESULTATS:
        a, b = os.path.join(rep1, f), os.path.join(rep2, f)
        ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False), "reprise: %s differe du calcul complet" % f)


def main(loi):
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = poutre(loi, exe, ech)
    if rep:
        reprise(loi, exe, ech, rep)
    ech.fin()


def pression_ln(K, J):
    """dW_v/dJ of K J (ln J)^2 / 2."""
    return K * (math.log(J) ** 2 / 2 + math.log(J))


def pression_quadratique(K, J):
    """dW_v/dJ of K (J - 1)^2 / 2, CalculiX's (J - 1)^2 / D1 with K = 2 / D1."""
    return K * (J - 1)
