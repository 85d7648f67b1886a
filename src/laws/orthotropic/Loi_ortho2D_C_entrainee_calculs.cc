// Stress, thickness strain, variations and fourth-order tangent of the plane-stress
// orthotropic law, on plain arrays (the leading 2 x 2 blocks): nothing is allocated per point.

#include <cmath>
#include <iostream>
#include <limits>

#include "enums/Enum_type_deformation.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "laws/orthotropic/Loi_ortho2D_C_entrainee.h"
#include "laws/orthotropic/LectureParametresOrtho.h"
#include "laws/orthotropic/MatricesOrtho.h"
#include "laws/orthotropic/ModulesOrtho.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

using M2o = double[3][3];  // only [0..1][0..1] used

// Frame stress of a frame strain: normal part by the plane-stress stiffness, shear 2 G12 eps'.
void Loi_repere_2D(const double rig[2][2], double G12, const M2o& e, M2o& s)
{
  // The two normal components are coupled through the off-diagonal terms of rig. With rig =
  // {{100000, 30000}, {30000, 100000}} and e11 = 0.001 alone, s11 is 100 and s22 is 30.
  s[0][0] = rig[0][0] * e[0][0] + rig[0][1] * e[1][1];
  s[1][1] = rig[1][0] * e[0][0] + rig[1][1] * e[1][1];
  // Summing the two off-diagonal terms gives 2 G12 e12 for a symmetric strain and writes a
  // symmetric stress in both places: with G12 = 5000 and e12 = e21 = 0.001, both shear terms are
  // 10. The function is linear in e, so the tangent loops also pass strain variations through it.
  s[0][1] = s[1][0] = G12 * (e[0][1] + e[1][0]);
}

}  // namespace

// The metric quantities of a computation.
struct Loi_ortho2D_C_entrainee::Entrees
{
  // Pointers borrowed from the caller for the length of one computation; nothing here is owned or
  // freed.
  const TenseurBB* epsBB;
  const TenseurBB* gijBB;
  const TenseurHH* gijHH;
  const BaseH* giH_0;
  const BaseB* giB_0;
  // Either jacobian may be null, or the initial one zero; Contrainte then takes a surface ratio of
  // 1.
  const double* jacobien_0;
  const double* jacobien_tdt;
  // Each caller fills exactly one of these three and sets the other two to null. Contrainte tells
  // the calling route from which one is set, for its printing and for the metric handed on to the
  // moduli.
  const Met_abstraite::Impli* impli;
  const Met_abstraite::Expli_t_tdt* expli;
  const Met_abstraite::Umat_cont* umat;
};

