// Beam, plate and shell metric: normal, point and natural base through the thickness,
// their variations, and the drivers with a mid-surface step and a thickness step.

#include "kinematics/Met_PiPoCo.h"

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Takes the message in two parts, what is lacking and which operation asked for it, and hands them
// to KV_ARRET. The point and base methods below call it when their result container at the
// integration point is null.
void ManquePiPoCo(const char* ligne1, const char* ligne2)
{
  KV_ARRET(ligne1 << ligne2);
}

// A container of the mid-surface set that a driver needs and that was not requested.
template <class P> void Verif(const P& p, const char* quantite, const char* operation)
{
  // P is a template parameter so that the same test serves the owning pointers of the mid-surface
  // set and the raw pointer returned by get(); it needs no more than a comparison with nullptr.
  KV_VERIF(p != nullptr, "\nErreur : " << quantite << " de la surface mediane n'est pas dimensionne !\n"
                                      << operation << "\n");
}

}  // namespace

// ---------------------------------------------------------------------------- elementary steps

double Met_PiPoCo::B_ab(const Vecteur& curb, int a, int b) const
{
  // The size of curb selects the layout: a single component is the beam case and is returned
  // whatever a and b are.
  if (curb.Taille() == 1) return curb(1);
  // With three components stored as b11, b12, b22, the tensor is symmetric, so (1,2) and (2,1)
  // both read entry 2, while (2,2) reads entry 3.
  if (a != b) return curb(2);
  return (a == 1) ? curb(1) : curb(3);
}

// The order of the two vectors fixes the side of the surface on which z is positive: exchanging
// them reverses N. For a1 = (2,0,0) and a2 = (0,3,0) the product is (0,0,6), normalised to
// (0,0,1). The vectors must not be parallel, since their product would then be zero and have no
// direction.
void Met_PiPoCo::Normale(const BaseB& aB, Coordonnee& N)
{
  const CoordonneeB& a1 = aB(1);
  const CoordonneeB& a2 = aB(2);
  KV_VERIF(a1.Dimension() == 3 && a2.Dimension() == 3,
           "\nErreur : la taille des deux CoordonneesB est differente de trois  !\n"
           << "Met_PiPoCo::Normale(..\n");
  N(1) = a1(2) * a2(3) - a1(3) * a2(2);
  N(2) = a1(3) * a2(1) - a1(1) * a2(3);
  N(3) = a1(1) * a2(2) - a1(2) * a2(1);
  N.Normer();
}

// z is signed, so a point under the mid-surface needs no special case: aM = (1,0,0), N = (0,0,1)
// and z = -0.1 give M = (1,0,-0.1). The size of M sets the loop, and aM and N must have at least
// as many components.
void Met_PiPoCo::Point_epaisseur(const Coordonnee& aM, const Coordonnee& N, double z, Coordonnee& M)
{
  for (int i = 1; i <= M.Dimension(); i++) M(i) = aM(i) + z * N(i);
}

// The formula follows from the derivative of the unit normal, N,a = -b_ab a^b, with z held
// constant along the surface. With a_1 = a^1 = (1,0,0), a_2 = a^2 = (0,1,0), curb = (0.1, 0, 0)
// and z = 0.5, v is (0.1,0,0) for a = 1, so g_1 = (0.95,0,0), and g_2 stays (0,1,0). At z = 0 the
// mid-surface base comes back unchanged.
void Met_PiPoCo::Base_epaisseur(const BaseB& aB, const BaseH& aH, const Vecteur& curb, double z,
                                BaseB& gB) const
{
  const int nbv = nbvec_base;
  for (int a = 1; a <= nbv; a++)
  {
    CoordonneeB& g = gB.CoordoB(a);
    const CoordonneeB& aa = aB(a);
    for (int i = 1; i <= dim_base; i++)
    {
      double v = 0.;
      for (int b = 1; b <= nbv; b++) v += B_ab(curb, a, b) * aH(b)(i);
      g(i) = aa(i) - z * v;
    }
  }
}

