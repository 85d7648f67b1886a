"""A run that ends at its TEMPSFIN, restarted from its last record to a later TEMPSFIN, goes on
as the same path unbroken: the oscillator of combiner_parties_repetees (a bar, an end mass, a
load rising over 1e-3), each first calculation run alone to T1 = 4.5e-4, where its last step
is shortened to land (5e-5 after the steps of 1e-4, or after the static step grown by sqrt 2),
then restarted from that record by the same calculation (a finished run extended) and by each
other one, to 1e-3.

The same path unbroken is the combination of the two, the first given its own TEMPSFIN T1 in
its block: it lands on T1 by the same shortened step and the second takes over from there.
(The first alone run on past T1 is another path: its steps do not land on T1, and the static
one grows its step over it, so that its record of the same increment is at another time.)

Rows:
  - first and second in every calculation combiner takes, the restart given its DELTAt with
    FORCE_DELTAT_DU_.INFO (under the sanitizers, the pairs with the first calculation of the
    list as either part);
  - every calculation extended by itself with the same DELTAt and without
    FORCE_DELTAT_DU_.INFO, so that it goes on with the step of its step control, the step
    held at DELTAt by DELTAtMAXI (the combination's second part starts with DELTAt): the
    shortened last step is not that step;
  - every calculation extended by itself with another DELTAt (2.5e-5, not the shortened step) forced by
    FORCE_DELTAT_DU_.INFO, against the combination whose second part is given that DELTAt;
  - the static calculation whose step grew over T1, extended so: its first step after T1 is
    the step it was in before landing, that of the same increment of the run not stopped;
  - every calculation taken on to TEMPSFIN by a further part of its command file
    (_suite_point_info_), against the restart from the first's last record: without DELTAt
    (the restart keeps its step control), and with DELTAt 2.5e-5 (the restart given it with
    FORCE_DELTAT_DU_.INFO): the same steps, the same end displacement;
  - every dynamic calculation that takes contact, on the bounce of combiner_contact_non_valide,
    its first part ending mid-contact on a shortened step (0.1425) or on a step (0.145),
    taken on through the lift-off by a further part, against the restart from its last
    record (under the sanitizers, central differences and Zhai on the shortened step).
The operations of the two paths are the same and a restart reads its values at 17 digits: the
end displacements agree to the rounding of a few steps on this one unknown, well within 1e-10
relative.

The faults these rows caught: the record at TEMPSFIN held the shortened last step as the step
in force, which a run extended past it kept (the explicit schemes for the rest of the run,
statics, Newmark and relaxation until it grew back): the extension ended 1e-3 to 4e-2 off;
Tchamwa restarted took the step of its record over the DELTAt forced by the command file.
A further part went on with the shortened step (the explicit schemes to the end, statics,
Newmark and relaxation until it grew back) where the restart takes the step before it; with a
step changed there, Newmark, HHT, Tchamwa, Zhai, Chung-Lee and Bonelli kept the coefficients
of the old step (Zhai and Chung-Lee ended 2.8 and 2.6 times the displacement), and the
implicit ones kept their counts of convergences and Newmark its bound of the grown step.
With contact, the further part of central differences computed the accelerations at t again
without the contact forces (its pass at zero step), and Zhai and central differences searched
the contacts again from nothing: the cube ended 8e-3 off, stuck to the face (6e-5 off
without the shortened step).
"""
import os
import re
import shutil
from concurrent.futures import ThreadPoolExecutor

import combiner_contact_non_valide as ccnv
import kvcases as kv
from combiner_parties_repetees import CALCULS, commande, lance, liste, nom_de

T1 = 4.5e-4
TEMPSFIN = 1.e-3
DELTAT = 1.e-4
AUTRE_DELTAT = 2.5e-5
TOLERANCE = 1e-10
INCREMENT = re.compile(r"INCREMENT DE CHARGE : (\d+) .* t= (\S+) dt= (\S+)")


