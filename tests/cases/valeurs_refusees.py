"""Values that a calculation cannot use, refused while the command file is read: each run
stops with exit code 1, names the record and the value, gives the file and its line, and
leaves no sanitizer report (no leak of what was read before the fault).

Each folder of valeurs_refusees/ holds a small command file that shows one fault:
  - NB_CHIFFRE_POUR_DOUBLE_ECRAN 2147483647 (run under a memory limit: the first number
    printed at that precision would take gigabytes);
  - ITERATIONS 0: no increment could converge;
  - a combined calculation whose save flag function returns 4294967296, beyond an int;
  - a Bonelli calculation whose parameters are read, then an include of a missing file;
and, each as the same file with one value changed, the sound run that ends with exit 0.
"""
import os
import shutil
import subprocess

import kvcases as kv

ICI = os.path.join(kv.ICI, "valeurs_refusees")

# (folder, root, texts the output must hold, line of the record or None, sound variant
# (original text, replacement) or None)
CAS = [
    ("nb_chiffres_ecran_geant", "barre",
     ["erreur en lecture de NB_CHIFFRE_POUR_DOUBLE_ECRAN : la valeur 2147483647 est hors des bornes admises (1 a 30)"],
     29, ("NB_CHIFFRE_POUR_DOUBLE_ECRAN 2147483647", "NB_CHIFFRE_POUR_DOUBLE_ECRAN 30")),
    ("iterations_zero", "barre",
     ["erreur en lecture de ITERATIONS : la valeur 0 est hors des bornes admises (1 a 2147483647)"],
     22, ("ITERATIONS 0", "ITERATIONS 1")),
    ("combiner_drapeau_hors_entier", "ressort",
     ["la fonction nD f_valide retourne 4.29497e+09 qui n'a pas de partie entiere utilisable"],
     None, ("fct= 4294967296", "fct= 1")),
    ("bonelli_lecture_fuite", "calcul", ["absent.kor"], None, None),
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
    for nom, racine, textes, ligne, saine in CAS:
        rep = copie(nom)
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
        rep = copie(nom)
        chemin = os.path.join(rep, racine + ".info")
        texte = open(chemin).read()
        ec.verifie(saine[0] in texte, "%s: %s not in the command file" % (nom, saine[0]))
        kv.ecrit(chemin, texte.replace(saine[0], saine[1]))
        code, sortie = lance(rep, racine)
        ec.verifie(code == 0, "%s with %s: exit code %s, expected 0\n%s" % (nom, saine[1], code,
                                                                            kv.fin_de_sortie(sortie)))
    ec.fin()


if __name__ == "__main__":
    main()
