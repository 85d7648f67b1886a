#ifndef TENSEURQ_VAR_H
#define TENSEURQ_VAR_H

// The abstract fourth-order tensors written once for the eight variances (TenseurQ.h
// derives each of them from these templates): the interface, the chain node and the
// chain of temporaries. V is the traits struct of one variance below.

#include <iosfwd>
#include <string>

#include "tensors/ordre2/ObjetRecycle.h"

#include "tensors/ordre2/Tenseur.h"

class TenseurHHHH; class TenseurBBBB; class TenseurHHBB; class TenseurBBHH;
class TenseurHBHB; class TenseurBHBH; class TenseurHBBH; class TenseurBHHB;

// Traits of a variance: Soi the tensor, Transpose the type of Transpose1et2avec3et4(),
// Et the result of && with an EtArg, Gauche the result of Prod_gauche of a GaucheArg,
// entete the first line of Message; for HHHH and BBBB, the
// names Contracte and Prod_tensoriel give to Message.
template <class S, class Tr, class E, class EA, class G, class GA>
struct TenseurQ_var_types
{
  using Soi = S;
  using Transpose = Tr;
  using Et = E;
  using EtArg = EA;
  using Gauche = G;
  using GaucheArg = GA;
};

struct TenseurQ_var_HHHH
    : TenseurQ_var_types<TenseurHHHH, TenseurHHHH, TenseurHH, TenseurBB, TenseurHH, TenseurBB>
{
  static constexpr const char* entete = " \n erreur de calcul sur les tenseurs HHHH ***** ";
  static constexpr const char* contracte = "TenseurHHHH::Contracte(res, b)";
  static constexpr const char* produit = "TenseurHHHH::Prod_tensoriel(res, a, b)";
};
struct TenseurQ_var_BBBB
    : TenseurQ_var_types<TenseurBBBB, TenseurBBBB, TenseurBB, TenseurHH, TenseurBB, TenseurHH>
{
  static constexpr const char* entete = " \n erreur de calcul sur les tenseurs BBBB ***** ";
  static constexpr const char* contracte = "TenseurBBBB::Contracte(res, b)";
  static constexpr const char* produit = "TenseurBBBB::Prod_tensoriel(res, a, b)";
};
struct TenseurQ_var_HHBB
    : TenseurQ_var_types<TenseurHHBB, TenseurBBHH, TenseurHH, TenseurHH, TenseurBB, TenseurBB>
{
  static constexpr const char* entete = " \n erreur de calcul sur les tenseurs HHBB ***** ";
};
struct TenseurQ_var_BBHH
    : TenseurQ_var_types<TenseurBBHH, TenseurHHBB, TenseurBB, TenseurBB, TenseurHH, TenseurHH>
{
  static constexpr const char* entete = " \n erreur de calcul sur les tenseurs ***** ";
};
struct TenseurQ_var_HBHB
    : TenseurQ_var_types<TenseurHBHB, TenseurBHBH, TenseurHB, TenseurHB, TenseurHB, TenseurHB>
{
  static constexpr const char* entete = " \n erreur de calcul sur les tenseurs ***** ";
};
struct TenseurQ_var_BHBH
    : TenseurQ_var_types<TenseurBHBH, TenseurHBHB, TenseurBH, TenseurBH, TenseurBH, TenseurBH>
{
  static constexpr const char* entete = " \n erreur de calcul sur les tenseurs ***** ";
};
struct TenseurQ_var_HBBH
    : TenseurQ_var_types<TenseurHBBH, TenseurBHHB, TenseurHB, TenseurBH, TenseurBH, TenseurHB>
{
  static constexpr const char* entete = " \n erreur de calcul sur les tenseurs ***** ";
};
struct TenseurQ_var_BHHB
    : TenseurQ_var_types<TenseurBHHB, TenseurHBBH, TenseurBH, TenseurHB, TenseurHB, TenseurBH>
{
  static constexpr const char* entete = " \n erreur de calcul sur les tenseurs ***** ";
};

