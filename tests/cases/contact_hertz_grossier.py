"""The ball of contact_hertz on a coarse mesh (about 7 elements across a), its top moved
down from the step 1/30: the ball first touches the flat at one node, the nodes that come
into contact are found after each converged pass, and the nodes still off the flat are not
taken as touching it by the first search (a node above the flat is not in contact): the
run ends, the ball pressed."""
import contact_hertz as h
import kvcases as kv

if __name__ == "__main__":
    exe = kv.kvpp()
    ech = kv.Echecs()
    h.N_FIN, h.N_LOIN, h.NB_INCR = 10, 6, 30
    res = h.calcul(exe, ech, "grossier", 1, 1.0)
    if res is not None:
        a, p0, courbe, iters, k = res[:5]
        print("grossier: force-approche %s, iterations par passe %s" % (courbe, iters))
        ech.verifie(courbe[-1] > 0, "force de contact finale %s" % courbe[-1])
    ech.fin()
