"""A glued node stays glued whatever its margin: two cubes of side 1, one hexahedron each,
HAUT (slave, its bottom nodes N_BAS) glued on BAS (master, its top face F_HAUT, clamped at
its bottom) by glue_contact with penalty (CONTACT_TYPE 2), the top face of HAUT sheared along
x. A soft tangential penalty lets the glued nodes slide on the master face: the two on
x = 1 are carried past its outer edge, by a fraction of the face that grows as the factor
falls. Under non_dyna_contact, which releases at equilibrium the nodes carried past the
margin of their face, the four glued nodes keep their contact: the .cont lists them and their
forces balance the reaction of the supports of BAS (the .reac gives the body's force on its
supports, the opposite of the slaves'), and the displacements are those of non_dynamique on the same data
(to the convergence of both, PRECISION 1e-10 of a residual relative to the load)."""
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU, CISAILLEMENT = 1000.0, 0.3, 10.0
CONTROLE = "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
# tangential penalty factors: the glued nodes on x = 1 end inside the face, then past its edge
FACTEURS = (100.0, 0.1, 1.0e-2)


def torseur(chemin, maillage, ref):
    with open(chemin) as f:
        m = re.search(r"nom_maillage %s nom_ref %s\s*\n\s*F=\s*(\S+)\s+(\S+)\s+(\S+)" % (maillage, ref), f.read())
    return [float(v) for v in m.groups()] if m else None


def calcul(exe, ech, nom, type_calcul, facteur):
    """(displacements of mesh 1 and 2, slave contact forces) or None."""
    rep = kv.dossier("contact_colle_hors_bord")
    ch, eh, rh = cc.bloc([0.0, 1.0], [0.0, 1.0], [1.0, 2.0])
    cb, eb, rb = cc.bloc([0.0, 1.0], [0.0, 1.0], [0.0, 1.0])
    maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
                 + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
    texte = cc.commande(
        type_calcul, maillages, 1, deux("E_TOUT MAT"), "  MAT ISOELAS\n    %r %r\n" % (E, NU),
        deux("E_TOUT 1.e-9"), "glue_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
        "  nom_mail= HAUT F_HAUT UNIFORME %r 0. 0.\n" % CISAILLEMENT, "  nom_mail= BAS N_BAS UX UY UZ\n",
        CONTROLE, "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n  PENALISATION_TANGENTIELLE %r\n" % facteur)
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return None
    u = [kv.lit_dpl(os.path.join(rep, "p%d_dpl.points" % m)) for m in (1, 2)]
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    return u, esclaves, ch, cb, torseur(os.path.join(rep, "p.reac"), "BAS", "N_BAS")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for facteur in FACTEURS:
        ref = calcul(exe, ech, "non_dynamique, facteur %g" % facteur, "non_dynamique", facteur)
        nom = "non_dyna_contact, facteur %g" % facteur
        res = calcul(exe, ech, nom, "non_dyna_contact", facteur)
        if ref is None or res is None:
            continue
        (u, esclaves, ch, cb, reaction), u0 = res, ref[0]
        # past the edge: the slave nodes on x = 1 beyond the master nodes on x = 1
        depasse = max(ch[n - 1][0] + u[0][n - 1][0] - 1.0 - u[1][m - 1][0]
                      for n in range(1, 5) for m in range(5, 9)
                      if ch[n - 1][0] == 1.0 and cb[m - 1][0] == 1.0 and cb[m - 1][1] == ch[n - 1][1])
        umax = max(abs(c) for v in u0 for w in v for c in w)
        ecart = max(abs(a - b) for v, v0 in zip(u, u0) for w, w0 in zip(v, v0) for a, b in zip(w, w0))
        somme = [sum(f[c] for _, _, f in esclaves) for c in range(3)]
        print("%-32s %d noeuds colles, hors de la face de %.3g, somme des forces %s, ecart %.2e (u maxi %.3g)"
              % (nom, len(esclaves), depasse, somme, ecart, umax))
        ech.verifie(len(esclaves) == 4, "%s: %d noeuds colles au lieu de 4" % (nom, len(esclaves)))
        ech.verifie(reaction is not None and max(abs(a + b) for a, b in zip(somme, reaction)) <= 1e-8 * CISAILLEMENT,
                    "%s: somme des forces de contact %s, reaction des appuis de BAS %s" % (nom, somme, reaction))
        ech.verifie(ecart <= 1e-8 * umax, "%s: ecart %.3g a non_dynamique (u maxi %.3g)" % (nom, ecart, umax))
        if facteur < 1.0:
            ech.verifie(depasse > 0.01, "%s: le noeud colle ne sort pas de sa face (%.3g)" % (nom, depasse))
    ech.fin()


if __name__ == "__main__":
    main()
