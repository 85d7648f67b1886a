"""The reactions of every dynamic calculation balance the load of the time they are written
at, on one element of each family.

Every node of the element is held and a point load of curve c acts on every node, c = 0, 1,
2, -1 at t = 0, 1, 2, 3, by steps of 0.5 (density 1e6: the critical step of the explicit
schemes is far above the step). Nothing moves, so at each increment the torsor of the
supports (N_T in the .reac) is the load of that time, c(t) F; at t = 3 the curve is falling
at its steepest, where a load taken at another time inside the last step (Bonelli wrote the
forces of its last Gauss point in time, t + 0.887 dt: 0.83 of the load) is far from it.

Rows: Newmark, HHT, central differences, Tchamwa, Zhai, Chung-Lee, Bonelli, Runge-Kutta x
the bars in dimensions 1, 2 and 3, the plane beam, the plane and axisymmetric quadrangles,
the axisymmetric bar, the membrane, the SFE3 shell and the hexahedron.
"""
import concurrent.futures
import os
import re

import charges_references_familles as fam
import kvcases as kv

CALCULS = kv.CALCULS_DYNAMIQUES
COURBE = ((0., 0.), (1., 1.), (2., 2.), (3., -1.))
TFIN = 3.


def info(m, calcul, record):
    points = "".join("      Coordonnee dim= 2 %r %r\n" % p for p in COURBE)
    return ("dimension %d\nTYPE_DE_CALCUL\n%s< m.kor\n< m.lis\n"
            "les_courbes_1D\n  c COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n%s"
            "    Fin_des_coordonnees_des_points\n"
            "choix_materiaux\n  E_1 MAT\nmateriaux\n  MAT %smasse_volumique\n  E_1 1.e6\n%s"
            "charges\n  N_T %s COURBE_CHARGE: c\nblocages\n  N_T %s\n"
            "controle\n  DELTAt 0.5\n  DELTAtMAXI 0.5\n  TEMPSFIN %r\n  ITERATIONS 10\n  PRECISION 1.e-8\n"
            "  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n"
            % (m.dim, calcul, points, m.loi, m.donnees, record, " ".join(("UX", "UY", "UZ")[:m.dima]), TFIN))


def une_ligne(exe, m, calcul):
    rep = kv.dossier("reactions_dynamiques")
    record, force = fam.charge(m, "PONCTUELLE")
    kv.ecrit(os.path.join(rep, "m.kor"), m.kor())
    kv.ecrit(os.path.join(rep, "m.lis"), m.lis())
    kv.ecrit(os.path.join(rep, "m.info"), info(m, calcul, record))
    code, sortie = kv.lance(exe, rep, "m", attente=120)
    try:
        texte = open(os.path.join(rep, "m.reac")).read()
    except OSError:
        texte = ""
    # the torsor of N_T in the last record of the .reac
    F = re.findall(r"nom_ref N_T\s*\n\s*F=\s*([^\n]*)", texte)
    return code, sortie, [float(x) for x in F[-1].split()] if F else None, force


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lignes = [(m, nom, calcul) for nom, calcul in CALCULS for m in fam.MODELES]
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        taches = [pool.submit(une_ligne, exe, m, calcul) for m, _, calcul in lignes]
        resultats = [t.result() for t in taches]
    c_fin = COURBE[-1][1]
    for (m, nom, _), (code, sortie, F, force) in zip(lignes, resultats):
        ligne = "%s, %s" % (nom, m.nom)
        fin = kv.fin_de_sortie(sortie, 12)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (ligne, fin))
        if not ech.verifie(code == 0 and ">>>> temps fin" in sortie, "%s: code %d\n%s" % (ligne, code, fin)):
            continue
        attendu = [c_fin * f for f in force]
        echelle = max(abs(a) for a in attendu)
        # the loads are summed at the nodes: round-off of their scale
        ok = F is not None and len(F) >= m.dima and all(abs(F[c] - attendu[c]) <= 1e-10 * echelle
                                                        for c in range(m.dima))
        print("%-40s F= %s (attendu %s)" % (ligne, F, attendu))
        ech.verifie(ok, "%s: reactions %s a t = %g au lieu de %s" % (ligne, F, TFIN, attendu))
    ech.fin()


if __name__ == "__main__":
    main()
