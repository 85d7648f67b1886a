"""Chung-Lee (dynamique_explicite_chung_lee, beta 1.037) on the cantilever of
explicite_poutre, with the same mesh, lumped mass, load and half critical step: the period of
the work of the end load (fitted sine over the run) is within 1% of the Newmark run's on the
same mesh, and the scheme stays bounded (its largest strain energy within 10% of that of the
central difference on the same data)."""
import os

import kvcases as kv
import explicite_poutre as ep


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    T = ep.periode_theorie(ep.RAPIDE[0])
    t_newmark = ep.periode_newmark(exe, ech)
    maxi = {}
    for nom, tete in (("dfc", "TYPE_DE_CALCUL\ndynamique_explicite\n"),
                      ("chung_lee", "TYPE_DE_CALCUL\ndynamique_explicite_chung_lee\n")):
        rep = kv.dossier("explicite_" + nom)
        kv.ecrit(os.path.join(rep, "poutre.info"), ep.texte_commande(
            rep, tete, "  DELTAt COEF_PASCRITIQUE 0.5\n  TEMPSFIN %r\n  MAXINCRE 1000000\n  SAUVEGARDE 0\n"
            % (ep.DUREE * T), "  TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\n", poutre=ep.RAPIDE))
        code, sortie = ep.lance(exe, rep, ech, nom)
        pas = ep.energies_par_increment(sortie) if code == 0 else []
        t = ep.periode(pas) if pas else None
        if ech.verifie(t is not None, "%s: pas de periode" % nom) and t_newmark is not None:
            print("periode %s %.6g, newmark %.6g" % (nom, t, t_newmark))
            if nom != "dfc":
                ech.verifie(abs(t - t_newmark) <= 0.01 * t_newmark, "%s: periode %.6g, newmark %.6g"
                            % (nom, t, t_newmark))
        if pas:
            maxi[nom] = max(p[2] for p in pas)
    for nom in ("chung_lee",):
        if nom in maxi and "dfc" in maxi:
            ech.verifie(abs(maxi[nom] - maxi["dfc"]) <= 0.1 * maxi["dfc"], "%s: energie de deformation maxi %.4g,"
                        " differences centrees %.4g" % (nom, maxi[nom], maxi["dfc"]))
    ech.fin()


if __name__ == "__main__":
    main()
