"""A cable of bars that goes slack: LOI_CRITERE PLISSEMENT_BIEL over ISOELAS1D (E, nu), pulled
then pushed back, against the same cable with ISOELAS1D alone.

The cable is a line of NB bars (POUT BIE1, section A) along x from 0 to L, held in y and z.
Its end is moved along x by eps0 L c(t), c the curve (0, 0), (1, 1), (2, -1): the cable is
stretched up to t = 1, then brought back through its initial length into compression at
t = 2, in eight increments. Every node of the cable is moved with it, by eps0 x c(t): a bar
in compression that carries no stress also has no stiffness, so a node between two slack
bars would be held by nothing and the stiffness matrix of the free nodes would be singular
(no load can be carried either: a compressive end load has no equilibrium at all); with
every node imposed, each bar sees the same strain eps0 c(t) and the cable force is the
reaction at its end.

At each increment (Gmsh views of SIG11 at the nodes, one step per increment), and at the end
(the .res and the reactions of the .reac):
1. ISOELAS1D alone: sigma = E eps0 c(t), tension and compression alike (within TOLERANCE of
   E eps0: the run is geometrically nonlinear, and departs from it by about eps0);
2. the criterion: in tension (c > 0) the stress of ISOELAS1D, to round-off of the run alone;
   in compression (c < 0) no stress and no force (the reaction at the end is zero).
"""
import os
import re

import kvcases as kv

E, NU = 210000.0, 0.3
L, NB, A = 4.0, 4, 0.01
EPS0 = 1e-4
TOLERANCE = 1e-3
ARRONDI = 1e-9
DELTAT, TEMPSFIN = 0.25, 2.0
COURBE = [(0.0, 0.0), (1.0, 1.0), (2.0, -1.0)]


def materiau(critere):
    """The entry of the material CABLE: ISOELAS1D, inside LOI_CRITERE when critere."""
    if not critere:
        return "  CABLE ISOELAS1D\n    %r %r\n" % (E, NU)
    return ("  CABLE LOI_CRITERE\n"
            "    TYPE_DE_CRITERE_ PLISSEMENT_BIEL\n"
            "    ISOELAS1D\n      %r %r\n"
            "    fin_loi_interne\n"
            "  fin_loi_critere\n" % (E, NU))


CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
  visualisation_references_sur_les_maillages_ 0
 fin_maillage_initial
 debut_isovaleur_Gmsh
  actif 1
  1
  debut_tableau_ddl_aux_elements SIG11 fin_tableau_ddl_aux_elements
 fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""


def c(t):
    for (t0, c0), (t1, c1) in zip(COURBE, COURBE[1:]):
        if t <= t1 + 1e-12:
            return c0 + (c1 - c0) * (t - t0) / (t1 - t0)
    return COURBE[-1][1]


def pas_gmsh(chemin, nom):
    """[(time, {node: value})] of every step of the scalar $NodeData view nom of a Gmsh file."""
    with open(chemin) as f:
        texte = f.read()
    pas = []
    for bloc in re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s"\s*\n(.*?)\$EndNodeData' % re.escape(nom), texte, re.S):
        lignes = bloc.split("\n")
        nr = int(lignes[0])
        temps = float(lignes[1])
        ni = int(lignes[1 + nr])
        nb = [int(v) for v in lignes[2 + nr:2 + nr + ni]][2]
        pas.append((temps, {int(l.split()[0]): float(l.split()[1]) for l in lignes[2 + nr + ni:2 + nr + ni + nb]}))
    return pas


def reaction_x(chemin, noeud):
    """The reaction along X1 at the node of the .reac."""
    with open(chemin) as f:
        for l in f:
            m = re.search(r"noeud %d, ddl = X1, valeur = (\S+)" % noeud, l)
            if m:
                return float(m.group(1))
    raise ValueError("%s: pas de reaction X1 au noeud %d" % (chemin, noeud))


def contraintes_barres(chemin):
    """The Sig11 of each bar's point, in the order of the .res."""
    with open(chemin) as f:
        return [float(l.split()[1]) for l in f if l.split()[:1] == ["Sig11"]]


