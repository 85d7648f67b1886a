"""Linear buckling runs that cannot give their modes, on the column of flambage_colonne
(ten 20-node hexahedra, compressed at its free end, two modes asked). Each must say why,
exit 1, and write no eigenvalue (none of them 0):
- singular stiffness: the clamped end is held along x only, the column may slide and turn
  as a whole across it (the static phase still converges, the load being axial): the
  stiffness of the eigenvalue problem is singular;
- iterative solve not converged: the sparse storage with a conjugate gradient given 3
  iterations, which never reaches its tolerance: each solve of the static phase is
  reported as not converged, and the eigenvalue phase stops on its first solve."""
import os

import kvcases as kv
from flambage_colonne import lit_flamb

L, B, H = 20.0, 1.0, 2.0
NX = 10
ENC = "  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n"
GC = ("para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
      "  TYPE_PRECONDITIONNEMENT DIAGONAL\n  NB_ITER_NONDIRECTE 3\n")

# name, blocked conditions, section after controle, messages the output must hold
CAS = [
    ("raideur singuliere", "  N_ENC_X UX\n  N_ENC_Y UX\n  N_ENC_Z UX\n", "",
     ["raideur singuliere"]),
    ("resolution iterative non convergee", ENC, GC,
     ["la resolution iterative du systeme lineaire n'a pas converge (code 1), increment 1 iteration 0",
      "la resolution iterative du systeme lineaire n'a pas converge (code 1) dans le calcul des valeurs propres"]),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, blocages, apres, messages in CAS:
        rep = kv.dossier("flambage_echec")
        coords, elements, refs = kv.genere_maillage.poutre(L, B, H, NX, 1, 1, True)
        base = refs["N_ENC"]
        refs["N_ENC_Y"] = [n for n in base if abs(coords[n - 1][1] - B / 2) < 1e-9]
        refs["N_ENC_Z"] = [n for n in base if abs(coords[n - 1][2] - H / 2) < 1e-9]
        refs["N_ENC_X"] = [n for n in base if n not in refs["N_ENC_Y"] + refs["N_ENC_Z"]]
        maillage = kv.kor_lis(rep, "colonne", "COLONNE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
        texte = kv.commande(
            maillage, ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    200000.0 0.3\n"), "  E_POUTRE 7.8e-9\n",
            "  F_BOUT PRESSION 10.0\n", blocages,
            "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n", apres,
            tete="TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2\n")
        kv.ecrit(os.path.join(rep, "colonne.info"), texte)
        code, sortie = kv.lance(exe, rep, "colonne")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        ech.verifie("calcul des valeurs et vecteurs propres" in sortie, "%s: pas de phase valeurs propres" % nom)
        for m in messages:
            ech.verifie(m in sortie, "%s: message %r absent\n%s" % (nom, m, kv.fin_de_sortie(sortie)))
        chemin = os.path.join(rep, "colonne.flamb")
        paires = lit_flamb(chemin) if os.path.exists(chemin) else []
        ech.verifie(not paires, "%s: valeurs ecrites %s" % (nom, [p[0] for p in paires]))
    ech.fin()


if __name__ == "__main__":
    main()
