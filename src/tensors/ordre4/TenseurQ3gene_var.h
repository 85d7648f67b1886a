#ifndef TENSEURQ3GENE_VAR_H
#define TENSEURQ3GENE_VAR_H

// General three-dimensional fourth-order tensor of one variance, A_ijkl (TenseurQ3geneBBBB)
// or A^ijkl (TenseurQ3geneHHHH), type code 30: 81 free components in a block of
// listdouble81(), (i,j,k,l) at 27(i-1) + 9(j-1) + 3(k-1) + (l-1). Below, "XX" is the
// variance's own index pair and "YY" the other one (BB and HH for TenseurQ3geneBBBB).
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurBB; class TenseurHH; class Tenseur3BB; class Tenseur3HH;
class LesMaillonsBB; class LesMaillonsHH;
class TenseurQ3geneBBBB; class TenseurQ3geneHHHH; class TenseurQ3geneBBHH; class TenseurQ3geneHHBB;

struct TenseurQ3gene_var_BB {
  using Tenseur = TenseurBBBB;  // TenseurXXXX
  using Soi = TenseurQ3geneBBBB;
  using Maillons = LesMaillonsBBBB;
  using TenseurXX = TenseurBB; using TenseurYY = TenseurHH; using Tenseur3XX = Tenseur3BB;
  using MaillonsXX = LesMaillonsBB;
  using TenseurXXYY = TenseurBBHH; using TenseurYYXX = TenseurHHBB; using TenseurYYYY = TenseurHHHH;
  using GeneXXYY = TenseurQ3geneBBHH; using GeneYYXX = TenseurQ3geneHHBB;
  using MaillonsXXYY = LesMaillonsBBHH; using MaillonsYYXX = LesMaillonsHHBB;
  static constexpr const char* nom = "TenseurQ3geneBBBB";
  static constexpr const char* xx = "BB";
  static constexpr const char* yy = "HH";
};

struct TenseurQ3gene_var_HH {
  using Tenseur = TenseurHHHH;
  using Soi = TenseurQ3geneHHHH;
  using Maillons = LesMaillonsHHHH;
  using TenseurXX = TenseurHH; using TenseurYY = TenseurBB; using Tenseur3XX = Tenseur3HH;
  using MaillonsXX = LesMaillonsHH;
  using TenseurXXYY = TenseurHHBB; using TenseurYYXX = TenseurBBHH; using TenseurYYYY = TenseurBBBB;
  using GeneXXYY = TenseurQ3geneHHBB; using GeneYYXX = TenseurQ3geneBBHH;
  using MaillonsXXYY = LesMaillonsHHBB; using MaillonsYYXX = LesMaillonsBBHH;
  static constexpr const char* nom = "TenseurQ3geneHHHH";
  static constexpr const char* xx = "HH";
  static constexpr const char* yy = "BB";
};

template <class V>
class TenseurQ3gene_var : public V::Tenseur
{
  using TenseurXXXX = typename V::Tenseur;
  using TenseurXX = typename V::TenseurXX;
  using TenseurYY = typename V::TenseurYY;

 public:
  using TenseurXXXX::t;
  using TenseurXXXX::Message;

  // Zero tensor.
  TenseurQ3gene_var();
  // Every component val.
  explicit TenseurQ3gene_var(double val);
  // Product of a and b (dimension 3 or -3) of kind cas: 1 a(i,j) b(k,l), 2 a(i,k) b(j,l),
  // 3 a(i,l) b(j,k); another cas stops the run.
  TenseurQ3gene_var(int cas, const TenseurXX& a, const TenseurXX& b);
  // The same from two 3D symmetric tensors.
  TenseurQ3gene_var(int cas, const typename V::Tenseur3XX& a, const typename V::Tenseur3XX& b);
  // Copy of a tensor of code 30; another code stops the run.
  explicit TenseurQ3gene_var(const TenseurXXXX& B);
  // Copy, with a block of its own.
  TenseurQ3gene_var(const TenseurQ3gene_var& B);
  // Gives the block back.
  ~TenseurQ3gene_var() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  TenseurQ3gene_var& operator=(const TenseurQ3gene_var& B);

  void Inita(double val) override;
  TenseurXXXX& operator+(const TenseurXXXX& B) const override;
  void operator+=(const TenseurXXXX& B) override;
  TenseurXXXX& operator-() const override;
  TenseurXXXX& operator-(const TenseurXXXX& B) const override;
  void operator-=(const TenseurXXXX& B) override;
  TenseurXXXX& operator=(const TenseurXXXX& B) override;
  TenseurXXXX& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  TenseurXXXX& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // A Tenseur3XX: R(i,j) = A(i,j,k,l) a(k,l), formed for i >= j.
  TenseurXX& operator&&(const TenseurYY& a) const override;
  TenseurXXXX& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const TenseurXXXX& B, bool plusZero) override;
  int operator==(const TenseurXXXX& B) const override;
  // Indices outside 1..3 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3XX: R(i,j) = a(k,l) A(k,l,i,j), formed for i >= j.
  TenseurXX& Prod_gauche(const TenseurYY& a) const override;

  // Temporaries: a(i,j) b(k,l); a(i,k) b(j,l); a(i,l) b(j,k).
  static TenseurXXXX& Prod_tensoriel(const TenseurXX& a, const TenseurXX& b);
  static TenseurXXXX& Prod_tensoriel_barre(const TenseurXX& a, const TenseurXX& b);
  static TenseurXXXX& Prod_tensoriel_under_barre(const TenseurXX& a, const TenseurXX& b);
  // Temporary: 1/4 (A(i,j,k,l) + A(j,i,k,l) + A(i,j,l,k) + A(j,i,l,k)).
  TenseurXXXX& Symetrise1et2_3et4() const;

  // Fourth-order contractions, F of type code 30 (else the run stops); temporaries of
  // the chain of the result's kind. A && F: R(i,j,k,l) = sum over m, n of
  // A(i,j,m,n) F(m,n,k,l). Prod_gauche(F): R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l),
  // the pair of A crossed.
  TenseurXXXX& operator&&(const typename V::TenseurYYXX& F) const;
  typename V::TenseurXXYY& operator&&(const typename V::TenseurYYYY& F) const;
  TenseurXXXX& Prod_gauche(const typename V::TenseurXXYY& F) const;
  typename V::TenseurYYXX& Prod_gauche(const typename V::TenseurYYYY& F) const;

 protected:
  using TenseurXXXX::dimension;

 private:
  static bool Code30(int code) { return code == 30 || code == -30; }
  // A message of the variance (see TexteVariance::Modele).
  static std::string Texte(const char* modele);
  template <class TA, class TB>
  static void ProduitGene(int cas, const TA& a, const TB& b, double* t);
  static void Indices(int i, int j, int k, int l);
  static TenseurXXXX& ProduitStatique(int cas, const TenseurXX& a, const TenseurXX& b, const char* modele);

  std::list<Reels81>::iterator bloc;  // the tensor's block in listdouble81()
};

extern template class TenseurQ3gene_var<TenseurQ3gene_var_BB>;
extern template class TenseurQ3gene_var<TenseurQ3gene_var_HH>;

#endif
