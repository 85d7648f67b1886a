// Eigenvectors of the 3D mixed tensors: ValPropre(cas, V) and VecteursPropres.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"

namespace {

struct M3
{
  double a[3][3];
};

M3 Diag(double x, double y, double z)
{
  M3 m{};
  m.a[0][0] = x;
  m.a[1][1] = y;
  m.a[2][2] = z;
  return m;
}

M3 Produit(const M3& p, const M3& q)
{
  M3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r.a[i][j] += p.a[i][k] * q.a[k][j];
  return r;
}

M3 Transposee(const M3& p)
{
  M3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.a[i][j] = p.a[j][i];
  return r;
}

// Rotation of a random unit quaternion.
M3 Rotation(std::mt19937& gen)
{
  std::normal_distribution<double> n(0., 1.);
  double q[4];
  double s = 0.;
  for (double& x : q) {
    x = n(gen);
    s += x * x;
  }
  s = std::sqrt(s);
  const double w = q[0] / s, x = q[1] / s, y = q[2] / s, z = q[3] / s;
  M3 r{};
  r.a[0][0] = 1 - 2 * (y * y + z * z); r.a[0][1] = 2 * (x * y - z * w);     r.a[0][2] = 2 * (x * z + y * w);
  r.a[1][0] = 2 * (x * y + z * w);     r.a[1][1] = 1 - 2 * (x * x + z * z); r.a[1][2] = 2 * (y * z - x * w);
  r.a[2][0] = 2 * (x * z - y * w);     r.a[2][1] = 2 * (y * z + x * w);     r.a[2][2] = 1 - 2 * (x * x + y * y);
  return r;
}

// Q diag(l) Q^T.
M3 Tourne(const M3& Q, double l1, double l2, double l3)
{
  return Produit(Produit(Q, Diag(l1, l2, l3)), Transposee(Q));
}

template <class T>
T Tenseur(const M3& m)
{
  return T(m.a[0][0], m.a[0][1], m.a[0][2], m.a[1][0], m.a[1][1], m.a[1][2], m.a[2][0], m.a[2][1], m.a[2][2]);
}

double Maxi(const M3& m)
{
  double x = 0.;
  for (const auto& l : m.a)
    for (double v : l) x = std::max(x, std::fabs(v));
  return x;
}

// |M v_k - lambda_k v_k| for column k of V.
double Residu(const M3& m, const Mat_pleine& V, const Coordonnee& l, int k)
{
  double r = 0.;
  for (int i = 1; i <= 3; ++i) {
    double s = -l(k) * V(i, k);
    for (int j = 1; j <= 3; ++j) s += m.a[i - 1][j - 1] * V(j, k);
    r += s * s;
  }
  return std::sqrt(r);
}

// Largest departure of V^T V from the identity.
double EcartOrthonorme(const Mat_pleine& V)
{
  double e = 0.;
  for (int k = 1; k <= 3; ++k)
    for (int l = 1; l <= 3; ++l) {
      double s = 0.;
      for (int i = 1; i <= 3; ++i) s += V(i, k) * V(i, l);
      e = std::max(e, std::fabs(s - (k == l ? 1. : 0.)));
    }
  return e;
}

// Eigen-analysis of a symmetric component matrix with the expected eigenvalues in
// decreasing order: orthonormal vectors, M V = V Lambda, nothing printed.
template <class T>
void VerifieSymetrique(const M3& m, double e1, double e2, double e3, int casAttendu, const std::string& nom)
{
  const double echelle = Maxi(m);
  const T A = Tenseur<T>(m);
  Mat_pleine V(3, 3);
  int cas = 99;
  Coordonnee l;
  const std::string sortie = kvtest::CaptureCout([&] { l = A.ValPropre(cas, V); });
  EXPECT_EQ(sortie, "") << nom;
  if (casAttendu >= 0) {
    EXPECT_EQ(cas, casAttendu) << nom;
  }
  EXPECT_NE(cas, -1) << nom;
  // single and double roots alike to round-off of the tensor's scale
  EXPECT_NEAR(l(1), e1, 1e-13 * echelle) << nom;
  EXPECT_NEAR(l(2), e2, 1e-13 * echelle) << nom;
  EXPECT_NEAR(l(3), e3, 1e-13 * echelle) << nom;
  EXPECT_LT(EcartOrthonorme(V), 1e-10) << nom;
  for (int k = 1; k <= 3; ++k) EXPECT_LT(Residu(m, V, l, k), 1e-12 * echelle) << nom << " vector " << k;
  LibereTenseur();
}

TEST(VecteursPropres3, DiagonalTableCodesAndAxes)
{
  struct Cas { const char* nom; M3 m; double l1, l2, l3; int cas; int axe1, axe2, axe3; };
  const Cas cas[] = {
      {"diag(1,2,3)", Diag(1., 2., 3.), 3., 2., 1., 1, 3, 2, 1},
      {"diag(5,2,2)", Diag(5., 2., 2.), 5., 2., 2., 3, 1, 0, 0},
      {"diag(2,2,5)", Diag(2., 2., 5.), 5., 2., 2., 3, 3, 0, 0},
      {"diag(1,1,0)", Diag(1., 1., 0.), 1., 1., 0., 2, 0, 0, 3},
      {"diag(1,-1,0)", Diag(1., -1., 0.), 1., 0., -1., 1, 1, 3, 2},
      // a double root that the closed form alone splits by about 1e-7
      {"diag(5,5,2)", Diag(5., 5., 2.), 5., 5., 2., 2, 0, 0, 3},
  };
  for (const Cas& c : cas) {
    VerifieSymetrique<Tenseur3BH>(c.m, c.l1, c.l2, c.l3, c.cas, c.nom);
    VerifieSymetrique<Tenseur3HB>(c.m, c.l1, c.l2, c.l3, c.cas, c.nom);
    // where an eigenvalue is simple its vector is the axis, up to its sign
    Mat_pleine V(3, 3);
    int code = 0;
    Tenseur<Tenseur3BH>(c.m).ValPropre(code, V);
    const int axes[3] = {c.axe1, c.axe2, c.axe3};
    for (int k = 1; k <= 3; ++k)
      if (axes[k - 1] != 0) {
        EXPECT_NEAR(std::fabs(V(axes[k - 1], k)), 1., 1e-12) << c.nom << " vector " << k;
      }
    LibereTenseur();
  }
}

TEST(VecteursPropres3, SphericalTensorsGiveTheIdentity)
{
  for (double x : {7., 0.}) {
    Mat_pleine V(3, 3, 5.);
    int cas = 99;
    const Coordonnee l = Tenseur<Tenseur3HB>(Diag(x, x, x)).ValPropre(cas, V);
    EXPECT_EQ(cas, 0);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(l(i), x);
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(V(i, j), i == j ? 1. : 0.);
    }
  }
  EXPECT_EQ(LesMaillonsHB::NbMaillon(), 0);
}

