#ifndef TENSEURQ1GENEBHHB_H
#define TENSEURQ1GENEBHHB_H

// One-dimensional general fourth-order tensor of variance BHHB, type code 10: the single
// component (1,1,1,1) in a block of listdouble1(). Temporaries returned by reference are
// valid until the next LibereTenseurQ() (LibereTenseur() for second-order results) or
// the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurQ1geneBHHB : public TenseurBHHB
{
 public:
  // Zero tensor.
  TenseurQ1geneBHHB();
  // Component v.
  explicit TenseurQ1geneBHHB(const double& v);
  // Component B(1,1,1,1).
  explicit TenseurQ1geneBHHB(const TenseurBHHB& B);
  // Copy, with a block of its own.
  TenseurQ1geneBHHB(const TenseurQ1geneBHHB& B);
  // Gives the block back.
  ~TenseurQ1geneBHHB() override;
  // Through the virtual operator= (so it frees the BHHB temporaries).
  TenseurQ1geneBHHB& operator=(const TenseurQ1geneBHHB& B);

  void Inita(double v) override;
  TenseurBHHB& operator+(const TenseurBHHB& B) const override;
  void operator+=(const TenseurBHHB& B) override;
  TenseurBHHB& operator-() const override;
  TenseurBHHB& operator-(const TenseurBHHB& B) const override;
  void operator-=(const TenseurBHHB& B) override;
  TenseurBHHB& operator=(const TenseurBHHB& B) override;
  TenseurBHHB& operator*(const double& s) const override;
  void operator*=(const double& s) override;
  TenseurBHHB& operator/(const double& s) const override;
  void operator/=(const double& s) override;
  // A Tenseur1BH of component A b(1,1); b of dimension 1 or -1.
  TenseurBH& operator&&(const TenseurHB& b) const override;
  // A TenseurQ1geneHBBH with the same component.
  TenseurHBBH& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 22, 30, 33, 106, 206, 306: the component becomes B(1,1,1,1).
  void Affectation_trans_dimension(const TenseurBHHB& B, bool plusZero) override;
  int operator==(const TenseurBHHB& B) const override;
  // Only (1,1,1,1) exists; another index stops the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur1HB of component A b(1,1); b of dimension 1 or -1.
  TenseurHB& Prod_gauche(const TenseurBH& b) const override;

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture; >> requires a target of code 10.
std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneBHHB& A);
std::istream& operator>>(std::istream& entree, TenseurQ1geneBHHB& A);

#endif
