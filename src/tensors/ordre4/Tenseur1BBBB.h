#ifndef TENSEUR1BBBB_H
#define TENSEUR1BBBB_H

// One-dimensional fourth-order tensor A_1111, type code 11: one stored component in a
// block of listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class BaseB;
class BaseH;
class ChangementIndex;

class Tenseur1BBBB : public TenseurBBBB
{
 public:
  // Zero tensor.
  Tenseur1BBBB();
  // The component val.
  explicit Tenseur1BBBB(double val);
  // a(1,1) b(1,1), a and b of dimension 1 or -1; the flag changes nothing in 1D.
  Tenseur1BBBB(bool normal, const TenseurBB& a, const TenseurBB& b);
  // Copy of an BBBB tensor of code 11; other codes stop.
  explicit Tenseur1BBBB(const TenseurBBBB& B);
  // Copy, with a block of its own.
  Tenseur1BBBB(const Tenseur1BBBB& B);
  // Gives the block back.
  ~Tenseur1BBBB() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  Tenseur1BBBB& operator=(const Tenseur1BBBB& B);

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
  // A Tenseur1BB: A b(1,1); b of dimension 1 or -1.
  TenseurBB& operator&&(const TenseurHH& b) const override;
  TenseurBBBB& Transpose1et2avec3et4() const override;
  // A = B(1,1,1,1) for the codes 10, 11, 22, 30, 33, 106, 206 and 306; the flag changes nothing.
  void Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero) override;
  int operator==(const TenseurBBBB& B) const override;
  // Every index must be 1; otherwise the run stops.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur1BB: b(1,1) A; b of dimension 1 or -1.
  TenseurBB& Prod_gauche(const TenseurHH& b) const override;

  // Temporaries Tenseur1BBBB holding a(1,1) b(1,1).
  static TenseurBBBB& Prod_tensoriel(const TenseurBB& a, const TenseurBB& b);
  static TenseurBBBB& Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b);
  // A = B(1,1,1,1), whatever B's class.
  void TransfertDunTenseurGeneral(const TenseurBBBB& B);
  // A Tenseur1HHBB, a Tenseur1BBHH and a Tenseur1HHHH holding the same number (no metric).
  TenseurHHBB& Monte2premiersIndices() const;
  TenseurBBHH& Monte2derniersIndices() const;
  TenseurHHHH& Monte4Indices() const;
  // Component in the local basis: A times the fourth power of gi(1)(1), into R (code 11).
  TenseurBBBB& Baselocale(TenseurBBBB& R, const BaseB& gi) const;
  // Components in the frame of the vector gi(1), into R of code 11, 22 or 33.
  TenseurBBBB& ChangeBase(TenseurBBBB& R, const BaseH& gi) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex1BBBB();

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture; >> requires a target of code 11.
std::ostream& operator<<(std::ostream& sort, const Tenseur1BBBB& A);
std::istream& operator>>(std::istream& entree, Tenseur1BBBB& A);

#endif
