// Cost of the implicit strain driver per integration point, as an element calls it
// (ChangeNumInteg, Mise_a_jour_data_specif, Cal_implicit, quantities at 0 and t restored
// from the saved data), beside a kernel on plain arrays that computes the same quantities:
// bases, dual bases, metrics and Jacobians at 0 and t+dt, their variations with the
// position dofs, the strain (Almansi or logarithmic), its increment, rate, variations and
// equivalents. The heap allocations of one call are counted with a replaced global
// operator new. Before timing, the plain kernel is checked against the driver.
//
// Times are per integration point; the summary at the end prints the ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexalin.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// ---------------------------------------------------------------- the element
Tableau<Enum_variable_metrique> ListeComplete()
{
  // The enumerator's own value is the index and the last one gives the size, so this counts on
  // consecutive values from iM0 to id_gradVBB_tdt.
  Tableau<Enum_variable_metrique> t(id_gradVBB_tdt);
  for (int v = iM0; v <= id_gradVBB_tdt; v++) t(v) = static_cast<Enum_variable_metrique>(v);
  return t;
}

DdlElement Disposition(int nbne)
{
  DdlElement d(nbne, 3);
  // X1 + i - 1 steps through the three position dofs, which must be consecutive in Enum_ddl.
  for (int r = 1; r <= nbne; r++)
    for (int i = 1; i <= 3; i++) d.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
  return d;
}

// The product and square terms make the base vectors change from one integration point to the
// next, so that no point is a trivial case. The point (1, 1, 1) goes to (1.4, 1.0, 1.1).
Coordonnee Initiale(const Coordonnee& p)
{
  return Coordonnee(1.1 * p(1) + 0.2 * p(2) * p(3) + 0.1 * p(2), 0.9 * p(2) + 0.1 * p(1) * p(1),
                    1.2 * p(3) - 0.15 * p(1) * p(2) + 0.05 * p(1));
}
// Stretch, shear and a little rotation from the initial shape; t is half way.
Coordonnee Mouvement(const Coordonnee& p, double s)
{
  // s = 0 gives back the initial shape; the constructor of Element takes s = 0.5 for t and s = 1
  // for t+dt. The motion starts from the mapped point, not from p: (1, 1, 1) with s = 1 goes from
  // (1.4, 1.0, 1.1) to (1.7895, 1.0696, 1.104).
  const Coordonnee X = Initiale(p);
  return Coordonnee(X(1) + s * (0.25 * X(1) + 0.1 * X(2) - 0.05 * X(3) * X(3)),
                    X(2) + s * (-0.08 * X(1) + 0.12 * X(2) + 0.04 * X(1) * X(3)),
                    X(3) + s * (0.06 * X(1) - 0.1 * X(3) + 0.03 * X(2)));
}

// One element with what its strain driver needs. The result tensors are shared by the points: each
// call of Calcul overwrites those of the point before. Members are destroyed in reverse order, so
// the saved data, the driver and the metric go before the nodes and the geometry they were built
// on.
struct Element
{
  std::unique_ptr<ElemGeomC0> el;
  std::vector<std::unique_ptr<Noeud>> noeuds;
  // Bare pointers to the nodes owned by noeuds, numbered from 1.
  Tableau<Noeud*> tab;
  std::unique_ptr<Met_abstraite> met;
  std::unique_ptr<Deformation> def;
  std::vector<std::unique_ptr<Deformation::SaveDefResul>> save;  // one per point
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  // Owned here through raw pointers, one tensor per position dof, and freed in the destructor.
  Tableau<TenseurBB*> d_eps;
  Tableau<double> def_equi_t, def_equi;

