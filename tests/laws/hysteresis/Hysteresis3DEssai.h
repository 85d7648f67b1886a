#ifndef HYSTERESIS3DESSAI_H
#define HYSTERESIS3DESSAI_H

// What the tests of HYSTERESIS_3D share: a law read from the data of its block, a point of
// orthonormal metric whose strain increment the test imposes (small strains: the metric
// does not move), the deviatoric paths and the closed forms of the rate rule along a
// proportional path.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hysteresis/Hysteresis3D.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

const kvtest::Mat3 I3_h3d = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The law with its temperatures set by hand, as the element's driver does.
struct Hysteresis3DEssai : Hysteresis3D
{
  void Temperature(double T)
  {
    temperature_0 = temperature_t = temperature_tdt = T;
    temperature = &temperature_tdt;
    RepercuteChangeTemperature(TEMPS_tdt);
  }
};

// A law read from the records of its block (the records after the keyword).
struct LoiH3DLue
{
  explicit LoiH3DLue(const std::string& donnees) : f(donnees + "fin_des_donnees\n") {}
  // Reads the block; returns what was printed.
  std::string Lit()
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  Hysteresis3DEssai loi;
};

// A point of one law: its record, the metric of the identity, the strain imposed step by
// step (the increment in delta_epsBB, the total in epsBB).
struct PointH3D
{
  explicit PointH3D(Hysteresis3D& l) : loi(l), p(I3_h3d, I3_h3d), save(l.New_et_Initialise())
  {
    loi.IndiqueSaveResult(save.get());
  }
  // The stress after the increment d (symmetric, given by its 3 x 3 components), not committed.
  const Tenseur3HH& Essai(const kvtest::Mat3& d)
  {
    loi.IndiqueSaveResult(save.get());
    save->TversTdt();
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        p.delta_epsBB.Coor(i, j) = d[i - 1][j - 1];
        p.epsBB.Coor(i, j) = eps[i - 1][j - 1] + d[i - 1][j - 1];
      }
    kvtest::SigmaLoi(loi, p, sig, energ, K, G, energ_t);
    return sig;
  }
  // One step: the stress after d, committed.
  const Tenseur3HH& Pas(const kvtest::Mat3& d)
  {
    Essai(d);
    save->TdtversT();
    energ_t = energ;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) eps[i][j] += d[i][j];
    return sig;
  }
  Hysteresis3D::SaveResulHysteresis3D& Etat() { return static_cast<Hysteresis3D::SaveResulHysteresis3D&>(*save); }

  Hysteresis3D& loi;
  kvtest::PointMetriqueEssai p;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> save;
  kvtest::Mat3 eps{};
  Tenseur3HH sig;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

// Simple shear increment of deviatoric norm de: eps_12 = eps_21 = de / sqrt(2).
inline kvtest::Mat3 Cisaillement(double de)
{
  kvtest::Mat3 d{};
  d[0][1] = d[1][0] = de / std::sqrt(2.);
  return d;
}
// Deviatoric tension increment of norm de: diag(2, -1, -1) de / sqrt(6).
inline kvtest::Mat3 Traction(double de)
{
  kvtest::Mat3 d{};
  d[0][0] = 2. * de / std::sqrt(6.);
  d[1][1] = d[2][2] = -de / std::sqrt(6.);
  return d;
}
// Norm of a stress tensor of the orthonormal point, and its signed shear component.
inline double NormeH3D(const Tenseur3HH& s)
{
  double x = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) x += s(i, j) * s(i, j);
  return std::sqrt(x);
}
inline double TraceH3D(const Tenseur3HH& s) { return s(1, 1) + s(2, 2) + s(3, 3); }

// Closed form of the norm of sigma - sigma_R along a proportional path at a deviatoric
// strain distance e from the reference: w = 1 on first loading, 2 after a reversal.
inline double FormeFermee(double np, double mu, double Q0, double w, double e)
{
  if (np == 1.)
    return w * Q0 * (1. - std::exp(-2. * mu * e / (w * Q0)));
  return w * Q0 * std::tanh(2. * mu * e / (w * Q0));  // np = 2
}

}  // namespace

#endif
