/*
 * Holds what the output formats share: running the orders from the console menu, and reading and
 * writing their block of the command file. Available increments and meshes come in first and are
 * passed on to the two choice orders, which Ordres_communs must have registered by then.
 * OrdresPossible looks up the order matching an answer and runs it, again and again, until the
 * start or the end order becomes active. Block reading hands the current record of the shared
 * reader to the orders in turn, and whoever consumes records leaves the next one current for
 * whoever follows. A manager whose common orders are null takes the short paths that draw nothing.
 */
#include "output/GestionVisuMinimal.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Increment_vrml.h"

namespace
{
const char* const kFinFichier = "fin_fichier_commande_visu";
}  // namespace

GestionVisuMinimal::GestionVisuMinimal(const std::string& format, const std::string& debut,
                                       const std::string& fin, UtilLecture* ent, bool annonce)
    : nom_format(format), mot_debut(debut), mot_fin(fin), entreePrinc(ent), annonce_indisponible(annonce)
{
}

GestionVisuMinimal::~GestionVisuMinimal()
{
  // The choice, start and end pointers refer to elements of this same list, so deleting them here
  // as well would free them twice.
  for (OrdreVisu* o : ordres)
    delete o;
}

void GestionVisuMinimal::Ordres_communs(Increment_vrml* inc, ChoixDesMaillages_vrml* mail, OrdreVisu* visu,
                                        OrdreVisu* fin)
{
  // Stores the pointers and nothing more: increments or meshes received before this call are not
  // passed on to the choices afterwards.
  choix_inc = inc;
  choix_mail = mail;
  visuali_o = visu;
  fin_o = fin;
}

void GestionVisuMinimal::List_increment_disponible(std::list<int>& list_incr)
{
  // The choice gets the manager's copy, so later changes to the caller's list do not reach this
  // manager.
  list_incre = list_incr;
  if (choix_inc != nullptr)
    choix_inc->Init_list_inc(list_incre);
}

void GestionVisuMinimal::List_maillage_disponible(int nb_maille)
{
  nb_maillages = nb_maille;
  if (choix_mail != nullptr)
    choix_mail->Init_nb_maill(nb_maillages);
}

std::string GestionVisuMinimal::Question_increments_init()
{
  std::string rep;
  for (;;)
  {
    // Exactly "1" or "2" leaves the loop; any other text prints the refusal and asks again.
    std::cout << "\n === choix des increments utilises pour l'initialisation de la visualisation ===="
              << "\n option par defaut : tous les increments             (rep 1)"
              << "\n choix d'un nombre plus petit d'increment             (rep 2)" << "\n reponse ? ";
    rep = lect_return_defaut(true, "1");
    std::cout << "\n";
    if (rep == "1" || rep == "2")
      return rep;
    std::cout << "\n la reponse : " << rep << " n'est pas utilisable, recommencez !";
  }
}

const std::list<int>& GestionVisuMinimal::List_balaie_init()
{
  if (choix_inc == nullptr)
  {
    // Rebuilt at each call. Increments 0, 5, 10 give 0, 10; a single increment 4 gives 4 once,
    // thanks to the size test; an empty list stays empty.
    list_balaie.clear();
    if (!list_incre.empty())
    {
      list_balaie.push_back(list_incre.front());
      if (list_incre.size() > 1) list_balaie.push_back(list_incre.back());
    }
    return list_balaie;
  }
  // Neither answer sets list_choisie, so List_balaie does not follow this choice until
  // OrdresPossible or the other List_balaie_init has set it.
  if (Question_increments_init() == "1")
    return list_incre;
  choix_inc->ChoixOrdre();
  return choix_inc->List_choisit();
}

const std::list<int>& GestionVisuMinimal::List_balaie_init(const std::list<int>& list_impose)
{
  if (choix_inc == nullptr)
  {
    list_balaie = list_impose;
    return list_balaie;
  }
  choix_inc->Impos_list(list_incre);
  // Keeping the address makes List_balaie return the imposed list without the menu having run. It
  // is the choice's own list, so later changes to it show through.
  list_choisie = &choix_inc->List_choisit();
  return *list_choisie;
}

const std::list<int>& GestionVisuMinimal::List_balaie() const
{
  return (list_choisie != nullptr) ? *list_choisie : list_balaie;
}

void GestionVisuMinimal::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                        LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                        OrdreVisu::EnumTypeIncre type_incre, int incre,
                                        const std::map<std::string, const double*>& listeGrandeurs,
                                        const List_io<TypeQuelconque>& listeVecGlob, bool reinitialisation)
{
  for (OrdreVisu* o : ordres)
    o->Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                      type_incre, incre, listeGrandeurs, listeVecGlob, reinitialisation);
}

