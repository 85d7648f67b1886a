// Stress, variations and fourth-order tangent of the anisotropic projection law: the
// internal law's results are projected in the carried frame on plain 3 x 3 arrays, so
// nothing is allocated per point once the tables are sized.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "laws/orthotropic/MatricesOrtho.h"
#include "laws/orthotropic/ModulesOrtho.h"
#include "laws/orthotropic/Projection_anisotrope_3D.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

using M3p = double[3][3];

// a_i^j b_j^i of two mixed tensors
double Double_contraction_proj(const M3p& a, const M3p& b)
{
  // The second factor is read with its indices swapped, so this is the trace of the matrix product
  // and not a sum of squares. With a = b and only a[0][1] = 2 and a[1][0] = -1 non-zero, it gives
  // -4, hence the need to clamp the result at zero before a square root.
  double s = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) s += a[i][j] * b[j][i];
  return s;
}

// Releases the tensor temporaries on every exit of a computation.
class LiberationProjection
{
 public:
  LiberationProjection() = default;
  // Each computation declares this object as its first local, so it is destroyed last, after the
  // locals declared below it. By then the results must sit in the caller's arguments, the point's
  // record or the law's own tables.
  ~LiberationProjection()
  {
    LibereTenseur();
    LibereTenseurQ();
  }
  // A copy would run the release a second time, possibly while the first owner's computation still
  // uses its temporaries.
  LiberationProjection(const LiberationProjection&) = delete;
  LiberationProjection& operator=(const LiberationProjection&) = delete;
};

// The identity metric of an orthonormal basis.
const Tenseur3BB& Id_BB_proj()
{
  // Built once, on the first call, and then shared. It has to be static because Calcul_dsigma_deps
  // stores its address in Entrees and Prepare reads through it later.
  static const Tenseur3BB id = [] {
    Tenseur3BB t;
    for (int i = 1; i <= 3; ++i) t.Coor(i, i) = 1.;
    return t;
  }();
  return id;
}
const Tenseur3HH& Id_HH_proj()
{
  static const Tenseur3HH id = [] {
    Tenseur3HH t;
    for (int i = 1; i <= 3; ++i) t.Coor(i, i) = 1.;
    return t;
  }();
  return id;
}

}  // namespace

// The metric quantities of a computation.
struct Projection_anisotrope_3D::Entrees
{
  // All members are borrowed pointers, valid for the duration of one computation. The three
  // computations fill the structure by position, so the order of the members must not change
  // without changing those initialisers.
  const TenseurBB* epsBB;
  const TenseurBB* delta_epsBB;
  const TenseurBB* gijBB;
  const TenseurHH* gijHH;
  const BaseH* giH_0;
  const BaseB* giB_0;
  // Termine tests both Jacobians for null and then takes the logarithmic volume change as zero.
  const double* jacobien_0;
  const double* jacobien_tdt;
  // Each computation sets exactly one of these three and leaves the others null; Prepare and
  // Termine choose their printing from the one that is set.
  const Met_abstraite::Impli* impli;
  const Met_abstraite::Expli_t_tdt* expli;
  const Met_abstraite::Umat_cont* umat;
};

// Every computation goes through here before it touches the record or the internal law, so the
// code that follows dereferences both without testing them again.
SaveResulProjection_anisotrope_3D& Projection_anisotrope_3D::Save(const char* calcul) const
{
  // The cast gives null both for an absent record and for a record of another kind, so one test
  // covers the two cases.
  auto* save = dynamic_cast<SaveResulProjection_anisotrope_3D*>(saveResul_en_cours);
  KV_VERIF(save != nullptr, "\n *** erreur, le point n'a pas d'enregistrement de la loi de projection "
                                << "\n" << calcul);
  KV_VERIF(loi_interne, "\n *** erreur la loi interne n'est pas definie "
                            << "\n" << calcul);
  return *save;
}

// The comparison with 1 is exact: a factor of exactly 1 skips the multiplications, any other value
// is applied. Without a weighting object f_ponder is not read at all.
bool Projection_anisotrope_3D::Pondere(const SaveResulProjection_anisotrope_3D& save) const
{
  return ponderation && !(save.f_ponder == 1.);
}

// This is a term-by-term product, not a matrix product. With B12 = 0.5 and Sp[0][1] = Sp[1][0] =
// 10, both shear terms become 5. As it is linear in Sp, the same method serves the stress and,
// with the coefficients held constant, its variations.
void Projection_anisotrope_3D::Projette(const M3& Sp, M3& Pp) const
{
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) Pp[a][b] = h[a][b] * Sp[a][b];
}

