// Uniaxial-stress wrapper: the computation in a frame (V_1, V_2, V_3) given by the caller,
// V_1 the direction of the stress, the unknowns being the transverse strains of the frame;
// its condensed tangent, the ratios from the strain of the frame, the direct computation,
// and the routes that send an ordinary 1D call through it.

#include <cmath>
#include <iostream>

#include "Resolin/ErrResolve_system_lineaire.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "numerics/ErrNonConvergence_Newton.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

const char* const fin_base_CP2 = "\n LoiContraintesPlanesDouble::Calcul_dsigma_deps (...";

// Gives the law's own exchange record back at the end of a computation in a given base,
// whatever way the computation ends.
class RestaureUmatPropre
{
 public:
  RestaureUmatPropre(Met_abstraite::Umat_cont& record, const Met_abstraite::Umat_cont& propre)
    : r(record), p(propre) {}
  // Runs on a normal return and while an exception unwinds alike, so the record does not keep
  // pointers to the metric of a caller that has finished.
  ~RestaureUmatPropre() { r = p; }
  RestaureUmatPropre(const RestaureUmatPropre&) = delete;
  RestaureUmatPropre& operator=(const RestaureUmatPropre&) = delete;

 private:
  Met_abstraite::Umat_cont& r;
  // Held by value: the record to put back is fixed when the guard is built, whatever its source
  // becomes afterwards.
  const Met_abstraite::Umat_cont p;
};

// R = m A m^T on symmetric covariant components.
void Change_base_BB(const Mat_pleine& m, const TenseurBB& A, Tenseur3BB& R)
{
  // The whole product is formed in t before R is written, so A may be the same tensor as R.
  double t[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      double s = 0.;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) s += m(i + 1, k + 1) * A(k + 1, l + 1) * m(j + 1, l + 1);
      t[i][j] = s;
    }
  // The half-sum removes the rounding gap between t_ij and t_ji; one triangle is enough for the
  // symmetric R.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) R.Coor(i, j) = 0.5 * (t[i - 1][j - 1] + t[j - 1][i - 1]);
}

// (D : X)^ij = D^ijkl X_kl.
void Contracte(const Tenseur3HHHH& D, const Tenseur3BB& X, double r[3][3])
{
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      double s = 0.;
      // All nine terms are summed, so an off-diagonal pair of X counts twice. The shear matrix
      // given as X therefore carries a factor 0.5 on each of its two products.
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += D(i, j, k, l) * X(k, l);
      r[i - 1][j - 1] = s;
    }
}

// X_ij A^ij.
double Double_contraction(const Tenseur3BB& X, const double a[3][3])
{
  double s = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) s += X(i, j) * a[i - 1][j - 1];
  return s;
}

// V_a sigma V_b, with the covariant components of V_a and V_b.
double Projection(const BaseB& V, int a, int b, const TenseurHH& sig)
{
  // Covariant components of the vectors meet contravariant stresses, so no metric is needed; with
  // unit vectors the result is the stress component in the frame.
  double s = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) s += V(a)(i) * sig(i, j) * V(b)(j);
  return s;
}

}  // namespace

