"""CalculiX's plate case planestrain (test suite of CalculiX, package calculix-ccx-test) run
by KVpp from its input deck, against the displacements of its reference result.

The deck: the unit square in x-y, one 4-node plane-strain quadrangle (CPE4) of thickness
0.01 (*SOLID SECTION), E = 210000, nu = 0.3, node 1 held in x and y, node 2 in y, a force
0.5 along y on each of nodes 3 and 4. CalculiX gives the forces of a plane element for its
whole section (the thickness given), as KVpp does for a membrane, whose residual and
stiffness are scaled by its thickness: the same numbers, and sigma_yy = 1/(1 x 0.01) = 100.

KVpp runs it in a space of dimension 3, the quadrangle being a membrane (QUADRANGLE
LINEAIRE, X1 X2 X3 at each node) with LOI_DEFORMATIONS_PLANES over ISOELAS; a membrane has
no stiffness across its plane, so every node is also held in z. Checked:
1. each displacement of the reference within 0.1% of the largest one, and u_z = 0. The run
   is geometrically nonlinear (Almansi strain, Cauchy stress on the current section): its
   displacements exceed the linear reference by about 3/2 e_yy + |e_xx|, 0.08% here;
2. the same run with ISOELAS2D_D (the plane-strain Hooke law, which a membrane also takes)
   gives the same displacements, to round-off."""
import gzip
import os

import kvcases as kv

DOSSIERS = ["/usr/share/doc/calculix-ccx-test/examples/test", "/usr/share/calculix-ccx-test/test",
            "/usr/share/doc/calculix-ccx-test/test"]
TOLERANCE = 1e-3
DDL = {1: "UX", 2: "UY", 3: "UZ"}


def lignes(nom):
    """The records of the package's file nom (plain or gzipped), comments left out."""
    for d in DOSSIERS:
        for c, ouvre in ((os.path.join(d, nom), open), (os.path.join(d, nom + ".gz"), gzip.open)):
            if os.path.exists(c):
                with ouvre(c, "rt") as f:
                    return [l.strip() for l in f if l.strip() and not l.startswith("**")]
    raise FileNotFoundError("%s introuvable dans %s (paquet calculix-ccx-test)" % (nom, ", ".join(DOSSIERS)))


def lit_deck(nom):
    deck = {"noeuds": {}, "elements": {}, "blocages": [], "charges": [], "elastique": None, "epaisseur": None}
    carte = None
    for l in lignes(nom):
        if l.startswith("*"):
            champs = [c.strip().upper() for c in l[1:].split(",")]
            carte = champs[0]
            if carte == "ELEMENT" and "TYPE=CPE4" not in champs:
                raise ValueError("%s: element %s non lu" % (nom, l))
            continue
        v = [x.strip() for x in l.split(",") if x.strip()]
        if carte == "NODE":
            deck["noeuds"][int(v[0])] = tuple(float(x) for x in v[1:4])
        elif carte == "ELEMENT":
            deck["elements"][int(v[0])] = [int(n) for n in v[1:5]]
        elif carte == "BOUNDARY":
            deck["blocages"].append((int(v[0]), int(v[1]), int(v[2]) if len(v) > 2 else int(v[1])))
        elif carte == "CLOAD":
            deck["charges"].append((int(v[0]), int(v[1]), float(v[2])))
        elif carte == "ELASTIC":
            deck["elastique"] = (float(v[0]), float(v[1]))
        elif carte == "SOLID SECTION":
            deck["epaisseur"] = float(v[0])
    return deck


def deplacements_reference(nom):
    """{node: (ux, uy, uz)} of the first displacement block of the .dat.ref."""
    u, dedans = {}, False
    for l in lignes(nom):
        if l.startswith("displacements"):
            if u:
                break
            dedans = True
            continue
        if dedans:
            v = l.split()
            if len(v) != 4 or not v[0].isdigit():
                break
            u[int(v[0])] = tuple(float(x) for x in v[1:])
    return u


