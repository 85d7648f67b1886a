#ifndef BULKESSAI_H
#define BULKESSAI_H

// What the tests of the volumetric laws share: registry curves, a law read from its block
// by its own reader, a law whose temperature in force is set by hand, and the closed form
// of the ISOHYPERBULK3 potential.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DeformationVide.h"
#include "FichierCourbes.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "KvTestSupport.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyperelastic_invariants/IsoHyperBulk3.h"
#include "laws/hyperelastic_invariants/IsoHyperBulk_gene.h"

namespace {

// cT: f(T) = 1 + T/100; deux: g = 2; gV: g(V) = 1 + V/2 + V^2/4; cW: omega(V) = 160000
// (ln V)^2 / 6 with its two derivatives; cW2: omega(V) = (V - 1)^2 + (V - 1)^3; courbe2
// (the name the help templates use): (V - 1)^2.
const char* const courbes_bulk =
    "les_courbes_1D\n"
    "cT COURBEPOLYNOMIALE\n  debut_coef= 1. 0.01 fin_coef\n"
    "deux COURBEPOLYNOMIALE\n  debut_coef= 2. fin_coef\n"
    "courbe2 COURBEPOLYNOMIALE\n  debut_coef= 1. -2. 1. fin_coef\n"
    "gV COURBEPOLYNOMIALE\n  debut_coef= 1. 0.5 0.25 fin_coef\n"
    "cW COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n"
    "  f(x)= 160000*ln(x)^2/6\n"
    "  f'(x)= 160000*ln(x)/(3*x)\n"
    "  f\"(x)= 160000*(1-ln(x))/(3*x^2)\n"
    "  fin_parametres_courbe_expression_litterale_\n"
    "cW2 COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n"
    "  f(x)= (x-1)^2+(x-1)^3\n"
    "  f'(x)= 2*(x-1)+3*(x-1)^2\n"
    "  f\"(x)= 2+6*(x-1)\n"
    "  fin_parametres_courbe_expression_litterale_\n";

// The law of the tests with its temperature in force set by hand.
template <class L>
class BulkAvecTemperature : public L
{
 public:
  void Temperature(double T)
  {
    this->temperature_tdt = T;
    this->temperature = &this->temperature_tdt;
  }
};

// A command file holding the curves above, then "materiaux", "m <cle>", the block and
// the records suite; the reader stands on the block's first record.
struct DonneesBulk
{
  DonneesBulk(const std::string& cle, const std::string& bloc, const std::string& suite = "suite_du_fichier\n")
      : f(std::string(courbes_bulk) + "materiaux\nm " + cle + "\n" + bloc + suite + "fin_du_fichier\n")
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("m " + cle) == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi; returns what was printed.
  template <class L>
  std::string Lit(L& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  // The current record once the law is read.
  const std::string& Record() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// A strain object the equivalent moduli receive (they do not use it).
using DefVideBulk = kvtest::DeformationVide;

// The ISOHYPERBULK3 potential of K without curves and its derivatives, in closed form.
struct BulkForme
{
  double E, EV, EVV, Ks;
};
inline BulkForme Bulk3Forme(double K, double V)
{
  const double L = std::log(V);
  const double L1 = std::log(1. + 1e-7);
  return {K * L * L / 6., K * L / (3. * V), K * (1. - L) / (3. * V * V),
          L > 1e-7 ? K / 3. * (1. + L / 2.) : K / 3. * (1. + L1 / 2.)};
}

}  // namespace

#endif
