// User constants: reals of the records that may name a constant, and the console change
// of a constant during a calculation.

#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Names of user constants begin with this prefix.
bool NomDeConstante(const std::string& mot) { return mot.compare(0, 3, "C__") == 0; }

// The global quantity of that name, null when absent or when there are no global parameters.
const TypeQuelconque* GrandeurNommee(const std::string& nom)
{
  return ParaGlob::param != nullptr ? ParaGlob::param->GrandeurGlobal(nom) : nullptr;
}

// True when the value of the quantity is one real.
bool ScalaireDouble(const TypeQuelconque& tq)
{
  const TypeQuelconque::Grandeur* g = tq.Const_Grandeur_pointee();
  return g != nullptr && g->Type_structure_grandeurAssocie() == TYPE_SIMPLE &&
         g->Type_enumGrandeurParticuliere() == PARTICULIER_SCALAIRE_DOUBLE;
}

void ContexteLecture()
{
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n UtilLecture::Lect_avec_const_double_utilisateur(...";
}

void ContexteModif()
{
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n UtilLecture::Modif_interactive_constante_utilisateur(...";
}

void RienNeChange()
{
  std::cout << "\n *** erreur inconnue en modification d'une constante utilisateur "
            << " ***  on ne change rien ";
  ContexteModif();
  std::cout.flush();
}

// Next item typed on the console; false when none can be read. A signal recorded
// meanwhile is taken (SIGINT stops the run) and the item is asked again.
template <class T>
bool LectureConsole(T& x)
{
  while (true)
  {
    Signal_pendant_saisie();
    if (std::cin >> x)
      return true;
    if (!Signal_pendant_saisie())
      return false;
  }
}

// The dialogue; each refusal is reported and leaves the constant as it was.
void DialogueConstante()
{
  std::cout << "\n nom de la constante utilisateur a modifier ? ";
  std::string nom;
  LectureConsole(nom);  // at the end of input the name stays empty and is refused below
  std::cout << " (nom lu: " << nom << ") ";

  if (!NomDeConstante(nom))
  {
    std::cout << "\n *** erreur en lecture d'une constante utilisateur " << nom
              << " la variable doit commencer par C__ !! "
              << " et on a lue : " << nom << " ***  on ne change rien ";
    ContexteModif();
    std::cout.flush();
    return;
  }
  const TypeQuelconque* tq = GrandeurNommee(nom);
  if (tq == nullptr)
  {
    std::cout << "\n *** erreur dans l'utilisation de la  constante utilisateur " << nom
              << " la variable n'existe pas !! "
              << " ***  on ne change rien ";
    ContexteModif();
    std::cout.flush();
    return;
  }
  const TypeQuelconque_enum_etendu constante(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, "-");
  if (tq->EnuTypeQuelconque() != constante)
  {
    std::cout << "\n *** erreur dans l'utilisation de la  grandeur globale " << nom
              << " ce n'est pas une constante utilisateur !! "
              << " ***  on ne change rien ";
    ContexteModif();
    std::cout.flush();
    return;
  }
  if (!ScalaireDouble(*tq))
  {
    // Reported without the error exit: a change asked for during a calculation must
    // neither stop it nor use up the recoverable error exit of the run.
    std::cout << "\n *** pb dans dans la modification de la constante utilisateur " << nom
              << " le conteneur lu " << nom << " n'est pas d'un type correct !! ";
    ContexteModif();
    RienNeChange();
    return;
  }

  const double ancienne = tq->GrandeurNumOrdre(1);
  std::cout << "\n valeur actuelle  " << ancienne << " nouvelle valeur ? ";
  double nouvelle = 0.;
  if (!LectureConsole(nouvelle))
  {
    // no number (or no more input): the constant keeps its value
    std::cout << "\n *** erreur en lecture de la nouvelle valeur de la constante utilisateur " << nom
              << " ***  on ne change rien ";
    ContexteModif();
    std::cout.flush();
    return;
  }
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n modification de la constante utilisateur : " << nom << " ancienne valeur " << ancienne
              << " nouvelle valeur lue " << nouvelle;
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(nom, nouvelle);
}

}  // namespace

double UtilLecture::lect_avec_const_double_utilisateur(const std::string& contexte) const
{
  std::string mot;
  *flot_donnee >> mot;
  if (!NomDeConstante(mot))
    return ChangeReel(mot);

  const TypeQuelconque* tq = GrandeurNommee(mot);
  if (tq == nullptr)
  {
    std::cout << "\n *** erreur dans l'utilisation de la constante globale " << mot << " la variable n'existe pas !! "
              << "\n >>> lecture : " << contexte;
    ContexteLecture();
    Sortie(1);
  }
  if (!ScalaireDouble(*tq))
  {
    std::cout << "\n *** pb dans dans l'utilisation de la constante globale " << mot << " le conteneur lu " << mot
              << " n'est pas d'un type correct !! "
              << "\n >>> lecture : " << contexte;
    ContexteLecture();
    Sortie(1);
  }
  return tq->GrandeurNumOrdre(1);
}

void UtilLecture::Modif_interactive_constante_utilisateur()
{
  try
  {
    DialogueConstante();
  }
  catch (...)
  {
    RelanceSiSortie(false);
    RienNeChange();
  }
  // the rest of the console line is dropped
  std::cin.clear();
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}
