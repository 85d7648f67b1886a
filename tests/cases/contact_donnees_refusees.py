"""Contact data that cannot make a sound calculation are refused before any increment, with
exit code 1 and a message that names what is wrong and where:

  - a contact type outside 0 to 4 (its elements would carry nothing) or not whole (0.5 is
    no type, whatever its integer part), and a penalty factor
    that is not positive (it pulls the slave nodes into the master, or holds nothing): the
    record, the value read, the file line and the accepted values;
  - a master face reference naming a face inside the mesh: the reference, its mesh, the
    element and the face, with the file and the line of the zone;
  - a zone whose slave reference is not one of nodes (the references given master first)
    or whose master reference is one of nodes: the reference, the file and the line of the
    zone;
  - a contact zone naming a reference that the mesh does not have: the reference, the mesh
    searched, the file and the line of the zone, and no question about the data read;
  - a block header followed by another word than avec_lissage_de_la_normale, and a count
    of meshes in auto-contact that is not a whole number alone on its record, is negative
    or exceeds the slave meshes: the word or the count, the file and the line;
  - under linear conditions (CONTACT_TYPE 1 and 3, in each implicit calculation), a slave
    node whose every position the supports hold at every time: its condition would have no
    unknown of the node to eliminate (it stopped at its first contact naming neither file
    nor zone). So too when a direction is held by TEMPS_MINI / TEMPS_MAXI windows that
    cover the run, one or several joined (they started the first increment and stopped in
    it with that message); a window that ends before the run does, or windows leaving a
    gap at its one increment, hold nothing there and the node computes. A window that
    starts during the run (UZ held from 0.5, steps of 0.25) holds the nodes in contact in
    every direction from the third increment: the run stops there with exit 1, naming the
    node, its mesh, the time and the zone's file and line, and its .reac and .cont are those
    of a run ending at 0.5, headed as the state of increment 2 (they were not written, and
    the message named nothing), under types 1 and 3, in non_dynamique, non_dyna_contact and
    Newmark. The nodes, their mesh, the keywords and the zone's file and line. Held in
    two directions only, or under the penalty, the node computes. In the plane and in
    axisymmetry (a punch of quadrangles on a base of triangles) the positions are UX and UY.
    So too a slave node that is the main node of a stricte_egalite_ without a window, whose
    components it eliminates (it stopped at its first contact blaming supports that do not
    exist): the node, its mesh, the condition's reference and file line and the zone's. The
    same equality with the slave node as the associated node, or under the penalty, computes.
The variants are made on two blocks in penalty contact under a small pressure, which run
to their end as they are.
"""
import os
import re
import shutil

import contact_faces_triangulaires as ft
import kvcases as kv

BLOCS = os.path.join(kv.ICI, "contact_stockage_bande", "blocs")
ABSENTE = os.path.join(kv.ICI, "contact_donnees_refusees", "reference_absente")
# the fixture's blocks under a small pressure in place of its large one
PETITE_PRESSION = ("blocs.info", "PRESSION 50000.", "PRESSION 10.0")
LIGNE = " numero de la ligne  courante =    %d"
TYPES = "valeurs possibles : 0 (pas de contact), 1, 2, 3 ou 4"
PENALISATION = "le facteur de penalisation doit etre strictement positif"
# the zone record of the fixture, at line 19, and where a refusal of its zone says it was read
ZONE_BLOCS = "nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT"
ZONE = "zone de contact lue dans le fichier blocs.info ligne 19 : %s"
# the slave nodes 1, 4 and 7 of HAUT (on x = 0) held in every direction, or in two
TENUS = ("blocs.info", "  nom_mail= HAUT N_X0 UX\n", "  nom_mail= HAUT N_X0 UX UY UZ\n")
TENUS_XY = ("blocs.info", "  nom_mail= HAUT N_X0 UX\n", "  nom_mail= HAUT N_X0 UX UY\n")
# UZ held by time windows: one covering the run (0, 1], two joined at 0.5, or one ending
# before the run's end (the node is then free at t = 1, the one increment)
def tenus_fenetres(*fenetres):
    return ("blocs.info", "  nom_mail= HAUT N_X0 UX\n", "  nom_mail= HAUT N_X0 UX UY\n" + "".join(
        "  nom_mail= HAUT N_X0 UZ TEMPS_MINI= %r TEMPS_MAXI= %r\n" % f for f in fenetres))
