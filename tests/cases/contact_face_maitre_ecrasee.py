"""A master face crushed flat during the contact iterations: a steel block of 0.5 x 0.5 x 0.5
(slave, its bottom nodes on the master) stands on the middle of a unit cube (master, held
at its base), pressed down by 0.001; the four top nodes of the cube are prescribed onto
its diagonal (x = y) in the increment, so that the top face, the contact's master face,
has no area at the end of the step: its metric has no inverse. The contact following
meets it outside the element passes (the following, the linear conditions of contact,
the penalty contact forces), with both the static calculation and the one dedicated to
contact, penalty or linear conditions, and in the contact of Newmark and of the dynamic
relaxation (both kinds). Each try that meets it fails as a negative Jacobian, after the
message of the singular metric: never named a failure of the law, never an error exit.
The implicit calculations cut the step: the face then keeps an area and the slave nodes
leave it, the run ends at the final time (exit code 0). The relaxation, which does not
cut its step, ends "non abouti" (exit code 1).
Crushed in a second increment (the press over t in [0, 1], the crush over [1, 2]), after a
converged press: the dynamic relaxation with contact by linear conditions whose new contacts
are searched at the end of the increments only (type_activation_contact= 0) met the face
there, out of its iterations, and stopped on an error with no result files; non_dyna_contact
met it in its search after a converged iteration and stopped so too. Each row ends as the
calculation can: the static calculations and Newmark reach t = 2 (exit 0), cutting the step
where a try meets the face (non_dyna_contact with the penalty);
the relaxation searching at the end of the increments only ends "non abouti" (exit code 1)
with .res, .ddl, .reac and .cont of t = 1, their heading saying so, the press's torsor on the
top of the block that of the same run stopped at t = 1 (the same operations: to the rounding
of the last digit); searching in the iterations as well (1, and 2, which searches at both),
its contacts follow the nodes off the face as it flattens, and it reaches t = 2 (exit 0).
The block held 1e-3 above the face, which is crushed in the increment with no contact element
on it: the search after the converged iterations meets it. non_dynamique stopped there on an
error ("un tenseur sans inverse arrete le calcul", at the first try); each static calculation
now fails the try as a negative Jacobian and cuts the step, up to the floor of the step just
before t = 1 where the face has no normal: exit 1, "non abouti", the result files written."""
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3

# calculation, CONTACT_TYPE, whether the step is cut and the run ends at the final time
CALCULS = [("non_dynamique", 1, True), ("non_dynamique", 2, True), ("non_dyna_contact", 1, True),
           ("non_dyna_contact", 2, True), ("dynamique_implicite", 1, True), ("dynamique_implicite", 2, True),
           ("dynamique_relaxation_dynam", 1, False), ("dynamique_relaxation_dynam", 2, False)]

METRIQUE = "metrique singuliere (determinant de g_ij nul ou non fini)"
JACOBIEN = "NON convergence due a la gestion de jacobien negatif"
LOI = "NON convergence due a la loi de comportement"


