// Computations of the thermal bar: residuals, residual and tangent, capacity matrix,
// nodal smoothing and error, hydrodynamic loads, commit and roll back, degrees of freedom
// and fluxes. The point loops are the thermal base's; the bar adds the section factor and
// the once-per-kind metric declarations.

#include <cmath>
#include <iostream>

#include "elements/thermal/BielletteThermi.h"
#include "enums/Enum_calcul_masse.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Computes the bar's thermal quantities by wrapping the base class's point loops. A computation
// first declares to the shared metric, once per kind, the quantities it needs, then runs the loop
// on the shared segments and work tables, and most results are then scaled by a section, since the
// loops integrate along the axis only. Conduction and capacity use the initial section, the nodal
// smoothing the one at t, and the end loads the one at the time asked. Results sit in storage
// common to all bars, so a caller must use them before the next bar computes.
Tableau<Enum_variable_metrique> Liste_bielThermi(std::initializer_list<Enum_variable_metrique> l)
{
  Tableau<Enum_variable_metrique> tab(static_cast<int>(l.size()));
  int i = 0;
  // Tableau counts from 1, hence the increment before the access: three entries fill places 1, 2
  // and 3.
  for (Enum_variable_metrique v : l) tab(++i) = v;
  return tab;
}

}  // namespace

double BielletteThermi::S(Enum_dure temps) const
{
  switch (temps) {
    case TEMPS_0: return donnee_specif.section.section0;
    case TEMPS_t: return donnee_specif.section.section_t;
    case TEMPS_tdt: return donnee_specif.section.section_tdt;
    default: return 0.;
  }
}

// Returns the address of a member that each call rewrites, so callers read the value at once. With
// sections 2, 3 and 4 at 0, t and t+dt, the factor is 2 whatever the argument, which is ignored.
double* BielletteThermi::CalSectionMoyenne_et_vol_pti(bool)
{
  if (!donnee_specif.variation) {
    std::cout << "\n *** probleme: la section moyenne de la biellette thermique n'est pas dispo "
              << "\n BielletteThermi::CalSectionMoyenne_et_vol_pti(..." << std::endl;
    Sortie(1);
  }
  // the section does not follow the computation: the initial one is the factor
  section_moyenne = donnee_specif.section.section0;
  return &section_moyenne;
}

void BielletteThermi::Declare_liste_t()
{
  // The flag belongs to the kind, not to the bar: the metric is shared, so one declaration by any
  // bar serves them all. The residual at t, the nodal smoothing, the error and the flux methods
  // all come through here.
  if (unefois.premResidu_t != 0) return;
  Tableau<Enum_variable_metrique> tab = Liste_bielThermi(
      {igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, id_gijBB_t, igradVBB_t, iVt});
  doCoBiel().met_biellette.PlusInitVariables(tab);
  unefois.premResidu_t = 1;
}

void BielletteThermi::Declare_liste_implicite()
{
  // Shared by the tangent computation and the geometric matrices, so whichever runs first makes
  // the declaration for both.
  if (unefois.CalimpPrem != 0) return;
  Tableau<Enum_variable_metrique> tab =
      Liste_bielThermi({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                        id_gijBB_tdt, igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt,
                        id_gijBB_t, id_gijBB_tdt, idMtdt, igradVBB_tdt, iVtdt, idVtdt});
  doCoBiel().met_biellette.PlusInitVariables(tab);
  unefois.CalimpPrem = 1;
}

// Scales in place, so it must run exactly once after each point loop; a second call would count
// the section twice. With S = 0.5, a residual of (4, -4) becomes (2, -2), and the energies and the
// volume are halved with it. The tangent is touched only on request, because an explicit
// computation leaves in it whatever an earlier one stored.
void BielletteThermi::Multiplie_resultats(double S, bool avec_raideur)
{
  *residu *= S;
  if (avec_raideur) *raideur *= S;
  energie_element *= S;
  energie_bulk_tdt *= S;
  puissance_bulk *= S;
  volume *= S;
}

Vecteur* BielletteThermi::CalculResidu(bool atdt, const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  if (atdt) {
    // The residual at t+dt has its own flag and list, apart from those at t, so a run that uses
    // only one of the two does not ask the metric for the other's quantities.
    if (unefois.premResidu_tdt == 0) {
      Tableau<Enum_variable_metrique> tab =
          Liste_bielThermi({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
                            id_gijBB_t, id_gijBB_tdt, igradVBB_tdt, iVtdt});
      d.met_biellette.PlusInitVariables(tab);
      unefois.premResidu_tdt = 1;
    }
  }
  else
    Declare_liste_t();
  // The vector is common to all bars and still holds the last result, so it is cleared before the
  // loop.
  residu->Zero();
  Cal_explicit(d.tab_ddl, d.d_gradTB, nombre_V.nbi, d.segment.TaWi(), pa, atdt);
  Multiplie_resultats(*CalSectionMoyenne_et_vol_pti(atdt), false);
  return residu;
}

