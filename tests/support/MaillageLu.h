#ifndef MAILLAGELU_H
#define MAILLAGELU_H

// A mesh of linear hexahedra read from .kor text in a temporary directory, and the .kor
// text of an n x n x n cube of such hexahedra.

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"

// .kor text of a cube of n x n x n linear hexahedra of side `cote` each, corner at the
// origin; node (i, j, k) (0 <= i, j, k <= n) is 1 + i + (n+1) j + (n+1)^2 k.
inline std::string Kor_cube_hexa(int n, double cote = 1.)
{
  const int m = n + 1;
  auto num = [m](int i, int j, int k) { return 1 + i + m * j + m * m * k; };
  std::ostringstream s;
  s << "nom_maillage cube\nnoeuds\n" << m * m * m << " NOEUDS\n";
  for (int k = 0; k < m; ++k)
    for (int j = 0; j < m; ++j)
      for (int i = 0; i < m; ++i)
        s << num(i, j, k) << " " << i * cote << " " << j * cote << " " << k * cote << "\n";
  s << "elements\n" << n * n * n << " ELEMENTS\n";
  int e = 0;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        s << ++e << " HEXAEDRE LINEAIRE " << num(i, j, k) << " " << num(i + 1, j, k) << " " << num(i + 1, j + 1, k)
          << " " << num(i, j + 1, k) << " " << num(i, j, k + 1) << " " << num(i + 1, j, k + 1) << " "
          << num(i + 1, j + 1, k + 1) << " " << num(i, j + 1, k + 1) << "\n";
  return s.str();
}

// A 3D problem and one mesh (number 1) read from kor and lis in a temporary directory
// that is the working directory for the life of the object.
struct MaillageLu
{
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<Element> prototype;
  RepertoireTemporaire rep;
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<Maillage> mail;

  // apres: records of the command file after the mesh's references; the reader is left on
  // the first of them.
  explicit MaillageLu(const std::string& kor, const std::string& lis = "", const std::string& apres = "")
  {
    para = std::make_unique<ParaGlob>(3);
    // The program builds a prototype of the kind before any mesh.
    prototype.reset(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
    RepertoireTemporaire::Ecrire("m.kor", kor);
    RepertoireTemporaire::Ecrire("m.lis", lis);
    RepertoireTemporaire::Ecrire("calc.info", "< m.kor\n< m.lis\n" + apres + "TYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    refs.MiseAJourMap(noms);
    mail = std::make_unique<Maillage>(noms, 1, 3, ".");
    mail->LectureMaillage(lec.get(), refs);
  }
};

#endif
