"""A release and retake repeated at each re-analysis of an increment ends on MAX_ESSAI_INCRE.
A punch of one 20-node hexahedron (0.5 x 0.5 x 0.25, from x = 0.25) on a base of 2 x 2 x 1 of
them (1 x 1 x 0.5), steel, penalty contact (CONTACT_TYPE 2, factor 100): its top pressed by
1e-3 over [0, 1], then slid along x:
  - "travers": by 0.3 over [1, 2] in steps of 0.05, TEMPSFIN 2: the corner node that reaches
    x = 1.05 loses its contact while it still presses and the next pass takes it back, at the
    final time;
  - "bord": out to 0.5 at t = 2 and back to 0 at t = 3, DELTAt 1: the same before the final
    time, under the step cuts.
With MAX_ESSAI_INCRE 100 (some 40 increments and their cuts), each row of non_dynamique,
non_dyna_contact and Newmark ends within seconds: exit 0, or exit 1 as non abouti naming the
nodes taken back (`l'increment est refait sans fin`); never a run that goes on. The
non_dyna_contact rows repeated the pass: the press lifts the punch's corner nodes off the
base (a quadratic face's corners carry a share of a uniform press of the other sign), and
their elements, their gaps open and exerting nothing, were never released there; listed at
zero force in the .cont, they kept the pass going until MAX_ESSAI_INCRE. Released at the
balance, the corners leave them: those rows end with exit 0, as non_dynamique (the force on
the punch's top within 1e-6, the same slave nodes in the .cont). Under the sanitizers, the
non_dyna_contact rows only."""
import os
import subprocess

import contact_commun as cc
import contact_frottement_familles as ff
import contact_faces_triangulaires as ft
import contact_grand_pas as cg
import kvcases as kv

SANS_FIN = "l'increment est refait sans fin"
ESSAIS = 100
# a row ends in a few seconds; one still running after this repeats its pass without end
ATTENTE = 90
CHEMINS = {
    # (points of the press curve, points of the slide curve, DELTAt, TEMPSFIN)
    "travers": ("0 0 1 1 2 1", "0 0 1 0 2 0.3", 0.05, 2.0),
    "bord": ("0 0 1 1 2 1 3 1", "0 0 1 0 2 0.5 3 0", 1.0, 3.0),
}
CALCULS = ("non_dynamique", "non_dyna_contact", "dynamique_implicite")
BOUCLE = ("non_dyna_contact",)


def bloc_h20(x0, x1, y0, y1, z0, z1, n):
    """A block of n x n x 1 20-node hexahedra: the mesh and the (element, face) pairs of its
    top and bottom."""
    m = ft.Maillage()
    dx, dy = (x1 - x0) / n, (y1 - y0) / n
    for j in range(n):
        for i in range(n):
            x, y = x0 + i * dx, y0 + j * dy
            c = [(x, y, z0), (x + dx, y, z0), (x + dx, y + dy, z0), (x, y + dy, z0)]
            c += [(a, b, z1) for a, b, _ in c]
            for p in ff.cellules("H20", c, 3):
                m.elements.append([m.noeud(q) for q in p])
    sur = lambda v: [k for k, p in enumerate(m.coords, 1) if abs(p[2] - v) < 1e-9]
    refs = {"E_TOUT": list(range(1, len(m.elements) + 1)), "N_BAS": sur(z0), "N_HAUT": sur(z1),
            "F_HAUT": [v for e in range(1, len(m.elements) + 1) for v in (e, 4)]}
    return m, refs


def commande(rep, calcul, chemin):
    appui, glisse, pas, fin = CHEMINS[chemin]
    haut, rh = bloc_h20(0.25, 0.75, 0.25, 0.75, 0.5, 0.75, 1)
    bas, rb = bloc_h20(0.0, 1.0, 0.0, 1.0, 0.0, 0.5, 2)
    genre = ff.GENRES["H20"]
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (x, l) for x in ("HAUT", "BAS"))
    return ("TYPE_DE_CALCUL\n%s\n" % calcul
            + kv.kor_lis(rep, "haut", "HAUT", haut.coords, haut.elements, genre, rh)
            + kv.kor_lis(rep, "bas", "BAS", bas.coords, bas.elements, genre, rb)
            + "domaine_esclave\n  1\n"
            + "les_courbes_1D\n  cz CPL1D DdlP %s FdlP\n  cx CPL1D DdlP %s FdlP\n" % (appui, glisse)
            + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            + "blocages\n  nom_mail= BAS N_BAS UX UY UZ\n"
            + "  nom_mail= HAUT N_HAUT 'UZ= COURBE_CHARGE: cz ECHELLE: -0.001' 'UX= COURBE_CHARGE: cx' UY\n"
            + "controle\n  DELTAt %r\n  TEMPSFIN %r\n  ITERATIONS 40\n  PRECISION 1.e-8\n" % (pas, fin)
            + "  SAUVEGARDE 0\n  MAX_ESSAI_INCRE %d\n" % ESSAIS
            + "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    calculs = BOUCLE if kv.sanitise(exe) else CALCULS
    for chemin in CHEMINS:
        etats = {}
        for calcul in calculs:
            nom = "%s, %s" % (chemin, calcul)
            rep = kv.dossier("contact_reanalyse_sans_fin")
            kv.ecrit(os.path.join(rep, "p.info"), commande(rep, calcul, chemin))
            try:
                code, sortie = kv.lance(exe, rep, "p", attente=ATTENTE)
            except subprocess.TimeoutExpired:
                ech.verifie(False, "%s: toujours en cours apres %d s" % (nom, ATTENTE))
                continue
            passes = sortie.count("re-analyse du contact")
            print("%s: code %r, %d re-analyses" % (nom, code, passes))
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
            arret = code == 1 and "non abouti" in sortie and SANS_FIN in sortie
            ech.verifie(code == 0 or arret, "%s: code %r\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            if code == 0:
                esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
                etats[calcul] = (cg.resultante(os.path.join(rep, "p.reac"), "HAUT", "N_HAUT", 2),
                                 sorted(n for m, n, _ in esclaves if m == 1))
                print("%s: F %r, noeuds en contact %s" % (nom, etats[calcul][0], etats[calcul][1]))
            if calcul in BOUCLE:
                ech.verifie(code == 0, "%s: code %r\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            # each pass is a try: no more of them than the bound
            ech.verifie(passes <= ESSAIS, "%s: %d re-analyses pour MAX_ESSAI_INCRE %d" % (nom, passes, ESSAIS))
        ref, boucle = etats.get("non_dynamique"), etats.get(BOUCLE[0])
        if ref is not None and boucle is not None:
            nom = "%s, %s" % (chemin, BOUCLE[0])
            ech.verifie(abs(boucle[0] - ref[0]) <= 1e-6 * abs(ref[0]),
                        "%s: F %r, non_dynamique %r" % (nom, boucle[0], ref[0]))
            ech.verifie(boucle[1] == ref[1], "%s: noeuds en contact %s, non_dynamique %s" % (nom, boucle[1], ref[1]))
    ech.fin()


if __name__ == "__main__":
    main()