def texte(type_calcul, controle, fct="1", specifique=""):
    t = commande(type_calcul, controle).replace("PRECISION 1.e-8", "PRECISION 1.e-6")
    return t.replace("fct= %s", "fct= " + fct).replace("resultats\n", specifique + "resultats\n")


def seul(calcul, tempsfin, reprise=0, force=True, maxi="", deltat=DELTAT):
    nom, parametres = calcul
    t = texte(nom + "\n" + parametres,
              "  TEMPSFIN %r\n%s%s" % (tempsfin, "  RESTART %d\n" % reprise if reprise else "", maxi))
    return t.replace("  DELTAt 1.e-4\n", "  DELTAt %r FORCE_DELTAT_DU_.INFO\n" % deltat) if reprise and force else t


def combinaison(premier, second, maxi="", deltat=DELTAT):
    pilotage = "  PARA_TYPE_DE_CALCUL\n    choix_algo_ f_choix\n    gestion_sauvegarde_ f_valide\n"
    # the choice reads the time at the start of the increment: the one landing on T1 starts
    # at 4e-4, the next one at T1
    return texte(liste([premier, second], pilotage), "  TEMPSFIN %r\n%s" % (TEMPSFIN, maxi),
                 "1 + (temps_courant > 4.4e-4)",
                 "==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n  TEMPSFIN %r\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n" % T1
                 + ("==PARA_SPECIFIQUE_SOUS_ALGO== 2\ncontrole\n  DELTAt %r\n==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n"
                    % deltat if deltat != DELTAT else ""))


def u_final(rep):
    return kv.lit_dpl(os.path.join(rep, "c1_dpl.points"))[1][0]


