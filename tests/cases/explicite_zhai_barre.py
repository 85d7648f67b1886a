"""Zhai's scheme (dynamique_explicite_zhai) on the bar of ten elements of explicite_barre,
pulled at one end, free otherwise, with LIMITATION_TEMPS_MAXI_STABLE 0 so that the step asked
is kept. The strain energy of the bar pulled by F is of the order of F^2 L / (E A). The
critical step of the defaults is the central-difference one, h / c: the bar stays bounded at
0.99 of it (strain energy below ten times that scale over 1000 steps) and diverges at 1.01 of
it (above 10^3 times the scale at the end); with phi_minus = 0.6 and grand_phi = 0.5 it stays
bounded at 0.99 of its own critical step, 0.4767312946227962 h / c."""
import math

import kvcases as kv
import explicite_barre as eb

ZHAI = "TYPE_DE_CALCUL\ndynamique_explicite_zhai\n"


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    critique = 1.0 / eb.C
    echelle = 1.0 ** 2 * 10 / (eb.E * eb.A)  # F^2 L / (E A): F = 1, ten elements of 1
    cas = (("defauts", "", 1.0, 0.99, False),
           ("defauts", "", 1.0, 1.01, True),
           ("0.6/0.5", "PARA_TYPE_DE_CALCUL\n phi_minus= 0.6 grand_phi= 0.5 gamma= 0.5 beta= 0.25\n",
            0.4767312946227962, 0.99, False))
    for nom, parametres, rapport, facteur, diverge in cas:
        nom = "%s %g" % (nom, facteur)
        rep = kv.dossier("explicite_zhai_barre")
        dt = facteur * rapport * critique
        texte = eb.commande(rep, 10, "  N_fin PONCTUELLE 1. 0. 0.\n",
                            "  DELTAt %r\n  TEMPSFIN %r\n  MAXINCRE 100000\n  SAUVEGARDE 0\n" % (dt, 1001 * dt),
                            "  LIMITATION_TEMPS_MAXI_STABLE 0\n")
        texte = texte.replace("TYPE_DE_CALCUL\ndynamique_explicite\n", ZHAI + parametres, 1)
        code, sortie = eb.lance(exe, rep, texte, ech, nom)
        if not ech.verifie(code == 0, "%s: code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
            continue
        pas = eb.pas_energies(sortie)
        ech.verifie(len(pas) >= 1000, "%s: %d pas" % (nom, len(pas)))
        ech.verifie(all(eb.proche(p[2], dt, 1e-5) for p in pas), "%s: pas modifie" % nom)
        if not pas:
            continue
        maxi = max(abs(p[4]) if math.isfinite(p[4]) else float("inf") for p in pas)
        fin = max(abs(p[4]) if math.isfinite(p[4]) else float("inf") for p in pas[-100:])
        print("%s: energie de deformation maxi %.3g, a la fin %.3g, echelle %.3g" % (nom, maxi, fin, echelle))
        if diverge:
            ech.verifie(fin > 1e3 * echelle, "%s: pas de divergence (%.3g, %.3g)" % (nom, fin, echelle))
        else:
            ech.verifie(maxi < 10 * echelle, "%s: divergence (%.3g, %.3g)" % (nom, maxi, echelle))
    ech.fin()


if __name__ == "__main__":
    main()
