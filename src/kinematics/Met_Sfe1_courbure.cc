// Curvature variants 1, 2 and 3 of the SFE metric, their variations with respect to the
// position dof and their abnormal-curvature tests.
//
// Each variant builds its state once (Etat1, Etat2, Etat3: the values of every step of
// its construction); the curvature is read from it, and the variation differentiates
// each step for one dof after the other, writing the entry of that dof directly. Nothing
// is allocated.

#include <cmath>
#include <iostream>

#include "Resolin/ErrResolve_system_lineaire.h"
#include "frame/ParaGlob.h"
#include "kinematics/Met_Sfe1.h"
#include "kinematics/Met_Sfe1_courbure_outils.h"

namespace sfe_courbure {

// Turns the points of a facet and its neighbours into a 2x2 curvature tensor, and the same chain
// of steps into one more tensor per position dof. In each curvature method a Patch gathers the
// points, an EtatN constructor runs the construction, and the tensor is read from it and checked.
// The DcourbureN loops take the lengths, unit vectors and normals kept in that state, with the
// facet variations of VarFacette, and apply the chain rule in the same order. A step changed in an
// EtatN constructor therefore has to be changed in the matching loop too. Degenerate geometry ends
// in ErrResolve_system_lineaire(1), thrown here or by CourbureNonFinie, so a caller has one
// failure type to catch.
void M3::Refus() const
{
  Pleine().Inverse();  // prints its message and throws when singular
  // Not refused there (a non-finite entry): the same failure.
  std::cout << "\nErreur3 : le determinant est nulle !\n"
            << "Mat_pleine::Inverse()  \n"
            << std::endl;
  throw ErrResolve_system_lineaire(1);
}

// The message depends on the print level, the throw does not: at level 0 the failure is silent on
// the console but still reaches the caller.
void CourbureNonFinie(const char* operation)
{
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n *** erreur: courbure non finie, le patch de l'element sfe est degenere "
              << "\n " << operation << std::endl;
  throw ErrResolve_system_lineaire(1);
}

// A zero length or distance used as a divisor gives an infinity or a NaN that carries through the
// later sums and products, so this one test on the result stands for a test at each division. It
// relies on std::isfinite, which options such as -ffinite-math-only may reduce to true.
void VerifieFinie(const Tenseur_ns2BB& b, const char* operation)
{
  if (!(std::isfinite(b(1, 1)) && std::isfinite(b(1, 2)) && std::isfinite(b(2, 1)) &&
        std::isfinite(b(2, 2))))
    CourbureNonFinie(operation);
}

// Takes the components row by row, and sets (1,2) and (2,1) separately because variants 2 and 3
// can give different values for them.
void Ecrit(Tenseur_ns2BB& t, double b11, double b12, double b21, double b22)
{
  t.Coor(1, 1) = b11;
  t.Coor(1, 2) = b12;
  t.Coor(2, 1) = b21;
  t.Coor(2, 2) = b22;
}

// The helpers of this file, used through a using-directive in each member below.
namespace {

// Variations of the facet for one dof: a_a, a^a (from the tables) and N.
struct VarFacette
{
  Vec3 da[3], dah[3], dN;
  VarFacette(const Facette& f, int q, const Tableau<BaseB>& DaiB, const Tableau<BaseH>& DaiH)
  {
    // Both tables are read for every q the loops pass, dof of the outer nodes included, so they
    // need an entry for each of them.
    const BaseB& db = DaiB(q);
    const BaseH& dh = DaiH(q);
    for (int al = 1; al <= 2; ++al)
    {
      da[al] = Lire(db, al);
      dah[al] = Lire(dh, al);
    }
    // Needs da[1] and da[2], hence its place after the loop.
    dN = f.DN(q, da[1], da[2]);
  }
};

// ------------------------------------------------------------------------ variant 1
// Normal curvature across each edge from the neighbour's normal, three equations
// b_ab n^a n^b = r_i solved for b11, b12 = b21, b22.
struct Etat1
{
  // Intermediate values of one edge. Those from V on are filled for an edge with a neighbour and
  // otherwise keep their initial state, which Dcourbure1 respects by testing voisin before it
  // reads them.
  struct Arete
  {
    Vec3 U, u, n, V, W, X, Y, VNp, Np, T;
    double nU = 0., n1 = 0., n2 = 0., d = 0., dp = 0., nVNp = 0.;
  };
  Facette f;
  Vec3 G;
  Arete ar[4];
  M3 M, Mi;
  Vec3 x;

