"""Combined calculation on the cantilever of 20-node hexahedra with 27 points (the mesh of
newmark_poutre): a static sub-algorithm bends the beam under its end load, then a Newmark
sub-algorithm (average acceleration) takes the state it left and goes on once the end load
is removed. The choice function hands the increments to the static one up to t1 and to the
Newmark one after; a validation function validates every pass.

This is the release from a static deflection: the beam, at rest and bent, vibrates about
its unloaded shape with the static deflection as amplitude. Checked on the mean vertical
displacement u(t) of the loaded end, read from the deformed shapes written at every
increment (Gmsh):
  - at t1, u is the deflection of a static calculation alone on the same mesh;
  - afterwards u swings between -u(t1) and +u(t1) (3%: the higher modes excited by the
    release add to the first one), about a mean of 0;
  - the period of the upward zero crossings is within 1.5% of the first bending period of
    beam theory (within 1% in newmark_poutre, which drives the same mode by the same load).
The banner of every increment shows the step that increment advances by. Then the same run
restarted at t1 from its own restart file (RESTART at the last static increment): only the
Newmark increments are computed, ending on the end displacements of the uninterrupted run.
A constant choice of the static sub-algorithm with no validation function never validates:
the run stops after the bound of passes with its message."""
import math
import os
import re
import shutil

import kvcases as kv

L, B, H = 1000.0, 50.0, 50.0
E, NU, RHO = 210000.0, 0.3, 7.8e-9
P = 1000.0
PAS_PAR_PERIODE = 40
NB_PERIODES = 2
NB_STATIQUE = 2


def periode_theorie():
    inertie = B * H ** 3 / 12
    omega = 1.87510407 ** 2 * math.sqrt(E * inertie / (RHO * B * H * L ** 4))
    return 2 * math.pi / omega


T = periode_theorie()
DT = T / PAS_PAR_PERIODE
T1 = T / 2                      # end of the static part
TFIN = T1 + (NB_PERIODES + 0.3) * T

CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
  pseudo-homothetie_sur_les_maillages_ 0
  visualisation_references_sur_les_maillages_ 0
 fin_maillage_initial
 debut_deformee
  actif 1
 fin_deformee
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""


def maillage(rep):
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 10, 1, 1, True)
    texte = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    return texte, refs["N_BOUT"]


def commande_combinee(texte_maillage, choix="1 + (temps_courant > %r)" % (0.75 * T1), validation=True,
                      restart=0):
    fonctions = ("les_fonctions_nD\n"
                 "  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n    un_argument= temps_courant\n"
                 "    fct= %s\n  fin_parametres_fonction_expression_litterale_\n"
                 "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
                 "  fin_parametres_fonction_expression_litterale_\n" % choix)
    tete = ("TYPE_DE_CALCUL\ncombiner\n"
            "  liste_algorithmes_a_combiner_\n"
            "  non_dynamique\n"
            "  dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    beta_et_gamma= 0.25 0.5\n"
            "  fin_liste_algorithmes_a_combiner_\n"
            "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n"
            + ("    gestion_sauvegarde_ f_valide\n" if validation else ""))
    texte = kv.commande(
        texte_maillage + fonctions,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE %r\n" % RHO,
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  NORME Residu\n  PRECISION 1.e-5\n"
        "  MAXINCRE 100000\n  SAUVEGARDE 1\n" % (DT, DT, TFIN) + ("  RESTART %d\n" % restart if restart else ""),
        apres_controle="para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n"
                       "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
                       "==PARA_SPECIFIQUE_SOUS_ALGO== 1\n"
                       "controle\n  DELTAt %r\n  DELTAtMAXI %r\n"
                       "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n" % (T1 / NB_STATIQUE, T1 / NB_STATIQUE),
        tete=tete)
    # the end load is on up to t1, off after
    courbe = ("typecharge\n  TYPE4 COURBEPOLYLINEAIRE_1_D\n  Debut_des_coordonnees_des_points\n"
              "  Coordonnee dim= 2 0. 1.\n  Coordonnee dim= 2 %r 1.\n  Coordonnee dim= 2 %r 0.\n"
              "  Coordonnee dim= 2 %r 0.\n  Fin_des_coordonnees_des_points\n"
              % (T1, T1 * (1 + 1e-6), 10 * TFIN))
    return texte.replace("controle\n", courbe + "controle\n", 1)


