#ifndef TENSEUR3BBHH_H
#define TENSEUR3BBHH_H

// Three-dimensional fourth-order tensor A_ij^kl with both minor symmetries, type code 33.
// 36 stored components in a block of listdouble36(): a 6x6 matrix, rows the pair (i,j),
// columns the pair (k,l), pairs numbered 11, 22, 33, 21, 32, 31. Temporaries returned by
// reference are valid until the next LibereTenseurQ() (LibereTenseur() for second-order
// results) or the next =, += or -= of a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class ChangementIndex;
class Mat_pleine;
template <class T> class Tableau2;
class Tenseur3HH;
class Tenseur3BB;

class Tenseur3BBHH : public TenseurBBHH
{
 public:
  // Zero tensor.
  Tenseur3BBHH();
  // Every component val.
  explicit Tenseur3BBHH(double val);
  // Tensor product a^ij b_kl; a and b of dimension 3 or -3.
  Tenseur3BBHH(const TenseurBB& a, const TenseurHH& b);
  // From an BBHH tensor of code 33 or 30 (stored entries i >= j, k >= l taken as they
  // are, with a warning when B lacks the minor symmetries); other codes stop the run.
  explicit Tenseur3BBHH(const TenseurBBHH& B);
  // Copy, with a block of its own.
  Tenseur3BBHH(const Tenseur3BBHH& B);
  // Gives the block back.
  ~Tenseur3BBHH() override;
  // Through the virtual operator= (so it frees the BBHH temporaries).
  Tenseur3BBHH& operator=(const Tenseur3BBHH& B);

  void Inita(double val) override;
  TenseurBBHH& operator+(const TenseurBBHH& B) const override;
  void operator+=(const TenseurBBHH& B) override;
  TenseurBBHH& operator-() const override;
  TenseurBBHH& operator-(const TenseurBBHH& B) const override;
  void operator-=(const TenseurBBHH& B) override;
  TenseurBBHH& operator=(const TenseurBBHH& B) override;
  TenseurBBHH& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  TenseurBBHH& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur3BB: r_ij = A_ij^kl a_kl; a of dimension 3 or -3.
  TenseurBB& operator&&(const TenseurBB& a) const override;
  // A Tenseur3HHBB, the transposed 6x6 matrix.
  TenseurHHBB& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero) override;
  int operator==(const TenseurBBHH& B) const override;
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3HH: r_kl = F_ij A_ij^kl.
  TenseurHH& Prod_gauche(const TenseurHH& F) const override;

  // A Tenseur3BB: r^ij = A_ij^kl a^lk.
  TenseurBB& ContractionVerticale(const TenseurBB& a) const;
  // A Tenseur3BBBB: A_ij^kl B^klmn; B of code 33.
  TenseurBBBB& operator&&(const TenseurBBBB& B) const;
  // A Tenseur3BBHH: A_ij^kl B^kl_mn; B of code 33.
  TenseurBBHH& operator&&(const TenseurBBHH& B) const;
  // Temporaries Tenseur3BBHH: a^ij b_kl, and the symmetrised product
  // 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static TenseurBBHH& Prod_tensoriel(const TenseurBB& a, const TenseurHH& b);
  static TenseurBBHH& Prod_tensoriel_barre(const TenseurBB& a, const TenseurHH& b);
  // Fills the 36 entries from B(i,j,k,l), whatever B's class; no check.
  void TransfertDunTenseurGeneral(const TenseurBBHH& B);
  // The 6x6 table.
  void Affiche_bidim(std::ostream& sort) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex3BBHH();

  // Temporary Tenseur3BBHH: the variation of eps'(i,j) = sum over m, n of gamma(i,m) eps(m,n)
  // gamma(j,n) when eps varies by dEps and gamma(i,m) by dGamma(i,m) (3 x 3 table;
  // component (k,l) of each entry is the variation with respect to the (k,l) component of
  // the same quantity as dEps's last pair). Each pair is taken with its larger index first.
  static TenseurBBHH& Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, const Tenseur3BBHH& dEps,
                                                     const Tableau2<Tenseur3HH>& dGamma, const Tenseur3BB& eps);

 private:
  std::list<Reels36>::iterator bloc;  // the tensor's block in listdouble36()
};

// Same text as Ecriture / Lecture; >> requires a target of code 33.
std::ostream& operator<<(std::ostream& sort, const Tenseur3BBHH& A);
std::istream& operator>>(std::istream& entree, Tenseur3BBHH& A);

#endif
