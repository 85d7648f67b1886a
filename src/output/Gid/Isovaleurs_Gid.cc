// Iso-value order of the GiD output: construction, available lists, main menu, general
// parameters, quantities chosen twice.
#include "output/Gid/Isovaleurs_Gid.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/EnumTypeCalcul.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "mesh/LesMaillages.h"
#include "output/ChoixGrandeursIso.h"

// The base class receives the order's title, its description and the command word "iso". The two
// transfer slots start at null, the value that stands for an empty list, and the remaining members
// take their in-class defaults. Until Initialisation has run, lesMail is null and the per-mesh
// tables are empty.
Isovaleurs_Gid::Isovaleurs_Gid()
    : OrdreVisu("........................................isovaleurs", "visualisation des isovaleurs", "iso"),
      tab_conteneurs_transfert(2, nullptr)
{
}

// The available lists are rebuilt first, then the base class is initialised, and last the members
// later steps rely on are set: the mesh pointer and the copy of the global quantities. Null meshes
// are accepted: the lists stay as they are and lesMail becomes null, which Sequence_de_fermeture
// and the block reading both test.
void Isovaleurs_Gid::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef,
                                    LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                    LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                    EnumTypeIncre type_incre, int incre,
                                    const std::map<std::string, const double*>& listeGrandeurs,
                                    const List_io<TypeQuelconque>& globales, bool listes_faites)
{
  // At increments of other types the lists of an earlier call remain in use.
  if (type_incre == PREMIER_INCRE || type_incre == DERNIER_INCRE)
    Init_liste_isovaleur(lesMail_, lesContacts, listes_faites);
  OrdreVisu::Initialisation(paraGlob, lesMail_, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                            resultats, type_incre, incre, listeGrandeurs, globales, listes_faites);
  // Done at each call with meshes, even when the lists were not rebuilt, so that there is one list
  // of variation flags per mesh.
  if (lesMail_ != nullptr)
    choix_var_ddl.Change_taille(lesMail_->NbMaillage());
  lesMail = lesMail_;
  list_grandeurs_globales = globales;
}

// The available lists are replaced at each rebuild, whereas the chosen lists are only given their
// size, and only once. Choices made before a second call therefore survive it. Nothing happens
// when the caller says the lists are made or when there are no meshes.
void Isovaleurs_Gid::Init_liste_isovaleur(LesMaillages* lesMail_, LesContacts* lesContacts, bool listes_faites)
{
  if (listes_faites || lesMail_ == nullptr)
    return;
  // The frame flag is passed to each query, so the lists follow the value absolu has at this
  // moment.
  tabnoeud_type_ddl = lesMail_->Les_type_de_ddl_par_noeud(absolu);
  tabelement_type_ddl = lesMail_->Les_type_de_ddl_par_element(absolu);
  tabnoeud_type_ddlEtendu = lesMail_->Les_type_de_ddl_etendu_par_noeud(absolu);
  tabnoeud_evoluee = lesMail_->Les_type_de_TypeQuelconque_par_noeud(absolu);
  // the contact quantities at the nodes are offered on every mesh (none without contact)
  if (lesContacts != nullptr)
    Ajoute_grandeurs_contact(tabnoeud_evoluee, *lesContacts, absolu);
  tabelement_evoluee = lesMail_->Les_type_de_donnees_evolues_internes_par_element(absolu);
  tabelement_particulier = lesMail_->Les_type_de_donnees_particulieres_par_element(absolu);
  // One list per mesh, so n serves as the number of meshes for all the tables below.
  const int n = tabnoeud_type_ddl.Taille();
  // An empty table means no choice can have been made yet. Later calls skip the resizing, which
  // leaves the chosen lists untouched.
  if (tabnoeud_type_ddl_retenu.Taille() == 0)
  {
    tabnoeud_type_ddl_retenu.Change_taille(n);
    tabnoeud_type_ddlEtendu_retenu.Change_taille(n);
    tabnoeud_evoluee_retenue.Change_taille(n);
    choix_var_ddl.Change_taille(n);
    tabelement_type_ddl_retenu.Change_taille(n);
    tabelement_evoluee_retenue.Change_taille(n);
    tabelement_particulier_retenu.Change_taille(n);
  }
  present_noeud_ddl.Change_taille(n);
  present_noeud_ddlEtendu.Change_taille(n);
  present_noeud_evoluee.Change_taille(n);
  present_elem_ddl.Change_taille(n);
  present_elem_evoluee.Change_taille(n);
  present_elem_particulier.Change_taille(n);
}

