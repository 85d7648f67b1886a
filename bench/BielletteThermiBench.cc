// The thermal bar in a 3D space. One warm residual + tangent of a bar (Calcul_implicit),
// with a constant conductivity and with lambda = lambda0 (1 + beta T) given by a curve of
// the isotropic law, beside a plain function computing the same result: the bar's one
// point at its middle gives R = +-lambda(T_m) S (T2 - T1) / L and
// K = lambda S / L [1 -1; -1 1] + dlambda/dT S (T2 - T1) / (2 L) [-1 -1; 1 1].
// Then a rod of 1000 bars between two imposed temperatures (constant conductivity): the
// bars' residuals and tangents assembled by Assemblage into a symmetric MatBand, the end
// increments imposed by CondLim and the system solved by the band solver, beside a plain
// tridiagonal assembly and the Thomas algorithm. Counters: both times (thread CPU time,
// the plain one measured on as many evaluations after the project's), their ratio, the
// heap allocations per call once warm (the counting operator new of the tests) and the
// largest gap between the two results (relative to the largest term, or to the span of
// the end temperatures for the rod).

#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "NombreAllocations.h"
#include "Resolin/MatBand.h"
#include "Resolin/Mat_pleine.h"
#include "Resolin/Nb_assemb.h"
#include "assembly/Assemblage.h"
#include "blocks/Bloc.h"
#include "conditions/CondLim.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "elements/thermal/BielletteThermi.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "laws/thermal/Loi_iso_thermo.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "Silence.h"

namespace {

using bench::Silence;

// The program's set-up: 3D, the kind's first instance built before any bar, and a folder
// of its own (removed at the end) where the law files are written and read.
struct Programme
{
  ParaGlob para{3};
  std::unique_ptr<BielletteThermi> prototype;
  std::string dossier;
  Programme()
  {
    {
      Silence silence;
      prototype = std::make_unique<BielletteThermi>();
    }
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "kvbench_bielthermi_XXXXXX").string();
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

// An isotropic thermal law of conductivity lambda0 (1 + beta T), read from a command file:
// a constant when beta is 0, else a polynomial curve of temperature (coefficients c0, c1).
struct LoiThermique
{
  double c0 = 0., c1 = 0.;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  Loi_iso_thermo loi;
  bool lue = false;

  LoiThermique(double lambda0, double beta)
  {
    static int numero = 0;
    const std::string nom = "loi" + std::to_string(++numero);
    std::ostringstream f;
    f.precision(17);
    if (beta == 0.)
      f << "alphaT= 0. lambda= " << lambda0 << " cp= 1.\nfin_thermique_isotrope\nsuite\n";
    else
      f << "les_courbes_1D\ncourbe_lambda COURBEPOLYNOMIALE\n debut_coef= " << lambda0 << " " << lambda0 * beta
        << " fin_coef\nles_fonctions_nD\n"
        << "alphaT= 0. lambda= lambda_thermo_dependant_ courbe_lambda\n cp= 1.\nfin_thermique_isotrope\nsuite\n";
    {
      std::ofstream fichier(nom + ".info");
      fichier << f.str();
      if (!fichier.good()) return;
    }
    Silence silence;
    const char* argv[] = {"KVpp", "-f", nom.c_str(), nullptr};
    UtilLecture lec(3, argv);
    lec.OuvrirFichier();
    lec.NouvelleDonnee();
    if (beta != 0.) {
      courbes.Lecture(lec);
      lec.NouvelleDonnee();
    }
    loi.LectureDonneesParticulieres(&lec, courbes, fonctions);
    c0 = lambda0;
    c1 = lambda0 * beta;
    lue = true;
  }
};

BlocGen Bloc1(const char* mot, double val)
{
  BlocGen b(1, 1);
  b.Change_nom(1, mot);
  b.Change_val(1, val);
  return b;
}

// n bars of section S from the origin along the unit vector e, of total length L, on
// n + 1 nodes carrying TEMP whose positions are out of service and fixed.
struct Barreau
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::vector<std::unique_ptr<BielletteThermi>> barres;
  ParaAlgoControle pa;

