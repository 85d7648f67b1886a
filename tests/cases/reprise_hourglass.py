"""Restart of elements that carry their own state: a cantilever of one-point hexahedra
under the reduced hourglass control, whose stiffness is taken once at the first
evaluation and kept as a linear spring. A run of 4 increments saving each one, then a
run with RESTART 2 on a copy of its files, must give the same end-of-run results,
digit for digit: the restarted elements must get the stored stiffness back from the
.BI rather than take a new one on the deformed nodes.

As in the plain restart case, the default INIT_INCRE_AVEC_PAS_PREC starts each increment
from the previous one's change, which the record carries."""
import filecmp
import os
import shutil

import kvcases as kv

RESULTATS = ["poutre.res", "poutre1_dpl.points", "poutre.reac", "poutre.ddl"]


def texte(reprise):
    return kv.commande(
        "< poutre.kor\n< poutre.lis\n",
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    210000. 0.3\n"),
        "  E_POUTRE 7.8e-9\n"
        "hourglass_gestion_\n  E_POUTRE STABHOURGLASS_PAR_COMPORTEMENT_REDUIT ACIER 0.1\n",
        "  F_BOUT UNIFORME 0. 0. -50.\n",
        "  N_ENC UX UY UZ\n",
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 1\n"
        + ("  RESTART 2\n" if reprise else ""))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep1 = kv.dossier("reprise_hourglass_1")
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, 10, 1, 2, False)
    kv.kor_lis(rep1, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE _cm1pti", refs)
    kv.ecrit(os.path.join(rep1, "poutre.info"), texte(False))
    code, sortie1 = kv.lance(exe, rep1, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie1), "calcul complet: rapport du sanitizer\n" + sortie1)
    if not ech.verifie(code == 0, "calcul complet: code %d\n%s" % (code, kv.fin_de_sortie(sortie1))):
        ech.fin()
    ech.verifie(kv.increments(sortie1) == [1, 2, 3, 4], "calcul complet: increments %s" % kv.increments(sortie1))
    with open(os.path.join(rep1, "poutre.BI")) as f:
        bi = f.read()
    # one stored stiffness per element and per saved increment after the first evaluation
    n = bi.count("hourglass_raideur: Mat_pleine 24 X 24")
    ech.verifie(n == 4 * len(elements), "calcul complet: %d raideurs d'hourglass dans le .BI, %d attendues"
                % (n, 4 * len(elements)))

    rep2 = kv.dossier("reprise_hourglass_2")
    for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    kv.ecrit(os.path.join(rep2, "poutre.info"), texte(True))
    code, sortie2 = kv.lance(exe, rep2, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie2), "reprise: rapport du sanitizer\n" + sortie2)
    if not ech.verifie(code == 0, "reprise: code %d\n%s" % (code, kv.fin_de_sortie(sortie2))):
        ech.fin()
    ech.verifie(kv.increments(sortie2) == [3, 4], "reprise: increments calcules %s (3 et 4 attendus)" % kv.increments(sortie2))
    for f in RESULTATS:
        a, b = os.path.join(rep1, f), os.path.join(rep2, f)
        ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                    "reprise: %s differe du calcul complet" % f)
    ech.fin()


if __name__ == "__main__":
    main()
