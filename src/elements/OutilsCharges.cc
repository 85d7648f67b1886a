// Shared pieces of the load integrators of the element bases.

#include "elements/OutilsCharges.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Vecteur.h"

// ---------------------------------------------------------------- small vectors

double OutilsCharges::Norme(const Vec3& a) { return std::sqrt(Scal(a, a)); }

OutilsCharges::Vec3 OutilsCharges::Vect(const Vec3& a, const Vec3& b)
{
  Vec3 c;
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
  return c;
}

OutilsCharges::Vec3 OutilsCharges::Comb(double a, const Vec3& x, double b, const Vec3& y)
{
  Vec3 c;
  for (int i = 0; i < 3; i++) c[i] = a * x[i] + b * y[i];
  return c;
}

// X / nX varies by dX / nX minus the part of dX along X, so nX must be the nonzero norm of this
// same X. For X = (2, 0, 0), dX = (1, 3, 0) and nX = 2, the result is (0.5, 1.5, 0) - (0.5, 0, 0)
// = (0, 1.5, 0), orthogonal to X.
OutilsCharges::Vec3 OutilsCharges::Var_unitaire(const Vec3& X, const Vec3& dX, double nX)
{
  return Comb(1. / nX, dX, -Scal(X, dX) / (nX * nX * nX), X);
}

OutilsCharges::Vec3 OutilsCharges::De(const Coordonnee& c, int dim)
{
  Vec3 v;
  // Coordinates count from 1, Vec3 from 0. Components from dim upwards are not read from c and
  // keep the value Vec3 is constructed with.
  for (int i = 0; i < dim && i < 3; i++) v[i] = c(i + 1);
  return v;
}

OutilsCharges::Vec3 OutilsCharges::De(const CoordonneeB& c, int dim)
{
  Vec3 v;
  for (int i = 0; i < dim && i < 3; i++) v[i] = c(i + 1);
  return v;
}

// Passes a vanishing norm to Coordonnee::Normer through a local copy, so v stays unchanged.
// Callers run this before dividing by n.
void OutilsCharges::Verifie_norme(const Vec3& v, double n)
{
  if (n <= ConstMath::trespetit)
  {
    Coordonnee c(v[0], v[1], v[2]);
    c.Normer();
  }
}

// ---------------------------------------------------------------- accumulation

void OutilsCharges::Ajoute_residu(Vecteur& R, const Vecteur& phi, int nbne, int m, const Coordonnee& F, double coef)
{
  // Unknowns are grouped by node, m per node: with m = 3, component 1 of node 2 goes to row 4.
  for (int a = 1; a <= nbne; a++)
    for (int i = 1; i <= m; i++) R((a - 1) * m + i) += coef * F(i) * phi(a);
}

// Only the Jacobian varies here, F being held constant. The terms are added with the sign of coef,
// whereas Ajoute_pression subtracts its own.
void OutilsCharges::Ajoute_raideur_dJ(Mat_pleine& K, const Vecteur& phi, int nbne, int m, const Coordonnee& F,
                                      const Vecteur& dJ, double coef, int nd)
{
  for (int a = 1; a <= nbne; a++)
    for (int i = 1; i <= m; i++)
    {
      const int r = (a - 1) * m + i;
      const double c = coef * F(i) * phi(a);
      for (int k = 1; k <= nd; k++) K(r, k) += dJ(k) * c;
    }
}

void OutilsCharges::Ajoute_pression(Vecteur& R, Mat_pleine* K, const Vecteur& phi, int nbne, int m,
                                    const Coordonnee& F, const std::vector<double>& dF, double J, const Vecteur* dJ,
                                    double w, int nd)
{
  // The residual gains J w F phi and the stiffness loses its derivative, (J dF + dJ F) w phi. A
  // non-null K therefore requires dJ, and dF holds three values per unknown even when m is
  // smaller.
  Ajoute_residu(R, phi, nbne, m, F, J * w);
  if (K == nullptr) return;
  for (int a = 1; a <= nbne; a++)
    for (int i = 1; i <= m; i++)
    {
      const int r = (a - 1) * m + i;
      for (int k = 1; k <= nd; k++)
        (*K)(r, k) -= (J * dF[3 * (k - 1) + i - 1] + (*dJ)(k) * F(i)) * w * phi(a);
    }
}