  // The size of tab is read from el, not from the moved-from e; this holds because el is declared
  // first and so is initialised first.
  Element(std::unique_ptr<ElemGeomC0> e, Enum_type_deformation type)
    : el(std::move(e)), tab(el->Nbne()), def_equi_t(4, 0.), def_equi(4, 0.)
  {
    const int nbne = el->Nbne();
    for (int r = 1; r <= nbne; r++)
    {
      const Coordonnee& p = el->PtelemRef()(r);
      Tableau<Ddl> ddl(3);
      const Coordonnee X0 = Initiale(p);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X0(i), LIBRE);
      // The three positions are those at 0, t and t+dt; the dofs themselves carry the initial
      // coordinates.
      noeuds.push_back(std::make_unique<Noeud>(r, X0, Mouvement(p, 0.5), Mouvement(p, 1.), ddl, 1));
      tab(r) = noeuds.back().get();
    }
    // The metric must exist before the driver, which is built on it, and the driver before the
    // saved data, which it creates.
    met = std::make_unique<Met_abstraite>(3, 3, Disposition(nbne), ListeComplete(), nbne);
    def = std::make_unique<Deformation>(*met, tab, el->TaDphi(), el->TaPhi(), type);
    for (int p = 1; p <= el->Nbi(); p++) save.emplace_back(def->New_et_Initialise());
    eps.reset(NevezTenseurBB(3));
    Deps.reset(NevezTenseurBB(3));
    delta.reset(NevezTenseurBB(3));
    // Sized from the metric's number of position dofs, so the metric has to be built by now.
    d_eps.Change_taille(met->Nbddl_x());
    for (int i = 1; i <= d_eps.Taille(); i++) d_eps(i) = NevezTenseurBB(3);
    // first computation at every point, as the first iteration of an element
    for (int p = 1; p <= el->Nbi(); p++) Calcul(p, true);
  }
  ~Element()
  {
    for (int i = 1; i <= d_eps.Taille(); i++) delete d_eps(i);
  }
  // A copy would delete the tensors of d_eps twice.
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  // Runs the driver at point p, counted from 1. The point is selected and its own saved data
  // attached before Cal_implicit; otherwise the quantities at 0 and t would be those of another
  // point. Only the constructor passes premier = true, which fills the saved data; later calls
  // restore from it. Read the results before the next call.
  const Met_abstraite::Impli& Calcul(int p, bool premier)
  {
    def->ChangeNumInteg(p);
    def->Mise_a_jour_data_specif(save[p - 1].get());
    return def->Cal_implicit(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier);
  }
};

// ---------------------------------------------------------------- the plain kernel
struct M3
{
  double a[3][3];
};

// The product is built in a local matrix, so the result may be assigned to one of the operands.
inline M3 Mul(const M3& x, const M3& y)
{
  M3 r;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) r.a[i][j] = x.a[i][0] * y.a[0][j] + x.a[i][1] * y.a[1][j] + x.a[i][2] * y.a[2][j];
  return r;
}
inline M3 Tr(const M3& x)
{
  M3 r;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) r.a[i][j] = x.a[j][i];
  return r;
}
// Triple product (u x v) . w. It is linear in each vector, which the variation dJ relies on.
inline double Det(const double* u, const double* v, const double* w)
{
  return (u[1] * v[2] - u[2] * v[1]) * w[0] + (u[2] * v[0] - u[0] * v[2]) * w[1] + (u[0] * v[1] - u[1] * v[0]) * w[2];
}
// Cofactors divided by the determinant. g must be invertible, and h must be another array than g,
// whose terms are still read while h is written.
inline void Inverse(const double g[3][3], double h[3][3])
{
  const double d = g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) - g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
                   g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
  h[0][0] = (g[1][1] * g[2][2] - g[1][2] * g[2][1]) / d;
  h[0][1] = (g[0][2] * g[2][1] - g[0][1] * g[2][2]) / d;
  h[0][2] = (g[0][1] * g[1][2] - g[0][2] * g[1][1]) / d;
  h[1][0] = (g[1][2] * g[2][0] - g[1][0] * g[2][2]) / d;
  h[1][1] = (g[0][0] * g[2][2] - g[0][2] * g[2][0]) / d;
  h[1][2] = (g[0][2] * g[1][0] - g[0][0] * g[1][2]) / d;
  h[2][0] = (g[1][0] * g[2][1] - g[1][1] * g[2][0]) / d;
  h[2][1] = (g[0][1] * g[2][0] - g[0][0] * g[2][1]) / d;
  h[2][2] = (g[0][0] * g[1][1] - g[0][1] * g[1][0]) / d;
}

