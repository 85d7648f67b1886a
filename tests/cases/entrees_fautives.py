"""A table of bad command files (and a calculation that cannot converge): each must give a
message naming the problem (never an error called unknown), exit code 1,
no crash (no signal, no abort) and no sanitizer report, in bounded time."""
import os
import random
import re

import kvcases as kv

KOR = """nom_maillage CUBE
noeuds
8 NOEUDS
1 0 0 0
2 1 0 0
3 1 1 0
4 0 1 0
5 0 0 1
6 1 0 1
7 1 1 1
8 0 1 1
elements
1 ELEMENTS
1 %s 1 2 3 4 5 6 7 8
"""
LIS = """ N_BAS 1 2 3 4
 N_HAUT 5 6 7 8
 E_CUBE 1
"""
SECTIONS = {
    "tete": "TYPE_DE_CALCUL\nnon_dynamique\n",
    "maillage": "< cube.kor\n< cube.lis\n",
    "materiaux": "choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\n",
    "masse": "masse_volumique\n  E_CUBE 7.8e-9\n",
    "charges": "charges\n  N_HAUT PONCTUELLE 0. 0. -10.\n",
    "blocages": "blocages\n  N_BAS UX UY UZ\n",
    "controle": "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n",
    "resultats": "resultats\n  COPIE 0\n",
    "fin": "_fin_point_info_\n",
}
ORDRE = ["tete", "maillage", "materiaux", "masse", "charges", "blocages", "controle", "resultats", "fin"]


def info(**changes):
    return "".join(changes.get(s, SECTIONS[s]) for s in ORDRE)


def courbe(genre, points):
    """The mesh section followed by a curve c1 of that kind through those points."""
    return (SECTIONS["maillage"] + "les_courbes_1D\n  c1 %s\n    Debut_des_coordonnees_des_points\n" % genre
            + "".join("      Coordonnee dim= %s\n" % p for p in points) + "    Fin_des_coordonnees_des_points\n")


def octets_aleatoires():
    r = random.Random(25)
    return bytes(r.randrange(256) for _ in range(4000))


