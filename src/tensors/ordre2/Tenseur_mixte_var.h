#ifndef TENSEUR_MIXTE_VAR_H
#define TENSEUR_MIXTE_VAR_H

// Interface shared by the abstract mixed second-order tensors TenseurBH (first index
// lower and second upper, A_i^j) and TenseurHB (first index upper and second lower,
// A^i_j).
//
// Concrete classes: Tenseur1BH, Tenseur2BH, Tenseur3BH and Tenseur1HB, Tenseur2HB,
// Tenseur3HB (codes 1, 2, 3), all storing every component. Operators that return a
// tensor return a temporary registered in the chain of its variance; a reference to it
// is valid until the next LibereTenseur() or the next assignment into a tensor of the
// same variance.
//
// V names the variance: Soi is the tensor's own variance (BH or HB), Transposee the
// other one, Premier the variance with both indices as the first one (BB for BH);
// Vecteur is the vector of the first index's variance, Vecteur2 that of the second;
// Base1 and Base2 the bases of the first and of the second index. Below, A is this
// tensor and B the operand; the index formulas are those of BH (swap the variances for
// HB).

#include <iosfwd>
#include <string>

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/ObjetRecycle.h"

class Algo_zero;
class BaseB;
class Mat_pleine;
class Coordonnee;
class BaseH;
class TenseurBB;
class TenseurHH;
class TenseurBH;
class TenseurHB;

struct Tenseur_mixte_var_BH {
  using Soi = TenseurBH;
  using Transposee = TenseurHB;
  using Premier = TenseurBB;
  using Vecteur = CoordonneeB;
  using Vecteur2 = CoordonneeH;
  using Base1 = BaseB;
  using Base2 = BaseH;
  // The texts of the reports.
  static constexpr const char* nom = "TenseurBH";
  static constexpr const char* erreur_calcul = " \n erreur de calcul sur les tenseurs BH ***** ";
  static constexpr const char* somme = "TenseurBH::Somme(res, B)";
  static constexpr const char* difference = "TenseurBH::Difference(res, B)";
  static constexpr const char* multiplie = "TenseurBH::Multiplie(res, B)";
  static constexpr const char* prod_tensoriel = "TenseurBH::Prod_tensoriel(res, a, b)";
};

struct Tenseur_mixte_var_HB {
  using Soi = TenseurHB;
  using Transposee = TenseurBH;
  using Premier = TenseurHH;
  using Vecteur = CoordonneeH;
  using Vecteur2 = CoordonneeB;
  using Base1 = BaseH;
  using Base2 = BaseB;
  static constexpr const char* nom = "TenseurHB";
  static constexpr const char* erreur_calcul = " \n erreur de calcul sur les tenseurs HB ***** ";
  static constexpr const char* somme = "TenseurHB::Somme(res, B)";
  static constexpr const char* difference = "TenseurHB::Difference(res, B)";
  static constexpr const char* multiplie = "TenseurHB::Multiplie(res, B)";
  static constexpr const char* prod_tensoriel = "TenseurHB::Prod_tensoriel(res, a, b)";
};

template <class V>
class Tenseur_mixte_var : public ObjetRecycle
{
  using Soi = typename V::Soi;
  using Premier = typename V::Premier;
  using Vecteur = typename V::Vecteur;

 public:
  Tenseur_mixte_var() : dimension(0), t(nullptr) {}
  virtual ~Tenseur_mixte_var() {}

