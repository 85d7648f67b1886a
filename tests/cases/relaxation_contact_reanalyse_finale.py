"""Dynamic relaxation with contact, the contacts searched at the start and the end of each
increment (type_activation_contact= 0): the increment that ends at TEMPSFIN and finds a new
contact is computed again with it. The end test stopped the loop before that re-analysis:
the last increment was left without its contact, the upper cube inside the lower one with no
force, exit 0.

Two unit cubes of one hexahedron (those of relaxation_contact_types), the upper one HAUT
(slave, its bottom nodes) starting 6e-4 above the lower one BAS (master, its top face), held
on x = 0 and y = 0, BAS on z = 0; the same as two unit squares of one quadrangle in plane
strain and in axisymmetry (x = r, y = z, held on the axis). The top of HAUT is moved down by
1.1e-3 at t = 1 (TEMPSFIN), in one step or two of 0.5: it first touches in the last step.
BAS is pulled along x by point forces on its side x = 1, so that every state has reactions
to weigh the residual against. For CONTACT_TYPE 1, 2 and 3: exit 0, the bottom nodes of HAUT
in the .cont, each pushing, their forces adding up to the force on the top of HAUT, and that
force within 1e-6 of the static calculation with contact in steps of 0.05 (the relaxation
stops at a residual of 1e-8 of the reactions); the axisymmetric penalty weighs each slave
node by its radius at the start of the step, which the steps of 0.05 follow closer: within
NU x 1e-3 there. The same with the contacts searched at every iteration
(type_activation_contact= 1), which needs no re-analysis. In the sanitized build only the
press in one step with the contacts searched at the ends runs."""
import os

import contact_commun as cc
import contact_grand_pas as cgp
import kvcases as kv
import relaxation_contact_types as rct

JEU = 6e-4
COURBE = "0. 0. 1. -1.1e-3"
LIS = rct.LIS + " N_HAUT 5 6 7 8\n N_X1 2 3 6 7\n"
TOLERANCE = 1e-6
# model: (element, law, references of x = 0 and x = 1, master faces, axial unknown)
MODELES = {
    "3D": ("HEXAEDRE LINEAIRE", "ISOELAS", "N_X0", "N_X1", "F_HAUT", "UZ"),
    "deformations_planes": ("QUADRANGLE LINEAIRE", "ISOELAS2D_D", "N_AXE", "N_RMAX", "A_HAUT", "UY"),
    "axisymetrique": ("QUAD_AXI LINEAIRE", "ISOELAS", "N_AXE", "N_RMAX", "A_HAUT", "UY"),
}


def relaxation(activation):
    return ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
            "  parametre_activation_du_contact_ type_activation_contact= %d\n"
            "  ARRET_A_EQUILIBRE_STATIQUE_ 1\n" % activation)


def maillages(rep, modele):
    """Writes the two meshes; returns the slave nodes' numbers."""
    if modele == "3D":
        kv.ecrit(os.path.join(rep, "haut.kor"), rct.kor("HAUT", 1. + JEU))
        kv.ecrit(os.path.join(rep, "bas.kor"), rct.kor("BAS", 0.))
        kv.ecrit(os.path.join(rep, "haut.lis"), LIS)
        kv.ecrit(os.path.join(rep, "bas.lis"), LIS)
        return [1, 2, 3, 4]
    ecrit = cc.ecrit_maillage if modele == "axisymetrique" else cgp.ecrit_plan
    for racine, nom, z0 in (("haut", "HAUT", 1. + JEU), ("bas", "BAS", 0.)):
        coords, elements, refs = cc.rectangle_axi([0., 1.], [z0, z0 + 1.])
        ecrit(rep, racine, nom, coords, elements, MODELES[modele][0], refs)
    return refs["N_BAS"]


