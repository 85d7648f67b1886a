// The backward-Euler step of the Maxwell model shared by the 3D and 2D members.

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "frame/VariablesTemps.h"
#include "functions/courbes/Courbe1D.h"
#include "nodes/DdlElement.h"
#include "laws/viscous/Maxwell_commun.h"
#include "points/EnergieMeca.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

inline double DeltaMaxwell(int i, int j) { return i == j ? 1. : 0.; }

// Value and slope of a factor curve (1 and 0 without one).
void FacteurMaxwell(Courbe1D* c, double x, bool derivees, double& f, double& df)
{
  // The curve c is dereferenced unconditionally, so it must exist. The 1 and 0 of an absent
  // dependence are the initial values set by Facteurs, which calls here just for the families that
  // depend_de_D or depend_de_Eps select.
  if (derivees)
  {
    const Courbe1D::ValDer v = c->Valeur_Et_derivee(x);
    f = v.valeur;
    df = v.derivee;
  }
  else
  {
    f = c->Valeur(x);
    // With a slope of 0, Variation treats the factor as constant. A caller that needs the tangent
    // must therefore have run Facteurs with derivees true.
    df = 0.;
  }
}

}  // namespace

// ------------------------------------------------------------------ component algebra

void Maxwell_commun::Copie(int n, Mat& a, const TenseurBB& A)
{
  // Tensor components count from 1, array ones from 0. Slots beyond n are set to zero, not left
  // from the previous point, since the work arrays are reused; Transport and Cinematique then fill
  // the 33 slot.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a[i][j] = (i < n && j < n) ? A(i + 1, j + 1) : 0.;
}

void Maxwell_commun::Copie(int n, Mat& a, const TenseurHH& A)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a[i][j] = (i < n && j < n) ? A(i + 1, j + 1) : 0.;
}

void Maxwell_commun::Produit(Mat& c, const Mat& a, const Mat& b)
{
  // The product is built in a local array, so c may be the same array as a or b.
  Mat r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[i][j] = r[i][j];
}

double Maxwell_commun::Trace(const Mat& a) { return a[0][0] + a[1][1] + a[2][2]; }

double Maxwell_commun::Contracte(int n, const Mat& a, const Mat& b)
{
  double s = 0.;
  // The second factor is read transposed: this is the trace of the product a b, an invariant when
  // both hold mixed components. With n = 2 the out-of-plane slot is left out of the sum.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      s += a[i][j] * b[j][i];
  return s;
}

void Maxwell_commun::Deviateur(Mat& d, const Mat& a, double trace)
{
  // The third of the trace is removed from three diagonal terms even for a 2D member, so the 33
  // slot must already be filled. For example diag(3, 0, 0) with trace 3 gives diag(2, -1, -1).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      d[i][j] = a[i][j] - trace / 3. * DeltaMaxwell(i, j);
}

void Maxwell_commun::Affecte(int n, TenseurHH& A, const Mat& a)
{
  // Only the components with j <= i are written, each from the mean of the two symmetric slots,
  // which removes the rounding asymmetry left by the matrix products.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j)
      A.Coor(i + 1, j + 1) = 0.5 * (a[i][j] + a[j][i]);
}

// ------------------------------------------------------------------ steps

void Maxwell_commun::Transport(int n, const TenseurHH& sigHH_t, const TenseurBB& gijBB_t, const TenseurBB& gijBB,
                               const TenseurHH& gijHH, double s33)
{
  Mat gBt, t1;
  Copie(n, gBt, gijBB_t);
  Copie(n, gB_, gijBB);
  Copie(n, gH_, gijHH);
  Copie(n, sigHH_t_, sigHH_t);
  // Copie left zeros on the out-of-plane diagonal. Without this unit metric the products below
  // would wipe out s33; with it s33 goes through unchanged whatever the derivative.
  for (int i = n; i < 3; ++i)
    gBt[i][i] = gB_[i][i] = gH_[i][i] = 1.;
  if (n < 3)
    sigHH_t_[2][2] = s33;
  Produit(t1, gBt, sigHH_t_);
  Produit(sigBB_t_, t1, gBt);
  // Case 0 keeps the covariant components of the stress at t, case 1 the contravariant ones, and
  // the default averages the two. In one direction, with a metric going from 1 to 1.21 and a
  // stress of 10 at t, the mixed stress is 10 / 1.21 = 8.26, 1.21 * 10 = 12.1, or their mean
  // 10.18.
  switch (type_derivee)
  {
    case 0: Produit(sigBH_, sigBB_t_, gH_); break;
    case 1: Produit(sigBH_, gB_, sigHH_t_); break;
    default:
    {
      Mat t2;
      Produit(t1, sigBB_t_, gH_);
      Produit(t2, gB_, sigHH_t_);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          sigBH_[i][j] = 0.5 * (t1[i][j] + t2[i][j]);
      break;
    }
  }
}