// Thickness and width ratios from the Almansi strain in the frame P, where 1 - 2e = (l0/l)^2, so
// l/l0 = 1/sqrt(1 - 2e): e33 = 0.18 gives 1/sqrt(0.64) = 1.25. Returns 0 when nothing was limited,
// 1 when a ratio was brought back to a bound, 2 when a strain is too large to be used. The terms
// 13 and 23 are not read, so axis 3 has to be a principal one.
int LoiContraintesPlanesDouble::Calcul_et_Limitation2_h_b(double& hsurh0, const Tenseur3BB& e, double& bsurb0,
                                                          double& jacobien, const double& jacobien_0)
{
  if (DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanesDouble::Limitation2_h_b(.. \n") !=
      DefTransverse::ALMANSI)
    KV_ARRET("\nErreur : type de deformation qui n'est pas actuellement pris en compte, type= "
             << Nom_type_deformation(type_de_deformation) << "\n LoiContraintesPlanesDouble::Limitation2_h_b(.. \n");
  // a strain of 0.5 or more gives no finite ratio
  const double limite = 0.5 - ConstMath::trespetit;
  int c = 0;
  const double e33 = e(3, 3);
  // Written as a negation so that a NaN also lands here. Nothing has been modified yet: hsurh0,
  // bsurb0 and jacobien keep their entry values.
  if (!(e33 < limite))
  {
    if (Permet_affichage() > 0)
      std::cout << "\n LoiContraintesPlanesDouble::Calcul_et_Limitation2_h_b(.."
                << "\n **erreur: la deformation d'epaisseur dans V_a " << e33
                << ") est superieur a 0.5, on ne peut pas s'en servir pour mettre a jour"
                << " la nouvelle epaisseur, on garde donc l'ancienne ";
    return 2;
  }
  double h = 1. / std::sqrt(1. - 2. * e33);
  if (h < mini_hsurh0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention hsurh0 " << h << ", est inferieur a la limite fixee " << mini_hsurh0
                << " on le ramene a la limite ";
    h = mini_hsurh0;
    c = 1;
  }
  if (h > maxi_hsurh0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention hsurh0 " << h << ", est superieur a la limite fixee " << maxi_hsurh0
                << " on le ramene a la limite ";
    h = maxi_hsurh0;
    c = 1;
  }
  hsurh0 = h;
  // Principal strains in the plane (1,2) by Mohr's circle, centre m and radius rho, so lI >= lII.
  // With e11 = 0.18, e22 = -0.06 and no shear, m = 0.06 and rho = 0.12, giving lI = 0.18 and lII =
  // -0.06.
  const double m = 0.5 * (e(1, 1) + e(2, 2));
  const double rho = std::sqrt((e(2, 2) - m) * (e(2, 2) - m) + e(1, 2) * e(1, 2));
  double lI = m + rho, lII = m - rho;
  bool inutilisable = false;
  if (!(lI < limite))
  {
    if (Permet_affichage() > 0)
      std::cout << "\n LoiContraintesPlanesDouble::Calcul_et_Limitation2_h_b(.."
                << "\n **erreur: la deformation eps'_I  " << lI
                << ") est superieur a 0.5, on ne peut pas s'en servir pour mettre a jour" << " la variation de volume ";
    lI = limite;
    c = 2;
    inutilisable = true;
  }
  if (!(lII < limite))
  {
    if (Permet_affichage() > 0)
      std::cout << "\n LoiContraintesPlanesDouble::Calcul_et_Limitation2_h_b(.."
                << "\n **erreur: la deformation eps'_II  " << lII
                << ") est superieur a 0.5, on ne peut pas s'en servir pour mettre a jour" << " la variation de volume ";
    lII = limite;
    c = 2;
    inutilisable = true;
  }
  // The width follows the principal strain closest to axis 2: the smaller one when e11 > e22, the
  // larger one otherwise. In the example above b = 1/sqrt(1.12), about 0.945. After an unusable
  // strain the old ratio is kept, but still held within its bounds.
  double b = bsurb0;
  if (c <= 1)
    b = (e(1, 1) > e(2, 2)) ? 1. / std::sqrt(1. - 2. * lII) : 1. / std::sqrt(1. - 2. * lI);
  if (b < mini_bsurb0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention bsurb0 " << b << ", est inferieur a la limite fixee " << mini_bsurb0
                << " on le ramene a la limite ";
    b = mini_bsurb0;
    // The max keeps a code 2 from being lowered to 1.
    c = std::max(1, c);
  }
  if (b > maxi_bsurb0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention bsurb0 " << b << ", est superieur a la limite fixee " << maxi_bsurb0
                << " on le ramene a la limite ";
    b = maxi_bsurb0;
    c = std::max(1, c);
  }
  bsurb0 = b;
  // The volume uses the strains themselves, so a ratio held at its bound does not alter the
  // jacobian; with an unusable strain the entry value stays.
  if (!inutilisable)
    jacobien = jacobien_0 / std::sqrt((1. - 2. * e33) * (1. - 2. * lI) * (1. - 2. * lII));
  return c;
}

// Condenses the 3D tangent on e11. The stresses 22, 33 and 12 must stay zero, so r + M x = 0 gives
// the transverse strains x per unit of e11, and k = dsig11/de11 follows. For isotropic elasticity
// with both Lame coefficients equal to 1, M has the rows (3,1,0), (1,3,0), (0,0,1) and r =
// (1,1,0); then x = (-0.25,-0.25,0) and k = 3 - 0.5 = 2.5, which is Young's modulus.
void LoiContraintesPlanesDouble::Calcul2_dsigma_deps(TenseurHHHH& d_sigma_deps)
{
  double S11[3][3], S[3][3][3];
  Contracte(d_sigma_deps_3D, V1V1_BB, S11);
  for (int m = 0; m < 3; ++m) Contracte(d_sigma_deps_3D, VhVg_BB(m + 1), S[m]);
  double r[3], M[3][3];
  for (int m = 0; m < 3; ++m)
  {
    r[m] = Double_contraction(VhVg_BB(m + 1), S11);
    for (int n = 0; n < 3; ++n) M[m][n] = Double_contraction(VhVg_BB(m + 1), S[n]);
  }
  const double det = M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                     M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                     M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
  // The negated test also stops a NaN determinant, and the throw comes before d_sigma_deps is
  // touched.
  if (!(std::fabs(det) > ConstMath::trespetit))
  {
    std::cout << "\n erreur: matrice singuliere, LoiContraintesPlanesDouble::Calcul2_dsigma_deps(...";
    throw ErrResolve_system_lineaire(1);
  }
  double inv[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // Cofactor inverse with cyclic indices: the modulo carries the sign, so no alternating
      // factor is needed. For i = 0 and j = 1 it gives (M21 M02 - M22 M01) / det.
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      inv[i][j] = (M[i1][j1] * M[i2][j2] - M[i1][j2] * M[i2][j1]) / det;
    }
  double x[3];
  for (int i = 0; i < 3; ++i) x[i] = -(inv[i][0] * r[0] + inv[i][1] * r[1] + inv[i][2] * r[2]);
  double cond[3][3];
  // x[2] stands for twice e12, because S[2] is built on a half-sum; M and r follow the same
  // convention, so k is not affected.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) cond[i][j] = S11[i][j] + x[0] * S[0][i][j] + x[1] * S[1][i][j] + x[2] * S[2][i][j];
  const double k = Double_contraction(V1V1_BB, cond);
  if (Permet_affichage() > 7)
    std::cout << "\n d_sigP11_depsP11_HHHH " << k;
  // Back to the base g_i: the tangent acts along V_1 alone, so it is k times four contravariant
  // components of V_1. With V_1 at 45 degrees in an orthonormal base, each of the sixteen
  // components in the plane (1,2) is k/4. The product is symmetric in (i,j) and in (kk,l), so the
  // loops stay on one triangle of each.
  d_sigma_deps.Inita(0.);
  const CoordonneeH& A = (*ViH_3D)(1);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      for (int kk = 1; kk <= 3; ++kk)
        for (int l = 1; l <= kk; ++l) d_sigma_deps.Change(i, j, kk, l, k * A(i) * A(j) * A(kk) * A(l));
}

// ------------------------------------------------------------------ call-backs

Vecteur& LoiContraintesPlanesDouble::Residu_constitutif_3D(const double&, const Vecteur& x, int& err)
{
  // Residual for the Newton: x holds the strains 22, 33 and 12 of the frame P, e11 stays as
  // Calcul_dsigma_deps set it, and the residual is the stresses 22, 33 and 12 in the same order.
  // Each call also leaves the strains, stresses and ratios of its x in the members, and the caller
  // reads them there once the iterations are over.
  SaveCP2& save = Save_en_cours();
  err = 1;
  eps_P_BB.Coor(2, 2) = x(1);
  eps_P_BB.Coor(3, 3) = x(2);
  eps_P_BB.Coor(1, 2) = x(3);
  eps_P_BB.Coor(1, 3) = 0.;
  eps_P_BB.Coor(2, 3) = 0.;
  if (Permet_affichage() > 4)
    std::cout << "\n eps_P_BB (dans Va) avant limitation : " << eps_P_BB;
  const int c = Calcul_et_Limitation2_h_b(save.hsurh0, eps_P_BB, save.bsurb0, jacobien_tdt_3D, jacobien_0_3D);
  if (c != 0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n LoiContraintesPlanesDouble::Residu_constitutif_3D(... " << std::endl;
    // A bounded ratio gives -1 and an unusable strain 0, against 1 when no limit was met; the
    // stresses are computed in all three cases.
    err = c - 2;
  }
  Deformations_3D_depuis_P(save, "\n LoiContraintesPlanesDouble::Residu_constitutif_3D(...");
  Appel_interne_umat(save);
  residu_3D(1) = Projection(*ViB_3D, 2, 2, sig_HH_3D);
  residu_3D(2) = Projection(*ViB_3D, 3, 3, sig_HH_3D);
  residu_3D(3) = Projection(*ViB_3D, 1, 2, sig_HH_3D);
  return residu_3D;
}

Mat_abstraite& LoiContraintesPlanesDouble::Mat_tangente_constitutif_3D(const double& alpha, const Vecteur& x,
                                                                       Vecteur& residu_out, int& err)
{
  // The residual comes first because it calls the inner law at x, on which the tangent contracted
  // below depends.
  Residu_constitutif_3D(alpha, x, err);
  residu_out = residu_3D;
  der_residu_3D.Initialise(0.);
  double S[3][3][3];
  for (int n = 0; n < 3; ++n) Contracte(d_sigma_deps_3D, VhVg_BB(n + 1), S[n]);
  for (int i = 1; i <= 3; ++i)
  {
    der_residu_3D(i, 1) = Double_contraction(VhVg_BB(i), S[0]);
    der_residu_3D(i, 2) = Double_contraction(VhVg_BB(i), S[1]);
    // e12 enters the strain as 12 and as 21, while VhVg_BB(3) carries a half-sum: a change of 0.01
    // in e12 moves the strain by 0.02 VhVg_BB(3), hence the factor 2 on this column. The third row
    // has no such factor, since its residual is the stress 12 itself.
    der_residu_3D(i, 3) = 2. * Double_contraction(VhVg_BB(i), S[2]);
  }
  return der_residu_3D;
}

// The 3D strain from the one in the frame P, its increment and rate from t (lieu: where, for
// the time-step message), then the invariants.
void LoiContraintesPlanesDouble::Deformations_3D_depuis_P(const SaveCP2& save, const char* lieu)
{
  // The columns of beta are the covariant components of the V_k, so this undoes the projection by
  // beta_prim, provided the frame is orthonormal.
  Change_base_BB(beta, eps_P_BB, eps_BB_3D);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) delta_eps_BB_3D.Coor(i, j) = eps_BB_3D(i, j) - (*save.eps_mecaBB_t)(i, j);
  // Zeroed before the rate is formed, so the rate has no 13 and 23 terms either; eps_BB_3D itself
  // is not changed.
  delta_eps_BB_3D.Coor(1, 3) = 0.;
  delta_eps_BB_3D.Coor(2, 3) = 0.;
  const double unSurDeltat = DefTransverse::Inverse_pas_de_temps(lieu);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) Deps_BB_3D.Coor(i, j) = delta_eps_BB_3D(i, j) * unSurDeltat;
  Calcul_invariants_et_def_cumul();
}

