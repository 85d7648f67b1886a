/*
 * Computes the in-plane stress of an isotropic elastic sheet whose normal stress is zero, whole or
 * restricted to its deviatoric or spherical part, with its variations per degree of freedom. Both
 * routes go through Contrainte, which refreshes the coefficients, forms the mixed strain, applies
 * Par_cas and stores the resulting thickness strain in the record of the point. The implicit route
 * then reuses Par_cas and the stress left in the work tensors for each variation. The stored
 * thickness strain is what the thickness ratio, the output quantities and the out-of-plane
 * accessors read later.
 */
#include "laws/elastic/Loi_iso_elas2D_C.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur.h"

// ------------------------------------------------------------------ per-point record

Loi_comp_abstraite::SaveResul& Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::operator=(const SaveResul& a)
{
  SaveResul_iso_elas::operator=(a);
  // The cast to a reference throws std::bad_cast if the source is not a record of this law.
  const SaveResul_Loi_iso_elas2D_C& s = dynamic_cast<const SaveResul_Loi_iso_elas2D_C&>(a);
  eps33 = s.eps33;
  eps33_t = s.eps33_t;
  return *this;
}

void Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  // The tag is checked before the base part is read, so that a misaligned restart stream stops
  // here and is not decoded as numbers.
  KV_VERIF(mot == "E_ISO_2D_C", "\n erreur en lecture du conteneur pour la loi de contrainte plane generique, on a lue: "
                                    << mot << " au lieu de E_ISO_2D_C  "
                                    << " \n Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::Lecture_base_info(..");
  SaveResul_iso_elas::Lecture_base_info(ent, cas);
  ent >> mot >> eps33;
  KV_VERIF(!ent.fail(), "\n erreur en lecture de eps33 d'un point d'integration "
                            << " \n Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::Lecture_base_info(..");
  // Only the current value is written to the restart, so after reading, the values at t and t+dt
  // are equal.
  eps33_t = eps33;
}

void Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n E_ISO_2D_C  ";
  SaveResul_iso_elas::Ecriture_base_info(sort, cas);
  // The precision is raised for eps33 only and put back afterwards, because the stream goes on
  // being used by the caller.
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << " eps33= " << eps33 << " ";
  sort.precision(ancienne);
}

void Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::TdtversT()
{
  // Accepts the step: the value at t+dt becomes the reference, together with that of the base.
  eps33_t = eps33;
  SaveResul_iso_elas::TdtversT();
}

void Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::TversTdt()
{
  // Goes back to the start of the step: the thickness strain of the abandoned computation is
  // overwritten by the one at t.
  eps33 = eps33_t;
  SaveResul_iso_elas::TversTdt();
}

void Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::Affiche() const
{
  std::cout << "\n SaveResul_Loi_iso_elas2D_C: "
            << "\n SaveResul: eps33= " << eps33 << " "
            << "\n E= " << E << " nu= " << nu << " "
            << "\n .. fin SaveResul_Loi_iso_elas2D_C:.. \n";
}

double Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::Deformation_plastique()
{
  KV_ARRET("\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
           << "\n contrainte plane quelconque "
           << "\n double Loi_comp_abstraite::SaveResul_Loi_iso_elas2D_C::Deformation_plastique()");
}

// ------------------------------------------------------------------ construction

Loi_iso_elas2D_C::Loi_iso_elas2D_C() : Loi_iso_elas_commun(ISOELAS2D_C, CAT_MECANIQUE, 2) {}

Loi_iso_elas2D_C::Loi_iso_elas2D_C(const double& E_, const double& nu_)
    : Loi_iso_elas_commun(ISOELAS2D_C, CAT_THERMO_MECANIQUE, 2)
{
  E = E_;
  nu = nu_;
}

// Besides the base part only the case is copied; lambda_cp, deux_mu and the work tensors are
// recomputed by each stress computation before use.
Loi_iso_elas2D_C::Loi_iso_elas2D_C(const Loi_iso_elas2D_C& a) : Loi_iso_elas_commun(a), cas_calcul(a.cas_calcul)
{
}

