"""A bar of HYSTERESIS_1D under a cyclic imposed displacement, against the closed form of the
rate rule at every output time.

Two POUT BIE1 bars in a line (0 - 400 - 1000 mm, section 10 mm^2); the left end is held, the
right end moved along x by eps0 L c(t), c the curve (0, 0), (1, 1), (2, -0.4), (3, 0.3),
(4, -1.2); the middle node is free (both bars carry the same stress, so it stays in
proportion). The path goes through
1. first loading up to c = 1;
2. a reversal, down the outer branch from there to c = -0.4;
3. a second reversal: an inner loop up to c = 0.3 and back down, which closes when it
   reaches c = -0.4 again, the stress going on along the outer branch;
4. the outer branch closing at the mirror point of the first reversal (c = -1), then the
   first-loading curve in compression.
The law receives at each increment the mixed Almansi increment (e(t+dt) - e(t)) / l(t+dt)^2,
e = (l^2 - 1)/2 for the stretch l of the bar; with eps the sum of these increments, the rule
dsigma = 2 mu deps (1 - (Q / (Qzero w'))^np) has the closed forms (w' = 1 on first loading,
2 from a reversal point sigma_R at eps_R):
    np = 1: sigma = Qzero (1 - exp(-2 mu eps / Qzero)),  sigma_R -+ 2 Qzero (1 - exp(-mu |eps - eps_R| / Qzero));
    np = 2: the same with tanh,
and a loop closes when the strain comes back to the reversal point before the newest one
(the first reversed branch at the mirror point of its start). Both resolutions (Newton,
Runge-Kutta) and both exponents; the SIG11 of the Gmsh view at every step against the closed
form within TOLERANCE of Qzero (Newton, first order in the step) or TOLERANCE_RK (Runge-Kutta),
and the .res at the end."""
import math
import os
import re

import kvcases as kv

MU, QZERO = 50000.0, 100.0
EPS0 = 0.002
L, A = 1000.0, 10.0
COORDS = [(0.0, 0.0, 0.0), (400.0, 0.0, 0.0), (L, 0.0, 0.0)]
COURBE = [(0.0, 0.0), (1.0, 1.0), (2.0, -0.4), (3.0, 0.3), (4.0, -1.2)]
DELTAT, TEMPSFIN = 0.01, 4.0
TOLERANCE = 0.01
# Runge-Kutta integrates the rule itself: its error bound per pass over the passes of the path
TOLERANCE_RK = 2e-4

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


class FormeFermee:
    """The closed form with the memory of turning points, in the strain the law receives."""

    def __init__(self, np):
        self.np = np
        self.pile = []
        self.eps = 0.0
        self.sens = 0.0

    def phi(self, x):
        return 1.0 - math.exp(-x) if self.np == 1 else math.tanh(x)

    def sigma(self, e):
        if not self.pile:
            return math.copysign(QZERO * self.phi(2 * MU * abs(e) / QZERO), e)
        er, sr = self.pile[-1]
        return sr + math.copysign(2 * QZERO * self.phi(MU * abs(e - er) / QZERO), e - er)

    def va(self, e):
        d = 1.0 if e >= self.eps else -1.0
        if self.sens != 0.0 and d != self.sens:
            self.pile.append((self.eps, self.sigma(self.eps)))
        self.sens = d
        while self.pile:
            deux = len(self.pile) >= 2
            fin = self.pile[-2][0] if deux else -self.pile[-1][0]
            if (e - fin) * d < 0:
                break
            self.pile.pop()
            if deux:
                self.pile.pop()
        self.eps = e


def attendus(np, temps):
    """The closed-form stress at each time of temps (in order, from 0)."""
    ff = FormeFermee(np)
    eps, e_t, r = 0.0, 0.0, []
    for t in temps:
        l = 1.0 + EPS0 * c(t)
        e = 0.5 * (l * l - 1.0)
        eps += (e - e_t) / (l * l)
        e_t = e
        ff.va(eps)
        r.append(ff.sigma(eps))
    return r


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


