"""Time steps of a static run with two meshes. A block (held at its base, and at x = 0 along
x) carries a punch; the punch's top is moved down by 'UY= COURBE_CHARGE: c ECHELLE: -S'
(c = t), DELTAt = DELTAtMAXI = 0.25. Every row must step by DELTAt, print that step in its
banners, land its last step on TEMPSFIN (below, at and above 1) with "temps fin (T) atteint
... T", exit 0, and write the punch's top displaced by -S T.

Rows: plane strain, plane stress and axisymmetric x one mesh (the block alone, its top
moved), two meshes tied by nothing (the punch held at its bottom, domaine_esclave 1), two
meshes in contact (type 1, and on the coarse mesh types 2 and 3 and non_dyna_contact) x
TEMPSFIN 0.5, 1, 1.5 x two mesh sizes (one for the single mesh); a few 3D rows. Each element's default control parameters, built on the first search
box of a slave mesh, used to reset the run's step to 1 and its final time to 1 in the plane
models: steps of 1 printed, a jump past TEMPSFIN, or dt = 0 after t = 1."""
import os
import re

import contact_commun as cc
import kvcases as kv

DT = 0.25
S = 1e-3
FINS = (0.5, 1.0, 1.5)
TAILLES = ((4, 2, 2, 1), (6, 3, 3, 2))        # block nx x ny, punch nx x ny
MODELES = ("deformations_planes", "contraintes_planes", "axisymetrique", "3D")


def rectangle(x0, x1, y0, y1, nx, ny):
    """Quadrangles over [x0, x1] x [y0, y1], nodes row by row from the bottom, counterclockwise
    elements (edge 3 on top). References: E_TOUT, N_BAS, N_HAUT, N_X0, A_HAUT."""
    def n(i, j):
        return 1 + i + (nx + 1) * j
    coords = [(x0 + (x1 - x0) * i / nx, y0 + (y1 - y0) * j / ny) for j in range(ny + 1) for i in range(nx + 1)]
    elements = [(n(i, j), n(i + 1, j), n(i + 1, j + 1), n(i, j + 1)) for j in range(ny) for i in range(nx)]
    refs = {
        "E_TOUT": list(range(1, len(elements) + 1)),
        "N_BAS": [n(i, 0) for i in range(nx + 1)],
        "N_HAUT": [n(i, ny) for i in range(nx + 1)],
        "N_X0": [n(0, j) for j in range(ny + 1)],
        "A_HAUT": [v for i in range(nx) for v in (1 + i + nx * (ny - 1), 3)],
    }
    return coords, elements, refs


def ecrit_rectangle(rep, racine, nom, coords, elements, genre, refs, dim):
    with open(os.path.join(rep, racine + ".kor"), "w") as f:
        f.write("nom_maillage %s\n\nnoeuds ------------\n   %d NOEUDS\n" % (nom, len(coords)))
        for k, (x, y) in enumerate(coords, 1):
            f.write("%6d %.17g %.17g%s\n" % (k, x, y, "" if dim == 2 else " 0."))
        f.write("\nelements ----------\n   %d ELEMENTS\n" % len(elements))
        for k, el in enumerate(elements, 1):
            f.write("%6d %s %s\n" % (k, genre, " ".join(str(v) for v in el)))
    with open(os.path.join(rep, racine + ".lis"), "w") as f:
        for n, v in refs.items():
            f.write("\n %s %s\n" % (n, " ".join(str(k) for k in v)))
    return "< %s.kor\n< %s.lis\n" % (racine, racine)


def maillages(rep, modele, taille):
    """Records reading the punch (POIN) and the block (BLOC), the top nodes of each."""
    bx, by, px, py = taille
    if modele == "3D":
        cp, ep, rp = cc.bloc(cc.grille(1., 3., px), [0., 1.], cc.grille(1., 1.5, py))
        cb, eb, rb = cc.bloc(cc.grille(0., 4., bx), [0., 1.], cc.grille(0., 1., by))
        texte = (kv.kor_lis(rep, "poin", "POIN", cp, ep, "HEXAEDRE LINEAIRE", rp)
                 + kv.kor_lis(rep, "bloc", "BLOC", cb, eb, "HEXAEDRE LINEAIRE", rb))
        return texte, rp["N_HAUT"], rb["N_HAUT"]
    dim = 2 if modele != "axisymetrique" else 3
    genre = "QUAD_AXI LINEAIRE" if modele == "axisymetrique" else "QUADRANGLE LINEAIRE"
    cp, ep, rp = rectangle(1., 3., 1., 1.5, px, py)
    cb, eb, rb = rectangle(0., 4., 0., 1., bx, by)
    texte = (ecrit_rectangle(rep, "poin", "POIN", cp, ep, genre, rp, dim)
             + ecrit_rectangle(rep, "bloc", "BLOC", cb, eb, genre, rb, dim))
    return texte, rp["N_HAUT"], rb["N_HAUT"]


