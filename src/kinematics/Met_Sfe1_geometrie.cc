// SFE metric: the facet base, normal, thickness and third vector, the derivatives N,a of
// the normal, the base and the point at a height in the thickness, and their variations.
// Everything runs on the raw components of 3D vectors: nothing is allocated.

#include "kinematics/Met_Sfe1.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/Met_manque.h"
#include "kinematics/Vect3_brut.h"
#include "nodes/Noeud.h"

namespace {

inline double* VB(BaseB& b, int i) { return b.CoordoB(i).Pointeur_coor(); }
inline const double* VB(const BaseB& b, int i) { return b(i).Pointeur_coor(); }
inline double* VH(BaseH& b, int i) { return b.CoordoH(i).Pointeur_coor(); }
inline const double* VH(const BaseH& b, int i) { return b(i).Pointeur_coor(); }

using vect3_brut::Scal;
using vect3_brut::Vect;

using met_erreurs::Manque;

const char* const base_absente[3] = {"\nErreur : la base a t=0 n'est pas dimensionne !\n",
                                     "\nErreur : la base a t n'est pas dimensionne !\n",
                                     "\nErreur : la base a t+dt n'est pas dimensionne !\n"};

// a_a(j) = sum_k dphi(a,k) x_k(j) over the facet nodes, x(k, j) giving the coordinate j of
// node k at the time.
template <class X> void BaseFacette(X x, const Mat_pleine& dphi, int nbn, BaseB& aiB)
{
  double* a1 = VB(aiB, 1);
  double* a2 = VB(aiB, 2);
  for (int j = 0; j < 3; j++) a1[j] = a2[j] = 0.;
  for (int k = 1; k <= nbn; k++)
  {
    const double d1 = dphi(1, k);
    const double d2 = dphi(2, k);
    for (int j = 1; j <= 3; j++)
    {
      const double xj = x(k, j);
      a1[j - 1] += d1 * xj;
      a2[j - 1] += d2 * xj;
    }
  }
}

// N = a_1 x a_2 / |a_1 x a_2|, the norm into n.
void Normale(const BaseB& aiB, Coordonnee3B& N, double& n)
{
  double v[3];
  Vect(VB(aiB, 1), VB(aiB, 2), v);
  n = std::sqrt(Scal(v, v));
  double* pN = N.Pointeur_coor();
  for (int j = 0; j < 3; j++) pN[j] = v[j] / n;
}

// a_3 = (h/2) N.
void TroisiemeVecteur(const Coordonnee3B& N, double h, BaseB& aiB)
{
  double* a3 = VB(aiB, 3);
  const double* pN = N.Pointeur_coor();
  for (int j = 0; j < 3; j++) a3[j] = 0.5 * h * pN[j];
}

// da_a(q), q = i + 3 (j-1): zero but component i = dphi(a, j), over the facet nodes j.
void VariationBaseFacette(const Mat_pleine& dphi, int nbn, Tableau<BaseB>& d)
{
  for (int j = 1; j <= nbn; j++)
    for (int i = 1; i <= 3; i++)
    {
      BaseB& b = d(i + 3 * (j - 1));
      for (int a = 1; a <= 2; a++)
      {
        double* p = VB(b, a);
        p[0] = p[1] = p[2] = 0.;
        p[i - 1] = dphi(a, j);
      }
    }
}

// dN(q) = (dV - (N.dV) N) / n with dV = a_1 x da_2(q) + da_1(q) x a_2, position dof.
void VariationNormale(const BaseB& aiB, const Tableau<BaseB>& daiB, const Coordonnee3B& N, double n,
                      int nbx, Tableau<CoordonneeB>& dN)
{
  const double* a1 = VB(aiB, 1);
  const double* a2 = VB(aiB, 2);
  const double* pN = N.Pointeur_coor();
  for (int q = 1; q <= nbx; q++)
  {
    double u[3], w[3], dV[3];
    Vect(a1, VB(daiB(q), 2), u);
    Vect(VB(daiB(q), 1), a2, w);
    for (int j = 0; j < 3; j++) dV[j] = u[j] + w[j];
    const double s = Scal(pN, dV);
    double* d = dN(q).Pointeur_coor();
    for (int j = 0; j < 3; j++) d[j] = (dV[j] - s * pN[j]) / n;
  }
}

// da_3(q) = (h/2) dN(q) for the position dof, N dh_k/2 for the thickness dof of node k.
void VariationTroisiemeVecteur(const Tableau<CoordonneeB>& dN, const Coordonnee3B& N, double h,
                               const Tableau<Epai>& d_epais, bool a_t, int nbx, Tableau<BaseB>& daiB)
{
  for (int q = 1; q <= nbx; q++)
  {
    double* a3 = VB(daiB(q), 3);
    const double* d = dN(q).Pointeur_coor();
    for (int j = 0; j < 3; j++) a3[j] = 0.5 * h * d[j];
  }
  const double* pN = N.Pointeur_coor();
  for (int k = 1; k <= d_epais.Taille(); k++)
  {
    const double dh = a_t ? d_epais(k).epaisseur_t : d_epais(k).epaisseur_tdt;
    double* a3 = VB(daiB(nbx + k), 3);
    for (int j = 0; j < 3; j++) a3[j] = 0.5 * dh * pN[j];
  }
}

// N,a = -(b(a,1) a^1 + b(a,2) a^2).
void DeriveesNormale(const Tenseur_ns2BB& b, const BaseH& aiH, Tableau<CoordonneeB>& N_alpha)
{
  const double* h1 = VH(aiH, 1);
  const double* h2 = VH(aiH, 2);
  for (int a = 1; a <= 2; a++)
  {
    const double b1 = b(a, 1);
    const double b2 = b(a, 2);
    double* p = N_alpha(a).Pointeur_coor();
    for (int j = 0; j < 3; j++) p[j] = -(b1 * h1[j] + b2 * h2[j]);
  }
}

// dN,a(q) = -(b(a,1) da^1 + db(a,1) a^1 + b(a,2) da^2 + db(a,2) a^2), position dof.
void VariationDeriveesNormale(const Tenseur_ns2BB& b, const TabOper<Tenseur_ns2BB>& db, const BaseH& aiH,
                              const Tableau<BaseH>& daiH, int nbx, Tableau<CoordonneeB>& dN1,
                              Tableau<CoordonneeB>& dN2)
{
  const double* h1 = VH(aiH, 1);
  const double* h2 = VH(aiH, 2);
  for (int q = 1; q <= nbx; q++)
  {
    const double* dh1 = VH(daiH(q), 1);
    const double* dh2 = VH(daiH(q), 2);
    const Tenseur_ns2BB& dbq = db(q);
    for (int a = 1; a <= 2; a++)
    {
      const double b1 = b(a, 1), b2 = b(a, 2), db1 = dbq(a, 1), db2 = dbq(a, 2);
      double* p = (a == 1 ? dN1 : dN2)(q).Pointeur_coor();
      for (int j = 0; j < 3; j++) p[j] = -(b1 * dh1[j] + db1 * h1[j] + b2 * dh2[j] + db2 * h2[j]);
    }
  }
}

// g_a = a_a + zeta N,a; g_3 = a_3.
void BaseEpaisseur(const BaseB& aiB, const Tableau<CoordonneeB>& N_alpha, double zeta, BaseB& giB)
{
  for (int a = 1; a <= 2; a++)
  {
    const double* pa = VB(aiB, a);
    const double* pn = N_alpha(a).Pointeur_coor();
    double* g = VB(giB, a);
    for (int j = 0; j < 3; j++) g[j] = pa[j] + zeta * pn[j];
  }
  if (giB.NbVecteur() == 3)
  {
    const double* a3 = VB(aiB, 3);
    double* g3 = VB(giB, 3);
    for (int j = 0; j < 3; j++) g3[j] = a3[j];
  }
}

// dg_a(q) = da_a(q) + zeta dN,a(q) (position dof); with three vectors dg_3 = da_3 for every
// dof, and dg_a = z (dh_k/2) N,a for the thickness dof of node k.
void VariationBaseEpaisseur(const Tableau<BaseB>& daiB, const Tableau<CoordonneeB>& dN1,
                            const Tableau<CoordonneeB>& dN2, const Tableau<CoordonneeB>& N_alpha,
                            double zeta, double z, const Tableau<Epai>* d_epais, bool a_t, int nbx,
                            Tableau<BaseB>& dgiB)
{
  for (int q = 1; q <= nbx; q++)
    for (int a = 1; a <= 2; a++)
    {
      const double* da = VB(daiB(q), a);
      const double* dn = (a == 1 ? dN1 : dN2)(q).Pointeur_coor();
      double* g = VB(dgiB(q), a);
      for (int j = 0; j < 3; j++) g[j] = da[j] + zeta * dn[j];
    }
  if (dgiB(1).NbVecteur() != 3 || d_epais == nullptr) return;
  const int ntot = dgiB.Taille();
  for (int q = 1; q <= ntot; q++)
  {
    const double* da3 = VB(daiB(q), 3);
    double* g3 = VB(dgiB(q), 3);
    for (int j = 0; j < 3; j++) g3[j] = da3[j];
  }
  for (int k = 1; k <= d_epais->Taille() && nbx + k <= ntot; k++)
  {
    const double dh = a_t ? (*d_epais)(k).epaisseur_t : (*d_epais)(k).epaisseur_tdt;
    for (int a = 1; a <= 2; a++)
    {
      const double* pn = N_alpha(a).Pointeur_coor();
      double* g = VB(dgiB(nbx + k), a);
      for (int j = 0; j < 3; j++) g[j] = z * 0.5 * dh * pn[j];
    }
  }
}

// M = P + zeta N.
void PointEpaisseur(const Coordonnee3& P, const Coordonnee3B& N, double zeta, Coordonnee& M)
{
  const double* pN = N.Pointeur_coor();
  for (int j = 1; j <= 3; j++) M(j) = P(j) + zeta * pN[j - 1];
}

}  // namespace