// Must run before Termine and before any variation: it fills the metric, the strain, the transport
// matrices and h, which those steps read from the law's scratch members. Since they belong to the
// law and not to the point, they have to be refilled for each point.
void Projection_anisotrope_3D::Prepare(const Entrees& e, SaveResulProjection_anisotrope_3D& save, const char* calcul)
{
  MatricesOrtho::Lit_HH(*e.gijHH, g_H);
  MatricesOrtho::Lit_BB(*e.gijBB, g_B);
  MatricesOrtho::Lit_BB(*e.epsBB, eps_B);
  double t[3][3];
  // Raises both indices of the strain, eps^ij = g^ik eps_kl g^lj; t holds the half-raised product.
  // The contravariant form is the one that VersRepere takes to the frame below and in Termine.
  MatricesOrtho::Prod(g_H, eps_B, t);
  MatricesOrtho::Prod(t, g_H, eps_nat);
  transport.Calcul(save.repere, type_transport, e.giH_0, e.giB_0, *e.gijBB, *e.gijHH, save.repere.Op_Htdt(), *this,
                   calcul);
  double c[nb_coef];
  ModulesOrtho::Au_point(*this, {nb_coef, coef, fct_para, parametres_constants, false}, {e.impli, e.expli, e.umat},
                         c);
  // The A coefficients go on the diagonal and each B coefficient goes in two mirrored places, so a
  // symmetric frame stress stays symmetric after Projette.
  h[0][0] = c[iA1];
  h[1][1] = c[iA2];
  h[2][2] = c[iA3];
  h[0][1] = h[1][0] = c[iB12];
  h[0][2] = h[2][0] = c[iB13];
  h[1][2] = h[2][1] = c[iB23];
  if (Permet_affichage() > 3)
  {
    // the explicit form prints the carried frame and the strain; the others the initial
    // frame too, and the strain in every form
    const ModulesOrtho::Metrique m{e.impli, e.expli, e.umat};
    const bool explicite = (e.expli != nullptr);
    transport.Affiche(std::cout, save.repere, e.giH_0, m.GiB_tdt(), explicite ? nullptr : m.GiH_tdt(),
                      !explicite && type_transport == 0, type_transport == 0 && e.umat == nullptr);
    double eps_p[3][3];
    transport.VersRepere(eps_nat, eps_p);
    const TransportRepere::Titres_deformation titres =
        explicite ? TransportRepere::Titres_deformation{"\n eps_p_BB: ", nullptr, nullptr, nullptr, nullptr}
                  : TransportRepere::Titres_deformation{e.umat != nullptr ? "\n eps_p_BB en g^i: " : "\n eps_p_BB: ",
                                                        "\n eps en absolu :", "\n eps_p_HH en g_i: ",
                                                        "\n eps_p_HH en O_p: ", "\n gijHH: "};
    transport.Affiche_deformation(std::cout, titres, eps_B, eps_nat, eps_p, g_B, g_H, m.GiH_tdt());
  }
}

