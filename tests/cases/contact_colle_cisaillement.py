"""Two blocks of 2 x 2 x 2 hexahedra glued by glue_contact (penalty, normal factor 100), the
bottom one clamped, the top face of the upper one sheared by UNIFORME 0.3 0. 0.: the
glued nodes of the middle lines of the interface stand on the edges and the vertex that
four master faces share, and the shear takes them from the face where their contact began
onto a neighbouring one. Whatever the positive PENALISATION_TANGENTIELLE (1 to 1e4, and
100 that the manual advises), the increment converges in a few iterations (the anchor of
each glued node is read on the nodes of the face it lies on), the .cont forces of the
glued nodes balance the load, and the displacements are those of the same block in one
piece (2 x 2 x 4 hexahedra) within the compliance of the glue, which falls with the factor."""
import os

import contact_commun as cc
import kvcases as kv

E, NU = 1000.0, 0.3
CONTROLE = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
CHARGE = "F_HAUT UNIFORME 0.3 0. 0."
GRILLE = [0.0, 0.5, 1.0]
FACTEURS = (1.0, 10.0, 100.0, 1000.0, 1.0e4)


def calcul(exe, ech, nom, facteur):
    """Displacements by position (None when the run failed) and the iterations of the run."""
    rep = kv.dossier("contact_colle_cisaillement")
    loi = "  MAT ISOELAS\n    %r %r\n" % (E, NU)
    if facteur is None:
        c, e, r = cc.bloc(GRILLE, GRILLE, [0.0, 0.5, 1.0, 1.5, 2.0])
        texte = kv.commande(cc.ecrit_maillage(rep, "un", "UN", c, e, "HEXAEDRE LINEAIRE", r),
                            ("  E_TOUT MAT\n", loi), "  E_TOUT 1.e-9\n", "  " + CHARGE + "\n",
                            "  N_BAS UX UY UZ\n", CONTROLE)
        pos = {(1, n): p for n, p in enumerate(c, 1)}
    else:
        ch, eh, rh = cc.bloc(GRILLE, GRILLE, [1.0, 1.5, 2.0])
        cb, eb, rb = cc.bloc(GRILLE, GRILLE, [0.0, 0.5, 1.0])
        maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
                     + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
        deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
        texte = cc.commande(
            "non_dynamique", maillages, 1, deux("E_TOUT MAT"), loi, deux("E_TOUT 1.e-9"),
            "glue_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n", "  nom_mail= HAUT " + CHARGE + "\n",
            "  nom_mail= BAS N_BAS UX UY UZ\n", CONTROLE,
            "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n  PENALISATION_TANGENTIELLE %r\n" % facteur)
        pos = {(1, n): p for n, p in enumerate(ch, 1)}
        pos.update({(2, n): p for n, p in enumerate(cb, 1)})
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, sortie = cc.lance(exe, ech, rep, "p", nom)
    iterations = cc.iterations(sortie)
    if not ok:
        return None, iterations
    u = {}
    for m in range(1, 2 if facteur is None else 3):
        for n, v in enumerate(kv.lit_dpl(os.path.join(rep, "p%d_dpl.points" % m)), 1):
            u[(m, n)] = v
    if facteur is not None:
        esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
        somme = [sum(f[k] for _, _, f in esclaves) for k in range(3)]
        # the traction 0.3 on the top face of area 1, which the master holds back through
        # the 9 glued nodes
        ech.verifie(len(esclaves) == 9 and abs(somme[0] + 0.3) <= 1e-6 and max(abs(somme[1]), abs(somme[2])) <= 1e-6,
                    "%s: %d forces de contact de somme %s" % (nom, len(esclaves), somme))
    return {tuple(round(c, 9) for c in pos[k]): u[k] for k in u}, iterations


if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    ref, _ = calcul(exe, ech, "une piece", None)
    if ref is not None:
        umax = max(max(abs(c) for c in u) for u in ref.values())
        ecarts = []
        for facteur in FACTEURS:
            nom = "PENALISATION_TANGENTIELLE %g" % facteur
            res, iterations = calcul(exe, ech, nom, facteur)
            ech.verifie(len(iterations) == 1 and iterations[0] <= 6,
                        "%s: iterations par increment %s" % (nom, iterations))
            if res is None:
                continue
            ecart = max(max(abs(a - b) for a, b in zip(u, ref[p])) for p, u in res.items())
            print("%s: %s iterations, ecart maxi au bloc d'une piece %.3g (deplacement maxi %.6g)"
                  % (nom, iterations, ecart, umax))
            ecarts.append(ecart)
        # the compliance of the glue: the gap to the block in one piece falls as the factor
        # grows (to that of the normal factor)
        ech.verifie(len(ecarts) == len(FACTEURS) and all(b < a for a, b in zip(ecarts, ecarts[1:]))
                    and ecarts[2] <= 1e-2 * umax, "ecarts %s (deplacement maxi %.3g)" % (ecarts, umax))
    ech.fin()
