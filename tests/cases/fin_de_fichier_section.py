"""A command file that ends without _fin_point_info_: its end is read as that keyword, so
that the records of the section it cuts count as in the whole file. A unit cube of one
hexahedron (E = 200000, nu = 0.3) held on three faces, a pressure of 10 on its top:
  - the file ends inside blocages (its three records the last of the file): the cube is
    held, 1 increment, the top moves by -5.00016e-05, exit code 0 (before, the section was
    dropped: no support, every increment failed);
  - the file ends inside controle, whose last two records set DELTAt 0.5 and TEMPSFIN 0.5:
    1 increment, to t = 0.5, the top moves by half as much;
  - the file ends right after charges: the load is read, the cube has no support and the
    calculation cannot converge, exit code 1 (before, the load was dropped and the run
    ended with every displacement 0, exit code 0);
  - the file ends inside the element list of its mesh, which declares two elements and
    holds one: the mesh is cut short, exit code 1 with the mesh's message naming the file,
    its last line and both counts.
"""
import os

import kvcases as kv

ENTETE = """TYPE_DE_CALCUL
non_dynamique
""" + kv.BLOC_HEXAEDRE.replace("nom_maillage BLOC", "nom_maillage CUBE").replace("10.", "1.") + """ E_CUBE 1
 N_Z1 5 6 7 8
 F_Z1 1 4
choix_materiaux
  E_CUBE ACIER
materiaux
  ACIER ISOELAS
    200000. 0.3
masse_volumique
  E_CUBE 7.8e-9
charges
  F_Z1 PRESSION 10.
"""
BLOCAGES = "blocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n"
CONTROLE = "controle\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n  DELTAt 0.5\n  TEMPSFIN 0.5\n"
UZ = -5.00016e-05  # top of the cube under the whole load
# the mesh declares two elements, the file ends after the first
COUPE = ENTETE[:ENTETE.index(" N_X0")].replace("1 ELEMENTS", "2 ELEMENTS")
MESSAGE_COUPE = ("erreur en lecture du maillage CUBE : le fichier cube.info se termine (derniere ligne lue : %d) "
                 "alors que 2 elements sont declares et que 1 seulement ont ete lus" % COUPE.count("\n"))

# name, command file, exit code, displacement of the top along z (None: not looked at),
# message expected in the output
CAS = [
    ("fin dans blocages", ENTETE + BLOCAGES, 0, UZ, None),
    ("fin dans controle", ENTETE + BLOCAGES + CONTROLE, 0, UZ / 2, None),
    ("fin apres charges", ENTETE, 1, None, None),
    ("fin dans les elements", COUPE, 1, None, MESSAGE_COUPE),
]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, texte, code_attendu, uz, message in CAS:
        rep = kv.dossier("fin_fichier")
        kv.ecrit(os.path.join(rep, "cube.info"), texte)
        code, sortie = kv.lance(exe, rep, "cube", attente=300)
        fin = kv.fin_de_sortie(sortie)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        ech.verifie(code == code_attendu, "%s: code de sortie %d au lieu de %d\n%s" % (nom, code, code_attendu, fin))
        if message is not None:
            ech.verifie(message in sortie, "%s: pas de message \"%s\"\n%s" % (nom, message, fin))
        if uz is None:
            print("%-20s code %d" % (nom, code))
            continue
        ech.verifie(len(kv.increments(sortie)) == 1, "%s: increments %s" % (nom, kv.increments(sortie)))
        chemin = os.path.join(rep, "cube1_dpl.points")
        dpl = kv.lit_dpl(chemin) if os.path.exists(chemin) else []
        ech.verifie(len(dpl) == 8, "%s: %d noeuds dans cube1_dpl.points" % (nom, len(dpl)))
        if len(dpl) == 8:
            for n in (5, 6, 7, 8):
                ech.verifie(abs(dpl[n - 1][2] - uz) < 1e-3 * abs(uz),
                            "%s: noeud %d, uz = %g au lieu de %g" % (nom, n, dpl[n - 1][2], uz))
        print("%-20s code %d, uz du dessus %s" % (nom, code, [d[2] for d in dpl[4:]]))
    ech.fin()


if __name__ == "__main__":
    main()
