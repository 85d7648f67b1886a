"""The accelerations Chung-Lee (dynamique_explicite_chung_lee) writes for the state reached
are those that balance it. A bar fixed at one end carries a lumped mass at the other: at the
end of the run the .ddl gives, for the free node, the position reached and GAMMA1 at t and at
t+dt, and for the fixed node the reaction of that same state, the bar's force N. The
acceleration of the state is (F - N)/m; it also stays within the bar's geometric
nonlinearity (of the order of u/L relatively) of (F - k u)/m. The scheme's own accelerations are those of its step's start
(they lagged a step behind in the file: +15.67 where the state's is -15.74). Rows: a force
under TYPE3 in dimension 1, a launched mass in dimension 3, a step near the critical one,
beta 28/27, a run whose last step is shortened to land on TEMPSFIN."""
import math
import os
import re

import kvcases as kv

E, A, L, RHO = 200000.0, 100.0, 1000.0, 7.8e-9
M_ADDI = 0.01961
M = M_ADDI + 0.5 * RHO * A * L   # the lumped mass of the free node
K = E * A / L
OMEGA = math.sqrt(K / M)


def maillage(dim):
    coords = ("0.", "%r" % L) if dim == 1 else ("0. 0. 0.", "%r 0. 0." % L)
    return ("nom_maillage BARRE\nnoeuds\n  2 NOEUDS\n  1 %s\n  2 %s\nelements\n  1 ELEMENTS\n  1 POUT BIE1 1 2\n"
            % coords)


def commande(dim, force, v0, parametres, pas, n_pas):
    f = "%r" % force if dim == 1 else "%r 0. 0." % force
    bloc = "  N_1 UX\n" if dim == 1 else "  N_1 UX UY UZ\n  N_2 UY UZ\n"
    init = "initialisation\n  N_2 'V1= %r'\n" % v0 if v0 != 0. else ""
    return ("dimension %d\nTYPE_DE_CALCUL\ndynamique_explicite_chung_lee\n%s< b.kor\n< b.lis\n"
            "choix_materiaux\n  E_tout ACIER\nmateriaux\n  ACIER ISOELAS1D\n    %r 0.3\n"
            "masse_volumique\n  E_tout %r\nsections\n  E_tout %r\ncharges\n  N_2 PONCTUELLE %s\n"
            "blocages\n%s%smasse_addi\n  N_2 %r\ntypecharge\n  TYPE3\n"
            "controle\n  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE %d\n  SAUVEGARDE 0\n"
            "resultats\n  COPIE 0\n_fin_point_info_\n"
            % (dim, parametres, E, RHO, A, f, bloc, init, M_ADDI, pas, n_pas * pas, int(n_pas) + 10))


def ddl_noeud(chemin, noeud, nom):
    """(value at t, value at t+dt) of the dof nom of the node noeud in the .ddl."""
    with open(chemin, errors="replace") as f:
        texte = f.read()
    bloc = texte.split("Numero  : [ %d ]" % noeud, 1)[1].split("Numero  :", 1)[0]
    m = re.search(r"^%s =\s*(\S+),\s*(\S+) \(.*?\),\s*(\S+) \(" % nom, bloc, re.M)
    return float(m.group(2)), float(m.group(3))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    dt = math.pi * 1e-5
    # the scheme's bound on the step, from the bar's transit time
    critique = L / math.sqrt(E / RHO) / math.sqrt(4. * 1.037 - 3.)
    # name, dimension, force, launch velocity, parameters, step, number of steps
    cas = (("force, dimension 1", 1, 20., 0., "", dt, 50),
           ("lancee, dimension 3", 3, 0., 1., "", dt, 37),
           ("pas proche du critique", 1, 20., 0.5, "", 0.9 * critique, 23),
           ("beta 28/27", 3, 20., 0., "PARA_TYPE_DE_CALCUL\n  beta= %r\n" % (28. / 27.), 0.5 * critique, 31),
           ("dernier pas raccourci", 1, 20., 0., "", dt, 40.4))
    for nom, dim, force, v0, parametres, pas, n_pas in cas:
        rep = kv.dossier("chung_lee_accelerations_ecrites")
        kv.ecrit(os.path.join(rep, "b.kor"), maillage(dim))
        kv.ecrit(os.path.join(rep, "b.lis"), " N_1 1\n N_2 2\n E_tout 1\n")
        kv.ecrit(os.path.join(rep, "b.info"), commande(dim, force, v0, parametres, pas, n_pas))
        code, sortie = kv.lance(exe, rep, "b")
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        ddl = os.path.join(rep, "b.ddl")
        x_t, x_tdt = ddl_noeud(ddl, 2, "X1")
        g_t, g_tdt = ddl_noeud(ddl, 2, "GAMMA1")
        n_t, n_tdt = ddl_noeud(ddl, 1, "R_GAMMA1")
        u = x_tdt - L
        equilibre = (force - n_tdt) / M
        # the bar's force and the force are summed with a few roundings each; the bar's
        # force departs from k u by its strain measure and its section's change, each of
        # the order of u/L relatively
        arrondi = 1e-12 * (abs(force) + abs(n_tdt)) / M
        geometrie = 4. * abs(u) / L * K * abs(u) / M
        print("%s: u %.10g, GAMMA1 %.10g et %.10g, (F - N)/m %.10g, (F - k u)/m %.10g"
              % (nom, u, g_t, g_tdt, equilibre, (force - K * u) / M))
        ech.verifie(x_t == x_tdt, "%s: X1 a t %r, a t+dt %r" % (nom, x_t, x_tdt))
        for quand, g in (("t", g_t), ("t+dt", g_tdt)):
            ech.verifie(abs(g - equilibre) <= arrondi, "%s: GAMMA1 a %s = %.12g, (F - N)/m = %.12g"
                        % (nom, quand, g, equilibre))
            ech.verifie(abs(g - (force - K * u) / M) <= geometrie + arrondi,
                        "%s: GAMMA1 a %s = %.12g, (F - k u)/m = %.12g" % (nom, quand, g, (force - K * u) / M))
    ech.fin()


if __name__ == "__main__":
    main()
