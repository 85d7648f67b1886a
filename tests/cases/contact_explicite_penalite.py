"""The explicit schemes with a penalty contact whose spring is stiffer than the mesh
(CONTACT_TYPE 2, factor 10 and 100), the mass damping C = nu M of contact_explicite_amorti, at
0.5 and 0.7 of the critical step: the same two blocks pressed, in 3D and in axisymmetry. The
critical step counts the contact's springs from the step they appear: the step is lowered then,
with the line `le pas critique tient compte de la raideur de penalisation du contact`, and
each row ends with exit 0, every slave node pressing, and the top's force at the static press
with the same factor (non_dynamique). The factor of the step printed is the same for every
scheme (it is the mesh's and the springs'). The same at an impact (a block thrown onto the
other at 100 to 10000 mm/s, one element each), for every scheme, the variants of the central
differences and Tchamwa's phi included, and every speed.

Tolerance: as in contact_explicite_amorti, the strain (1e-3) times the share of the penalty in
the column's compliance, 1 - F / F_one_piece.

The fault these rows caught: the critical step was that of the mesh alone; the penalty's spring
past the step's stability, the contacts chattered to the end with no message, exit 0, at some
2 to 15 times the static press with nodes released (a tetrahedral punch on a hexahedral base),
or the run diverged (negative Jacobian, exit 1). Tchamwa, whose first step's contact came
before the elements were ever evaluated, took that step's penalty with a modulus of 1: its
springs were 1.75e5 times too soft in the step's count (0.999764 printed for 0.109409), the
next step 9 times the stable one, and f = 100 at 0.7 in 3D diverged.
Chung-Lee, whose step moves the positions with the accelerations of its start, took the mesh's
step after the impact's step had already crushed the elements with the step of before: 0.110698
at 1000 mm/s and 0.123913 at 10000 for 0.109409. The central differences' variant 1
(type_cal_equilibre= 1) computed the contact before the elements, as Tchamwa did: 0.999764
at 10000 mm/s in 3D, 0.999944 at 1000 in axisymmetry.
Runge-Kutta (with or without its step piloted) and Bonelli take no contact: the impact's
CONTACT_TYPE 2 is refused at reading with the file and line of its record, exit 1, no
increment; in a further part that switches the contact on after a first part without it,
the run stops there with the increments of the first part kept and none of the further part;
under combiner the sub-calculation is named and no increment is made. A further part took
the contact without a word: both schemes ran the impact to the end with the blocks passing
through each other, exit 0 (their refusal was at their start only).
Every contact type is refused so, with CONTACT_TYPE 0 as the only advice: type 4, and 1 and 3
under Runge-Kutta, were refused with "prendre le type 2 (penalisation)", a type refused next.
The energies of the impact (energies_impact, energies_relais): every scheme and speed at 0.5 of
the critical step, and each scheme taking over before the impact under combiner and from a
record, end with their balance, and the kinetic energy after the rebound, within the penalty's
work over the steps its springs are met and left in (tolerances in energies_impact). The
fault they caught: the contacts of a step were made at its end, after the step had been set
without their springs; the step of the mesh alone carried the slave nodes into the master and
their springs gave back what they never took: at 1000 mm/s in 3D, a balance of 1.37 and a
kinetic energy of 0.967 after the rebound for 0.0039 before (central differences), 0.02 to
0.07 for the other schemes; at the whole critical step 24.2 and 15.8, up to 8043 in
axisymmetry at 10000 mm/s, all with exit 0.
The impact's energies at the whole and at half the critical step (energies_pas_critique):
every increment's balance and every impact's work within the one-mass figures of rebond; the
fault they caught: the variants 1 and 2 took the velocity at t + dt with the accelerations
at t, overshooting at every release (at the whole step a balance of 0.0072 where the
central differences, with the same positions, have 0.0017). The first impact's work at
each increment is that of the scheme's one-mass recurrence at its own step. Taken at the
central differences' w dt (and Tchamwa's with phi 1 for its 1.01), Chung-Lee's recurrence
lost 5 to 9 % where its impacts gain 1.5 and 3.5 %; at its own step (0.933 of theirs) it
gains up to 13 %, and the run follows it to 3.4e-4 of the energy.
In the sanitized build: Chung-Lee at 0.7 in 3D."""
import os
import re

import contact_commun as cc
import contact_explicite_amorti as cea
import kvcases as kv

SCHEMAS = [s for s in cea.SCHEMAS if s[0] in ("differences centrees", "Zhai", "Chung-Lee", "Tchamwa")]
FACTEURS = (10., 100.)
DOSSIER = "contact_explicite_penalite"
# diverging under the lowered step all the same: said (a negative Jacobian, or the critical
# step of the crushed mesh below the floor), exit 1, not ended with exit 0 off the press
DIVERGENTS = set()


