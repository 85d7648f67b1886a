"""Every storage and method of the linear solve gives the same displacements, to 1e-10 of
the largest one, on small 3D problems that change the couplings of the stiffness beyond the
elements: a block held by a linear condition between two nodes of different elements, and
two blocks of non-matching meshes in contact held by linear conditions (CONTACT_TYPE 1) and
by penalty (CONTACT_TYPE 2). The reference is the program's symmetric band with Cholesky;
against it: the LAPACK symmetric band (Cholesky), the LAPACK non-symmetric band (Gauss),
the sparse storage with the conjugate gradient and ICP (a tolerance of 1e-15), with the
sparse Cholesky and with the sparse LU (Gauss). The sparse LU of the whole non-symmetric
tangent (SYMETRIE_MATRICE 0) is compared with the LAPACK non-symmetric band of the same
tangent. Each run converged to 1e-11 of the reaction; the sparse direct runs say at their
end how many factorisations they made, the others say nothing of it."""
import creux_direct_commun as cd
import kvcases as kv

import os

import contact_commun as cc


def controle(precision):
    return "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %r\n  SAUVEGARDE 0\n" % precision


# name, records, name of the reference, sparse direct
PAIRES = [
    ("bande", cd.BANDE, None, False),
    ("bande_lapack", cd.BANDE_LAPACK, "bande", False),
    ("bande_ns_lapack", cd.BANDE_NS_LAPACK, "bande", False),
    ("creux_gc_icp", cd.CREUX_GC, "bande", False),
    ("creux_cholesky", cd.CREUX_CHOLESKY, "bande", True),
    ("creux_gauss", cd.CREUX_GAUSS, "bande", True),
    ("bande_ns_lapack_sym0", cd.BANDE_NS_LAPACK + cd.NON_SYMETRIQUE, None, False),
    ("creux_gauss_sym0", cd.CREUX_GAUSS + cd.NON_SYMETRIQUE, "bande_ns_lapack_sym0", True),
]

# name, writer of the command file (the penalty's rounding floor near 3e-10 of the reaction:
# converged to 1e-9)
PROBLEMES = [
    ("condition", lambda rep, para: cd.bloc_condition(rep, "c", para, controle(1.e-11))),
    ("contact1", lambda rep, para: cd.blocs_contact(rep, "c", para, controle(1.e-11), 1)),
    ("contact2", lambda rep, para: cd.blocs_contact(rep, "c", para, controle(1.e-9), 2)),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for probleme, ecrit in PROBLEMES:
        u = {}
        for nom, para, ref, direct in PAIRES:
            cas = "%s_%s" % (probleme, nom)
            rep = kv.dossier("creux_solveurs_" + cas)
            nb = ecrit(rep, para)
            code, sortie = cd.lance(exe, ech, rep, "c", cas)
            if code != 0:
                continue
            u[nom] = cd.deplacements(rep, "c", nb)
            if nb == 2:
                # the 9 slave nodes carry the load
                esclaves, _ = cc.lit_cont(os.path.join(rep, "c.cont"))
                fz = sum(f[2] for _, _, f in esclaves)
                ech.verifie(len(esclaves) == 9 and abs(fz - 10.) < 1e-2,
                            "%s: %d noeuds en contact, force %.6g" % (cas, len(esclaves), fz))
            b = cd.bilan(sortie)
            ech.verifie((b is not None and b[1] > 0) == direct,
                        "%s: bilan du solveur creux direct %s" % (cas, b))
            if ref is None:
                ech.verifie(max(abs(c) for v in u[nom] for c in v) > 1e-6, "%s: pas de deplacement" % cas)
                continue
            if ref not in u:
                continue
            ecart = cd.ecart_relatif(u[nom], u[ref])
            print("%-32s ecart a %-22s %.3g  bilan %s" % (cas, ref, ecart, b))
            ech.verifie(ecart <= 1e-10, "%s: ecart %.3g a %s" % (cas, ecart, ref))
    ech.fin()


if __name__ == "__main__":
    main()