  Barreau(int n, double L, const Coordonnee& e, double S, LoiAbstraiteGeneral& loi)
  {
    Silence silence;
    for (int k = 0; k <= n; k++) {
      const Coordonnee X = e * (L * k / n);
      Tableau<Ddl> ddl(4);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), HSFIXE);
      ddl(4) = Ddl(TEMP, 0., LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(k + 1, X, X, X, ddl, 1));
    }
    for (int k = 1; k <= n; k++) {
      Element* el = Element::Choix_element(1, k, POUT, BIE1, THERMIQUE, "");
      barres.emplace_back(dynamic_cast<BielletteThermi*>(el));
      if (barres.back() == nullptr) {
        delete el;
        barres.clear();
        return;
      }
      BielletteThermi& b = *barres.back();
      b.Tab_noeud()(1) = noeuds[k - 1].get();
      b.Tab_noeud()(2) = noeuds[k].get();
      b.ConstTabDdl();
      BlocGen s = Bloc1("sections", S);
      b.Complete(s, nullptr);
      BlocGen m = Bloc1("masse_volumique", 1.);
      b.Complete(m, nullptr);
      b.DefLoi(&loi);
    }
  }
  bool Pret() const { return !barres.empty(); }
  int NbNoeuds() const { return static_cast<int>(noeuds.size()); }
  // Temperatures of the nodes at t and t+dt.
  void Temperatures(const std::vector<double>& T)
  {
    for (int k = 1; k <= NbNoeuds(); k++) {
      noeuds[k - 1]->Change_val_tdt(TEMP, T[k - 1]);
      noeuds[k - 1]->Change_val_t(TEMP, T[k - 1]);
    }
  }
  // The nodes numbered for assembly case 1, node k at position k.
  void Numerote()
  {
    for (int k = 1; k <= NbNoeuds(); k++) {
      Noeud& n = *noeuds[k - 1];
      n.InitNouveauCasAssemb(1);
      n.Enreg_ordre_variable_ddl_actives(1);
      n.ChangePosiAssemb(k - 1, 1);
    }
  }
};

// CPU time of the calling thread, in ns.
double Cpu_ns()
{
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e9 * double(t.tv_sec) + double(t.tv_nsec);
}

Coordonnee Direction()
{
  Coordonnee e(3);
  e(1) = 2. / 7.;
  e(2) = -3. / 7.;
  e(3) = 6. / 7.;
  return e;
}

// ---- one bar

// The bar's residual and tangent written out plainly from its end positions and
// temperatures at t+dt, its section and lambda(T) = c0 + c1 T.
struct BarreSimple
{
  double x[2][3];
  double T[2];
  double S, c0, c1;
  double R[2];
  double K[2][2];

  void Calcule()
  {
    double L2 = 0.;
    for (int i = 0; i < 3; i++) L2 += (x[1][i] - x[0][i]) * (x[1][i] - x[0][i]);
    const double L = std::sqrt(L2);
    const double Tm = 0.5 * (T[0] + T[1]);
    const double lambda = c0 + c1 * Tm;
    const double q = S * (T[1] - T[0]) / L;  // S dT/ds
    R[0] = lambda * q;
    R[1] = -lambda * q;
    const double k = lambda * S / L, d = 0.5 * c1 * q;
    K[0][0] = k - d;
    K[0][1] = -k - d;
    K[1][0] = -k + d;
    K[1][1] = k + d;
  }
};

double Ecart(const Element::ResRaid& rr, const BarreSimple& ref)
{
  double ecart = 0., maxi = 0.;
  for (int i = 0; i < 2; i++) {
    ecart = std::max(ecart, std::fabs((*rr.res)(i + 1) - ref.R[i]));
    maxi = std::max(maxi, std::fabs(ref.R[i]));
    for (int j = 0; j < 2; j++) {
      ecart = std::max(ecart, std::fabs((*rr.raid)(i + 1, j + 1) - ref.K[i][j]));
      maxi = std::max(maxi, std::fabs(ref.K[i][j]));
    }
  }
  return ecart / maxi;
}

