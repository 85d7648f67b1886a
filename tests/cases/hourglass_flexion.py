"""Bending of a cantilever of one-point hexahedra under hourglass control. Without control
a row one element thick bends at no cost (the bending field leaves no strain at the
element centres: the element tests show the mechanism); with either kind of
control (coefficient 0.05) the deflection of the loaded end must be within 1% of
Timoshenko's beam theory,
    delta = P L^3 / (3 E I) + P L / (k G A),  k = 10 (1 + nu) / (12 + 11 nu) (rectangle),
while the fully integrated 8-point hexahedra of the same mesh lock in shear and stay more
than 5% too stiff. The load is small (delta / L = 3e-3)."""
import os

import kvcases as kv

L, B, H = 1000.0, 50.0, 50.0
E, NU = 210000.0, 0.3
P = 1000.0


def fleche(exe, ech, nom, genre, controle):
    rep = kv.dossier("hourglass_" + nom)
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 40, 2, 4, False)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, genre, refs)
    masse = "  E_POUTRE 7.8e-9\n"
    if controle:
        masse += "hourglass_gestion_\n  E_POUTRE %s ACIER 0.05\n" % controle
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        masse,
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n")
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    bout = refs["N_BOUT"]
    return -sum(u[n - 1][2] for n in bout) / len(bout)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    inertie = B * H ** 3 / 12
    G = E / (2 * (1 + NU))
    k = 10 * (1 + NU) / (12 + 11 * NU)
    theorie = P * L ** 3 / (3 * E * inertie) + P * L / (k * G * B * H)
    for nom, genre, controle, bornes in [
            ("genre1", "HEXAEDRE LINEAIRE _cm1pti", "STABHOURGLASS_PAR_COMPORTEMENT", (-0.01, 0.01)),
            ("genre2", "HEXAEDRE LINEAIRE _cm1pti", "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT", (-0.01, 0.01)),
            ("complet", "HEXAEDRE LINEAIRE", None, (-1.0, -0.05))]:
        f = fleche(exe, ech, nom, genre, controle)
        if f is None:
            continue
        ecart = (f - theorie) / theorie
        print("%s: fleche %.6g, Timoshenko %.6g, ecart %.3f %%" % (nom, f, theorie, 100 * ecart))
        ech.verifie(bornes[0] <= ecart <= bornes[1], "%s: fleche %.6g au lieu de %.6g (ecart %.3f %%)"
                    % (nom, f, theorie, 100 * ecart))
    ech.fin()


if __name__ == "__main__":
    main()
