"""A wave in a bar by the Tchamwa scheme (dynamique_explicite_tchamwa, phi = 1.01), lumped mass.

A free bar of N 2-node bars (POUT BIE1, ISOELAS1D) of length L, its end x = 0 driven at the
velocity V from t = 0 (imposed displacement V t): a compression front runs at the speed
c = sqrt(E / rho). The run writes, during the calculation, the Gmsh views of the nodal
velocity V1 and of the stress SIG11 at every increment. Checks:
  - the requested step DELTAt is above the stable step of the scheme, l / phi with l the
    transit time of one element: the CFL message is printed and the first step is l / phi
    to round-off; later, the elements shortened by the wave lower the critical step and the
    step becomes 0.853247689523 times it (the multiplier of a limited step);
  - behind the front (away from its oscillations and from the driven end) the stress is
    -rho c V within 2%;
  - the velocity of the far end rises to 2 V (free end) when the front arrives: it crosses V
    at L / c within the transit time of one element.
Restart: the bar of 10 elements with phi = 1.03, each increment saved, then a run restarted
from increment 8 on a copy of its files: the restarted run computes increments 9 on with the
same step (the limited step of the run, kept in the increment's record) and ends with the same
result files digit for digit; the record of the parameters holds phi and the variant.
"""
import filecmp
import math
import os
import re
import shutil

import kvcases as kv

N, L, A = 100, 1000.0, 1.0
E, NU, RHO = 210000.0, 0.3, 7.8e-9
V = 1000.0
PHI = 1.01
C = math.sqrt(E / RHO)
COEF_PAS_LIMITE = 0.853247689523

CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
  visualisation_references_sur_les_maillages_ 0
 fin_maillage_initial
 debut_isovaleur_Gmsh
  actif 1
  1
  debut_tableau_ddl_aux_noeuds V1 fin_tableau_ddl_aux_noeuds
  debut_tableau_ddl_aux_elements SIG11 fin_tableau_ddl_aux_elements
 fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""


def texte_commande(rep, dt, tfin, n=N, phi=PHI, sauvegarde="  SAUVEGARDE 0\n"):
    coords = [(L * i / n, 0.0, 0.0) for i in range(n + 1)]
    elements = [[i + 1, i + 2] for i in range(n)]
    refs = {"N_G": [1], "N_D": [n + 1], "N_tout": list(range(1, n + 2)), "E_tout": list(range(1, n + 1))}
    maillage = kv.kor_lis(rep, "barre", "BARRE", coords, elements, "POUT BIE1", refs)
    courbe = ("les_courbes_1D\n  rampe COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
              "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 1. 1.\n    Fin_des_coordonnees_des_points\n")
    return kv.commande(
        maillage + courbe,
        ("  E_tout ACIER\n", "  ACIER ISOELAS1D\n    %r %r\n" % (E, NU)),
        "  E_tout %r\nsections\n  E_tout %r\n" % (RHO, A),
        "",
        "  N_G 'UX= COURBE_CHARGE: rampe ECHELLE: %r'\n  N_tout UY UZ\n" % V,
        "  DELTAt %r\n  TEMPSFIN %r\n" % (dt, tfin) + sauvegarde,
        apres_controle="para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE 1\n"
                       "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n",
        tete="TYPE_DE_CALCUL\ndynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n  phi= %r\n" % phi)


