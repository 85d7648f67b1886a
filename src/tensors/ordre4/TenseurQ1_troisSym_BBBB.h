#ifndef TENSEURQ1_TROISSYM_BBBB_H
#define TENSEURQ1_TROISSYM_BBBB_H

// One-dimensional fourth-order tensor of the fully symmetric family, type code 106: the
// single component (1,1,1,1) in a block of listdouble1(). Temporaries returned by
// reference are valid until the next LibereTenseurQ() (LibereTenseur() for second-order
// results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurQ1_troisSym_BBBB : public TenseurBBBB
{
 public:
  // Zero tensor.
  TenseurQ1_troisSym_BBBB();
  // Component x.
  explicit TenseurQ1_troisSym_BBBB(const double& x);
  // Component B(1,1,1,1); B's code must be one of the known fourth-order codes.
  explicit TenseurQ1_troisSym_BBBB(const TenseurBBBB& B);
  // Copy, with a block of its own.
  TenseurQ1_troisSym_BBBB(const TenseurQ1_troisSym_BBBB& B);
  // Gives the block back.
  ~TenseurQ1_troisSym_BBBB() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  TenseurQ1_troisSym_BBBB& operator=(const TenseurQ1_troisSym_BBBB& B);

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
  // A Tenseur1BB of component A(1,1,1,1) b(1,1); b of dimension 1 or -1.
  TenseurBB& operator&&(const TenseurHH& b) const override;
  // A copy.
  TenseurBBBB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 22, 30, 33, 106, 206, 306: the component becomes B(1,1,1,1).
  void Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero) override;
  int operator==(const TenseurBBBB& B) const override;
  // Only (1,1,1,1) exists; another index stops the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // Equal to A && b.
  TenseurBB& Prod_gauche(const TenseurHH& b) const override;

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture; >> requires a target of code 106.
std::ostream& operator<<(std::ostream& sort, const TenseurQ1_troisSym_BBBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ1_troisSym_BBBB& A);

#endif
