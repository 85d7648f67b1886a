/*
 * Computes cross products, determinants, their derivatives and those of unit vectors and norms,
 * and small matrix inverses in place. The H, B and plain variants repeat one formula for different
 * vector types, and the table forms apply it to one derivative per degree of freedom or entry.
 * Determinants and cross-product derivatives are built on the ProdVec functions, whose dimension
 * tests therefore apply to them as well. Failures take two routes: wrong dimensions print a
 * message and stop the run, while a singular matrix throws ErrInverseSinguliere, which a caller
 * can catch. No state is kept between calls.
 */
#include "geometry/Util.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/ErrInverseSinguliere.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

// Common exit for the dimension checks. It is declared noreturn, so the callers go straight on to
// code that relies on the checked dimensions, with no return after the call.
[[noreturn]] void Arret(const char* message, const char* ligne)
{
  std::cout << message << ligne;
  Sortie(1);
}

// Cross product of the three components at a and b into r.
inline void ProdVec(const double* a, const double* b, double* r)
{
  r[0] = a[1] * b[2] - a[2] * b[1];
  r[1] = a[2] * b[0] - a[0] * b[2];
  r[2] = a[0] * b[1] - a[1] * b[0];
}

// Checks of the forms of VarProdVect on a table of bases.
template <class C>
void VerifieBases(const C& V1, const C& V2, int dim_premier)
{
  // dim_premier is the dimension of a derivative taken from the first base only. Later bases, and
  // the requirement of dimension 3, are left to the tests inside the ProdVec functions called
  // afterwards.
  if (V1.Dimension() != V2.Dimension() || dim_premier != V1.Dimension())
    Arret("\nErreur : dans le calcul de la variation du produit vectoriel de 2 vecteurs",
          "Util::VarProdVect( int toto, const Vecteur & v1, const Vecteur & v2, const Tableau <BaseB >& Dv) \n");
}

// Singular matrix: the message with the entries as read; the block is not touched.
[[noreturn]] void Singuliere3x3(const double m[3][3])
{
  std::cout << "\n erreur *** la matrice 3x3 est singuliere et ne peut pas etre inversee"
            << "\n m11= " << m[0][0] << " m12= " << m[0][1] << " m13= " << m[0][2]
            << "\n m21= " << m[1][0] << " m22= " << m[1][1] << " m23= " << m[1][2]
            << "\n m31= " << m[2][0] << " m32= " << m[2][1] << " m33= " << m[2][2];
  if (ParaGlob::NiveauImpression() > 5) std::cout << "\n Util::Inverse_mat3x3(listdouble9Iter & i9Iter)";
  // Unlike Arret, this leaves by exception, so a caller can catch the failure and carry on with
  // its matrix as it was.
  throw ErrInverseSinguliere();
}

// ligne: the location printed above print level 5.
[[noreturn]] void Singuliere2x2(const double m[2][2], const char* ligne)
{
  std::cout << "\n erreur *** la matrice 2x2 est singuliere et ne peut pas etre inversee"
            << "\n m11= " << m[0][0] << " m12= " << m[0][1] << "\n m21= " << m[1][0] << " m22= " << m[1][1];
  if (ParaGlob::NiveauImpression() > 5) std::cout << ligne;
  throw ErrInverseSinguliere();
}

// A pivot is unusable when negligible against the scale of its row, or not finite.
inline bool PivotNul(double u, double echelle)
{
  // The finiteness test is needed besides the comparison: a NaN makes <= false and an infinity
  // exceeds the threshold, so either would otherwise pass as a usable pivot. With <=, a pivot
  // exactly at the threshold is refused.
  return !std::isfinite(u) || Dabs(u) <= ConstMath::trespetit * echelle;
}