double Met_Sfe1::Zeta(const Vecteur& phiH, double h) { return (phiH(2) - phiH(1)) * 0.5 * h; }

// ---------------------------------------------------------------------------- facet base

void Met_Sfe1::Calcul_a_alpha_B_0(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int, const Vecteur&)
{
  if (aiB_0 == nullptr) Manque(base_absente[0], "void Met_Sfe1::Calcul_aiB_0 \n");
  BaseFacette([&](int k, int j) { return tab(k)->Coord0()(j); }, dphi, nbNoeudFacette, *aiB_0);
}

void Met_Sfe1::Calcul_a_alpha_B_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int, const Vecteur&)
{
  if (aiB_t == nullptr) Manque(base_absente[1], "void Met_Sfe1::Calcul_aiB_t \n");
  BaseFacette([&](int k, int j) { return tab(k)->Coord1(j); }, dphi, nbNoeudFacette, *aiB_t);
}

void Met_Sfe1::Calcul_a_alpha_B_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int, const Vecteur&)
{
  if (aiB_tdt == nullptr) Manque(base_absente[2], "void Met_Sfe1::Calcul_aiB_tdt \n");
  BaseFacette([&](int k, int j) { return (*tab(k)->Coord2())(j); }, dphi, nbNoeudFacette, *aiB_tdt);
}

