// Mesh-utility calculation: construction, driver, the utilities and their menus.

#include "algorithms/informations/AlgoUtils.h"

#include <iostream>
#include <string>

#include "assembly/Assemblage.h"
#include "nodes/Condilineaire.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "containers/Basiques.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "user_variables/VariablesExporter.h"

namespace
{
// Begins with a line feed and ends without one, so every text line handed to Banniere has to start
// with its own "\n".
const char* const kRegleCadre = "\n=================================================================";
// Second line of the banners that have only one line of text.
const char* const kCadreVide = "\n|                                                               | ";
// The name of a mesh still to be given in a menu.
const char* const kNonDefini = " ";

// Banner of a utility: its text lines between two rules.
void Banniere(const char* l1, const char* l2 = nullptr)
{
  // The line feed comes only after the closing rule, with a flush, so the banner is on the screen
  // before the utility starts its work or asks a question.
  std::cout << kRegleCadre << l1;
  if (l2 != nullptr)
    std::cout << l2;
  std::cout << kRegleCadre << std::endl;
}

// Writes the meshes numbered after nb_avant (the new ones), one by one.
void EcritNouveaux(LesMaillages& lesMail, LesReferences& lesRef, int nb_avant)
{
  // Relies on new meshes being numbered after the existing ones: with 2 meshes before and 4 after,
  // numbers 3 and 4 are written; if none was created the loop does nothing. nb_avant must
  // therefore be read before the creation.
  for (int i = nb_avant + 1; i <= lesMail.NbMaillage(); ++i)
    lesMail.Affiche_maillage_dans_kor_lis(TEMPS_0, lesRef, i);
}

// A line typed as a mesh name, cleaned and echoed; kNonDefini when nothing usable is left.
std::string LitNom()
{
  // The echo shows the cleaned name, which can differ from what was typed.
  const std::string nom = AlgoUtils::Nom_de_maillage_nettoye(lect_chaine());
  std::cout << "\n nom lue: " << nom << "\n";
  // A typed blank has become "_" by now, so a name given by the user can never be mistaken for
  // kNonDefini, a single blank.
  return nom.empty() ? std::string(kNonDefini) : nom;
}
}  // namespace

// ------------------------------------------------------------------ construction

AlgoUtils::AlgoUtils() : Algori() {}

AlgoUtils::AlgoUtils(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                     const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(utilitaires, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc)
{
  // Mode 0 reads the general parameters, -11 writes their template, -12 does neither; any other
  // mode stops the run.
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

// Hands the copy to the base and sets nothing else.
AlgoUtils::AlgoUtils(const AlgoUtils& algo) : Algori(algo) {}

Algori* AlgoUtils::New_idem(const Algori* algo) const
{
  // The test must precede the static_cast below, which does not verify the class at run time. The
  // copy returned is allocated with new and belongs to the caller.
  if (algo->TypeDeCalcul() != utilitaires)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo UTILITAIRES "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul()) << " arret !! "
              << std::flush;
    Sortie(1);
  }
  return new AlgoUtils(*static_cast<const AlgoUtils*>(algo));
}

// Stops the run if called. Execution goes through the base's MiseAJourAlgoMere instead.
void AlgoUtils::MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                              VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                              LesContacts*, Resultats*)
{
  std::cout << "\n MiseAJourAlgo(.. pas encore operationnelle ";
  Sortie(1);
}

void AlgoUtils::Info_commande_parametres(UtilLecture& entreePrinc) { Info_com_parametres(entreePrinc); }

// Keeps ASCII letters, digits, "_", "." and "-", and replaces any other character by "_", one for
// one, so the length does not change and an empty name stays empty. An accented letter coded on
// two bytes gives two "_".
std::string AlgoUtils::Nom_de_maillage_nettoye(const std::string& nom)
{
  std::string s = nom;
  for (std::string::size_type i = 0; i < s.size(); ++i)
  {
    const char c = s[i];
    const bool permis = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
    // "-" and "." are refused in first place, and a dot is refused after a dot. The previous
    // character is read in s, already cleaned, so the result never holds "..": "-a b..c" gives
    // "_a_b._c", and "a...b" gives "a._.b" because the third dot follows a "_".
    if (!permis || (i == 0 && (c == '-' || c == '.')) || (c == '.' && i > 0 && s[i - 1] == '.'))
      s[i] = '_';
  }
  return s;
}

