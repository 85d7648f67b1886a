"""A steel block (one hexahedron, side 1) pressed by 10 MPa on a steel base (4 x 2
hexahedra, Coulomb friction mu = 0.3 on its elements, penalty contact with factors 100),
then its top driven along x by 0.05 in steps of 0.25 (the slide starts inside one
increment), and in steps of 0.05. The large steps' first sliding increment diverged, down to
elements and a face of the base crushed flat (a face metric met without inverse while the
contact follows the node fails the increment like the elements, and the step is cut, not the
run), while the nodes the penalty's stiffness held off the face crept back to it: they take
its pull now, and the large steps converge without a cut. Both end normally (exit 0, no error
exit) with the block sliding, the tangential force of the contact 0.3 of the normal one (10,
the load), as with the small steps."""
import os

import contact_commun as cc
import kvcases as kv

COURBES = """les_courbes_1D
  pression COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 1.
      Coordonnee dim= 2 2. 1.
    Fin_des_coordonnees_des_points
  glissement COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 0.
      Coordonnee dim= 2 2. 1.
    Fin_des_coordonnees_des_points
"""


def bloc(x, y, z):
    """Block of one layer of HEXAEDRE LINEAIRE, nodes numbered z fastest, then y, then x,
    elements y fastest (the numbering whose first sliding increment meets the singular
    face). References as those of contact_commun.bloc: N_BAS, N_HAUT, F_HAUT, E_TOUT."""
    nx, ny = len(x) - 1, len(y) - 1

    def n(i, j, k):
        return 1 + k + 2 * (j + (ny + 1) * i)
    coords = [(x[i], y[j], z[k]) for i in range(nx + 1) for j in range(ny + 1) for k in range(2)]
    elements = [[n(i, j, 0), n(i + 1, j, 0), n(i + 1, j + 1, 0), n(i, j + 1, 0),
                 n(i, j, 1), n(i + 1, j, 1), n(i + 1, j + 1, 1), n(i, j + 1, 1)]
                for i in range(nx) for j in range(ny)]
    refs = {
        "N_BAS": [n(i, j, 0) for i in range(nx + 1) for j in range(ny + 1)],
        "N_HAUT": [n(i, j, 1) for i in range(nx + 1) for j in range(ny + 1)],
        "F_HAUT": [v for e in range(1, len(elements) + 1) for v in (e, 4)],
        "E_TOUT": list(range(1, len(elements) + 1)),
    }
    return coords, elements, refs


def calcul(exe, ech, pas):
    nom = "pas %g" % pas
    rep = kv.dossier("contact_glissement_grand_pas")
    cp, ep, rp = bloc([1.25, 2.25], [0.0, 1.0], [1.0, 2.0])
    cs, es, rs = bloc([0.0, 1.0, 2.0, 3.0, 4.0], [-0.5, 0.5, 1.5], [0.0, 1.0])
    maillages = (cc.ecrit_maillage(rep, "patin", "PATIN", cp, ep, "HEXAEDRE LINEAIRE", rp)
                 + cc.ecrit_maillage(rep, "sol", "SOL", cs, es, "HEXAEDRE LINEAIRE", rs))
    texte = cc.commande(
        "non_dynamique", maillages, 1,
        "  nom_mail= PATIN E_TOUT ACIER\n  nom_mail= SOL E_TOUT ACIER\n  nom_mail= SOL E_TOUT FROT\n",
        "  ACIER ISOELAS\n    210000. 0.3\n  FROT LOI_COULOMB\n    mu_statique= 0.3\n    fin_loi_frottement_coulomb_\n",
        "  nom_mail= PATIN E_TOUT 7.8e-9\n  nom_mail= SOL E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= PATIN N_BAS nom_mail= SOL F_HAUT\n",
        "  nom_mail= PATIN F_HAUT PRESSION 10. COURBE_CHARGE: pression\n",
        "  nom_mail= SOL N_BAS UX UY UZ\n"
        "  nom_mail= PATIN N_HAUT 'UX= COURBE_CHARGE: glissement ECHELLE: 0.05' UY\n",
        "  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN 2.\n  ITERATIONS 30\n  NORME Residu/maxPVI\n"
        "  PRECISION 1.e-6\n  SAUVEGARDE 0\n" % (pas, pas),
        "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n  PENALISATION_TANGENTIELLE 100.\n")
    # the curves after the meshes and their slave count
    texte = texte.replace("domaine_esclave\n  1\n", "domaine_esclave\n  1\n" + COURBES)
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "p", nom)
    ech.verifie("erreur (Sortie)" not in sortie, "%s: sortie sur erreur\n%s" % (nom, kv.fin_de_sortie(sortie)))
    if not ok:
        return None, sortie
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    somme = [sum(f[k] for _, _, f in esclaves) for k in range(3)]
    print("%s: %d increments essayes, force de contact %s, rapport %.6g"
          % (nom, len(kv.increments(sortie)), somme, abs(somme[0] / somme[2]) if somme[2] else 0.))
    ech.verifie(len(esclaves) == 4 and abs(somme[2] - 10.0) <= 1e-3 and abs(abs(somme[0] / somme[2]) - 0.3) <= 1e-3,
                "%s: forces de contact %s" % (nom, somme))
    return somme, sortie


if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    _, sortie = calcul(exe, ech, 0.25)
    # the large steps converge, none is cut: one increment a step of the 2 s
    ech.verifie(len(kv.increments(sortie)) == 8, "pas 0.25: %d increments essayes pour 8 pas\n%s"
                % (len(kv.increments(sortie)), kv.fin_de_sortie(sortie)))
    calcul(exe, ech, 0.05)
    ech.fin()