OrdreVisu* GestionVisuMinimal::Existe(const std::string& reponse) const
{
  // The first match in list order wins, so the order of the Ajoute_ordre calls decides when an
  // answer suits two orders.
  for (OrdreVisu* o : ordres)
    if (o->OrdreVrai(reponse))
      return o;
  return nullptr;
}

void GestionVisuMinimal::Affiche_options() const
{
  // The width applies to the next item alone but the fill character lasts, hence the reset to a
  // blank. With the usual right alignment, the two-character text is preceded by 58 dashes.
  std::cout << std::setw(60) << std::setfill('-') << "\n " << std::setfill(' ');
  for (const OrdreVisu* o : ordres)
    o->Affiche_ordre();
  std::cout << "\n reponse ? ";
}

int GestionVisuMinimal::OrdresPossible()
{
  // Without both orders the loop below could not test for its end.
  if (fin_o == nullptr || visuali_o == nullptr)
  {
    if (annonce_indisponible)
    {
      if (ParaGlob::Francais())
        std::cout << "\n sortie " << nom_format << " : non disponible dans cette version (not available in this build) \n";
      else
        std::cout << "\n " << nom_format << " output: not available in this build \n";
    }
    return -1;
  }
  Avant_menu();
  valide = true;
  // Both flags are cleared first; a start or end order left active by an earlier menu would
  // otherwise end the loop before any question.
  fin_o->Inactive_ordre();
  visuali_o->Inactive_ordre();
  while (!fin_o->Actif() && !visuali_o->Actif())
  {
    Affiche_options();
    std::string rep = lect_chaine();
    // at the end of the input the session ends
    if (rep.empty() && !std::cin.good())
      rep = "f";
    // The "f" substituted at the end of the input goes through the same lookup as a typed answer,
    // so the loop ends by the end order becoming active.
    if (OrdreVisu* o = Existe(rep))
      o->ChoixOrdre();
    else
      std::cout << "\n ordre non connu !!, verifiez votre demande \n";
  }
  Apres_menu();
  // Needs a non-null increment choice. From here on List_balaie gives the increments of this
  // choice.
  list_choisie = &choix_inc->List_choisit();
  // The end order is tested first: if both were active, the answer would be -1.
  return fin_o->Actif() ? -1 : 0;
}

Tableau<int> GestionVisuMinimal::Tab_maillages_choisis() const
{
  const std::list<int>& choisis = choix_mail->List_choisit();
  Tableau<int> tab_mail(static_cast<int>(choisis.size()));
  // Tableau counts from 1, hence the increment before use: chosen meshes 3 and 5 give tab_mail(1)
  // = 3 and tab_mail(2) = 5.
  int i = 0;
  for (int m : choisis)
    tab_mail(++i) = m;
  return tab_mail;
}

void GestionVisuMinimal::Lecture_parametres_OrdreVisu(UtilLecture& entree)
{
  if (entree.ligne_filtree_CVisu.find(mot_debut) == std::string::npos) return;
  // Counted before the block is read, so a block cut short by the end of the file counts too.
  ++nb_blocs_lus;
  if (annonce_indisponible)
  {
    if (ParaGlob::Francais())
      std::cout << "\n sortie " << nom_format << " : non disponible dans cette version (not available in this build),"
                << " le bloc " << mot_debut << " est ignore \n";
    else
      std::cout << "\n " << nom_format << " output: not available in this build, the block " << mot_debut
                << " is skipped \n";
  }
  // each pass reads one record; the reader throws at the end of the file
  try
  {
    // Reads before testing, so the opening record itself is never searched for the end keyword.
    do
      entree.NouvelleDonneeCVisu();
    while (entree.ligne_filtree_CVisu.find(mot_fin) == std::string::npos);
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu&)
  {
    // the block has no end keyword: everything after it was taken in
    entree.Erreur_ordre_CVisu(mot_debut);
    // The caller must still learn that the file is finished, as there is no current record left to
    // go on with.
    throw;
  }
  // Outside the try: an end of file met here also reaches the caller, but the block is not
  // reported as faulty since its end keyword was found.
  entree.NouvelleDonneeCVisu();
}

bool GestionVisuMinimal::Entree_bloc(UtilLecture& ent) const
{
  // Callers find the keyword anywhere in the record; here it must be the whole first word.
  // Extracting it also leaves the stream just after it.
  std::string mot;
  *ent.flot_donnee_CVisu >> mot;
  if (mot == mot_debut)
    return true;
  std::cout << "\n Erreur en lecture de la visualisation " << nom_format << " a partir d'un fichier .CVisu,"
            << " le premier enregistrement doit etre le mot clef: " << mot_debut << " "
            << " la visualisation " << nom_format << " n'est pas validee !! ";
  ent.Erreur_ordre_CVisu(mot_debut);
  return false;
}

