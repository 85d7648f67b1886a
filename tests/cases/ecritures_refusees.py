"""Every file a run writes is checked: one of them made /dev/full (a symbolic link in the run
folder; every write to it fails as on a full disk) stops the run with a message naming it
and exit code 1, and the closing box. The example cantilever (its Gmsh files drawn during
the calculation, its restart file saved at each increment) writes them; VRML is drawn
during the calculation, geomview by the replay of a .CVisu after it; the XML schema and a
command file built at the console are written by their own modes. A folder in the place of
a file the run writes stops it the same way. Last, the run folder
removed during a long calculation: the next index of the restart file cannot be written."""
import os
import re
import shutil
import subprocess
import time

import kvcases as kv

EXEMPLE = ["poutre.info", "poutre.kor", "poutre.lis", "poutre.CVisu"]

CVISU_VRML = """debut_fichier_commande_visu
debut_visualisation_vrml
 debut_deformee
  actif 1
 fin_deformee
fin_visualisation_vrml
fin_fichier_commande_visu
"""

CVISU_GEOMVIEW = """debut_fichier_commande_visu
debut_visualisation_geomview
 debut_maillage_initial
  actif 1
 fin_maillage_initial
 debut_list_increment
  actif 1
  0 2 fin_list_increment
 debut_deformee
  actif 1
 fin_deformee
fin_visualisation_geomview
fin_fichier_commande_visu
"""


def exemple(rep):
    for f in EXEMPLE:
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)


def avec_cvisu(texte):
    def prepare(rep):
        exemple(rep)
        kv.ecrit(os.path.join(rep, "poutre.CVisu"), texte)
    return prepare


def rejeu_geomview(rep):
    exemple(rep)
    kv.ecrit(os.path.join(rep, "poutre.CVisu"), CVISU_GEOMVIEW)
    with open(os.path.join(rep, "poutre.info")) as f:
        info = f.read()
    info = re.sub(r"\nnon_dynamique[^\n]*", "\nnon_dynamique avec plus lectureCommandesVisu", info, count=1)
    info = re.sub(r"\npara_affichage\n[^\n]*\n", "\n", info)
    kv.ecrit(os.path.join(rep, "poutre.info"), info)


def dossier_gmsh(rep):
    exemple(rep)
    os.mkdir(os.path.join(rep, "poutre_Gmsh"))


# name, preparation of the folder, file made /dev/full, arguments, console input
CAS = [
    ("resultats aux points d'integration", exemple, "poutre.res", ["-f", "poutre"], None),
    ("deplacements de fin de calcul", exemple, "poutre1_dpl.points", ["-f", "poutre"], None),
    ("fichier de redemarrage", exemple, "poutre.BI", ["-f", "poutre"], None),
    ("maillage Gmsh", exemple, "poutre_Gmsh.msh", ["-f", "poutre"], None),
    ("resultat Gmsh", dossier_gmsh, "poutre_Gmsh/poutre_deplace_Gmsh.pos", ["-f", "poutre"], None),
    ("VRML au fil du calcul", avec_cvisu(CVISU_VRML), "poutre_princ.wrl", ["-f", "poutre"], None),
    ("geomview apres le calcul", rejeu_geomview, "poutre_princ.oogl", ["-f", "poutre"], None),
    ("temps CPU", exemple, "poutre_temps.cpu", ["-f", "poutre"], None),
    # the name of the root kept for the next start: read back one bounded word (reading
    # /dev/full gives NUL bytes without end), written and checked
    ("nom retenu", exemple, "ancienNom", ["-f", "poutre"], None),
    ("schema XML", lambda rep: None, "Korvelpp.xsd", ["-x"], None),
    # the builder asks whether to overwrite the existing file: yes; then the end of input
    # ends its menu and the file is closed
    ("fichier de commande construit", lambda rep: None, "t.info", ["-n", "t"], b"o\n"),
]


