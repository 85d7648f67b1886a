"""Linear buckling of a column whose end is kept flat by linear conditions. The column of
flambage_colonne (20-node hexahedra with 27 points, b < h) is clamped at x = 0 and held
across at x = L; there the axial displacement of every end node is tied to that of one of
them (u_x(N_k) - u_x(N_C) = 0), so the end cannot turn: the column is clamped at both
ends. A single axial load on one corner of the end goes, through the conditions, to the
whole end as a plate would give it. Checks, with every direct storage the calculation
takes:
- the first eigenvalue is the clamped-clamped factor, Euler's 4 pi^2 E I / L^2 (I =
  h b^3 / 12) lowered by the shear of the section (Engesser, P_e / (1 + P_e / (5/6 G A))),
  divided by the load, within 1 % (the end left free to turn gives about half of it), the
  same for every storage to 1e-6;
- the mode keeps the end flat: its axial components at the end nodes are equal;
- the state of the static phase is that of non_dynamique on the same file to 1e-6 of the
  largest displacement, and its end is flat too;
- the same with the static phase in four increments."""
import math
import os

import flambage_colonne as fc
import kvcases as kv

L, B, H = 40.0, 1.0, 2.0
NX = 20
E, NU = 200000.0, 0.3
P = 10.0
TETE_FLAMBAGE = ("TYPE_DE_CALCUL\nflambement_lineaire_en_implicite_non_dynamique\n"
                 "PARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2\n")
STOCKAGES = [
    ("BANDE_SYMETRIQUE", "CHOLESKY"), ("BANDE_SYMETRIQUE_LAPACK", "CHOLESKY"),
    ("BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS"), ("CARREE_LAPACK", "GAUSS"), ("CARREE", "CHOLESKY"),
    ("CARREE_SYMETRIQUE_LAPACK", "CHOLESKY"), ("CARREE_SYMETRIQUE_LAPACK", "GAUSS"),
    ("CREUSE_COMPRESSEE_COLONNE", "CHOLESKY"), ("CREUSE_COMPRESSEE_COLONNE", "GAUSS"),
]
# (storage, step): every storage in one increment, the band in four (the relations are
# built again at each increment)
CALCULS = [(s, 1.0) for s in STOCKAGES] + [(STOCKAGES[0], 0.25)]


def colonne(rep, tete, stockage, pas=1.0):
    """Writes the mesh and c.info; returns (coordinates, end nodes, the centre's node)."""
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, NX, 1, 1, True)
    for nom in ("N_ENC", "N_BOUT"):
        noeuds = refs[nom]
        refs[nom + "_Y"] = [n for n in noeuds if abs(coords[n - 1][1] - B / 2) < 1e-9]
        refs[nom + "_Z"] = [n for n in noeuds if abs(coords[n - 1][2] - H / 2) < 1e-9]
    base = refs["N_ENC"]
    refs["N_ENC_X"] = [n for n in base if n not in refs["N_ENC_Y"] + refs["N_ENC_Z"]]
    bout = refs["N_BOUT"]
    centre = refs["N_BOUT_Y"][0]
    refs["N_C"] = [centre]
    refs["N_COIN"] = [n for n in bout if coords[n - 1][1] == 0. and coords[n - 1][2] == 0.]
    autres = [n for n in bout if n != centre]
    conditions = "condition_limite_lineaire_\n"
    for k, n in enumerate(autres, 1):
        refs["N_T%d" % k] = [n]
        conditions += ("  N_T%d enu= UX\n    refs_associe= N_C fin_list_refs_associe_\n"
                       "    val_condi_lineaire= 0. coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n" % k)
    maillage = kv.kor_lis(rep, "c", "COLONNE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage, ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)), "  E_POUTRE 7.8e-9\n",
        "  N_COIN PONCTUELLE %r 0. 0.\n" % -P,
        "  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n  N_BOUT_Y UY\n  N_BOUT_Z UZ\n" + conditions,
        "  DELTAt %r\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n" % pas,
        apres_controle="para_syteme_lineaire\n  TYPE_MATRICE %s\n  TYPE_RESOLUTION %s\n" % stockage, tete=tete)
    kv.ecrit(os.path.join(rep, "c.info"), texte)
    return coords, bout


def ecart_plat(valeurs):
    return max(valeurs) - min(valeurs)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("flambage_cl_statique")
    coords, bout = colonne(rep, "TYPE_DE_CALCUL\nnon_dynamique\n", STOCKAGES[0])
    code, sortie = kv.lance(exe, rep, "c")
    ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie), "non_dynamique: code %d\n%s"
                % (code, kv.fin_de_sortie(sortie)))
    if code != 0:
        ech.fin()
    u_stat = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
    echelle = max(abs(c) for u in u_stat for c in u)
    print("non_dynamique: deplacement maxi %.6g, bout u_x de %.6g a %.6g" % (
        echelle, min(u_stat[n - 1][0] for n in bout), max(u_stat[n - 1][0] for n in bout)))
    ech.verifie(ecart_plat([u_stat[n - 1][0] for n in bout]) <= 1e-9 * echelle, "non_dynamique: bout non plan")

    # Euler's clamped-clamped load, lowered by the shear of the section (Engesser)
    euler = 4 * math.pi ** 2 * E * (H * B ** 3 / 12) / L ** 2
    critique = euler / (1 + euler / (5. / 6. * E / (2 * (1 + NU)) * B * H)) / P
    premier = None
    for stockage, pas in CALCULS:
        nom = "%s %s DELTAt %g" % (stockage + (pas,))
        rep = kv.dossier("flambage_cl")
        colonne(rep, TETE_FLAMBAGE, stockage, pas)
        code, sortie = kv.lance(exe, rep, "c")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        u = kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))
        ecart = max(abs(a - b) for v, w in zip(u, u_stat) for a, b in zip(v, w)) / echelle
        plat = ecart_plat([u[n - 1][0] for n in bout]) / echelle
        print("%-44s phase statique: ecart a non_dynamique %.3g, bout plan a %.3g" % (nom, ecart, plat))
        ech.verifie(len(u) == len(u_stat) and ecart <= 1e-6,
                    "%s: phase statique, ecart %.3g a non_dynamique" % (nom, ecart))
        ech.verifie(plat <= 1e-9, "%s: phase statique, bout non plan (%.3g)" % (nom, plat))
        paires = fc.lit_flamb(os.path.join(rep, "c.flamb"))
        if not ech.verifie(len(paires) == 2, "%s: %d paires au lieu de 2" % (nom, len(paires))):
            continue
        l1, phi = paires[0]
        mode = [phi[3 * (n - 1)] for n in bout]
        maxi = max(abs(c) for c in phi)
        print("%-44s facteur %.9g (encastre-encastre %.6g, ecart %.3f %%), bout du mode plan a %.3g" % (
            nom, l1, critique, 100 * (l1 - critique) / critique, ecart_plat(mode) / maxi))
        ech.verifie(abs(l1 - critique) <= 0.01 * critique, "%s: facteur %.6g au lieu de %.6g"
                    % (nom, l1, critique))
        ech.verifie(ecart_plat(mode) <= 1e-9 * maxi, "%s: le mode tourne le bout (u_x de %.6g a %.6g)"
                    % (nom, min(mode), max(mode)))
        if premier is None:
            premier = l1
        else:
            ech.verifie(abs(l1 - premier) <= 1e-6 * premier, "%s: facteur %r, %r avec la bande" % (nom, l1, premier))
    ech.fin()


if __name__ == "__main__":
    main()
