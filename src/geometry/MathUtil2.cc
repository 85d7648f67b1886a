#include "geometry/MathUtil2.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/MathUtil.h"

namespace {

const char* const kFinPlain = "\n Def_vecteurs_plan(const Coordonnee& V1,...";
const char* const kFinB = "\n Def_vecteurs_plan(const CoordonneeB& V1,...";
const char* const kFinH = "\n Def_vecteurs_plan(const CoordonneeH& V1,...";

// Checks of a plane basis (high print levels): order of the components, unit norms,
// orthogonality; any failure prints its line, then the closing line, and stops.
template <class C>
void Verifie(const double u[3], int c, int d, int e, const C& V1, const C& V2, const C& V3, const char* fin)
{
  bool erreur = false;
  if (Dabs(u[c]) < Dabs(u[d]) || Dabs(u[d]) < Dabs(u[e]))
  {
    std::cout << "\n *** erreur dans le tri des composantes de V: " << "un= " << c + 1 << "deux= " << d + 1
              << " trois= " << e + 1 << " V= " << u[0] << " " << u[1] << " " << u[2];
    erreur = true;
  }
  const double nu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  if (Dabs(nu - 1.) > ConstMath::petit)
  {
    std::cout << "erreur le nouveau vecteur V a une norme " << nu << " diff de 1 ";
    erreur = true;
  }
  if (Dabs(V2.Norme() - 1.) > ConstMath::petit)
  {
    std::cout << "erreur le nouveau vecteur V2 a une norme " << V2.Norme() << " diff de 1 ";
    erreur = true;
  }
  if (Dabs(V3.Norme() - 1.) > ConstMath::petit)
  {
    std::cout << "erreur le nouveau vecteur V3 a une norme " << V3.Norme() << " diff de 1 ";
    erreur = true;
  }
  double u_v2 = 0., u_v3 = 0., v2_v3 = 0.;
  for (int i = 1; i <= 3; ++i)
  {
    u_v2 += u[i - 1] * V2(i);
    u_v3 += u[i - 1] * V3(i);
    v2_v3 += V2(i) * V3(i);
  }
  if (Dabs(u_v2) > ConstMath::petit)
  {
    std::cout << "erreur le nouveau vecteur V2 n'est pas normal a V1 " << "\n V1= " << V1 << " V2= " << V2;
    erreur = true;
  }
  if (Dabs(u_v3) > ConstMath::petit)
  {
    std::cout << "erreur le nouveau vecteur V3 n'est pas normal a V1 " << "\n V1= " << u[0] << " " << u[1] << " "
              << u[2] << " V3= " << V3;
    erreur = true;
  }
  if (Dabs(v2_v3) > ConstMath::petit)
  {
    std::cout << "erreur le nouveau vecteur V3 n'est pas normal a V2 " << "\n V3= " << V3 << " V2= " << V2;
    erreur = true;
  }
  if (erreur)
  {
    std::cout << fin << std::flush;
    Sortie(1);
  }
}

template <class C>
void Plan3D(const C& V1, C& V2, C& V3, const char* fin)
{
  const double n = V1.Norme();
  if (n < ConstMath::trespetit)
  {
    std::cout << "erreur le vecteur V1 a une norme nulle (= " << n << ") "
              << " le calcul du plan normal est impossible ! " << fin << std::endl;
    Sortie(1);
  }
  if (V1.Dimension() != 3 || V2.Dimension() != 3 || V3.Dimension() != 3)
  {
    std::cout << "erreur de dimension dans les vecteurs, qui devraient etre de dimension 3: V1.Taille()= "
              << V1.Dimension() << ", V2.Dimension()= " << V2.Dimension() << ", V3.Dimension()= "
              << V3.Dimension() << fin << std::endl;
    Sortie(1);
  }
  const double u[3] = {V1(1) / n, V1(2) / n, V1(3) / n};
  const double a1 = Dabs(u[0]), a2 = Dabs(u[1]), a3 = Dabs(u[2]);
  // indices (from 0) by decreasing magnitude: c largest, d middle, e smallest
  int c, d, e;
  if (a2 <= a1)
  {
    if (a3 <= a1)
    {
      c = 0;
      if (a3 <= a2) { d = 1; e = 2; }
      else { d = 2; e = 1; }
    }
    else { c = 2; d = 0; e = 1; }
  }
  else
  {
    if (a2 <= a3) { c = 2; d = 1; e = 0; }
    else
    {
      c = 1;
      if (a1 <= a3) { d = 2; e = 0; }
      else { d = 0; e = 2; }
    }
  }
  const double t = std::sqrt(u[c] * u[c] + u[e] * u[e]);
  const double r = 1. / t;
  double w2[3], w3[3];
  w2[c] = -u[e] * r;
  w2[d] = 0.;
  w2[e] = u[c] * r;
  w3[c] = u[d] * w2[e];
  w3[d] = w2[c] * u[e] - w2[e] * u[c];
  w3[e] = -u[d] * w2[c];
  for (int i = 0; i < 3; ++i)
  {
    V2(i + 1) = w2[i];
    V3(i + 1) = w3[i];
  }
  if (ParaGlob::NiveauImpression() > 8) Verifie(u, c, d, e, V1, V2, V3, fin);
}

template <class C>
void Plan2D(const C& V1, C& V2)
{
  const double n = V1.Norme();
  if (n < ConstMath::trespetit)
  {
    std::cout << "erreur le vecteur V1 a une norme nulle (= " << n << ") "
              << " le calcul du plan normal est impossible ! " << kFinPlain << std::endl;
    Sortie(1);
  }
  if (V1.Dimension() != 2 || V2.Dimension() != 2)
  {
    std::cout << "erreur de dimension dans les vecteurs, qui devraient etre de dimension 2: V1.Taille()= "
              << V1.Dimension() << ", V2.Dimension()= " << V2.Dimension() << kFinPlain << std::endl;
    Sortie(1);
  }
  const double u1 = V1(1) / n, u2 = V1(2) / n;
  V2(1) = -u2;
  V2(2) = u1;
}

}  // namespace

