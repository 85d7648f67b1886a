"""The punches of contact_faces_triangulaires (a punch HAUT, slave, pressed onto a base BAS,
master, for each pair of element families) run by the dynamic schemes, each row against the
static answer of its pair: the force of the two parts in one piece for a conforming pair, the
pair's own non_dynamique CONTACT_TYPE 1 row for a hexahedral punch on triangles. Every row
is checked as there: exit 0, the force of the punch's top (its .reac resultant), every
pressing slave node of the interface in the .cont, no slave node inside the master.

  - Newmark (dynamique_implicite, beta 0.25, gamma 0.5), CONTACT_TYPE 1, 2, 3, every pair,
    the press in one step and in steps of 0.05. The first axial period of the two parts
    (height 1, c = sqrt(M / rho) = 6.0e6 mm/s) is 2 / c = 3.3e-7 s: a step of 0.05 is some
    1e5 periods, the run quasi-static, its inertia some 1e-11 of the force. Types 1 and 3 to
    the tolerances of the static table (1e-6); the penalty (type 2) to its compliance,
    twice its largest penetration over the press plus 1e-6, its PRECISION raised to the
    floor of its residual in small steps (precision_newmark).
    The penalty rows in steps of 0.05 hold two faults of the step's first iteration, whose
    start the scheme predicts (every node moved by its velocity and acceleration of t): the
    gap taken from the contact point of t without the master's predicted motion, the first
    correction sent the pressed nodes as far out as they were in (some 1e-4), where the
    stiffness a node just off its face keeps held them (15-node wedges: residual ratio 2,
    then negative Jacobians); and the punch's outer slave node of an axisymmetric pair, a
    hair past the base's outer edge at a separated iteration, went onto the base's corner,
    whose normal (the bisector of its two edges) pushed it outward as much as down, off the
    face and under the top (0.6 to 1 of the press).
  - Central differences (dynamique_explicite, lumped mass), CONTACT_TYPE 2 (types 1 and 3
    are refused there: type 3 held nothing, the punch went through the base with no force),
    on the 3D pairs with a tetrahedral master (linear tetrahedra, 10-node ones), a quadratic
    one (8-node quadrangles on 6-node triangles, plane) and a linear plane one (quadrangles
    on triangles), and the three axisymmetric pairs: the press ramped over RAMPE periods then held, the kinetic damping taking
    the vibrations out, the run stopped at the first step whose static residual meets
    PRECISION_EXPLICITE (ARRET_A_EQUILIBRE_STATIQUE_ 1). That residual, at most
    PRECISION_EXPLICITE times the largest reaction on each free unknown, is a set of
    forces left out of balance: each changes the top's force by at most itself (the parts
    are a column held at both ends), so the force is the static one within
    PRECISION_EXPLICITE times the number of free unknowns along the press (plus the
    penalty's compliance). The step kept is the one before the stop, whose residual the
    damping has brought to the same order. The penalty spring, its factor f (1000) times the
    stiffness scale of the master element, raises the highest frequency some sqrt(f) times
    over the elements' own, which the critical step counts from the first step (the punch
    starts at the touch, pressed into the base), each element's spring alone: a master node
    that several slave nodes press carries their sum, and the step is 0.6 of it (0.9 of it
    did not settle on the 10-node tetrahedra; 0.9 of the mesh's step diverges at the first
    contact).
    The punch, pressed first, spreads sideways ahead of the base: its rim slides past the
    base's outer edge in the transient (axisymmetric, 1e-5 past the corner at a third of the
    ramp, where the rim of the two parts in one piece lies between the two) and is back on
    the corner at the static state. The face keeps it there: the base's corner, whose
    normal (between those of its two edges) turned the rim's penetration into a gap, does
    not take a node that its face holds within the accuracy of a point on a face (it took
    the rim a hair past the edge, 1e-6 of the edge in its coordinates, and released it; the
    rim then hung beside the base, the force 13 % to 31 % low).
    The 10-node tetrahedra (T10 on T10): the penalty separates a pressed node
    as soon as its gap opens, and the nodes of the punch's bottom bounce by 1e-8 to 1e-7
    in the transient. A mid-side node of the punch's outer edge, (1, 0.75), past the
    base's outer edge by 1e-5 (within the accuracy of a point on the face), was released at
    such a bounce; coming back into the face a few steps later it was past the face's
    border, where the search does not take a node that does not lie inside the master
    element, and it fell beside the base, until a dead-angle edge took it 1.3e-4 inside
    with a force 13 times the punch's (the kinetic energy jumping to 6, the strain energy
    at the end being 0.1), the run reaching the static state only after some 20 minutes.
    An element whose node stands beside the master and whose gap the next step may close
    (twice the largest motion of a node over the step) stays at the end of the step, the
    following keeping its node on the face.
    Left out: hexahedra on 10-node tetrahedra (H8 on T10), whose force is the static one
    within 1.4e-4, but whose residual stays at 5e-4 of the reactions after 1000 periods.
In the sanitized build the Newmark rows run in one step and the explicit ones on the plane
pairs and the linear axisymmetric one only."""
import os
import re

