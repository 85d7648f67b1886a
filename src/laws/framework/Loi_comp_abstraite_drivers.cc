// The four drivers through which a mechanical element computes its law at one
// integration point.

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Temps_CPU_KVpp.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/framework/Loi_comp_abstraite_point.h"
#include "laws/framework/VariationsMetrique.h"
#include "laws/thermal/ThermoDonnee.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Whether a largest component is anomalous: too large, infinite or not a number.
bool Anormal(double maxi) { return !std::isfinite(maxi) || maxi > ConstMath::pasmalgrand; }

// Whether the ratio of two largest components leaves [0.001, 1000].
bool Rapport_anormal(double a, double b)
{
  if (b == 0.) return a != 0.;
  const double r = a / b;
  return !(r >= 0.001 && r <= 1000.);
}

// Pressure -tr(sigma.g)/d of a stress with the metric of the same time.
double Pression(const TenseurHH& sigHH, const TenseurBB& gijBB)
{
  return -(gijBB && sigHH) / std::abs(sigHH.Dimension());
}

// An empty table of variations, for a record that carries none.
Tableau<TenseurBB*>& Tableau_vide()
{
  static Tableau<TenseurBB*> vide;
  return vide;
}

// Almansi variations of the strain, 0.5 d_gij, whatever measure the law used, so that the
// element integrates its virtual work with them.
void Variations_Almansi(Tableau<TenseurBB*>& d_epsBB, const Tableau<TenseurBB*>* d_gijBB)
{
  if (d_gijBB == nullptr) return;
  const int n = std::min(d_epsBB.Taille(), d_gijBB->Taille());
  for (int i = 1; i <= n; ++i)
  {
    *d_epsBB(i) = *(*d_gijBB)(i);
    *d_epsBB(i) *= 0.5;
  }
}

// m = p as Coordonnee's assignment does it, the copy of the components inline when the
// dimensions agree.
void Copie_position(Coordonnee& m, const Coordonnee& p)
{
  const int n = p.Coordonnee::Dimension();
  if (n != m.Coordonnee::Dimension())
  {
    m = p;
    return;
  }
  double* c = m.Pointeur_coor();
  const double* d = p.Pointeur_coor();
  if (n == 3)
  {
    c[0] = d[0];
    c[1] = d[1];
    c[2] = d[2];
    return;
  }
  for (int i = 0; i < n; ++i) c[i] = d[i];
}

// The stress invariants of the point; in symmetric 3D storage with no invariants asked,
// only the stored components kept for the equivalent stresses, without the call.
// The same with the point's strain and stress already fetched.
inline void Invariants_contraintes(Loi_comp_abstraite& loi, PtIntegMecaInterne& pt, const TenseurBB& epsBB,
                                   const TenseurHH& sigHH, const TenseurBB& gijBB, const TenseurHH& gijHH)
{
  if (!pt.Statut_Invariants_contrainte() && std::abs(epsBB.Dimension()) == 3 && sigHH.Dimension() == 3 &&
      gijBB.Dimension() == 3)
  {
    pt.Sig_equi_depuis_sym3(sigHH.t, gijBB.t);
    return;
  }
  loi.CalculInvariants_contraintes(pt, gijBB, gijHH);
}
inline void Invariants_contraintes(Loi_comp_abstraite& loi, PtIntegMecaInterne& pt, const TenseurBB& gijBB,
                                   const TenseurHH& gijHH)
{
  const TenseurHH& sigHH = pt.SigHH();
  Invariants_contraintes(loi, pt, pt.EpsBB(), sigHH, gijBB, gijHH);
}

// The strain invariants of the point, only when it asks for them.
// They read the metric at t: a reduced restore of the explicit step is completed first.
inline void Invariants_cinematique(Loi_comp_abstraite& loi, Deformation& def, PtIntegMecaInterne& pt,
                                   const TenseurBB& gijBB, const TenseurHH& gijHH)
{
  if (pt.Statut_Invariants_deformation() || pt.Statut_Invariants_vitesseDeformation())
  {
    def.Complete_metrique_0_t();
    loi.CalculInvariants_cinematique(pt, gijBB, gijHH);
  }
}

