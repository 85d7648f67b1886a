// Stress, stress variation and tangent of the invariant hyperelastic laws, from the
// potential derivatives: sigma^ij = a_0 g^ij + a_1 eps^ij + a_2 (eps.eps)^ij.
// The algebra runs on plain 3x3 arrays read from the tensors, so that a warm call
// allocates nothing and leaves no temporary.

#include "laws/hyperelastic_invariants/HyperD.h"

#include <cmath>
#include <iostream>

#include "nodes/DdlElement.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/Vecteur.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// Runs three routes on one pattern: stress alone, stress with its variation per degree of freedom,
// and stress with its tangent in strain. Each route computes the invariants, has them checked,
// asks the concrete law for the potential and its derivatives, turns these into three coefficients
// and assembles the tensors. The coefficients must exist before their variations, which read them
// back. Work members such as epsBH_travail carry the mixed strain between steps and are
// overwritten by each computation, so two computations on one law object must not overlap.
struct M3Hd
{
  double m[3][3];
};

// Reads all nine components and shifts from the tensors' 1-based indices to 0-based ones. The read
// is full even for symmetric tensors, so the products need no special case.
template <class T>
void LitHd(const T& t, M3Hd& a)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a.m[i][j] = t(i + 1, j + 1);
}

// c = a b (c may not be an operand)
void ProduitHd(const M3Hd& a, const M3Hd& b, M3Hd& c)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // The sum is built in a local and stored at once, but later entries still read a and b,
      // which is why c must be a separate array.
      double s = 0.;
      for (int k = 0; k < 3; ++k)
        s += a.m[i][k] * b.m[k][j];
      c.m[i][j] = s;
    }
}

// The symmetric part of a into a contravariant tensor.
void EcritHd(TenseurHH& t, const M3Hd& a)
{
  // A product such as g s is symmetric in exact arithmetic but not to the last digit. Averaging
  // the two mirror entries makes the result independent of which of them is written last.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      t.Coor(i + 1, j + 1) = 0.5 * (a.m[i][j] + a.m[j][i]);
}

// Prod_tensoriel_barre(a, b)^ijkl = ¼ (a^ik b^jl + a^jk b^il + a^il b^jk + a^jl b^ik), which
// equals Prod_tensoriel_barre(b, a).
double BarreHd(const M3Hd& a, const M3Hd& b, int i, int j, int k, int l)
{
  // The four terms make the result symmetric in i, j and in k, l. With a and b both the identity,
  // the entry 11,11 gives 1 and the entry 12,12 gives 0.25 (1 + 0 + 0 + 1) = 0.5, the identity on
  // symmetric tensors.
  return 0.25 * (a.m[i][k] * b.m[j][l] + a.m[j][k] * b.m[i][l] + a.m[i][l] * b.m[j][k] + a.m[j][l] * b.m[i][k]);
}

// Releases the tensor temporaries on every exit of a stress operation.
struct LiberationHd
{
  // A local of this type is declared at the start of a stress operation; its destructor runs on a
  // normal return and also when a check leaves by an exception. Copying is deleted so that one
  // scope makes one release.
  LiberationHd() = default;
  LiberationHd(const LiberationHd&) = delete;
  LiberationHd& operator=(const LiberationHd&) = delete;
  ~LiberationHd()
  {
    LibereTenseur();
    LibereTenseurQ();
  }
};

}  // namespace

// ------------------------------------------------------------------ coefficients

namespace {

// 2 (1/2 - e) D of the stress along bIIIb, D = ebar^2 - 2 bIIb/3 I, as f0 I + f1 e + f2 e^2
// (Cayley-Hamilton: e^3 = I e^2 - I2 e + I3 I), with the invariants of e
// I2 = Ieps^2/3 - bIIb and I3 = bIIIb + Ieps I2/3 - 2 Ieps^3/27.
void Facteurs_bIIIb(double I, double bII, double bIII, double& f0, double& f1, double& f2)
{
  // Expanding D - 2 e D gives a cubic term, which Cayley-Hamilton replaces by lower powers. For a
  // pure dilatation e = 0.1 I: Ieps = 0.3, bIIb = bIIIb = 0, I2 = 0.03, I3 = 0.001, k = 0.01,
  // hence f2 = 0.8, f1 = -0.16, f0 = 0.008. The sum 0.008 - 0.016 + 0.008 is zero, as it must be
  // without a deviator.
  const double I2 = I * I / 3. - bII, I3 = bIII + I * I2 / 3. - 2. * I * I * I / 27.;
  const double k = I * I / 9. - 2. * bII / 3.;
  f2 = 1. - 2. * I / 3.;
  f1 = 2. * (2. * I * I / 9. - bII / 3. - I / 3.);
  f0 = k - 2. * I3;
}

// Their variations along dI, dbII, dbIII.
void Var_facteurs_bIIIb(double I, double bII, double dI, double dbII, double dbIII, double& df0, double& df1,
                        double& df2)
{
  // Term-by-term differentials of the expressions in Facteurs_bIIIb; a change to one function has
  // to be carried into the other, or the tangent no longer matches the stress.
  const double I2 = I * I / 3. - bII;
  const double dI2 = 2. * I * dI / 3. - dbII;
  const double dI3 = dbIII + (dI * I2 + I * dI2) / 3. - 6. * I * I * dI / 27.;
  const double dk = 2. * I * dI / 9. - 2. * dbII / 3.;
  df2 = -2. * dI / 3.;
  df1 = 2. * (4. * I * dI / 9. - dbII / 3. - dI / 3.);
  df0 = dk - 2. * dI3;
}

}  // namespace

