#ifndef TENSEURQ2GENE_VAR_H
#define TENSEURQ2GENE_VAR_H

// Body shared by TenseurQ2geneBBBB, TenseurQ2geneHHHH, TenseurQ2geneBBHH and
// TenseurQ2geneHHBB: the general two-dimensional fourth-order tensor of type code 20, 16 free components in a block of listdouble16(),
// (i,j,k,l) at 8(i-1) + 4(j-1) + 2(k-1) + (l-1). No factory builds it: its users construct
// it directly. Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.
// No symmetry is assumed. The comments below speak for BBBB (BBHH); for HHHH (HHBB)
// exchange B and H.

#include <iosfwd>
#include <list>
#include <type_traits>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/TexteVariance.h"

class Tenseur2BB; class Tenseur2HH;
class TenseurQ2geneBBBB; class TenseurQ2geneHHHH; class TenseurQ2geneBBHH; class TenseurQ2geneHHBB;

// Types and names of one variance, named by its pairs: "1" the first pair, "2" the second,
// D1 / D2 their duals (P2P1: the second pair then the first, ...). The error texts are
// written as BBBB (or BBHH) says them; HHHH (HHBB) exchanges B and H (echange).
#define KV_Q2GENE_TRAITS(X, Y, Z, W, MIXTE, ECHANGE)                                                \
  using Tenseur = Tenseur##X##Z; using Soi = TenseurQ2gene##X##Z; using Maillons = LesMaillons##X##Z; \
  using T1 = Tenseur##X; using T2 = Tenseur##Z; using D1 = Tenseur##Y; using D2 = Tenseur##W;        \
  using Tenseur2_1 = Tenseur2##X; using Maillons2_1 = LesMaillons##X;                              \
  using Tenseur2_2 = Tenseur2##Z; using Maillons2_2 = LesMaillons##Z;                              \
  using TenseurP2P1 = Tenseur##Z##X; using GeneP2P1 = TenseurQ2gene##Z##X;                         \
  using MaillonsP2P1 = LesMaillons##Z##X;                                                          \
  using TenseurD2P1 = Tenseur##W##X; using TenseurD2D1 = Tenseur##W##Y;                            \
  using TenseurP1P1 = Tenseur##X##X; using GeneP1P1 = TenseurQ2gene##X##X;                         \
  using MaillonsP1P1 = LesMaillons##X##X;                                                          \
  using TenseurP1D1 = Tenseur##X##Y; using GeneP1D1 = TenseurQ2gene##X##Y;                         \
  using MaillonsP1D1 = LesMaillons##X##Y;                                                          \
  using TenseurD1D1 = Tenseur##Y##Y;                                                               \
  using TenseurD1P2 = Tenseur##Y##Z; using GeneD1P2 = TenseurQ2gene##Y##Z;                         \
  using MaillonsD1P2 = LesMaillons##Y##Z;                                                          \
  static constexpr const char* nom = "TenseurQ2gene" #X #Z;                                        \
  static constexpr bool mixte = MIXTE;                                                             \
  static constexpr bool echange = ECHANGE;

struct TenseurQ2gene_var_BBBB {
  KV_Q2GENE_TRAITS(BB, HH, BB, HH, false, false)
  static constexpr const char* second_non_sym = "produit tensoriel a partir d un second tenseur non symétriques \n";
};
struct TenseurQ2gene_var_HHHH {
  KV_Q2GENE_TRAITS(HH, BB, HH, BB, false, true)
  static constexpr const char* second_non_sym = "produit tensoriel a partir d'un second tenseur non symétriques \n";
};
struct TenseurQ2gene_var_BBHH {
  KV_Q2GENE_TRAITS(BB, HH, HH, BB, true, false)
  static constexpr const char* second_non_sym = "produit tensoriel a partir d'un second tenseur non symétriques \n";
};
struct TenseurQ2gene_var_HHBB {
  KV_Q2GENE_TRAITS(HH, BB, BB, HH, true, true)
  static constexpr const char* second_non_sym = "produit tensoriel a partir d'un second tenseur non symétriques \n";
};
#undef KV_Q2GENE_TRAITS

template <class V>
class TenseurQ2gene_var : public V::Tenseur
{
  using Base = typename V::Tenseur;
  using T1 = typename V::T1;
  using T2 = typename V::T2;
  template <class W> using SiPur = std::enable_if_t<!W::mixte, int>;
  template <class W> using SiMixte = std::enable_if_t<W::mixte, int>;
  struct ParCas {};
  struct Mixte {};

 public:
  using Base::Message;
  using Base::t;

