"""Slave nodes held by linear conditions (CONTACT_TYPE 1 and 3) lift off where their reaction
would pull. A steel beam POUTRE (10 x 0.2, 10 plane-strain quadrangles, slave: its 11 bottom
nodes) lies on a stiff block BAS (E 100 times steel, one quadrangle, master: its top edge),
100 N down on the top node at mid-span, held in x at mid-span only: the load goes down
under the load, the rest of the beam lifts off. Every tied node whose reaction pulls is
released, and stays released while it does not penetrate the block:
  - in non_dynamique and non_dyna_contact, for both types, in one increment or ten, the run
    ends with the 3 slave nodes under the load in contact (nodes 5, 6, 7), each pushing,
    their forces adding up to the load, and with those of the penalty (CONTACT_TYPE 2,
    factor 100) within 0.1 %;
  - the ends of the beam lift (u_y of nodes 1 and 11 positive, within 1 % of the penalty
    run's, 4.87e-4);
  - non_dyna_contact releases the nodes within its iterations: no increment spends all its
    ITERATIONS (30);
  - no released node is taken again: the manager (NIVEAU_COMMENTAIRE_LESCONTACTS 4) prints
    no contact element made or made active again after the first search."""
import os

import contact_commun as cc
import kvcases as kv

CHARGE = 100.0
ITERATIONS = 30


def poutre():
    lignes = ["nom_maillage POUTRE\nnoeuds\n  22 NOEUDS\n"]
    n = 0
    for y in (0.0, 0.2):
        for i in range(11):
            n += 1
            lignes.append("  %d %r %r\n" % (n, float(i - 5), y))
    lignes.append("elements\n  10 ELEMENTS\n")
    for e in range(1, 11):
        lignes.append("  %d QUADRANGLE LINEAIRE %d %d %d %d\n" % (e, e, e + 1, e + 12, e + 11))
    return "".join(lignes)


FICHIERS = {
    "poutre.kor": poutre(),
    "poutre.lis": "\n N_BAS 1 2 3 4 5 6 7 8 9 10 11\n N_MIL 6 17\n N_CHARGE 17\n E_TOUT 1 2 3 4 5 6 7 8 9 10\n",
    "bas.kor": "nom_maillage BAS\nnoeuds\n  4 NOEUDS\n  1 -5. -1.\n  2 5. -1.\n  3 -5. 0.\n  4 5. 0.\n"
               "elements\n  1 ELEMENTS\n  1 QUADRANGLE LINEAIRE 1 2 4 3\n",
    "bas.lis": "\n N_BAS 1 2\n A_HAUT 1 3\n E_TOUT 1\n",
}


def commande(type_calcul, type_contact, pas):
    return "dimension 2\n" + cc.commande(
        type_calcul, "< poutre.kor\n< poutre.lis\n< bas.kor\n< bas.lis\n", 1,
        "  nom_mail= POUTRE E_TOUT ACIER\n  nom_mail= BAS E_TOUT DUR\n",
        "  ACIER ISOELAS2D_D\n    210000. 0.3\n  DUR ISOELAS2D_D\n    2.1e7 0.3\n",
        "  nom_mail= POUTRE E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n"
        "epaisseurs\n  nom_mail= POUTRE E_TOUT 1.\n  nom_mail= BAS E_TOUT 1.\n",
        "zone_contact\n  nom_mail= POUTRE N_BAS nom_mail= BAS A_HAUT\n",
        "  nom_mail= POUTRE N_CHARGE PONCTUELLE 0. %r\n" % -CHARGE,
        "  nom_mail= BAS N_BAS UX UY\n  nom_mail= POUTRE N_MIL UX\n",
        "  DELTAt %r\n  TEMPSFIN 1.\n  ITERATIONS %d\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n" % (pas, ITERATIONS),
        "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n  NIVEAU_COMMENTAIRE_LESCONTACTS 4\n" % type_contact)


def calcul(exe, ech, type_calcul, type_contact, pas):
    nom = "%s, CONTACT_TYPE %d, DELTAt %g" % (type_calcul, type_contact, pas)
    rep = kv.dossier("contact_decollement")
    for f, t in FICHIERS.items():
        kv.ecrit(os.path.join(rep, f), t)
    kv.ecrit(os.path.join(rep, "p.info"), commande(type_calcul, type_contact, pas))
    ok, sortie = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return None
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    forces = {n: f[1] for _, n, f in esclaves}
    u = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    iterations = cc.iterations(sortie)
    # the manager's lines of a contact element made or made active again by a search
    reprises = sortie.count("newcontact") + sortie.count("reactivation")
    print("%s: forces %s, u_y des bouts %.6g %.6g, iterations %s, reprises %d"
          % (nom, sorted(forces.items()), u[0][1], u[10][1], iterations, reprises))
    return nom, forces, (u[0][1], u[10][1]), iterations, reprises


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    temoin = calcul(exe, ech, "non_dynamique", 2, 1.0)
    if temoin is None or not ech.verifie(sorted(temoin[1]) == [5, 6, 7], "penalisation: noeuds %s" % temoin[1]):
        ech.fin()
        return
    for type_calcul, type_contact, pas in [(c, t, p) for c in ("non_dynamique", "non_dyna_contact") for t in (1, 3)
                                           for p in (1.0, 0.1)]:
        r = calcul(exe, ech, type_calcul, type_contact, pas)
        if r is None:
            continue
        nom, forces, bouts, iterations, reprises = r
        ech.verifie(reprises == 0, "%s: %d element(s) de contact refait(s) ou reactive(s) par une recherche"
                    % (nom, reprises))
        if not ech.verifie(sorted(forces) == [5, 6, 7], "%s: noeuds en contact %s" % (nom, sorted(forces))):
            continue
        ech.verifie(all(f > 0. for f in forces.values()), "%s: une force tire %s" % (nom, forces))
        ech.verifie(abs(sum(forces.values()) - CHARGE) <= 1e-6 * CHARGE,
                    "%s: somme des forces %.12g" % (nom, sum(forces.values())))
        for n, f in forces.items():
            ech.verifie(abs(f - temoin[1][n]) <= 1e-3 * CHARGE,
                        "%s: force du noeud %d %.6g, penalisation %.6g" % (nom, n, f, temoin[1][n]))
        for b, bt in zip(bouts, temoin[2]):
            ech.verifie(b > 0. and abs(b - bt) <= 1e-2 * bt, "%s: u_y d'un bout %.6g, penalisation %.6g"
                        % (nom, b, bt))
        if type_calcul == "non_dyna_contact":
            ech.verifie(max(iterations) < ITERATIONS, "%s: iterations %s" % (nom, iterations))
    ech.fin()


if __name__ == "__main__":
    main()
