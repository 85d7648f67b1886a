// The end-of-run result files, timed as the program writes them (numbers through
// FormatNombre, blocks of 1 MB: FichierSortie) beside a plain reference: the same writers
// on a plain std::ofstream, whose numbers go through the standard facet (printf). The two
// texts are compared byte for byte.
// - "colonne": linear buckling of a column 20 x 1 x 2 of 30 20-node hexahedra, 27
//   integration points, the .res of every element (every integration point);
// - "cube": static calculation of an n x n x n cube of 8-node hexahedra (KV_CUBE_N, default
//   30), bottom face fixed, a traction on the top face, the sparse direct solve
//   (KV_CUBE_SOLVEUR=icp: conjugate gradient with incomplete Cholesky), the .res of one
//   element as bench/cube.py asks; the share of the end-of-run files in the whole run.
// - "nombres": the numbers alone, a plain stream beside FormatNombre.
// KV_ECRIVAINS: nombres, colonne, cube or all (default). Wall-clock seconds, the best of three for
// the writings, one run for the calculation.

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ColonneQuadratique.h"
#include "conditions/LesCondLim.h"
#include "containers/Tableau.h"
#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "frame/EcritureNombres.h"
#include "frame/FormatNombre.h"
#include "frame/Verif_ecriture.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/Resultats.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"
#include "Silence.h"

extern "C" void openblas_set_num_threads(int) __attribute__((weak));

