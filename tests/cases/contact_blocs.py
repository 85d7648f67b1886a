"""Two blocks of hexahedra pressed together by a uniform pressure, node to face: the upper
block HAUT (slave, its bottom nodes N_BAS) stands on the lower block BAS (master, its top
faces F_HAUT), both [0, 1] x [0, 1] x unit height, steel, held on x = 0 (UX), y = 0 (UY) and
the lower block on z = 0 (UZ). Under the pressure p on the top of HAUT the pair is in
uniaxial stress, as one block [0, 1] x [0, 1] x [0, 2] of the same elements (the monolithic
run), whose displacements are the reference:
  - penalty (CONTACT_TYPE 2, penalty factor of the kind S^2/V K of the master element):
    every node within the penalty's compliance of the monolithic block, that is within the
    largest penetration F / (f K S^2 / V), itself under 1 % of the displacement of the top;
  - linear conditions (CONTACT_TYPE 1): the monolithic displacements exactly (1e-9)
    (contact_conditions_lineaires);
  - the .cont reactions of the slave nodes add up to the load (the pressure on the top face
    as it has grown with the lateral expansion), and the contact force at the nodes in the
    Gmsh views (FORCE_CONTACT, read as text and by the gmsh module) too; the contact flag
    NOEUD_PROJECTILE_EN_CONTACT is 100 on the slave nodes and 0 elsewhere;
  - a run restarted at increment 2 goes through the same increments and ends digit for
    digit as the full run, converged to 1e-9, and writes the same contact records
    (contact_reprise);
  - the same pair as a Newmark calculation (Rayleigh damping, the load ramped over many
    periods of the blocks) ends at the static answer within 1 % (contact_newmark).
This script runs the penalty variant; contact_conditions_lineaires, contact_reprise and
contact_newmark run the others."""
import filecmp
import math
import os
import re
import shutil

import contact_commun as cc
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
P = 10.0
N = 2                       # elements per side of each block
FACT = 100.0                # penalty factor f
ITERATIONS_REDUIT = 3       # few enough for the step control to reduce the step (reprise_pas_reduit)
NU_REDUIT = 0.3
K = E / (3 * (1 - 2 * NU))  # bulk modulus of the penalty of kind 2


def maillages(rep, monolithique):
    """The records reading the meshes, and {node (mesh, number): (x, y, z)}."""
    lignes = cc.grille(0.0, 1.0, N)
    if monolithique:
        c, e, r = cc.bloc(lignes, lignes, cc.grille(0.0, 2.0, 2 * N))
        return cc.ecrit_maillage(rep, "un", "UN", c, e, "HEXAEDRE LINEAIRE", r), \
            {(1, n): x for n, x in enumerate(c, 1)}
    ch, eh, rh = cc.bloc(lignes, lignes, cc.grille(1.0, 2.0, N))
    cb, eb, rb = cc.bloc(lignes, lignes, cc.grille(0.0, 1.0, N))
    texte = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
             + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
    pos = {(1, n): x for n, x in enumerate(ch, 1)}
    pos.update({(2, n): x for n, x in enumerate(cb, 1)})
    return texte, pos


