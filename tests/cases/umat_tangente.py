"""The tangent handed through the UMAT interface: a cube stretched to 1.05 in x and y, its
material MOONEY_RIVLIN_3D (C10 0.3, C01 0.05, K 1000) or ISOELAS, computed three ways:
  - by the law itself;
  - through LOI_VIA_UMAT served inside the program by that law (utilisation_umat_interne);
  - through LOI_VIA_UMAT served by another KVpp (umat_abaqus) over the two named pipes.
The two UMAT runs take the same Newton iterations as the direct law (its consistent
tangent is handed over: 24 with Mooney-Rivlin, 21 with ISOELAS, where a tangent without
the terms of the current frame needs 2378 and 61) and end on the same Cauchy stress, to
1e-9 of its largest component. The server and the client both end with exit code 0.
"""
import os
import shutil
import subprocess
import sys

import kvcases as kv
import umat_partenaire as up

ICI = os.path.join(kv.ICI, "umat_tangente")
MOONEY = "MOONEY_RIVLIN_3D\n    C01= 0.05  C10= 0.3  K= 1000"
ISOELAS = "ISOELAS\n    210000. 0.3"
LOIS = [("MOONEY_RIVLIN_3D", MOONEY), ("ISOELAS", ISOELAS)]


def commande(rep, loi, via):
    """The cube's command file in rep: the law GOMME is `loi`; the element's material is
    GOMME itself (via None), or LOI_VIA_UMAT served inside ("interne") or through the pipes."""
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
    chemin = os.path.join(rep, "interne_mooney.info")
    texte = open(chemin).read()
    texte = texte.replace("GOMME MOONEY_RIVLIN_3D\n    C01= 0.05  C10= 0.3  K= 1000", "GOMME " + loi)
    if via is None:
        texte = texte.replace("  E_CUBE VIA_UMAT", "  E_CUBE GOMME")
    elif via == "tubes":
        texte = texte.replace("    utilisation_umat_interne\n", "")
    kv.ecrit(os.path.join(rep, "cube.info"), texte)
    os.remove(chemin)


def iterations(sortie):
    return sortie.count("ITERATION :")


def par_tubes(exe, rep, loi, ec, nom):
    """The client over the pipes, served by another KVpp; (client code, client output)."""
    up.tubes(rep)
    up.serveur("GOMME", loi, rep, sauvegarde=False)
    serveur = subprocess.Popen([exe, "-f", "serveur"], cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    try:
        code, sortie = kv.lance(exe, rep, "cube", attente=600)
    except subprocess.TimeoutExpired:
        code, sortie = None, "(client timed out)"
    # the server ends by itself once its client has ended
    try:
        sortie_s = serveur.communicate(timeout=120)[0].decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        serveur.kill()
        sortie_s = serveur.communicate()[0].decode("utf-8", "replace")
    ec.verifie(serveur.returncode == 0, "%s: server exit code %s\n%s" % (nom, serveur.returncode,
                                                                       kv.fin_de_sortie(sortie_s)))
    ec.verifie(not kv.rapport_sanitizer(sortie_s), "%s: server sanitizer report" % nom)
    return code, sortie


def main():
    exe = kv.kvpp()
    ec = kv.Echecs()
    for nom_loi, loi in LOIS:
        rep = kv.dossier("umat_tangente_direct")
        commande(rep, loi, None)
        code, sortie = kv.lance(exe, rep, "cube")
        ec.verifie(code == 0, "%s direct: exit code %s\n%s" % (nom_loi, code, kv.fin_de_sortie(sortie)))
        if code != 0:
            continue
        n_direct = iterations(sortie)
        sig_direct = kv.lit_res_cauchy(os.path.join(rep, "cube.res"))[-1]
        echelle = max(abs(x) for l in sig_direct for x in l)
        for via in ("interne", "tubes"):
            nom = "%s through LOI_VIA_UMAT (%s)" % (nom_loi, via)
            rep = kv.dossier("umat_tangente_" + via)
            commande(rep, loi, via)
            if via == "interne":
                code, sortie = kv.lance(exe, rep, "cube")
            else:
                code, sortie = par_tubes(exe, rep, loi, ec, nom)
            ec.verifie(code == 0, "%s: exit code %s\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
            ec.verifie(not kv.rapport_sanitizer(sortie), "%s: sanitizer report" % nom)
            if code != 0:
                continue
            n = iterations(sortie)
            print("%s: %d iterations, the law itself %d" % (nom, n, n_direct))
            ec.verifie(n == n_direct, "%s: %d Newton iterations, the law itself needs %d" % (nom, n, n_direct))
            sig = kv.lit_res_cauchy(os.path.join(rep, "cube.res"))[-1]
            ecart = max(abs(sig[i][j] - sig_direct[i][j]) for i in range(3) for j in range(3))
            ec.verifie(ecart <= 1e-9 * echelle, "%s: Cauchy stress differs by %.3g of %.6g" % (nom, ecart, echelle))
    ec.fin()


if __name__ == "__main__":
    sys.exit(main())
