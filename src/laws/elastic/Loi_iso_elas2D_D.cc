/*
 * Turns the in-plane strain at an integration point into plane-strain elastic stress, with the
 * tangent per degree of freedom when the implicit route asks for it. Both computation entry points
 * go through Contrainte, which refreshes E and nu, derives lambda and deux_mu, forms the mixed
 * strain and stress in the work tensors, and stores sigma33 in the current record. The implicit
 * route then differentiates from those same tensors, so Contrainte has to run first.
 * Contrainte_hors_plan later reads the stored sigma33 back, whereas Sig33BH recomputes a value
 * from a strain passed to it. Reading, restart and completeness checks mostly delegate to the
 * common base and add the choice of stress part, cas_calcul.
 */
#include "laws/elastic/Loi_iso_elas2D_D.h"

#include <iostream>
#include <sstream>
#include <string>

#include "points/EnergieMeca.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur.h"

// ------------------------------------------------------------------ construction

Loi_iso_elas2D_D::Loi_iso_elas2D_D() : Loi_iso_elas_commun(ISOELAS2D_D, CAT_MECANIQUE, 2) {}

// E and nu belong to the base class, so they are assigned in the body; cas_calcul keeps its
// in-class value 0, the complete law.
Loi_iso_elas2D_D::Loi_iso_elas2D_D(const double& E_, const double& nu_)
    : Loi_iso_elas_commun(ISOELAS2D_D, CAT_THERMO_MECANIQUE, 2)
{
  E = E_;
  nu = nu_;
}

// The coefficients and work tensors are left at their defaults in the copy: each computation
// rewrites them before reading them.
Loi_iso_elas2D_D::Loi_iso_elas2D_D(const Loi_iso_elas2D_D& a) : Loi_iso_elas_commun(a), cas_calcul(a.cas_calcul)
{
}

// ------------------------------------------------------------------ reading, printing

void Loi_iso_elas2D_D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                   LesFonctions_nD& lesFonctionsnD)
{
  // The three reads consume the block in sequence, so their order is the order of the input data.
  Lecture_E_nu(entreePrinc, lesCourbes1D, lesFonctionsnD);
  cas_calcul = Cas_calcul_du_bloc(*entreePrinc);
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Loi_iso_elas2D_D::Affiche() const
{
  Affiche_E_nu("\n loi de comportement isoelastique 2D deformations planes  thermodependante",
               "\n loi de comportement 2D deformations planes isoelastique avec E fonction nD:  ",
               " \n loi de comportement isoelastique 2D deformations planes E = ");
  Affiche_cas_calcul(cas_calcul);
  std::cout << std::endl;
  Affiche_don_classe_abstraite();
}

void Loi_iso_elas2D_D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  Info_commande_E_nu(entreePrinc, "# .......  loi de comportement isoelastique 2D, deformation planes ........",
                     "#    module d'young :   coefficient de poisson ",
                     "# 1) ............  loi de comportement 2D, deformation planes "
                     "themodependante.........................",
                     "#   nouvelle courbe apres le mot cle thermo_dependant_ puis la courbe sans nom de reference   ",
                     true);
}