// The potential is per reference volume times the initial Jacobian, so dividing by the current
// Jacobian gives a stress per current volume. With EV = 0, EbIIb = 2, Ieps = 0 and a Jacobian of
// 1, the coefficients are 0, 2 and -4.
void HyperD::AAA_i(const PotenSansPhaseSansVar& pot, const Invariant& inv, const double& jacobien, A_i& a) const
{
  a.a_0 = (pot.EV * inv.V - pot.EbIIb * inv.Ieps / 3.) / jacobien;
  a.a_1 = pot.EbIIb * (1. + 2. * inv.Ieps / 3.) / jacobien;
  a.a_2 = -2. * pot.EbIIb / jacobien;
}

void HyperD::AAA_iPhase(const PotenAvecPhaseSansVar& pot, const Invariant& inv, const double& jacobien,
                        A_i& a) const
{
  // The derivative along Ieps adds EIeps (Id - 2 eps) / J to the mixed stress: a_0 gains EIeps,
  // a_1 loses twice that, and a_2 is the same as without phase.
  a.a_0 = (pot.EV * inv.V - pot.EbIIb * inv.Ieps / 3. + pot.EIeps) / jacobien;
  a.a_1 = (pot.EbIIb * (1. + 2. * inv.Ieps / 3.) - 2. * pot.EIeps) / jacobien;
  a.a_2 = -2. * pot.EbIIb / jacobien;
  // The third invariant contributes only when it is flagged as independent; otherwise EbIIIb is
  // not read here. VarCoefHd tests the same flag, so the stress and its variation hold the same
  // terms.
  if (inv.bIIIb_propre)
  {
    double f0, f1, f2;
    Facteurs_bIIIb(inv.Ieps, inv.bIIb, inv.bIIIb, f0, f1, f2);
    a.a_0 += pot.EbIIIb * f0 / jacobien;
    a.a_1 += pot.EbIIIb * f1 / jacobien;
    a.a_2 += pot.EbIIIb * f2 / jacobien;
  }
}

