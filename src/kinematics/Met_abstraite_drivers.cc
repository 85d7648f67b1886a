// Metric drivers: the elementary computations in the order of one use, each returning a
// record of the metric.

#include "kinematics/Met_abstraite.h"

#include <iostream>
#include <typeinfo>

#include "Resolin/Mat_pleine.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

// Tests V1 on the first node only, so tab must hold at least one node and its nodes are expected
// to carry the same degrees of freedom. The drivers call this just before the velocity gradient;
// ligne names the calling driver in the message.
void Met_abstraite::Verif_ddl_vitesse(const Tableau<Noeud*>& tab, const char* ligne) const
{
  if (!tab(1)->Existe_ici(V1))
  {
    std::cout << "\nErreur : pas de ddl de vitesse pour le calcul du gradient instantanne "
              << "\n" << ligne << "\n";
    Sortie(1);
  }
}

// Quantities at time 0 are refreshed only when premier_calcul is true; otherwise the metric's
// members keep the values of an earlier call, so the first call at a new point must pass true.
// Quantities at t are refreshed on every call. The returned reference is the metric's own record,
// whose contents change with later calls.
const Met_abstraite::Expli& Met_abstraite::Cal_explicit_t(const Tableau<Noeud*>& tab, bool gradV_instantane,
                                                          const Mat_pleine& dphi, int n, const Vecteur& phi,
                                                          bool premier_calcul)
{
  // The && matters: Metrique_3D is tried only on a first computation. When it returns true the
  // general sequence is skipped, so it must then have left the same quantities ready itself.
  if (premier_calcul && !Metrique_3D(TEMPS_0, tab, dphi, n))
  {
    // The base vectors come first because the calls after them take no arguments and work from
    // what the metric already stores: giB, then gijBB, then gijHH, then giH. The Jacobian needs
    // the vectors, but its place relative to giH varies between drivers and is free.
    Calcul_giB_0(tab, dphi, n, phi);
    Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0(); Jacobien_0();
  }
  if (!Metrique_3D(TEMPS_t, tab, dphi, n))
  {
    Calcul_giB_t(tab, dphi, n, phi);
    Calcul_gijBB_t(); Calcul_gijHH_t(); Jacobien_t(); Calcul_giH_t();
  }
  // With expli_sans_variations set, neither derivative is computed and their storage keeps its
  // previous content. Otherwise D_giB_t goes first, since D_gijBB_t takes no argument and relies
  // on stored vectors and derivatives.
  if (!expli_sans_variations)
  {
    D_giB_t(dphi, n, phi);
    D_gijBB_t();
  }
  if (gradV_instantane)
  {
    Verif_ddl_vitesse(tab, "\n  Met_abstraite::Cal_explicit_t(...");
    Calcul_gradVBB_t(tab, dphi, n);
  }
  LibereTenseur();
  return ex_expli;
}

// Times 0 and t are fixed during a step and computed only on the first call; t+dt is recomputed
// each time. A caller that changes the point or the positions at t must pass premier_calcul as
// true again.
const Met_abstraite::Expli_t_tdt& Met_abstraite::Cal_explicit_tdt(
    const Tableau<Noeud*>& tab, bool gradV_instantane, const Mat_pleine& dphi, int n, const Vecteur& phi,
    bool premier_calcul)
{
  if (premier_calcul)
  {
    // Time t is offered to Metrique_3D only if time 0 was accepted. When time 0 is refused, the
    // else branch takes the general sequence for both times without asking again, unlike
    // Cal_implicit, which asks for each time separately.
    if (Metrique_3D(TEMPS_0, tab, dphi, n))
    {
      if (!Metrique_3D(TEMPS_t, tab, dphi, n))
      {
        Calcul_giB_t(tab, dphi, n, phi);
        Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t(); Jacobien_t();
      }
    }
    else
    {
      Calcul_giB_0(tab, dphi, n, phi);
      Calcul_giB_t(tab, dphi, n, phi);
      Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0(); Jacobien_0();
      Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t(); Jacobien_t();
    }
  }
  if (!Metrique_3D(TEMPS_tdt, tab, dphi, n))
  {
    Calcul_giB_tdt(tab, dphi, n, phi);
    Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Jacobien_tdt(); Calcul_giH_tdt();
  }
  if (!expli_sans_variations)
  {
    D_giB_tdt(dphi, n, phi);
    D_gijBB_tdt();
  }
  if (gradV_instantane)
  {
    Verif_ddl_vitesse(tab, "\n  Met_abstraite::Cal_explicit_tdt(...");
    Calcul_gradVBB_tdt(tab, dphi, n);
  }
  LibereTenseur();
  return ex_expli_tdt;
}

