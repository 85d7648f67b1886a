/*
 * Passes records of a known length through a FIFO, and offers the same loops to callers that
 * already hold a descriptor. Preparer and Ouvrir both judge a file by Defaut; a record transfer
 * then runs from Ouvrir to one of the two loops, closes the descriptor and only afterwards words
 * the failure. The loops report by an Issue, a saved errno and the count of bytes passed, and the
 * messages are built from these three. Open, read and write share one rule for EINTR: the call is
 * repeated unless Signal_en_attente() holds.
 */
#include "frame/Tube_nomme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "frame/Handler_signal.h"

namespace {

std::string Tube_texte_errno(int err) { return std::strerror(err); }

// A call that EINTR interrupted is taken up again, unless the interrupt is one the run
// must answer (SIGINT, SIGTERM recorded for the next polling point): a silent peer would
// otherwise hold the run for good.
bool Tube_abandon_sur_signal(int err) { return err == EINTR && Signal_en_attente(); }

const char* const TEXTE_TUBE_INTERROMPU = "interrompu par un signal (arret ou menu demande)";

// Not retried on EINTR: Linux releases the descriptor in every case.
void Tube_ferme(int fd) { ::close(fd); }

std::string Tube_compte(std::size_t fait, std::size_t n)
{
  return " apres " + std::to_string(fait) + " octets sur " + std::to_string(n);
}

// Writes until the n bytes have passed: TRANSFERT_COMPLET, INTERROMPU, or ECHEC with the
// errno in err; fait counts the bytes passed.
Tube_nomme::Issue Tube_boucle_ecriture(int fd, const char* octets, std::size_t n, std::size_t& fait, int& err)
{
  fait = 0;
  err = 0;
  // A pipe may take only part of a request: with n = 100 and a first write of 60, fait becomes 60
  // and the next call offers the 40 bytes from octets + 60.
  while (fait < n)
  {
    const ssize_t r = ::write(fd, octets + fait, n - fait);
    if (r < 0)
    {
      // Saved at once, because the calls that follow, Signal_en_attente() among them, may change
      // errno.
      err = errno;
      if (Tube_abandon_sur_signal(err))
        return Tube_nomme::INTERROMPU;
      if (err == EINTR)
        continue;
      return Tube_nomme::ECHEC;
    }
    fait += static_cast<std::size_t>(r);
  }
  return Tube_nomme::TRANSFERT_COMPLET;
}

// Reads until the n bytes have passed: TRANSFERT_COMPLET, INTERROMPU, ECHEC with the errno
// in err (0: end of file after some bytes), or FIN_AVANT_DEBUT.
Tube_nomme::Issue Tube_boucle_lecture(int fd, char* octets, std::size_t n, std::size_t& fait, int& err)
{
  fait = 0;
  err = 0;
  while (fait < n)
  {
    const ssize_t r = ::read(fd, octets + fait, n - fait);
    if (r < 0)
    {
      err = errno;
      if (Tube_abandon_sur_signal(err))
        return Tube_nomme::INTERROMPU;
      if (err == EINTR)
        continue;
      return Tube_nomme::ECHEC;
    }
    if (r == 0)
    {
      // A read of 0 means that no writer holds the pipe any more. err = 0 lets the wording tell
      // this from a system error, and fait separates a peer that sent nothing from a record cut
      // short.
      err = 0;
      return fait == 0 ? Tube_nomme::FIN_AVANT_DEBUT : Tube_nomme::ECHEC;
    }
    fait += static_cast<std::size_t>(r);
  }
  return Tube_nomme::TRANSFERT_COMPLET;
}

// Reasons of a failed transfer in the wording LIBELLES_PROGRAMME_EXTERNE.
std::string Tube_raison_ecriture(Tube_nomme::Issue issue, int err, std::size_t fait, std::size_t n)
{
  if (issue == Tube_nomme::INTERROMPU)
    return std::string(TEXTE_TUBE_INTERROMPU) + Tube_compte(fait, n);
  if (err == EPIPE)
    return "le programme externe a ferme le tube (EPIPE)" + Tube_compte(fait, n);
  return Tube_texte_errno(err);
}

std::string Tube_raison_lecture(Tube_nomme::Issue issue, int err, std::size_t fait, std::size_t n)
{
  if (issue == Tube_nomme::INTERROMPU)
    return std::string(TEXTE_TUBE_INTERROMPU) + Tube_compte(fait, n) + " attendus";
  // An end of file before the first byte also reaches the last line, with a count of 0.
  if (err != 0)
    return Tube_texte_errno(err);
  return "fin de fichier" + Tube_compte(fait, n) + " attendus";
}

}  // namespace

Tube_nomme::Tube_nomme(const std::string& chemin_, Droits droits_, Libelles libelles_)
    : chemin(chemin_), droits(droits_), libelles(libelles_)
{
}

