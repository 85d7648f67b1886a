#ifndef TENSEUR1BB_H
#define TENSEUR1BB_H

// One-dimensional BB tensor, code 1: one stored component A11 in a block of
// listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class Tenseur1BB : public TenseurBB
{
 public:
  // A11 = 0.
  Tenseur1BB();
  // A11 = x.
  explicit Tenseur1BB(double x);
  // From a tensor of code 1; another code stops the run.
  Tenseur1BB(const TenseurBB& B);
  // Copy, with a block of its own.
  Tenseur1BB(const Tenseur1BB& B);
  // Gives the block back.
  ~Tenseur1BB() override;
  // Assignment through the virtual operator= (so it frees the BB temporaries).
  Tenseur1BB& operator=(const Tenseur1BB& B);

  void Inita(double x) override;
  TenseurBB& operator+(const TenseurBB& B) const override;
  void operator+=(const TenseurBB& B) override;
  TenseurBB& operator-() const override;
  TenseurBB& operator-(const TenseurBB& B) const override;
  void operator-=(const TenseurBB& B) override;
  TenseurBB& operator=(const TenseurBB& B) override;
  TenseurBB& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurBB& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A^ij v_j; v must have dimension 1.
  CoordonneeB operator*(const CoordonneeH& v) const override;
  // A Tenseur1BB.
  TenseurBB& operator*(const TenseurHB& B) const override;
  // A Tenseur1BH.
  TenseurBH& operator*(const TenseurHH& B) const override;
  double operator&&(const TenseurHH& B) const override;
  bool operator==(const TenseurBB& B) const override;
  bool operator!=(const TenseurBB& B) const override;
  double Det() const override;
  // A Tenseur1HH holding 1 / A11; |A11| <= 1e-16 stops the run.
  TenseurHH& Inverse() const override;
  // A11 = B's component (1,1), whatever B's dimension.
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

  // Temporary of this class holding a(1) b(1).
  static TenseurBB& Prod_tensoriel(const CoordonneeB& a, const CoordonneeB& b);

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur1BB& A);
std::istream& operator>>(std::istream& entree, Tenseur1BB& A);

#endif
