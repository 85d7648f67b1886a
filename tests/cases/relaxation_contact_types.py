"""Dynamic relaxation of two unit cubes (one linear hexahedron each) pressed together by a
pressure of 10 on the top of the upper one, HAUT (slave, its bottom nodes N_BAS) on BAS
(master, its top face F_HAUT), held on x = 0 (UX), y = 0 (UY) and the lower cube on z = 0
(UZ): the upper cube is held in z by the contact alone. For each contact type the relaxation
(kinetic damping, static stop at 1e-8 of the reactions) ends at the answer of the static
calculation of the same type with the cubes touching: the lower cube has its displacements,
the upper one the same less its starting gap in z; the contact forces of the slave nodes
(.cont) add up as in the static run.
  - type 1 (linear conditions), cubes touching;
  - type 2 (penalty), touching, and starting 1e-5 and 1e-2 above: the upper cube falls onto
    the lower one during the pseudo dynamics; a slave node that bounces off keeps its
    penalty element, which is still there when the node comes back through the face;
  - type 3 (linear conditions, no tangent), touching: the relaxation ties the slave nodes by
    the linear conditions as for type 1, the contact moving them onto the face;
  - type 2 with a penalty three times the default one (PENALISATION_PENETRATION 0.3),
    starting 1e-5 and 1e-2 above: the stiffness of the contacts that appear during the
    increment enters the fictitious mass at once, or the pseudo dynamics is unstable;
  - types 1 and 3 glued (glue_contact) and pulled apart by a pressure of -10: the slave nodes
    in tension stay held, as in the static run (the relaxation releases the nodes that come
    off for the kinematic types, never the glued ones);
  - types 1, 3 and 2 with a linear condition of the data as well, UX7 - UX8 = 0 on the top
    (node 8 held in UX), UX3 - UX7 = 0 from a slave node, or UX7 = UX8 by stricte_egalite_:
    the relations of the data and those of the contact are imposed together. With UX7 - UX8
    = 0, in both runs, the relation's reactions in .reac (part 3) are -lambda and +lambda (to
    the rounding of a product by 1 and -1), node 8 held in UX (its support took the
    relation's share there), and the x reactions of the upper cube, supports and relation,
    balance: the contact pushes along the normal of the master face, tilted by no more than
    the displacements u, so its x part is below P u.

Then the press, lift and press again (types 1, 2 and 3, the penalty of the default factor
and of 1): the pressure follows 0 -> 1 -> 0 -> 1 over
t = 0, 1, 2, 3 in steps of 1, the new contacts searched at the end of the increments
(type_activation_contact= 0), in the iterations (1) or both (2), the relaxation alone and
after a static first increment under combiner (choix_algo_). At t = 2, with no load, the
upper cube rests on the lower one or above it (the static run: touching), never inside it:
with 0 and 2 the end of the increment released the penalty elements whose gap had opened and
computed it again from t, where the nodes were pressed in, with no element: the cube stayed
8.6e-5 inside (2 ran as 0, searching in no iteration); at t = 3 the pressure, which only the
contact balances, then pushed it through the lower one for the 20000 iterations. Each run
reaches its end (exit 0), and at t = 3 the static run (the tolerances above).

Tolerance: the residual left by the stop moves the nodes by about its ratio to the reactions
times the displacements; 1e-6 of the largest displacement, far below the gap of 1e-5 (4 % of
the displacement of the top), leaves room for the rounding of the positions of order 1."""
import os
import re

import contact_commun as cc
import kvcases as kv

PRECISION = 1.e-8
P = 10.0


def kor(nom, z0):
    noeuds = [(x, y, z0 + h) for h in (0., 1.) for (x, y) in ((0., 0.), (1., 0.), (1., 1.), (0., 1.))]
    lignes = ["nom_maillage %s" % nom, "noeuds", "  8 NOEUDS"]
    lignes += ["  %d %r %r %r" % (i, x, y, z) for i, (x, y, z) in enumerate(noeuds, 1)]
    lignes += ["elements", "  1 ELEMENTS", "  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8", ""]
    return "\n".join(lignes)


