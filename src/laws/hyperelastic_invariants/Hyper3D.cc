// Three-dimensional layer of the invariant hyperelastic laws: construction, invariants and
// their variations, arguments of the concrete law.

#include "laws/hyperelastic_invariants/Hyper3D.h"

#include <cmath>

#include "frame/ConstMath.h"
#include "geometry/Vecteur.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// k = 3 sqrt(6): cos3phi = k bIIIb / Qeps^3
constexpr double k_h3 = 7.348469228349534;

// Plain 3x3 matrix with indices from 0, row first. Its entries are indeterminate until one of the
// functions below fills them.
struct M3H3
{
  double m[3][3];
};

// Shifts the tensor's indices 1..3 to 0..2 and reads all nine components, so it serves symmetric
// and mixed tensors alike.
template <class T>
void LitH3(const T& t, M3H3& a)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a.m[i][j] = t(i + 1, j + 1);
}

// c must be a different matrix from a and b: entries are written while the same rows and columns
// are still being read.
void ProduitH3(const M3H3& a, const M3H3& b, M3H3& c)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      double s = 0.;
      for (int k = 0; k < 3; ++k)
        s += a.m[i][k] * b.m[k][j];
      c.m[i][j] = s;
    }
}

// Gives tr(a b), the second factor being read transposed. The distinction matters because mixed
// tensors are in general not symmetric.
double ContracteH3(const M3H3& a, const M3H3& b)
{
  double s = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s += a.m[i][j] * b.m[j][i];
  return s;
}

double TraceH3(const M3H3& a) { return a.m[0][0] + a.m[1][1] + a.m[2][2]; }

// The symmetric part of a into the 3D contravariant tensor t.
void EcritH3(Tenseur3HH& t, const M3H3& a)
{
  // Only the lower triangle is written, each entry being the mean of the two mirrored ones: 2 and
  // 4 give 3.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      t.Coor(i, j) = 0.5 * (a.m[i - 1][j - 1] + a.m[j - 1][i - 1]);
}

// cos3phi brought back into [-1, 1]
double BorneH3(double c)
{
  // Rounding can push the ratio slightly outside the range, for example 1.0000001, which becomes
  // 1. A NaN fails both tests and is returned unchanged.
  if (c > 1.)
    c = 1.;
  if (c < -1.)
    c = -1.;
  return c;
}

}  // namespace

// ------------------------------------------------------------------ construction

Hyper3D::Hyper3D() : HyperD(RIEN_COMP, RIEN_CATEGORIE_LOI_COMP, 3, false) {}

Hyper3D::Hyper3D(Enum_comp id, Enum_categorie_loi_comp categorie, bool avec_phase_)
    : HyperD(id, categorie, 3, avec_phase_)
{
}

Hyper3D::Hyper3D(const std::string& nom, Enum_categorie_loi_comp categorie, bool avec_phase_)
    : HyperD(nom, categorie, 3, avec_phase_)
{
}

Hyper3D::Hyper3D(const Hyper3D& a)
    : HyperD(a), nb_appel_verif(a.nb_appel_verif), limite_inf_Qeps(a.limite_inf_Qeps), limite_inf_bIIb(a.limite_inf_bIIb)
{
}

// ------------------------------------------------------------------ invariants

namespace {

// The common part: mixed strain e (written into epsBH), its deviator, and the invariants.
struct BaseInvH3
{
  // e is the mixed strain and ebar its deviator. They are kept with the volume Vr used in
  // divisions, so that the variations start from the same values as the invariants.
  M3H3 e, ebar;
  double Vr;
};

}  // namespace

