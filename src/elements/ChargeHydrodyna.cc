// Hydrodynamic load on a face, an edge or a bar end, shared by the element bases.

#include "elements/ChargeHydrodyna.h"

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "elements/LesChargeExtSurElement.h"
#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

using Vec3H = OutilsCharges::Vec3;

// Releases the temporary tensors of the metric computations once per call.
struct LiberationTenseursHydro
{
  ~LiberationTenseursHydro() { LibereTenseur(); }
};

void Ajoute(Coordonnee& c, double a, const Vec3H& v)
{
  for (int i = 1; i <= c.Dimension() && i <= 3; i++) c(i) += a * v[i - 1];
}

// Curve value (and derivative when asked) at x; 0 without a curve.
Courbe1D::ValDer Evalue(Courbe1D* c, double x, bool avec_derivee)
{
  Courbe1D::ValDer r{0., 0.};
  if (c == nullptr) return r;
  if (avec_derivee) return c->Valeur_Et_derivee(x);
  r.valeur = c->Valeur(x);
  return r;
}

}  // namespace

// Computes the point's quantities from the base g (one or two vectors), the velocity V
// and the Jacobian J; false when the point is at rest (it gives nothing).
bool ChargeHydrodyna::Calcul_point(const Donnees& d, const BaseB& g, const Coordonnee& vit, double J, double poids,
                                   bool avec_derivee, Point& p)
{
  using O = OutilsCharges;
  const int dim = d.dim;
  p.g1 = O::De(g(1), dim);
  if (dim == 3)
  {
    p.g2 = O::De(g(2), 3);
    p.R = O::Vect(p.g1, p.g2);
  }
  else
  {
    p.R = Vec3();
    p.R[0] = -p.g1[1];
    p.R[1] = p.g1[0];
  }
  p.nR = O::Norme(p.R);
  KV_VERIF(p.nR > ConstMath::trespetit, "\n erreur, normale nulle (entite degeneree): norme " << p.nR << d.lieu);
  p.N = O::Comb(1. / p.nR, p.R, 0., p.R);
  p.V = O::De(vit, dim);
  p.s = O::Norme(p.V);
  if (p.s < ConstMath::trespetit) return false;
  p.Vn = O::Scal(p.V, p.N);
  const Vec3 Vt = O::Comb(1., p.V, -p.Vn, p.N);
  p.st = O::Norme(Vt);
  if (p.st < ConstMath::trespetit)
  {
    p.st = 0.;
    p.t = Vec3();
  }
  else
    p.t = O::Comb(1. / p.st, Vt, 0., Vt);
  p.u = O::Comb(1. / p.s, p.V, 0., p.V);
  p.c = O::Scal(p.u, p.N);
  p.w = Vec3();
  p.nW = 0.;
  if (d.coef_t != nullptr)
  {
    if (dim == 3)
    {
      p.X = O::Vect(p.u, p.N);
      p.W = O::Vect(p.u, p.X);
      p.nW = O::Norme(p.W);
      p.w = p.nW > ConstMath::trespetit ? O::Comb(1. / p.nW, p.W, 0., p.W) : p.W;
    }
    else
    {
      p.w[0] = -p.u[1];
      p.w[1] = p.u[0];
    }
  }
  p.J = J;
  p.poids = poids;
  p.cf = Evalue(d.frot, p.st, avec_derivee);
  p.cn = Evalue(d.coef_n, p.s, avec_derivee);
  p.cl = Evalue(d.coef_t, p.s, avec_derivee);
  p.A_t = poids * p.cf.valeur * J;
  p.A_n = d.rho * p.cn.valeur * poids * J * p.c;
  p.A_l = d.rho * p.cl.valeur * poids * J * p.c;
  return true;
}