// Expects Prepare to have run and sig_int, K_int and G_int to be weighted already. It leaves
// sig_p, sig_nat and sig_mixte filled, and the loops over the degrees of freedom and over the
// strain components read them afterwards, so it must be called before those loops.
void Projection_anisotrope_3D::Termine(const Entrees& e, SaveResulProjection_anisotrope_3D& save, double K_int,
                                       double G_int, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                       const EnergieMeca& energ_t, double& module_compressibilite,
                                       double& module_cisaillement, const char* calcul_cas)
{
  // Natural components to frame components, coefficients applied, then back to the natural basis.
  // sig_p keeps the complete projected stress, whatever cas_calcul is.
  transport.VersRepere(sig_int, sig_int_p);
  Projette(sig_int_p, sig_p);
  transport.VersNaturel(sig_p, sig_nat);
  if (sortie_post)
  {
    // The local tensors and the coefficient table are dereferenced just below, so this call has to
    // come first.
    save.Cree_locaux();
    double eps_p[3][3];
    transport.VersRepere(eps_nat, eps_p);
    // Six terms are written, those with j <= i; the other three follow by symmetry.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= i; ++j)
      {
        save.eps_loc_HH->Coor(i + 1, j + 1) = eps_p[i][j];
        save.sig_loc_HH->Coor(i + 1, j + 1) = sig_p[i][j];
      }
    // Same order as the Coefficient enumeration, A1 A2 A3 B12 B13 B23, stored from index 1 in the
    // record.
    const double v[nb_coef] = {h[0][0], h[1][1], h[2][2], h[0][1], h[0][2], h[1][2]};
    for (int k = 0; k < nb_coef; ++k) (*save.para_loi)(k + 1) = v[k];
  }
  // Reduces sig_nat in place to the part chosen by cas_calcul and fills sig_mixte. The local
  // stress was recorded before this, so it is that of the complete projection.
  MatricesOrtho::Partie_retenue(cas_calcul, g_B, g_H, sig_nat, sig_mixte, calcul_cas);
  MatricesOrtho::Ecrit_HH(sig_nat, sigHH_tdt);

  // energy: the internal law's increment scaled by the ratio of the works of the step
  double w = 0., w_int = 0.;
  // w is the work of the returned stress over the step and w_int that of the internal law's own
  // stress, before weighting. Their ratio thus carries the projection, the weighting and
  // cas_calcul together: with all six coefficients at 0.8, a factor of 0.5 and cas_calcul 0, it is
  // 0.4.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      w += sig_nat[i][j] * (*e.delta_epsBB)(i + 1, j + 1);
      w_int += save.l_sigoHH(i + 1, j + 1) * (*e.delta_epsBB)(i + 1, j + 1);
    }
  const EnergieMeca dl = save.l_energ - save.l_energ_t;
  // The largest work or energy of the step sets what counts as a negligible w_int; trespetit keeps
  // this scale above zero when nothing happens in the step.
  const double echelle = std::max({std::fabs(w), std::fabs(dl.EnergieElastique()), std::fabs(dl.DissipationPlastique()),
                                   std::fabs(dl.DissipationVisqueuse()), ConstMath::trespetit});
  // Avoids dividing by a work that is only rounding noise. With w = 1e-3 as the scale and w_int =
  // 1e-16, the threshold is 1e-15, so the ratio is 1 instead of 1e13 and the internal increment is
  // added unscaled.
  const double rapport = (std::fabs(w_int) > 1e-12 * echelle) ? w / w_int : 1.;
  energ = energ_t + dl * rapport;

  // With only the deviatoric part kept the returned stress has no pressure, so there is no bulk
  // stiffness to report.
  if (cas_calcul == 1)
  {
    module_compressibilite = 0.;
  }
  else
  {
    // Reference modulus: the mean of the normal coefficients times the weighted internal modulus.
    // A1 = 1, A2 = 0.5 and A3 = 0.6 give 0.7 K_int.
    const double K0 = (h[0][0] + h[1][1] + h[2][2]) / 3. * K_int;
    const double v =
        (e.jacobien_0 != nullptr && e.jacobien_tdt != nullptr) ? std::log(*e.jacobien_tdt / *e.jacobien_0) : 0.;
    const double trace = sig_mixte[0][0] + sig_mixte[1][1] + sig_mixte[2][2];
    // Secant modulus, mean stress over logarithmic volume change: a trace of 30 with v = 0.01
    // gives 1000. The threshold on v keeps the division away from zero.
    const double K = (v > ConstMath::petit) ? trace / 3. / v : K0;
    // A secant value under the bound is replaced by K0 itself, not by the bound. With a ratio of
    // 0.01 and K0 = 1000, K = 5 is below 10 and 1000 is returned.
    module_compressibilite = (K >= ratio_inf_module_compressibilite * K0) ? K : K0;
  }
  // A purely spherical stress has no deviator, hence no shear modulus.
  if (cas_calcul == 2)
  {
    module_cisaillement = 0.;
  }
  else
  {
    double eps_mixte[3][3], sig_dev[3][3];
    // Lowers the problem to mixed components, where the trace is the plain sum of the diagonal and
    // no metric is needed in the contractions below.
    MatricesOrtho::Prod(eps_B, g_H, eps_mixte);
    const double tre = eps_mixte[0][0] + eps_mixte[1][1] + eps_mixte[2][2];
    const double trs = sig_mixte[0][0] + sig_mixte[1][1] + sig_mixte[2][2];
    for (int i = 0; i < 3; ++i)
    {
      // Turns eps_mixte into its deviator in place; both traces were taken before the loop, so
      // changing the diagonal here does not disturb them.
      eps_mixte[i][i] -= tre / 3.;
      for (int j = 0; j < 3; ++j) sig_dev[i][j] = sig_mixte[i][j] - (i == j ? trs / 3. : 0.);
    }
    const double IIe = std::max(0., Double_contraction_proj(eps_mixte, eps_mixte));
    // Without a significant strain deviator the quotient has no meaning, and the mean of the three
    // shear coefficients times the weighted G_int is used: 0.3, 0.6 and 0.9 give 0.6 G_int.
    if (IIe > ConstMath::petit)
      module_cisaillement = std::sqrt(std::max(0., Double_contraction_proj(sig_dev, sig_dev)) / IIe);
    else
      module_cisaillement = (h[0][1] + h[0][2] + h[1][2]) / 3. * G_int;
  }
  const int niveau = Permet_affichage();
  if (niveau > 3)
  {
    std::cout << "\n sig_abHH :";
    for (auto& l : sig_p)
      for (double x : l) std::cout << " " << x;
    std::cout << "\n sighh=";
    for (auto& l : sig_nat)
      for (double x : l) std::cout << " " << x;
    std::cout << "\n module_compressibilite= " << module_compressibilite << std::flush;
  }
  // the stress in absolute components: above 3 in the element form, above 4 in the
  // user-material form
  const ModulesOrtho::Metrique m{e.impli, e.expli, e.umat};
  double v[3][3];
  // The order of the tests matters: GiB_tdt is checked before it is dereferenced, and v is filled
  // by Absolus inside the condition, so it may be read only when the whole condition holds.
  if (niveau > (e.umat != nullptr ? 4 : 3) && e.expli == nullptr && m.GiB_tdt() != nullptr &&
      TransportRepere::Absolus(*m.GiB_tdt(), 3, v))
    MatricesOrtho::Affiche_absolu(std::cout, "\n sighh= en absolue ", sig_nat, v);
  if (niveau > 4)
  {
    std::cout << "\n module_compressibilite= " << module_compressibilite;
    if (cas_calcul != 1)
      std::cout << ", module_loi_interne= " << K_int << " hij(1,1)= " << h[0][0] << " ,hij(2,2)= " << h[1][1]
                << " ,hij(3,3)= " << h[2][2] << " ,log_var_vol= "
                << ((e.jacobien_0 != nullptr && e.jacobien_tdt != nullptr) ? std::log(*e.jacobien_tdt / *e.jacobien_0)
                                                                            : 0.)
                << " ,sigBH.Trace()= " << sig_mixte[0][0] + sig_mixte[1][1] + sig_mixte[2][2];
  }
  if (niveau > 5)
    std::cout << "\n cas_calcul= " << cas_calcul << std::flush;
}

