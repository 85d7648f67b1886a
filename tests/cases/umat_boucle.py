"""The loopback of the UMAT exchange: one KVpp computes the cantilever of the example with
the material computed through a UMAT (LOI_VIA_UMAT), another KVpp serves it (calculation
umat_abaqus) with ISOELAS, both in one private temporary folder holding the two named
pipes. The served beam has the displacements of the same beam computed with ISOELAS
directly, to 1e-10 of the largest, and both processes end with exit code 0 (the server by
itself once the client has ended and closed its request pipe).
"""
import os
import shutil
import subprocess
import sys

import kvcases as kv
import umat_partenaire as up

ECART = 1e-10
CONTROLE = "  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
ISOELAS = "ISOELAS\n    210000. 0.3"


def poutre(rep, materiau):
    for f in ("poutre.kor", "poutre.lis"):
        shutil.copy(os.path.join(kv.EXEMPLE, f), rep)
    texte = kv.poutre_en_flexion(CONTROLE).replace("  ACIER ISOELAS\n    210000. 0.3\n", materiau)
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)


def main():
    exe = kv.kvpp()
    ec = kv.Echecs()
    # the direct run
    rep_direct = kv.dossier("umat_boucle_direct")
    poutre(rep_direct, "  ACIER %s\n" % ISOELAS)
    code, sortie = kv.lance(exe, rep_direct, "poutre")
    ec.verifie(code == 0, "direct ISOELAS: exit code %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    # the served run: the client's material UMAT1 names the server's ACIER
    rep = kv.dossier("umat_boucle")
    up.tubes(rep)
    up.serveur("ACIER", ISOELAS, rep, sauvegarde=False)
    poutre(rep, "  ACIER LOI_VIA_UMAT\n    nom_de_la_loi= ACIER categorie= CAT_MECANIQUE dim_loi= 3\n"
                "    fin_loi_Umat\n")
    serveur = subprocess.Popen([exe, "-f", "serveur"], cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    try:
        code_c, sortie_c = kv.lance(exe, rep, "poutre", attente=1200)
    except subprocess.TimeoutExpired:
        code_c, sortie_c = None, "(client timed out)"
    try:
        sortie_s = serveur.communicate(timeout=120)[0].decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        serveur.kill()
        sortie_s = serveur.communicate()[0].decode("utf-8", "replace")
    ec.verifie(code_c == 0, "client LOI_VIA_UMAT: exit code %s\n%s" % (code_c, kv.fin_de_sortie(sortie_c)))
    ec.verifie(serveur.returncode == 0, "server umat_abaqus: exit code %s\n%s"
               % (serveur.returncode, kv.fin_de_sortie(sortie_s)))
    for nom, s in (("client", sortie_c), ("server", sortie_s)):
        ec.verifie(not kv.rapport_sanitizer(s), "%s: sanitizer report" % nom)
    if code_c == 0 and code == 0:
        u1 = kv.lit_dpl(os.path.join(rep_direct, "poutre1_dpl.points"))
        u2 = kv.lit_dpl(os.path.join(rep, "poutre1_dpl.points"))
        echelle = max(abs(c) for v in u1 for c in v)
        ecart = max(abs(a[d] - b[d]) for a, b in zip(u1, u2) for d in range(3))
        print("loopback against ISOELAS: largest displacement %.6g, largest difference %.3g" % (echelle, ecart))
        ec.verifie(len(u1) == len(u2) and ecart <= ECART * echelle,
                   "served displacements differ by %.3g of %.6g from the direct ones" % (ecart, echelle))
    ec.fin()


if __name__ == "__main__":
    sys.exit(main())
