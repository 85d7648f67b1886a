"""Storages and methods of the linear solve, on a bar of 6 x 1 x 1 8-node hexahedra numbered
x fastest (a poor numbering: the renumbering narrows its band), clamped at x = 0 and bent
by a load at x = 6:
  - a storage with a method it cannot take (or a whole tangent it cannot hold), or an
    iterative method with a preconditioner it cannot take on that storage (ICP, ILU off the
    sparse storage; none at all), is refused before the first increment, with the storage,
    the entry, the method (and the preconditioner) named, exit 1;
  - the substitute matrices take the copy of the one before them whatever the storages
    (full, band, sparse), in statics and in Newmark, and give the deflection of the band;
  - OPTIMISATION_POINTEURS_ASSEMBLAGE 1 with the sparse storage renumbers the unknowns and
    rebuilds the sparse pattern (statics): the deflection of the band again;
  - in Newmark the same renumbering, with the band and the sparse storage, counts the
    positions alone: the deflection of the band in Newmark, also over steps where the
    inertia matters (velocities and accelerations follow the new order).
"""
import os
import re

import kvcases as kv

E, NU, L, NX = 210000.0, 0.3, 6.0, 6
NEWMARK = "TYPE_DE_CALCUL\ndynamique_implicite\n"


def barre(rep, racine):
    def num(i, j, k):
        return 1 + i + (NX + 1) * (j + 2 * k)
    coords = [(float(i), float(j), float(k)) for k in range(2) for j in range(2) for i in range(NX + 1)]
    elements = [[num(i, 0, 0), num(i + 1, 0, 0), num(i + 1, 1, 0), num(i, 1, 0),
                 num(i, 0, 1), num(i + 1, 0, 1), num(i + 1, 1, 1), num(i, 1, 1)] for i in range(NX)]
    refs = {
        "N_ENC": [n for n, X in enumerate(coords, 1) if X[0] == 0.0],
        "N_BOUT": [n for n, X in enumerate(coords, 1) if X[0] == L],
        "E_BARRE": list(range(1, NX + 1)),
    }
    return kv.kor_lis(rep, racine, "BARRE", coords, elements, "HEXAEDRE LINEAIRE", refs)


