"""An axisymmetric punch of 8-node quadrangles (QUAD_AXI QUADRATIQUE, 4 integration points),
r in [0.25, 0.75], z in [0.5, 0.75], on a base of two of them, r in [0, 1], z in [0, 0.5],
steel, CONTACT_TYPE 1, non_dynamique in steps of 0.05 (grown by the step control): its top is
pressed by 1e-3 (t = 1), moved out along the radius by 0.5 (t = 2: the ring stretched to three
times its radius at its inner edge), lifted by 2e-3 (t = 2.5), pressed again (t = 3) and brought
back (t = 4).
A lone 8-node quadrangle integrated at 4 points has a mode of zero energy: along this path it
ends crumpled, carrying some 90 times the press. The run warns of such an element at the
start, once for its mesh, and not for a mesh whose elements hold each other by a side, nor for
an element under hourglass control. Rows:
  - the lone punch: the warning, naming the punch's mesh and not the base's;
  - the lone punch under hourglass control (coefficient 0.01), a punch of 2 x 1 and one of
    1 x 2 elements: no warning, exit 0, and the force of the same punch pressed directly in one
    step, to the iterations' precision (PRECISION 1e-8 of forces near 1e3, on a few nodes)."""
import os

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
TOL = 1e-6
MOT = "quadrangle(s) a 8 noeuds integre(s) en 4 points sans voisin"

CHEMIN = """les_courbes_1D
  cz COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 1.
      Coordonnee dim= 2 2. 1.
      Coordonnee dim= 2 2.5 -2.
      Coordonnee dim= 2 3. 1.
      Coordonnee dim= 2 4. 1.
    Fin_des_coordonnees_des_points
  cx COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 0.
      Coordonnee dim= 2 2. 0.5
      Coordonnee dim= 2 3. 0.5
      Coordonnee dim= 2 4. 0.
    Fin_des_coordonnees_des_points
"""


def rectangle_q8(r0, r1, z0, z1, nr, nz):
    """8-node quadrangles over [r0, r1] x [z0, z1]: coordinates, elements (corners
    counterclockwise, then the mid-sides from the first side)."""
    noeuds, coords = {}, []

    def n(i, j):
        if (i, j) not in noeuds:
            coords.append((r0 + (r1 - r0) * i / (2 * nr), z0 + (z1 - z0) * j / (2 * nz), 0.0))
            noeuds[(i, j)] = len(coords)
        return noeuds[(i, j)]
    elements = []
    for a in range(nr):
        for b in range(nz):
            i, j = 2 * a, 2 * b
            elements.append([n(i, j), n(i + 2, j), n(i + 2, j + 2), n(i, j + 2),
                             n(i + 1, j), n(i + 2, j + 1), n(i + 1, j + 2), n(i, j + 1)])
    return coords, elements


def refs(coords, elements, z0, z1):
    sur = lambda a, v: [k for k, p in enumerate(coords, 1) if abs(p[a] - v) < 1e-12]
    r = {"N_BAS": sur(1, z0), "N_HAUT": sur(1, z1), "N_X0": sur(0, 0.0), "E_TOUT": list(range(1, len(elements) + 1))}
    # the top edges (edge 3: from the third corner to the fourth)
    r["A_HAUT"] = [v for e, el in enumerate(elements, 1) if all(abs(coords[el[k] - 1][1] - z1) < 1e-12 for k in (2, 3))
                   for v in (e, 3)]
    return r


def ligne(exe, ech, nom, nr, nz, hourglass, chemin):
    rep = kv.dossier("contact_chemins_axi_q8_" + nom + ("_chemin" if chemin else "_direct"))
    ch, eh = rectangle_q8(0.25, 0.75, 0.5, 0.75, nr, nz)
    cb, eb = rectangle_q8(0.0, 1.0, 0.0, 0.5, 2, 1)
    rh, rb = refs(ch, eh, 0.5, 0.75), refs(cb, eb, 0.0, 0.5)
    del rh["A_HAUT"]
    texte = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "QUAD_AXI QUADRATIQUE", rh)
             + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "QUAD_AXI QUADRATIQUE", rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (n, l) for n in ("HAUT", "BAS"))
    zones = "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS A_HAUT\n"
    if hourglass:
        zones = "hourglass_gestion_\n  nom_mail= HAUT E_TOUT STABHOURGLASS_PAR_COMPORTEMENT ACIER 0.01\n" + zones
    if chemin:
        appui = "  nom_mail= HAUT N_HAUT 'UY= COURBE_CHARGE: cz ECHELLE: -0.001' 'UX= COURBE_CHARGE: cx ECHELLE: 1.'\n"
        controle = "  DELTAt 0.05\n  TEMPSFIN 4.\n"
    else:
        appui = "  nom_mail= HAUT N_HAUT 'UY= -0.001' UX\n"
        controle = "  DELTAt 1.\n  TEMPSFIN 1.\n"
    info = cc.commande("non_dynamique", texte, 1, deux("E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (E, NU),
                       deux("E_TOUT 7.8e-9"), zones, "",
                       "  nom_mail= BAS N_BAS UX UY\n  nom_mail= BAS N_X0 UX\n" + appui,
                       controle + "  ITERATIONS 40\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
                       "  CONTACT_TYPE 1\n")
    # the curves after the meshes
    if chemin:
        info = info.replace("domaine_esclave\n  1\n", "domaine_esclave\n  1\n" + CHEMIN, 1)
    kv.ecrit(os.path.join(rep, "p.info"), info)
    ok, sortie = cc.lance(exe, ech, rep, "p", nom, attente=600)
    f = kv.resultante_reac(rep, "N_HAUT", "p.reac") if ok else None
    return (f[1] if f is not None else None), sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    _, sortie = ligne(exe, ech, "seul", 1, 1, False, False)
    ech.verifie(sortie.count(MOT) == 1 and "maillage HAUT : 1 " + MOT in sortie,
                "seul: l'avertissement du quadrangle seul n'est pas donne une fois pour HAUT")
    for nom, nr, nz, hg in (("seul_hourglass", 1, 1, True), ("2x1", 2, 1, False), ("1x2", 1, 2, False)):
        direct, sortie = ligne(exe, ech, nom, nr, nz, hg, False)
        ech.verifie(MOT not in sortie, "%s: avertissement donne a tort" % nom)
        if kv.sanitise(exe) and nom != "2x1":
            continue
        fin, sortie = ligne(exe, ech, nom, nr, nz, hg, True)
        if direct is not None and fin is not None:
            print("%s: %.9f N au bout du chemin, %.9f N appuye directement" % (nom, fin, direct))
            ech.verifie(abs(fin - direct) <= TOL * abs(direct), "%s: %.9f N contre %.9f appuye directement" % (nom, fin, direct))
        else:
            ech.verifie(False, "%s: pas de resultante" % nom)
    ech.fin()


if __name__ == "__main__":
    main()