  // Zero tensor.
  TenseurQ2gene_var();
  // Every component val.
  explicit TenseurQ2gene_var(double val);
  // BBBB, HHHH: product of a and b (dimension 2 or -2) of kind cas: 1 a(i,j) b(k,l),
  // 2 a(i,k) b(j,l), 3 a(i,l) b(j,k); another cas stops the run.
  template <class W = V, SiPur<W> = 0>
  TenseurQ2gene_var(int cas, const T1& a, const T2& b) : TenseurQ2gene_var(ParCas(), cas, a, b) {}
  // The same from two 2D symmetric tensors, without the dimension test. Only a pair of
  // Tenseur2BB selects it: a call mixing a Tenseur2BB with another TenseurBB takes the
  // form above (the conversion Tenseur2BB(const TenseurBB&) would make it ambiguous).
  template <class A, class W = V, SiPur<W> = 0,
            class = std::enable_if_t<std::is_same<A, typename V::Tenseur2_1>::value>>
  TenseurQ2gene_var(int cas, const A& a, const A& b) : TenseurQ2gene_var(ParCas(), cas, a, b, 0) {}
  // BBHH, HHBB: tensor product a(i,j) b(k,l); a and b of dimension 2 or -2, else the run stops.
  template <class W = V, SiMixte<W> = 0>
  TenseurQ2gene_var(const T1& a, const T2& b) : TenseurQ2gene_var(Mixte(), a, b) {}
  // The same from two 2D symmetric tensors, without the dimension test. Only exactly a
  // Tenseur2BB and a Tenseur2HH select it: a call mixing one of them with another
  // second-order tensor takes the form above (the conversions Tenseur2BB(const TenseurBB&)
  // and Tenseur2HH(const TenseurHH&) would make it ambiguous).
  template <class A, class B, class W = V, SiMixte<W> = 0,
            class = std::enable_if_t<std::is_same<A, typename V::Tenseur2_1>::value &&
                                     std::is_same<B, typename V::Tenseur2_2>::value>>
  TenseurQ2gene_var(const A& a, const B& b) : TenseurQ2gene_var(Mixte(), a, b, 0) {}
  // Copy of a tensor of code 20; another code stops the run.
  explicit TenseurQ2gene_var(const Base& B);
  // Copy, with a block of its own.
  TenseurQ2gene_var(const TenseurQ2gene_var& B);
  // Gives the block back.
  ~TenseurQ2gene_var() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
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
  // A Tenseur2 of the first pair: R_ij = A_ijkl b^kl, formed for j <= i (for BBBB the stored
  // 12 is the sum for (2,1); for BBHH the components A(1,2,k,l) do not enter); b of
  // dimension 2 or -2.
  T1& operator&&(const typename V::D2& b) const override;
  // R_klij = A_ijkl (the pairs exchanged: BBHH gives a HHBB).
  typename V::TenseurP2P1& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106: component 1111 (plusZero zeroes the others first); codes 22, 30,
  // 33, 206, 306 (and 20 for BBHH, HHBB): every component with indices 1..2. Other codes stop.
  void Affectation_trans_dimension(const Base& B, bool plusZero) override;
  int operator==(const Base& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur2 of the second pair: R_ij = b^kl A_klij, formed for j <= i; b of dimension 2 or -2.
  T2& Prod_gauche(const typename V::D1& b) const override;

  // Fourth-order contractions, F of code 20. A && F: R_ijkl = sum over m, n of A_ijmn F_nmkl
  // for BBBB, of A_ijmn F_mnkl for BBHH. Prod_gauche(F): R_ijkl = sum over m, n of F_ijmn A_nmkl.
  typename V::TenseurP1P1& operator&&(const typename V::TenseurD2P1& F) const;
  typename V::TenseurP1D1& operator&&(const typename V::TenseurD2D1& F) const;
  Base& Prod_gauche(const typename V::TenseurP1D1& F) const;
  typename V::TenseurD1P2& Prod_gauche(const typename V::TenseurD1D1& F) const;
  // Temporary: a(i,j) b(k,l).
  static Base& Prod_tensoriel(const T1& a, const T2& b);
  // BBBB, HHHH, temporaries: a(i,k) b(j,l); a(i,l) b(j,k).
  template <class W = V, SiPur<W> = 0>
  static Base& Prod_tensoriel_barre(const T1& a, const T2& b)
  {
    return ProduitStatique(2, a, b, "TenseurQ2geneBBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
  }
  template <class W = V, SiPur<W> = 0>
  static Base& Prod_tensoriel_under_barre(const T1& a, const T2& b)
  {
    return ProduitStatique(3, a, b,
                           "TenseurQ2geneBBBB::Prod_tensoriel_under_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
  }
  // BBBB, HHHH, temporary: R_ijkl = 1/4 (A_ijkl + A_jikl + A_ijlk + A_jilk).
  template <class W = V, SiPur<W> = 0>
  Base& Symetrise1et2_3et4() const { return Symetrise(); }

 protected:
  using Base::dimension;

 private:
  TenseurQ2gene_var(ParCas, int cas, const T1& a, const T2& b);
  TenseurQ2gene_var(ParCas, int cas, const typename V::Tenseur2_1& a, const typename V::Tenseur2_2& b, int);
  TenseurQ2gene_var(Mixte, const T1& a, const T2& b);
  TenseurQ2gene_var(Mixte, const typename V::Tenseur2_1& a, const typename V::Tenseur2_2& b, int);
  static Base& ProduitStatique(int cas, const T1& a, const T2& b, const char* nom);
  Base& Symetrise() const;
  static bool Code20(int code) { return code == 20 || code == -20; }
  // The text of the one variance or of the mixed one.
  static constexpr const char* Selon(const char* pur, const char* mixte) { return V::mixte ? mixte : pur; }
  // An error text as this twin says it.
  static std::string Texte(const char* texte) { return TexteVariance::Echange(texte, V::echange); }

  ListeReels<Reels16>::iterator bloc;  // the tensor's block in listdouble16()
};

extern template class TenseurQ2gene_var<TenseurQ2gene_var_BBBB>;
extern template class TenseurQ2gene_var<TenseurQ2gene_var_HHHH>;
extern template class TenseurQ2gene_var<TenseurQ2gene_var_BBHH>;
extern template class TenseurQ2gene_var<TenseurQ2gene_var_HHBB>;

#endif
