/*
 * Builds unit vectors normal to a given one, ranks a singular 3x3 matrix, changes the basis of
 * points and finds the eigenvectors of a 3x3 matrix from its known eigenvalues. The templates hold
 * one algorithm for the plain, covariant and contravariant points, and the public overloads
 * forward to them. V_Propres3x3 ties the rest together: it subtracts an eigenvalue from the
 * diagonal, lets CalculRangMatrice3x3Singuliere reduce that copy in place, then takes the
 * remaining rows as normals of the eigenspace. Bad dimensions or a null vector stop the run, while
 * a disagreement between ranks and multiplicity is printed and the vectors are still returned.
 */
#include "geometry/MathUtil2.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/MathUtil.h"
#include "geometry/Util.h"
#include "geometry/Vecteur.h"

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
  // The strict comparisons let ties through, because Plan3D may order equal magnitudes either way.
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
    // u is a C array counted from 0 while the points count from 1, hence the shift. V1 itself is
    // not normalised, so the products use u.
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

// V2 lies in the plane of the axes of the largest and smallest components of V1, and V3 is the
// cross product of u and V2 written in the axis order (c, d, e). Example: V1 = (0, 3, 4) gives u =
// (0, 0.6, 0.8), c = 2, d = 1, e = 0, then V2 = (1, 0, 0) and V3 = (0, -0.8, 0.6). The result
// jumps when the order of the magnitudes changes, so V2 and V3 do not vary continuously with V1.
template <class C>
void Plan3D(const C& V1, C& V2, C& V3, const char* fin)
{
  const double n = V1.Norme();
  // This test has to precede the divisions by n below.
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
  // Ties go through the <= branches: three equal magnitudes give c = 0, d = 1, e = 2.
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
  // The largest component of a unit vector satisfies u[c]^2 >= 1/3, so t is at least about 0.577
  // and its inverse stays below 1.74. Dividing by a length built on the smaller components could
  // blow up.
  const double t = std::sqrt(u[c] * u[c] + u[e] * u[e]);
  const double r = 1. / t;
  double w2[3], w3[3];
  w2[c] = -u[e] * r;
  w2[d] = 0.;
  w2[e] = u[c] * r;
  // Both factors are unit and orthogonal, so w3 already has length one and needs no normalising.
  w3[c] = u[d] * w2[e];
  w3[d] = w2[c] * u[e] - w2[e] * u[c];
  w3[e] = -u[d] * w2[c];
  // The outputs are written only now, once everything needed from V1 has been copied into u.
  for (int i = 0; i < 3; ++i)
  {
    V2(i + 1) = w2[i];
    V3(i + 1) = w3[i];
  }
  if (ParaGlob::NiveauImpression() > 8) Verifie(u, c, d, e, V1, V2, V3, fin);
}

// Example: V1 = (3, 4) has n = 5, so u = (0.6, 0.8) and V2 = (-0.8, 0.6).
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

// The overloads with three points differ only in the point type and in the signature text closing
// their error messages.
void MathUtil2::Def_vecteurs_plan(const Coordonnee& V1, Coordonnee& V2, Coordonnee& V3) { Plan3D(V1, V2, V3, kFinPlain); }
void MathUtil2::Def_vecteurs_plan(const CoordonneeB& V1, CoordonneeB& V2, CoordonneeB& V3) { Plan3D(V1, V2, V3, kFinB); }
void MathUtil2::Def_vecteurs_plan(const CoordonneeH& V1, CoordonneeH& V2, CoordonneeH& V3) { Plan3D(V1, V2, V3, kFinH); }
void MathUtil2::Def_vecteurs_plan(const Coordonnee& V1, Coordonnee& V2) { Plan2D(V1, V2); }
void MathUtil2::Def_vecteurs_plan(const CoordonneeB& V1, CoordonneeB& V2) { Plan2D(V1, V2); }
void MathUtil2::Def_vecteurs_plan(const CoordonneeH& V1, CoordonneeH& V2) { Plan2D(V1, V2); }