// Product rule applied to Base_epaisseur: the curvature and the dual base both vary with the
// positions, whereas z is a constant, so no term in dz appears. Any change to the formula there
// has to be carried over here, or the variations stop being the derivatives of the base.
void Met_PiPoCo::Var_base_epaisseur(const Tableau<BaseB>& daB, const BaseH& aH, const Tableau<BaseH>& daH,
                                    const Vecteur& curb, const TabOper<Vecteur>& dcurb, double z,
                                    Tableau<BaseB>& dgB) const
{
  const int nbv = nbvec_base;
  const int nx = Nbddl_X();
  for (int r = 1; r <= nx; r++)
  {
    // One curvature variation per position degree of freedom, so dcurb needs at least nx entries.
    // B_ab reads the layout from the size of db itself, which must therefore be the size of curb.
    const Vecteur& db = dcurb(r);
    for (int a = 1; a <= nbv; a++)
    {
      CoordonneeB& dg = dgB(r).CoordoB(a);
      const CoordonneeB& da = daB(r)(a);
      for (int i = 1; i <= dim_base; i++)
      {
        double v = 0.;
        for (int b = 1; b <= nbv; b++)
          v += B_ab(curb, a, b) * daH(r)(b)(i) + B_ab(db, a, b) * aH(b)(i);
        dg(i) = da(i) - z * v;
      }
    }
  }
}

// The dual vectors of a base with fewer vectors than the space also turn out of the tangent
// space: da^a = -(a^a . da_b) a^b + a^ab (da_b . N) N; the general variation gives the
// first term, this adds the second.
void Met_PiPoCo::Complement_normal(const Tableau<BaseB>& daB, const TenseurHH& aHH, const Coordonnee& N,
                                   Tableau<BaseH>& daH) const
{
  // The result is added to daH, so daH must hold a fresh general variation on entry; a second call
  // on the same table would count the normal term twice.
  const int nx = Nbddl_X();
  for (int r = 1; r <= nx; r++)
    for (int a = 1; a <= nbvec_base; a++)
    {
      // s gathers a^ab (da_b . N) over b. If a degree of freedom moves a_1 by 0.2 along N and
      // leaves a_2 alone, with a^11 = 0.25 and a^12 = 0, then s = 0.05 for a = 1 and a^1 gains
      // 0.05 N. A variation lying in the tangent plane gives p = 0 and adds nothing.
      double s = 0.;
      for (int b = 1; b <= nbvec_base; b++)
      {
        const CoordonneeB& db = daB(r)(b);
        double p = 0.;
        for (int i = 1; i <= dim_base; i++) p += db(i) * N(i);
        s += aHH(a, b) * p;
      }
      CoordonneeH& v = daH(r).CoordoH(a);
      for (int i = 1; i <= dim_base; i++) v(i) += s * N(i);
    }
}

// Either table may be null and is then skipped; the simple explicit drivers pass null for the dual
// one because they do not compute its variation. The clearing covers the position degrees of
// freedom and vectors 1 to nbvec_base.
void Met_PiPoCo::Zero_variations(Tableau<BaseB>* d_gB, Tableau<BaseH>* d_gH)
{
  const int nx = Nbddl_X();
  for (int r = 1; r <= nx; r++)
    for (int j = 1; j <= nbvec_base; j++)
    {
      if (d_gB != nullptr) (*d_gB)(r).CoordoB(j).Zero();
      if (d_gH != nullptr) (*d_gH)(r).CoordoH(j).Zero();
    }
}