// Runs in a fixed order: strain to the carried frame, moduli at the point, frame stress, return to
// the natural basis, then thickness strain, energy and moduli. It leaves transport, p_pt, rig,
// eps_nat, eps_p, sig_p, sig_nat and sig_mixte filled for this point, and both tangent methods
// read them straight after the call, so no other point may be computed in between.
void Loi_ortho2D_C_entrainee::Contrainte(const Entrees& e, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                         double& module_compressibilite, double& module_cisaillement,
                                         const char* calcul, const char* calcul_cas, const char* calcul_def)
{
  d_rapport_valide = false;  // the variations are those of an implicit computation
  // The current record is held through a base type; the cast gives null when it belongs to another
  // law, hence the check before save is dereferenced below.
  auto* save = dynamic_cast<SaveResulLoi_ortho2D_C_entrainee*>(saveResul_en_cours);
  KV_VERIF(save != nullptr, "\n *** erreur, le point n'a pas d'enregistrement de la loi orthotrope 2D "
                                << "\n" << calcul);
  const int niveau = Permet_affichage();
  if (niveau > 5)
  {
    std::cout << "\n  --- loi de comportement orthotrope entrainee --- ";
    Signature_pti_encours(std::cout);
  }
  const TenseurBB& gBB = *e.gijBB;
  const TenseurHH& gHH = *e.gijHH;
  double g_H[3][3], g_B[3][3], eps_B[3][3];
  MatricesOrtho::Lit_HH(gHH, g_H, 2);
  MatricesOrtho::Lit_BB(gBB, g_B, 2);
  MatricesOrtho::Lit_BB(*e.epsBB, eps_B, 2);
  // Raises both indices of the strain, eps^ij = g^ik eps_kl g^lj, with the metric at t+dt. The
  // last argument, 2, limits the work to the leading 2 x 2 block, so the rest of these 3 x 3
  // arrays stays unset and must not be read.
  MatricesOrtho::Prod3(g_H, eps_B, g_H, eps_nat, 2);
  // Must come before VersRepere and VersNaturel, which use the matrices built here for this
  // point's frame.
  transport.Calcul(save->repere, type_transport, e.giH_0, e.giB_0, gBB, gHH, save->repere.Op_Htdt(), *this, calcul);
  transport.VersRepere(eps_nat, eps_p);
  const ModulesOrtho::Metrique metrique{e.impli, e.expli, e.umat};
  if (niveau > 5)
  {
    // the user-material form starts from the initial frame, the others from the carried one
    const bool umat = (e.umat != nullptr);
    transport.Affiche(std::cout, save->repere, e.giH_0, metrique.GiB_tdt(), umat ? metrique.GiH_tdt() : nullptr,
                      umat && type_transport == 0, !umat);
    const TransportRepere::Titres_deformation titres =
        (e.expli != nullptr)
            ? TransportRepere::Titres_deformation{"\n eps_p_BB: ", nullptr, nullptr, "\n eps_p_HH: ", nullptr}
            : TransportRepere::Titres_deformation{"\n eps_p_BB en g^i: ", "\n eps en absolu :",
                                                  "\n eps_p_HH en g_i: ", "\n eps_p_HH: ", nullptr};
    transport.Affiche_deformation(std::cout, titres, eps_B, eps_nat, eps_p, g_B, g_H, metrique.GiH_tdt());
  }
  // The moduli in force go to p_pt, and everything below reads them from there rather than from
  // para, which holds only the values read from the data.
  ModulesOrtho::Au_point(*this, {nb_para, para, fct_para, para_constants, verification_convexite != 0}, metrique,
                         p_pt);
  // The stiffness is rebuilt at each call from p_pt, for constant moduli too; inv_loi is not used
  // here. A singular compliance leaves by the exception before the stress, the energy or the
  // stored thickness strain is written.
  if (!Rigidite(p_pt, rig))
  {
    std::cout << "\n erreur : la matrice de souplesse des parametres de la loi orthotrope 2D est singuliere ";
    Signature_pti_encours(std::cout);
    std::cout << "\n" << calcul;
    throw ErrNonConvergence_loiDeComportement();
  }
  const double* p = p_pt;
  Loi_repere_2D(rig, p[iG12], eps_p, sig_p);
  if (sortie_post)
  {
    // Has to precede the writes below, which dereference the local tensors and the parameter table
    // of the record.
    save->Cree_locaux();
    // Only (1,1), (2,1) and (2,2) are written, one entry for the shear pair. The stress kept is
    // sig_p, the complete one, whatever cas_calcul retains afterwards.
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j <= i; ++j)
      {
        save->eps_loc_HH->Coor(i + 1, j + 1) = eps_p[i][j];
        save->sig_loc_HH->Coor(i + 1, j + 1) = sig_p[i][j];
      }
    // The record's table counts from 1 and p_pt from 0, hence k + 1.
    for (int k = 0; k < nb_para; ++k) (*save->para_loi)(k + 1) = p_pt[k];
  }
  transport.VersNaturel(sig_p, sig_nat);
  // Changes sig_nat in place according to cas_calcul and fills sig_mixte, whose trace is used
  // further down. From here sig_nat is the retained stress, while sig_p is still the complete one.
  MatricesOrtho::Partie_retenue(cas_calcul, g_B, g_H, sig_nat, sig_mixte, calcul_cas, 2);
  MatricesOrtho::Ecrit_HH(sig_nat, sigHH_tdt, 2);

  // strain across the thickness that cancels the normal stress, from the frame strain the
  // stress was made of (so the response does not depend on the element's parametrisation)
  double c[2];
  Coefficients_epaisseur(p, c);
  // Linear in the two normal frame strains; the shear does not enter, since it causes no normal
  // strain in the axes of an orthotropic material.
  const double eps33 = c[0] * eps_p[0][0] + c[1] * eps_p[1][1];
  save->eps33_tdt = eps33;

  double w = 0.;
  // Full double contraction sig^ij eps_ij, so the shear counts twice, through (0,1) and (1,0). It
  // uses the retained stress: with cas_calcul 1 or 2 the energy is that of the kept part.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) w += sig_nat[i][j] * eps_B[i][j];
  energ.Inita(0.);
  // The energy is the total 0.5 sig:eps, not an increment added to the value at t, so the other
  // energy terms are reset to zero first. A stress of 100 with a strain of 0.001 in one direction
  // gives 0.05.
  energ.ChangeEnergieElastique(0.5 * w);

  const double var_surf =
      (e.jacobien_0 != nullptr && e.jacobien_tdt != nullptr && *e.jacobien_0 != 0.) ? *e.jacobien_tdt / *e.jacobien_0
                                                                                     : 1.;
  // For eps33 = -0.1 the standard measures give 1/sqrt(1.2) = 0.913 and the logarithmic ones
  // exp(-0.1) = 0.905. Supported measures give a positive ratio, so a negative value can only be
  // the marker of an unsupported one.
  const double var_epai = Rapport_epaisseur(eps33);
  if (var_epai < 0.)
    KV_ARRET("\nErreur : type de deformation qui n'est pas actuellement pris en compte, type= "
             << Nom_type_deformation(Type_de_deformation()) << calcul_def);
  // Volume ratio as surface ratio times thickness ratio: 1.02 and 0.99 give 1.0098, whose
  // logarithm is about 0.00975.
  const double var_vol = var_surf * var_epai;
  // a vanished or non-finite volume ratio gives no secant: the initial modulus is used
  const double log_var_vol = (var_vol > 0. && std::isfinite(var_vol)) ? std::log(var_vol) : 0.;
  const double trace = sig_mixte[0][0] + sig_mixte[1][1];
  if (cas_calcul == 1)
  {
    // A purely deviatoric stress has no pressure response, so the modulus is set to zero rather
    // than formed from a trace that holds only rounding.
    module_compressibilite = 0.;
  }
  else if (log_var_vol > ConstMath::petit)
  {
    // Secant modulus, mean stress over logarithmic volume change; the mean divides by 3 although
    // only two terms are summed, because the normal stress across the thickness is zero. A trace
    // of 30 with a logarithm of 0.00975 gives about 1026.
    module_compressibilite = trace / 3. / log_var_vol;
  }
  else
  {
    // Each of a, b and c is the sum of one row of the 3D compliance, the strain along one axis
    // under a unit equal stress on all three. The terms nu12/E1, nu13/E1 and nu23/E2 recur because
    // the compliance is symmetric.
    const double a = 1. / p[iE1] - p[inu12] / p[iE1] - p[inu13] / p[iE1];
    const double b = 1. / p[iE2] - p[inu12] / p[iE1] - p[inu23] / p[iE2];
    const double c = 1. / p[iE3] - p[inu13] / p[iE1] - p[inu23] / p[iE2];
    // Reduces to E / (3 (1 - 2 nu)) for an isotropic material: E = 210000 and nu = 0.3 give 1/a =
    // 1/b = 1/c = 525000 and a modulus of 175000.
    module_compressibilite = (1. / a + 1. / b + 1. / c) / 9.;
  }
  // This is 2 G12, the factor between shear stress and tensor shear strain; it is zero when only
  // the spherical part is kept.
  module_cisaillement = (cas_calcul == 2) ? 0. : 2. * p[iG12];
  if (niveau > 4)
  {
    std::cout << "\n eps33= " << eps33 << " var_epai= " << var_epai << " var_surf= " << var_surf;
    std::cout << "\n var_vol=" << var_vol << " log_var_vol= " << log_var_vol << " sigBH.Trace()= " << trace
              << " module_compressibilite= " << module_compressibilite << std::flush;
  }
  if (niveau > 5)
  {
    std::cout << "\n cas_calcul= " << cas_calcul;
    std::cout << "\n sig_abHH :";
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) std::cout << " " << sig_p[i][j];
    double v[3][3];
    if (e.expli == nullptr && metrique.GiB_tdt() != nullptr && TransportRepere::Absolus(*metrique.GiB_tdt(), 2, v))
    {
      MatricesOrtho::Affiche(std::cout, "\n sig_ijHH complet :", sig_nat, 2);
      MatricesOrtho::Affiche_absolu(std::cout, "\n sig en absolu :", sig_nat, v, 2);
    }
    MatricesOrtho::Affiche(std::cout, "\n epsBB=", eps_B, 2);
    MatricesOrtho::Affiche(std::cout, " gijBB_tdt= ", g_B, 2);
    MatricesOrtho::Affiche(std::cout, " gijHH_tdt= ", g_H, 2);
    std::cout << "\n sighh=";
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) std::cout << " " << sig_nat[i][j];
    std::cout << std::flush;
  }
}