Element::ResRaid BielletteThermi::Calcul_implicit(const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  Declare_liste_implicite();
  residu->Zero();
  raideur->Initialise(0.);
  // the point loop may replace its entries: it gets the same pointers, renewed each call
  for (int ni = 1; ni <= d.d2_gradTB.Taille(); ni++) d.d2_travail(ni) = d.d2_gradTB(ni);
  Cal_implicit(d.tab_ddl, d.d_gradTB, d.d2_travail, d.d_fluxH, nombre_V.nbi, d.segment.TaWi(), pa, true);
  // Residual and tangent take the same factor; scaling only one would break their consistency in
  // the solver's iterations.
  Multiplie_resultats(*CalSectionMoyenne_et_vol_pti(true), true);
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

Mat_pleine* BielletteThermi::CalculMatriceMasse(Enum_calcul_masse type_calcul_masse)
{
  DonneeCommune& d = doCoBiel();
  // Uses its own flag, since a capacity matrix may be asked before any residual has been computed.
  if (unefois.premMasse == 0) {
    Tableau<Enum_variable_metrique> tab(5);
    tab(1) = igiB_0;
    tab(2) = igiB_tdt;
    tab(3) = igijBB_0;
    tab(4) = igijBB_tdt;
    tab(5) = igradVmoyBB_t;
    d.met_biellette.PlusInitVariables(tab);
    unefois.premMasse = 1;
  }
  // a row of the diagonal for the diagonal kinds, the square for the consistent kind,
  // whichever kind came first (the shape changes only with the kind asked)
  const int nddl = d.tab_ddl.NbDdl();
  // With one TEMP on each of the two nodes nddl is 2, so the matrix is 2 x 2 for the consistent
  // kind and 1 x 2 otherwise.
  const int lignes = type_calcul_masse == MASSE_CONSISTANTE ? nddl : 1;
  if (d.matrice_masse.Nb_ligne() != lignes) d.matrice_masse.Initialise(lignes, nddl, 0.);
  // The two-point segment is used here because a product of two linear shape functions is
  // quadratic along the bar, which the single point of the residual cannot integrate exactly.
  Cal_Mat_masse(d.tab_ddl, type_calcul_masse, nombre_V.nbiMas, d.segmentMas.TaPhi(), nombre_V.nbne,
                d.segmentMas.TaWi());
  *mat_masse *= donnee_specif.section.section0;
  return mat_masse;
}

ElemThermi::MatGeomInit BielletteThermi::MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  // Must be read before the declaration just below, which raises the flag; afterwards it would
  // always be false.
  const bool premier = unefois.CalimpPrem == 0;
  Declare_liste_implicite();
  d.matGeom.Initialise(0.);
  // Here the section goes into the weights before the loop rather than onto the results after it.
  // The work is done on a copy because the segment's own weights serve every bar and must stay
  // free of any section.
  d.poids_travail = d.segment.TaWi();
  d.poids_travail *= *CalSectionMoyenne_et_vol_pti(true);
  for (int ni = 1; ni <= d.d2_gradTB.Taille(); ni++) d.d2_travail(ni) = d.d2_gradTB(ni);
  Cal_matGeom_Init(d.matGeom, d.matInit, d.tab_ddl, d.d_gradTB, d.d2_travail, d.d_fluxH, nombre_V.nbi,
                   d.poids_travail, pa, premier);
  return MatGeomInit(&d.matGeom, &d.matInit);
}

