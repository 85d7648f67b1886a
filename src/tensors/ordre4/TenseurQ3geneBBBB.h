#ifndef TENSEURQ3GENEBBBB_H
#define TENSEURQ3GENEBBBB_H

// General three-dimensional fourth-order tensor A_ijkl, type code 30: 81 free components
// in a block of listdouble81(), (i,j,k,l) at 27(i-1) + 9(j-1) + 3(k-1) + (l-1).
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class Tenseur3BB;

class TenseurQ3geneBBBB : public TenseurBBBB
{
 public:
  // Zero tensor.
  TenseurQ3geneBBBB();
  // Every component val.
  explicit TenseurQ3geneBBBB(double val);
  // Product of a and b (dimension 3 or -3) of kind cas: 1 a(i,j) b(k,l), 2 a(i,k) b(j,l),
  // 3 a(i,l) b(j,k); another cas stops the run.
  TenseurQ3geneBBBB(int cas, const TenseurBB& a, const TenseurBB& b);
  // The same from two 3D symmetric tensors.
  TenseurQ3geneBBBB(int cas, const Tenseur3BB& a, const Tenseur3BB& b);
  // Copy of a tensor of code 30; another code stops the run.
  explicit TenseurQ3geneBBBB(const TenseurBBBB& B);
  // Copy, with a block of its own.
  TenseurQ3geneBBBB(const TenseurQ3geneBBBB& B);
  // Gives the block back.
  ~TenseurQ3geneBBBB() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  TenseurQ3geneBBBB& operator=(const TenseurQ3geneBBBB& B);

  void Inita(double val) override;
  TenseurBBBB& operator+(const TenseurBBBB& B) const override;
  void operator+=(const TenseurBBBB& B) override;
  TenseurBBBB& operator-() const override;
  TenseurBBBB& operator-(const TenseurBBBB& B) const override;
  void operator-=(const TenseurBBBB& B) override;
  TenseurBBBB& operator=(const TenseurBBBB& B) override;
  TenseurBBBB& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  TenseurBBBB& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur3BB: R(i,j) = A(i,j,k,l) a(k,l), formed for i >= j.
  TenseurBB& operator&&(const TenseurHH& a) const override;
  TenseurBBBB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero) override;
  int operator==(const TenseurBBBB& B) const override;
  // Indices outside 1..3 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3BB: R(i,j) = a(k,l) A(k,l,i,j), formed for i >= j.
  TenseurBB& Prod_gauche(const TenseurHH& a) const override;

  // Temporaries: a(i,j) b(k,l); a(i,k) b(j,l); a(i,l) b(j,k).
  static TenseurBBBB& Prod_tensoriel(const TenseurBB& a, const TenseurBB& b);
  static TenseurBBBB& Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b);
  static TenseurBBBB& Prod_tensoriel_under_barre(const TenseurBB& a, const TenseurBB& b);
  // Temporary: 1/4 (A(i,j,k,l) + A(j,i,k,l) + A(i,j,l,k) + A(j,i,l,k)).
  TenseurBBBB& Symetrise1et2_3et4() const;

  // Fourth-order contractions, F of type code 30 (else the run stops); temporaries of
  // the chain of the result's kind. A && F: R(i,j,k,l) = sum over m, n of
  // A(i,j,m,n) F(m,n,k,l). Prod_gauche(F): R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l),
  // the pair of A crossed.
  TenseurBBBB& operator&&(const TenseurHHBB& F) const;
  TenseurBBHH& operator&&(const TenseurHHHH& F) const;
  TenseurBBBB& Prod_gauche(const TenseurBBHH& F) const;
  TenseurHHBB& Prod_gauche(const TenseurHHHH& F) const;

 private:
  std::list<Reels81>::iterator bloc;  // the tensor's block in listdouble81()
};

// Same text as Ecriture / Lecture; >> requires a target of code 30.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneBBBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ3geneBBBB& A);

#endif
