#ifndef TENSEUR1HH_H
#define TENSEUR1HH_H

// One-dimensional HH tensor, code 1: one stored component A11 in a block of
// listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class Tenseur1HH : public TenseurHH
{
 public:
  // A11 = 0.
  Tenseur1HH();
  // A11 = x.
  explicit Tenseur1HH(double x);
  // From a tensor of code 1; another code stops the run.
  Tenseur1HH(const TenseurHH& B);
  // Copy, with a block of its own.
  Tenseur1HH(const Tenseur1HH& B);
  // Gives the block back.
  ~Tenseur1HH() override;
  // Assignment through the virtual operator= (so it frees the HH temporaries).
  Tenseur1HH& operator=(const Tenseur1HH& B);

  void Inita(double x) override;
  TenseurHH& operator+(const TenseurHH& B) const override;
  void operator+=(const TenseurHH& B) override;
  TenseurHH& operator-() const override;
  TenseurHH& operator-(const TenseurHH& B) const override;
  void operator-=(const TenseurHH& B) override;
  TenseurHH& operator=(const TenseurHH& B) override;
  TenseurHH& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurHH& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A^ij v_j; v must have dimension 1.
  CoordonneeH operator*(const CoordonneeB& v) const override;
  // A Tenseur1HH.
  TenseurHH& operator*(const TenseurBH& B) const override;
  // A Tenseur1HB.
  TenseurHB& operator*(const TenseurBB& B) const override;
  double operator&&(const TenseurBB& B) const override;
  bool operator==(const TenseurHH& B) const override;
  bool operator!=(const TenseurHH& B) const override;
  double Det() const override;
  // A Tenseur1BB holding 1 / A11; |A11| <= 1e-16 stops the run.
  TenseurBB& Inverse() const override;
  // A11 = B's component (1,1), whatever B's dimension.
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

  // Temporary of this class holding a(1) b(1).
  static TenseurHH& Prod_tensoriel(const CoordonneeH& a, const CoordonneeH& b);

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur1HH& A);
std::istream& operator>>(std::istream& entree, Tenseur1HH& A);

#endif