// ------------------------------------------------------------------ direct computation

void LoiContraintesPlanesDouble::Cal_avec_perturbation2()
{
  // Direct computation, without iterations: the transverse strains 22, 33 and 12 are those reached
  // at t, e11 comes from the current kinematics, and the inner law is called once. Nothing here
  // brings the transverse stresses to zero.
  SaveCP2& save = Save_en_cours();
  Change_base_BB(beta_prim, *save.eps_mecaBB_t, eps_P_BB);
  eps_P_BB.Coor(1, 1) = 0.;
  eps_P_BB.Coor(1, 3) = 0.;
  eps_P_BB.Coor(2, 3) = 0.;
  Deps_P_BB.Coor(1, 1) = 0.;
  delta_eps_P_BB.Coor(1, 1) = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      // gamma(i,1) is the contravariant component i of V_1, so each sum projects a tensor on V_1
      // twice. The components 11 were cleared above because the sums accumulate into them.
      const double cc = gamma(i, 1) * gamma(j, 1);
      eps_P_BB.Coor(1, 1) += (*epsBB_tdt_cin)(i, j) * cc;
      Deps_P_BB.Coor(1, 1) += (*DepsBB_cin)(i, j) * cc;
      delta_eps_P_BB.Coor(1, 1) += (*delta_epsBB_cin)(i, j) * cc;
    }
  const int c = Calcul_et_Limitation2_h_b(save.hsurh0, eps_P_BB, save.bsurb0, jacobien_tdt_3D, jacobien_0_3D);
  if (c != 0 && Permet_affichage() > 3)
    std::cout << "\n LoiContraintesPlanesDouble::Cal_avec_perturbation2(... ";
  Deformations_3D_depuis_P(save, "\n LoiContraintesPlanesDouble::Cal_avec_perturbation2(...");
  jacobien_0_3D = *umat_cont_3D.jacobien_0;
  // The Almansi strain is half the change of metric, so g = g0 + 2e and the jacobian is sqrt(det
  // g); this replaces the value set by the limitation above. From an orthonormal initial base, e11
  // = 0.105 alone gives g11 = 1.21 and a jacobian of 1.1.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) mat_gijBB_perturb(i, j) = 2. * eps_BB_3D(i, j) + (*umat_cont_3D.gijBB_0)(i, j);
  jacobien_tdt_3D = std::sqrt(std::fabs(mat_gijBB_perturb.Determinant()));
  Appel_interne_umat(save);
  // Same order as the unknowns of the Newton, so def_P reads alike whichever way it was obtained.
  save.def_P(1) = eps_P_BB(2, 2);
  save.def_P(2) = eps_P_BB(3, 3);
  save.def_P(3) = eps_P_BB(1, 2);
  *save.eps_mecaBB = eps_BB_3D;
  *save.eps_P_mecaBB = eps_P_BB;
}

