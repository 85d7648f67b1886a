// Computations of the law through a UMAT: the implicit stress and its variations, the
// exchange of one point, the moduli estimates and the Young modulus probe.

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"
#include "kinematics/Deformation.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"
#include "umat/Loi_Umat.h"

namespace {

// Releases the temporary tensors of the pools on every exit.
struct Loi_umat_liberation
{
  // Runs on a return and on an exception alike, which matters because Calcul_par_tubes throws when
  // the reply is not finite. A nested call has its own guard, so the pools are already released
  // when it comes back: no pooled temporary may be kept across Calcul_dsigma_deps.
  ~Loi_umat_liberation()
  {
    LibereTenseur();
    LibereTenseurQ();
  }
};

// Cross product of the first two vectors of a base of dimension 3.
void Loi_umat_normale(const BaseB& b, CoordonneeB& n)
{
  // The length is the area of the parallelogram and is not brought to 1: (2,0,0) and (0,3,0) give
  // (0,0,6). The vectors need three components, and n must not be one of the two vectors, since it
  // is written while they are still read.
  const CoordonneeB& a = b(1);
  const CoordonneeB& c = b(2);
  n(1) = a(2) * c(3) - a(3) * c(2);
  n(2) = a(3) * c(1) - a(1) * c(3);
  n(3) = a(1) * c(2) - a(2) * c(1);
}

double Loi_umat_norme(const CoordonneeB& n)
{
  double s = 0.;
  for (int i = 1; i <= n.Dimension(); i++)
    s += n(i) * n(i);
  return std::sqrt(s);
}

// The convected tangent C (dsigma^ij / deps_kl of the natural components, both following
// the material) from the tangent D of an orthonormal-frame computation, all in the
// Cartesian frame of t+dt. D is taken at that frame held fixed, where a strain variation
// moves the initial metric (g0 = I - 2 eps); moving the current metric instead is the same
// state seen in coordinates changed by I + deps, hence
//   C : deps = D : (deps - deps.eps - eps.deps) - (deps.sigma + sigma.deps).
// Exact for a law whose stress follows the current strain (hyperelastic, ISOELAS).
void Loi_umat_tangente_convectee(const TenseurHH& sig, const TenseurBB& eps, const TenseurHHHH& D, TenseurHHHH& C)
{
  // Both triangles are copied because the products below run over full rows and columns.
  double s[3][3], e[3][3];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
    {
      s[i][j] = sig(i + 1, j + 1);
      e[i][j] = eps(i + 1, j + 1);
    }
  for (int k = 0; k < 3; k++)
    for (int l = 0; l <= k; l++)
    {
      // the unit symmetric variation of the pair (k, l), its image by the strain factor
      // and the stress terms
      double E[3][3] = {}, A[3][3], S[3][3];
      // A diagonal pair sets a single 1, an off-diagonal pair two symmetric ones; the weight
      // further down makes up for the second.
      E[k][l] = E[l][k] = 1.;
      for (int m = 0; m < 3; m++)
        for (int n = 0; n < 3; n++)
        {
          double a = E[m][n], b = 0.;
          for (int p = 0; p < 3; p++)
          {
            // Worked case with k = l = 0 and only eps11 = 0.01: A11 = 1 - 2 * 0.01 = 0.98 and S11
            // = 2 s11, hence C1111 = 0.98 D1111 - 2 s11.
            a -= E[m][p] * e[p][n] + e[m][p] * E[p][n];
            b += E[m][p] * s[p][n] + s[m][p] * E[p][n];
          }
          A[m][n] = a;
          S[m][n] = b;
        }
      // C : E counts the pair (k, l) twice when k != l
      const double poids = (k == l) ? 1. : 0.5;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j <= i; j++)
        {
          double v = -S[i][j];
          for (int m = 0; m < 3; m++)
            for (int n = 0; n < 3; n++)
              v += D(i + 1, j + 1, m + 1, n + 1) * A[m][n];
          // Only i >= j and k >= l are set, the rest resting on the symmetry inside each pair. The
          // pairs themselves are not interchangeable: the strain factor acts on the second one
          // alone, so C(ij,kl) and C(kl,ij) are both computed.
          C.Change(i + 1, j + 1, k + 1, l + 1, poids * v);
        }
    }
}

}  // namespace

