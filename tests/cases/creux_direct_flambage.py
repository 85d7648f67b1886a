"""Linear buckling of the column of flambage_colonne (20-node hexahedra with 27 points,
clamped, compressed by a pressure of 10 on its end, two modes sought) with the sparse
storage, by the sparse Cholesky and by the sparse LU (GAUSS), against the program's band
with Cholesky: the critical factors within 1e-8 (the .flamb writes 6 significant digits:
the values written are the same), the eigenvectors the same to their written digits (up to
their sign), the state of the static phase (converged to 1e-9 of the reaction) within 1e-9
of the largest displacement, the first factor Euler's within 1 %."""
import os

import creux_direct_commun as cd
import flambage_colonne as fc
import kvcases as kv

TETE = "TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2\n"
CONTROLE = "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
PRESSION = 10.0
SOLVEURS = [("bande", cd.BANDE), ("creux_cholesky", cd.CREUX_CHOLESKY), ("creux_gauss", cd.CREUX_GAUSS)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    resultats = {}
    for nom, para in SOLVEURS:
        rep = kv.dossier("creux_flambage_" + nom)
        nb = cd.colonne(rep, "c", para, CONTROLE, PRESSION, tete=TETE)
        code, sortie = cd.lance(exe, ech, rep, "c", nom)
        if code != 0:
            continue
        paires = fc.lit_flamb(os.path.join(rep, "c.flamb"))
        if not ech.verifie(len(paires) == 2, "%s: %d paires au lieu de 2" % (nom, len(paires))):
            continue
        resultats[nom] = (paires, cd.deplacements(rep, "c", nb))
        b = cd.bilan(sortie)
        print("%-16s facteurs %s, bilan %s" % (nom, [p[0] for p in paires], b))
        ech.verifie((b is not None) == (nom != "bande"), "%s: bilan %s" % (nom, b))
    ref = resultats.get("bande")
    if ref is None:
        ech.fin()
    euler = cd.COLONNE_PCR / PRESSION
    l1 = ref[0][0][0]
    ech.verifie(abs(l1 - euler) <= 0.01 * euler, "bande: premier facteur %g, Euler %g" % (l1, euler))
    for nom, (paires, u) in resultats.items():
        if nom == "bande":
            continue
        for k, ((l, phi), (l_ref, phi_ref)) in enumerate(zip(paires, ref[0]), 1):
            ech.verifie(abs(l - l_ref) <= 1e-8 * abs(l_ref), "%s: facteur %d %r au lieu de %r" % (nom, k, l, l_ref))
            echelle = max(abs(c) for c in phi_ref)
            signe = 1.0 if sum(a * b for a, b in zip(phi, phi_ref)) >= 0 else -1.0
            ecart = max(abs(signe * a - b) for a, b in zip(phi, phi_ref)) / echelle
            ech.verifie(len(phi) == len(phi_ref) and ecart <= 1e-5,
                        "%s: vecteur propre %d, ecart %.3g" % (nom, k, ecart))
            print("%-16s mode %d: facteur %r (bande %r), ecart du vecteur %.3g" % (nom, k, l, l_ref, ecart))
        e = cd.ecart_relatif(u, ref[1])
        print("%-16s phase statique: ecart a la bande %.3g" % (nom, e))
        ech.verifie(e <= 1e-9, "%s: phase statique, ecart %.3g a la bande" % (nom, e))
    ech.fin()


if __name__ == "__main__":
    main()