FENETRES = {"une fenetre": ((-1., 10.),), "deux fenetres": ((-1., 0.5), (0.5, 10.)),
            "trois fenetres en desordre": ((0.7, 10.), (-1., 0.2), (0.1, 0.7))}
TENUS_MOTIFS = ["erreur: zone de contact 1 : les noeuds esclaves 1 4 7 du maillage HAUT ont toutes leurs positions "
                "imposees par les blocages (UX UY UZ a tout instant) : avec CONTACT_TYPE %d (conditions lineaires)",
                ZONE % ZONE_BLOCS]
# slave node 5 of HAUT (centre of its bottom, held by no support) tied to node 14 above it
# by a strict equality, main node first
def egalite(principal, associe):
    return [("haut.lis", " N_BAS 1 2 3 4 5 6 7 8 9\n", " N_BAS 1 2 3 4 5 6 7 8 9\n N_5 5\n N_14 14\n"),
            ("blocs.info", "controle\n", "condition_limite_lineaire_\n  nom_mail= HAUT %s enu= UX\n"
             "    refs_associe= %s fin_list_refs_associe_\n    stricte_egalite_\ncontrole\n" % (principal, associe))]
EGALITE_MOTIFS = ["erreur: zone de contact 1 : le noeud esclave 5 du maillage HAUT a toutes ses positions eliminees "
                  "a tout instant par la condition lineaire stricte_egalite_ de la reference N_5 : avec CONTACT_TYPE %d",
                  "ou prenez CONTACT_TYPE 2 (penalisation), fichier blocs.info ligne 29", ZONE % ZONE_BLOCS]