// Computes the mid-surface quantities in the containers of the integration point, used here as a
// work area, and copies each result to the mid-surface set. On return giB_0, gijBB_0, gijHH_0 and
// giH_0 still hold mid-surface values, which a driver must replace by its thickness step if it
// wants those of the point.
void Met_PiPoCo::Surface_0(const Tableau<Noeud*>& tab, const Mat_pleine& D, int n, const Vecteur& phi)
{
  const char* op = "Met_PiPoCo::Surface_0(..";
  Verif(aiB_0, "la base naturelle a t=0", op);
  Verif(aijBB_0, "la metrique covariante a t=0", op);
  Verif(aijHH_0, "la metrique contravariante a t=0", op);
  Verif(aiH_0, "la base duale a t=0", op);
  // The qualified call is essential: without it the override of this class would run, which reads
  // aiB_0 as input and takes phi(1) for the distance z.
  Met_abstraite::Calcul_giB_0(tab, D, n, phi);
  *aiB_0 = *giB_0;
  // From here on the general operations work on whatever base giB_0 holds, at this stage that of
  // the mid-surface. The order follows the definitions: covariant metric from the base,
  // contravariant metric as its inverse, dual base from the latter.
  Calcul_gijBB_0();
  *aijBB_0 = *gijBB_0;
  Calcul_gijHH_0();
  *aijHH_0 = *gijHH_0;
  Calcul_giH_0();
  *aiH_0 = *giH_0;
}

void Met_PiPoCo::Surface_t(const Tableau<Noeud*>& tab, const Mat_pleine& D, int n, const Vecteur& phi)
{
  const char* op = "Met_PiPoCo::Surface_t(..";
  Verif(aiB_t, "la base naturelle a t", op);
  Verif(aijBB_t, "la metrique covariante a t", op);
  Verif(aijHH_t, "la metrique contravariante a t", op);
  Verif(aiH_t, "la base duale a t", op);
  // Qualified for the same reason as at time 0: phi holds shape function values here, not the
  // thickness vector.
  Met_abstraite::Calcul_giB_t(tab, D, n, phi);
  *aiB_t = *giB_t;
  Calcul_gijBB_t();
  *aijBB_t = *gijBB_t;
  Calcul_gijHH_t();
  *aijHH_t = *gijHH_t;
  Calcul_giH_t();
  *aiH_t = *giH_t;
}

void Met_PiPoCo::Surface_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& D, int n, const Vecteur& phi)
{
  const char* op = "Met_PiPoCo::Surface_tdt(..";
  Verif(aiB_tdt, "la base naturelle a t+dt", op);
  Verif(aijBB_tdt, "la metrique covariante a t+dt", op);
  Verif(aijHH_tdt, "la metrique contravariante a t+dt", op);
  Verif(aiH_tdt, "la base duale a t+dt", op);
  Met_abstraite::Calcul_giB_tdt(tab, D, n, phi);
  *aiB_tdt = *giB_tdt;
  Calcul_gijBB_tdt();
  *aijBB_tdt = *gijBB_tdt;
  Calcul_gijHH_tdt();
  *aijHH_tdt = *gijHH_tdt;
  Calcul_giH_tdt();
  *aiH_tdt = *giH_tdt;
}

// Must follow Surface_t directly, before Calcul_giB_t: the general variations need the containers
// of the point to hold the mid-surface values still, and the normal and its complement read aiB_t
// and aijHH_t.
void Met_PiPoCo::Variation_surface_t(const Mat_pleine& D, int n, const Vecteur& phi)
{
  const char* op = "Met_PiPoCo::Variation_surface_t(..";
  Verif(d_aiB_t, "la variation de la base naturelle a t", op);
  Verif(d_aiH_t, "la variation de la base duale a t", op);
  Met_abstraite::D_giB_t(D, n, phi);
  *d_aiB_t = *d_giB_t;
  D_giH_t();
  *d_aiH_t = *d_giH_t;
  // The normal has to be refreshed before the complement, which projects on it. The complement
  // goes to the copy d_aiH_t and leaves d_giH_t as the general variation made it.
  Calcul_N_t();
  Complement_normal(*d_aiB_t, *aijHH_t, N_t, *d_aiH_t);
}

// Same sequence and same precondition at t+dt: Surface_tdt has run and Calcul_giB_tdt has not. It
// also leaves N_tdt up to date.
void Met_PiPoCo::Variation_surface_tdt(const Mat_pleine& D, int n, const Vecteur& phi)
{
  const char* op = "Met_PiPoCo::Variation_surface_tdt(..";
  Verif(d_aiB_tdt, "la variation de la base naturelle a t+dt", op);
  Verif(d_aiH_tdt, "la variation de la base duale a t+dt", op);
  Met_abstraite::D_giB_tdt(D, n, phi);
  *d_aiB_tdt = *d_giB_tdt;
  D_giH_tdt();
  *d_aiH_tdt = *d_giH_tdt;
  Calcul_N_tdt();
  Complement_normal(*d_aiB_tdt, *aijHH_tdt, N_tdt, *d_aiH_tdt);
}

