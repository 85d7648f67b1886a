// The points of a thermal element: the pointer tables designate the object's own fluxes
// after every construction, copy, resize and reading; commit and roll back of all the
// points; the restart block (everything restored but the fluxes at t+dt, a count other
// than the element's refused) and the stream form.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "points/LesPtIntegThermiInterne.h"

namespace {

// Checks that entry i of both pointer tables designates the fluxes of point i of t.
void ExpectRelie(LesPtIntegThermiInterne& t)
{
  ASSERT_EQ(t.TabfluxH().Taille(), t.NbPti());
  ASSERT_EQ(t.TabfluxH_t().Taille(), t.NbPti());
  for (int i = 1; i <= t.NbPti(); ++i)
  {
    EXPECT_EQ(t.TabfluxH()(i), &t(i).FluxH()) << i;
    EXPECT_EQ(t.TabfluxH_t()(i), &t(i).FluxH_t()) << i;
  }
}

// n points of dimension dim, all values distinct.
void Remplit(LesPtIntegThermiInterne& t)
{
  for (int p = 1; p <= t.NbPti(); ++p)
  {
    PtIntegThermiInterne& pt = t(p);
    pt.Temperature() = 300. + p;
    pt.Temperature_t() = 290. + p / 3.;
    for (int i = 1; i <= pt.GradTB().Dimension(); ++i)
    {
      pt.GradTB()(i) = p + 0.1 * i;
      pt.DgradTB()(i) = -p * i;
      pt.DeltaGradTB()(i) = 1.e-3 * p * i;
      pt.FluxH()(i) = 100. * p + i;
      pt.FluxH_t()(i) = -100. * p - i / 7.;
    }
    pt.Norme_gradT() = 2. * p;
    pt.Norme_DGradT() = 0.5 * p;
  }
}

std::string Bloc(const LesPtIntegThermiInterne& t, int cas)
{
  std::ostringstream s;
  t.Ecriture_base_info(s, cas);
  return s.str();
}

}  // namespace

TEST(LesPtIntegThermiInterne, TablesDePointeurs)
{
  LesPtIntegThermiInterne vide;
  EXPECT_EQ(vide.NbPti(), 0);
  EXPECT_EQ(vide.DimCoord(), 0);
  ExpectRelie(vide);

  LesPtIntegThermiInterne t(3, 2);
  EXPECT_EQ(t.NbPti(), 3);
  EXPECT_EQ(t.DimCoord(), 2);
  ExpectRelie(t);
  Remplit(t);

  // a copy and an assignment designate their own points
  LesPtIntegThermiInterne copie(t);
  LesPtIntegThermiInterne affecte(1, 3);
  affecte = t;
  for (LesPtIntegThermiInterne* c : {&copie, &affecte})
  {
    ExpectRelie(*c);
    (*c->TabfluxH_t()(2))(1) = 12345.;
    EXPECT_EQ((*c)(2).FluxH_t()(1), 12345.);
    EXPECT_EQ(t(2).FluxH_t()(1), -200. - 1. / 7.);
  }

  // resizes: keeping the first points, or resetting all of them
  t.Change_taille_PtIntegThermi(5);
  ExpectRelie(t);
  EXPECT_EQ(t(3).Temperature(), 303.);
  EXPECT_EQ(t(5).GradTB().Dimension(), 0);
  t.Change_taille_PtIntegThermi(2, 3);
  ExpectRelie(t);
  EXPECT_EQ(t.DimCoord(), 3);
  EXPECT_EQ(t(1).Temperature(), 0.);
  EXPECT_EQ(t(2).FluxH(), CoordonneeH(0., 0., 0.));
  KV_EXPECT_STOP(t(3), "");
}

TEST(LesPtIntegThermiInterne, ValidationEtRetour)
{
  LesPtIntegThermiInterne t(2, 3);
  Remplit(t);
  t.TdtversT();
  for (int p = 1; p <= 2; ++p)
  {
    EXPECT_EQ(t(p).FluxH_t(), t(p).FluxH());
    EXPECT_EQ(t(p).Temperature_t(), 300. + p);
    t(p).FluxH()(1) = 0.;
    t(p).Temperature() = 0.;
  }
  t.TversTdt();
  for (int p = 1; p <= 2; ++p)
  {
    EXPECT_EQ(t(p).FluxH()(1), 100. * p + 1);
    EXPECT_EQ(t(p).Temperature(), 300. + p);
  }
}