// ------------------------------------------------------------------ computation in a given base

void LoiContraintesPlanesDouble::Calcul_dsigma_deps(bool, const BaseB* ViB, const BaseH* ViH,
                                                    const TenseurHH& sigHH_t, const TenseurBB& DepsBB,
                                                    const TenseurBB& epsBB_tdt, const TenseurBB& delta_epsBB,
                                                    double& jacobien_0, double&, TenseurHH& sigHH_tdt,
                                                    TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
                                                    const EnergieMeca&, double& module_compressibilite,
                                                    double& module_cisaillement, const Met_abstraite::Umat_cont& ex)
{
  module_cisaillement = module_compressibilite = 0.;
  energ.Inita(0.);
  if (Permet_affichage() > 5)
    std::cout << "\n  LoiContraintesPlanesDouble::Calcul_dsigma_deps(...";
  KV_VERIF(ViB->Dimension() == 3 && ViH->Dimension() == 3,
           "\n***Erreur : la dimension de la base ViB = " << ViB->Dimension() << " ou la dimension de la base ViH = "
                                                          << ViH->Dimension()
                                                          << " est different de 3, on ne peut pas continuer ! "
                                                          << "\n  LoiContraintesPlanesDouble::Calcul_dsigma_deps(...");
  KV_VERIF(ViB->NbVecteur() == 3 && ViH->NbVecteur() == 3,
           "\n***Erreur : le nombre de vecteur de la base ViB = "
               << ViB->NbVecteur() << " ou le nombre de vecteur de la base ViH = " << ViH->NbVecteur()
               << " est different de 3,  on ne peut pas continuer ! "
               << "\n  LoiContraintesPlanesDouble::Calcul_dsigma_deps(...");
  KV_VERIF(ex.giB_0 != nullptr && ex.giB_0->Dimension() == 3,
           "\n***Erreur : la dimension de la base ex.giB_0 = "
               << (ex.giB_0 != nullptr ? ex.giB_0->Dimension() : 0)
               << " du conteneur Umat, est different de 3, on ne peut pas continuer ! "
               << "\n  LoiContraintesPlanesDouble::Calcul_dsigma_deps(...");
  KV_VERIF(ex.giB_0->NbVecteur() == 3, "\n***Erreur : le nombre de vecteur de la base ex.giB_0 = "
                                           << ex.giB_0->NbVecteur()
                                           << " du conteneur Umat est different de 3,  on ne peut pas continuer ! "
                                           << "\n  LoiContraintesPlanesDouble::Calcul_dsigma_deps(...");
  SaveCP2& save = Save_en_cours();
  // On the first passage the strains and def_P have no storage yet. This has to stay ahead of the
  // projection below, which dereferences eps_mecaBB_t.
  if (!save.eps_mecaBB)
    save.Creation_def_mecanique();
  if (save.def_P.Taille() != 3)
  {
    save.def_P.Change_taille(3);
    save.def_P_t.Change_taille(3);
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      // The rows are the V_i, contravariant in beta_prim and covariant in gamma_prim; gamma and
      // beta are their transposes. beta_prim brings a strain into the frame, beta brings it back.
      beta_prim(i, j) = (*ViH)(i)(j);
      gamma_prim(i, j) = (*ViB)(i)(j);
    }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      gamma(i, j) = beta_prim(j, i);
      beta(i, j) = gamma_prim(j, i);
    }
  epsBB_tdt_cin = &epsBB_tdt;
  DepsBB_cin = &DepsBB;
  delta_epsBB_cin = &delta_epsBB;
  // Starting state in the frame: the strain at t, whose component 11 is then replaced by the
  // current one. The Newton leaves that component fixed and moves only 22, 33 and 12.
  Change_base_BB(beta_prim, *save.eps_mecaBB_t, eps_P_BB);
  eps_P_BB.Coor(1, 1) = Deps_P_BB.Coor(1, 1) = delta_eps_P_BB.Coor(1, 1) = 0.;
  for (int k = 1; k <= 3; ++k)
    for (int l = 1; l <= 3; ++l)
    {
      const double cc = gamma(k, 1) * gamma(l, 1);
      eps_P_BB.Coor(1, 1) += epsBB_tdt(k, l) * cc;
      Deps_P_BB.Coor(1, 1) += DepsBB(k, l) * cc;
      delta_eps_P_BB.Coor(1, 1) += delta_epsBB(k, l) * cc;
    }
  sig_HH_t_3D = sigHH_t;
  // the record refers to the caller's metric for the call only
  const RestaureUmatPropre garde(umat_cont_3D, Umat_propre());
  umat_cont_3D = ex;
  jacobien_tdt_1D = *ex.jacobien_tdt;
  Contexte_interne(save);
  ViB_3D = ViB;
  ViH_3D = ViH;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
    {
      V1V1_BB.Coor(i, j) = (*ViB)(1)(i) * (*ViB)(1)(j);
      // ind_g and ind_h must give the pairs in the order of the unknowns, 22, 33, 12: the
      // residual, its derivative and the condensation all rely on it.
      for (int m = 0; m < 3; ++m)
        VhVg_BB(m + 1).Coor(i, j) = 0.5 * ((*ViB)(ind_g[m])(i) * (*ViB)(ind_h[m])(j) +
                                           (*ViB)(ind_g[m])(j) * (*ViB)(ind_h[m])(i));
    }
  // The residual overwrites hsurh0 and bsurb0 at each trial, so the entry values are set aside for
  // the direct computation.
  const double h_entree = save.hsurh0, b_entree = save.bsurb0;
  jacobien_0_3D = jacobien_0;
  // Formed before the limitation call below, which writes to h_tsurh0 and b_tsurb0. When the
  // caller gives no jacobian at t, the initial one is used.
  jacobien_t_3D = save.h_tsurh0 * (ex.jacobien_t != nullptr ? *ex.jacobien_t : jacobien_0) * save.b_tsurb0;
  bool newton = false;
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    sig_HH_3D = sigHH_tdt;
    // Resized only when the size differs, because the counts are accumulated from one call to the
    // next.
    if (sortie_post && save.indicateurs_resolution.Taille() != 2)
      save.indicateurs_resolution.Change_taille(2);
    val_initiale_3D.Zero();
    if (Calcul_et_Limitation2_h_b(save.h_tsurh0, eps_P_BB, save.b_tsurb0, jacobien_tdt_3D, jacobien_0_3D) != 0 &&
        Permet_affichage() > 3)
      std::cout << "\n pb limitation val initiales: LoiContraintesPlanesDouble::Calcul_dsigma_deps(... ";
    try
    {
      residu_3D.Zero();
      der_residu_3D.Initialise(0.);
      Tolerances_pilotees(nullptr, nullptr, &ex);
      int nb_incr_total = 0, nb_iter_total = 0;
      // the solver's matrix at the root is the tangent matrix itself
      newton = algo_newton_equadiff.Newton_raphson(*this, &LoiContraintesPlanesDouble::Residu_constitutif_3D,
                                                   &LoiContraintesPlanesDouble::Mat_tangente_constitutif_3D,
                                                   val_initiale_3D, racine_3D, der_residu_3D, nb_incr_total,
                                                   nb_iter_total, maxi_delta_var_eps_sur_iter_pour_Newton);
      if (sortie_post)
      {
        save.indicateurs_resolution(1) += nb_incr_total;
        save.indicateurs_resolution(2) += nb_iter_total;
      }
      // A root that is not finite counts as a failure, even if the solver reported success.
      if (!newton || !std::isfinite(racine_3D.Max_val_abs()))
      {
        newton = false;
        if (Permet_affichage() > 0)
        {
          std::cout << "\n**>> non convergence sur l'algo de la resolution de (sigma.V_2=0, sigma.V_3=0),\n";
          if (ptintmeca_en_cours != nullptr)
            ptintmeca_en_cours->Signature();
          std::cout << ", nb_incr_total=" << nb_incr_total << ", nb_iter_total=" << nb_iter_total
                    << ", val obtenues:" << "\n eps_P(2,2)= " << racine_3D(1) << ", " << " eps_P(3,3)= " << racine_3D(2)
                    << ", " << " eps_P(1,2)= " << racine_3D(3) << "\n precedentes: " << (*save.eps_mecaBB_t)(2, 2)
                    << ", " << (*save.eps_mecaBB_t)(3, 3) << ", " << (*save.eps_mecaBB_t)(1, 2)
                    << "\n dernier_residu: " << residu_3D(1) << ", " << residu_3D(2) << ", " << residu_3D(3)
                    << fin_base_CP2;
        }
      }
    }
    catch (ErrNonConvergence_Newton&)
    {
      if (Permet_affichage() > 0)
        std::cout << "\n erreur de non convergence avec l'algo de la resolution de"
                  << " (sig'22, sig'33, sig'12)=(0,0,0) " << " on obtient une valeur infinie  ou NaN "
                  << "\n dernier_residu: " << residu_3D(1) << ", " << residu_3D(2) << ", " << residu_3D(3)
                  << fin_base_CP2;
      newton = false;
    }
    catch (...)
    {
      // Comes before anything else, so that an exception it passes on is not turned into a plain
      // non convergence.
      RelanceSiSortie(false);
      if (Permet_affichage() > 0)
        std::cout << "\n erreur non identifiee sur l'algo de la resolution de "
                  << " (sig'22, sig'33, sig'12)=(0,0,0) " << "\n dernier_residu: " << residu_3D(1) << ", "
                  << residu_3D(2) << ", " << residu_3D(3) << fin_base_CP2;
      newton = false;
    }
    if (!newton)
    {
      // the caller's base and strains are referred to for this call only
      ViB_3D = nullptr;
      ViH_3D = nullptr;
      epsBB_tdt_cin = DepsBB_cin = delta_epsBB_cin = nullptr;
      // The block below stores the root without testing newton again, so it counts on this call
      // leaving by an exception; the guard then puts umat_cont_3D back during the unwinding.
      Echec_newton_local();
    }
    {
      save.def_P = racine_3D;
      *save.eps_mecaBB = eps_BB_3D;
      *save.eps_P_mecaBB = eps_P_BB;
      module_compressibilite = module_compressibilite_CP2;
      module_cisaillement = module_cisaillement_CP2;
      sigHH_tdt = sig_HH_3D;
      // Reads ViH_3D and the 3D tangent of the last inner call, so it must come before the
      // pointers are reset at the end.
      Calcul2_dsigma_deps(d_sigma_deps);
      if (Permet_affichage() > 5)
        std::cout << "\n def_P(2,2) " << save.def_P(1) << " def_P(3,3) " << save.def_P(2) << " def_P(1,2) "
                  << save.def_P(3) << "\n hsurh0= " << save.hsurh0 << " bsurb0= " << save.bsurb0;
    }
  }
  if (!newton)
  {
    // Direct route: the ratios go back to their entry values, and the tangent handed out is the
    // full 3D one, without condensation.
    sig_HH_3D.Inita(0.);
    save.hsurh0 = h_entree;
    save.bsurb0 = b_entree;
    Cal_avec_perturbation2();
    module_compressibilite = module_compressibilite_CP2;
    module_cisaillement = module_cisaillement_CP2;
    sigHH_tdt = sig_HH_3D;
    d_sigma_deps = d_sigma_deps_3D;
  }
  *save.l_sigoHH = sig_HH_3D;
  Calcul_invariants_et_def_cumul();
  // On the 1D routes the caller passes save.l_energ itself as energ, and this is then a
  // self-assignment.
  energ = save.l_energ;
  // Comes after the inner law, whose compressibility modulus it takes as input.
  if (type_de_contrainte == PERTURBATION)
    Calcul_eps_trans_parVarVolume(jacobien_0, module_compressibilite, *ex.jacobien_tdt, *ex.gijBB_tdt);
  // These pointers refer to arguments of this call; they are cleared so that no later call reads
  // them once their targets are gone.
  ViB_3D = nullptr;
  ViH_3D = nullptr;
  epsBB_tdt_cin = DepsBB_cin = delta_epsBB_cin = nullptr;
  LibereTenseur();
  LibereTenseurQ();
}

