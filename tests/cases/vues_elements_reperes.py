"""Views of Gmsh and GiD: the derived stresses of a plane state, the components an element's
own frame lacks, and the plane beam PS1.

- Derived stresses (one table, plane strain and plane stress, Gmsh and GiD): the principal
  stresses (scalar views Sigma_principaleI/II/III and the typed SIGMA_PRINCIPALES), von Mises
  and Tresca (scalar and typed) of each file against the hand values from the SIG11, SIG22,
  SIG12 that the same file prints, with the stress across the plane of the law: nu (s11 + s22)
  for ISOELAS2D_D, 0 for ISOELAS2D_C.
- tenseur_en_absolue_ 0 (a bar, a membrane in space): the component the element's frame lacks
  is 0 and the other views keep the values of .res.
- PS1 CUBIQUE: its mesh opens in Gmsh (3-node lines) and in the GiD reader of the tests
  (Linear of 3 nodes, ends first); a request of its point quantities is refused before the
  first increment.
"""
import math
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402

ICI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vues_elements_reperes")
NU = 0.3

SCALAIRES = "SIG11 SIG22 SIG12 contrainte_mises contrainte_tresca Sigma_principaleI Sigma_principaleII Sigma_principaleIII"
EVOLUEES = "SIGMA_PRINCIPALES CONTRAINTE_MISES CONTRAINTE_TRESCA"


def bloc(fmt, lignes):
    return ("debut_visualisation_%s\n debut_isovaleur_%s\n  actif 1\n%s fin_isovaleur_%s\nfin_visualisation_%s\n"
            % (fmt, fmt, lignes, fmt, fmt))


def cvisu(*blocs):
    return "debut_fichier_commande_visu\n" + "".join(blocs) + "fin_fichier_commande_visu\n"


def listes(ddl, evoluees="", absolue=None):
    t = "  tenseur_en_absolue_ %d\n" % absolue if absolue is not None else ""
    t += "  1\n  debut_tableau_ddl_aux_elements %s fin_tableau_ddl_aux_elements\n" % ddl
    if evoluees:
        t += "  deb_list_GrandEvoluee_element %s fin_list_GrandEvoluee_element\n" % evoluees
    return t


def prepare(racine, fichiers, texte_cvisu, remplace=None):
    rep = kv.dossier("vues")
    for f in fichiers:
        shutil.copy(os.path.join(ICI, f), rep)
    if remplace:
        chemin = os.path.join(rep, racine + ".info")
        with open(chemin) as f:
            t = f.read()
        for a, b in remplace:
            t = t.replace(a, b)
        kv.ecrit(chemin, t)
    kv.ecrit(os.path.join(rep, racine + ".CVisu"), texte_cvisu)
    return rep


def vue_gmsh_vecteur(chemin, nom):
    """{node: [components]} of the last step of a $NodeData view."""
    with open(chemin) as f:
        texte = f.read()
    blocs = re.findall(r'\$NodeData\s*\n\s*1\s*\n\s*"%s"\s*\n(.*?)\$EndNodeData' % re.escape(nom), texte, re.S)
    if not blocs:
        raise ValueError("%s: pas de vue %s" % (chemin, nom))
    lignes = blocs[-1].split("\n")
    nr = int(lignes[0])
    ni = int(lignes[1 + nr])
    entiers = [int(v) for v in lignes[2 + nr:2 + nr + ni]]
    return {int(l.split()[0]): [float(x) for x in l.split()[1:]]
            for l in lignes[2 + nr + ni:2 + nr + ni + entiers[2]]}


def vue_gid(chemin, nom):
    """Per line of the result nom of the last step of a GiD .res: its components."""
    with open(chemin) as f:
        lignes = f.read().splitlines()
    trouve = None
    for i, l in enumerate(lignes):
        if 'ResultDescription "%s"' % nom in l:
            trouve = i
    if trouve is None:
        raise ValueError("%s: pas de resultat %s" % (chemin, nom))
    noms, largeurs, j = [], [], trouve
    while not lignes[j - 1].strip().startswith("ResultGroup"):
        j -= 1
    while lignes[j].strip().startswith(("ResultDescription", "ComponentNames")):
        if lignes[j].strip().startswith("ResultDescription"):
            noms.append(lignes[j].split('"')[1])
            largeurs.append(3 if "Vector" in lignes[j] else 4 if "PlainDeformationMatrix" in lignes[j]
                            else 6 if "Matrix" in lignes[j] else 1)
        j += 1
    k = noms.index(nom)
    debut, largeur, total = sum(largeurs[:k]), largeurs[k], sum(largeurs)
    while lignes[j].strip() != "Values":
        j += 1
    vals = []
    j += 1
    while lignes[j].strip() != "End Values":
        mots = lignes[j].split()
        if len(mots) >= total:
            vals.append([float(m) for m in mots[len(mots) - total + debut:len(mots) - total + debut + largeur]])
        j += 1
    return vals