LIS = " N_X0 1 4 5 8\n N_Y0 1 2 5 6\n N_BAS 1 2 3 4\n F_HAUT 1 4\n E_TOUT 1\n N_3 3\n N_7 7\n N_8 8\n"

# linear conditions of the data on the upper cube: (principal node, associated node, strict equality)
RELATIONS = {"haut": ("N_7", "N_8", False), "esclave": ("N_3", "N_7", False), "egalite": ("N_7", "N_8", True)}


def relation(nom):
    if nom is None:
        return ""
    principal, associe, egalite = RELATIONS[nom]
    return ("condition_limite_lineaire_\n  nom_mail= HAUT %s enu= UX\n    refs_associe= %s fin_list_refs_associe_\n"
            % (principal, associe)
            + ("    stricte_egalite_\n" if egalite else
               "    val_condi_lineaire= 0. coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n"))


def commande(type_calcul, type_contact, penalisation=None, colle=False, cll=None):
    return ("TYPE_DE_CALCUL\n" + type_calcul + "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
            "domaine_esclave\n  1\n"
            "choix_materiaux\n  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n"
            "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            "masse_volumique\n  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n"
            + ("glue_contact" if colle else "zone_contact") + "\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            "charges\n  nom_mail= HAUT F_HAUT PRESSION %r\n" % (-P if colle else P)
            + "blocages\n  nom_mail= BAS N_BAS UZ\n  nom_mail= HAUT N_X0 UX\n  nom_mail= BAS N_X0 UX\n"
            "  nom_mail= HAUT N_Y0 UY\n  nom_mail= BAS N_Y0 UY\n"
            + relation(cll) + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20000\n  PRECISION %r\n  SAUVEGARDE 0\n"
            "para_contact\n  CONTACT_TYPE %d\n" % (PRECISION, type_contact)
            + ("  PENALISATION_PENETRATION %r\n" % penalisation if penalisation is not None else "")
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


RELAXATION = ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
              "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")


def reactions(chemin):
    """The reactions of the upper cube in a .reac: {(node, unknown): value} of the supports
    (part 1) and of the linear conditions (part 3)."""
    with open(chemin) as f:
        texte = f.read()
    parties = (texte[texte.find("1)    les reactions"):texte.find("2)    les torseurs")],
               texte[texte.find("3)    les reactions dues"):texte.find("4)   sortie")])
    motif = r"maillage 1, noeud (\d+), ddl = (\w+), valeur = (\S+)"
    return [{(int(m.group(1)), m.group(2)): float(m.group(3)) for m in re.finditer(motif, p)} for p in parties]


def verifie_reactions(ech, nom, rep, cll, u_max):
    """The relation's reactions are opposite on its nodes, and the x reactions of the upper
    cube balance."""
    appuis, relation = reactions(os.path.join(rep, "c.reac"))
    principal, associe, _ = RELATIONS[cll]
    a, b = int(principal[2:]), int(associe[2:])
    cles = [k for k in relation if k[0] == a and k[1].endswith("1")]
    if not ech.verifie(len(cles) == 1, "%s: reactions de la relation %s" % (nom, relation)):
        return
    lam = relation[cles[0]]
    oppose = relation.get((b, cles[0][1]))
    ech.verifie(oppose is not None and abs(lam) > 1e-3 * P * u_max and abs(oppose + lam) <= 1e-11 * abs(lam),
                "%s: reactions de la relation %r et %r, opposees attendues" % (nom, lam, oppose))
    somme = sum(v for k, v in list(appuis.items()) + list(relation.items()) if k[1].endswith("1"))
    ech.verifie(abs(somme) <= P * u_max, "%s: somme des reactions en x du haut %.6g" % (nom, somme))
    print("%s: reactions de la relation %.10g %r, somme en x %.3g" % (nom, lam, oppose, somme))


