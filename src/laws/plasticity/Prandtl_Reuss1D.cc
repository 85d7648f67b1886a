/*
 * Computes the stress of a bar under uniaxial stress with isotropic hardening, by a scalar Newton
 * on the plastic multiplier lambda, and the variations of that stress for the implicit
 * computation. Retour does the work for both public computations: it tests the trial stress E ee,
 * iterates if it is beyond the yield stress, then writes the stress, the history and the energies.
 * It starts from the record's values at t, so it can be repeated within a step.
 * Calcul_DsigmaHH_tdt also gets the slope, the mixed stress and the covariant elastic strain
 * through Tangente.
 */
#include "laws/plasticity/Prandtl_Reuss1D.h"

#include <cmath>
#include <iostream>

#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"

// What the variations need of the return.
struct Prandtl_Reuss1D::Tangente
{
  double C = 0.;     // d sigma / d eps_e (mixed)
  double sig = 0.;   // stress, mixed
  double eeBB = 0.;  // elastic trial strain, covariant
};

Prandtl_Reuss1D::Prandtl_Reuss1D() : Prandtl_Reuss_commun(PRANDTL_REUSS1D, 1, 1.e-6) {}

double Prandtl_Reuss1D::HsurH0(SaveResul*) const
{
  std::cout << "\n Prandtl_Reuss1D::HsurH0(.. , methode non implante pour l'instant ";
  Sortie(1);
}

void Prandtl_Reuss1D::Retour(const char* ou, const TenseurBB& epsBB, const TenseurBB& gijBB, const TenseurHH& gijHH,
                             TenseurHH& sigHH, EnergieMeca& energ, const EnergieMeca& energ_t, Tangente* T)
{
  auto& rec = dynamic_cast<SaveResulPrandtl_Reuss1D&>(*saveResul_en_cours);
  const double g = gijHH(1, 1), gB = gijBB(1, 1);
  const double eeBB = epsBB(1, 1) - rec.def_plasBB_t(1, 1);
  // With one component, raising an index is a product by g^11, and sig below is the mixed stress
  // sig_1^1.
  const double ee = eeBB * g, q = ee * ee;
  double sig = E * ee, C = E, dep = 0.;
  Courbe1D& f = *f_ecrouissage.get();
  // a trial state within the tolerance of the return from the yield stress is elastic: a
  // state converged at t stays elastic when its strain does not change
  const double sigy0 = f.Valeur(rec.epsilon_barre_t);
  if (std::fabs(sig) <= sigy0 || (sig * sig - sigy0 * sigy0) / 3. <= tolerance_algorithme)
    rec.TversTdt();  // each evaluation starts from the values at t
  else
  {
    // ee cannot be zero in this branch, since a zero trial stress passes the elastic test; the
    // division by rq further down relies on it.
    const double troisK = E / (1. - 2. * nu), deuxG = E / (1. + nu), rq = std::sqrt(q);
    double lambda = 0., lambda_etat = 0., B = 0., sigy = 0., dsigy = 0., D = 0.;
    bool converge = false;
    for (int j = 1; !converge && j <= nb_boucle_maxi; ++j)
    {
      // Keeps the lambda at which B, sigy and D are evaluated. If the loop runs out of iterations,
      // lambda has already moved one step further, and the results below must not mix the two.
      lambda_etat = lambda;
      const double O = 1. / (1. + deuxG * lambda), x = deuxG * O;
      // 1/B = 2/deuxG + 1/troisK + 2 lambda, so 3 B is E at lambda = 0 and dB/dlambda = -2 B^2.
      // With E = 210000 and nu = 0.3, B starts at 70000.
      B = x * troisK / (2. * troisK + x);
      // The plastic strain increment is 2 lambda B ee, and its absolute value is added to the
      // cumulated strain at t, not to that of the previous iteration.
      rec.epsilon_barre = rec.epsilon_barre_t + 2. * lambda * B * rq;
      const Courbe1D::ValDer vd = f.Valeur_Et_derivee(rec.epsilon_barre);
      sigy = vd.valeur;
      dsigy = vd.derivee;
      // R = (sig^2 - sigy^2) / 3 with sig = 3 B ee, so the tolerance is compared with a squared
      // stress, as in the elastic test above.
      const double R = 3. * q * B * B - sigy * sigy / 3.;
      // dR/dlambda, with the hardening slope taken through the variation of epsilon_barre.
      D = -12. * q * B * B * B - (2. / 3.) * sigy * dsigy * 2. * B * (1. - 2. * lambda * B) * rq;
      if (j != 1 && std::fabs(R) < tolerance_algorithme)
        converge = true;
      else
        lambda -= R / D;
    }
    Avertissements(converge, lambda_etat, ou);
    // With E = 210000, nu = 0.3, a constant yield stress of 210 and ee = 0.002, the trial stress
    // is 420; the root is B = 35000, lambda = 7.14e-6, which gives sig = 210 and dep = 0.001.
    sig = 3. * B * ee;
    dep = (2. / 3.) * lambda_etat * sig;
    rec.def_plasBB.Coor(1, 1) = rec.def_plasBB_t(1, 1) + dep * gB;
    // dR/dee at fixed lambda. As R stays zero, dlambda/dee = -dRdee / D, and C is the derivative
    // of 3 B ee with that variation included. Without hardening C comes out as 0.
    const double dRdee = 2. * ee * (3. * B * B - (2. / 3.) * sigy * lambda_etat * B * dsigy / rq);
    C = 3. * B * (1. + 2. * B * ee * dRdee / D);
  }
  sigHH.Coor(1, 1) = g * sig;
  energ.Inita(0.);
  // ee - dep is the elastic strain after the return; in an elastic step dep is 0 and the
  // dissipation stays at its value at t.
  energ.ChangeEnergieElastique(0.5 * sig * (ee - dep));
  energ.ChangeDissipationPlastique(energ_t.DissipationPlastique() + sig * dep);
  if (T != nullptr)
  {
    T->C = C;
    T->sig = sig;
    T->eeBB = eeBB;
  }
}