// Inverse of the 3x3 matrix m into inv (inv(i, k), row i, column k).
void Inverse3x3(const double m[3][3], double inv[3][3])
{
  // r holds the magnitude of each row as read and is never permuted, so later uses go through p:
  // r[p[i]] is the scale of the row now at position i.
  double r[3];
  for (int i = 0; i < 3; ++i)
  {
    r[i] = DabsMaX(m[i][0], m[i][1], m[i][2]);
    // A row of negligible entries is refused here, before its scale is inverted below.
    if (r[i] < ConstMath::trespetit) Singuliere3x3(m);
  }
  double a[3][3];
  double s[3];
  int p[3] = {0, 1, 2};  // original row of each position
  for (int i = 0; i < 3; ++i)
  {
    // Pivots are compared after multiplying by s, so a row with large entries overall does not win
    // merely by its size. The matrix itself is not scaled; a keeps the entries of m.
    s[i] = 1. / r[i];
    for (int j = 0; j < 3; ++j) a[i][j] = m[i][j];
  }
  // Moves a whole row with its scale factor and its original index. The three must stay together,
  // or the pivot choice, the thresholds and the right-hand sides would refer to different rows.
  auto echange = [&](int i, int j) {
    for (int k = 0; k < 3; ++k) std::swap(a[i][k], a[j][k]);
    std::swap(s[i], s[j]);
    std::swap(p[i], p[j]);
  };
  // first pivot: largest scaled value of column 1, ties to the upper row
  const double c1 = s[0] * Dabs(a[0][0]), c2 = s[1] * Dabs(a[1][0]), c3 = s[2] * Dabs(a[2][0]);
  // Strict comparisons give the tie rule. With scaled values 0.5, 1, 1 the first test holds and c2
  // < c3 fails, so piv is 1; with three equal values piv stays 0 and nothing moves.
  int piv;
  if (c1 < c2)
    piv = (c2 < c3) ? 2 : 1;
  else
    piv = (c1 < c3) ? 2 : 0;
  if (piv != 0) echange(0, piv);
  if (PivotNul(a[0][0], r[p[0]])) Singuliere3x3(m);
  // Elimination multipliers of column 1. They are kept outside a, whose entries are not
  // overwritten by the elimination, and are not const because the second exchange may swap them.
  double l21 = a[1][0] / a[0][0], l31 = a[2][0] / a[0][0];
  // Column 2 of the two lower rows after elimination, which are the candidates for the second
  // pivot.
  double w2 = a[1][1] - a[0][1] * l21, w3 = a[2][1] - a[0][1] * l31;
  // second pivot: rows 2 and 3 exchange only on a strictly larger scaled value
  if (s[2] * Dabs(w3) > s[1] * Dabs(w2))
  {
    // echange knows only a, s and p, so the multipliers and reduced values already computed for
    // these two rows have to be swapped by hand.
    echange(1, 2);
    std::swap(l21, l31);
    std::swap(w2, w3);
  }
  const double u22 = w2;
  if (PivotNul(u22, r[p[1]])) Singuliere3x3(m);
  const double l32 = w3 / u22;
  // Read after the possible exchange, so a[1] and l21 belong to the row finally chosen as second.
  const double u23 = a[1][2] - a[0][2] * l21;
  const double u33 = a[2][2] - a[0][2] * l31 - u23 * l32;
  // Last of the singularity checks. inv has not been written before this point, so a failure
  // leaves it untouched.
  if (PivotNul(u33, r[p[2]])) Singuliere3x3(m);
  for (int k = 0; k < 3; ++k)
  {
    // Column k of the inverse solves m x = e_k, with the right-hand side permuted like the rows.
    // If rows 1 and 2 were exchanged, p is {1, 0, 2} and k = 0 gives b = (0, 1, 0).
    const double b1 = (p[0] == k) ? 1. : 0., b2 = (p[1] == k) ? 1. : 0., b3 = (p[2] == k) ? 1. : 0.;
    // Forward substitution through the multipliers; the lines below then substitute backwards from
    // x3 to x1, so their order cannot change. The unknowns are not permuted, since only rows were
    // exchanged.
    const double y1 = b1, y2 = b2 - l21 * y1, y3 = b3 - l31 * y1 - l32 * y2;
    const double x3 = y3 / u33;
    const double x2 = (y2 - u23 * x3) / u22;
    const double x1 = (y1 - a[0][1] * x2 - a[0][2] * x3) / a[0][0];
    inv[0][k] = x1;
    inv[1][k] = x2;
    inv[2][k] = x3;
  }
}

