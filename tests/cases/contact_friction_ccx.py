"""Coulomb friction on two fixtures converted from CalculiX's test decks friction1 and
friction2 (its C3D8 node order is the 8-node hexahedron's order here, checked by the sign
of each element's Jacobian; its faces S1..S6 are faces 1, 4, 3, 5, 6, 2 here; friction1's
two regular grids are generated, friction2's nodes and elements are the deck's), penalty
contact node to face (CONTACT_TYPE 2) where the decks use a linear pressure-overclosure law,
the sticking stiffness of each node (TYPE_PENALISATION_TANGENTIELLE 1) the decks' stick
slope times the node's share of the face (friction1: the share of an inner node, so its
border nodes stick stiffer), compared with the decks' reference results:
  - friction2, a unit cube pressed by p = 100 on a wider clamped block (mu = 0.2), its top
    held along x, y while the pressure comes (t <= 1), then its bottom nodes moved along y
    by +1 (t = 2) and back to -1 (t = 3), its top free, increments of 0.05 as the deck's:
    it sticks first, each node carrying the reference's stress on its share (the stick
    slope times the slip) within 1 %; then it slides, every node on the cone (T = mu N)
    against the motion, with the reference's stress within 0.1 %; the normal forces add up
    to the reference's pressure times the area within 0.1 % (the penetrations, and so the area
    changes under large displacements, differ by penalty), the lateral expansion of the
    slave nodes equals the reference's relative tangential displacement across the motion
    within 1 %, and the top of the cube follows its bottom. The deck lowers mu to 0.1 for
    its fourth step; that step is run as its second with 0.1 from the start. On the way back
    along -y (t = 2.1, 2.25, 2.5), the friction force of each node follows a sticking
    spring from an anchor that each sliding increment leaves where the spring gives mu N:
    it first unloads, sticking, then the node slides again, on the cone against the motion.
  - friction1, a block 0.5 x 0.5 x 0.5 pressed by p = 100 on a unit cube (mu = 0.2), its top
    held along x, y: it sticks at every node, far inside the cone (T/N below mu / 2); the
    normal forces add up to p A and, at each node over its share of the face, follow the
    reference's contact pressures (high at the corners, low at the centre) within 10 %
    (the overclosure law against the penalty factors here)."""
import math
import os

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
P = 100.0
# C3D8 face -> face of the hexahedron here
FACE = {"S1": 1, "S2": 4, "S3": 3, "S4": 5, "S5": 6, "S6": 2}

# friction2: nodes and C3D8 elements of the deck (element 1 the cube, 2 the block)
NOEUDS2 = [
    (1.0, 1.0, 0.0), (1.0, 0.0, 0.0), (1.0, 0.0, 1.0), (1.0, 1.0, 1.0),
    (0.0, 1.0, 0.0), (0.0, 0.0, 0.0), (0.0, 0.0, 1.0), (0.0, 1.0, 1.0),
    (-1.0, 2.0, 0.0), (-1.0, -1.0, 0.0), (-1.0, -1.0, -1.0), (-1.0, 2.0, -1.0),
    (2.0, 2.0, 0.0), (2.0, -1.0, 0.0), (2.0, -1.0, -1.0), (2.0, 2.0, -1.0)]
C3D8_2 = [[1, 2, 3, 4, 5, 6, 7, 8], [9, 10, 11, 12, 13, 14, 15, 16]]
ESCLAVES2, DISP2 = [1, 2, 5, 6], [3, 4, 7, 8]
# stick slope (tangential stress per unit slip)
PENTE2 = 80.0
# motion of the slave nodes along y from t = 1 (they are free before), one step per unit
GLISSE2 = [(0.0, 0.0), (1.0, 0.0), (2.0, 1.0), (3.0, -1.0)]
# reference at the end of each step: (step, end of the run, mu, contact pressure,
# |tangential stress| along x and y, |relative tangential displacement| along x of the
# slave nodes). The deck lowers mu to 0.1 for its fourth step, a slide along +y as its
# second; the law here holds one coefficient for the whole run, so that step is run as the
# first two with mu = 0.1 (a sliding force does not depend on the way there).
REFERENCE2 = [
    (1, 1.0, 0.2, 99.96286, (7.430341e-03, 7.430341e-03), 9.287926e-05),
    (2, 2.0, 0.2, 100.0126, (1.214875e-03, 2.000252e+01), 9.449679e-05),
    (3, 3.0, 0.2, 100.0126, (3.957711e-05, 2.000252e+01), 9.450049e-05),
    (4, 2.0, 0.1, 100.0126, (1.117060e-07, 1.000126e+01), 9.450062e-05),
    # on the way back along -y: first the spring unloads, sticking, then the node slides again
    (5, 2.1, 0.2, None, None, None),
    (5, 2.25, 0.2, None, None, None),
    (5, 2.5, 0.2, None, None, None),
]

