"""The ball of contact_hertz on a coarse mesh (about 7 elements across a), written once in
mm-N-MPa and once in m-N-Pa: the penalty factors and the contact tolerances follow the
model's own scales, so both give the same contact radius, maximum pressure and
force-approach curve (relative 1e-6, read back in mm and MPa) in the same number of
iterations, and the contact zone is the same row of nodes."""
import contact_hertz as h
import kvcases as kv

if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    h.N_FIN, h.N_LOIN = 10, 6
    res = {}
    for nom, echelle in (("mm", 1.0), ("m", 1e-3)):
        res[nom] = h.calcul(exe, ech, "unites_" + nom, 1, echelle)
    if res["mm"] is not None and res["m"] is not None:
        a, p0, courbe, iters, k = res["mm"][:5]
        a_m, p0_m, courbe_m, iters_m, k_m = res["m"][:5]
        print("mm-N-MPa: a = %.10g, p0 = %.10g, force-approche %s, iterations %s" % (a, p0, courbe, iters))
        print("m-N-Pa:   a = %.10g, p0 = %.10g, force-approche %s, iterations %s" % (a_m, p0_m, courbe_m, iters_m))
        ech.verifie(len(courbe) == h.NB_INCR and len(courbe_m) == len(courbe),
                    "force sur %d et %d increments" % (len(courbe), len(courbe_m)))
        ech.verifie(courbe[-1] > 0, "force de contact finale %s" % courbe[-1])
        for nom, x, y in [("a", a, a_m), ("p0", p0, p0_m)] + \
                [("force %d" % (i + 1), u, v) for i, (u, v) in enumerate(zip(courbe, courbe_m))]:
            ech.verifie(abs(x - y) <= 1e-6 * abs(x), "unites: %s = %.10g (mm) et %.10g (m)" % (nom, x, y))
        ech.verifie(k == k_m, "noeuds en contact: %d (mm) et %d (m)" % (k + 1, k_m + 1))
        ech.verifie(iters == iters_m, "unites: iterations %s (mm) et %s (m)" % (iters, iters_m))
    ech.fin()
