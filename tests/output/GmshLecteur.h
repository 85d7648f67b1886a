#ifndef GMSHLECTEUR_H
#define GMSHLECTEUR_H

// Opens written files in the real Gmsh reader through its Python module and reports what
// it found: "noeuds N", "elements E", "groupes G", "vues V" and, per view, "pas S".
// Gmsh's own errors come out as lines starting with "Error". Tests skip when the module
// is absent.

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace gmshtest {

// True when /usr/bin/python3 can import gmsh.
inline bool Disponible()
{
  return std::system("/usr/bin/python3 -c 'import gmsh' > /dev/null 2>&1") == 0;
}

// Merges the files in order into one Gmsh model and reports (stderr folded in).
inline std::string Lit(const std::vector<std::string>& fichiers)
{
  std::ofstream s("lit_gmsh.py");
  s << "import gmsh, sys\n"
       "gmsh.initialize(['', '-v', '2'])\n"
       "gmsh.option.setNumber('General.Terminal', 1)\n"
       "try:\n"
       "    for f in sys.argv[1:]:\n"
       "        gmsh.merge(f)\n"
       "except Exception as e:\n"
       "    print('Error', e)\n"
       "n = gmsh.model.mesh.getNodes()[0]\n"
       "print('noeuds', len(n))\n"
       "t, e, _ = gmsh.model.mesh.getElements()\n"
       "print('elements', sum(len(x) for x in e))\n"
       "print('groupes', len(gmsh.model.getPhysicalGroups()))\n"
       "v = gmsh.view.getTags()\n"
       "print('vues', len(v))\n"
       "for tag in v:\n"
       "    i = gmsh.view.getIndex(tag)\n"
       "    print('pas', int(gmsh.option.getNumber('View[%d].NbTimeStep' % i)))\n"
       "gmsh.finalize()\n";
  s.close();
  std::string commande = "/usr/bin/python3 lit_gmsh.py";
  for (const std::string& f : fichiers)
    commande += " '" + f + "'";
  commande += " 2>&1";
  std::string sortie;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(commande.c_str(), "r"), pclose);
  std::array<char, 512> tampon{};
  while (p && fgets(tampon.data(), static_cast<int>(tampon.size()), p.get()) != nullptr)
    sortie += tampon.data();
  return sortie;
}

}  // namespace gmshtest

#endif