int Loi_iso_elas2D_D::TestComplet()
{
  // No early return: the later checks still run after a failure, so one call reports the base, E
  // and nu, and cas_calcul problems together.
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (TestComplet_E_nu() == 0)
    ret = 0;
  if (!Cas_calcul_valide(cas_calcul, "Loi_iso_elas2D_D"))
  {
    Affiche();
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Loi_iso_elas2D_D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The law's own data goes first and the base part follows for every cas; Lecture_base_info_loi
  // extracts in exactly this order, so the two must change together.
  if (cas == 1)
  {
    sort << " ISOELAS2D_D " << thermo_dependant << " ";
    Ecriture_E_nu(sort);
    Ecriture_cas_calcul(sort, cas_calcul);
  }
  Ecriture_don_base_info(sort, cas);
}

void Loi_iso_elas2D_D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                             LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // The leading word is extracted only to move past it to the thermo_dependant flag.
    ent >> mot >> thermo_dependant;
    Lecture_E_nu(ent, cas, lesCourbes1D, lesFonctionsnD);
    cas_calcul = Lecture_cas_calcul(ent);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ computations

void Loi_iso_elas2D_D::Par_cas(Tenseur2BH& res, const Tenseur2BH& A, double Ieps) const
{
  // Ieps is the 3D trace (the mechanical strain across the plane included)
  double a = 0., b = 0.;
  // The deviatoric and spherical coefficients add up to those of the complete law. With E = 210000
  // and nu = 0.3, lambda is about 121154 and deux_mu about 161538, so the spherical factor deux_mu
  // / 3 + lambda is 175000, the bulk modulus. The default branch stands for case 2, as Contrainte
  // stops on other values before calling.
  switch (cas_calcul)
  {
    case 0: a = lambda * Ieps; b = deux_mu; break;
    case 1: a = -deux_mu * Ieps / 3.; b = deux_mu; break;
    default: a = (deux_mu / 3. + lambda) * Ieps; b = 0.; break;
  }
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      res.Coor(i, j) = b * A(i, j) + (i == j ? a : 0.);
}

double Loi_iso_elas2D_D::Sig33_par_cas(double eps33, double tr3) const
{
  // Same split as Par_cas, applied to the 3-3 component. With the moduli above, eps33 = 0 and tr3
  // = 0.001, case 0 gives about 121.2, case 1 about -53.8 and case 2 gives 175, the last two
  // summing to the first.
  switch (cas_calcul)
  {
    case 0: return lambda * tr3 + deux_mu * eps33;
    case 1: return deux_mu * (eps33 - tr3 / 3.);
    default: return (deux_mu / 3. + lambda) * tr3;
  }
}

bool Loi_iso_elas2D_D::Contrainte_hors_plan(const SaveResul* save, double& s33) const
{
  // A null record or one of another kind makes the cast null; the function then returns false and
  // leaves s33 untouched.
  const auto* rec = dynamic_cast<const SaveResul_iso_elas*>(save);
  if (rec == nullptr) return false;
  s33 = rec->sig33;
  return true;
}

void Loi_iso_elas2D_D::Contrainte(int niveau, bool implicite, DdlElement& tab_ddl, int nb_var, TenseurBB& epsBB_tdt,
                                  TenseurHH& gijHH_tdt, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                  double& module_compressibilite, double& module_cisaillement,
                                  const Met_abstraite::Impli* ex_impli, const Met_abstraite::Expli_t_tdt* ex_expli)
{
  if (niveau > 3)
  {
    std::cout << (implicite ? "\n ---- Loi_iso_elas2D_D::Calcul_DsigmaHH_tdt ---- "
                            : "\n ---- Loi_iso_elas2D_D::Calcul_SigmaHH ---- ");
    Signature_pti_encours(std::cout);
  }
  if (epsBB_tdt.Dimension() != 2)
    KV_ARRET("\nErreur : la dimension devrait etre 2 !\n"
             << (implicite ? " Loi_iso_elas2D_D::Calcul_DsigmaHH_tdt\n" : " Loi_iso_elas2D_D::Calcul_SigmaHH\n"));
  // only the implicit computation reads the variations
  if (implicite && tab_ddl.NbDdl() != nb_var)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Loi_iso_elas2D_D::Calcul_DsigmaHH_tdt\n");

  // Must come before the coefficients, since E and nu may vary from point to point; the caller
  // passes one metric pointer and leaves the other null.
  Mise_a_jour_E_nu(ex_impli, ex_expli, nullptr);
  // The denominator vanishes at nu = -1 and nu = 0.5, which is why both bounds are excluded from
  // the admissible range.
  lambda = E * nu / ((1. + nu) * (1. - 2. * nu));
  deux_mu = E / (1. + nu);
  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  // Checked before Par_cas, whose default branch would otherwise treat a value such as 3 as the
  // spherical case.
  if (cas_calcul < 0 || cas_calcul > 2)
    KV_ARRET("\n erreur l'indicateur cas_calcul= "
             << cas_calcul << " n'a pas une valeur correcte !! "
             << (implicite ? "\n Loi_iso_elas2D_D::Calcul_DsigmaHH_tdt (.... "
                           : "\n Loi_iso_elas2D_D::Calcul_SigmaHH (.... "));
  // the mechanical strain across the plane is minus the thermal one (the total is 0)
  const double eps33 = -eps33_therm;
  // epsBH holds only the two in-plane diagonal terms, so the third is added by hand. A thermal
  // strain of 0.001 with no in-plane strain gives tr3 = -0.001, hence compression on all three
  // axes for the complete law.
  const double tr3 = epsBH.Trace() + eps33;
  Par_cas(sigBH, epsBH, tr3);
  gijHH_tdt.Multiplie(sigHH_tdt, sigBH);
  const double sig33 = Sig33_par_cas(eps33, tr3);
  // Kept for Contrainte_hors_plan; without a record of this family the value is used for the
  // energy below and then dropped.
  if (auto* rec = dynamic_cast<SaveResul_iso_elas*>(saveResul_en_cours)) rec->sig33 = sig33;

  // The energy is rebuilt from the total strain, not accumulated from time t, so the previous
  // content is cleared first. The sig33 * eps33 term is the work across the plane, nonzero only
  // with thermal strain.
  energ.Inita(0.);
  energ.ChangeEnergieElastique(0.5 * ((sigHH_tdt && epsBB_tdt) + sig33 * eps33));
  // Both moduli are those of the whole material, whatever part of the stress cas_calcul keeps.
  module_compressibilite = Compressibilite(E, nu);
  module_cisaillement = 0.5 * deux_mu;
}

void Loi_iso_elas2D_D::Traces_fin(int niveau, const EnergieMeca& energ, double module_compressibilite,
                                  double module_cisaillement) const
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
  std::cout << " module_compressibilite= " << module_compressibilite << " module cisaillement= " << module_cisaillement
            << " ener_elas= " << energ.EnergieElastique() << std::flush;
  // Both are in-plane traces of the work tensors left by Contrainte; the 3-3 strain and stress are
  // not included.
  if (niveau > 4)
    std::cout << "\n Ieps = " << epsBH.Trace() << " Isig= " << sigBH.Trace();
}

