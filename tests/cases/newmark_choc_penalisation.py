"""Newmark (beta 0.25, gamma 0.5) on two equal steel bars of 100 x 5 x 5 mm (nu = 0, every
node held in y and z, lumped mass) with penalty contact: BARREA at 1000 mm/s against BARREB
at rest, 0.01 mm away; the contact lasts 2 L / c = 3.85e-5 s, after which A stops and B goes
on at 1000 mm/s. The kinetic energy before the impact is 9.75 mJ.

With a penalty spring far stiffer than the step can follow (factor 100: omega h about 10)
the gap changes sign within a step. The force of t of a node leaving its face, taken over
the whole step, gave back more than its spring held, and a node that the one search for new
contacts of a step missed got its element one step late, already deep inside, with a penalty
energy no work had paid: the kinetic energy grew to 17.5 (54.7 with 20 hexahedra per bar
at h/(2c), 19.2 at h/(4c); 20.5 with the factor 30), while the balance, the contact work
booked as external, stayed at 9.75.

For the factors 100 and 30 on 10 hexahedra per bar at h/(2c), and 100 on 20 hexahedra at
h/(2c) and h/(4c), after the impact:
  - the kinetic energy does not exceed the 9.75 before it (to 1e-6: the rounding of the
    printed digits) and the bars hold at least 0.99 of it as kinetic and elastic energy
    (0.994 to 1 in these runs; a node leaving its face that gave back only the energy its
    spring held, not what its element absorbed beyond it, left 0.97 to 0.986);
  - the work of the loads (ext) is 0 and the balance, counted from the kinetic energy
    before the impact, which books the penalty energy (0 once apart) and not the contact
    work, equals the kinetic plus internal energy less that: it shows what the contact
    absorbed, the work of the contact line;
  - B carries the momentum: its mean velocity is above 900 mm/s, A's below 100 mm/s;
  - during the contact, on every line whose penalty energy is not 0, the balance is the
    kinetic plus internal plus penalty energy less the kinetic energy before.
The soft factors 0.1 and 1 (whose result files are those of before) exchange the velocities
as well and keep 0.99 of the energy."""
import os
import re

import kvcases as kv

E_CIN_0 = 0.5 * 7.8e-9 * 100. * 25. * 1000. ** 2


def barre(rep, nom, n, x0):
    """Bar of n hexahedra from x0 to x0 + 100, section 5 x 5: nodes ix + 1 + (n + 1) k for
    the corners k of (y, z) = (0, 0), (5, 0), (0, 5), (5, 5)."""
    coins = ((0., 0.), (5., 0.), (0., 5.), (5., 5.))
    m = n + 1
    lignes = ["nom_maillage %s" % nom, "noeuds", "  %d NOEUDS" % (4 * m)]
    for k, (y, z) in enumerate(coins):
        for ix in range(m):
            lignes.append("  %d %r %r %r" % (ix + 1 + m * k, x0 + 100. * ix / n, y, z))
    lignes += ["elements", "  %d ELEMENTS" % n]
    for e in range(1, n + 1):
        lignes.append("  %d HEXAEDRE LINEAIRE %d %d %d %d %d %d %d %d"
                      % (e, e, e + 1, e + 1 + m, e + m, e + 2 * m, e + 1 + 2 * m, e + 1 + 3 * m, e + 3 * m))
    kv.ecrit(os.path.join(rep, nom.lower() + ".kor"), "\n".join(lignes) + "\n")
    kv.ecrit(os.path.join(rep, nom.lower() + ".lis"),
             " N_TOUT %s\n N_BOUT %s\n F_BOUT 1 2\n E_TOUT %s\n"
             % (" ".join(str(i) for i in range(1, 4 * m + 1)), " ".join(str(m * k) for k in range(1, 5)),
                " ".join(str(e) for e in range(1, n + 1))))


def commande(facteur, pas):
    return ("TYPE_DE_CALCUL\ndynamique_implicite\n< barrea.kor\n< barrea.lis\n< barreb.kor\n< barreb.lis\n"
            "domaine_esclave\n  1\nchoix_materiaux\n  nom_mail= BARREA E_TOUT ACIER\n  nom_mail= BARREB E_TOUT ACIER\n"
            "materiaux\n  ACIER ISOELAS\n    210000. 0.\nmasse_volumique\n  nom_mail= BARREA E_TOUT 7.8e-9\n"
            "  nom_mail= BARREB E_TOUT 7.8e-9\nzone_contact\n  nom_mail= BARREA N_BOUT nom_mail= BARREB F_BOUT\n"
            "blocages\n  nom_mail= BARREA N_TOUT UY UZ\n  nom_mail= BARREB N_TOUT UY UZ\n"
            "initialisation\n  nom_mail= BARREA N_TOUT 'V1= 1000.'\n"
            "controle\n  DELTAt %r\n  TEMPSFIN 8.e-5\n  MAXINCRE 2000\n  ITERATIONS 30\n  NORME Residu\n"
            "  PRECISION 1.e-4\n  SAUVEGARDE 0\npara_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n"
            "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
            "para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 12\n"
            "para_energie\n  AFFICHE_INCR_ENERGIE 1\nresultats\n  COPIE 0\n_fin_point_info_\n" % (pas, facteur))