// Fourth-order tensor of one variance. "The temporaries" below are those of its variance.
// Its copy assignment operator=(const Soi&), virtual and pure, is declared by each twin.
template <class V>
class TenseurQ_var : public ObjetRecycle
{
 public:
  TenseurQ_var() : dimension(0), t(nullptr) {}
  virtual ~TenseurQ_var() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual typename V::Soi& operator+(const typename V::Soi& B) const = 0;
  // Adds B, then frees the temporaries.
  virtual void operator+=(const typename V::Soi& B) = 0;
  // Temporary: -this.
  virtual typename V::Soi& operator-() const = 0;
  // Temporary: this - B.
  virtual typename V::Soi& operator-(const typename V::Soi& B) const = 0;
  // Subtracts B, then frees the temporaries.
  virtual void operator-=(const typename V::Soi& B) = 0;
  // Temporary: this times r.
  virtual typename V::Soi& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual typename V::Soi& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary Et: contraction of the last two indices with b.
  virtual typename V::Et& operator&&(const typename V::EtArg& b) const = 0;
  // Temporary Transpose: R(k,l,i,j) = A(i,j,k,l).
  virtual typename V::Transpose& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const typename V::Soi& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const typename V::Soi& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary Gauche: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual typename V::Gauche& Prod_gauche(const typename V::GaucheArg& b) const = 0;

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;
};

// HHHH and BBBB: the into-result contraction and tensor product of the hot paths.
template <class V>
class TenseurQ_contracte_var : public TenseurQ_var<V>
{
 public:
  // Into-result form of && for the hot paths: res = this && b, without any temporary,
  // allocation or freeing of temporaries. For the 3D codes 33 and 30, b and res of
  // dimension 3 or -3 (else Message). Other codes go through the operator
  // form, whose temporary stays registered until the next release.
  void Contracte(typename V::Et& res, const typename V::EtArg& b) const
  {
    const int dimension = this->dimension;
    const double* t = this->t;
    // codes 33 and 30 with symmetric b and res: inline, summed as the general path does
    if (b.Dimension() == 3 && res.Dimension() == 3) {
      const double* e = b.t;
      if (dimension == 33) {
        // over the 6x6 storage, each off-diagonal pair of b counted twice
        const double paire[6] = {e[0], e[1], e[2], e[3] + e[3], e[4] + e[4], e[5] + e[5]};
        for (int I = 0; I < 6; ++I) {
          double s = 0.;
          for (int J = 0; J < 6; ++J) s += t[6 * I + J] * paire[J];
          res.t[I] = s;
        }
        return;
      }
      if (dimension == 30) {
        // over the nine (k,l) for the pairs 11, 22, 33, 21, 32, 31, at 9 (3 i + j)
        const double m[9] = {e[0], e[3], e[5], e[3], e[1], e[4], e[5], e[4], e[2]};
        static constexpr int ij[6] = {0, 4, 8, 3, 7, 6};
        for (int I = 0; I < 6; ++I) {
          const double* T = t + 9 * ij[I];
          double s = 0.;
          for (int kl = 0; kl < 9; ++kl) s += T[kl] * m[kl];
          res.t[I] = s;
        }
        return;
      }
    }
    Contracte_general(res, b);
  }
  // Into-result tensor product res(i,j,k,l) = a(i,j) b(k,l) for res of code 33 or 30,
  // a and b of dimension 3 or -3 (else Message); what the Prod_tensoriel of res's class
  // returns, without temporary or allocation.
  static void Prod_tensoriel(typename V::Soi& res, const typename V::Et& a, const typename V::Et& b)
  {
    if (res.Dimension() == 33 && a.Dimension() == 3 && b.Dimension() == 3) {
      double u[6], v[6];  // in registers: the stores into res cannot change them
      for (int I = 0; I < 6; ++I) {
        u[I] = a.t[I];
        v[I] = b.t[I];
      }
      for (int I = 0; I < 6; ++I)
        for (int J = 0; J < 6; ++J) res.t[6 * I + J] = u[I] * v[J];
      return;
    }
    Prod_tensoriel_general(res, a, b);
  }

 private:
  // General paths of Contracte and Prod_tensoriel (every code, with the checks).
  void Contracte_general(typename V::Et& res, const typename V::EtArg& b) const;
  static void Prod_tensoriel_general(typename V::Soi& res, const typename V::Et& a, const typename V::Et& b);
};

#endif