// Ends the run on each path: the tests only choose the message, and no stress is written. The
// implicit entry is Calcul_DsigmaHH_tdt.
void Loi_Umat::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&, BaseH&,
                              TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB&, TenseurHH&, Tableau<TenseurBB*>& d_gijBB,
                              double&, double&, TenseurHH&, EnergieMeca&, const EnergieMeca&, double&, double&,
                              const Met_abstraite::Expli_t_tdt&)
{
  if (epsBB_tdt.Dimension() != 3)
    std::cout << "\nErreur : la dimension devrait etre 3 !\n" << " Loi_Umat::Calcul_SigmaHH\n";
  else if (tab_ddl.NbDdl() != d_gijBB.Taille())
    std::cout << "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n" << " Loi_Umat::Calcul_SigmaHH\n";
  else
    std::cout << "\n pour l'instant le calcul en explicit n' implantees en Umat interne"
              << "\n Loi_Umat::Calcul_SigmaHH (.... ";
  Sortie(1);
}

// Brings the point to an orthonormal frame, has Calcul_dsigma_deps produce stress and tangent
// there, then returns both to the natural base at t+dt. The stress variations come from the
// tangent and d_epsBB, so d_epsBB and d_sigHH need as many entries as d_gijBB_tdt.
void Loi_Umat::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                   TenseurHH&, BaseB& giB_tdt, Tableau<BaseB>&, BaseH& giH_tdt, Tableau<BaseH>&,
                                   TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
                                   TenseurBB&, TenseurHH&, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>&,
                                   double& jacobien_0, double& jacobien, Vecteur&, TenseurHH& sigHH_tdt,
                                   Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                                   double& module_compressibilite, double& module_cisaillement,
                                   const Met_abstraite::Impli& ex)
{
  // Declared first so that it also covers the early return of the plane-stress path and the
  // exception of a refused reply.
  const Loi_umat_liberation liberation;
  const int n = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != n)
  {
    std::cout << "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
              << " Loi_Umat::Calcul_DsigmaHH_tdt\n";
    Sortie(1);
  }
  const int dim = std::abs(epsBB_tdt.Dimension());
  // The three conditions go together: a 2D strain with a 3D record, or in a problem that is not
  // 3D, falls through to the stop below.
  if (dim == 2 && umatAbaqus.Dim_tenseurs() == 2 && ParaGlob::Dimension() == 3)
  {
    Calcul_contraintes_planes(sigHH_t, DepsBB, epsBB_tdt, d_epsBB, delta_epsBB, jacobien_0, jacobien, sigHH_tdt,
                              d_sigHH, energ, energ_t, module_compressibilite, module_cisaillement, ex);
    return;
  }
  // the record of the plane-stress member holds 2D tensors
  if (dim != 3 || umatAbaqus.Dim_tenseurs() != 3)
  {
    std::cout << "\n pour l'instant seules les lois 3D sont implantees en Umat interne"
              << "\n Loi_Umat::Calcul_DsigmaHH_tdt (.... ";
    Sortie(1);
  }
  // Cartesian components in the global frame; the stress at t is carried with the material
  epsBB_tdt.BaseAbsolue(eps3_abs, giH_tdt);
  delta_epsBB.BaseAbsolue(deps3_abs, giH_tdt);
  DepsBB.BaseAbsolue(D3_abs, giH_tdt);
  // The components are those of t but the vectors those of t+dt, which is what carries the stress
  // along. If g_1 has grown from length 1 to 1.1 along x, a component of 100 becomes 100 * 1.1 *
  // 1.1 = 121.
  sigHH_t.BaseAbsolue(sig3_abs, giB_tdt);
  const int niveau = Permet_affichage();
  if (niveau > 5)
  {
    std::cout << "\n\n Loi_Umat::Calcul_DsigmaHH_tdt (.. " << "\n eps en absolu :";
    eps3_abs.Ecriture(std::cout);
    std::cout << "\n Deps en absolu :";
    D3_abs.Ecriture(std::cout);
    std::cout << "\n delta_eps en absolu :";
    deps3_abs.Ecriture(std::cout);
    std::cout << "\n sig_t en absolu :";
    sig3_abs.Ecriture(std::cout);
  }
  const Met_abstraite::Umat_cont& cont = met_umat_3D.Construction_Umat(ex);
  // The outputs are the record's own tensors; Calcul_par_tubes recognises them by address and
  // skips the copy. The internal law writes into them directly, so what follows is the same in
  // both modes.
  Calcul_dsigma_deps(true, sig3_abs, D3_abs, eps3_abs, deps3_abs, jacobien_0, jacobien, *umatAbaqus.sigma,
                     *umatAbaqus.d_sigma_deps, energ, energ_t, module_compressibilite, module_cisaillement, cont);
  // back to the natural base at t+dt, the tangent made the one of the natural components
  umatAbaqus.sigma->Baselocale(sigHH_tdt, giH_tdt);
  // Needs the stress of t+dt, already in the record, and the strain in the same global frame; it
  // therefore comes before the passage to the natural base, which changes only the components.
  Loi_umat_tangente_convectee(*umatAbaqus.sigma, eps3_abs, *umatAbaqus.d_sigma_deps, C3_abs);
  C3_abs.Baselocale(C3, giH_tdt);
  // d_sigHH(r) = C : d_eps(r)
  for (int r = 1; r <= n; r++)
    C3.Contracte(*d_sigHH(r), *d_epsBB(r));
}

