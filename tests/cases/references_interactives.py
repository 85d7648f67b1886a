"""Interactive creation of references on a bar of 8-node hexahedra.

1. informations creation_reference with no standard input: the builder ends at the end of
   input, the run ends normally and the mesh is written with its references.
2. the same with the console answers given: a node and an element reference near the end
   x = 0 of the bar; the written .lis holds them (the nodes at x = 0, the elements holding
   one of them) and a new information run reads the written mesh back.
3. answers cut in the middle of a condition: the builder reports it, records nothing and
   the run still ends normally."""
import os

import kvcases as kv
import maillages_utilitaires as mu


def prepare(nom):
    rep = kv.dossier(nom)
    coords, elements, refs = mu.barre()
    mu.ecrit_maillage(rep, "barre", "BARRE", coords, elements, refs)
    kv.ecrit(os.path.join(rep, "ref.info"),
             mu.commande("informations avec plus creation_reference", [("barre", "BARRE")], ["E_POUTRE"]))
    return rep, coords, elements


def sans_entree(exe, ech):
    rep, _, _ = prepare("sans_entree")
    code, sortie = mu.lance(exe, rep, "ref")
    if mu.verifie_execution(ech, code, sortie, "sans entree"):
        ech.verifie("il y a 1 maillages a considerer" in sortie, "sans entree: le createur n'a pas demarre")
        ech.verifie(os.path.exists(os.path.join(rep, "BARRE.lis")), "sans entree: pas de BARRE.lis")


def avec_reponses(exe, ech):
    rep, coords, elements = prepare("avec_reponses")
    reponses = "no\nel\nf\nbout\nbout\nf\npres_plan\nf\n0 0 0\n1 0 0\n0.01\nf\n"
    code, sortie = mu.lance(exe, rep, "ref", reponses)
    if not mu.verifie_execution(ech, code, sortie, "avec reponses"):
        return
    refs = mu.lit_lis(os.path.join(rep, "BARRE.lis"))
    bout = sorted(n for n, x in enumerate(coords, 1) if abs(x[0]) < 1e-9)
    elems = sorted(k for k, e in enumerate(elements, 1) if any(n in bout for n in e))
    ech.verifie(sorted(refs.get("N_bout", [])) == bout, "N_bout: %s au lieu de %s" % (refs.get("N_bout"), bout))
    ech.verifie(sorted(refs.get("E_bout", [])) == elems, "E_bout: %s au lieu de %s" % (refs.get("E_bout"), elems))
    kv.ecrit(os.path.join(rep, "relu.info"),
             mu.commande("informations avec plus frontieres", [("BARRE", "BARRE")], ["E_POUTRE"]))
    code, sortie = mu.lance(exe, rep, "relu")
    mu.verifie_execution(ech, code, sortie, "relecture des references creees")


def reponses_coupees(exe, ech):
    rep, _, _ = prepare("coupees")
    code, sortie = mu.lance(exe, rep, "ref", "no\nf\nbout\nf\npres_plan\nf\n0 0 0\n")
    if mu.verifie_execution(ech, code, sortie, "reponses coupees"):
        ech.verifie("erreur dans la constitution des listes" in sortie, "reponses coupees: pas de message")
        refs = mu.lit_lis(os.path.join(rep, "BARRE.lis"))
        ech.verifie("N_bout" not in refs, "reponses coupees: N_bout enregistree")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    sans_entree(exe, ech)
    avec_reponses(exe, ech)
    reponses_coupees(exe, ech)
    ech.fin()


if __name__ == "__main__":
    main()