VITESSES = (100., 1000., 10000.)  # of the top block's impact, mm/s
JEU = 1e-4


def commande_impact(rep, modele, schema, vitesse, coef=None, jeu=JEU):
    """One element on one, jeu apart, the top one thrown onto the other at the speed (away
    from it when negative); the critical step lowered for the springs at the impact, each
    scheme from DELTAt 1e-6 (coef: that many times the critical step)."""
    lignes = cc.grille(0.0, 1.0, 1)
    if modele == "3D":
        ch, eh, rh = cc.bloc(lignes, lignes, cc.grille(1. + jeu, 2. + jeu, 1))
        cb, eb, rb = cc.bloc(lignes, lignes, cc.grille(0.0, 1.0, 1))
        genre, face, v = "HEXAEDRE LINEAIRE", "F_HAUT", "3"
        blocages = "".join("  nom_mail= %s N_X0 UX\n  nom_mail= %s N_Y0 UY\n" % (m, m) for m in ("HAUT", "BAS"))
    else:
        ch, eh, rh = cc.rectangle_axi(lignes, cc.grille(1. + jeu, 2. + jeu, 1))
        cb, eb, rb = cc.rectangle_axi(lignes, cc.grille(0.0, 1.0, 1))
        genre, face, v = "QUAD_AXI LINEAIRE", "A_HAUT", "2"
        blocages = "".join("  nom_mail= %s N_AXE UX\n" % m for m in ("HAUT", "BAS"))
    blocages += "  nom_mail= BAS N_BAS U%s\n" % ("Z" if v == "3" else "Y")
    texte = ("TYPE_DE_CALCUL\n" + schema
             + cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, genre, rh)
             + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, genre, rb)
             + "domaine_esclave\n  1\n"
             + "choix_materiaux\n  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n"
             + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (cea.E, cea.NU)
             + "masse_volumique\n  nom_mail= HAUT E_TOUT %r\n  nom_mail= BAS E_TOUT %r\n" % (cea.RHO, cea.RHO)
             + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS %s\n" % face
             + "blocages\n" + blocages
             + "initialisation\n  nom_mail= HAUT N_TOUT 'V%s= %r'\n" % (v, -vitesse)
             + "controle\n  DELTAt %s\n  TEMPSFIN 3.e-6\n  MAXINCRE 100000\n  SAUVEGARDE 0\n"
             % ("1.e-6" if coef is None else "COEF_PASCRITIQUE %r" % coef)
             + "para_energie\n  AFFICHE_INCR_ENERGIE 1\n"
             + "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n"
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)


RE_PAS = re.compile(r"INCREMENT DE CHARGE : \d+\s+intensite \S+\s+t= \S+ dt= (\S+)")
RE_BANNIERE = re.compile(r"INCREMENT DE CHARGE : (\d+)\s+intensite \S+\s+t= (\S+) dt= (\S+)")
RE_FACTEUR = re.compile(r"le pas critique tient compte de la raideur de penalisation du contact : (\S+) fois")


def impacts(exe, ech):
    """The factor of the step printed at an impact: the same for every scheme and speed (the
    springs' and the mesh's before the impact moved it). At an exact touch (no gap), the
    springs are in force from the first step: every scheme's first step is already its
    lowered one, the step of the mesh alone times that factor; thrown away from the touch, the
    springs never press and no step is lowered. The step of the mesh alone is the first step
    with the gap at the lowest speed, which does not close the gap within it (at 10000 mm/s in
    3D and 1000 mm/s axisymmetric the first step meets the face and is made again lowered, a
    scheme that prints its banner once the step is kept shows that one)."""
    # under the sanitizers, the 3D model (the axisymmetric one takes the same paths)
    for modele in ("3D",) if kv.sanitise(exe) else cea.MODELES:
        facteur = None
        premier = {}  # scheme: the first step with the gap at the lowest speed, the mesh's alone
        for (nom_schema, schema), vitesse, jeu in [(s, v, j) for j in (JEU, 0.) for v in VITESSES
                                                   for s in cea.SCHEMAS] + \
                [(s, -1000., 0.) for s in cea.SCHEMAS]:
            nom = "%s impact %s v %g%s" % (modele, nom_schema, vitesse, "" if jeu else " au contact")
            rep = kv.dossier(DOSSIER)
            commande_impact(rep, modele, schema, vitesse, jeu=jeu)
            ok, sortie = cc.lance(exe, ech, rep, "p", nom)
            if not ok:
                continue
            pas = [float(x) for x in RE_PAS.findall(sortie)]
            m = RE_FACTEUR.search(sortie)
            if vitesse < 0.:
                # the nodes leave the face: the mesh's step throughout
                ech.verifie(m is None and pas and nom_schema in premier
                            and abs(pas[0] - premier[nom_schema]) <= 1e-5 * pas[0],
                            "%s: pas %s, facteur %s, pour le pas du maillage seul %s"
                            % (nom, pas[:1], m and m.group(1), premier.get(nom_schema)))
                print("%-42s premier pas %s" % (nom, pas[:1]))
                continue
            if not ech.verifie(m is not None and pas, "%s: le pas abaisse n'est pas dit" % nom):
                continue
            lu = float(m.group(1))
            facteur = lu if facteur is None else facteur
            # printed with 6 digits
            ech.verifie(abs(lu - facteur) <= 1e-5 * facteur,
                        "%s: facteur du pas %s, %.6g pour les autres schemas et vitesses" % (nom, m.group(1), facteur))
            if jeu:
                if vitesse == VITESSES[0]:
                    premier[nom_schema] = pas[0]
                # never above the mesh's own step
                ech.verifie(nom_schema in premier and pas[0] <= premier[nom_schema] * (1. + 1e-5),
                            "%s: premier pas %.6g, au-dessus de celui du maillage seul %s"
                            % (nom, pas[0], premier.get(nom_schema)))
            elif ech.verifie(nom_schema in premier, "%s: pas du maillage seul inconnu" % nom):
                # the steps and the factor printed with 6 digits
                attendu = facteur * premier[nom_schema]
                ech.verifie(pas[0] <= attendu * (1. + 3e-5),
                            "%s: premier pas %.6g, %.6g abaisse par le contact" % (nom, pas[0], attendu))
            print("%-42s facteur du pas %s, premier pas %.6g" % (nom, m.group(1), pas[0]))