bool GestionVisuMinimal::Lecture_ordres_du_bloc(UtilLecture& ent)
{
  while (ent.ligne_filtree_CVisu.find(mot_fin) == std::string::npos)
  {
    if (ent.ligne_filtree_CVisu.find(kFinFichier) != std::string::npos)
    {
      // the block ends with the file; the end keyword of the file is left to the caller
      std::cout << "\n **** warning: bloc " << mot_debut << " sans le mot cle " << mot_fin << " ";
      return false;
    }
    // Text and file position are noted together to tell whether an order read something: two
    // identical records in a row differ by position alone.
    const std::string avant = ent.ligne_filtree_CVisu;
    const std::streampos pos = ent.Ent_CommandeVisu()->tellg();
    // An order that reads its block leaves the following record current, and the orders after it
    // in the list see that one, so a single pass may take several blocks.
    for (OrdreVisu* o : ordres)
      o->Lecture_parametres_OrdreVisu(ent);
    // a record that no order takes is passed over, else the reading would turn on it
    if (ent.Ent_CommandeVisu()->tellg() == pos && ent.ligne_filtree_CVisu == avant)
    {
      std::cout << "\n **** warning: enregistrement non reconnu dans le bloc " << mot_debut << " : " << avant
                << " , on passe a la suite ";
      // the end keyword of an order whose start keyword is missing: that order's block
      // was not read
      std::string mot;
      std::istringstream(avant) >> mot;
      // A lone "fin_deformee" is reported as an error of that order, while another unknown word
      // gets the warning alone. An empty record leaves mot empty, for which this comparison is
      // still valid and simply unequal.
      if (mot.compare(0, 4, "fin_") == 0)
        ent.Erreur_ordre_CVisu(mot);
      ent.NouvelleDonneeCVisu();
    }
  }
  return true;
}

void GestionVisuMinimal::Message_erreur_lecture() const
{
  std::cout << "\n Erreur en lecture de la visualisation " << nom_format << " a partir d'un fichier .CVisu,"
            << " la visualisation " << nom_format << " n'est pas validee !! ";
}

void GestionVisuMinimal::Lecture_bloc_des_ordres(UtilLecture& ent)
{
  try
  {
    if (ent.ligne_filtree_CVisu.find(mot_debut) != std::string::npos)
    {
      bool passe_la_fin = true;  // the record after the block is to be read
      if (Entree_bloc(ent))
      {
        // Set before the records are read, so the opening keyword is enough to ask for the output;
        // the handler below takes it back on failure.
        valide = true;
        ent.NouvelleDonneeCVisu();
        passe_la_fin = Lecture_ordres_du_bloc(ent);
      }
      // Still inside the try, so a record is needed after the block: the end of the file met here
      // leads to the handler and clears valide.
      if (passe_la_fin)
        ent.NouvelleDonneeCVisu();
    }
  }
  catch (...)
  {
    // Called first: if it throws, the messages and the reset of valide below are skipped.
    RelanceSiSortie(false);
    Message_erreur_lecture();
    ent.Erreur_ordre_CVisu(mot_debut);
    valide = false;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Visualisation::Lecture_parametres_OrdreVisu(..";
  }
}

void GestionVisuMinimal::Ecriture_bloc(UtilLecture& ent, const char* titre_debut, const char* titre_fin)
{
  // The command file must be open for writing, as the pointer is used without a test.
  std::ostream& sort = *ent.Sort_CommandeVisu();
  sort << "\n #  ================================================================================="
       << "\n #  ||       *****         demande d'une visualisation " << titre_debut
       << "\n #  ================================================================================="
       << "\n #  un mot cle de debut (" << mot_debut << ")"
       << "\n #  un mot cle de fin ( " << mot_fin << ") apres tous les ordres particuliers"
       << "\n #  la seule presence du premier mots cle suffit a activer la visualisation " << nom_format
       << "\n #  la presence du second permet une meilleur lisibilite du fichier, mais n'est pas indispensable";
  // The keyword stands alone on its line so that Entree_bloc finds it as the first word when the
  // file is read back.
  sort << "\n " << mot_debut << " \n";
  for (OrdreVisu* o : ordres)
    o->Ecriture_parametres_OrdreVisu(ent);
  sort << "\n " << mot_fin
       << "\n #  ================================================================================="
       << "\n #  ||                          fin de la  visualisation " << titre_fin
       << "\n #  ================================================================================= \n \n";
}

void GestionVisuMinimal::Mots_cles_CVisu(std::vector<std::string>& mots) const
{
  if (ordres.empty())
    return;
  mots.push_back(mot_debut);
  // An order that returns null has no opening keyword to announce and is left out.
  for (const OrdreVisu* o : ordres)
    if (o->Mot_debut_CVisu() != nullptr)
      mots.push_back(o->Mot_debut_CVisu());
}
