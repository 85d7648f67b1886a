#ifndef TENSEUR2Q_COMMUN_H
#define TENSEUR2Q_COMMUN_H

// What the two-dimensional fourth-order tensors with both minor symmetries (type code 22)
// share, whatever their variance: Tenseur2Q_var (BBBB, HHHH) and Tenseur2Q_mixte_var
// (BBHH, HHBB) derive from it. Nine stored components in a block of listdouble9(): a 3x3
// matrix over the index pairs 11, 22, 12, row by row, rows for the first pair.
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
class Tenseur2Q_commun : public V::Tenseur
{
 protected:
  using Q = typename V::Tenseur;

 public:
  using Q::t;

  // Zero tensor.
  Tenseur2Q_commun();
  // Every component val.
  explicit Tenseur2Q_commun(double val);
  // Copy, with a block of its own.
  Tenseur2Q_commun(const Tenseur2Q_commun& B);
  // Gives the block back.
  ~Tenseur2Q_commun() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  Tenseur2Q_commun& operator=(const Tenseur2Q_commun& B);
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
  // Codes 22, 33 (block of indices 1..2) and 11 (component 1111).
  void Affectation_trans_dimension(const Q& B, bool plusZero) override;
  int operator==(const Q& B) const override;
  // Indices outside 1..2 stop the run.
  void Change(int i, int j, int k, int l, const double& val) override;
  void ChangePlus(int i, int j, int k, int l, const double& val) override;
  double operator()(int i, int j, int k, int l) const override;
  double MaxiComposante() const override;
  std::istream& Lecture(std::istream& entree) override;
  std::ostream& Ecriture(std::ostream& sort) const override;

 protected:
  using Q::dimension;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& Cdex();
  static bool Code22(int code) { return code == 22 || code == -22; }
  // avant, the class's name, apres: a report text.
  [[gnu::cold]] static std::string Texte(const char* avant, const char* apres);

 private:
  ListeReels<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

#endif
