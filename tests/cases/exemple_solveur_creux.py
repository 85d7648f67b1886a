"""The example cantilever (examples/cantilever) with the sparse storage and the iterative
solver that its comment recommends, taken from the comment itself: every solve converges
within the budget the comment gives (no failed solve is reported), the run ends normally
and its displacements are those of the example's direct solver. With a budget far too
small, every solve fails: the calculation is "non abouti" and exits with code 1, its
failures those of the linear solve. With the incomplete Cholesky preconditioner, which
breaks down on this stiffness, the breakdown is told and the calculation stops at its
first try instead of cutting the step again and again."""
import os
import re
import shutil

import kvcases as kv

FICHIERS = ["poutre.info", "poutre.kor", "poutre.lis", "poutre.CVisu"]


def reglages_du_commentaire(info):
    """The settings the comment of the example recommends, as 'KEYWORD value' lines."""
    m = re.search(r"\n#\s+(TYPE_MATRICE [^\n]*)\n#\s+([^\n]*)\n", info)
    assert m, "commentaire du solveur creux non trouve"
    reglages = [r.strip() for r in (m.group(1) + " " + m.group(2)).split("/") if r.strip()]
    assert any(r.startswith("NB_ITER_NONDIRECTE ") for r in reglages), "pas de budget dans le commentaire"
    return reglages


def avec_reglages(info, reglages, controle=""):
    """info with its para_syteme_lineaire section made of reglages, controle added to its
    control section, no restart record."""
    texte, n = re.subn(r"\npara_syteme_lineaire\n(  [^\n]*\n)+",
                       "\npara_syteme_lineaire\n" + "".join("  %s\n" % r for r in reglages), info, count=1)
    assert n == 1, "section para_syteme_lineaire non trouvee"
    texte = texte.replace("  SAUVEGARDE  1\n", "  SAUVEGARDE  0\n" + controle, 1)
    return texte


def lance(exe, nom, info, ech):
    rep = kv.dossier("exemple_creux_" + nom)
    for f in FICHIERS:
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    kv.ecrit(os.path.join(rep, "poutre.info"), info)
    code, sortie = kv.lance(exe, rep, "poutre")
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
    return rep, code, sortie


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    with open(os.path.join(kv.EXEMPLE, "poutre.info")) as f:
        info = f.read()
    reglages = reglages_du_commentaire(info)
    print("reglages du commentaire: %s" % " / ".join(reglages))

    rep, code, sortie = lance(exe, "direct", avec_reglages(info, ["TYPE_MATRICE BANDE_SYMETRIQUE",
                                                                "TYPE_RESOLUTION CHOLESKY"]), ech)
    if not ech.verifie(code == 0, "direct: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.fin()
    u_direct = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))

    rep, code, sortie = lance(exe, "creux", avec_reglages(info, reglages), ech)
    if ech.verifie(code == 0, "creux: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie))):
        ech.verifie("non convergee" not in sortie and "CG flag" not in sortie,
                    "creux: une resolution n'a pas converge dans le budget\n%s" % kv.fin_de_sortie(sortie))
        u = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
        echelle = max(abs(c) for v in u_direct for c in v)
        ecart = max(abs(a - b) for v, w in zip(u, u_direct) for a, b in zip(v, w))
        ech.verifie(len(u) == len(u_direct) and ecart <= 1e-5 * echelle,
                    "creux: ecart %g aux deplacements du solveur direct (echelle %g)" % (ecart, echelle))
        print("creux: ecart aux deplacements du solveur direct %g (echelle %g)" % (ecart, echelle))

    petit = [r if not r.startswith("NB_ITER_NONDIRECTE ") else "NB_ITER_NONDIRECTE 5" for r in reglages]
    rep, code, sortie = lance(exe, "budget_trop_petit", avec_reglages(info, petit, "  MAX_ESSAI_INCRE 4\n"), ech)
    ech.verifie(code == 1, "budget trop petit: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    for motif in (r"resolution iterative du systeme lineaire non convergee \(code 1\)",
                  r"calcul non abouti", r"temps atteint : 0 \(TEMPSFIN 1\)",
                  r"dernier echec : resolution du systeme lineaire \(phase -9\)"):
        ech.verifie(re.search(motif, sortie) is not None,
                    "budget trop petit: pas de message '%s'\n%s" % (motif, kv.fin_de_sortie(sortie)))
    print("budget trop petit: code %d" % code)

    # the incomplete Cholesky factor of this stiffness does not exist: told at once, and the
    # calculation stops on the first try, a smaller step leaving that matrix as it is
    icp = [r if not r.startswith("TYPE_PRECONDITIONNEMENT ") else "TYPE_PRECONDITIONNEMENT ICP" for r in reglages]
    rep, code, sortie = lance(exe, "icp", avec_reglages(info, icp), ech)
    ech.verifie(code == 1, "ICP: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    for motif in (r"preconditionnement ICP impossible : pivot nul, negatif ou non fini",
                  r"calcul non abouti", r"temps atteint : 0 \(TEMPSFIN 1\)",
                  r"cause : le preconditionnement du systeme lineaire est impossible .* "
                  r"\(TYPE_PRECONDITIONNEMENT ICP\)"):
        ech.verifie(re.search(motif, sortie) is not None,
                    "ICP: pas de message '%s'\n%s" % (motif, kv.fin_de_sortie(sortie)))
    essais = len(re.findall(r"INCREMENT DE CHARGE : ", sortie))
    ech.verifie(essais == 1, "ICP: %d essais d'increment" % essais)
    print("ICP: code %d, %d essai(s)" % (code, essais))
    ech.fin()


if __name__ == "__main__":
    main()
