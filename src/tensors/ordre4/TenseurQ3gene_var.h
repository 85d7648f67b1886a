#ifndef TENSEURQ3GENE_VAR_H
#define TENSEURQ3GENE_VAR_H

// General three-dimensional fourth-order tensor, type code 30: 81 free components in a block
// of listdouble81(), (i,j,k,l) at 27(i-1) + 9(j-1) + 3(k-1) + (l-1). One template for the
// four variances A_ijkl (TenseurQ3geneBBBB), A^ijkl (TenseurQ3geneHHHH), A_ij^kl
// (TenseurQ3geneBBHH) and A^ij_kl (TenseurQ3geneHHBB). Below, "1" is the variance of the
// first pair, "2" that of the second, "D1" / "D2" their duals; in the messages %X is the
// first pair, %Y its dual, %Z the second pair and %W its dual.
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>
#include <string>
#include <type_traits>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurBB; class TenseurHH; class Tenseur3BB; class Tenseur3HH;
class LesMaillonsBB; class LesMaillonsHH;
class TenseurQ3geneBBBB; class TenseurQ3geneHHHH; class TenseurQ3geneBBHH; class TenseurQ3geneHHBB;

// Types named by their pairs: P1P1 is "first pair twice", D2P1 "dual of the second, then first", ...
#define KV_Q3GENE_TRAITS(X, Y, Z, W, MIXTE)                                                       \
  using Tenseur = Tenseur##X##Z;                                                                \
  using Soi = TenseurQ3gene##X##Z;                                                              \
  using Maillons = LesMaillons##X##Z;                                                           \
  using T1 = Tenseur##X; using D1 = Tenseur##Y; using T2 = Tenseur##Z; using D2 = Tenseur##W;    \
  using Tenseur3_1 = Tenseur3##X; using Tenseur3_2 = Tenseur3##Z;                               \
  using Maillons1 = LesMaillons##X; using Maillons2 = LesMaillons##Z;                           \
  using TenseurP2P1 = Tenseur##Z##X; using GeneP2P1 = TenseurQ3gene##Z##X;                      \
  using MaillonsP2P1 = LesMaillons##Z##X;                                                       \
  using TenseurD2P1 = Tenseur##W##X; using TenseurD2D1 = Tenseur##W##Y;                         \
  using TenseurP1P1 = Tenseur##X##X; using GeneP1P1 = TenseurQ3gene##X##X;                      \
  using MaillonsP1P1 = LesMaillons##X##X;                                                       \
  using TenseurP1D1 = Tenseur##X##Y; using GeneP1D1 = TenseurQ3gene##X##Y;                      \
  using MaillonsP1D1 = LesMaillons##X##Y;                                                       \
  using TenseurD1D1 = Tenseur##Y##Y;                                                            \
  using TenseurD1P2 = Tenseur##Y##Z; using GeneD1P2 = TenseurQ3gene##Y##Z;                      \
  using MaillonsD1P2 = LesMaillons##Y##Z;                                                       \
  static constexpr bool mixte = MIXTE;                                                          \
  static constexpr const char* nom = "TenseurQ3gene" #X #Z;                                     \
  static constexpr const char* xx = #X;                                                         \
  static constexpr const char* yy = #Y;                                                         \
  static constexpr const char* zz = #Z;                                                         \
  static constexpr const char* ww = #W;

struct TenseurQ3gene_var_BB { KV_Q3GENE_TRAITS(BB, HH, BB, HH, false) };
struct TenseurQ3gene_var_HH { KV_Q3GENE_TRAITS(HH, BB, HH, BB, false) };
struct TenseurQ3gene_var_BBHH { KV_Q3GENE_TRAITS(BB, HH, HH, BB, true) };
struct TenseurQ3gene_var_HHBB { KV_Q3GENE_TRAITS(HH, BB, BB, HH, true) };
#undef KV_Q3GENE_TRAITS

template <class V>
class TenseurQ3gene_var : public V::Tenseur
{
  using Base = typename V::Tenseur;
  using T1 = typename V::T1;
  using T2 = typename V::T2;
  template <class W> using SiPur = std::enable_if_t<!W::mixte, int>;
  template <class W> using SiMixte = std::enable_if_t<W::mixte, int>;

 public:
  using Base::t;
  using Base::Message;

