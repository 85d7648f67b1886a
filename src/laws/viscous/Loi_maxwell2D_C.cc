/*
 * Advances a Maxwell stress over one time step in a 2D state with sigma33 = 0 and, in the implicit
 * case, its derivatives per degree of freedom. Both entry points run Pas, which transports the old
 * stress, solves for the thickness rate and strain, rebuilds the kinematics with them and then
 * computes the stress; energies and tangent use the members Pas leaves behind. Pas reads the
 * record's values at t and writes those at t+dt, so TdtversT has to commit them before the next
 * step. The remaining methods read the stored thickness strain back, as it is or as a thickness
 * ratio.
 */
#include "laws/viscous/Loi_maxwell2D_C.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

// ------------------------------------------------------------------ record

Loi_comp_abstraite::SaveResul& Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C::operator=(const SaveResul& a)
{
  // A record of another type makes the cast throw std::bad_cast before any field is written.
  const SaveResul_Loi_maxwell2D_C& s = dynamic_cast<const SaveResul_Loi_maxwell2D_C&>(a);
  eps33 = s.eps33;
  Deps33 = s.Deps33;
  eps33_t = s.eps33_t;
  Deps33_t = s.Deps33_t;
  return *this;
}

void Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  // The labels go into mot and are dropped, so values are recognised by position alone: this order
  // must match that of Ecriture_base_info.
  ent >> mot >> eps33_t >> mot >> Deps33_t;
  KV_VERIF(!ent.fail(), "\n erreur en lecture du conteneur de la loi de maxwell 2D contraintes planes "
                            << "\n Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C::Lecture_base_info(..");
  eps33 = eps33_t;
  Deps33 = Deps33_t;
}

void Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C::Ecriture_base_info(std::ostream& sort, int)
{
  // Only the values at t are written. The precision is changed for these numbers and put back
  // afterwards, because the stream belongs to the caller.
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "  eps33_t " << eps33_t << "  Deps33_t " << Deps33_t << " ";
  sort.precision(ancienne);
}

void Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C::TdtversT()
{
  // Accepts the step. Until this runs, Pas starts from the same values at t, so a step can be
  // computed again without accumulating thickness strain.
  eps33_t = eps33;
  Deps33_t = Deps33;
}

void Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C::TversTdt()
{
  // Drops a trial step by returning the current values to the last accepted ones.
  eps33 = eps33_t;
  Deps33 = Deps33_t;
}

void Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C::Affiche() const
{
  std::cout << "\n SaveResul_Loi_maxwell2D_C: eps33= " << eps33 << " Deps33= " << Deps33 << " eps33_t= " << eps33_t
            << " Deps33_t= " << Deps33_t << " ";
}

// ------------------------------------------------------------------ law

Loi_maxwell2D_C::Loi_maxwell2D_C() : Maxwell_commun(MAXWELL2D_C, 2) {}

const Maxwell_commun::Textes& Loi_maxwell2D_C::Txt() const
{
  // Built once, at the first call, and shared by all instances, so the returned reference outlives
  // the law object.
  static const Textes t = {
      "Loi_maxwell2D_C",
      "maxwell2D_C",
      "fin_coeff_MAXWELL2D_C",
      " \n loi de comportement maxwell2D_C ",
      "\n# .......  loi de comportement maxwell 2D contraintes planes",
      {", et derivee de lie deux fois covariantes (Rivlin) pour la contrainte",
       ", et derivee de lie deux fois contravariantes (Oldroyd) pour la contrainte",
       ", et derivee de jauman pour la contrainte"},
      " qui correspond \u00e0 la derivee de lie deux fois covariantes",
      false,
      false};
  return t;
}

double Loi_maxwell2D_C::Eps33BH(SaveResul* s) const
{
  return dynamic_cast<const SaveResul_Loi_maxwell2D_C&>(*s).eps33;
}

double Loi_maxwell2D_C::HsurH0(SaveResul* s) const
{
  double r = 0., dr_de = 0.;
  Rapport(dynamic_cast<const SaveResul_Loi_maxwell2D_C&>(*s).eps33, r, dr_de);
  return r;
}

