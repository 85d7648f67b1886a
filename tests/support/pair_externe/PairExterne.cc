// Outside program serving the pipe exchange of external functions, for the tests.
//
//   kv_pair_externe <directory> <function name> <mode> <exchanges>
//
// In <directory>, for each exchange: reads a request on <name>_envoi_Kv.FIFO, appends its
// bytes to <name>_requetes.bin, and answers on <name>_reception_Kv.FIFO with
// value(j) = j + sum_i i * x(i), j = 1..m. The mode changes the answer:
//   normal       one write of the whole reply
//   morceaux     the reply in pieces of 5 bytes, with pauses
//   entiers      the second integer of the reply is m + 7
//   nan, inf     the first value is NaN, +infinity
//   court        the reply lacks its last 4 bytes
//   ferme        the reception pipe is opened and closed with nothing written
//   ferme_envoi  the send pipe is opened and closed unread, then as "ferme"
//   muet         reads the request, then stays silent without opening the reception pipe
//   muet_ouvert  reads the request, opens the reception pipe and stays silent
// The two silent modes create the file <name>_muet once they have fallen silent.
// Exit code 0 after the exchanges; 2 bad arguments, 3 bad request, 4 system error.
// The program kills itself after 60 s, or when the process that started it dies.

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

int Ouvre(const std::string& chemin, int drapeaux)
{
  int fd;
  do
    fd = open(chemin.c_str(), drapeaux);
  while (fd < 0 && errno == EINTR);
  if (fd < 0)
  {
    std::perror(chemin.c_str());
    std::exit(4);
  }
  return fd;
}

// Reads exactly n bytes; false at end of file.
bool Lit(int fd, char* p, std::size_t n)
{
  std::size_t fait = 0;
  while (fait < n)
  {
    const ssize_t r = read(fd, p + fait, n - fait);
    if (r < 0 && errno == EINTR)
      continue;
    if (r <= 0)
      return false;
    fait += static_cast<std::size_t>(r);
  }
  return true;
}

void Ecrit(int fd, const char* p, std::size_t n, std::size_t morceau)
{
  std::size_t fait = 0;
  while (fait < n)
  {
    const std::size_t k = (n - fait < morceau) ? n - fait : morceau;
    const ssize_t r = write(fd, p + fait, k);
    if (r < 0 && errno == EINTR)
      continue;
    if (r < 0)
      std::exit(4);
    fait += static_cast<std::size_t>(r);
    if (fait < n && morceau < n)
      usleep(20000);
  }
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 5)
    return 2;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  alarm(60);
  std::signal(SIGPIPE, SIG_IGN);
  if (chdir(argv[1]) != 0)
    return 4;
  const std::string nom = argv[2];
  const std::string mode = argv[3];
  const int nb_echanges = std::atoi(argv[4]);
  const std::string envoi = nom + "_envoi_Kv.FIFO";
  const std::string reception = nom + "_reception_Kv.FIFO";

  for (int e = 0; e < nb_echanges; ++e)
  {
    if (mode == "ferme_envoi")
    {
      close(Ouvre(envoi, O_RDONLY));
      close(Ouvre(reception, O_WRONLY));
      continue;
    }
    // the request
    const int fe = Ouvre(envoi, O_RDONLY);
    std::int32_t tete[2];
    if (!Lit(fe, reinterpret_cast<char*>(tete), 8))
      return 3;
    const int n = tete[0], m = tete[1];
    if (n < 0 || n > 115 || m < 1 || m > 115)
      return 3;
    std::vector<double> x(n);
    if (n > 0 && !Lit(fe, reinterpret_cast<char*>(x.data()), 8 * static_cast<std::size_t>(n)))
      return 3;
    close(fe);
    if (FILE* f = std::fopen((nom + "_requetes.bin").c_str(), "ab"))
    {
      std::fwrite(tete, 4, 2, f);
      if (n > 0)
        std::fwrite(x.data(), 8, static_cast<std::size_t>(n), f);
      std::fclose(f);
    }

    if (mode == "muet" || mode == "muet_ouvert")
    {
      if (mode == "muet_ouvert")
        Ouvre(reception, O_WRONLY);
      close(open((nom + "_muet").c_str(), O_WRONLY | O_CREAT, 0600));
      for (;;)
        pause();
    }

    // the reply
    std::vector<char> rep(8 * static_cast<std::size_t>(m + 1));
    std::int32_t tete_rep[2] = {n, mode == "entiers" ? m + 7 : m};
    std::memcpy(rep.data(), tete_rep, 8);
    double somme = 0.;
    for (int i = 0; i < n; ++i)
      somme += (i + 1) * x[i];
    for (int j = 1; j <= m; ++j)
    {
      double v = j + somme;
      if (j == 1 && mode == "nan")
        v = std::numeric_limits<double>::quiet_NaN();
      if (j == 1 && mode == "inf")
        v = std::numeric_limits<double>::infinity();
      std::memcpy(rep.data() + 8 * j, &v, 8);
    }
    const int fr = Ouvre(reception, O_WRONLY);
    if (mode == "court")
      Ecrit(fr, rep.data(), rep.size() - 4, rep.size());
    else if (mode == "morceaux")
      Ecrit(fr, rep.data(), rep.size(), 5);
    else if (mode != "ferme")
      Ecrit(fr, rep.data(), rep.size(), rep.size());
    close(fr);
  }
  return 0;
}
