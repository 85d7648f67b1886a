"""The band storage of the global matrices holds the contact elements that appear during a
calculation, whatever the numbering of the nodes:

  - a one-hexahedron punch (4 slave nodes) pressed by 10 on a 2 x 2 x 1 foundation, penalty
    contact: slave node 4 sits on the foundation's inner vertex, so that the elements of
    nodes 2 and 3 move to neighbouring master faces during the iterations, beyond the
    couplings the band was sized for. In the program's symmetric band and in the
    non-symmetric LAPACK band the run ends like the control that searches contacts
    at every increment (non_dyna_contact): exit 0, the same slave forces, whose sum is the
    pressure on the punch's top, widened by the lateral expansion (10.0002). So do both
    and Newmark (quasi-static: steps of 1 s, some 1e6 periods of the parts) with 2
    iterations allowed (echec_*, their forces held to those of non_dynamique, whose cut
    steps they take): the first try, whose elements moved to other faces, fails; the tries
    after it start from the contact elements of t, at their points of t (the first check
    of such a try assembles the contact forces of the state of t, some 1e-3 of the
    reaction, not those of the failed try's points, 1 of it);
  - two blocks under a large pressure in penalty contact: the cut steps that follow the
    crushing of the elements never assemble a contact element outside the band, and the
    run converges or ends with 'calcul non abouti';
  - dynamic relaxation with CONTACT_TYPE 1 of two unit cubes 1e-5 apart: the contact
    elements made during the iterations fit in the storage of the mass (none existed when it
    was first sized); the run either converges to the static answer (lower cube as the
    static run of the cubes in contact, upper cube the same less 1e-5 in z: both end where
    the static run puts them) or says that it did not.
No run stops on an index error of a band matrix.
"""
import os
import re
import shutil

import contact_commun as cc
import kvcases as kv

ICI = os.path.join(kv.ICI, "contact_stockage_bande")
BANDE_HORS_BORNE = "indice hors borne"
SOMME_FZ = 10.0002  # pressure 10 on the punch's top, widened by its lateral expansion
LAPACK = ("para_syteme_lineaire\n  TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\n  TYPE_RESOLUTION GAUSS\n"
          "para_contact\n")


def copie(sous_dossier):
    rep = kv.dossier("stockage_bande")
    source = os.path.join(ICI, sous_dossier)
    for f in os.listdir(source):
        shutil.copy(os.path.join(source, f), rep)
        os.chmod(os.path.join(rep, f), 0o644)
    return rep


def modifie(rep, racine, nouvelle, remplacements):
    with open(os.path.join(rep, racine + ".info")) as f:
        texte = f.read()
    for a, b in remplacements:
        assert a in texte, a
        texte = texte.replace(a, b)
    kv.ecrit(os.path.join(rep, nouvelle + ".info"), texte)


def forces_esclaves(rep, racine):
    esclaves, _ = cc.lit_cont(os.path.join(rep, racine + ".cont"))
    return sorted((n, f) for _, n, f in esclaves)