void Maxwell_commun::Transport_orthonorme(const TenseurHH& sigHH_t)
{
  // In an orthonormal frame the covariant, contravariant and mixed components coincide, so no
  // transport is applied and type_derivee plays no part. The identity metrics are still stored
  // because Cinematique and Contrainte multiply by gH_.
  Copie(3, sigHH_t_, sigHH_t);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      gB_[i][j] = gH_[i][j] = DeltaMaxwell(i, j);
      sigBB_t_[i][j] = sigBH_[i][j] = sigHH_t_[i][j];
    }
}

void Maxwell_commun::Variation_transport(const Mat& dgBB, const Mat& dgHH, Mat& dS) const
{
  // The choice of terms must stay the same as in Transport. The stresses at t are fixed, so only
  // the metric at t+dt varies and each case is linear in dgHH or dgBB.
  switch (type_derivee)
  {
    case 0: Produit(dS, sigBB_t_, dgHH); break;
    case 1: Produit(dS, dgBB, sigHH_t_); break;
    default:
    {
      Mat t1, t2;
      Produit(t1, sigBB_t_, dgHH);
      Produit(t2, dgBB, sigHH_t_);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          dS[i][j] = 0.5 * (t1[i][j] + t2[i][j]);
      break;
    }
  }
}

void Maxwell_commun::Cinematique(int n, const TenseurBB& DepsBB, const TenseurBB& epsBB, double D33, double eps33)
{
  Copie(n, DBB_, DepsBB);
  Copie(n, epsBB_, epsBB);
  if (n < 3)
  {
    // The out-of-plane metric is 1, so these covariant values are also the mixed ones. They must
    // be in place before the traces and deviators are taken.
    DBB_[2][2] = D33;
    epsBB_[2][2] = eps33;
  }
  // Index lowering and raising uses gH_, so Transport or Transport_orthonorme has to run first.
  Produit(D_, DBB_, gH_);
  Produit(eps_, epsBB_, gH_);
  trD_ = Trace(D_);
  trEps_ = Trace(eps_);
  Deviateur(Dbar_, D_, trD_);
  Deviateur(epsbar_, eps_, trEps_);
}

void Maxwell_commun::Pas_de_temps()
{
  const VariablesTemps* vt = ParaGlob::Variables_de_temps();
  dt_ = vt != nullptr ? vt->IncreTempsCourant() : 0.;
  // A step too small to invert gets a very large finite inverse instead of a division by zero.
  // Parametres reads both dt_ and rdt_, so this comes before it.
  if (std::fabs(dt_) >= ConstMath::trespetit)
    rdt_ = 1. / dt_;
  else
  {
    rdt_ = ConstMath::tresgrand;
    if (dt_ < 0.)
      std::cout << "\n le pas de temps est n\u00e9gatif !! ";
  }
}

void Maxwell_commun::Facteurs(int n, const Mat& Dbar, const Mat& epsbar, bool derivees)
{
  fmuD_ = fmuEps_ = fED_ = fEEps_ = 1.;
  dfmuD_ = dfmuEps_ = dfED_ = dfEEps_ = 0.;
  nD_ = m_ = 0.;
  // The norm of the rate is also needed without any rate curve when the viscosity comes from the
  // crystallinity: Parametres turns nD_ into the shear rate. Facteurs must therefore run before
  // Parametres.
  if (depend_de_D != 0 || depend_cristalinite)
  {
    const double II = Contracte(n, Dbar, Dbar);
    // The contraction can come out slightly negative by rounding, or zero; the test keeps the
    // square root defined.
    nD_ = II > 0. ? std::sqrt(II) : 0.;
    if (depend_de_D == 1 || depend_de_D == 3)
      FacteurMaxwell(fac_mu_cissionD, nD_, derivees, fmuD_, dfmuD_);
    if (depend_de_D == 2 || depend_de_D == 3)
      FacteurMaxwell(fac_E_cissionD, nD_, derivees, fED_, dfED_);
  }
  if (depend_de_Eps != 0)
  {
    const double II = Contracte(n, epsbar, epsbar);
    // This is the Mises equivalent strain: a deviator diag(0.02, -0.01, -0.01) has II = 0.0006,
    // hence m_ = sqrt(0.0004) = 0.02.
    m_ = II > 0. ? std::sqrt(2. / 3. * II) : 0.;
    if (depend_de_Eps == 1 || depend_de_Eps == 3)
      FacteurMaxwell(fac_mu_Mises_Eps, m_, derivees, fmuEps_, dfmuEps_);
    if (depend_de_Eps == 2 || depend_de_Eps == 3)
      FacteurMaxwell(fac_E_Mises_Eps, m_, derivees, fEEps_, dfEEps_);
  }
  fmu_ = fmuD_ * fmuEps_;
  fE_ = fED_ * fEEps_;
}

