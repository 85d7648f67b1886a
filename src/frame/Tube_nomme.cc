#include "frame/Tube_nomme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "frame/Handler_signal.h"

namespace {

// Empty when the file described by st may serve as the pipe, else the reason.
std::string Defaut_tube(const struct stat& st)
{
  if (S_ISLNK(st.st_mode))
    return "c'est un lien symbolique";
  if (!S_ISFIFO(st.st_mode))
    return "ce n'est pas un tube nomme";
  if (st.st_uid != geteuid())
    return "il appartient a un autre utilisateur";
  if ((st.st_mode & 077) != 0)
    return "il est accessible au groupe ou aux autres";
  return std::string();
}

std::string Texte_errno(int err) { return std::strerror(err); }

// A call that EINTR interrupted is taken up again, unless the interrupt is one the run
// must answer (SIGINT, SIGTERM recorded for the next polling point): a silent peer would
// otherwise hold the run for good.
bool Abandon_sur_signal(int err) { return err == EINTR && Signal_en_attente(); }

const char* const INTERROMPU = "interrompu par un signal (arret ou menu demande)";

// Not retried on EINTR: Linux releases the descriptor in every case.
void Ferme(int fd) { ::close(fd); }

}  // namespace

Tube_nomme::Tube_nomme(const std::string& chemin_) : chemin(chemin_) {}

bool Tube_nomme::Nom_admissible(const std::string& nom)
{
  if (nom.empty() || nom.compare(0, 2, "..") == 0)
    return false;
  for (char c : nom)
  {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '.' || c == '-';
    if (!ok)
      return false;
  }
  return true;
}

Tube_nomme::Preparation Tube_nomme::Preparer()
{
  erreur.clear();
  struct stat st;
  if (::lstat(chemin.c_str(), &st) == 0)
  {
    const std::string defaut = Defaut_tube(st);
    if (defaut.empty())
      return TUBE_EXISTANT;
    erreur = "le fichier " + chemin + " existe deja et " + defaut;
    return TUBE_REFUSE;
  }
  if (errno != ENOENT)
  {
    erreur = "examen impossible de " + chemin + " : " + Texte_errno(errno);
    return TUBE_REFUSE;
  }
  if (::mkfifo(chemin.c_str(), 0600) != 0)
  {
    erreur = "mkfifo a echoue sur " + chemin + " : " + Texte_errno(errno);
    return TUBE_REFUSE;
  }
  return TUBE_CREE;
}

int Tube_nomme::Ouvrir(int drapeaux)
{
  // Checked before opening, since opening a FIFO waits for the peer; checked again on
  // what was opened, in case the path changed meanwhile.
  struct stat st;
  if (::lstat(chemin.c_str(), &st) != 0)
  {
    erreur = "examen impossible du tube " + chemin + " : " + Texte_errno(errno);
    return -1;
  }
  std::string defaut = Defaut_tube(st);
  if (!defaut.empty())
  {
    erreur = "le fichier " + chemin + " est refuse : " + defaut;
    return -1;
  }
  int fd;
  do
    fd = ::open(chemin.c_str(), drapeaux | O_NOFOLLOW | O_CLOEXEC);
  while (fd < 0 && errno == EINTR && !Signal_en_attente());
  if (fd < 0)
  {
    const int err = errno;
    erreur = "ouverture impossible du tube " + chemin + " : " +
             (err == ELOOP ? std::string("c'est un lien symbolique")
                           : (Abandon_sur_signal(err) ? std::string(INTERROMPU) : Texte_errno(err)));
    return -1;
  }
  if (::fstat(fd, &st) != 0)
  {
    erreur = "examen impossible du tube ouvert " + chemin + " : " + Texte_errno(errno);
    Ferme(fd);
    return -1;
  }
  defaut = Defaut_tube(st);
  if (!defaut.empty())
  {
    erreur = "le fichier ouvert " + chemin + " est refuse : " + defaut;
    Ferme(fd);
    return -1;
  }
  return fd;
}

bool Tube_nomme::Ecrire(const char* octets, std::size_t n)
{
  erreur.clear();
  const int fd = Ouvrir(O_WRONLY);
  if (fd < 0)
    return false;
  std::string raison;
  const bool ok = Ecrire_tout(fd, octets, n, raison);
  Ferme(fd);
  if (!ok)
    erreur = "ecriture sur le tube " + chemin + " : " + raison;
  return ok;
}

bool Tube_nomme::Lire(char* octets, std::size_t n)
{
  erreur.clear();
  const int fd = Ouvrir(O_RDONLY);
  if (fd < 0)
    return false;
  std::string raison;
  const bool ok = Lire_tout(fd, octets, n, raison);
  Ferme(fd);
  if (!ok)
    erreur = "lecture sur le tube " + chemin + " : " + raison;
  return ok;
}

bool Tube_nomme::Ecrire_tout(int fd, const char* octets, std::size_t n, std::string& raison)
{
  Ignore_SIGPIPE();
  std::size_t fait = 0;
  while (fait < n)
  {
    const ssize_t r = ::write(fd, octets + fait, n - fait);
    if (r < 0)
    {
      if (Abandon_sur_signal(errno))
      {
        raison = std::string(INTERROMPU) + " apres " + std::to_string(fait) + " octets sur " + std::to_string(n);
        return false;
      }
      if (errno == EINTR)
        continue;
      if (errno == EPIPE)
        raison = "le programme externe a ferme le tube (EPIPE) apres " + std::to_string(fait) +
                 " octets sur " + std::to_string(n);
      else
        raison = Texte_errno(errno);
      return false;
    }
    fait += static_cast<std::size_t>(r);
  }
  return true;
}

bool Tube_nomme::Lire_tout(int fd, char* octets, std::size_t n, std::string& raison)
{
  std::size_t fait = 0;
  while (fait < n)
  {
    const ssize_t r = ::read(fd, octets + fait, n - fait);
    if (r < 0)
    {
      if (Abandon_sur_signal(errno))
      {
        raison = std::string(INTERROMPU) + " apres " + std::to_string(fait) + " octets sur " + std::to_string(n) +
                 " attendus";
        return false;
      }
      if (errno == EINTR)
        continue;
      raison = Texte_errno(errno);
      return false;
    }
    if (r == 0)
    {
      raison = "fin de fichier apres " + std::to_string(fait) + " octets sur " +
               std::to_string(n) + " attendus";
      return false;
    }
    fait += static_cast<std::size_t>(r);
  }
  return true;
}

void Tube_nomme::Ignore_SIGPIPE()
{
  static bool fait = false;
  if (fait)
    return;
  struct sigaction actuelle;
  if (::sigaction(SIGPIPE, nullptr, &actuelle) == 0 && actuelle.sa_handler == SIG_DFL &&
      !(actuelle.sa_flags & SA_SIGINFO))
  {
    struct sigaction ign;
    std::memset(&ign, 0, sizeof ign);
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    ::sigaction(SIGPIPE, &ign, nullptr);
  }
  fait = true;
}
