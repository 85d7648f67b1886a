// One sub-step of the spherical hysteresis law: MPr at the end of the sub-step by a local
// Newton or an embedded Runge-Kutta integration, and the tangents.

#include <cmath>
#include <iostream>

#include "enums/Enum_type_deformation.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/hysteresis/Hysteresis_bulk.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// The location line of the sub-step's messages.
const char* const bulk_lieu_pression = "\n Hysteresis_bulk::CalculPression_tdt (...";

// Releases the temporary tensors and refuses the sub-step.
[[noreturn]] void Bulk_refus()
{
  // An exception that leaves the entry points skips the releases at their end, so the temporaries
  // have to be freed before the throw.
  LibereTenseur();
  LibereTenseurQ();
  throw ErrNonConvergence_loiDeComportement();
}

}  // namespace

// Evaluates the parameters at the current temperature, taken through the pointer when there is one
// and from temperature_tdt otherwise. A parameter without a curve keeps its value. Qzero scales
// the saturation limits, so this has to precede the integration.
void Hysteresis_bulk::Init_thermo_dependance()
{
  if (!thermo_dependant)
    return;
  const double T = (temperature != nullptr) ? *temperature : temperature_tdt;
  if (xnp_temperature)
    xnp = xnp_temperature->Valeur(T);
  if (Qzero_temperature)
    Qzero = Qzero_temperature->Valeur(T);
  if (xmu_temperature)
    xmu = xmu_temperature->Valeur(T);
}

// Loads the members that the callbacks read, so it has to run before CalculPression_tdt. The start
// and the reference pressure are separate: a start of 30 with a reference of -50 gives
// delta_MPr_Rat = 80. From here on delta_V is the share of the sub-step.
void Hysteresis_bulk::Prepare_sous_pas(double MPr_debut, double MPr_ref, double w, double dV)
{
  MPr_i___ = MPr_debut;
  MPr_R = MPr_ref;
  delta_MPr_Rat = MPr_i___ - MPr_R;
  wprime = w;
  delta_V = dV;
}

// ------------------------------------------------------------------ callbacks

Vecteur& Hysteresis_bulk::Pression_point(const double&, const Vecteur& y, Vecteur& dy, int& erreur)
{
  // The rate is 2 xmu delta_V (1 - c), where c is the distance to the reference pressure over
  // Qzero * wprime, raised to the power xnp. With a distance of 100, a saturation of 200, xnp = 2
  // and 2 xmu delta_V = 2, c is 0.25 and the rate 1.5.
  const double Q = std::fabs(y(1) - MPr_R);
  const double L = depassement_Q0 * Qzero * wprime;
  erreur = 0;
  if (Q > L)
  {
    // The flag reports the overshoot, but the rate is still computed and returned.
    erreur = 1;
    if (Permet_affichage() > 5)
      std::cout << "\n QdeltaPression =" << Q << " au lieu de " << L << " Hysteresis_bulk::Pression_point( "
                << std::endl;
  }
  const double c = (Q >= ConstMath::pasmalpetit) ? std::pow(Q, xnp) / std::pow(Qzero * wprime, xnp) : 0.;
  const double d = 2. * xmu * delta_V;
  double r = (1. - c) * d;
  // the rate stays between 0 and its value at the reference point
  if (d > 0.)
  {
    // Past the saturation c exceeds 1 and the rate would change sign: a distance of 210 for a
    // saturation of 200 with xnp = 1 gives -0.05 d. It is held at 0, so the pressure stops instead
    // of turning back.
    if (r < 0.) r = 0.;
    if (r > d) r = d;
  }
  else
  {
    if (r > 0.) r = 0.;
    if (r < d) r = d;
  }
  dy(1) = r;
  return dy;
}

