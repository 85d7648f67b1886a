"""The cantilever of the first calculation (doc/examples/intro-poutre: 20 quadratic hexahedra
of 27 points, clamped at x = 0, 10 kN at x = L) whose material is computed through a UMAT:
LOI_VIA_UMAT hands each integration point to the outside process kv_partenaire_umat, which
answers with 3D Hooke (E 210000, nu 0.3) through two named pipes it creates in a private
0700 folder. The same beam with ISOELAS is the reference:
1. both runs end with exit code 0 and every node displacement of the UMAT run is that of
   ISOELAS to 1e-10 (relative to the largest displacement);
2. the requests carried the element and point numbers (1 to 20, 1 to 27), the increment
   numbers of the calculation (1 and 2) and the material name;
3. the time of one round trip through the pipes per point is reported;
4. CalculiX's hinged beam beamu (its test of a user material, E 210000, nu 0.3; 20-node
   hexahedra of 2 x 2 x 2 points) with LOI_VIA_UMAT served by the same partner: every node
   displacement within 0.5% of the largest reference displacement, and the largest one within
   0.5% of its reference;
5. a skew plate of membranes (dimension 3) pulled by a small imposed displacement, with
   LOI_VIA_UMAT_CP served by the partner's plane-stress Hooke law (NDI 2, NSHR 1), against the
   same plate with ISOELAS2D_C: the node displacements within 1e-3 of the largest one (the
   law through a UMAT works in an orthonormal frame of the plane at 0, ISOELAS2D_C on the
   current metric: they part by terms of the order of the strain, 1e-4 here).

usage: poutre_via_umat.py <KVpp> <kv_partenaire_umat>
"""
import os
import shutil
import struct
import subprocess
import sys
import time

import deck_calculix as dc
import kvcases as kv

ICI = os.path.dirname(os.path.abspath(__file__))
EXEMPLE = os.path.join(os.path.dirname(os.path.dirname(ICI)), "doc", "examples", "intro-poutre")
ARRONDI = 1e-10
REQUETE = 544
TOLERANCE_CCX = 0.005

LOIS = {
    "ISOELAS": "  ACIER ISOELAS\n    210000. 0.3\n",
    "LOI_VIA_UMAT": ("  ACIER LOI_VIA_UMAT\n"
                     "    nom_de_la_loi= acier_umat categorie= CAT_MECANIQUE dim_loi= 3\n"
                     "    nom_pipe_envoi= tubes/Umat_envoi_Kv nom_pipe_reception= tubes/Umat_reception_Kv\n"
                     "    fin_loi_Umat\n"),
}


def commande(loi):
    return ("dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n< poutre.kor\n< poutre.lis\n"
            "choix_materiaux\n  E_POUTRE ACIER\nmateriaux\n" + LOIS[loi] +
            "masse_volumique\n  E_POUTRE 7.8e-9\ncharges\n  F_BOUT UNIFORME 0. 0. -0.5\n"
            "blocages\n  N_ENC UX UY UZ\n"
            "controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n"
            "para_syteme_lineaire\n  TYPE_MATRICE BANDE_SYMETRIQUE\n  TYPE_RESOLUTION CHOLESKY\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n")


