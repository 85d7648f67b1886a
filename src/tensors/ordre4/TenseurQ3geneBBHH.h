#ifndef TENSEURQ3GENEBBHH_H
#define TENSEURQ3GENEBBHH_H

// General three-dimensional fourth-order tensor A_ij^kl, type code 30: 81 free components
// in a block of listdouble81(), (i,j,k,l) at 27(i-1) + 9(j-1) + 3(k-1) + (l-1).
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class Tenseur3HH;
class Tenseur3BB;

class TenseurQ3geneBBHH : public TenseurBBHH
{
 public:
  // Zero tensor.
  TenseurQ3geneBBHH();
  // Every component val.
  explicit TenseurQ3geneBBHH(double val);
  // Product a^ij b_kl; a and b of dimension 3 or -3.
  TenseurQ3geneBBHH(const TenseurBB& a, const TenseurHH& b);
  // The same from two 3D symmetric tensors.
  TenseurQ3geneBBHH(const Tenseur3BB& a, const Tenseur3HH& b);
  // Copy of a tensor of code 30; another code stops the run.
  explicit TenseurQ3geneBBHH(const TenseurBBHH& B);
  // Copy, with a block of its own.
  TenseurQ3geneBBHH(const TenseurQ3geneBBHH& B);
  // Gives the block back.
  ~TenseurQ3geneBBHH() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  TenseurQ3geneBBHH& operator=(const TenseurQ3geneBBHH& B);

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
  // A Tenseur3BB: R(i,j) = A(i,j,k,l) a(k,l), formed for i >= j.
  TenseurBB& operator&&(const TenseurBB& a) const override;
  // A TenseurQ3geneHHBB: R(k,l,i,j) = A(i,j,k,l).
  TenseurHHBB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero) override;
  int operator==(const TenseurBBHH& B) const override;
  // Indices outside 1..3 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3HH: R(i,j) = a(k,l) A(k,l,i,j), formed for i >= j.
  TenseurHH& Prod_gauche(const TenseurHH& a) const override;

  // Temporary: a^ij b_kl.
  static TenseurBBHH& Prod_tensoriel(const TenseurBB& a, const TenseurHH& b);

  // Fourth-order contractions, F of type code 30 (else the run stops); temporaries of
  // the chain of the result's kind. A && F: R(i,j,k,l) = sum over m, n of
  // A(i,j,m,n) F(m,n,k,l). Prod_gauche(F): R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l),
  // the pair of A crossed.
  TenseurBBBB& operator&&(const TenseurBBBB& F) const;
  TenseurBBHH& operator&&(const TenseurBBHH& F) const;
  TenseurBBHH& Prod_gauche(const TenseurBBHH& F) const;
  TenseurHHHH& Prod_gauche(const TenseurHHHH& F) const;

 private:
  std::list<Reels81>::iterator bloc;  // the tensor's block in listdouble81()
};

// Same text as Ecriture / Lecture; >> requires a target of code 30.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneBBHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ3geneBBHH& A);

#endif
