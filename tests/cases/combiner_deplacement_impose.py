"""A combined calculation, statics then Newmark, of a bar whose end is driven by a
displacement that follows a curve (UX = t): the Newmark part must go on imposing it after the
static one switched its condition on. Each record of the uninterrupted run holds at the end
the value of the curve at its time, and runs restarted in the static part and in the dynamic
one write the same records and end files. In 3D (four hexahedra), in a plane and in
axisymmetry (four quadrangles), a punch pressed on a base with each contact type, and the
bar with each explicit scheme, Runge-Kutta and the dynamic relaxation in place of Newmark's."""
import os
import re
import shutil

import kvcases as kv
import reprise_commun as rc

# the bar [0, 100] x [0, 10] (x [0, 10]): three static increments of 1e-4, then Newmark
# steps of 2e-6 up to 3.3e-4
TEMPSFIN = 3.3e-4
X_BOUT = 100.

COMMANDE = """%(entete)sTYPE_DE_CALCUL
combiner
  liste_algorithmes_a_combiner_
  non_dynamique
  dynamique_implicite
  fin_liste_algorithmes_a_combiner_
  PARA_TYPE_DE_CALCUL
    choix_algo_ f_choix
    gestion_sauvegarde_ f_valide
< b.kor
< b.lis
les_courbes_1D
  monte COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 1.
    Fin_des_coordonnees_des_points
les_fonctions_nD
  f_choix FONCTION_EXPRESSION_LITTERALE_nD
    un_argument= temps_courant
    fct= 1 + (temps_courant > 0.00025)
  fin_parametres_fonction_expression_litterale_
  f_valide FONCTION_EXPRESSION_LITTERALE_nD
    fct= 1
  fin_parametres_fonction_expression_litterale_
choix_materiaux
  E_TOUT MAT
materiaux
  MAT %(loi)s
    200000. 0.3
masse_volumique
  E_TOUT 7.8e-9
%(epaisseurs)sblocages
%(blocages)s
  N_BOUT 'UX= COURBE_CHARGE: monte ECHELLE: 1.'
controle
  DELTAt 2.e-6
  TEMPSFIN 3.3e-4
  ITERATIONS 20
  PRECISION 1.e-8
  SAUVEGARDE 1
==PARA_SPECIFIQUE_SOUS_ALGO== 1
controle
  DELTAt 1.e-4
==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==
resultats
  COPIE 0
_fin_point_info_
"""


def barre_3d():
    noeuds = ["  %d %g %g %g" % (4 * i + k + 1, 25. * i, y, z) for i in range(5)
              for k, (y, z) in enumerate(((0, 0), (10, 0), (10, 10), (0, 10)))]
    elements = ["  %d HEXAEDRE LINEAIRE %s" % (i + 1, " ".join(str(n) for n in (
        4 * i + 1, 4 * i + 5, 4 * i + 6, 4 * i + 2, 4 * i + 4, 4 * i + 8, 4 * i + 7, 4 * i + 3))) for i in range(4)]
    kor = "nom_maillage BARRE\nnoeuds\n  20 NOEUDS\n%s\nelements\n  4 ELEMENTS\n%s\n" % (
        "\n".join(noeuds), "\n".join(elements))
    lis = ("N_X0 1 2 3 4\nN_BOUT 17 18 19 20\nN_Y0 1 4 5 8 9 12 13 16 17 20\n"
           "N_Z0 1 2 5 6 9 10 13 14 17 18\nE_TOUT 1 2 3 4\n")
    info = COMMANDE % {"entete": "", "loi": "ISOELAS", "epaisseurs": "",
                       "blocages": "  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ"}
    return {"b.kor": kor, "b.lis": lis, "b.info": info}, (17, "X1", X_BOUT, 1.)


