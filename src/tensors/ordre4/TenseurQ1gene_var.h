#ifndef TENSEURQ1GENE_VAR_H
#define TENSEURQ1GENE_VAR_H

// Body shared by the one-dimensional general fourth-order tensors of mixed variance, the
// twins TenseurQ1geneBHBH / TenseurQ1geneHBHB and TenseurQ1geneBHHB / TenseurQ1geneHBBH,
// type code 10: the single component (1,1,1,1) in a block of listdouble1(). Temporaries
// returned by reference are valid until the next LibereTenseurQ() (LibereTenseur() for
// second-order results) or the next =, += or -= of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class Tenseur1BH; class Tenseur1HB;
class TenseurQ1geneBHBH; class TenseurQ1geneHBHB; class TenseurQ1geneBHHB; class TenseurQ1geneHBBH;

// Types and names of one twin: its base, itself and the chain of its temporaries; the
// transpose's base, class and chain; the operand and result of && and of Prod_gauche (with
// the result's 1D class and chain). Then its name, the operands as the error texts of &&
// and Prod_gauche name them, and the text of ChangePlus.
struct TenseurQ1gene_var_BHBH {
  using Tenseur = TenseurBHBH; using Soi = TenseurQ1geneBHBH; using Maillons = LesMaillonsBHBH;
  using Transpose = TenseurHBHB; using GeneTranspose = TenseurQ1geneHBHB; using MaillonsTranspose = LesMaillonsHBHB;
  using EtArg = TenseurBH; using EtRes = TenseurBH; using Tenseur1EtRes = Tenseur1BH; using MaillonsEtRes = LesMaillonsBH;
  using GaucheArg = TenseurBH; using GaucheRes = TenseurBH; using Tenseur1GaucheRes = Tenseur1BH;
  using MaillonsGaucheRes = LesMaillonsBH;
  static constexpr const char* nom = "TenseurQ1geneBHBH";
  static constexpr const char* texteEt = "TenseurBH & aBH";
  static constexpr const char* texteGauche = "TenseurBH & aBH";
  static constexpr const char* texteChangePlus = "::ChangePlus (int i, int j, int k, int l, const double& val) ";
};

struct TenseurQ1gene_var_HBHB {
  using Tenseur = TenseurHBHB; using Soi = TenseurQ1geneHBHB; using Maillons = LesMaillonsHBHB;
  using Transpose = TenseurBHBH; using GeneTranspose = TenseurQ1geneBHBH; using MaillonsTranspose = LesMaillonsBHBH;
  using EtArg = TenseurHB; using EtRes = TenseurHB; using Tenseur1EtRes = Tenseur1HB; using MaillonsEtRes = LesMaillonsHB;
  using GaucheArg = TenseurHB; using GaucheRes = TenseurHB; using Tenseur1GaucheRes = Tenseur1HB;
  using MaillonsGaucheRes = LesMaillonsHB;
  static constexpr const char* nom = "TenseurQ1geneHBHB";
  static constexpr const char* texteEt = "TenseurHB & aHB";
  static constexpr const char* texteGauche = "TenseurHB & aHB";
  static constexpr const char* texteChangePlus = "::ChangePlus (int i, int j, int k, int l, const double& val) ";
};

struct TenseurQ1gene_var_BHHB {
  using Tenseur = TenseurBHHB; using Soi = TenseurQ1geneBHHB; using Maillons = LesMaillonsBHHB;
  using Transpose = TenseurHBBH; using GeneTranspose = TenseurQ1geneHBBH; using MaillonsTranspose = LesMaillonsHBBH;
  using EtArg = TenseurHB; using EtRes = TenseurBH; using Tenseur1EtRes = Tenseur1BH; using MaillonsEtRes = LesMaillonsBH;
  using GaucheArg = TenseurBH; using GaucheRes = TenseurHB; using Tenseur1GaucheRes = Tenseur1HB;
  using MaillonsGaucheRes = LesMaillonsHB;
  static constexpr const char* nom = "TenseurQ1geneBHHB";
  static constexpr const char* texteEt = "TenseurHB & aHB";
  static constexpr const char* texteGauche = "TenseurHB & aHB";
  static constexpr const char* texteChangePlus = "::ChangePlus (int i, int j, int k, int l, const double& val) ";
};

struct TenseurQ1gene_var_HBBH {
  using Tenseur = TenseurHBBH; using Soi = TenseurQ1geneHBBH; using Maillons = LesMaillonsHBBH;
  using Transpose = TenseurBHHB; using GeneTranspose = TenseurQ1geneBHHB; using MaillonsTranspose = LesMaillonsBHHB;
  using EtArg = TenseurBH; using EtRes = TenseurHB; using Tenseur1EtRes = Tenseur1HB; using MaillonsEtRes = LesMaillonsHB;
  using GaucheArg = TenseurHB; using GaucheRes = TenseurBH; using Tenseur1GaucheRes = Tenseur1BH;
  using MaillonsGaucheRes = LesMaillonsBH;
  static constexpr const char* nom = "TenseurQ1geneHBBH";
  static constexpr const char* texteEt = "TenseurBH & aBH";
  static constexpr const char* texteGauche = "TenseurHB & aHB";
  static constexpr const char* texteChangePlus = "::Changeplus (int i, int j, int k, int l, const double& val) ";
};

template <class V>
class TenseurQ1gene_var : public V::Tenseur
{
  using Base = typename V::Tenseur;

 public:
  using Base::Message;
  using Base::t;

  // Zero tensor.
  TenseurQ1gene_var();
  // Component v.
  explicit TenseurQ1gene_var(const double& v);
  // Component B(1,1,1,1).
  explicit TenseurQ1gene_var(const Base& B);
  // Copy, with a block of its own.
  TenseurQ1gene_var(const TenseurQ1gene_var& B);
  // Gives the block back.
  ~TenseurQ1gene_var() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  TenseurQ1gene_var& operator=(const TenseurQ1gene_var& B);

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
  // A Tenseur1 of component A b(1,1); b of dimension 1 or -1.
  typename V::EtRes& operator&&(const typename V::EtArg& b) const override;
  // A TenseurQ1gene of the transposed variance with the same component.
  typename V::Transpose& Transpose1et2avec3et4() const override;
  // Codes 10, 11, 22, 30, 33, 106, 206, 306: the component becomes B(1,1,1,1).
  void Affectation_trans_dimension(const Base& B, bool plusZero) override;
  int operator==(const Base& B) const override;
  // Only (1,1,1,1) exists; another index stops the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;
  // A Tenseur1 of component A b(1,1); b of dimension 1 or -1.
  typename V::GaucheRes& Prod_gauche(const typename V::GaucheArg& b) const override;

 protected:
  using Base::dimension;

 private:
  ListeReels<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

extern template class TenseurQ1gene_var<TenseurQ1gene_var_BHBH>;
extern template class TenseurQ1gene_var<TenseurQ1gene_var_HBHB>;
extern template class TenseurQ1gene_var<TenseurQ1gene_var_BHHB>;
extern template class TenseurQ1gene_var<TenseurQ1gene_var_HBBH>;

#endif