import contact_commun as cc
import contact_faces_triangulaires as ft
import kvcases as kv

# (master, slave, space): the pairs of the static table
PAIRES = [("T4", "T4", "3D"), ("T10", "T10", "3D"), ("P6", "P6", "3D"), ("P15", "P15", "3D"),
          ("T4", "H8", "3D"), ("T10", "H8", "3D"), ("P6", "H8", "3D"), ("P15", "H8", "3D"),
          ("TR3", "Q4", "2D"), ("TR6", "Q8", "2D"), ("TR6", "TR6", "2D"),
          ("TR3", "Q4", "axi"), ("TR6", "Q8", "axi"), ("TR6", "TR6", "axi")]
PAS_NEWMARK = (1.0, 0.05)
PAIRES_EXPLICITES = [("T4", "T4", "3D"), ("T10", "T10", "3D"), ("TR6", "Q8", "2D"),
                     ("TR3", "Q4", "2D"), ("TR3", "Q4", "axi"), ("TR6", "Q8", "axi"), ("TR6", "TR6", "axi")]
# under the sanitizers: the plane pairs and the cheapest axisymmetric one
PAIRES_EXPLICITES_REDUITES = [("TR6", "Q8", "2D"), ("TR3", "Q4", "2D"), ("TR3", "Q4", "axi")]
PERIODE = 2.0 / (ft.E * (1 - ft.NU) / ((1 + ft.NU) * (1 - 2 * ft.NU)) / ft.RHO) ** 0.5
RAMPE = 10                 # periods of the press's ramp
PRECISION_EXPLICITE = 1e-5


def nom_paire(paire):
    return "%s_sur_%s_%s" % (paire[1], paire[0], paire[2])


def commande(paire, rep, type_contact, calcul, controle, para="", rampe=None):
    """The command file of the static table for this pair, with the calculation, the
    controle block, the calculation's parameters and (rampe: its end time) the press
    ramped to its value then held."""
    res = ft.commande(paire, rep, type_contact, "non_dynamique")
    chemin = os.path.join(rep, "p.info")
    with open(chemin) as f:
        texte = f.read()
    texte = texte.replace("TYPE_DE_CALCUL\nnon_dynamique\n", "TYPE_DE_CALCUL\n%s\n%s" % (calcul, para))
    texte = re.sub(r"controle\n.*?(?=para_contact\n|resultats\n)", lambda m: "controle\n" + controle, texte,
                   count=1, flags=re.S)
    if rampe is not None:
        v = "UZ" if paire[2] == "3D" else "UY"
        texte = texte.replace("'%s= %r'" % (v, -ft.PRESSE), "'%s= COURBE_CHARGE: rampe'" % v)
        texte = texte.replace("choix_materiaux\n", "les_courbes_1D\n  rampe CPL1D DdlP 0. 0. %r %r %r %r FdlP\n"
                              "choix_materiaux\n" % (rampe, -ft.PRESSE, 1e30, -ft.PRESSE), 1)
        texte = texte.replace("resultats\n", "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
                              "resultats\n", 1)
    kv.ecrit(chemin, texte)
    return res


def force(ech, rep, ligne, dim):
    F = kv.resultante_reac(rep, "N_TOP", "p.reac")
    if not ech.verifie(F is not None, "%s: pas de force dans le .reac" % ligne):
        return None
    return abs(F[dim - 1])


def reference(exe, ech, paire):
    """(force of the static answer, conforming)."""
    dim = 3 if paire[2] == "3D" else 2
    conforme = not (dim == 3 and paire[1] == "H8")
    rep = kv.dossier("ref_" + nom_paire(paire))
    controle = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
    if conforme:
        ft.commande(paire, rep, None, "non_dynamique")
        ligne = nom_paire(paire) + " en un corps"
    else:
        commande(paire, rep, 1, "non_dynamique", controle)
        ligne = nom_paire(paire) + " type 1 non_dynamique"
    ok, _ = cc.lance(exe, ech, rep, "p", ligne)
    return (force(ech, rep, ligne, dim) if ok else None), conforme


