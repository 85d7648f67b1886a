// The three stress entries of the spherical hysteresis law.

#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "laws/hysteresis/Hysteresis_bulk.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ.h"

// Three entry points compute the stress of one increment: alone, with its derivatives for the
// degrees of freedom, or with its derivative with respect to strain. Each first calls Preparation,
// which resets the point's record, re-evaluates the temperature-dependent parameters and leaves in
// the member delta_V the change of J/J0 less its thermal part. Avancement_temporel then integrates
// from these members, so that order is fixed. The tangents come last because they read the
// pressure MPr_tdt it leaves behind.
void Hysteresis_bulk::Preparation(const TenseurBB& epsBB_tdt, const char* entree, SaveResulHysteresis_bulk& save,
                                  double J0, double Jt, double Jtdt, const TenseurHH& gijHH_tdt)
{
  KV_VERIF(epsBB_tdt.Dimension() == 3, "\nErreur : la dimension devrait etre 3 !\n" << entree);
  save.Init_debut_calcul();
  Init_thermo_dependance();
  // Both Jacobians are divided by the initial one, so delta_V is a change of relative volume: J0 =
  // 2, Jt = 2.02 and Jtdt = 2.05 give 1.025 - 1.01 = 0.015.
  delta_V = Jtdt / J0 - Jt / J0;
  if (dilatation && DepsBB_therm != nullptr && DepsBB_therm->Dimension() == 3)
  {
    // the thermal part of the volume change over the increment
    double trace = 0.;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        trace += gijHH_tdt(i, j) * (*DepsBB_therm)(i, j);
    // DepsBB_therm is used as a rate, hence the time increment: a trace of 0.004 over an increment
    // of 0.5 takes 0.002 off delta_V.
    delta_V -= trace * ParaGlob::Variables_de_temps()->IncreTempsCourant();
  }
}

void Hysteresis_bulk::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                     BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB&, TenseurHH& gijHH_tdt,
                                     Tableau<TenseurBB*>& d_gijBB, double&, double&, TenseurHH& sigHH_tdt,
                                     EnergieMeca&, const EnergieMeca&, double&, double&,
                                     const Met_abstraite::Expli_t_tdt& ex)
{
  KV_VERIF(tab_ddl.NbDdl() == d_gijBB.Taille(), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                                    << " Hysteresis_bulk::Calcul_SigmaHH\n");
  SaveResulHysteresis_bulk& save = dynamic_cast<SaveResulHysteresis_bulk&>(*saveResul_en_cours);
  Preparation(epsBB_tdt, " Hysteresis_bulk::Calcul_SigmaHH\n", save, *ex.jacobien_0, *ex.jacobien_t,
              *ex.jacobien_tdt, gijHH_tdt);
  // The dimension test in Preparation bears on epsBB_tdt; these casts rely on the metric and the
  // stress being three-dimensional too.
  Avancement_temporel(static_cast<const Tenseur3HH&>(gijHH_tdt), save, static_cast<Tenseur3HH&>(sigHH_tdt));
  LibereTenseur();
}

void Hysteresis_bulk::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                          TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                          TenseurBB& epsBB_tdt, Tableau<TenseurBB*>&, TenseurBB&, TenseurBB&,
                                          TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                          Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&,
                                          Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                                          Tableau<TenseurHH*>& d_sigHH, EnergieMeca&, const EnergieMeca&, double&,
                                          double&, const Met_abstraite::Impli& ex)
{
  KV_VERIF(tab_ddl.NbDdl() == d_gijBB_tdt.Taille(), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                                        << " Hysteresis_bulk::Calcul_DsigmaHH_tdt\n");
  SaveResulHysteresis_bulk& save = dynamic_cast<SaveResulHysteresis_bulk&>(*saveResul_en_cours);
  const double J0 = *ex.jacobien_0;
  Preparation(epsBB_tdt, " Hysteresis_bulk::Calcul_DsigmaHH_tdt\n", save, J0, *ex.jacobien_t, *ex.jacobien_tdt,
              gijHH_tdt);
  const Tenseur3HH& gijHH = static_cast<const Tenseur3HH&>(gijHH_tdt);
  Tenseur3HH& sigHH = static_cast<Tenseur3HH&>(sigHH_tdt);
  // Prepare_sous_pas overwrites the member delta_V with the share of a sub-step. The value for the
  // whole increment is kept here so that the second pass in the handler starts from the same
  // loading as the first.
  const double delta_V_increment = delta_V;
  try
  {
    Avancement_temporel(gijHH, save, sigHH);
  }
  catch (ErrNonConvergence_loiDeComportement&)
  {
    // once more, for the messages of the computation, then refused anyway
    save.Init_debut_calcul();
    Init_thermo_dependance();
    delta_V = delta_V_increment;
    std::cout << "\n debug Hysteresis_bulk::Calcul_DsigmaHH_tdt ";
    Avancement_temporel(gijHH, save, sigHH);
    throw ErrNonConvergence_loiDeComportement();
  }
  double dP = 0.;
  // With a null fourth-order tensor the call returns after setting dP, the slope of the pressure
  // against the relative volume change.
  Dsig_depsilon(dP, false, gijHH, nullptr, *ex.jacobien_tdt / J0);
  const int nbddl = d_gijBB_tdt.Taille();
  for (int i = 1; i <= nbddl; ++i)
  {
    Tenseur3HH& dsig = static_cast<Tenseur3HH&>(*d_sigHH(i));
    // Product rule on sigma = MPr_tdt * g: the pressure times the variation of the metric, plus
    // the variation of the pressure times the metric. With dP = 300, a Jacobian variation of 0.02
    // and J0 = 2, the second factor is 3. The scaling works in place, so travail_HH is refilled
    // from the metric at each pass.
    dsig = static_cast<const Tenseur3HH&>(*d_gijHH_tdt(i));
    dsig *= MPr_tdt;
    travail_HH = gijHH;
    travail_HH *= dP * d_jacobien_tdt(i) / J0;
    dsig += travail_HH;
  }
  LibereTenseur();
}

void Hysteresis_bulk::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB&, TenseurBB& epsBB_tdt,
                                         TenseurBB&, double&, double&, TenseurHH& sigHH_tdt,
                                         TenseurHHHH& d_sigma_deps, EnergieMeca&, const EnergieMeca&, double&,
                                         double&, const Met_abstraite::Umat_cont& ex)
{
  SaveResulHysteresis_bulk& save = dynamic_cast<SaveResulHysteresis_bulk&>(*saveResul_en_cours);
  const TenseurHH& gijHH_tdt = *ex.gijHH_tdt;
  Preparation(epsBB_tdt, " Hysteresis_bulk::Calcul_dsigma_deps\n", save, *ex.jacobien_0, *ex.jacobien_t,
              *ex.jacobien_tdt, gijHH_tdt);
  // In an orthonormal base the integration receives the identity as its metric, and the
  // contravariant metric otherwise.
  const Tenseur3HH& g = en_base_orthonormee ? IdHH3() : static_cast<const Tenseur3HH&>(gijHH_tdt);
  Avancement_temporel(g, save, static_cast<Tenseur3HH&>(sigHH_tdt));
  double dP = 0.;
  const double J_sur_J0 = *ex.jacobien_tdt / *ex.jacobien_0;
  Dsig_depsilon(dP, false, static_cast<const Tenseur3HH&>(gijHH_tdt), &d_sigma_deps, J_sur_J0);
  LibereTenseur();
  LibereTenseurQ();
}