TEST(VecteursPropres3, RotatedTensorsDistinctDoubleAndTripleRoots)
{
  std::mt19937 gen(20261216);
  std::uniform_real_distribution<double> u(-3., 3.);
  for (int essai = 0; essai < 200; ++essai) {
    const M3 Q = Rotation(gen);
    double a = u(gen), b = u(gen), c = u(gen);
    if (a < b) std::swap(a, b);
    if (b < c) std::swap(b, c);
    if (a < b) std::swap(a, b);
    const std::string n = "essai " + std::to_string(essai);
    VerifieSymetrique<Tenseur3BH>(Tourne(Q, a, b, c), a, b, c, -1, n + " distinct");
    // the double root is the larger or the smaller one
    VerifieSymetrique<Tenseur3BH>(Tourne(Q, a, a, c), a, a, c, -1, n + " double larger");
    VerifieSymetrique<Tenseur3HB>(Tourne(Q, a, c, c), a, c, c, -1, n + " double smaller");
    // a triple root is spherical whatever the rotation
    Mat_pleine V(3, 3);
    int cas = 99;
    const Coordonnee l = Tenseur<Tenseur3BH>(Tourne(Q, b, b, b)).ValPropre(cas, V);
    EXPECT_EQ(cas, 0) << n;
    EXPECT_NEAR(l(1), b, 1e-14 * std::fabs(b) + 1e-15) << n;
    EXPECT_EQ(EcartOrthonorme(V), 0.) << n;
  }
}

