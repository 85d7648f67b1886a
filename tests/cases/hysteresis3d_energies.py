"""The energies of HYSTERESIS_3D (added to a spherical ISOELAS) over loops that close, on a
block, a membrane in plane stress and a bar in LOI_CONTRAINTES_PLANES_DOUBLE: the energies the
points write (Gmsh views energie_elastique and dissipation_plastique) against the work of the
internal forces of the run's energy lines (AFFICHE_INCR_ENERGIE 1).

The end at x = L moves by e0 L c(t) along c 0 -> 1 -> 0.2 -> 1 -> 1.5 (the loop opened at 1 closes
at the end of the third leg) or 0 -> 1 -> 0.2 -> 1.5 (it closes inside the last). Rows: the three
families x both resolutions x both managements of the memory x one increment per leg and
increments of 0.05 (not the membrane with the loop closing at the end of one increment: its
wrapper's local Newton does not converge on that step, which is cut).

- At the end of every increment the points' elastic energy plus dissipation, times the volume,
  is the work of the internal forces: the law's strain against the positions' (the finite
  strains, 3 times the largest strain of the energy) and the printed digits. Each sub-step
  added the stress at its end on its strain: on the block with Runge-Kutta in one increment per
  leg, 1.5808 for the run's 0.8254 at c = 1 and 2.8109 for 0.8254 after the loop, and the loop
  closing at the end of a step dissipated nothing.
- Over the closed loop (t = 1 to 3, the same state) the elastic energy comes back and the
  dissipation grows by the loop's area, the work of the internal forces over it; past the loop
  the energies of the last leg are those of the path without the loop."""
import os
import re

import kvcases as kv
import hysteresis3d_fermeture as hf

CHEMINS = {"fin de pas": [(0., 0.), (1., 1.), (2., 0.2), (3., 1.), (4., 1.5)],
           "dans le pas": [(0., 0.), (1., 1.), (2., 0.2), (3., 1.5)],
           "sans boucle": [(0., 0.), (1., 1.), (2., 1.5)]}
VOLUME = {"bloc": hf.L ** 3, "membrane": hf.L ** 2, "barre": 100. * hf.L}
CVISU = ("debut_fichier_commande_visu\ndebut_visualisation_Gmsh\n debut_maillage_initial\n  actif 1\n"
         " fin_maillage_initial\n debut_isovaleur_Gmsh\n  actif 1\n  1\n"
         "  debut_tableau_ddl_aux_elements energie_elastique dissipation_plastique fin_tableau_ddl_aux_elements\n"
         " fin_isovaleur_Gmsh\nfin_visualisation_Gmsh\nfin_fichier_commande_visu\n")


def vue(chemin, nom):
    """The mean over the points of the scalar view nom, at each step."""
    with open(chemin) as f:
        texte = f.read()
    pas = []
    for bloc in re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s"\s*\n(.*?)\$EndNodeData' % re.escape(nom), texte, re.S):
        lignes = bloc.split("\n")
        nr = int(lignes[0])
        ni = int(lignes[1 + nr])
        nb = [int(v) for v in lignes[2 + nr:2 + nr + ni]][2]
        v = [float(l.split()[1]) for l in lignes[2 + nr + ni:2 + nr + ni + nb]]
        pas.append(sum(v) / len(v))
    return pas


def travail_interne(sortie):
    """The last int= of the energy lines of each increment."""
    w = []
    for bloc in re.split(r"INCREMENT DE CHARGE :", sortie)[1:]:
        v = re.findall(r"energies: int= (\S+)", bloc)
        if v:
            w.append(float(v[-1]))
    return w


