/*
 * Moves fixed-size records through a named pipe, one opening per record. Ecrire and Lire follow
 * the same path: Ouvrir checks the path, opens it and checks the descriptor, then a loop passes
 * the bytes until the count is reached or a failure stops it, and the descriptor is closed. The
 * outcome goes back as an Issue, while erreur, cleared at the start of each transfer, keeps the
 * reason in words.
 */
#include "umat/TubeUmat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "frame/Handler_signal.h"

namespace {

const char* const TUBE_UMAT_INTERROMPU = "interrompu par un signal (arret ou menu demande)";

// A call that EINTR interrupted is taken up again, unless a signal waits for the next
// polling point: a silent peer would otherwise hold the run for good.
bool Tube_umat_abandon(int err) { return err == EINTR && Signal_en_attente(); }

// Not retried on EINTR: Linux releases the descriptor in every case.
void Tube_umat_ferme(int fd) { ::close(fd); }

std::string Tube_umat_compte(std::size_t fait, std::size_t n)
{
  return " apres " + std::to_string(fait) + " octets sur " + std::to_string(n);
}

}  // namespace

TubeUmat::TubeUmat(const std::string& chemin_) : chemin(chemin_) {}

std::string TubeUmat::Defaut(unsigned mode, unsigned proprietaire)
{
  // Only the lstat call can meet this case, since fstat describes the file already opened.
  if (S_ISLNK(mode))
    return "c'est un lien symbolique";
  if (!S_ISFIFO(mode))
    return "ce n'est pas un tube nomme";
  if (proprietaire != geteuid())
    return "il appartient a un autre utilisateur";
  // The mask 022 keeps the write bits of group and others: 0620 gives 020 and is refused, 0644
  // gives 0 and passes, so reading by others is accepted.
  if ((mode & 022) != 0)
    return "il est ouvert en ecriture au groupe ou aux autres";
  return std::string();
}

bool TubeUmat::Nom_admissible(const std::string& nom)
{
  if (nom.empty())
    return false;
  for (char c : nom)
  {
    // isspace and iscntrl are undefined for negative values, which a plain char above 0x7f may
    // have.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isspace(u) || std::iscntrl(u))
      return false;
  }
  return true;
}

void TubeUmat::Ignore_SIGPIPE()
{
  // Examined once per process: a disposition set after the first call is left alone.
  static bool fait = false;
  if (fait)
    return;
  struct sigaction actuelle;
  // Only the default disposition is replaced. SA_SIGINFO is tested too because sa_handler may
  // share its storage with sa_sigaction and then means nothing by itself.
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

int TubeUmat::Ouvrir(int drapeaux, Issue& issue)
{
  // Set first so that each return of -1 carries ECHEC, except the interrupted opening, which
  // overwrites it.
  issue = ECHEC;
  // Checked before opening, since opening a FIFO waits for the peer; checked again on
  // what was opened, in case the path changed meanwhile.
  struct stat st;
  if (::lstat(chemin.c_str(), &st) != 0)
  {
    erreur = "examen impossible du tube " + chemin + " : " + std::strerror(errno);
    return -1;
  }
  std::string defaut = Defaut(st.st_mode, st.st_uid);
  if (!defaut.empty())
  {
    erreur = "le fichier " + chemin + " est refuse comme tube : " + defaut;
    return -1;
  }
  int fd;
  do
    fd = ::open(chemin.c_str(), drapeaux | O_NOFOLLOW | O_CLOEXEC);
  while (fd < 0 && errno == EINTR && !Signal_en_attente());
  if (fd < 0)
  {
    // errno is saved at once, since the calls and string building that follow may change it. ELOOP
    // is what O_NOFOLLOW gives when the last component of the path is a link.
    const int err = errno;
    if (Tube_umat_abandon(err))
    {
      issue = INTERROMPU;
      erreur = "ouverture du tube " + chemin + " " + TUBE_UMAT_INTERROMPU;
    }
    else
      erreur = "ouverture impossible du tube " + chemin + " : " +
               (err == ELOOP ? std::string("c'est un lien symbolique") : std::string(std::strerror(err)));
    return -1;
  }
  if (::fstat(fd, &st) != 0)
  {
    erreur = "examen impossible du tube ouvert " + chemin + " : " + std::strerror(errno);
    Tube_umat_ferme(fd);
    return -1;
  }
  defaut = Defaut(st.st_mode, st.st_uid);
  if (!defaut.empty())
  {
    erreur = "le fichier ouvert " + chemin + " est refuse comme tube : " + defaut;
    Tube_umat_ferme(fd);
    return -1;
  }
  return fd;
}

TubeUmat::Issue TubeUmat::Ecrire(const char* octets, std::size_t n)
{
  erreur.clear();
  Ignore_SIGPIPE();
  Issue issue;
  const int fd = Ouvrir(O_WRONLY, issue);
  if (fd < 0)
    return issue;
  // With n equal to 0 the loop is skipped and the transfer is complete once the pipe has been
  // opened.
  std::size_t fait = 0;
  issue = TRANSFERT_COMPLET;
  while (fait < n)
  {
    // A write may take only part: with n = 100 and 60 bytes accepted, the next turn sends 40 from
    // offset 60.
    const ssize_t r = ::write(fd, octets + fait, n - fait);
    if (r < 0)
    {
      const int err = errno;
      if (Tube_umat_abandon(err))
      {
        issue = INTERROMPU;
        erreur = "ecriture sur le tube " + chemin + " " + TUBE_UMAT_INTERROMPU + Tube_umat_compte(fait, n);
        break;
      }
      if (err == EINTR)
        continue;
      issue = ECHEC;
      erreur = "ecriture sur le tube " + chemin + " : " + std::strerror(err) +
               (err == EPIPE ? " (le lecteur a ferme le tube)" : "") + Tube_umat_compte(fait, n);
      break;
    }
    fait += static_cast<std::size_t>(r);
  }
  Tube_umat_ferme(fd);
  return issue;
}

TubeUmat::Issue TubeUmat::Lire(char* octets, std::size_t n)
{
  erreur.clear();
  Issue issue;
  const int fd = Ouvrir(O_RDONLY, issue);
  if (fd < 0)
    return issue;
  std::size_t fait = 0;
  issue = TRANSFERT_COMPLET;
  while (fait < n)
  {
    const ssize_t r = ::read(fd, octets + fait, n - fait);
    if (r < 0)
    {
      const int err = errno;
      if (Tube_umat_abandon(err))
      {
        issue = INTERROMPU;
        erreur = "lecture sur le tube " + chemin + " " + TUBE_UMAT_INTERROMPU + Tube_umat_compte(fait, n);
        break;
      }
      if (err == EINTR)
        continue;
      issue = ECHEC;
      erreur = "lecture sur le tube " + chemin + " : " + std::strerror(err) + Tube_umat_compte(fait, n);
      break;
    }
    if (r == 0)
    {
      // A writer that closes before the first byte is a distinct outcome the caller may accept;
      // closing after 40 bytes of 100 is a failure.
      issue = fait == 0 ? FIN_AVANT_DEBUT : ECHEC;
      erreur = "lecture sur le tube " + chemin + " : fin de fichier (enregistrement incomplet)" +
               Tube_umat_compte(fait, n);
      break;
    }
    fait += static_cast<std::size_t>(r);
  }
  // The breaks above also lead here, so the descriptor is released after a failure too.
  Tube_umat_ferme(fd);
  return issue;
}
