"""Hertz contact, axisymmetric (QUAD_AXI LINEAIRE in the meridian plane x = r, y = z): a
steel body whose bottom is the sphere of radius R (BOULE, slave, its bottom nodes) pushed
onto a steel flat (PLAN, master, its top edges) by its top, moved down by delta; both are
cylinders of radius and height 6 a; static calculation with contact (non_dyna_contact),
penalty contact (CONTACT_TYPE 2, factor f = 10), in 3 increments. The top is moved
rather than loaded: at the start the ball touches the flat at one node, which alone cannot
carry a load. With E* = E / (2 (1 - nu^2)) and P the total contact force reached, Hertz's
solution is
    a = (3 P R / (4 E*))^(1/3),  p0 = 3 P / (2 pi a^2),  p(r) = p0 (1 - r^2 / a^2)^(1/2)
on a mesh of 20 elements across a. The contact zone is the row of nodes whose element exerts
a force (FORCE_CONTACT of the Gmsh view); the nodal contact pressure is recovered on it from
the nodal forces through the consistent matrix of the surface (F = M p, M_ij = 2 pi int N_i
N_j r dr), the first free node carrying none. Checked:
  - the total force P balances the reaction of the moved top (.reac) to 1e-6;
  - the pressure at the inner nodes of the zone (off the axis node, whose ring has no area,
    and out to 0.8 a, short of the edge, which falls within an element) follows Hertz's
    profile for P within 1 % of p0 (a radius 5 % off would move it by 5 % at 0.8 a);
  - p^2 is linear in r^2 in Hertz's solution: fitted over those nodes, it gives a and p0
    within 2 % of Hertz's, and its force 2 pi a^2 p0 / 3 gives P within 3 %.
The approach delta = a^2 / R holds for half-spaces only: the force-approach curve (the contact
force over the three increments) is compared with the same case on a mesh twice as fine,
within 2 %. The case written in m-N-Pa gives the same answers as in mm-N-MPa (relative 1e-6)
in the same number of iterations (contact_hertz_unites runs the units check alone, on a
coarse mesh)."""
import math
import os
import re

import contact_commun as cc
import kvcases as kv

E, NU = 210000.0, 0.3           # MPa
R = 10.0                        # mm
A_CIBLE = 0.3                   # mm, the contact radius aimed at
E_ETOILE = E / (2 * (1 - NU * NU))
P = 4 * E_ETOILE * A_CIBLE ** 3 / (3 * R)      # N, the force aimed at
# the approach of two half-spaces, and the compression of the two cylinders under P
DELTA = A_CIBLE ** 2 / R + P * 2 * 6 * A_CIBLE / (E * math.pi * (6 * A_CIBLE) ** 2)   # mm
TAILLE = 6 * A_CIBLE
NB_INCR = 3
ITERATIONS = 40                 # the iteration limit of a pass
N_FIN, N_LOIN = 30, 13          # elements up to 1.5 a, then from 1.5 a to 6 a
FACTEUR = 10.                   # PENALISATION_PENETRATION


def lignes(fin):
    """Grid lines: 20 * fin elements across a up to 1.5 a, then growing to 6 a."""
    n_fin = N_FIN * fin
    fine = cc.grille(0.0, 1.5 * A_CIBLE, n_fin)
    return fine[:-1] + cc.grille(1.5 * A_CIBLE, TAILLE, N_LOIN * fin, 1.25 ** (1.0 / fin))


