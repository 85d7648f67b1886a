"""A hexahedron of PRANDTL_REUSS (10 mm cube, E 210000, nu 0.3, hardening curve from 800
to 1600 MPa) pulled into the plastic range in 10 increments of 0.1 by a nodal load that
then goes down by 30 % (TYPE4 load curve). The first unloading increment starts, by
default, from the state extrapolated from the last change, a further plastic stretch that
the reversed load cannot balance (negative Jacobians): that start is dropped and the same
step is tried again from the converged state, which converges. So the run is the one that
INIT_INCRE_AVEC_PAS_PREC 0 gives: the same increments, no step cut, the same final state."""
import os
import re

import kvcases as kv

COMMANDE = """TYPE_DE_CALCUL
non_dynamique
""" + kv.BLOC_HEXAEDRE + """ E_BLOC 1
les_courbes_1D
  ecr COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 800.
      Coordonnee dim= 2 0.1 1600.
      Coordonnee dim= 2 100. 1600.
    Fin_des_coordonnees_des_points
choix_materiaux
  E_BLOC ACIER
materiaux
  ACIER PRANDTL_REUSS
    E= 210000. nu= 0.3
    loi_ecrouissage ecr
masse_volumique
  E_BLOC 7.8e-9
charges
  N_XL PONCTUELLE 22000.0 0. 0.
blocages
  N_X0 UX
  N_Y0 UY
  N_Z0 UZ
typecharge
  TYPE4 COURBEPOLYLINEAIRE_1_D
  Debut_des_coordonnees_des_points
  Coordonnee dim= 2 0.0 0.0
  Coordonnee dim= 2 1.0 1.0
  Coordonnee dim= 2 1.3 0.7
  Fin_des_coordonnees_des_points
controle
  DELTAt 0.1
  DELTAtMAXI 0.1
  TEMPSFIN 1.3
  ITERATIONS 20
  PRECISION 1.e-10
  SAUVEGARDE 0
resultats
  COPIE 0
  POINTS_INTEGRATION E_BLOC
  Cauchy_global
  Resultat_loi
_fin_point_info_
"""
SANS_EXTRAPOLATION = "para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC 0.\nresultats\n"


def increments(sortie):
    """(t, dt) of each increment banner."""
    return [(float(t), float(dt)) for t, dt in
            re.findall(r"^INCREMENT DE CHARGE : \d+ .* t= (\S+) dt= (\S+)$", sortie, re.M)]


def positions(chemin):
    with open(chemin) as f:
        return [[float(v) for v in m.group(1).split()]
                for m in re.finditer(r"^Coord a t\+dt:\s*(.*?)\s*,", f.read(), re.M)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("inversion_plastique")
    kv.ecrit(os.path.join(rep, "defaut.info"), COMMANDE)
    kv.ecrit(os.path.join(rep, "sans_extrapolation.info"), COMMANDE.replace("resultats\n", SANS_EXTRAPOLATION, 1))
    sorties = {}
    for racine in ("defaut", "sans_extrapolation"):
        code, sortie = kv.lance(exe, rep, racine)
        sorties[racine] = sortie
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        ech.verifie(code == 0 and "non abouti" not in sortie, "%s: code %d\n%s" % (racine, code, kv.fin_de_sortie(sortie)))
        print("%-20s code %d, %d essais" % (racine, code, len(increments(sortie))))
    d, c = sorties["defaut"], sorties["sans_extrapolation"]
    ech.verifie("NON convergence" not in c, "le controle ne converge pas partout")
    # one try dropped, then the increments of the control
    abandons = d.count("depart extrapole de l'increment abandonne")
    ech.verifie(abandons == 1, "%d depart(s) extrapole(s) abandonne(s)" % abandons)
    inc_d = [x for i, x in enumerate(increments(d)) if i == 0 or x != increments(d)[i - 1]]
    ech.verifie(inc_d == increments(c), "increments %s au lieu de %s" % (increments(d), increments(c)))
    # the same final state
    x_d, x_c = positions(os.path.join(rep, "defaut.ddl")), positions(os.path.join(rep, "sans_extrapolation.ddl"))
    ecart = max((abs(a - b) for p, q in zip(x_d, x_c) for a, b in zip(p, q)), default=1.)
    u = max((abs(a) for p in x_c for a in p), default=0.)
    ech.verifie(len(x_d) == 8 and len(x_c) == 8 and ecart <= 1e-9 * u, "positions: ecart %g" % ecart)
    print("ecart des positions finales %g" % ecart)
    ech.fin()


if __name__ == "__main__":
    main()