// Inverse of the 2x2 matrix m into inv; ligne names the caller in the singular message.
void Inverse2x2(const double m[2][2], double inv[2][2], const char* ligne)
{
  // Same scaled elimination as Inverse3x3, written out for two rows. For {{1, 100}, {1, 1}} the
  // scales are 100 and 1, the scaled first column is 0.01 and 1, so the rows are exchanged; then l
  // = 1 and u22 = 100 - 1 = 99.
  const double r1 = DabsMaX(m[0][0], m[0][1]), r2 = DabsMaX(m[1][0], m[1][1]);
  if (r1 < ConstMath::trespetit || r2 < ConstMath::trespetit) Singuliere2x2(m, ligne);
  double a[2][2] = {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}};
  // e1 and e2 are the row scales used as pivot thresholds. They are swapped with the rows, so no
  // index table is needed here.
  double s1 = 1. / r1, s2 = 1. / r2, e1 = r1, e2 = r2;
  bool echange = false;
  if (s2 * Dabs(a[1][0]) > s1 * Dabs(a[0][0]))
  {
    std::swap(a[0][0], a[1][0]);
    std::swap(a[0][1], a[1][1]);
    std::swap(s1, s2);
    std::swap(e1, e2);
    echange = true;
  }
  if (PivotNul(a[0][0], e1)) Singuliere2x2(m, ligne);
  const double l = a[1][0] / a[0][0];
  const double u22 = a[1][1] - a[0][1] * l;
  if (PivotNul(u22, e2)) Singuliere2x2(m, ligne);
  for (int k = 0; k < 2; ++k)
  {
    double b1 = (k == 0) ? 1. : 0., b2 = (k == 1) ? 1. : 0.;
    // The unit right-hand side must follow the row exchange. In the example above, k = 0 becomes b
    // = (0, 1), giving x2 = 1/99 and x1 = -1/99, the first column of the inverse.
    if (echange) std::swap(b1, b2);
    const double y2 = b2 - l * b1;
    const double x2 = y2 / u22;
    const double x1 = (b1 - a[0][1] * x2) / a[0][0];
    inv[0][k] = x1;
    inv[1][k] = x2;
  }
}

}  // namespace

// ------------------------------------------------------------------ cross products

Coordonnee Util::ProdVec_coor(const Coordonnee& V1, const Coordonnee& V2)
{
  if (V1.Dimension() != V2.Dimension())
    Arret("\nErreur : la taille des deux Coordonnees n'est pas identiques  !\n",
          "Util::ProdVec(const Coordonnee & v1, const Coordonnee & v2) \n");
  // The dimensions are already known to be equal, so testing V1 alone covers V2.
  if (V1.Dimension() != 3)
    Arret("\nErreur : la taille des deux vecteur est differente de trois  !\n", "Util::ProdVec(Vecteur & v1,Vecteur & v2) \n");
  return Coordonnee(V1(2) * V2(3) - V1(3) * V2(2), V1(3) * V2(1) - V1(1) * V2(3), V1(1) * V2(2) - V1(2) * V2(1));
}

CoordonneeH Util::ProdVec_coorH(const CoordonneeH& V1, const CoordonneeH& V2)
{
  const char* ligne = "Util::ProdVec_coorH( const CoordonneeH & v1, const CoordonneeH & v2) \n";
  if (V1.Dimension() != V2.Dimension())
    Arret("\nErreur : la taille des deux CoordonneesH n'est pas identiques  !\n", ligne);
  if (V1.Dimension() != 3) Arret("\nErreur : la taille des deux CoordonneesH est differente de trois  !\n", ligne);
  return CoordonneeH(V1(2) * V2(3) - V1(3) * V2(2), V1(3) * V2(1) - V1(1) * V2(3), V1(1) * V2(2) - V1(2) * V2(1));
}

CoordonneeB Util::ProdVec_coorB(const CoordonneeB& V1, const CoordonneeB& V2)
{
  const char* ligne = "Util::ProdVec_coorB( const CoordonneeB & v1, const CoordonneeB & v2) \n";
  if (V1.Dimension() != V2.Dimension())
    Arret("\nErreur : la taille des deux CoordonneesB n'est pas identiques  !\n", ligne);
  if (V1.Dimension() != 3) Arret("\nErreur : la taille des deux CoordonneesB est differente de trois  !\n", ligne);
  return CoordonneeB(V1(2) * V2(3) - V1(3) * V2(2), V1(3) * V2(1) - V1(1) * V2(3), V1(1) * V2(2) - V1(2) * V2(1));
}

