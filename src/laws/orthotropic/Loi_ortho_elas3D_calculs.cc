// Stress, variations and fourth-order tangent of the 3D orthotropic elastic law, on plain
// 3 x 3 arrays: nothing is allocated per point.

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "laws/orthotropic/Loi_ortho_elas3D.h"
#include "laws/orthotropic/LectureParametresOrtho.h"
#include "laws/orthotropic/MatricesOrtho.h"
#include "laws/orthotropic/ModulesOrtho.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

// The metric quantities of a computation.
struct Loi_ortho_elas3D::Entrees
{
  // All pointers are borrowed from the caller and live only for one call of Contrainte. The three
  // entry points fill the struct by position, so a change of member order must be repeated in each
  // of them.
  const TenseurBB* epsBB;
  const TenseurBB* gijBB;
  const TenseurHH* gijHH;
  const BaseH* giH_0;
  const BaseB* giB_0;
  // Either Jacobian may be null; Contrainte then takes the volume as unchanged.
  const double* jacobien_0;
  const double* jacobien_tdt;
  // Of these three records exactly one is set by each entry point, which tells the shared code
  // which route it serves.
  const Met_abstraite::Impli* impli;
  const Met_abstraite::Expli_t_tdt* expli;
  const Met_abstraite::Umat_cont* umat;
};