// The plane of the element has its own orthonormal frame Ip, built from the bases at time 0.
// Strains, the stress at t and the bases are expressed in it, the law is called with 2D tensors,
// and the results come back through gamma. As gamma depends on the bases at 0 alone, one passage
// serves the quantities of t and of t+dt.
void Loi_Umat::Calcul_contraintes_planes(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                         Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, double& jacobien_0,
                                         double& jacobien, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                         EnergieMeca& energ, const EnergieMeca& energ_t,
                                         double& module_compressibilite, double& module_cisaillement,
                                         const Met_abstraite::Impli& ex)
{
  // The bases at 0 and t are needed as well as those at t+dt, and the tests come before the first
  // dereference.
  if (def_en_cours == nullptr || ex.giB_0 == nullptr || ex.giH_0 == nullptr || ex.giB_t == nullptr ||
      ex.giH_t == nullptr || ex.giB_tdt == nullptr || ex.giH_tdt == nullptr)
  {
    std::cout << "\nErreur : la deformation en cours n'est pas utilisable  " << " on ne peut pas continuere ! !\n"
              << " Loi_Umat::Calcul_DsigmaHH_tdt\n";
    Sortie(1);
  }
  // gamma(i, a) = g^i(0) . I_a, the passage to an orthonormal frame of the plane at 0
  Mat_pleine& gamma = gamma_cp;
  // The matrix is shared by the points, so the values of the previous one are cleared before
  // BasePassage fills it.
  gamma.Initialise(0.);
  def_en_cours->BasePassage(false, *ex.giB_0, *ex.giH_0, gamma);
  // the frame Ip (I_a = sum_n gamma(n, a) g_n(0)) and the bases at 0 in it: ip_B0(i)(a) is
  // the component (a, i) of the inverse of gamma
  ex.giB_0->ChangeBase_curviligne(gamma, ip_B0, ip_H0, Ip);
  // The inverse is read from ip_B0 and not computed, so ChangeBase_curviligne must come first.
  // With g_1(0) of length 2 along I_1 and orthogonal to g_2(0), gamma(1,1) = 0.5 and inv(1,1) = 2:
  // a natural strain e_11 = 0.08 becomes 0.25 * 0.08 = 0.02, and a stress s^11 = 25 becomes 4 * 25
  // = 100.
  double g[2][2], inv[2][2];
  for (int i = 0; i < 2; i++)
    for (int a = 0; a < 2; a++)
    {
      g[i][a] = gamma(i + 1, a + 1);
      inv[a][i] = ip_B0(i + 1)(a + 1);
    }
  // covariant components in Ip: e'_ab = gamma(i, a) gamma(j, b) e_ij; contravariant, with
  // g_i = sum_a inv(a, i) I_a: s'^ab = inv(a, i) inv(b, j) s^ij
  auto vers_ip_BB = [&g](const TenseurBB& e, Tenseur2BB& r) {
    // The lower triangle is enough for a symmetric result, but the sum takes both e(1,2) and
    // e(2,1). Shear is the tensor component, not the doubled angle.
    for (int a = 0; a < 2; a++)
      for (int c = 0; c <= a; c++)
      {
        double v = 0.;
        for (int i = 0; i < 2; i++)
          for (int j = 0; j < 2; j++)
            v += g[i][a] * g[j][c] * e(i + 1, j + 1);
        r.Coor(a + 1, c + 1) = v;
      }
  };
  vers_ip_BB(epsBB_tdt, eps2_ip);
  vers_ip_BB(delta_epsBB, deps2_ip);
  vers_ip_BB(DepsBB, D2_ip);
  for (int a = 0; a < 2; a++)
    for (int c = 0; c <= a; c++)
    {
      // Contravariant components take the inverse where the strains take gamma, which leaves the
      // product stress : strain unchanged: 25 * 0.08 = 100 * 0.02 = 2 in the case above.
      double v = 0.;
      for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
          v += inv[a][i] * inv[c][j] * sigHH_t(i + 1, j + 1);
      sig2_t_ip.Coor(a + 1, c + 1) = v;
    }
  // the bases at t and t+dt expressed in Ip
  IpH.Affectation_trans_variance(Ip);
  // A covariant base is projected on the dual vectors IpH and a contravariant one on Ip, so both
  // Ip and IpH must be up to date for this point.
  ex.giB_t->Change_repere(IpH, ip_Bt);
  ex.giB_tdt->Change_repere(IpH, ip_Btdt);
  ex.giH_t->Change_repere(Ip, ip_Ht);
  ex.giH_tdt->Change_repere(Ip, ip_Htdt);
  // The container receives the addresses of the member bases, which outlive the call; the
  // remaining entries are null, and the metric is left to Construction_Umat.
  umat_cont_2D.Mise_a_jour_grandeur(&ip_B0, &ip_H0, &ip_Bt, &ip_Ht, &ip_Btdt, &ip_Htdt, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const int niveau = Permet_affichage();
  if (niveau > 5)
  {
    std::cout << "\n\n Loi_Umat::Calcul_DsigmaHH_tdt (.. " << "\n gamma= " << gamma << " base ex.giB_0:" << *ex.giB_0
              << "\n base Ip : " << Ip << "\n base ex.giB_t:" << *ex.giB_t << "\n dans Ip:" << ip_Bt
              << "\n base ex.giB_tdt:" << *ex.giB_tdt << "\n dans ip:" << ip_Btdt << "\n def epsBB: ";
    epsBB_tdt.Ecriture(std::cout);
    std::cout << "\n def eps_orthoBB: ";
    eps2_ip.Ecriture(std::cout);
  }
  // the vectors F I_a in Ip and their metric
  const Met_abstraite::Umat_cont& cont = met_umat_2D.Construction_Umat(umat_cont_2D);
  if (niveau > 5)
    std::cout << "\n base gip_B_t:" << *cont.giB_t << "\n base gip_B_tdt:" << *cont.giB_tdt;
  // From here until the passage back, sigHH_tdt holds components in Ip, not in the natural base.
  Calcul_dsigma_deps(true, sig2_t_ip, D2_ip, eps2_ip, deps2_ip, jacobien_0, jacobien, sigHH_tdt, d_sigma_deps_2D,
                     energ, energ_t, module_compressibilite, module_cisaillement, cont);
  if (niveau > 5)
  {
    std::cout << "\n contrainte sigHH dans Ip_a : ";
    sigHH_tdt.Ecriture(std::cout);
    std::cout << "\n d_sigma_deps_2D dans Ip_a  :";
    d_sigma_deps_2D.Ecriture(std::cout);
  }
  // back to the natural base: s^ij = gamma(i, a) gamma(j, b) s'^ab
  const double s11 = sigHH_tdt(1, 1), s22 = sigHH_tdt(2, 2), s12 = sigHH_tdt(1, 2);
  // The stress is source and destination of the next loop, so its three components are set aside
  // first; otherwise the later sums would mix the two bases.
  const double sp[2][2] = {{s11, s12}, {s12, s22}};
  for (int i = 0; i < 2; i++)
    for (int j = 0; j <= i; j++)
    {
      double v = 0.;
      for (int a = 0; a < 2; a++)
        for (int c = 0; c < 2; c++)
          v += g[i][a] * g[j][c] * sp[a][c];
      sigHH_tdt.Coor(i + 1, j + 1) = v;
    }
  if (niveau > 5)
  {
    std::cout << "\n sigHH dans g_i :";
    sigHH_tdt.Ecriture(std::cout);
  }
  // the tangent the same way: C^ijkl = C'^abcd b_a(i) b_b(j) b_c(k) b_d(l), b_a(i) = gamma(i, a)
  for (int a = 1; a <= 2; a++)
    for (int i = 1; i <= 2; i++)
      b_cp.CoordoB(a)(i) = gamma(i, a);
  // Four factors of gamma apply. With gamma(1,1) = 0.5, a tangent of 200000 becomes 200000 *
  // 0.0625 = 12500; times the natural strain 0.08 this gives 1000, which is also 200000 * 0.02 =
  // 4000 in Ip brought back by 0.25. Unlike the 3D path, no strain or stress term is added.
  d_sigma_deps_2D.ChangeBase(C2, b_cp);
  if (niveau > 5)
  {
    std::cout << "\n d_sigma_deps_2D: dans g_i";
    C2.Ecriture(std::cout);
  }
  for (int r = 1; r <= d_epsBB.Taille(); r++)
  {
    const TenseurBB& de = *d_epsBB(r);
    TenseurHH& ds = *d_sigHH(r);
    for (int i = 1; i <= 2; i++)
      for (int j = 1; j <= i; j++)
      {
        double v = 0.;
        // k and l run over both orders, so the shear variation counts twice, as the double
        // contraction requires.
        for (int k = 1; k <= 2; k++)
          for (int l = 1; l <= 2; l++)
            v += C2(i, j, k, l) * de(k, l);
        ds.Coor(i, j) = v;
      }
  }
}

// Common passage of the 3D path, the plane-stress path and the modulus probe: it sends the point
// to the internal law or to the pipes. The current record, when there is one, must be a
// SaveResul_Loi_Umat, since the cast is not checked.
void Loi_Umat::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                  TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien,
                                  TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
                                  const EnergieMeca& energ_t, double& module_compressibilite,
                                  double& module_cisaillement, const Met_abstraite::Umat_cont& ex)
{
  if (umat_interne)
  {
    Loi_comp_abstraite& interne = Loi_interne();
    SaveResul_Loi_Umat* save = static_cast<SaveResul_Loi_Umat*>(saveResul_en_cours);
    // The internal law belongs to another material and serves many points, so it must be given
    // this point's record, then its temperatures, before it computes.
    interne.IndiqueSaveResult(save ? save->saveResul_interne : nullptr);
    RepercuteChangeTemperature(TEMPS_tdt);
    interne.Calcul_dsigma_deps(en_base_orthonormee, sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien,
                               sigHH_tdt, d_sigma_deps, energ, energ_t, module_compressibilite, module_cisaillement,
                               ex);
    point_calcule = true;
    // the thickness ratio belongs to plane stress alone: a 3D point has none to ask its law
    if (save && save->saveResul_interne && Id_comport() == LOI_VIA_UMAT_CP)
      save->hsurh0 = interne.HsurH0(save->saveResul_interne);
    return;
  }
  Calcul_par_tubes(sigHH_t, epsBB_tdt, delta_epsBB, sigHH_tdt, d_sigma_deps, energ, energ_t, module_compressibilite,
                   module_cisaillement, ex);
  // Reached only if the exchange did not throw, so a refused reply does not by itself open the way
  // to the modulus probe.
  point_calcule = true;
}