# friction1: contact pressure of the reference at the slave nodes (x, y)
MU1 = 0.2
PENTE1 = 47000.0
PRESSION1 = {
    (0.75, 0.75): 133.3483, (0.75, 0.625): 119.9761, (0.625, 0.75): 119.9778, (0.625, 0.625): 102.3619,
    (0.5, 0.75): 101.3096, (0.5, 0.625): 79.92117, (0.375, 0.75): 119.978, (0.375, 0.625): 102.3626,
    (0.25, 0.75): 133.3565, (0.25, 0.625): 119.978, (0.75, 0.5): 101.3077, (0.625, 0.5): 79.91957,
    (0.5, 0.5): 54.4557, (0.375, 0.5): 79.92117, (0.25, 0.5): 101.3096, (0.75, 0.375): 119.974,
    (0.625, 0.375): 102.3594, (0.5, 0.375): 79.91957, (0.375, 0.375): 102.3619, (0.25, 0.375): 119.9778,
    (0.75, 0.25): 133.351, (0.625, 0.25): 119.974, (0.5, 0.25): 101.3077, (0.375, 0.25): 119.9761,
    (0.25, 0.25): 133.3483,
}


def jacobien(coords, el):
    """Sign of the Jacobian at the first node of a hexahedron (edges 1-2, 1-4, 1-5)."""
    o = coords[el[0] - 1]
    a, b, c = ([coords[el[k] - 1][i] - o[i] for i in range(3)] for k in (1, 3, 4))
    return (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
            + a[2] * (b[0] * c[1] - b[1] * c[0]))


def commande(rep, maillages, mu, tangentielle, charges, blocages, controle, courbes=""):
    texte = cc.commande(
        "non_dynamique", maillages, 1,
        "  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n  nom_mail= BAS E_TOUT FROT\n",
        "  ACIER ISOELAS\n    %r %r\n  FROT LOI_COULOMB\n    mu_statique= %r\n    fin_loi_frottement_coulomb_\n"
        % (E, NU, mu),
        "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_ESC nom_mail= BAS F_MAST\n",
        charges, blocages,
        controle + "  ITERATIONS 40\n  PRECISION 1.e-8\n  NORME Residu/maxPVI\n  SAUVEGARDE 0\n",
        "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n  TYPE_PENALISATION_TANGENTIELLE 1\n"
        "  PENALISATION_TANGENTIELLE %r\n" % tangentielle)
    # the load curves come after the meshes and the slave domain
    return texte.replace("choix_materiaux\n", courbes + "choix_materiaux\n", 1)


