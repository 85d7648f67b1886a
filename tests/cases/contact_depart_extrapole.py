"""Each increment after the first starts from the change of the last committed one
(INIT_INCRE_AVEC_PAS_PREC c: x = x_t + c (dx_prev / dt_prev) dt), in non_dyna_contact as in
non_dynamique. A steel punch HAUT (one hexahedron 0.8 x 1 x 1, slave: its bottom nodes) on a
steel base BAS (3 hexahedra 1 x 1 x 1 in a row, master: its top faces), frictionless, the
punch's top driven:
  - "appui": pressed by 1e-4 in 10 steps of 0.1, standing at x = 1.1;
  - "glisse": pressed by 1e-4 in 10 steps from x = 0.1, then slid by 1.0 in 20 steps of 0.1
    across the edge between two master faces, to x = 1.1.
For CONTACT_TYPE 1, 2 (factor 10) and 3 and c = 0, 0.5 and 1, both calculations end with the
force of the punch pressed at x = 1.1 in one step (within 1e-6), and non_dyna_contact takes
the iterations of non_dynamique increment by increment. The prediction is used: the slide
with c = 1 takes fewer iterations than with c = 0."""
import os
import re

import kvcases as kv

BAS = """nom_maillage BAS
noeuds ------------
   16 NOEUDS
""" + "".join("  %d %r %r %r\n" % (i + 1, float(x), float(y), float(z))
              for i, (x, y, z) in enumerate((x, y, z) for z in (0, 1) for y in (0, 1) for x in (0, 1, 2, 3))) + """elements ----------
   3 ELEMENTS
  1 HEXAEDRE LINEAIRE 1 2 6 5 9 10 14 13
  2 HEXAEDRE LINEAIRE 2 3 7 6 10 11 15 14
  3 HEXAEDRE LINEAIRE 3 4 8 7 11 12 16 15
"""
BAS_LIS = """ N_BAS 1 2 3 4 5 6 7 8
 N_X0 1 5 9 13
 N_Y0 1 2 3 4 9 10 11 12
 F_HAUT 1 4 2 4 3 4
 E_TOUT 1 2 3
"""


def haut(x0):
    pts = [(x, y, z) for z in (1.0, 2.0) for (x, y) in ((x0, 0.0), (x0 + 0.8, 0.0), (x0 + 0.8, 1.0), (x0, 1.0))]
    return ("nom_maillage HAUT\nnoeuds ------------\n   8 NOEUDS\n"
            + "".join("  %d %r %r %r\n" % ((i + 1,) + p) for i, p in enumerate(pts))
            + "elements ----------\n   1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n")


HAUT_LIS = " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n N_Y0 1 2 5 6\n E_TOUT 1\n"


CHEMINS = {
    # name: (start of the punch in x, curve of u_z / -1e-4, curve of u_x, step, end time)
    "appui": (1.1, "0. 0. 1. 1.", "0. 0. 1. 0.", 0.1, 1.0),
    "glisse": (0.1, "0. 0. 1. 1. 3. 1.", "0. 0. 1. 0. 3. 1.", 0.1, 3.0),
    "direct": (1.1, "0. 0. 1. 1.", "0. 0. 1. 0.", 1.0, 1.0),
}


def courbe(nom, points):
    v = points.split()
    return ("  %s COURBEPOLYLINEAIRE_1_D\n  Debut_des_coordonnees_des_points\n" % nom
            + "".join("  Coordonnee dim= 2 %s %s\n" % (v[i], v[i + 1]) for i in range(0, len(v), 2))
            + "  Fin_des_coordonnees_des_points\n")


def iterations(sortie):
    """Newton iterations of each increment, its re-analyses included."""
    n, it = 0, {}
    for l in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+)", l)
        if m:
            n = int(m.group(1))
        if "ITERATION :" in l:
            it[n] = it.get(n, 0) + 1
    return [it.get(i, 0) for i in range(1, max(it) + 1)] if it else []


