"""The reactions of the linear conditions in the .reac where a relation's node also carries a
support or another relation. A block of two hexahedra, x in [0, 2], clamped on x = 0; on its
end x = 2 node B (3) is pulled to UX = 0.01 and node A (9) follows it by UX9 - UX3 = 0:
  - "tenu": that relation alone, B held;
  - "partage": with UX12 - UX3 = 0 as well (node C), two relations sharing B, B held.
Mechanically it is the same block with A (and C) held at UX = 0.01 in place of the relations,
its twin. A relation's reactions are its multiplier times its coefficients: at A the twin's
reaction there, at B the opposite of it (in the listing and in the torsors N_9_CLL, N_12_CLL
and N_3_CLL, this one the sum of both relations' parts); B's support, the residual less the
relations' part, holds the twin's reactions at B and at the nodes the relations tie to it;
the x torsors, supports and relations, add up to the twin's (0 in statics, the inertia in
Newmark). Under non_dynamique, Newmark
(dynamique_implicite) and the dynamic relaxation, each against its twin in the same
calculation.
Tolerance: each run stops with a residual below PRECISION of its largest reaction; on a block
of one material that moves the reactions by the same order, 10 x PRECISION x the largest
reaction with a margin."""
import os
import re

import contact_commun as cc
import kvcases as kv

PRECISION = {"non_dynamique": 1e-10, "dynamique_implicite": 1e-10, "relaxation": 1e-9}
TYPES = {"non_dynamique": "non_dynamique\n", "dynamique_implicite": "dynamique_implicite\n",
         "relaxation": "dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
                       "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n"}
A, B, C = 9, 3, 12
RELATIONS = {"tenu": (A,), "partage": (A, C)}


def relation(n):
    return ("  nom_mail= BLOC N_%d enu= UX\n    refs_associe= N_%d fin_list_refs_associe_\n"
            "    val_condi_lineaire= 0. coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n" % (n, B))


def reactions(texte):
    """The x resultants of the torsors {reference: Fx} (part 2), and the x reactions of the
    relations [(node, value)] (part 3, printed as the .reac prints them: the opposite of the
    torsors' sign)."""
    torseurs = texte[texte.find("2)    les torseurs"):texte.find("3)    les reactions dues")]
    relations = texte[texte.find("3)    les reactions dues"):texte.find("4)   sortie")]
    return ({m.group(1): float(m.group(2)) for m in re.finditer(r"nom_ref (\S+)\s*\n\s*F=\s*(\S+)", torseurs)},
            [(int(m.group(1)), float(m.group(2)))
             for m in re.finditer(r"maillage 1, noeud (\d+), ddl = X1, valeur = (\S+)", relations)])


def calcul(exe, ech, cas, calc, jumeau):
    nom = "%s %s%s" % (cas, calc, " jumeau" if jumeau else "")
    rep = kv.dossier("reactions_relations_" + cas + "_" + calc)
    coords, elements, refs = cc.bloc([0., 1., 2.], [0., 1.], [0., 1.])
    for n in (A, B, C):
        refs["N_%d" % n] = [n]
    texte = cc.ecrit_maillage(rep, "bloc", "BLOC", coords, elements, "HEXAEDRE LINEAIRE", refs)
    tenus = (B,) + (RELATIONS[cas] if jumeau else ())
    blocages = ("  nom_mail= BLOC N_X0 UX UY UZ\n"
                + "".join("  nom_mail= BLOC N_%d 'UX= 0.01'\n" % n for n in tenus))
    if not jumeau:
        blocages += "condition_limite_lineaire_\n" + "".join(relation(n) for n in RELATIONS[cas])
    info = ("TYPE_DE_CALCUL\n" + TYPES[calc] + texte + "choix_materiaux\n  nom_mail= BLOC E_TOUT ACIER\n"
            "materiaux\n  ACIER ISOELAS\n    210000. 0.3\nmasse_volumique\n  nom_mail= BLOC E_TOUT 7.8e-9\n"
            "blocages\n" + blocages + "controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20000\n"
            "  PRECISION %r\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n" % PRECISION[calc])
    kv.ecrit(os.path.join(rep, "c.info"), info)
    code, sortie = kv.lance(exe, rep, "c", attente=600)
    ech.verifie(not kv.rapport_sanitizer(sortie), nom + ": rapport du sanitizer\n" + kv.fin_de_sortie(sortie))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    with open(os.path.join(rep, "c.reac")) as f:
        return reactions(f.read())


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for calc in TYPES:
        for cas, lies in RELATIONS.items():
            nom = "%s %s" % (cas, calc)
            r, j = calcul(exe, ech, cas, calc, False), calcul(exe, ech, cas, calc, True)
            if r is None or j is None:
                continue
            (torseurs, relations), (tenus, _) = r, j
            tol = 10 * PRECISION[calc] * max(abs(v) for v in tenus.values())
            # per relation its entries at its principal node and at B, in order
            ech.verifie([n for n, _ in relations] == [x for n in lies for x in (n, B)],
                        "%s: reactions des relations %s" % (nom, relations))
            for k, n in enumerate(lies):
                if 2 * k + 1 >= len(relations):
                    break
                lam, oppose = relations[2 * k][1], relations[2 * k + 1][1]
                ech.verifie(abs(lam + tenus["N_%d" % n]) <= tol,
                            "%s: relation du noeud %d %r, %r tenu" % (nom, n, lam, -tenus["N_%d" % n]))
                ech.verifie(abs(oppose + lam) <= 1e-14 * abs(lam),
                            "%s: relation du noeud %d %r en B, %r attendu" % (nom, n, oppose, -lam))
                ech.verifie(abs(torseurs.get("N_%d_CLL" % n, 0.) - tenus["N_%d" % n]) <= tol,
                            "%s: torseur N_%d_CLL %r, %r tenu" % (nom, n, torseurs.get("N_%d_CLL" % n), tenus["N_%d" % n]))
            # B's support holds what the relations bring to it as well
            appui_b = sum(tenus["N_%d" % n] for n in (B,) + lies)
            ech.verifie(abs(torseurs["N_%d" % B] - appui_b) <= tol,
                        "%s: appui de B %r, %r attendu" % (nom, torseurs["N_%d" % B], appui_b))
            ech.verifie(abs(torseurs.get("N_%d_CLL" % B, 0.) + sum(tenus["N_%d" % n] for n in lies)) <= tol,
                        "%s: torseur N_%d_CLL %r" % (nom, B, torseurs.get("N_%d_CLL" % B)))
            somme, somme_j = sum(torseurs.values()), sum(tenus.values())
            ech.verifie(abs(somme - somme_j) <= tol, "%s: somme des reactions en x %r, %r tenu" % (nom, somme, somme_j))
            print("%s: relations %s, appui de B %r (%r attendu), somme %.3g (tenu %.3g)"
                  % (nom, [v for _, v in relations], torseurs["N_%d" % B], appui_b, somme, somme_j))
    ech.fin()


if __name__ == "__main__":
    main()