// A stress that cannot stand for a state of the point (a component, or the square of the
// largest, infinite or not a number: its invariants and equivalent stresses overflow) fails
// the law, which makes the iteration fail, whatever the precision asked. The full contraction
// with the metric carries a NaN of any component, which the largest component may skip.
void Verifie_contrainte_finie(const TenseurHH& sigHH, const TenseurBB& gijBB)
{
  const double maxi = sigHH.MaxiComposante();
  if (std::isfinite(maxi * maxi) && std::isfinite(gijBB && sigHH)) return;
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n *** contrainte infinie ou nan (ou hors des reels representables au carre) : "
              << "la loi est consideree comme non convergee ";
  throw ErrNonConvergence_loiDeComportement();
}

// Calls the law's stress operation, the one guarded call of a driver: ErrSortie,
// ErrSortieFinale and the law's own non-convergence (with its code) pass unchanged, any
// other failure becomes a non-convergence of the law.
template <class F>
void Appel_loi_protege(F&& appel)
{
  try
  {
    appel();
  }
  catch (ErrNonConvergence_loiDeComportement&)
  {
    throw;
  }
  catch (...)
  {
    RelanceSiSortie();
    throw ErrNonConvergence_loiDeComportement();
  }
}

// The CPU counters of a point computation: the point's and the law's run from the start
// to the end of the object, the metric's from the start to Fin_metrique(); each boundary
// is one clock reading shared by the counters it starts or stops. The totals of all points
// gain what the point's two counters gain. The point's counters, seldom in the cache when
// a point begins, are fetched at the start and started with the start's reading at the
// end of the metric (nothing reads them in between), so that the metric hides the fetch.
class ChronosPoint
{
 public:
  ChronosPoint(Temps_CPU_KVpp& point, Temps_CPU_KVpp& loi, Temps_CPU_KVpp& metrique, Temps_CPU_KVpp& total,
               Temps_CPU_KVpp& total_metrique)
      : c_point(point), c_loi(loi), c_metrique(metrique), c_total(total), c_total_metrique(total_metrique),
        debut(Temps_CPU_KVpp::Maintenant())
  {
    __builtin_prefetch(&c_point, 1);
    __builtin_prefetch(&c_metrique, 1);
    c_loi.Mise_en_route_du_comptage(debut);
    c_total.Mise_en_route_du_comptage(debut);
    c_total_metrique.Mise_en_route_du_comptage(debut);
  }
  void Fin_metrique()
  {
    const boost::chrono::nanoseconds t = Temps_CPU_KVpp::Maintenant();
    Lance_point();
    c_metrique.Arret_du_comptage(t);
    c_total_metrique.Arret_du_comptage(t);
  }
  ~ChronosPoint()
  {
    const boost::chrono::nanoseconds t = Temps_CPU_KVpp::Maintenant();
    // once the point's counters run, Fin_metrique() has stopped the metric's
    if (!point_lance)
    {
      Lance_point();
      c_metrique.Arret_du_comptage(t);
      c_total_metrique.Arret_du_comptage(t);
    }
    c_loi.Arret_du_comptage(t);
    c_point.Arret_du_comptage(t);
    c_total.Arret_du_comptage(t);
  }
  ChronosPoint(const ChronosPoint&) = delete;
  ChronosPoint& operator=(const ChronosPoint&) = delete;

 private:
  // Starts the point's counters at the start's reading, once.
  void Lance_point()
  {
    if (point_lance) return;
    point_lance = true;
    c_point.Mise_en_route_du_comptage(debut);
    c_metrique.Mise_en_route_du_comptage(debut);
  }

  Temps_CPU_KVpp& c_point;           // not owned
  Temps_CPU_KVpp& c_loi;             // not owned
  Temps_CPU_KVpp& c_metrique;        // not owned
  Temps_CPU_KVpp& c_total;           // not owned
  Temps_CPU_KVpp& c_total_metrique;  // not owned
  const boost::chrono::nanoseconds debut;  // the start's reading
  bool point_lance = false;                // the point's counters started
};

}  // namespace

