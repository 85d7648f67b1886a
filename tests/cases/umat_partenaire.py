"""An outside code that asks KVpp, run as its material routine (calculation umat_abaqus),
for the stress of material points through the two named pipes of the UMAT exchange:
544-byte requests written on the reception pipe, 480-byte replies read on the envoi pipe,
native byte order, doubles and 32-bit integers at fixed offsets.

Every open and transfer waits at most `attente` seconds and gives up as soon as the
server process has ended: a server that stops never leaves the partner waiting.
"""
import errno
import os
import select
import struct
import time

TAILLE_REQUETE = 544
TAILLE_REPONSE = 480
# offsets in the request
R_STRESS, R_PNEWDT, R_STRAN, R_DSTRAN, R_TIME, R_DTIME, R_TEMP, R_DTEMP = 8, 88, 96, 144, 192, 208, 216, 224
R_COORDS, R_DROT, R_CELENT, R_DFGRD0, R_DFGRD1, R_ENTIERS, R_CMNAME = 232, 256, 328, 336, 408, 480, 520
# offsets in the reply
P_DDSDDE, P_STRESS, P_SSE, P_SPD, P_SCD, P_PNEWDT = 96, 392, 440, 448, 456, 472

# Voigt order of the exchange: 11, 22, 33, 12, 13, 23
VOIGT = [(0, 0), (1, 1), (2, 2), (0, 1), (0, 2), (1, 2)]


class Arret(Exception):
    """The server ended (or did not answer in time) during an exchange."""


# Voigt order of plane stress: 11, 22, 12
VOIGT_CP = [(0, 0), (1, 1), (0, 1)]


def requete(eps_t, deps, noel, npt, kinc, nom, temps=0., dtemps=1., kstep=1, sigma_t=None,
            dfgrd0=None, dfgrd1=None, plane=False):
    """The 544 bytes of a request: eps_t, deps are 3x3 tensor strains (shear sent
    engineering), sigma_t the stress at t, the deformation gradients the identity by default
    (in plane stress the third row is the normal); `plane`: NDI 2, NSHR 1, components 11,
    22, 12."""
    b = bytearray(TAILLE_REQUETE)
    voigt = VOIGT_CP if plane else VOIGT
    sigma_t = sigma_t or [[0.] * 3 for _ in range(3)]
    ident = [[1. if i == j else 0. for j in range(3)] for i in range(3)]
    for k, (i, j) in enumerate(voigt):
        f = 1. if i == j else 2.
        struct.pack_into("=d", b, R_STRESS + 8 * k, sigma_t[i][j])
        struct.pack_into("=d", b, R_STRAN + 8 * k, f * eps_t[i][j])
        struct.pack_into("=d", b, R_DSTRAN + 8 * k, f * deps[i][j])
    struct.pack_into("=d", b, R_PNEWDT, 1.)
    struct.pack_into("=dd", b, R_TIME, temps, temps)
    struct.pack_into("=d", b, R_DTIME, dtemps)
    for r, g in ((R_DFGRD0, dfgrd0 or ident), (R_DFGRD1, dfgrd1 or ident), (R_DROT, ident)):
        for i in range(3):
            for j in range(3):
                struct.pack_into("=d", b, r + 8 * (3 * i + j), g[i][j])
    struct.pack_into("=d", b, R_CELENT, 1.)
    ndi, nshr = (2, 1) if plane else (3, 3)
    struct.pack_into("=10i", b, R_ENTIERS, ndi, nshr, ndi + nshr, 0, noel, npt, 1, 1, kstep, kinc)
    n = nom.encode()
    b[R_CMNAME:R_CMNAME + len(n)] = n
    return bytes(b)


def arret(plane=False):
    """The stop request (increment number -1)."""
    z = [[0.] * 3 for _ in range(3)]
    return requete(z, z, 1, 1, -1, "", plane=plane)


