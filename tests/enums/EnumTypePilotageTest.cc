// Step piloting, mass-matrix kinds and mathematical constraints.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnumTypePilotage.h"
#include "enums/Enum_calcul_masse.h"
#include "enums/Enum_contrainte_mathematique.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace {

TEST(EnumTypePilotage, NomsEtExistence)
{
  EXPECT_EQ(Id_nom_TypePilotage("PILOTAGE_BASIQUE"), 1);
  EXPECT_EQ(Id_nom_TypePilotage("AUCUN_PILOTAGE"), 3);
  EXPECT_TRUE(Existe_dans_TypePilotage("AUCUN_PILOTAGE"));
  EXPECT_FALSE(Existe_dans_TypePilotage("pilotage_basique"));
  // A null name is answered with false, like an unknown word.
  EXPECT_FALSE(Existe_dans_TypePilotage(nullptr));
  std::ostringstream sort;
  sort << PILOT_GRADIENT;
  // The output operator adds a blank after the keyword, which keeps values written one after the
  // other apart when they are read back.
  EXPECT_EQ(sort.str(), "PILOT_GRADIENT ");
}

// Unlike the other enumerations with an input operator, this one answers an unknown word with
// UtilLecture::ErrNouvelleDonnee, code -1, and not with a stop of the run.
TEST(EnumTypePilotage, UnMotInconnuLuEstUneErreurDeLectureSansArret)
{
  struct Cas { const char* texte; const char* mot; };
  // The cases are a word in the wrong case, a text with no word at all, and a keyword with one
  // character too many. In the last one a valid keyword follows, which must be neither used nor
  // reported.
  const Cas table[] = {{"pilotage_basique", "pilotage_basique"},
                       {"   ", ""},
                       {"PILOTAGE_BASIQUE_ PILOT_GRADIENT", "PILOTAGE_BASIQUE_"}};
  for (const Cas& c : table)
  {
    std::istringstream ent(c.texte);
    // Starting from a real value shows that a failed read leaves the target variable as it was.
    EnumTypePilotage a = PILOT_GRADIENT;
    int code = 0;
    bool arret = false;
    // The exceptions are caught inside the lambda so that it ends normally and the captured text
    // can still be assigned. One that escaped would skip the checks below.
    const std::string sortie = kvtest::CaptureCout([&] {
      try
      {
        ent >> a;
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        code = e.code;
      }
      catch (ErrSortie&)
      {
        arret = true;
      }
      catch (ErrSortieFinale&)
      {
        arret = true;
      }
    });
    EXPECT_EQ(code, -1) << c.texte;
    EXPECT_FALSE(arret) << c.texte;
    EXPECT_EQ(a, PILOT_GRADIENT) << c.texte;
    // The comparison is exact: the message ends with the word that was read, so nothing follows
    // the colon for the blank text.
    EXPECT_EQ(sortie, std::string("\n erreur en lecture d'un type de pilotage, chaine lue: ") + c.mot);
  }
  // the run was never stopped
  EXPECT_EQ(Nombre_appels_Sortie(), 0);

  std::istringstream ent("PILOTAGE_BASIQUE");
  // The start value differs from the word to be read, so the final check can only pass if the read
  // stored something.
  EnumTypePilotage a = AUCUN_PILOTAGE;
  ent >> a;
  EXPECT_EQ(a, PILOTAGE_BASIQUE);
}

TEST(Enum_calcul_masse, NomsDesMatricesDeMasse)
{
  EXPECT_EQ(Id_nom_calcul_masse("MASSE_CONSISTANTE"), 3);
  EXPECT_EQ(Id_nom_calcul_masse("MASSE_DIAG_COEF_EGAUX"), 1);
  EXPECT_EQ(Nom_calcul_masse(MASSE_DIAG_COEF_VAR), "MASSE_DIAG_COEF_VAR");
}

TEST(Enum_contrainte_mathematique, NomsDesMethodes)
{
  // The "none" value is the last one here, 5, and not the first as in several other enumerations.
  EXPECT_EQ(Id_nom_contrainte_mathematique("RIEN_CONTRAINTE_MATHEMATIQUE"), 5);
  EXPECT_EQ(Id_nom_contrainte_mathematique("NEWTON_LOCAL"), 3);
  EXPECT_EQ(Nom_contrainte_mathematique(PERTURBATION), "PERTURBATION");
}

}  // namespace
