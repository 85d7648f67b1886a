"""Newmark restarts along a sliding path of contact_chemins: the punch pressed on the base in
plane strain, then slid across the edges between master faces ("faces"), with the kinematic
conditions (CONTACT_TYPE 1 and 3), in steps of 0.05 and of 1, each some 1e5 periods of the
parts (quasi-static steps, which start from the positions of t); the steps of 1 fail on the
slide and are cut, the restart's first increment among them. The run saves every
increment; restarted from each of its increments, it writes the records of the
uninterrupted run after it (the contact elements' boxes, which the contact search of each
try widens, included) and ends with its result files, every value within 1e-10 of its
scale.
The same in 3D with penalty (CONTACT_TYPE 2, factor 100), for 4-node tetrahedra and linear
wedges: a punch of 2 x 2 x 1 cells of 0.25 (x, y in [0.25, 0.75], z in
[0.5, 0.75]) on a base of 4 x 4 x 2 (1 x 1 x 0.5), pressed by 1e-3 at t = 1, slid by 0.5
along x at t = 2 (past the base's outer edge) and back at t = 3, in steps of 0.25: steps of
that many periods start from the positions of t straight away, the penalty's as the
conditions' (each row checks that no step fails from the scheme's prediction to switch to
them). Restarted from the record of the step that reaches t = 2 and from two later ones, it
is the uninterrupted run as above. Not in the sanitized build."""
import concurrent.futures
import os
import re
import shutil

import contact_chemins as ch
import contact_faces_triangulaires as ft
import kvcases as kv
import reprise_commun as rc

# (contact type, step)
LIGNES = [(t, p) for t in (1, 3) for p in ch.PAS]
CHEMIN = "faces"
# (family, calculation, path)
LIGNES_3D = [(f, "dynamique_implicite", "bord et retour") for f in ("T4", "P6")]
BASCULE = "les increments suivants partent des positions de l'etat converge"


def bloc_3d(f, x0, x1, y0, y1, z0, z1, n, nz):
    """A block of family f in n x n x nz cells: its mesh and references (N_BAS, N_HAUT,
    E_TOUT, F_HAUT: the faces on its top)."""
    m = ft.Maillage()
    dx, dy, dz = (x1 - x0) / n, (y1 - y0) / n, (z1 - z0) / nz
    for k in range(nz):
        for j in range(n):
            for i in range(n):
                x, y, z = x0 + i * dx, y0 + j * dy, z0 + k * dz
                c = [(x, y, z), (x + dx, y, z), (x + dx, y + dy, z), (x, y + dy, z)]
                c += [(a, b, z + dz) for a, b, _ in c]
                for q in ft.cellule_3d(f, c):
                    m.elements.append([m.noeud(p) for p in q])
    sur = lambda v: [k for k, p in enumerate(m.coords, 1) if abs(p[2] - v) < 1e-9]
    haut = []
    for e, noeuds in enumerate(m.elements, 1):
        for k, loc in enumerate(ft.FACES[f], 1):
            if max(loc) <= len(noeuds) and all(abs(m.coords[noeuds[i - 1] - 1][2] - z1) < 1e-9 for i in loc):
                haut += [e, k]
    refs = {"E_TOUT": list(range(1, len(m.elements) + 1)), "N_BAS": sur(z0), "N_HAUT": sur(z1), "F_HAUT": haut}
    return m, refs


# the 3D paths: (press curve, slide curve, TEMPSFIN) over the points (t, value)
CHEMINS_3D = {
    "bord et retour": ("0 0 1 1 2 1 3 1", "0 0 1 0 2 0.5 3 0", 3),
}