void MathUtil2::Def_vecteurs_plan(const Coordonnee& V1, Coordonnee& V2, Coordonnee& V3) { Plan3D(V1, V2, V3, kFinPlain); }
void MathUtil2::Def_vecteurs_plan(const CoordonneeB& V1, CoordonneeB& V2, CoordonneeB& V3) { Plan3D(V1, V2, V3, kFinB); }
void MathUtil2::Def_vecteurs_plan(const CoordonneeH& V1, CoordonneeH& V2, CoordonneeH& V3) { Plan3D(V1, V2, V3, kFinH); }
void MathUtil2::Def_vecteurs_plan(const Coordonnee& V1, Coordonnee& V2) { Plan2D(V1, V2); }
void MathUtil2::Def_vecteurs_plan(const CoordonneeB& V1, CoordonneeB& V2) { Plan2D(V1, V2); }
void MathUtil2::Def_vecteurs_plan(const CoordonneeH& V1, CoordonneeH& V2) { Plan2D(V1, V2); }

int MathUtil2::CalculRangMatrice3x3Singuliere(Mat_pleine& B)
{
  if (B.Nb_ligne() != 3 || B.Nb_colonne() != 3)
  {
    std::cout << "erreur de dimension: Nb_colonne()= " << B.Nb_colonne() << ", Nb_ligne()= " << B.Nb_ligne()
              << " alors que cette methode ne s'applique qu'aux matrices 3x3 ! " << "\n CalculRangMatrice(..."
              << std::endl;
    Sortie(1);
  }
  int i = 0, j = 0;
  const double m = B.MaxiValAbs(i, j);
  if (m <= ConstMath::pasmalpetit) return 0;
  if (i != 1)
  {
    // the pivot row, scaled, becomes row 1
    for (int k = 1; k <= 3; ++k)
    {
      const double ancien = B(1, k);
      B(1, k) = B(i, k) / m;
      B(i, k) = ancien;
    }
  }
  for (int l = 2; l <= 3; ++l)
  {
    const double f = B(l, j) / B(1, j);
    for (int k = 1; k <= 3; ++k) B(l, k) -= f * B(1, k);
  }
  const double m2 = DabsMaX(B(2, 1), B(2, 2), B(2, 3));
  const double m3 = DabsMaX(B(3, 1), B(3, 2), B(3, 3));
  const bool ligne3 = m3 > m2;
  if ((ligne3 ? m3 : m2) <= ConstMath::pasmalpetit) return 1;
  if (ligne3)
    for (int k = 1; k <= 3; ++k)
    {
      const double ancien = B(2, k);
      B(2, k) = B(3, k) / m3;
      B(3, k) = ancien;
    }
  return 2;
}

namespace {

template <class C>
void Change(const C& A, const Mat_pleine& beta, C& Ap, const char* nom, const char* ligne)
{
  const int n = A.Dimension();
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n)
  {
    std::cout << "\nErreur : matrice " << nom << " n'a pas les memes dimensions " << nom << ".Nb_ligne():  "
              << beta.Nb_ligne() << " et " << nom << ".Nb_colonne(): " << beta.Nb_colonne()
              << " que le vecteur de dim: " << n << " ! le changement de base n'est pas possible ! \n" << ligne;
    Sortie(1);
  }
  for (int i = 1; i <= n; ++i)
  {
    double s = 0.;
    for (int j = 1; j <= n; ++j) s += beta(i, j) * A(j);
    Ap(i) = s;
  }
}

}  // namespace

void MathUtil2::ChBase(const CoordonneeB& A_B, const Mat_pleine& beta, CoordonneeB& Ap_B)
{
  Change(A_B, beta, Ap_B, "beta", "ChBase(const CoordonneeB& A_B,const Mat_pleine& beta,CoordonneeB& Ap_B)  \n");
}

void MathUtil2::ChBase(const CoordonneeH& A_H, const Mat_pleine& gamma, CoordonneeH& Ap_H)
{
  Change(A_H, gamma, Ap_H, "gamma", "ChBase(const CoordonneeH& A_H,const Mat_pleine& gamma,CoordonneeH& Ap_H)  \n");
}