// Callers use the rows left in B as well as the rank. After rank 1, row 1 gives the single
// independent direction; after rank 2, rows 1 and 2 span the row space. Only directions matter, so
// the scaling of a row is free. Example: diag(0, -1, -2) has its pivot in row 3, which moves up as
// (0, 0, -1); row 2 stays (0, -1, 0) and the rank is 2.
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
  // i and j receive the row and column of the entry of largest magnitude, the pivot. Taking it
  // from the whole matrix keeps the factors f at magnitude 1 or less when row 1 is not rescaled.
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
  // f divides by the pivot now standing in row 1, scaled or not, so column j of rows 2 and 3 is
  // cancelled in both cases. f is computed before the inner loop because that loop overwrites B(l,
  // j).
  for (int l = 2; l <= 3; ++l)
  {
    const double f = B(l, j) / B(1, j);
    for (int k = 1; k <= 3; ++k) B(l, k) -= f * B(1, k);
  }
  const double m2 = DabsMaX(B(2, 1), B(2, 2), B(2, 3));
  const double m3 = DabsMaX(B(3, 1), B(3, 2), B(3, 3));
  // Whichever of the two remaining rows has the larger entry decides between rank 1 and 2.
  const bool ligne3 = m3 > m2;
  if ((ligne3 ? m3 : m2) <= ConstMath::pasmalpetit) return 1;
  // The stronger row must end up in row 2, because V_Propres3x3 forms its cross product from rows
  // 1 and 2.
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

// A and Ap must be distinct objects: Ap(1) is written before A(1) is read again for the second
// row. With beta swapping two components, A = (2, 5) gives (5, 2), but in place it would give (5,
// 5). nom and ligne serve only the error message.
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

namespace {

const char* const kFinVP = "\n V_Propres3x3(...";

// A - lambda I.
Mat_pleine Decale(const Mat_pleine& A, double lambda)
{
  // The shift is made on a copy because A is needed again for the other eigenvalues and the final
  // check.
  Mat_pleine B(A);
  for (int i = 1; i <= 3; ++i) B(i, i) -= lambda;
  return B;
}

// Rows are taken as points so that their cross product, orthogonal to both, is sent to zero by
// those rows.
Coordonnee Ligne(const Mat_pleine& B, int i) { return Coordonnee(B(i, 1), B(i, 2), B(i, 3)); }

// True when A equals its transpose to round-off of its largest entry: its eigenvectors are
// then orthogonal, and the third is the cross product of the two others.
bool Symetrique(const Mat_pleine& A)
{
  double maxi = 0., ecart = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      maxi = std::max(maxi, std::fabs(A(i, j)));
      ecart = std::max(ecart, std::fabs(A(i, j) - A(j, i)));
    }
  // The gap is relative to the largest entry, so scaling A does not change the answer; a zero
  // matrix counts as symmetric since 0 <= 0.
  return ecart <= ConstMath::pasmalpetit * maxi;
}

// Unit null vector of A - lambda I of rank 2: the longest cross product of two of its
// rows. False (v untouched) when all are too short.
bool VecteurNul(const Mat_pleine& A, double lambda, Coordonnee& v)
{
  const Mat_pleine B = Decale(A, lambda);
  const int paires[3][2] = {{1, 2}, {1, 3}, {2, 3}};
  double meilleur = 0.;
  Coordonnee c(3);
  // At rank 2 two of the rows may be parallel and give a null product, so the three pairs are
  // tried. The longest product comes from the best separated rows and suffers least from
  // round-off.
  for (const auto& q : paires) {
    const Coordonnee p = Util::ProdVec_coor(Ligne(B, q[0]), Ligne(B, q[1]));
    const double n = p.Norme();
    if (n > meilleur) {
      meilleur = n;
      c = p;
    }
  }
  // At rank 1 or 0 the products vanish; a NaN length also fails n > meilleur. In both situations
  // meilleur stays too small and the caller falls back on its own vector.
  if (!(meilleur > ConstMath::trespetit)) return false;
  v = c / meilleur;
  return true;
}

// The longest row of A - lambda I (the normal of the eigenplane of a double root).
Coordonnee PlusLongueLigne(const Mat_pleine& A, double lambda)
{
  const Mat_pleine B = Decale(A, lambda);
  // At rank 1 the rows are parallel, so any non-null one would do; the longest is the least
  // affected by round-off.
  Coordonnee r = Ligne(B, 1);
  for (int i = 2; i <= 3; ++i)
    if (Ligne(B, i).Norme() > r.Norme()) r = Ligne(B, i);
  return r;
}

// Third vector of a non-symmetric matrix: the null vector of A - VP(3) I, turned like
// the cross product of the two first; the cross product itself when none is found.
void TroisiemeVecteur(const Mat_pleine& A, double l3, Tableau<Coordonnee>& V)
{
  // V(1) and V(2) must already be set, since their cross product fixes the orientation or becomes
  // the result.
  const Coordonnee p = Util::ProdVec_coor(V(1), V(2));
  Coordonnee w(3);
  if (!Symetrique(A) && VecteurNul(A, l3, w)) {
    // An eigenvector is defined up to its sign; this choice puts w on the same side as p.
    V(3) = (w * p < 0.) ? -w : w;
    return;
  }
  V(3) = p;
}

