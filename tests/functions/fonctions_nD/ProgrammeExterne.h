#ifndef PROGRAMMEEXTERNE_H
#define PROGRAMMEEXTERNE_H

// Test support for the pipe exchange: the outside program of pair/ started as a child
// process, killed and reaped in every path. The tests run in a private temporary
// directory (RepertoireTemporaire) made the working directory, since the pipes are
// relative names.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "RepertoireTemporaire.h"

// The outside program serving `nb_echanges` exchanges of function `nom` in `repertoire`,
// in the given mode (see pair/PairExterne.cc).
class ProgrammeExterne
{
 public:
  ProgrammeExterne(const std::filesystem::path& repertoire, const std::string& nom, const std::string& mode,
                   int nb_echanges = 1)
  {
    const std::string n = std::to_string(nb_echanges);
    const std::string rep = repertoire.string();
    pid_ = fork();
    if (pid_ == 0)
    {
      execl(KV_PAIR_EXTERNE, "kv_pair_externe", rep.c_str(), nom.c_str(), mode.c_str(),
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