// ------------------------------------------------------------------ reading, printing

void Loi_iso_elas2D_C::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                   LesFonctions_nD& lesFonctionsnD)
{
  Lecture_E_nu(entreePrinc, lesCourbes1D, lesFonctionsnD);
  // The case is looked for between E, nu and the tail records, so these three calls must keep the
  // order of the block.
  cas_calcul = Cas_calcul_du_bloc(*entreePrinc);
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Loi_iso_elas2D_C::Affiche() const
{
  Affiche_E_nu("\n loi de comportement isoelastique 2D contraintes planes  thermodependante",
               "\n loi de comportement isoelastique avec E fonction nD:  ",
               " \n loi de comportement isoelastique 2D contraintes planes  E= ");
  Affiche_cas_calcul(cas_calcul);
  std::cout << std::endl;
  Affiche_don_classe_abstraite();
}

void Loi_iso_elas2D_C::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  Info_commande_E_nu(entreePrinc, "# .......  loi de comportement isoelastique 2D, contraintes planes ........",
                     "#    module d'young :   coefficient de poisson ",
                     "#  1).............  loi de comportement 2D , contraintes planes "
                     "themodependante.........................",
                     "#   nouvelle courbe apres le mot cle thermo_dependant_ puis la courbe sans nom de reference   ",
                     true);
}

int Loi_iso_elas2D_C::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (TestComplet_E_nu() == 0)
    ret = 0;
  // Checked here as well as in Contrainte, so that a wrong case is reported before the computation
  // starts.
  if (!Cas_calcul_valide(cas_calcul, "Loi_iso_elas2D_C"))
  {
    Affiche();
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Loi_iso_elas2D_C::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The tag is a single word followed by the flag; the reading relies on this and on E, nu and
    // then the case coming after it.
    sort << " ISOELAS2D_C " << thermo_dependant << " ";
    Ecriture_E_nu(sort);
    Ecriture_cas_calcul(sort, cas_calcul);
  }
  Ecriture_don_base_info(sort, cas);
}

void Loi_iso_elas2D_C::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                             LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot >> thermo_dependant;
    Lecture_E_nu(ent, cas, lesCourbes1D, lesFonctionsnD);
    cas_calcul = Lecture_cas_calcul(ent);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ particular quantities

void Loi_iso_elas2D_C::ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const
{
  Loi_iso_elas_commun::ListeGrandeurs_particulieres(absolue, liTQ);
  Ajoute_grandeur_scalaire(liTQ, DEF_EPAISSEUR, EPS11);
}

void Loi_iso_elas2D_C::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                             std::list<int>& decal) const
{
  // The base serves its own quantities first; the loop below handles only the thickness strain.
  Loi_iso_elas_commun::Grandeur_particuliere(absolue, liTQ, s, decal);
  const SaveResul_Loi_iso_elas2D_C& rec = dynamic_cast<const SaveResul_Loi_iso_elas2D_C&>(*s);
  // decal runs in step with liTQ: its n-th entry is the offset of the n-th quantity, and the walk
  // ends with the shorter list.
  auto id = decal.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    // Entries of other kinds are passed over with their offset untouched, though both iterators
    // still move on.
    if (!enu.Nom_vide() || enu.EnumTQ() != DEF_EPAISSEUR)
      continue;
    auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
    // The offset counts from 0 and the table from 1: an offset of 0 writes tab(1), then becomes 1
    // so that the next writer uses tab(2).
    tab(*id + 1) = rec.eps33;
    ++(*id);
  }
}

double Loi_iso_elas2D_C::Eps33BH(SaveResul* s) const
{
  // Needs a record of this law: the reference cast throws std::bad_cast for another type and for a
  // null pointer.
  return dynamic_cast<const SaveResul_Loi_iso_elas2D_C&>(*s).eps33;
}

double Loi_iso_elas2D_C::HsurH0(SaveResul* s) const
{
  double r = 0., pente = 0.;
  // The slope is computed but not used here. A strain measure without a ratio gives tresgrand,
  // which callers can tell from a real ratio.
  return Rapport_epaisseur(s, r, pente) ? r : ConstMath::tresgrand;
}

