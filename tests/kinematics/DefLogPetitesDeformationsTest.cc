#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DefFixture.h"
#include "reference_elements/GeomHexalin.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"

using namespace deftest;

namespace {

// Small dense matrix of order n <= 3 for the reference computations.
struct Mat
{
  int n;
  double a[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  explicit Mat(int dim) : n(dim) {}
  static Mat Id(int dim)
  {
    Mat r(dim);
    for (int i = 0; i < dim; i++) r.a[i][i] = 1.;
    return r;
  }
  double Max() const
  {
    double m = 0.;
    for (int i = 0; i < n; i++)
      for (int j = 0; j < n; j++) m = std::max(m, std::fabs(a[i][j]));
    return m;
  }
};

Mat operator*(const Mat& x, const Mat& y)
{
  Mat r(x.n);
  for (int i = 0; i < x.n; i++)
    for (int j = 0; j < x.n; j++)
      for (int k = 0; k < x.n; k++) r.a[i][j] += x.a[i][k] * y.a[k][j];
  return r;
}

Mat operator+(const Mat& x, const Mat& y)
{
  Mat r(x.n);
  for (int i = 0; i < x.n; i++)
    for (int j = 0; j < x.n; j++) r.a[i][j] = x.a[i][j] + y.a[i][j];
  return r;
}

Mat operator-(const Mat& x, const Mat& y)
{
  Mat r(x.n);
  for (int i = 0; i < x.n; i++)
    for (int j = 0; j < x.n; j++) r.a[i][j] = x.a[i][j] - y.a[i][j];
  return r;
}

Mat operator*(double s, const Mat& x)
{
  Mat r(x.n);
  for (int i = 0; i < x.n; i++)
    for (int j = 0; j < x.n; j++) r.a[i][j] = s * x.a[i][j];
  return r;
}

Mat InverseMat(Mat m)  // Gauss-Jordan with partial pivoting
{
  const int n = m.n;
  Mat inv = Mat::Id(n);
  for (int c = 0; c < n; c++)
  {
    int p = c;
    for (int i = c + 1; i < n; i++)
      if (std::fabs(m.a[i][c]) > std::fabs(m.a[p][c])) p = i;
    std::swap(m.a[c], m.a[p]);
    std::swap(inv.a[c], inv.a[p]);
    const double piv = m.a[c][c];
    for (int j = 0; j < n; j++) { m.a[c][j] /= piv; inv.a[c][j] /= piv; }
    for (int i = 0; i < n; i++)
      if (i != c)
      {
        const double f = m.a[i][c];
        for (int j = 0; j < n; j++) { m.a[i][j] -= f * m.a[c][j]; inv.a[i][j] -= f * inv.a[c][j]; }
      }
  }
  return inv;
}

template <class T>
Mat Composantes(const T& t)
{
  const int n = std::abs(t.Dimension());
  Mat r(n);
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) r.a[i][j] = t(i + 1, j + 1);
  return r;
}

// Reference logarithmic strain computed without any eigenvalue: with X = (g - G) G^-1 the
// metric change in mixed form, 1/2 log(I + X) = sum Z^(2k+1)/(2k+1), Z = X (2I + X)^-1, and
// eps = 1/2 log(I + X) . g. Every step works on X itself, so the result keeps the relative
// accuracy of g - G at any size of strain.
Mat LogSerie(const Mat& G, const Mat& g)
{
  const int n = g.n;
  const Mat X = (g - G) * InverseMat(G);
  const Mat Z = X * InverseMat(2. * Mat::Id(n) + X);
  const Mat Z2 = Z * Z;
  Mat terme = Z, somme = Z;
  for (int k = 1; k < 2000; k++)
  {
    terme = terme * Z2;
    const Mat t = (1. / (2 * k + 1)) * terme;
    somme = somme + t;
    if (t.Max() <= 1e-20 * somme.Max()) break;
  }
  return somme * g;
}

// Largest gap between a computed strain and the reference, relative to the reference.
double EcartRelatif(const TenseurBB& eps, const Mat& ref)
{
  double e = 0.;
  for (int i = 0; i < ref.n; i++)
    for (int j = 0; j < ref.n; j++) e = std::max(e, std::fabs(eps(i + 1, j + 1) - ref.a[i][j]));
  return e / ref.Max();
}

// Rotation of angle t about a unit axis.
Mat Rotation(double t, double ax, double ay, double az)
{
  const double l = std::sqrt(ax * ax + ay * ay + az * az);
  const double u[3] = {ax / l, ay / l, az / l};
  const double c = std::cos(t), s = std::sin(t);
  Mat R(3);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) R.a[i][j] = (1. - c) * u[i] * u[j] + (i == j ? c : 0.);
  R.a[0][1] -= s * u[2]; R.a[1][0] += s * u[2];
  R.a[0][2] += s * u[1]; R.a[2][0] -= s * u[1];
  R.a[1][2] -= s * u[0]; R.a[2][1] += s * u[0];
  return R;
}