def reponse(octets, plane=False):
    """(stress 3x3, tangent n x n, (SSE, SPD, SCD), PNEWDT) of a 480-byte reply (n = 6, or 3
    in plane stress)."""
    voigt = VOIGT_CP if plane else VOIGT
    n = len(voigt)
    sig = [[0.] * 3 for _ in range(3)]
    for k, (i, j) in enumerate(voigt):
        sig[i][j] = sig[j][i] = struct.unpack_from("=d", octets, P_STRESS + 8 * k)[0]
    tangente = [[struct.unpack_from("=d", octets, P_DDSDDE + 8 * (n * I + J))[0] for J in range(n)] for I in range(n)]
    energies = struct.unpack_from("=3d", octets, P_SSE)
    return sig, tangente, energies, struct.unpack_from("=d", octets, P_PNEWDT)[0]


class Partenaire:
    """The client side of the exchange with the server process `processus` (a Popen) whose
    pipes are `reception` (requests) and `envoi` (replies)."""

    def __init__(self, processus, reception, envoi, attente=120.):
        self.p, self.reception, self.envoi, self.attente = processus, reception, envoi, attente

    def _verifie(self, debut, quoi):
        if self.p.poll() is not None:
            raise Arret("le serveur s'est arrete (code %s) pendant %s" % (self.p.returncode, quoi))
        if time.monotonic() - debut > self.attente:
            raise Arret("pas de reponse du serveur en %g s pendant %s" % (self.attente, quoi))

    def envoie(self, octets):
        """Writes one request; the open waits for the server to open its end."""
        debut = time.monotonic()
        while True:
            try:
                fd = os.open(self.reception, os.O_WRONLY | os.O_NONBLOCK)
                break
            except OSError as e:
                if e.errno != errno.ENXIO:
                    raise
            self._verifie(debut, "l'ouverture du tube des requetes")
            time.sleep(0.002)
        try:
            os.set_blocking(fd, True)
            vu = 0
            while vu < len(octets):
                vu += os.write(fd, octets[vu:])
        finally:
            os.close(fd)

    def recoit(self):
        """Reads one reply (480 bytes)."""
        debut = time.monotonic()
        fd = os.open(self.envoi, os.O_RDONLY | os.O_NONBLOCK)
        try:
            lu = b""
            while len(lu) < TAILLE_REPONSE:
                pret, _, _ = select.select([fd], [], [], 0.05)
                if pret:
                    try:
                        bloc = os.read(fd, TAILLE_REPONSE - len(lu))
                    except BlockingIOError:
                        bloc = None
                    if bloc == b"":
                        raise Arret("reponse de %d octets seulement" % len(lu))
                    if bloc:
                        lu += bloc
                        continue
                self._verifie(debut, "la lecture de la reponse")
            return lu
        finally:
            os.close(fd)

    def demande(self, octets):
        self.envoie(octets)
        return self.recoit()


def tubes(rep):
    """The two pipes of the exchange, created in the (private) folder rep under the names
    the server uses by default."""
    reception = os.path.join(rep, "Umat_reception_Kv")
    envoi = os.path.join(rep, "Umat_envoi_Kv")
    os.mkfifo(reception, 0o600)
    os.mkfifo(envoi, 0o600)
    return reception, envoi


def serveur(materiau, loi, rep, racine="serveur", sauvegarde=True, genre="POINT", autres=""):
    """Writes the command file of a umat_abaqus run: one point element of kind `genre` with
    no node, of the material `materiau` of law block `loi` (keyword and data lines); `autres`:
    more materials (their lines under `materiaux`)."""
    with open(os.path.join(rep, racine + ".info"), "w") as f:
        f.write("dimension 3\nTYPE_DE_CALCUL\numat_abaqus\n"
                "nom_maillage PTS\nnoeuds ------------\n 0 NOEUDS\n"
                "elements ----------\n 1 ELEMENTS\n 1 %s CONSTANT\n E_PT 1\n" % genre
                + "choix_materiaux\n  E_PT %s\n" % materiau
                + "materiaux\n  %s %s\n" % (materiau, loi) + autres
                + "masse_volumique\n  E_PT 7.8e-9\n"
                "charges\nblocages\ncontrole\n"
                + ("  SAUVEGARDE 1\n" if sauvegarde else "")
                + "resultats\n  COPIE 0\n_fin_point_info_\n")
