"""Command-file builder, every calculation type of its menu: a scripted console session
(standard input from a file) builds the file of a bar pulled at one end with KVpp -n, and
KVpp -f runs the file to its end (exit code 0, the whole file read, no error).

The bar: two POUT elements over 1000 mm, ISOELAS1D of the builder's template
(E = 210000), section 100, density 7.8e-9, 20 N on its free end. The static rows (and the
static with contact, which has no contact zone) give the end displacement F L / (E A). The
explicit rows take a step under the critical one (about 1e-4 s here), the others the step
0.25 up to 1. The Runge-Kutta file, whose template pilots one inner step per increment, runs
as built and again over 5e-3 s (some 60 steps of the critical one), with its tolerances and
with tighter ones: its end displacement is that of the two masses under the load growing
with the time, F L / (E A) t less the lag of the two modes, within the tolerance summed over
the increments (e + r L each); the piloted step once grew at the first increment from an
error of 0 to the whole run, and its one inner step, far beyond the tolerance, was kept
(u(L) 3.4e8 for 9.5e-4). The umat_abaqus row serves its outside code: the builder writes the file of a
point element, and a small client asks for the stress of one strain through the two pipes.
"""
import concurrent.futures
import math
import os
import re
import struct
import subprocess
import sys

import kvcases as kv

KOR = ("nom_maillage BARRE\nnoeuds\n  3 NOEUDS\n  1 0.\n  2 500.\n  3 1000.\nelements\n  2 ELEMENTS\n"
       "  1 POUT BIE1 1 2\n  2 POUT BIE1 2 3\n")
LIS = " N_GAUCHE 1\n N_DROITE 3\n E_BARRE 1 2\n"
KOR_PT = "nom_maillage PTS\nnoeuds\n  0 NOEUDS\nelements\n  1 ELEMENTS\n  1 POINT CONSTANT\n"
LIS_PT = " E_PT 1\n"
F, L, E, A, RHO = 20., 1000., 210000., 100., 7.8e-9

# menu number: (name, calculation with increments, static result)
TYPES = {1: ("dynamique_implicite", True, False), 2: ("dynamique_explicite_zhai", True, False),
         3: ("dynamique_explicite_chung_lee", True, False), 4: ("dynamique_explicite_tchamwa", True, False),
         5: ("dynamique_explicite", True, False), 6: ("dynamique_Runge_Kutta", True, False),
         7: ("non_dynamique", True, True), 8: ("non_dyna_contact", True, True),
         9: ("flambement_lineaire_en_implicite_non_dynamique", True, False), 10: ("informations", False, False),
         11: ("utilitaires", False, False), 12: ("umat_abaqus", False, False),
         13: ("dynamique_explicite_bonelli", True, False), 14: ("dynamique_relaxation_dynam", True, False),
         15: ("combiner", True, False)}
EXPLICITES = (2, 3, 4, 5, 6, 13)


def tete(menu, dim):
    # no user constant, no variable, the dimension, comment level 0, the type, no sub-type,
    # no optional parameter
    return ["0", "0", str(dim), "0", str(menu), "0", "n", "n"]


def reponses_barre(menu, loi):
    pas, fin = ("5.e-5", "2.e-4") if menu in EXPLICITES else ("0.25", "1.")
    return tete(menu, 1) + [
        # meshes: barre.kor and barre.lis, no treatment, no slave mesh
        "1", "1", "barre", "o", "barre", "0", "f", "f", "n",
        # laws: E_BARRE -> ACIER, the law of the menu with its template
        "3", "o", "1", "E_BARRE", "ACIER", "f", loi, "o", "o",
        # element data: density and section
        "4", "o", "5", "E_BARRE", "1", "7.8e-9", "3", "E_BARRE", "1", repr(A), "f",
        # loads: 20 on N_DROITE
        "6", "o", "1", "N_DROITE", repr(F), "0", "f",
        # kinematic conditions: UX on N_GAUCHE
        "7", "o", "1", "1", "1", "N_GAUCHE", "0", "f",
        # control: DELTAt and TEMPSFIN
        "12", "1", "15", pas, "16", fin, "f", "f",
        "0"]


