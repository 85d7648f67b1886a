"""The momentum of a free body against the impulse of its loads, under every dynamic
calculation and every load kind that gives a resultant.

A unit cube (one 8-node hexahedron, no support, E 1e8, density 1e10: its critical step is
far above the step 0.5) under a load of curve c. The internal forces of a free body sum to
zero and every scheme balances its nodes' inertia against the loads at its own times, so
summed over the nodes the step's balances telescope: after the load, the momentum
(M/8) x the sum of the node velocities is F x the integral of c, to round-off and to the
unbalanced residual the iterations leave (PRECISION, a force, per step).

Rows:
- every scheme (Newmark, HHT, central differences, Tchamwa, Zhai, Chung-Lee, Bonelli,
  Runge-Kutta) x every load kind (PONCTUELLE, UNIFORME, PRESSION, PRESSDIR, PHYDRO,
  LINEIQUE, VOLUMIQUE, TORSEUR_PONCT), with a curve that loads the first step;
- HHT with a curve zero over the first step, every load kind;
- a curve present at t = 0 (TEMPS_MINI= -1.), every scheme that sees the loads of t = 0 x
  every load kind: the first step starts from the accelerations of the initial balance;
- the same with UZ held at every node, every such scheme, and with the top's UY tied to the
  bottom's by a linear condition as well, Newmark, HHT and central differences (and Newmark,
  HHT and Chung-Lee with the curve that loads the first step): the momentum along x and y
  is the impulse, along z zero;
- Newmark and HHT restarted at step 1, and HHT as the sub-calculation of a combined
  calculation (called once per increment), with either curve, and HHT with UZ held and UY
  tied under the curve present at t = 0: each equals the straight run (1e-10 of the largest
  velocity) and the impulse.
Each row also checks the printed momentum (`qmv=` of the energies line) against the one of
the velocities: Newmark and HHT printed it times the scaling of their mass, 1/(beta dt^2).

The first HHT step weighted the load of t = dt for that of t = 0 (it skipped the weighting
when no step before had been converged in the call): a momentum -alpha dt (F(dt) - F(0))
too much, and under combiner every step went unweighted. Newmark and HHT started from
a(0) = 0 under a load present at t = 0: a momentum F(0) dt / 2 short (HHT: (1 + alpha) of it). Bonelli wrote as the velocities of
t + dt those of its last Gauss point in time, which carried a drift across and along the
load. The implicit schemes and Chung-Lee took the acceleration of a tied position back from
the whole of the position: at the nodes of coordinate 1 its rounding, far above beta dt^2
times the accelerations of this slow motion, left HHT a residual above PRECISION that no
iteration reduced, and the step was cut.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402

DT, TFIN = 0.5, 5.
# a residual in force units (NORME Residu), well above the round-off of the internal forces
# eps |X| E (2e-8)
PRECISION = 1e-6
YOUNG, MASSE = 1e8, 1e10  # MASSE: density x volume

# (t, c): loaded over the first step, and zero over it; both zero from t = 4 on
COURBE_CHARGEE = ((0., 0.), (1., 1.), (2., 2.), (3., -1.), (4., 0.), (5., 0.))
COURBE_NULLE_AU_DEBUT = ((0., 0.), (0.5, 0.), (1.5, 1.), (2.5, 0.), (5., 0.))
# present at t = 0 (TEMPS_MINI= -1.): the initial state is loaded
COURBE_PRESENTE_AU_DEBUT = ((0., 1.), (1., 2.), (2., -1.), (3., 0.), (5., 0.))

SCHEMAS = kv.CALCULS_DYNAMIQUES
# their first step takes the loads of t = dt, whatever their window (a load present at t = 0
# is not seen at t = 0)
DEPART_SANS_CHARGE = ("Tchamwa", "Zhai", "Chung-Lee")

# load kind: (record, resultant on the cube)
CHARGES = (
    ("PONCTUELLE", "N_HAUT PONCTUELLE 0.3 -0.5 0.8", (1.2, -2., 3.2)),
    ("UNIFORME", "F_HAUT UNIFORME 0.3 -0.5 0.8", (0.3, -0.5, 0.8)),
    ("PRESSION", "F_HAUT PRESSION 0.6", (0., 0., -0.6)),
    ("PRESSDIR", "F_HAUT PRESSDIR 0.3 -0.5 0.8", (0.3, -0.5, 0.8)),
    # free surface z = 3, rho g = 1: the top face is 2 below it
    ("PHYDRO", "F_HAUT PHYDRO 0. 0. 1. 0. 0. 3. 1.", (0., 0., -2.)),
    ("LINEIQUE", "A_BORD LINEIQUE 0.3 -0.5 0.8", (0.3, -0.5, 0.8)),
    ("VOLUMIQUE", "E_TOUT VOLUMIQUE 0.3 -0.5 0.8", (0.3, -0.5, 0.8)),
    ("TORSEUR_PONCT", "N_HAUT TORSEUR_PONCT Re= 0.3 -0.5 0.8 Mo= 0. 0. 0. centre_= 0.5 0.5 1.",
     (0.3, -0.5, 0.8)),
)

REFS = " N_HAUT 5 6 7 8\n N_BAS 1 2 3 4\n N_TOUT 1 2 3 4 5 6 7 8\n F_HAUT 1 4\n A_BORD 1 1\n E_TOUT 1\n"
# every UZ held, and with it the top's UY tied to the bottom's: the held unknowns and a
# linear condition in the initial balance; UX and UY stay free motions of the body
TENUS = "blocages\n  N_TOUT UZ\n"
LIES = (TENUS + "condition_limite_lineaire_\n  N_HAUT enu= UX\n    refs_associe= N_BAS fin_list_refs_associe_\n"
        "    val_condi_lineaire= 0. coefficients= 0 1 0 0 -1 0 fin_list_coefficients_\n")
CVISU = ("debut_fichier_commande_visu\ndebut_visualisation_Gmsh\n debut_isovaleur_Gmsh\n  actif 1\n  1\n"
         "  debut_tableau_ddl_aux_noeuds V1 V2 V3 fin_tableau_ddl_aux_noeuds\n"
         "  debut_tableau_choix_var_ddl_aux_noeuds 1 1 1 fin_tableau_choix_var_ddl_aux_noeuds\n"
         " fin_isovaleur_Gmsh\nfin_visualisation_Gmsh\nfin_fichier_commande_visu\n")


def integrale(courbe):
    return sum((y0 + y1) / 2 * (x1 - x0) for (x0, y0), (x1, y1) in zip(courbe, courbe[1:]))


def info(type_calcul, charge, courbe, sauvegarde=0, restart=0, tenus=""):
    fenetre = " TEMPS_MINI= -1." if courbe is COURBE_PRESENTE_AU_DEBUT else ""
    points = "".join("      Coordonnee dim= 2 %r %r\n" % p for p in courbe)
    return ("dimension 3\nTYPE_DE_CALCUL\n" + type_calcul + kv.hexaedre("CUBE", 1, REFS)
            + "les_courbes_1D\n  c COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n" + points
            + "    Fin_des_coordonnees_des_points\n"
            "choix_materiaux\n  E_TOUT MAT\nmateriaux\n  MAT ISOELAS\n    %r 0.3\n"
            "masse_volumique\n  E_TOUT %r\ncharges\n  %s COURBE_CHARGE: c%s\n%s" % (YOUNG, MASSE, charge, fenetre, tenus)
            + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  PRECISION %r\n"
              "  NORME Residu\n  SAUVEGARDE %d\n" % (DT, DT, TFIN, PRECISION, sauvegarde)
            + ("  RESTART %d\n" % restart if restart else "")
            + "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\npara_energie\n  AFFICHE_INCR_ENERGIE 1\n"
              "resultats\n  COPIE 0\n_fin_point_info_\n")


def vitesses(rep):
    """{node: (v1, v2, v3)} at the last step of the Gmsh views."""
    v = [kv.vue_gmsh(os.path.join(rep, "r_Gmsh", "r_%s_ddl_noe_Gmsh.pos" % c), c) for c in ("V1", "V2", "V3")]
    return {n: tuple(v[d][n] for d in range(3)) for n in v[0]}


def lance(exe, ech, rep, nom, texte):
    kv.ecrit(os.path.join(rep, "r.info"), texte)
    kv.ecrit(os.path.join(rep, "r.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "r")
    if not ech.verifie(code == 0 and not kv.rapport_sanitizer(sortie),
                       "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    if not ech.verifie(">>>> temps fin (%g) atteint" % TFIN in sortie, "%s: temps fin non atteint" % nom):
        return None
    qmv = re.findall(r"energies: cin= \S+ int= \S+ ext= \S+ bilan= \S+ qmv= (\S+)", sortie)
    if not ech.verifie(qmv, "%s: pas de bilan d'energie" % nom):
        return None
    return vitesses(rep), float(qmv[-1])


def quantite_de_mouvement(v):
    return tuple(MASSE / 8 * sum(x[d] for x in v.values()) for d in range(3))


def verifie_impulsion(ech, nom, resultat, force, courbe):
    v, qmv = resultat
    p = quantite_de_mouvement(v)
    i = tuple(f * integrale(courbe) for f in force)
    echelle = max(abs(f) for f in force)
    # the loads that follow the body's area, volume or faces change with its strains and
    # rotations, of the order of F / E; each step may leave its residual unbalanced
    tolerance = 10 * echelle / YOUNG * abs(integrale(courbe)) * echelle + (TFIN / DT) * PRECISION * DT
    ech.verifie(all(abs(a - b) <= tolerance for a, b in zip(p, i)),
                "%s: quantite de mouvement %s, impulsion %s" % (nom, p, i))
    # the printed momentum: the sum of the components of M v, that of the three directions
    ech.verifie(abs(qmv - sum(p)) <= 3 * tolerance, "%s: qmv= %r imprime, quantite de mouvement %r"
                % (nom, qmv, sum(p)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lignes = [(s, t, c, COURBE_CHARGEE) for s, t in SCHEMAS for c in CHARGES]
    lignes += [(s, t, c, COURBE_NULLE_AU_DEBUT) for s, t in SCHEMAS if s == "HHT" for c in CHARGES]
    lignes += [(s, t, c, COURBE_PRESENTE_AU_DEBUT) for s, t in SCHEMAS if s not in DEPART_SANS_CHARGE
               for c in CHARGES]
    noms = {id(COURBE_CHARGEE): "premier pas charge", id(COURBE_NULLE_AU_DEBUT): "premier pas sans charge",
            id(COURBE_PRESENTE_AU_DEBUT): "charge presente a t = 0"}
    for schema, type_calcul, (genre, charge, force), courbe in lignes:
        nom = "%s, %s, %s" % (schema, genre, noms[id(courbe)])
        v = lance(exe, ech, kv.dossier("impulsion"), nom, info(type_calcul, charge, courbe))
        if v is not None:
            verifie_impulsion(ech, nom, v, force, courbe)

    # UZ held, and UY tied, the load present at t = 0: the free directions keep the impulse,
    # the held one none (Bonelli and Runge-Kutta refuse linear conditions)
    genre, charge, force = CHARGES[0]
    tenus = [(s, t, "UZ tenus", TENUS, COURBE_PRESENTE_AU_DEBUT) for s, t in SCHEMAS if s not in DEPART_SANS_CHARGE]
    tenus += [(s, t, "UZ tenus et UY lies", LIES, COURBE_PRESENTE_AU_DEBUT) for s, t in SCHEMAS
              if s in ("Newmark", "HHT", "differences centrees")]
    # the schemes that eliminate a tied position by its relation, the first step loaded
    tenus += [(s, t, "UZ tenus et UY lies", LIES, COURBE_CHARGEE) for s, t in SCHEMAS
              if s in ("Newmark", "HHT", "Chung-Lee")]
    for schema, type_calcul, genre_tenus, texte_tenus, courbe in tenus:
        nom = "%s, %s, %s" % (schema, genre_tenus, noms[id(courbe)])
        v = lance(exe, ech, kv.dossier("impulsion_tenus"), nom,
                  info(type_calcul, charge, courbe, tenus=texte_tenus))
        if v is not None:
            verifie_impulsion(ech, nom, v, force[:2] + (0.,), courbe)

    # restarted at step 1, and HHT under combiner, against the straight run
    genre, charge, force = CHARGES[0]
    combiner = ("combiner\n  liste_algorithmes_a_combiner_\n  dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n"
                "    hht= -0.1\n  fin_liste_algorithmes_a_combiner_\n")
    suites = [(s, courbe, "", "") for s in ("HHT", "Newmark") for courbe in (COURBE_CHARGEE, COURBE_PRESENTE_AU_DEBUT)]
    suites.append(("HHT", COURBE_PRESENTE_AU_DEBUT, LIES, ", UZ tenus et UY lies"))
    for schema, courbe, texte_tenus, genre_tenus in suites:
        calcul = dict(SCHEMAS)[schema]
        rep = kv.dossier("impulsion_reprise")
        resultante = force[:2] + (0.,) if texte_tenus else force
        droit = lance(exe, ech, rep, "%s droit%s" % (schema, genre_tenus),
                      info(calcul, charge, courbe, sauvegarde=1, tenus=texte_tenus))
        if droit is None:
            continue
        droit = droit[0]
        echelle = max(abs(x) for n in droit for x in droit[n])
        variantes = [("%s repris au pas 1, %s%s" % (schema, noms[id(courbe)], genre_tenus), rep,
                      info(calcul, charge, courbe, sauvegarde=1, restart=1, tenus=texte_tenus))]
        if schema == "HHT":
            variantes.append(("HHT sous combiner, %s%s" % (noms[id(courbe)], genre_tenus),
                              kv.dossier("impulsion_combiner"), info(combiner, charge, courbe, tenus=texte_tenus)))
        for nom, rep_v, texte in variantes:
            v = lance(exe, ech, rep_v, nom, texte)
            if v is None:
                continue
            verifie_impulsion(ech, nom, v, resultante, courbe)
            v = v[0]
            ecart = max(abs(a - b) for n in droit for a, b in zip(droit[n], v[n]))
            ech.verifie(ecart <= 1e-10 * echelle,
                        "%s: vitesses a %g du calcul droit (echelle %g)" % (nom, ecart, echelle))
    ech.fin()


if __name__ == "__main__":
    main()
