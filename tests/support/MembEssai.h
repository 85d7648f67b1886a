#ifndef MEMBESSAI_H
#define MEMBESSAI_H

// Plane and membrane elements under test: the thirteen kinds in a table, elements made on
// nodes of their own (positions at 0 = at t, moved at t+dt), patches of elements sharing
// nodes, and a homogeneous deformation to move them by.

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "control/ParaAlgoControle.h"
#include "elements/membrane/QuadranglesMemb.h"
#include "elements/membrane/TrianglesMemb.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace membtest {

constexpr double E_essai = 1000., nu_essai = 0.3;

// The thirteen kinds, in registration order, with the values the element must show.
struct Genre
{
  const char* nom;
  bool triangle;
  Enum_interpol interpol;
  const char* variante;
  std::array<int, 8> nombres;  // nbne nbne_arete nbi nbi_err nbi_surf nbi_arete nbi_masse nbi_hourg
  int etoiles;
  const char* titre;  // the banner's title line
  std::function<ElemMemb2D*(int, int)> fabrique;      // (mesh, number) constructor
  std::function<Element*()> prototype;                 // default constructor
  std::function<Element::ConstrucElement*()> cons;     // the kind's builder
  int nbne() const { return nombres[0]; }
  int nbi() const { return nombres[2]; }
};

#define KV_MEMB_GENRE(C, tri, interp, var, n, et, titre)                                                       \
  Genre                                                                                                        \
  {                                                                                                            \
#C, tri, interp, var, n, et, titre, [](int m, int e) -> ElemMemb2D* { return new C(m, e); },                \
        []() -> Element* { return new C; }, []() -> Element::ConstrucElement* { return &C::cons; }            \
  }

inline const std::vector<Genre>& Genres()
{
  static const std::vector<Genre> g = {
      KV_MEMB_GENRE(TriaMembL1, true, LINEAIRE, "", (std::array<int, 8>{3, 2, 1, 3, 1, 1, 3, 0}), 66,
                    "\n Element TriaMembL1 (triangle lineaire 1 pt d'integration) "),
      KV_MEMB_GENRE(TriaMembQ3, true, QUADRACOMPL, "", (std::array<int, 8>{6, 3, 3, 6, 3, 2, 6, 0}), 66,
                    "\n Element TriaMembQ3 (triangle quadratique 3 pt d'integration) "),
      KV_MEMB_GENRE(TriaMembQ3_cm1pti, true, QUADRACOMPL, "_cm1pti", (std::array<int, 8>{6, 3, 1, 6, 3, 2, 6, 3}),
                    66, "\n Element TriaMembQ3_cm1pti (triangle quadratique 1 pt d'integration) "),
      KV_MEMB_GENRE(TriaQ3_cmpti1003, true, QUADRACOMPL, "_cm3pti", (std::array<int, 8>{6, 3, 3, 6, 3, 2, 6, 0}),
                    81, "\n Element TriaQ3_cmpti1003 (triangle quadratique 3 pt d'integration hors arretes) "),
      KV_MEMB_GENRE(TriaCub, true, CUBIQUE, "", (std::array<int, 8>{10, 4, 6, 12, 6, 3, 6, 0}), 66,
                    "\n Element TriaCub (triangle cubique 6 pt d'integration) "),
      KV_MEMB_GENRE(TriaCub_cm4pti, true, CUBIQUE, "_cm4pti", (std::array<int, 8>{10, 4, 4, 12, 6, 3, 6, 6}), 66,
                    "\n Element TriaCub_cm4pti (triangle cubique 4 pt d'integration) "),
      KV_MEMB_GENRE(Quad, false, LINEAIRE, "", (std::array<int, 8>{4, 2, 4, 4, 4, 1, 4, 0}), 66,
                    "\n Element Quad (quadrangle lineaire 4 pt d'integration) "),
      KV_MEMB_GENRE(Quad_cm1pti, false, LINEAIRE, "_cm1pti", (std::array<int, 8>{4, 2, 1, 4, 4, 1, 4, 4}), 66,
                    "\n Element Quad_cm1pti (quadrangle lineaire 1 pt d'integration) "),
      KV_MEMB_GENRE(QuadQ, false, QUADRATIQUE, "", (std::array<int, 8>{8, 3, 4, 9, 4, 2, 9, 9}), 66,
                    "\n Element QuadQ (quadrangle quadratique 4 pt d'integration) "),
      KV_MEMB_GENRE(QuadQCom, false, QUADRACOMPL, "", (std::array<int, 8>{9, 3, 9, 9, 4, 2, 9, 0}), 71,
                    "\n Element QuadQCom (quadrangle quadratique complet 9 pt d'integration) "),
      KV_MEMB_GENRE(QuadQCom_cm4pti, false, QUADRACOMPL, "_cm4pti", (std::array<int, 8>{9, 3, 4, 9, 4, 2, 9, 9}),
                    71, "\n Element QuadQCom_cm4pti (quadrangle quadratique complet 4 pt d'integration) "),
      KV_MEMB_GENRE(QuadCCom, false, CUBIQUE, "", (std::array<int, 8>{16, 4, 16, 16, 9, 3, 16, 0}), 71,
                    "\n Element QuadCCom (quadrangle cubique complet 16 pt d'integration) "),
      KV_MEMB_GENRE(QuadCCom_cm9pti, false, CUBIQUE, "_cm9pti", (std::array<int, 8>{16, 4, 9, 16, 9, 3, 16, 16}), 71,
                    "\n Element QuadCCom_cm9pti (quadrangle cubique complet 9 pt d'integration) "),
  };
  return g;
}
#undef KV_MEMB_GENRE