// ------------------------------------------------------------------ 1D routes through the given base

void LoiContraintesPlanesDouble::Base_locale_propre()
{
  // Builds the frame from the g_k. Each vector is normalised but not made orthogonal to the
  // others, so the frame is orthonormal only if the g_k are mutually orthogonal, and none may have
  // zero length. Vi_B first serves as scratch for Cartesian components, which the second loop
  // reads before the last one overwrites them: the three loops cannot be reordered.
  for (int k = 1; k <= 3; ++k)
  {
    double n = 0.;
    for (int c = 1; c <= 3; ++c) n += giB_tdt_3D(k)(c) * giB_tdt_3D(k)(c);
    n = std::sqrt(n);
    for (int c = 1; c <= 3; ++c) Vi_B.CoordoB(k)(c) = giB_tdt_3D(k)(c) / n;
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      double s = 0.;
      // The contravariant component j of V_i is its scalar product with the dual vector g^j. With
      // orthogonal vectors and g_1 of length 2, g^1 has length 0.5 and V_1 gets the single
      // component 0.5.
      for (int c = 1; c <= 3; ++c) s += Vi_B(i)(c) * giH_tdt_3D(j)(c);
      Vi_H.CoordoH(i)(j) = s;
    }
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i)
    {
      double s = 0.;
      for (int j = 1; j <= 3; ++j) s += gijBB_t_3D(i, j) * Vi_H(k)(j);
      Vi_B.CoordoB(k)(i) = s;
    }
}

