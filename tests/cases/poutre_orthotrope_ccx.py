"""CalculiX's orthotropic cantilevers beampo1 and beampo2 (test suite of CalculiX, package
calculix-ccx-test) run by KVpp from their input decks, against the displacements of their
reference results.

The beam [0, 1] x [0, 1] x [0, 8] is meshed in 2 x 2 x 8 C3D20R (20-node hexahedra with
2 x 2 x 2 points: HEXAEDRE QUADRATIQUE), the face z = 0 clamped, a force 1 along y on each
of the 9 corner nodes of the end face. The material is given by its orthotropic stiffness
(*ELASTIC,TYPE=ORTHO); ORTHOELA3D gets the engineering constants of its inverse (checked to
give the stiffness back), and its frame from a constant function: the identity for beampo1,
the *ORIENTATION axes for beampo2 (the first material axis, of the largest modulus, along the
beam: about half the deflection).

1. Mesh check, law apart: the converted mesh of ISOELAS stretched along z by an imposed end
   displacement takes the homogeneous field of uniaxial stress at every node (ux = -nu e x,
   uy = -nu e y, uz = e z), which a wrong node order of the hexahedra would not give.
2. For each deck: the deflection of node 100 (the centre of the end face) within 0.5% of
   the reference, and that of every node off its reference by at most 0.5% of the reference
   deflection of node 100. The run is geometrically nonlinear; at a deflection of 1% of the
   span it differs from the linear reference far below these tolerances (not so the axial
   displacements, not compared).
3. Restart: the beampo2 run is made of four increments, each saved; a run restarted from
   the .BI at increment 2 gives the same end-of-run files digit for digit. Every increment
   starts from the positions at t (INIT_INCRE_AVEC_PAS_PREC 0, as in reprise.py), so that
   both runs take the same path."""
import filecmp
import os
import shutil

import deck_calculix as dc
import kvcases as kv

RESULTATS = ["poutre.res", "poutre1_dpl.points", "poutre.reac", "poutre.ddl"]
TOLERANCE = 0.005
NOEUD = 100


def controle(reprise=False):
    return ("  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 1\n"
            + ("  RESTART 2\n" if reprise else ""))


def lance(exe, ech, rep, quoi):
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    return ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))), sortie


