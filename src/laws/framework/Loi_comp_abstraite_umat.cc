// The UMAT-mode driver of the mechanical law base: the program answers the UMAT call of
// an outside code for one material point.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_comp_3D_CP_DP_1D.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/framework/Loi_comp_abstraite_point.h"
#include "laws/thermal/ThermoDonnee.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "umat/Def_Umat.h"
#include "umat/UmatAbaqus.h"

namespace {

// Stops the run when the outside code's record cannot be used as it is.
void Verifie_record(const UmatAbaqus& umat)
{
  // Both sizes are used further down: dim_tens bounds the trace loop and divides it, while
  // Dim_tenseurs() sizes the thermal tensors. With dim_tens = 2 on 3D tensors, the pressure would
  // leave out sigma(3,3) and divide by 2.
  KV_VERIF(umat.dim_tens >= 1 && umat.dim_tens <= 3 && umat.dim_tens == umat.Dim_tenseurs(),
           "\n erreur : enregistrement Umat recu incorrect, dim_tens= "
               << umat.dim_tens << " alors que la dimension des tenseurs est " << umat.Dim_tenseurs()
               << "\n Loi_comp_abstraite::ComportementUmat(...");
  // A NaN has to be stopped here, because it would fail the later comparison of delta_t with
  // trespetit and pass for a zero time step.
  KV_VERIF(std::isfinite(umat.temps_tdt) && std::isfinite(umat.delta_t) && std::isfinite(umat.temper_t) &&
               std::isfinite(umat.delta_temper),
           "\n erreur : enregistrement Umat recu incorrect, temps ou temperature non fini: temps_tdt= "
               << umat.temps_tdt << " delta_t= " << umat.delta_t << " temper_t= " << umat.temper_t
               << " delta_temper= " << umat.delta_temper << "\n Loi_comp_abstraite::ComportementUmat(...");
}

// A strain tensor in the orthonormal global frame, for the prints.
void Affiche_absolu(const char* titre, const TenseurBB& eps, const BaseH& giH)
{
  // The result takes the dimension of the global space, read from the first base vector, which can
  // differ from that of eps.
  std::unique_ptr<TenseurBB> abs(NevezTenseurBB(giH(1).Dimension()));
  eps.BaseAbsolue(*abs, giH);
  std::cout << titre;
  abs->Ecriture(std::cout);
}

}  // namespace

