"""An axisymmetric punch (a steel ring r in [0.25, 0.75], 0.25 high) pressed by 1e-3 onto a
base (a disc of radius 1, 0.5 high) held on its bottom only: the base's nodes on the axis are
free along the radius, which is legal, and the press moves them off the axis (by some 2e-5).
The nodal normals of the master, which contact asks for at every increment, took the base at
such a node through the metric that measures strain, which refuses a point leaving the axis:
the run stopped at the start of its second increment on "le rayon initiale du point est nul",
naming no element nor node, while the same base alone computes. The base alone measures no
strain there either: the base at a node, and the search of a point in an element, are
geometry.

Rows: the base and the punch of quadrangles (QUAD_AXI) or of triangles (TRIA_AXI, each
quadrangle cut along its diagonal), CONTACT_TYPE 1, 2 and 3, in non_dynamique and
non_dyna_contact, in two steps. Each row ends with exit 0, its axis node of the base off the
axis; the force of the punch's top (its .reac) equals that of the base's bottom and the sum of
the slave forces of the .cont (to the PRECISION of the run, 1e-9, times the number of free
unknowns: 1e-6); types 1 and 3 and the two calculations agree to the same 1e-6; the penalty
(factor 1e4, its PRECISION 1e-7, some ten times the rounding floor of its residual, as in
contact_chemins) is within its compliance, 1e-3, of the conditions.
In the sanitized build: the quadrangles only."""
import os

import contact_chemins as ch
import contact_commun as cc
import contact_grand_pas as cg
import kvcases as kv

E, NU = 210000.0, 0.3
PRESSE = 1e-3
FAMILLES = {"quadrangles": "QUAD_AXI LINEAIRE", "triangles": "TRIA_AXI LINEAIRE"}
CALCULS = ("non_dynamique", "non_dyna_contact")
TYPES = (1, 2, 3)
TOL = 1e-6
COMPLIANCE = 1e-3


def commande(rep, famille, type_contact, calcul):
    cp, ep, rp = cc.rectangle_axi(cc.grille(0.25, 0.75, 2), cc.grille(0.5, 0.75, 1))
    cb, eb, rb = cc.rectangle_axi(cc.grille(0.0, 1.0, 4), cc.grille(0.0, 0.5, 2))
    if famille == "triangles":
        (ep, rp), (eb, rb) = ch.triangles(ep, rp), ch.triangles(eb, rb)
    genre = FAMILLES[famille]
    texte = ("TYPE_DE_CALCUL\n" + calcul + "\n"
             + cc.ecrit_maillage(rep, "haut", "HAUT", cp, ep, genre, rp)
             + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, genre, rb)
             + "domaine_esclave\n  1\n"
             + "choix_materiaux\n  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n"
             + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
             + "masse_volumique\n  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n"
             + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS A_HAUT\n"
             + "charges\nblocages\n  nom_mail= BAS N_BAS UX UY\n  nom_mail= HAUT N_HAUT 'UY= %r'\n" % -PRESSE
             + "controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %s\n  SAUVEGARDE 0\n"
             % ("1.e-7" if type_contact == 2 else "1.e-9")
             + "para_contact\n  CONTACT_TYPE %d\n" % type_contact
             + ("  PENALISATION_PENETRATION 1.e4\n" if type_contact == 2 else "")
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return rb["N_AXE"]


def ligne(exe, ech, famille, t, calcul):
    """The top's force, or None when the row failed."""
    nom = "%s, CONTACT_TYPE %d, %s" % (famille, t, calcul)
    rep = kv.dossier("contact_axe_libre")
    axe = commande(rep, famille, t, calcul)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return nom, None
    F = cg.resultante(os.path.join(rep, "p.reac"), "HAUT", "N_HAUT", 1)
    F_bas = cg.resultante(os.path.join(rep, "p.reac"), "BAS", "N_BAS", 1)
    if not ech.verifie(F is not None and F_bas is not None, "%s: torseurs absents du .reac" % nom):
        return nom, None
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    somme = sum(f[1] for m, n, f in esclaves if m == 1)
    ech.verifie(abs(F + F_bas) <= TOL * abs(F), "%s: haut %r, bas %r" % (nom, F, F_bas))
    ech.verifie(abs(abs(somme) - abs(F)) <= TOL * abs(F), "%s: forces esclaves %r pour %r" % (nom, somme, F))
    u = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
    r_axe = max(abs(u[n - 1][0]) for n in axe)
    ech.verifie(r_axe > 0., "%s: l'axe de la base n'a pas bouge" % nom)
    print("%-44s F= %.10g, bas %.10g, .cont %.10g, axe a r = %.3g" % (nom, F, F_bas, somme, r_axe))
    return nom, abs(F)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    familles = ["quadrangles"] if kv.sanitise(exe) else list(FAMILLES)
    for famille in familles:
        forces = {(t, c): ligne(exe, ech, famille, t, c) for t in TYPES for c in CALCULS}
        ref = forces[(1, "non_dynamique")][1]
        if ref is None:
            continue
        for (t, c), (nom, F) in forces.items():
            if F is None:
                continue
            tol = COMPLIANCE if t == 2 else TOL
            ech.verifie(abs(F - ref) <= tol * ref, "%s: F %r, type 1 non_dynamique %r" % (nom, F, ref))
    ech.fin()


if __name__ == "__main__":
    main()