def barre_2d(genre, loi, epaisseurs, x0):
    """Four quadrangles from x0; in axisymmetry the bar is a ring whose inner radius is
    x0 and whose outer face is driven."""
    noeuds = ["  %d %.17g %g%s" % (2 * i + k + 1, x0 + 25. * i, y, " 0." if genre == "QUAD_AXI" else "")
              for i in range(5) for k, y in enumerate((0, 10))]
    elements = ["  %d %s LINEAIRE %d %d %d %d" % (i + 1, genre, 2 * i + 1, 2 * i + 3, 2 * i + 4, 2 * i + 2)
                for i in range(4)]
    kor = "nom_maillage BARRE\nnoeuds\n  10 NOEUDS\n%s\nelements\n  4 ELEMENTS\n%s\n" % (
        "\n".join(noeuds), "\n".join(elements))
    lis = "N_X0 1 2\nN_BOUT 9 10\nN_Y0 1 3 5 7 9\nE_TOUT 1 2 3 4\n"
    entete = "dimension 2\n" if genre == "QUADRANGLE" else ""
    info = COMMANDE % {"entete": entete, "loi": loi, "epaisseurs": epaisseurs,
                       "blocages": "  N_X0 UX\n  N_Y0 UY"}
    return {"b.kor": kor, "b.lis": lis, "b.info": info}, (9, "X1", x0 + X_BOUT, 1.)


def cube(nom, z0, refs):
    noeuds = ["  %d %g %g %.17g" % (4 * k + i + 1, x, y, z0 + 0.5 * k) for k in range(2)
              for i, (x, y) in enumerate(((0, 0), (1, 0), (1, 1), (0, 1)))]
    return ("nom_maillage %s\nnoeuds\n  8 NOEUDS\n%s\nelements\n  1 ELEMENTS\n"
            "  1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n%s" % (nom, "\n".join(noeuds), refs))


def poincon(contact_type):
    """A cube of side 0.5 by 1 x 1, 1e-4 above another held at its bottom, its top pushed
    down by UZ = -10 t: in contact from t = 1e-5 on, through the static part and Newmark's
    (with no contact, it goes through)."""
    refs = " N_Z0 1 2 3 4\n N_Z1 5 6 7 8\n N_X0 1 4 5 8\n N_Y0 1 2 5 6\n F_Z1 1 4\n E_TOUT 1\n"
    fichiers = {"haut.kor": cube("HAUT", 0.5001, refs), "bas.kor": cube("BAS", 0., refs)}
    info = COMMANDE.replace("< b.kor\n< b.lis\n", "< haut.kor\n< bas.kor\ndomaine_esclave\n  1\n")
    info = info.replace("  N_BOUT 'UX= COURBE_CHARGE: monte ECHELLE: 1.'\n",
                        "  nom_mail= HAUT N_Z1 'UZ= COURBE_CHARGE: monte ECHELLE: -10.'\n")
    info = info.replace("==PARA_SPECIFIQUE_SOUS_ALGO== 1\n", "para_contact\n  CONTACT_TYPE %d\n"
                        "  PENALISATION_PENETRATION 10.\n==PARA_SPECIFIQUE_SOUS_ALGO== 1\n" % contact_type)
    fichiers["b.info"] = info % {
        "entete": "", "loi": "ISOELAS", "epaisseurs": "zone_contact\n  nom_mail= HAUT N_Z0 nom_mail= BAS F_Z1\n",
        "blocages": "  nom_mail= BAS N_Z0 UX UY UZ\n  nom_mail= HAUT N_X0 UX\n  nom_mail= HAUT N_Y0 UY"}
    fichiers["b.info"] = fichiers["b.info"].replace("  E_TOUT MAT\n", "  nom_mail= HAUT E_TOUT MAT\n  nom_mail= BAS E_TOUT MAT\n")
    fichiers["b.info"] = fichiers["b.info"].replace("  E_TOUT 7.8e-9\n",
                                                    "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n")
    return fichiers, (5, "X3", 1.0001, -10.)


CAS = [
    ("3D", barre_3d()),
    ("plan", barre_2d("QUADRANGLE", "ISOELAS2D_C", "epaisseurs\n  E_TOUT 1.\n", 0.)),
    ("axi", barre_2d("QUAD_AXI", "ISOELAS", "", 20.)),
] + [("poincon_contact_%d" % t, poincon(t)) for t in (0, 1, 2)]
# restarts in the static part and in the Newmark one
REPRISES = (2, 5)


def explicite(calcul):
    """The 3D bar with another dynamic calculation in place of Newmark's (restarted runs of
    such a combination are not expected to equal it). The relaxation, whose iterations are
    many, gets its own bound of them."""
    fichiers, suivi = barre_3d()
    fichiers["b.info"] = fichiers["b.info"].replace("  dynamique_implicite\n", "  %s\n" % calcul)
    if calcul == "dynamique_relaxation_dynam":
        fichiers["b.info"] = fichiers["b.info"].replace(
            "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n",
            "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n==PARA_SPECIFIQUE_SOUS_ALGO== 2\ncontrole\n  ITERATIONS 5000\n"
            "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n")
    return fichiers, suivi


