/*
 * Keeps the general settings of a run: dimension, print level, digits, language, time variables
 * and calculation type. Part of them are static and outlive any object, the rest belong to the
 * instance registered in param. Building an instance registers it and installs the signal
 * handling; destroying the registered one removes both. The settings come from the command file or
 * the interactive questions, or from a restart record, which Ecriture_base_info writes and
 * Lecture_base_info reads back word by word in the same order.
 */
#include "frame/ParaGlob.h"

#include <signal.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "control/ParaAlgoControle.h"
#include "frame/Banniere.h"
#include "frame/Handler_signal.h"
#include "frame/ScrutationLecture.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"
#include "quantities/TypeQuelconque.h"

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

// Returned by reference: Lecture_Version writes the version found in the file through it, and
// Lecture_base_info then compares it with NbVersion().
std::string& ParaGlob::Version_sur_fichier()
{
  static std::string version;
  return version;
}

void ParaGlob::Sortie_Version() { Sortie_Version(std::cout); }

void ParaGlob::Sortie_Version(std::ostream& sort) { sort << "\n version  " << NbVersion(); }

std::string ParaGlob::Lecture_Version(std::istream& ent)
{
  // The label is read only to step over it: from "version  7.036" the second word is kept. If the
  // stream has already failed, the former version stays.
  std::string label;
  ent >> label >> Version_sur_fichier();
  return Version_sur_fichier();
}

VariablesTemps& ParaGlob::Init_temps(VariablesTemps& temps)
{
  // Only the address is kept: temps must outlive every use made of tempo.
  tempo = &temps;
  return temps;
}

std::vector<double>& ParaGlob::Mise_a_jour_Grandeurs_globales()
{
  // One vector shared by all callers; its size is fixed here, at the first call.
  static std::vector<double> grandeurs_globales(nombre_grandeurs_globales, 0.);
  return grandeurs_globales;
}

// Puts the static settings back to the values they have at program start. The registered object
// and its own members are not touched, and tempo must be given again through Init_temps.
void ParaGlob::Reinitialise_parametres_de_classe()
{
  dimensionPb = 1;
  nbComposantesTenseur = 1;
  langueKV = FRANCAIS;
  nivImpression = 2;
  nb_diggit_double_calcul = 17;
  nb_diggit_double_graphique = 12;
  nb_diggit_double_ecran = 8;
  tempo = nullptr;
  geometrie_axisymetrique = false;
  Version_sur_fichier().clear();
  // The values are zeroed in place, so references already held to this vector stay valid.
  std::vector<double>& g = Mise_a_jour_Grandeurs_globales();
  std::fill(g.begin(), g.end(), 0.);
}

// Number of independent components of a symmetric tensor, d(d+1)/2: 1, 3 and 6 for d = 1, 2 and 3.
// Any other d gives 1.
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
    : listegrandeurs(), listegrandeurs_par_string(), pt_temps_courant(nullptr), grandeurs_retirees(),
      chdimensionPb(0), typeDeCalcul(aucun_TYPE_de_CALCUL), soustypeDeCalcul(), avec_typeDeCalcul(false),
      avec_soustypeDeCalcul(), paraAlgoControle(nullptr), etatDeLaLecturePointInfo(-1),
      demandeLectureSecondaire(0)
{
  dimensionPb = 1;
  nbComposantesTenseur = 1;
  if (param != nullptr)
    std::cout << "\n warning : normalement on ne devrait pas avoir plusieurs ParaGlob !!!! "
              << "\n ParaGlob::ParaGlob()";
  // The newest object takes over even when another is still registered. The destructor of the
  // older one then finds param different from itself and leaves the signal handling in place.
  param = this;
  Installe_handler();
  Enregistre_temps_courant();
}

// Giving the dimension here does not use up the single change that ChangeDimension allows, since
// chdimensionPb stays at 0.
ParaGlob::ParaGlob(int d)
    : listegrandeurs(), listegrandeurs_par_string(), pt_temps_courant(nullptr), grandeurs_retirees(),
      chdimensionPb(0), typeDeCalcul(aucun_TYPE_de_CALCUL), soustypeDeCalcul(), avec_typeDeCalcul(false),
      avec_soustypeDeCalcul(), paraAlgoControle(nullptr), etatDeLaLecturePointInfo(-1),
      demandeLectureSecondaire(0)
{
  dimensionPb = d;
  nbComposantesTenseur = NbComposantes(d);
  if (param != nullptr)
    std::cout << "\n warning : normalement on ne devrait pas avoir plusieurs ParaGlob !!!! "
              << "\n ParaGlob::ParaGlob(int dim)";
  param = this;
  Installe_handler();
  Enregistre_temps_courant();
}