def sommet(exe, ech):
    rep = copie("sommet")
    modifie(rep, "p", "lapack", [("para_contact\n", LAPACK)])
    # 2 iterations: the first try fails, the cut steps converge
    echecs = ("echec_non_dynamique", "echec_non_dyna_contact", "echec_newmark")
    for racine, source in zip(echecs[:2], ("p", "avec_recherche")):
        modifie(rep, source, racine, [("ITERATIONS 30", "ITERATIONS 2")])
    modifie(rep, "p", "echec_newmark", [("ITERATIONS 30", "ITERATIONS 2"),
                                        ("non_dynamique\n", "dynamique_implicite\n")])
    resultats = {}
    for racine in ("avec_recherche", "p", "lapack") + echecs:
        code, sortie = kv.lance(exe, rep, racine)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (racine, sortie))
        ech.verifie(BANDE_HORS_BORNE not in sortie, "%s: erreur d'indice de bande\n%s" % (racine, kv.fin_de_sortie(sortie)))
        if racine in echecs:
            premieres = premieres_normes(sortie)
            print("%-24s normes des premieres iterations des essais: %s" % (racine, premieres))
            ech.verifie(len(premieres) > 1, "%s: le premier essai n'echoue pas" % racine)
            # the state of t balances the load but for the contact forces' change, some 1e-3
            ech.verifie(all(v < 0.1 for v in premieres[1:]), "%s: un essai repart de loin: %s" % (racine, premieres))
        if ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (racine, code, kv.fin_de_sortie(sortie))):
            resultats[racine] = forces_esclaves(rep, racine)
    # the runs in one step against the control; those of the cut steps against each other
    # (the same tries), the control ending a path of one step
    temoins = {"p": "avec_recherche", "lapack": "avec_recherche", "echec_non_dynamique": None,
               "echec_non_dyna_contact": "echec_non_dynamique", "echec_newmark": "echec_non_dynamique"}
    for racine in ("p", "lapack") + echecs:
        forces = resultats.get(racine)
        temoin = resultats.get(temoins[racine]) if temoins[racine] else forces
        if forces is None or temoin is None:
            continue
        somme = sum(f[2] for _, f in forces)
        print("%-16s %d noeuds esclaves, somme Fz = %.6f" % (racine, len(forces), somme))
        ech.verifie(len(forces) == 4, "%s: %d noeuds esclaves en contact" % (racine, len(forces)))
        ech.verifie(abs(somme - SOMME_FZ) < 5e-5, "%s: somme Fz %.7f au lieu de %g" % (racine, somme, SOMME_FZ))
        ech.verifie([n for n, _ in forces] == [n for n, _ in temoin], "%s: noeuds %s" % (racine, forces))
        for (n, f), (_, g) in zip(forces, temoin):
            ech.verifie(all(abs(a - b) <= 1e-6 * (1. + abs(b)) for a, b in zip(f, g)),
                        "%s: noeud %d, force %s au lieu de %s" % (racine, n, f, g))


def premieres_normes(sortie):
    """The norm of the first iteration of each try, in order."""
    normes, attendue = [], False
    for ligne in sortie.splitlines():
        if "INCREMENT DE CHARGE" in ligne:
            attendue = True
        m = re.search(r"Norme Residu/Reaction --> (\S+)", ligne)
        if m and attendue:
            normes.append(float(m.group(1)))
            attendue = False
    return normes


def blocs_pression(exe, ech):
    rep = copie("blocs")
    code, sortie = kv.lance(exe, rep, "blocs")
    ech.verifie(not kv.rapport_sanitizer(sortie), "blocs: rapport du sanitizer\n%s" % sortie)
    ech.verifie(BANDE_HORS_BORNE not in sortie, "blocs: erreur d'indice de bande\n%s" % kv.fin_de_sortie(sortie))
    # it converges, or ends on its cut steps saying so (an element crushed flat on the way
    # fails its step, it does not stop the run)
    ech.verifie(code == 0 or (code == 1 and "calcul non abouti" in sortie and "erreur (Sortie)" not in sortie),
                "blocs: code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    print("%-16s code %d, %d increments essayes" % ("blocs", code, len(kv.increments(sortie))))


def positions(rep, racine):
    """Final coordinates of the nodes of the .ddl listing."""
    import calcul_non_abouti as cna
    return [x for _, x in cna.lit_ddl(os.path.join(rep, racine + ".ddl"))]


def relaxation(exe, ech):
    rep = copie("relaxation")
    code_s, sortie_s = kv.lance(exe, rep, "statique")
    ech.verifie(code_s == 0, "statique: code de sortie %d\n%s" % (code_s, kv.fin_de_sortie(sortie_s)))
    code, sortie = kv.lance(exe, rep, "relax")
    ech.verifie(not kv.rapport_sanitizer(sortie), "relax: rapport du sanitizer\n%s" % sortie)
    ech.verifie(BANDE_HORS_BORNE not in sortie, "relax: erreur d'indice de bande\n%s" % kv.fin_de_sortie(sortie))
    if not ech.verifie(code == 0, "relax: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        return
    statique, relax = positions(rep, "statique"), positions(rep, "relax")
    ech.verifie(len(statique) == len(relax) == 16, "relax: %d et %d noeuds" % (len(statique), len(relax)))
    # the gap closed, every node ends where the static run of the cubes in contact puts it:
    # the displacements of the upper cube are the static ones less 1e-5 in z
    for k, (a, b) in enumerate(zip(relax, statique)):
        ech.verifie(all(abs(x - y) < 1e-8 for x, y in zip(a, b)), "relax: noeud %d en %s au lieu de %s"
                    % (k + 1, a, b))
    print("%-16s code %d, converge" % ("relax", code))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sommet(exe, ech)
    blocs_pression(exe, ech)
    relaxation(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
