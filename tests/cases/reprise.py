"""Restart: a run of 4 increments saving each one, then a run with RESTART 2 on a copy of
its files must give the same end-of-run results at increment 4, digit for digit. The
restarted run computes increments 3 and 4 only, and leaves the restart file untouched up
to the end of increment 2 (it never rewrites the file it reads from its start). A run
with RESTART 4, the last increment, computes nothing and writes the same .res, .reac and
points files.

With the default INIT_INCRE_AVEC_PAS_PREC, every increment after the first starts its
Newton iterations from an extrapolation of the previous increment's change: the record
carries that change, so that the restarted run's first increment (3) starts where the full
run's increment 3 does and the two runs take the same path."""
import filecmp
import os
import shutil

import kvcases as kv

RESULTATS = ["poutre.res", "poutre1_dpl.points", "poutre.reac", "poutre.ddl"]


def texte(reprise):
    return kv.commande(
        "< poutre.kor\n< poutre.lis\n",
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    210000. 0.3\n"),
        "  E_POUTRE 7.8e-9\n",
        "  F_BOUT UNIFORME 0. 0. -50.\n",     # large enough for a nonlinear response
        "  N_ENC UX UY UZ\n",
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 1\n"
        + ("  RESTART %d\n" % reprise if reprise else ""))


def offsets_pi(chemin):
    with open(chemin) as f:
        mots = f.read().split()
    n = int(mots[1])
    return {int(mots[2 + 3 * i + 1]): int(mots[2 + 3 * i + 2]) for i in range(n)}


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep1 = kv.dossier("reprise_1")
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, 10, 1, 2, False)
    kv.kor_lis(rep1, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    kv.ecrit(os.path.join(rep1, "poutre.info"), texte(0))
    code, sortie1 = kv.lance(exe, rep1, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie1), "calcul complet: rapport du sanitizer\n" + sortie1)
    if not ech.verifie(code == 0, "calcul complet: code %d\n%s" % (code, kv.fin_de_sortie(sortie1))):
        ech.fin()
    ech.verifie(kv.increments(sortie1) == [1, 2, 3, 4], "calcul complet: increments %s" % kv.increments(sortie1))
    pi = offsets_pi(os.path.join(rep1, "poutre.PI"))
    ech.verifie(sorted(pi) == [0, 1, 2, 3, 4], "calcul complet: increments sauves %s" % sorted(pi))

    rep2 = kv.dossier("reprise_2")
    for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    kv.ecrit(os.path.join(rep2, "poutre.info"), texte(2))
    code, sortie2 = kv.lance(exe, rep2, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie2), "reprise: rapport du sanitizer\n" + sortie2)
    if not ech.verifie(code == 0, "reprise: code %d\n%s" % (code, kv.fin_de_sortie(sortie2))):
        ech.fin()
    ech.verifie(kv.increments(sortie2) == [3, 4], "reprise: increments calcules %s (3 et 4 attendus)" % kv.increments(sortie2))
    for f in RESULTATS:
        a, b = os.path.join(rep1, f), os.path.join(rep2, f)
        ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                    "reprise: %s differe du calcul complet" % f)
    pi2 = offsets_pi(os.path.join(rep2, "poutre.PI"))
    ech.verifie(sorted(pi2) == [0, 1, 2, 3, 4], "reprise: increments sauves %s" % sorted(pi2))
    # the restarted run writes from the end of the record of increment 2 it read back
    # (blanks after that record may differ): nothing before is rewritten
    if 2 in pi and 3 in pi2:
        ech.verifie(pi2[3] > pi[2], "reprise: increment 3 ecrit en %d, avant l'increment 2 (%d)" % (pi2[3], pi[2]))
        with open(os.path.join(rep1, "poutre.BI"), "rb") as f:
            debut1 = f.read(pi2[3])
        with open(os.path.join(rep2, "poutre.BI"), "rb") as f:
            debut2 = f.read(pi2[3])
        ech.verifie(debut1 == debut2, "reprise: le .BI a ete reecrit avant la fin de l'increment 2")

    # a restart at the last increment computes nothing and writes the same results
    rep3 = kv.dossier("reprise_3")
    for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI"]:
        shutil.copy(os.path.join(rep1, f), rep3)
    kv.ecrit(os.path.join(rep3, "poutre.info"), texte(4))
    code, sortie3 = kv.lance(exe, rep3, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie3), "reprise a 4: rapport du sanitizer\n" + sortie3)
    if ech.verifie(code == 0, "reprise a 4: code %d\n%s" % (code, kv.fin_de_sortie(sortie3))):
        ech.verifie(kv.increments(sortie3) == [], "reprise a 4: increments calcules %s" % kv.increments(sortie3))
        # the .ddl is left out: its nodal quantities at t (normals, forces) are those the
        # uninterrupted run took at the start of its last increment, which no record holds
        for f in [r for r in RESULTATS if not r.endswith(".ddl")]:
            a, b = os.path.join(rep1, f), os.path.join(rep3, f)
            ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                        "reprise a 4: %s differe du calcul complet" % f)
    ech.fin()


if __name__ == "__main__":
    main()
