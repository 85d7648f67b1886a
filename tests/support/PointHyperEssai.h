#ifndef POINTHYPERESSAI_H
#define POINTHYPERESSAI_H

// What the tests of the hyperelastic laws share: a point given by its initial natural base
// G and a Cartesian deformation gradient F (Cartesian or skew base), its metrics at 0 and
// t+dt, its Jacobians and their variations; the four paths (uniaxial, equibiaxial, simple
// shear, dilatation); the three stress calls; central differences of the stress against
// each tangent.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "AppelsLoiEssai.h"
#include "PointMetriqueEssai.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

// A named namespace: the fixtures of other headers hold these types as members.
namespace pointhyper {

using kvtest::Mat3;

inline double Det3H(const Mat3& a)
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// The four paths: F for a parameter t (lambda, gamma or V).
enum CheminH { uniaxial, equibiaxial, cisaillement, dilatation };
inline const char* NomChemin(CheminH c)
{
  static const char* const n[] = {"uniaxial", "equibiaxial", "cisaillement", "dilatation"};
  return n[c];
}
inline Mat3 GradientH(CheminH c, double t)
{
  Mat3 F{};
  switch (c)
  {
    case uniaxial: F[0][0] = t; F[1][1] = F[2][2] = 1. / std::sqrt(t); break;
    case equibiaxial: F[0][0] = F[1][1] = t; F[2][2] = 1. / (t * t); break;
    case cisaillement: F[0][0] = F[1][1] = F[2][2] = 1.; F[0][1] = t; break;
    case dilatation: F[0][0] = F[1][1] = F[2][2] = std::cbrt(t); break;
  }
  return F;
}

const Mat3 I3h = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// A skew initial base (rows), positively oriented.
const Mat3 G_biais = {{{1.1, 0.2, -0.1}, {0.3, 0.9, 0.15}, {-0.2, 0.1, 1.2}}};

// Current base g_i = F G_i.
inline Mat3 BaseCourante(const Mat3& F, const Mat3& G)
{
  Mat3 g{};
  for (int i = 0; i < 3; ++i)
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q)
        g[i][p] += F[p][q] * G[i][q];
  return g;
}

// The point, with J = det[g_i], J0 = det[G_i], dJ per degree of freedom, the current base
// in the UMAT record.
class PointHyper : public kvtest::PointMetriqueEssai
{
 public:
  PointHyper(const Mat3& G_, const Mat3& F) : PointMetriqueEssai(G_, BaseCourante(F, G_))
  {
    const Mat3 GB = kvtest::Gram(G), GH = kvtest::Inverse3(GB);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB_0.Coor(i, j) = GB[i - 1][j - 1];
        gijHH_0.Coor(i, j) = GH[i - 1][j - 1];
      }
    ex.gijBB_0 = ex_expli.gijBB_0 = ex_umat.gijBB_0 = &gijBB_0;
    ex.gijHH_0 = ex_expli.gijHH_0 = ex_umat.gijHH_0 = &gijHH_0;
    ex_umat.giB_tdt = &giB;
    ex_umat.jacobien_0 = &jacobien_0;
    ex_umat.jacobien_tdt = &jacobien;
    Jacobiens();
  }
  void Jacobiens()
  {
    jacobien_0 = Det3H(G);
    jacobien = Det3H(g);
    // d det / d g_ac is the cofactor of (a, c)
    const Mat3 inv = kvtest::Inverse3(g);
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c)
        d_jacobien(3 * a + c + 1) = jacobien * inv[c][a];
    for (int i = 1; i <= 3; ++i)
      for (int k = 1; k <= 3; ++k)
        giB.CoordoB(i)(k) = g[i - 1][k - 1];
  }
  void Bouge(int r, double h)
  {
    PointMetriqueEssai::Bouge(r, h);
    Jacobiens();
  }
  // The strain eps_ij replaced by e (natural components), the metric following it
  // (g_ij = G_ij + 2 e_ij); the base vectors and giB stay as they are.
  void Deforme(const Mat3& e)
  {
    const Mat3 GB = kvtest::Gram(G);
    Mat3 gB;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        gB[i][j] = GB[i][j] + 2. * e[i][j];
    const Mat3 gH = kvtest::Inverse3(gB);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB.Coor(i, j) = gB[i - 1][j - 1];
        gijHH.Coor(i, j) = gH[i - 1][j - 1];
        epsBB.Coor(i, j) = e[i - 1][j - 1];
      }
    jacobien = std::sqrt(Det3H(gB));
  }
  Mat3 Eps() const
  {
    Mat3 e;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        e[i][j] = epsBB(i + 1, j + 1);
    return e;
  }
  // The strain of the point in an orthonormal frame: the Cartesian Almansi strain
  // e_ab = eps_ij g^i_a g^j_b.
  Mat3 EpsCartesien() const
  {
    const Mat3 gd = kvtest::Transpose3(kvtest::Inverse3(g));  // rows: the dual base g^i
    Mat3 e{};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            e[a][b] += epsBB(i + 1, j + 1) * gd[i][a] * gd[j][b];
    return e;
  }
  // The arguments of the orthonormal form for the Cartesian strain e: eps_ortho = e and the
  // Jacobian that goes with it, J0 det(I - 2e)^(-1/2) (the frame held, the metric the
  // identity). The metric tensors and the base of the point stay as they are: that form
  // does not read them.
  void Orthonorme(const Mat3& e)
  {
    Mat3 m;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
      {
        m[a][b] = (a == b ? 1. : 0.) - 2. * e[a][b];
        if (b <= a)
          eps_ortho.Coor(a + 1, b + 1) = e[a][b];
      }
    jacobien_ortho = jacobien_0 / std::sqrt(Det3H(m));
  }
  Tenseur3BB eps_ortho;
  double jacobien_ortho = 0.;
  Tenseur3BB gijBB_0;  // the initial metric, in the three records
  Tenseur3HH gijHH_0;
};

