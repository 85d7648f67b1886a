#ifndef TENSEUR1Q_COMMUN_H
#define TENSEUR1Q_COMMUN_H

// What the one-dimensional fourth-order tensors (type code 11) share, whatever their
// variance: Tenseur1Q_var (BBBB, HHHH) and Tenseur1Q_mixte_var (BBHH, HHBB) derive from it.
// One stored component in a block of listdouble1().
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
class Tenseur1Q_commun : public V::Tenseur
{
 protected:
  using Q = typename V::Tenseur;

 public:
  using Q::t;

  // Zero tensor.
  Tenseur1Q_commun();
  // The component val.
  explicit Tenseur1Q_commun(double val);
  // Copy, with a block of its own.
  Tenseur1Q_commun(const Tenseur1Q_commun& B);
  // Gives the block back.
  ~Tenseur1Q_commun() override;
  // Through the virtual operator= (so it frees the temporaries of the variance).
  Tenseur1Q_commun& operator=(const Tenseur1Q_commun& B);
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
  // A = B(1,1,1,1) for the codes 10, 11, 22, 30, 33, 106, 206 and 306; the flag changes nothing.
  void Affectation_trans_dimension(const Q& B, bool plusZero) override;
  int operator==(const Q& B) const override;
  // Every index must be 1; otherwise the run stops.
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
  static bool Code11(int code) { return code == 11 || code == -11; }
  // avant, the class's name, apres: a report text.
  [[gnu::cold]] static std::string Texte(const char* avant, const char* apres);

 private:
  static bool Uns(int i, int j, int k, int l) { return i == 1 && j == 1 && k == 1 && l == 1; }
  ListeReels<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

#endif