Temps_CPU_KVpp Loi_comp_abstraite::temps_lois_points;
Temps_CPU_KVpp Loi_comp_abstraite::temps_metrique_points;

// ------------------------------------------------------------------ pieces shared by the drivers

void Loi_comp_abstraite::Temperatures_du_point(Deformation& def, bool a_tdt)
{
  temperature_0 = def.DonneeInterpoleeScalaire(TEMP, TEMPS_0);
  temperature_t = def.DonneeInterpoleeScalaire(TEMP, TEMPS_t);
  if (a_tdt)
  {
    temperature_tdt = def.DonneeInterpoleeScalaire(TEMP, TEMPS_tdt);
    temperature = &temperature_tdt;
  }
  else
    temperature = &temperature_t;
}

void Loi_comp_abstraite::Tenseurs_thermiques(int dim)
{
  TenseurBB** tab[6] = {&epsBB_totale, &epsBB_therm, &delta_epsBB_totale, &delta_epsBB_therm, &DepsBB_totale,
                        &DepsBB_therm};
  for (TenseurBB** p : tab)
  {
    if (*p != nullptr && (*p)->Dimension() != dim)
    {
      delete *p;
      *p = nullptr;
    }
    if (*p == nullptr) *p = NevezTenseurBB(dim, 0.);
  }
}

void Loi_comp_abstraite::Dilatation_hors_plan(double alpha, double T, double T_debut, bool avec_T_t)
{
  eps33_therm = alpha * (T - temperature_0);
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  if (avec_T_t)
  {
    delta_eps33_therm = alpha * (T - T_debut);
    const double deltat = (temps != nullptr) ? temps->IncreTempsCourant() : 0.;
    D33_therm = (std::fabs(deltat) >= ConstMath::trespetit) ? delta_eps33_therm / deltat : 0.;
  }
  else
  {
    delta_eps33_therm = eps33_therm;
    const double t = (temps != nullptr) ? temps->TempsCourant() : 0.;
    D33_therm = (std::fabs(t) >= ConstMath::trespetit) ? eps33_therm / t : 0.;
  }
}

bool Loi_comp_abstraite::Transmet_temperatures(Loi_comp_abstraite& interne, Enum_dure temps) const
{
  interne.temperature_0 = temperature_0;
  interne.temperature_t = temperature_t;
  interne.temperature_tdt = temperature_tdt;
  interne.dilatation = dilatation;
  interne.eps33_therm = eps33_therm;
  interne.delta_eps33_therm = delta_eps33_therm;
  interne.D33_therm = D33_therm;
  if (dilatation && epsBB_therm != nullptr && delta_epsBB_therm != nullptr)
  {
    interne.Tenseurs_thermiques(epsBB_therm->Dimension());
    *interne.epsBB_therm = *epsBB_therm;
    *interne.delta_epsBB_therm = *delta_epsBB_therm;
  }
  switch (temps)
  {
    case TEMPS_0: interne.temperature = &interne.temperature_0; break;
    case TEMPS_t: interne.temperature = &interne.temperature_t; break;
    case TEMPS_tdt: interne.temperature = &interne.temperature_tdt; break;
    default: return false;
  }
  return true;
}

void Loi_comp_abstraite::Totaux_thermiques(PtIntegMecaInterne& pt)
{
  Tenseurs_thermiques(pt.EpsBB().Dimension());
  *epsBB_totale = pt.EpsBB();
  *delta_epsBB_totale = pt.DeltaEpsBB();
  *DepsBB_totale = pt.DepsBB();
}

// ------------------------------------------------------------------ implicit

const Met_abstraite::Impli& Loi_comp_abstraite::Cal_implicit(
    SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl, PtIntegMecaInterne& ptIntegMeca,
    Tableau<TenseurBB*>& d_epsBB, double& jacobien, Vecteur& d_jacobien_tdt, Tableau<TenseurHH*>& d_sigHH,
    const ParaAlgoControle&, CompThermoPhysiqueAbstraite::SaveResul* saveTP, CompThermoPhysiqueAbstraite* loiTP,
    bool dilat, EnergieMeca& energ, const EnergieMeca& energ_t, bool premier_calcul)
{
  return Cal_implicit_ou_flambage(false, saveDon, def, tab_ddl, ptIntegMeca, d_epsBB, jacobien, d_jacobien_tdt,
                                  d_sigHH, saveTP, loiTP, dilat, energ, energ_t, premier_calcul);
}

