"""A punch dragged far along a strip of master faces ends as the punch pressed directly at
its end position. A steel block HAUT [0, 0.5] x [0, 0.5] x [0.5, 0.75] of 2 x 2 x 1
hexahedra (slave, its 9 bottom nodes) stands on a steel strip BAS [-0.5, 3] x [0, 0.5] x
[0, 0.5] of 14 x 2 x 1 hexahedra (master, its top faces 0.25 long along x), frictionless;
the punch's slave nodes start on the edges between master faces (x = 0, 0.25, 0.5). BAS is
held on z = 0, both on y = 0 (UY). The punch's top is pressed by 1e-3 by t = 0.2, then
dragged by 1.2 along x by t = 1, the press kept (its nodes cross some 5 master faces each,
0.24 of a face per step of 0.04, 0.06 in steps of 0.01).
Rows: CONTACT_TYPE 1, 2 (factor 1e4) and 3, non_dynamique and non_dyna_contact, steps of
0.04 and 0.01. Frictionless and elastic (total-form law), the end state depends on the end
position only: each row ends with exit 0 and as the punch pressed directly, in one step,
from its end position (its mesh moved by 1.2): the force on the punch's top and each slave
node's force within 1e-6 of that force, the same slave nodes in the .cont, all pushing, and
no slave node out of the .cont inside the strip deeper than the accuracy of a point on a
face (1e-4 of the face's diagonal). The penalty rows are held to the penalty pressed
directly. In the sanitized build only the steps of 0.04 run, type 1 in non_dynamique and
type 2 in non_dyna_contact."""
import concurrent.futures
import os
import subprocess

import contact_chemins as ch
import contact_commun as cc
import contact_grand_pas as cg
import kvcases as kv

E, NU = 210000.0, 0.3
APPUI = -1e-3
GLISSE = 1.2
T_APPUI = 0.2
PENALISATION = "  PENALISATION_PENETRATION 1.e4\n"
# the penalty's residual stops some 1e-8 above the rounding of its large factor
PRECISION = {1: "1.e-8", 2: "1.e-7", 3: "1.e-8"}
PRECISION_FACE = 1e-4
DIAGONALE = 0.25 * 2 ** 0.5
CALCULS = ("non_dynamique", "non_dyna_contact")
PAS = (0.04, 0.01)
ATTENTE = 300


class Modele:
    """The two meshes, with the attributes that contact_chemins.enfoncement reads: the
    press along z, the slide along x."""

    def __init__(self, rep, decalage):
        self.normale, self.glisse, self.dim3 = 2, 0, True
        cp, ep, rp = cc.bloc(cc.grille(decalage, 0.5 + decalage, 2), cc.grille(0.0, 0.5, 2), cc.grille(0.5, 0.75, 1))
        cb, eb, rb = cc.bloc(cc.grille(-0.5, 3.0, 14), cc.grille(0.0, 0.5, 2), cc.grille(0.0, 0.5, 1))
        self.texte = (cc.ecrit_maillage(rep, "haut", "HAUT", cp, ep, "HEXAEDRE LINEAIRE", rp)
                      + cc.ecrit_maillage(rep, "bas", "BAS", cb, eb, "HEXAEDRE LINEAIRE", rb))
        self.cp, self.rp, self.cb, self.rb = cp, rp, cb, rb
        self.dessus = "N_HAUT"


def calcul(exe, type_calcul, type_contact, pas):
    """One run (pas None: pressed directly at the end position); (name, report, message)
    as contact_chemins.calcul."""
    nom = "%s, CONTACT_TYPE %d, pas %r" % (type_calcul, type_contact, pas)
    direct = pas is None
    rep = kv.dossier("contact_glissement_long")
    m = Modele(rep, GLISSE if direct else 0.)
    if direct:
        courbes = ch.courbe("cx", (1.,), (0.,)) + ch.courbe("cz", (1.,), (APPUI,))
        pas, fin = 1.0, 1.0
    else:
        courbes = ch.courbe("cx", (T_APPUI, 1.), (0., GLISSE)) + ch.courbe("cz", (T_APPUI, 1.), (APPUI, APPUI))
        fin = 1.0
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (x, l) for x in ("HAUT", "BAS"))
    texte = ("TYPE_DE_CALCUL\n" + type_calcul + "\n" + m.texte + "domaine_esclave\n  1\n"
             + "les_courbes_1D\n" + courbes
             + "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
             + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
             + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
             + "blocages\n  nom_mail= BAS N_BAS UX UY UZ\n" + deux("N_Y0 UY")
             + "  nom_mail= HAUT N_HAUT 'UX= COURBE_CHARGE: cx' 'UZ= COURBE_CHARGE: cz'\n"
             + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN %r\n" % (pas, pas, fin)
             + "  ITERATIONS 40\n  PRECISION %s\n  SAUVEGARDE 0\n" % PRECISION[type_contact]
             + "para_contact\n  CONTACT_TYPE %d\n" % type_contact + (PENALISATION if type_contact == 2 else "")
             + "resultats\n  COPIE 0\n_fin_point_info_\n")
    kv.ecrit(os.path.join(rep, "p.info"), texte)
    try:
        code, sortie = kv.lance(exe, rep, "p", attente=ATTENTE)
    except subprocess.TimeoutExpired:
        return nom, None, "toujours en cours apres %d s" % ATTENTE
    if kv.rapport_sanitizer(sortie) or code != 0:
        return nom, None, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))
    esclaves, _ = cc.lit_cont(os.path.join(rep, "p.cont"))
    forces = {n: f[m.normale] for x, n, f in esclaves if x == 1}
    F = cg.resultante(os.path.join(rep, "p.reac"), "HAUT", "N_HAUT", m.normale)
    u_p = kv.lit_dpl(os.path.join(rep, "p1_dpl.points"))
    u_b = kv.lit_dpl(os.path.join(rep, "p2_dpl.points"))
    profondeurs = {}
    for n in m.rp["N_BAS"]:
        if n not in forces:
            profondeurs[n] = ch.enfoncement(m, u_b, [m.cp[n - 1][k] + u_p[n - 1][k] for k in range(3)])
    return nom, (F, forces, profondeurs), ""


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sanitise = kv.sanitise(exe)
    types = (1, 2) if sanitise else (1, 2, 3)
    pas = PAS[:1] if sanitise else PAS
    lignes = [("non_dynamique", t, None) for t in types]
    # under the sanitizers each calculation slides once, with one of the two types
    lignes += [(k, t, p) for t in types for k in CALCULS for p in pas
               if not sanitise or CALCULS.index(k) == types.index(t)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        resultats = list(pool.map(lambda l: calcul(exe, *l), lignes))
    directs = {}
    for (k, t, p), (nom, rapport, message) in zip(lignes, resultats):
        if ech.verifie(rapport is not None, "%s: %s" % (nom, message)) and p is None:
            directs[t] = rapport
    for (k, t, p), (nom, rapport, message) in zip(lignes, resultats):
        if rapport is None:
            continue
        if p is None:
            ch.verifie(ech, nom + " (appui direct)", rapport, rapport, 0., DIAGONALE)
        elif t in directs:
            ch.verifie(ech, nom, rapport, directs[t], 1e-6, DIAGONALE)
    ech.fin()


if __name__ == "__main__":
    main()
