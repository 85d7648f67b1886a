// Spins of the objective derivatives: corotational, of the proper rotation and
// logarithmic, with their variations.

#include <cmath>
#include <iostream>

#include "frame/Sortie.h"
#include "kinematics/Deformation.h"
#include "kinematics/MatSpectre.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"

// Computes the spin Omega used by objective rates, as the antisymmetric part W of the velocity
// gradient plus, for the two non-corotational types, a sum over pairs of distinct eigenvalues of
// B. The weight of a pair is F taken at the ratio z of its eigenvalues, and Fprime serves the
// variations. Both need z positive and, for the logarithmic type, different from 1. For the proper
// rotation, z = 4 gives (1 - 2)/(1 + 2) = -1/3 and z = 1/4 gives +1/3, so swapping a pair flips
// the sign.
double Deformation::F_pour_rotat_objectif(EnumTypeViteRotat type, const double& z)
{
  switch (type)
  {
    case R_CORROTATIONNEL: return 0.;
    case R_REF_ROT_PROPRE:
    {
      const double s = std::sqrt(z);
      return (1. - s) / (1. + s);
    }
    case R_ROT_LOGARITHMIQUE: return (1. + z) / (1. - z) + 2. / std::log(z);
    default:
      std::cout << "\n type de rotation non encore pris en compte: " << Nom_TypeViteRotat(type)
                << "\n Deformation::F_pour_rotat_objectif(...";
      Sortie(1);
  }
  return 0.;
}

// Exact derivative of F with respect to z, so any change to a formula in F must be repeated here.
// For the proper rotation, z = 4 gives -1/(5 * 2 + 8) = -1/18.
double Deformation::Fprime_pour_rotat_objectif(EnumTypeViteRotat type, const double& z)
{
  switch (type)
  {
    case R_CORROTATIONNEL: return 0.;
    case R_REF_ROT_PROPRE: return -1. / ((1. + z) * std::sqrt(z) + 2. * z);
    case R_ROT_LOGARITHMIQUE:
    {
      const double l = std::log(z);
      // Derivative of the two terms of F brought over one denominator, which vanishes at z = 1.
      return 2. * (z * l * l - z * z + 2. * z - 1.) / (l * l * (z * z * z - 2. * z * z + z));
    }
    default:
      std::cout << "\n type de rotation non encore pris en compte: " << Nom_TypeViteRotat(type)
                << "\n Deformation::Fprime_pour_rotat_objectif(...";
      Sortie(1);
  }
  return 0.;
}

