"""A thick cylinder (a = 10, b = 20) with the steady conduction profile T(r) = T0 ln(b/r)/ln(b/a),
T0 = 100, its faces free: a quarter of its section in plane quadrangles, held against the
rigid motions by the symmetry planes, the temperature imposed at each node. E = 200000,
nu = 0.3, alphaT = 1e-5.

The hoop stress of the points is held to the closed form of the free cylinder
    s_tt(r) = k / r^2 [ (r^2 + a^2)/(b^2 - a^2) I(b) + I(r) - T(r) r^2 ],  I(r) = int_a^r T s ds,
k = alpha E/(1 - nu) in plane strain (the total strain along the axis held at 0), alpha E in
plane stress; and in plane strain the von Mises stress of the points to that of the 3D state
(s_rr, s_tt, nu (s_rr + s_tt) - alpha E T).
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kvcases as kv  # noqa: E402

A, B, T0, E, NU, ALPHA = 10., 20., 100., 200000., 0.3, 1e-5
NR, NT = 32, 16  # elements along the radius and around the quarter


def temperature(r):
    return T0 * math.log(B / r) / math.log(B / A)


def integrale(r):
    # int_a^r T s ds
    l = math.log(B / A)

    def prim(s):
        return s * s / 2 * math.log(B / s) + s * s / 4
    return T0 / l * (prim(r) - prim(A))


def contraintes(r, k):
    """(s_rr, s_tt) of the free cylinder at r."""
    ib = integrale(B)
    s_rr = k / (r * r) * ((r * r - A * A) / (B * B - A * A) * ib - integrale(r))
    s_tt = k / (r * r) * ((r * r + A * A) / (B * B - A * A) * ib + integrale(r) - temperature(r) * r * r)
    return s_rr, s_tt


def maillage():
    noeuds, refs = [], {"N_X0": [], "N_Y0": []}
    for j in range(NT + 1):
        th = math.pi / 2 * j / NT
        for i in range(NR + 1):
            r = A * (B / A) ** (i / NR)  # finer at the bore, where the gradients are
            noeuds.append((r * math.cos(th), r * math.sin(th), r))
            n = len(noeuds)
            if j == 0:
                refs["N_Y0"].append(n)
            if j == NT:
                refs["N_X0"].append(n)
    elems = []
    for j in range(NT):
        for i in range(NR):
            a = j * (NR + 1) + i + 1
            elems.append((a, a + 1, a + NR + 2, a + NR + 1))
    t = "nom_maillage CYL\nnoeuds\n  %d NOEUDS\n" % len(noeuds)
    t += "".join("  %d %.15g %.15g\n" % (k + 1, x, y) for k, (x, y, _) in enumerate(noeuds))
    t += "elements\n  %d ELEMENTS\n" % len(elems)
    t += "".join("  %d QUADRANGLE LINEAIRE %d %d %d %d\n" % ((k + 1,) + e) for k, e in enumerate(elems))
    for nom, l in refs.items():
        t += " %s %s\n" % (nom, " ".join(map(str, l)))
    for k in range(len(noeuds)):
        t += " N_%d %d\n" % (k + 1, k + 1)
    t += " E_TOUT %s\n" % " ".join(str(k + 1) for k in range(len(elems)))
    temp = "".join("  N_%d 'TEMP= %.15g'\n" % (k + 1, temperature(r)) for k, (_, _, r) in enumerate(noeuds))
    return t, temp


def info(loi):
    m, temp = maillage()
    return ("dimension 2\nTYPE_DE_CALCUL\nnon_dynamique\n%schoix_materiaux\n  E_TOUT ACIER\n  E_TOUT ACIER_TH\n"
            "materiaux\n  ACIER %s\n    %g %g\n  ACIER_TH LOI_ISO_THERMO\n    alphaT= %g lambda= 50. cp= 460.\n"
            "    fin_thermique_isotrope\nmasse_volumique\n  E_TOUT 7.8e-9\nepaisseurs\n  E_TOUT 1.\n"
            "dilatation_thermique\n  E_TOUT 1\nblocages\n  N_X0 UX\n  N_Y0 UY\n%scontrole\n  DELTAt 1.\n"
            "  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\nresultats\n  COPIE 0\n"
            "  POINTS_INTEGRATION E_TOUT\n    Cauchy_global Sigma_principale\n_fin_point_info_\n" % (m, loi, E, NU, ALPHA, temp))


def points(chemin):
    """(x, y, s11, s22, s12, von Mises) of every point of the .res."""
    with open(chemin) as f:
        texte = f.read()
    res = []
    for bloc in texte.split("Point d'integration")[1:]:
        x, y = map(float, re.search(r"Coordonnees avant deformation\s+(\S+)\s+(\S+)", bloc).groups())
        s = [float(v) for v in re.search(r"Sig11\s+Sig22\s+Sig12\s+Sig21\s*\n([^\n]+)", bloc).group(1).split()]
        vm = float(re.search(r"VonMises\s*\n([^\n]+)", bloc).group(1).split()[-1])
        res.append((x, y, s[0], s[1], s[2], vm))
    return res


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    for nom, loi, k, plan in (("deformations planes ISOELAS2D_D", "ISOELAS2D_D", ALPHA * E / (1 - NU), True),
                              ("contraintes planes ISOELAS2D_C", "ISOELAS2D_C", ALPHA * E, False)):
        rep = kv.dossier("cylindre_thermique")
        kv.ecrit(os.path.join(rep, "c.info"), info(loi))
        code, sortie = kv.lance(exe, rep, "c")
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        pts = points(os.path.join(rep, "c.res"))
        ech.verifie(len(pts) == 4 * NR * NT, "%s: %d points" % (nom, len(pts)))
        ecart_tt, ecart_vm, pic = 0., 0., 0.
        for x, y, s11, s22, s12, vm in pts:
            r = math.hypot(x, y)
            c, s = x / r, y / r
            s_rr_h = c * c * s11 + s * s * s22 + 2 * c * s * s12
            s_tt_h = s * s * s11 + c * c * s22 - 2 * c * s * s12
            s_rr, s_tt = contraintes(r, k)
            pic = max(pic, abs(s_tt))
            ecart_tt = max(ecart_tt, abs(s_tt_h - s_tt))
            if plan:
                s33 = NU * (s_rr + s_tt) - ALPHA * E * temperature(r)
                vm_f = math.sqrt(((s_rr - s_tt) ** 2 + (s_tt - s33) ** 2 + (s33 - s_rr) ** 2) / 2)
                ecart_vm = max(ecart_vm, abs(vm - vm_f))
        # the linear elements at the bore: 3 % of the peak (a thermal strain left out across the
        # plane puts the plane-strain bore 25 % off)
        ech.verifie(ecart_tt < 0.03 * pic, "%s: contrainte orthoradiale a %.3g de la forme fermee (pic %.4g)"
                    % (nom, ecart_tt, pic))
        ech.verifie(ecart_vm < 0.03 * pic, "%s: von Mises a %.3g de celui de l'etat 3D (pic %.4g)"
                    % (nom, ecart_vm, pic))
    ech.fin()


if __name__ == "__main__":
    main()