// ---------------------------------------------------------------------------- virtual operations

void Met_PiPoCo::Calcul_N_0()
{
  // The normal is taken from the mid-surface copy and not from giB_0, so it can be computed before
  // or after the thickness step of the same time.
  Verif(aiB_0, "la base naturelle a t=0", "Met_PiPoCo::Calcul_N_0()");
  Normale(*aiB_0, N_0);
}

void Met_PiPoCo::Calcul_N_t()
{
  Verif(aiB_t, "la base naturelle a t", "Met_PiPoCo::Calcul_N_t()");
  Normale(*aiB_t, N_t);
}

void Met_PiPoCo::Calcul_N_tdt()
{
  Verif(aiB_tdt, "la base naturelle a t+dt", "Met_PiPoCo::Calcul_N_tdt()");
  Normale(*aiB_tdt, N_tdt);
}

// Here phi(1) is the distance z, unlike in the method of Met_abstraite with the same signature,
// which the drivers call with the shape function values to get the mid-surface point.
void Met_PiPoCo::Calcul_M0(const Tableau<Noeud*>&, const Vecteur& phi, int)
{
  if (M0 == nullptr)
    ManquePiPoCo("\nErreur : le point a t=0 n'est pas dimensionne !\n", "void Met_PiPoCo::Calcul_M0 \n");
  Verif(aM0, "le point a t=0", "void Met_PiPoCo::Calcul_M0");
  // Reads aM0 and N_0 as they stand; neither is refreshed here, so an outdated normal would shift
  // the point without any message.
  Point_epaisseur(*aM0, N_0, phi(1), *M0);
}

void Met_PiPoCo::Calcul_Mt(const Tableau<Noeud*>&, const Vecteur& phi, int)
{
  if (Mt == nullptr)
    ManquePiPoCo("\nErreur : le point a t n'est pas dimensionne !\n", "void Met_PiPoCo::Calcul_Mt \n");
  Verif(aMt, "le point a t", "void Met_PiPoCo::Calcul_Mt");
  Point_epaisseur(*aMt, N_t, phi(1), *Mt);
}

void Met_PiPoCo::Calcul_Mtdt(const Tableau<Noeud*>&, const Vecteur& phi, int)
{
  if (Mtdt == nullptr)
    ManquePiPoCo("\nErreur : le point a t+dt n'est pas dimensionne !\n", "void Met_PiPoCo::Calcul_Mtdt \n");
  Verif(aMtdt, "le point a t+dt", "void Met_PiPoCo::Calcul_Mtdt");
  Point_epaisseur(*aMtdt, N_tdt, phi(1), *Mtdt);
}

// Thickness step at time 0. It needs aiB_0 and aiH_0 from Surface_0 and curb_0 from courbure_0.
// Giving it the shape values of the mid-surface by mistake would silently use the first one as z.
void Met_PiPoCo::Calcul_giB_0(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phi)
{
  if (giB_0 == nullptr)
    ManquePiPoCo("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void Met_PiPoCo::Calcul_giB_0 \n");
  Verif(aiB_0, "la base naturelle a t=0", "void Met_PiPoCo::Calcul_giB_0");
  Verif(aiH_0, "la base duale a t=0", "void Met_PiPoCo::Calcul_giB_0");
  Base_epaisseur(*aiB_0, *aiH_0, curb_0, phi(1), *giB_0);
}

void Met_PiPoCo::Calcul_giB_t(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phi)
{
  if (giB_t == nullptr)
    ManquePiPoCo("\nErreur : la base a t n'est pas dimensionne !\n", "void Met_PiPoCo::Calcul_giB_t \n");
  Verif(aiB_t, "la base naturelle a t", "void Met_PiPoCo::Calcul_giB_t");
  Verif(aiH_t, "la base duale a t", "void Met_PiPoCo::Calcul_giB_t");
  Base_epaisseur(*aiB_t, *aiH_t, curb_t, phi(1), *giB_t);
}

