#ifndef GESTIONVISUMINIMAL_H
#define GESTIONVISUMINIMAL_H

// Common frame of the output managers. A manager owns its list of orders, keeps the
// increments and meshes it is given and hands them to its increment and mesh choices,
// runs the console menu of its orders and their initialisation, and walks its block of
// the visualisation command file (.CVisu) through the orders.
//
// A manager without orders is a shell: the format is not drawn in this build; it reads
// past its block and draws nothing. With "annonce" set, meeting the block or the menu
// prints that the format is not available in this build.

#include <list>
#include <map>
#include <string>
#include <vector>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "output/OrdreVisu.h"

class Charge;
class ChoixDesMaillages_vrml;
class DiversStockage;
class Increment_vrml;
class LesCondLim;
class LesContacts;
class LesLoisDeComp;
class LesMaillages;
class LesReferences;
class ParaGlob;
class Resultats;
class TypeQuelconque;
class UtilLecture;

class GestionVisuMinimal
{
 public:
  // format: name of the format in the messages; debut/fin: keywords of its .CVisu block;
  // ent: the command-file reader (not owned, may be null); annonce: print the
  // "not available" message when the block or the menu is met by a shell.
  GestionVisuMinimal(const std::string& format, const std::string& debut, const std::string& fin,
                     UtilLecture* ent, bool annonce);
  // The orders point into one another and into the manager: it is never copied.
  GestionVisuMinimal(const GestionVisuMinimal&) = delete;
  GestionVisuMinimal& operator=(const GestionVisuMinimal&) = delete;
  // Deletes the orders.
  virtual ~GestionVisuMinimal();

  // Keeps a copy of the increments available in the restart file and gives it to the
  // increment choice.
  void List_increment_disponible(std::list<int>& list_incre);
  // Keeps the number of meshes available; the mesh choice is reset to all of them.
  void List_maillage_disponible(int nb_maille);
  // Console choice of the increments used for the initialisation: "1" every recorded
  // increment, "2" the increment-choice dialogue (the increments drawn stay those of the
  // increment choice). A shell asks nothing and takes the first and last increments.
  const std::list<int>& List_balaie_init();
  // Every recorded increment imposed on the increment choice, whatever the list given;
  // a shell keeps the list given.
  const std::list<int>& List_balaie_init(const std::list<int>& list_impose);
  // Increments to draw: the increment choice's list once chosen, else the shell's list
  // (empty for a manager with orders).
  const std::list<int>& List_balaie() const;
  // Initialisation of every order, in list order.
  void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
                      LesCondLim*, LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int incre,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&,
                      bool reinitialisation);
  // Console menu of the orders: -1 when the end order was chosen (or at the end of the
  // input), 0 when drawing is to start; the manager is then validated. A shell says that
  // the format draws nothing here and answers -1.
  int OrdresPossible();
  // First order whose command word is in the answer, or null.
  OrdreVisu* Existe(const std::string& reponse) const;
  // The menu of orders.
  void Affiche_options() const;
  // A shell writes no file of its format.
  void Contexte_debut_visualisation() {}
  void Contexte_fin_visualisation() {}
  void Visu(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
            LesCondLim*, LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int,
            const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
  {
  }
  // Shell: when the current .CVisu record opens the block of the format, reads past its
  // end keyword and moves to the next record; otherwise does nothing. The block is never
  // validated. End of file inside the block passes the reader's exception on.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  // Writes nothing: a block that cannot be read back would only be noise.
  void Ecriture_parametres_OrdreVisu(UtilLecture&) {}

  // Number of times a shell read past the block (for the callers' reports and the tests).
  int Nb_blocs_lus() const { return nb_blocs_lus; }
  // The keywords that open the blocks this manager reads in a .CVisu file, appended to mots:
  // its own, then its orders'; nothing for a shell.
  void Mots_cles_CVisu(std::vector<std::string>& mots) const;

 protected:
  // ---- for the managers with orders
  // Appends an order to the list; the manager owns it from then on.
  template <class T>
  T* Ajoute_ordre(T* o)
  {
    ordres.push_back(o);
    return o;
  }
  // The orders every manager has: the increment and mesh choices, the order that starts
  // the drawing and the end order (all in the list, not owned here twice).
  void Ordres_communs(Increment_vrml* inc, ChoixDesMaillages_vrml* mail, OrdreVisu* visu, OrdreVisu* fin);
  // Done before and after the console menu (files of an earlier pass, output names).
  virtual void Avant_menu() {}
  virtual void Apres_menu() {}
  // The question "1" every increment or "2" a smaller choice, until one of them; at the
  // end of the input the default "1".
  static std::string Question_increments_init();
  // The chosen meshes, in the order of the mesh choice.
  Tableau<int> Tab_maillages_choisis() const;
  // Block of the .CVisu file: the record holds the opening keyword; checks that it is its
  // first word (message otherwise, false).
  bool Entree_bloc(UtilLecture& ent) const;
  // Records of the block after the opening keyword, each given to every order, until the
  // end keyword (true, left as the current record) or the end keyword of the file
  // (warning, false). A record that no order takes is passed over with a warning.
  bool Lecture_ordres_du_bloc(UtilLecture& ent);
  // Message of a block that could not be read.
  void Message_erreur_lecture() const;
  // Block of the format when the current record opens it: its orders' records, then the
  // record after the block; a failure leaves the output not validated, with the message.
  void Lecture_bloc_des_ordres(UtilLecture& ent);
  // The block written: frame comments around the orders' blocks; titre_debut and
  // titre_fin are the framed title lines.
  void Ecriture_bloc(UtilLecture& ent, const char* titre_debut, const char* titre_fin);

  std::string nom_format;          // name of the format in the messages
  std::string mot_debut, mot_fin;  // keywords of the .CVisu block
  UtilLecture* entreePrinc;        // command-file reader; not owned, may be null
  bool annonce_indisponible;       // print the "not available" message
  std::list<int> list_incre;       // increments available
  std::list<int> list_balaie;      // a shell's increments to draw
  int nb_maillages = 0;            // meshes available
  int nb_blocs_lus = 0;            // blocks of the format read past
  bool valide = false;             // the output of the format is asked (menu used or block read)
  std::list<OrdreVisu*> ordres;    // the orders, in list order; owned
  Increment_vrml* choix_inc = nullptr;        // the increment choice, in the list
  ChoixDesMaillages_vrml* choix_mail = nullptr;  // the mesh choice, in the list
  OrdreVisu* visuali_o = nullptr;             // the order that starts drawing, in the list
  OrdreVisu* fin_o = nullptr;                 // the end order, in the list
  const std::list<int>* list_choisie = nullptr;  // the increment choice's list; null before a choice
};

#endif
