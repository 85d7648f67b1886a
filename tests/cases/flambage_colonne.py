"""Linear buckling of a slender column of 20-node hexahedra with 27 points, clamped at
x = 0 and compressed by a pressure on its free end x = L. The section is b x h with
b < h, so the first mode bends in the direction of b (y). Checks:
- the first eigenvalue (critical factor of the applied load) within 1% of Euler's value
  for a clamped-free column, P_cr = pi^2 E I / (4 L^2), I = h b^3 / 12;
- its eigenvector is that first mode: the displacement along y of the cross-sections
  follows 1 - cos(pi x / 2 L), the z and x components stay small, the clamped nodes do
  not move;
- the second eigenvalue is the bending in the direction of h, four times the first
  (I ratio (h/b)^2 = 4), within 2%.
The clamped end holds every node along x and the axis lines of the section across, which
leaves the section its Poisson contraction as in the beam theory (holding every node in
all directions stiffens the foot of the column by about 1.4% with nu = 0.3).
The vector components of the .flamb follow the node numbers (x, y, z of node 1, then of
node 2, ...), the held components being 0 exactly."""
import math
import os
import re

import kvcases as kv

L, B, H = 20.0, 1.0, 2.0
NX = 10
E, NU = 200000.0, 0.3
PRESSION = 10.0


def lit_flamb(chemin):
    """[(valeur, [composantes])] of a .flamb file."""
    with open(chemin) as f:
        texte = f.read()
    paires = []
    motif = re.compile(r"valeur propre nb (\d+) = (\S+)\s+le vecteur propre :\s+Taille du vecteur : (\d+) \.\s+"
                       r"Composante\(s\) :\s+\{([^}]*)\}")
    for m in motif.finditer(texte):
        comp = [float(x) for x in m.group(4).split()]
        if len(comp) != int(m.group(3)):
            raise ValueError("taille du vecteur %s pour %d composantes" % (m.group(3), len(comp)))
        paires.append((float(m.group(2)), comp))
    return paires


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("flambage")
    coords, elements, refs = kv.genere_maillage.poutre(L, B, H, NX, 1, 1, True)
    # clamped end: every node held along x, the section's axis lines held across, so that
    # the section keeps its Poisson contraction as in the beam theory
    base = refs["N_ENC"]
    refs["N_ENC_Y"] = [n for n in base if abs(coords[n - 1][1] - B / 2) < 1e-9]
    refs["N_ENC_Z"] = [n for n in base if abs(coords[n - 1][2] - H / 2) < 1e-9]
    refs["N_ENC_X"] = [n for n in base if n not in refs["N_ENC_Y"] + refs["N_ENC_Z"]]
    maillage = kv.kor_lis(rep, "colonne", "COLONNE", coords, elements, "HEXAEDRE QUADRATIQUE _cm27pti", refs)
    texte = kv.commande(
        maillage,
        ("  E_POUTRE ACIER\n", "  ACIER ISOELAS\n    %r %r\n" % (E, NU)),
        "  E_POUTRE 7.8e-9\n",
        "  F_BOUT PRESSION %r\n" % PRESSION,
        "  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n",
        "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n",
        tete="TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2\n")
    kv.ecrit(os.path.join(rep, "colonne.info"), texte)
    code, sortie = kv.lance(exe, rep, "colonne")
    ech.verifie(not kv.rapport_sanitizer(sortie), "rapport du sanitizer\n" + sortie)
    ech.verifie("calcul des valeurs et vecteurs propres" in sortie, "pas de phase valeurs propres\n"
                + kv.fin_de_sortie(sortie))
    if ech.verifie(code == 0, "code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        paires = lit_flamb(os.path.join(rep, "colonne.flamb"))
        if ech.verifie(len(paires) == 2, "%d paires au lieu de 2" % len(paires)):
            force = PRESSION * B * H
            euler = math.pi ** 2 * E * (H * B ** 3 / 12) / (4 * L ** 2) / force
            l1, phi = paires[0]
            l2 = paires[1][0]
            ecart = (l1 - euler) / euler
            print("facteur critique %.6g, Euler %.6g, ecart %.3f %%" % (l1, euler, 100 * ecart))
            ech.verifie(abs(ecart) <= 0.01, "facteur %.6g au lieu de %.6g (ecart %.3f %%)" % (l1, euler, 100 * ecart))
            print("second facteur %.6g, rapport %.4f" % (l2, l2 / l1))
            ech.verifie(abs(l2 / l1 - 4.0) <= 0.08, "second facteur %.6g: rapport %.4f au lieu de 4" % (l2, l2 / l1))
            ech.verifie(len(phi) == 3 * len(coords), "%d composantes pour %d noeuds" % (len(phi), len(coords)))
            u = [phi[3 * i:3 * i + 3] for i in range(len(coords))]
            ech.verifie(all(u[n - 1][0] == 0.0 for n in base), "noeuds encastres deplaces selon x")
            # mean y displacement of each cross-section, normalised by the free end's
            sections = {}
            for (x, _, _), ui in zip(coords, u):
                sections.setdefault(round(x, 9), []).append(ui)
            xs = sorted(sections)
            moy = [sum(v[1] for v in sections[x]) / len(sections[x]) for x in xs]
            bout = moy[-1]
            ech.verifie(abs(bout) > 0., "mode nul au bout")
            if bout != 0.:
                ecart_mode = max(abs(m / bout - (1 - math.cos(math.pi * x / (2 * L)))) for x, m in zip(xs, moy))
                print("ecart au mode d'Euler %.4f" % ecart_mode)
                ech.verifie(ecart_mode <= 0.02, "forme du mode: ecart %.4f" % ecart_mode)
                autres = max(max(abs(v[0]), abs(v[2])) for v in u)
                ech.verifie(autres <= 0.2 * abs(bout), "composantes x, z %.4g pour y %.4g" % (autres, bout))
    ech.fin()


if __name__ == "__main__":
    main()
