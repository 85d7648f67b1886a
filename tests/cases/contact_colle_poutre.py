"""Glued contact holds in tension and in shear: a steel beam 1 x 1 x 4 along z, clamped at
z = 0, made of two parts glued at z = 2 (glue_contact: the upper part HAUT is the slave, its
bottom nodes N_BAS, the lower part BAS the master, its top faces F_HAUT), each of 2 x 2 x 4
hexahedra, pulled along its axis, then bent by a force across it at its free end. The same
beam in one piece, on the same grid, is the reference:
  - with linear conditions (CONTACT_TYPE 1 and 3) the glued nodes follow the faces in every
    direction: the displacements of the one-piece beam to 1e-9 of the largest;
  - with penalty (CONTACT_TYPE 2, factors 100 normal and tangential) within the compliance of
    the glue, the glued nodes pulled away from the faces or sheared along them: the centre
    node carries a quarter of the axial load, which opens its gap by F / 4 / (f K S^2 / V),
    1.3e-3 of the elongation of the beam; 2e-3 of the largest displacement is allowed, in
    tension and in bending (where the interface's rotation carries its opening to the end).
In bending one half of the interface is in tension, the other in compression, and all of it
in shear: a glue that held only the normal direction would let the upper part slide. The
upper part is held by the glue alone: the .cont forces of the glued nodes balance the end
load, in every direction, to 1e-8 of it."""
import os

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3
F_TRACTION, F_FLEXION = 1000.0, 10.0     # total end loads: strains of 1e-3 and 2e-4
N, NZ = 2, 4                # elements across, and along each part


def maillages(rep, une_piece):
    x = cc.grille(0.0, 1.0, N)
    if une_piece:
        c, e, r = cc.bloc(x, x, cc.grille(0.0, 4.0, 2 * NZ))
        return cc.ecrit_maillage(rep, "un", "UN", c, e, "HEXAEDRE LINEAIRE", r), {(1, n): p for n, p in enumerate(c, 1)}
    ch, eh, rh = cc.bloc(x, x, cc.grille(2.0, 4.0, NZ))
    cb, eb, rb = cc.bloc(x, x, cc.grille(0.0, 2.0, NZ))
    texte = (cc.ecrit_maillage(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
             + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
    pos = {(1, n): p for n, p in enumerate(ch, 1)}
    pos.update({(2, n): p for n, p in enumerate(cb, 1)})
    return texte, pos


def charge(flexion):
    f = (F_FLEXION if flexion else F_TRACTION) / (N + 1) ** 2
    return "PONCTUELLE %r 0. 0.\n" % f if flexion else "PONCTUELLE 0. 0. %r\n" % f


CONTROLE = "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"


def calcul(exe, ech, nom, type_contact, flexion):
    rep = kv.dossier("contact_colle_poutre")
    texte_m, pos = maillages(rep, type_contact is None)
    loi = "  ACIER ISOELAS\n    %r %r\n" % (E, NU)
    if type_contact is None:
        texte = kv.commande(texte_m, ("  E_TOUT ACIER\n", loi), "  E_TOUT 7.8e-9\n", "  N_HAUT " + charge(flexion),
                            "  N_BAS UX UY UZ\n", CONTROLE)
        nb = 1
    else:
        deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
        texte = cc.commande(
            "non_dynamique", texte_m, 1, deux("E_TOUT ACIER"), loi, deux("E_TOUT 7.8e-9"),
            "glue_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
            "  nom_mail= HAUT N_HAUT " + charge(flexion), "  nom_mail= BAS N_BAS UX UY UZ\n", CONTROLE,
            "  CONTACT_TYPE %d\n  PENALISATION_PENETRATION 100.\n  PENALISATION_TANGENTIELLE 100.\n" % type_contact)
        nb = 2
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    ok, _ = cc.lance(exe, ech, rep, "p", nom)
    if not ok:
        return None
    u = {}
    for m in range(1, nb + 1):
        for n, v in enumerate(kv.lit_dpl(os.path.join(rep, "p%d_dpl.points" % m)), 1):
            u[(m, n)] = v
    if type_contact is not None:
        esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
        somme = [sum(f[c] for _, _, f in esclaves) for c in range(3)]
        f = F_FLEXION if flexion else F_TRACTION
        attendu = [-f, 0.0, 0.0] if flexion else [0.0, 0.0, -f]
        ech.verifie(len(esclaves) == (N + 1) ** 2 and max(abs(a - b) for a, b in zip(somme, attendu)) <= 1e-8 * f,
                    "%s: %d forces de contact de somme %s au lieu de %s" % (nom, len(esclaves), somme, attendu))
    return {k: (tuple(round(c, 9) for c in pos[k]), u[k]) for k in u}


if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    for flexion in (False, True):
        sollicitation = "flexion" if flexion else "traction"
        ref = calcul(exe, ech, "une piece, " + sollicitation, None, flexion)
        if ref is None:
            continue
        ref = {p: u for p, u in ref.values()}
        umax = max(max(abs(c) for c in u) for u in ref.values())
        for type_contact, tolerance in ((1, 1e-9), (3, 1e-9), (2, 2e-3)):
            nom = "%s, colle par CONTACT_TYPE %d" % (sollicitation, type_contact)
            res = calcul(exe, ech, nom, type_contact, flexion)
            if res is None:
                continue
            ecart = max(max(abs(a - b) for a, b in zip(u, ref[p])) for p, u in res.values())
            print("%s: ecart maxi %.3g, deplacement maxi %.6g" % (nom, ecart, umax))
            ech.verifie(ecart <= tolerance * umax, "%s: ecart %.3g a la poutre d'une piece (deplacement maxi %.3g)"
                        % (nom, ecart, umax))
    ech.fin()
