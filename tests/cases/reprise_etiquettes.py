"""The words of a restart record, each misspelt: a run saving every increment writes its
.BI; then, for each word the record of the increment restarted from holds that is not a
number (its labels, whatever they end with, its banners and the names it writes), taken
from the written file itself, the restart from a copy of the file where that one word, at
its first place in the record, has a letter changed (the length kept, so that no record
moves; once its last letter, once a letter before it) must stop with exit code 1 before
any increment, naming the word read in its place; the copy untouched restarts to its end
with exit code 0. The first label of the blocks that older records lack (a block then
taken as absent) is named with the word expected beside it. The header of the record
stops the run without that name: the record is then not found, and the message says so.

The runs: the block sliding with friction on another (penalty contact, Tchamwa's explicit
scheme), restarted from increment 10; the static plate of two quadrangles restarted from
increment 1; a membrane of plane stress over a sum of hysteresis and spherical elasticity,
and a bar of plane stress in two directions over a viscous law, both cycled and restarted
from a middle increment. Under the sanitizers each word is misspelt at its last letter only.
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


def est_nombre(mot):
    try:
        float(mot)
        return True
    except ValueError:
        return False


def fautes(mot):
    """The word with one letter changed, of the same length: its last one, and the one
    before (a letter, not the "=" or ":" that ends a label) when it has one."""
    places = {len(mot) - 1}
    if len(mot) >= 2:
        places.add(len(mot) - 2)
    return [mot[:i] + ("Q" if mot[i] != "Q" else "W") + mot[i + 1:] for i in sorted(places)]


def enveloppe(nom):
    """A plane-stress wrapper cycled by the imposed displacement of its right end: a
    membrane square over hysteresis plus spherical elasticity, or a bar held in its two
    transverse directions over a viscous law."""
    if nom == "membrane":
        maillage = """  4 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
  3 1. 1. 0.
  4 0. 1. 0.
elements
  1 ELEMENTS
  1 QUADRANGLE LINEAIRE 1 2 3 4
 N_X0 1 4
 N_Y0 1 2
 N_T 1 2 3 4
 N_XL 2 3
"""
        loi = """  MAT LOI_CONTRAINTES_PLANES
    NEWTON_LOCAL avec_parametres_de_reglage_
      nb_iteration_maxi_ 50 tolerance_residu_ 1.e-8 tolerance_residu_rel_ 0.
    fin_parametres_reglage_Algo_Newton_
    LOI_ADDITIVE_EN_SIGMA
      HYSTERESIS_3D
        np= 1. mu= 1000. Qzero= 5. avec_parametres_de_reglage_
          tolerance_residu_ 1.e-10 tolerance_residu_rel_ 1.e-12
        fin_parametres_reglage_Hysteresis_
      ISOELAS
        2600. 0.3 seule_spherique
      fin_liste_lois_elementaires
  fin_loi_contrainte_plane
"""
        geometrie, blocages = "epaisseurs", "  N_X0 UX\n  N_Y0 UY\n  N_T UZ\n"
    else:
        maillage = """  2 NOEUDS
  1 0. 0. 0.
  2 1. 0. 0.
elements
  1 ELEMENTS
  1 POUT BIE1 1 2
 N_X0 1
 N_XL 2
"""
        loi = """  MAT LOI_CONTRAINTES_PLANES_DOUBLE
    NEWTON_LOCAL avec_parametres_de_reglage_
      nb_iteration_maxi_ 50 tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0.
    fin_parametres_reglage_Algo_Newton_
    MAXWELL3D
      E= 1000. nu= 0.3 mu= 200. mu_p= 500.
      fin_coeff_MAXWELL3D
  fin_loi_contrainte_plane_double
"""
        geometrie, blocages = "sections", "  N_X0 UX UY UZ\n  N_XL UY UZ\n"
    info = """TYPE_DE_CALCUL
non_dynamique
nom_maillage M
noeuds
%s E_M 1
les_courbes_1D
  cyc CPL1D DdlP 0. 0. 1. 1. 2. 0. 3. -1. 4. 0.5 FdlP
choix_materiaux
  E_M MAT
materiaux
%smasse_volumique
  E_M 1.e-9
%s
  E_M 1.
blocages
%s  N_XL 'UX= COURBE_CHARGE: cyc ECHELLE: 0.01'
controle
  DELTAt 0.25
  DELTAtMAXI 0.25
  TEMPSFIN 2.
  ITERATIONS 40
  PRECISION 1.e-11
  SAUVEGARDE 1
resultats
  COPIE 0
  POINTS_INTEGRATION E_M
  Cauchy_global
  Almansi
_fin_point_info_
""" % (maillage, loi, geometrie, blocages)
    return {"r.info": info}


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
    """(word, offset of its first place) of each word of texte[debut:fin] that is not a number."""
    vus = {}
    for m in re.finditer(r"(?<=\s)(\S+)(?=\s)", texte[debut:fin]):
        mot = m.group(1)
        if not est_nombre(mot) and mot not in vus:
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
    sanitise = kv.sanitise(exe)
    modeles = [("bloc_glissant", rcal.bloc_glissant("dynamique_explicite_tchamwa", 2), 10),
               ("plaque", rcal.plaque("non_dynamique"), 1),
               ("membrane", enveloppe("membrane"), 5),
               ("barre", enveloppe("barre"), 5)]
    deja_vus = set()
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
                # under the sanitizers each word is misspelt once, at its last letter, in the
                # first model that writes it (its reader is the same in the others)
                if sanitise and mot in deja_vus:
                    continue
                deja_vus.add(mot)
                for fautif in fautes(mot)[-1:] if sanitise else fautes(mot):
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
                    acceptes.append(fautif)
                ech.verifie(not kv.rapport_sanitizer(sortie), "%s %s: rapport du sanitizer" % (nom, fautif))
        ech.verifie(not acceptes, "%s: %d etiquette(s) sur %d mal ecrite(s) sans refus qui la nomme: %s"
                    % (nom, len(acceptes), len(table), " ".join(acceptes)))
    ech.fin()


if __name__ == "__main__":
    main()