// Same time logic as Cal_explicit_tdt, with two switches for derivatives: avec_D governs those of
// the bases, metric and Jacobian, while gradV_instantane governs the velocity gradient together
// with its own derivative. With avec_D false the first group keeps the values of an earlier call.
const Met_abstraite::Impli& Met_abstraite::Cal_implicit(const Tableau<Noeud*>& tab, bool gradV_instantane,
                                                        const Mat_pleine& dphi, int n, const Vecteur& phi,
                                                        bool premier_calcul, bool avec_D)
{
  if (premier_calcul)
  {
    if (!Metrique_3D(TEMPS_0, tab, dphi, n))
    {
      Calcul_giB_0(tab, dphi, n, phi);
      Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0(); Jacobien_0();
    }
    if (!Metrique_3D(TEMPS_t, tab, dphi, n))
    {
      Calcul_giB_t(tab, dphi, n, phi);
      Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t(); Jacobien_t();
    }
  }
  if (!Metrique_3D(TEMPS_tdt, tab, dphi, n))
  {
    Calcul_giB_tdt(tab, dphi, n, phi);
    Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Jacobien_tdt(); Calcul_giH_tdt();
  }
  if (avec_D)
  {
    D_giB_tdt(dphi, n, phi);
    // D_giB_tdt has to run before this test, as both routes start from its result. A true return
    // skips the four general derivative computations.
    if (!D_metrique_tdt_noeuds_3D())
    {
      D_gijBB_tdt(); D_giH_tdt(); D_gijHH_tdt(); Djacobien_tdt();
    }
  }
  if (gradV_instantane)
  {
    Verif_ddl_vitesse(tab, "\n  Met_abstraite::Cal_implicit(...");
    Calcul_gradVBB_tdt(tab, dphi, n);
    DgradVBB_tdt(dphi);
  }
  LibereTenseur();
  return ex_impli;
}

// Short route for the Jacobian and its derivative. A null result means it does not apply and the
// caller must use another driver. Among the derivatives, only those of giB_tdt and of the Jacobian
// are refreshed here; the others in ex_impli may date from an earlier call.
const Met_abstraite::Impli* Met_abstraite::Cal_jacobien_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                                                            int n, const Vecteur& phi)
{
  // The exact class is required, so an object of a derived class gets nullptr. So does the case of
  // 3 vectors in dimension 3, whereas 2 vectors in dimension 3 go on.
  if (typeid(*this) != typeid(Met_abstraite) || (nbvec_base == 3 && dim_base == 3)) return nullptr;
  if (!Metrique_3D(TEMPS_tdt, tab, dphi, n))
  {
    Calcul_giB_tdt(tab, dphi, n, phi);
    Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Jacobien_tdt(); Calcul_giH_tdt();
  }
  D_giB_tdt(dphi, n, phi);
  Djacobien_tdt();
  LibereTenseur();
  return &ex_impli;
}

// Variant fed by coordinates instead of nodes: it uses the general sequence for the metric and
// computes no velocity gradient, so those fields of ex_impli are not refreshed. X0 and Xt are read
// only when premier_calcul is true.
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
    if (!D_metrique_tdt_noeuds_3D())
    {
      D_gijBB_tdt(); D_giH_tdt(); D_gijHH_tdt(); Djacobien_tdt();
    }
  }
  LibereTenseur();
  return ex_impli;
}

// Shares ex_impli with Cal_implicit, so a call here replaces the results of an earlier implicit
// computation.
const Met_abstraite::Impli& Met_abstraite::Cal_flambe_lin(const Tableau<Noeud*>& tab, bool gradV_instantane,
                                                          const Mat_pleine& dphi, int n, const Vecteur& phi,
                                                          bool premier_calcul)
{
  return Cal_implicit(tab, gradV_instantane, dphi, n, phi, premier_calcul, true);
}

