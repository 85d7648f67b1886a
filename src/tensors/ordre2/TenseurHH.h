#ifndef TENSEURHH_H
#define TENSEURHH_H

// Second-order tensor with two upper (contravariant) indices, A^ij.
//
// Concrete classes: Tenseur1HH (code 1), Tenseur2HH (2), Tenseur3HH (3), Tenseur_ns2HH
// (-2), Tenseur_ns3HH (-3). Operators that return a tensor return a temporary: a tensor
// allocated by the operation and registered in the chain of its variance. A reference
// to a temporary is valid until the next LibereTenseur() or the next assignment into a
// tensor of the same variance (or, for Tenseur3HH, its += and -=).

#include <iosfwd>
#include <string>

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/ObjetRecycle.h"

class BaseB;
class Mat_pleine;
class BaseH;
class TenseurBB;
class TenseurBH;
class TenseurHB;

class TenseurHH : public ObjetRecycle
{
 public:
  TenseurHH() : dimension(0), t(nullptr) {}
  virtual ~TenseurHH() {}

  // Every stored component set to x.
  virtual void Inita(double x) = 0;
  // Temporary HH: this + B.
  virtual TenseurHH& operator+(const TenseurHH& B) const = 0;
  // this += B.
  virtual void operator+=(const TenseurHH& B) = 0;
  // Temporary HH: -this.
  virtual TenseurHH& operator-() const = 0;
  // Temporary HH: this - B.
  virtual TenseurHH& operator-(const TenseurHH& B) const = 0;
  // this -= B.
  virtual void operator-=(const TenseurHH& B) = 0;
  // Copies B, then frees every HH temporary (B included when it is one).
  virtual TenseurHH& operator=(const TenseurHH& B) = 0;
  // Temporary HH: this times x.
  virtual TenseurHH& operator*(const double& x) const = 0;
  // this *= x.
  virtual void operator*=(const double& x) = 0;
  // Temporary HH: this / x (x is not tested).
  virtual TenseurHH& operator/(const double& x) const = 0;
  // this /= x (x is not tested).
  virtual void operator/=(const double& x) = 0;
  // A^ij v_j, by value; v must have the tensor's dimension.
  virtual CoordonneeH operator*(const CoordonneeB& v) const = 0;
  // Temporary HH: A^ik B_k^j.
  virtual TenseurHH& operator*(const TenseurBH& B) const = 0;
  // Temporary HB: A^ik B_kj.
  virtual TenseurHB& operator*(const TenseurBB& B) const = 0;
  // Double contraction A^ij B_ji.
  virtual double operator&&(const TenseurBB& B) const = 0;
  // Exact equality of the components.
  virtual bool operator==(const TenseurHH& B) const = 0;
  // Negation of ==.
  virtual bool operator!=(const TenseurHH& B) const = 0;
  // Determinant of the component matrix.
  virtual double Det() const = 0;
  // Temporary BB: the inverse.
  virtual TenseurBB& Inverse() const = 0;
  // Takes the components common to both dimensions; plusZero zeroes the others first.
  virtual void Affectation_trans_dimension(const TenseurHH& B, bool plusZero) = 0;
  // Temporary HH: the transpose.
  virtual TenseurHH& Transpose() const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Temporaries BB, BH, HB holding the same component values (no metric).
  virtual TenseurBB& Baisse2Indices() const = 0;
  virtual TenseurBH& BaissePremierIndice() const = 0;
  virtual TenseurHB& BaisseDernierIndice() const = 0;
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
  void Somme(TenseurHH& res, const TenseurHH& B) const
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
  void Difference(TenseurHH& res, const TenseurHH& B) const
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
  // res = this * B: A^ik B_k^j.
  void Multiplie(TenseurHH& res, const TenseurBH& B) const;
  // res = this * B: A^ik B_kj.
  void Multiplie(TenseurHB& res, const TenseurBB& B) const;
  // res = a (x) b, res(i,j) = a(i) b(j); a and b have res's dimension.
  static void Prod_tensoriel(TenseurHH& res, const CoordonneeH& a, const CoordonneeH& b)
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
  // In place: A' = gamma A gamma^T, or with inverse set M^-1 A M^-T for M = gamma.
  void ChBase(const Mat_pleine& gamma, bool inverse = false);
  // dA holds the variation of A in the old basis and receives that of A' in the new one.
  void Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, TenseurHH& dA, const Mat_pleine& dgamma) const;

  // Absolute components of this (local components on the vectors of gi) into res, which
  // is returned; gi holds at least Dimension() vectors of res's dimension.
  TenseurHH& BaseAbsolue(TenseurHH& res, const BaseB& gi) const;
  TenseurBB& BaseAbsolue(TenseurBB& res, const BaseB& gi) const;
  TenseurBH& BaseAbsolue(TenseurBH& res, const BaseB& gi) const;
  TenseurHB& BaseAbsolue(TenseurHB& res, const BaseB& gi) const;
  // Local components on the dual vectors gi of this (absolute components) into res.
  TenseurHH& Baselocale(TenseurHH& res, const BaseH& gi) const;

 protected:
  int dimension;  // dimension code, set by the concrete constructor

 public:
  // First stored component of the tensor's pool block (storage order of its class);
  // any class may read or write it by position after testing Dimension(). Not owned.
  double* t;

 private:
  // General paths of the into-result forms (every dimension and storage, with the
  // dimension checks); signe is 1 for Somme, -1 for Difference.
  void Somme_generale(TenseurHH& res, const TenseurHH& B, double signe) const;
  static void Prod_tensoriel_general(TenseurHH& res, const CoordonneeH& a, const CoordonneeH& b);
};

// One registered HH temporary; owns its tensor.
class PtTenseurHH : public ObjetRecycle
{
 public:
  PtTenseurHH(PtTenseurHH* prec, const TenseurHH* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurHH() { delete tenseur; }
  PtTenseurHH(const PtTenseurHH&) = delete;
  PtTenseurHH& operator=(const PtTenseurHH&) = delete;

  PtTenseurHH* precedent;    // link registered just before, null for the oldest; not owned
  const TenseurHH* tenseur;  // the temporary; owned
};

// The chain of HH temporaries (process-wide, one thread).
class LesMaillonsHH
{
 public:
  // Registers p (allocated with new) as a temporary; the chain now owns it.
  static void NouveauMaillon(const TenseurHH* p);
  // Deletes every registered HH temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailHH; }

  static PtTenseurHH* maille;  // most recent link, null when empty; owned
  static int nbmailHH;         // number of links
};

// x times A: A's own operator*(x), a temporary HH.
TenseurHH& operator*(double x, const TenseurHH& A);
// v times A: the contravariant vector A^ij v_j (an index raised by A); A's own A*v.
CoordonneeH operator*(const CoordonneeB& v, const TenseurHH& A);

#endif