// ------------------------------------------------------------------ menus

bool AlgoUtils::Menu_fusion_maillages(const LesMaillages& lesMail, List_io<std::string>& liste, std::string& nom)
{
  // Both results are reset, so whatever the caller had put in them is lost. Returns true when the
  // merge may be run with liste and nom, false when the input ended before a name was given.
  liste.clear();
  nom = kNonDefini;
  while (true)
  {
    if (!liste.empty())
    {
      std::cout << "\n liste des maillages a fusionner : ";
      for (const std::string& n : liste)
        std::cout << n << ", ";
      std::cout << std::endl;
    }
    std::cout << "\n =========== choix des maillages a fusionner       ==============="
              << "\n liste des maillages disponibles                      (rep list)"
              << "\n vider la liste a fusionner                           (rep vlis)"
              << "\n nom du maillage issu de la fusion                    (rep nfus)"
              << "\n fusionner tous les maillages                         (rep   to)"
              << "\n ajout d'un nom de maillage a fusionner               (rep nafu)"
              << "\n fin (appel du programme de fusion)                   (rep    f)"
              << "\n reponse ? ";
    // "f" is the default answer: it asks for the merge with what has been defined so far.
    const std::string rep = lect_return_defaut(false, "f");
    if (rep == "list")
    {
      std::cout << "\n -- liste des maillages enregistres -- \n";
      for (int i = 1; i <= lesMail.NbMaillage(); ++i)
        std::cout << lesMail.NomMaillage(i) << " ";
      std::cout << std::endl;
    }
    else if (rep == "vlis")
      liste.clear();
    else if (rep == "nfus")
    {
      std::cout << "\n nom du nouveau maillage : ";
      // The new name is cleaned by LitNom. An empty answer puts the name back to undefined, even
      // if one had been given before.
      nom = LitNom();
    }
    else if (rep == "nafu")
    {
      std::cout << "\n nom du maillage : ";
      // Taken as typed, without cleaning, because it has to match the name of an existing mesh.
      const std::string n = lect_chaine();
      // NumMaillage gives 0 for an unknown name; such a name does not enter the list, and the menu
      // goes on.
      if (lesMail.NumMaillage(n) != 0)
        liste.push_back(n);
      else
        std::cout << "\n erreur : ce maillage n'existe pas ! ";
    }
    else if (rep == "to")
    {
      // The names are added after those already in the list; "vlis" beforehand starts from an
      // empty one.
      for (int i = 1; i <= lesMail.NbMaillage(); ++i)
        liste.push_back(lesMail.NomMaillage(i));
    }
    else if (rep == "0" || rep == "o" || rep == "O" || rep == "f")
    {
      // The menu is left only once the new mesh has a name; otherwise the message is printed and
      // the choices are shown again.
      if (nom != kNonDefini)
        return true;
      std::cout << "\n ******* le nom du nouveau maillage reste a definir !! ***** " << std::endl;
    }
    else
      std::cout << "\n la réponse : " << rep << " n'est pas utilisable, recommencez !";
    // Tested after the answer has been handled, so the last one typed still counts. Without this
    // exit, an ended input would go on giving the default "f", and with no name defined the loop
    // would never stop.
    if (FinEntreeConsole())
    {
      // nothing more will come: merge what is defined, else nothing
      if (nom != kNonDefini)
        return true;
      std::cout << "\n fin des donnees au clavier: pas de fusion de maillages " << std::endl;
      return false;
    }
  }
}

