#ifndef TENSEUR3BH_H
#define TENSEUR3BH_H

// Mixed three-dimensional BH tensor A_i^j, code 3. Nine stored components in a block of
// listdouble9(), row by row (the first index is the row). Temporaries returned by
// reference are valid until the next LibereTenseur() or the next assignment of their
// variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Mat_pleine;
template <class T> class Tableau;
class Coordonnee;
class Tenseur2BH;

class Tenseur3BH : public TenseurBH
{
 public:
  // Zero tensor.
  Tenseur3BH();
  // Every component x.
  explicit Tenseur3BH(double x);
  // Components row by row: 11, 12, 13, 21, 22, 23, 31, 32, 33.
  Tenseur3BH(double x11, double x12, double x13, double x21, double x22, double x23,
             double x31, double x32, double x33);
  // From a tensor of code 3; another code stops the run.
  Tenseur3BH(const TenseurBH& B);
  // Copy, with a block of its own.
  Tenseur3BH(const Tenseur3BH& B);
  // Gives the block back.
  ~Tenseur3BH() override;
  // Assignment through the virtual operator= (so it frees the BH temporaries).
  Tenseur3BH& operator=(const Tenseur3BH& B);

  void Inita(double x) override;
  TenseurBH& operator+(const TenseurBH& B) const override;
  void operator+=(const TenseurBH& B) override;
  TenseurBH& operator-(const TenseurBH& B) const override;
  TenseurBH& operator-() const override;
  void operator-=(const TenseurBH& B) override;
  TenseurBH& operator=(const TenseurBH& B) override;
  TenseurBH& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurBH& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A_i^j v_j; v must have dimension 3.
  CoordonneeB operator*(const CoordonneeB& v) const override;
  // Codes 3 and -3: a Tenseur_ns3BB.
  TenseurBB& operator*(const TenseurBB& B) const override;
  // A Tenseur3BH.
  TenseurBH& operator*(const TenseurBH& B) const override;
  double operator&&(const TenseurBH& B) const override;
  bool operator==(const TenseurBH& B) const override;
  bool operator!=(const TenseurBH& B) const override;
  // A Tenseur3BH, by CRAMER or LU_EQUILIBRE.
  TenseurBH& Inverse() const override;
  double Trace() const override;
  double II() const override;
  double III() const override;
  double Det() const override;
  // The three eigenvalues of the component matrix, in decreasing order, to round-off of
  // the tensor's scale, multiple roots included (cubic of the scaled deviator, its most
  // isolated root polished, the two others from the 2x2 block left by it). cas: 0 all
  // equal (or spherical tensor), 1 distinct, 2 the first two equal, 3 the last two
  // equal, equality being judged relative to the largest component. Registers nothing.
  Coordonnee ValPropre(int& cas) const override;
  // The same, and the columns of mat (3 x 3, else the run stops) receive the unit
  // eigenvectors, column k for eigenvalue k; orthonormal for a symmetric component matrix.
  // A spherical tensor gives the identity and cas 0. When the ranks of A - lambda I
  // contradict cas, cas is -1 and mat and the returned eigenvalues are zero.
  Coordonnee ValPropre(int& cas, Mat_pleine& mat) const;
  // V(1..3): the eigenvectors of the eigenvalues valPropres (decreasing, else the run
  // stops) whose code is cas, both as ValPropre(cas) gave them. A spherical tensor with cas
  // other than 0 writes an error, sets cas to -1 and leaves three zero vectors; cas
  // becomes -1 as well when the ranks contradict it.
  void VecteursPropres(const Coordonnee& valPropres, int& cas, Tableau<Coordonnee>& V) const;
  // Codes 1, 2 (upper-left block) and 3 (assignment).
  void Affectation_trans_dimension(const TenseurBH& B, bool plusZero) override;
  // A Tenseur3HB.
  TenseurHB& Transpose() const override;
  void PermuteHautBas() override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21, 12 from a 2D tensor; plusZero zeroes the other five.
  void Affectation_2D_a_3D(const Tenseur2BH& B, bool plusZero);
  // First and second index of stored position n (1 to 9).
  static int idx_i(int n);
  static int idx_j(int n);
  // Stored position of (i, j).
  static int OdVect(int i, int j);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b, A(i,j) = a(i) b(j); both of dimension 3.
  static TenseurBH& Prod_tensoriel(const CoordonneeB& a, const CoordonneeH& b);

 private:
  std::list<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur3BH& A);
std::istream& operator>>(std::istream& entree, Tenseur3BH& A);

#endif
