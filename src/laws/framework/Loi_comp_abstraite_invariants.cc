// Invariants and equivalent stresses of a point, temperature update and activation of a
// mechanical law.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "containers/Tableau.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/MesureHorsPlan.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/TenseurOutils.h"

namespace {

// Trace, II and determinant of a mixed tensor into inv (sized to d), as far as d allows.
void Invariants(const TenseurHB& a, int d, Vecteur& inv)
{
  if (inv.Taille() != d) inv.Change_taille(d);
  inv(1) = a.Trace();
  if (d > 1) inv(2) = a.II();
  if (d > 2) inv(3) = a.Det();
}

// The mixed components a^i_j = g^ik e_kj of a plane tensor.
__attribute__((always_inline)) inline void Mixte_plan(const TenseurBB& e, const TenseurHH& g, double (&a)[2][2])
{
  if (e.Dimension() == 2 && g.Dimension() == 2)
  {
    // both symmetric: the stored components 11, 22, 12, in the sums of the general form
    const double e11 = e.t[0], e22 = e.t[1], e12 = e.t[2];
    const double g11 = g.t[0], g22 = g.t[1], g12 = g.t[2];
    a[0][0] = g11 * e11 + g12 * e12;
    a[0][1] = g11 * e12 + g12 * e22;
    a[1][0] = g12 * e11 + g22 * e12;
    a[1][1] = g12 * e12 + g22 * e22;
    return;
  }
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      a[i][j] = g(i + 1, 1) * e(1, j + 1) + g(i + 1, 2) * e(2, j + 1);
}

// Trace and a : a of the plane mixed tensor a completed by e33 across the plane.
__attribute__((always_inline)) inline void Trace_et_carre(const double (&a)[2][2], double e33, double& tr, double& aa)
{
  tr = a[0][0] + a[1][1] + e33;
  aa = a[0][0] * a[0][0] + 2. * a[0][1] * a[1][0] + a[1][1] * a[1][1] + e33 * e33;
}

// (2/3) dev(a) : dev(a), the square of the equivalent value.
__attribute__((always_inline)) inline double Q_equivalent(const double (&a)[2][2], double e33)
{
  double tr = 0., aa = 0.;
  Trace_et_carre(a, e33, tr, aa);
  return (2. / 3.) * (aa - tr * tr / 3.);
}

double Racine_positive(double q) { return q > 0. ? std::sqrt(q) : 0.; }

// The increment across the plane from e33_t to e33 (both in the measure vers) as the plane's:
// the difference of the covariant components, mixed with the metric at t+dt (Almansi:
// 1/2 (1 - (h_t/h)^2)); the logarithmic strains add up.
double Increment_hors_plan(double e33, double e33_t, MesureHorsPlan::Mesure vers)
{
  return (vers == MesureHorsPlan::ALMANSI) ? (e33 - e33_t) / (1. - 2. * e33_t) : e33 - e33_t;
}

// The rate of the increment delta over the current step, 0 for a null step.
double Par_dt(double delta)
{
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  const double dt = (temps != nullptr) ? temps->IncreTempsCourant() : 0.;
  return (std::fabs(dt) >= ConstMath::trespetit) ? delta / dt : 0.;
}

}  // namespace

