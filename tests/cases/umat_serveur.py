"""KVpp as the material routine of an outside code (calculation umat_abaqus), driven by a
partner through two named pipes in a private temporary folder:

- a service of ISOELAS over two increments (elements 3 and 1, two points of element 1):
  every reply holds the stress of Hooke's law for the strain at t + dt and the tangent
  that gives it back; the stop request ends the run with code 0 and the restart file
  holds the increment accepted last (its number and time), never a number -2;
- NEWTON3D served (Newtonian and power law): the law's closed form of the strain rate;
- a request of the second increment for an element the first never named, a material the
  command file does not define, a material other than the element's: each stops the run
  with its message (code 1), and the partner is not left waiting;
- a partner whose first increment is numbered 5 (a restarted client) is served: the server
  takes the material name of the request that creates an element whatever its increment;
- POINT_CP elements served with ISOELAS in plane stress (LOI_CONTRAINTES_PLANES) answer the
  plane-stress closed form in the three slots 11, 22, 12 and end on the stop request;
- a partner that closes the request pipe before writing anything ends the service cleanly.
"""
import os
import re
import subprocess
import sys

import kvcases
import umat_partenaire as up

E, NU = 210000., 0.3
LAMBDA = E * NU / ((1. + NU) * (1. - 2. * NU))
MU = E / (2. * (1. + NU))


def hooke(eps):
    tr = eps[0][0] + eps[1][1] + eps[2][2]
    return [[(LAMBDA * tr if i == j else 0.) + 2. * MU * eps[i][j] for j in range(3)] for i in range(3)]


def somme(a, b):
    return [[a[i][j] + b[i][j] for j in range(3)] for i in range(3)]


def deformation(a, b, c, d, e, f):
    return [[a, d, e], [d, b, f], [e, f, c]]


def lance_serveur(exe, rep):
    return subprocess.Popen([exe, "-f", "serveur"], cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)


def fin(p, attente=120):
    try:
        sortie, _ = p.communicate(timeout=attente)
    except subprocess.TimeoutExpired:
        p.kill()
        sortie, _ = p.communicate()
    return p.returncode, sortie.decode("utf-8", "replace")


