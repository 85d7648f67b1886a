"""Coulomb friction: a block of hexahedra (HAUT, slave, its bottom nodes) pressed by a
pressure p (N = p A) onto a clamped wider block (BAS, master, its top faces, which carry the
friction law LOI_COULOMB, mu = 0.3; it overhangs on every side and its grid lines fall between
the slave nodes), penalty contact (CONTACT_TYPE 2), converged at PRECISION 1e-8 (the sticking factor is low
enough that the rounding of the tangential motion stays below it) with the default storage
(the program assembles the sliding tangent, which is not symmetric, into a non-symmetric
matrix of its own accord), by the static calculation and by the static calculation with
contact, HAUT held along y only, its top moved along x:
  - by 0.3 mu N h / (G A), a third of what the friction can hold through the block's
    shear: the block sticks; the contact forces of the .cont add up to (-T, ., N) with
    0 < T < mu N (along y they hold the lateral expansions of the two blocks, which differ),
    no node carries more than mu times its normal force, and the slip at the
    interface stays a small part of the motion (a fifth at most);
  - by 0.01, far beyond the elastic shear: the block slides; every node is on the friction
    cone, the contact forces add up to (-mu N, 0, N) within 0.1 %, the slip at the interface
    is most of the motion, and each increment converges in a few iterations (the whole
    non-symmetric tangent);
  - or loaded by a force T = 0.3 mu N shared by its top nodes, free along x: held by the
    friction alone (a contact just made holds its node with the sticking stiffness from the
    first iteration), the contact forces add up to (-T, ., N); this run names the
    non-symmetric storage in the command file."""
import math
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU, MU = 210000.0, 0.3, 0.3
P = 10.0
N = 2
G = E / (2 * (1 + NU))
DEPLACEMENT = 0.01


