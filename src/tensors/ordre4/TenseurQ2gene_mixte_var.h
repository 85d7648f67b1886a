#ifndef TENSEURQ2GENE_MIXTE_VAR_H
#define TENSEURQ2GENE_MIXTE_VAR_H

// Body shared by TenseurQ2geneBBHH and TenseurQ2geneHHBB: the general two-dimensional
// fourth-order tensor of mixed variance, type code 20, 16 free components in a block of
// listdouble16(), (i,j,k,l) at 8(i-1) + 4(j-1) + 2(k-1) + (l-1). No symmetry is assumed.
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.
// The comments below speak for BBHH; for HHBB exchange B and H.

#include <iosfwd>
#include <list>
#include <type_traits>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/TexteVariance.h"

class Tenseur2BB; class Tenseur2HH;
class TenseurQ2geneBBBB; class TenseurQ2geneHHHH; class TenseurQ2geneBBHH; class TenseurQ2geneHHBB;

// Types and names of one twin: its base, itself and the chain of its temporaries; the other
// twin's; the second-order tensors of the variances of its first and second pairs of indices
// (with their 2D classes and chains); the fourth-order tensors of those two variances.
// The error texts are written as BBHH says them; HHBB exchanges B and H (echange).
struct TenseurQ2gene_mixte_var_BBHH {
  using Tenseur = TenseurBBHH; using Soi = TenseurQ2geneBBHH; using Maillons = LesMaillonsBBHH;
  using Autre = TenseurHHBB; using GeneAutre = TenseurQ2geneHHBB; using MaillonsAutre = LesMaillonsHHBB;
  using Premier = TenseurBB; using Tenseur2Premier = Tenseur2BB; using MaillonsPremier = LesMaillonsBB;
  using Second = TenseurHH; using Tenseur2Second = Tenseur2HH; using MaillonsSecond = LesMaillonsHH;
  using QuatrePremier = TenseurBBBB; using GeneQuatrePremier = TenseurQ2geneBBBB; using MaillonsQuatrePremier = LesMaillonsBBBB;
  using QuatreSecond = TenseurHHHH; using GeneQuatreSecond = TenseurQ2geneHHHH; using MaillonsQuatreSecond = LesMaillonsHHHH;
  static constexpr const char* nom = "TenseurQ2geneBBHH";
  static constexpr bool echange = false;
};

struct TenseurQ2gene_mixte_var_HHBB {
  using Tenseur = TenseurHHBB; using Soi = TenseurQ2geneHHBB; using Maillons = LesMaillonsHHBB;
  using Autre = TenseurBBHH; using GeneAutre = TenseurQ2geneBBHH; using MaillonsAutre = LesMaillonsBBHH;
  using Premier = TenseurHH; using Tenseur2Premier = Tenseur2HH; using MaillonsPremier = LesMaillonsHH;
  using Second = TenseurBB; using Tenseur2Second = Tenseur2BB; using MaillonsSecond = LesMaillonsBB;
  using QuatrePremier = TenseurHHHH; using GeneQuatrePremier = TenseurQ2geneHHHH; using MaillonsQuatrePremier = LesMaillonsHHHH;
  using QuatreSecond = TenseurBBBB; using GeneQuatreSecond = TenseurQ2geneBBBB; using MaillonsQuatreSecond = LesMaillonsBBBB;
  static constexpr const char* nom = "TenseurQ2geneHHBB";
  static constexpr bool echange = true;
};

template <class V>
class TenseurQ2gene_mixte_var : public V::Tenseur
{
  using Base = typename V::Tenseur;
  using Premier = typename V::Premier;
  using Second = typename V::Second;

 public:
  using Base::Message;
  using Base::t;

