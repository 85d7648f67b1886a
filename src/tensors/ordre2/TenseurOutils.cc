#include "tensors/ordre2/TenseurOutils.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "frame/ConstMath.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeLecture.h"
#include "geometry/ErrInverseSinguliere.h"
#include "geometry/MathUtil2.h"
#include "geometry/Sqr.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace TenseurOutils {

void ErreurIndice(int i, int j, const std::string& fin)
{
  std::cout << "\nErreur : composante inexistante !\n"
            << " i = " << i << ", j = " << j << "\n"
            << fin;
  Sortie(1);
}

void ErreurVecteur(const std::string& classe)
{
  std::cout << "\nErreur : dimensions vecteur tenseur non egales !\n"
            << " " << classe << "::operator *\n";
  Sortie(1);
}

void ErreurDeterminant(const std::string& fin)
{
  std::cout << "\nErreur : le determinant du tenseur est nul !\n" << fin;
  throw ErrInverseSinguliere();
}

Enum_type_resolution_matri MethodeInversion()
{
  if (ParaGlob::param == nullptr) return CRAMER;
  const ParaAlgoControle* p = ParaGlob::param->ParaAlgoControleActifs();
  return p == nullptr ? CRAMER : p->Type_calnum_inversion_metrique();
}

void ErreurMethodeInversion(Enum_type_resolution_matri m, const std::string& fin)
{
  std::cout << "\nErreur **** : la methode de resolution de l'inversion de tenseur " << m
            << " n'est pas implante \n" << fin;
  Sortie(1);
}

bool ToutFini(const double* r, int n)
{
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(r[k])) return false;
  return true;
}

bool Spherique3(double trace, double II)
{
  const double g = std::sqrt(std::fabs(II - trace * trace / 3.));
  return g <= ConstMath::unpeupetit * std::fabs(trace);
}

namespace {

// Scaled gap below which the vectors of two roots are built as for one double root: the
// null vectors of A - lambda I come from rows that are dependent to about the gap, so
// they lose digits as the gap shrinks.
const double kGrappe = 1e-6;

double Scal(const double* u, const double* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

void Vect(const double* u, const double* v, double* r)
{
  r[0] = u[1] * v[2] - u[2] * v[1];
  r[1] = u[2] * v[0] - u[0] * v[2];
  r[2] = u[0] * v[1] - u[1] * v[0];
}

bool Normer(double* u)
{
  const double n = std::sqrt(Scal(u, u));
  if (!(n > ConstMath::pasmalpetit)) return false;
  for (int k = 0; k < 3; ++k) u[k] /= n;
  return true;
}

// u minus its part along the unit vector w, made unit; when little is left, any unit
// vector orthogonal to w.
void ComplementUnitaire(const double* w, double* u)
{
  const double p = Scal(u, w);
  for (int k = 0; k < 3; ++k) u[k] -= p * w[k];
  if (Scal(u, u) > 0.25 && Normer(u)) return;
  // the axis least aligned with w, made orthogonal to it
  int a = 0;
  for (int k = 1; k < 3; ++k)
    if (std::fabs(w[k]) < std::fabs(w[a])) a = k;
  for (int k = 0; k < 3; ++k) u[k] = (k == a ? 1. : 0.) - w[a] * w[k];
  Normer(u);
}

// Unit vector w with w (m - lambda I) = 0 (rank 2): the longest cross product of two of
// its columns. It is normal to the span of the eigenvectors of the other eigenvalues;
// for a symmetric m it is the eigenvector of lambda itself.
void VecteurNulGauche(const double m[3][3], double lambda, double* w)
{
  double c[3][3];  // columns
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) c[j][i] = m[i][j] - (i == j ? lambda : 0.);
  double p[3];
  double meilleur = -1.;
  const int paires[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& q : paires) {
    Vect(c[q[0]], c[q[1]], p);
    const double n = Scal(p, p);
    if (n > meilleur) {
      meilleur = n;
      for (int k = 0; k < 3; ++k) w[k] = p[k];
    }
  }
  Normer(w);
}

}  // namespace