def calcul(exe, ech, nom, deplacement, force, stockage, algo):
    rep = kv.dossier("contact_frottement_" + nom)
    lignes = cc.grille(0.0, 1.0, N)
    ch, eh, rh = cc.bloc(lignes, lignes, cc.grille(1.0, 2.0, N))
    # the master block overhangs on every side, so that the sliding and expanding block stays
    # on it
    lignes_b = cc.grille(-0.5, 1.5, 2 * N + 1)
    cb, eb, rb = cc.bloc(lignes_b, lignes_b, cc.grille(0.0, 1.0, N))
    texte_m = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
               + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
    charges = "  nom_mail= HAUT F_HAUT PRESSION %r\n" % P
    blocages = "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_Y0 UY\n"
    if force is None:
        blocages += "  nom_mail= HAUT N_HAUT 'UX= %r'\n" % deplacement
    else:
        # shared by the top nodes; nothing but the friction holds the block along x
        charges += "  nom_mail= HAUT N_HAUT PONCTUELLE %r 0. 0.\n" % (force / len(rh["N_HAUT"]))
    texte = cc.commande(
        algo, texte_m, 1,
        "  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n  nom_mail= BAS E_TOUT FROT\n",
        "  ACIER ISOELAS\n    %r %r\n  FROT LOI_COULOMB\n    mu_statique= %r\n    fin_loi_frottement_coulomb_\n"
        % (E, NU, MU),
        "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
        charges, blocages,
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-8\n  NORME Residu/maxPVI\n  SAUVEGARDE 0\n"
        + stockage,
        "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n  PENALISATION_TANGENTIELLE 1.e2\n")
    kv.ecrit(os.path.join(rep, "frottement.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "frottement", nom)
    if not ok:
        return None
    esclaves, _ = cc.lit_cont(os.path.join(rep, "frottement.cont"))
    uh = kv.lit_dpl(os.path.join(rep, "frottement1_dpl.points"))
    ub = kv.lit_dpl(os.path.join(rep, "frottement2_dpl.points"))
    # slip: slave bottom nodes against the master top face at the same initial place
    haut_b = {tuple(round(v, 9) for v in cb[n - 1][:2]): n for n in rb["N_HAUT"]}

    def ux_maitre(x, y):
        i = min(max(sum(1 for v in lignes_b if v <= x) - 1, 0), len(lignes_b) - 2)
        j = min(max(sum(1 for v in lignes_b if v <= y) - 1, 0), len(lignes_b) - 2)
        a = (x - lignes_b[i]) / (lignes_b[i + 1] - lignes_b[i])
        b = (y - lignes_b[j]) / (lignes_b[j + 1] - lignes_b[j])
        u = 0.0
        for di, wa in ((0, 1 - a), (1, a)):
            for dj, wb in ((0, 1 - b), (1, b)):
                n = haut_b[(round(lignes_b[i + di], 9), round(lignes_b[j + dj], 9))]
                u += wa * wb * ub[n - 1][0]
        return u

    glissement = [uh[a - 1][0] - ux_maitre(ch[a - 1][0], ch[a - 1][1]) for a in rh["N_BAS"]]
    somme = [sum(f[2][c] for f in esclaves) for c in range(3)]
    normes = re.findall(r"Norme Residu/maxPVI --> (" + cc.NOMBRE + ")", sortie)
    premiere = float(normes[0]) if normes else float("inf")
    return esclaves, somme, sum(glissement) / len(glissement), cc.iterations(sortie), premiere


# the storage named in the command file instead of the default one
NON_SYMETRIQUE = ("para_syteme_lineaire\n  TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\n  SYMETRIE_MATRICE 0\n"
                  "  TYPE_RESOLUTION GAUSS\n")


def hors_du_cone(esclaves, sur_le_cone):
    """Nodes beyond the friction cone, or off it when sur_le_cone; a node is measured in the
    global frame, the master face tilting by about 1e-5 under the load."""
    def ecart(f):
        return math.hypot(f[2][0], f[2][1]) - MU * abs(f[2][2])
    tol = 1e-4 * MU
    return [f for f in esclaves if (abs(ecart(f)) if sur_le_cone else ecart(f)) > tol * abs(f[2][2])]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    n_total = P * 1.0
    d = 0.3 * MU * n_total / G
    t = 0.3 * MU * n_total
    # (name, algorithm, kind, imposed motion, force, storage)
    calculs = [
        ("adherence", "non_dynamique", "adherence", d, None, ""),
        ("tenu", "non_dynamique", "tenu", 0.0, t, NON_SYMETRIQUE),
        ("glissement", "non_dynamique", "glissement", DEPLACEMENT, None, ""),
        # the static calculation with contact, its contact elements computed after the
        # elements whose sizes and stiffness give their penalty factors
        ("adherence_contact", "non_dyna_contact", "adherence", d, None, ""),
        ("glissement_contact", "non_dyna_contact", "glissement", DEPLACEMENT, None, ""),
    ]
    for nom, algo, genre, deplacement, force, stockage in calculs:
        res = calcul(exe, ech, nom, deplacement, force, stockage, algo)
        if res is None:
            continue
        esclaves, somme, glissement, iterations, premiere = res
        print("%s: forces de contact %s (mu N = %g), glissement %.3g, iterations %s"
              % (nom, somme, MU * n_total, glissement, iterations))
        ech.verifie(abs(somme[2] - n_total) <= 1e-3 * n_total, "%s: force normale %g au lieu de %g"
                    % (nom, somme[2], n_total))
        if genre == "adherence":
            ech.verifie(0 < -somme[0] < MU * n_total, "%s: somme des forces de contact %s (mu N = %g)"
                        % (nom, somme, MU * n_total))
            ech.verifie(not hors_du_cone(esclaves, False), "%s: noeuds au-dela du cone de frottement %s"
                        % (nom, hors_du_cone(esclaves, False)))
            ech.verifie(abs(glissement) <= 0.2 * d, "%s: glissement %.3g sur %.3g" % (nom, glissement, d))
            # the contact holds the block from the first iteration with the factors of the
            # model (a residual of the order of the load would mean a factor left unscaled)
            ech.verifie(premiere < 0.1, "%s: premier residu %g" % (nom, premiere))
        elif genre == "tenu":
            ech.verifie(abs(somme[0] + t) <= 1e-3 * t, "%s: somme des forces de contact %s (T = %g)" % (nom, somme, t))
            ech.verifie(not hors_du_cone(esclaves, False), "%s: noeuds au-dela du cone de frottement %s"
                        % (nom, hors_du_cone(esclaves, False)))
        else:
            ech.verifie(not hors_du_cone(esclaves, True), "%s: noeuds hors du cone de frottement %s"
                        % (nom, hors_du_cone(esclaves, True)))
            ech.verifie(abs(-somme[0] - MU * somme[2]) <= 1e-3 * MU * somme[2],
                        "%s: force tangentielle %g au lieu de mu N = %g" % (nom, -somme[0], MU * somme[2]))
            ech.verifie(glissement >= 0.9 * DEPLACEMENT, "%s: %.3g seulement" % (nom, glissement))
            # the whole non-symmetric tangent: a few iterations per increment
            ech.verifie(max(iterations) <= 10, "%s: iterations par increment %s" % (nom, iterations))
    ech.fin()


if __name__ == "__main__":
    main()
