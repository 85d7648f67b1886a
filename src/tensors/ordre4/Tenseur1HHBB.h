#ifndef TENSEUR1HHBB_H
#define TENSEUR1HHBB_H

// One-dimensional fourth-order tensor A^11_11, type code 11: one stored component in a
// block of listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class ChangementIndex;

class Tenseur1HHBB : public TenseurHHBB
{
 public:
  // Zero tensor.
  Tenseur1HHBB();
  // The component val.
  explicit Tenseur1HHBB(double val);
  // a^11 b_11, a and b of dimension 1.
  Tenseur1HHBB(const TenseurHH& a, const TenseurBB& b);
  // Copy of an HHBB tensor of code 11; other codes stop.
  explicit Tenseur1HHBB(const TenseurHHBB& B);
  // Copy, with a block of its own.
  Tenseur1HHBB(const Tenseur1HHBB& B);
  // Gives the block back.
  ~Tenseur1HHBB() override;
  // Through the virtual operator= (so it frees the HHBB temporaries).
  Tenseur1HHBB& operator=(const Tenseur1HHBB& B);

  void Inita(double val) override;
  TenseurHHBB& operator+(const TenseurHHBB& B) const override;
  void operator+=(const TenseurHHBB& B) override;
  TenseurHHBB& operator-() const override;
  TenseurHHBB& operator-(const TenseurHHBB& B) const override;
  void operator-=(const TenseurHHBB& B) override;
  TenseurHHBB& operator=(const TenseurHHBB& B) override;
  TenseurHHBB& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  TenseurHHBB& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur1HH: A a^11; a of dimension 1.
  TenseurHH& operator&&(const TenseurHH& a) const override;
  // A Tenseur1BBHH holding the same number.
  TenseurBBHH& Transpose1et2avec3et4() const override;
  // A = B(1,1,1,1) for the codes 10, 11, 22, 30, 33, 106, 206 and 306; the flag changes nothing.
  void Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero) override;
  int operator==(const TenseurHHBB& B) const override;
  // Every index must be 1; otherwise the run stops.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur1BB: F_11 A; F of dimension 1.
  TenseurBB& Prod_gauche(const TenseurBB& F) const override;

  // Temporary Tenseur1HHBB holding a^11 b_11.
  static TenseurHHBB& Prod_tensoriel(const TenseurHH& a, const TenseurBB& b);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex1HHBB();

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture; >> requires a target of code 11.
std::ostream& operator<<(std::ostream& sort, const Tenseur1HHBB& A);
std::istream& operator>>(std::istream& entree, Tenseur1HHBB& A);

#endif
