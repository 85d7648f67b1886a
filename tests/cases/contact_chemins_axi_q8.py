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
    step, to the iterations' precision (PRECISION 1e-8 of forces near 1e3, on a few nodes).
The punch of 2 x 1 along the same path with CONTACT_TYPE 1, 2 (penalty factor 1e4) and 3, in
non_dynamique and non_dyna_contact, in steps of 0.05 and 1, in axisymmetry and in its
plane-strain twin (QUADRANGLE QUADRATIQUE, the same nodes): each ends as the same punch and
type pressed directly. The penalty's rows ask PRECISION 1e-7: its force moves by k times a
position's last digit, some 5e9 x 1.1e-16 = 6e-7 N on these faces in axisymmetry (the factor
takes 2 pi r), a floor of 2e-8 to 5e-8 of the largest reaction, 12.6 N, of a first step of
0.05, which a smaller step only raises; asked 1e-8 there, the run ends non abouti on that
floor, which its message names, at its first try (the floor counts the penalty's springs: it
counted the mesh's alone, and the run cut the step 13 times before stopping); plane strain
reaches 1e-8 on the same path."""
import concurrent.futures
import os

import contact_commun as cc
import contact_grand_pas as cg
import kvcases as kv

E, NU = 210000.0, 0.3
TOL = 1e-6
GENRES = {"axisymetrique": ("QUAD_AXI QUADRATIQUE", "ISOELAS"),
          "deformations_planes": ("QUADRANGLE QUADRATIQUE", "ISOELAS2D_D")}
# the penalty's residual stops some 1e-8 above the rounding of its large factor
PRECISION = {1: "1.e-8", 2: "1.e-7", 3: "1.e-8"}
TYPES = (1, 2, 3)
CALCULS = ("non_dynamique", "non_dyna_contact")
PAS = (0.05, 1.)
PENALISATION = "  PENALISATION_PENETRATION 1.e4\n"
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


def ligne(exe, ech, nom, nr, nz, hourglass, chemin, type_contact=1, calcul="non_dynamique", pas=0.05,
          modele="axisymetrique", precision=None, attendu_ok=True):
    rep = kv.dossier("contact_chemins_axi_q8_" + nom + ("_chemin" if chemin else "_direct"))
    ch, eh = rectangle_q8(0.25, 0.75, 0.5, 0.75, nr, nz)
    cb, eb = rectangle_q8(0.0, 1.0, 0.0, 0.5, 2, 1)
    rh, rb = refs(ch, eh, 0.5, 0.75), refs(cb, eb, 0.0, 0.5)
    del rh["A_HAUT"]
    genre, loi = GENRES[modele]
    ecrit = cc.ecrit_maillage if modele == "axisymetrique" else cg.ecrit_plan
    texte = (ecrit(rep, "haut", "HAUT", ch, eh, genre, rh) + ecrit(rep, "bas", "BAS", cb, eb, genre, rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (n, l) for n in ("HAUT", "BAS"))
    zones = "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS A_HAUT\n"
    if hourglass:
        zones = "hourglass_gestion_\n  nom_mail= HAUT E_TOUT STABHOURGLASS_PAR_COMPORTEMENT ACIER 0.01\n" + zones
    if chemin:
        appui = "  nom_mail= HAUT N_HAUT 'UY= COURBE_CHARGE: cz ECHELLE: -0.001' 'UX= COURBE_CHARGE: cx ECHELLE: 1.'\n"
        controle = "  DELTAt %r\n  TEMPSFIN 4.\n" % pas
    else:
        appui = "  nom_mail= HAUT N_HAUT 'UY= -0.001' UX\n"
        controle = "  DELTAt 1.\n  TEMPSFIN 1.\n"
    info = cc.commande(calcul, texte, 1, deux("E_TOUT ACIER"), "  ACIER %s\n    %r %r\n" % (loi, E, NU),
                       deux("E_TOUT 7.8e-9") + ("epaisseurs\n" + deux("E_TOUT 1.") if modele != "axisymetrique" else ""),
                       zones, "",
                       "  nom_mail= BAS N_BAS UX UY\n  nom_mail= BAS N_X0 UX\n" + appui,
                       controle + "  ITERATIONS 40\n  PRECISION %s\n  SAUVEGARDE 0\n" % (precision or PRECISION[type_contact]),
                       "  CONTACT_TYPE %d\n" % type_contact + (PENALISATION if type_contact == 2 else ""),
                       tete="dimension 2\n" if modele != "axisymetrique" else "")
    # the curves after the meshes
    if chemin:
        info = info.replace("domaine_esclave\n  1\n", "domaine_esclave\n  1\n" + CHEMIN, 1)
    kv.ecrit(os.path.join(rep, "p.info"), info)
    if not attendu_ok:
        code, sortie = kv.lance(exe, rep, "p", attente=600)
        return code, sortie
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
    # the punch of 2 x 1 along the path, each contact type, both static calculations, in small
    # and large steps, in axisymmetry and in its plane-strain twin
    sanitise = kv.sanitise(exe)
    lignes = [(m, t, k, p) for m in GENRES for t in TYPES for k in CALCULS for p in PAS if not sanitise or p == 1.]
    directs = [(m, t) for m in GENRES for t in TYPES]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        ref = dict(zip(directs, pool.map(lambda l: ligne(exe, ech, "2x1_%s_type%d" % l, 2, 1, False, False, l[1],
                                                         modele=l[0])[0], directs)))
        fins = list(pool.map(lambda l: ligne(exe, ech, "2x1_%s_type%d_%s_pas%g" % l, 2, 1, False, True, l[1], l[2],
                                             l[3], l[0])[0], lignes))
    for (m, t, k, p), fin in zip(lignes, fins):
        nom, direct = "2x1 %s type %d %s pas %g" % (m, t, k, p), ref[(m, t)]
        if not ech.verifie(direct is not None and fin is not None, "%s: pas de resultante" % nom):
            continue
        print("%s: %.9f N au bout du chemin, %.9f N appuye directement" % (nom, fin, direct))
        ech.verifie(abs(fin - direct) <= TOL * abs(direct), "%s: %.9f N contre %.9f appuye directement" % (nom, fin, direct))
    # the penalty asked 1e-8 in steps of 0.05: below its floor in axisymmetry, refused at the
    # first try, without a cut of the step; within reach in plane strain, reached
    for m, k in [(m, k) for m in GENRES for k in CALCULS]:
        nom = "2x1 %s type 2 %s pas 0.05 PRECISION 1e-8" % (m, k)
        if m == "axisymetrique":
            code, sortie = ligne(exe, ech, nom.replace(" ", "_"), 2, 1, False, True, 2, k, 0.05, m, "1.e-8", False)
            essais = sortie.count("NON convergence des iterations d'equilibre")
            print("%s: code %d, %d essai(s) en echec" % (nom, code, essais))
            ech.verifie(code != 0 and "l'essai stagne a la limite des arrondis de son residu" in sortie
                        and "la precision demandee est hors d'atteinte (PRECISION 1e-08)" in sortie and essais == 1,
                        "%s: code %d, %d essais en echec\n%s" % (nom, code, essais, kv.fin_de_sortie(sortie)))
            continue
        fin, _ = ligne(exe, ech, nom.replace(" ", "_"), 2, 1, False, True, 2, k, 0.05, m, "1.e-8")
        direct = ref[(m, 2)]
        if ech.verifie(direct is not None and fin is not None, "%s: pas de resultante" % nom):
            print("%s: %.9f N au bout du chemin, %.9f N appuye directement" % (nom, fin, direct))
            ech.verifie(abs(fin - direct) <= TOL * abs(direct),
                        "%s: %.9f N contre %.9f appuye directement" % (nom, fin, direct))
    ech.fin()


if __name__ == "__main__":
    main()
