"""Failures that a smaller step cannot mend end the run at a bounded number of tries.

- A bar element free along its axis (fixtures in pas_plancher/: held in y and z only, a
  force of 1 along x at node 2, DELTAt = TEMPSFIN = 1, MAXINCRE 5000), whose stiffness is
  singular: in non_dynamique every solve fails, so in the static calculation with contact
  (non_dyna_contact, no contact zone) and in Newmark with a density of 1e-200 (a mass
  lost beside the stiffness at every step; a density of 0 is refused there), and in
  dynamic relaxation the bar drifts away and no increment reaches its equilibrium (there
  with DELTAt 0.5: a relaxation increment that fails at the final time ends the run). In
  all four the step is cut by sqrt(3) down to the floor, 1e-12 of TEMPSFIN: 51 tries (50
  from 0.5), then "le pas de temps ne peut plus etre diminue" naming the floor, exit 1, at
  t = 0.
- One hexahedron of steel (10 mm, E 210000) under 1e-10 on each node of a face: the
  displacement (2e-16) is lost in the rounding of coordinates of 10, the first correction
  moves no node; the run stops at that first try, says why, exit 1, with a small console
  (the step cuts used to repeat it 51 times over 100 iterations, 2 MB of console).
"""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.join(kv.ICI, "pas_plancher")
RELAXATION = ("TYPE_DE_CALCUL\ndynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
              "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")
CAUSE_PLANCHER = (r"temps atteint : 0 \(TEMPSFIN 1\) , cause : le pas de temps ne peut plus etre diminue "
                  r"\(pas %s, DELTAtMINI 0, pas plancher 1e-12 = 1e-12 \* TEMPSFIN\)")
CAUSE_PERDUE = (r"temps atteint : 0 \(TEMPSFIN 1\) , cause : la premiere correction de l'increment ne change "
                r"aucune position, elle se perd dans leurs arrondis : les charges sont trop faibles pour la raideur")
CONSOLE_CUBE = 20000


def barre(tete, masse, dt=1.):
    return (tete + "< barre.kor\n< barre.lis\nchoix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n"
            "    210000.0 0.3\nmasse_volumique\n  E_tout %r\nsections\n  E_tout 0.01\ncharges\n"
            "  N_2 PONCTUELLE 1. 0. 0.\nblocages\n  N_1 UY UZ\n  N_2 UY UZ\ncontrole\n  DELTAt %r\n"
            "  TEMPSFIN 1.\n  MAXINCRE 5000\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n" % (masse, dt))


CUBE = """TYPE_DE_CALCUL
non_dynamique
""" + kv.BLOC_HEXAEDRE + """ E_BLOC 1
choix_materiaux
  E_BLOC ACIER
materiaux
  ACIER ISOELAS
    210000. 0.3
masse_volumique
  E_BLOC 7.8e-9
charges
  N_XL PONCTUELLE %s 0. 0.
blocages
  N_X0 UX
  N_Y0 UY
  N_Z0 UZ
controle
  DELTAt 1.
  TEMPSFIN 1.
  SAUVEGARDE 0
resultats
  COPIE 0
_fin_point_info_
"""


def essais(sortie):
    return [float(dt) for dt in re.findall(r"^INCREMENT DE CHARGE : \d+ .* dt= (\S+)$", sortie, re.M)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("pas_plancher")
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    # name, text, first step, tries from it to the floor by cuts of sqrt(3), the last step
    for racine, texte, dt, nb, dernier in (
            ("statique", barre("TYPE_DE_CALCUL\nnon_dynamique\n", 7.8e-9), 1., 51, r"1\.18024e-12"),
            ("contact", barre("TYPE_DE_CALCUL\nnon_dyna_contact\n", 7.8e-9), 1., 51, r"1\.18024e-12"),
            ("newmark", barre("TYPE_DE_CALCUL\ndynamique_implicite\n", 1e-200), 1., 51, r"1\.18024e-12"),
            ("relaxation", barre(RELAXATION, 7.8e-9, 0.5), 0.5, 50, r"1\.02211e-12")):
        kv.ecrit(os.path.join(rep, racine + ".info"), texte)
        code, sortie = kv.lance(exe, rep, racine)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        pas = essais(sortie)
        ech.verifie(code == 1 and "calcul non abouti" in sortie and re.search(CAUSE_PLANCHER % dernier, sortie),
                    "%s: code %d\n%s" % (racine, code, kv.fin_de_sortie(sortie)))
        ech.verifie(len(pas) == nb and pas[0] == dt and all(b < a for a, b in zip(pas, pas[1:])),
                    "%s: %d essais, pas %s" % (racine, len(pas), pas[-3:]))
        print("%-10s code %d, %d essais, pas minimal %g" % (racine, code, len(pas), min(pas, default=0.)))

    # a load lost in the rounding of the positions: one try; a load that moves the nodes: solved
    for racine, f, attendu in (("cube", "1e-10", 1), ("cube_charge", "1e-2", 0)):
        kv.ecrit(os.path.join(rep, racine + ".info"), CUBE % f)
        code, sortie = kv.lance(exe, rep, racine)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        ech.verifie(code == attendu, "%s: code %d\n%s" % (racine, code, kv.fin_de_sortie(sortie)))
        pas = essais(sortie)
        if attendu == 1:
            ech.verifie(re.search(CAUSE_PERDUE, sortie) and len(pas) == 1 and len(sortie) < CONSOLE_CUBE,
                        "%s: %d essais, %d octets\n%s" % (racine, len(pas), len(sortie), kv.fin_de_sortie(sortie)))
        else:
            ech.verifie("non abouti" not in sortie and "arrondis" not in sortie,
                        "%s: %s" % (racine, kv.fin_de_sortie(sortie)))
        print("%-10s code %d, %d essai(s), %d octets de console" % (racine, code, len(pas), len(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