void Loi_maxwell2D_C::Rapport(double e33, double& r, double& dr_de) const
{
  if (Almansi())
  {
    // no thickness has an Almansi strain of 1/2 or more
    if (!(1. - 2. * e33 > 0.))
    {
      // The negated test also sends a NaN strain here, since comparing NaN with 0 is false.
      r = dr_de = std::numeric_limits<double>::quiet_NaN();
      return;
    }
    // Inverts e33 = (1 - (h0/h)^2) / 2. With e33 = 0.18, 1 - 0.36 = 0.64 gives r = 1 / 0.8 = 1.25;
    // the slope (1 - 2 e33)^(-3/2) is r cubed, about 1.953.
    r = 1. / std::sqrt(1. - 2. * e33);
    dr_de = r * r * r;
  }
  else
  {
    r = std::exp(e33);
    dr_de = r;
  }
}

bool Loi_maxwell2D_C::Rapport_epaisseur(SaveResul* s, double& r, double& pente) const
{
  double dr_de = 0.;
  Rapport(dynamic_cast<const SaveResul_Loi_maxwell2D_C&>(*s).eps33, r, dr_de);
  pente = 0.;
  // The result is true even when Rapport yields NaN, so r itself tells whether the strain has a
  // thickness.
  return true;
}

const Vecteur* Loi_maxwell2D_C::d_Rapport_epaisseur(SaveResul*) const
{
  // The vector stays owned by the law and is overwritten by the next implicit computation, so it
  // describes the last point computed, whatever record is passed.
  return d_rapport_valide_ ? &d_rapport_ : nullptr;
}

bool Loi_maxwell2D_C::Almansi() const
{
  // Every other deformation type takes the logarithmic formulas. Rapport, Pas and
  // Calcul_DsigmaHH_tdt all branch on this test, so the strain that is stored and the way it is
  // read back agree.
  return type_de_deformation == DEFORMATION_STANDART || type_de_deformation == DEFORMATION_POUTRE_PLAQUE_STANDART;
}

void Loi_maxwell2D_C::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  Ajoute_grandeur_scalaire(liTQ, DEF_EPAISSEUR, EPS11);
  Ajoute_grandeur_scalaire(liTQ, D_EPAISSEUR, EPS11);
}

void Loi_maxwell2D_C::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                            std::list<int>& decal) const
{
  const SaveResul_Loi_maxwell2D_C& rec = dynamic_cast<const SaveResul_Loi_maxwell2D_C&>(*s);
  Remplit_scalaires(liTQ, decal, [&rec](EnumTypeQuelconque e, double& v) {
    switch (e)
    {
      case DEF_EPAISSEUR: v = rec.eps33; return true;
      case D_EPAISSEUR: v = rec.Deps33; return true;
      // Returning false marks a quantity this law does not supply; v is then left as it was.
      default: return false;
    }
  });
}

// ------------------------------------------------------------------ computations