def calcul(exe, ech, nom, fin, echelle, para_contact=None):
    """echelle 1: mm-N-MPa; 1e-3: m-N-Pa; para_contact(echelle) may give other contact
    parameters. Returns (a, p0, [top displacement per increment], iterations) in mm and
    MPa, or None."""
    rep = kv.dossier("contact_hertz_" + nom)
    g = lignes(fin)
    lg = [echelle * v for v in g]
    # the ball: its bottom on the sphere touching the flat at the axis, its top flat
    def boule(r, z):
        fond = R - math.sqrt(R * R - r * r)
        return echelle * r, echelle * (fond + z * (TAILLE - fond) / TAILLE)
    # rows numbered from the top in both bodies: the bottom row of the ball comes last and
    # the top row of the flat first, so the contact couples neighbouring numbers
    cb_, eb, rb = cc.rectangle_axi(g, g, forme=boule, du_haut=True)
    cp, ep, rp = cc.rectangle_axi(lg, [echelle * (v - TAILLE) for v in g], du_haut=True)
    texte_m = (cc.ecrit_maillage(rep, "boule", "BOULE", cb_, eb, "QUAD_AXI LINEAIRE", rb)
               + cc.ecrit_maillage(rep, "plan", "PLAN", cp, ep, "QUAD_AXI LINEAIRE", rp))
    module = E / echelle ** 2       # MPa = N / mm^2 -> Pa = N / m^2
    deux = lambda l: "".join("  nom_mail= %s %s\n" % (m, l) for m in ("BOULE", "PLAN"))
    texte = cc.commande(
        "non_dyna_contact", texte_m, 1, deux("E_TOUT ACIER"), "  ACIER ISOELAS\n    %r %r\n" % (module, NU),
        deux("E_TOUT %r" % (7.8e-9 if echelle == 1.0 else 7800.0)),
        "zone_contact\n  nom_mail= BOULE N_BAS nom_mail= PLAN A_HAUT\n",
        "",
        "  nom_mail= PLAN N_BAS UY\n  nom_mail= BOULE N_HAUT 'UY= %r'\n" % (-echelle * DELTA) + deux("N_AXE UX"),
        "  DELTAt %r\n  TEMPSFIN 1.\n  ITERATIONS %d\n  PRECISION 1.e-6\n  NORME Residu/maxPVI\n"
        "  SAUVEGARDE 0\n" % (1.0 / NB_INCR, ITERATIONS),
        para_contact(echelle) if para_contact else "  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n" % FACTEUR,
        autres="para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1\n")
    kv.ecrit(os.path.join(rep, "hertz.info"), texte)
    kv.ecrit(os.path.join(rep, "hertz.CVisu"), cc.cvisu_gmsh("FORCE_CONTACT", ddl="X1 X2", choix_var="1 1"))
    ok, sortie = cc.lance(exe, ech, rep, "hertz", nom, attente=3600)
    if not ok:
        return None
    # the contact force over the increments, and the nodal contact pressure at the end
    vues = cc.vues_gmsh(os.path.join(rep, "hertz_Gmsh", "hertz_FORCE_CONTACT_evolue_noe_Gmsh.pos"), "FORCE_CONTACT")
    courbe = [sum(v[1] for v in f.values()) for t, f in vues if t > 0]
    force = vues[-1][1]
    surface = rb["N_BAS"]                              # from the axis outwards
    r = [cb_[n - 1][0] / echelle for n in surface]
    f = [force.get(n, [0.0, 0.0, 0.0])[1] for n in surface]
    # the contact zone: the nodes whose element exerts a force, from the axis on; the first
    # free node carries no force, so the pressure is recovered on the zone alone
    fmax = max(f)
    k = 0
    while k + 1 < len(f) and f[k + 1] > 1e-9 * fmax:
        k += 1
    if k < 1 or k + 1 >= len(r):
        ech.verifie(False, "%s: zone de contact de %d noeuds" % (nom, k + 1))
        return None
    p = pression_nodale(r[:k + 1], f[:k + 1])
    # p^2 = p0^2 (1 - r^2 / a^2) fitted over the inner nodes: off the axis node (its ring has
    # no area and its recovery carries the penalty's share of the axis) and out to 0.8 of the
    # zone, short of the edge node (the zone ends within its support)
    interieurs = [(ri * ri, pi * pi) for ri, pi in zip(r[1:k], p[1:k]) if ri <= 0.8 * r[k]]
    if len(interieurs) < 2:
        ech.verifie(False, "%s: %d noeuds interieurs a la zone de contact" % (nom, len(interieurs)))
        return None
    mx = sum(x for x, _ in interieurs) / len(interieurs)
    my = sum(y for _, y in interieurs) / len(interieurs)
    pente = sum((x - mx) * (y - my) for x, y in interieurs) / sum((x - mx) ** 2 for x, _ in interieurs)
    p0_carre = my - pente * mx
    if pente >= 0 or p0_carre <= 0:
        ech.verifie(False, "%s: pression qui ne decroit pas avec le rayon (pente %g)" % (nom, pente))
        return None
    p0 = math.sqrt(p0_carre)
    a = math.sqrt(-p0_carre / pente)
    with open(os.path.join(rep, "hertz.reac")) as fr:
        m = re.search(r"nom_maillage BOULE nom_ref N_HAUT\s*\n\s*F=\s*\S+\s+(\S+)", fr.read())
    reaction = float(m.group(1)) if m else None   # N in both unit systems
    return a, p0, courbe, cc.iterations(sortie), k, r[:k + 1], p, reaction


