// Keyword parameters read from the current record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/UtilLecture.h"

namespace {

// Reader whose current record is the given text.
std::unique_ptr<UtilLecture> SurRecord(const std::string& record)
{
  RepertoireTemporaire::Ecrire("calc.info", record + "\n");
  auto l = Lecteur("calc");
  kvtest::CaptureCout([&] { l->OuvrirFichier(); });
  l->NouvelleDonnee();
  return l;
}

TEST(Parametres, OptionalInteger)
{
  struct Cas
  {
    const char* record;
    int min, max;
    bool present;
    int valeur;
  };
  // Both bounds are allowed values: 4 passes with 1 to 4. With equal or reversed bounds, as in 0 0
  // and 2 1, no range is checked and 3 or -8 passes. Without the keyword the default 77 is stored
  // and false returned.
  const std::vector<Cas> cas = {
      {"para= 3", 1, 4, true, 3}, {"para= 4", 1, 4, true, 4}, {"para= 3", 0, 0, true, 3},
      {"para= -8", 2, 1, true, -8}, {"autre 5", 1, 4, false, 77},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    auto l = SurRecord(c.record);
    std::string mot = "para=";
    // Differs from every expected value, so the check below proves that p was written, by the
    // default as well.
    int p = -1;
    EXPECT_EQ(l->Lecture_un_parametre_int(77, " Essai::Lecture(", c.min, c.max, mot, p), c.present) << c.record;
    EXPECT_EQ(p, c.valeur) << c.record;
    if (!c.present)
    {
      std::string premier;
      *l->flot_donnee >> premier;  // the record stream was not touched
      EXPECT_EQ(premier, "autre");
    }
  }
}

TEST(Parametres, OptionalIntegerErrors)
{
  struct Cas
  {
    const char* record;
    int min, max;
    std::string message;
  };
  // The keyword is searched in the whole record, but it must be the next word read: "x para= 3"
  // and "autrepara= 3" contain it and stop because another word comes first.
  const std::vector<Cas> cas = {
      {"para= 5", 1, 4,
       "\n erreur en lecture du parametre para=\n pour l'instant seuls les types 1 a 4 sont implantes, valeur lue:  5"
       "\n  Essai::Lecture(( ... \n"},
      {"para= 3", 1, 2, "seuls les types 1 a 2 sont implantes, valeur lue:  3"},
      {"x para= 3", 1, 4,
       "\n erreur en lecture du parametre para=\n on attendait la chaine para= au lieu de: x (enregistrement : x para= 3)"},
      {"x para= 3", 1, 4, " ligne 1\n  Essai::Lecture(( ... \n"},
      {"autrepara= 3", 1, 4, " au lieu de: autrepara="},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    auto l = SurRecord(c.record);
    std::string mot = "para=";
    int p = 0;
    KV_EXPECT_STOP(l->Lecture_un_parametre_int(0, " Essai::Lecture(", c.min, c.max, mot, p), c.message);
  }
}

TEST(Parametres, OptionalReal)
{
  RepertoireTemporaire rep;
  auto l = SurRecord("Re= 2.5 Pr= 9.");
  double re = 0., pr = 0., absent = 0.;
  // The calls share one record stream: this one consumes "Re= 2.5", which leaves "Pr=" as the next
  // word. The failed search for "Nu=" must not move the stream, or the last call would not find
  // "Pr=" there.
  EXPECT_TRUE(l->Lecture_un_parametre_double(1., " A::B(", 0., 10., "Re=", re));
  EXPECT_DOUBLE_EQ(re, 2.5);
  EXPECT_FALSE(l->Lecture_un_parametre_double(1.5, " A::B(", 0., 10., "Nu=", absent));
  EXPECT_DOUBLE_EQ(absent, 1.5);
  KV_EXPECT_STOP(l->Lecture_un_parametre_double(0., " A::B(", 0., 5., "Pr=", pr),
                 "\n erreur en lecture du parametre Pr=\n pour l'instant seuls les types 0 a 5 sont implantes, valeur lue:  9");
}

TEST(Parametres, CompulsoryKeywordAndWord)
{
  RepertoireTemporaire rep;
  {
    auto l = SurRecord("nom_= acier");
    std::string chaine;
    EXPECT_TRUE(l->Lecture_mot_cle_et_string(" Loi::Lecture(", "nom_=", chaine));
    EXPECT_EQ(chaine, "acier");
  }
  {
    // Two failures with two messages: here the keyword is nowhere in the record, which is quoted
    // whole; in the next block it is present but "x" comes first, and that word is quoted.
    auto l = SurRecord("nom_= acier");
    KV_EXPECT_STOP(l->Lecture_et_verif_mot_cle(" Loi::Lecture(", "centre_="),
                   "\n erreur en lecture du mot cle centre_=\n il n'existe pas sur la ligne \"nom_= acier\", fichier ");
  }
  {
    auto l = SurRecord("x nom_= acier");
    KV_EXPECT_STOP(l->Lecture_et_verif_mot_cle(" Loi::Lecture(", "nom_="),
                   "\n erreur en lecture du mot cle nom_=\n on a lu \"x\", fichier ");
  }
}

}  // namespace
