/*
 * Adds to the shared mixed body what belongs to Tenseur2BBHH: a left product that ends the run,
 * the variation of second-order components under a change of basis, and the stream operators.
 */
#include "tensors/ordre4/Tenseur2BBHH.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

TenseurHH& Tenseur2BBHH::Prod_gauche(const TenseurHH&) const
{
  std::cout << "\n fonction non implanté pour l'instant";
  // The function is declared noreturn and builds no result, so it relies on Sortie never coming
  // back.
  Sortie(1);
}

TenseurBBHH& Tenseur2BBHH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, Tenseur2BBHH& A, const Tableau2<Tenseur2HH>& dbeta,
                                                      const Tenseur2BB& G)
{
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  // The helper fills *res in place; the chain already holds it.
  TenseurQ2Outils::VarNouvelleBase2(*res, beta, A, dbeta, G);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur2BBHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur2BBHH& A)
{
  if (A.Dimension() != 22 && A.Dimension() != -22)
    A.Message(2, "operator >> (istream & entree, Tenseur2BBHH & A)");
  return A.Lecture(entree);
}