ParaGlob::~ParaGlob()
{
  Detruit_grandeurs();
  // An object that is no longer the registered one must not remove the handlers that its successor
  // relies on.
  if (param == this)
  {
    param = nullptr;
    // Back to the system's default action: from here on a SIGINT or SIGTERM ends the process
    // directly, with no polling point or menu.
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
  // With an empty mask only the signal being handled is held back, so a SIGTERM can still
  // interrupt the handling of a SIGINT.
  sigemptyset(&action_signal.sa_mask);
  // The handler only records the signal. No SA_RESTART: a console question or a pipe
  // waiting for its peer returns on the signal, polls it and stops or goes on.
  action_signal.sa_flags = 0;
  sigaction(SIGINT, &action_signal, nullptr);
  sigaction(SIGTERM, &action_signal, nullptr);
  // the record reader takes a recorded signal before each record
  DefinirScrutationLecture(Traite_signal_en_attente);
}

void ParaGlob::ChangeDimension(int d)
{
  // One accepted change per object, to 1, 2 or 3. Once it is made, even a call with the same value
  // is refused. A refusal only prints a message: the caller goes on with the former dimension.
  if (chdimensionPb != 0 || d > 3 || d <= 0)
  {
    std::cout << " **changement de dimension au probleme non autorise** ";
    return;
  }
  dimensionPb = d;
  // The two values go together: changing the dimension alone would leave tensor sizes that do not
  // match it.
  nbComposantesTenseur = NbComposantes(d);
  chdimensionPb = 1;
}

void ParaGlob::Change_niveau_impression(int n)
{
  // The level is brought into 0..10: 12 becomes 10 and -3 becomes 0.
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
  // Case 1 sets the digits for calculation, 2 for graphics and 3 for the screen.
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
  // The address is kept, not a copy: p must live as long as it is used here.
  paraAlgoControle = &p;
  // The time bounds are passed on only if Init_temps was called before; otherwise they are not
  // sent later by this code.
  if (tempo != nullptr)
    tempo->Mise_a_jour_bornes(p.Variables_de_temps_specifiques_algo());
}

void ParaGlob::Modif_interactive_constante_utilisateur() { UtilLecture::Modif_interactive_constante_utilisateur(); }

// ------------------------------------------------------------ language

void ParaGlob::Lecture_Langue(std::istream& ent)
{
  std::string label;
  ent >> label >> langueKV;
}

void ParaGlob::Sortie_Langue(std::ostream& sort) { sort << "\n langue  " << langueKV; }

// ------------------------------------------------------------ calculation type

void ParaGlob::LecTypeCalcul(UtilLecture& lec)
{
  // Without the keyword nothing is read or changed, and the caller carries on after the message.
  if (lec.ligne_filtree.find("TYPE_DE_CALCUL") == std::string::npos)
  {
    std::cout << " \n erreur de lecture du mot cle TYPE_DE_CALCUL, arret lecture \n"
              << " ParaGlob::LecTypeCalcul(UtilLecture& lec) " << std::endl;
    return;
  }
  // the record holds only the keyword
  std::string mot;
  // The test above accepts the keyword inside a longer word, such as PARA_TYPE_DE_CALCUL; the end
  // of the record is checked only when its first word is exactly the keyword.
  if (*lec.flot_donnee >> mot && mot == "TYPE_DE_CALCUL")
    lec.Fin_enregistrement("TYPE_DE_CALCUL");
  // The type itself stands on the next record, so that one must be loaded before
  // LectureTypeCalcul.
  lec.NouvelleDonnee();
  LectureTypeCalcul(lec, typeDeCalcul, avec_typeDeCalcul, soustypeDeCalcul, avec_soustypeDeCalcul);
}

void ParaGlob::Info_commande_TypeCalcul(UtilLecture& lec)
{
  // This value selects the XML schema output directly: the type is set active without any question
  // and the subtype lists stay as they are.
  if (lec.Lec_ent_info() == -12)
  {
    typeDeCalcul = def_schema_xml;
    avec_typeDeCalcul = true;
    return;
  }
  Info_commande_type_calcul(lec, typeDeCalcul, avec_typeDeCalcul, soustypeDeCalcul, avec_soustypeDeCalcul);
}

bool ParaGlob::TypeCalcul_principal(EnumTypeCalcul t, bool b) const
{
  // With b true the type alone decides; with b false it must also be active.
  return t == typeDeCalcul && (avec_typeDeCalcul || b);
}

bool ParaGlob::SousTypeCalcul(EnumSousTypeCalcul s) const
{
  // The two lists run in parallel: the nth flag tells whether the nth subtype is active. A subtype
  // listed twice counts as soon as one of its entries is active.
  std::list<bool>::const_iterator ib = avec_soustypeDeCalcul.begin();
  for (std::list<EnumSousTypeCalcul>::const_iterator is = soustypeDeCalcul.begin();
       is != soustypeDeCalcul.end() && ib != avec_soustypeDeCalcul.end(); ++is, ++ib)
    if (*is == s && *ib)
      return true;
  return false;
}

void ParaGlob::AfficheTypeEtSousTypes() const
{
  std::cout << "\n --> type de calcul  = " << Nom_TypeCalcul(typeDeCalcul) << '\n';
  std::list<bool>::const_iterator ib = avec_soustypeDeCalcul.begin();
  for (std::list<EnumSousTypeCalcul>::const_iterator is = soustypeDeCalcul.begin();
       is != soustypeDeCalcul.end() && ib != avec_soustypeDeCalcul.end(); ++is, ++ib)
    std::cout << "sous_type : " << Nom_SousTypeCalcul(*is) << " " << (*ib ? " actif \n" : " inactif \n");
}

// ------------------------------------------------------------ restart record

void ParaGlob::Ecriture_base_info(std::ostream& sort, const int cas) const
{
  // The general settings are written only in case 1, and the reader applies the same test, so both
  // must be called with the same case.
  if (cas != 1)
    return;
  Banniere::Sortie_banniere(sort);
  Sortie_Version(sort);
  sort << "\n langue  " << Nom_EnumLangue(langueKV) << " ";
  sort << "\n";
  sort << " Dimension  " << dimensionPb << "\n";
  sort << " niveau_impression  " << nivImpression << "\n";
  // The reader skips labels with >>, so each must stay one word without blanks: "activation?" and
  // ",NB__sous_type_de_calcul" each count as one. Splitting a label would shift every value after
  // it.
  sort << "\n PARAGLOB  " << Nom_TypeCalcul(typeDeCalcul) << " "
       << "activation? " << (avec_typeDeCalcul ? 1 : 0);
  sort << " ,NB__sous_type_de_calcul " << soustypeDeCalcul.size() << " \n";
  std::list<bool>::const_iterator ib = avec_soustypeDeCalcul.begin();
  for (std::list<EnumSousTypeCalcul>::const_iterator is = soustypeDeCalcul.begin();
       is != soustypeDeCalcul.end(); ++is, ++ib)
    sort << Nom_SousTypeCalcul(*is) << " " << (*ib ? 1 : 0) << " ";
}

void ParaGlob::Lecture_base_info(std::istream& entr, const int cas)
{
  if (cas != 1)
    return;
  Banniere::Passage_lecture_banniere(entr);
  Lecture_Version(entr);
  Lecture_Langue(entr);
  // A different version only gives a warning; the reading goes on.
  if (Version_sur_fichier() != NbVersion())
    std::cout << "\n **** attention le numero de version de votre fichier d'entree est "
              << " plus ancien que la version actuelle d'KORVEL++, "
              << " \n il peut eventuellement y avoir des disfonctionnements (cf doc)"
              << "\n ************** \n";
  std::string label;
  int dimension = 0;
  entr >> label >> dimension;
  // A dimension that cannot be read is 0 here, so this test also catches a failed read.
  if (dimension < 1 || dimension > 3)
  {
    std::cout << "\n*** erreur de lecture de dimension du problème ***\n"
              << " ParaGlob::Lecture_base_info(istream& entr,const int cas)";
    Sortie(1);
  }
  // Set directly, without ChangeDimension: its one-change limit neither blocks this nor is used up
  // by it.
  dimensionPb = dimension;
  entr >> label >> nivImpression;
  nbComposantesTenseur = NbComposantes(dimensionPb);
  std::string nom_type;
  int activation = 0;
  // Stays -1 if the stream failed before reaching the count; a count that cannot be read becomes 0
  // but fails the stream. The test below covers both.
  int nb_sous_types = -1;
  entr >> label >> nom_type >> label >> activation >> label >> nb_sous_types;
  typeDeCalcul = Id_nom_TypeCalcul(nom_type);
  avec_typeDeCalcul = (activation != 0);
  if (!entr || nb_sous_types < 0)
  {
    std::cout << "\n*** erreur de lecture du nombre de sous types de calcul ***\n"
              << " ParaGlob::Lecture_base_info(istream& entr,const int cas)";
    Sortie(1);
  }
  // Each turn reads one name and its flag, then adds one entry to each list, which keeps every
  // flag at the rank of its subtype. Entries already in the lists stay in front.
  for (int i = 0; i < nb_sous_types; ++i)
  {
    std::string nom;
    int drapeau = 0;
    entr >> nom >> drapeau;
    soustypeDeCalcul.push_back(Id_nom_SousTypeCalcul(nom));
    avec_soustypeDeCalcul.push_back(drapeau != 0);
  }
}