Element::Er_ResRaid BielletteThermi::ContrainteAuNoeud_ResRaid()
{
  Declare_liste_t();
  DonneeCommune& d = doCoBiel();
  // The flux side uses the one-point segment of the computation, while the smoothing matrix gets
  // the two-point segment.
  FluxAuNoeud_ResRaid(nombre_V.nbne, d.segment.TaPhi(), d.segment.TaWi(), d.resErr, d.raidErr, d.segmentEr.TaPhi(),
                      d.segmentEr.TaWi());
  // Both sides of the smoothing system take the section, so a bar alone keeps its nodal values: 6
  // / 3 and, with s = 2, 12 / 6 both give 2. Once assembled, the factor makes a thick bar weigh
  // more than a thin one at a shared node.
  const double s = donnee_specif.section.section_t;
  for (int k = 1; k <= d.resErr.Taille(); k++) *d.resErr(k) *= s;
  d.raidErr *= s;
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

Element::Er_ResRaid BielletteThermi::ErreurAuNoeud_ResRaid()
{
  Declare_liste_t();
  DonneeCommune& d = doCoBiel();
  Cal_ErrAuxNoeuds(nombre_V.nbne, d.segment.TaPhi(), d.segment.TaWi(), d.resErr);
  const double s = donnee_specif.section.section_t;
  for (int k = 1; k <= d.resErr.Taille(); k++) *d.resErr(k) *= s;
  d.raidErr *= s;
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

void BielletteThermi::ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur)
{
  Declare_liste_t();
  DonneeCommune& d = doCoBiel();
  Cal_ErrElem(type, errElemRelative, numerateur, denominateur, nombre_V.nbne, d.segment.TaPhi(), d.segment.TaWi(),
              d.segmentEr.TaPhi(), d.segmentEr.TaWi());
}

// ---------------------------------------------------------------------------------------
// Hydrodynamic loads on an end point
// ---------------------------------------------------------------------------------------

void BielletteThermi::Verifie_bout_hydrodynamique(int nfront) const
{
  const int dim = ParaGlob::Dimension();
  // The end number later indexes two-entry tables, so it is checked before any use. End 3 in 1D is
  // refused, and so is end 1 in 3D.
  KV_VERIF(dim == 1 && (nfront == 1 || nfront == 2),
           "\n *** erreur: la charge hydrodynamique de l'element " << num_elt
               << " (BielletteThermi) n'est possible qu'a une de ses extremites (1 ou 2) dans un espace de dimension 1"
               << ", ici extremite " << nfront << " en dimension " << dim
               << "\n BielletteThermi::SM_charge_hydrodynamique_..." << std::endl);
}

// The two entries of the external residual table point to one vector, so the load on end 2
// overwrites that on end 1: a caller must use the first before asking for the second.
const Vecteur& BielletteThermi::SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol,
                                                           Courbe1D* coef_aero_n, int nfront, const double& coef_mul,
                                                           Courbe1D* coef_aero_t, const ParaAlgoControle& pa, bool atdt)
{
  Verifie_bout_hydrodynamique(nfront);
  DonneeCommune& d = doCoBiel();
  // the speed of the end at t (at t+dt) is asked of the metric once per kind
  int& premier = atdt ? unefois.premSMlin_tdt : unefois.premSMlin_t;
  // premier is a reference to the kind's flag for the time asked, so setting it to 1 below marks
  // that time only.
  if (premier == 0) {
    Tableau<Enum_variable_metrique> tab(1);
    tab(1) = atdt ? iVtdt : iVt;
    d.met_biellette.PlusInitVariables(tab);
    premier = 1;
  }
  (*res_extN)(nfront)->Zero();
  // The point frontier of this end is built on first need and found again by later calls, and it
  // has to exist before the load is computed on it.
  if (Frontiere_points(nfront, false) == nullptr) Frontiere_points(nfront, true);
  const double S = atdt ? donnee_specif.section.section_tdt : donnee_specif.section.section_t;
  // Radius of the disc having the section's area: S = 3.1416e-4 gives r = 0.01. The load grows
  // with this radius, so a section four times larger doubles it.
  const double r = std::sqrt(S / M_PI);
  Vecteur& v = *SM_charge_hydrodyn_E(poidvol, d.segment.TaPhi(), nombre_V.nbne, frot_fluid, d.segment.TaWi(),
                                     coef_aero_n, nfront, coef_mul, coef_aero_t, pa, atdt);
  v *= r;
  return v;
}

const Vecteur& BielletteThermi::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol,
                                                             Courbe1D* coef_aero_n, int nfront, const double& coef_mul,
                                                             Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, nfront, coef_mul, coef_aero_t, pa, false);
}

const Vecteur& BielletteThermi::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol,
                                                               Courbe1D* coef_aero_n, int nfront,
                                                               const double& coef_mul, Courbe1D* coef_aero_t,
                                                               const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, nfront, coef_mul, coef_aero_t, pa, true);
}