RE_ENERGIE = re.compile(r"energies: cin= (\S+) int= \S+ ext= \S+ bilan= (\S+)")
RE_ENERGIE_TOUT = re.compile(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)")
RE_REACTION = re.compile(r"reaction maxi : ([^,]+),")
COEF_ENERGIE = 0.5  # of the critical step, in the rows of the energies
# second order and free of dissipation: their balance has no sign
CONSERVATIFS = ("differences centrees", "differences centrees variante 1", "differences centrees variante 2", "Zhai")


def energies_impact(exe, ech):
    """The energies of the impact: the balance at the end and the kinetic energy after the
    rebound. A slave node meets its spring within a step: the work the step counts for it
    differs from the spring's energy by at most the spring's force times the travel of that
    step, F v dt, at its entry and again at its exit, whatever the scheme's order (past the
    first, its error over the contact is of a higher order in dt). Bound: 2 F v dt, F the
    force across the interface (the largest support reaction of a dof times the slave nodes),
    v the impact's speed, dt the lowered step. The kinetic energy after the rebound is at most
    that of before the impact plus the bound, and so is the balance; below zero, the balance
    of a scheme without dissipation is bounded the same, a dissipative one's (Tchamwa phi > 1,
    Chung-Lee) is its dissipation. At COEF_ENERGIE of the critical step; at the whole critical
    step the spring's mode stands at its stability's edge and the contact, closing and opening
    within steps, pumps it (central differences at 1000 mm/s: 0.0039 of kinetic energy,
    0.0062 after the rebound, 8e-5 times less at 0.45 of the step). In 3D the first impact's
    work follows the scheme's one-mass recurrence step by step (verifie_energies), at every
    speed: at 10000 mm/s the step that meets the face is the one made again."""
    sanitise = kv.sanitise(exe)
    for modele in ("3D",) if sanitise else cea.MODELES:
        for (nom_schema, schema), vitesse in [(s, v) for v in ((1000.,) if sanitise else VITESSES)
                                              for s in cea.SCHEMAS]:
            nom = "%s impact %s v %g pas %g" % (modele, nom_schema, vitesse, COEF_ENERGIE)
            rep = kv.dossier(DOSSIER)
            commande_impact(rep, modele, schema, vitesse, COEF_ENERGIE)
            ok, sortie = cc.lance(exe, ech, rep, "p", nom)
            if ok:
                verifie_energies(ech, nom, modele, nom_schema, vitesse, sortie, sortie)


def un_rebond(s, theta, p=1., q=0., r=1., u=0.):
    """One mass (dt = 1, speed 1) into a penalty spring, x+ = x + v + p a + q a-,
    v+ = v + r a + u a-, a = -s min(x, 0), s = (w dt)^2, from its first step's depth theta
    (0 <= theta < 1), the step before the touch free (a- = 0), on to its second step out: its
    kinetic energy then, and the work of the spring counted as the calculation counts it,
    the trapezoid of the forces at the two ends of each step, cumulated from the step ending
    at the depth theta (both in units of the energy before the touch)."""
    x, v, a_moins, libre = -theta, -1., 0., 0
    a_avant, x_avant, travail, travaux = 0., 1. - theta, 0., []
    while libre < 2:
        a = -s * min(x, 0.)
        travail += (a_avant + a) * (x - x_avant)
        travaux.append(travail)
        a_avant, x_avant = a, x
        x, v, a_moins = x + v + p * a + q * a_moins, v + r * a + u * a_moins, a
        libre = libre + 1 if x > 0. else 0
    return v * v, travaux


