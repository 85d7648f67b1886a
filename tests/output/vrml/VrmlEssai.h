#ifndef VRMLESSAI_H
#define VRMLESSAI_H

// A bar of hexahedra read in a temporary directory, moved at t, with the main VRML file of
// the reader opened; the text of a file; occurrences of a pattern.

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "containers/List_io.h"
#include "mesh/LesMaillages.h"
#include "mesh/Noeud.h"
#include "quantities/TypeQuelconque.h"

namespace vrmlessai {

inline std::string Contenu(const std::string& nom)
{
  std::ifstream f(nom);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline int Compte(const std::string& texte, const std::string& motif)
{
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
    ++n;
  return n;
}

// n unit hexahedra along x; the state at t puts every node at 1.5 times its x.
struct Barre_vrml
{
  explicit Barre_vrml(int n = 1)
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", n, 0.));
    RepertoireTemporaire::Ecrire("cube.lis", "\n");
    kvtest::CaptureCout([&] { c.Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n"); });
    for (int j = 1; j <= c.mails->Nombre_noeud(1); ++j)
    {
      Noeud& no = c.mails->Noeud_LesMaille(1, j);
      const Coordonnee& x = no.Coord0();
      no.Change_coord1(Coordonnee(1.5 * x(1), x(2), x(3)));
    }
    c.lec->Ouverture_fichier_principal_vrml();
  }
  // The main VRML file as written so far (closed first).
  std::string Fichier()
  {
    c.lec->Fermeture_fichier_principal_vrml();
    return Contenu("calc_princ.wrl");
  }
  Calcul c;
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;
};

}  // namespace vrmlessai

#endif