void Maxwell_commun::Parametres(double P)
{
  if (temperature == nullptr &&
      (E_temperature != nullptr || mu_temperature != nullptr || mu_p_temperature != nullptr || depend_cristalinite))
    KV_ARRET("\n erreur : la temperature du point n'est pas definie pour la loi thermodependante "
             << Nom_comp(Id_comport()) << "\n " << Txt().classe << "::Parametres(...");
  // The curve value overwrites the parameter itself, so E, like mu and mu_p below, then holds the
  // value of the last point computed.
  if (E_temperature != nullptr)
    E = E_temperature->Valeur(*temperature);
  // The crystallinity viscosity takes precedence over the temperature curves and serves both the
  // deviator and the trace. The multiplier factors still apply to it below.
  if (depend_cristalinite)
    mu = mu_p = ViscositeCristaline(P, std::sqrt(2. * nD_ * nD_));
  else
  {
    if (mu_temperature != nullptr)
      mu = mu_temperature->Valeur(*temperature);
    if (mu_p_temperature != nullptr)
      mu_p = mu_p_temperature->Valeur(*temperature);
  }
  Ee_ = E * fE_;
  mue_ = mu * fmu_;
  mupe_ = mu_p * fmu_;
  // K3_ links the trace of the stress to the trace of the strain and G2_ the two deviators: three
  // times the bulk modulus and twice the shear modulus. nu = 0.5 or nu = -1 would divide by zero.
  K3_ = Ee_ / (1. - 2. * nu);
  G2_ = Ee_ / (1. + nu);
  // Backward Euler on the deviator writes (S - Stilde) / (dt G2) + S / mu = Dbar, whose solution
  // is S = ad (Dbar + bd Stilde). With dt = 1, G2 = 2, mu = 2, ad_ is 1 and bd_ 0.5, so a
  // transported stress of 4 at zero rate relaxes to 2.
  ad_ = dt_ * G2_ * mue_ / (dt_ * G2_ + mue_);
  bd_ = rdt_ / G2_;
  visqueuse_ = (existe_mu_p || volumique_visqueux) && !seule_deviatorique;
  if (visqueuse_)
  {
    // The same solution holds for the trace, with K3_ and the volumetric viscosity in place of G2_
    // and mue_.
    av_ = dt_ * K3_ * mupe_ / (dt_ * K3_ + mupe_);
    bv_ = rdt_ / K3_;
  }
  else
    av_ = bv_ = 0.;
}

void Maxwell_commun::Contrainte()
{
  trSig_ = Trace(sigBH_);
  Deviateur(Stilde_, sigBH_, trSig_);
  tsig_ = 0.;
  module_K_ = 0.;
  if (!seule_deviatorique)
  {
    if (visqueuse_)
    {
      // A viscous trace is integrated from the transported trace and the rate, whereas the elastic
      // one below follows directly from the total strain and ignores the stress at t.
      tsig_ = av_ * (bv_ * trSig_ + trD_);
      module_K_ = trEps_ > 1e-10 ? tsig_ / (3. * trEps_) : K3_ * mupe_ / (K3_ * dt_ + mupe_);
    }
    else
    {
      tsig_ = K3_ * trEps_;
      module_K_ = K3_ / 3.;
    }
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      S_[i][j] = ad_ * (Dbar_[i][j] + bd_ * Stilde_[i][j]);
      sig_[i][j] = S_[i][j] + tsig_ / 3. * DeltaMaxwell(i, j);
    }
  // tsig_ is the full trace, hence the third of it on each diagonal term above. The first index of
  // the mixed stress is then raised by the metric at t+dt.
  Produit(sigHH_, gH_, sig_);
}