// Common tail of the diagnostics, shown above print level 7.
void Detail(const Mat_pleine& A, const Mat_pleine& B, const Coordonnee& VP, int cas, int rB, const int* rB2)
{
  if (ParaGlob::NiveauImpression() <= 7) return;
  VP.Affiche();
  std::cout << "\n A: ";
  A.Affiche();
  std::cout << "\n B: ";
  B.Affiche();
  std::cout << "\n rangB: " << rB;
  if (rB2 != nullptr) std::cout << ", rangB2= " << *rB2;
  std::cout << "\n cas= " << cas << " VP= " << VP << "\n les val propres: " << VP;
}

}  // namespace

Tableau<Coordonnee> MathUtil2::V_Propres3x3(const Mat_pleine& A, const Coordonnee& VP, int& cas)
{
  if (A.Nb_ligne() != 3 || A.Nb_colonne() != 3)
  {
    std::cout << "\n erreur de dimension: Nb_colonne()= " << A.Nb_colonne() << ", Nb_ligne()= " << A.Nb_ligne()
              << " alors que cette methode ne s'applique qu'aux matrices 3x3 ! " << kFinVP << std::endl;
    Sortie(1);
  }
  if (VP.Dimension() != 3)
  {
    std::cout << "\n erreur il n'y a pas 3 valeurs propres !  " << std::endl;
    Sortie(1);
  }
  // Decreasing order is required because a plane found for VP(1) is taken as shared with VP(2),
  // leaving VP(3) for the third vector.
  if (VP(2) > VP(1) || VP(3) > VP(2) || VP(3) > VP(1))
  {
    std::cout << "\n erreur les trois valeurs propres ne sont pas dans le bon ordre (VP(1) >= VP(2) >= VP(3)) "
              << "\n VP(1)= " << VP(1) << ", VP(2)= " << VP(2) << ", VP(3)= " << VP(3) << kFinVP << std::endl;
    Sortie(1);
  }
  Tableau<Coordonnee> V(3, Coordonnee(3));
  Mat_pleine B = Decale(A, VP(1));
  const int rB = CalculRangMatrice3x3Singuliere(B);
  if (rB == 1)
  {
    // The surviving row is normal to the eigenplane, and any orthonormal pair in that plane will
    // do. For diag(5, 5, 2) the row is (0, 0, -1), giving V(1) = (0, -1, 0) and V(2) = (-1, 0, 0),
    // then V(3) = (0, 0, -1).
    Def_vecteurs_plan(Ligne(B, 1), V(1), V(2));
    TroisiemeVecteur(A, VP(3), V);
    // A plane of eigenvectors contradicts three distinct values, and rank 1 contradicts three
    // equal ones. The vectors are kept; cas = -1 is what tells the caller.
    if (cas == 0 || cas == 1)
    {
      std::cout << "\n erreur au niveau du rang de matrice: rang_B == 1,"
                << " on devrait donc avoir deux valeurs propres identiques alors que cas =  " << cas
                << " (pour voir les matrices utiliser un niveau de commentaire > 7) " << "\n VP: ";
      Detail(A, B, VP, cas, rB, nullptr);
      std::cout << kFinVP << std::endl;
      cas = -1;
    }
  }
  else if (rB == 2)
  {
    V(1) = Util::ProdVec_coor(Ligne(B, 1), Ligne(B, 2));
    // The length of the cross product depends on the scaling of the rows, so it is brought back to
    // one.
    V(1).Normer();
    Mat_pleine B2 = Decale(A, VP(2));
    const int rB2 = CalculRangMatrice3x3Singuliere(B2);
    // Rank 0 here would make A equal to VP(2) I, which cannot agree with the rank 2 found for
    // VP(1).
    if (rB2 == 0)
    {
      std::cout << "\n erreur au niveau du rang de matrice: rang_B == 2," << " et on a trouve rang_B2= 0 !! "
                << " (pour voir les matrices utiliser un niveau de commentaire > 7) " << "\n VP: ";
      Detail(A, B, VP, cas, rB, &rB2);
      std::cout << kFinVP << std::endl;
      cas = -1;
    }
    else if (rB2 == 1)
    {
      // the eigenplane of the double root is normal to the rows of A - VP(2) I (to V(1)
      // only for a symmetric matrix)
      if (Symetrique(A))
        Def_vecteurs_plan(V(1), V(2), V(3));
      else
        Def_vecteurs_plan(PlusLongueLigne(A, VP(2)), V(2), V(3));
      if (cas == 0 || cas == 1)
      {
        std::cout << "\n erreur au niveau du rang de matrice: rang_B1 == 2 et rang_B2 == 1,"
                  << " on devrait donc avoir deux valeurs propres identiques alors que cas =  " << cas
                  << " (pour voir les matrices utiliser un niveau de commentaire > 7) " << "\n VP: ";
        Detail(A, B, VP, cas, rB, &rB2);
        std::cout << kFinVP << std::endl;
        cas = -1;
      }
    }
    else
    {
      // Both eigenvalues have a single direction, so V(2) is found from the rows of B2 as V(1) was
      // from B. V(2) must be ready before TroisiemeVecteur reads it.
      V(2) = Util::ProdVec_coor(Ligne(B2, 1), Ligne(B2, 2));
      V(2).Normer();
      TroisiemeVecteur(A, VP(3), V);
      if (cas == 0)
      {
        std::cout << "\n warning au niveau du rang de matrice: rang_B == 2 et rang_B2 == 2,"
                  << " bizarre les trois valeurs propres sont identiques cas =  " << cas << kFinVP << std::endl;
        if (ParaGlob::NiveauImpression() > 7)
        {
          std::cout << "\n matrice initiale: ";
          A.Affiche();
          std::cout << "\n B: ";
          B.Affiche();
          std::cout << "\n B2: ";
          B2.Affiche();
          std::cout << "\n rangB: " << rB << ", rangB2= " << rB2 << "\n cas= " << cas << " VP= " << VP
                    << "\n les val propres: " << VP;
        }
      }
    }
  }
  else if (rB == 0)
  {
    // Every direction is an eigenvector of a multiple of the identity, so the axes are taken.
    for (int i = 1; i <= 3; ++i)
    {
      V(i) = Coordonnee(3);
      V(i)(i) = 1.;
    }
    // The two other eigenvalues must give rank 0 as well, otherwise they are not equal to VP(1).
    Mat_pleine B2 = Decale(A, VP(2));
    Mat_pleine B3 = Decale(A, VP(3));
    const int rB2 = CalculRangMatrice3x3Singuliere(B2);
    const int rB3 = CalculRangMatrice3x3Singuliere(B3);
    if (rB2 != 0 || rB3 != 0)
    {
      std::cout << "\n ** erreur au niveau des rangs de matrice: rang_B == 0," << " mais rang_B2 =  " << rB2
                << " et rang_B3= " << rB3 << kFinVP << std::endl;
      cas = -1;
    }
    else if (cas != 0)
    {
      std::cout << "\n ** erreur au niveau des rangs de matrice: rang_B == 0,"
                << " normalement on devrait avoir cas = 0, et en fait on a : cas=   " << cas
                << " (pour voir les matrices utiliser un niveau de commentaire > 7) " << "\n VP: ";
      Detail(A, B, VP, cas, rB, nullptr);
      std::cout << kFinVP << std::endl;
      cas = -1;
    }
  }
  else
  {
    std::cout << "\n erreur au niveau du rang de matrice: rang_B doit etre compris entre 0 et 2 " << " ici =  "
              << rB << kFinVP << std::endl;
    Sortie(1);
  }

  // eigenvalue paired with each vector
  Coordonnee lambda(3);
  // Vectors sharing an eigenplane are checked against one common value, so with cas = 2 a pair
  // such as 5 and 4.9999999999999 is tested as 5 twice.
  switch (cas)
  {
    case 0: lambda = Coordonnee(VP(1), VP(1), VP(1)); break;
    case 1: lambda = Coordonnee(VP(1), VP(2), VP(3)); break;
    case 2: lambda = Coordonnee(VP(1), VP(1), VP(3)); break;
    case 3: lambda = Coordonnee(VP(1), VP(2), VP(2)); break;
    default: break;
  }
  for (int i = 1; i <= 3; ++i)
  {
    Vecteur vi(3);
    for (int k = 1; k <= 3; ++k) vi(k) = V(i)(k);
    const Vecteur Av = A.Prod_mat_vec(vi);
    Coordonnee AV(Av(1), Av(2), Av(3));
    const Coordonnee LV = lambda(i) * V(i);
    // The residual A v - lambda v is compared with an absolute threshold. A failure is only
    // printed: neither V nor cas changes here.
    const double d = (AV - LV).Norme();
    if (d > ConstMath::unpeupetit)
    {
      std::cout << "\n erreur le vecteur (i= " << i << ") propre ";
      V(i).Affiche();
      std::cout << "\n n'est pas un vecteur propre pour la valeur propre: " << lambda(i)
                << " concernant la matrice: ";
      A.Affiche();
      std::cout << "\n A*V = " << AV << "(Vpropre(i) * Vp(i))= " << LV << " diff= " << d << "\n cas= " << cas
                << " VP= " << VP << "\n les val propres: " << lambda << kFinVP << std::endl;
    }
  }
  return V;
}