void Loi_comp_abstraite::Cal_flamb_lin(SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl,
                                       PtIntegMecaInterne& ptIntegMeca, Tableau<TenseurBB*>& d_epsBB,
                                       double& jacobien, Vecteur& d_jacobien_tdt, Tableau<TenseurHH*>& d_sigHH,
                                       const ParaAlgoControle&, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                       CompThermoPhysiqueAbstraite* loiTP, bool dilat, EnergieMeca& energ,
                                       const EnergieMeca& energ_t, bool premier_calcul)
{
  Cal_implicit_ou_flambage(true, saveDon, def, tab_ddl, ptIntegMeca, d_epsBB, jacobien, d_jacobien_tdt, d_sigHH,
                           saveTP, loiTP, dilat, energ, energ_t, premier_calcul);
}

const Met_abstraite::Impli& Loi_comp_abstraite::Cal_implicit_metrique(
    SaveResul* saveDon, Deformation& def, PtIntegMecaInterne& ptIntegMeca, VariationsMetrique& six,
    double& jacobien, CompThermoPhysiqueAbstraite::SaveResul* saveTP, CompThermoPhysiqueAbstraite* loiTP, bool dilat,
    EnergieMeca& energ, const EnergieMeca& energ_t, bool premier_calcul)
{
  return Cal_implicit_ou_flambage(false, saveDon, def, six.tab_ddl, ptIntegMeca, six.d_epsBB, jacobien,
                                  six.d_jacobien, six.d_sigHH, saveTP, loiTP, dilat, energ, energ_t,
                                  premier_calcul, &six);
}

