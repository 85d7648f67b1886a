"""The transverse stabilisation of a membrane acts on the motion since t, under every explicit
scheme and under Newmark from its first step: a membrane at rest carries no stabilisation force.

One square membrane QUADRANGLE LINEAIRE [0, 1] x [0, 1] lying in the plane z = 3 (away from the
origin: the stabilisation must not see the absolute positions), E 1000, nu 0.3, thickness 0.1,
density 1, its nodes held in x and y, free along its normal z, no load and no initial velocity:
it stays where it is. Stabilisation 'une_valeur_numerique_ 0.1' of the element normal and of
the nodal normals; rows: each kind x central differences, Tchamwa, Chung-Lee, Zhai and Newmark
(whose initial accelerations come from the residual of the state at 0), DELTAt 1e-3 up to 0.02.
At every increment UZ of every node must be 0: the only force is the stabilisation's, alpha
times the normal motion since t (0 here). A force alpha z measured on the absolute positions
moves the nodes by 2e-4 (explicit, nodal normals) to 6e-3 (Newmark) by the end.

Then the same membrane, and an SFE shell, loaded across, every kind under central
differences, Tchamwa and Zhai against Newmark (lignes_sous_charge), and a bar, which refuses
the block (lignes_barre)."""
import itertools
import math
import os
import re

import contact_commun as cc
import kvcases as kv

CALCULS = (("dfc", "dynamique_explicite\n", ""),
           ("tchamwa", "dynamique_explicite_tchamwa\n", ""),
           ("chung_lee", "dynamique_explicite_chung_lee\n", ""),
           ("zhai", "dynamique_explicite_zhai\n", ""),
           ("newmark", "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n",
            "  NORME Residu/PVExterne\n"))
GENRES = ("STABMEMBRANE_BIEL_PREMIER_ITER", "STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD")
PLANS = (3.,)
DT, FIN = 1e-3, 0.02


def info(calcul, genre, z0):
    z = " %r" % z0
    return ("TYPE_DE_CALCUL\n" + calcul[1]
            + "nom_maillage MEMB\nnoeuds\n  4 NOEUDS\n  1 0. 0.%s\n  2 1. 0.%s\n  3 1. 1.%s\n  4 0. 1.%s\n"
              "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 3 4\n N_TOUS 1 2 3 4\n E_TOUT 1\n" % (z, z, z, z)
            + "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT ISOELAS2D_C\n    1000. 0.3\n\n"
              "masse_volumique\n  E_TOUT 1.\nepaisseurs\n  E_TOUT 0.1\n"
              "stabilisation_transvers_membrane_biel_\n  E_TOUT %s une_valeur_numerique_ 0.1\n" % genre
            + "charges\nblocages\n  N_TOUS UX UY\n"
              "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n%s  PRECISION 1.e-9\n"
              "  SAUVEGARDE 0\npara_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
              "resultats\n  COPIE 0\n_fin_point_info_\n" % (DT, DT, FIN, calcul[2]))


# under a load: every kind, the explicit schemes against Newmark
GENRES_TOUS = ("STABMEMBRANE_BIEL_PREMIER_ITER", "STABMEMBRANE_BIEL_PREMIER_ITER_INCR",
               "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER", "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR",
               "STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD", "STABMEMBRANE_BIEL_PREMIER_ITER_INCR_NORMALE_AU_NOEUD",
               "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_NORMALE_AU_NOEUD",
               "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR_NORMALE_AU_NOEUD")
# the explicit schemes and their order of accuracy
EXPLICITES = (("dfc", "dynamique_explicite\n", 2), ("tchamwa", "dynamique_explicite_tchamwa\n", 1),
              ("zhai", "dynamique_explicite_zhai\n", 2))
NEWMARK = CALCULS[-1]
P, DT_CHARGE, FIN_CHARGE = -1.e-3, 1.e-3, 2.


# the surfaces loaded: the membrane, and an SFE shell of one triangle (its patch its own
# nodes), moved as a whole (no bending); the nodal mass (density x area x thickness over
# the nodes, equal lumped mass)
SURFACES = (("membrane", None, 1. * 1. * 0.1 / 4),
            ("sfe1", "nom_maillage MEMB\nnoeuds\n  3 NOEUDS\n  1 0. 0. 3.\n  2 1. 0. 3.\n  3 0. 1. 3.\n"
             "elements\n  1 ELEMENTS\n  1 TRIANGLE SFE1 1 2 3 1 2 3\n N_TOUS 1 2 3\n E_TOUT 1\n", 0.5 * 0.1 / 3))


