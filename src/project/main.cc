// Entry point of Korvel++: one project, one calculation road, the error exits reported.
//
// Exit code: 0 after a normal end or a requested stop, 1 after an error exit (a failed
// write among them), a calculation that stopped before its end of loading, or any other
// failure that reaches here, 2 after a misuse of the command line, 143 after a stop by
// SIGTERM.

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "Resolin/Solveur_creux_direct.h"
#include "algorithms/Algori.h"
#include "frame/Banniere.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Temps_CPU_KVpp.h"
#include "frame/Tube_nomme.h"
#include "frame/UtilLecture.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"

#ifdef KV_OPENBLAS_THREADS
#include <cblas.h>
#endif
#ifdef KV_OPENBLAS_SHUTDOWN
extern "C" int blas_thread_shutdown_(void);  // exported by OpenBLAS, not in its headers
#endif
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define KV_TAS_GRANDES_PAGES
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#endif

namespace {


void Presentation()
{
  Banniere::Sortie_banniere();
  ParaGlob::Sortie_Version();
}

// The process counter: stopped once, its times written once.
class TempsProcessus
{
 public:
  TempsProcessus() { temps_.Mise_en_route_du_comptage(); }
  void Ecrire(UtilLecture* lec)
  {
    if (!arrete_)
    {
      temps_.Arret_du_comptage();
      arrete_ = true;
    }
    if (ecrit_)
      return;
    ecrit_ = true;
    std::cout << "\n";
    temps_.Affiche_hh_mn_s_ml(std::cout);
    if (lec != nullptr && lec->Sort_temps_cpu() != nullptr)
    {
      std::ostream& sort = *lec->Sort_temps_cpu();
      sort << "\n ------- temps globaux jour/heure:minute:seconde:centieme ------\n";
      temps_.Affiche_hh_mn_s_ml(sort);
      sort.flush();
    }
  }

 private:
  Temps_CPU_KVpp_3 temps_;
  bool arrete_ = false;
  bool ecrit_ = false;
};

// The records of a large mesh fill hundreds of megabytes in small blocks, and each page
// first touched costs a fault. The heap is extended at once by a reserve of addresses
// (no memory is used before it is touched) whose pages the kernel is advised to back with
// huge pages; blocks up to 32 MiB come from the heap, and freed memory stays there.
void Reserve_tas()
{
#ifdef KV_TAS_GRANDES_PAGES
  constexpr std::size_t reserve = std::size_t(1) << 30;
  constexpr std::uintptr_t grande_page = std::uintptr_t(1) << 21;
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TRIM_THRESHOLD, INT_MAX) == 0 ||
      mallopt(M_TOP_PAD, static_cast<int>(reserve)) == 0)
    return;
  const std::uintptr_t debut = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // more than the heap's first slack: it grows (volatile, so that the pair is not removed)
  void* volatile bloc = std::malloc(std::size_t(1) << 18);
  std::free(bloc);
  mallopt(M_TOP_PAD, 128 * 1024);                 // later growth as usual
  const std::uintptr_t fin = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t a = (debut + grande_page - 1) & ~(grande_page - 1), b = fin & ~(grande_page - 1);
  if (b > a) madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
#endif
}

#if defined(KV_OPENBLAS_THREADS) && defined(__GNUC__)
// OpenBLAS starts its pool of threads, one per core, in its own initialiser. An OpenBLAS
// linked into the executable runs that initialiser after this one (of a higher priority):
// one thread is then asked for by its variable, when the user did not set it, and no pool
// is started only to be stopped in main, which takes the variable back. (A shared OpenBLAS
// has started before; this then changes nothing.)
bool variable_openblas_posee = false;
__attribute__((constructor(101))) void Un_fil_openblas()
{
  if (std::getenv("OPENBLAS_NUM_THREADS") == nullptr && setenv("OPENBLAS_NUM_THREADS", "1", 0) == 0)
    variable_openblas_posee = true;
}
#endif

// Exit code of a requested stop (0), of a stop by SIGTERM (128 + its number, as a shell
// reports it) or of an error exit (1).
int Code_ErrSortieFinale()
{
  if (Sortie_sur_erreur())
    return 1;
  return Arret_par_SIGTERM() ? 128 + SIGTERM : 0;
}

}  // namespace

