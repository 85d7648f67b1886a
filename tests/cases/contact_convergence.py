"""Convergence of the contact iterations by linear conditions: two blocks of 2 x 2 x 2 hexahedra, [0, 1] x [0, 1]
x unit height, the upper one (slave nodes N_BAS) standing on the lower one (master faces
F_HAUT), pressed by a uniform pressure, held on x = 0 (UX), y = 0 (UY) and the lower block on
z = 0 (UZ). Its slave nodes lie on the borders of the master faces and slide on them as the
blocks expand sideways. With CONTACT_TYPE 1 and PRECISION 1e-10 the run converges in a few
iterations (each pass of the increment, the one after a new search included) and its
displacements are those of one monolithic block [0, 1] x [0, 1] x [0, 2] run with the same
precision, to 1e-9 of the top's."""
import os

import kvcases as kv

E, NU, P, N = 210000.0, 0.3, 10.0, 2


def bloc(z0, z1, nz=N):
    """Nodes (x fastest, then y, then z), elements and references of a block of N x N x nz
    hexahedra over [0, 1] x [0, 1] x [z0, z1]."""
    x = [i / N for i in range(N + 1)]
    z = [z0 + (z1 - z0) * k / nz for k in range(nz + 1)]

    def n(i, j, k):
        return 1 + i + (N + 1) * (j + (N + 1) * k)

    def e(i, j, k):
        return 1 + i + N * (j + N * k)
    coords = [(x[i], x[j], z[k]) for k in range(nz + 1) for j in range(N + 1) for i in range(N + 1)]
    elements = [[n(i, j, k), n(i + 1, j, k), n(i + 1, j + 1, k), n(i, j + 1, k),
                 n(i, j, k + 1), n(i + 1, j, k + 1), n(i + 1, j + 1, k + 1), n(i, j + 1, k + 1)]
                for k in range(nz) for j in range(N) for i in range(N)]
    refs = {"N_TOUT": list(range(1, len(coords) + 1)), "E_TOUT": list(range(1, len(elements) + 1)),
            "N_X0": [n(0, j, k) for k in range(nz + 1) for j in range(N + 1)],
            "N_Y0": [n(i, 0, k) for k in range(nz + 1) for i in range(N + 1)],
            "N_BAS": [n(i, j, 0) for j in range(N + 1) for i in range(N + 1)],
            "F_HAUT": [v for j in range(N) for i in range(N) for v in (e(i, j, nz - 1), 4)]}
    return coords, elements, refs


def controle(precision):
    return "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION %r\n  SAUVEGARDE 0\n" % precision


def monolithique(rep, precision):
    c, e, r = bloc(0.0, 2.0, 2 * N)
    texte = kv.commande(kv.kor_lis(rep, "un", "UN", c, e, "HEXAEDRE LINEAIRE", r),
                        ("  E_TOUT ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)), "  E_TOUT 7.8e-9\n",
                        "  F_HAUT PRESSION %r\n" % P, "  N_BAS UZ\n  N_X0 UX\n  N_Y0 UY\n", controle(precision))
    return texte, {(1, i): x for i, x in enumerate(c, 1)}


def paire(rep, precision, para_contact):
    ch, eh, rh = bloc(1.0, 2.0)
    cb, eb, rb = bloc(0.0, 1.0)
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
    texte = ("TYPE_DE_CALCUL\nnon_dynamique\n"
             + kv.kor_lis(rep, "haut", "HAUT", ch, eh, "HEXAEDRE LINEAIRE", rh)
             + kv.kor_lis(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb)
             + "domaine_esclave\n  1\n"
             + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
             + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
             + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
             + "charges\n  nom_mail= HAUT F_HAUT PRESSION %r\n" % P
             + "blocages\n  nom_mail= BAS N_BAS UZ\n" + deux("N_X0 UX") + deux("N_Y0 UY")
             + "controle\n" + controle(precision) + "para_contact\n" + para_contact
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    pos = {(1, i): x for i, x in enumerate(ch, 1)}
    pos.update({(2, i): x for i, x in enumerate(cb, 1)})
    return texte, pos


def iterations(sortie):
    """The last iteration number printed in each increment."""
    nb = []
    for ligne in sortie.splitlines():
        if "INCREMENT DE CHARGE" in ligne:
            nb.append(0)
        elif ligne.strip().startswith("ITERATION :") and nb:
            nb[-1] = int(ligne.split(":")[1])
    return nb


def lance(exe, ech, rep, texte, racine, nom):
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
    ok = ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    return ok, sortie


def deplacements(rep, racine, nb):
    return {(m, n): v for m in range(1, nb + 1)
            for n, v in enumerate(kv.lit_dpl(os.path.join(rep, "%s%d_dpl.points" % (racine, m))), 1)}


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()

    # linear conditions against the monolithic block
    rep = kv.dossier("contact_convergence_un")
    texte, pos_un = monolithique(rep, 1e-10)
    ok, _ = lance(exe, ech, rep, texte, "un", "bloc monolithique")
    if not ok:
        ech.fin()
    ref = {tuple(round(c, 9) for c in pos_un[k]): u for k, u in deplacements(rep, "un", 1).items()}
    utop = max(abs(u[2]) for u in ref.values())
    rep = kv.dossier("contact_convergence_cl")
    texte, pos = paire(rep, 1e-10, "  CONTACT_TYPE 1\n")
    ok, sortie = lance(exe, ech, rep, texte, "blocs", "conditions lineaires")
    if ok:
        u = deplacements(rep, "blocs", 2)
        ecart = max(max(abs(a - b) for a, b in zip(u[k], ref[tuple(round(c, 9) for c in pos[k])])) for k in u)
        print("conditions lineaires: iterations %s, ecart au bloc monolithique %.3g (haut %.6g)"
              % (iterations(sortie), ecart, utop))
        ech.verifie(0 < len(iterations(sortie)) and max(iterations(sortie)) <= 5,
                    "conditions lineaires: iterations %s" % iterations(sortie))
        ech.verifie(ecart <= 1e-9 * utop, "conditions lineaires: ecart %.3g au bloc monolithique" % ecart)

    ech.fin()


if __name__ == "__main__":
    main()
