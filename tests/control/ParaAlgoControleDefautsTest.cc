// The shared defaults of the control parameters, read where no algorithm is active.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RepertoireTemporaire.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"

namespace
{
void LireControle(ParaAlgoControle& p, const std::string& texte)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", texte + "\nresultats\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("calc");
  kvtest::CaptureCout([&] {
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    p.Lecture_paraAlgoControle(*lec);
  });
}
}  // namespace

// Building the defaults in the middle of a run leaves the run's step, bounds and final
// time as they are.
TEST(ParaAlgoControleDefauts, LaissentLeTempsDuCalcul)
{
  ParaAlgoControle pa;
  LireControle(pa, "controle\n DELTAt 0.0625\n DELTAtMAXI 0.125\n DELTAtMINI 0.001\n TEMPSFIN 0.5\n");
  pa.Modif_Temps(0.25);

  const ParaAlgoControle& d = ParaAlgoControle::Defauts();

  const VariablesTemps& t = ParaAlgoControle::Variables_de_temps();
  EXPECT_EQ(t.IncreTempsCourant(), 0.0625);
  EXPECT_EQ(t.TempsCourant(), 0.25);
  EXPECT_EQ(t.Tempsfin(), 0.5);
  EXPECT_EQ(pa.Deltat(), 0.0625);
  EXPECT_EQ(pa.Deltatmaxi(), 0.125);
  EXPECT_EQ(pa.Deltatmini(), 0.001);
  EXPECT_EQ(pa.Tempsfin(), 0.5);
  // the defaults themselves: those of a fresh set of parameters
  EXPECT_EQ(d.Deltat(), 1.);
  EXPECT_EQ(d.Deltatmaxi(), 1.);
  EXPECT_EQ(d.Deltatmini(), 0.);
  EXPECT_EQ(d.Tempsfin(), 1.);
  EXPECT_EQ(d.Prectemps(), 1e-12);
  EXPECT_EQ(d.Extra_boite_prelocalisation(), pa.Extra_boite_prelocalisation());
  EXPECT_EQ(&d, &ParaAlgoControle::Defauts());
}
