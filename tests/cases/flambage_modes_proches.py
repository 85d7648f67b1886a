"""Linear buckling of a slender column of eighty 20-node hexahedra whose section b x h is
nearly square (h = 1.0018 b): its bending modes come in pairs 0.36 % apart, one bending
along y, the other along z. Clamped at x = 0 as in flambage_colonne, compressed by a
pressure on x = L, four modes asked. Checks:
- exit 0, no eigenvalue reported as not converged, four modes written, sorted, none 0;
- the first within 1% of Euler's clamped-free load, P_cr = pi^2 E I / (4 L^2), with
  I = h b^3 / 12 (bending along y);
- within each pair the ratio of the eigenvalues is (h / b)^2 (bending along z) to 1e-3,
  and the third over the first is the ratio 9 of the second clamped-free Euler mode to 2%;
- each mode of a pair bends in its own direction: the mean displacement of the sections
  along y (modes 1 and 3) or z (modes 2 and 4) carries the mode, the other direction
  stays small."""
import math
import os

import kvcases as kv
from flambage_colonne import lit_flamb

L, B, H = 40.0, 1.0, 1.0018
NX = 80
E, NU = 200000.0, 0.3
PRESSION = 10.0


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("flambage_proches")
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, NX, 1, 1, True)
    base = refs["N_ENC"]
    refs["N_ENC_Y"] = [n for n in base if abs(coords[n - 1][1] - B / 2) < 1e-9]
    refs["N_ENC_Z"] = [n for n in base if abs(coords[n - 1][2] - H / 2) < 1e-9]
    refs["N_ENC_X"] = [n for n in base if n not in refs["N_ENC_Y"] + refs["N_ENC_Z"]]
    maillage = kv.kor_lis(rep, "colonne", "COLONNE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE 7.8e-9\n",
        "  F_BOUT PRESSION %r\n" % PRESSION,
        "  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n",
        "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
        tete="TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 4\n")
    kv.ecrit(os.path.join(rep, "colonne.info"), texte)
    code, sortie = kv.lance(exe, rep, "colonne")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("valeur propre non convergee" not in sortie, "valeur non convergee\n" + kv.fin_de_sortie(sortie))
    paires = lit_flamb(os.path.join(rep, "colonne.flamb"))
    if not ech.verifie(len(paires) == 4, "%d paires au lieu de 4\n%s" % (len(paires), kv.fin_de_sortie(sortie))):
        ech.fin()
    v = [p[0] for p in paires]
    print("valeurs propres", v)
    if not ech.verifie(all(x > 0. for x in v), "valeur nulle ou negative: %s" % v):
        ech.fin()
    ech.verifie(all(a <= b for a, b in zip(v, v[1:])), "modes non tries: %s" % v)
    euler = math.pi ** 2 * E * (H * B ** 3 / 12) / (4 * L ** 2) / (PRESSION * B * H)
    ecart = (v[0] - euler) / euler
    print("facteur critique %.6g, Euler %.6g, ecart %.3f %%" % (v[0], euler, 100 * ecart))
    ech.verifie(abs(ecart) <= 0.01, "facteur %.6g au lieu de %.6g" % (v[0], euler))
    rapport = (H / B) ** 2
    for i in (0, 2):
        r = v[i + 1] / v[i]
        print("paire %d: rapport %.6f, attendu %.6f" % (i // 2 + 1, r, rapport))
        ech.verifie(abs(r - rapport) <= 1e-3, "paire %d: rapport %.6f au lieu de %.6f" % (i // 2 + 1, r, rapport))
    ech.verifie(abs(v[2] / v[0] / 9. - 1.) <= 0.02, "troisieme mode: rapport %.4f au lieu de 9" % (v[2] / v[0]))
    # mean y and z displacement of the free end's section, per mode
    bout = [i for i, c in enumerate(coords) if abs(c[0] - L) < 1e-9]
    for k, (_, phi) in enumerate(paires):
        uy = sum(phi[3 * i + 1] for i in bout) / len(bout)
        uz = sum(phi[3 * i + 2] for i in bout) / len(bout)
        porte, autre = (uy, uz) if k % 2 == 0 else (uz, uy)
        print("mode %d: bout uy %.4g uz %.4g" % (k + 1, uy, uz))
        ech.verifie(abs(autre) <= 1e-3 * abs(porte), "mode %d: uy %.4g, uz %.4g" % (k + 1, uy, uz))
    ech.fin()


if __name__ == "__main__":
    main()
