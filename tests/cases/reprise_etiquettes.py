"""The labels of a restart record, each misspelt: a run saving every increment writes its
.BI; then, for each label the record of the increment restarted from holds (a word ending
in "=" or ":" followed by a value, taken from the written file itself), the restart from a
copy of the file where that one label, at its first place in the record, has a letter changed (the length kept, so that no record moves) must
stop with exit code 1 before any increment, naming the word read in the label's place; the copy untouched restarts to its end with exit code 0. The first label of the blocks
that older records lack (a block then taken as absent) is named with the word expected
beside it. The header of the record stops the run without that name: the record is then
not found, and the message says so.

The run: the block sliding with friction on another (penalty contact, Tchamwa's explicit
scheme), restarted from increment 10, and the static plate of two quadrangles restarted
from increment 1.
"""
import concurrent.futures
import os
import re
import shutil
import sys

import kvcases as kv
import reprise_calculs as rcal


# The header of a record is what the restart looks for: misspelt, the record is not found.
ENTETE = "INCREMENT_DE_CHARGE_:"
# The labels of blocks that older records lack: misspelt, the reading stops naming the word
# read and the label expected (another word in their place is that of a record without the
# block).
BLOCS_FACULTATIFS = {"etat_t:", "Mtdt_suivant=", "X_esclave_tdt=", "meti_t:"}


def est_etiquette(mot):
    return re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*[=:]", mot) is not None


def faute(mot):
    """The label with one letter changed, of the same length."""
    i = len(mot) - 2
    return mot[:i] + ("Q" if mot[i] != "Q" else "W") + mot[i + 1:]


def lance_modele(exe, nom, fichiers, restart):
    rep = kv.dossier("reprise_etiquettes_" + nom)
    for f, texte in fichiers.items():
        kv.ecrit(os.path.join(rep, f), texte)
    code, sortie = kv.lance(exe, rep, "r")
    return rep, code, sortie


def positions(rep):
    """increment -> byte offset of its record, from the .PI."""
    with open(os.path.join(rep, "r.PI")) as f:
        return {int(m.group(1)): int(m.group(2)) for m in re.finditer(r"incre_posi_\(nb_et_posi\): (\d+) (\d+)", f.read())}


def etiquettes(texte, debut, fin):
    """(label, offset of its first place) of each label of texte[debut:fin] followed by a value."""
    vus = {}
    for m in re.finditer(r"(?<=\s)(\S+)(?=\s+\S)", texte[debut:fin]):
        mot = m.group(1)
        if est_etiquette(mot) and mot not in vus:
            vus[mot] = debut + m.start(1)
    return vus


def reprise(exe, rep0, info, bi, pi):
    rep = kv.dossier("reprise_etiquettes")
    for f in os.listdir(rep0):
        if f.endswith(".kor") or f.endswith(".lis"):
            shutil.copy(os.path.join(rep0, f), rep)
    kv.ecrit(os.path.join(rep, "r.info"), info)
    with open(os.path.join(rep, "r.BI"), "w") as f:
        f.write(bi)
    kv.ecrit(os.path.join(rep, "r.PI"), pi)
    return kv.lance(exe, rep, "r")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    modeles = [("bloc_glissant", rcal.bloc_glissant("dynamique_explicite_tchamwa", 2), 10),
               ("plaque", rcal.plaque("non_dynamique"), 1)]
    for nom, fichiers, depuis in modeles:
        rep0, code, sortie = lance_modele(exe, nom, fichiers, depuis)
        if not ech.verifie(code == 0, "%s: le calcul complet, code %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        with open(os.path.join(rep0, "r.BI")) as f:
            bi = f.read()
        with open(os.path.join(rep0, "r.PI")) as f:
            pi = f.read()
        pos = positions(rep0)
        info = fichiers["r.info"].replace("  SAUVEGARDE 1\n", "  SAUVEGARDE 1\n  RESTART %d\n" % depuis, 1)
        if not ech.verifie(depuis in pos and depuis + 1 in pos and "RESTART" in info, "%s: pas d'enregistrement %d" % (nom, depuis)):
            continue
        table = etiquettes(bi, pos[depuis], pos[depuis + 1])
        code, sortie = reprise(exe, rep0, info, bi, pi)
        ech.verifie(code == 0 and "INCREMENT DE CHARGE : %d " % (depuis + 1) in sortie,
                    "%s: la reprise sans faute, code %s\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        acceptes = []
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            taches = []
            for mot, place in sorted(table.items()):
                fautif = faute(mot)
                texte = bi[:place] + fautif + bi[place + len(mot):]
                taches.append((mot, fautif, pool.submit(reprise, exe, rep0, info, texte, pi)))
            for mot, fautif, t in taches:
                code, sortie = t.result()
                if mot == ENTETE:
                    nomme = "l'increment %d n'est pas sauvegarde" % depuis in sortie
                elif mot in BLOCS_FACULTATIFS:
                    nomme = fautif in sortie and mot in sortie
                else:
                    nomme = fautif in sortie
                ok = code == 1 and nomme and "INCREMENT DE CHARGE" not in sortie
                print("%-14s %-40s -> %-40s code %s%s" % (nom, mot, fautif, code, "" if ok else "  ACCEPTE"))
                if not ok:
                    acceptes.append(mot)
                ech.verifie(not kv.rapport_sanitizer(sortie), "%s %s: rapport du sanitizer" % (nom, fautif))
        ech.verifie(not acceptes, "%s: %d etiquette(s) sur %d mal ecrite(s) sans refus qui la nomme: %s"
                    % (nom, len(acceptes), len(table), " ".join(acceptes)))
    ech.fin()


if __name__ == "__main__":
    main()
