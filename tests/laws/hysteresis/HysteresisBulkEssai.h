#ifndef HYSTERESISBULKESSAI_H
#define HYSTERESISBULKESSAI_H

// What the tests of the spherical hysteresis law share: a law read from its block, a point
// in pure dilatation (volume ratio V = J/J0 at t+dt, J_t/J0 at t) with its three metric
// records, the three entries on it, a path of volume ratios committed increment by
// increment, and the closed forms of the rate rule for np = 1.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeformationVide.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointHyperEssai.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hysteresis/Hysteresis_bulk.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using SaveHB = Hysteresis_bulk::SaveResulHysteresis_bulk;

// cT: np(T) = 1 + T/100.
const char* const hb_courbes = "les_courbes_1D\ncT COURBEPOLYNOMIALE\n  debut_coef= 1. 0.01 fin_coef\n";

// A command file holding the curve above, then "materiaux", "m HYSTERESIS_BULK", the block
// and the records suite; the reader stands on the block's first record.
struct DonneesHB
{
  explicit DonneesHB(const std::string& bloc, const std::string& suite = "suite_du_fichier\n")
      : f(std::string(hb_courbes) + "materiaux\nm HYSTERESIS_BULK\n" + bloc + suite + "fin_du_fichier\n")
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("m HYSTERESIS_BULK") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi; returns what was printed.
  std::string Lit(Hysteresis_bulk& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  const std::string& Record() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// The law of a block (np 1, mu 1000, Qzero 200 and the settings given).
inline std::unique_ptr<Hysteresis_bulk> LoiHB(const std::string& reglages = "", const std::string& para =
                                                                                     "np= 1. mu= 1000. Qzero= 200.")
{
  auto loi = std::make_unique<Hysteresis_bulk>();
  const std::string bloc = reglages.empty()
                               ? " " + para + "\n"
                               : " " + para + " avec_parametres_de_reglage_\n " + reglages +
                                     "\n fin_parametres_reglage_Hysteresis_\n";
  DonneesHB d(bloc);
  d.Lit(*loi);
  return loi;
}

// A point of initial base G whose volume ratio goes from Vt to V by a pure dilatation
// (F = V^(1/3) I); the Jacobians at 0, t and t+dt in the three records.
class PointHB : public PointHyper
{
 public:
  PointHB(double Vt, double V, const kvtest::Mat3& G_ = G_biais) : PointHyper(G_, GradientH(dilatation, V))
  {
    jacobien_t = Vt * jacobien_0;
    for (auto* j : {&ex.jacobien_t, &ex_expli.jacobien_t, &ex_umat.jacobien_t})
      *j = &jacobien_t;
    ex.jacobien_tdt = ex_expli.jacobien_tdt = ex_umat.jacobien_tdt = &jacobien;
    ex.jacobien_0 = ex_expli.jacobien_0 = &jacobien_0;
    ex_umat.gijHH_tdt = &gijHH;
  }
  double jacobien_t = 1.;
};

// The three entries.
enum EntreeHB { hb_explicite, hb_implicite, hb_umat };
inline const char* NomEntreeHB(EntreeHB e)
{
  static const char* const n[] = {"explicite", "implicite", "umat"};
  return n[e];
}

// One computation at p with the record s made current; the stress in sig, the tangent of
// the umat entry in D (zeroed first).
inline void CalculHB(Hysteresis_bulk& loi, SaveHB& s, PointHB& p, EntreeHB e, Tenseur3HH& sig, Tenseur3HHHH& D)
{
  loi.IndiqueSaveResult(&s);
  EnergieMeca energ;
  double K = 0., G = 0.;
  switch (e)
  {
    case hb_explicite:
      kvtest::SigmaLoi(loi, p, sig, energ, K, G);
      break;
    case hb_implicite:
      kvtest::DSigmaLoi(loi, p, energ, K, G);
      sig = p.sigHH;
      break;
    case hb_umat:
      D.Inita(0.);
      kvtest::DSigmaDepsLoi(loi, p, sig, D, energ, K, G);
      break;
  }
}

// MPr of a spherical stress sig = MPr g^ij at p.
inline double MPrHB(const PointHB& p, const Tenseur3HH& sig) { return sig(1, 1) / p.gijHH(1, 1); }

// Runs the path of volume ratios V(1..n) from the record's state at ratio Vdebut,
// committing each increment; returns MPr at each step.
inline std::vector<double> CheminHB(Hysteresis_bulk& loi, SaveHB& s, double Vdebut, const std::vector<double>& Vs,
                                    EntreeHB e = hb_explicite)
{
  std::vector<double> r;
  double Vt = Vdebut;
  Tenseur3HH sig;
  Tenseur3HHHH D;
  for (double V : Vs)
  {
    PointHB p(Vt, V);
    CalculHB(loi, s, p, e, sig, D);
    r.push_back(MPrHB(p, sig));
    s.TdtversT();
    Vt = V;
  }
  return r;
}

// Equal steps of dV from a to b (b reached), a excluded.
inline std::vector<double> PasHB(double a, double b, double dV)
{
  std::vector<double> v;
  const int n = static_cast<int>(std::lround(std::fabs(b - a) / dV));
  for (int k = 1; k <= n; ++k)
    v.push_back(a + (b - a) * k / n);
  return v;
}

// Closed forms of the rate rule dMPr/dV = 2 mu (1 - |MPr - MPr_R| / (w' Q0)) (np = 1),
// V measured as the relative volume change.
inline double PremiereChargeHB(double mu, double Q0, double V)
{
  return (V >= 0. ? 1. : -1.) * Q0 * (1. - std::exp(-2. * mu * std::fabs(V) / Q0));
}
inline double BrancheHB(double mu, double Q0, double V, double VR, double MPrR)
{
  return MPrR + (V >= VR ? 1. : -1.) * 2. * Q0 * (1. - std::exp(-mu * std::fabs(V - VR) / Q0));
}

// The committed reversal values of a record, newest first.
inline std::vector<double> MemoireHB(const SaveHB& s) { return std::vector<double>(s.MPr_R.begin(), s.MPr_R.end()); }

}  // namespace

#endif
