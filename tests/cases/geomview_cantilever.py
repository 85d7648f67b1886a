"""The example cantilever (examples/cantilever) computed, then drawn in geomview by the
replay of a .CVisu file (the calculation's sub-type lectureCommandesVisu): the initial
mesh and the boundary at increment 0, the deformed mesh at the last increment. Each
geomview file is given to the real geomview (under Xvfb), read as its command stream,
followed by a command that lists the objects and one that ends geomview: geomview must
print nothing but that list (any reading error prints a message), the objects must be
those expected, and the objects written back by geomview must hold the counts of our
file; the vertices of the deformed mesh are the initial ones plus the displacements of
the end-of-run file. A second run draws the deformed mesh during the calculation, at each
increment, into a main file that geomview reads likewise."""
import os
import re
import shutil
import subprocess

import kvcases as kv

NOEUDS = 203                  # 10 x 1 x 2 hexahedra of 20 nodes
ELEMENTS, FACES_BORD = 20, 2 * (10 * 1 + 10 * 2 + 1 * 2)
DERNIER = 2                   # DELTAt 0.5 up to TEMPSFIN 1
SENTINELLE = "FIN_DU_CHARGEMENT"

CVISU = """debut_fichier_commande_visu
debut_visualisation_geomview
 debut_maillage_initial
  actif 1
 fin_maillage_initial
 debut_frontiere_initiale
  actif 1
  en_filaire 0
 fin_frontiere_initiale
 debut_list_increment
  actif 1
  0 %d fin_list_increment
 debut_deformee
  actif 1
 fin_deformee
fin_visualisation_geomview
fin_fichier_commande_visu
""" % DERNIER


