#ifndef INTERRUPTIONDIFFEREE_H
#define INTERRUPTIONDIFFEREE_H

// A stop asked for while a pipe call is blocked, as the user's Ctrl-C does: after a delay,
// SIGALRM every 20 ms with a handler installed without SA_RESTART (as the program's own
// handler is), so that the blocked call returns EINTR. The first alarm that finds the
// witness file (any alarm when there is none) records SIGINT for the next polling point
// through the program's handler; the others only interrupt.

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "KvTestSupport.h"
#include "frame/Handler_signal.h"
#include "frame/Sortie.h"

class InterruptionDifferee
{
 public:
  // temoin: a file of the working directory whose existence allows the stop; null: none.
  explicit InterruptionDifferee(int delai_ms, const char* temoin = nullptr)
  {
    enregistre_ = 0;
    temoin_ = temoin;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = Alarme;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, &ancienne_);
    itimerval t{{0, 20000}, {delai_ms / 1000, (delai_ms % 1000) * 1000}};
    setitimer(ITIMER_REAL, &t, nullptr);
  }
  ~InterruptionDifferee() { Arrete(); }
  InterruptionDifferee(const InterruptionDifferee&) = delete;
  InterruptionDifferee& operator=(const InterruptionDifferee&) = delete;

  // Stops the alarms, then takes the recorded signal at a polling point (the requested
  // stop, caught here) so that nothing is left pending. True when a signal was waiting.
  bool Arrete()
  {
    if (arrete_)
      return false;
    arrete_ = true;
    itimerval zero{{0, 0}, {0, 0}};
    setitimer(ITIMER_REAL, &zero, nullptr);
    sigaction(SIGALRM, &ancienne_, nullptr);
    const bool attente = Signal_en_attente();
    kvtest::CaptureCout([] {
      try
      {
        Traite_signal_en_attente();
      }
      catch (ErrSortieFinale&)
      {
      }
    });
    return attente;
  }

 private:
  static void Alarme(int)
  {
    if (enregistre_ == 0 && (temoin_ == nullptr || access(temoin_, F_OK) == 0))
    {
      enregistre_ = 1;
      Handler_signal(SIGINT);
    }
  }
  inline static volatile std::sig_atomic_t enregistre_ = 0;
  inline static const char* volatile temoin_ = nullptr;
  struct sigaction ancienne_;
  bool arrete_ = false;
};

#endif
