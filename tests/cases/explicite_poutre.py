"""Central difference (dynamique_explicite, variant 3) and Zhai (dynamique_explicite_zhai, its
defaults) on a cantilever of 1000 x 100 x 100 in five 20-node hexahedra with 8 points, with a
lumped mass and no damping. The end load is on from time 0 on the beam at rest (TYPE3,
TEMPS_MINI below 0 so that the pass at zero step finds it): the beam vibrates about its
static deflection with that deflection as amplitude, the motion of a release from it,
mirrored. The step is half the critical step (DELTAt COEF_PASCRITIQUE 0.5), some 10000 steps a
period: below the critical step of every shape the motion goes through, so a restarted run
takes the same steps as the uninterrupted one. The work of the end load is P times the mean end deflection; its period is the one
of the sine that fits it best over the run (1.1 periods of the beam theory), the crossings of
its mean giving the start of the search. Checked:
  - over the run the balance E_cin + E_int - E_ext of both schemes stays within 1e-3 of the
    largest strain energy;
  - the period of the central difference and of Zhai's scheme is within 1% of the Newmark
    run's (average acceleration, the same mesh and mass) and within 3% of beam theory,
    T = 2 pi / (1.8751^2 sqrt(E I / (rho A L^4)));
  - the deformed shape is written to Gmsh during the calculation, one view every 20
    increments;
  - a run restarted at a saved increment of its own restart file ends, energies and last
    deformed shape, digit for digit as the uninterrupted run."""
import math
import os
import re
import shutil

import kvcases as kv

L, B, H = 1000.0, 50.0, 50.0
E, NU, RHO = 210000.0, 0.3, 7.8e-9
P = 1000.0
# (side of the square section, elements along the beam, element kind, quadratic): the mesh of
# newmark_poutre, and the coarser, stouter one of the runs here
ANCIEN = (50.0, 10, "HEXAEDRE QUADRATIQUE _cm27pti", True)
RAPIDE = (100.0, 5, "HEXAEDRE QUADRATIQUE", True)
DUREE = 1.1  # periods of the beam theory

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


def periode_theorie(cote=B):
    inertie = cote ** 4 / 12
    omega = 1.87510407 ** 2 * math.sqrt(E * inertie / (RHO * cote * cote * L ** 4))
    return 2 * math.pi / omega


def texte_commande(rep, tete, controle, dynamique, frequence=0, poutre=ANCIEN):
    cote, nx, genre, quadratique = poutre
    coords, elements, refs = kv.genere_maillage.poutre(L, cote, cote, nx, 1, 1, quadratique)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, genre, refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE %r\n" % RHO,
        "  F_BOUT UNIFORME 0. 0. %r TEMPS_MINI= -1.\n" % (-P / (cote * cote)),
        "  N_ENC UX UY UZ\n", controle,
        apres_controle="para_dedies_dynamique\n" + dynamique +
                       "para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n  FREQUENCE_SORTIE_FIL_DU_CALCUL %d\n" % frequence + ""
                       "para_energie\n  AFFICHE_INCR_ENERGIE 1\n",
        tete=tete)
    return texte.replace("controle\n", "typecharge\n  TYPE3\ncontrole\n", 1)


def energies_par_increment(sortie):
    """(t, cin, int, ext, bilan) of each step: the last energies printed after its banner."""
    pas = {}
    courant = None
    for ligne in sortie.splitlines():
        m = re.search(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+)", ligne)
        if m:
            courant = (int(m.group(1)), float(m.group(2)))
            continue
        m = re.search(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)", ligne)
        if m and courant is not None:
            pas[courant[0]] = (courant[1],) + tuple(float(x) for x in m.groups())
    return [pas[k] for k in sorted(pas)]


def ajuste_sinus(t, u, omega):
    """Least-squares fit of u by a + b cos(omega t) + c sin(omega t): the sum of the squared
    residuals and the amplitude."""
    f = [(1.0, math.cos(omega * x), math.sin(omega * x)) for x in t]
    normale = [[sum(g[i] * g[j] for g in f) for j in range(3)] for i in range(3)]
    second = [sum(g[i] * y for g, y in zip(f, u)) for i in range(3)]
    inv = kv.inverse(normale)
    coef = [sum(inv[i][j] * second[j] for j in range(3)) for i in range(3)]
    return sum((coef[0] + coef[1] * g[1] + coef[2] * g[2] - y) ** 2 for g, y in zip(f, u)), math.hypot(coef[1], coef[2])