// ---------------------------------------------------------------- normal of a face

void OutilsCharges::Verif_base_surface(const BaseB& g, const char* texte)
{
  const int nbvec = g.NbVecteur();
  const int dim = ParaGlob::Dimension();
  if (nbvec == 2 && dim == 3) return;
  std::cout << "\n erreur, il doit y avoir deux vecteurs pour la surface  de dimension 3" << texte << nbvec
            << " dim = " << dim << std::endl;
  Sortie(1);
}

// N receives the raw cross product g1 x g2, n the unit normal, and the result is the norm of N.
// Var_normale needs N and this norm from the same base.
double OutilsCharges::Normale(const BaseB& g, double N[3], double n[3], const char* lieu)
{
  const CoordonneeB& g1 = g(1);
  const CoordonneeB& g2 = g(2);
  N[0] = g1(2) * g2(3) - g1(3) * g2(2);
  N[1] = g1(3) * g2(1) - g1(1) * g2(3);
  N[2] = g1(1) * g2(2) - g1(2) * g2(1);
  const double nN = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
  KV_VERIF(nN > ConstMath::trespetit, "\n erreur, face degeneree: norme de la normale " << nN << lieu);
  for (int i = 0; i < 3; i++) n[i] = N[i] / nN;
  return nN;
}

void OutilsCharges::Var_normale(const BaseB& g, const Tableau<BaseB>& dg, const double N[3], double nN, int nd,
                                std::vector<double>& dn)
{
  const CoordonneeB& g1 = g(1);
  const CoordonneeB& g2 = g(2);
  // The array only grows, so a caller can reuse it; it may be longer than 3 nd, and only the first
  // 3 nd values are written.
  if (static_cast<int>(dn.size()) < 3 * nd) dn.resize(3 * nd);
  const double nN3 = nN * nN * nN;
  for (int k = 1; k <= nd; k++)
  {
    const CoordonneeB& d1 = dg(k)(1);
    const CoordonneeB& d2 = dg(k)(2);
    double dN[3];
    dN[0] = d1(2) * g2(3) - d1(3) * g2(2) + g1(2) * d2(3) - g1(3) * d2(2);
    dN[1] = d1(3) * g2(1) - d1(1) * g2(3) + g1(3) * d2(1) - g1(1) * d2(3);
    dN[2] = d1(1) * g2(2) - d1(2) * g2(1) + g1(1) * d2(2) - g1(2) * d2(1);
    const double NdN = N[0] * dN[0] + N[1] * dN[1] + N[2] * dN[2];
    for (int i = 0; i < 3; i++) dn[3 * (k - 1) + i] = dN[i] / nN - N[i] * NdN / nN3;
  }
}

// ---------------------------------------------------------------- carried forces

void OutilsCharges::ForceSuiveuse::Calcule(const Coordonnee& F0, double normeF0, const Coordonnee& g1_0c,
                                           const Coordonnee& g2_0c, const Coordonnee& g1c, const Coordonnee& g2c,
                                           bool base_duale)
{
  // The components of F0 are taken in the initial base completed by its unit normal, then put back
  // on the current base. Variation and Variation_V reuse the values stored here, so this call must
  // come first.
  nF0 = normeF0;
  const Vec3 f = De(F0), g1_0 = De(g1_0c), g2_0 = De(g2_0c);
  Vec3 N0 = Vect(g1_0, g2_0);
  const double n0 = Norme(N0);
  Verifie_norme(N0, n0);
  for (int i = 0; i < 3; ++i) N0[i] /= n0;
  // With g1_0 = (2, 0, 0), g2_0 = (0, 1, 0) and F0 = (4, 0, 0), the dual base gives c1 = 2, and 2
  // g1_0 is F0 again. The plain scalar products give c1 = 8, which restores F0 in general only for
  // an orthonormal base.
  if (base_duale)
  {
    // g^1 = g2 x N / |g1 x g2|, g^2 = N x g1 / |g1 x g2|
    c1 = Scal(Vect(g2_0, N0), f) / n0;
    c2 = Scal(Vect(N0, g1_0), f) / n0;
  }
  else
  {
    c1 = Scal(g1_0, f);
    c2 = Scal(g2_0, f);
  }
  c3 = Scal(N0, f);
  g1 = De(g1c);
  g2 = De(g2c);
  M = Vect(g1, g2);
  s = Norme(M);
  Verifie_norme(M, s);
  for (int i = 0; i < 3; ++i) Nc[i] = M[i] / s;
  for (int i = 0; i < 3; ++i) V[i] = c1 * g1[i] + c2 * g2[i] + c3 * Nc[i];
  nV = Norme(V);
  Verifie_norme(V, nV);
  // Stretching of the face changes the norm of V, so V is rescaled: the force turns with the face
  // but keeps the norm normeF0.
  for (int i = 0; i < 3; ++i) A[i] = nF0 * V[i] / nV;
}

