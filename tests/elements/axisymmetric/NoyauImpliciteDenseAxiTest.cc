// The dense kernel of the implicit loop for the axisymmetric kinds, against the general
// loop: the same residual to the last bit, the same tangent to round-off, for every kind,
// with an elastic and a hyperelastic 3D law, on a skew section off the axis (and on one
// with an edge on the axis) under a large, non-homogeneous deformation, allocating nothing
// once warm; and the kernel's tangent against central differences.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BoucleImpliciteGenerale.h"
#include "Memb2DSuiteEssai.h"
#include "NombreAllocations.h"
#include "elements/axisymmetric/QuadranglesAxi.h"
#include "elements/axisymmetric/TrianglesAxi.h"
#include "laws/hyperelastic_invariants/IsoHyper3DFavier3.h"
#include "tensors/ordre2/TenseurBB.h"

namespace noyau_dense_axi {

using namespace memb2dsuite;

struct Genre
{
  const char* nom;
  std::function<Element2D(const std::vector<Coordonnee>&)> fabrique;
  std::function<Tableau<Coordonnee>()> reference;  // the nodes of the reference element
};

#define KV_GENRE_AXI(C)                                                                \
  Genre                                                                                \
  {                                                                                    \
#C, [](const std::vector<Coordonnee>& X) { return Element2D::Nouveau<C>(X, 0.); }, \
        []() {                                                                         \
          Prototype<C>();                                                              \
          const C e(1, 99);                                                            \
          return e.ElementGeometrique_const().PtelemRef();                             \
        }                                                                              \
  }

const std::vector<Genre>& Genres()
{
  static const std::vector<Genre> g = {
      KV_GENRE_AXI(TriaAxiL1),        KV_GENRE_AXI(TriaAxiQ3),    KV_GENRE_AXI(TriaAxiQ3_cm1pti),
      KV_GENRE_AXI(TriaAxiQ3_cmpti1003), KV_GENRE_AXI(QuadAxiL1), KV_GENRE_AXI(QuadAxiL1_cm1pti),
      KV_GENRE_AXI(QuadAxiQ),         KV_GENRE_AXI(QuadAxiQComp), KV_GENRE_AXI(QuadAxiQComp_cm4pti),
      KV_GENRE_AXI(QuadAxiCCom),      KV_GENRE_AXI(QuadAxiCCom_cm9pti),
  };
  return g;
}
#undef KV_GENRE_AXI

const Genre& G(const std::string& nom)
{
  for (const Genre& g : Genres())
    if (nom == g.nom) return g;
  throw std::runtime_error("genre inconnu");
}

// The element of kind g on its reference nodes mapped to a skew section between the radii
// 1.5 and 2.6 (sur_axe: a section with an edge on the axis, which stays there), moved at
// t+dt by a stretch with shear, then every node on its own.
Element2D Element_essai(const Genre& g, bool hyper, bool sur_axe = false)
{
  const Tableau<Coordonnee> ref = g.reference();
  double x_mini = 0.;
  for (int k = 1; k <= ref.Taille(); k++) x_mini = std::min(x_mini, ref(k)(1));
  std::vector<Coordonnee> X;
  for (int k = 1; k <= ref.Taille(); k++)
  {
    const double x = ref(k)(1), y = ref(k)(2);
    const double r = sur_axe ? 0.5 * (x - x_mini) : 2. + 0.45 * x + 0.12 * y;
    X.push_back(Coordonnee(r, 0.3 + 0.1 * x + 0.4 * y, 0.));
  }
  Element2D e = g.fabrique(X);
  if (hyper)
  {
    static IsoHyper3DFavier3 favier(160000., 150., 17000., 220.);
    e.el->DefLoi(&favier);
  }
  for (int k = 0; k < static_cast<int>(X.size()); k++)
  {
    const double r = X[k](1), z = X[k](2);
    const double r_tdt = sur_axe ? r * (1.08 + 0.05 * z + 0.02 * std::sin(1. + 3. * k))
                                 : 1.08 * r + 0.06 * z + 0.02 * std::sin(1. + 3. * k);
    e.Place(k, Coordonnee(r_tdt, -0.04 * r + 0.93 * z + 0.017 * std::cos(2. + k), 0.));
  }
  return e;
}

struct Cas
{
  const Genre* genre;
  bool hyper;
  bool sur_axe;
};

std::vector<Cas> Tous_les_cas()
{
  std::vector<Cas> c;
  for (const Genre& g : Genres())
  {
    c.push_back({&g, false, false});
    c.push_back({&g, true, false});
    c.push_back({&g, false, true});
  }
  return c;
}

std::string Nom(const ::testing::TestParamInfo<Cas>& i)
{
  return std::string(i.param.genre->nom) + (i.param.hyper ? "_Favier3" : "_Hooke") + (i.param.sur_axe ? "_axe" : "");
}

class NoyauDenseAxi : public ::testing::TestWithParam<Cas>
{
 protected:
  void SetUp() override { Espace3D(true); }
};

TEST_P(NoyauDenseAxi, MemeResiduMemeTangenteQueLaBoucleGenerale)
{
  const Cas& c = GetParam();
  Element2D w = Element_essai(*c.genre, c.hyper, c.sur_axe);
  ElemMemb2D& e = *w.el;
  // the first computation stores the metric at 0 and t: both loops then start alike
  kvtest::Calcule_implicite(e, w.pa, false);
  const kvtest::ResiduTangente general = kvtest::Calcule_implicite(e, w.pa, false);
  // the dense loop leaves the points' strain variations as they were
  TenseurBB& d_eps1 = *e.don_com().var_epsBB(1);
  d_eps1.t[0] = 7.;
  const kvtest::ResiduTangente dense = kvtest::Calcule_implicite(e, w.pa, true);
  EXPECT_EQ(d_eps1.t[0], 7.);
  // once warm, the element's pass allocates nothing
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { e.Calcul_implicit(w.pa); }), 0);
  ASSERT_EQ(general.R.Taille(), 2 * e.Tab_noeud().Taille());
  EXPECT_LT(kvtest::Ecart_dense_general(general, dense), 1e-13);
  // the hoop stress is there
  EXPECT_GT(std::fabs(e.Pt_integ_meca()(1).SigHH_const()(3, 3)), 0.);
}

