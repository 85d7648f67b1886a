#ifndef TENSEURQ3_TROISSYM_BBBB_H
#define TENSEURQ3_TROISSYM_BBBB_H

// Three-dimensional fourth-order tensor with both minor symmetries and the major one,
// type code 306. The 21 independent components live in a block of listdouble21(), in the
// slot order 1111, 2222, 3333, 1122, 1133, 2233, 1211, 1222, 1233, 1311, 1322, 1333, 2311,
// 2322, 2333, 1212, 1313, 2323, 1213, 1223, 1323; every quadruple (i,j,k,l) reads and
// writes the slot of {{i,j},{k,l}}, so the symmetries hold by construction.
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurQ3_troisSym_BBBB : public TenseurBBBB
{
 public:
  // Index map of the class: the slot (from 1) of every (i,j,k,l) with indices 1..3.
  class ChangementIndex;

  // Zero tensor.
  TenseurQ3_troisSym_BBBB();
  // Every component x.
  explicit TenseurQ3_troisSym_BBBB(const double& x);
  // The 21 components in slot order.
  TenseurQ3_troisSym_BBBB(const double& x1111, const double& x2222, const double& x3333,
                          const double& x1122, const double& x1133, const double& x2233,
                          const double& x1211, const double& x1222, const double& x1233,
                          const double& x1311, const double& x1322, const double& x1333,
                          const double& x2311, const double& x2322, const double& x2333,
                          const double& x1212, const double& x1313, const double& x2323,
                          const double& x1213, const double& x1223, const double& x1323);
  // One value of B per slot, read at the quadruple that names the slot. B must be
  // three-dimensional (code 30, 33 or 306); another code stops the run.
  explicit TenseurQ3_troisSym_BBBB(const TenseurBBBB& B);
  // Copy, with a block of its own.
  TenseurQ3_troisSym_BBBB(const TenseurQ3_troisSym_BBBB& B);
  // Gives the block back.
  ~TenseurQ3_troisSym_BBBB() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  TenseurQ3_troisSym_BBBB& operator=(const TenseurQ3_troisSym_BBBB& B);

  void Inita(double x) override;
  TenseurBBBB& operator+(const TenseurBBBB& B) const override;
  void operator+=(const TenseurBBBB& B) override;
  TenseurBBBB& operator-() const override;
  TenseurBBBB& operator-(const TenseurBBBB& B) const override;
  void operator-=(const TenseurBBBB& B) override;
  TenseurBBBB& operator=(const TenseurBBBB& B) override;
  TenseurBBBB& operator*(const double& s) const override;
  void operator*=(const double& s) override;
  TenseurBBBB& operator/(const double& s) const override;
  void operator/=(const double& s) override;
  // A Tenseur3BB: r(i,j) = sum over k, l of A(i,j,k,l) b(k,l); b of dimension 3 or -3.
  TenseurBB& operator&&(const TenseurHH& b) const override;
  // A copy: exchanging the two pairs leaves the tensor unchanged.
  TenseurBBBB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2; plusZero zeroes the
  // rest first), 30, 33, 306 (every slot); each slot keeps the value of its quadruple
  // visited last. Another code stops the run.
  void Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero) override;
  int operator==(const TenseurBBBB& B) const override;
  // Indices outside 1..3 stop the run in the index map.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // Equal to A && b by the major symmetry.
  TenseurBB& Prod_gauche(const TenseurHH& b) const override;

  // The index map (built on first use, never destroyed).
  static const ChangementIndex& cdex();

 private:
  std::list<Reels21>::iterator bloc;  // the tensor's block in listdouble21()
};

// Same text as Ecriture / Lecture; >> requires a target of code 306.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3_troisSym_BBBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ3_troisSym_BBBB& A);

#endif