struct CasRacines
{
  const char* nom;
  double d[3];   // principal logarithmic strains per unit of size
  int groupes;   // number of distinct principal stretches
};

void PrintTo(const CasRacines& c, std::ostream* os) { *os << c.nom; }

const CasRacines racines[] = {
    {"distinctes", {1., 0.35, -0.8}, 3},
    {"double_en_tete", {1., 1., -0.6}, 2},
    {"double_en_queue", {0.5, -1., -1.}, 2},
    {"triple", {1., 1., 1.}, 1},
};

const double tailles[] = {1e-12, 1e-9, 1e-7, 1e-4, 1e-1, 1.};

// Homogeneous deformation x = R U X of the curved initial element, U = exp(s N diag(d) N^T);
// U - I is built from expm1 so that the smallest strains are not lost in the positions.
struct MouvementHomogene
{
  Mat R = Rotation(0.6, 1., -2., 0.5), A{3};
  MouvementHomogene(const CasRacines& c, double s)
  {
    const Mat N = Rotation(0.9, 0.3, 1., -0.7);
    Mat D(3);
    for (int a = 0; a < 3; a++) D.a[a][a] = std::expm1(s * c.d[a]);
    A = N * D * Mat(InverseMat(N));  // U - I
  }
  Coordonnee operator()(const Coordonnee& p) const
  {
    const Coordonnee X = Distordu(p);
    double y[3];
    for (int i = 0; i < 3; i++)
    {
      y[i] = X(i + 1);
      for (int k = 0; k < 3; k++) y[i] += A.a[i][k] * X(k + 1);
    }
    Coordonnee x(3);
    for (int i = 0; i < 3; i++)
      for (int k = 0; k < 3; k++) x(i + 1) += R.a[i][k] * y[k];
    return x;
  }
};

// The distinct principal stretches as the strain object grouped them, each with its
// projection: within a group the eigenvalues are the same number.
int NombreDeGroupes(const Coordonnee& vp)
{
  const int n = vp.Dimension();
  int g = 1;
  for (int a = 2; a <= n; a++)
    if (vp(a) != vp(a - 1)) g++;
  return g;
}

class LogPetites : public ::testing::TestWithParam<CasRacines> {};

// Value against the series at every size, projections that are the exact spectral
// projections of the metric change, and the variations against central differences of
// the strain itself.
TEST_P(LogPetites, ValueProjectionsAndTangentAtEverySize)
{
  const CasRacines& c = GetParam();
  for (double s : tailles)
  {
    SCOPED_TRACE(s);
    const MouvementHomogene m(c, s);
    Fixture f(std::make_unique<GeomHexalin>(8), Distordu, m);
    const int p = 7;
    const Met_abstraite::Impli& ex = f.Calcul(p, true);
    const Mat G = Composantes(*ex.gijBB_0), g = Composantes(*ex.gijBB_tdt);
    const Mat ref = LogSerie(G, g);
    EXPECT_LT(EcartRelatif(*f.eps, ref), 1e-12);

    // projections: idempotent, summing to I, each spanning an invariant space of X; one
    // of a multiple eigenvalue may hold eigenvalues of the data that differ by round-off
    const Mat X = (g - G) * Composantes(*ex.gijHH_0);
    const Coordonnee& vp = f.def->ValPropre_travail();
    const int ng = NombreDeGroupes(vp);
    if (s >= 1e-4) { EXPECT_EQ(ng, c.groupes); }
    Mat somme(3);
    double residu = 0., residu_multiple = 0., idem = 0.;
    for (int a = 1; a <= ng; a++)
    {
      const Mat P = Composantes(*(*f.def->Projection_travail())(a));
      somme = somme + P;
      idem = std::max(idem, (P * P - P).Max());
      const Mat XP = X * P;
      double tr = 0., trP = 0.;
      for (int i = 0; i < 3; i++) { tr += XP.a[i][i]; trP += P.a[i][i]; }
      double& r = (std::round(trP) == 1.) ? residu : residu_multiple;
      r = std::max(r, (XP - (tr / trP) * P).Max());
    }
    EXPECT_LT((somme - Mat::Id(3)).Max(), 1e-12);
    EXPECT_LT(idem, 1e-12);
    EXPECT_LT(residu, 1e-12 * X.Max());
    EXPECT_LT(residu_multiple, 1e-9 * X.Max());

    // tangent: central differences of the strain object's own strain
    Fixture d(std::make_unique<GeomHexalin>(8), Distordu, m);
    const double h = 1e-6;
    double ecart = 0.;
    for (int r = 1; r <= 8; r++)
      for (int i = 1; i <= 3; i++)
      {
        const double x = d.Xtdt(r)(i);
        d.Xtdt(r)(i) = x + h;
        d.Calcul(p, true);
        const Mat plus = Composantes(*d.eps);
        d.Xtdt(r)(i) = x - h;
        d.Calcul(p, true);
        const Mat moins = Composantes(*d.eps);
        d.Xtdt(r)(i) = x;
        const Mat an = Composantes(*f.d_eps((r - 1) * 3 + i));
        ecart = std::max(ecart, (an - (1. / (2 * h)) * (plus - moins)).Max());
      }
    EXPECT_LT(ecart, 1e-8 * std::max(1., ref.Max()));  // the differences' own round-off
  }
}