const Met_abstraite::Impli& Loi_comp_abstraite::Cal_implicit_ou_flambage(
    bool flambage, SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl, PtIntegMecaInterne& ptIntegMeca,
    Tableau<TenseurBB*>& d_epsBB, double& jacobien, Vecteur& d_jacobien_tdt, Tableau<TenseurHH*>& d_sigHH,
    CompThermoPhysiqueAbstraite::SaveResul* saveTP, CompThermoPhysiqueAbstraite* loiTP, bool dilat,
    EnergieMeca& energ, const EnergieMeca& energ_t, bool premier_calcul, VariationsMetrique* six)
{
  ChronosPoint chronos(ptIntegMeca.Tps_cpu_loi_comp(), temps_cpu_loi, ptIntegMeca.TpsMetrique(), temps_lois_points,
                       temps_metrique_points);
  PointEnCours en_cours(*this, saveDon, def, ptIntegMeca, dilat);
  PtIntegMecaInterne& pt = ptIntegMeca;
  // the display level is evaluated once (a display function costs an evaluation)
  const int niveau = flambage ? 0 : Permet_affichage();

  // strain and metric
  const Met_abstraite::Impli* pex = nullptr;
  bool anomalie = false;
  {
    if (six != nullptr)
      pex = &def.Cal_implicit_sans_variations(pt.Deformation_equi_t(), pt.EpsBB(), pt.Deformation_equi(),
                                              pt.DepsBB(), pt.DeltaEpsBB(), premier_calcul);
    else
      pex = flambage ? &def.Cal_flambe_lin(pt.Deformation_equi_t(), pt.EpsBB(), d_epsBB, pt.Deformation_equi(),
                                           pt.DepsBB(), pt.DeltaEpsBB(), premier_calcul)
                     : &def.Cal_implicit(pt.Deformation_equi_t(), pt.EpsBB(), d_epsBB, pt.Deformation_equi(),
                                         pt.DepsBB(), pt.DeltaEpsBB(), premier_calcul);
    const Met_abstraite::Impli& ex = *pex;
    if (niveau > 2)
    {
      const double m_g = ex.gijBB_tdt->MaxiComposante(), m_eps = pt.EpsBB().MaxiComposante(),
                   m_gHH = ex.gijHH_tdt->MaxiComposante();
      anomalie = Anormal(m_g) || Anormal(m_eps) || Anormal(m_gHH);
      if (!anomalie)
        anomalie = Rapport_anormal(m_g, ex.gijBB_0->MaxiComposante()) ||
                   Rapport_anormal(m_gHH, ex.gijHH_0->MaxiComposante());
      if (anomalie || niveau > 8) def.Affiche();
    }
    if (premier_calcul)
    {
      Copie_position(pt.M_0(), def.Position_0());
      Copie_position(pt.M_t(), def.Position_t());
    }
    Copie_position(pt.M_tdt(), def.Position_tdt());
    chronos.Fin_metrique();
  }
  const Met_abstraite::Impli& ex = *pex;
  // with the unit variations of the metric, the law reads them in place of the point's
  Met_abstraite::Impli ex_six;
  if (six != nullptr)
  {
    six->Prepare(ex.gijHH_tdt->t, *ex.jacobien_tdt);
    ex_six = ex;
    ex_six.d_giB_tdt = &six->d_giB;
    ex_six.d_giH_tdt = &six->d_giH;
    ex_six.d_gijBB_tdt = &six->d_gijBB;
    ex_six.d_gijHH_tdt = &six->d_gijHH;
    ex_six.d_jacobien_tdt = &six->d_jacobien;
  }
  const Met_abstraite::Impli& ex_loi = six != nullptr ? ex_six : ex;

  // temperatures and thermal split
  if (thermo_dependant || dilatation) Temperatures_du_point(def, true);
  ThermoDonnee dTP;
  if (dilatation)
  {
    const double P_tdt = Pression(pt.SigHH(), *ex.gijBB_tdt);
    const double P_t = Pression(pt.SigHH_t(), *ex.gijBB_t);
    KV_VERIF(loiTP != nullptr, "\n erreur : dilatation thermique demandee sans loi thermo-physique "
                                   << "\n Loi_comp_abstraite::Cal_implicit(...");
    loiTP->Cal_donnees_thermiques(P_t, saveTP, def, P_tdt, TEMPS_tdt, dTP);
    Totaux_thermiques(pt);
    // in buckling the temperature at t is that of t+dt: no thermal increment nor rate
    const double& T_debut = flambage ? temperature_tdt : temperature_t;
    def.DeformationThermoMecanique(temperature_0, dTP.Dilatation(), *epsBB_totale, *epsBB_therm, temperature_tdt,
                                   pt.EpsBB(), *delta_epsBB_totale, *delta_epsBB_therm, pt.DeltaEpsBB(), T_debut,
                                   *DepsBB_totale, *DepsBB_therm, pt.DepsBB(), &ex, nullptr, nullptr, true, true);
    Dilatation_hors_plan(dTP.Dilatation(), temperature_tdt, T_debut, true);
  }
  else
    Dilatation_hors_plan(0., 0., 0., true);
  if (thermo_dependant || dilatation) RepercuteChangeTemperature(TEMPS_tdt);
  Invariants_cinematique(*this, def, pt, *ex.gijBB_t, *ex.gijHH_t);
  // with the strain across the plane before the law only for a law that reads them
  if (Lit_deformations_du_point()) Equivalents_hors_plan(def, pt, *ex.gijHH_t, *ex.gijHH_tdt);
  CalculGrandeurTravail(pt, def, TEMPS_tdt, dTP, &ex, nullptr, nullptr, nullptr, nullptr);

  // the law
  Appel_loi_protege([&]() {
    Calcul_DsigmaHH_tdt(pt.SigHH_t(), pt.DepsBB(), tab_ddl, *ex.giB_t, *ex.gijBB_t, *ex.gijHH_t, *ex.giB_tdt,
                        *ex_loi.d_giB_tdt, *ex.giH_tdt, *ex_loi.d_giH_tdt, pt.EpsBB(), d_epsBB, pt.DeltaEpsBB(),
                        *ex.gijBB_tdt, *ex.gijHH_tdt, *ex_loi.d_gijBB_tdt, *ex_loi.d_gijHH_tdt, *ex.jacobien_0,
                        *ex.jacobien_tdt, *ex_loi.d_jacobien_tdt, pt.SigHH(), d_sigHH, energ, energ_t,
                        pt.ModuleCompressibilite(), pt.ModuleCisaillement(), ex_loi);
  });
  jacobien = *ex.jacobien_tdt;
  if (six == nullptr) d_jacobien_tdt = *ex.d_jacobien_tdt;
  Invariants_contraintes(*this, pt, *ex.gijBB_tdt, *ex.gijHH_tdt);
  // again with the strain across the plane that the law has just solved: what is read of the point
  Equivalents_hors_plan(def, pt, *ex.gijHH_t, *ex.gijHH_tdt);
  if (type_de_deformation != DEFORMATION_STANDART) Variations_Almansi(d_epsBB, ex.d_gijBB_tdt);

  // reports
  if (niveau > 2 && !anomalie && Anormal(pt.SigHH().MaxiComposante()))
  {
    std::cout << "\n *** pb sur le calcul de la contrainte: le resultat est "
              << " soit infini soit un nan ";
    Signature_pti_encours(std::cout);
    std::cout << "\n Loi_comp_abstraite::Cal_implicit: sigHH_tdt  ";
    pt.SigHH().Ecriture(std::cout);
    def.Affiche();
  }
  if (niveau > 5)
  {
    std::cout << "\n Loi_comp_abstraite::Cal_implicit: sigHH_tdt  ";
    pt.SigHH().Ecriture(std::cout);
    std::cout << "\n jacobien= " << jacobien << ", d_jacobien_tdt:";
    d_jacobien_tdt.Affiche();
    for (int j = 1; j <= d_sigHH.Taille(); ++j)
    {
      std::cout << "\n d_sigHH(" << j << ") ";
      d_sigHH(j)->Ecriture(std::cout);
      if (j <= d_epsBB.Taille())
      {
        std::cout << "\n d_epsBB_tdt(" << j << ") ";
        d_epsBB(j)->Ecriture(std::cout);
      }
    }
  }
  Verifie_contrainte_finie(pt.SigHH(), *ex.gijBB_tdt);
  return ex;
}