def commande_statique(texte_maillage):
    return kv.commande(
        texte_maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE %r\n" % RHO,
        "  F_BOUT UNIFORME 0. 0. %r\n" % (-P / (B * H)),
        "  N_ENC UX UY UZ\n",
        "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n",
        tete="TYPE_DE_CALCUL\nnon_dynamique\n").replace("controle\n", "typecharge\n  TYPE3\ncontrole\n", 1)


def algo_des_increments(sortie):
    """Increment -> number of the sub-algorithm whose banner came before its last banner."""
    algo, courant = {}, None
    for ligne in sortie.splitlines():
        m = re.search(r">>>> algorithme \((\d+)\): ", ligne)
        if m:
            courant = int(m.group(1))
            continue
        m = re.search(r"INCREMENT DE CHARGE : (\d+) ", ligne)
        if m:
            algo[int(m.group(1))] = courant
    return algo


def pas_des_bannieres(sortie):
    """[(increment, dt of its banner, time advanced since the increment before)], from the last
    banner of each increment."""
    bannieres = {}
    for m in re.finditer(r"INCREMENT DE CHARGE : (\d+) .*?t= (\S+) dt= (\S+)", sortie):
        bannieres[int(m.group(1))] = (float(m.group(2)), float(m.group(3)))
    res, t_avant = [], 0.0
    for k in sorted(bannieres):
        t, dt = bannieres[k]
        res.append((k, dt, t - t_avant))
        t_avant = t
    return res


def deplacements_gmsh(chemin, noeuds):
    """Step -> (time, mean uz of the given nodes), from every $NodeData view of the file
    (real tag: the time, first integer tag: the step, 0 for the first increment drawn)."""
    with open(chemin) as f:
        lignes = f.read().splitlines()
    res = {}
    i = 0
    cibles = set(noeuds)
    while i < len(lignes):
        if lignes[i].strip() != "$NodeData":
            i += 1
            continue
        i += 1
        n = int(lignes[i]); i += 1 + n            # string tags
        n = int(lignes[i]); temps = float(lignes[i + 1]); i += 1 + n
        n = int(lignes[i]); entiers = [int(x) for x in lignes[i + 1:i + 1 + n]]; i += 1 + n
        pas, nb = entiers[0], entiers[2]
        somme, compte = 0.0, 0
        for ligne in lignes[i:i + nb]:
            mots = ligne.split()
            if int(mots[0]) in cibles:
                somme += float(mots[3])
                compte += 1
        i += nb
        if compte:
            res[pas] = (temps, somme / compte)
    return res


def mouvement(rep, sortie, noeuds, ech, nom):
    """[(sub-algorithm, t, u)] of the loaded end, in the order of the increments."""
    pos = os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos")
    if not ech.verifie(os.path.exists(pos), "%s: pas de deformee Gmsh" % nom):
        return []
    u = deplacements_gmsh(pos, noeuds)
    algo = algo_des_increments(sortie)
    # every increment is drawn, by one sub-algorithm or the other, into the same view: its
    # steps follow the increments from 0, none left empty
    incs = sorted(algo)
    ech.verifie(sorted(u) == list(range(len(incs))),
                "%s: pas de la deformee %s pour %d increments" % (nom, sorted(u)[:5], len(incs)))
    return [(algo[k],) + u[s] for s, k in enumerate(incs) if s in u]


