#ifndef TENSEUR2HHHH_H
#define TENSEUR2HHHH_H

// Two-dimensional fourth-order tensor A^ijkl with both minor symmetries, type code 22.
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
class Mat_pleine;
class Tenseur2BB;
class Tenseur2HH;
template <class T> class Tableau2;

class Tenseur2HHHH : public TenseurHHHH
{
 public:
  // Zero tensor.
  Tenseur2HHHH();
  // Every component val.
  explicit Tenseur2HHHH(double val);
  // Product of a and b (dimension 2 or -2): a(i,j) b(k,l) when normal, else the
  // symmetrised product of Prod_tensoriel_barre.
  Tenseur2HHHH(bool normal, const TenseurHH& a, const TenseurHH& b);
  // From an HHHH tensor: code 22 copied; a 1D tensor gives its component 1111 (the others
  // 0); any other tensor of the system is read at indices 1..2 (entries i >= j, k >= l
  // kept as they are, with a warning when B lacks the minor symmetries). Unknown codes stop.
  explicit Tenseur2HHHH(const TenseurHHHH& B);
  // Copy, with a block of its own.
  Tenseur2HHHH(const Tenseur2HHHH& B);
  // Gives the block back.
  ~Tenseur2HHHH() override;
  // Through the virtual operator= (so it frees the HHHH temporaries).
  Tenseur2HHHH& operator=(const Tenseur2HHHH& B);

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
  // A Tenseur2HH: R^ij = A^ijkl b_kl; b of dimension 2 or -2.
  TenseurHH& operator&&(const TenseurBB& b) const override;
  TenseurHHHH& Transpose1et2avec3et4() const override;
  // Codes 22, 33 (block of indices 1..2) and 11 (component 1111).
  void Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero) override;
  int operator==(const TenseurHHHH& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2HH: R^kl = b_ij A^ijkl.
  TenseurHH& Prod_gauche(const TenseurBB& b) const override;

  // Temporaries Tenseur2HHHH: a(i,j) b(k,l), and the symmetrised product
  // 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static TenseurHHHH& Prod_tensoriel(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b);
  // Fills the nine entries from B(i,j,k,l) for codes 20, 22, 33; code 11 sets 1111 only.
  void TransfertDunTenseurGeneral(const TenseurHHHH& B);
  // A Tenseur2BBHH and a Tenseur2HHBB with the same nine numbers (no metric).
  TenseurBBHH& Baisse2premiersIndices() const;
  TenseurHHBB& Baisse2derniersIndices() const;
  // Components in the local basis of dual vectors gi (dimension 2), into A (code 22).
  TenseurHHHH& Baselocale(TenseurHHHH& A, const BaseH& gi) const;
  // Components in the frame of the vectors gi, into A of code 22 (vectors of dimension 2)
  // or 33 (vectors of dimension 3).
  TenseurHHHH& ChangeBase(TenseurHHHH& A, const BaseB& gi) const;
  // Temporary Tenseur2HHHH: variation of the components of G in the basis of the change matrix
  // beta, G varying as A and beta as dbeta (dbeta(i,m) holds the derivatives of beta(i,m)).
  static TenseurHHHH& Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, Tenseur2HHHH& A, const Tableau2<Tenseur2HH>& dbeta,
                                                  const Tenseur2HH& G);
  // The 3x3 table.
  void Affiche_bidim(std::ostream& sort) const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex2HHHH();

 private:
  std::list<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

// Same text as Ecriture / Lecture; >> requires a target of code 22.
std::ostream& operator<<(std::ostream& sort, const Tenseur2HHHH& A);
std::istream& operator>>(std::istream& entree, Tenseur2HHHH& A);

#endif