def calcul(exe, ech, calc, type_contact, chemin, c):
    nom = "%s_t%d_%s_c%r" % (calc, type_contact, chemin, c)
    x0, cz, cx, pas, tf = CHEMINS[chemin]
    rep = kv.dossier("depart_extrapole")
    kv.ecrit(os.path.join(rep, "bas.kor"), BAS)
    kv.ecrit(os.path.join(rep, "bas.lis"), BAS_LIS)
    kv.ecrit(os.path.join(rep, "haut.kor"), haut(x0))
    kv.ecrit(os.path.join(rep, "haut.lis"), HAUT_LIS)
    texte = ("TYPE_DE_CALCUL\n%s\n< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\ndomaine_esclave\n  1\n" % calc
             + "les_courbes_1D\n" + courbe("cz", cz) + courbe("cx", cx)
             + "choix_materiaux\n  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n"
             + "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
             + "masse_volumique\n  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n"
             + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
             + "blocages\n  nom_mail= BAS N_BAS UZ\n  nom_mail= BAS N_X0 UX\n  nom_mail= BAS N_Y0 UY\n"
             + "  nom_mail= HAUT N_Y0 UY\n"
             + "  nom_mail= HAUT N_HAUT 'UZ= COURBE_CHARGE: cz ECHELLE: -1.e-4'\n"
             + "  nom_mail= HAUT N_HAUT 'UX= COURBE_CHARGE: cx ECHELLE: 1.'\n"
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n" % (pas, pas, tf)
             + "  ITERATIONS 50\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
             + "para_pilotage_equi_global\n  INIT_INCRE_AVEC_PAS_PREC %r\n" % c
             + "para_contact\n  CONTACT_TYPE %d\n" % type_contact
             + ("  PENALISATION_PENETRATION 10.\n" if type_contact == 2 else "")
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    rc, sortie = kv.lance(exe, rep, "p", attente=120)
    if not ech.verifie(rc == 0, "%s: code de sortie %d\n%s" % (nom, rc, kv.fin_de_sortie(sortie))):
        return None
    f = kv.resultante_reac(rep, "N_HAUT", "p.reac")
    if not ech.verifie(f is not None, "%s: pas de torseur de N_HAUT" % nom):
        return None
    it = iterations(sortie)
    print("%s: F_z %r, iterations %d %s" % (nom, f[2], sum(it), it))
    return f[2], it


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for type_contact in (1, 2, 3):
        ref = calcul(exe, ech, "non_dynamique", type_contact, "direct", 1.0)
        if ref is None:
            continue
        for chemin in ("appui", "glisse"):
            total = {}
            for c in (0.0, 0.5, 1.0):
                r = {calc: calcul(exe, ech, calc, type_contact, chemin, c) for calc in ("non_dynamique", "non_dyna_contact")}
                nom = "t%d_%s_c%r" % (type_contact, chemin, c)
                for calc, v in r.items():
                    if v is not None:
                        ech.verifie(abs(v[0] - ref[0]) <= 1e-6 * abs(ref[0]),
                                    "%s %s: F_z %r, appuye directement %r" % (calc, nom, v[0], ref[0]))
                        total[calc, c] = sum(v[1])
                if None not in r.values():
                    ech.verifie(r["non_dyna_contact"][1] == r["non_dynamique"][1],
                                "%s: iterations de non_dyna_contact %s, de non_dynamique %s"
                                % (nom, r["non_dyna_contact"][1], r["non_dynamique"][1]))
            if chemin == "glisse":
                for calc in ("non_dynamique", "non_dyna_contact"):
                    if (calc, 0.0) in total and (calc, 1.0) in total:
                        ech.verifie(total[calc, 1.0] < total[calc, 0.0],
                                    "%s t%d glisse: %d iterations avec c = 1, %d avec c = 0"
                                    % (calc, type_contact, total[calc, 1.0], total[calc, 0.0]))
    ech.fin()


if __name__ == "__main__":
    main()
