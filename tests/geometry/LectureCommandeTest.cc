// Points read from the current record of the command-file reader.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FichierCommande.h"
#include "KvTestSupport.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"

namespace {

TEST_F(FichierCommande, PointsReadTheirDimensionFromTheRecord)
{
  Ouvre("1.5 -2 3 # un point\n4 5 6 7\n");
  Coordonnee p(2);
  p.Lecture(*lec_);
  EXPECT_EQ(p, Coordonnee(1.5, -2.));
  CoordonneeH h(1);
  h.Lecture(*lec_);  // the next value of the same record
  EXPECT_EQ(h, CoordonneeH(3.));
  lec_->NouvelleDonnee();
  Coordonnee3B b;
  b.Lecture(*lec_);  // a fixed-size point reads through its base
  EXPECT_EQ(b, Coordonnee3B(4., 5., 6.));
  Coordonnee vide;
  vide.Lecture(*lec_);  // reads nothing
  double reste = 0.;
  *(lec_->flot_donnee) >> reste;
  EXPECT_EQ(reste, 7.);
}

// Records whose words are not all finite reals: every kind of point refuses them with a
// read error naming the component and showing the record, and keeps its components.
TEST_F(FichierCommande, PointsRefuseWordsThatAreNotWhollyFiniteReals)
{
  struct Cas { const char* enreg; const char* attendu; };
  const Cas cas[] = {
      {"1,5 2", "la composante 1 sur 2 n'est pas un reel fini: 1,5 "},
      {"abc 2", "la composante 1 sur 2 n'est pas un reel fini: abc "},
      {"1 nan", "la composante 2 sur 2 n'est pas un reel fini: nan "},
      {"1 1e999", "la composante 2 sur 2 n'est pas un reel fini: 1e999 "},
      {"7", "la composante 2 sur 2 manque "},
  };
  std::string fichier;
  for (const Cas& c : cas)
    fichier += std::string(c.enreg) + "\n";
  Ouvre(fichier);
  for (const Cas& c : cas)
  {
    Coordonnee p(8., 9.);
    CoordonneeB b(8., 9.);
    CoordonneeH h(8., 9.);
    const std::function<void()> lectures[] = {[&] { p.Lecture(*lec_); }, [&] { b.Lecture(*lec_); },
                                               [&] { h.Lecture(*lec_); }};
    for (const auto& lecture : lectures)
    {
      lec_->FlotDebutDonnee();
      int code = 0;
      const std::string sortie = kvtest::CaptureCout([&] {
        try
        {
          lecture();
        }
        catch (const UtilLecture::ErrNouvelleDonnee& e)
        {
          code = e.code;
        }
      });
      EXPECT_EQ(code, -1) << c.enreg;
      EXPECT_NE(sortie.find("\n *** erreur en lecture d'un point: " + std::string(c.attendu)), std::string::npos) << sortie;
      EXPECT_NE(sortie.find("contenu de la ligne courante filtree lue =  " + std::string(c.enreg)), std::string::npos)
          << sortie;
    }
    EXPECT_EQ(p, Coordonnee(8., 9.));
    EXPECT_EQ(b, CoordonneeB(8., 9.));
    EXPECT_EQ(h, CoordonneeH(8., 9.));
    if (&c != &cas[sizeof(cas) / sizeof(cas[0]) - 1])
      lec_->NouvelleDonnee();
  }
}

}  // namespace