def info_charge(calcul, genre, dt, surface=SURFACES[0]):
    """The surface under a transverse load P at each node, from 0 to FIN_CHARGE at step dt;
    genre None: without stabilisation."""
    texte = info(calcul, genre or GENRES[0], 3.)
    if surface[1]:
        texte = re.sub(r"nom_maillage MEMB\n.*? E_TOUT 1\n", lambda m: surface[1], texte, flags=re.S)
    if genre is None:
        texte = texte.replace("stabilisation_transvers_membrane_biel_\n  E_TOUT %s une_valeur_numerique_ 0.1\n"
                              % GENRES[0], "")
    texte = texte.replace("choix_materiaux\n", "les_courbes_1D\n  un COURBEPOLYLINEAIRE_1_D\n"
                          "    Debut_des_coordonnees_des_points\n      Coordonnee dim= 2 0. 1.\n"
                          "      Coordonnee dim= 2 100. 1.\n    Fin_des_coordonnees_des_points\n"
                          "choix_materiaux\n")
    texte = texte.replace("charges\n", "charges\n  N_TOUS PONCTUELLE 0. 0. %r COURBE_CHARGE: un\n" % P)
    texte = texte.replace("  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n" % (DT, DT, FIN),
                          "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  MAXINCRE 100000\n" % (dt, dt, FIN_CHARGE))
    # the views every 0.1
    return texte.replace("  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n", "  FREQUENCE_SORTIE_FIL_DU_CALCUL %d\n" % round(0.1 / dt))


def serie(exe, ech, nom, calcul, genre, dt, surface=SURFACES[0]):
    """UZ of node 1 at the times of the views (every 0.1), or None."""
    rep = kv.dossier("stab_memb_charge")
    kv.ecrit(os.path.join(rep, "p.info"), info_charge(calcul, genre, dt, surface))
    kv.ecrit(os.path.join(rep, "p.CVisu"), cc.cvisu_gmsh(""))
    code, sortie = kv.lance(exe, rep, "p", attente=300)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))):
        return None
    vues = cc.vues_gmsh(os.path.join(rep, "p_Gmsh", "p_X3_ddl_noe_Gmsh.pos"), "X3")
    if not ech.verifie(len(vues) >= 19 and vues[-1][0] >= FIN_CHARGE - 1e-9, "%s: vues %s" % (nom, [t for t, _ in vues])):
        return None
    return [n[1][0] for _, n in vues]


