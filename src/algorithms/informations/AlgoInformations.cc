// Information calculation: construction, driver and its tasks.

#include "algorithms/informations/AlgoInformations.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "user_variables/VariablesExporter.h"

namespace
{
// Opens with a line feed but does not end with one, so each title printed between two rules brings
// its own leading "\n".
const char* const kRegle = "\n=================================================================";

// A real typed on the console, truncated towards zero; 0 when it is not a finite int.
int EntierTronque(double x)
{
  // The range is tested before the cast because converting a double that does not fit in an int is
  // undefined in C++. NaN and the infinities go the same way as a value too large: 0, which the
  // callers' "less than 1" tests refuse.
  if (!std::isfinite(x) || std::fabs(x) >= static_cast<double>(std::numeric_limits<int>::max()))
    return 0;
  // 2.9 gives 2 and -0.5 gives 0.
  return static_cast<int>(x);
}

// Chooses the mesh of one node of the distance calculation; 0 when the number is wrong.
int ChoixMaillage(const LesMaillages& lesMail)
{
  // With a single mesh nothing is asked and the preset 1 is kept; with no mesh at all, 1 > nb and
  // the range test below returns 0.
  const int nb = lesMail.NbMaillage();
  int num = 1;
  if (nb > 1)
  {
    while (true)
    {
      std::cout << "\n nom du maillage                   -> rep : nom "
                << "\n numero du maillage                -> rep : num "
                << "\n  arret                            -> rep : fin (ou f) "
                << "\n reponse ? ";
      // "fin", "f" and the default answer leave num at 1, so the first mesh is the one taken.
      const std::string rep = lect_return_defaut(false, "f");
      std::cout << " lue: " << rep;
      if (rep == "nom")
      {
        std::cout << " nom? ";
        // A name is not checked here: an unknown one gives 0, caught by the same range test as a
        // number typed out of range.
        num = lesMail.NumMaillage(lect_chaine());
        break;
      }
      if (rep == "num")
      {
        std::cout << "\n numero ";
        num = EntierTronque(lect_double());
        break;
      }
      if (rep == "fin" || rep == "f")
        break;
      std::cout << "\n reponse non utilisable, recommencer ";
    }
  }
  // Meshes are numbered from 1 to nb. The caller reads 0 as a failure and does not ask for the
  // node.
  if (num < 1 || num > nb)
  {
    std::cout << "\n non !! ce maillage n'existe pas !! ";
    return 0;
  }
  return num;
}

// Mesh and node of one end of the distance; null when either is wrong.
const Noeud* ChoixNoeud(const LesMaillages& lesMail, int rang)
{
  std::cout << (rang == 1 ? "\n --- premier noeud: ------ " : "\n --- second noeud: ------ ");
  const int m = ChoixMaillage(lesMail);
  if (m == 0)
    return nullptr;
  std::cout << (rang == 1 ? "\n numero du noeud 1 ? " : "\n numero du noeud 2 ? ");
  const int n = EntierTronque(lect_double());
  // The node number is counted within mesh m, from 1. Testing it here keeps Noeud_LesMaille from
  // being called with a number outside the mesh.
  if (n < 1 || n > lesMail.Nombre_noeud(m))
  {
    std::cout << "\n non !! ce noeud n'existe pas !! ";
    return nullptr;
  }
  // The address is that of the node held by the meshes: the caller must not delete it.
  return &lesMail.Noeud_LesMaille(m, n);
}
}  // namespace

// ------------------------------------------------------------------ construction

AlgoInformations::AlgoInformations() : Algori() {}

AlgoInformations::AlgoInformations(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                                   const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(informations, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc)
{
  switch (entreePrinc.Lec_ent_info())
  {
    case 0:
      deja_lue_entete_parametre = 0;
      lecture_Parametres(entreePrinc);
      break;
    case -11: Info_commande_parametres(entreePrinc); break;
    case -12: break;
    default: Sortie(1);
  }
}

// The class adds no data of its own, so copying the base part is the whole copy.
AlgoInformations::AlgoInformations(const AlgoInformations& algo) : Algori(algo) {}

Algori* AlgoInformations::New_idem(const Algori* algo) const
{
  // The type has to be tested first: the static_cast below checks nothing at run time, and with an
  // algorithm of another class it would be undefined.
  if (algo->TypeDeCalcul() != informations)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo INFORMATIONS "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul()) << " arret !! "
              << std::flush;
    Sortie(1);
  }
  return new AlgoInformations(*static_cast<const AlgoInformations*>(algo));
}