// Cases 1 and 2: written, read into the fresh table of an element with as many points
// and written again, identical; the fluxes at t+dt of the reader stay as they were.
TEST(LesPtIntegThermiInterne, RepriseAllerRetour)
{
  LesPtIntegThermiInterne t(3, 3);
  Remplit(t);
  for (int cas : {1, 2})
  {
    SCOPED_TRACE(cas);
    const std::string texte = Bloc(t, cas);
    EXPECT_EQ(texte.find(cas == 1 ? "\n grandeurs_aux_points_d_integration: taille= 3 \n temperature= "
                                  : "\n grandeurs_aux_points_d_integration:\n temperature= "),
              0u)
        << texte;
    LesPtIntegThermiInterne lu(3, 1);
    for (int p = 1; p <= 3; ++p) lu(p).FluxH()(1) = -1. * p;
    std::istringstream s(texte);
    lu.Lecture_base_info(s, cas);
    EXPECT_TRUE(s);
    EXPECT_EQ(Bloc(lu, cas), texte);
    ExpectRelie(lu);
    EXPECT_EQ(lu.DimCoord(), 3);
    for (int p = 1; p <= 3; ++p)
    {
      EXPECT_EQ(lu(p).FluxH(), CoordonneeH(-1. * p)) << p;
      EXPECT_EQ(lu(p).FluxH_t(), t(p).FluxH_t()) << p;
      EXPECT_EQ(lu(p).Temperature(), t(p).Temperature()) << p;
    }
  }
}

TEST(LesPtIntegThermiInterne, RepriseAbimee)
{
  LesPtIntegThermiInterne t(3, 2);
  Remplit(t);
  const std::string texte = Bloc(t, 1);
  // a count other than the element's
  for (int n : {2, 4, 100000000})
  {
    std::string abime = texte;
    abime.replace(abime.find("taille= 3"), 9, "taille= " + std::to_string(n));
    LesPtIntegThermiInterne lu(3, 2);
    std::istringstream s(abime);
    KV_EXPECT_STOP(lu.Lecture_base_info(s, 1), "\n *** erreur en lecture des points d'integration: nombre de points lu " +
                                                   std::to_string(n) +
                                                   " alors que l'element en a 3\n LesPtIntegThermiInterne::Lecture_base_info(..");
    EXPECT_EQ(lu.NbPti(), 3);
  }
  // a point record cut short
  {
    LesPtIntegThermiInterne lu(3, 2);
    std::istringstream s(texte.substr(0, texte.rfind("temperature=")));
    KV_EXPECT_STOP(lu.Lecture_base_info(s, 1), "\n *** erreur en lecture des grandeurs du point d'integration 3"
                                               "\n LesPtIntegThermiInterne::Lecture_base_info(..");
  }
  // a case other than 1 or 2, before anything is read or written
  {
    LesPtIntegThermiInterne lu(3, 2);
    std::istringstream s(texte);
    KV_EXPECT_STOP(lu.Lecture_base_info(s, 3), "\nErreur : valeur incorrecte du type de lecture !\n"
                                               "LesPtIntegThermiInterne::Lecture_base_info(istream& ent,const  cas= 3\n");
    EXPECT_EQ(s.tellg(), 0);
    std::ostringstream o;
    KV_EXPECT_STOP(t.Ecriture_base_info(o, 0), "\nErreur : valeur incorrecte du type d'écriture !\n"
                                               "LesPtIntegThermiInterne::Ecriture_base_info(ostream& sort,const int cas) cas= 0\n");
    EXPECT_EQ(o.str(), "");
  }
}

TEST(LesPtIntegThermiInterne, FormeFlot)
{
  LesPtIntegThermiInterne t(2, 3);
  Remplit(t);
  std::ostringstream s;
  s << t;
  const std::string texte = s.str();
  EXPECT_EQ(texte.find("LesPtIntegThermiInterne Tableau :taille= 2 PtIntegThermiInterne \n temperature= 301"), 0u)
      << texte;
  LesPtIntegThermiInterne lu;
  std::istringstream e(texte);
  e >> lu;
  EXPECT_TRUE(e);
  ExpectRelie(lu);
  EXPECT_EQ(lu.NbPti(), 2);
  std::ostringstream s2;
  s2 << lu;
  EXPECT_EQ(s2.str(), texte);
  std::istringstream faux("LesPtIntegMecaInterne " + texte.substr(24));
  KV_EXPECT_STOP(faux >> lu, "\nErreur, en lecture d'une instance  LesPtIntegThermiInterne  on attendait "
                             "LesPtIntegThermiInterne et on a lue: LesPtIntegMecaInterneistream & operator >> "
                             "(istream & entree, LesPtIntegThermiInterne & pti)\n");
}
