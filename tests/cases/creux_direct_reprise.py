"""Restart of a calculation solved by the sparse Cholesky: a run of 4 increments saving each
one, then a run with RESTART 2 on a copy of its meshes and restart files, which computes
increments 3 and 4 only and ends with the same result files, digit for digit. The restarted
run builds its pattern again from the elements, the couplings of the linear condition or of
the contact elements joining it at their first assembly, and makes its own symbolic
analysis:
  - the soft block of creux_direct_solveurs held by its linear condition (geometrically
    nonlinear);
  - the two blocks of non-matching meshes in contact, penalty (CONTACT_TYPE 2) and linear
    conditions (CONTACT_TYPE 1)."""
import filecmp
import os
import shutil

import creux_direct_commun as cd
import kvcases as kv


def controle(reprise, precision="1.e-9"):
    return ("  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %s\n  SAUVEGARDE 1\n" % precision
            + ("  RESTART %d\n" % reprise if reprise else ""))


# the penalty's residual stops near 1.5e-9 of the reaction (its factor of 100 times the
# rounding of the positions): its precision above that floor, else the iterations reach it
# only by chance and the steps adapt to their count
PRECISION_PENALISATION = "1.e-8"


# name, writer, result files
PROBLEMES = [
    ("condition", lambda rep, ctl: cd.bloc_condition(rep, "c", cd.CREUX_CHOLESKY, ctl, module=1000.),
     ["c.res", "c.reac", "c.ddl", "c1_dpl.points"]),
    ("contact2", lambda rep, ctl: cd.blocs_contact(rep, "c", cd.CREUX_CHOLESKY,
                                                   ctl.replace("1.e-9", PRECISION_PENALISATION), 2),
     ["c.res", "c.reac", "c.ddl", "c.cont", "c1_dpl.points", "c2_dpl.points"]),
    ("contact1", lambda rep, ctl: cd.blocs_contact(rep, "c", cd.CREUX_CHOLESKY, ctl, 1),
     ["c.res", "c.reac", "c.ddl", "c.cont", "c1_dpl.points", "c2_dpl.points"]),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, ecrit, fichiers in PROBLEMES:
        rep1 = kv.dossier("creux_reprise_%s_1" % nom)
        nb = ecrit(rep1, controle(0))
        code, sortie1 = cd.lance(exe, ech, rep1, "c", nom + " complet")
        if code != 0:
            continue
        ech.verifie(kv.increments(sortie1) == [1, 2, 3, 4], "%s complet: increments %s" % (nom, kv.increments(sortie1)))
        rep2 = kv.dossier("creux_reprise_%s_2" % nom)
        ecrit(rep2, controle(2))
        for f in ("c.BI", "c.PI"):
            shutil.copy(os.path.join(rep1, f), rep2)
        code, sortie2 = cd.lance(exe, ech, rep2, "c", nom + " reprise")
        if code != 0:
            continue
        ech.verifie(kv.increments(sortie2) == [3, 4], "%s reprise: increments %s" % (nom, kv.increments(sortie2)))
        b1, b2 = cd.bilan(sortie1), cd.bilan(sortie2)
        ech.verifie(b2 is not None and b2[0] >= 1 and b2[1] >= 2, "%s reprise: bilan %s" % (nom, b2))
        differents = [f for f in fichiers
                      if not (os.path.exists(os.path.join(rep2, f))
                              and filecmp.cmp(os.path.join(rep1, f), os.path.join(rep2, f), shallow=False))]
        e = cd.ecart_relatif(cd.deplacements(rep2, "c", nb), cd.deplacements(rep1, "c", nb))
        print("%-10s bilans %s et %s, ecart %.3g, fichiers differents %s" % (nom, b1, b2, e, differents))
        ech.verifie(not differents, "%s reprise: %s different(s) du calcul complet (ecart des deplacements %.3g)"
                    % (nom, differents, e))
    ech.fin()


if __name__ == "__main__":
    main()