def vues(chemin, nom):
    """[(t, {node: value})] of every step of the $NodeData view nom, in time order."""
    with open(chemin) as f:
        texte = f.read()
    resultat = {}
    for bloc in re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s"\s*\n(.*?)\$EndNodeData' % re.escape(nom), texte, re.S):
        lignes = bloc.split("\n")
        nr = int(lignes[0])
        t = float(lignes[1])
        ni = int(lignes[1 + nr])
        nb = int(lignes[2 + nr + 2])
        valeurs = {}
        for l in lignes[2 + nr + ni:2 + nr + ni + nb]:
            v = l.split()
            valeurs[int(v[0])] = float(v[1])
        resultat[t] = valeurs
    return sorted(resultat.items())


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    transit = (L / N) / C
    rep = kv.dossier("tchamwa_onde")
    kv.ecrit(os.path.join(rep, "barre.info"), texte_commande(rep, 2.0 * transit, 1.4 * L / C))
    kv.ecrit(os.path.join(rep, "barre.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    if not ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.fin()
    ech.verifie("ne satisfait pas la condition de Courant (C-F-L)" in sortie, "pas de message CFL")
    gmsh = os.path.join(rep, "barre_Gmsh")
    vitesses = vues(os.path.join(gmsh, "barre_V1_ddl_noe_Gmsh.pos"), "V1")
    contraintes = vues(os.path.join(gmsh, "barre_SIG11_pti_Gmsh.pos"), "SIG11")
    ech.verifie(len(vitesses) > 100, "%d sorties de V1 seulement" % len(vitesses))

    # the steps: l / phi first, then the limited step
    temps = [t for t, _ in vitesses if t > 0.0]
    pas = [b - a for a, b in zip([0.0] + temps, temps)]
    critique = transit / PHI
    print("premier pas %.12g, l / phi %.12g" % (pas[0], critique))
    ech.verifie(abs(pas[0] - critique) <= 1e-9 * critique, "premier pas %r au lieu de %r" % (pas[0], critique))
    # the last step lands on TEMPSFIN
    tfin = 1.4 * L / C
    ech.verifie(abs(temps[-1] - tfin) <= 1e-9 * tfin, "dernier temps %r au lieu de TEMPSFIN %r" % (temps[-1], tfin))
    rapports = [p / critique for p in pas[2:-1]]
    ech.verifie(all(abs(r - COEF_PAS_LIMITE) <= 1e-3 for r in rapports),
                "pas limites / (l / phi): de %r a %r" % (min(rapports), max(rapports)))

    # the stress behind the front, at about half the transit of the bar
    attendu = -RHO * C * V
    t, sig = min(contraintes, key=lambda e: abs(e[0] - 0.55 * L / C))
    front = C * t
    zone = [n for n in sig if 0.1 * L <= L * (n - 1) / N <= front - 0.15 * L]
    ech.verifie(len(zone) >= 20, "zone derriere le front: %d noeuds" % len(zone))
    ecart = max(abs(sig[n] - attendu) for n in zone) / abs(attendu)
    print("t = %.6g, front a x = %.6g: SIG11 de %.6g a %.6g, rho c V = %.6g, ecart %.3f %%"
          % (t, front, min(sig[n] for n in zone), max(sig[n] for n in zone), attendu, 100 * ecart))
    ech.verifie(ecart <= 0.02, "contrainte derriere le front: ecart %.3f %% a rho c V" % (100 * ecart))
    # ahead of the front the bar is at rest
    devant = [n for n in sig if L * (n - 1) / N >= front + 0.1 * L]
    ech.verifie(devant and max(abs(sig[n]) for n in devant) <= 1e-3 * abs(attendu), "contrainte devant le front")

    # arrival at the free end: its velocity crosses V (half of 2 V) at L / c
    fin = [(t, v[N + 1]) for t, v in vitesses]
    arrivee = None
    for (t0, v0), (t1, v1) in zip(fin, fin[1:]):
        if v0 < V <= v1:
            arrivee = t0 + (V - v0) / (v1 - v0) * (t1 - t0)
            break
    if ech.verifie(arrivee is not None, "le front n'arrive pas au bout libre"):
        print("arrivee au bout libre %.6g, L / c %.6g, ecart %.3g transit d'element" % (
            arrivee, L / C, (arrivee - L / C) / transit))
        ech.verifie(abs(arrivee - L / C) <= transit, "arrivee %.6g au lieu de L / c = %.6g" % (arrivee, L / C))
        ech.verifie(abs(fin[-1][1] - 2 * V) <= 0.1 * V, "vitesse du bout libre %.6g au lieu de 2 V" % fin[-1][1])
    reprise(exe, ech)
    ech.fin()


def reprise(exe, ech):
    resultats = ["barre.res", "barre1_dpl.points", "barre.reac", "barre.ddl"]
    transit = (L / 10) / C
    rep1 = kv.dossier("tchamwa_reprise_1")
    kv.ecrit(os.path.join(rep1, "barre.info"), texte_commande(rep1, 2.0 * transit, 15.5 * transit, n=10, phi=1.03,
                                                              sauvegarde="  SAUVEGARDE 1\n"))
    kv.ecrit(os.path.join(rep1, "barre.CVisu"), CVISU)
    code, sortie1 = kv.lance(exe, rep1, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie1), "reprise, calcul complet: rapport du sanitizer\n" + sortie1)
    if not ech.verifie(code == 0, "reprise, calcul complet: code %d\n%s" % (code, kv.fin_de_sortie(sortie1))):
        return
    incr = kv.increments(sortie1)
    ech.verifie(len(incr) > 10, "reprise, calcul complet: increments %s" % incr)
    with open(os.path.join(rep1, "barre.BI")) as f:
        ech.verifie(" phi= 1.03 typeCalEqui= 1 " in f.read(), "reprise: phi absent du .BI")
    rep2 = kv.dossier("tchamwa_reprise_2")
    for f in ["barre.kor", "barre.lis", "barre.BI", "barre.PI", "barre.CVisu"]:
        shutil.copy(os.path.join(rep1, f), rep2)
    texte = texte_commande(rep2, 2.0 * transit, 15.5 * transit, n=10, phi=1.03,
                           sauvegarde="  SAUVEGARDE 1\n  RESTART 8\n")
    kv.ecrit(os.path.join(rep2, "barre.info"), texte)
    code, sortie2 = kv.lance(exe, rep2, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie2), "reprise: rapport du sanitizer\n" + sortie2)
    if not ech.verifie(code == 0, "reprise: code %d\n%s" % (code, kv.fin_de_sortie(sortie2))):
        return
    ech.verifie(kv.increments(sortie2) == [i for i in incr if i > 8],
                "reprise: increments %s" % kv.increments(sortie2))
    pas1 = re.findall(r"INCREMENT DE CHARGE : (\d+) .* dt= (\S+)", sortie1)
    pas2 = re.findall(r"INCREMENT DE CHARGE : (\d+) .* dt= (\S+)", sortie2)
    ech.verifie(pas2 == [p for p in pas1 if int(p[0]) > 8], "reprise: pas %s au lieu de %s" % (pas2, pas1[8:]))
    for f in resultats:
        a, b = os.path.join(rep1, f), os.path.join(rep2, f)
        ech.verifie(os.path.exists(b) and filecmp.cmp(a, b, shallow=False), "reprise: %s differe du calcul complet" % f)


if __name__ == "__main__":
    main()
