#ifndef TENSEURQ2_TROISSYM_HHHH_H
#define TENSEURQ2_TROISSYM_HHHH_H

// Two-dimensional fourth-order tensor with both minor symmetries and the major one,
// type code 206. The 6 independent components live in a block of listdouble6(), in the
// slot order 1111, 2222, 1122, 1212, 1211, 1222; every quadruple (i,j,k,l) reads and
// writes the slot of {{i,j},{k,l}}. Temporaries returned by reference are valid until
// the next LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, +=
// or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurQ2_troisSym_HHHH : public TenseurHHHH
{
 public:
  // Zero tensor.
  TenseurQ2_troisSym_HHHH();
  // Every component x.
  explicit TenseurQ2_troisSym_HHHH(const double& x);
  // The 6 components in slot order.
  TenseurQ2_troisSym_HHHH(const double& x1111, const double& x2222, const double& x1122,
                          const double& x1212, const double& x1211, const double& x1222);
  // One value of B per slot, read at 1111, 2222, 1122, 1212, 1211, 1222. B must answer
  // the indices 1 and 2 (code 20, 22, 30, 33, 206 or 306); another code stops the run.
  explicit TenseurQ2_troisSym_HHHH(const TenseurHHHH& B);
  // Copy, with a block of its own.
  TenseurQ2_troisSym_HHHH(const TenseurQ2_troisSym_HHHH& B);
  // Gives the block back.
  ~TenseurQ2_troisSym_HHHH() override;
  // Through the virtual operator= (so it frees the HHHH temporaries).
  TenseurQ2_troisSym_HHHH& operator=(const TenseurQ2_troisSym_HHHH& B);

  void Inita(double x) override;
  TenseurHHHH& operator+(const TenseurHHHH& B) const override;
  void operator+=(const TenseurHHHH& B) override;
  TenseurHHHH& operator-() const override;
  TenseurHHHH& operator-(const TenseurHHHH& B) const override;
  void operator-=(const TenseurHHHH& B) override;
  TenseurHHHH& operator=(const TenseurHHHH& B) override;
  TenseurHHHH& operator*(const double& s) const override;
  void operator*=(const double& s) override;
  TenseurHHHH& operator/(const double& s) const override;
  void operator/=(const double& s) override;
  // A Tenseur2HH: r(i,j) = sum over k, l of A(i,j,k,l) b(k,l); b of dimension 2 or -2.
  TenseurHH& operator&&(const TenseurBB& b) const override;
  // A copy: exchanging the two pairs leaves the tensor unchanged.
  TenseurHHHH& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 30, 33, 206, 306 (the components with
  // indices 1 and 2); plusZero zeroes everything first. Another code stops the run.
  void Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero) override;
  int operator==(const TenseurHHHH& B) const override;
  // Any index outside 1..2 stops the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // Equal to A && b by the major symmetry.
  TenseurHH& Prod_gauche(const TenseurBB& b) const override;

 private:
  std::list<Reels6>::iterator bloc;  // the tensor's block in listdouble6()
};

// Same text as Ecriture / Lecture; >> requires a target of code 206.
std::ostream& operator<<(std::ostream& sort, const TenseurQ2_troisSym_HHHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ2_troisSym_HHHH& A);

#endif
