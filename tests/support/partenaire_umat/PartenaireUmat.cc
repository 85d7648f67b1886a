// Outside UMAT process for the tests: answers the requests of a law computed through a
// UMAT with 3D Hooke (plane stress for NDI 2, NSHR 1).
//
//   kv_partenaire_umat <directory> <mode> <requests> <E> <nu>
//
// Creates <directory> with mode 0700 when it does not exist, refuses it when it is not a
// private directory of the user, creates there the FIFOs Umat_reception_Kv (requests) and
// Umat_envoi_Kv (replies) with mode 0600, then the file "pret". For each of <requests>
// requests (0: until the client closes the request pipe before a request): reads the
// 544-byte request, appends it to "requetes.bin", and answers with the 480-byte reply:
// stress = C : (STRAN + DSTRAN), tangent C, elastic energy, PNEWDT sent back. A request
// with KINC -1 ends the service without a reply. The mode changes the behaviour:
//   normal        as above
//   court         the reply stops after 100 bytes
//   ferme         the reply pipe is opened and closed with nothing written
//   muet          reads the request, creates "muet" and stays silent
//   nan           the first stress value of the reply is NaN
//   lent          the reply comes after 0.3 s, in pieces of 7 bytes 20 ms apart
//   lecteur_parti the request pipe is opened, filled so that the client's write blocks,
//                 then closed after 0.5 s without reading: the client's write meets EPIPE
// Exit code 0 after the requests; 2 bad arguments, 3 bad request, 4 system error.
// The program kills itself after 30 s without a request, or when the process that started
// it dies.

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t TAILLE_REQUETE = 544, TAILLE_REPONSE = 480, DEBUT_REQUETE = 384;
// block offsets of the fields used
constexpr std::size_t DDSDDE = 96, STRESS = 392, SSE = 440, PNEWDT = 472, STRAN = 480, DSTRAN = 528,
                      NDI = 864, NSHR = 868, KINC = 900;

int Ouvre(const char* chemin, int drapeaux)
{
  int fd;
  do
    fd = open(chemin, drapeaux);
  while (fd < 0 && errno == EINTR);
  if (fd < 0)
  {
    std::perror(chemin);
    std::exit(4);
  }
  return fd;
}

// Reads n bytes; the number read (less than n at end of file).
std::size_t Lit(int fd, char* p, std::size_t n)
{
  std::size_t fait = 0;
  while (fait < n)
  {
    const ssize_t r = read(fd, p + fait, n - fait);
    if (r < 0 && errno == EINTR)
      continue;
    if (r <= 0)
      break;
    fait += static_cast<std::size_t>(r);
  }
  return fait;
}

void Ecrit(int fd, const char* p, std::size_t n)
{
  std::size_t fait = 0;
  while (fait < n)
  {
    const ssize_t r = write(fd, p + fait, n - fait);
    if (r < 0 && errno == EINTR)
      continue;
    if (r < 0)
      std::exit(4);
    fait += static_cast<std::size_t>(r);
  }
}

void Temoin(const char* nom) { close(Ouvre(nom, O_WRONLY | O_CREAT | O_TRUNC)); }

double D(const char* bloc, std::size_t o, int k = 0)
{
  double v;
  std::memcpy(&v, bloc + o + 8 * k, 8);
  return v;
}
void Dc(char* bloc, std::size_t o, int k, double v) { std::memcpy(bloc + o + 8 * k, &v, 8); }
std::int32_t I(const char* bloc, std::size_t o)
{
  std::int32_t v;
  std::memcpy(&v, bloc + o, 4);
  return v;
}

