// Variations of the metric with the position degrees of freedom.

#include "kinematics/Met_abstraite.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Util.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Entry (r-1)*dim + i: zero vector with component i = phi_r.
void VariationPoint(Tableau<Coordonnee>& d, const Vecteur& phi, int n, int dim)
{
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= dim; i++)
    {
      Coordonnee& v = d((r - 1) * dim + i);
      v.Zero();
      v(i) = phi(r);
    }
}

// The loops below run on the raw components once the dimensions are checked; an entry
// whose vectors do not have the expected dimension goes through the checked accessors,
// which stop with their own messages. The sums are made in the same order either way.

// Rows of dphi as plain arrays, when it has at least nbvec rows and n columns (read only).
bool LignesDphi(const Mat_pleine& dphi, int nbvec, int n, const double* l[3])
{
  if (nbvec < 1 || nbvec > 3 || dphi.Nb_ligne() < nbvec || dphi.Nb_colonne() < n) return false;
  Mat_pleine& m = const_cast<Mat_pleine&>(dphi);  // row views, only read
  for (int a = 0; a < nbvec; a++) l[a] = m.Ligne_set(a + 1).Pointeur_vect();
  return true;
}

// The checked dot products of the points.
inline double Scal2(const CoordonneeB& x, const CoordonneeB& y) { return x.ScalBB(y); }
inline double Scal2(const CoordonneeH& x, const CoordonneeH& y) { return x.ScalHH(y); }

// Position of (a, b), from 0, in the storage of a symmetric tensor of dimension 3.
const int pos_sym3[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};

// x . y over dim components, as the dot products of the points.
inline double ScalDim(const double* x, const double* y, int dim)
{
  switch (dim)
  {
    case 1: return x[0] * y[0];
    case 2: return x[0] * y[0] + x[1] * y[1];
    case 3: return x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
    default: return 0.;
  }
}

// (x ^ y) . z, as Util::DeterminantB with three vectors.
inline double Det3(const double* x, const double* y, const double* z)
{
  return (x[1] * y[2] - x[2] * y[1]) * z[0] + (x[2] * y[0] - x[0] * y[2]) * z[1] +
         (x[0] * y[1] - x[1] * y[0]) * z[2];
}

// x ^ y into c.
inline void Vect3(const double* x, const double* y, double* c)
{
  c[0] = x[1] * y[2] - x[2] * y[1];
  c[1] = x[2] * y[0] - x[0] * y[2];
  c[2] = x[0] * y[1] - x[1] * y[0];
}

// Raw components of the nb vectors of a base when each has dimension dim.
template <class Base>
bool Composantes(const Base& b, int nb, int dim, const double* p[3])
{
  for (int a = 0; a < nb; a++)
    if ((p[a] = b.Composantes(a + 1, dim)) == nullptr) return false;
  return true;
}

// dg_a/dx^i_r = dphi(a,r) e_i.
void VariationBase(Tableau<BaseB>& d, const Mat_pleine& dphi, int n, int dim, int nbvec)
{
  const double* l[3] = {nullptr, nullptr, nullptr};
  const bool rapide = LignesDphi(dphi, nbvec, n, l);
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= dim; i++)
    {
      BaseB& b = d((r - 1) * dim + i);
      for (int a = 1; a <= nbvec; a++)
      {
        double* p = rapide ? b.Composantes(a, dim) : nullptr;
        if (p != nullptr)
        {
          for (int k = 0; k < dim; k++) p[k] = 0.;
          p[i - 1] = l[a - 1][r - 1];
        }
        else
        {
          CoordonneeB& v = b.CoordoB(a);
          v.Zero();
          v(i) = dphi(a, r);
        }
      }
    }
}