bool Tube_nomme::Nom_de_caracteres_surs(const std::string& nom)
{
  // Since '/' is not among the accepted characters, the name cannot carry a directory part. The
  // leading dots are tested apart because '.' alone is accepted: "a.b" passes, "..a" does not.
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

bool Tube_nomme::Nom_sans_blanc_ni_controle(const std::string& nom)
{
  if (nom.empty())
    return false;
  for (char c : nom)
  {
    // The <cctype> functions are defined only for unsigned char values and EOF; a plain char may
    // be negative for bytes above 127.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isspace(u) || std::iscntrl(u))
      return false;
  }
  return true;
}

std::string Tube_nomme::Defaut(unsigned mode, unsigned proprietaire, Droits droits)
{
  // Can only be met with a mode from lstat, as fstat describes the file opened and not a link
  // leading to it.
  if (S_ISLNK(mode))
    return "c'est un lien symbolique";
  if (!S_ISFIFO(mode))
    return "ce n'est pas un tube nomme";
  if (proprietaire != geteuid())
    return "il appartient a un autre utilisateur";
  // Example: mode 0640 gives 0640 & 077 = 040, refused here, while 0640 & 022 = 0 passes the
  // looser rule below.
  if (droits == ACCES_PRIVE && (mode & 077) != 0)
    return "il est accessible au groupe ou aux autres";
  if (droits == ECRITURE_PRIVEE && (mode & 022) != 0)
    return "il est ouvert en ecriture au groupe ou aux autres";
  return std::string();
}

Tube_nomme::Preparation Tube_nomme::Preparer()
{
  erreur.clear();
  struct stat st;
  if (::lstat(chemin.c_str(), &st) == 0)
  {
    const std::string defaut = Defaut(st.st_mode, st.st_uid, droits);
    if (defaut.empty())
      return TUBE_EXISTANT;
    erreur = "le fichier " + chemin + " existe deja et " + defaut;
    return TUBE_REFUSE;
  }
  // errno is still that of lstat here. Under ECRITURE_PRIVEE even an absent path ends in this
  // branch, with the text of ENOENT as the reason.
  if (errno != ENOENT || droits != ACCES_PRIVE)
  {
    erreur = "examen impossible de " + chemin + " : " + Tube_texte_errno(errno);
    return TUBE_REFUSE;
  }
  // If another file has taken the name since lstat, mkfifo fails and leaves it as it is. The umask
  // can only remove bits from 0600.
  if (::mkfifo(chemin.c_str(), 0600) != 0)
  {
    erreur = "mkfifo a echoue sur " + chemin + " : " + Tube_texte_errno(errno);
    return TUBE_REFUSE;
  }
  return TUBE_CREE;
}

int Tube_nomme::Ouvrir(int drapeaux, Issue& issue)
{
  // Set first so that the early returns need only fill erreur; the one other outcome given here is
  // INTERROMPU.
  issue = ECHEC;
  const char* const refus = libelles == LIBELLES_ENREGISTREMENT ? " est refuse comme tube : " : " est refuse : ";
  // Checked before opening, since opening a FIFO waits for the peer; checked again on
  // what was opened, in case the path changed meanwhile.
  struct stat st;
  if (::lstat(chemin.c_str(), &st) != 0)
  {
    erreur = "examen impossible du tube " + chemin + " : " + Tube_texte_errno(errno);
    return -1;
  }
  std::string defaut = Defaut(st.st_mode, st.st_uid, droits);
  if (!defaut.empty())
  {
    erreur = "le fichier " + chemin + refus + defaut;
    return -1;
  }
  int fd;
  // O_NOFOLLOW turns a link at the end of the path into ELOOP, worded below; O_CLOEXEC keeps the
  // descriptor out of programs started by exec.
  do
    fd = ::open(chemin.c_str(), drapeaux | O_NOFOLLOW | O_CLOEXEC);
  while (fd < 0 && errno == EINTR && !Signal_en_attente());
  // Kept in the object because Fermer_sans_ecrire decides on it after this method has built its
  // message, which may change errno.
  errno_ouverture = fd < 0 ? errno : 0;
  if (fd < 0)
  {
    const int err = errno_ouverture;
    if (Tube_abandon_sur_signal(err))
    {
      issue = INTERROMPU;
      erreur = libelles == LIBELLES_ENREGISTREMENT
                   ? "ouverture du tube " + chemin + " " + TEXTE_TUBE_INTERROMPU
                   : "ouverture impossible du tube " + chemin + " : " + TEXTE_TUBE_INTERROMPU;
    }
    else
      erreur = "ouverture impossible du tube " + chemin + " : " +
               (err == ELOOP ? std::string("c'est un lien symbolique") : Tube_texte_errno(err));
    return -1;
  }
  // Asks about the descriptor and not the path, so the verdict holds for the file the bytes will
  // pass through.
  if (::fstat(fd, &st) != 0)
  {
    erreur = "examen impossible du tube ouvert " + chemin + " : " + Tube_texte_errno(errno);
    Tube_ferme(fd);
    return -1;
  }
  defaut = Defaut(st.st_mode, st.st_uid, droits);
  if (!defaut.empty())
  {
    erreur = "le fichier ouvert " + chemin + refus + defaut;
    Tube_ferme(fd);
    return -1;
  }
  return fd;
}

bool Tube_nomme::Fermer_sans_ecrire(double attente)
{
  erreur.clear();
  // a reader still on its way to its open is waited for, in short sleeps
  const struct timespec pause = {0, 10000000};
  // Without a reader, a non-blocking open for writing fails with ENXIO, the one error worth
  // another try. attendu adds up the sleeps, not the clock: attente = 0 gives a single try, 0.02
  // gives tries at 0, 0.01 and 0.02.
  for (double attendu = 0.;; attendu += 0.01)
  {
    Issue issue;
    const int fd = Ouvrir(O_WRONLY | O_NONBLOCK, issue);
    if (fd >= 0)
    {
      // No byte was written, so a peer blocked in Lire_enregistrement gets FIN_AVANT_DEBUT.
      Tube_ferme(fd);
      return true;
    }
    if (errno_ouverture != ENXIO || attendu >= attente || Signal_en_attente())
      return false;
    ::nanosleep(&pause, nullptr);
  }
}

Tube_nomme::Issue Tube_nomme::Ecrire_enregistrement(const char* octets, std::size_t n)
{
  erreur.clear();
  // Must precede the write: under the default action, SIGPIPE would end the process before EPIPE
  // could be reported.
  Ignore_SIGPIPE();
  Issue issue;
  const int fd = Ouvrir(O_WRONLY, issue);
  if (fd < 0)
    return issue;
  std::size_t fait;
  int err;
  issue = Tube_boucle_ecriture(fd, octets, n, fait, err);
  // Closed before the outcome is examined, so no return below holds a descriptor; err was saved in
  // the loop and close cannot alter it.
  Tube_ferme(fd);
  if (issue == TRANSFERT_COMPLET)
    return issue;
  if (libelles == LIBELLES_PROGRAMME_EXTERNE)
    erreur = "ecriture sur le tube " + chemin + " : " + Tube_raison_ecriture(issue, err, fait, n);
  else if (issue == INTERROMPU)
    erreur = "ecriture sur le tube " + chemin + " " + TEXTE_TUBE_INTERROMPU + Tube_compte(fait, n);
  else
    erreur = "ecriture sur le tube " + chemin + " : " + Tube_texte_errno(err) +
             (err == EPIPE ? " (le lecteur a ferme le tube)" : "") + Tube_compte(fait, n);
  return issue;
}

Tube_nomme::Issue Tube_nomme::Lire_enregistrement(char* octets, std::size_t n)
{
  erreur.clear();
  Issue issue;
  const int fd = Ouvrir(O_RDONLY, issue);
  if (fd < 0)
    return issue;
  std::size_t fait;
  int err;
  // On any outcome but TRANSFERT_COMPLET, octets may already hold the first fait bytes of a record
  // and must not be used as a whole one.
  issue = Tube_boucle_lecture(fd, octets, n, fait, err);
  Tube_ferme(fd);
  if (issue == TRANSFERT_COMPLET)
    return issue;
  if (libelles == LIBELLES_PROGRAMME_EXTERNE)
    erreur = "lecture sur le tube " + chemin + " : " + Tube_raison_lecture(issue, err, fait, n);
  else if (issue == INTERROMPU)
    erreur = "lecture sur le tube " + chemin + " " + TEXTE_TUBE_INTERROMPU + Tube_compte(fait, n);
  else if (err != 0)
    erreur = "lecture sur le tube " + chemin + " : " + Tube_texte_errno(err) + Tube_compte(fait, n);
  else
    erreur = "lecture sur le tube " + chemin + " : fin de fichier (enregistrement incomplet)" + Tube_compte(fait, n);
  return issue;
}

// The descriptor stays the caller's and is left open even on failure. raison is written only on
// failure and names no path, since none is known here.
bool Tube_nomme::Ecrire_tout(int fd, const char* octets, std::size_t n, std::string& raison)
{
  Ignore_SIGPIPE();
  std::size_t fait;
  int err;
  const Issue issue = Tube_boucle_ecriture(fd, octets, n, fait, err);
  if (issue == TRANSFERT_COMPLET)
    return true;
  raison = Tube_raison_ecriture(issue, err, fait, n);
  return false;
}

bool Tube_nomme::Lire_tout(int fd, char* octets, std::size_t n, std::string& raison)
{
  std::size_t fait;
  int err;
  // Both kinds of end of file become false here; only the count in raison shows whether any byte
  // had come.
  const Issue issue = Tube_boucle_lecture(fd, octets, n, fait, err);
  if (issue == TRANSFERT_COMPLET)
    return true;
  raison = Tube_raison_lecture(issue, err, fait, n);
  return false;
}

void Tube_nomme::Ignore_SIGPIPE()
{
  // The disposition is looked at once per process; a change made after the first call is not seen.
  static bool fait = false;
  if (fait)
    return;
  struct sigaction actuelle;
  // sa_handler is meaningful only without SA_SIGINFO, which selects sa_sigaction, possibly in the
  // same storage; hence the test of both before replacing the default.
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