// Results of one computation.
struct ResHyper
{
  double K = -1., G = -7.;  // G is never written by the family
  EnergieMeca energ;
};

inline ResHyper SigmaH(Loi_comp_abstraite& loi, PointHyper& p, TenseurHH& sig)
{
  ResHyper r;
  kvtest::SigmaLoi(loi, p, sig, r.energ, r.K, r.G);
  return r;
}

inline ResHyper DSigmaH(Loi_comp_abstraite& loi, PointHyper& p)
{
  ResHyper r;
  kvtest::DSigmaLoi(loi, p, r.energ, r.K, r.G);
  return r;
}

// Calcul_dsigma_deps for the Cartesian strain e given in an orthonormal frame.
inline ResHyper DSigmaDepsOrthoH(Loi_comp_abstraite& loi, PointHyper& p, const Mat3& e, TenseurHH& sig, TenseurHHHH& D)
{
  ResHyper r;
  p.Orthonorme(e);
  loi.Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.eps_ortho, p.delta_epsBB, p.jacobien_0, p.jacobien_ortho, sig,
                         D, r.energ, EnergieMeca(), r.K, r.G, p.ex_umat);
  return r;
}

// Calcul_dsigma_deps at the point: natural components, or (orthonormee) the point's strain
// in Cartesian components.
inline ResHyper DSigmaDepsH(Loi_comp_abstraite& loi, PointHyper& p, bool orthonormee, TenseurHH& sig, TenseurHHHH& D)
{
  if (orthonormee)
    return DSigmaDepsOrthoH(loi, p, p.EpsCartesien(), sig, D);
  ResHyper r;
  kvtest::DSigmaDepsLoi(loi, p, sig, D, r.energ, r.K, r.G);
  return r;
}

inline double EcartMax(const Mat3& a, const Mat3& b)
{
  double m = 0.;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q)
      m = std::max(m, std::fabs(a[p][q] - b[p][q]));
  return m;
}

inline double NormeMax(const Mat3& a)
{
  double m = 0.;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q)
      m = std::max(m, std::fabs(a[p][q]));
  return m;
}

inline Mat3 VersMat(const TenseurHH& t)
{
  Mat3 m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      m[i][j] = t(i + 1, j + 1);
  return m;
}

// Largest gap between d_sigHH and central differences of the stress over the nine degrees
// of freedom, relative to the largest variation (or 1 when all are small).
inline double EcartTangenteDdl(Loi_comp_abstraite& loi, PointHyper& p, double h)
{
  DSigmaH(loi, p);
  Mat3 d[9];
  for (int r = 0; r < 9; ++r)
    d[r] = VersMat(*p.d_sigHH(r + 1));
  double ecart = 0., ref = 1.;
  Tenseur3HH sp, sm;
  for (int r = 1; r <= 9; ++r)
  {
    p.Bouge(r, h);
    SigmaH(loi, p, sp);
    p.Bouge(r, -2. * h);
    SigmaH(loi, p, sm);
    p.Bouge(r, h);
    Mat3 dn;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        dn[i][j] = (sp(i + 1, j + 1) - sm(i + 1, j + 1)) / (2. * h);
    ecart = std::max(ecart, EcartMax(dn, d[r - 1]));
    ref = std::max(ref, NormeMax(dn));
  }
  return ecart / ref;
}

// The same for d sigma / d eps of Calcul_dsigma_deps: natural components, the initial
// metric held and the current one following the strain (g_ij = G_ij + 2 eps_ij);
// orthonormee: the strain given by its Cartesian components, the frame held (metric the
// identity, V = det(I - 2 eps)^(-1/2)), the stress and the tangent in that frame.
inline double EcartTangenteEps(Loi_comp_abstraite& loi, PointHyper& p, bool orthonormee, double h)
{
  Tenseur3HH sig, sp, sm;
  Tenseur3HHHH D, Dp;
  const Mat3 e0 = orthonormee ? p.EpsCartesien() : p.Eps();
  // the state e, natural or Cartesian components
  auto calcule = [&](const Mat3& e, TenseurHH& s, TenseurHHHH& DD) {
    if (orthonormee)
      DSigmaDepsOrthoH(loi, p, e, s, DD);
    else
    {
      p.Deforme(e);
      DSigmaDepsH(loi, p, false, s, DD);
    }
  };
  DSigmaDepsH(loi, p, orthonormee, sig, D);
  double ecart = 0., ref = 1.;
  for (int c = 0; c < 3; ++c)
    for (int d = 0; d <= c; ++d)
    {
      // a symmetric unit variation S of the pair (c, d)
      Mat3 S{};
      S[c][d] = S[d][c] = 1.;
      Mat3 e = e0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
          e[k][l] = e0[k][l] + h * S[k][l];
      calcule(e, sp, Dp);
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
          e[k][l] = e0[k][l] - h * S[k][l];
      calcule(e, sm, Dp);
      Mat3 dn, da;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          dn[i][j] = (sp(i + 1, j + 1) - sm(i + 1, j + 1)) / (2. * h);
          da[i][j] = 0.;
          for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
              da[i][j] += D(i + 1, j + 1, a + 1, b + 1) * S[a][b];
        }
      ecart = std::max(ecart, EcartMax(dn, da));
      ref = std::max(ref, NormeMax(dn));
    }
  if (!orthonormee)
    p.Deforme(e0);
  return ecart / ref;
}

}  // namespace pointhyper

using namespace pointhyper;

#endif
