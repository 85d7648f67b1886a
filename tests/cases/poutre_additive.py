"""The cantilever of poutre_timoshenko (20-node hexahedra with 27 points, small end load) made
of an additive material: LOI_ADDITIVE_EN_SIGMA of ISOELAS (E1, nu) and ISOELAS (E2, nu), whose
stress is the sum of the two Hooke stresses, that is the Hooke stress of E1 + E2 with the
same nu (both Lame coefficients add). The same beam with ISOELAS (E1 + E2, nu) is the
reference:
1. the additive run gives every node displacement of the reference run to round-off (both
   runs solve the same equations, iteration by iteration);
2. its deflection (mean vertical displacement of the loaded end) is within 1% of
   Timoshenko's beam theory for E = E1 + E2,
       delta = P L^3 / (3 E I) + P L / (k G A),  k = 10 (1 + nu) / (12 + 11 nu) (rectangle);
3. the Cauchy stresses of its integration points (.res) are those of the reference to
   round-off.
"""
import os

import kvcases as kv

L, B, H = 1000.0, 50.0, 50.0
E1, E2, NU = 150000.0, 60000.0, 0.3
P = 1000.0
ARRONDI = 1e-9

# run: the entry of the material ACIER
LOIS = {
    "ISOELAS": "  ACIER ISOELAS\n    %r %r\n" % (E1 + E2, NU),
    "LOI_ADDITIVE_EN_SIGMA": ("  ACIER LOI_ADDITIVE_EN_SIGMA\n"
                              "    ISOELAS\n      %r %r\n"
                              "    ISOELAS\n      %r %r\n"
                              "    fin_liste_lois_elementaires\n" % (E1, NU, E2, NU)),
}


def lance(exe, ech, loi):
    """Runs the beam with the material of LOIS[loi]; returns (displacements, stresses) or None."""
    rep = kv.dossier("poutre_additive_" + loi)
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 20, 2, 2, True)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage, ("  E_POUTRE ACIER\n", LOIS[loi]), "  E_POUTRE 7.8e-9\n",
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)), "  N_ENC UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_POUTRE\n  Cauchy_global\n")
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (loi, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (loi, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    sig = kv.lit_res_cauchy(os.path.join(rep, "poutre.res"))
    ech.verifie(len(sig) == 27 * len(elements), "%s: %d points de contrainte dans le .res" % (loi, len(sig)))
    bout = refs["N_BOUT"]
    fleche = -sum(u[n - 1][2] for n in bout) / len(bout)
    E = E1 + E2
    inertie = B * H ** 3 / 12
    G = E / (2 * (1 + NU))
    k = 10 * (1 + NU) / (12 + 11 * NU)
    theorie = P * L ** 3 / (3 * E * inertie) + P * L / (k * G * B * H)
    ecart = (fleche - theorie) / theorie
    print("%s: fleche calculee %.10g, Timoshenko %.6g, ecart %.3f %%" % (loi, fleche, theorie, 100 * ecart))
    ech.verifie(abs(ecart) <= 0.01, "%s: fleche %.6g au lieu de %.6g (ecart %.3f %%)"
                % (loi, fleche, theorie, 100 * ecart))
    return u, sig


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    res = {loi: lance(exe, ech, loi) for loi in LOIS}
    ref, add = res["ISOELAS"], res["LOI_ADDITIVE_EN_SIGMA"]
    if ref and add:
        (u1, s1), (u2, s2) = ref, add
        echelle_u = max(abs(c) for v in u1 for c in v)
        ecart_u = max(abs(a[d] - b[d]) for a, b in zip(u1, u2) for d in range(3))
        ech.verifie(len(u1) == len(u2) and ecart_u <= ARRONDI * echelle_u,
                    "deplacements de la loi additive: ecart %.3g de %.6g a ISOELAS (E1 + E2)" % (ecart_u, echelle_u))
        echelle_s = max(abs(c) for t in s1 for r in t for c in r)
        ecart_s = max(abs(a[i][j] - b[i][j]) for a, b in zip(s1, s2) for i in range(3) for j in range(3))
        ech.verifie(len(s1) == len(s2) and ecart_s <= ARRONDI * echelle_s,
                    "contraintes de la loi additive: ecart %.3g de %.6g a ISOELAS (E1 + E2)" % (ecart_s, echelle_s))
        print("loi additive contre ISOELAS (E1 + E2): ecarts relatifs %.3g (deplacements), %.3g (contraintes)"
              % (ecart_u / echelle_u, ecart_s / echelle_s))
    ech.fin()


if __name__ == "__main__":
    main()
