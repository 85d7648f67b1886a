#ifndef TENSEUR3HH_H
#define TENSEUR3HH_H

// Symmetric three-dimensional HH tensor, code 3. Six stored components in a block of
// listdouble6(), order 11, 22, 33, 21, 32, 31; (i,j) and (j,i) share one slot.
// Temporaries returned by reference are valid until the next LibereTenseur() or the
// next assignment (or += / -= of a Tenseur3HH) into an HH tensor.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur2HH;
class Tenseur_ns3HH;

class Tenseur3HH : public TenseurHH
{
 public:
  // Zero tensor.
  Tenseur3HH();
  // Every component x.
  explicit Tenseur3HH(double x);
  // Components in storage order 11, 22, 33, 21, 32, 31.
  Tenseur3HH(double x11, double x22, double x33, double x21, double x32, double x31);
  // From a tensor of code 3, or of code -3 whose symmetric part is taken (an argument
  // that is not symmetric within 1e-7 of its largest component stops the run).
  Tenseur3HH(const TenseurHH& B);
  // Copy, with a block of its own.
  Tenseur3HH(const Tenseur3HH& B);
  // Gives the block back.
  ~Tenseur3HH() override;
  // Assignments through the virtual operator= (so they free the HH temporaries).
  Tenseur3HH& operator=(const Tenseur3HH& B);
  Tenseur3HH& operator=(const Tenseur_ns3HH& B);

  void Inita(double x) override;
  // Code 3: a Tenseur3HH; code -3: B + this, a Tenseur_ns3HH.
  TenseurHH& operator+(const TenseurHH& B) const override;
  // Adds B (its symmetric part for code -3), then frees the HH temporaries.
  void operator+=(const TenseurHH& B) override;
  TenseurHH& operator-() const override;
  // Code 3: a Tenseur3HH; code -3: a Tenseur_ns3HH.
  TenseurHH& operator-(const TenseurHH& B) const override;
  // Subtracts B (its symmetric part for code -3), then frees the HH temporaries.
  void operator-=(const TenseurHH& B) override;
  // Copies B (its symmetric part for code -3), then frees the HH temporaries.
  TenseurHH& operator=(const TenseurHH& B) override;
  TenseurHH& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurHH& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A^ij v_j; v must have dimension 3.
  CoordonneeH operator*(const CoordonneeB& v) const override;
  // Code 3 only: a Tenseur_ns3HH.
  TenseurHH& operator*(const TenseurBH& B) const override;
  // Codes 3 and -3: a Tenseur3HB.
  TenseurHB& operator*(const TenseurBB& B) const override;
  // Both symmetric: inline, summed in the order of the general path (row by row of this
  // times column of B).
  double operator&&(const TenseurBB& B) const override
  {
    if (B.Dimension() != 3) return Contraction_generale(B);
    return Contraction_sym3(t, B.t);
  }
  bool operator==(const TenseurHH& B) const override;
  bool operator!=(const TenseurHH& B) const override;
  double Det() const override;
  // A Tenseur3BB, by CRAMER or LU_EQUILIBRE.
  TenseurBB& Inverse() const override;
  // Codes 1, 2, -2 (upper-left block), 3 and -3 (assignment).
  void Affectation_trans_dimension(const TenseurHH& B, bool plusZero) override;
  TenseurHH& Transpose() const override;
  double MaxiComposante() const override;
  TenseurBB& Baisse2Indices() const override;
  TenseurBH& BaissePremierIndice() const override;
  TenseurHB& BaisseDernierIndice() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21 from a 2D tensor; plusZero zeroes 33, 32, 31.
  void Affectation_2D_a_3D(const Tenseur2HH& B, bool plusZero);
  // First and second index of stored position n (1 to 6).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b: a Tenseur3HH when a == b, else a Tenseur_ns3HH; both of dimension 3.
  static TenseurHH& Prod_tensoriel(const CoordonneeH& a, const CoordonneeH& b);

 private:
  // && for every other operand (code -3, or a wrong dimension: Message).
  double Contraction_generale(const TenseurBB& B) const;
  friend class Tenseur3BB;  // its Inverse works in this class's block
  std::list<Reels6>::iterator bloc;  // the tensor's block in listdouble6()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur3HH& A);
std::istream& operator>>(std::istream& entree, Tenseur3HH& A);

#endif