// ------------------------------------------------------------------ explicit

const Met_abstraite::Expli_t_tdt& Loi_comp_abstraite::Cal_explicit_tdt(
    SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl, PtIntegMecaInterne& ptIntegMeca,
    Tableau<TenseurBB*>& d_epsBB, double& jacobien, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
    CompThermoPhysiqueAbstraite* loiTP, bool dilat, EnergieMeca& energ, const EnergieMeca& energ_t,
    bool premier_calcul)
{
  ChronosPoint chronos(ptIntegMeca.Tps_cpu_loi_comp(), temps_cpu_loi, ptIntegMeca.TpsMetrique(), temps_lois_points,
                       temps_metrique_points);
  PointEnCours en_cours(*this, saveDon, def, ptIntegMeca, dilat);
  PtIntegMecaInterne& pt = ptIntegMeca;
  // the point's tensors, fetched once (created together on first access, then kept)
  TenseurBB& epsBB = pt.EpsBB();
  TenseurBB& depsBB = pt.DepsBB();
  TenseurBB& deltaEpsBB = pt.DeltaEpsBB();
  TenseurHH& sigHH = pt.SigHH();

  const Met_abstraite::Expli_t_tdt* pex = nullptr;
  {
    pex = &def.Cal_explicit_tdt(pt.Deformation_equi_t(), epsBB, d_epsBB, pt.Deformation_equi(), depsBB, deltaEpsBB,
                                premier_calcul);
    if (premier_calcul)
    {
      Copie_position(pt.M_0(), def.Position_0());
      Copie_position(pt.M_t(), def.Position_t());
    }
    Copie_position(pt.M_tdt(), def.Position_tdt());
    chronos.Fin_metrique();
  }
  const Met_abstraite::Expli_t_tdt& ex = *pex;

  if (thermo_dependant || dilatation) Temperatures_du_point(def, true);
  ThermoDonnee dTP;
  if (dilatation)
  {
    // the stress at t+dt is not known yet: both pressures are that of t
    const double P_t = Pression(pt.SigHH_t(), *ex.gijBB_t);
    KV_VERIF(loiTP != nullptr, "\n erreur : dilatation thermique demandee sans loi thermo-physique "
                                   << "\n Loi_comp_abstraite::Cal_explicit_tdt(...");
    loiTP->Cal_donnees_thermiques(P_t, saveTP, def, P_t, TEMPS_tdt, dTP);
    Totaux_thermiques(pt);
    def.DeformationThermoMecanique(temperature_0, dTP.Dilatation(), *epsBB_totale, *epsBB_therm, temperature_tdt,
                                   epsBB, *delta_epsBB_totale, *delta_epsBB_therm, deltaEpsBB, temperature_t,
                                   *DepsBB_totale, *DepsBB_therm, depsBB, nullptr, &ex, nullptr, true, true);
    Dilatation_hors_plan(dTP.Dilatation(), temperature_tdt, temperature_t, true);
  }
  else
    Dilatation_hors_plan(0., 0., 0., true);
  if (thermo_dependant || dilatation) RepercuteChangeTemperature(TEMPS_tdt);
  Invariants_cinematique(*this, def, pt, *ex.gijBB_t, *ex.gijHH_t);
  // with the strain across the plane before the law only for a law that reads them
  if (Lit_deformations_du_point()) Equivalents_hors_plan(def, pt, *ex.gijHH_t, *ex.gijHH_tdt);
  CalculGrandeurTravail(pt, def, TEMPS_tdt, dTP, nullptr, &ex, nullptr, nullptr, nullptr);

  Tableau<TenseurBB*>& d_gijBB = ex.d_gijBB_tdt != nullptr ? *ex.d_gijBB_tdt : Tableau_vide();
  Appel_loi_protege([&]() {
    Calcul_SigmaHH(pt.SigHH_t(), depsBB, tab_ddl, *ex.gijBB_t, *ex.gijHH_t, *ex.giB_tdt, *ex.giH_tdt, epsBB,
                   deltaEpsBB, *ex.gijBB_tdt, *ex.gijHH_tdt, d_gijBB, *ex.jacobien_0, *ex.jacobien_tdt, sigHH,
                   energ, energ_t, pt.ModuleCompressibilite(), pt.ModuleCisaillement(), ex);
  });
  jacobien = *ex.jacobien_tdt;
  Invariants_contraintes(*this, pt, epsBB, sigHH, *ex.gijBB_tdt, *ex.gijHH_tdt);
  // again with the strain across the plane that the law has just solved: what is read of the point
  Equivalents_hors_plan(def, pt, *ex.gijHH_t, *ex.gijHH_tdt);
  if (type_de_deformation != DEFORMATION_STANDART) Variations_Almansi(d_epsBB, ex.d_gijBB_tdt);
  Verifie_contrainte_finie(pt.SigHH(), *ex.gijBB_tdt);
  return ex;
}