void AlgoInformations::MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                     VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                     LesContacts*, Resultats*)
{
  std::cout << "\n MiseAJourAlgo(.. pas encore operationnelle ";
  Sortie(1);
}

void AlgoInformations::Info_commande_parametres(UtilLecture& entreePrinc) { Info_com_parametres(entreePrinc); }

// ------------------------------------------------------------------ driver

void AlgoInformations::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                 DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                 LesContacts* lesContacts, Resultats* resultats)
{
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(informations);
  lesMail->Travail_tdt();
  lesMail->Init_Xi_t_et_tdt_de_0();
  // The base's update is called directly, since this class's own MiseAJourAlgo only prints a
  // message and stops.
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  varExpor->RenseigneVarUtilisateur(*lesMail, *lesRef);
  lesMail->CalStatistique();

  if (soustypeDeCalcul->empty())
    std::cout << "\n rien pour l'instant (information)\n";
  // The two lists run in parallel: the flag at a given rank tells whether the sub-type of the same
  // rank is active. With (frontieres, calcul_geometrique) and (false, true), only the console menu
  // runs. The loop ends with the shorter list.
  std::list<bool>::const_iterator ia = avec_soustypeDeCalcul->begin();
  for (std::list<EnumSousTypeCalcul>::const_iterator il = soustypeDeCalcul->begin();
       il != soustypeDeCalcul->end() && ia != avec_soustypeDeCalcul->end(); ++il, ++ia)
  {
    // The continue still goes through ++il and ++ia, which keeps each flag facing its sub-type.
    if (!*ia)
      continue;
    switch (*il)
    {
      // The braces bound the life of bavard: without them the later case labels would jump over
      // its initialisation, which C++ refuses.
      case frontieres:
      {
        std::cout << kRegle << "\n                      calcul des frontieres " << kRegle;
        const bool bavard = ParaGlob::NiveauImpression() > 3;
        if (bavard)
          std::cout << " \n debut de la creation des elements frontieres " << std::endl;
        lesMail->CreeElemFront();
        if (bavard)
          std::cout << " \n fin de la creation des elements frontieres " << std::endl;
        break;
      }
      case creation_reference:
        std::cout << kRegle << "\n|             creation interactive de references                |" << kRegle
                  << std::endl;
        // The references are created before the meshes are written, so that the writing is given
        // lesRef with the new ones in it.
        lesMail->CreationInteractiveListesRef(lesRef);
        lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, -1);
        break;
      case calcul_geometrique:
        std::cout << kRegle << "\n|               calculs geometriques                            |" << kRegle
                  << std::endl;
        Calcul_geometrique(*lesMail);
        break;
      // Any other sub-type is passed over without a message.
      default: break;
    }
  }

  // Reached after the last task, and also when the list is empty or has no active task.
  lesMail->ZeroDdl(true, true);
  tempsInitialisation.Arret_du_comptage();
}

void AlgoInformations::Calcul_geometrique(LesMaillages& lesMail)
{
  while (true)
  {
    std::cout << "\n ===========        choix du calcul              ==============="
              << "\n distance initiale entre deux noeuds                  (rep  dN )"
              << "\n fin                                                  (rep   f )"
              << "\n reponse ? ";
    // the end of input gives the default "f": the menu ends
    const std::string rep = lect_return_defaut(false, "f");
    // Only the words that end the menu are compared in lower case: "FIN" ends it, while "dN" must
    // be typed exactly so.
    const std::string min = Minuscules(rep);
    if (rep == "dN")
    {
      const Noeud* a = ChoixNoeud(lesMail, 1);
      const Noeud* b = nullptr;
      if (a != nullptr)
        b = ChoixNoeud(lesMail, 2);
      else
      {
        // after a failure on the first node, the mesh of the second is still asked
        std::cout << "\n --- second noeud: ------ ";
        ChoixMaillage(lesMail);
      }
      // If either end is wrong no distance is printed, and the loop shows the menu again.
      if (a != nullptr && b != nullptr)
      {
        // Uses the initial coordinates, whatever the nodes' later positions. The two nodes may
        // belong to different meshes: (0,0,0) and (3,4,0) give 5, and the same node chosen twice
        // gives 0.
        Coordonnee d = a->Coord0() - b->Coord0();
        std::cout << "\n distance = " << d.Norme() << std::endl;
      }
    }
    else if (min == "fin" || min == "f")
      return;
    else
      std::cout << "\n la réponse : " << rep << " n'est pas utilisable, recommencez !";
  }
}