void Loi_maxwell2D_C::Pas(SaveResul_Loi_maxwell2D_C& rec, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                          TenseurBB& gijBB_t, TenseurBB& epsBB_tdt, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                          TenseurHH& sigHH_tdt, bool derivees)
{
  Transport(2, sigHH_t, gijBB_t, gijBB_tdt, gijHH_tdt, 0.);
  // First kinematics with zero thickness rate and strain, so that the traces read below are those
  // of the plane alone. The thickness terms are added explicitly in the equations for sigma33.
  Cinematique(2, DepsBB, epsBB_tdt, 0., 0.);
  Pas_de_temps();
  const double trD = trD_, trE = trEps_, trS = Trace(sigBH_);
  Mat s;
  // sigHH_tdt is an input as well: its value on entry gives the mean stress P, and it is
  // overwritten only at the end. The sum is divided by 3 although only the plane contributes,
  // sigma33 being zero.
  Copie(2, s, sigHH_tdt);
  const double P = Contracte(2, gB_, s) / 3.;
  pas_nul_ = std::fabs(dt_) < ConstMath::trespetit;
  // The factors take the deviators of the 3D state, the thickness strain and its rate
  // included, which they change in turn: both are solved together, from the values at t.
  const bool facteurs = depend_de_D != 0 || depend_de_Eps != 0 || depend_cristalinite;
  Mat Dp, Ep, D0, E0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      Dp[i][j] = D_[i][j];
      Ep[i][j] = eps_[i][j];
    }
  // The first pass starts from the thickness values at t, not from those of an earlier trial, so
  // the result does not depend on previous calls for the same step.
  double D33 = rec.Deps33_t, e33 = rec.eps33_t;
  const int passes_maxi = 100;
  // Fixed-point loop: each pass computes the factors from the last D33 and eps33, then solves the
  // thickness again with the new coefficients.
  for (int passe = 1;; ++passe)
  {
    Dp[2][2] = D33;
    Ep[2][2] = e33;
    Deviateur(D0, Dp, trD + D33);
    Deviateur(E0, Ep, trE + e33);
    Facteurs(3, D0, E0, derivees);
    Parametres(P);
    if (pas_nul_)
    {
      // no time for any flow: the thickness and the transported stress stay
      rec.Deps33 = rec.Deps33_t;
      rec.eps33 = rec.eps33_t;
      break;
    }
    beta_ = ad_;
    // dt K3 and mu_p combine like springs in series: with both equal to 2, beta_p is 4 / 4 = 1.
    // The value is used only when existe_mu_p holds.
    beta_p_ = dt_ * K3_ * mupe_ / (dt_ * K3_ + mupe_);
    if (Almansi())
    {
      // 3 sigma33 = beta (2 D33 - trD - trS / (G2 dt)) + [beta_p (trS / (K3 dt) + trD + D33)
      // or K3 (trE + eps33)], linear in u = (h0/h)^2 through D33 and eps33
      ht2_ = 1. / (1. - 2. * rec.eps33_t);
      double u;
      if (existe_mu_p)
      {
        const double N = (beta_ - beta_p_) * trD + (beta_ / (G2_ * dt_) - beta_p_ / (K3_ * dt_)) * trS;
        // From D33 = N / (2 beta + beta_p) and 1 - 2 dt D33 = ht2 u. With no strain rate and no
        // stress N is 0, u = 1 / ht2, and the thickness of t is kept.
        u = (1. - 2. * dt_ * N / (2. * beta_ + beta_p_)) / ht2_;
      }
      else
        u = (beta_ * (rdt_ - trD - trS / (G2_ * dt_)) + K3_ * (trE + 0.5)) / (beta_ * ht2_ * rdt_ + 0.5 * K3_);
      rec.Deps33 = 0.5 * (1. - ht2_ * u) * rdt_;
      rec.eps33 = 0.5 * (1. - u);
    }
    else
    {
      // the logarithmic measure (the only other one a law takes): eps33 = ln(h/h0) =
      // eps33(t) - w/2 and D33 = (1 - v) / (2 dt), v = exp(w) = (h_t/h)^2; with mu_p sigma33
      // is linear in D33, otherwise
      // beta ((1 - v)/dt - trD - trS / (G2 dt)) + K3 (trE + eps33) = 0, decreasing and concave in w
      double w;
      if (existe_mu_p)
      {
        const double d33 =
            ((beta_ - beta_p_) * trD + (beta_ / (G2_ * dt_) - beta_p_ / (K3_ * dt_)) * trS) / (2. * beta_ + beta_p_);
        // v is a squared ratio of thicknesses and must be positive. With dt = 0.1, d33 = 2 gives v
        // = 0.6 and eps33 grows by -ln(0.6) / 2, about 0.255; d33 = 6 gives v = -0.2, which no
        // thickness can match, and the step fails.
        const double v = 1. - 2. * dt_ * d33;
        if (!(v > 0.))
        {
          if (Permet_affichage() > 0)
            std::cout << "\n MAXWELL2D_C: epaisseur non positive (D33 dt= " << d33 * dt_ << "), la loi est en echec ";
          throw ErrNonConvergence_loiDeComportement();
        }
        w = std::log(v);
      }
      else
      {
        // The part of the equation that does not depend on w, so that the root sought is that of
        // g(w) = a - beta v / dt - K3 w / 2.
        const double a = beta_ * (rdt_ - trD - trS / (G2_ * dt_)) + K3_ * (trE + rec.eps33_t);
        w = 0.;
        bool converge = false;
        for (int k = 0; k < 60 && !converge; ++k)
        {
          const double v = std::exp(w);
          const double g = a - beta_ * rdt_ * v - 0.5 * K3_ * w;
          // Newton step, the divisor being minus the slope of g. As g is decreasing and concave,
          // the first step lands at or beyond the root and the following ones come back to it from
          // one side.
          const double dw = g / (beta_ * rdt_ * v + 0.5 * K3_);
          w += dw;
          converge = std::fabs(dw) <= 1.e-13 * (1. + std::fabs(w));
        }
        // An overflow of exp(w) turns the step into NaN, which never meets the convergence test,
        // so it ends here too.
        if (!converge || !std::isfinite(w))
        {
          if (Permet_affichage() > 0)
            std::cout << "\n MAXWELL2D_C: pas de convergence sur l'epaisseur, la loi est en echec ";
          throw ErrNonConvergence_loiDeComportement();
        }
      }
      // Kept for the tangent, which needs the ratio at the converged w.
      v_ = std::exp(w);
      rec.Deps33 = 0.5 * (1. - v_) * rdt_;
      rec.eps33 = rec.eps33_t - 0.5 * w;
    }
    // Without these factors the coefficients do not depend on the thickness, and a single pass is
    // exact.
    if (!facteurs)
      break;
    // The change is measured against the strain that fed this pass. With eps33 = 0.1 and a smaller
    // trE, the tolerance is 8 x 2.2e-16 x 1.1, about 2e-15.
    const double ecart = std::fabs(rec.eps33 - e33);
    const double echelle = std::max(std::fabs(rec.eps33), std::fabs(trE));
    D33 = rec.Deps33;
    e33 = rec.eps33;
    // the Almansi form 1/2 (1 - u) holds eps33 to the rounding of 1
    if (ecart <= 8. * DBL_EPSILON * (1. + echelle))
      break;
    if (passe == passes_maxi)
    {
      if (Permet_affichage() > 0 || ParaGlob::NiveauImpression() > 0)
        std::cout << "\n *** Loi_maxwell2D_C: la deformation d'epaisseur et les facteurs ne se stabilisent pas apres "
                  << passes_maxi << " passes";
      // The record may already hold t+dt values from the last pass; those at t are untouched, so
      // TversTdt can restore it.
      throw ErrNonConvergence_loiDeComportement();
    }
  }
  // Second kinematics, now with the thickness terms found above. It has to come before the stress,
  // which would otherwise be computed with zero thickness rate and strain.
  Cinematique(2, DepsBB, epsBB_tdt, rec.Deps33, rec.eps33);
  if (pas_nul_)
    Contrainte_transportee();
  else
    Contrainte();
  Affecte(2, sigHH_tdt, sigHH_);
}