// One entry of the dual-base variation on raw components; sizes fixed at compile time
// when NB and DIM are not 0.
template <int NB, int DIM>
inline void Duale(const double* const pd[3], const double* const g[3], double* const pv[3], int nb_, int dim_)
{
  const int nbvec = NB ? NB : nb_;
  const int dim = DIM ? DIM : dim_;
  if (NB && DIM)
  {
    // local copies: the stores into the result cannot alias the reads
    double d[3][3], h[3][3];
    for (int a = 0; a < NB; a++)
      for (int i = 0; i < DIM; i++) { d[a][i] = pd[a][i]; h[a][i] = g[a][i]; }
    for (int a = 0; a < NB; a++)
    {
      double v[3] = {0., 0., 0.};
      for (int b = 0; b < NB; b++)
      {
        double s = 0.;
        for (int i = 0; i < DIM; i++) s += d[b][i] * h[a][i];
        for (int i = 0; i < DIM; i++) v[i] -= s * h[b][i];
      }
      for (int i = 0; i < DIM; i++) pv[a][i] = v[i];
    }
    return;
  }
  for (int a = 0; a < nbvec; a++)
  {
    double* v = pv[a];
    for (int i = 0; i < dim; i++) v[i] = 0.;
    const double* ga = g[a];
    for (int b = 0; b < nbvec; b++)
    {
      double s = 0.;
      const double* db = pd[b];
      for (int i = 0; i < dim; i++) s += db[i] * ga[i];
      const double* gb = g[b];
      for (int i = 0; i < dim; i++) v[i] -= s * gb[i];
    }
  }
}

// dg^a = - sum_b (dg_b . g^a) g^b. With fewer vectors than the space has dimensions this is
// the variation within the surface (or line): the part along the normal is left out, and the
// contravariant metric's variation, which that part does not reach, stays exact.
void VariationDuale(const Tableau<BaseB>& dgB, const BaseH& gH, Tableau<BaseH>& dgH)
{
  const int nbvec = gH.NbVecteur();
  const int dim = gH.Dimension();
  const double* g[3] = {nullptr, nullptr, nullptr};
  const bool rapide = nbvec <= 3 && Composantes(gH, nbvec, dim, g);
  for (int e = 1; e <= dgB.Taille(); e++)
  {
    const BaseB& d = dgB(e);
    BaseH& res = dgH(e);
    const double* pd[3] = {nullptr, nullptr, nullptr};
    bool ok = rapide && Composantes(d, nbvec, dim, pd);
    double* pv[3] = {nullptr, nullptr, nullptr};
    for (int a = 0; ok && a < nbvec; a++) ok = (pv[a] = res.Composantes(a + 1, dim)) != nullptr;
    if (ok)
    {
      if (nbvec == 3 && dim == 3)
        Duale<3, 3>(pd, g, pv, 3, 3);
      else
        Duale<0, 0>(pd, g, pv, nbvec, dim);
      continue;
    }
    for (int a = 1; a <= nbvec; a++)
    {
      CoordonneeH& v = res.CoordoH(a);
      v.Zero();
      const CoordonneeH& ga = gH(a);
      for (int b = 1; b <= nbvec; b++)
      {
        double s = 0.;
        for (int i = 1; i <= dim; i++) s += d(b)(i) * ga(i);
        const CoordonneeH& gb = gH(b);
        for (int i = 1; i <= dim; i++) v(i) -= s * gb(i);
      }
    }
  }
}