  Etat1(const Patch& p, const BaseB& aiB, const BaseH& aiH) : f(aiB, aiH, true)
  {
    G = (p.A[1] + p.A[2] + p.A[3]) / 3.;
    double r[3];
    for (int i = 1; i <= 3; ++i)
    {
      Arete& e = ar[i];
      const Vec3& Q = p.A[p.Q[i]];
      const Vec3& R = p.A[p.R[i]];
      const Vec3& S = p.A[p.S[i]];
      e.U = Q - R;
      e.nU = Norme(e.U);
      e.u = e.U / e.nU;
      // In the facet plane and perpendicular to the edge, since N and u are orthogonal unit
      // vectors.
      e.n = Vect(f.N, e.u);
      // Products with the dual vectors give the components of n in the base a_1, a_2, which need
      // not be orthonormal.
      e.n1 = e.n * f.ah[1];
      e.n2 = e.n * f.ah[2];
      // Row of b11 n1 n1 + 2 b12 n1 n2 + b22 n2 n2; the factor 2 merges b12 and b21. With n1 = 0.6
      // and n2 = 0.8 the row is 0.36, 0.96, 0.64.
      M.a[i - 1][0] = e.n1 * e.n1;
      M.a[i - 1][1] = 2. * e.n1 * e.n2;
      M.a[i - 1][2] = e.n2 * e.n2;
      // Stays zero for an edge without neighbour: the row is kept and asks for no normal curvature
      // across that edge, so the system remains 3 by 3.
      r[i - 1] = 0.;
      if (p.voisin[i])
      {
        const Vec3 Gp = (Q + R + S) / 3.;
        e.V = Gp - R;
        // Removes the part of V along the edge, so that the norm of W is the distance from the
        // neighbour's centroid to the edge line.
        e.W = e.V - e.u * (e.V * e.u);
        e.dp = Norme(e.W);
        e.X = G - R;
        const double xu = e.X * e.u;
        // Distance from G to the edge line by Pythagoras: with |X| = 5 and xu = 3, d = sqrt(25 -
        // 9) = 4.
        e.d = std::sqrt(e.X * e.X - xu * xu);
        e.Y = S - R;
        e.VNp = Vect(e.U, e.Y);
        e.nVNp = Norme(e.VNp);
        e.Np = NormerAvecTest(e.VNp);
        // Rate of change of the normal between the two centroids, over the path d + dp measured
        // perpendicular to the edge. A flat patch has Np = N, hence T = 0 and a zero right-hand
        // side.
        e.T = (e.Np - f.N) / (e.d + e.dp);
        r[i - 1] = -(e.T * e.n);
      }
    }
    // The inverse is kept because Dcourbure1 applies it again for each dof; M itself is not
    // inverted a second time.
    Mi = M.Inverse();
    x = Mi * Vec3{r[0], r[1], r[2]};
  }
};

// ------------------------------------------------------------------------ variant 2
// Bisector of the two facet normals at each edge midpoint, gradient of the linear field
// through them: N,1 = 2 (N_1 - N_2), N,2 = 2 (N_1 - N_3).
struct Etat2
{
  struct Arete
  {
    Vec3 Vp, Np, m, Nk;
    double nVp = 0., nm = 0.;
  };
  Facette f;
  Arete ar[4];
  Vec3 C, E;