def commande_3d(rep, f, calcul="dynamique_implicite", chemin="bord et retour"):
    haut, rh = bloc_3d(f, 0.25, 0.75, 0.25, 0.75, 0.5, 0.75, 2, 1)
    bas, rb = bloc_3d(f, 0.0, 1.0, 0.0, 1.0, 0.0, 0.5, 4, 2)
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (x, l) for x in ("HAUT", "BAS"))
    appui, glisse, fin = CHEMINS_3D[chemin]
    return ("TYPE_DE_CALCUL\n%s\n" % calcul
            + kv.kor_lis(rep, "haut", "HAUT", haut.coords, haut.elements, ft.GENRES[f], rh)
            + kv.kor_lis(rep, "bas", "BAS", bas.coords, bas.elements, ft.GENRES[f], rb)
            + "domaine_esclave\n  1\n"
            + "les_courbes_1D\n  cz CPL1D DdlP %s FdlP\n  cx CPL1D DdlP %s FdlP\n" % (appui, glisse)
            + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            + "blocages\n  nom_mail= BAS N_BAS UX UY UZ\n"
            + "  nom_mail= HAUT N_HAUT 'UZ= COURBE_CHARGE: cz ECHELLE: -0.001' 'UX= COURBE_CHARGE: cx' UY\n"
            + "controle\n  DELTAt 0.25\n  TEMPSFIN %r\n  ITERATIONS 40\n  PRECISION 1.e-8\n  SAUVEGARDE 1\n" % fin
            + "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def increment_au_temps(sortie, temps):
    """The first increment whose time reaches temps."""
    for ligne in sortie.splitlines():
        m = re.match(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+)", ligne)
        if m and float(m.group(2)) >= temps - 1e-9:
            return int(m.group(1))
    return None


def increment_de_bascule(sortie):
    """The increment after whose convergence the steps start from the positions of t."""
    increment = None
    for ligne in sortie.splitlines():
        m = re.match(r"INCREMENT DE CHARGE : (\d+) ", ligne)
        if m:
            increment = int(m.group(1))
        elif BASCULE in ligne:
            return increment
    return None


def lance(exe, ech, rep, nom):
    code, sortie = kv.lance(exe, rep, "p", attente=ch.ATTENTE)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    return ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))


def lignes():
    """(name, folder, command text) of each row."""
    for type_contact, pas in LIGNES:
        nom = "deformations_planes, dynamique_implicite, CONTACT_TYPE %d, %s, pas %r" % (type_contact, CHEMIN, pas)
        rep, _, texte = ch.commande("deformations_planes", "dynamique_implicite", type_contact, CHEMIN, pas,
                                    sauvegarde=1)
        yield nom, rep, texte
    for f, calcul, chemin in LIGNES_3D:
        rep = kv.dossier("contact_chemins_reprise")
        yield ("3D %s, %s, CONTACT_TYPE 2, %s, pas 0.25" % (f, calcul, chemin), rep,
               commande_3d(rep, f, calcul, chemin))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    if kv.sanitise(exe):
        print("contact_chemins_reprise: pas dans la construction instrumentee")
        ech.fin()
        return
    for nom, rep, texte in lignes():
        kv.ecrit(os.path.join(rep, "p.info"), texte)
        entrees = set(os.listdir(rep))
        code, sortie = kv.lance(exe, rep, "p", attente=ch.ATTENTE)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        if not ech.verifie(code == 0, "%s, calcul complet: code de sortie %d\n%s"
                           % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        complet = rc.enregistrements(os.path.join(rep, "p.BI"))
        reprises = sorted(complet)[:-1]
        if nom.startswith("3D"):
            # no step fails from the prediction: they start from t straight away; the
            # increment that reaches t = 2, past the edge, and two later ones
            bascule = increment_de_bascule(sortie)
            ech.verifie(bascule is None, "%s: l'increment %s part de la prediction et echoue" % (nom, bascule))
            debut = increment_au_temps(sortie, 2.)
            if not ech.verifie(debut is not None, "%s: aucun increment n'atteint t = 2" % nom):
                continue
            reprises = [k for k in (debut, debut + 1, debut + 3) if k in reprises]
            ech.verifie(len(reprises) == 3, "%s: increment %d a t = 2, enregistrements %s"
                        % (nom, debut, sorted(complet)))

        def reprise(k):
            rep_k = kv.dossier("contact_chemins_reprise")
            for f in entrees | {"p.BI", "p.PI"}:
                shutil.copy(os.path.join(rep, f), rep_k)
            kv.ecrit(os.path.join(rep_k, "p.info"),
                     texte.replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n  RESTART %d\n" % k))
            if not lance(exe, ech, rep_k, "%s, reprise a %d" % (nom, k)):
                return None
            return (rc.ecarts(complet, rc.enregistrements(os.path.join(rep_k, "p.BI")), k)
                    + rc.ecarts_fichiers(rep, rep_k, entrees))
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            resultats = list(pool.map(reprise, reprises))
        differents = [k for k, e in zip(reprises, resultats) if e]
        for k, e in zip(reprises, resultats):
            ech.verifie(not e, "%s, reprise a %d: %s" % (nom, k, "\n   ".join(e or ())))
        print("%s: %d reprises, differentes a %s" % (nom, len(reprises), differents))
    ech.fin()


if __name__ == "__main__":
    main()
