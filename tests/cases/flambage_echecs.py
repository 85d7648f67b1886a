"""Linear buckling runs that cannot give their modes, on the column of flambage_colonne
(ten 20-node hexahedra, compressed at its free end, two modes asked). Each must say why,
exit 1, and write no eigenvalue (none of them 0):
- singular stiffness: the clamped end is held along x only, the column may slide and turn
  as a whole across it (the static phase still converges, the load being axial): the
  stiffness of the eigenvalue problem is singular;
- iterative solve not converged: the sparse storage with a conjugate gradient given 3
  iterations, which never reaches its tolerance: under the load, each solve of the static
  phase is reported as not converged, the second try that spends the budget ends the static
  phase (a smaller step would not help, the tolerance being relative), which names
  NB_ITER_NONDIRECTE, and no eigenvalue is sought; unloaded, the static phase has nothing to solve and the eigenvalue phase stops
  on its first solve;
- a static phase that does not reach its end of loading, by MAXINCRE or with its tries
  spent (a PRECISION out of reach): the calculation is "non abouti" with its cause, and no
  eigenvalue is sought on a state other than the one asked for."""
import os

import kvcases as kv
from flambage_colonne import lit_flamb

L, B, H = 20.0, 1.0, 2.0
NX = 10
ENC = "  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n"
GC = ("para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
      "  TYPE_PRECONDITIONNEMENT DIAGONAL\n  NB_ITER_NONDIRECTE 3\n")

CONTROLE = "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"

CHARGE = "  F_BOUT PRESSION 10.0\n"

# name, blocked conditions, loads, controle, section after it, messages the output must
# hold, whether the eigenvalue phase runs
CAS = [
    ("raideur singuliere", "  N_ENC_X UX\n  N_ENC_Y UX\n  N_ENC_Z UX\n", CHARGE, CONTROLE, "",
     ["raideur singuliere"], True),
    ("resolution iterative non convergee", ENC, CHARGE, CONTROLE + "  MAX_ESSAI_INCRE 5\n", GC,
     ["la resolution iterative du systeme lineaire n'a pas converge (code 1), increment 1 iteration 0",
      "calcul non abouti : le calcul s'arrete sur un increment qui n'a pas converge",
      "cause : la resolution iterative du systeme lineaire n'a pas converge en NB_ITER_NONDIRECTE 3 iterations"],
     False),
    ("resolution iterative non convergee, sans charge", ENC, "  F_BOUT PRESSION 0.\n", CONTROLE, GC,
     ["la resolution iterative du systeme lineaire n'a pas converge (code 1) dans le calcul des valeurs propres"],
     True),
    ("phase statique arretee par MAXINCRE", ENC, CHARGE,
     "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  MAXINCRE 2\n  SAUVEGARDE 0\n", "",
     ["calcul non abouti : la fin du chargement n'est pas atteinte",
      "cause : nombre maximal d'increments atteint (MAXINCRE 2)"], False),
    ("phase statique aux essais epuises", ENC, CHARGE,
     "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 5\n  PRECISION 1.e-30\n  MAX_ESSAI_INCRE 4\n  SAUVEGARDE 0\n",
     "", ["calcul non abouti : le calcul s'arrete sur un increment qui n'a pas converge",
          "cause : nombre maximal d'essais d'increment atteint (MAX_ESSAI_INCRE 4"],
     False),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, blocages, chargement, controle, apres, messages, valeurs_propres in CAS:
        rep = kv.dossier("flambage_echec")
        coords, elements, refs = kv.genere_maillage.poutre(L, B, H, NX, 1, 1, True)
        base = refs["N_ENC"]
        refs["N_ENC_Y"] = [n for n in base if abs(coords[n - 1][1] - B / 2) < 1e-9]
        refs["N_ENC_Z"] = [n for n in base if abs(coords[n - 1][2] - H / 2) < 1e-9]
        refs["N_ENC_X"] = [n for n in base if n not in refs["N_ENC_Y"] + refs["N_ENC_Z"]]
        maillage = kv.kor_lis(rep, "colonne", "COLONNE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
        texte = kv.commande(
            maillage, ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    200000.0 0.3\n"), "  E_POUTRE 7.8e-9\n",
            chargement, blocages,
            controle, apres,
            tete="TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2\n")
        kv.ecrit(os.path.join(rep, "colonne.info"), texte)
        code, sortie = kv.lance(exe, rep, "colonne")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        ech.verifie(("calcul des valeurs et vecteurs propres" in sortie) == valeurs_propres,
                    "%s: phase valeurs propres %s" % (nom, "absente" if valeurs_propres else "lancee"))
        for m in messages:
            ech.verifie(m in sortie, "%s: message %r absent\n%s" % (nom, m, kv.fin_de_sortie(sortie)))
        chemin = os.path.join(rep, "colonne.flamb")
        paires = lit_flamb(chemin) if os.path.exists(chemin) else []
        ech.verifie(not paires, "%s: valeurs ecrites %s" % (nom, [p[0] for p in paires]))
    ech.fin()


if __name__ == "__main__":
    main()