  Etat2(const Patch& p, const BaseB& aiB, const BaseH& aiH) : f(aiB, aiH, false)
  {
    for (int i = 1; i <= 3; ++i)
    {
      Arete& e = ar[i];
      if (p.voisin[i])
      {
        const Vec3& Q = p.A[p.Q[i]];
        const Vec3& R = p.A[p.R[i]];
        const Vec3& S = p.A[p.S[i]];
        // The order of the factors sets the side Np points to: swapping them reverses it, and the
        // sum with N below would no longer be the bisector.
        e.Vp = Vect(Q - R, S - R);
        e.nVp = Norme(e.Vp);
        e.Np = e.Vp / e.nVp;
        // The sum of two unit vectors lies on their bisector. For N = (0,0,1) and Np = (1,0,0), m
        // = (1,0,1), nm is about 1.414 and Nk about (0.707, 0, 0.707). Opposite normals give nm =
        // 0 and a non-finite result.
        e.m = e.Np + f.N;
        e.nm = Norme(e.m);
        e.Nk = e.m / e.nm;
      }
      else
        e.Nk = f.N;
    }
    // The edge midpoints are at (0.5, 0.5), (0, 0.5) and (0.5, 0) in natural coordinates. Points 1
    // and 2 differ by 0.5 in the first one alone, points 1 and 3 by 0.5 in the second alone, hence
    // the factor 2.
    C = 2. * (ar[1].Nk - ar[2].Nk);
    E = 2. * (ar[1].Nk - ar[3].Nk);
  }
  void Courbure(Tenseur_ns2BB& b) const
  {
    // b_ab = -N,a . a_b, so b12 uses C with a_2 and b21 uses E with a_1. They are not averaged,
    // and the tensor may be non-symmetric.
    Ecrit(b, -(C * f.a[1]), -(C * f.a[2]), -(E * f.a[1]), -(E * f.a[2]));
  }
};

// ------------------------------------------------------------------------ variant 3
// At each edge with a neighbour, the normal interpolated between N (at the opposite
// vertex P) and the neighbour's normal (at S) with the distances to the edge, carried at
// the projection on the edge of the middle of the two centroids; linear field through the
// three edge points.
struct Etat3
{
  struct Arete
  {
    Vec3 E, F, u, W, H, EF, Np, M, Nk, Z, T;
    double nE = 0., dS = 0., dP = 0., nEF = 0., wS = 0., wP = 0., nM = 0., s = 0.;
  };
  Facette f;
  Vec3 G;
  Arete ar[4];
  // Natural coordinates of the edge points: (a, b) on edge 1, (0, c) on edge 2, (e, 0) on 3.
  double a = 0.5, b = 0.5, c = 0.5, e = 0.5;
  // Row 0 of k gives N,1 and row 1 gives N,2; the columns are the weights of the normals at edges
  // 1, 2 and 3.
  double D = 0., k[2][3] = {{0., 0., 0.}, {0., 0., 0.}};
  Vec3 N1, N2;  // N,1 and N,2

