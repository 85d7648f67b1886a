// Factorisation + one solution of an assembled hexahedron stiffness: MatBand (in-place
// L D L^T, Preparation_resol then Simple_Resol_systID) beside LAPACK's band Cholesky
// (dpbtrf then dpbtrs) on the same matrix in the same storage (MatBand's columns are
// LAPACK's upper band storage with kd = lb - 1).
//
// Matrices: cubes of n x n x n linear hexahedra (unit cubes, Hooke law), n = 10, 15, 20,
// read by the mesh collection from a .kor file whose nodes are numbered layer after
// layer (x fastest, then y, then z) so the band stays narrow. The nodes of the base z = 0
// are out of service, so the matrix is positive definite. All elements are equal cubes
// with their nodes given in the same order: the stiffness of one of them is computed once
// and assembled for every element through Assemblage into a MatBand of the half band the
// collection reports (checked: a rigid translation loads only the first layer). Building
// and assembling are not timed.
// LAPACK runs on one thread (OpenBLAS is asked for one when present) since MatBand uses
// one. After the timings it prints, per size, the unknowns, the half band, both times,
// the ratio MatBand / LAPACK and the relative difference of the two solutions.

#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <lapack.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "HexaEssai.h"
#include "Resolin/MatBand.h"
#include "Resolin/Mat_pleine.h"
#include "assembly/Assemblage.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "Silence.h"

extern "C" void openblas_set_num_threads(int) __attribute__((weak));

namespace {

using bench::Silence;

// The program's set-up for hexahedra: 3D, the kind's prototype built before any mesh,
// and a folder of its own (removed at the end) where the files are written and read.
struct Programme
{
  ParaGlob para{3};
  std::unique_ptr<Element> prototype{Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
  std::string dossier;
  Programme()
  {
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "kvbench_matband_XXXXXX").string();
    if (mkdtemp(&modele[0]) == nullptr) return;
    dossier = modele;
    fs::current_path(dossier);
  }
  ~Programme()
  {
    std::error_code ec;
    if (!dossier.empty()) std::filesystem::remove_all(dossier, ec);
  }
};

Programme& Le_programme()
{
  static Programme p;
  return p;
}

// cube<n>.kor and calc<n>.info, which includes it.
bool Ecrit_cube(int n)
{
  const int p = n + 1;
  auto no = [p](int i, int j, int k) { return 1 + i + p * (j + p * k); };
  const std::string nom = "cube" + std::to_string(n);
  std::ofstream f(nom + ".kor");
  f << "nom_maillage " << nom << "\nnoeuds\n" << p * p * p << " NOEUDS\n";
  for (int k = 0; k < p; ++k)
    for (int j = 0; j < p; ++j)
      for (int i = 0; i < p; ++i) f << no(i, j, k) << " " << i << " " << j << " " << k << "\n";
  f << "elements\n" << n * n * n << " ELEMENTS\n";
  int e = 0;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        f << ++e << " HEXAEDRE LINEAIRE " << no(i, j, k) << " " << no(i + 1, j, k) << " " << no(i + 1, j + 1, k)
          << " " << no(i, j + 1, k) << " " << no(i, j, k + 1) << " " << no(i + 1, j, k + 1) << " "
          << no(i + 1, j + 1, k + 1) << " " << no(i, j + 1, k + 1) << "\n";
  std::ofstream c("calc" + std::to_string(n) + ".info");
  c << "< " << nom << ".kor\nTYPE_DE_CALCUL\n";
  return f.good() && c.good();
}

const Enum_ddl xi[3] = {X1, X2, X3};

// The stiffness of the unit cube of a Hooke law, in the order of the nodes of element el
// (the nodes matched by their position from the element's lowest corner).
Mat_pleine Raideur_cube(Element& el)
{
  hexatest::Element1 e(hexatest::Genres()[0], hexatest::Cube);
  if (!e.el) return Mat_pleine();
  const Mat_pleine ke = *e.el->Calcul_implicit(e.pa).raid;
  const Tableau<Noeud*>& t = el.Tab_noeud();
  Coordonnee coin = t(1)->Coord0();
  for (int r = 2; r <= t.Taille(); ++r)
    for (int a = 1; a <= 3; ++a) coin(a) = std::min(coin(a), t(r)->Coord0()(a));
  std::vector<int> q(static_cast<size_t>(t.Taille()) + 1, 0);
  for (int r = 1; r <= t.Taille(); ++r)
    for (int s = 1; s <= e.X0.Taille(); ++s)
      if ((t(r)->Coord0() - coin - e.X0(s)).Norme() < 1e-12) q[r] = s;
  Mat_pleine k(24, 24);
  for (int r = 1; r <= 8; ++r)
    for (int s = 1; s <= 8; ++s)
      for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b) k(3 * (r - 1) + a, 3 * (s - 1) + b) = ke(3 * (q[r] - 1) + a, 3 * (q[s] - 1) + b);
  return k;
}