// Takes no geometry: giB_0 and gijBB_0 must already be in the metric from an earlier driver for
// the same point, otherwise the result describes the previous point.
const Met_abstraite::gijHH_0_et_giH_0& Met_abstraite::Cal_gijHH_0_et_giH_0_apres_im_expli()
{
  Calcul_gijHH_0();
  Calcul_giH_0();
  return ex_gijHH_0_et_giH_0;
}

// Works on the initial configuration alone and stops at the Jacobian; gijHH_0 and giH_0 are not
// refreshed, so they may no longer match giB_0 afterwards.
const Met_abstraite::Dynamiq& Met_abstraite::Cal_pourMatMass(const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                                                             int n, const Vecteur& phi)
{
  Calcul_giB_0(tab, dphi, n, phi);
  Calcul_gijBB_0();
  Jacobien_0();
  LibereTenseur();
  return ex_Dynamiq;
}

// ---------------------------------------------------------------------------- information

const Met_abstraite::InfoImp& Met_abstraite::Cal_InfoImp(const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                                                         const Vecteur& phi, int n)
{
  // The information drivers recompute everything they return on each call, without premier_calcul
  // or Metrique_3D. Here t is left out, so members at that time keep earlier values. Note the
  // argument order: phi comes before n, unlike in the drivers above.
  Calcul_M0(tab, phi, n); Calcul_Mtdt(tab, phi, n);
  Calcul_giB_0(tab, dphi, n, phi); Calcul_giB_tdt(tab, dphi, n, phi);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_gijBB_tdt(); Calcul_gijHH_tdt();
  Calcul_giH_0(); Calcul_giH_tdt();
  LibereTenseur();
  return ex_InfoImp;
}

// Counterpart for 0 and t; members at t+dt are not touched.
const Met_abstraite::InfoExp_t& Met_abstraite::Cal_InfoExp_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                                                             const Vecteur& phi, int n)
{
  Calcul_M0(tab, phi, n); Calcul_Mt(tab, phi, n);
  Calcul_giB_0(tab, dphi, n, phi); Calcul_giB_t(tab, dphi, n, phi);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_gijBB_t(); Calcul_gijHH_t();
  Calcul_giH_0(); Calcul_giH_t();
  LibereTenseur();
  return ex_InfoExp_t;
}

// Runs the same computations as Cal_InfoImp and differs by the record it returns.
const Met_abstraite::InfoExp_tdt& Met_abstraite::Cal_InfoExp_tdt(const Tableau<Noeud*>& tab,
                                                                 const Mat_pleine& dphi, const Vecteur& phi,
                                                                 int n)
{
  Calcul_M0(tab, phi, n); Calcul_Mtdt(tab, phi, n);
  Calcul_giB_0(tab, dphi, n, phi); Calcul_giB_tdt(tab, dphi, n, phi);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_gijBB_tdt(); Calcul_gijHH_tdt();
  Calcul_giH_0(); Calcul_giH_tdt();
  LibereTenseur();
  return ex_InfoExp_tdt;
}

// Handles the three times together, each following the same order: point, base vectors, gijBB,
// gijHH, then giH.
const Met_abstraite::Info0_t_tdt& Met_abstraite::Cal_Info0_t_tdt(const Tableau<Noeud*>& tab,
                                                                 const Mat_pleine& dphi, const Vecteur& phi,
                                                                 int n)
{
  Calcul_M0(tab, phi, n); Calcul_Mt(tab, phi, n); Calcul_Mtdt(tab, phi, n);
  Calcul_giB_0(tab, dphi, n, phi); Calcul_giB_t(tab, dphi, n, phi); Calcul_giB_tdt(tab, dphi, n, phi);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_gijBB_t(); Calcul_gijHH_t();
  Calcul_gijBB_tdt(); Calcul_gijHH_tdt();
  Calcul_giH_0(); Calcul_giH_t(); Calcul_giH_tdt();
  LibereTenseur();
  return ex_Info0_t_tdt;
}

// The record is returned by value but holds pointers to the metric's own tensors: they are valid
// only while the metric lives, and a later computation overwrites what they show.
Met_abstraite::Pour_def_Almansi Met_abstraite::Cal_pour_def_Almansi_au_temps(
    Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  Pour_def_Almansi r;
  Calcul_giB_0(tab, dphi, n, phi);
  Calcul_gijBB_0();
  r.gijBB_0 = gijBB_0.get();
  // For a time other than t or t+dt, for instance TEMPS_0, no branch runs: only gijBB_0 is filled
  // and gijBB stays as the record's constructor left it.
  if (temps == TEMPS_t)
  {
    Calcul_giB_t(tab, dphi, n, phi);
    Calcul_gijBB_t();
    r.gijBB = gijBB_t.get();
  }
  else if (temps == TEMPS_tdt)
  {
    Calcul_giB_tdt(tab, dphi, n, phi);
    Calcul_gijBB_tdt();
    r.gijBB = gijBB_tdt.get();
  }
  return r;
}