// dG_ab = dx_a . y_b + dx_b . y_a for every entry (both metric variations): raw components
// for symmetric tensors of dimension 3 and vectors of the base's dimension.
template <class Base, class Tenseur>
void VariationMetrique(const Tableau<Base>& dx, const Base& y, Tableau<Tenseur*>& dG)
{
  const int nbvec = y.NbVecteur();
  const int dim = y.Dimension();
  const double* py[3] = {nullptr, nullptr, nullptr};
  const bool rapide = nbvec == 3 && Composantes(y, nbvec, dim, py);
  for (int e = 1; e <= dx.Taille(); e++)
  {
    const Base& d = dx(e);
    Tenseur& t = *dG(e);
    const double* pd[3] = {nullptr, nullptr, nullptr};
    if (rapide && t.Dimension() == 3 && Composantes(d, nbvec, dim, pd))
    {
      if (dim == 3)
      {
        // local copies: the stores into the tensor cannot alias the reads
        double x[3][3], y3[3][3], r[6];
        for (int a = 0; a < 3; a++)
          for (int i = 0; i < 3; i++) { x[a][i] = pd[a][i]; y3[a][i] = py[a][i]; }
        for (int a = 0; a < 3; a++)
          for (int b = 0; b <= a; b++) r[pos_sym3[a][b]] = ScalDim(x[a], y3[b], 3) + ScalDim(x[b], y3[a], 3);
        for (int k = 0; k < 6; k++) t.t[k] = r[k];
      }
      else
        for (int a = 0; a < 3; a++)
          for (int b = 0; b <= a; b++) t.t[pos_sym3[a][b]] = ScalDim(pd[a], py[b], dim) + ScalDim(pd[b], py[a], dim);
      continue;
    }
    for (int a = 1; a <= nbvec; a++)
      for (int b = 1; b <= a; b++) t.Coor(a, b) = Scal2(d(a), y(b)) + Scal2(d(b), y(a));
  }
}

// dg_ab = dg_a . g_b + dg_b . g_a.
void VariationGijBB(const Tableau<BaseB>& dgB, const BaseB& gB, Tableau<TenseurBB*>& dg)
{
  VariationMetrique(dgB, gB, dg);
}

// dg^ab = dg^a . g^b + dg^b . g^a.
void VariationGijHH(const Tableau<BaseH>& dgH, const BaseH& gH, Tableau<TenseurHH*>& dg)
{
  VariationMetrique(dgH, gH, dg);
}

// Derivative of the mixed product of the base; J is the Jacobian of the same time.
void VariationJacobien(const Tableau<BaseB>& dgB, const BaseB& gB, double J, Vecteur& dJ,
                       const char* ligne_taille)
{
  const int n = dgB.Taille();
  const double* g[3] = {nullptr, nullptr, nullptr};
  const double* d[3] = {nullptr, nullptr, nullptr};
  switch (gB.NbVecteur())
  {
    case 3:
    {
      const bool rapide = Composantes(gB, 3, 3, g);
      for (int e = 1; e <= n; e++)
      {
        const BaseB& de = dgB(e);
        if (rapide && Composantes(de, 3, 3, d))
          dJ(e) = Det3(d[0], g[1], g[2]) + Det3(g[0], d[1], g[2]) + Det3(g[0], g[1], d[2]);
        else
          dJ(e) = Util::DeterminantB(de(1), gB(2), gB(3)) + Util::DeterminantB(gB(1), de(2), gB(3)) +
                  Util::DeterminantB(gB(1), gB(2), de(3));
      }
      break;
    }
    case 2:
      // The formula follows the Jacobian's own: signed in a plane, the norm of g1 x g2
      // for a surface in space.
      if (gB.Dimension() == 2)
      {
        for (int e = 1; e <= n; e++)
        {
          const BaseB& de = dgB(e);
          dJ(e) = Util::DeterminantB(de(1), gB(2)) + Util::DeterminantB(gB(1), de(2));
        }
      }
      else
      {
        if (!Composantes(gB, 2, 3, g))
        {
          const Coordonnee v = Util::ProdVec_coorBN(gB(1), gB(2));
          for (int e = 1; e <= n; e++)
          {
            const BaseB& de = dgB(e);
            const Coordonnee w = Util::ProdVec_coorBN(de(1), gB(2)) + Util::ProdVec_coorBN(gB(1), de(2));
            dJ(e) = ((w * v) + (v * w)) * 0.5 / J;
          }
          break;
        }
        double v[3];
        Vect3(g[0], g[1], v);
        for (int e = 1; e <= n; e++)
        {
          const BaseB& de = dgB(e);
          if (!Composantes(de, 2, 3, d))
          {
            // stops on the dimension, with the message of the cross product
            Util::ProdVec_coorBN(de(1), gB(2));
            Util::ProdVec_coorBN(gB(1), de(2));
          }
          double p[3], q[3], w[3];
          Vect3(d[0], g[1], p);
          Vect3(g[0], d[1], q);
          for (int k = 0; k < 3; k++) w[k] = p[k] + q[k];
          dJ(e) = (ScalDim(w, v, 3) + ScalDim(v, w, 3)) * 0.5 / J;
        }
      }
      break;
    case 1:
    {
      // a line: J = |g1|, dJ = g1 . dg1 / J
      const int dim = gB.Dimension();
      const bool rapide = Composantes(gB, 1, dim, g);
      const CoordonneeB& g1 = gB(1);
      for (int e = 1; e <= n; e++)
      {
        const BaseB& de = dgB(e);
        if (rapide && Composantes(de, 1, dim, d))
          dJ(e) = ScalDim(g[0], d[0], dim) / J;
        else
          dJ(e) = g1.ScalBB(de(1)) / J;
      }
      break;
    }
    default:
      std::cout << ligne_taille;
      Sortie(1);
  }
}

