#ifndef FAUXTENSEURQ_H
#define FAUXTENSEURQ_H

// A stand-in fourth-order tensor of any variance with a chosen type code: it answers
// Dimension(), its components (i,j,k,l) -> Valeur(i,j,k,l) up to index n, and fails the
// test on any other index or on any call that a conversion has no business making.

#include <gtest/gtest.h>

#include <iosfwd>

#include "tensors/ordre4/TenseurQ.h"

namespace kvtest {

// Component of the stand-ins: distinct for every quadruple.
inline double ValeurFaux(int i, int j, int k, int l) { return 1000. * i + 100. * j + 10. * k + l; }

template <class Base, class OpEt, class ResEt, class OpPG, class ResPG, class Trans>
class FauxTenseurQ : public Base
{
 public:
  // code: the type code reported; n: the largest index answered.
  FauxTenseurQ(int code, int n) : n_(n)
  {
    this->dimension = code;
    this->t = val_;
  }
  void Inita(double) override { Echec(); }
  Base& operator+(const Base&) const override { return Echec(); }
  void operator+=(const Base&) override { Echec(); }
  Base& operator-() const override { return Echec(); }
  Base& operator-(const Base&) const override { return Echec(); }
  void operator-=(const Base&) override { Echec(); }
  Base& operator=(const Base&) override { return Echec(); }
  Base& operator*(const double&) const override { return Echec(); }
  void operator*=(const double&) override { Echec(); }
  Base& operator/(const double&) const override { return Echec(); }
  void operator/=(const double&) override { Echec(); }
  ResEt& operator&&(const OpEt&) const override { Echec(); throw 0; }
  Trans& Transpose1et2avec3et4() const override { Echec(); throw 0; }
  void Affectation_trans_dimension(const Base&, bool) override { Echec(); }
  int operator==(const Base&) const override { Echec(); return 0; }
  void Change(int, int, int, int, const double&) override { Echec(); }
  void ChangePlus(int, int, int, int, const double&) override { Echec(); }
  double operator()(int i, int j, int k, int l) const override
  {
    if (i < 1 || i > n_ || j < 1 || j > n_ || k < 1 || k > n_ || l < 1 || l > n_)
      ADD_FAILURE() << "index beyond " << n_ << " read: " << i << j << k << l;
    return ValeurFaux(i, j, k, l);
  }
  double MaxiComposante() const override { return ValeurFaux(n_, n_, n_, n_); }
  std::istream& Lecture(std::istream& e) override { Echec(); return e; }
  std::ostream& Ecriture(std::ostream& s) const override { Echec(); return s; }
  ResPG& Prod_gauche(const OpPG&) const override { Echec(); throw 0; }

 private:
  Base& Echec() const
  {
    ADD_FAILURE() << "unexpected call on a stand-in tensor";
    throw 0;
  }
  int n_;
  double val_[81] = {};
};

using FauxHHHH = FauxTenseurQ<TenseurHHHH, TenseurBB, TenseurHH, TenseurBB, TenseurHH, TenseurHHHH>;
using FauxBBBB = FauxTenseurQ<TenseurBBBB, TenseurHH, TenseurBB, TenseurHH, TenseurBB, TenseurBBBB>;
using FauxBBHH = FauxTenseurQ<TenseurBBHH, TenseurBB, TenseurBB, TenseurHH, TenseurHH, TenseurHHBB>;
using FauxHHBB = FauxTenseurQ<TenseurHHBB, TenseurHH, TenseurHH, TenseurBB, TenseurBB, TenseurBBHH>;
using FauxBHBH = FauxTenseurQ<TenseurBHBH, TenseurBH, TenseurBH, TenseurBH, TenseurBH, TenseurHBHB>;
using FauxHBHB = FauxTenseurQ<TenseurHBHB, TenseurHB, TenseurHB, TenseurHB, TenseurHB, TenseurBHBH>;
using FauxHBBH = FauxTenseurQ<TenseurHBBH, TenseurBH, TenseurHB, TenseurHB, TenseurBH, TenseurBHHB>;
using FauxBHHB = FauxTenseurQ<TenseurBHHB, TenseurHB, TenseurBH, TenseurBH, TenseurHB, TenseurHBBH>;

}  // namespace kvtest

#endif
