"""A block laid against the side of a base whose contact zone is its top only. The base
BAS [0, 1]^(d-1) x [0, 0.5] is of plane triangles or of linear tetrahedra, whose elements
touch the top by a vertex or an edge only at its outer edge x = 1 (the dead angles of the
zone); the block HAUT [1, 1.5] x ... (slave, its nodes on x = 1) stands against the side
x = 1 (in 3D over y in [0, 0.5]), which no zone face holds, and is pulled away from it. The nodes of the block below
the top lie on the border of the elements of the dead angles, not on the dead angles: they
are on the master's side below its contact face, as a body meshed into another is, and the
search refuses them. Rows: plane triangles, tetrahedra. Each checks: a non-zero exit; the
message of the slave nodes found inside the master at the start, naming each node of the
block's side below the top (and no other), in an element of the base; the nodes on the top
edge are not named (the zone holds them where they are)."""
import os
import re

import contact_commun as cc
import contact_faces_triangulaires as cft
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
H = 0.5


def commande(rep, base, dim):
    bas, fb = cft.partie(base, 0., dim)
    rb = cft.refs_partie(bas, fb, dim)
    if dim == 2:
        ch = [(x, y, 0.) for y in (0., 0.25, 0.5) for x in (1., 1.5)]
        eh = [[1, 2, 4, 3], [3, 4, 6, 5]]
        genre = "QUADRANGLE LINEAIRE"
    else:
        ch, eh, _ = cc.bloc([1., 1.5], [0., 0.5], [0., 0.25, 0.5])
        genre = "HEXAEDRE LINEAIRE"
    rh = {"N_G": [n for n, p in enumerate(ch, 1) if p[0] == 1.],
          "N_D": [n for n, p in enumerate(ch, 1) if p[0] == 1.5],
          "E_TOUT": list(range(1, len(eh) + 1))}
    texte_m = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, genre, rh)
               + cc.ecrit_maillage(rep, "bas", "BAS", bas.coords, bas.elements, cft.GENRES[base], rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
    plan = dim == 2
    autres = "UY" if plan else "UY UZ"
    texte = (("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\nnon_dynamique\n" + texte_m
             + "domaine_esclave\n  1\n"
             + "choix_materiaux\n" + deux("E_TOUT ACIER")
             + "materiaux\n  ACIER %s\n    %r %r\n" % ("ISOELAS2D_D" if plan else "ISOELAS", E, NU)
             + "masse_volumique\n" + deux("E_TOUT %r" % RHO) + ("epaisseurs\n" + deux("E_TOUT 1.") if plan else "")
             + "zone_contact\n  nom_mail= HAUT N_G nom_mail= BAS %s\n" % ("A_HAUT" if plan else "F_HAUT")
             + "blocages\n  nom_mail= BAS N_BAS UX %s\n  nom_mail= HAUT N_D 'UX= 1.e-4'\n  nom_mail= HAUT N_D %s\n"
             % (autres, autres)
             + "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n"
             + "para_contact\n  CONTACT_TYPE 1\nresultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return ch, rh["N_G"]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for base, dim in (("TR3", 2), ("T4", 3)):
        nom = "%s %dD" % (base, dim)
        rep = kv.dossier("contact_angle_mort_bord")
        ch, cote = commande(rep, base, dim)
        code, sortie = kv.lance(exe, rep, "p")
        dessous = {n for n in cote if ch[n - 1][dim - 1] < H}
        nommes = {int(n) for n, m in re.findall(r"noeud (\d+) du maillage (\d+) dans l'element \d+ du maillage 2",
                                                sortie) if m == "1"}
        print("%s: code %d, noeuds nommes %s, sous le dessus %s" % (nom, code, sorted(nommes), sorted(dessous)))
        ech.verifie(code != 0, "%s: code de sortie 0" % nom)
        ech.verifie("initialement a l'interieur d'un element maitre" in sortie,
                    "%s: pas de message des noeuds dans le maitre\n%s" % (nom, kv.fin_de_sortie(sortie)))
        ech.verifie(nommes == dessous, "%s: noeuds nommes %s, %s attendus" % (nom, sorted(nommes), sorted(dessous)))
    ech.fin()


if __name__ == "__main__":
    main()