def traction_isotrope(exe, ech):
    deck = dc.Deck("beampo1.inp")
    rep = kv.dossier("ccx_traction")
    E, NU, EPS = 210000.0, 0.3, 1.e-5
    hauteur = max(x[2] for x in deck.noeuds.values())
    autres = {"N_ORIGINE": [n for n, x in deck.noeuds.items() if x == (0.0, 0.0, 0.0)],
              "N_AXE_X": [n for n, x in deck.noeuds.items() if x == (1.0, 0.0, 0.0)],
              "N_DESSUS": [n for n, x in deck.noeuds.items() if x[2] == hauteur]}
    maillage = dc.ecrit_maillage(deck, rep, "poutre", "POUTRE", autres)
    texte = kv.commande(maillage, ("  E_EALL ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)), "  E_EALL 7.8e-9\n",
                        "", "  N_CN7 UZ\n  N_ORIGINE UX UY\n  N_AXE_X UY\n  N_DESSUS 'UZ= %r'\n" % (EPS * hauteur),
                        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n")
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)
    ok, _ = lance(exe, ech, rep, "traction isotrope")
    if not ok:
        return
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    ecart = max(abs(u[n - 1][c] - (-NU * EPS * x[c] if c < 2 else EPS * x[c]))
                for n, x in deck.noeuds.items() for c in range(3))
    print("traction isotrope: ecart maximal au champ homogene %.3g (deplacement en bout %.3g)" % (ecart, EPS * hauteur))
    ech.verifie(len(u) == len(deck.noeuds) and ecart <= 1e-4 * EPS * hauteur,
                "traction isotrope: ecart %g au champ homogene" % ecart)


def commande_orthotrope(deck, maillage, reprise=False):
    constantes = dc.constantes_orthotropes(deck.materiau()[1])
    o = deck.orientation()
    o1, o2 = dc.axes_orientation(o) if o else ([1.0, 0.0, 0.0], [0.0, 1.0, 0.0])
    fonctions = ("les_fonctions_nD\n  f_repere FONCTION_EXPRESSION_LITTERALE_nD\n    fct= %s\n"
                 "  fin_parametres_fonction_expression_litterale_\n" % ", ".join(repr(v) for v in o1 + o2))
    loi = ("  EL ORTHOELA3D\n    E1= %r E2= %r E3= %r nu12= %r nu13= %r nu23= %r G12= %r G13= %r G23= %r\n"
           "    nom_repere_associe_ repere1\n" % constantes)
    return kv.commande(maillage + fonctions, ("  E_EALL EL\n", loi),
                       "  E_EALL 1.e-9\nrepere_anisotropie_\n"
                       "  E_EALL repere1 orthonorme_ par_fonction_nD_ fonction_nD_ f_repere\n",
                       dc.charges(deck), dc.blocages(deck), controle(reprise),
                       apres_controle="para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\n")


def verifie_constantes(deck, ech):
    """The engineering constants give back the deck's normal stiffness."""
    valeurs = deck.materiau()[1]
    e1, e2, e3, n12, n13, n23 = dc.constantes_orthotropes(valeurs)[:6]
    souplesse = [[1 / e1, -n12 / e1, -n13 / e1], [-n12 / e1, 1 / e2, -n23 / e2], [-n13 / e1, -n23 / e2, 1 / e3]]
    rigidite = dc.inverse3(souplesse)
    d = valeurs
    attendu = [[d[0], d[1], d[3]], [d[1], d[2], d[4]], [d[3], d[4], d[5]]]
    ecart = max(abs(rigidite[i][j] - attendu[i][j]) for i in range(3) for j in range(3))
    ech.verifie(ecart <= 1e-9 * d[0], "%s: les constantes ne redonnent pas la rigidite (ecart %g)" % (deck.nom, ecart))


def poutre_orthotrope(exe, ech, nom):
    """Runs the deck nom; returns the folder of the run, or None when it failed."""
    deck = dc.Deck(nom + ".inp")
    verifie_constantes(deck, ech)
    rep = kv.dossier("ccx_" + nom)
    maillage = dc.ecrit_maillage(deck, rep, "poutre", "POUTRE")
    kv.ecrit(os.path.join(rep, "poutre.info"), commande_orthotrope(deck, maillage))
    ok, sortie = lance(exe, ech, rep, nom)
    if not ok:
        return None
    ech.verifie(kv.increments(sortie) == [1, 2, 3, 4], "%s: increments %s" % (nom, kv.increments(sortie)))
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    ref = dc.deplacements_reference(nom + ".dat.ref")
    if not ech.verifie(len(u) == len(ref), "%s: %d noeuds au lieu de %d" % (nom, len(u), len(ref))):
        return None
    fleche, fleche_ref = u[NOEUD - 1][1], ref[NOEUD][1]
    ecart = fleche / fleche_ref - 1
    pire = max(ref, key=lambda n: abs(u[n - 1][1] - ref[n][1]))
    ecart_champ = abs(u[pire - 1][1] - ref[pire][1]) / abs(fleche_ref)
    print("%s: fleche du noeud %d %.6g, CalculiX %.6g, ecart %.4f %%; plus grand ecart %.4f %% (noeud %d)"
          % (nom, NOEUD, fleche, fleche_ref, 100 * ecart, 100 * ecart_champ, pire))
    ech.verifie(abs(ecart) <= TOLERANCE, "%s: fleche %.6g au lieu de %.6g (ecart %.3f %%)"
                % (nom, fleche, fleche_ref, 100 * ecart))
    ech.verifie(ecart_champ <= TOLERANCE, "%s: fleche du noeud %d %.6g au lieu de %.6g"
                % (nom, pire, u[pire - 1][1], ref[pire][1]))
    return rep


def reprise(exe, ech, rep1):
    deck = dc.Deck("beampo2.inp")
    rep2 = kv.dossier("ccx_beampo2_reprise")
    for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    kv.ecrit(os.path.join(rep2, "poutre.info"), commande_orthotrope(deck, "< poutre.kor\n< poutre.lis\n", True))
    ok, sortie = lance(exe, ech, rep2, "reprise de beampo2")
    if not ok:
        return
    ech.verifie(kv.increments(sortie) == [3, 4], "reprise: increments calcules %s (3 et 4 attendus)" % kv.increments(sortie))
    for f in RESULTATS:
        a, b = os.path.join(rep1, f), os.path.join(rep2, f)
        ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False), "reprise: %s differe du calcul complet" % f)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    traction_isotrope(exe, ech)
    poutre_orthotrope(exe, ech, "beampo1")
    rep = poutre_orthotrope(exe, ech, "beampo2")
    if rep:
        reprise(exe, ech, rep)
    ech.fin()


if __name__ == "__main__":
    main()