static void Invariants_communs_H3(const TenseurBB& epsBB, const TenseurHH& gijHH, double V, double fact,
                                  bool bIIIb_propre, HyperD::Invariant& inv, TenseurBH& epsBH, BaseInvH3& b)
{
  M3H3 eps, g;
  LitH3(epsBB, eps);
  LitH3(gijHH, g);
  // The order matters: strain times contravariant metric gives the BH components, while the
  // reverse product would give their transpose.
  ProduitH3(eps, g, b.e);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      epsBH.Coor(i + 1, j + 1) = b.e.m[i][j];
  const double I = TraceH3(b.e);
  b.ebar = b.e;
  for (int i = 0; i < 3; ++i)
    b.ebar.m[i][i] -= I / 3.;
  // Keeps the divisor away from zero: with fact = 1e-12, V = 0 gives Vr = 1e-12, while V = 1 is
  // used as it is. inv.V below still receives the unshifted volume.
  b.Vr = (std::fabs(fact) > std::fabs(V)) ? V + fact : V;
  double II = ContracteH3(b.ebar, b.ebar);
  // This trace of a square cannot be negative in exact arithmetic, but rounding can give something
  // like -1e-20, and the later square root of 2 bIIb would then be NaN.
  if (II < 0.)
    II = 0.;
  inv.Ieps = I;
  inv.V = V;
  inv.bIIb = 0.5 * II;
  const double bII = inv.bIIb;
  inv.bIIIb_propre = bIIIb_propre;
  // Without its own determinant, bIIIb follows from det(I - 2 e) = 1/V^2. With s = 1/2 - Ieps/3
  // this reads bIIIb = s^3 - bIIb s - 1/(8 Vr^2), which the last branch writes out in powers of
  // Ieps. Undeformed, with V = 1 and no strain, it gives 1/8 - 1/8 = 0.
  if (bIIIb_propre)
  {
    // det(ebar) = tr(ebar^3) / 3
    M3H3 e2;
    ProduitH3(b.ebar, b.ebar, e2);
    inv.bIIIb = ContracteH3(e2, b.ebar) / 3.;
  }
  else
    inv.bIIIb = 0.125 - 1. / (8. * b.Vr * b.Vr) - I / 4. + I * I / 6. - I * I * I / 27. - bII / 2. + I * bII / 3.;
}

namespace {

// The thermal part removed is the trace of the thermal strain in the current metric: a ratio J/J0
// of 1.03 with a thermal trace of 0.03 leaves V = 1. jacobien_0 must not be zero.
double Volume_H3(const TenseurHH& gijHH, double jacobien_0, double jacobien, bool dilatation,
                 const TenseurBB* epsBB_therm)
{
  double V = jacobien / jacobien_0;
  if (dilatation && epsBB_therm != nullptr)
  {
    double tr = 0.;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        tr += gijHH(i, j) * (*epsBB_therm)(j, i);
    V -= tr;
  }
  return V;
}

}  // namespace

const TenseurBH& Hyper3D::Invariants(const TenseurBB& epsBB, const TenseurBB&, const TenseurHH& gijHH,
                                     const double& jacobien_0, const double& jacobien, Invariant& inv,
                                     TenseurBH& epsBH)
{
  BaseInvH3 b;
  const double V = Volume_H3(gijHH, jacobien_0, jacobien, dilatation, epsBB_therm);
  Invariants_communs_H3(epsBB, gijHH, V, fact_regularisation, BIIIb_propre(), inv, epsBH, b);
  return IdBH3();
}