def geomview(texte, ecrits, rep):
    """Runs geomview on texte as its command stream, then writes each object of ecrits
    back into rep; returns (output, listed objects, {object: text written back})."""
    fin = "\n(echo \"%s\" (all geometry) \"\\n\")\n" % SENTINELLE
    for nom in ecrits:
        fin += "(write geometry %s %s)\n" % (os.path.join(rep, "gv_" + nom), nom)
    fin += "(exit)\n"
    p = subprocess.run(["xvfb-run", "-a", "geomview", "-nopanels", "-c", "-"], input=(texte + fin).encode(),
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
    sortie = p.stdout.decode("utf-8", "replace")
    # the list of objects, "nil" when there is none
    m = re.search(SENTINELLE + r"\s*(?:\(([^)]*)\)|nil)", sortie)
    objets = re.findall(r'"([^"]*)"', m.group(1) or "") if m else None
    relus = {}
    for nom in ecrits:
        chemin = os.path.join(rep, "gv_" + nom)
        if os.path.exists(chemin):
            with open(chemin) as f:
                relus[nom] = f.read()
    return sortie, objets, relus


def nombres(texte):
    """The numbers of an object written back by geomview, comments and braces dropped."""
    valeurs = []
    for ligne in texte.splitlines():
        ligne = ligne.split("#")[0]
        for mot in ligne.split():
            try:
                valeurs.append(float(mot))
            except ValueError:
                pass
    return valeurs


def compte(texte, genre):
    """(number of vertices, number of faces or polylines, vertices) of an OFF or SKEL object
    written back by geomview."""
    i = texte.find(genre)
    if i < 0:
        return None
    v = nombres(texte[i + len(genre):])
    n, m = int(v[0]), int(v[1])
    debut = 3 if genre == "OFF" else 2
    sommets = [tuple(v[debut + 3 * k:debut + 3 * k + 3]) for k in range(n)]
    return n, m, sommets


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    if not ech.verifie(shutil.which("xvfb-run") and shutil.which("geomview"),
                       "geomview ou xvfb-run absent (scripts/install-deps)"):
        ech.fin()
    rep = kv.dossier("geomview")
    for f in ["poutre.kor", "poutre.lis"]:
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    with open(os.path.join(kv.EXEMPLE, "poutre.info")) as f:
        info = f.read()
    # the replay after the calculation, no output during it
    info = re.sub(r"\nnon_dynamique[^\n]*", "\nnon_dynamique avec plus lectureCommandesVisu", info, count=1)
    info = re.sub(r"\npara_affichage\n[^\n]*\n", "\n", info)
    kv.ecrit(os.path.join(rep, "poutre.info"), info)
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    if not ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.fin()
    ech.verifie("warning" not in sortie.lower() and "Erreur" not in sortie,
                "messages de lecture du .CVisu\n" + kv.fin_de_sortie(sortie))

    princ = os.path.join(rep, "poutre_princ.oogl")
    legende = os.path.join(rep, "poutre_legende.oogl")
    if not ech.verifie(os.path.exists(princ) and os.path.exists(legende), "fichiers geomview absents"):
        ech.fin()
    with open(princ) as f:
        texte = f.read()
    attendus = ["facettes_in0-maillage1", "arretes_in0-maillage1", "facettes-frontiere-maillage0",
                "facettes_in%d-maillage1" % DERNIER, "arretes_in%d-maillage1" % DERNIER]
    sortie_gv, objets, relus = geomview(texte, attendus, rep)
    reste = re.sub(SENTINELLE + r"\s*(?:\([^)]*\)|nil)", "", sortie_gv).strip()
    ech.verifie(objets is not None and not reste, "geomview a signale:\n" + sortie_gv)
    ech.verifie(objets is not None and sorted(objets) == sorted(attendus),
                "objets %s au lieu de %s" % (objets, attendus))
    # counts: geomview's reading against ours
    lus = {}
    for nom in attendus:
        genre = "SKEL" if nom.startswith("arretes") else "OFF"
        m = re.search(r"\(geometry %s\s+\{%s\s*(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)" % (re.escape(nom), genre), texte)
        r = compte(relus.get(nom, ""), genre)
        if not ech.verifie(m is not None and r is not None, "%s: objet illisible" % nom):
            continue
        lus[nom] = r
        ech.verifie(r[0] == int(m.group(1)) == NOEUDS and r[1] == int(m.group(2)),
                    "%s: %s sommets, %s elements relus pour %s %s ecrits" % (nom, r[0], r[1], m.group(1), m.group(2)))
    if len(lus) == len(attendus):
        tri_el = lus["facettes_in0-maillage1"][1]
        ech.verifie(tri_el % (6 * ELEMENTS) == 0 and lus["facettes-frontiere-maillage0"][1] ==
                    tri_el // (6 * ELEMENTS) * FACES_BORD,
                    "triangles de la frontiere %d pour %d triangles des elements" %
                    (lus["facettes-frontiere-maillage0"][1], tri_el))
        ech.verifie(lus["arretes_in0-maillage1"][1] == 12 * ELEMENTS, "aretes %d" % lus["arretes_in0-maillage1"][1])
        u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
        echelle = max(abs(c) for v in u for c in v)
        x0 = lus["facettes_in0-maillage1"][2]
        # geomview writes back the vertices of an OFF object in single precision, those of a
        # SKEL object with 6 significant digits; the beam is 2000 long
        for nom, tol in [("facettes_in%d-maillage1" % DERNIER, 2e-7), ("arretes_in%d-maillage1" % DERNIER, 6e-6)]:
            x = lus[nom][2]
            ecart = max(abs(x[k][c] - x0[k][c] - u[k][c]) for k in range(NOEUDS) for c in range(3))
            ech.verifie(ecart <= tol * 2000 * 2, "%s: ecart au deplacement %g" % (nom, ecart))
        ech.verifie(echelle > 1e-3, "deplacement nul")
    with open(legende) as f:
        texte_legende = f.read()
    sortie_gv, objets, _ = geomview(texte_legende, [], rep)
    reste = re.sub(SENTINELLE + r"\s*(?:\([^)]*\)|nil)", "", sortie_gv).strip()
    ech.verifie(objets == [] and not reste, "legende: geomview a signale:\n" + sortie_gv)
    print("%d objets geomview relus" % len(lus))
    au_fil_du_calcul(exe, ech)
    au_fil_du_calcul(exe, ech, combine=True)
    ech.fin()


def au_fil_du_calcul(exe, ech, combine=False):
    """The example as it is (output at every increment), its .CVisu asking for geomview; with
    combine, its calculation made a combined one whose two sub-algorithms draw into the same
    files, which keep one head and every increment."""
    nom_cas = "combine" if combine else "au fil du calcul"
    rep = kv.dossier("geomview_combine" if combine else "geomview_fil")
    for f in ["poutre.info", "poutre.kor", "poutre.lis"]:
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    if combine:
        with open(os.path.join(rep, "poutre.info")) as f:
            info = f.read()
        kv.ecrit(os.path.join(rep, "poutre.info"), kv.combine_deux_statiques(info))
    cvisu = re.sub(r" debut_list_increment\n.*?fin_list_increment\n", "", CVISU, flags=re.S)
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), cvisu)
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom_cas, code, kv.fin_de_sortie(sortie))):
        return
    with open(os.path.join(rep, "poutre_princ.oogl")) as f:
        texte = f.read()
    ech.verifie(texte.count("format  Geomview utf8") == 1,
                "%s: %d tetes" % (nom_cas, texte.count("format  Geomview utf8")))
    # increment 0 is not drawn during the calculation: the deformed mesh of each increment
    attendus = ["%s_in%d-maillage1" % (o, i) for i in range(1, DERNIER + 1) for o in ("facettes", "arretes")]
    sortie_gv, objets, relus = geomview(texte, attendus, rep)
    reste = re.sub(SENTINELLE + r"\s*(?:\([^)]*\)|nil)", "", sortie_gv).strip()
    ech.verifie(objets is not None and not reste, "%s: geomview a signale:\n%s" % (nom_cas, sortie_gv))
    ech.verifie(objets is not None and sorted(objets) == sorted(attendus),
                "%s: objets %s au lieu de %s" % (nom_cas, objets, attendus))
    for nom in attendus:
        r = compte(relus.get(nom, ""), "SKEL" if nom.startswith("arretes") else "OFF")
        ech.verifie(r is not None and r[0] == NOEUDS, "%s: %s illisible ou incomplet" % (nom_cas, nom))
    print("%s: %d objets geomview relus" % (nom_cas, len(relus)))


if __name__ == "__main__":
    main()
