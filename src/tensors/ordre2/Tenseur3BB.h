#ifndef TENSEUR3BB_H
#define TENSEUR3BB_H

// Symmetric three-dimensional BB tensor, code 3. Six stored components in a block of
// listdouble6(), order 11, 22, 33, 21, 32, 31; (i,j) and (j,i) share one slot.
// Temporaries returned by reference are valid until the next LibereTenseur() or the
// next assignment (or += / -= of a Tenseur3BB) into an BB tensor.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur2BB;
class Tenseur3HH;
class Tenseur_ns3BB;

class Tenseur3BB : public TenseurBB
{
 public:
  // Zero tensor.
  Tenseur3BB();
  // Every component x.
  explicit Tenseur3BB(double x);
  // Components in storage order 11, 22, 33, 21, 32, 31.
  Tenseur3BB(double x11, double x22, double x33, double x21, double x32, double x31);
  // From a tensor of code 3, or of code -3 whose symmetric part is taken (an argument
  // that is not symmetric within 1e-7 of its largest component stops the run).
  Tenseur3BB(const TenseurBB& B);
  // Copy, with a block of its own.
  Tenseur3BB(const Tenseur3BB& B);
  // Gives the block back.
  ~Tenseur3BB() override;
  // Assignments through the virtual operator= (so they free the BB temporaries).
  Tenseur3BB& operator=(const Tenseur3BB& B);
  Tenseur3BB& operator=(const Tenseur_ns3BB& B);

  void Inita(double x) override;
  // Code 3: a Tenseur3BB; code -3: B + this, a Tenseur_ns3BB.
  TenseurBB& operator+(const TenseurBB& B) const override;
  // Adds B (its symmetric part for code -3), then frees the BB temporaries.
  void operator+=(const TenseurBB& B) override;
  TenseurBB& operator-() const override;
  // Code 3: a Tenseur3BB; code -3: a Tenseur_ns3BB.
  TenseurBB& operator-(const TenseurBB& B) const override;
  // Subtracts B (its symmetric part for code -3), then frees the BB temporaries.
  void operator-=(const TenseurBB& B) override;
  // Copies B (its symmetric part for code -3), then frees the BB temporaries.
  TenseurBB& operator=(const TenseurBB& B) override;
  TenseurBB& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurBB& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A^ij v_j; v must have dimension 3.
  CoordonneeB operator*(const CoordonneeH& v) const override;
  // Code 3 only: a Tenseur_ns3BB.
  TenseurBB& operator*(const TenseurHB& B) const override;
  // Codes 3 and -3: a Tenseur3BH.
  TenseurBH& operator*(const TenseurHH& B) const override;
  // Both symmetric: inline, summed in the order of the general path (row by row of this
  // times column of B).
  double operator&&(const TenseurHH& B) const override
  {
    if (B.Dimension() != 3) return Contraction_generale(B);
    return Contraction_sym3(t, B.t);
  }
  bool operator==(const TenseurBB& B) const override;
  bool operator!=(const TenseurBB& B) const override;
  double Det() const override;
  // A Tenseur3HH, by CRAMER or LU_EQUILIBRE.
  TenseurHH& Inverse() const override;
  // The same inverse written into res (another tensor than this one), without a temporary.
  void Inverse_dans(Tenseur3HH& res) const;
  // Codes 1, 2, -2 (upper-left block), 3 and -3 (assignment).
  void Affectation_trans_dimension(const TenseurBB& B, bool plusZero) override;
  TenseurBB& Transpose() const override;
  double MaxiComposante() const override;
  TenseurHH& Monte2Indices() const override;
  TenseurHB& MontePremierIndice() const override;
  TenseurBH& MonteDernierIndice() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21 from a 2D tensor; plusZero zeroes 33, 32, 31.
  void Affectation_2D_a_3D(const Tenseur2BB& B, bool plusZero);
  // First and second index of stored position n (1 to 6).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b: a Tenseur3BB when a == b, else a Tenseur_ns3BB; both of dimension 3.
  static TenseurBB& Prod_tensoriel(const CoordonneeB& a, const CoordonneeB& b);

 private:
  // && for every other operand (code -3, or a wrong dimension: Message).
  double Contraction_generale(const TenseurHH& B) const;
  friend class Tenseur3HH;  // its Inverse works in this class's block
  std::list<Reels6>::iterator bloc;  // the tensor's block in listdouble6()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur3BB& A);
std::istream& operator>>(std::istream& entree, Tenseur3BB& A);

#endif