// Takes two B vectors but returns the product as a plain Coordonnee, for results used without a
// variance. VarProdVect_coorBN relies on it.
Coordonnee Util::ProdVec_coorBN(const CoordonneeB& V1, const CoordonneeB& V2)
{
  const char* ligne = "Util::ProdVec_coorBN( const CoordonneeB & v1, const CoordonneeB & v2) \n";
  if (V1.Dimension() != V2.Dimension())
    Arret("\nErreur : la taille des deux CoordonneesB n'est pas identiques  !\n", ligne);
  if (V1.Dimension() != 3) Arret("\nErreur : la taille des deux CoordonneesB est differente de trois  !\n", ligne);
  return Coordonnee(V1(2) * V2(3) - V1(3) * V2(2), V1(3) * V2(1) - V1(1) * V2(3), V1(1) * V2(2) - V1(2) * V2(1));
}

// ------------------------------------------------------------------ determinants

double Util::Determinant(const Coordonnee& V1, const Coordonnee& V2, const Coordonnee& V3)
{
  if (V1.Dimension() != 3 || V2.Dimension() != 3 || V3.Dimension() != 3)
    Arret("\nErreur : la taille des trois Coordonee est differente de trois  !\n",
          "Util::Determinant(Coordonnee & v1,Coordonnee & v2,Coordonnee & v3)\n");
  // Triple product (V1 ^ V2) . V3, hence a signed volume: (1,0,0), (0,1,0), (0,0,2) gives 2, and
  // swapping two of the vectors gives -2.
  return ProdVec_coor(V1, V2) * V3;
}

double Util::DeterminantB(const CoordonneeB& V1, const CoordonneeB& V2, const CoordonneeB& V3)
{
  if (V1.Dimension() != 3 || V2.Dimension() != 3 || V3.Dimension() != 3)
    Arret("\nErreur : la taille des trois Coordonee est differente de trois  !\n",
          "Util::DeterminantB(CoordonneeB & v1,CoordonneeB & v2,CoordonneeB & v3)\n");
  return ProdVec_coorB(V1, V2).ScalBB(V3);
}

double Util::Determinant(const Coordonnee& V1, const Coordonnee& V2)
{
  const int d1 = V1.Dimension(), d2 = V2.Dimension();
  if (d1 < 2 || d1 > 3 || d2 < 2 || d2 > 3)
    Arret("\nErreur : la dimension des deux Coordonnees est differente de trois et deux  !\n",
          "Util::Determinant(Coordonnee & v1,Coordonnee & v2)\n");
  // The area is signed in dimension 2 but not in dimension 3, where it is a norm. For V1 = (0,1)
  // and V2 = (1,0) this line gives -1; the same vectors with a zero third component give +1.
  if (d1 == 2) return V1(1) * V2(2) - V1(2) * V2(1);
  return ProdVec_coor(V1, V2).Norme();
}

double Util::DeterminantB(const CoordonneeB& V1, const CoordonneeB& V2)
{
  const int d1 = V1.Dimension(), d2 = V2.Dimension();
  if (d1 < 2 || d1 > 3 || d2 < 2 || d2 > 3)
    Arret("\nErreur : la dimension des deux Coordonnees est differente de trois et deux  !\n",
          "Util::DeterminantB(CoordonneeB & v1,CoordonneeB & v2)\n");
  if (d1 == 2) return V1(1) * V2(2) - V1(2) * V2(1);
  return ProdVec_coorB(V1, V2).Norme();
}

// With a single vector the measure is its length, so it carries no orientation sign.
double Util::Determinant(const Coordonnee& v) { return v.Norme(); }

double Util::DeterminantB(const CoordonneeB& v) { return v.Norme(); }

double Util::ProduitMixte(const BaseB& b)
{
  // The number of vectors selects a length, an area or a volume. The sign is kept for three
  // vectors, and for two vectors in dimension 2.
  switch (b.NbVecteur())
  {
    case 1: return DeterminantB(b(1));
    case 2: return DeterminantB(b(1), b(2));
    case 3: return DeterminantB(b(1), b(2), b(3));
    default:
      std::cout << "\n nombre de vecteur de la base non correcte : " << b.NbVecteur()
                << "\n double Util::ProduitMixte(const BaseB & tab_v )";
      Sortie(1);
  }
}

