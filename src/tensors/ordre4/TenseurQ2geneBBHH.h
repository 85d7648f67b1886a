#ifndef TENSEURQ2GENEBBHH_H
#define TENSEURQ2GENEBBHH_H

// General two-dimensional fourth-order tensor of variance BBHH, type code 20: 16 free
// components in a block of listdouble16(), (i,j,k,l) at 8(i-1) + 4(j-1) + 2(k-1) + (l-1).
// No symmetry is assumed. Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// their variance.

#include <iosfwd>
#include <list>
#include <type_traits>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class Tenseur2BB;
class Tenseur2HH;

class TenseurQ2geneBBHH : public TenseurBBHH
{
 public:
  // Zero tensor.
  TenseurQ2geneBBHH();
  // Every component v.
  explicit TenseurQ2geneBBHH(double v);
  // Tensor product a(i,j) b(k,l); a and b of dimension 2 or -2, else the run stops.
  TenseurQ2geneBBHH(const TenseurBB& a, const TenseurHH& b);
  // The same from two 2D symmetric tensors, without the dimension test. Only exactly a
  // Tenseur2BB and a Tenseur2HH select it: a call mixing one of them with another
  // second-order tensor takes the form above (the conversions Tenseur2BB(const TenseurBB&)
  // and Tenseur2HH(const TenseurHH&) would make it ambiguous).
  template <class TB, class TH,
            class = std::enable_if_t<std::is_same<TB, Tenseur2BB>::value && std::is_same<TH, Tenseur2HH>::value>>
  TenseurQ2geneBBHH(const TB& a, const TH& b);
  // Copy of a tensor of code 20; another code stops the run.
  explicit TenseurQ2geneBBHH(const TenseurBBHH& B);
  // Copy, with a block of its own.
  TenseurQ2geneBBHH(const TenseurQ2geneBBHH& B);
  // Gives the block back.
  ~TenseurQ2geneBBHH() override;
  // Through the virtual operator= (so it frees the BBHH temporaries).
  TenseurQ2geneBBHH& operator=(const TenseurQ2geneBBHH& B);

  void Inita(double v) override;
  TenseurBBHH& operator+(const TenseurBBHH& B) const override;
  void operator+=(const TenseurBBHH& B) override;
  TenseurBBHH& operator-() const override;
  TenseurBBHH& operator-(const TenseurBBHH& B) const override;
  void operator-=(const TenseurBBHH& B) override;
  TenseurBBHH& operator=(const TenseurBBHH& B) override;
  TenseurBBHH& operator*(const double& s) const override;
  void operator*=(const double& s) override;
  TenseurBBHH& operator/(const double& s) const override;
  void operator/=(const double& s) override;
  // A Tenseur2BB: r(i,j) = sum over k, l of A(i,j,k,l) b(k,l), formed for i >= j (the
  // components A(1,2,k,l) do not enter); b of dimension 2 or -2.
  TenseurBB& operator&&(const TenseurBB& b) const override;
  // A TenseurQ2geneHHBB: R(k,l,i,j) = A(i,j,k,l).
  TenseurHHBB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111; plusZero zeroes the rest first), 20, 22, 206, 30,
  // 33, 306 (every component with indices 1 and 2). Another code stops the run.
  void Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero) override;
  int operator==(const TenseurBBHH& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2HH: r(i,j) = sum over k, l of b(k,l) A(k,l,i,j), formed for i >= j; b of
  // dimension 2 or -2.
  TenseurHH& Prod_gauche(const TenseurHH& b) const override;

  // A TenseurQ2geneBBBB: R(i,j,k,l) = sum over m, n of A(i,j,m,n) F(m,n,k,l); F of code 20.
  TenseurBBBB& operator&&(const TenseurBBBB& F) const;
  // A TenseurQ2geneBBHH: R(i,j,k,l) = sum over m, n of A(i,j,m,n) F(m,n,k,l); F of code 20.
  TenseurBBHH& operator&&(const TenseurBBHH& F) const;
  // A TenseurQ2geneBBHH: R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l); F of code 20.
  TenseurBBHH& Prod_gauche(const TenseurBBHH& F) const;
  // A TenseurQ2geneHHHH: R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l); F of code 20.
  TenseurHHHH& Prod_gauche(const TenseurHHHH& F) const;
  // Temporary TenseurQ2geneBBHH: a(i,j) b(k,l); a and b of dimension 2 or -2.
  static TenseurBBHH& Prod_tensoriel(const TenseurBB& a, const TenseurHH& b);

 private:
  std::list<Reels16>::iterator bloc;  // the tensor's block in listdouble16()
};

// Same text as Ecriture / Lecture; >> requires a target of code 20.
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneBBHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ2geneBBHH& A);

#endif
