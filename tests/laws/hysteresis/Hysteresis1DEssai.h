#ifndef HYSTERESIS1DESSAI_H
#define HYSTERESIS1DESSAI_H

// A point of a bar driven by the 1D hysteresis law: a law read from its block, its point
// record, mixed strain increments applied one by one (identity metric, so the mixed and
// covariant components agree), and the closed form of the rate rule with its memory
// (Masing rules) in strain space, as an independent oracle.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <limits>
#include <vector>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssaiN.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hysteresis/Hysteresis1D.h"
#include "tensors/ordre2/Tenseur1HH.h"

namespace h1d_essai {

using Point1 = kvtest::PointMetriqueEssaiN<1>;

// A command file (curves first when given), then the law's block; the reader stands on
// the record after the keyword.
struct DonneesH1D
{
  DonneesH1D(const std::string& bloc, const std::string& courbes_txt = "")
      : f(courbes_txt + "materiaux\nmat HYSTERESIS_1D\n" + bloc + "suite_des_donnees\n")
  {
    kvtest::CaptureCout([&] {
      if (!courbes_txt.empty())
        courbes.Lecture(*f.lecteur);
    });
    while (f.lecteur->ligne_filtree.find(" HYSTERESIS_1D") == std::string::npos &&
           f.lecteur->ligne_filtree.find("HYSTERESIS_1D") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi; returns what was printed.
  std::string Lit(Hysteresis1D& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// The law of the block "np= .. mu= .. Qzero= .." with an optional settings block.
inline std::unique_ptr<Hysteresis1D> LoiH1D(double np, double mu, double Q0, const std::string& reglages = "")
{
  std::ostringstream bloc;
  bloc.precision(17);
  bloc << " np= " << np << " mu= " << mu << " Qzero= " << Q0;
  if (!reglages.empty())
    bloc << " avec_parametres_de_reglage_\n" << reglages << "\n fin_parametres_reglage_Hysteresis_";
  bloc << "\n";
  DonneesH1D d(bloc.str());
  auto loi = std::make_unique<Hysteresis1D>();
  d.Lit(*loi);
  return loi;
}

// One point of a bar under the law: increments of the mixed strain, committed one by one.
class BarreH1D
{
 public:
  explicit BarreH1D(Hysteresis1D& l) : loi(l), rec(l.New_et_Initialise()), p({{{1.}}}, {{{1.}}}) {}

  // One increment deps, explicit or implicit computation, committed; the stress at its end.
  double Increment(double deps, bool implicite = false)
  {
    Calcule(deps, implicite);
    rec->TdtversT();
    eps += deps;
    return sigma;
  }
  // The computation of an increment without its commit.
  double Calcule(double deps, bool implicite = false)
  {
    loi.IndiqueSaveResult(rec.get());
    p.delta_epsBB.Coor(1, 1) = deps;
    p.epsBB.Coor(1, 1) = eps + deps;
    if (implicite)
    {
      kvtest::DSigmaLoi(loi, p);
      sigma = p.sigHH(1, 1);
      tangente = p.d_sigHH(1)->operator()(1, 1);
    }
    else
    {
      Tenseur1HH sig;
      kvtest::SigmaLoi(loi, p, sig);
      sigma = sig(1, 1);
    }
    return sigma;
  }
  Hysteresis1D::SaveResulHysteresis1D& Rec() { return *static_cast<Hysteresis1D::SaveResulHysteresis1D*>(rec.get()); }

  Hysteresis1D& loi;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec;
  Point1 p;
  double eps = 0.;       // mixed strain committed
  double sigma = 0.;     // stress of the last computation
  double tangente = 0.;  // d sigma^11 / d dof of the last implicit computation
};

// Closed form of the rate rule dsigma/deps = 2 mu (1 - (Q / (Q0 w'))^np) for np = 1
// (exponential) and np = 2 (tanh), with the memory of turning points: a branch from the
// newest turning point closes when the strain reaches the turning point before it (the
// loop and its two ends are forgotten); the first branch from the first-loading curve
// closes at the mirror point of its turning point.
class FormeFermee
{
 public:
  FormeFermee(double np_, double mu_, double Q0_) : np(np_), mu(mu_), Q0(Q0_) {}

  double phi(double x) const { return np == 1. ? 1. - std::exp(-x) : std::tanh(x); }
  // The stress at strain e on the current branch.
  double Sigma(double e) const
  {
    if (pile.empty())
      return (e >= 0. ? 1. : -1.) * Q0 * phi(2. * mu * std::fabs(e) / Q0);
    const Point& r = pile.back();
    const double s = (e >= r.e) ? 1. : -1.;
    return r.s + s * 2. * Q0 * phi(mu * std::fabs(e - r.e) / Q0);
  }
  // Moves the strain from eps to e (monotonic), closing the loops met on the way.
  void Va(double e)
  {
    const double dir = (e >= eps) ? 1. : -1.;
    if (a_bouge && dir != sens)
      pile.push_back({eps, Sigma(eps)});  // a turning point
    sens = dir;
    a_bouge = true;
    while (!pile.empty())
    {
      const bool deux = pile.size() >= 2;
      const double fin = deux ? pile[pile.size() - 2].e : -pile.back().e;
      if ((e - fin) * dir < 0.)
        break;
      pile.pop_back();
      if (deux)
        pile.pop_back();
    }
    eps = e;
  }
  size_t Profondeur() const { return pile.size(); }

 private:
  struct Point
  {
    double e, s;
  };
  double np, mu, Q0;
  std::vector<Point> pile;
  double eps = 0., sens = 1.;
  bool a_bouge = false;
};

// Drives the point and the closed form from the committed strain to each turning point
// in turn, by increments of at most pas; f(e, sigma of the law, closed form) after each.
template <class F>
void Parcours(BarreH1D& b, FormeFermee& ff, const std::vector<double>& sommets, double pas, bool implicite, F f)
{
  for (double cible : sommets)
  {
    const int n = static_cast<int>(std::ceil(std::fabs(cible - b.eps) / pas - 1e-9));
    const double d = (cible - b.eps) / n;
    for (int k = 0; k < n; ++k)
    {
      const double s = b.Increment(d, implicite);
      ff.Va(b.eps);
      f(b.eps, s, ff.Sigma(b.eps));
    }
  }
}

}  // namespace h1d_essai

#endif