// ------------------------------------------------------------------ unit vectors

Vecteur Util::VarUnVect(const Vecteur& V, const Vecteur& dV, double n)
{
  // Derivative of V / |V|, where n must be the norm of V and non-zero; neither is tested. With V =
  // (2,0,0), dV = (1,1,0) and n = 2, this is (0.5,0.5,0) - (2,0,0) * 2/8 = (0,0.5,0): the part of
  // dV along V vanishes.
  return dV / n - V * ((V * dV) / (n * n * n));
}

Coordonnee Util::VarUnVect_coor(const Coordonnee& V, const Coordonnee& dV, double n)
{
  return dV / n - V * ((V * dV) / (n * n * n));
}

CoordonneeB Util::VarUnVect_coorB(const CoordonneeB& V, const CoordonneeB& dV, double n)
{
  return dV / n - V * (V.ScalBB(dV) / (n * n * n));
}

CoordonneeH Util::VarUnVect_coorH(const CoordonneeH& V, const CoordonneeH& dV, double n)
{
  return dV / n - V * (V.ScalHH(dV) / (n * n * n));
}

// res is resized to one entry per derivative, so its former size does not matter, and is returned
// by reference for chaining.
Tableau<Vecteur>& Util::VarUnVect(const Vecteur& V, const Tableau<Vecteur>& dV, double n, Tableau<Vecteur>& res)
{
  const int nb = dV.Taille();
  res.Change_taille(nb);
  const double n3 = n * n * n;
  for (int k = 1; k <= nb; ++k) res(k) = dV(k) / n - V * ((V * dV(k)) / n3);
  return res;
}

Tableau<Vecteur> Util::VarUnVect(const Vecteur& V, const Tableau<Vecteur>& dV, double n)
{
  Tableau<Vecteur> res(dV.Taille());
  VarUnVect(V, dV, n, res);
  return res;
}

Tableau<Coordonnee>& Util::VarUnVect_coor(const Coordonnee& V, const Tableau<Coordonnee>& dV, double n,
                                          Tableau<Coordonnee>& res)
{
  const int nb = dV.Taille();
  res.Change_taille(nb);
  const double n3 = n * n * n;
  for (int k = 1; k <= nb; ++k) res(k) = dV(k) / n - V * ((V * dV(k)) / n3);
  return res;
}

Tableau<Coordonnee> Util::VarUnVect_coor(const Coordonnee& V, const Tableau<Coordonnee>& dV, double n)
{
  Tableau<Coordonnee> res(dV.Taille());
  VarUnVect_coor(V, dV, n, res);
  return res;
}

Tableau<CoordonneeB>& Util::VarUnVect_coorB(const CoordonneeB& V, const Tableau<CoordonneeB>& dV, double n,
                                            Tableau<CoordonneeB>& res)
{
  const int nb = dV.Taille();
  res.Change_taille(nb);
  const double n3 = n * n * n;
  for (int k = 1; k <= nb; ++k) res(k) = dV(k) / n - V * (V.ScalBB(dV(k)) / n3);
  return res;
}

Tableau<CoordonneeB> Util::VarUnVect_coorB(const CoordonneeB& V, const Tableau<CoordonneeB>& dV, double n)
{
  Tableau<CoordonneeB> res(dV.Taille());
  VarUnVect_coorB(V, dV, n, res);
  return res;
}

Tableau<Coordonnee>& Util::VarUnVect_coorBN(const CoordonneeB& V, const Tableau<BaseB>& dV, double n,
                                            Tableau<Coordonnee>& res)
{
  const int nb = dV.Taille();
  res.Change_taille(nb);
  const double n3 = n * n * n;
  // V seen as a plain Coordonnee, so that it can be multiplied with the plain vectors returned by
  // Coordo.
  const Coordonnee vue = V.Coor_const();
  for (int k = 1; k <= nb; ++k)
  {
    // Only the first vector of each base is used as the derivative of V.
    const Coordonnee& d = dV(k).Coordo(1);
    res(k) = d / n - vue * ((vue * d) / n3);
  }
  return res;
}