// Cyclic Jacobi on a symmetric 3 x 3 matrix: eigenvalues in decreasing order, eigenvectors
// in the columns of Q.
void Jacobi(M3 A, double mu[3], M3& Q)
{
  // Q starts as the identity and gathers the rotations; A is a copy, so the caller's matrix is
  // kept.
  Q = M3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (int balayage = 0; balayage < 50; balayage++)
  {
    const double off = A.a[0][1] * A.a[0][1] + A.a[0][2] * A.a[0][2] + A.a[1][2] * A.a[1][2];
    const double diag = A.a[0][0] * A.a[0][0] + A.a[1][1] * A.a[1][1] + A.a[2][2] * A.a[2][2];
    // Both sums hold squares, so 1e-34 means off-diagonal terms about 1e-17 times the diagonal
    // ones. A matrix that is already diagonal leaves here at the first sweep with Q still the
    // identity.
    if (off <= 1e-34 * diag || off == 0.) break;
    for (int p = 0; p < 2; p++)
      for (int q = p + 1; q < 3; q++)
      {
        // Nothing to cancel, and theta would divide by zero.
        if (A.a[p][q] == 0.) continue;
        const double theta = (A.a[q][q] - A.a[p][p]) / (2. * A.a[p][q]);
        // The smaller root of t^2 + 2 theta t - 1 = 0, so the rotation is at most 45 degrees. With
        // both diagonal terms 2 and the off-diagonal term 1: theta = 0, t = 1, and the diagonal
        // becomes 1 and 3.
        const double t = (theta >= 0 ? 1. : -1.) / (std::fabs(theta) + std::sqrt(theta * theta + 1.));
        const double c = 1. / std::sqrt(t * t + 1.), s = t * c;
        // Columns first, then rows, which together give J^T A J; the third loop applies the same
        // rotation to the columns of Q. Both old values are read before either is written.
        for (int k = 0; k < 3; k++)
        {
          const double akp = A.a[k][p], akq = A.a[k][q];
          A.a[k][p] = c * akp - s * akq;
          A.a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; k++)
        {
          const double apk = A.a[p][k], aqk = A.a[q][k];
          A.a[p][k] = c * apk - s * aqk;
          A.a[q][k] = s * apk + c * aqk;
        }
        for (int k = 0; k < 3; k++)
        {
          const double qkp = Q.a[k][p], qkq = Q.a[k][q];
          Q.a[k][p] = c * qkp - s * qkq;
          Q.a[k][q] = s * qkp + c * qkq;
        }
      }
  }
  // Only the indices are sorted, so that each eigenvalue keeps its eigenvector; Qs receives the
  // columns because reordering Q in place would overwrite some still to be read.
  int o[3] = {0, 1, 2};
  std::sort(o, o + 3, [&](int x, int y) { return A.a[x][x] > A.a[y][y]; });
  M3 Qs;
  for (int k = 0; k < 3; k++)
  {
    mu[k] = A.a[o[k]][o[k]];
    for (int i = 0; i < 3; i++) Qs.a[i][k] = Q.a[i][o[k]];
  }
  Q = Qs;
}

// Divided difference (ln(1+a) - ln(1+b)) / (a - b), for a and b above -1. It uses (1+a)/(1+b) = 1
// + t, which avoids subtracting two close logarithms: a = 0.5, b = 0.2 give t = 0.25 and 0.2231 /
// 0.3 = 0.744.
double DiffLog1p(double a, double b)
{
  const double d = a - b;
  const double t = d / (1. + b);
  // For equal arguments the quotient would be 0/0; its limit is the derivative of ln(1+x), taken
  // at the middle.
  if (t == 0.) return 1. / (1. + 0.5 * (a + b));
  return std::log1p(t) / d;
}

// Equivalent value sqrt(2/3 dev A : dev A) of a tensor given by its covariant components. The
// product with gHH makes them mixed, so that the trace and the double contraction do not depend on
// the base. With gHH the identity, diag(1, -0.5, -0.5) has trace 0 and s = 1.5, hence 1.
double QEq(const double A[3][3], const double gHH[3][3])
{
  double Ag[3][3];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) Ag[i][j] = A[i][0] * gHH[0][j] + A[i][1] * gHH[1][j] + A[i][2] * gHH[2][j];
  const double tr = Ag[0][0] + Ag[1][1] + Ag[2][2];
  double s = 0.;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) s += Ag[i][j] * Ag[j][i];
  const double q = (2. / 3.) * (s - tr * tr / 3.);
  // For a purely spherical tensor q is zero up to rounding and may come out slightly negative.
  return q > 0. ? std::sqrt(q) : 0.;
}

// Plain data of one element, and the results of one point.
struct Plain
{
  // Nodes, position dofs (3 nn) and integration points. Prepare sets nn before Dimensionne, which
  // derives nd.
  int nn = 0, nd = 0, npt = 0;
  bool log = false;
  // Has to equal the 0.1 given to Modif_temps in main, since Verifie compares D with the driver's
  // rate.
  double dt = 0.1;
  std::vector<double> X0, Xtdt;   // nn x 3
  std::vector<double> dphi;       // npt x 3 x nn
  std::vector<double> gt;         // npt x 9, metric at t (restored as the driver does)
  // results of the last point
  double g0[3][3], G0[3][3], G0H[3][3], gH0[3][3], J0;
  // In each base the row is the vector and the column its Cartesian component. B marks covariant
  // quantities, H contravariant ones.
  double g[3][3], gBB[3][3], gHH[3][3], gH[3][3], J;
  // Term (a, b) for dof e, all counted from 0, is at 9 e + 3 a + b.
  std::vector<double> dgB, dgH, dgBB, dgHH, dJ;  // nd x 9 (dJ: nd)
  double eps[3][3], deps[3][3], D[3][3], equi[4];
  std::vector<double> d_eps;                     // nd x 9
  // logarithmic work data
  double mu[3], lnr[3], F[3][3], B[3][3], P[3][3][3];
  // S and R hold the left and right eigenvectors of gBB G0^-1 in columns; L is the mixed
  // logarithmic strain.
  M3 S, R, L;
  std::vector<double> dB, dl, dP;                // nd x 9, nd x 3, nd x 27

