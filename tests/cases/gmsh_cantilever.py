"""The example cantilever (examples/cantilever) run in a fresh folder: Gmsh 4.8 opens its
.msh and every .pos with no error through its Python module, with the expected node and
element counts, one view per result file and one step per increment drawn; the last step
of the deformed-shape view holds the displacements of the end-of-run file."""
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


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("gmsh")
    for f in FICHIERS:
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    if not ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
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
        # Gmsh indexes the steps by their step tag, the increment number: increment 0
        # carries no data, each increment drawn one set of values at its time
        pas = int(gmsh.option.getNumber("View[%d].NbTimeStep" % gmsh.view.getIndex(vues[0])))
        remplis = []
        for n in range(pas):
            _, tags, _, temps, _ = gmsh.view.getModelData(vues[0], n)
            if len(tags):
                remplis.append((n, temps))
        ech.verifie(remplis == [(i, i / INCREMENTS) for i in range(1, INCREMENTS + 1)],
                    "%s: pas (numero, temps) %s au lieu des increments 1 a %d" % (p, remplis, INCREMENTS))
        if p.endswith("_deplace_Gmsh.pos") and remplis:
            _, tags, data, _, ncomp = gmsh.view.getModelData(vues[0], remplis[-1][0])
            ech.verifie(ncomp == 3 and len(tags) == NOEUDS, "deplace: %d composantes, %d noeuds" % (ncomp, len(tags)))
            for t, d in zip(tags, data):
                for c in range(3):
                    ech.verifie(abs(d[c] - u[int(t) - 1][c]) <= 1e-9 * echelle,
                                "deplace: noeud %d composante %d = %r au lieu de %r" % (t, c + 1, d[c], u[int(t) - 1][c]))
    gmsh.finalize()
    print("%d fichiers .pos ouverts" % len(pos))
    ech.fin()


if __name__ == "__main__":
    main()
