#ifndef SOLIDEESSAI_H
#define SOLIDEESSAI_H

// Helpers shared by the hexahedron and pentahedron tests of this folder: the name of a
// test case of a kind, small matrix and node tools, a restart record, a condition block and
// control parameters read from a command file.

#include <list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "PentaEssai.h"
#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "geometry/Coordonnee.h"
#include "nodes/Noeud.h"

namespace hexatest {

inline std::string NomGenre(const ::testing::TestParamInfo<Genre>& info) { return info.param.nom; }

}  // namespace hexatest

namespace pentatest {

inline std::string NomGenre(const ::testing::TestParamInfo<Genre>& info) { return info.param.nom; }

}  // namespace pentatest

namespace solidetest {

using hexatest::M3;

inline double Det(const M3& a)
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// A general homogeneous deformation gradient (stretch with shear).
inline M3 F_essai()
{
  M3 F = hexatest::Identite();
  F[0][0] = 1.1; F[0][1] = 0.05;
  F[1][0] = 0.02; F[1][1] = 0.95; F[1][2] = 0.03;
  F[2][1] = 0.01; F[2][2] = 1.02;
  return F;
}

// 1/2 (F^T F - I) and 1/2 (I - (F F^T)^-1).
inline M3 Green_Lagrange(const M3& F)
{
  M3 C = hexatest::Produit(hexatest::Transpose(F), F);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) C[i][j] = 0.5 * (C[i][j] - (i == j ? 1. : 0.));
  return C;
}
inline M3 Almansi(const M3& F)
{
  M3 B = hexatest::Inverse(hexatest::Produit(F, hexatest::Transpose(F)));
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) B[i][j] = 0.5 * ((i == j ? 1. : 0.) - B[i][j]);
  return B;
}

// u^T A v over the element's degrees of freedom (x, y, z of each node in turn).
inline double Produit(const Mat_pleine& A, const std::vector<double>& u, const std::vector<double>& v)
{
  double s = 0.;
  for (size_t k = 0; k < u.size(); ++k)
    for (size_t l = 0; l < v.size(); ++l) s += u[k] * A(static_cast<int>(k) + 1, static_cast<int>(l) + 1) * v[l];
  return s;
}

inline Coordonnee Centre(const Tableau<Noeud*>& tab)
{
  Coordonnee c(3);
  for (int i = 1; i <= tab.Taille(); i++) c += tab(i)->Coord0();
  return c / tab.Taille();
}

// Nodes created by the element, deleted with the object.
struct NoeudsCrees
{
  std::list<Noeud*> li;
  ~NoeudsCrees()
  {
    for (Noeud* n : li) delete n;
  }
};

inline std::string Ecrit(Element& e, int cas)
{
  std::ostringstream s;
  e.Ecriture_base_info(s, cas);
  return s.str();
}

inline BlocGen Bloc(const char* genre, double coef)
{
  BlocGen b(1, 1);
  b.Change_nom(1, genre);
  b.Change_val(1, coef);
  return b;
}

// Control parameters read from a command file.
inline void Lire_controle(ParaAlgoControle& pa, const std::string& lignes)
{
  FichierCourbes f("controle\n" + lignes + "\nresultats\nfin_du_fichier\n");
  kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
}

}  // namespace solidetest

#endif
