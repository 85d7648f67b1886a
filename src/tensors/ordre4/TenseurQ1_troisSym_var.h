#ifndef TENSEURQ1_TROISSYM_VAR_H
#define TENSEURQ1_TROISSYM_VAR_H

// One-dimensional fourth-order tensor of one variance (TenseurQ1_troisSym_BBBB or
// TenseurQ1_troisSym_HHHH) of the fully symmetric family, type code 106: the single
// component (1,1,1,1) in a block of listdouble1(). Below, "XX" is the variance's own index
// pair and "YY" the other one (BB and HH for TenseurQ1_troisSym_BBBB). Temporaries
// returned by reference are valid until the next LibereTenseurQ() (LibereTenseur() for
// second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurBB; class TenseurHH; class Tenseur1BB; class Tenseur1HH;
class LesMaillonsBB; class LesMaillonsHH;
class TenseurQ1_troisSym_BBBB; class TenseurQ1_troisSym_HHHH;

struct TenseurQ1_troisSym_var_BB {
  using Tenseur = TenseurBBBB;  // TenseurXXXX
  using Soi = TenseurQ1_troisSym_BBBB;
  using Maillons = LesMaillonsBBBB;
  using TenseurXX = TenseurBB; using TenseurYY = TenseurHH; using Tenseur1XX = Tenseur1BB;
  using MaillonsXX = LesMaillonsBB;
  static constexpr const char* nom = "TenseurQ1_troisSym_BBBB";
  static constexpr const char* xx = "BB";
  static constexpr const char* yy = "HH";
  static constexpr const char* texteEt = "TenseurQ1_troisSym_BBBB::operator && ( const TenseurBB & aHH)";
};

struct TenseurQ1_troisSym_var_HH {
  using Tenseur = TenseurHHHH;
  using Soi = TenseurQ1_troisSym_HHHH;
  using Maillons = LesMaillonsHHHH;
  using TenseurXX = TenseurHH; using TenseurYY = TenseurBB; using Tenseur1XX = Tenseur1HH;
  using MaillonsXX = LesMaillonsHH;
  static constexpr const char* nom = "TenseurQ1_troisSym_HHHH";
  static constexpr const char* xx = "HH";
  static constexpr const char* yy = "BB";
  static constexpr const char* texteEt = "TenseurQ1_troisSym_HHHH::operator && ( const TenseurBB & aBB)";
};

template <class V>
class TenseurQ1_troisSym_var : public V::Tenseur
{
  using TenseurXXXX = typename V::Tenseur;
  using TenseurXX = typename V::TenseurXX;
  using TenseurYY = typename V::TenseurYY;

 public:
  using TenseurXXXX::t;
  using TenseurXXXX::Message;

  // Zero tensor.
  TenseurQ1_troisSym_var();
  // Component x.
  explicit TenseurQ1_troisSym_var(const double& x);
  // Component B(1,1,1,1); B's code must be one of the known fourth-order codes.
  explicit TenseurQ1_troisSym_var(const TenseurXXXX& B);
  // Copy, with a block of its own.
  TenseurQ1_troisSym_var(const TenseurQ1_troisSym_var& B);
  // Gives the block back.
  ~TenseurQ1_troisSym_var() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  TenseurQ1_troisSym_var& operator=(const TenseurQ1_troisSym_var& B);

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
  // A Tenseur1XX of component A(1,1,1,1) b(1,1); b of dimension 1 or -1.
  TenseurXX& operator&&(const TenseurYY& b) const override;
  // A copy.
  TenseurXXXX& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 22, 30, 33, 106, 206, 306: the component becomes B(1,1,1,1).
  void Affectation_trans_dimension(const TenseurXXXX& B, bool plusZero) override;
  int operator==(const TenseurXXXX& B) const override;
  // Only (1,1,1,1) exists; another index stops the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // Equal to A && b.
  TenseurXX& Prod_gauche(const TenseurYY& b) const override;

 protected:
  using TenseurXXXX::dimension;

 private:
  static bool Code106(int code) { return code == 106 || code == -106; }
  // A message of the variance (see TexteVariance::Modele).
  static std::string Texte(const char* modele);
  // Stops the run unless (i,j,k,l) = (1,1,1,1).
  static void Indices(int i, int j, int k, int l, const char* modele);

  ListeReels<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

extern template class TenseurQ1_troisSym_var<TenseurQ1_troisSym_var_BB>;
extern template class TenseurQ1_troisSym_var<TenseurQ1_troisSym_var_HH>;

#endif