void LoiContraintesPlanesDouble::Debut_route_locale(const TenseurHH& sigHH_t, const TenseurHH& sigHH,
                                                    EnergieMeca& energ, double& module_compressibilite,
                                                    double& module_cisaillement)
{
  module_compressibilite = module_cisaillement = 0.;
  energ.Inita(0.);
  // The 1D stresses become 3D tensors with the component 11 alone; all others start from zero.
  sig_t_route.Inita(0.);
  sig_t_route.Coor(1, 1) = sigHH_t(1, 1);
  sig_route.Inita(0.);
  sig_route.Coor(1, 1) = sigHH(1, 1);
}

void LoiContraintesPlanesDouble::Calcul_route_locale(bool en_base_orthonormee, SaveCP2& save,
                                                     const EnergieMeca& energ_t, double& module_compressibilite,
                                                     double& module_cisaillement)
{
  Base_locale_propre();
  // Copies are needed here: Calcul_dsigma_deps keeps pointers to its strain arguments while it
  // rewrites eps_BB_3D, delta_eps_BB_3D and Deps_BB_3D, so passing those members directly would
  // change its input during the computation.
  Deps_route = Deps_BB_3D;
  eps_route = eps_BB_3D;
  delta_eps_route = delta_eps_BB_3D;
  // Local copies as well, since the call also writes to the two members they come from.
  double J0 = jacobien_0_3D, J = jacobien_tdt_3D;
  umat_route = Umat_propre();
  Calcul_dsigma_deps(en_base_orthonormee, &Vi_B, &Vi_H, sig_t_route, Deps_route, eps_route, delta_eps_route, J0, J,
                     sig_route, d_sigma_deps_route, save.l_energ, energ_t, module_compressibilite, module_cisaillement,
                     umat_route);
}

