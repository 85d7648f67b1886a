#ifndef ORDREVISU_H
#define ORDREVISU_H

// Base class of the orders of the output managers. An order is one action of a format's
// console menu: a menu line chosen by a short command word, its own choice dialogue, the
// work done at each drawn increment, and its own block in the .CVisu file. The base
// holds the three texts and the activity flag, reads and writes the general line of a
// block, and owns the coordinate sets recorded by the deformed-mesh orders for the
// animation orders.

#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "geometry/Coordonnee.h"

template <class T>
class Tableau;
class Charge;
class Ddl_enum_etendu;
class DiversStockage;
class LesCondLim;
class LesContacts;
class LesLoisDeComp;
class LesMaillages;
class LesReferences;
class ParaGlob;
class Resultats;
class TypeQuelconque;
class UtilLecture;

class OrdreVisu
{
 public:
  // Where the increment stands in the list of drawn increments.
  enum EnumTypeIncre { PREMIER_INCRE = 1, INCRE_COURANT = 2, DERNIER_INCRE = 3 };
  // Name of a value; stops the run for a value outside the enumeration.
  static std::string Nom_TypeIncre(EnumTypeIncre id_nom);
  // Value of a name; stops the run for an unknown name.
  static EnumTypeIncre Id_nom_TypeIncre(const std::string& nom_TypeIncre);

  OrdreVisu() = default;
  OrdreVisu(const std::string& libelle, const std::string& explication, const std::string& commande);
  OrdreVisu(const OrdreVisu&) = default;
  OrdreVisu& operator=(const OrdreVisu&) = default;
  virtual ~OrdreVisu() = default;

  // Called for each increment of the initialisation list, its state loaded; the base
  // empties the recorded coordinate sets.
  virtual void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*,
                              Charge*, LesCondLim*, LesContacts*, Resultats*, EnumTypeIncre, int incre,
                              const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&,
                              bool);
  // The work of the order at a drawn increment; the base says that it has none.
  virtual void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages*, bool, LesReferences*,
                        LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                        UtilLecture&, EnumTypeIncre, int incre, bool,
                        const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&);
  // Choice dialogue; the base only activates the order.
  virtual void ChoixOrdre() { actif = true; }
  // Reading and writing of the order's .CVisu block; the base says that it has none.
  virtual void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  // The keyword that opens the order's block of a .CVisu file; null for an order without one.
  virtual const char* Mot_debut_CVisu() const { return nullptr; }
  virtual void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc);

  // Menu line: label, ": ", command right-aligned on 10 characters; nothing for an empty label.
  void Affiche_ordre() const;
  void Explication_detaillee() const;
  // True when the answer, put in lower case, contains the command; never for an empty
  // answer or an empty command.
  bool OrdreVrai(const std::string& reponse) const;
  bool Actif() const { return actif; }
  void Inactive_ordre() { actif = false; }
  void changeLibelle(const std::string& libelle, const std::string& explication, const std::string& commande);
  const std::string& Libelle() const { return libelle; }
  const std::string& Commande() const { return commande; }

  // Sorts the list, removes repeats, prints it.
  static void Propre_liste(std::list<int>& liste);
  // Empties the recorded coordinate sets (when there are any).
  static void Mise_zero_coordo();
  // Adds to the node quantities of every mesh those the contact elements give at the nodes
  // (none without contact), each once.
  static void Ajoute_grandeurs_contact(Tableau<List_io<TypeQuelconque> >& aux_noeuds, const LesContacts& contacts,
                                       bool absolue);

  // Stops the run (message and Sortie(1)) when a mesh holds an element kind without views
  // at its points while the order of the format asks some there: per mesh, the scalars,
  // the typed and the particular quantities chosen at the points.
  static void Refuse_vues_aux_points(const LesMaillages& lesMail, const Tableau<List_io<Ddl_enum_etendu> >& ddl,
                                     const Tableau<List_io<TypeQuelconque> >& evoluees,
                                     const Tableau<List_io<TypeQuelconque> >& particulieres,
                                     const std::string& format);

  // General line of a block: "actif <0 or 1>".
  void Lect_para_OrdreVisu_general(UtilLecture& entreePrinc);
  void Ecrit_para_OrdreVisu_general(UtilLecture& entreePrinc) const;

  // Coordinate sets written by the deformed-mesh orders: names and points, same order.
  static std::list<std::string> list_nom_coordinate;
  static std::list<std::list<Coordonnee> > list_coordinate;

 protected:
  std::string libelle;      // menu label
  std::string explication;  // one-line explanation
  std::string commande;     // command word of the menu
  bool actif = false;       // the order does its work when executed
};

#endif
