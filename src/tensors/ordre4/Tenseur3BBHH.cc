/*
 * Computes how the components of a BB tensor vary under a change of basis when both the tensor and
 * the basis vary, and gives the class its stream operators.
 */
#include "tensors/ordre4/Tenseur3BBHH.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQOutils.h"

TenseurBBHH& Tenseur3BBHH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, const Tenseur3BBHH& dEps,
                                                         const Tableau2<Tenseur3HH>& dGamma, const Tenseur3BB& eps)
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  double g[3][3], dg[3][3][3][3], x[3][3];
  // The kernel takes plain arrays indexed from 0, while gamma, eps and dGamma are indexed from 1.
  for (int i = 0; i < 3; ++i)
    for (int m = 0; m < 3; ++m) {
      g[i][m] = gamma(i + 1, m + 1);
      x[i][m] = eps(i + 1, m + 1);
      const Tenseur3HH d = dGamma(i + 1, m + 1);
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) dg[i][m][k][l] = d(k + 1, l + 1);
    }
  // dEps.t brings in the variation of eps and dg that of gamma; with dg zero only the dEps term
  // remains.
  TenseurQOutils::VarNouvelleBase36(g, dg, x, dEps.t, res->t);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur3BBHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur3BBHH& A)
{
  if (A.Dimension() != 33 && A.Dimension() != -33)
    A.Message(3, "operator >> (istream & entree, Tenseur3BBHH & A)");
  return A.Lecture(entree);
}
