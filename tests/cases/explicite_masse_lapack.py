"""Central differences (dynamique_explicite) with the consistent mass and a linear condition
on the LAPACK storages: a block of 2 x 2 x 3 hexahedra of side 0.5, clamped at its base,
under a pressure on its top and a point load, with the condition UZ(36) - UZ(32) = 2e-4,
twenty steps of 2e-8 s. No condition applies at the pass of zero step that starts the
calculation, where the mass used to be solved without its factors ("la methode
MatLapack::Preparation_resol() n'a pas ete appelee", exit 1, no step) on each of the four
LAPACK storages. Each now runs (exit 0) to the displacements of BANDE_SYMETRIQUE, to 1e-9 of
the largest one, and the condition holds."""
import os

import creux_direct_commun as cd
import kvcases as kv


STOCKAGES = (
    ("BANDE_SYMETRIQUE", "CHOLESKY"),
    ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
    ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"),
    ("CARREE_LAPACK", "GAUSS"),
    ("CARREE_SYMETRIQUE_LAPACK", "CHOLESKY"),
)


CONTROLE = "  DELTAt 2.e-8\n  TEMPSFIN 4.e-7\n  SAUVEGARDE 0\n"


def commande(rep, stockage, resolution):
    para = ("  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n" % (stockage, resolution))
    cd.bloc_condition(rep, "c", para, CONTROLE, type_calcul="dynamique_explicite", suiveuse=False,
                      typecharge="  TYPE3\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    dpl = {}
    for stockage, resolution in STOCKAGES:
        rep = kv.dossier("explicite_masse_lapack")
        commande(rep, stockage, resolution)
        code, sortie = kv.lance(exe, rep, "c")
        if ech.verifie(code == 0, "%s: code %d\n%s" % (stockage, code, kv.fin_de_sortie(sortie))):
            ech.verifie(max(kv.increments(sortie), default=0) >= 20, "%s: %s increments" % (stockage, kv.increments(sortie)[-1:]))
            dpl[stockage] = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
    ref = dpl.get("BANDE_SYMETRIQUE")
    if ref is not None:
        plus_grand = max(abs(c) for n in ref for c in n)
        ech.verifie(plus_grand > 0., "pas de deplacement")
        for stockage, u in dpl.items():
            ecart = max(abs(a - b) for n, m in zip(u, ref) for a, b in zip(n, m))
            ech.verifie(len(u) == 36 and ecart <= 1e-9 * plus_grand,
                        "%s: ecart %g a la bande (plus grand deplacement %g)" % (stockage, ecart, plus_grand))
            ech.verifie(abs(u[35][2] - u[31][2] - 2e-4) <= 1e-9 * plus_grand,
                        "%s: condition UZ(36) - UZ(32) = %g" % (stockage, u[35][2] - u[31][2]))
    ech.fin()


if __name__ == "__main__":
    main()