INSTANTIATE_TEST_SUITE_P(Racines, LogPetites, ::testing::ValuesIn(racines),
                         [](const auto& info) { return std::string(info.param.nom); });

// Bars, membranes and solids from the contravariant initial metric alone, and with the
// covariant one too. G^-1 is an integer matrix of determinant 1, so that G is exact and
// X = (g - G) G^-1 keeps the accuracy of g - G in the reference, while g G^-1 - I computed
// plainly would not.
struct CasDimension
{
  int dim;
  std::vector<double> GH;  // G^-1, row by row
  std::vector<double> M;   // g = G + s M, row by row (symmetric)
};

TEST(LogPetites, EveryDimensionFromEitherFormOfTheInitialMetricAtEverySize)
{
  const CasDimension table[] = {
      {1, {4.}, {0.37}},
      {2, {2., 1., 1., 1.}, {0.31, -0.72, -0.72, 0.45}},
      {2, {2., 1., 1., 1.}, {0.3, -0.3, -0.3, 0.6}},  // M = 0.3 G: equal stretches
      {3, {2., 1., 0., 1., 2., 1., 0., 1., 1.}, {0.31, -0.72, 0.13, -0.72, 0.45, 0.27, 0.13, 0.27, -0.61}},
  };
  for (const CasDimension& c : table)
  {
    const int n = c.dim;
    SCOPED_TRACE(n);
    Fixture f(std::make_unique<GeomHexalin>(8), Identite, Identite);
    std::unique_ptr<TenseurHH> GH(NevezTenseurHH(n));
    Mat Gi(n);
    for (int i = 0; i < n; i++)
      for (int j = 0; j < n; j++) { GH->Coor(i + 1, j + 1) = c.GH[i * n + j]; Gi.a[i][j] = c.GH[i * n + j]; }
    Mat G = InverseMat(Gi);
    for (int i = 0; i < n; i++)
      for (int j = 0; j < n; j++) G.a[i][j] = std::round(G.a[i][j] * 4.) / 4.;
    ASSERT_EQ((G * Gi - Mat::Id(n)).Max(), 0.);
    for (double s : tailles)
    {
      SCOPED_TRACE(s);
      std::unique_ptr<TenseurBB> g(NevezTenseurBB(n)), eps(NevezTenseurBB(n));
      Mat gm(n);
      for (int i = 0; i < n; i++)
        for (int j = 0; j <= i; j++)
        {
          g->Coor(i + 1, j + 1) = G.a[i][j] + s * c.M[i * n + j];
          gm.a[i][j] = gm.a[j][i] = (*g)(i + 1, j + 1);
        }
      Tableau<TenseurBB*> vide;
      const Mat ref = LogSerie(G, gm);
      f.def->Cal_Logarithmique(*GH, *g, vide, *eps, vide, false);
      EXPECT_LT(EcartRelatif(*eps, ref), 1e-12);
      // the same with the covariant initial metric given too
      std::unique_ptr<TenseurBB> GB(NevezTenseurBB(n));
      for (int i = 0; i < n; i++)
        for (int j = 0; j <= i; j++) GB->Coor(i + 1, j + 1) = G.a[i][j];
      eps->Inita(0.);
      f.def->Cal_Logarithmique(*GB, *GH, *g, vide, *eps, vide, false);
      EXPECT_LT(EcartRelatif(*eps, ref), 1e-12);
    }
  }
}

} // namespace
