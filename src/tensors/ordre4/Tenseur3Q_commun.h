#ifndef TENSEUR3Q_COMMUN_H
#define TENSEUR3Q_COMMUN_H

// What the three-dimensional fourth-order tensors with both minor symmetries (type code 33)
// share, whatever their variance: Tenseur3Q_var (BBBB, HHHH) and Tenseur3Q_mixte_var
// (BBHH, HHBB) derive from it. 36 stored components in a block of listdouble36(): a 6x6
// matrix, rows the pair (i,j), columns the pair (k,l), pairs numbered 11, 22, 33, 21, 32, 31.
// V gives the common base (Tenseur), the class (Soi), its chain (Maillons), its name (nom)
// and its variance. Temporaries returned by reference are valid until the next
// LibereTenseurQ() or the next =, += or -= of a tensor of their variance.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"

class ChangementIndex;

template <class V>
class Tenseur3Q_commun : public V::Tenseur
{
 protected:
  using Q = typename V::Tenseur;

 public:
  using Q::t;

  // Zero tensor.
  Tenseur3Q_commun();
  // Every component val.
  explicit Tenseur3Q_commun(double val);
  // Copy, with a block of its own.
  Tenseur3Q_commun(const Tenseur3Q_commun& B);
  // Gives the block back.
  ~Tenseur3Q_commun() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  Tenseur3Q_commun& operator=(const Tenseur3Q_commun& B);

  void Inita(double val) override;
  Q& operator+(const Q& B) const override;
  void operator+=(const Q& B) override;
  Q& operator-() const override;
  Q& operator-(const Q& B) const override;
  void operator-=(const Q& B) override;
  Q& operator=(const Q& B) override;
  Q& operator*(const double& r) const override;
  void operator*=(const double& r) override;
  Q& operator/(const double& r) const override;
  void operator/=(const double& r) override;
  // Codes 10, 11, 106 (component 1111), 22, 206 (indices up to 2), 30, 33, 306 (all).
  void Affectation_trans_dimension(const Q& B, bool plusZero) override;
  int operator==(const Q& B) const override;
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;

  // Fills the 36 entries from B(i,j,k,l), whatever B's class; no check.
  void TransfertDunTenseurGeneral(const Q& B);
  // The 6x6 table.
  void Affiche_bidim(std::ostream& sort) const;

 protected:
  using Q::dimension;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& Cdex();
  static bool Code33(int code) { return code == 33 || code == -33; }
  // avant, the class's name, apres: a report text.
  [[gnu::cold]] static std::string Texte(const char* avant, const char* apres);

 private:
  ListeReels<Reels36>::iterator bloc;  // the tensor's block in listdouble36()
};

#endif
