"""Coulomb friction: a block of hexahedra (HAUT, slave, its bottom nodes) pressed by a
pressure p (N = p A) onto a clamped wider block (BAS, master, its top faces, which carry the
friction law LOI_COULOMB, mu = 0.3; it overhangs on every side and its grid lines fall between
the slave nodes), penalty contact (CONTACT_TYPE 2), a non-symmetric matrix (the sliding
tangent is not symmetric), HAUT held along y only, its top moved along x:
  - by 0.3 mu N h / (G A), a third of what the friction can hold through the block's
    shear: the block sticks; the contact forces of the .cont add up to (-T, ., N) with
    0 < T < mu N (along y they hold the lateral expansions of the two blocks, which differ),
    no node carries more than mu times its normal force, and the slip at the
    interface stays a small part of the motion (a fifth at most);
  - by 0.01, far beyond the elastic shear: the block slides; the contact forces add up to
    (-mu N, 0, N) within 1 %, and the slip at the interface is most of the motion;
  - or loaded by a force T = 0.3 mu N shared by its top nodes, free along x: held by the
    friction alone (a contact just made holds its node with the sticking stiffness from the
    first iteration), the contact forces add up to (-T, ., N)."""
import math
import os

import contact_commun as cc
import kvcases as kv

E, NU, MU = 210000.0, 0.3, 0.3
P = 10.0
N = 2
G = E / (2 * (1 + NU))
DEPLACEMENT = 0.01


def calcul(exe, ech, nom, deplacement, force=None):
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
        "non_dynamique", texte_m, 1,
        "  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n  nom_mail= BAS E_TOUT FROT\n",
        "  ACIER ISOELAS\n    %r %r\n  FROT LOI_COULOMB\n    mu_statique= %r\n    fin_loi_frottement_coulomb_\n"
        % (E, NU, MU),
        "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
        charges, blocages,
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-4\n  NORME Residu/maxPVI\n  SAUVEGARDE 0\n"
        # the sliding tangent is not symmetric
        "para_syteme_lineaire\n  TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\n  SYMETRIE_MATRICE 0\n"
        "  TYPE_RESOLUTION GAUSS\n",
        "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n  PENALISATION_TANGENTIELLE 1.e3\n")
    kv.ecrit(os.path.join(rep, "frottement.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "frottement", nom)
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
    return esclaves, somme, sum(glissement) / len(glissement)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    n_total = P * 1.0
    d = 0.3 * MU * n_total / G
    res = calcul(exe, ech, "adherence", d)
    if res is not None:
        esclaves, somme, glissement = res
        print("adherence: forces de contact %s (mu N = %g), glissement %.3g sur %.3g" % (somme, MU * n_total, glissement, d))
        ech.verifie(0 < -somme[0] < MU * n_total and abs(somme[2] - n_total) <= 1e-3 * n_total,
                    "adherence: somme des forces de contact %s (mu N = %g)" % (somme, MU * n_total))
        # a node sliding on the cone is measured in the global frame, the master face tilting
        # by about 1e-5 under the load
        glissent = [f for f in esclaves if math.hypot(f[2][0], f[2][1]) > MU * abs(f[2][2]) * (1 + 1e-4)]
        ech.verifie(not glissent, "adherence: noeuds au-dela du cone de frottement %s" % glissent)
        ech.verifie(abs(glissement) <= 0.2 * d, "adherence: glissement %.3g sur %.3g" % (glissement, d))
    t = 0.3 * MU * n_total
    res = calcul(exe, ech, "tenu", 0.0, t)
    if res is not None:
        esclaves, somme, _ = res
        print("tenu: forces de contact %s (T = %g, mu N = %g)" % (somme, t, MU * n_total))
        ech.verifie(abs(somme[0] + t) <= 1e-3 * t and abs(somme[2] - n_total) <= 1e-3 * n_total,
                    "tenu: somme des forces de contact %s (T = %g)" % (somme, t))
        glissent = [f for f in esclaves if math.hypot(f[2][0], f[2][1]) > MU * abs(f[2][2]) * (1 + 1e-4)]
        ech.verifie(not glissent, "tenu: noeuds au-dela du cone de frottement %s" % glissent)
    res = calcul(exe, ech, "glissement", DEPLACEMENT)
    if res is not None:
        esclaves, somme, glissement = res
        print("glissement: forces de contact %s (mu N = %g), glissement %.3g" % (somme, MU * n_total, glissement))
        ech.verifie(abs(somme[2] - n_total) <= 1e-3 * n_total, "glissement: force normale %g au lieu de %g"
                    % (somme[2], n_total))
        ech.verifie(abs(-somme[0] - MU * n_total) <= 0.01 * MU * n_total,
                    "glissement: force tangentielle %g au lieu de mu N = %g" % (-somme[0], MU * n_total))
        ech.verifie(glissement >= 0.9 * DEPLACEMENT, "glissement: %.3g seulement" % glissement)
    ech.fin()


if __name__ == "__main__":
    main()
