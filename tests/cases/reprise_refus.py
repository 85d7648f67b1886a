"""Refused restarts: an increment the restart file does not hold, a record of other meshes
(fewer or more nodes), a record of another law. Each stops with exit code 1 and leaves the
restart file, its index and the result files as they were; its message names the file and
the record, and says what is missing (the increment asked and those saved) or what differs
(the node counts, the law of element e at point p). The bar of n hexahedra, 100 mm long,
pressed at its end."""
import hashlib
import os
import re
import shutil

import kvcases as kv


def barre(n):
    """The bar of n hexahedra along x (4 (n + 1) nodes), mesh BARRE, with its references."""
    noeuds = [(100. * i / n, 10. * j, 10. * k) for k in range(2) for j in range(2) for i in range(n + 1)]

    def num(i, j, k):
        return k * 2 * (n + 1) + j * (n + 1) + i + 1
    t = "nom_maillage BARRE\nnoeuds\n  %d NOEUDS\n" % len(noeuds)
    t += "".join("  %d %r %r %r\n" % ((m,) + c) for m, c in enumerate(noeuds, 1))
    t += "elements\n  %d ELEMENTS\n" % n
    for e in range(n):
        t += "  %d HEXAEDRE LINEAIRE %d %d %d %d %d %d %d %d\n" % (
            e + 1, num(e, 0, 0), num(e + 1, 0, 0), num(e + 1, 1, 0), num(e, 1, 0),
            num(e, 0, 1), num(e + 1, 0, 1), num(e + 1, 1, 1), num(e, 1, 1))
    t += " N_X0 %s\n" % " ".join(str(num(0, j, k)) for k in range(2) for j in range(2))
    t += " N_Y0 %s\n" % " ".join(str(num(i, 0, k)) for k in range(2) for i in range(n + 1))
    t += " N_Z0 %s\n" % " ".join(str(num(i, j, 0)) for j in range(2) for i in range(n + 1))
    t += " F_X1 %d 5\n" % n
    t += " E_TOUT %s\n" % " ".join(str(e + 1) for e in range(n))
    return t


ISOELAS = "  ACIER ISOELAS\n    200000. 0.3\n"
PRANDTL = "  ACIER PRANDTL_REUSS\n    E= 200000. nu= 0.3\n    loi_ecrouissage ecr\n"


def texte(n, loi=ISOELAS, sauvegarde=1, restart=0):
    return """TYPE_DE_CALCUL
non_dynamique
%s
les_courbes_1D
  ecr COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 200.
      Coordonnee dim= 2 1. 2200.
    Fin_des_coordonnees_des_points
choix_materiaux
  E_TOUT ACIER
materiaux
%smasse_volumique
  E_TOUT 7.8e-9
charges
  F_X1 PRESSION -2.5
blocages
  N_X0 UX
  N_Y0 UY
  N_Z0 UZ
controle
  DELTAt 0.25
  TEMPSFIN 1.
  PRECISION 1.e-9
  SAUVEGARDE %d
%sresultats
  COPIE 0
_fin_point_info_
""" % (barre(n), loi, sauvegarde, "  RESTART %d\n" % restart if restart else "")


def newmark(t):
    return t.replace("non_dynamique\n", "dynamique_implicite\n", 1)


# the message of a missing increment stands alone: no vague line or trace before it
ANCIENS = ["On ne trouve pas l'increment", "Lecture_base_info"]

# (name, command file of the saving run, of the refused restart, texts the console must
# show, texts it must not show)
CAS = [
    ("increment_non_sauvegarde", texte(4, sauvegarde=2), texte(4, sauvegarde=2, restart=3),
     ["r.BI : l'increment 3 n'est pas sauvegarde (increments sauvegardes : 0 2 4)"],
     ["ne correspond pas au .BI"] + ANCIENS),
    ("increment_non_sauvegarde_newmark", newmark(texte(4, sauvegarde=2)), newmark(texte(4, sauvegarde=2, restart=3)),
     ["r.BI : l'increment 3 n'est pas sauvegarde (increments sauvegardes : 0 2 4)"],
     ["ne correspond pas au .BI"] + ANCIENS),
    ("increment_apres_le_dernier", texte(4), texte(4, restart=9),
     ["r.BI : l'increment 9 n'est pas sauvegarde (increments sauvegardes : 0 1 2 3 4)"],
     ["ne correspond pas au .BI"] + ANCIENS),
    ("moins_de_noeuds", texte(4), texte(8, restart=2),
     ["l'enregistrement porte sur 20 noeuds du maillage BARRE alors que ce maillage en a 36",
      "r.BI, enregistrement de l'increment 2 : il ne peut etre relu par ce calcul"],
     ["numero de noeud lu"]),
    ("plus_de_noeuds", texte(4), texte(2, restart=2),
     ["l'enregistrement porte sur 20 noeuds alors que les maillages du calcul en ont 12",
      "r.BI, enregistrement de l'increment 2 : il ne peut etre relu par ce calcul"],
     []),
    ("autre_loi", texte(4), texte(4, loi=PRANDTL, restart=2),
     ["point d'integration 1 : les donnees lues ne sont pas celles de la loi PRANDTL_REUSS du calcul",
      "element 1 du maillage BARRE",
      "r.BI, enregistrement de l'increment 2 : il ne peut etre relu par ce calcul"],
     []),
]


def empreintes(rep):
    """{file: md5} of the files of a folder but the CPU report."""
    r = {}
    for f in sorted(os.listdir(rep)):
        if f.endswith(".cpu") or f == "r.info":
            continue
        with open(os.path.join(rep, f), "rb") as g:
            r[f] = hashlib.md5(g.read()).hexdigest()
    return r


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, sauve, refus, attendus, absents in CAS:
        rep = kv.dossier("reprise_refus_" + nom)
        kv.ecrit(os.path.join(rep, "r.info"), sauve)
        code, sortie = kv.lance(exe, rep, "r")
        if not ech.verifie(code == 0, "%s: calcul sauve, code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        avant = empreintes(rep)
        kv.ecrit(os.path.join(rep, "r.info"), refus)
        code, sortie = kv.lance(exe, rep, "r")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        ech.verifie(code == 1, "%s: code de sortie %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        for t in attendus:
            ech.verifie(t in sortie, "%s: le message '%s' manque\n%s" % (nom, t, kv.fin_de_sortie(sortie, 25)))
        for t in absents:
            ech.verifie(t not in sortie, "%s: message '%s' inattendu\n%s" % (nom, t, kv.fin_de_sortie(sortie, 25)))
        apres = empreintes(rep)
        change = [f for f in avant if apres.get(f) != avant[f]]
        ech.verifie(not change, "%s: fichiers changes par le refus: %s" % (nom, change))
        print("%s: code %d, %d fichiers inchanges" % (nom, code, len(avant)))
    ech.fin()


if __name__ == "__main__":
    main()