TEST(VecteursPropres3, NearDoubleRootsKeepOrthonormalVectors)
{
  // two roots apart by far less than the ranks can resolve: the pair's vectors, taken
  // from nearly dependent rows, are made orthonormal in their plane
  std::mt19937 gen(23);
  for (double ecart : {1e-7, 1e-9, 1e-11}) {
    for (int essai = 0; essai < 20; ++essai) {
      const M3 Q = Rotation(gen);
      const std::string n = "gap " + std::to_string(ecart) + " essai " + std::to_string(essai);
      VerifieSymetrique<Tenseur3BH>(Tourne(Q, 3., 2. + ecart, 2.), 3., 2. + ecart, 2., 1, n + " smaller pair");
      VerifieSymetrique<Tenseur3HB>(Tourne(Q, 2. + ecart, 2., -1.), 2. + ecart, 2., -1., 1, n + " larger pair");
    }
  }
}

TEST(VecteursPropres3, RankDecisionsDoNotDependOnTheUnits)
{
  // stresses in pascals, tiny strains and components beyond 1e16: the ranks and the
  // checks of the vectors work on the scaled matrix
  std::mt19937 gen(7);
  for (double unite : {1e9, 1e-11, 1e17}) {
    for (int essai = 0; essai < 20; ++essai) {
      const M3 Q = Rotation(gen);
      const std::string n = "unit " + std::to_string(unite) + " essai " + std::to_string(essai);
      VerifieSymetrique<Tenseur3BH>(Tourne(Q, 3. * unite, 2. * unite, unite), 3. * unite, 2. * unite, unite, 1, n);
      VerifieSymetrique<Tenseur3HB>(Tourne(Q, 5. * unite, 2. * unite, 2. * unite), 5. * unite, 2. * unite,
                                    2. * unite, -1, n + " double");
    }
  }
}

TEST(VecteursPropres3, NonTrivialMetricEigenvectorsOfDistinctRoots)
{
  // A_i^j = S_ik g^kj: a non-symmetric component matrix with real eigenvalues. The first
  // two vectors come from null spaces, so they are eigenvectors of the matrix itself.
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(0.5, 2.);
  for (int essai = 0; essai < 50; ++essai) {
    const M3 gInv = Tourne(Rotation(gen), u(gen), u(gen), u(gen));
    const M3 S = Tourne(Rotation(gen), 4., 1., -2.);
    const M3 m = Produit(S, gInv);
    const Tenseur3BH A = Tenseur<Tenseur3BH>(m);
    Mat_pleine V(3, 3);
    int cas = 99;
    Coordonnee l;
    kvtest::CaptureCout([&] { l = A.ValPropre(cas, V); });
    ASSERT_EQ(cas, 1) << essai;
    EXPECT_NEAR(l(1) + l(2) + l(3), m.a[0][0] + m.a[1][1] + m.a[2][2], 1e-12);
    EXPECT_GT(l(1), 0.);
    EXPECT_LT(l(3), 0.);
    for (int k = 1; k <= 2; ++k) {
      double norme = 0.;
      for (int i = 1; i <= 3; ++i) norme += V(i, k) * V(i, k);
      EXPECT_NEAR(norme, 1., 1e-12);
      EXPECT_LT(Residu(m, V, l, k), 1e-10 * Maxi(m)) << essai << " vector " << k;
    }
    LibereTenseur();
  }
}

// Inverse of a regular matrix by its adjugate.
M3 Inverse(const M3& p)
{
  const auto& a = p.a;
  M3 r{};
  r.a[0][0] = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  r.a[0][1] = a[0][2] * a[2][1] - a[0][1] * a[2][2];
  r.a[0][2] = a[0][1] * a[1][2] - a[0][2] * a[1][1];
  r.a[1][0] = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  r.a[1][1] = a[0][0] * a[2][2] - a[0][2] * a[2][0];
  r.a[1][2] = a[0][2] * a[1][0] - a[0][0] * a[1][2];
  r.a[2][0] = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  r.a[2][1] = a[0][1] * a[2][0] - a[0][0] * a[2][1];
  r.a[2][2] = a[0][0] * a[1][1] - a[0][1] * a[1][0];
  const double det = a[0][0] * r.a[0][0] + a[0][1] * r.a[1][0] + a[0][2] * r.a[2][0];
  for (auto& l : r.a)
    for (double& x : l) x /= det;
  return r;
}