// A variation that meets a missing container stops with its name instead of reading
// through a null pointer.
void ExisteVar(const void* p, const char* quoi, const char* op)
{
  if (p == nullptr)
  {
    std::cout << "\nErreur : " << quoi << " n'est pas dimensionne !\n" << op << " \n";
    Sortie(1);
  }
}

}  // namespace

// ---------------------------------------------------------------------------- positions

void Met_abstraite::Calcul_d_Mt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Mt == nullptr)
  {
    std::cout << "\nErreur : le de variation du point a t n'est pas dimensionne !\n"
              << "void Met_abstraite::Calcul_d_Mt \n";
    Sortie(1);
  }
  VariationPoint(*d_Mt, phi, n, dim_base);
}

void Met_abstraite::Calcul_d_Mtdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  Calcul_d_Mtdt(phi, n);
}

void Met_abstraite::Calcul_d_Mtdt(const Vecteur& phi, int n)
{
  if (d_Mtdt == nullptr)
  {
    std::cout << "\nErreur : le de variation du point a t+dt n'est pas dimensionne !\n"
              << "void Met_abstraite::Calcul_d_Mtdt \n";
    Sortie(1);
  }
  VariationPoint(*d_Mtdt, phi, n, dim_base);
}

const Tableau<Coordonnee>& Met_abstraite::D_PointM_t(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  Calcul_d_Mt(tab, phi, nomb_noeud);
  return *d_Mt;
}

const Tableau<Coordonnee>& Met_abstraite::D_PointM_tdt(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  Calcul_d_Mtdt(tab, phi, nomb_noeud);
  return *d_Mtdt;
}

// ---------------------------------------------------------------------------- bases and metrics

void Met_abstraite::D_giB_t(const Mat_pleine& dphi, int n, const Vecteur&)
{
  ExisteVar(d_giB_t.get(), "la variation de la base a t", "Met_abstraite::D_giB_t");
  VariationBase(*d_giB_t, dphi, n, dim_base, nbvec_base);
}

void Met_abstraite::D_giB_tdt(const Mat_pleine& dphi, int n, const Vecteur&)
{
  ExisteVar(d_giB_tdt.get(), "la variation de la base a t+dt", "Met_abstraite::D_giB_tdt");
  VariationBase(*d_giB_tdt, dphi, n, dim_base, nbvec_base);
}

const Tableau<BaseB>& Met_abstraite::d_BaseNat_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                                                   const Vecteur& phi)
{
  D_giB_tdt(dphi, tab.Taille(), phi);
  return *d_giB_tdt;
}

