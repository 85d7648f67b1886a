#include "tensors/TenseurOutils.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "frame/ConstMath.h"
#include "geometry/Coordonnee.h"
#include "geometry/MathUtil2.h"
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
  Sortie(1);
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

// Scaled gap below which two roots of the closed form are one root: a double root comes
// out split by about 1e-8 of the largest component.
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
  if (grappe12 && !grappe23) {
    // the first two span the plane normal to the left null vector of m - lambda3 I, which
    // holds the eigenvectors of the pair; the third is their cross product
    double w[3];
    VecteurNulGauche(m, lr(3), w);
    if (Scal(w, v[2]) < 0.)
      for (double& x : w) x = -x;
    ComplementUnitaire(w, v[0]);
    Vect(w, v[0], v[1]);
    Vect(v[0], v[1], v[2]);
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
  if (mot != nom) Sortie(1);
}

int NiveauImpression() { return ParaGlob::NiveauImpression(); }


}  // namespace TenseurOutils