// Applies the same limit as Pression_point to a state, without computing a rate; the integrator
// receives both callbacks.
void Hysteresis_bulk::Verif_integrite_Pression(const double&, const Vecteur& y, int& erreur)
{
  const double Q = std::fabs(y(1) - MPr_R);
  const double L = depassement_Q0 * Qzero * wprime;
  erreur = 0;
  if (Q > L)
  {
    erreur = 1;
    if (Permet_affichage() > 5)
      std::cout << "\n QdeltaPression =" << Q << " au lieu de " << L
                << " Hysteresis_bulk::Verif_integrite_Pression( " << std::endl;
  }
}

// The unknown x(1) is the pressure increment of the sub-step, not the pressure. The saturation
// term is taken at the end of the sub-step, which makes the scheme implicit, and alpha scales the
// volume change, 1 being the full load. The result is a reference to the member residu, which the
// next call overwrites.
Vecteur& Hysteresis_bulk::Residu_constitutif(const double& alpha, const Vecteur& x, int& erreur)
{
  const double Q = std::fabs(x(1) + MPr_i___ - MPr_R);
  const double c = (Q >= ConstMath::petit) ? std::pow(Q / (Qzero * wprime), xnp) : 0.;
  residu(1) = x(1) - (1. - c) * alpha * 2. * xmu * delta_V;
  erreur = 1;
  return residu;
}

Mat_abstraite& Hysteresis_bulk::Mat_tangente_constitutif(const double& alpha, const Vecteur& x, Vecteur& r,
                                                         int& erreur)
{
  const double Qs = x(1) + MPr_i___ - MPr_R;
  const double Q = std::fabs(Qs);
  const double c = (Q >= ConstMath::petit) ? std::pow(Q / (Qzero * wprime), xnp) : 0.;
  r(1) = x(1) - (1. - c) * alpha * 2. * xmu * delta_V;
  // dR/dx = 1 + alpha 2 mu dV dc/dx, the saturation term rising with |Q|
  double terme = 0.;
  // The sign of Qs comes from differentiating |Q|. With Qs = -100, a saturation of 200, xnp = 2
  // and alpha 2 xmu delta_V = -40, the term is 40 * 2 * 100 / 40000 = 0.2 and the tangent 1.2.
  // Near Q = 0 the term is left at zero, since the power xnp - 1 would diverge for xnp below 1.
  if (Q >= ConstMath::petit)
    terme = ((Qs >= 0.) ? 1. : -1.) * alpha * 2. * xmu * delta_V * xnp * std::pow(Q, xnp - 1.) /
            std::pow(Qzero * wprime, xnp);
  mat_tangente(1, 1) = 1. + terme;
  erreur = 1;
  return mat_tangente;
}

// ------------------------------------------------------------------ the sub-step