def info(modele, texte_maillages, liaison, fin, type_calcul="non_dynamique", type_contact=0):
    """liaison: "un" (the block alone), "libre" (two meshes, no contact), "contact"."""
    plan = modele in ("deformations_planes", "contraintes_planes")
    loi = {"deformations_planes": "ISOELAS2D_D", "contraintes_planes": "ISOELAS2D_C"}.get(modele, "ISOELAS")
    noms = ("BLOC",) if liaison == "un" else ("POIN", "BLOC")
    if liaison == "un":
        texte_maillages = texte_maillages[texte_maillages.index("< bloc.kor"):]
    t = ("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\n%s\n" % type_calcul + texte_maillages
    if liaison != "un":
        t += "domaine_esclave\n  1\n"
    t += ("les_courbes_1D\n  c COURBEPOLYLINEAIRE_1_D\n    Debut_des_coordonnees_des_points\n"
          "      Coordonnee dim= 2 0. 0.\n      Coordonnee dim= 2 2. 2.\n    Fin_des_coordonnees_des_points\n")
    t += "choix_materiaux\n" + "".join("  nom_mail= %s E_TOUT ACIER\n" % n for n in noms)
    t += "materiaux\n  ACIER %s\n    210000. 0.3\n\n" % loi
    t += "masse_volumique\n" + "".join("  nom_mail= %s E_TOUT 7.8e-9\n" % n for n in noms)
    if plan:
        t += "epaisseurs\n" + "".join("  nom_mail= %s E_TOUT 1.\n" % n for n in noms)
    haut = "UZ" if modele == "3D" else "UY"
    if liaison == "contact":
        bord = "F_HAUT" if modele == "3D" else "A_HAUT"
        t += "zone_contact\n  nom_mail= POIN N_BAS nom_mail= BLOC %s\n" % bord
    t += "blocages\n  nom_mail= BLOC N_BAS %s\n  nom_mail= BLOC N_X0 UX\n" % haut
    if modele == "3D":
        t += "".join("  nom_mail= %s N_TOUT UY\n" % n for n in noms)
    pilote = "'%s= COURBE_CHARGE: c ECHELLE: %r'" % (haut, -S)
    if liaison == "un":
        t += "  nom_mail= BLOC N_HAUT %s\n" % pilote
    else:
        t += "  nom_mail= POIN N_HAUT %s UX\n" % pilote
        if liaison == "libre":
            t += "  nom_mail= POIN N_BAS %s\n" % haut
    t += ("controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n  ITERATIONS 30\n  PRECISION 1.e-8\n"
          "  SAUVEGARDE 0\n" % (DT, DT, fin))
    if type_contact:
        t += "para_contact\n  CONTACT_TYPE %d\n" % type_contact
    t += "resultats\n  COPIE 0\n_fin_point_info_\n"
    return t


def lignes():
    """(name, model, size, liaison, TEMPSFIN, calculation, contact type)."""
    r = []
    for modele in MODELES:
        plans = modele != "3D"
        for fin in FINS if plans else (0.5, 1.5):
            r.append(("%s_0_un_%g" % (modele, fin), modele, TAILLES[0], "un", fin, "non_dynamique", 0))
            for k, taille in enumerate(TAILLES if plans else TAILLES[:1]):
                for liaison in ("libre", "contact"):
                    r.append(("%s_%d_%s_%g" % (modele, k, liaison, fin), modele, taille, liaison, fin,
                              "non_dynamique", 1 if liaison == "contact" else 0))
        if not plans:
            continue
        # the other contact types and the contact calculation, on the coarse mesh
        for type_calcul in ("non_dynamique", "non_dyna_contact"):
            for tc in (1, 2, 3):
                if type_calcul == "non_dynamique" and tc == 1:
                    continue
                r.append(("%s_0_%s_type%d_0.5" % (modele, type_calcul, tc), modele, TAILLES[0], "contact", 0.5,
                          type_calcul, tc))
    return r


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, modele, taille, liaison, fin, type_calcul, tc in lignes():
        rep = kv.dossier("pas_de_temps_" + nom)
        texte_m, haut_poin, haut_bloc = maillages(rep, modele, taille)
        haut = haut_bloc if liaison == "un" else haut_poin
        kv.ecrit(os.path.join(rep, "p.info"), info(modele, texte_m, liaison, fin, type_calcul, tc))
        try:
            code, sortie = kv.lance(exe, rep, "p", attente=120)
        except AssertionError as e:      # a step printed below the floor
            ech.verifie(False, "%s: %s" % (nom, e))
            continue
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 12))):
            continue
        bannieres = re.findall(r"^INCREMENT DE CHARGE : \d+ .*t= (\S+) dt= (\S+)$", sortie, re.M)
        temps = sorted({float(t) for t, _ in bannieres})
        attendus = [DT * (k + 1) for k in range(int(round(fin / DT)))]
        ech.verifie(len(temps) == len(attendus) and all(abs(a - b) < 1e-9 for a, b in zip(temps, attendus)),
                    "%s: temps des increments %s, attendus %s" % (nom, temps, attendus))
        pas = {float(d) for _, d in bannieres}
        ech.verifie(pas == {DT}, "%s: pas affiches %s" % (nom, sorted(pas)))
        m = re.search(r"temps fin \((\S+)\) atteint <<<<< (\S+)", sortie)
        ech.verifie(m is not None and abs(float(m.group(2)) - fin) < 1e-9,
                    "%s: fin %s" % (nom, m.group(0) if m else "absente"))
        dpl = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
        axe = 2 if modele == "3D" else 1
        u = [dpl[n - 1][axe] for n in haut]
        ech.verifie(all(abs(v + S * fin) < 1e-12 for v in u),
                    "%s: deplacement du haut %s, attendu %r" % (nom, u, -S * fin))
    ech.fin()


if __name__ == "__main__":
    main()