namespace {

// Value of mu^3 - P mu^2 + Q mu - R.
double Cubique(double P, double Q, double R, double x) { return ((x - P) * x + Q) * x - R; }

// The simple root x of the cubic, polished by Newton steps; a step that does not lower
// |f| is not taken.
double Polir(double P, double Q, double R, double x)
{
  double f = Cubique(P, Q, R, x);
  for (int it = 0; it < 4 && f != 0.; ++it) {
    const double fp = (3. * x - (P + P)) * x + Q;
    const double y = x - f / fp;
    const double g = Cubique(P, Q, R, y);
    if (!(std::fabs(g) < std::fabs(f))) break;
    x = y;
    f = g;
  }
  return x;
}

// The two eigenvalues of the 3x3 matrix d other than its simple eigenvalue x: those of
// the 2x2 block of d in a basis completed from the null vector of d - x I. False (and
// nothing set) when that null vector is ill-defined.
bool Deflation(const double* d, double x, double& haut, double& bas)
{
  const double r[3][3] = {{d[0] - x, d[1], d[2]}, {d[3], d[4] - x, d[5]}, {d[6], d[7], d[8] - x}};
  double v[3], c[3];
  double meilleur = -1.;
  const int paires[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& q : paires) {
    Vect(r[q[0]], r[q[1]], c);
    const double n = Scal(c, c);
    if (n > meilleur) {
      meilleur = n;
      for (int k = 0; k < 3; ++k) v[k] = c[k];
    }
  }
  // rows of order one: below this the direction carries too few digits
  if (!(meilleur > 1e-12)) return false;
  Normer(v);
  double u[3] = {0., 0., 0.}, w[3];
  ComplementUnitaire(v, u);
  Vect(v, u, w);
  // B(a,b) = e_a . (d e_b) with e_1 = u, e_2 = w; d v = x v, so the other two
  // eigenvalues of d are those of B
  double du[3], dw[3];
  for (int i = 0; i < 3; ++i) {
    du[i] = d[3 * i] * u[0] + d[3 * i + 1] * u[1] + d[3 * i + 2] * u[2];
    dw[i] = d[3 * i] * w[0] + d[3 * i + 1] * w[1] + d[3 * i + 2] * w[2];
  }
  const double b11 = Scal(u, du), b12 = Scal(u, dw), b21 = Scal(w, du), b22 = Scal(w, dw);
  const double h = 0.5 * (b11 + b22), e = 0.5 * (b11 - b22);
  const double disc = e * e + b12 * b21;
  // a complex pair (never for a symmetric matrix) keeps its real part twice
  const double r2 = disc > 0. ? std::sqrt(disc) : 0.;
  haut = h + r2;
  bas = h - r2;
  return true;
}

}  // namespace

void ValeursPropres3(const double* a, double trace, int& cas, double* l)
{
  // The cubic is solved for the deviator divided by its largest component: the three
  // roots are then spread over order one whatever the mean, so a large pressure with a
  // small deviator keeps the digits of the deviator.
  const double moy = trace / 3.;
  double d[9];
  for (int k = 0; k < 9; ++k) d[k] = a[k];
  d[0] -= moy;
  d[4] -= moy;
  d[8] -= moy;
  const double md = MaxiAbs(d, 9);
  double mu[3] = {0., 0., 0.};
  if (md > 0.) {
    const double s = 1. / md;
    for (double& x : d) x *= s;
    const double P = (d[0] + d[4]) + d[8];
    const double Q = (d[0] * d[4] - d[1] * d[3]) + (d[0] * d[8] - d[2] * d[6]) + (d[4] * d[8] - d[5] * d[7]);
    const double R = Determinant(3, d);
    const double D = P * P - 3. * Q;
    const double W = 2. * std::sqrt(D > 0. ? D : 0.);
    const double tiers = 0.3333333333333333;
    if (std::fabs(W) <= ConstMath::trespetit) {
      // a triple root, or one real root and a complex pair
      mu[0] = mu[1] = mu[2] = P * tiers;
    } else {
      double x = (P + P) * P * P - 9. * P * Q;
      x += 27. * R;
      x /= W * D;
      if (std::fabs(x) > 1.) x = (x >= 0.) ? 1. : -1.;
      const double theta = std::acos(x);
      const double pi = ConstMath::Pi;
      mu[0] = (std::cos((pi + pi + theta) * tiers) * W + P) * tiers;
      mu[1] = (std::cos((4. * pi + theta) * tiers) * W + P) * tiers;
      mu[2] = (std::cos((6. * pi + theta) * tiers) * W + P) * tiers;
      // The closed form loses half the digits of a double or near-double root (the cosine
      // is flat there). The root farthest from the two others is simple and well
      // separated: polished, then the other two come from the 2x2 block left once its
      // eigenvector is split off, which holds every digit.
      const int iso = (mu[1] - mu[0] > mu[2] - mu[1]) ? 0 : 2;
      mu[iso] = Polir(P, Q, R, mu[iso]);
      double haut, bas;
      if (Deflation(d, mu[iso], haut, bas)) {
        mu[iso == 0 ? 1 : 0] = bas;
        mu[iso == 0 ? 2 : 1] = haut;
      }
    }
  }
  for (double& x : mu) x = moy + md * x;
  // decreasing order: the largest first, then the larger of the two others
  int premier;
  if (mu[0] >= mu[1] && mu[0] >= mu[2]) premier = 0;
  else if (mu[1] > mu[0] && mu[1] >= mu[2]) premier = 1;
  else premier = 2;
  const int i = (premier == 0) ? 1 : 0, j = (premier == 2) ? 1 : 2;
  l[0] = mu[premier];
  if (mu[j] > mu[i]) {
    l[1] = mu[j];
    l[2] = mu[i];
  } else {
    l[1] = mu[i];
    l[2] = mu[j];
  }
  // equality judged on the values divided by the largest component, so that the code does
  // not depend on the units (a double root carries round-off of the tensor's scale)
  const double maxi = MaxiAbs(a, 9);
  const double sm = maxi > 0. ? 1. / maxi : 1.;
  const bool egal12 = EgaleApeuPres(l[0] * sm, l[1] * sm);
  const bool egal23 = EgaleApeuPres(l[1] * sm, l[2] * sm);
  if (!egal12 && !egal23) cas = 1;
  else if (egal12 && egal23) cas = 0;
  else if (egal12) cas = 2;
  else cas = 3;
}

