#ifndef MATHUTIL2_H
#define MATHUTIL2_H

// Operations on small vectors and matrices: unit vectors orthogonal to a given vector (a
// basis of the plane normal to it in 3D, its quarter turn in 2D), the rank of a singular
// 3x3 matrix and changes of basis of covariant and contravariant points. Components are taken as plain
// numbers (no metric), for plain, covariant and contravariant points alike. Every
// refusal prints its message on standard output and stops the run through Sortie(1).

class Coordonnee;
class CoordonneeB;
class CoordonneeH;
class Mat_pleine;
template <class T> class Tableau;

class MathUtil2
{
 public:
  // V2 and V3 become unit vectors orthogonal to V1 and to each other; all three of
  // dimension 3, V1 not zero. (V1, V2, V3) is right-handed only when the order of the
  // components of V1 by decreasing magnitude is a cyclic order of (1, 2, 3).
  static void Def_vecteurs_plan(const Coordonnee& V1, Coordonnee& V2, Coordonnee& V3);
  static void Def_vecteurs_plan(const CoordonneeB& V1, CoordonneeB& V2, CoordonneeB& V3);
  static void Def_vecteurs_plan(const CoordonneeH& V1, CoordonneeH& V2, CoordonneeH& V3);
  // V2 becomes V1 / |V1| turned a quarter turn: (-u2, u1); both of dimension 2.
  static void Def_vecteurs_plan(const Coordonnee& V1, Coordonnee& V2);
  static void Def_vecteurs_plan(const CoordonneeB& V1, CoordonneeB& V2);
  static void Def_vecteurs_plan(const CoordonneeH& V1, CoordonneeH& V2);

  // Three eigenvectors of the 3x3 matrix A whose eigenvalues VP(1) >= VP(2) >= VP(3) are
  // known, found through the rank of A - lambda I. cas gives the multiplicity (0 all equal,
  // 1 distinct, 2 first two equal, 3 last two equal); an inconsistency between cas and the
  // ranks is printed and sets cas to -1. Each vector is checked against its eigenvalue.
  // For a non-symmetric A each vector is a null vector of A - lambda I; for a symmetric one
  // the third is the cross product of the two first.
  static Tableau<Coordonnee> V_Propres3x3(const Mat_pleine& A, const Coordonnee& VP, int& cas);
  // Rank (0, 1 or 2) of a 3x3 matrix expected singular, by elimination with an absolute
  // threshold of 1e-12; B is replaced by its reduced form (a regular matrix gives 2).
  static int CalculRangMatrice3x3Singuliere(Mat_pleine& B);
  // Ap_B(i) = sum over j of beta(i,j) A_B(j); beta square of A_B's dimension, Ap_B of at
  // least that dimension.
  static void ChBase(const CoordonneeB& A_B, const Mat_pleine& beta, CoordonneeB& Ap_B);
  // Ap_H(i) = sum over j of gamma(i,j) A_H(j).
  static void ChBase(const CoordonneeH& A_H, const Mat_pleine& gamma, CoordonneeH& Ap_H);
};

#endif
