"""The sparse Cholesky (CREUSE_COMPRESSEE_COLONNE, CHOLESKY) of a stiffness that is not
positive definite says so by name, the increment is cut as for any failed solve, and the run
ends 'calcul non abouti' with exit code 1 and no result tables; it never goes on with a
wrong answer:
  - a mechanism: a line of three bars along x held at one end in the three directions
    only: the transverse unknowns of the other nodes have no stiffness at all (a pivot of
    exactly 0), at every try;
  - the column of flambage_colonne under a dead end load of three times its critical one
    (Euler's, clamped-free): the tangent loses its positive definiteness at the critical
    load, where the calculation stops (the time reached times the load is Euler's load
    within 2 %). The sparse LU (GAUSS) of the same storage solves the same systems and goes
    on to the end along the straight, compressed, column."""
import os
import re

import creux_direct_commun as cd
import kvcases as kv

CHOLESKY = re.compile(r"pb resolution CHOLESKY \(stockage creux\), le mineur principal d'ordre \((\d+)\) de la "
                      r"matrice renumerotee est non defini positif \(pivot de l'inconnue \d+\)")
FIN = ("calcul non abouti", "dernier echec : resolution du systeme lineaire (phase -9)")
CHARGE = 3 * cd.COLONNE_PCR


def barres(rep, racine, para):
    refs = {"N_1": [1], "N_4": [4], "E_TOUT": [1, 2, 3]}
    maillage = kv.kor_lis(rep, racine, "LIGNE", [(float(i), 0.0, 0.0) for i in range(4)],
                          [[1, 2], [2, 3], [3, 4]], "POUT BIE1", refs)
    texte = kv.commande(
        maillage, ("  E_TOUT ACIER\n", "  ACIER ISOELAS1D\n    210000. 0.3\n"), "  E_TOUT 7.8e-9\nsections\n  E_TOUT 0.01\n",
        "  N_4 PONCTUELLE 1. 0. 0.\n", "  N_1 UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-9\n  DELTAtMINI 1.e-3\n  SAUVEGARDE 0\n",
        apres_controle="para_syteme_lineaire\n" + para)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def colonne(rep, racine, para):
    cd.colonne(rep, racine, para, "  DELTAt 0.1\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n"
               "  DELTAtMINI 1.e-4\n  SAUVEGARDE 0\n", CHARGE, suiveuse=False)


def temps_atteint(sortie):
    m = re.search(r"temps atteint : (\S+) \(TEMPSFIN", sortie)
    return float(m.group(1)) if m else None


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, ecrit in (("mecanisme", barres), ("colonne", colonne)):
        rep = kv.dossier("creux_non_defini_" + nom)
        ecrit(rep, "c", cd.CREUX_CHOLESKY)
        code, sortie = cd.lance(exe, ech, rep, "c", nom, code_attendu=1)
        mineurs = CHOLESKY.findall(sortie)
        print("%s: code %d, %d factorisations refusees (mineurs %s), temps atteint %s"
              % (nom, code, len(mineurs), sorted(set(mineurs)), temps_atteint(sortie)))
        ech.verifie(len(mineurs) > 0, "%s: le refus de CHOLESKY n'est pas dit\n%s" % (nom, kv.fin_de_sortie(sortie)))
        for texte in FIN:
            ech.verifie(texte in sortie, "%s: pas de [%s]\n%s" % (nom, texte, kv.fin_de_sortie(sortie)))
        ech.verifie(not os.path.exists(os.path.join(rep, "c1_dpl.points")), "%s: des resultats sont ecrits" % nom)
        if nom == "colonne":
            t = temps_atteint(sortie)
            ech.verifie(t is not None and abs(t * CHARGE - cd.COLONNE_PCR) <= 0.02 * cd.COLONNE_PCR,
                        "colonne: arret au temps %s, charge %s au lieu de la charge critique %g"
                        % (t, t and t * CHARGE, cd.COLONNE_PCR))
            # the same systems by the sparse LU: to the end
            rep = kv.dossier("creux_non_defini_colonne_gauss")
            colonne(rep, "c", cd.CREUX_GAUSS)
            code, sortie = cd.lance(exe, ech, rep, "c", "colonne_gauss")
            if code == 0:
                ech.verifie(os.path.exists(os.path.join(rep, "c1_dpl.points")), "colonne_gauss: pas de resultats")
    ech.fin()


if __name__ == "__main__":
    main()
