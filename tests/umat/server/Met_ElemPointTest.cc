// Metric and strain of the UMAT point: metric tensors from the record's bases (canonical
// and stretched), the quantities at 0 and t kept when not asked for, the bases taken
// alone, and the equivalent strains of the point for a table of strains.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "umat/Def_Umat.h"
#include "umat/Met_ElemPoint.h"
#include "umat/UmatAbaqus.h"

namespace {

// The metric and strain object of a 3D point with every quantity the point kinds use.
struct PointMetrique
{
  std::unique_ptr<ParaGlob> para{ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr};
  Noeud noeud{1, Coordonnee(3), 1};
  Tableau<Noeud*> tab{1, &noeud};
  std::unique_ptr<Met_ElemPoint> met;
  Tableau<Mat_pleine> dphi{1, Mat_pleine(3, 1)};
  Tableau<Vecteur> phi{1, Vecteur(1, 1.)};
  std::unique_ptr<Def_Umat> def;
  std::unique_ptr<Deformation::SaveDefResul> save;
  UmatAbaqus umat{3, 3};

  PointMetrique()
  {
    DdlElement ddl(1, 3);
    for (int i = 1; i <= 3; i++) ddl.Change_Enum(1, i, Enum_ddl(X1 + i - 1));
    Tableau<Enum_variable_metrique> liste(id_gradVBB_tdt);
    for (int v = iM0; v <= id_gradVBB_tdt; v++) liste(v) = static_cast<Enum_variable_metrique>(v);
    met = std::make_unique<Met_ElemPoint>(3, 3, ddl, liste, 1);
    def = std::make_unique<Def_Umat>(*met, tab, dphi, phi, DEFORMATION_STANDART);
    def->ChangeNumInteg(1);
    save.reset(def->New_et_Initialise());
    def->Mise_a_jour_data_specif(save.get());
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++) umat.giB_t.CoordoB(i)(j) = umat.giB_tdt.CoordoB(i)(j) = i == j ? 1. : 0.;
  }
};

TEST(Met_ElemPoint, CanonicalBasesGiveTheIdentity)
{
  PointMetrique p;
  p.def->Mise_a_jourUmat(p.umat);
  const Met_abstraite::Umat_cont& ex = p.def->Cal_defUmat(true);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
    {
      const double id = i == j ? 1. : 0.;
      EXPECT_EQ((*ex.gijBB_0)(i, j), id);
      EXPECT_EQ((*ex.gijBB_t)(i, j), id);
      EXPECT_EQ((*ex.gijBB_tdt)(i, j), id);
      EXPECT_EQ((*ex.gijHH_tdt)(i, j), id);
    }
  EXPECT_EQ(*ex.jacobien_0, 1.);
  EXPECT_EQ(*ex.jacobien_tdt, 1.);
}

TEST(Met_ElemPoint, StretchedBasesAndTheQuantitiesKept)
{
  PointMetrique p;
  p.def->Mise_a_jourUmat(p.umat);
  p.def->Cal_defUmat(true);
  // stretch 1.2 along the first vector at t+dt, shear of the second at t
  p.umat.giB_tdt.CoordoB(1)(1) = 1.2;
  p.umat.giB_t.CoordoB(2)(1) = 0.1;
  p.def->Mise_a_jourUmat(p.umat);
  // the bases alone change no metric tensor
  EXPECT_EQ((*p.met->Conteneur_Umat().gijBB_tdt)(1, 1), 1.);
  const Met_abstraite::Umat_cont& ex = p.def->Cal_defUmat(false);
  EXPECT_NEAR((*ex.gijBB_tdt)(1, 1), 1.44, 1e-15);
  EXPECT_NEAR((*ex.gijHH_tdt)(1, 1), 1. / 1.44, 1e-15);
  EXPECT_NEAR(*ex.jacobien_tdt, 1.2, 1e-15);
  // without premier_calcul the metric at t is the one computed before
  EXPECT_EQ((*ex.gijBB_t)(1, 2), 0.);
  const Met_abstraite::Umat_cont& ex2 = p.def->Cal_defUmat(true);
  EXPECT_NEAR((*ex2.gijBB_t)(1, 2), 0.1, 1e-15);
  EXPECT_EQ(*ex2.jacobien_0, 1.);
}

TEST(Def_Umat, EquivalentStrainsOfThePoint)
{
  struct Cas
  {
    const char* nom;
    double eps[3];         // diagonal strain at t+dt (orthonormal frame)
    double deps[3];        // diagonal strain increment
    double courant;        // expected def_equi(2)
    double increment;      // expected def_equi(4)
  };
  const double e = 3e-3, de = 1e-3;
  const Cas table[] = {
      {"uniaxial, no increment", {e, 0., 0.}, {0., 0., 0.}, 2. * e / 3., 0.},
      {"volumetric", {e, e, e}, {de, de, de}, 0., 0.},
      {"uniaxial increment", {-e, 0., 0.}, {-de, 0., 0.}, 2. * e / 3., 2. * de / 3.},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.nom);
    PointMetrique p;
    p.def->Mise_a_jourUmat(p.umat);
    const Met_abstraite::Umat_cont& ex = p.def->Cal_defUmat(true);
    std::unique_ptr<TenseurBB> eps(NevezTenseurBB(3)), deps(NevezTenseurBB(3)), D(NevezTenseurBB(3));
    for (int i = 1; i <= 3; i++)
    {
      eps->Coor(i, i) = c.eps[i - 1];
      deps->Coor(i, i) = c.deps[i - 1];
    }
    // the largest value so far is kept unless the current one exceeds it
    for (double plus_grand : {0.5 * c.courant, 2. * c.courant + 1e-3})
    {
      Tableau<double> equi_t(4, 0.), equi(4, -7.);
      equi_t(1) = 0.25;
      equi_t(3) = plus_grand;
      p.def->CalDefEqui(equi_t, *eps, equi, *D, *deps, ex, true);
      EXPECT_NEAR(equi(2), c.courant, 1e-15);
      EXPECT_NEAR(equi(4), c.increment, 1e-15);
      EXPECT_NEAR(equi(1), 0.25 + c.increment, 1e-15);
      EXPECT_FALSE(std::isnan(equi(2)));
      if (c.courant > plus_grand)
        EXPECT_EQ(equi(3), equi(2));
      else
        EXPECT_EQ(equi(3), -7.);
    }
  }
}

TEST(Def_Umat, DefaultConstructorStops)
{
  KV_EXPECT_STOP(Def_Umat d, "le constructeur par defaut ne doit pa etre utilise");
}

}  // namespace
