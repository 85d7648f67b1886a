#ifndef SFEELEMESSAI_H
#define SFEELEMESSAI_H

// One SFE element on a patch of nodes of its own, for the computation tests: the own
// triangle (0,0), (1,0), (0,1) (the 6-node kinds add the mid-side nodes), then the outer
// vertex of the neighbour across each edge, on the surface z = c1 x^2/2 + c2 y^2/2 + c3 x y;
// positions at 0 = at t, at t+dt moved by Deforme. A Hooke law: plane stress for the kinds
// with an element thickness, 3D with EPAIS at the own nodes for the nodal-thickness kind.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "control/ParaAlgoControle.h"
#include "elements/sfe/TriaSfe.h"
#include "frame/ParaGlob.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

namespace sfeessai {

constexpr double E = 1000., nu = 0.3;

inline void Dimension3()
{
  static std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
}

// The first object of each kind is its bare prototype: one of each is built first and
// kept for the whole program.
inline void Prototypes()
{
  Dimension3();
  static std::vector<std::unique_ptr<Element>> protos;
  if (!protos.empty()) return;
  protos.emplace_back(new TriaSfe1);
  protos.emplace_back(new TriaSfe1_cm5pti);
  protos.emplace_back(new TriaSfe2);
  protos.emplace_back(new TriaSfe3);
  protos.emplace_back(new TriaSfe3_3D);
  protos.emplace_back(new TriaSfe3C);
  protos.emplace_back(new TriaSfe3_cm3pti);
  protos.emplace_back(new TriaSfe3_cm4pti);
  protos.emplace_back(new TriaSfe3_cm5pti);
  protos.emplace_back(new TriaSfe3_cm6pti);
  protos.emplace_back(new TriaSfe3_cm7pti);
  protos.emplace_back(new TriaSfe3_cm12pti);
  protos.emplace_back(new TriaSfe3_cm13pti);
  protos.emplace_back(new TriaQSfe1);
  protos.emplace_back(new TriaQSfe3);
}

struct Surface
{
  double c1 = 0., c2 = 0., c3 = 0.;
  double z(double x, double y) const { return 0.5 * c1 * x * x + 0.5 * c2 * y * y + c3 * x * y; }
};

// Positions of the patch: nbne own nodes (3 or 6), then the three outer vertices.
inline std::vector<Coordonnee> Positions(int nbne, const Surface& s = Surface())
{
  std::vector<std::pair<double, double>> xy = {{0., 0.}, {1., 0.}, {0., 1.}};
  if (nbne == 6) {
    xy.push_back({0.5, 0.});
    xy.push_back({0.5, 0.5});
    xy.push_back({0., 0.5});
  }
  xy.push_back({1., 1.});
  xy.push_back({-1., 0.5});
  xy.push_back({0.5, -1.});
  std::vector<Coordonnee> p;
  for (const auto& q : xy) p.emplace_back(q.first, q.second, s.z(q.first, q.second));
  return p;
}

inline BlocGen Bloc(const char* mot, double val)
{
  BlocGen b(1, 1);
  b.Change_nom(1, mot);
  b.Change_val(1, val);
  return b;
}

template <class C>
struct Patch
{
  static constexpr bool nodal = std::is_same_v<C, TriaSfe3_3D>;
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> tab;
  std::unique_ptr<C> el;
  Loi_iso_elas2D_C loi2{E, nu};
  Loi_iso_elas3D loi3{E, nu};
  ParaAlgoControle pa;
  double h;

  explicit Patch(const std::vector<Coordonnee>& X, double epaisseur = 0.1, bool avec_loi = true) : h(epaisseur)
  {
    Prototypes();
    tab.Change_taille(static_cast<int>(X.size()));
    for (size_t k = 0; k < X.size(); k++) {
      Tableau<Ddl> ddl(3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X[k](i), LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(static_cast<int>(k) + 1, X[k], X[k], X[k], ddl, 1));
      tab(static_cast<int>(k) + 1) = noeuds.back().get();
    }
    if constexpr (nodal) {
      el = std::make_unique<C>(1, 1, tab);
      for (int k = 1; k <= 3; k++) {
        tab(k)->Change_val_0(EPAIS, h);
        tab(k)->Change_val_t(EPAIS, h);
        tab(k)->Change_val_tdt(EPAIS, h);
      }
      if (avec_loi) el->DefLoi(&loi3);
    }
    else {
      el = std::make_unique<C>(h, 1, 1, tab);
      if (avec_loi) el->DefLoi(&loi2);
    }
  }
  ~Patch() { el.reset(); }

  int NbDdl() const { return el->TableauDdl().NbDdl(); }
  // Position of node k at t+dt.
  Coordonnee X(int k) const { return *tab(k)->Coord2(); }
  void Place(int k, const Coordonnee& x) { tab(k)->Change_coord2(x); }
  // Every node at t+dt moved to f(position at 0).
  void Deforme(const std::function<Coordonnee(const Coordonnee&)>& f)
  {
    for (int k = 1; k <= tab.Taille(); k++) Place(k, f(tab(k)->Coord0()));
  }
  // Value of dof c (position in the element's table) at t+dt, and its change.
  double Valeur(int c) const
  {
    const DdlElement& t = el->TableauDdl();
    int pos = 0;
    for (int j = 1; j <= t.NbNoeud(); j++)
      for (int i = 1; i <= t.NbDdl(j); i++)
        if (++pos == c) return t(j, i) == EPAIS ? tab(j)->Valeur_tdt(EPAIS) : X(j)(t(j, i) - X1 + 1);
    return 0.;
  }
  void Change(int c, double v)
  {
    const DdlElement& t = el->TableauDdl();
    int pos = 0;
    for (int j = 1; j <= t.NbNoeud(); j++)
      for (int i = 1; i <= t.NbDdl(j); i++)
        if (++pos == c) {
          const Enum_ddl e = t(j, i);
          if (e == EPAIS)
            tab(j)->Change_val_tdt(EPAIS, v);
          else {
            Coordonnee x = X(j);
            x(e - X1 + 1) = v;
            Place(j, x);
          }
          return;
        }
  }
};

}  // namespace sfeessai

#endif