// The order is fixed: copy the inputs, reset the record, fill it, write the request, read the
// reply, check it, and only then hand out the results. A write must be followed by its read, or
// the next point would find the reply of this one.
void Loi_Umat::Calcul_par_tubes(TenseurHH& sigHH_t, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                                TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
                                const EnergieMeca& energ_t, double& module_compressibilite,
                                double& module_cisaillement, const Met_abstraite::Umat_cont& ex)
{
  const Loi_umat_liberation liberation;
  UmatAbaqus& u = umatAbaqus;
  // The number of vectors in the base at t decides; a container without that base is treated as
  // 3D.
  const bool plan = ex.giB_t != nullptr && ex.giB_t->NbVecteur() == 2;
  // the arguments may be the record's own tensors: copied before the reset
  *eps_copie = epsBB_tdt;
  *deps_copie = delta_epsBB;
  *sig_copie = sigHH_t;
  // Module_young_equivalent passes the record's own strain, increment and stress: without the
  // copies, this reset would wipe them before they were sent.
  u.Init_un(plan ? 2 : 3, plan ? 1 : 3);
  if (def_en_cours != nullptr)
  {
    const Coordonnee& M = def_en_cours->Position_tdt();
    // Bounded by the smaller of the two dimensions, so a point of a 2D problem leaves the
    // remaining coordinates as the reset set them.
    for (int i = 1; i <= u.coordonnee.Dimension() && i <= M.Dimension(); i++)
      u.coordonnee(i) = M(i);
  }
  *u.eps_tdt = *eps_copie;
  *u.delta_eps = *deps_copie;
  *u.sigma = *sig_copie;
  u.temper_t = temperature_t;
  u.delta_temper = temperature_tdt - temperature_t;
  if (const VariablesTemps* vt = ParaGlob::Variables_de_temps())
  {
    // The time at the start of the step is deduced, not read: a current time of 2.5 with an
    // increment of 0.5 gives 2.0. Without time variables the record keeps its reset values.
    u.temps_tdt = vt->TempsCourant();
    u.delta_t = vt->IncreTempsCourant();
    u.temps_t = u.temps_tdt - u.delta_t;
  }
  // The energies leave with their values at t, and the same three fields are read again after the
  // reply as those of t+dt.
  u.energie_elastique = energ_t.EnergieElastique();
  u.dissipation_plastique = energ_t.DissipationPlastique();
  u.dissipation_visqueuse = energ_t.DissipationVisqueuse();
  // A base with another number of vectors than the record's is not copied, and the record keeps
  // the one from its reset.
  if (ex.giB_t != nullptr && ex.giB_t->NbVecteur() == u.giB_t.NbVecteur())
    u.giB_t = *ex.giB_t;
  if (ex.giB_tdt != nullptr && ex.giB_tdt->NbVecteur() == u.giB_tdt.NbVecteur())
    u.giB_tdt = *ex.giB_tdt;
  if (plan && ParaGlob::Dimension() == 3 && ex.giB_tdt != nullptr)
  {
    // The cross product needs vectors of three components, hence the test on the dimension of the
    // problem; the base at t is known to exist because plan is true.
    Loi_umat_normale(*ex.giB_t, u.N_t);
    Loi_umat_normale(*ex.giB_tdt, u.N_tdt);
  }
  u.nom_materiau = nom_de_la_loi;
  const int niveau = Permet_affichage();
  u.EcritureDonneesPourUmat(false, niveau);
  u.LectureResultatUmat(false, niveau);
  // Tested before anything is handed out: the point's record, the energies and the moduli keep
  // their values when the reply is refused. The exception signals non-convergence to the caller,
  // where Sortie would end the run.
  if (!u.Reponse_finie())
  {
    std::cout << "\n erreur: reponse non finie du processus umat pour le materiau "
              << UmatAbaqus::Nom_affichable(nom_de_la_loi) << " element " << u.nb_elem << " point "
              << u.nb_pt_integ << "\n Loi_Umat::Calcul_dsigma_deps(..." << std::endl;
    throw ErrNonConvergence_loiDeComportement();
  }
  if (SaveResul_Loi_Umat* save = static_cast<SaveResul_Loi_Umat*>(saveResul_en_cours))
    save->hsurh0 = Loi_umat_norme(u.N_tdt);
  energ.ChangeEnergieElastique(u.energie_elastique);
  energ.ChangeDissipationPlastique(u.dissipation_plastique);
  energ.ChangeDissipationVisqueuse(u.dissipation_visqueuse);
  // Compared by address: the 3D path and the probe pass the record's tensors, which already hold
  // the reply, while the plane-stress path passes its own.
  if (&sigHH_tdt != u.sigma)
    sigHH_tdt = *u.sigma;
  if (&d_sigma_deps != u.d_sigma_deps)
    d_sigma_deps = *u.d_sigma_deps;
  Calcul_compressibilite_cisaillement(ex, module_compressibilite, module_cisaillement);
}