void LoiContraintesPlanesDouble::Passage_Calcul_1D_3D_dsigma_deps(
    bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
    double& jacobien_0, double& jacobien, TenseurHH& sigHH, TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
    const EnergieMeca& energ_t, double& module_compressibilite, double& module_cisaillement,
    const Met_abstraite::Umat_cont& ex)
{
  if (Permet_affichage() > 7)
    std::cout << "\n LoiContraintesPlanesDouble::Passage_Calcul_1D_3D_dsigma_deps";
  SaveCP2& save = Save_en_cours();
  Debut_route_locale(sigHH_t, sigHH, energ, module_compressibilite, module_cisaillement);
  // The order matters: Calcul_route_locale builds its frame from the 3D metric and copies the 3D
  // strains, so both conversions must come first.
  Passage_metrique_ordre1_vers_3(ex);
  Passage_deformation_volume_ordre1_vers_3(DepsBB, epsBB_tdt, nullptr, delta_epsBB, jacobien_0, jacobien, nullptr,
                                           ex.jacobien_t != nullptr ? *ex.jacobien_t : jacobien);
  Calcul_route_locale(en_base_orthonormee, save, energ_t, module_compressibilite, module_cisaillement);
  sigHH.Coor(1, 1) = sig_route(1, 1);
  energ = save.l_energ;
  d_sigma_deps.Inita(0.);
  // Only 1111 goes back to the 1D caller. After a converged Newton it is k times the fourth power
  // of the component 1 of V_1: with g_1 of length 2 that component is 0.5 and the result is k/16.
  d_sigma_deps.Change(1, 1, 1, 1, d_sigma_deps_route(1, 1, 1, 1));
}

