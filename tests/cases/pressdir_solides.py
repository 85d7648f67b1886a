"""A force per unit area that follows the face (PRESSDIR) on a hexahedron: a unit cube held
on its three faces x = 0, y = 0, z = 0, its top z = 1 loaded by PRESSDIR 0. 0. -10., then by
PRESSION 10. The force given along the inward normal is that pressure: the same
displacements and reactions, in statics (where the top moves by about -p/E and the supports
carry p times the current area) and over a run of the central-difference scheme
(dynamique_explicite) under the same load."""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.join(kv.ICI, "pressdir_solides", "cube")
E, P = 200000.0, 10.0


def copie(rep, explicite):
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    if explicite:
        for racine in ("pressdir", "pression"):
            chemin = os.path.join(rep, racine + ".info")
            with open(chemin) as f:
                texte = f.read()
            texte = texte.replace("\nnon_dynamique\n", "\ndynamique_explicite\n", 1)
            texte = texte.replace("  DELTAt 1.\n  TEMPSFIN 1.\n", "  DELTAt 1.e-7\n  TEMPSFIN 2.e-5\n  MAXINCRE 1000\n", 1)
            kv.ecrit(chemin, texte)


def reaction_z(chemin):
    """The z resultant of the supports N_Z0 in a .reac listing."""
    with open(chemin) as f:
        m = re.search(r"nom_ref N_Z0\s+F= (\S+) (\S+) (\S+)", f.read())
    return float(m.group(3)) if m else None


def proches(a, b, tol):
    return all(abs(x - y) <= tol * max(abs(x), abs(y), 1e-300) for x, y in zip(a, b))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for explicite in (False, True):
        nom = "dynamique_explicite" if explicite else "statique"
        rep = kv.dossier("pressdir_" + nom)
        copie(rep, explicite)
        res = {}
        for racine in ("pressdir", "pression"):
            code, sortie = kv.lance(exe, rep, racine)
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s %s: rapport du sanitizer\n%s" % (nom, racine, sortie))
            if not ech.verifie(code == 0, "%s %s: code %d\n%s" % (nom, racine, code, kv.fin_de_sortie(sortie))):
                continue
            if explicite:
                ech.verifie(len(kv.increments(sortie)) >= 200, "%s %s: %d increments"
                            % (nom, racine, len(kv.increments(sortie))))
            res[racine] = (kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points")),
                           reaction_z(os.path.join(rep, racine + ".reac")))
        if len(res) < 2:
            continue
        (u_d, r_d), (u_p, _) = res["pressdir"], res["pression"]
        haut = [u[2] for u in u_d[4:]]
        print("%s: uz du haut %s, pression %s" % (nom, haut, [u[2] for u in u_p[4:]]))
        ech.verifie(all(proches(a, b, 1e-9) for a, b in zip(u_d, u_p)),
                    "%s: deplacements %s au lieu de ceux de la pression %s" % (nom, u_d, u_p))
        ech.verifie(all(z < 0. for z in haut), "%s: le haut ne descend pas: %s" % (nom, haut))
        if not explicite:
            ech.verifie(all(abs(z + P / E) <= 1e-3 * P / E for z in haut),
                        "statique: uz du haut %s au lieu de -p/E = %g" % (haut, -P / E))
            # the current top is (1 + ux)^2: the supports carry p times that area
            aire = (1. + u_d[6][0]) * (1. + u_d[6][1])
            ech.verifie(r_d is not None and abs(r_d + P * aire) <= 1e-9 * P,
                        "statique: reaction en z %s au lieu de %r" % (r_d, -P * aire))
    ech.fin()


if __name__ == "__main__":
    main()
