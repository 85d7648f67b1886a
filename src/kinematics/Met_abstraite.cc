#include "kinematics/Met_abstraite.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Util.h"
#include "tensors/NevezTenseur.h"
#include "tensors/Tenseur.h"
#include "tensors/TenseurBB.h"
#include "tensors/TenseurHH.h"

Met_abstraite::Met_abstraite(int dim, int nbvec, int nbne)
  : dim_base(dim), nbvec_base(nbvec), nomb_noeud(nbne), nbddl_x(nbne * dim),
    gijBB_0(nullptr), gijBB_t(nullptr), gijBB_tdt(nullptr),
    gijHH_0(nullptr), gijHH_t(nullptr), gijHH_tdt(nullptr),
    jacobien_0(0.), jacobien_t(0.), jacobien_tdt(0.)
{
  if (dim < 1 || dim > 3 || nbvec < 1 || nbvec > dim || nbne < 1)
  {
    std::cout << "\n erreur de dimension de la metrique: dim_base= " << dim
              << " nbvec_base= " << nbvec << " nombre de noeuds= " << nbne
              << "\n Met_abstraite::Met_abstraite(...\n";
    Sortie(1);
  }
  Allocation();
}

Met_abstraite::Met_abstraite(const Met_abstraite& a)
  : dim_base(a.dim_base), nbvec_base(a.nbvec_base), nomb_noeud(a.nomb_noeud),
    nbddl_x(a.nbddl_x), gijBB_0(nullptr), gijBB_t(nullptr), gijBB_tdt(nullptr),
    gijHH_0(nullptr), gijHH_t(nullptr), gijHH_tdt(nullptr),
    jacobien_0(a.jacobien_0), jacobien_t(a.jacobien_t), jacobien_tdt(a.jacobien_tdt)
{
  Allocation();
  M0 = a.M0; Mt = a.Mt; Mtdt = a.Mtdt;
  giB_0 = a.giB_0; giB_t = a.giB_t; giB_tdt = a.giB_tdt;
  giH_0 = a.giH_0; giH_t = a.giH_t; giH_tdt = a.giH_tdt;
  *gijBB_0 = *a.gijBB_0; *gijBB_t = *a.gijBB_t; *gijBB_tdt = *a.gijBB_tdt;
  *gijHH_0 = *a.gijHH_0; *gijHH_t = *a.gijHH_t; *gijHH_tdt = *a.gijHH_tdt;
  for (int e = 1; e <= nbddl_x; e++)
  {
    d_Mtdt(e) = a.d_Mtdt(e);
    d_giB_tdt(e) = a.d_giB_tdt(e);
    d_giH_tdt(e) = a.d_giH_tdt(e);
    *d_gijBB_tdt(e) = *a.d_gijBB_tdt(e);
    *d_gijHH_tdt(e) = *a.d_gijHH_tdt(e);
  }
  d_jacobien_tdt = a.d_jacobien_tdt;
}

Met_abstraite::~Met_abstraite() { Deallocation(); }

void Met_abstraite::Allocation()
{
  M0.Change_dim(dim_base); Mt.Change_dim(dim_base); Mtdt.Change_dim(dim_base);
  const BaseB bB(dim_base, nbvec_base, 0.);
  const BaseH bH(dim_base, nbvec_base, 0.);
  giB_0 = bB; giB_t = bB; giB_tdt = bB;
  giH_0 = bH; giH_t = bH; giH_tdt = bH;
  gijBB_0 = NevezTenseurBB(nbvec_base); gijBB_t = NevezTenseurBB(nbvec_base);
  gijBB_tdt = NevezTenseurBB(nbvec_base);
  gijHH_0 = NevezTenseurHH(nbvec_base); gijHH_t = NevezTenseurHH(nbvec_base);
  gijHH_tdt = NevezTenseurHH(nbvec_base);
  d_Mtdt = Tableau<Coordonnee>(nbddl_x, Coordonnee(dim_base));
  d_giB_tdt = Tableau<BaseB>(nbddl_x, bB);
  d_giH_tdt = Tableau<BaseH>(nbddl_x, bH);
  d_gijBB_tdt.Change_taille(nbddl_x);
  d_gijHH_tdt.Change_taille(nbddl_x);
  for (int e = 1; e <= nbddl_x; e++)
  {
    d_gijBB_tdt(e) = NevezTenseurBB(nbvec_base);
    d_gijHH_tdt(e) = NevezTenseurHH(nbvec_base);
  }
  d_jacobien_tdt.Change_taille(nbddl_x);
  Init_conteneur_de_retour_methode();
}