  Etat3(const Patch& p, const BaseB& aiB, const BaseH& aiH) : f(aiB, aiH, true)
  {
    G = (p.A[1] + p.A[2] + p.A[3]) / 3.;
    for (int i = 1; i <= 3; ++i)
    {
      Arete& r = ar[i];
      // Such an edge takes the facet normal and keeps its point at mid-edge, through the 0.5
      // initial values of a, b, c and e.
      if (!p.voisin[i])
      {
        r.Nk = f.N;
        continue;
      }
      const Vec3& P = p.A[p.P[i]];
      const Vec3& Q = p.A[p.Q[i]];
      const Vec3& R = p.A[p.R[i]];
      const Vec3& S = p.A[p.S[i]];
      const Vec3 Gp = (Q + R + S) / 3.;
      r.E = Q - R;
      r.F = S - R;
      r.nE = Norme(r.E);
      r.u = r.E / r.nE;
      r.W = r.F - r.u * (r.F * r.u);
      r.dS = Norme(r.W);
      r.H = P - R;
      const double hu = r.H * r.u;
      // Distance from P to the edge line, by the same Pythagoras step as in Etat1.
      r.dP = std::sqrt(r.H * r.H - hu * hu);
      r.EF = Vect(r.E, r.F);
      r.nEF = Norme(r.EF);
      r.Np = NormerAvecTest(r.EF);
      // The weights are crossed: the distance of S goes with N, known at P, and that of P with Np.
      // With dP = 1 and dS = 3, N weighs 0.75 and Np 0.25, the nearer vertex counting more. The
      // two add up to 1.
      r.wS = r.dS / (r.dP + r.dS);
      r.wP = r.dP / (r.dP + r.dS);
      r.M = r.wS * f.N + r.wP * r.Np;
      r.nM = Norme(r.M);
      r.Nk = NormerAvecTest(r.M);
      r.Z = G + Gp - 2. * Q;
      // Signed abscissa along u, from Q, of the projected middle of the centroids. As u points
      // from R to Q, a point between them has s negative: if the centroids project 0.8 and 1.2
      // before Q, Z . u = -2 and s = -1.
      r.s = 0.5 * (r.Z * r.u);
      // Measured from vertex 1, the origin of the natural coordinates, so the dual products below
      // give t1 and t2 directly.
      r.T = Q + r.s * r.u - p.A[1];
      // One coordinate is enough on edges 2 and 3, where the other is zero by construction.
      switch (i)
      {
        case 1:
          a = r.T * f.ah[1];
          b = r.T * f.ah[2];
          break;
        case 2:
          c = r.T * f.ah[2];
          break;
        default:
          e = r.T * f.ah[1];
      }
    }
    // Determinant of the linear system for the field through the three edge points; it vanishes
    // when they are aligned. With all points at mid-edge D = 0.25, and the rows of k become (2,
    // -2, 0) and (2, 0, -2), the differences used by variant 2.
    D = b * e + a * c - e * c;
    k[0][0] = c / D;
    k[0][1] = -b / D;
    // Equal to (b - c) / D, so each row of k sums to zero and three equal normals give no
    // curvature.
    k[0][2] = 1. / e - (a * c / e) / D;
    k[1][0] = e / D;
    k[1][1] = 1. / c - (e * b / c) / D;
    k[1][2] = -a / D;
    N1 = k[0][0] * ar[1].Nk + k[0][1] * ar[2].Nk + k[0][2] * ar[3].Nk;
    N2 = k[1][0] * ar[1].Nk + k[1][1] * ar[2].Nk + k[1][2] * ar[3].Nk;
  }
  void Courbure(Tenseur_ns2BB& t) const
  {
    Ecrit(t, -(N1 * f.a[1]), -(N1 * f.a[2]), -(N2 * f.a[1]), -(N2 * f.a[2]));
  }
};

// The warning of the tests that are not implemented, above print level 8.
void AvertitTestAbsent(const char* variante, const char* operation)
{
  if (ParaGlob::NiveauImpression() > 8)
  {
    std::cout << "\n *** attention, cette methode n'est pas implante pour la courbure " << variante << " ";
    // The operation may be null, as variant 3 passes it; streaming a null char pointer is
    // undefined.
    if (operation) std::cout << operation;
    std::cout << std::endl;
  }
}

}  // namespace

}  // namespace sfe_courbure

// ========================================================================== variant 1

Tenseur_ns2BB Met_Sfe1::Courbure1(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const BaseH& aiH,
                                  const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat1 s(p, aiB, aiH);
  // This constructor takes the two diagonal terms first, unlike Ecrit: x holds b11, b12, b22 in
  // that order, so x.z comes second.
  Tenseur_ns2BB b(s.x.x, s.x.z, s.x.y, s.x.y);
  VerifieFinie(b, "Met_Sfe1::Courbure1(...");
  return b;
}