def rebond(s, p=1., q=0., r=1., u=0., n=4000):
    """The least and largest ratio of kinetic energies out of and into a penalty spring for one
    mass (un_rebond) over the depth theta of its first step in (0 <= theta < 1), the grid's
    jump added. p = 1 and the rest 0: the central differences; p = phi: Tchamwa; Chung-Lee:
    p = beta, q = 1/2 - beta, r = 3/2, u = -1/2."""
    rho = [un_rebond(s, min(i / n, 1. - 1e-12), p, q, r, u)[0] for i in range(n + 1)]
    saut = max(abs(a - b) for a, b in zip(rho, rho[1:]))
    return min(rho) - saut, max(rho) + saut


COEFS_IMPACT = (1., 0.5)  # of the critical step, in the rows of the impact's work
BETA_CHUNG_LEE, PHI_TCHAMWA = 1.037, 1.01  # the schemes' defaults
# each scheme's one-mass recurrence and its critical step over the central differences' on
# the same mesh and springs (Tchamwa l / phi, Chung-Lee l / sqrt(4 beta - 3)): at the same
# fraction of its own critical step, its spring's w dt is that much lower; the others: the
# central differences', at their step
RECURRENCES = {"Tchamwa": (1. / PHI_TCHAMWA, dict(p=PHI_TCHAMWA)),
               "Tchamwa phi 1.05": (1. / 1.05, dict(p=1.05)),
               "Chung-Lee": ((4. * BETA_CHUNG_LEE - 3.) ** -0.5,
                             dict(p=BETA_CHUNG_LEE, q=0.5 - BETA_CHUNG_LEE, r=1.5, u=-0.5))}


def w_dt_carre(nom_schema, coef, r):
    """The spring's (w dt)^2 at coef times the scheme's own critical step, and at coef times
    the central differences', r the factor printed; the scheme's recurrence."""
    s_dc = (2. * coef) ** 2 * (1. - r * r)
    rapport_pas, recurrence = RECURRENCES.get(nom_schema, (1., {}))
    return s_dc * rapport_pas ** 2, s_dc, recurrence


# the slave nodes at the impact, each on a master corner of its own mass (an eighth of a
# block's): the pairs' energy of relative motion, 4 (m/2) v^2 / 2, is this share of the
# bodies' kinetic energy before the touch, the top block's
PART_RELATIVE = 0.25


def premier_impact_pas_a_pas(ech, nom, sortie, e, s, recurrence, r, vitesse):
    """The contact's work at each increment of the first impact at the speed against the
    scheme's one-mass recurrence at its own w dt (s), from the depth theta of the first step that meets the
    face (the blocks fly free and the step is lowered before the touch, its step before then
    free of contact). The work printed (ext=) is that recurrence's, times the pairs' share of
    the energy before, up to the elements' forces on the nodes: at most eps = r^2 / (1 - r^2)
    of the springs' at the same travel (the mesh's highest frequency squared over the
    springs'), over the k steps since the touch: k eps max|W|."""
    pas = {}  # each increment's step kept: the last banner of its number
    for n, t, dt in RE_BANNIERE.findall(sortie):
        pas[int(n)] = (float(t), float(dt))
    touche = JEU / vitesse
    entree = [pas[n] for n in sorted(pas) if pas[n][0] >= touche]
    ext = [x[2] for x in e]
    debut = next((i for i, x in enumerate(ext) if x != 0.), None)
    if not ech.verifie(entree and debut is not None, "%s: ni pas de l'impact ni travail du contact lus" % nom):
        return
    t, dt = entree[0]
    rho, travaux = un_rebond(s, (t - touche) / dt, **recurrence)
    part = PART_RELATIVE * e[0][0]
    eps = r * r / (1. - r * r)
    w_max = max(abs(w) for w in travaux) * part
    vus = ext[debut:debut + len(travaux)]
    ech.verifie(len(vus) == len(travaux), "%s: %d increments du premier impact lus pour %d"
                % (nom, len(vus), len(travaux)))
    pire = 0.
    for k, (lu, w) in enumerate(zip(vus, travaux)):
        tol = (k + 1) * eps * w_max
        pire = max(pire, abs(lu - w * part) / tol)
        ech.verifie(abs(lu - w * part) <= tol, "%s: premier impact, increment %d: travail du contact %.6g, %.6g "
                    "pour la recurrence du schema (tolerance %.3g)" % (nom, k + 1, lu, w * part, tol))
    return rho, pire


