"""`dilatation_thermique 1` needs a temperature at the nodes and a thermo-physical law (its
alphaT=). A static mechanical run without one of them stops at reading with exit 1, naming
the record, its reference, its file and line and what is missing; with both, or with the
switch at 0, it runs (a cube of ISOELAS pressed by 1e-4).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402

LOI_TH = "  E_TOUT ACIER_TH\n"
BLOC_TH = "  ACIER_TH LOI_ISO_THERMO\n    alphaT= 1.e-5 lambda= 50. cp= 460.\n    fin_thermique_isotrope\n"
TEMP = "  N_TOUT 'TEMP= 10.'\n"

MANQUE_T = "ses noeuds ne portent pas de temperature"
MANQUE_LOI = "il n'a pas de loi thermo-physique"

# row, switch, thermal law, imposed temperature, what is missing (None: the run ends)
LIGNES = [
    ("ni loi thermique ni temperature", 1, False, False, MANQUE_T),
    ("loi thermique sans temperature", 1, True, False, MANQUE_T),
    ("temperature sans loi thermique", 1, False, True, MANQUE_LOI),
    ("loi thermique et temperature", 1, True, True, None),
    ("interrupteur a 0, sans rien", 0, False, False, None),
]


def info(switch, loi, temp):
    return ("TYPE_DE_CALCUL\nnon_dynamique\n" + kv.CUBE_UNITE +
            " E_TOUT 1\n N_TOUT 1 2 3 4 5 6 7 8\n N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n"
            "choix_materiaux\n  E_TOUT ACIER\n" + (LOI_TH if loi else "") +
            "materiaux\n  ACIER ISOELAS\n    210000. 0.3\n" + (BLOC_TH if loi else "") +
            "masse_volumique\n  E_TOUT 7.8e-9\n"
            "dilatation_thermique\n  E_TOUT %d\n" % switch +
            "blocages\n  N_BAS UX UY UZ\n  N_HAUT 'UZ= -0.0001'\n" + (TEMP if temp else "") +
            "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  PRECISION 1.e-7\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, switch, loi, temp, manque in LIGNES:
        rep = kv.dossier("dilatation_refus")
        texte = info(switch, loi, temp)
        kv.ecrit(os.path.join(rep, "c.info"), texte)
        ligne_record = texte.splitlines().index("  E_TOUT %d" % switch, texte.splitlines().index("dilatation_thermique")) + 1
        code, sortie = kv.lance(exe, rep, "c")
        if manque is None:
            ech.verifie(code == 0 and os.path.exists(os.path.join(rep, "c.res")),
                        "%s: code %d, la course devait aboutir\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            continue
        attendu = "dilatation_thermique 1 de la reference E_TOUT, fichier c.info ligne %d" % ligne_record
        ech.verifie(code == 1, "%s: code %d, attendu 1" % (nom, code))
        ech.verifie(attendu in sortie and manque in sortie,
                    "%s: la sortie ne dit pas '%s' ni '%s'\n%s" % (nom, attendu, manque, kv.fin_de_sortie(sortie)))
        ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: refuse apres le debut du calcul" % nom)
    ech.fin()


if __name__ == "__main__":
    main()