void Loi_iso_elas2D_D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                      BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB&, TenseurHH& gijHH_tdt,
                                      Tableau<TenseurBB*>& d_gijBB, double&, double&, TenseurHH& sigHH_tdt,
                                      EnergieMeca& energ, const EnergieMeca&, double& module_compressibilite,
                                      double& module_cisaillement, const Met_abstraite::Expli_t_tdt& ex)
{
  GardeTenseurs liberation;
  const int niveau = Permet_affichage();
  // With implicite false the comparison of tab_ddl with the size of d_gijBB is skipped, so that
  // size has no effect here.
  Contrainte(niveau, false, tab_ddl, d_gijBB.Taille(), epsBB_tdt, gijHH_tdt, sigHH_tdt, energ,
             module_compressibilite, module_cisaillement, nullptr, &ex);
  Traces_fin(niveau, energ, module_compressibilite, module_cisaillement);
}

void Loi_iso_elas2D_D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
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
  // Besides the stress, this leaves sigBH, lambda and deux_mu ready for the loop below, which must
  // not overwrite them.
  Contrainte(niveau, true, tab_ddl, nbddl, epsBB_tdt, gijHH_tdt, sigHH_tdt, energ, module_compressibilite,
             module_cisaillement, &ex, nullptr);
  // the variations are read and written for every degree of freedom
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Loi_iso_elas2D_D::Calcul_DsigmaHH_tdt\n");
  Traces_fin(niveau, energ, module_compressibilite, module_cisaillement);
  for (int r = 1; r <= nbddl; ++r)
  {
    // variation of the mixed strain, then of the mixed stress (E and nu held constant)
    epsBB_tdt.Multiplie(travBH, *d_gijHH_tdt(r));
    // Product rule on the mixed strain: travBH already holds the strain times the metric
    // variation, and this adds the strain variation times the metric.
    d_epsBB(r)->Multiplie(depsBH, gijHH_tdt);
    depsBH += travBH;
    // Par_cas is linear in the strain, so it also yields the stress variation. The in-plane trace
    // is enough here because the strain across the plane does not vary with the degrees of
    // freedom.
    Par_cas(dsigBH, depsBH, depsBH.Trace());
    TenseurHH& dsig = *d_sigHH(r);
    // Product rule again, for raising the index: this first product overwrites the caller's
    // tensor, then the metric times the mixed stress variation is added to it.
    d_gijHH_tdt(r)->Multiplie(dsig, sigBH);
    gijHH_tdt.Multiplie(travHH, dsigBH);
    dsig += travHH;
  }
}

// ------------------------------------------------------------------ out-of-plane stress

double Loi_iso_elas2D_D::Sig33BH(const TenseurBB& epsBB, const TenseurHH& gijHH)
{
  GardeTenseurs liberation;
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi de comportement iso elas 2D D  Calcul Sig33BH  --- ";
    Signature_pti_encours(std::cout);
  }
  if (epsBB.Dimension() != 2)
    KV_ARRET("\nErreur : la dimension devrait etre 2 !\n"
             << " Loi_iso_elas2D_D::Sig33BH(\n");
  epsBB.Multiplie(travBH, gijHH);
  double E_pt = E, nu_pt = nu;
  const auto* rec = dynamic_cast<const SaveResul_iso_elas*>(saveResul_en_cours);
  // The law's own E and nu serve only when there is no record of this family or when both of its
  // values are still undefined.
  if (rec != nullptr && !(rec->E == E_non_defini && rec->nu == nu_non_defini))
  {
    E_pt = rec->E;
    nu_pt = rec->nu;
  }
  else
  {
    std::cout << "\n *** attention, dans le calcul de Sig33BH, E et nu n'ont pas ete encore "
              << " stockees on retient les valeurs initiales par defaut de la loi ";
  }
  // sigma33 of plane strain (eps33 = 0) for the part of the law the computation keeps:
  // lambda tr(eps) for the whole law, -2G tr(eps)/3 for the deviatoric part, K tr(eps) for
  // the spherical part.
  const double K = Compressibilite(E_pt, nu_pt), deuxG_3 = 2. * Cisaillement(E_pt, nu_pt) / 3.;
  // With eps33 = 0 the trace is the in-plane one, so the result matches the recorded sigma33 only
  // for the same strain, metric and moduli and no thermal strain across the plane.
  const double tr = travBH.Trace();
  switch (cas_calcul)
  {
    case 1: return -deuxG_3 * tr;
    case 2: return K * tr;
    default: return (K - deuxG_3) * tr;
  }
}
