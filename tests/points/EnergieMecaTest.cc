// Mechanical energies: arithmetic of the element totals and the text form.

#include <sstream>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "points/EnergieMeca.h"

namespace {

// Checks that an energy record holds its elastic, plastic and viscous amounts in that order
// through construction, operators, in-place updates and the stream form. The helper compares
// within 4 ULPs because it serves computed values, while the round trip of the text uses exact
// equality. Inside a test the calls build on one another, so their order matters.
void ExpectEnergie(const EnergieMeca& e, double el, double pl, double vi)
{
  EXPECT_DOUBLE_EQ(e.EnergieElastique(), el);
  EXPECT_DOUBLE_EQ(e.DissipationPlastique(), pl);
  EXPECT_DOUBLE_EQ(e.DissipationVisqueuse(), vi);
}

TEST(EnergieMeca, ConstructionEtModification)
{
  ExpectEnergie(EnergieMeca(), 0., 0., 0.);
  EnergieMeca e(3., 2., 1.);
  ExpectEnergie(e, 3., 2., 1.);
  e.ChangeEnergieElastique(7.);
  e.ChangeDissipationPlastique(8.);
  e.ChangeDissipationVisqueuse(9.);
  ExpectEnergie(e, 7., 8., 9.);
  // Copied before the reset below, so that 7, 8, 9 in the copy prove it holds values of its own.
  EnergieMeca copie(e);
  e.Inita(0.);
  ExpectEnergie(e, 0., 0., 0.);
  ExpectEnergie(copie, 7., 8., 9.);
}

TEST(EnergieMeca, Arithmetique)
{
  const EnergieMeca a(1., 2., 3.), b(0.5, -1., 4.);
  ExpectEnergie(a + b, 1.5, 1., 7.);
  ExpectEnergie(a - b, 0.5, 3., -1.);
  ExpectEnergie(a * 2., 2., 4., 6.);
  // by 0: zeros, the operand unchanged
  ExpectEnergie(a * 0., 0., 0., 0.);
  ExpectEnergie(a, 1., 2., 3.);
  EnergieMeca c(a);
  // Each compound operator hands back the changed object and starts from the previous result: 1.5,
  // 1, 7, then back to 1, 2, 3, then negated.
  ExpectEnergie(c += b, 1.5, 1., 7.);
  ExpectEnergie(c -= b, 1., 2., 3.);
  ExpectEnergie(c *= -1., -1., -2., -3.);
}

TEST(EnergieMeca, TotalDifferencie)
{
  // The state part starts from zero, the dissipations from their values at t.
  EnergieMeca total(3., 2., 1.);
  // The call must change total itself, since the next one adds to it: 0 + 4*0.5 = 2, 2 + (5-3)*0.5
  // = 3 and 1 + (1.5-1)*0.5 = 1.25.
  ExpectEnergie(total.Initialisation_differenciee(EnergieMeca(5., 2., 1.)), 0., 2., 1.);
  // The previous elastic density (9) plays no part; dissipations grow by their increments.
  ExpectEnergie(total.Ajout_differenciee(EnergieMeca(4., 5., 1.5), EnergieMeca(9., 3., 1.), 0.5), 2., 3., 1.25);
}

TEST(EnergieMeca, TexteRelitLesValeursEcrites)
{
  const EnergieMeca e(1. / 3., -2.5e-17, 123456.789);
  std::ostringstream sort;
  sort.precision(3);  // the writer sets its own precision
  sort << e;
  EXPECT_EQ(sort.str(), " EnerMeca_e_d_v 0.33333333333333331 -2.4999999999999999e-17 123456.789 ");
  std::istringstream ent(sort.str());
  EnergieMeca lu(9., 9., 9.);
  ent >> lu;
  EXPECT_TRUE(ent);
  // Exact equality is possible because 17 significant digits identify a double; the 3 digits set
  // on the stream would lose the value.
  EXPECT_EQ(lu.EnergieElastique(), e.EnergieElastique());
  EXPECT_EQ(lu.DissipationPlastique(), e.DissipationPlastique());
  EXPECT_EQ(lu.DissipationVisqueuse(), e.DissipationVisqueuse());
}

TEST(EnergieMeca, MotCleErroneArrete)
{
  std::istringstream ent(" EnergieMeca_e_d_v 1 2 3 ");
  EnergieMeca e;
  KV_EXPECT_STOP(ent >> e, "\n *** erreur en lecture d'une instance EnergieMeca_e_d_v"
                           "\n on attendait le mot cle: EnergieMeca_e_d_v et on a lu: EnergieMeca_e_d_v"
                           "\n istream & operator >> ( istream & ent, EnergieMeca & coo)");
}

TEST(EnergieMeca, EnregistrementTronqueLaisseLaValeur)
{
  // The third number is missing: the 1 and 2 that could be read must not reach e.
  std::istringstream ent(" EnerMeca_e_d_v 1 2 ");
  EnergieMeca e(7., 8., 9.);
  ent >> e;
  EXPECT_FALSE(ent);
  ExpectEnergie(e, 7., 8., 9.);
}

}  // namespace