namespace {

// The variation of the coefficients for one direction (dV, dIeps, dbIIb), the potential's
// derivatives given as E[V, bIIb, Ieps] first, then second ones.
struct DeriveesHd
{
  // The order of these fields matters: DeriveesHd_de fills them by position, so inserting or
  // moving one requires the same change in both of its overloads.
  double EV, EbIIb, EIeps, EVV, EbIIbV, EIepsV, EbIIb2, EbIIbIeps, EIeps2;
  // along bIIIb when it is an invariant of its own
  double EbIIIb, EbIIIbV, EbIIIbbIIb, EbIIIbIeps, EbIIIb2;
};

// Applies the chain rule along one direction, whether a degree of freedom or a strain component.
// The coefficients in a must already be those of the same state, since they stand in for the
// undifferentiated numerators.
void VarCoefHd(const DeriveesHd& p, const HyperD::Invariant& inv, double J0, double J, const HyperD::A_i& a,
               double dV, double dIeps, double dbIIb, double dbIIIb, double& da0, double& da1, double& da2)
{
  const double V = inv.V, Ieps = inv.Ieps;
  double dEV = p.EVV * dV + p.EbIIbV * dbIIb + p.EIepsV * dIeps;
  double dEbIIb = p.EbIIbV * dV + p.EbIIb2 * dbIIb + p.EbIIbIeps * dIeps;
  double dEIeps = p.EIepsV * dV + p.EbIIbIeps * dbIIb + p.EIeps2 * dIeps;
  // the factor 1/J: dJ/J = dV/V
  const double l = -dV / (V * V * J0);
  double d0 = 0., d1 = 0., d2 = 0.;
  if (inv.bIIIb_propre)
  {
    // The mixed second derivatives enter twice: here they complete the variations of the other
    // first derivatives, and in dEbIIIb they give the variation of EbIIIb itself.
    dEV += p.EbIIIbV * dbIIIb;
    dEbIIb += p.EbIIIbbIIb * dbIIIb;
    dEIeps += p.EbIIIbIeps * dbIIIb;
    const double dEbIIIb = p.EbIIIbV * dV + p.EbIIIbbIIb * dbIIb + p.EbIIIbIeps * dIeps + p.EbIIIb2 * dbIIIb;
    double f0, f1, f2, df0, df1, df2;
    Facteurs_bIIIb(Ieps, inv.bIIb, inv.bIIIb, f0, f1, f2);
    Var_facteurs_bIIIb(Ieps, inv.bIIb, dIeps, dbIIb, dbIIIb, df0, df1, df2);
    d0 = dEbIIIb * f0 + p.EbIIIb * df0;
    d1 = dEbIIIb * f1 + p.EbIIIb * df1;
    d2 = dEbIIIb * f2 + p.EbIIIb * df2;
  }
  da0 = (p.EV * dV + V * dEV - p.EbIIb * dIeps / 3. - Ieps * dEbIIb / 3. + dEIeps + d0) / J + J * a.a_0 * l;
  da1 = (p.EbIIb * 2. * dIeps / 3. + (1. + 2. * Ieps / 3.) * dEbIIb - 2. * dEIeps + d1) / J + J * a.a_1 * l;
  da2 = (-2. * dEbIIb + d2) / J + J * a.a_2 * l;
}

DeriveesHd DeriveesHd_de(const HyperD::PotenSansPhaseAvecVar& p)
{
  // Without phase the derivatives along Ieps and bIIIb are zeros, so one VarCoefHd serves both
  // kinds of potential. Even with bIIIb_propre set, the extra terms then vanish and the result
  // agrees with AAA_i, which has none.
  return {p.EV, p.EbIIb, 0., p.EVV, p.EbIIbV, 0., p.EbIIb2, 0., 0., 0., 0., 0., 0., 0.};
}

DeriveesHd DeriveesHd_de(const HyperD::PotenAvecPhaseAvecVar& p)
{
  return {p.EV,      p.EbIIb,   p.EIeps,   p.EVV,      p.EbIIbV,      p.EIepsV,      p.EbIIb2, p.EbIIbIeps,
          p.EIeps2, p.EbIIIb,  p.EbIIIbV,  p.EbIIIbbIIb,  p.EbIIIbIeps,  p.EbIIIb2};
}

void VarDdlHd(const DeriveesHd& p, double J0, const HyperD::InvariantVarDdl& inv, double J,
              HyperD::A_iAvecVarDdl& a)
{
  // The number of directions comes from the coefficient tables, so the invariant tables must hold
  // at least as many entries; Calcul_DsigmaHH_tdt gives both the same size.
  const int n = a.da_0_ddl.Taille();
  for (int i = 1; i <= n; ++i)
    VarCoefHd(p, inv, J0, J, a, inv.dV(i), inv.dIeps(i), inv.dbIIb(i), inv.dbIIIb(i), a.da_0_ddl(i),
              a.da_1_ddl(i), a.da_2_ddl(i));
}

void VarEpsHd(const DeriveesHd& p, double J0, const HyperD::InvariantVarEps& inv, double J,
              HyperD::A_iAvecVarEps& a)
{
  // Six directions are enough because the derivatives are symmetric. Each off-diagonal entry is
  // the derivative for one of the two mirror components, not their sum, so a contraction with the
  // strain variation counts it twice.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
    {
      double d0, d1, d2;
      VarCoefHd(p, inv, J0, J, a, inv.dV_deps_HH(i, j), inv.dIeps_deps_HH(i, j), inv.dbIIb_deps_HH(i, j),
                inv.dbIIIb_deps_HH(i, j), d0, d1, d2);
      a.da_0_deps_HH.Coor(i, j) = d0;
      a.da_1_deps_HH.Coor(i, j) = d1;
      a.da_2_deps_HH.Coor(i, j) = d2;
    }
}

}  // namespace

void HyperD::AAA_i_var(const PotenSansPhaseAvecVar& pot, const double& jacobien_0, const InvariantVarDdl& inv,
                       const double& jacobien, const Vecteur&, A_iAvecVarDdl& a) const
{
  // The coefficients come first because VarDdlHd reads them from a. The Jacobian's variation
  // passed by the caller is left unnamed: the change of 1/J is obtained from dV instead.
  AAA_i(pot, inv, jacobien, a);
  VarDdlHd(DeriveesHd_de(pot), jacobien_0, inv, jacobien, a);
}