# name, .info content (str or bytes), element keyword of the mesh, pattern the message must hold
CAS = [
    ("fichier de maillage absent", info(maillage="< absent.kor\n< cube.lis\n"), "HEXAEDRE LINEAIRE",
     r"absent\.kor"),
    ("aucun maillage", info(maillage=""), "HEXAEDRE LINEAIRE", r"un premier maillage est obligatoire"),
    ("element inconnu", info(), "HEXAEDRE CUBIQUE", r"CUBIQUE"),
    ("loi inconnue", info(materiaux="choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELASTIQUE\n    210000. 0.3\n"),
     "HEXAEDRE LINEAIRE", r"ISOELASTIQUE"),
    ("materiau sans loi", info(materiaux="choix_materiaux\n  E_CUBE ACIER\nmateriaux\n    210000. 0.3\n"),
     "HEXAEDRE LINEAIRE",
     r"erreur en lecture du materiau 210000\. : \"0\.3\" n'est pas le mot cle d'une loi de comportement connue"
     r"(.|\n)*numero de la ligne  courante =    8"),
    ("reference absente du maillage", info(blocages="blocages\n  N_ABSENTE UX UY UZ\n"), "HEXAEDRE LINEAIRE",
     r"N_ABSENTE"),
    ("nombre ecrit en lettres", info(materiaux="choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    deux_cent_mille 0.3\n"),
     "HEXAEDRE LINEAIRE", r"deux_cent_mille"),
    ("coefficient de Poisson 0.5", info(materiaux="choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.5\n"),
     "HEXAEDRE LINEAIRE", r"(?i)poisson|\bnu\b"),
    ("masse volumique absente", info(masse=""), "HEXAEDRE LINEAIRE", r"masse volumique"),
    ("charge sur une reference inconnue", info(charges="charges\n  N_INCONNUE PONCTUELLE 0. 0. -10.\n"),
     "HEXAEDRE LINEAIRE", r"N_INCONNUE"),
    ("calcul qui ne converge pas",
     info(controle="controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n  ITERATIONS 2\n  PRECISION 1.e-30\n"),
     "HEXAEDRE LINEAIRE", r"calcul non abouti"),
    ("pas de temps negatif",
     info(controle="controle\n  DELTAt -0.5\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n"),
     "HEXAEDRE LINEAIRE", r"DELTAt : le pas de temps doit etre strictement positif"),
    ("courbe polylineaire sans point", info(maillage=courbe("COURBEPOLYLINEAIRE_1_D", [])), "HEXAEDRE LINEAIRE",
     r"erreur en lecture de la courbe c1 \(COURBEPOLYLINEAIRE_1_D\) : 0 point\(s\) lu\(s\) entre "
     r"Debut_des_coordonnees_des_points et Fin_des_coordonnees_des_points, il en faut au moins 2"),
    ("courbe polylineaire d'un point", info(maillage=courbe("COURBEPOLYLINEAIRE_1_D", ["2 0. 1."])),
     "HEXAEDRE LINEAIRE", r"courbe c1 \(COURBEPOLYLINEAIRE_1_D\) : 1 point\(s\) lu\(s\) .* au moins 2"),
    ("courbe de Lagrange d'un point", info(maillage=courbe("COURBE_POLY_LAGRANGE", ["2 0. 1."])),
     "HEXAEDRE LINEAIRE", r"courbe c1 \(COURBE_POLY_LAGRANGE\) : 1 point\(s\) lu\(s\) .* au moins 2"),
    ("courbe de Hermite sans point", info(maillage=courbe("COURBEPOLYHERMITE_1_D", [])),
     "HEXAEDRE LINEAIRE", r"courbe c1 \(COURBEPOLYHERMITE_1_D\) : 0 point\(s\) lu\(s\) .* au moins 1"),
    ("typecharge sans type", info(blocages=SECTIONS["blocages"] + "typecharge\n"), "HEXAEDRE LINEAIRE",
     r"type de chargement apres typecharge : \"controle\" n'est pas un type connu \(TYPE1 a TYPE7\)"),
    ("type de courbe inconnu", info(maillage=SECTIONS["maillage"] + "les_courbes_1D\n  c1 COURBE_INEXISTANTE\n"),
     "HEXAEDRE LINEAIRE",
     r"erreur en lecture de la section les_courbes_1D : le type \"COURBE_INEXISTANTE\" lu apres le nom \"c1\" "
     r"n'est pas un type connu(.|\n)*numero de la ligne  courante =    6"),
    ("type de fonction nD inconnu", info(maillage=SECTIONS["maillage"] + "les_fonctions_nD\n  f1 FONCTION_INEXISTANTE\n"),
     "HEXAEDRE LINEAIRE",
     r"erreur en lecture de la section les_fonctions_nD : le type \"FONCTION_INEXISTANTE\" lu apres le nom \"f1\" "
     r"n'est pas un type connu"),
    ("courbe de charge inconnue", info(blocages=SECTIONS["blocages"] + "typecharge\n  TYPE4 courbe_absente\n"),
     "HEXAEDRE LINEAIRE",
     r"\"courbe_absente\" n'est ni le nom d'une courbe de les_courbes_1D ni un type de courbe"
     r"(.|\n)*lecture du type d'application du chargement"),
    ("courbe de thermodependance inconnue",
     info(materiaux="choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    thermo_dependant_ courbe_absente 0.3\n"),
     "HEXAEDRE LINEAIRE", r"\"courbe_absente\" n'est ni le nom d'une courbe de les_courbes_1D ni un type de courbe"),
    ("fonction nD de module inconnue",
     info(materiaux="choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n"
                    "    E= E_fonction_nD: fonction_absente nu= 0.3\n"),
     "HEXAEDRE LINEAIRE",
     r"\"fonction_absente\" n'est ni le nom d'une fonction de les_fonctions_nD ni un type de fonction nD"
     r"(.|\n)*numero de la ligne  courante =    9"),
    ("domaine esclave 1e308", info(maillage=SECTIONS["maillage"] + "domaine_esclave\n  1e308\n"), "HEXAEDRE LINEAIRE",
     r"le nombre de maillage esclave lu : 1e308, n'est pas acceptable, \(nbMaillageTotal = 1 \)"),
    # words after a load's values or a control value, once passed over: refused, named
    # with the file and the line
    ("temps maxi sans son signe =", info(charges="charges\n  N_HAUT PONCTUELLE 0. 0. -10. TEMPS_MAXI 0.5\n"),
     "HEXAEDRE LINEAIRE",
     r"erreur en lecture du chargement sur la reference N_HAUT : le mot \"TEMPS_MAXI\" n'est pas lu par ce "
     r"chargement \(mot inconnu ou valeur en trop\), fichier cube\.info ligne 13"),
    ("quatrieme nombre d'une force", info(charges="charges\n  N_HAUT PONCTUELLE 0. 0. -1 0.\n"),
     "HEXAEDRE LINEAIRE", r"le mot \"0\.\" n'est pas lu par ce chargement(.|\n)*cube\.info ligne 13"),
    ("courbe de charge mal ecrite", info(charges="charges\n  N_HAUT PONCTUELLE 0. 0. -10. COURBE_CHARG: c\n"),
     "HEXAEDRE LINEAIRE", r"le mot \"COURBE_CHARG:\" n'est pas lu par ce chargement"),
    ("mot apres les options", info(charges="charges\n  N_HAUT PONCTUELLE 0. 0. -10. TEMPS_MAXI= 1. zzz\n"),
     "HEXAEDRE LINEAIRE", r"le mot \"zzz\" n'est pas lu par ce chargement"),
    ("deux temps finaux", info(controle="controle\n  DELTAt 1.\n  TEMPSFIN 1. 2.\n  SAUVEGARDE 0\n"),
     "HEXAEDRE LINEAIRE",
     r"erreur en lecture de TEMPSFIN : le mot \"2\.\" est en trop \(le parametre prend une seule valeur\), "
     r"fichier cube\.info ligne 18"),
    ("deux pas de temps", info(controle="controle\n  DELTAt 1. 0.5\n  TEMPSFIN 1.\n  SAUVEGARDE 0\n"),
     "HEXAEDRE LINEAIRE", r"erreur en lecture de DELTAt : le mot \"0\.5\" est en trop(.|\n)*ligne 17"),
    ("fichier vide", "", "HEXAEDRE LINEAIRE", r"(?i)TYPE_DE_CALCUL|vide|fin de fichier|fin du fichier"),
    ("octets aleatoires", octets_aleatoires(), "HEXAEDRE LINEAIRE",
     r"(?i)erreur en (ouverture|lecture)|TYPE_DE_CALCUL|fin de fichier|fin du fichier"),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, texte, genre, motif in CAS:
        rep = kv.dossier("faute")
        kv.ecrit(os.path.join(rep, "cube.kor"), KOR % genre)
        kv.ecrit(os.path.join(rep, "cube.lis"), LIS)
        kv.ecrit(os.path.join(rep, "cube.info"), texte, "wb" if isinstance(texte, bytes) else "w")
        try:
            code, sortie = kv.lance(exe, rep, "cube", attente=120)
        except Exception as e:               # timeout: a reading loop that never ends
            ech.verifie(False, "%s: %s" % (nom, e))
            continue
        san = kv.rapport_sanitizer(sortie)
        ech.verifie(not san, "%s: rapport du sanitizer\n%s" % (nom, "\n".join(san)))
        ech.verifie(code == 1, "%s: code de sortie %d au lieu de 1\n%s" % (nom, code, kv.fin_de_sortie(sortie, 25)))
        # the reading error reported by a reader is not called unknown
        ech.verifie("erreur inconnue" not in sortie, "%s: erreur dite inconnue\n%s" % (nom, kv.fin_de_sortie(sortie, 25)))
        ech.verifie(re.search(motif, sortie) is not None,
                    "%s: pas de message qui nomme le probleme (%s)\n%s" % (nom, motif, kv.fin_de_sortie(sortie, 25)))
        print("%-36s code %d" % (nom, code))
    ech.fin()


if __name__ == "__main__":
    main()