def energies_pas_critique(exe, ech):
    """The impact's energies at every printed increment, at the whole critical step and at
    half of it (3D, 1000 mm/s, every scheme). At c times the central differences' critical
    step, the spring's mode has w dt = 2 c sqrt(1 - r^2), r the factor printed; a scheme whose
    own critical step is shorter (RECURRENCES) steps it at that much less (Chung-Lee at
    0.933 of it: 0.928 at half its step, not 0.994). rebond gives the ratio
    [rho_min, rho_max] of one mass's kinetic energy out of and into the spring under the
    scheme's recurrence at its w dt (central differences: 0.10 to 8.7 at the whole step,
    0.977 to 1.024 at half of it; Chung-Lee 0.781 to 1.13 at half its step, where at the
    central differences' w dt it would lose 5 to 9 %). The first impact follows that
    recurrence step by step (premier_impact_pas_a_pas). An impact is a run of increments at
    which ext= moves; E the bodies' cin + int before it. A scheme without dissipation: its
    contact's work over the impact within [min(rho_min, 1) - 1, rho_max - 1] E. A dissipative
    one (its bilan= takes its dissipation, and its velocity at a release the accelerations of
    the step before): the bodies' cin + int at the end of the stretch after the impact at
    most rho_max E of the central differences at the same w dt, to the 8 digits printed (a
    slave node held by its element in a vibrating body is not a free mass: the later impacts
    are not bound by the scheme's own figure). Chung-Lee's first impact at half its step
    gains 5.7 % of the pairs' relative energy, its recurrence's figure at that depth, a
    quarter of the bodies' (1.015 printed). The balance departs while a spring is pressed by
    the trapezoid's defect against the scheme's update, dt^2/8 F M^-1 F for the central
    differences: (w dt)^2 / 4 of the spring's energy and (c r)^2 of the mesh's, both within
    max(cin + int) + max|ext|, with the central differences' w dt for every scheme."""
    # under the sanitizers, half the critical step
    coefs = (0.5,) if kv.sanitise(exe) else COEFS_IMPACT
    for (nom_schema, schema), coef in [(s, c) for c in coefs for s in cea.SCHEMAS]:
        nom = "3D impact %s v 1000 pas %g" % (nom_schema, coef)
        rep = kv.dossier(DOSSIER)
        commande_impact(rep, "3D", schema, 1000., coef)
        ok, sortie = cc.lance(exe, ech, rep, "p", nom)
        if not ok:
            continue
        m = re.search(r"le pas critique tient compte de la raideur de penalisation du contact : (\S+) fois", sortie)
        e = [tuple(float(x) for x in g) for g in RE_ENERGIE_TOUT.findall(sortie)]
        if not ech.verifie(m is not None and len(e) > 2, "%s: ni facteur du pas ni energies lus" % nom):
            continue
        r = float(m.group(1))
        s, s_dc, recurrence = w_dt_carre(nom_schema, coef, r)
        rho_min, rho_max = rebond(s, **recurrence)
        rho_dc = rebond(s)[1]
        premier = premier_impact_pas_a_pas(ech, nom, sortie, e, s, recurrence, r, 1000.)
        conservatif = nom_schema in CONSERVATIFS
        e_tot = max(c + i for c, i, _, _ in e) + max(abs(x) for _, _, x, _ in e)
        borne_bilan = (0.25 * s_dc + (coef * r) ** 2) * e_tot
        pire = max((l[3] for l in e), key=abs if conservatif else float)
        ech.verifie(pire <= borne_bilan and (not conservatif or pire >= -borne_bilan),
                    "%s: bilan %.6g a un increment, borne %.3g" % (nom, pire, borne_bilan))
        # the impacts: (bodies' energy before, contact's work, bodies' energy at the stretch's end)
        vus, i = [], 1
        while i < len(e):
            if e[i][2] == e[i - 1][2]:
                i += 1
                continue
            avant = e[i - 1]
            while i < len(e) and e[i][2] != e[i - 1][2]:
                i += 1
            travail = e[i - 1][2] - avant[2]
            while i < len(e) and e[i][2] == e[i - 1][2]:
                i += 1
            vus.append((avant[0] + avant[1], travail, e[i - 1][0] + e[i - 1][1]))
        ech.verifie(bool(vus), "%s: aucun impact" % nom)
        for k, (energie, travail, apres) in enumerate(vus):
            if conservatif:
                ech.verifie((min(rho_min, 1.) - 1.) * energie <= travail <= (rho_max - 1.) * energie,
                            "%s: impact %d, travail du contact %.6g pour %.6g avant, rapport %.4g hors de [%.4g, %.4g]"
                            % (nom, k + 1, travail, energie, 1. + travail / energie, rho_min, rho_max))
            else:
                ech.verifie(apres <= rho_dc * energie * (1. + 1e-7),
                            "%s: impact %d, cin + int %.6g apres pour %.6g avant, au plus %.4g fois"
                            % (nom, k + 1, apres, energie, rho_dc))
        print("%-50s w dt %.4f, bilan %.3g (borne %.3g), rebond [%.3g, %.3g], impacts %s%s"
              % (nom, s ** 0.5, pire, borne_bilan, rho_min, rho_max,
                 " ".join("%.4g" % ((1. + t / en) if conservatif else ap / en) for en, t, ap in vus),
                 ", premier %.5g de la recurrence (ecart %.2g de la tolerance)" % premier if premier else ""))

