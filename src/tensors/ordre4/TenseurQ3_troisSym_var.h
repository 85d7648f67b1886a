#ifndef TENSEURQ3_TROISSYM_VAR_H
#define TENSEURQ3_TROISSYM_VAR_H

// Three-dimensional fourth-order tensor of one variance (TenseurQ3_troisSym_BBBB or
// TenseurQ3_troisSym_HHHH) with both minor symmetries and the major one, type code 306.
// The 21 independent components live in a block of listdouble21(), in the slot order
// 1111, 2222, 3333, 1122, 1133, 2233, 1211, 1222, 1233, 1311, 1322, 1333, 2311, 2322,
// 2333, 1212, 1313, 2323, 1213, 1223, 1323; every quadruple (i,j,k,l) reads and writes
// the slot of {{i,j},{k,l}}, so the symmetries hold by construction. Below, "XX" is the
// variance's own index pair and "YY" the other one (BB and HH for TenseurQ3_troisSym_BBBB).
// Temporaries returned by reference are valid until the next LibereTenseurQ()
// (LibereTenseur() for second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class TenseurBB; class TenseurHH; class Tenseur3BB; class Tenseur3HH;
class LesMaillonsBB; class LesMaillonsHH;
class TenseurQ3_troisSym_BBBB; class TenseurQ3_troisSym_HHHH;

struct TenseurQ3_troisSym_var_BB {
  using Tenseur = TenseurBBBB;  // TenseurXXXX
  using Soi = TenseurQ3_troisSym_BBBB;
  using Maillons = LesMaillonsBBBB;
  using TenseurXX = TenseurBB; using TenseurYY = TenseurHH; using Tenseur3XX = Tenseur3BB;
  using MaillonsXX = LesMaillonsBB;
  static constexpr const char* nom = "TenseurQ3_troisSym_BBBB";
  static constexpr const char* xx = "BB";
  static constexpr const char* yy = "HH";
  static constexpr const char* texteEt = "TenseurQ3_troisSym_BBBB::operator && ( const TenseurBB & aHH)";
};

struct TenseurQ3_troisSym_var_HH {
  using Tenseur = TenseurHHHH;
  using Soi = TenseurQ3_troisSym_HHHH;
  using Maillons = LesMaillonsHHHH;
  using TenseurXX = TenseurHH; using TenseurYY = TenseurBB; using Tenseur3XX = Tenseur3HH;
  using MaillonsXX = LesMaillonsHH;
  static constexpr const char* nom = "TenseurQ3_troisSym_HHHH";
  static constexpr const char* xx = "HH";
  static constexpr const char* yy = "BB";
  static constexpr const char* texteEt = "TenseurQ3_troisSym_HHHH::operator && ( const TenseurBB & aBB)";
};

template <class V>
class TenseurQ3_troisSym_var : public V::Tenseur
{
  using TenseurXXXX = typename V::Tenseur;
  using TenseurXX = typename V::TenseurXX;
  using TenseurYY = typename V::TenseurYY;

 public:
  using TenseurXXXX::t;
  using TenseurXXXX::Message;

  // Index map of the class: the slot (from 1) of every (i,j,k,l) with indices 1..3.
  class ChangementIndex;

  // Zero tensor.
  TenseurQ3_troisSym_var();
  // Every component x.
  explicit TenseurQ3_troisSym_var(const double& x);
  // The 21 components in slot order.
  TenseurQ3_troisSym_var(const double& x1111, const double& x2222, const double& x3333,
                         const double& x1122, const double& x1133, const double& x2233,
                         const double& x1211, const double& x1222, const double& x1233,
                         const double& x1311, const double& x1322, const double& x1333,
                         const double& x2311, const double& x2322, const double& x2333,
                         const double& x1212, const double& x1313, const double& x2323,
                         const double& x1213, const double& x1223, const double& x1323);
  // One value of B per slot, read at the quadruple that names the slot. B must be
  // three-dimensional (code 30, 33 or 306); another code stops the run.
  explicit TenseurQ3_troisSym_var(const TenseurXXXX& B);
  // Copy, with a block of its own.
  TenseurQ3_troisSym_var(const TenseurQ3_troisSym_var& B);
  // Gives the block back.
  ~TenseurQ3_troisSym_var() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  TenseurQ3_troisSym_var& operator=(const TenseurQ3_troisSym_var& B);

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
  // A Tenseur3XX: r(i,j) = sum over k, l of A(i,j,k,l) b(k,l); b of dimension 3 or -3.
  TenseurXX& operator&&(const TenseurYY& b) const override;
  // A copy: exchanging the two pairs leaves the tensor unchanged.
  TenseurXXXX& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2; plusZero zeroes the
  // rest first), 30, 33, 306 (every slot); each slot keeps the value of its quadruple
  // visited last. Another code stops the run.
  void Affectation_trans_dimension(const TenseurXXXX& B, bool plusZero) override;
  int operator==(const TenseurXXXX& B) const override;
  // Indices outside 1..3 stop the run in the index map.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // Equal to A && b by the major symmetry.
  TenseurXX& Prod_gauche(const TenseurYY& b) const override;

  // The index map (built on first use, never destroyed).
  static const ChangementIndex& cdex();

 protected:
  using TenseurXXXX::dimension;

 private:
  static bool Code306(int code) { return code == 306 || code == -306; }
  // A message of the variance (see TexteVariance::Modele).
  static std::string Texte(const char* modele);
  static int Slot(int i, int j, int k, int l);

  ListeReels<Reels21>::iterator bloc;  // the tensor's block in listdouble21()
};

extern template class TenseurQ3_troisSym_var<TenseurQ3_troisSym_var_BB>;
extern template class TenseurQ3_troisSym_var<TenseurQ3_troisSym_var_HH>;

#endif
