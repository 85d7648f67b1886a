"""Holds the manual doc/ to the build: for each family of keywords, the keywords that KVpp
accepts (the enumerations mots_<family> of the schema that `KVpp -x` writes) and the
keyword entries of the manual must be the same set.

usage: python3 mots.py <KVpp> <doc folder>
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import manuel


def mots_du_programme(exe):
    rep = tempfile.mkdtemp(prefix="kvdoc_schema_")
    try:
        p = subprocess.run([exe, "-x"], cwd=rep, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=240)
        chemin = os.path.join(rep, "Korvelpp.xsd")
        if p.returncode != 0 or not os.path.isfile(chemin):
            sys.exit("ECHEC: KVpp -x (code %d) wrote no schema:\n%s"
                     % (p.returncode, p.stdout.decode("utf-8", "replace")[-2000:]))
        schema = open(chemin, encoding="utf-8").read()
    finally:
        shutil.rmtree(rep, True)
    familles = {}
    for m in re.finditer(r'<xs:simpleType name="mots_(\w+)"\s*>(.*?)</xs:simpleType>', schema, re.S):
        valeurs = re.findall(r'<xs:enumeration value="([^"]*)"', m.group(2))
        familles[m.group(1)] = [v.replace("&quot;", '"').replace("&lt;", "<").replace("&gt;", ">")
                                .replace("&amp;", "&") for v in valeurs]
    return familles


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: %s <KVpp> <doc folder>" % sys.argv[0])
    exe, doc = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    programme = mots_du_programme(exe)
    manuel_mots, erreurs = manuel.mots(doc)
    if not programme:
        erreurs.append("the schema lists no keyword family")
    for famille in sorted(set(programme) | set(manuel_mots)):
        build = programme.get(famille)
        page = manuel_mots.get(famille, {})
        if build is None:
            erreurs.append("family %s: in doc/ (%s) but not a family of the build"
                           % (famille, ", ".join(sorted({o for l in page.values() for o in l}))[:200]))
            continue
        manquants = [m for m in build if m not in page]
        en_trop = sorted(m for m in page if m not in build)
        for m in manquants:
            erreurs.append("family %s: `%s` is accepted by the build and has no entry in doc/" % (famille, m))
        for m in en_trop:
            erreurs.append("family %s: `%s` (%s) is presented in doc/ but the build does not accept it"
                           % (famille, m, ", ".join(page[m])))
        print("%-10s build %3d, doc %3d, missing %d, not accepted %d"
              % (famille, len(build), len(page), len(manquants), len(en_trop)))
    for t in erreurs:
        print("ECHEC: " + t)
    sys.exit(1 if erreurs else 0)


if __name__ == "__main__":
    main()