int main(int argc, char** argv)
{
#if defined(KV_OPENBLAS_THREADS) && defined(__GNUC__)
  // the processes this one starts see the environment the user gave
  if (variable_openblas_posee) unsetenv("OPENBLAS_NUM_THREADS");
#endif
#ifdef KV_OPENBLAS_THREADS
  // the dense BLAS/LAPACK work is small: one thread, no pool woken at each call
  openblas_set_num_threads(1);
#endif
#ifdef KV_OPENBLAS_SHUTDOWN
  // the pool started at load time would spin on every core for a while: stopped now (with
  // one thread asked for, the library calls run in this thread and do not restart it)
  blas_thread_shutdown_();
#endif
  Reserve_tas();
  // a peer that has gone away (a pipe of the UMAT exchange) gives EPIPE, reported, not a
  // silent death
  Tube_nomme::Ignore_SIGPIPE();
  int code = 0;
  TempsProcessus temps;
  Presentation();
  try
  {
    std::string mode;
    auto projet = std::make_unique<Projet>(mode, argc, const_cast<const char**>(argv));
    if (mode == "fin" && projet->Usage_fautif())
      code = 2;
    if (mode != "fin")
    {
      UtilLecture* lecCPU = nullptr;
      // common ending of the handlers below
      auto fin_sur_erreur = [&]() {
        projet->Arret_du_comptage_CPU();
        lecCPU = projet->Sortie_temps_cpu();
        temps.Ecrire(lecCPU);
        // the files still open are closed here, while a failed write can still set the code
        if (projet->EntreePrinc() != nullptr && !projet->EntreePrinc()->Fermeture_fichiers_sans_arret())
          code = 1;
      };
      try
      {
        PrototypesElements prototypes;
        lecCPU = projet->Def_sortie_temps_cpu();
        if (mode == "def_fichier_commande")
          projet->Def_fichier_commande(mode);
        else if (mode == "def_schema_XML")
          projet->Def_fichier_SchemaXML(mode);
        else
        {
          projet->Lecture();
          do
          {
            projet->Calcul();
            projet->SortieDesResultats();
            projet->Visualisation_interactive();
          } while (projet->Lecture_secondaire());
          const Solveur_creux_direct::Bilan& bilan = Solveur_creux_direct::Bilan_processus();
          if (bilan.analyses > 0 && ParaGlob::NiveauImpression() >= 2)
            std::cout << "\n solveur creux direct : " << bilan.analyses << " analyse(s) symbolique(s), "
                      << bilan.factorisations << " factorisation(s), " << bilan.resolutions << " resolution(s)"
                      << std::endl;
        }
        projet->EntreePrinc()->Fermeture_base_info();
        projet->FermetureFichiersVisualisation();
        lecCPU = projet->Sortie_temps_cpu();
        temps.Ecrire(lecCPU);
        if (lecCPU != nullptr)
          lecCPU->Fermeture_fichier_temps_cpu();
        // a calculation that stopped before its end of loading is not a success
        if (projet->Algori_projet() != nullptr && projet->Algori_projet()->Calcul_non_abouti())
          code = 1;
      }
      catch (ErrSortie&)
      {
        std::cout << "\n ======== erreur (Sortie) detectee ======  " << std::endl;
        code = 1;
        fin_sur_erreur();
      }
      catch (ErrSortieFinale&)
      {
        std::cout << "\n ======== erreur (Sortie) detectee ======  " << std::endl;
        code = Code_ErrSortieFinale();
        fin_sur_erreur();
      }
      catch (...)
      {
        std::cout << "\n ======== erreur  detectee ====== " << std::endl;
        code = 1;
        fin_sur_erreur();
      }
    }
    projet.reset();
  }
  catch (ErrSortieFinale&)
  {
    std::cout << "\n *** ======== erreur  fatale detectee ======*** " << std::endl;
    code = Code_ErrSortieFinale();
    // the reader that owned the CPU-time file went with the project: standard output only
    temps.Ecrire(nullptr);
  }
  catch (...)
  {
    std::cout << "\n *** ======== erreur  fatale detectee ======*** " << std::endl;
    code = 1;
  }
  std::cout << "\n =============================================================\n"
            << " |                     fin KORVEL++                          |\n"
            << " =============================================================" << std::endl;
  return code;
}

#undef KV_TAS_GRANDES_PAGES
