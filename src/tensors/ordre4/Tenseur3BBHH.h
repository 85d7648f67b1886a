#ifndef TENSEUR3BBHH_H
#define TENSEUR3BBHH_H

// Three-dimensional fourth-order tensor A_ij^kl with both minor symmetries, type code 33;
// its body is Tenseur3Q_mixte_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur3Q_mixte_var.h"

class Mat_pleine;
template <class T> class Tableau2;

class Tenseur3BBHH : public Tenseur3Q_mixte_var<Tenseur3Q_mixte_var_BB>
{
 public:
  using Tenseur3Q_mixte_var::Tenseur3Q_mixte_var;
  using Tenseur3Q_mixte_var::operator=;

  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex3BBHH() { return Cdex(); }

  // Temporary Tenseur3BBHH: the variation of eps'(i,j) = sum over m, n of gamma(i,m) eps(m,n)
  // gamma(j,n) when eps varies by dEps and gamma(i,m) by dGamma(i,m) (3 x 3 table;
  // component (k,l) of each entry is the variation with respect to the (k,l) component of
  // the same quantity as dEps's last pair). Each pair is taken with its larger index first.
  static TenseurBBHH& Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, const Tenseur3BBHH& dEps,
                                                     const Tableau2<Tenseur3HH>& dGamma, const Tenseur3BB& eps);
};

// Same text as Ecriture / Lecture; >> requires a target of code 33.
std::ostream& operator<<(std::ostream& sort, const Tenseur3BBHH& A);
std::istream& operator>>(std::istream& entree, Tenseur3BBHH& A);

#endif
