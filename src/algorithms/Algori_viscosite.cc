// Numerical viscous damping of the dynamic schemes and of the static algorithm.

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/Algori.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"

// Builds the numerical damping that the time schemes and the static algorithm add to their
// equations. For the explicit schemes a matrix [C] is derived from the mass matrix, either once as
// a fixed multiple or again at each call from the change of forces over the last increment; the
// continuous critical variant is delegated to a second method that turns an estimated pulsation
// into one coefficient. The static method instead changes the tangent matrix and fills a force
// vector. The first explicit call must have premier_calcul set, since it allocates [C], and the
// caller must keep the returned pointer because the one passed in may be deleted.
Mat_abstraite* Algori::Cal_mat_visqueux_num_expli(const Mat_abstraite& mat_masse, Mat_abstraite* mat_C_pt,
                                                  const Vecteur& delta_X, bool premier_calcul, const Vecteur& vitesse)
{
  tempsCalViscoNum.Mise_en_route_du_comptage();
  // checked before [C] is made, so that nothing is left behind by the stop
  if (premier_calcul && pa.Amort_visco_artificielle() == 2 && mat_masse.Type_matrice() != DIAGONALE)
  {
    tempsCalViscoNum.Arret_du_comptage();
    Arret_phases_stockage();
    KV_ARRET("\n erreur, la matrice masse doit etre diagonale "
             << (ParaGlob::NiveauImpression() > 5 ? "\n Algori::Cal_mat_visqueux_num(..." : ""));
  }
  if (premier_calcul && pa.Amort_visco_artificielle() == 4 && type_calcul_visqu_critique == 0)
  {
    // 4 asked for without the record that gives the kind
    tempsCalViscoNum.Arret_du_comptage();
    Arret_phases_stockage();
    KV_ARRET("\n ** erreur : AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 4 (viscosite critique) demande, pour le calcul "
             << Nom_TypeCalcul(typeCalcul) << " , le parametre parametre_calcul_de_la_viscosite_"
             << " type_calcul_visqu_critique= 1, 2 ou 3 dans PARA_TYPE_DE_CALCUL , qui n'est pas donne , "
             << pa.Lieu_amort_visco_artificielle());
  }
  if (premier_calcul)
  {
    // An existing [C] is reused only if its storage type and number of rows match those of the
    // mass; otherwise it is freed and made again from the mass matrix.
    if (mat_C_pt != nullptr &&
        (mat_C_pt->Type_matrice() != mat_masse.Type_matrice() || mat_C_pt->Nb_ligne() != mat_masse.Nb_ligne()))
    {
      delete mat_C_pt;
      mat_C_pt = nullptr;
    }
    if (mat_C_pt == nullptr) mat_C_pt = mat_masse.NouvelElement();
    F_int_visco.Change_taille(mat_C_pt->Nb_ligne());
    F_ext_visco.Change_taille(mat_C_pt->Nb_ligne());
  }
  const double nu = pa.Visco_artificielle();
  const double c_max = pa.BorneMaxiSurCfonctionDeLaMasse();
  switch (pa.Amort_visco_artificielle())
  {
    case 1:  // [C] = nu [M], built once
      // Later calls return the matrix as built here, so a mass or coefficient changed afterwards
      // has no effect on [C].
      if (premier_calcul)
      {
        if (pa.CoefRayleighMasse() != 1. || pa.CoefRayleighRaideur() != 0.)
          std::cout << "\n ** ATTENTION : dans le cas d'un algorithme explicite avec un amortissement "
                    << " de Rayleigh classique la matrice d'amortissement numerique [C] n'est construite"
                    << "  qu'avec la matrice masse selon : [C] = nu [M], ainsi le coefficient de"
                    << " Rayleigh sur la raideur est impose a 0 et sur la masse a 1";
        *mat_C_pt = mat_masse;
        *mat_C_pt *= nu;
      }
      break;
    case 2:  // critical, degree of freedom by degree of freedom
    {
      const int n = mat_masse.Nb_ligne();
      // Only diagonal terms are read and written, hence the demand for a diagonal mass. The ratio
      // r / v acts as a secant stiffness for the degree of freedom, and 2 sqrt(k m) is its
      // critical damping, capped at c_max m. With r = 8, m = 2 and v = 0.01, h is 80; if c_max =
      // 10 the cap of 20 wins, and nu then scales it.
      for (int i = 1; i <= n; i++)
      {
        double v = delta_X(i);
        // Avoids a division by zero for a degree of freedom that has hardly moved. Losing the sign
        // of v does not matter, as the absolute value is taken below.
        if (std::fabs(v) <= ConstMath::petit) v = ConstMath::petit;
        const double m = mat_masse(i, i);
        const double r = F_int_tdt(i) - F_int_t(i) + F_ext_tdt(i) - F_ext_t(i);
        const double h = 2. * std::sqrt(std::fabs(r * m / v));
        (*mat_C_pt)(i, i) = nu * std::min(h, c_max * m);
      }
      break;
    }
    case 3:  // critical, one coefficient for the whole structure
      // With a practically null increment the quotient would be 0 / 0, so [C] keeps its previous
      // content.
      if (delta_X.Norme() > ConstMath::trespetit)
      {
        // a negative quotient (forces doing negative work) gives no damping
        const double quotient = (delta_X * F_int_tdt - delta_X * F_int_t) / mat_masse.vectT_mat_vec(delta_X, delta_X);
        const double d = (quotient > 0.) ? std::sqrt(quotient) : 0.;
        *mat_C_pt = mat_masse;
        *mat_C_pt *= nu * std::min(c_max, 2. * d);
      }
      break;
    case 4:
      // nu and c_max play no part in this choice; the scaling comes from ampli_visco and the bound
      // from f_.
      CalculEnContinuMatriceViscositeCritique(mat_masse, *mat_C_pt, delta_X, vitesse);
      break;
    default:
      break;
  }
  tempsCalViscoNum.Arret_du_comptage();
  return mat_C_pt;
}

