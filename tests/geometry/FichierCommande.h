#ifndef FICHIERCOMMANDE_H
#define FICHIERCOMMANDE_H

// Test fixture: a command file essai.info in a fresh working directory (removed at the
// end) and a reader on it, standing on its first record.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "KvTestSupport.h"
#include "frame/UtilLecture.h"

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

#endif