def lance(exe, rep, args, console):
    p = subprocess.run([exe] + args, cwd=rep, input=console if console is not None else b"",
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def verifie_arret(ech, nom, code, sortie, motif):
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    ech.verifie(code == 1, "%s: code de sortie %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
    ech.verifie(re.search(motif, sortie) is not None,
                "%s: pas de message qui nomme le fichier (%s)\n%s" % (nom, motif, kv.fin_de_sortie(sortie)))
    ech.verifie("fin KORVEL++" in sortie, "%s: pas de boite de fin\n%s" % (nom, kv.fin_de_sortie(sortie)))


def dossier_supprime(exe, ech):
    """The folder of a long calculation removed under it: the run stops at its next save."""
    nom = "dossier du calcul supprime"
    rep = kv.dossier("dossier_supprime")
    travail = os.path.join(rep, "calcul")
    os.mkdir(travail)
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, 20, 2, 4, False)
    kv.kor_lis(travail, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    kv.ecrit(os.path.join(travail, "poutre.info"), kv.commande(
        "< poutre.kor\n< poutre.lis\n",
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    210000. 0.3\n"), "  E_POUTRE 7.8e-9\n",
        "  F_BOUT UNIFORME 0. 0. -5.\n", "  N_ENC UX UY UZ\n",
        "  DELTAt 0.001\n  DELTAtMAXI 0.001\n  TEMPSFIN 1.\n  MAXINCRE 100000\n  ITERATIONS 30\n"
        "  PRECISION 1.e-5\n  SAUVEGARDE 1\n"))
    journal = os.path.join(rep, "journal.txt")
    with open(journal, "wb") as sortie_fichier:
        p = subprocess.Popen([exe, "-f", "poutre"], cwd=travail, stdin=subprocess.DEVNULL,
                             stdout=sortie_fichier, stderr=subprocess.STDOUT)
        debut = time.time()
        while p.poll() is None and time.time() - debut < 600:
            with open(journal, "rb") as f:
                if len(re.findall(rb"INCREMENT DE CHARGE : \d+", f.read())) >= 4:
                    break
            time.sleep(0.05)
        encore = p.poll() is None
        # the run may create a file between the listing and the removal of the folder:
        # try again until the folder itself is gone
        for essai in range(100):
            try:
                shutil.rmtree(travail)
                break
            except OSError:
                if essai == 99:
                    raise
                time.sleep(0.01)
        try:
            code = p.wait(timeout=60)
        except subprocess.TimeoutExpired:
            p.kill()
            code = p.wait()
            ech.verifie(False, "%s: le calcul continue" % nom)
    with open(journal, "rb") as f:
        sortie = f.read().decode("utf-8", "replace")
    if ech.verifie(encore, "%s: le calcul s'est termine avant\n%s" % (nom, kv.fin_de_sortie(sortie))):
        verifie_arret(ech, nom, code, sortie, r"erreur en ouverture pour l'ecriture du fichier poutre\.PI")
        print("%-36s code %d" % (nom, code))


# a folder in the place of the file: its opening fails; file, message naming it
DOSSIERS = [
    ("ancienNom", r"erreur en ouverture pour l'ecriture du fichier ancienNom\n"),
    ("poutre.res", r"erreur en ouverture du fichier poutre\.res\b"),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for fichier, motif in DOSSIERS:
        nom = "dossier a la place de " + fichier
        rep = kv.dossier("ecriture_refusee")
        exemple(rep)
        os.mkdir(os.path.join(rep, fichier))
        code, sortie = lance(exe, rep, ["-f", "poutre"], None)
        verifie_arret(ech, nom, code, sortie, motif)
        print("%-36s code %d" % (nom, code))
    for nom, prepare, plein, args, console in CAS:
        rep = kv.dossier("ecriture_refusee")
        prepare(rep)
        os.symlink("/dev/full", os.path.join(rep, plein))
        code, sortie = lance(exe, rep, args, console)
        verifie_arret(ech, nom, code, sortie, r"erreur en ecriture du fichier " + re.escape(plein) + r"\b")
        print("%-36s code %d" % (nom, code))
    dossier_supprime(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