def ligne(exe, premier, second, force=True, deltat=DELTAT):
    """(printed line, failures) of the row; force: the restart given its DELTAt, deltat."""
    nom = "%s a %g puis %s%s" % (nom_de(premier), T1, nom_de(second),
                                 ", pas %g" % deltat if deltat != DELTAT else "" if force else ", meme pas")
    maxi = "" if force else "  DELTAtMAXI %r\n" % DELTAT
    rep = kv.dossier("reprise_tempsfin_atteint")
    code, sortie = lance(exe, rep, seul(premier, T1, maxi=maxi))
    increments = INCREMENT.findall(sortie)
    if code != 0 or not increments:
        return nom, ["%s: le premier seul code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))]
    n, t, dt = int(increments[-1][0]), float(increments[-1][1]), float(increments[-1][2])
    echecs = []
    # the row is about a record whose last step was shortened onto TEMPSFIN (6 digits printed)
    if abs(t - T1) > 1e-5 * T1 or not dt < 0.99 * DELTAT:
        echecs.append("%s: le dernier increment %d du premier est a t = %g, dt = %g" % (nom, n, t, dt))
    code, sortie = lance(exe, rep, seul(second, TEMPSFIN, n, force, maxi, deltat))
    if code != 0:
        return nom, echecs + ["%s: reprise %d code %d\n%s" % (nom, n, code, kv.fin_de_sortie(sortie, 15))]
    u_reprise = u_final(rep)
    code, sortie = lance(exe, rep, combinaison(premier, second, maxi, deltat))
    if code != 0 or ">>>> algorithme (2)" not in sortie:
        return nom, echecs + ["%s: la combinaison code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))]
    u = u_final(rep)
    vue = "%-62s u %.17g, combine %.17g" % (nom, u_reprise, u)
    if not abs(u_reprise - u) <= TOLERANCE * abs(u):
        echecs.append("%s: u repris = %.17g, le chemin combine: %.17g" % (nom, u_reprise, u))
    return vue, echecs


def ligne_pas_grandi(exe):
    """(printed line, failures): the static step grown over T1 goes on after the restart."""
    statique = CALCULS[0]
    nom = "%s a %g puis lui-meme, pas grandi" % (nom_de(statique), T1)
    rep = kv.dossier("reprise_tempsfin_pas_grandi")
    code, sortie = lance(exe, rep, seul(statique, TEMPSFIN))
    continu = {int(n): float(dt) for n, _, dt in INCREMENT.findall(sortie)}
    code_t1, sortie = lance(exe, rep, seul(statique, T1))
    increments = INCREMENT.findall(sortie)
    if code != 0 or code_t1 != 0 or not increments:
        return nom, ["%s: codes %d %d\n%s" % (nom, code, code_t1, kv.fin_de_sortie(sortie, 15))]
    n = int(increments[-1][0])
    code, sortie = lance(exe, rep, seul(statique, TEMPSFIN, n, force=False))
    suite = {int(m): float(dt) for m, _, dt in INCREMENT.findall(sortie)}
    if code != 0 or n + 1 not in suite or n not in continu:
        return nom, ["%s: reprise %d code %d\n%s" % (nom, n, code, kv.fin_de_sortie(sortie, 15))]
    vue = "%-62s dt %g, sans arret %g" % (nom, suite[n + 1], continu[n])
    # the grown step is above DELTAt; the console prints 6 digits
    ok = continu[n] > 1.01 * DELTAT and abs(suite[n + 1] - continu[n]) <= 1e-5 * continu[n]
    return vue, [] if ok else ["%s: pas %g apres la reprise, %g dans le calcul sans arret a l'increment %d"
                               % (nom, suite[n + 1], continu[n], n)]


def en_deux_parties(texte_premier, tempsfin, deltat=None):
    """The command file of the first, with a further part that takes it on to tempsfin (and
    gives it the step deltat)."""
    pas = "  DELTAt %r\n" % deltat if deltat else ""
    return texte_premier.replace("_fin_point_info_\n", "_suite_point_info_\ncontrole\n%s  TEMPSFIN %r\n"
                                 "_fin_point_info_\n" % (pas, tempsfin))


def ligne_suite(exe, calcul, deltat=None):
    """(printed line, failures): a further part of the command file takes the first on to
    TEMPSFIN as a restart from its last record does: with the step of the step control, or
    with the DELTAt it gives (the restart given it with FORCE_DELTAT_DU_.INFO)."""
    nom = "%s a %g puis une suite du .info%s" % (nom_de(calcul), T1, ", pas %g" % deltat if deltat else "")
    rep = kv.dossier("suite_tempsfin_atteint")
    code, sortie = lance(exe, rep, seul(calcul, T1))
    increments = INCREMENT.findall(sortie)
    if code != 0 or not increments:
        return nom, ["%s: le premier seul code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))]
    n, t, dt = int(increments[-1][0]), float(increments[-1][1]), float(increments[-1][2])
    echecs = []
    if abs(t - T1) > 1e-5 * T1 or not dt < 0.99 * DELTAT:
        echecs.append("%s: le dernier increment %d du premier est a t = %g, dt = %g" % (nom, n, t, dt))
    code, sortie = lance(exe, rep, seul(calcul, TEMPSFIN, n, force=deltat is not None, deltat=deltat or DELTAT))
    if code != 0:
        return nom, echecs + ["%s: reprise %d code %d\n%s" % (nom, n, code, kv.fin_de_sortie(sortie, 15))]
    u_reprise = u_final(rep)
    pas_reprise = [float(d) for m, _, d in INCREMENT.findall(sortie) if int(m) > n]
    code, sortie = lance(exe, rep, en_deux_parties(seul(calcul, T1), TEMPSFIN, deltat))
    if code != 0:
        return nom, echecs + ["%s: en deux parties code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))]
    u = u_final(rep)
    pas = [float(d) for m, _, d in INCREMENT.findall(sortie) if int(m) > n]
    vue = "%-62s u %.17g, repris %.17g" % (nom, u, u_reprise)
    if pas != pas_reprise:
        echecs.append("%s: pas apres %g %s, ceux de la reprise %s" % (nom, T1, pas, pas_reprise))
    if not abs(u_reprise - u) <= TOLERANCE * abs(u_reprise):
        echecs.append("%s: u en deux parties = %.17g, repris: %.17g" % (nom, u, u_reprise))
    return vue, echecs


# the dynamic calculations that take contact, with the bounce of combiner_contact_non_valide;
# the first part ends mid-contact, on a step shortened to land (0.1425) or on a step (0.145)
CALCULS_CONTACT = [c for c in CALCULS if c[0].startswith("dynamique_") and c[0] not in
                   ("dynamique_explicite_bonelli", "dynamique_Runge_Kutta", "dynamique_relaxation_dynam")]
T1_CONTACT = (0.1425, 0.145)


def ligne_suite_contact(exe, calcul, t1):
    """(printed line, failures): a further part of the command file takes the first on
    through the contact and the lift-off as a restart from its last record does."""
    nom = "%s a %g avec contact puis une suite du .info" % (nom_de(calcul), t1)
    type_calcul = calcul[0] + "\n" + "".join("  " + l + "\n" for l in calcul[1].splitlines())
    rep = kv.dossier("suite_tempsfin_contact")
    ech = kv.Echecs()
    ccnv.ecrit_rebond(rep, ccnv.texte_rebond(type_calcul, tempsfin=t1))
    code, sortie = kv.lance(exe, rep, "c")
    increments = INCREMENT.findall(sortie)
    if code != 0 or not increments:
        return nom, ["%s: le premier seul code %d\n%s" % (nom, code, kv.fin_de_sortie(sortie, 15))]
    n = int(increments[-1][0])
    ccnv.ecrit_rebond(rep, ccnv.texte_rebond(type_calcul, controle="  RESTART %d\n" % n), "r")
    for f in ("BI", "PI"):
        shutil.copy(os.path.join(rep, "c." + f), os.path.join(rep, "r." + f))
    u_reprise = ccnv.lance_rebond(exe, ech, nom + ", reprise", rep, "r")
    ccnv.ecrit_rebond(rep, en_deux_parties(ccnv.texte_rebond(type_calcul, tempsfin=t1), ccnv.REBOND_TFIN), "s")
    u = ccnv.lance_rebond(exe, ech, nom + ", en deux parties", rep, "s")
    if u is None or u_reprise is None:
        return nom, ech.liste
    echelle = max(abs(x) for v in u_reprise for x in v)
    ecart = max(abs(a - b) for p, q in zip(u_reprise, u) for a, b in zip(p, q))
    vue = "%-62s ecart %.3g (echelle %.3g)" % (nom, ecart, echelle)
    # HAUT has bounced off: its top nodes end above their start
    ech.verifie(min(v[2] for v in u_reprise[4:]) > 0., "%s, reprise: pas de rebond %s" % (nom, u_reprise))
    ech.verifie(ecart <= TOLERANCE * echelle, "%s: deplacements a %g de la reprise (echelle %g)"
                % (nom, ecart, echelle))
    return vue, ech.liste


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    with ThreadPoolExecutor(4) as travail:
        # under the sanitizers, the pairs whose first or second part is the first calculation
        # of the list: each calculation once as first and once as second
        paires = [(p, s) for p in CALCULS for s in CALCULS
                  if not kv.sanitise(exe) or CALCULS[0] in (p, s)]
        taches = [travail.submit(ligne, exe, p, s) for p, s in paires]
        taches += [travail.submit(ligne, exe, c, c, False) for c in CALCULS]
        taches += [travail.submit(ligne, exe, c, c, True, AUTRE_DELTAT) for c in CALCULS]
        taches.append(travail.submit(ligne_pas_grandi, exe))
        taches += [travail.submit(ligne_suite, exe, c, d) for c in CALCULS for d in (None, AUTRE_DELTAT)]
        # under the sanitizers, the explicit schemes that start a part from the state they
        # computed, on the shortened step
        taches += [travail.submit(ligne_suite_contact, exe, c, t1) for c in CALCULS_CONTACT for t1 in T1_CONTACT
                   if not kv.sanitise(exe) or (c[0] in ("dynamique_explicite", "dynamique_explicite_zhai")
                                               and t1 == T1_CONTACT[0])]
        for t in taches:
            vue, echecs = t.result()
            print(vue)
            for e in echecs:
                ech.verifie(False, e)
    ech.fin()


if __name__ == "__main__":
    main()
