"""Every load kind on every kind of reference (nodes, edges, faces, elements), on one element
of each family in the dimensions it takes: bars, the plane beam, plane quadrangles,
axisymmetric quadrangles and bars, membranes, SFE shells, hexahedra.

Every node is held, so that the resultant of the supports (the torsor of N_T in the .reac)
is the resultant of the load. Each row either:
  - runs to its end with exit code 0 and that resultant (the closed form of the load times
    the length, area or volume it acts on; in axisymmetry the surface or volume swept about
    the axis), or
  - is refused while the command file is read, with exit code 1, before any increment,
    naming the load kind, the reference, the file and the line of the record.
No row may crash, end on another code, or be refused once the calculation has started.
The rows whose reference is the first of a kind the load may take run again as an explicit
dynamic calculation of 10 steps to t = 0.01, whose supports carry 0.01 of the load (the
load factor grows from 0 at t = 0 to 1 at t = 1).
With a sanitized KVpp only the rows of the plane quadrangle, the axisymmetric quadrangle,
the plane beam and the hexahedron run, each load on the first reference its kind may take:
they pass through every refusal of the dimensions and of the element kinds, and through the
loads computed in 2D, in axisymmetry and in 3D.
"""
import concurrent.futures
import math
import os

import kvcases as kv

SORTES = ("PONCTUELLE", "TORSEUR_PONCT", "UNIFORME", "PRESSION", "PRESSDIR", "PHYDRO", "P_HYDRODYNA",
          "LINEIQUE", "LINEIC_SUIVEUSE", "VOLUMIQUE")
REFS = ("N_T", "A_1", "F_1", "E_1")
PI = math.pi


class Modele:
    """One element: its mesh, its data, and the measures its loads act on."""

    def __init__(self, nom, dim, ligne, noeuds, loi, donnees, axi=False, faces=True, aretes=1, L=0., A=0.,
                 n=None, V=0.):
        self.nom, self.dim, self.ligne, self.noeuds, self.loi, self.donnees = nom, dim, ligne, noeuds, loi, donnees
        self.axi, self.faces, self.L, self.A, self.n, self.V = axi, faces, L, A, n, V
        self.dima = 2 if axi else dim

    def direction(self):
        """The load direction: along the last free axis, downwards (axial in axisymmetry)."""
        v = [0.] * self.dim
        v[self.dima - 1] = -1.
        return v

    def kor(self):
        t = "nom_maillage M\nnoeuds\n  %d NOEUDS\n" % len(self.noeuds)
        for i, x in enumerate(self.noeuds):
            t += "  %d %s\n" % (i + 1, " ".join(repr(float(c)) for c in x))
        # a lone SFE3 triangle is its own neighbour on its three sides
        sommets = " ".join(str(i + 1) for i in range(len(self.noeuds)))
        if self.ligne.startswith("TRIANGLE SFE"):
            sommets += " " + sommets
        return t + "elements\n  1 ELEMENTS\n  1 %s %s\n" % (self.ligne, sommets)

    def lis(self):
        t = " N_T %s\n A_1 1 1\n E_1 1\n" % " ".join(str(i + 1) for i in range(len(self.noeuds)))
        return t + (" F_1 1 1\n" if self.faces else "")

    def centre(self):
        return [sum(x[c] for x in self.noeuds) / len(self.noeuds) for c in range(self.dim)]


CARRE = [(0., 0.), (2., 0.), (2., 2.), (0., 2.)]
ANNEAU = [(1., 0., 0.), (3., 0., 0.), (3., 2., 0.), (1., 2., 0.)]
CUBE = [(0., 0., 0.), (2., 0., 0.), (2., 2., 0.), (0., 2., 0.), (0., 0., 2.), (2., 0., 2.), (2., 2., 2.),
        (0., 2., 2.)]
ELAS1D = "ISOELAS1D\n    1000. 0.3\n"
ELAS2D = "ISOELAS2D_C\n    1000. 0.3\n"
ELAS3D = "ISOELAS\n    1000. 0.3\n"

