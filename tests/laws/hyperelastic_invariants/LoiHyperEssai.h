/*
 * Evaluates one smooth potential and its hand-written partial derivatives, so that results of the
 * Hyper3D base can be compared with exact figures. The ten operations share no stored state: each
 * takes V from inv and Qeps, with cos3phi where there is one, from its first argument, then fills
 * its answer from W, WV, WQ and the others. A change to a term of W must therefore be carried into
 * every derivative containing it. M() supplies mu to them all, and Garde checks the value imposed
 * at the point when the potential is answered.
 */
#ifndef LOIHYPERESSAI_H
#define LOIHYPERESSAI_H

// A law of the invariant family for the tests of the base, its potential given in closed
// form:
//   w(V, Q, c) = kv/2 (ln V)^2 + mu Q^2 (1 + gam (V - 1)) + eta Q^4 [+ beta Q^3 c with phase]
// Its block: "kv mu" on one record, the family's options after them; or "kv mu" then
// "fin_essai_" on the next record, the options on the record after.

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/UtilLecture.h"
#include "tensors/ordre2/TenseurBB.h"
#include "laws/hyperelastic_invariants/Hyper3D.h"

class LoiHyperEssai : public Hyper3D
{
 public:
  explicit LoiHyperEssai(bool phase = false, double kv_ = 1000., double mu_ = 300.)
      : Hyper3D(RIEN_COMP, CAT_MECANIQUE, phase), kv(kv_), mu(mu_)
  {
  }
  LoiHyperEssai(const LoiHyperEssai&) = default;

  // gam couples volume and deviator: at 0, WQV would vanish. With 0.4 the factor 1 + gam (V - 1)
  // stays positive for every V > 0, e.g. 0.8 at V = 0.5.
  double kv, mu, gam = 0.4, eta = 800., beta = 150.;
  // The default -1 leaves mu in use; 0 counts as imposed, so it reaches the check in Garde instead
  // of falling back to mu.
  double mu_au_point = -1.;  // when >= 0, mu at the point (as from a curve), checked positive
  void Met_sortie_post(int s) { sortie_post = s; }
  // The element computes with a thermal strain of mixed trace 3 a (epsBB_therm = a gijBB).
  void Met_dilatation(double a, const TenseurBB& gijBB)
  {
    // Must come before the loop, which writes through epsBB_therm. The metric is symmetric, so the
    // six components with j <= i determine the strain.
    Tenseurs_thermiques(3);
    dilatation = true;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
        epsBB_therm->Coor(i, j) = a * gijBB(i, j);
  }

  // ---- w and its derivatives
  double M() const { return mu_au_point >= 0. ? mu_au_point : mu; }
  // Needs V > 0 for the logarithm. With the default values, V = 1 and Q = 0.1 give 3 + 0.08 =
  // 3.08; with phase and c = 1, beta adds 0.15.
  double W(double V, double Q, double c) const
  {
    const double L = std::log(V);
    return kv / 2. * L * L + M() * Q * Q * (1. + gam * (V - 1.)) + eta * Q * Q * Q * Q + (avec_phase ? beta * Q * Q * Q * c : 0.);
  }
  // No c here: the eta and beta terms do not contain V.
  double WV(double V, double Q) const { return kv * std::log(V) / V + M() * Q * Q * gam; }
  // Q drops out because the coupling is linear in V. The value is kv at V = 1 and turns negative
  // beyond V = e.
  double WVV(double V, double) const { return kv * (1. - std::log(V)) / (V * V); }
  double WQ(double V, double Q, double c) const
  {
    return 2. * M() * Q * (1. + gam * (V - 1.)) + 4. * eta * Q * Q * Q + (avec_phase ? 3. * beta * Q * Q * c : 0.);
  }
  // Stays non-zero at Q = 0: 2 mu = 600 at V = 1 with the defaults.
  double WQQ(double V, double Q, double c) const
  {
    return 2. * M() * (1. + gam * (V - 1.)) + 12. * eta * Q * Q + (avec_phase ? 6. * beta * Q * c : 0.);
  }
  double WQV(double, double Q) const { return 2. * M() * Q * gam; }
  double Wc(double Q) const { return avec_phase ? beta * Q * Q * Q : 0.; }
  double WQc(double Q) const { return avec_phase ? 3. * beta * Q * Q : 0.; }