def controle_ligne(ech, ligne, paire, rep, t, F_ref, conforme, tol_force, haut, fb, esclaves):
    """The checks of the static table on the results of a row in rep; tol_force: the
    tolerance on the force with linear conditions (the penalty adds its compliance)."""
    dim = 3 if paire[2] == "3D" else 2
    F = force(ech, rep, ligne, dim)
    if F is None:
        return
    pos = ft.positions(os.path.join(rep, "p.ddl"))
    enfonce = ft.penetration_maxi(pos, esclaves, fb["haut"], dim) / ft.PRESSE
    if t == 2:
        borne = 1e-2
    elif conforme:
        borne = 1e-6
    else:
        # a node slides on its face and past its edge by the accuracy of a point on a face
        borne = 1e-4 * (2 ** 0.5 / ft.N) / ft.PRESSE
    ech.verifie(enfonce <= borne, "%s: un noeud esclave a %.3g de la presse dans le maitre (borne %.3g)"
                % (ligne, enfonce, borne))
    tol = tol_force + (2 * enfonce if t == 2 else 0.)
    ecart = abs(F - F_ref) / F_ref
    ech.verifie(ecart <= tol, "%s: force %.9g pour %.9g (ecart %.3g, tolerance %.3g)" % (ligne, F, F_ref, ecart, tol))
    es, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    dans_cont = {n for m, n, f in es if m == 1}
    # on the axis a quadratic node's share of the pressure is nought, and so is that of a
    # corner of a 6-node triangle (the integral of its shape function): they do not press,
    # their force is the round-off's
    coins = set()
    if paire[1] in ("T10", "P15"):
        coins = {n for _, _, nums in ft.partie(paire[1], ft.H, 3)[1]["bas"] for n in nums[:3]}
    pressent = [n for n in esclaves if n not in coins
                and not (paire[2] == "axi" and paire[1] in ("Q8", "TR6") and haut.coords[n - 1][0] == 0.)]
    manquants = sorted(set(pressent) - dans_cont)
    ech.verifie(not manquants, "%s: noeuds esclaves absents du .cont: %s" % (ligne, manquants))
    print("%-52s F= %.9g (reference %.9g, ecart %.2g, tolerance %.2g), enfoncement/presse %.2g, %d/%d noeuds"
          % (ligne, F, F_ref, ecart, tol, enfonce, len(dans_cont & set(pressent)), len(pressent)))


def precision_newmark(t, p):
    """PRECISION of a Newmark row of step p: 1e-9 as the static table, or for the penalty the
    floor of its residual, ten times the rounding of the coordinates (2.2e-16 of the parts'
    size 2 H) times a spring f = 1000 times as stiff as the elements, over the reaction of
    the first step (the elements' stiffness times the press of that step): 4.4e-8 in steps
    of 0.05, where 1e-9 is out of reach."""
    if t != 2:
        return 1e-9
    return max(1e-9, 10 * 1000. * 2.2e-16 * 2 * ft.H / (ft.PRESSE * p))


def newmark(exe, ech, paire, F_ref, conforme, pas):
    for t in (1, 2, 3):
        for p in pas:
            ligne = "%s type %d Newmark pas %r" % (nom_paire(paire), t, p)
            rep = kv.dossier(nom_paire(paire))
            controle = ("  DELTAt %r\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %r\n  SAUVEGARDE 0\n"
                        % (p, precision_newmark(t, p)))
            haut, bas, fb, esclaves = commande(paire, rep, t, "dynamique_implicite", controle)
            ok, _ = cc.lance(exe, ech, rep, "p", ligne)
            if ok:
                controle_ligne(ech, ligne, paire, rep, t, F_ref, conforme, 1e-6, haut, fb, esclaves)


def explicite(exe, ech, paire, F_ref, conforme):
    dim = 3 if paire[2] == "3D" else 2
    for t in (2,):
        ligne = "%s type %d dynamique_explicite" % (nom_paire(paire), t)
        rep = kv.dossier(nom_paire(paire))
        fin = 1000 * PERIODE
        controle = ("  DELTAt COEF_PASCRITIQUE 0.6\n  TEMPSFIN %r\n  MAXINCRE 10000000\n  PRECISION %r\n"
                    "  SAUVEGARDE 0\n" % (fin, PRECISION_EXPLICITE))
        para = ("PARA_TYPE_DE_CALCUL\n  avec_amortissement_cinetique_\n  fi_parametre_amortissement_cinetique_\n"
                "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n")
        haut, bas, fb, esclaves = commande(paire, rep, t, "dynamique_explicite", controle, para, RAMPE * PERIODE)
        ok, sortie = cc.lance(exe, ech, rep, "p", ligne)
        if not ok:
            continue
        ech.verifie("critere equilibre statique satisfait" in sortie,
                    "%s: l'equilibre statique n'est pas atteint avant %r\n%s" % (ligne, fin, kv.fin_de_sortie(sortie)))
        # the unknowns along the press left free: every node but the held top and bottom
        libres = sum(1 for part, bout in ((haut, max), (bas, min)) for c in part.coords
                     if abs(c[dim - 1] - bout(q[dim - 1] for q in part.coords)) > 1e-9)
        controle_ligne(ech, ligne, paire, rep, t, F_ref, conforme, libres * PRECISION_EXPLICITE, haut, fb, esclaves)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    reduit = kv.sanitise(exe)
    for paire in PAIRES:
        F_ref, conforme = reference(exe, ech, paire)
        if F_ref is None:
            continue
        newmark(exe, ech, paire, F_ref, conforme, PAS_NEWMARK[:1] if reduit else PAS_NEWMARK)
        if paire in (PAIRES_EXPLICITES_REDUITES if reduit else PAIRES_EXPLICITES):
            explicite(exe, ech, paire, F_ref, conforme)
    ech.fin()


if __name__ == "__main__":
    main()