  // Every stored component set to x.
  virtual void Inita(double x) = 0;
  // Temporary of this variance: this + B.
  virtual Soi& operator+(const Soi& B) const = 0;
  // this += B.
  virtual void operator+=(const Soi& B) = 0;
  // Temporary of this variance: this - B.
  virtual Soi& operator-(const Soi& B) const = 0;
  // Temporary of this variance: -this.
  virtual Soi& operator-() const = 0;
  // this -= B.
  virtual void operator-=(const Soi& B) = 0;
  // operator=(const Soi& B), pure virtual, is declared by each twin (it is the copy
  // assignment of TenseurBH and TenseurHB): it copies B, then frees every temporary of
  // this variance (B included when it is one).
  // Temporary of this variance: this times x.
  virtual Soi& operator*(const double& x) const = 0;
  // this *= x.
  virtual void operator*=(const double& x) = 0;
  // Temporary of this variance: this / x (x is not tested).
  virtual Soi& operator/(const double& x) const = 0;
  // this /= x (x is not tested).
  virtual void operator/=(const double& x) = 0;
  // A_i^j v_j, by value; v must have the tensor's dimension.
  virtual Vecteur operator*(const Vecteur& v) const = 0;
  // Temporary BB (HH for HB): A_i^k B_kj.
  virtual Premier& operator*(const Premier& B) const = 0;
  // Temporary of this variance: A_i^k B_k^j.
  virtual Soi& operator*(const Soi& B) const = 0;
  // Double contraction A_i^j B_j^i (trace of the matrix product).
  virtual double operator&&(const Soi& B) const = 0;
  // Exact equality of the components.
  virtual bool operator==(const Soi& B) const = 0;
  // Negation of ==.
  virtual bool operator!=(const Soi& B) const = 0;
  // Temporary of this variance: the inverse.
  virtual Soi& Inverse() const = 0;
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
  virtual void Affectation_trans_dimension(const Soi& B, bool plusZero) = 0;
  // Temporary of the other mixed variance: the transpose.
  virtual typename V::Transposee& Transpose() const = 0;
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
  void Somme(Soi& res, const Soi& B) const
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
  void Difference(Soi& res, const Soi& B) const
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
  // res = this * B: A_i^k B_kj.
  void Multiplie(Premier& res, const Premier& B) const;
  // res = this * B: A_i^k B_k^j.
  void Multiplie(Soi& res, const Soi& B) const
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
  static void Prod_tensoriel(Soi& res, const Vecteur& a, const typename V::Vecteur2& b)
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
  // The quadratic solver shared by the eigenvalues of the tensors of this variance
  // (default settings, built on first use, never destroyed).
  static Algo_zero& alg_zero();

  // Components into mat, re-sized to n x n (zeros) when it is not; returns mat.
  Mat_pleine& Matrice_composante(Mat_pleine& mat) const;
  // Components from mat (n x n, else the run stops).
  void Affectation(const Mat_pleine& mat);

  // Absolute components of this (local components on the vectors g1 of the first
  // index and g2 of the second, its duals) into res, which is returned.
  Soi& BaseAbsolue(Soi& res, const typename V::Base1& g1, const typename V::Base2& g2) const;
  typename V::Transposee& BaseAbsolue(typename V::Transposee& res, const typename V::Base1& g1,
                                      const typename V::Base2& g2) const;
  // Local components on g1, g2 of this (absolute components) into res.
  Soi& Baselocale(Soi& res, const typename V::Base2& g2, const typename V::Base1& g1) const;

 protected:
  int dimension;  // dimension code, set by the concrete constructor

 public:
  // First stored component of the tensor's pool block (storage order of its class);
  // any class may read or write it by position after testing Dimension(). Not owned.
  double* t;

 private:
  // This tensor as its own class.
  const Soi& Moi() const { return static_cast<const Soi&>(*this); }
  // General paths of the into-result forms (every dimension and storage, with the
  // dimension checks); signe is 1 for Somme, -1 for Difference.
  void Somme_generale(Soi& res, const Soi& B, double signe) const;
  void Multiplie_general(Soi& res, const Soi& B) const;
  static void Prod_tensoriel_general(Soi& res, const Vecteur& a, const typename V::Vecteur2& b);
};

extern template class Tenseur_mixte_var<Tenseur_mixte_var_BH>;
extern template class Tenseur_mixte_var<Tenseur_mixte_var_HB>;

#endif