INSTANTIATE_TEST_SUITE_P(Axi, NoyauDenseAxi, ::testing::ValuesIn(Tous_les_cas()), Nom);

// The kernel's tangent is the derivative of its residual, the radial unknowns moving the
// hoop direction: a linear triangle and a quadratic quadrangle.
TEST(NoyauDenseAxiTangente, EgaleLesDifferencesCentreesDuResidu)
{
  Espace3D(true);
  for (const char* nom : {"TriaAxiL1", "QuadAxiQ"})
  {
    SCOPED_TRACE(nom);
    Element2D w = Element_essai(G(nom), false);
    ElemMemb2D& e = *w.el;
    const Mat_pleine K = *e.Calcul_implicit(w.pa).raid;
    const int n = 2 * e.Tab_noeud().Taille();
    const double h = 1e-6;
    double ecart = 0., maxi = 0.;
    for (int l = 1; l <= n; l++)
    {
      Noeud& nd = *e.Tab_noeud()((l - 1) / 2 + 1);
      const int c = (l - 1) % 2 + 1;
      const Coordonnee x = *nd.Coord2();
      Coordonnee y = x;
      y(c) += h;
      nd.Change_coord2(y);
      const Vecteur Rp = *e.Calcul_implicit(w.pa).res;
      y(c) = x(c) - h;
      nd.Change_coord2(y);
      const Vecteur Rm = *e.Calcul_implicit(w.pa).res;
      nd.Change_coord2(x);
      for (int k = 1; k <= n; k++)
      {
        const double df = -(Rp(k) - Rm(k)) / (2. * h);  // residual = minus internal forces
        ecart = std::max(ecart, std::fabs(df - K(k, l)));
        maxi = std::max(maxi, std::fabs(K(k, l)));
      }
    }
    ASSERT_GT(maxi, 0.);
    EXPECT_LT(ecart / maxi, 1e-6);
  }
}

}  // namespace noyau_dense_axi
