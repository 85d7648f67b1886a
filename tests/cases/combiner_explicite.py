"""A combined calculation whose only sub-calculation is an explicit one (central
differences, Tchamwa, Zhai, Chung-Lee): the block pressed onto a base of
relaxation_contact_stockages (penalty contact), in 3D, in plane strain and as an
axisymmetric ring, over a dozen steps or so.

combiner calls its sub-calculation once per increment and asks it to leave after each one.
The central-difference scheme began every call with its pass at zero step (which gives the
accelerations at the start) and took that request after it: no step was ever made, and the
run printed the sub-calculation's banner without end. The pass at zero step is now made at
the first call only and is not taken for an increment. Every explicit scheme also searched
the contacts from nothing at each call, where a run alone follows them from the step
before: the same run gave other displacements under combiner once a contact moved (the
plane and axisymmetric rows). The calls after the first now follow them.

For each row the combined run (stopped after 20 s) ends with exit 0 on the increments of the
same explicit calculation run alone, and every node ends where it does in that run (1e-12
of the largest displacement: the same operations)."""
import os
import subprocess

import kvcases as kv
import relaxation_contact_stockages as bloc

CONTROLE = "  DELTAt 1.e-7\n  TEMPSFIN 1.e-6\n  SAUVEGARDE 0\n"

# model, explicit scheme
LIGNES = tuple((m, s) for s in ("dynamique_explicite", "dynamique_explicite_tchamwa", "dynamique_explicite_zhai",
                                 "dynamique_explicite_chung_lee") for m in ("3D", "plan", "axi"))


# a run takes well under a second (sanitized build included); one that loops fills its
# console quickly, which goes to a file and is read only when the run ended
ATTENTE = 20.


def lance(exe, rep):
    """(exit code, console) of KVpp -f r in rep, or (None, None) when it runs past ATTENTE."""
    chemin = os.path.join(rep, "console.txt")
    with open(chemin, "wb") as console:
        p = subprocess.Popen([exe, "-f", "r"], cwd=rep, stdin=subprocess.DEVNULL, stdout=console,
                             stderr=subprocess.STDOUT)
        try:
            p.wait(timeout=ATTENTE)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            os.remove(chemin)
            return None, None
    with open(chemin, "rb") as console:
        return p.returncode, console.read().decode("utf-8", "replace")


def calcul(exe, ech, modele, schema, combine):
    nom = "%s, %s%s" % (modele, schema, " sous combiner" if combine else "")
    type_calcul = ("combiner\n  liste_algorithmes_a_combiner_\n  %s\n  fin_liste_algorithmes_a_combiner_\n" % schema
                   if combine else schema + "\n")
    rep = kv.dossier("combiner_explicite")
    kv.ecrit(os.path.join(rep, "r.info"), bloc.commande(rep, modele, 2, None, type_calcul, CONTROLE))
    code, sortie = lance(exe, rep)
    if not ech.verifie(code is not None, "%s: ne finit pas en %g s" % (nom, ATTENTE)):
        return None
    ech.verifie(not kv.rapport_sanitizer(sortie), "%s: rapport du sanitizer" % nom)
    if not ech.verifie(code == 0, "%s: code de sortie %s\n%s" % (nom, code, kv.fin_de_sortie(sortie))):
        return None
    u = [c for m in (1, 2) for v in kv.lit_dpl(os.path.join(rep, "r%d_dpl.points" % m)) for c in v]
    return kv.increments(sortie), u


def refus_contact_par_conditions(exe, ech):
    """CONTACT_TYPE 1 and 3 tie the slave's unknowns to the face's in the mass, whose storage
    the four schemes cannot widen for it (type 3 held nothing there: the slave nodes went
    through the master with no force): refused at reading, alone and under combiner, with the
    file and line of the record."""
    for schema in LIGNES_SCHEMAS:
        for type_contact in (1, 3):
            for combine in (False, True):
                nom = "%s%s, CONTACT_TYPE %d" % (schema, " sous combiner" if combine else "", type_contact)
                type_calcul = ("combiner\n  liste_algorithmes_a_combiner_\n  %s\n  fin_liste_algorithmes_a_combiner_\n"
                               % schema if combine else schema + "\n")
                rep = kv.dossier("combiner_explicite_contact_%d" % type_contact)
                texte = bloc.commande(rep, "3D", type_contact, None, type_calcul, CONTROLE)
                kv.ecrit(os.path.join(rep, "r.info"), texte)
                ligne = 1 + texte.split("\n").index(next(l for l in texte.split("\n") if "CONTACT_TYPE" in l))
                code, sortie = lance(exe, rep)
                if not ech.verifie(code is not None, "%s: ne finit pas en %g s" % (nom, ATTENTE)):
                    continue
                attendu = ("le type de contact %d n'est pas disponible pour le calcul %s" % (type_contact, schema),
                           "prendre le type 2 (penalisation)")
                ech.verifie(code == 1 and all(a in sortie for a in attendu) and "r.info ligne %d" % ligne in sortie
                            and "INCREMENT DE CHARGE" not in sortie,
                            "%s: code %s, refus attendu a la ligne %d\n%s" % (nom, code, ligne, kv.fin_de_sortie(sortie)))


LIGNES_SCHEMAS = ("dynamique_explicite", "dynamique_explicite_tchamwa", "dynamique_explicite_zhai",
                  "dynamique_explicite_chung_lee")


def main():
    exe = kv.kvpp()
    ech = kv.Echecs()
    refus_contact_par_conditions(exe, ech)
    for modele, schema in LIGNES:
        ligne = "%s, %s" % (modele, schema)
        seul = calcul(exe, ech, modele, schema, False)
        combine = calcul(exe, ech, modele, schema, True)
        if seul is None or combine is None:
            continue
        (inc_seul, u_seul), (inc_comb, u_comb) = seul, combine
        plus_grand = max(abs(v) for v in u_seul)
        ecart = max(abs(a - b) for a, b in zip(u_comb, u_seul))
        print("%s: %d increments seul, %d sous combiner, ecart %.3g (deplacement maxi %.6g)"
              % (ligne, len(inc_seul), len(inc_comb), ecart, plus_grand))
        ech.verifie(len(inc_seul) >= 5 and inc_comb == inc_seul, "%s: increments %s sous combiner, %s seul"
                    % (ligne, inc_comb, inc_seul))
        ech.verifie(len(u_comb) == len(u_seul) and plus_grand > 0. and ecart <= 1e-12 * plus_grand,
                    "%s: ecart %.3g au calcul seul" % (ligne, ecart))
    ech.fin()


if __name__ == "__main__":
    main()