// ---------------------------------------------------------------------------- normal

void Met_Sfe1::Calcul_N_0()
{
  double v[3];
  Vect(VB(*aiB_0, 1), VB(*aiB_0, 2), v);
  double* pN = N_0.Pointeur_coor();
  for (int j = 0; j < 3; j++) pN[j] = v[j];
  N_0.Normer();  // stops on a zero vector
}

void Met_Sfe1::Calcul_N_t() { Normale(*aiB_t, N_t, norme_N_t); }
void Met_Sfe1::Calcul_N_tdt() { Normale(*aiB_tdt, N_tdt, norme_N_tdt); }

void Met_Sfe1::Calcul_a_3_B_0() { TroisiemeVecteur(N_0, epais.epaisseur0, *aiB_0); }
void Met_Sfe1::Calcul_a_3_B_t() { TroisiemeVecteur(N_t, epais.epaisseur_t, *aiB_t); }
void Met_Sfe1::Calcul_a_3_B_tdt() { TroisiemeVecteur(N_tdt, epais.epaisseur_tdt, *aiB_tdt); }

// ---------------------------------------------------------------------------- thickness

void Met_Sfe1::Calcul_epaisseur_0(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  double h = 0.;
  for (int k = 1; k <= nbNoeudFacette; k++) h += phi(k) * tab(k)->Valeur_0(EPAIS);
  epais.epaisseur0 = h;
}