inline std::string NomGenre(const ::testing::TestParamInfo<Genre>& info) { return info.param.nom; }
inline void PrintTo(const Genre& g, std::ostream* os) { *os << g.nom; }

inline const Genre& G(const std::string& nom)
{
  for (const Genre& g : Genres())
    if (nom == g.nom) return g;
  throw std::runtime_error("genre inconnu");
}

// A problem of dimension dim for the life of the test program (one dimension per program).
inline void Dimension(int dim)
{
  static std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(dim);
}

// One prototype of every kind, built first as the program does (the first object of a
// kind is only counted); kept until the end of the test program.
inline void Prototypes()
{
  static std::vector<std::unique_ptr<Element>> protos;
  if (!protos.empty()) return;
  for (const Genre& g : Genres()) protos.emplace_back(g.prototype());
}

// A new element of kind g, numbered num_elt in mesh 1, with null nodes.
inline std::unique_ptr<ElemMemb2D> Nouveau(const Genre& g, int num_elt)
{
  Prototypes();
  return std::unique_ptr<ElemMemb2D>(g.fabrique(1, num_elt));
}

inline BlocGen Bloc(const char* mot, const char* nom2, double val)
{
  BlocGen b(nom2 != nullptr ? 2 : 1, 1);
  b.Change_nom(1, mot);
  if (nom2 != nullptr) b.Change_nom(2, nom2);
  b.Change_val(1, val);
  return b;
}

// Homogeneous deformation x = F X + c of the space (3 x 3, the first dim rows and columns
// used).
struct Transfo
{
  std::array<std::array<double, 3>, 3> F{{{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}}};
  std::array<double, 3> c{{0., 0., 0.}};
  Coordonnee operator()(const Coordonnee& X) const
  {
    const int d = X.Dimension();
    Coordonnee x(d);
    for (int i = 0; i < d; i++) {
      x(i + 1) = c[i];
      for (int j = 0; j < d; j++) x(i + 1) += F[i][j] * X(j + 1);
    }
    return x;
  }
};

// A flat piece of the space: P(s1, s2) = O + s1 a + s2 b (the third components ignored in
// a 2D space).
struct Plan
{
  Coordonnee O, a, b;
  Coordonnee operator()(double s1, double s2) const { return O + s1 * a + s2 * b; }
};
inline Plan Plan_essai(int dim)
{
  if (dim == 2) return {Coordonnee(0.3, -0.2), Coordonnee(1., 0.), Coordonnee(0., 1.)};
  // tilted and skew in 3D
  return {Coordonnee(0.3, -0.2, 0.5), Coordonnee(0.8, 0.2, 0.4), Coordonnee(-0.1, 0.9, 0.3)};
}

// Parameters (s1, s2) of the nodes of an element of kind g whose corners are given: a
// triangle maps its reference triangle affinely, a quadrangle its reference square
// bilinearly (straight sides).
inline std::vector<std::array<double, 2>> Parametres(const Genre& g, const ElemGeomC0& geo,
                                                     const std::vector<std::array<double, 2>>& coins)
{
  std::vector<std::array<double, 2>> p;
  const Tableau<Coordonnee>& ref = geo.PtelemRef();
  for (int k = 1; k <= ref.Taille(); k++) {
    const double x = ref(k)(1), y = ref(k)(2);
    std::array<double, 2> s{};
    for (int c = 0; c < 2; c++) {
      if (g.triangle)
        s[c] = coins[0][c] + x * (coins[1][c] - coins[0][c]) + y * (coins[2][c] - coins[0][c]);
      else
        s[c] = 0.25 * ((1 - x) * (1 - y) * coins[0][c] + (1 + x) * (1 - y) * coins[1][c] +
                       (1 + x) * (1 + y) * coins[2][c] + (1 - x) * (1 + y) * coins[3][c]);
    }
    p.push_back(s);
  }
  return p;
}