void HyperD::AAA_iPhase_var(const PotenAvecPhaseAvecVar& pot, const double& jacobien_0, const InvariantVarDdl& inv,
                            const double& jacobien, const Vecteur&, A_iAvecVarDdl& a) const
{
  AAA_iPhase(pot, inv, jacobien, a);
  VarDdlHd(DeriveesHd_de(pot), jacobien_0, inv, jacobien, a);
}

void HyperD::AAA_i_varEps(const PotenSansPhaseAvecVar& pot, const double& jacobien_0, const InvariantVarEps& inv,
                          const double& jacobien, A_iAvecVarEps& a) const
{
  AAA_i(pot, inv, jacobien, a);
  VarEpsHd(DeriveesHd_de(pot), jacobien_0, inv, jacobien, a);
}

void HyperD::AAA_iPhase_varEps(const PotenAvecPhaseAvecVar& pot, const double& jacobien_0,
                               const InvariantVarEps& inv, const double& jacobien, A_iAvecVarEps& a) const
{
  // Same order as in the other variants: AAA_iPhase fills a_0, a_1 and a_2, which VarEpsHd then
  // reads to differentiate the factor 1/J.
  AAA_iPhase(pot, inv, jacobien, a);
  VarEpsHd(DeriveesHd_de(pot), jacobien_0, inv, jacobien, a);
}

// ------------------------------------------------------------------ stress operations

void HyperD::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&, BaseH&,
                            TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                            Tableau<TenseurBB*>& d_gijBB, double& jacobien_0, double& jacobien,
                            TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca&,
                            double& module_compressibilite, double&, const Met_abstraite::Expli_t_tdt& ex)
{
  KV_VERIF(tab_ddl.NbDdl() == d_gijBB.Taille(),
           "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n" << " HyperD::Calcul_SigmaHH\n");
  LiberationHd liberation;
  // Exactly one of the three context pointers is set by each route and the other two are cleared,
  // so a context from an earlier call by another route cannot be taken for the current one. The
  // pointer refers to the caller's record and is not reset on return.
  expli_en_cours = &ex;
  impli_en_cours = nullptr;
  umat_cont_en_cours = nullptr;
  Invariant inv;
  Invariants(epsBB_tdt, gijBB_tdt, gijHH_tdt, jacobien_0, jacobien, inv, epsBH_travail);
  Verifie_invariants(inv);
  energ.Inita(0.);
  A_i a;
  double E = 0.;
  // The choice here rests on avec_phase alone; the switch for very small strains belongs to the
  // two routes that compute variations.
  if (!avec_phase)
  {
    const PotenSansPhaseSansVar pot = Potentiel(inv, jacobien_0);
    Verifie_potentiel(pot);
    AAA_i(pot, inv, jacobien, a);
    E = pot.E;
    module_compressibilite = pot.Ks;
  }
  else
  {
    const PotenAvecPhaseSansVar pot = PotentielPhase(inv, jacobien_0);
    Verifie_potentiel(pot);
    AAA_iPhase(pot, inv, jacobien, a);
    E = pot.E;
    module_compressibilite = pot.Ks;
  }
  // E is per reference volume times the initial Jacobian. Dividing by both the initial Jacobian
  // and V gives the energy per current volume: E = 6, jacobien_0 = 2 and V = 1.5 give 2.
  energ.ChangeEnergieElastique(E / (jacobien_0 * inv.V));
  M3Hd e, ee, g, s, sig;
  LitHd(epsBH_travail, e);
  LitHd(gijHH_tdt, g);
  ProduitHd(e, e, ee);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s.m[i][j] = (i == j ? a.a_0 : 0.) + a.a_1 * e.m[i][j] + a.a_2 * ee.m[i][j];
  // The mixed stress s gets its first index raised by the contravariant metric before the
  // symmetric part is stored.
  ProduitHd(g, s, sig);
  EcritHd(sigHH_tdt, sig);
}

