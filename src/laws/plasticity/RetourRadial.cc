/*
 * Brings an elastic trial stress back to the yield surface by solving one scalar equation for
 * lambda, then builds the stress, the plastic increment and the tangent from that value. One
 * unknown is enough because the returned deviator stays parallel to the trial one, scaled by O = 1
 * / (1 + 2G lambda), and the trace is not changed by plastic flow. Results go to etat and C, and
 * the caller must look at etat.converge before using them.
 */
#include "laws/plasticity/RetourRadial.h"

#include <cmath>

#include "functions/courbes/Courbe1D.h"

namespace {

const double deux_tiers = 2. / 3.;

// Deviator of a mixed tensor and its trace.
double Deviateur(const double a[9], double d[9])
{
  const double tr = a[0] + a[4] + a[8];
  for (int k = 0; k < 9; ++k) d[k] = a[k];
  d[0] -= tr / 3.;
  d[4] -= tr / 3.;
  d[8] -= tr / 3.;
  return tr;
}

}  // namespace

RetourRadial::Constantes RetourRadial::Elastiques(double E, double nu)
{
  // For E = 200000 and nu = 0.3 this gives lambda_L = 115385, deux_G = 153846 and K = 166667,
  // which is lambda_L + deux_G / 3. nu = 0.5 or -1 would divide by zero.
  Constantes c;
  c.lambda_L = E * nu / ((1. + nu) * (1. - 2. * nu));
  c.deux_G = E / (1. + nu);
  c.K = E / (3. * (1. - 2. * nu));
  return c;
}

double RetourRadial::Contracte(const double a[9], const double b[9])
{
  double x = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) x += a[3 * i + j] * b[3 * j + i];
  return x;
}

void RetourRadial::Calcul(const double ee[9], const Constantes& c, Courbe1D& f, double epsb_t, double tol,
                          int nb_maxi, bool elastique_force, Etat& etat, double* C)
{
  double e[9];
  const double tr = Deviateur(ee, e);
  const double q = Contracte(e, e);
  // trial state: its deviator is 2G e
  etat.mises_essai = std::sqrt(1.5 * c.deux_G * c.deux_G * q);
  etat.lambda = 0.;
  etat.epsb = epsb_t;
  etat.passes = 0;
  etat.converge = true;
  for (int k = 0; k < 9; ++k) etat.dep[k] = 0.;
  // a trial state within the tolerance of the return from the yield surface is on it, and
  // elastic: a state converged at t stays elastic when its strain does not change
  const double sigy0 = f.Valeur(epsb_t);
  // The last term is the residual R of the loop at lambda = 0, so a point that enters the loop
  // starts with R above tol.
  etat.plastique = !elastique_force && etat.mises_essai > sigy0 &&
                   0.5 * c.deux_G * c.deux_G * q - sigy0 * sigy0 / 3. > tol;
  if (!etat.plastique)
  {
    for (int k = 0; k < 9; ++k) etat.sig[k] = c.deux_G * ee[k];
    etat.sig[0] += c.lambda_L * tr;
    etat.sig[4] += c.lambda_L * tr;
    etat.sig[8] += c.lambda_L * tr;
    if (C != nullptr)
      for (int ij = 0; ij < 9; ++ij)
        for (int kl = 0; kl < 9; ++kl)
          C[9 * ij + kl] = (ij == kl ? c.deux_G : 0.) + ((ij % 4 == 0 && kl % 4 == 0) ? c.lambda_L : 0.);
    return;
  }

  const double G2 = c.deux_G, rq = std::sqrt(q), r23 = std::sqrt(deux_tiers);
  double lambda = 0., O = 1., sigy = sigy0, dsigy = 0., D = 0.;
  bool converge = false;
  for (int i = 1; !converge && i <= nb_maxi; ++i)
  {
    // the state of this multiplier
    etat.lambda = lambda;
    etat.passes = i;
    // With a flat curve at 200 and a trial stress of 300, the solution is O = 2/3, that is G2 *
    // lambda = 0.5.
    O = 1. / (1. + G2 * lambda);
    etat.epsb = epsb_t + std::fabs(lambda) * r23 * G2 * O * rq;
    const Courbe1D::ValDer vd = f.Valeur_Et_derivee(etat.epsb);
    sigy = vd.valeur;
    dsigy = vd.derivee;
    const double R = 0.5 * G2 * G2 * O * O * q - sigy * sigy / 3.;
    D = -G2 * G2 * G2 * O * O * O * q - deux_tiers * sigy * dsigy * r23 * G2 * rq * O * O;
    if (i != 1 && std::fabs(R) < tol)
      converge = true;
    else
      lambda -= R / D;
  }
  etat.converge = converge;
  // Goes back to the multiplier last evaluated, since a pass that is not accepted has already
  // moved lambda on. Stress, epsb, sigy and D then belong to the same state.
  lambda = etat.lambda;
  O = 1. / (1. + G2 * lambda);
  for (int k = 0; k < 9; ++k)
  {
    const double s = G2 * O * e[k];
    etat.sig[k] = s;
    etat.dep[k] = lambda * s;
  }
  etat.sig[0] += c.K * tr;
  etat.sig[4] += c.K * tr;
  etat.sig[8] += c.K * tr;
  if (C == nullptr)
    return;
  // d lambda = -(dR/dq) 2 e:d ee / D at the accepted state, D its exact derivative there
  const double dRdq = 0.5 * G2 * G2 * O * O -
                      deux_tiers * sigy * dsigy * (rq > 0. ? std::fabs(lambda) * r23 * G2 * O / (2. * rq) : 0.);
  const double a = G2 * G2 * O * O * 2. * dRdq / D;
  for (int ij = 0; ij < 9; ++ij)
    for (int k = 0; k < 3; ++k)
      for (int l = 0; l < 3; ++l)
      {
        const int kl = 3 * k + l;
        double x = (ij == kl ? G2 * O : 0.) + ((ij % 4 == 0 && kl % 4 == 0) ? c.K - G2 * O / 3. : 0.);
        // The derivative of e:e with respect to ee_k^l is 2 e_l^k, hence the swapped indices.
        x += a * e[ij] * e[3 * l + k];
        C[9 * ij + kl] = x;
      }
}