void Met_Sfe1::Dcourbure1(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const Tableau<BaseB>& DaiB,
                          const BaseH& aiH, const Tableau<BaseH>& DaiH, Tenseur_ns2BB& curb,
                          TabOper<Tenseur_ns2BB>& dcurb, const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat1 s(p, aiB, aiH);
  const Facette& f = s.f;
  // Written before the check, so curb is already overwritten if VerifieFinie throws. The same
  // holds for each entry of dcurb, and those of earlier dof stay filled.
  Ecrit(curb, s.x.x, s.x.y, s.x.y, s.x.z);
  VerifieFinie(curb, "Met_Sfe1::Dcourbure1(...");
  // Three coordinates for each facet node and each of the three outer nodes: 18 for a facet of 3
  // nodes. The tables and dcurb are indexed up to this value.
  const int nbddl = 3 * (nbNoeudFacette + 3);
  for (int q = 1; q <= nbddl; ++q)
  {
    const VarFacette v(f, q, DaiB, DaiH);
    const Vec3 dG = (p.D(1, q) + p.D(2, q) + p.D(3, q)) / 3.;
    M3 dM;
    double dr[3];
    for (int i = 1; i <= 3; ++i)
    {
      const Etat1::Arete& e = s.ar[i];
      const Vec3 dQ = p.D(p.Q[i], q), dR = p.D(p.R[i], q), dS = p.D(p.S[i], q);
      const Vec3 dU = dQ - dR;
      const Vec3 du = VarUnitaire(e.U, dU, e.nU);
      // Product rule on N x u; the order of the factors has to stay that of Etat1.
      const Vec3 dn = Vect(v.dN, e.u) + Vect(f.N, du);
      const double dn1 = dn * f.ah[1] + e.n * v.dah[1];
      const double dn2 = dn * f.ah[2] + e.n * v.dah[2];
      dM.a[i - 1][0] = 2. * e.n1 * dn1;
      dM.a[i - 1][1] = 2. * (e.n1 * dn2 + dn1 * e.n2);
      dM.a[i - 1][2] = 2. * e.n2 * dn2;
      dr[i - 1] = 0.;
      if (p.voisin[i])
      {
        const Vec3 dGp = (dQ + dR + dS) / 3.;
        const Vec3 dV = dGp - dR;
        const double vu = e.V * e.u;
        // Variation of V - u (V . u), where the edge direction turns as well as V: the last two
        // terms come from du.
        const Vec3 dW = dV - e.u * (dV * e.u + e.V * du) - vu * du;
        // Variation of a norm, d|W| = W . dW / |W|.
        const double ddp = (e.W * dW) / e.dp;
        const Vec3 dX = dG - dR;
        const double xu = e.X * e.u;
        // From d^2 = X . X - xu^2, half the variation of the right side divided by d.
        const double dd = (e.X * dX - xu * (dX * e.u + e.X * du)) / e.d;
        const Vec3 dY = dS - dR;
        const Vec3 dVNp = Vect(dU, e.Y) + Vect(e.U, dY);
        const Vec3 dNp = VarUnitaire(e.VNp, dVNp, e.nVNp);
        const double dpd = e.d + e.dp;
        // Quotient rule: the change of the normals, less their difference times the relative
        // change of the path d + dp.
        const Vec3 dT = ((dNp - v.dN) - (e.Np - f.N) * ((dd + ddp) / dpd)) / dpd;
        dr[i - 1] = -(dT * e.n + e.T * dn);
      }
    }
    // Differentiating M x = r gives M dx = dr - dM x, so the inverse already computed serves for
    // every dof.
    const Vec3 dx = s.Mi * (Vec3{dr[0], dr[1], dr[2]} - dM * s.x);
    Tenseur_ns2BB& db = dcurb(q);
    Ecrit(db, dx.x, dx.y, dx.y, dx.z);
    VerifieFinie(db, "Met_Sfe1::Dcourbure1(...");
  }
}

int Met_Sfe1::Test_courbure_anormale1(double, const Tableau<Coordonnee3>&, const BaseB&, const BaseH&)
{
  using namespace sfe_courbure;
  AvertitTestAbsent("1", "\n Met_Sfe1::Test_courbure_anormale1(... ");
  return 1;
}

// ========================================================================== variant 2

Tenseur_ns2BB Met_Sfe1::Courbure2(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const BaseH& aiH,
                                  const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat2 s(p, aiB, aiH);
  Tenseur_ns2BB b;
  s.Courbure(b);
  VerifieFinie(b, "Met_Sfe1::Courbure2(...");
  return b;
}