// The record is both input and output: its stress, tangent and energies are overwritten in place.
// The order is fixed by what each step reads: metric first, then temperatures and strain rate,
// thermal parts, copy of the state at t into the point, law call, and last the copy of the
// results.
void Loi_comp_abstraite::ComportementUmat(SaveResul* saveDon, Deformation& def, PtIntegMecaInterne& ptIntegMeca,
                                          ParaAlgoControle& pa, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                          CompThermoPhysiqueAbstraite* loiTP, bool dilat, UmatAbaqus& umat,
                                          bool premier_calcul)
{
  Def_Umat* def_umat = dynamic_cast<Def_Umat*>(&def);
  KV_VERIF(def_umat != nullptr, "\n erreur : la deformation d'un point Umat doit etre une Def_Umat "
                                    << "\n Loi_comp_abstraite::ComportementUmat(...");
  Verifie_record(umat);
  PtIntegMecaInterne& pt = ptIntegMeca;
  // These are named locals, so they last until the method is left, whether by return or by
  // exception.
  ComptageCPU cpu_point(pt.Tps_cpu_loi_comp());
  ComptageCPU cpu_loi(temps_cpu_loi);
  PointEnCours en_cours(*this, saveDon, def, pt, dilat);

  // Declared outside the block that follows so that the metric's timer can end with the block
  // while the result stays reachable.
  const Met_abstraite::Umat_cont* pex = nullptr;
  {
    ComptageCPU cpu_metrique(pt.TpsMetrique());
    pex = &def_umat->Cal_defUmat(premier_calcul);
    // The initial position and the one at t are stored at the first calculation only; later calls
    // find them already in the point.
    if (premier_calcul)
    {
      pt.M_0() = def.Position_0();
      pt.M_t() = def.Position_t();
    }
    pt.M_tdt() = def.Position_tdt();
    umat.coordonnee = pt.M_tdt();
  }
  const Met_abstraite::Umat_cont& ex = *pex;
  pa.Modif_temps(umat.temps_tdt, umat.delta_t);

  if (thermo_dependant || dilatation)
  {
    // The reference temperature is set to zero, and the end value is rebuilt from the start value
    // and its increment: 20 and 5 give 25.
    temperature_0 = 0.;
    temperature_t = umat.temper_t;
    temperature_tdt = umat.temper_t + umat.delta_temper;
    // The pointer designates temperature_tdt itself, so a later change of that variable is seen
    // through it.
    temperature = &temperature_tdt;
  }
  const int niveau = Permet_affichage();
  if (niveau > 5)
    std::cout << "\n temperature_0= " << temperature_0 << " temperature_t= " << temperature_t
              << " temperature= " << (temperature != nullptr ? *temperature : temperature_tdt)
              << "\n thermo_dependant= " << thermo_dependant << " dilatation= " << dilatation << std::flush;

  // strain rate
  const int dim = umat.Dim_tenseurs();
  // The rate tensor is kept from one call to the next and replaced only when the record's
  // dimension changes. The pointer is reset to null after the delete so that the next test
  // allocates a new one.
  if (DepsBB_umat != nullptr && DepsBB_umat->Dimension() != umat.delta_eps->Dimension())
  {
    delete DepsBB_umat;
    DepsBB_umat = nullptr;
  }
  if (DepsBB_umat == nullptr) DepsBB_umat = NevezTenseurBB(umat.delta_eps->Dimension());
  *DepsBB_umat = *umat.delta_eps;
  // The rate is the increment over the step: 0.002 over 0.5 gives 0.004. For a step too small to
  // divide by, the rate is set to zero.
  if (std::fabs(umat.delta_t) >= ConstMath::trespetit)
    *DepsBB_umat /= umat.delta_t;
  else
    *DepsBB_umat *= 0.;

  ThermoDonnee dTP;
  if (dilatation)
  {
    // the pressure has the sign of the other drivers: a compressed point has P > 0
    double trace = 0.;
    for (int i = 1; i <= umat.dim_tens; ++i) trace += (*umat.sigma)(i, i);
    // At this point sigma is still the stress received, since the law has not run. Three diagonal
    // terms of -30 give a trace of -90 and P = 30.
    const double P = -trace / umat.dim_tens;
    KV_VERIF(loiTP != nullptr, "\n erreur : dilatation thermique demandee sans loi thermo-physique "
                                   << "\n Loi_comp_abstraite::ComportementUmat(...");
    loiTP->Cal_donnees_thermiques(P, saveTP, def, P, TEMPS_tdt, dTP);
    // the record's strains are left as they are: only the thermal parts are computed, at
    // the record's tensor dimension
    Tenseurs_thermiques(dim);
    def.DeformationThermoMecanique(temperature_0, dTP.Dilatation(), *epsBB_totale, *epsBB_therm, temperature_tdt,
                                   *umat.eps_tdt, *delta_epsBB_totale, *delta_epsBB_therm, *umat.delta_eps,
                                   temperature_t, *DepsBB_totale, *DepsBB_therm, *DepsBB_umat, nullptr, nullptr, &ex,
                                   true, false);
  }

  // The starting energies are copied before the call, because the same three fields of the record
  // receive the new values afterwards.
  const EnergieMeca energ_t(umat.energie_elastique, umat.dissipation_plastique, umat.dissipation_visqueuse);
  EnergieMeca energ;
  umat.Transfert_Umat_ptInteg_t(pt);
  // Set before CalDefEqui, which takes this rate from the point and not from the record.
  pt.DepsBB() = *DepsBB_umat;
  def_umat->CalDefEqui(pt.Deformation_equi_t(), pt.EpsBB(), pt.Deformation_equi(), pt.DepsBB(), pt.DeltaEpsBB(), ex,
                       premier_calcul);
  if (thermo_dependant || dilatation) RepercuteChangeTemperature(TEMPS_tdt);
  CalculInvariants_cinematique(pt, *ex.gijBB_t, *ex.gijHH_t);
  Equivalents_hors_plan(def, pt, *ex.gijHH_t, *ex.gijHH_tdt);
  CalculGrandeurTravail(pt, def, TEMPS_tdt, dTP, nullptr, nullptr, &ex, nullptr, nullptr);
  if (niveau > 4)
  {
    std::cout << "\n affichage des def avant appel de Calcul_dsigma_deps \n ";
    Affiche_absolu("\n epsBB meca d'entree =en orthonormee ", *umat.eps_tdt, *ex.giH_tdt);
    Affiche_absolu("\n DepsBB meca d'entree =en orthonormee ", *DepsBB_umat, *ex.giH_tdt);
    Affiche_absolu("\n delta eps meca d'entree =en orthonormee ", *umat.delta_eps, *ex.giH_tdt);
    std::cout << std::endl;
  }

  try
  {
    // umat.sigma is passed twice, as the second and as the eighth argument, so both names share
    // one storage: a law must finish reading the old stress before it writes the new one. A law
    // that computes nothing thus hands the received stress back unchanged.
    Calcul_dsigma_deps(true, *umat.sigma, *DepsBB_umat, *umat.eps_tdt, *umat.delta_eps, *ex.jacobien_0,
                       *ex.jacobien_tdt, *umat.sigma, *umat.d_sigma_deps, energ, energ_t, pt.ModuleCompressibilite(),
                       pt.ModuleCisaillement(), ex);
  }
  catch (ErrNonConvergence_loiDeComportement&)
  {
    // Rethrown as it is, so that the general handler below does not replace the exception object.
    throw;
  }
  catch (...)
  {
    // Called before the conversion, because whatever gets past this line leaves as a
    // non-convergence of the law.
    RelanceSiSortie();
    throw ErrNonConvergence_loiDeComportement();
  }

  // Reached only when the law has returned normally; an exception skips the update of the energies
  // and the transfer to the point.
  umat.energie_elastique = energ.EnergieElastique();
  umat.dissipation_plastique = energ.DissipationPlastique();
  umat.dissipation_visqueuse = energ.DissipationVisqueuse();
  // In plane stress within a 3D space, the third component of N_tdt carries the law's thickness
  // ratio.
  if (Comp_3D_CP_DP_1D(Id_comport()) == COMP_CONTRAINTES_PLANES && ParaGlob::Dimension() == 3)
    umat.N_tdt(3) = HsurH0(saveResul_en_cours);
  // The point receives the results here, after the law and the thickness are in the record; the
  // stress invariants are then computed from the point, so the two calls cannot be swapped.
  umat.Transfert_Umat_ptInteg_tdt(pt);
  CalculInvariants_contraintes(pt, *ex.gijBB_tdt, *ex.gijHH_tdt);
}
