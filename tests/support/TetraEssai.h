#ifndef TETRAESSAI_H
#define TETRAESSAI_H

// Tetrahedra under test: one element of any kind made by the factory on nodes of its own,
// and a patch of twelve elements filling the unit cube around an inner node, both with a
// 3D Hooke law and moved at t+dt by a homogeneous deformation or node by node. The closed
// forms (Hooke stress from the Almansi strain) and the small matrix helpers are those of
// the hexahedron tests.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HexaEssai.h"
#include "elements/solid/Tetraedres.h"

namespace tetratest {

using hexatest::Contrainte_Hooke;
using hexatest::E_essai;
using hexatest::Hooke;
using hexatest::M3;
using hexatest::nu_essai;

// The four kinds, in registration order.
struct Genre
{
  const char* nom;
  Enum_interpol interpol;
  const char* variante;
  int nbne;
  int nbi;
  int nbiMas;
};
inline const std::vector<Genre>& Genres()
{
  static const std::vector<Genre> g = {
      {"Tetra", LINEAIRE, "", 4, 1, 4},
      {"TetraQ", QUADRACOMPL, "", 10, 4, 15},
      {"TetraQ_cm1pti", QUADRACOMPL, "_cm1pti", 10, 1, 15},
      {"TetraQ_15pti", QUADRACOMPL, "_cm15pti", 10, 15, 15},
  };
  return g;
}

inline std::string NomGenre(const ::testing::TestParamInfo<Genre>& info) { return info.param.nom; }

// One prototype of every kind, built first as the program does (the first object of a
// kind holds no data), in the order of Genres(); kept until the end of the test program.
inline std::vector<std::unique_ptr<Element>>& Prototypes()
{
  hexatest::Dimension3();
  static std::vector<std::unique_ptr<Element>> protos;
  if (!protos.empty()) return protos;
  protos.emplace_back(new Tetra);
  protos.emplace_back(new TetraQ);
  protos.emplace_back(new TetraQ_cm1pti);
  protos.emplace_back(new TetraQ_15pti);
  return protos;
}

// A new element of kind g (null when the factory has none).
inline std::unique_ptr<TetraMemb> Nouveau(const Genre& g, int num_elt)
{
  Prototypes();
  Element* e = Element::Choix_element(1, num_elt, TETRAEDRE, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante);
  std::unique_ptr<TetraMemb> t(dynamic_cast<TetraMemb*>(e));
  if (t == nullptr) delete e;
  return t;
}

// Initial positions from the reference coordinates: an affine image of the reference
// tetrahedron (volume det(A)/6 = 0.2); the same with a curved map (no face plane, no edge
// straight for the quadratic kinds).
constexpr M3 A_affine = {{{1.0, 0.2, 0.1}, {0.1, 1.1, -0.2}, {0.05, 0.15, 1.0}}};
inline Coordonnee Affine(const Coordonnee& p)
{
  Coordonnee x(0.3, -0.1, 0.2);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) x(i + 1) += A_affine[i][j] * p(j + 1);
  return x;
}
inline double Volume_affine()
{
  const M3& a = A_affine;
  return (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
          a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])) /
         6.;
}
inline Coordonnee Distordu(const Coordonnee& p)
{
  Coordonnee x = Affine(p);
  x(1) += 0.08 * p(2) * p(3) - 0.05 * p(1) * p(2);
  x(2) += 0.06 * p(1) * p(3);
  x(3) += -0.07 * p(1) * p(2) + 0.04 * p(3) * p(3);
  return x;
}

// Initial position of a node given by its reference coordinates p in the tetrahedron of
// vertices v: v1 + p1 (v2 - v1) + p2 (v3 - v1) + p3 (v4 - v1).
inline Coordonnee Dans_tetraedre(const Coordonnee* v, const Coordonnee& p)
{
  return v[0] + p(1) * (v[1] - v[0]) + p(2) * (v[2] - v[0]) + p(3) * (v[3] - v[0]);
}