// ------------------------------------------------------------------ cross-product derivatives

Tableau<Coordonnee>& Util::VarProdVect_coor(const Coordonnee& V1, const Coordonnee& V2,
                                            const Tableau<Coordonnee>& dV1, const Tableau<Coordonnee>& dV2,
                                            Tableau<Coordonnee>& res)
{
  // a single derivative is valid: entry 2 is compared only when it exists
  if (V1.Dimension() != V2.Dimension() || dV1.Taille() != dV2.Taille() || dV1.Taille() == 0 ||
      dV1(1).Dimension() != V1.Dimension() || (dV1.Taille() > 1 && dV1(1).Dimension() != dV1(2).Dimension()))
    Arret("\nErreur : dans le calcul de la variation du produit vectoriel de 2 vecteurs",
          "Util::VarProdVect_coor(Coordonnee & v1,Coordonnee & v2,Tableau <Coordonnee >& Dv1,Tableau <Coordonnee >& Dv2)\n");
  // Product rule: d(V1 ^ V2) = dV1 ^ V2 + V1 ^ dV2. The order of the factors matters because the
  // cross product changes sign when they are swapped. Entries not compared above still meet the
  // dimension tests of ProdVec_coor.
  const int nb = dV1.Taille();
  res.Change_taille(nb);
  for (int k = 1; k <= nb; ++k) res(k) = ProdVec_coor(dV1(k), V2) + ProdVec_coor(V1, dV2(k));
  return res;
}

Tableau<Coordonnee> Util::VarProdVect_coor(const Coordonnee& V1, const Coordonnee& V2,
                                           const Tableau<Coordonnee>& dV1, const Tableau<Coordonnee>& dV2)
{
  Tableau<Coordonnee> res(dV1.Taille());
  VarProdVect_coor(V1, V2, dV1, dV2, res);
  return res;
}

// Here one table carries both derivatives: in each base, vector 1 is the derivative of V1 and
// vector 2 that of V2.
Tableau<Coordonnee>& Util::VarProdVect_coor(const Coordonnee& V1, const Coordonnee& V2, const Tableau<BaseB>& dV,
                                            Tableau<Coordonnee>& res)
{
  // Entry 1 is read before the size of the table is looked at, so dV must hold at least one base.
  VerifieBases(V1, V2, dV(1).Coordo(1).Dimension());
  const int nb = dV.Taille();
  res.Change_taille(nb);
  for (int k = 1; k <= nb; ++k) res(k) = ProdVec_coor(dV(k).Coordo(1), V2) + ProdVec_coor(V1, dV(k).Coordo(2));
  return res;
}

Tableau<Coordonnee> Util::VarProdVect_coor(const Coordonnee& V1, const Coordonnee& V2, const Tableau<BaseB>& dV)
{
  Tableau<Coordonnee> res(dV.Taille());
  VarProdVect_coor(V1, V2, dV, res);
  return res;
}

Tableau<CoordonneeB>& Util::VarProdVect_coorB(const CoordonneeB& V1, const CoordonneeB& V2,
                                              const Tableau<BaseB>& dV, Tableau<CoordonneeB>& res)
{
  VerifieBases(V1, V2, dV(1)(1).Dimension());
  const int nb = dV.Taille();
  res.Change_taille(nb);
  for (int k = 1; k <= nb; ++k) res(k) = ProdVec_coorB(dV(k)(1), V2) + ProdVec_coorB(V1, dV(k)(2));
  return res;
}

Tableau<CoordonneeB> Util::VarProdVect_coorB(const CoordonneeB& V1, const CoordonneeB& V2, const Tableau<BaseB>& dV)
{
  Tableau<CoordonneeB> res(dV.Taille());
  VarProdVect_coorB(V1, V2, dV, res);
  return res;
}

Tableau<Coordonnee>& Util::VarProdVect_coorBN(const CoordonneeB& V1, const CoordonneeB& V2,
                                              const Tableau<BaseB>& dV, Tableau<Coordonnee>& res)
{
  VerifieBases(V1, V2, dV(1)(1).Dimension());
  const int nb = dV.Taille();
  res.Change_taille(nb);
  for (int k = 1; k <= nb; ++k) res(k) = ProdVec_coorBN(dV(k)(1), V2) + ProdVec_coorBN(V1, dV(k)(2));
  return res;
}