# name, (file, text, replacement) list, patterns of the output (None: the run ends normally)
CAS = [
    ("blocs sous une petite pression", [], None),
    ("CONTACT_TYPE 99", [("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE 99")],
     ["erreur en lecture de CONTACT_TYPE : type de contact inconnu, valeur lue : 99", TYPES, LIGNE % 35,
      "CONTACT_TYPE 99"]),
    ("CONTACT_TYPE -1", [("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE -1")],
     ["erreur en lecture de CONTACT_TYPE : type de contact inconnu, valeur lue : -1", TYPES, LIGNE % 35]),
    # a fraction is no contact type: its integer part would be taken for one
    *[("CONTACT_TYPE %s" % v, [("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE %s" % v)],
       ["erreur en lecture de CONTACT_TYPE : type de contact inconnu, valeur lue : %s" % v, TYPES,
        "fichier blocs.info ligne 35", LIGNE % 35])
      for v in ("0.5", "1.5", "2.7", "3.2", "-0.5", "4.9", "1e-300")],
    # a whole value written as a real is the type
    ("CONTACT_TYPE 2.0", [("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE 2.0")], None),
    ("PENALISATION_PENETRATION -100.", [("blocs.info", "PENALISATION_PENETRATION 100.0", "PENALISATION_PENETRATION -100.")],
     ["erreur en lecture de PENALISATION_PENETRATION : " + PENALISATION + ", valeur lue : -100", LIGNE % 36,
      "PENALISATION_PENETRATION -100."]),
    ("PENALISATION_PENETRATION 0.", [("blocs.info", "PENALISATION_PENETRATION 100.0", "PENALISATION_PENETRATION 0.")],
     ["erreur en lecture de PENALISATION_PENETRATION : " + PENALISATION + ", valeur lue : 0", LIGNE % 36]),
    ("face interieure", [("bas.lis", "F_HAUT 5 4 ", "F_HAUT 5 1 ")],
     ["erreur la reference de zone de contact F_HAUT du maillage BAS designe la face 1 de l'element 5, qui n'est "
      "pas une frontiere du maillage", ZONE % "nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT"]),
    ("references inversees", [("blocs.info", ZONE_BLOCS, "nom_mail= BAS F_HAUT nom_mail= HAUT N_BAS")],
     ["erreur la reference de zone de contact n'est pas  une reference de noeud", "Nom de la reference : F_HAUT",
      ZONE % "nom_mail= BAS F_HAUT nom_mail= HAUT N_BAS"]),
    # the header of a block: its keyword, then at most avec_lissage_de_la_normale
    *[("zone_contact %s" % mot, [("blocs.info", "zone_contact\n", "zone_contact %s\n" % mot)],
       ["erreur en lecture de l'entete zone_contact : le mot %s est de trop" % mot.split()[-1],
        "enregistrement lu dans le fichier blocs.info ligne 18 : zone_contact %s" % mot])
      for mot in ("toto", "avec_lissage_de_la_normal", "avec_lissage_de_la_normale 1")],
    # the count of slave meshes in auto-contact: a whole number alone on its record, no more
    # than the slave meshes (one here)
    ("auto_contact 1", [("blocs.info", "zone_contact\n", "auto_contact\n  1\nzone_contact\n")], None),
    *[("auto_contact %s" % v, [("blocs.info", "zone_contact\n", "auto_contact\n  %s\nzone_contact\n" % v)],
       ["erreur en lecture du nombre de maillages en auto-contact",
        "enregistrement lu dans le fichier blocs.info ligne 19 : %s" % v])
      for v in ("1 toto", "abc", "-1", "1.5")],
    ("auto_contact 5", [("blocs.info", "zone_contact\n", "auto_contact\n  5\nzone_contact\n")],
     ["le nombre de maillage en auto contact lu : 5, n'est pas acceptable",
      "nombre lu dans le fichier blocs.info ligne 19 : 5"]),
    ("maitre en noeuds", [("blocs.info", ZONE_BLOCS, "nom_mail= HAUT N_BAS nom_mail= BAS N_BAS")],
     ["erreur la reference de zone de frontiere de contact n'est pas  une reference acceptable",
      "Nom de la reference : N_BAS", ZONE % "nom_mail= HAUT N_BAS nom_mail= BAS N_BAS"]),
    *[("noeuds esclaves tenus, type %d, %s" % (t, calcul),
       [TENUS, ("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE %d" % t),
        ("blocs.info", "TYPE_DE_CALCUL\nnon_dynamique\n", "TYPE_DE_CALCUL\n%s\n" % calcul)],
       [m.replace("%d", str(t)) for m in TENUS_MOTIFS])
      for t, calcul in ((1, "non_dynamique"), (3, "non_dynamique"), (1, "non_dyna_contact"),
                        (1, "dynamique_implicite"), (3, "dynamique_relaxation_dynam"))],
    *[("noeuds esclaves tenus par %s, type %d, %s" % (f, t, calcul),
       [tenus_fenetres(*FENETRES[f]), ("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE %d" % t),
        ("blocs.info", "TYPE_DE_CALCUL\nnon_dynamique\n", "TYPE_DE_CALCUL\n%s\n" % calcul)],
       [m.replace("%d", str(t)) for m in TENUS_MOTIFS])
      for f in FENETRES for t, calcul in ((1, "non_dynamique"), (3, "non_dynamique"), (1, "dynamique_implicite"))],
    ("noeuds esclaves tenus jusqu'a 0.5, type 1", [tenus_fenetres((-1., 0.5)),
                                                  ("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE 1")], None),
    ("noeuds esclaves tenus par deux fenetres disjointes, type 1",
     [tenus_fenetres((-1., 0.3), (0.6, 0.9)), ("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE 1")], None),
    ("noeuds esclaves tenus, type 2", [TENUS], None),
    ("noeuds esclaves tenus en x et y, type 1", [TENUS_XY, ("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE 1")], None),
    *[("noeud esclave principal d'une stricte_egalite_, type %d, %s" % (t, calcul),
       egalite("N_5", "N_14") + [("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE %d" % t),
                                 ("blocs.info", "TYPE_DE_CALCUL\nnon_dynamique\n", "TYPE_DE_CALCUL\n%s\n" % calcul)],
       [m.replace("%d", str(t)) for m in EGALITE_MOTIFS])
      for t, calcul in ((1, "non_dynamique"), (3, "non_dynamique"), (1, "dynamique_implicite"),
                        (1, "dynamique_relaxation_dynam"))],
    ("noeud esclave associe d'une stricte_egalite_, type 1",
     egalite("N_14", "N_5") + [("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE 1")], None),
    ("noeud esclave principal d'une stricte_egalite_, type 2", egalite("N_5", "N_14"), None),
]
# UZ held from t = 0.5 (steps of 0.25): the slave nodes in contact at 0.25 and 0.5 are held
# in every direction from the third increment; the run stops there, naming them, and its
# .reac and .cont give the state of increment 2, as a run that ends at 0.5
MILIEU = [(t, calcul) for t in (1, 3) for calcul in ("non_dynamique", "non_dyna_contact", "dynamique_implicite")]
# (the first of the nodes 1, 4, 7 that the conditions meet is named)
MILIEU_MOTIFS = [r"erreur: zone de contact 1 : le noeud esclave [147] du maillage HAUT est en contact au temps 0\.75 "
                 r"alors que les blocages y tiennent toutes ses positions \(UX UY UZ\) : avec CONTACT_TYPE %d",
                 re.escape(ZONE % ZONE_BLOCS)]