// Adds the point's record (when kept) and its residual R += phi_k lambda (t A_t + u A_n + w A_l).
void ChargeHydrodyna::Ajoute_point(const Donnees& d, const Point& p, const Vecteur& phi, Force_hydroDyna* enreg,
                                   Vecteur& R)
{
  using O = OutilsCharges;
  if (enreg != nullptr)
  {
    Ajoute(enreg->T, p.cf.valeur, p.t);
    Ajoute(enreg->F_n, d.rho * p.cn.valeur * p.c, p.u);
    Ajoute(enreg->F_t, d.rho * p.cl.valeur * p.c, p.w);
  }
  const Vec3 F = O::Comb(1., O::Comb(p.A_t, p.t, p.A_n, p.u), p.A_l, p.w);
  for (int k = 1; k <= d.nbne; k++)
    for (int i = 1; i <= d.dim; i++) R((k - 1) * d.dim + i) += phi(k) * d.lambda * F[i - 1];
}

// K(r, l) -= phi_k lambda dF(l)_i for the nd degrees of freedom: dF(l) the variation of
// t A_t + u A_n + w A_l, from the variations of the base dg, of the Jacobian dJ and of
// the velocity dV. The friction term varies with the tangential speed and direction,
// the arguments of its curve and of its residual.
void ChargeHydrodyna::Ajoute_raideur(const Donnees& d, const Point& p, const Vecteur& phi, const Tableau<BaseB>& dg,
                                     const Vecteur& dJ, const Tableau<Coordonnee>& dVtab, int nd, Mat_pleine& K)
{
  using O = OutilsCharges;
  const int dim = d.dim;
  const int nl = nd < dVtab.Taille() ? nd : dVtab.Taille();
  for (int l = 1; l <= nl; l++)
  {
    const Vec3 dV = O::De(dVtab(l), dim);
    const double ds = O::Scal(p.V, dV) / p.s;
    Vec3 dR;
    if (dim == 3)
    {
      const BaseB& b = dg(l);
      dR = O::Comb(1., O::Vect(O::De(b(1), 3), p.g2), 1., O::Vect(p.g1, O::De(b(2), 3)));
    }
    else
    {
      dR[0] = -dg(l)(1)(2);
      dR[1] = dg(l)(1)(1);
    }
    const Vec3 dN = O::Var_unitaire(p.R, dR, p.nR);
    const Vec3 du = O::Var_unitaire(p.V, dV, p.s);
    const double dc = O::Scal(du, p.N) + O::Scal(p.u, dN);
    Vec3 G;  // variation of t A_t + u A_n + w A_l
    if (d.frot != nullptr && p.st > 0.)
    {
      // Vt = V - (V.N) N
      const Vec3 dVt = O::Comb(1., O::Comb(1., dV, -(O::Scal(dV, p.N) + O::Scal(p.V, dN)), p.N), -p.Vn, dN);
      const double dst = O::Scal(p.t, dVt);
      const Vec3 dt = O::Comb(1. / p.st, dVt, -dst / p.st, p.t);
      const double dA_t = p.poids * (p.cf.derivee * dst * p.J + p.cf.valeur * dJ(l));
      G = O::Comb(dA_t, p.t, p.A_t, dt);
    }
    if (d.coef_n != nullptr)
    {
      const double dA_n =
          d.rho * p.poids * (p.cn.derivee * ds * p.J * p.c + p.cn.valeur * dJ(l) * p.c + p.cn.valeur * p.J * dc);
      G = O::Comb(1., G, 1., O::Comb(dA_n, p.u, p.A_n, du));
    }
    if (d.coef_t != nullptr)
    {
      Vec3 dw;
      if (dim == 3)
      {
        if (p.nW > ConstMath::trespetit)
        {
          const Vec3 dX = O::Comb(1., O::Vect(du, p.N), 1., O::Vect(p.u, dN));
          const Vec3 dW = O::Comb(1., O::Vect(du, p.X), 1., O::Vect(p.u, dX));
          dw = O::Var_unitaire(p.W, dW, p.nW);
        }
      }
      else
      {
        dw[0] = -du[1];
        dw[1] = du[0];
      }
      const double dA_l =
          d.rho * p.poids * (p.cl.derivee * ds * p.J * p.c + p.cl.valeur * dJ(l) * p.c + p.cl.valeur * p.J * dc);
      G = O::Comb(1., G, 1., O::Comb(dA_l, p.w, p.A_l, dw));
    }
    for (int k = 1; k <= d.nbne; k++)
      for (int i = 1; i <= dim; i++) K((k - 1) * dim + i, l) -= phi(k) * d.lambda * G[i - 1];
  }
}