TEST(VecteursPropres3, NonSymmetricDoubleLargerRootKeepsItsVectorsInItsPlane)
{
  // P diag(3,3,-1) P^-1: the first two vectors must stay eigenvectors of the double root
  std::mt19937 gen(17);
  std::uniform_real_distribution<double> u(-1., 1.);
  for (int essai = 0; essai < 50; ++essai) {
    M3 P = Rotation(gen);
    for (auto& l : P.a)
      for (double& x : l) x += 0.3 * u(gen);
    const M3 m = Produit(Produit(P, Diag(3., 3., -1.)), Inverse(P));
    Mat_pleine V(3, 3);
    int cas = 99;
    Coordonnee l;
    kvtest::CaptureCout([&] { l = Tenseur<Tenseur3HB>(m).ValPropre(cas, V); });
    ASSERT_NE(cas, -1) << essai;
    EXPECT_NEAR(l(1), 3., 1e-6) << essai;
    EXPECT_NEAR(l(3), -1., 1e-6) << essai;
    double ps = 0.;
    for (int i = 1; i <= 3; ++i) ps += V(i, 1) * V(i, 2);
    EXPECT_NEAR(ps, 0., 1e-10) << essai;
    for (int k = 1; k <= 2; ++k) EXPECT_LT(Residu(m, V, l, k), 1e-6 * Maxi(m)) << essai << " vector " << k;
    LibereTenseur();
  }
}

TEST(VecteursPropres3, ComplexPairKeepsTheTripleRootAndWarns)
{
  // the closed form gives 1/3 three times; the ranks of A - I/3 say otherwise, which is
  // reported, and the code stays 0
  Mat_pleine V(3, 3, 5.);
  int cas = 99;
  Coordonnee l;
  const std::string sortie =
      kvtest::CaptureCout([&] { l = Tenseur3BH(0., 1., 0., -1., 0., 0., 0., 0., 1.).ValPropre(cas, V); });
  EXPECT_EQ(cas, 0);
  EXPECT_NE(sortie.find("warning au niveau du rang de matrice"), std::string::npos) << sortie;
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(l(i), 1. / 3., 1e-15);
  LibereTenseur();
}

TEST(VecteursPropres3, MatrixOfTheWrongSizeStops)
{
  Mat_pleine V(2, 3);
  int cas = 0;
  KV_EXPECT_STOP(Tenseur<Tenseur3BH>(Diag(1., 2., 3.)).ValPropre(cas, V),
                 "\nErreur : la matrice en parametre doit etre de dimension 3x3 \n Tenseur3BH::ValPropre(...  \n");
  KV_EXPECT_STOP(Tenseur<Tenseur3HB>(Diag(1., 2., 3.)).ValPropre(cas, V),
                 "\nErreur : la matrice en parametre doit etre de dimension 3x3 ");
}

TEST(VecteursPropres3, VecteursPropresMatchesTheMatrixForm)
{
  std::mt19937 gen(3);
  const M3 m = Tourne(Rotation(gen), 4., 4., -1.);
  const Tenseur3HB A = Tenseur<Tenseur3HB>(m);
  Mat_pleine M(3, 3);
  int casM = 0;
  const Coordonnee l = A.ValPropre(casM, M);
  int cas = 99;
  const Coordonnee l0 = A.ValPropre(cas);
  Tableau<Coordonnee> V(1);
  A.VecteursPropres(l0, cas, V);
  EXPECT_EQ(cas, casM);
  ASSERT_EQ(V.Taille(), 3);
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(V(k)(i), M(i, k)) << k << i;
  LibereTenseur();
}

TEST(VecteursPropres3, VecteursPropresOnASphericalTensor)
{
  const Tenseur3BH A = Tenseur<Tenseur3BH>(Diag(7., 7., 7.));
  Tableau<Coordonnee> V(5, Coordonnee(1., 2., 3.));
  int cas = 1;
  const std::string sortie = kvtest::CaptureCout([&] { A.VecteursPropres(Coordonnee(7., 7., 7.), cas, V); });
  EXPECT_EQ(sortie,
            "\nErreur : les valeurs propres devraient etre identiques alors qu'en entree: cas= 1"
            "\n Tenseur3BH::VecteursPropres(...  \n");
  EXPECT_EQ(cas, -1);
  ASSERT_EQ(V.Taille(), 3);
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(V(k)(i), 0.);
  cas = 0;
  A.VecteursPropres(Coordonnee(7., 7., 7.), cas, V);
  EXPECT_EQ(cas, 0);
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(V(k)(i), i == k ? 1. : 0.);
}