def lance_cas(exe, rep, ech, nom):
    code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    return code, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()

    # the static deflection of the same mesh, calculation alone
    reps = kv.dossier("combiner_statique")
    texte, bout = maillage(reps)
    kv.ecrit(os.path.join(reps, "poutre.info"), commande_statique(texte))
    code, _ = lance_cas(exe, reps, ech, "statique seul")
    if code != 0:
        ech.fin()
    dpl = kv.lit_dpl(os.path.join(reps, "poutre1_dpl.points"))
    u_stat = sum(dpl[n - 1][2] for n in bout) / len(bout)
    print("fleche statique %.6g" % u_stat)

    # static then Newmark
    rep = kv.dossier("combiner")
    texte, bout = maillage(rep)
    kv.ecrit(os.path.join(rep, "poutre.info"), commande_combinee(texte))
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), CVISU)
    code, sortie = lance_cas(exe, rep, ech, "combine")
    if code != 0:
        ech.fin()
    mvt = mouvement(rep, sortie, bout, ech, "combine")
    # the banner of each increment shows the step its sub-algorithm advances by (the times
    # are printed with 6 digits)
    faux = [(k, dt, avance) for (k, dt, avance) in pas_des_bannieres(sortie) if abs(dt - avance) > 0.01 * avance]
    ech.verifie(not faux, "combine: pas affiches (increment, dt=, avance du temps) %s" % faux[:3])
    # both sub-algorithms draw into the same files: one head and one mesh in each
    for chemin in [os.path.join(rep, "poutre_Gmsh.msh"), os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos")]:
        if os.path.exists(chemin):
            with open(chemin) as f:
                texte_gmsh = f.read()
            ech.verifie(texte_gmsh.count("$MeshFormat") == 1 and texte_gmsh.count("$Nodes") == 1,
                        "combine: %s tetes %d, maillages %d" % (os.path.basename(chemin),
                                                               texte_gmsh.count("$MeshFormat"),
                                                               texte_gmsh.count("$Nodes")))
    ech.verifie([a for (a, _, _) in mvt[:NB_STATIQUE + 1]] == [1] * NB_STATIQUE + [2]
                and {a for (a, _, _) in mvt[NB_STATIQUE:]} == {2},
                "combine: suite des sous algorithmes %s" % [a for (a, _, _) in mvt])
    statique = [(t, u) for (a, t, u) in mvt if a == 1]
    dyna = [(t, u) for (a, t, u) in mvt if a == 2]
    if ech.verifie(statique and len(dyna) >= NB_PERIODES * PAS_PAR_PERIODE,
                   "combine: %d increments statiques, %d dynamiques" % (len(statique), len(dyna))):
        t1, u1 = statique[-1]
        ech.verifie(abs(t1 - T1) <= 1e-9 * T1, "combine: fin de la partie statique en %r au lieu de %r" % (t1, T1))
        ech.verifie(abs(u1 - u_stat) <= 1e-6 * abs(u_stat), "combine: fleche en t1 %r au lieu de %r" % (u1, u_stat))
        # the first Newmark step starts from the static deflection, at rest
        ech.verifie(abs(dyna[0][1] - u_stat) <= 0.05 * abs(u_stat) and dyna[0][1] > u_stat,
                    "combine: premier pas de Newmark en %r, depuis %r" % (dyna[0][1], u_stat))
        us = [u for (_, u) in dyna]
        print("amplitude: min %.6g max %.6g (fleche %.6g)" % (min(us), max(us), u_stat))
        ech.verifie(abs(max(us) + u_stat) <= 0.03 * abs(u_stat),
                    "combine: u monte a %r au lieu de %r" % (max(us), -u_stat))
        ech.verifie(abs(min(us + [u1]) - u_stat) <= 0.03 * abs(u_stat),
                    "combine: u descend a %r au lieu de %r" % (min(us + [u1]), u_stat))
        ech.verifie(abs(0.5 * (max(us) + min(us + [u1]))) <= 0.03 * abs(u_stat),
                    "combine: vibration autour de %r au lieu de 0" % (0.5 * (max(us) + min(us + [u1]))))
        passages = []
        for (t0, e0), (t1_, e1) in zip(dyna, dyna[1:]):
            if e0 < 0.0 <= e1:
                passages.append(t0 + (0.0 - e0) / (e1 - e0) * (t1_ - t0))
        if ech.verifie(len(passages) >= NB_PERIODES, "combine: %d passages par 0 seulement" % len(passages)):
            periode = (passages[-1] - passages[0]) / (len(passages) - 1) if len(passages) > 1 else 0.0
            # released at its lowest, the end crosses 0 upwards a quarter of a period later
            quart = passages[0] - T1
            ecart = (periode - T) / T
            print("periode calculee %.6g, theorie %.6g, ecart %.3f %%; premier passage a %.4g periode"
                  % (periode, T, 100 * ecart, quart / T))
            ech.verifie(abs(ecart) <= 0.015, "combine: periode %.6g au lieu de %.6g" % (periode, T))
            ech.verifie(abs(quart / T - 0.25) <= 0.02, "combine: premier passage a %.4g periode" % (quart / T))

    # restart at the last static increment from the run's own restart file
    rep2 = kv.dossier("combiner_reprise")
    for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI", "poutre.CVisu"]:
        shutil.copy(os.path.join(rep, f), rep2)
    kv.ecrit(os.path.join(rep2, "poutre.info"), commande_combinee(texte, restart=NB_STATIQUE))
    code, sortie2 = lance_cas(exe, rep2, ech, "reprise")
    if code == 0:
        incs = sorted(algo_des_increments(sortie2))
        ech.verifie(incs and incs[0] == NB_STATIQUE + 1, "reprise: premier increment %s" % incs[:1])
        algos2 = set(re.findall(r">>>> algorithme \((\d)\): (\S+)", sortie2))
        ech.verifie(algos2 == {("2", "dynamique_implicite")}, "reprise: sous algorithmes %s" % algos2)
        d1 = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
        d2 = kv.lit_dpl(os.path.join(rep2, "poutre1_dpl.points"))
        ecart = max(abs(a - b) for p, q in zip(d1, d2) for a, b in zip(p, q))
        print("reprise: ecart maxi des deplacements finaux %.3g" % ecart)
        ech.verifie(len(d1) == len(d2) and ecart <= 1e-6 * abs(u_stat),
                    "reprise: deplacements finaux differents (ecart %.3g)" % ecart)

    # no function: each increment is computed by sub-algorithm 1, which does not validate it,
    # then by sub-algorithm 2, which does; the result is that of the static calculation alone
    rep4 = kv.dossier("combiner_sequence")
    texte4, bout4 = maillage(rep4)
    seq = commande_statique(texte4).replace(
        "TYPE_DE_CALCUL\nnon_dynamique\n",
        "TYPE_DE_CALCUL\ncombiner\n  liste_algorithmes_a_combiner_\n  non_dynamique\n  non_dynamique\n"
        "  fin_liste_algorithmes_a_combiner_\n")
    kv.ecrit(os.path.join(rep4, "poutre.info"), seq)
    code, sortie4 = lance_cas(exe, rep4, ech, "sequence")
    if code == 0:
        suite = re.findall(r">>>> algorithme \((\d)\): non_dynamique.*?INCREMENT DE CHARGE : (\d+) ", sortie4, re.S)
        ech.verifie(suite == [("1", "1"), ("2", "1"), ("1", "2"), ("2", "2")], "sequence: passes %s" % suite)
        d4 = kv.lit_dpl(os.path.join(rep4, "poutre1_dpl.points"))
        u4 = sum(d4[n - 1][2] for n in bout4) / len(bout4)
        ech.verifie(abs(u4 - u_stat) <= 1e-6 * abs(u_stat), "sequence: fleche %r au lieu de %r" % (u4, u_stat))

    # a static sub-algorithm chosen for ever with no validation function never validates
    rep3 = kv.dossier("combiner_sans_validation")
    texte3, _ = maillage(rep3)
    kv.ecrit(os.path.join(rep3, "poutre.info"), commande_combinee(texte3, choix="1", validation=False))
    # the output during the calculation is asked: its orders come with it
    kv.ecrit(os.path.join(rep3, "poutre.CVisu"), CVISU)
    code, sortie3 = kv.lance(exe, rep3, "poutre", attente=1800)
    ech.verifie(not kv.rapport_sanitizer(sortie3), "sans validation: rapport du sanitizer\n" + kv.fin_de_sortie(sortie3))
    ech.verifie(code == 1, "sans validation: code de sortie %d" % code)
    ech.verifie(re.search(r"\d+ passes consecutives sans validation \(dernier algo choisi: 1 non_dynamique\)",
                          sortie3) is not None, "sans validation: message absent\n" + kv.fin_de_sortie(sortie3))
    ech.fin()


if __name__ == "__main__":
    main()