void Loi_comp_abstraite::Equivalents_hors_plan(const Deformation& def, PtIntegMecaInterne& ptIntegMeca,
                                               const TenseurHH& gijHH, const TenseurHH& gijHH_tdt)
{
  PtIntegMecaInterne& pt = ptIntegMeca;
  pt.Deps33() = 0.;
  if (std::abs(pt.EpsBB().Dimension()) != 2 || std::abs(gijHH_tdt.Dimension()) != 2) return;
  double e33 = 0., e33_t = 0.;
  if (!Deformations_hors_plan(saveResul_en_cours, e33, e33_t)) return;
  MesureHorsPlan::Mesure de = MesureHorsPlan::ALMANSI, vers = MesureHorsPlan::ALMANSI;
  if (!MesureHorsPlan::De(Mesure_hors_plan(), de) || !MesureHorsPlan::De(def.Type_de_deformation(), vers)) return;
  if (de != vers)
  {
    e33 = MesureHorsPlan::Convertit(e33, de, vers);
    e33_t = MesureHorsPlan::Convertit(e33_t, de, vers);
  }
  if (!std::isfinite(e33) || !std::isfinite(e33_t)) return;
  const double delta33 = Increment_hors_plan(e33, e33_t, vers);
  double a[2][2], da[2][2];
  Mixte_plan(pt.EpsBB(), gijHH_tdt, a);
  Mixte_plan(pt.DeltaEpsBB(), gijHH_tdt, da);
  pt.Deps33() = Par_dt(delta33);
  Tableau<double>& equi = pt.Deformation_equi();
  const Tableau<double>& equi_t = pt.Deformation_equi_t();
  equi(4) = Racine_positive(Q_equivalent(da, delta33));
  equi(1) = equi_t(1) + equi(4);
  equi(2) = Racine_positive(Q_equivalent(a, e33));
  equi(3) = (equi(2) > equi_t(3)) ? equi(2) : equi_t(3);
  if (pt.Statut_Invariants_deformation())
  {
    // the covariant component at t+dt with the metric at t, as a 3D point takes it
    // (Almansi: 1/2 (l^2 - 1) / l_t^2)
    const double e33_inv = (vers == MesureHorsPlan::ALMANSI) ? e33 * (1. - 2. * e33_t) / (1. - 2. * e33) : e33;
    Mixte_plan(pt.EpsBB(), gijHH, a);
    double tr = 0., aa = 0.;
    Trace_et_carre(a, e33_inv, tr, aa);
    Vecteur& inv = pt.EpsInvar();
    inv(1) = tr;
    if (inv.Taille() > 1) inv(2) = aa;
  }
  if (pt.Statut_Invariants_vitesseDeformation())
  {
    const double D33 = pt.Deps33();
    Mixte_plan(pt.DepsBB(), gijHH, a);
    double tr = 0., aa = 0.;
    Trace_et_carre(a, D33, tr, aa);
    Vecteur& inv = pt.DepsInvar();
    inv(1) = tr;
    if (inv.Taille() > 1) inv(2) = aa;
  }
}

void Loi_comp_abstraite::CalculInvariants_contraintes(PtIntegMecaInterne& ptIntegMeca, const TenseurBB& gijBB,
                                                      const TenseurHH&)
{
  PtIntegMecaInterne& pt = ptIntegMeca;
  const int d = std::abs(pt.EpsBB().Dimension());
  const TenseurHH& sigHH = pt.SigHH();
  const bool stockage_3D = d == 3 && sigHH.Dimension() == 3 && gijBB.Dimension() == 3;
  // no invariants asked: the mixed stress too is formed only when the equivalent stresses
  // are read
  if (stockage_3D && !pt.Statut_Invariants_contrainte())
  {
    pt.Sig_equi_depuis_sym3(sigHH.t, gijBB.t);
    return;
  }
  // mixed stress sigma^i_j (a recycled tensor: no allocation once warm)
  std::unique_ptr<TenseurHB> sigHB(NevezTenseurHB(d));
  if (stockage_3D)
  {
    // symmetric storage of both: the product of the tensor form on stored components
    double s[9], g[9];
    TenseurOutils::LireSym(3, sigHH.t, s);
    TenseurOutils::LireSym(3, gijBB.t, g);
    TenseurOutils::Produit(3, s, g, sigHB->t);
  }
  else
    sigHH.Multiplie(*sigHB, gijBB);
  double s33 = 0.;
  if (d == 2 && !Contrainte_hors_plan(saveResul_en_cours, s33)) s33 = 0.;
  pt.Sig_equi_depuis(*sigHB, s33);
  if (pt.Statut_Invariants_contrainte()) Invariants(*sigHB, d, pt.SigInvar());
}