def derivees(s11, s22, s12, s33):
    """In-plane principal values (larger first), s33 as third; von Mises and Tresca of the three."""
    c, r = (s11 + s22) / 2, math.hypot((s11 - s22) / 2, s12)
    p = [c + r, c - r, s33]
    a, b, d = p
    return p, math.sqrt(((a - b) ** 2 + (b - d) ** 2 + (d - a) ** 2) / 2), (max(p) - min(p)) / 2


def proche(a, b, echelle, tol=1e-9):
    return abs(a - b) <= tol * echelle


def cas_derivees(exe, ech):
    # (row, law, stress across the plane from the in-plane components)
    lignes = [("deformations planes", "ISOELAS2D_D", lambda s11, s22: NU * (s11 + s22)),
              ("contraintes planes", "ISOELAS2D_C", lambda s11, s22: 0.)]
    for nom, loi, s33_de in lignes:
        for fmt in ("Gmsh", "Gid"):
            rep = prepare("m", ["m.info", "m.kor", "m.lis"], cvisu(bloc(fmt, listes(SCALAIRES, EVOLUEES))),
                          [("ISOELAS2D_D", loi)])
            code, sortie = kv.lance(exe, rep, "m")
            if not ech.verifie(code == 0, "%s %s: code %d\n%s" % (nom, fmt, code, kv.fin_de_sortie(sortie))):
                continue
            if fmt == "Gmsh":
                lire = lambda q, suffixe="_pti": [v for _, v in sorted(vue_gmsh_vecteur(
                    os.path.join(rep, "m_Gmsh", "m_%s%s_Gmsh.pos" % (q, suffixe)), q).items())]
                evo = lambda q: lire(q, "_evolue_pti")
            else:
                lire = lambda q: vue_gid(os.path.join(rep, "m_Gid.res"), q + "_1")
                evo = lambda q: vue_gid(os.path.join(rep, "m_Gid.res"), q)
            try:
                comp = [lire(q) for q in ("SIG11", "SIG22", "SIG12")]
                vues = {q: lire(q) for q in SCALAIRES.split()[3:]}
                vues.update({q: evo(q) for q in EVOLUEES.split()})
            except (OSError, ValueError) as e:
                ech.verifie(False, "%s %s: %s" % (nom, fmt, e))
                continue
            for k in range(len(comp[0])):
                s11, s22, s12 = comp[0][k][0], comp[1][k][0], comp[2][k][0]
                p, mises, tresca = derivees(s11, s22, s12, s33_de(s11, s22))
                echelle = max(abs(x) for x in p)
                attendus = {"contrainte_mises": [mises], "contrainte_tresca": [tresca],
                            "Sigma_principaleI": [p[0]], "Sigma_principaleII": [p[1]],
                            "Sigma_principaleIII": [p[2]], "SIGMA_PRINCIPALES": p,
                            "CONTRAINTE_MISES": [mises], "CONTRAINTE_TRESCA": [tresca]}
                for q, a in attendus.items():
                    v = vues[q][k]
                    ech.verifie(len(v) == len(a) and all(proche(x, y, echelle) for x, y in zip(v, a)),
                                "%s %s: %s = %s, a la main %s" % (nom, fmt, q, v, a))


def mises_res(chemin):
    """The VonMises of every point of a .res, whatever the count of principal values."""
    with open(chemin) as f:
        texte = f.read()
    v = [float(x) for x in re.findall(r"SigI\s+VonMises\s+\S+\s+(\S+)", texte)]
    v += [float(l.split()[-1]) for l in re.findall(r"SigIII?\s+VonMises\s*\n([^\n]+)", texte)]
    v += [float(x) for x in re.findall(r"VonMises\s*=\s*(\S+)", texte)]
    return v