void Met_Sfe1::Calcul_epaisseur_t(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  double h = 0.;
  for (int k = 1; k <= nbNoeudFacette; k++) h += phi(k) * tab(k)->Valeur_t(EPAIS);
  epais.epaisseur_t = h;
}

void Met_Sfe1::Calcul_epaisseur_tdt(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  double h = 0.;
  for (int k = 1; k <= nbNoeudFacette; k++) h += phi(k) * tab(k)->Valeur_tdt(EPAIS);
  epais.epaisseur_tdt = h;
}

void Met_Sfe1::D_epaisseur_t(const Vecteur& phi)
{
  for (int k = 1; k <= nbNoeudFacette; k++) (*d_epais)(k).epaisseur_t = phi(k);
}

void Met_Sfe1::D_epaisseur_tdt(const Vecteur& phi)
{
  for (int k = 1; k <= nbNoeudFacette; k++) (*d_epais)(k).epaisseur_tdt = phi(k);
}

// ---------------------------------------------------------------------------- variations

void Met_Sfe1::D_a_alpha_B_t(const Mat_pleine& dphi, int, const Vecteur&)
{
  VariationBaseFacette(dphi, nbNoeudFacette, *d_aiB_t);
}

void Met_Sfe1::D_a_alpha_B_tdt(const Mat_pleine& dphi, int, const Vecteur&)
{
  VariationBaseFacette(dphi, nbNoeudFacette, *d_aiB_tdt);
}

void Met_Sfe1::Cal_d_N_t() { VariationNormale(*aiB_t, *d_aiB_t, N_t, norme_N_t, Nbddl_X_sfe(), *d_N_t); }
void Met_Sfe1::Cal_d_N_tdt()
{
  VariationNormale(*aiB_tdt, *d_aiB_tdt, N_tdt, norme_N_tdt, Nbddl_X_sfe(), *d_N_tdt);
}

void Met_Sfe1::D_a_3_B_t()
{
  VariationTroisiemeVecteur(*d_N_t, N_t, epais.epaisseur_t, *d_epais, true, Nbddl_X_sfe(), *d_aiB_t);
}

void Met_Sfe1::D_a_3_B_tdt()
{
  VariationTroisiemeVecteur(*d_N_tdt, N_tdt, epais.epaisseur_tdt, *d_epais, false, Nbddl_X_sfe(), *d_aiB_tdt);
}

// ---------------------------------------------------------------------------- N,a

void Met_Sfe1::Cal_N_alpha_0() { DeriveesNormale(curb_0, *aiH_0, N_alpha_0); }
void Met_Sfe1::Cal_N_alpha_t() { DeriveesNormale(curb_t, *aiH_t, N_alpha_t); }
void Met_Sfe1::Cal_N_alpha_tdt() { DeriveesNormale(curb_tdt, *aiH_tdt, N_alpha_tdt); }

void Met_Sfe1::Cal_d_N_alpha_t()
{
  VariationDeriveesNormale(curb_t, dcurb_t, *aiH_t, *d_aiH_t, Nbddl_X_sfe(), *d_N_alpha_t_1, *d_N_alpha_t_2);
}

void Met_Sfe1::Cal_d_N_alpha_tdt()
{
  VariationDeriveesNormale(curb_tdt, dcurb_tdt, *aiH_tdt, *d_aiH_tdt, Nbddl_X_sfe(), *d_N_alpha_tdt_1,
                           *d_N_alpha_tdt_2);
}

// ---------------------------------------------------------------------------- point through the thickness

void Met_Sfe1::Calcul_giB_0(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phiH)
{
  if (giB_0 == nullptr) Manque(base_absente[0], "void Met_Sfe1::Calcul_giB_0 \n");
  BaseEpaisseur(*aiB_0, N_alpha_0, Zeta(phiH, epais.epaisseur0), *giB_0);
}