def vitesses_moyennes(rep):
    """Mean x velocities of A and B at the end, from the nodes' V1 of the .ddl listing."""
    with open(os.path.join(rep, "choc.ddl")) as f:
        texte = f.read()
    v = {1: [], 2: []}
    for m in re.finditer(r"du maillage: < (\d+) >.*?\nV1 = +\S+, +\S+ \( *\S+\), +(\S+) \(", texte, re.S):
        v[int(m.group(1))].append(float(m.group(2)))
    if not v[1] or not v[2]:
        return None
    return [sum(v[i]) / len(v[i]) for i in (1, 2)]


def derniere_energie(sortie):
    """(cin, int, ext, bilan) of the last energies line and the contact work of the last
    contact line."""
    e = re.findall(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)", sortie)
    c = re.findall(r"energies de contact: penalisation= (\S+) travail= (\S+)", sortie)
    return ([float(v) for v in e[-1]] if e else None), ([float(v) for v in c[-1]] if c else None)


def bilans_en_contact(sortie):
    """(cin, int, ext, bilan, penalisation) of the energies lines whose contact line gives a
    penalty energy that is not 0."""
    paires = re.findall(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)[^\n]*\n[^\n]*\n"
                        r" energies de contact: penalisation= (\S+) travail=", sortie)
    return [[float(v) for v in p] for p in paires if float(p[4]) != 0.]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas = ((100., 10, 9.6e-7), (30., 10, 9.6e-7), (100., 20, 4.8e-7), (100., 20, 2.4e-7), (0.1, 10, 9.6e-7),
           (1., 10, 9.6e-7))
    for facteur, n, dt in cas:
        nom = "facteur %g, %d hexaedres, pas %g" % (facteur, n, dt)
        rep = kv.dossier("newmark_choc_penalisation")
        barre(rep, "BARREA", n, 0.)
        barre(rep, "BARREB", n, 100.01)
        kv.ecrit(os.path.join(rep, "choc.info"), commande(facteur, dt))
        code, sortie = kv.lance(exe, rep, "choc")
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        e, c = derniere_energie(sortie)
        if not ech.verifie(e is not None, "%s: pas de bilan d'energie\n%s" % (nom, kv.fin_de_sortie(sortie, 10))):
            continue
        cin, eint, ext, bilan = e
        ech.verifie(cin <= E_CIN_0 * (1. + 1e-6), "%s: energie cinetique %g apres le choc, %g avant" % (nom, cin, E_CIN_0))
        ech.verifie(cin + eint >= 0.99 * E_CIN_0,
                    "%s: energies cinetique %g et interne %g, %g avant le choc" % (nom, cin, eint, E_CIN_0))
        en_contact = bilans_en_contact(sortie)
        if ech.verifie(en_contact, "%s: pas de ligne d'energie pendant le contact" % nom):
            attendu = lambda v: v[0] + v[1] + v[4] - v[2] - E_CIN_0
            pire = max(en_contact, key=lambda v: abs(v[3] - attendu(v)))
            ech.verifie(abs(pire[3] - attendu(pire)) <= 1e-6 * E_CIN_0,
                        "%s: pendant le contact, bilan %g, cin + int + penalisation - ext - cin avant = %g"
                        % (nom, pire[3], attendu(pire)))
        if not ech.verifie(c is not None, "%s: pas de ligne des energies de contact" % nom):
            continue
        penal, travail = c
        ech.verifie(ext == 0. and penal == 0., "%s: travail exterieur %g, energie de penalisation %g" % (nom, ext, penal))
        ech.verifie(abs(bilan - (cin + eint - E_CIN_0)) <= 1e-6 * E_CIN_0 and bilan <= 1e-6 * E_CIN_0,
                    "%s: bilan %g, cin + int - cin avant = %g" % (nom, bilan, cin + eint - E_CIN_0))
        ech.verifie(abs(travail - bilan) <= 1e-6 * E_CIN_0,
                    "%s: travail du contact %g, bilan %g" % (nom, travail, bilan))
        v = vitesses_moyennes(rep)
        if ech.verifie(v is not None, "%s: pas de vitesses dans le .ddl" % nom):
            ech.verifie(v[0] < 100. and v[1] > 900., "%s: vitesses moyennes A %g, B %g" % (nom, v[0], v[1]))
    ech.fin()


if __name__ == "__main__":
    main()
