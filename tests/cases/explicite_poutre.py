"""Central difference (dynamique_explicite, variant 3) on the cantilever of 20-node
hexahedra with 27 points (the mesh of newmark_poutre and combiner_statique_newmark), with a
lumped mass and no damping. The end load is on from time 0 on the beam at rest (TYPE3,
TEMPS_MINI below 0 so that the pass at zero step finds it): the beam vibrates about its
static deflection with that deflection as amplitude, the motion of a release from it,
mirrored. The step is half the critical step (DELTAt COEF_PASCRITIQUE 0.5). Checked:
  - over its first period (some 10000 steps) the balance E_cin + E_int - E_ext stays within
    1e-3 of the largest strain energy;
  - the period of the work of the end load (P times the mean end deflection) is within 1% of
    the Newmark run's (average acceleration, the same mesh, newmark_poutre's data: within 1%
    of beam theory) and within 3% of beam theory, T = 2 pi / (1.8751^2 sqrt(E I / (rho A L^4)));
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
NB_PERIODES = 1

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


def periode_theorie():
    inertie = B * H ** 3 / 12
    omega = 1.87510407 ** 2 * math.sqrt(E * inertie / (RHO * B * H * L ** 4))
    return 2 * math.pi / omega


def texte_commande(rep, tete, controle, dynamique, frequence=0):
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, 10, 1, 1, True)
    maillage = kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE %r\n" % RHO,
        "  F_BOUT UNIFORME 0. 0. %r TEMPS_MINI= -1.\n" % (-P / (B * H)),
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


def periode(pas, n):
    """Mean period over n periods of the upward crossings of the mean of E_ext."""
    ext = [p[3] for p in pas]
    milieu = 0.5 * (max(ext) + min(ext))
    passages = []
    for (t0, _, _, e0, _), (t1, _, _, e1, _) in zip(pas, pas[1:]):
        if e0 < milieu <= e1:
            passages.append(t0 + (milieu - e0) / (e1 - e0) * (t1 - t0))
    if len(passages) < n + 1:
        return None
    return (passages[n] - passages[0]) / n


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


def periode_newmark(exe, ech, nb):
    """Period of the Newmark run (consistent mass, 40 steps a period) over nb periods."""
    T = periode_theorie()
    repn = kv.dossier("explicite_newmark")
    kv.ecrit(os.path.join(repn, "poutre.info"), texte_commande(
        repn, "TYPE_DE_CALCUL\ndynamique_implicite\nPARA_TYPE_DE_CALCUL\n  beta_et_gamma= 0.25 0.5\n",
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 20\n  NORME Residu/PVExterne\n  PRECISION 1.e-7\n"
        "  MAXINCRE 100000\n  SAUVEGARDE 0\n" % (T / 40, T / 40, (nb + 0.6) * T),
        "  TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n"))
    code, sortie = lance(exe, repn, ech, "newmark")
    t = periode(energies_par_increment(sortie), nb) if code == 0 else None
    ech.verifie(t is not None, "newmark: pas de periode")
    return t


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    T = periode_theorie()
    tfin = (NB_PERIODES + 0.6) * T
    explicite = "TYPE_DE_CALCUL\ndynamique_explicite\n"
    lumped = "  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"

    t_newmark = periode_newmark(exe, ech, NB_PERIODES)

    # the explicit run, its deformed shapes in Gmsh at every increment, saved every 100
    rep = kv.dossier("explicite_poutre")
    controle = "  DELTAt COEF_PASCRITIQUE 0.5\n  TEMPSFIN %r\n  MAXINCRE 1000000\n  SAUVEGARDE 5000\n" % tfin
    kv.ecrit(os.path.join(rep, "poutre.info"), texte_commande(rep, explicite, controle, lumped, 20))
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), CVISU)
    code, sortie = lance(exe, rep, ech, "explicite")
    pas = energies_par_increment(sortie) if code == 0 else []
    if ech.verifie(len(pas) > 100 * NB_PERIODES, "explicite: %d pas" % len(pas)):
        tp = periode(pas, NB_PERIODES)
        if ech.verifie(tp is not None, "explicite: pas de periode"):
            print("periode explicite %.6g, newmark %s, theorie %.6g" % (tp, t_newmark, T))
            ech.verifie(abs(tp - T) <= 0.03 * T, "explicite: periode %.6g, theorie %.6g" % (tp, T))
            if t_newmark is not None:
                ech.verifie(abs(tp - t_newmark) <= 0.01 * t_newmark,
                            "explicite: periode %.6g, newmark %.6g" % (tp, t_newmark))
        bilan = max(abs(c + i - e) for (_, c, i, e, _) in pas)
        relatif = bilan / max(i for (_, _, i, _, _) in pas)
        print("ecart d'energie maxi %.3g (relatif %.3g) sur %d pas" % (bilan, relatif, len(pas)))
        ech.verifie(relatif <= 1e-3, "explicite: energie non conservee: ecart relatif %.3g" % relatif)
    pos = os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos")
    if ech.verifie(os.path.exists(pos), "explicite: pas de deformee Gmsh"):
        with open(pos) as f:
            nb_vues = f.read().count("$NodeData")
        ech.verifie(nb_vues >= len(pas) // 20, "explicite: %d vues pour %d pas" % (nb_vues, len(pas)))

    # restarted at a saved increment of that run
    if code == 0 and len(pas) > 10000:
        repr_ = kv.dossier("explicite_reprise")
        for f in ["poutre.kor", "poutre.lis", "poutre.BI", "poutre.PI", "poutre.CVisu"]:
            if os.path.exists(os.path.join(rep, f)):
                shutil.copy(os.path.join(rep, f), repr_)
        kv.ecrit(os.path.join(repr_, "poutre.info"),
                 texte_commande(repr_, explicite, controle + "  RESTART 10000\n", lumped, 20))
        coder, sortier = lance(exe, repr_, ech, "reprise")
        if coder == 0:
            pr = energies_par_increment(sortier)
            ech.verifie(pr and pr[-1] == pas[-1], "reprise: dernieres energies %s au lieu de %s"
                        % (pr[-1:] if pr else None, pas[-1]))
            premier = re.search(r"INCREMENT DE CHARGE : (\d+) ", sortier)
            ech.verifie(premier is not None and int(premier.group(1)) == 10001,
                        "reprise: premier increment %s" % (premier.group(1) if premier else None))
            posr = os.path.join(repr_, "poutre_Gmsh", "poutre_deplace_Gmsh.pos")
            ech.verifie(os.path.exists(posr) and derniere_vue(posr) == derniere_vue(pos),
                        "reprise: derniere deformee differente")

    ech.fin()


if __name__ == "__main__":
    main()