def service_isoelas(exe, ec):
    rep = kvcases.dossier("umat_serveur")
    reception, envoi = up.tubes(rep)
    up.serveur("ACIER", "ISOELAS\n    210000. 0.3", rep)
    p = lance_serveur(exe, rep)
    partenaire = up.Partenaire(p, reception, envoi)
    # (increment, element, point, strain at t, increment of strain, time at t)
    z = deformation(0, 0, 0, 0, 0, 0)
    e1 = deformation(1e-3, -2e-4, 3e-4, 4e-4, -1e-4, 2e-4)
    e3 = deformation(-5e-4, 6e-4, 1e-4, -3e-4, 2e-4, 5e-5)
    d = deformation(2e-4, 1e-4, -1e-4, 5e-5, 0, -5e-5)
    demandes = [(1, 3, 1, z, e3, 0.), (1, 1, 1, z, e1, 0.), (1, 1, 2, z, d, 0.), (1, 3, 1, z, e3, 0.),
                (2, 3, 1, e3, d, 1.), (2, 1, 2, d, e1, 1.), (2, 1, 1, e1, d, 1.)]
    try:
        for incre, noel, npt, eps_t, deps, t in demandes:
            octets = partenaire.demande(up.requete(eps_t, deps, noel, npt, incre, "ACIER", temps=t, dtemps=1.))
            sig, tangente, energies, pnewdt = up.reponse(octets)
            attendu = hooke(somme(eps_t, deps))
            eps = somme(eps_t, deps)
            libelle = "increment %d element %d point %d" % (incre, noel, npt)
            for k, (i, j) in enumerate(up.VOIGT):
                ec.verifie(abs(sig[i][j] - attendu[i][j]) <= 1e-9 * E,
                           "%s: sigma%d%d %g, Hooke %g" % (libelle, i + 1, j + 1, sig[i][j], attendu[i][j]))
                # the tangent times the engineering strain gives the stress back
                produit = sum(tangente[k][m] * (1. if a == b else 2.) * eps[a][b] for m, (a, b) in enumerate(up.VOIGT))
                ec.verifie(abs(produit - attendu[i][j]) <= 1e-9 * E,
                           "%s: DDSDDE x strain %g, Hooke %g (row %d)" % (libelle, produit, attendu[i][j], k + 1))
            w = 0.5 * sum(attendu[i][j] * eps[i][j] for i in range(3) for j in range(3))
            ec.verifie(abs(energies[0] - w) <= 1e-9 * abs(w), "%s: SSE %g, expected %g" % (libelle, energies[0], w))
            ec.verifie(pnewdt >= 1., "%s: PNEWDT %g" % (libelle, pnewdt))
        partenaire.envoie(up.arret())
    except up.Arret as e:
        ec.verifie(False, "service ISOELAS: %s" % e)
    code, sortie = fin(p)
    ec.verifie(code == 0, "service ISOELAS: exit code %s\n%s" % (code, kvcases.fin_de_sortie(sortie)))
    ec.verifie(not kvcases.rapport_sanitizer(sortie), "service ISOELAS: sanitizer report")
    chemin_bi = os.path.join(rep, "serveur.BI")
    bi = open(chemin_bi, encoding="utf-8", errors="replace").read() if os.path.exists(chemin_bi) else ""
    enregistrements = re.findall(r"INCREMENT_DE_CHARGE_: (-?\d+)\s+intensite\s+\S+\s+t= (\S+)", bi)
    numeros = [int(n) for n, _ in enregistrements]
    temps = [float(t) for _, t in enregistrements]
    # the initial state, then each increment accepted, the last one on the stop request
    ec.verifie(numeros == [0, 1, 2], "restart file: records %s, expected [0, 1, 2]" % numeros)
    ec.verifie(len(temps) == 3 and all(abs(a - b) < 1e-12 for a, b in zip(temps, [0., 1., 2.])),
               "restart file: times %s, expected [0, 1, 2]" % temps)
    ec.verifie("maillage_umat" in bi, "restart file: no mesh maillage_umat")


# Services that stop: (name, more materials, requests (increment, element, material), message)
REFUS = [
    ("element never attributed", "", [(1, 3, "ACIER"), (1, 1, "ACIER"), (2, 3, "ACIER"), (2, 2, "ACIER")],
     "erreur l'element demande (nb=1) n'a pas ete attribue dans la phase d'initialisation"),
    ("unknown material", "", [(1, 1, "INCONNU")],
     "la loi definie dans le .info INCONNU n'existe pas !!"),
    ("another material than the element's", "  ALU ISOELAS\n    70000. 0.33\n", [(1, 1, "ALU")],
     "la loi definie dans le .info pour l'element est differente  de celle demandee"),
]


def refus(exe, ec):
    for nom, autres, requetes, message in REFUS:
        rep = kvcases.dossier("umat_refus")
        reception, envoi = up.tubes(rep)
        up.serveur("ACIER", "ISOELAS\n    210000. 0.3", rep, sauvegarde=False, autres=autres)
        p = lance_serveur(exe, rep)
        partenaire = up.Partenaire(p, reception, envoi)
        z = deformation(0, 0, 0, 0, 0, 0)
        e = deformation(1e-3, 0, 0, 0, 0, 0)
        repondues = 0
        try:
            for incre, noel, materiau in requetes:
                partenaire.demande(up.requete(z, e, noel, 1, incre, materiau))
                repondues += 1
        except up.Arret:
            pass
        code, sortie = fin(p)
        ec.verifie(repondues == len(requetes) - 1, "%s: %d requests answered of %d" % (nom, repondues, len(requetes)))
        ec.verifie(code == 1, "%s: exit code %s" % (nom, code))
        ec.verifie(message in sortie, "%s: message missing\n%s" % (nom, kvcases.fin_de_sortie(sortie)))
        ec.verifie(not kvcases.rapport_sanitizer(sortie), "%s: sanitizer report\n%s" % (nom, kvcases.fin_de_sortie(sortie)))