void Met_abstraite::Deallocation()
{
  delete gijBB_0; delete gijBB_t; delete gijBB_tdt;
  delete gijHH_0; delete gijHH_t; delete gijHH_tdt;
  for (int e = 1; e <= d_gijBB_tdt.Taille(); e++) delete d_gijBB_tdt(e);
  for (int e = 1; e <= d_gijHH_tdt.Taille(); e++) delete d_gijHH_tdt(e);
}

void Met_abstraite::Init_conteneur_de_retour_methode()
{
  ex_impli = Impli();
  ex_impli.giB_0 = &giB_0; ex_impli.giH_0 = &giH_0;
  ex_impli.giB_t = &giB_t; ex_impli.giH_t = &giH_t;
  ex_impli.giB_tdt = &giB_tdt; ex_impli.d_giB_tdt = &d_giB_tdt;
  ex_impli.giH_tdt = &giH_tdt; ex_impli.d_giH_tdt = &d_giH_tdt;
  ex_impli.gijBB_0 = gijBB_0; ex_impli.gijHH_0 = gijHH_0;
  ex_impli.gijBB_t = gijBB_t; ex_impli.gijHH_t = gijHH_t;
  ex_impli.gijBB_tdt = gijBB_tdt; ex_impli.gijHH_tdt = gijHH_tdt;
  ex_impli.d_gijBB_tdt = &d_gijBB_tdt; ex_impli.d_gijHH_tdt = &d_gijHH_tdt;
  ex_impli.jacobien_tdt = &jacobien_tdt; ex_impli.jacobien_t = &jacobien_t;
  ex_impli.jacobien_0 = &jacobien_0; ex_impli.d_jacobien_tdt = &d_jacobien_tdt;
}

void Met_abstraite::Verif_tables(const Tableau<Coordonnee>& X, int n, const char* op) const
{
  if (n < 1 || n > X.Taille() || n > nomb_noeud)
  {
    std::cout << "\n erreur, nombre de noeuds " << n << " incompatible avec la table de "
              << X.Taille() << " coordonnees ou avec la metrique (" << nomb_noeud << ")"
              << "\n Met_abstraite::" << op << "\n";
    Sortie(1);
  }
  for (int r = 1; r <= n; r++)
    if (X(r).Dimension() != dim_base)
    {
      std::cout << "\n erreur, la dimension des coordonnees du noeud " << r << " ("
                << X(r).Dimension() << ") differe de dim_base= " << dim_base
                << "\n Met_abstraite::" << op << "\n";
      Sortie(1);
    }
}

void Met_abstraite::Calcul_M(const Tableau<Coordonnee>& X, const Vecteur& phi, int n,
                             Coordonnee& M, const char* op)
{
  Verif_tables(X, n, op);
  for (int i = 1; i <= dim_base; i++)
  {
    double s = 0.;
    for (int r = 1; r <= n; r++) s += phi(r) * X(r)(i);
    M(i) = s;
  }
}

void Met_abstraite::Calcul_M0(const Tableau<Coordonnee>& X, const Vecteur& phi, int n)
{ Calcul_M(X, phi, n, M0, "Calcul_M0"); }
void Met_abstraite::Calcul_Mt(const Tableau<Coordonnee>& X, const Vecteur& phi, int n)
{ Calcul_M(X, phi, n, Mt, "Calcul_Mt"); }
void Met_abstraite::Calcul_Mtdt(const Tableau<Coordonnee>& X, const Vecteur& phi, int n)
{ Calcul_M(X, phi, n, Mtdt, "Calcul_Mtdt"); }

void Met_abstraite::Calcul_giB(const Tableau<Coordonnee>& X, const Mat_pleine& dphi, int n,
                               BaseB& giB, const char* op)
{
  Verif_tables(X, n, op);
  if (dphi.Nb_ligne() < nbvec_base || dphi.Nb_colonne() < n)
  {
    std::cout << "\n erreur, table des derivees des fonctions d'interpolation de "
              << dphi.Nb_ligne() << " x " << dphi.Nb_colonne() << " trop petite"
              << "\n Met_abstraite::" << op << "\n";
    Sortie(1);
  }
  for (int a = 1; a <= nbvec_base; a++)
  {
    CoordonneeB& g = giB.CoordoB(a);
    for (int i = 1; i <= dim_base; i++)
    {
      double s = 0.;
      for (int r = 1; r <= n; r++) s += dphi(a, r) * X(r)(i);
      g(i) = s;
    }
  }
}