// ------------------------------------------------------------------ norms

Tableau<double> Util::VarNorme(const Tableau<Coordonnee>& dV, const Coordonnee& V, const double& n)
{
  // The derivative of |V| is V . dV / |V|, with n supplied as the norm of V. For V = (3,4,0), n =
  // 5 and dV = (1,0,0) it is 3/5 = 0.6.
  Tableau<double> res(dV.Taille());
  // For a negligible norm the division is skipped, and the entries stay as the Tableau constructor
  // set them.
  if (n >= ConstMath::trespetit)
  {
    const double inv = 1. / n;
    for (int k = 1; k <= dV.Taille(); ++k) res(k) = (V * dV(k)) * inv;
  }
  return res;
}

Tableau<double> Util::VarNorme(const Tableau<Vecteur>& dV, const Vecteur& V, const double& n)
{
  Tableau<double> res(dV.Taille());
  if (n >= ConstMath::trespetit)
  {
    const double inv = 1. / n;
    for (int k = 1; k <= dV.Taille(); ++k) res(k) = (V * dV(k)) * inv;
  }
  return res;
}

// ------------------------------------------------------------------ small inverses

void Util::Inverse_mat3x3(ListeReels<Reels9>::iterator& i9Iter)
{
  double* t = i9Iter->val;
  // The nine components are stored row by row. They are copied first and t is written only after
  // Inverse3x3 returns, so an exception leaves the block as it was.
  const double m[3][3] = {{t[0], t[1], t[2]}, {t[3], t[4], t[5]}, {t[6], t[7], t[8]}};
  double inv[3][3];
  Inverse3x3(m, inv);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[3 * i + j] = inv[i][j];
}

void Util::Inverse_mat3x3(ListeReels<Reels6>::iterator& i6Iter)
{
  double* t = i6Iter->val;
  // Symmetric storage: slots 0 to 2 hold the diagonal, 3 the term (1,2), 4 the term (2,3) and 5
  // the term (1,3).
  const double m[3][3] = {{t[0], t[3], t[5]}, {t[3], t[1], t[4]}, {t[5], t[4], t[2]}};
  double inv[3][3];
  Inverse3x3(m, inv);
  // column by column into the slots; a shared slot keeps the value written last
  t[0] = inv[0][0]; t[3] = inv[1][0]; t[5] = inv[2][0];
  // These writes replace the lower-triangle values of slots 3, 5 and 4, so the upper triangle of
  // the computed inverse is what remains. The two can differ by rounding.
  t[3] = inv[0][1]; t[1] = inv[1][1]; t[4] = inv[2][1];
  t[5] = inv[0][2]; t[4] = inv[1][2]; t[2] = inv[2][2];
}

void Util::Inverse_mat2x2(ListeReels<Reels4>::iterator& i4Iter)
{
  double* t = i4Iter->val;
  // Storage is diagonal first, then (2,1) in slot 2 and (1,2) in slot 3, not row by row. The
  // matrix {{1, 100}, {1, 1}} is held as {1, 1, 1, 100}, and its inverse comes back as {-1/99,
  // -1/99, 1/99, 100/99}.
  const double m[2][2] = {{t[0], t[3]}, {t[2], t[1]}};
  double inv[2][2];
  Inverse2x2(m, inv, "\n Util::Inverse_mat2x2(listdouble4Iter & i4Iter)");
  t[0] = inv[0][0];
  t[1] = inv[1][1];
  t[2] = inv[1][0];
  t[3] = inv[0][1];
}

void Util::Inverse_mat2x2(ListeReels<Reels3>::iterator& i3Iter)
{
  double* t = i3Iter->val;
  // Slot 2 serves both off-diagonal terms of the symmetric matrix.
  const double m[2][2] = {{t[0], t[2]}, {t[2], t[1]}};
  double inv[2][2];
  Inverse2x2(m, inv, "\n Util::Inverse_mat2x2(listdouble3Iter & i3Iter)");
  t[0] = inv[0][0];
  t[1] = inv[1][1];
  t[2] = inv[1][0];
  // As in the six-component form, the upper term is written last and is the one kept.
  t[2] = inv[0][1];
}
