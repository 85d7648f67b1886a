#ifndef TENSEURQ3GENE_MIXTE_VAR_H
#define TENSEURQ3GENE_MIXTE_VAR_H

// General three-dimensional fourth-order tensor of mixed variance, A_ij^kl
// (TenseurQ3geneBBHH) or A^ij_kl (TenseurQ3geneHHBB), type code 30: 81 free components in
// a block of listdouble81(), (i,j,k,l) at 27(i-1) + 9(j-1) + 3(k-1) + (l-1). Below, "XX" is
// the variance of the first pair and "YY" that of the second (BB and HH for
// TenseurQ3geneBBHH). Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// their variance.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurBB; class TenseurHH; class Tenseur3BB; class Tenseur3HH;
class LesMaillonsBB; class LesMaillonsHH;
class TenseurQ3geneBBBB; class TenseurQ3geneHHHH; class TenseurQ3geneBBHH; class TenseurQ3geneHHBB;

struct TenseurQ3gene_mixte_var_BB {
  using Tenseur = TenseurBBHH;  // TenseurXXYY
  using Soi = TenseurQ3geneBBHH;
  using Maillons = LesMaillonsBBHH;
  using TenseurXX = TenseurBB; using TenseurYY = TenseurHH;
  using Tenseur3XX = Tenseur3BB; using Tenseur3YY = Tenseur3HH;
  using MaillonsXX = LesMaillonsBB; using MaillonsYY = LesMaillonsHH;
  using TenseurXXXX = TenseurBBBB; using TenseurYYXX = TenseurHHBB; using TenseurYYYY = TenseurHHHH;
  using GeneXXXX = TenseurQ3geneBBBB; using GeneYYXX = TenseurQ3geneHHBB; using GeneYYYY = TenseurQ3geneHHHH;
  using MaillonsXXXX = LesMaillonsBBBB; using MaillonsYYXX = LesMaillonsHHBB; using MaillonsYYYY = LesMaillonsHHHH;
  static constexpr const char* nom = "TenseurQ3geneBBHH";
  static constexpr const char* xx = "BB";
  static constexpr const char* yy = "HH";
};

struct TenseurQ3gene_mixte_var_HH {
  using Tenseur = TenseurHHBB;
  using Soi = TenseurQ3geneHHBB;
  using Maillons = LesMaillonsHHBB;
  using TenseurXX = TenseurHH; using TenseurYY = TenseurBB;
  using Tenseur3XX = Tenseur3HH; using Tenseur3YY = Tenseur3BB;
  using MaillonsXX = LesMaillonsHH; using MaillonsYY = LesMaillonsBB;
  using TenseurXXXX = TenseurHHHH; using TenseurYYXX = TenseurBBHH; using TenseurYYYY = TenseurBBBB;
  using GeneXXXX = TenseurQ3geneHHHH; using GeneYYXX = TenseurQ3geneBBHH; using GeneYYYY = TenseurQ3geneBBBB;
  using MaillonsXXXX = LesMaillonsHHHH; using MaillonsYYXX = LesMaillonsBBHH; using MaillonsYYYY = LesMaillonsBBBB;
  static constexpr const char* nom = "TenseurQ3geneHHBB";
  static constexpr const char* xx = "HH";
  static constexpr const char* yy = "BB";
};

template <class V>
class TenseurQ3gene_mixte_var : public V::Tenseur
{
  using TenseurXXYY = typename V::Tenseur;
  using TenseurXX = typename V::TenseurXX;
  using TenseurYY = typename V::TenseurYY;

 public:
  using TenseurXXYY::t;
  using TenseurXXYY::Message;

  // Zero tensor.
  TenseurQ3gene_mixte_var();
  // Every component val.
  explicit TenseurQ3gene_mixte_var(double val);
  // Product a(i,j) b(k,l); a and b of dimension 3 or -3.
  TenseurQ3gene_mixte_var(const TenseurXX& a, const TenseurYY& b);
  // The same from two 3D symmetric tensors.
  TenseurQ3gene_mixte_var(const typename V::Tenseur3XX& a, const typename V::Tenseur3YY& b);
  // Copy of a tensor of code 30; another code stops the run.
  explicit TenseurQ3gene_mixte_var(const TenseurXXYY& B);
  // Copy, with a block of its own.
  TenseurQ3gene_mixte_var(const TenseurQ3gene_mixte_var& B);
  // Gives the block back.
  ~TenseurQ3gene_mixte_var() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  TenseurQ3gene_mixte_var& operator=(const TenseurQ3gene_mixte_var& B);

  void Inita(double val) override;
  TenseurXXYY& operator+(const TenseurXXYY& B) const override;
  void operator+=(const TenseurXXYY& B) override;
  TenseurXXYY& operator-() const override;
  TenseurXXYY& operator-(const TenseurXXYY& B) const override;
  void operator-=(const TenseurXXYY& B) override;
  TenseurXXYY& operator=(const TenseurXXYY& B) override;
  TenseurXXYY& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  TenseurXXYY& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur3XX: R(i,j) = A(i,j,k,l) a(k,l), formed for i >= j.
  TenseurXX& operator&&(const TenseurXX& a) const override;
  // A TenseurQ3gene of the transposed variance: R(k,l,i,j) = A(i,j,k,l).
  typename V::TenseurYYXX& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurXXYY& B, bool plusZero) override;
  int operator==(const TenseurXXYY& B) const override;
  // Indices outside 1..3 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3YY: R(i,j) = a(k,l) A(k,l,i,j), formed for i >= j.
  TenseurYY& Prod_gauche(const TenseurYY& a) const override;

  // Temporary: a(i,j) b(k,l).
  static TenseurXXYY& Prod_tensoriel(const TenseurXX& a, const TenseurYY& b);

  // Fourth-order contractions, F of type code 30 (else the run stops); temporaries of
  // the chain of the result's kind. A && F: R(i,j,k,l) = sum over m, n of
  // A(i,j,m,n) F(m,n,k,l). Prod_gauche(F): R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l),
  // the pair of A crossed.
  typename V::TenseurXXXX& operator&&(const typename V::TenseurXXXX& F) const;
  TenseurXXYY& operator&&(const TenseurXXYY& F) const;
  TenseurXXYY& Prod_gauche(const TenseurXXYY& F) const;
  typename V::TenseurYYYY& Prod_gauche(const typename V::TenseurYYYY& F) const;

 protected:
  using TenseurXXYY::dimension;

 private:
  static bool Code30(int code) { return code == 30 || code == -30; }
  // A message of the variance (see TexteVariance::Modele).
  static std::string Texte(const char* modele);
  template <class TA, class TB>
  static void ProduitGene(int cas, const TA& a, const TB& b, double* t);
  static void Indices(int i, int j, int k, int l);

  std::list<Reels81>::iterator bloc;  // the tensor's block in listdouble81()
};

extern template class TenseurQ3gene_mixte_var<TenseurQ3gene_mixte_var_BB>;
extern template class TenseurQ3gene_mixte_var<TenseurQ3gene_mixte_var_HH>;

#endif