void Met_abstraite::Calcul_giB_0(const Tableau<Coordonnee>& X, const Mat_pleine& dphi, int n, const Vecteur&)
{ Calcul_giB(X, dphi, n, giB_0, "Calcul_giB_0"); }
void Met_abstraite::Calcul_giB_t(const Tableau<Coordonnee>& X, const Mat_pleine& dphi, int n, const Vecteur&)
{ Calcul_giB(X, dphi, n, giB_t, "Calcul_giB_t"); }
void Met_abstraite::Calcul_giB_tdt(const Tableau<Coordonnee>& X, const Mat_pleine& dphi, int n, const Vecteur&)
{ Calcul_giB(X, dphi, n, giB_tdt, "Calcul_giB_tdt"); }

void Met_abstraite::Calcul_gijBB(const BaseB& giB, TenseurBB& gij)
{
  const int nb = giB.NbVecteur();
  for (int a = 1; a <= nb; a++)
    for (int b = 1; b <= a; b++)
      gij.Coor(a, b) = giB(a).ScalBB(giB(b));
}

void Met_abstraite::Calcul_gijBB_0() { Calcul_gijBB(giB_0, *gijBB_0); }
void Met_abstraite::Calcul_gijBB_t() { Calcul_gijBB(giB_t, *gijBB_t); }
void Met_abstraite::Calcul_gijBB_tdt() { Calcul_gijBB(giB_tdt, *gijBB_tdt); }
void Met_abstraite::Calcul_gijHH_0() { *gijHH_0 = gijBB_0->Inverse(); }
void Met_abstraite::Calcul_gijHH_t() { *gijHH_t = gijBB_t->Inverse(); }
void Met_abstraite::Calcul_gijHH_tdt() { *gijHH_tdt = gijBB_tdt->Inverse(); }

void Met_abstraite::Calcul_giH(const BaseB& giB, const TenseurHH& gijHH, BaseH& giH)
{
  const int nb = giB.NbVecteur();
  const int dim = giB.Dimension();
  for (int a = 1; a <= nb; a++)
  {
    CoordonneeH& h = giH.CoordoH(a);
    h.Zero();
    for (int b = 1; b <= nb; b++)
    {
      const double gab = gijHH(a, b);
      const CoordonneeB& gb = giB(b);
      for (int i = 1; i <= dim; i++) h(i) += gab * gb(i);
    }
  }
}

void Met_abstraite::Calcul_giH_0() { Calcul_giH(giB_0, *gijHH_0, giH_0); }
void Met_abstraite::Calcul_giH_t() { Calcul_giH(giB_t, *gijHH_t, giH_t); }
void Met_abstraite::Calcul_giH_tdt() { Calcul_giH(giB_tdt, *gijHH_tdt, giH_tdt); }
void Met_abstraite::Jacobien_0() { jacobien_0 = Util::ProduitMixte(giB_0); }
void Met_abstraite::Jacobien_t() { jacobien_t = Util::ProduitMixte(giB_t); }
void Met_abstraite::Jacobien_tdt() { jacobien_tdt = Util::ProduitMixte(giB_tdt); }

void Met_abstraite::Calcul_d_Mtdt(const Vecteur& phi, int n)
{
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= dim_base; i++)
    {
      Coordonnee& d = d_Mtdt((r - 1) * dim_base + i);
      d.Zero();
      d(i) = phi(r);
    }
}

void Met_abstraite::D_giB_tdt(const Mat_pleine& dphi, int n, const Vecteur&)
{
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= dim_base; i++)
    {
      BaseB& d = d_giB_tdt((r - 1) * dim_base + i);
      for (int a = 1; a <= nbvec_base; a++)
      {
        CoordonneeB& v = d.CoordoB(a);
        v.Zero();
        v(i) = dphi(a, r);
      }
    }
}

void Met_abstraite::D_giH_tdt()
{
  for (int e = 1; e <= nbddl_x; e++)
  {
    const BaseB& dgB = d_giB_tdt(e);
    BaseH& dgH = d_giH_tdt(e);
    for (int a = 1; a <= nbvec_base; a++)
    {
      CoordonneeH& v = dgH.CoordoH(a);
      v.Zero();
      const CoordonneeH& ga = giH_tdt(a);
      for (int b = 1; b <= nbvec_base; b++)
      {
        // dg_b . g^a, a plain sum of components
        double s = 0.;
        for (int i = 1; i <= dim_base; i++) s += dgB(b)(i) * ga(i);
        const CoordonneeH& gb = giH_tdt(b);
        for (int i = 1; i <= dim_base; i++) v(i) -= s * gb(i);
      }
    }
  }
}

