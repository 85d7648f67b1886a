#ifndef PENTAESSAI_H
#define PENTAESSAI_H

// Pentahedron (wedge) elements of any kind, made by the factory with a 3D Hooke law: one
// element on nodes of its own, or a distorted patch of sixteen elements filling the unit
// cube on shared nodes; positions at t+dt set by a homogeneous deformation or node by
// node. The closed forms (Hooke stress from the Almansi strain) and the strain-law helper
// are those of the hexahedra.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "HexaEssai.h"
#include "elements/solid/Pentaedres.h"

namespace pentatest {

using hexatest::Contrainte_Hooke;
using hexatest::E_essai;
using hexatest::Hooke;
using hexatest::M3;
using hexatest::nu_essai;

// Initial positions from the reference coordinates (x1, x2 in the triangle, x3 in
// [-1, 1]): the unit wedge (volume 1/2); an affine wedge (volume 1/2 x det A); a curved
// wedge (no face plane, curved edges for the quadratic kinds).
inline Coordonnee Unite(const Coordonnee& p) { return Coordonnee(p(1), p(2), 0.5 * (p(3) + 1.)); }
constexpr double A_affine[3][3] = {{1.2, 0.1, -0.05}, {0.15, 0.9, 0.1}, {0.05, -0.1, 1.1}};
inline Coordonnee Affine(const Coordonnee& p)
{
  const Coordonnee u = Unite(p);
  Coordonnee x(3);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) x(i + 1) += A_affine[i][j] * u(j + 1);
  return x;
}
inline double Volume_affine()
{
  const auto& a = A_affine;
  return 0.5 * (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]));
}
inline Coordonnee Courbe(const Coordonnee& p)
{
  return Coordonnee(p(1) + 0.08 * p(2) * p(3) + 0.05 * p(3) + 0.1 * p(1) * p(2),
                    p(2) + 0.06 * p(1) * p(3) - 0.04 * p(3) + 0.07 * p(1) * p(1),
                    0.5 * (p(3) + 1.) + 0.1 * p(1) + 0.05 * p(2) * p(3) + 0.06 * p(1) * p(2));
}

// The twelve kinds, in registration order.
struct Genre
{
  const char* nom;
  Enum_interpol interpol;
  const char* variante;
  int nbne;
  int nbi;
  bool hourglass;  // has a hourglass reference element
};
inline const std::vector<Genre>& Genres()
{
  static const std::vector<Genre> g = {
      {"PentaL", LINEAIRE, "", 6, 2, true},
      {"PentaL_cm1pti", LINEAIRE, "_cm1pti", 6, 1, true},
      {"PentaL_cm6pti", LINEAIRE, "_cm6pti", 6, 6, false},
      {"PentaQ", QUADRATIQUE, "", 15, 6, true},
      {"PentaQ_cm3pti", QUADRATIQUE, "_cm3pti", 15, 3, true},
      {"PentaQ_cm9pti", QUADRATIQUE, "_cm9pti", 15, 9, false},
      {"PentaQ_cm12pti", QUADRATIQUE, "_cm12pti", 15, 12, false},
      {"PentaQ_cm18pti", QUADRATIQUE, "_cm18pti", 15, 18, false},
      {"PentaQComp", QUADRACOMPL, "", 18, 6, true},
      {"PentaQComp_cm9pti", QUADRACOMPL, "_cm9pti", 18, 9, false},
      {"PentaQComp_cm12pti", QUADRACOMPL, "_cm12pti", 18, 12, false},
      {"PentaQComp_cm18pti", QUADRACOMPL, "_cm18pti", 18, 18, false},
  };
  return g;
}

inline const Genre& Genre_nom(const std::string& nom)
{
  for (const Genre& g : Genres())
    if (nom == g.nom) return g;
  return Genres().front();
}

// A new default-built object of kind g of Genres() (the kind's prototype when it is the
// first of its kind).
inline Element* NouveauPrototype(int g)
{
  switch (g) {
    case 0: return new PentaL;
    case 1: return new PentaL_cm1pti;
    case 2: return new PentaL_cm6pti;
    case 3: return new PentaQ;
    case 4: return new PentaQ_cm3pti;
    case 5: return new PentaQ_cm9pti;
    case 6: return new PentaQ_cm12pti;
    case 7: return new PentaQ_cm18pti;
    case 8: return new PentaQComp;
    case 9: return new PentaQComp_cm9pti;
    case 10: return new PentaQComp_cm12pti;
    default: return new PentaQComp_cm18pti;
  }
}

