"""Values that a calculation cannot use, refused while the command file is read: each run
stops with exit code 1, names the record and the value, gives the file and its line, and
leaves no sanitizer report (no leak of what was read before the fault).

Each folder of valeurs_refusees/ holds a small command file that shows one fault, and a
few runs change one more value of it first:
  - the control block: NB_CHIFFRE_POUR_DOUBLE_ECRAN 2147483647 (run under a memory limit:
    the first number printed at that precision would take gigabytes), ITERATIONS 0 or -3,
    MAXINCRE 0;
  - a combined calculation whose save flag function returns 4294967296, beyond an int;
  - a Bonelli calculation whose parameters are read, then an include of a missing file;
  - the element data: a negative section or thickness, a negative density (explicit and
    implicit dynamics), a density or a section written abc, missing, or -inf, a density of
    0 in a dynamic calculation;
  - the coefficients of the laws: a negative modulus (PRANDTL_REUSS1D, MAXWELL3D and its
    viscosity, HYSTERESIS_BULK, HYSTERESIS_1D, HYSTERESIS_3D, TRELOAR's two coefficients,
    ISOHYPER3DFAVIER3, the bulk modulus of MOONEY_RIVLIN_3D, C10 + C01 of MOONEY_RIVLIN_1D),
    a saturation Qzero of the hysteresis laws not positive, a Prager exponent np below 0, a
    Favier threshold Qor of 0, a Poisson's ratio written abc, or at a bound of ]-1, 0.5[
    (MAXWELL3D: -1 and 0.5 refused, -0.9999 and 0.4999 taken);
and, for most, the same file with the faulty value mended, a sound run that ends with
exit code 0 and writes no value that is not a number (nan or inf) into its result files.
"""
import os
import re
import shutil
import subprocess

import kvcases as kv

ICI = os.path.join(kv.ICI, "valeurs_refusees")
PAS_UN_NOMBRE = re.compile(r"(?i)\b(nan|inf)\b")

BULK = ("  MOUSSE HYSTERESIS_BULK\n    np= 1. mu= -1000. Qzero= 200. avec_parametres_de_reglage_\n"
        "      type_de_resolution_ 2 erreurAbsolue_ 1.e-9 erreurRelative_ 1.e-11 tolerance_coincidence_ 1.e-12\n"
        "    fin_parametres_reglage_Hysteresis_\n")
PRANDTL = "  ACIER PRANDTL_REUSS1D\n    E= -210000. nu= 0.3\n    loi_ecrouissage ecr\n"
REGLAGE = "avec_parametres_de_reglage_\n      type_de_resolution_ 1\n    fin_parametres_reglage_Hysteresis_\n"