OutilsCharges::Vec3 OutilsCharges::ForceSuiveuse::Variation_V(const Vec3& dg1, const Vec3& dg2) const
{
  const Vec3 dM = Comb(1., Vect(dg1, g2), 1., Vect(g1, dg2));
  const double MdM = Scal(M, dM);
  Vec3 dV;
  // c1, c2 and c3 come from the initial state and are constant; only g1, g2 and the unit normal
  // vary.
  for (int i = 0; i < 3; ++i)
  {
    const double dNc = dM[i] / s - M[i] * MdM / (s * s * s);
    dV[i] = c1 * dg1[i] + c2 * dg2[i] + c3 * dNc;
  }
  return dV;
}

OutilsCharges::Vec3 OutilsCharges::ForceSuiveuse::Variation(const Vec3& dg1, const Vec3& dg2) const
{
  const Vec3 dV = Variation_V(dg1, dg2);
  const double VdV = Scal(V, dV);
  Vec3 dA;
  // This differentiates V / nV, so dA is orthogonal to V and the norm of the force is unchanged to
  // first order.
  for (int i = 0; i < 3; ++i) dA[i] = nF0 * (dV[i] / nV - V[i] * VdV / (nV * nV * nV));
  return dA;
}

void OutilsCharges::ForceLigneSuiveuse::Calcule(const Coordonnee& F0, const Coordonnee& g1_0, const Coordonnee& g1c)
{
  double t0[2] = {g1_0(1), g1_0(2)};
  const double n0 = std::sqrt(t0[0] * t0[0] + t0[1] * t0[1]);
  Verifie_norme(Vec3{{t0[0], t0[1], 0.}}, n0);
  t0[0] /= n0;
  t0[1] /= n0;
  // Components of F0 along the initial unit tangent and along that tangent turned by +90 degrees.
  // Both frames are orthonormal, so the norm is kept without rescaling. With g1_0 = (1, 0), F0 =
  // (0, 5) and g1c = (0, 2): c1 = 0, c2 = 5, T = (0, 1), N = (-1, 0) and F = (-5, 0).
  c1 = t0[0] * F0(1) + t0[1] * F0(2);
  c2 = -t0[1] * F0(1) + t0[0] * F0(2);
  g1[0] = g1c(1);
  g1[1] = g1c(2);
  s = std::sqrt(g1[0] * g1[0] + g1[1] * g1[1]);
  Verifie_norme(Vec3{{g1[0], g1[1], 0.}}, s);
  T[0] = g1[0] / s;
  T[1] = g1[1] / s;
  N[0] = -T[1];
  N[1] = T[0];
  for (int i = 0; i < 2; ++i) F[i] = c1 * T[i] + c2 * N[i];
}

void OutilsCharges::ForceLigneSuiveuse::Variation(const Coordonnee& dg1c, double dF[2]) const
{
  const double dg1[2] = {dg1c(1), dg1c(2)};
  const double gdg = g1[0] * dg1[0] + g1[1] * dg1[1];
  double dT[2];
  for (int i = 0; i < 2; ++i) dT[i] = dg1[i] / s - g1[i] * gdg / (s * s * s);
  const double dTN = dT[0] * N[0] + dT[1] * N[1];
  // T and N turn together, so dN = -(dT . N) T, which gives the c2 term. T, N and s are those of
  // the last Calcule.
  for (int i = 0; i < 2; ++i) dF[i] = c1 * dT[i] - c2 * dTN * T[i];
}