def calcul(exe, ech, nom, type_calcul, type_contact, ecart, penalisation=None, colle=False, cll=None,
           transforme=None):
    """Displacements {(mesh, node): u} and the z sum of the slave contact forces, or None;
    transforme, when given, edits the command text."""
    rep = kv.dossier("relaxation_contact_" + nom)
    kv.ecrit(os.path.join(rep, "haut.kor"), kor("HAUT", 1. + ecart))
    kv.ecrit(os.path.join(rep, "bas.kor"), kor("BAS", 0.))
    kv.ecrit(os.path.join(rep, "haut.lis"), LIS)
    kv.ecrit(os.path.join(rep, "bas.lis"), LIS)
    texte = commande(type_calcul, type_contact, penalisation, colle, cll)
    kv.ecrit(os.path.join(rep, "c.info"), transforme(texte) if transforme else texte)
    code, sortie = kv.lance(exe, rep, "c", attente=1200)
    ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = {}
    for m in (1, 2):
        for n, v in enumerate(kv.lit_dpl(os.path.join(rep, "c%d_dpl.points" % m)), 1):
            u[(m, n)] = v
    esclaves, _ = cc.lit_cont(os.path.join(rep, "c.cont"))
    if cll == "haut":
        verifie_reactions(ech, nom, rep, cll, max(abs(c) for v in u.values() for c in v))
    return u, sum(f[2][2] for f in esclaves), sortie


def relaxation_activation(activation):
    return ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
            "  parametre_activation_du_contact_ type_activation_contact= %d\n"
            "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n" % activation)


def apres_statique(activation):
    """A static first increment, then the relaxation, under combiner."""
    return ("combiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n  "
            + relaxation_activation(activation).replace("\n", "\n  ")
            + "fin_liste_algorithmes_a_combiner_\n  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n"
            "    gestion_sauvegarde_ f_valide\n")


FONCTIONS_CHOIX = ("les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
                   "    fct= 1 + (temps_courant > 0.5)\n  fin_parametres_fonction_expression_litterale_\n"
                   "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
                   "  fin_parametres_fonction_expression_litterale_\n")


def chemin_levee(tempsfin, fonctions):
    """The command edited for the press, lift and press again, up to tempsfin."""
    def transforme(texte):
        for a, b in (("domaine_esclave\n  1\n", "domaine_esclave\n  1\nles_courbes_1D\n"
                      "  pll CPL1D DdlP 0. 0. 1. 1. 2. 0. 3. 1. FdlP\n" + fonctions),
                     ("PRESSION %r\n" % P, "PRESSION %r COURBE_CHARGE: pll\n" % P),
                     ("TEMPSFIN 1.\n", "TEMPSFIN %r\n" % tempsfin)):
            assert a in texte
            texte = texte.replace(a, b)
        return texte
    return transforme


def levee(exe, ech):
    """The press, lift and press again: the penalty, of the default factor and of 1, and the
    linear conditions (types 1 and 3), every type_activation_contact, alone and after a
    static increment, at t = 2 and t = 3."""
    for type_contact, penalisation in ((2, None), (2, 1.), (1, None), (3, None)):
        u_stat = calcul(exe, ech, "levee_statique_type%d_penal%s" % (type_contact, penalisation), "non_dynamique\n",
                        type_contact, 0., penalisation, transforme=chemin_levee(3, ""))
        if u_stat is not None:
            levee_type(exe, ech, type_contact, penalisation, u_stat)