void Loi_comp_abstraite::CalculInvariants_cinematique(PtIntegMecaInterne& ptIntegMeca, const TenseurBB&,
                                                      const TenseurHH& gijHH)
{
  PtIntegMecaInterne& pt = ptIntegMeca;
  const bool deformation = pt.Statut_Invariants_deformation();
  const bool vitesse = pt.Statut_Invariants_vitesseDeformation();
  if (!deformation && !vitesse) return;
  const int d = std::abs(pt.EpsBB().Dimension());
  std::unique_ptr<TenseurHB> mixte(NevezTenseurHB(d));
  if (deformation)
  {
    gijHH.Multiplie(*mixte, pt.EpsBB());
    Invariants(*mixte, d, pt.EpsInvar());
  }
  if (vitesse)
  {
    gijHH.Multiplie(*mixte, pt.DepsBB());
    Invariants(*mixte, d, pt.DepsInvar());
  }
}

void Loi_comp_abstraite::Mise_a_jour_temperature(Enum_dure temps, Deformation& def)
{
  if (!thermo_dependant) return;
  switch (temps)
  {
    case TEMPS_0:
      temperature_0 = def.DonneeInterpoleeScalaire(TEMP, TEMPS_0);
      temperature = &temperature_0;
      break;
    case TEMPS_t:
      temperature_t = def.DonneeInterpoleeScalaire(TEMP, TEMPS_t);
      temperature = &temperature_t;
      break;
    case TEMPS_tdt:
      temperature_tdt = def.DonneeInterpoleeScalaire(TEMP, TEMPS_tdt);
      temperature = &temperature_tdt;
      break;
    default:
      KV_ARRET("\n cas du temps non implante temps= " << Nom_dure(temps)
                                                      << "\n Loi_comp_abstraite::Mise_a_jour_temperature(Enum_dure temps...");
  }
  RepercuteChangeTemperature(temps);
}

void Loi_comp_abstraite::Activ_donnees(Tableau<Noeud*>& tabnoeud, bool dilat, LesPtIntegMecaInterne&)
{
  if (thermo_dependant || dilat)
  {
    for (int i = 1; i <= tabnoeud.Taille(); ++i)
      KV_VERIF(tabnoeud(i)->Existe_ici(TEMP), "\n erreur: la variable temperature n'existe pas "
                                                  << " il n'est pas possible d'utiliser une loi thermodependante "
                                                  << " il manque sans doute des donnees !!! "
                                                  << "\n Loi_comp_abstraite::Activ_donnees(...");
    for (int i = 1; i <= tabnoeud.Taille(); ++i) tabnoeud(i)->Met_en_service(TEMP);
  }
  if (fonction_nD_affichage == nullptr) return;
  const Tableau<EnumTypeQuelconque>& args = fonction_nD_affichage->Tab_enu_quelconque();
  if (args.Taille() == static_cast<int>(list_quelc_affichage.size())) return;
  list_quelc_affichage.clear();
  const int dim = ParaGlob::Dimension();
  for (int i = 1; i <= args.Taille(); ++i)
  {
    const EnumTypeQuelconque e = args(i);
    switch (e)
    {
      case CONTRAINTE_MISES:
      case CONTRAINTE_MISES_T:
      case CONTRAINTE_TRESCA:
      case CONTRAINTE_TRESCA_T:
        list_quelc_affichage.push_back(TypeQuelconque(e, SIG11, Grandeur_scalaire_double(0.)));
        break;
      case REPERE_LOCAL_ORTHO:
      case REPERE_LOCAL_H:
      case REPERE_LOCAL_B:
        list_quelc_affichage.push_back(TypeQuelconque(e, SIG11, Tab_Grandeur_Coordonnee(Coordonnee(dim), 3)));
        break;
      case NUM_ELEMENT:
      case NUM_MAIL_ELEM:
      case NUM_PTI:
        list_quelc_affichage.push_back(TypeQuelconque(e, NU_DDL, Grandeur_scalaire_entier(0.)));
        break;
      default:
        KV_ARRET("\n erreur dans la definition du stockage inter pour la fonction nD "
                 << " d'affichage : " << fonction_nD_affichage->NomFonction()
                 << " cas non traite: " << NomTypeQuelconque(e) << "!\n"
                 << "\n   Loi_comp_abstraite::Activ_donnees(....");
    }
  }
  Relie_quelc_affichage();
}
