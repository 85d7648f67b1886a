#ifndef MEMB2DSUITEESSAI_H
#define MEMB2DSUITEESSAI_H

// 2D elements under test in a 3D workspace (membranes), a plane one or the axisymmetric one: one
// element of a given kind on nodes of its own (positions at 0 = at t = at t+dt, which a test
// may move), with a thickness for the plane and membrane kinds, a density and a law of the
// family's dimension (plane-stress Hooke law, 3D Hooke law for the axisymmetric kinds).
// The first object of every kind is built first, as the program does.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "control/ParaAlgoControle.h"
#include "elements/membrane/ElemMemb2D.h"
#include "frame/ParaGlob.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

namespace memb2dsuite {

constexpr double E_essai = 1000., nu_essai = 0.3;

// A 3D workspace for the life of the test program (axi: the axisymmetric one).
inline void Espace3D(bool axi = false)
{
  static std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  if (axi && !ParaGlob::AxiSymetrie()) ParaGlob::Change_en_AxiSymetrie();
}

// A plane workspace (dimension 2) for the life of the test program.
inline void Espace2D()
{
  static std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(2);
}

// The kind's first object (its prototype), kept until the end of the program.
template <class C>
void Prototype()
{
  if (C::uneFois.nb_instances == 0) static C prototype;
}

inline BlocGen Bloc(const char* mot, const char* nom2, double val)
{
  BlocGen b(nom2 != nullptr ? 2 : 1, 1);
  b.Change_nom(1, mot);
  if (nom2 != nullptr) b.Change_nom(2, nom2);
  b.Change_val(1, val);
  return b;
}

// One element of kind C numbered num on nodes of its own at X (positions at 0, t, t+dt);
// plane and membrane kinds: thickness h (none when h <= 0). Law: the family's Hooke law,
// unless sans_loi.
struct Element2D
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> maillage;  // the nodes by number, as a mesh gives them
  std::unique_ptr<ElemMemb2D> el;
  Loi_iso_elas2D_C loi2{E_essai, nu_essai};
  Loi_iso_elas3D loi3{E_essai, nu_essai};
  ParaAlgoControle pa;

  template <class C>
  static Element2D Nouveau(const std::vector<Coordonnee>& X, double h, int num = 1, bool sans_loi = false)
  {
    Prototype<C>();
    Element2D e;
    e.el = std::make_unique<C>(1, num);
    e.Place_noeuds(X);
    if (h > 0.) {
      BlocGen b = Bloc("epaisseurs", "_", h);
      e.el->Complete(b, nullptr);
    }
    BlocGen m = Bloc("masse_volumique", nullptr, 2.);
    e.el->Complete(m, nullptr);
    if (!sans_loi)
      e.el->DefLoi(e.el->Famille_2D().axi ? static_cast<LoiAbstraiteGeneral*>(&e.loi3) : &e.loi2);
    return e;
  }

  Element2D() = default;
  Element2D(Element2D&&) = default;
  ~Element2D() { el.reset(); }

  void Place_noeuds(const std::vector<Coordonnee>& X)
  {
    const bool axi = el->Famille_2D().axi;
    maillage.Change_taille(static_cast<int>(X.size()));
    for (size_t k = 0; k < X.size(); k++) {
      const int dim = X[k].Dimension();
      Tableau<Ddl> ddl(dim);
      for (int i = 1; i <= dim; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X[k](i), (axi && i == 3) ? HSLIBRE : LIBRE);
      const int n = static_cast<int>(k) + 1;
      noeuds.push_back(std::make_unique<Noeud>(n, X[k], X[k], X[k], ddl, 1));
      el->Tab_noeud()(n) = noeuds.back().get();
      maillage(n) = noeuds.back().get();
    }
  }
  // Node k (from 0) at x at t+dt.
  void Place(int k, const Coordonnee& x) { noeuds[k]->Change_coord2(x); }
};

// Sum of component c over the nodes of a load vector of nc components per node (the kind's
// storage may hold more entries than the entity's layout, left at 0).
inline double Somme(const Vecteur& v, int c, int nc, int nn)
{
  double s = 0.;
  for (int a = 0; a < nn; a++) s += v(a * nc + c);
  return s;
}

// Rank of the block of K on the given rows and columns, by Gaussian elimination with full
// pivoting (pivots under 1e-9 of the largest entry count as zero).
inline int Rang(const Mat_pleine& K, const std::vector<int>& ddl)
{
  const size_t n = ddl.size();
  std::vector<std::vector<double>> a(n, std::vector<double>(n));
  double echelle = 0.;
  for (size_t i = 0; i < n; i++)
    for (size_t j = 0; j < n; j++) {
      a[i][j] = K(ddl[i], ddl[j]);
      echelle = std::max(echelle, std::fabs(a[i][j]));
    }
  int rang = 0;
  for (size_t k = 0; k < n; k++) {
    size_t pi = k, pj = k;
    for (size_t i = k; i < n; i++)
      for (size_t j = k; j < n; j++)
        if (std::fabs(a[i][j]) > std::fabs(a[pi][pj])) {
          pi = i;
          pj = j;
        }
    if (std::fabs(a[pi][pj]) <= 1e-9 * echelle) break;
    std::swap(a[k], a[pi]);
    for (size_t i = 0; i < n; i++) std::swap(a[i][k], a[i][pj]);
    for (size_t i = k + 1; i < n; i++) {
      const double f = a[i][k] / a[k][k];
      for (size_t j = k; j < n; j++) a[i][j] -= f * a[k][j];
    }
    rang++;
  }
  return rang;
}

}  // namespace memb2dsuite

#endif