# the edge 1-2 of the ring sweeps pi (3^2 - 1^2); the ring, 2 pi r_G A
MODELES = [
    Modele("barre_1D", 1, "POUT BIE1", [(0.,), (2.,)], ELAS1D, "sections\n  E_1 0.5\n", faces=False, L=2., V=1.),
    Modele("barre_2D", 2, "POUT BIE1", [(0., 0.), (2., 0.)], ELAS1D, "sections\n  E_1 0.5\n", faces=False, L=2.,
           V=1.),
    Modele("barre_3D", 3, "POUT BIE1", [(0., 0., 0.), (2., 0., 0.)], ELAS1D, "sections\n  E_1 0.5\n", faces=False,
           L=2., V=1.),
    Modele("poutre_PS1", 2, "PS1 CUBIQUE", [(0., 0.), (1., 0.), (2., 0.)], ELAS1D,
           "epaisseurs\n  E_1 0.2\nlargeurs\n  E_1 0.5\n", faces=False, L=2., V=0.2),
    Modele("plan", 2, "QUADRANGLE LINEAIRE", CARRE, ELAS2D, "epaisseurs\n  E_1 0.5\n", L=2., A=4., V=2.),
    Modele("axi", 3, "QUAD_AXI LINEAIRE", ANNEAU, ELAS3D, "", axi=True, L=8. * PI, A=8. * PI, n=(0., -1., 0.),
           V=16. * PI),
    Modele("barre_axi", 3, "SEG_AXI BIE1", ANNEAU[:2], ELAS2D, "epaisseurs\n  E_1 0.5\n", axi=True, faces=False,
           L=8. * PI, A=8. * PI, n=(0., -1., 0.), V=4. * PI),
    Modele("membrane", 3, "QUADRANGLE LINEAIRE", [x + (0.,) for x in CARRE], ELAS2D, "epaisseurs\n  E_1 0.5\n",
           L=2., A=4., n=(0., 0., 1.), V=2.),
    Modele("coque_SFE3", 3, "TRIANGLE SFE3", [(0., 0., 0.), (2., 0., 0.), (0., 2., 0.)], ELAS2D,
           "epaisseurs\n  E_1 0.5\n", L=2., A=2., n=(0., 0., 1.), V=1.),
    Modele("hexaedre", 3, "HEXAEDRE LINEAIRE", CUBE, ELAS3D, "", L=2., A=4., n=(0., 0., -1.), V=8.),
]


def charge(m, sorte):
    """The record of a load of kind sorte (reference left as %s), and its resultant when the
    reference is the one the kind takes."""
    v = m.direction()
    vt = " ".join(repr(c) for c in v)
    nb = len(m.noeuds)
    fois = lambda s: [s * c for c in v]  # noqa: E731
    if sorte == "PONCTUELLE":
        return "PONCTUELLE " + vt, fois(nb)
    if sorte == "TORSEUR_PONCT":
        c = " ".join(repr(x) for x in m.centre())
        return "TORSEUR_PONCT Re= %s Mo= %s centre_= %s" % (vt, " ".join("0." for _ in v), c), v
    if sorte in ("UNIFORME", "PRESSDIR"):
        return sorte + " " + vt, fois(m.A)
    if sorte == "PRESSION":
        return "PRESSION 1.", [-m.A * c for c in (m.n or [0.] * m.dim)]
    if sorte == "PHYDRO":
        # free surface at the distance 1 from the face, on the side of its normal: depth 1
        N = m.n or [-c for c in v]
        P = [N[c] * 1. for c in range(m.dim)]
        if m.nom == "hexaedre":
            P = [0., 0., -1.]
        return ("PHYDRO %s %s 1." % (" ".join(repr(float(c)) for c in N), " ".join(repr(c) for c in P)),
                [-m.A * c for c in N])
    if sorte == "P_HYDRODYNA":
        return "P_HYDRODYNA NULL NULL NULL 1.", [0.] * m.dim
    if sorte in ("LINEIQUE", "LINEIC_SUIVEUSE"):
        return sorte + " " + vt, fois(m.L)
    return "VOLUMIQUE " + vt, fois(m.V)