void HyperD::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&,
                                 BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt,
                                 Tableau<TenseurBB*>& d_epsBB, TenseurBB&, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                 Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                 double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt,
                                 TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                 const EnergieMeca&, double& module_compressibilite, double&,
                                 const Met_abstraite::Impli& ex)
{
  if (Permet_affichage() > 4)
    std::cout << "\n calcul HyperD::Calcul_DsigmaHH_tdt(... " << std::flush;
  const int n = tab_ddl.NbDdl();
  // The metric table must match the number of degrees of freedom exactly, while the strain table
  // may be longer; only its first n entries are needed.
  KV_VERIF(n == d_gijBB_tdt.Taille(),
           "\nErreur : le nb de ddl est != de la taille de d_gijBB_t  !\n" << " HyperD::Calcul_DsigmaHH_tdt\n");
  KV_VERIF(n <= d_epsBB.Taille(),
           "\nErreur : le nb de ddl est > a la taille de d_epsBB  !\n" << " HyperD::Calcul_DsigmaHH_tdt\n");
  LiberationHd liberation;
  impli_en_cours = &ex;
  expli_en_cours = nullptr;
  umat_cont_en_cours = nullptr;
  // work storage of the size of the element
  InvariantVarDdl& inv = inv_ddl_travail;
  A_iAvecVarDdl& a = a_ddl_travail;
  inv.Change_taille(n);
  a.Change_taille(n);
  // The strain variations are owned through raw pointers, so the old ones are deleted before the
  // table is resized. Entries start null and are then filled, and the whole step is skipped while
  // consecutive elements have the same number of degrees of freedom.
  if (d_epsBH_travail.Taille() != n)
  {
    for (int i = 1; i <= d_epsBH_travail.Taille(); ++i)
      delete d_epsBH_travail(i);
    d_epsBH_travail.Change_taille(n, nullptr);
    for (int i = 1; i <= n; ++i)
      d_epsBH_travail(i) = new Tenseur3BH;
  }
  Invariants_et_var(epsBB_tdt, gijBB_tdt, d_gijBB_tdt, d_epsBB, gijHH_tdt, d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt,
                    inv, epsBH_travail, d_epsBH_travail);
  Verifie_invariants(inv);
  energ.Inita(0.);
  bool sans_phase = !avec_phase;
  // A law with phase falls back to its potential without phase when the strain is below the
  // threshold and no regularisation is active. Such a law therefore has to supply a usable
  // Potentiel_et_var as well as PotentielPhase_et_var.
  if (avec_phase && epsBH_travail.MaxiComposante() < ConstMath::petit && !avec_regularisation)
  {
    if (ParaGlob::NiveauImpression() > 4)
      std::cout << "\n calcul sans phase ";
    sans_phase = true;
  }
  double E = 0.;
  if (sans_phase)
  {
    const PotenSansPhaseAvecVar pot = Potentiel_et_var(inv, jacobien_0);
    Verifie_potentiel(pot);
    AAA_i_var(pot, jacobien_0, inv, jacobien, d_jacobien_tdt, a);
    E = pot.E;
    module_compressibilite = pot.Ks;
  }
  else
  {
    const PotenAvecPhaseAvecVar pot = PotentielPhase_et_var(inv, jacobien_0);
    Verifie_potentiel(pot);
    AAA_iPhase_var(pot, jacobien_0, inv, jacobien, d_jacobien_tdt, a);
    E = pot.E;
    module_compressibilite = pot.Ks;
  }
  energ.ChangeEnergieElastique(E / (jacobien_0 * inv.V));
  M3Hd e, ee, g, s, t;
  LitHd(epsBH_travail, e);
  LitHd(gijHH_tdt, g);
  ProduitHd(e, e, ee);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s.m[i][j] = (i == j ? a.a_0 : 0.) + a.a_1 * e.m[i][j] + a.a_2 * ee.m[i][j];
  ProduitHd(g, s, t);
  EcritHd(sigHH_tdt, t);
  M3Hd de, dede1, dede2, ds, dg, t2;
  // For each degree of freedom the product rule is applied to sigma = g s: dg s for the moving
  // metric plus g ds for the mixed stress. The array s must stay as computed above; t is free for
  // reuse because the stress has already been written.
  for (int r = 1; r <= n; ++r)
  {
    LitHd(*d_epsBH_travail(r), de);
    // The square of the strain varies as de e + e de. Both products are needed, since the two
    // matrices do not commute in general.
    ProduitHd(de, e, dede1);
    ProduitHd(e, de, dede2);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        ds.m[i][j] = (i == j ? a.da_0_ddl(r) : 0.) + a.da_1_ddl(r) * e.m[i][j] + a.da_2_ddl(r) * ee.m[i][j] +
                     a.a_1 * de.m[i][j] + a.a_2 * (dede1.m[i][j] + dede2.m[i][j]);
    LitHd(*d_gijHH_tdt(r), dg);
    ProduitHd(dg, s, t);
    ProduitHd(g, ds, t2);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        t.m[i][j] += t2.m[i][j];
    EcritHd(*d_sigHH(r), t);
  }
}