def periode(pas):
    """Period of the sine that fits E_ext best (a scan of +-20% about twice the spacing of the
    crossings of its mean, then a golden-section search), or None when E_ext does not cross
    its mean twice or the sine leaves more than 5% of the amplitude unexplained (rms)."""
    t = [p[0] for p in pas]
    ext = [p[3] for p in pas]
    milieu = 0.5 * (max(ext) + min(ext))
    passages = [t0 + (milieu - e0) / (e1 - e0) * (t1 - t0)
                for t0, t1, e0, e1 in zip(t, t[1:], ext, ext[1:]) if (e0 - milieu) * (e1 - milieu) < 0.0]
    if len(passages) < 2:
        return None
    w0 = math.pi * (len(passages) - 1) / (passages[-1] - passages[0])

    def residu(omega):
        return ajuste_sinus(t, ext, omega)[0]
    grille = [w0 * (0.8 + 0.4 * k / 80) for k in range(81)]
    k = min(range(len(grille)), key=lambda i: residu(grille[i]))
    a, b = grille[max(k - 1, 0)], grille[min(k + 1, len(grille) - 1)]
    g = (math.sqrt(5) - 1) / 2
    c, d = b - g * (b - a), a + g * (b - a)
    rc, rd = residu(c), residu(d)
    while b - a > 1e-10 * w0:
        if rc < rd:
            b, d, rd = d, c, rc
            c = b - g * (b - a)
            rc = residu(c)
        else:
            a, c, rc = c, d, rd
            d = a + g * (b - a)
            rd = residu(d)
    omega = 0.5 * (a + b)
    somme, amplitude = ajuste_sinus(t, ext, omega)
    ecart = math.sqrt(somme / len(t)) / amplitude
    print("periode ajustee %.6g, residu rms %.3g de l'amplitude" % (2 * math.pi / omega, ecart))
    return 2 * math.pi / omega if ecart < 0.05 else None


def lance(exe, rep, ech, nom):
    code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    return code, sortie


def derniere_vue(chemin):
    """Lines of the last $NodeData block of a Gmsh file, its time and values, without the
    number of the view (the views of a restarted run are counted from its start)."""
    with open(chemin) as f:
        texte = f.read()
    debut = texte.rfind("$NodeData")
    if debut < 0:
        return []
    lignes = texte[debut:texte.find("$EndNodeData", debut)].splitlines()
    i = 1
    i += 1 + int(lignes[i])       # string tags
    i += 1 + int(lignes[i])       # real tags: the time
    return lignes[:i + 1] + lignes[i + 2:]