def commande(rep, type_contact, type_calcul="non_dynamique", controle=None, autres="", typecharge="", nu=None):
    nu = NU if nu is None else nu
    texte_m, pos = maillages(rep, type_contact is None)
    # 1e-9 of the reaction: a few times the rounding of the penalty forces (the penalty of
    # about 1e7 times the rounding of coordinates of order 1)
    controle = controle or "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
    if type_contact is None:
        texte = kv.commande(texte_m, ("  E_TOUT ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, nu)),
                            "  E_TOUT %r\n" % RHO, "  F_HAUT PRESSION %r\n" % P,
                            "  N_BAS UZ\n  N_X0 UX\n  N_Y0 UY\n", controle)
        return texte, pos
    deux = lambda m, l: "".join("  nom_mail= %s %s\n" % (nom, l) for nom in m)
    texte = cc.commande(
        type_calcul, texte_m, 1,
        deux(("HAUT", "BAS"), "E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (E, nu),
        deux(("HAUT", "BAS"), "E_TOUT %r" % RHO),
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
        "  nom_mail= HAUT F_HAUT PRESSION %r\n" % P,
        "  nom_mail= BAS N_BAS UZ\n" + deux(("HAUT", "BAS"), "N_X0 UX") + deux(("HAUT", "BAS"), "N_Y0 UY"),
        typecharge + controle,
        "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION %r\n" % (type_contact, FACT),
        autres=autres)
    return texte, pos


def deplacements(rep, racine, nb):
    u = {}
    for m in range(1, nb + 1):
        for n, v in enumerate(kv.lit_dpl(os.path.join(rep, "%s%d_dpl.points" % (racine, m))), 1):
            u[(m, n)] = v
    return u


def controle_precis(precision):
    return "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %r\n  SAUVEGARDE 0\n" % precision


def reference(exe, ech, precision=None):
    rep = kv.dossier("contact_blocs_un")
    texte, pos = commande(rep, None, controle=controle_precis(precision) if precision else None)
    kv.ecrit(os.path.join(rep, "un.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "un", "bloc monolithique")
    if not ok:
        ech.fin()
    u = deplacements(rep, "un", 1)
    return {tuple(round(c, 9) for c in pos[k]): u[k] for k in u}


def compare(ech, nom, u, pos, ref, tolerance):
    """Largest difference with the monolithic block (the coincident nodes of the interface
    both compared with the one node of the monolithic block there)."""
    ecart = max(max(abs(a - b) for a, b in zip(u[k], ref[tuple(round(c, 9) for c in pos[k])])) for k in u)
    utop = max(abs(v[2]) for v in ref.values())
    print("%s: ecart maxi %.3g (deplacement du haut %.6g, tolerance %.3g)" % (nom, ecart, utop, tolerance))
    ech.verifie(ecart <= tolerance, "%s: ecart %.3g au bloc monolithique, tolerance %.3g" % (nom, ecart, tolerance))
    return utop


def penalite(exe, ech, ref):
    rep = kv.dossier("contact_blocs_penalite")
    texte, pos = commande(rep, 2, autres="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n")
    kv.ecrit(os.path.join(rep, "blocs.info"), texte)
    kv.ecrit(os.path.join(rep, "blocs.CVisu"), cc.cvisu_gmsh("FORCE_CONTACT NOEUD_PROJECTILE_EN_CONTACT"))
    ok, _ = cc.lance(exe, ech, rep, "blocs", "penalite")
    if not ok:
        return
    u = deplacements(rep, "blocs", 2)
    # master element of side h: S^2 / V = h; an inner slave node carries p h^2
    h = 1.0 / N
    penetration = P * h * h / (FACT * K * h)
    utop = compare(ech, "penalite", u, pos, ref, penetration * (1 + 1e-6))
    ech.verifie(penetration < 0.01 * utop, "penalite: penetration %.3g trop grande" % penetration)
    # the penetration is there: the slave nodes went into the lower block
    saut = max(u[(2, n + N * (N + 1) ** 2)][2] - u[(1, n)][2] for n in range(1, (N + 1) ** 2 + 1))
    ech.verifie(0 < saut <= penetration * (1 + 1e-6), "penalite: saut a l'interface %.3g, compliance %.3g"
                % (saut, penetration))
    # the .cont reactions balance the load: the pressure on the top face as it has grown
    # with the lateral expansion
    dx = max(u[(1, n)][0] for n in range(1, len(u) + 1) if (1, n) in u)
    dy = max(u[(1, n)][1] for n in range(1, len(u) + 1) if (1, n) in u)
    charge = P * (1 + dx) * (1 + dy)
    esclaves, maitres = cc.lit_cont(os.path.join(rep, "blocs.cont"))
    somme = [sum(f[2][c] for f in esclaves) for c in range(3)]
    print("penalite: %d reactions de contact, somme %s, charge %.9g" % (len(esclaves), somme, charge))
    ech.verifie(len(esclaves) == (N + 1) ** 2, "penalite: %d reactions au lieu de %d" % (len(esclaves), (N + 1) ** 2))
    ech.verifie(abs(somme[2] - charge) <= 1e-6 * P and abs(somme[0]) + abs(somme[1]) <= 1e-6 * P,
                "penalite: reactions de contact %s au lieu de (0, 0, %.9g)" % (somme, charge))
    somme_m = sum(f[2][2] for f in maitres)
    ech.verifie(abs(somme_m + charge) <= 1e-6 * P, "penalite: forces sur les noeuds maitres %.9g au lieu de %.9g"
                % (somme_m, -charge))
    gmsh_contact(ech, rep, "blocs", charge)


def gmsh_contact(ech, rep, racine, charge):
    """The contact force at the nodes of the Gmsh views: the last step adds up to the load,
    read by the gmsh module and by the text of the file."""
    import gmsh
    chemin = os.path.join(rep, racine + "_Gmsh", racine + "_FORCE_CONTACT_evolue_noe_Gmsh.pos")
    if not ech.verifie(os.path.exists(chemin), "gmsh: pas de fichier %s" % os.path.basename(chemin)):
        return
    pas = cc.vues_gmsh(chemin, "FORCE_CONTACT")
    temps, f = pas[-1]
    somme = [sum(v[c] for v in f.values()) for c in range(3)]
    ech.verifie(abs(temps - 1.0) < 1e-12 and abs(somme[2] - charge) <= 1e-6 * P,
                "gmsh: FORCE_CONTACT au temps %g, somme %s au lieu de (0, 0, %.9g)" % (temps, somme, charge))
    charges = sum(1 for v in f.values() if abs(v[2]) > 1e-9 * P)
    ech.verifie(charges == (N + 1) ** 2, "gmsh: %d noeuds portent une force de contact" % charges)
    gmsh.initialize()
    gmsh.option.setNumber("General.Terminal", 0)
    try:
        gmsh.open(chemin)
        vue = gmsh.view.getTags()[-1]
        nb = int(gmsh.option.getNumber("View[%d].NbTimeStep" % gmsh.view.getIndex(vue)))
        _, tags, data, _, _ = gmsh.view.getModelData(vue, nb - 1)
        total = sum(d[2] for d in data)
        ech.verifie(len(tags) > 0 and abs(total - charge) <= 1e-6 * P,
                    "gmsh (module): somme des forces de contact %.9g au lieu de %.9g" % (total, charge))
    except Exception as e:
        ech.verifie(False, "gmsh (module): %s" % e)
    gmsh.finalize()
    drapeau = cc.vues_gmsh(os.path.join(rep, racine + "_Gmsh", racine + "_NOEUD_PROJECTILE_EN_CONTACT_evolue_noe_Gmsh.pos"),
                           "NOEUD_PROJECTILE_EN_CONTACT")[-1][1]
    ech.verifie(sorted(set(v[0] for v in drapeau.values())) == [0.0, 100.0]
                and sum(1 for v in drapeau.values() if v[0] == 100.0) == (N + 1) ** 2,
                "gmsh: NOEUD_PROJECTILE_EN_CONTACT %s" % sorted(set(v[0] for v in drapeau.values())))


def conditions_lineaires(exe, ech):
    # both runs converged to 1e-10: the difference is then that of the two solves alone
    ref = reference(exe, ech, 1.e-10)
    rep = kv.dossier("contact_blocs_cl")
    texte, pos = commande(rep, 1, controle=controle_precis(1.e-10))
    kv.ecrit(os.path.join(rep, "blocs.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "blocs", "conditions lineaires")
    if ok:
        utop = max(abs(v[2]) for v in ref.values())
        compare(ech, "conditions lineaires", deplacements(rep, "blocs", 2), pos, ref, 1e-9 * utop)


def reprise(exe, ech, reduit=False):
    """Increments saved, then a restart on a copy of the files: the restarted run goes
    through the same increments with the same steps and ends with the same results, digit for
    digit; the contact part and the energies of the records it writes are those of the
    uninterrupted run. Without reduit: 4 steps asked for, restart at increment 2, converged
    to 1e-9 of the reaction. reduit: with few iterations allowed, each increment converges
    slowly and the step control reduces the step given at every increment; the restart at
    increment 3 goes on with the reduced step and the control's counters of the record."""
    nu = NU_REDUIT if reduit else NU
    k = 3 if reduit else 2
    def controle(restart):
        if reduit:
            texte = "  DELTAt 0.5\n  TEMPSFIN 2.\n  ITERATIONS %d\n  PRECISION 1.e-6\n" % ITERATIONS_REDUIT
        else:
            texte = "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-9\n"
        return texte + "  SAUVEGARDE 1\n" + ("  RESTART %d\n" % k if restart else "")
    autres = ""  # the default start of each increment from the previous one's change
    rep1 = kv.dossier("contact_blocs_reprise_1")
    texte, _ = commande(rep1, 2, controle=controle(False), autres=autres, nu=nu)
    kv.ecrit(os.path.join(rep1, "blocs.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep1, "blocs", "reprise, calcul complet")
    if not ok:
        return
    rep2 = kv.dossier("contact_blocs_reprise_2")
    for f in ["haut.kor", "haut.lis", "bas.kor", "bas.lis", "blocs.BI", "blocs.PI"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    kv.ecrit(os.path.join(rep2, "blocs.info"), commande(rep2, 2, controle=controle(True), autres=autres, nu=nu)[0])
    ok, sortie2 = cc.lance(exe, ech, rep2, "blocs", "reprise")
    if not ok:
        return
    def pas(texte):
        return re.findall(r"INCREMENT DE CHARGE : (\d+) .*? dt= (\S+)", texte)
    complet, repris = pas(sortie), pas(sortie2)
    print("reprise%s: calcul complet %s, reprise %s" % (", pas reduit" if reduit else "", complet, repris))
    if reduit:
        # the full run reduced the step before the first increment restarted
        ech.verifie(len(complet) > k + 1 and float(complet[k][1]) < 0.5,
                    "reprise: le pas n'a pas ete reduit avant l'increment %d (%s)" % (k + 1, complet))
    suite = [p for p in complet if int(p[0]) > k]
    ech.verifie(suite and repris == suite, "reprise: increments et pas %s au lieu de %s" % (repris, suite))
    for f in ["blocs1_dpl.points", "blocs2_dpl.points", "blocs.cont", "blocs.reac", "blocs.res"]:
        a, b = os.path.join(rep1, f), os.path.join(rep2, f)
        ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False), "reprise: %s differe du calcul complet" % f)
    # the records of the restarted run: the contact elements, the energies
    for debut, fin, quoi in (("LesContacts: taille", "tps_rech_contact:", "contacts"),
                             ("energies:_cin=", "pas_de_temps_en_cours=", "energies")):
        e1 = kv.enregistrements(os.path.join(rep1, "blocs.BI"), debut, fin)
        e2 = kv.enregistrements(os.path.join(rep2, "blocs.BI"), debut, fin)
        apres = [i for i in sorted(e1) if i > k]
        ech.verifie(apres and all(e2.get(i) == e1[i] for i in apres),
                    "reprise: %s des enregistrements %s differents du calcul complet (%s)"
                    % (quoi, apres, [i for i in apres if e2.get(i) != e1[i]]))


def newmark(exe, ech, ref):
    """Rayleigh damping C = nu (M + c K): nu a fifth of the first angular frequency's double
    (mass part: damping ratio 0.1 of the first mode), c K adding 0.05 at the first mode and
    damping the stiff modes of the penalty, which the mass part leaves undamped; the load
    ramped over 50 periods and held 10 more."""
    # first axial period of the pair, fixed at z = 0, free at z = 2: T = 4 L / c
    c = math.sqrt(E * (1 - NU) / ((1 + NU) * (1 - 2 * NU) * RHO))
    T = 4 * 2.0 / c
    omega = 2 * math.pi / T
    nu = 0.2 * omega
    dt = T / 10
    rampe = 50 * T
    rep = kv.dossier("contact_blocs_newmark")
    texte, pos = commande(
        rep, 2, type_calcul="dynamique_implicite",
        controle="  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-5\n"
                 "  NORME Residu/maxPVI\n"
                 "  MAXINCRE 100000\n  SAUVEGARDE 0\n" % (dt, dt, rampe + 10 * T),
        autres="para_dedies_dynamique\n  AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1\n  VISCOSITE_ARTIFICIELLE %r\n"
               "  COEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR %r\n" % (nu, 0.5 / omega ** 2),
        typecharge="")
    texte = texte.replace("controle\n", "typecharge\n  TYPE1 %r\ncontrole\n" % rampe, 1)
    kv.ecrit(os.path.join(rep, "blocs.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "blocs", "newmark", attente=1800)
    if not ok:
        return
    u = deplacements(rep, "blocs", 2)
    utop = max(abs(v[2]) for v in ref.values())
    compare(ech, "newmark", u, pos, ref, 0.01 * utop)


def main(variantes=("penalite",)):
    """Runs the variants named (penalite, conditions, reprise, reprise_pas_reduit, newmark); the other contact
    cases of the two blocks call it with theirs."""
    exe = kv.kvpp()
    ech = kv.Echecs()
    ref = reference(exe, ech) if set(variantes) - {"reprise", "reprise_pas_reduit", "conditions"} else None
    for v in variantes:
        {"penalite": lambda: penalite(exe, ech, ref),
         "conditions": lambda: conditions_lineaires(exe, ech),
         "reprise": lambda: reprise(exe, ech),
         "reprise_pas_reduit": lambda: reprise(exe, ech, reduit=True),
         "newmark": lambda: newmark(exe, ech, ref)}[v]()
    ech.fin()


if __name__ == "__main__":
    main()