// Reads curb_tdt, which the drivers obtain either from courbure_tdt or, when the variations are
// wanted as well, from Dcourbure_tdt.
void Met_PiPoCo::Calcul_giB_tdt(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phi)
{
  if (giB_tdt == nullptr)
    ManquePiPoCo("\nErreur : la base a t+dt n'est pas dimensionne !\n", "void Met_PiPoCo::Calcul_giB_tdt \n");
  Verif(aiB_tdt, "la base naturelle a t+dt", "void Met_PiPoCo::Calcul_giB_tdt");
  Verif(aiH_tdt, "la base duale a t+dt", "void Met_PiPoCo::Calcul_giB_tdt");
  Base_epaisseur(*aiB_tdt, *aiH_tdt, curb_tdt, phi(1), *giB_tdt);
}

// Needs the results of Variation_surface_t and Dcourbure_t. It overwrites d_giB_t, which until
// then holds the mid-surface variation; that is why d_aiB_t was copied first.
void Met_PiPoCo::D_giB_t(const Mat_pleine&, int, const Vecteur& phi)
{
  const char* op = "void Met_PiPoCo::D_giB_t";
  Verif(d_aiB_t, "la variation de la base naturelle a t", op);
  Verif(d_aiH_t, "la variation de la base duale a t", op);
  Verif(aiH_t, "la base duale a t", op);
  Verif(d_giB_t.get(), "(point) la variation de la base a t", op);
  Var_base_epaisseur(*d_aiB_t, *aiH_t, *d_aiH_t, curb_t, dcurb_t, phi(1), *d_giB_t);
}

void Met_PiPoCo::D_giB_tdt(const Mat_pleine&, int, const Vecteur& phi)
{
  const char* op = "void Met_PiPoCo::D_giB_tdt";
  Verif(d_aiB_tdt, "la variation de la base naturelle a t+dt", op);
  Verif(d_aiH_tdt, "la variation de la base duale a t+dt", op);
  Verif(aiH_tdt, "la base duale a t+dt", op);
  Verif(d_giB_tdt.get(), "(point) la variation de la base a t+dt", op);
  Var_base_epaisseur(*d_aiB_tdt, *aiH_tdt, *d_aiH_tdt, curb_tdt, dcurb_tdt, phi(1), *d_giB_tdt);
}

// ---------------------------------------------------------------------------- drivers

const Met_abstraite::Expli& Met_PiPoCo::Cal_explicit_t(const Tableau<Noeud*>& tab, bool,
                                                       Tableau<const Mat_pleine*>& taDphi, int n,
                                                       Tableau<const Vecteur*>& taPhi, bool)
{
  const Mat_pleine& D = *taDphi(1);
  const Vecteur& phi = *taPhi(1);
  const Vecteur& ep = *taPhi(2);
  // The sequence at each time is mid-surface step, curvature, then thickness step. The curvature
  // may read the mid-surface bases and the thickness step reads the curvature, so these calls
  // cannot be exchanged.
  Zero_variations(d_giB_t.get(), d_giH_t.get());
  Surface_0(tab, D, n, phi);
  curb_0 = courbure_0(tab);
  Calcul_giB_0(tab, D, n, ep);
  Surface_t(tab, D, n, phi);
  Variation_surface_t(D, n, phi);
  // Supplies curb_t together with its variations, so no separate call to courbure_t is made. It
  // comes after Variation_surface_t because the derived class may read the varied bases.
  Dcourbure_t(tab, curb_t, dcurb_t);
  Calcul_giB_t(tab, D, n, ep);
  // The metrics, Jacobians and dual bases are computed a second time because giB_0 and giB_t now
  // hold the bases at the integration point; the values left by the mid-surface steps are
  // replaced.
  Calcul_gijBB_0(); Calcul_gijHH_0(); Jacobien_0(); Calcul_giH_0();
  Calcul_gijBB_t(); Calcul_gijHH_t(); Jacobien_t(); Calcul_giH_t();
  D_giB_t(D, n, ep);
  D_gijBB_t();
  LibereTenseur();
  return ex_expli;
}

