#ifndef UTIL_H
#define UTIL_H

// Geometric utilities without state: cross products, determinants, derivatives of a unit
// vector, of a cross product and of a norm, and in-place inverses of the small matrices
// held in the tensor component blocks. Covariant and contravariant points are taken as
// plain lists of numbers (no metric, no Jacobian). Every refusal prints its message on
// standard output and stops the run through Sortie(1).

#include "containers/Tableau.h"
#include "geometry/Reels.h"

class BaseB;
class Coordonnee;
class CoordonneeB;
class CoordonneeH;
class Vecteur;

class Util
{
 public:
  // Cross products of two 3D points (same dimension, which must be 3).
  static Coordonnee ProdVec_coor(const Coordonnee& V1, const Coordonnee& V2);
  static CoordonneeH ProdVec_coorH(const CoordonneeH& V1, const CoordonneeH& V2);
  static CoordonneeB ProdVec_coorB(const CoordonneeB& V1, const CoordonneeB& V2);
  // The covariant cross product given as a plain point.
  static Coordonnee ProdVec_coorBN(const CoordonneeB& V1, const CoordonneeB& V2);

  // (V1 x V2) . V3 of three 3D points.
  static double Determinant(const Coordonnee& V1, const Coordonnee& V2, const Coordonnee& V3);
  static double DeterminantB(const CoordonneeB& V1, const CoordonneeB& V2, const CoordonneeB& V3);
  // 2D: V1(1) V2(2) - V1(2) V2(1); 3D: the norm of V1 x V2 (the dimension of V1 decides).
  static double Determinant(const Coordonnee& V1, const Coordonnee& V2);
  static double DeterminantB(const CoordonneeB& V1, const CoordonneeB& V2);
  // The norm of v.
  static double Determinant(const Coordonnee& v);
  static double DeterminantB(const CoordonneeB& v);
  // DeterminantB of the 1, 2 or 3 vectors of b.
  static double ProduitMixte(const BaseB& b);

  // Derivative of V / n given the derivative dV of V and its norm n (not recomputed):
  // dV / n - V (V . dV) / n^3.
  static Vecteur VarUnVect(const Vecteur& V, const Vecteur& dV, double n);
  static Coordonnee VarUnVect_coor(const Coordonnee& V, const Coordonnee& dV, double n);
  static CoordonneeB VarUnVect_coorB(const CoordonneeB& V, const CoordonneeB& dV, double n);
  static CoordonneeH VarUnVect_coorH(const CoordonneeH& V, const CoordonneeH& dV, double n);
  // The same for every entry of a table of derivatives: a new table, or res resized
  // (Change_taille) and filled, returned by reference.
  static Tableau<Vecteur> VarUnVect(const Vecteur& V, const Tableau<Vecteur>& dV, double n);
  static Tableau<Coordonnee> VarUnVect_coor(const Coordonnee& V, const Tableau<Coordonnee>& dV, double n);
  static Tableau<CoordonneeB> VarUnVect_coorB(const CoordonneeB& V, const Tableau<CoordonneeB>& dV, double n);
  static Tableau<Vecteur>& VarUnVect(const Vecteur& V, const Tableau<Vecteur>& dV, double n, Tableau<Vecteur>& res);
  static Tableau<Coordonnee>& VarUnVect_coor(const Coordonnee& V, const Tableau<Coordonnee>& dV, double n,
                                             Tableau<Coordonnee>& res);
  static Tableau<CoordonneeB>& VarUnVect_coorB(const CoordonneeB& V, const Tableau<CoordonneeB>& dV, double n,
                                               Tableau<CoordonneeB>& res);
  // Entry k uses the first vector of the k-th base as derivative; plain results.
  static Tableau<Coordonnee>& VarUnVect_coorBN(const CoordonneeB& V, const Tableau<BaseB>& dV, double n,
                                               Tableau<Coordonnee>& res);

  // Derivatives of V1 x V2: entry k is dV1(k) x V2 + V1 x dV2(k).
  static Tableau<Coordonnee> VarProdVect_coor(const Coordonnee& V1, const Coordonnee& V2,
                                              const Tableau<Coordonnee>& dV1, const Tableau<Coordonnee>& dV2);
  static Tableau<Coordonnee>& VarProdVect_coor(const Coordonnee& V1, const Coordonnee& V2,
                                               const Tableau<Coordonnee>& dV1, const Tableau<Coordonnee>& dV2,
                                               Tableau<Coordonnee>& res);
  // The same with the derivatives given as vectors 1 and 2 of the k-th base.
  static Tableau<Coordonnee> VarProdVect_coor(const Coordonnee& V1, const Coordonnee& V2, const Tableau<BaseB>& dV);
  static Tableau<Coordonnee>& VarProdVect_coor(const Coordonnee& V1, const Coordonnee& V2, const Tableau<BaseB>& dV,
                                               Tableau<Coordonnee>& res);
  static Tableau<CoordonneeB> VarProdVect_coorB(const CoordonneeB& V1, const CoordonneeB& V2, const Tableau<BaseB>& dV);
  static Tableau<CoordonneeB>& VarProdVect_coorB(const CoordonneeB& V1, const CoordonneeB& V2,
                                                 const Tableau<BaseB>& dV, Tableau<CoordonneeB>& res);
  static Tableau<Coordonnee>& VarProdVect_coorBN(const CoordonneeB& V1, const CoordonneeB& V2,
                                                 const Tableau<BaseB>& dV, Tableau<Coordonnee>& res);

  // Derivatives of the norm n of V: entry k is (V . dV(k)) / n; all 0 when n < 1e-16.
  static Tableau<double> VarNorme(const Tableau<Coordonnee>& dV, const Coordonnee& V, const double& n);
  static Tableau<double> VarNorme(const Tableau<Vecteur>& dV, const Vecteur& V, const double& n);

  // In-place inverses of the block at the given position of its pool, by Gauss
  // elimination with scaled partial pivoting. A singular matrix (a negligible row, or a
  // negligible or non-finite pivot) prints the matrix and throws ErrInverseSinguliere; the
  // block is unchanged.
  static void Inverse_mat2x2(ListeReels<Reels3>::iterator& i3Iter);  // symmetric: m11, m22, m12
  static void Inverse_mat2x2(ListeReels<Reels4>::iterator& i4Iter);  // m11, m22, m21, m12
  static void Inverse_mat3x3(ListeReels<Reels6>::iterator& i6Iter);  // symmetric: m11, m22, m33, m21, m32, m31
  static void Inverse_mat3x3(ListeReels<Reels9>::iterator& i9Iter);  // row by row
};

#endif
