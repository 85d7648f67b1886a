// Hydrodynamic loads of the mechanical element: a body moving through a fluid at rest
// feels, at each point of a loaded face (3D), edge (2D) or bar end (1D), a drag along its
// velocity, a transverse force and a fluid friction along its tangential velocity, each
// given by a curve of the speed. The implicit form also builds minus the derivative of
// the load with respect to the degrees of freedom (geometry and velocity together).

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "elements/LesChargeExtSurElement.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Releases the temporary tensors of the metric computations once per call.
struct LiberationTenseursHydro
{
  ~LiberationTenseursHydro() { LibereTenseur(); }
};

// Small vectors of three components (the unused ones stay 0 in 2D and 1D).
struct Vec3
{
  double x[3] = {0., 0., 0.};
  double& operator[](int i) { return x[i]; }
  double operator[](int i) const { return x[i]; }
};
inline double Scal(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline double Norme(const Vec3& a) { return std::sqrt(Scal(a, a)); }
inline Vec3 Vect(const Vec3& a, const Vec3& b)
{
  Vec3 c;
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
  return c;
}
inline Vec3 Comb(double a, const Vec3& x, double b, const Vec3& y)
{
  Vec3 c;
  for (int i = 0; i < 3; i++) c[i] = a * x[i] + b * y[i];
  return c;
}
// Variation of the unit vector X / |X| for the variation dX (nX = |X|).
inline Vec3 Var_unitaire(const Vec3& X, const Vec3& dX, double nX)
{
  return Comb(1. / nX, dX, -Scal(X, dX) / (nX * nX * nX), X);
}
template <class C>
Vec3 Depuis(const C& c, int dim)
{
  Vec3 v;
  for (int i = 0; i < dim; i++) v[i] = c(i + 1);
  return v;
}
void Ajoute(Coordonnee& c, double a, const Vec3& v)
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

// Number of entries of the per-entity record table for the space dimension.
int Nb_entites(const ElemGeomC0& geo, int dim)
{
  if (dim == 3) return ParaGlob::AxiSymetrie() ? geo.NbSe() : geo.NbFe();
  if (dim == 2) return geo.NbSe();
  return 2;
}

// The record list of entity num with n items (new items zero).
Tableau<Force_hydroDyna>& Liste_hydro(LesChargeExtSurElement& charges, int nb_entites, int num, int n)
{
  charges.LesHydroDyna_Change_taille(nb_entites);
  Tableau<Force_hydroDyna>& l = (*charges.LesHydroDyna())(num);
  if (l.Taille() != n) l.Change_taille(n);
  return l;
}

// The data of one evaluation on a face or an edge.
struct Donnees_hydro
{
  double rho;          // fluid density
  Courbe1D* frot;      // friction stress against the tangential speed, or null
  Courbe1D* coef_n;    // normal coefficient against the speed, or null
  Courbe1D* coef_t;    // transverse coefficient against the speed, or null
  double lambda;       // load factor
  int dim;             // space dimension (2 or 3)
  int nbne;            // nodes of the entity
};

// Quantities of one point, kept for the variations.
struct Point_hydro
{
  Vec3 g1, g2;                  // base vectors (g2 zero on an edge)
  Vec3 R, N, V, u, t, w, W, X;  // X = u x N, W = u x X (3D)
  double nR, s, Vn, st, c, nW, J, poids;
  Courbe1D::ValDer cf, cn, cl;
  double A_t, A_n, A_l;
};

// Computes the point's quantities from the base g (one or two vectors), the velocity V
// and the Jacobian J; false when the point is at rest (it gives nothing).
bool Calcul_point(const Donnees_hydro& d, const BaseB& g, const Coordonnee& vit, double J, double poids,
                  bool avec_derivee, Point_hydro& p)
{
  const int dim = d.dim;
  p.g1 = Depuis(g(1), dim);
  if (dim == 3)
  {
    p.g2 = Depuis(g(2), 3);
    p.R = Vect(p.g1, p.g2);
  }
  else
  {
    p.R = Vec3();
    p.R[0] = -p.g1[1];
    p.R[1] = p.g1[0];
  }
  p.nR = Norme(p.R);
  KV_VERIF(p.nR > ConstMath::trespetit, "\n erreur, normale nulle (entite degeneree): norme " << p.nR
                                                                                          << " \n ElemMeca::SM_charge_hydrodyn(...");
  p.N = Comb(1. / p.nR, p.R, 0., p.R);
  p.V = Depuis(vit, dim);
  p.s = Norme(p.V);
  if (p.s < ConstMath::trespetit) return false;
  p.Vn = Scal(p.V, p.N);
  const Vec3 Vt = Comb(1., p.V, -p.Vn, p.N);
  p.st = Norme(Vt);
  if (p.st < ConstMath::trespetit)
  {
    p.st = 0.;
    p.t = Vec3();
  }
  else
    p.t = Comb(1. / p.st, Vt, 0., Vt);
  p.u = Comb(1. / p.s, p.V, 0., p.V);
  p.c = Scal(p.u, p.N);
  p.w = Vec3();
  p.nW = 0.;
  if (d.coef_t != nullptr)
  {
    if (dim == 3)
    {
      p.X = Vect(p.u, p.N);
      p.W = Vect(p.u, p.X);
      p.nW = Norme(p.W);
      p.w = p.nW > ConstMath::trespetit ? Comb(1. / p.nW, p.W, 0., p.W) : p.W;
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

// Adds the point's record and its residual R += phi_k lambda (t A_t + u A_n + w A_l).
void Ajoute_point(const Donnees_hydro& d, const Point_hydro& p, const Vecteur& phi, Force_hydroDyna& enreg,
                  Vecteur& R)
{
  Ajoute(enreg.T, p.cf.valeur, p.t);
  Ajoute(enreg.F_n, d.rho * p.cn.valeur * p.c, p.u);
  Ajoute(enreg.F_t, d.rho * p.cl.valeur * p.c, p.w);
  const Vec3 F = Comb(1., Comb(p.A_t, p.t, p.A_n, p.u), p.A_l, p.w);
  for (int k = 1; k <= d.nbne; k++)
    for (int i = 1; i <= d.dim; i++) R((k - 1) * d.dim + i) += phi(k) * d.lambda * F[i - 1];
}

// K(r, l) -= phi_k lambda dF(l)_i for the nd degrees of freedom: dF(l) the variation of
// t A_t + u A_n + w A_l, from the variations of the base dg, of the Jacobian dJ and of
// the velocity dV. The friction term varies with the tangential speed and direction,
// the arguments of its curve and of its residual.
void Ajoute_raideur(const Donnees_hydro& d, const Point_hydro& p, const Vecteur& phi, const Tableau<BaseB>& dg,
                    const Vecteur& dJ, const Tableau<Coordonnee>& dVtab, int nd, Mat_pleine& K)
{
  const int dim = d.dim;
  const int nl = nd < dVtab.Taille() ? nd : dVtab.Taille();
  for (int l = 1; l <= nl; l++)
  {
    const Vec3 dV = Depuis(dVtab(l), dim);
    const double ds = Scal(p.V, dV) / p.s;
    Vec3 dR;
    if (dim == 3)
    {
      const BaseB& b = dg(l);
      dR = Comb(1., Vect(Depuis(b(1), 3), p.g2), 1., Vect(p.g1, Depuis(b(2), 3)));
    }
    else
    {
      dR[0] = -dg(l)(1)(2);
      dR[1] = dg(l)(1)(1);
    }
    const Vec3 dN = Var_unitaire(p.R, dR, p.nR);
    const Vec3 du = Var_unitaire(p.V, dV, p.s);
    const double dc = Scal(du, p.N) + Scal(p.u, dN);
    Vec3 G;  // variation of t A_t + u A_n + w A_l
    if (d.frot != nullptr && p.st > 0.)
    {
      // Vt = V - (V.N) N
      const Vec3 dVt = Comb(1., Comb(1., dV, -(Scal(dV, p.N) + Scal(p.V, dN)), p.N), -p.Vn, dN);
      const double dst = Scal(p.t, dVt);
      const Vec3 dt = Comb(1. / p.st, dVt, -dst / p.st, p.t);
      const double dA_t = p.poids * (p.cf.derivee * dst * p.J + p.cf.valeur * dJ(l));
      G = Comb(dA_t, p.t, p.A_t, dt);
    }
    if (d.coef_n != nullptr)
    {
      const double dA_n =
          d.rho * p.poids * (p.cn.derivee * ds * p.J * p.c + p.cn.valeur * dJ(l) * p.c + p.cn.valeur * p.J * dc);
      G = Comb(1., G, 1., Comb(dA_n, p.u, p.A_n, du));
    }
    if (d.coef_t != nullptr)
    {
      Vec3 dw;
      if (dim == 3)
      {
        if (p.nW > ConstMath::trespetit)
        {
          const Vec3 dX = Comb(1., Vect(du, p.N), 1., Vect(p.u, dN));
          const Vec3 dW = Comb(1., Vect(du, p.X), 1., Vect(p.u, dX));
          dw = Var_unitaire(p.W, dW, p.nW);
        }
      }
      else
      {
        dw[0] = -du[1];
        dw[1] = du[0];
      }
      const double dA_l =
          d.rho * p.poids * (p.cl.derivee * ds * p.J * p.c + p.cl.valeur * dJ(l) * p.c + p.cl.valeur * p.J * dc);
      G = Comb(1., G, 1., Comb(dA_l, p.w, p.A_l, dw));
    }
    for (int k = 1; k <= d.nbne; k++)
      for (int i = 1; i <= dim; i++) K((k - 1) * dim + i, l) -= phi(k) * d.lambda * G[i - 1];
  }
}

}  // namespace

// ---------------------------------------------------------------- bar end (1D)

Element::ResRaid ElemMeca::Charge_hydrodyn_bout(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne,
                                                const Vecteur& poids, DdlElement* ddl, Courbe1D* coef_aero_n,
                                                int num, const double& coef_mul, const ParaAlgoControle& pa,
                                                bool atdt)
{
  ResRaid el;
  el.res = (*res_extN)(num);
  el.raid = ddl != nullptr ? (*raid_extN)(num) : nullptr;
  if (std::fabs(poidvol) < ConstMath::trespetit) return el;
  const bool implicite = ddl != nullptr;
  const int dim = ParaGlob::Dimension();
  Tableau<Force_hydroDyna>& enreg = Liste_hydro(Charges_ext_stockees(), 2, num, 1);
  ElFrontiere* fr = Frontiere_points(num, true);
  KV_VERIF(fr != nullptr, "\n erreur, l'element " << num_elt << " n'a pas de point " << num
                                                   << " \n ElemMeca::SM_charge_hydrodyn(...");
  const Noeud* noe = fr->TabNoeud()(1);
  Deformation& D = *deformation;
  const Vec3 V = Depuis((implicite || atdt) ? D.VitesseM_tdt(noe) : D.VitesseM_t(noe), dim);
  const double s = Norme(V);
  if (s < ConstMath::trespetit || coef_aero_n == nullptr) return el;
  const Vec3 u = Comb(1. / s, V, 0., V);
  const bool avec_raid = implicite && pa.Var_charge_externe();
  const Courbe1D::ValDer cn = Evalue(coef_aero_n, s, avec_raid);
  const Vecteur& phi = taphi(1);
  Vecteur& R = *el.res;
  Coordonnee& F_n = enreg(1).F_n;
  if (!implicite)
  {
    const double A_n = poidvol * cn.valeur * poids(1);
    for (int k = 1; k <= nbne; k++)
      for (int i = 1; i <= dim; i++) R((k - 1) * dim + i) += phi(k) * coef_mul * u[i - 1] * A_n;
    Ajoute(F_n, poidvol * cn.valeur, u);
    return el;
  }
  const double A_n = poidvol * coef_mul * cn.valeur * poids(1);
  for (int k = 1; k <= nbne; k++)
    for (int i = 1; i <= dim; i++) R((k - 1) * dim + i) += phi(k) * u[i - 1] * A_n;
  F_n.Zero();  // the implicit record is overwritten
  Ajoute(F_n, poidvol * cn.valeur, u);
  if (!avec_raid) return el;
  bool ddl_vitesse;
  const Tableau<Coordonnee>& dVtab = D.Der_VitesseM_tdt(ddl_vitesse, noe);
  Mat_pleine& K = *el.raid;
  const int nd = ddl->NbDdl() < dVtab.Taille() ? ddl->NbDdl() : dVtab.Taille();
  for (int l = 1; l <= nd; l++)
  {
    const double ds = Scal(V, Depuis(dVtab(l), dim)) / s;
    const double dcn = poidvol * poids(1) * cn.derivee * ds;
    for (int k = 1; k <= nbne; k++)
      for (int i = 1; i <= dim; i++) K((k - 1) * dim + i, l) -= phi(k) * coef_mul * dcn * u[i - 1];
  }
  return el;
}

// ---------------------------------------------------------------- faces (3D) and edges (2D)

Vecteur& ElemMeca::SM_charge_hydrodyn_E(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne,
                                        Courbe1D* frot_fluid, const Vecteur& poids, Courbe1D* coef_aero_n, int num,
                                        const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa,
                                        bool atdt)
{
  const int dim = ParaGlob::Dimension();
  if (dim == 1) return *Charge_hydrodyn_bout(poidvol, taphi, nbne, poids, nullptr, coef_aero_n, num, coef_mul, pa,
                                             atdt).res;
  Deformation& D = dim == 3 ? *defSurf(num) : *defArete(num);
  Vecteur& R = dim == 3 ? *(*res_extS)(num) : *(*res_extA)(num);
  if (std::fabs(poidvol) < ConstMath::trespetit) return R;
  const Donnees_hydro d{poidvol, frot_fluid, coef_aero_n, coef_aero_t, coef_mul, dim, nbne};
  Tableau<Force_hydroDyna>& enreg =
      Liste_hydro(Charges_ext_stockees(), Nb_entites(ElementGeometrique(), dim), num, D.Phi1_Taille());
  Point_hydro p;
  LiberationTenseursHydro lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int ip = D.NumInteg();
    bool charge;
    if (atdt)
    {
      const Met_abstraite::Expli ex = D.Cal_explicit_tdt(true).Tdt_dans_t();
      charge = Calcul_point(d, *ex.giB_t, D.VitesseM_tdt(), *ex.jacobien_t, poids(ip), false, p);
    }
    else
    {
      const Met_abstraite::Expli& ex = D.Cal_explicit_t(true);
      charge = Calcul_point(d, *ex.giB_t, D.VitesseM_t(), *ex.jacobien_t, poids(ip), false, p);
    }
    if (charge) Ajoute_point(d, p, taphi(ip), enreg(ip), R);  // a point at rest gives nothing
  }
  return R;
}

Element::ResRaid ElemMeca::SM_charge_hydrodyn_I(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne,
                                                Courbe1D* frot_fluid, const Vecteur& poids, DdlElement& ddl,
                                                Courbe1D* coef_aero_n, int num, const double& coef_mul,
                                                Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  const int dim = ParaGlob::Dimension();
  if (dim == 1) return Charge_hydrodyn_bout(poidvol, taphi, nbne, poids, &ddl, coef_aero_n, num, coef_mul, pa, true);
  Deformation& D = dim == 3 ? *defSurf(num) : *defArete(num);
  ResRaid el;
  el.res = dim == 3 ? (*res_extS)(num) : (*res_extA)(num);
  el.raid = dim == 3 ? (*raid_extS)(num) : (*raid_extA)(num);
  if (std::fabs(poidvol) < ConstMath::trespetit) return el;
  const bool avec_raid = pa.Var_charge_externe();
  const int nd = ddl.NbDdl();
  const Donnees_hydro d{poidvol, frot_fluid, coef_aero_n, coef_aero_t, coef_mul, dim, nbne};
  Tableau<Force_hydroDyna>& enreg =
      Liste_hydro(Charges_ext_stockees(), Nb_entites(ElementGeometrique(), dim), num, D.Phi1_Taille());
  Point_hydro p;
  LiberationTenseursHydro lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int ip = D.NumInteg();
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    if (!Calcul_point(d, *ex.giB_tdt, D.VitesseM_tdt(), *ex.jacobien_tdt, poids(ip), avec_raid, p))
      continue;  // a point at rest gives nothing
    Ajoute_point(d, p, taphi(ip), enreg(ip), *el.res);
    if (!avec_raid) continue;
    bool ddl_vitesse;
    const Tableau<Coordonnee>& dV = D.Der_VitesseM_tdt(ddl_vitesse);
    Ajoute_raideur(d, p, taphi(ip), *ex.d_giB_tdt, *ex.d_jacobien_tdt, dV, nd, *el.raid);
  }
  return el;
}
