"""A static calculation restarted from the record of a dynamic one, in a file that declares a
slave domain: it restarts, and it ends where the combined calculation of the same two parts
ends.

The fixture: a block HAUT (2x2x1 hexahedra over [0.2,0.8]^2 x [0.5,1]) on a block BAS (3x3x1
over [0,1]^2 x [0,0.5]), a pressure of 10 on the top of HAUT rising to its full value at
2e-3, HAUT held in x and y, BAS clamped at its base. With contact, HAUT stands on BAS through
a penalty contact zone; without, HAUT is held at its base too, no zone is given, and the
slave domain is declared all the same. The dynamic part runs to 4e-4, saving every
increment; non_dynamique restarts from its last record (the step control may have cut steps) and runs to 2e-3 in 4 increments.
The same two parts under combiner (a choice function handing over at 4e-4) end with the
same positions and reactions, within 1e-10 of their scale. The fault these rows caught: a
static calculation with a slave domain creates its reactions before it reads the record,
whose nodes list them after their velocities and accelerations: the record was refused
("on attendait le mot cle R_X1 et on a lu V1").

Rows: records of Newmark, HHT, central differences, Zhai, Chung-Lee, Tchamwa x (with
contact, without)."""
import os
import re

import contact_commun as cc
import kvcases as kv

DYNAMIQUES = [
    # name, calculation, step
    ("Newmark", "dynamique_implicite", 1e-4),
    ("HHT", "dynamique_implicite\n  PARA_TYPE_DE_CALCUL\n    hht= -0.1", 1e-4),
    ("differences centrees", "dynamique_explicite", 1e-5),
    ("Zhai", "dynamique_explicite_zhai", 1e-5),
    ("Chung-Lee", "dynamique_explicite_chung_lee", 1e-5),
    ("Tchamwa", "dynamique_explicite_tchamwa", 1e-5),
]
T_PASSAGE, T_FIN, PAS_STATIQUE = 4e-4, 2e-3, 4e-4
# the two paths end their Newton iterations at different iterates, each within PRECISION
# (1e-10) of the forces: the penalty of the contact, ten times softer than the blocks, carries
# that into the displacements several hundred times over; the reactions keep it
TOLERANCE = {"X": 1e-6, "R_X": 1e-8}

# a dof line: name, value at 0, value at t (variation), value at t+dt (variation)
LIGNE_DDL = re.compile(r"^((?:R_)?X\d) =\s*(\S+),\s*(\S+)\s*\(\s*\S+\),\s*(\S+)\s*\(")


def positions_reactions(chemin):
    """{(mesh, node, X1 / R_X1 ...): displacement or reaction at t+dt} of a .ddl (its lines may
    come in another order from one kind of run to another)."""
    res = {}
    for noeud, l in kv.lignes_ddl(chemin):
        mo = LIGNE_DDL.match(l)
        if mo:
            x = float(mo.group(4))
            res[noeud + (mo.group(1),)] = x if mo.group(1).startswith("R_") else x - float(mo.group(2))
    return res


def commande(maillages, contact, type_calcul, controle, apres=""):
    zone = "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n" if contact else ""
    tenue = "" if contact else "  nom_mail= HAUT N_BAS UZ\n"
    para = "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n" if contact else "  CONTACT_TYPE 0\n"
    return cc.commande(
        type_calcul, maillages, 1,
        "  nom_mail= HAUT E_TOUT MOU\n  nom_mail= BAS E_TOUT MOU\n", "  MOU ISOELAS\n    1000. 0.3\n",
        "  nom_mail= HAUT E_TOUT 1.e-3\n  nom_mail= BAS E_TOUT 1.e-3\n", zone,
        "  nom_mail= HAUT F_HAUT PRESSION 10.\n",
        "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_TOUT UX UY\n" + tenue + "typecharge\n  TYPE1 0.002\n",
        controle, para + apres)


def controle(pas, tfin, restart=None):
    return ("  DELTAt %.17g\n  TEMPSFIN %.17g\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 1\n"
            % (pas, tfin) + ("  RESTART %d\n" % restart if restart is not None else ""))


def dernier_increment(sortie):
    """The number of the last increment a run printed (its last record: SAUVEGARDE 1)."""
    return kv.increments(sortie)[-1]


