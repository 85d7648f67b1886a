// Mass matrix of a mechanical element, on the initial configuration.

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "elements/ElemMeca.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "tensors/ordre2/Tenseur.h"

void ElemMeca::Cal_Mat_masse(DdlElement&, Enum_calcul_masse type, int nbint, const Tableau<Vecteur>& taphi, int nbne,
                             const Vecteur& poids)
{
  Mat_pleine& m = *mat_masse;
  m.Initialise(0.);
  const int n_dir = ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
  const double rho = masse_volumique;
  // initial Jacobian at mass point i
  auto jacobien_0 = [this](int i) {
    deformation_masse->ChangeNumInteg(i);
    return *deformation_masse->Cal_matMass().jacobien_0;
  };
  switch (type)
  {
    case MASSE_DIAG_COEF_EGAUX:
    {
      double V0 = 0.;
      for (int i = 1; i <= nbint; i++) V0 += poids(i) * jacobien_0(i);
      m.Initialise(rho * V0 / nbne);
      break;
    }
    case MASSE_DIAG_COEF_VAR:
    {
      // lumping proportional to the diagonal of the consistent matrix
      double V0 = 0., T = 0.;
      Vecteur v(nbne);
      for (int i = 1; i <= nbint; i++)
      {
        const double wj = poids(i) * jacobien_0(i);
        V0 += wj;
        for (int j = 1; j <= nbne; j++) v(j) += wj * taphi(i)(j) * taphi(i)(j);
      }
      for (int j = 1; j <= nbne; j++) T += v(j);
      int c = 1;
      for (int k = 1; k <= nbne; k++)
        for (int d = 1; d <= n_dir; d++) m(1, c++) = rho * V0 * v(k) / T;
      break;
    }
    case MASSE_CONSISTANTE:
      for (int i = 1; i <= nbint; i++)
      {
        const double d = rho * jacobien_0(i) * poids(i);
        for (int j = 1; j <= nbne; j++)
          for (int l = 1; l <= nbne; l++)
          {
            const double a = taphi(i)(j) * taphi(i)(l) * d;
            for (int k = 1; k <= n_dir; k++) m((j - 1) * n_dir + k, (l - 1) * n_dir + k) += a;
          }
      }
      break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type Enum_calcul_masse !\n"
               << "ElemMeca::Cal_Mat_masse (... \n");
  }
  LibereTenseur();
}
