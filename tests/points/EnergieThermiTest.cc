// Thermal energies: arithmetic and the text form.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "points/EnergieThermi.h"

namespace {

// Fills thermal energy records by reading their text, then checks the arithmetic, the copies and
// the text written back. The helper that reads a record expects success, so the damaged record is
// read from a stream of its own, where the failure can be observed.
void ExpectEnergieThermi(const EnergieThermi& e, double el, double pl, double vi)
{
  EXPECT_DOUBLE_EQ(e.EnergieElastique(), el);
  EXPECT_DOUBLE_EQ(e.DissipationPlastique(), pl);
  EXPECT_DOUBLE_EQ(e.DissipationVisqueuse(), vi);
}

EnergieThermi Lue(const std::string& texte)
{
  EnergieThermi e;
  std::istringstream s(texte);
  s >> e;
  // A failed reading is reported with its text but does not end the function: the caller still
  // receives e.
  EXPECT_TRUE(s) << texte;
  return e;
}

}  // namespace

TEST(EnergieThermi, Arithmetique)
{
  ExpectEnergieThermi(EnergieThermi(), 0., 0., 0.);
  const EnergieThermi a = Lue(" EnergieThermi_e_d_v 1 2 3 ");
  ExpectEnergieThermi(a, 1., 2., 3.);
  EnergieThermi b = Lue(" EnergieThermi_e_d_v 0.5 -1 4 ");
  b += a;
  ExpectEnergieThermi(b, 1.5, 1., 7.);
  // a copy times 2, the record itself unchanged
  ExpectEnergieThermi(a * 2., 2., 4., 6.);
  ExpectEnergieThermi(a, 1., 2., 3.);
  // The factor applies to the sum already in b: -2 times (1.5, 1, 7) gives (-3, -2, -14).
  b *= -2.;
  ExpectEnergieThermi(b, -3., -2., -14.);
  EnergieThermi c(b);
  b.Inita(0.25);
  ExpectEnergieThermi(b, 0.25, 0.25, 0.25);
  ExpectEnergieThermi(c, -3., -2., -14.);
  c = b;
  ExpectEnergieThermi(c, 0.25, 0.25, 0.25);
}

TEST(EnergieThermi, FormeTexte)
{
  // These are the shortest forms that 17-digit output gives for the three values, so writing what
  // was read must reproduce the string exactly.
  const std::string texte = " EnergieThermi_e_d_v 0.10000000000000001 -2.5 3.0000000000000004e-05 ";
  const EnergieThermi e = Lue(texte);
  std::ostringstream s;
  s << e;
  EXPECT_EQ(s.str(), texte);
  EXPECT_EQ(e.EnergieElastique(), 0.1);
  EXPECT_EQ(e.DissipationVisqueuse(), 3.0000000000000004e-05);

  EnergieThermi f;
  KV_EXPECT_STOP(Lue(" EnerMeca_e_d_v 1 2 3 "),
                 "\n *** erreur en lecture d'une instance EnergieThermi_e_d_v"
                 "\n on attendait le mot cle: EnergieThermi_e_d_v et on a lu: EnerMeca_e_d_v"
                 "\n istream & operator >> ( istream & ent, EnergieThermi & coo)");
  // a damaged record leaves the energies as they were
  f = e;
  // The first number is valid and the second is not, so a reader that stored values as it went
  // would leave 1 in place of 0.1.
  std::istringstream abime(" EnergieThermi_e_d_v 1 deux 3 ");
  abime >> f;
  EXPECT_FALSE(abime);
  ExpectEnergieThermi(f, 0.1, -2.5, 3.0000000000000004e-05);
}