def lance(exe, ech, rep, nom, texte):
    kv.ecrit(os.path.join(rep, "frot.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "frot", nom)
    if not ok:
        return None
    esclaves, _ = cc.lit_cont(os.path.join(rep, "frot.cont"))
    return {f[1]: f[2] for f in esclaves}, kv.lit_dpl(os.path.join(rep, "frot1_dpl.points"))


def tangentielle(f):
    return math.hypot(f[0], f[1])


def friction2(exe, ech):
    for el in C3D8_2:
        ech.verifie(jacobien(NOEUDS2, el) > 0, "friction2: jacobien negatif, element %s" % el)
    courbes = ("les_courbes_1D\n"
               "  pression COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
               "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 0.05 1.\n      Coordonnee dim= 2 10. 1.\n"
               "    Fin_des_coordonnees_des_points\n"
               "  glisse COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
               + "".join("      Coordonnee dim= 2 %r %r\n" % p for p in GLISSE2)
               + "    Fin_des_coordonnees_des_points\n")
    refs_h = {"N_TOUT": list(range(1, 9)), "E_TOUT": [1], "N_ESC": ESCLAVES2, "N_DISP": DISP2,
              "F_P5": [1, FACE["S5"]]}
    refs_b = {"N_TOUT": list(range(1, 9)), "E_TOUT": [1], "F_MAST": [1, FACE["S3"]]}
    def glisse(t):
        for (t0, u0), (t1, u1) in zip(GLISSE2, GLISSE2[1:]):
            if t0 <= t <= t1:
                return u0 + (u1 - u0) * (t - t0) / (t1 - t0)
        raise ValueError(t)
    def force_y(temps, mu, normale):
        """Friction force along y of a slave node from t = 1 (where it is free of it), the
        sticking spring PENTE2 / 4 on the slip since its anchor, returned onto the cone at
        each increment (the slave nodes slip by their motion, the master block is clamped)."""
        pente, f, u = PENTE2 * 0.25, 0.0, glisse(1.0)
        for k in range(1, int(round((temps - 1.0) / 0.05)) + 1):
            v = glisse(1.0 + 0.05 * k)
            f = max(-mu * normale, min(mu * normale, f - pente * (v - u)))
            u = v
        return f

    for pas, temps, mu, pression, tau, dx in REFERENCE2:
        nom = "friction2_pas%d_t%g_mu%g" % (pas, temps, mu)
        uy = glisse(temps) if temps > 1.0 else None
        rep = kv.dossier(nom)
        maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", NOEUDS2[:8], [C3D8_2[0]], "HEXAEDRE LINEAIRE", refs_h)
                     + cc.ecrit_maillage(rep, "bas", "BAS", NOEUDS2[8:], [[n - 8 for n in C3D8_2[1]]],
                                         "HEXAEDRE LINEAIRE", refs_b))
        texte = commande(
            rep, maillages, mu, PENTE2 * 0.25, "  nom_mail= HAUT F_P5 PRESSION %r COURBE_CHARGE: pression\n" % P,
            "  nom_mail= BAS N_TOUT UX UY UZ\n  nom_mail= HAUT N_DISP UX UY TEMPS_MAXI= 1.\n"
            "  nom_mail= HAUT N_ESC 'UY= COURBE_CHARGE: glisse ECHELLE: 1.' TEMPS_MINI= 1.\n",
            "  DELTAt 0.05\n  DELTAtMAXI 0.05\n  TEMPSFIN %r\n" % temps, courbes)
        res = lance(exe, ech, rep, nom, texte)
        if res is None:
            continue
        forces, u = res
        ech.verifie(sorted(forces) == ESCLAVES2, "%s: noeuds en contact %s" % (nom, sorted(forces)))
        normale = sum(f[2] for f in forces.values())
        print("%s: N %.6g (reference %s), T %s" % (nom, normale, pression, [forces[n][:2] for n in sorted(forces)]))
        attendue = P * 1.0 if pression is None else pression
        ech.verifie(abs(normale - attendue) <= 1e-3 * attendue, "%s: force normale %g au lieu de %g" % (nom, normale, attendue))
        for n, f in forces.items():
            x = NOEUDS2[n - 1][0]
            # lateral expansion across the motion, outwards
            ecart_x = u[n - 1][0] * (1 if x > 0.5 else -1)
            if dx is not None:
                ech.verifie(abs(ecart_x - dx) <= 1e-2 * dx, "%s: noeud %d, ux %g au lieu de %g" % (nom, n, ecart_x, dx))
            if uy is None:
                ech.verifie(tangentielle(f) < 0.05 * mu * f[2], "%s: noeud %d force %s hors de l'adherence" % (nom, n, f))
                # the stick slope times the slip: the reference's stress on the node's share
                for i in range(2):
                    ech.verifie(abs(abs(f[i]) - 0.25 * tau[i]) <= 1e-2 * 0.25 * tau[i],
                                "%s: noeud %d force %s, reference %s" % (nom, n, f, tau))
            elif abs(force_y(temps, mu, f[2])) < (1 - 1e-9) * mu * f[2]:
                # sticking on the way back: the spring unloads from the cone's force
                attendue_y = force_y(temps, mu, f[2])
                ech.verifie(tangentielle(f) < mu * f[2] and abs(f[1] - attendue_y) <= 1e-2 * mu * f[2],
                            "%s: noeud %d force %s, attendue %g selon y" % (nom, n, f, attendue_y))
            else:
                ech.verifie(abs(tangentielle(f) - mu * f[2]) <= 1e-3 * mu * f[2],
                            "%s: noeud %d force %s hors du cone" % (nom, n, f))
                # against the motion
                sens = 1.0 if uy > glisse(temps - 0.05) else -1.0
                ech.verifie(-sens * f[1] > 0.999 * tangentielle(f), "%s: noeud %d force %s contre le mouvement %g"
                            % (nom, n, f, sens))
                if tau is not None:
                    ech.verifie(abs(abs(f[1]) - 0.25 * tau[1]) <= 1e-3 * 0.25 * tau[1],
                                "%s: noeud %d force %s, reference %s" % (nom, n, f, tau))
        if uy is not None:
            # the whole cube slides with its bottom
            for n in DISP2:
                ech.verifie(abs(u[n - 1][1] - uy) <= 1e-3, "%s: haut %d, uy %g" % (nom, n, u[n - 1][1]))


def friction1(exe, ech):
    nom = "friction1"
    rep = kv.dossier(nom)
    lignes_b = cc.grille(0.0, 1.0, 4)
    cb, eb, rb = cc.bloc(lignes_b, lignes_b, lignes_b)
    lignes_h = cc.grille(0.25, 0.75, 4)
    ch, eh, rh = cc.bloc(lignes_h, lignes_h, cc.grille(1.0, 1.5, 4))
    for c, els in ((ch, eh), (cb, eb)):
        ech.verifie(all(jacobien(c, el) > 0 for el in els), "friction1: jacobien negatif")
    h = lignes_h[1] - lignes_h[0]
    rh["N_ESC"] = rh["N_BAS"]
    rb["F_MAST"] = rb["F_HAUT"]
    maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
                 + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
    texte = commande(rep, maillages, MU1, PENTE1 * h * h, "  nom_mail= HAUT F_HAUT PRESSION %r\n" % P,
                     "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_HAUT UX UY\n",
                     "  DELTAt 0.25\n  TEMPSFIN 1.\n")
    res = lance(exe, ech, rep, nom, texte)
    if res is None:
        return
    forces, _ = res
    ech.verifie(sorted(forces) == sorted(rh["N_BAS"]), "%s: noeuds en contact %s" % (nom, sorted(forces)))
    normale = sum(f[2] for f in forces.values())
    aire = (lignes_h[-1] - lignes_h[0]) ** 2
    ech.verifie(abs(normale - P * aire) <= 1e-3 * P * aire, "%s: force normale %g au lieu de %g" % (nom, normale, P * aire))
    rapport, ecart = 0.0, 0.0
    for n, f in forces.items():
        x, y = ch[n - 1][:2]
        # the node's share of the face
        part = h * h * (0.5 if x in (lignes_h[0], lignes_h[-1]) else 1.0) * (0.5 if y in (lignes_h[0], lignes_h[-1]) else 1.0)
        p_ref = PRESSION1[(round(x, 6), round(y, 6))]
        ecart = max(ecart, abs(f[2] / part - p_ref) / p_ref)
        rapport = max(rapport, tangentielle(f) / f[2])
    print("%s: N %.6g, ecart de pression %.3g, T/N maxi %.3g" % (nom, normale, ecart, rapport))
    ech.verifie(ecart <= 0.1, "%s: pressions a %.3g des pressions de reference" % (nom, ecart))
    ech.verifie(rapport < 0.5 * MU1, "%s: T/N = %.3g, mu = %g" % (nom, rapport, MU1))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    friction2(exe, ech)
    friction1(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