bool AlgoUtils::Menu_sous_maillage(const LesMaillages& lesMail, const LesReferences& lesRef, int& num_mail,
                                   std::string& nom_ref, std::string& nom)
{
  // Results and defaults are set first: no name, no reference, mesh 1. A return of true guarantees
  // that nom is defined and that nom_ref exists in mesh num_mail.
  nom = kNonDefini;
  nom_ref.clear();
  // Stays undefined as long as "noma" is not used, which means the first mesh.
  std::string nom_mail = kNonDefini;
  num_mail = 1;
  while (true)
  {
    std::cout << "\n =========== choix de la reference d'elements       ==============="
              << "\n liste des ref d'elements disponibles                 (rep list)"
              << "\n nom de la ref d'element du sous maillage             (rep nref)"
              << "\n nom du maillage associe a la ref (defaut: le premier)(rep noma)"
              << "\n nom du nouveau maillage                              (rep nmai)"
              << "\n fin (appel de la methode de creation)                (rep    f)"
              << "\n reponse ? ";
    const std::string rep = lect_return_defaut(false, "f");
    if (rep == "list")
    {
      lesRef.Affiche(2, 1);
      std::cout << std::endl;
    }
    else if (rep == "nref")
    {
      std::cout << "\n nom de la ref d'element du sous maillage : ";
      // Kept as typed, since it must match an existing reference. Its existence is checked only on
      // "f", once the mesh is settled, so "nref" and "noma" can be given in either order.
      nom_ref = lect_chaine();
      std::cout << "\n nom lue: " << nom_ref << "\n";
    }
    else if (rep == "noma")
    {
      std::cout << "\n nom du maillage associe a la ref : ";
      nom_mail = lect_chaine();
      std::cout << "\n nom lue: " << nom_mail << "\n";
    }
    else if (rep == "nmai")
    {
      std::cout << "\n nom du nouveau maillage : ";
      // Only this name is cleaned, because it is the one being created; the other two designate
      // something that exists.
      nom = LitNom();
    }
    else if (rep == "0" || rep == "o" || rep == "O" || rep == "f")
    {
      // The checks go from the new name to the reference name, then to the mesh, and finally to
      // the reference within that mesh. The first failure prints its message, and the menu comes
      // back with the other entries kept.
      if (nom == kNonDefini)
        std::cout << "\n ******* le nom du nouveau maillage reste a definir !! ***** " << std::endl;
      else if (nom_ref.empty())
        std::cout << "\n ******* le nom de la ref d'elements reste a definir !! ***** " << std::endl;
      else if (nom_mail != kNonDefini)
      {
        // The number is looked up at the end of the menu; 0 means that no mesh has this name.
        const int n = lesMail.NumMaillage(nom_mail);
        if (n == 0)
          std::cout << "\n *** le maillage " << nom_mail << " n'existe pas ?? " << std::endl;
        else if (lesRef.Existe(nom_ref, n))
        {
          // Written only when the reference is found, so a failed attempt leaves the default 1,
          // which the branch for the first mesh relies on.
          num_mail = n;
          return true;
        }
        else
          std::cout << "\n *** la reference " << nom_ref << "du maillage " << nom_mail << " n'existe pas ??  "
                    << std::endl;
      }
      else if (lesRef.Existe(nom_ref, 1))
        return true;
      else
        std::cout << "\n *** la reference " << nom_ref << "du maillage " << lesMail.NomMaillage(1)
                  << " n'existe pas ??  " << std::endl;
    }
    else
      std::cout << "\n la réponse : " << rep << " n'est pas utilisable, recommencez !";
    // Needed for the same reason as in the merge menu: the default "f" would repeat an incomplete
    // request without end. Here a request that is not already accepted is given up.
    if (FinEntreeConsole())
    {
      std::cout << "\n fin des donnees au clavier: pas de creation de sous maillage " << std::endl;
      return false;
    }
  }
}

