"""A square membrane in pure shear that wrinkles: LOI_CRITERE PLISSEMENT_MEMBRANE over
LOI_CONTRAINTES_PLANES over ISOELAS (E, nu), against the same membrane without the criterion.

The square [0, 1] x [0, 1], 0.01 thick, is meshed in 3 x 3 membrane quadrangles (QUADRANGLE
LINEAIRE in a space of dimension 3, the inner nodes moved off the grid). Every node is moved
by the pure shear u = (gamma / 2) (y, x, 0), gamma = 1e-4 (engineering shear), in one
increment: the field is homogeneous, so every integration point sees the same strain, whose
principal strains are +gamma/2 along the diagonal t = (1, 1) / sqrt(2) and -gamma/2 across
it, along c = (1, -1) / sqrt(2). Every node is imposed: a wrinkled membrane has no stiffness
across its wrinkles, so an inner node left free would be held by nothing along them (the
Newton of such a run does not converge). Both runs are geometrically nonlinear; at this
strain they depart from the linear figures below by about gamma, hence the tolerance
TOLERANCE.

1. Without the criterion, plane-stress Hooke: sigma = E / (1 + nu) eps, that is principal
   stresses +-E gamma / (2 (1 + nu)) along t and c, sigma_xy = E gamma / (2 (1 + nu)) and
   sigma_xx = sigma_yy = 0.
2. With the criterion, the smaller principal stress is a compression, so every point is
   wrinkled once (INDIC_CAL_PLIS 3): the membrane carries only the uniaxial stress
   s = E gamma / 2 along t (the strain along t times E, the strain across being free) and
   none across. In the x-y frame this is s t t^T, so sigma_xx = sigma_yy = sigma_xy = s / 2.
   The unit wrinkle frame the law writes (DIRECTION_PLI_NORMEE, Gmsh views at the nodes of
   the particular quantities) has its first vector along t, the tension diagonal along which
   the wrinkles lie, and its second along c; DIRECTION_PLI is that frame times the wrinkle
   strains: its first vector is the strain across the wrinkles, -gamma / 2, times t.

The Cauchy stress of every integration point is read from the .res (POINTS_INTEGRATION):
its components in the local orthonormal frame of the membrane, which for a flat membrane of
normal +z is (-x, -y), so that they are the x-y components, and its principal stresses.
"""
import math
import os
import re

import kvcases as kv

E, NU = 210000.0, 0.3
GAMMA = 1e-4
H0 = 0.01
N = 3
TOLERANCE = 1e-3

# the plane-stress wrapper after its keyword
PLANE = ("      NEWTON_LOCAL avec_parametres_de_reglage_\n"
         "        nb_iteration_maxi_ 20  nb_dichotomie_maxi_ 20\n"
         "        tolerance_residu_ 1.e-8  tolerance_residu_rel_ 1.e-10\n"
         "      fin_parametres_reglage_Algo_Newton_\n"
         "      ISOELAS\n"
         "        %r %r\n"
         "    fin_loi_contrainte_plane\n" % (E, NU))


def materiau(critere):
    """The entry of the material TOILE: the plane-stress wrapper, inside LOI_CRITERE when
    critere."""
    if not critere:
        return "  TOILE LOI_CONTRAINTES_PLANES\n" + PLANE
    return ("  TOILE LOI_CRITERE\n"
            "    TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE\n"
            "    LOI_CONTRAINTES_PLANES\n" + PLANE +
            "    fin_loi_interne\n"
            "  fin_loi_critere\n")


CVISU = """debut_fichier_commande_visu
debut_visualisation_Gmsh
 debut_maillage_initial
  actif 1
  visualisation_references_sur_les_maillages_ 0
 fin_maillage_initial
 debut_isovaleur_Gmsh
  actif 1
  1
  deb_list_GrandParticuliere_element DIRECTION_PLI DIRECTION_PLI_NORMEE INDIC_CAL_PLIS fin_list_GrandParticuliere_element
 fin_isovaleur_Gmsh
fin_visualisation_Gmsh
fin_fichier_commande_visu
"""


def vue_vecteurs(chemin, nom):
    """{node: (x, y, z)} of the last step of the 3-component $NodeData view nom of a Gmsh file."""
    with open(chemin) as f:
        texte = f.read()
    blocs = re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s"\s*\n(.*?)\$EndNodeData' % re.escape(nom), texte, re.S)
    if not blocs:
        raise ValueError("%s: pas de vue %s" % (chemin, nom))
    lignes = blocs[-1].split("\n")
    nr = int(lignes[0])
    ni = int(lignes[1 + nr])
    entiers = [int(v) for v in lignes[2 + nr:2 + nr + ni]]
    if entiers[1] != 3:
        raise ValueError("%s: vue %s a %d composantes" % (chemin, nom, entiers[1]))
    return {int(l.split()[0]): tuple(float(x) for x in l.split()[1:4])
            for l in lignes[2 + nr + ni:2 + nr + ni + entiers[2]]}


