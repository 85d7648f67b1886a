"""A force per unit area that follows the face (PRESSDIR) on a hexahedron: a unit cube whose
top z = 1 is loaded by PRESSDIR 0. 0. -10., then by PRESSION 10. The force given along the
inward normal is that pressure: the same displacements (to 1e-12) and reactions
  - in statics, the cube held on its three faces x = 0, y = 0, z = 0 (the top moves by about
    -p/E and the supports carry p times the current area);
  - over a run of the central-difference scheme (dynamique_explicite) under the same load;
  - with its bottom face turned by 90 degrees about x (mouvement_solide_, ten increments):
    the force turns with the top, which ends facing +y, so the supports carry p times the
    current area along y, while a force of fixed direction (UNIFORME 0. 0. -10.) stays along z.
"""
import os
import re
import shutil

import kvcases as kv

ICI = os.path.join(kv.ICI, "pressdir_solides", "cube")
E, P = 200000.0, 10.0


# the bottom turned by 90 degrees about x: (x, y, z) goes to (x, z, -y)
ROTATION = ("blocages\n  N_Z0 mouvement_solide_\n    rotation_= 90. 0. 0. en_degre_\n"
            "  fin_mouvement_solide_\n")


def tourne(x):
    return (x[0], x[2], -x[1])


def copie(rep, cas):
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    if cas == "statique":
        return ("pressdir", "pression")
    with open(os.path.join(ICI, "pressdir.info")) as f:
        modele = f.read()
    racines = {"pressdir": "F_Z1 PRESSDIR 0. 0. -10.", "pression": "F_Z1 PRESSION 10."}
    if cas == "rotation":
        racines["uniforme"] = "F_Z1 UNIFORME 0. 0. -10."
    for racine, charge in racines.items():
        texte = modele.replace("  F_Z1 PRESSDIR 0. 0. -10.\n", "  %s\n" % charge, 1)
        if cas == "dynamique_explicite":
            texte = texte.replace("\nnon_dynamique\n", "\ndynamique_explicite\n", 1)
            texte = texte.replace("  DELTAt 1.\n  TEMPSFIN 1.\n", "  DELTAt 1.e-7\n  TEMPSFIN 2.e-5\n  MAXINCRE 1000\n", 1)
        else:
            texte = texte.replace("blocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n", ROTATION, 1)
            texte = texte.replace("  DELTAt 1.\n", "  DELTAt 0.1\n", 1)
        kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    return tuple(racines)


def resultante(chemin):
    """The resultant of the supports N_Z0 in a .reac listing."""
    with open(chemin) as f:
        m = re.search(r"nom_ref N_Z0\s+F= (\S+) (\S+) (\S+)", f.read())
    return tuple(float(m.group(i)) for i in (1, 2, 3)) if m else None


def aire_du_haut(u):
    """Area of the top 5 6 7 8 from its current positions (half the cross product of the
    diagonals: the top stays plane)."""
    x = [tuple(X + v for X, v in zip(X0, u[n - 1])) for n, X0 in ((5, (0., 0., 1.)), (6, (1., 0., 1.)),
                                                                  (7, (1., 1., 1.)), (8, (0., 1., 1.)))]
    a = [x[2][i] - x[0][i] for i in range(3)]
    b = [x[3][i] - x[1][i] for i in range(3)]
    c = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    return 0.5 * sum(v * v for v in c) ** 0.5


def proches(a, b, tol):
    return all(abs(x - y) <= tol * max(abs(x), abs(y), 1e-300) for x, y in zip(a, b))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom in ("statique", "dynamique_explicite", "rotation"):
        rep = kv.dossier("pressdir_" + nom)
        res = {}
        for racine in copie(rep, nom):
            code, sortie = kv.lance(exe, rep, racine)
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s %s: rapport du sanitizer\n%s" % (nom, racine, sortie))
            if not ech.verifie(code == 0, "%s %s: code %d\n%s" % (nom, racine, code, kv.fin_de_sortie(sortie))):
                continue
            if nom == "dynamique_explicite":
                ech.verifie(len(kv.increments(sortie)) >= 200, "%s %s: %d increments"
                            % (nom, racine, len(kv.increments(sortie))))
            res[racine] = (kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points")),
                           resultante(os.path.join(rep, racine + ".reac")))
        if "pressdir" not in res or "pression" not in res:
            continue
        (u_d, r_d), (u_p, _) = res["pressdir"], res["pression"]
        print("%s: u du haut %s, pression %s" % (nom, u_d[4:], u_p[4:]))
        ech.verifie(all(proches(a, b, 1e-12) for a, b in zip(u_d, u_p)),
                    "%s: deplacements %s au lieu de ceux de la pression %s" % (nom, u_d, u_p))
        ech.verifie(r_d is not None, "%s: pas de resultante de N_Z0" % nom)
        if nom == "rotation":
            # the top reaches the turned positions, less the small shortening by the load
            haut = [(0., 0., 1.), (1., 0., 1.), (1., 1., 1.), (0., 1., 1.)]
            ecart = max(abs(X + v - Y) for X0, u in zip(haut, u_d[4:])
                        for X, v, Y in zip(X0, u, tourne(X0)))
            ech.verifie(ecart <= 10. * P / E, "rotation: le haut est a %g des positions tournees" % ecart)
            # the force turned with the top: the supports carry p times its area along y
            attendu = (0., -P * aire_du_haut(u_d), 0.)
            print("rotation: resultante %s, attendue %s" % (r_d, attendu))
            ech.verifie(r_d is not None and all(abs(a - b) <= 1e-9 * P for a, b in zip(r_d, attendu)),
                        "rotation: resultante %s au lieu de %s" % (r_d, attendu))
            if "uniforme" in res:
                r_u = res["uniforme"][1]
                print("rotation: resultante de la force de direction fixe %s" % (r_u,))
                ech.verifie(r_u is not None and abs(r_u[0]) <= 1e-9 * P and abs(r_u[1]) <= 1e-9 * P
                            and abs(r_u[2] + P) <= 1e-6 * P,
                            "rotation: force de direction fixe, resultante %s au lieu de (0, 0, %g)" % (r_u, -P))
            continue
        haut = [u[2] for u in u_d[4:]]
        ech.verifie(all(z < 0. for z in haut), "%s: le haut ne descend pas: %s" % (nom, haut))
        if nom == "statique":
            ech.verifie(all(abs(z + P / E) <= 1e-3 * P / E for z in haut),
                        "statique: uz du haut %s au lieu de -p/E = %g" % (haut, -P / E))
            # the current top is (1 + ux)^2: the supports carry p times that area
            aire = (1. + u_d[6][0]) * (1. + u_d[6][1])
            ech.verifie(r_d is not None and abs(r_d[2] + P * aire) <= 1e-9 * P,
                        "statique: reaction en z %s au lieu de %r" % (r_d, -P * aire))
    ech.fin()


if __name__ == "__main__":
    main()
