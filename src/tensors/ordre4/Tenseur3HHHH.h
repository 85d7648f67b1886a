#ifndef TENSEUR3HHHH_H
#define TENSEUR3HHHH_H

// Three-dimensional fourth-order tensor A^ijkl with both minor symmetries, type code 33.
// 36 stored components in a block of listdouble36(): a 6x6 matrix over the index pairs
// 11, 22, 33, 21, 32, 31, row by row. (i,j,k,l), (j,i,k,l), (i,j,l,k) and (j,i,l,k) are one
// stored value. Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class BaseB;
class BaseH;
class ChangementIndex;
class Mat_pleine;
template <class T> class Tableau2;
class Tenseur3HH;

class Tenseur3HHHH : public TenseurHHHH
{
 public:
  // Zero tensor.
  Tenseur3HHHH();
  // Every component val.
  explicit Tenseur3HHHH(double val);
  // Product of a and b (dimension 3 or -3): a(i,j) b(k,l) when normal, else the
  // symmetrised product of Prod_tensoriel_barre.
  Tenseur3HHHH(bool normal, const TenseurHH& a, const TenseurHH& b);
  // From an HHHH tensor of code 33, 30 or 306; the stored entries (i >= j, k >= l) are
  // taken as they are, with a warning when B lacks the minor symmetries. Other codes stop.
  explicit Tenseur3HHHH(const TenseurHHHH& B);
  // Copy, with a block of its own.
  Tenseur3HHHH(const Tenseur3HHHH& B);
  // Gives the block back.
  ~Tenseur3HHHH() override;
  // Through the virtual operator= (so it frees the HHHH temporaries).
  Tenseur3HHHH& operator=(const Tenseur3HHHH& B);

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
  // A Tenseur3HH: R^ij = A^ijkl b_kl; b of dimension 3 or -3.
  TenseurHH& operator&&(const TenseurBB& b) const override;
  TenseurHHHH& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero) override;
  int operator==(const TenseurHHHH& B) const override;
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3HH: R^kl = b_ij A^ijkl.
  TenseurHH& Prod_gauche(const TenseurBB& b) const override;

  // A Tenseur3HH: R^ij = A^ijkl b_lk.
  TenseurHH& ContractionVerticale(const TenseurBB& b) const;
  // A Tenseur3HHHH: A^ijkl B_kl^mn; B of code 33.
  TenseurHHHH& operator&&(const TenseurBBHH& B) const;
  // A Tenseur3HHBB: A^ijkl B_klmn; B of code 33.
  TenseurHHBB& operator&&(const TenseurBBBB& B) const;
  // Temporaries Tenseur3HHHH: a(i,j) b(k,l); a(i,k) b(j,l); a(i,l) b(j,k); and the
  // symmetrised product 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static TenseurHHHH& Prod_tensoriel(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_croise(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_croise_croise(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b);
  // Fills the 36 entries from B(i,j,k,l), whatever B's class; no check.
  void TransfertDunTenseurGeneral(const TenseurHHHH& B);
  // A Tenseur3BBHH and a Tenseur3HHBB with the same 36 numbers (no metric).
  TenseurBBHH& Baisse2premiersIndices() const;
  TenseurHHBB& Baisse2derniersIndices() const;
  // Components in the local basis of dual vectors gi, into A (code 33), which is returned.
  TenseurHHHH& Baselocale(TenseurHHHH& A, const BaseH& gi) const;
  // Components in the frame of the vectors gi of this tensor's basis, into A (code 33).
  TenseurHHHH& ChangeBase(TenseurHHHH& A, const BaseB& gi) const;
  // The 6x6 table.
  void Affiche_bidim(std::ostream& sort) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex3HHHH();

  // Temporary Tenseur3HHHH: the variation of S'(i,j) = sum over m, n of gamma(i,m) S(m,n)
  // gamma(j,n) when S varies by A and gamma(i,m) by dgamma(i,m) (3 x 3 table; component
  // (k,l) of each entry is the variation with respect to the (k,l) component of the same
  // quantity as A's last pair). Each pair is taken with its larger index first.
  static TenseurHHHH& Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, const Tenseur3HHHH& A,
                                                     const Tableau2<Tenseur3HH>& dgamma, const Tenseur3HH& S);

 private:
  std::list<Reels36>::iterator bloc;  // the tensor's block in listdouble36()
};

// Same text as Ecriture / Lecture; >> requires a target of code 33.
std::ostream& operator<<(std::ostream& sort, const Tenseur3HHHH& A);
std::istream& operator>>(std::istream& entree, Tenseur3HHHH& A);

#endif