def lit_res_membrane(chemin):
    """The stresses of every point of a .res of membranes: the 'Contraintes Cauchy dans repere
    orthonorme local' blocks as 3x3 lists (x-y components, zero across the membrane), and the
    'Contraintes principales' blocks as (SigI, SigII)."""
    with open(chemin) as f:
        lignes = [l for l in f.read().splitlines() if l.strip()]
    tenseurs, principales = [], []
    for i, l in enumerate(lignes):
        if "Contraintes Cauchy dans repere orthonorme local" in l:
            s11, s22, s12, s21 = [float(x) for x in lignes[i + 2].split()]
            tenseurs.append([[s11, s12, 0.0], [s21, s22, 0.0], [0.0, 0.0, 0.0]])
        elif l.strip() == "Contraintes principales":
            principales.append(tuple(float(x) for x in lignes[i + 2].split()[:2]))
    return tenseurs, principales


def lance(exe, ech, critere):
    """Runs the membrane; returns (stresses of the points, the quantities written) or None."""
    nom = "plissement" if critere else "sans_critere"
    rep = kv.dossier("membrane_" + nom)
    coords, elements, refs = kv.plaque(1.0, 1.0, N, N, decalee=True)
    noms = ["N_TOUT", "E_TOUT"]
    lignes = []
    for n, (x, y) in enumerate(coords, 1):
        refs["N_%d" % n] = [n]
        noms.append("N_%d" % n)
        lignes.append("  N_%d 'UX= %.17g' 'UY= %.17g'\n" % (n, GAMMA / 2 * y, GAMMA / 2 * x))
    maillage = kv.ecrit_plaque(rep, "toile", "TOILE", coords, elements, "QUADRANGLE LINEAIRE", refs, noms, z=True)
    texte = kv.commande(
        maillage, ("  E_TOUT TOILE\n", materiau(critere)),
        "  E_TOUT 1.e-9\nepaisseurs\n  E_TOUT %r\n" % H0, "", "".join(lignes) + "  N_TOUT UZ\n",
        "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-9\n  SAUVEGARDE 0\n",
        apres_controle="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n" if critere else "",
        resultats="resultats\n  COPIE 0\n  POINTS_INTEGRATION E_TOUT\n  Cauchy_global Sigma_principale\n",
        tete="dimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n")
    kv.ecrit(os.path.join(rep, "toile.info"), texte)
    if critere:
        kv.ecrit(os.path.join(rep, "toile.CVisu"), CVISU)
    code, sortie = kv.lance(exe, rep, "toile")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    sig, principales = lit_res_membrane(os.path.join(rep, "toile.res"))
    if not ech.verifie(len(sig) == len(principales) == 4 * len(elements),
                       "%s: %d points de contrainte, %d de contraintes principales dans le .res au lieu de %d"
                       % (nom, len(sig), len(principales), 4 * len(elements))):
        return None
    quantites = {}
    if critere:
        g = os.path.join(rep, "toile_Gmsh")
        try:
            for q in ("DIRECTION_PLI", "DIRECTION_PLI_NORMEE"):
                for k in (1, 2):
                    quantites["%s_%d" % (q, k)] = vue_vecteurs(
                        os.path.join(g, "toile_%s_particulier_pti_Gmsh.pos" % q), "%s_%d" % (q, k))
            quantites["INDIC_CAL_PLIS"] = kv.vue_gmsh(
                os.path.join(g, "toile_INDIC_CAL_PLIS_particulier_pti_Gmsh.pos"), "INDIC_CAL_PLIS")
        except (OSError, ValueError) as e:
            ech.verifie(False, "%s: grandeurs du critere non ecrites: %s" % (nom, e))
    return sig, principales, quantites, len(coords)


def uniaxiale(s, n):
    """The 3x3 tensor s n n^T."""
    return [[s * n[i] * n[j] for j in range(3)] for i in range(3)]


def somme(a, b):
    return [[a[i][j] + b[i][j] for j in range(3)] for i in range(3)]