void Met_abstraite::D_giH_t()
{
  ExisteVar(d_giH_t.get(), "la variation de la base duale a t", "Met_abstraite::D_giH_t");
  ExisteVar(giH_t.get(), "la base duale a t", "Met_abstraite::D_giH_t");
  VariationDuale(*d_giB_t, *giH_t, *d_giH_t);
}
void Met_abstraite::D_giH_tdt()
{
  ExisteVar(d_giH_tdt.get(), "la variation de la base duale a t+dt", "Met_abstraite::D_giH_tdt");
  ExisteVar(giH_tdt.get(), "la base duale a t+dt", "Met_abstraite::D_giH_tdt");
  VariationDuale(*d_giB_tdt, *giH_tdt, *d_giH_tdt);
}
void Met_abstraite::D_gijBB_t() { VariationGijBB(*d_giB_t, *giB_t, d_gijBB_t); }
void Met_abstraite::D_gijBB_tdt() { VariationGijBB(*d_giB_tdt, *giB_tdt, d_gijBB_tdt); }
void Met_abstraite::D_gijHH_t() { VariationGijHH(*d_giH_t, *giH_t, d_gijHH_t); }
void Met_abstraite::D_gijHH_tdt() { VariationGijHH(*d_giH_tdt, *giH_tdt, d_gijHH_tdt); }

void Met_abstraite::D2_gijBB_tdt()
{
  const Tableau<BaseB>& d = *d_giB_tdt;
  const int n = d.Taille();
  const int dim = dim_base;
  for (int e = 1; e <= n; e++)
    for (int f = 1; f <= e; f++)
    {
      TenseurBB& tef = *d2_gijBB_tdt(e, f);
      TenseurBB& tfe = *d2_gijBB_tdt(f, e);
      const double* pe[3] = {nullptr, nullptr, nullptr};
      const double* pf[3] = {nullptr, nullptr, nullptr};
      if (nbvec_base == 3 && tef.Dimension() == 3 && tfe.Dimension() == 3 && Composantes(d(e), 3, dim, pe) &&
          Composantes(d(f), 3, dim, pf))
      {
        // symmetric tensors: (a, b) and (b, a) are one stored component
        for (int a = 0; a < 3; a++)
          for (int b = 0; b <= a; b++)
          {
            const double v = ScalDim(pe[a], pf[b], dim) + ScalDim(pe[b], pf[a], dim);
            tef.t[pos_sym3[a][b]] = v;
            tfe.t[pos_sym3[a][b]] = v;
          }
        continue;
      }
      for (int a = 1; a <= nbvec_base; a++)
        for (int b = 1; b <= a; b++)
        {
          const double v = d(e)(a).ScalBB(d(f)(b)) + d(e)(b).ScalBB(d(f)(a));
          tef.Coor(a, b) = v;
          tef.Coor(b, a) = v;
          tfe.Coor(a, b) = v;
          tfe.Coor(b, a) = v;
        }
    }
}

const Tableau2<TenseurBB*>& Met_abstraite::CalVar2GijBBtdt(bool avec_var_giB, const Mat_pleine& dphi,
                                                           int n, const Vecteur& phi)
{
  if (avec_var_giB) D_giB_tdt(dphi, n, phi);
  D2_gijBB_tdt();
  return d2_gijBB_tdt;
}

void Met_abstraite::Djacobien_t()
{
  VariationJacobien(*d_giB_t, *giB_t, jacobien_t, d_jacobien_t, "\n taille incorecte,Met_abstraite::Djacobien_t() \n");
}

void Met_abstraite::Djacobien_tdt()
{
  VariationJacobien(*d_giB_tdt, *giB_tdt, jacobien_tdt, d_jacobien_tdt,
                    "\n taille incorecte,Met_abstraite::Djacobien_tdt() \n");
}