// The projected stress at t is left unnamed because it is not used: the internal law goes on from
// its own stress and energies at t, kept in the point's record.
void Projection_anisotrope_3D::Calcul_SigmaHH(TenseurHH&, TenseurBB& DepsBB, DdlElement& tab_ddl,
                                              TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB, BaseH& giH,
                                              TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                                              TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB,
                                              double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                                              EnergieMeca& energ, const EnergieMeca& energ_t,
                                              double& module_compressibilite, double& module_cisaillement,
                                              const Met_abstraite::Expli_t_tdt& ex)
{
  LiberationProjection liberation;
  const char* calcul = " Projection_anisotrope_3D::Calcul_SigmaHH\n";
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi Projection_anisotrope_3D Calcul_SigmaHH --- ";
    Signature_pti_encours(std::cout);
  }
  SaveResulProjection_anisotrope_3D& save = Save(calcul);
  const Entrees e{&epsBB_tdt, &delta_epsBB, &gijBB_tdt, &gijHH_tdt, ex.giH_0, ex.giB_0, &jacobien_0, &jacobien,
                  nullptr,    &ex,          nullptr};
  Prepare(e, save, calcul);
  double K_int = 0., G_int = 0.;
  // sig_int still holds the values of the last point computed. When the internal law gives its
  // tangent only, it is not called here, and this zero is what Termine projects.
  for (auto& l : sig_int)
    for (double& x : l) x = 0.;
  // Must precede the call below, so that the internal law works on this point with its own record
  // and not on the previous one.
  Contexte_interne(save);
  if (action_loi_interne != TANGENT_UNIQUEMENT)
  {
    loi_interne->Calcul_SigmaHH(save.l_sigoHH_t, DepsBB, tab_ddl, gijBB_t, gijHH_t, giB, giH, epsBB_tdt, delta_epsBB,
                                gijBB_tdt, gijHH_tdt, d_gijBB, jacobien_0, jacobien, save.l_sigoHH, save.l_energ,
                                save.l_energ_t, K_int, G_int, ex);
    MatricesOrtho::Lit_HH(save.l_sigoHH, sig_int);
    // The factor is applied to the copy in sig_int and to the moduli. save.l_sigoHH stays
    // unweighted, since Termine needs it as it is for the work w_int.
    if (Pondere(save))
    {
      const double f = save.f_ponder;
      K_int *= f;
      G_int *= f;
      for (auto& l : sig_int)
        for (double& x : l) x *= f;
    }
  }
  Termine(e, save, K_int, G_int, sigHH_tdt, energ, energ_t, module_compressibilite, module_cisaillement,
          "\n Projection_anisotrope_3D::Calcul_SigmaHH (.... ");
}