def pression_nodale(r, f):
    """Solves M p = f, M the consistent matrix 2 pi int N_i N_j r dr of the line of nodes r."""
    n = len(r)
    diag, hors = [0.0] * n, [0.0] * (n - 1)
    g = 1 / math.sqrt(3)
    for e in range(n - 1):
        h = r[e + 1] - r[e]
        for xi in (-g, g):
            n1, n2 = (1 - xi) / 2, (1 + xi) / 2
            rr = n1 * r[e] + n2 * r[e + 1]
            w = 2 * math.pi * rr * h / 2
            diag[e] += w * n1 * n1
            diag[e + 1] += w * n2 * n2
            hors[e] += w * n1 * n2
    # tridiagonal solve
    c, d = [0.0] * n, [0.0] * n
    c[0], d[0] = hors[0] / diag[0], f[0] / diag[0]
    for i in range(1, n):
        m = diag[i] - hors[i - 1] * c[i - 1]
        c[i] = hors[i] / m if i < n - 1 else 0.0
        d[i] = (f[i] - hors[i - 1] * d[i - 1]) / m
    p = [0.0] * n
    p[-1] = d[-1]
    for i in range(n - 2, -1, -1):
        p[i] = d[i] - c[i] * p[i + 1]
    return p


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    res = calcul(exe, ech, "mm", 1, 1.0)
    if res is None:
        ech.fin()
    a, p0, courbe, iters, k, r, p, reaction = res
    P = courbe[-1]
    a_h, p0_h = cc.hertz(P, R, E_ETOILE)
    force_profil = 2 * math.pi * a * a * p0 / 3
    print("Hertz: P = %.5g N (reaction %s), a = %.5g (profil %.5g, %d noeuds en contact), p0 = %.5g (profil %.5g), "
          "force du profil %.5g, force-approche %s, iterations %s"
          % (P, reaction, a_h, a, k + 1, p0_h, p0, force_profil, courbe, iters))
    ech.verifie(reaction is not None and abs(P - reaction) <= 1e-6 * P,
                "force de contact %.10g, reaction du haut %s" % (P, reaction))
    ecarts = [(ri, (pi - p0_h * math.sqrt(1 - (ri / a_h) ** 2)) / p0_h)
              for ri, pi in zip(r[1:k], p[1:k]) if ri <= 0.8 * r[k]]
    pire = max(ecarts, key=lambda e: abs(e[1]))
    print("profil: %d noeuds interieurs, ecart maxi %.3g p0 a r = %.4g" % (len(ecarts), pire[1], pire[0]))
    ech.verifie(abs(pire[1]) <= 0.01, "pression %.3g p0 loin du profil de Hertz a r = %.4g" % (pire[1], pire[0]))
    ech.verifie(abs(a - a_h) <= 0.02 * a_h, "a = %.5g (profil) au lieu de %.5g" % (a, a_h))
    ech.verifie(abs(p0 - p0_h) <= 0.02 * p0_h, "p0 = %.5g (profil) au lieu de %.5g" % (p0, p0_h))
    ech.verifie(abs(force_profil - P) <= 0.03 * P, "force du profil %.5g au lieu de %.5g" % (force_profil, P))
    ech.verifie(len(courbe) == NB_INCR, "force sur %d increments" % len(courbe))
    # the same in m-N-Pa (the results read back in mm and MPa)
    res_m = calcul(exe, ech, "m", 1, 1e-3)
    if res_m is not None:
        a_m, p0_m, courbe_m, iters_m = res_m[:4]
        print("m-N-Pa: a = %.9g, p0 = %.9g, force-approche %s, iterations %s" % (a_m, p0_m, courbe_m, iters_m))
        for nom, x, y in [("a", a, a_m), ("p0", p0, p0_m)] + \
                [("force %d" % (i + 1), u, v) for i, (u, v) in enumerate(zip(courbe, courbe_m))]:
            ech.verifie(abs(x - y) <= 1e-6 * abs(x), "unites: %s = %.10g (mm) et %.10g (m)" % (nom, x, y))
        ech.verifie(iters == iters_m, "unites: iterations %s (mm) et %s (m)" % (iters, iters_m))
    # force-approach against the mesh twice as fine
    res_f = calcul(exe, ech, "fin", 2, 1.0)
    if res_f is not None:
        courbe_f = res_f[2]
        print("maillage deux fois plus fin: force-approche %s" % courbe_f)
        for i, (u, v) in enumerate(zip(courbe, courbe_f)):
            ech.verifie(abs(u - v) <= 0.02 * abs(v), "increment %d: force %.6g, maillage fin %.6g" % (i + 1, u, v))
    ech.fin()


if __name__ == "__main__":
    main()
