"""Dynamic relaxation of the block of creux_direct_solveurs without its linear condition, the
mass (MASSE_CONSISTANTE) in the sparse storage solved by the sparse Cholesky: the run starts
its first increment as with the band, and the sparse Cholesky is never given the mass
before it is computed (no 'non defini positif' at the start, no stop on an error)."""
import creux_direct_commun as cd
import creux_direct_dynamique as dy
import kvcases as kv


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("creux_relaxation_masse")
    cd.bloc_condition(rep, "c", cd.CREUX_CHOLESKY + dy.MASSE, dy.RELAXATION[1].replace("20000", "200"),
                      type_calcul=dy.RELAXATION[0], condition=False, suiveuse=False)
    code, sortie = kv.lance(exe, rep, "c")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    print("code %d, increments %s" % (code, kv.increments(sortie)))
    ech.verifie("non defini positif" not in sortie, "la masse est factorisee avant d'etre calculee\n%s"
                % kv.fin_de_sortie(sortie))
    ech.verifie(kv.increments(sortie)[:1] == [1], "l'increment 1 n'est pas commence\n%s" % kv.fin_de_sortie(sortie))
    ech.verifie("erreur  detectee" not in sortie, "arret sur une erreur\n%s" % kv.fin_de_sortie(sortie))
    ech.fin()


if __name__ == "__main__":
    main()
