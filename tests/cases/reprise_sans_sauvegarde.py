"""A run that saves nothing (SAUVEGARDE 0) in the folder of an earlier run that saved
every increment leaves that run's restart file and its index as they were, byte for byte:
a third run with RESTART 2 then goes on from increment 2 of the first run to its end."""
import os

import kvcases as kv


def texte(sauvegarde, reprise=0):
    return kv.poutre_en_flexion(
        "  DELTAt 0.25\n  TEMPSFIN 1.\n  ITERATIONS 30\n  PRECISION 1.e-8\n  SAUVEGARDE %d\n" % sauvegarde
        + ("  RESTART %d\n" % reprise if reprise else ""))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("reprise_sans_sauvegarde")
    coords, elements, refs = kv.genere_maillage.poutre(1000.0, 50.0, 100.0, 10, 1, 2, False)
    kv.kor_lis(rep, "poutre", "POUTRE", coords, elements, "HEXAEDRE LINEAIRE", refs)
    bi, pi = os.path.join(rep, "poutre.BI"), os.path.join(rep, "poutre.PI")

    etapes = [("calcul sauvegarde", texte(1), [1, 2, 3, 4]),
              ("calcul sans sauvegarde", texte(0), [1, 2, 3, 4]),
              ("reprise a l'increment 2", texte(1, 2), [3, 4])]
    avant = None
    for nom, info, attendus in etapes:
        kv.ecrit(os.path.join(rep, "poutre.info"), info)
        code, sortie = kv.lance(exe, rep, "poutre")
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            break
        ech.verifie(kv.increments(sortie) == attendus, "%s: increments %s au lieu de %s"
                    % (nom, kv.increments(sortie), attendus))
        if avant is None:
            avant = (kv.lit_octets(bi), kv.lit_octets(pi))
            ech.verifie(avant[1].split()[1] == b"5", "%s: le .PI ne liste pas 5 increments:\n%s" % (nom, avant[1]))
        elif nom == "calcul sans sauvegarde":
            ech.verifie(kv.lit_octets(bi) == avant[0], "%s: le .BI a change" % nom)
            ech.verifie(kv.lit_octets(pi) == avant[1], "%s: le .PI a change:\n%s" % (nom, kv.lit_octets(pi).decode("utf-8", "replace")))
    ech.fin()


if __name__ == "__main__":
    main()
