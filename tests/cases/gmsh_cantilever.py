"""The example cantilever (examples/cantilever) run in a fresh folder: Gmsh 4.8 opens its
.msh and every .pos with no error through its Python module, with the expected node and
element counts, one view per result file and one step per increment drawn, numbered from 0
with no step left without values (Gmsh opens a view on its step 0); the last step of the
deformed-shape view holds the displacements of the end-of-run file. The same run with the
references drawn, in the mesh file and then in files of their own: each reference view
opens on a step with values."""
import glob
import os
import shutil

import kvcases as kv

import gmsh

FICHIERS = ["poutre.info", "poutre.kor", "poutre.lis", "poutre.CVisu"]
NOEUDS, ELEMENTS, HEXA20 = 203, 20, 17          # 10 x 1 x 2 hexahedra of 20 nodes
INCREMENTS = 2                                  # DELTAt 0.5 up to TEMPSFIN 1, drawn at each
GRANDEURS = ["deplace", "X1_ddl_noe", "X2_ddl_noe", "X3_ddl_noe",
             "SIG11_pti", "SIG13_pti", "contrainte_mises_pti"]


def ouvre(chemin, ech):
    """Opens one file in a fresh Gmsh session; returns the error lines of its log."""
    gmsh.clear()
    gmsh.logger.start()
    try:
        gmsh.open(chemin)
        erreur = None
    except Exception as e:             # the Python module raises on a reading error
        erreur = str(e)
    journal = gmsh.logger.get()
    gmsh.logger.stop()
    erreurs = [l for l in journal if l.startswith("Error")] + ([erreur] if erreur else [])
    ech.verifie(not erreurs, "%s: erreurs de Gmsh %s" % (os.path.basename(chemin), erreurs))
    return not erreurs


def compte_maillage(chemin, ech):
    tags, _, _ = gmsh.model.mesh.getNodes()
    ech.verifie(len(tags) == NOEUDS, "%s: %d noeuds au lieu de %d" % (chemin, len(tags), NOEUDS))
    types, etags, _ = gmsh.model.mesh.getElements()
    nb = sum(len(t) for t in etags)
    ech.verifie(list(types) == [HEXA20] and nb == ELEMENTS,
                "%s: elements %s (%d) au lieu de %d hexaedres a 20 noeuds" % (chemin, list(types), nb, ELEMENTS))


def pas_des_vues(chemin, ech):
    """Per view of the open file: [(step, time)] of its steps; every step must hold values."""
    res = []
    for v in gmsh.view.getTags():
        nb = int(gmsh.option.getNumber("View[%d].NbTimeStep" % gmsh.view.getIndex(v)))
        pas = []
        for n in range(nb):
            _, tags, _, temps, _ = gmsh.view.getModelData(v, n)
            ech.verifie(len(tags) > 0, "%s: vue %d, pas %d sans valeurs (sur %d pas)"
                        % (os.path.basename(chemin), v, n, nb))
            pas.append((n, temps))
        res.append(pas)
    return res


def lance_exemple(exe, ech, nom, references=0):
    """The example in a fresh folder, the references drawn as asked; returns the folder."""
    rep = kv.dossier(nom)
    for f in FICHIERS:
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    if references:
        cvisu = os.path.join(rep, "poutre.CVisu")
        with open(cvisu) as f:
            texte = f.read()
        assert "visualisation_references_sur_les_maillages_ 0" in texte
        kv.ecrit(cvisu, texte.replace("visualisation_references_sur_les_maillages_ 0",
                                      "visualisation_references_sur_les_maillages_ %d" % references))
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    return rep


def references(exe, ech):
    """The reference views, in the mesh file (1) and in files of their own (2)."""
    for choix in (1, 2):
        rep = lance_exemple(exe, ech, "gmsh_ref%d" % choix, choix)
        if rep is None:
            continue
        fichiers = [os.path.join(rep, "poutre_Gmsh.msh")] if choix == 1 else \
            sorted(set(glob.glob(os.path.join(rep, "poutre_Gmsh", "*.pos")))
                   - {os.path.join(rep, "poutre_Gmsh", "poutre_%s_Gmsh.pos" % g) for g in GRANDEURS})
        nb_vues = 0
        for chemin in fichiers:
            if ouvre(chemin, ech):
                for pas in pas_des_vues(chemin, ech):
                    nb_vues += 1
                    ech.verifie(len(pas) == 1, "%s: vue de reference a %d pas" % (os.path.basename(chemin), len(pas)))
        ech.verifie(nb_vues >= 5, "references %d: %d vues de reference seulement" % (choix, nb_vues))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = lance_exemple(exe, ech, "gmsh")
    if rep is None:
        ech.fin()

    gmsh.initialize()
    gmsh.option.setNumber("General.Terminal", 0)
    msh = os.path.join(rep, "poutre_Gmsh.msh")
    if ech.verifie(os.path.exists(msh), "pas de fichier poutre_Gmsh.msh"):
        if ouvre(msh, ech):
            compte_maillage(msh, ech)
            ech.verifie(len(gmsh.view.getTags()) == 0, "le .msh porte des vues")

    pos = sorted(glob.glob(os.path.join(rep, "poutre_Gmsh", "*.pos")))
    attendus = sorted(os.path.join(rep, "poutre_Gmsh", "poutre_%s_Gmsh.pos" % g) for g in GRANDEURS)
    ech.verifie(pos == attendus, "fichiers .pos %s au lieu de %s" % ([os.path.basename(p) for p in pos],
                                                                      [os.path.basename(p) for p in attendus]))
    u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
    echelle = max(abs(c) for v in u for c in v)
    for p in pos:
        if not ouvre(p, ech):
            continue
        compte_maillage(p, ech)
        vues = gmsh.view.getTags()
        if not ech.verifie(len(vues) == 1, "%s: %d vues au lieu d'une" % (p, len(vues))):
            continue
        # Gmsh indexes the steps by their step tag: each increment drawn is one step, the
        # first at 0, with its values at its time
        remplis = pas_des_vues(p, ech)[0]
        ech.verifie(remplis == [(i - 1, i / INCREMENTS) for i in range(1, INCREMENTS + 1)],
                    "%s: pas (numero, temps) %s au lieu des increments 1 a %d aux pas 0 a %d"
                    % (p, remplis, INCREMENTS, INCREMENTS - 1))
        if p.endswith("_deplace_Gmsh.pos") and remplis:
            _, tags, data, _, ncomp = gmsh.view.getModelData(vues[0], remplis[-1][0])
            ech.verifie(ncomp == 3 and len(tags) == NOEUDS, "deplace: %d composantes, %d noeuds" % (ncomp, len(tags)))
            for t, d in zip(tags, data):
                for c in range(3):
                    ech.verifie(abs(d[c] - u[int(t) - 1][c]) <= 1e-9 * echelle,
                                "deplace: noeud %d composante %d = %r au lieu de %r" % (t, c + 1, d[c], u[int(t) - 1][c]))
    references(exe, ech)
    gmsh.finalize()
    print("%d fichiers .pos ouverts" % len(pos))
    ech.fin()


if __name__ == "__main__":
    main()