def ecrit(rep, racine, para, tete="TYPE_DE_CALCUL\nnon_dynamique\n"):
    texte = kv.commande(
        barre(rep, racine),
        ("  E_BARRE MAT\n", "  MAT ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_BARRE 7.8e-9\n",
        "  N_BOUT PONCTUELLE 0. 0. -1.\n",
        "  N_ENC UX UY UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 10\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
        apres_controle="para_syteme_lineaire\n" + para, tete=tete)
    kv.ecrit(os.path.join(rep, racine + ".info"), texte)


def fleche(rep, racine):
    """u_z of the last node (x = 6, y = 1, z = 1) in the column table."""
    with open(os.path.join(rep, racine + "1_dpl.points")) as f:
        lignes = [l.split() for l in f if l.strip() and not l.lstrip().startswith("#")]
    return float(lignes[-1][2])


def lance(exe, ech, nom, para, tete="TYPE_DE_CALCUL\nnon_dynamique\n"):
    rep = kv.dossier(nom)
    ecrit(rep, "barre", para, tete)
    code, sortie = kv.lance(exe, rep, "barre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
    return rep, code, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    budget = "  TYPE_RESOLUTION CONJUG_GRAD\n  NB_ITER_NONDIRECTE 2\n"

    # ---- refused before the first increment
    refus = [
        ("CARREE_SYMETRIQUE_LAPACK", 1, "CONJUG_GRAD", "  TYPE_MATRICE CARREE_SYMETRIQUE_LAPACK\n"
                                                        "  TYPE_RESOLUTION CONJUG_GRAD\n"),
        ("CARREE_SYMETRIQUE_LAPACK", 1, "CHOLESKY", "  TYPE_MATRICE CARREE_SYMETRIQUE_LAPACK\n"
                                                     "  SYMETRIE_MATRICE 0\n"),
        ("CARREE_LAPACK", 1, "CHOLESKY", "  TYPE_MATRICE CARREE_LAPACK\n"),
        ("CREUSE_COMPRESSEE_COLONNE", 1, "CHOLESKY", "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n"
                                                      "  SYMETRIE_MATRICE 0\n"),
        ("CARREE", 1, "CHOLESKY", "  TYPE_MATRICE CARREE\n  SYMETRIE_MATRICE 0\n"),
        ("CREUSE_COMPRESSEE_COLONNE", 2, "SYMETRISATION_PUIS_CHOLESKY",
         "  MATRICE_S_SECONDAIRE_S_ CREUSE_COMPRESSEE_COLONNE FIN_TYPE_MAT_SECONDAIRES_\n"
         "  TYPE_RESOLUTION_S_SECONDAIRE_S_ SYMETRISATION_PUIS_CHOLESKY FIN_TYPE_RESOLUTION_SECONDAIRES_\n"),
    ]
    for k, (stockage, entree, methode, para) in enumerate(refus):
        for tete in ("TYPE_DE_CALCUL\nnon_dynamique\n", NEWMARK):
            nom = "refus%d_%s" % (k, "newmark" if tete == NEWMARK else "statique")
            rep, code, sortie = lance(exe, ech, nom, para, tete)
            texte = "Erreur : le stockage %s de la matrice %d ne peut pas etre resolu par %s" % (
                stockage, entree, methode)
            ech.verifie(code == 1, "%s: code %d au lieu de 1" % (nom, code))
            ech.verifie(texte in sortie, "%s: pas de [%s]\n%s" % (nom, texte, kv.fin_de_sortie(sortie)))
            ech.verifie("ITERATION :" not in sortie, "%s: refuse apres le debut du calcul" % nom)

    # ---- preconditioners refused before the first increment
    refus_precond = [
        ("BANDE_SYMETRIQUE", 1, "CONJUG_GRAD", "ICP", "  TYPE_RESOLUTION CONJUG_GRAD\n  TYPE_PRECONDITIONNEMENT ICP\n"),
        ("CARREE_LAPACK", 1, "BI_CONJUG_STAB", "ILU", "  TYPE_MATRICE CARREE_LAPACK\n  TYPE_RESOLUTION BI_CONJUG_STAB\n"
                                                       "  TYPE_PRECONDITIONNEMENT ILU\n"),
        ("CREUSE_COMPRESSEE_COLONNE", 1, "CONJUG_GRAD", "RIEN_PRECONDITIONNEMENT",
         "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
         "  TYPE_PRECONDITIONNEMENT RIEN_PRECONDITIONNEMENT\n"),
        ("BANDE_SYMETRIQUE", 2, "CONJUG_GRAD", "ILU",
         "  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
         "  MATRICE_S_SECONDAIRE_S_ BANDE_SYMETRIQUE FIN_TYPE_MAT_SECONDAIRES_\n"
         "  TYPE_PRECONDITIONNEMENT_S_SECONDAIRE_S_ ILU FIN_TYPE_PRECONDITIONNEMENT_SECONDAIRES_\n"),
    ]
    for k, (stockage, entree, methode, precond, para) in enumerate(refus_precond):
        for tete in ("TYPE_DE_CALCUL\nnon_dynamique\n", NEWMARK):
            nom = "refus_precond%d_%s" % (k, "newmark" if tete == NEWMARK else "statique")
            rep, code, sortie = lance(exe, ech, nom, para, tete)
            texte = ("Erreur : le stockage %s de la matrice %d ne peut pas etre resolu par %s avec le "
                     "preconditionnement %s" % (stockage, entree, methode, precond))
            ech.verifie(code == 1, "%s: code %d au lieu de 1" % (nom, code))
            ech.verifie(texte in sortie, "%s: pas de [%s]\n%s" % (nom, texte, kv.fin_de_sortie(sortie)))
            ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: refuse apres le debut du calcul" % nom)

    # ---- the reference deflection: the default band, Cholesky
    references = {}
    for tete in ("TYPE_DE_CALCUL\nnon_dynamique\n", NEWMARK):
        nom = "reference_" + ("newmark" if tete == NEWMARK else "statique")
        rep, code, sortie = lance(exe, ech, nom, "  TYPE_MATRICE BANDE_SYMETRIQUE\n", tete)
        if ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            references[tete] = fleche(rep, "barre")
    statique = references.get("TYPE_DE_CALCUL\nnon_dynamique\n")
    ech.verifie(statique is not None and statique < -1e-5, "fleche de reference %r" % statique)

    # ---- substitutes: a main solve short of budget, then copies between the storages
    secours = [
        ("plein_creux_bande", "  TYPE_MATRICE CARREE\n" + budget +
         "  MATRICE_S_SECONDAIRE_S_ CREUSE_COMPRESSEE_COLONNE BANDE_SYMETRIQUE FIN_TYPE_MAT_SECONDAIRES_\n"
         "  TYPE_RESOLUTION_S_SECONDAIRE_S_ CONJUG_GRAD CHOLESKY FIN_TYPE_RESOLUTION_SECONDAIRES_\n", 2),
        ("bande_creux_lapack", "  TYPE_MATRICE BANDE_SYMETRIQUE\n" + budget +
         "  MATRICE_S_SECONDAIRE_S_ CREUSE_COMPRESSEE_COLONNE CARREE_LAPACK FIN_TYPE_MAT_SECONDAIRES_\n"
         "  TYPE_RESOLUTION_S_SECONDAIRE_S_ CONJUG_GRAD GAUSS FIN_TYPE_RESOLUTION_SECONDAIRES_\n", 2),
        ("lapack_bande_lapack", "  TYPE_MATRICE CARREE_LAPACK\n" + budget +
         "  MATRICE_S_SECONDAIRE_S_ BANDE_NON_SYMETRIQUE_LAPACK FIN_TYPE_MAT_SECONDAIRES_\n"
         "  TYPE_RESOLUTION_S_SECONDAIRE_S_ GAUSS FIN_TYPE_RESOLUTION_SECONDAIRES_\n", 1),
        # a direct main solve: its matrix is copied before it is factorised
        ("plein_direct_bande", "  TYPE_MATRICE CARREE\n  TYPE_RESOLUTION CHOLESKY\n"
         "  MATRICE_S_SECONDAIRE_S_ BANDE_SYMETRIQUE FIN_TYPE_MAT_SECONDAIRES_\n", 0),
    ]
    for tete in ("TYPE_DE_CALCUL\nnon_dynamique\n", NEWMARK):
        ref = references.get(tete)
        for nom, para, echecs in secours:
            nom = nom + ("_newmark" if tete == NEWMARK else "")
            rep, code, sortie = lance(exe, ech, nom, para, tete)
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                continue
            ech.verifie(ref is not None and abs(fleche(rep, "barre") - ref) <= 1e-7 * abs(ref),
                        "%s: fleche %r au lieu de %r" % (nom, fleche(rep, "barre"), ref))
            # each failed matrix is told, with its entry, at every Newton iteration
            for m in range(1, echecs + 1):
                ech.verifie("non convergee (code 1) avec la matrice %d" % m in sortie,
                            "%s: la matrice %d n'a pas echoue" % (nom, m))
            ech.verifie(echecs > 0 or "non convergee" not in sortie, "%s: un echec inattendu" % nom)

    # ---- renumbered unknowns with the sparse storage (statics: the renumbering told from
    # niveau_commentaire 3 on)
    creux = ("  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CONJUG_GRAD\n"
             "  TYPE_PRECONDITIONNEMENT ICP\n  NB_ITER_NONDIRECTE 1000\n  TOLERANCE 1.e-12\n"
             "  OPTIMISATION_POINTEURS_ASSEMBLAGE 1\n")
    rep, code, sortie = lance(exe, ech, "creux_renumerote", creux,
                              "niveau_commentaire 3\nTYPE_DE_CALCUL\nnon_dynamique\n")
    if ech.verifie(code == 0, "creux_renumerote: code %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.verifie("renumerotation des pointeurs d'assemblage" in sortie, "creux_renumerote: pas de renumerotation")
        # the input numbering couples unknowns 3 (1 + 3 (NX + 1)) apart
        m = re.search(r"opti\. glob\. numerot\. \$\$\$  1/2 larg\. ddl ==> (\d+)", sortie)
        ech.verifie(m is not None and int(m.group(1)) < 3 * (1 + 3 * (NX + 1)),
                    "creux_renumerote: la numerotation n'a pas change")
        ech.verifie(statique is not None and abs(fleche(rep, "barre") - statique) <= 1e-7 * abs(statique),
                    "creux_renumerote: fleche %r au lieu de %r" % (fleche(rep, "barre"), statique))

    # ---- renumbered unknowns in Newmark, band and sparse storage; then a heavier bar over
    # ten steps, where velocities and accelerations weigh
    newmark = references.get(NEWMARK)
    renum = "  OPTIMISATION_POINTEURS_ASSEMBLAGE 1\n"
    stockages = [("bande", "  TYPE_MATRICE BANDE_SYMETRIQUE\n"),
                 ("creux", creux.replace(renum, ""))]
    for lourd in (False, True):
        fleches = {}
        for nom, para in [("sans", stockages[0][1])] + [(n, p + renum) for n, p in stockages]:
            nom = "newmark_%s%s" % (nom, "_lourd" if lourd else "")
            rep = kv.dossier(nom)
            ecrit(rep, "barre", para, "niveau_commentaire 3\n" + NEWMARK)
            if lourd:
                chemin = os.path.join(rep, "barre.info")
                with open(chemin) as f:
                    texte = f.read()
                texte = texte.replace("7.8e-9", "1.e-3").replace("DELTAt 1.", "DELTAt 0.01").replace(
                    "TEMPSFIN 1.", "TEMPSFIN 0.1")
                kv.ecrit(chemin, texte)
            code, sortie = kv.lance(exe, rep, "barre")
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
            if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
                continue
            fleches[nom] = fleche(rep, "barre")
            if "sans" not in nom:
                m = re.search(r"opti\. glob\. numerot\. \$\$\$  1/2 larg\. ddl ==> (\d+)", sortie)
                ech.verifie(m is not None and int(m.group(1)) < 3 * (1 + 3 * (NX + 1)),
                            "%s: la numerotation n'a pas change" % nom)
        ref = fleches.get("newmark_sans" + ("_lourd" if lourd else ""))
        if not lourd:
            ech.verifie(ref is not None and newmark is not None and abs(ref - newmark) <= 1e-7 * abs(newmark),
                        "newmark_sans: fleche %r au lieu de %r" % (ref, newmark))
        else:
            # the inertia holds the heavy bar well short of its static deflection
            ech.verifie(ref is not None and statique is not None and abs(ref) < 0.5 * abs(statique),
                        "newmark_sans_lourd: fleche %r, l'inertie ne compte pas" % ref)
        for nom, f in fleches.items():
            ech.verifie(ref is not None and abs(f - ref) <= 1e-7 * abs(ref),
                        "%s: fleche %r au lieu de %r" % (nom, f, ref))
    ech.fin()


if __name__ == "__main__":
    main()