# (folder, root, changes made to the command file first, texts the output must hold, line
# of the faulty record or None, sound variant (text, replacement) or None)
CAS = [
    ("nb_chiffres_ecran_geant", "barre", [],
     ["erreur en lecture de NB_CHIFFRE_POUR_DOUBLE_ECRAN : la valeur 2147483647 est hors des bornes admises (1 a 30)"],
     29, ("NB_CHIFFRE_POUR_DOUBLE_ECRAN 2147483647", "NB_CHIFFRE_POUR_DOUBLE_ECRAN 30")),
    ("iterations_zero", "barre", [],
     ["erreur en lecture de ITERATIONS : la valeur 0 est hors des bornes admises (1 a 2147483647)"],
     22, ("ITERATIONS 0", "ITERATIONS 1")),
    ("combiner_drapeau_hors_entier", "ressort", [],
     ["la fonction nD f_valide retourne 4.29497e+09 qui n'a pas de partie entiere utilisable"],
     None, ("fct= 4294967296", "fct= 1")),
    ("bonelli_lecture_fuite", "calcul", [], ["absent.kor"], None, None),
    ("iterations_zero", "barre", [("ITERATIONS 0", "ITERATIONS -3")],
     ["erreur en lecture de ITERATIONS : la valeur -3 est hors des bornes admises (1 a 2147483647)"], 22, None),
    ("iterations_zero", "barre", [("ITERATIONS 0", "ITERATIONS 5\n  MAXINCRE 0")],
     ["erreur en lecture de MAXINCRE : la valeur 0 est hors des bornes admises (1 a 2147483647)"], 23, None),
    # element data
    ("section_negative", "barre", [],
     ["erreur en lecture des sections : la valeur -0.01 de la reference E_tout doit etre strictement positive"],
     13, ("E_tout -0.01", "E_tout 0.01")),
    ("section_negative", "barre", [("E_tout -0.01", "E_tout abc")],
     ['erreur en lecture de la valeur de la reference E_tout : on attendait un nombre fini', 'mot lu : "abc"'],
     13, None),
    ("epaisseur_negative", "plaque", [],
     ["erreur en lecture des epaisseurs : la valeur -0.01 de la reference E_EALL doit etre strictement positive"],
     20, ("E_EALL -0.01", "E_EALL 0.01")),
    ("masse_volumique_negative", "barre", [],
     ["erreur en lecture des masses volumiques : la valeur -7.8e-09 de la reference E_tout ne doit pas etre negative"],
     11, ("E_tout -7.8e-09", "E_tout 7.8e-09")),
    ("masse_volumique_negative", "barre", [("dynamique_explicite", "dynamique_implicite")],
     ["erreur en lecture des masses volumiques : la valeur -7.8e-09 de la reference E_tout ne doit pas etre negative"],
     11, None),
    ("masse_volumique_illisible", "barre", [],
     ['erreur en lecture de la valeur de la reference E_BARRE : on attendait un nombre fini', 'mot lu : "abc"'],
     12, ("E_BARRE abc", "E_BARRE 7.8e-9")),
    ("masse_volumique_illisible", "barre", [("E_BARRE abc", "E_BARRE")],
     ['erreur en lecture de la valeur de la reference E_BARRE : on attendait un nombre fini', 'mot lu : ""'],
     12, None),
    ("masse_volumique_illisible_zhai", "barre", [],
     ['erreur en lecture de la valeur de la reference E_tout : on attendait un nombre fini', 'mot lu : "-inf"'],
     11, ("E_tout -inf", "E_tout 7.8e-09")),
    ("masse_volumique_nulle_tchamwa", "barre", [],
     ["erreur en lecture des masses volumiques : la valeur 0 de la reference E_tout est impossible dans un calcul "
      "dynamique (dynamique_explicite_tchamwa)"], 24, ("E_tout 0.", "E_tout 7.8e-09")),
    ("masse_volumique_nulle_tchamwa", "barre",
     [("_tchamwa\nPARA_TYPE_DE_CALCUL\n  phi= 1.05  typeCalEqui= 2  CGamma_pourVarPhi= zero\n", "\n")],
     ["erreur en lecture des masses volumiques : la valeur 0 de la reference E_tout est impossible dans un calcul "
      "dynamique (dynamique_explicite)"], 22, None),
    # coefficients of the laws
    ("prandtl_reuss_module_negatif", "barre", [],
     ["erreur en lecture de la loi PRANDTL_REUSS1D : le coefficient E= -210000 doit etre strictement positif"],
     31, ("E= -210000.", "E= 210000.")),
    ("prandtl_reuss_module_negatif", "barre", [("E= -210000. nu= 0.3", "E= 210000. nu= abc")],
     ['erreur en lecture de la loi PRANDTL_REUSS1D : on attendait un nombre pour le coefficient nu=, mot lu : "abc"'],
     31, None),
    ("prandtl_reuss_module_negatif", "barre", [(PRANDTL, "  ACIER MOONEY_RIVLIN_1D\n    C01= -0.05 C10= -0.3\n")],
     ["erreur en lecture de la loi MOONEY_RIVLIN_1D : le coefficient C10+C01= -0.35 doit etre strictement positif"],
     31, ("C01= -0.05 C10= -0.3", "C01= 0.05 C10= 0.3")),
    ("prandtl_reuss_module_negatif", "barre",
     [(PRANDTL, "  ACIER HYSTERESIS_1D\n    np= 1 mu= -1000. Qzero= 200. " + REGLAGE)],
     ["erreur en lecture de la loi HYSTERESIS_1D : le coefficient mu= -1000 ne doit pas etre negatif"],
     31, ("mu= -1000. Qzero= 200.", "mu= 100000. Qzero= 2000.")),
    ("prandtl_reuss_module_negatif", "barre",
     [(PRANDTL, "  ACIER HYSTERESIS_1D\n    np= 1 mu= 1000. Qzero= -200. " + REGLAGE)],
     ["erreur en lecture de la loi HYSTERESIS_1D : le coefficient Qzero= -200 doit etre strictement positif"],
     31, None),
    ("maxwell_module_negatif", "bloc", [],
     ["erreur en lecture de la loi MAXWELL3D : le coefficient E= -1000 doit etre strictement positif"],
     9, ("E= -1000", "E= 1000")),
    ("maxwell_module_negatif", "bloc", [("E= -1000", "E= 1000"), ("mu= 400", "mu= -400")],
     ["erreur en lecture de la loi MAXWELL3D : le coefficient mu= -400 ne doit pas etre negatif"], 9, None),
    # the bounds of Poisson's ratio are refused, the values just inside them taken
    ("maxwell_module_negatif", "bloc", [("E= -1000", "E= 1000"), ("nu= 0.25", "nu= 0.5")],
     ["erreur en lecture de la loi MAXWELL3D : le coefficient nu= 0.5 doit etre dans l'intervalle ]-1, 0.5["], 9,
     ("nu= 0.5", "nu= 0.4999")),
    ("maxwell_module_negatif", "bloc", [("E= -1000", "E= 1000"), ("nu= 0.25", "nu= -1")],
     ["erreur en lecture de la loi MAXWELL3D : le coefficient nu= -1 doit etre dans l'intervalle ]-1, 0.5["], 9,
     ("nu= -1", "nu= -0.9999")),
    ("hysteresis_bulk_mu_negatif", "cube", [],
     ["erreur en lecture de la loi HYSTERESIS_BULK : le coefficient mu= -1000 ne doit pas etre negatif"],
     95, ("mu= -1000.", "mu= 1000.")),
    ("hysteresis_bulk_mu_negatif", "cube", [("mu= -1000.", "mu= 1000."), ("Qzero= 200.", "Qzero= 0.")],
     ["erreur en lecture de la loi HYSTERESIS_BULK : le coefficient Qzero= 0 doit etre strictement positif"],
     95, None),
    ("hysteresis_bulk_mu_negatif", "cube", [("np= 1. mu= -1000.", "np= -1. mu= 1000.")],
     ["erreur en lecture du parametre de prager np= -1 il doit etre superieur a 0"], 95, None),
    ("hysteresis_bulk_mu_negatif", "cube",
     [(BULK, "  MOUSSE HYSTERESIS_3D\n    np= 1. mu= -1000. Qzero= 200. " + REGLAGE)],
     ["erreur en lecture de la loi HYSTERESIS_3D : le coefficient mu= -1000 ne doit pas etre negatif"],
     95, ("mu= -1000.", "mu= 1000.")),
    ("hysteresis_bulk_mu_negatif", "cube",
     [(BULK, "  MOUSSE HYSTERESIS_3D\n    np= 1. mu= 1000. Qzero= -200. " + REGLAGE)],
     ["erreur en lecture de la loi HYSTERESIS_3D : le coefficient Qzero= -200 doit etre strictement positif"],
     95, None),
    ("hysteresis_bulk_mu_negatif", "cube", [(BULK, "  MOUSSE TRELOAR\n    -76.9 0.5\n")],
     ["erreur en lecture de la loi TRELOAR : le coefficient K -76.9 ne doit pas etre negatif"], 95, ("-76.9", "76.9")),
    ("hysteresis_bulk_mu_negatif", "cube", [(BULK, "  MOUSSE TRELOAR\n    76.9 -0.5\n")],
     ["erreur en lecture de la loi TRELOAR : le coefficient C -0.5 ne doit pas etre negatif"], 95, None),
    ("hysteresis_bulk_mu_negatif", "cube", [(BULK, "  MOUSSE ISOHYPER3DFAVIER3\n    -160000. 150. 17000. 220.\n")],
     ["erreur en lecture de la loi ISOHYPER3DFAVIER3 : le coefficient K -160000 doit etre strictement positif"], 95,
     ("-160000.", "160000.")),
    ("hysteresis_bulk_mu_negatif", "cube", [(BULK, "  MOUSSE ISOHYPER3DFAVIER3\n    160000. 0. 17000. 220.\n")],
     ["erreur en lecture de la loi ISOHYPER3DFAVIER3 : le coefficient Qor 0 doit etre strictement positif"], 95, None),
    ("hysteresis_bulk_mu_negatif", "cube",
     [(BULK, "  MOUSSE MOONEY_RIVLIN_3D\n    C01= 0.05  C10= 0.3  K= -1000\n")],
     ["erreur en lecture de la loi MOONEY_RIVLIN_3D : le coefficient K= -1000 doit etre strictement positif"],
     95, ("K= -1000", "K= 1000")),
]