void AlgoUtils::Menu_orientation(LesMaillages& lesMail, LesReferences& lesRef)
{
  // Several operations can be chained on the same meshes: the menu comes back after each one and
  // ends on "f", "0", "o" or "O".
  while (true)
  {
    std::cout << "\n =========== choix du module d'orientation       ==============="
              << "\n verification de l'orientation   ?                    (rep veor)"
              << "\n orientation automatique pour un jacobien positif  ?  (rep oajp)"
              << "\n orientation des faces d'elem 2D via un elem de ref?  (rep faor)"
              << "\n orientation des faces d'elem 2D via un rayon      ?  (rep fray)"
              << "\n fin (defaut)                                         (rep    f)"
              << "\n reponse ? ";
    // the end of input gives the default "f": the menu ends
    const std::string rep = lect_return_defaut(false, "f");
    // The first argument selects the operation: -1 only for the check, 1 for the automatic
    // orientation, 2 through a reference element, 3 through a radius.
    if (rep == "veor")
      lesMail.Modif_orientation_element(-1, &lesRef);
    else if (rep == "oajp")
      lesMail.Modif_orientation_element(1, &lesRef);
    else if (rep == "faor")
      lesMail.Modif_orientation_element(2, &lesRef);
    else if (rep == "fray")
      lesMail.Modif_orientation_element(3, &lesRef);
    else if (rep == "0" || rep == "o" || rep == "O" || rep == "f")
      return;
    else
      std::cout << "\n la réponse : " << rep << " n'est pas utilisable, recommencez !";
  }
}

// ------------------------------------------------------------------ driver