void Met_Sfe1::Dcourbure2(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const Tableau<BaseB>& DaiB,
                          const BaseH& aiH, const Tableau<BaseH>& DaiH, Tenseur_ns2BB& curb,
                          TabOper<Tenseur_ns2BB>& dcurb, const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat2 s(p, aiB, aiH);
  const Facette& f = s.f;
  s.Courbure(curb);
  VerifieFinie(curb, "Met_Sfe1::Dcourbure2(...");
  const int nbddl = 3 * (nbNoeudFacette + 3);
  for (int q = 1; q <= nbddl; ++q)
  {
    const VarFacette v(f, q, DaiB, DaiH);
    Vec3 dNk[4];
    for (int i = 1; i <= 3; ++i)
    {
      const Etat2::Arete& e = s.ar[i];
      // Same branch as in Etat2: without neighbour Nk is N itself, so its variation is dN.
      if (p.voisin[i])
      {
        const Vec3& Q = p.A[p.Q[i]];
        const Vec3& R = p.A[p.R[i]];
        const Vec3& S = p.A[p.S[i]];
        const Vec3 dQ = p.D(p.Q[i], q), dR = p.D(p.R[i], q), dS = p.D(p.S[i], q);
        const Vec3 dVp = Vect(dQ - dR, S - R) + Vect(Q - R, dS - dR);
        const Vec3 dNp = VarUnitaire(e.Vp, dVp, e.nVp);
        // Second normalisation in the chain: dNp already carries that of the neighbour's normal,
        // and this one carries that of the bisector.
        dNk[i] = VarUnitaire(e.m, dNp + v.dN, e.nm);
      }
      else
        dNk[i] = v.dN;
    }
    const Vec3 dC = 2. * (dNk[1] - dNk[2]);
    const Vec3 dE = 2. * (dNk[1] - dNk[3]);
    Tenseur_ns2BB& db = dcurb(q);
    // Product rule on -(C . a_b): the base vectors vary with the dof along with the gradient of
    // the normal.
    Ecrit(db, -(dC * f.a[1]) - s.C * v.da[1], -(dC * f.a[2]) - s.C * v.da[2], -(dE * f.a[1]) - s.E * v.da[1],
          -(dE * f.a[2]) - s.E * v.da[2]);
    VerifieFinie(db, "Met_Sfe1::Dcourbure2(...");
  }
}

int Met_Sfe1::Test_courbure_anormale2(double, const Tableau<Coordonnee3>&, const BaseB&, const BaseH&)
{
  using namespace sfe_courbure;
  AvertitTestAbsent("2", "\n Met_Sfe1::Test_courbure_anormale2(... ");
  return 1;
}

// ========================================================================== variant 3

Tenseur_ns2BB Met_Sfe1::Courbure3(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const BaseH& aiH,
                                  const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat3 s(p, aiB, aiH);
  Tenseur_ns2BB b;
  s.Courbure(b);
  VerifieFinie(b, "Met_Sfe1::Courbure3(...");
  return b;
}