bool Loi_iso_elas2D_C::Rapport_epaisseur(SaveResul* s, double& r, double& pente) const
{
  // the ratio whose strain in the law's measure is eps33: 1/2 (1 - (h0/h)^2) for Almansi,
  // ln(h/h0) for the logarithmic measures; dr / d eps33 is r^3 or r
  const double e33 = dynamic_cast<const SaveResul_Loi_iso_elas2D_C&>(*s).eps33;
  // Each strain measure needs its own inverse; the slope is first taken with respect to eps33 and
  // converted to the trace of the stress at the end.
  switch (Type_de_deformation())
  {
    case DEFORMATION_STANDART:
    case DEFORMATION_POUTRE_PLAQUE_STANDART:
      // no thickness has an Almansi strain of 1/2 or more: the ratio is given, not finite
      if (!(1. - 2. * e33 > 0.)) {
        // The test is written as a negation so that a NaN strain also comes here. NaN is returned
        // with true: the measure is known, but no ratio exists for this strain.
        r = pente = std::numeric_limits<double>::quiet_NaN();
        return true;
      }
      // For example eps33 = 0.375 gives 1 / sqrt(0.25) = 2, a doubled thickness, with slope 8;
      // zero strain gives 1 and 1.
      r = 1. / std::sqrt(1. - 2. * e33);
      pente = r * r * r;
      break;
    case DEFORMATION_LOGARITHMIQUE:
    case DEF_CUMUL_CORROTATIONNEL:
    case DEFORMATION_CUMU_LOGARITHMIQUE:
      // The exponential is positive for any finite strain, so no range check is needed, and it is
      // its own derivative.
      r = std::exp(e33);
      pente = r;
      break;
    default: return false;
  }
  // eps33 = -nu / (1 - nu) tr(eps), and the trace of the stress is c tr(eps), by case
  const double l_cp = E * nu / (1. - nu * nu), d_mu = E / (1. + nu);
  // Trace of the case 0 stress over tr(eps): lambda_cp counts twice, once per diagonal term. With
  // E = 210000 and nu = 0.3 it is 300000, that is E / (1 - nu).
  double c = 2. * l_cp + d_mu;
  if (cas_calcul == 1) c = d_mu / 3.;
  else if (cas_calcul == 2) c = 2. * (d_mu / 3. + l_cp);
  // Chain rule: dr/d eps33, times d eps33/d tr(eps), divided by c, gives dr per unit of stress
  // trace. In case 0 the factor reduces to -nu / E, about -1.43e-6 for E = 210000 and nu = 0.3.
  pente *= -nu / (1. - nu) / c;
  return true;
}

// ------------------------------------------------------------------ computations

void Loi_iso_elas2D_C::Par_cas(Tenseur2BH& res, const Tenseur2BH& A, double Ieps) const
{
  // the trace is divided by 3 in cases 1 and 2 so that they add up to case 0
  double a = 0., b = 0.;
  // The result is b A plus a on the diagonal. Any value other than 0 and 1 falls into the
  // spherical branch, so the caller must have checked the case.
  switch (cas_calcul)
  {
    // Whole stress: with E = 210000, nu = 0.3 and a strain of 0.001 along 1 only, the diagonal is
    // about 230.77 and 69.23.
    case 0: a = lambda_cp * Ieps; b = deux_mu; break;
    // Deviatoric part: the same strain gives about 107.69 and -53.85.
    case 1: a = -deux_mu * Ieps / 3.; b = deux_mu; break;
    // Spherical part: the same strain gives about 123.08 on both diagonal terms, which added to
    // case 1 restores case 0. Shear terms are zero since b is 0.
    default: a = (deux_mu / 3. + lambda_cp) * Ieps; b = 0.; break;
  }
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      res.Coor(i, j) = b * A(i, j) + (i == j ? a : 0.);
}