void AlgoUtils::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                          LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD, VariablesExporter* varExpor,
                          LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                          LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  // The count started here is stopped at the end of the method and also before the final-stop
  // exception leaves it.
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(utilitaires);
  lesMail->Insert_coord1();
  lesMail->Travail_tdt();
  lesMail->Init_Xi_t_et_tdt_de_0();
  // one assembly case for every mesh, used by the renumbering
  const Nb_assemb nb_cas = lesMail->InitNouveauCasAssemblage(1);
  // The assembly is built from nb_cas, whose address is later given to the renumbering; both last
  // until the end of the method.
  Assemblage assemblage(nb_cas);
  // Comes after InitNouveauCasAssemblage, so that the total passed to the conditions includes the
  // case just created.
  lesCondLim->InitNombreCasAssemblage(lesMail->Nb_total_en_cours_de_cas_Assemblage());
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  lesMail->ZeroDdl(true, true);
  if (ParaGlob::NiveauImpression() > 2)
    lesMail->AffichageNoeudNonReferencer();
  // The result is kept because it decides, further down, whether a contact already initialised
  // still matches the boundaries.
  const bool front_nouvelles = lesMail->CreeElemFront();
  lesMail->InitNormaleAuxNoeuds();
  // The contact is prepared only when there are slave meshes. This is done before the utilities
  // because the renumbering asks lesContacts for its linear conditions.
  if (lesMail->NbEsclave() != 0)
  {
    lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
    // An initialisation already done is kept as long as the boundaries have not just been created
    // again. If they have, the contact would refer to the former ones, and the run stops.
    if (lesContacts->Init_contact_pas_effectue())
      lesContacts->Init_contact(*lesMail, *lesRef, lesFonctionsnD);
    else if (front_nouvelles)
    {
      std::cout << "\n **** >>>>   ERREUR en initialisant le contact *****  "
                << "\n les frontieres viennent d'etre recalculees alors que l'initialisation du contact "
                << " etait deja effectif : ce n'est pas normal: les nouvelles frontieres ne seront pas "
                << " coherentes avec celles utilisees pour l'initialisation du contact : arret !!! " << std::flush;
      Sortie(1);
    }
    lesContacts->Verification();
    try
    {
      lesContacts->DefElemCont(0.0);
    }
    catch (ErrSortieFinale&)
    {
      // The count is closed before the exception goes up, since the end of the method will not be
      // reached.
      tempsCalEquilibre.Arret_du_comptage();
      throw ErrSortieFinale();
    }
    catch (...)
    {
      // Called first, so that a stop request caught by this general handler can go on its way. If
      // it returns, the failure is only reported, and the method continues with the utilities.
      RelanceSiSortie();
      std::cout << "\n **** >>>>   ERREUR inconnuee en  en initialisant le contact *****  ";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n AlgoUtils::Execution(..";
      std::cout << std::endl;
    }
  }
  varExpor->RenseigneVarUtilisateur(*lesMail, *lesRef);
  lesMail->CalStatistique();

  if (soustypeDeCalcul->empty())
    std::cout << "\n rien pour l'instant (information)\n";
  // Sub-types and flags advance together, rank by rank: the second flag switches the second
  // utility, and a rank missing from either list ends the loop. The utilities run in the order of
  // the list, each on the meshes left by those before it.
  std::list<bool>::const_iterator ia = avec_soustypeDeCalcul->begin();
  for (std::list<EnumSousTypeCalcul>::const_iterator il = soustypeDeCalcul->begin();
       il != soustypeDeCalcul->end() && ia != avec_soustypeDeCalcul->end(); ++il, ++ia)
  {
    if (!*ia)
      continue;
    // Read again for each utility, before it runs: EcritNouveaux then writes what this utility
    // created and not the meshes added by an earlier one.
    const int nb_avant = lesMail->NbMaillage();
    switch (*il)
    {
      case LinVersQuad:
        Banniere("\n|   Transformation des maillages lineaires en                     |",
                 "\n|   maillages quadratiques incomplets                             | ");
        // Creates new meshes beside the linear ones, hence the writing restricted to the numbers
        // after nb_avant.
        lesMail->CreeMaillagesQuadratiques_a_partir_des_lineaires(lesRef);
        EcritNouveaux(*lesMail, *lesRef, nb_avant);
        break;
      case QuadIncVersQuadComp:
        Banniere("\n|   Transformation des maillages quadratiques incomplets en     |",
                 "\n|   maillages quadratiques complets                             | ");
        lesMail->CreeMaillagesQuadratiquesComplets_a_partir_des_incomplets(lesRef);
        EcritNouveaux(*lesMail, *lesRef, nb_avant);
        break;
      case relocPtMilieuQuad:
        Banniere("\n|   Relocalisation des points milieux appartenant aux arretes   |",
                 "\n|   des elements quadratiques                                   | ");
        // Works on the existing meshes: their number does not change and EcritNouveaux would write
        // nothing, so the general writing with -1 is used.
        lesMail->RelocPtMilieuMailleQuadra();
        lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, -1);
        break;
      case sauveMaillagesEnCours:
        Banniere("\n|   ecriture des maillages en cours         en .kor et .lis     |");
        lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, -1);
        break;
      case extrusion2D3D:
        Banniere("\n|             extrusion d'un maillage 2D en 3D                  |");
        lesMail->CreeMaillageExtrusion2D3D(lesRef);
        EcritNouveaux(*lesMail, *lesRef, nb_avant);
        break;
      case modif_orientation_element:
        Banniere("\n|      modification de l'orientation d'element                  |");
        // Only meshes added during the menu are written afterwards; if the number of meshes has
        // not changed, nothing is.
        Menu_orientation(*lesMail, *lesRef);
        EcritNouveaux(*lesMail, *lesRef, nb_avant);
        break;
      case creationMaillageSFE:
        Banniere("\n|                 creation de maillage SFE                      |", kCadreVide);
        lesMail->CreationMaillageSFE();
        lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, -1);
        break;
      case suppression_noeud_non_references:
        Banniere("\n|           suppression des noeuds non references               |", kCadreVide);
        // lesRef is passed along because the references designate nodes by number, and removing
        // nodes shifts the numbers.
        lesMail->SuppressionNoeudNonReferencer(*lesRef);
        lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, -1);
        break;
      case renumerotation_des_noeuds:
      {
        Banniere("\n|               renumerotation des noeuds                       |", kCadreVide);
        // Called again because utilities run earlier in the list may have added or changed meshes
        // since the call made before the loop.
        lesMail->CreeElemFront();
        const std::list<Condilineaire> contact = lesContacts->ConnectionCLL();
        // One row of linear conditions comes from each entry of the boundary conditions' table;
        // the contact's conditions are then added as one more row, so that the renumbering gets
        // both in a single table.
        Tableau<Tableau<Condilineaire> > cll = lesCondLim->ConnectionCLL(lesMail, lesRef);
        const int n = cll.Taille();
        cll.Change_taille(n + 1);
        // Tableau is indexed from 1 and the list has no index, hence ++k before each copy. With n
        // = 2 and 5 contact conditions, row 3 receives entries 1 to 5; with no contact it is added
        // with size 0.
        cll(n + 1).Change_taille(static_cast<int>(contact.size()));
        int k = 0;
        for (const Condilineaire& c : contact)
          cll(n + 1)(++k) = c;
        std::cout << "\n -- renumerotation en tenant compte des CLL eventuelles ";
        if (!contact.empty())
          std::cout << " et de " << contact.size() << "  elements de contact ";
        TroisEntiers largeurs;
        // True means that the numbering changed. Otherwise nothing is written, as the meshes are
        // still those already known.
        if (lesMail->Renumerotation(*lesRef, cll, largeurs, &nb_cas, false))
        {
          // The contact keeps indices tied to the numbering, so they are brought up to date as
          // soon as it has changed, before anything else uses them.
          lesContacts->Mise_a_jour_indice(lesMail->Indice());
          if (ParaGlob::NiveauImpression() > 2)
            std::cout << "\n ===>> sauvegarde des maillages en .kor et .lis  ";
          lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, -1);
        }
        else
          std::cout << "\n ===>> pas de changement dans un maillage -> aucune sauvegarde ";
        break;
      }
      case fusion_de_noeuds:
      {
        Banniere("\n|               fusion de noeuds                                |", kCadreVide);
        std::cout << "\n ++ choix de la distance en dessous de laquelle on fusionne les noeuds "
                  << "\n deux noeuds sont fusionable s'ils appartiennent a des elements differents "
                  << "\n et s'ils appartiennent a un meme maillage. "
                  << "\n distances maxi pour la fusion ? ";
        // at the end of input the distance is 0: no node is merged
        const double distance = lect_double();
        std::cout << "\n distance lue: " << distance << std::endl;
        // Modifies the meshes in place, with lesRef given so that the references can follow the
        // merged nodes.
        lesMail->Collapse_noeuds_proches(distance, lesRef);
        lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, -1);
        break;
      }
      case fusion_elements:
        Banniere("\n|               fusion d'elements                               |", kCadreVide);
        lesMail->Collapse_element_supperpose(lesRef);
        lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, -1);
        break;
      case fusion_maillages:
      {
        Banniere("\n|               fusion de maillages                             |", kCadreVide);
        List_io<std::string> liste;
        std::string nom;
        // On false, nothing is merged and nothing is written.
        if (Menu_fusion_maillages(*lesMail, liste, nom))
        {
          lesMail->Fusion_maillages(liste, nom, lesRef);
          // NbMaillage is read after the merge, so it is the number of the mesh just added: with 3
          // meshes before, number 4 alone is written.
          lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, lesMail->NbMaillage());
        }
        break;
      }
      case cree_sous_maillage:
      {
        Banniere("\n|               creation d'un sous maillages                    |",
                 "\n|               a partir d'une ref d'elements                   | ");
        // num, nom_ref and nom are filled in by the menu, and they are used only if it returns
        // true.
        int num = 1;
        std::string nom_ref, nom;
        if (Menu_sous_maillage(*lesMail, *lesRef, num, nom_ref, nom))
        {
          lesMail->Cree_sous_maillage(num, lesRef, nom_ref, nom);
          // As for the merge, the last number is that of the new mesh, the only one written.
          lesMail->Affiche_maillage_dans_kor_lis(TEMPS_0, *lesRef, lesMail->NbMaillage());
        }
        break;
      }
      // A sub-type not handled here is skipped without a message.
      default: break;
    }
  }

  // Done once after all the utilities, including when none was active.
  lesMail->ZeroDdl(true, true);
  tempsCalEquilibre.Arret_du_comptage();
}
