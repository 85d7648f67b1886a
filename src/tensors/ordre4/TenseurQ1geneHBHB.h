#ifndef TENSEURQ1GENEHBHB_H
#define TENSEURQ1GENEHBHB_H

// One-dimensional general fourth-order tensor of variance HBHB, type code 10: the single
// component (1,1,1,1) in a block of listdouble1(). Temporaries returned by reference are
// valid until the next LibereTenseurQ() (LibereTenseur() for second-order results) or
// the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurQ1geneHBHB : public TenseurHBHB
{
 public:
  // Zero tensor.
  TenseurQ1geneHBHB();
  // Component v.
  explicit TenseurQ1geneHBHB(const double& v);
  // Component B(1,1,1,1).
  explicit TenseurQ1geneHBHB(const TenseurHBHB& B);
  // Copy, with a block of its own.
  TenseurQ1geneHBHB(const TenseurQ1geneHBHB& B);
  // Gives the block back.
  ~TenseurQ1geneHBHB() override;
  // Through the virtual operator= (so it frees the HBHB temporaries).
  TenseurQ1geneHBHB& operator=(const TenseurQ1geneHBHB& B);

  void Inita(double v) override;
  TenseurHBHB& operator+(const TenseurHBHB& B) const override;
  void operator+=(const TenseurHBHB& B) override;
  TenseurHBHB& operator-() const override;
  TenseurHBHB& operator-(const TenseurHBHB& B) const override;
  void operator-=(const TenseurHBHB& B) override;
  TenseurHBHB& operator=(const TenseurHBHB& B) override;
  TenseurHBHB& operator*(const double& s) const override;
  void operator*=(const double& s) override;
  TenseurHBHB& operator/(const double& s) const override;
  void operator/=(const double& s) override;
  // A Tenseur1HB of component A b(1,1); b of dimension 1 or -1.
  TenseurHB& operator&&(const TenseurHB& b) const override;
  // A TenseurQ1geneBHBH with the same component.
  TenseurBHBH& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 22, 30, 33, 106, 206, 306: the component becomes B(1,1,1,1).
  void Affectation_trans_dimension(const TenseurHBHB& B, bool plusZero) override;
  int operator==(const TenseurHBHB& B) const override;
  // Only (1,1,1,1) exists; another index stops the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur1HB of component A b(1,1); b of dimension 1 or -1.
  TenseurHB& Prod_gauche(const TenseurHB& b) const override;

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture; >> requires a target of code 10.
std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneHBHB& A);
std::istream& operator>>(std::istream& entree, TenseurQ1geneHBHB& A);

#endif