void Loi_ortho2D_C_entrainee::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement&, TenseurBB&, TenseurHH&, BaseB&,
                                             BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB& gijBB_tdt,
                                             TenseurHH& gijHH_tdt, Tableau<TenseurBB*>&, double& jacobien_0,
                                             double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                             const EnergieMeca&, double& module_compressibilite,
                                             double& module_cisaillement, const Met_abstraite::Expli_t_tdt& ex)
{
  const char* calcul = " Loi_ortho2D_C_entrainee::Calcul_SigmaHH\n";
  if (epsBB_tdt.Dimension() != 2)
    KV_ARRET("\nErreur : la dimension devrait etre 2 !\n" << calcul);
  // The explicit route supplies its metric record in the expli slot; the stress, energy and moduli
  // then all come from Contrainte, with no variation computed.
  const Entrees e{&epsBB_tdt, &gijBB_tdt, &gijHH_tdt, ex.giH_0, ex.giB_0, &jacobien_0, &jacobien,
                  nullptr,    &ex,        nullptr};
  Contrainte(e, sigHH_tdt, energ, module_compressibilite, module_cisaillement, calcul,
             "\n Loi_ortho2D_C_entrainee::Calcul_SigmaHH (.... ", calcul);
}

void Loi_ortho2D_C_entrainee::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                                  TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                                  TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB&,
                                                  TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                                  Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                                  double& jacobien_0, double& jacobien, Vecteur&,
                                                  TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                                  EnergieMeca& energ, const EnergieMeca&,
                                                  double& module_compressibilite, double& module_cisaillement,
                                                  const Met_abstraite::Impli& ex)
{
  const char* calcul = " Loi_ortho2D_C_entrainee::Calcul_DsigmaHH_tdt\n";
  if (epsBB_tdt.Dimension() != 2)
    KV_ARRET("\nErreur : la dimension devrait etre 2 !\n" << calcul);
  const int nbddl = d_gijBB_tdt.Taille();
  // The loop below indexes every variation table from 1 to nbddl, so the sizes are compared before
  // any work is done.
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n" << calcul);
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl " << nbddl << "\n"
                                                                                          << calcul);
  const Entrees e{&epsBB_tdt, &gijBB_tdt, &gijHH_tdt, ex.giH_0, ex.giB_0, &jacobien_0, &jacobien,
                  &ex,        nullptr,    nullptr};
  // Must run before the loop, which differentiates the state this call leaves in the scratch
  // members. It also clears d_rapport_valide, so a stop or exception on the way leaves the
  // thickness variations marked as unavailable.
  Contrainte(e, sigHH_tdt, energ, module_compressibilite, module_cisaillement, calcul,
             "\n Loi_ortho2D_C_entrainee::Calcul_DsigmaHH_tdt (.... ",
             "\n Loi_ortho2D_C_entrainee::Calcul_DsigmaHH_tdt (... \n");
  // The stress has already been computed and written when a covariant transport stops here; with
  // no degree of freedom the call simply ends without variations.
  if (nbddl > 0 && type_transport != 0)
    KV_ARRET("\n **** cas en attente "
             << "\n Loi_ortho2D_C_entrainee::Calcul_DsigmaHH_tdt (.... "
             << "\n");
  double g_H[3][3], g_B[3][3], eps_B[3][3];
  MatricesOrtho::Lit_HH(gijHH_tdt, g_H, 2);
  MatricesOrtho::Lit_BB(gijBB_tdt, g_B, 2);
  MatricesOrtho::Lit_BB(epsBB_tdt, eps_B, 2);
  const M3& beta = transport.Beta();
  const M3& gamma = transport.Gamma();
  const double G12 = p_pt[iG12];
  const int niveau_ddl = Permet_affichage();
  // d(h/h0) = dr/deps33 (c[0] d eps'11 + c[1] d eps'22)
  if (d_rapport.Taille() != nbddl) d_rapport.Change_taille(nbddl);
  double c[2];
  Coefficients_epaisseur(p_pt, c);
  // Same product as in Contrainte, so r33 is the thickness ratio at the current strain, about
  // which the variations are taken.
  const double r33 = Rapport_epaisseur(c[0] * eps_p[0][0] + c[1] * eps_p[1][1]);
  const bool almansi = Type_de_deformation() == DEFORMATION_STANDART ||
                       Type_de_deformation() == DEFORMATION_POUTRE_PLAQUE_STANDART;
  // For r = (1 - 2 e)^(-1/2) the slope is (1 - 2 e)^(-3/2), which is r cubed; for r = exp(e) it is
  // r itself. At e = -0.1 that is 0.761 and 0.905. When the ratio is the tresgrand marker no slope
  // exists, and the NaN spreads to each term of d_rapport instead of passing for a real value.
  const double dr_de = (r33 < ConstMath::tresgrand) ? (almansi ? r33 * r33 * r33 : r33)
                                                     : std::numeric_limits<double>::quiet_NaN();
  for (int r = 1; r <= nbddl; ++r)
  {
    double dg_B[3][3], dg_H[3][3], deps_B[3][3], dEPS[3][3];
    MatricesOrtho::Lit_BB(*d_gijBB_tdt(r), dg_B, 2);
    MatricesOrtho::Lit_HH(*d_gijHH_tdt(r), dg_H, 2);
    MatricesOrtho::Lit_BB(*d_epsBB(r), deps_B, 2);
    // The natural strain g^ik eps_kl g^lj varies through eps and through both metric factors,
    // which is why dg_H is needed besides deps_B.
    MatricesOrtho::Variation_ddl_naturelle(g_H, dg_H, eps_B, deps_B, dEPS, 2);
    double dbeta[3][3], dgamma[3][3];
    // The carried frame depends on the metric, so its change-of-basis matrices vary with each
    // degree of freedom; leaving them out would make the tangent inconsistent with the stress.
    transport.Variation(dg_B, dbeta, dgamma);
    if (niveau_ddl > 5)
      transport.Affiche_variation(std::cout, dbeta, dgamma);
    double deps_p[3][3], dsig_p[3][3], dsig[3][3];
    MatricesOrtho::Variation_ddl_vers_repere(gamma, dgamma, eps_nat, dEPS, deps_p, 2);
    d_rapport(r) = dr_de * (c[0] * deps_p[0][0] + c[1] * deps_p[1][1]);
    // The moduli are held constant, so the law applied to the strain variation gives the stress
    // variation directly, with the same rig and G12 as the stress.
    Loi_repere_2D(rig, G12, deps_p, dsig_p);
    MatricesOrtho::Variation_ddl_depuis_repere(beta, dbeta, sig_p, dsig_p, dsig, 2);
    // Works in place on dsig, the variation of the complete stress, and needs sig_nat and
    // sig_mixte as Contrainte left them, already reduced by cas_calcul.
    MatricesOrtho::Variation_ddl_partie_retenue(cas_calcul, g_B, dg_B, g_H, dg_H, sig_nat, sig_mixte, dsig, 2);
    MatricesOrtho::Ecrit_HH(dsig, *d_sigHH(r), 2);
  }
  // Set only once each term is filled, since d_Rapport_epaisseur offers the vector on the strength
  // of this flag.
  d_rapport_valide = true;
}