void Loi_iso_elas2D_C::Contrainte(int niveau, bool implicite, DdlElement& tab_ddl, int nb_var, TenseurBB& epsBB_tdt,
                                  TenseurHH& gijHH_tdt, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                  double& module_compressibilite, double& module_cisaillement,
                                  const Met_abstraite::Impli* ex_impli, const Met_abstraite::Expli_t_tdt* ex_expli)
{
  if (epsBB_tdt.Dimension() != 2)
    KV_ARRET("\nErreur : la dimension devrait etre 2 !\n"
             << (implicite ? " Loi_iso_elas2D_C::Calcul_DsigmaHH_tdt\n" : " Loi_iso_elas2D_C::Calcul_SigmaHH\n"));
  // the explicit stress does not read the metric variations: an empty table is accepted
  if (tab_ddl.NbDdl() != nb_var && (implicite || nb_var != 0))
  {
    if (implicite)
      KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
               << " Loi_iso_elas2D_C::Calcul_SDsigmaHH_tdt\n");
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
             << " Loi_iso_elas2D_C::Calcul_SigmaHH\n");
  }
  if (niveau > 3)
    std::cout << "\n  --- loi de comportement iso elas 2D CP  --- ";

  // Must come first: the two coefficients below are built from E and nu of the current point, and
  // the variation loop reuses them unchanged.
  Mise_a_jour_E_nu(ex_impli, ex_expli, nullptr);
  // Plane stress coefficient, already reduced by the condition of zero normal stress; it differs
  // from the 3D lambda. It needs nu different from 1 and -1.
  lambda_cp = E * nu / (1. - nu * nu);
  deux_mu = E / (1. + nu);
  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  const double Ieps = epsBH.Trace();
  // Par_cas would take a wrong value for case 2, hence this stop before it is called.
  if (cas_calcul < 0 || cas_calcul > 2)
    KV_ARRET("\n erreur l'indicateur cas_calcul= "
             << cas_calcul << " n'a pas une valeur correcte !! "
             << (implicite ? "\n Loi_iso_elas2D_C::Calcul_DsigmaHH_tdt (.... "
                           : "\n Loi_iso_elas2D_C::Calcul_SigmaHH (.... "));
  // sigBH stays in the member because the implicit route needs it again for the part of the
  // variation due to the metric.
  Par_cas(sigBH, epsBH, Ieps);
  gijHH_tdt.Multiplie(sigHH_tdt, sigBH);

  // the stress normal to the plane is zero whatever the case
  const double eps33 = -nu / (1. - nu) * Ieps;
  // Without a record of this law the stress is still computed and only the storing is skipped.
  // With nu = 0.3 and a trace of 0.001 the stored strain is about -0.000429.
  if (auto* rec = dynamic_cast<SaveResul_Loi_iso_elas2D_C*>(saveResul_en_cours))
    rec->eps33 = eps33;
  energ.Inita(0.);
  // Uses the stress of the chosen case, so in cases 1 and 2 only the energy of that part is
  // reported.
  energ.ChangeEnergieElastique(0.5 * (sigHH_tdt && epsBB_tdt));
  module_compressibilite = Compressibilite(E, nu);
  // deux_mu is twice the shear modulus, hence the half; for E = 210000 and nu = 0.3 the result is
  // about 80769.
  module_cisaillement = 0.5 * deux_mu;
}

void Loi_iso_elas2D_C::Traces_fin(int niveau, const EnergieMeca& energ, double module_compressibilite,
                                  double module_cisaillement, double eps33) const
{
  if (niveau <= 3)
    return;
  Signature_pti_encours(std::cout);
  std::cout << "\n";
  if (E_temperature != nullptr)
    std::cout << " E temperature= " << E;
  else if (E_nD != nullptr)
    std::cout << " E fctnD= " << E;
  if (nu_nD != nullptr)
    std::cout << " nu fctnD= " << nu;
  std::cout << "\n module_compressibilite= " << module_compressibilite << " module cisaillement= "
            << module_cisaillement << " eps33=  " << eps33 << " ener_elas= " << energ.EnergieElastique()
            << std::flush;
  if (niveau > 4)
    std::cout << "\n Ieps 2D = " << epsBH.Trace() << " Isig= " << sigBH.Trace();
}