def ecrit(rep, calcul, contact_type):
    bas = cc.bloc([0., 1.], [0., 1.], [0., 1.])
    for n in (5, 6, 7, 8):  # the top nodes, one reference each
        bas[2]["N_S%d" % n] = [n]
    haut = cc.bloc([0.25, 0.75], [0.25, 0.75], [1., 1.5])
    maillages = (cc.ecrit_maillage(rep, "haut", "HAUT", *haut[:2], "HEXAEDRE LINEAIRE", haut[2])
                 + cc.ecrit_maillage(rep, "bas", "BAS", *bas[:2], "HEXAEDRE LINEAIRE", bas[2]))
    para = "  CONTACT_TYPE %d\n" % contact_type + ("  PENALISATION_PENETRATION 100.\n" if contact_type == 2 else "")
    # (0, 0) and (1, 1) stay, (1, 0) and (0, 1) go to the centre
    ecrase = ("  nom_mail= BAS N_S5 UX UY UZ\n  nom_mail= BAS N_S7 UX UY UZ\n"
              "  nom_mail= BAS N_S6 'UX= -0.5' 'UY= 0.5' UZ\n  nom_mail= BAS N_S8 'UX= 0.5' 'UY= -0.5' UZ\n")
    texte = cc.commande(
        calcul, maillages, 1,
        "  nom_mail= HAUT E_TOUT ACIER\n  nom_mail= BAS E_TOUT ACIER\n",
        "  ACIER ISOELAS\n    %r %r\n" % (E, NU),
        "  nom_mail= HAUT E_TOUT 7.8e-9\n  nom_mail= BAS E_TOUT 7.8e-9\n",
        "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n",
        "",
        "  nom_mail= BAS N_BAS UX UY UZ\n" + ecrase + "  nom_mail= HAUT N_HAUT UX UY 'UZ= -0.001'\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-6\n  SAUVEGARDE 0\n", para)
    kv.ecrit(os.path.join(rep, "p.info"), texte)


# the second table: calculation, CONTACT_TYPE, type_activation_contact of the relaxation
DEUX_INCREMENTS = [("non_dynamique", 1, None), ("non_dynamique", 2, None), ("non_dyna_contact", 1, None),
                   ("non_dyna_contact", 2, None), ("dynamique_implicite", 1, None), ("dynamique_implicite", 2, None),
                   ("relaxation", 1, 0), ("relaxation", 1, 1), ("relaxation", 1, 2), ("relaxation", 2, 0),
                   ("relaxation", 2, 2)]
COURBES = """les_courbes_1D
  c_appui COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 1.
      Coordonnee dim= 2 2. 1.
    Fin_des_coordonnees_des_points
  c_ecrase COURBEPOLYLINEAIRE_1_D
    Debut_des_coordonnees_des_points
      Coordonnee dim= 2 0. 0.
      Coordonnee dim= 2 1. 0.
      Coordonnee dim= 2 2. 1.
    Fin_des_coordonnees_des_points
"""


def deux_increments(exe, ech, calcul, contact_type, activation, tempsfin):
    """The press then the crush, in steps of 1 up to tempsfin: (code, output, .reac or None)."""
    rep = kv.dossier("contact_face_maitre_ecrasee_2")
    if calcul == "relaxation":
        calcul = ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
                  "  parametre_activation_du_contact_ type_activation_contact= %d\n  ARRET_A_EQUILIBRE_STATIQUE_ 1"
                  % activation)
    ecrit(rep, calcul, contact_type)
    chemin = os.path.join(rep, "p.info")
    with open(chemin) as f:
        texte = f.read()
    texte = texte.replace("domaine_esclave\n  1\n", "domaine_esclave\n  1\n" + COURBES, 1)
    for a, b in (("'UX= -0.5' 'UY= 0.5'", "'UX= COURBE_CHARGE: c_ecrase ECHELLE: -0.5' 'UY= COURBE_CHARGE: c_ecrase ECHELLE: 0.5'"),
                 ("'UX= 0.5' 'UY= -0.5'", "'UX= COURBE_CHARGE: c_ecrase ECHELLE: 0.5' 'UY= COURBE_CHARGE: c_ecrase ECHELLE: -0.5'"),
                 ("'UZ= -0.001'", "'UZ= COURBE_CHARGE: c_appui ECHELLE: -0.001'"),
                 ("TEMPSFIN 1.", "TEMPSFIN %r" % tempsfin), ("ITERATIONS 30", "ITERATIONS 20000")):
        assert a in texte
        texte = texte.replace(a, b)
    kv.ecrit(chemin, texte)
    code, sortie = kv.lance(exe, rep, "p", attente=300)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (calcul, sortie))
    fichiers = {x: os.path.exists(os.path.join(rep, "p." + x)) for x in ("res", "ddl", "reac", "cont")}
    reac = open(os.path.join(rep, "p.reac")).read() if fichiers["reac"] else None
    return code, sortie, fichiers, reac


