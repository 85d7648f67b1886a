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
- the energy balance of a free bar moved without strain, the load constant, present at t = 0
  or from the first step: Newmark, HHT, central differences, Bonelli, Runge-Kutta (present
  only), the printed bilan= against the scheme's own (see BARRE_LIGNES), and ext= against the
  work of the uniform motion; the same under combiner of two sub-calculations, the second from
  mid-run (two HHT, two Newmark, Newmark then HHT, HHT then central differences, central
  differences then Newmark): the energies of the whole run.
Each row also checks the printed momentum (`qmv=` of the energies line) against the one of
the velocities: Newmark and HHT printed it times the scaling of their mass, 1/(beta dt^2).

The first HHT step weighted the load of t = dt for that of t = 0 (it skipped the weighting
when no step before had been converged in the call): a momentum -alpha dt (F(dt) - F(0))
too much, and under combiner every step went unweighted. Newmark and HHT started from
a(0) = 0 under a load present at t = 0: a momentum F(0) dt / 2 short (HHT: (1 + alpha) of it). Newmark, HHT and Runge-Kutta, started so, counted the loads of t = 0 as zero in the work of
the first step: a balance F(0) dx(dt) / 2 off from then on. Under combiner, each
sub-calculation printed its own work, from zero and from its own forces of t (zero at its
first step), against the kinetic energy of the whole run. Bonelli wrote as the velocities of
t + dt those of its last Gauss point in time, which carried a drift across and along the
load. The implicit schemes and Chung-Lee took the acceleration of a tied position back from
the whole of the position: at the nodes of coordinate 1 its rounding, far above beta dt^2
times the accelerations of this slow motion, left HHT a residual above PRECISION that no
iteration reduced, and the step was cut.
"""
import decimal
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402
import explicite_barre as eb  # noqa: E402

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


# The energy balance of a free body moved without strain: the bar of explicite_barre (two
# elements, lumped masses 1/4, 1/2, 1/4 of m) under the forces 1, 2, 1 in proportion to them,
# constant, present at t = 0 (TEMPS_MINI= -1.) or from the first step on. Its acceleration is
# g = F / m at every node, the internal forces stay zero, and the printed balance
# cin - ext (ext: the trapezoid of the loads at the ends of each step over its motion) is that
# of one unknown x:
# - Newmark (beta 1/4, gamma 1/2): v and x advance by the trapezoid of the accelerations, so
#   that Delta(m v^2 / 2) = m (v0 + v1) / 2 (v1 - v0) = (F0 + F1) / 2 Delta x exactly, whatever
#   F(0): the balance is 0;
# - HHT, a load present at t = 0: a = g at every step, x and v are exact, the balance 0; from
#   the first step only, its first acceleration is (1 + alpha) g: the balance is the scheme's
#   own, that of its recurrence on x (balance_hht);
# - central differences: present at t = 0, exact (0); from the first step, a(0) = 0 gives
#   x(dt) = 0 and v(dt) = g dt / 2: the balance is F g dt^2 / 8 from the first step on, the
#   later steps exact;
# - Bonelli evaluates its loads inside each step, never at t = 0: 0 either way;
# - Runge-Kutta integrates a constant acceleration exactly (present at t = 0: 0; from the
#   first step on, its stages at t = 0 see no load).
# Tchamwa, Zhai and Chung-Lee do not see a load at t = 0 and have their own first step.
# The implicit schemes stop at a residual of PRECISION times the external forces (NORME
# Residu/PVExterne): at most 2 PRECISION of the work per step.
BARRE_DT, BARRE_PAS, BARRE_PRECISION = 1.e-7, 10, 1.e-10
BARRE_F, BARRE_M = 4., eb.RHO * eb.A * 2.
BARRE_PRESENTE = eb.LIBRE
BARRE_DES_LE_PREMIER_PAS = eb.LIBRE.replace(" TEMPS_MINI= -1.", "")


def bilan_hht(alpha, n):
    """The balance of HHT after n steps, the load from the first step on."""
    gamma, beta = 0.5 - alpha, (1. - alpha) ** 2 / 4.
    F, m, dt = BARRE_F, BARRE_M, BARRE_DT
    a = v = travail = 0.
    f_avant = 0.
    for _ in range(n):
        a_suivant = ((1. + alpha) * F - alpha * f_avant) / m
        dx = dt * v + dt * dt * ((0.5 - beta) * a + beta * a_suivant)
        v += dt * ((1. - gamma) * a + gamma * a_suivant)
        a = a_suivant
        travail += 0.5 * (f_avant + F) * dx
        f_avant = F
    return 0.5 * m * v * v - travail


BARRE_LIGNES = (
    ("Newmark", True, 0.), ("Newmark", False, 0.),
    ("HHT", True, 0.), ("HHT", False, bilan_hht(-0.1, BARRE_PAS)),
    ("differences centrees", True, 0.),
    ("differences centrees", False, BARRE_F * BARRE_F / BARRE_M * BARRE_DT ** 2 / 8.),
    ("Bonelli", True, 0.), ("Bonelli", False, 0.),
    ("Runge-Kutta", True, 0.),
)


# combiner of two sub-calculations, the second taking the increments over at mid-run: the
# energies printed are those of the whole run, so that the balance is that of the path, the
# calculation alone when both are of one kind (and 0 for every pair of the schemes above that
# integrate the uniform motion exactly)
BARRE_COMBINAISONS = (
    (("HHT", "HHT"), True, 0.), (("HHT", "HHT"), False, bilan_hht(-0.1, BARRE_PAS)),
    (("Newmark", "Newmark"), True, 0.), (("Newmark", "HHT"), True, 0.),
    (("HHT", "differences centrees"), True, 0.), (("differences centrees", "Newmark"), True, 0.),
)
BARRE_BASCULE = 4.5e-7  # the time at the start of the first increment of the second


def combine(schemas):
    parties = "".join("  " + l + "\n" for s in schemas for l in dict(SCHEMAS)[s].splitlines())
    return ("combiner\n  liste_algorithmes_a_combiner_\n" + parties + "  fin_liste_algorithmes_a_combiner_\n"
            "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n")


FONCTIONS_COMBINE = ("les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
                     "    fct= 1 + (temps_courant > %r)\n  fin_parametres_fonction_expression_litterale_\n"
                     "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
                     "  fin_parametres_fonction_expression_litterale_\n" % BARRE_BASCULE)


def bilan_barre(exe, ech, schema, presente, attendu):
    combinaison = not isinstance(schema, str)
    nom = "barre libre, %s, charge %s" % (" puis ".join(schema) if combinaison else schema,
                                          "presente a t = 0" if presente else "des le premier pas")
    rep = kv.dossier("impulsion_bilan")
    texte = eb.commande(rep, 2, BARRE_PRESENTE if presente else BARRE_DES_LE_PREMIER_PAS,
                        "  DELTAt %r\n  TEMPSFIN %r\n  PRECISION %r\n  NORME Residu/PVExterne\n"
                        % (BARRE_DT, BARRE_PAS * BARRE_DT, BARRE_PRECISION))
    calcul = combine(schema) if combinaison else dict(SCHEMAS)[schema]
    texte = texte.replace("TYPE_DE_CALCUL\ndynamique_explicite\n", "TYPE_DE_CALCUL\n" + calcul, 1)
    if combinaison:
        texte = texte.replace("choix_materiaux\n", FONCTIONS_COMBINE + "choix_materiaux\n", 1)
    code, sortie = eb.lance(exe, rep, texte, ech, nom)
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return
    lignes = re.findall(r"energies: cin= (\S+) int= \S+ ext= (\S+) bilan= (\S+)", sortie)
    if not ech.verifie(lignes, "%s: pas de bilan d'energie" % nom):
        return
    if combinaison and not ech.verifie(">>>> algorithme (2)" in sortie, "%s: le second ne calcule pas" % nom):
        return
    textes = lignes[-1]
    cin, ext, bilan = (float(x) for x in textes)
    # the printed values' own rounding: half a unit of their last digit (Bonelli prints 6)
    arrondi = [0.5 * 10. ** decimal.Decimal(x).as_tuple().exponent for x in textes]
    # the work of the uniform motion, g t^2 / 2 of displacement
    t = BARRE_PAS * BARRE_DT
    travail = BARRE_F * BARRE_F / BARRE_M * t * t / 2.
    print("%-60s bilan %.3e, attendu %.3e (travail %.3e)" % (nom, bilan, attendu, ext))
    ech.verifie(abs(bilan - attendu) <= 2 * BARRE_PAS * BARRE_PRECISION * travail + arrondi[2],
                "%s: bilan= %r imprime, attendu %r (cin %r, ext %r)" % (nom, bilan, attendu, cin, ext))
    if presente:
        # the work of the whole run
        ech.verifie(abs(ext - travail) <= 2 * BARRE_PAS * BARRE_PRECISION * travail + arrondi[1],
                    "%s: ext= %r imprime, le travail %r" % (nom, ext, travail))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for schema, presente, attendu in BARRE_LIGNES + BARRE_COMBINAISONS:
        bilan_barre(exe, ech, schema, presente, attendu)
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