def lance(rep, racine):
    """KVpp in rep under a memory limit and a time limit; (code, output)."""
    env = dict(os.environ, ASAN_OPTIONS="hard_rss_limit_mb=2000:" + os.environ.get("ASAN_OPTIONS", ""))
    try:
        p = subprocess.run([EXE, "-f", racine], cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=300, env=env)
    except subprocess.TimeoutExpired as e:
        return "timeout", (e.stdout or b"").decode("utf-8", "replace")
    return p.returncode, p.stdout.decode("utf-8", "replace")


def copie(nom):
    rep = kv.dossier(nom)
    for f in os.listdir(os.path.join(ICI, nom)):
        shutil.copy(os.path.join(ICI, nom, f), rep)
    return rep


def main():
    global EXE
    EXE = kv.kvpp()
    ec = kv.Echecs()
    for nom, racine, changes, textes, ligne, saine in CAS:
        rep = copie(nom)
        chemin = os.path.join(rep, racine + ".info")
        texte = open(chemin).read()
        for avant, apres in changes:
            ec.verifie(avant in texte, "%s: %r not in the command file" % (nom, avant))
            texte = texte.replace(avant, apres)
        kv.ecrit(chemin, texte)
        code, sortie = lance(rep, racine)
        fin = kv.fin_de_sortie(sortie)
        ec.verifie(code == 1, "%s: exit code %s, expected 1\n%s" % (nom, code, fin))
        for t in textes:
            ec.verifie(t in sortie, "%s: message missing: %s\n%s" % (nom, t, fin))
        if ligne is not None:
            ec.verifie(racine + ".info" in sortie and ("numero de la ligne  courante =    %d" % ligne) in sortie,
                       "%s: the file and its line %d are not named\n%s" % (nom, ligne, fin))
        ec.verifie(not kv.rapport_sanitizer(sortie), "%s: sanitizer report\n%s" % (nom, fin))
        if saine is None:
            continue
        ec.verifie(saine[0] in texte, "%s: %s not in the command file" % (nom, saine[0]))
        kv.ecrit(chemin, texte.replace(saine[0], saine[1]))
        code, sortie = lance(rep, racine)
        ec.verifie(code == 0, "%s with %s: exit code %s, expected 0\n%s" % (nom, saine[1], code,
                                                                            kv.fin_de_sortie(sortie)))
        for f in sorted(os.listdir(rep)):
            if os.path.splitext(f)[1] not in (".info", ".kor", ".lis") and os.path.isfile(os.path.join(rep, f)):
                ec.verifie(not PAS_UN_NOMBRE.search(open(os.path.join(rep, f), errors="replace").read()),
                           "%s with %s: %s holds a value that is not a number" % (nom, saine[1], f))
    ec.fin()


if __name__ == "__main__":
    main()
