#ifndef NEWTONESSAI_H
#define NEWTONESSAI_H

// What the Newton law tests share: the time of the calculation, a command file with the
// curves "lin" (1 + 2T) and "deux" (2) and a law block, and the 3D point whose strain rate
// follows its strain, D = (eps - eps_t)/dt.

#include <gtest/gtest.h>

#include <string>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "control/ParaAlgoControle.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/LesReferences.h"

namespace {

// The time and time increment of the calculation, restored on leaving.
struct TempsNewton
{
  TempsNewton(double t, double dt) { pa.Modif_temps(t, dt); }
  ~TempsNewton() { pa.Modif_temps(0., 0.); }
  ParaAlgoControle pa;
};

struct DonneesNewton
{
  DonneesNewton(const std::string& loi, const std::string& bloc)
      : f("les_courbes_1D\nlin COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n"
          "deux COURBEPOLYNOMIALE\n debut_coef= 2. fin_coef\nmateriaux\nmat " +
          loi + "\n" + bloc + "suite\n")
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("materiaux") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  std::string Lit(Loi_comp_abstraite& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// The 3D point with D = (eps - eps_t) / dt, eps_t the strain of its first state.
struct PointVitesse : kvtest::PointMetriqueEssai
{
  PointVitesse(const kvtest::Mat3& G_, const kvtest::Mat3& g_, double dt_) : PointMetriqueEssai(G_, g_), dt(dt_)
  {
    eps0 = epsBB;
    Vitesse();
  }
  void Bouge(int r, double h)
  {
    PointMetriqueEssai::Bouge(r, h);
    Vitesse();
  }
  void Vitesse()
  {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) DepsBB.Coor(i, j) = (epsBB(i, j) - eps0(i, j)) / dt;
  }
  Tenseur3BB eps0;
  double dt;
};

}  // namespace

#endif