# the punch's node 1, at x = 0 of its bottom, held in UX and UY in the plane and in
# axisymmetry: (space, contact type, the output's patterns, None when it computes)
PLANS = [(espace, t, None if t == 2 else
          ["erreur: zone de contact 1 : le noeud esclave 1 du maillage HAUT a toutes ses positions imposees par "
           "les blocages (UX UY a tout instant) : avec CONTACT_TYPE %d (conditions lineaires)" % t,
           "zone de contact lue dans le fichier p.info ligne"])
         for espace in ("2D", "axi") for t in (1, 3, 2)]


def copie(source):
    rep = kv.dossier("contact_refus")
    for f in os.listdir(source):
        shutil.copy(os.path.join(source, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    return rep


def verifie_refus(nom, code, sortie, motifs, ech):
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: le calcul a commence" % nom)
    for motif in motifs:
        ech.verifie(motif in sortie, "%s: pas de '%s'\n%s" % (nom, motif, kv.fin_de_sortie(sortie, 60)))
    print("%-34s code %d" % (nom, code))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, remplacements, motifs in CAS:
        rep = copie(BLOCS)
        for fichier, a, b in [PETITE_PRESSION] + remplacements:
            chemin = os.path.join(rep, fichier)
            with open(chemin) as f:
                texte = f.read()
            assert a in texte, a
            kv.ecrit(chemin, texte.replace(a, b))
        code, sortie = kv.lance(exe, rep, "blocs")
        if motifs is None:
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
            ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            print("%-34s code %d" % (nom, code))
            continue
        verifie_refus(nom, code, sortie, motifs, ech)

    for espace, t, motifs in PLANS:
        nom = "noeud esclave tenu, %s, type %d" % (espace, t)
        rep = kv.dossier("contact_refus")
        ft.commande(("TR3", "Q4", espace), rep, t, "non_dynamique")
        chemin = os.path.join(rep, "p.info")
        with open(chemin) as f:
            texte = f.read()
        assert "  nom_mail= HAUT N_X0 UX\n" in texte
        kv.ecrit(chemin, texte.replace("  nom_mail= HAUT N_X0 UX\n", "  nom_mail= HAUT N_X0 UX UY\n"))
        code, sortie = kv.lance(exe, rep, "p")
        if motifs is None:
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
            ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            print("%-34s code %d" % (nom, code))
        else:
            verifie_refus(nom, code, sortie, motifs, ech)

    for t, calcul in MILIEU:
        nom = "noeuds esclaves tenus a partir de 0.5, type %d, %s" % (t, calcul)
        fichiers = {}
        for fin in ("1.", "0.5"):
            rep = copie(BLOCS)
            for fichier, a, b in [PETITE_PRESSION, tenus_fenetres((0.5, 10.)),
                                  ("blocs.info", "CONTACT_TYPE 2", "CONTACT_TYPE %d" % t),
                                  ("blocs.info", "TYPE_DE_CALCUL\nnon_dynamique\n", "TYPE_DE_CALCUL\n%s\n" % calcul),
                                  ("blocs.info", "DELTAt 1.", "DELTAt 0.25"), ("blocs.info", "TEMPSFIN 1.", "TEMPSFIN " + fin)]:
                chemin = os.path.join(rep, fichier)
                with open(chemin) as f:
                    texte = f.read()
                assert a in texte, a
                kv.ecrit(chemin, texte.replace(a, b))
            code, sortie = kv.lance(exe, rep, "blocs")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
            fichiers[fin] = {}
            for suffixe in (".reac", ".cont"):
                chemin = os.path.join(rep, "blocs" + suffixe)
                if ech.verifie(os.path.exists(chemin), "%s, TEMPSFIN %s: pas de blocs%s" % (nom, fin, suffixe)):
                    with open(chemin) as f:
                        fichiers[fin][suffixe] = f.read()
            if fin == "0.5":
                ech.verifie(code == 0, "%s, TEMPSFIN 0.5: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
                continue
            ech.verifie(code == 1, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            for motif in MILIEU_MOTIFS:
                motif = motif.replace("%d", str(t))
                ech.verifie(re.search(motif, sortie) is not None,
                            "%s: pas de '%s'\n%s" % (nom, motif, kv.fin_de_sortie(sortie, 60)))
        for suffixe in (".reac", ".cont"):
            arrete, reference = fichiers["1."].get(suffixe), fichiers["0.5"].get(suffixe)
            if arrete is None or reference is None:
                continue
            ech.verifie(arrete.startswith("# calcul non abouti : etat au temps 0.5 (increment 2), TEMPSFIN 1\n"),
                        "%s: entete de blocs%s: %s" % (nom, suffixe, arrete.splitlines()[:1]))
            sans_entete = lambda texte: [l for l in texte.splitlines() if not l.startswith("# calcul non abouti")]
            ech.verifie(sans_entete(arrete) == sans_entete(reference),
                        "%s: blocs%s n'est pas celui du calcul arrete a 0.5" % (nom, suffixe))
        print("%-34s code 1, .reac et .cont de l'increment 2" % nom)

    # the zone names F_DESSUS, which mesh BAS does not have (record at line 19)
    rep = copie(ABSENTE)
    code, sortie = kv.lance(exe, rep, "p")
    nom = "reference absente"
    verifie_refus(nom, code, sortie,
                  ["erreur le nom de reference de zone de contact : F_DESSUS , n'existe pas dans le maillage BAS",
                   "zone de contact lue dans le fichier p.info ligne 19 : nom_mail= HAUT N_BAS nom_mail= BAS F_DESSUS"],
                  ech)
    ech.verifie("voulez-vous sortir" not in sortie, "%s: question posee\n%s" % (nom, kv.fin_de_sortie(sortie)))
    ech.fin()


if __name__ == "__main__":
    main()
