"""A gap closed by a prescribed displacement makes its contact within the increment
(non_dynamique and non_dyna_contact): a steel block of 0.5 x 0.5 x 0.5 (slave, its bottom nodes free) stands 0.01
above the middle of a unit cube (master, held at its base); the top of the block is moved
down by 0.02 in one increment, held in x and y. Nothing but the iterations carries the
prescribed displacement to the slave nodes, which the search at the start of the increment
therefore finds away from the master. The run converges to the state of the same bodies
starting in contact with the top moved down by 0.01: the same positions and the same contact
forces, with penalty contact and with linear conditions.
"""
import os

import calcul_non_abouti as cna
import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
GAP = 0.01


# calculation, CONTACT_TYPE
CALCULS = [("non_dynamique", 2), ("non_dynamique", 1), ("non_dyna_contact", 2), ("non_dyna_contact", 1)]


def ecrit(rep, racine, gap, descente, calcul, contact_type):
    bas = cc.bloc([0., 1.], [0., 1.], [0., 1.])
    haut = cc.bloc([0.25, 0.75], [0.25, 0.75], [1. + gap, 1.5 + gap])
    maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", *haut[:2], "HEXAEDRE LINEAIRE", haut[2])
                 + cc.ecrit_maillage(rep, "bas", "BAS", *bas[:2], "HEXAEDRE LINEAIRE", bas[2]))
    para = "  CONTACT_TYPE %d\n" % contact_type + ("  PENALISATION_PENETRATION 100.\n" if contact_type == 2 else "")
    texte = cc.commande(
        calcul, maillages, 1,
        "  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n",
        "  ACIER ISOELAS\n    %r %r\n" % (E, NU),
        "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
        "",
        "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_HAUT UX UY 'UZ= %r'\n" % -descente,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n", para)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul, contact_type in CALCULS:
        fins = {}
        for racine, gap, descente in (("contact", 0., GAP), ("ecart", GAP, 2 * GAP)):
            rep = kv.dossier("deplacement_impose")
            ecrit(rep, racine, gap, descente, calcul, contact_type)
            nom = "%s CONTACT_TYPE %d, %s" % (calcul, contact_type, racine)
            ok, sortie = cc.lance(exe, ech, rep, racine, nom)
            ech.verifie("non abouti" not in sortie, "%s: non abouti\n%s" % (nom, kv.fin_de_sortie(sortie)))
            if not ok:
                continue
            esclaves, _ = cc.lit_cont(os.path.join(rep, racine + ".cont"))
            positions = [x for _, x in cna.lit_ddl(os.path.join(rep, racine + ".ddl"))]
            fins[racine] = (sorted((n, f) for _, n, f in esclaves), positions, cc.iterations(sortie))
        if len(fins) != 2:
            continue
        (forces, pos, it), (forces_c, pos_c, it_c) = fins["ecart"], fins["contact"]
        somme = sum(f[2] for _, f in forces)
        ecart = max(abs(a - b) for p, q in zip(pos, pos_c) for a, b in zip(p, q))
        print("%s CONTACT_TYPE %d: iterations %s (en contact des le debut %s), somme Fz %.4f (%.4f), ecart des positions %.2g"
              % (calcul, contact_type, it, it_c, somme, sum(f[2] for _, f in forces_c), ecart))
        nom = "%s CONTACT_TYPE %d" % (calcul, contact_type)
        ech.verifie(len(forces) == 4 and [n for n, _ in forces] == [n for n, _ in forces_c],
                    "%s: noeuds en contact %s" % (nom, forces))
        ech.verifie(len(pos) == len(pos_c) == 16 and ecart < 1e-8, "%s: ecart des positions %g" % (nom, ecart))
        for (n, f), (_, g) in zip(forces, forces_c):
            ech.verifie(abs(f[2] - g[2]) <= 1e-6 * abs(g[2]), "%s: noeud %d, Fz %r au lieu de %r" % (nom, n, f[2], g[2]))
        ech.verifie(somme > 0., "%s: somme Fz %g" % (nom, somme))
    ech.fin()


if __name__ == "__main__":
    main()