  // All the work arrays are sized once here, so that Calcul allocates nothing while it is timed.
  void Dimensionne()
  {
    nd = 3 * nn;
    dgB.resize(nd * 9); dgH.resize(nd * 9); dgBB.resize(nd * 9); dgHH.resize(nd * 9); dJ.resize(nd);
    d_eps.resize(nd * 9); dB.resize(nd * 9); dl.resize(nd * 3); dP.resize(nd * 27);
  }

  // Base vector a is the sum over the nodes of dphi_r/da times the position of node r. The
  // derivatives are grouped by direction, the positions by node.
  static void Base(const double* dp, int nn, const double* X, double b[3][3])
  {
    for (int a = 0; a < 3; a++)
    {
      double s0 = 0., s1 = 0., s2 = 0.;
      for (int r = 0; r < nn; r++)
      {
        const double d = dp[a * nn + r];
        s0 += d * X[3 * r]; s1 += d * X[3 * r + 1]; s2 += d * X[3 * r + 2];
      }
      b[a][0] = s0; b[a][1] = s1; b[a][2] = s2;
    }
  }
  static void Metrique(const double b[3][3], double m[3][3])
  {
    for (int a = 0; a < 3; a++)
      for (int c = 0; c < 3; c++) m[a][c] = b[a][0] * b[c][0] + b[a][1] * b[c][1] + b[a][2] * b[c][2];
  }
  // Raises the index: d^a = h^ab b_b, so h must be the inverse of the metric of b.
  static void Duale(const double h[3][3], const double b[3][3], double d[3][3])
  {
    for (int a = 0; a < 3; a++)
      for (int i = 0; i < 3; i++) d[a][i] = h[a][0] * b[0][i] + h[a][1] * b[1][i] + h[a][2] * b[2][i];
  }