// Raises the strain to eps^ij, takes it to the carried frame, applies the law there and brings the
// stress back before keeping the part chosen by cas_calcul. It also leaves transport, p_pt, rig,
// eps_nat, sig_p, sig_nat and sig_mixte filled, and the two tangent routines differentiate from
// exactly those values. They must therefore call it first, for the same point, with no other point
// computed in between.
void Loi_ortho_elas3D::Contrainte(const Entrees& e, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                  double& module_compressibilite, double& module_cisaillement, const char* calcul,
                                  const char* calcul_cas)
{
  // The cast gives null for a missing record or one of another law. The record is needed even
  // without sortie_post, as it holds the frame of the point.
  auto* save = dynamic_cast<SaveResulLoi_ortho_elas3D*>(saveResul_en_cours);
  KV_VERIF(save != nullptr, "\n *** erreur, le point n'a pas d'enregistrement de la loi orthotrope "
                                << "\n" << calcul);
  const TenseurBB& gBB = *e.gijBB;
  const TenseurHH& gHH = *e.gijHH;
  double g_H[3][3], g_B[3][3], eps_B[3][3];
  MatricesOrtho::Lit_HH(gHH, g_H);
  MatricesOrtho::Lit_BB(gBB, g_B);
  MatricesOrtho::Lit_BB(*e.epsBB, eps_B);
  // eps^ij = g^ik eps_kl g^lj. With a diagonal metric where g^11 = 0.25, eps_11 = 0.04 becomes
  // 0.25 * 0.04 * 0.25 = 0.0025.
  MatricesOrtho::Prod3(g_H, eps_B, g_H, eps_nat);
  // Must precede VersRepere and VersNaturel, which use the change-of-basis matrices computed here.
  transport.Calcul(save->repere, type_transport, e.giH_0, e.giB_0, gBB, gHH, save->repere.Op_Htdt(), *this, calcul);
  transport.VersRepere(eps_nat, eps_p);
  const ModulesOrtho::Metrique metrique{e.impli, e.expli, e.umat};
  const int niveau = Permet_affichage();
  if (niveau > 3)
  {
    transport.Affiche(std::cout, save->repere, e.giH_0, metrique.GiB_tdt(), metrique.GiH_tdt(),
                      type_transport == 0, false);
    transport.Affiche_deformation(std::cout,
                                  {"\n eps_p_BB en g^i: ", "\n eps en absolu :", "\n eps_p_HH en g_i: ",
                                   "\n eps_p_HH en O_p: ", "\n gijHH: "},
                                  eps_B, eps_nat, eps_p, g_B, g_H, metrique.GiH_tdt());
  }
  // Puts the moduli in force in p_pt and their normal stiffness in rig. inv_loi is passed along
  // because it already holds that stiffness when the parameters are constant.
  ModulesOrtho::Au_point_3D(*this, {nb_para, para, fct_para, para_constants, verification_convexite != 0}, metrique,
                            inv_loi, p_pt, rig, calcul);
  // Normal stresses come from rig, shear ones from 2 G eps'. The pointer p_pt + iG12 stands for
  // the array G12, G13, G23: with G12 = 20000 and eps'^12 = 0.001 the shear stress is 40.
  MatricesOrtho::Loi_repere(rig, p_pt + iG12, eps_p, sig_p);
  if (sortie_post)
  {
    // Has to come before the writes below, which go through the pointers of the record.
    save->Cree_locaux();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= i; ++j)
      {
        // Coor counts from 1 and the local arrays from 0. The lower triangle is enough for
        // symmetric tensors. The stress stored is the complete one, whatever cas_calcul is.
        save->eps_loc_HH->Coor(i + 1, j + 1) = eps_p[i][j];
        save->sig_loc_HH->Coor(i + 1, j + 1) = sig_p[i][j];
      }
    for (int p = 0; p < nb_para; ++p) (*save->para_loi)(p + 1) = p_pt[p];
  }
  transport.VersNaturel(sig_p, sig_nat);
  // Reduces sig_nat in place and fills sig_mixte, while sig_p keeps the complete stress that the
  // variations need.
  MatricesOrtho::Partie_retenue(cas_calcul, g_B, g_H, sig_nat, sig_mixte, calcul_cas);
  MatricesOrtho::Ecrit_HH(sig_nat, sigHH_tdt);
  // The double sum runs over all nine terms, so each shear pair counts twice as the contraction
  // sig^ij eps_ij requires. It uses the retained stress, hence the energy follows cas_calcul too.
  double w = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) w += sig_nat[i][j] * eps_B[i][j];
  // The law is elastic: the energy depends on the present strain alone, and the energies at t are
  // not added.
  energ.Inita(0.);
  energ.ChangeEnergieElastique(0.5 * w);
  const double* p = p_pt;
  // A purely deviatoric stress has no volume response, so the bulk modulus is zero.
  if (cas_calcul == 1)
  {
    module_compressibilite = 0.;
  }
  else
  {
    // a, b and c are the strains along the three axes under a unit stress applied equally on all
    // of them. With E = 100000, 50000, 20000 and nu12, nu13, nu23 = 0.2, 0.3, 0.1, a = (1 - 0.2 -
    // 0.3) / 100000 = 5e-6, b = 1.6e-5 and c = 4.5e-5.
    const double a = 1. / p[iE1] - p[inu12] / p[iE1] - p[inu13] / p[iE1];
    const double b = 1. / p[iE2] - p[inu12] / p[iE1] - p[inu23] / p[iE2];
    const double c = 1. / p[iE3] - p[inu13] / p[iE1] - p[inu23] / p[iE2];
    // With those numbers, K0 = (200000 + 62500 + 22222.2) / 9, about 31636.
    const double K0 = (1. / a + 1. / b + 1. / c) * (1. / 3.) * (1. / 3.);
    double K = K0;
    const double log_var_vol =
        (e.jacobien_0 != nullptr && e.jacobien_tdt != nullptr) ? std::log(*e.jacobien_tdt / *e.jacobien_0) : 0.;
    const double trace = sig_mixte[0][0] + sig_mixte[1][1] + sig_mixte[2][2];
    // The secant estimate divides by the logarithm, so it is formed only above petit; a zero, tiny
    // or negative value keeps K0.
    if (log_var_vol > ConstMath::petit)
      K = (trace / 3.) / log_var_vol;
    // An estimate under the bound is replaced by K0, not by the bound itself. For K0 = 31636 and a
    // ratio of 0.01 the limit is about 316, so K = 100 returns 31636. A NaN estimate fails the
    // comparison and gives K0 as well.
    module_compressibilite = (K >= ratio_inf_module_compressibilite * K0) ? K : K0;
  }
  // Two thirds of the sum is twice the mean shear modulus: 20000, 10000 and 2000 give about 21333.
  // A spherical stress has no shear response.
  module_cisaillement = (cas_calcul == 2) ? 0. : (p[iG12] + p[iG13] + p[iG23]) * 2. / 3.;
  if (niveau > 3)
  {
    std::cout << "\n sig_abHH :";
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) std::cout << " " << sig_p[i][j];
    if (e.umat != nullptr)
    {
      MatricesOrtho::Affiche(std::cout, "\n sig_ijHH :", sig_nat);
      double v[3][3];
      // The basis vectors may be absent, hence the null test before they are dereferenced.
      if (metrique.GiB_tdt() != nullptr && TransportRepere::Absolus(*metrique.GiB_tdt(), 3, v))
        MatricesOrtho::Affiche_absolu(std::cout, "\n sig en absolu :", sig_nat, v);
    }
    MatricesOrtho::Affiche(std::cout, "\n epsBB=", eps_B);
    MatricesOrtho::Affiche(std::cout, " gijBB_tdt= ", g_B);
    MatricesOrtho::Affiche(std::cout, " gijHH_tdt= ", g_H);
    std::cout << "\n sighh=";
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) std::cout << " " << sig_nat[i][j];
    std::cout << "\n module_compressibilite= " << module_compressibilite << std::flush;
  }
  if (niveau > 4)
  {
    const double var_vol =
        (e.jacobien_0 != nullptr && e.jacobien_tdt != nullptr) ? *e.jacobien_tdt / *e.jacobien_0 : 1.;
    std::cout << "\n var_vol=" << var_vol << " log_var_vol= " << std::log(var_vol)
              << " sigBH.Trace()= " << sig_mixte[0][0] + sig_mixte[1][1] + sig_mixte[2][2]
              << " module_compressibilite= " << module_compressibilite;
  }
  if (niveau > 5)
    std::cout << "\n cas_calcul= " << cas_calcul << std::flush;
}

