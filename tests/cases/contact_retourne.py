"""A punch turned over before the calculation (def_mouvement_solide_initiaux_) presses as
the same punch meshed in its turned place. The punch HAUT and the base BAS are of the same
family, 4 x 4 cells over [0, 1]^2 (the punch as wide as the base), the base [0, 0.5] high
held at its bottom, the punch meshed over [0.5, 1] and turned about the axis through
(0.5, 0.5, 0.75): its old top, now at z = 0.5, is the slave side, and its old bottom, now on
top, is pressed down by 1e-3. The turns: 180 degrees about x, and 90 degrees about z then
180 about x. A turn by half turns rounds the positions (sin(pi) is not 0): the slave nodes
stand a hair (1e-16) off or into the base's top, the punch's rim on its outer edges, past
which the punch expands while it presses.

The reference of each row is the same punch meshed directly in its turned place (the
half turns of these grid points are exact), run the same way. Rows: wedges and tetrahedra,
CONTACT_TYPE 1, 2 and 3, non_dynamique and non_dyna_contact, and wedges with the penalty in
Newmark. Then, no turn, the punch meshed in its turned place 1e-9 and 1e-6 over the base
(the rim starts free, comes down and expands past the base's edge while it meets the top):
both families, types 1, 2, 3 in non_dynamique and the penalty in non_dyna_contact, against
the force of the press less the gap. Each checks: exit 0; every slave node in the .cont, as in the reference; the force
on the pressed side the reference's within twice the largest angle between two faces of the
base's top at the end: a slave node on an edge between two triangles of the top may be held
by either, as the rounding of the turn finds it first, and their normals differ by at most
that angle (the bound of the turned bodies' case); where the top stays flat, to the rounding
of the converged states, each residual below PRECISION of the largest reaction: 10 PRECISION
of the force bounds the sum of those at the 25 driven nodes, of some 1/20 of the force each."""
import concurrent.futures
import math
import os

import contact_commun as cc
import contact_faces_triangulaires as cft
import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
PRESSE = 1e-3
PRECISION = 1e-10
N = 4
H = 0.5
# gaps: below and above the accuracy of a point on a face
JEUX = (1e-9, 1e-6)
# name: (the records of the turn, the exact image of a point by it)
TOURS = {
    "rx180": ("      rotation_= 180. 0. 0. en_degre_\n", lambda p: (p[0], 1. - p[1], 1.5 - p[2])),
    "rz90_rx180": ("      rotation_= 0. 0. 90. en_degre_\n      rotation_= 180. 0. 0. en_degre_\n",
                   lambda p: (p[1], p[0], 1.5 - p[2])),
}
FAMILLES = ("P6", "T4")
CALCULS = ("non_dynamique", "non_dyna_contact")