Met_abstraite::Pour_def_log Met_abstraite::Cal_pour_def_log_au_temps(Enum_dure, const Tableau<Noeud*>&,
                                                                     const Mat_pleine&, int, const Vecteur&)
{
  std::cout << "\n erreur, calcul non fonctionnelle !! "
            << "\n Met_abstraite::Pour_def_log Met_abstraite::Cal_pour_def_log_au_temps(.." << "\n";
  // Nothing is computed for the logarithmic strain: a call ends the run here, and the return below
  // only satisfies the signature.
  Sortie(1);
  return Pour_def_log();
}

// ---------------------------------------------------------------------------- UMAT

namespace {

// Checks common to both forms of Construction_Umat; n is the record's vector count.
void VerifUmat(int dim_base, int nbvec_base, int n)
{
  if (dim_base != 3)
  {
    std::cout << "\n erreur la dimension est different de trois" << " dim_base = " << dim_base
              << "\n Met_abstraite::Construction_Umat(...";
    Sortie(1);
  }
  if (nbvec_base != n)
  {
    std::cout << "\n erreur le nombre de vecteur " << nbvec_base
              << " est different de celui de la base transmise " << n
              << "\n Met_abstraite::Construction_Umat(...";
    Sortie(1);
  }
  // The equality test above lets 0 through when both counts are 0; this range stops it, and
  // guarantees that the default case of the switch in Construction_Umat means exactly 3 vectors.
  if (n < 1 || n > 3)
  {
    std::cout << "\n erreur pas de vecteur de base defini" << "\n Met_abstraite::Construction_Umat(...";
    Sortie(1);
  }
}

}  // namespace

// The local u only carries the fields for the duration of the call; the reference returned is to
// the member umat_cont, so it outlives u.
const Met_abstraite::Umat_cont& Met_abstraite::Construction_Umat(const Impli& ex)
{
  Umat_cont u;
  return Construction_Umat(ex.Recup_Umat_cont(u));
}

// Rebuilds the metric on an orthonormal initial basis from a record in any basis. The record must
// supply giB and giH at the three times, since they are dereferenced directly.
const Met_abstraite::Umat_cont& Met_abstraite::Construction_Umat(const Umat_cont& ex)
{
  const int n = ex.giB_0->NbVecteur();
  VerifUmat(dim_base, nbvec_base, n);
  // In an orthonormal initial basis both initial metrics are the identity, so they are assigned
  // rather than computed, with the tensor size matching the number of vectors.
  switch (n)
  {
    case 1: *gijBB_0 = IdBB1(); *gijHH_0 = IdHH1(); break;
    case 2: *gijBB_0 = IdBB2(); *gijHH_0 = IdHH2(); break;
    default: *gijBB_0 = IdBB3(); *gijHH_0 = IdHH3(); break;
  }
  // New vectors F e_i: g_i(t) = sum_j g^j_0(i) g_j(t), and the duals with g_{j,0}(i).
  ex.giB_t->ChangeBase_theta_vers_Xi(*giB_t, *ex.giH_0);
  // With one vector of initial length 2 stretched to 3, the initial dual is 1/2 and the new vector
  // is 1/2 * 3 = 1.5, the stretch itself. The dual gives 2 * 1/3 = 2/3, so the metric components
  // become 2.25 and 4/9, still inverse to each other.
  ex.giB_tdt->ChangeBase_theta_vers_Xi(*giB_tdt, *ex.giH_0);
  ex.giH_t->ChangeBase_theta_vers_Xi(*giH_t, *ex.giB_0);
  ex.giH_tdt->ChangeBase_theta_vers_Xi(*giH_tdt, *ex.giB_0);
  // These must follow the four changes of basis: they read the vectors just written into the
  // metric, not those of ex.
  Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_gijBB_tdt(); Calcul_gijHH_tdt();
  Jacobien_t(); Jacobien_tdt();
  return umat_cont;
}
