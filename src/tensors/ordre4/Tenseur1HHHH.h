#ifndef TENSEUR1HHHH_H
#define TENSEUR1HHHH_H

// One-dimensional fourth-order tensor A^1111, type code 11: one stored component in a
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

class Tenseur1HHHH : public TenseurHHHH
{
 public:
  // Zero tensor.
  Tenseur1HHHH();
  // The component val.
  explicit Tenseur1HHHH(double val);
  // a(1,1) b(1,1), a and b of dimension 1 or -1; the flag changes nothing in 1D.
  Tenseur1HHHH(bool normal, const TenseurHH& a, const TenseurHH& b);
  // Copy of an HHHH tensor of code 11; other codes stop.
  explicit Tenseur1HHHH(const TenseurHHHH& B);
  // Copy, with a block of its own.
  Tenseur1HHHH(const Tenseur1HHHH& B);
  // Gives the block back.
  ~Tenseur1HHHH() override;
  // Through the virtual operator= (so it frees the HHHH temporaries).
  Tenseur1HHHH& operator=(const Tenseur1HHHH& B);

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
  // A Tenseur1HH: A b(1,1); b of dimension 1 or -1.
  TenseurHH& operator&&(const TenseurBB& b) const override;
  TenseurHHHH& Transpose1et2avec3et4() const override;
  // A = B(1,1,1,1) for the codes 10, 11, 22, 30, 33, 106, 206 and 306; the flag changes nothing.
  void Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero) override;
  int operator==(const TenseurHHHH& B) const override;
  // Every index must be 1; otherwise the run stops.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur1HH: b(1,1) A; b of dimension 1 or -1.
  TenseurHH& Prod_gauche(const TenseurBB& b) const override;

  // Temporaries Tenseur1HHHH holding a(1,1) b(1,1).
  static TenseurHHHH& Prod_tensoriel(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b);
  // A = B(1,1,1,1), whatever B's class.
  void TransfertDunTenseurGeneral(const TenseurHHHH& B);
  // A Tenseur1BBHH and a Tenseur1HHBB holding the same number (no metric).
  TenseurBBHH& Baisse2premiersIndices() const;
  TenseurHHBB& Baisse2derniersIndices() const;
  // Component in the local basis: A times the fourth power of gi(1)(1), into R (code 11).
  TenseurHHHH& Baselocale(TenseurHHHH& R, const BaseH& gi) const;
  // Components in the frame of the vector gi(1), into R of code 11, 22 or 33.
  TenseurHHHH& ChangeBase(TenseurHHHH& R, const BaseB& gi) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex1HHHH();

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture; >> requires a target of code 11.
std::ostream& operator<<(std::ostream& sort, const Tenseur1HHHH& A);
std::istream& operator>>(std::istream& entree, Tenseur1HHHH& A);

#endif