// The frame is rebuilt from the initial basis vectors in ex; the basis arguments are left unnamed
// because they are not read.
void Loi_ortho_elas3D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement&, TenseurBB&, TenseurHH&, BaseB&, BaseH&,
                                      TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                      Tableau<TenseurBB*>&, double& jacobien_0, double& jacobien,
                                      TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca&,
                                      double& module_compressibilite, double& module_cisaillement,
                                      const Met_abstraite::Expli_t_tdt& ex)
{
  const char* calcul = " Loi_ortho_elas3D::Calcul_SigmaHH\n";
  // Everything downstream works on 3 x 3 arrays.
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi de comportement orthotrope entrainee Calcul_SigmaHH --- ";
    Signature_pti_encours(std::cout);
  }
  const Entrees e{&epsBB_tdt, &gijBB_tdt, &gijHH_tdt, ex.giH_0, ex.giB_0, &jacobien_0, &jacobien,
                  nullptr,    &ex,        nullptr};
  Contrainte(e, sigHH_tdt, energ, module_compressibilite, module_cisaillement, calcul,
             "\n Loi_ortho_elas3D::Calcul_SigmaHH (.... ");
}

// Computes the stress, then differentiates the same chain once per degree of freedom: natural
// strain, frame strain, frame stress, natural stress. rig and p_pt get no variation, so the moduli
// are held constant, even when they come from functions.
void Loi_ortho_elas3D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                           TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                           TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB&,
                                           TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                           Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                           double& jacobien_0, double& jacobien, Vecteur&, TenseurHH& sigHH_tdt,
                                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca&,
                                           double& module_compressibilite, double& module_cisaillement,
                                           const Met_abstraite::Impli& ex)
{
  const char* calcul = " Loi_ortho_elas3D::Calcul_DsigmaHH_tdt\n";
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n" << calcul);
  // These three arrays may be longer than nbddl, since only the first nbddl entries are used, but
  // a shorter one would be read out of range.
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl " << nbddl << "\n"
                                                                                          << calcul);
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi de comportement orthotrope entrainee Calcul_DsigmaHH_tdt --- ";
    Signature_pti_encours(std::cout);
  }
  const Entrees e{&epsBB_tdt, &gijBB_tdt, &gijHH_tdt, ex.giH_0, ex.giB_0, &jacobien_0, &jacobien,
                  &ex,        nullptr,    nullptr};
  Contrainte(e, sigHH_tdt, energ, module_compressibilite, module_cisaillement, calcul,
             "\n Loi_ortho_elas3D::Calcul_DsigmaHH_tdt (.... ");
  // The loop below needs the variation of a contravariant transport. With no degree of freedom
  // there is nothing to differentiate, so the stress alone is still accepted for a covariant one.
  if (nbddl > 0 && type_transport != 0)
    KV_ARRET("\n **** cas en attente "
             << "\n Loi_ortho_elas3D::Calcul_DsigmaHH_tdt (.... "
             << "\n");
  double g_H[3][3], g_B[3][3], eps_B[3][3];
  MatricesOrtho::Lit_HH(gijHH_tdt, g_H);
  MatricesOrtho::Lit_BB(gijBB_tdt, g_B);
  MatricesOrtho::Lit_BB(epsBB_tdt, eps_B);
  // References into transport, valid for this point until its next Calcul.
  const M3& beta = transport.Beta();
  const M3& gamma = transport.Gamma();
  const int niveau_ddl = Permet_affichage();
  for (int r = 1; r <= nbddl; ++r)
  {
    double dg_B[3][3], dg_H[3][3], deps_B[3][3], dEPS[3][3];
    MatricesOrtho::Lit_BB(*d_gijBB_tdt(r), dg_B);
    MatricesOrtho::Lit_HH(*d_gijHH_tdt(r), dg_H);
    MatricesOrtho::Lit_BB(*d_epsBB(r), deps_B);
    // Product rule on g^ik eps_kl g^lj: both metric factors vary along with the strain.
    MatricesOrtho::Variation_ddl_naturelle(g_H, dg_H, eps_B, deps_B, dEPS);
    double dbeta[3][3], dgamma[3][3];
    transport.Variation(dg_B, dbeta, dgamma);
    if (niveau_ddl > 3)
      transport.Affiche_variation(std::cout, dbeta, dgamma);
    double deps_p[3][3], dsig_p[3][3], dsig[3][3];
    // The frame matrices move with the metric, so dgamma acts on the current eps_nat in addition
    // to gamma acting on dEPS.
    MatricesOrtho::Variation_ddl_vers_repere(gamma, dgamma, eps_nat, dEPS, deps_p);
    // The law is linear in the strain, so the call that gives the stress also turns a strain
    // variation into a stress variation.
    MatricesOrtho::Loi_repere(rig, p_pt + iG12, deps_p, dsig_p);
    MatricesOrtho::Variation_ddl_depuis_repere(beta, dbeta, sig_p, dsig_p, dsig);
    // Works in place on dsig and needs sig_nat and sig_mixte as Contrainte left them; it must run
    // before dsig is written out.
    MatricesOrtho::Variation_ddl_partie_retenue(cas_calcul, g_B, dg_B, g_H, dg_H, sig_nat, sig_mixte, dsig);
    // The tensor must already exist: the law writes into it and does not create it.
    MatricesOrtho::Ecrit_HH(dsig, *d_sigHH(r));
  }
}