# the explicit schemes, Runge-Kutta and the relaxation, uninterrupted only
EXPLICITES = [("3D_" + c, explicite(c)) for c in (
    "dynamique_explicite", "dynamique_explicite_tchamwa", "dynamique_explicite_zhai", "dynamique_explicite_chung_lee",
    "dynamique_explicite_bonelli", "dynamique_Runge_Kutta", "dynamique_relaxation_dynam")]


def ddl_du_noeud(chemin, noeud, ddl):
    """{increment: (time, value of the dof of the node of the first mesh)} of every record
    of a restart file after the
    initial one (which holds the nodes in another form)."""
    with open(chemin, errors="replace") as f:
        texte = f.read()
    r = {}
    for m in re.split(r"\n\s*INCREMENT_DE_CHARGE_: ", texte)[1:]:
        num = int(m.split()[0])
        if num == 0:
            continue
        t = float(re.search(r" t= (\S+)", m).group(1))
        x = re.search(r"\nNoeud %d Tableau .*? Ddl +%s +\S+ +(\S+)" % (noeud, ddl), m)
        r[num] = (t, float(x.group(1)))
    return r


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, (fichiers, (bout, ddl, x0, pente)) in CAS + EXPLICITES:
        rep = kv.dossier("combiner_deplacement_impose_" + nom)
        for f, texte in fichiers.items():
            kv.ecrit(os.path.join(rep, f), texte)
        code, sortie = kv.lance(exe, rep, "b")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        suivi = ddl_du_noeud(os.path.join(rep, "b.BI"), bout, ddl)
        dynamiques = [k for k, (t, _) in suivi.items() if t > 2.5e-4 + 1e-12]
        ech.verifie(len(dynamiques) >= 10 and abs(suivi[max(suivi)][0] - TEMPSFIN) < 1e-2 * TEMPSFIN,
                    "%s: increments %s" % (nom, sorted(suivi.items())))
        ecarts = ["%d (t= %.17g): %.17g" % (k, t, x) for k, (t, x) in sorted(suivi.items())
                  if abs(x - (x0 + pente * t)) > 1e-9 * x0]
        ech.verifie(not ecarts, "%s: le bout ne suit pas la courbe: %s" % (nom, "; ".join(ecarts[:4])))
        print("%s: %d enregistrements, bout a la fin %.17g (impose %.17g)"
              % (nom, len(suivi), suivi[max(suivi)][1], x0 + pente * TEMPSFIN))
        complet = rc.enregistrements(os.path.join(rep, "b.BI"))
        if nom.startswith("poincon_contact_") and not nom.endswith("_0"):
            # pressed from the static part on
            actifs = [sum(1 for mots in complet[k] if mots[:2] == ["Elcontact:", "actif="] and mots[2] != "0")
                      for k in sorted(complet) if k > 0]
            ech.verifie(all(a > 0 for a in actifs), "%s: elements de contact actifs %s" % (nom, actifs))
        for k in (() if nom in dict(EXPLICITES) else REPRISES):
            rep_k = kv.dossier("combiner_deplacement_impose_%s_%d" % (nom, k))
            for f in list(fichiers) + ["b.BI", "b.PI"]:
                shutil.copy(os.path.join(rep, f), rep_k)
            kv.ecrit(os.path.join(rep_k, "b.info"),
                     fichiers["b.info"].replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n  RESTART %d\n" % k))
            code, sortie = kv.lance(exe, rep_k, "b")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s, reprise a %d: rapport du sanitizer" % (nom, k))
            if not ech.verifie(code == 0, "%s, reprise a %d: code %d\n%s" % (nom, k, code, kv.fin_de_sortie(sortie))):
                continue
            ecarts = rc.ecarts(complet, rc.enregistrements(os.path.join(rep_k, "b.BI")), k)
            ech.verifie(not ecarts, "%s, reprise a %d: %s" % (nom, k, "\n   ".join(ecarts)))
            ecarts = rc.ecarts_fichiers(rep, rep_k, fichiers)
            ech.verifie(not ecarts, "%s, reprise a %d, fichiers de fin: %s" % (nom, k, "\n   ".join(ecarts)))
            print("%s, reprise a %d: %d enregistrements suivants compares" % (nom, k, len([n for n in complet if n > k])))
    ech.fin()


if __name__ == "__main__":
    main()
