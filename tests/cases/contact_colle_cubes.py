"""Glued nodes that a support holds in some directions: the two steel cubes of side 1 of the
manual's example, one hexahedron each, HAUT (slave, its bottom nodes N_BAS) glued on BAS
(master, its top face F_HAUT) by glue_contact. The same pair in one piece (a block of two
hexahedra) is the reference:
  - tension: the rollers of the example (UX on x = 0, UY on y = 0, BAS held in UZ at its
    bottom), the top of HAUT pulled by the pressure -10: three of the four glued nodes have
    a direction held by a roller, the fourth none;
  - shear: BAS clamped at its bottom, HAUT held by the glue alone, its top face loaded by a
    traction of 100 along x (a load large enough that the penalty's floor of
    the residual, the rounding of the positions times its factor, stays under PRECISION).
With linear conditions (CONTACT_TYPE 1 and 3) the displacements are those of the block in
one piece to 1e-9 of the largest; with penalty (factors 100) within the compliance of the
glue, 2e-3 of the largest (in tension each node's quarter of the load opens its gap by
2.5 / (100 K), 1.5e-3 of the elongation). In both, the .cont forces of the glued nodes
balance the reaction of the supports of BAS to 1e-8 of the load, in every direction (the
.reac listing gives the force of the body on its supports: the opposite of the slaves')"""
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
CONTROLE = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
SOLLICITATIONS = {
    # name: (load on the top face, supports of each part, size of the load)
    "traction": ("F_HAUT PRESSION -10.", ("N_X0 UX", "N_Y0 UY"), ("N_BAS UZ",), 10.0),
    "cisaillement": ("F_HAUT UNIFORME 100. 0. 0.", (), ("N_BAS UX UY UZ",), 100.0),
}


def torseur(chemin, maillage, ref):
    with open(chemin) as f:
        m = re.search(r"nom_maillage %s nom_ref %s\s*\n\s*F=\s*(\S+)\s+(\S+)\s+(\S+)" % (maillage, ref), f.read())
    return [float(v) for v in m.groups()] if m else None


def calcul(exe, ech, nom, type_contact, sollicitation):
    charge, appuis, appuis_bas, _ = SOLLICITATIONS[sollicitation]
    rep = kv.dossier("contact_colle_cubes")
    loi = "  ACIER ISOELAS\n    %r %r\n" % (E, NU)
    if type_contact is None:
        c, e, r = cc.bloc([0.0, 1.0], [0.0, 1.0], [0.0, 1.0, 2.0])
        texte = kv.commande(cc.ecrit_maillage(rep, "un", "UN", c, e, "HEXAEDRE LINEAIRE", r),
                            ("  E_TOUT ACIER\n", loi), "  E_TOUT 7.8e-9\n", "  " + charge + "\n",
                            "".join("  %s\n" % a for a in appuis + appuis_bas), CONTROLE)
        pos = {(1, n): p for n, p in enumerate(c, 1)}
    else:
        ch, eh, rh = cc.bloc([0.0, 1.0], [0.0, 1.0], [1.0, 2.0])
        cb, eb, rb = cc.bloc([0.0, 1.0], [0.0, 1.0], [0.0, 1.0])
        maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
                     + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
        deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
        blocages = "".join(deux(a) for a in appuis) + "".join("  nom_mail= BAS %s\n" % a for a in appuis_bas)
        texte = cc.commande(
            "non_dynamique", maillages, 1, deux("E_TOUT ACIER"), loi, deux("E_TOUT 7.8e-9"),
            "glue_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n", "  nom_mail= HAUT " + charge + "\n",
            blocages, CONTROLE,
            "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n  PENALISATION_TANGENTIELLE 100.\n" % type_contact)
        pos = {(1, n): p for n, p in enumerate(ch, 1)}
        pos.update({(2, n): p for n, p in enumerate(cb, 1)})
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return None
    u = {}
    for m in range(1, 2 if type_contact is None else 3):
        for n, v in enumerate(kv.lit_dpl(os.path.join(rep, "p%d_dpl.points" % m)), 1):
            u[(m, n)] = v
    if type_contact is not None:
        esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
        somme = [sum(f[c] for _, _, f in esclaves) for c in range(3)]
        reaction = torseur(os.path.join(rep, "p.reac"), "BAS", "N_BAS")
        taille = SOLLICITATIONS[sollicitation][3]
        ech.verifie(len(esclaves) == 4 and reaction is not None
                    and max(abs(a + b) for a, b in zip(somme, reaction)) <= 1e-8 * taille,
                    "%s: %d forces de contact de somme %s, reaction des appuis de BAS %s"
                    % (nom, len(esclaves), somme, reaction))
    return {tuple(round(c, 9) for c in pos[k]): u[k] for k in u}


if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    for sollicitation in SOLLICITATIONS:
        ref = calcul(exe, ech, "une piece, " + sollicitation, None, sollicitation)
        if ref is None:
            continue
        umax = max(max(abs(c) for c in u) for u in ref.values())
        for type_contact, tolerance in ((1, 1e-9), (3, 1e-9), (2, 2e-3)):
            nom = "%s, colle par CONTACT_TYPE %d" % (sollicitation, type_contact)
            res = calcul(exe, ech, nom, type_contact, sollicitation)
            if res is None:
                continue
            ecart = max(max(abs(a - b) for a, b in zip(u, ref[p])) for p, u in res.items())
            print("%s: ecart maxi %.3g, deplacement maxi %.6g" % (nom, ecart, umax))
            ech.verifie(ecart <= tolerance * umax, "%s: ecart %.3g au bloc d'une piece (deplacement maxi %.3g)"
                        % (nom, ecart, umax))
    ech.fin()
