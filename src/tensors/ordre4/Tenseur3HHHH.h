#ifndef TENSEUR3HHHH_H
#define TENSEUR3HHHH_H

// Three-dimensional fourth-order tensor A^ijkl with both minor symmetries, type code 33;
// its body is Tenseur3Q_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur3Q_var.h"

class Mat_pleine;
template <class T> class Tableau2;

class Tenseur3HHHH : public Tenseur3Q_var<Tenseur3Q_var_HH>
{
 public:
  using Tenseur3Q_var::Tenseur3Q_var;
  using Tenseur3Q_var::operator=;

  // Temporaries Tenseur3HHHH: a(i,k) b(j,l) and a(i,l) b(j,k).
  static TenseurHHHH& Prod_tensoriel_croise(const TenseurHH& a, const TenseurHH& b);
  static TenseurHHHH& Prod_tensoriel_croise_croise(const TenseurHH& a, const TenseurHH& b);
  // A Tenseur3BBHH and a Tenseur3HHBB with the same 36 numbers (no metric).
  TenseurBBHH& Baisse2premiersIndices() const;
  TenseurHHBB& Baisse2derniersIndices() const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex3HHHH() { return Cdex(); }

  // Temporary Tenseur3HHHH: the variation of S'(i,j) = sum over m, n of gamma(i,m) S(m,n)
  // gamma(j,n) when S varies by A and gamma(i,m) by dgamma(i,m) (3 x 3 table; component
  // (k,l) of each entry is the variation with respect to the (k,l) component of the same
  // quantity as A's last pair). Each pair is taken with its larger index first.
  static TenseurHHHH& Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, const Tenseur3HHHH& A,
                                                     const Tableau2<Tenseur3HH>& dgamma, const Tenseur3HH& S);
};

// Same text as Ecriture / Lecture; >> requires a target of code 33.
std::ostream& operator<<(std::ostream& sort, const Tenseur3HHHH& A);
std::istream& operator>>(std::istream& entree, Tenseur3HHHH& A);

#endif