void Maxwell_commun::Contrainte_transportee()
{
  // With dt_ = 0 the coefficient ad_ is 0 and Contrainte would lose the deviator, so the
  // transported stress is taken as it stands. K3_ is still read, so Parametres must have been
  // called.
  trSig_ = Trace(sigBH_);
  Deviateur(Stilde_, sigBH_, trSig_);
  tsig_ = seule_deviatorique ? 0. : trSig_;
  module_K_ = seule_deviatorique ? 0. : K3_ / 3.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      S_[i][j] = Stilde_[i][j];
      sig_[i][j] = S_[i][j] + tsig_ / 3. * DeltaMaxwell(i, j);
    }
  Produit(sigHH_, gH_, sig_);
}

void Maxwell_commun::Variation_vitesse(const Mat& dgBB, Mat& dvBB) const
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      dvBB[i][j] = 0.5 * rdt_ * dgBB[i][j];
}

void Maxwell_commun::Variation(int n, const Mat& deps, const Mat& dvBB, const Mat& dgBB, const Mat& dgHH,
                               double dD33, double deps33, Mat& dsig) const
{
  // rate, strain and transported stress
  Mat dD, dE, t1, dSt, dS;
  // D_ is the product of DBB_ and gH_, so its variation has two terms, one for the rate and one
  // for the metric; the strain is treated alike. The state left by Cinematique, Facteurs with
  // slopes, Parametres and Contrainte for the same point must still be in place.
  Produit(dD, dvBB, gH_);
  Produit(t1, DBB_, dgHH);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      dD[i][j] += t1[i][j];
  // The out-of-plane variations are added before the traces are taken, so that they count in both
  // the trace and the deviator. They add to whatever dvBB and deps already bring to the 33 slot.
  dD[2][2] += dD33;
  Produit(dE, deps, gH_);
  Produit(t1, epsBB_, dgHH);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      dE[i][j] += t1[i][j];
  dE[2][2] += deps33;
  const double dtrD = Trace(dD), dtrEps = Trace(dE);
  Mat dDbar, dEbar;
  Deviateur(dDbar, dD, dtrD);
  Deviateur(dEbar, dE, dtrEps);
  Mat dsigt;
  Variation_transport(dgBB, dgHH, dsigt);
  const double dtrSig = Trace(dsigt);
  Deviateur(dSt, dsigt, dtrSig);
  // trace and deviator with constant coefficients
  double dts = 0.;
  if (!seule_deviatorique)
    dts = visqueuse_ ? av_ * (bv_ * dtrSig + dtrD) : K3_ * dtrEps;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      dS[i][j] = ad_ * (dDbar[i][j] + bd_ * dSt[i][j]);
  // the factors: slopes through the norm of Dbar and through the Mises strain
  double dfmu = 0., dfE = 0.;
  // The derivative of the norm divides by the norm, so the slope is dropped near zero, where its
  // direction is undefined.
  if (nD_ > 1e-12 && depend_de_D != 0)
  {
    const double y = Contracte(n, dDbar, Dbar_) / nD_;
    // Each total factor is the product of a rate factor and a strain factor, so the slope of one
    // family is weighted by the value of the other.
    dfmu += fmuEps_ * dfmuD_ * y;
    dfE += fEEps_ * dfED_ * y;
  }
  if (m_ > 1e-12 && depend_de_Eps != 0)
  {
    const double y = 2. / 3. * Contracte(n, dEbar, epsbar_) / m_;
    dfmu += dfmuEps_ * fmuD_ * y;
    dfE += dfEEps_ * fED_ * y;
  }
  if (dfmu != 0.)
  {
    const double c2 = dt_ * G2_ + mue_;
    // This is the derivative of ad_ with respect to mue_, times the variation of mue_. That
    // variation is mu * dfmu, with the bare mu, because mue_ = mu * fmu_.
    const double dad = (1. - mue_ / c2) * (dt_ * G2_ * mu * dfmu) / c2;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        dS[i][j] += dad * (Dbar_[i][j] + bd_ * Stilde_[i][j]);
    if (visqueuse_)
    {
      const double c3 = dt_ * K3_ + mupe_;
      const double dav = (1. - mupe_ / c3) * (dt_ * K3_ * mu_p * dfmu) / c3;
      dts += (bv_ * trSig_ + trD_) * dav;
    }
  }
  if (dfE != 0.)
  {
    const double d3K = E * dfE / (1. - 2. * nu), d2G = E * dfE / (1. + nu);
    const double c2 = dt_ * G2_ + mue_;
    const double dad = (1. - G2_ * dt_ / c2) * (dt_ * d2G * mue_) / c2;
    // The modulus also enters bd_, which the viscosity does not, hence this extra term acting on
    // the transported deviator.
    const double dbd = -d2G * rdt_ / (G2_ * G2_);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        dS[i][j] += dad * (Dbar_[i][j] + bd_ * Stilde_[i][j]) + ad_ * dbd * Stilde_[i][j];
    if (!seule_deviatorique)
    {
      if (visqueuse_)
      {
        const double c3 = dt_ * K3_ + mupe_;
        const double dav = (1. - dt_ * K3_ / c3) * (dt_ * d3K * mupe_) / c3;
        const double dbv = -rdt_ * d3K / (K3_ * K3_);
        dts += (bv_ * trSig_ + trD_) * dav + av_ * dbv * trSig_;
      }
      else
        dts += d3K * trEps_;
    }
  }
  // contravariant: dG (S + t/3 I) + G (dS + dt/3 I)
  Mat a, b;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a[i][j] = dS[i][j] + dts / 3. * DeltaMaxwell(i, j);
  Produit(b, gH_, a);
  // The metric varies as well as the mixed stress, so sig_ from Contrainte is needed here.
  Produit(t1, dgHH, sig_);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      dsig[i][j] = b[i][j] + t1[i][j];
}

