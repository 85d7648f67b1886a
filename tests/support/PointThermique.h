#ifndef POINTTHERMIQUE_H
#define POINTTHERMIQUE_H

// Fixtures of the thermal law tests: an 8-node hexahedron whose nodes carry TEMP, with
// its strain object at its first integration point, the time variables of a running
// algorithm, and a command file read from a block (after optional 1D curves).

#include <memory>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "points/EnergieThermi.h"
#include "points/PtIntegThermiInterne.h"
#include "reference_elements/GeomHexalin.h"

namespace thermotest {

// A 3D problem and time variables with the increment dt (t = 1).
struct Probleme
{
  explicit Probleme(double dt = 0.1)
    : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr)
  {
    algo.Modif_temps(1., dt);
  }
  std::unique_ptr<ParaGlob> para;
  ParaAlgoControle algo;
};

// The unit hexahedron; its nodes carry TEMP (unless sans_temp) at t and t+dt.
struct PointThermique
{
  GeomHexalin el{8};
  std::vector<std::unique_ptr<Noeud>> n;
  Tableau<Noeud*> tab;
  Met_abstraite met{3, 3, 8};
  std::unique_ptr<Deformation> def;

  PointThermique(double T_t, double T_tdt, bool sans_temp = false) : tab(8)
  {
    for (int r = 1; r <= 8; ++r)
    {
      const Coordonnee& X = el.PtelemRef()(r);
      Tableau<Ddl> ddl(sans_temp ? 3 : 4);
      for (int i = 1; i <= 3; ++i) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X(i), LIBRE);
      if (!sans_temp) ddl(4) = Ddl(TEMP, T_t, HS_LISIBLE_LIBRE);
      n.push_back(std::make_unique<Noeud>(r, X, X, X, ddl, 1));
      tab(r) = n.back().get();
    }
    if (!sans_temp) Temperatures(T_t, T_tdt);
    def = std::make_unique<Deformation>(met, tab, el.TaDphi(), el.TaPhi(), DEFORMATION_STANDART);
    def->ChangeNumInteg(1);
  }
  // The same temperature at every node, at t and at t+dt.
  void Temperatures(double T_t, double T_tdt)
  {
    for (int r = 1; r <= 8; ++r)
    {
      tab(r)->Change_val_t(TEMP, T_t);
      tab(r)->Change_val_tdt(TEMP, T_tdt);
    }
  }
};

// A thermal point of the hexahedron as a thermal element computes it: the nodes stay at
// their reference positions at 0 and t and move to x = F X + c at t+dt (a metric that is
// not the identity), the temperatures follow linear fields of the position at t and at
// t+dt, and the law computes the point through its Cal_implicit.
struct PointThermiqueElement
{
  static constexpr double F[3][3] = {{1.1, 0.2, 0.}, {0., 0.9, 0.1}, {0.05, 0., 1.2}};
  PointThermique p{0., 0.};
  PtIntegThermiInterne pti{3};
  Tableau<CoordonneeB> d_gradTB{8, CoordonneeB(3)};
  Tableau<CoordonneeH> d_fluxH;
  DdlElement tab_ddl{8, 1};
  EnergieThermi energ, energ_t;

  PointThermiqueElement()
  {
    for (int r = 1; r <= 8; ++r)
    {
      tab_ddl.Change_Enum(r, 1, TEMP);
      p.tab(r)->Change_coord2(Position_tdt(r));
    }
  }
  // Position of node r at t+dt.
  Coordonnee Position_tdt(int r) const
  {
    const Coordonnee& X = p.el.PtelemRef()(r);
    Coordonnee x(3);
    for (int i = 1; i <= 3; ++i)
    {
      x(i) = 0.3 * i;
      for (int j = 1; j <= 3; ++j) x(i) += F[i - 1][j - 1] * X(j);
    }
    return x;
  }
  // T = b + a.X at t (reference positions) and T = b + a.x at t+dt, at every node.
  void Temperatures(double b_t, const Coordonnee& a_t, double b, const Coordonnee& a)
  {
    for (int r = 1; r <= 8; ++r)
    {
      p.tab(r)->Change_val_t(TEMP, b_t + a_t * p.el.PtelemRef()(r));
      p.tab(r)->Change_val_tdt(TEMP, b + a * Position_tdt(r));
    }
  }
  // The law's computation of the point; returns the metric record.
  const Met_abstraite::Impli& Calcul(CompThermoPhysiqueAbstraite& loi, CompThermoPhysiqueAbstraite::SaveResul* save,
                                     const ParaAlgoControle& pa, bool premier = true)
  {
    return loi.Cal_implicit(1., save, 1., *p.def, tab_ddl, pti, d_gradTB, d_fluxH, pa, nullptr, false, energ,
                            energ_t, premier);
  }
};

// A command file holding the given 1D curves (none when empty) then the law's block; the
// reader stands on the block's first record.
struct Bloc
{
  Bloc(const std::string& bloc, const std::string& courbes_1D = "")
    : f(courbes_1D.empty() ? bloc : "les_courbes_1D\n" + courbes_1D + "les_fonctions_nD\n" + bloc)
  {
    if (!courbes_1D.empty())
    {
      kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
      f.lecteur->NouvelleDonnee();
    }
  }
  UtilLecture* lecteur() { return f.lecteur.get(); }
  // The record the reader stands on.
  const std::string& Courant() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

}  // namespace thermotest

#endif