def premier_increment_tardif(exe, ec):
    """A client that starts at increment 5 (a restarted one): its requests carry the name."""
    rep = kvcases.dossier("umat_tardif")
    reception, envoi = up.tubes(rep)
    up.serveur("ACIER", "ISOELAS\n    210000. 0.3", rep, sauvegarde=False)
    p = lance_serveur(exe, rep)
    partenaire = up.Partenaire(p, reception, envoi)
    z = deformation(0, 0, 0, 0, 0, 0)
    e = deformation(1e-3, 2e-4, 0, 0, 0, 0)
    try:
        for incre in (5, 6):
            sig = up.reponse(partenaire.demande(up.requete(z, e, 1, 1, incre, "ACIER")))[0]
            attendu = hooke(e)
            ec.verifie(all(abs(sig[i][j] - attendu[i][j]) <= 1e-9 * E for i in range(3) for j in range(3)),
                       "first increment 5: stress %s, Hooke %s" % (sig, attendu))
        partenaire.envoie(up.arret())
    except up.Arret as x:
        ec.verifie(False, "first increment 5: %s" % x)
    code, sortie = fin(p)
    ec.verifie(code == 0, "first increment 5: exit code %s\n%s" % (code, kvcases.fin_de_sortie(sortie)))


def contraintes_planes(exe, ec):
    """POINT_CP elements with ISOELAS in plane stress (LOI_CONTRAINTES_PLANES, which solves
    sigma33 = 0 to its tolerance): the plane-stress closed form in the slots 11, 22, 12."""
    rep = kvcases.dossier("umat_cp")
    reception, envoi = up.tubes(rep)
    loi = ("LOI_CONTRAINTES_PLANES\n    NEWTON_LOCAL avec_parametres_de_reglage_\n"
           "      nb_iteration_maxi_ 30  nb_dichotomie_maxi_ 20\n"
           "      tolerance_residu_ 1.e-6  tolerance_residu_rel_ 1.e-9\n"
           "    fin_parametres_reglage_Algo_Newton_\n    ISOELAS\n      210000. 0.3\n"
           "  fin_loi_contrainte_plane")
    up.serveur("ACIER", loi, rep, sauvegarde=False, genre="POINT_CP")
    p = lance_serveur(exe, rep)
    partenaire = up.Partenaire(p, reception, envoi)
    z = deformation(0, 0, 0, 0, 0, 0)
    c = E / (1. - NU * NU)
    try:
        for incre, noel, e in ((1, 2, deformation(1e-4, -3e-5, 0, 2e-5, 0, 0)), (1, 1, deformation(0, 1e-4, 0, 0, 0, 0)),
                               (2, 2, deformation(-5e-5, 5e-5, 0, -4e-5, 0, 0))):
            sig, tangente, _, pnewdt = up.reponse(
                partenaire.demande(up.requete(z, e, noel, 1, incre, "ACIER", plane=True)), plane=True)
            attendu = [c * (e[0][0] + NU * e[1][1]), c * (e[1][1] + NU * e[0][0]), E / (1. + NU) * e[0][1]]
            for k, (i, j) in enumerate(up.VOIGT_CP):
                ec.verifie(abs(sig[i][j] - attendu[k]) <= 1e-9 * c,
                           "plane stress, element %d: sigma%d%d %.10g, closed form %.10g"
                           % (noel, i + 1, j + 1, sig[i][j], attendu[k]))
            # the wrapper's tangent holds terms of the order of the stress (1e-4 of the moduli here)
            ec.verifie(abs(tangente[0][0] - c) <= 1e-3 * c and abs(tangente[0][1] - NU * c) <= 1e-3 * c,
                       "plane stress: tangent row 1 %s, closed form %g %g" % (tangente[0], c, NU * c))
            ec.verifie(pnewdt >= 1., "plane stress, element %d: PNEWDT %g" % (noel, pnewdt))
        partenaire.envoie(up.arret(plane=True))
    except up.Arret as x:
        ec.verifie(False, "plane stress: %s" % x)
    code, sortie = fin(p)
    ec.verifie(code == 0, "plane stress: exit code %s\n%s" % (code, kvcases.fin_de_sortie(sortie)))
    ec.verifie(not kvcases.rapport_sanitizer(sortie), "plane stress: sanitizer report")