void Loi_iso_elas2D_C::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                      BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB&, TenseurHH& gijHH_tdt,
                                      Tableau<TenseurBB*>& d_gijBB, double&, double&, TenseurHH& sigHH_tdt,
                                      EnergieMeca& energ, const EnergieMeca&, double& module_compressibilite,
                                      double& module_cisaillement, const Met_abstraite::Expli_t_tdt& ex)
{
  GardeTenseurs liberation;
  const int niveau = Permet_affichage();
  Contrainte(niveau, false, tab_ddl, d_gijBB.Taille(), epsBB_tdt, gijHH_tdt, sigHH_tdt, energ, module_compressibilite,
             module_cisaillement, nullptr, &ex);
  // The thickness strain is computed again from epsBH and not read back, since the point may have
  // no record.
  Traces_fin(niveau, energ, module_compressibilite, module_cisaillement, -nu / (1. - nu) * epsBH.Trace());
}

void Loi_iso_elas2D_C::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                           TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                           TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB&,
                                           TenseurBB&, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                           Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                           TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                           const EnergieMeca&, double& module_compressibilite,
                                           double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  GardeTenseurs liberation;
  const int niveau = Permet_affichage();
  const int nbddl = d_gijBB_tdt.Taille();
  // Fills epsBH, sigBH, lambda_cp and deux_mu, which the loop below reads; it must therefore run
  // before it.
  Contrainte(niveau, true, tab_ddl, nbddl, epsBB_tdt, gijHH_tdt, sigHH_tdt, energ, module_compressibilite,
             module_cisaillement, &ex, nullptr);
  // the variations are read and written for every degree of freedom
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Loi_iso_elas2D_C::Calcul_DsigmaHH_tdt\n");
  for (int r = 1; r <= nbddl; ++r)
  {
    // variation of the mixed strain, then of the mixed stress (E and nu held constant;
    // the thickness strain adds nothing)
    epsBB_tdt.Multiplie(travBH, *d_gijHH_tdt(r));
    d_epsBB(r)->Multiplie(depsBH, gijHH_tdt);
    // Completes the product rule on eps_ik g^kj: strain variation with the metric fixed, plus
    // strain with the metric variation.
    depsBH += travBH;
    // The law is linear in the mixed strain while E and nu are held, so the function that gives
    // the stress also gives its variation, with the same case.
    Par_cas(dsigBH, depsBH, depsBH.Trace());
    TenseurHH& dsig = *d_sigHH(r);
    // This product overwrites dsig with the metric part, dg^ik sig_k^j; the part due to the stress
    // variation is added after it.
    d_gijHH_tdt(r)->Multiplie(dsig, sigBH);
    gijHH_tdt.Multiplie(travHH, dsigBH);
    dsig += travHH;
  }
  Traces_fin(niveau, energ, module_compressibilite, module_cisaillement, -nu / (1. - nu) * epsBH.Trace());
}

bool Loi_iso_elas2D_C::Deformation_hors_plan(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResul_Loi_iso_elas2D_C>(s);
  // Without a record of this law the answer is false and e33 keeps the caller's value.
  if (r == nullptr)
    return false;
  e33 = r->eps33;
  return true;
}

bool Loi_iso_elas2D_C::Deformation_hors_plan_t(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResul_Loi_iso_elas2D_C>(s);
  if (r == nullptr)
    return false;
  // Gives the value of the last accepted step, which computations within the current step leave
  // unchanged.
  e33 = r->eps33_t;
  return true;
}

bool Loi_iso_elas2D_C::Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const
{
  const auto* r = Record_de<SaveResul_Loi_iso_elas2D_C>(s);
  if (r == nullptr)
    return false;
  // Both values come from one lookup, so they belong to the same record.
  e33 = r->eps33;
  e33_t = r->eps33_t;
  return true;
}
