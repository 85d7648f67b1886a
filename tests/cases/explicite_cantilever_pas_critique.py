"""The bundled cantilever (examples/cantilever: twenty 20-node hexahedra with 27 points, nodes
50 apart) turned into an explicit calculation with DELTAt 1.e-3, far above the stable step,
and the step limitation on (the default): the step taken is the critical step of the mesh.
  - central difference and Tchamwa (phi = 1.01): the first step is the element bound
    l = 1/2 d_min / (sqrt(3) c_p) of a quadratic kind, c_p = sqrt((K + 4G/3) / rho) the
    dilatational speed (over phi for Tchamwa), as the Courant message prints it (6 digits);
    the run goes to TEMPSFIN with exit code 0, every energy finite, the balance
    E_cin + E_int - E_ext never above 1e-3 of the work of the load (no energy made) nor below
    -1e-2 of it (Tchamwa's damping loses a little);
  - with the limitation off and a step 2.5 times the bound (above the stable step, the bound
    being about 0.48 of it on this mesh) the central difference diverges: exit code 1, one of
    the messages of a failed step (the null determinant or the "calcul non abouti" of an
    element turned inside out), and one line saying the step was probably above the stable
    step and naming DELTAt COEF_PASCRITIQUE."""
import math
import os
import re
import shutil

import kvcases as kv

E, NU, RHO = 210000.0, 0.3, 7.8e-9
D_MIN = 50.0
TEMPSFIN = 1.0e-3
EXEMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "cantilever")


def borne():
    k = E / (3 * (1 - 2 * NU))
    g = E / (2 * (1 + NU))
    return 0.5 * D_MIN / (math.sqrt(3) * math.sqrt((k + 4 * g / 3) / RHO))


def prepare(nom, type_calcul, deltat, limitation):
    rep = kv.dossier(nom)
    for f in ("poutre.kor", "poutre.lis", "poutre.CVisu"):
        shutil.copy(os.path.join(EXEMPLE, f), rep)
    with open(os.path.join(EXEMPLE, "poutre.info")) as f:
        texte = f.read()
    remplacements = [
        (re.compile(r"^non_dynamique .*$", re.M), type_calcul),
        (re.compile(r"^  DELTAt .*$", re.M), "  DELTAt      %r" % deltat),
        (re.compile(r"^  TEMPSFIN .*$", re.M), "  TEMPSFIN    %r\n  MAXINCRE    100000" % TEMPSFIN),
        (re.compile(r"^  SAUVEGARDE .*$", re.M), "  SAUVEGARDE  0"),
        (re.compile(r"^para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 1$", re.M),
         "para_dedies_dynamique\n  LIMITATION_TEMPS_MAXI_STABLE %d\n"
         "para_affichage\n  FREQUENCE_SORTIE_FIL_DU_CALCUL 50\n  NB_CHIFFRE_POUR_DOUBLE_ECRAN 17\n"
         "para_energie\n  AFFICHE_INCR_ENERGIE 1" % limitation),
    ]
    for motif, par in remplacements:
        texte, n = motif.subn(par, texte)
        assert n == 1, motif.pattern
    kv.ecrit(os.path.join(rep, "poutre.info"), texte)
    return rep


def energies(sortie):
    return [tuple(float(x) for x in m.groups())
            for m in re.finditer(r"energies: cin= (\S+) int= (\S+) ext= (\S+) bilan= (\S+)", sortie)]


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    l_c = borne()
    for type_calcul, phi in (("dynamique_explicite", 1.0), ("dynamique_explicite_tchamwa", 1.01)):
        rep = prepare(type_calcul, type_calcul, 1.0e-3, 1)
        code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
        nom = type_calcul
        ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
        ech.verifie(code == 0, "%s: code de sortie %d\n%s" % (nom, code, kv.fin_de_sortie(sortie)))
        ech.verifie("non abouti" not in sortie, "%s: calcul non abouti" % nom)
        m = re.search(r"nouvel increment: (\S+)", sortie)
        if ech.verifie(m is not None, "%s: pas de message de Courant" % nom):
            pas = float(m.group(1))
            print("%s: pas critique %.17g, borne attendue %.17g" % (nom, pas, l_c / phi))
            ech.verifie(abs(pas / (l_c / phi) - 1) < 1e-5, "%s: pas critique %r, attendu %r" % (nom, pas, l_c / phi))
        temps = [float(t) for t in re.findall(r"INCREMENT DE CHARGE : \d+ .* t= (\S+)", sortie)]
        ech.verifie(temps and temps[-1] >= TEMPSFIN * (1 - 1e-9), "%s: temps final %r" % (nom, temps[-1:]))
        e = energies(sortie)
        if ech.verifie(len(e) > 100, "%s: %d lignes d'energies" % (nom, len(e))):
            ech.verifie(all(math.isfinite(x) for l in e for x in l), "%s: energie non finie" % nom)
            travail = max(abs(l[2]) for l in e)
            haut, bas = max(l[3] for l in e), min(l[3] for l in e)
            print("%s: %d pas, travail maxi %.6g, bilan entre %.3g et %.3g" % (nom, len(e), travail, bas, haut))
            ech.verifie(travail > 0 and haut <= 1e-3 * travail and bas >= -1e-2 * travail,
                        "%s: bilan entre %r et %r, travail %r" % (nom, bas, haut, travail))

    rep = prepare("divergence", "dynamique_explicite", 2.5 * l_c, 0)
    code, sortie = kv.lance(exe, rep, "poutre", attente=1800)
    ech.verifie(not kv.rapport_sanitizer(sortie), "divergence: rapport du sanitizer")
    ech.verifie(code == 1, "divergence: code de sortie %d\n%s" % (code, kv.fin_de_sortie(sortie)))
    ech.verifie("le determinant du tenseur est nul" in sortie or
                "*** calcul non abouti : les efforts d'un pas de temps n'ont pu etre calcules" in sortie,
                "divergence: message d'echec du pas absent\n%s" % kv.fin_de_sortie(sortie))
    conseils = [l for l in sortie.splitlines() if "probablement au-dessus du pas stable" in l]
    ech.verifie(len(conseils) == 1 and "DELTAt COEF_PASCRITIQUE" in conseils[0],
                "divergence: ligne de conseil %r" % conseils)
    ech.fin()


if __name__ == "__main__":
    main()
