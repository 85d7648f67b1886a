#ifndef TENSEUR2BBBB_H
#define TENSEUR2BBBB_H

// Two-dimensional fourth-order tensor A_ijkl with both minor symmetries, type code 22.
// Nine stored components in a block of listdouble9(): a 3x3 matrix over the index pairs
// 11, 22, 12, row by row (1111, 1122, 1112, 2211, 2222, 2212, 1211, 1222, 1212).
// (i,j,k,l), (j,i,k,l), (i,j,l,k) and (j,i,l,k) are one stored value. Temporaries
// returned by reference are valid until the next LibereTenseurQ() (LibereTenseur() for
// second-order results) or the next =, += or -= of a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class BaseB;
class BaseH;
class ChangementIndex;

class Tenseur2BBBB : public TenseurBBBB
{
 public:
  // Zero tensor.
  Tenseur2BBBB();
  // Every component val.
  explicit Tenseur2BBBB(double val);
  // Product of a and b (dimension 2 or -2): a(i,j) b(k,l) when normal, else the
  // symmetrised product of Prod_tensoriel_barre.
  Tenseur2BBBB(bool normal, const TenseurBB& a, const TenseurBB& b);
  // From an BBBB tensor: code 22 copied; a 1D tensor gives its component 1111 (the others
  // 0); any other tensor of the system is read at indices 1..2 (entries i >= j, k >= l
  // kept as they are, with a warning when B lacks the minor symmetries). Unknown codes stop.
  explicit Tenseur2BBBB(const TenseurBBBB& B);
  // Copy, with a block of its own.
  Tenseur2BBBB(const Tenseur2BBBB& B);
  // Gives the block back.
  ~Tenseur2BBBB() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  Tenseur2BBBB& operator=(const Tenseur2BBBB& B);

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
  // A Tenseur2BB: R_ij = A_ijkl b^kl; b of dimension 2 or -2.
  TenseurBB& operator&&(const TenseurHH& b) const override;
  TenseurBBBB& Transpose1et2avec3et4() const override;
  // Codes 22, 33 (block of indices 1..2) and 11 (component 1111).
  void Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero) override;
  int operator==(const TenseurBBBB& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2BB: R_kl = b^ij A_ijkl.
  TenseurBB& Prod_gauche(const TenseurHH& b) const override;

  // Temporaries Tenseur2BBBB: a(i,j) b(k,l), and the symmetrised product
  // 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static TenseurBBBB& Prod_tensoriel(const TenseurBB& a, const TenseurBB& b);
  static TenseurBBBB& Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b);
  // Fills the nine entries from B(i,j,k,l) for codes 20, 22, 33; code 11 sets 1111 only.
  void TransfertDunTenseurGeneral(const TenseurBBBB& B);
  // A Tenseur2HHBB, a Tenseur2BBHH and a Tenseur2HHHH with the same nine numbers (no metric).
  TenseurHHBB& Monte2premiersIndices() const;
  TenseurBBHH& Monte2derniersIndices() const;
  TenseurHHHH& Monte4Indices() const;
  // Components in the local basis of dual vectors gi (dimension 2), into A (code 22).
  TenseurBBBB& Baselocale(TenseurBBBB& A, const BaseB& gi) const;
  // Components in the frame of the vectors gi, into A of code 22 (vectors of dimension 2)
  // or 33 (vectors of dimension 3).
  TenseurBBBB& ChangeBase(TenseurBBBB& A, const BaseH& gi) const;
  // The 3x3 table.
  void Affiche_bidim(std::ostream& sort) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex2BBBB();

 private:
  std::list<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

// Same text as Ecriture / Lecture; >> requires a target of code 22.
std::ostream& operator<<(std::ostream& sort, const Tenseur2BBBB& A);
std::istream& operator>>(std::istream& entree, Tenseur2BBBB& A);

#endif