void Hysteresis_bulk::CalculPression_tdt(Tableau<double>& indicateurs)
{
  // The counters add up over successive calls: slots 1 and 2 for Newton, slots 3 to 5 for
  // Runge-Kutta.
  if (sortie_post != 0 && indicateurs.Taille() != 5)
    indicateurs.Change_taille(5, 0.);
  // Types 1 and 3 share the Newton solve and differ in what follows an overshoot of the limits:
  // type 1 refuses the sub-step, type 3 brings the result back.
  if (type_de_resolution == 1 || type_de_resolution == 3)
  {
    x0(1) = 0.;
    alg_zero.Modif_prec_res_abs(Seuil(seuil_residu, tolerance_residu));
    int nb_incre = 0, nb_iter = 0;
    bool converge = false;
    try
    {
      converge = alg_zero.Newton_raphson(*this, &Hysteresis_bulk::Residu_constitutif,
                                         &Hysteresis_bulk::Mat_tangente_constitutif, x0, racine, der_at_racine,
                                         nb_incre, nb_iter, maxi_delta_var_sig_sur_iter_pour_Newton);
    }
    catch (...)
    {
      RelanceSiSortie(false);
      if (Permet_affichage() > 0)
        std::cout << (type_de_resolution == 1 ? "\n non convergence 2 sur l'algo de la resolution du schema constitutif"
                                              : "\n non convergence 29 sur l'algo de la resolution du schema constitutif")
                  << " abs_racine_max " << racine.Max_val_abs() << bulk_lieu_pression << std::endl;
      Bulk_refus();
    }
    if (sortie_post != 0)
    {
      // Counted before the convergence test, so a solve that returns without converging is
      // included.
      indicateurs(1) += nb_incre;
      indicateurs(2) += nb_iter;
    }
    if (Permet_affichage() > 5)
      std::cout << "\nnombreIncre= " << nb_incre << " nb_iter_total= " << nb_iter << std::endl;
    if (!converge)
    {
      std::cout << "\n non convergence sur l'algo de la resolution du schema constitutif" << bulk_lieu_pression;
      Bulk_refus();
    }
    if (racine(1) == 0.)
    {
      // A start accepted on its residual alone leaves the pressure where it was while the
      // volume moves: near the saturation every step would stop one tolerance short of it.
      // It takes one correction, kept when it lowers the residual.
      int erreur = 0;
      const double avant = std::fabs(Residu_constitutif(1., racine, erreur)(1));
      if (avant > 0.)
      {
        // Passing residu as the third argument refills it at racine together with the tangent;
        // both are needed for the correction below. A residual of -0.4 with a tangent of 1.2
        // proposes an increment of 0.333.
        Mat_tangente_constitutif(1., racine, residu, erreur);
        const double k = mat_tangente(1, 1);
        if (k != 0. && std::isfinite(k))
        {
          x0(1) = -residu(1) / k;
          // This evaluation overwrites residu, which is why the earlier magnitude was saved in
          // avant.
          if (std::fabs(Residu_constitutif(1., x0, erreur)(1)) < avant)
            racine(1) = x0(1);
          x0(1) = 0.;
        }
      }
    }
    delta_MPr_tatdt = racine(1);
    MPr_tdt = MPr_i___ + racine(1);
    QdeltaPression = MPr_tdt - MPr_R;
    // L1 bounds the distance to the reference pressure and L2 the pressure itself. With Qzero =
    // 200, wprime = 2 and depassement_Q0 = 1.1, L1 is 440 and L2 is 220.
    const double L1 = depassement_Q0 * Qzero * wprime;
    const double L2 = depassement_Q0 * Qzero;
    if (type_de_resolution == 1)
    {
      if (std::fabs(QdeltaPression) > L1)
      {
        if (Permet_affichage() > 0)
          std::cout << "\n erreur10 fatale dans  l'algo de la resolution du schema constitutif (en sortie de Newton) "
                    << " concernant le niveau de saturation de la pression  "
                    << "\n QdeltaPression =" << std::fabs(QdeltaPression) << " au lieu de " << L1
                    << bulk_lieu_pression << std::endl;
        Bulk_refus();
      }
      if (std::fabs(MPr_tdt) > L2)
      {
        if (Permet_affichage() > 0)
          std::cout << "\n erreur101 fatale dans  l'algo de la resolution du schema constitutif (en sortie de Newton) "
                    << " concernant le niveau de saturation de la pression  "
                    << "\n AbsPression =" << std::fabs(MPr_tdt) << " au lieu de " << L2 << bulk_lieu_pression
                    << std::endl;
        Bulk_refus();
      }
    }
    else
    {
      // type 3: a converged result is brought back to the limits
      if (std::fabs(QdeltaPression) > L1)
      {
        const double avant = std::fabs(QdeltaPression);
        // The sign is kept and the increment recomputed from the truncated pressure. With MPr_R =
        // -100, MPr_i___ = 50 and L1 = 220, a distance of 230 becomes 220, the pressure 120 and
        // the increment 70.
        QdeltaPression = ((QdeltaPression >= 0.) ? 1. : -1.) * L1;
        MPr_tdt = MPr_R + QdeltaPression;
        delta_MPr_tatdt = MPr_tdt - MPr_i___;
        if (Permet_affichage() > 0)
          std::cout << "\n ** warning dans  l'algo de la resolution du schema constitutif (en sortie de Newton) "
                    << " concernant le niveau de saturation de la pression  "
                    << "\n QdeltaPression =" << avant << " au lieu de " << L1 << bulk_lieu_pression << std::endl;
      }
      if (std::fabs(MPr_tdt) > L2)
      {
        const double avant = std::fabs(MPr_tdt);
        MPr_tdt = ((MPr_tdt >= 0.) ? 1. : -1.) * L2;
        if (Permet_affichage() > 0)
          std::cout << "\n ** warning dans  l'algo de la resolution du schema constitutif (en sortie de Newton) "
                    << " concernant le niveau de saturation de la pression  "
                    << "\n AbsPression =" << avant << " au lieu de " << L2 << bulk_lieu_pression << std::endl;
      }
    }
    return;
  }
  if (type_de_resolution != 2)
    return;
  // type 2: Runge-Kutta over the pseudo-time of the sub-step
  y0(1) = MPr_i___;
  int erreur = 0;
  // The integrator takes the initial derivative as an input. This call also tests the starting
  // point, and a start already beyond the limit is refused.
  Pression_point(0., y0, dy0, erreur);
  if (erreur != 0)
  {
    if (ParaGlob::NiveauImpression() > 0)
      std::cout << "\n erreur dans  l'algo de la resolution du schema constitutif"
                << " au niveau du calcul de la derivee initiale "
                << "\n Hysteresis_bulk::CalculPression_tdt() (..." << std::endl;
    Bulk_refus();
  }
  double erreur_rel = erreurRelative;
  double dernierTemps = 0., dernierdeltat = 0., erreur_maxi_global = 0.;
  int nombreAppelF = 0, nb_step = 0;
  // The unknown here is the pressure itself, unlike in Newton. The rate contains the whole delta_V
  // and the pseudo-time runs from 0 to 1, so without saturation the pressure changes by exactly 2
  // xmu delta_V.
  const int retour = alg_edp.Pilotage_kutta(cas_kutta, *this, &Hysteresis_bulk::Pression_point,
                                            &Hysteresis_bulk::Verif_integrite_Pression, y0, dy0, 0., 1.,
                                            Seuil(seuil_kutta, erreurAbsolue), erreur_rel, y1, dy1, dernierTemps, dernierdeltat,
                                            nombreAppelF, nb_step, erreur_maxi_global);
  if (sortie_post != 0)
  {
    indicateurs(3) += nombreAppelF;
    indicateurs(4) += nb_step;
    indicateurs(5) += erreur_maxi_global;
  }
  if (Permet_affichage() > 5)
    std::cout << "\n pres_finale= " << y1(1) << " nombreAppelF= " << nombreAppelF << " nb_step= " << nb_step
              << " erreur_maxi_global= " << erreur_maxi_global << std::endl;
  // A return code of 2 with a finite result is accepted; anything else goes to the direct step,
  // which has its own error and finiteness tests.
  if (retour != 2 || !std::isfinite(y1.Max_val_abs()))
  {
    // one direct step over the whole sub-step
    alg_edp.Runge_Kutta_step45(*this, &Hysteresis_bulk::Pression_point, &Hysteresis_bulk::Verif_integrite_Pression,
                               y0, dy0, 0., 1., y1, e1);
    if (e1(1) >= ConstMath::tresgrand)
    {
      if (ParaGlob::NiveauImpression() > 0)
        std::cout << "\n erreur fatale dans  l'algo de la resolution du schema constitutif"
                  << " au niveau de l'appel directe de  calcul de alg_edp.Runge_Kutta_step45 "
                  << "\n Hysteresis_bulk::CalculPression_tdt() (..." << std::endl;
      Bulk_refus();
    }
    if (Permet_affichage() > 3)
      std::cout << "\n erreur dans la resolution de l'equation constitutive avec Runge Kutta"
                << " indication de retour = " << retour << "appel direct de kutta45-> erreur estimee= " << e1(1)
                << bulk_lieu_pression << std::endl;
    if (!std::isfinite(y1.Max_val_abs()))
    {
      std::cout << "\n erreur , l'appel directe de Kutta donne une valeur infinie de contrainte ! "
                << bulk_lieu_pression;
      Bulk_refus();
    }
  }
  MPr_tdt = y1(1);
  delta_MPr_tatdt = MPr_tdt - MPr_i___;
  QdeltaPression = MPr_tdt - MPr_R;
  const double L1 = depassement_Q0 * Qzero * wprime;
  if (std::fabs(QdeltaPression) > L1)
  {
    if (Permet_affichage() > 0)
      std::cout << "\n erreur1005 fatale dans  l'algo de la resolution du schema constitutif (en sortie de kutta) "
                << " concernant le niveau de saturation de la pression  "
                << "\n QdeltaPression =" << std::fabs(QdeltaPression) << " au lieu de " << L1 << bulk_lieu_pression
                << std::endl;
    Bulk_refus();
  }
  // The bound is the sum of the largest distance to the reference and of a reference at its own
  // limit. With Qzero = 200, wprime = 2 and depassement_Q0 = 1.1 it is 440 + 220 = 660, wider than
  // the L2 of the Newton branch.
  const double L3 = (wprime + 1.) * Qzero * depassement_Q0;
  if (std::fabs(MPr_tdt) > L3)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n erreur1015 fatale dans  l'algo de la resolution du schema constitutif (en sortie de kutta) "
                << " concernant le niveau de saturation de la pression (meme transitoirement avant coincidence) "
                << "\n AbsPression =" << std::fabs(MPr_tdt) << " au lieu de " << L3 << bulk_lieu_pression
                << std::endl;
    Bulk_refus();
  }
}