void HyperD::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB&, TenseurBB& epsBB_tdt, TenseurBB&,
                                double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                                TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca&,
                                double& module_compressibilite, double&, const Met_abstraite::Umat_cont& ex)
{
  const int affichage = Permet_affichage();
  if (affichage > 4)
    std::cout << "\n calcul HyperD::Calcul_dsigma_deps(... " << std::flush;
  KV_VERIF(epsBB_tdt.Dimension() == 3,
           "\nErreur : la dimension devrait etre 3 !\n" << " HyperD::Calcul_DsigmaHH_tdt\n");
  LiberationHd liberation;
  umat_cont_en_cours = &ex;
  impli_en_cours = nullptr;
  expli_en_cours = nullptr;
  // in an orthonormal frame the strain holds Cartesian components and the metric is the
  // identity, held fixed: the record's metric is not read
  const TenseurHH& gijHH = en_base_orthonormee ? static_cast<const TenseurHH&>(IdHH3()) : *ex.gijHH_tdt;
  const TenseurBB& gijBB = en_base_orthonormee ? static_cast<const TenseurBB&>(IdBB3()) : *ex.gijBB_tdt;
  // A negative Jacobian is only announced here, and only at a sufficient print level; the
  // computation carries on to the invariant checks.
  if (ParaGlob::NiveauImpression() > 1 && jacobien < 0.)
    std::cout << "\n *** attention le jacobien " << jacobien << " est negatif "
              << " cela va entrainer des erreurs dans le calcul du potentiel "
              << " \nHyperD::Calcul_dsigma_deps(... \n"
              << std::endl;
  InvariantVarEps& inv = inv_eps_travail;
  A_iAvecVarEps& a = a_eps_travail;
  Invariants_et_varEps(epsBB_tdt, gijBB, gijHH, jacobien_0, jacobien, inv, epsBH_travail);
  // Replaces the strain variations just computed, which assume a current metric that follows the
  // strain, by those of a held frame. It needs Ieps, V and bIIb from the preceding call and must
  // come before the coefficient variations that use its results.
  if (en_base_orthonormee)
    Variations_orthonormees(inv, epsBH_travail);
  Verifie_invariants(inv);
  energ.Inita(0.);
  auto regularisation = [&]() {
    if (avec_regularisation)
      std::cout << "avec_regularisation= " << fact_regularisation;
    else
      std::cout << "sans_regularisation= ";
    std::cout << std::endl;
  };
  bool sans_phase = !avec_phase;
  if (!avec_phase)
  {
    if (affichage > 7)
    {
      std::cout << "\n calcul sans phase ";
      regularisation();
    }
  }
  else
  {
    if (affichage > 7)
    {
      std::cout << "\n calcul avec phase ";
      regularisation();
    }
    // Same threshold and same condition as in Calcul_DsigmaHH_tdt, so both variation routes choose
    // the same potential for a given strain.
    if (epsBH_travail.MaxiComposante() < ConstMath::petit && !avec_regularisation)
    {
      if (affichage > 3)
        std::cout << "\n norme def trop petite -> passage en calcul sans phase ";
      sans_phase = true;
    }
  }
  double E = 0.;
  if (sans_phase)
  {
    const PotenSansPhaseAvecVar pot = Potentiel_et_var(inv, jacobien_0);
    Verifie_potentiel(pot);
    AAA_i_varEps(pot, jacobien_0, inv, jacobien, a);
    E = pot.E;
    module_compressibilite = pot.Ks;
  }
  else
  {
    const PotenAvecPhaseAvecVar pot = PotentielPhase_et_var(inv, jacobien_0);
    Verifie_potentiel(pot);
    AAA_iPhase_varEps(pot, jacobien_0, inv, jacobien, a);
    E = pot.E;
    module_compressibilite = pot.Ks;
  }
  energ.ChangeEnergieElastique(E / (jacobien_0 * inv.V));

  M3Hd e, ee, g, s, sig, eH, eeH, da0, da1, da2;
  LitHd(epsBH_travail, e);
  LitHd(gijHH, g);
  ProduitHd(e, e, ee);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s.m[i][j] = (i == j ? a.a_0 : 0.) + a.a_1 * e.m[i][j] + a.a_2 * ee.m[i][j];
  ProduitHd(g, s, sig);
  if (affichage > 7)
    std::cout << (en_base_orthonormee ? ", en base orthonormee " : ", en base curviligne ") << std::endl;
  // The strain and its square with both indices raised: these are the tensors multiplying a_1 and
  // a_2 in the contravariant stress, and the tangent is built from them.
  ProduitHd(g, e, eH);
  ProduitHd(g, ee, eeH);
  LitHd(a.da_0_deps_HH, da0);
  LitHd(a.da_1_deps_HH, da1);
  LitHd(a.da_2_deps_HH, da2);
  // D^ijkl = d sigma^ij / d eps_kl: in the natural basis the metric follows the strain
  // (d g_kl = 2 d eps_kl), in an orthonormal frame it stays the identity
  const double m = en_base_orthonormee ? 0. : 1.;
  double D[3][3][3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
        {
          // With both indices raised, eps holds the inverse metric twice and eps.eps three times;
          // each occurrence varies by -2 ix, which gives the terms in -2 m. For g = Id, eps = 0.1
          // Id and the entry 11,11: ix = 1, d1 = 0.2, d2 = 0.03. With m = 1, a_1 is multiplied by
          // 1 - 0.4 = 0.6 and a_2 by 0.2 - 0.06 = 0.14.
          const double ix = BarreHd(g, g, i, j, k, l);
          const double d1 = 2. * BarreHd(g, eH, i, j, k, l);
          const double d2 = 2. * BarreHd(g, eeH, i, j, k, l) + BarreHd(eH, eH, i, j, k, l);
          D[i][j][k][l] = -2. * m * a.a_0 * ix + g.m[i][j] * da0.m[k][l] + a.a_1 * (ix - 2. * m * d1) +
                          eH.m[i][j] * da1.m[k][l] + a.a_2 * (d1 - 2. * m * d2) + eeH.m[i][j] * da2.m[k][l];
        }
  if (!en_base_orthonormee)
  {
    // Kept in a member because Trace_tangente prints it; it has to be filled before that call. The
    // orthonormal branch leaves the member unchanged.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l < 3; ++l)
            I_xbarre_I_HHHH.Change(i + 1, j + 1, k + 1, l + 1, BarreHd(g, g, i, j, k, l));
    EcritHd(sigHH_tdt, sig);
    // Only pairs with j <= i and l <= k are stored, 36 of the 81 entries, since D is symmetric
    // within each pair. The pairs ij and kl are not assumed interchangeable.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= i; ++j)
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l <= k; ++l)
            d_sigma_deps.Change(i + 1, j + 1, k + 1, l + 1, D[i][j][k][l]);
    if (affichage > 8)
      Trace_tangente(a, g.m, eH.m, eeH.m);
    return;
  }
  // the stress and the tangent in the orthonormal frame
  EcritHd(sigHH_tdt, sig);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l <= k; ++l)
          d_sigma_deps.Change(i + 1, j + 1, k + 1, l + 1, D[i][j][k][l]);
}