TEST(VecteursPropres3, VecteursPropresWithIncreasingEigenvaluesStops)
{
  int cas = 1;
  Tableau<Coordonnee> V;
  KV_EXPECT_STOP(Tenseur<Tenseur3HB>(Diag(1., 2., 3.)).VecteursPropres(Coordonnee(1., 2., 3.), cas, V),
                 "\n erreur les trois valeurs propres ne sont pas dans le bon ordre");
}

}  // namespace

namespace {

// S + c u u^T for the column u.
M3 PlusDyade(const M3& S, double c, const double (&u)[3])
{
  M3 r = S;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.a[i][j] += c * u[i] * u[j];
  return r;
}

M3 Fois(const M3& p, double c)
{
  M3 r = p;
  for (auto& l : r.a)
    for (double& x : l) x *= c;
  return r;
}

double Determinant(const Mat_pleine& V)
{
  return V(1, 1) * (V(2, 2) * V(3, 3) - V(2, 3) * V(3, 2)) - V(1, 2) * (V(2, 1) * V(3, 3) - V(2, 3) * V(3, 1)) +
         V(1, 3) * (V(2, 1) * V(3, 2) - V(2, 2) * V(3, 1));
}

TEST(VecteursPropres3, AllThreeVectorsAreEigenvectorsOfMixedTensors)
{
  // A mixed tensor of a symmetric one in a skewed metric, A = S g^-1, has real eigenvalues
  // and independent eigenvectors although its component matrix is not symmetric: all three
  // vectors must satisfy A v = lambda v, with no warning.
  std::mt19937 gen(29);
  const M3 Q = Rotation(gen);
  // a skewed metric g (and its inverse) of a non-orthonormal basis
  M3 base{};
  base.a[0][0] = 1.;
  base.a[0][1] = 0.6;
  base.a[0][2] = 0.2;
  base.a[1][1] = 0.9;
  base.a[1][2] = -0.4;
  base.a[2][2] = 1.3;
  const M3 g = Produit(Transposee(base), base);
  const M3 gInv = Inverse(g);
  const double u[3] = {0.7, -0.3, 0.5};
  struct Cas { const char* nom; M3 m; };
  const Cas table[] = {
      {"diagonal", Diag(1., 4., -2.)},
      {"symmetric", Tourne(Q, 4., 1., -2.)},
      {"mixed, distinct", Produit(Tourne(Q, 4., 1., -2.), gInv)},
      {"mixed, distinct, other metric", Produit(Tourne(Rotation(gen), 3., -0.5, -2.), Inverse(Tourne(Q, 2., 1., 0.4)))},
      // 2 g + 3 u u^T: 2 twice and 2 + 3 u.g^-1.u
      {"mixed, double smaller", Produit(PlusDyade(Fois(g, 2.), 3., u), gInv)},
      // 5 g - 3 u u^T: 5 twice and 5 - 3 u.g^-1.u
      {"mixed, double larger", Produit(PlusDyade(Fois(g, 5.), -3., u), gInv)},
      {"repeated, symmetric", Tourne(Q, 4., 4., -1.)},
  };
  for (const Cas& c : table) {
    for (int sorte = 0; sorte < 2; ++sorte) {
      Mat_pleine V(3, 3);
      int cas = 99;
      Coordonnee l;
      const std::string sortie = kvtest::CaptureCout([&] {
        if (sorte == 0)
          l = Tenseur<Tenseur3HB>(c.m).ValPropre(cas, V);
        else
          l = Tenseur<Tenseur3BH>(c.m).ValPropre(cas, V);
      });
      const std::string nom = std::string(c.nom) + (sorte == 0 ? " HB" : " BH");
      EXPECT_EQ(sortie, "") << nom;
      ASSERT_NE(cas, -1) << nom;
      EXPECT_NEAR(l(1) + l(2) + l(3), c.m.a[0][0] + c.m.a[1][1] + c.m.a[2][2], 1e-12 * Maxi(c.m)) << nom;
      for (int k = 1; k <= 3; ++k) {
        double norme = 0.;
        for (int i = 1; i <= 3; ++i) norme += V(i, k) * V(i, k);
        EXPECT_NEAR(norme, 1., 1e-12) << nom << " vector " << k;
        EXPECT_LT(Residu(c.m, V, l, k), 1e-10 * Maxi(c.m)) << nom << " vector " << k;
      }
      // independent: a basis of the space
      EXPECT_GT(std::fabs(Determinant(V)), 1e-3) << nom;
      LibereTenseur();
    }
  }
}

}  // namespace