  // Everything at point p, counted from 1, replacing the results of the previous point. With
  // deformation = false it stops after the metric quantities and their variations, the share
  // PlanMetrique times.
  void Calcul(int p, bool deformation = true)
  {
    const double* dp = &dphi[(p - 1) * 3 * nn];
    // at 0 and t+dt
    Base(dp, nn, X0.data(), g0);
    // Each step uses the one before: the metric from the base, its inverse, then the dual base
    // from both.
    Metrique(g0, G0); Inverse(G0, G0H); Duale(G0H, g0, gH0); J0 = Det(g0[0], g0[1], g0[2]);
    Base(dp, nn, Xtdt.data(), g);
    Metrique(g, gBB); Inverse(gBB, gHH); J = Det(g[0], g[1], g[2]); Duale(gHH, g, gH);
    // variations
    for (int r = 0; r < nn; r++)
      for (int i = 0; i < 3; i++)
      {
        // Moving coordinate i of node r changes base vector a by dphi_r/da along axis i alone. For
        // r = 2 and i = 1 this is dof 7.
        const int e = 3 * r + i;
        double* v = &dgB[9 * e];
        for (int a = 0; a < 3; a++)
        {
          v[3 * a] = v[3 * a + 1] = v[3 * a + 2] = 0.;
          v[3 * a + i] = dp[a * nn + r];
        }
      }
    for (int e = 0; e < nd; e++)
    {
      const double* v = &dgB[9 * e];
      double* m = &dgBB[9 * e];
      // Product rule on g_a . g_b; the second line is the first with a and b exchanged, which
      // keeps the result symmetric.
      for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++)
          m[3 * a + b] = v[3 * a] * g[b][0] + v[3 * a + 1] * g[b][1] + v[3 * a + 2] * g[b][2] +
                         v[3 * b] * g[a][0] + v[3 * b + 1] * g[a][1] + v[3 * b + 2] * g[a][2];
      double* w = &dgH[9 * e];
      // From g^a . g_b = delta, d(g^a) = - (g^a . dg_b) g^b, so no inverse has to be
      // differentiated.
      for (int a = 0; a < 3; a++)
      {
        w[3 * a] = w[3 * a + 1] = w[3 * a + 2] = 0.;
        for (int b = 0; b < 3; b++)
        {
          const double s = v[3 * b] * gH[a][0] + v[3 * b + 1] * gH[a][1] + v[3 * b + 2] * gH[a][2];
          for (int k = 0; k < 3; k++) w[3 * a + k] -= s * gH[b][k];
        }
      }
      double* h = &dgHH[9 * e];
      // Product rule on g^a . g^b, using the variations w just computed.
      for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++)
          h[3 * a + b] = w[3 * a] * gH[b][0] + w[3 * a + 1] * gH[b][1] + w[3 * a + 2] * gH[b][2] +
                         w[3 * b] * gH[a][0] + w[3 * b + 1] * gH[a][1] + w[3 * b + 2] * gH[a][2];
      // The triple product varies one vector at a time; v, v + 3 and v + 6 are the variations of
      // the three base vectors.
      dJ[e] = Det(v, g[1], g[2]) + Det(g[0], v + 3, g[2]) + Det(g[0], g[1], v + 6);
    }
    if (!deformation) return;
    // strain
    const double* mt = &gt[9 * (p - 1)];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
      {
        // Half the change of metric between t and t+dt, for both strain measures: the logarithmic
        // option changes eps and d_eps only.
        deps[a][b] = 0.5 * (gBB[a][b] - mt[3 * a + b]);
        D[a][b] = deps[a][b] / dt;
      }
    if (!log)
    {
      for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++) eps[a][b] = 0.5 * (gBB[a][b] - G0[a][b]);
      // The initial metric does not depend on the current position, so only gBB varies.
      for (int k = 0; k < 9 * nd; k++) d_eps[k] = 0.5 * dgBB[k];
    }
    else
      Logarithme();
    // Taken after the strain, since eps is needed, and in the metric at t+dt. The two copies hold
    // for the zero def_equi_t that Element passes to the driver.
    equi[3] = QEq(deps, gHH);
    equi[0] = equi[3];
    equi[1] = QEq(eps, gHH);
    equi[2] = equi[1];
  }

  // Logarithmic strain through the eigenvalues of gBB relative to G0. With G0^-1 = K K^T this
  // becomes an ordinary symmetric problem for K^T (gBB - G0) K, whose eigenvalues mu are the
  // squared principal stretches minus 1.
  void Logarithme()
  {
    // G^-1 = K K^T
    M3 K{};
    // Cholesky factor, column by column; each term uses those before it. G0H must be positive
    // definite. The upper terms stay at the zeros of the initialisation, and Mul reads them.
    K.a[0][0] = std::sqrt(G0H[0][0]);
    K.a[1][0] = G0H[1][0] / K.a[0][0];
    K.a[2][0] = G0H[2][0] / K.a[0][0];
    K.a[1][1] = std::sqrt(G0H[1][1] - K.a[1][0] * K.a[1][0]);
    K.a[2][1] = (G0H[2][1] - K.a[2][0] * K.a[1][0]) / K.a[1][1];
    K.a[2][2] = std::sqrt(G0H[2][2] - K.a[2][0] * K.a[2][0] - K.a[2][1] * K.a[2][1]);
    M3 Ki{};
    Ki.a[0][0] = 1. / K.a[0][0];
    Ki.a[1][1] = 1. / K.a[1][1];
    Ki.a[2][2] = 1. / K.a[2][2];
    // Inverse of the lower triangle; term (2, 0) needs term (1, 0), so it comes last.
    Ki.a[1][0] = -K.a[1][0] * Ki.a[0][0] * Ki.a[1][1];
    Ki.a[2][1] = -K.a[2][1] * Ki.a[1][1] * Ki.a[2][2];
    Ki.a[2][0] = -(K.a[2][0] * Ki.a[0][0] + K.a[2][1] * Ki.a[1][0]) * Ki.a[2][2];
    const M3 Kt = Tr(K), Kit = Tr(Ki);
    M3 gm, Gm, GH;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
      {
        // Working on the difference of metrics keeps the digits of small strains, which would be
        // lost in eigenvalues close to 1.
        gm.a[i][j] = gBB[i][j] - G0[i][j];
        Gm.a[i][j] = gBB[i][j];
        GH.a[i][j] = G0H[i][j];
      }
    M3 Xs = Mul(Mul(Kt, gm), K);
    // Rounding leaves the two triangles slightly different, while Jacobi assumes a symmetric
    // matrix.
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < i; j++) Xs.a[i][j] = Xs.a[j][i] = 0.5 * (Xs.a[i][j] + Xs.a[j][i]);
    M3 Q;
    Jacobi(Xs, mu, Q);
    // S = K^-T Q and R = K Q, so R^T S = S R^T = identity: each is the inverse transpose of the
    // other.
    S = Mul(Kit, Q);
    R = Mul(K, Q);
    const M3 Bm = Mul(Gm, GH);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) B[i][j] = Bm.a[i][j];
    // Projector on eigenvector k, the outer product of columns k of S and R; the three add up to
    // the identity.
    for (int k = 0; k < 3; k++)
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) P[k][i][j] = S.a[i][k] * R.a[j][k];
    // Logarithm of the principal stretch: mu = 0.21 is a stretch of 1.1 and gives 0.0953. log1p
    // stays accurate for mu near 0.
    for (int k = 0; k < 3; k++) lnr[k] = 0.5 * std::log1p(mu[k]);
    M3 Sl;
    for (int i = 0; i < 3; i++)
      for (int k = 0; k < 3; k++) Sl.a[i][k] = S.a[i][k] * lnr[k];
    const M3 Rt = Tr(R);
    // L = S diag(lnr) R^T, half the logarithm of B; the product with gBB below lowers an index and
    // gives the covariant strain.
    L = Mul(Sl, Rt);
    const M3 Lg = Mul(L, Gm);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) eps[i][j] = Lg.a[i][j];
    // Divided differences of 0.5 ln(1 + mu), which carry a variation of the metric over to L. On
    // the diagonal, and for equal eigenvalues, DiffLog1p returns the derivative.
    for (int k = 0; k < 3; k++)
      for (int l = 0; l < 3; l++) F[k][l] = 0.5 * DiffLog1p(mu[k], mu[l]);
    for (int e = 0; e < nd; e++)
    {
      M3 dg;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) dg.a[i][j] = dgBB[9 * e + 3 * i + j];
      const M3 dBm = Mul(dg, GH);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) dB[9 * e + 3 * i + j] = dBm.a[i][j];
      // Variation of the metric seen in the eigenvectors; dL, dl and dP are all formed from it.
      const M3 Y = Mul(Mul(Rt, dg), R);
      M3 FY;
      for (int k = 0; k < 3; k++)
        for (int l = 0; l < 3; l++) FY.a[k][l] = F[k][l] * Y.a[k][l];
      const M3 dL = Mul(Mul(S, FY), Rt);
      // Product rule on eps = L gBB: both the logarithm and the metric that lowers the index vary.
      const M3 a1 = Mul(dL, Gm), a2 = Mul(L, dg);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) d_eps[9 * e + 3 * i + j] = a1.a[i][j] + a2.a[i][j];
      for (int a = 0; a < 3; a++)
      {
        // To first order an eigenvalue varies by the diagonal term alone; the off-diagonal ones
        // turn the eigenvectors and enter dP.
        dl[3 * e + a] = Y.a[a][a];
        M3 Z{};
        for (int l = 0; l < 3; l++)
          if (l != a) Z.a[a][l] = Z.a[l][a] = Y.a[a][l] / (mu[a] - mu[l]);
        const M3 dPa = Mul(Mul(S, Z), Rt);
        for (int i = 0; i < 3; i++)
          for (int j = 0; j < 3; j++) dP[27 * e + 9 * a + 3 * i + j] = dPa.a[i][j];
      }
    }
  }
};