void Loi_maxwell2D_C::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement&, TenseurBB& gijBB_t,
                                     TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB&,
                                     TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>&, double&,
                                     double&, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                     double& module_compressibilite, double&, const Met_abstraite::Expli_t_tdt&)
{
  Liberation liberation(true);
  SaveResul_Loi_maxwell2D_C& rec = Record<SaveResul_Loi_maxwell2D_C>(DepsBB, 2, "Calcul_SigmaHH");
  // Cleared before Pas, so that neither an explicit computation nor an exception leaves
  // derivatives of an earlier step on offer.
  d_rapport_valide_ = false;
  Pas(rec, sigHH_t, DepsBB, gijBB_t, epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, false);
  // Over a vanishing step the energies of t are carried over unchanged.
  if (pas_nul_)
    energ = energ_t;
  else
    Energies(energ, energ_t);
  module_compressibilite = module_K_;
}

void Loi_maxwell2D_C::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&,
                                          TenseurBB& gijBB_t, TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&,
                                          Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
                                          TenseurBB&, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                          Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                          double&, double&, Vecteur&, TenseurHH& sigHH_tdt,
                                          Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                          const EnergieMeca& energ_t, double& module_compressibilite, double&,
                                          const Met_abstraite::Impli&)
{
  Liberation liberation(true);
  SaveResul_Loi_maxwell2D_C& rec = Record<SaveResul_Loi_maxwell2D_C>(DepsBB, 2, "Calcul_DsigmaHH_tdt");
  const int nbddl = Verifie_ddl(tab_ddl, d_epsBB, d_gijBB_tdt, d_gijHH_tdt, d_sigHH, "::Calcul_SDsigmaHH_tdt");
  d_rapport_valide_ = false;
  Pas(rec, sigHH_t, DepsBB, gijBB_t, epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, true);
  // d(h/h0) = dr/deps33 d eps33, with the variations of eps33 of the closed form
  if (d_rapport_.Taille() != nbddl)
    d_rapport_.Change_taille(nbddl);
  // Taken after Pas, at the new eps33; one slope serves all degrees of freedom.
  double rapport = 0., dr_de = 0.;
  Rapport(rec.eps33, rapport, dr_de);
  Mat deps, dv, dgB, dgH, dsig, t1, dst;
  for (int r = 1; r <= nbddl; ++r)
  {
    Copie(2, deps, *d_epsBB(r));
    Copie(2, dgB, *d_gijBB_tdt(r));
    Copie(2, dgH, *d_gijHH_tdt(r));
    Variation_vitesse(dgB, dv);
    Variation_transport(dgB, dgH, dst);
    if (pas_nul_)
    {
      // the transported stress raised with the metric at t+dt
      Produit(dsig, dgH, sig_);
      Mat a;
      // When only the deviator is kept, a third of the trace leaves the diagonal: a diagonal of
      // (3, 0, 0) becomes (2, -1, -1).
      const double dtr = Trace(dst);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          a[i][j] = seule_deviatorique ? dst[i][j] - (i == j ? dtr / 3. : 0.) : dst[i][j];
      Produit(t1, gH_, a);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          dsig[i][j] += t1[i][j];
      d_rapport_(r) = 0.;  // the thickness of t stays
    }
    else
    {
      // the variation of D33 from its closed form, the coefficients held
      Mat dD, dE;
      // The mixed rate is a product with the metric, so its variation has two terms, here and in
      // t1. The strain trace is treated in the same way.
      Produit(dD, dv, gH_);
      Produit(t1, DBB_, dgH);
      Produit(dE, deps, gH_);
      double dtrD = 0., dtrE = 0.;
      for (int i = 0; i < 2; ++i)
      {
        dtrD += dD[i][i] + t1[i][i];
        dtrE += dE[i][i];
      }
      // t1 is reused, which is possible only because its earlier content has already gone into
      // dtrD.
      Produit(t1, epsBB_, dgH);
      dtrE += t1[0][0] + t1[1][1];
      const double dtrS = dst[0][0] + dst[1][1];
      double dD33, deps33;
      if (Almansi())
      {
        double du;
        if (existe_mu_p)
          du = -2. * dt_ * ((beta_ - beta_p_) * dtrD + (beta_ * rdt_ / G2_ - beta_p_ * rdt_ / K3_) * dtrS) /
               ((2. * beta_ + beta_p_) * ht2_);
        else
          du = (K3_ * dtrE - beta_ * (dtrD + rdt_ * dtrS / G2_)) / (beta_ * ht2_ * rdt_ + 0.5 * K3_);
        dD33 = -0.5 * ht2_ * du * rdt_;
        deps33 = -0.5 * du;
      }
      else
      {
        // dw, w = ln((h_t/h)^2)
        double dw;
        if (existe_mu_p)
        {
          dD33 = ((beta_ - beta_p_) * dtrD + (beta_ * rdt_ / G2_ - beta_p_ * rdt_ / K3_) * dtrS) / (2. * beta_ + beta_p_);
          // From w = ln(v) and v = 1 - 2 dt D33, dw = dv / v.
          dw = -2. * dt_ * dD33 / v_;
        }
        else
        {
          // Implicit differentiation of g(w) = 0: the variation of a divided by the same slope as
          // in the Newton step, so no iteration is needed per degree of freedom.
          dw = (K3_ * dtrE - beta_ * (dtrD + rdt_ * dtrS / G2_)) / (beta_ * rdt_ * v_ + 0.5 * K3_);
          dD33 = -0.5 * rdt_ * v_ * dw;
        }
        deps33 = -0.5 * dw;
      }
      Variation(2, deps, dv, dgB, dgH, dD33, deps33, dsig);
      d_rapport_(r) = dr_de * deps33;
    }
    Affecte(2, *d_sigHH(r), dsig);
  }
  // Set only once every entry of d_rapport_ has been filled.
  d_rapport_valide_ = true;
  if (pas_nul_)
    energ = energ_t;
  else
    Energies(energ, energ_t);
  module_compressibilite = module_K_;
}

bool Loi_maxwell2D_C::Deformation_hors_plan(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResul_Loi_maxwell2D_C>(s);
  // Without a record of this law, e33 is left untouched and the caller gets false; the two methods
  // below follow the same rule.
  if (r == nullptr)
    return false;
  e33 = r->eps33;
  return true;
}

bool Loi_maxwell2D_C::Deformation_hors_plan_t(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResul_Loi_maxwell2D_C>(s);
  if (r == nullptr)
    return false;
  e33 = r->eps33_t;
  return true;
}

bool Loi_maxwell2D_C::Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const
{
  const auto* r = Record_de<SaveResul_Loi_maxwell2D_C>(s);
  if (r == nullptr)
    return false;
  e33 = r->eps33;
  e33_t = r->eps33_t;
  return true;
}