void LoiContraintesPlanesDouble::Passage_Calcul_1D_3D_dsigma_DsigmaHH_tdt(
    TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
    double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
    double& module_compressibilite, double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  if (Permet_affichage() > 7)
    std::cout << "\n LoiContraintesPlanesDouble::Passage_Calcul_1D_3D_dsigma_DsigmaHH_td";
  SaveCP2& save = Save_en_cours();
  Debut_route_locale(sigHH_t, sigHH_tdt, energ, module_compressibilite, module_cisaillement);
  Passage_metrique_ordre1_vers_3(ex);
  Passage_deformation_volume_ordre1_vers_3(DepsBB, epsBB_tdt, nullptr, delta_epsBB, jacobien_0, jacobien, nullptr,
                                           ex.jacobien_t != nullptr ? *ex.jacobien_t : jacobien);
  // This route has no energy at t among its arguments, so it is copied from the record.
  const EnergieMeca energ_t = save.l_energ_t;
  Calcul_route_locale(false, save, energ_t, module_compressibilite, module_cisaillement);
  sigHH_tdt.Coor(1, 1) = sig_route(1, 1);
  energ = save.l_energ;
  // Chain rule for each degree of freedom, through the strain 11 alone: a tangent of 200 and a
  // strain derivative of 0.01 give 2. d_epsBB must have at least as many entries as d_sigHH.
  for (int l = 1; l <= d_sigHH.Taille(); ++l)
    d_sigHH(l)->Coor(1, 1) = d_sigma_deps_route(1, 1, 1, 1) * (*d_epsBB(l))(1, 1);
}