struct Probleme
{
  int cote = 0, dim = 0, lb = 0;
  std::unique_ptr<MatBand> raideur;  // assembled
  std::vector<double> bande;         // the same in LAPACK's upper band storage, ldab = lb
  std::vector<double> b;
  std::string erreur;  // empty when built
};

// The problem of n elements a side, built at the first call.
const Probleme& Cube(int n)
{
  static std::map<int, Probleme> cache;
  Probleme& p = cache[n];
  if (p.dim > 0 || !p.erreur.empty()) return p;
  p.cote = n;
  Programme& prog = Le_programme();
  if (prog.dossier.empty() || !Ecrit_cube(n))
  {
    p.erreur = "no temporary directory or file";
    return p;
  }
  Silence silence;
  LesReferences refs;
  const std::string calc = "calc" + std::to_string(n);
  const char* argv[] = {"KVpp", "-f", calc.c_str(), nullptr};
  UtilLecture lec(3, argv);
  lec.OuvrirFichier();
  lec.NouvelleDonnee();
  LesMaillages mails(&lec, &prog.para, &refs);
  mails.LectureLesMaillages();
  for (int i = 1; i <= mails.Nombre_noeud(1); ++i)
  {
    Noeud& noe = mails.Noeud_LesMaille(1, i);
    if (noe.Coord0()(3) == 0.)
      for (Enum_ddl d : xi) noe.Met_hors_service(d);
  }
  const Nb_assemb cas = mails.InitNouveauCasAssemblage(1);
  mails.MiseAJourPointeurAssemblage(cas);
  p.dim = mails.NbTotalDdlActifs();
  int total = 0;
  mails.Largeur_Bande(p.lb, total, cas);
  const Mat_pleine ke = Raideur_cube(mails.Element_LesMaille(1, 1));
  if (ke.Nb_ligne() != 24)
  {
    p.erreur = "no hexahedron";
    p.dim = 0;
    return p;
  }
  p.raideur = std::make_unique<MatBand>(BANDE_SYMETRIQUE, p.lb, p.dim, 0.);
  Assemblage assemb(cas);
  for (int e = 1; e <= mails.Nombre_element(1); ++e)
  {
    Element& el = mails.Element_LesMaille(1, e);
    assemb.AssembMatSym(*p.raideur, ke, el.TableauDdl(), el.Tab_noeud());
  }
  const MatBand& k = *p.raideur;
  // A real stiffness: a rigid translation loads only the nodes next to the held base (the
  // first layer, 3 (n+1)^2 unknowns ahead of the others).
  {
    Vecteur un(p.dim, 1.), f(p.dim);
    k.Prod_mat_vec(un, f);
    double diag = 0., reste = 0.;
    for (int i = 1; i <= p.dim; ++i) diag = std::max(diag, k(i, i));
    for (int i = 3 * (n + 1) * (n + 1) + 1; i <= p.dim; ++i) reste = std::max(reste, std::fabs(f(i)));
    if (!(diag > 0.) || reste > 1e-12 * diag)
    {
      p.erreur = "the assembled matrix is not a stiffness";
      p.dim = 0;
      return p;
    }
  }
  p.bande.assign(static_cast<size_t>(p.lb) * p.dim, 0.);
  for (int j = 1; j <= p.dim; ++j)
    for (int i = std::max(1, j - p.lb + 1); i <= j; ++i)
      p.bande[static_cast<size_t>(j - 1) * p.lb + (p.lb - 1 - (j - i))] = k(i, j);
  p.b.resize(p.dim);
  for (int i = 0; i < p.dim; ++i) p.b[i] = std::sin(0.7 * i) + 1.;
  return p;
}