void Met_abstraite::D_gijBB_tdt()
{
  for (int e = 1; e <= nbddl_x; e++)
  {
    const BaseB& dgB = d_giB_tdt(e);
    TenseurBB& t = *d_gijBB_tdt(e);
    for (int a = 1; a <= nbvec_base; a++)
      for (int b = 1; b <= a; b++)
        t.Coor(a, b) = dgB(a).ScalBB(giB_tdt(b)) + dgB(b).ScalBB(giB_tdt(a));
  }
}

void Met_abstraite::D_gijHH_tdt()
{
  for (int e = 1; e <= nbddl_x; e++)
  {
    const BaseH& dgH = d_giH_tdt(e);
    TenseurHH& t = *d_gijHH_tdt(e);
    for (int a = 1; a <= nbvec_base; a++)
      for (int b = 1; b <= a; b++)
        t.Coor(a, b) = dgH(a).ScalHH(giH_tdt(b)) + dgH(b).ScalHH(giH_tdt(a));
  }
}

void Met_abstraite::Djacobien_tdt()
{
  switch (nbvec_base)
  {
    case 3:
      for (int e = 1; e <= nbddl_x; e++)
      {
        const BaseB& d = d_giB_tdt(e);
        d_jacobien_tdt(e) = Util::DeterminantB(d(1), giB_tdt(2), giB_tdt(3))
                            + Util::DeterminantB(giB_tdt(1), d(2), giB_tdt(3))
                            + Util::DeterminantB(giB_tdt(1), giB_tdt(2), d(3));
      }
      break;
    case 2:
      if (dim_base == 2)
      {
        for (int e = 1; e <= nbddl_x; e++)
        {
          const BaseB& d = d_giB_tdt(e);
          d_jacobien_tdt(e) = Util::DeterminantB(d(1), giB_tdt(2))
                              + Util::DeterminantB(giB_tdt(1), d(2));
        }
      }
      else
      {
        // derivative of |g1 x g2|
        const Coordonnee v = Util::ProdVec_coorBN(giB_tdt(1), giB_tdt(2));
        for (int e = 1; e <= nbddl_x; e++)
        {
          const BaseB& d = d_giB_tdt(e);
          const Coordonnee w = Util::ProdVec_coorBN(d(1), giB_tdt(2))
                               + Util::ProdVec_coorBN(giB_tdt(1), d(2));
          d_jacobien_tdt(e) = (w * v) / jacobien_tdt;
        }
      }
      break;
    case 1:
      std::cout << "\n **** erreur le calcul de la variation du jacobien n'est pas définit "
                << " dans le cas d'une métrique à un vecteur "
                << "\n Met_abstraite::Djacobien_tdt()";
      Sortie(1);
    default:
      std::cout << "\n taille incorecte,Met_abstraite::Djacobien_tdt() \n";
      Sortie(1);
  }
}

const Met_abstraite::Impli& Met_abstraite::Cal_implicit(
    const Tableau<Coordonnee>& X0, const Tableau<Coordonnee>& Xt, const Tableau<Coordonnee>& Xtdt,
    const Mat_pleine& dphi, int n, const Vecteur& phi, bool premier_calcul, bool avec_D)
{
  if (premier_calcul)
  {
    Calcul_giB_0(X0, dphi, n, phi);
    Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0(); Jacobien_0();
    Calcul_giB_t(Xt, dphi, n, phi);
    Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t(); Jacobien_t();
  }
  Calcul_giB_tdt(Xtdt, dphi, n, phi);
  Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Jacobien_tdt(); Calcul_giH_tdt();
  if (avec_D)
  {
    D_giB_tdt(dphi, n, phi);
    D_gijBB_tdt(); D_giH_tdt(); D_gijHH_tdt(); Djacobien_tdt();
  }
  LibereTenseur();
  return ex_impli;
}

void Met_abstraite::Recup_grandeur_0_t(const BaseB& giB0, const BaseH& giH0, const BaseB& giBt,
                                       const BaseH& giHt, const TenseurBB& gijBB0,
                                       const TenseurHH& gijHH0, const TenseurBB& gijBBt,
                                       const TenseurHH& gijHHt, double jact, double jac0)
{
  giB_0 = giB0; giH_0 = giH0; giB_t = giBt; giH_t = giHt;
  *gijBB_0 = gijBB0; *gijHH_0 = gijHH0; *gijBB_t = gijBBt; *gijHH_t = gijHHt;
  jacobien_t = jact; jacobien_0 = jac0;
}
