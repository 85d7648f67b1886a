// Chung-Lee calculation: beta read (refused at or below 3/4, a warning outside [1, 28/27]),
// restart block, critical step, template, factory.

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SousTypesVides.h"
#include "algorithms/explicit/Algori_chung_lee.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
// Widens the access of the inherited members the tests read; the inherited constructors build it
// exactly as the real algorithm.
class ChungLeeOuvert : public Algori_chung_lee
{
 public:
  using Algori_chung_lee::Algori_chung_lee;
  using Algori_chung_lee::deja_lue_entete_parametre;
  using Algori_chung_lee::pa;
  using Algori_chung_lee::pas_de_temps;
};

class ChungLee : public ::testing::Test
{
 protected:
  Calcul c;
  // Declared after the object whose reader it is built on, so it is destroyed first.
  std::unique_ptr<ChungLeeOuvert> algo;
  std::string sortie;
  // texte lands right after the algorithm keyword and controle inside the control section, so an
  // empty string leaves that part at its defaults.
  void Prepare(const std::string& texte, const std::string& controle = "")
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("< cube.kor\ndynamique_explicite_chung_lee\n" + texte + "\ncontrole\n" + controle +
              "\nresultats\nfin_du_fichier\n");
    // The mesh record comes before the algorithm keyword in the command text, so the meshes must
    // be read first to bring the reader to the point where the constructor starts.
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  }
  // Both readings share one reader: the constructor takes the parameter block, then the control
  // section is read. sortie keeps what the two print.
  void Construit(const std::string& texte, const std::string& controle = "")
  {
    Prepare(texte, controle);
    sortie = kvtest::CaptureCout([&] {
      algo = std::make_unique<ChungLeeOuvert>(true, kSansSousType, kSansFlag, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
  }
};

TEST_F(ChungLee, BetaLu)
{
  struct Cas
  {
    const char* bloc;
    double beta;
    // Expected header state: 1 when the block is absent, 2 as soon as its heading is there, even
    // if beta is not given.
    int entete;
    bool avertissement;
  };
  // The default 1.037 sits just under 28/27 = 1.03703..., hence no warning; 0.9 and 1.05 are kept
  // as given and only warned about.
  const Cas cas[] = {
      {"", 1.037, 1, false},
      {"PARA_TYPE_DE_CALCUL\n beta= 1.02", 1.02, 2, false},
      {"PARA_TYPE_DE_CALCUL\n mode_debug_= 0", 1.037, 2, false},
      {"PARA_TYPE_DE_CALCUL\n beta= 0.9", 0.9, 2, true},
      {"PARA_TYPE_DE_CALCUL\n beta= 1.05", 1.05, 2, true},
  };
  for (const Cas& k : cas)
  {
    Construit(k.bloc);
    EXPECT_DOUBLE_EQ(algo->Beta(), k.beta) << k.bloc;
    EXPECT_EQ(algo->deja_lue_entete_parametre, k.entete) << k.bloc;
    EXPECT_EQ(sortie.find("en dehors de l'intervalle [1, 28/27]") != std::string::npos, k.avertissement) << k.bloc;
    // The reader must end on the next section, which shows that neither reading left a record
    // behind or took one too many.
    EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos) << k.bloc;
  }
  // The bound itself is refused: at 0.75 the term 4 beta - 3, whose root divides the critical
  // step, is zero.
  const std::pair<const char*, const char*> fautes[] = {
      {"PARA_TYPE_DE_CALCUL\n beta= 0.7", "beta doit etre superieur a 3/4"},
      {"PARA_TYPE_DE_CALCUL\n beta= 0.75", "beta doit etre superieur a 3/4"},
      {"PARA_TYPE_DE_CALCUL\n lebeta= 1.", "\n on attendait le mot : beta= , au lieu de lebeta="},
  };
  for (const auto& f : fautes)
  {
    // Only the preparation runs here, because the stop is expected from the constructor and has to
    // happen inside ExecuteJusquArret.
    Prepare(f.first);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { ChungLeeOuvert a(true, kSansSousType, kSansFlag, *c.lec); });
    EXPECT_TRUE(r.arrete) << f.first;
    EXPECT_NE(r.sortie.find(f.second), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("Algori_chung_lee::lecture_Parametres( ... "), std::string::npos);
  }
}

TEST_F(ChungLee, BlocDeReprise)
{
  Construit("PARA_TYPE_DE_CALCUL\n beta= 1.02");
  std::ostringstream sort;
  algo->Ecrit_Base_info_Parametre(sort, 1);
  EXPECT_EQ(sort.str(), "beta= 1.02 ");
  // Rebuilt with the default 1.037, so that 1.02 can only come from the restart text.
  Construit("");
  std::istringstream ent(sort.str());
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_DOUBLE_EQ(algo->Beta(), 1.02);
  // With the flag false the stream may be empty: beta returns from 1.02 to its default.
  std::istringstream vide;
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_DOUBLE_EQ(algo->Beta(), 1.037);
  // A restart value meets the lower bound too, and 0.5 stops the reading.
  std::istringstream mauvais("beta= 0.5 ");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(mauvais, 1, true); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("Algori_chung_lee::Lecture_Base_info_Parametre( ... "), std::string::npos) << r.sortie;
}

TEST_F(ChungLee, PasCritique)
{
  // The requested step 1.e-6 is above the critical one, about 1.87e-7, so the step has to come
  // down to it.
  Construit("", "DELTAt 1.e-6");
  const double l = 2.e-7;
  const double crit = l / std::sqrt(4. * algo->Beta() - 3.);
  // For beta = 1.037: 4 beta - 3 = 1.148, and 1 / sqrt(1.148) = 0.93331...
  EXPECT_NEAR(crit / l, 0.9333167411831969, 1e-15);
  kvtest::CaptureCout([&] { algo->Regle_pas_critique(crit, 1, l); });
  EXPECT_DOUBLE_EQ(algo->pas_de_temps, crit);
}

TEST_F(ChungLee, FabriqueEtCopie)
{
  Prepare("PARA_TYPE_DE_CALCUL\n beta= 1.02");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout(
      [&] { a.reset(Algori::New_Agori(dynamique_explicite_chung_lee, true, kSansSousType, kSansFlag, *c.lec)); });
  // Fatal on failure, since the static_cast on the copy below relies on this type.
  ASSERT_NE(dynamic_cast<Algori_chung_lee*>(a.get()), nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  EXPECT_DOUBLE_EQ(static_cast<Algori_chung_lee*>(copie.get())->Beta(), 1.02);
  // a copy from another type stops, naming it
  Prepare("");
  std::unique_ptr<Algori> dfc;
  kvtest::CaptureCout([&] { dfc.reset(Algori::New_Agori(dynamique_explicite, true, kSansSousType, kSansFlag, *c.lec)); });
  // The delete frees the copy should the call return instead of stopping.
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { delete a->New_idem(dfc.get()); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n *** erreur lors de la creation par copie d'un algo DYNA_EXP_CHUNG_LEE "),
            std::string::npos)
      << r.sortie;
}
}  // namespace
