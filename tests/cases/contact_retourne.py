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
Newmark. Each checks: exit 0; every slave node in the .cont, as in the reference; the force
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
# name: (the records of the turn, the exact image of a point by it)
TOURS = {
    "rx180": ("      rotation_= 180. 0. 0. en_degre_\n", lambda p: (p[0], 1. - p[1], 1.5 - p[2])),
    "rz90_rx180": ("      rotation_= 0. 0. 90. en_degre_\n      rotation_= 180. 0. 0. en_degre_\n",
                   lambda p: (p[1], p[0], 1.5 - p[2])),
}
FAMILLES = ("P6", "T4")
CALCULS = ("non_dynamique", "non_dyna_contact")


def commande(rep, famille, tour, type_contact, calcul, turne):
    """Writes the row's meshes and command; turne: the punch turned by the calculation,
    else meshed in its turned place. Returns the punch's slave nodes."""
    base, fb = cft.partie(famille, 0., 3, N)
    rb = cft.refs_partie(base, fb, 3)
    punch, fp = cft.partie(famille, 0.5, 3, N)
    rp = cft.refs_partie(punch, fp, 3)
    enregistrements, image = TOURS[tour]
    coords = punch.coords if turne else [image(p) for p in punch.coords]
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


def calcul(exe, famille, tour, type_contact, calcul_, turne):
    """(name, force on the pressed side, slave nodes of the .cont, slave nodes, largest
    angle between two faces of the base's top at the end, exit code, output)."""
    nom = "%s, %s, CONTACT_TYPE %d, %s, %s" % (famille, tour, type_contact, calcul_,
                                               "tourne au depart" if turne else "maille tourne")
    rep = kv.dossier("contact_retourne")
    esclaves, base, faces = commande(rep, famille, tour, type_contact, calcul_, turne)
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
    lignes = [(f, t, c, k) for f in FAMILLES for t in TOURS for c in (1, 2, 3) for k in CALCULS]
    lignes.append(("P6", "rx180", 2, "dynamique_implicite"))
    runs = [l + (turne,) for l in lignes for turne in (False, True)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        resultats = list(pool.map(lambda r: calcul(exe, *r), runs))
    for i in range(0, len(resultats), 2):
        ref, r = resultats[i], resultats[i + 1]
        ok = True
        for nom, F, dans_cont, esclaves, angle, code, sortie in (ref, r):
            ok = ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie)) and ok
            ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))) and ok
            ok = ech.verifie(F is not None, "%s: pas de force sur N_PRESSE" % nom) and ok
        if not ok:
            continue
        nom, F, dans_cont, esclaves, angle = r[:5]
        F_ref, cont_ref = ref[1], ref[2]
        print("%s: force %r (maille tourne %r), %d/%d noeuds dans le .cont (%d), pli du dessus %.3g rad"
              % (nom, F[2], F_ref[2], len(dans_cont), len(esclaves), len(cont_ref), max(angle, ref[4])))
        ech.verifie(cont_ref == set(esclaves), "%s: noeuds absents du .cont: %s" % (ref[0], sorted(set(esclaves) - cont_ref)))
        ech.verifie(dans_cont == cont_ref, "%s: noeuds absents du .cont: %s" % (nom, sorted(cont_ref - dans_cont)))
        tol = max(10. * PRECISION, 2. * max(angle, ref[4]))
        ech.verifie(abs(F[2] - F_ref[2]) <= tol * abs(F_ref[2]), "%s: force %r, maille tourne %r" % (nom, F, F_ref))
    ech.fin()


if __name__ == "__main__":
    main()
