#ifndef TENSEUR2HHHH_H
#define TENSEUR2HHHH_H

// Two-dimensional fourth-order tensor A^ijkl with both minor symmetries, type code 22;
// its body is Tenseur2Q_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur2Q_var.h"

class Mat_pleine;
template <class T> class Tableau2;

class Tenseur2HHHH : public Tenseur2Q_var<Tenseur2Q_var_HH>
{
 public:
  using Tenseur2Q_var::Tenseur2Q_var;
  using Tenseur2Q_var::operator=;

  // A Tenseur2BBHH and a Tenseur2HHBB with the same nine numbers (no metric).
  TenseurBBHH& Baisse2premiersIndices() const;
  TenseurHHBB& Baisse2derniersIndices() const;
  // Temporary Tenseur2HHHH: variation of the components of G in the basis of the change matrix
  // beta, G varying as A and beta as dbeta (dbeta(i,m) holds the derivatives of beta(i,m)).
  static TenseurHHHH& Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, Tenseur2HHHH& A, const Tableau2<Tenseur2HH>& dbeta,
                                                  const Tenseur2HH& G);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex2HHHH() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 22.
std::ostream& operator<<(std::ostream& sort, const Tenseur2HHHH& A);
std::istream& operator>>(std::istream& entree, Tenseur2HHHH& A);

#endif