// One prototype of every kind, built first as the program does (the first object of a
// kind holds no data), in the order of Genres(); kept until the end of the test program.
inline std::vector<std::unique_ptr<Element>>& Prototypes()
{
  hexatest::Dimension3();
  static std::vector<std::unique_ptr<Element>> protos;
  if (!protos.empty()) return protos;
  for (int g = 0; g < 12; ++g) protos.emplace_back(NouveauPrototype(g));
  return protos;
}

// Kind g starts afresh, as in a new program: its prototype goes and, no element of the kind
// being left, the kind's data and first-computation flags with it; a new prototype follows.
inline void RepartDeZero(const Genre& g)
{
  const int i = static_cast<int>(&g - Genres().data());
  Prototypes()[i].reset();
  Prototypes()[i].reset(NouveauPrototype(i));
}

// A new element of the kind from the factory (null if the factory has none).
inline std::unique_ptr<PentaMemb> Nouvel_element(const Genre& g, int num_elt)
{
  Prototypes();
  Element* e = Element::Choix_element(1, num_elt, PENTAEDRE, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante);
  std::unique_ptr<PentaMemb> p(dynamic_cast<PentaMemb*>(e));
  if (p == nullptr) delete e;
  return p;
}

// A node at X (at 0, t and t+dt) carrying X1..X3.
inline std::unique_ptr<Noeud> Nouveau_noeud(int num, const Coordonnee& X)
{
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
  return std::make_unique<Noeud>(num, X, X, X, ddl, 1);
}

// Cauchy stress at point p of the main rule of el, in global axes: sigma^ab g_a g_b with
// g_a = sum_r dphi_r/dxi_a x_r at t+dt.
inline M3 Contrainte(const PentaMemb& el, int p)
{
  const Mat_pleine& dphi = el.ElementGeometrique_const().TaDphi()(p);
  M3 g{};
  const Tableau<Noeud*>& tn = el.Tab_noeud_const();
  for (int r = 1; r <= tn.Taille(); r++) {
    const Coordonnee& x = *tn(r)->Coord2();
    for (int a = 0; a < 3; a++)
      for (int k = 0; k < 3; k++) g[a][k] += dphi(a + 1, r) * x(k + 1);
  }
  const TenseurHH& s = el.Pt_integ_meca()(p).SigHH_const();
  M3 c{};
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 3; b++)
      for (int k = 0; k < 3; k++)
        for (int l = 0; l < 3; l++) c[k][l] += s(a + 1, b + 1) * g[a][k] * g[b][l];
  return c;
}

// Positions at t+dt of the nodes: F X0.
inline void Deforme(std::vector<std::unique_ptr<Noeud>>& noeuds, const M3& F)
{
  for (auto& n : noeuds) {
    const Coordonnee& X = n->Coord0();
    Coordonnee x(3);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) x(i + 1) += F[i][j] * X(j + 1);
    n->Change_coord2(x);
  }
}

// One element of a kind on nodes of its own, at 0 and t on the initial positions.
struct Element1
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::unique_ptr<PentaMemb> el;
  Hooke loi;
  ParaAlgoControle pa;

  Element1(const Genre& g, Coordonnee (*initial)(const Coordonnee&),
           Enum_type_deformation type = DEFORMATION_STANDART, int num_elt = 1)
    : loi(E_essai, nu_essai, type)
  {
    el = Nouvel_element(g, num_elt);
    if (el == nullptr) return;  // the caller checks el
    const Tableau<Coordonnee>& ref = el->ElementGeometrique_const().PtelemRef();
    for (int r = 1; r <= ref.Taille(); r++) {
      noeuds.push_back(Nouveau_noeud(r, initial(ref(r))));
      el->Tab_noeud()(r) = noeuds.back().get();
    }
    el->ConstTabDdl();
    el->DefLoi(&loi);
  }
  ~Element1() { el.reset(); }

  void Deforme(const M3& F) { pentatest::Deforme(noeuds, F); }
  // Moves coordinate i of node r at t+dt by h.
  void Bouge(int r, int i, double h)
  {
    Coordonnee c = *noeuds[r - 1]->Coord2();
    c(i) += h;
    noeuds[r - 1]->Change_coord2(c);
  }
};