// Each turn of the loop has its own try block, so a bad answer handled by Rattrape leads back to
// the menu instead of ending the dialogue. The choices act directly on the members; leaving the
// menu then activates the order and runs the closing sequence on the result.
void Isovaleurs_Gid::ChoixOrdre()
{
  std::cout << "\n ---- isovaleurs ---- ";
  const bool fr = ParaGlob::Francais();
  for (;;)
  {
    try
    {
      if (fr)
        std::cout << "\n (0 ou f ou fin) fin modif" << "\n (1) ou (de) parametres par defaut: "
                  << "\n (2) ou (to) toutes les isovaleurs, pas de transferts aux noeuds "
                  << "\n (3) parametres generaux " << "\n (4) choix grandeurs aux noeuds "
                  << "\n (5) choix grandeurs scalaires aux pts integ "
                  << "\n (6) choix grandeurs tensorielles aux pts integ "
                  << "\n (7) choix grandeurs particulieres aux pts integ "
                  << "\n (8) transferts aux noeuds de grandeurs existantes aux points d'integration "
                  << "\n (9) annuler le transferts aux noeuds de grandeurs existantes aux points d'integration "
                  << "\n (10) ddl etendu aux noeuds " << "\n (11) grandeurs evoluees aux noeuds ";
      else
        std::cout << "\n (0 or f or fin) end " << "\n (1) or (de) default parameters: "
                  << "\n (2) or (to) all the isovalues (not a good idea) "
                  << "\n (3) main parameters for the output " << "\n (4) principal dof at the nodes "
                  << "\n (5) scalar value from the integration points "
                  << "\n (6) tensorial values from the integration points "
                  << "\n (7) specific values from the integration points "
                  << "\n (8) transfer from integration points to nodes for defined values  "
                  << "\n (9) remove transfer (8) " << "\n (10) extended dof at nodes "
                  << "\n (11) tensorial values at nodes ";
      std::cout << "\n \n reponse ? ";
      const std::string rep = ChoixGrandeursIso::Reponse();
      if (ChoixGrandeursIso::MotFin(rep))
        break;
      if (rep == "to" || rep == "2" || rep == "de" || rep == "1")
      {
        // Both spellings of an answer are reduced to one mode word, "2" giving "to" and "1" giving
        // "de", which is handed to the six choices in turn. ParametresGeneraux is silent only for
        // "to"; with "de" it still asks its question.
        const std::string mode = (rep == "to" || rep == "2") ? "to" : "de";
        ChoixIsovaleur_noeud(mode);
        ChoixIsovaleur_ddl_etendu_noeud(mode);
        ChoixIsovaleur_evoluee_noeud(mode);
        ChoixIsovaleur_ddl_ptinteg(mode);
        ChoixIsovaleur_tensorielle_ptinteg(mode);
        ChoixIsovaleur_quelc_ptinteg(mode);
        ParametresGeneraux(mode);
      }
      else
      {
        // The other answers are taken as numbers: "7" opens the particular quantities of the
        // integration points, while "12" falls to the default case and the menu is shown again.
        const int num = ChangeEntier(rep);
        switch (num)
        {
          case 3: ParametresGeneraux(" "); break;
          case 4: ChoixIsovaleur_noeud(" "); break;
          case 5: ChoixIsovaleur_ddl_ptinteg(" "); break;
          case 6: ChoixIsovaleur_tensorielle_ptinteg(" "); break;
          case 7: ChoixIsovaleur_quelc_ptinteg(" "); break;
          case 8:
            // With the transfer on, point quantities also come out at the nodes, so quantities
            // chosen twice are reduced at once, before the user goes on choosing.
            transfert_aux_noeuds = true;
            VerificationTransfertPossible();
            break;
          // Only the flag changes: a quantity removed as a double when the transfer was turned on
          // is not put back.
          case 9: transfert_aux_noeuds = false; break;
          case 10: ChoixIsovaleur_ddl_etendu_noeud(" "); break;
          case 11: ChoixIsovaleur_evoluee_noeud(" "); break;
          default:
            std::cout << "\n Erreur on attendait un entier entre 3 et 11 !!, " << "\n redonnez une bonne valeur"
                      << "\n ou taper fin_prog pour arreter le programme";
        }
      }
    }
    catch (...)
    {
      ChoixGrandeursIso::Rattrape(std::string("\n Erreur on attendait un des mots cles proposés !!, ") +
                                  ChoixGrandeursIso::kRedonnez + ChoixGrandeursIso::kFinProg);
    }
    // Once the input is closed or broken no further answer can come; without this exit the menu
    // would repeat for ever.
    if (!std::cin.good())
      break;
  }
  OrdreVisu::ChoixOrdre();
  Sequence_de_fermeture();
}