def verifie_energies(ech, nom, modele, nom_schema, vitesse, debut, sortie):
    """The checks of energies_impact: the kinetic energy before the impact from the output
    debut (of a first run, for a restart), the rest from sortie; in 3D the first impact step
    by step (premier_impact_pas_a_pas), that of the scheme taking over for a relay."""
    n_esclaves = 4 if modele == "3D" else 2
    e0 = RE_ENERGIE.findall(debut)
    e = [(float(c), float(b)) for c, b in RE_ENERGIE.findall(sortie)]
    r = [float(x) for x in RE_REACTION.findall(debut + sortie)]
    p = [float(x) for x in RE_PAS.findall(sortie)]
    if not ech.verifie(e0 and e and r and p, "%s: ni energies ni reactions lues" % nom):
        return
    cin_0, cin_fin, bilan = float(e0[0][0]), e[-1][0], e[-1][1]
    borne = 2. * n_esclaves * max(r) * vitesse * max(p[1:-1] or p)
    ech.verifie(bilan <= borne and (nom_schema not in CONSERVATIFS or bilan >= -borne),
                "%s: bilan %.6g a la fin, borne %.3g" % (nom, bilan, borne))
    ech.verifie(cin_fin <= cin_0 + borne,
                "%s: energie cinetique %.6g apres le rebond, %.6g avant l'impact (borne %.3g)"
                % (nom, cin_fin, cin_0, borne))
    premier = None
    # the axisymmetric pairs differ in mass and spring (the step takes the stiffest): no one
    # recurrence for all of them
    m = RE_FACTEUR.search(sortie)
    if modele == "3D" and ech.verifie(m is not None, "%s: le pas abaisse n'est pas dit" % nom):
        r_pas = float(m.group(1))
        s, _, recurrence = w_dt_carre(nom_schema, COEF_ENERGIE, r_pas)
        tout = RE_ENERGIE_TOUT.findall(sortie if debut is sortie else debut + sortie)
        premier = premier_impact_pas_a_pas(ech, nom, sortie, [tuple(float(x) for x in g) for g in tout], s,
                                           recurrence, r_pas, vitesse)
    print("%-50s bilan %.3g, cin %.4g -> %.4g, borne %.3g%s" % (nom, bilan, cin_0, cin_fin, borne,
          ", premier %.5g de la recurrence (ecart %.2g de la tolerance)" % premier if premier else ""))


# the schemes taking over before the impact, under combiner and from a record: the step of
# the taker made again at the impact as in a run alone
PRENEURS = [("differences centrees", "dynamique_explicite", "dynamique_explicite_zhai"),
            ("Zhai", "dynamique_explicite_zhai", "dynamique_explicite"),
            ("Chung-Lee", "dynamique_explicite_chung_lee", "dynamique_explicite"),
            ("Tchamwa", "dynamique_explicite_tchamwa", "dynamique_explicite")]
V_RELAIS = 1000.
T_RELAIS_IMPACT = 0.3 * JEU / V_RELAIS  # the switch of combiner, before the impact
# the end of the first run of a restart: one step, too short to reach the master's contact
# elements (the first step of every scheme at 0.5 of its critical step makes them)
T_PREMIER_CALCUL = 1e-9


