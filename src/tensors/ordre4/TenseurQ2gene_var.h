#ifndef TENSEURQ2GENE_VAR_H
#define TENSEURQ2GENE_VAR_H

// Body shared by TenseurQ2geneBBBB and TenseurQ2geneHHHH: the general two-dimensional
// fourth-order tensor of type code 20, 16 free components in a block of listdouble16(),
// (i,j,k,l) at 8(i-1) + 4(j-1) + 2(k-1) + (l-1). No factory builds it: its users construct
// it directly. Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.
// The comments below speak for BBBB; for HHHH raise every index and lower b's and F's.

#include <iosfwd>
#include <list>
#include <type_traits>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/TexteVariance.h"

class Tenseur2BB; class Tenseur2HH;
class TenseurQ2geneBBBB; class TenseurQ2geneHHHH; class TenseurQ2geneBBHH; class TenseurQ2geneHHBB;

// Types and names of one twin: its base, itself and the chain of its temporaries; its
// second-order tensors (own variance, 2D class, chain; other variance); the fourth-order
// tensors of the other variance and of the two mixed ones, with their 2D classes and chains.
// The error texts are written as BBBB says them; HHHH exchanges B and H (echange).
struct TenseurQ2gene_var_BBBB {
  using Tenseur = TenseurBBBB; using Soi = TenseurQ2geneBBBB; using Maillons = LesMaillonsBBBB;
  using Ordre2 = TenseurBB; using Tenseur2 = Tenseur2BB; using Maillons2 = LesMaillonsBB; using Ordre2Dual = TenseurHH;
  using Duale = TenseurHHHH; using SoiDual = TenseurBBHH; using DualSoi = TenseurHHBB;
  using GeneSoiDual = TenseurQ2geneBBHH; using MaillonsSoiDual = LesMaillonsBBHH;
  using GeneDualSoi = TenseurQ2geneHHBB; using MaillonsDualSoi = LesMaillonsHHBB;
  static constexpr const char* nom = "TenseurQ2geneBBBB";
  static constexpr bool echange = false;
  static constexpr const char* second_non_sym = "produit tensoriel a partir d un second tenseur non symétriques \n";
};

struct TenseurQ2gene_var_HHHH {
  using Tenseur = TenseurHHHH; using Soi = TenseurQ2geneHHHH; using Maillons = LesMaillonsHHHH;
  using Ordre2 = TenseurHH; using Tenseur2 = Tenseur2HH; using Maillons2 = LesMaillonsHH; using Ordre2Dual = TenseurBB;
  using Duale = TenseurBBBB; using SoiDual = TenseurHHBB; using DualSoi = TenseurBBHH;
  using GeneSoiDual = TenseurQ2geneHHBB; using MaillonsSoiDual = LesMaillonsHHBB;
  using GeneDualSoi = TenseurQ2geneBBHH; using MaillonsDualSoi = LesMaillonsBBHH;
  static constexpr const char* nom = "TenseurQ2geneHHHH";
  static constexpr bool echange = true;
  static constexpr const char* second_non_sym = "produit tensoriel a partir d'un second tenseur non symétriques \n";
};

template <class V>
class TenseurQ2gene_var : public V::Tenseur
{
  using Base = typename V::Tenseur;
  using Ordre2 = typename V::Ordre2;

 public:
  using Base::Message;
  using Base::t;

  // Zero tensor.
  TenseurQ2gene_var();
  // Every component val.
  explicit TenseurQ2gene_var(double val);
  // Product of a and b (dimension 2 or -2) of kind cas: 1 a(i,j) b(k,l), 2 a(i,k) b(j,l),
  // 3 a(i,l) b(j,k); another cas stops the run.
  TenseurQ2gene_var(int cas, const Ordre2& a, const Ordre2& b);
  // The same from two 2D symmetric tensors, without the dimension test. Only a pair of
  // Tenseur2BB selects it: a call mixing a Tenseur2BB with another TenseurBB takes the
  // form above (the conversion Tenseur2BB(const TenseurBB&) would make it ambiguous).
  template <class T2, class = std::enable_if_t<std::is_same<T2, typename V::Tenseur2>::value>>
  TenseurQ2gene_var(int cas, const T2& a, const T2& b);
  // Copy of a tensor of code 20; another code stops the run.
  explicit TenseurQ2gene_var(const Base& B);
  // Copy, with a block of its own.
  TenseurQ2gene_var(const TenseurQ2gene_var& B);
  // Gives the block back.
  ~TenseurQ2gene_var() override;
  // Through the virtual operator= (so it frees the BBBB temporaries).
  TenseurQ2gene_var& operator=(const TenseurQ2gene_var& B);

  void Inita(double val) override;
  Base& operator+(const Base& B) const override;
  void operator+=(const Base& B) override;
  Base& operator-() const override;
  Base& operator-(const Base& B) const override;
  void operator-=(const Base& B) override;
  Base& operator=(const Base& B) override;
  Base& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  Base& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur2BB: R_ij = A_ijkl b^kl, formed for j <= i (the stored 12 is the sum for
  // (2,1)); b of dimension 2 or -2.
  Ordre2& operator&&(const typename V::Ordre2Dual& b) const override;
  // R_klij = A_ijkl.
  Base& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106: component 1111 (plusZero zeroes the others first); codes 22, 30,
  // 33, 206, 306: every component with indices 1..2. Other codes stop.
  void Affectation_trans_dimension(const Base& B, bool plusZero) override;
  int operator==(const Base& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2BB: R_ij = b^kl A_klij, formed for j <= i; b of dimension 2 or -2.
  Ordre2& Prod_gauche(const typename V::Ordre2Dual& b) const override;

  // A TenseurQ2geneBBBB: R_ijkl = sum over m, n of A_ijmn F^nm_kl; F of code 20.
  Base& operator&&(const typename V::DualSoi& F) const;
  // A TenseurQ2geneBBBB: R_ijkl = sum over m, n of F_ij^mn A_nmkl; F of code 20.
  Base& Prod_gauche(const typename V::SoiDual& F) const;
  // A TenseurQ2geneBBHH: R_ij^kl = sum over m, n of A_ijmn F^nmkl; F of code 20.
  typename V::SoiDual& operator&&(const typename V::Duale& F) const;
  // A TenseurQ2geneHHBB: R^ij_kl = sum over m, n of F^ijmn A_nmkl; F of code 20.
  typename V::DualSoi& Prod_gauche(const typename V::Duale& F) const;
  // Temporaries TenseurQ2geneBBBB: a(i,j) b(k,l); a(i,k) b(j,l); a(i,l) b(j,k).
  static Base& Prod_tensoriel(const Ordre2& a, const Ordre2& b);
  static Base& Prod_tensoriel_barre(const Ordre2& a, const Ordre2& b);
  static Base& Prod_tensoriel_under_barre(const Ordre2& a, const Ordre2& b);
  // Temporary: R_ijkl = 1/4 (A_ijkl + A_jikl + A_ijlk + A_jilk).
  Base& Symetrise1et2_3et4() const;

 protected:
  using Base::dimension;

 private:
  static bool Code20(int code) { return code == 20 || code == -20; }
  // An error text as this twin says it.
  static std::string Texte(const char* texte) { return TexteVariance::Echange(texte, V::echange); }

  std::list<Reels16>::iterator bloc;  // the tensor's block in listdouble16()
};

extern template class TenseurQ2gene_var<TenseurQ2gene_var_BBBB>;
extern template class TenseurQ2gene_var<TenseurQ2gene_var_HHHH>;

#endif