// Common end of the menu and of the .CVisu reading. The order of the steps matters: doubles are
// removed from the per-mesh lists before these are merged, so the global lists and the containers
// added to the nodes come from the reduced choices.
void Isovaleurs_Gid::Sequence_de_fermeture()
{
  // Without meshes there are no nodes to receive containers, and the choices stay as they are.
  if (lesMail == nullptr)
    return;
  lesMail->Intro_Conteneurs_internes_noeud_relier_auto_autres_grandeur(tabnoeud_evoluee_retenue);
  VerificationTransfertPossible();
  // the containers are those of the global lists: these are made first
  GlobalisationListSurTousLesMaillagesPourLesNoeuds();
  // Tableau is indexed from 1. Entry 1 holds the address of the member list, not a copy, and entry
  // 2 stays null.
  Tableau<List_io<TypeQuelconque>*> t(2, nullptr);
  t(1) = &glob_noeud_evoluee_retenue;
  lesMail->AjoutConteneurAuNoeud(glob_noeud_ddlEtendu_retenu, t);
}

// Mode "to" sets the 1D output along y without a question and leaves the tensor frame alone. Any
// other mode asks first, and goes on to the detailed menu only when the answer is not "o".
void Isovaleurs_Gid::ParametresGeneraux(const std::string& mode)
{
  if (mode == "to")
  {
    sortie_ddl_1D_en_y = true;
    return;
  }
  std::cout << "\n  parametre par defaut ? : dans le cas d'element 1D, ddl sortie en y,"
            << "\n  composantes des tenseurs dans le repere absolu,"
            << "   (rep 'o') pour accepter ces parametres sinon autre " << "\n reponse ? ";
  if (lect_return_defaut(true, "o") == "o")
    return;
  for (;;)
  {
    try
    {
      std::cout << "\n (0) (ou f ou fin) fin modif " << "\n (1) ddl selon y dans le cas 1D "
                << "\n (2) sortie des tenseurs dans le repere absolu (par defaut) "
                << "\n (3) sortie des tenseurs dans un repere ad hoc, qui depend du type d'element "
                << "\n \n reponse ? ";
      const std::string rep = ChoixGrandeursIso::Reponse();
      if (ChoixGrandeursIso::MotFin(rep))
        break;
      const int num = ChangeEntier(rep);
      // Zero ends the menu as a number too, whatever MotFin made of the word.
      if (num == 0)
        break;
      if (num < 1 || num > 3)
        std::cout << "\n Erreur on attendait un entier entre 0 et 3 !!, " << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
      else if (num == 1)
      {
        std::cout << "\n sortie ddl selon y ? (rep o ou n) ";
        if (lect_o_n(false) == "o")
        {
          sortie_ddl_1D_en_y = true;
          std::cout << "\n enregistrement sortie selon y ";
        }
        else
        {
          sortie_ddl_1D_en_y = false;
          std::cout << "\n enregistrement sortie selon x ";
        }
      }
      else
        absolu = (num == 2);
    }
    catch (...)
    {
      ChoixGrandeursIso::Rattrape(std::string("\n Erreur on attendait un des mots cles proposés !!, ") +
                                  ChoixGrandeursIso::kRedonnez + ChoixGrandeursIso::kFinProg);
    }
    if (!std::cin.good())
      break;
  }
}

// All seven chosen lists of one mesh are handed over together, because a double can lie in any two
// of them. Meshes are handled separately, so the same quantity chosen on two meshes is not a
// double.
void Isovaleurs_Gid::VerificationTransfertPossible()
{
  const int n = tabnoeud_type_ddl_retenu.Taille();
  // The variation flags go along with the dofs, since removing a dof must remove its flag too.
  // When choix_var_ddl has no entry for mesh m, a null pointer is passed instead of indexing past
  // its end.
  for (int m = 1; m <= n; ++m)
    ChoixGrandeursIso::RetireDoublons(tabelement_evoluee_retenue(m), tabelement_particulier_retenu(m),
                                      tabnoeud_evoluee_retenue(m), tabnoeud_type_ddl_retenu(m),
                                      choix_var_ddl.Taille() >= m ? &choix_var_ddl(m) : nullptr,
                                      tabnoeud_type_ddlEtendu_retenu(m), tabelement_type_ddl_retenu(m));
}

// The flag does two things: it picks the pair of lists, available and chosen, of mesh m, and it is
// passed on to tell the shared routine whether these are node or point quantities. The mesh number
// m counts from 1.
void Isovaleurs_Gid::Defauts_evoluees(int m, bool noeud)
{
  if (noeud)
    ChoixGrandeursIso::Defauts_evoluees(lesMail, m, true, tabnoeud_evoluee(m), tabnoeud_evoluee_retenue(m));
  else
    ChoixGrandeursIso::Defauts_evoluees(lesMail, m, false, tabelement_evoluee(m), tabelement_evoluee_retenue(m));
}
