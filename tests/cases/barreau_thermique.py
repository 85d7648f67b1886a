"""The example's cantilever of hexahedra and, in the same command file, a separate rod of
thermal bars ("n POUT BIE1 THERMIQUE n1 n2") with its sections, its density and a
LOI_ISO_THERMO material:
1. the information calculation reads and completes both meshes and ends with exit code 0;
2. the mesh-utility calculation (sauveMaillagesEnCours) writes the rod's .kor with the
   problem type after the interpolation, and that file read and written again is the same;
3. the static calculation on the same file stops at its start with the message of the
   static update and exit code 1.
No run gives a sanitizer report."""
import os
import shutil

import kvcases as kv

BARREAU_KOR = """nom_maillage BARREAU
noeuds ------------
  5 NOEUDS
  1  0. 0. 5.
  2  2. 0. 5.
  3  4. 0. 5.
  4  6. 0. 5.
  5  8. 0. 5.
elements ----------
  4 ELEMENTS
  1 POUT BIE1 THERMIQUE 1 2
  2 POUT BIE1 THERMIQUE 2 3
  3 POUT BIE1 THERMIQUE 3 4
  4 POUT BIE1 THERMIQUE
     4 5
"""

BARREAU_LIS = """ N_FROID 1
 N_CHAUD 5
 E_BARRE 1 2 3 4
"""


def commande(type_calcul, poutre="poutre", barreau="barreau"):
    return ("dimension 3\nTYPE_DE_CALCUL\n" + type_calcul + "\n"
            "< %s.kor\n< %s.lis\n< %s.kor\n< %s.lis\n" % (poutre, poutre, barreau, barreau) +
            "choix_materiaux\n  nom_mail= POUTRE E_POUTRE ACIER\n  nom_mail= BARREAU E_BARRE ACIER_TH\n"
            "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            "  ACIER_TH LOI_ISO_THERMO\n    alphaT= 1.2e-5 lambda= 50. cp= 446. fin_thermique_isotrope\n"
            "masse_volumique\n  nom_mail= POUTRE E_POUTRE 7.8e-9\n  nom_mail= BARREAU E_BARRE 3.4788\n"
            "sections\n  nom_mail= BARREAU E_BARRE 1.\n"
            "charges\n  nom_mail= POUTRE F_BOUT UNIFORME 0. 0. -5.\n"
            "blocages\n  nom_mail= POUTRE N_ENC UX UY UZ\n"
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n")


def lignes_elements(chemin):
    """The element records of a .kor file, blanks and comments aside."""
    with open(chemin) as f:
        lignes = [l.split("#")[0].split() for l in f]
    return [l for l in lignes if len(l) >= 4 and l[1] == "POUT"]


def lance(ech, exe, rep, racine, quoi):
    code, sortie = kv.lance(exe, rep, racine)
    ech.verifie(not kv.rapport_sanitizer(sortie), quoi + ": rapport du sanitizer\n" + sortie)
    return code, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("barreau_thermique")
    for ext in (".kor", ".lis"):
        shutil.copy(os.path.join(kv.EXEMPLE, "poutre" + ext), rep)
    kv.ecrit(os.path.join(rep, "barreau.kor"), BARREAU_KOR)
    kv.ecrit(os.path.join(rep, "barreau.lis"), BARREAU_LIS)

    # 1. information
    kv.ecrit(os.path.join(rep, "info.info"), commande("informations"))
    code, sortie = lance(ech, exe, rep, "info", "informations")
    ech.verifie(code == 0, "informations: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("rien pour l'instant (information)" in sortie, "informations: fin non atteinte\n" + sortie)
    ech.verifie("n'est pas defini" not in sortie, "informations: donnees manquantes\n" + sortie)

    # 2. mesh utility: the rod written with its problem type, read back identically
    kv.ecrit(os.path.join(rep, "util.info"), commande("utilitaires avec plus sauveMaillagesEnCours"))
    code, sortie = lance(ech, exe, rep, "util", "utilitaires")
    ech.verifie(code == 0, "utilitaires: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ecrit = os.path.join(rep, "BARREAU.kor")
    if ech.verifie(os.path.isfile(ecrit), "utilitaires: BARREAU.kor non ecrit\n" + kv.fin_de_sortie(sortie)):
        elements = lignes_elements(ecrit)
        attendu = [[str(k), "POUT", "BIE1", "THERMIQUE", str(k), str(k + 1)] for k in range(1, 5)]
        ech.verifie(elements == attendu, "utilitaires: elements ecrits %s" % elements)
        rep2 = kv.dossier("barreau_thermique_relu")
        for nom in ("POUTRE.kor", "POUTRE.lis", "BARREAU.kor", "BARREAU.lis"):
            shutil.copy(os.path.join(rep, nom), os.path.join(rep2, "lu_" + nom))
        kv.ecrit(os.path.join(rep2, "relu.info"),
                 commande("utilitaires avec plus sauveMaillagesEnCours", "lu_POUTRE", "lu_BARREAU"))
        code, sortie = lance(ech, exe, rep2, "relu", "relecture")
        if ech.verifie(code == 0, "relecture: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
            ech.verifie(kv.lit_octets(os.path.join(rep2, "BARREAU.kor")) == kv.lit_octets(ecrit),
                        "relecture: BARREAU.kor ecrit a nouveau differe")

    # 3. static: stops at its start
    kv.ecrit(os.path.join(rep, "statique.info"), commande("non_dynamique"))
    code, sortie = lance(ech, exe, rep, "statique", "non_dynamique")
    ech.verifie(code == 1, "non_dynamique: code de sortie %d (1 attendu)\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie(" *** cas non operationnel: pour l'instant MiseAjourAlgo  n'est prevu que pour de la meca ... "
                in sortie, "non_dynamique: message d'arret absent\n" + kv.fin_de_sortie(sortie))
    ech.verifie("INCREMENT DE CHARGE" not in sortie, "non_dynamique: un increment a ete calcule")
    ech.fin()


if __name__ == "__main__":
    main()