def lance(exe, partenaire, ech, loi):
    """Runs the beam; returns (displacements, seconds, requests) or None."""
    rep = kv.dossier("poutre_via_umat_" + loi)
    for f in ("poutre.kor", "poutre.lis"):
        shutil.copy(os.path.join(EXEMPLE, f), rep)
    kv.ecrit(os.path.join(rep, "poutre.info"), commande(loi))
    pair = None
    tubes = os.path.join(rep, "tubes")
    if loi == "LOI_VIA_UMAT":
        pair = subprocess.Popen([partenaire, tubes, "normal", "0", "210000", "0.3"],
                                stdin=subprocess.DEVNULL)
        for _ in range(500):
            if os.path.exists(os.path.join(tubes, "pret")):
                break
            time.sleep(0.01)
        ech.verifie(os.stat(tubes).st_mode & 0o777 == 0o700, "%s: le dossier des tubes n'est pas prive" % loi)
    try:
        debut = time.time()
        code, sortie = kv.lance(exe, rep, "poutre", attente=900)
        duree = time.time() - debut
    finally:
        if pair is not None:
            pair.kill()
            pair.wait()
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (loi, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (loi, code, kv.fin_de_sortie(sortie))):
        return None
    ech.verifie("temps fin (1) atteint" in sortie, "%s: le temps final n'est pas atteint" % loi)
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    requetes = []
    if loi == "LOI_VIA_UMAT":
        octets = open(os.path.join(tubes, "requetes.bin"), "rb").read()
        ech.verifie(len(octets) % REQUETE == 0 and octets, "%d octets de requetes" % len(octets))
        for k in range(len(octets) // REQUETE):
            r = octets[k * REQUETE:(k + 1) * REQUETE]
            noel, npt = struct.unpack_from("=ii", r, 496)
            kinc, = struct.unpack_from("=i", r, 516)
            nom = r[520:544].split(b"\0")[0].decode("latin-1")
            requetes.append((noel, npt, kinc, nom))
    return u, duree, requetes


def demarre_partenaire(partenaire, tubes, ech, quoi, E="210000", nu="0.3"):
    pair = subprocess.Popen([partenaire, tubes, "normal", "0", E, nu], stdin=subprocess.DEVNULL)
    for _ in range(500):
        if os.path.exists(os.path.join(tubes, "pret")):
            break
        time.sleep(0.01)
    ech.verifie(os.path.exists(os.path.join(tubes, "pret")), "%s: le partenaire n'a pas cree ses tubes" % quoi)
    return pair


def beamu(exe, partenaire, ech):
    deck = dc.Deck("beamu.inp")
    rep = kv.dossier("ccx_beamu")
    maillage = dc.ecrit_maillage(deck, rep, "poutre", "POUTRE")
    loi = ("  EL LOI_VIA_UMAT\n    nom_de_la_loi= LIN_ISO_EL categorie= CAT_MECANIQUE dim_loi= 3\n"
           "    nom_pipe_envoi= tubes/Umat_envoi_Kv nom_pipe_reception= tubes/Umat_reception_Kv\n"
           "    fin_loi_Umat\n")
    texte = kv.commande(maillage, ("  E_EALL EL\n", loi), "  E_EALL 7.8e-9\n", dc.charges(deck), dc.blocages(deck),
                        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n")
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)
    pair = demarre_partenaire(partenaire, os.path.join(rep, "tubes"), ech, "beamu")
    try:
        code, sortie = kv.lance(exe, rep, "poutre", attente=900)
    finally:
        pair.kill()
        pair.wait()
    ech.verifie(not kv.rapport_sanitizer(sortie), "beamu: rapport du sanitizer\n%s" % sortie)
    if not ech.verifie(code == 0, "beamu: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        return
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    ref = dc.deplacements_reference("beamu.dat.ref")
    if not ech.verifie(len(u) >= max(ref), "beamu: %d noeuds pour %d references" % (len(u), len(ref))):
        return
    n_max, c_max = max(((n, c) for n in ref for c in range(3)), key=lambda nc: abs(ref[nc[0]][nc[1]]))
    echelle = abs(ref[n_max][c_max])
    ecart_max = u[n_max - 1][c_max] / ref[n_max][c_max] - 1
    pire = max(((n, c) for n in ref for c in range(3)), key=lambda nc: abs(u[nc[0] - 1][nc[1]] - ref[nc[0]][nc[1]]))
    ecart_champ = abs(u[pire[0] - 1][pire[1]] - ref[pire[0]][pire[1]]) / echelle
    print("beamu: deplacement %d du noeud %d %.6g, CalculiX %.6g, ecart %.4f %%; plus grand ecart %.4f %% (noeud %d)"
          % (c_max + 1, n_max, u[n_max - 1][c_max], ref[n_max][c_max], 100 * ecart_max, 100 * ecart_champ, pire[0]))
    ech.verifie(abs(ecart_max) <= TOLERANCE_CCX, "beamu: ecart %.3f %% au plus grand deplacement" % (100 * ecart_max))
    ech.verifie(ecart_champ <= TOLERANCE_CCX, "beamu: ecart %.3f %% au noeud %d" % (100 * ecart_champ, pire[0]))


def membrane_cp(exe, partenaire, ech):
    L, W, NX, NY = 4.0, 2.0, 4, 2

    def noeud(i, j):
        return j * (NX + 1) + i + 1
    res = {}
    for loi in ("ISOELAS2D_C", "LOI_VIA_UMAT_CP"):
        rep = kv.dossier("membrane_" + loi)
        coords = []
        for j in range(NY + 1):
            for i in range(NX + 1):
                x, y = L * i / NX, W * j / NY
                if 0 < i < NX and 0 < j < NY:
                    x += 0.13 * (-1) ** i
                    y += 0.07 * (-1) ** (i + j)
                coords.append((x, y))
        elements = [(noeud(i, j), noeud(i + 1, j), noeud(i + 1, j + 1), noeud(i, j + 1))
                    for j in range(NY) for i in range(NX)]
        with open(os.path.join(rep, "plaque.kor"), "w") as f:
            f.write("nom_maillage PLAQUE\n\nnoeuds ------------\n   %d NOEUDS\n" % len(coords))
            for n, (x, y) in enumerate(coords, 1):
                f.write("%6d %.17g %.17g 0.\n" % (n, x, y))
            f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
            for k, el in enumerate(elements, 1):
                f.write("%6d QUADRANGLE LINEAIRE %s\n" % (k, " ".join(str(v) for v in el)))
        refs = {"N_GAUCHE": [noeud(0, j) for j in range(NY + 1)], "N_COIN": [noeud(0, 0)],
                "N_DROITE": [noeud(NX, j) for j in range(NY + 1)], "E_TOUT": list(range(1, len(elements) + 1)),
                "N_TOUT": list(range(1, len(coords) + 1))}
        with open(os.path.join(rep, "plaque.lis"), "w") as f:
            for nom, liste in refs.items():
                f.write("\n %s %s\n" % (nom, " ".join(str(v) for v in liste)))
        materiau = ("  PLAQUE ISOELAS2D_C\n    1000. 0.3\n" if loi == "ISOELAS2D_C" else
                    "  PLAQUE LOI_VIA_UMAT_CP\n    nom_de_la_loi= plaque categorie= CAT_MECANIQUE dim_loi= 2\n"
                    "    nom_pipe_envoi= tubes/Umat_envoi_Kv nom_pipe_reception= tubes/Umat_reception_Kv\n"
                    "    fin_loi_Umat\n")
        kv.ecrit(os.path.join(rep, "plaque.info"),
                 "dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n< plaque.kor\n< plaque.lis\n"
                 "choix_materiaux\n  E_TOUT PLAQUE\nmateriaux\n" + materiau +
                 "masse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT 0.5\ncharges\n"
                 "blocages\n  N_GAUCHE UX\n  N_COIN UY\n  N_DROITE 'UX= %r'\n  N_TOUT UZ\n" % (1e-4 * L) +
                 "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n"
                 "resultats\n  COPIE 0\n_fin_point_info_\n")
        pair = None
        if loi == "LOI_VIA_UMAT_CP":
            pair = demarre_partenaire(partenaire, os.path.join(rep, "tubes"), ech, loi, "1000", "0.3")
        try:
            code, sortie = kv.lance(exe, rep, "plaque", attente=900)
        finally:
            if pair is not None:
                pair.kill()
                pair.wait()
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (loi, sortie))
        if ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (loi, code, kv.fin_de_sortie(sortie))):
            res[loi] = kv.lit_dpl(os.path.join(rep, "plaque1_dpl.points"))
    if len(res) == 2:
        u1, u2 = res["ISOELAS2D_C"], res["LOI_VIA_UMAT_CP"]
        echelle = max(abs(c) for v in u1 for c in v)
        ecart = max(abs(a[d] - b[d]) for a, b in zip(u1, u2) for d in range(3))
        contraction = min(v[1] for v in u1)
        print("membranes LOI_VIA_UMAT_CP contre ISOELAS2D_C: ecart relatif %.3g (contraction %.6g)"
              % (ecart / echelle, contraction))
        ech.verifie(contraction < -0.1 * 1e-4 * W, "membranes: pas de contraction laterale")
        ech.verifie(ecart <= 1e-3 * echelle, "membranes via umat: ecart %.3g de %.6g a ISOELAS2D_C" % (ecart, echelle))


