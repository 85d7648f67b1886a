#ifndef TENSEURBB_H
#define TENSEURBB_H

// Second-order tensor with two lower (covariant) indices, A_ij.
//
// Concrete classes: Tenseur1BB (code 1), Tenseur2BB (2), Tenseur3BB (3), Tenseur_ns2BB
// (-2), Tenseur_ns3BB (-3). Operators that return a tensor return a temporary: a tensor
// allocated by the operation and registered in the chain of its variance. A reference
// to a temporary is valid until the next LibereTenseur() or the next assignment into a
// tensor of the same variance (or, for Tenseur3BB, its += and -=).

#include <iosfwd>
#include <string>

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/ObjetRecycle.h"

class BaseH;
class Mat_pleine;
class BaseB;
class TenseurHH;
class TenseurHB;
class TenseurBH;

class TenseurBB : public ObjetRecycle
{
 public:
  TenseurBB() : dimension(0), t(nullptr) {}
  virtual ~TenseurBB() {}

  // Every stored component set to x.
  virtual void Inita(double x) = 0;
  // Temporary BB: this + B.
  virtual TenseurBB& operator+(const TenseurBB& B) const = 0;
  // this += B.
  virtual void operator+=(const TenseurBB& B) = 0;
  // Temporary BB: -this.
  virtual TenseurBB& operator-() const = 0;
  // Temporary BB: this - B.
  virtual TenseurBB& operator-(const TenseurBB& B) const = 0;
  // this -= B.
  virtual void operator-=(const TenseurBB& B) = 0;
  // Copies B, then frees every BB temporary (B included when it is one).
  virtual TenseurBB& operator=(const TenseurBB& B) = 0;
  // Temporary BB: this times x.
  virtual TenseurBB& operator*(const double& x) const = 0;
  // this *= x.
  virtual void operator*=(const double& x) = 0;
  // Temporary BB: this / x (x is not tested).
  virtual TenseurBB& operator/(const double& x) const = 0;
  // this /= x (x is not tested).
  virtual void operator/=(const double& x) = 0;
  // A^ij v_j, by value; v must have the tensor's dimension.
  virtual CoordonneeB operator*(const CoordonneeH& v) const = 0;
  // Temporary BB: A_ik B^k_j.
  virtual TenseurBB& operator*(const TenseurHB& B) const = 0;
  // Temporary BH: A_ik B^kj.
  virtual TenseurBH& operator*(const TenseurHH& B) const = 0;
  // Double contraction A_ij B^ji.
  virtual double operator&&(const TenseurHH& B) const = 0;
  // Exact equality of the components.
  virtual bool operator==(const TenseurBB& B) const = 0;
  // Negation of ==.
  virtual bool operator!=(const TenseurBB& B) const = 0;
  // Determinant of the component matrix.
  virtual double Det() const = 0;
  // Takes the components common to both dimensions; plusZero zeroes the others first.
  virtual void Affectation_trans_dimension(const TenseurBB& B, bool plusZero) = 0;
  // Temporary BB: the transpose.
  virtual TenseurBB& Transpose() const = 0;
  // Temporaries HH, HB, BH holding the same component values (no metric).
  virtual TenseurHH& Monte2Indices() const = 0;
  virtual TenseurHB& MontePremierIndice() const = 0;
  virtual TenseurBH& MonteDernierIndice() const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Temporary HH: the inverse.
  virtual TenseurHH& Inverse() const = 0;
  // Writable reference to the stored component (i,j); valid for the tensor's life.
  virtual double& Coor(int i, int j) = 0;
  // Value of component (i,j).
  virtual double operator()(int i, int j) const = 0;
  // Reads the text form (class name, then the stored components).
  virtual void Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual void Ecriture(std::ostream& sort) const = 0;

