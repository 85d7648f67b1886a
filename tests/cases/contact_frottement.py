"""Coulomb friction: a block of hexahedra (HAUT, slave, its bottom nodes) pressed by a
pressure p (N = p A) onto a clamped block (BAS, master, its top faces, which carry the
friction law LOI_COULOMB, mu = 0.3) and pushed along x, penalty contact (CONTACT_TYPE 2),
HAUT held along y only:
  - a tangential load T = 0.3 mu N on its top (UNIFORME): the block sticks; the contact
    forces of the .cont add up to (-T, 0, N), no node carries more than mu times its normal
    force, and the slip at the interface stays a small part of the block's own shear
    deformation T h / (G A);
  - its top moved along x by 0.01 (far beyond the elastic shear): the block slides; the
    contact forces add up to (-mu N, 0, N) within 1 %, and the slip at the interface is most
    of the imposed motion."""
import os

import contact_commun as cc
import kvcases as kv

E, NU, MU = 210000.0, 0.3, 0.3
P = 10.0
N = 2
G = E / (2 * (1 + NU))
DEPLACEMENT = 0.01


def calcul(exe, ech, nom, charge_t, deplacement):
    rep = kv.dossier("contact_frottement_" + nom)
    lignes = cc.grille(0.0, 1.0, N)
    ch, eh, rh = cc.bloc(lignes, lignes, cc.grille(1.0, 2.0, N))
    cb, eb, rb = cc.bloc(lignes, lignes, cc.grille(0.0, 1.0, N))
    texte_m = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
               + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
    charges = "  nom_mail= HAUT F_HAUT PRESSION %r\n" % P
    if charge_t:
        charges += "  nom_mail= HAUT F_HAUT UNIFORME %r 0. 0.\n" % charge_t
    blocages = "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_Y0 UY\n"
    if deplacement:
        blocages += "  nom_mail= HAUT N_HAUT 'UX= %r'\n" % deplacement
    texte = cc.commande(
        "non_dynamique", texte_m, 1,
        "  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n  nom_mail= BAS E_TOUT FROT\n",
        "  ACIER ISOELAS\n    %r %r\n  FROT LOI_COULOMB\n    mu_statique= %r\n    fin_loi_frottement_coulomb_\n"
        % (E, NU, MU),
        "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
        charges, blocages,
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 40\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n",
        "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n")
    kv.ecrit(os.path.join(rep, "frottement.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "frottement", nom)
    if not ok:
        return None
    esclaves, _ = cc.lit_cont(os.path.join(rep, "frottement.cont"))
    uh = kv.lit_dpl(os.path.join(rep, "frottement1_dpl.points"))
    ub = kv.lit_dpl(os.path.join(rep, "frottement2_dpl.points"))
    # slave bottom nodes and master top nodes hold the same grid positions
    glissement = [uh[a - 1][0] - ub[b - 1][0] for a, b in zip(rh["N_BAS"], rb["N_HAUT"])]
    somme = [sum(f[2][c] for f in esclaves) for c in range(3)]
    return esclaves, somme, sum(glissement) / len(glissement)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    n_total = P * 1.0
    t = 0.3 * MU * n_total
    res = calcul(exe, ech, "adherence", t, 0.0)
    if res is not None:
        esclaves, somme, glissement = res
        print("adherence: forces de contact %s, glissement %.3g (cisaillement du bloc %.3g)"
              % (somme, glissement, t / G))
        ech.verifie(abs(somme[0] + t) <= 1e-6 * n_total and abs(somme[1]) <= 1e-9 * n_total
                    and abs(somme[2] - n_total) <= 1e-6 * n_total,
                    "adherence: somme des forces de contact %s au lieu de (%g, 0, %g)" % (somme, -t, n_total))
        glissent = [f for f in esclaves if abs(f[2][0]) > MU * abs(f[2][2]) * (1 + 1e-6)]
        ech.verifie(not glissent, "adherence: noeuds au-dela du cone de frottement %s" % glissent)
        ech.verifie(abs(glissement) <= 0.05 * t / G, "adherence: glissement %.3g" % glissement)
    res = calcul(exe, ech, "glissement", 0.0, DEPLACEMENT)
    if res is not None:
        esclaves, somme, glissement = res
        print("glissement: forces de contact %s (mu N = %g), glissement %.3g" % (somme, MU * n_total, glissement))
        ech.verifie(abs(somme[2] - n_total) <= 1e-6 * n_total, "glissement: force normale %g au lieu de %g"
                    % (somme[2], n_total))
        ech.verifie(abs(-somme[0] - MU * n_total) <= 0.01 * MU * n_total,
                    "glissement: force tangentielle %g au lieu de mu N = %g" % (-somme[0], MU * n_total))
        ech.verifie(glissement >= 0.9 * DEPLACEMENT, "glissement: %.3g seulement" % glissement)
    ech.fin()


if __name__ == "__main__":
    main()