namespace {

using bench::Silence;

double Maintenant()
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Best time of three runs of f.
double Meilleur(const std::function<void()>& f)
{
  double t = 1e30;
  for (int r = 0; r < 3; ++r)
  {
    const double t0 = Maintenant();
    f();
    t = std::min(t, Maintenant() - t0);
  }
  return t;
}

std::string Contenu(const std::string& nom)
{
  std::ifstream f(nom, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// "identiques" when both files hold the same bytes.
const char* Comparaison(const std::string& a, const std::string& b)
{
  const std::string ta = Contenu(a), tb = Contenu(b);
  return !ta.empty() && ta == tb ? "identiques" : "DIFFERENTS";
}

double Taille_Mo(const std::string& nom)
{
  std::error_code ec;
  const auto n = std::filesystem::file_size(nom, ec);
  return ec ? 0. : static_cast<double>(n) / 1e6;
}

// colonne.kor/.lis/.info: a column of 30 20-node hexahedra, every point in the .res.
bool Ecrit_colonne()
{
  if (!Ecrit_maillage_colonne(20., 1., 2., 30, 1, 1)) return false;
  std::ofstream info("colonne.info");
  info << "TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 2"
       << "\n< colonne.kor\n< colonne.lis\n"
       << "choix_materiaux\n  E_POUTRE ACIER\nmateriaux\n  ACIER ISOELAS\n    210000. 0.3\n"
       << "masse_volumique\n  E_POUTRE 7.8e-9\ncharges\n  F_BOUT PRESSION 0.5\n"
       << "blocages\n  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n"
       << "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
       << "para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n  TYPE_RESOLUTION CHOLESKY\n"
       << "resultats\n  COPIE 0\n_fin_point_info_\n";
  return info.good();
}

// cube.kor/.lis/.info as bench/cube.py writes them.
bool Ecrit_cube(int n, bool icp)
{
  const int m = n + 1;
  auto numero = [m](int i, int j, int k) { return 1 + i + m * j + m * m * k; };
  std::ofstream kor("cube.kor");
  kor.precision(17);
  kor << "nom_maillage CUBE\nnoeuds\n" << m * m * m << " NOEUDS\n";
  for (int k = 0; k < m; ++k)
    for (int j = 0; j < m; ++j)
      for (int i = 0; i < m; ++i)
        kor << numero(i, j, k) << " " << double(i) / n << " " << double(j) / n << " " << double(k) / n << "\n";
  kor << "elements\n" << n * n * n << " ELEMENTS\n";
  int e = 0;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        kor << ++e << " HEXAEDRE LINEAIRE " << numero(i, j, k) << " " << numero(i + 1, j, k) << " "
            << numero(i + 1, j + 1, k) << " " << numero(i, j + 1, k) << " " << numero(i, j, k + 1) << " "
            << numero(i + 1, j, k + 1) << " " << numero(i + 1, j + 1, k + 1) << " " << numero(i, j + 1, k + 1)
            << "\n";
  std::ofstream lis("cube.lis");
  lis << " N_BAS\n";
  for (int i = 1; i <= m * m; ++i) lis << i << ((i % 16 == 0) ? "\n" : " ");
  lis << "\n F_HAUT\n";
  for (int f = n * n * (n - 1) + 1, c = 1; f <= n * n * n; ++f, ++c) lis << f << " 4" << ((c % 8 == 0) ? "\n" : " ");
  lis << "\n E_CUBE\n";
  for (int i = 1; i <= n * n * n; ++i) lis << i << ((i % 16 == 0) ? "\n" : " ");
  lis << "\n E_UN\n 1\n";
  std::ofstream info("cube.info");
  info << "TYPE_DE_CALCUL\nnon_dynamique\n< cube.kor\n< cube.lis\n"
       << "choix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    210000.0 0.3\n"
       << "masse_volumique\n  E_CUBE 7.8e-9\ncharges\n  F_HAUT UNIFORME 0. 0. -100.0\n"
       << "blocages\n  N_BAS UX UY UZ\n"
       << "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-6\n  SAUVEGARDE 0\n"
       << "para_syteme_lineaire\n  TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n"
       << (icp ? "  TYPE_RESOLUTION CONJUG_GRAD\n  NB_ITER_NONDIRECTE 5000\n  TOLERANCE 1.e-10\n"
                 "  TYPE_PRECONDITIONNEMENT ICP\n"
               : "  TYPE_RESOLUTION CHOLESKY\n")
       << "resultats\n  COPIE 0\n  POINTS_INTEGRATION E_UN\n  Green-Lagrange\n_fin_point_info_\n";
  return kor.good() && lis.good() && info.good();
}

// A calculation read and run in this process; null when it stopped.
std::unique_ptr<Projet> Calcule(const char* racine, double& t_calcul)
{
  std::string mode;
  const char* args[] = {"KVpp", "-f", racine};
  std::unique_ptr<Projet> projet;
  try
  {
    Silence silence;
    const double t0 = Maintenant();
    projet = std::make_unique<Projet>(mode, 3, args);
    projet->Lecture();
    projet->Calcul();
    t_calcul = Maintenant() - t0;
  }
  catch (...)
  {
    std::fprintf(stderr, "%s: le calcul s'est arrete\n", racine);
    return nullptr;
  }
  return projet;
}

// ---- the plain reference: the files as they were written, by the same writers of the
// elements, nodes and conditions on plain streams (the .res of the elements listed, .ddl,
// .reac, _dpl.points, _cab.isoe of a 3D mesh)

// The .res as it was written: each element's block made in a new plain string stream.
void Res_simple(LesMaillages& mail, const std::vector<int>& elements, Tableau<std::string> grandeurs,
                const std::string& nom)
{
  std::ofstream sort(nom);
  const std::string diese(48, '&');
  for (int e : elements)
  {
    std::ostringstream bloc;
    bloc.precision(sort.precision());
    bloc.flags(sort.flags());
    bloc << "\n" << diese << "\n   element " << e << " du maillage " << 1 << "\n" << diese;
    mail.Element_LesMaille(1, e).AfficheVarDual(bloc, grandeurs);
    sort << bloc.str();
  }
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Ddl_simple(LesMaillages& mail, const std::string& nom)
{
  std::ofstream sort(nom);
  for (int j = 1; j <= mail.Nombre_noeud(1); ++j) mail.Noeud_LesMaille(1, j).Affiche(sort);
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Reac_simple(LesMaillages& mail, LesCondLim& cl, const std::string& nom)
{
  std::ofstream sort(nom);
  cl.Affiche_reaction(sort, &mail);
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Dpl_simple(LesMaillages& mail, const std::string& nom)
{
  std::ofstream sort(nom);
  const int nb = mail.Nombre_noeud(1);
  sort << nb << "\n ";
  for (int j = 1; j <= nb; ++j)
  {
    const Noeud& noe = mail.Noeud_LesMaille(1, j);
    const Coordonnee d = noe.ExisteCoord1() ? Coordonnee(noe.Coord1() - noe.Coord0()) : Coordonnee(3);
    sort << std::setw(16);
    d.Affiche(sort, 16);
    sort << std::setw(16) << 0 << "\n  ";
  }
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Cab_simple(LesMaillages& mail, const std::string& nom)
{
  std::ofstream sort(nom);
  const int nbe = mail.Nombre_element(1);
  sort << "      0    " << nbe << " \n"
       << "      " << "     Sig11            Sig22           Sig33       "
       << "     Sig12            Sig23           Sig13" << "\n";
  Tableau<Vecteur> tabSig;
  for (int j = 1; j <= nbe; ++j)
  {
    ElemMeca* e = dynamic_cast<ElemMeca*>(&mail.Element_LesMaille(1, j));
    e->ContraintesAbsolues(tabSig);
    sort << std::setw(5) << "-1 ";
    for (int p = 1; p <= tabSig.Taille(); ++p)
      for (int k = 1; k <= 6 && k <= tabSig(p).Taille(); ++k) sort << std::setw(16) << tabSig(p)(k) << " ";
    sort << "\n";
  }
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

// The numbers alone: a million doubles over many exponents in the field of 16 at 16 digits
// of the .res, through a plain stream, a stream of the program's locale, and FormatNombre
// straight into a buffer.
void Nombres()
{
  std::vector<double> v(1000000);
  unsigned long long g = 2026;
  for (double& x : v)
  {
    g = g * 6364136223846793005ULL + 1442695040888963407ULL;
    x = (static_cast<double>(g >> 11) / 9007199254740992. - 0.5) * std::pow(10., static_cast<int>(g % 41) - 20);
  }
  auto flux = [&](std::ostream& os) {
    os.precision(16);
    for (double x : v) os << std::setw(16) << x << " ";
  };
  std::string simple, rapide;
  const double t_simple = Meilleur([&] {
    std::ostringstream os;
    flux(os);
    simple = os.str();
  });
  const double t_flux = Meilleur([&] {
    std::ostringstream os;
    os.imbue(EcritureNombres::Locale());
    flux(os);
    rapide = os.str();
  });
  std::string direct(v.size() * 26 + FormatNombre::taille_max, ' ');
  std::size_t fin = 0;
  const double t_direct = Meilleur([&] {
    char* p = &direct[0];
    for (double x : v)
    {
      char texte[FormatNombre::taille_max];
      char* f = FormatNombre::Reel(texte, x, 16, FormatNombre::generale);
      const std::ptrdiff_t n = f - texte;
      if (n < 16) p = std::fill_n(p, 16 - n, ' ');
      p = std::copy(texte, f, p);
      *p++ = ' ';
    }
    fin = static_cast<std::size_t>(p - direct.data());
  });
  direct.resize(fin);
  std::printf("\nnombres: 1e6 reels (setw(16), 16 chiffres) : flux simple %.4f s, flux a FormatNombre %.4f s (%.1f x), "
              "FormatNombre seul %.4f s (%.1f x), textes %s\n",
              t_simple, t_flux, t_simple / t_flux, t_direct, t_simple / t_direct,
              simple == rapide && simple == direct ? "identiques" : "DIFFERENTS");
}

void Colonne()
{
  if (!Ecrit_colonne()) return;
  double t_calcul = 0.;
  std::unique_ptr<Projet> projet = Calcule("colonne", t_calcul);
  if (!projet) return;
  LesMaillages& mail = *projet->LesMaillages_projet();
  Resultats& res = *projet->Resultats_projet();
  std::vector<int> tous;
  for (int e = 1; e <= mail.Nombre_element(1); ++e) tous.push_back(e);
  const double t_nous = Meilleur([&] { res.PointsDintegration(&mail, nullptr); });
  const double t_simple = Meilleur([&] { Res_simple(mail, tous, Tableau<std::string>(), "simple.res"); });
  double t_fichiers = 0.;
  {
    Silence silence;
    t_fichiers = Meilleur([&] { projet->SortieDesResultats(); });
  }
  std::printf("\ncolonne: flambement lineaire, %d hexaedres a 20 noeuds et 27 points, calcul %.3f s\n",
              mail.Nombre_element(1), t_calcul);
  std::printf("  .res de tous les points (%.2f Mo) : %.4f s, reference simple %.4f s, %.1f x plus rapide, textes %s\n",
              Taille_Mo("colonne.res"), t_nous, t_simple, t_simple / t_nous, Comparaison("colonne.res", "simple.res"));
  std::printf("  fichiers de fin de calcul : %.4f s, %.1f %% du calcul entier (avec la reference simple du .res : "
              "%.1f %%)\n",
              t_fichiers, 100. * t_fichiers / (t_calcul + t_fichiers),
              100. * (t_fichiers - t_nous + t_simple) / (t_calcul + t_fichiers - t_nous + t_simple));
}

void Cube()
{
  const int n = std::getenv("KV_CUBE_N") ? std::atoi(std::getenv("KV_CUBE_N")) : 30;
  const bool icp = std::getenv("KV_CUBE_SOLVEUR") && std::string(std::getenv("KV_CUBE_SOLVEUR")) == "icp";
  if (n < 1 || !Ecrit_cube(n, icp)) return;
  double t_calcul = 0.;
  std::unique_ptr<Projet> projet = Calcule("cube", t_calcul);
  if (!projet) return;
  LesMaillages& mail = *projet->LesMaillages_projet();
  LesCondLim& cl = *projet->LesCondLim_projet();
  double t_nous = 0.;
  {
    Silence silence;
    t_nous = Meilleur([&] { projet->SortieDesResultats(); });
  }
  Tableau<std::string> gl(1);
  gl(1) = "Green-Lagrange";
  const double t_simple = Meilleur([&] {
    Res_simple(mail, {1}, gl, "simple.res");
    Ddl_simple(mail, "simple.ddl");
    Reac_simple(mail, cl, "simple.reac");
    Dpl_simple(mail, "simple_dpl.points");
    Cab_simple(mail, "simple_cab.isoe");
  });
  std::printf("\ncube %d^3 d'hexaedres lineaires, %s, lecture et calcul %.3f s\n", n,
              icp ? "gradient conjugue ICP" : "Cholesky creux", t_calcul);
  std::printf("  fichiers de fin de calcul : %.4f s, %.1f %% du calcul entier ; reference simple %.4f s, %.1f %%"
              " (%.1f x plus rapide)\n",
              t_nous, 100. * t_nous / (t_calcul + t_nous), t_simple, 100. * t_simple / (t_calcul + t_simple),
              t_simple / t_nous);
  const char* paires[][2] = {{"cube.res", "simple.res"},
                             {"cube.ddl", "simple.ddl"},
                             {"cube.reac", "simple.reac"},
                             {"cube1_dpl.points", "simple_dpl.points"},
                             {"cube1_cab.isoe", "simple_cab.isoe"}};
  for (const auto& p : paires)
    std::printf("  %-17s %7.2f Mo, textes %s\n", p[0], Taille_Mo(p[0]), Comparaison(p[0], p[1]));
}

}  // namespace

int main()
{
  if (openblas_set_num_threads != nullptr) openblas_set_num_threads(1);
  namespace fs = std::filesystem;
  std::string modele = (fs::temp_directory_path() / "kvbench_ecrivains_XXXXXX").string();
  if (mkdtemp(&modele[0]) == nullptr) return 1;
  const fs::path depart = fs::current_path();
  const std::string choix = std::getenv("KV_ECRIVAINS") ? std::getenv("KV_ECRIVAINS") : "";
  PrototypesElements prototypes;
  if (choix.empty() || choix == "nombres") Nombres();
  for (const char* cas : {"colonne", "cube"})
    if (choix.empty() || choix == cas)
    {
      fs::create_directories(fs::path(modele) / cas);
      fs::current_path(fs::path(modele) / cas);
      if (std::string(cas) == "colonne")
        Colonne();
      else
        Cube();
    }
  fs::current_path(depart);
  std::error_code ec;
  fs::remove_all(modele, ec);
  return 0;
}