def cas_repere_element(exe, ech):
    # (row, root, component the frame lacks, .res pattern of SIG11, of von Mises)
    lignes = [("barre", "barre", "SIG22"), ("membrane", "plaque", "SIG33")]
    for nom, racine, absente in lignes:
        fichiers = [racine + x for x in (".info", ".kor", ".lis")]
        rep = prepare(racine, fichiers, cvisu(bloc("Gmsh", listes("SIG11 %s contrainte_mises" % absente, absolue=0))),
                      [("  COPIE 0\n", "  COPIE 0\n  POINTS_INTEGRATION E_%s\n    Sigma_mixte_local Sigma_principale\n"
                        % ("BARRE" if racine == "barre" else "P"))])
        code, sortie = kv.lance(exe, rep, racine)
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        res = os.path.join(rep, racine + ".res")
        mises = mises_res(res)
        vues = {}
        for q in ("SIG11", absente, "contrainte_mises"):
            try:
                vues[q] = list(kv.vue_gmsh(os.path.join(rep, racine + "_Gmsh", "%s_%s_pti_Gmsh.pos" % (racine, q)),
                                           q).values())
            except (OSError, ValueError) as e:
                ech.verifie(False, "%s: %s" % (nom, e))
                vues[q] = []
        ech.verifie(vues[absente] and all(v == 0. for v in vues[absente]),
                    "%s: %s hors du repere de l'element %s, attendu 0" % (nom, absente, vues[absente]))
        ech.verifie(mises and vues["contrainte_mises"] and
                    all(proche(v, mises[-1], mises[-1]) for v in vues["contrainte_mises"]),
                    "%s: contrainte_mises %s, .res %s" % (nom, vues["contrainte_mises"], mises))
        ech.verifie(vues["SIG11"] and all(abs(v) > 1. for v in vues["SIG11"]),
                    "%s: SIG11 %s (les vues ne sont plus annulees)" % (nom, vues["SIG11"]))
        # the local SIG11 is the one of the mixed tensor of .res (a bar: its only component)
        if racine == "barre":
            ech.verifie(all(proche(v, mises[-1], mises[-1]) for v in vues["SIG11"]),
                        "%s: SIG11 %s, .res %s" % (nom, vues["SIG11"], mises))


POUTRE = ["poutre.info", "poutre.kor", "poutre.lis"]


def cas_poutre_plane(exe, ech):
    # the mesh and the displacements, in each format
    for fmt in ("Gmsh", "Gid"):
        texte = ("debut_visualisation_%s\n debut_maillage_initial\n  actif 1\n fin_maillage_initial\n"
                 " debut_deformee\n  actif 1\n fin_deformee\nfin_visualisation_%s\n" % (fmt, fmt))
        rep = prepare("poutre", POUTRE, cvisu(texte))
        code, sortie = kv.lance(exe, rep, "poutre")
        if not ech.verifie(code == 0, "PS1 %s: code %d\n%s" % (fmt, code, kv.fin_de_sortie(sortie))):
            continue
        ech.verifie("non traite" not in sortie, "PS1 %s: %s" % (fmt, [l for l in sortie.splitlines() if "non traite" in l]))
        for f in ("poutre.res", "poutre.ddl", "poutre.reac", "poutre1_dpl.points"):
            ech.verifie(os.path.isfile(os.path.join(rep, f)), "PS1 %s: pas de %s" % (fmt, f))
        if fmt == "Gmsh":
            import gmsh
            gmsh.initialize()
            gmsh.option.setNumber("General.Terminal", 0)
            try:
                chemin = os.path.join(rep, "poutre_Gmsh.msh")
                erreurs = kv.erreurs_gmsh(chemin)
                if not ech.verifie(not erreurs, "PS1 Gmsh: erreurs %s" % erreurs):
                    continue
                types, _, noeuds = gmsh.model.mesh.getElements(1)
                ech.verifie(list(types) == [8] and len(noeuds[0]) == 6,
                            "PS1 Gmsh: types %s, noeuds %s" % (list(types), [list(n) for n in noeuds]))
                # Gmsh's 3-node line: ends first, then the middle node
                ech.verifie(sorted(map(int, noeuds[0][:3])) == [1, 2, 3] and int(noeuds[0][2]) == 2 and
                            int(noeuds[0][5]) == 4, "PS1 Gmsh: noeuds %s" % list(noeuds[0]))
            finally:
                gmsh.finalize()
        else:
            with open(os.path.join(rep, "poutre_Gid.msh")) as f:
                msh = f.read()
            ech.verifie(re.search(r"Elemtype\s+Linear\s+Nnode\s+3", msh) is not None,
                        "PS1 GiD: en-tete %s" % re.findall(r"MESH[^\n]*", msh))
            elements = re.findall(r"^\s*(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+\d+\s*$", msh, re.M)
            ech.verifie([tuple(map(int, e)) for e in elements] == [(1, 1, 3, 2), (2, 3, 5, 4)],
                        "PS1 GiD: elements %s (les extremites d'abord)" % elements)
    # the points asked: refused at reading, before any increment
    for fmt in ("Gmsh", "Gid"):
        rep = prepare("poutre", POUTRE, cvisu(bloc(fmt, listes("SIG11"))))
        code, sortie = kv.lance(exe, rep, "poutre")
        ech.verifie(code == 1 and "(PS1 CUBIQUE) dont les points d'integration ne sont pas dessines" in sortie
                    and "ITERATION" not in sortie,
                    "PS1 %s aux points: code %d, attendu 1 avant le premier increment\n%s"
                    % (fmt, code, kv.fin_de_sortie(sortie)))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    cas_derivees(exe, ech)
    cas_repere_element(exe, ech)
    cas_poutre_plane(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