def lance(exe, ech, famille, resolution, aide, dt, chemin):
    """Checks the row; returns (the work, the elastic energies, the dissipations) of its
    increments, or None."""
    quoi = "%s, resolution %d%s, %s, pas %g" % (famille, resolution, ", fct aide" if aide else "", chemin, dt)
    hf.CHEMINS[chemin] = CHEMINS[chemin]
    texte = hf.texte(famille, resolution, aide, dt, chemin)
    texte = texte.replace("resultats\n", "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n"
                          "para_energie\n  AFFICHE_INCR_ENERGIE 1\nresultats\n")
    rep = kv.dossier("hysteresis3d_energies")
    kv.ecrit(os.path.join(rep, "h.info"), texte)
    kv.ecrit(os.path.join(rep, "h.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "h")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, sortie))
    if not ech.verifie(code == 0, "%s: code %d\n%s" % (quoi, code, kv.fin_de_sortie(sortie))):
        return None
    nb_pas = int(round(CHEMINS[chemin][-1][0] / dt))
    try:
        el = vue(os.path.join(rep, "h_Gmsh", "h_energie_elastique_pti_Gmsh.pos"), "energie_elastique")
        di = vue(os.path.join(rep, "h_Gmsh", "h_dissipation_plastique_pti_Gmsh.pos"), "dissipation_plastique")
    except (OSError, ValueError) as e:
        ech.verifie(False, "%s: vues non ecrites: %s" % (quoi, e))
        return None
    w = travail_interne(sortie)
    if not ech.verifie(len(el) == nb_pas and len(di) == nb_pas and len(w) == nb_pas,
                       "%s: %d, %d vues et %d lignes d'energie pour %d pas" % (quoi, len(el), len(di), len(w), nb_pas)):
        return None
    V = VOLUME[famille]
    # the finite strains: the law's Almansi strain moves as the positions' to 3 times the
    # largest strain (1.5 e0), relative; and the 8 printed digits
    tol = (3. * 1.5 * hf.E0 + 1.e-7) * max(abs(x) for x in w)
    ecart = max(abs((e + d) * V - x) for e, d, x in zip(el, di, w))
    ech.verifie(ecart <= tol, "%s: energies des points et travail interne a %.3g (tolerance %.3g)\n%s"
                % (quoi, ecart, tol, [((e + d) * V, x) for e, d, x in zip(el, di, w)]))
    ech.verifie(all(b >= a - tol / V for a, b in zip(di, di[1:])), "%s: la dissipation decroit %s" % (quoi, di))
    if chemin == "fin de pas":
        i1, i3 = int(round(1. / dt)) - 1, int(round(3. / dt)) - 1
        aire = w[i3] - w[i1]
        ech.verifie(abs(el[i3] - el[i1]) * V <= tol, "%s: energie elastique %.8g apres la boucle, %.8g avant"
                    % (quoi, el[i3] * V, el[i1] * V))
        ech.verifie(abs((di[i3] - di[i1]) * V - aire) <= tol, "%s: dissipation %.8g sur la boucle, aire %.8g"
                    % (quoi, (di[i3] - di[i1]) * V, aire))
    print("%s: travail %.8g, elastique %.8g, dissipation %.8g" % (quoi, w[-1], el[-1] * V, di[-1] * V))
    if chemin == "fin de pas":
        # past the loop, the path goes on as if it had never been opened: the energies of its
        # last leg are those of the path without the loop (the equivalent strain was carried on
        # from the inner branch: 0.598 dissipated for 0.851 on the block with Runge-Kutta and the
        # aide function in small steps)
        sans = lance(exe, ech, famille, resolution, aide, dt, "sans boucle")
        if sans:
            i1 = int(round(1. / dt)) - 1
            i3 = int(round(3. / dt)) - 1
            ech.verifie(abs(el[-1] - sans[1][-1]) * V <= tol,
                        "%s: energie elastique %.8g, sans la boucle %.8g" % (quoi, el[-1] * V, sans[1][-1] * V))
            ech.verifie(abs((di[-1] - di[i3]) - (sans[2][-1] - sans[2][i1])) * V <= tol,
                        "%s: dissipation de la derniere branche %.8g, sans la boucle %.8g"
                        % (quoi, (di[-1] - di[i3]) * V, (sans[2][-1] - sans[2][i1]) * V))
    return w, el, di


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for resolution in (1, 2):
        for aide in (False, True):
            for famille in ("bloc", "membrane", "barre"):
                for chemin, dt in (("fin de pas", 1.), ("dans le pas", 1.), ("fin de pas", 0.05)):
                    if famille == "membrane" and chemin == "fin de pas" and dt == 1.:
                        continue
                    lance(exe, ech, famille, resolution, aide, dt, chemin)
    ech.fin()


if __name__ == "__main__":
    main()
