"""Newmark (beta 0.25, gamma 0.5, lumped mass) with penalty contact and Coulomb friction: a
steel cube of 0.5 mm (2 x 2 x 2 hexahedra, slave: its 9 bottom nodes) thrown obliquely at
(500, 0, -1000) mm/s from 5e-4 mm above a held base of 2 x 2 x 0.5 mm (4 x 4 x 1
hexahedra, master: its top face, mu 0.3), normal penalty factor 100. The cube bounces a few
times and has left the base by 1.5e-6 s. The bottom nodes of the cube stand on the edges
and vertices the base's faces share.

Friction and contact only take energy: at the state of every increment the kinetic plus
internal plus penalty energy (E = cin + int + penalisation, no load works) does not exceed
the throw's (1/2 m v0^2), for the tangential factors 1 and 100 and the steps 6e-9 and
1.2e-8 s. A sticking spring released with its node, a node leaving the face, and a node
crossing the face by an edge or a vertex of the master side made it grow to 46 times the
throw's energy. Friction can take at most the tangential part of it (0.2 of it: the
normal impulse of the bounce stops the sliding), so at least 0.7 of it is left.

The energy lines book the sticking springs with the normal ones: the friction line gives
the tangential penalty energy (held in `penalisation=`) and the energy the friction took
since the start, positive and no more than what the contact took from the bodies. At every
increment the balance, counted from the throw's kinetic energy, is the kinetic plus internal
plus penalty energy less the throw's, and the contact work summed over the steps plus the
penalty energy."""
import os
import re

import kvcases as kv

MASSE = 7.8e-9 * 0.5 ** 3
E_0 = 0.5 * MASSE * (500. ** 2 + 1000. ** 2)


def boite(rep, nom, n, taille, origine, refs):
    """Box of n[0] x n[1] x n[2] hexahedra, nodes numbered x first, then y, then z."""
    m = [k + 1 for k in n]

    def num(i, j, k):
        return 1 + i + m[0] * (j + m[1] * k)

    lignes = ["nom_maillage %s" % nom, "noeuds", "  %d NOEUDS" % (m[0] * m[1] * m[2])]
    for k in range(m[2]):
        for j in range(m[1]):
            for i in range(m[0]):
                x = [origine[d] + taille[d] * (i, j, k)[d] / n[d] for d in range(3)]
                lignes.append("  %d %r %r %r" % (num(i, j, k), x[0], x[1], x[2]))
    lignes += ["elements", "  %d ELEMENTS" % (n[0] * n[1] * n[2])]
    e = 0
    for k in range(n[2]):
        for j in range(n[1]):
            for i in range(n[0]):
                e += 1
                lignes.append("  %d HEXAEDRE LINEAIRE %d %d %d %d %d %d %d %d"
                              % (e, num(i, j, k), num(i + 1, j, k), num(i + 1, j + 1, k), num(i, j + 1, k),
                                 num(i, j, k + 1), num(i + 1, j, k + 1), num(i + 1, j + 1, k + 1), num(i, j + 1, k + 1)))
    kv.ecrit(os.path.join(rep, nom.lower() + ".kor"), "\n".join(lignes) + "\n")
    texte = " E_TOUT %s\n" % " ".join(str(i) for i in range(1, e + 1))
    for ref, liste in refs(num, m):
        texte += " %s %s\n" % (ref, " ".join(str(v) for v in liste))
    kv.ecrit(os.path.join(rep, nom.lower() + ".lis"), texte)


def commande(facteur_tangentiel, pas):
    return ("TYPE_DE_CALCUL\ndynamique_implicite\n< cube.kor\n< cube.lis\n< base.kor\n< base.lis\n"
            "domaine_esclave\n  1\nchoix_materiaux\n  nom_mail= CUBE E_TOUT ACIER\n  nom_mail= BASE E_TOUT ACIER\n"
            "  nom_mail= BASE E_TOUT FROT\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\n"
            "  FROT LOI_COULOMB\n    mu_statique= 0.3\n    fin_loi_frottement_coulomb_\n"
            "masse_volumique\n  nom_mail= CUBE E_TOUT 7.8e-9\n  nom_mail= BASE E_TOUT 7.8e-9\n"
            "zone_contact\n  nom_mail= CUBE N_BAS nom_mail= BASE F_HAUT\n"
            "blocages\n  nom_mail= BASE N_BAS UX UY UZ\n"
            "initialisation\n  nom_mail= CUBE N_TOUT 'V1= 500.' 'V3= -1000.'\n"
            "controle\n  DELTAt %r\n  TEMPSFIN 1.5e-6\n  MAXINCRE 8000\n  ITERATIONS 30\n  NORME Residu\n"
            "  PRECISION 1.e-5\n  SAUVEGARDE 0\npara_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION 100.\n"
            "  PENALISATION_TANGENTIELLE %r\npara_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
            "para_energie\n  AFFICHE_INCR_ENERGIE 1\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n" % (pas, facteur_tangentiel))