# the third table: the block held JEU above the face, which is crushed in the increment with
# no contact element on it; the static calculations and the contact types
JEU = 1e-3
RECHERCHE_APRES = [("non_dynamique", 1), ("non_dynamique", 2), ("non_dyna_contact", 1), ("non_dyna_contact", 2)]


def au_dessus(exe, ech, calcul, contact_type):
    """The block held JEU above the cube, the face crushed: (code, output, files written)."""
    rep = kv.dossier("contact_face_maitre_ecrasee_3")
    ecrit(rep, calcul, contact_type)
    chemin = os.path.join(rep, "p.info")
    with open(chemin) as f:
        texte = f.read()
    assert "'UZ= -0.001'" in texte
    kv.ecrit(chemin, texte.replace("'UZ= -0.001'", "UZ"))
    haut = os.path.join(rep, "haut.kor")
    with open(haut) as f:
        lignes = f.read().split("\n")
    for i, l in enumerate(lignes):
        m = re.match(r"\s*(\d+) (\S+) (\S+) (\S+)\s*$", l)
        if m:
            lignes[i] = "  %s %s %s %r" % (m.group(1), m.group(2), m.group(3), float(m.group(4)) + JEU)
    kv.ecrit(haut, "\n".join(lignes))
    code, sortie = kv.lance(exe, rep, "p", attente=300)
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (calcul, sortie))
    return code, sortie, {x: os.path.exists(os.path.join(rep, "p." + x)) for x in ("res", "ddl", "reac")}