void Element_barre(benchmark::State& state, double beta)
{
  if (Le_programme().dossier.empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  LoiThermique loi(1.7, beta);
  if (!loi.lue) {
    state.SkipWithError("law file not written");
    return;
  }
  const double S = 0.4;
  Barreau b(1, 1.3, Direction(), S, loi.loi);
  if (!b.Pret()) {
    state.SkipWithError("no thermal bar");
    return;
  }
  b.Temperatures({12., 80.});
  BielletteThermi& el = *b.barres[0];
  Element::ResRaid rr;
  for (int i = 0; i < 3; i++) rr = el.Calcul_implicit(b.pa);  // warm
  auto ref = std::make_unique<BarreSimple>();
  for (int r = 0; r < 2; r++) {
    const Noeud& n = *b.noeuds[r];
    for (int i = 0; i < 3; i++) ref->x[r][i] = (*n.Coord2())(i + 1);
    ref->T[r] = n.Valeur_tdt(TEMP);
  }
  ref->S = S;
  ref->c0 = loi.c0;
  ref->c1 = loi.c1;
  ref->Calcule();
  state.counters["ecart_reference"] = Ecart(rr, *ref);
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  const double debut_element = Cpu_ns();
  for (auto _ : state) {
    rr = el.Calcul_implicit(b.pa);
    benchmark::DoNotOptimize(rr.raid);
    appels++;
  }
  const double ns_element = (Cpu_ns() - debut_element) / double(appels);
  state.counters["allocations_par_appel"] = double(kvtest::nb_allocations - avant) / double(appels);
  const double debut = Cpu_ns();
  for (long i = 0; i < appels; i++) {
    ref->Calcule();
    benchmark::DoNotOptimize(ref->K);
  }
  const double ns_reference = (Cpu_ns() - debut) / double(appels);
  state.counters["element_ns"] = ns_element;
  state.counters["reference_ns"] = ns_reference;
  state.counters["rapport_reference"] = ns_element / ns_reference;
}

BENCHMARK_CAPTURE(Element_barre, lambda_constant, 0.);
BENCHMARK_CAPTURE(Element_barre, lambda_courbe, 0.02);

// ---- a rod between two imposed temperatures

constexpr int N_barres = 1000;
constexpr double L_barreau = 4., S_barreau = 0.2, lambda_barreau = 3.5, T_a = -15., T_b = 60.;

// One Newton step from T0 (ends at T_a and T_b, inside at 0) with the project's pieces:
// the bars' residuals and tangents assembled, the end increments held at 0, the band
// system solved; T = T0 + increments.
struct RodProjet
{
  Barreau& b;
  const int n;
  std::vector<double> T0, T;
  Vecteur R;
  MatBand K;
  Assemblage as{Nb_assemb(1)};
  CondLim cl;

  explicit RodProjet(Barreau& barreau)
    : b(barreau), n(barreau.NbNoeuds()), T0(n, 0.), T(n, 0.), R(n), K(BANDE_SYMETRIQUE, 2, n)
  {
    T0[0] = T_a;
    T0[n - 1] = T_b;
    b.Numerote();
  }
  void Calcule()
  {
    b.Temperatures(T0);
    R.Zero();
    K.Initialise(0.);
    for (auto& e : b.barres) {
      Element::ResRaid rr = e->Calcul_implicit(b.pa);
      as.AssemSM(R, *rr.res, e->TableauDdl(), e->Tab_noeud());
      as.AssembMatSym(K, *rr.raid, e->TableauDdl(), e->Tab_noeud());
    }
    cl.Val_imposee_Mat(K, R, 1, 0., nullptr);
    cl.Val_imposee_Sm(R, 1, 0., nullptr);
    cl.Val_imposee_Mat(K, R, n, 0., nullptr);
    cl.Val_imposee_Sm(R, n, 0., nullptr);
    K.Resol_systID(R);
    for (int k = 0; k < n; k++) T[k] = T0[k] + R(k + 1);
  }
};

// The same step plainly: each bar's conductance lambda S / h from its end positions into a
// tridiagonal matrix and its flux into the right-hand side, the ends held, Thomas.
struct RodSimple
{
  const int n;
  std::vector<double> x, T0, T, diag, sup, rhs, c;
  double S, lambda;

  explicit RodSimple(const Barreau& b)
    : n(b.NbNoeuds()), x(3 * n), T0(n, 0.), T(n), diag(n), sup(n), rhs(n), c(n), S(S_barreau), lambda(lambda_barreau)
  {
    for (int k = 0; k < n; k++)
      for (int i = 0; i < 3; i++) x[3 * k + i] = (*b.noeuds[k]->Coord2())(i + 1);
    T0[0] = T_a;
    T0[n - 1] = T_b;
  }
  void Calcule()
  {
    std::fill(diag.begin(), diag.end(), 0.);
    std::fill(sup.begin(), sup.end(), 0.);
    std::fill(rhs.begin(), rhs.end(), 0.);
    for (int e = 0; e + 1 < n; e++) {
      double h2 = 0.;
      for (int i = 0; i < 3; i++) h2 += (x[3 * e + 3 + i] - x[3 * e + i]) * (x[3 * e + 3 + i] - x[3 * e + i]);
      const double k = lambda * S / std::sqrt(h2);
      const double r = k * (T0[e + 1] - T0[e]);
      rhs[e] += r;
      rhs[e + 1] -= r;
      diag[e] += k;
      diag[e + 1] += k;
      sup[e] -= k;
    }
    // increments 0 at both ends, the symmetry kept
    diag[0] = 1.;
    rhs[0] = 0.;
    sup[0] = 0.;
    diag[n - 1] = 1.;
    rhs[n - 1] = 0.;
    sup[n - 2] = 0.;
    // Thomas: sub-diagonal = sup of the row above
    c[0] = sup[0] / diag[0];
    rhs[0] /= diag[0];
    for (int k = 1; k < n; k++) {
      const double m = diag[k] - sup[k - 1] * c[k - 1];
      c[k] = sup[k] / m;
      rhs[k] = (rhs[k] - sup[k - 1] * rhs[k - 1]) / m;
    }
    for (int k = n - 2; k >= 0; k--) rhs[k] -= c[k] * rhs[k + 1];
    for (int k = 0; k < n; k++) T[k] = T0[k] + rhs[k];
  }
};

void Barreau_1000(benchmark::State& state)
{
  if (Le_programme().dossier.empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  LoiThermique loi(lambda_barreau, 0.);
  if (!loi.lue) {
    state.SkipWithError("law file not written");
    return;
  }
  Barreau b(N_barres, L_barreau, Direction(), S_barreau, loi.loi);
  if (!b.Pret()) {
    state.SkipWithError("no thermal bar");
    return;
  }
  auto projet = std::make_unique<RodProjet>(b);
  auto simple = std::make_unique<RodSimple>(b);
  for (int i = 0; i < 2; i++) projet->Calcule();  // warm
  simple->Calcule();
  double ecart = 0., ecart_lineaire = 0.;
  for (int k = 0; k < projet->n; k++) {
    ecart = std::max(ecart, std::fabs(projet->T[k] - simple->T[k]));
    ecart_lineaire = std::max(ecart_lineaire, std::fabs(projet->T[k] - (T_a + (T_b - T_a) * k / N_barres)));
  }
  state.counters["ecart_temperatures"] = ecart / (T_b - T_a);
  state.counters["ecart_profil_lineaire"] = ecart_lineaire / (T_b - T_a);
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  const double debut_projet = Cpu_ns();
  for (auto _ : state) {
    projet->Calcule();
    benchmark::DoNotOptimize(projet->T.data());
    appels++;
  }
  const double ns_projet = (Cpu_ns() - debut_projet) / double(appels);
  state.counters["allocations_par_resolution"] = double(kvtest::nb_allocations - avant) / double(appels);
  const double debut = Cpu_ns();
  for (long i = 0; i < appels; i++) {
    simple->Calcule();
    benchmark::DoNotOptimize(simple->T.data());
  }
  const double ns_simple = (Cpu_ns() - debut) / double(appels);
  state.counters["projet_us"] = ns_projet * 1e-3;
  state.counters["reference_us"] = ns_simple * 1e-3;
  state.counters["rapport_reference"] = ns_projet / ns_simple;
}
BENCHMARK(Barreau_1000)->Unit(benchmark::kMicrosecond);

}  // namespace