  // Zero tensor.
  TenseurQ3gene_var();
  // Every component val.
  explicit TenseurQ3gene_var(double val);
  // One variance: product of a and b (dimension 3 or -3) of kind cas: 1 a(i,j) b(k,l),
  // 2 a(i,k) b(j,l), 3 a(i,l) b(j,k); another cas stops the run.
  template <class W = V, SiPur<W> = 0>
  TenseurQ3gene_var(int cas, const T1& a, const T2& b) : TenseurQ3gene_var(cas, a, b, true) {}
  // The same from two 3D symmetric tensors.
  template <class W = V, SiPur<W> = 0>
  TenseurQ3gene_var(int cas, const typename V::Tenseur3_1& a, const typename V::Tenseur3_2& b)
      : TenseurQ3gene_var(cas, a, b, true) {}
  // Mixed variance: product a(i,j) b(k,l); a and b of dimension 3 or -3.
  template <class W = V, SiMixte<W> = 0>
  TenseurQ3gene_var(const T1& a, const T2& b) : TenseurQ3gene_var(1, a, b, false) {}
  // The same from two 3D symmetric tensors.
  template <class W = V, SiMixte<W> = 0>
  TenseurQ3gene_var(const typename V::Tenseur3_1& a, const typename V::Tenseur3_2& b)
      : TenseurQ3gene_var(1, a, b, false) {}
  // Copy of a tensor of code 30; another code stops the run.
  explicit TenseurQ3gene_var(const Base& B);
  // Copy, with a block of its own.
  TenseurQ3gene_var(const TenseurQ3gene_var& B);
  // Gives the block back.
  ~TenseurQ3gene_var() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  TenseurQ3gene_var& operator=(const TenseurQ3gene_var& B);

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
  // A Tenseur3 of the first pair: R(i,j) = A(i,j,k,l) a(k,l), formed for i >= j.
  T1& operator&&(const typename V::D2& a) const override;
  // A TenseurQ3gene of the pairs exchanged: R(k,l,i,j) = A(i,j,k,l).
  typename V::TenseurP2P1& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const Base& B, bool plusZero) override;
  int operator==(const Base& B) const override;
  // Indices outside 1..3 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur3 of the second pair: R(i,j) = a(k,l) A(k,l,i,j), formed for i >= j.
  T2& Prod_gauche(const typename V::D1& a) const override;

  // Temporary: a(i,j) b(k,l).
  static Base& Prod_tensoriel(const T1& a, const T2& b);
  // One variance, temporaries: a(i,k) b(j,l); a(i,l) b(j,k).
  template <class W = V, SiPur<W> = 0>
  static Base& Prod_tensoriel_barre(const T1& a, const T2& b)
  {
    return ProduitStatique(2, a, b, "%N::Prod_tensoriel_barre(const Tenseur%X & a%X, const Tenseur%X & b%X)");
  }
  template <class W = V, SiPur<W> = 0>
  static Base& Prod_tensoriel_under_barre(const T1& a, const T2& b)
  {
    return ProduitStatique(3, a, b, "%N::Prod_tensoriel_under_barre(const Tenseur%X & a%X, const Tenseur%X & b%X)");
  }
  // One variance, temporary: 1/4 (A(i,j,k,l) + A(j,i,k,l) + A(i,j,l,k) + A(j,i,l,k)).
  template <class W = V, SiPur<W> = 0>
  Base& Symetrise1et2_3et4() const { return Symetrise(); }

  // Fourth-order contractions, F of type code 30 (else the run stops); temporaries of
  // the chain of the result's kind. A && F: R(i,j,k,l) = sum over m, n of
  // A(i,j,m,n) F(m,n,k,l). Prod_gauche(F): R(i,j,k,l) = sum over m, n of F(i,j,m,n) A(n,m,k,l),
  // the pair of A crossed.
  typename V::TenseurP1P1& operator&&(const typename V::TenseurD2P1& F) const;
  typename V::TenseurP1D1& operator&&(const typename V::TenseurD2D1& F) const;
  Base& Prod_gauche(const typename V::TenseurP1D1& F) const;
  typename V::TenseurD1P2& Prod_gauche(const typename V::TenseurD1D1& F) const;

 protected:
  using Base::dimension;

 private:
  // Product of kind cas; verifie: cas outside 1..3 stops the run.
  TenseurQ3gene_var(int cas, const T1& a, const T2& b, bool verifie);
  TenseurQ3gene_var(int cas, const typename V::Tenseur3_1& a, const typename V::Tenseur3_2& b, bool verifie);
  static bool Code30(int code) { return code == 30 || code == -30; }
  // A message of the variance (see TexteVariance::Modele), %Z and %W replaced first.
  static std::string Texte(const char* modele);
  template <class TA, class TB>
  static void ProduitGene(int cas, const TA& a, const TB& b, double* t);
  static void Indices(int i, int j, int k, int l);
  static Base& ProduitStatique(int cas, const T1& a, const T2& b, const char* modele);
  Base& Symetrise() const;

  ListeReels<Reels81>::iterator bloc;  // the tensor's block in listdouble81()
};

extern template class TenseurQ3gene_var<TenseurQ3gene_var_BB>;
extern template class TenseurQ3gene_var<TenseurQ3gene_var_HH>;
extern template class TenseurQ3gene_var<TenseurQ3gene_var_BBHH>;
extern template class TenseurQ3gene_var<TenseurQ3gene_var_HHBB>;

#endif
