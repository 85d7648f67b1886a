"""The ball of contact_hertz on a coarse mesh (about 7 elements across a), written once in
mm-N-MPa and once in m-N-Pa: the penalty factors and the contact tolerances follow the
model's own scales, so both give the same contact radius, maximum pressure and
force-approach curve (relative 1e-6, read back in mm and MPa) in the same number of
iterations, and the contact zone is the same row of nodes. The same holds with the
regularised variant 4 of the penalty, whose largest penetration follows the face size by
default (its bound, a length, given in each unit), and again with its default unbounded
regularisation, where a node whose gap opens is released: no pass runs to the iteration
limit."""
import contact_hertz as h
import kvcases as kv

if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    h.N_FIN, h.N_LOIN = 10, 6
    variante4 = lambda e: ("  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n  TYPE_PENALISATION_PENETRATION 4\n"
                           "  PENETRATION_BORNE_REGULARISATION %r\n" % (h.FACTEUR, 1e-5 * e))
    # unbounded regularisation (the default): a node whose gap opens is released, not pulled
    variante4_defaut = lambda e: ("  CONTACT_TYPE 2\n  PENALISATION_PENETRATION %r\n"
                                  "  TYPE_PENALISATION_PENETRATION 4\n" % h.FACTEUR)
    for variante, para, suffixe in (("", None, ""), ("variante 4, ", variante4, "_v4"),
                                    ("variante 4 sans borne, ", variante4_defaut, "_v4d")):
        res = {}
        for nom, echelle in (("mm", 1.0), ("m", 1e-3)):
            res[nom] = h.calcul(exe, ech, "unites_" + nom + suffixe, 1, echelle, para)
        if res["mm"] is None or res["m"] is None:
            continue
        a, p0, courbe, iters, k = res["mm"][:5]
        a_m, p0_m, courbe_m, iters_m, k_m = res["m"][:5]
        print("%smm-N-MPa: a = %.10g, p0 = %.10g, force-approche %s, iterations %s" % (variante, a, p0, courbe, iters))
        print("%sm-N-Pa:   a = %.10g, p0 = %.10g, force-approche %s, iterations %s"
              % (variante, a_m, p0_m, courbe_m, iters_m))
        ech.verifie(len(courbe) == h.NB_INCR and len(courbe_m) == len(courbe),
                    "%sforce sur %d et %d increments" % (variante, len(courbe), len(courbe_m)))
        ech.verifie(max(iters + iters_m) < h.ITERATIONS,
                    "%spasse a %d iterations: %s (mm) %s (m)" % (variante, h.ITERATIONS, iters, iters_m))
        ech.verifie(courbe[-1] > 0, "%sforce de contact finale %s" % (variante, courbe[-1]))
        for nom, x, y in [("a", a, a_m), ("p0", p0, p0_m)] + \
                [("force %d" % (i + 1), u, v) for i, (u, v) in enumerate(zip(courbe, courbe_m))]:
            ech.verifie(abs(x - y) <= 1e-6 * abs(x), "%sunites: %s = %.10g (mm) et %.10g (m)" % (variante, nom, x, y))
        ech.verifie(k == k_m, "%snoeuds en contact: %d (mm) et %d (m)" % (variante, k + 1, k_m + 1))
        ech.verifie(iters == iters_m, "%sunites: iterations %s (mm) et %s (m)" % (variante, iters, iters_m))
    ech.fin()