// ------------------------------------------------------------------ tangents

void Hysteresis_bulk::Dsig_depsilon(double& dP, bool, const Tenseur3HH& gijHH, TenseurHHHH* d_sigma_deps,
                                    const double& J_sur_J0)
{
  // Set before the early return, because Calcul_DsigmaHH_tdt passes a null tensor and needs this
  // slope alone.
  dP = Pente(delta_MPr_Ratdt, wprime);
  if (d_sigma_deps == nullptr)
    return;
  KV_VERIF(type_de_deformation == DEFORMATION_STANDART || type_de_deformation == DEFORMATION_POUTRE_PLAQUE_STANDART,
           "\nErreur : type de deformation qui n'est pas actuellement pris en compte, type= "
               << Nom_type_deformation(type_de_deformation) << "\n Hysteresis_bulk::Dsig_depsilon (... \n");
  I_x_I_HHHH = Tenseur3HHHH::Prod_tensoriel(gijHH, gijHH);
  I_xbarre_I_HHHH = Tenseur3HHHH::Prod_tensoriel_barre(gijHH, gijHH);
  // the relative volume change varies as d(J/J0)/d eps_kl = (J/J0) g^kl
  travail_HHHH = I_x_I_HHHH;
  // The scaling is done on a work copy, so I_x_I_HHHH keeps the plain product. A slope of 300 with
  // J/J0 = 1.02 gives the factor 306.
  travail_HHHH *= dP * J_sur_J0;
  *d_sigma_deps += travail_HHHH;
  travail_HHHH = I_xbarre_I_HHHH;
  // Raising the strain lowers the contravariant metric by twice the barred product, hence the
  // factor 2 and the subtraction. With an identity metric and MPr_tdt = 50, the 1111 component
  // receives -100.
  travail_HHHH *= 2. * MPr_tdt;
  *d_sigma_deps -= travail_HHHH;
}
