#ifndef TENSEURQ1GENEBHBH_H
#define TENSEURQ1GENEBHBH_H

// One-dimensional general fourth-order tensor of variance BHBH, type code 10: the single
// component (1,1,1,1) in a block of listdouble1(). Temporaries returned by reference are
// valid until the next LibereTenseurQ() (LibereTenseur() for second-order results) or
// the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurQ1geneBHBH : public TenseurBHBH
{
 public:
  // Zero tensor.
  TenseurQ1geneBHBH();
  // Component v.
  explicit TenseurQ1geneBHBH(const double& v);
  // Component B(1,1,1,1).
  explicit TenseurQ1geneBHBH(const TenseurBHBH& B);
  // Copy, with a block of its own.
  TenseurQ1geneBHBH(const TenseurQ1geneBHBH& B);
  // Gives the block back.
  ~TenseurQ1geneBHBH() override;
  // Through the virtual operator= (so it frees the BHBH temporaries).
  TenseurQ1geneBHBH& operator=(const TenseurQ1geneBHBH& B);

  void Inita(double v) override;
  TenseurBHBH& operator+(const TenseurBHBH& B) const override;
  void operator+=(const TenseurBHBH& B) override;
  TenseurBHBH& operator-() const override;
  TenseurBHBH& operator-(const TenseurBHBH& B) const override;
  void operator-=(const TenseurBHBH& B) override;
  TenseurBHBH& operator=(const TenseurBHBH& B) override;
  TenseurBHBH& operator*(const double& s) const override;
  void operator*=(const double& s) override;
  TenseurBHBH& operator/(const double& s) const override;
  void operator/=(const double& s) override;
  // A Tenseur1BH of component A b(1,1); b of dimension 1 or -1.
  TenseurBH& operator&&(const TenseurBH& b) const override;
  // A TenseurQ1geneHBHB with the same component.
  TenseurHBHB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 22, 30, 33, 106, 206, 306: the component becomes B(1,1,1,1).
  void Affectation_trans_dimension(const TenseurBHBH& B, bool plusZero) override;
  int operator==(const TenseurBHBH& B) const override;
  // Only (1,1,1,1) exists; another index stops the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur1BH of component A b(1,1); b of dimension 1 or -1.
  TenseurBH& Prod_gauche(const TenseurBH& b) const override;

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture; >> requires a target of code 10.
std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneBHBH& A);
std::istream& operator>>(std::istream& entree, TenseurQ1geneBHBH& A);

#endif
