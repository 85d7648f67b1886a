#ifndef TENSEUR2BBHH_H
#define TENSEUR2BBHH_H

// Two-dimensional fourth-order tensor A_ij^kl with both minor symmetries, type code 22.
// Nine stored components in a block of listdouble9(): a 3x3 matrix over the index pairs
// 11, 22, 12, row by row, rows for the covariant pair. (i,j,k,l), (j,i,k,l),
// (i,j,l,k) and (j,i,l,k) are one stored value. Temporaries returned by reference are
// valid until the next LibereTenseurQ() (LibereTenseur() for second-order results) or
// the next =, += or -= of a tensor of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class ChangementIndex;
class Mat_pleine;
class Tenseur2BB;
class Tenseur2HH;
template <class T> class Tableau2;

class Tenseur2BBHH : public TenseurBBHH
{
 public:
  // Zero tensor.
  Tenseur2BBHH();
  // Every component val.
  explicit Tenseur2BBHH(double val);
  // Product a_ij b^kl; a and b of dimension 2 or -2.
  Tenseur2BBHH(const TenseurBB& a, const TenseurHH& b);
  // From an BBHH tensor: code 22 copied; a 1D tensor gives its component 1111 (the others
  // 0); codes 20, 30 and 33 are read at indices 1..2 (entries i >= j, k >= l kept as they
  // are, with a warning when B lacks the minor symmetries). Other codes stop.
  explicit Tenseur2BBHH(const TenseurBBHH& B);
  // Copy, with a block of its own.
  Tenseur2BBHH(const Tenseur2BBHH& B);
  // Gives the block back.
  ~Tenseur2BBHH() override;
  // Through the virtual operator= (so it frees the BBHH temporaries).
  Tenseur2BBHH& operator=(const Tenseur2BBHH& B);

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
  // A Tenseur2BB: R_ij = A_ij^kl a_kl; a of dimension 2 or -2.
  TenseurBB& operator&&(const TenseurBB& a) const override;
  // A Tenseur2HHBB with the transposed matrix.
  TenseurHHBB& Transpose1et2avec3et4() const override;
  // Codes 22, 33 (block of indices 1..2) and 11 (component 1111).
  void Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero) override;
  int operator==(const TenseurBBHH& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // Not available: prints its message and stops the run.
  [[noreturn]] TenseurHH& Prod_gauche(const TenseurHH& F) const override;

  // Temporary Tenseur2BBHH: a_ij b^kl.
  static TenseurBBHH& Prod_tensoriel(const TenseurBB& a, const TenseurHH& b);
  // Temporary Tenseur2BBHH: variation of the components of G in the basis of the change matrix
  // beta, G varying as A and beta as dbeta (dbeta(i,m) holds the derivatives of beta(i,m)).
  static TenseurBBHH& Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, Tenseur2BBHH& A, const Tableau2<Tenseur2HH>& dbeta,
                                                  const Tenseur2BB& G);
  // The 3x3 table.
  void Affiche_bidim(std::ostream& sort) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex2BBHH();

 private:
  std::list<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

// Same text as Ecriture / Lecture; >> requires a target of code 22.
std::ostream& operator<<(std::ostream& sort, const Tenseur2BBHH& A);
std::istream& operator>>(std::istream& entree, Tenseur2BBHH& A);

#endif
