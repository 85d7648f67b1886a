#ifndef TENSEURQ2GENEHHHH_H
#define TENSEURQ2GENEHHHH_H

// General two-dimensional fourth-order tensor A^ijkl, type code 20: 16 free components in
// a block of listdouble16(), (i,j,k,l) at 8(i-1) + 4(j-1) + 2(k-1) + (l-1). No factory
// builds it: its users construct it directly. Temporaries returned by reference are
// valid until the next LibereTenseurQ() (LibereTenseur() for second-order results) or the
// next =, += or -= of their variance.

#include <iosfwd>
#include <list>
#include <type_traits>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class Tenseur2HH;

class TenseurQ2geneHHHH : public TenseurHHHH
{
 public:
  // Zero tensor.
  TenseurQ2geneHHHH();
  // Every component val.
  explicit TenseurQ2geneHHHH(double val);
  // Product of a and b (dimension 2 or -2) of kind cas: 1 a(i,j) b(k,l), 2 a(i,k) b(j,l),
  // 3 a(i,l) b(j,k); another cas stops the run.
  TenseurQ2geneHHHH(int cas, const TenseurHH& a, const TenseurHH& b);
  // The same from two 2D symmetric tensors, without the dimension test. Only a pair of
  // Tenseur2HH selects it: a call mixing a Tenseur2HH with another TenseurHH takes the
  // form above (the conversion Tenseur2HH(const TenseurHH&) would make it ambiguous).
  template <class T2, class = std::enable_if_t<std::is_same<T2, Tenseur2HH>::value>>
  TenseurQ2geneHHHH(int cas, const T2& a, const T2& b);
  // Copy of a tensor of code 20; another code stops the run.
  explicit TenseurQ2geneHHHH(const TenseurHHHH& B);
  // Copy, with a block of its own.
  TenseurQ2geneHHHH(const TenseurQ2geneHHHH& B);
  // Gives the block back.
  ~TenseurQ2geneHHHH() override;
  // Through the virtual operator= (so it frees the HHHH temporaries).
  TenseurQ2geneHHHH& operator=(const TenseurQ2geneHHHH& B);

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
  // A Tenseur2HH: R^ij = A^ijkl b_kl, formed for j <= i (the stored 12 is the sum for
  // (2,1)); b of dimension 2 or -2.
  TenseurHH& operator&&(const TenseurBB& b) const override;
  // R^klij = A^ijkl.
  TenseurHHHH& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106: component 1111 (plusZero zeroes the others first); codes 22, 30,
  // 33, 206, 306: every component with indices 1..2. Other codes stop.
  void Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero) override;
  int operator==(const TenseurHHHH& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2HH: R^ij = b_kl A^klij, formed for j <= i; b of dimension 2 or -2.
  TenseurHH& Prod_gauche(const TenseurBB& b) const override;

  // A TenseurQ2geneHHHH: R^ijkl = sum over m, n of A^ijmn F_nm^kl; F of code 20.
  TenseurHHHH& operator&&(const TenseurBBHH& F) const;
  // A TenseurQ2geneHHHH: R^ijkl = sum over m, n of F^ij_mn A^nmkl; F of code 20.
  TenseurHHHH& Prod_gauche(const TenseurHHBB& F) const;
  // A TenseurQ2geneHHBB: R^ij_kl = sum over m, n of A^ijmn F_nmkl; F of code 20.
  TenseurHHBB& operator&&(const TenseurBBBB& F) const;
  // A TenseurQ2geneBBHH: R_ij^kl = sum over m, n of F_ijmn A^nmkl; F of code 20.
  TenseurBBHH& Prod_gauche(const TenseurBBBB& F) const;
  // Temporaries TenseurQ2geneHHHH: a(i,j) b(k,l); a(i,k) b(j,l); a(i,l) b(j,k).
  static TenseurHHHH& Prod_tensoriel(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_under_barre(const TenseurHH& a, const TenseurHH& b);
  // Temporary: R^ijkl = 1/4 (A^ijkl + A^jikl + A^ijlk + A^jilk).
  TenseurHHHH& Symetrise1et2_3et4() const;

 private:
  std::list<Reels16>::iterator bloc;  // the tensor's block in listdouble16()
};

// Same text as Ecriture / Lecture; >> requires a target of code 20.
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneHHHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ2geneHHHH& A);

#endif
