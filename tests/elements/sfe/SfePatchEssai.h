#ifndef SFEPATCHESSAI_H
#define SFEPATCHESSAI_H

// SFE shells under test: one element of a kind on a patch of six nodes of its own (the own
// triangle, then in slot 3 + a the outer vertex of the neighbour across the edge facing own
// vertex a; see Positions), positions at 0 = at t = at t+dt, density 2, with a Hooke law
// (plane stress for the kinds with an element thickness, 3D for the nodal thickness) and,
// for the kinds with a nodal thickness, EPAIS at every own node.

#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "SfeElemEssai.h"
#include "blocks/Bloc.h"
#include "control/ParaAlgoControle.h"
#include "elements/sfe/TriaSfe.h"
#include "frame/ParaGlob.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

namespace sfepatch {

constexpr double E_essai = 1000., nu_essai = 0.3;

// A 3D problem for the life of the test program.
using sfeessai::Dimension3;

// The first object of a kind is its bare prototype: one of each kind used here is built
// first and kept for the whole program.
inline void Prototypes()
{
  Dimension3();
  static std::vector<std::unique_ptr<Element>> protos;
  if (!protos.empty()) return;
  protos.emplace_back(new TriaSfe1);
  protos.emplace_back(new TriaSfe3);
  protos.emplace_back(new TriaSfe3_3D);
  protos.emplace_back(new TriaSfe3_cm12pti);
  protos.emplace_back(new TriaSfe3_cm7pti);
}

// Positions of the patch: natural coordinates (t1, t2) of the own triangle (0,0), (1,0),
// (0,1) and of the outer vertices (1,1), (-1,0.5), (0.5,-1), at x = t1 + s t2, y = (1 + s) t2
// (s: shear of the facet base), z = c1 t1 (t1 - 1) + c2 t2 (t2 - 1) + c3 t1 t2 (flat when
// all are 0; the own triangle stays in the plane z = 0).
inline std::vector<Coordonnee> Positions(double c1 = 0., double c2 = 0., double c3 = 0., double s = 0.)
{
  const double tt[6][2] = {{0., 0.}, {1., 0.}, {0., 1.}, {1., 1.}, {-1., 0.5}, {0.5, -1.}};
  std::vector<Coordonnee> p;
  for (const auto& q : tt) {
    const double t1 = q[0], t2 = q[1];
    p.emplace_back(t1 + s * t2, (1. + s) * t2, c1 * t1 * (t1 - 1.) + c2 * t2 * (t2 - 1.) + c3 * t1 * t2);
  }
  return p;
}

using sfeessai::Bloc;

// One element of kind C on a patch of its own.
template <class C>
struct Patch
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> tab;
  std::unique_ptr<C> el;
  Loi_iso_elas2D_C loi2{E_essai, nu_essai};
  Loi_iso_elas3D loi3{E_essai, nu_essai};
  ParaAlgoControle pa;

  // h: the element's thickness, or the nodal EPAIS of a kind without thickness record.
  explicit Patch(const std::vector<Coordonnee>& X, double h = 0.1, int num_elt = 1, bool avec_loi = true)
  {
    Prototypes();
    tab.Change_taille(static_cast<int>(X.size()));
    for (size_t k = 0; k < X.size(); k++) {
      Tableau<Ddl> ddl(3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X[k](i), LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(static_cast<int>(k) + 1, X[k], X[k], X[k], ddl, 1));
      tab(static_cast<int>(k) + 1) = noeuds.back().get();
    }
    BlocGen rho = Bloc("masse_volumique", 2.);
    if constexpr (std::is_same_v<C, TriaSfe3_3D>) {
      el = std::make_unique<C>(1, num_elt, tab);
      for (int k = 1; k <= 3; k++) {
        Noeud& n = *tab(k);
        n.Change_val_0(EPAIS, h);
        n.Change_val_t(EPAIS, h);
        n.Change_val_tdt(EPAIS, h);
      }
      if (avec_loi) el->DefLoi(&loi3);
    }
    else {
      el = std::make_unique<C>(h, 1, num_elt, tab);
      if (avec_loi) el->DefLoi(&loi2);
    }
    el->Complete(rho, nullptr);
  }
  ~Patch() { el.reset(); }
};

}  // namespace sfepatch

#endif