// Elements of one kind on shared nodes, each node carrying X1..X3; the law is shared.
struct Assemblage
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::vector<Coordonnee> X0;                       // initial positions, by node index
  std::vector<std::unique_ptr<TetraMemb>> elements;
  std::vector<std::vector<int>> connexion;          // node indexes of each element
  Hooke loi;
  ParaAlgoControle pa;

  explicit Assemblage(Enum_type_deformation type = DEFORMATION_STANDART) : loi(E_essai, nu_essai, type) {}
  ~Assemblage() { elements.clear(); }

  // Index of the node at X, created when no node is there yet.
  int Noeud_en(const Coordonnee& X)
  {
    for (size_t k = 0; k < X0.size(); k++)
      if ((X0[k] - X).Norme() < 1e-12) return static_cast<int>(k);
    const int num = static_cast<int>(X0.size()) + 1;
    Tableau<Ddl> ddl(3);
    for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
    noeuds.push_back(std::make_unique<Noeud>(num, X, X, X, ddl, 1));
    X0.push_back(X);
    return num - 1;
  }
  // An element of kind g whose node r sits at position(r) (reference coordinates in).
  template <class Position>
  bool Ajoute(const Genre& g, Position position)
  {
    std::unique_ptr<TetraMemb> el = Nouveau(g, static_cast<int>(elements.size()) + 1);
    if (el == nullptr) return false;
    const Tableau<Coordonnee>& ref = el->ElementGeometrique_const().PtelemRef();
    std::vector<int> c;
    for (int r = 1; r <= ref.Taille(); r++) {
      c.push_back(Noeud_en(position(ref(r))));
      el->Tab_noeud()(r) = noeuds[c.back()].get();
    }
    el->ConstTabDdl();
    el->DefLoi(&loi);
    elements.push_back(std::move(el));
    connexion.push_back(c);
    return true;
  }
  // Positions at t+dt: F X0.
  void Deforme(const M3& F)
  {
    for (size_t k = 0; k < X0.size(); k++) {
      Coordonnee x(3);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) x(i + 1) += F[i][j] * X0[k](j + 1);
      noeuds[k]->Change_coord2(x);
    }
  }
  // Moves coordinate i of node k at t+dt by h.
  void Bouge(int k, int i, double h)
  {
    Coordonnee c = *noeuds[k]->Coord2();
    c(i) += h;
    noeuds[k]->Change_coord2(c);
  }
  // Cauchy stress at point p of element e in global axes: sigma^ab g_a g_b, g_a the natural
  // base at t+dt.
  M3 Contrainte(int e, int p) const
  {
    const TetraMemb& el = *elements[e];
    const Mat_pleine& dphi = el.ElementGeometrique_const().TaDphi()(p);
    M3 g{};  // g[a][k]: component k of g_a
    for (size_t r = 0; r < connexion[e].size(); r++) {
      const Coordonnee& x = *noeuds[connexion[e][r]]->Coord2();
      for (int a = 0; a < 3; a++)
        for (int k = 0; k < 3; k++) g[a][k] += dphi(a + 1, static_cast<int>(r) + 1) * x(k + 1);
    }
    const TenseurHH& s = el.Pt_integ_meca()(p).SigHH_const();
    M3 c{};
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
        for (int k = 0; k < 3; k++)
          for (int l = 0; l < 3; l++) c[k][l] += s(a + 1, b + 1) * g[a][k] * g[b][l];
    return c;
  }
  // Assembled residual (3 components per node, by node index) of the implicit computation.
  std::vector<double> Residu()
  {
    std::vector<double> R(3 * X0.size(), 0.);
    for (size_t e = 0; e < elements.size(); e++) {
      const Vecteur& r = *elements[e]->Calcul_implicit(pa).res;
      for (size_t n = 0; n < connexion[e].size(); n++)
        for (int i = 0; i < 3; i++) R[3 * connexion[e][n] + i] += r(3 * static_cast<int>(n) + i + 1);
    }
    return R;
  }
};

