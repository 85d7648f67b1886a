#ifndef TENSEUR_VAR_H
#define TENSEUR_VAR_H

// Interface shared by the abstract second-order tensors TenseurBB (two lower, covariant
// indices, A_ij) and TenseurHH (two upper, contravariant indices, A^ij).
//
// Operators that return a tensor return a temporary: a tensor allocated by the operation
// and registered in the chain of its variance. A reference to a temporary is valid until
// the next LibereTenseur() or the next assignment into a tensor of the same variance (or,
// for Tenseur3BB and Tenseur3HH, its += and -=).
//
// V names the variance: Soi is the tensor's own variance (BB or HH), Duale the other one,
// MixteAvant the mixed variance with the first index changed (HB for BB), MixteApres
// the one with the last index changed (BH for BB); Vecteur is the vector of Soi's
// variance, VecteurDual the other; Base and BaseDuale the bases of BaseAbsolue and
// Baselocale. Below, A is this tensor and B the operand.

#include <iosfwd>
#include <string>

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/ObjetRecycle.h"

class BaseH;
class Mat_pleine;
class BaseB;
class TenseurBB;
class TenseurHH;
class TenseurHB;
class TenseurBH;

struct Tenseur_var_BB {
  using Soi = TenseurBB;
  using Duale = TenseurHH;
  using MixteAvant = TenseurHB;
  using MixteApres = TenseurBH;
  using Vecteur = CoordonneeB;
  using VecteurDual = CoordonneeH;
  using Base = BaseH;
  using BaseDuale = BaseB;
  // The texts of the reports.
  static constexpr const char* nom = "TenseurBB";
  static constexpr const char* erreur_calcul = " \n erreur de calcul sur les tenseurs BB ***** ";
  static constexpr const char* somme = "TenseurBB::Somme(res, B)";
  static constexpr const char* difference = "TenseurBB::Difference(res, B)";
  static constexpr const char* multiplie = "TenseurBB::Multiplie(res, B)";
  static constexpr const char* prod_tensoriel = "TenseurBB::Prod_tensoriel(res, a, b)";
};

struct Tenseur_var_HH {
  using Soi = TenseurHH;
  using Duale = TenseurBB;
  using MixteAvant = TenseurBH;
  using MixteApres = TenseurHB;
  using Vecteur = CoordonneeH;
  using VecteurDual = CoordonneeB;
  using Base = BaseB;
  using BaseDuale = BaseH;
  static constexpr const char* nom = "TenseurHH";
  static constexpr const char* erreur_calcul = " \n erreur de calcul sur les tenseurs HH ***** ";
  static constexpr const char* somme = "TenseurHH::Somme(res, B)";
  static constexpr const char* difference = "TenseurHH::Difference(res, B)";
  static constexpr const char* multiplie = "TenseurHH::Multiplie(res, B)";
  static constexpr const char* prod_tensoriel = "TenseurHH::Prod_tensoriel(res, a, b)";
};

template <class V>
class Tenseur_var : public ObjetRecycle
{
  using Soi = typename V::Soi;
  using Duale = typename V::Duale;
  using MixteAvant = typename V::MixteAvant;
  using MixteApres = typename V::MixteApres;
  using Vecteur = typename V::Vecteur;
  using VecteurDual = typename V::VecteurDual;

 public:
  Tenseur_var() : dimension(0), t(nullptr) {}
  virtual ~Tenseur_var() {}

  // Every stored component set to x.
  virtual void Inita(double x) = 0;
  // Temporary of this variance: this + B.
  virtual Soi& operator+(const Soi& B) const = 0;
  // this += B.
  virtual void operator+=(const Soi& B) = 0;
  // Temporary of this variance: -this.
  virtual Soi& operator-() const = 0;
  // Temporary of this variance: this - B.
  virtual Soi& operator-(const Soi& B) const = 0;
  // this -= B.
  virtual void operator-=(const Soi& B) = 0;
  // operator=(const Soi& B), pure virtual, is declared by each twin (it is the copy
  // assignment of TenseurBB and TenseurHH).
  // Temporary of this variance: this times x.
  virtual Soi& operator*(const double& x) const = 0;
  // this *= x.
  virtual void operator*=(const double& x) = 0;
  // Temporary of this variance: this / x (x is not tested).
  virtual Soi& operator/(const double& x) const = 0;
  // this /= x (x is not tested).
  virtual void operator/=(const double& x) = 0;
  // A v, one index contracted (A_ij v^j, A^ij v_j), by value; v must have the tensor's
  // dimension.
  virtual Vecteur operator*(const VecteurDual& v) const = 0;
  // Temporary of this variance: A_ik B^k_j (A^ik B_k^j).
  virtual Soi& operator*(const MixteAvant& B) const = 0;
  // Temporary mixed: A_ik B^kj (A^ik B_kj).
  virtual MixteApres& operator*(const Duale& B) const = 0;
  // Double contraction A_ij B^ji (A^ij B_ji).
  virtual double operator&&(const Duale& B) const = 0;
  // Exact equality of the components.
  virtual bool operator==(const Soi& B) const = 0;
  // Negation of ==.
  virtual bool operator!=(const Soi& B) const = 0;
  // Determinant of the component matrix.
  virtual double Det() const = 0;
  // Takes the components common to both dimensions; plusZero zeroes the others first.
  virtual void Affectation_trans_dimension(const Soi& B, bool plusZero) = 0;
  // Temporary of this variance: the transpose.
  virtual Soi& Transpose() const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Temporary of the dual variance: the inverse.
  virtual Duale& Inverse() const = 0;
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
      double c[6];  // read before written: res may be an operand
      for (int k = 0; k < 6; ++k) c[k] = a[k] + b[k];
      for (int k = 0; k < 6; ++k) res.t[k] = c[k];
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
      double c[6];  // read before written: res may be an operand
      for (int k = 0; k < 6; ++k) c[k] = a[k] - b[k];
      for (int k = 0; k < 6; ++k) res.t[k] = c[k];
      return;
    }
    Somme_generale(res, B, -1.);
  }
  // res = this * B: A_ik B^k_j (A^ik B_k^j).
  void Multiplie(Soi& res, const MixteAvant& B) const;
  // res = this * B: A_ik B^kj (A^ik B_kj).
  void Multiplie(MixteApres& res, const Duale& B) const;
  // res = a (x) b, res(i,j) = a(i) b(j); a and b have res's dimension.
  static void Prod_tensoriel(Soi& res, const Vecteur& a, const Vecteur& b)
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
  // dA holds the variation of A in the old basis and receives that of A' in the new one.
  void Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, Soi& dA, const Mat_pleine& dgamma) const;

  // Absolute components of this (local components on the vectors of gi) into res, which
  // is returned; gi holds at least Dimension() vectors of res's dimension.
  Soi& BaseAbsolue(Soi& res, const typename V::Base& gi) const;
  Duale& BaseAbsolue(Duale& res, const typename V::Base& gi) const;
  MixteAvant& BaseAbsolue(MixteAvant& res, const typename V::Base& gi) const;
  MixteApres& BaseAbsolue(MixteApres& res, const typename V::Base& gi) const;
  // Local components on the dual vectors gi of this (absolute components) into res.
  Soi& Baselocale(Soi& res, const typename V::BaseDuale& gi) const;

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
  static void Prod_tensoriel_general(Soi& res, const Vecteur& a, const Vecteur& b);
};

extern template class Tenseur_var<Tenseur_var_BB>;
extern template class Tenseur_var<Tenseur_var_HH>;

#endif
