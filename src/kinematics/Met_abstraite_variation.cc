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

// dg_a/dx^i_r = dphi(a,r) e_i.
void VariationBase(Tableau<BaseB>& d, const Mat_pleine& dphi, int n, int dim, int nbvec)
{
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= dim; i++)
    {
      BaseB& b = d((r - 1) * dim + i);
      for (int a = 1; a <= nbvec; a++)
      {
        CoordonneeB& v = b.CoordoB(a);
        v.Zero();
        v(i) = dphi(a, r);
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
  for (int e = 1; e <= dgB.Taille(); e++)
  {
    const BaseB& d = dgB(e);
    BaseH& res = dgH(e);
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

// dg_ab = dg_a . g_b + dg_b . g_a.
void VariationGijBB(const Tableau<BaseB>& dgB, const BaseB& gB, Tableau<TenseurBB*>& dg)
{
  const int nbvec = gB.NbVecteur();
  for (int e = 1; e <= dgB.Taille(); e++)
  {
    const BaseB& d = dgB(e);
    TenseurBB& t = *dg(e);
    for (int a = 1; a <= nbvec; a++)
      for (int b = 1; b <= a; b++) t.Coor(a, b) = d(a).ScalBB(gB(b)) + d(b).ScalBB(gB(a));
  }
}

// dg^ab = dg^a . g^b + dg^b . g^a.
void VariationGijHH(const Tableau<BaseH>& dgH, const BaseH& gH, Tableau<TenseurHH*>& dg)
{
  const int nbvec = gH.NbVecteur();
  for (int e = 1; e <= dgH.Taille(); e++)
  {
    const BaseH& d = dgH(e);
    TenseurHH& t = *dg(e);
    for (int a = 1; a <= nbvec; a++)
      for (int b = 1; b <= a; b++) t.Coor(a, b) = d(a).ScalHH(gH(b)) + d(b).ScalHH(gH(a));
  }
}

// Derivative of the mixed product of the base; J is the Jacobian of the same time.
void VariationJacobien(const Tableau<BaseB>& dgB, const BaseB& gB, double J, Vecteur& dJ,
                       const char* ligne_un_vecteur, const char* ligne_taille)
{
  const int n = dgB.Taille();
  switch (gB.NbVecteur())
  {
    case 3:
      for (int e = 1; e <= n; e++)
      {
        const BaseB& d = dgB(e);
        dJ(e) = Util::DeterminantB(d(1), gB(2), gB(3)) + Util::DeterminantB(gB(1), d(2), gB(3))
                + Util::DeterminantB(gB(1), gB(2), d(3));
      }
      break;
    case 2:
      // The formula follows the Jacobian's own: signed in a plane, the norm of g1 x g2
      // for a surface in space.
      if (gB.Dimension() == 2)
      {
        for (int e = 1; e <= n; e++)
        {
          const BaseB& d = dgB(e);
          dJ(e) = Util::DeterminantB(d(1), gB(2)) + Util::DeterminantB(gB(1), d(2));
        }
      }
      else
      {
        const Coordonnee v = Util::ProdVec_coorBN(gB(1), gB(2));
        for (int e = 1; e <= n; e++)
        {
          const BaseB& d = dgB(e);
          const Coordonnee w = Util::ProdVec_coorBN(d(1), gB(2)) + Util::ProdVec_coorBN(gB(1), d(2));
          dJ(e) = ((w * v) + (v * w)) * 0.5 / J;
        }
      }
      break;
    case 1:
      std::cout << "\n **** erreur le calcul de la variation du jacobien n'est pas définit "
                << " dans le cas d'une métrique à un vecteur " << ligne_un_vecteur;
      Sortie(1);
      break;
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
  for (int e = 1; e <= n; e++)
    for (int f = 1; f <= e; f++)
    {
      TenseurBB& tef = *d2_gijBB_tdt(e, f);
      TenseurBB& tfe = *d2_gijBB_tdt(f, e);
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
  VariationJacobien(*d_giB_t, *giB_t, jacobien_t, d_jacobien_t, "\n Met_abstraite::Djacobien_t()",
                    "\n taille incorecte,Met_abstraite::Djacobien_t() \n");
}

void Met_abstraite::Djacobien_tdt()
{
  VariationJacobien(*d_giB_tdt, *giB_tdt, jacobien_tdt, d_jacobien_tdt,
                    "\n Met_abstraite::Djacobien_tdt()",
                    "\n taille incorecte,Met_abstraite::Djacobien_tdt() \n");
}