// Differentiates the chain that Termine applies: natural to frame, coefficients, frame to natural,
// retained part. The metric moves with each degree of freedom, so the change-of-basis matrices
// have variations of their own besides that of the internal stress.
void Projection_anisotrope_3D::Calcul_DsigmaHH_tdt(
    TenseurHH&, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t, TenseurBB& gijBB_t, TenseurHH& gijHH_t,
    BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt, BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
    Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
    Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt, double& jacobien_0, double& jacobien,
    Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
    const EnergieMeca& energ_t, double& module_compressibilite, double& module_cisaillement,
    const Met_abstraite::Impli& ex)
{
  LiberationProjection liberation;
  const char* calcul = " Projection_anisotrope_3D::Calcul_DsigmaHH_tdt\n";
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n" << calcul);
  // Longer tables are accepted; the entries of d_sigHH beyond nbddl are left untouched.
  KV_VERIF(d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl " << nbddl << "\n"
                                                                                          << calcul);
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi Projection_anisotrope_3D Calcul_DsigmaHH_tdt --- ";
    Signature_pti_encours(std::cout);
  }
  SaveResulProjection_anisotrope_3D& save = Save(calcul);
  const Entrees e{&epsBB_tdt, &delta_epsBB, &gijBB_tdt, &gijHH_tdt, ex.giH_0, ex.giB_0, &jacobien_0, &jacobien,
                  &ex,        nullptr,      nullptr};
  Prepare(e, save, calcul);

  // the internal law's variations land in tables of the law, sized to the dofs
  const int n_sig = d_sigHH.Taille();
  // Rebuilt only when the size changes, which spares allocations from point to point. The pointers
  // must be taken again after assign, because it may move the tensors.
  if (static_cast<int>(d_sig_interne.size()) != n_sig)
  {
    d_sig_interne.assign(n_sig, Tenseur3HH());
    d_sigHH_interne.Change_taille(n_sig);
    for (int r = 1; r <= n_sig; ++r) d_sigHH_interne(r) = &d_sig_interne[r - 1];
  }
  // Clears what the previous point left, so that a variation the internal law does not write
  // counts as zero.
  for (Tenseur3HH& t : d_sig_interne) t.Inita(0.);
  double K_int = 0., G_int = 0.;
  Contexte_interne(save);
  loi_interne->Calcul_DsigmaHH_tdt(save.l_sigoHH_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt,
                                   giH_tdt, d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt,
                                   d_gijBB_tdt, d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt, save.l_sigoHH,
                                   d_sigHH_interne, save.l_energ, save.l_energ_t, K_int, G_int, ex);
  const bool pondere = Pondere(save);
  const double f = pondere ? save.f_ponder : 1.;
  // The internal law had to be called for its variations, but its stress, energy and moduli are
  // dropped here. With sig_int at zero, the terms that come from the moving frame vanish too and
  // the variations of the internal stress remain.
  if (action_loi_interne == TANGENT_UNIQUEMENT)
  {
    save.l_energ.Inita(0.);
    save.l_sigoHH.Inita(0.);
    K_int = G_int = 0.;
    for (auto& l : sig_int)
      for (double& x : l) x = 0.;
  }
  else
  {
    MatricesOrtho::Lit_HH(save.l_sigoHH, sig_int);
    if (pondere)
    {
      K_int *= f;
      G_int *= f;
      for (auto& l : sig_int)
        for (double& x : l) x *= f;
    }
  }
  // When only the stress is taken from the internal law, the factor acts on the stress and the
  // variations keep their full size.
  const bool variation_ponderee = pondere && action_loi_interne != CONTRAINTE_UNIQUEMENT;
  Termine(e, save, K_int, G_int, sigHH_tdt, energ, energ_t, module_compressibilite, module_cisaillement,
          "\n Projection_anisotrope_3D::Calcul_DsigmaHH (.... ");
  // Done after Termine, which writes both moduli.
  if (action_loi_interne == TANGENT_UNIQUEMENT)
    module_compressibilite = module_cisaillement = 0.;
  // The stress has already been computed at this point, so a covariant transport stops the run
  // only when there are variations to produce.
  if (nbddl > 0 && type_transport != 0)
    KV_ARRET("\n **** cas en attente "
             << "\n Projection_anisotrope_3D::Calcul_DsigmaHH_tdt (.... "
             << "\n");

  const M3& beta = transport.Beta();
  const M3& gamma = transport.Gamma();
  const int niveau_ddl = Permet_affichage();
  for (int r = 1; r <= nbddl; ++r)
  {
    double dg_B[3][3], dg_H[3][3], ds[3][3], dbeta[3][3], dgamma[3][3];
    MatricesOrtho::Lit_BB(*d_gijBB_tdt(r), dg_B);
    MatricesOrtho::Lit_HH(*d_gijHH_tdt(r), dg_H);
    MatricesOrtho::Lit_HH(*d_sigHH_interne(r), ds);
    if (variation_ponderee)
      for (auto& l : ds)
        for (double& x : l) x *= f;
    // Gives the variations of beta and gamma that go with this metric variation; both conversions
    // below need them.
    transport.Variation(dg_B, dbeta, dgamma);
    if (niveau_ddl > 3)
      transport.Affiche_variation(std::cout, dbeta, dgamma);
    // d S' of the weighted internal stress, then d P' = H o d S', then d sig
    double dSp[3][3], dPp[3][3], dsig[3][3];
    // sig_int is already weighted, so ds had to be scaled before this line for the two to be
    // consistent.
    MatricesOrtho::Variation_ddl_vers_repere(gamma, dgamma, sig_int, ds, dSp);
    Projette(dSp, dPp);
    MatricesOrtho::Variation_ddl_depuis_repere(beta, dbeta, sig_p, dPp, dsig);
    // Traces involve the metric, so extracting the deviatoric or spherical part has its own
    // variation through dg_B and dg_H. dsig is corrected in place.
    MatricesOrtho::Variation_ddl_partie_retenue(cas_calcul, g_B, dg_B, g_H, dg_H, sig_nat, sig_mixte, dsig);
    MatricesOrtho::Ecrit_HH(dsig, *d_sigHH(r));
  }
}

