"""Dynamic relaxation of the block of creux_direct_solveurs without its linear condition, the
mass (MASSE_CONSISTANTE) in the sparse storage solved by the sparse Cholesky: the mass is
zeroed and prepared for the solve before the first iteration computes it; the sparse
Cholesky is not given it then (no 'non defini positif', no stop on an error at the start):
the run goes through the same increments and iterations as with the band (200 iterations
allowed) and ends with the same exit code."""
import re

import creux_direct_commun as cd
import creux_direct_dynamique as dy
import kvcases as kv


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    fins = {}
    for nom, para in (("bande", cd.BANDE), ("creux", cd.CREUX_CHOLESKY)):
        rep = kv.dossier("creux_relaxation_masse_" + nom)
        cd.bloc_condition(rep, "c", para + dy.MASSE, dy.RELAXATION[1].replace("20000", "200"),
                          type_calcul=dy.RELAXATION[0], condition=False, suiveuse=False)
        code, sortie = kv.lance(exe, rep, "c")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie("non defini positif" not in sortie and "erreur  detectee" not in sortie,
                    "%s: arret sur la factorisation de la masse\n%s" % (nom, kv.fin_de_sortie(sortie)))
        fins[nom] = (code, kv.increments(sortie), len(re.findall(r"Norme Residu/Reaction", sortie)), cd.bilan(sortie))
        print("%-6s code %d, increments %s, %d iterations, bilan %s" % ((nom,) + fins[nom]))
    ech.verifie(fins["creux"][:3] == fins["bande"][:3], "creux: %s au lieu de %s" % (fins["creux"][:3], fins["bande"][:3]))
    ech.verifie(fins["creux"][1][:1] == [1], "creux: l'increment 1 n'est pas commence")
    ech.fin()


if __name__ == "__main__":
    main()
