"""Every output of a state writes the accelerations of that state: for each dynamic scheme
the GAMMA1 of the Gmsh views (every increment) and of the .ddl (the last one) are those that
balance the positions, velocities and forces written with them, M a = F_ext - F_int.

Three bodies under a ramp F(t) = C t, so that an acceleration one step behind shows as
C dt / m:
- a free bar whose two nodes carry the same mass and the same force: a rigid translation,
  a = F(t) / m at each node exactly, F_int = 0;
- a bar held at one end, its end mass pulled: m22 a = F(t) - N, N the bar's force, written
  as the reaction of the held node with a lumped mass (F_int is equal and opposite at the
  two nodes), k u to within the bar's geometric nonlinearity;
- the same bar whose held end is driven along a parabola: a consistent mass couples the
  driven node's acceleration, written with it, m22 a2 + m21 a1 = F(t) - N; and that
  acceleration is the parabola's second derivative, with either mass;
- the bar whose held end is driven by a velocity A t instead, the same motion: the driven
  node's position follows A t^2 / 2 within the half step its velocity leads by (exactly under
  Newmark and HHT, whose iterations hold it), and its acceleration is A from the first step;
  Newmark and HHT start a driven node with its motion's acceleration, which their relations
  keep: the parabola's from the first step, neither alternating about it nor decaying to it;
- that bar of a negligible stiffness and unloaded, its end driven: the free node moves by the
  inertia the consistent mass couples it with alone, m22 a2 = -m21 a1, u2 = -(m21/m22) u1 (it
  stays put with a lumped mass), which every scheme's own solve must take; driven by its
  acceleration, through a curve or under TYPE3, the free node takes that inertia from t = 0:
  its acceleration of the start is -(m21/m22) A and it moves by its scheme's own motion of a
  constant acceleration from the first step (they started it free, and lagged a step: central
  differences, Zhai, Tchamwa; Chung-Lee took 2.07 of it over the first step, Bonelli half of
  its change of velocity at every step, 0.525 of it at the end);
- the bar whose held end is driven along a ramp of position from rest (see
  rampe_depuis_le_repos);
- the bar whose held end is driven by a constant acceleration A, through a constant curve or
  under TYPE3, the free end unloaded: Newmark and HHT integrate it exactly, V = A t and
  X = A t^2 / 2 from the first step; driven by a ramp of acceleration reaching A at the end, they start
  from its value at t = 0 and follow their own relations from there (they started from its
  value at dt: V A dt^2 / 2 too high under Newmark, whose relations integrate a linear
  acceleration exactly). Every explicit scheme moves the driven node by the acceleration
  linear over each step from its value at t, t = 0 included: the constant one and the ramp
  exactly (they took 0 at t = 0, each with its own update: V 2.5 % to 5 % off);
- the bar whose two ends are driven by the same acceleration, a rigid translation: both
  nodes as the driven one above;
- the bar of a negligible stiffness, unloaded, its end driven by the constant acceleration:
  the free node moves by -(m21/m22) u1 within a step with a consistent mass, stays put with
  a lumped one;
- runs driven by the ramp and by TYPE3 restarted half-way: the straight run's end, the
  motion's;
- a cube of one hexahedron of negligible stiffness, its face x = 0 driven by a constant
  acceleration A along x: with a consistent mass its free face takes -A/2 from t = 0 (the
  rows of a free node hold 18 of the element's 216ths, its driven neighbours 9) and moves by
  it, with a lumped one it stays.
"""
import math
import os
import re

import contact_commun as cc
import kvcases as kv

E, A, L, RHO = 200000.0, 100.0, 1000.0, 7.8e-9
M_ADDI = 0.01961
M = M_ADDI + 0.5 * RHO * A * L   # the lumped mass of a node
K = E * A / L
E_MOU = 1e-3   # the driven bar's: its force moves the free node by some 1e-13, its inertia by 1e-6
C = 1.0e6                          # the ramp, N/s
DT = math.pi * 1e-5
N_PAS = 20

