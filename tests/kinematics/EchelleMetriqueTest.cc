// The metric and the strains of an element do not depend on the unit of length: the same
// element drawn at 1e-6 or 1e6 times its size gives the same strains.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DefFixture.h"
#include "KvTestSupport.h"
#include "geometry/Coordonnee.h"
#include "kinematics/Met_abstraite.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// A general stretch and shear of a distorted element, applied at length scale L.
Coordonnee Initiale(const Coordonnee& p, double L)
{
  Coordonnee x = deftest::Distordu(p);
  for (int i = 1; i <= 3; i++) x(i) *= L;
  return x;
}

Coordonnee Deplacee(const Coordonnee& p, double L)
{
  const Coordonnee x = deftest::Distordu(p);
  return Coordonnee(L * (1.08 * x(1) + 0.12 * x(2) - 0.03 * x(3)), L * (-0.05 * x(1) + 0.94 * x(2) + 0.07 * x(3)),
                    L * (0.04 * x(1) + 0.02 * x(2) + 1.11 * x(3)));
}

// What one integration point gives, brought back to unit length: the covariant strain
// components scale as L^2, their variations with a nodal coordinate as L, the
// equivalent strains not at all.
struct ResultatsEchelle
{
  std::vector<double> eps, delta, d_eps, equi;
};

ResultatsEchelle Calcule(bool tetra, Enum_type_deformation mesure, double L, int p)
{
  std::unique_ptr<ElemGeomC0> el;
  if (tetra) el = std::make_unique<GeomTetraL>(4);
  else el = std::make_unique<GeomHexalin>(8);
  deftest::Fixture f(
      std::move(el), [L](const Coordonnee& q) { return Initiale(q, L); },
      [L](const Coordonnee& q) { return Deplacee(q, L); }, mesure);
  ResultatsEchelle r;
  f.Calcul(p, true);
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++)
    {
      r.eps.push_back((*f.eps)(a, b) / (L * L));
      r.delta.push_back((*f.delta)(a, b) / (L * L));
      for (int e = 1; e <= f.d_eps.Taille(); e++) r.d_eps.push_back((*f.d_eps(e))(a, b) / L);
    }
  for (int k = 1; k <= f.def_equi.Taille(); k++) r.equi.push_back(f.def_equi(k));
  LibereTenseur();
  return r;
}

double Maxi(const std::vector<double>& v)
{
  double m = 0.;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Each value of v equals that of ref to 1e-12 of the largest of ref.
void Compare(const std::vector<double>& v, const std::vector<double>& ref, const std::string& nom)
{
  ASSERT_EQ(v.size(), ref.size()) << nom;
  const double tol = 1e-12 * Maxi(ref);
  for (std::size_t k = 0; k < v.size(); k++) EXPECT_NEAR(v[k], ref[k], tol) << nom << " [" << k << "]";
}

struct Cas
{
  const char* nom;
  bool tetra;
  Enum_type_deformation mesure;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class EchelleDeformation : public ::testing::TestWithParam<Cas> {};

TEST_P(EchelleDeformation, SameStrainsFromMicrometresToMegametres)
{
  const Cas c = GetParam();
  const int nbi = c.tetra ? 4 : 8;
  for (int p = 1; p <= nbi; p++)
  {
    const ResultatsEchelle ref = Calcule(c.tetra, c.mesure, 1., p);
    ASSERT_GT(Maxi(ref.eps), 1e-3);  // a real strain, not a rest state
    for (double L : {1e-6, 1e-3, 1e3, 1e6})
    {
      std::ostringstream nom;
      nom << c.nom << " L=" << L << " point " << p;
      ResultatsEchelle r;
      const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret([&] { r = Calcule(c.tetra, c.mesure, L, p); });
      ASSERT_FALSE(arret.arrete) << nom.str() << "\n" << arret.sortie;
      Compare(r.eps, ref.eps, nom.str() + " eps");
      Compare(r.delta, ref.delta, nom.str() + " delta");
      Compare(r.d_eps, ref.d_eps, nom.str() + " d_eps");
      Compare(r.equi, ref.equi, nom.str() + " equivalent");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, EchelleDeformation,
                         ::testing::Values(Cas{"hexahedron Almansi", false, DEFORMATION_STANDART},
                                           Cas{"tetrahedron Almansi", true, DEFORMATION_STANDART},
                                           Cas{"hexahedron logarithmic", false, DEFORMATION_LOGARITHMIQUE}),
                         [](const ::testing::TestParamInfo<Cas>& i) {
                           std::string n = i.param.nom;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

// A quadrangle of 0.1 mm in a plane written in metres: its metric (determinant about
// 1e-17) is inverted like that of the same quadrangle in millimetres.
TEST(EchelleMetrique, SmallQuadrangleInAPlane)
{
  GeomQuadrangle el(4, 4, 0);
  const double pos[4][2] = {{0., 0.}, {2.1, 0.2}, {1.9, 1.7}, {-0.1, 1.2}};
  std::vector<double> ref;
  for (double L : {1., 5e-5, 1e-6})
  {
    Tableau<Coordonnee> X(4, Coordonnee(2));
    for (int r = 1; r <= 4; r++)
      for (int i = 1; i <= 2; i++) X(r)(i) = L * pos[r - 1][i - 1];
    Met_abstraite met(2, 2, 4);
    std::vector<double> v;
    const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret([&] {
      for (int p = 1; p <= 4; p++)
      {
        const Met_abstraite::Impli& ex = met.Cal_implicit(X, X, X, el.Dphi(p), 4, el.Phi(p), true, true);
        for (int a = 1; a <= 2; a++)
          for (int b = 1; b <= 2; b++) v.push_back((*ex.gijHH_tdt)(a, b) * L * L);
        v.push_back(met.Jacobien_tdt_val() / (L * L));
      }
      LibereTenseur();
    });
    std::ostringstream nom;
    nom << "L=" << L;
    ASSERT_FALSE(arret.arrete) << nom.str() << "\n" << arret.sortie;
    if (ref.empty()) ref = v;
    else Compare(v, ref, nom.str());
  }
}

}  // namespace