// Elements of one kind sharing nodes (matched by position), each with thickness e, density
// rho and the law given.
struct Patch
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::vector<std::array<double, 2>> param;  // (s1, s2) of each node
  std::vector<std::unique_ptr<ElemMemb2D>> elements;
  std::vector<std::vector<int>> connexion;  // node indices (from 0) of each element
  ParaAlgoControle pa;
  int dim;
  Plan plan;

  Patch(const Genre& g, const std::vector<std::vector<std::array<double, 2>>>& coins_elements, double e,
        LoiAbstraiteGeneral& loi, double rho = 2.)
    : dim(ParaGlob::Dimension()), plan(Plan_essai(ParaGlob::Dimension()))
  {
    int num = 1;
    for (const auto& coins : coins_elements) {
      std::unique_ptr<ElemMemb2D> el = Nouveau(g, num++);
      std::vector<int> cx;
      const std::vector<std::array<double, 2>> p = Parametres(g, el->ElementGeometrique_const(), coins);
      for (size_t k = 0; k < p.size(); k++) {
        int trouve = -1;
        for (size_t n = 0; n < param.size(); n++)
          if (std::fabs(param[n][0] - p[k][0]) + std::fabs(param[n][1] - p[k][1]) < 1e-10) trouve = static_cast<int>(n);
        if (trouve < 0) {
          const Coordonnee X = plan(p[k][0], p[k][1]);
          Tableau<Ddl> ddl(dim);
          for (int i = 1; i <= dim; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
          noeuds.push_back(std::make_unique<Noeud>(static_cast<int>(noeuds.size()) + 1, X, X, X, ddl, 1));
          param.push_back(p[k]);
          trouve = static_cast<int>(noeuds.size()) - 1;
        }
        cx.push_back(trouve);
        el->Tab_noeud()(static_cast<int>(k) + 1) = noeuds[trouve].get();
      }
      BlocGen ep = Bloc("epaisseurs", "_", e);
      el->Complete(ep, nullptr);
      BlocGen m = Bloc("masse_volumique", nullptr, rho);
      el->Complete(m, nullptr);
      el->DefLoi(&loi);
      elements.push_back(std::move(el));
      connexion.push_back(cx);
    }
  }
  ~Patch() { elements.clear(); }

  // Every node moved at t+dt by T from its initial position.
  void Deforme(const Transfo& T)
  {
    for (auto& n : noeuds) n->Change_coord2(T(n->Coord0()));
  }
  // Assembled residual (implicit computation), dim entries per node.
  std::vector<double> Residu()
  {
    std::vector<double> R(noeuds.size() * dim, 0.);
    for (size_t e = 0; e < elements.size(); e++) {
      const Vecteur& r = *elements[e]->Calcul_implicit(pa).res;
      for (size_t k = 0; k < connexion[e].size(); k++)
        for (int i = 0; i < dim; i++) R[connexion[e][k] * dim + i] += r(static_cast<int>(k) * dim + i + 1);
    }
    return R;
  }
  // True when node n lies on the border of the parameter square [0, 2] x [0, 2].
  bool AuBord(size_t n) const
  {
    auto bord = [](double s) { return std::fabs(s) < 1e-10 || std::fabs(s - 2.) < 1e-10; };
    return bord(param[n][0]) || bord(param[n][1]);
  }
};

// The square [0, 2] x [0, 2] of the parameters cut into four quadrangles around the inner
// point (1.1, 0.9), or into eight triangles.
inline std::vector<std::vector<std::array<double, 2>>> Coins_patch(bool triangles)
{
  const std::array<double, 2> c{1.1, 0.9};
  const std::array<std::array<double, 2>, 9> p{{{0., 0.}, {1., 0.}, {2., 0.}, {0., 1.}, c, {2., 1.}, {0., 2.}, {1., 2.}, {2., 2.}}};
  std::vector<std::vector<std::array<double, 2>>> r;
  for (int j = 0; j < 2; j++)
    for (int i = 0; i < 2; i++) {
      const auto& a = p[3 * j + i];
      const auto& b = p[3 * j + i + 1];
      const auto& cc = p[3 * (j + 1) + i + 1];
      const auto& d = p[3 * (j + 1) + i];
      if (triangles) {
        r.push_back({a, b, cc});
        r.push_back({a, cc, d});
      }
      else
        r.push_back({a, b, cc, d});
    }
  return r;
}

// One element's corners in the parameter plane (a skew shape).
inline std::vector<std::vector<std::array<double, 2>>> Coins_un(bool triangle)
{
  if (triangle) return {{{{0.1, 0.}}, {{1.2, 0.2}}, {{0.3, 0.9}}}};
  return {{{{0., 0.}}, {{1.2, 0.1}}, {{1.1, 0.9}}, {{-0.1, 1.}}}};
}

// Area of the parameter polygon times |a x b| (the plane's area factor).
inline double Aire(const std::vector<std::array<double, 2>>& coins, const Plan& plan)
{
  double s = 0.;
  for (size_t k = 0; k < coins.size(); k++) {
    const auto& p = coins[k];
    const auto& q = coins[(k + 1) % coins.size()];
    s += p[0] * q[1] - q[0] * p[1];
  }
  double f;
  if (plan.a.Dimension() == 2)
    f = std::fabs(plan.a(1) * plan.b(2) - plan.a(2) * plan.b(1));
  else {
    const double x = plan.a(2) * plan.b(3) - plan.a(3) * plan.b(2);
    const double y = plan.a(3) * plan.b(1) - plan.a(1) * plan.b(3);
    const double z = plan.a(1) * plan.b(2) - plan.a(2) * plan.b(1);
    f = std::sqrt(x * x + y * y + z * z);
  }
  return 0.5 * std::fabs(s) * f;
}

}  // namespace membtest

#endif