// The Hooke reply for the request in the block.
bool Reponse(char* bloc, double E, double nu)
{
  const int ndi = I(bloc, NDI), nshr = I(bloc, NSHR);
  const int n = ndi + nshr;
  if (!((ndi == 3 && (nshr == 3 || nshr == 1)) || (ndi == 2 && nshr == 1)))
    return false;
  double C[6][6] = {};
  const double G = E / (2. * (1. + nu));
  if (ndi == 3)
  {
    const double lambda = E * nu / ((1. + nu) * (1. - 2. * nu));
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        C[i][j] = lambda + (i == j ? 2. * G : 0.);
  }
  else
  {
    const double a = E / (1. - nu * nu);
    C[0][0] = C[1][1] = a;
    C[0][1] = C[1][0] = a * nu;
  }
  for (int k = ndi; k < n; k++)
    C[k][k] = G;  // engineering shear on the wire
  double energie = 0.;
  for (int i = 0; i < n; i++)
  {
    double s = 0.;
    for (int j = 0; j < n; j++)
    {
      s += C[i][j] * (D(bloc, STRAN, j) + D(bloc, DSTRAN, j));
      Dc(bloc, DDSDDE, i * n + j, C[i][j]);
    }
    Dc(bloc, STRESS, i, s);
    energie += 0.5 * s * (D(bloc, STRAN, i) + D(bloc, DSTRAN, i));
  }
  Dc(bloc, SSE, 0, energie);
  Dc(bloc, PNEWDT, 0, D(bloc, PNEWDT));
  return true;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 6)
    return 2;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  alarm(30);
  std::signal(SIGPIPE, SIG_IGN);
  const char* repertoire = argv[1];
  const std::string mode = argv[2];
  const int nb_requetes = std::atoi(argv[3]);
  const double E = std::atof(argv[4]), nu = std::atof(argv[5]);
  if (mkdir(repertoire, 0700) != 0 && errno != EEXIST)
    return 4;
  struct stat st;
  if (lstat(repertoire, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
      (st.st_mode & 077) != 0 || chdir(repertoire) != 0)
    return 4;
  const char* const reception = "Umat_reception_Kv";
  const char* const envoi = "Umat_envoi_Kv";
  if (mkfifo(envoi, 0600) != 0 || mkfifo(reception, 0600) != 0)
    return 4;

  if (mode == "lecteur_parti")
  {
    // holds both ends, fills the pipe so that the client's write waits, then leaves
    const int fd = Ouvre(reception, O_RDWR | O_NONBLOCK);
    static char plein[4096];
    while (write(fd, plein, sizeof plein) > 0)
    {
    }
    Temoin("pret");
    usleep(500000);
    close(fd);
    return 0;
  }
  Temoin("pret");

  char bloc[928] = {};
  for (int r = 0; nb_requetes == 0 || r < nb_requetes; r++)
  {
    alarm(30);  // 30 s at most without a request
    const int fe = Ouvre(reception, O_RDONLY);
    const std::size_t lu = Lit(fe, bloc + DEBUT_REQUETE, TAILLE_REQUETE);
    close(fe);
    if (lu == 0 && nb_requetes == 0)
      break;
    if (lu != TAILLE_REQUETE)
      return 3;
    if (FILE* f = std::fopen("requetes.bin", "ab"))
    {
      std::fwrite(bloc + DEBUT_REQUETE, 1, TAILLE_REQUETE, f);
      std::fclose(f);
    }
    if (I(bloc, KINC) == -1)
      break;
    if (mode == "muet")
    {
      Temoin("muet");
      for (;;)
        pause();
    }
    if (!Reponse(bloc, E, nu))
      return 3;
    if (mode == "nan")
      Dc(bloc, STRESS, 0, std::nan(""));
    if (mode == "lent")
      usleep(300000);
    const int fr = Ouvre(envoi, O_WRONLY);
    if (mode == "lent")
      for (std::size_t fait = 0; fait < TAILLE_REPONSE; fait += 7)
      {
        Ecrit(fr, bloc + fait, fait + 7 <= TAILLE_REPONSE ? 7 : TAILLE_REPONSE - fait);
        usleep(20000);
      }
    else if (mode == "court")
      Ecrit(fr, bloc, 100);
    else if (mode != "ferme")
      Ecrit(fr, bloc, TAILLE_REPONSE);
    close(fr);
  }
  return 0;
}
