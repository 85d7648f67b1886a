// Checks of the files written: a failed write or close stops the run naming the file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/Sortie.h"
#include "frame/Verif_ecriture.h"

namespace {

const std::string kMessage = "\n erreur en ecriture du fichier ";

// A file of the folder that /dev/full stands for: every write to it fails.
void VersPeripheriquePlein(const char* nom)
{
  ASSERT_EQ(symlink("/dev/full", nom), 0);
}

// Enough text to go past any stream buffer.
std::string Texte() { return std::string(1 << 20, 'x'); }

TEST(VerifEcriture, FailedWritesStopTheRunNamingTheFile)
{
  RepertoireTemporaire rep;
  VersPeripheriquePlein("plein.txt");
  struct Cas
  {
    const char* nom;
    std::string texte;  // written before the check
    std::function<void(std::ofstream&)> verifier;
  };
  const Cas cas[] = {
      // a short text stays in the buffer: only the flush or the close finds the failure
      {"fermeture, texte court", "court", [](std::ofstream& f) { Fermeture_verifiee(f, "plein.txt"); }},
      {"fermeture, texte long", Texte(), [](std::ofstream& f) { Fermeture_verifiee(f, "plein.txt"); }},
      {"vidage, texte court", "court", [](std::ofstream& f) { Verif_vidage(f, "plein.txt"); }},
      {"vidage, texte long", Texte(), [](std::ofstream& f) { Verif_vidage(f, "plein.txt"); }},
      {"ecriture, texte long", Texte(), [](std::ofstream& f) { Verif_ecriture(f, "plein.txt"); }},
  };
  for (const Cas& c : cas)
  {
    Sortie_remise_a_zero();  // each case is the run's first error exit
    std::ofstream f("plein.txt");
    ASSERT_TRUE(f.is_open());
    f << c.texte;
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { c.verifier(f); });
    EXPECT_TRUE(r.arrete) << c.nom;
    EXPECT_FALSE(r.finale) << c.nom;  // an error exit
    EXPECT_EQ(r.sortie.rfind(kMessage + "plein.txt", 0), 0u) << c.nom << "\n" << r.sortie;
  }
  // the close of a full device names its cause
  std::ofstream f("plein.txt");
  f << "court";
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { Fermeture_verifiee(f, "plein.txt"); });
  EXPECT_NE(r.sortie.find("plein.txt (No space left on device)\n"), std::string::npos) << r.sortie;
}

TEST(VerifEcriture, FormsThatDoNotStopReportTheFailure)
{
  RepertoireTemporaire rep;
  VersPeripheriquePlein("plein.txt");
  {
    std::ofstream f("plein.txt");
    f << "court";
    bool reussi = true;
    const std::string sortie = kvtest::CaptureCout([&] { reussi = Fermeture_reussie(f, "plein.txt"); });
    EXPECT_FALSE(reussi);
    EXPECT_EQ(sortie.rfind(kMessage + "plein.txt", 0), 0u) << sortie;
    EXPECT_FALSE(f.is_open());
  }
  {
    std::ofstream f("plein.txt");
    f << "court";
    bool reussi = true;
    const std::string sortie = kvtest::CaptureCout([&] { reussi = Vidage_reussi(f, "plein.txt"); });
    EXPECT_FALSE(reussi);
    EXPECT_EQ(sortie.rfind(kMessage + "plein.txt", 0), 0u) << sortie;
  }
  std::ostringstream echoue;
  echoue.setstate(std::ios::badbit);
  bool reussi = true;
  const std::string sortie = kvtest::CaptureCout([&] { reussi = Ecriture_reussie(echoue, "memoire"); });
  EXPECT_FALSE(reussi);
  EXPECT_EQ(sortie, kMessage + "memoire\n");
}

TEST(VerifEcriture, WritesThatGoThroughPassSilently)
{
  RepertoireTemporaire rep;
  std::ofstream f("bon.txt");
  f << Texte();
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
    Verif_ecriture(f, "bon.txt");
    Verif_vidage(f, "bon.txt");
    Fermeture_verifiee(f, "bon.txt");
    // closing what is closed is no failure
    Fermeture_verifiee(f, "bon.txt");
    EXPECT_TRUE(Fermeture_reussie(f, "bon.txt"));
  });
  EXPECT_FALSE(r.arrete) << r.sortie;
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(RepertoireTemporaire::Lire("bon.txt"), Texte());
}

}  // namespace