std::map<int, std::vector<double>> solution_matband, solution_lapack;

void Factorisation_MatBand(benchmark::State& etat)
{
  const Probleme& p = Cube(static_cast<int>(etat.range(0)));
  if (!p.erreur.empty())
  {
    etat.SkipWithError(p.erreur.c_str());
    return;
  }
  MatBand a(*p.raideur);
  Vecteur x(p.dim);
  for (auto _ : etat)
  {
    etat.PauseTiming();
    a = *p.raideur;
    for (int i = 0; i < p.dim; ++i) x(i + 1) = p.b[i];
    etat.ResumeTiming();
    a.Preparation_resol();
    a.Simple_Resol_systID(x);
    benchmark::ClobberMemory();
  }
  solution_matband[p.cote].assign(x.Pointeur_vect(), x.Pointeur_vect() + p.dim);
}

void Factorisation_LAPACK(benchmark::State& etat)
{
  const Probleme& p = Cube(static_cast<int>(etat.range(0)));
  if (!p.erreur.empty())
  {
    etat.SkipWithError(p.erreur.c_str());
    return;
  }
  std::vector<double> ab(p.bande.size()), x(p.dim);
  const lapack_int n = p.dim, kd = p.lb - 1, ldab = p.lb, nrhs = 1;
  lapack_int info = 0;
  for (auto _ : etat)
  {
    etat.PauseTiming();
    std::copy(p.bande.begin(), p.bande.end(), ab.begin());
    std::copy(p.b.begin(), p.b.end(), x.begin());
    etat.ResumeTiming();
    LAPACK_dpbtrf("U", &n, &kd, ab.data(), &ldab, &info);
    if (info == 0) LAPACK_dpbtrs("U", &n, &kd, &nrhs, ab.data(), &ldab, x.data(), &n, &info);
    benchmark::ClobberMemory();
  }
  if (info != 0) etat.SkipWithError("dpbtrf/dpbtrs failed");
  solution_lapack[p.cote] = x;
}

// The largest size is long: two timed runs of it.
BENCHMARK(Factorisation_MatBand)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Factorisation_LAPACK)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Factorisation_MatBand)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Factorisation_LAPACK)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

class Rapporteur : public benchmark::ConsoleReporter
{
 public:
  std::map<std::string, double> temps;  // name -> ms per factorisation + solution
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs) temps[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double Temps(const std::string& debut) const
  {
    for (const auto& t : temps)
      if (t.first.compare(0, debut.size(), debut) == 0) return t.second;
    return 0.;
  }
};

}  // namespace

int main(int argc, char** argv)
{
  if (openblas_set_num_threads) openblas_set_num_threads(1);
  benchmark::Initialize(&argc, argv);
  Rapporteur rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  std::printf("\nHexahedron cube stiffness, factorisation + one solution, MatBand / LAPACK dpbtrf+dpbtrs (%s)\n",
              openblas_set_num_threads ? "OpenBLAS, one thread" : "LAPACK as linked");
  for (int n : {10, 15, 20})
  {
    const std::string s = "/" + std::to_string(n);
    const double t_mb = rapport.Temps("Factorisation_MatBand" + s);
    const double t_lp = rapport.Temps("Factorisation_LAPACK" + s);
    if (t_mb <= 0. || t_lp <= 0.) continue;
    const std::vector<double>& x1 = solution_matband[n];
    const std::vector<double>& x2 = solution_lapack[n];
    double e = 0., r = 0.;
    for (size_t i = 0; i < x1.size() && i < x2.size(); ++i)
    {
      e += (x1[i] - x2[i]) * (x1[i] - x2[i]);
      r += x2[i] * x2[i];
    }
    const Probleme& p = Cube(n);
    std::printf("  %2d^3 hexahedra, %5d unknowns, half band %4d: MatBand %9.1f ms, LAPACK %9.1f ms, ratio %.2f;"
                " solutions differ by %.1e (relative)\n",
                n, p.dim, p.lb, t_mb, t_lp, t_mb / t_lp, std::sqrt(e / r));
  }
  benchmark::Shutdown();
  return 0;
}