void Loi_ortho2D_C_entrainee::Calcul_dsigma_deps(bool, TenseurHH&, TenseurBB&, TenseurBB& epsBB_tdt, TenseurBB&,
                                                 double&, double&, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                                 EnergieMeca& energ, const EnergieMeca&,
                                                 double& module_compressibilite, double& module_cisaillement,
                                                 const Met_abstraite::Umat_cont& ex)
{
  const char* calcul = " Loi_ortho2D_C_entrainee::Calcul_dsigma_deps\n";
  if (epsBB_tdt.Dimension() != 2)
    KV_ARRET("\nErreur : la dimension devrait etre 2 !\n" << calcul);
  KV_VERIF(ex.gijBB_tdt != nullptr && ex.gijHH_tdt != nullptr,
           "\nErreur : la metrique a t+dt manque !\n" << calcul);
  // Metric and jacobians come from ex, not from the arguments of the same role, which this method
  // leaves unnamed; only the strain is taken from the argument list.
  const Entrees e{&epsBB_tdt, ex.gijBB_tdt, ex.gijHH_tdt, ex.giH_0, ex.giB_0, ex.jacobien_0, ex.jacobien_tdt,
                  nullptr,    nullptr,      &ex};
  Contrainte(e, sigHH_tdt, energ, module_compressibilite, module_cisaillement, calcul, calcul, calcul);

  double g_H[3][3];
  MatricesOrtho::Lit_HH(*ex.gijHH_tdt, g_H, 2);
  const M3& beta = transport.Beta();
  const M3& gamma = transport.Gamma();
  const double G12 = p_pt[iG12];
  double dbeta[3][3][3][3], dgamma[3][3][3][3];
  if (type_transport == 0)
    transport.Derivee_eps(dbeta, dgamma);
  else
  {
    MatricesOrtho::Zero(dbeta, 2);
    MatricesOrtho::Zero(dgamma, 2);
  }
  if (Permet_affichage() > 5)
  {
    // The 2 x 2 stiffness is padded with zeros to the 3 x 3 shape the printing takes; the
    // computation itself still uses rig.
    const double r[3][3] = {{rig[0][0], rig[0][1], 0.}, {rig[1][0], rig[1][1], 0.}, {0., 0., 0.}};
    MatricesOrtho::Affiche_rigidite(std::cout, "\n var_sig_ab_cd_HHBB= ", r, &G12, 2);
  }
  // d eps^ij / d eps_kl = g^ik g^lj - 2 (g^ik eps^lj + eps^ik g^lj)
  double P[3][3][3][3], T[3][3][3][3];
  // The factor -2 comes from d(g^-1) = -g^-1 dg g^-1 with dg = 2 d eps. In one dimension eps^11 =
  // eps/g², whose derivative 1/g² - 4 eps/g³ matches the formula. P then holds the frame strain's
  // derivative, the motion of gamma included through dgamma.
  MatricesOrtho::Variation_vers_repere(g_H, eps_nat, gamma, dgamma, P, 2);
  for (int k = 0; k < 2; ++k)
    for (int l = 0; l < 2; ++l)
    {
      double pe[3][3], ps[3][3];
      // Takes out the frame strain variation for one pair (k,l), so that the same 2D law can be
      // applied to it as to the strain.
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) pe[a][b] = P[a][b][k][l];
      Loi_repere_2D(rig, G12, pe, ps);
      MatricesOrtho::Variation_depuis_repere(beta, dbeta, sig_p, ps, nullptr, k, l, T, 2);
    }
  // Each pass above fills T for a single (k,l), so the tensor is written only after both loops
  // have ended.
  MatricesOrtho::Tangente(T, d_sigma_deps, 2);
}
