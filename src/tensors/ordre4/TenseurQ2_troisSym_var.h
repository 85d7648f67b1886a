#ifndef TENSEURQ2_TROISSYM_VAR_H
#define TENSEURQ2_TROISSYM_VAR_H

// Two-dimensional fourth-order tensor of one variance (TenseurQ2_troisSym_BBBB or
// TenseurQ2_troisSym_HHHH) with both minor symmetries and the major one, type code 206.
// The 6 independent components live in a block of listdouble6(), in the slot order 1111,
// 2222, 1122, 1212, 1211, 1222; every quadruple (i,j,k,l) reads and writes the slot of
// {{i,j},{k,l}}. Below, "XX" is the variance's own index pair and "YY" the other one (BB
// and HH for TenseurQ2_troisSym_BBBB). Temporaries returned by reference are valid until
// the next LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, +=
// or -= of their variance.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurBB; class TenseurHH; class Tenseur2BB; class Tenseur2HH;
class LesMaillonsBB; class LesMaillonsHH;
class TenseurQ2_troisSym_BBBB; class TenseurQ2_troisSym_HHHH;

struct TenseurQ2_troisSym_var_BB {
  using Tenseur = TenseurBBBB;  // TenseurXXXX
  using Soi = TenseurQ2_troisSym_BBBB;
  using Maillons = LesMaillonsBBBB;
  using TenseurXX = TenseurBB; using TenseurYY = TenseurHH; using Tenseur2XX = Tenseur2BB;
  using MaillonsXX = LesMaillonsBB;
  static constexpr const char* nom = "TenseurQ2_troisSym_BBBB";
  static constexpr const char* xx = "BB";
  static constexpr const char* yy = "HH";
  static constexpr const char* texteEt = "TenseurQ2_troisSym_BBBB::operator && ( const TenseurBB & aHH)";
};

struct TenseurQ2_troisSym_var_HH {
  using Tenseur = TenseurHHHH;
  using Soi = TenseurQ2_troisSym_HHHH;
  using Maillons = LesMaillonsHHHH;
  using TenseurXX = TenseurHH; using TenseurYY = TenseurBB; using Tenseur2XX = Tenseur2HH;
  using MaillonsXX = LesMaillonsHH;
  static constexpr const char* nom = "TenseurQ2_troisSym_HHHH";
  static constexpr const char* xx = "HH";
  static constexpr const char* yy = "BB";
  static constexpr const char* texteEt = "TenseurQ2_troisSym_HHHH::operator && ( const TenseurBB & aBB)";
};

template <class V>
class TenseurQ2_troisSym_var : public V::Tenseur
{
  using TenseurXXXX = typename V::Tenseur;
  using TenseurXX = typename V::TenseurXX;
  using TenseurYY = typename V::TenseurYY;

 public:
  using TenseurXXXX::t;
  using TenseurXXXX::Message;

  // Zero tensor.
  TenseurQ2_troisSym_var();
  // Every component x.
  explicit TenseurQ2_troisSym_var(const double& x);
  // The 6 components in slot order.
  TenseurQ2_troisSym_var(const double& x1111, const double& x2222, const double& x1122,
                         const double& x1212, const double& x1211, const double& x1222);
  // One value of B per slot, read at 1111, 2222, 1122, 1212, 1211, 1222. B must answer
  // the indices 1 and 2 (code 20, 22, 30, 33, 206 or 306); another code stops the run.
  explicit TenseurQ2_troisSym_var(const TenseurXXXX& B);
  // Copy, with a block of its own.
  TenseurQ2_troisSym_var(const TenseurQ2_troisSym_var& B);
  // Gives the block back.
  ~TenseurQ2_troisSym_var() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  TenseurQ2_troisSym_var& operator=(const TenseurQ2_troisSym_var& B);

  void Inita(double x) override;
  TenseurXXXX& operator+(const TenseurXXXX& B) const override;
  void operator+=(const TenseurXXXX& B) override;
  TenseurXXXX& operator-() const override;
  TenseurXXXX& operator-(const TenseurXXXX& B) const override;
  void operator-=(const TenseurXXXX& B) override;
  TenseurXXXX& operator=(const TenseurXXXX& B) override;
  TenseurXXXX& operator*(const double& s) const override;
  void operator*=(const double& s) override;
  TenseurXXXX& operator/(const double& s) const override;
  void operator/=(const double& s) override;
  // A Tenseur2XX: r(i,j) = sum over k, l of A(i,j,k,l) b(k,l); b of dimension 2 or -2.
  TenseurXX& operator&&(const TenseurYY& b) const override;
  // A copy: exchanging the two pairs leaves the tensor unchanged.
  TenseurXXXX& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 30, 33, 206, 306 (the components with
  // indices 1 and 2); plusZero zeroes everything first. Another code stops the run.
  void Affectation_trans_dimension(const TenseurXXXX& B, bool plusZero) override;
  int operator==(const TenseurXXXX& B) const override;
  // Any index outside 1..2 stops the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // Equal to A && b by the major symmetry.
  TenseurXX& Prod_gauche(const TenseurYY& b) const override;

 protected:
  using TenseurXXXX::dimension;

 private:
  static bool Code206(int code) { return code == 206 || code == -206; }
  // A message of the variance (see TexteVariance::Modele).
  static std::string Texte(const char* modele);
  // Slot of (i,j,k,l), or -1 when an index is outside 1..2.
  static int Slot(int i, int j, int k, int l);
  [[noreturn]] static void ErreurIndice(const char* debut, int i, int j, int k, int l, const char* modele);
  static int SlotModifie(int i, int j, int k, int l, const char* modele);

  ListeReels<Reels6>::iterator bloc;  // the tensor's block in listdouble6()
};

extern template class TenseurQ2_troisSym_var<TenseurQ2_troisSym_var_BB>;
extern template class TenseurQ2_troisSym_var<TenseurQ2_troisSym_var_HH>;

#endif