  // ---- the ten operations
  double PoGrenoble(const double& Q, const Invariant& inv) override { return Garde(W(inv.V, Q, 0.)); }
  double PoGrenoble(const Invariant0QepsCosphi& a, const Invariant& inv) override
  {
    return Garde(W(inv.V, a.Qeps, a.cos3phi));
  }
  PoGrenoble_V PoGrenoble_et_V(const double& Q, const Invariant& inv) override
  {
    PoGrenoble_V r;
    r.E = Garde(W(inv.V, Q, 0.));
    r.EV = WV(inv.V, Q);
    // Ks is the constant kv, the value of WVV at V = 1, whatever the point's V.
    r.Ks = kv;
    return r;
  }
  PoGrenoble_V PoGrenoble_et_V(const Invariant0QepsCosphi& a, const Invariant& inv) override
  {
    // Only E depends on the phase, so EV and Ks are kept from the phase-free overload, which has
    // already run Garde on the same mu.
    PoGrenoble_V r = PoGrenoble_et_V(a.Qeps, inv);
    r.E = W(inv.V, a.Qeps, a.cos3phi);
    return r;
  }
  PoGrenoble_VV PoGrenoble_et_VV(const double& Q, const Invariant& inv) override
  {
    PoGrenoble_VV r;
    r.E = Garde(W(inv.V, Q, 0.));
    r.EV = WV(inv.V, Q);
    r.EVV = WVV(inv.V, Q);
    r.Ks = kv;
    return r;
  }
  PoGrenoble_VV PoGrenoble_et_VV(const Invariant0QepsCosphi& a, const Invariant& inv) override
  {
    PoGrenoble_VV r = PoGrenoble_et_VV(a.Qeps, inv);
    r.E = W(inv.V, a.Qeps, a.cos3phi);
    return r;
  }
  PoGrenobleSansPhaseSansVar PoGrenoble(const InvariantQeps& a, const Invariant& inv) override
  {
    PoGrenobleSansPhaseSansVar r;
    // Passing c = 0 removes the beta term from E and EQ even for a law built with phase.
    r.E = Garde(W(inv.V, a.Qeps, 0.));
    r.EV = WV(inv.V, a.Qeps);
    r.EQ = WQ(inv.V, a.Qeps, 0.);
    r.Ks = kv;
    return r;
  }
  PoGrenobleAvecPhaseSansVar PoGrenoblePhase(const InvariantQepsCosphi& a, const Invariant& inv) override
  {
    PoGrenobleAvecPhaseSansVar r;
    r.E = Garde(W(inv.V, a.Qeps, a.cos3phi));
    r.EV = WV(inv.V, a.Qeps);
    r.EQ = WQ(inv.V, a.Qeps, a.cos3phi);
    r.Ecos3phi = Wc(a.Qeps);
    r.Ks = kv;
    return r;
  }
  PoGrenobleSansPhaseAvecVar PoGrenoble_et_var(const Invariant2Qeps& a, const Invariant& inv) override
  {
    PoGrenobleSansPhaseAvecVar r;
    const double V = inv.V, Q = a.Qeps;
    r.E = Garde(W(V, Q, 0.));
    r.EV = WV(V, Q);
    r.EQ = WQ(V, Q, 0.);
    r.EVV = WVV(V, Q);
    r.EQV = WQV(V, Q);
    r.EQQ = WQQ(V, Q, 0.);
    r.Ks = kv;
    return r;
  }
  PoGrenobleAvecPhaseAvecVar PoGrenoblePhase_et_var(const Invariant2QepsCosphi& a, const Invariant& inv) override
  {
    PoGrenobleAvecPhaseAvecVar r;
    const double V = inv.V, Q = a.Qeps, c = a.cos3phi;
    r.E = Garde(W(V, Q, c));
    r.EV = WV(V, Q);
    r.EQ = WQ(V, Q, c);
    r.Ecos3phi = Wc(Q);
    r.EVV = WVV(V, Q);
    r.EQV = WQV(V, Q);
    r.EQQ = WQQ(V, Q, c);
    // Zero because the beta term has no V; Ecos3phi2 is zero because that term is linear in c.
    r.EVcos3phi = 0.;
    r.EQcos3phi = WQc(Q);
    r.Ecos3phi2 = 0.;
    r.Ks = kv;
    return r;
  }

  // ---- the rest of a law
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override
  {
    *entreePrinc->flot_donnee >> kv >> mu;
    // The marker is sought on the record holding kv and mu, and must follow them, since the next
    // word is consumed as the marker. The first word of the following record is then consumed
    // without being compared with anything.
    if (entreePrinc->ligne_filtree.find("suite_essai_") != std::string::npos)
    {
      std::string mot;
      *entreePrinc->flot_donnee >> mot;
      entreePrinc->NouvelleDonnee();  // the closing record
      *entreePrinc->flot_donnee >> mot;
      Lecture_fin_bloc(entreePrinc, lesCourbes1D, lesFonctionsnD, false);
    }
    else
      Lecture_fin_bloc(entreePrinc, lesCourbes1D, lesFonctionsnD, true);
  }
  void Affiche() const override { std::cout << "\n loi essai kv= " << kv << " mu= " << mu << " "; }
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override
  {
    if (cas == 1)
      sort << " ESSAI kv= " << kv << " mu= " << mu;
    // Written for every cas, after kv and mu when cas is 1; the reading must keep this order. gam,
    // eta, beta and mu_au_point are not written here.
    Ecriture_para_specifiques(sort, cas);
  }
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override
  {
    std::string mot;
    // Skips "ESSAI" and "kv=", then "mu=": adding or removing a word in the writing shifts this
    // sequence.
    if (cas == 1)
      ent >> mot >> mot >> kv >> mot >> mu;
    Lecture_para_specifiques(ent, cas);
  }
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override { Info_commande_LoisDeComp_hyper3D(entreePrinc); }
  double HsurH0(SaveResul*) const override { return ConstMath::tresgrand; }
  // The copy also carries gam, eta, beta and mu_au_point; the caller owns it.
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiHyperEssai(*this); }

 private:
  // mu at the point must stay positive (the guard of the laws' divided parameters)
  double Garde(double w) const
  {
    // Returns w unchanged. With nothing imposed, mu itself is not checked.
    if (mu_au_point >= 0.)
      Verifie_positif(mu_au_point, "mu");
    return w;
  }
};

#endif