def commande(deck, rep, loi):
    noeuds = sorted(deck["noeuds"])
    kor = "nom_maillage PLAQUE\nnoeuds\n  %d NOEUDS\n" % len(noeuds)
    for n in noeuds:
        kor += "  %d %r %r %r\n" % ((n,) + deck["noeuds"][n])
    kor += "elements\n  %d ELEMENTS\n" % len(deck["elements"])
    for e, ns in sorted(deck["elements"].items()):
        kor += "  %d QUADRANGLE LINEAIRE %s\n" % (e, " ".join(str(n) for n in ns))
    kv.ecrit(os.path.join(rep, "plaque.kor"), kor)
    lis = " N_TOUS %s\n E_TOUS %s\n" % (" ".join(str(n) for n in noeuds),
                                        " ".join(str(e) for e in sorted(deck["elements"])))
    bloque = {}
    for n, premier, dernier in deck["blocages"]:
        bloque.setdefault(n, []).extend(DDL[d] for d in range(premier, dernier + 1))
    for n in bloque:
        lis += " N_B%d %d\n" % (n, n)
    charges = ""
    for k, (n, d, f) in enumerate(deck["charges"]):
        lis += " N_C%d %d\n" % (k, n)
        composantes = [0.0, 0.0, 0.0]
        composantes[d - 1] = f
        charges += "  N_C%d PONCTUELLE %r %r %r\n" % ((k,) + tuple(composantes))
    kv.ecrit(os.path.join(rep, "plaque.lis"), lis)
    blocages = "".join("  N_B%d %s\n" % (n, " ".join(ds)) for n, ds in sorted(bloque.items()))
    blocages += "  N_TOUS UZ\n"  # a membrane has no stiffness across its plane
    return kv.commande("< plaque.kor\n< plaque.lis\n", ("  E_TOUS EL\n", loi), "  E_TOUS 7.8e-9\n"
                       "epaisseurs\n  E_TOUS %r\n" % deck["epaisseur"], charges, blocages,
                       "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-10\n  SAUVEGARDE 0\n")


def calcul(exe, ech, deck, nom, loi):
    """Runs the plate with the given law; returns the displacements per node, or None."""
    rep = kv.dossier("ccx_planestrain_" + nom)
    kv.ecrit(os.path.join(rep, "plaque.info"), commande(deck, rep, loi))
    code, sortie = kv.lance(exe, rep, "plaque")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    if not ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = kv.lit_dpl(os.path.join(rep, "plaque1_dpl.points"))
    return {n: u[i] for i, n in enumerate(sorted(deck["noeuds"]))}


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    deck = lit_deck("planestrain.inp")
    ref = deplacements_reference("planestrain.dat.ref")
    E, nu = deck["elastique"]
    ech.verifie(len(ref) == len(deck["noeuds"]), "reference: %d noeuds au lieu de %d" % (len(ref), len(deck["noeuds"])))
    u = calcul(exe, ech, deck, "dp", "  EL LOI_DEFORMATIONS_PLANES\n    ISOELAS\n      %r %r\n"
               "    fin_loi_deformation_plane\n" % (E, nu))
    if u is not None:
        echelle = max(abs(x) for v in ref.values() for x in v)
        for n in sorted(ref):
            ecart = max(abs(u[n][c] - ref[n][c]) for c in range(2)) / echelle
            print("noeud %d: ux %.7g uy %.7g uz %.3g, CalculiX %.7g %.7g, ecart %.4f %%"
                  % (n, u[n][0], u[n][1], u[n][2], ref[n][0], ref[n][1], 100 * ecart))
            ech.verifie(ecart <= TOLERANCE, "noeud %d: (%.7g, %.7g) au lieu de (%.7g, %.7g)"
                        % (n, u[n][0], u[n][1], ref[n][0], ref[n][1]))
            ech.verifie(u[n][2] == 0.0, "noeud %d: uz = %g" % (n, u[n][2]))
        u2 = calcul(exe, ech, deck, "2D_D", "  EL ISOELAS2D_D\n    %r %r\n" % (E, nu))
        if u2 is not None:
            ecart = max(abs(u[n][c] - u2[n][c]) for n in u for c in range(3)) / echelle
            print("ISOELAS2D_D: ecart maximal %.3g" % ecart)
            ech.verifie(ecart <= 1e-10, "ISOELAS2D_D: ecart %g aux deplacements du LOI_DEFORMATIONS_PLANES" % ecart)
    ech.fin()


if __name__ == "__main__":
    main()