def commande(type_calcul, modele, type_contact, pas):
    _, loi, x0, x1, faces, axial = MODELES[modele]
    plan = modele == "deformations_planes"
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("HAUT", "BAS"))
    symetries = deux("%s UX" % x0) + (deux("N_Y0 UY") if modele == "3D" else "")
    return (("dimension 2\n" if plan else "") + "TYPE_DE_CALCUL\n" + type_calcul
            + "< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\n"
            "domaine_esclave\n  1\n"
            "les_courbes_1D\n  appui CPL1D DdlP " + COURBE + " FdlP\n"
            "choix_materiaux\n" + deux("E_TOUT ACIER") + "materiaux\n  ACIER %s\n    210000. 0.3\n" % loi
            + "masse_volumique\n" + deux("E_TOUT 7.8e-9")
            + ("epaisseurs\n" + deux("E_TOUT 1.") if plan else "")
            + "zone_contact\n  nom_mail= HAUT N_BAS nom_mail= BAS %s\n" % faces
            + "charges\n  nom_mail= BAS %s PONCTUELLE 1. 0.%s\n" % (x1, "" if plan else " 0.")
            + "blocages\n  nom_mail= BAS N_BAS %s\n" % axial + symetries
            + "  nom_mail= HAUT N_HAUT '%s= COURBE_CHARGE: appui'\n" % axial
            + "controle\n  DELTAt %r\n  DELTAtMAXI %r\n  TEMPSFIN 1.\n  ITERATIONS 20000\n  PRECISION 1.e-8\n"
            "  SAUVEGARDE 0\n"
            "para_contact\n  CONTACT_TYPE %d\n" % (pas, pas, type_contact)
            + "resultats\n  COPIE 0\n_fin_point_info_\n")


def calcul(exe, ech, nom, type_calcul, modele, type_contact, pas):
    """The force on the top of HAUT once the contact checks are made, or None."""
    rep = kv.dossier("relaxation_contact_reanalyse_finale")
    esclaves_attendus = maillages(rep, modele)
    kv.ecrit(os.path.join(rep, "c.info"), commande(type_calcul, modele, type_contact, pas))
    ok, _ = cc.lance(exe, ech, rep, "c", nom)
    if not ok:
        return None
    c = 2 if modele == "3D" else 1
    esclaves, _ = cc.lit_cont(os.path.join(rep, "c.cont"))
    forces = {n: f[c] for _, n, f in esclaves}
    fz = cgp.resultante(os.path.join(rep, "c.reac"), "HAUT", "N_HAUT", c)
    print("%s: F %r, noeuds en contact %s" % (nom, fz, sorted(forces)))
    if not ech.verifie(fz is not None, "%s: pas de torseur de N_HAUT" % nom):
        return None
    ech.verifie(sorted(forces) == sorted(esclaves_attendus), "%s: noeuds en contact %s" % (nom, sorted(forces)))
    ech.verifie(all(f > 0. for f in forces.values()), "%s: une force tire %s" % (nom, forces))
    ech.verifie(abs(sum(forces.values()) - fz) <= 1e-6 * abs(fz),
                "%s: somme des forces %r, F %r" % (nom, sum(forces.values()), fz))
    return fz


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    lignes = ((0, 1.0),) if kv.sanitise(exe) else ((0, 1.0), (0, 0.5), (1, 1.0))
    for modele in MODELES:
        for type_contact in (1, 2, 3):
            f_ref = calcul(exe, ech, "%s, non_dyna_contact, CONTACT_TYPE %d" % (modele, type_contact),
                           "non_dyna_contact\n", modele, type_contact, 0.05)
            for activation, pas in lignes:
                nom = "%s, relaxation, CONTACT_TYPE %d, type_activation_contact %d, pas %r" % (
                    modele, type_contact, activation, pas)
                fz = calcul(exe, ech, nom, relaxation(activation), modele, type_contact, pas)
                if fz is not None and f_ref is not None:
                    axi_penalise = modele == "axisymetrique" and type_contact == 2
                    ecart = cgp.ECART_RAYON if axi_penalise else TOLERANCE
                    ech.verifie(abs(fz - f_ref) <= ecart * abs(f_ref),
                                "%s: F %r, en statique %r" % (nom, fz, f_ref))
    ech.fin()


if __name__ == "__main__":
    main()
