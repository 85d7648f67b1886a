// Points read from the current record of the command-file reader.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "KvTestSupport.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/CoordonneeH.h"

namespace {

// A command file <racine>.info in a fresh working directory, and a reader on it.
class FichierCommande : public ::testing::Test
{
 protected:
  void Ouvre(const std::string& contenu)
  {
    namespace fs = std::filesystem;
    ancien_ = fs::current_path();
    std::string modele = (fs::temp_directory_path() / "kvgeom_XXXXXX").string();
    ASSERT_NE(mkdtemp(&modele[0]), nullptr);
    rep_ = modele;
    fs::current_path(rep_);
    std::ofstream("essai.info") << contenu;
    const char* argv[] = {"KVpp", "-f", "essai", nullptr};
    kvtest::CoutCapture capture;
    lec_ = std::make_unique<UtilLecture>(3, argv);
    lec_->OuvrirFichier();
    lec_->NouvelleDonnee();
  }
  void TearDown() override
  {
    lec_.reset();
    std::error_code ec;
    if (!ancien_.empty()) std::filesystem::current_path(ancien_, ec);
    if (!rep_.empty()) std::filesystem::remove_all(rep_, ec);
  }
  std::unique_ptr<UtilLecture> lec_;
  std::filesystem::path ancien_, rep_;
};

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

}  // namespace