const TenseurBH& Hyper3D::Invariants_et_var(const TenseurBB& epsBB, const TenseurBB&,
                                            const Tableau<TenseurBB*>& d_gijBB, const Tableau<TenseurBB*>& d_epsBB,
                                            const TenseurHH& gijHH,
                                            const Tableau<TenseurHH*>& d_gijHH, const double& jacobien_0,
                                            const double& jacobien, const Vecteur& d_jacobien, InvariantVarDdl& inv,
                                            TenseurBH& epsBH, Tableau<TenseurBH*>& d_epsBH)
{
  BaseInvH3 b;
  const double V = Volume_H3(gijHH, jacobien_0, jacobien, dilatation, epsBB_therm);
  Invariants_communs_H3(epsBB, gijHH, V, fact_regularisation, BIIIb_propre(), inv, epsBH, b);
  const double I = inv.Ieps, bII = inv.bIIb, Vr = b.Vr;
  M3H3 eps, g, dg, dgH, t1, t2, de, D;
  LitH3(epsBB, eps);
  LitH3(gijHH, g);
  if (inv.bIIIb_propre)
  {
    // d det(ebar) = tr(D de), D = ebar^2 - 2 bIIb/3 I (deviatoric)
    ProduitH3(b.ebar, b.ebar, D);
    for (int i = 0; i < 3; ++i)
      D.m[i][i] -= 2. * bII / 3.;
  }
  // d_gijBB is used only for its length. The other tables, d_jacobien and the vectors of inv are
  // indexed up to the same n and must be at least that long.
  const int n = d_gijBB.Taille();
  for (int r = 1; r <= n; ++r)
  {
    // the measure's own variation (under the logarithmic one it is not half the metric's)
    LitH3(*d_epsBB(r), dg);
    LitH3(*d_gijHH(r), dgH);
    // Product rule on e = eps g: the variation of the strain times the metric, plus the strain
    // times the variation of the metric.
    ProduitH3(dg, g, t1);
    ProduitH3(eps, dgH, t2);
    TenseurBH& d = *d_epsBH(r);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        // The full variation goes into d_epsBH now, because de loses its trace just after the
        // loop.
        de.m[i][j] = t1.m[i][j] + t2.m[i][j];
        d.Coor(i + 1, j + 1) = de.m[i][j];
      }
    const double dI = TraceH3(de);
    for (int i = 0; i < 3; ++i)
      de.m[i][i] -= dI / 3.;
    // Since bIIb = tr(ebar^2)/2, its variation is tr(ebar de); the factor 2 of the square cancels
    // the half.
    const double db = ContracteH3(de, b.ebar);
    const double dV = d_jacobien(r) / jacobien_0;
    inv.dIeps(r) = dI;
    inv.dbIIb(r) = db;
    inv.dV(r) = dV;
    // The second form differentiates the closed expression of bIIIb term by term; -1/(8 Vr^2), for
    // instance, gives dV/(4 Vr^3).
    inv.dbIIIb(r) = inv.bIIIb_propre ? ContracteH3(D, de)
                                     : dV / (4. * Vr * Vr * Vr) - dI / 4. + I * dI / 3. - I * I * dI / 9. - db / 2. +
                                           (I * db + bII * dI) / 3.;
  }
  return IdBH3();
}

const TenseurBH& Hyper3D::Invariants_et_varEps(const TenseurBB& epsBB, const TenseurBB&, const TenseurHH& gijHH,
                                               const double& jacobien_0, const double& jacobien,
                                               InvariantVarEps& inv, TenseurBH& epsBH)
{
  BaseInvH3 b;
  const double V = Volume_H3(gijHH, jacobien_0, jacobien, dilatation, epsBB_therm);
  Invariants_communs_H3(epsBB, gijHH, V, fact_regularisation, BIIIb_propre(), inv, epsBH, b);
  const double I = inv.Ieps, bII = inv.bIIb, Vr = b.Vr;
  M3H3 g, eH, eeH, eeeH, dI, dV, db, d3;
  LitH3(gijHH, g);
  // Successive products by e on the right: eH is g e, the strain with both indices raised, and eeH
  // is g e^2.
  ProduitH3(g, b.e, eH);
  ProduitH3(eH, b.e, eeH);
  ProduitH3(eeH, b.e, eeeH);
  (void)eeeH;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // derivatives with respect to eps_ij, the metric following the strain (dg_ij = 2 deps_ij)
      dI.m[i][j] = g.m[i][j] - 2. * eH.m[i][j];
      // With dg = 2 deps the Jacobian varies as J g:deps, hence V times the metric.
      dV.m[i][j] = V * g.m[i][j];
      // Comes from bIIb = tr(e^2)/2 - Ieps^2/6: the first term gives eH - 2 eeH, the second
      // -Ieps/3 dI, so dI must be computed before it.
      db.m[i][j] = eH.m[i][j] - 2. * eeH.m[i][j] - I / 3. * dI.m[i][j];
      d3.m[i][j] = dV.m[i][j] / (4. * Vr * Vr * Vr) - dI.m[i][j] / 4. + I * dI.m[i][j] / 3. -
                   I * I * dI.m[i][j] / 9. - db.m[i][j] / 2. + (I * db.m[i][j] + bII * dI.m[i][j]) / 3.;
    }
  // Replaces the closed-form d3 computed above, which rests on det(I - 2 e) = 1/V^2.
  if (inv.bIIIb_propre)
  {
    // d det(ebar) = tr(D de), de = g^-1 d eps (I - 2 e): g (D - 2 e D), D = ebar^2 - 2 bIIb/3 I
    M3H3 D, DH, eDH;
    ProduitH3(b.ebar, b.ebar, D);
    for (int i = 0; i < 3; ++i)
      D.m[i][i] -= 2. * bII / 3.;
    ProduitH3(g, D, DH);
    ProduitH3(eH, D, eDH);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) d3.m[i][j] = DH.m[i][j] - 2. * eDH.m[i][j];
  }
  // For a symmetric strain these matrices are symmetric up to rounding, so taking the symmetric
  // part in EcritH3 changes nothing of substance.
  EcritH3(inv.dIeps_deps_HH, dI);
  EcritH3(inv.dV_deps_HH, dV);
  EcritH3(inv.dbIIb_deps_HH, db);
  EcritH3(inv.dbIIIb_deps_HH, d3);
  return IdBH3();
}