// Gives the derivatives of the four invariants for a fixed Cartesian frame, where the initial
// metric Id - 2 eps carries the change of volume. The values of the invariants are left untouched;
// only their derivatives are overwritten.
void HyperD::Variations_orthonormees(InvariantVarEps& inv, const TenseurBH& epsBH) const
{
  M3Hd e;
  LitHd(epsBH, e);
  const double I = inv.Ieps, V = inv.V, bII = inv.bIIb;
  // The shifted volume ratio is used only in the cubic denominator below; dV keeps the plain V.
  // With a regularisation factor of 0.01, V = 0.001 becomes 0.011, while V = 1 is unchanged.
  const double Vr = (std::fabs(fact_regularisation) > std::fabs(V)) ? V + fact_regularisation : V;
  // (I - 2 eps)^-1 by cofactors
  double c[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[i][j] = (i == j ? 1. : 0.) - 2. * e.m[i][j];
  const double det = c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) -
                     c[0][1] * (c[1][0] * c[2][2] - c[1][2] * c[2][0]) +
                     c[0][2] * (c[1][0] * c[2][1] - c[1][1] * c[2][0]);
  // I - 2 eps is the inverse left Cauchy-Green tensor: positive for a strain of Almansi
  Verifie_positif(det, "det(I - 2 eps)");
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
    {
      // Cyclic indices select the cofactor of the transposed position with its sign already
      // included. For i = 2, j = 1 they are 1, 2 and 2, 0, giving (c12 c20 - c10 c22) / det in
      // 0-based indices, the entry of the inverse in row 1, column 0.
      const int i1 = j % 3, i2 = (j + 1) % 3, j1 = i % 3, j2 = (i + 1) % 3;
      const double inverse = (c[i1][j1] * c[i2][j2] - c[i1][j2] * c[i2][j1]) / det;
      const double dI = (i == j) ? 1. : 0.;
      const double dV = V * inverse;
      // The derivative of bIIb is the strain deviator. The mirror entries are averaged and a third
      // of the trace is removed on the diagonal only.
      const double db = 0.5 * (e.m[i - 1][j - 1] + e.m[j - 1][i - 1]) - I / 3. * dI;
      inv.dIeps_deps_HH.Coor(i, j) = dI;
      inv.dV_deps_HH.Coor(i, j) = dV;
      inv.dbIIb_deps_HH.Coor(i, j) = db;
      // Follows from det(Id - 2 eps) = 1 / V^2, which ties bIIIb to V, Ieps and bIIb. For eps =
      // 0.1 Id without regularisation, 1 / V^2 = 0.512 and dV / V = 1.25, so a diagonal entry is
      // 0.16 - 0.25 + 0.1 - 0.01 = 0, as expected for a pure dilatation.
      inv.dbIIIb_deps_HH.Coor(i, j) = dV / (4. * Vr * Vr * Vr) - dI / 4. + I * dI / 3. - I * I * dI / 9. - db / 2. +
                                      (I * db + bII * dI) / 3.;
    }
}