// ---------------------------------------------------------------- the cases
struct Cas
{
  std::string nom;
  std::unique_ptr<Element> elem;
  Plain plain;
  double allocations_par_point = 0.;
  double allocations_metrique = 0.;  // of the metric driver alone
};

// Finished cases by name, without ownership: the objects belong to the static vector in Prepare.
std::map<std::string, Cas*> les_cas;

// nbne only picks the geometry, any value but 8 giving the quadratic one; the number of nodes is
// read afterwards from the element.
std::unique_ptr<ElemGeomC0> Geometrie(int nbne)
{
  if (nbne == 8) return std::make_unique<GeomHexalin>(8);
  return std::make_unique<GeomHexaQuad>(27);
}

// The 1 in the denominator makes the gap absolute for small values and relative for large ones:
// 100 against 99 gives 0.01, 1e-10 against 0 gives 1e-10.
double Ecart(double a, double b) { return std::fabs(a - b) / (1. + std::fabs(b)); }

// The plain kernel against the driver, at every point; returns the largest relative gap.
double Verifie(Cas& c)
{
  Element& E = *c.elem;
  Plain& K = c.plain;
  double ecart = 0.;
  for (int p = 1; p <= E.el->Nbi(); p++)
  {
    // The same point must be current on both sides, as each keeps only its last results; premier =
    // false checks the path that is timed.
    const Met_abstraite::Impli& ex = E.Calcul(p, false);
    K.Calcul(p);
    for (int a = 1; a <= 3; a++)
    {
      for (int i = 1; i <= 3; i++)
      {
        ecart = std::max(ecart, Ecart((*ex.giH_tdt)(a)(i), K.gH[a - 1][i - 1]));
        ecart = std::max(ecart, Ecart((*ex.gijHH_tdt)(a, i), K.gHH[a - 1][i - 1]));
        ecart = std::max(ecart, Ecart((*E.eps)(a, i), K.eps[a - 1][i - 1]));
        ecart = std::max(ecart, Ecart((*E.delta)(a, i), K.deps[a - 1][i - 1]));
        ecart = std::max(ecart, Ecart((*E.Deps)(a, i), K.D[a - 1][i - 1]));
      }
    }
    ecart = std::max(ecart, Ecart(*ex.jacobien_tdt, K.J));
    for (int k = 1; k <= 4; k++) ecart = std::max(ecart, Ecart(E.def_equi(k), K.equi[k - 1]));
    for (int e = 1; e <= K.nd; e++)
    {
      ecart = std::max(ecart, Ecart((*ex.d_jacobien_tdt)(e), K.dJ[e - 1]));
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
        {
          ecart = std::max(ecart, Ecart((*(*ex.d_gijBB_tdt)(e))(a, b), K.dgBB[9 * (e - 1) + 3 * (a - 1) + b - 1]));
          ecart = std::max(ecart, Ecart((*(*ex.d_gijHH_tdt)(e))(a, b), K.dgHH[9 * (e - 1) + 3 * (a - 1) + b - 1]));
          ecart = std::max(ecart, Ecart((*ex.d_giH_tdt)(e)(a)(b), K.dgH[9 * (e - 1) + 3 * (a - 1) + b - 1]));
          ecart = std::max(ecart, Ecart((*E.d_eps(e))(a, b), K.d_eps[9 * (e - 1) + 3 * (a - 1) + b - 1]));
        }
    }
  }
  return ecart;
}

