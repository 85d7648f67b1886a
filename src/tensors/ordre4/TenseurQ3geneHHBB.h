#ifndef TENSEURQ3GENEHHBB_H
#define TENSEURQ3GENEHHBB_H

// General three-dimensional fourth-order tensor A^ij_kl, type code 30: 81 free components
// in a block of listdouble81(), (i,j,k,l) at 27(i-1) + 9(j-1) + 3(k-1) + (l-1).
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class Tenseur3BB;
class Tenseur3HH;

class TenseurQ3geneHHBB : public TenseurHHBB
{
 public:
  // Zero tensor.
  TenseurQ3geneHHBB();
  // Every component val.
  explicit TenseurQ3geneHHBB(double val);
  // Product a^ij b_kl; a and b of dimension 3 or -3.
  TenseurQ3geneHHBB(const TenseurHH& a, const TenseurBB& b);
  // The same from two 3D symmetric tensors.
  TenseurQ3geneHHBB(const Tenseur3HH& a, const Tenseur3BB& b);
  // Copy of a tensor of code 30; another code stops the run.
  explicit TenseurQ3geneHHBB(const TenseurHHBB& B);
  // Copy, with a block of its own.
  TenseurQ3geneHHBB(const TenseurQ3geneHHBB& B);
  // Gives the block back.
  ~TenseurQ3geneHHBB() override;
  // Through the virtual operator= (so it frees the HHHH temporaries).
  TenseurQ3geneHHBB& operator=(const TenseurQ3geneHHBB& B);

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
  // A Tenseur3HH: R(i,j) = A(i,j,k,l) a(k,l), formed for i >= j.
  TenseurHH& operator&&(const TenseurHH& a) const override;
  // A TenseurQ3geneBBHH: R(k,l,i,j) = A(i,j,k,l).
  TenseurBBHH& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero) override;
  int operator==(const TenseurHHBB& B) const override;
  // Indices outside 1..3 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3BB: R(i,j) = a(k,l) A(k,l,i,j), formed for i >= j.
  TenseurBB& Prod_gauche(const TenseurBB& a) const override;

  // Temporary: a^ij b_kl.
  static TenseurHHBB& Prod_tensoriel(const TenseurHH& a, const TenseurBB& b);

  // Fourth-order contractions, F of type code 30 (else the run stops); temporaries of
  // the chain of the result's kind. A && F: R(i,j,k,l) = sum over m, n of
  // A(i,j,m,n) F(m,n,k,l). Prod_gauche(F): R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l),
  // the pair of A crossed.
  TenseurHHBB& operator&&(const TenseurHHBB& F) const;
  TenseurHHHH& operator&&(const TenseurHHHH& F) const;
  TenseurBBBB& Prod_gauche(const TenseurBBBB& F) const;
  TenseurHHBB& Prod_gauche(const TenseurHHBB& F) const;

 private:
  std::list<Reels81>::iterator bloc;  // the tensor's block in listdouble81()
};

// Same text as Ecriture / Lecture; >> requires a target of code 30.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ3geneHHBB& A);

#endif