const Met_abstraite::Expli_t_tdt& Met_PiPoCo::Cal_explicit_tdt(const Tableau<Noeud*>& tab, bool,
                                                               Tableau<const Mat_pleine*>& taDphi, int n,
                                                               Tableau<const Vecteur*>& taPhi, bool)
{
  const Mat_pleine& D = *taDphi(1);
  const Vecteur& phi = *taPhi(1);
  const Vecteur& ep = *taPhi(2);
  Zero_variations(d_giB_tdt.get(), d_giH_tdt.get());
  Surface_0(tab, D, n, phi);
  curb_0 = courbure_0(tab);
  Calcul_giB_0(tab, D, n, ep);
  Surface_t(tab, D, n, phi);
  // No variation is wanted at t in this driver, so the plain curvature is enough; the varied form
  // is kept for t+dt.
  curb_t = courbure_t(tab);
  Calcul_giB_t(tab, D, n, ep);
  Surface_tdt(tab, D, n, phi);
  // Of the three normals, this driver itself refreshes just N_tdt, through this call; it does not
  // call Calcul_N_0 or Calcul_N_t.
  Variation_surface_tdt(D, n, phi);
  Dcourbure_tdt(tab, curb_tdt, dcurb_tdt);
  Calcul_giB_tdt(tab, D, n, ep);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Jacobien_0(); Calcul_giH_0();
  Calcul_gijBB_t(); Calcul_gijHH_t(); Jacobien_t(); Calcul_giH_t();
  Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Jacobien_tdt(); Calcul_giH_tdt();
  D_giB_tdt(D, n, ep);
  D_gijBB_tdt();
  LibereTenseur();
  return ex_expli_tdt;
}

const Met_abstraite::Impli& Met_PiPoCo::Cal_implicit(const Tableau<Noeud*>& tab, bool,
                                                     Tableau<const Mat_pleine*>& taDphi, int n,
                                                     Tableau<const Vecteur*>& taPhi, bool)
{
  const Mat_pleine& D = *taDphi(1);
  const Vecteur& phi = *taPhi(1);
  const Vecteur& ep = *taPhi(2);
  Zero_variations(d_giB_tdt.get(), d_giH_tdt.get());
  Surface_0(tab, D, n, phi);
  curb_0 = courbure_0(tab);
  Calcul_giB_0(tab, D, n, ep);
  Surface_t(tab, D, n, phi);
  curb_t = courbure_t(tab);
  Calcul_giB_t(tab, D, n, ep);
  Surface_tdt(tab, D, n, phi);
  Variation_surface_tdt(D, n, phi);
  Dcourbure_tdt(tab, curb_tdt, dcurb_tdt);
  Calcul_giB_tdt(tab, D, n, ep);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0();
  Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t();
  Calcul_gijBB_tdt(); Calcul_gijHH_tdt();
  Jacobien_0(); Jacobien_t(); Jacobien_tdt();
  // The variations at the point start only once giB_tdt and its metrics are those of the point.
  // D_giB_tdt replaces the mid-surface variation in d_giB_tdt, and the variations of the metric,
  // dual base and Jacobian come after it.
  D_giB_tdt(D, n, ep);
  D_gijBB_tdt();
  // The dual base left by Surface_tdt is still that of the mid-surface, so it is recomputed at the
  // point before its variation is taken.
  Calcul_giH_tdt();
  D_giH_tdt();
  D_gijHH_tdt();
  Djacobien_tdt();
  LibereTenseur();
  return ex_impli;
}