def energies_relais(exe, ech):
    """The energies of the impact met by a scheme taking over from another before it, under
    combiner and restarted from the other's record, as energies_impact checks them. From the
    record of a first run of one short step, the taker makes the contact elements at its
    first step, which it makes again under the lowered step."""
    for modele, (nom_schema, preneur, premier), chemin in [
            (m, s, c) for m in (("3D",) if kv.sanitise(exe) else cea.MODELES) for s in PRENEURS
            for c in ("combiner", "reprise")]:
        nom = "%s impact %s apres %s (%s) v %g pas %g" % (modele, nom_schema, premier, chemin, V_RELAIS, COEF_ENERGIE)
        rep = kv.dossier(DOSSIER)
        if chemin == "combiner":
            commande_impact(rep, modele, "combiner\n  liste_algorithmes_a_combiner_\n  %s\n  %s\n"
                            "  fin_liste_algorithmes_a_combiner_\n  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n"
                            "    gestion_sauvegarde_ f_valide\n"
                            % (premier, preneur), V_RELAIS, COEF_ENERGIE)
            chemin_info = os.path.join(rep, "p.info")
            with open(chemin_info) as f:
                texte = f.read()
            texte = texte.replace("choix_materiaux\n", "les_fonctions_nD\n"
                                  "  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
                                  "    fct= 1 + (temps_courant > %r)\n  fin_parametres_fonction_expression_litterale_\n"
                                  "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
                                  "  fin_parametres_fonction_expression_litterale_\n"
                                  "choix_materiaux\n" % T_RELAIS_IMPACT, 1)
            kv.ecrit(chemin_info, texte)
            ok, sortie = cc.lance(exe, ech, rep, "p", nom)
            debut = sortie
        else:
            commande_impact(rep, modele, premier + "\n", V_RELAIS, COEF_ENERGIE)
            chemin_info = os.path.join(rep, "p.info")
            with open(chemin_info) as f:
                texte = f.read()
            kv.ecrit(chemin_info, texte.replace("TEMPSFIN 3.e-6", "TEMPSFIN %r" % T_PREMIER_CALCUL)
                     .replace("SAUVEGARDE 0", "SAUVEGARDE 1"))
            ok, debut = cc.lance(exe, ech, rep, "p", nom + ", premier calcul")
            if not ok:
                continue
            dernier = int(re.findall(r"INCREMENT DE CHARGE : (\d+)", debut)[-1])
            commande_impact(rep, modele, preneur + "\n", V_RELAIS, COEF_ENERGIE)
            with open(chemin_info) as f:
                texte = f.read()
            kv.ecrit(chemin_info, texte.replace("SAUVEGARDE 0", "SAUVEGARDE 0\n  RESTART %d" % dernier))
            ok, sortie = cc.lance(exe, ech, rep, "p", nom)
        if not ok:
            continue
        if chemin == "reprise":
            m = re.search(r"le pas critique tient compte de la raideur de penalisation du contact : (\S+) fois",
                          sortie)
            attendu = 0.109409 if modele == "3D" else 0.0895109
            ech.verifie(m is not None and "le pas critique" not in debut
                        and abs(float(m.group(1)) - attendu) <= 1e-5 * attendu,
                        "%s: le pas n'est pas abaisse (facteur %.6g) par le schema qui prend la suite"
                        % (nom, attendu))
        verifie_energies(ech, nom, modele, nom_schema, V_RELAIS, debut, sortie)


SANS_CONTACT = [("Runge-Kutta", "dynamique_Runge_Kutta"),
                ("Runge-Kutta pas pilote", "dynamique_Runge_Kutta\nPARA_TYPE_DE_CALCUL\n  pilotage_un_step_"),
                ("Bonelli", "dynamique_explicite_bonelli")]
T_PREMIERE = 1e-6  # end of the first part without contact, in the further part's rows