// Builds a case at the first request and returns the same one afterwards. The library may call a
// benchmark function several times to settle its iteration count, so the set-up and the check must
// not be repeated.
Cas& Prepare(int nbne, bool log)
{
  const std::string nom = std::string(nbne == 8 ? "Hexa8" : "Hexa20") + (log ? "/Logarithmique" : "/Almansi");
  // Held by pointer so that the addresses stored in les_cas stay valid when the vector grows.
  static std::vector<std::unique_ptr<Cas>> tous;
  auto it = les_cas.find(nom);
  if (it != les_cas.end()) return *it->second;
  tous.push_back(std::make_unique<Cas>());
  Cas& c = *tous.back();
  c.nom = nom;
  c.elem = std::make_unique<Element>(Geometrie(nbne), log ? DEFORMATION_LOGARITHMIQUE : DEFORMATION_STANDART);
  Element& E = *c.elem;
  Plain& K = c.plain;
  K.nn = E.el->Nbne();
  K.npt = E.el->Nbi();
  K.log = log;
  K.Dimensionne();
  for (int r = 1; r <= K.nn; r++)
    for (int i = 1; i <= 3; i++)
    {
      K.X0.push_back(E.tab(r)->Coord0()(i));
      K.Xtdt.push_back((*E.tab(r)->Coord2())(i));
    }
  for (int p = 1; p <= K.npt; p++)
  {
    const Mat_pleine& d = E.el->TaDphi()(p);
    // Same order as Base reads: point, then direction, then node.
    for (int a = 1; a <= 3; a++)
      for (int r = 1; r <= K.nn; r++) K.dphi.push_back(d(a, r));
    const Met_abstraite::Impli& ex = E.Calcul(p, false);
    // The plain kernel does not compute the metric at t; it takes the driver's, as the driver
    // itself takes it from its saved data.
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++) K.gt.push_back((*ex.gijBB_t)(a, b));
  }
  // warm, then count the allocations of one pass over the points
  for (int p = 1; p <= K.npt; p++) E.Calcul(p, false);
  const unsigned long avant = nb_allocations;
  for (int p = 1; p <= K.npt; p++) E.Calcul(p, false);
  c.allocations_par_point = double(nb_allocations - avant) / K.npt;
  const unsigned long avant_met = nb_allocations;
  // Same arguments as in the Metrique benchmark, so that the count belongs to what is timed there.
  for (int p = 1; p <= K.npt; p++)
    E.met->Cal_implicit(E.tab, false, E.el->TaDphi()(p), K.nn, E.el->TaPhi()(p), false, true);
  c.allocations_metrique = double(nb_allocations - avant_met) / K.npt;
  const double ecart = Verifie(c);
  std::printf("%-22s plain kernel vs driver: largest relative gap %.2e %s\n", nom.c_str(), ecart,
              ecart < 1e-9 ? "(agree)" : "(DISAGREE)");
  // Times of two kernels that disagree would not be comparable, so the whole program stops.
  if (!(ecart < 1e-9)) std::exit(1);
  les_cas[nom] = &c;
  return c;
}

