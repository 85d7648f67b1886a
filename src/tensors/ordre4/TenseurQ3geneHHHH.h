#ifndef TENSEURQ3GENEHHHH_H
#define TENSEURQ3GENEHHHH_H

// General three-dimensional fourth-order tensor A^ijkl, type code 30: 81 free components
// in a block of listdouble81(), (i,j,k,l) at 27(i-1) + 9(j-1) + 3(k-1) + (l-1).
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class Tenseur3HH;

class TenseurQ3geneHHHH : public TenseurHHHH
{
 public:
  // Zero tensor.
  TenseurQ3geneHHHH();
  // Every component val.
  explicit TenseurQ3geneHHHH(double val);
  // Product of a and b (dimension 3 or -3) of kind cas: 1 a(i,j) b(k,l), 2 a(i,k) b(j,l),
  // 3 a(i,l) b(j,k); another cas stops the run.
  TenseurQ3geneHHHH(int cas, const TenseurHH& a, const TenseurHH& b);
  // The same from two 3D symmetric tensors.
  TenseurQ3geneHHHH(int cas, const Tenseur3HH& a, const Tenseur3HH& b);
  // Copy of a tensor of code 30; another code stops the run.
  explicit TenseurQ3geneHHHH(const TenseurHHHH& B);
  // Copy, with a block of its own.
  TenseurQ3geneHHHH(const TenseurQ3geneHHHH& B);
  // Gives the block back.
  ~TenseurQ3geneHHHH() override;
  // Through the virtual operator= (so it frees the HHHH temporaries).
  TenseurQ3geneHHHH& operator=(const TenseurQ3geneHHHH& B);

  void Inita(double val) override;
  TenseurHHHH& operator+(const TenseurHHHH& B) const override;
  void operator+=(const TenseurHHHH& B) override;
  TenseurHHHH& operator-() const override;
  TenseurHHHH& operator-(const TenseurHHHH& B) const override;
  void operator-=(const TenseurHHHH& B) override;
  TenseurHHHH& operator=(const TenseurHHHH& B) override;
  TenseurHHHH& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  TenseurHHHH& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur3HH: R(i,j) = A(i,j,k,l) a(k,l), formed for i >= j.
  TenseurHH& operator&&(const TenseurBB& a) const override;
  TenseurHHHH& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero) override;
  int operator==(const TenseurHHHH& B) const override;
  // Indices outside 1..3 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3HH: R(i,j) = a(k,l) A(k,l,i,j), formed for i >= j.
  TenseurHH& Prod_gauche(const TenseurBB& a) const override;

  // Temporaries: a(i,j) b(k,l); a(i,k) b(j,l); a(i,l) b(j,k).
  static TenseurHHHH& Prod_tensoriel(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_under_barre(const TenseurHH& a, const TenseurHH& b);
  // Temporary: 1/4 (A(i,j,k,l) + A(j,i,k,l) + A(i,j,l,k) + A(j,i,l,k)).
  TenseurHHHH& Symetrise1et2_3et4() const;

  // Fourth-order contractions, F of type code 30 (else the run stops); temporaries of
  // the chain of the result's kind. A && F: R(i,j,k,l) = sum over m, n of
  // A(i,j,m,n) F(m,n,k,l). Prod_gauche(F): R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l),
  // the pair of A crossed.
  TenseurHHBB& operator&&(const TenseurBBBB& F) const;
  TenseurHHHH& operator&&(const TenseurBBHH& F) const;
  TenseurBBHH& Prod_gauche(const TenseurBBBB& F) const;
  TenseurHHHH& Prod_gauche(const TenseurHHBB& F) const;

 private:
  std::list<Reels81>::iterator bloc;  // the tensor's block in listdouble81()
};

// Same text as Ecriture / Lecture; >> requires a target of code 30.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ3geneHHHH& A);

#endif
