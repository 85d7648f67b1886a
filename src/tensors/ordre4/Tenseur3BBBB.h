#ifndef TENSEUR3BBBB_H
#define TENSEUR3BBBB_H

// Three-dimensional fourth-order tensor A_ijkl with both minor symmetries, type code 33.
// 36 stored components in a block of listdouble36(): a 6x6 matrix over the index pairs
// 11, 22, 33, 21, 32, 31, row by row. (i,j,k,l), (j,i,k,l), (i,j,l,k) and (j,i,l,k) are one
// stored value. Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class BaseH;
class BaseB;
class ChangementIndex;

class Tenseur3BBBB : public TenseurBBBB
{
 public:
  // Zero tensor.
  Tenseur3BBBB();
  // Every component val.
  explicit Tenseur3BBBB(double val);
  // Product of a and b (dimension 3 or -3): a(i,j) b(k,l) when normal, else the
  // symmetrised product of Prod_tensoriel_barre.
  Tenseur3BBBB(bool normal, const TenseurBB& a, const TenseurBB& b);
  // From an BBBB tensor of code 33, 30 or 306; the stored entries (i >= j, k >= l) are
  // taken as they are, with a warning when B lacks the minor symmetries. Other codes stop.
  explicit Tenseur3BBBB(const TenseurBBBB& B);
  // Copy, with a block of its own.
  Tenseur3BBBB(const Tenseur3BBBB& B);
  // Gives the block back.
  ~Tenseur3BBBB() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  Tenseur3BBBB& operator=(const Tenseur3BBBB& B);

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
  // A Tenseur3BB: R^ij = A_ijkl b_kl; b of dimension 3 or -3.
  TenseurBB& operator&&(const TenseurHH& b) const override;
  TenseurBBBB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero) override;
  int operator==(const TenseurBBBB& B) const override;
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3BB: R^kl = b_ij A_ijkl.
  TenseurBB& Prod_gauche(const TenseurHH& b) const override;

  // A Tenseur3BB: R^ij = A_ijkl b_lk.
  TenseurBB& ContractionVerticale(const TenseurHH& b) const;
  // A Tenseur3BBBB: A_ijkl B_kl^mn; B of code 33.
  TenseurBBBB& operator&&(const TenseurHHBB& B) const;
  // A Tenseur3BBHH: A_ijkl B_klmn; B of code 33.
  TenseurBBHH& operator&&(const TenseurHHHH& B) const;
  // Temporaries Tenseur3BBBB: a(i,j) b(k,l), and the symmetrised product 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static TenseurBBBB& Prod_tensoriel(const TenseurBB& a, const TenseurBB& b);
  static TenseurBBBB& Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b);
  // Fills the 36 entries from B(i,j,k,l), whatever B's class; no check.
  void TransfertDunTenseurGeneral(const TenseurBBBB& B);
  // A Tenseur3HHBB and a Tenseur3BBHH with the same 36 numbers (no metric).
  TenseurHHBB& Monte2premiersIndices() const;
  TenseurBBHH& Monte2derniersIndices() const;
  // A Tenseur3HHHH with the same 36 numbers (no metric).
  TenseurHHHH& Monte4Indices() const;
  // Components in the local basis of natural vectors gi, into A (code 33), which is returned.
  TenseurBBBB& Baselocale(TenseurBBBB& A, const BaseB& gi) const;
  // Components in the frame of the vectors gi of this tensor's basis, into A (code 33).
  TenseurBBBB& ChangeBase(TenseurBBBB& A, const BaseH& gi) const;
  // The 6x6 table.
  void Affiche_bidim(std::ostream& sort) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex3BBBB();

 private:
  std::list<Reels36>::iterator bloc;  // the tensor's block in listdouble36()
};

// Same text as Ecriture / Lecture; >> requires a target of code 33.
std::ostream& operator<<(std::ostream& sort, const Tenseur3BBBB& A);
std::istream& operator>>(std::istream& entree, Tenseur3BBBB& A);

#endif