const Met_abstraite::Expli& Met_PiPoCo::Cal_explicit_simple_t(const Tableau<Noeud*>& tab, bool,
                                                              Tableau<const Mat_pleine*>& taDphi, int n,
                                                              Tableau<const Vecteur*>& taPhi, bool)
{
  const Mat_pleine& D = *taDphi(1);
  const Vecteur& phi = *taPhi(1);
  const Vecteur& ep = *taPhi(2);
  // Meant for a further integration point on the same normal: just z changes, so the mid-surface
  // steps and the curvature are skipped. The values reused, including d_aiH_t and dcurb_t, are
  // those of Cal_explicit_t; Cal_explicit_tdt does not fill these variations at t.
  Zero_variations(d_giB_t.get(), nullptr);
  Calcul_giB_0(tab, D, n, ep);
  Calcul_giB_t(tab, D, n, ep);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Jacobien_0(); Calcul_giH_0();
  Calcul_gijBB_t(); Calcul_gijHH_t(); Jacobien_t(); Calcul_giH_t();
  // The variation of the mid-surface base is redone through d_giB_t and copied before D_giB_t
  // reads it. The dual variation d_aiH_t is left alone and keeps its normal complement from the
  // full call.
  Met_abstraite::D_giB_t(D, n, phi);
  *d_aiB_t = *d_giB_t;
  D_giB_t(D, n, ep);
  D_gijBB_t();
  LibereTenseur();
  return ex_expli;
}

const Met_abstraite::Expli_t_tdt& Met_PiPoCo::Cal_explicit_simple_tdt(const Tableau<Noeud*>& tab, bool,
                                                                      Tableau<const Mat_pleine*>& taDphi,
                                                                      int n, Tableau<const Vecteur*>& taPhi,
                                                                      bool)
{
  const Mat_pleine& D = *taDphi(1);
  const Vecteur& phi = *taPhi(1);
  const Vecteur& ep = *taPhi(2);
  // The set at t+dt with its variations must come from a previous Cal_explicit_tdt or Cal_implicit
  // at this surface point; Cal_InfoImp fills the bases and the curvature at t+dt but not their
  // variations.
  Zero_variations(d_giB_tdt.get(), nullptr);
  Calcul_giB_0(tab, D, n, ep);
  Calcul_giB_t(tab, D, n, ep);
  Calcul_giB_tdt(tab, D, n, ep);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Jacobien_0(); Calcul_giH_0();
  Calcul_gijBB_t(); Calcul_gijHH_t(); Jacobien_t(); Calcul_giH_t();
  Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Jacobien_tdt(); Calcul_giH_tdt();
  Met_abstraite::D_giB_tdt(D, n, phi);
  *d_aiB_tdt = *d_giB_tdt;
  D_giB_tdt(D, n, ep);
  D_gijBB_tdt();
  LibereTenseur();
  return ex_expli_tdt;
}

const Met_abstraite::Impli& Met_PiPoCo::Cal_implicit_simple(const Tableau<Noeud*>& tab, bool,
                                                            Tableau<const Mat_pleine*>& taDphi, int n,
                                                            Tableau<const Vecteur*>& taPhi, bool)
{
  const Mat_pleine& D = *taDphi(1);
  const Vecteur& ep = *taPhi(2);
  // Both tables are cleared since both are recomputed below. Unlike the simple explicit forms,
  // this one takes d_aiB_tdt as the full call left it, so the mid-surface shape values taPhi(1)
  // are not read.
  Zero_variations(d_giB_tdt.get(), d_giH_tdt.get());
  Calcul_giB_0(tab, D, n, ep);
  Calcul_giB_t(tab, D, n, ep);
  Calcul_giB_tdt(tab, D, n, ep);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0();
  Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t();
  Calcul_gijBB_tdt(); Calcul_gijHH_tdt();
  Jacobien_0(); Jacobien_t(); Jacobien_tdt();
  D_giB_tdt(D, n, ep);
  D_gijBB_tdt();
  Calcul_giH_tdt();
  D_giH_tdt();
  D_gijHH_tdt();
  Djacobien_tdt();
  LibereTenseur();
  return ex_impli;
}

