"""Explicit schemes with a linear condition whose eliminated unknown accelerates.

A free cube of one hexahedron, lumped mass of equal coefficients (m/8 at each node), the same
point force on every node: the body translates rigidly at a = 8 F / m, and a linear condition
that ties two components which that motion keeps equal transmits nothing. The position the
condition eliminates is set from its relation; its velocity and acceleration come from the
scheme. A velocity of the eliminated unknown left at its unconstrained value, at zero or at another step's shows in it
(that unknown carries an eighth of the energy or more).
Rows: the eliminated UX of a node tied to the UX of another, and its UY tied to another's UX
under a load along x and y; central differences and Chung-Lee. In a last row the load is
along x only, so that the condition carries a force and the eliminated UY accelerates where
it would not alone: there the reference is the relation itself, which the velocities and the
accelerations of the end state (.ddl) obey as the positions do.
"""
import math
import os
import re

import explicite_poutre as ep
import kvcases as kv

M, F, DT, N = 1., 1., 1.e-3, 20

CALCULS = (("dfc", "dynamique_explicite\n"), ("chung_lee", "dynamique_explicite_chung_lee\n"))
# (name, load (Fx, Fy), condition: the eliminated node, its component, the other node, the
# coefficients over (UX, UY, UZ) of each)
CONDITIONS = (("UX5 = UX1", (F, 0.), "N_5", "UX", "N_1", "1 0 0 -1 0 0"),
              ("UY8 = UX2", (F, F), "N_8", "UY", "N_2", "0 1 0 -1 0 0"),
              ("UY8 = UX2, porte", (F, 0.), "N_8", "UY", "N_2", "0 1 0 -1 0 0"))


def info(calcul, charge, elimine, enu, autre, coefs):
    refs = "".join(" N_%d %d\n" % (i, i) for i in range(1, 9)) + " N_TOUT 1 2 3 4 5 6 7 8\n E_TOUT 1\n"
    return ("TYPE_DE_CALCUL\n" + calcul + kv.hexaedre("CUBE", 1, refs)
            + "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT ISOELAS\n    1000. 0.3\n"
            + "masse_volumique\n  E_TOUT %r\n" % M
            + "charges\n  N_TOUT PONCTUELLE %r %r 0.\n" % charge
            + ("condition_limite_lineaire_\n  %s enu= %s\n    refs_associe= %s fin_list_refs_associe_\n"
              "    val_condi_lineaire= 0. coefficients= %s fin_list_coefficients_\n" % (elimine, enu, autre, coefs)
              if elimine else "")
            + "typecharge\n  TYPE3\n"
            + "controle\n  DELTAt %r\n  TEMPSFIN %r\n  SAUVEGARDE 0\n" % (DT, N * DT)
            + "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
            + "para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n"
            + "para_energie\n  AFFICHE_INCR_ENERGIE 1\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def ddl_fin(rep, noeud):
    """{X1: .., V1: .., GAMMA1: ..} of the node at t + dt in the .ddl."""
    texte = open(os.path.join(rep, "c.ddl")).read()
    bloc = texte.split("Numero  : [ %d ]" % noeud)[1].split("Numero  :")[0]
    return {m.group(1): float(m.group(2)) for m in re.finditer(r"\n(\w+) =[^\n]*, (\S+) \(\S+ \);", bloc)}


def energies(exe, ech, ligne, calcul, charge, condition):
    """(energies of each step, the folder) of one run."""
    rep = kv.dossier("explicite_condition_lineaire_acceleree")
    kv.ecrit(os.path.join(rep, "c.info"), info(calcul, charge, *condition))
    code, sortie = kv.lance(exe, rep, "c", attente=120)
    if not ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (ligne, code, kv.fin_de_sortie(sortie))):
        return None, rep
    pas = ep.energies_par_increment(sortie)
    return (pas if ech.verifie(len(pas) == N, "%s: %d bilans d'energie" % (ligne, len(pas))) else None), rep


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul_nom, calcul in CALCULS:
        for nom, charge, elimine, enu, autre, coefs in CONDITIONS:
            ligne = "%s, %s" % (calcul_nom, nom)
            pas, rep = energies(exe, ech, ligne, calcul, charge, (elimine, enu, autre, coefs))
            if pas is None:
                continue
            # the eliminated acceleration is its position's second difference over dt^2: the
            # rounding of coordinates of size below 2 comes amplified by 1 / dt^2 (a few
            # roundings, beta >= 1), and the velocity sums N steps of dt times it
            tol_gamma = 8. * 2.2e-16 * 2. / (DT * DT)
            tol_v = N * DT * tol_gamma
            # the relation on the end state: the eliminated component against the other
            c = [int(x) for x in coefs.split()]
            i_el, i_au = c.index(1) + 1, c[3:].index(-1) + 1
            el, au = ddl_fin(rep, int(elimine[2:])), ddl_fin(rep, int(autre[2:]))
            for q in ("V", "GAMMA"):
                v_el, v_au = el["%s%d" % (q, i_el)], au["%s%d" % (q, i_au)]
                ech.verifie(abs(v_el - v_au) <= (tol_v if q == "V" else tol_gamma),
                            "%s: %s%d du noeud %s %r, %s%d de %s %r" % (ligne, q, i_el, elimine, v_el, q, i_au, autre, v_au))
            if charge[1] == 0. and enu == "UY":
                print("%-22s V %r %r, GAMMA %r %r" % (ligne, el["V%d" % i_el], au["V%d" % i_au],
                                                     el["GAMMA%d" % i_el], au["GAMMA%d" % i_au]))
                continue
            ref, _ = energies(exe, ech, ligne + " sans condition", calcul, charge, (None, None, None, None))
            if ref is None:
                continue
            echelle = max(abs(p[1]) for p in ref)
            # the kinetic energy moves by m v dv, the loads' work by F dx (dx <= N dt dv)
            v_max = math.sqrt(2. * echelle / M)
            tol = (M * v_max + 8. * F * N * DT) * tol_v + 1e-14 * echelle
            pire = 0.
            for (t, cin, e_int, ext, _), (_, cin0, e_int0, ext0, _) in zip(pas, ref):
                pire = max(pire, abs(cin - cin0), abs(ext - ext0))
                ech.verifie(abs(cin - cin0) <= tol and abs(ext - ext0) <= tol
                            and abs(e_int - e_int0) <= tol,
                            "%s: t=%r energies cin %r int %r ext %r, sans la condition %r %r %r"
                            % (ligne, t, cin, e_int, ext, cin0, e_int0, ext0))
            print("%-22s %d pas, E_cin maxi %.6g, ecart maxi %.2e" % (ligne, len(pas), echelle, pire))
    ech.fin()


if __name__ == "__main__":
    main()