def refus(exe, ech):
    """The schemes without contact at the impact: every CONTACT_TYPE refused at reading, in
    the first part, in a further part after one without contact, and under combiner, with no
    advice of another type."""
    # the combined rows without the pilot: the refusal reads no parameter of the scheme
    for (nom_schema, schema), modele, cas, type_contact in [
            (s, m, c, t) for s in SANS_CONTACT for m in cea.MODELES
            for c in ("premiere partie", "partie suivante", "combiner") for t in (2, 1, 3, 4)
            if c != "combiner" or "PARA" not in s[1]]:
        nom = "%s impact %s, %s, CONTACT_TYPE %d" % (modele, nom_schema, cas, type_contact)
        calcul = schema.split("\n")[0]
        rep = kv.dossier(DOSSIER)
        if cas == "combiner":
            # its parameters are the sub-calculation's block, not the combined calculation's
            schema = ("combiner\n  liste_algorithmes_a_combiner_\n  %s\n  fin_liste_algorithmes_a_combiner_\n"
                      % calcul)
        commande_impact(rep, modele, schema + "\n", 1000.)
        chemin = os.path.join(rep, "p.info")
        with open(chemin) as f:
            texte = f.read()
        texte = texte.replace("CONTACT_TYPE 2", "CONTACT_TYPE %d" % type_contact)
        kv.ecrit(chemin, texte)
        if cas == "partie suivante":
            texte = (texte.replace("CONTACT_TYPE %d" % type_contact, "CONTACT_TYPE 0")
                     .replace("TEMPSFIN 3.e-6", "TEMPSFIN %r" % T_PREMIERE)
                     .replace("_fin_point_info_", "_suite_point_info_\ncontrole\n  TEMPSFIN 3.e-6\n"
                              "para_contact\n  CONTACT_TYPE %d\n_fin_point_info_" % type_contact))
            kv.ecrit(chemin, texte)
        ligne = [i + 1 for i, l in enumerate(texte.splitlines()) if l.strip() == "CONTACT_TYPE %d" % type_contact][-1]
        code, sortie = kv.lance(exe, rep, "p")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        attendu = "le contact n'est pas disponible pour le calcul %s " % calcul
        ech.verifie(code == 1 and attendu in sortie and "fichier p.info ligne %d" % ligne in sortie,
                    "%s: code %d, refus de la ligne %d attendu\n%s" % (nom, code, ligne, kv.fin_de_sortie(sortie)))
        ech.verifie("CONTACT_TYPE doit etre 0" in sortie and "prendre le type" not in sortie,
                    "%s: le refus doit dire CONTACT_TYPE 0 seul\n%s" % (nom, kv.fin_de_sortie(sortie)))
        temps = [float(x) for x in re.findall(r"INCREMENT DE CHARGE : \d+ +intensite \S+ +t= (\S+)", sortie)]
        if cas == "partie suivante":
            ech.verifie(bool(temps) and abs(temps[-1] - T_PREMIERE) <= 1e-12 * T_PREMIERE,
                        "%s: increments jusqu'a %s pour la fin de la premiere partie %g"
                        % (nom, temps[-1] if temps else None, T_PREMIERE))
        else:
            ech.verifie(not temps and not os.path.exists(os.path.join(rep, "p.reac")),
                        "%s: %d increments faits malgre le refus" % (nom, len(temps)))
        print("%-42s code %d, %d increments" % (nom, code, len(temps)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    refus(exe, ech)
    impacts(exe, ech)
    energies_impact(exe, ech)
    energies_pas_critique(exe, ech)
    energies_relais(exe, ech)
    facteurs = {}  # (model, factor): the step's factor the first scheme printed
    sanitise = kv.sanitise(exe)
    for modele in ("3D",) if sanitise else cea.MODELES:
        F_un, _ = cea.calcule(exe, ech, modele, None, "%s en un corps" % modele, un_corps=True, dossier=DOSSIER)
        for f in FACTEURS:
            F_ref, rep = cea.calcule(exe, ech, modele, None, "%s non_dynamique f %g" % (modele, f), penalisation=f,
                                     dossier=DOSSIER)
            if F_un is None or F_ref is None:
                continue
            nb_esclaves = len(cc.lit_cont(os.path.join(rep, "p.cont"))[0])
            tol = cea.PRESSE * (1. - F_ref / F_un)
            for (nom_schema, schema), coef in [(s, c) for c in cea.PAS for s in SCHEMAS]:
                if sanitise and (coef != 0.7 or nom_schema != "Chung-Lee"):
                    continue
                nom = "%s %s f %g pas %g" % (modele, nom_schema, f, coef)
                rep = kv.dossier(DOSSIER)
                cea.commande(rep, modele, schema, coef=coef, penalisation=f)
                if (modele, nom_schema, f, coef) in DIVERGENTS:
                    code, sortie = kv.lance(exe, rep, "p")
                    dit = "jacobien" in sortie or "plus petit que le pas de temps mini" in sortie
                    print("%-42s code %d%s" % (nom, code, ", divergence dite" if dit else ""))
                    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
                    ech.verifie(code == 1 and dit,
                                "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
                    continue
                ok, sortie = cc.lance(exe, ech, rep, "p", nom)
                if not ok:
                    continue
                F = cea.force(ech, rep, nom, modele)
                if F is None:
                    continue
                ecart = abs(F - F_ref) / F_ref
                ech.verifie(ecart <= tol, "%s: force %.9g pour la presse statique %.9g (ecart %.3g, tolerance %.3g)"
                            % (nom, F, F_ref, ecart, tol))
                n = len(cc.lit_cont(os.path.join(rep, "p.cont"))[0])
                ech.verifie(n == nb_esclaves, "%s: %d noeuds esclaves au .cont pour %d" % (nom, n, nb_esclaves))
                m = re.search(r"le pas critique tient compte de la raideur de penalisation du contact : (\S+) fois",
                              sortie)
                if ech.verifie(m is not None, "%s: le pas abaisse n'est pas dit" % nom):
                    # printed with 6 digits
                    facteur = facteurs.setdefault((modele, f), float(m.group(1)))
                    ech.verifie(abs(float(m.group(1)) - facteur) <= 1e-5 * facteur,
                                "%s: facteur du pas %s, %.6g pour les autres schemas" % (nom, m.group(1), facteur))
                print("%-42s F= %.9g (statique %.9g, ecart %.2g, tolerance %.2g), %d noeuds"
                      % (nom, F, F_ref, ecart, tol, n))
    ech.fin()


if __name__ == "__main__":
    main()