def lance(exe, ech, np, type_resolution):
    quoi = "np = %d, resolution %d" % (np, type_resolution)
    rep = kv.dossier("hysteresis_barre_%d_%d" % (np, type_resolution))
    refs = {"E_TOUT": [1, 2], "N_GAUCHE": [1], "N_MILIEU": [2], "N_DROITE": [3]}
    maillage = kv.kor_lis(rep, "barre", "BARRE", COORDS, [[1, 2], [2, 3]], "POUT BIE1", refs)
    courbe = ("les_courbes_1D\n  cycle COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              + "".join("      Coordonnee dim= 2 %r %r\n" % p for p in COURBE)
              + "    Fin_des_coordonnees_des_points\n")
    loi = ("  ACIER HYSTERESIS_1D\n    np= %d mu= %r Qzero= %r avec_parametres_de_reglage_\n"
           "      type_de_resolution_ %d\n    fin_parametres_reglage_Hysteresis_\n" % (np, MU, QZERO, type_resolution))
    texte = kv.commande(
        maillage + courbe, ("  E_TOUT ACIER\n", loi), "  E_TOUT 7.8e-9\nsections\n  E_TOUT %r\n" % A, "",
        "  N_GAUCHE UX UY UZ\n  N_MILIEU UY UZ\n  N_DROITE 'UX= COURBE_CHARGE: cycle ECHELLE: %r' UY UZ\n" % (EPS0 * L),
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
        % (DELTAT, DELTAT, TEMPSFIN),
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global\n")
    kv.ecrit(os.path.join(rep, "barre.info"), texte)
    kv.ecrit(os.path.join(rep, "barre.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "barre", attente=1200)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return
    nb_pas = int(round(TEMPSFIN / DELTAT))
    try:
        pas = pas_gmsh(os.path.join(rep, "barre_Gmsh", "barre_SIG11_pti_Gmsh.pos"), "SIG11")
        res = [float(x) for x in re.findall(r"Sig11\s+(\S+)", open(os.path.join(rep, "barre.res")).read())]
    except (OSError, ValueError) as e:
        ech.verifie(False, "%s: resultats non ecrits: %s" % (quoi, e))
        return
    if not ech.verifie(len(pas) == nb_pas, "%s: %d pas dans la vue SIG11 au lieu de %d" % (quoi, len(pas), nb_pas)):
        return
    temps = [t for t, _ in pas]
    ech.verifie(all(abs(t - (k + 1) * DELTAT) <= 1e-9 for k, t in enumerate(temps)), "%s: temps %s" % (quoi, temps))
    ref = attendus(np, temps)
    tol = (TOLERANCE if type_resolution == 1 else TOLERANCE_RK) * QZERO
    pire = 0.0
    for (t, v), s in zip(pas, ref):
        ecart = max(abs(x - s) for x in v.values())
        pire = max(pire, ecart)
        ech.verifie(len(v) == len(COORDS) and ecart <= tol,
                    "%s: t = %g, c = %.3f, SIG11 %s au lieu de %.6g" % (quoi, t, c(t), sorted(v.values()), s))
    for t_vu in (1.0, 2.0, 2.6, 3.0, 3.3, 3.5, 4.0):
        k = min(range(len(temps)), key=lambda i: abs(temps[i] - t_vu))
        print("%s: t = %4.2f, c = %5.2f, SIG11 %10.5f, forme fermee %10.5f"
              % (quoi, temps[k], c(temps[k]), pas[k][1][3], ref[k]))
    ech.verifie(len(res) == 2 and all(abs(x - ref[-1]) <= tol for x in res),
                "%s: Sig11 a la fin %s au lieu de %.6g" % (quoi, res, ref[-1]))
    print("%s: plus grand ecart a la forme fermee %.4g (tolerance %.4g)" % (quoi, pire, tol))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for np in (1, 2):
        for type_resolution in (1, 2):
            lance(exe, ech, np, type_resolution)
    ech.fin()


if __name__ == "__main__":
    main()
