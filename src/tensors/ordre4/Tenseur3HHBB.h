#ifndef TENSEUR3HHBB_H
#define TENSEUR3HHBB_H

// Three-dimensional fourth-order tensor A^ij_kl with both minor symmetries, type code 33.
// 36 stored components in a block of listdouble36(): a 6x6 matrix, rows the pair (i,j),
// columns the pair (k,l), pairs numbered 11, 22, 33, 21, 32, 31. Temporaries returned by
// reference are valid until the next LibereTenseurQ() (LibereTenseur() for second-order
// results) or the next =, += or -= of a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class ChangementIndex;

class Tenseur3HHBB : public TenseurHHBB
{
 public:
  // Zero tensor.
  Tenseur3HHBB();
  // Every component val.
  explicit Tenseur3HHBB(double val);
  // Tensor product a^ij b_kl; a and b of dimension 3 or -3.
  Tenseur3HHBB(const TenseurHH& a, const TenseurBB& b);
  // From an HHBB tensor of code 33 or 30 (stored entries i >= j, k >= l taken as they
  // are, with a warning when B lacks the minor symmetries); other codes stop the run.
  explicit Tenseur3HHBB(const TenseurHHBB& B);
  // Copy, with a block of its own.
  Tenseur3HHBB(const Tenseur3HHBB& B);
  // Gives the block back.
  ~Tenseur3HHBB() override;
  // Through the virtual operator= (so it frees the HHBB temporaries).
  Tenseur3HHBB& operator=(const Tenseur3HHBB& B);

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
  // A Tenseur3HH: r^ij = A^ij_kl a^kl; a of dimension 3 or -3.
  TenseurHH& operator&&(const TenseurHH& a) const override;
  // A Tenseur3BBHH, the transposed 6x6 matrix.
  TenseurBBHH& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero) override;
  int operator==(const TenseurHHBB& B) const override;
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3BB: r_kl = F_ij A^ij_kl.
  TenseurBB& Prod_gauche(const TenseurBB& F) const override;

  // A Tenseur3HH: r^ij = A^ij_kl a^lk.
  TenseurHH& ContractionVerticale(const TenseurHH& a) const;
  // A Tenseur3HHHH: A^ij_kl B^klmn; B of code 33.
  TenseurHHHH& operator&&(const TenseurHHHH& B) const;
  // A Tenseur3HHBB: A^ij_kl B^kl_mn; B of code 33.
  TenseurHHBB& operator&&(const TenseurHHBB& B) const;
  // Temporaries Tenseur3HHBB: a^ij b_kl, and the symmetrised product
  // 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static TenseurHHBB& Prod_tensoriel(const TenseurHH& a, const TenseurBB& b);
  static TenseurHHBB& Prod_tensoriel_barre(const TenseurHH& a, const TenseurBB& b);
  // Fills the 36 entries from B(i,j,k,l), whatever B's class; no check.
  void TransfertDunTenseurGeneral(const TenseurHHBB& B);
  // The 6x6 table.
  void Affiche_bidim(std::ostream& sort) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex3HHBB();

 private:
  std::list<Reels36>::iterator bloc;  // the tensor's block in listdouble36()
};

// Same text as Ecriture / Lecture; >> requires a target of code 33.
std::ostream& operator<<(std::ostream& sort, const Tenseur3HHBB& A);
std::istream& operator>>(std::istream& entree, Tenseur3HHBB& A);

#endif
