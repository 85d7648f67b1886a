#ifndef PROGRAMMEEXTERNE_H
#define PROGRAMMEEXTERNE_H

// Test support for the pipe exchange: a private temporary directory made the working
// directory (the pipes are relative names), and the outside program of pair/ started
// as a child process, killed and reaped in every path.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Temporary directory (mkdtemp) that is the working directory for the object's life.
class RepertoireTubes
{
 public:
  RepertoireTubes()
  {
    namespace fs = std::filesystem;
    ancien_ = fs::current_path();
    std::string modele = (fs::temp_directory_path() / "kvext_XXXXXX").string();
    if (mkdtemp(&modele[0]) == nullptr)
      std::abort();
    chemin_ = modele;
    fs::current_path(chemin_);
  }
  ~RepertoireTubes()
  {
    std::error_code ec;
    std::filesystem::current_path(ancien_, ec);
    std::filesystem::remove_all(chemin_, ec);
  }
  RepertoireTubes(const RepertoireTubes&) = delete;
  RepertoireTubes& operator=(const RepertoireTubes&) = delete;

  const std::string& Chemin() const { return chemin_; }

  // Whole content of a file of the directory (empty when absent).
  static std::string Lire(const std::string& nom)
  {
    std::ifstream f(nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path ancien_;
  std::string chemin_;
};

// The outside program serving `nb_echanges` exchanges of function `nom` in `repertoire`,
// in the given mode (see pair/PairExterne.cc).
class ProgrammeExterne
{
 public:
  ProgrammeExterne(const std::string& repertoire, const std::string& nom, const std::string& mode,
                   int nb_echanges = 1)
  {
    const std::string n = std::to_string(nb_echanges);
    pid_ = fork();
    if (pid_ == 0)
    {
      execl(KV_PAIR_EXTERNE, "kv_pair_externe", repertoire.c_str(), nom.c_str(), mode.c_str(),
            n.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ProgrammeExterne()
  {
    if (pid_ > 0)
    {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  ProgrammeExterne(const ProgrammeExterne&) = delete;
  ProgrammeExterne& operator=(const ProgrammeExterne&) = delete;

  bool Lance() const { return pid_ > 0; }

  // Waits for the program's end; its exit code, or -1 when it did not exit by itself.
  int Attendre()
  {
    if (pid_ <= 0)
      return -1;
    int statut = 0;
    const pid_t r = waitpid(pid_, &statut, 0);
    pid_ = -1;
    if (r < 0 || !WIFEXITED(statut))
      return -1;
    return WEXITSTATUS(statut);
  }

 private:
  pid_t pid_ = -1;
};

#endif