def commande(rep, famille, tour, type_contact, calcul, turne, jeu=0.):
    """Writes the row's meshes and command; turne: the punch turned by the calculation,
    else meshed in its turned place, raised by jeu. Returns the punch's slave nodes, the
    base and its top faces."""
    base, fb = cft.partie(famille, 0., 3, N)
    rb = cft.refs_partie(base, fb, 3)
    punch, fp = cft.partie(famille, 0.5, 3, N)
    rp = cft.refs_partie(punch, fp, 3)
    enregistrements, image = TOURS[tour]
    coords = punch.coords if turne else [tuple(c + (jeu if k == 2 else 0.) for k, c in enumerate(image(p)))
                                         for p in punch.coords]
    genre = cft.GENRES[famille]
    refs_p = {"E_TOUT": rp["E_TOUT"], "N_CONTACT": rp["N_TOP"], "N_PRESSE": rp["N_BAS"]}
    refs_b = {"E_TOUT": rb["E_TOUT"], "N_BAS": rb["N_BAS"], "F_HAUT": rb["F_HAUT"]}
    mouvement = ("  def_mouvement_solide_initiaux_\n    mouvement_solide_\n      centre_= 0.5 0.5 0.75\n"
                 + enregistrements + "    fin_mouvement_solide_\n") if turne else ""
    maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", coords, punch.elements, genre, refs_p) + mouvement
                 + cc.ecrit_maillage(rep, "bas", "BAS", base.coords, base.elements, genre, refs_b))
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
    para = "  CONTACT_TYPE %d\n" % type_contact + ("  PENALISATION_PENETRATION 100.\n" if type_contact == 2 else "")
    texte = cc.commande(
        calcul, maillages, 1, deux("E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (E, NU), deux("E_TOUT %r" % RHO),
        "zone_contact\n  nom_mail= HAUT N_CONTACT nom_mail= BAS F_HAUT\n", "",
        "  nom_mail= BAS N_BAS UX UY UZ\n  nom_mail= HAUT N_PRESSE UX UY 'UZ= %r'\n" % -PRESSE,
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %r\n  SAUVEGARDE 0\n" % PRECISION, para)
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    return rp["N_TOP"], base, fb["haut"]


def pli(rep, base, faces):
    """The largest angle between the normals of two faces of the base's top at the end."""
    u = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
    normales = []
    for _, _, nums in faces:
        a, b, c = [[base.coords[n - 1][k] + u[n - 1][k] for k in range(3)] for n in nums[:3]]
        v, w = [b[k] - a[k] for k in range(3)], [c[k] - a[k] for k in range(3)]
        n = [v[1] * w[2] - v[2] * w[1], v[2] * w[0] - v[0] * w[2], v[0] * w[1] - v[1] * w[0]]
        l = math.sqrt(sum(x * x for x in n))
        normales.append([x / l for x in n])
    return max(math.acos(max(-1., min(1., sum(x * y for x, y in zip(m, n))))) for m in normales for n in normales)


def calcul(exe, famille, tour, type_contact, calcul_, turne, jeu=0.):
    """(name, force on the pressed side, slave nodes of the .cont, slave nodes, largest
    angle between two faces of the base's top at the end, exit code, output)."""
    nom = "%s, %s, CONTACT_TYPE %d, %s, %s" % (famille, tour, type_contact, calcul_,
                                               "tourne au depart" if turne else "maille tourne")
    if jeu:
        nom += ", jeu %g" % jeu
    rep = kv.dossier("contact_retourne")
    esclaves, base, faces = commande(rep, famille, tour, type_contact, calcul_, turne, jeu)
    code, sortie = kv.lance(exe, rep, "p")
    F, dans_cont, angle = None, set(), None
    if code == 0:
        F = kv.resultante_reac(rep, "N_PRESSE", "p.reac")
        dans_cont = {n for m, n, f in cc.lit_cont(os.path.join(rep, "p.cont"))[0] if m == 1}
        angle = pli(rep, base, faces)
    return nom, F, dans_cont, esclaves, angle, code, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # (family, turn, type, calculation, gap): the punch turned by the calculation (gap 0), or
    # meshed in its turned place at a gap over the base
    lignes = [(f, t, c, k, 0.) for f in FAMILLES for t in TOURS for c in (1, 2, 3) for k in CALCULS]
    lignes.append(("P6", "rx180", 2, "dynamique_implicite", 0.))
    lignes += [(f, "rx180", c, k, g) for f in FAMILLES for c in (1, 2, 3) for k in CALCULS[:1] for g in JEUX]
    lignes += [(f, "rx180", 2, CALCULS[1], g) for f in FAMILLES for g in JEUX]
    runs = [l[:4] + (False, 0.) for l in lignes] + [l[:4] + (l[4] == 0., l[4]) for l in lignes]
    # a reference shared by several rows runs once
    uniques = list(dict.fromkeys(runs))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        faits = dict(zip(uniques, pool.map(lambda r: calcul(exe, *r), uniques)))
    resultats = [faits[r] for r in runs]
    for ligne, ref, r in zip(lignes, resultats[:len(lignes)], resultats[len(lignes):]):
        ok = True
        for nom, F, dans_cont, esclaves, angle, code, sortie in (ref, r):
            ok = ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie)) and ok
            ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))) and ok
            ok = ech.verifie(F is not None, "%s: pas de force sur N_PRESSE" % nom) and ok
        if not ok:
            continue
        nom, F, dans_cont, esclaves, angle = r[:5]
        jeu = ligne[4]
        # at a gap, the press of PRESSE - jeu: the force in proportion, to the order of the
        # strains (2 PRESSE / H) of that share
        F_ref = ref[1][2] * (1. - jeu / PRESSE)
        cont_ref = ref[2]
        print("%s: force %r (maille tourne %r), %d/%d noeuds dans le .cont (%d), pli du dessus %.3g rad"
              % (nom, F[2], F_ref, len(dans_cont), len(esclaves), len(cont_ref), max(angle, ref[4])))
        ech.verifie(cont_ref == set(esclaves), "%s: noeuds absents du .cont: %s" % (ref[0], sorted(set(esclaves) - cont_ref)))
        ech.verifie(dans_cont == cont_ref, "%s: noeuds absents du .cont: %s" % (nom, sorted(cont_ref - dans_cont)))
        tol = max(10. * PRECISION, 2. * max(angle, ref[4])) + 2. * jeu / H
        ech.verifie(abs(F[2] - F_ref) <= tol * abs(F_ref), "%s: force %r, maille tourne %r" % (nom, F, F_ref))
    ech.fin()


if __name__ == "__main__":
    main()