def etats(sortie):
    """Per increment, the last energies printed before the next banner: (cin, int, ext,
    penalisation, travail, tangential penalisation or None, friction or None, bilan)."""
    etat = {}
    morceaux = re.split(r"INCREMENT DE CHARGE : (\d+) ", sortie)
    for k in range(1, len(morceaux), 2):
        texte = morceaux[k + 1]
        e = re.findall(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)", texte)
        c = re.findall(r"energies de contact: penalisation= (\S+) travail= (\S+)", texte)
        f = re.findall(r"energies de frottement: penalisation tangentielle= (\S+) dissipation= (\S+)", texte)
        if e and c:
            valeurs = [float(v) for v in e[-1][:3] + c[-1]]
            valeurs += [float(v) for v in f[-1]] if f else [None, None]
            valeurs.append(float(e[-1][3]))
            etat[int(morceaux[k])] = valeurs
    return [etat[n] for n in sorted(etat)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for facteur, pas in ((100., 6e-9), (100., 1.2e-8), (1., 6e-9), (1., 1.2e-8)):
        nom = "facteur tangentiel %g, pas %g" % (facteur, pas)
        rep = kv.dossier("newmark_frottement_energie")
        boite(rep, "CUBE", (2, 2, 2), (0.5, 0.5, 0.5), (0.5, 0.75, 0.5005),
              lambda num, m: [("N_TOUT", range(1, m[0] * m[1] * m[2] + 1)),
                              ("N_BAS", [num(i, j, 0) for j in range(m[1]) for i in range(m[0])])])
        boite(rep, "BASE", (4, 4, 1), (2., 2., 0.5), (0., 0., 0.),
              lambda num, m: [("N_BAS", [num(i, j, 0) for j in range(m[1]) for i in range(m[0])]),
                              ("F_HAUT", [v for e in range(1, 17) for v in (e, 4)])])
        kv.ecrit(os.path.join(rep, "oblique.info"), commande(facteur, pas))
        code, sortie = kv.lance(exe, rep, "oblique")
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        liste = etats(sortie)
        if not ech.verifie(len(liste) > 100, "%s: %d bilans d'energie\n%s" % (nom, len(liste), kv.fin_de_sortie(sortie))):
            continue
        energies = [cin + eint + penal for cin, eint, ext, penal, travail, tang, frot, bilan in liste]
        ech.verifie(abs(energies[0] - E_0) <= 1e-6 * E_0, "%s: energie du jet %g, %g attendu" % (nom, energies[0], E_0))
        pire = max(range(len(energies)), key=lambda i: energies[i])
        ech.verifie(energies[pire] <= E_0 * (1. + 1e-6),
                    "%s: cin + int + penalisation = %g (%g fois le jet) a l'increment %d"
                    % (nom, energies[pire], energies[pire] / E_0, pire + 1))
        ech.verifie(energies[-1] >= 0.7 * E_0, "%s: il reste %g du jet" % (nom, energies[-1] / E_0))
        ech.verifie(all(ext == 0. for cin, eint, ext, penal, travail, tang, frot, bilan in liste),
                    "%s: travail exterieur non nul" % nom)
        # the balance from the throw's kinetic energy: the penalty energy added, the contact
        # work summed over the steps
        ech.verifie(all(abs(bilan - (e - E_0)) <= 1e-6 * E_0 for e, (cin, eint, ext, penal, travail, tang, frot, bilan)
                        in zip(energies, liste)), "%s: bilan autre que cin + int + penalisation - jet" % nom)
        ecart = max(abs(travail + penal - bilan) for cin, eint, ext, penal, travail, tang, frot, bilan in liste)
        ech.verifie(ecart <= 1e-6 * E_0, "%s: le travail du contact et la penalisation s'ecartent du "
                                         "bilan de %g" % (nom, ecart))
        # the friction line: the sticking springs' energy, part of the penalty energy
        frottement = [(penal, tang, frot) for cin, eint, ext, penal, travail, tang, frot, bilan in liste if tang is not None]
        if not ech.verifie(frottement, "%s: pas de ligne des energies de frottement" % nom):
            continue
        ech.verifie(any(tang > 0. for penal, tang, frot in frottement),
                    "%s: aucune energie de penalisation tangentielle" % nom)
        ech.verifie(all(tang <= penal * (1. + 1e-6) for penal, tang, frot in frottement),
                    "%s: penalisation tangentielle au-dessus de la penalisation" % nom)
        prise = liste[-1][6]
        ech.verifie(prise is not None and 0. < prise <= E_0 - energies[-1] + 1e-6 * E_0,
                    "%s: le frottement a pris %s, le contact %g" % (nom, prise, E_0 - energies[-1]))
    ech.fin()


if __name__ == "__main__":
    main()
