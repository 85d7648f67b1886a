"""Newmark with contact by linear conditions, a punch thrown onto a base: each node of the
punch's bottom stays on or above the base's top. A re-analysis that found the state balanced
without its new elements let the nodes through the base, exit 0 (2.4e-4 inside at the end,
nothing in the .cont).

The punch of the restart table's impact, CONTACT_TYPE 1 and 3, steps of 2e-8 and 1e-8, plain
Newmark and HHT: at the end every bottom node of the punch stands no deeper than the base's
top node below it (the meshes match), and the .cont lists the nodes that touch."""
import os
import re

import kvcases as kv
import reprise_calculs as rc

LIGNES = [(t, dt, para) for t in (1, 3) for dt in ("2.e-8", "1.e-8")
          for para in ("", "PARA_TYPE_DE_CALCUL\n  hht= -0.1")]


def cotes(rep, maillage, z0):
    """The height at t of each node of mesh maillage that stood at z0, by its (x, y)."""
    with open(os.path.join(rep, "r.ddl")) as f:
        blocs = re.split(r"du maillage: < (\d+) >", f.read())
    z = {}
    for i in range(1, len(blocs), 2):
        m = re.search(r"Coord t=0   : (\S+) (\S+) (\S+) ,\s*\nCoord a t   : \S+ \S+ (\S+)", blocs[i + 1])
        if blocs[i] == maillage and m and abs(float(m.group(3)) - z0) < 1e-12:
            z[(float(m.group(1)), float(m.group(2)))] = float(m.group(4))
    return z


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for type_contact, dt, para in LIGNES:
        nom = "CONTACT_TYPE %d, pas %s%s" % (type_contact, dt, ", hht" if para else "")
        rep = kv.dossier("newmark_impact_sans_traversee")
        for f, texte in rc.impact("dynamique_implicite", para, dt=dt, contact_type=type_contact).items():
            kv.ecrit(os.path.join(rep, f), texte)
        code, sortie = kv.lance(exe, rep, "r")
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        haut, bas = cotes(rep, "1", 0.5002), cotes(rep, "2", 0.5)
        if not ech.verifie(len(haut) == 9 and set(haut) == set(bas), "%s: noeuds %s %s" % (nom, haut, bas)):
            continue
        ecart = min(haut[p] - bas[p] for p in haut)
        ech.verifie(ecart > -1e-9, "%s: un noeud du poincon est %g sous la base" % (nom, -ecart))
        with open(os.path.join(rep, "r.cont")) as f:
            touches = len(re.findall(r"noeud", f.read(), re.I))
        ech.verifie(touches > 0, "%s: .cont vide, le plus bas a %g de la base" % (nom, ecart))
        print("%s: ecart mini %.3g, %d mentions de noeuds dans le .cont" % (nom, ecart, touches))
    ech.fin()


if __name__ == "__main__":
    main()