def ecart(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def pulsation(u1, masse, t1=0.1):
    """The frequency w of the stabilised node from its deflection u1 at t1 under the step
    load P: u = P / (m w^2) (1 - cos w t), decreasing in w up to w t = 4.4."""
    f = lambda w: P / masse * (1. - math.cos(w * t1)) / (w * w)
    bas, haut = 1e-6, 4.4 / t1
    for _ in range(200):
        milieu = 0.5 * (bas + haut)
        if abs(f(milieu)) > abs(u1):
            bas = milieu
        else:
            haut = milieu
    return 0.5 * (bas + haut)


def lignes_sous_charge(exe, ech):
    """The membrane loaded across: each node pushed by P along z from 0 (a step load).
    Without stabilisation it falls freely (P t^2 / 2m, 0.08 at the end); stabilised, it
    is held back: the element-normal kinds keep their force from one step to the next (a
    spring from the start), the nodal-normal ones act on the motion of the step only. w, the
    rate of the stabilised motion, is measured on Newmark's deflection at 0.1 as that of a
    spring (u = P / (m w^2) (1 - cos w t)), which bounds the rate of a damping of the same
    deflection; A is the largest deflection of Newmark's run. Every explicit scheme follows
    Newmark's path: the same stabilisation (its reference stiffness from the element's
    tangent at the step) in a scheme of its own. Two schemes of order p at the step dt part
    by their phase errors, below A (w dt)^p w T over the time T; halving the step divides the
    gap of the second-order schemes by 4 (within 25 %, the gap being that of the step), where
    the gap stands above what Newmark's convergence leaves (a first iteration solves this
    linear step, as the explicit step does: each is a first iteration for the intensity). The
    stabilised run stands off the unstabilised by 100 times its gap to Newmark and more.
    Before the explicit stabilisation took the element's reference stiffness, the
    element-normal kinds fell freely under every explicit scheme and the nodal-normal ones
    took a reference stiffness of 1."""
    # Newmark's run of a surface, kind and step serves every explicit scheme; under the
    # sanitizers the membrane takes three kinds, one a scheme, the shell the first kind
    # under central differences
    newmark = {}
    sanitise = kv.sanitise(exe)
    for surface, (i_c, (nom_c, calcul, ordre)) in itertools.product(SURFACES, enumerate(EXPLICITES)):
        genres = [(i_g, g) for i_g, g in enumerate(GENRES_TOUS)
                  if not sanitise or (i_g == i_c if surface is SURFACES[0] else i_g == i_c == 0)]
        if not genres:
            continue
        libre = serie(exe, ech, "%s, %s sans stabilisation" % (surface[0], nom_c), (nom_c, calcul, ""), None,
                      DT_CHARGE, surface)
        for i_g, genre in genres:
            nom = "%s, %s, %s" % (surface[0], nom_c, genre)
            ecarts, bornes = [], []
            for dt in (DT_CHARGE, DT_CHARGE / 2):
                if (surface[0], genre, dt) not in newmark:
                    newmark[(surface[0], genre, dt)] = serie(exe, ech, "%s, newmark, %s, dt %g" % (surface[0], genre, dt),
                                                             NEWMARK, genre, dt, surface)
                ref = newmark[(surface[0], genre, dt)]
                u = serie(exe, ech, "%s, dt %g" % (nom, dt), (nom_c, calcul, ""), genre, dt, surface)
                if ref is None or u is None:
                    break
                A = max(abs(x) for x in ref)
                w = pulsation(ref[0], surface[2])
                ecarts.append(ecart(ref, u))
                bornes.append(A * (w * dt) ** ordre * w * FIN_CHARGE)
                if dt == DT_CHARGE and libre is not None:
                    ech.verifie(ecart(libre, u) >= 100 * ecarts[0], "%s: a %g du calcul sans stabilisation (%g de newmark)"
                                % (nom, ecart(libre, u), ecarts[0]))
            if len(ecarts) < 2:
                continue
            print("%-80s ecarts a newmark %.3g %.3g (bornes %.3g %.3g)" % (nom, ecarts[0], ecarts[1], bornes[0], bornes[1]))
            for e, borne in zip(ecarts, bornes):
                ech.verifie(e <= borne, "%s: a %g de newmark (borne %g)" % (nom, e, borne))
            # Newmark's iterations stop at a residual of 1e-9 of the load: over the T / dt
            # steps its positions may carry that times A at each, under which a gap says
            # nothing of the order
            plancher = 1e-9 * FIN_CHARGE / DT_CHARGE * A
            if ordre == 2 and ecarts[0] > plancher:
                ech.verifie(ecarts[1] <= 1.25 * ecarts[0] / 4,
                            "%s: ecart %g puis %g au pas moitie" % (nom, ecarts[0], ecarts[1]))


def info_barre(calcul):
    return ("dimension 3\nTYPE_DE_CALCUL\n" + calcul[1]
            + "nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 0. 0. 0.\n  2 1. 0. 0.\n"
              "elements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n N_1 1\n E_B 1\n"
              "choix_materiaux\n  E_B ACIER\nmateriaux\n  ACIER ISOELAS1D\n    200000. 0.3\n"
              "masse_volumique\n  E_B 7.8e-9\nsections\n  E_B 100.\n"
              "stabilisation_transvers_membrane_biel_\n  E_B %s une_valeur_numerique_ 0.1\n" % GENRES[0]
            + "charges\nblocages\n  N_1 UX UY UZ\n"
              "controle\n  DELTAt 1.e-6\n  TEMPSFIN 1.e-5\n%sresultats\n  COPIE 0\n_fin_point_info_\n" % calcul[2])


def lignes_barre(exe, ech):
    """A bar has no normal for the force to act along: the block on a bar is refused when
    the elements take it, exit 1 before any increment, naming the element's kind and the
    file and line of the record (line 21), under an explicit scheme and under Newmark."""
    for calcul in (CALCULS[0], NEWMARK):
        nom = "barre, " + calcul[0]
        rep = kv.dossier("stab_barre")
        texte = info_barre(calcul)
        ligne = texte.split("\n").index("  E_B %s une_valeur_numerique_ 0.1" % GENRES[0]) + 1
        kv.ecrit(os.path.join(rep, "b.info"), texte)
        code, sortie = kv.lance(exe, rep, "b")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        ech.verifie(code == 1 and "INCREMENT DE CHARGE" not in sortie
                    and "stabilisation_transvers_membrane_biel_, reference E_B, fichier b.info ligne %d" % ligne in sortie
                    and "n'est pas prevue pour un element de ligne (POUT BIE1: barre ou poutre)" in sortie,
                    "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul in CALCULS:
        for genre in GENRES:
            for z0 in PLANS:
                nom = "%s_%s_%g" % (calcul[0], "noeud" if genre.endswith("NOEUD") else "element", z0)
                rep = kv.dossier("stab_memb_" + nom)
                kv.ecrit(os.path.join(rep, "p.info"), info(calcul, genre, z0))
                kv.ecrit(os.path.join(rep, "p.CVisu"), cc.cvisu_gmsh(""))
                code, sortie = kv.lance(exe, rep, "p", attente=120)
                ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
                if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))):
                    continue
                vues = cc.vues_gmsh(os.path.join(rep, "p_Gmsh", "p_X3_ddl_noe_Gmsh.pos"), "X3")
                temps = [t for t, _ in vues]
                ech.verifie(temps and temps[-1] >= FIN - 1e-9 and len(temps) >= 10, "%s: increments %s" % (nom, temps))
                uz = max((abs(v[0]) for _, n in vues for v in n.values()), default=None)
                # at rest the forces are round-offs of the plane's height z0 times alpha
                ech.verifie(uz is not None and uz <= 1e-12 * z0,
                            "%s: |UZ| maxi %r au lieu de 0" % (nom, uz))
    lignes_sous_charge(exe, ech)
    lignes_barre(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