def main():
    exe = kv.kvpp()
    if len(sys.argv) < 3:
        sys.exit("usage: %s <KVpp> <kv_partenaire_umat>" % sys.argv[0])
    partenaire = os.path.abspath(sys.argv[2])
    ech = kv.Echecs()
    res = {loi: lance(exe, partenaire, ech, loi) for loi in LOIS}
    ref, umat = res["ISOELAS"], res["LOI_VIA_UMAT"]
    if ref and umat:
        (u1, t1, _), (u2, t2, req) = ref, umat
        echelle = max(abs(c) for v in u1 for c in v)
        ecart = max(abs(a[d] - b[d]) for a, b in zip(u1, u2) for d in range(3))
        ech.verifie(len(u1) == len(u2) and echelle > 0 and ecart <= ARRONDI * echelle,
                    "deplacements via umat: ecart %.3g de %.6g a ISOELAS" % (ecart, echelle))
        print("LOI_VIA_UMAT contre ISOELAS: ecart relatif des deplacements %.3g" % (ecart / echelle))
        ech.verifie({n for n, _, _, _ in req} == set(range(1, 21)), "numeros d'element des requetes")
        ech.verifie({p for _, p, _, _ in req} == set(range(1, 28)), "numeros de point des requetes")
        ech.verifie({k for _, _, k, _ in req} == {1, 2}, "increments des requetes: %s"
                    % sorted({k for _, _, k, _ in req}))
        ech.verifie({m for _, _, _, m in req} == {"acier_umat"}, "nom du materiau des requetes")
        print("%d requetes; %.3f s via umat, %.3f s avec ISOELAS: %.1f microsecondes par aller-retour"
              % (len(req), t2, t1, 1e6 * max(0., t2 - t1) / max(1, len(req))))
    beamu(exe, partenaire, ech)
    membrane_cp(exe, partenaire, ech)
    ech.fin()


if __name__ == "__main__":
    main()
