#ifndef LESMAILLAGESLU_H
#define LESMAILLAGESLU_H

// A mesh collection read from a command file in a temporary directory, and the .kor text
// of a bar of hexahedra.

#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"

// A bar of n unit hexahedra along x, from x0; node (i, j, k) is 1 + i + (n+1) j + 2 (n+1) k.
inline std::string Barre(const std::string& nom, int n, double x0)
{
  std::ostringstream s;
  s << "nom_maillage " << nom << "\nnoeuds\n" << 4 * (n + 1) << " NOEUDS\n";
  int num = 0;
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= n; ++i)
        s << ++num << " " << x0 + i << " " << j << " " << k << "\n";
  s << "elements\n" << n << " ELEMENTS\n";
  auto no = [n](int i, int j, int k) { return 1 + i + (n + 1) * j + 2 * (n + 1) * k; };
  for (int e = 0; e < n; ++e)
    s << e + 1 << " HEXAEDRE LINEAIRE " << no(e, 0, 0) << " " << no(e + 1, 0, 0) << " " << no(e + 1, 1, 0) << " "
      << no(e, 1, 0) << " " << no(e, 0, 1) << " " << no(e + 1, 0, 1) << " " << no(e + 1, 1, 1) << " " << no(e, 1, 1)
      << "\n";
  return s.str();
}

// The collection of a command file, with what it needs around it, in a problem of
// dimension dim (3 by default).
struct Calcul
{
  explicit Calcul(int dim = 3) : para(dim)
  {
    // The program builds a prototype of the kind before any mesh.
    if (dim == 3)
      prototype.reset(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  }

  ParaGlob para;
  std::unique_ptr<Element> prototype;  // a hexahedron in 3D, else none
  RepertoireTemporaire rep;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;

  // Writes calc.info with the given text, opens it and builds the collection on it.
  void Prepare(const std::string& info)
  {
    RepertoireTemporaire::Ecrire("calc.info", info);
    lec = Lecteur("calc");
    {
      kvtest::CoutCapture capture;
      lec->OuvrirFichier();
    }
    lec->NouvelleDonnee();
    mails = std::make_unique<LesMaillages>(lec.get(), &para, &refs);
  }
  // Prepare, then read the meshes; returns what the reading printed.
  std::string Lit(const std::string& info)
  {
    Prepare(info);
    return kvtest::CaptureCout([&] { mails->LectureLesMaillages(); });
  }
};

#endif
