"""The Tchamwa scheme (dynamique_explicite_tchamwa, phi = 1) with penalty contact: a cube
of one 8-node hexahedron (HAUT, slave: its bottom nodes) falls at the velocity V onto a
fixed cube (BAS, master: its top face), a gap G0 between them.

With a negative PENETRATION_BORNE_REGULARISATION b, a contact element whose penetration
exceeds |b| proposes the step |b / gap| dt, and the scheme takes it from the next
increment: the step printed by the increments is the one of the start (the critical step
of the mesh) until the first increment whose penetration exceeds |b|, smaller afterwards, and the
run still reaches its final time. With a positive bound the elements propose nothing: the
first step, whose fall passes the gap, is made again with the contact's springs in force, and
every step is the mesh's critical step (that of the same fall without contact) times the
factor printed. The fault this row caught: the first step was taken at the mesh's step, 1.4
times the lowered one, with the node carried into the master before its spring counted.
"""
import os
import re

import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
V = 1000.0           # falling velocity (mm/s)
G0 = 1.0e-5          # initial gap (mm)
BORNE = 1.0e-5       # |b|
PENAL = 2.0e5        # penalty stiffness of a node (TYPE_PENALISATION_PENETRATION 1)
TFIN = 1.0e-6
FACTEUR = [None]     # of the critical step for the contact's springs, as the last run prints it


def cube(z0, nom):
    coords = [(x, y, z0 + z) for z in (0.0, 1.0) for y in (0.0, 1.0) for x in (0.0, 1.0)]
    kor = "nom_maillage %s\nnoeuds\n  8 NOEUDS\n" % nom
    kor += "".join("  %d %r %r %r\n" % ((n,) + c) for n, c in enumerate(coords, 1))
    kor += "elements\n  1 ELEMENTS\n  1 HEXAEDRE LINEAIRE 1 2 4 3 5 6 8 7\n"
    lis = " N_TOUT 1 2 3 4 5 6 7 8\n N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n E_TOUT 1\n F_HAUT 1 4\n"
    return kor, lis