// ------------------------------------------------------------------ arguments of the law

double Hyper3D::Invariant0Qeps(const Invariant& inv) const { return std::sqrt(2. * inv.bIIb); }

Hyper3D::Invariant0QepsCosphi Hyper3D::Invariant0Specif(const Invariant& inv) const
{
  const double Q = std::sqrt(2. * inv.bIIb);
  // Only the divisor is shifted; the Qeps handed to the law stays exact. Without regularisation
  // bIIb must be above zero here. For bIIb = 0.5 and bIIIb = 0.1, Q is 1 and cos3phi about 0.735.
  const double Qr = avec_regularisation ? Q + fact_regularisation : Q;
  const double c = 1. / Qr;
  return Invariant0QepsCosphi(Q, BorneH3(k_h3 * inv.bIIIb * c * c * c));
}

Hyper3D::InvariantQeps Hyper3D::InvariantSpecifSansPhase(const Invariant& inv) const
{
  InvariantQeps r;
  r.Qeps = std::sqrt(2. * inv.bIIb);
  // Derivative of sqrt(2 bIIb), that is 1/Qeps: bIIb = 2 gives Qeps = 2 and dQeps = 0.5.
  r.dQeps = 1. / (avec_regularisation ? r.Qeps + fact_regularisation : r.Qeps);
  return r;
}

Hyper3D::Invariant2Qeps Hyper3D::Invariant2SpecifSansPhase(const Invariant& inv) const
{
  Invariant2Qeps r;
  r.Qeps = std::sqrt(2. * inv.bIIb);
  const double c = 1. / (avec_regularisation ? r.Qeps + fact_regularisation : r.Qeps);
  r.dQeps = c;
  // Differentiating 1/Qeps once more gives -1/Qeps^3, so bIIb = 2 gives -0.125.
  r.dQeps2 = -c * c * c;
  return r;
}

Hyper3D::InvariantQepsCosphi Hyper3D::InvariantSpecif(const Invariant& inv) const
{
  InvariantQepsCosphi r;
  r.Qeps = std::sqrt(2. * inv.bIIb);
  const double c = 1. / (avec_regularisation ? r.Qeps + fact_regularisation : r.Qeps);
  const double Vb = avec_regularisation ? inv.V + fact_regularisation : inv.V;
  r.dQeps = c;
  // Below the limit the phase terms keep their initial 0, since they grow like 1/Qeps^5, already
  // about 2e20 at the default limit. dQeps is set before this test and so is still given.
  if (r.Qeps >= limite_inf_Qeps)
  {
    const double I = inv.Ieps, c3 = c * c * c;
    r.cos3phi = BorneH3(k_h3 * inv.bIIIb * c3);
    // bIIIb is then an independent variable: the derivatives in V and Ieps stay 0, and the law's
    // dependence on it goes through dcos3phi_dbIIIb.
    if (inv.bIIIb_propre)
    {
      // a function of bIIb through Qeps and of bIIIb alone
      r.dcos3phi_dbIIb = -3. * k_h3 * inv.bIIIb * c3 * c * c;
      r.dcos3phi_dbIIIb = k_h3 * c3;
      return r;
    }
    r.dcos3phi_dV = (k_h3 / 4.) * c3 / (Vb * Vb * Vb);
    r.dcos3phi_dIeps = k_h3 * c3 * (I / 3. + inv.bIIb / 3. - 0.25 - I * I / 9.);
    // bIIb acts twice: through the closed form of bIIIb, whose derivative is Ieps/3 - 1/2, and
    // through 1/Qeps^3, whose derivative is -3/Qeps^5.
    r.dcos3phi_dbIIb = k_h3 * c3 * (I / 3. - 0.5) - 3. * k_h3 * inv.bIIIb * c3 * c * c;
  }
  return r;
}

