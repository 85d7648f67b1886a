#ifndef PARTENAIREUMAT_H
#define PARTENAIREUMAT_H

// Test support for the UMAT pipes: the partner program (support/partenaire_umat) started
// as a child process in a private folder, killed and reaped in every path; a watchdog
// that ends the test process when a pipe call would hang; a deferred SIGINT.

#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "frame/Handler_signal.h"

class PartenaireUmat
{
 public:
  // The partner serving nb requests (0: until the client leaves) in the folder, with
  // 3D Hooke of modulus E and ratio nu, in the given mode.
  PartenaireUmat(const std::string& dossier, const std::string& mode, int nb = 1, double E = 210000.,
                 double nu = 0.3)
      : dossier_(dossier)
  {
    const std::string n = std::to_string(nb), e = std::to_string(E), v = std::to_string(nu);
    pid_ = fork();
    if (pid_ == 0)
    {
      execl(KV_PARTENAIRE_UMAT, "kv_partenaire_umat", dossier.c_str(), mode.c_str(), n.c_str(), e.c_str(),
            v.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PartenaireUmat()
  {
    if (pid_ > 0)
    {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  PartenaireUmat(const PartenaireUmat&) = delete;
  PartenaireUmat& operator=(const PartenaireUmat&) = delete;

  // Waits (5 s at most) for the file of the folder; true when it appeared.
  bool Attendre_fichier(const std::string& nom) const
  {
    for (int i = 0; i < 500; i++)
    {
      if (std::filesystem::exists(dossier_ + "/" + nom))
        return true;
      usleep(10000);
    }
    return false;
  }
  std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }

  // Exit code of the partner, -1 when it did not exit by itself.
  int Fin()
  {
    if (pid_ <= 0)
      return -1;
    int statut = 0;
    const pid_t r = waitpid(pid_, &statut, 0);
    pid_ = -1;
    return (r < 0 || !WIFEXITED(statut)) ? -1 : WEXITSTATUS(statut);
  }

 private:
  std::string dossier_;
  pid_t pid_ = -1;
};

// A folder name of the temporary directory for the partner's pipes, removed with its
// content at the end of the scope (the partner creates it).
struct DossierTubes
{
  explicit DossierTubes(const std::string& nom)
      : chemin((std::filesystem::temp_directory_path() / ("kv_umat_" + nom + "_" + std::to_string(getpid()))).string())
  {
  }
  ~DossierTubes()
  {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
  DossierTubes(const DossierTubes&) = delete;
  DossierTubes& operator=(const DossierTubes&) = delete;
  const std::string chemin;
};

// Ends the process with a message when the scope lasts longer than the delay.
class GardeDelai
{
 public:
  explicit GardeDelai(int secondes)
      : fil_([this, secondes] {
          std::unique_lock<std::mutex> l(m_);
          if (!cv_.wait_for(l, std::chrono::seconds(secondes), [this] { return fini_; }))
          {
            std::fprintf(stderr, "\n pipe test hung: ended by its watchdog\n");
            _exit(3);
          }
        })
  {
  }
  ~GardeDelai()
  {
    {
      std::lock_guard<std::mutex> l(m_);
      fini_ = true;
    }
    cv_.notify_one();
    fil_.join();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool fini_ = false;
  std::thread fil_;
};

// After the delay, SIGINT recorded through the program's handler (a SIGALRM handler
// installed without SA_RESTART, so that the blocked call returns EINTR), then SIGALRM
// every 20 ms to interrupt again.
class SigintDiffere
{
 public:
  explicit SigintDiffere(int delai_ms)
  {
    fait_ = 0;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = Alarme;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, &ancienne_);
    itimerval t{{0, 20000}, {delai_ms / 1000, (delai_ms % 1000) * 1000}};
    setitimer(ITIMER_REAL, &t, nullptr);
  }
  ~SigintDiffere()
  {
    itimerval zero{{0, 0}, {0, 0}};
    setitimer(ITIMER_REAL, &zero, nullptr);
    sigaction(SIGALRM, &ancienne_, nullptr);
  }
  SigintDiffere(const SigintDiffere&) = delete;
  SigintDiffere& operator=(const SigintDiffere&) = delete;

 private:
  static void Alarme(int)
  {
    if (fait_ == 0)
    {
      fait_ = 1;
      Handler_signal(SIGINT);
    }
  }
  inline static volatile std::sig_atomic_t fait_ = 0;
  struct sigaction ancienne_;
};

// SIGALRM every 20 ms with a handler that records nothing, installed without SA_RESTART:
// the blocked pipe calls return EINTR with no signal waiting for the polling point.
class InterruptionsMuettes
{
 public:
  InterruptionsMuettes()
  {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = [](int) {};
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, &ancienne_);
    itimerval t{{0, 20000}, {0, 20000}};
    setitimer(ITIMER_REAL, &t, nullptr);
  }
  ~InterruptionsMuettes()
  {
    itimerval zero{{0, 0}, {0, 0}};
    setitimer(ITIMER_REAL, &zero, nullptr);
    sigaction(SIGALRM, &ancienne_, nullptr);
  }
  InterruptionsMuettes(const InterruptionsMuettes&) = delete;
  InterruptionsMuettes& operator=(const InterruptionsMuettes&) = delete;

 private:
  struct sigaction ancienne_;
};

#endif
