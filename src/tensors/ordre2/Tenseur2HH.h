#ifndef TENSEUR2HH_H
#define TENSEUR2HH_H

// Symmetric two-dimensional HH tensor, code 2. Three stored components in a block of
// listdouble3(), order 11, 22, 12; (1,2) and (2,1) share one slot. Temporaries returned
// by reference are valid until the next LibereTenseur() or the next assignment of their
// variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur3HH;

class Tenseur2HH : public TenseurHH
{
 public:
  // Zero tensor.
  Tenseur2HH();
  // Every component x.
  explicit Tenseur2HH(double x);
  // Components in storage order 11, 22, 12.
  Tenseur2HH(double x11, double x22, double x12);
  // From a tensor of code 2, or the symmetric part of one of code -2; another code
  // stops the run.
  Tenseur2HH(const TenseurHH& B);
  // Copy, with a block of its own.
  Tenseur2HH(const Tenseur2HH& B);
  // Gives the block back.
  ~Tenseur2HH() override;
  // Assignment through the virtual operator= (so it frees the HH temporaries).
  Tenseur2HH& operator=(const Tenseur2HH& B);

  void Inita(double x) override;
  // Code 2: a Tenseur2HH; code -2: B + this.
  TenseurHH& operator+(const TenseurHH& B) const override;
  // Code 2 only.
  void operator+=(const TenseurHH& B) override;
  TenseurHH& operator-() const override;
  // Code 2: a Tenseur2HH; code -2: a Tenseur_ns2HH.
  TenseurHH& operator-(const TenseurHH& B) const override;
  // Code 2 only.
  void operator-=(const TenseurHH& B) override;
  // Codes 2 and -2 (symmetric part), then frees the HH temporaries.
  TenseurHH& operator=(const TenseurHH& B) override;
  TenseurHH& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurHH& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A^ij v_j; v must have dimension 2.
  CoordonneeH operator*(const CoordonneeB& v) const override;
  // Code 2: a Tenseur2HH, or a Tenseur_ns2HH when the product is not symmetric (the
  // Tenseur2HH then stays registered too).
  TenseurHH& operator*(const TenseurBH& B) const override;
  // Codes 2 and -2: a Tenseur2HB.
  TenseurHB& operator*(const TenseurBB& B) const override;
  double operator&&(const TenseurBB& B) const override;
  bool operator==(const TenseurHH& B) const override;
  bool operator!=(const TenseurHH& B) const override;
  double Det() const override;
  // A Tenseur2BB, by CRAMER or LU_EQUILIBRE.
  TenseurBB& Inverse() const override;
  // Codes 1, 2, -2, 3, -3.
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

  // 11, 22, 12 become B's 11, 22, 21.
  void Affectation_3D_a_2D(const Tenseur3HH& B);
  // First and second index of stored position n (1 to 3).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b: a Tenseur2HH when a == b, else a Tenseur_ns2HH; both of dimension 2.
  static TenseurHH& Prod_tensoriel(const CoordonneeH& a, const CoordonneeH& b);

 private:
  friend class Tenseur2BB;  // its Inverse works in this class's block
  std::list<Reels3>::iterator bloc;  // the tensor's block in listdouble3()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur2HH& A);
std::istream& operator>>(std::istream& entree, Tenseur2HH& A);

#endif