void Maxwell_commun::Energies(EnergieMeca& energ, const EnergieMeca& energ_t) const
{
  // the mean stress tsig/3 works on the trace of the strain (elastic part tsig/K3, viscous
  // rate tsig/mu_p); the deviator on the full 3 x 3 block, the 33 slot of a 2D member too
  double W = 0., V = energ_t.DissipationVisqueuse();
  if (!seule_deviatorique)
  {
    if (!visqueuse_)
      W = tsig_ * trEps_ / 6.;
    else
    {
      // In the viscous case the total strain includes the dashpot's share, so the energy is taken
      // from the stress; with tsig = K3 trEps it equals the elastic expression above.
      W = tsig_ * tsig_ / (6. * K3_);
      if (std::fabs(mupe_) > ConstMath::trespetit)
        V += tsig_ * tsig_ * dt_ / (3. * mupe_);
    }
  }
  // the mixed components: a contraction with the metric
  const double q = Contracte(3, S_, S_);
  W += 0.5 * q / G2_;
  // A vanishing viscosity adds no dissipation here, which avoids a division by zero.
  if (std::fabs(mue_) > ConstMath::trespetit)
    V += q * dt_ / mue_;
  energ.Inita(0.);
  energ.ChangeEnergieElastique(W);
  energ.ChangeDissipationVisqueuse(V);
}

// ------------------------------------------------------------------ checks

void Maxwell_commun::Ecrit_scalaire(TypeQuelconque& tq, int& pos, double v)
{
  // The cast to a reference throws std::bad_cast if the quantity is not a scalar table. pos is the
  // caller's counter, zero-based, and moves on so that the next writer takes the following slot.
  dynamic_cast<Tab_Grandeur_scalaire_double&>(*tq.Grandeur_pointee())(pos + 1) = v;
  ++pos;
}

Maxwell_commun::Liberation::~Liberation()
{
  LibereTenseur();
  if (quatre_)
    LibereTenseurQ();
}

void Maxwell_commun::Verifie_dimension(const TenseurBB& tenseur, int n, const char* nom) const
{
  if (tenseur.Dimension() != n)
    KV_ARRET("\nErreur : la dimension devrait etre " << n << " !\n"
             << " " << Txt().classe << "::" << nom << "\n");
}

void Maxwell_commun::Erreur_record(const char* nom) const
{
  // Record comes here when the current record is null or of another type. It dereferences the
  // pointer right after, so this method must never return.
  KV_ARRET("\nErreur : pas de conteneur de point d'integration de la loi " << Txt().classe << " !\n"
           << " " << Txt().classe << "::" << nom << "\n");
}

int Maxwell_commun::Verifie_ddl(const DdlElement& tab_ddl, const Tableau<TenseurBB*>& d_epsBB,
                                const Tableau<TenseurBB*>& d_gijBB_tdt, const Tableau<TenseurHH*>& d_gijHH_tdt,
                                const Tableau<TenseurHH*>& d_sigHH, const char* lieu) const
{
  // The table of covariant metric variations sets the count: the ddl must match it exactly, while
  // the other three tables may be longer but not shorter.
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " " << Txt().classe << lieu << "\n");
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n " << Txt().classe << "::Calcul_DsigmaHH_tdt\n");
  return nbddl;
}