def torseur_haut(reac):
    m = re.search(r"nom_ref N_HAUT\s*\n\s*F=\s*(\S+)\s+(\S+)\s+(\S+)", reac or "")
    return [float(x) for x in m.groups()] if m else None


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calcul, contact_type, activation in DEUX_INCREMENTS:
        nom = "%s CONTACT_TYPE %d%s, ecrasee au second increment" % (
            calcul, contact_type, "" if activation is None else " activation %d" % activation)
        code, sortie, fichiers, reac = deux_increments(exe, ech, calcul, contact_type, activation, 2.)
        fin = kv.fin_de_sortie(sortie)
        pas = [float(t) for t in re.findall(r"INCREMENT DE CHARGE : \d+ .*? t= \S+ dt= (\S+)", sortie)]
        print("%s: code %d, pas %s, fichiers %s" % (nom, code, pas, fichiers))
        ech.verifie("erreur  detectee" not in sortie and "erreur (Sortie)" not in sortie,
                    "%s: arret sur une erreur\n%s" % (nom, fin))
        if calcul != "relaxation":
            ech.verifie(code == 0 and "non abouti" not in sortie and "temps fin (2) atteint" in sortie,
                        "%s: code %d, pas %s, le temps final n'est pas atteint\n%s" % (nom, code, pas, fin))
            continue
        if activation != 0:
            # (the relaxation does not print the end of its loading: its last increment lands on it)
            temps = re.findall(r"INCREMENT DE CHARGE : \d+ .*? t= (\S+) dt=", sortie)
            ech.verifie(code == 0 and "non abouti" not in sortie and temps and float(temps[-1]) == 2.,
                        "%s: code %d, temps %s, le temps final n'est pas atteint\n%s" % (nom, code, temps[-3:], fin))
            continue
        ech.verifie(code == 1 and "calcul non abouti" in sortie, "%s: code %d, pas non abouti\n%s" % (nom, code, fin))
        ech.verifie(all(fichiers.values()), "%s: fichiers de resultats manquants %s" % (nom, fichiers))
        ech.verifie(reac is not None and reac.startswith("# calcul non abouti : etat au temps 1 (increment 1)"),
                    "%s: entete du .reac %r" % (nom, (reac or "")[:80]))
        code1, sortie1, _, reac1 = deux_increments(exe, ech, calcul, contact_type, activation, 1.)
        f, f1 = torseur_haut(reac), torseur_haut(reac1)
        ech.verifie(code1 == 0 and f is not None and f1 is not None and
                    all(abs(a - b) <= 1e-13 * abs(f1[2]) for a, b in zip(f, f1)),
                    "%s: torseur du haut %s, %s arrete a t = 1 (code %d)" % (nom, f, f1, code1))
    for calcul, contact_type, coupe in CALCULS:
        nom = "%s CONTACT_TYPE %d" % (calcul, contact_type)
        rep = kv.dossier("contact_face_maitre_ecrasee")
        ecrit(rep, calcul, contact_type)
        code, sortie = kv.lance(exe, rep, "p", attente=300)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        fin = kv.fin_de_sortie(sortie)
        # the failure banner of each try that met the crushed face
        echecs = [m.group(1) for m in re.finditer(re.escape(METRIQUE) + r".*?\*\*\* (NON convergence[^*]*?)\s*\*", sortie, re.S)]
        pas = [float(t) for t in re.findall(r"INCREMENT DE CHARGE : \d+ .*? t= \S+ dt= (\S+)", sortie)]
        print("%s: code %d, echecs sur la face ecrasee %s, pas %s" % (nom, code, echecs, pas))
        ech.verifie(echecs and all(e.startswith(JACOBIEN) for e in echecs),
                    "%s: echecs apres la metrique singuliere %s\n%s" % (nom, echecs, fin))
        ech.verifie(LOI not in sortie and "pas prevu" not in sortie and "erreur  detectee" not in sortie,
                    "%s: echec nomme loi de comportement, exception non prevue ou erreur\n%s" % (nom, fin))
        if coupe:
            ech.verifie(len(pas) >= 2 and pas[1] < pas[0], "%s: le pas n'est pas coupe: %s" % (nom, pas))
            ech.verifie(code == 0 and "non abouti" not in sortie,
                        "%s: code %d, le calcul n'arrive pas au temps final\n%s" % (nom, code, fin))
        else:
            ech.verifie(code == 1 and "calcul non abouti" in sortie, "%s: code %d, pas non abouti\n%s" % (nom, code, fin))
    for calcul, contact_type in RECHERCHE_APRES:
        nom = "%s CONTACT_TYPE %d, bloc au-dessus, face ecrasee sans element" % (calcul, contact_type)
        code, sortie, fichiers = au_dessus(exe, ech, calcul, contact_type)
        fin = kv.fin_de_sortie(sortie)
        pas = [float(t) for t in re.findall(r"INCREMENT DE CHARGE : \d+ .*? t= \S+ dt= (\S+)", sortie)]
        atteint = re.search(r"temps atteint : (\S+) ", sortie)
        print("%s: code %d, %d essais, temps atteint %s" % (nom, code, len(pas), atteint and atteint.group(1)))
        ech.verifie("arrete le calcul" not in sortie and "erreur  detectee" not in sortie,
                    "%s: arret sur l'erreur de la face\n%s" % (nom, fin))
        ech.verifie(JACOBIEN in sortie and LOI not in sortie, "%s: echec non nomme jacobien negatif\n%s" % (nom, fin))
        ech.verifie(len(pas) >= 2 and pas[1] < pas[0], "%s: le pas n'est pas coupe: %s" % (nom, pas[:4]))
        # the face has no normal at t = 1 only: the cuts go up to it, and the run says so
        ech.verifie(code == 1 and "calcul non abouti" in sortie and atteint is not None
                    and 0.99 < float(atteint.group(1)) < 1., "%s: code %d\n%s" % (nom, code, fin))
        ech.verifie(all(fichiers.values()), "%s: fichiers de resultats manquants %s" % (nom, fichiers))
    ech.fin()


if __name__ == "__main__":
    main()