// Estimates the square of a pulsation by a Rayleigh quotient, bounds it, converts it into a
// coefficient c according to type_calcul_visqu_critique, and sets [C] = ampli_visco c [M]. mat_C
// must already exist; its former content is overwritten.
void Algori::CalculEnContinuMatriceViscositeCritique(const Mat_abstraite& mat_masse, Mat_abstraite& mat_C,
                                                     const Vecteur& delta_X, const Vecteur& vitesse)
{
  tempsCalViscoNum.Mise_en_route_du_comptage();
  // -dR(v) / (v^T M v), with the forces of reference f_int_ref, f_ext_ref
  auto quotient = [&](const Vecteur& v, const Vecteur& f_int_ref, const Vecteur& f_ext_ref) {
    // A null vector gives a zero pulsation instead of a division by zero. Otherwise, a dR of -18
    // with v^T M v = 2 gives 9, thus a pulsation of 3.
    if (v.Norme() <= ConstMath::trespetit) return 0.;
    const double dR = v * F_int_tdt - v * f_int_ref + v * F_ext_tdt - v * f_ext_ref;
    return -dR / mat_masse.vectT_mat_vec(v, v);
  };
  double omega02 = 0.;
  switch (opt_cal_C_critique)
  {
    // omega02 stays at 0, which makes c zero for kinds 1, 2 and 3, so [C] ends up null.
    case -1:
      break;
    case 0:
      omega02 = quotient(vitesse, F_int_t, F_ext_t);
      break;
    case 1:
      omega02 = quotient(delta_X, F_int_t, F_ext_t);
      break;
    case 2:
      // The reference forces are the two vectors sized during the first calculation of
      // Cal_mat_visqueux_num_expli; they are only read here.
      omega02 = quotient(vitesse, F_int_visco, F_ext_visco);
      break;
    default:
      tempsCalViscoNum.Arret_du_comptage();
      Arret_phases_stockage();
      KV_ARRET("*** erreur le cas du coefficient opt_cal_C_critique= "
               << opt_cal_C_critique
               << " n'est pas pris actuellement en compte car cela signifie qu'il n'est pas defini !!, "
               << "\n *** peut-etre revoir les pararametres de l'algorithme ***  ,  "
               << "\n Algori::CalculEnContinuMatriceViscositeCritique(..." << std::endl);
  }
  if (ParaGlob::NiveauImpression() > 7)
  {
    // The former precision is kept and put back after the print, so that other output is not
    // altered.
    const std::streamsize prec = std::cout.precision(ParaGlob::NbdigdoEC());
    std::cout << "\n omega02= " << omega02 << " llF_int_tdtll= " << F_int_tdt.Norme()
              << " llF_int_tll= " << F_int_t.Norme() << std::endl;
    std::cout.precision(prec);
  }
  double omega0 = 0.;
  // Bounds the pulsation between 0 and 2 f_, testing the square first so that no root of a
  // negative number is taken. With f_ = 0.9 the limit on the square is 3.24, so omega02 = 5 gives
  // omega0 = 1.8.
  if (omega02 < 0.)
    omega0 = 0.;
  else if (omega02 > 4. * f_ * f_)
    omega0 = 2. * f_;
  else
    omega0 = std::sqrt(omega02);
  double c = 0.;
  switch (type_calcul_visqu_critique)
  {
    case 1:
      c = 2. * omega0;
      break;
    case 2:
    {
      // Equals omega0^2 (4 - omega0^2), which is negative only above omega0 = 2, a value that the
      // bound excludes when f_ lies between 0 and 1. For omega0 = 1, g = 3 and c is about 1.732.
      double g = 4. * omega0 * omega0 - omega0 * omega0 * omega0 * omega0;
      if (g < 0.)
      {
        if (ParaGlob::NiveauImpression() > 7)
          std::cout << "\n *** attention la grandeur ( 4*omega_0^2 - omega_0^4)= " << g
                    << "  est negative, on la met a 0 ";
        g = 0.;
      }
      c = std::sqrt(g);
      break;
    }
    case 3:
    {
      // The ratio stays below 1 for a non-negative omega0, so c does too: omega0 = 1 gives g = 0.5
      // and c of about 0.707.
      double g = omega0 / (1. + omega0);
      if (g < 0.)
      {
        if (ParaGlob::NiveauImpression() > 7)
          std::cout << "\n *** attention la grandeur omega_0/(1+omega_0)= " << g << "  est negative, on la met a 0 ";
        g = 0.;
      }
      c = std::sqrt(g);
      break;
    }
    case 0:
      // 4 asked for without the record that gives the kind
      tempsCalViscoNum.Arret_du_comptage();
      Arret_phases_stockage();
      KV_ARRET("\n ** erreur : AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 4 (viscosite critique) demande, pour le calcul "
               << Nom_TypeCalcul(typeCalcul) << " , le parametre parametre_calcul_de_la_viscosite_"
               << " type_calcul_visqu_critique= 1, 2 ou 3 dans PARA_TYPE_DE_CALCUL , qui n'est pas donne , "
               << pa.Lieu_amort_visco_artificielle());
    default:
      tempsCalViscoNum.Arret_du_comptage();
      Arret_phases_stockage();
      KV_ARRET("\n **** erreur le cas type_calcul_visqu_critique= "
               << type_calcul_visqu_critique
               << " n'est pas pris actuellement en compte car cela signifie qu'il n'est pas defini !!, "
               << "\n *** peut-etre revoir les pararametres de l'algorithme ***  ,  "
               << "\n Algori::CalculEnContinuMatriceViscositeCritique( ... ");
  }
  if (ParaGlob::NiveauImpression() > 6)
  {
    const std::streamsize prec = std::cout.precision(ParaGlob::NbdigdoEC());
    std::cout << "\n viscosite c= " << c << "\n" << std::endl;
    std::cout.precision(prec);
  }
  // Restarting from the mass at each call keeps the coefficients of successive calls from
  // multiplying together.
  mat_C = mat_masse;
  mat_C *= ampli_visco * c;
  tempsCalViscoNum.Arret_du_comptage();
}