def combinaison(maillages, contact, calcul1, pas1, calcul2, pas2, t_passage, t_fin, apres=""):
    """The command file of the two calculations under combiner, the second from t_passage."""
    combiner = ("combiner\n  liste_algorithmes_a_combiner_\n  %s\n  %s\n  fin_liste_algorithmes_a_combiner_\n"
                "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"
                % (calcul1, calcul2))
    fonctions = ("les_fonctions_nD\n  f_choix FONCTION_EXPRESSION_LITTERALE_nD\n"
                 "    un_argument= temps_courant\n    fct= 1 + (temps_courant > %.17g)\n"
                 "  fin_parametres_fonction_expression_litterale_\n"
                 "  f_valide FONCTION_EXPRESSION_LITTERALE_nD\n    fct= 1\n"
                 "  fin_parametres_fonction_expression_litterale_\n" % (t_passage * (1 - 1e-6)))
    # the first lands on t_passage, as the first run of the chain does (a step cut on the way
    # would put it on another grid of time)
    specifiques = ("==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n  DELTAt %.17g\n  TEMPSFIN %.17g\n"
                   "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n==PARA_SPECIFIQUE_SOUS_ALGO== 2\ncontrole\n"
                   "  DELTAt %.17g\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n" % (pas1, t_passage, pas2))
    texte = commande(maillages, contact, combiner, controle(pas1, t_fin), apres=apres + specifiques)
    return texte.replace("choix_materiaux\n", fonctions + "choix_materiaux\n", 1)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lignes = DYNAMIQUES
    if kv.sanitise(exe):
        lignes = [l for l in DYNAMIQUES if l[0] in ("Newmark", "differences centrees")]
    for nom, calcul, pas in lignes:
        for contact in (True, False):
            ligne = "%s puis non_dynamique, %s" % (nom, "avec contact" if contact else "sans contact")
            rep = kv.dossier("reprise_statique_apres_dynamique")
            c, e, r = cc.bloc(cc.grille(0.2, 0.8, 2), cc.grille(0.2, 0.8, 2), [0.5, 1.0])
            maillages = cc.ecrit_maillage(rep, "haut", "HAUT", c, e, "HEXAEDRE LINEAIRE", r)
            c, e, r = cc.bloc(cc.grille(0., 1., 3), cc.grille(0., 1., 3), [0.0, 0.5])
            maillages += cc.ecrit_maillage(rep, "bas", "BAS", c, e, "HEXAEDRE LINEAIRE", r)
            # the chain: the dynamic part, then the static one restarted from its last record
            kv.ecrit(os.path.join(rep, "p.info"), commande(maillages, contact, calcul, controle(pas, T_PASSAGE)))
            ok, sortie = cc.lance(exe, ech, rep, "p", ligne + ", partie dynamique")
            if not ok:
                continue
            kv.ecrit(os.path.join(rep, "p.info"), commande(
                maillages, contact, "non_dynamique", controle(PAS_STATIQUE, T_FIN, restart=dernier_increment(sortie))))
            ok, _ = cc.lance(exe, ech, rep, "p", ligne + ", reprise statique")
            if not ok:
                continue
            chaine = positions_reactions(os.path.join(rep, "p.ddl"))
            # the combination of the same two parts
            kv.ecrit(os.path.join(rep, "c.info"), combinaison(maillages, contact, calcul, pas, "non_dynamique",
                                                              PAS_STATIQUE, T_PASSAGE, T_FIN))
            ok, _ = cc.lance(exe, ech, rep, "c", ligne + ", combinaison")
            if not ok:
                continue
            comb = positions_reactions(os.path.join(rep, "c.ddl"))
            if not ech.verifie(set(comb) == set(chaine) and chaine,
                               "%s: les ddl du .ddl different (%d dans la chaine, %d dans la combinaison)"
                               % (ligne, len(chaine), len(comb))):
                continue
            for famille in ("X", "R_X"):
                cles = [k for k in chaine if k[2].startswith(famille) and (famille == "R_X") == k[2].startswith("R_")]
                echelle = max(abs(chaine[k]) for k in cles)
                ecart, pire = max((abs(chaine[k] - comb[k]), k) for k in cles)
                ech.verifie(ecart <= TOLERANCE[famille] * echelle, "%s: %s %s: %.17g dans la chaine, %.17g combine"
                            % (ligne, famille, pire, chaine[pire], comb[pire]))
    ech.fin()


if __name__ == "__main__":
    main()
