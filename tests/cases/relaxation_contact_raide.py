"""The pressed blocks of relaxation_contact at 3 elements per side, where the penalty of the
contact is stiff against the elements: the row sum of the contact tangent then bounds the
contact mode closely, and with the default lambda that mode oscillates in about 3 pseudo
steps. The kinetic damping starts again from the peak of kinetic energy, which takes that
mode out: the velocity resets do not follow its pace, and the slow modes do not creep.

  - default lambda and lambda 1, a budget of ITERATIONS: both converge;
  - default lambda and lambda 1, PRECISION 2e-8: the displacements are those of the static
    run within 1e-6 of the displacement of the top, the relaxation stopping when max
    residual <= PRECISION x max reaction, a residual that moves the top by at most
    (2 N + 1)^2 PRECISION times its displacement.

New contacts are searched at the start of the increment (type_activation_contact= 0).
"""
import os
import re

import contact_blocs as cb
import contact_commun as cc
import kvcases as kv

cb.N = 3

ITERATIONS = 600

# (lambda, or None for the default; PRECISION; ITERATIONS; relative tolerance of the
# displacements, None for no comparison)
CAS = (
    (None, 1.e-5, ITERATIONS, None),
    (1.0, 1.e-5, ITERATIONS, None),
    (None, 2.e-8, 4000, 1.e-6),
    (1.0, 2.e-8, 4000, 1.e-6),
)


def relaxation(lam):
    return ("dynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1%s\n"
            "  parametre_activation_du_contact_ type_activation_contact= 0\n"
            "  avec_amortissement_cinetique_\n  coef_arret_pourRelaxDyn_ 0.\n"
            "  fi_parametre_amortissement_cinetique_\n"
            "  ARRET_A_EQUILIBRE_STATIQUE_ 1" % ("" if lam is None else " lambda= %r" % lam))


def prepare(nom, type_calcul, controle):
    rep = kv.dossier("relaxation_contact_raide_" + nom)
    texte, _ = cb.commande(rep, 2, type_calcul=type_calcul, controle=controle)
    kv.ecrit(os.path.join(rep, "blocs.info"), texte)
    return rep


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = prepare("statique", "non_dynamique", None)
    ok, _ = cc.lance(exe, ech, rep, "blocs", "statique")
    if not ok:
        ech.fin()
    u_stat = cb.deplacements(rep, "blocs", 2)
    utop = max(abs(v[2]) for v in u_stat.values())
    for lam, precision, iterations, tolerance in CAS:
        nom = "lambda_%s_precision_%g" % ("defaut" if lam is None else lam, precision)
        rep = prepare(nom, relaxation(lam),
                      "  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS %d\n  PRECISION %r\n  SAUVEGARDE 0\n"
                      % (iterations, precision))
        code, sortie = kv.lance(exe, rep, "blocs", attente=1200)
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (nom, sortie))
        m = re.findall(r" \.\.\. convergence en (\d+) iterations ", sortie)
        print("%s: code %d, convergence %s" % (nom, code, m))
        if not ech.verifie(code == 0 and len(m) == 1, "%s: code %d, %d increments converges\n%s"
                           % (nom, code, len(m), kv.fin_de_sortie(sortie))):
            continue
        ech.verifie(int(m[0]) <= iterations, "%s: %s iterations" % (nom, m[0]))
        if tolerance is None:
            continue
        ech.verifie((2 * cb.N + 1) ** 2 * precision <= tolerance, "%s: precision trop lache" % nom)
        u = cb.deplacements(rep, "blocs", 2)
        ecart = max(max(abs(a - b) for a, b in zip(u[k], u_stat[k])) for k in u)
        print("%s: ecart maxi %.3g au statique (deplacement du haut %.6g)" % (nom, ecart, utop))
        ech.verifie(ecart <= tolerance * utop, "%s: ecart %.3g au statique, tolerance %.3g"
                    % (nom, ecart, tolerance * utop))
    ech.fin()


if __name__ == "__main__":
    main()
