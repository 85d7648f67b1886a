#ifndef TENSEUR2BB_H
#define TENSEUR2BB_H

// Symmetric two-dimensional BB tensor, code 2. Three stored components in a block of
// listdouble3(), order 11, 22, 12; (1,2) and (2,1) share one slot. Temporaries returned
// by reference are valid until the next LibereTenseur() or the next assignment of their
// variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur3BB;

class Tenseur2BB : public TenseurBB
{
 public:
  // Zero tensor.
  Tenseur2BB();
  // Every component x.
  explicit Tenseur2BB(double x);
  // Components in storage order 11, 22, 12.
  Tenseur2BB(double x11, double x22, double x12);
  // From a tensor of code 2, or the symmetric part of one of code -2; another code
  // stops the run.
  Tenseur2BB(const TenseurBB& B);
  // Copy, with a block of its own.
  Tenseur2BB(const Tenseur2BB& B);
  // Gives the block back.
  ~Tenseur2BB() override;
  // Assignment through the virtual operator= (so it frees the BB temporaries).
  Tenseur2BB& operator=(const Tenseur2BB& B);

  void Inita(double x) override;
  // Code 2: a Tenseur2BB; code -2: B + this.
  TenseurBB& operator+(const TenseurBB& B) const override;
  // Code 2 only.
  void operator+=(const TenseurBB& B) override;
  TenseurBB& operator-() const override;
  // Code 2: a Tenseur2BB; code -2: a Tenseur_ns2BB.
  TenseurBB& operator-(const TenseurBB& B) const override;
  // Code 2 only.
  void operator-=(const TenseurBB& B) override;
  // Codes 2 and -2 (symmetric part), then frees the BB temporaries.
  TenseurBB& operator=(const TenseurBB& B) override;
  TenseurBB& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurBB& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A^ij v_j; v must have dimension 2.
  CoordonneeB operator*(const CoordonneeH& v) const override;
  // Code 2: a Tenseur2BB, or a Tenseur_ns2BB when the product is not symmetric (the
  // Tenseur2BB then stays registered too).
  TenseurBB& operator*(const TenseurHB& B) const override;
  // Codes 2 and -2: a Tenseur2BH.
  TenseurBH& operator*(const TenseurHH& B) const override;
  double operator&&(const TenseurHH& B) const override;
  bool operator==(const TenseurBB& B) const override;
  bool operator!=(const TenseurBB& B) const override;
  double Det() const override;
  // A Tenseur2HH, by CRAMER or LU_EQUILIBRE.
  TenseurHH& Inverse() const override;
  // Codes 1, 2, -2, 3, -3.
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

  // 11, 22, 12 become B's 11, 22, 21.
  void Affectation_3D_a_2D(const Tenseur3BB& B);
  // First and second index of stored position n (1 to 3).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b: a Tenseur2BB when a == b, else a Tenseur_ns2BB; both of dimension 2.
  static TenseurBB& Prod_tensoriel(const CoordonneeB& a, const CoordonneeB& b);

 private:
  friend class Tenseur2HH;  // its Inverse works in this class's block
  std::list<Reels3>::iterator bloc;  // the tensor's block in listdouble3()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur2BB& A);
std::istream& operator>>(std::istream& entree, Tenseur2BB& A);

#endif