void Met_Sfe1::Calcul_giB_t(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phiH)
{
  if (giB_t == nullptr) Manque(base_absente[1], "void Met_Sfe1::Calcul_giB_t \n");
  BaseEpaisseur(*aiB_t, N_alpha_t, Zeta(phiH, epais.epaisseur_t), *giB_t);
}

void Met_Sfe1::Calcul_giB_tdt(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phiH)
{
  if (giB_tdt == nullptr) Manque(base_absente[2], "void Met_Sfe1::Calcul_giB_tdt \n");
  BaseEpaisseur(*aiB_tdt, N_alpha_tdt, Zeta(phiH, epais.epaisseur_tdt), *giB_tdt);
}

void Met_Sfe1::D_giB_t(const Mat_pleine&, int, const Vecteur& phiH)
{
  VariationBaseEpaisseur(*d_aiB_t, *d_N_alpha_t_1, *d_N_alpha_t_2, N_alpha_t, Zeta(phiH, epais.epaisseur_t),
                         phiH(2) - phiH(1), d_epais.get(), true, Nbddl_X_sfe(), *d_giB_t);
}

void Met_Sfe1::D_giB_tdt(const Mat_pleine&, int, const Vecteur& phiH)
{
  const int nbx = Nbddl_X_sfe();
  VariationBaseEpaisseur(*d_aiB_tdt, *d_N_alpha_tdt_1, *d_N_alpha_tdt_2, N_alpha_tdt,
                         Zeta(phiH, epais.epaisseur_tdt), phiH(2) - phiH(1), d_epais.get(), false, nbx,
                         *d_giB_tdt);
  if (ParaGlob::NiveauImpression() <= 5) return;
  for (int q = 1; q <= nbx; q++)
  {
    const double n1 = (*d_giB_tdt)(q)(1).Norme();
    const double n2 = (*d_giB_tdt)(q)(2).Norme();
    if (std::fabs(n1) > 10000. || std::fabs(n2) > 10000.)
      std::cout << "\n attention erreur , les  d_giB_tdt sont trop grand "
                << "\n Met_Sfe1::D_giB_tdt(..."
                << " (*d_giB_tdt)(iddl)(1).Norme()=" << n1 << " (*d_giB_tdt)(iddl)(2).Norme()=" << n2
                << " (*d_aiB_tdt)(iddl)(1).Norme()=" << (*d_aiB_tdt)(q)(1).Norme()
                << " (*d_aiB_tdt)(iddl)(2).Norme()=" << (*d_aiB_tdt)(q)(2).Norme()
                << " (*d_N_alpha_tdt_1)(iddl).Norme()=" << (*d_N_alpha_tdt_1)(q).Norme()
                << " (*d_N_alpha_tdt_2)(iddl).Norme()=" << (*d_N_alpha_tdt_2)(q).Norme() << std::endl;
  }
}

void Met_Sfe1::Calcul_M0(const Tableau<Noeud*>&, const Vecteur& phiH, int)
{
  if (M0 == nullptr || P0 == nullptr)
    Manque("\nErreur : le point a t=0 n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_M0 \n");
  PointEpaisseur(*P0, N_0, Zeta(phiH, epais.epaisseur0), *M0);
}

void Met_Sfe1::Calcul_Mt(const Tableau<Noeud*>&, const Vecteur& phiH, int)
{
  if (Mt == nullptr || Pt == nullptr)
    Manque("\nErreur : le point a t n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_Mt \n");
  PointEpaisseur(*Pt, N_t, Zeta(phiH, epais.epaisseur_t), *Mt);
}

void Met_Sfe1::Calcul_Mtdt(const Tableau<Noeud*>&, const Vecteur& phiH, int)
{
  if (Mtdt == nullptr || Ptdt == nullptr)
    Manque("\nErreur : le point a t+dt n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_Mtdt \n");
  PointEpaisseur(*Ptdt, N_tdt, Zeta(phiH, epais.epaisseur_tdt), *Mtdt);
}