def newton(exe, ec):
    """NEWTON3D served (Newtonian, then power law): S = mu (D:D + Deps0)^(xn/2) D of the
    deviator D of the strain rate delta_eps / dt, no stress for a dilatation."""
    dt = 0.5
    for nom, bloc, puissance in (("Newtonian", "mu= 2.", None), ("power law", "mu= 2. xn= 0.5 Deps0= 0.01", 0.5)):
        rep = kvcases.dossier("umat_newton")
        reception, envoi = up.tubes(rep)
        up.serveur("VISQ", "NEWTON3D\n    %s\n    fin_coeff_NEWTON3D" % bloc, rep, sauvegarde=False)
        p = lance_serveur(exe, rep)
        partenaire = up.Partenaire(p, reception, envoi)
        z = deformation(0, 0, 0, 0, 0, 0)
        a = 1e-3
        cas = [("shear D12 = a", deformation(0, 0, 0, a * dt, 0, 0)),
               ("dilatation", deformation(a * dt, a * dt, a * dt, 0, 0, 0)),
               ("extension and shear", deformation(2 * a * dt, -a * dt, 0, 0, 0.5 * a * dt, 0))]
        try:
            for k, (libelle, deps) in enumerate(cas):
                sig = up.reponse(partenaire.demande(up.requete(z, deps, 1, 1, k + 1, "VISQ", temps=k * dt,
                                                                dtemps=dt)))[0]
                D = [[deps[i][j] / dt for j in range(3)] for i in range(3)]
                tr = (D[0][0] + D[1][1] + D[2][2]) / 3.
                Db = [[D[i][j] - (tr if i == j else 0.) for j in range(3)] for i in range(3)]
                f = 2.
                if puissance is not None:
                    f *= (sum(Db[i][j] ** 2 for i in range(3) for j in range(3)) + 0.01) ** (puissance / 2.)
                for i in range(3):
                    for j in range(3):
                        ec.verifie(abs(sig[i][j] - f * Db[i][j]) <= 1e-9 * 2. * a,
                                   "NEWTON3D %s, %s: sigma%d%d %.10g, closed form %.10g"
                                   % (nom, libelle, i + 1, j + 1, sig[i][j], f * Db[i][j]))
            partenaire.envoie(up.arret())
        except up.Arret as x:
            ec.verifie(False, "NEWTON3D %s: %s" % (nom, x))
        code, sortie = fin(p)
        ec.verifie(code == 0, "NEWTON3D %s: exit code %s\n%s" % (nom, code, kvcases.fin_de_sortie(sortie)))


def fermeture_sans_requete(exe, ec):
    rep = kvcases.dossier("umat_fermeture")
    reception, envoi = up.tubes(rep)
    up.serveur("ACIER", "ISOELAS\n    210000. 0.3", rep, sauvegarde=False)
    p = lance_serveur(exe, rep)
    partenaire = up.Partenaire(p, reception, envoi)
    try:
        partenaire.envoie(b"")
    except up.Arret as e:
        ec.verifie(False, "closing partner: %s" % e)
    code, sortie = fin(p)
    ec.verifie(code == 0, "closing partner: exit code %s\n%s" % (code, kvcases.fin_de_sortie(sortie)))
    ec.verifie(not kvcases.rapport_sanitizer(sortie), "closing partner: sanitizer report")


def main():
    exe = kvcases.kvpp()
    ec = kvcases.Echecs()
    for cas in (service_isoelas, newton, refus, premier_increment_tardif, contraintes_planes, fermeture_sans_requete):
        cas(exe, ec)
    ec.fin()


if __name__ == "__main__":
    sys.exit(main())
