"""Restart of a Newmark calculation whose step the step control has reduced: the bar of
newmark_pas_de_temps under a suddenly applied end load, every increment that needs more
than one iteration counted a bad convergence (NB_ITER_POUR_MAUVAISE_CONVERGENCE 0), so
that the step shrinks from increment to increment. A run saving every increment, then
runs restarted at several increments on copies of its files: each goes on with the step
in use at the increment read, through the same increments and steps, and ends with the
same result files and the same energies in its records, digit for digit. A run restarted
at the last increment computes nothing and writes the same result files too."""
import filecmp
import os
import re
import shutil

import kvcases as kv
import newmark_pas_de_temps as npt

DT, TFIN = 0.004, 0.012
RESULTATS = ["barre.res", "barre1_dpl.points", "barre.reac"]


def texte(restart):
    return kv.commande(
        "< barre.kor\n< barre.lis\n",
        ("  E_BARRE MAT\n", "  MAT ISOELAS\n    %r %r\n" % (npt.E, npt.NU)),
        "  E_BARRE 7.8e-9\n",
        "  N_BOUT PONCTUELLE 20000. 0. 0.\n",  # large enough for a few iterations per step
        "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n",
        "  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 1\n" % (DT, TFIN)
        + ("  RESTART %d\n" % restart if restart else ""),
        apres_controle="para_pilotage_equi_global\n  NB_ITER_POUR_BONNE_CONVERGENCE 0\n  NB_ITER_POUR_MAUVAISE_CONVERGENCE 0\n"
                       "  FACT_DIM_EN_MAUVAISE_CONVERGENCE 1.25\n",
        tete="TYPE_DE_CALCUL\ndynamique_implicite\n")


def pas(sortie):
    """(increment, step) of each increment the console announces."""
    return re.findall(r"INCREMENT DE CHARGE : (\d+) .*? dt= (\S+)", sortie)


def lance(exe, ech, rep, nom):
    code, sortie = kv.lance(exe, rep, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    return ok, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep1 = kv.dossier("reprise_newmark_1")
    npt.barre(rep1)
    kv.ecrit(os.path.join(rep1, "barre.info"), texte(0))
    ok, sortie = lance(exe, ech, rep1, "calcul complet")
    if not ok:
        ech.fin()
    complet = pas(sortie)
    print("calcul complet: %s" % complet)
    # the step was reduced before each increment restarted from below
    reprises = (2, 3)
    ech.verifie(len(complet) > max(reprises) + 1
                and all(float(complet[k][1]) < float(complet[k - 1][1]) for k in reprises),
                "calcul complet: le pas n'a pas ete reduit avant les increments %s (%s)" % (reprises, complet))
    dernier = int(complet[-1][0])
    for k in reprises + (dernier,):
        rep = kv.dossier("reprise_newmark_%d" % k)
        for f in ["barre.kor", "barre.lis", "barre.BI", "barre.PI"]:
            shutil.copy(os.path.join(rep1, f), rep)
        kv.ecrit(os.path.join(rep, "barre.info"), texte(k))
        ok, sortie_k = lance(exe, ech, rep, "reprise a %d" % k)
        if not ok:
            continue
        repris = pas(sortie_k)
        suite = [p for p in complet if int(p[0]) > k]
        print("reprise a %d: %s" % (k, repris))
        ech.verifie(repris == suite, "reprise a %d: increments et pas %s au lieu de %s" % (k, repris, suite))
        for f in RESULTATS:
            a, b = os.path.join(rep1, f), os.path.join(rep, f)
            ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False),
                        "reprise a %d: %s differe du calcul complet" % (k, f))
        # the energies and powers of the records written after the restart
        e1, e2 = (kv.enregistrements(os.path.join(r, "barre.BI"), "energies:_cin=", "pas_de_temps_en_cours=")
                  for r in (rep1, rep))
        apres = [i for i in sorted(e1) if i > k]
        ech.verifie((apres or k == dernier) and all(e2.get(i) == e1[i] for i in apres),
                    "reprise a %d: energies des enregistrements %s differentes du calcul complet"
                    % (k, [i for i in apres if e2.get(i) != e1[i]]))
    ech.fin()


if __name__ == "__main__":
    main()