def periode_newmark(exe, ech, poutre=RAPIDE, masse="  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"):
    """Period of the Newmark run (80 steps a period) over DUREE periods."""
    T = periode_theorie(poutre[0])
    repn = kv.dossier("explicite_newmark")
    kv.ecrit(os.path.join(repn, "poutre.info"), texte_commande(
        repn, "TYPE_DE_CALCUL\ndynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n",
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  NORME Residu/PVExterne\n  PRECISION 1.e-7\n"
        "  MAXINCRE 100000\n  SAUVEGARDE 0\n" % (T / 80, T / 80, DUREE * T), masse, poutre=poutre))
    code, sortie = lance(exe, repn, ech, "newmark")
    t = periode(energies_par_increment(sortie)) if code == 0 else None
    ech.verifie(t is not None, "newmark: pas de periode")
    return t


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    T = periode_theorie(RAPIDE[0])
    lumped = "  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
    sauvegarde = 2000

    t_newmark = periode_newmark(exe, ech)
    print("periode newmark %s, theorie %.6g" % (t_newmark, T))

    def verifie_periode(nom, pas):
        tp = periode(pas)
        if ech.verifie(tp is not None, "%s: pas de periode" % nom):
            print("periode %s %.6g, newmark %s, theorie %.6g" % (nom, tp, t_newmark, T))
            ech.verifie(abs(tp - T) <= 0.03 * T, "%s: periode %.6g, theorie %.6g" % (nom, tp, T))
            if t_newmark is not None:
                ech.verifie(abs(tp - t_newmark) <= 0.01 * t_newmark,
                            "%s: periode %.6g, newmark %.6g" % (nom, tp, t_newmark))

    def verifie_bilan(nom, pas):
        bilan = max(abs(c + i - e) for (_, c, i, e, _) in pas)
        relatif = bilan / max(i for (_, _, i, _, _) in pas)
        print("%s: ecart d'energie maxi %.3g (relatif %.3g) sur %d pas" % (nom, bilan, relatif, len(pas)))
        ech.verifie(relatif <= 1e-3, "%s: energie non conservee: ecart relatif %.3g" % (nom, relatif))

    # the central difference, its deformed shapes in Gmsh every 20 increments, saved every
    # 2000
    explicite = "TYPE_DE_CALCUL\ndynamique_explicite\n"
    rep = kv.dossier("explicite_poutre")
    controle = "  DELTAt COEF_PASCRITIQUE 0.5\n  TEMPSFIN %r\n  MAXINCRE 1000000\n  SAUVEGARDE %d\n" % (DUREE * T,
                                                                                                  sauvegarde)
    kv.ecrit(os.path.join(rep, "poutre.info"), texte_commande(rep, explicite, controle, lumped, 20, RAPIDE))
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), CVISU)
    code, sortie = lance(exe, rep, ech, "explicite")
    pas = energies_par_increment(sortie) if code == 0 else []
    if ech.verifie(len(pas) > 100, "explicite: %d pas" % len(pas)):
        verifie_periode("explicite", pas)
        verifie_bilan("explicite", pas)
    pos = os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos")
    if ech.verifie(os.path.exists(pos), "explicite: pas de deformee Gmsh"):
        with open(pos) as f:
            nb_vues = f.read().count("$NodeData")
        ech.verifie(nb_vues >= len(pas) // 20, "explicite: %d vues pour %d pas" % (nb_vues, len(pas)))

    # restarted at a saved increment of that run
    if code == 0 and len(pas) > sauvegarde:
        repr_ = kv.dossier("explicite_reprise")
        for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI", "poutre.CVisu"]:
            if os.path.exists(os.path.join(rep, f)):
                shutil.copy(os.path.join(rep, f), repr_)
        kv.ecrit(os.path.join(repr_, "poutre.info"),
                 texte_commande(repr_, explicite, controle + "  RESTART %d\n" % sauvegarde, lumped, 20, RAPIDE))
        coder, sortier = lance(exe, repr_, ech, "reprise")
        if coder == 0:
            pr = energies_par_increment(sortier)
            ech.verifie(pr and pr[-1] == pas[-1], "reprise: dernieres energies %s au lieu de %s"
                        % (pr[-1:] if pr else None, pas[-1]))
            premier = re.search(r"INCREMENT DE CHARGE : (\d+) ", sortier)
            ech.verifie(premier is not None and int(premier.group(1)) == sauvegarde + 1,
                        "reprise: premier increment %s" % (premier.group(1) if premier else None))
            posr = os.path.join(repr_, "poutre_Gmsh", "poutre_deplace_Gmsh.pos")
            ech.verifie(os.path.exists(posr) and derniere_vue(posr) == derniere_vue(pos),
                        "reprise: derniere deformee differente")

    # Zhai's scheme, its defaults
    repz = kv.dossier("explicite_zhai")
    kv.ecrit(os.path.join(repz, "poutre.info"), texte_commande(
        repz, "TYPE_DE_CALCUL\ndynamique_explicite_zhai\n",
        "  DELTAt COEF_PASCRITIQUE 0.5\n  TEMPSFIN %r\n  MAXINCRE 1000000\n  SAUVEGARDE 0\n" % (DUREE * T), lumped,
        0, RAPIDE))
    codez, sortiez = lance(exe, repz, ech, "zhai")
    pasz = energies_par_increment(sortiez) if codez == 0 else []
    if ech.verifie(len(pasz) > 100, "zhai: %d pas" % len(pasz)):
        verifie_periode("zhai", pasz)
        verifie_bilan("zhai", pasz)

    ech.fin()


if __name__ == "__main__":
    main()
