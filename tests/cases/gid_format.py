"""The GiD files against GiD's post-processing grammar, as the reader of the tests
(gidlecteur.py) checks it: comments start with '#', every MESH has its Coordinates block,
every result group its descriptions and a value per component, ComponentNames separated by
commas.

  - etape0: one hexahedron drawn at each increment (X1 X2 X3 at the nodes, SIG33 at the
    points): no line of the mesh file starts with '//', no result group at step 0 (the
    initial state is gone when it is drawn), the nodal group of each increment describes
    the displacement vector and holds its three values on each node line;
  - grandeur_inconnue: the same with SIG44, which does not exist, among the point
    quantities: the run ends normally, the warning names SIG44 and its line of the .CVisu,
    and SIG33 and the displacements are written;
  - the pressed blocks with penalty contact and the contact force asked at the nodes of
    both meshes: the nodal group holds FORCE_CONTACT_N, whose vertical components add up
    to the load on the top face.
"""
import os
import re
import shutil

import contact_blocs as cb
import gidlecteur
import kvcases as kv

ICI = os.path.join(kv.ICI, "gid_format")


def copie(nom):
    rep = kv.dossier("gid_" + nom)
    for f in os.listdir(os.path.join(ICI, nom)):
        shutil.copy(os.path.join(ICI, nom, f), rep)
    return rep


def lit(ech, rep, racine):
    chemin = os.path.join(rep, racine)
    try:
        return gidlecteur.verifie(chemin + "_Gid.msh", chemin + "_Gid.res")
    except gidlecteur.ErreurGid as e:
        ech.verifie(False, "%s: fichiers GiD refuses par la grammaire: %s" % (racine, e))
        return None, None


def groupe(res, pas, lieu):
    g = [x for x in res["groupes"] if x["pas"] == pas and x["lieu"] == lieu]
    return g[0] if len(g) == 1 else None


def cube(exe, ech, nom, sortie_attendue=None):
    rep = copie(nom)
    code, sortie = kv.lance(exe, rep, "g")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return
    if sortie_attendue is not None:
        ech.verifie(re.search(sortie_attendue, sortie) is not None,
                    "%s: pas de message %r\n%s" % (nom, sortie_attendue, kv.fin_de_sortie(sortie)))
    with open(os.path.join(rep, "g_Gid.msh")) as f:
        ech.verifie(not any(l.lstrip().startswith("//") for l in f), "%s: g_Gid.msh a des lignes '//'" % nom)
    maillages, res = lit(ech, rep, "g")
    if res is None:
        return
    ech.verifie(groupe(res, 0, "OnNodes") is None and groupe(res, 0, "OnGaussPoints") is None,
                "%s: groupes de resultats au pas 0" % nom)
    noeuds, points = groupe(res, 1, "OnNodes"), groupe(res, 1, "OnGaussPoints")
    ech.verifie(noeuds is not None and noeuds["descriptions"] == [("Xi", "Vector")]
                and len(noeuds["valeurs"]) == 8, "%s: groupe aux noeuds %s" % (nom, noeuds))
    ech.verifie(points is not None and points["descriptions"] == [("SIG33_1", "Scalar")],
                "%s: groupe aux points %s" % (nom, points and points["descriptions"]))
    if noeuds is not None and points is not None:
        # pressure 10 on the top face: uz of the top nodes = 10 / E, sigma33 = 10
        uz = [v[0][2] for n, v in noeuds["valeurs"].items() if n >= 5]
        ech.verifie(all(abs(u - 10. / 200000.) <= 1e-3 * 10. / 200000. for u in uz), "%s: uz du dessus %s" % (nom, uz))
        s33 = [p[0] for pts in points["valeurs"].values() for p in pts]
        ech.verifie(len(s33) == 8 and all(abs(s - 10.) <= 1e-6 for s in s33), "%s: SIG33 %s" % (nom, s33))


def contact(exe, ech):
    rep = kv.dossier("gid_contact")
    texte, _ = cb.commande(rep, 2, autres="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n")
    kv.ecrit(os.path.join(rep, "blocs.info"), texte)
    liste = "  deb_list_GrandEvoluee_noeud FORCE_CONTACT fin_list_GrandEvoluee_noeud\n"
    kv.ecrit(os.path.join(rep, "blocs.CVisu"),
             "debut_fichier_commande_visu\ndebut_visualisation_Gid\n debut_maillage_initial\n  actif 1\n"
             " fin_maillage_initial\n debut_isovaleur_Gid\n  actif 1\n  1\n" + liste + "  2\n" + liste +
             " fin_isovaleur_Gid\nfin_visualisation_Gid\nfin_fichier_commande_visu\n")
    code, sortie = kv.lance(exe, rep, "blocs")
    ech.verifie(not kv.rapport_sanitizer(sortie), "contact: rapport du sanitizer\n" + sortie)
    if not ech.verifie(code == 0, "contact: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        return
    _, res = lit(ech, rep, "blocs")
    if res is None:
        return
    g = groupe(res, 1, "OnNodes")
    if not ech.verifie(g is not None and g["descriptions"] == [("FORCE_CONTACT_N", "Vector")],
                       "contact: groupe aux noeuds %s" % (g and g["descriptions"])):
        return
    esclaves, _ = cb.cc.lit_cont(os.path.join(rep, "blocs.cont"))
    attendu = sum(f[2][2] for f in esclaves)
    somme = sum(v[0][2] for v in g["valeurs"].values())
    print("contact: somme des FORCE_CONTACT_N en z %.9g, reactions du .cont %.9g" % (somme, attendu))
    ech.verifie(abs(attendu - cb.P) <= 1e-2 * cb.P and abs(somme - attendu) <= 1e-6 * cb.P,
                "contact: somme %.9g au lieu de %.9g" % (somme, attendu))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cube(exe, ech, "etape0")
    cube(exe, ech, "grandeur_inconnue",
         r"erreur en lecture du fichier \.CVisu \(ligne 10\), bloc debut_isovaleur_Gid : le ddl \( SIG44 \) "
         r"n'existe pas, on n'en tient pas compte, on garde les autres")
    contact(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