void Driver(benchmark::State& etat, int nbne, bool log)
{
  Cas& c = Prepare(nbne, log);
  Element& E = *c.elem;
  const int npt = E.el->Nbi();
  for (auto _ : etat)
    for (int p = 1; p <= npt; p++) benchmark::DoNotOptimize(&E.Calcul(p, false));
  etat.SetItemsProcessed(etat.iterations() * npt);
  // The rate flag multiplies by the iterations and divides by the time, and kInvert takes the
  // reciprocal, which leaves nanoseconds per point: 1000 iterations over 27 points in 0.027 s give
  // 1000.
  etat.counters["ns_par_point"] = benchmark::Counter(
      double(npt) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  etat.counters["allocations_par_point"] = c.allocations_par_point;
}

void Plan(benchmark::State& etat, int nbne, bool log)
{
  Cas& c = Prepare(nbne, log);
  Plain& K = c.plain;
  for (auto _ : etat)
    for (int p = 1; p <= K.npt; p++)
    {
      K.Calcul(p);
      // The results are not used otherwise; this and ClobberMemory keep the compiler from dropping
      // the computation.
      benchmark::DoNotOptimize(K.d_eps.data());
      benchmark::ClobberMemory();
    }
  etat.SetItemsProcessed(etat.iterations() * K.npt);
  etat.counters["ns_par_point"] = benchmark::Counter(
      double(K.npt) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The metric driver alone (what Cal_implicit asks of it), and the metric part of the plain
// kernel.
void Metrique(benchmark::State& etat, int nbne)
{
  // The metric does not depend on the strain measure, so the Almansi case serves for both.
  Cas& c = Prepare(nbne, false);
  Element& E = *c.elem;
  const int npt = E.el->Nbi();
  for (auto _ : etat)
    for (int p = 1; p <= npt; p++)
      benchmark::DoNotOptimize(
          &E.met->Cal_implicit(E.tab, false, E.el->TaDphi()(p), c.plain.nn, E.el->TaPhi()(p), false, true));
  etat.counters["ns_par_point"] = benchmark::Counter(
      double(npt) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  etat.counters["allocations_par_point"] = c.allocations_metrique;
}

void PlanMetrique(benchmark::State& etat, int nbne)
{
  Cas& c = Prepare(nbne, false);
  Plain& K = c.plain;
  for (auto _ : etat)
    for (int p = 1; p <= K.npt; p++)
    {
      K.Calcul(p, false);
      benchmark::DoNotOptimize(K.dJ.data());
      benchmark::ClobberMemory();
    }
  etat.counters["ns_par_point"] = benchmark::Counter(
      double(K.npt) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Keeps the time per point of each run for the summary.
class Rapport : public benchmark::ConsoleReporter
{
 public:
  std::map<std::string, double> ns;
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs)
    {
      auto it = r.counters.find("ns_par_point");
      // A run without the counter is left out, and the summary then skips its row.
      if (it != r.counters.end()) ns[r.benchmark_name()] = it->second.value;
    }
    // The base class still prints the usual table.
    ConsoleReporter::ReportRuns(runs);
  }
};

} // namespace

int main(int argc, char** argv)
{
  ParaGlob para(3);
  ParaAlgoControle pa;
  pa.Modif_temps(1., 0.1);
  for (int nbne : {8, 20})
    for (bool log : {false, true})
    {
      // Must be spelled as in Prepare: the summary finds the times by joining a prefix to the case
      // name.
      const std::string suffixe = std::string(nbne == 8 ? "Hexa8" : "Hexa20") + (log ? "/Logarithmique" : "/Almansi");
      benchmark::RegisterBenchmark(("Cal_implicit/" + suffixe).c_str(), Driver, nbne, log);
      benchmark::RegisterBenchmark(("Plain/" + suffixe).c_str(), Plan, nbne, log);
    }
  for (int nbne : {8, 20})
  {
    const std::string suffixe = nbne == 8 ? "Hexa8" : "Hexa20";
    benchmark::RegisterBenchmark(("Metrique/" + suffixe).c_str(), Metrique, nbne);
    benchmark::RegisterBenchmark(("PlainMetrique/" + suffixe).c_str(), PlanMetrique, nbne);
  }
  benchmark::Initialize(&argc, argv);
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  std::printf("\n%-22s %12s %12s %8s %12s %12s\n", "per point", "driver ns", "plain ns", "ratio", "allocations",
              "(metric)");
  for (auto& [nom, c] : les_cas)
  {
    auto d = rapport.ns.find("Cal_implicit/" + nom), k = rapport.ns.find("Plain/" + nom);
    // A command-line filter may have left out one of the pair, and there is no ratio without both.
    if (d == rapport.ns.end() || k == rapport.ns.end()) continue;
    std::printf("%-22s %12.0f %12.0f %8.1f %12.1f %12.1f\n", nom.c_str(), d->second, k->second,
                d->second / k->second, c->allocations_par_point, c->allocations_metrique);
  }
  for (const char* nom : {"Hexa8", "Hexa20"})
  {
    auto d = rapport.ns.find(std::string("Metrique/") + nom), k = rapport.ns.find(std::string("PlainMetrique/") + nom);
    if (d == rapport.ns.end() || k == rapport.ns.end()) continue;
    // The entry exists, because Metrique prepared the Almansi case before its time could be
    // recorded.
    std::printf("%-22s %12.0f %12.0f %8.1f %12.1f\n", (std::string(nom) + " metric only").c_str(), d->second,
                k->second, d->second / k->second, les_cas[std::string(nom) + "/Almansi"]->allocations_metrique);
  }
  les_cas.clear();
  benchmark::Shutdown();
  return 0;
}