Hyper3D::Invariant2QepsCosphi Hyper3D::Invariant2Specif(const Invariant& inv) const
{
  Invariant2QepsCosphi r;
  r.Qeps = std::sqrt(2. * inv.bIIb);
  const double c = 1. / (avec_regularisation ? r.Qeps + fact_regularisation : r.Qeps);
  const double Vb = avec_regularisation ? inv.V + fact_regularisation : inv.V;
  r.dQeps = c;
  r.dQeps2 = -c * c * c;
  if (r.Qeps >= limite_inf_Qeps)
  {
    // Each derivative in bIIb raises the power of 1/Qeps by two: c3 gives -3 c5 and c5 gives -5
    // c7, hence the factor 15 in the second derivatives.
    const double I = inv.Ieps, c3 = c * c * c, c5 = c3 * c * c, c7 = c5 * c * c;
    const double Vb3 = Vb * Vb * Vb;
    r.cos3phi = BorneH3(k_h3 * inv.bIIIb * c3);
    if (inv.bIIIb_propre)
    {
      r.dcos3phi_dbIIb = -3. * k_h3 * inv.bIIIb * c5;
      r.dcos3phi_dbIIb2 = 15. * k_h3 * inv.bIIIb * c7;
      r.dcos3phi_dbIIIb = k_h3 * c3;
      r.dcos3phi_dbIIbdbIIIb = -3. * k_h3 * c5;
      return r;
    }
    r.dcos3phi_dV = (k_h3 / 4.) * c3 / Vb3;
    r.dcos3phi_dIeps = k_h3 * c3 * (I / 3. + inv.bIIb / 3. - 0.25 - I * I / 9.);
    r.dcos3phi_dbIIb = k_h3 * c3 * (I / 3. - 0.5) - 3. * k_h3 * inv.bIIIb * c5;
    r.dcos3phi_dV2 = -(3. * k_h3 / 4.) * c3 / (Vb3 * Vb);
    r.dcos3phi_dIeps2 = k_h3 * c3 * (1. / 3. - 2. * I / 9.);
    // The -6 gathers two equal cross terms of -3, one from each order of differentiating bIIIb and
    // 1/Qeps^3.
    r.dcos3phi_dbIIb2 = 15. * k_h3 * inv.bIIIb * c7 - 6. * k_h3 * (I / 3. - 0.5) * c5;
    r.dcos3phi_dVdbIIb = -(3. * k_h3 / 4.) * c5 / Vb3;
    // sqrt(6) is k_h3/3, from the bIIb/3 term of the Ieps derivative; the rest differentiates
    // 1/Qeps^3.
    r.dcos3phi_dIepsdbIIb = std::sqrt(6.) * c3 - 3. * k_h3 * c5 * (I / 3. + inv.bIIb / 3. - 0.25 - I * I / 9.);
  }
  return r;
}

Hyper3D::Invariant0QepsCosphi Hyper3D::InvariantDe_V_bIIb_Ieps(const Invariant& inv) const
{
  const double Q = std::sqrt(2. * inv.bIIb);
  const double c = 1. / (avec_regularisation ? Q + fact_regularisation : Q);
  const double Vr = avec_regularisation ? inv.V + fact_regularisation : inv.V;
  const double I = inv.Ieps;
  // inv.bIIIb is deliberately not read: a caller that has changed V, bIIb or Ieps in inv gets a
  // cos3phi matching the new values without updating bIIIb first.
  const double b3 = 0.125 - 1. / (8. * Vr * Vr) - I / 4. + I * I / 6. - I * I * I / 27. - inv.bIIb / 2. +
                    I * inv.bIIb / 3.;
  return Invariant0QepsCosphi(Q, BorneH3(k_h3 * b3 * c * c * c));
}
