"""The end of a UMAT service when its client ends: a KVpp serving ISOELAS (umat_abaqus,
serveur.info) to another KVpp that computes a cube with LOI_VIA_UMAT through the two named
pipes of a private folder (client.info). Nobody sends the stop request: once the client
has ended, having closed its request pipe without writing, the server ends by itself with
exit code 0, within a few seconds, instead of waiting at its pipe for ever. Both runs are
time-limited, so that a server left waiting fails the case instead of holding it. A server
whose client has not come yet stays available: it is still waiting a second later, and ends
when a client closes the request pipe.
"""
import os
import shutil
import subprocess
import sys
import time

import kvcases as kv
import umat_partenaire as up

ICI = os.path.join(kv.ICI, "umat_fin_client")


def main():
    exe = kv.kvpp()
    ec = kv.Echecs()
    rep = kv.dossier("umat_fin_client")
    os.chmod(rep, 0o700)
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
    up.tubes(rep)
    serveur = subprocess.Popen([exe, "-f", "serveur"], cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    try:
        code_c, sortie_c = kv.lance(exe, rep, "client", attente=300)
    except subprocess.TimeoutExpired:
        code_c, sortie_c = "timeout", "(client timed out)"
    fin_client = time.monotonic()
    try:
        sortie_s = serveur.communicate(timeout=30)[0].decode("utf-8", "replace")
        attente = time.monotonic() - fin_client
    except subprocess.TimeoutExpired:
        serveur.kill()
        sortie_s = serveur.communicate()[0].decode("utf-8", "replace")
        attente = None
    ec.verifie(code_c == 0, "client: exit code %s\n%s" % (code_c, kv.fin_de_sortie(sortie_c)))
    ec.verifie(attente is not None, "server still waiting 30 s after its client ended\n%s"
               % kv.fin_de_sortie(sortie_s))
    ec.verifie(serveur.returncode == 0, "server: exit code %s\n%s" % (serveur.returncode, kv.fin_de_sortie(sortie_s)))
    for nom, s in (("client", sortie_c), ("server", sortie_s)):
        ec.verifie(not kv.rapport_sanitizer(s), "%s: sanitizer report\n%s" % (nom, kv.fin_de_sortie(s)))
    if attente is not None:
        print("the server ended %.2f s after its client" % attente)
    # the served cube has the stress of the cube computed with ISOELAS itself
    rep_direct = kv.dossier("umat_fin_client_direct")
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep_direct)
    chemin = os.path.join(rep_direct, "client.info")
    texte = open(chemin).read()
    debut, fin = texte.index("  BLOC_UMAT LOI_VIA_UMAT"), texte.index("masse_volumique")
    kv.ecrit(chemin, texte[:debut] + "  BLOC_UMAT ISOELAS\n    210000. 0.3\n" + texte[fin:])
    code_d, sortie_d = kv.lance(exe, rep_direct, "client")
    ec.verifie(code_d == 0, "direct ISOELAS: exit code %s\n%s" % (code_d, kv.fin_de_sortie(sortie_d)))
    if code_c == 0 and code_d == 0:
        sig = kv.lit_res_cauchy(os.path.join(rep, "client.res"))[-1]
        sig_d = kv.lit_res_cauchy(os.path.join(rep_direct, "client.res"))[-1]
        ecart = max(abs(sig[i][j] - sig_d[i][j]) for i in range(3) for j in range(3))
        ec.verifie(ecart <= 1e-9 * abs(sig_d[0][0]), "client: Cauchy stress %s, direct ISOELAS %s" % (sig, sig_d))

    # a server with no client yet is not ended by the absence of one
    rep = kv.dossier("umat_sans_client")
    os.chmod(rep, 0o700)
    for f in os.listdir(ICI):
        shutil.copy(os.path.join(ICI, f), rep)
    reception, envoi = up.tubes(rep)
    serveur = subprocess.Popen([exe, "-f", "serveur"], cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    time.sleep(1.)
    ec.verifie(serveur.poll() is None, "server without client: ended with code %s" % serveur.returncode)
    # then a client that closes the request pipe without writing ends it
    try:
        up.Partenaire(serveur, reception, envoi, attente=60).envoie(b"")
    except up.Arret as e:
        ec.verifie(False, "server without client: closing the request pipe: %s" % e)
    try:
        serveur.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        serveur.kill()
        serveur.communicate()
    ec.verifie(serveur.returncode == 0, "server without client: exit code %s after the closed pipe"
               % serveur.returncode)
    ec.fin()


if __name__ == "__main__":
    sys.exit(main())
