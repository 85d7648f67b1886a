#ifndef TENSEURHB_H
#define TENSEURHB_H

// Mixed second-order tensor, first index upper and second lower, A^i_j.
//
// Concrete classes: Tenseur1HB, Tenseur2HB, Tenseur3HB (codes 1, 2, 3), all storing
// every component. Operators that return a tensor return a temporary registered in the
// chain of its variance; a reference to it is valid until the next LibereTenseur() or
// the next assignment into a tensor of the same variance.

#include <iosfwd>
#include <string>

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/ObjetRecycle.h"

class Algo_zero;
class BaseH;
class Mat_pleine;
class Coordonnee;
class BaseB;
class TenseurHH;
class TenseurBB;
class TenseurBH;

class TenseurHB : public ObjetRecycle
{
 public:
  TenseurHB() : dimension(0), t(nullptr) {}
  virtual ~TenseurHB() {}

  // Every stored component set to x.
  virtual void Inita(double x) = 0;
  // Temporary HB: this + B.
  virtual TenseurHB& operator+(const TenseurHB& B) const = 0;
  // this += B.
  virtual void operator+=(const TenseurHB& B) = 0;
  // Temporary HB: -this.
  virtual TenseurHB& operator-() const = 0;
  // Temporary HB: this - B.
  virtual TenseurHB& operator-(const TenseurHB& B) const = 0;
  // this -= B.
  virtual void operator-=(const TenseurHB& B) = 0;
  // Copies B, then frees every HB temporary (B included when it is one).
  virtual TenseurHB& operator=(const TenseurHB& B) = 0;
  // Temporary HB: this times x.
  virtual TenseurHB& operator*(const double& x) const = 0;
  // this *= x.
  virtual void operator*=(const double& x) = 0;
  // Temporary HB: this / x (x is not tested).
  virtual TenseurHB& operator/(const double& x) const = 0;
  // this /= x (x is not tested).
  virtual void operator/=(const double& x) = 0;
  // A_i^j v_j, by value; v must have the tensor's dimension.
  virtual CoordonneeH operator*(const CoordonneeH& v) const = 0;
  // Temporary HH: A^i_k B^kj.
  virtual TenseurHH& operator*(const TenseurHH& B) const = 0;
  // Temporary HB: A^i_k B^k_j.
  virtual TenseurHB& operator*(const TenseurHB& B) const = 0;
  // Double contraction A^i_j B^j_i (trace of the matrix product).
  virtual double operator&&(const TenseurHB& B) const = 0;
  // Exact equality of the components.
  virtual bool operator==(const TenseurHB& B) const = 0;
  // Negation of ==.
  virtual bool operator!=(const TenseurHB& B) const = 0;
  // Temporary HB: the inverse.
  virtual TenseurHB& Inverse() const = 0;
  // Trace.
  virtual double Trace() const = 0;
  // Second invariant: this && this, 0 when negative.
  virtual double II() const = 0;
  // Third invariant: the trace of the cube; frees no temporary.
  virtual double III() const = 0;
  // Determinant of the component matrix.
  virtual double Det() const = 0;
  // Eigenvalues of the component matrix, in decreasing order; cas: 0 all equal, 1
  // distinct, 2 the first two equal, 3 the last two equal, -1 no correct real root.
  virtual Coordonnee ValPropre(int& cas) const = 0;
  // Takes the components common to both dimensions; plusZero zeroes the others first.
  virtual void Affectation_trans_dimension(const TenseurHB& B, bool plusZero) = 0;
  // Temporary BH: the transpose.
  virtual TenseurBH& Transpose() const = 0;
  // Transposes the component matrix in place (the class stays).
  virtual void PermuteHautBas() = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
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
  void Somme(TenseurHB& res, const TenseurHB& B) const
  {
    if (dimension == 3 && B.dimension == 3 && res.dimension == 3) {
      const double* a = t;
      const double* b = B.t;
      double c[9];  // read before written: res may be an operand
      for (int k = 0; k < 9; ++k) c[k] = a[k] + b[k];
      for (int k = 0; k < 9; ++k) res.t[k] = c[k];
      return;
    }
    Somme_generale(res, B, 1.);
  }
  // res = this - B.
  void Difference(TenseurHB& res, const TenseurHB& B) const
  {
    if (dimension == 3 && B.dimension == 3 && res.dimension == 3) {
      const double* a = t;
      const double* b = B.t;
      double c[9];  // read before written: res may be an operand
      for (int k = 0; k < 9; ++k) c[k] = a[k] - b[k];
      for (int k = 0; k < 9; ++k) res.t[k] = c[k];
      return;
    }
    Somme_generale(res, B, -1.);
  }
  // res = this * B: A^i_k B^kj.
  void Multiplie(TenseurHH& res, const TenseurHH& B) const;
  // res = this * B: A^i_k B^k_j.
  void Multiplie(TenseurHB& res, const TenseurHB& B) const
  {
    if (dimension == 3 && B.dimension == 3 && res.dimension == 3) {
      // row by row; through c, as res may be an operand
      const double* a = t;
      const double* b = B.t;
      double c[9];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          double s = 0.;
          for (int k = 0; k < 3; ++k) s += a[3 * i + k] * b[3 * k + j];
          c[3 * i + j] = s;
        }
      for (int k = 0; k < 9; ++k) res.t[k] = c[k];
      return;
    }
    Multiplie_general(res, B);
  }
  // res = a (x) b, res(i,j) = a(i) b(j); a and b have res's dimension.
  static void Prod_tensoriel(TenseurHB& res, const CoordonneeH& a, const CoordonneeB& b)
  {
    if (res.dimension == 3 && a.Dimension() == 3 && b.Dimension() == 3) {
      const double* ca = a.Pointeur_coor();
      const double* cb = b.Pointeur_coor();
      const double pa[3] = {ca[0], ca[1], ca[2]}, pb[3] = {cb[0], cb[1], cb[2]};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) res.t[3 * i + j] = pa[i] * pb[j];
      return;
    }
    Prod_tensoriel_general(res, a, b);
  }

  // Dimension code: 1, 2 or 3.
  int Dimension() const { return dimension; }
  // Dimension-mismatch report: prints the report with dim and texte, then stops the
  // run through Sortie(1).
  [[noreturn]] void Message(int dim, std::string texte) const;
  // The quadratic solver shared by the eigenvalues of the HB tensors (default settings,
  // built on first use, never destroyed).
  static Algo_zero& alg_zero();

  // Components into mat, re-sized to n x n (zeros) when it is not; returns mat.
  Mat_pleine& Matrice_composante(Mat_pleine& mat) const;
  // Components from mat (n x n, else the run stops).
  void Affectation(const Mat_pleine& mat);
  // In place: A' = gamma A beta^T (gamma on the upper index, beta on the lower one).
  void ChBase(const Mat_pleine& beta, const Mat_pleine& gamma);
  // dA holds the variation of A in the old basis and receives that of A' in the new one.
  void Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, TenseurHB& dA, const Mat_pleine& dbeta,
                                      const Mat_pleine& gamma, const Mat_pleine& dgamma) const;

  // Absolute components of this (local components on the vectors gH and their
  // duals gB) into res, which is returned.
  TenseurHB& BaseAbsolue(TenseurHB& res, const BaseH& gH, const BaseB& gB) const;
  TenseurBH& BaseAbsolue(TenseurBH& res, const BaseH& gH, const BaseB& gB) const;
  // Local components on gH, gB of this (absolute components) into res.
  TenseurHB& Baselocale(TenseurHB& res, const BaseB& gB, const BaseH& gH) const;

 protected:
  int dimension;  // dimension code, set by the concrete constructor

 public:
  // First stored component of the tensor's pool block (storage order of its class);
  // any class may read or write it by position after testing Dimension(). Not owned.
  double* t;

 private:
  // General paths of the into-result forms (every dimension and storage, with the
  // dimension checks); signe is 1 for Somme, -1 for Difference.
  void Somme_generale(TenseurHB& res, const TenseurHB& B, double signe) const;
  void Multiplie_general(TenseurHB& res, const TenseurHB& B) const;
  static void Prod_tensoriel_general(TenseurHB& res, const CoordonneeH& a, const CoordonneeB& b);
};

// One registered HB temporary; owns its tensor.
class PtTenseurHB : public ObjetRecycle
{
 public:
  PtTenseurHB(PtTenseurHB* prec, const TenseurHB* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurHB() { delete tenseur; }
  PtTenseurHB(const PtTenseurHB&) = delete;
  PtTenseurHB& operator=(const PtTenseurHB&) = delete;

  PtTenseurHB* precedent;    // link registered just before, null for the oldest; not owned
  const TenseurHB* tenseur;  // the temporary; owned
};

// The chain of HB temporaries (process-wide, one thread).
class LesMaillonsHB
{
 public:
  // Registers p (allocated with new) as a temporary; the chain now owns it.
  static void NouveauMaillon(const TenseurHB* p);
  // Deletes every registered HB temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailHB; }

  static PtTenseurHB* maille;  // most recent link, null when empty; owned
  static int nbmailHB;         // number of links
};

// x times A: A's own operator*(x), a temporary HB.
TenseurHB& operator*(double x, const TenseurHB& A);
// v^i A_i^j: the transpose of A (a temporary BH) times v.
CoordonneeB operator*(const CoordonneeB& v, const TenseurHB& A);

#endif