def verifie_contraintes(ech, nom, sig, principales, attendu, principales_attendues):
    """Every point against the expected x-y tensor and principal stresses (larger first)."""
    echelle = E * GAMMA / 2
    pire = max(abs(s[i][j] - attendu[i][j]) for s in sig for i in range(3) for j in range(3))
    for p, (s, sp) in enumerate(zip(sig, principales), 1):
        for i in range(3):
            for j in range(3):
                ech.verifie(abs(s[i][j] - attendu[i][j]) <= TOLERANCE * echelle,
                            "%s: point %d sigma%d%d = %.10g au lieu de %.10g"
                            % (nom, p, i + 1, j + 1, s[i][j], attendu[i][j]))
        ech.verifie(all(abs(a - b) <= TOLERANCE * echelle for a, b in zip(sp, principales_attendues)),
                    "%s: point %d contraintes principales %s au lieu de %s" % (nom, p, sp, principales_attendues))
        pire = max([pire] + [abs(a - b) for a, b in zip(sp, principales_attendues)])
    print("%s: %d points, sigma11 %.8g sigma22 %.8g sigma12 %.8g (attendus %.8g %.8g %.8g), principales %.8g %.8g"
          " (attendues %.8g %.8g), ecart maximal %.3g de E gamma / 2 = %.6g"
          % (nom, len(sig), sig[0][0][0], sig[0][1][1], sig[0][0][1], attendu[0][0], attendu[1][1], attendu[0][1],
             principales[0][0], principales[0][1], principales_attendues[0], principales_attendues[1],
             pire / echelle, echelle))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    t = (1 / math.sqrt(2), 1 / math.sqrt(2), 0.0)
    c = (1 / math.sqrt(2), -1 / math.sqrt(2), 0.0)

    r = lance(exe, ech, False)
    if r:
        s = E * GAMMA / (2 * (1 + NU))
        verifie_contraintes(ech, "sans critere", r[0], r[1], somme(uniaxiale(s, t), uniaxiale(-s, c)), (s, -s))

    r = lance(exe, ech, True)
    if r:
        sig, principales, q, nb_noeuds = r
        s = E * GAMMA / 2
        verifie_contraintes(ech, "PLISSEMENT_MEMBRANE", sig, principales, uniaxiale(s, t), (s, 0.0))
        if q:
            indic = q["INDIC_CAL_PLIS"]
            ech.verifie(len(indic) == nb_noeuds and all(v == 3 for v in indic.values()),
                        "INDIC_CAL_PLIS aux noeuds %s au lieu de 3 (un pli)" % sorted(set(indic.values())))
            # the frame: unit vectors along t then c (up to their sign), the same at every node
            for k, axe in ((1, t), (2, c)):
                v = q["DIRECTION_PLI_NORMEE_%d" % k]
                ech.verifie(len(v) == nb_noeuds, "DIRECTION_PLI_NORMEE_%d a %d noeuds" % (k, len(v)))
                for n, d in sorted(v.items()):
                    norme = math.sqrt(sum(x * x for x in d))
                    ps = sum(a * b for a, b in zip(d, axe))
                    ech.verifie(abs(norme - 1) <= 1e-6 and abs(abs(ps) - 1) <= TOLERANCE,
                                "noeud %d: DIRECTION_PLI_NORMEE_%d %s, norme %.9g, produit avec %s %.9g"
                                % (n, k, d, norme, axe, ps))
            # the wrinkle strain across the wrinkles, -gamma / 2, along the first vector; none along the second
            for n, d in sorted(q["DIRECTION_PLI_1"].items()):
                normee = q["DIRECTION_PLI_NORMEE_1"][n]
                eps = sum(a * b for a, b in zip(d, normee))
                ech.verifie(abs(eps + GAMMA / 2) <= TOLERANCE * GAMMA / 2
                            and max(abs(d[i] - eps * normee[i]) for i in range(3)) <= 1e-6 * GAMMA,
                            "noeud %d: DIRECTION_PLI_1 %s, deformation de pli %.9g au lieu de %.9g"
                            % (n, d, eps, -GAMMA / 2))
            for n, d in sorted(q["DIRECTION_PLI_2"].items()):
                ech.verifie(max(abs(x) for x in d) <= 1e-6 * GAMMA, "noeud %d: DIRECTION_PLI_2 %s non nul" % (n, d))
            n1 = min(q["DIRECTION_PLI_NORMEE_1"])
            print("PLISSEMENT_MEMBRANE: noeud %d, INDIC_CAL_PLIS %g, direction du pli %s, DIRECTION_PLI_1 %s"
                  % (n1, indic.get(n1, 0), q["DIRECTION_PLI_NORMEE_1"][n1], q["DIRECTION_PLI_1"][n1]))
    ech.fin()


if __name__ == "__main__":
    main()