void Met_Sfe1::Dcourbure3(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const Tableau<BaseB>& DaiB,
                          const BaseH& aiH, const Tableau<BaseH>& DaiH, Tenseur_ns2BB& curb,
                          TabOper<Tenseur_ns2BB>& dcurb, const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat3 s(p, aiB, aiH);
  const Facette& f = s.f;
  s.Courbure(curb);
  VerifieFinie(curb, "Met_Sfe1::Dcourbure3(...");
  const int nbddl = 3 * (nbNoeudFacette + 3);
  for (int q = 1; q <= nbddl; ++q)
  {
    const VarFacette v(f, q, DaiB, DaiH);
    const Vec3 dG = (p.D(1, q) + p.D(2, q) + p.D(3, q)) / 3.;
    const Vec3 dA1 = p.D(1, q);
    Vec3 dNk[4];
    double da = 0., db = 0., dc = 0., de = 0.;
    for (int i = 1; i <= 3; ++i)
    {
      const Etat3::Arete& r = s.ar[i];
      // The edge point is then fixed at 0.5 in natural coordinates, so da, db, dc and de rightly
      // keep their zero for this edge.
      if (!p.voisin[i])
      {
        dNk[i] = v.dN;
        continue;
      }
      const Vec3 dP = p.D(p.P[i], q), dQ = p.D(p.Q[i], q), dR = p.D(p.R[i], q), dS = p.D(p.S[i], q);
      const Vec3 dE = dQ - dR;
      const Vec3 dF = dS - dR;
      const Vec3 dH = dP - dR;
      const Vec3 du = VarUnitaire(r.E, dE, r.nE);
      const double fu = r.F * r.u;
      const Vec3 dW = dF - r.u * (dF * r.u + r.F * du) - fu * du;
      const double ddS = (r.W * dW) / r.dS;
      const double hu = r.H * r.u;
      const double ddP = (r.H * dH - hu * (dH * r.u + r.H * du)) / r.dP;
      const Vec3 dNp = VarUnitaire(r.EF, Vect(dE, r.F) + Vect(r.E, dF), r.nEF);
      const double som = r.dP + r.dS;
      // Quotient rule on dS / (dP + dS). As the weights add up to 1, dwS and dwP are opposite.
      const double dwS = ddS / som - r.dS * (ddP + ddS) / (som * som);
      const double dwP = ddP / som - r.dP * (ddP + ddS) / (som * som);
      const Vec3 dM = dwS * f.N + r.wS * v.dN + dwP * r.Np + r.wP * dNp;
      dNk[i] = VarUnitaire(r.M, dM, r.nM);
      const Vec3 dZ = dG + (dQ + dR + dS) / 3. - 2. * dQ;
      const double ds = 0.5 * (dZ * r.u + r.Z * du);
      // The origin moves with vertex 1, hence the term -dA1.
      const Vec3 dT = dQ + ds * r.u + r.s * du - dA1;
      switch (i)
      {
        case 1:
          // The coordinate changes through the point and through the dual base.
          da = dT * f.ah[1] + r.T * v.dah[1];
          db = dT * f.ah[2] + r.T * v.dah[2];
          break;
        case 2:
          dc = dT * f.ah[2] + r.T * v.dah[2];
          break;
        default:
          de = dT * f.ah[1] + r.T * v.dah[1];
      }
    }
    const double a = s.a, b = s.b, c = s.c, e = s.e, D = s.D;
    // Term by term variation of D = b e + a c - e c.
    const double dD = db * e + b * de + da * c + a * dc - de * c - e * dc;
    const double D2 = D * D;
    double dk[2][3];
    // Variations of the entries of k in the form Etat3 writes them; the two sets have to be
    // changed together. Each row of dk sums to zero, as each row of k does, which is a handy check
    // after an edit.
    dk[0][0] = dc / D - c * dD / D2;
    dk[0][1] = b * dD / D2 - db / D;
    dk[0][2] = -de / (e * e) - (da * c / e) / D - (dc * a / e) / D + (a * c * dD / e) / D2 + (de * a * c / (e * e)) / D;
    dk[1][0] = de / D - e * dD / D2;
    dk[1][1] = -dc / (c * c) - (de * b / c) / D - (db * e / c) / D + (e * b * dD / c) / D2 + (dc * e * b / (c * c)) / D;
    dk[1][2] = a * dD / D2 - da / D;
    Vec3 dNa[2];
    for (int al = 0; al < 2; ++al)
      dNa[al] = dk[al][0] * s.ar[1].Nk + s.k[al][0] * dNk[1] + dk[al][1] * s.ar[2].Nk + s.k[al][1] * dNk[2] +
                dk[al][2] * s.ar[3].Nk + s.k[al][2] * dNk[3];
    Tenseur_ns2BB& dcb = dcurb(q);
    Ecrit(dcb, -(dNa[0] * f.a[1]) - s.N1 * v.da[1], -(dNa[0] * f.a[2]) - s.N1 * v.da[2],
          -(dNa[1] * f.a[1]) - s.N2 * v.da[1], -(dNa[1] * f.a[2]) - s.N2 * v.da[2]);
    VerifieFinie(dcb, "Met_Sfe1::Dcourbure3(...");
  }
}

// No patch is examined: the result is 1 whatever the arguments, the value Test_courbure_anormale4
// returns when its determinant reaches the threshold.
int Met_Sfe1::Test_courbure_anormale3(double, const Tableau<Coordonnee3>&, const BaseB&, const BaseH&)
{
  using namespace sfe_courbure;
  AvertitTestAbsent("3", nullptr);
  return 1;
}
