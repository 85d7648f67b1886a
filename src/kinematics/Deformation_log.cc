// Logarithmic strain: the logarithm of the metric change through its spectral
// decomposition, in the natural frame of the current configuration.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "kinematics/Deformation.h"
#include "kinematics/MatSpectre.h"
#include "tensors/Tenseur.h"
#include "tensors/TenseurBB.h"
#include "tensors/TenseurBH.h"
#include "tensors/TenseurHH.h"

namespace {

// Stops on an eigenvalue of B that has no logarithm (zero included, whatever the case).
void RefusValeurPropre(int numero)
{
  std::cout << "\n erreur (" << numero
            << ") on trouve une valeur propre negative pour le tenseur B (Cauchy Green droit)"
            << "\n on ne peut pas calculer le tenseur log correspondant : val= ";
}

void FinRefus()
{
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n Met_abstraite::Expli& Deformation::Cal_explicit_Logarithmique (...";
  Sortie(1);
}

} // namespace

void Deformation::Cal_Logarithmique(const TenseurHH& gijHH_0, const TenseurBB& gijBB,
                                    const Tableau<TenseurBB*>& d_gijBB, TenseurBB& epsBB,
                                    Tableau<TenseurBB*>& d_epsBB, bool variation)
{
  const int n = d_epsBB.Taille();
  const int dim = std::abs(gijBB.Dimension());
  DimensionementVarLog(dim, variation, n);
  const MatSpectre G0(gijHH_0), g(gijBB);
  (g * G0).Vers(*B_BH);
  if (variation)
    for (int r = 1; r <= n; r++) (MatSpectre(*d_gijBB(r)) * G0).Vers(*(*d_B_BH)(r));

  int cas = 0;
  Tableau<TenseurBH*> vide_dB;
  Tableau<Coordonnee> vide_dl;
  Tableau<Tableau<TenseurBH*> > vide_dP;
  Val_et_projection_prop_tenseur(*B_BH, variation ? *d_B_BH : vide_dB, valPropre, *projection_BH,
                                 variation, variation ? *d_valPropre : vide_dl,
                                 variation ? *d_projection_BH : vide_dP, cas);

  // eigenvalues of the case, each with its projection
  const double seuil = ConstMath::trespetit;
  double lam[3] = {valPropre(1), 0., 0.};
  int nbval = 1;
  if (dim == 1)
  {
    if (lam[0] <= seuil) { RefusValeurPropre(8); std::cout << valPropre; FinRefus(); }
  }
  else if (cas == 0)
  {
    if (lam[0] <= seuil) { RefusValeurPropre(dim == 2 ? 6 : 2); std::cout << lam[0]; FinRefus(); }
  }
  else if (dim == 2 || cas == 1)
  {
    nbval = dim;
    for (int a = 1; a < dim; a++) lam[a] = valPropre(a + 1);
    for (int a = 0; a < dim; a++)
      if (lam[a] <= seuil) { RefusValeurPropre(dim == 2 ? 5 : 1); std::cout << valPropre; FinRefus(); }
  }
  else
  {
    nbval = 2;
    lam[1] = (cas == 2) ? valPropre(3) : valPropre(2);
    if (lam[0] <= seuil || lam[1] <= seuil)
    {
      RefusValeurPropre(3);
      std::cout << lam[0] << " " << lam[1];
      FinRefus();
    }
  }
  MatSpectre P[3], L(dim);
  double lnr[3];
  if (cas == 0 && dim > 1) P[0] = MatSpectre::Id(dim);
  else
    for (int a = 0; a < nbval; a++) P[a] = MatSpectre(*(*projection_BH)(a + 1));
  for (int a = 0; a < nbval; a++)
  {
    lnr[a] = 0.5 * std::log(lam[a]);
    L += P[a] * lnr[a];
  }
  (L * g).Vers(epsBB);
  if (!variation) return;

  const bool distinctes = (dim == 1) || (cas == 1);
  for (int r = 1; r <= n; r++)
  {
    const MatSpectre dg(*d_gijBB(r));
    MatSpectre dL(dim);
    if (distinctes)
    {
      const Coordonnee& dl = (*d_valPropre)(r);
      const Tableau<TenseurBH*>& dP = (*d_projection_BH)(r);
      for (int a = 0; a < nbval; a++)
        dL += P[a] * (0.5 * dl(a + 1) / lam[a]) + MatSpectre(*dP(a + 1)) * lnr[a];
    }
    else
    {
      // a multiple eigenvalue: the derivative of the isotropic function ln(sqrt(.)) in
      // the direction dB, whose part within an eigenspace need not be spherical
      const MatSpectre dB(*(*d_B_BH)(r));
      if (cas == 0)
        dL = dB * (0.5 / lam[0]);
      else
      {
        const double fab = (lnr[0] - lnr[1]) / (lam[0] - lam[1]);
        dL = P[0] * dB * P[0] * (0.5 / lam[0]) + P[1] * dB * P[1] * (0.5 / lam[1])
             + (P[0] * dB * P[1] + P[1] * dB * P[0]) * fab;
      }
    }
    (dL * g + L * dg).Vers(*d_epsBB(r));
  }
}

const Met_abstraite::Impli& Deformation::Cal_implicit_Logarithmique(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Impli& ex)
{
  const double deltat = Deltat();
  if (!premier_calcul) Recup_0_t_sauvegarde();
  Cal_Logarithmique(*ex.gijHH_0, *ex.gijBB_tdt, *ex.d_gijBB_tdt, epsBB, d_epsBB, true);
  delta_epsBB = 0.5 * (*ex.gijBB_tdt - *ex.gijBB_t);
  if (std::fabs(deltat) >= ConstMath::trespetit)
    DepsBB = delta_epsBB / deltat;
  else
    DepsBB = saveDefResul->D_BB_t();
  return ex;
}

const Met_abstraite::Expli_t_tdt& Deformation::Cal_explicit_logarithmique_tdt(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Expli_t_tdt& ex)
{
  const double deltat = Deltat();
  if (!premier_calcul) Recup_0_t_sauvegarde();
  Cal_Logarithmique(*ex.gijHH_0, *ex.gijBB_tdt, *ex.d_gijBB_tdt, epsBB, d_epsBB, false);
  delta_epsBB = 0.5 * (*ex.gijBB_tdt - *ex.gijBB_t);
  if (std::fabs(deltat) >= ConstMath::trespetit)
    DepsBB = delta_epsBB / deltat;
  else
    DepsBB = saveDefResul->D_BB_t();
  return ex;
}

// At t only the metric at 0 and t exists: nothing is read from, or saved for, t+dt.
const Met_abstraite::Expli& Deformation::Cal_explicit_Logarithmique(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Expli& ex)
{
  const double deltat = Deltat();
  const double temps = TempsCourant();
  if (!premier_calcul) Recup_0_sauvegarde();
  Tableau<TenseurBB*> vide;
  Cal_Logarithmique(*ex.gijHH_0, *ex.gijBB_t, vide, epsBB, d_epsBB, false);
  if (std::fabs(temps) <= ConstMath::trespetit)
  {
    delta_epsBB.Inita(0.);
    DepsBB = saveDefResul->D_BB_t();
  }
  else if (std::fabs(deltat) < ConstMath::trespetit)
  {
    delta_epsBB = epsBB;
    DepsBB = delta_epsBB / temps;
  }
  else
  {
    delta_epsBB = (deltat / temps) * epsBB;
    DepsBB = delta_epsBB / deltat;
  }
  return ex;
}

void Deformation::Cal_logarithmique_auTemps(Enum_dure temps, TenseurBB& epsBB)
{
  Tableau<TenseurBB*> vide;
  switch (temps)
  {
    case TEMPS_t:
    {
      const Met_abstraite::InfoExp_t& ex = metrique->Recup_InfoExp_t();
      Cal_Logarithmique(*ex.gijHH_0, *ex.gijBB_t, vide, epsBB, vide, false);
      break;
    }
    case TEMPS_tdt:
    {
      const Met_abstraite::InfoExp_tdt& ex = metrique->Recup_InfoExp_tdt();
      Cal_Logarithmique(*ex.gijHH_0, *ex.gijBB_tdt, vide, epsBB, vide, false);
      break;
    }
    default:
      std::cout << "\n erreur: on demande la def a t=0 , elle n'est pas calculee ! ";
      if (ParaGlob::NiveauImpression() > 0) std::cout << "\n Deformation::Cal_logarithmique_auTemps (.. ";
      std::cout << std::endl;
      Sortie(1);
  }
}
