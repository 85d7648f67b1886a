"""Cantilever of hexahedra [0, L] x [0, b] x [0, h] clamped at x = 0, under a pressure on
its end face x = L scaled by a function of the position of the loaded point,
    p(y, z) = p0 (1 + a y + c z).
The pressure pushes against the outward normal +x, so the load at (L, y, z) is -p e_x.
Over the face [0, b] x [0, h] its resultant and moment about the origin are
    F = -p0 (b h + a b^2 h / 2 + c b h^2 / 2) e_x,
    M = integral of (L, y, z) x (-p e_x) = (0, -integral z p, integral y p)
      = (0, -p0 (b h^2 / 2 + a b^2 h^2 / 4 + c b h^3 / 3), p0 (b^2 h / 2 + a b^3 h / 3 + c b^2 h^2 / 4)).
The torsor of the clamped nodes in part 2 of the .reac file (the force the structure exerts
on its supports and its moment about the origin) must equal them: the beam is stiff, so
the change of shape moves the load by far less than the tolerance. The integration on
the faces is exact for these laws, on linear and on quadratic hexahedra.

A function of the temperature gradient, which a mechanical element cannot give, stops
the run with a message naming the argument (exit code 1)."""
import os
import re

import kvcases as kv

L, B, H = 10.0, 2.0, 1.0
E, NU = 2.0e8, 0.3
P0 = 3.0

# (name, element kind, quadratic, nx ny nz, a, c)
CAS = [
    ("lineaire", "HEXAEDRE LINEAIRE", False, (10, 2, 2), 0.5, 0.0),
    ("quadratique", "HEXAEDRE QUADRATIQUE _cm27pti", True, (5, 1, 1), -0.3, 0.8),
]


def torseur_theorique(a, c):
    fx = -P0 * (B * H + a * B ** 2 * H / 2 + c * B * H ** 2 / 2)
    my = -P0 * (B * H ** 2 / 2 + a * B ** 2 * H ** 2 / 4 + c * B * H ** 3 / 3)
    mz = P0 * (B ** 2 * H / 2 + a * B ** 3 * H / 3 + c * B ** 2 * H ** 2 / 4)
    return (fx, 0.0, 0.0), (0.0, my, mz)


def lit_torseur(chemin, ref):
    """F and M of reference ref in part 2 of a .reac file."""
    with open(chemin) as f:
        texte = f.read()
    nombre = r"(\S+)\s+(\S+)\s+(\S+)"
    m = re.search(r"nom_ref %s\s+F=\s*%s\s+M=\s*%s" % (ref, nombre, nombre), texte)
    if m is None:
        return None, None
    v = [float(x) for x in m.groups()]
    return tuple(v[:3]), tuple(v[3:])


def texte_calcul(maillage, arguments, expression):
    fonctions = ("les_fonctions_nD\n  f_p FONCTION_EXPRESSION_LITTERALE_nD\n    %s\n    fct= %s\n"
                 "  fin_parametres_fonction_expression_litterale_\n" % (arguments, expression))
    return kv.commande(
        maillage + fonctions,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE 7.8e-9\n",
        "  F_BOUT PRESSION %r Fonction_nD_CHARGE: f_p\n" % P0,
        "  N_ENC UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-6\n  SAUVEGARDE 0\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, genre, quad, (nx, ny, nz), a, c in CAS:
        rep = kv.dossier("pression_fct_" + nom)
        coords, elements, refs = kv.genere_maillage.poutre(L, B, H, nx, ny, nz, quad)
        maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, genre, refs)
        kv.ecrit(os.path.join(rep, "poutre.info"),
                 texte_calcul(maillage, "un_argument= X1 un_argument= X2 un_argument= X3",
                              "1. + %r*X2 + %r*X3" % (a, c)))
        code, sortie = kv.lance(exe, rep, "poutre")
        ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + sortie)
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        F, M = lit_torseur(os.path.join(rep, "poutre.reac"), "N_ENC")
        if not ech.verifie(F is not None, nom + ": torseur de N_ENC absent de poutre.reac"):
            continue
        Ft, Mt = torseur_theorique(a, c)
        echelle_f, echelle_m = abs(Ft[0]), max(abs(m) for m in Mt)
        print("%s: F = %s (theorie %s), M = %s (theorie %s)" % (nom, F, Ft, M, Mt))
        for i in range(3):
            ech.verifie(abs(F[i] - Ft[i]) <= 1e-5 * echelle_f,
                        "%s: F%d = %.10g au lieu de %.10g" % (nom, i + 1, F[i], Ft[i]))
            ech.verifie(abs(M[i] - Mt[i]) <= 1e-5 * echelle_m,
                        "%s: M%d = %.10g au lieu de %.10g" % (nom, i + 1, M[i], Mt[i]))

    # an argument that a mechanical element cannot give
    rep = kv.dossier("pression_fct_refus")
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 2, 1, 1, False)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    kv.ecrit(os.path.join(rep, "poutre.info"), texte_calcul(maillage, "un_argument= GRADT1", "1. + GRADT1"))
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "refus: rapport du sanitizer\n" + sortie)
    ech.verifie(code == 1, "refus: code de sortie %d au lieu de 1\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("chargement avec la fonction nD f_p : l'argument GRADT" in sortie
                and "n'est pas disponible sur un element mecanique" in sortie,
                "refus: message nommant l'argument absent\n" + kv.fin_de_sortie(sortie))
    ech.fin()


if __name__ == "__main__":
    main()
