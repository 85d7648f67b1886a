// One UMAT round trip through the named pipes: this program writes a request as the
// client law does and reads the reply, served by a KVpp process running the calculation
// umat_abaqus with ISOELAS (loopback on the same machine). The time per iteration is that
// of one material point: the request, the server's evaluation of Hooke's law, the reply.
// The KVpp served is the one of this build (KV_KVPP in the environment chooses another).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "frame/ParaGlob.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "umat/UmatAbaqus.h"

extern char** environ;

namespace {

// A umat_abaqus server in a private temporary folder, stopped by the stop request.
class Serveur
{
 public:
  Serveur()
  {
    char modele[] = "/tmp/kv_bench_umat_XXXXXX";
    rep = mkdtemp(modele);
    mkfifo((rep + "/Umat_reception_Kv").c_str(), 0600);
    mkfifo((rep + "/Umat_envoi_Kv").c_str(), 0600);
    std::ofstream(rep + "/serveur.info")
        << "dimension 3\nTYPE_DE_CALCUL\numat_abaqus\nnom_maillage PTS\nnoeuds\n 0 NOEUDS\nelements\n"
           " 1 ELEMENTS\n 1 POINT CONSTANT\n E_PT 1\nchoix_materiaux\n  E_PT ACIER\nmateriaux\n"
           "  ACIER ISOELAS\n    210000. 0.3\nmasse_volumique\n  E_PT 7.8e-9\ncharges\nblocages\ncontrole\n"
           "  SAUVEGARDE 0\nresultats\n  COPIE 0\n_fin_point_info_\n";
    const char* env = std::getenv("KV_KVPP");
    const std::string exe = env != nullptr ? env : KV_KVPP_CHEMIN;
    const std::string script = "cd '" + rep + "' && exec '" + exe + "' -f serveur > serveur.log 2>&1 < /dev/null";
    const char* argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};
    posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ);
  }
  ~Serveur()
  {
    int statut = 0;
    waitpid(pid, &statut, 0);
    std::system(("rm -rf '" + rep + "'").c_str());
  }
  Serveur(const Serveur&) = delete;
  Serveur& operator=(const Serveur&) = delete;
  std::string rep;
  pid_t pid = 0;
};

void BM_UmatAllerRetour(benchmark::State& state)
{
  std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  Serveur serveur;
  UmatAbaqus umat(3, 3);
  umat.Change_nom_pipe_reception(serveur.rep + "/Umat_reception_Kv");
  umat.Change_nom_pipe_envoi(serveur.rep + "/Umat_envoi_Kv");
  umat.nom_materiau = "ACIER";
  umat.nb_increment = 1;
  umat.nb_step = 1;
  int i = 0;
  for (auto _ : state)
  {
    umat.Init_un(3, 3);
    umat.nb_elem = 1 + i % 10;
    umat.nb_pt_integ = 1 + (i / 10) % 8;
    umat.eps_tdt->Coor(1, 1) = 1e-3;
    umat.delta_eps->Coor(1, 1) = 1e-3;
    umat.EcritureDonneesPourUmat(false, 0);
    umat.LectureResultatUmat(false, 0);
    double s11 = umat.sigma->operator()(1, 1);
    benchmark::DoNotOptimize(s11);
    ++i;
  }
  // the stop request
  umat.Init_un(3, 3);
  umat.nb_increment = -1;
  umat.EcritureDonneesPourUmat(false, 0);
  state.SetLabel("one material point: request, ISOELAS at the server, reply");
}

}  // namespace

BENCHMARK(BM_UmatAllerRetour)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
