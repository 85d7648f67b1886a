#ifndef PROCESSUSFILS_H
#define PROCESSUSFILS_H

// A function run in a child process whose standard input and output are pipes held by
// the test: the test writes the console answers, sends signals and reads what the child
// printed, so that a read really blocked in the kernel can be interrupted. Standard input
// may be a terminal instead (a pseudo-terminal whose other side the test writes to).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

class ProcessusFils
{
 public:
  // Starts f in the child; the child ends with the code f returns (its standard output
  // flushed first). The child does not run the test's exit handlers. terminal: the
  // child's standard input is a terminal (without echo), not a pipe.
  explicit ProcessusFils(const std::function<int()>& f, bool terminal = false)
  {
    int entree[2];
    int sortie[2];
    if (pipe(sortie) != 0)
      std::abort();
    std::string esclave;
    if (terminal)
    {
      entree[1] = posix_openpt(O_RDWR | O_NOCTTY);
      if (entree[1] < 0 || grantpt(entree[1]) != 0 || unlockpt(entree[1]) != 0 || ptsname(entree[1]) == nullptr)
        std::abort();
      esclave = ptsname(entree[1]);
      entree[0] = -1;
    }
    else if (pipe(entree) != 0)
      std::abort();
    std::cout.flush();
    pid_ = fork();
    if (pid_ < 0)
      std::abort();
    if (pid_ == 0)
    {
      if (terminal)
      {
        entree[0] = open(esclave.c_str(), O_RDWR | O_NOCTTY);
        termios t;
        if (entree[0] < 0 || tcgetattr(entree[0], &t) != 0)
          _exit(90);
        t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(entree[0], TCSANOW, &t);
      }
      dup2(entree[0], STDIN_FILENO);
      dup2(sortie[1], STDOUT_FILENO);
      close(entree[0]);
      close(entree[1]);
      close(sortie[0]);
      close(sortie[1]);
      const int code = f();
      std::cout.flush();
      std::fflush(stdout);
      _exit(code);
    }
    if (entree[0] >= 0)
      close(entree[0]);
    close(sortie[1]);
    entree_ = entree[1];
    sortie_ = sortie[0];
  }
  // True when a pseudo-terminal can be had here (a child with a terminal can be run).
  static bool TerminalDisponible()
  {
    const int m = posix_openpt(O_RDWR | O_NOCTTY);
    if (m < 0)
      return false;
    close(m);
    return true;
  }
  ~ProcessusFils()
  {
    if (pid_ > 0 && !fini_)
    {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (entree_ >= 0)
      close(entree_);
    close(sortie_);
  }
  ProcessusFils(const ProcessusFils&) = delete;
  ProcessusFils& operator=(const ProcessusFils&) = delete;

  // Writes on the child's standard input.
  void Ecrire(const std::string& texte)
  {
    if (write(entree_, texte.data(), texte.size()) != static_cast<ssize_t>(texte.size()))
      std::abort();
  }
  // Closes the child's standard input (end of input).
  void FermerEntree()
  {
    close(entree_);
    entree_ = -1;
  }
  void Signal(int sig) { kill(pid_, sig); }

  // Reads the child's output until it holds texte (counted from the start of the output);
  // false after the delay. The child is then given a moment to enter its next wait.
  bool Attendre(const std::string& texte, double secondes = 20.)
  {
    const auto fin = Maintenant() + secondes;
    while (lu_.find(texte) == std::string::npos)
    {
      if (Maintenant() > fin || !Lire(fin))
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return true;
  }
  // Waits for the end of the child; its wait status, or -1 after the delay (the child is
  // then killed).
  int Fin(double secondes = 20.)
  {
    const auto fin = Maintenant() + secondes;
    while (Lire(fin))
    {
    }
    while (Maintenant() < fin)
    {
      int statut = 0;
      if (waitpid(pid_, &statut, WNOHANG) == pid_)
      {
        fini_ = true;
        return statut;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }
  // Everything the child printed so far.
  const std::string& Sortie() const { return lu_; }

 private:
  pid_t pid_ = -1;
  int entree_ = -1;
  int sortie_ = -1;
  bool fini_ = false;
  std::string lu_;

  static double Maintenant()
  {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  // Reads what is available; false at the end of the output or after the delay.
  bool Lire(double fin)
  {
    while (true)
    {
      const double reste = fin - Maintenant();
      if (reste <= 0.)
        return false;
      pollfd p{sortie_, POLLIN, 0};
      const int n = poll(&p, 1, static_cast<int>(reste * 1000.) + 1);
      if (n < 0)
        continue;
      if (n == 0)
        return false;
      char tampon[4096];
      const ssize_t k = read(sortie_, tampon, sizeof tampon);
      if (k <= 0)
        return false;
      lu_.append(tampon, static_cast<std::size_t>(k));
      return true;
    }
  }
};

#endif