void Loi_Umat::Calcul_compressibilite_cisaillement(const Met_abstraite::Umat_cont& ex, double& K, double& G)
{
  const UmatAbaqus& u = umatAbaqus;
  const int dim = u.sigma->Dimension();
  // Zero here means that no estimate was made, not a material without stiffness.
  if (ex.gijBB_tdt == nullptr || ex.gijHH_tdt == nullptr || ex.jacobien_tdt == nullptr)
  {
    K = G = 0.;  // no metric given: no estimate
    return;
  }
  if (dim != 2 && dim != 3)
  {
    std::cout << "\n ** erreur, ce cas n'est pas encore pris en compte: "
              << "\n Loi_Umat::Calcul_compressibilite_cisaillement(.. \n";
    Sortie(1);
  }
  // A 2D record is accepted only in its plane-stress form, because the thickness direction below
  // is rebuilt from the normal.
  if (dim == 2 && (u.dim_tens != 2 || u.nb_tau_ij != 1))
  {
    std::cout << "\n ** erreur, ce cas n'est pas encore pris en compte: "
              << " tenseur d'ordre 2 et situation non en contrainte plane !"
              << "\n Loi_Umat::Calcul_compressibilite_cisaillement(.. \n";
    Sortie(1);
  }
  // mixed stress S = sigma . g and mixed strain E = g^-1 . eps, written out (no temporary)
  double S[3][3] = {}, E[3][3] = {};
  const TenseurHH& sig = *u.sigma;
  const TenseurBB& g = *ex.gijBB_tdt;
  const TenseurHH& gi = *ex.gijHH_tdt;
  const TenseurBB& eps = *u.eps_tdt;
  for (int i = 1; i <= dim; i++)
    for (int j = 1; j <= dim; j++)
      for (int k = 1; k <= dim; k++)
      {
        // Mixed components make the trace and the products independent of the base, so the natural
        // base would do as well as an orthonormal one. With g_11 = 1.21 and sigma^11 = 100 alone,
        // S11 = 121, the physical stress.
        S[i - 1][j - 1] += sig(i, k) * g(k, j);
        E[i - 1][j - 1] += gi(i, k) * eps(k, j);
      }
  double trace = 0., IIS = 0., IIE = 0.;
  for (int i = 0; i < dim; i++)
  {
    trace += S[i][i];
    for (int j = 0; j < dim; j++)
    {
      // S and E need not be symmetric in a general base, hence S[i][j] * S[j][i] and not the sum
      // of squares.
      IIS += S[i][j] * S[j][i];
      IIE += E[i][j] * E[j][i];
    }
  }
  // Divided by 3 in plane stress too: the third normal stress is zero but still counts in the
  // mean.
  const double P = trace / 3.;
  if (dim == 3)
  {
    // guarded as in plane stress: a Jacobian of 1 or a zero strain gives no infinity
    const double lnJ = std::log(*ex.jacobien_tdt);
    // The small term takes the sign of lnJ, so it moves the denominator away from zero; with a
    // fixed sign it could cancel a small negative logarithm. A mean stress of 100 with J = 1.001
    // gives about 100 / 0.0009995 = 100050.
    K = P / (lnJ + ConstMath::petit * (lnJ < 0. ? -1. : 1.));
    G = std::max(0., IIS) / (ConstMath::petit + 2. * std::max(0., IIE));
  }
  else
  {
    const double normeN = Loi_umat_norme(u.N_tdt);
    // The Jacobian covers the plane only, and the length of the normal supplies the thickness
    // factor: 1.02 in the plane with 0.99 across gives a volume ratio of 1.0098.
    const double l = std::log(std::fabs(*ex.jacobien_tdt) * normeN);
    K = std::fabs(P / (l + ConstMath::petit * (l < 0. ? -1. : 1.)));
    double e33 = 0.;
    // The thickness strain must use the same measure as the in-plane strains. For a length of
    // 0.98, the first formula gives 0.5 * (0.9604 - 1) = -0.0198 and the logarithm -0.0202. A
    // measure not listed stops the run.
    switch (type_de_deformation)
    {
      case DEFORMATION_STANDART:
      case DEFORMATION_POUTRE_PLAQUE_STANDART:
        e33 = 0.5 * (normeN * normeN - 1.);
        break;
      case DEFORMATION_LOGARITHMIQUE:
      case DEF_CUMUL_CORROTATIONNEL:
      case DEFORMATION_CUMU_LOGARITHMIQUE:
        e33 = std::log(normeN);
        break;
      default:
        std::cout << "\nErreur : type de deformation qui n'est pas actuellement pris en compte, type= "
                  << Nom_type_deformation(type_de_deformation)
                  << "\n Loi_Umat::Calcul_compressibilite_cisaillement(.. \n";
        Sortie(1);
    }
    // Division by the squared length is the g^-1 . eps of the third direction: -0.0198 / 0.9604 =
    // -0.0206. A zero length gives 0 instead of a division by zero.
    const double E33 = normeN > 0. ? e33 / (normeN * normeN) : 0.;
    G = IIS / (ConstMath::petit + 2. * (IIE + E33 * E33));
  }
  if (Permet_affichage() > 4)
    std::cout << "\n module_compressibilite= " << K << "\n module_cisaillement= " << G;
}

