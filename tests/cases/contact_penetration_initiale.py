"""Slave nodes that start inside the master get their contact elements at the first search,
with the default boxes of the search:

  - penalty contact (CONTACT_TYPE 2): the 4 slave nodes of a small block, loaded by 4 down
    and free in z, start 0.02 inside a master cube. The run is that of the control whose
    boxes are enlarged enough to hold them (AJOUT_EXTRA_BOITE_PRELOCALISATION 0.05): 2
    iterations, the block pushed up by 0.01993 (the penetration less that of the penalty
    under the load), each slave node carrying 1.0 (the load 4 over 4 nodes);
  - linear conditions (CONTACT_TYPE 1): two unit cubes under pressure 10 overlapping by
    1e-4 end where the same cubes starting in contact end;
  - a node inside a master element that no boundary accepts (DISTANCE_MAXI_AU_PT_PROJETE
    below the penetration) stops the run before the first increment, naming each node, its
    element and the settings of the search.
"""
import os
import re
import shutil

import calcul_non_abouti as cna
import contact_commun as cc
import kvcases as kv

ICI = os.path.join(kv.ICI, "contact_penetration_initiale")
CUBES = os.path.join(kv.ICI, "contact_stockage_bande", "relaxation")


def copie(source):
    rep = kv.dossier("penetration")
    for f in os.listdir(source):
        shutil.copy(os.path.join(source, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    return rep


def modifie(rep, racine, nouvelle, remplacements):
    with open(os.path.join(rep, racine + ".info")) as f:
        texte = f.read()
    for a, b in remplacements:
        assert a in texte, a
        texte = texte.replace(a, b)
    kv.ecrit(os.path.join(rep, nouvelle + ".info"), texte)


def lance(exe, ech, rep, racine):
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (racine, code, kv.fin_de_sortie(sortie)))
    return ok, sortie


def penalisation(exe, ech):
    rep = copie(ICI)
    resultats = {}
    for racine in ("boite", "p"):
        ok, sortie = lance(exe, ech, rep, racine)
        if not ok:
            continue
        u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))
        esclaves, _ = cc.lit_cont(os.path.join(rep, racine + ".cont"))
        resultats[racine] = (cc.iterations(sortie), u, sorted((n, f) for _, n, f in esclaves))
    if "p" not in resultats or "boite" not in resultats:
        return
    iterations, u, forces = resultats["p"]
    iterations_b, u_b, forces_b = resultats["boite"]
    print("p: iterations %s, uz du bloc %.5f, Fz %s" % (iterations, u[0][2], [round(f[2], 6) for _, f in forces]))
    ech.verifie(iterations == iterations_b == [2], "iterations %s (temoin %s)" % (iterations, iterations_b))
    # the upper block (read first) moves up as a whole
    ech.verifie(all(abs(v[2] - 0.01993) < 2e-5 for v in u[:8]), "deplacements du bloc %s" % u[:8])
    ech.verifie(all(abs(a[2] - b[2]) < 1e-12 for a, b in zip(u, u_b)), "deplacements %s, temoin %s" % (u, u_b))
    ech.verifie([n for n, _ in forces] == [1, 2, 3, 4], "noeuds esclaves en contact %s" % forces)
    ech.verifie(all(abs(f[2] - 1.0) < 1e-6 for _, f in forces), "forces esclaves %s" % forces)
    ech.verifie(all(abs(f[2] - g[2]) < 1e-9 for (_, f), (_, g) in zip(forces, forces_b)),
                "forces %s, temoin %s" % (forces, forces_b))


def conditions_lineaires(exe, ech):
    rep = copie(CUBES)
    # the upper cube 1e-4 into the lower one
    with open(os.path.join(rep, "haut0.kor")) as f:
        texte = f.read()
    texte, n = re.subn(r" 1\.$", " 0.9999", texte, flags=re.M)
    texte, m = re.subn(r" 2\.$", " 1.9999", texte, flags=re.M)
    assert n == 4 and m == 4
    kv.ecrit(os.path.join(rep, "recouvrement.kor"), texte)
    modifie(rep, "statique", "recouvrement", [("< haut0.kor", "< recouvrement.kor")])
    fins = {}
    for racine in ("statique", "recouvrement"):
        ok, sortie = lance(exe, ech, rep, racine)
        if ok:
            fins[racine] = [x for _, x in cna.lit_ddl(os.path.join(rep, racine + ".ddl"))]
    if len(fins) != 2:
        return
    a, b = fins["recouvrement"], fins["statique"]
    ecart = max(abs(x - y) for p, q in zip(a, b) for x, y in zip(p, q))
    print("recouvrement: %d noeuds, ecart aux positions du contact initial %.3g" % (len(a), ecart))
    ech.verifie(len(a) == len(b) == 16 and ecart < 1e-9, "recouvrement: ecart %g" % ecart)


def refus(exe, ech):
    rep = copie(ICI)
    modifie(rep, "p", "refus", [("  CONTACT_TYPE 2\n", "  CONTACT_TYPE 2\n  DISTANCE_MAXI_AU_PT_PROJETE 0.001\n")])
    code, sortie = kv.lance(exe, rep, "refus")
    ech.verifie(not kv.rapport_sanitizer(sortie), "refus: rapport du sanitizer\n%s" % sortie)
    ech.verifie(code == 1, "refus: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("INCREMENT DE CHARGE" not in sortie, "refus: le calcul a commence")
    ech.verifie("4 noeud(s) esclave(s) sont initialement a l'interieur d'un element maitre" in sortie,
                "refus: pas de message\n%s" % kv.fin_de_sortie(sortie))
    for n in range(1, 5):
        ech.verifie("noeud %d du maillage 1 dans l'element 1 du maillage 2" % n in sortie, "refus: noeud %d non nomme" % n)
    for mot in ("DISTANCE_MAXI_AU_PT_PROJETE", "AJOUT_EXTRA_BOITE_PRELOCALISATION"):
        ech.verifie(mot in sortie, "refus: %s non nomme" % mot)
    print("refus: code %d" % code)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    penalisation(exe, ech)
    conditions_lineaires(exe, ech)
    refus(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