def levee_type(exe, ech, type_contact, penalisation, etat_statique):
    u_stat, fz_stat, _ = etat_statique
    haut = max(abs(v[2]) for v in u_stat.values())
    for activation in (0, 1, 2):
        for seule in (True, False):
            for t in (2, 3):
                nom = "levee_type%d_penal%s_activation%d_%s_t%d" % (type_contact, penalisation, activation,
                                                                     "seule" if seule else "apres_statique", t)
                r = calcul(exe, ech, nom, relaxation_activation(activation) if seule else apres_statique(activation),
                           type_contact, 0., penalisation,
                           transforme=chemin_levee(t, "" if seule else FONCTIONS_CHOIX))
                if r is None:
                    continue
                u, fz, sortie = r
                conv = re.findall(r"convergence en (\d+) iterations", sortie)
                if t == 2:
                    # the slave nodes 1 to 4 of HAUT over the top nodes 5 to 8 of BAS: no node inside
                    jeu = min(u[(1, n)][2] - u[(2, n + 4)][2] for n in range(1, 5))
                    bas = max(abs(c) for k, v in u.items() if k[0] == 2 for c in v)
                    print("%s: %s iterations, jeu %.6g, deplacements du bas %.3g, forces de contact %.3g"
                          % (nom, conv, jeu, bas, fz))
                    ech.verifie(jeu >= -1e-6 * haut and bas <= 1e-6 * haut and abs(fz) <= 1e-6 * P,
                                "%s: jeu %.6g, deplacements du bas %.3g, forces de contact %.3g a charge nulle"
                                % (nom, jeu, bas, fz))
                    continue
                ecart_max = max(abs(u[k][c] - u_stat[k][c]) for k in u for c in range(3))
                print("%s: %s iterations, ecart maxi %.3g au statique (deplacement du haut %.6g), forces de contact "
                      "%.10g et %.10g" % (nom, conv, ecart_max, haut, fz, fz_stat))
                ech.verifie(ecart_max <= 1e-6 * haut, "%s: ecart %.3g au statique" % (nom, ecart_max))
                ech.verifie(abs(fz - fz_stat) <= 1e-6 * abs(fz_stat) and abs(fz_stat) > 0.5 * P,
                            "%s: forces de contact %.10g au lieu de %.10g" % (nom, fz, fz_stat))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    levee(exe, ech)
    statiques = {}
    # (contact type, starting gap, penalty factor or None for the default, glued in tension,
    #  linear condition of the data or None)
    for type_contact, ecart, penalisation, colle, cll in (
            (1, 0., None, False, None), (2, 0., None, False, None), (2, 1.e-5, None, False, None),
            (2, 1.e-2, None, False, None), (3, 0., None, False, None), (2, 1.e-5, 0.3, False, None),
            (2, 1.e-2, 0.3, False, None), (1, 0., None, True, None), (3, 0., None, True, None),
            (1, 0., None, False, "haut"), (3, 0., None, False, "haut"), (2, 0., None, False, "haut"),
            (1, 0., None, False, "esclave"), (1, 0., None, False, "egalite")):
        nom = ("type%d_ecart%g" % (type_contact, ecart) + ("_penal%g" % penalisation if penalisation else "")
               + ("_colle" if colle else "") + ("_cll_" + cll if cll else ""))
        cle = (type_contact, penalisation, colle, cll)
        if cle not in statiques:
            statiques[cle] = calcul(exe, ech, "statique%d_%s_%s_%s" % cle, "non_dynamique\n", type_contact, 0.,
                                    penalisation, colle, cll)
        r = calcul(exe, ech, nom, RELAXATION, type_contact, ecart, penalisation, colle, cll)
        if r is None or statiques[cle] is None:
            continue
        u, fz, sortie = r
        u_stat, fz_stat, _ = statiques[cle]
        haut = max(abs(v[2]) for v in u_stat.values())
        # the upper cube started higher by the gap: it moved that much more in z
        ecart_max = max(abs(u[k][c] - u_stat[k][c] + (ecart if (k[0] == 1 and c == 2) else 0.))
                        for k in u for c in range(3))
        print("%s: %s, ecart maxi %.3g au statique (deplacement du haut %.6g), forces de contact %.10g et %.10g"
              % (nom, re.findall(r"convergence en \d+ iterations", sortie), ecart_max, haut, fz, fz_stat))
        ech.verifie(ecart_max <= 1e-6 * haut, "%s: ecart %.3g au statique" % (nom, ecart_max))
        ech.verifie(abs(fz - fz_stat) <= 1e-6 * abs(fz_stat) and abs(fz_stat) > 0.5 * P,
                    "%s: forces de contact %.10g au lieu de %.10g" % (nom, fz, fz_stat))
    ech.fin()


if __name__ == "__main__":
    main()