const Met_abstraite::Expli& Loi_comp_abstraite::Cal_explicit_t(
    SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl, PtIntegMecaInterne& ptIntegMeca,
    Tableau<TenseurBB*>& d_epsBB, double& jacobien, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
    CompThermoPhysiqueAbstraite* loiTP, bool dilat, EnergieMeca& energ, const EnergieMeca& energ_t,
    bool premier_calcul)
{
  ChronosPoint chronos(ptIntegMeca.Tps_cpu_loi_comp(), temps_cpu_loi, ptIntegMeca.TpsMetrique(), temps_lois_points,
                       temps_metrique_points);
  PointEnCours en_cours(*this, saveDon, def, ptIntegMeca, dilat);
  PtIntegMecaInterne& pt = ptIntegMeca;

  const Met_abstraite::Expli* pex = nullptr;
  {
    pex = &def.Cal_explicit_t(pt.Deformation_equi_t(), pt.EpsBB(), d_epsBB, pt.Deformation_equi(), pt.DepsBB(),
                              pt.DeltaEpsBB(), premier_calcul);
    if (premier_calcul)
    {
      Copie_position(pt.M_0(), def.Position_0());
      Copie_position(pt.M_t(), def.Position_t());
    }
    Copie_position(pt.M_tdt(), def.Position_tdt());
    chronos.Fin_metrique();
  }
  const Met_abstraite::Expli& ex = *pex;
  // the quantities of t seen as those of the end of the step: the converted record leaves
  // its t+dt slots empty, so they are pointed at those of t (the thermal split and the law
  // read the metric of the current time there)
  Met_abstraite::Expli_t_tdt ex_tdt = ex.T_dans_tdt();
  ex_tdt.giB_tdt = ex.giB_t;
  ex_tdt.giH_tdt = ex.giH_t;
  ex_tdt.gijBB_tdt = ex.gijBB_t;
  ex_tdt.gijHH_tdt = ex.gijHH_t;
  ex_tdt.d_gijBB_tdt = ex.d_gijBB_t;
  ex_tdt.jacobien_tdt = ex.jacobien_t;

  if (thermo_dependant || dilatation) Temperatures_du_point(def, false);
  ThermoDonnee dTP;
  if (dilatation)
  {
    const double P_t = Pression(pt.SigHH_t(), *ex.gijBB_t);
    KV_VERIF(loiTP != nullptr, "\n erreur : dilatation thermique demandee sans loi thermo-physique "
                                   << "\n Loi_comp_abstraite::Cal_explicit_t(...");
    loiTP->Cal_donnees_thermiques(P_t, saveTP, def, P_t, TEMPS_t, dTP);
    Totaux_thermiques(pt);
    // increment and rate taken from time 0
    def.DeformationThermoMecanique(temperature_0, dTP.Dilatation(), *epsBB_totale, *epsBB_therm, temperature_t,
                                   pt.EpsBB(), *delta_epsBB_totale, *delta_epsBB_therm, pt.DeltaEpsBB(),
                                   temperature_t, *DepsBB_totale, *DepsBB_therm, pt.DepsBB(), nullptr, &ex_tdt,
                                   nullptr, false, true);
    Dilatation_hors_plan(dTP.Dilatation(), temperature_t, temperature_t, false);
  }
  else
    Dilatation_hors_plan(0., 0., 0., false);
  if (thermo_dependant || dilatation) RepercuteChangeTemperature(TEMPS_t);
  Invariants_cinematique(*this, def, pt, *ex.gijBB_t, *ex.gijHH_t);
  // with the strain across the plane before the law only for a law that reads them
  if (Lit_deformations_du_point()) Equivalents_hors_plan(def, pt, *ex.gijHH_t, *ex.gijHH_t);
  CalculGrandeurTravail(pt, def, TEMPS_t, dTP, nullptr, &ex_tdt, nullptr, nullptr, nullptr);

  Tableau<TenseurBB*>& d_gijBB = ex.d_gijBB_t != nullptr ? *ex.d_gijBB_t : Tableau_vide();
  Appel_loi_protege([&]() {
    Calcul_SigmaHH(pt.SigHH_t(), pt.DepsBB(), tab_ddl, *ex.gijBB_t, *ex.gijHH_t, *ex.giB_t, *ex.giH_t, pt.EpsBB(),
                   pt.DeltaEpsBB(), *ex.gijBB_t, *ex.gijHH_t, d_gijBB, *ex.jacobien_0, *ex.jacobien_t, pt.SigHH(),
                   energ, energ_t, pt.ModuleCompressibilite(), pt.ModuleCisaillement(), ex_tdt);
  });
  jacobien = *ex.jacobien_t;
  Invariants_contraintes(*this, pt, *ex.gijBB_t, *ex.gijHH_t);
  // again with the strain across the plane that the law has just solved: what is read of the point
  Equivalents_hors_plan(def, pt, *ex.gijHH_t, *ex.gijHH_t);
  if (type_de_deformation != DEFORMATION_STANDART) Variations_Almansi(d_epsBB, ex.d_gijBB_t);
  Verifie_contrainte_finie(pt.SigHH(), *ex.gijBB_t);
  return ex;
}