const Met_abstraite::InfoImp& Met_PiPoCo::Cal_InfoImp(const Tableau<Noeud*>& tab,
                                                      Tableau<const Mat_pleine*>& taDphi,
                                                      Tableau<const Vecteur*>& taPhi, int n)
{
  const Mat_pleine& D = *taDphi(1);
  const Vecteur& phi = *taPhi(1);
  const Vecteur& ep = *taPhi(2);
  Verif(aM0, "le point a t=0", "Met_PiPoCo::Cal_InfoImp(..");
  Verif(aMtdt, "le point a t+dt", "Met_PiPoCo::Cal_InfoImp(..");
  // M0 serves first as work area for the mid-surface point, saved in aM0, and receives the point
  // at distance z further down. The qualified call avoids the override, which would need aM0
  // already set.
  Met_abstraite::Calcul_M0(tab, phi, n);
  *aM0 = *M0;
  Surface_0(tab, D, n, phi);
  curb_0 = courbure_0(tab);
  Calcul_giB_0(tab, D, n, ep);
  Met_abstraite::Calcul_Mtdt(tab, phi, n);
  *aMtdt = *Mtdt;
  Surface_tdt(tab, D, n, phi);
  curb_tdt = courbure_tdt(tab);
  Calcul_giB_tdt(tab, D, n, ep);
  // The normal must precede the point of the same time, which is placed along it. Surface_0 has
  // already filled aiB_0, the base it is built from.
  Calcul_N_0();
  Calcul_M0(tab, ep, n);
  Calcul_N_tdt();
  Calcul_Mtdt(tab, ep, n);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_gijBB_tdt(); Calcul_gijHH_tdt();
  Calcul_giH_0(); Calcul_giH_tdt();
  LibereTenseur();
  return ex_InfoImp;
}

const Met_abstraite::InfoExp_tdt& Met_PiPoCo::Cal_InfoExp_tdt(const Tableau<Noeud*>& tab,
                                                              Tableau<const Mat_pleine*>& taDphi,
                                                              Tableau<const Vecteur*>& taPhi, int n)
{
  // All the work is that of Cal_InfoImp, quantities at 0 included; what differs is the record
  // handed back.
  Cal_InfoImp(tab, taDphi, taPhi, n);
  return ex_InfoExp_tdt;
}

const Met_abstraite::InfoExp_t& Met_PiPoCo::Cal_InfoExp_t(const Tableau<Noeud*>& tab,
                                                          Tableau<const Mat_pleine*>& taDphi,
                                                          Tableau<const Vecteur*>& taPhi, int n)
{
  const Mat_pleine& D = *taDphi(1);
  const Vecteur& phi = *taPhi(1);
  const Vecteur& ep = *taPhi(2);
  Verif(aM0, "le point a t=0", "Met_PiPoCo::Cal_InfoExp_t(..");
  Verif(aMt, "le point a t", "Met_PiPoCo::Cal_InfoExp_t(..");
  // Same course as Cal_InfoImp with t in place of t+dt: mid-surface point, mid-surface step,
  // curvature and thickness step for each time, then normals and points. The set at t+dt is not
  // touched.
  Met_abstraite::Calcul_M0(tab, phi, n);
  *aM0 = *M0;
  Surface_0(tab, D, n, phi);
  curb_0 = courbure_0(tab);
  Calcul_giB_0(tab, D, n, ep);
  Met_abstraite::Calcul_Mt(tab, phi, n);
  *aMt = *Mt;
  Surface_t(tab, D, n, phi);
  curb_t = courbure_t(tab);
  Calcul_giB_t(tab, D, n, ep);
  Calcul_N_0();
  Calcul_M0(tab, ep, n);
  Calcul_N_t();
  Calcul_Mt(tab, ep, n);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_gijBB_t(); Calcul_gijHH_t();
  Calcul_giH_0(); Calcul_giH_t();
  LibereTenseur();
  return ex_InfoExp_t;
}

const Met_abstraite::Dynamiq& Met_PiPoCo::Cal_pourMatMass(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n,
                                                         const Vecteur& phi)
{
  // No thickness step follows, so the containers of the point keep the mid-surface values and
  // Jacobien_0 works on them. The mid-surface set at 0 now belongs to this surface point while
  // curb_0 is unchanged, so a simple driver needs a new full call before it is used again.
  Surface_0(tab, dphi, n, phi);
  Jacobien_0();
  LibereTenseur();
  return ex_Dynamiq;
}