// Only mode 1 is handled. For another mode the tangent matrix and forces_vis_num are left as
// received, with at most a message.
void Algori::Cal_mat_visqueux_num_stat(Mat_abstraite& mat_tangente, Vecteur& forces_vis_num)
{
  tempsCalViscoNum.Mise_en_route_du_comptage();
  const int mode = pa.Amort_visco_artificielle();
  if (mode == 1)
  {
    const VariablesTemps* temps = ParaGlob::Variables_de_temps();
    const double delta_t = (temps != nullptr) ? temps->IncreTempsCourant() : 0.;
    double s = 0.;
    // s is the inverse of the time step; a step that is nearly zero, or missing time variables,
    // gives a very large finite value instead of a division by zero.
    if (std::fabs(delta_t) >= ConstMath::trespetit)
      s = 1. / delta_t;
    else
    {
      if (delta_t < 0.) std::cout << "\n le pas de temps est négatif !! ";
      s = ConstMath::tresgrand;
    }
    const double nu = pa.Visco_artificielle();
    const double beta = pa.CoefRayleighRaideur();
    Vecteur v(delta_X.Taille());
    // Gathers both Rayleigh parts in one vector so that a single product by the tangent matrix
    // gives the forces.
    for (int i = 1; i <= v.Taille(); i++) v(i) = beta * s * delta_X(i) + nu * var_delta_X(i);
    mat_tangente.Prod_mat_vec(v, forces_vis_num);
    // Must come after the product above, which needs the unscaled tangent. With nu = 0.1, beta =
    // 0.02 and a step of 0.1, s = 10 and the factor is 1 - 0.1 - 0.2 = 0.7.
    mat_tangente *= (1. - nu - beta * s);
  }
  else if (ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n attention on cherche a utiliser de l'amortissement visqueux de type " << mode
              << " celui-ci n'est pas disponible en statique, on n'en tient pas compte ! " << std::flush;
  }
  tempsCalViscoNum.Arret_du_comptage();
}