  // Into-result forms of the common operations, for the hot paths: res receives what the
  // operator form would return, without any temporary, allocation or freeing of
  // temporaries; res may be an operand. The dimensions must agree (else Message). A
  // symmetric res (positive HH or BB code) receives the symmetric part of the result,
  // as an assignment of the operator's result would store.
  // res = this + B.
  void Somme(TenseurBB& res, const TenseurBB& B) const
  {
    if (dimension == 3 && B.dimension == 3 && res.dimension == 3) {
      const double* a = t;
      const double* b = B.t;
      double c[6];  // read before written: res may be an operand
      for (int k = 0; k < 6; ++k) c[k] = a[k] + b[k];
      for (int k = 0; k < 6; ++k) res.t[k] = c[k];
      return;
    }
    Somme_generale(res, B, 1.);
  }
  // res = this - B.
  void Difference(TenseurBB& res, const TenseurBB& B) const
  {
    if (dimension == 3 && B.dimension == 3 && res.dimension == 3) {
      const double* a = t;
      const double* b = B.t;
      double c[6];  // read before written: res may be an operand
      for (int k = 0; k < 6; ++k) c[k] = a[k] - b[k];
      for (int k = 0; k < 6; ++k) res.t[k] = c[k];
      return;
    }
    Somme_generale(res, B, -1.);
  }
  // res = this * B: A_ik B^k_j.
  void Multiplie(TenseurBB& res, const TenseurHB& B) const;
  // res = this * B: A_ik B^kj.
  void Multiplie(TenseurBH& res, const TenseurHH& B) const;
  // res = a (x) b, res(i,j) = a(i) b(j); a and b have res's dimension.
  static void Prod_tensoriel(TenseurBB& res, const CoordonneeB& a, const CoordonneeB& b)
  {
    if ((res.dimension == 3 || res.dimension == -3) && a.Dimension() == 3 && b.Dimension() == 3) {
      const double* ca = a.Pointeur_coor();
      const double* cb = b.Pointeur_coor();
      const double pa[3] = {ca[0], ca[1], ca[2]}, pb[3] = {cb[0], cb[1], cb[2]};
      double* r = res.t;
      // row by row (the general storage), or the symmetric part (the mean of each
      // off-diagonal pair) in the symmetric storage
      if (res.dimension == -3) {
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) r[3 * i + j] = pa[i] * pb[j];
        return;
      }
      r[0] = pa[0] * pb[0];
      r[1] = pa[1] * pb[1];
      r[2] = pa[2] * pb[2];
      r[3] = (pa[1] * pb[0] + pa[0] * pb[1]) * 0.5;
      r[4] = (pa[2] * pb[1] + pa[1] * pb[2]) * 0.5;
      r[5] = (pa[2] * pb[0] + pa[0] * pb[2]) * 0.5;
      return;
    }
    Prod_tensoriel_general(res, a, b);
  }

  // Dimension code: 1, 2, 3; -2, -3 for the non-symmetric classes.
  int Dimension() const { return dimension; }
  // Dimension-mismatch report: prints the report with dim and texte, then stops the
  // run through Sortie(1), whatever the print level.
  [[noreturn]] void Message(int dim, std::string texte) const;

  // Components into mat, re-sized to n x n (zeros) when it is not; returns mat.
  Mat_pleine& Matrice_composante(Mat_pleine& mat) const;
  // Components from mat (n x n, else the run stops); a symmetric tensor takes the mean
  // of each off-diagonal pair, with a warning when mat is not symmetric.
  void Affectation(const Mat_pleine& mat);
  // In place: A' = beta A beta^T.
  void ChBase(const Mat_pleine& beta);
  // dA holds the variation of A in the old basis and receives that of A' in the new one.
  void Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, TenseurBB& dA, const Mat_pleine& dgamma) const;

  // Absolute components of this (local components on the vectors of gi) into res, which
  // is returned; gi holds at least Dimension() vectors of res's dimension.
  TenseurBB& BaseAbsolue(TenseurBB& res, const BaseH& gi) const;
  TenseurHH& BaseAbsolue(TenseurHH& res, const BaseH& gi) const;
  TenseurHB& BaseAbsolue(TenseurHB& res, const BaseH& gi) const;
  TenseurBH& BaseAbsolue(TenseurBH& res, const BaseH& gi) const;
  // Local components on the dual vectors gi of this (absolute components) into res.
  TenseurBB& Baselocale(TenseurBB& res, const BaseB& gi) const;

 protected:
  int dimension;  // dimension code, set by the concrete constructor

 public:
  // First stored component of the tensor's pool block (storage order of its class);
  // any class may read or write it by position after testing Dimension(). Not owned.
  double* t;

 private:
  // General paths of the into-result forms (every dimension and storage, with the
  // dimension checks); signe is 1 for Somme, -1 for Difference.
  void Somme_generale(TenseurBB& res, const TenseurBB& B, double signe) const;
  static void Prod_tensoriel_general(TenseurBB& res, const CoordonneeB& a, const CoordonneeB& b);
};

// One registered BB temporary; owns its tensor.
class PtTenseurBB : public ObjetRecycle
{
 public:
  PtTenseurBB(PtTenseurBB* prec, const TenseurBB* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurBB() { delete tenseur; }
  PtTenseurBB(const PtTenseurBB&) = delete;
  PtTenseurBB& operator=(const PtTenseurBB&) = delete;

  PtTenseurBB* precedent;    // link registered just before, null for the oldest; not owned
  const TenseurBB* tenseur;  // the temporary; owned
};

// The chain of BB temporaries (process-wide, one thread).
class LesMaillonsBB
{
 public:
  // Registers p (allocated with new) as a temporary; the chain now owns it.
  static void NouveauMaillon(const TenseurBB* p);
  // Deletes every registered BB temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailBB; }

  static PtTenseurBB* maille;  // most recent link, null when empty; owned
  static int nbmailBB;         // number of links
};

// x times A: A's own operator*(x), a temporary BB.
TenseurBB& operator*(double x, const TenseurBB& A);
// v times A: the covariant vector A_ij v^j (an index lowered by A); A's own A*v.
CoordonneeB operator*(const CoordonneeH& v, const TenseurBB& A);

#endif
