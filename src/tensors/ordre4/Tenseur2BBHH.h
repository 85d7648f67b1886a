#ifndef TENSEUR2BBHH_H
#define TENSEUR2BBHH_H

// Two-dimensional fourth-order tensor A_ij^kl with both minor symmetries, type code 22;
// its body is Tenseur2Q_mixte_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur2Q_mixte_var.h"

class Mat_pleine;
template <class T> class Tableau2;

class Tenseur2BBHH : public Tenseur2Q_mixte_var<Tenseur2Q_mixte_var_BB>
{
 public:
  using Tenseur2Q_mixte_var::Tenseur2Q_mixte_var;
  using Tenseur2Q_mixte_var::operator=;

  // Not available: prints its message and stops the run.
  [[noreturn]] TenseurHH& Prod_gauche(const TenseurHH& F) const override;
  // Temporary Tenseur2BBHH: variation of the components of G in the basis of the change matrix
  // beta, G varying as A and beta as dbeta (dbeta(i,m) holds the derivatives of beta(i,m)).
  static TenseurBBHH& Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, Tenseur2BBHH& A, const Tableau2<Tenseur2HH>& dbeta,
                                                  const Tenseur2BB& G);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex2BBHH() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 22.
std::ostream& operator<<(std::ostream& sort, const Tenseur2BBHH& A);
std::istream& operator>>(std::istream& entree, Tenseur2BBHH& A);

#endif