// With dg_a = A_a e_i (A_a = dphi(a,r), the same for the three directions i of node r):
//   dg_ab = A_a g_b^i + A_b g_a^i,
//   dg^a  = -sum_b (dg_b . g^a) g^b = -g^a^i w,      w = sum_b A_b g^b (the gradient of phi_r),
//   dg^ab = dg^a . g^b + dg^b . g^a = -(g^a^i q_b + g^b^i q_a),  q_b = w . g^b,
//   dJ    = sum_a A_a (g_{a+1} ^ g_{a+2})^i.
// These are the general formulas applied to that layout: a few products per node and per
// degree of freedom instead of full vector algebra for each. A node found with another
// layout stops the pass; the variations computed one by one then overwrite all entries.
bool Met_abstraite::D_metrique_tdt_noeuds_3D()
{
  if (nbvec_base != 3 || dim_base != 3) return false;
  if (d_giB_tdt.get() == nullptr || d_giH_tdt.get() == nullptr || giB_tdt.get() == nullptr ||
      giH_tdt.get() == nullptr)
    return false;
  const Tableau<BaseB>& dgB = *d_giB_tdt;
  Tableau<BaseH>& dgH = *d_giH_tdt;
  const int nddl = dgB.Taille();
  if (nddl % 3 != 0 || dgH.Taille() != nddl || d_gijBB_tdt.Taille() != nddl || d_gijHH_tdt.Taille() != nddl ||
      d_jacobien_tdt.Taille() != nddl)
    return false;
  const double* gB[3] = {nullptr, nullptr, nullptr};
  const double* gH[3] = {nullptr, nullptr, nullptr};
  if (!Composantes(*giB_tdt, 3, 3, gB) || !Composantes(*giH_tdt, 3, 3, gH)) return false;

  double g[3][3], h[3][3], c[3][3];
  for (int a = 0; a < 3; a++)
    for (int k = 0; k < 3; k++) { g[a][k] = gB[a][k]; h[a][k] = gH[a][k]; }
  Vect3(g[1], g[2], c[0]);
  Vect3(g[2], g[0], c[1]);
  Vect3(g[0], g[1], c[2]);
  double* dJ = d_jacobien_tdt.Pointeur_vect();
  for (int e0 = 1; e0 <= nddl; e0 += 3)
  {
    // the three entries of the node: vector a of entry i is A_a e_i
    const double* d[3][3];
    for (int i = 0; i < 3; i++)
      if (!Composantes(dgB(e0 + i), 3, 3, d[i])) return false;
    const double A[3] = {d[0][0][0], d[0][1][0], d[0][2][0]};
    for (int i = 0; i < 3; i++)
      for (int a = 0; a < 3; a++)
        for (int k = 0; k < 3; k++)
          if (d[i][a][k] != (k == i ? A[a] : 0.)) return false;
    double w[3], q[3];
    for (int k = 0; k < 3; k++) w[k] = A[0] * h[0][k] + A[1] * h[1][k] + A[2] * h[2][k];
    for (int b = 0; b < 3; b++) q[b] = ScalDim(w, h[b], 3);
    for (int i = 0; i < 3; i++)
    {
      const int e = e0 + i;
      TenseurBB& tB = *d_gijBB_tdt(e);
      TenseurHH& tH = *d_gijHH_tdt(e);
      if (tB.Dimension() != 3 || tH.Dimension() != 3) return false;
      double* va[3];
      for (int a = 0; a < 3; a++)
        if ((va[a] = dgH(e).Composantes(a + 1, 3)) == nullptr) return false;
      for (int a = 0; a < 3; a++)
        for (int b = 0; b <= a; b++)
        {
          tB.t[pos_sym3[a][b]] = A[a] * g[b][i] + A[b] * g[a][i];
          tH.t[pos_sym3[a][b]] = -(h[a][i] * q[b] + h[b][i] * q[a]);
        }
      for (int a = 0; a < 3; a++)
        for (int k = 0; k < 3; k++) va[a][k] = -h[a][i] * w[k];
      dJ[e - 1] = A[0] * c[0][i] + A[1] * c[1][i] + A[2] * c[2][i];
    }
  }
  return true;
}