Element::ResRaid BielletteThermi::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol,
                                                              Courbe1D* coef_aero_n, int nfront,
                                                              const double& coef_mul, Courbe1D* coef_aero_t,
                                                              const ParaAlgoControle& pa)
{
  // The drag follows the speed of the end, not the temperatures, which are the bar's only
  // unknowns (its metric carries no position nor speed unknown to differentiate by): the
  // load at t+dt with a null tangent; the explicit form fills the end's own residual.
  const Vecteur& v = SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, nfront, coef_mul, coef_aero_t, pa,
                                                true);
  // Both returned pointers lead to the record's storage, so the caller must not delete them.
  ResRaid el;
  el.res = (*res_extN)(nfront);
  el.raid = (*raid_extN)(nfront);
  *el.res = v;  // the same storage in dimension 1: no copy
  // The matrix is shared by both ends and by all bars, so it is cleared at each call rather than
  // assumed null.
  el.raid->Initialise(0.);
  return el;
}

// ---------------------------------------------------------------------------------------
// Commit and roll back
// ---------------------------------------------------------------------------------------

void BielletteThermi::TdtversT()
{
  // The point state, the saved records, the section and the base's part have to move together, or
  // the bar would mix two times.
  lesPtThermiInt.TdtversT();
  // The tables may be empty or hold a null entry, for instance without a law that saves anything,
  // hence the double test. Index 1 is enough because the bar has a single integration point.
  if (save_loi_meca.Taille() > 0 && save_loi_meca(1) != nullptr) save_loi_meca(1)->TdtversT();
  if (save_loi_thermo.Taille() > 0 && save_loi_thermo(1) != nullptr) save_loi_thermo(1)->TdtversT();
  if (save_defo.Taille() > 0 && save_defo(1) != nullptr) save_defo(1)->TdtversT();
  // With 2 at t and 3 at t+dt, a commit leaves 3 at both; section0 never moves here.
  donnee_specif.section.section_t = donnee_specif.section.section_tdt;
  ElemThermi::TdtversT_();
}

void BielletteThermi::TversTdt()
{
  lesPtThermiInt.TversTdt();
  if (save_loi_meca.Taille() > 0 && save_loi_meca(1) != nullptr) save_loi_meca(1)->TversTdt();
  if (save_loi_thermo.Taille() > 0 && save_loi_thermo(1) != nullptr) save_loi_thermo(1)->TversTdt();
  if (save_defo.Taille() > 0 && save_defo(1) != nullptr) save_defo(1)->TversTdt();
  // The reverse copy: with 2 at t and 3 at t+dt, both become 2 and the trial value is lost.
  donnee_specif.section.section_tdt = donnee_specif.section.section_t;
  ElemThermi::TversTdt_();
}

// ---------------------------------------------------------------------------------------
// Degrees of freedom and fluxes
// ---------------------------------------------------------------------------------------

void BielletteThermi::Inactive_ddl_primaire() { Inact_ddl_primaire(doCoBiel().tab_ddl); }

// The layout is read from the kind's record, as in the neighbouring methods, so a bar must have
// been initialised first; a bare prototype has no record to read.
void BielletteThermi::Active_ddl_primaire() { Act_ddl_primaire(doCoBiel().tab_ddl); }

// This layout holds one flux component per space dimension at each node, so 6 entries for a bar in
// 3D.
void BielletteThermi::Plus_ddl_Flux() { Ad_ddl_Flux(doCoBiel().tab_ddlFlux); }

void BielletteThermi::Inactive_ddl_Flux() { Inact_ddl_Flux(doCoBiel().tab_ddlFlux); }

void BielletteThermi::Active_ddl_Flux() { Act_ddl_Flux(doCoBiel().tab_ddlFlux); }

void BielletteThermi::Active_premier_ddl_Flux() { Act_premier_ddl_Flux(); }

void BielletteThermi::LectureFlux(UtilLecture* entreePrinc)
{
  // Taken before the declaration, which sets the flag to 1; the base is thus told whether this is
  // the kind's first use of the quantities at t.
  const bool premier = unefois.premResidu_t != 1;
  // the whole list of the computations at t is declared (it holds that of the reading),
  // so that the residual at t still finds its own quantities afterwards
  Declare_liste_t();
  LectureDesFlux(premier, entreePrinc, lesPtThermiInt.TabfluxH_t());
}

void BielletteThermi::FluxAbsolues(Tableau<Vecteur>& tabFlux)
{
  // Same order as for the reading, and the same flag: if any bar has already read fluxes or
  // computed its residual at t, premier is false here.
  const bool premier = unefois.premResidu_t != 1;
  Declare_liste_t();
  FluxEnAbsolues(premier, lesPtThermiInt.TabfluxH_t(), tabFlux);
}
