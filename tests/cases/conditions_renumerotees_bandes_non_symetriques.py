"""The widening of the band by the linear conditions after a renumbering, on the
non-symmetric bands. The two blocks of conditions_lineaires_renumerotation_bandes tied by one
condition per node pair (3D hexahedra, plane strain and axisymmetric quadrangles), and in 3D
with a slave block held on the top by contact with linear conditions, in statics; numbered
in a scattered order, so that the renumbering narrows the band: with
OPTIMISATION_POINTEURS_ASSEMBLAGE (the input conditions) and, for the contact row, with
OPTIMISATION_NUMEROTATION (the contact's renumbering) too. Each row, on BANDE_NON_SYMETRIQUE
and BANDE_NON_SYMETRIQUE_LAPACK, against CARREE without renumbering: exit 0, the same
iterations, and every displacement within the bound that the convergence gives.

The bound: each run stops once its largest residual is under PRECISION times the largest
external force (NORME Residu/PVExterne), so the two states differ by the response to a
residual gap dR of at most 2 PRECISION F on each unknown: |du| <= n c |dR|, with n the
number of unknowns and c the largest diagonal term of the inverse of the stiffness (each
term of the inverse of a symmetric positive matrix is at most the largest diagonal one).
c is the compliance of the least held node: the displacement of a top corner of the loaded
block (the upper block, held at its bottom only; with contact the slave block, through the
contact onto the lower ones) under a unit force along the load, from a run of its own."""
import os

import conditions_lineaires_renumerotation_bandes as cl
import contact_commun as cc
import kvcases as kv

PRECISION = 1e-8      # that of the command files of conditions_lineaires_renumerotation_bandes
FORCE = 10.           # the nodal force of the load there
STOCKAGES = ("BANDE_NON_SYMETRIQUE", "BANDE_NON_SYMETRIQUE_LAPACK")
# model, calculation, the contact's renumbering
LIGNES = (("3D", "non_dynamique", 0), ("plan", "non_dynamique", 0), ("axi", "non_dynamique", 0),
          ("3D", "non_dynamique contact", 0), ("3D", "non_dynamique contact", 1))


def texte(rep, modele, calcul, stockage, resolution, renumerote, numerotation_contact):
    t = cl.commande(rep, modele, calcul, "", stockage, resolution, renumerote)
    if numerotation_contact:
        t = t.replace("  CONTACT_TYPE 1\n", "  CONTACT_TYPE 1\n  OPTIMISATION_NUMEROTATION 1\n")
    return t


def souplesse(exe, ech, modele, calcul):
    """The displacement along the load of a top corner of the loaded block under a unit
    force there, or None."""
    rep = kv.dossier("conditions_renumerotees_bandes_non_symetriques")
    t = texte(rep, modele, calcul, "CARREE", "CHOLESKY", 0, 0)
    contact = calcul.endswith(" contact")
    nom_m, racine = ("SUR", "sur") if contact else ("BLOCS", "blocs")
    coords = {}
    # the corner: the node of the top reference farthest from the origin
    lis = open(os.path.join(rep, racine + ".lis")).read().split()
    haut = [int(v) for v in lis[lis.index("N_HAUT") + 1:] if v.isdigit()]
    mots = open(os.path.join(rep, racine + ".kor")).read().split("\n")
    for ligne in mots:
        v = ligne.split()
        if len(v) >= 3 and v[0].isdigit() and all(cc.re.match(cc.NOMBRE + "$", x) for x in v[1:]):
            coords[int(v[0])] = [float(x) for x in v[1:]]
    coin = max((n for n in haut if n in coords), key=lambda n: sum(x * x for x in coords[n]))
    kv.ecrit(os.path.join(rep, racine + ".lis"), "\n N_COIN %d\n" % coin, "a")
    vecteur = {"3D": "0. 0. -1.", "plan": "0. -1.", "axi": "0. -1. 0."}[modele]
    avant = "  nom_mail= %s N_HAUT PONCTUELLE " % nom_m
    debut = t.index(avant)
    fin = t.index("\n", debut)
    t = t[:debut] + "  nom_mail= %s N_COIN PONCTUELLE %s" % (nom_m, vecteur) + t[fin:]
    kv.ecrit(os.path.join(rep, "r.info"), t)
    ok, _ = cc.lance(exe, ech, rep, "r", "%s, %s: souplesse" % (modele, calcul))
    if not ok:
        return None
    # the loaded block is the first mesh
    u = kv.lit_dpl(os.path.join(rep, "r1_dpl.points"))
    return abs(u[coin - 1][2 if modele == "3D" else 1])


def lance(exe, ech, nom, modele, calcul, stockage, resolution, renumerote, numerotation_contact):
    rep = kv.dossier("conditions_renumerotees_bandes_non_symetriques")
    kv.ecrit(os.path.join(rep, "r.info"),
             texte(rep, modele, calcul, stockage, resolution, renumerote, numerotation_contact))
    ok, sortie = cc.lance(exe, ech, rep, "r", nom)
    if not ok:
        return None
    u = kv.lit_dpl(os.path.join(rep, "r%d_dpl.points" % (2 if calcul.endswith(" contact") else 1)))
    return cc.iterations(sortie), [v for n in u for v in n]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for modele, calcul, num_contact in LIGNES:
        ligne = "%s, %s%s" % (modele, calcul, ", OPTIMISATION_NUMEROTATION 1" if num_contact else "")
        ref = lance(exe, ech, ligne + ", CARREE", modele, calcul, "CARREE", "CHOLESKY", 0, 0)
        c = souplesse(exe, ech, modele, calcul)
        if ref is None or c is None:
            continue
        n = len(ref[1])
        borne = n * c * 2. * PRECISION * FORCE
        for stockage in STOCKAGES:
            nom = "%s, %s" % (ligne, stockage)
            avec = lance(exe, ech, nom, modele, calcul, stockage, "GAUSS", 1, num_contact)
            if avec is None:
                continue
            ech.verifie(avec[0] == ref[0], "%s: iterations %s, %s sur CARREE" % (nom, avec[0], ref[0]))
            if not ech.verifie(len(avec[1]) == n, "%s: %d et %d deplacements" % (nom, len(avec[1]), n)):
                continue
            ecart = max(abs(a - b) for a, b in zip(avec[1], ref[1]))
            print("%s: ecart %.3g, borne %.3g (plus grand deplacement %.3g)"
                  % (nom, ecart, borne, max(abs(v) for v in ref[1])))
            ech.verifie(ecart <= borne, "%s: deplacements a %.3g de CARREE (borne %.3g)" % (nom, ecart, borne))
    ech.fin()


if __name__ == "__main__":
    main()