// Rebuilds the building blocks of the tangent for printing and does not alter the tangent itself.
// It overwrites the members d1_HHHH, d2_HHHH and T_HHHH, and expects I_xbarre_I_HHHH to have been
// filled by the caller.
void HyperD::Trace_tangente(const A_iAvecVarEps& a, const double (&g)[3][3], const double (&eH)[3][3],
                            const double (&eeH)[3][3])
{
  M3Hd G, E, EE, da0, da1, da2;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      G.m[i][j] = g[i][j];
      E.m[i][j] = eH[i][j];
      EE.m[i][j] = eeH[i][j];
    }
  LitHd(a.da_0_deps_HH, da0);
  LitHd(a.da_1_deps_HH, da1);
  LitHd(a.da_2_deps_HH, da2);
  // Fills the 36 independent entries from a function of 0-based indices, so the function passed
  // must be symmetric in i, j and in k, l.
  auto remplit = [](Tenseur3HHHH& t, auto f) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= i; ++j)
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l <= k; ++l)
            t.Change(i + 1, j + 1, k + 1, l + 1, f(i, j, k, l));
  };
  remplit(d1_HHHH, [&](int i, int j, int k, int l) { return 2. * BarreHd(G, E, i, j, k, l); });
  remplit(d2_HHHH, [&](int i, int j, int k, int l) { return 2. * BarreHd(G, EE, i, j, k, l) + BarreHd(E, E, i, j, k, l); });
  std::cout << "\n a_i.a_0= " << a.a_0 << ", a_i.a_1= " << a.a_1 << ", a_i.a_2= " << a.a_2;
  std::cout << "\n a_i.da_0_deps_HH= ";
  a.da_0_deps_HH.Ecriture(std::cout);
  std::cout << ", a_i.da_1_deps_HH= ";
  a.da_1_deps_HH.Ecriture(std::cout);
  std::cout << ", a_i.da_2_deps_HH= ";
  a.da_2_deps_HH.Ecriture(std::cout);
  std::cout << "\n I_xbarre_I_HHHH= ";
  I_xbarre_I_HHHH.Ecriture(std::cout);
  std::cout << "\n d1_HHHH= ";
  d1_HHHH.Ecriture(std::cout);
  std::cout << "\n d2_HHHH= ";
  d2_HHHH.Ecriture(std::cout);
  std::cout << "\n Tenseur3HHHH::Prod_tensoriel(gijHH_tdt,a_i.da_0_deps_HH)= ";
  // T_HHHH is scratch space shared by the five products below, so each one has to be printed
  // before the next fill.
  remplit(T_HHHH, [&](int i, int j, int k, int l) { return G.m[i][j] * da0.m[k][l]; });
  T_HHHH.Affiche_bidim(std::cout);
  std::cout << "\n ( I_xbarre_I_HHHH - 2.* d1_HHHH)= ";
  // The factor 4 is 2 times the 2 already contained in d1, so this is the multiplier of a_1 in the
  // tangent with the metric moving.
  remplit(T_HHHH, [&](int i, int j, int k, int l) { return BarreHd(G, G, i, j, k, l) - 4. * BarreHd(G, E, i, j, k, l); });
  T_HHHH.Affiche_bidim(std::cout);
  std::cout << "\n Tenseur3HHHH::Prod_tensoriel(epsHH,a_i.da_1_deps_HH)= ";
  remplit(T_HHHH, [&](int i, int j, int k, int l) { return E.m[i][j] * da1.m[k][l]; });
  T_HHHH.Affiche_bidim(std::cout);
  std::cout << "\n (d1_HHHH -2. * d2_HHHH)= ";
  // The multiplier of a_2 in the natural basis, rebuilt from the same products as in
  // Calcul_dsigma_deps; a change to the tangent there must be repeated here for the trace to stay
  // faithful.
  remplit(T_HHHH, [&](int i, int j, int k, int l) {
    return 2. * BarreHd(G, E, i, j, k, l) - 2. * (2. * BarreHd(G, EE, i, j, k, l) + BarreHd(E, E, i, j, k, l));
  });
  T_HHHH.Affiche_bidim(std::cout);
  std::cout << "\n Tenseur3HHHH::Prod_tensoriel(epsepsHH,a_i.da_2_deps_HH)= ";
  remplit(T_HHHH, [&](int i, int j, int k, int l) { return EE.m[i][j] * da2.m[k][l]; });
  T_HHHH.Affiche_bidim(std::cout);
}