  // Zero tensor.
  TenseurQ2gene_mixte_var();
  // Every component v.
  explicit TenseurQ2gene_mixte_var(double v);
  // Tensor product a(i,j) b(k,l); a and b of dimension 2 or -2, else the run stops.
  TenseurQ2gene_mixte_var(const Premier& a, const Second& b);
  // The same from two 2D symmetric tensors, without the dimension test. Only exactly a
  // Tenseur2BB and a Tenseur2HH select it: a call mixing one of them with another
  // second-order tensor takes the form above (the conversions Tenseur2BB(const TenseurBB&)
  // and Tenseur2HH(const TenseurHH&) would make it ambiguous).
  template <class T1, class T2,
            class = std::enable_if_t<std::is_same<T1, typename V::Tenseur2Premier>::value &&
                                     std::is_same<T2, typename V::Tenseur2Second>::value>>
  TenseurQ2gene_mixte_var(const T1& a, const T2& b);
  // Copy of a tensor of code 20; another code stops the run.
  explicit TenseurQ2gene_mixte_var(const Base& B);
  // Copy, with a block of its own.
  TenseurQ2gene_mixte_var(const TenseurQ2gene_mixte_var& B);
  // Gives the block back.
  ~TenseurQ2gene_mixte_var() override;
  // Through the virtual operator= (so it frees the BBHH temporaries).
  TenseurQ2gene_mixte_var& operator=(const TenseurQ2gene_mixte_var& B);

  void Inita(double v) override;
  Base& operator+(const Base& B) const override;
  void operator+=(const Base& B) override;
  Base& operator-() const override;
  Base& operator-(const Base& B) const override;
  void operator-=(const Base& B) override;
  Base& operator=(const Base& B) override;
  Base& operator*(const double& s) const override;
  void operator*=(const double& s) override;
  Base& operator/(const double& s) const override;
  void operator/=(const double& s) override;
  // A Tenseur2BB: r(i,j) = sum over k, l of A(i,j,k,l) b(k,l), formed for i >= j (the
  // components A(1,2,k,l) do not enter); b of dimension 2 or -2.
  Premier& operator&&(const Premier& b) const override;
  // A TenseurQ2geneHHBB: R(k,l,i,j) = A(i,j,k,l).
  typename V::Autre& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111; plusZero zeroes the rest first), 20, 22, 206, 30,
  // 33, 306 (every component with indices 1 and 2). Another code stops the run.
  void Affectation_trans_dimension(const Base& B, bool plusZero) override;
  int operator==(const Base& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2HH: r(i,j) = sum over k, l of b(k,l) A(k,l,i,j), formed for i >= j; b of
  // dimension 2 or -2.
  Second& Prod_gauche(const Second& b) const override;

  // A TenseurQ2geneBBBB: R(i,j,k,l) = sum over m, n of A(i,j,m,n) F(m,n,k,l); F of code 20.
  typename V::QuatrePremier& operator&&(const typename V::QuatrePremier& F) const;
  // A TenseurQ2geneBBHH: R(i,j,k,l) = sum over m, n of A(i,j,m,n) F(m,n,k,l); F of code 20.
  Base& operator&&(const Base& F) const;
  // A TenseurQ2geneBBHH: R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l); F of code 20.
  Base& Prod_gauche(const Base& F) const;
  // A TenseurQ2geneHHHH: R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l); F of code 20.
  typename V::QuatreSecond& Prod_gauche(const typename V::QuatreSecond& F) const;
  // Temporary TenseurQ2geneBBHH: a(i,j) b(k,l); a and b of dimension 2 or -2.
  static Base& Prod_tensoriel(const Premier& a, const Second& b);

 protected:
  using Base::dimension;

 private:
  static bool Code20(int code) { return code == 20 || code == -20; }
  // An error text as this twin says it.
  static std::string Texte(const char* texte) { return TexteVariance::Echange(texte, V::echange); }

  std::list<Reels16>::iterator bloc;  // the tensor's block in listdouble16()
};

extern template class TenseurQ2gene_mixte_var<TenseurQ2gene_mixte_var_BBHH>;
extern template class TenseurQ2gene_mixte_var<TenseurQ2gene_mixte_var_HHBB>;

#endif