void Loi_ortho_elas3D::Calcul_dsigma_deps(bool, TenseurHH&, TenseurBB&, TenseurBB& epsBB_tdt, TenseurBB&, double&,
                                          double&, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                          EnergieMeca& energ, const EnergieMeca&, double& module_compressibilite,
                                          double& module_cisaillement, const Met_abstraite::Umat_cont& ex)
{
  const char* calcul = " Loi_ortho_elas3D::Calcul_dsigma_deps\n";
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  // The metric comes from ex here rather than from arguments, and Contrainte dereferences both
  // pointers.
  KV_VERIF(ex.gijBB_tdt != nullptr && ex.gijHH_tdt != nullptr,
           "\nErreur : la metrique a t+dt manque !\n" << calcul);
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi de comportement orthotrope entrainee Calcul_dsigma_deps --- ";
    Signature_pti_encours(std::cout);
  }
  const Entrees e{&epsBB_tdt, ex.gijBB_tdt, ex.gijHH_tdt, ex.giH_0, ex.giB_0, ex.jacobien_0, ex.jacobien_tdt,
                  nullptr,    nullptr,      &ex};
  Contrainte(e, sigHH_tdt, energ, module_compressibilite, module_cisaillement, calcul, calcul);

  double g_H[3][3];
  MatricesOrtho::Lit_HH(*ex.gijHH_tdt, g_H);
  const M3& beta = transport.Beta();
  const M3& gamma = transport.Gamma();
  double dbeta[3][3][3][3], dgamma[3][3][3][3];
  // Both arrays are read below in either case, so the other branch has to fill them with zeros.
  if (type_transport == 0)
    transport.Derivee_eps(dbeta, dgamma);
  else
  {
    MatricesOrtho::Zero(dbeta);
    MatricesOrtho::Zero(dgamma);
  }
  const int niveau = Permet_affichage();
  if (niveau > 3)
    MatricesOrtho::Affiche_rigidite(std::cout, "\n var_sig_ab_cd_HHBB= ", rig, p_pt + iG12);
  // d eps^ij / d eps_kl = g^ik g^lj - 2 (g^ik eps^lj + eps^ik g^lj)
  double P[3][3][3][3], T[3][3][3][3];
  // P[a][b][k][l] is the derivative of eps'^ab by eps_kl. For an identity metric and eps^11 =
  // 0.01, the natural term 11,11 is 1 - 2 (0.01 + 0.01) = 0.96 before the change of frame.
  MatricesOrtho::Variation_vers_repere(g_H, eps_nat, gamma, dgamma, P);
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l)
    {
      // Loi_repere takes second-order arrays, so the derivative is cut into one strain-like slice
      // per pair kl.
      double pe[3][3], ps[3][3];
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) pe[a][b] = P[a][b][k][l];
      MatricesOrtho::Loi_repere(rig, p_pt + iG12, pe, ps);
      // Fills the kl entries of T from ps and from the change of beta acting on sig_p.
      MatricesOrtho::Variation_depuis_repere(beta, dbeta, sig_p, ps, nullptr, k, l, T);
    }
  // Comes after the double loop because it needs T for all nine pairs kl.
  MatricesOrtho::Tangente(T, d_sigma_deps);
  if (niveau > 3)
    MatricesOrtho::Affiche_tangente(std::cout, "\n au final: d_sigma_depsHHHH= ", d_sigma_deps);
}