void Prandtl_Reuss1D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                     BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB& gijBB_tdt,
                                     TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double&, double&,
                                     TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                     double& module_compressibilite, double& module_cisaillement,
                                     const Met_abstraite::Expli_t_tdt&)
{
  Liberation liberation;
  Verifie_sigma(1, epsBB_tdt, tab_ddl, d_gijBB.Taille());
  Retour("Calcul_SigmaHH", epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, energ, energ_t, nullptr);
  module_compressibilite = E / (3. * (1. - 2. * nu));
  module_cisaillement = E / (2. * (1. + nu));
}

void Prandtl_Reuss1D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                          TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                          TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB&,
                                          TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                          Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                          double&, double&, Vecteur&, TenseurHH& sigHH_tdt,
                                          Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                          const EnergieMeca& energ_t, double& module_compressibilite,
                                          double& module_cisaillement, const Met_abstraite::Impli&)
{
  Liberation liberation;
  const int nbddl = Verifie_dsigma(1, epsBB_tdt, tab_ddl, d_epsBB, d_gijBB_tdt, d_gijHH_tdt, d_sigHH);
  Tangente T;
  Retour("Calcul_DsigmaHH_tdt", epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, energ, energ_t, &T);
  module_compressibilite = E / (3. * (1. - 2. * nu));
  module_cisaillement = E / (2. * (1. + nu));
  // d sig^11 = dg^11 sig + g^11 C (d eps g^11 + ee_BB dg^11), the plastic strain at t held
  const double g = gijHH_tdt(1, 1);
  for (int r = 1; r <= nbddl; ++r)
  {
    // For g = 0.25, dg = 0, d eps_11 = 0.004 and C = 210000, dee is 0.001 and the variation is
    // 0.25 * 210000 * 0.001 = 52.5.
    const double dg = (*d_gijHH_tdt(r))(1, 1);
    const double dee = (*d_epsBB(r))(1, 1) * g + T.eeBB * dg;
    d_sigHH(r)->Coor(1, 1) = dg * T.sig + g * T.C * dee;
  }
}
