// Named pipes: names, preparation, checks at each opening, whole-record transfers and
// their failures.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InterruptionDifferee.h"
#include "RepertoireTemporaire.h"
#include "frame/Tube_nomme.h"

namespace {

bool EstFifo(const std::string& chemin, mode_t* droits = nullptr)
{
  struct stat st;
  if (lstat(chemin.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode))
    return false;
  if (droits != nullptr)
    *droits = st.st_mode & 07777;
  return true;
}

}  // namespace

TEST(Tube_nomme, NomsAdmissibles)
{
  struct Cas { const char* nom; bool admis; };
  const Cas cas[] = {
      {"f1", true}, {"_", true}, {"Ma.fonc-2_b", true}, {"a..b", true}, {".cachee", true},
      {"", false}, {"..", false}, {"..x", false}, {"a/b", false}, {"/tmp/x", false},
      {"a b", false}, {"a;rm", false}, {"f\n", false}, {"caf\xc3\xa9", false}, {"a*", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Tube_nomme::Nom_admissible(c.nom), c.admis) << "[" << c.nom << "]";
}

TEST(Tube_nomme, CreeUnFifoPriveEtLeReutilise)
{
  RepertoireTemporaire rep;
  Tube_nomme tube("f_envoi_Kv.FIFO");
  EXPECT_EQ(tube.Preparer(), Tube_nomme::TUBE_CREE);
  mode_t droits = 0;
  ASSERT_TRUE(EstFifo("f_envoi_Kv.FIFO", &droits));
  EXPECT_EQ(droits & 077, 0u);
  EXPECT_EQ(droits & 0600, 0600u);
  EXPECT_EQ(droits & 0100, 0u);  // no execute bit on a pipe
  EXPECT_EQ(tube.Preparer(), Tube_nomme::TUBE_EXISTANT);
}

// Whatever stands in the pipe's place is refused and left as it was.
TEST(Tube_nomme, RefuseCeQuiNEstPasUnFifoPrive)
{
  RepertoireTemporaire rep;
  ASSERT_EQ(mkfifo("autre.FIFO", 0600), 0);
  struct Cas { const char* nom; const char* raison; };
  std::vector<Cas> cas = {{"fichier", "ce n'est pas un tube nomme"},
                          {"lien", "c'est un lien symbolique"},
                          {"ouvert", "accessible au groupe ou aux autres"},
                          {"repertoire", "ce n'est pas un tube nomme"}};
  { std::ofstream("fichier") << "donnees"; }
  ASSERT_EQ(symlink("autre.FIFO", "lien"), 0);
  ASSERT_EQ(mkfifo("ouvert", 0600), 0);
  ASSERT_EQ(chmod("ouvert", 0666), 0);
  ASSERT_EQ(mkdir("repertoire", 0700), 0);
  if (geteuid() == 0)
  {
    ASSERT_EQ(mkfifo("etranger", 0600), 0);
    ASSERT_EQ(chown("etranger", 12345, 12345), 0);
    cas.push_back({"etranger", "appartient a un autre utilisateur"});
  }
  for (const Cas& c : cas)
  {
    Tube_nomme tube(c.nom);
    EXPECT_EQ(tube.Preparer(), Tube_nomme::TUBE_REFUSE) << c.nom;
    EXPECT_NE(tube.Erreur().find(c.raison), std::string::npos) << c.nom << ": " << tube.Erreur();
    // refused again when an exchange is attempted, without waiting for a peer
    char octet = 0;
    EXPECT_FALSE(tube.Lire(&octet, 1)) << c.nom;
    EXPECT_FALSE(tube.Ecrire(&octet, 1)) << c.nom;
  }
  struct stat st;
  ASSERT_EQ(lstat("lien", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(RepertoireTemporaire::Lire("fichier"), "donnees");
}

// A pipe replaced by a symbolic link after its preparation is refused at the exchange.
TEST(Tube_nomme, LienSymboliqueMisALaPlaceDuTube)
{
  RepertoireTemporaire rep;
  Tube_nomme envoi("k_envoi_Kv.FIFO");
  ASSERT_EQ(envoi.Preparer(), Tube_nomme::TUBE_CREE);
  ASSERT_EQ(mkfifo("cible.FIFO", 0600), 0);
  ASSERT_EQ(unlink("k_envoi_Kv.FIFO"), 0);
  ASSERT_EQ(symlink("cible.FIFO", "k_envoi_Kv.FIFO"), 0);
  const char octets[8] = {};
  EXPECT_FALSE(envoi.Ecrire(octets, 8));
  EXPECT_NE(envoi.Erreur().find("lien symbolique"), std::string::npos) << envoi.Erreur();
}

// A reader gone before the write: EPIPE is reported, the process is not killed by SIGPIPE.
TEST(Tube_nomme, LecteurDisparuDonneEPIPE)
{
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  const char octets[16] = {};
  std::string raison;
  EXPECT_FALSE(Tube_nomme::Ecrire_tout(fds[1], octets, sizeof octets, raison));
  EXPECT_NE(raison.find("EPIPE"), std::string::npos) << raison;
  close(fds[1]);
}

namespace {

volatile sig_atomic_t nb_alarmes = 0;
void CompteAlarme(int) { nb_alarmes = nb_alarmes + 1; }

// SIGALRM every 10 ms, with a handler installed without SA_RESTART, as the program's own
// handler is: blocked calls then return EINTR.
class AlarmesSansRedemarrage
{
 public:
  AlarmesSansRedemarrage()
  {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = CompteAlarme;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, &ancienne_);
    itimerval t{{0, 10000}, {0, 10000}};
    setitimer(ITIMER_REAL, &t, nullptr);
  }
  ~AlarmesSansRedemarrage()
  {
    itimerval zero{{0, 0}, {0, 0}};
    setitimer(ITIMER_REAL, &zero, nullptr);
    sigaction(SIGALRM, &ancienne_, nullptr);
  }

 private:
  struct sigaction ancienne_;
};

}  // namespace

// Interrupted reads and writes are taken up again until the whole record has passed.
TEST(Tube_nomme, ReprisApresEINTR)
{
  // reading: the writer (a child, which has no timer) waits before writing
  {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t fils = fork();
    if (fils == 0)
    {
      close(fds[0]);
      usleep(150000);
      const char texte[24] = "douze octets puis douze";
      ssize_t r = write(fds[1], texte, 12);
      usleep(50000);
      r = write(fds[1], texte + 12, 12);
      _exit(r == 12 ? 0 : 1);
    }
    close(fds[1]);
    nb_alarmes = 0;
    char lu[24] = {};
    std::string raison;
    bool ok;
    {
      AlarmesSansRedemarrage alarmes;
      ok = Tube_nomme::Lire_tout(fds[0], lu, 24, raison);
    }
    close(fds[0]);
    waitpid(fils, nullptr, 0);
    EXPECT_TRUE(ok) << raison;
    EXPECT_EQ(std::string(lu, 24), std::string("douze octets puis douze", 24));
    EXPECT_GT(nb_alarmes, 0);
  }
  // writing more than the pipe holds: the reader drains it late and slowly
  {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::size_t n = 300000;
    const pid_t fils = fork();
    if (fils == 0)
    {
      close(fds[1]);
      usleep(150000);
      std::vector<char> tout(n);
      std::size_t fait = 0;
      while (fait < n)
      {
        const ssize_t r = read(fds[0], tout.data() + fait, 4096);
        if (r <= 0)
          _exit(2);
        fait += static_cast<std::size_t>(r);
        usleep(500);
      }
      for (std::size_t i = 0; i < n; ++i)
        if (tout[i] != static_cast<char>(i % 251))
          _exit(3);
      _exit(0);
    }
    close(fds[0]);
    std::vector<char> donnees(n);
    for (std::size_t i = 0; i < n; ++i)
      donnees[i] = static_cast<char>(i % 251);
    nb_alarmes = 0;
    std::string raison;
    bool ok;
    {
      AlarmesSansRedemarrage alarmes;
      ok = Tube_nomme::Ecrire_tout(fds[1], donnees.data(), n, raison);
    }
    close(fds[1]);
    int statut = 0;
    waitpid(fils, &statut, 0);
    EXPECT_TRUE(ok) << raison;
    EXPECT_GT(nb_alarmes, 0);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
  }
}

// A call blocked by a peer that never moves gives up once a stop is recorded: reading an
// empty pipe whose writer stays, writing into a full pipe nobody drains, and opening a
// FIFO that nobody opens from the other end.
TEST(Tube_nomme, AbandonQuandUnArretEstDemande)
{
  RepertoireTemporaire rep;
  struct Cas
  {
    const char* quoi;
    std::function<bool(std::string&)> transfert;
    const char* raison;
  };
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::vector<char> donnees(300000, 'k');
  Tube_nomme tube("muet.FIFO");
  ASSERT_EQ(tube.Preparer(), Tube_nomme::TUBE_CREE);
  const std::vector<Cas> cas = {
      {"lecture", [&](std::string& r) { return Tube_nomme::Lire_tout(fds[0], donnees.data(), 16, r); },
       "interrompu par un signal (arret ou menu demande) apres 0 octets sur 16 attendus"},
      {"ecriture", [&](std::string& r) { return Tube_nomme::Ecrire_tout(fds[1], donnees.data(), donnees.size(), r); },
       "interrompu par un signal (arret ou menu demande) apres "},
      {"ouverture en lecture",
       [&](std::string& r) {
         const bool ok = tube.Lire(donnees.data(), 16);
         r = tube.Erreur();
         return ok;
       },
       "ouverture impossible du tube muet.FIFO : interrompu par un signal"},
      {"ouverture en ecriture",
       [&](std::string& r) {
         const bool ok = tube.Ecrire(donnees.data(), 16);
         r = tube.Erreur();
         return ok;
       },
       "ouverture impossible du tube muet.FIFO : interrompu par un signal"},
  };
  for (const Cas& c : cas)
  {
    const auto debut = std::chrono::steady_clock::now();
    std::string raison;
    bool ok;
    bool attente;
    {
      InterruptionDifferee interruption(100);
      ok = c.transfert(raison);
      attente = interruption.Arrete();
    }
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    EXPECT_FALSE(ok) << c.quoi;
    EXPECT_NE(raison.find(c.raison), std::string::npos) << c.quoi << ": " << raison;
    EXPECT_TRUE(attente) << c.quoi;  // the stop itself is left to the polling point
    EXPECT_FALSE(Signal_en_attente()) << c.quoi;
    EXPECT_LT(duree, 10.) << c.quoi;
  }
  close(fds[0]);
  close(fds[1]);
}
