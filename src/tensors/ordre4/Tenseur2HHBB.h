#ifndef TENSEUR2HHBB_H
#define TENSEUR2HHBB_H

// Two-dimensional fourth-order tensor A^ij_kl with both minor symmetries, type code 22.
// Nine stored components in a block of listdouble9(): a 3x3 matrix over the index pairs
// 11, 22, 12, row by row, rows for the contravariant pair. (i,j,k,l), (j,i,k,l),
// (i,j,l,k) and (j,i,l,k) are one stored value. Temporaries returned by reference are
// valid until the next LibereTenseurQ() (LibereTenseur() for second-order results) or
// the next =, += or -= of a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class ChangementIndex;

class Tenseur2HHBB : public TenseurHHBB
{
 public:
  // Zero tensor.
  Tenseur2HHBB();
  // Every component val.
  explicit Tenseur2HHBB(double val);
  // Product a^ij b_kl; a and b of dimension 2 or -2.
  Tenseur2HHBB(const TenseurHH& a, const TenseurBB& b);
  // From an HHBB tensor: code 22 copied; a 1D tensor gives its component 1111 (the others
  // 0); codes 20, 30 and 33 are read at indices 1..2 (entries i >= j, k >= l kept as they
  // are, with a warning when B lacks the minor symmetries). Other codes stop.
  explicit Tenseur2HHBB(const TenseurHHBB& B);
  // Copy, with a block of its own.
  Tenseur2HHBB(const Tenseur2HHBB& B);
  // Gives the block back.
  ~Tenseur2HHBB() override;
  // Through the virtual operator= (so it frees the HHBB temporaries).
  Tenseur2HHBB& operator=(const Tenseur2HHBB& B);

  void Inita(double val) override;
  TenseurHHBB& operator+(const TenseurHHBB& B) const override;
  void operator+=(const TenseurHHBB& B) override;
  TenseurHHBB& operator-() const override;
  TenseurHHBB& operator-(const TenseurHHBB& B) const override;
  void operator-=(const TenseurHHBB& B) override;
  TenseurHHBB& operator=(const TenseurHHBB& B) override;
  TenseurHHBB& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  TenseurHHBB& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur2HH: R^ij = A^ij_kl a^kl; a of dimension 2 or -2.
  TenseurHH& operator&&(const TenseurHH& a) const override;
  // A Tenseur2BBHH with the transposed matrix.
  TenseurBBHH& Transpose1et2avec3et4() const override;
  // Codes 22, 33 (block of indices 1..2) and 11 (component 1111).
  void Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero) override;
  int operator==(const TenseurHHBB& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2BB: R_kl = F_ij A^ij_kl; F of dimension 2 or -2.
  TenseurBB& Prod_gauche(const TenseurBB& F) const override;

  // Temporary Tenseur2HHBB: a^ij b_kl.
  static TenseurHHBB& Prod_tensoriel(const TenseurHH& a, const TenseurBB& b);
  // The 3x3 table.
  void Affiche_bidim(std::ostream& sort) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex2HHBB();

 private:
  std::list<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

// Same text as Ecriture / Lecture; >> requires a target of code 22.
std::ostream& operator<<(std::ostream& sort, const Tenseur2HHBB& A);
std::istream& operator>>(std::istream& entree, Tenseur2HHBB& A);

#endif