Coordonnee ValeursPropres3(const double* a, double trace, int& cas)
{
  Coordonnee ret(3);
  ValeursPropres3(a, trace, cas, ret.Pointeur_coor());
  return ret;
}

Tableau<Coordonnee> VecteursPropres3(const double* a, double maxi, const Coordonnee& VP, int& cas)
{
  const double s = 1. / maxi;
  Mat_pleine M(3, 3, 0.);
  double m[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) M(i + 1, j + 1) = m[i][j] = a[3 * i + j] * s;
  Coordonnee lr(VP);
  lr *= s;
  Tableau<Coordonnee> V = MathUtil2::V_Propres3x3(M, lr, cas);
  if (cas == -1 || lr.Dimension() != 3) return V;
  const bool grappe12 = cas == 0 || cas == 2 || lr(1) - lr(2) <= kGrappe;
  const bool grappe23 = cas == 0 || cas == 3 || lr(2) - lr(3) <= kGrappe;
  if (!grappe12 && !grappe23) return V;
  double v[3][3];
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l) v[k][l] = V(k + 1)(l + 1);
  // a non-symmetric matrix (a mixed tensor in a skewed metric) has no orthogonal
  // eigenvectors: the isolated vector is its own null vector, kept
  double asym = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < i; ++j) asym = std::max(asym, std::fabs(m[i][j] - m[j][i]));
  const bool symetrique = asym <= ConstMath::pasmalpetit;
  if (grappe12 && !grappe23) {
    // the first two span the plane normal to the left null vector of m - lambda3 I, which
    // holds the eigenvectors of the pair; the third is their cross product
    double w[3];
    VecteurNulGauche(m, lr(3), w);
    if (Scal(w, v[2]) < 0.)
      for (double& x : w) x = -x;
    ComplementUnitaire(w, v[0]);
    Vect(w, v[0], v[1]);
    if (symetrique || !Normer(v[2])) Vect(v[0], v[1], v[2]);
  } else if (!symetrique && grappe23 && !grappe12 && Normer(v[0])) {
    // the last two span the plane normal to the left null vector of m - lambda1 I
    double w[3];
    VecteurNulGauche(m, lr(1), w);
    if (Scal(w, v[0]) < 0.)
      for (double& x : w) x = -x;
    ComplementUnitaire(w, v[1]);
    Vect(w, v[1], v[2]);
  } else {
    // the first vector is isolated (or all three are one cluster): kept, the others span
    // its orthogonal complement
    if (!Normer(v[0])) {
      v[0][0] = 1.;
      v[0][1] = v[0][2] = 0.;
    }
    ComplementUnitaire(v[0], v[1]);
    Vect(v[0], v[1], v[2]);
  }
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l) V(k + 1)(l + 1) = v[k][l];
  return V;
}

void LitEntete(std::istream& entree, const char* nom)
{
  std::string mot;
  entree >> mot;
  if (mot != nom)
  {
    std::cout << "\n *** erreur en lecture d'un tenseur: on attendait le mot cle " << nom << " et on a lu: "
              << (mot.empty() ? std::string("rien") : mot) << std::endl;
    Sortie(1);
  }
}

void LitComposantes(std::istream& entree, double* t, int n, const char* nom)
{
  CoordonneeLecture::LitFlot(entree, t, n, "du tenseur ", nom);
}

int NiveauImpression() { return ParaGlob::NiveauImpression(); }


}  // namespace TenseurOutils