// Imposes a small extension and shear on the shared record, runs the law once and combines the two
// responses. The record's previous contents are lost, so results of the last point must be taken
// before this call.
double Loi_Umat::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul*)
{
  if (!point_calcule)
  {
    std::cout << "\n erreur: le module d'young equivalent d'une loi via umat ne peut etre sonde "
              << "qu'apres un premier calcul en un point d'integration "
              << "\n Loi_Umat::Module_young_equivalent(..." << std::endl;
    Sortie(1);
  }
  const Loi_umat_liberation liberation;
  if (thermo_dependant)
  {
    // The end temperature is taken at the requested time; asking for TEMPS_t makes both equal and
    // the increment zero.
    temperature_tdt = def.DonneeInterpoleeScalaire(TEMP, temps);
    temperature_t = def.DonneeInterpoleeScalaire(TEMP, TEMPS_t);
  }
  UmatAbaqus& u = umatAbaqus;
  const bool plan = u.Dim_tenseurs() == 2;
  u.Init_un(plan ? 2 : 3, plan ? 1 : 3);
  const double petit = 0.001;
  // Strain and increment are equal, so the step starts from an unstrained state. Extension and
  // shear share one call because, for an isotropic linear law, the trace sees only the first and
  // s(1,2) only the second.
  u.eps_tdt->Coor(1, 1) = petit;
  u.eps_tdt->Coor(1, 2) = petit;
  u.delta_eps->Coor(1, 1) = petit;
  u.delta_eps->Coor(1, 2) = petit;
  u.temper_t = temperature_t;
  u.delta_temper = temperature_tdt - temperature_t;
  double jacobien_0 = 1., jacobien = 1., K = 0., G = 0.;
  EnergieMeca energ, energ_t;
  const Met_abstraite::Umat_cont& cont = plan ? met_umat_2D.Conteneur_Umat() : met_umat_3D.Conteneur_Umat();
  Calcul_dsigma_deps(true, *u.sigma, *u.delta_eps, *u.eps_tdt, *u.delta_eps, jacobien_0, jacobien, *u.sigma,
                     *u.d_sigma_deps, energ, energ_t, K, G, cont);
  const TenseurHH& s = *u.sigma;
  const double A = (plan ? s(1, 1) + s(2, 2) : s(1, 1) + s(2, 2) + s(3, 3)) / petit;
  const double B = s(1, 2) / petit;
  // In 3D isotropic elasticity A = 3K and B = 2G, which turns this into 9KG / (3K + G). For E =
  // 210000 and nu = 0.3, A = 525000 and B = 161538, and the result is 210000 again.
  return 3. * A * B / (2. * A + B);
}

void Loi_Umat::RepercuteChangeTemperature(Enum_dure temps)
{
  // Tested before Loi_interne, which would stop the run: through the pipes there is no internal
  // law, and the temperatures travel in the record.
  if (loi_ext == nullptr)
    return;
  Loi_comp_abstraite& interne = Loi_interne();
  // The internal law passes the change on to its own dependents only when Transmet_temperatures
  // answers true.
  if (Transmet_temperatures(interne, temps))
    interne.RepercuteChangeTemperature(temps);
}