TEMPS_EXPLICITE = 0.01


def info(m, record, calcul="non_dynamique"):
    controle = "  DELTAt 1.\n  TEMPSFIN 1.\n"
    if calcul == "dynamique_explicite":
        controle = "  DELTAt %r\n  TEMPSFIN %r\n" % (TEMPS_EXPLICITE / 10., TEMPS_EXPLICITE)
    return ("dimension %d\nTYPE_DE_CALCUL\n%s\n< m.kor\n< m.lis\nchoix_materiaux\n  E_1 MAT\n"
            "materiaux\n  MAT %smasse_volumique\n  E_1 1.\n%scharges\n  %s\nblocages\n  N_T %s\n"
            "controle\n%s  ITERATIONS 10\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (m.dim, calcul, m.loi, m.donnees, record, " ".join(("UX", "UY", "UZ")[:m.dima]), controle))


def une_ligne(exe, m, sorte, ref, calcul="non_dynamique"):
    rep = kv.dossier("charges_references")
    record_sans_ref, attendu = charge(m, sorte)
    if calcul == "dynamique_explicite":
        attendu = [TEMPS_EXPLICITE * c for c in attendu]
    record = "%s %s" % (ref, record_sans_ref)
    texte = info(m, record, calcul)
    kv.ecrit(os.path.join(rep, "m.kor"), m.kor())
    kv.ecrit(os.path.join(rep, "m.lis"), m.lis())
    kv.ecrit(os.path.join(rep, "m.info"), texte)
    ligne = texte.splitlines().index("  " + record) + 1
    code, sortie = kv.lance(exe, rep, "m", attente=120)
    return m, sorte, ref + ("" if calcul == "non_dynamique" else " explicite"), ligne, attendu, code, sortie, \
        kv.resultante_reac(rep)


# the first reference a kind may take (faces, else edges, for the kinds on faces)
PREMIERE = {"PONCTUELLE": "N_T", "TORSEUR_PONCT": "N_T", "LINEIQUE": "A_1", "LINEIC_SUIVEUSE": "A_1",
            "VOLUMIQUE": "E_1"}
MODELES_SANITISES = ("plan", "axi", "poutre_PS1", "hexaedre")


# Options and values read on the load's record that the model cannot take: each row is
# refused while the file is read (in the first part, or in a further part after
# _suite_point_info_), naming the reference, the words given, the file and the line.
# (model, reference, record, part, words of the message)
REFUS_LECTURE = [
    ("hexaedre", "F_1", "PRESSION 1. Fonction_nD_CHARGE: fzz", 1, ("fzz", "Fonction_nD_CHARGE:")),
    ("hexaedre", "F_1", "PRESSION 1. Fonction_nD_CHARGE: fzz", 2, ("fzz", "Fonction_nD_CHARGE:")),
    ("plan", "N_T", "PONCTUELLE 0. -1. TEMPS_MINI= fct_nD: fzz", 1, ("fzz", "TEMPS_MINI=")),
    ("axi", "A_1", "LINEIQUE 0. -1. 0. TEMPS_MAXI= fct_nD: fzz", 2, ("fzz", "TEMPS_MAXI=")),
    ("membrane", "E_1", "VOLUMIQUE 0. 0. -1. Fonction_nD_CHARGE: fzz", 2, ("fzz", "Fonction_nD_CHARGE:")),
    ("hexaedre", "N_T", "TORSEUR_PONCT Re= Fonction_nD_Re: fzz Mo= 0. 0. 0. centre_= 1. 1. 1.", 1,
     ("fzz", "Fonction_nD_Re:")),
    ("hexaedre", "N_T", "TORSEUR_PONCT Re= 0. 0. -1. Mo= Fonction_nD_Mo: fzz centre_= 1. 1. 1.", 1,
     ("fzz", "Fonction_nD_Mo:")),
    ("hexaedre", "N_T", "TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= Fonction_nD_centre_: fzz", 1,
     ("fzz", "Fonction_nD_centre_:")),
    ("hexaedre", "N_T", "TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= 1. 1. 1. Fonction_nD_Poids: fzz", 2,
     ("fzz", "Fonction_nD_Poids:")),
    # in axisymmetry the forces lie in the plane (x,y) and the moments about z
    ("axi", "N_T", "PONCTUELLE 0. 1. 1.", 1, ("composante z", "PONCTUELLE")),
    ("barre_axi", "N_T", "PONCTUELLE 0. -1. 2.", 2, ("composante z", "PONCTUELLE")),
    ("axi", "N_T", "TORSEUR_PONCT Re= 0. -1. 1. Mo= 0. 0. 0. centre_= 2. 1. 0.", 1,
     ("composante z de Re=", "TORSEUR_PONCT")),
    ("axi", "N_T", "TORSEUR_PONCT Re= 0. -1. 0. Mo= 1. 0. 0. centre_= 2. 1. 0.", 1,
     ("composante x de Mo=", "TORSEUR_PONCT")),
    ("barre_axi", "N_T", "TORSEUR_PONCT Re= 0. -1. 0. Mo= 0. 1. 0. centre_= 2. 0. 0.", 1,
     ("composante y de Mo=", "TORSEUR_PONCT")),
    # a torsor outside dimension 3, its vectors written with 3 components
    ("plan", "N_T", "TORSEUR_PONCT Re= 0. -1. 0. Mo= 0. 0. 0. centre_= 1. 1. 0.", 1, ("TORSEUR_PONCT", "dimension 3")),
    ("barre_1D", "N_T", "TORSEUR_PONCT Re= 0. 0. -1. Mo= 0. 0. 0. centre_= 1. 0. 0.", 1,
     ("TORSEUR_PONCT", "dimension 3")),
    ("poutre_PS1", "N_T", "TORSEUR_PONCT Re= 0. -1. 0. Mo= 0. 0. 1. centre_= 1. 0. 0.", 2,
     ("TORSEUR_PONCT", "dimension 3")),
]
# what the axisymmetric model carries runs: the moment about z
CALCULS_AXI = [("axi", "TORSEUR_PONCT Re= 0. -1. 0. Mo= 0. 0. 0.5 centre_= 2. 1. 0.", [0., -1.])]


def une_ligne_refusee(exe, m, ref, record, partie):
    rep = kv.dossier("charges_references_refus")
    ligne_charge = "  %s %s" % (ref, record)
    if partie == 1:
        texte = info(m, ligne_charge.strip())
    else:
        # the first part carries a load of zero; the record comes in the second
        zero = "N_T PONCTUELLE" + " 0." * m.dim
        texte = info(m, zero).replace("_fin_point_info_\n", "_suite_point_info_\ncharges\n%s\n"
                                      "controle\n  TEMPSFIN 2.\n_fin_point_info_\n" % ligne_charge)
    kv.ecrit(os.path.join(rep, "m.kor"), m.kor())
    kv.ecrit(os.path.join(rep, "m.lis"), m.lis())
    kv.ecrit(os.path.join(rep, "m.info"), texte)
    ligne = texte.splitlines().index(ligne_charge) + 1
    code, sortie = kv.lance(exe, rep, "m", attente=120)
    return ligne, code, sortie, kv.resultante_reac(rep)


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    partiel = kv.sanitise(exe)
    taches = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        for m in MODELES:
            for sorte in SORTES:
                for ref in REFS:
                    if ref == "F_1" and not m.faces:
                        continue
                    if partiel and (m.nom not in MODELES_SANITISES
                                    or ref != PREMIERE.get(sorte, "F_1" if m.faces else "A_1")):
                        continue
                    taches.append(pool.submit(une_ligne, exe, m, sorte, ref))
                    if not partiel and ref == PREMIERE.get(sorte, "F_1" if m.faces else "A_1"):
                        taches.append(pool.submit(une_ligne, exe, m, sorte, ref, "dynamique_explicite"))
        lignes = [t.result() for t in taches]
        par_nom = {m.nom: m for m in MODELES}
        refus = [(r, pool.submit(une_ligne_refusee, exe, par_nom[r[0]], r[1], r[2], r[3]))
                 for r in REFUS_LECTURE if not partiel or r[0] in MODELES_SANITISES]
        refus = [(r, t.result()) for r, t in refus]
        calculs = [(r, pool.submit(une_ligne_refusee, exe, par_nom[r[0]], "N_T", r[1], 1)) for r in CALCULS_AXI]
        calculs = [(r, t.result()) for r, t in calculs]
    for (nom_m, ref, record, partie, mots), (ligne, code, sortie, _) in refus:
        nom = "%s %s %s (partie %d)" % (nom_m, ref, record, partie)
        fin = kv.fin_de_sortie(sortie, 12)
        lieu = "fichier m.info ligne %d" % ligne in sortie
        print("%-90s code %s%s" % (nom, code, "" if lieu else " sans lieu"))
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        if not ech.verifie(code == 1, "%s: code de sortie %s\n%s" % (nom, code, fin)):
            continue
        if partie == 1:
            ech.verifie("INCREMENT DE CHARGE" not in sortie, "%s: refuse apres le debut du calcul\n%s" % (nom, fin))
        ech.verifie(lieu and ref in sortie and all(w in sortie for w in mots),
                    "%s: le refus ne nomme pas %s, la reference, le fichier et la ligne %d\n%s"
                    % (nom, mots, ligne, fin))
    for (nom_m, record, attendu), (_, code, sortie, F) in calculs:
        nom = "%s N_T %s" % (nom_m, record)
        print("%-90s code %s F= %s (attendu %s)" % (nom, code, F, attendu))
        ech.verifie(code == 0 and F is not None and all(abs(F[c] - attendu[c]) <= 1e-9 for c in range(2)),
                    "%s: code %s, resultante %s au lieu de %s\n%s" % (nom, code, F, attendu,
                                                                  kv.fin_de_sortie(sortie, 12)))
    for m, sorte, ref, ligne, attendu, code, sortie, F in lignes:
        nom = "%s %s %s" % (m.nom, sorte, ref)
        fin = kv.fin_de_sortie(sortie, 12)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, fin))
        if code == 0:
            ok = F is not None and len(F) >= m.dima and all(
                abs(F[c] - attendu[c]) <= 1e-6 * (1. + max(abs(a) for a in attendu)) for c in range(m.dima))
            print("%-45s calcul    F= %s (attendu %s)" % (nom, F, attendu))
            ech.verifie(ok, "%s: resultante %s au lieu de %s" % (nom, F, attendu))
            continue
        commence = "INCREMENT DE CHARGE" in sortie
        lieu = "fichier m.info ligne %d" % ligne in sortie
        print("%-45s code %s%s%s" % (nom, code, " apres le debut du calcul" if commence else "",
                                    "" if lieu else " sans lieu"))
        if not ech.verifie(code == 1, "%s: code de sortie %s\n%s" % (nom, code, fin)):
            continue
        ech.verifie(not commence, "%s: refuse apres le debut du calcul\n%s" % (nom, fin))
        ech.verifie(lieu and sorte in sortie and ref.split()[0] in sortie,
                    "%s: le refus ne nomme pas la sorte, la reference, le fichier et la ligne %d\n%s"
                    % (nom, ligne, fin))
    ech.fin()


if __name__ == "__main__":
    main()