// Same sequence as the element form, but the derivatives are taken with respect to the nine strain
// components instead of the degrees of freedom.
void Projection_anisotrope_3D::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB& DepsBB,
                                                  TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0,
                                                  double& jacobien, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                                  EnergieMeca& energ, const EnergieMeca& energ_t,
                                                  double& module_compressibilite, double& module_cisaillement,
                                                  const Met_abstraite::Umat_cont& ex)
{
  LiberationProjection liberation;
  const char* calcul = " Projection_anisotrope_3D::Calcul_dsigma_deps\n";
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  // Prepare dereferences both metrics. In an orthonormal basis the identity tensors replace them,
  // so they may then be null.
  KV_VERIF(en_base_orthonormee || (ex.gijBB_tdt != nullptr && ex.gijHH_tdt != nullptr),
           "\nErreur : la metrique a t+dt manque !\n" << calcul);
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi de comportement Projection anisotrope 3D Calcul_dsigma_deps --- ";
    Signature_pti_encours(std::cout);
  }
  SaveResulProjection_anisotrope_3D& save = Save(calcul);
  // in an orthonormal basis the metric is the identity and does not move with the strain
  const TenseurBB* gBB = en_base_orthonormee ? &Id_BB_proj() : ex.gijBB_tdt;
  const TenseurHH* gHH = en_base_orthonormee ? &Id_HH_proj() : ex.gijHH_tdt;
  const Entrees e{&epsBB_tdt, &delta_epsBB, gBB,     gHH,     ex.giH_0, ex.giB_0, &jacobien_0, &jacobien,
                  nullptr,    nullptr,      &ex};
  Prepare(e, save, calcul);
  // The record and the tangent table may hold earlier values; both are cleared before the internal
  // law writes to them.
  save.l_sigoHH.Inita(0.);
  d_sigma_deps_interne.Inita(0.);
  double K_int = 0., G_int = 0.;
  Contexte_interne(save);
  loi_interne->Calcul_dsigma_deps(en_base_orthonormee, save.l_sigoHH_t, DepsBB, epsBB_tdt, delta_epsBB, jacobien_0,
                                  jacobien, save.l_sigoHH, d_sigma_deps_interne, save.l_energ, save.l_energ_t, K_int,
                                  G_int, ex);
  const bool pondere = Pondere(save);
  const double f = pondere ? save.f_ponder : 1.;
  if (action_loi_interne == TANGENT_UNIQUEMENT)
  {
    save.l_energ.Inita(0.);
    save.l_sigoHH.Inita(0.);
    K_int = G_int = 0.;
    for (auto& l : sig_int)
      for (double& x : l) x = 0.;
  }
  else
  {
    MatricesOrtho::Lit_HH(save.l_sigoHH, sig_int);
    if (pondere)
    {
      K_int *= f;
      G_int *= f;
      for (auto& l : sig_int)
        for (double& x : l) x *= f;
    }
  }
  // Same rule as for the variations per degree of freedom: with f = 0.5 and only the stress taken,
  // the stress is halved and the tangent is not.
  const double f_tangent = (pondere && action_loi_interne != CONTRAINTE_UNIQUEMENT) ? f : 1.;
  Termine(e, save, K_int, G_int, sigHH_tdt, energ, energ_t, module_compressibilite, module_cisaillement,
          "\n Projection_anisotrope_3D::Calcul_DsigmaHH_tdt (.... ");
  if (action_loi_interne == TANGENT_UNIQUEMENT)
    module_compressibilite = module_cisaillement = 0.;

  const M3& beta = transport.Beta();
  const M3& gamma = transport.Gamma();
  // When this is false, dbeta_eps and dgamma_eps are not computed and may hold another point's
  // values, so both of their uses below must stay behind this flag.
  const bool repere_porte = !en_base_orthonormee && type_transport == 0;
  if (repere_porte)
    transport.Derivee_eps(dbeta_eps, dgamma_eps);
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l)
    {
      // d S'_ab / d eps_kl, then through H
      double dSp[3][3], dPp[3][3];
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
        {
          // S'_ab = gamma_am gamma_bn sig^mn, differentiated as a product: the first term carries
          // the internal tangent, the second the motion of the frame.
          double s = 0.;
          for (int m = 0; m < 3; ++m)
            for (int n = 0; n < 3; ++n)
            {
              // The factor appears here because the internal tangent is unweighted; the frame term
              // needs none, as sig_int was weighted earlier.
              s += gamma[a][m] * gamma[b][n] * f_tangent * d_sigma_deps_interne(m + 1, n + 1, k + 1, l + 1);
              if (repere_porte)
                s += (dgamma_eps[a][m][k][l] * gamma[b][n] + gamma[a][m] * dgamma_eps[b][n][k][l]) * sig_int[m][n];
            }
          dSp[a][b] = s;
        }
      Projette(dSp, dPp);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          // The way back, sig^ij = beta_ai P'_ab beta_bj, is differentiated likewise. It uses
          // sig_p and not sig_nat, so the choice made by cas_calcul does not enter the tangent.
          double s = 0.;
          for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
            {
              s += beta[a][i] * dPp[a][b] * beta[b][j];
              if (repere_porte)
                s += (dbeta_eps[a][i][k][l] * beta[b][j] + beta[a][i] * dbeta_eps[b][j][k][l]) * sig_p[a][b];
            }
          d_gene[i][j][k][l] = s;
        }
    }
  const int niveau = Permet_affichage();
  if (niveau > 3)
    MatricesOrtho::Affiche_composantes(std::cout, "\n avant transfert de gene en symetrique: d_sigma_depsHHHH= ",
                                       d_gene);
  // d_gene is a plain array of 81 terms; this call transfers it to the symmetric fourth-order
  // tensor handed back to the caller.
  MatricesOrtho::Tangente(d_gene, d_sigma_deps);
  if (niveau > 3)
    MatricesOrtho::Affiche_tangente(std::cout, "\n au final: d_sigma_depsHHHH= ", d_sigma_deps);
}
