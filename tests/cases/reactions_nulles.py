"""The default norm Residu/Reaction when the reactions vanish, on a 10 mm cube of ISOELAS
(E 210000, nu 0.3), PRECISION 1e-10:
- a strain-driven cycle: the face x = 10 pulled by u = 0.01 at t = 1, then pushed back
  through u = 0 at t = 2 down to -0.01 at t = 3, in steps of 0.25. At t = 2 the cube is
  back to its undeformed shape: its reactions are round-off (about 1e-8), and so is its
  residual; judged against the forces of the run (the reactions of 5000 at t = 1), the
  increment converges at once like the others, no try fails;
- self-balanced loads: 1000 on each node of x = 10 and -1000 on each node of x = 0, the
  cube held only against rigid motions (node 1 in x, y, z, node 2 in y, z, node 4 in z):
  the reactions are round-off, the residual is judged against the loads.
Both reach TEMPSFIN with every increment converged, at the elastic solution."""
import os
import re

import kvcases as kv

E, NU, L = 210000.0, 0.3, 10.0
MAILLAGE = kv.BLOC_HEXAEDRE + """ N_1 1
 N_2 2
 N_4 4
 E_BLOC 1
"""
MATERIAU = "choix_materiaux\n  E_BLOC ACIER\nmateriaux\n  ACIER ISOELAS\n    %r %r\nmasse_volumique\n  E_BLOC 7.8e-9\n" % (E, NU)
U = 0.01
CYCLE = (MAILLAGE + MATERIAU + "blocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_XL 'UX= %r'\n" % U +
         "typecharge\n  TYPE4 COURBEPOLYLINEAIRE_1_D\n  Debut_des_coordonnees_des_points\n"
         "  Coordonnee dim= 2 0.0 0.0\n  Coordonnee dim= 2 1.0 1.0\n  Coordonnee dim= 2 3.0 -1.0\n"
         "  Fin_des_coordonnees_des_points\ncontrole\n  DELTAt 0.25\n  DELTAtMAXI 0.25\n  TEMPSFIN 3.\n"
         "  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")
F = 1000.0
EQUILIBREES = (MAILLAGE + MATERIAU + "charges\n  N_XL PONCTUELLE %r 0. 0.\n  N_X0 PONCTUELLE %r 0. 0.\n" % (F, -F) +
               "blocages\n  N_1 UX UY UZ\n  N_2 UY UZ\n  N_4 UZ\ncontrole\n  DELTAt 0.5\n  TEMPSFIN 1.\n"
               "  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n")


def positions(chemin):
    with open(chemin) as f:
        return [[float(v) for v in m.group(1).split()]
                for m in re.finditer(r"^Coord a t\+dt:\s*(.*?)\s*,", f.read(), re.M)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("reactions_nulles")
    # name, text, increments, elongation of the cube along x at the end
    for racine, texte, nb, allongement in (("cycle", "TYPE_DE_CALCUL\nnon_dynamique\n" + CYCLE, 12, -U),
                                           ("equilibrees", "TYPE_DE_CALCUL\nnon_dynamique\n" + EQUILIBREES, 2,
                                            4. * F / (L * L) * L / E)):
        kv.ecrit(os.path.join(rep, racine + ".info"), texte)
        code, sortie = kv.lance(exe, rep, racine)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        ech.verifie(code == 0 and "non abouti" not in sortie, "%s: code %d\n%s" % (racine, code, kv.fin_de_sortie(sortie)))
        essais = sortie.count("INCREMENT DE CHARGE")
        ech.verifie(essais == nb and "NON convergence" not in sortie, "%s: %d essais pour %d increments" % (racine, essais, nb))
        x = positions(os.path.join(rep, racine + ".ddl"))
        if ech.verifie(len(x) == 8, "%s: %d noeuds" % (racine, len(x))):
            # the elongation between the faces x = 0 and x = 10 (small strains: within 1e-3)
            du = sum(x[n - 1][0] for n in (2, 3, 6, 7)) / 4. - sum(x[n - 1][0] for n in (1, 4, 5, 8)) / 4. - L
            ech.verifie(abs(du - allongement) <= 1e-3 * abs(allongement),
                        "%s: allongement %g au lieu de %g" % (racine, du, allongement))
            print("%-12s code %d, %d increments, allongement %g (attendu %g)" % (racine, code, essais, du, allongement))
        if racine == "cycle":
            # the increment through u = 0 is judged against the forces of the run
            m = re.search(r"t= 2 dt= 0\.25.*?max des reactions\s*=\s*(\S+).*?Norme Residu/Reaction --> (\S+)",
                          sortie, re.S)
            if ech.verifie(m is not None, "cycle: pas d'increment a t = 2"):
                ech.verifie(float(m.group(1)) < 1e-6 and float(m.group(2)) <= 1e-10,
                            "cycle: a t = 2 reactions %s, norme %s" % (m.group(1), m.group(2)))
    ech.fin()


if __name__ == "__main__":
    main()