def texte_commande(borne):
    deux = lambda ligne: "".join("  nom_mail= %s %s\n" % (m, ligne) for m in ("HAUT", "BAS"))
    return ("TYPE_DE_CALCUL\ndynamique_explicite_tchamwa\nPARA_TYPE_DE_CALCUL\n  phi= 1.\n"
            "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
            "domaine_esclave\n  1\n"
            "les_fonctions_nD\n  f_borne FONCTION_EXPRESSION_LITTERALE_nD\n    fct= %r\n"
            "  fin_parametres_fonction_expression_litterale_\n" % borne +
            "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER ISOELAS\n    %r %r\n" % (E, NU)
            + "masse_volumique\n" + deux("E_TOUT %r" % RHO)
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS F_HAUT\n"
            + "blocages\n  nom_mail= BAS N_TOUT UX UY UZ\n  nom_mail= HAUT N_TOUT UX UY\n"
            + "initialisation\n  nom_mail= HAUT N_TOUT 'V3= %r'\n" % -V
            + "controle\n  DELTAt COEF_PASCRITIQUE 1.\n  TEMPSFIN %r\n  MAXINCRE 100000\n  SAUVEGARDE 0\n" % TFIN
            + "para_dedies_dynamique\n  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n"
            + "  LIMITATION_TEMPS_MAXI_STABLE 1\n"
            + "para_contact\n  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n  TYPE_PENALISATION_PENETRATION 1\n"
              "  PENETRATION_BORNE_REGULARISATION %s\n" % (PENAL, "FCT_ND_PENETRATION_BORNE_REGULARISATION f_borne" if borne < 0 else repr(borne))
            + "para_affichage\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n  FREQUENCE_AFFICHAGE_INCREMENT 1\n"
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def pas_imprimes(sortie):
    """(increment, t, dt) of the increment banners."""
    return [(int(m.group(1)), float(m.group(2)), float(m.group(3)))
            for m in re.finditer(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+) dt= (\S+)", sortie)]


def lance(exe, ech, nom, borne, contact=True):
    rep = kv.dossier(nom)
    for nom_m, z0 in (("HAUT", 1.0 + G0), ("BAS", 0.0)):
        kor, lis = cube(z0, nom_m)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".kor"), kor)
        kv.ecrit(os.path.join(rep, nom_m.lower() + ".lis"), lis)
    texte = texte_commande(borne)
    if not contact:
        texte = texte.replace("CONTACT_TYPE 2", "CONTACT_TYPE 0")
    kv.ecrit(os.path.join(rep, "chute.info"), texte)
    code, sortie = kv.lance(exe, rep, "chute")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, kv.fin_de_sortie(sortie)))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    pas = pas_imprimes(sortie)
    m = re.search(r"raideur de penalisation du contact : (\S+) fois", sortie)
    if contact:
        FACTEUR[0] = float(m.group(1)) if m else None
    if not ech.verifie(len(pas) > 2, "%s: %d increments imprimes\n%s" % (nom, len(pas), kv.fin_de_sortie(sortie))):
        return None
    # the last step lands on the final time
    # (the console prints 6 digits)
    ech.verifie(abs(pas[-1][1] - TFIN) <= 1e-5 * TFIN,
                "%s: temps final %r au lieu de %r" % (nom, pas[-1][1], TFIN))
    return pas


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    # a positive bound: no proposal, the step is the critical step of the mesh, lowered once the
    # contact's springs are in force by the factor the run prints
    # the first step makes the contact (its fall of V dt passes the gap): it is made again
    # with the springs in force, so that every step is the lowered one (the mesh's step, that
    # of the same fall without contact, times the factor printed), the first included
    seul = lance(exe, ech, "sans_contact", BORNE, contact=False)
    pas = lance(exe, ech, "sans_proposition", BORNE)
    if pas is not None and seul is not None:
        dt0 = seul[0][1]
        facteur = FACTEUR[0]
        print("borne positive: %d increments, pas %r a %r, facteur du contact %r, pas du maillage %r"
              % (len(pas), min(p[2] for p in pas), max(p[2] for p in pas), facteur, dt0))
        if ech.verifie(facteur is not None, "borne positive: le pas critique ne compte pas les ressorts du contact"):
            ech.verifie(all(abs(p[2] - facteur * dt0) <= 1e-3 * facteur * dt0 for p in pas[:-1]),
                        "borne positive: le pas change: %s (attendu %r)" % (sorted({p[2] for p in pas}), facteur * dt0))
    # a negative bound: after the first step (a rigid fall of V dt0, no force at the start)
    # the gap is G0 - V dt0, below -|b|: the step proposed is |b| dt0 / (V dt0 - G0), the
    # banner of increment 1 shows it and increment 2 is computed with it
    pas = lance(exe, ech, "proposition", -BORNE)
    if pas is not None:
        dt0 = pas[0][1]
        attendu = BORNE * dt0 / (V * dt0 - G0)
        print("borne negative: %d increments, pas de depart %r, pas propose %r (attendu %r)"
              % (len(pas), dt0, pas[0][2], attendu))
        ech.verifie(abs(pas[0][2] - attendu) <= 1e-4 * attendu,
                    "borne negative: pas %r apres le premier increment, attendu %r" % (pas[0][2], attendu))
        ech.verifie(abs((pas[1][1] - pas[0][1]) - attendu) <= 1e-4 * attendu,
                    "borne negative: increment 2 de %r au lieu de %r" % (pas[1][1] - pas[0][1], attendu))
        # a proposal scales the scheme's own step for one increment: once the penetration is
        # back below the bound the step is the critical one again (a step shrunk from the step
        # a proposal had lowered shrank without end, and the run stopped on t = 1.92e-7)
        if FACTEUR[0] is not None:
            critique = FACTEUR[0] * dt0
            ech.verifie(abs(pas[-2][2] - critique) <= 1e-3 * critique,
                        "borne negative: le pas ne revient pas au pas critique: %r au lieu de %r" % (pas[-2][2], critique))
    ech.fin()


if __name__ == "__main__":
    main()
