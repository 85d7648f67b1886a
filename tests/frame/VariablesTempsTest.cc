/*
 * Checks how a record of calculation times is printed, saved, read back and partly updated. Record
 * fills an object by reading the complete form, and Ecrit turns an object back into text, so most
 * comparisons are made on whole saved texts. Form 1 carries all six values, form 2 the current
 * time alone.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "frame/VariablesTemps.h"

namespace {

// A record whose six values are set through the complete restart form.
VariablesTemps Record(const std::string& six_valeurs)
{
  VariablesTemps v;
  // The labels are read and ignored, so single letters will do; the order is what counts: current
  // time, increment, largest increment, smallest increment, end time, precision.
  std::istringstream is(" ****info_temps " + six_valeurs);
  // The reading announces itself on the console; the capture keeps that line out of the test's
  // output.
  kvtest::CaptureCout([&] { v.Lecture_base_info_temps(is, 1); });
  return v;
}

std::string Ecrit(const VariablesTemps& v, int cas)
{
  std::ostringstream os;
  v.Ecriture_base_info_temps(os, cas);
  return os.str();
}

TEST(VariablesTemps, NewRecordIsZeroEverywhere)
{
  VariablesTemps v;
  EXPECT_EQ(kvtest::CaptureCout([&] { v.Affiche(); }),
            "temps courant                    = 0\n"
            "increment de temps maxi          = 0\n"
            "increment de temps mini          = 0\n"
            "precision sur le temps final     = 0\n"
            "increment de temps               = 0\n"
            "temps de fin de calcul           = 0\n");
  EXPECT_EQ(Ecrit(v, 1), " ****info_temps  temps_courant 0 increment_temps 0 increment_maxi 0"
                         " increment_mini 0 temps_fin 0 precision_temps 0\n");
  EXPECT_EQ(Ecrit(v, 2), "\n temps_courant 0");
}

TEST(VariablesTemps, CompleteRecordIsReadBackExactly)
{
  const double un_tiers = 1.0 / 3.0;
  std::ostringstream valeurs;
  // Seventeen significant digits are enough to give back any double exactly, which allows the
  // strict comparisons below. With the default six, one third would return as 0.333333.
  valeurs.precision(17);
  valeurs << "a " << un_tiers << " b 0.1 c 0.7 d 1e-05 e 2.5 f 1e-12";
  const VariablesTemps source = Record(valeurs.str());
  EXPECT_EQ(source.TempsCourant(), un_tiers);
  EXPECT_EQ(source.IncreTempsCourant(), 0.1);
  EXPECT_EQ(source.Tempsfin(), 2.5);

  std::stringstream fichier;
  source.Ecriture_base_info_temps(fichier, 1);
  EXPECT_EQ(fichier.precision(), 17);  // stays set on the stream
  VariablesTemps lu;
  const std::string sortie = kvtest::CaptureCout([&] { lu.Lecture_base_info_temps(fichier, 1); });
  EXPECT_EQ(sortie, "== lecture des variables temps \n");
  // Comparing the two saved texts also covers the bounds and the precision, which aren't read
  // through an accessor here.
  EXPECT_EQ(Ecrit(lu, 1), Ecrit(source, 1));
  EXPECT_EQ(lu.TempsCourant(), un_tiers);
}

TEST(VariablesTemps, IncrementRecordCarriesTheCurrentTimeOnly)
{
  const VariablesTemps source = Record("a 1.25 b 0.5 c 0.7 d 0.01 e 3 f 1e-9");
  // Reading cases 2 and 3 both accept the short form. Only the current time changes, from 0 to
  // 1.25; the increment stays at 4 and the end time at 7.
  for (int cas_lecture : {2, 3})
  {
    std::stringstream fichier;
    source.Ecriture_base_info_temps(fichier, 2);
    VariablesTemps lu = Record("a 0 b 4 c 5 d 6 e 7 f 8");
    lu.Lecture_base_info_temps(fichier, cas_lecture);
    EXPECT_EQ(lu.TempsCourant(), 1.25);
    EXPECT_EQ(lu.IncreTempsCourant(), 4.);
    EXPECT_EQ(lu.Tempsfin(), 7.);
  }
}

TEST(VariablesTemps, BoundsUpdateLeavesTimeAndIncrement)
{
  VariablesTemps v = Record("a 1 b 2 c 3 d 4 e 5 f 6");
  const VariablesTemps autre = Record("a 10 b 20 c 30 d 40 e 50 f 60");
  v.Mise_a_jour_bornes(autre);
  EXPECT_EQ(Ecrit(v, 1), " ****info_temps  temps_courant 1 increment_temps 2 increment_maxi 30"
                         " increment_mini 40 temps_fin 50 precision_temps 60\n");
}

TEST(VariablesTemps, WrongCaseStopsTheRun)
{
  VariablesTemps v;
  // Case 3 is refused for writing although the reading accepts it.
  for (int cas : {0, 3, 4})
  {
    std::ostringstream os;
    KV_EXPECT_STOP(v.Ecriture_base_info_temps(os, cas), "VariablesTemps::Ecriture_base_info(ostream& sort,const int cas) cas= " + std::to_string(cas));
  }
  for (int cas : {0, 4})
  {
    std::istringstream is("x 1");
    KV_EXPECT_STOP(v.Lecture_base_info_temps(is, cas), "\nErreur : valeur incorrecte du type de sauvegarde !\n");
  }
}

}  // namespace
