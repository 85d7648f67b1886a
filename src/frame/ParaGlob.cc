#include "frame/ParaGlob.h"

#include <signal.h>

#include <iostream>

#include "control/ParaAlgoControle.h"
#include "frame/Handler_signal.h"
#include "frame/ScrutationLecture.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"

ParaGlob* ParaGlob::param = nullptr;
int ParaGlob::dimensionPb = 1;
int ParaGlob::nbComposantesTenseur = 1;
EnumLangue ParaGlob::langueKV = FRANCAIS;
int ParaGlob::nivImpression = 2;
int ParaGlob::nb_diggit_double_calcul = 17;
int ParaGlob::nb_diggit_double_graphique = 12;
int ParaGlob::nb_diggit_double_ecran = 8;
VariablesTemps* ParaGlob::tempo = nullptr;
bool ParaGlob::geometrie_axisymetrique = false;

namespace {
// Number of global quantity identifiers.
const int nombre_grandeurs_globales = 38;
}  // namespace

std::string ParaGlob::NbVersion() { return "7.036"; }

std::string& ParaGlob::Version_sur_fichier()
{
  static std::string version;
  return version;
}

void ParaGlob::Sortie_Version() { Sortie_Version(std::cout); }

void ParaGlob::Sortie_Version(std::ostream& sort) { sort << "\n version  " << NbVersion(); }

std::string ParaGlob::Lecture_Version(std::istream& ent)
{
  std::string label;
  ent >> label >> Version_sur_fichier();
  return Version_sur_fichier();
}

VariablesTemps& ParaGlob::Init_temps(VariablesTemps& temps)
{
  tempo = &temps;
  return temps;
}

std::vector<double>& ParaGlob::Mise_a_jour_Grandeurs_globales()
{
  static std::vector<double> grandeurs_globales(nombre_grandeurs_globales, 0.);
  return grandeurs_globales;
}

int ParaGlob::NbComposantes(int d)
{
  switch (d)
  {
    case 2: return 3;
    case 3: return 6;
    default: return 1;
  }
}

ParaGlob::ParaGlob()
    : chdimensionPb(0), paraAlgoControle(nullptr), etatDeLaLecturePointInfo(-1),
      demandeLectureSecondaire(0)
{
  dimensionPb = 1;
  nbComposantesTenseur = 1;
  if (param != nullptr)
    std::cout << "\n warning : normalement on ne devrait pas avoir plusieurs ParaGlob !!!! "
              << "\n ParaGlob::ParaGlob()";
  param = this;
  Installe_handler();
}

ParaGlob::ParaGlob(int d)
    : chdimensionPb(0), paraAlgoControle(nullptr), etatDeLaLecturePointInfo(-1),
      demandeLectureSecondaire(0)
{
  dimensionPb = d;
  nbComposantesTenseur = NbComposantes(d);
  if (param != nullptr)
    std::cout << "\n warning : normalement on ne devrait pas avoir plusieurs ParaGlob !!!! "
              << "\n ParaGlob::ParaGlob(int dim)";
  param = this;
  Installe_handler();
}

ParaGlob::~ParaGlob()
{
  if (param == this)
  {
    param = nullptr;
    struct sigaction defaut;
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    defaut.sa_flags = 0;
    sigaction(SIGINT, &defaut, nullptr);
    sigaction(SIGTERM, &defaut, nullptr);
    DefinirScrutationLecture(nullptr);
  }
}

void ParaGlob::Installe_handler()
{
  struct sigaction action_signal;
  action_signal.sa_handler = Handler_signal;
  sigemptyset(&action_signal.sa_mask);
  // The handler only records the signal; interrupted system calls are resumed so that a
  // console or file read is not cut short by it.
  action_signal.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action_signal, nullptr);
  sigaction(SIGTERM, &action_signal, nullptr);
  // the record reader takes a recorded signal before each record
  DefinirScrutationLecture(Traite_signal_en_attente);
}

void ParaGlob::ChangeDimension(int d)
{
  if (chdimensionPb != 0 || d > 3 || d <= 0)
  {
    std::cout << " **changement de dimension au probleme non autorise** ";
    return;
  }
  dimensionPb = d;
  nbComposantesTenseur = NbComposantes(d);
  chdimensionPb = 1;
}

void ParaGlob::Change_niveau_impression(int n)
{
  if (n > 9)
    nivImpression = 10;
  else if (n <= 0)
    nivImpression = 0;
  else
    nivImpression = n;
}

void ParaGlob::Change_Nb_diggit_double(int cas, int n)
{
  if (n <= 0)
  {
    std::cout << "\n erreur le nombre de chiffre significatif pour l'affichage des reel doit etre >= 1"
              << "\n alors que la valeur demandé est : " << n << "!!!"
              << "\n ParaGlob::Change_Nb_diggit_double(int n_nb_dig)";
    Sortie(1);
  }
  switch (cas)
  {
    case 1: nb_diggit_double_calcul = n; break;
    case 2: nb_diggit_double_graphique = n; break;
    case 3: nb_diggit_double_ecran = n; break;
    default:
      std::cout << "\n erreur le cas = " << cas << "n'est pas implanté "
                << "\n ParaGlob::Change_Nb_diggit_double(int n_nb_dig)";
      Sortie(1);
  }
}

void ParaGlob::Change_ParaAlgoControle(ParaAlgoControle& p)
{
  paraAlgoControle = &p;
  if (tempo != nullptr)
    tempo->Mise_a_jour_bornes(p.Variables_de_temps_specifiques_algo());
}