// One element of kind g on nodes of its own, at initial positions initial(reference).
struct Element1 : Assemblage
{
  TetraMemb* el = nullptr;
  Element1(const Genre& g, Coordonnee (*initial)(const Coordonnee&),
           Enum_type_deformation type = DEFORMATION_STANDART)
    : Assemblage(type)
  {
    if (Ajoute(g, initial)) el = elements.back().get();
  }
  M3 Contrainte(int p) const { return Assemblage::Contrainte(0, p); }
};

// The unit cube cut into twelve tetrahedra: each face into two triangles, each joined to
// the inner node centre; the quadratic kinds' middle nodes at the middles of the straight
// edges. Every element is positively oriented.
struct Patch : Assemblage
{
  Patch(const Genre& g, const Coordonnee& centre, Enum_type_deformation type = DEFORMATION_STANDART)
    : Assemblage(type)
  {
    // the six faces by their four corners, in turn around the face
    const int faces[6][4][3] = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                                {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}},
                                {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}};
    for (const auto& f : faces)
      for (int t = 0; t < 2; t++) {
        const int s[3] = {0, 1 + t, 2 + t};
        Coordonnee v[4];
        for (int k = 0; k < 3; k++) v[k] = Coordonnee(f[s[k]][0], f[s[k]][1], f[s[k]][2]);
        v[3] = centre;
        const Coordonnee a = v[1] - v[0], b = v[2] - v[0], d = v[3] - v[0];
        const double det = a(1) * (b(2) * d(3) - b(3) * d(2)) - a(2) * (b(1) * d(3) - b(3) * d(1)) +
                           a(3) * (b(1) * d(2) - b(2) * d(1));
        if (det < 0.) std::swap(v[1], v[2]);
        Ajoute(g, [&v](const Coordonnee& p) { return Dans_tetraedre(v, p); });
      }
  }
  // Moves every inner node but the centre at 0, t and t+dt by a few hundredths, differently
  // for each (the inner edges of the quadratic kinds become curved).
  void Distord_interieur()
  {
    for (size_t k = 0; k < X0.size(); k++) {
      if (!Interieur(static_cast<int>(k)) || (X0[k] - X0[connexion[0][3]]).Norme() < 1e-12) continue;
      const double a = static_cast<double>(k);
      X0[k] += 0.04 * Coordonnee(std::sin(a), std::cos(2. * a), std::sin(3. * a + 1.));
      noeuds[k]->Change_coord0(X0[k]);
      noeuds[k]->Change_coord1(X0[k]);
      noeuds[k]->Change_coord2(X0[k]);
    }
  }
  // True when node k lies inside the cube (not on its boundary).
  bool Interieur(int k) const
  {
    for (int i = 1; i <= 3; i++)
      if (X0[k](i) < 1e-12 || X0[k](i) > 1. - 1e-12) return false;
    return true;
  }
};

// Largest gap between the element tangent and central differences of its residual,
// relative to the largest tangent term, every element of a after the deformation F.
inline double EcartTangente(Assemblage& a, const M3& F)
{
  a.Deforme(F);
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (size_t e = 0; e < a.elements.size(); e++) {
    TetraMemb& el = *a.elements[e];
    const Mat_pleine K(*el.Calcul_implicit(a.pa).raid);
    const int n = K.Nb_ligne();
    for (int r = 1; r <= n / 3; r++)
      for (int i = 1; i <= 3; i++) {
        const int l = 3 * (r - 1) + i;
        const int k = a.connexion[e][r - 1];
        a.Bouge(k, i, h);
        const Vecteur Rp(*el.Calcul_implicit(a.pa).res);
        a.Bouge(k, i, -2. * h);
        const Vecteur Rm(*el.Calcul_implicit(a.pa).res);
        a.Bouge(k, i, h);
        for (int c = 1; c <= n; c++) {
          const double df = -(Rp(c) - Rm(c)) / (2. * h);  // residual = minus internal forces
          ecart = std::max(ecart, std::fabs(df - K(c, l)));
          maxi = std::max(maxi, std::fabs(K(c, l)));
        }
      }
  }
  return ecart / maxi;
}

}  // namespace tetratest

#endif
