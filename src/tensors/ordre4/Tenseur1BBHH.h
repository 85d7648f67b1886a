#ifndef TENSEUR1BBHH_H
#define TENSEUR1BBHH_H

// One-dimensional fourth-order tensor A_11^11, type code 11: one stored component in a
// block of listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class ChangementIndex;

class Tenseur1BBHH : public TenseurBBHH
{
 public:
  // Zero tensor.
  Tenseur1BBHH();
  // The component val.
  explicit Tenseur1BBHH(double val);
  // a_11 b^11, a and b of dimension 1.
  Tenseur1BBHH(const TenseurBB& a, const TenseurHH& b);
  // Copy of an BBHH tensor of code 11; other codes stop.
  explicit Tenseur1BBHH(const TenseurBBHH& B);
  // Copy, with a block of its own.
  Tenseur1BBHH(const Tenseur1BBHH& B);
  // Gives the block back.
  ~Tenseur1BBHH() override;
  // Through the virtual operator= (so it frees the BBHH temporaries).
  Tenseur1BBHH& operator=(const Tenseur1BBHH& B);

  void Inita(double val) override;
  TenseurBBHH& operator+(const TenseurBBHH& B) const override;
  void operator+=(const TenseurBBHH& B) override;
  TenseurBBHH& operator-() const override;
  TenseurBBHH& operator-(const TenseurBBHH& B) const override;
  void operator-=(const TenseurBBHH& B) override;
  TenseurBBHH& operator=(const TenseurBBHH& B) override;
  TenseurBBHH& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  TenseurBBHH& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur1BB: A a_11; a of dimension 1.
  TenseurBB& operator&&(const TenseurBB& a) const override;
  // A Tenseur1HHBB holding the same number.
  TenseurHHBB& Transpose1et2avec3et4() const override;
  // A = B(1,1,1,1) for the codes 10, 11, 22, 30, 33, 106, 206 and 306; the flag changes nothing.
  void Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero) override;
  int operator==(const TenseurBBHH& B) const override;
  // Every index must be 1; otherwise the run stops.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur1HH: F^11 A; F of dimension 1.
  TenseurHH& Prod_gauche(const TenseurHH& F) const override;

  // Temporary Tenseur1BBHH holding a_11 b^11.
  static TenseurBBHH& Prod_tensoriel(const TenseurBB& a, const TenseurHH& b);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex1BBHH();

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture; >> requires a target of code 11.
std::ostream& operator<<(std::ostream& sort, const Tenseur1BBHH& A);
std::istream& operator>>(std::istream& entree, Tenseur1BBHH& A);

#endif
