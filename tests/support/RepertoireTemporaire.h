#ifndef REPERTOIRETEMPORAIRE_H
#define REPERTOIRETEMPORAIRE_H

// A fresh temporary directory made the working directory for the life of the object;
// removed with its content at the end. Each test runs in its own process, so changing
// the working directory affects that test only.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "frame/UtilLecture.h"

class RepertoireTemporaire
{
 public:
  RepertoireTemporaire()
  {
    namespace fs = std::filesystem;
    ancien_ = fs::current_path();
    std::string modele = (fs::temp_directory_path() / "kvtest_XXXXXX").string();
    if (mkdtemp(&modele[0]) == nullptr)
      std::abort();
    chemin_ = modele;
    fs::current_path(chemin_);
  }
  ~RepertoireTemporaire()
  {
    std::error_code ec;
    std::filesystem::current_path(ancien_, ec);
    std::filesystem::remove_all(chemin_, ec);
  }
  RepertoireTemporaire(const RepertoireTemporaire&) = delete;
  RepertoireTemporaire& operator=(const RepertoireTemporaire&) = delete;

  // Writes the file byte for byte.
  static void Ecrire(const std::string& nom, const std::string& contenu)
  {
    std::ofstream f(nom, std::ios::binary | std::ios::trunc);
    f << contenu;
  }
  // Whole content of the file.
  static std::string Lire(const std::string& nom)
  {
    std::ifstream f(nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  static bool Existe(const std::string& nom) { return std::filesystem::exists(nom); }
  const std::filesystem::path& Chemin() const { return chemin_; }

 private:
  std::filesystem::path ancien_;
  std::filesystem::path chemin_;
};

// Reader built from a command line (program name first), its console output swallowed.
inline std::unique_ptr<UtilLecture> LecteurArguments(std::initializer_list<const char*> args)
{
  std::unique_ptr<const char*[]> argv(new const char*[args.size() + 1]);
  int i = 0;
  for (const char* a : args)
    argv[i++] = a;
  argv[i] = nullptr;
  kvtest::CoutCapture capture;
  return std::make_unique<UtilLecture>(i, argv.get());
}

// Reader in mode 0 on <racine>.info, the main file not opened yet.
inline std::unique_ptr<UtilLecture> Lecteur(const char* racine)
{
  return LecteurArguments({"KVpp", "-f", racine});
}

#endif