// Sixteen wedges of one kind filling the unit cube on shared nodes: two layers of eight
// triangular prisms over a 2 x 2 grid of the square. The centre of the square, the middle
// of its sides and the nodes of the middle layer are moved inside the cube (along the
// cube's sides and faces on the boundary), so that every element is distorted while the
// patch still fills the cube (volume 1). The mid-edge and face-centre nodes of the
// quadratic kinds sit where the linear wedge of their corners puts them (straight edges).
struct Patch
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::vector<std::unique_ptr<PentaMemb>> elements;
  Hooke loi;
  ParaAlgoControle pa;

  explicit Patch(const Genre& g) : loi(E_essai, nu_essai, DEFORMATION_STANDART)
  {
    // grid point (i, j, k), i, j, k in 0..2
    auto sommet = [](int i, int j, int k) {
      double x = 0.5 * i, y = 0.5 * j;
      if (i == 1 && j == 1) {
        x = 0.58 + 0.03 * k;
        y = 0.44 - 0.02 * k;
      }
      else if (i == 1)
        x = 0.45 + 0.02 * k;
      else if (j == 1)
        y = 0.56 - 0.03 * k;
      double z = 0.5 * k;
      if (k == 1) z = 0.5 + 0.05 * (i - 1) - 0.07 * (j - 1) + 0.04 * (i - 1) * (j - 1);
      return Coordonnee(x, y, z);
    };
    std::map<std::tuple<long, long, long>, Noeud*> par_position;
    auto noeud_en = [&](const Coordonnee& X) {
      const auto cle = std::make_tuple(std::lround(X(1) * 1e9), std::lround(X(2) * 1e9), std::lround(X(3) * 1e9));
      auto it = par_position.find(cle);
      if (it != par_position.end()) return it->second;
      noeuds.push_back(Nouveau_noeud(static_cast<int>(noeuds.size()) + 1, X));
      par_position[cle] = noeuds.back().get();
      return noeuds.back().get();
    };
    int num = 1;
    for (int k = 0; k < 2; k++)
      for (int j = 0; j < 2; j++)
        for (int i = 0; i < 2; i++) {
          // the square cell split along a diagonal, the two diagonals alternating
          const int c[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
          const bool alterne = (i + j) % 2 == 0;
          const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
          const int tri_alt[2][3] = {{0, 1, 3}, {1, 2, 3}};
          for (int t = 0; t < 2; t++) {
            const int* s = alterne ? tri[t] : tri_alt[t];
            Coordonnee coins[6];
            for (int q = 0; q < 3; q++) {
              coins[q] = sommet(c[s[q]][0], c[s[q]][1], k);
              coins[q + 3] = sommet(c[s[q]][0], c[s[q]][1], k + 1);
            }
            std::unique_ptr<PentaMemb> el = Nouvel_element(g, num++);
            if (el == nullptr) return;  // the caller checks the count
            const Tableau<Coordonnee>& ref = el->ElementGeometrique_const().PtelemRef();
            for (int r = 1; r <= ref.Taille(); r++) {
              // linear wedge of the corners at the node's reference point
              const double L[3] = {1. - ref(r)(1) - ref(r)(2), ref(r)(1), ref(r)(2)};
              const double h = 0.5 * (1. + ref(r)(3));
              Coordonnee X(3);
              for (int q = 0; q < 3; q++) X += L[q] * ((1. - h) * coins[q] + h * coins[q + 3]);
              el->Tab_noeud()(r) = noeud_en(X);
            }
            el->ConstTabDdl();
            el->DefLoi(&loi);
            elements.push_back(std::move(el));
          }
        }
  }
  ~Patch() { elements.clear(); }

  void Deforme(const M3& F) { pentatest::Deforme(noeuds, F); }
};

// Largest gap between the tangent of el and central differences of its residual, relative
// to the largest tangent term; bouge(r, i, h) moves coordinate i of local node r.
template <class Bouge>
double EcartTangente(PentaMemb& el, const ParaAlgoControle& pa, Bouge bouge)
{
  const Element::ResRaid rr = el.Calcul_implicit(pa);
  const Mat_pleine K(*rr.raid);
  const int n = K.Nb_ligne();
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int r = 1; r <= n / 3; r++)
    for (int i = 1; i <= 3; i++) {
      const int l = 3 * (r - 1) + i;
      bouge(r, i, h);
      const Vecteur Rp(*el.Calcul_implicit(pa).res);
      bouge(r, i, -2. * h);
      const Vecteur Rm(*el.Calcul_implicit(pa).res);
      bouge(r, i, h);
      for (int k = 1; k <= n; k++) {
        const double df = -(Rp(k) - Rm(k)) / (2. * h);  // residual = minus internal forces
        ecart = std::max(ecart, std::fabs(df - K(k, l)));
        maxi = std::max(maxi, std::fabs(K(k, l)));
      }
    }
  return ecart / maxi;
}

}  // namespace pentatest

#endif
