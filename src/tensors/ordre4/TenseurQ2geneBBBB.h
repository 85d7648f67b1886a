#ifndef TENSEURQ2GENEBBBB_H
#define TENSEURQ2GENEBBBB_H

// General two-dimensional fourth-order tensor A_ijkl, type code 20: 16 free components in
// a block of listdouble16(), (i,j,k,l) at 8(i-1) + 4(j-1) + 2(k-1) + (l-1). No factory
// builds it: its users construct it directly. Temporaries returned by reference are
// valid until the next LibereTenseurQ() (LibereTenseur() for second-order results) or the
// next =, += or -= of their variance.

#include <iosfwd>
#include <list>
#include <type_traits>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class Tenseur2BB;

class TenseurQ2geneBBBB : public TenseurBBBB
{
 public:
  // Zero tensor.
  TenseurQ2geneBBBB();
  // Every component val.
  explicit TenseurQ2geneBBBB(double val);
  // Product of a and b (dimension 2 or -2) of kind cas: 1 a(i,j) b(k,l), 2 a(i,k) b(j,l),
  // 3 a(i,l) b(j,k); another cas stops the run.
  TenseurQ2geneBBBB(int cas, const TenseurBB& a, const TenseurBB& b);
  // The same from two 2D symmetric tensors, without the dimension test. Only a pair of
  // Tenseur2BB selects it: a call mixing a Tenseur2BB with another TenseurBB takes the
  // form above (the conversion Tenseur2BB(const TenseurBB&) would make it ambiguous).
  template <class T2, class = std::enable_if_t<std::is_same<T2, Tenseur2BB>::value>>
  TenseurQ2geneBBBB(int cas, const T2& a, const T2& b);
  // Copy of a tensor of code 20; another code stops the run.
  explicit TenseurQ2geneBBBB(const TenseurBBBB& B);
  // Copy, with a block of its own.
  TenseurQ2geneBBBB(const TenseurQ2geneBBBB& B);
  // Gives the block back.
  ~TenseurQ2geneBBBB() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  TenseurQ2geneBBBB& operator=(const TenseurQ2geneBBBB& B);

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
  // A Tenseur2BB: R_ij = A_ijkl b^kl, formed for j <= i (the stored 12 is the sum for
  // (2,1)); b of dimension 2 or -2.
  TenseurBB& operator&&(const TenseurHH& b) const override;
  // R_klij = A_ijkl.
  TenseurBBBB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106: component 1111 (plusZero zeroes the others first); codes 22, 30,
  // 33, 206, 306: every component with indices 1..2. Other codes stop.
  void Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero) override;
  int operator==(const TenseurBBBB& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2BB: R_ij = b^kl A_klij, formed for j <= i; b of dimension 2 or -2.
  TenseurBB& Prod_gauche(const TenseurHH& b) const override;

  // A TenseurQ2geneBBBB: R_ijkl = sum over m, n of A_ijmn F^nm_kl; F of code 20.
  TenseurBBBB& operator&&(const TenseurHHBB& F) const;
  // A TenseurQ2geneBBBB: R_ijkl = sum over m, n of F_ij^mn A_nmkl; F of code 20.
  TenseurBBBB& Prod_gauche(const TenseurBBHH& F) const;
  // A TenseurQ2geneBBHH: R_ij^kl = sum over m, n of A_ijmn F^nmkl; F of code 20.
  TenseurBBHH& operator&&(const TenseurHHHH& F) const;
  // A TenseurQ2geneHHBB: R^ij_kl = sum over m, n of F^ijmn A_nmkl; F of code 20.
  TenseurHHBB& Prod_gauche(const TenseurHHHH& F) const;
  // Temporaries TenseurQ2geneBBBB: a(i,j) b(k,l); a(i,k) b(j,l); a(i,l) b(j,k).
  static TenseurBBBB& Prod_tensoriel(const TenseurBB& a, const TenseurBB& b);
  static TenseurBBBB& Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b);
  static TenseurBBBB& Prod_tensoriel_under_barre(const TenseurBB& a, const TenseurBB& b);
  // Temporary: R_ijkl = 1/4 (A_ijkl + A_jikl + A_ijlk + A_jilk).
  TenseurBBBB& Symetrise1et2_3et4() const;

 private:
  std::list<Reels16>::iterator bloc;  // the tensor's block in listdouble16()
};

// Same text as Ecriture / Lecture; >> requires a target of code 20.
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneBBBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ2geneBBBB& A);

#endif