def reponses_point(loi):
    return tete(12, 3) + [
        "1", "1", "pt", "o", "pt", "0", "f", "f", "n",
        "3", "o", "1", "E_PT", "ACIER", "f", loi, "o", "o",
        "4", "o", "5", "E_PT", "1", "7.8e-9", "f",
        "12", "1", "15", "1.", "16", "1.", "f", "f",
        "0"]


# The outside code: one request (a uniaxial strain of 1e-3 at point 1 of element 1), its
# reply, then the stop request; every wait ends after 120 s.
CLIENT = r'''
import errno, os, select, struct, time
fin = time.monotonic() + 120
def ecrit(octets):
    while True:
        try:
            fd = os.open("Umat_reception_Kv", os.O_WRONLY | os.O_NONBLOCK)
            break
        except OSError as e:
            if e.errno != errno.ENXIO or time.monotonic() > fin:
                raise
            time.sleep(0.01)
    os.set_blocking(fd, True)
    os.write(fd, octets)
    os.close(fd)
def lit():
    fd = os.open("Umat_envoi_Kv", os.O_RDONLY | os.O_NONBLOCK)
    lu = b""
    while len(lu) < 480 and time.monotonic() < fin:
        if select.select([fd], [], [], 0.1)[0]:
            bloc = os.read(fd, 480 - len(lu))
            if not bloc:
                break
            lu += bloc
    os.close(fd)
    return lu
def requete(kinc, deps11):
    b = bytearray(544)
    struct.pack_into("=d", b, 144, deps11)
    struct.pack_into("=d", b, 208, 1.)
    for r in (336, 408, 256):
        for i in range(3):
            struct.pack_into("=d", b, r + 8 * 4 * i, 1.)
    struct.pack_into("=10i", b, 480, 3, 3, 6, 0, 1, 1, 1, 1, 1, kinc)
    b[520:525] = b"ACIER"
    return bytes(b)
ecrit(requete(1, 0.001))
reponse = lit()
with open("reponse.bin", "wb") as f:
    f.write(reponse)
ecrit(requete(-1, 0.))
'''


def construit(exe, rep, racine, reponses):
    chemin = os.path.join(rep, racine + ".reponses")
    kv.ecrit(chemin, "\n".join(reponses) + "\n")
    with open(chemin) as f:
        p = subprocess.run([exe, "-n", racine], cwd=rep, stdin=f, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=300)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def num_isoelas(exe, rep, dim, nom):
    """The number of the law nom in the builder's law menu at dimension dim."""
    debut = tete(7, dim) + ["1", "1", "barre", "o", "barre", "0", "f", "f", "n", "3", "o", "1", "E_BARRE", "ACIER",
                            "f", "0", "f"]
    code, sortie = construit(exe, rep, "sonde%d" % dim, debut)
    m = re.search(r"\((\d+)\) %s\b" % nom, sortie)
    return code, m.group(1) if m else None, sortie