void ChargeHydrodyna::Integre(Deformation& D, const Donnees& d, Calcul calcul, const Tableau<Vecteur>& taphi,
                              const Vecteur& poids, Vecteur& R, Mat_pleine* K, int nd,
                              Tableau<Force_hydroDyna>* enreg)
{
  Point p;
  LiberationTenseursHydro lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int ip = D.NumInteg();
    Force_hydroDyna* e = enreg != nullptr ? &(*enreg)(ip) : nullptr;
    if (calcul != IMPLICITE)
    {
      bool charge;
      if (calcul == EXPLICITE_TDT)
      {
        const Met_abstraite::Expli ex = D.Cal_explicit_tdt(true).Tdt_dans_t();
        charge = Calcul_point(d, *ex.giB_t, D.VitesseM_tdt(), *ex.jacobien_t, poids(ip), false, p);
      }
      else
      {
        const Met_abstraite::Expli& ex = D.Cal_explicit_t(true);
        charge = Calcul_point(d, *ex.giB_t, D.VitesseM_t(), *ex.jacobien_t, poids(ip), false, p);
      }
      if (charge) Ajoute_point(d, p, taphi(ip), e, R);  // a point at rest gives nothing
      continue;
    }
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    if (!Calcul_point(d, *ex.giB_tdt, D.VitesseM_tdt(), *ex.jacobien_tdt, poids(ip), K != nullptr, p))
      continue;  // a point at rest gives nothing
    Ajoute_point(d, p, taphi(ip), e, R);
    if (K == nullptr) continue;
    bool ddl_vitesse;
    const Tableau<Coordonnee>& dV = D.Der_VitesseM_tdt(ddl_vitesse);
    Ajoute_raideur(d, p, taphi(ip), *ex.d_giB_tdt, *ex.d_jacobien_tdt, dV, nd, *K);
  }
}

void ChargeHydrodyna::Bout(Deformation& D, const Noeud* noe, const Donnees& d, Calcul calcul,
                           const Tableau<Vecteur>& taphi, const Vecteur& poids, Vecteur& R, Mat_pleine* K, int nd,
                           Coordonnee* F_n)
{
  using O = OutilsCharges;
  const int dim = d.dim;
  const Vec3 V = O::De(calcul == EXPLICITE_T ? D.VitesseM_t(noe) : D.VitesseM_tdt(noe), dim);
  const double s = O::Norme(V);
  if (s < ConstMath::trespetit || d.coef_n == nullptr) return;
  const Vec3 u = O::Comb(1. / s, V, 0., V);
  const Courbe1D::ValDer cn = Evalue(d.coef_n, s, K != nullptr);
  const Vecteur& phi = taphi(1);
  const double A_n = d.rho * cn.valeur * poids(1);
  for (int k = 1; k <= d.nbne; k++)
    for (int i = 1; i <= dim; i++) R((k - 1) * dim + i) += phi(k) * d.lambda * u[i - 1] * A_n;
  if (F_n != nullptr)
  {
    if (calcul == IMPLICITE) F_n->Zero();  // the implicit record is overwritten
    Ajoute(*F_n, d.rho * cn.valeur, u);
  }
  if (K == nullptr) return;
  bool ddl_vitesse;
  const Tableau<Coordonnee>& dVtab = D.Der_VitesseM_tdt(ddl_vitesse, noe);
  const int nl = nd < dVtab.Taille() ? nd : dVtab.Taille();
  for (int l = 1; l <= nl; l++)
  {
    const double ds = O::Scal(V, O::De(dVtab(l), dim)) / s;
    const double dcn = d.rho * poids(1) * cn.derivee * ds;
    for (int k = 1; k <= d.nbne; k++)
      for (int i = 1; i <= dim; i++) (*K)((k - 1) * dim + i, l) -= phi(k) * d.lambda * dcn * u[i - 1];
  }
}