SCHEMAS = [
    ("differences centrees", "dynamique_explicite\n"),
    ("differences centrees, variante 1", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 1\n"),
    ("differences centrees, variante 2", "dynamique_explicite\nPARA_TYPE_DE_CALCUL\n  type_cal_equilibre= 2\n"),
    ("Zhai", "dynamique_explicite_zhai\n"),
    ("Tchamwa", "dynamique_explicite_tchamwa\n"),
    ("Chung-Lee", "dynamique_explicite_chung_lee\n"),
    ("Runge-Kutta", "dynamique_Runge_Kutta\n"),
    ("Bonelli", "dynamique_explicite_bonelli\n"),
    ("Newmark", "dynamique_implicite\n"),
    ("HHT", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= -0.1\n"),
    ("HHT -1/3", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  hht= %r\n" % (-1. / 3.)),
]


# Newmark and HHT take a driven node's acceleration from their own relations, which keep
# the parabola's from the start, the first step's included
IMPLICITES = {"Newmark", "HHT", "HHT -1/3"}

# the driven end: UX = U_MENE (t / T)^2, given at every step, of acceleration A_MENE
U_MENE = 2.e-4
A_MENE = 2. * U_MENE / (N_PAS * DT) ** 2
# the driven accelerations, Newmark's and HHT's rows: a constant curve, and TYPE3
GAMMAS = ("gamma", "gamma TYPE3", "gamma rampe", "gamma corps", "gamma entrainee", "gamma entrainee TYPE3")
# the soft unloaded bar, its end driven by a parabola of position or by its acceleration
ENTRAINEES = ("entrainee", "gamma entrainee", "gamma entrainee TYPE3")
# their (gamma, beta)
GAMMA_BETA = {"Newmark": (0.5, 0.25), "HHT": (0.6, 1.1 ** 2 / 4.), "HHT -1/3": (0.5 + 1. / 3., (4. / 3.) ** 2 / 4.)}
PHI_TCHAMWA = 1.01   # Tchamwa's default
PARABOLE = "".join("      Coordonnee dim= 2 %r %r\n" % (i * DT, (i / N_PAS) ** 2) for i in range(N_PAS + 1))


def commande(schema, corps, masse):
    libre = corps == "libre"
    charges = "  N_1 PONCTUELLE %r COURBE_CHARGE: rampe\n" % C if libre else ""
    mene = "  N_1 'UX= COURBE_CHARGE: parabole ECHELLE: %r'\n" % U_MENE
    vitesse = "  N_1 'V1= COURBE_CHARGE: rampe ECHELLE: %r'\n" % A_MENE
    # the ramp reaches A at the end
    gamma = ("  N_1 'GAMMA1= COURBE_CHARGE: rampe ECHELLE: %r'\n" % (A_MENE / (N_PAS * DT)) if corps == "gamma rampe"
             else "  N_1 'GAMMA1= COURBE_CHARGE: constante ECHELLE: %r'\n" % A_MENE)
    gamma3 = "  N_1 'GAMMA1= %r'\n" % A_MENE
    typecharge = "typecharge\n  TYPE3\n" if corps in ("gamma TYPE3", "gamma entrainee TYPE3") else ""
    blocages = {"libre": "", "tenue": "  N_1 UX\n", "menee": mene, "entrainee": mene, "vitesse": vitesse,
                "gamma": gamma, "gamma TYPE3": gamma3, "gamma rampe": gamma, "gamma entrainee": gamma,
                "gamma entrainee TYPE3": gamma3,
                "gamma corps": gamma + gamma.replace("N_1", "N_2")}[corps]
    return ("dimension 1\nTYPE_DE_CALCUL\n" + schema +
            "nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0.\n  2 %r\nelements\n  1 ELEMENTS\n"
            "  1 POUT BIE1 1 2\n N_1 1\n N_2 2\n E_tout 1\n"
            "les_courbes_1D\n  rampe COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
            "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n"
            "  constante COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
            "      Coordonnee dim= 2 0. 1.\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n"
            "  parabole COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n%s"
            "    Fin_des_coordonnees_des_points\n"
            "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_tout %r\nsections\n  E_tout %r\n"
            "charges\n%s  N_2 PONCTUELLE %r COURBE_CHARGE: rampe\nblocages\n%s"
            "masse_addi\n  N_1 %r\n  N_2 %r\n%s"
            "controle\n  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE %d\n  ITERATIONS 10\n  NORME Residu/PVExterne\n"
            "  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE %s\n"
            "  LIMITATION_TEMPS_MAXI_STABLE 0\npara_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (L, PARABOLE, E_MOU if corps in ENTRAINEES else E, RHO, A, charges,
               0. if corps == "entrainee" or corps in GAMMAS else C, blocages, M_ADDI, M_ADDI, typecharge, DT, N_PAS * DT, N_PAS + 10, masse))


def mouvement_accelere(nom, corps, n):
    """(a, V, X - X0) of the node driven by an acceleration after n steps, by the relations of
    the implicit scheme nom from rest and from the acceleration of t = 0: exact for a constant
    one, and for a ramp under Newmark but for X's own error."""
    # the explicit schemes' driven node follows the acceleration linear over each step
    # exactly, the relations of gamma = 1/2, beta = 1/6
    g, b = GAMMA_BETA.get(nom, (0.5, 1. / 6.))
    acc = (lambda i: A_MENE * i / N_PAS) if corps == "gamma rampe" else (lambda i: A_MENE)
    v = x = 0.
    for i in range(n):
        x += DT * v + DT ** 2 * ((0.5 - b) * acc(i) + b * acc(i + 1))
        v += DT * ((1. - g) * acc(i) + g * acc(i + 1))
    return acc(n), v, x


def mouvement_libre(nom, temps):
    """X - X0 per unit acceleration of a free unknown under a constant acceleration from rest,
    the scheme starting with it (a(0), and a(t - dt) for the two-step schemes): t^2 / 2 but
    for variant 2, whose first half-step velocity takes a(0) over a whole step, and Tchamwa,
    whose positions take phi dt^2 a(t) at each step."""
    if nom == "differences centrees, variante 2":
        return 0.5 * (temps * temps + temps * DT)
    if nom == "Tchamwa":
        return 0.5 * temps * temps + (PHI_TCHAMWA - 0.5) * temps * DT
    return 0.5 * temps * temps


def ddl_noeud(chemin, noeud, nom):
    """(value at t, value at t+dt) of the dof nom of the node noeud in the .ddl, or None."""
    with open(chemin, errors="replace") as f:
        texte = f.read()
    bloc = texte.split("Numero  : [ %d ]" % noeud, 1)[1].split("Numero  :", 1)[0]
    m = re.search(r"^%s =\s*(\S+),\s*(\S+) \(.*?\),\s*(\S+) \(" % nom, bloc, re.M)
    return (float(m.group(2)), float(m.group(3))) if m else None


def rampe_depuis_le_repos(exe, ech):
    """Newmark and HHT, the held end driven along a ramp of position X = c t from rest, V(0) = 0
    contradicting the motion's c: the driven node starts with its motion's velocity and
    acceleration, so that its written acceleration is the motion's, 0 (it alternated about it,
    2e4, -6e4, 1e5 ... under Newmark), and the free node moves as when the bar is given V(0) = c
    at that end (with a consistent mass it took the alternation's inertia: 0.0020535 for
    0.0020548)."""
    c = U_MENE / (N_PAS * DT)
    for nom, schema in SCHEMAS:
        if nom not in IMPLICITES:
            continue
        for masse in ("MASSE_DIAG_COEF_EGAUX", "MASSE_CONSISTANTE"):
            ligne = "%s, rampe de position depuis le repos, %s" % (nom, masse)
            vues = {}
            for lancee in (False, True):
                texte = commande(schema, "menee", masse).replace(
                    "COURBE_CHARGE: parabole ECHELLE: %r" % U_MENE, "COURBE_CHARGE: rampe ECHELLE: %r" % c)
                if lancee:
                    texte = texte.replace("masse_addi\n", "initialisation\n  N_1 'V1= %r'\nmasse_addi\n" % c)
                rep = kv.dossier("accelerations_ecrites")
                kv.ecrit(os.path.join(rep, "b.info"), texte)
                kv.ecrit(os.path.join(rep, "b.CVisu"), cc.cvisu_gmsh("", ddl="X1 GAMMA1", choix_var="1 1"))
                code, sortie = kv.lance(exe, rep, "b", attente=120)
                if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
                    break
                vues[lancee] = (cc.vues_gmsh(os.path.join(rep, "b_Gmsh", "b_GAMMA1_ddl_noe_Gmsh.pos"), "GAMMA1"),
                                cc.vues_gmsh(os.path.join(rep, "b_Gmsh", "b_X1_ddl_noe_Gmsh.pos"), "X1"))
            if len(vues) < 2:
                continue
            # the driven acceleration is a second difference of positions of U_MENE over dt^2,
            # a rounding each, carried over the steps by the relations
            arrondi = N_PAS * 4. * 4e-16 * U_MENE / DT ** 2
            ecarts = ["t %.6g: %.6g" % (t, v[1][0]) for t, v in vues[False][0] if t > 0. and abs(v[1][0]) > arrondi]
            ech.verifie(len(vues[False][0]) >= N_PAS and not ecarts,
                        "%s: GAMMA1 du noeud mene (borne %.3g) %s" % (ligne, arrondi, ecarts[:6]))
            # the same motion from the same start: the same operations but for the velocity's
            # own rounding, over the free node's displacement
            x_repos, x_lance = vues[False][1][-1][1][2][0], vues[True][1][-1][1][2][0]
            ech.verifie(abs(x_repos - x_lance) <= 1e-9 * abs(x_lance),
                        "%s: noeud libre en %.12g, %.12g quand le noeud mene part a V1 = c" % (ligne, x_repos, x_lance))


def reprise_en_chemin(exe, ech):
    """A run driven by an acceleration restarted half-way goes on from its condition's value at
    the time of the restart: the driven node's V and X at the end are the straight run's, the
    motion's to rounding; with a consistent mass the free node too ends where the straight
    run's does (the restart solved its accelerations with the driven unknown's row left in
    the mass: -6.629248 for -6.628964 under the central differences)."""
    for nom, schema in SCHEMAS:
        for corps, masse in (("gamma rampe", "MASSE_DIAG_COEF_EGAUX"), ("gamma TYPE3", "MASSE_DIAG_COEF_EGAUX"),
                             ("gamma TYPE3", "MASSE_CONSISTANTE")):
            ligne = "%s, %s, %s, reprise a l'increment %d" % (nom, corps, masse, N_PAS // 2)
            exacts = mouvement_accelere(nom, corps, N_PAS)[1:]
            rep = kv.dossier("accelerations_ecrites")
            texte = commande(schema, corps, masse).replace("  SAUVEGARDE 0\n", "  SAUVEGARDE 1\n")
            kv.ecrit(os.path.join(rep, "b.CVisu"), cc.cvisu_gmsh("", ddl="X1 GAMMA1", choix_var="1 1"))
            valeurs = []
            for reprise in ("", "  RESTART %d\n" % (N_PAS // 2)):
                kv.ecrit(os.path.join(rep, "b.info"), texte.replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n" + reprise))
                code, sortie = kv.lance(exe, rep, "b", attente=120)
                if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
                    break
                valeurs.append([ddl_noeud(os.path.join(rep, "b.ddl"), n, d)[1] for n, d in ((1, "V1"), (1, "X1"), (2, "X1"))])
            if len(valeurs) < 2:
                continue
            # the free node's position near L, rounded to eps L at each step
            x2_directe, x2_reprise = valeurs[0].pop(), valeurs[1].pop()
            ech.verifie(abs(x2_reprise - x2_directe) <= 2. * N_PAS * 2.2e-16 * L,
                        "%s: X1 du noeud libre %.15g, sans reprise %.15g" % (ligne, x2_reprise, x2_directe))
            for nom_ddl, directe, reprise, exact in zip(("V1", "X1"), valeurs[0], valeurs[1], exacts):
                ech.verifie(abs(reprise - exact) <= 4. * N_PAS * 2.2e-16 * exact and
                            abs(reprise - directe) <= 4. * N_PAS * 2.2e-16 * exact,
                            "%s: %s du noeud mene %.15g, sans reprise %.15g, exact %.15g"
                            % (ligne, nom_ddl, reprise, directe, exact))


def cube_entraine(exe, ech):
    """The face x = 0 of a soft cube driven by the constant acceleration A along x, the other
    free: its nodes' acceleration of t = 0 (from their first written position) and their
    motion, those of -A/2 with a consistent mass, 0 with a lumped one, under every explicit
    scheme."""
    cote, e_mou = 10., 1e-8
    m_noeud = RHO * cote ** 3 / 8.
    libres = (2, 3, 6, 7)
    courbe = ("les_courbes_1D\n  constante COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              "      Coordonnee dim= 2 0. 1.\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n")
    for nom, schema in SCHEMAS:
        if nom in IMPLICITES:
            continue
        for masse, part in (("MASSE_DIAG_COEF_EGAUX", 0.), ("MASSE_CONSISTANTE", 0.5)):
            ligne = "%s, cube entraine, %s" % (nom, masse)
            texte = ("dimension 3\nTYPE_DE_CALCUL\n" + schema +
                     kv.hexaedre("CUBE", int(cote), " N_X0 1 4 5 8\n N_XL 2 3 6 7\n E_tout 1\n") + courbe +
                     "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS\n    %r 0.\n"
                     "masse_volumique\n  E_tout %r\n"
                     "blocages\n  N_X0 'GAMMA1= COURBE_CHARGE: constante ECHELLE: %r'\n"
                     "controle\n  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE %d\n  SAUVEGARDE 0\n"
                     "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE %s\n  LIMITATION_TEMPS_MAXI_STABLE 0\n"
                     "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\nresultats\n  COPIE 0\n_fin_point_info_\n"
                     % (e_mou, RHO, A_MENE, DT, N_PAS * DT, N_PAS + 10, masse))
            rep = kv.dossier("accelerations_ecrites")
            kv.ecrit(os.path.join(rep, "c.info"), texte)
            kv.ecrit(os.path.join(rep, "c.CVisu"), cc.cvisu_gmsh("", ddl="X1 GAMMA1", choix_var="1 1"))
            code, sortie = kv.lance(exe, rep, "c", attente=120)
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
                continue
            gamma = cc.vues_gmsh(os.path.join(rep, "c_Gmsh", "c_GAMMA1_ddl_noe_Gmsh.pos"), "GAMMA1")
            deplacement = dict(cc.vues_gmsh(os.path.join(rep, "c_Gmsh", "c_X1_ddl_noe_Gmsh.pos"), "X1"))
            ecarts = []
            for temps, valeurs in gamma:
                u = deplacement[temps]
                attendu = -part * A_MENE * mouvement_libre(nom, temps)
                # the cube's forces, E L u over a node's mass, move it by their t^2/2 at most;
                # the views print to 1e-6; each step rounds a position near the side to
                # eps times it, the roundings carried on
                borne = (4. * e_mou * cote * A_MENE * temps ** 2 / 2. * temps ** 2 / (2. * m_noeud) +
                         3e-6 * abs(attendu) + (round(temps / DT) + 1) * 2.2e-16 * cote)
                for noeud in libres:
                    if abs(u[noeud][0] - attendu) > borne:
                        ecarts.append("t %.6g noeud %d: deplacement %.10g pour %.10g"
                                      % (temps, noeud, u[noeud][0], attendu))
                    if abs(valeurs[noeud][0] + part * A_MENE) > 1e-6 * A_MENE:
                        ecarts.append("t %.6g noeud %d: GAMMA1 %.10g pour %.10g"
                                      % (temps, noeud, valeurs[noeud][0], -part * A_MENE))
            ech.verifie(len(gamma) >= N_PAS and not ecarts, "%s: %d vues\n  %s" % (ligne, len(gamma), "\n  ".join(ecarts[:6])))
            if gamma:
                # the acceleration of t = 0 from the first written position
                t1 = gamma[0][0]
                a_0 = [deplacement[t1][noeud][0] / mouvement_libre(nom, t1) for noeud in libres]
                ech.verifie(all(abs(a + part * A_MENE) <= 3e-6 * part * A_MENE + 2. * 2.2e-16 * cote /
                                mouvement_libre(nom, t1) for a in a_0),
                            "%s: acceleration de la face libre a t = 0 %s, attendue %.10g" % (ligne, a_0, -part * A_MENE))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rampe_depuis_le_repos(exe, ech)
    reprise_en_chemin(exe, ech)
    cube_entraine(exe, ech)
    # the unloaded bar is the explicit solves' row: the implicit schemes stop on its
    # residual at their PRECISION, which a force of 1e-8 is below
    lignes = [(nom, schema, corps, masse) for nom, schema in SCHEMAS
              for corps in ("libre", "tenue", "menee", "vitesse", "entrainee") + GAMMAS
              for masse in ("MASSE_DIAG_COEF_EGAUX", "MASSE_CONSISTANTE")
              if corps not in ENTRAINEES or nom not in IMPLICITES]
    t_fin = N_PAS * DT
    for nom, schema, corps, masse in lignes:
        ligne = "%s, barre %s, %s" % (nom, corps, masse)
        acceleree = corps in GAMMAS
        mene = corps in ("menee", "vitesse", "entrainee") or acceleree
        implicite = nom in IMPLICITES
        entrainee = corps in ENTRAINEES
        # both ends driven alike: a rigid translation, no free node
        corps_mene = corps == "gamma corps"
        c_corps, k_corps = (0., E_MOU * A / L) if entrainee else ((0., K) if acceleree else (C, K))
        libre = corps == "libre"
        consistante = masse == "MASSE_CONSISTANTE"
        # the masses of the free node's balance
        m22 = M if libre or not consistante else M_ADDI + RHO * A * L / 3.
        m21 = 0. if libre or not consistante else RHO * A * L / 6.
        rep = kv.dossier("accelerations_ecrites")
        kv.ecrit(os.path.join(rep, "b.info"), commande(schema, corps, masse))
        kv.ecrit(os.path.join(rep, "b.CVisu"), cc.cvisu_gmsh("", ddl="X1 GAMMA1", choix_var="1 1"))
        code, sortie = kv.lance(exe, rep, "b", attente=120)
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
            continue

        def equilibre(temps, u, g1):
            """The balance's acceleration of the free node and its bound: exact for the free
            body; the bar's force is k u to within its strain measure and its section's
            change, each of the order of u/L relatively."""
            if libre:
                return C * temps / m22, 0.
            return ((c_corps * temps - k_corps * u - m21 * g1) / m22,
                    4. * abs(u) / L * k_corps * abs(u) / m22)

        gamma = cc.vues_gmsh(os.path.join(rep, "b_Gmsh", "b_GAMMA1_ddl_noe_Gmsh.pos"), "GAMMA1")
        deplacement = dict(cc.vues_gmsh(os.path.join(rep, "b_Gmsh", "b_X1_ddl_noe_Gmsh.pos"), "X1"))
        ecarts = []
        for temps, valeurs in gamma:
            if temps <= 0.:
                continue
            u = deplacement[temps][2][0] - deplacement[temps][1][0]
            g1 = valeurs[1][0]
            attendu, borne = equilibre(temps, u, g1)
            # the bar's force takes u from positions of the order of L, each rounded to eps L
            # (the ramp's first steps: u of 1e-8, a relative 1e-5)
            borne += 4. * 2.2e-16 * L * k_corps / m22
            for noeud in ((1, 2) if libre else () if corps_mene else (2,)):
                g = valeurs[noeud][0]
                # the views print their values and times to 1e-6 relatively at least
                if abs(g - attendu) > borne + 1e-6 * (c_corps * temps + k_corps * abs(u) + m21 * abs(g1)) / m22:
                    ecarts.append("t %.6g noeud %d: %.10g pour %.10g" % (temps, noeud, g, attendu))
            # the driven node's, from the second step: the motion starts from rest at t = 0,
            # a jump of acceleration that the first step's difference halves; the parabola's
            # differences are exact after it. The implicit schemes start with the imposed
            # motion's acceleration over the first step: exact from it
            a_mene = mouvement_accelere(nom, corps, round(temps / DT))[0] if acceleree else A_MENE
            if mene and (temps > 1.5 * DT or corps == "vitesse" or implicite or acceleree) and \
                    abs(g1 - a_mene) > 1e-6 * a_mene:
                ecarts.append("t %.6g noeud mene: %.10g pour %.10g" % (temps, g1, a_mene))
            if mene and (corps == "vitesse" or acceleree):
                # the position of t + dt takes the velocity of t + dt over the step; the
                # implicit schemes' relations integrate the parabola exactly
                attendu_u1 = (mouvement_accelere(nom, corps, round(temps / DT))[2] if acceleree
                              else 0.5 * A_MENE * temps ** 2)
                ecart_admis = 0. if implicite or acceleree else 0.5 * A_MENE * temps * DT * (1. + 1e-6)
                for noeud in ((1, 2) if corps_mene else (1,)):
                    u1 = deplacement[temps][noeud][0]
                    if abs(u1 - attendu_u1) > ecart_admis + 3e-6 * attendu_u1:
                        ecarts.append("t %.6g noeud mene %d: deplacement %.10g pour %.10g"
                                      % (temps, noeud, u1, attendu_u1))
                if corps_mene and abs(valeurs[2][0] - a_mene) > 1e-6 * a_mene:
                    ecarts.append("t %.6g noeud mene 2: %.10g pour %.10g" % (temps, valeurs[2][0], a_mene))
            if entrainee:
                # the free node follows the driven one's inertia, -(m21/m22) u1; the bar's
                # force adds k u1 t^2 / (2 m22) at most; the views print the value and the
                # time to 1e-6 each; its position, near L, is rounded to eps L at each step
                # and the roundings carried on. Driven by its acceleration A, the free node has its
                # constant -(m21/m22) A from t = 0, and moves as its scheme moves a constant
                # acceleration; driven by its position, whose acceleration is a backward
                # difference (half of it over the first step), it lags it by a step at most
                u2 = deplacement[temps][2][0]
                if acceleree:
                    attendu_u2 = -m21 / m22 * A_MENE * mouvement_libre(nom, temps)
                    retard = 0.
                else:
                    attendu_u2 = -m21 / m22 * U_MENE * (temps / t_fin) ** 2
                    retard = m21 / m22 * U_MENE * (temps ** 2 - (temps - DT) ** 2) / t_fin ** 2
                borne_u2 = (retard + k_corps * U_MENE * temps ** 2 / (2. * m22) + 3e-6 * abs(attendu_u2) +
                            (round(temps / DT) + 1) * 2.2e-16 * L)
                if abs(u2 - attendu_u2) > borne_u2:
                    ecarts.append("t %.6g noeud libre: deplacement %.10g pour %.10g" % (temps, u2, attendu_u2))
        if entrainee and acceleree and gamma:
            # the free node's acceleration of t = 0 from its first written position, which
            # that one alone moved it by: -(m21/m22) A, within the bar's force at that time,
            # the views' 1e-6 and the position's rounding near L (twice eps L)
            t1 = gamma[0][0]
            a2_0 = deplacement[t1][2][0] / mouvement_libre(nom, t1)
            attendu_0 = -m21 / m22 * A_MENE
            ech.verifie(abs(a2_0 - attendu_0) <= k_corps * U_MENE * (t1 / t_fin) ** 2 / m22 + 3e-6 * abs(attendu_0) +
                        2. * 2.2e-16 * L / mouvement_libre(nom, t1),
                        "%s: acceleration du noeud libre a t = 0 %.10g (de sa position a t = %.6g), attendue %.10g"
                        % (ligne, a2_0, t1, attendu_0))
        ech.verifie(len(gamma) >= N_PAS, "%s: %d vues GAMMA1" % (ligne, len(gamma)))
        ech.verifie(not ecarts, "%s: vues GAMMA1\n  %s" % (ligne, "\n  ".join(ecarts[:6])))

        ddl = os.path.join(rep, "b.ddl")
        g_t, g_tdt = ddl_noeud(ddl, 2, "GAMMA1")
        u = ddl_noeud(ddl, 2, "X1")[1] - ddl_noeud(ddl, 1, "X1")[1] - L
        g1 = ddl_noeud(ddl, 1, "GAMMA1")[1]
        # F and m are a product and a sum of a few roundings; the time reached is a sum of
        # N_PAS steps
        arrondi = 1e-12 * (c_corps * t_fin + k_corps * abs(u) + m21 * abs(g1)) / m22 * N_PAS
        if corps == "tenue" and not consistante:
            reac = ddl_noeud(ddl, 1, "R_GAMMA1") or ddl_noeud(ddl, 1, "R_X1")
            if not ech.verifie(reac is not None, "%s: pas de reaction au noeud tenu" % ligne):
                continue
            attendu, borne = (C * t_fin - reac[1]) / m22, 0.
        else:
            attendu, borne = equilibre(t_fin, u, g1)
        if mene:
            # a second difference of positions of size U_MENE over dt^2, a few roundings each;
            # the implicit schemes divide a position's rounding by beta dt^2 (beta >= 1/4 here)
            # at each step, and Newmark carries it on undamped over the steps
            if implicite:
                arrondi_mene = N_PAS * 4. * 4e-16 * U_MENE / DT ** 2 + 1e-14 * A_MENE
            else:
                arrondi_mene = 8e-16 * U_MENE / DT ** 2 + 1e-14 * A_MENE
            a_fin = mouvement_accelere(nom, corps, N_PAS)[0] if acceleree else A_MENE
            for quand, g in zip(("t", "t+dt"), ddl_noeud(ddl, 1, "GAMMA1")):
                ech.verifie(abs(g - a_fin) <= arrondi_mene, "%s: GAMMA1 du noeud mene a %s du .ddl = %.12g, "
                            "derivee seconde du mouvement %.12g (%.3g)" % (ligne, quand, g, a_fin, g - a_fin))
        if acceleree:
            # V and X of the scheme's relations from a(0), each a sum of N_PAS steps of a few
            # roundings: V = A t and X = A t^2 / 2 for a constant A
            # (the position of the node at L, rounded to eps L at each step)
            _, v_fin, x_fin = mouvement_accelere(nom, corps, N_PAS)
            for noeud, x0 in (((1, 0.), (2, L)) if corps_mene else ((1, 0.),)):
                for nom_ddl, exact, echelle in (("V1", v_fin, v_fin), ("X1", x_fin, x_fin + x0)):
                    valeur = ddl_noeud(ddl, noeud, nom_ddl)[1] - (x0 if nom_ddl == "X1" else 0.)
                    ech.verifie(abs(valeur - exact) <= 4. * N_PAS * 2.2e-16 * echelle,
                                "%s: %s du noeud mene %d %.15g, exact %.15g" % (ligne, nom_ddl, noeud, valeur, exact))
        if corps_mene:
            attendu, borne = mouvement_accelere(nom, corps, N_PAS)[0], 1e-14 * A_MENE
        print("%-58s GAMMA1 %.12g et %.12g, equilibre %.12g" % (ligne, g_t, g_tdt, attendu))
        for quand, g in (("t", g_t), ("t+dt", g_tdt)):
            ech.verifie(abs(g - attendu) <= borne + arrondi, "%s: GAMMA1 a %s du .ddl = %.12g, equilibre %.12g"
                        % (ligne, quand, g, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
