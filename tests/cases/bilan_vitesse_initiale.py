"""The energy balance `bilan=` of every dynamic scheme is the kinetic energy plus the internal
energy less the work of the loads, counted from the initial state: 0 at t = 0, and then the
scheme's own energy error. Newmark and HHT printed the initial kinetic energy as a balance
error (10195 on this spring and mass launched at V1 = 1000), where the explicit schemes print
about 0: their reference of the kinetic energy was never set.

The spring and mass of chung_lee_relais (omega dt about 5e-3), 40 steps. Rows: every scheme x
{launched at V1 = 1000 with no load, at rest under a load}."""
import re

import chung_lee_relais as cl
import kvcases as kv

SCHEMAS = {
    "differences centrees": "dynamique_explicite",
    "differences centrees, variante 1": "dynamique_explicite\n  PARA_TYPE_DE_CALCUL\n    type_cal_equilibre= 1",
    "differences centrees, variante 2": "dynamique_explicite\n  PARA_TYPE_DE_CALCUL\n    type_cal_equilibre= 2",
    "Tchamwa": "dynamique_explicite_tchamwa",
    "Zhai": "dynamique_explicite_zhai",
    "Chung-Lee": "dynamique_explicite_chung_lee",
    "Runge-Kutta": "dynamique_Runge_Kutta",
    "Bonelli": "dynamique_explicite_bonelli",
    "Newmark": cl.SCHEMAS["newmark"],
    "HHT": cl.SCHEMAS["hht"],
}
N_PAS = 40
F = 2.e4  # at rest: a static displacement F / k = 1, the launched one's amplitude V1 / omega 1.0


def texte(schema, lance_a_v1):
    modele = cl.MODELE % (-1., cl.DT, N_PAS * cl.DT, "  SAUVEGARDE 0")
    if not lance_a_v1:
        modele = modele.replace("blocages\n  N_ENC UX\ninitialisation\n  N_BOUT 'V1= 1000.'\n",
                                "charges\n  N_BOUT PONCTUELLE %r TEMPS_MINI= -1.\nblocages\n  N_ENC UX\n" % F)
        modele = modele.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n")
    return "dimension 1\nTYPE_DE_CALCUL\n%s\n\n%s" % (schema, modele)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("bilan_vitesse_initiale")
    for nom, schema in SCHEMAS.items():
        for lance_a_v1 in (True, False):
            ligne = "%s, %s" % (nom, "lance a V1" if lance_a_v1 else "au repos sous charge")
            racine = re.sub(r"\W+", "_", ligne)
            sortie = cl.lance(exe, ech, rep, racine, texte(schema, lance_a_v1), ligne)
            if sortie is None:
                continue
            bil = cl.bilans(sortie)
            energies = [(float(m.group(1)), float(m.group(2)), float(m.group(3))) for m in
                        re.finditer(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan=", sortie)]
            if not ech.verifie(len(bil) >= N_PAS - 1 and energies, "%s: %d bilans" % (ligne, len(bil))):
                continue
            # the scale of the motion's energies; each scheme's own error over the run is a
            # small power of omega dt times it (Tchamwa's dissipation the largest, order
            # omega dt), far below the scale the missing reference adds
            echelle = max(max(abs(e) for e in triple) for triple in energies)
            borne = cl.OMEGA * cl.DT * echelle
            # under the load, a first-order position update (Tchamwa's phi dt^2 a where the
            # motion has dt^2 a / 2) does up to (F dt)^2 / m of work too much a step
            if not lance_a_v1:
                borne += len(bil) * (F * cl.DT) ** 2 / cl.M
            pire = max(abs(b) for _, b in bil.values())
            ech.verifie(pire <= borne, "%s: |bilan| jusqu'a %.6g, energies de l'ordre de %.6g (borne %.3g)"
                        % (ligne, pire, echelle, borne))
    ech.fin()


if __name__ == "__main__":
    main()