def un_type(exe, menu, lois):
    rep = kv.dossier("constructeur_types")
    racine = "type%d" % menu
    if menu == 12:
        kv.ecrit(os.path.join(rep, "pt.kor"), KOR_PT)
        kv.ecrit(os.path.join(rep, "pt.lis"), LIS_PT)
        reponses = reponses_point(lois[3])
    else:
        kv.ecrit(os.path.join(rep, "barre.kor"), KOR)
        kv.ecrit(os.path.join(rep, "barre.lis"), LIS)
        reponses = reponses_barre(menu, lois[1])
    code_n, console = construit(exe, rep, racine, reponses)
    texte = ""
    if os.path.exists(os.path.join(rep, racine + ".info")):
        with open(os.path.join(rep, racine + ".info")) as f:
            texte = f.read()
    if menu == 12:
        for tube in ("Umat_reception_Kv", "Umat_envoi_Kv"):
            os.mkfifo(os.path.join(rep, tube), 0o600)
        kv.ecrit(os.path.join(rep, "client.py"), CLIENT)
        client = subprocess.Popen([sys.executable, "client.py"], cwd=rep, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        code, sortie = kv.lance(exe, rep, racine, attente=180)
        client.wait(timeout=180)
    else:
        code, sortie = kv.lance(exe, rep, racine)
    return rep, code_n, console, texte, code, sortie


def u_bout(t):
    """u(L) at t of the bar of the file: two elements of length L / 2, masses lumped at the
    nodes (the default), the load growing as F t (t in s, the default typecharge), from rest:
    the static u(L) = F L / (E A) times t, less the lag of each of the two modes, the
    difference of the end from that of the middle node (the strain, some 1e-8, leaves the
    measure of large strains out of it)."""
    k = 2. * E * A / L
    m = RHO * A * L / 2.
    u_s = (F / k, 2. * F / k)
    # det(K - w2 M) = 0 with K = k [[2, -1], [-1, 1]], M = m diag(1, 1/2)
    a, b, c = m * m / 2., -2. * k * m, k * k
    u = t * u_s[1]
    for w2 in ((-b + r * math.sqrt(b * b - 4. * a * c)) / (2. * a) for r in (1., -1.)):
        p = (k, 2. * k - w2 * m)
        coef = (m * p[0] * u_s[0] + m / 2. * p[1] * u_s[1]) / (m * p[0] ** 2 + m / 2. * p[1] ** 2)
        w = math.sqrt(w2)
        u -= p[1] * coef * math.sin(w * t) / w
    return u


def verifie_bout(ech, quoi, rep, racine, texte, sortie, fin):
    """u(L) at fin against u_bout, within the tolerance of the file summed over the
    increments (e + r L each: the state holds the positions, up to L)."""
    erreurs = re.search(r"algoErrAbs_\s+(\S+)\s+algoErrRel_\s+(\S+)", texte)
    n = len(kv.increments(sortie))
    try:
        u = kv.lit_dpl(os.path.join(rep, racine + "1_dpl.points"))[2][0]
    except (OSError, ValueError, IndexError) as e:
        ech.verifie(False, "%s: deplacements illisibles: %s" % (quoi, e))
        return n
    marge = n * (float(erreurs.group(1)) + float(erreurs.group(2)) * L)
    ref = u_bout(fin)
    print("%s: %d increments, u(L) = %r, attendu %r (%.3g F L / (E A)) a %r pres" % (quoi, n, u, ref, ref / (F * L / (E * A)), marge))
    ech.verifie(abs(u - ref) <= marge, "%s: %d increments, u(L) = %r au lieu de %r a %r pres" % (quoi, n, u, ref, marge))
    return n


def runge_kutta_long(exe, ech, rep, texte):
    """The builder's Runge-Kutta file over 5e-3 s, with its tolerances and with tolerances
    under which the bound is some 2e-4 of u(L)."""
    fin = 5.e-3
    long_ = re.sub(r"(\n\s*TEMPSFIN\s+)\S+", r"\g<1>%r" % fin, texte)
    if not ech.verifie(long_ != texte, "type 6: pas de TEMPSFIN dans le fichier construit"):
        return
    serre = re.sub(r"algoErrAbs_\s+\S+\s+algoErrRel_\s+\S+", "algoErrAbs_ 1.e-12 algoErrRel_ 1.e-14", long_)
    for racine, fichier in (("type6long", long_), ("type6serre", serre)):
        kv.ecrit(os.path.join(rep, racine + ".info"), fichier)
        code, sortie = kv.lance(exe, rep, racine)
        quoi = "type 6 sur %r s%s" % (fin, ", tolerances serrees" if fichier is serre else "")
        if not ech.verifie(code == 0 and "non abouti" not in sortie,
                           "%s: code %s\n%s" % (quoi, code, kv.fin_de_sortie(sortie, 25))):
            continue
        n = verifie_bout(ech, quoi, rep, racine, fichier, sortie, fin)
        ech.verifie(n > 10, "%s: %d increments" % (quoi, n))


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    rep = kv.dossier("constructeur_types")
    kv.ecrit(os.path.join(rep, "barre.kor"), KOR)
    kv.ecrit(os.path.join(rep, "barre.lis"), LIS)
    lois = {}
    for dim, nom in ((1, "ISOELAS1D"), (3, "ISOELAS")):
        code, num, sortie = num_isoelas(exe, rep, dim, nom)
        if not ech.verifie(code == 0 and num is not None, "pas de loi %s offerte:\n%s" % (nom, kv.fin_de_sortie(sortie))):
            ech.fin()
        lois[dim] = num
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        taches = [(menu, pool.submit(un_type, exe, menu, lois)) for menu in sorted(TYPES)]
        for menu, tache in taches:
            nom, avec_increments, statique = TYPES[menu]
            quoi = "type %d (%s)" % (menu, nom)
            rep_t, code_n, console, texte, code, sortie = tache.result()
            fin = kv.fin_de_sortie(sortie, 25)
            print("%-60s construction %s, calcul %s, %d increment(s)" % (quoi, code_n, code, len(kv.increments(sortie))))
            ech.verifie(code_n == 0 and not kv.rapport_sanitizer(console),
                        "%s: construction, code %s\n%s" % (quoi, code_n, kv.fin_de_sortie(console)))
            ech.verifie(re.search(r"\n\s*TYPE_DE_CALCUL\s*\n\s*%s\s*\n" % nom, texte) is not None,
                        "%s: le fichier ne declare pas le type" % quoi)
            ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (quoi, code, fin))
            ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer\n%s" % (quoi, fin))
            ech.verifie("fin de la lecture, Projet::Lecture" in sortie and "erreur" not in sortie.lower(),
                        "%s: le fichier n'est pas lu sans erreur\n%s" % (quoi, fin))
            ech.verifie("fin KORVEL++" in sortie and "non abouti" not in sortie, "%s: pas de fin normale\n%s" % (quoi, fin))
            if avec_increments:
                ech.verifie(len(kv.increments(sortie)) >= 1, "%s: aucun increment\n%s" % (quoi, fin))
            if statique:
                try:
                    u = kv.lit_dpl(os.path.join(rep_t, "type%d1_dpl.points" % menu))[2][0]
                    # the strain is about 1e-6: the measure of large strains departs from
                    # F L / (E A) by that order
                    ref = F * L / (E * A)
                    ech.verifie(abs(u - ref) <= 1e-5 * ref, "%s: u(L) = %r au lieu de %r" % (quoi, u, ref))
                except (OSError, ValueError, IndexError) as e:
                    ech.verifie(False, "%s: deplacements illisibles: %s" % (quoi, e))
            if menu == 6:
                verifie_bout(ech, quoi, rep_t, "type6", texte, sortie, 2.e-4)
                runge_kutta_long(exe, ech, rep_t, texte)
            if menu == 12:
                try:
                    with open(os.path.join(rep_t, "reponse.bin"), "rb") as f:
                        reponse = f.read()
                    sig11 = struct.unpack_from("=d", reponse, 392)[0]
                    lam, mu = 210000. * 0.3 / (1.3 * 0.4), 210000. / 2.6
                    ref = (lam + 2. * mu) * 1.e-3
                    ech.verifie(abs(sig11 - ref) <= 1e-12 * ref, "%s: sigma11 = %r au lieu de %r" % (quoi, sig11, ref))
                except (OSError, struct.error) as e:
                    ech.verifie(False, "%s: pas de reponse du serveur: %s" % (quoi, e))
    ech.fin()


if __name__ == "__main__":
    main()