void Deformation::Cal_vite_rota_objectif(
    EnumTypeViteRotat type, bool variation, const TenseurBB& gradV, const Tableau<TenseurBB*>& d_gradV,
    const TenseurBH& X, const TenseurBB& gijBB, Tableau<TenseurBB*>& d_gijBB, const TenseurHH& gijHH,
    Tableau<TenseurHH*>& d_gijHH, const TenseurBB& DepsBB, Tableau<TenseurBB*>& d_DepsBB,
    TenseurBB& Omega, Tableau<TenseurBB*>& d_Omega)
{
  const int N = d_gradV.Taille();
  const MatSpectre L(gradV);
  // W is half the difference between the gradient and its transpose; it is the whole answer for
  // the corotational type.
  const MatSpectre W = (L - L.Transpose()) * 0.5;
  if (type == R_CORROTATIONNEL)
  {
    W.Vers(Omega);
    if (variation)
      for (int i = 1; i <= N; i++)
      {
        const MatSpectre dL(*d_gradV(i));
        ((dL - dL.Transpose()) * 0.5).Vers(*d_Omega(i));
      }
    // Returning here keeps the corotational type usable in any dimension and spares it the work
    // tables.
    return;
  }
  if (type != R_REF_ROT_PROPRE && type != R_ROT_LOGARITHMIQUE)
  {
    std::cout << "\n type de rotation non encore pris en compte" << "\n  Deformation::Cal_vite_rota_objectif(...";
    Sortie(1);
  }
  const int dim = std::abs(gradV.Dimension());
  if (dim != 3)
  {
    std::cout << "\n dimension (premier) non encore pris en compte: " << dim
              << "\n Deformation::Cal_vite_rota_objectif(...";
    Sortie(1);
  }
  // B_BH and the projection tables must be sized before they are dereferenced below.
  DimensionementVarLog(3, variation, N);
  const MatSpectre g(gijBB), x(X), G(gijHH), D(DepsBB);
  (g * x).Vers(*B_BH);
  // Only the metric varies in B = g X; X is held constant, so dB is dg X.
  if (variation)
    for (int i = 1; i <= N; i++) (MatSpectre(*d_gijBB(i)) * x).Vers(*(*d_B_BH)(i));
  int cas = 0;
  // Empty tables stand in for the variations when none are asked for; the called method returns
  // before reading them.
  Tableau<TenseurBH*> vide_dB;
  Tableau<Coordonnee> vide_dl;
  Tableau<Tableau<TenseurBH*> > vide_dP;
  Val_et_projection_prop_tenseur(*B_BH, variation ? *d_B_BH : vide_dB, valPropre, *projection_BH,
                                 variation, variation ? *d_valPropre : vide_dl,
                                 variation ? *d_projection_BH : vide_dP, cas);
  // the distinct eigenvalues of the case with their projections; the pairs run over them
  // only (a multiple eigenvalue has a single projection, and no pair within it)
  int nbval = 3;
  double lam[3] = {valPropre(1), valPropre(2), valPropre(3)};
  // With a single distinct eigenvalue there are no pairs, A gets no term and Omega reduces to W.
  if (cas == 0) nbval = 1;
  else if (cas == 2 || cas == 3)
  {
    nbval = 2;
    // In case 2 the first two eigenvalues coincide, so the second distinct one is the third; in
    // case 3 it is the second. This matches the numbering of projections and of d_valPropre.
    lam[1] = (cas == 2) ? valPropre(3) : valPropre(2);
  }
  MatSpectre P[3];
  for (int a = 0; a < nbval; a++) P[a] = MatSpectre(*(*projection_BH)(a + 1));
  const MatSpectre Dm = D * G;
  const UtilIndexDeformation& c = ccdex();
  // pairs (a, b) of distinct eigenvalues, in the order of ccdex
  int pa[6], pb[6], nbpaires = 0;
  // Both (a, b) and (b, a) are kept: six pairs for three distinct eigenvalues, two for two.
  for (int l = 1; l <= 6; l++)
    if (c.ii(l) <= nbval && c.jj(l) <= nbval)
    {
      pa[nbpaires] = c.ii(l) - 1;
      pb[nbpaires] = c.jj(l) - 1;
      nbpaires++;
    }
  MatSpectre A(3), prod[6];
  double f[6];
  for (int k = 0; k < nbpaires; k++)
  {
    // The products and weights are stored because the variations reuse them.
    prod[k] = P[pa[k]] * Dm * P[pb[k]];
    f[k] = F_pour_rotat_objectif(type, lam[pa[k]] / lam[pb[k]]);
    A += prod[k] * f[k];
  }
  (W + A * g).Vers(Omega);
  if (variation)
  {
    for (int i = 1; i <= N; i++)
    {
      const MatSpectre dL(*d_gradV(i));
      // Product rule on D G: the contravariant metric varies as well as the strain rate.
      const MatSpectre dDm = MatSpectre(*d_DepsBB(i)) * G + D * MatSpectre(*d_gijHH(i));
      const Coordonnee& dl = (*d_valPropre)(i);
      MatSpectre dP[3];
      for (int a = 0; a < nbval; a++) dP[a] = MatSpectre(*(*d_projection_BH)(i)(a + 1));
      MatSpectre dA(3);
      for (int k = 0; k < nbpaires; k++)
      {
        const int a = pa[k], b = pb[k];
        const double z = lam[a] / lam[b];
        // Quotient rule for z. With eigenvalues 4 and 2 varying by 1 and 0, dz = (1 * 2 - 0 * 4)/4
        // = 0.5.
        const double dz = (dl(a + 1) * lam[b] - dl(b + 1) * lam[a]) / (lam[b] * lam[b]);
        const double dF = Fprime_pour_rotat_objectif(type, z) * dz;
        // The three factors of the product vary in turn; their order must stay, since the matrices
        // do not commute in general.
        const MatSpectre dprod = dP[a] * Dm * P[b] + P[a] * dDm * P[b] + P[a] * Dm * dP[b];
        dA += prod[k] * dF + dprod * f[k];
      }
      ((dL - dL.Transpose()) * 0.5 + dA * g + A * MatSpectre(*d_gijBB(i))).Vers(*d_Omega(i));
    }
  }
  // Comes last because the projections and their variations are read from the work tables up to
  // this point.
  LibereTenseur();
}