def lance(exe, ech, critere):
    """Runs the cable; returns (the steps of SIG11, the end stresses of the bars, the end
    reaction) or None."""
    nom = "PLISSEMENT_BIEL" if critere else "ISOELAS1D"
    rep = kv.dossier("cable_" + nom)
    coords = [(L * i / NB, 0.0, 0.0) for i in range(NB + 1)]
    refs = {"E_TOUT": list(range(1, NB + 1)), "N_TOUT": list(range(1, NB + 2))}
    blocages = "  N_TOUT UY UZ\n  N_1 UX\n"
    refs["N_1"] = [1]
    for n in range(2, NB + 2):
        refs["N_%d" % n] = [n]
        blocages += "  N_%d 'UX= COURBE_CHARGE: aller_retour ECHELLE: %r'\n" % (n, EPS0 * coords[n - 1][0])
    maillage = kv.kor_lis(rep, "cable", "CABLE", coords, [[i + 1, i + 2] for i in range(NB)], "POUT BIE1", refs)
    courbe = ("les_courbes_1D\n  aller_retour COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              + "".join("      Coordonnee dim= 2 %r %r\n" % p for p in COURBE)
              + "    Fin_des_coordonnees_des_points\n")
    texte = kv.commande(
        maillage + courbe, ("  E_TOUT CABLE\n", materiau(critere)), "  E_TOUT 7.8e-9\nsections\n  E_TOUT %r\n" % A,
        "", blocages,
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
        % (DELTAT, DELTAT, TEMPSFIN),
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global\n")
    kv.ecrit(os.path.join(rep, "cable.info"), texte)
    kv.ecrit(os.path.join(rep, "cable.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "cable")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    nb_pas = int(round(TEMPSFIN / DELTAT))
    ech.verifie(kv.increments(sortie) == list(range(1, nb_pas + 1)), "%s: increments %s" % (nom, kv.increments(sortie)))
    try:
        pas = pas_gmsh(os.path.join(rep, "cable_Gmsh", "cable_SIG11_pti_Gmsh.pos"), "SIG11")
        reac = reaction_x(os.path.join(rep, "cable.reac"), NB + 1)
    except (OSError, ValueError) as e:
        ech.verifie(False, "%s: resultats non ecrits: %s" % (nom, e))
        return None
    ech.verifie(len(pas) == nb_pas, "%s: %d pas dans la vue SIG11 au lieu de %d" % (nom, len(pas), nb_pas))
    return pas, contraintes_barres(os.path.join(rep, "cable.res")), reac


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    echelle = E * EPS0
    seul = lance(exe, ech, False)
    plis = lance(exe, ech, True)
    for nom, r in (("ISOELAS1D", seul), ("PLISSEMENT_BIEL", plis)):
        if not r:
            continue
        pas, fin, reac = r
        for k, (t, v) in enumerate(pas):
            attendu = E * EPS0 * c(t)
            if nom == "PLISSEMENT_BIEL" and c(t) < 0:
                attendu = 0.0
            pire = max(abs(x - attendu) for x in v.values())
            ech.verifie(len(v) == NB + 1 and pire <= TOLERANCE * echelle,
                        "%s: t = %g, SIG11 %s au lieu de %.8g" % (nom, t, sorted(v.values()), attendu))
            if nom == "PLISSEMENT_BIEL" and c(t) <= 0:
                ech.verifie(max(abs(x) for x in v.values()) <= ARRONDI * echelle,
                            "%s: t = %g, barres en compression: SIG11 %s non nul" % (nom, t, sorted(v.values())))
            if nom == "PLISSEMENT_BIEL" and c(t) > 0 and seul and k < len(seul[0]):
                t1, v1 = seul[0][k]
                ecart = max(abs(v[n] - v1.get(n, 0.0)) for n in v)
                ech.verifie(abs(t1 - t) <= 1e-12 and ecart <= ARRONDI * echelle,
                            "%s: t = %g, SIG11 s'ecarte de %.3g de celle d'ISOELAS1D seule" % (nom, t, ecart))
            print("%s: t = %5.3g, c(t) = %5.2f, SIG11 %.10g (attendu %.8g)" % (nom, t, c(t), v[NB + 1], attendu))
        final = E * EPS0 * c(TEMPSFIN) if nom == "ISOELAS1D" else 0.0
        ech.verifie(len(fin) == NB and all(abs(s - final) <= TOLERANCE * echelle for s in fin),
                    "%s: contraintes des barres a la fin %s au lieu de %.8g" % (nom, fin, final))
        ech.verifie(abs(reac - final * A) <= TOLERANCE * echelle * A,
                    "%s: effort du cable a la fin (reaction au bout) %.8g au lieu de %.8g" % (nom, reac, final * A))
        print("%s: a la fin, contraintes des barres %s, reaction au bout %.8g" % (nom, fin, reac))
    ech.fin()


if __name__ == "__main__":
    main()
