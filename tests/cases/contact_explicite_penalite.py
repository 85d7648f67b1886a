"""The explicit schemes with a penalty contact whose spring is stiffer than the mesh
(CONTACT_TYPE 2, factor 10 and 100), the mass damping C = nu M of contact_explicite_amorti, at
0.5 and 0.7 of the critical step: the same two blocks pressed, in 3D and in axisymmetry. The
critical step counts the contact's springs from the step they appear: the step is lowered then,
with the line `le pas critique tient compte de la raideur de penalisation du contact`, and
each row ends with exit 0, every slave node pressing, and the top's force at the static press
with the same factor (non_dynamique). The factor of the step printed is the same for every
scheme (it is the mesh's and the springs').

Tolerance: as in contact_explicite_amorti, the strain (1e-3) times the share of the penalty in
the column's compliance, 1 - F / F_one_piece.

The fault these rows caught: the critical step was that of the mesh alone; the penalty's spring
past the step's stability, the contacts chattered to the end with no message, exit 0, at some
2 to 15 times the static press with nodes released (a tetrahedral punch on a hexahedral base),
or the run diverged (negative Jacobian, exit 1). Tchamwa, whose first step's contact came
before the elements were ever evaluated, took that step's penalty with a modulus of 1: its
springs were 1.75e5 times too soft in the step's count (0.999764 printed for 0.109409), the
next step 9 times the stable one, and f = 100 at 0.7 in 3D diverged.
In the sanitized build: Chung-Lee at 0.7 in 3D."""
import os
import re

import contact_commun as cc
import contact_explicite_amorti as cea
import kvcases as kv

SCHEMAS = [s for s in cea.SCHEMAS if s[0] in ("differences centrees", "Zhai", "Chung-Lee", "Tchamwa")]
FACTEURS = (10., 100.)
DOSSIER = "contact_explicite_penalite"
# diverging under the lowered step all the same: said (a negative Jacobian, or the critical
# step of the crushed mesh below the floor), exit 1, not ended with exit 0 off the press
DIVERGENTS = set()


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    facteurs = {}  # (model, factor): the step's factor the first scheme printed
    sanitise = kv.sanitise(exe)
    for modele in ("3D",) if sanitise else cea.MODELES:
        F_un, _ = cea.calcule(exe, ech, modele, None, "%s en un corps" % modele, un_corps=True, dossier=DOSSIER)
        for f in FACTEURS:
            F_ref, rep = cea.calcule(exe, ech, modele, None, "%s non_dynamique f %g" % (modele, f), penalisation=f,
                                     dossier=DOSSIER)
            if F_un is None or F_ref is None:
                continue
            nb_esclaves = len(cc.lit_cont(os.path.join(rep, "p.cont"))[0])
            tol = cea.PRESSE * (1. - F_ref / F_un)
            for (nom_schema, schema), coef in [(s, c) for c in cea.PAS for s in SCHEMAS]:
                if sanitise and (coef != 0.7 or nom_schema != "Chung-Lee"):
                    continue
                nom = "%s %s f %g pas %g" % (modele, nom_schema, f, coef)
                rep = kv.dossier(DOSSIER)
                cea.commande(rep, modele, schema, coef=coef, penalisation=f)
                if (modele, nom_schema, f, coef) in DIVERGENTS:
                    code, sortie = kv.lance(exe, rep, "p")
                    dit = "jacobien" in sortie or "plus petit que le pas de temps mini" in sortie
                    print("%-42s code %d%s" % (nom, code, ", divergence dite" if dit else ""))
                    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
                    ech.verifie(code == 1 and dit,
                                "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
                    continue
                ok, sortie = cc.lance(exe, ech, rep, "p", nom)
                if not ok:
                    continue
                F = cea.force(ech, rep, nom, modele)
                if F is None:
                    continue
                ecart = abs(F - F_ref) / F_ref
                ech.verifie(ecart <= tol, "%s: force %.9g pour la presse statique %.9g (ecart %.3g, tolerance %.3g)"
                            % (nom, F, F_ref, ecart, tol))
                n = len(cc.lit_cont(os.path.join(rep, "p.cont"))[0])
                ech.verifie(n == nb_esclaves, "%s: %d noeuds esclaves au .cont pour %d" % (nom, n, nb_esclaves))
                m = re.search(r"le pas critique tient compte de la raideur de penalisation du contact : (\S+) fois",
                              sortie)
                if ech.verifie(m is not None, "%s: le pas abaisse n'est pas dit" % nom):
                    # printed with 6 digits
                    facteur = facteurs.setdefault((modele, f), float(m.group(1)))
                    ech.verifie(abs(float(m.group(1)) - facteur) <= 1e-5 * facteur,
                                "%s: facteur du pas %s, %.6g pour les autres schemas" % (nom, m.group(1), facteur))
                print("%-42s F= %.9g (statique %.9g, ecart %.2g, tolerance %.2g), %d noeuds"
                      % (nom, F, F_ref, ecart, tol, n))
    ech.fin()


if __name__ == "__main__":
    main()
